/*
 * Guards the teacher area: askForPasscode reads masked typing, checks it against the stored hash
 * and makes wrong tries cost time. The count of wrong tries and the moment a wait ends are kept in
 * the household when there is one, so both outlast this question. Each wrong try is counted first,
 * then the end of any wait it earned is stored, then the wait is counted down and its end cleared.
 * Time is measured on the host's clock, and the length of a wait is capped so that a changed clock
 * cannot stretch it. A passcode file that cannot be read gets a page of its own and no question.
 */
#include "passcode/passcode_prompt.h"

#include <algorithm>
#include <cmath>

#include "block/settings_block.h"
#include "host/text/calendar.h"
#include "host/disk/file_io.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "passcode/passcode_hash.h"
#include "shared/screen/menu.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr double kSilence = 32767;
// Lengths given to host.tone are in ticks, so a silent tone of 18.2 ticks passes one second.
constexpr double kTicksPerSecond = 18.2;

// Blanks a row except for its last column, which is left untouched.
void clearRow(Host& host, int row) {
  host.locate(row, 1);
  host.print(std::string(MenuLayout::columns - 1, ' '));
}

// Puts date and time on one scale, so that a wait can run past midnight. The time must have
// two-digit hours, minutes and seconds at positions 0, 3 and 6: 01:02:03 adds 3723 seconds. A date
// that cannot be parsed counts as day 0.
double secondsSinceEpoch(Host& host) {
  const auto day = parseCivilDate(host.dateToday());
  const std::string time = host.timeOfDay();
  const double seconds =
      std::stoi(time.substr(0, 2)) * 3600.0 + std::stoi(time.substr(3, 2)) * 60.0 + std::stoi(time.substr(6, 2));
  return static_cast<double>(day.value_or(0)) * 86400.0 + seconds;
}

std::string minutesText(double seconds) {
  // Rounded to the nearest minute: 60 seconds gives A MINUTE, 90 gives 2 MINUTES.
  const int minutes = static_cast<int>(seconds / 60 + 0.5);
  return minutes == 1 ? "A MINUTE" : std::to_string(minutes) + " MINUTES";
}

std::string countdownText(int seconds) {
  const int s = seconds % 60;
  // Seconds below ten get a leading zero: 65 shows as 1:05.
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// The wait, a second at a time, the time left shown under the message; keys typed meanwhile
// are dropped before the next try.
void countDown(Host& host, double seconds) {
  for (double left = seconds; left > 1e-6;) {
    // Rounded up, so the display reaches 0:01 but not 0:00. The small allowance keeps a rounding
    // error just above a whole second from showing one second too many.
    const int shown = static_cast<int>(std::ceil(left - 1e-6));
    clearRow(host, PasscodeLayout::countdownRow);
    printCentred(host, PasscodeLayout::countdownRow, countdownText(shown));
    // The first step uses up the odd fraction and later ones are whole seconds: with 59.4 left it
    // shows 1:00 for 0.4 seconds, then 0:59 for a full one.
    const double step = left - (shown - 1);
    host.tone(kSilence, step * kTicksPerSecond);
    left -= step;
  }
  host.tone(kSilence, 1);
  clearRow(host, PasscodeLayout::countdownRow);
}

// The wait the tries earned, from `until` on the host's clock; never longer than the tries
// earn, whatever the clock did meanwhile.
void waitAfterWrongTries(Host& host, Household* household, int wrongTries, double until) {
  // The count is taken back to the last multiple of three, as a stored wait may be resumed at any
  // count: 7 tries give 6, which earned 120 seconds. Below three the result would be 0, so a
  // minute is the least.
  const double earned = std::max(waitSecondsAfter(wrongTries - wrongTries % kTriesBeforeWaiting), kWaitSeconds);
  // A clock set back would make the difference too long, and `earned` caps it. A moment already
  // past gives a negative number and no wait.
  const double left = std::min(until - secondsSinceEpoch(host), earned);
  if (left > 0) {
    clearRow(host, PasscodeLayout::secondMessageRow);
    printCentred(host, PasscodeLayout::secondMessageRow,
                 wrongTries <= kTriesBeforeWaiting ? "THREE WRONG TRIES: PLEASE WAIT A MINUTE"
                                                   : "WRONG AGAIN: PLEASE WAIT " + minutesText(earned));
    countDown(host, left);
    clearRow(host, PasscodeLayout::secondMessageRow);
    printCentred(host, PasscodeLayout::secondMessageRow, "TRY AGAIN");
  }
  // Cleared only once the wait is over; if the program ends during the countdown, the stored
  // moment remains and askForPasscode takes it up again.
  if (household) household->setPasscodeWaitUntil(std::nullopt);  // a removal: never fails
}

// The household keeps the count; where it cannot be written (a settings folder that may not be
// written to) this question counts on, so a typo never ends the run.
int countWrongTry(Household* household, int wrongSoFar) {
  if (household) {
    try {
      return household->countWrongPasscodeTry();
    } catch (const FileError&) {
    }
  }
  return wrongSoFar + 1;
}

void keepWaitUntil(Household* household, double until) {
  if (!household) return;
  // A failed write is let pass: the caller still holds the moment and waits it out now, and only
  // resuming it after a restart is lost.
  try {
    household->setPasscodeWaitUntil(until);
  } catch (const FileError&) {
  }
}

}  // namespace

