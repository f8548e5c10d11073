/*
 * Checks parseTune, which turns a tune string into a list of notes, each with a frequency, a
 * sounding time and a total time, plus a background flag and an error message. Every check parses
 * its text afresh, so octave, tempo, length and articulation carry over only within one string.
 * Valid tunes go through expectNotes or through tables that look at pitch or duration alone.
 * Malformed ones are matched against the exact message text, so rewording an error means editing
 * the table here too.
 */
#include "host/sound/tune.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace cobalt {
namespace {

// Table frequencies are rounded to two decimals, so they can be off by up to 0.005 Hz.
constexpr double kHzTolerance = 0.01;
constexpr double kSecondsTolerance = 1e-9;

constexpr double kMiddleC = 261.6256;
constexpr double kConcertA = 440.0;

struct Expected {
  double hz, soundSeconds, totalSeconds;
};

// A failed ASSERT returns from this helper only, so later calls in the same test still run. The
// size check must come before the loop, which indexes both lists by the same i.
void expectNotes(const std::string& text, const std::vector<Expected>& expected) {
  SCOPED_TRACE(text);
  ParsedTune tune = parseTune(text);
  ASSERT_TRUE(tune.ok) << tune.error;
  ASSERT_EQ(tune.notes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i));
    EXPECT_NEAR(tune.notes[i].frequencyHz, expected[i].hz, kHzTolerance);
    EXPECT_NEAR(tune.notes[i].soundSeconds, expected[i].soundSeconds, kSecondsTolerance);
    EXPECT_NEAR(tune.notes[i].totalSeconds, expected[i].totalSeconds, kSecondsTolerance);
  }
}

// A quarter note at the default tempo (120) lasts half a second and sounds for 7/8 of it.
TEST(TuneTest, DefaultsAreOctaveFourQuarterNotesAtTempo120Normal) {
  expectNotes("C", {{kMiddleC, 0.4375, 0.5}});
  expectNotes("A", {{kConcertA, 0.4375, 0.5}});
}

struct PitchCase {
  const char* text;
  double hz;
};

// Accidentals may cross an octave boundary: in octave 4, C- is the B below (246.94) and B# is the
// C above (523.25).
TEST(TuneTest, PitchesFollowEqualTemperament) {
  const PitchCase cases[] = {
      {"C", 261.63},     {"D", 293.66},    {"E", 329.63},    {"F", 349.23},    {"G", 392.00},
      {"B", 493.88},     {"c#", 277.18},   {"C+", 277.18},   {"D-", 277.18},   {"F#", 369.99},
      {"C-", 246.94},    {"B#", 523.25},   {"O5A", 880.0},   {"O3A", 220.0},   {"O0C", 16.35},
      {"O6B", 1975.53},  {"O 2 G", 98.00}, {"N49", 261.63},  {"N58", 440.0},   {"N1", 16.35},
      {"N84", 1975.53},  {"n 37", 130.81},
  };
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(c.text);
    ParsedTune tune = parseTune(c.text);
    ASSERT_TRUE(tune.ok) << tune.error;
    ASSERT_EQ(tune.notes.size(), 1u);
    EXPECT_NEAR(tune.notes[0].frequencyHz, c.hz, kHzTolerance);
  }
}

// N n and a letter in octave (n-1)/12 name the same note, over the whole range.
TEST(TuneTest, NoteNumbersMatchLettersInEveryOctave) {
  // Starts at 1 because N0 is a rest. For example, 58 gives octave 57 / 12 = 4 and letter index 57
  // % 12 = 9, so O4A.
  const char* letters[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  for (int number = 1; number <= 84; ++number) {
    std::string byLetter = "O" + std::to_string((number - 1) / 12) + letters[(number - 1) % 12];
    std::string byNumber = "N" + std::to_string(number);
    ParsedTune a = parseTune(byLetter), b = parseTune(byNumber);
    ASSERT_TRUE(a.ok && b.ok) << byLetter << " " << byNumber;
    EXPECT_DOUBLE_EQ(a.notes[0].frequencyHz, b.notes[0].frequencyHz) << byLetter << " " << byNumber;
  }
}

TEST(TuneTest, OctaveStepsAndTheirLimits) {
  // Each step is relative to the current octave: 4, then 5, then two down to 3.
  expectNotes("O4C>C<<C", {{261.63, 0.4375, 0.5}, {523.25, 0.4375, 0.5}, {130.81, 0.4375, 0.5}});
  // Stepping past the highest or lowest octave stays there.
  expectNotes("O6>C", {{1046.50, 0.4375, 0.5}});
  expectNotes("O0<C", {{16.35, 0.4375, 0.5}});
  // The octave holds for the notes after it.
  expectNotes("O5CD", {{523.25, 0.4375, 0.5}, {587.33, 0.4375, 0.5}});
}

struct LengthCase {
  const char* text;
  std::vector<double> totals;
};

TEST(TuneTest, LengthsTemposAndDots) {
  // A plain length n at tempo T lasts 240 / (T * n) seconds, so T32L1 gives 7.5. Each further dot
  // adds half of the previous addition: C4.. is 0.5 + 0.25 + 0.125 = 0.875.
  const LengthCase cases[] = {
      {"C1", {2.0}},
      {"C8", {0.25}},
      {"C64", {2.0 / 64}},
      {"L8C", {0.25}},
      {"L8CC4C", {0.25, 0.5, 0.25}},  // a length after the note is for that note only
      {"C4.", {0.75}},
      {"C.", {0.75}},
      {"C4..", {0.875}},
      {"L2C.", {1.5}},
      {"T60C", {1.0}},
      {"T240C8", {0.125}},
      {"T255C", {60.0 / 255}},
      {"T32L1C", {7.5}},
      {"P4", {0.5}},
      {"P8.", {0.375}},
      {"L16N58", {0.125}},
      {"N58.", {0.75}},
      {"T60 C; d ;E", {1.0, 1.0, 1.0}},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.text);
    ParsedTune tune = parseTune(c.text);
    ASSERT_TRUE(tune.ok) << tune.error;
    ASSERT_EQ(tune.notes.size(), c.totals.size());
    for (size_t i = 0; i < c.totals.size(); ++i) EXPECT_NEAR(tune.notes[i].totalSeconds, c.totals[i], kSecondsTolerance);
  }
}

