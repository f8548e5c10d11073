// Several children at one install, end to end through the headless host: who is practising,
// adding a child on the first run and from the teacher menu, and the new child's disks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/household/child_disks.h"
#include "app/run.h"
#include "passcode/passcode_hash.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

bool printedSomewhere(const test::RunResult& result, const std::string& text) {
  for (const auto& e : result.eventsOf("print"))
    if (e["text"].get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::string> startedPrograms(const test::RunResult& result) {
  std::vector<std::string> programs;
  for (const auto& e : result.eventsOf("start")) programs.push_back(e["program"]);
  return programs;
}

// A family's form, typed as a grown-up would: the child's birthday, looks and hometown, then
// two friends, each on a card of its own.
const std::string kFamilyForm =
    "<Tab>16<Tab>4<Tab>12<Tab>RED<Tab>BLUE<Tab>OSLO"
    "<Right>TOM<Right>LISA<Right><Tab><Tab>2<Tab>"
    "<Right>ZOE<Right>MAX<Esc>S";

class ChildrenTest : public ::testing::Test {
 protected:
  test::RunResult run(const std::string& program, const std::string& keys, std::vector<std::string> args = {}) {
    test::RunOptions options;
    options.program = program;
    options.keys = keys;
    options.followChains = true;
    options.extraArgs = std::move(args);
    return test::runHeadless(options);
  }

  test::TempHome home_;
};

TEST_F(ChildrenTest, AFirstRunAddsAChildWhoseDisksAreAboutThatChild) {
  const auto result = run("TITLE1", "AANN<Enter>" + kFamilyForm);
  EXPECT_EQ(startedPrograms(result), (std::vector<std::string>{"CHILDREN", "ADDCHILD", "TITLE1", "TOLVEN2"}));
  EXPECT_TRUE(printedSomewhere(result, " Written for ANN ")) << result.printedText();
  EXPECT_TRUE(printedSomewhere(result, "HELLO, ANN!"));

  // The second disk greets ANN too, and its sentences are about ANN's world.
  const auto secondDisk = run("TITLE2", "", {"--child", "ann"});
  EXPECT_TRUE(printedSomewhere(secondDisk, " Written for ANN "));
  const std::string sentences = test::readBytes(home_.childFolder(1) / "MESS");
  for (const char* expected :
       {"ANN\rLIVES IN\rOSLO", "FRIEND NAMED\rZOE", "FRIEND NAMED\rMAX", "MY DAD'S\rNAME IS\rTOM"})
    EXPECT_NE(sentences.find(expected), std::string::npos) << expected;
  const auto viewer = run("cobalt1", "", {"--child", "ANN"});
  EXPECT_TRUE(printedSomewhere(viewer, "ANN'S SENTENCES")) << viewer.errorOutput;
  EXPECT_TRUE(printedSomewhere(viewer, "TOM")) << viewer.printedText();
}

TEST_F(ChildrenTest, WithTwoChildrenTheFirstQuestionIsWhoIsPractising) {
  run("TITLE1", "AKATIE<Enter><Esc>S");
  run("TOLVEN", "CANN<Enter>" + kFamilyForm, {"--child", "KATIE"});
  ASSERT_TRUE(fs::exists(home_.childFolder(2) / "MESS"));

  const auto result = run("TITLE1", "2");
  ASSERT_GE(result.eventsOf("disk").size(), 1u) << result.errorOutput;
  EXPECT_EQ(result.eventsOf("disk")[0]["folder"], "2");
  EXPECT_TRUE(printedSomewhere(result, "WHO IS PRACTISING?"));
  EXPECT_TRUE(printedSomewhere(result, "KATIE"));
  // Each child's key in big digits beside the name.
  std::vector<std::string> bigKeys;
  for (const auto& e : result.eventsOf("big")) bigKeys.push_back(e["text"]);
  ASSERT_GE(bigKeys.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(bigKeys.begin(), bigKeys.begin() + 2), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(printedSomewhere(result, " Written for ANN "));
  EXPECT_FALSE(printedSomewhere(result, " Written for KATIE "));

  // Named on the command line, no question is asked.
  const auto named = run("TITLE1", "", {"--child", "katie"});
  EXPECT_FALSE(printedSomewhere(named, "WHO IS PRACTISING?"));
  EXPECT_TRUE(printedSomewhere(named, " Written for KATIE "));

  // The second disk asked for by name (a launcher's action): who is practising, then TITLE2.
  const auto secondDisk = run("TITLE2", "1");
  ASSERT_GE(secondDisk.eventsOf("chain").size(), 1u);
  EXPECT_EQ(secondDisk.eventsOf("chain")[0]["to"], "TITLE2");
  EXPECT_TRUE(printedSomewhere(secondDisk, " Written for KATIE "));

  const auto unknown = run("TITLE1", "", {"--child", "BOB"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.errorOutput.find("there is no child named BOB (the children are KATIE, ANN)"), std::string::npos);
}

std::vector<std::string> spoken(const test::RunResult& result) {
  std::vector<std::string> texts;
  for (const auto& e : result.eventsOf("speak")) texts.push_back(e["text"]);
  return texts;
}

// Reading aloud is each child's own: the chosen child's setting holds from the moment the
// child is chosen; the choice of child itself is read only when the run asks for it.
TEST_F(ChildrenTest, ReadingAloudFollowsTheChildChosen) {
  run("TITLE1", "AKATIE<Enter><Esc>S");
  run("TOLVEN", "CANN<Enter>" + kFamilyForm, {"--child", "KATIE"});
  ASSERT_TRUE(fs::exists(home_.childFolder(2) / "MESS"));
  std::ofstream(home_.childFolder(2) / "CHILD.CFG") << "read aloud: all\nuntimed: no\n";

  const auto ann = spoken(run("TITLE1", "2"));
  ASSERT_FALSE(ann.empty());
  EXPECT_EQ(ann.front(), "Cobalt Math. Written for Ann.");
  EXPECT_TRUE(spoken(run("TITLE1", "1")).empty());  // KATIE has no setting: nothing is read

  const auto asked = spoken(run("TITLE1", "1", {"--read-aloud", "all"}));
  const std::vector<std::string> picker = {"Who is practising?", "1: Katie.", "2: Ann.", "A: add a child.", "Q: quit.",
                                           "Cobalt Math. Written for Katie."};
  ASSERT_GE(asked.size(), picker.size());
  EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.begin() + static_cast<long>(picker.size())), picker);
}

TEST_F(ChildrenTest, ANameIsRefusedAtTheFieldWhenItCannotBeKept) {
  run("TITLE1", "AANN<Enter><Esc>S");
  struct Case {
    std::string keys;
    std::string message;
  };
  const Case cases[] = {
      {"<Enter>", "THE CHILD NEEDS A NAME"},
      {"ANN<Enter>", "A CHILD OF THAT NAME HAS A DISK ALREADY"},
      {"JO,", "NO COMMAS: A COMMA ENDS THE ITEM"},
      {"ABCDEFGHIJKLMNOPQRST", "A NAME HAS AT MOST 19 LETTERS"},
  };
  for (const auto& c : cases) {
    test::RunOptions options;
    options.program = "ADDCHILD";
    options.keys = c.keys;
    options.extraArgs = {"--child", "ANN"};
    const auto result = test::runHeadless(options);
    ASSERT_EQ(result.screen.size(), 25u);
    EXPECT_NE(result.screen[13].find(c.message), std::string::npos) << c.keys << "\n" << result.screenText();
  }
  EXPECT_EQ(ChildrenFolders(home_.dataFolder(), home_.configFolder()).children().size(), 1u);
}

TEST_F(ChildrenTest, ANameInItsOwnLettersIsKeptAsTheDisksBytes) {
  const auto result = run("TITLE1", "Azoë<Enter><Esc>S");  // typed in small letters
  EXPECT_TRUE(printedSomewhere(result, " Written for ZOË ")) << result.printedText();
  const std::string order = test::readBytes(home_.childFolder(1) / "ORDER");
  EXPECT_NE(order.find("\nZO\xcb\n"), std::string::npos);  // Ë is byte 203 on the disk
  EXPECT_EQ(test::readBytes(home_.childFolder(1) / "name"), "ZO\xcb       ");
  EXPECT_TRUE(printedSomewhere(run("TITLE1", "", {"--child", "Zoë"}), " Written for ZOË "));
  // Every command-line lookup of a child converts the typed name the same way.
  test::TempDisk out;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--report", "--child", "zoë", "--out", (out.path() / "r.pdf").string()},
        std::vector<std::string>{"--report", "--child", "ZOË", "--out", (out.path() / "r.pdf").string()},
        std::vector<std::string>{"--restore-disk", "--child", "Zoë"}}) {
    std::istringstream in;
    std::ostringstream stdoutText, stderrText;
    EXPECT_EQ(runCobalt(args, in, stdoutText, stderrText), 0) << args[0] << " " << args[2] << ": " << stderrText.str();
  }
}

