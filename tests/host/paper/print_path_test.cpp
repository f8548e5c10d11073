// The way a finished printout takes to paper, chosen by what the desktop has configured: the
// stand-in commands record every call, so the tests see exactly what would have run.
#include "host/paper/print_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fake_desktop.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

// Gives each test its own disk with a finished printout in a folder whose name holds blanks, a
// semicolon and a $( ). Where a command ran through a shell or split its arguments, the recorded
// call would differ from the expected one.
class PrintPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder name a shell would take apart: it must reach the commands as one argument.
    folder_ = disk_.path() / "class 3b; $(rm -rf x)";
    fs::create_directories(folder_);
    pdf_ = folder_ / "PRINT001.PDF";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a test delivers it.
    std::ofstream(pdf_) << "%PDF-1.4\n";
  }
  std::string lpCall(const std::string& queue) const {
    return "lp\t-s" + (queue.empty() ? std::string() : "\t-d\t" + queue) + "\t--\t" + pdf_.string();
  }

  test::TempDisk disk_;
  fs::path folder_;
  fs::path pdf_;
};

// Walks the desktop route down its choices: the default printer, else the only queue there is,
// else the viewer, and if the viewer fails the PDF is just kept. With several queues and no
// default none is guessed at.
TEST_F(PrintPathTest, DesktopRouteFollowsWhatIsConfigured) {
  struct Case {
    const char* what;
    bool printSystem;
    std::string defaultPrinter;
    std::vector<std::string> queues;
    int viewerExit;
    PrintOutcome::Result result;
    std::string lpQueue;  // "" when lp must not run
    bool viewer;
    std::string notice;
    std::string shortNotice;
  };
  // Marks the place of the file in the expected notices. The table cannot hold the real path,
  // which depends on the test's temporary disk.
  const std::string path = "class 3b; $(rm -rf x)/PRINT001.PDF";
  const Case cases[] = {
      {"a default printer", true, "office", {"office", "lab"}, 0, PrintOutcome::Result::Sent, "office", false,
       "SENT TO PRINTER", "SENT TO PRINTER"},
      {"one queue and no default", true, "", {"lab"}, 0, PrintOutcome::Result::Sent, "lab", false, "SENT TO PRINTER",
       "SENT TO PRINTER"},
      {"several queues and no default: the viewer's dialog chooses", true, "", {"lab", "office"}, 0,
       PrintOutcome::Result::Opened, "", true, "NO PRINTER: OPENED " + path + " IN THE VIEWER",
       "NO PRINTER: OPENED PRINT001.PDF"},
      {"nothing configured", true, "", {}, 0, PrintOutcome::Result::Opened, "", true,
       "NO PRINTER: OPENED " + path + " IN THE VIEWER", "NO PRINTER: OPENED PRINT001.PDF"},
      {"no print system", false, "", {}, 0, PrintOutcome::Result::Opened, "", true,
       "NO PRINTER: OPENED " + path + " IN THE VIEWER", "NO PRINTER: OPENED PRINT001.PDF"},
      {"no printer and no viewer", true, "", {}, 3, PrintOutcome::Result::Saved, "", true,
       "NO PRINTER: SAVED TO " + path, "NO PRINTER: SAVED PRINT001.PDF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new desktop for each case, so the recorded calls belong to that case alone.
    test::FakeDesktop desktop(c.printSystem);
    if (!c.defaultPrinter.empty()) desktop.setDefaultPrinter(c.defaultPrinter);
    desktop.setQueues(c.queues);
    desktop.setViewerExit(c.viewerExit);

    const PrintOutcome out = deliverPrintout(pdf_, PrintRoute{PrintRoute::Kind::Desktop});
    EXPECT_EQ(out.result, c.result);
    // Swaps the marker for the full path: "NO PRINTER: SAVED TO " is kept, then comes the real
    // path of PRINT001.PDF, then whatever followed the marker, such as " IN THE VIEWER". A notice
    // without the marker is used as it stands.
    const std::string expectedNotice = c.notice.find(path) == std::string::npos
                                           ? c.notice
                                           : c.notice.substr(0, c.notice.find(path)) + pdf_.string() +
                                                 c.notice.substr(c.notice.find(path) + path.size());
    EXPECT_EQ(out.notice, expectedNotice);
    EXPECT_EQ(out.shortNotice, c.shortNotice);
    // The short notice has to fit one row of a 40-column screen, which is why it carries the file
    // name without its folder.
    EXPECT_LE(out.shortNotice.size(), 40u);
    const auto lp = desktop.callsOf("lp");
    if (c.lpQueue.empty()) EXPECT_TRUE(lp.empty());
    else EXPECT_EQ(lp, std::vector<std::string>{lpCall(c.lpQueue)});
    // In the last case the viewer is still called once; its exit code 3 is what turns the result
    // from Opened into Saved.
    EXPECT_EQ(desktop.callsOf("xdg-open"),
              c.viewer ? std::vector<std::string>{"xdg-open\t" + pdf_.string()} : std::vector<std::string>{});
    // The printer list is read in the plain locale, whose words the reading expects.
    for (const auto& call : desktop.callsOf("lpstat")) EXPECT_NE(call.find("\tLC_ALL=C"), std::string::npos) << call;
  }
}

// LPDEST names room5 while the system default is office: the job goes to room5, and lpstat is not
// run at all, since the answer is already known. The variable is unset before the checks so that
// it cannot reach a later test.
TEST_F(PrintPathTest, PrinterVariablesComeBeforeTheSystemDefault) {
  test::FakeDesktop desktop;
  desktop.setDefaultPrinter("office");
  ::setenv("LPDEST", "room5", 1);
  const PrintOutcome out = deliverPrintout(pdf_, PrintRoute{PrintRoute::Kind::Desktop});
  ::unsetenv("LPDEST");
  EXPECT_EQ(out.result, PrintOutcome::Result::Sent);
  EXPECT_EQ(desktop.callsOf("lp"), std::vector<std::string>{lpCall("room5")});
  EXPECT_TRUE(desktop.callsOf("lpstat").empty());
}

TEST_F(PrintPathTest, ARefusedJobKeepsThePdfAndSaysWhere) {
  // The first route finds office as the default; the second has an empty queue name, which leaves
  // the choice to lp. Both must end the same way when lp exits with 1.
  for (const PrintRoute& route : {PrintRoute{PrintRoute::Kind::Desktop}, PrintRoute{PrintRoute::Kind::Queue, ""}}) {
    test::FakeDesktop desktop;
    desktop.setDefaultPrinter("office");
    desktop.setLpExit(1);
    const PrintOutcome out = deliverPrintout(pdf_, route);
    EXPECT_EQ(out.result, PrintOutcome::Result::Refused);
    EXPECT_EQ(out.notice, "PRINTER REFUSED: SAVED TO " + pdf_.string());
    EXPECT_EQ(out.shortNotice, "PRINTER REFUSED: SAVED PRINT001.PDF");
    // Delivery never removes the PDF after a refusal: the notice points the user to it.
    EXPECT_TRUE(fs::exists(pdf_));
    EXPECT_TRUE(desktop.callsOf("xdg-open").empty()) << "a refusal is reported, not hidden behind a viewer";
  }
}

// No print command at all: the notice says so and where the printout was kept.
TEST_F(PrintPathTest, NoLpCommandSaysSoAndWhereThePdfIsKept) {
  for (const PrintRoute& route : {PrintRoute{PrintRoute::Kind::Queue, ""}, PrintRoute{PrintRoute::Kind::Desktop}}) {
    // False leaves out the print commands. A named printer makes the difference here: without one
    // the desktop route would open the viewer, as in the table above, but with LPDEST set the
    // printout is kept and the notice says that lp is missing.
    test::FakeDesktop desktop(false);
    ::setenv("LPDEST", "office", 1);  // a printer named, but nothing to print with
    const PrintOutcome out = deliverPrintout(pdf_, route);
    ::unsetenv("LPDEST");
    EXPECT_EQ(out.result, PrintOutcome::Result::Saved);
    EXPECT_EQ(out.notice, "NO PRINTER: NO lp COMMAND TO PRINT WITH, SAVED TO " + pdf_.string());
    EXPECT_EQ(out.shortNotice, "NO PRINTER: SAVED PRINT001.PDF");
    EXPECT_TRUE(fs::exists(pdf_));
  }
}

// The queue route goes straight to lp with the given name, although another default is set, and
// the save route runs no command. The complete call list is compared at the end, so an extra
// lpstat or xdg-open from either route would fail.
TEST_F(PrintPathTest, QueueAndSaveRoutesAskNothing) {
  test::FakeDesktop desktop;
  desktop.setDefaultPrinter("office");
  const PrintOutcome sent = deliverPrintout(pdf_, PrintRoute{PrintRoute::Kind::Queue, "Office.2"});
  EXPECT_EQ(sent.notice, "SENT TO PRINTER");
  const PrintOutcome kept = deliverPrintout(pdf_, PrintRoute{PrintRoute::Kind::Save});
  EXPECT_EQ(kept.result, PrintOutcome::Result::Saved);
  EXPECT_EQ(kept.notice, "SAVED TO " + pdf_.string());
  EXPECT_EQ(kept.shortNotice, "SAVED TO PRINT001.PDF");
  EXPECT_EQ(desktop.calls(), std::vector<std::string>{lpCall("Office.2")});
}

// A leading dash would make the name an option and a slash would make it a path; blanks and shell
// characters are refused as well. Dots, dashes and underscores are fine inside a name. The empty
// string is not a plain name, though a queue route may carry it to mean lp's own default.
TEST(QueueNameTest, OnlyPlainNamesReachTheCommand) {
  for (const char* good : {"office", "lab_2", "Office.2", "a-b"}) EXPECT_TRUE(isPlainQueueName(good)) << good;
  for (const char* bad : {"", "-o", ".hidden", "a b", "a;rm", "../x", "$(x)", "a/b"})
    EXPECT_FALSE(isPlainQueueName(bad)) << bad;
}

}  // namespace
}  // namespace cobalt
