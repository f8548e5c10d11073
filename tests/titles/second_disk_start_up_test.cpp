// TITLE2: the name and the sound setting of the second disk, the title, and the chain to the
// second disk's menu with the small block.
#include "titles/second_disk_start_up.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "block/program_names.h"
#include "titles/start_up_fixture.h"
#include "titles/titles.h"

namespace cobalt {
namespace {

TEST(SecondDiskNameTest, OnlyTrailingBlanksAreDropped) {
  struct Case {
    const char* field;
    const char* name;
  };
  // A field of blanks and an empty one both fall back to "Tavo". Blanks before or inside the name
  // stay, even two in a row, unlike in the "MESS" record, where two blanks end the name.
  const Case cases[] = {
      {"          ", "Tavo"},    {"", "Tavo"},
      {"ANN LEE   ", "ANN LEE"}, {"ANN  LEE  ", "ANN  LEE"},
      {"  ANN     ", "  ANN"},   {"KATHERINES", "KATHERINES"},
  };
  for (const auto& c : cases) EXPECT_EQ(secondDiskName(c.field), c.name) << "[" << c.field << "]";
}

TEST(SoundSettingTest, ADigitGivesItsValueAndAnythingElseZero) {
  struct Case {
    const char* field;
    int value;
  };
  // A lone sign, a letter, a blank and an empty field give 0, the same as a written "0".
  const Case cases[] = {{"1", 1}, {"0", 0}, {"9", 9}, {" ", 0}, {"x", 0}, {"-", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(soundSettingFrom(c.field), c.value) << "[" << c.field << "]";
}

class Title2Test : public test::StartUpRun {
 protected:
  void runTitle() { run(runTitle2); }
  bool printed(const std::string& text) const {
    for (const auto& print : eventsOf("print"))
      if (print["text"] == text) return true;
    return false;
  }
};

TEST_F(Title2Test, NameAndSoundRideToTheMenuAndTheRestOfTheBlockStays) {
  disk_.write("name", "ANN LEE   ");
  disk_.write("sound", "1");
  // These two fields are set beforehand to show that the title passes them on unchanged.
  block_.operation = "X";
  block_.level = 2;
  runTitle();
  EXPECT_EQ(chainedTo_, kSecondDiskMenu);
  EXPECT_EQ(block_.childName, "ANN LEE");
  EXPECT_EQ(block_.soundOn, 1);
  EXPECT_EQ(block_.operation, "X");
  EXPECT_EQ(block_.level, 2);
  EXPECT_TRUE(printed(" Written for ANN LEE "));
  EXPECT_TRUE(printed("   Disk II"));
}

TEST_F(Title2Test, BlankOrMissingFilesGiveTavoAndSilence) {
  struct Case {
    const char* name;   // nullptr: no file
    const char* sound;  // nullptr: no file
  };
  const Case cases[] = {{"          ", " "}, {nullptr, nullptr}, {"", ""}};
  for (const auto& c : cases) {
    for (const auto& [file, bytes] : {std::pair{"name", c.name}, std::pair{"sound", c.sound}}) {
      // The cases share one disk, so a file that should be missing has to be removed in case an
      // earlier case wrote it.
      if (bytes)
        disk_.write(file, bytes);
      else
        std::filesystem::remove(disk_.path() / file);
    }
    block_ = SettingsBlock{};
    // Sound starts as 1, so the 0 must come from the program. Clearing the trace keeps an earlier
    // case's title from satisfying the print check.
    block_.soundOn = 1;
    trace_.events.clear();
    runTitle();
    EXPECT_EQ(block_.childName, "Tavo");
    EXPECT_EQ(block_.soundOn, 0);
    EXPECT_TRUE(printed(" Written for Tavo "));
  }
}

TEST_F(Title2Test, TheTitleStaysOnTheScreenWhenTheMenuStarts) {
  disk_.write("name", "KATIE     ");
  runTitle();
  EXPECT_EQ(host_->screen().mode(), 1);
  const auto rows = host_->screen().textRows();
  // Rows and columns count from 0 here; 13 and 19 are the lengths of the two texts with their
  // blanks.
  EXPECT_EQ(rows[4].substr(20, 13), " Cobalt Math ");
  EXPECT_EQ(rows[15].substr(9, 19), " Written for KATIE ");
  size_t lastTone = 0;
  for (size_t i = 0; i < trace_.events.size(); ++i)
    if (trace_.events[i].value("ev", "") == "tone") lastTone = i;
  // The check starts at the last tone, so a clear before that point is allowed.
  for (size_t i = lastTone; i < trace_.events.size(); ++i) EXPECT_NE(trace_.events[i].value("ev", ""), "cls");
}

}  // namespace
}  // namespace cobalt