// A damaged file on a child's disk: the report names the child in the terminal's command, and
// the screen offers to mend the file there and then (behind the passcode when one is set),
// keeping every other file as it is.
TEST_F(ChildrenTest, ADamagedFileIsMendedFromItsErrorScreen) {
  ChildrenFolders folders(home_.dataFolder(), home_.configFolder());
  const std::string form =
      "COBALT MATH PERSONAL DISK ORDER FORM\nORDERED BY:\nFOR: ZO\xcb\nDATE:\n"
      "ZO\xcb                  17  5   1\nTOM\nLISA\n0\n0\n1\nMAX\n0\n\n0\n\n0\n";
  folders.addChild(form);
  std::string ann = form;
  for (size_t at; (at = ann.find("ZO\xcb ")) != std::string::npos || (at = ann.find("ZO\xcb\n")) != std::string::npos;)
    ann.replace(at, 3, "ANN");
  folders.addChild(ann);
  const fs::path zoe = home_.childFolder(1);
  std::string goals = test::readBytes(zoe / "ZER100.DAT");
  goals.replace(0, 6, "   3  ");  // a goal of ZOË's own
  test::TempDisk scratch;
  std::ofstream(zoe / "ZER100.DAT", std::ios::binary) << goals;
  const std::string mess = test::readBytes(zoe / "MESS");
  const std::string name = test::readBytes(zoe / "name");

  struct Case {
    const char* what;
    const char* file;
    const char* program;
    std::string keys;
    bool passcode;
    bool mended;
  };
  const Case cases[] = {
      {"name torn, R", "name", "TITLE2", "R<wait 6>", false, true},
      {"MESS torn, R", "MESS", "cobalt1", "R<wait 2><Esc><wait 2>", false, true},
      {"name torn, another key", "name", "TITLE2", "Q", false, false},
      {"behind the passcode, the right one", "name", "TITLE2", "ROWL42<Enter><wait 6>", true, true},
      {"behind the passcode, a wrong one and Esc", "name", "TITLE2", "RNOPE<Enter><Esc>", true, false},
  };
  for (const auto& c : cases) {
    if (c.passcode)
      folders.setPasscodeHash(hashPasscode("OWL42"));
    else
      folders.setPasscodeHash(std::nullopt);
    const std::string good = test::readBytes(zoe / c.file);
    std::ofstream(zoe / c.file, std::ios::binary) << good.substr(0, 3);
    const auto result = run(c.program, c.keys, {"--child", "Zoë"});
    const auto errors = result.eventsOf("error");
    ASSERT_GE(errors.size(), 1u) << c.what << result.errorOutput;
    EXPECT_NE(errors[0]["message"].get<std::string>().find(std::string("\"") + c.file + "\" is damaged"),
              std::string::npos)
        << c.what;
    // The terminal's way names whose disk, quoted for the shell.
    EXPECT_NE(result.errorOutput.find("cobalt --restore-disk --child 'ZOË'"), std::string::npos)
        << c.what << result.errorOutput;
    EXPECT_TRUE(printedSomewhere(result, "R: MEND IT NOW   OTHER KEYS: STOP")) << c.what;
    EXPECT_EQ(test::readBytes(zoe / "ZER100.DAT").substr(0, 39), goals.substr(0, 39)) << c.what << ": goals kept";
    if (c.mended) {
      EXPECT_TRUE(result.chain().has_value()) << c.what << ": the program ran on" << result.errorOutput;
      EXPECT_EQ(errors.size(), 1u) << c.what;
      EXPECT_EQ(test::readBytes(zoe / "MESS"), mess) << c.what << ": recorded again from ZOË's own form";
      EXPECT_EQ(test::readBytes(zoe / "name"), name) << c.what;
      EXPECT_TRUE(printedSomewhere(result, c.program == std::string("cobalt1") ? "ZOË'S SENTENCES" : " Written for ZOË "))
          << c.what << result.printedText();
    } else {
      EXPECT_EQ(result.exitCode, 1) << c.what;
      EXPECT_EQ(test::readBytes(zoe / c.file), good.substr(0, 3)) << c.what << ": left as it was";
      std::ofstream(zoe / c.file, std::ios::binary) << good;
    }
  }
}

