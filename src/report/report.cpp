#include "report/report.h"

#include <algorithm>

#include "host/disk/files.h"
#include "report/report_csv.h"
#include "report/report_pdf.h"
#include "shared/fact_record.h"
#include "shared/results_history.h"

namespace cobalt {

namespace {

std::string nameFor(const ReportSource& source, const HistoryRead& history) {
  if (!source.name.empty()) return source.name;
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

ChildResults childPage(const FileTable& files, const std::string& name, const HistoryRead& lines) {
  ChildResults child = childResults(name, lines);
  addFactStatus(child, readFactRecord(files, recordName(lines), lines));
  return child;
}

void addChildren(const FileTable& files, const ReportSource& source, const HistoryRead& history,
                 std::vector<ChildResults>& children) {
  auto byChild = historiesByChild(history);
  const auto named = std::count_if(byChild.begin(), byChild.end(), [](const auto& c) { return !c.first.empty(); });
  if (!source.name.empty() || named < 2) {
    children.push_back(childPage(files, nameFor(source, history), history));
    return;
  }
  for (auto& [name, lines] : byChild)
    children.push_back(childPage(files, name.empty() ? source.disk.filename().string() : name, lines));
}

}  // namespace

ReportFiles makeReport(const std::vector<ReportSource>& sources, bool classSummary, const std::string& madeOn) {
  ReportRequest request;
  request.classSummary = classSummary;
  request.madeOn = madeOn;
  for (const ReportSource& source : sources) {
    const FileTable files(source.disk);
    const HistoryRead history = readHistory(files);
    addChildren(files, source, history, request.children);
  }
  return {renderReportPdf(request), reportCsv(request.children)};
}

ReportFiles makeClassReport(const HistoryRead& collected, const std::string& madeOn) {
  ReportRequest request;
  request.classSummary = true;
  request.madeOn = madeOn;
  for (auto& [name, lines] : historiesByChild(collected)) request.children.push_back(childResults(name, lines));
  return {renderReportPdf(request), reportCsv(request.children)};
}

}  // namespace cobalt
