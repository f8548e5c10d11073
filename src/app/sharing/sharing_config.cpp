#include "app/sharing/sharing_config.h"

#include <sys/stat.h>
#include <unistd.h>

#include "app/household/child_disks.h"
#include "host/disk/file_io.h"

namespace cobalt {

namespace {

// A settings file of the config folder: nothing set when it is absent; else present, and
// `parse` reads its text into the config. A file that cannot be read, or whose settings do
// not parse, is present with the reason, the file named, as its error.
template <typename Config, typename Parse>
Config readConfigFile(const char* name, Parse parse) {
  Config config;
  try {
    config.file = perUserConfigFolder() / name;
    const std::optional<std::string> text = readRegularFileIfPresent(config.file, std::string("the file ") + name);
    if (!text) return config;
    config.present = true;
    const auto read = parse(*text, config);
    if (!config.error.empty()) return config;
    if (!read.settings)
      config.error = config.file.string() + ": " + read.error;
    else
      config.settings = read.settings;
  } catch (const FileError& error) {
    config.present = true;
    config.error = error.what();
  }
  return config;
}

}  // namespace

LrsConfig readLrsConfig() {
  return readConfigFile<LrsConfig>(kLrsSettingsFileName, [](const std::string& text, LrsConfig& config) {
    struct stat st {};
    if (::stat(config.file.c_str(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
      config.error =
          config.file.string() + " may be read by others and holds the secret: make it yours alone (chmod 600)";
      return LrsSettingsRead{};
    }
    return parseLrsSettings(text);
  });
}

ClassFolderConfig readClassFolderConfig() {
  return readConfigFile<ClassFolderConfig>(kClassFolderSettingsFileName,
                                           [](const std::string& text, ClassFolderConfig&) {
                                             char machine[256] = {};
                                             if (::gethostname(machine, sizeof machine - 1) != 0) machine[0] = '\0';
                                             return parseClassFolderSettings(text, machine[0] ? machine : "device");
                                           });
}

}  // namespace cobalt
