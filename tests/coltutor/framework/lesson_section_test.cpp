/*
 * Checks which lesson section an operation and level lead to, and which section's counters are
 * saved when the child stops. The two answers come from separate functions and differ for
 * operations other than "+", "-" and "X": an addition section runs, but stopping saves nothing.
 */
#include "coltutor/framework/lesson_section.h"

#include <gtest/gtest.h>

namespace cobalt {
namespace {

struct SectionCase {
  const char* operation;
  std::int16_t level;
  LessonSection runs;
  std::optional<LessonSection> savedOnStop;
};

// Level 3 goes different ways: addition falls back to level one, while subtraction stays with
// level two. Multiplication gives the same section for both levels tried.
TEST(ColtutorSectionChoice, OperationAndLevelPickTheSectionAndWhatStopSaves) {
  // Kept in a named string because the table stores only the pointer from c_str().
  const std::string division = "\xf6";
  const SectionCase cases[] = {
      {"+", 1, LessonSection::LevelOneAddition, LessonSection::LevelOneAddition},
      {"+", 2, LessonSection::LevelTwoAddition, LessonSection::LevelTwoAddition},
      {"+", 3, LessonSection::LevelOneAddition, LessonSection::LevelOneAddition},
      {"-", 0, LessonSection::LevelOneSubtraction, LessonSection::LevelOneSubtraction},
      {"-", 1, LessonSection::LevelOneSubtraction, LessonSection::LevelOneSubtraction},
      {"-", 2, LessonSection::LevelTwoSubtraction, LessonSection::LevelTwoSubtraction},
      {"-", 3, LessonSection::LevelTwoSubtraction, LessonSection::LevelTwoSubtraction},
      {"X", 1, LessonSection::Multiplication, LessonSection::Multiplication},
      {"X", 2, LessonSection::Multiplication, LessonSection::Multiplication},
      {"/", 1, LessonSection::LevelOneAddition, std::nullopt},
      {"/", 2, LessonSection::LevelTwoAddition, std::nullopt},
      {division.c_str(), 1, LessonSection::LevelOneAddition, std::nullopt},
      {"x", 1, LessonSection::LevelOneAddition, std::nullopt},  // exact text: lower case is not "X"
      {"", 0, LessonSection::LevelOneAddition, std::nullopt},
  };
  for (const SectionCase& c : cases) {
    EXPECT_EQ(chooseSection(c.operation, c.level), c.runs) << c.operation << " level " << c.level;
    EXPECT_EQ(sectionSavedOnStop(c.operation, c.level), c.savedOnStop) << c.operation << " level " << c.level;
  }
}

}  // namespace
}  // namespace cobalt
