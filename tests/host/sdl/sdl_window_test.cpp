// The window on a virtual X display (Xvfb): it opens, shows what the headless host draws, takes
// keys pressed on it, prints the same worksheets and closes cleanly. Skipped when Xvfb,
// xdotool or ImageMagick's import is not installed.
#if COBALT_WITH_SDL
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <sstream>
#include <thread>

#include "block/program_names.h"
#include "host/text/charset.h"
#include "host/host.h"
#include "support/fake_desktop.h"
#include "facttest/fact_test_brain.h"
#include "host/input/keypad.h"
#include "host/input/keys.h"
#include "host/screen/picture_scaling.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/speech_voice.h"
#include "app/run.h"
#include "app/sdl_window_host.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr auto kPatience = 15s;

bool haveTool(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

// An RGB picture read through ImageMagick as PPM.
struct Picture {
  int width = 0, height = 0;
  std::string rgb;
  std::uint32_t at(int x, int y) const {
    const size_t i = 3 * (static_cast<size_t>(y) * width + x);
    return (std::uint32_t(std::uint8_t(rgb[i])) << 16) | (std::uint32_t(std::uint8_t(rgb[i + 1])) << 8) |
           std::uint8_t(rgb[i + 2]);
  }
};

Picture readPicture(const fs::path& image) {
  const fs::path ppm = fs::path(image).replace_extension(".ppm");
  EXPECT_EQ(std::system(("convert '" + image.string() + "' '" + ppm.string() + "'").c_str()), 0);
  std::istringstream in(readAll(ppm));
  std::string magic;
  int maxValue = 0;
  Picture picture;
  in >> magic >> picture.width >> picture.height >> maxValue;
  in.get();
  picture.rgb.assign(std::istreambuf_iterator<char>(in), {});
  if (magic != "P6" || picture.rgb.size() != 3u * picture.width * picture.height) picture = {};
  return picture;
}

bool similar(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 48) return false;
  return true;
}

// A virtual display of our own for the test, gone again at the end.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             (char*)nullptr);
      _exit(127);
    }
    ::close(fds[1]);
    char number[16] = {};
    const ssize_t got = read(fds[0], number, sizeof number - 1);
    ::close(fds[0]);
    if (got > 0) name_ = ":" + std::string(number, static_cast<size_t>(got - (number[got - 1] == '\n')));
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return name_; }
  // A server that lost its display number to another one writes a second number and dies;
  // the display named then belongs to the other test.
  bool stillRunning() {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) != 0) pid_ = -1;  // gone, and reaped
    return pid_ > 0;
  }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

