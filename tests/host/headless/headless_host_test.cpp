/*
 * Runs a HeadlessHost on scripted or driven input and checks what a program would see: the keys it
 * reads, the text and pixels on the screen, and the clock. Most tests build the host with
 * hostWithScript, whose notation mixes plain letters with items such as <Enter>, <ahead> and <wait
 * 5>; the driver tests feed command lines through DrivenHost instead. Time is the host's own
 * virtual now(), so tones, tunes and waits can be checked as numbers. A run that chains or stops
 * leaves by an exception, ChainRequest or HostStopped, which the tests expect.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <sstream>

#include "block/program_names.h"
#include "host/headless/trace.h"
#include "host/input/keys.h"
#include "shared/screen/stop_dialog.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::TempDisk;

// Only the disk's path goes into the options, so the caller keeps the TempDisk. Declare it before
// the host, as the tests do, so that it is destroyed after it.
std::unique_ptr<HeadlessHost> hostWithScript(const TempDisk& disk, const std::string& script) {
  HeadlessOptions options;
  options.disk = disk.path();
  options.script = test::scriptItems(script);
  return std::make_unique<HeadlessHost>(options);
}

TEST(StopDialog, NoRestoresTheCursorAndBlanksTheBottomLine) {
  TempDisk disk;
  auto host = hostWithScript(disk, "xQ7<Enter>n");
  host->screenMode(1);
  host->locate(25, 1);
  host->print("PRESS ESC ANYTIME TO STOP");
  host->locate(13, 17);
  stopDialog(*host, {nullptr, kPracticeMenu});
  EXPECT_EQ(host->cursorRow(), 13);
  EXPECT_EQ(host->cursorColumn(), 17);
  // locate counts rows from 1 and textRows from 0, so row 25 is index 24. The prompt printed there
  // must be gone too, not just the question.
  EXPECT_EQ(host->screen().textRows()[24], std::string(40, ' '));
}

TEST(StopDialog, YesSaysOkTakesTheStepAndChainsToTheMenu) {
  TempDisk disk;
  auto host = hostWithScript(disk, "Y");
  host->screenMode(1);
  bool stepTaken = false;
  try {
    // A yes never returns: it leaves as a ChainRequest that names the menu, so reaching FAIL means
    // the answer was lost.
    stopDialog(*host, {[&] { stepTaken = true; }, kTeacherMenu});
    FAIL() << "a yes returned";
  } catch (const ChainRequest& chain) {
    EXPECT_EQ(chain.program, kTeacherMenu);
  }
  EXPECT_TRUE(stepTaken);
  // Index 9 on both axes is row 10, column 10: the 21 characters sit in the middle of the 40
  // columns.
  EXPECT_EQ(host->screen().textRows()[9].substr(9, 21), "OK. JUST A MINUTE ...");
}

TEST(StopDialog, KeysTypedBeforeTheQuestionNeverAnswerIt) {
  TempDisk disk;
  // "Y" is typed ahead while the program is still busy: the dialog discards it, then "n" answers.
  auto host = hostWithScript(disk, "<ahead>Y</ahead>n");
  host->screenMode(1);
  // Had the early Y been taken, a ChainRequest would leave this call and fail the test.
  stopDialog(*host, {nullptr, kPracticeMenu});  // returns: the answer was no
  EXPECT_EQ(host->screen().textRows()[24], std::string(40, ' '));
}

// inkey takes what is already typed, here A. nextKey waits, and a waiting read is what draws C
// from the script.
TEST(HeadlessKeys, TypedAheadKeysWaitUntilDiscardedAndWaitingReadsGetScriptedKeys) {
  TempDisk disk;
  auto host = hostWithScript(disk, "<ahead>AB</ahead>C");
  EXPECT_EQ(host->inkey(), "A");  // typed before the program asked
  host->discardKeys();            // drops B
  EXPECT_EQ(host->nextKey(), "C");
}

TEST(HeadlessKeys, WaitLetsVirtualTimePassWithNoKey) {
  TempDisk disk;
  auto host = hostWithScript(disk, "<wait 5>Z");
  const double start = host->now();
  EXPECT_EQ(host->nextKey(), "Z");
  EXPECT_GE(host->now() - start, 5.0);
  EXPECT_LT(host->now() - start, 5.1);
}

// With no key left the second nextKey lets virtual time run to at least kStallSeconds, then throws
// HostStopped with a code other than 0, so a script that is too short shows up as a failed run.
TEST(HeadlessKeys, AnExhaustedScriptEndsTheRunWithANonZeroCode) {
  TempDisk disk;
  auto host = hostWithScript(disk, "A");
  EXPECT_EQ(host->nextKey(), "A");
  try {
    host->nextKey();
    FAIL() << "waited for ever";
  } catch (const HostStopped& stopped) {
    EXPECT_NE(stopped.code, 0);
    EXPECT_GE(host->now(), HeadlessHost::kStallSeconds);
  }
}

// The first F10 starts the trap, which reads a and b itself. The second F10 arrives while the trap
// is still running and is dropped, so it neither reaches nextKey as a key nor starts a second run.
TEST(HeadlessKeys, TheTrapRunsBetweenStepsAndNeverReenters) {
  TempDisk disk;
  auto host = hostWithScript(disk, "<F10>a<F10>b");
  int runs = 0;
  host->setKeyTrap([&] {
    ++runs;
    EXPECT_EQ(host->nextKey(), "a");  // F10 pressed in here is dropped
    EXPECT_EQ(host->nextKey(), "b");
  });
  host->inkey();
  host->inkey();
  EXPECT_EQ(runs, 1);
}

// 1X is not a number, so the message goes on the next row and the question is asked again below
// it. Then 12, Backspace and 5 leave 15. Starting at row 3, the three lines are indexes 2, 3 and
// 4.
TEST(LineInput, EchoesHandlesBackspaceAndAsksAgainForANumber) {
  TempDisk disk;
  auto host = hostWithScript(disk, "1X<Enter>12<Backspace>5<Enter>");
  host->screenMode(0);
  host->locate(3, 1);
  EXPECT_EQ(host->inputNumber("HOW MANY"), 15);
  const auto rows = host->screen().textRows();
  EXPECT_EQ(rows[2].substr(0, 12), "HOW MANY? 1X");
  EXPECT_EQ(rows[3].substr(0, 16), "?Redo from start");
  EXPECT_EQ(rows[4].substr(0, 12), "HOW MANY? 15");
}

TEST(LineInput, NoQuestionMarkWhenAsked) {
  TempDisk disk;
  auto host = hostWithScript(disk, "Ann<Enter>");
  host->screenMode(0);
  EXPECT_EQ(host->lineInput("NAME ", false), "Ann");
  // The blank after Ann is part of the check: nothing may follow the typed name.
  EXPECT_EQ(host->screen().textRows()[0].substr(0, 9), "NAME Ann ");
}

// Lengths are in ticks of 1/18.2 second. The first tone of 38 ticks returns at once; the second
// call holds the program until those 38 ticks, about 2.09 seconds, are over.
TEST(Sound, ATonesWaitsForThePreviousOne) {
  TempDisk disk;
  auto host = hostWithScript(disk, "");
  host->tone(32767, 19 * 2);
  EXPECT_NEAR(host->now(), 0, 1e-9);  // the first tone starts at once
  host->tone(32767, 1);
  EXPECT_NEAR(host->now(), 38 / 18.2, 1e-9);  // the second waited for the first
}

TEST(Clock, TimeOfDayRunsAcrossMidnight) {
  TempDisk disk;
  HeadlessOptions options;
  options.disk = disk.path();
  options.clockStartSeconds = 23 * 3600 + 59 * 60 + 59;
  HeadlessHost host(options);
  EXPECT_EQ(host.timeOfDay(), "23:59:59");
  // 1.5 seconds after 23:59:59 is half a second past midnight; the fraction is cut off and the
  // hours wrap to 00.
  host.delay(1500);
  EXPECT_EQ(host.timeOfDay(), "00:00:00");
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
  TempDisk disk;
  auto host = hostWithScript(disk, "");
  host->seedRandom(7);
  std::vector<double> first;
  for (int i = 0; i < 1000; ++i) {
    first.push_back(host->random());
    ASSERT_GE(first.back(), 0.0);
    ASSERT_LT(first.back(), 1.0);
  }
  host->seedRandom(7);
  for (double v : first) EXPECT_EQ(host->random(), v);
  host->seedRandom(8);
  EXPECT_NE(host->random(), first[0]);
}

// A host driven by the given commands; its events go to `out`.
struct DrivenHost {
  explicit DrivenHost(const std::string& commands) : in(commands) {
    HeadlessOptions options;
    options.disk = disk.path();
    options.driver = true;
    options.driverInput = &in;
    options.driverOutput = &out;
    host = std::make_unique<HeadlessHost>(options);
  }
  TempDisk disk;
  std::istringstream in;
  std::ostringstream out;
  // Declared last, so it is destroyed first, while the disk and the two streams whose addresses
  // went into its options still exist.
  std::unique_ptr<HeadlessHost> host;
};

TEST(Driver, AnswersScreenCommandsAndTypesKeys) {
  // The doubled backslash sends the driver a backslash and an r, its notation for Enter; the plain
  // newlines end the commands.
  DrivenHost driven("screen\ntype HI\\r\n");
  HeadlessHost& host = *driven.host;
  std::ostringstream& out = driven.out;
  host.screenMode(0);
  host.print("READY");
  // The waiting read is what makes the host take commands: it answers screen first, then types HI
  // and Enter.
  EXPECT_EQ(host.lineInput(""), "HI");
  EXPECT_THROW(host.nextKey(), HostStopped);  // the driver's input ended
  const std::string events = out.str();
  EXPECT_NE(events.find("{\"ev\":\"wait\""), std::string::npos);
  EXPECT_NE(events.find("\"ev\":\"screen\""), std::string::npos);
  EXPECT_NE(events.find("\"READY"), std::string::npos);
}

TEST(Notations, AMalformedFigureDrawsWhatCameBeforeAndTheProgramGoesOn) {
  TempDisk disk;
  auto host = hostWithScript(disk, "");
  std::vector<std::string> events;
  host->addListener(std::make_unique<JsonTrace>([&](const std::string& line) { events.push_back(line); }));
  host->screenMode(1);
  host->pset(10, 10, 0);
  // From (10,10), R5 draws right to x = 15. Q is no command, so the second R5, which would have
  // gone on to x = 20, is never drawn and x = 16 keeps colour 0.
  host->figure("R5Q3R5", 2);
  EXPECT_EQ(host->screen().pixel(15, 10), 2);
  EXPECT_EQ(host->screen().pixel(16, 10), 0);  // nothing after the bad command
  ASSERT_FALSE(events.empty());
  EXPECT_NE(events.back().find("\"ev\":\"warning\""), std::string::npos);
}

TEST(Notations, AMalformedTuneIsSilentAndTakesNoTime) {
  TempDisk disk;
  auto host = hostWithScript(disk, "");
  std::vector<std::string> events;
  host->addListener(std::make_unique<JsonTrace>([&](const std::string& line) { events.push_back(line); }));
  host->playTune("T999 C");
  // A tone waits for whatever sounds before it, so a clock still at 0 shows that the rejected tune
  // left nothing playing, not even its C.
  host->tone(32767, 1);
  EXPECT_NEAR(host->now(), 0, 1e-9);
  EXPECT_NE(events[1].find("\"ev\":\"warning\""), std::string::npos);
}

// At 120 quarter notes a minute the notes start at 0, 0.5 and 1.0 seconds. playTune returns at
// 1.0, and the following tone has to wait until 1.5.
TEST(Notations, AForegroundTuneHoldsTheProgramUntilItsLastNoteStarts) {
  TempDisk disk;
  auto host = hostWithScript(disk, "");
  host->playTune("T120 L4 CDE");  // three quarter notes of half a second
  EXPECT_NEAR(host->now(), 1.0, 1e-6);
  host->tone(32767, 1);  // waits for the last note to end
  EXPECT_NEAR(host->now(), 1.5, 1e-6);
}

// The close command is read by the waiting nextKey. The leaving step runs before HostStopped
// reaches the caller, and the code is 0, unlike that of an exhausted script.
TEST(Driver, CloseRunsTheLeavingStepThenStops) {
  DrivenHost driven("close\n");
  HeadlessHost& host = *driven.host;
  bool saved = false;
  host.setLeavingStep([&] { saved = true; });
  try {
    host.nextKey();
    FAIL() << "close did not stop the run";
  } catch (const HostStopped& stopped) {
    EXPECT_EQ(stopped.code, 0);
  }
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace cobalt
