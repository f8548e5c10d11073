/*
 * Lays out the report as PDF pages: a child's pages hold a block per operation, then the untimed
 * practice and the lessons, and a class summary can follow. The caller adds the children one by
 * one and finishes once at the end. Each child's pages are closed before the next child starts,
 * and only a short summary of the child is kept for the class page. Drawing goes to a page canvas,
 * which is handed to the PDF writer when the page ends. Positions are in points with y growing
 * upwards, so moving down the page means subtracting.
 */
#include "report/report_pdf.h"

#include <algorithm>
#include <cstdio>

#include <algorithm>
#include <array>
#include <utility>

#include "host/paper/pdf_writer.h"
#include "report/pdf_canvas.h"
#include "report/progress_chart.h"

namespace cobalt {

namespace {

// The page, in points from the bottom-left corner.
constexpr float kMargin = 40;
constexpr float kRight = kReportPageWidth - kMargin;
constexpr float kTitleBaseline = kReportPageHeight - 50;
constexpr float kSubtitleBaseline = kTitleBaseline - 14;
constexpr float kFirstBlockTop = kSubtitleBaseline - 14;
constexpr float kFooterBaseline = 26;
constexpr float kContentBottom = 44;  // nothing but the footer below this

// One operation's block: heading, a line of figures, the chart on the left, the fact table on
// the right.
constexpr float kBlockHeight = 130;
// The drops are measured down from the block's top. The lowest, the caption at 128, must stay
// within the block's 130 points or it runs into the next block.
constexpr float kHeadingDrop = 10;
constexpr float kDetailDrop = 21;
constexpr float kChartTopDrop = 27;
constexpr float kChartWidth = 316;
constexpr float kChartHeight = 98;
constexpr float kCellSize = 9;
constexpr float kGridTopDrop = 30;
// Ten cells of 9 points make the table 90 points wide, ending at the right margin.
constexpr float kGridLeft = kRight - kFactGridSize * kCellSize;
constexpr float kCaptionDrop = 128;
// The table of known / learning / not seen, left of the fact table.
constexpr float kStatusGridGap = 20;
// 200 points left of the right margin: two tables of 90 and the gap of 20. The row numbers stand
// just left of this, so a wider chart could run into them.
constexpr float kStatusGridLeft = kGridLeft - kStatusGridGap - kFactGridSize * kCellSize;

constexpr float kTitleSize = 15;
constexpr float kHeadingSize = 9.5f;
constexpr float kTextSize = 8;
constexpr float kSmallSize = 6.5f;
constexpr float kRowHeight = 9.5f;

// The grey of the most missed fact, where 0 is black and 1 is white.
constexpr float kDarkest = 0.2f;

std::string number(long value) { return std::to_string(value); }

// Shows a missing time as "-", where minutesAndSeconds would give "--:--".
std::string timeOrNone(long seconds) { return seconds < 0 ? "-" : minutesAndSeconds(seconds); }

// Unlike the CSV's list this one is for reading: commas between the facts, and "NONE" when there
// are none.
std::string factList(const std::vector<FactCount>& facts) {
  std::string text;
  for (const auto& f : facts) {
    if (!text.empty()) text += ", ";
    text += f.fact + " (" + number(f.count) + ")";
  }
  return text.empty() ? "NONE" : text;
}

// What the rows and columns of an operation's table stand for.
const char* gridCaption(HistoryOperation operation) {
  // By these captions row 7, column 8 stands for 7 + 8, 15 - 8, 7 X 8 or 56 / 8. Subtraction and
  // division are named by their answer and the number taken away or divided by.
  switch (operation) {
    case HistoryOperation::Addition: return "ROW + COLUMN";
    case HistoryOperation::Subtraction: return "(ROW + COLUMN) - COLUMN";
    case HistoryOperation::Multiplication: return "ROW X COLUMN";
    case HistoryOperation::Division: return "(ROW X COLUMN) / COLUMN";
  }
  return "";
}

// The pages as they are drawn: each goes to the file when the next begins.
class ReportDocument {
 public:
  ReportDocument(std::function<void(std::string_view)> write, Paper paper)
      : pdf_(std::move(write), paper, PdfFonts{"Helvetica", "Helvetica-Bold"}, "Results report"),
        fit_(fitOnPaper(paper)) {}