bool displayAnswers(const std::string& name) {
  const auto until = std::chrono::steady_clock::now() + 3s;
  while (std::chrono::steady_clock::now() < until) {
    if (std::system(("DISPLAY=" + name + " xdotool getdisplaygeometry >/dev/null 2>&1").c_str()) == 0) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// The same seed in both hosts, so both print the same worksheets.
const std::vector<std::string> kSets = {"--seed", "1", "--set", "colourMap=colour", "--set", "childName=ANN"};

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import", "convert", "pdftotext"})
      if (!haveTool(tool)) GTEST_SKIP() << tool << " is not installed";
    // A server can report a display number and still lose it to another one starting at the
    // same moment (other test runs on this machine); then a fresh one is started.
    for (int attempt = 0; attempt < 3; ++attempt) {
      display_ = std::make_unique<VirtualDisplay>();
      if (display_->name().empty()) GTEST_SKIP() << "Xvfb did not start";
      if (displayAnswers(display_->name())) {
        std::this_thread::sleep_for(100ms);
        if (display_->stillRunning()) break;
      }
      display_.reset();
    }
    ASSERT_TRUE(display_) << "no Xvfb display answered";
    const char* old = std::getenv("DISPLAY");
    savedDisplay_ = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("DISPLAY", display_->name().c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // the speaker's timing without a sound card
    // The user's settings and pictures go to a home of the test's own.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      const char* value = std::getenv(name);
      savedEnvironment_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("HOME", home_.path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    disk_.addShippedFiles();
  }
  void TearDown() override {
    if (run_.valid()) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      run_.wait_for(kPatience);
    }
    if (savedDisplay_)
      ::setenv("DISPLAY", savedDisplay_->c_str(), 1);
    else
      ::unsetenv("DISPLAY");
    ::unsetenv("SDL_AUDIODRIVER");
    for (const auto& [name, value] : savedEnvironment_)
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
  }

  // Closes the window as the child would and waits for the run to end; its exit code.
  int stop() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(run_.wait_for(kPatience), std::future_status::ready);
    return run_.get();
  }

  std::string settingsFile() const { return readAll(home_.path() / ".config" / "cobalt-math" / "settings"); }

  // Starts the windowed package in the background, as main() does.
  void start(std::vector<std::string> args) {
    args.insert(args.begin(), {"--disk", disk_.path().string(), "--trace", trace_.string()});
    run_ = std::async(std::launch::async, [args] {
      std::istringstream in;
      std::ostringstream out, err;
      return runCobalt(args, in, out, err, makeSdlWindowHost);
    });
  }

  std::vector<json> events() const {
    std::vector<json> out;
    std::istringstream lines(readAll(trace_));
    for (std::string line; std::getline(lines, line);) {
      auto parsed = json::parse(line, nullptr, false);
      if (!parsed.is_discarded()) out.push_back(std::move(parsed));
    }
    return out;
  }

  // Waits until the trace holds an event with these fields (from event `from` on); returns
  // where it is, or -1.
  long waitForEvent(const json& fields, size_t from = 0) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      const auto all = events();
      for (size_t i = from; i < all.size(); ++i) {
        bool match = true;
        for (const auto& [key, value] : fields.items()) match = match && all[i].contains(key) && all[i][key] == value;
        if (match) return static_cast<long>(i);
      }
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }

  std::string window() {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      const std::string id = commandOutput("xdotool search --name 'Cobalt Math' 2>/dev/null | head -1");
      if (!id.empty()) return id.substr(0, id.find('\n'));
      std::this_thread::sleep_for(50ms);
    }
    return "";
  }

  // Starts the teacher menu (TOLVEN) in the window with kSets; returns the window's id.
  std::string startTeacherMenu() {
    std::vector<std::string> args = kSets;
    args.push_back(kTeacherMenu);
    start(args);
    return window();
  }

  void press(const std::string& windowId, const std::string& xdotoolArgs) {
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + windowId + " " + xdotoolArgs).c_str()), 0);
  }
  // `id` "root" looks at the whole display (a window in full screen).
  // `pad`: the keypad the window shows beside the picture (none when empty).
  void expectWindowShowsTheHeadlessPicture(const std::string& id, const std::string& program = kTeacherMenu,
                                           const std::vector<std::string>& moreSets = {},
                                           const std::vector<PadKey>& pad = {});

  // The window's size in pixels, as xdotool sees it.
  std::pair<int, int> windowSize(const std::string& id) {
    const std::string geometry = commandOutput("xdotool getwindowgeometry --shell " + id);
    int width = 0, height = 0;
    std::istringstream lines(geometry);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
      if (line.rfind("HEIGHT=", 0) == 0) height = std::stoi(line.substr(7));
    }
    return {width, height};
  }

  std::unique_ptr<VirtualDisplay> display_;
  std::optional<std::string> savedDisplay_;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
  test::TempDisk home_;
  test::TempDisk disk_;
  test::TempDisk work_;
  fs::path trace_ = work_.path() / "trace.jsonl";
  std::future<int> run_;
};



