// The teacher's report for a class: 30 children's disks, each with a school year of results
// history (a facts test and a tutor section on each of 190 school days), as PDF and CSV; the
// whole command for 1, 30 and 300 children as its own process (time and its own peak memory);
// and the history's own costs at that size: an append (the whole file written anew) and a read.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "host/text/calendar.h"
#include "host/disk/files.h"
#include "report/report.h"
#include "shared/records/results_history.h"
#include "child_process.h"
#include "sharing/xapi_statement.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

// Fills folders with synthetic history files and times the report and history code over them. A
// seeded generator drives one child's text, which is built through the same historyLine used for
// both kinds of entry, so the input repeats exactly from run to run. The report benchmarks read a
// folder for each child, while the history benchmarks put the first child's text on a disk of
// their own. Setup stays outside the timed work, either ahead of the loop or under paused timing.
constexpr int kChildren = 30;
constexpr int kSchoolDays = 190;
// Counted in days from 1970-01-01: 20454 days reach 2026-01-01, and 249 more reach 7 September.
constexpr long kFirstDay = 20703;  // 2026-09-07, a Monday

// A fixed-seed generator: the same class every run.
struct Dice {
  // Holds the whole generator state, so an extra or reordered roll changes everything generated
  // after it.
  std::uint32_t state;
  int roll(int sides) {
    state = state * 1664525u + 1013904223u;
    // The low bits of a generator modulo 2^32 repeat quickly, so eight are dropped before the
    // remainder. The result runs from 0 to sides - 1, and sides must be positive.
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(sides));
  }
};

// Returns the header and 380 lines, two for each school day. The seed depends on the child's
// number alone (0 gives 1, 1 gives 7920), so equal arguments give equal text.
std::string yearOfHistory(int child) {
  Dice dice{static_cast<std::uint32_t>(child * 7919 + 1)};
  const std::string name = "CHILD" + std::to_string(child + 1);
  std::string text = std::string(kHistoryHeader) + "\n";
  long day = kFirstDay;
  for (int school = 0; school < kSchoolDays; ++school, ++day) {
    if ((day + 4) % 7 >= 5) day += 2;  // over the weekend
    HistoryEntry test;
    test.date = civilDateText(day);
    test.time = "09:10:00";
    test.child = name;
    test.operation = static_cast<HistoryOperation>(school % kHistoryOperations);
    test.factsAsked = test.operation == HistoryOperation::Division ? 90 : 100;
    // Times shrink over the year: 420 to 509 seconds on the first day, 231 to 320 on the last.
    test.seconds = 420 - school + dice.roll(90);
    const int missed = dice.roll(7);
    for (int m = 0; m < missed; ++m) {
      const int tens = 2 + dice.roll(8), units = 1 + dice.roll(9);
      // Indexed by the operation's numeric value, so the order must match HistoryOperation.
      const char* signs[] = {" + ", " - ", " X ", " / "};
      // Keeps answers whole and positive: tens 7 and units 5 give "12 - 5" or "35 / 5".
      const int first = test.operation == HistoryOperation::Subtraction ? tens + units
                        : test.operation == HistoryOperation::Division   ? tens * units
                                                                         : tens;
      const std::string fact = std::to_string(first) + signs[static_cast<int>(test.operation)] + std::to_string(units);
      // A repeated fact is dropped, so the list may be shorter than the number rolled.
      if (std::find(test.missedFacts.begin(), test.missedFacts.end(), fact) == test.missedFacts.end())
        test.missedFacts.push_back(fact);
    }
    // May exceed the listed facts by one.
    test.missedCount = static_cast<int>(test.missedFacts.size()) + dice.roll(2);
    test.goalMaxMissed = 4;
    test.goalTime = "05:00";
    // Repeats the goal set above, 05:00 being 300 seconds, so change them together. Day index 120
    // is the first that can meet it.
    test.goalMet = test.seconds <= 300 && test.missedCount <= 4;
    text += historyLine(test) + "\n";

    HistoryEntry lesson;
    lesson.kind = HistoryKind::TutorSection;
    lesson.date = test.date;
    lesson.time = "10:30:00";
    lesson.child = name;
    lesson.operation = static_cast<HistoryOperation>(dice.roll(3));
    lesson.level = 1 + dice.roll(2);
    lesson.decimal = dice.roll(4) == 0;
    lesson.rightFirstTry = 5 + dice.roll(10);
    lesson.wrongFirstTry = dice.roll(5);
    lesson.problemsDone = lesson.rightFirstTry + lesson.wrongFirstTry + 5;
    lesson.seconds = 300 + dice.roll(600);
    text += historyLine(lesson) + "\n";
  }
  return text;
}