  // The open page has to end first: its footer and page number are still in the members that are
  // replaced here.
  void newPage(const std::string& footer) {
    endPage();
    open_ = true;
    footer_ = footer;
    ++pageNumber_;
  }

  void text(float x, float baseline, float size, bool bold, const std::string& bytes, float shade = 0) {
    page_.text(x, baseline, size, bold, bytes, grey(shade));
  }

  static float width(float size, bool bold, const std::string& bytes) { return PdfCanvas::width(size, bold, bytes); }

  // Centres by the measured width of the text in the same size and weight, so both must match what
  // is drawn.
  void centred(float centreX, float baseline, float size, bool bold, const std::string& bytes, float shade = 0) {
    text(centreX - width(size, bold, bytes) / 2, baseline, size, bold, bytes, shade);
  }

  void rightAligned(float rightX, float baseline, float size, bool bold, const std::string& bytes) {
    text(rightX - width(size, bold, bytes), baseline, size, bold, bytes);
  }

  // A grey fill is the coloured one with equal parts of red, green and blue.
  void box(const PdfRect& r, float fillGrey, float lineGrey) { box(r, fillGrey, fillGrey, fillGrey, lineGrey); }

  void box(const PdfRect& r, float red, float green, float blue, float lineGrey) {
    page_.box(r.x, r.y, r.width, r.height, {red, green, blue}, grey(lineGrey), 0.4f);
  }

  void rule(float y) { page_.line({{kMargin, y}, {kRight, y}}, grey(0.6f), 0.5f); }

  // Lets the progress chart draw straight onto the current page.
  PdfCanvas& canvas() { return page_; }
  bool anyPage() const { return pageNumber_ > 0; }

  // The page drawn so far goes to the file.
  void endPage() {
    if (open_) finishPage();
  }

  // The last page must be handed over before the writer closes the document.
  void finish() {
    endPage();
    pdf_.finish();
  }

 private:
  // The footer is drawn last, but before take() hands the content over. newPage does not clear the
  // canvas, so the next page relies on take() leaving it empty.
  void finishPage() {
    rule(kFooterBaseline + 10);
    text(kMargin, kFooterBaseline, kSmallSize, false, footer_, 0.25f);
    rightAligned(kRight, kFooterBaseline, kSmallSize, false, "PAGE " + number(pageNumber_));
    // q and Q save and restore the graphics state around the page, and cm applies the scaling to
    // all that is drawn between them, the footer included. An empty fit_ leaves the content as it
    // is.
    pdf_.addPageContent(fit_.empty() ? page_.take() : "q " + fit_ + " cm\n" + page_.take() + "\nQ\n");
    open_ = false;
  }

  // The pages are laid out on Letter; on other paper the whole page is scaled to fit its width
  // and height and stands at the top, so every chart and table keeps its place.
  static std::string fitOnPaper(Paper paper) {
    if (paper == Paper::Letter) return "";
    // A point is 1/72 inch and an inch is 25.4 mm.
    constexpr double kPointsPerMm = 72.0 / 25.4;
    const PaperSize size = paperSize(paper);
    const double width = size.widthMm * kPointsPerMm;
    const double height = size.heightMm * kPointsPerMm;
    // The smaller ratio is the one at which both width and height fit. When the width decides,
    // left is 0 and the spare height is left at the bottom; when the height decides, bottom is 0
    // and the spare width is split between the sides.
    const double scale = std::min(width / kReportPageWidth, height / kReportPageHeight);
    const double left = (width - kReportPageWidth * scale) / 2;
    const double bottom = height - kReportPageHeight * scale;
    char text[96];
    // The six numbers of a PDF matrix: scale across, two zeros for no slant or turn, scale up,
    // then the shift right and up.
    std::snprintf(text, sizeof text, "%.4f 0 0 %.4f %.2f %.2f", scale, scale, left, bottom);
    return text;
  }