// The window against the headless host's picture of the program with kSets. The window is
// captured again until it matches or patience runs out, so a frame still on its way is waited for.
void SdlWindowTest::expectWindowShowsTheHeadlessPicture(const std::string& id, const std::string& program,
                                                        const std::vector<std::string>& moreSets,
                                                        const std::vector<PadKey>& pad) {
  test::RunOptions headless;
  headless.program = program;
  headless.disk = disk_.path();
  headless.sets = {"colourMap=colour", "childName=ANN"};
  headless.sets.insert(headless.sets.end(), moreSets.begin(), moreSets.end());
  headless.extraArgs = {"--png-at-end", (work_.path() / "headless.png").string()};
  test::runHeadless(headless);
  const Picture drawn = readPicture(work_.path() / "headless.png");
  ASSERT_EQ(drawn.width, 320);

  const int allowed = drawn.width * drawn.height / 200;
  int differing = drawn.width * drawn.height;
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (differing >= allowed && std::chrono::steady_clock::now() < until) {
    ASSERT_EQ(std::system(("import -window " + id + " '" + (work_.path() / "window.png").string() + "'").c_str()), 0);
    const Picture shown = readPicture(work_.path() / "window.png");
    ASSERT_GT(shown.width, 0);
    // Each pixel of the 320x200 screen, looked up at the middle of where the window shows it.
    const PictureRect rect = layOutScreen(shown.width, shown.height, pad, !pad.empty(), false).picture;
    ASSERT_EQ(rect.width % kFrameWidth, 0) << "scaled by a whole number";
    differing = 0;
    for (int y = 0; y < drawn.height; ++y)
      for (int x = 0; x < drawn.width; ++x) {
        const int wx = rect.x + (2 * x + 1) * rect.width / (2 * drawn.width);
        const int wy = rect.y + (2 * y + 1) * rect.height / (2 * drawn.height);
        differing += !similar(shown.at(wx, wy), drawn.at(x, y));
      }
    if (differing >= allowed) std::this_thread::sleep_for(100ms);
  }
  EXPECT_LT(differing, allowed) << "of " << drawn.width * drawn.height << " pixels";
}

TEST_F(SdlWindowTest, WindowShowsWhatTheHeadlessHostDraws) {
  const std::string id = startTeacherMenu();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "PRESS A KEY"}}), 0);
  expectWindowShowsTheHeadlessPicture(id);
}

// Full screen and back again: the window shows the whole picture as before, also on a display
// whose window manager (here: none) never resizes the window.
TEST_F(SdlWindowTest, FullScreenAndBackShowsTheWholePictureAgain) {
  const std::string id = startTeacherMenu();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "PRESS A KEY"}}), 0);
  press(id, "key F11");
  std::this_thread::sleep_for(300ms);  // the window takes the full screen
  press(id, "key alt+Return");
  expectWindowShowsTheHeadlessPicture(id);
}

// The picture keeps its pixels with the keypad beside it.
TEST_F(SdlWindowTest, WithTheKeypadShownTheWindowStillShowsTheHeadlessPicture) {
  std::vector<std::string> args = kSets;
  args.insert(args.end(), {"--keypad", "on", kTeacherMenu});
  start(args);
  const std::string id = window();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "PRESS A KEY"}}), 0);
  // The teacher menu's choices are letters: the keypad holds only what every screen has.
  expectWindowShowsTheHeadlessPicture(id, kTeacherMenu, {}, keypadKeys({}, false));
  EXPECT_NE(settingsFile().find("keypad=on"), std::string::npos) << "the choice is kept";
}

