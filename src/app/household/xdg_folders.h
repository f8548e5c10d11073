#pragma once
// The per-user base folders of the desktop (XDG): where the package keeps its data, its
// settings and the passcode's hash, and where screenshots go.
#include <filesystem>

namespace cobalt {

// $HOME when it is an absolute path; empty otherwise.
std::filesystem::path homeFolder();

// The folder a base-folder variable names (XDG_DATA_HOME, XDG_CONFIG_HOME ...) when it is an
// absolute path, else `underHome` below the home folder; empty when there is no home folder.
std::filesystem::path xdgBaseFolder(const char* variable, const char* underHome);

// As xdgBaseFolder, with the package's own folder below it ("cobalt-math"); a FileError
// when there is no home folder to put it in.
std::filesystem::path packageFolderIn(const char* variable, const char* underHome);

}  // namespace cobalt
