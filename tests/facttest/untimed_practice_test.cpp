// Untimed practice end to end: the teacher turns it on (and reading the problems aloud) in the
// teacher menu's CHILD'S SETTINGS; the facts test then runs the same facts without the clock,
// reads the problems to the child, says on its result screen that it was untimed, and the
// history and the report keep it apart from the timed tests.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/run.h"
#include "block/program_names.h"
#include "facttest/fact_test_brain.h"

namespace cobalt::test {
namespace {

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.erase(0, text.find_first_not_of(' '));
}

TEST(UntimedPractice, SetInTheTeacherMenuRunWithoutTheClockAndKeptApart) {
  TempDisk disk;
  disk.write("ZER100.DAT", goalFileBytes(" 4 ", "05:00", "GREAT JOB!"));

  // The teacher: CHILD'S SETTINGS, untimed practice, read aloud to "the problems", done, quit.
  RunOptions teacher;
  teacher.program = kTeacherMenu;
  teacher.disk = disk.path();
  teacher.keys = "HUR<Esc>Qy";
  const RunResult menu = runHeadless(teacher);
  EXPECT_EQ(menu.exitCode, 0);
  EXPECT_TRUE(menu.printed("CHILD'S SETTINGS"));
  EXPECT_TRUE(menu.printed("FACTS TEST: UNTIMED PRACTICE"));
  EXPECT_TRUE(menu.printed("READ ALOUD: THE PROBLEMS"));
  EXPECT_EQ(disk.read("CHILD.CFG"), "read aloud: problems\nuntimed: yes\n");

  // The child: every fact right, one missed once.
  FactTestBrain brain;
  brain.wrongTries = [](const std::string& problem, int presentation) {
    return problem == "7 + 8 =" && presentation == 0 ? 1 : 0;
  };
  RunOptions child;
  child.program = kFactTest;
  child.disk = disk.path();
  child.sets = {"childName=ANN", "randomSeed=3", "soundOn=0", "colourMap=colour", "operation=+"};
  const RunResult run = runDriven(child, [&brain](const Events& events) { return brain(events); });
  ASSERT_EQ(run.exitCode, 0);

  EXPECT_EQ(trimmed(brain.announcement.at(4)), "UNTIMED PRACTICE");
  EXPECT_EQ(trimmed(brain.announcement.at(11)), "YOUR GOAL IS TO DO THEM ALL");
  EXPECT_EQ(trimmed(brain.announcement.at(13)), "TAKING ALL THE TIME YOU NEED,");
  EXPECT_EQ(trimmed(brain.announcement.at(15)), "WITHOUT MISSING MORE THAN 4.");
  // No clock on the problem screen.
  const auto status = printsStarting(run.events, "PROBLEMS LEFT ");
  ASSERT_EQ(status.size(), 101u);
  EXPECT_EQ(status.front(), "PROBLEMS LEFT  100");
  for (const auto& line : status) EXPECT_EQ(line.find("TIME"), std::string::npos) << line;
  // The result screen says it was untimed; the goal is the facts missed only.
  EXPECT_EQ(trimmed(brain.results.at(9)), "THIS WAS UNTIMED PRACTICE");
  EXPECT_EQ(trimmed(brain.results.at(11)), "NUMBER WRONG : 1     YOUR GOAL : 4");
  EXPECT_EQ(trimmed(brain.results.at(17)), "YOU DID IT, ANN");

  // The child's own setting reads the problems, and only the problems.
  const auto speech = run.eventsOf("speak");
  ASSERT_EQ(speech.size(), 102u);  // 101 problems and one "Try again."
  EXPECT_EQ(run.count("speak", "Try again."), 1);
  EXPECT_EQ(run.count("speak", "seven plus eight"), 2);

  // The history line is of its own kind.
  const std::string history = disk.read("RESULTS.CSV");
  std::istringstream lines(history);
  std::string header, line;
  std::getline(lines, header);
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("practice,2026-09-07,", 0), 0u) << line;
  EXPECT_NE(line.find(",ANN,addition,"), std::string::npos) << line;
  EXPECT_NE(line.find(",100,1,4,05:00,yes,7 + 8,"), std::string::npos) << line;

  // The report counts it apart: no timed test of addition, one untimed practice.
  const auto pdf = disk.path() / "report.pdf";
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(runCobalt({"--report", "--disk", disk.path().string(), "--out", pdf.string()}, in, out, err), 0)
      << err.str();
  const std::string csv = readBytes(disk.path() / "report.csv");
  EXPECT_NE(csv.find(R"("ANN","untimed","addition",,"",1,"2026-09-07","2026-09-07",,,"",,,1,)"), std::string::npos) << csv;
  EXPECT_EQ(csv.find(R"("ANN","facts","addition")"), std::string::npos) << csv;
}

}  // namespace
}  // namespace cobalt::test