  PdfWriter pdf_;
  std::string fit_;
  PdfCanvas page_;
  bool open_ = false;
  std::string footer_;
  int pageNumber_ = 0;
};

// The wording follows the count: "1 LINE ... WAS LEFT OUT", "3 LINES ... WERE LEFT OUT".
std::string damagedFooter(const ChildResults& child, const std::string& madeOn) {
  std::string footer = "COBALT MATH REPORT OF " + madeOn + ". ";
  if (child.damagedLines == 0) return footer + "EVERY LINE OF THE RESULTS HISTORY WAS READ.";
  return footer + number(child.damagedLines) +
         (child.damagedLines == 1 ? " LINE" : " LINES") +
         " OF THE RESULTS HISTORY COULD NOT BE READ (DAMAGED OR EDITED BY HAND) AND " +
         (child.damagedLines == 1 ? "WAS" : "WERE") + " LEFT OUT.";
}

// Draws how often each fact was missed, the darker the more often. The shades are relative to this
// operation's own largest count, so the same grey can mean different counts in two operations.
void factGrid(ReportDocument& pdf, int block, const OperationResults& results, HistoryOperation operation) {
  const int most = results.mostMissedCount();
  const float top = kFirstBlockTop - static_cast<float>(block) * kBlockHeight;
  // The column numbers stand 2 points above the cells of row 0.
  for (int c = 0; c < kFactGridSize; ++c) {
    const PdfRect cell = factGridCell(block, 0, c);
    pdf.centred(cell.x + kCellSize / 2, cell.y + cell.height + 2, kSmallSize, true, number(c));
  }
  for (int r = 0; r < kFactGridSize; ++r) {
    const PdfRect first = factGridCell(block, r, 0);
    pdf.rightAligned(first.x - 2, first.y + 2.5f, kSmallSize, true, number(r));
    for (int c = 0; c < kFactGridSize; ++c) {
      const int count = results.missedFacts[static_cast<size_t>(r)][static_cast<size_t>(c)];
      const PdfRect cell = factGridCell(block, r, c);
      const float shade = missedShade(count, most);
      pdf.box(cell, shade, 0.7f);
      // The digit turns white on dark cells to stay readable. With a largest count of 4, a count
      // of 3 gives shade 0.4 and a white digit, a count of 2 gives 0.6 and a black one. Cells
      // never missed stay without a digit.
      if (count > 0)
        pdf.centred(cell.x + kCellSize / 2, cell.y + 2.4f, kSmallSize - 1.5f, false, number(count), shade < 0.55f ? 1 : 0);
    }
  }
  pdf.rightAligned(kRight, top - kCaptionDrop, kSmallSize, false, gridCaption(operation));
}

// What the child knows of each fact: the known ones filled green with a K, the learning ones
// amber with an L, the facts not met yet white; the counts below.
void factStatusGrid(ReportDocument& pdf, int block, const ChildResults& child, HistoryOperation operation) {
  const auto k = static_cast<size_t>(operation);
  const float top = kFirstBlockTop - static_cast<float>(block) * kBlockHeight;
  for (int c = 0; c < kFactGridSize; ++c) {
    const PdfRect cell = factStatusCell(block, 0, c);
    pdf.centred(cell.x + kCellSize / 2, cell.y + cell.height + 2, kSmallSize, true, number(c));
  }
  for (int r = 0; r < kFactGridSize; ++r) {
    const PdfRect first = factStatusCell(block, r, 0);
    pdf.rightAligned(first.x - 2, first.y + 2.5f, kSmallSize, true, number(r));
    for (int c = 0; c < kFactGridSize; ++c) {
      const PdfRect cell = factStatusCell(block, r, c);
      // r * 10 + c is the same fact number that addFactStatus splits into row and column, so the
      // two must change together.
      if (!isFact(operation, r * 10 + c)) {
        pdf.box(cell, 0.85f, 0.7f);  // no such fact (division by 0)
        continue;
      }
      const StatusLook look = statusLook(child.factStatus[k][static_cast<size_t>(r)][static_cast<size_t>(c)]);
      pdf.box(cell, look.red, look.green, look.blue, 0.7f);
      // The letter is read through its pointer, so a look must always have one, if only an empty
      // text.
      if (*look.letter) pdf.centred(cell.x + kCellSize / 2, cell.y + 2.4f, kSmallSize - 1.5f, false, look.letter);
    }
  }
  const StatusCounts& counts = child.statusCounts[k];
  // Ends at the right edge of this table, level with the fact table's caption.
  pdf.rightAligned(kStatusGridLeft + kFactGridSize * kCellSize, top - kCaptionDrop, kSmallSize, false,
                   "K KNOWN " + number(counts.known) + ", L LEARNING " + number(counts.learning));
}

// Fills the block numbered from the top of the page, where block 0 is the first. It expects the
// caller to have left out operations with neither tests nor known facts.
void operationBlock(ReportDocument& pdf, int block, const ChildResults& child, HistoryOperation operation) {
  const OperationResults& op = child.of(operation);
  const float top = kFirstBlockTop - static_cast<float>(block) * kBlockHeight;
  // Drawn before the check for tests, because a child who only practised has this table too and
  // the branch below returns early.
  if (child.hasFactStatus(operation)) factStatusGrid(pdf, block, child, operation);
  if (op.empty()) {
    // Practised but never tested: what the child knows, and no chart.
    pdf.text(kMargin, top - kHeadingDrop, kHeadingSize, true, operationTitle(operation) + ": NO TESTS YET");
    if (op.practiceSessions > 0)
      pdf.text(kMargin, top - kDetailDrop, kTextSize, false,
               "PRACTISED IN " + number(op.practiceSessions) + (op.practiceSessions == 1 ? " SESSION, " : " SESSIONS, ") +
                   number(op.practiceProblems) + " PROBLEMS");
    // Everything further down needs at least one test, above all tests.back().
    return;
  }
  const int tests = static_cast<int>(op.tests.size());
  pdf.text(kMargin, top - kHeadingDrop, kHeadingSize, true,
           operationTitle(operation) + ": " + number(tests) + (tests == 1 ? " TEST" : " TESTS") + ", GOAL " +
               (op.goalTime.empty() ? "-" : op.goalTime) + " AND AT MOST " + number(op.goalMaxMissed) +
               " MISSED, GOAL MET " + number(op.goalsMet()) + " OF " + number(tests));
  pdf.text(kMargin, top - kDetailDrop, kTextSize, false,
           "BEST TIME " + timeOrNone(op.bestSeconds()) + "    LATEST TIME " + timeOrNone(op.latestSeconds()) +
               "    LATEST MISSED " + number(op.tests.back().missedCount) + "    MISSED MOST: " +
               factList(child.mostMissed[static_cast<size_t>(operation)]));
  // The y passed is the chart's lower edge: 27 + 98 = 125 points below the block's top, which
  // leaves 5 points to the next block.
  drawProgressChart(pdf.canvas(), op, kMargin, top - kChartTopDrop - kChartHeight, kChartWidth, kChartHeight);
  factGrid(pdf, block, op, operation);
}

// The lessons' table from `top` down; returns where it ended.
float lessonTable(ReportDocument& pdf, float top, const ChildResults& child, const std::string& footer) {
  // Right edges of the figures' columns, after the lesson's name.
  constexpr float kColumns[] = {kMargin, 250, 310, 375, 440, 510, kRight};
  // y is always the baseline of the line last drawn; each step lowers it before drawing.
  float y = top - kHeadingDrop;
  pdf.text(kMargin, y, kHeadingSize, true, "TUTOR LESSONS: RIGHT AT THE FIRST TRY");
  if (child.lessons.empty()) {
    pdf.text(kMargin, y - kRowHeight, kTextSize, false, "NO LESSONS YET.");
    return y - kRowHeight;
  }
  // Kept as a function of the height because the column names are drawn again on each further
  // page.
  auto header = [&](float at) {
    const char* names[] = {"LESSON", "SECTIONS", "PROBLEMS", "RIGHT FIRST", "WRONG FIRST", "FIRST-TRY RATE", "TIME"};
    pdf.text(kColumns[0], at, kTextSize, true, names[0]);
    for (int i = 1; i < 7; ++i) pdf.rightAligned(kColumns[i], at, kTextSize, true, names[i]);
  };
  y -= kRowHeight + 2;
  header(y);
  for (const auto& [key, lesson] : child.lessons) {
    y -= kRowHeight;
    // Checked after lowering y and before drawing, so no row reaches into the footer. The new page
    // carries the same footer, then a heading with the child's name and the column names, and y
    // ends at the place of the row that did not fit.
    if (y < kContentBottom) {
      pdf.newPage(footer);
      y = kTitleBaseline;
      pdf.text(kMargin, y, kHeadingSize, true, "TUTOR LESSONS OF " + child.name + " (GOING ON)");
      y -= kRowHeight + 2;
      header(y);
      y -= kRowHeight;
    }
    const int rate = lesson.firstTryPercent();
    // The cells must stay in the order of the names in the header, as both are placed by the same
    // column index.
    const std::string cells[] = {lessonName(key),
                                 number(lesson.sections),
                                 number(lesson.problemsDone),
                                 number(lesson.rightFirstTry),
                                 number(lesson.wrongFirstTry),
                                 rate < 0 ? "-" : number(rate) + "%",
                                 minutesAndSeconds(lesson.seconds)};
    pdf.text(kColumns[0], y, kTextSize, false, cells[0]);
    // The first column is left-aligned and drawn above, so the figures start at 1, right-aligned
    // for their digits to line up.
    for (int i = 1; i < 7; ++i) pdf.rightAligned(kColumns[i], y, kTextSize, false, cells[i]);
  }
  return y;
}

// Draws all of one child's pages but leaves the last one open; addChild ends it. The same footer
// goes to the table for the pages it may add.
void childPages(ReportDocument& pdf, const ChildResults& child, const std::string& madeOn) {
  const std::string footer = damagedFooter(child, madeOn);
  pdf.newPage(footer);
  pdf.text(kMargin, kTitleBaseline, kTitleSize, true, "RESULTS OF " + (child.name.empty() ? "A CHILD" : child.name));
  pdf.text(kMargin, kSubtitleBaseline, kTextSize, false,
           child.firstDate.empty() ? "NO TESTS OR LESSONS YET."
                                   : "FACTS TESTS AND TUTOR LESSONS FROM " + child.firstDate + " TO " + child.lastDate +
                                         ". THE TABLES: HOW MANY TESTS EACH FACT WAS MISSED IN.");
  // Counts the blocks drawn, not the operations, so skipped ones leave no gap: with only addition
  // and division results, division stands directly below addition.
  int block = 0;
  for (int k = 0; k < kHistoryOperations; ++k) {
    const auto operation = static_cast<HistoryOperation>(k);
    if (child.of(operation).empty() && !child.hasFactStatus(operation)) continue;
    operationBlock(pdf, block++, child, operation);
  }
  // The top of the first block not used, where the rest of the page begins.
  float top = kFirstBlockTop - static_cast<float>(block) * kBlockHeight;
  if (block == 0) {
    pdf.text(kMargin, top - kHeadingDrop, kHeadingSize, true, "FACTS TESTS: NONE YET");
    top -= 2 * kRowHeight;
  }
  // All operations go on one line, with four spaces between them; without untimed runs the line is
  // left out and takes no room.
  std::string untimed;
  for (int k = 0; k < kHistoryOperations; ++k) {
    const UntimedResults& practice = child.untimed[static_cast<size_t>(k)];
    if (practice.empty()) continue;
    untimed += (untimed.empty() ? "" : "    ") + operationTitle(static_cast<HistoryOperation>(k)) + " " +
               number(practice.runs) + " (LATEST " + number(practice.latestMissed) + " MISSED)";
  }
  if (!untimed.empty()) {
    pdf.text(kMargin, top - kHeadingDrop, kTextSize, false, "UNTIMED PRACTICE, NOT IN THE TESTS ABOVE: " + untimed);
    top -= 2 * kRowHeight;
  }
  lessonTable(pdf, top - 4, child, footer);
}

// The latest time, then goals met out of tests taken: "02:05 3/7". "-" when the operation was
// never tested.
std::string classCell(const OperationResults& op) {
  if (op.empty()) return "-";
  return timeOrNone(op.latestSeconds()) + " " + number(op.goalsMet()) + "/" + number(static_cast<long>(op.tests.size()));
}

// Adds up the tries before working out the rate, so long lessons weigh more: 9 of 10 right and 0
// of 2 right give 75, where averaging 90 and 0 would give 45.
int classFirstTryPercent(const ChildResults& child) {
  LessonResults all;
  for (const auto& [key, lesson] : child.lessons) {
    all.rightFirstTry += lesson.rightFirstTry;
    all.wrongFirstTry += lesson.wrongFirstTry;
  }
  return all.firstTryPercent();
}

// What the class summary keeps of a child once its pages are out.
struct ClassLine {
  std::string name;
  std::array<std::string, kHistoryOperations> cells;
  // -1 when the child had no first tries; the page shows it as "-".
  int firstTryPercent = -1;
};

// Grows by one line per child while the pages are written, so the children's full results need not
// be kept until the end.
struct ClassSummary {
  std::vector<ClassLine> lines;
  std::array<std::vector<FactCount>, kHistoryOperations> missed;  // in the order first met
  int damaged = 0;
  std::string damagedNames;

