/*
 * Checks how the printing preferences come together from the locale, the user's printing.conf and
 * the command line. One test hands texts straight to applyPrintSettings; those built on the
 * fixture's choose go through choosePrintPreferences, with a map in place of the environment and a
 * temporary folder for the settings, so the settings of whoever runs the tests play no part. The
 * last test looks only at how the file's path is found.
 */
#include "app/print_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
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
      // A wrong line is skipped; the good ones around it still count.
      {"paper = a5\nanswer-key = yes\nname-line = blank\n", "line 1: paper takes a4, letter or auto", Paper::A4, true,
       true},
      {"answer-key = yes\npaper = letter\nanswer-key = maybe\n", "line 3: answer-key takes yes or no", Paper::Letter,
       true, false},
  };
  for (const Case& c : cases) {
    PrintPreferences preferences;
    // A good text must give an empty list, not a list with one empty message.
    EXPECT_EQ(applyPrintSettings(c.text, preferences),
              c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error})
        << c.text;
    EXPECT_EQ(preferences.paper, c.paper) << c.text;
    EXPECT_EQ(preferences.answerKeys, c.answerKeys) << c.text;
    EXPECT_EQ(preferences.blankNameLine, c.blankName) << c.text;
  }
}

class ChoosePrintPreferences : public ::testing::Test {
 protected:
  // Runs the command line through the parser and the choice as a start would. Without an error
  // pointer the choice must succeed; with one, the message is handed to the caller to judge.
  PrintPreferences choose(const std::vector<std::string>& args, std::string* error = nullptr) {
    const auto parsed = parseCommandLine(args);
    EXPECT_TRUE(parsed.value) << parsed.error;
    // Answers like getenv, with null for a variable that is not set. The pointer leads into
    // environment_, so it holds only while that entry is left alone.
    const auto variable = [this](const char* name) -> const char* {
      const auto found = environment_.find(name);
      return found == environment_.end() ? nullptr : found->second.c_str();
    };
    PrintPreferences chosen;
    // Emptied first, so that notices_ tells of the latest call only.
    notices_.clear();
    const std::string message = choosePrintPreferences(*parsed.value, variable, chosen, notices_);
    if (error) *error = message;
    else EXPECT_EQ(message, "");
    return chosen;
  }
  std::filesystem::path settingsPath() const { return config_.path() / "cobalt-math" / "printing.conf"; }

  std::vector<PrintSettingsNotice> notices_;
  void writeSettings(const std::string& text) {
    std::filesystem::create_directories(config_.path() / "cobalt-math");
    config_.write("cobalt-math/printing.conf", text);
  }

  // Must stay above environment_: members are initialised in the order they are declared, and the
  // map's first entry asks this folder for its path.
  test::TempDisk config_;
  std::map<std::string, std::string> environment_{{"XDG_CONFIG_HOME", config_.path().string()},
                                                  {"LANG", "en_US.UTF-8"}};
};

// The US locale gives Letter and the file says A4, so each step shows which source won.
TEST_F(ChoosePrintPreferences, LocaleThenTheUsersFileThenTheCommandLine) {
  EXPECT_EQ(choose({}).paper, Paper::Letter) << "no file: the locale's paper";
  writeSettings("paper = a4\nname-line = blank\n");
  const PrintPreferences fromFile = choose({});
  EXPECT_EQ(fromFile.paper, Paper::A4);
  EXPECT_TRUE(fromFile.blankNameLine);
  EXPECT_FALSE(fromFile.answerKeys);
  // The command line says nothing about the name line, so the file's blank name line stays in
  // force beside the two options that override it.
  const PrintPreferences overridden = choose({"--paper", "letter", "--answer-key"});
  EXPECT_EQ(overridden.paper, Paper::Letter);
  EXPECT_TRUE(overridden.answerKeys);
  EXPECT_TRUE(overridden.blankNameLine);
}

// The file asks for the opposite of what is expected in both settings. Letter still comes from the
// locale, so only the file is left out, not the environment.
TEST_F(ChoosePrintPreferences, AHeadlessRunIgnoresTheUsersFile) {
  writeSettings("paper = a4\nanswer-key = yes\n");
  const PrintPreferences headless = choose({"--headless", "SHEETS"});
  EXPECT_EQ(headless.paper, Paper::Letter);
  EXPECT_FALSE(headless.answerKeys);
}

