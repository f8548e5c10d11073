#include "report/report.h"

#include "host/files.h"
#include "report/report_csv.h"
#include "report/report_pdf.h"
#include "shared/results_history.h"

namespace cobalt {

namespace {

std::string nameFor(const ReportSource& source, const HistoryRead& history) {
  if (!source.name.empty()) return source.name;
  for (auto e = history.entries.rbegin(); e != history.entries.rend(); ++e)
    if (!e->child.empty()) return e->child;
  return source.disk.filename().string();
}

}  // namespace

ReportFiles makeReport(const std::vector<ReportSource>& sources, bool classSummary, const std::string& madeOn) {
  ReportRequest request;
  request.classSummary = classSummary;
  request.madeOn = madeOn;
  for (const ReportSource& source : sources) {
    const FileTable files(source.disk);
    const HistoryRead history = readHistory(files);
    request.children.push_back(childResults(nameFor(source, history), history));
  }
  return {renderReportPdf(request), reportCsv(request.children)};
}

}  // namespace cobalt
