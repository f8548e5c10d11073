// Whole SHEETS runs on the headless host with the desktop's print path: which command the
// finished PDF goes to is chosen by what the (stand-in) desktop has configured, and the
// printed event says what really happened.
#include <gtest/gtest.h>

#include "support/fake_desktop.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

TEST(SheetsPrintPath, TheFinishedSheetsTakeTheWayTheDesktopOffers) {
  // One way of printing: the option and the desktop's default printer go in, the event's result
  // and short notice and the command expected to run come out.
  struct Case {
    const char* what;
    std::string printer;        // --printer
    std::string defaultPrinter;  // "" none configured
    std::string result;
    std::string shortNotice;
    bool queued, viewed;
  };
  const Case cases[] = {
      {"a printer configured", "auto", "office", "sent", "SENT TO PRINTER", true, false},
      {"no printer: the viewer", "auto", "", "opened", "NO PRINTER: OPENED PRINT001.PDF", false, true},
      {"saved only, for scripts", "pdf", "office", "saved", "SAVED TO PRINT001.PDF", false, false},
      {"always the queue", "lp", "office", "sent", "SENT TO PRINTER", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new desktop and disk for every case, so the recorded calls and the file name PRINT001.PDF
    // belong to this run alone.
    test::FakeDesktop desktop;
    if (!c.defaultPrinter.empty()) desktop.setDefaultPrinter(c.defaultPrinter);
    test::TempDisk disk;
    test::RunOptions options;
    options.program = "SHEETS";
    options.disk = disk.path();
    // The sign, then three sheets. They still make a single job, as the one printed event below
    // shows.
    options.keys = "x3<Enter>";
    options.extraArgs = {"--printer", c.printer};
    const auto run = test::runHeadless(options);
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

    // Made absolute and normalised because it is compared as text with the event's notice and with
    // the recorded command lines.
    const fs::path pdf = fs::absolute(disk.path() / "PRINT001.PDF").lexically_normal();
    ASSERT_TRUE(fs::exists(pdf)) << "the PDF stays in the data folder whichever way it went";
    const auto printed = run.eventsOf("printed");
    ASSERT_EQ(printed.size(), 1u) << "one job for the whole run";
    EXPECT_EQ(printed[0]["result"], c.result);
    EXPECT_EQ(printed[0]["short"], c.shortNotice);
    if (c.result == "saved") {
      EXPECT_EQ(printed[0]["where"], "SAVED TO " + pdf.string());
    }
    if (c.result == "opened") {
      EXPECT_EQ(printed[0]["where"], "NO PRINTER: OPENED " + pdf.string() + " IN THE VIEWER");
    }

    // The default printer is named with -d only when the program looked it up itself. With "auto"
    // the call is lp -s -d office -- and the path; with "lp" the -d part is absent and the queue
    // is left to lp.
    const std::string queue = c.printer == "lp" ? "" : "\t-d\t" + c.defaultPrinter;
    EXPECT_EQ(desktop.callsOf("lp"),
              c.queued ? std::vector<std::string>{"lp\t-s" + queue + "\t--\t" + pdf.string()} : std::vector<std::string>{});
    EXPECT_EQ(desktop.callsOf("xdg-open"),
              c.viewed ? std::vector<std::string>{"xdg-open\t" + pdf.string()} : std::vector<std::string>{});
    // With "pdf" or "lp" the way is already fixed, so asking for the configured printers would be
    // a needless call.
    if (c.printer != "auto") {
      EXPECT_TRUE(desktop.callsOf("lpstat").empty()) << "only the desktop's way asks";
    }
    // Printing happens as the program leaves, before the chain to the teacher menu.
    const auto chain = run.chain();
    // However the sheets were delivered, the run must still hand over to the next program.
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ((*chain)["to"], "TOLVEN");
  }
}

TEST(SheetsPrintPath, NothingPrintedNothingHandedOn) {
  test::FakeDesktop desktop;
  desktop.setDefaultPrinter("office");
  test::TempDisk disk;
  test::RunOptions options;
  options.program = "SHEETS";
  options.disk = disk.path();
  // A count of zero ends the run normally without a job.
  options.keys = "x0<Enter>";
  options.extraArgs = {"--printer", "auto"};
  const auto run = test::runHeadless(options);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.eventsOf("printed").empty());
  // Stricter than checking lp alone: even the question for a default printer must not be asked
  // when there is nothing to print.
  EXPECT_TRUE(desktop.calls().empty());
  EXPECT_FALSE(disk.exists("PRINT001.PDF"));
}

}  // namespace
}  // namespace cobalt