// A whole facts test by mouse alone: a click on the picture goes on, the keypad answers, and
// nothing is typed.
TEST_F(SdlWindowTest, AFactsTestByClicksAloneReachesItsResultScreen) {
  start({"--seed", "3", "--set", "operation=+", "--set", "childName=ANN", "--set", "soundOn=0", kFactTest});
  const std::string id = window();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  const long announcement = waitForEvent({{"ev", "print"}, {"text", "TOUCH ANY KEY TO CONTINUE"}});
  ASSERT_GE(announcement, 0);
  const auto [width, height] = windowSize(id);
  const auto click = [&](int x, int y) {
    return "mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y) + " click 1 ";
  };
  // In auto the keypad is not there yet: the first click, on the picture, brings it.
  const PictureRect whole = pictureRect(width, height, false);
  press(id, click(whole.x + whole.width / 2, whole.y + whole.height / 2));
  // The problem screen's keypad: the digits and Esc, which stops.
  const ScreenLayout layout = layOutScreen(width, height, keypadKeys({keys::escape}, false), true, false);
  const auto button = [&](const std::string& name) {
    for (const auto& b : layout.buttons)
      if (b.key.name == name) return click(b.rect.x + b.rect.width / 2, b.rect.y + b.rect.height / 2);
    ADD_FAILURE() << "no button " << name;
    return std::string();
  };
  // The next problem drawn, or the result screen's prompt, from event `from` on.
  const auto next = [&](size_t from) -> std::pair<long, std::string> {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < until) {
      const auto all = events();
      for (size_t i = from; i < all.size(); ++i) {
        if (all[i]["ev"] == "big" && all[i]["colour"] == 1) return {static_cast<long>(i), all[i]["text"]};
        if (all[i]["ev"] == "print" && all[i]["text"] == "TOUCH ANY KEY TO CONTINUE") return {static_cast<long>(i), ""};
      }
      std::this_thread::sleep_for(10ms);
    }
    return {-1, ""};
  };
  size_t from = static_cast<size_t>(announcement) + 1;
  int answered = 0;
  for (;;) {
    const auto [at, problem] = next(from);
    ASSERT_GE(at, 0) << "nothing after " << answered << " problems";
    if (problem.empty()) break;
    from = static_cast<size_t>(at) + 1;
    std::string clicks;
    for (const char digit : std::to_string(test::solve(problem))) clicks += button(std::string(1, digit));
    press(id, clicks + button("Enter"));
    ++answered;
  }
  EXPECT_EQ(answered, 100);
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "NUMBER WRONG : 0     YOUR GOAL : 4"}}), 0);
  size_t taps = 0;
  for (const auto& e : events()) {
    if (e["ev"] != "tap") continue;
    ++taps;
    EXPECT_NE(e["key"], "") << e.dump();
  }
  EXPECT_GT(taps, 200u);
  // The result screen goes on at a click too, to the practice menu.
  press(id, click(layout.picture.x + 10, layout.picture.y + 10));
  ASSERT_GE(waitForEvent({{"ev", "start"}, {"program", "TOLVEN2"}}), 0);
  EXPECT_EQ(stop(), 0);
}

// Typing hides the mouse pointer until the mouse moves; in auto a click brings the keypad and
// a key puts it away.
TEST_F(SdlWindowTest, TypingHidesThePointerAndTheKeypadComesAtAClick) {
  const std::string id = startTeacherMenu();
  ASSERT_FALSE(id.empty()) << "no window appeared";
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "PRESS A KEY"}}), 0);
  const auto cursorShown = [] { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; };
  const auto eventually = [](const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
    return done();
  };
  press(id, "key x");
  EXPECT_TRUE(eventually([&] { return !cursorShown(); })) << "the pointer hides while keys are typed";
  press(id, "mousemove --window " + id + " 30 30");
  EXPECT_TRUE(eventually(cursorShown)) << "and shows when the mouse moves";
  // A click on the picture beside every choice gives nothing, and brings the keypad.
  press(id, "click 1");
  ASSERT_GE(waitForEvent({{"ev", "tap"}, {"key", ""}}), 0);
  expectWindowShowsTheHeadlessPicture(id, kTeacherMenu, {}, keypadKeys({}, false));
  press(id, "key x");
  expectWindowShowsTheHeadlessPicture(id);
}

