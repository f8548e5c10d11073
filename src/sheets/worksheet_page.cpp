/*
 * Describes a page twice: as plain text lines closed by a form feed, and as texts and ruled lines
 * placed in millimetres. gridRows divides the space under the header among the rows, problemSizePt
 * picks a type size that fits both the column and that pitch, and placeProblems walks the facts in
 * order. Worksheet and answer key share placeProblems, so with the same content and paper a
 * problem has the same place on both.
 */
#include "sheets/worksheet_page.h"

#include <algorithm>

#include "sheets/worksheet_facts.h"
#include "sheets/worksheet_text.h"

namespace cobalt::sheets {

namespace {

using L = SheetLayout;

const std::string kFormFeed = "\f";
// The problem text on paper drops the first of its three number columns: no first number has
// more than two digits.
constexpr std::size_t kPaperProblemFrom = 1;
constexpr std::size_t kPaperProblemChars = 8;  // " 3 × 7 ="
constexpr std::size_t kSignAt = 4;

double pageWidth(Paper paper) { return paperSize(paper).widthMm; }
double columnWidth(Paper paper) { return (pageWidth(paper) - 2 * L::sideMarginMm) / L::columns; }

double problemSizePt(Paper paper, double pitchMm) {
  // The width of a text, characters * advance * millimetres per point * size, solved for the size.
  // On paper 210 mm wide a column is (210 - 30) / 5 = 36 mm, of which the problem may take 22.3
  // mm.
  const double byWidth = columnWidth(paper) * L::problemShareOfColumn /
                         (static_cast<double>(kPaperProblemChars) * kFixedAdvanceEm * kMmPerPoint);
  // Letters at most half the row's height, so that the rows keep room to write.
  const double byHeight = pitchMm * 0.5 / kMmPerPoint;
  return std::min({L::largestProblemPt, byWidth, byHeight});
}

PlacedText centred(std::string text, double baselineMm, double sizePt, bool bold, Paper paper) {
  const double x = (pageWidth(paper) - fixedTextWidthMm(text, sizePt)) / 2;
  return PlacedText{.xMm = x, .baselineMm = baselineMm, .sizePt = sizePt, .bold = bold, .text = std::move(text)};
}

// The problem as it stands on paper: the real sign, no trailing blanks.
std::string paperProblem(std::string_view sign, int fact) {
  // A fact without a problem, such as a division by 0, gives an empty text. It returns at once,
  // since replacing at index 4 of an empty string would throw.
  std::string text = problemText(sign, fact).value_or("");
  if (text.empty()) return text;
  const std::string shown = paperSign(sign);
  text.replace(kSignAt, 1, shown);
  // The length follows the sign's bytes: a one-byte sign makes 8 bytes, a two-byte sign 9, and
  // both end at the equals sign.
  return text.substr(kPaperProblemFrom, kPaperProblemChars - 1 + shown.size());
}

// The grid of problems; `answers` fills the answer in instead of drawing its line.
void placeProblems(PrintPage& page, const SheetContent& sheet, Paper paper, bool answers) {
  // Rounds up so that a part-filled last row counts: 90 facts give 18 rows, 91 give 19.
  const int rows = static_cast<int>((sheet.facts.size() + L::columns - 1) / L::columns);
  const GridRows grid = gridRows(paper, rows);
  const double sizePt = problemSizePt(paper, grid.pitchMm);
  const double column = columnWidth(paper);
  for (std::size_t i = 0; i < sheet.facts.size(); ++i) {
    const int fact = sheet.facts[i];
    const double x = L::sideMarginMm + static_cast<double>(i % L::columns) * column;
    const double baseline = grid.firstBaselineMm + static_cast<double>(i / L::columns) * grid.pitchMm;
    const std::string text = paperProblem(sheet.sign, fact);
    page.texts.push_back(PlacedText{.xMm = x, .baselineMm = baseline, .sizePt = sizePt, .text = text});
    // Measured from eight blanks, not from the text, so answers start at the same offset in each
    // column whatever the sign's length in bytes.
    const double answerX = x + fixedTextWidthMm(std::string(kPaperProblemChars, ' '), sizePt) + L::answerLineGapMm;
    if (answers) {
      const double oneBlank = fixedTextWidthMm(" ", sizePt);
      page.texts.push_back(PlacedText{.xMm = answerX + oneBlank, .baselineMm = baseline, .sizePt = sizePt, .bold = true,
                                      .text = std::to_string(answerOf(sheet.sign, fact))});
    } else {
      const double end = x + column - 2 * L::answerLineGapMm;
      page.rules.push_back(RuledLine{answerX, baseline + 1, end, baseline + 1, L::answerLineWidthPt});
    }
  }
}

void placeHeaderRule(PrintPage& page, Paper paper) {
  page.rules.push_back(RuledLine{L::sideMarginMm, L::ruleUnderHeaderMm, pageWidth(paper) - L::sideMarginMm,
                                 L::ruleUnderHeaderMm, 0.8});
}

}  // namespace

GridRows gridRows(Paper paper, int rows) {
  const double bottom = paperSize(paper).heightMm - L::bottomMarginMm;
  // An empty sheet counts as one row, which avoids a division by 0. On paper 297 mm high the grid
  // runs from 49 to 283 mm, so 18 rows get a pitch of 13 mm and a first baseline at 49 + 9.1 =
  // 58.1 mm.
  const double pitch = (bottom - L::gridTopMm) / std::max(rows, 1);
  // The baseline sits low in its row: the row's space is above the writing line.
  return GridRows{pitch, L::gridTopMm + pitch * 0.7};
}

PrintPage worksheetPage(const SheetContent& sheet, Paper paper) {
  PrintPage page;
  page.lines = sheetHeaderLines(sheet.sign, sheet.childName);
  for (std::string& line : problemLines(sheet.sign, sheet.facts)) page.lines.push_back(std::move(line));
  page.lines.push_back(kFormFeed);

  const std::string name = std::string(kNameLead) + sheet.childName;
  page.texts.push_back(PlacedText{.xMm = L::sideMarginMm, .baselineMm = L::nameBaselineMm, .sizePt = L::nameSizePt,
                                  .bold = true, .text = name});
  if (sheet.childName.empty()) {
    // A class set: a line for each child to write a name on.
    const double from = L::sideMarginMm + fixedTextWidthMm(name, L::nameSizePt);
    // Starts where the lead text ends and stops 20 mm past the middle of the page, at 125 mm on
    // paper 210 mm wide.
    page.rules.push_back(RuledLine{from, L::nameBaselineMm + 1, pageWidth(paper) / 2 + 20, L::nameBaselineMm + 1, 0.6});
  }
  const std::string date(kDateLine);
  page.texts.push_back(PlacedText{.xMm = pageWidth(paper) - L::sideMarginMm - fixedTextWidthMm(date, L::nameSizePt),
                                  .baselineMm = L::nameBaselineMm, .sizePt = L::nameSizePt, .text = date});
  page.texts.push_back(
      centred(sheetTitle(sheet.sign, paperSign(sheet.sign)), L::titleBaselineMm, L::titleSizePt, true, paper));
  page.texts.push_back(centred(std::string(kTimeLine), L::timeBaselineMm, L::timeSizePt, false, paper));
  placeHeaderRule(page, paper);
  placeProblems(page, sheet, paper, false);
  return page;
}

// The header differs from the worksheet's: the name stands at the right in place of the date, and
// there is no time line. An empty childName leaves that place blank, without a line to write on.
PrintPage answerKeyPage(const SheetContent& sheet, Paper paper) {
  PrintPage page;
  page.lines = answerKeyLines(sheet.sign, sheet.facts);
  page.lines.push_back(kFormFeed);
  page.texts.push_back(PlacedText{.xMm = L::sideMarginMm, .baselineMm = L::nameBaselineMm, .sizePt = L::nameSizePt,
                                  .bold = true, .text = std::string(kAnswerKeyTitle)});
  if (!sheet.childName.empty()) {
    const std::string name = std::string(kNameLead) + sheet.childName;
    page.texts.push_back(PlacedText{.xMm = pageWidth(paper) - L::sideMarginMm - fixedTextWidthMm(name, L::nameSizePt),
                                    .baselineMm = L::nameBaselineMm, .sizePt = L::nameSizePt, .text = name});
  }
  page.texts.push_back(
      centred(sheetTitle(sheet.sign, paperSign(sheet.sign)), L::titleBaselineMm, L::titleSizePt, true, paper));
  placeHeaderRule(page, paper);
  placeProblems(page, sheet, paper, true);
  return page;
}

}  // namespace cobalt::sheets
