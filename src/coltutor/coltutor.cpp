// COLTUTOR: picks the lesson section from the block's operation and level and runs it.
#include "coltutor/coltutor.h"

#include "coltutor/framework/lesson_section.h"
#include "coltutor/framework/sections.h"
#include "coltutor/framework/session.h"
#include "block/settings_block.h"

namespace cobalt {

void runColumnTutor(Host& host, SettingsBlock& block) {
  const LessonSection section = chooseSection(block.operation, block.level);
  TutorSession session(host, block, section);
  switch (section) {
    case LessonSection::LevelOneAddition: runLevelOneAddition(session);
    case LessonSection::LevelOneSubtraction: runLevelOneSubtraction(session);
    case LessonSection::LevelTwoAddition: runLevelTwoAddition(session);
    case LessonSection::LevelTwoSubtraction: runLevelTwoSubtraction(session);
    case LessonSection::Multiplication: runMultiplication(session);
  }
}

}  // namespace cobalt
