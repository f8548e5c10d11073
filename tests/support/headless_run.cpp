/*
 * Turns RunOptions into a command line, calls runCobalt in this process with string or custom
 * streams, and gathers what came out into a RunResult. A scripted run reads its events from a
 * trace file afterwards. A driven run takes them from the output stream as they are written,
 * because the brain needs them to choose the next command: EventSink collects them and BrainSource
 * hands them to the brain whenever the program reads input. The final screen comes from a file in
 * both cases. The temporary folders and variables the tests run on are handled here too.
 */
#include "support/headless_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/run.h"

namespace cobalt::test {

namespace fs = std::filesystem;

namespace {

// The process id and counter keep names apart between and within processes; the random number
// avoids folders left over from earlier runs.
fs::path uniqueTempFolder(const std::string& stem) {
  static std::atomic<int> counter{0};
  std::random_device rd;
  const auto name = stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd());
  const fs::path p = fs::temp_directory_path() / name;
  fs::create_directories(p);
  return p;
}

// A file that cannot be opened gives "", which callers rely on for files a run may not have
// written.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Collects the event lines the run writes to stdout.
class EventSink : public std::streambuf {
 public:
  std::vector<nlohmann::json> events;
  std::string other;

 protected:
  // No put area is ever set, so every character arrives here and an event is in the list as soon
  // as its line end is written.
  int overflow(int ch) override {
    if (ch == EOF) return 0;
    if (ch == '\n') {
      flushLine();
    } else {
      line_ += static_cast<char>(ch);
    }
    return ch;
  }

 private:
  void flushLine() {
    // With exceptions off, a line that is not JSON comes back as discarded and is kept in other,
    // which ends up in the run's errorOutput.
    auto parsed = nlohmann::json::parse(line_, nullptr, false);
    if (parsed.is_discarded()) other += line_ + "\n";
    else events.push_back(std::move(parsed));
    line_.clear();
  }
  std::string line_;
};

// Answers the driver's reads by asking the brain, one command a line.
class BrainSource : public std::streambuf {
 public:
  // Keeps references only, so the brain and the sink must outlive this object.
  BrainSource(const DriverBrain& brain, const EventSink& sink) : brain_(brain), sink_(sink) {}

 protected:
  // Called when the last command has been read to its end. The brain is asked only now, so it sees
  // the events written up to this read.
  int underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (ended_) return traits_type::eof();
    // A brain that never lets the program finish must not hang the suite.
    if (++commands_ > kMaxCommands) {
      // Remembered, so that further reads get the end of input without asking the brain again.
      ended_ = true;
      return traits_type::eof();
    }
    std::string command = brain_(sink_.events);
    if (command.empty()) {
      ended_ = true;
      return traits_type::eof();
    }
    // The read pointers point into buffer_, so it has to be a member, and setg must follow the
    // assignment, which may move the characters.
    buffer_ = command + "\n";
    setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  const DriverBrain& brain_;
  const EventSink& sink_;
  std::string buffer_;
  bool ended_ = false;
  int commands_ = 0;
  static constexpr int kMaxCommands = 20000;
};

// A null brain means a scripted run with a trace file; otherwise --driver is passed and no trace
// is written.
RunResult run(const RunOptions& options, const DriverBrain* brain) {
  const fs::path work = uniqueTempFolder("cobalt-run");
  std::vector<std::string> args = {"--headless"};
  if (!options.disk.empty()) args.insert(args.end(), {"--disk", options.disk.string()});
  const fs::path trace = work / "trace.jsonl";
  const fs::path screen = work / "screen.json";
  args.insert(args.end(), {"--screen-at-end", screen.string()});
  if (!brain) args.insert(args.end(), {"--trace", trace.string()});
  if (!options.keys.empty()) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // run opens it.
    std::ofstream(work / "keys.txt", std::ios::binary) << options.keys;
    args.insert(args.end(), {"--keys", (work / "keys.txt").string()});
  }
  if (brain) args.push_back("--driver");
  for (const auto& s : options.sets) args.insert(args.end(), {"--set", s});
  if (!options.blockJson.empty()) {
    std::ofstream(work / "block.json", std::ios::binary) << options.blockJson;
    args.insert(args.end(), {"--block", (work / "block.json").string()});
  }
  if (!options.clock.empty()) args.insert(args.end(), {"--clock", options.clock});
  if (options.followChains) args.push_back("--follow-chains");
  args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
  args.push_back(options.program);

