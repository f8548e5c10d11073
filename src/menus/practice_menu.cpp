// TOLVEN2: the practice menu. One question a screen, one key an answer, Esc one step back.
#include "menus/practice_menu.h"

#include <cmath>

#include "block/program_names.h"
#include "host/text/charset.h"
#include "host/host.h"
#include "shared/facts/drill_settings.h"
#include "shared/screen/menu.h"
#include "menus/menus.h"
#include "block/settings_block.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr const char* kTitle = "COBALT MATH";
// The ask functions compare the returned key with this "ESC" text, so the two must stay the same.
const MenuChoice kGoBack{"ESC", "GO BACK"};
// The largest value a 16-bit signed field such as the block's seed can hold.
constexpr int kLargestSeed = 32767;

std::string greeting(const SettingsBlock& block) {
  return block.childName.empty() ? "" : "HELLO, " + block.childName + "!";
}

// The facts test needs the division sign for its 90 division facts; the tutor has no
// division lesson.
std::string askOperation(Host& host, const MenuColours& colours, bool forFactsTest) {
  MenuPage page{kTitle, "", "WHICH PROBLEMS?", {}, "PRESS A KEY"};
  page.choices = {{"+", "ADDITION", "="}, {"-", "SUBTRACTION", "_"}, {"X", "MULTIPLICATION", "*"}};
  if (forFactsTest) page.choices.push_back({"/", "DIVISION", "?" + kDivisionSignText});
  page.choices.push_back(kGoBack);
  drawMenuPage(host, page, colours);
  const std::string key = waitForChoice(host, page);
  if (key == "ESC") return "";
  // The page offers division under a key that can be typed, but the operation is passed on as the
  // division sign itself. The other keys already are the operation's text.
  return key == "/" ? kDivisionSignText : key;
}

// The operations the teacher lets the child practise; asked only when there are several.
// "" for Esc.
std::string askPracticeOperation(Host& host, const MenuColours& colours) {
  // Read anew at each call, so a change to the drill settings counts the next time the child asks.
  const DrillSettings settings = readDrillSettings(host.files());
  MenuPage page{kTitle, "", "WHICH FACTS?", {}, "PRESS A KEY"};
  // In the order of HistoryOperation, because the loop uses one index for both; a new operation
  // needs its entry here at the same position.
  const MenuChoice offered[] = {{"+", "ADDITION", "="}, {"-", "SUBTRACTION", "_"}, {"X", "MULTIPLICATION", "*"},
                                {"/", "DIVISION", "?" + kDivisionSignText}};
  for (int k = 0; k < kHistoryOperations; ++k)
    if (settings.practises(static_cast<HistoryOperation>(k))) page.choices.push_back(offered[k]);
  // Has to be tested before GO BACK is added, or a single operation would count as two choices.
  // With no operation allowed, the page offers GO BACK alone.
  if (page.choices.size() == 1) return page.choices.front().key == "/" ? kDivisionSignText : page.choices.front().key;
  page.choices.push_back(kGoBack);
  drawMenuPage(host, page, colours);
  const std::string key = waitForChoice(host, page);
  if (key == "ESC") return "";
  return key == "/" ? kDivisionSignText : key;
}

// Returns the digit chosen, or 0 for Esc.
int askNumber(Host& host, const MenuColours& colours, const std::string& question,
              const std::vector<std::string>& labels) {
  MenuPage page{kTitle, "", question, {}, "PRESS A KEY"};
  // Keys count from 1, which leaves 0 free to mean Esc.
  for (size_t i = 0; i < labels.size(); ++i) page.choices.push_back({std::to_string(i + 1), labels[i]});
  page.choices.push_back(kGoBack);
  drawMenuPage(host, page, colours);
  const std::string key = waitForChoice(host, page);
  // std::stoi throws on text that is not a number, so this relies on waitForChoice returning one
  // of the keys offered above.
  return key == "ESC" ? 0 : std::stoi(key);
}

// 1 yes, 0 no, -1 Esc.
int askYesNo(Host& host, const MenuColours& colours, const std::string& question, const std::string& yes,
             const std::string& no) {
  MenuPage page{kTitle, "", question, {{"Y", yes}, {"N", no}, kGoBack}, "PRESS A KEY"};
  drawMenuPage(host, page, colours);
  const std::string key = waitForChoice(host, page);
  return key == "ESC" ? -1 : key == "Y" ? 1 : 0;
}