TEST_F(SdlWindowTest, KeysReachTheProgramAndPrintingMatchesHeadless) {
  // The window's printer takes the desktop's way: here a configured default printer.
  test::FakeDesktop desktop;
  desktop.setDefaultPrinter("office");
  const std::string id = startTeacherMenu();
  ASSERT_FALSE(id.empty());
  ASSERT_GE(waitForEvent({{"ev", "start"}, {"program", kTeacherMenu}}), 0);
  press(id, "key w");
  ASSERT_GE(waitForEvent({{"ev", "start"}, {"program", kWorksheetPrinter}}), 0);
  press(id, "type X");  // a shifted key
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "HOW MANY SHEETS OF X PROBLEMS?"}}), 0);
  press(id, "type 2");
  press(id, "key Return");
  const long printed =
      waitForEvent({{"ev", "printed"}, {"result", "sent"}, {"where", "SENT TO PRINTER"}, {"short", "SENT TO PRINTER"}});
  ASSERT_GE(printed, 0);
  EXPECT_EQ(desktop.callsOf("lp"),
            std::vector<std::string>{"lp\t-s\t-d\toffice\t--\t" + (disk_.path() / "PRINT001.PDF").string()});
  ASSERT_GE(waitForEvent({{"ev", "start"}, {"program", kTeacherMenu}}, static_cast<size_t>(printed)), 0);

  // Closing the window ends the package cleanly.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  ASSERT_EQ(run_.wait_for(kPatience), std::future_status::ready);
  EXPECT_EQ(run_.get(), 0);
  EXPECT_GE(waitForEvent({{"ev", "end"}, {"code", 0}}), 0);

  // The same keys headless print the same worksheets.
  test::RunOptions headless;
  headless.program = kTeacherMenu;
  headless.disk = work_.path();
  headless.keys = "wX2<Enter>";
  headless.followChains = true;
  headless.sets = {"colourMap=colour", "childName=ANN"};
  headless.extraArgs = {"--seed", "1", "--printer", "pdf"};
  const auto result = test::runHeadless(headless);
  ASSERT_EQ(result.eventsOf("printed").size(), 1u);
  auto text = [](const fs::path& pdf) { return commandOutput("pdftotext -layout '" + pdf.string() + "' -"); };
  const std::string windowText = text(disk_.path() / "PRINT001.PDF");
  EXPECT_NE(windowText.find("ALL 100 \u00D7 PROBLEMS"), std::string::npos) << windowText;
  EXPECT_EQ(windowText, text(work_.path() / "PRINT001.PDF"));
}

// The printing settings file read as every file is: a pipe at its place never holds the start,
// and a wrong line is skipped; either way the window opens, says so in its notice band (and on
// stderr and in the trace), and the run goes on.
TEST_F(SdlWindowTest, APrintingSettingsFileThatCannotBeUsedIsSaidAndTheWindowStillOpens) {
  const fs::path settings = home_.path() / ".config" / "cobalt-math" / "printing.conf";
  fs::create_directories(settings.parent_path());
  const std::pair<std::string, std::string> cases[] = {
      {"pipe", "is not an ordinary file (a device, pipe or socket); it is not used"},
      {"paper = a5\n", ": line 1: paper takes a4, letter or auto; the line is skipped"},
  };
  for (const auto& [contents, warning] : cases) {
    SCOPED_TRACE(contents);
    fs::remove(settings);
    if (contents == "pipe")
      ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    else
      std::ofstream(settings) << contents;
    const std::string id = startTeacherMenu();
    ASSERT_FALSE(id.empty()) << "the window opened";
    const long warned = waitForEvent({{"ev", "warning"}});
    ASSERT_GE(warned, 0);
    EXPECT_NE(events()[static_cast<size_t>(warned)]["message"].get<std::string>().find(warning), std::string::npos)
        << events()[static_cast<size_t>(warned)].dump();
    ASSERT_GE(waitForEvent({{"ev", "start"}, {"program", kTeacherMenu}}), 0);
    // The notice band: bright yellow across the foot of the picture, for a few seconds from the
    // first frame (which a slow build presents a while after the start).
    int yellow = 0;
    int width = 0;
    for (int look = 0; look < 15 && yellow <= width; ++look) {
      if (look > 0) std::this_thread::sleep_for(200ms);
      ASSERT_EQ(std::system(("import -window " + id + " '" + (work_.path() / "notice.png").string() + "'").c_str()), 0);
      const Picture shown = readPicture(work_.path() / "notice.png");
      width = shown.width;
      yellow = 0;
      for (int y = shown.height * 9 / 10; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) yellow += shown.at(x, y) == 0xFFFF55;
    }
    EXPECT_GT(yellow, width) << "no notice band in the window";
    EXPECT_EQ(stop(), 0);
  }
}

