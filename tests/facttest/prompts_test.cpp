#include "facttest/prompts.h"

#include <gtest/gtest.h>

namespace cobalt {
namespace {

TEST(FactTestPrompts, LongNamesAreCutToWhatFitsEveryLine) {
  EXPECT_EQ(shownName("ANN"), "ANN");
  EXPECT_EQ(shownName("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(shownName("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ABCDEFGHIJKLMNOPQ");
  // The longest line that shows the name still fits in 40 columns.
  EXPECT_LE((shownName(std::string(30, 'N')) + ", YOU WILL BE GIVEN ALL").size(), 40u);
}

}  // namespace
}  // namespace cobalt
