/*
 * Reads the record store's settings into one LrsConfig, where every failure it catches becomes
 * text in `error` and a missing file leaves `present` false.
 */
#include "app/lrs_config.h"

#include <sys/stat.h>

#include "app/child_disks.h"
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
    // One permission bit for group or others is enough to refuse: 0640 fails, 0600 passes. The
    // text is not parsed then, so `settings` stays empty.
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
    // Counted as present, so a caller can tell a failed read from a store never set up.
    config.present = true;
    config.error = error.what();
  }
  return config;
}

}  // namespace cobalt
