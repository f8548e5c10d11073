#pragma once
// Where a device's results go, as the per-user config folder says: the teacher's learning
// record store (lrs.conf, sharing/lrs_settings.h; it holds a secret, so one that others may read
// is refused) and the class folder (class-folder.conf, sharing/class_folder.h).
#include <filesystem>
#include <optional>
#include <string>

#include "sharing/class_folder.h"
#include "sharing/lrs_settings.h"

namespace cobalt {

struct LrsConfig {
  std::filesystem::path file;           // where it is (or would be)
  bool present = false;
  std::optional<LrsSettings> settings;  // when present and usable
  std::string error;                    // why it cannot be used
};

LrsConfig readLrsConfig();

struct ClassFolderConfig {
  std::filesystem::path file;
  bool present = false;
  std::optional<ClassFolderSettings> settings;
  std::string error;
};

ClassFolderConfig readClassFolderConfig();

}  // namespace cobalt
