#pragma once
// "DO YOU WANT TO STOP?" on row 25, answered with one key. Yes leaves for the program's menu
// (after the program's own step); no puts row 25 and the cursor back and returns.
#include <functional>
#include <string>

namespace cobalt {

class Host;
struct SettingsBlock;

struct StopDialogExit {
  std::function<void()> stepBeforeLeaving;  // may be empty
  std::string menu;                         // the program chained to on yes
};

// Returns only when the answer is no.
void stopDialog(Host& host, const StopDialogExit& exit);

}  // namespace cobalt
