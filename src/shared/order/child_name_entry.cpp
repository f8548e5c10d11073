/*
 * Runs a one-field editor on a menu page until a name is accepted or Esc is pressed. Each turn
 * redraws the field from the name held so far, waits for one key and applies it. Characters are
 * checked as they are typed and the whole name again at Enter, and a refusal leaves the name as it
 * was for the user to correct.
 */
#include "shared/order/child_name_entry.h"

#include <algorithm>

#include "host/host.h"
#include "host/input/keys.h"
#include "shared/screen/menu.h"
#include "shared/order/sheet.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr const char* kTitle = "COBALT MATH";

struct NameEntryLayout {
  static constexpr int nameRow = 11;
  static constexpr int nameColumn = 11;
  static constexpr int messageRow = 14;
};

void clearRow(Host& host, int row) {
  host.locate(row, 1);
  host.print(std::string(MenuLayout::columns - 1, ' '));
}

}  // namespace

std::optional<std::string> askChildName(Host& host, const MenuColours& colours, const NameQuestion& question,
                                        const std::vector<std::string>& takenNames) {
  drawMenuPage(host, {kTitle, question.heading, question.question, {}, question.hint}, colours);
  if (!question.note.empty()) printCentred(host, NameEntryLayout::messageRow, question.note);
  std::string name = question.typed;
  const std::size_t longest = fieldRule(FieldKind::Name).longest;
  host.offerKey(keys::escape);
  // A grown-up's typing: in the browser a tap on the field opens the device's keyboard.
  host.offerTextField({NameEntryLayout::nameRow, 1, NameEntryLayout::nameRow, MenuLayout::columns});
  host.discardKeys();
  for (;;) {
    host.textColour(colours.key);
    host.locate(NameEntryLayout::nameRow, NameEntryLayout::nameColumn);
    // Dots pad the field to the longest name, which also wipes the letter a backspace removed. The
    // comparison keeps the unsigned subtraction from wrapping round when the starting name is
    // longer than that.
    host.print(name + std::string(longest > name.size() ? longest - name.size() : 0, '.'));
    host.textColour(colours.text);
    host.locate(NameEntryLayout::nameRow, NameEntryLayout::nameColumn + static_cast<int>(name.size()));
    host.showCursor(true);
    const std::string key = host.nextKey();
    std::optional<std::string> refusal;
    if (key == keys::escape) {
      // Both ways out hide the cursor that the loop turned on.
      host.showCursor(false);
      return std::nullopt;
    }
    if (key == keys::enter) {
      // The first refusal wins, so an empty name gets its own message and takenNames is searched
      // only for a name the form can hold.
      if (name.empty())
        refusal = "THE CHILD NEEDS A NAME";
      else if (auto wrong = refuseText(FieldKind::Name, name))
        refusal = wrong;
      else if (std::any_of(takenNames.begin(), takenNames.end(),
                           [&name](const std::string& taken) { return sameLetters(taken, name); }))
        refusal = "A CHILD OF THAT NAME HAS A DISK ALREADY";
      else {
        host.showCursor(false);
        return name;
      }
    } else if (key == keys::backspace) {
      if (!name.empty()) name.pop_back();
    } else if (key.size() == 1) {
      // Capitalised before the check, so the rule judges the very character that would be stored.
      const char c = capitalLetter(key[0]);
      refusal = refuseCharacter(FieldKind::Name, name, c);
      if (!refusal) name += c;
    }
    // Cleared after every key that does not end the entry, so an old refusal or the opening note
    // goes even when the key changes nothing.
    clearRow(host, NameEntryLayout::messageRow);
    if (refusal) {
      host.beep();
      printCentred(host, NameEntryLayout::messageRow, *refusal);
    }
  }
}

}  // namespace cobalt
