// COLTUTOR: picks the lesson section from the block's operation and level and runs it.
#include "coltutor/coltutor.h"

#include "block/settings_block.h"
#include "coltutor/framework/lesson_section.h"
#include "coltutor/framework/session.h"
#include "coltutor/level_one/lesson.h"
#include "coltutor/level_two/lesson.h"
#include "coltutor/multiplication/lesson.h"

namespace cobalt {

void runColumnTutor(Host& host, SettingsBlock& block) {
  const LessonSection section = chooseSection(block.operation, block.level);
  TutorSession session(host, block, section);
  // Each section ends the program itself (a chain or the stop dialog's way out).
  switch (section) {
    case LessonSection::LevelOneAddition:
      runLevelOneAddition(session);
      break;
    case LessonSection::LevelOneSubtraction:
      runLevelOneSubtraction(session);
      break;
    case LessonSection::LevelTwoAddition:
      runLevelTwoAddition(session);
      break;
    case LessonSection::LevelTwoSubtraction:
      runLevelTwoSubtraction(session);
      break;
    case LessonSection::Multiplication:
      runMultiplication(session);
      break;
  }
}

}  // namespace cobalt