// The tutor's questions, one after the other; Esc goes back one question. False when the
// child went back out of the first one.
bool askTutorChoices(Host& host, const MenuColours& colours, PracticeChoices& choices) {
  // Each question is a step that names its successor: an answer moves forward, Esc moves back. An
  // answer is stored only when one was given, so Esc leaves the earlier value standing.
  enum Step { Operation, Size, Decimals, Guided, Done };
  Step step = Operation;
  // Looks at the current choices each time it is called, so it follows an answer just given.
  // Addition at level 1 gets no decimals question, at level 2 it does, and multiplication gets it
  // at any level.
  auto hasDecimals = [&] { return choices.operation == "X" || choices.level >= 2; };
  while (step != Done) {
    switch (step) {
      case Operation: {
        const std::string operation = askOperation(host, colours, false);
        if (operation.empty()) return false;
        choices.operation = operation;
        step = Size;
        break;
      }
      case Size: {
        int answer = 0;
        if (choices.operation == "+") {
          answer = askNumber(host, colours, "HOW BIG?", {"TWO DIGITS, NO CARRYING", "THREE DIGITS, CARRYING"});
          if (answer) choices.level = static_cast<std::int16_t>(answer);
        } else if (choices.operation == "-") {
          answer = askNumber(host, colours, "HOW BIG?",
                             {"TWO DIGITS, NO BORROWING", "THREE DIGITS, BORROWING", "BORROWING ACROSS ZEROS"});
          if (answer) choices.level = static_cast<std::int16_t>(answer);
        } else {
          answer = askNumber(host, colours, "TIMES HOW MANY DIGITS?",
                             {"TIMES A ONE-DIGIT NUMBER", "TIMES A TWO-DIGIT NUMBER", "TIMES A THREE-DIGIT NUMBER"});
          if (answer) {
            choices.multiplierSize = static_cast<std::int16_t>(answer);
            // For multiplication the size of the multiplier is the difficulty; level is set back
            // to 1 so that a 3 left from subtraction does not stay.
            choices.level = 1;
          }
        }
        step = answer ? (hasDecimals() ? Decimals : Guided) : Operation;
        break;
      }
      case Decimals: {
        const int answer = askYesNo(host, colours, "USE DECIMAL POINTS?", "YES, WITH DECIMALS", "NO, WHOLE NUMBERS");
        if (answer >= 0) choices.decimalMode = static_cast<std::int16_t>(answer);
        step = answer < 0 ? Size : Guided;
        break;
      }
      case Guided: {
        const int answer = askYesNo(host, colours, "SHOW ME HOW FIRST?", "YES, STEP BY STEP", "NO, ON MY OWN");
        if (answer >= 0) choices.guidedFirst = static_cast<std::int16_t>(answer);
        // Uses the same test as the way forward, so Esc does not land on a decimals question that
        // was skipped.
        step = answer < 0 ? (hasDecimals() ? Decimals : Size) : Done;
        break;
      }
      case Done:
        break;
    }
  }
  // An earlier yes may still be stored: multiplication with decimals, then back to addition with
  // two digits, skips the question but keeps the 1. This clears it.
  if (!hasDecimals()) choices.decimalMode = 0;
  return true;
}

}  // namespace

PracticeChoices choicesFromBlock(const SettingsBlock& block) {
  PracticeChoices choices;
  // Level 0 marks a block not yet filled, so its other fields are ignored, the sound switch among
  // them.
  if (block.level == 0) return choices;
  choices.operation = block.operation.empty() ? "+" : block.operation;
  choices.level = block.level;
  // The flags are brought to 0 or 1, but not alike: any value except 0 turns guidedFirst on, while
  // decimalMode and soundOn are on only at exactly 1. A stored 5 gives 1 here and 0 there.
  choices.guidedFirst = block.guidedFirst == 0 ? 0 : 1;
  choices.decimalMode = block.decimalMode == 1 ? 1 : 0;
  choices.multiplierSize = block.multiplierSize < 1 ? 1 : block.multiplierSize;
  choices.soundOn = block.soundOn == 1 ? 1 : 0;
  return choices;
}

