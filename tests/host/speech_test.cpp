// The host's speech: what the read-aloud setting lets through, F2 saying the last sentence
// again, and the next clear screen stopping it.
#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "support/headless_run.h"
#include "support/trace.h"

namespace cobalt {
namespace {

// A headless host that also notes what it was asked to say and to stop.
class ListeningHost final : public Host {
 public:
  explicit ListeningHost(const std::filesystem::path& disk) : Host(disk) {}
  double now() const override { return now_; }
  void press(const std::string& key) { typeKey(key); }
  std::vector<std::string> said;
  int stops = 0;

 protected:
  double secondsSinceMidnight() const override { return 8 * 3600; }
  void onEmptyKeyRead() override { now_ += 0.01; }
  void waitUntil(double time) override { now_ = std::max(now_, time); }
  void onSpeak(std::string_view text) override { said.emplace_back(text); }
  void onSpeechStop() override { ++stops; }

 private:
  double now_ = 0;
};

TEST(HostSpeech, TheSettingDecidesWhatIsSaid) {
  const std::pair<ReadAloud, std::vector<std::string>> cases[] = {
      {ReadAloud::Off, {}},
      {ReadAloud::Problems, {"seven times eight"}},
      {ReadAloud::Everything, {"Here is how you did, Ann.", "seven times eight"}},
  };
  for (const auto& [level, expected] : cases) {
    test::TempDisk disk;
    ListeningHost host(disk.path());
    test::Trace trace;
    host.addListener(test::traceInto(trace));
    host.setReadAloud(level);
    host.speak("Here is how you did, Ann.", Speech::Screen);
    host.speak("seven times eight", Speech::Problem);
    EXPECT_EQ(host.said, expected);
    std::vector<std::string> traced;
    for (const auto& e : trace.eventsOf("speak")) traced.push_back(e.value("text", ""));
    EXPECT_EQ(traced, expected);
  }
}

TEST(HostSpeech, F2SaysTheLastSentenceAgainUntilTheNextScreen) {
  test::TempDisk disk;
  ListeningHost host(disk.path());
  host.setReadAloud(ReadAloud::Problems);
  host.speak("seven times eight", Speech::Problem);
  host.speak("Try again.", Speech::Problem);
  host.press(Host::repeatSpeechKey());
  EXPECT_EQ(host.said, (std::vector<std::string>{"seven times eight", "Try again.", "Try again."}));
  EXPECT_EQ(host.inkey(), "");  // F2 is the host's, not the program's
  host.cls();
  EXPECT_EQ(host.stops, 2);  // the repeat stopped what was being said; so did the new screen
  host.press(Host::repeatSpeechKey());
  EXPECT_EQ(host.said.size(), 3u);  // nothing of the screen that went is said again
  // A clear screen with nothing said stops nothing.
  host.cls();
  EXPECT_EQ(host.stops, 2);
}

TEST(HostSpeech, WithReadingAloudOffF2IsAnOrdinaryKey) {
  test::TempDisk disk;
  ListeningHost host(disk.path());
  host.press(Host::repeatSpeechKey());
  EXPECT_EQ(host.inkey(), Host::repeatSpeechKey());
}

}  // namespace
}  // namespace cobalt