  EventSink sink;
  std::ostream out(&sink);
  std::ostringstream err;
  RunResult result;
  if (brain) {
    BrainSource source(*brain, sink);
    std::istream in(&source);
    result.exitCode = runCobalt(args, in, out, err);
    result.events = std::move(sink.events);
  } else {
    // Empty, so any read from the input meets its end at once.
    std::istringstream in;
    result.exitCode = runCobalt(args, in, out, err);
    std::istringstream lines(slurp(trace));
    for (std::string line; std::getline(lines, line);) {
      auto parsed = nlohmann::json::parse(line, nullptr, false);
      if (!parsed.is_discarded()) result.events.push_back(std::move(parsed));
    }
  }
  // Includes the output lines that were not JSON, so a failing test shows them too.
  result.errorOutput = err.str() + sink.other;
  // If the run wrote no screen, the empty text parses as discarded, leaving the rows empty and the
  // mode 0.
  const auto screenJson = nlohmann::json::parse(slurp(screen), nullptr, false);
  if (!screenJson.is_discarded() && screenJson.contains("rows")) {
    result.screenMode = screenJson["mode"].get<int>();
    for (const auto& row : screenJson["rows"]) result.screen.push_back(row.get<std::string>());
  }
  // A folder that cannot be removed does not spoil the result.
  std::error_code ec;
  fs::remove_all(work, ec);
  return result;
}

}  // namespace

TempDisk::TempDisk() : path_(uniqueTempFolder("cobalt-disk")) {}

TempDisk::~TempDisk() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempDisk::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string TempDisk::read(const std::string& name) const { return exists(name) ? slurp(path_ / name) : ""; }

bool TempDisk::exists(const std::string& name) const { return fs::exists(path_ / name); }

// Copies only the files directly in data/, not its subfolders, and replaces files of the same name
// already on the disk.
void TempDisk::addShippedFiles() const {
  for (const auto& entry : fs::directory_iterator(fs::path(COBALT_SOURCE_DIR) / "data"))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), path_ / entry.path().filename(), fs::copy_options::overwrite_existing);
}

namespace {

// Tells an unset variable from an empty one, so that restore() can put back either state.
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
  if (value) ::setenv(name, value->c_str(), 1);
  else ::unsetenv(name);
}

}  // namespace

// The old values are read in the initializers, before the body overwrites the variables.
TempHome::TempHome()
    : path_(uniqueTempFolder("cobalt-home")),
      savedData_(variable("XDG_DATA_HOME")),
      savedConfig_(variable("XDG_CONFIG_HOME")) {
  ::setenv("XDG_DATA_HOME", (path_ / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (path_ / "config").c_str(), 1);
}

TempHome::~TempHome() {
  restore("XDG_DATA_HOME", savedData_);
  restore("XDG_CONFIG_HOME", savedConfig_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path TempHome::dataFolder() const { return path_ / "data" / "cobalt-math"; }
fs::path TempHome::configFolder() const { return path_ / "config" / "cobalt-math"; }
fs::path TempHome::childFolder(int number) const { return dataFolder() / "children" / std::to_string(number); }

RunResult runHeadless(const RunOptions& options) { return run(options, nullptr); }

RunResult runDriven(const RunOptions& options, const DriverBrain& onWait) { return run(options, &onWait); }

std::string RunResult::printedText() const {
  std::string out;
  for (const auto& e : eventsOf("print")) out += e["text"].get<std::string>() + "\n";
  return out;
}

std::string RunResult::screenText() const {
  std::string out;
  for (const auto& row : screen) {
    // For a row of blanks end is npos, and the row becomes an empty line.
    const auto end = row.find_last_not_of(' ');
    out += (end == std::string::npos ? "" : row.substr(0, end + 1)) + "\n";
  }
  return out;
}

std::string readBytes(const std::filesystem::path& file) { return slurp(file); }

KeyScript scriptItems(const std::string& keyScript) {
  auto parsed = parseKeyScript(keyScript);
  // A script that does not parse fails the test but does not stop it; the caller goes on with an
  // empty script.
  EXPECT_EQ(parsed.error, "");
  return parsed.value ? std::move(*parsed.value) : KeyScript{};
}

std::vector<std::string> lastScreen(const std::vector<nlohmann::json>& events) {
  // Searches from the end, so the newest screen wins. Without any screen event the result is
  // empty.
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->value("ev", "") == "screen") {
      std::vector<std::string> rows;
      for (const auto& r : (*it)["rows"]) rows.push_back(r.get<std::string>());
      return rows;
    }
  return {};
}

}  // namespace cobalt::test