// The counterpart of choicesFromBlock; a field added to one belongs in the other. The menu's
// choices have a level other than 0, so writing them also marks the block as filled.
void keepChoices(const PracticeChoices& choices, SettingsBlock& block) {
  block.operation = choices.operation;
  block.level = choices.level;
  block.guidedFirst = choices.guidedFirst;
  block.decimalMode = choices.decimalMode;
  block.multiplierSize = choices.multiplierSize;
  block.soundOn = choices.soundOn;
}

void fillPracticeBlock(Host& host, const PracticeChoices& choices, SettingsBlock& block) {
  keepChoices(choices, block);
  // 1 to 32767, a fresh sequence of problems every time: the random numbers run on from
  // chain to chain, and the time of day makes each start of the package differ too.
  const long mixed =
      static_cast<long>(std::floor(host.random() * (kLargestSeed - 1))) + static_cast<long>(clockSeconds(host));
  // The remainder is 0 to 32765, so the seed is 1 to 32766, never zero and within 16 bits. For
  // example, a random 0.5 gives 16383; with 40000 seconds that makes 56383, remainder 23617, seed
  // 23618.
  block.randomSeed = static_cast<std::int16_t>(1 + mixed % (kLargestSeed - 1));
  fillDefaultGlyphsAndTunes(block);
}

void runPracticeMenu(Host& host, SettingsBlock& block) {
  const MenuColours colours = menuColours(block);
  // Read from the block once; from here on this copy leads, and each change to it is written back
  // in the branch that makes it.
  PracticeChoices choices = choicesFromBlock(block);
  for (;;) {
    MenuPage page{kTitle, greeting(block), "WHAT WOULD YOU LIKE TO DO?", {}, "PRESS A KEY"};
    // Without a sound device the switch would change nothing that can be heard.
    const bool canSound = host.soundDeviceFound();
    page.choices = {{"F", "FACTS TEST"}, {"P", "PRACTISE MY FACTS"}, {"C", "COLUMN TUTOR"}};
    if (canSound) page.choices.push_back({"S", choices.soundOn == 1 ? "SOUND IS ON" : "SOUND IS OFF"});
    page.choices.push_back({"T", "TEACHER MENU"});
    page.choices.push_back({"Q", "QUIT"});
    if (!canSound) page.hint = "NO SOUND ON THIS COMPUTER";
    drawMenuPage(host, page, colours);
    const std::string key = waitForChoice(host, page);
    if (key == "F") {
      const std::string operation = askOperation(host, colours, true);
      // Esc in the question comes back to the menu with choices and block untouched.
      if (operation.empty()) continue;
      choices.operation = operation;
      // The block is filled before chaining, since it carries the operation, the seed and the
      // glyphs to the next program.
      fillPracticeBlock(host, choices, block);
      host.chain(kFactTest);
    } else if (key == "P") {
      const std::string operation = askPracticeOperation(host, colours);
      if (operation.empty()) continue;
      choices.operation = operation;
      fillPracticeBlock(host, choices, block);
      host.chain(kFactsPractice);
    } else if (key == "C") {
      // The questions work on a copy, because going back out of them can leave some answers
      // already changed. The copy replaces the menu's choices only once all the questions are
      // done.
      PracticeChoices tutor = choices;
      // The tutor has no division lesson; start its questions from addition.
      if (tutor.operation != "+" && tutor.operation != "-" && tutor.operation != "X") tutor.operation = "+";
      if (!askTutorChoices(host, colours, tutor)) continue;
      choices = tutor;
      fillPracticeBlock(host, choices, block);
      host.chain(kColumnTutor);
    } else if (key == "S") {
      choices.soundOn = choices.soundOn == 1 ? 0 : 1;
      // Into the block at once, so the switch survives a visit to the teacher menu.
      keepChoices(choices, block);
    } else if (key == "T") {
      // Nothing needs saving first: a switched sound setting is already in the block.
      host.chain(kTeacherMenu);
    } else if (key == "Q" && confirmQuit(host, colours)) {
      host.end(0);
    }
  }
}

}  // namespace cobalt
