#pragma once
// The question at the door of the teacher area, and the masked typing it and the passcode
// setting share.
#include <optional>
#include <string>

namespace cobalt {

class Host;
struct MenuColours;
struct SettingsBlock;

inline constexpr std::size_t kLongestPasscode = 20;
inline constexpr std::size_t kShortestPasscode = 4;
// Wrong tries in a row before the prompt waits, and how long it waits.
inline constexpr int kTriesBeforeWaiting = 3;
inline constexpr double kWaitSeconds = 60;

// Rows of the passcode screens (the menu page's look above them).
struct PasscodeLayout {
  static constexpr int entryRow = 11;
  static constexpr int entryColumn = 11;
  static constexpr int messageRow = 14;
  static constexpr int secondMessageRow = 15;
};

// Typed characters show as stars; Backspace takes one back; Enter ends; Esc gives nullopt.
std::optional<std::string> typeSecret(Host& host, const MenuColours& colours);

// Asks for the passcode until it is right (true) or the grown-up presses Esc (false). After
// kTriesBeforeWaiting wrong tries the prompt waits kWaitSeconds before it asks again.
bool askForPasscode(Host& host, const SettingsBlock& block, const std::string& hash);

}  // namespace cobalt
