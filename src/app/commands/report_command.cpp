/*
 * Makes the teacher's report as a PDF with a CSV beside it. Results come either from the
 * children's disks or, for a class, from collected places or a record store; both routes end in
 * the same pair of files. The paper size, the source and the output names are settled before
 * anything is written. Messages go to the error stream, and the return value tells a refused
 * request (2) from a failure while working (1), with a failed --lrs read counted among the latter.
 */
#include "app/commands/report_command.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>

#include "app/household/chosen_disks.h"
#include "app/sharing/sharing_config.h"
#include "report/class_results.h"
#include "sharing/lrs_reader.h"
#include "report/zip_entries.h"
#include "app/command_line.h"
#include "app/household/data_folder.h"
#include "host/disk/atomic_file.h"
#include "host/text/calendar.h"
#include "host/disk/files.h"
#include "host/paper/paper.h"
#include "report/report_error.h"
#include "report/report.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultReportFile = "cobalt-report.pdf";

long today() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The tm fields count years from 1900 and months from 0, hence the two corrections.
  return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The disks the report covers; sets error when there are none to be had.
std::vector<ReportSource> reportSources(const CommandLine& cl, std::string& error, std::ostream& err) {
  std::vector<ReportSource> sources;
  for (const auto& disk : disksOfCommandLine(cl, error, &err)) sources.push_back({disk.child, disk.folder});
  return sources;
}

// marks.pdf and marks both give marks.csv. A name already ending in .csv comes back unchanged,
// which the caller uses to detect a clash.
fs::path csvBeside(const fs::path& pdf) {
  fs::path csv = pdf;
  csv.replace_extension(".csv");
  return csv;
}

// The class's collected lines: from the places of --class, or the record store of --lrs.
std::optional<HistoryRead> classResults(const CommandLine& cl, std::string& error) {
  if (!cl.lrs) {
    std::vector<fs::path> places(cl.classPlaces.begin(), cl.classPlaces.end());
    CollectedResults collected = collectClassResults(places);
    // The error is set but a value is still returned below, so callers must look at the error text
    // before using the result.
    if (collected.filesRead == 0) error = "no results history (RESULTS.CSV, RESULTS-*.csv, a saved-disk zip) is in " + cl.classPlaces.front();
    return std::move(collected.read);
  }
  const LrsConfig config = readLrsConfig();
  if (!config.settings) {
    // A file that is there but unusable brings its own message; a missing one is reported by its
    // path.
    error = config.present ? config.error
                           : "--lrs reads with the key and secret of " + config.file.string() + ", which is not there";
    return std::nullopt;
  }
  LrsSettings settings = *config.settings;
  // The key and secret stay those of the file while the address is the one from the command line.
  // It is given a closing slash unless it has one; the empty test keeps back() off an empty
  // string.
  settings.endpoint = cl.lrs->empty() || cl.lrs->back() != '/' ? *cl.lrs + "/" : *cl.lrs;
  const auto client = makeHttpClient();
  if (!client) {
    error = "this build cannot reach the network";
    return std::nullopt;
  }
  CollectedLines lines;
  error = readStoredResults(settings, *client, lines);
  if (!error.empty()) return std::nullopt;
  return lines.results(0).read;
}

}  // namespace

int runReportCommand(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  // The paper follows --paper, else the locale, as the worksheets' does.
  const std::optional<Paper> paper = cl.paper ? parsePaper(*cl.paper) : paperFromEnvironment(std::getenv);
  if (!paper) {
    err << "cobalt: --paper takes a4 or letter, found \"" << *cl.paper << "\"\n";
    return 2;
  }
  try {
    const bool ofClass = !cl.classPlaces.empty() || cl.lrs;
    std::string error;
    std::vector<ReportSource> sources;
    std::optional<HistoryRead> collected;
    // Both branches report trouble through error, and collected is dereferenced further down only
    // because an empty error guarantees it holds a value.
    if (ofClass) collected = classResults(cl, error);
    else sources = reportSources(cl, error, err);
    if (!error.empty()) {
      err << "cobalt: " << error << '\n';
      return ofClass && cl.lrs ? 1 : 2;
    }
    const fs::path pdfFile = cl.out ? fs::path(*cl.out) : fs::path(kDefaultReportFile);
    const fs::path csvFile = csvBeside(pdfFile);
    // With equal names the CSV written last would replace the PDF.
    if (csvFile == pdfFile) {
      err << "cobalt: --out wants a file name that is not itself a .csv file\n";
      return 2;
    }
    // --date replaces today's date, so a report can be made with a fixed date on it.
    const std::string madeOn = civilDateText(cl.startDay.value_or(today()));
    std::string csv;
    if (ofClass) {
      const ReportFiles files = makeClassReport(*collected, madeOn, *paper);
      writeFileAtomically(pdfFile, files.pdf);
      csv = files.csv;
    } else {
      // The PDF goes to its file page by page; it appears only when whole.
      AtomicFileWriter pdf(pdfFile);
      // Passes each piece of the PDF to the writer as it is made and fills csv along the way, so
      // csv is complete only after this call. An exception skips the commit.
      makeReport(
          sources, cl.allChildren, madeOn, [&pdf](std::string_view bytes) { pdf.write(bytes); }, csv, *paper);
      pdf.commit();
    }
    // Written after the PDF, so a failure here leaves a new PDF without its matching CSV.
    writeFileAtomically(csvFile, csv);
    out << "cobalt: the report is in " << pdfFile.string() << " and " << csvFile.string() << '\n';
    return 0;
  } catch (const FileError& error) {
    err << "cobalt: " << error.what() << '\n';
  } catch (const ZipError& error) {
    err << "cobalt: " << error.what() << '\n';
  } catch (const ReportError& error) {
    err << "cobalt: " << error.what() << '\n';
  }
  // Reached only from the catch blocks above.
  return 1;
}

}  // namespace cobalt
