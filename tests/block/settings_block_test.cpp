/*
 * Pins how a settings block is written as JSON, read back, and changed one field at a time from
 * text. Reading gives either a block or an error text, while setting a field returns the error
 * text itself, empty on success. The division sign has its own form inside the block and is UTF-8
 * outside it, so both directions have to convert.
 */
#include "block/settings_block.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/text/charset.h"

namespace cobalt {
namespace {

TEST(SettingsBlock, JsonRoundTripKeepsEveryField) {
  SettingsBlock b;
  b.operation = kDivisionSignText;
  b.guidedFirst = 1;
  b.randomSeed = -7;
  b.glyphMacro[14] = "R10D5";
  b.glyphFillX[3] = 9;
  b.glyphFillY[3] = 11;
  b.level = 3;
  b.multiplierSize = 2;
  b.childName = "ANN";
  b.praiseTune[9] = "L8CDE";
  b.consoleTune[0] = "L4C";
  b.soundOn = 1;
  b.colourMap[4] = 4;
  b.decimalMode = 1;
  b.reserved17 = {1, 2, 3, 4};
  const auto json = blockToJson(b);
  EXPECT_EQ(json["operation"], "\xC3\xB7");  // the division sign as UTF-8
  // The JSON is read over a default block, so a field set above but lost on the way would come
  // back with its default and break the comparison.
  const auto back = blockFromJson(json.dump(), SettingsBlock{});
  ASSERT_TRUE(back.value) << back.error;
  EXPECT_EQ(*back.value, b);
}

TEST(SettingsBlock, BadJsonIsRefusedWithAReason) {
  // From broken syntax through the wrong outer type to single bad fields. The colourMap case has
  // 17 numbers, one more than fits.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not valid JSON"},
      {"[1,2]", "JSON object"},
      {R"({"colour":1})", "unknown field"},
      {R"({"level":"two"})", "whole number"},
      {R"({"level":70000})", "-32768..32767"},
      {R"({"colourMap":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]})", "at most 16"},
      {R"({"childName":7})", "text"},
  };
  for (auto [text, reason] : cases) {
    const auto parsed = blockFromJson(text, SettingsBlock{});
    EXPECT_FALSE(parsed.value) << text;
    EXPECT_NE(parsed.error.find(reason), std::string::npos) << text << ": " << parsed.error;
  }
}

TEST(SettingsBlock, SetFieldByName) {
  SettingsBlock b;
  EXPECT_EQ(setBlockField(b, "operation", "\xC3\xB7"), "");
  EXPECT_EQ(b.operation, kDivisionSignText);
  // A slash is stored as typed and not turned into the division sign.
  EXPECT_EQ(setBlockField(b, "operation", "/"), "");
  EXPECT_EQ(b.operation, "/");
  EXPECT_EQ(setBlockField(b, "level", "2"), "");
  EXPECT_EQ(b.level, 2);
  // The words stand for whole maps: "colour" gives entry 15 the value 15, "mono" gives entry 1 the
  // value 0.
  EXPECT_EQ(setBlockField(b, "colourMap", "colour"), "");
  EXPECT_EQ(b.colourMap[15], 15);
  EXPECT_EQ(setBlockField(b, "colourMap", "mono"), "");
  EXPECT_EQ(b.colourMap[1], 0);
  EXPECT_EQ(setBlockField(b, "childName", "ANN LEE"), "");
  EXPECT_EQ(b.childName, "ANN LEE");
  const SettingsBlock before = b;
  EXPECT_NE(setBlockField(b, "speed", "3"), "");
  EXPECT_NE(setBlockField(b, "level", "x"), "");
  EXPECT_EQ(b, before);  // a refused --set changes nothing
}

}  // namespace
}  // namespace cobalt
