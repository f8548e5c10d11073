// PASSCODE, from the teacher menu: a passcode is typed twice before its hash is kept.
#include "passcode/passcode.h"

#include "block/program_names.h"
#include "block/settings_block.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "passcode/passcode_hash.h"
#include "passcode/passcode_prompt.h"
#include "shared/screen/menu.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr const char* kTitle = "COBALT MATH";

// Shows a two-line message under the page and waits. Keys left over from typing are dropped first,
// so that they cannot dismiss it before it is read.
void tell(Host& host, const MenuColours& colours, const std::string& first, const std::string& second) {
  host.textColour(colours.key);
  printCentred(host, PasscodeLayout::messageRow, first);
  host.textColour(colours.text);
  printCentred(host, PasscodeLayout::secondMessageRow, second);
  host.offerAnyTap(keys::enter);
  host.discardKeys();
  host.nextKey();
}

// The new passcode, typed twice the same; nullopt when the grown-up went back.
std::optional<std::string> askNewPasscode(Host& host, const MenuColours& colours) {
  // Each round starts from nothing: after a short passcode or a mismatch both typings are asked
  // for again, and Esc at either one leaves without a passcode.
  for (;;) {
    drawMenuPage(host, {kTitle, "TEACHER AREA", "TYPE THE NEW PASSCODE", {}, "ENTER: DONE    ESC: GO BACK"}, colours);
    const auto first = typeSecret(host, colours);
    if (!first) return std::nullopt;
    // Three characters are turned away and four are taken. No upper test is needed, because
    // typeSecret stops adding characters at kLongestPasscode.
    if (first->size() < kShortestPasscode) {
      tell(host, colours, "AT LEAST " + std::to_string(kShortestPasscode) + " LETTERS OR DIGITS, PLEASE",
           "PRESS A KEY");
      continue;
    }
    drawMenuPage(host, {kTitle, "TEACHER AREA", "TYPE IT AGAIN, TO BE SURE", {}, "ENTER: DONE    ESC: GO BACK"},
                 colours);
    const auto second = typeSecret(host, colours);
    if (!second) return std::nullopt;
    if (*second == *first) return first;
    tell(host, colours, "THE TWO WERE NOT THE SAME", "PRESS A KEY AND START AGAIN");
  }
}

}  // namespace

// Offers the choices that suit the present state, carries out the one taken and ends at the
// teacher menu. The passcode itself is never handed to the household, only its hash or nullopt.
void runPasscodeSetting(Host& host, SettingsBlock& block) {
  const MenuColours colours = menuColours(block);
  Household* household = host.household();
  if (!household) {
    drawMenuPage(host, {kTitle, "TEACHER AREA", "THIS RUN HAS NO PLACE FOR A PASSCODE", {}, ""}, colours);
    tell(host, colours, "IT KEEPS ITS FILES IN ONE FOLDER ONLY", "PRESS A KEY");
    // Chaining leaves this program, so the household is known to exist from here on.
    host.chain(kTeacherMenu);
  }
  const bool isSet = household->passcodeHash().has_value();
  MenuPage page{kTitle,
                isSet ? "A PASSCODE GUARDS THE TEACHER AREA" : "NO PASSCODE GUARDS THE TEACHER AREA",
                "WHAT WOULD YOU LIKE TO DO?",
                {},
                "PRESS A KEY"};
  page.choices.push_back({"S", isSet ? "CHANGE THE PASSCODE" : "SET A PASSCODE"});
  // Removal is offered only when there is a passcode to remove; the page's choices are also what
  // waitForChoice is given to wait for.
  if (isSet) page.choices.push_back({"R", "REMOVE THE PASSCODE"});
  page.choices.push_back({"ESC", "GO BACK"});
  drawMenuPage(host, page, colours);
  const std::string key = waitForChoice(host, page);
  if (key == "S") {
    // Going back from the typing gives nullopt, and the passcode kept before, if there was one,
    // stays in force.
    if (const auto passcode = askNewPasscode(host, colours)) {
      // The message follows the storing, so it is not shown if hashing or writing throws.
      household->setPasscodeHash(hashPasscode(*passcode));
      tell(host, colours, "THE PASSCODE IS KEPT", "PRESS A KEY");
    }
  } else if (key == "R") {
    // Storing nullopt is what removes the passcode: has_value() above is then false the next time
    // this page is drawn.
    household->setPasscodeHash(std::nullopt);
    drawMenuPage(host, {kTitle, "TEACHER AREA", "NO PASSCODE NOW", {}, ""}, colours);
    tell(host, colours, "ANYONE CAN OPEN THE TEACHER AREA", "PRESS A KEY");
  }
  // Every choice ends here, Esc included, which matches neither branch and so changes nothing.
  host.chain(kTeacherMenu);
}

}  // namespace cobalt
