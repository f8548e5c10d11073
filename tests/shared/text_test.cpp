#include "shared/text.h"

#include <gtest/gtest.h>

namespace cobalt {
namespace {

TEST(Text, CentredColumnNeverLeavesTheScreen) {
  const std::pair<size_t, int> cases[] = {{40, 1}, {39, 1}, {25, 8}, {20, 11}, {0, 21},
                                          {41, 1}, {60, 1}};
  for (const auto& [length, column] : cases) EXPECT_EQ(centredColumn(length), column) << length;
}

TEST(Text, CentredColumnOnANarrowerRow) {
  EXPECT_EQ(centredColumn(4, 20), 9);  // eight blanks either side
  EXPECT_EQ(centredColumn(20, 20), 1);
}

TEST(Text, RightAlignedPadsOnTheLeftAndNeverCuts) {
  const std::tuple<const char*, size_t, const char*> cases[] = {
      {"7", 3, "  7"}, {"123", 3, "123"}, {"12345", 3, "12345"}, {"", 2, "  "}, {"9", 0, "9"}};
  for (const auto& [text, width, expected] : cases) EXPECT_EQ(rightAligned(text, width), expected) << text;
}

TEST(Text, WithoutTrailingBlanksKeepsLeadingAndInnerBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"ANN  ", "ANN"}, {" A B ", " A B"}, {"    ", ""}, {"", ""}, {"X", "X"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(withoutTrailingBlanks(text), expected) << text;
}

}  // namespace
}  // namespace cobalt
