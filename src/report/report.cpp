/*
 * Turns results histories into a PDF and a CSV that cover the same children in the same order. The
 * disk reports read each source in turn, split its history by child and pass each child to both
 * outputs. The class report starts from lines already collected and opens no disk, so its pages
 * get no fact status. In both, finish comes after the last child.
 */
#include "report/report.h"

#include <algorithm>

#include "host/disk/files.h"
#include "report/report_csv.h"
#include "report/report_pdf.h"
#include "shared/facts/record.h"
#include "shared/records/results_history.h"

namespace cobalt {

namespace {

std::string nameFor(const ReportSource& source, const HistoryRead& history) {
  if (!source.name.empty()) return source.name;
  // Searches from the end, so the latest line that carries a name decides.
  for (auto e = history.entries.rbegin(); e != history.entries.rend(); ++e)
    if (!e->child.empty()) return e->child;
  return source.disk.filename().string();
}

// A disk the children of a family share holds several names: each child's lines apart, in the
// order the children first appear, so nobody's figures are put under another's name.
std::vector<std::pair<std::string, HistoryRead>> historiesByChild(const HistoryRead& history) {
  std::vector<std::pair<std::string, HistoryRead>> children;
  for (const HistoryEntry& e : history.entries) {
    auto child = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.first == e.child; });
    // A damaged line cannot be tied to a child, so each child gets the history's whole count: 2
    // damaged lines show as 2 for both ANN and BEN. insert returns a valid iterator even when the
    // vector has moved.
    if (child == children.end()) child = children.insert(children.end(), {e.child, HistoryRead{{}, history.damagedLines}});
    child->second.entries.push_back(e);
  }
  return children;
}

// The name a child's lines carry (the facts practice keeps its record under it).
std::string recordName(const HistoryRead& lines) {
  for (auto e = lines.entries.rbegin(); e != lines.entries.rend(); ++e)
    if (!e->child.empty()) return e->child;
  return "";
}

// The page's title and the record's key can differ: a name given with the source heads the page,
// but the fact record is looked up by the name in the lines.
ChildResults childPage(const FileTable& files, const std::string& name, const HistoryRead& lines) {
  ChildResults child = childResults(name, lines);
  addFactStatus(child, readFactRecord(files, recordName(lines), lines));
  return child;
}

template <typename Add>
void addChildren(const FileTable& files, const ReportSource& source, const HistoryRead& history, const Add& add) {
  auto byChild = historiesByChild(history);
  const auto named = std::count_if(byChild.begin(), byChild.end(), [](const auto& c) { return !c.first.empty(); });
  // A given name, or fewer than two names in the history, puts everything on one page: lines of
  // ANN and lines without a name all go under ANN. With ANN, BEN and nameless lines there are
  // three pages, the last under the folder's name. An empty history still yields one child.
  if (!source.name.empty() || named < 2) {
    add(childPage(files, nameFor(source, history), history));
    return;
  }
  for (auto& [name, lines] : byChild) add(childPage(files, name.empty() ? source.disk.filename().string() : name, lines));
}

}  // namespace

// Replaces whatever csv held; the PDF leaves in pieces through the callback, while the CSV grows
// in memory.
void makeReport(const std::vector<ReportSource>& sources, bool classSummary, const std::string& madeOn,
                const std::function<void(std::string_view)>& pdf, std::string& csv, Paper paper) {
  ReportPdf report(pdf, madeOn, paper);
  csv = std::string(kReportCsvHeader) + "\n";
  for (const ReportSource& source : sources) {
    const FileTable files(source.disk);
    addChildren(files, source, readHistory(files), [&](const ChildResults& child) {
      // In a class's report a child without tests is a line of the summary, not an empty page.
      if (classSummary && !hasResults(child))
        report.addSummaryLineOnly(child);
      else
        report.addChild(child);
      // Runs for both branches, so a child without a page still has its CSV lines.
      csv += childCsvLines(child);
    });
  }
  report.finish(classSummary);
}

// Collects the streamed pieces in a string, for callers that want both files whole.
ReportFiles makeReport(const std::vector<ReportSource>& sources, bool classSummary, const std::string& madeOn,
                       Paper paper) {
  ReportFiles files;
  makeReport(
      sources, classSummary, madeOn, [&files](std::string_view piece) { files.pdf += piece; }, files.csv, paper);
  return files;
}

ReportFiles makeClassReport(const HistoryRead& collected, const std::string& madeOn, Paper paper) {
  ReportFiles files;
  ReportPdf report([&files](std::string_view piece) { files.pdf += piece; }, madeOn, paper);
  files.csv = std::string(kReportCsvHeader) + "\n";
  for (auto& [name, lines] : historiesByChild(collected)) {
    const ChildResults child = childResults(name, lines);
    report.addChild(child);
    files.csv += childCsvLines(child);
  }
  report.finish(true);
  return files;
}

}  // namespace cobalt
