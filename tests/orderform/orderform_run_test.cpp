// The order form on screen, end to end: it opens with the disk's own form, saves a form the
// recorder reads and records it, refuses at the field what the file cannot hold, and leaves a
// hand-written form it cannot show as it is.
#include <gtest/gtest.h>

#include "app/household/data_folder.h"
#include "shared/order_form_text.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

constexpr int kMessageRow = 21;  // row 22, 0-based

// GoogleTest makes a new fixture for each test, so each starts with a fresh disk holding the
// shipped files; several runs within one test share that disk.
class OrderFormRunTest : public ::testing::Test {
 protected:
  void SetUp() override { disk_.addShippedFiles(); }

  // followChains lets the run go on into the program it chains to, which a test needs to see what
  // the recorder makes of a saved form.
  test::RunResult run(const std::string& keys, bool followChains = false) {
    test::RunOptions options;
    options.program = "ORDFORM";
    options.disk = disk_.path();
    options.keys = keys;
    options.followChains = followChains;
    return test::runHeadless(options);
  }

  std::string shipped(const char* name) { return test::readBytes(shippedDataFolder() / name); }

  test::TempDisk disk_;
};

TEST_F(OrderFormRunTest, TheShippedFormSavedUnchangedIsTheSameFileAndIsRecorded) {
  const auto result = run("<Esc>S", true);
  EXPECT_EQ(disk_.read("ORDER"), shipped("ORDER"));
  const auto starts = result.eventsOf("start");
  // starts[0] is the order form itself, so a second start must exist before starts[1] is read.
  ASSERT_GE(starts.size(), 2u);
  EXPECT_EQ(starts[1]["program"], "RECORDER");
  // These files came with the shipped disk, so equal bytes mean that recording the unchanged form
  // does not alter them.
  for (const char* name : {"MESS", "BIRTH.DAY", "FRNDLST", "name"}) EXPECT_EQ(disk_.read(name), shipped(name)) << name;
}

TEST_F(OrderFormRunTest, OpensWithTheFormOfTheDisk) {
  const auto result = run("");
  ASSERT_EQ(result.screen.size(), 25u);
  EXPECT_NE(result.screen[0].find("ORDER FORM FOR KATIE"), std::string::npos) << result.screenText();
  EXPECT_NE(result.screen[2].find("THE CHILD"), std::string::npos);
  // Marker and label take 19 columns; then KATIE and 14 dots show the 19 letters a name may have.
  EXPECT_EQ(result.screen[4].substr(0, 39), "> NAME             KATIE.............. ");
  EXPECT_NE(result.screen[16].find("DAYTON"), std::string::npos) << result.screenText();
}

TEST_F(OrderFormRunTest, WhatTheFileCannotHoldIsRefusedAtTheField) {
  struct Case {
    std::string keys;
    std::string message;
    std::string markedRowText;  // the row the grown-up is still on
  };
  // Typing goes on behind what the field holds: KATIE and the first 14 of the 15 letters fill the
  // 19, and O is refused. Commas, letters too many and double blanks are refused as they are
  // typed, numbers only when Tab or Down tries to leave the field. The five Backspaces of the last
  // case clear BROWN.
  const Case cases[] = {
      {",", "NO COMMAS: A COMMA ENDS THE ITEM", "NAME"},
      {"ABCDEFGHIJKLMNO", "A NAME HAS AT MOST 19 LETTERS", "NAME"},
      {"<Tab><Tab><Backspace>13<Tab>", "A NUMBER FROM 0 TO 12, PLEASE", "BIRTH MONTH"},
      {"<Right><Right><Right><Backspace>21<Tab>", "AT MOST 20 SISTERS", "SISTERS"},
      {"<Right><Right><Right><Tab><Tab><Tab><Tab><Tab>11<Down>", "AT MOST 10 HOBBIES", "HOBBIES"},
      {"<Tab><Tab><Tab><Tab><Backspace><Backspace><Backspace><Backspace><Backspace>DARK  ", "NO TWO BLANKS IN A ROW",
       "HAIR"},
  };
  for (const auto& c : cases) {
    const auto result = run(c.keys);
    ASSERT_EQ(result.screen.size(), 25u);
    EXPECT_NE(result.screen[kMessageRow].find(c.message), std::string::npos) << c.keys << "\n" << result.screenText();
    // The message alone is not enough: the row marked with '>' in its first column must still be
    // the refused field, so the cursor has not moved on.
    bool marked = false;
    for (const auto& row : result.screen)
      if (row.rfind(">", 0) == 0 && row.find(c.markedRowText) != std::string::npos) marked = true;
    EXPECT_TRUE(marked) << c.keys << "\n" << result.screenText();
    EXPECT_EQ(disk_.read("ORDER"), shipped("ORDER"));
  }
}

TEST_F(OrderFormRunTest, ChangesAndNewPeopleAreSavedForTheRecorder) {
  // The child's new name, and a second sister on the card the new count brings.
  run("<Backspace><Backspace><Backspace><Backspace><Backspace>LUCY"
      "<Right><Right><Right><Backspace>2<Tab><Right><Right>ANNA<Tab>18<Esc>S",
      true);
  const std::string order = disk_.read("ORDER");
  // The columns are fixed: name 20, year 3, month 3 and day 4 wide, so the hair starts in column
  // 31.
  EXPECT_NE(order.find("\nLUCY                 16  4  12BROWN"), std::string::npos) << order;
  // The count line becomes 2 and ANNA follows MEG; her line ends right after the year, without
  // padding for the empty fields.
  EXPECT_NE(order.find("\n2\nMEG                  19  2  14RED       BLUE\nANNA                 18\n"),
            std::string::npos)
      << order;
  EXPECT_EQ(disk_.read("name"), "LUCY      ");
  EXPECT_EQ(disk_.read("MESS").substr(0, 5), "LUCY ");
  EXPECT_NE(disk_.read("FRNDLST").find("ANNA"), std::string::npos);
}

TEST_F(OrderFormRunTest, LeavingUnsavedKeepsTheFile) {
  // XYZ changes the name on the screen first, so an unchanged file shows that L drops the edit.
  const auto result = run("XYZ<Esc>L");
  ASSERT_TRUE(result.chain());
  EXPECT_EQ((*result.chain())["to"], "TOLVEN");
  EXPECT_EQ(disk_.read("ORDER"), shipped("ORDER"));
}

TEST_F(OrderFormRunTest, AHandWrittenFormItCannotShowIsLeftAsItIs) {
  test::FormText form;
  form.child = "KATIE";
  // STRAWBERRY, in the hair's place after the name and the three birth fields, has 10 letters
  // where the form shows at most 8.
  form.sisters = {test::formItem({"MEG", "", "", "", "STRAWBERRY", "", "", ""})};
  const std::string handWritten = form.text();
  disk_.write("ORDER", handWritten);
  // The same keys save a form that can be shown; here they must lead back to the teacher menu
  // without writing.
  const auto result = run("<Esc>S");
  ASSERT_TRUE(result.chain());
  EXPECT_EQ((*result.chain())["to"], "TOLVEN");
  EXPECT_EQ(disk_.read("ORDER"), handWritten);
  const std::string shown = result.printedText();
  EXPECT_NE(shown.find("THIS ORDER FORM CANNOT BE SHOWN"), std::string::npos) << shown;
  EXPECT_NE(shown.find("LINE 9: SISTER 1, HAIR: AT MOST 8"), std::string::npos) << shown;
}

}  // namespace
}  // namespace cobalt
