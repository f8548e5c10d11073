#pragma once
// A child's name typed on a menu page, under its question, with the order form's rules for
// names: adding a child, adding several, renaming one.
#include <optional>
#include <string>
#include <vector>

namespace cobalt {

class Host;
struct MenuColours;

struct NameQuestion {
  std::string heading;   // under the title: "ADD A CHILD"
  std::string question;  // "WHAT IS THE CHILD'S NAME?"
  std::string typed;     // already in the field (a rename starts from the old name)
  std::string hint = "ENTER: DONE    ESC: GO BACK";
  std::string note;  // under the field, until a key is typed (what was done before)
};

// The name typed when Enter is pressed, or nullopt for Esc. An empty name, one the form cannot
// hold and one of `takenNames` (letter case aside) are refused at the field with a beep.
std::optional<std::string> askChildName(Host& host, const MenuColours& colours, const NameQuestion& question,
                                        const std::vector<std::string>& takenNames);

}  // namespace cobalt
