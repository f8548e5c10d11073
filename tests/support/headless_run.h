#pragma once
// Runs the package in process, headless, exactly as `cobalt --headless ...` would, and hands
// back what a black-box check sees: the events, the final screen rows and the exit code.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/key_script.h"
#include "support/trace.h"

namespace cobalt::test {

// A fresh, empty data folder, removed again at the end of the test.
class TempDisk {
 public:
  TempDisk();
  ~TempDisk();
  TempDisk(const TempDisk&) = delete;
  TempDisk& operator=(const TempDisk&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;  // "" when missing
  bool exists(const std::string& name) const;
  // Copies the package's shipped disk (data/) in.
  void addShippedFiles() const;

 private:
  std::filesystem::path path_;
};

// A fresh per-user data and config folder (XDG_DATA_HOME, XDG_CONFIG_HOME) for the test's
// lifetime: runs without a disk use the children's disks kept there.
class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  std::filesystem::path dataFolder() const;    // the package's per-user data folder
  std::filesystem::path configFolder() const;  // the package's per-user config folder
  std::filesystem::path childFolder(int number) const;

 private:
  std::filesystem::path path_;
  std::optional<std::string> savedData_;
  std::optional<std::string> savedConfig_;
};

struct RunOptions {
  std::string program;
  std::filesystem::path disk;  // none: the children's disks of the per-user data folder
  std::string keys;                  // a key script; none when empty and no driver
  std::vector<std::string> sets;     // FIELD=VALUE
  std::string blockJson;             // a whole block; none when empty
  std::string clock;                 // HH:MM:SS; the default when empty
  bool followChains = false;
  std::vector<std::string> extraArgs;
};

struct RunResult : Trace {
  int exitCode = 0;
  std::vector<std::string> screen;  // the 25 rows at the end, UTF-8
  int screenMode = 0;
  std::string errorOutput;          // what went to stderr (as far as the run wrote it there)

  // The first chain event, if any.
  std::optional<nlohmann::json> chain() const { return first("chain"); }
  // Every printed text joined with line ends (print events), for a quick look.
  std::string printedText() const;
  // The whole final screen, rows joined with '\n', trailing blanks of each row dropped.
  std::string screenText() const;
};

RunResult runHeadless(const RunOptions& options);

// A driven run: each time the program waits for a key (a "wait" event), `onWait` is asked for
// the next driver command ("key 7", "type 12\r", "advance 5", "screen", "quit" ...), seeing the
// events so far. Returning "" ends the driver's input (the run ends at once).
using DriverBrain = std::function<std::string(const std::vector<nlohmann::json>& eventsSoFar)>;
RunResult runDriven(const RunOptions& options, const DriverBrain& onWait);

// The items of a key script that must parse (a test fails when it does not).
KeyScript scriptItems(const std::string& keyScript);

// The whole content of a file ("" when it cannot be read).
std::string readBytes(const std::filesystem::path& file);

// The screen rows of the last "screen" event answered to the driver.
std::vector<std::string> lastScreen(const std::vector<nlohmann::json>& events);

}  // namespace cobalt::test
