// Reading aloud through the window's real speaker path: espeak-ng's samples mixed into the
// speaker's own device, here SDL's disk audio driver, which writes what the device plays to a
// file; sox measures it.
#if COBALT_WITH_SDL
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "host/sdl/sdl_speaker.h"
#include "host/sdl/speech_stream.h"
#include "host/sdl/speech_voice.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

bool haveTool(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

// One figure of `sox ... -n stat`, e.g. "RMS     amplitude".
double soxFigure(const std::string& stat, const std::string& name) {
  const size_t at = stat.find(name + ":");
  if (at == std::string::npos) return -1;
  return std::atof(stat.c_str() + at + name.size() + 1);
}

// The device's samples as the disk driver wrote them, measured.
std::string soxStat(const fs::path& raw) {
  return commandOutput("sox -t raw -r 44100 -e signed -b 16 -c 1 '" + raw.string() + "' -n stat 2>&1");
}

// The speaker on SDL's disk driver, writing to a file of its own, for one test.
class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SpeechVoice::available()) GTEST_SKIP() << "built without espeak-ng";
    if (!haveTool("sox")) GTEST_SKIP() << "sox is not installed";
    remember("SDL_AUDIODRIVER");
    remember("SDL_DISKAUDIOFILE");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", raw().c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  fs::path raw() const { return folder_.path() / "device.raw"; }

  // Waits (real time) until the speaker has said everything, at most `seconds`; true when it had.
  static bool waitUntilSaid(const SdlSpeaker& speaker, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (speaker.speaking()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

 private:
  void remember(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  test::TempDisk folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DiskAudio, ASentenceIsHeardOnTheSpeakersDevice) {
  {
    SdlSpeaker speaker(false);
    speaker.say("Seven times eight.");
    ASSERT_TRUE(speaker.deviceOpen());
    ASSERT_TRUE(waitUntilSaid(speaker, 20));
  }
  const std::string stat = soxStat(raw());
  const double seconds = soxFigure(stat, "Length (seconds)");
  const double rms = soxFigure(stat, "RMS     amplitude");
  const double peak = soxFigure(stat, "Maximum amplitude");
  // A short sentence at a child's pace: about a second of speech, clearly above silence (the
  // speaker's tones are at 0.045 of full scale; speech at half the voice's own loudness).
  EXPECT_GT(seconds, 0.6) << stat;
  EXPECT_GT(rms, 0.01) << stat;
  EXPECT_GT(peak, 0.1) << stat;
}

TEST_F(DiskAudio, MutedTheSpeakerSaysNothingAndOpensNoDevice) {
  {
    SdlSpeaker speaker(true);
    speaker.say("Seven times eight.");
    EXPECT_FALSE(speaker.deviceOpen());
    EXPECT_FALSE(speaker.speaking());
  }
  EXPECT_FALSE(fs::exists(raw()));
}

TEST_F(DiskAudio, StoppingEndsTheSentenceAtOnce) {
  SdlSpeaker speaker(false);
  speaker.say("Here is how you did, Ann. Your time: four minutes and thirty-two seconds. Your goal: five minutes.");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(speaker.speaking());
  const auto stopped = std::chrono::steady_clock::now();
  speaker.stopSpeech();
  ASSERT_TRUE(waitUntilSaid(speaker, 5));
  // The whole sentence takes several seconds; a stop is heard within a device buffer or two.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - stopped).count(), 0.5);
}

// The voice's samples at 22050 a second reach a 44100 device as twice as many, in order.
TEST(SpeechStream, ResamplesToTheDeviceRateAndMixesOverWhatIsThere) {
  SpeechStream stream(44100, 1.0);
  const std::int16_t ramp[] = {0, 1000, 2000, 3000};
  stream.add(ramp, 2, 22050);
  stream.add(ramp + 2, 2, 22050);
  EXPECT_EQ(stream.queued(), 8u);
  std::int16_t out[10] = {32000, 32000, 32000, 32000, 32000, 32000, 32000, 32000, 5, 5};
  stream.mixInto(out, 10);
  // Saturated at full scale where the sum passes it; nothing added past the speech.
  EXPECT_EQ(out[0], 32000);
  EXPECT_EQ(out[7], 32767);
  EXPECT_EQ(out[8], 5);
  EXPECT_TRUE(stream.idle());
}

}  // namespace
}  // namespace cobalt
#endif
