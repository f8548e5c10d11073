// Tunes through the speaker's sample generator, as the window plays them: the host hands the
// notes on its clock, a device that reads ahead by uneven bursts pulls the samples. Legato
// notes must join with no silent sample between them; other notes keep the silence their
// notation gives them.
#if COBALT_WITH_SDL
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <cstdint>
#include <vector>

#include "host/host.h"
#include "host/sdl/sdl_speaker.h"
#include "host/sdl/square_wave.h"
#include "host/sdl/tone_timeline.h"
#include "host/sound/tune.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

constexpr int kRate = 44100;
constexpr int kBuffer = 512;
constexpr int kReadAhead = 3;  // buffers

// A host whose clock moves only when it waits, with a speaker whose device reads three buffers
// at a time whenever it has played what it read (as drivers with a deep queue do): what it has
// read runs ahead of the clock by anything from nothing to three buffers.
class SpeakerOnAClock final : public Host {
 public:
  explicit SpeakerOnAClock(const std::filesystem::path& disk) : Host(disk) {}
  double now() const override { return now_; }

  // Lets the clock run to `time`, the device reading as it goes; the samples so far.
  const std::vector<std::int16_t>& runTo(double time) {
    waitUntil(time);
    return samples_;
  }

 protected:
  double secondsSinceMidnight() const override { return 8 * 3600 + now_; }
  void onEmptyKeyRead() override { waitUntil(now_ + 0.01); }
  void waitUntil(double time) override {
    // In steps of a millisecond, the device reading whatever it wants by then.
    while (now_ < time) {
      now_ = std::min(time, now_ + 0.001);
      const std::int64_t burst = kReadAhead * kBuffer;
      const auto wanted = (static_cast<std::int64_t>(now_ * kRate) / burst + 1) * burst;
      while (wave_.position() < wanted) {
        std::int16_t buffer[kBuffer];
        wave_.render(buffer, kBuffer);
        samples_.insert(samples_.end(), buffer, buffer + kBuffer);
      }
    }
  }
  void onToneStart(double frequencyHz, double startTime, double seconds) override {
    const auto at = timeline_.place(startTime, seconds, wave_.position());
    wave_.add(frequencyHz, at.start, at.count);
  }

 private:
  double now_ = 0;
  SquareWave wave_{kRate, 1000};
  ToneTimeline timeline_{kRate, 2 * kBuffer};
  std::vector<std::int16_t> samples_;
};

// The silent stretches between the first and the last sounding sample, in samples.
std::vector<int> silencesWithin(const std::vector<std::int16_t>& samples) {
  const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; }).base();
  std::vector<int> silences;
  int run = 0;
  for (auto it = first; it < last; ++it) {
    if (*it == 0) {
      ++run;
    } else if (run > 0) {
      silences.push_back(run);
      run = 0;
    }
  }
  return silences;
}

TEST(SpeakerTest, LegatoTunesPlayWithoutAGap) {
  test::TempDisk disk;
  // The praise tunes of the practice menu, and one long enough to drift.
  for (const char* tune : {"T150O4L8MLCDEFGAB>C4", "T100O4L8MLGFEDC2", "T200O3L16MLCDEFGAB>CDEFGAB>CDEFGAB>C"})
    // Started at every millisecond of the device's reading cycle, so the clocks are tied
    // once when the device is least ahead and once when it is most.
    for (int ms = 300; ms < 340; ++ms) {
      SpeakerOnAClock host(disk.path());
      host.runTo(ms / 1000.0);  // the device is running already
      host.playTune(tune);
      EXPECT_EQ(silencesWithin(host.runTo(host.now() + 3)), std::vector<int>{}) << tune << " at " << ms << " ms";
    }
}

TEST(SpeakerTest, TunesOneAfterAnotherKeepTheirGapsAndNotesKeepTheirArticulation) {
  test::TempDisk disk;
  SpeakerOnAClock host(disk.path());
  host.runTo(0.3);
  // Normal articulation: each note sounds 7/8 of its length. Two tunes back to back.
  const char* tune = "T120O4L4MNCEG";
  host.playTune(tune);
  host.playTune(tune);
  const auto silences = silencesWithin(host.runTo(host.now() + 3));
  const ParsedTune parsed = parseTune(tune);
  ASSERT_EQ(parsed.notes.size(), 3u);
  const double gap = parsed.notes[0].totalSeconds - parsed.notes[0].soundSeconds;
  ASSERT_EQ(silences.size(), 5u);  // between the six notes
  for (int silence : silences) EXPECT_NEAR(silence, gap * kRate, 2) << "samples";
}

// What lands on the terminal (file descriptor 2, where ALSA writes) while `body` runs.
std::string terminalOutputOf(const std::function<void()>& body) {
  test::TempDisk folder;
  const auto file = folder.path() / "stderr.txt";
  std::fflush(stderr);
  std::cerr.flush();
  const int saved = ::dup(2);
  const int into = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(into, 2);
  ::close(into);
  body();
  std::fflush(stderr);
  std::cerr.flush();
  ::dup2(saved, 2);
  ::close(saved);
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The real device search, as on a machine without a sound card (CI's): the terminal gets one
// line saying sound is off, never the sound libraries' own reports; with a card, nothing.
TEST(SdlSpeakerDeviceTest, NoSoundDeviceIsOneLineOnTheTerminal) {
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  const std::optional<std::string> saved = chosen ? std::optional<std::string>(chosen) : std::nullopt;
  ::unsetenv("SDL_AUDIODRIVER");
  bool opened = false;
  const std::string said = terminalOutputOf([&] {
    SdlSpeaker speaker(false);
    speaker.play(440, 0, 0.01);
    opened = speaker.deviceOpen();
    speaker.play(440, 1, 0.01);
  });
  if (saved) ::setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
  EXPECT_EQ(said.find("ALSA"), std::string::npos) << said;
  EXPECT_EQ(said, opened ? "" : "cobalt: sound is off: no sound device was found\n");

  // Muted, the speaker never looks.
  EXPECT_EQ(terminalOutputOf([] { SdlSpeaker(true).play(440, 0, 0.01); }), "");
}

}  // namespace
}  // namespace cobalt
#endif
