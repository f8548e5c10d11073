#include "passcode/passcode_prompt.h"

#include <algorithm>

#include "block/settings_block.h"
#include "host/text/calendar.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "passcode/passcode_hash.h"
#include "shared/menu_screen.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr double kSilence = 32767;
constexpr double kTicksPerSecond = 18.2;

void clearRow(Host& host, int row) {
  host.locate(row, 1);
  host.print(std::string(MenuLayout::columns - 1, ' '));
}

double secondsSinceEpoch(Host& host) {
  const auto day = parseCivilDate(host.dateToday());
  const std::string time = host.timeOfDay();
  const double seconds =
      std::stoi(time.substr(0, 2)) * 3600.0 + std::stoi(time.substr(3, 2)) * 60.0 + std::stoi(time.substr(6, 2));
  return static_cast<double>(day.value_or(0)) * 86400.0 + seconds;
}

void silentWait(Host& host, double seconds) {
  host.tone(kSilence, seconds * kTicksPerSecond);
  host.tone(kSilence, 1);
}

// The minute after three wrong tries; never longer, whatever the clock did meanwhile.
void waitAfterWrongTries(Host& host, Household& household, double until) {
  const double left = std::min(until - secondsSinceEpoch(host), kWaitSeconds);
  if (left > 0) {
    clearRow(host, PasscodeLayout::secondMessageRow);
    printCentred(host, PasscodeLayout::secondMessageRow, "THREE WRONG TRIES: PLEASE WAIT A MINUTE");
    silentWait(host, left);
    clearRow(host, PasscodeLayout::secondMessageRow);
    printCentred(host, PasscodeLayout::secondMessageRow, "TRY AGAIN");
  }
  household.setPasscodeWaitUntil(std::nullopt);
}

}  // namespace

std::optional<std::string> typeSecret(Host& host, const MenuColours& colours) {
  std::string typed;
  host.offerKey(keys::escape);
  host.offerTextField({PasscodeLayout::entryRow, 1, PasscodeLayout::entryRow, MenuLayout::columns});
  host.discardKeys();
  for (;;) {
    host.textColour(colours.key);
    host.locate(PasscodeLayout::entryRow, PasscodeLayout::entryColumn);
    host.print(std::string(typed.size(), '*') + std::string(kLongestPasscode - typed.size(), '.'));
    host.textColour(colours.text);
    const std::string key = host.nextKey();
    if (key == keys::escape) return std::nullopt;
    if (key == keys::enter) return typed;
    if (key == keys::backspace) {
      if (!typed.empty()) typed.pop_back();
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127 &&
               typed.size() < kLongestPasscode) {
      typed += key;
    }
  }
}

bool askForPasscode(Host& host, const SettingsBlock& block, const std::string& hash) {
  const MenuColours colours = menuColours(block);
  drawMenuPage(host, {"COBALT MATH", "TEACHER AREA", "TYPE THE PASSCODE, PLEASE", {}, "ENTER: DONE    ESC: GO BACK"},
               colours);
  Household* household = host.household();
  // A wait that a closed window or a new start cut short is waited out first.
  if (household) {
    if (const auto until = household->passcodeWaitUntil()) waitAfterWrongTries(host, *household, *until);
  }
  int wrong = 0;
  for (;;) {
    const auto typed = typeSecret(host, colours);
    if (!typed) return false;
    if (passcodeMatches(hash, *typed)) return true;
    clearRow(host, PasscodeLayout::secondMessageRow);
    printCentred(host, PasscodeLayout::messageRow, "THAT IS NOT THE PASSCODE");
    if (++wrong == kTriesBeforeWaiting) {
      const double until = secondsSinceEpoch(host) + kWaitSeconds;
      if (household) household->setPasscodeWaitUntil(until);
      if (household)
        waitAfterWrongTries(host, *household, until);
      else
        silentWait(host, kWaitSeconds);
      wrong = 0;
    }
  }
}

}  // namespace cobalt
