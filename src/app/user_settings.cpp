/*
 * Reads and writes a small text file of "name=value" lines holding three optional choices, and
 * finds the folder for pictures. Both readers take a file's whole text through one size-limited
 * helper and then go line by line, so a missing file simply yields no lines. Nothing is cached
 * between calls.
 */
#include "app/user_settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/household/xdg_folders.h"
#include "host/disk/files.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestFile = 4096;

std::string readSmallFile(const fs::path& file) {
  std::error_code ec;
  // When file_size fails it returns the largest possible value, so that error also lands in the
  // "too long" case and gives an empty text.
  if (file.empty() || !fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kLongestFile) return "";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only the exact lower-case words count; "On" or "on " with a trailing space gives no setting.
std::optional<bool> onOff(const std::string& value) {
  if (value == "on") return true;
  if (value == "off") return false;
  return std::nullopt;
}

}  // namespace

fs::path userSettingsFile() {
  const fs::path config = xdgBaseFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? config : config / "cobalt-math" / "settings";
}

UserSettings readUserSettings(const fs::path& file) {
  UserSettings settings;
  std::istringstream lines(readSmallFile(file));
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    // The last line for a name wins, even when its value is not understood: "sound=on" followed by
    // "sound=loud" leaves soundOn unset.
    if (name == "sound") settings.soundOn = onOff(value);
    else if (name == "fullscreen") settings.fullscreen = onOff(value);
    else if (name == "keypad") settings.keypad = keypadModeFromText(value);
  }
  return settings;
}

bool writeUserSettings(const fs::path& file, const UserSettings& settings) {
  if (file.empty()) return false;
  std::string text = "# Cobalt Math: what this user chose at the window last time\n";
  if (settings.soundOn) text += std::string("sound=") + (*settings.soundOn ? "on" : "off") + "\n";
  if (settings.fullscreen) text += std::string("fullscreen=") + (*settings.fullscreen ? "on" : "off") + "\n";
  if (settings.keypad) text += std::string("keypad=") + keypadModeText(*settings.keypad) + "\n";
  try {
    std::error_code ec;
    // The result is not checked here; the write that follows decides between true and false.
    fs::create_directories(file.parent_path(), ec);
    writeFileAtomically(file, text);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

fs::path userPicturesFolder() {
  const fs::path home = homeFolder();
  const fs::path dirs = xdgBaseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
  std::istringstream lines(readSmallFile(dirs));
  for (std::string line; std::getline(lines, line);) {
    // XDG_PICTURES_DIR="$HOME/Pictures", or an absolute path
    const std::string key = "XDG_PICTURES_DIR=\"";
    // The size check keeps the opening quote at the key's end from passing as the closing one.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // With home /home/ann, "$HOME/Art" becomes /home/ann/Art.
    if (value.rfind("$HOME", 0) == 0 && !home.empty()) return home.string() + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
  }
  return home.empty() ? fs::path() : home / "Pictures";
}

}  // namespace cobalt
