/*
 * Checks the waits and feedback sounds on a test host whose clock is virtual: the tests read now()
 * and the recorded trace events, so no real time is measured. Most tests call the pacing functions
 * directly on a GraphicsTestHost, while the last one runs the whole tutor and works from the times
 * in its events. Where chance plays a part, two hosts or two runs get the same seed and are
 * compared, so one extra or missing random draw shows up as a different next number or a different
 * next problem.
 */
#include "shared/pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "block/program_names.h"
#include "host/sound/tune.h"
#include "block/settings_block.h"
#include "shared/graphics_test_host.h"

namespace cobalt {
namespace {

using test::GraphicsTestHost;

// The two lists differ in octave and notes as well as in length, so a tune's text tells both its
// list and its index: praise entry 2 is "T200L16O4CEEE", console entry 2 is "T200L16O3DFFF".
SettingsBlock blockWithTunes(int soundOn) {
  SettingsBlock block;
  block.soundOn = static_cast<std::int16_t>(soundOn);
  for (size_t i = 0; i < kTuneSlots; ++i) {
    block.praiseTune[i] = "T200L16O4C" + std::string(i + 1, 'E');  // tells the entries apart
    block.consoleTune[i] = "T200L16O3D" + std::string(i + 1, 'F');
  }
  // Set after the loop, which has already filled this slot like the others. Index 10 is the
  // eleventh entry, just past what a random number below 1 times 10 can reach.
  block.praiseTune[10] = "NEVER";
  block.consoleTune[10] = "NEVER";
  return block;
}

TEST(ClockSeconds, CountOnPastMidnight) {
  EXPECT_EQ(secondsSince(100, 105), 5);
  // 86399 is the last second of the day, so a smaller second reading means midnight has passed: 0
  // - 86399 + 86400 = 1.
  EXPECT_EQ(secondsSince(86399, 0), 1);
  EXPECT_EQ(secondsSince(86398, 3), 5);
}

TEST(Pause, StandsStillNineteenTicksAUnitThenOneSilentTick) {
  for (int units : {0, 1, 2, 3, 5}) {
    GraphicsTestHost test;
    pause(test.host(), units);
    // The clock stops where the closing tick starts, not where it ends: 3 units give 57 ticks
    // here, and the 58th is still to come. With 0 units both tones are sent all the same, the
    // first with no length.
    EXPECT_NEAR(test.host().now(), 19.0 * units / kTicksPerSecond, 1e-9) << units << " units";

    const auto tones = test.eventsOf("tone");
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0]["freq"], kSilentFrequency);
    EXPECT_EQ(tones[0]["ticks"], 19 * units);
    EXPECT_EQ(tones[1]["freq"], kSilentFrequency);
    EXPECT_EQ(tones[1]["ticks"], 1);

    // The closing tick is still sounding: the next tone waits for it.
    test.host().tone(kSilentFrequency, 0);
    // The tone of 0 ticks adds no time of its own, so the one extra tick is purely the wait for
    // the closing tick.
    EXPECT_NEAR(test.host().now(), (19.0 * units + 1) / kTicksPerSecond, 1e-9);
  }
}

TEST(Pause, NegativeLengthIsNoPause) {
  GraphicsTestHost test;
  pause(test.host(), -4);
  EXPECT_EQ(test.host().now(), 0);
}

TEST(CountedDelay, AThousandStepsLastASecond) {
  GraphicsTestHost test;
  countedDelay(test.host(), 1000);
  EXPECT_NEAR(test.host().now(), 1.0, 1e-9);
  // The clock runs on from the first delay, so 1 second and 2 more make 3.
  countedDelay(test.host(), 2000);
  EXPECT_NEAR(test.host().now(), 3.0, 1e-9);
}

TEST(ClockSeconds, SecondsSinceMidnightOfTheTimeOfDay) {
  struct Case {
    double startSeconds;
    double afterSeconds;  // virtual time let pass before the reading
    double expected;
  };
  const Case cases[] = {
      {0, 0, 0},
      {8 * 3600, 0, 8 * 3600},
      {12 * 3600 + 34 * 60 + 56, 0, 12 * 3600 + 34 * 60 + 56},
      {23 * 3600 + 59 * 60 + 59, 0, 23 * 3600 + 59 * 60 + 59},
      {23 * 3600 + 59 * 60 + 59, 0.5, 23 * 3600 + 59 * 60 + 59},  // whole seconds only
      {23 * 3600 + 59 * 60 + 59, 1, 0},                           // just after midnight
      {23 * 3600 + 59 * 60 + 59, 2, 1},
  };
  for (const Case& c : cases) {
    GraphicsTestHost test(c.startSeconds);
    // The delay serves only to move the virtual clock. It takes steps, not seconds, so 0.5 becomes
    // 500 steps, and the reading must still drop the half second.
    countedDelay(test.host(), static_cast<int>(c.afterSeconds * Host::kDelayStepsPerSecond));
    EXPECT_EQ(clockSeconds(test.host()), c.expected) << c.startSeconds << " + " << c.afterSeconds;
  }
}

