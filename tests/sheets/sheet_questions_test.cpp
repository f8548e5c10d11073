/*
 * Two tables pin how a key becomes an operation sign and a typed number a sheet count, refusals
 * included.
 */
#include "sheets/sheet_questions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace cobalt::sheets {
namespace {

TEST(SheetsSignKeys, EachSignAndItsKeyPartnerChooseTheSign) {
  // A refused key gives an empty sign. The explicit length keeps the leading NUL of the two-byte
  // key, which a plain literal would lose.
  const std::pair<std::string, std::string> cases[] = {
      {"+", "+"}, {"=", "+"}, {"-", "-"}, {"_", "-"}, {"X", "X"}, {"x", "X"},
      {"/", "/"}, {"?", "/"}, {"*", ""},  {"\x1b", ""}, {"\r", ""}, {"", ""},
      {"\xf6", ""}, {std::string("\0D", 2), ""}, {"X=", ""}, {"7", ""},
  };
  for (const auto& [key, sign] : cases) EXPECT_EQ(signForKey(key), sign) << "key " << key;
}

TEST(SheetsCount, TypedCountsBecomeWholeSixteenBitCounts) {
  // Fractions round, so 2.6 gives 3. Both 16-bit limits pass; one step beyond gives no count.
  const std::pair<double, std::optional<std::int16_t>> cases[] = {
      {0, 0},
      {3, 3},
      {2.6, 3},
      {-4, -4},
      {32767, 32767},
      {-32768, -32768},
      {32768, std::nullopt},
      {-32769, std::nullopt},
      {1e12, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& [typed, count] : cases) EXPECT_EQ(toSheetCount(typed), count) << typed;
}

}  // namespace
}  // namespace cobalt::sheets
