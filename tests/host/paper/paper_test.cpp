/*
 * Checks how a default paper is chosen from the locale: a name's territory gives Letter or A4, and
 * the environment variables are tried in a fixed order. The lookup is passed in as a function, so
 * the tests use a map and leave the process's environment alone.
 */
#include "host/paper/paper.h"

#include <gtest/gtest.h>

#include <map>

namespace cobalt {
namespace {

TEST(PaperTest, ALocaleNamePrintsOnItsTerritorysPaper) {
  // The territory is the two letters after the underscore, in either case; a codeset or modifier
  // after it is ignored. Without exactly two letters, as in en_ or de_DEU, there is no answer.
  const std::pair<const char*, std::optional<Paper>> cases[] = {
      {"de_DE.UTF-8", Paper::A4},   {"en_US.UTF-8", Paper::Letter}, {"en_CA", Paper::Letter},
      {"fr_CA.UTF-8", Paper::Letter}, {"es_MX.UTF-8@x", Paper::Letter}, {"en_GB.UTF-8", Paper::A4},
      {"fr_FR@euro", Paper::A4},    {"en_us.utf8", Paper::Letter},  {"C", std::nullopt},
      {"POSIX", std::nullopt},      {"C.UTF-8", std::nullopt},      {"", std::nullopt},
      {"en_", std::nullopt},        {"de_DEU", std::nullopt},
  };
  for (const auto& [name, paper] : cases) EXPECT_EQ(paperOfLocale(name), paper) << name;
}

TEST(PaperTest, ThePaperLocaleThenTheWholeLocaleThenTheLanguage) {
  using Environment = std::map<std::string, std::string>;
  // LC_PAPER wins even over LC_ALL. The first variable that is set decides alone: LC_PAPER=C gives
  // A4 and never looks at LANG.
  const std::pair<Environment, Paper> cases[] = {
      {{}, Paper::A4},
      {{{"LANG", "en_US.UTF-8"}}, Paper::Letter},
      {{{"LANG", "en_US.UTF-8"}, {"LC_PAPER", "de_DE.UTF-8"}}, Paper::A4},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_PAPER", "en_CA.UTF-8"}}, Paper::Letter},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LC_PAPER", "de_DE.UTF-8"}}, Paper::A4},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Paper::Letter},
      {{{"LC_ALL", ""}, {"LC_PAPER", "en_US"}}, Paper::Letter},  // empty counts as not set
      {{{"LC_PAPER", "C"}, {"LANG", "en_US.UTF-8"}}, Paper::A4},  // set without a territory
  };
  for (const auto& [variables, paper] : cases) {
    const Environment& environment = variables;  // a lambda cannot capture a binding
    // Like getenv, this gives null for a missing name. The returned pointer is into the map, which
    // outlives the call.
    const auto variable = [&environment](const char* name) -> const char* {
      const auto found = environment.find(name);
      return found == environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(paperFromEnvironment(variable), paper) << (environment.empty() ? "" : environment.begin()->second);
  }
}

TEST(PaperTest, NamesAndSizes) {
  EXPECT_EQ(parsePaper("A4"), Paper::A4);
  EXPECT_EQ(parsePaper("letter"), Paper::Letter);
  EXPECT_EQ(parsePaper("Letter"), Paper::Letter);
  EXPECT_EQ(parsePaper("a5"), std::nullopt);
  EXPECT_DOUBLE_EQ(paperSize(Paper::A4).heightMm, 297);
  EXPECT_DOUBLE_EQ(paperSize(Paper::Letter).widthMm, 215.9);
}

}  // namespace
}  // namespace cobalt