// The practice menu's sound switch, as the menu shows it in the trace from event `from` on.
std::vector<std::string> soundSwitchShown(const std::vector<json>& all, size_t from) {
  std::vector<std::string> shown;
  for (size_t i = from; i < all.size(); ++i)
    if (all[i]["ev"] == "print" && all[i]["text"].get<std::string>().rfind("SOUND IS", 0) == 0)
      shown.push_back(all[i]["text"]);
  return shown;
}

// A key held down repeats on the desktop; the programs take it once. The title names the
// program.
TEST_F(SdlWindowTest, AHeldKeyCountsOnceAndTheTitleNamesTheProgram) {
  start({kPracticeMenu});
  const std::string id = window();
  ASSERT_FALSE(id.empty());
  const long shown = waitForEvent({{"ev", "print"}, {"text", "SOUND IS ON"}});
  ASSERT_GE(shown, 0);
  EXPECT_EQ(commandOutput("xdotool getwindowname " + id), "Cobalt Math: practice menu\n");
  // Held for a second: the display repeats the key many times meanwhile.
  press(id, "keydown s sleep 1.2 keyup s");
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "SOUND IS OFF"}}, static_cast<size_t>(shown)), 0);
  std::this_thread::sleep_for(300ms);  // any repeat would have switched it back by now
  EXPECT_EQ(soundSwitchShown(events(), static_cast<size_t>(shown) + 1), std::vector<std::string>{"SOUND IS OFF"});
  press(id, "key t");
  ASSERT_GE(waitForEvent({{"ev", "start"}, {"program", kTeacherMenu}}), 0);
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (commandOutput("xdotool getwindowname " + id) != "Cobalt Math: teacher menu\n" &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(50ms);
  EXPECT_EQ(commandOutput("xdotool getwindowname " + id), "Cobalt Math: teacher menu\n");
}

// The sound switch and the full-screen choice are the user's: they come back at the next
// start, from the config folder, and the data folder's files stay as they were.
TEST_F(SdlWindowTest, SoundSwitchAndFullScreenSurviveARestart) {
  const auto diskBefore = readAll(disk_.path() / "sound") + readAll(disk_.path() / "ZER100.DAT");
  start({kPracticeMenu});
  std::string id = window();
  ASSERT_FALSE(id.empty());
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "SOUND IS ON"}}), 0);
  press(id, "key s");
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "SOUND IS OFF"}}), 0);
  press(id, "key F11");
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (settingsFile().find("fullscreen=on") == std::string::npos && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(50ms);
  EXPECT_EQ(stop(), 0);
  EXPECT_NE(settingsFile().find("sound=off"), std::string::npos) << settingsFile();
  EXPECT_NE(settingsFile().find("fullscreen=on"), std::string::npos) << settingsFile();

  // Started again: the menu offers the switch as it was left, in full screen.
  std::vector<std::string> args = kSets;
  args.push_back(kPracticeMenu);
  start(args);
  ASSERT_FALSE(window().empty());
  const long again = waitForEvent({{"ev", "start"}, {"program", kPracticeMenu}});
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "SOUND IS OFF"}}, static_cast<size_t>(again)), 0);
  const std::vector<std::string> switchedOff = {"soundOn=0", "level=1"};
  expectWindowShowsTheHeadlessPicture("root", kPracticeMenu, switchedOff);
  EXPECT_EQ(stop(), 0);

  // --windowed is for one run and does not change the choice kept.
  args.insert(args.begin(), "--windowed");
  start(args);
  id = window();
  ASSERT_FALSE(id.empty());
  ASSERT_GE(waitForEvent({{"ev", "start"}, {"program", kPracticeMenu}}), 0);
  expectWindowShowsTheHeadlessPicture(id, kPracticeMenu, switchedOff);
  EXPECT_EQ(commandOutput("xdotool getwindowgeometry " + id).find("1280x1024"), std::string::npos);
  EXPECT_EQ(stop(), 0);
  EXPECT_NE(settingsFile().find("fullscreen=on"), std::string::npos) << settingsFile();
  EXPECT_EQ(readAll(disk_.path() / "sound") + readAll(disk_.path() / "ZER100.DAT"), diskBefore);
}

