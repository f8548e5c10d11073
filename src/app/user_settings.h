#pragma once
// What one user chose at the window, kept from run to run in the XDG config folder
// ($XDG_CONFIG_HOME/cobalt-math/settings, else ~/.config/cobalt-math/settings), never in the
// data folder, whose files keep their own formats: the practice menu's sound switch, whether
// the window was full screen and when the on-screen keypad shows. One "name=value" a line; unknown lines are skipped.
#include <filesystem>
#include <optional>

#include "host/input/keypad.h"

namespace cobalt {

struct UserSettings {
  std::optional<bool> soundOn;
  std::optional<bool> fullscreen;
  std::optional<KeypadMode> keypad;  // the on-screen keypad: auto, on or off
};

// Empty when there is no home folder to keep it in.
std::filesystem::path userSettingsFile();
// A missing or unreadable file gives no settings.
UserSettings readUserSettings(const std::filesystem::path& file);
// Writes the file (and its folder) atomically; false when it cannot be written. Settings
// that are not set are left out.
bool writeUserSettings(const std::filesystem::path& file, const UserSettings& settings);

// The user's pictures folder: XDG_PICTURES_DIR as the user's user-dirs.dirs names it, else
// ~/Pictures.
std::filesystem::path userPicturesFolder();

}  // namespace cobalt
