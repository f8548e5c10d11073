// The page's loader must know the programs behind the teacher's door before any of the
// package is loaded: for those it fetches the teacher's part at once.
#include "app/program_registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace cobalt {
namespace {

std::set<std::string> teacherArea() {
  std::set<std::string> names;
  for (const auto& program : allPrograms())
    if (program.teacherArea) names.insert(program.name);
  return names;
}

TEST(ProgramRegistry, ThePagesLoaderKnowsTheTeacherArea) {
  std::ifstream file(std::string(COBALT_SOURCE_DIR) + "/src/app/web/package.js");
  ASSERT_TRUE(file) << "src/app/web/package.js";
  std::stringstream text;
  text << file.rdbuf();
  std::smatch list;
  const std::string source = text.str();
  ASSERT_TRUE(std::regex_search(source, list, std::regex(R"(kTeacherPrograms = \[([^\]]*)\])")));
  std::set<std::string> named;
  const std::string items = list[1];
  const std::regex quoted("'([A-Z0-9]+)'");
  for (auto it = std::sregex_iterator(items.begin(), items.end(), quoted); it != std::sregex_iterator(); ++it)
    named.insert((*it)[1]);
  EXPECT_FALSE(named.empty());
  EXPECT_EQ(named, teacherArea());
}

}  // namespace
}  // namespace cobalt