// A run started with --mute says so on the practice menu, and leaves the choice kept alone.
TEST_F(SdlWindowTest, MuteShowsTheSoundSwitchOffForThatRunOnly) {
  start({"--mute", kPracticeMenu});
  ASSERT_FALSE(window().empty());
  const long shown = waitForEvent({{"ev", "print"}, {"text", "SOUND IS OFF"}});
  EXPECT_GE(shown, 0);
  EXPECT_EQ(soundSwitchShown(events(), 0), std::vector<std::string>{"SOUND IS OFF"});
  EXPECT_EQ(stop(), 0);
  EXPECT_EQ(settingsFile().find("sound=off"), std::string::npos) << settingsFile();
}

// A computer without a sound device: the practice menu says so instead of offering a switch
// that changes nothing that can be heard.
TEST_F(SdlWindowTest, WithoutASoundDeviceThePracticeMenuSaysSo) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  start({kPracticeMenu});
  ASSERT_FALSE(window().empty());
  EXPECT_GE(waitForEvent({{"ev", "print"}, {"text", "NO SOUND ON THIS COMPUTER"}}), 0);
  EXPECT_TRUE(soundSwitchShown(events(), 0).empty());
  EXPECT_EQ(stop(), 0);
}

// A letter the screen cannot show, typed into a name, is refused at the field with its message
// and a beep, where the window used to drop it before the field saw it.
TEST_F(SdlWindowTest, ALetterTheScreenCannotShowIsRefusedAtTheField) {
  start({kOrderFormEditor});
  const std::string id = window();
  ASSERT_FALSE(id.empty());
  ASSERT_GE(waitForEvent({{"ev", "start"}, {"program", kOrderFormEditor}}), 0);
  // Typed again until the form reads it: a key typed before the form's first read is dropped
  // with the keys typed ahead, and a slow build reaches that read late.
  long refused = -1;
  for (int tries = 0; tries < 10 && refused < 0; ++tries) {
    press(id, "type \"\xC5\x81\"");  // Ł
    for (int look = 0; look < 20 && refused < 0; ++look) {
      std::this_thread::sleep_for(100ms);
      const auto all = events();
      for (size_t i = 0; i < all.size() && refused < 0; ++i)
        if (all[i]["ev"] == "print" && all[i]["text"] == "THE SCREEN CANNOT SHOW THAT LETTER") refused = static_cast<long>(i);
    }
  }
  EXPECT_GE(refused, 0);
  EXPECT_GE(waitForEvent({{"ev", "beep"}}), 0);
  EXPECT_EQ(stop(), 0);
}

// The window reads the facts test's announcement aloud into the speaker's device (SDL's disk
// driver here, measured with sox); F2, pressed while the voice is still speaking, reads the
// last sentence again.
TEST_F(SdlWindowTest, TheAnnouncementIsHeardAndF2SaysItAgain) {
  if (!SpeechVoice::available()) GTEST_SKIP() << "built without espeak-ng";
  if (!haveTool("sox")) GTEST_SKIP() << "sox is not installed";
  const fs::path raw = work_.path() / "device.raw";
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  std::vector<std::string> args = kSets;
  args.insert(args.end(), {"--read-aloud", "all", "--set", "operation=X", kFactTest});
  start(args);
  const std::string id = window();
  ASSERT_FALSE(id.empty());
  const long said = waitForEvent({{"ev", "speak"}, {"text", "Touch any key to continue."}});
  ASSERT_GE(said, 0);
  std::this_thread::sleep_for(3s);
  press(id, "key F2");
  EXPECT_GE(waitForEvent({{"ev", "speak"}, {"text", "Touch any key to continue."}}, static_cast<size_t>(said) + 1), 0);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(stop(), 0);
  ::unsetenv("SDL_DISKAUDIOFILE");
  const std::string stat = commandOutput("sox -t raw -r 44100 -e signed -b 16 -c 1 '" + raw.string() + "' -n stat 2>&1");
  const auto figure = [&](const std::string& name) {
    const size_t at = stat.find(name + ":");
    return at == std::string::npos ? -1.0 : std::atof(stat.c_str() + at + name.size() + 1);
  };
  EXPECT_GT(figure("Length (seconds)"), 3.0) << stat;
  EXPECT_GT(figure("RMS     amplitude"), 0.02) << stat;
}

