#pragma once
// The window as the command line and the user's last choices ask for it (built only where the
// window is).
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "app/program_registry.h"
#include "app/user_settings.h"
#include "host/sdl/sdl_host.h"

namespace cobalt {

inline std::unique_ptr<Host> makeSdlWindowHost(const CommandLine& commandLine, const std::filesystem::path& disk) {
  const std::filesystem::path settingsFile = userSettingsFile();
  UserSettings remembered = readUserSettings(settingsFile);
  // --keypad is the user's choice from now on, kept with the others.
  if (commandLine.keypad && commandLine.keypad != remembered.keypad) {
    remembered.keypad = commandLine.keypad;
    writeUserSettings(settingsFile, remembered);
  }
  const char* renderer = std::getenv("COBALT_RENDERER");
  WindowOptions options{
      .fullscreen = commandLine.fullscreen.value_or(remembered.fullscreen.value_or(false)),
      .squarePixels = commandLine.squarePixels,
      .mute = commandLine.mute,
      .keypad = commandLine.keypad.value_or(remembered.keypad.value_or(KeypadMode::Auto)),
      .graphicsCard = commandLine.graphicsCard.value_or(renderer && std::strcmp(renderer, "gl") == 0),
      .programTitle =
          [](const std::string& program) {
            const ProgramInfo* info = findProgram(program);
            return info ? info->title : std::string();
          },
      // The choice made in the window is the one remembered; --fullscreen and --windowed are for one run.
      .fullscreenChanged =
          [settingsFile](bool fullscreen) {
            UserSettings settings = readUserSettings(settingsFile);
            settings.fullscreen = fullscreen;
            writeUserSettings(settingsFile, settings);
          },
      .picturesFolder = userPicturesFolder(),
  };
  return makeSdlHost(options, disk);
}

}  // namespace cobalt
