/*
 * Works out per-user folders from the environment, first the named variable, then HOME; only
 * packageFolderIn turns the lack of both into a FileError.
 */
#include "app/household/xdg_folders.h"

#include <cstdlib>

#include "host/disk/files.h"

namespace cobalt {

namespace fs = std::filesystem;

fs::path homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home == '/' ? fs::path(home) : fs::path();
}

fs::path xdgBaseFolder(const char* variable, const char* underHome) {
  // XDG_DATA_HOME=data is relative and passed over, so HOME=/home/user gives
  // /home/user/.local/share.
  if (const char* chosen = std::getenv(variable); chosen && *chosen == '/') return chosen;
  const fs::path home = homeFolder();
  return home.empty() ? home : home / underHome;
}

fs::path packageFolderIn(const char* variable, const char* underHome) {
  const fs::path base = xdgBaseFolder(variable, underHome);
  if (base.empty()) throw FileError("no home folder to keep the data in (HOME is not set): use --disk DIR");
  return base / "cobalt-math";
}

}  // namespace cobalt
