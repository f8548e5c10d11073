#pragma once
// What every lesson family's screen shares: text positions and printing at them, the line
// between the problem and the work panel, and the messages of the problem sets.
#include <string_view>

namespace cobalt {

class Host;

struct TextPosition {
  int row = 1;
  int column = 1;
};

// Prints at a position; `stay` keeps the cursor on the line (no line end).
void printAt(Host& host, TextPosition at, std::string_view text, bool stay = false);

namespace tutor_screen {
// The divider between the problem and the work panel.
inline constexpr int dividerX = 160;
inline constexpr int dividerAbove = 20;
inline constexpr int dividerBelow = 100;
inline constexpr int lineWidth = 40;
}  // namespace tutor_screen

// Where the problem sets' messages stand.
namespace tutor_text {
inline constexpr TextPosition onYourOwn{10, 9};  // a family may put it elsewhere
inline constexpr TextPosition morePractice{10, 13};
inline constexpr TextPosition tryLater{10, 7};
}  // namespace tutor_text

}  // namespace cobalt