TEST_F(ChildrenTest, LeavingTheFormUnsavedMakesNoChild) {
  const auto result = run("TITLE1", "AANN<Enter><Esc>L<Wait 1>Q");
  EXPECT_EQ(startedPrograms(result), (std::vector<std::string>{"CHILDREN", "ADDCHILD", "CHILDREN"}));
  EXPECT_FALSE(fs::exists(home_.dataFolder() / "children" / "1"));
}

TEST_F(ChildrenTest, AChildsWorksheetsLandOnThatChildsDisk) {
  run("TITLE1", "AKATIE<Enter><Esc>S");
  run("TOLVEN", "CANN<Enter><Esc>S", {"--child", "KATIE"});
  const auto result = run("TITLE1", "2TWX1<Enter>", {"--printer", "pdf"});
  const auto printed = result.eventsOf("printed");
  ASSERT_EQ(printed.size(), 1u) << result.errorOutput;
  const std::string where = printed[0]["where"];
  // The notice names the printout by its whole path.
  const fs::path shown = where.substr(where.rfind(' ') + 1);
  const std::string pdf = shown.filename().string();
  EXPECT_EQ(shown.parent_path(), fs::absolute(home_.childFolder(2)).lexically_normal());
  EXPECT_TRUE(fs::exists(home_.childFolder(2) / pdf)) << pdf;
  EXPECT_FALSE(fs::exists(home_.childFolder(1) / pdf));
  EXPECT_FALSE(fs::exists(home_.dataFolder() / pdf));
}

}  // namespace
}  // namespace cobalt
