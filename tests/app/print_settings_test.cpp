/*
 * Checks how print preferences are put together from the locale, the user's printing.conf and the
 * command line. One table feeds text straight to applyPrintSettings; the fixture goes the longer
 * way, through parseCommandLine and choosePrintPreferences. The environment reaches the code as a
 * lookup function, so a test sets variables by filling a map instead of changing the process. The
 * settings file is written to a temporary folder that XDG_CONFIG_HOME points to.
 */
#include "app/print_settings.h"

#include <gtest/gtest.h>

#include <map>

#include "app/command_line.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

TEST(PrintSettingsTest, TheFileSetsPaperAnswerKeysAndNameLine) {
  struct Case {
    std::string text;
    std::string error;  // "" when it is good
    Paper paper;
    bool answerKeys, blankName;
  };
  const Case cases[] = {
      {"", "", Paper::A4, false, false},
      {"paper = letter\nanswer-key = yes\nname-line = blank\n", "", Paper::Letter, true, true},
      {"# for the class\n  paper=letter   # US school\n\nanswer-key=no\r\n", "", Paper::Letter, false, false},
      {"paper = auto\n", "", Paper::A4, false, false},  // keeps the locale's
      {"name-line = child\n", "", Paper::A4, false, false},
      {"paper = a5\n", "line 1: paper takes a4, letter or auto", Paper::A4, false, false},
      {"\nanswer-key = maybe\n", "line 2: answer-key takes yes or no", Paper::A4, false, false},
      {"colour = red\n", "line 1: unknown setting \"colour\"", Paper::A4, false, false},
      {"paper letter\n", "line 1: wants KEY = VALUE", Paper::A4, false, false},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh preferences, so the empty text shows the defaults (A4, both
    // flags off) and "auto" shows that the paper already there stays.
    PrintPreferences preferences;
    EXPECT_EQ(applyPrintSettings(c.text, preferences), c.error) << c.text;
    // After an error only the message is compared: the table does not say whether good lines
    // before the bad one took effect.
    if (!c.error.empty()) continue;
    EXPECT_EQ(preferences.paper, c.paper) << c.text;
    EXPECT_EQ(preferences.answerKeys, c.answerKeys) << c.text;
    EXPECT_EQ(preferences.blankNameLine, c.blankName) << c.text;
  }
}

class ChoosePrintPreferences : public ::testing::Test {
 protected:
  PrintPreferences choose(const std::vector<std::string>& args, std::string* error = nullptr) {
    const auto parsed = parseCommandLine(args);
    EXPECT_TRUE(parsed.value) << parsed.error;
    // Answers as getenv does, with null for an unset name. The pointer leads into environment_, so
    // the map must not change while it is in use.
    const auto variable = [this](const char* name) -> const char* {
      const auto found = environment_.find(name);
      return found == environment_.end() ? nullptr : found->second.c_str();
    };
    PrintPreferences chosen;
    const std::string message = choosePrintPreferences(*parsed.value, variable, chosen);
    if (error) *error = message;
    else EXPECT_EQ(message, "");
    return chosen;
  }
  void writeSettings(const std::string& text) {
    std::filesystem::create_directories(config_.path() / "cobalt-math");
    config_.write("cobalt-math/printing.conf", text);
  }

  test::TempDisk config_;
  // Must stay below config_: members are initialised in the order they are declared, and this one
  // asks config_ for its path.
  std::map<std::string, std::string> environment_{{"XDG_CONFIG_HOME", config_.path().string()},
                                                  {"LANG", "en_US.UTF-8"}};
};

TEST_F(ChoosePrintPreferences, LocaleThenTheUsersFileThenTheCommandLine) {
  EXPECT_EQ(choose({}).paper, Paper::Letter) << "no file: the locale's paper";
  writeSettings("paper = a4\nname-line = blank\n");
  const PrintPreferences fromFile = choose({});
  EXPECT_EQ(fromFile.paper, Paper::A4);
  EXPECT_TRUE(fromFile.blankNameLine);
  EXPECT_FALSE(fromFile.answerKeys);
  const PrintPreferences overridden = choose({"--paper", "letter", "--answer-key"});
  EXPECT_EQ(overridden.paper, Paper::Letter);
  EXPECT_TRUE(overridden.answerKeys);
  // The options named only paper and answer keys, so the blank name line from the file has to
  // survive.
  EXPECT_TRUE(overridden.blankNameLine);
}

TEST_F(ChoosePrintPreferences, AHeadlessRunIgnoresTheUsersFile) {
  writeSettings("paper = a4\nanswer-key = yes\n");
  // File and locale disagree on purpose: Letter can only come from en_US, as the file asks for A4.
  const PrintPreferences headless = choose({"--headless", "SHEETS"});
  EXPECT_EQ(headless.paper, Paper::Letter);
  EXPECT_FALSE(headless.answerKeys);
}

TEST_F(ChoosePrintPreferences, AFaultyFileOrOptionIsReportedWithWhere) {
  writeSettings("paper = a3\n");
  std::string error;
  choose({}, &error);
  EXPECT_EQ(error, (config_.path() / "cobalt-math" / "printing.conf").string() + ": line 1: paper takes a4, letter or auto");
  // An empty file sets nothing and has no faults, so the next message comes from the option.
  writeSettings("");
  choose({"--paper", "legal"}, &error);
  EXPECT_EQ(error, "--paper takes a4 or letter, found \"legal\"");
}

TEST_F(ChoosePrintPreferences, TheFileLivesInTheXdgConfigFolder) {
  const auto variable = [](std::map<std::string, std::string> environment) {
    return [environment](const char* name) -> const char* {
      const auto found = environment.find(name);
      return found == environment.end() ? nullptr : found->second.c_str();
    };
  };
  EXPECT_EQ(printSettingsFile(variable({{"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}})),
            std::filesystem::path("/c/cobalt-math/printing.conf"));
  // A relative XDG_CONFIG_HOME is passed over, and the path falls back to .config under HOME.
  EXPECT_EQ(printSettingsFile(variable({{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/h"}})),
            std::filesystem::path("/h/.config/cobalt-math/printing.conf"));
  EXPECT_EQ(printSettingsFile(variable({})), std::nullopt);
}

}  // namespace
}  // namespace cobalt
