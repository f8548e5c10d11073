#pragma once
// The question at the door of the teacher area, and the masked typing it and the passcode
// setting share.
#include <optional>
#include <string>

namespace cobalt {

class FileError;
class Host;
struct MenuColours;
struct SettingsBlock;

inline constexpr std::size_t kLongestPasscode = 20;
inline constexpr std::size_t kShortestPasscode = 4;
// Every third wrong try in a row the prompt waits: a minute the first time, twice as long each
// time after, never longer than half an hour. The count belongs to the household, so going
// back, asking again or starting again does not start it afresh; only the right passcode (or
// `cobalt --reset-passcode`) clears it.
inline constexpr int kTriesBeforeWaiting = 3;
inline constexpr double kWaitSeconds = 60;
inline constexpr double kLongestWaitSeconds = 30 * 60;
// The wait that `wrongTries` earns (0 when it earns none).
double waitSecondsAfter(int wrongTries);

// Rows of the passcode screens (the menu page's look above them).
struct PasscodeLayout {
  static constexpr int entryRow = 11;
  static constexpr int entryColumn = 11;
  static constexpr int messageRow = 14;
  static constexpr int secondMessageRow = 15;
  static constexpr int countdownRow = 17;
};

// Typed characters show as stars; Backspace takes one back; Enter ends; Esc gives nullopt.
std::optional<std::string> typeSecret(Host& host, const MenuColours& colours);

// Asks for the passcode until it is right (true) or the grown-up presses Esc (false). A wait
// earned by wrong tries (see above) is waited out, counting down, before it asks again.
bool askForPasscode(Host& host, const SettingsBlock& block, const std::string& hash);

// A passcode file that is there but holds no hash: the door stays shut, the screen and the
// terminal say which file and the way out; a key goes back.
void refuseDamagedPasscode(Host& host, const SettingsBlock& block, const FileError& problem);

}  // namespace cobalt
