#pragma once
// Which of the tutor's five lesson sections runs, and whose counters the stop dialog saves.
// Both are read off the block's operation and level, compared as exact text.
#include <cstdint>
#include <optional>
#include <string_view>

namespace cobalt {

enum class LessonSection {
  LevelOneAddition,
  LevelOneSubtraction,
  LevelTwoAddition,
  LevelTwoSubtraction,
  Multiplication,
};

// "-" subtracts (level one at level 1 or less), "X" multiplies, level 2 adds at level two,
// anything else (including "/") is level-one addition.
LessonSection chooseSection(std::string_view operation, std::int16_t level);

// The section whose counters are saved when the child stops: only "+", "-" and "X" save,
// so a lesson started for "/" keeps nothing when it is stopped.
std::optional<LessonSection> sectionSavedOnStop(std::string_view operation, std::int16_t level);

}  // namespace cobalt