// Only multiples of three earn a wait: 3 tries give 60 seconds, 6 give 120, 9 give 240. At 18 the
// doubling reaches 1920 and is cut to 1800. The loop stops once the cap is reached, so a very
// large count costs no extra rounds.
double waitSecondsAfter(int wrongTries) {
  if (wrongTries < kTriesBeforeWaiting || wrongTries % kTriesBeforeWaiting != 0) return 0;
  double seconds = kWaitSeconds;
  for (int earned = kTriesBeforeWaiting; earned < wrongTries && seconds < kLongestWaitSeconds;
       earned += kTriesBeforeWaiting)
    seconds *= 2;
  return std::min(seconds, kLongestWaitSeconds);
}

std::optional<std::string> typeSecret(Host& host, const MenuColours& colours) {
  std::string typed;
  host.offerKey(keys::escape);
  host.offerTextField({PasscodeLayout::entryRow, 1, PasscodeLayout::entryRow, MenuLayout::columns});
  host.discardKeys();
  for (;;) {
    host.textColour(colours.key);
    host.locate(PasscodeLayout::entryRow, PasscodeLayout::entryColumn);
    // The row is redrawn at full length each time, so a star taken back turns into a dot again.
    // The subtraction relies on `typed` never being longer than kLongestPasscode, which the test
    // below ensures.
    host.print(std::string(typed.size(), '*') + std::string(kLongestPasscode - typed.size(), '.'));
    host.textColour(colours.text);
    const std::string key = host.nextKey();
    if (key == keys::escape) return std::nullopt;
    if (key == keys::enter) return typed;
    if (key == keys::backspace) {
      if (!typed.empty()) typed.pop_back();
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127 &&
               typed.size() < kLongestPasscode) {
      // Only single characters from the space upwards are added, without 127; named keys and
      // anything past the limit are ignored. The unsigned cast in the test keeps bytes above 127
      // from looking negative and being refused.
      typed += key;
    }
  }
}

bool askForPasscode(Host& host, const SettingsBlock& block, const std::string& hash) {
  const MenuColours colours = menuColours(block);
  drawMenuPage(host, {"COBALT MATH", "TEACHER AREA", "TYPE THE PASSCODE, PLEASE", {}, "ENTER: DONE    ESC: GO BACK"},
               colours);
  Household* household = host.household();
  // Without a household (nowhere to keep it) the count lives in this question only.
  int wrong = household ? household->wrongPasscodeTries() : 0;
  // A wait that a closed window, Esc or a new start cut short is waited out first.
  if (household) {
    // Done before the first typing, so going back and asking again does not get round a wait still
    // running.
    if (const auto until = household->passcodeWaitUntil()) waitAfterWrongTries(host, household, wrong, *until);
  }
  for (;;) {
    const auto typed = typeSecret(host, colours);
    if (!typed) return false;
    if (passcodeMatches(hash, *typed)) {
      // A right answer ends the row of wrong tries, so the next mistake counts as the first.
      if (household) household->clearWrongPasscodeTries();
      return true;
    }
    clearRow(host, PasscodeLayout::secondMessageRow);
    printCentred(host, PasscodeLayout::messageRow, "THAT IS NOT THE PASSCODE");
    // Counted in the household before any waiting, so that closing the window during the wait does
    // not lose the try.
    wrong = countWrongTry(household, wrong);
    if (const double wait = waitSecondsAfter(wrong); wait > 0) {
      const double until = secondsSinceEpoch(host) + wait;
      keepWaitUntil(household, until);
      waitAfterWrongTries(host, household, wrong, until);
    }
  }
}

void refuseDamagedPasscode(Host& host, const SettingsBlock& block, const FileError& problem) {
  const MenuColours colours = menuColours(block);
  drawMenuPage(host, {"COBALT MATH", "TEACHER AREA", "THE TEACHER AREA STAYS CLOSED", {}, "PRESS A KEY TO GO BACK"},
               colours);
  host.textColour(colours.key);
  printCentred(host, PasscodeLayout::entryRow, "ITS PASSCODE FILE CANNOT BE READ");
  host.textColour(colours.text);
  printCentred(host, PasscodeLayout::entryRow + 2, "A GROWN-UP CLEARS IT BY TYPING");
  printCentred(host, PasscodeLayout::entryRow + 3, "IN A TERMINAL:");
  host.textColour(colours.key);
  printCentred(host, PasscodeLayout::entryRow + 4, "cobalt --reset-passcode");
  host.textColour(colours.text);
  // The file's whole path, in pieces that fit the rows.
  const std::string path = problem.path().string();
  const std::size_t width = MenuLayout::columns - 2;
  printCentred(host, PasscodeLayout::countdownRow, "THE FILE:");
  int row = PasscodeLayout::countdownRow + 1;
  // The path is cut into pieces one row wide, and drawing stops above the confirm row; the end of
  // a very long path is therefore not shown.
  for (std::size_t at = 0; at < path.size() && row < MenuLayout::confirmRow; at += width, ++row) {
    host.locate(row, 2);
    host.print(path.substr(at, width));
  }
  // The problem's own text goes to the terminal as well, with its advice when it has some.
  host.tellTerminal(problem.what());
  if (!problem.advice().empty()) host.tellTerminal(problem.advice());
  host.discardKeys();
  host.nextKey();
}

}  // namespace cobalt
