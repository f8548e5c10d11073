#pragma once
// The teacher's learning record store as lrs.conf in the per-user config folder says
// (sharing/lrs_settings.h). The file holds a secret: one that others may read is refused.
#include <filesystem>
#include <optional>
#include <string>

#include "sharing/lrs_settings.h"

namespace cobalt {

struct LrsConfig {
  std::filesystem::path file;           // where it is (or would be)
  bool present = false;
  std::optional<LrsSettings> settings;  // when present and usable
  std::string error;                    // why it cannot be used
};

LrsConfig readLrsConfig();

}  // namespace cobalt