using TunePlayer = void (*)(Host&, const SettingsBlock&);

// Keeps the order of the trace, so comparing the whole vector checks the number of tunes as well
// as their texts.
std::vector<std::string> tunesPlayed(const GraphicsTestHost& test) {
  std::vector<std::string> played;
  for (const auto& event : test.eventsOf("tune")) played.push_back(event["text"]);
  return played;
}

TEST(FeedbackTunes, SoundOnPlaysTheEntryTheRandomNumberPicks) {
  const SettingsBlock block = blockWithTunes(1);
  const struct {
    TunePlayer play;
    // A reference into the block above, which therefore has to outlive this table.
    const std::array<std::string, kTuneSlots>& tunes;
  } players[] = {{praiseTune, block.praiseTune}, {comfortTune, block.consoleTune}};
  for (const auto& player : players) {
    for (int seed : {1, 7, 12345}) {
      // The twin is never played on. Its first draw tells which number the player must have used,
      // and its second draw is what the tested host must give next.
      GraphicsTestHost test, twin;
      test.host().seedRandom(seed);
      twin.host().seedRandom(seed);
      player.play(test.host(), block);
      // The cast cuts the fraction off, so a draw of 0.73 picks index 7 and the highest index is
      // 9.
      const auto index = static_cast<size_t>(twin.host().random() * 10);
      EXPECT_EQ(tunesPlayed(test), std::vector<std::string>{player.tunes[index]}) << "seed " << seed;
      // Exactly one number was drawn.
      EXPECT_EQ(test.host().random(), twin.host().random());
    }
  }
}

TEST(FeedbackTunes, AllTenEntriesComeUpAndTheEleventhNever) {
  const SettingsBlock block = blockWithTunes(1);
  GraphicsTestHost test;
  test.host().seedRandom(3);
  // The seed is fixed, so the outcome is the same on each run. With 300 draws the chance that a
  // given entry stays out is about 0.9 to the power 300, which is next to nothing.
  for (int i = 0; i < 300; ++i) praiseTune(test.host(), block);
  const auto played = tunesPlayed(test);
  const std::set<std::string> distinct(played.begin(), played.end());
  EXPECT_EQ(distinct.size(), 10u);
  EXPECT_EQ(distinct.count("NEVER"), 0u);
}

// Silence draws no random number, so what the program draws next (its problems) differs
// from a run with sound, while the pauses take just as long.
TEST(FeedbackTunes, SilenceDrawsNoRandomNumberAndKeepsThePausesLong) {
  // Only 1 switches the sound on. The values 2 and -1 are here because a plain test for nonzero
  // would wrongly play them.
  for (int soundOff : {0, 2, -1}) {
    GraphicsTestHost loud, silent;
    loud.host().seedRandom(42);
    silent.host().seedRandom(42);
    const SettingsBlock withSound = blockWithTunes(1), withoutSound = blockWithTunes(soundOff);

    praiseTune(loud.host(), withSound);
    comfortTune(loud.host(), withSound);
    feedbackBeep(loud.host(), withSound);
    praiseTune(silent.host(), withoutSound);
    comfortTune(silent.host(), withoutSound);
    feedbackBeep(silent.host(), withoutSound);

    EXPECT_EQ(tunesPlayed(silent), std::vector<std::string>{}) << "soundOn " << soundOff;
    EXPECT_TRUE(silent.eventsOf("beep").empty());
    EXPECT_EQ(tunesPlayed(loud).size(), 2u);
    EXPECT_EQ(loud.eventsOf("beep").size(), 1u);

    GraphicsTestHost fresh;
    fresh.host().seedRandom(42);
    // This is the number the silent host must still have in front of it, since it should have
    // drawn nothing. The loud host has already drawn for its two tunes.
    const double firstDraw = fresh.host().random();
    EXPECT_EQ(silent.host().random(), firstDraw);
    EXPECT_NE(loud.host().random(), firstDraw);

    // Let the loud host's sounds end, then time one pause on each.
    loud.host().tone(kSilentFrequency, 0);
    // The starts are read only after the loud host's sounds have run out. Otherwise its pause
    // would also contain the rest of the beep and the two clocks could not be compared.
    const double loudStart = loud.host().now(), silentStart = silent.host().now();
    pause(loud.host(), 3);
    pause(silent.host(), 3);
    EXPECT_NEAR(loud.host().now() - loudStart, silent.host().now() - silentStart, 1e-9);
    // 3 units of 19 ticks make 57; the closing tick is not waited for.
    EXPECT_NEAR(silent.host().now() - silentStart, 57 / kTicksPerSecond, 1e-9);
  }
}