  void add(const ChildResults& child) {
    ClassLine line{child.name, {}, classFirstTryPercent(child)};
    for (int k = 0; k < kHistoryOperations; ++k) {
      line.cells[static_cast<size_t>(k)] = classCell(child.of(static_cast<HistoryOperation>(k)));
      auto& facts = missed[static_cast<size_t>(k)];
      // Only each child's own most missed list is merged, not every missed fact. A fact that falls
      // outside every child's list does not appear, however many children missed it; the page's
      // heading says so.
      for (const auto& fact : child.mostMissed[static_cast<size_t>(k)]) {
        auto at = std::find_if(facts.begin(), facts.end(), [&](const FactCount& f) { return f.fact == fact.fact; });
        if (at == facts.end()) facts.push_back(fact);
        else at->count += fact.count;
      }
    }
    lines.push_back(std::move(line));
    // Only children with damaged lines are named in the footer, in the order they were added.
    if (child.damagedLines == 0) return;
    damaged += child.damagedLines;
    damagedNames += (damagedNames.empty() ? "" : ", ") + child.name;
  }
};

// Needs the summary complete, so it is drawn after the last child. The table of children runs over
// as many pages as it takes, then the facts missed most follow.
void classSummaryPage(ReportDocument& pdf, const ClassSummary& summary, const std::string& madeOn) {
  const std::string footer =
      "COBALT MATH REPORT OF " + madeOn + ". " +
      (summary.damaged == 0 ? std::string("EVERY LINE OF THE CHILDREN'S RESULTS HISTORIES WAS READ.")
                            : number(summary.damaged) + (summary.damaged == 1 ? " DAMAGED LINE" : " DAMAGED LINES") +
                                  " LEFT OUT (" + summary.damagedNames + ").");
  pdf.newPage(footer);
  pdf.text(kMargin, kTitleBaseline, kTitleSize, true, "CLASS SUMMARY");
  pdf.text(kMargin, kSubtitleBaseline, kTextSize, false,
           number(static_cast<long>(summary.lines.size())) + (summary.lines.size() == 1 ? " CHILD." : " CHILDREN.") +
               " EACH OPERATION: THE LATEST TEST TIME, THEN GOALS MET / TESTS TAKEN.");
  // The child's name, then a column per operation. k + 1 indexes it, so it needs one entry more
  // than there are operations.
  constexpr float kColumns[] = {kMargin, 175, 275, 375, 475};
  auto header = [&](float y) {
    pdf.text(kColumns[0], y, kTextSize, true, "CHILD");
    for (int k = 0; k < kHistoryOperations; ++k)
      pdf.text(kColumns[k + 1], y, kTextSize, true, operationTitle(static_cast<HistoryOperation>(k)));
    pdf.rightAligned(kRight, y, kTextSize, true, "TUTOR RATE");
  };
  float y = kFirstBlockTop - kHeadingDrop;
  header(y);
  for (const ClassLine& line : summary.lines) {
    y -= kRowHeight;
    // A further page starts with the column names alone, without the title.
    if (y < kContentBottom) {
      pdf.newPage(footer);
      y = kTitleBaseline;
      header(y);
      y -= kRowHeight;
    }
    pdf.text(kColumns[0], y, kTextSize, false, line.name);
    for (int k = 0; k < kHistoryOperations; ++k)
      pdf.text(kColumns[k + 1], y, kTextSize, false, line.cells[static_cast<size_t>(k)]);
    const int rate = line.firstTryPercent;
    pdf.rightAligned(kRight, y, kTextSize, false, rate < 0 ? "-" : number(rate) + "%");
  }
  y -= 2 * kRowHeight;
  // Keeps the heading and its lines together. Six rows are 57 points; with four operations the
  // last line stands 38 points below the heading, so it still clears the footer.
  if (y < kContentBottom + 6 * kRowHeight) {
    pdf.newPage(footer);
    y = kTitleBaseline;
  }
  pdf.text(kMargin, y, kHeadingSize, true, "FACTS THE CLASS MISSED MOST (TESTS MISSED IN, AMONG EACH CHILD'S MOST MISSED)");
  for (int k = 0; k < kHistoryOperations; ++k) {
    // A copy, since the summary is const and its order of first meeting is to be kept. The stable
    // sort uses that order to settle equal counts.
    auto facts = summary.missed[static_cast<size_t>(k)];
    std::stable_sort(facts.begin(), facts.end(), [](const FactCount& a, const FactCount& b) { return a.count > b.count; });
    if (facts.size() > kMostMissedShown) facts.resize(kMostMissedShown);
    y -= kRowHeight;
    pdf.text(kMargin, y, kTextSize, true, operationTitle(static_cast<HistoryOperation>(k)) + ":");
    pdf.text(kColumns[1], y, kTextSize, false, factList(facts));
  }
}

}  // namespace

// The rectangle is given by its lower left corner, hence row + 1: row 0 has its lower edge 9
// points below the table's top, row 9 has it 90 points below. Both tables take their cells from
// here.
PdfRect factGridCell(int block, int row, int column) {
  const float top = kFirstBlockTop - static_cast<float>(block) * kBlockHeight - kGridTopDrop;
  return {kGridLeft + static_cast<float>(column) * kCellSize, top - static_cast<float>(row + 1) * kCellSize, kCellSize,
          kCellSize};
}

PdfRect factStatusCell(int block, int row, int column) {
  PdfRect cell = factGridCell(block, row, column);
  // The difference is negative, -110 points, so the cell moves left while its height on the page
  // stays the same.
  cell.x += kStatusGridLeft - kGridLeft;
  return cell;
}

// The letter says the same as the colour, so the table can also be read when printed in grey. A
// fact not seen gets the default look.
StatusLook statusLook(FactStatus status) {
  switch (status) {
    case FactStatus::Known: return {0.55f, 0.82f, 0.55f, "K"};
    case FactStatus::Learning: return {1.0f, 0.85f, 0.45f, "L"};
    case FactStatus::NotSeen: break;
  }
  return {};
}

// From 1 (white) for never missed down to kDarkest for the largest count: with most at 4, a count
// of 1 gives 0.8 and 4 gives 0.2. The guard also prevents a division by zero, and min holds a
// count above most at the darkest shade.
float missedShade(int count, int most) {
  if (count <= 0 || most <= 0) return 1;
  return 1 - (1 - kDarkest) * static_cast<float>(std::min(count, most)) / static_cast<float>(most);
}

// Holds what lasts from the first child to finish. It is defined here so that the types of the
// unnamed namespace stay out of the header.
struct ReportPdf::Writing {
  Writing(std::function<void(std::string_view)> write, std::string date, Paper paper)
      : pdf(std::move(write), paper), madeOn(std::move(date)) {}
  ReportDocument pdf;
  std::string madeOn;
  ClassSummary summary;
};

ReportPdf::ReportPdf(std::function<void(std::string_view)> write, std::string madeOn, Paper paper)
    : writing_(std::make_unique<Writing>(std::move(write), std::move(madeOn), paper)) {}

// Defined here, where Writing is complete: the unique_ptr needs the full type to delete it.
ReportPdf::~ReportPdf() = default;

// Ending the page at once hands the child's last page to the writer instead of holding it until
// the next child.
void ReportPdf::addChild(const ChildResults& child) {
  childPages(writing_->pdf, child, writing_->madeOn);
  writing_->pdf.endPage();
  writing_->summary.add(child);
}

// The child counts in the class summary but gets no pages; it shows only when finish is asked for
// that summary.
void ReportPdf::addSummaryLineOnly(const ChildResults& child) { writing_->summary.add(child); }

// To be called once, after the last child. With neither children's pages nor a summary it draws
// one page saying so, since the document would otherwise have no page.
void ReportPdf::finish(bool classSummary) {
  ReportDocument& pdf = writing_->pdf;
  if (classSummary) classSummaryPage(pdf, writing_->summary, writing_->madeOn);
  if (!pdf.anyPage()) {
    pdf.newPage("COBALT MATH REPORT OF " + writing_->madeOn + ".");
    pdf.text(kMargin, kTitleBaseline, kTitleSize, true, "NO RESULTS YET");
  }
  pdf.finish();
}

// Makes the whole report in memory. bytes is declared before pdf because the writing function
// refers to it and must not outlive it.
std::string renderReportPdf(const ReportRequest& request) {
  std::string bytes;
  ReportPdf pdf([&bytes](std::string_view piece) { bytes += piece; }, request.madeOn);
  for (const ChildResults& child : request.children) pdf.addChild(child);
  pdf.finish(request.classSummary);
  return bytes;
}

}  // namespace cobalt
