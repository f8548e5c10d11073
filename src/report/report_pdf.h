#pragma once
// The teacher's report as a PDF: a page for each child (per operation the chart of the tests
// over the dates, the table of facts shaded by how often each was missed and beside it the
// facts the child knows and is learning; the tutor's
// first-try rate per lesson; a footer naming the history lines that could not be read) and,
// for a class, a summary page.
#include <functional>

#include "host/paper/paper.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_model.h"

namespace cobalt {

// US Letter in points, as the worksheets print.
inline constexpr float kReportPageWidth = 612;
inline constexpr float kReportPageHeight = 792;

struct PdfRect {
  float x = 0;  // left, points from the left edge
  float y = 0;  // bottom, points from the bottom edge
  float width = 0;
  float height = 0;
};

// Where the fact table's cell stands on a child's page, for the `block`-th operation shown
// there (0 for the first operation that has tests).
PdfRect factGridCell(int block, int row, int column);

// Where the cell of what the child knows of a fact stands, beside the fact table.
PdfRect factStatusCell(int block, int row, int column);
// The fill of a known / learning / not seen cell, and the letter in it ("K", "L", "").
struct StatusLook {
  float red = 1, green = 1, blue = 1;
  const char* letter = "";
};
StatusLook statusLook(FactStatus status);

// The grey of a cell missed `count` times when the most missed fact was missed `most` times:
// 1 (white) for never, darker the more often, 0.2 at the most.
float missedShade(int count, int most);

// The report written as it is made: each child's pages go out (to `write`, in order) as the
// child is added, so a class of any size holds one child's pages at a time; the class summary
// keeps a line a child.
class ReportPdf {
 public:
  // `madeOn` ("yyyy-mm-dd") is printed on every page. `write` may throw (FileError).
  // Laid out on Letter; on other paper each page is scaled to fit it.
  ReportPdf(std::function<void(std::string_view)> write, std::string madeOn, Paper paper = Paper::Letter);
  ~ReportPdf();
  ReportPdf(const ReportPdf&) = delete;
  ReportPdf& operator=(const ReportPdf&) = delete;

  void addChild(const ChildResults& child);
  // A child with nothing to show: a line of the class summary, no pages of its own.
  void addSummaryLineOnly(const ChildResults& child);
  // The summary page when asked for (a page saying there are no results when nothing else
  // was written), then the end of the file.
  void finish(bool classSummary);

 private:
  struct Writing;
  std::unique_ptr<Writing> writing_;
};

struct ReportRequest {
  std::vector<ChildResults> children;
  bool classSummary = false;  // a summary page after the children's pages
  std::string madeOn;         // "yyyy-mm-dd", printed on every page
};

// The whole report in memory (one child's, or a test's).
std::string renderReportPdf(const ReportRequest& request);

}  // namespace cobalt
