// COLTUTOR: picks the lesson section from the block's operation and level and runs it.
#include "coltutor/coltutor.h"

#include "block/settings_block.h"
#include "coltutor/framework/lesson_section.h"
#include "coltutor/framework/session.h"
#include "coltutor/level_one/lesson.h"
#include "coltutor/level_two/lesson.h"
#include "coltutor/multiplication/lesson.h"

namespace cobalt {

namespace {

struct SectionRun {
  LessonSection section;
  void (*run)(TutorSession& session);
};

constexpr SectionRun kSections[] = {
    {LessonSection::LevelOneAddition, runLevelOneAddition},
    {LessonSection::LevelOneSubtraction, runLevelOneSubtraction},
    {LessonSection::LevelTwoAddition, runLevelTwoAddition},
    {LessonSection::LevelTwoSubtraction, runLevelTwoSubtraction},
    {LessonSection::Multiplication, runMultiplication},
};

}  // namespace

void runColumnTutor(Host& host, SettingsBlock& block) {
  const LessonSection section = chooseSection(block.operation, block.level);
  TutorSession session(host, block, section);
  // Each section ends the program itself (a chain, or the stop dialog's way out).
  for (const auto& [name, run] : kSections)
    if (name == section) run(session);
}

}  // namespace cobalt