// The mode changes the sounding part, never the total: ML fills it, MS sounds 3/4 and MN returns
// to 7/8.
TEST(TuneTest, ArticulationSetsTheSoundingPart) {
  expectNotes("MLC", {{kMiddleC, 0.5, 0.5}});
  expectNotes("MSC", {{kMiddleC, 0.375, 0.5}});
  expectNotes("MSCMNC", {{kMiddleC, 0.375, 0.5}, {kMiddleC, 0.4375, 0.5}});
  expectNotes("ML T60 C2.", {{kMiddleC, 3.0, 3.0}});
}

TEST(TuneTest, RestsAreSilentForTheirWholeLength) {
  expectNotes("P4", {{0, 0, 0.5}});
  // Legato would make a note sound throughout, yet N0 keeps zero sounding time.
  expectNotes("MLN0", {{0, 0, 0.5}});
  expectNotes("CP2C", {{kMiddleC, 0.4375, 0.5}, {0, 0, 1.0}, {kMiddleC, 0.4375, 0.5}});
}

// One flag covers the whole tune, so a later MF also overrides the notes already read under MB.
// Without either, it is foreground.
TEST(TuneTest, ForegroundOrBackgroundTheLastSaysSo) {
  EXPECT_FALSE(parseTune("CDE").background);
  EXPECT_TRUE(parseTune("MBCDE").background);
  EXPECT_TRUE(parseTune("mb c d e").background);
  EXPECT_FALSE(parseTune("MBCMFD").background);
}

TEST(TuneTest, EmptyTuneIsFineAndPlaysNothing) {
  ParsedTune tune = parseTune("");
  EXPECT_TRUE(tune.ok);
  EXPECT_TRUE(tune.notes.empty());
  EXPECT_TRUE(parseTune(" ; ").notes.empty());
}

struct ErrorCase {
  const char* text;
  const char* error;
};

TEST(TuneTest, MalformedTuneGivesAMessageAndNoNotes) {
  // Positions count from 1, include spaces and point at the command letter, not its number: the 7
  // in CO7 is reported at 2. Letters are echoed in the case typed. The long tempo exceeds 32 bits
  // but must still be printed in full, and byte 0xF6 is reported as 246, not as a negative char.
  const ErrorCase cases[] = {
      {"CDH", "tune: unknown command 'H' at 3"},
      {"C D X", "tune: unknown command 'X' at 5"},
      {"C65", "tune: length 65 out of range 1-64 at 1"},
      {"C0", "tune: length 0 out of range 1-64 at 1"},
      {"CO7", "tune: octave 7 out of range 0-6 at 2"},
      {"O", "tune: number expected after 'O' at 1"},
      {"T31", "tune: tempo 31 out of range 32-255 at 1"},
      {"T256", "tune: tempo 256 out of range 32-255 at 1"},
      {"T99999999999999", "tune: tempo 99999999999999 out of range 32-255 at 1"},
      {"L0", "tune: length 0 out of range 1-64 at 1"},
      {"L", "tune: number expected after 'L' at 1"},
      {"t", "tune: number expected after 't' at 1"},
      {"P", "tune: number expected after 'P' at 1"},
      {"P65", "tune: length 65 out of range 1-64 at 1"},
      {"N85", "tune: note number 85 out of range 0-84 at 1"},
      {"N", "tune: number expected after 'N' at 1"},
      {"CMX", "tune: unknown music mode 'X' after 'M' at 2"},
      {"c mq", "tune: unknown music mode 'q' after 'M' at 3"},
      {"cdj", "tune: unknown command 'j' at 3"},
      {"CM", "tune: 'M' needs F, B, L, N or S after it at 2"},
      {"C\xf6", "tune: unknown command character 246 at 2"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.text);
    ParsedTune tune = parseTune(c.text);
    EXPECT_FALSE(tune.ok);
    EXPECT_EQ(tune.error, c.error);
    // Notes read before the error are dropped too, as with the C and D of CDH.
    EXPECT_TRUE(tune.notes.empty());
  }
}

}  // namespace
}  // namespace cobalt
