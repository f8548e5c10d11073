/*
 * Writes the report on the chosen disks as a PDF with a CSV file beside it. runReportCommand
 * settles the disks and both file names before it opens anything for writing; makeReport then
 * streams the PDF through a callback and collects the CSV in memory. The exit code is 0 when both
 * files are written, 2 when the disks or the --out name will not do, and 1 after a FileError or
 * ReportError.
 */
#include "app/report_command.h"

#include <ctime>
#include <ostream>

#include "app/child_disks.h"
#include "app/command_line.h"
#include "app/data_folder.h"
#include "host/disk/atomic_file.h"
#include "host/text/calendar.h"
#include "host/disk/files.h"
#include "report/report_error.h"
#include "report/report.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultReportFile = "cobalt-report.pdf";

// The day by the local clock, not UTC. tm_year counts from 1900 and tm_mon from 0, so January
// arrives as 0 and is passed on as 1.
long today() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The disks the report covers; sets error when there are none to be had.
std::vector<ReportSource> reportSources(const CommandLine& cl, std::string& error) {
  if (cl.disk) {
    std::error_code ec;
    // Sets the error but still returns the folder below, which is why runReportCommand tests the
    // error and not the list.
    if (!fs::is_directory(*cl.disk, ec)) error = "the disk folder " + *cl.disk + " does not exist";
    return {{"", fs::path(*cl.disk)}};
  }
  if (cl.child) {
    const auto disk = findChildDisk(*cl.child);
    if (!disk) {
      error = "there is no disk for a child named \"" + *cl.child + "\" in " + childDisksFolder().string();
      return {};
    }
    return {{disk->name, disk->folder}};
  }
  if (cl.allChildren) {
    std::vector<ReportSource> sources;
    for (const auto& disk : allChildDisks()) sources.push_back({disk.name, disk.folder});
    if (sources.empty()) error = "there are no children's disks in " + childDisksFolder().string();
    return sources;
  }
  // The only child's disk; with several, the report must be told whose.
  const auto disks = allChildDisks();
  if (disks.size() == 1) return {{disks.front().name, disks.front().folder}};
  error = disks.empty() ? "there are no children's disks in " + childDisksFolder().string()
                        : "several children have disks: choose one with --child NAME, or --all-children";
  return {};
}

// "marks.pdf" and "marks" both give "marks.csv"; only the last extension is replaced, so
// "marks.v2.pdf" gives "marks.v2.csv".
fs::path csvBeside(const fs::path& pdf) {
  fs::path csv = pdf;
  csv.replace_extension(".csv");
  return csv;
}

}  // namespace

int runReportCommand(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  try {
    std::string error;
    const std::vector<ReportSource> sources = reportSources(cl, error);
    if (!error.empty()) {
      err << "cobalt: " << error << '\n';
      return 2;
    }
    const fs::path pdfFile = cl.out ? fs::path(*cl.out) : fs::path(kDefaultReportFile);
    const fs::path csvFile = csvBeside(pdfFile);
    // With --out marks.csv both names would be the same and the CSV would replace the PDF, so this
    // is refused before the writer is made.
    if (csvFile == pdfFile) {
      err << "cobalt: --out wants a file name that is not itself a .csv file\n";
      return 2;
    }
    // The PDF goes to its file page by page; it appears only when whole.
    AtomicFileWriter pdf(pdfFile);
    std::string csv;
    makeReport(sources, cl.allChildren, civilDateText(cl.startDay.value_or(today())),
               [&pdf](std::string_view bytes) { pdf.write(bytes); }, csv);
    // An exception from makeReport skips this line and the CSV, so neither file is put in place.
    // The CSV comes second: if writing it fails, the new PDF is already there and the code is 1.
    pdf.commit();
    writeFileAtomically(csvFile, csv);
    out << "cobalt: the report is in " << pdfFile.string() << " and " << csvFile.string() << '\n';
    return 0;
  } catch (const FileError& error) {
    err << "cobalt: " << error.what() << '\n';
  } catch (const ReportError& error) {
    err << "cobalt: " << error.what() << '\n';
  }
  // Reached only from the two handlers above.
  return 1;
}

}  // namespace cobalt