// The children's disks as the package keeps them under a data folder: numbered folders, the
// child's name in the header record of its "MESS".
class ClassDisks {
 public:
  explicit ClassDisks(int children = kChildren) {
    for (int child = 0; child < children; ++child) {
      const auto folder = root_.path() / "cobalt-math" / "children" / std::to_string(child + 1);
      std::filesystem::create_directories(folder);
      std::string header = "CHILD" + std::to_string(child + 1);
      header.resize(20, ' ');
      header += " 1   1";
      header.resize(41, ' ');
      std::ofstream(folder / "MESS", std::ios::binary) << header;
      std::ofstream(folder / kHistoryFileName, std::ios::binary) << yearOfHistory(child % kChildren);
      sources_.push_back({"", folder});
    }
  }
  const std::vector<ReportSource>& sources() const { return sources_; }
  const std::filesystem::path& dataHome() const { return root_.path(); }

 private:
  // The sources point into this folder, so the object must outlive their use.
  test::TempDisk root_;
  std::vector<ReportSource> sources_;
};

void ClassReportOfASchoolYear(benchmark::State& state) {
  const ClassDisks disks;
  size_t pdfBytes = 0, csvBytes = 0;
  for (auto _ : state) {
    const ReportFiles files = makeReport(disks.sources(), true, "2027-06-30");
    pdfBytes = files.pdf.size();
    csvBytes = files.csv.size();
    benchmark::DoNotOptimize(files);
  }
  state.counters["pdf_kib"] = benchmark::Counter(static_cast<double>(pdfBytes) / 1024);
  state.counters["csv_kib"] = benchmark::Counter(static_cast<double>(csvBytes) / 1024);
}
BENCHMARK(ClassReportOfASchoolYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void OneChildsReportOfASchoolYear(benchmark::State& state) {
  const ClassDisks disks;
  // Setup still builds all the folders, but only the first is reported on.
  const std::vector<ReportSource> one = {disks.sources().front()};
  for (auto _ : state) benchmark::DoNotOptimize(makeReport(one, false, "2027-06-30"));
}
BENCHMARK(OneChildsReportOfASchoolYear)->Unit(benchmark::kMillisecond)->Iterations(10);

// `cobalt --report --all-children` for a class of N children, as the teacher runs it: wall time
// and the program's own peak resident memory (COBALT_BENCH_BINARY: another build's).
void ClassReportCommand(benchmark::State& state) {
  const ClassDisks disks(static_cast<int>(state.range(0)));
  const std::string binary = bench::cobaltBinary();
  const auto pdf = disks.dataHome() / "report.pdf";
  bench::MeasuredRun run;
  for (auto _ : state) {
    run = bench::runMeasured({binary, "--report", "--all-children", "--date", "2027-06-30", "--out", pdf.string()},
                             {"XDG_DATA_HOME=" + disks.dataHome().string(), "XDG_CONFIG_HOME=" + disks.dataHome().string()});
    if (!run.ok) {
      state.SkipWithError("the report command failed");
      return;
    }
    state.SetIterationTime(run.seconds);
  }
  state.counters["peak_MiB"] = run.peakMiB;
  state.counters["pdf_MiB"] = static_cast<double>(std::filesystem::file_size(pdf)) / (1024.0 * 1024.0);
}
BENCHMARK(ClassReportCommand)->Arg(1)->Arg(30)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// An append at the end of the year: the whole file (about 60 KiB) read and written anew.
void HistoryAppendAfterASchoolYear(benchmark::State& state) {
  test::TempDisk disk;
  const std::string year = yearOfHistory(0);
  HistoryEntry entry;
  entry.date = "2027-06-30";
  entry.time = "09:00:00";
  entry.child = "CHILD1";
  entry.factsAsked = 100;
  entry.goalTime = "05:00";
  for (auto _ : state) {
    state.PauseTiming();
    // Restores the year's file each time, otherwise every append would meet a longer file than the
    // last.
    disk.write(kHistoryFileName, year);
    state.ResumeTiming();
    FileTable files(disk.path());
    appendHistory(files, entry);
  }
  state.counters["file_kib"] = benchmark::Counter(static_cast<double>(year.size()) / 1024);
}
BENCHMARK(HistoryAppendAfterASchoolYear)->Unit(benchmark::kMicrosecond)->Iterations(50);

void HistoryReadOfASchoolYear(benchmark::State& state) {
  test::TempDisk disk;
  disk.write(kHistoryFileName, yearOfHistory(0));
  // Built once outside the loop, unlike in the append benchmark, so only the read is timed.
  const FileTable files(disk.path());
  for (auto _ : state) benchmark::DoNotOptimize(readHistory(files));
}
BENCHMARK(HistoryReadOfASchoolYear)->Unit(benchmark::kMicrosecond);

// What a send of a year's queued results builds before it goes to the record store: each
// line read back and made a statement, the batches as JSON text.
void StatementsOfASchoolYear(benchmark::State& state) {
  const HistoryRead year = parseHistoryText(yearOfHistory(0));
  std::vector<std::string> lines;
  for (const auto& entry : year.entries) lines.push_back(historyLine(entry));
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& line : lines) {
      HistoryEntry entry;
      parseHistoryLine(line, entry);
      bytes += xapiStatement(entry, line, {"https://school.example/"}, "Z").dump().size();
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["statements"] = static_cast<double>(lines.size());
  }
}
BENCHMARK(StatementsOfASchoolYear)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace cobalt