// A wrong line of the file is skipped with a notice that says where, and the start goes on; a
// wrong --paper is the command line's error.
TEST_F(ChoosePrintPreferences, AFaultyLineIsSkippedWithANoticeAFaultyOptionIsAnError) {
  writeSettings("paper = a5\nanswer-key = yes\n");
  std::string error;
  const PrintPreferences chosen = choose({}, &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(chosen.paper, Paper::Letter) << "the locale's, as without the line";
  EXPECT_TRUE(chosen.answerKeys) << "the good line counts";
  // One notice carries two texts: a full one with the file's path and a short one in capitals.
  EXPECT_EQ(notices_, (std::vector<PrintSettingsNotice>{
                          {settingsPath().string() + ": line 1: paper takes a4, letter or auto; the line is skipped",
                           "PRINTING.CONF LINE 1 IS WRONG: SKIPPED"}}));
  // The file is emptied so that it cannot add a notice of its own; what remains is the error for
  // the option.
  writeSettings("");
  choose({"--paper", "legal"}, &error);
  EXPECT_EQ(error, "--paper takes a4 or letter, found \"legal\"");
  EXPECT_TRUE(notices_.empty());
}

// Whatever stands at the file's place, the start goes on at once with the other settings and
// says why the file was not used: a pipe is never opened (it would hold the start for ever).
TEST_F(ChoosePrintPreferences, AFileThatCannotBeReadIsNotUsedAndNeverHoldsTheStart) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    // Puts the case's kind of thing at the path it is given, where nothing may stand yet.
    std::function<void(const fs::path&)> make;
    std::string problem;
    std::string shortNotice;  // for the window's band of 40 columns
  };
  // The oversized file holds 102400 bytes, well over the limit of 65536. It is one long comment
  // line, so its size is the only thing wrong with it.
  const Case cases[] = {
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "is not an ordinary file (a device, pipe or socket)", "PRINTING.CONF IS NOT A FILE: NOT USED"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a file",
       "PRINTING.CONF IS A FOLDER: NOT USED"},
      {"a link to nothing", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
       "is a link to a file that is not there", "PRINTING.CONF IS A BROKEN LINK: NOT USED"},
      {"too large", [](const fs::path& p) { std::ofstream(p) << std::string(100 * 1024, '#'); },
       "is too large: the most it may hold is 65536 bytes", "PRINTING.CONF IS TOO LARGE: NOT USED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(settingsPath().parent_path());
    // Clears away what the case before left, be it pipe, folder or link. For a link, remove_all
    // removes the link itself and does not follow it.
    fs::remove_all(settingsPath());
    c.make(settingsPath());
    std::string error;
    const PrintPreferences chosen = choose({"--answer-key"}, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(chosen.paper, Paper::Letter);
    EXPECT_TRUE(chosen.answerKeys);
    // Stops here when the count is wrong, because the checks below index the first notice.
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].message,
              "the printing settings file " + settingsPath().string() + " " + c.problem + "; it is not used");
    EXPECT_EQ(notices_[0].shortNotice, c.shortNotice);
    // The limit is reached: the text for the broken link is exactly 40 characters long.
    EXPECT_LE(notices_[0].shortNotice.size(), 40u);
  }
}

TEST_F(ChoosePrintPreferences, TheFileLivesInTheXdgConfigFolder) {
  // The inner function keeps its own copy of the map, so the pointers it returns stay valid for as
  // long as it exists.
  const auto variable = [](std::map<std::string, std::string> environment) {
    return [environment](const char* name) -> const char* {
      const auto found = environment.find(name);
      return found == environment.end() ? nullptr : found->second.c_str();
    };
  };
  EXPECT_EQ(printSettingsFile(variable({{"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}})),
            std::filesystem::path("/c/cobalt-math/printing.conf"));
  // A relative XDG_CONFIG_HOME is passed over in favour of .config under HOME. With neither
  // variable set there is no path at all, as the next check shows.
  EXPECT_EQ(printSettingsFile(variable({{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/h"}})),
            std::filesystem::path("/h/.config/cobalt-math/printing.conf"));
  EXPECT_EQ(printSettingsFile(variable({})), std::nullopt);
}

}  // namespace
}  // namespace cobalt
