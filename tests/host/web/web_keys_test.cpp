// The page's keys as the programs read them: the same codes as the window's.
#include "host/web/web_keys.h"

#include <gtest/gtest.h>

#include "host/input/keys.h"

namespace cobalt {
namespace {

TEST(WebKeysTest, BrowserKeyNamesGiveThePackagesKeys) {
  struct Case {
    const char* browserKey;
    bool alt;
    std::string key;
  };
  const Case cases[] = {
      {"Enter", false, keys::enter},
      {"Backspace", false, keys::backspace},
      {"Escape", false, keys::escape},
      {"Tab", false, keys::tab},
      {"F10", false, keys::f10},
      {"F1", false, std::string("\0;", 2)},  // scan code 59
      {"F9", false, std::string("\0C", 2)},  // scan code 67
      {"ArrowUp", false, std::string("\0H", 2)},
      {"ArrowDown", false, std::string("\0P", 2)},
      {"ArrowLeft", false, std::string("\0K", 2)},
      {"ArrowRight", false, std::string("\0M", 2)},
      {"Home", false, std::string("\0G", 2)},
      {"End", false, std::string("\0O", 2)},
      {"PageUp", false, std::string("\0I", 2)},
      {"PageDown", false, std::string("\0Q", 2)},
      {"Insert", false, std::string("\0R", 2)},
      {"Delete", false, std::string("\0S", 2)},
      {"7", false, "7"},
      {"a", false, "a"},
      {"A", false, "A"},
      {" ", false, " "},
      {"+", false, "+"},
      {"\xC3\xB7", false, "\xF6"},  // the division sign is character 246
      {"\xE2\x82\xAC", false, keys::unshowable},  // the euro sign: a letter for a field to refuse
      // Nothing for the program: the browser's and the page's own keys, a character typed with
      // Alt, keys with no character.
      {"F11", false, ""},
      {"F12", false, ""},
      {"F13", false, ""},
      {"a", true, ""},
      {"Shift", false, ""},
      {"Unidentified", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    const PageKey down = translatePageKey(c.browserKey, c.alt);
    EXPECT_EQ(down.key, c.key) << c.browserKey << (c.alt ? " with Alt" : "");
    EXPECT_EQ(down.command, PageCommand::None) << c.browserKey;
  }
}

TEST(WebKeysTest, AltEnterSwitchesFullScreen) {
  const PageKey down = translatePageKey("Enter", true);
  EXPECT_EQ(down.key, "");
  EXPECT_EQ(down.command, PageCommand::ToggleFullscreen);
}

}  // namespace
}  // namespace cobalt
