/*
 * Interprets a figure string in a single pass: a short-lived object holds the scanner, pen
 * position, colour and scale, and a loop takes one command after another until the text ends or a
 * command fails. Moves of either kind end in one function, which draws the line and hands the pen
 * position back to the screen. The next figure starts from that position, but its scale is back at
 * the default.
 */
#include "host/screen/figure.h"

#include <algorithm>
#include <optional>

#include "host/text/notation_scanner.h"
#include "host/screen/screen.h"

namespace cobalt {
namespace {

constexpr int kMaxLength = 32767;
constexpr int kMaxColour = 3;
constexpr int kMinScale = 1;
constexpr int kMaxScale = 255;
constexpr int kDefaultScale = 4;  // quarters of a pixel per unit: 4 gives one pixel a unit
constexpr int kMinCoordinate = -32768, kMaxCoordinate = 32767;

struct Direction {
  char letter;
  int dx, dy;
};
// Screen y grows downwards, so U has dy -1. The diagonals step on both axes: E with length 10 goes
// 10 right and 10 up, not 10 along the slope.
constexpr Direction kDirections[] = {{'U', 0, -1}, {'D', 0, 1},  {'L', -1, 0}, {'R', 1, 0},
                                     {'E', 1, -1}, {'F', 1, 1},  {'G', -1, 1}, {'H', -1, -1}};

std::optional<Direction> directionOf(char letter) {
  for (const Direction& direction : kDirections)
    if (direction.letter == letter) return direction;
  return std::nullopt;
}

// The pen stays inside 16-bit coordinates, however far a figure wanders off the screen.
int clampCoordinate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, kMinCoordinate, kMaxCoordinate));
}

class FigureRun {
 public:
  FigureRun(Screen& screen, std::string_view commands, int colour)
      : screen_(screen), in_(commands), colour_(colour), x_(screen.lastX()), y_(screen.lastY()) {}

  FigureResult run() {
    for (in_.skipSeparators(); !in_.atEnd(); in_.skipSeparators()) {
      if (!command()) return {false, error_};
    }
    return {};
  }

 private:
  // One command, prefixes included; false (and error_ set) when it is malformed.
  bool command() {
    size_t start = in_.position();
    bool draw = true;
    bool comeBack = false;
    for (;;) {
      char prefix = upperCase(in_.peek());
      if (prefix == 'B')
        draw = false;
      else if (prefix == 'N')
        comeBack = true;
      else
        break;
      in_.take();
      in_.skipBlanks();
    }
    bool prefixed = in_.position() != start;
    // Errors in the command itself point here, past the prefixes; only a missing move points at
    // the first prefix.
    size_t at = in_.position();
    if (prefixed && in_.atEnd()) return fail("a move must follow 'B' or 'N'", start);
    char written = in_.take();
    char letter = upperCase(written);

    if (auto direction = directionOf(letter)) {
      auto length = boundedNumber(written, at, "length", 0, kMaxLength, 1);
      if (!length) return false;
      // Multiplies before dividing, then drops the fraction: at scale 3 a length of 5 gives 15 / 4
      // = 3 pixels. At scale 2 a bare U, length 1, gives 0, so the pen stays put.
      long long pixels = static_cast<long long>(*length) * scale_ / kDefaultScale;
      moveTo(x_ + direction->dx * pixels, y_ + direction->dy * pixels, draw, comeBack);
      return true;
    }
    if (letter == 'M') return moveCommand(at, draw, comeBack);
    if (prefixed) return fail("'B' and 'N' go before a move, not " + describeCharacter(written), at);
    if (letter == 'C') {
      auto colour = boundedNumber(written, at, "colour", 0, kMaxColour, std::nullopt);
      if (colour) colour_ = *colour;
      return colour.has_value();
    }
    if (letter == 'S') {
      auto scale = boundedNumber(written, at, "scale", kMinScale, kMaxScale, std::nullopt);
      if (scale) scale_ = *scale;
      return scale.has_value();
    }
    return fail("unknown command " + describeCharacter(written), at);
  }

  // M x,y (absolute) or M +dx,-dy (relative: a sign on x); relative steps are scaled.
  bool moveCommand(size_t at, bool draw, bool comeBack) {
    in_.skipBlanks();
    // The sign is only peeked at, as signedNumber still has to consume it. It decides for both
    // axes: M 10,-5 goes to y = -5, while M +10,5 goes 5 units down from the pen.
    char sign = in_.peek();
    bool relative = sign == '+' || sign == '-';
    auto x = signedNumber(at);
    if (!x) return false;
    in_.skipBlanks();
    if (!in_.takeIf(',')) return fail("',' expected between the coordinates of 'M'", at);
    in_.skipBlanks();
    auto y = signedNumber(at);
    if (!y) return false;
    if (relative)
      moveTo(x_ + static_cast<long long>(*x) * scale_ / kDefaultScale,
             y_ + static_cast<long long>(*y) * scale_ / kDefaultScale, draw, comeBack);
    else
      moveTo(*x, *y, draw, comeBack);
    return true;
  }

  // x_ and y_ must still hold the old point while the line is drawn, and with N they keep it. Each
  // axis is clamped by itself, so a diagonal that reaches the limit ends off its slope: E20 from
  // (32760, 0) ends at (32767, -20).
  void moveTo(long long x, long long y, bool draw, bool comeBack) {
    int toX = clampCoordinate(x), toY = clampCoordinate(y);
    if (draw) screen_.line(x_, y_, toX, toY, colour_);
    if (!comeBack) x_ = toX, y_ = toY;
    screen_.setLastPoint(x_, y_);
  }

  // Reads one coordinate of M. A written value out of range is refused here, whereas the sum of a
  // relative move is clamped later.
  std::optional<int> signedNumber(size_t at) {
    int sign = 1;
    if (in_.takeIf('-'))
      sign = -1;
    else
      in_.takeIf('+');
    auto magnitude = in_.number();
    if (!magnitude) {
      fail(numberExpectedMessage('M'), at);
      return std::nullopt;
    }
    int value = sign * *magnitude;
    if (value < kMinCoordinate || value > kMaxCoordinate) {
      std::string written = (sign < 0 ? "-" : "") + std::string(in_.lastDigits());
      fail(outOfRangeMessage("coordinate", written, kMinCoordinate, kMaxCoordinate), at);
      return std::nullopt;
    }
    return value;
  }

  // The number after a command letter, checked against its range; fallback when none follows
  // (nullopt: the number is required).
  std::optional<int> boundedNumber(char letter, size_t at, const char* what, int low, int high,
                                   std::optional<int> fallback) {
    auto value = in_.number();
    if (!value) {
      // With a fallback a missing number is no error, and the fallback skips the range check.
      if (!fallback) fail(numberExpectedMessage(letter), at);
      return fallback;
    }
    if (*value < low || *value > high) {
      fail(outOfRangeMessage(what, in_.lastDigits(), low, high), at);
      return std::nullopt;
    }
    return value;
  }

  // Returns false so that bool callers can fail in one statement; those returning an optional must
  // give nullopt themselves.
  bool fail(const std::string& what, size_t at) {
    error_ = "figure: " + what + " at " + std::to_string(at);
    return false;
  }

  Screen& screen_;
  NotationScanner in_;
  int colour_;
  int scale_ = kDefaultScale;
  int x_, y_;
  std::string error_;
};

}  // namespace

FigureResult runFigure(Screen& screen, std::string_view commands, int colour) {
  return FigureRun(screen, commands, colour).run();
}

}  // namespace cobalt