// The whole tutor, on-your-own addition, the same seed with sound on and off: the child
// answers the first problem right, hears praise (or not), waits the pause and gets the next
// problem.
struct TwoProblems {
  std::vector<std::string> first, second;  // the big texts of each problem's two rows
  double pauseSeconds = 0;                 // from the end of the sound to the next problem
};

// Plays one run up to the second problem and returns its texts and the pause before it. If the
// second problem never appears the result stays empty, so callers must check the size of second
// before they trust the rest.
TwoProblems runUntilTheSecondProblem(int soundOn) {
  test::TempDisk disk;
  test::RunOptions options{
      .program = kColumnTutor,
      .disk = disk.path(),
      .sets = {"operation=+", "level=1", "guidedFirst=0", "randomSeed=5", "soundOn=" + std::to_string(soundOn)}};
  // A problem is a big text followed by one that starts with its sign.
  auto problems = [](const std::vector<nlohmann::json>& events) {
    // Each pair holds the event indexes of a problem's upper and lower row. The two must be
    // neighbours in the trace: any event between them would hide the problem.
    std::vector<std::pair<size_t, size_t>> found;
    for (size_t i = 1; i < events.size(); ++i)
      if (events[i].value("ev", "") == "big" && events[i - 1].value("ev", "") == "big" &&
          events[i]["text"].get<std::string>().starts_with("+"))
        found.emplace_back(i - 1, i);
    return found;
  };
  int waits = 0;
  bool answered = false;
  const auto result = test::runDriven(options, [&](const std::vector<nlohmann::json>& events) -> std::string {
    const auto found = problems(events);
    // The count of calls bounds a run in which the tutor never gets to a second problem. It rises
    // only while fewer than two problems are on show.
    if (found.size() >= 2 || ++waits > 200) return "";
    // The first problem stays in the trace after it is answered, so without the flag the sum would
    // be typed again on each later call.
    if (found.size() == 1 && !answered) {
      answered = true;
      // The lower row begins with its sign, which substr drops before the conversion. Rows "35"
      // and "+27" give 62, typed as "26".
      const int sum = std::stoi(events[found[0].first]["text"].get<std::string>()) +
                      std::stoi(events[found[0].second]["text"].get<std::string>().substr(1));
      std::string digits = std::to_string(sum);
      std::reverse(digits.begin(), digits.end());  // the ones are typed first
      // The driver gets a backslash and the letter r, not a carriage return character.
      return "type " + digits + "\\r";
    }
    return "advance 1";
  });
  TwoProblems two;
  const auto found = problems(result.events);
  if (found.size() < 2) return two;
  for (size_t i : {found[0].first, found[0].second}) two.first.push_back(result.events[i]["text"]);
  for (size_t i : {found[1].first, found[1].second}) two.second.push_back(result.events[i]["text"]);
  double soundEnds = 0;
  for (size_t i = found[0].second; i < found[1].first; ++i) {
    const auto& event = result.events[i];
    if (event["ev"] == "tune") {
      double seconds = 0;
      // A tune's event carries only its start, so the lengths of its notes are added to find its
      // end. For a tone the start alone counts.
      for (const TuneNote& note : parseTune(event["text"].get<std::string>()).notes) seconds += note.totalSeconds;
      soundEnds = std::max(soundEnds, event["t"].get<double>() + seconds);
    }
    if (event["ev"] == "tone") soundEnds = std::max(soundEnds, event["t"].get<double>());
  }
  two.pauseSeconds = result.events[found[1].first]["t"].get<double>() - soundEnds;
  return two;
}

// Both runs start from one seed, so the first problems agree. The praise tune then takes a random
// number in the loud run only, which shifts the draws for the second problem.
TEST(SoundSwitchEndToEnd, SilenceChangesTheNextProblemButNotThePause) {
  const TwoProblems loud = runUntilTheSecondProblem(1);
  const TwoProblems silent = runUntilTheSecondProblem(0);
  ASSERT_EQ(loud.second.size(), 2u) << "the tutor never showed a second problem";
  ASSERT_EQ(silent.second.size(), 2u);
  EXPECT_EQ(loud.first, silent.first);
  EXPECT_NE(loud.second, silent.second);
  // Without this lower bound two missing pauses would also pass as equal.
  EXPECT_GT(silent.pauseSeconds, 1.0);
  EXPECT_NEAR(loud.pauseSeconds, silent.pauseSeconds, 0.02);
}

}  // namespace
}  // namespace cobalt
