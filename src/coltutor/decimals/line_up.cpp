/*
 * Gives both numbers of a problem the same count of decimal places, on the screen and in the
 * problem data. lineUpDecimals slides the picture of the number with fewer places to the left,
 * scales that number, rewrites the digit strings and draws zeros in the gap. The two place counts
 * are overwritten last, because the earlier steps work from their difference.
 */
#include "coltutor/decimals/line_up.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "coltutor/level_two/layout.h"
#include "coltutor/level_two/problems.h"
#include "coltutor/framework/session.h"
#include "host/host.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kPauseBeforeMove = 4;
constexpr int kDelayBeforeZeros = 1000;
// The moved row's picture: its three cells and the dot just right of them.
constexpr int kRowWidth = 64;
constexpr int kRowHeight = 21;
// The second row is taken from one pixel above its digits, so its zeros stand there too.
constexpr int kSecondRowLift = 1;

// pow works in floating point, so the product is rounded, not cut off; the result must fit 16
// bits.
std::int16_t timesPowerOfTen(std::int16_t number, int power) {
  return static_cast<std::int16_t>(std::lround(number * std::pow(10.0, power)));
}

}  // namespace

void lineUpDecimals(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem) {
  Host& host = session.host;
  if (problem.firstDecimals == problem.secondDecimals) {
    problem.answerDecimals = problem.firstDecimals;
    return;
  }
  printAt(host, level_two_text::lineUp, "FIRST LINE UP THE DECIMAL");
  pause(host, kPauseBeforeMove);

  // For 1.25 and 3.5 the second number moves: missing is 1 and 35 becomes 350.
  const bool secondMoves = problem.secondDecimals < problem.firstDecimals;
  const int missing = std::abs(problem.firstDecimals - problem.secondDecimals);
  const int rowY = secondMoves ? layout.secondRowY() - kSecondRowLift : layout.problemY;
  const PixelRect row{layout.problemX, rowY, layout.problemX + kRowWidth - 1, rowY + kRowHeight - 1};
  slideMove(host, row, -LevelTwoLayout::columnStep, layout.problemX - kCellSize * missing);

  // A reference, so the scaling below changes the problem itself.
  std::int16_t& shorter = secondMoves ? problem.secondNumber : problem.firstNumber;
  shorter = timesPowerOfTen(shorter, missing);
  problem.answerDecimals = std::max(problem.firstDecimals, problem.secondDecimals);
  problem.firstDigits = std::to_string(problem.firstNumber);
  problem.secondDigits = std::to_string(problem.secondNumber);
  countedDelay(host, kDelayBeforeZeros);

  // The zeros fill the cells the slide left free, missing cells wide and ending at the right edge.
  session.glyphs.drawBigText(std::string(static_cast<size_t>(missing), '0'), layout.rightEdge() - kCellSize * missing,
                             rowY);
  problem.firstDecimals = problem.answerDecimals;
  problem.secondDecimals = problem.answerDecimals;
}

}  // namespace cobalt
