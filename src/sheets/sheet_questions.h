#pragma once
// The two questions on the screen: which sign (one key, Esc offers the stop dialog) and how
// many sheets (line input).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {
class Host;
struct StopDialogExit;
}  // namespace cobalt

namespace cobalt::sheets {

// Where the questions stand (1-based rows and columns, 40-column text screen).
struct QuestionLayout {
  static constexpr int signRow = 10;
  static constexpr int signColumn = 1;
  static constexpr int countRow = 10;
  static constexpr int countColumn = 6;
  static constexpr int countInputRow = countRow + 2;
  static constexpr int countInputColumn = countColumn;
};

inline constexpr std::string_view kSignQuestion = "ENTER OPERATION (+,-,X,/)";
// The message the line input shows when it asks again.
inline constexpr std::string_view kRedoMessage = "?Redo from start";

// The sign a key at the operation prompt stands for: a sign itself, or the other character
// of its key ("=", "_", "?", "x"); "" for any other key.
std::string signForKey(std::string_view key);

// Clears the screen and asks until a sign key is pressed. Esc opens the stop dialog; after a
// no the question is still on the screen and the prompt waits again.
std::string askSign(Host& host, const StopDialogExit& stopExit);

// A typed count as a sheet count, rounded to a whole number; nullopt when it does not fit the
// 16-bit count.
std::optional<std::int16_t> toSheetCount(double typed);

// Clears the screen and asks for the number of sheets of the sign.
std::int16_t askSheetCount(Host& host, std::string_view sign);

}  // namespace cobalt::sheets