// A --set of the sound switch is for that run too: a switch kept as on shows off, and stays on.
TEST_F(SdlWindowTest, ASetSoundSwitchHoldsForThatRunOnly) {
  const fs::path kept = home_.path() / ".config" / "cobalt-math" / "settings";
  fs::create_directories(kept.parent_path());
  std::ofstream(kept) << "sound=on\n";
  start({"--set", "soundOn=0", "--set", "level=1", kPracticeMenu});
  ASSERT_FALSE(window().empty());
  EXPECT_GE(waitForEvent({{"ev", "print"}, {"text", "SOUND IS OFF"}}), 0);
  EXPECT_EQ(soundSwitchShown(events(), 0), std::vector<std::string>{"SOUND IS OFF"});
  EXPECT_EQ(stop(), 0);
  EXPECT_NE(settingsFile().find("sound=on"), std::string::npos) << settingsFile();

  start({kPracticeMenu});
  ASSERT_FALSE(window().empty());
  EXPECT_GE(waitForEvent({{"ev", "print"}, {"text", "SOUND IS ON"}}), 0);
  EXPECT_EQ(stop(), 0);
}

// F12 keeps what the child sees, the 4:3 picture at the window's scale, in the pictures folder.
TEST_F(SdlWindowTest, F12SavesThePictureAsShownIntoThePicturesFolder) {
  const std::string id = startTeacherMenu();
  ASSERT_FALSE(id.empty());
  ASSERT_GE(waitForEvent({{"ev", "print"}, {"text", "PRESS A KEY"}}), 0);
  std::this_thread::sleep_for(200ms);
  press(id, "key F12");
  const fs::path pictures = home_.path() / "Pictures";
  fs::path saved;
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (saved.empty() && std::chrono::steady_clock::now() < until) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(pictures, ec))
      if (entry.path().extension() == ".png") saved = entry.path();
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_FALSE(saved.empty()) << "no picture in " << pictures;
  std::this_thread::sleep_for(200ms);  // written whole
  const Picture picture = readPicture(saved);
  EXPECT_EQ(picture.width, 960);
  EXPECT_EQ(picture.height, 720);

  test::RunOptions headless;
  headless.program = kTeacherMenu;
  headless.disk = disk_.path();
  headless.sets = {"colourMap=colour", "childName=ANN"};
  headless.extraArgs = {"--png-at-end", (work_.path() / "headless.png").string()};
  test::runHeadless(headless);
  const Picture drawn = readPicture(work_.path() / "headless.png");
  int differing = 0;
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x)
      differing += !similar(picture.at((2 * x + 1) * 3 / 2, (2 * y + 1) * 720 / 400), drawn.at(x, y));
  EXPECT_LT(differing, drawn.width * drawn.height / 200);
}

// Without a display the windowed start says so and points to the headless mode.
TEST(SdlNoDisplayTest, StartWithoutADisplayPointsToHeadless) {
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    ::unsetenv(name);
  }
  std::ostringstream captured;
  std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
  test::TempDisk disk;
  auto host = makeSdlHost(WindowOptions{}, disk.path());
  std::cerr.rdbuf(old);
  for (const auto& [name, value] : saved)
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
  EXPECT_EQ(host, nullptr);
  EXPECT_NE(captured.str().find("no display"), std::string::npos) << captured.str();
  EXPECT_NE(captured.str().find("--headless"), std::string::npos) << captured.str();
}

}  // namespace
}  // namespace cobalt
#endif
