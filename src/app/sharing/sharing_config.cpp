#include "app/sharing/sharing_config.h"

#include <sys/stat.h>
#include <unistd.h>

#include "app/household/child_disks.h"
#include "host/disk/file_io.h"

namespace cobalt {

LrsConfig readLrsConfig() {
  LrsConfig config;
  try {
    config.file = perUserConfigFolder() / kLrsSettingsFileName;
    const std::optional<std::string> text = readRegularFileIfPresent(config.file, "the file lrs.conf");
    if (!text) return config;
    config.present = true;
    struct stat st {};
    if (::stat(config.file.c_str(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
      config.error = config.file.string() + " may be read by others and holds the secret: make it yours alone (chmod 600)";
      return config;
    }
    const LrsSettingsRead read = parseLrsSettings(*text);
    if (!read.settings) {
      config.error = config.file.string() + ": " + read.error;
      return config;
    }
    config.settings = read.settings;
  } catch (const FileError& error) {
    config.present = true;
    config.error = error.what();
  }
  return config;
}

ClassFolderConfig readClassFolderConfig() {
  ClassFolderConfig config;
  try {
    config.file = perUserConfigFolder() / kClassFolderSettingsFileName;
    const std::optional<std::string> text = readRegularFileIfPresent(config.file, "the file class-folder.conf");
    if (!text) return config;
    config.present = true;
    char machine[256] = {};
    if (::gethostname(machine, sizeof machine - 1) != 0) machine[0] = '\0';
    const ClassFolderSettingsRead read = parseClassFolderSettings(*text, machine[0] ? machine : "device");
    if (!read.settings) {
      config.error = config.file.string() + ": " + read.error;
      return config;
    }
    config.settings = read.settings;
  } catch (const FileError& error) {
    config.present = true;
    config.error = error.what();
  }
  return config;
}

}  // namespace cobalt
