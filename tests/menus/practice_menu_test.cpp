// The practice menu end to end: keys in, the chain and the block it hands over out.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using nlohmann::json;
using test::runHeadless;
using test::RunOptions;
using test::TempDisk;

const json kColourMap = json::array({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});

class PracticeMenuTest : public ::testing::Test {
 protected:
  test::RunResult run(const std::string& keys, std::vector<std::string> sets = {"colourMap=colour", "childName=ANN"}) {
    RunOptions options;
    options.program = kPracticeMenu;
    options.disk = disk_.path();
    options.keys = keys;
    options.sets = std::move(sets);
    return runHeadless(options);
  }
  TempDisk disk_;
};

TEST_F(PracticeMenuTest, ChoicesLandInTheBlockHandedToTheActivity) {
  struct Case {
    const char* keys;
    const char* program;
    json fields;  // the block fields that must hold these values
  };
  const Case cases[] = {
      {"F+", kFactTest, {{"operation", "+"}, {"soundOn", 1}}},
      {"f=", kFactTest, {{"operation", "+"}}},
      {"F/", kFactTest, {{"operation", "÷"}}},  // the 90-fact division test
      {"Fx", kFactTest, {{"operation", "X"}}},
      {"SF-", kFactTest, {{"operation", "-"}, {"soundOn", 0}}},
      {"SSF-", kFactTest, {{"soundOn", 1}}},
      {"C+1Y", kColumnTutor, {{"operation", "+"}, {"level", 1}, {"guidedFirst", 1}, {"decimalMode", 0}}},
      {"C+2YN", kColumnTutor, {{"operation", "+"}, {"level", 2}, {"decimalMode", 1}, {"guidedFirst", 0}}},
      {"C-3NY", kColumnTutor, {{"operation", "-"}, {"level", 3}, {"decimalMode", 0}, {"guidedFirst", 1}}},
      {"CX2YN", kColumnTutor, {{"operation", "X"}, {"multiplierSize", 2}, {"decimalMode", 1}, {"guidedFirst", 0}}},
      // Esc goes back one question: decimals -> size, then a level without decimals.
      {"C+2<Esc>1N", kColumnTutor, {{"level", 1}, {"decimalMode", 0}, {"guidedFirst", 0}}},
      {"C<Esc>F+", kFactTest, {{"operation", "+"}}},
      {"F<Esc>C-1N", kColumnTutor, {{"operation", "-"}, {"level", 1}}},
      // Keys that are no choice are ignored; a refused quit stays in the menu.
      {"Z9F?", kFactTest, {{"operation", "÷"}}},
      {"QNF+", kFactTest, {{"operation", "+"}}},
      {"T", kTeacherMenu, {}},
  };
  for (const auto& c : cases) {
    const auto result = run(c.keys);
    const auto chain = result.chain();
    ASSERT_TRUE(chain) << c.keys << "\n" << result.errorOutput;
    EXPECT_EQ((*chain)["to"], c.program) << c.keys;
    const json& block = (*chain)["block"];
    for (const auto& [field, value] : c.fields.items()) EXPECT_EQ(block[field], value) << c.keys << " " << field;
  }
}

TEST_F(PracticeMenuTest, TheWholeBlockIsFilledAndNameAndColoursKept) {
  for (const char* colours : {"colourMap=colour", "colourMap=mono"}) {
    const auto chain = run("C-1Y", {colours, "childName=ANN"}).chain();
    ASSERT_TRUE(chain);
    const json& block = (*chain)["block"];
    EXPECT_EQ(block["childName"], "ANN");
    EXPECT_EQ(block["colourMap"],
              std::string(colours) == "colourMap=colour" ? kColourMap : json(std::vector<int>(16, 0)));
    EXPECT_NE(block["randomSeed"], 0);
    for (int glyph = 0; glyph < 15; ++glyph)
      EXPECT_FALSE(block["glyphMacro"][glyph].get<std::string>().empty()) << glyph;
    for (int tune = 0; tune < 10; ++tune) {
      EXPECT_FALSE(block["praiseTune"][tune].get<std::string>().empty()) << tune;
      EXPECT_FALSE(block["consoleTune"][tune].get<std::string>().empty()) << tune;
    }
  }
}

TEST_F(PracticeMenuTest, LastChoicesAreOfferedAgain) {
  // Coming back from an activity the block holds the last choices: sound stays off.
  const auto chain = run("F+", {"level=2", "soundOn=0", "decimalMode=1", "operation=-"}).chain();
  ASSERT_TRUE(chain);
  EXPECT_EQ((*chain)["block"]["soundOn"], 0);
  EXPECT_EQ((*chain)["block"]["level"], 2);
  EXPECT_EQ((*chain)["block"]["decimalMode"], 1);
}

// A parent switches the sound off, sets goals in the teacher menu and comes back: the
// activity started next must still be silent, whether or not one ran before.
TEST_F(PracticeMenuTest, SoundSwitchedOffStaysOffAfterTheTeacherMenu) {
  const std::vector<std::vector<std::string>> startingBlocks = {{}, {"level=2", "soundOn=1", "operation=-"}};
  for (const auto& sets : startingBlocks) {
    RunOptions options;
    options.program = kPracticeMenu;
    options.disk = disk_.path();
    options.keys = "STPF+";
    options.sets = sets;
    options.followChains = true;
    const auto chains = runHeadless(options).eventsOf("chain");
    ASSERT_EQ(chains.size(), 3u) << sets.size();
    EXPECT_EQ(chains[0]["to"], kTeacherMenu);
    EXPECT_EQ(chains[1]["to"], kPracticeMenu);
    EXPECT_EQ(chains[2]["to"], kFactTest);
    EXPECT_EQ(chains[2]["block"]["soundOn"], 0) << sets.size();
  }
}

TEST_F(PracticeMenuTest, QuitEndsThePackage) {
  const auto result = run("QY");
  EXPECT_FALSE(result.chain());
  EXPECT_EQ(result.exitCode, 0);
  ASSERT_FALSE(result.eventsOf("end").empty());
  EXPECT_EQ(result.eventsOf("end").back()["code"], 0);
}

TEST_F(PracticeMenuTest, TheChildSeesTheGreetingAndTheChoices) {
  const auto result = run("S");  // the key script runs out at the main page, sound now off
  const std::string screen = result.screenText();
  for (const char* text : {"COBALT MATH", "HELLO, ANN!", "WHAT WOULD YOU LIKE TO DO?", "F    FACTS TEST",
                           "C    COLUMN TUTOR", "S    SOUND IS OFF", "T    TEACHER MENU", "Q    QUIT"})
    EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;
}

TEST_F(PracticeMenuTest, TheTutorNeverOffersDivision) {
  const auto result = run("C");
  const std::string screen = result.screenText();
  EXPECT_NE(screen.find("MULTIPLICATION"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("DIVISION"), std::string::npos) << screen;
}

}  // namespace
}  // namespace cobalt
