/*
 * Maps the block's operation and level to a lesson section, for starting a lesson and for saving
 * its counters.
 */
#include "coltutor/framework/lesson_section.h"

namespace cobalt {

LessonSection chooseSection(std::string_view operation, std::int16_t level) {
  if (operation == "-")
    return level <= 1 ? LessonSection::LevelOneSubtraction : LessonSection::LevelTwoSubtraction;
  if (operation == "X") return LessonSection::Multiplication;
  // Only level 2 itself counts here: level 3 adds at level one, though it subtracts at level two.
  if (level == 2) return LessonSection::LevelTwoAddition;
  return LessonSection::LevelOneAddition;
}

// Must agree with chooseSection for "+", "-" and "X".
std::optional<LessonSection> sectionSavedOnStop(std::string_view operation, std::int16_t level) {
  if (operation == "+")
    return level == 2 ? LessonSection::LevelTwoAddition : LessonSection::LevelOneAddition;
  if (operation == "-")
    return level > 1 ? LessonSection::LevelTwoSubtraction : LessonSection::LevelOneSubtraction;
  if (operation == "X") return LessonSection::Multiplication;
  return std::nullopt;
}

}  // namespace cobalt
