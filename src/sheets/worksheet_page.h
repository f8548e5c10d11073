#pragma once
// A worksheet laid out on paper: the name and date line, the title and the time line at the
// top, then the problems in five columns whose rows share out the rest of the sheet, each
// problem followed by a line to write the answer on. The answer page has the same grid with
// the answers filled in.
#include <string>
#include <vector>

#include "host/paper/print_page.h"

namespace cobalt::sheets {

// What one sheet shows.
struct SheetContent {
  std::string sign;       // "+", "-", "X" or "/"
  std::string childName;  // "" leaves the name line to write on
  std::vector<int> facts;  // in printed order
};

// The layout values of a sheet, in millimetres from the top-left corner and in points.
struct SheetLayout {
  static constexpr double sideMarginMm = 15;
  static constexpr double topMarginMm = 14;
  static constexpr double bottomMarginMm = 14;
  static constexpr double nameBaselineMm = topMarginMm + 6;
  static constexpr double nameSizePt = 14;
  static constexpr double titleBaselineMm = topMarginMm + 17;
  static constexpr double titleSizePt = 15;
  static constexpr double timeBaselineMm = topMarginMm + 27;
  static constexpr double timeSizePt = 12;
  static constexpr double ruleUnderHeaderMm = topMarginMm + 32;
  static constexpr double gridTopMm = ruleUnderHeaderMm + 3;
  static constexpr int columns = 5;
  // A problem's text takes this part of its column; the rest is the line for the answer.
  static constexpr double problemShareOfColumn = 0.62;
  static constexpr double largestProblemPt = 16;
  static constexpr double answerLineGapMm = 1.5;
  static constexpr double answerLineWidthPt = 0.6;
};

// Where the grid's rows fall on a sheet of this paper with this many rows: the pitch between
// rows and the baseline of the first row.
struct GridRows {
  double pitchMm = 0;
  double firstBaselineMm = 0;
};
GridRows gridRows(Paper paper, int rows);

PrintPage worksheetPage(const SheetContent& sheet, Paper paper);
PrintPage answerKeyPage(const SheetContent& sheet, Paper paper);

}  // namespace cobalt::sheets
