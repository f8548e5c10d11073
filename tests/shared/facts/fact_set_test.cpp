/*
 * Checks how a pool number from 0 to 99 becomes a problem with its answer, for each of the four
 * operations. The number's two digits are the operands or, in subtraction and division, the answer
 * and the second operand. Division therefore has no fact where the units digit is 0, and the
 * counts must agree with that. The codes that choose an operation are checked too.
 */
#include "shared/facts/set.h"

#include <gtest/gtest.h>

#include <set>

#include "host/text/charset.h"

namespace cobalt {
namespace {

struct FactCase {
  FactOperation operation;
  int number;
  const char* text;
  int answer;
};

class FactTextTest : public ::testing::TestWithParam<FactCase> {};

TEST_P(FactTextTest, NumberGivesProblemTextAndAnswer) {
  const FactCase& c = GetParam();
  const std::optional<Fact> fact = factFor(c.operation, c.number);
  // An assert and not an expect, because the lines below dereference the optional.
  ASSERT_TRUE(fact.has_value());
  EXPECT_EQ(fact->problemText, c.text);
  EXPECT_EQ(fact->expectedAnswer, c.answer);
}

// Subtraction and division are built backwards from their answer: 75 gives 7 + 5 = 12, asked as 12
// - 5, and 7 X 5 = 35, asked as 35 / 5. So no answer is negative and no division leaves a
// remainder.
INSTANTIATE_TEST_SUITE_P(
    FactTestFacts, FactTextTest,
    ::testing::Values(FactCase{FactOperation::Addition, 75, "7 + 5 =", 12},
                      FactCase{FactOperation::Addition, 7, "0 + 7 =", 7},
                      FactCase{FactOperation::Addition, 99, "9 + 9 =", 18},
                      FactCase{FactOperation::Subtraction, 75, "12 - 5 =", 7},
                      FactCase{FactOperation::Subtraction, 0, "0 - 0 =", 0},
                      FactCase{FactOperation::Subtraction, 99, "18 - 9 =", 9},
                      FactCase{FactOperation::Multiplication, 75, "7 X 5 =", 35},
                      FactCase{FactOperation::Multiplication, 7, "0 X 7 =", 0},
                      FactCase{FactOperation::Division, 75, "35 / 5 =", 7},
                      FactCase{FactOperation::Division, 5, "0 / 5 =", 0},
                      FactCase{FactOperation::Division, 99, "81 / 9 =", 9}));

TEST(FactTestFacts, DivisionPassesOverEveryDivisorZeroAndNothingElse) {
  int facts = 0;
  for (int n = 0; n < kPoolNumbers; ++n) {
    const std::optional<Fact> fact = factFor(FactOperation::Division, n);
    // The units digit is the divisor, so 0, 10, 20 and on to 90 give no fact, which leaves 90 of
    // the 100.
    EXPECT_EQ(fact.has_value(), n % 10 != 0) << n;
    if (fact) {
      ++facts;
      EXPECT_EQ(fact->problemText.find("/ 0"), std::string::npos) << fact->problemText;
    }
  }
  EXPECT_EQ(facts, factCountFor(FactOperation::Division));
}

TEST(FactTestFacts, EveryOperationGivesDistinctProblems) {
  for (FactOperation op : {FactOperation::Addition, FactOperation::Subtraction,
                           FactOperation::Multiplication, FactOperation::Division}) {
    std::set<std::string> texts;
    for (int n = 0; n < kPoolNumbers; ++n)
      if (auto fact = factFor(op, n)) texts.insert(fact->problemText);
    // Two numbers with the same text would make the set smaller than the count. 7 + 5 and 5 + 7
    // are different texts and count as two.
    EXPECT_EQ(static_cast<int>(texts.size()), factCountFor(op));
  }
}

TEST(FactTestFacts, OperationCodes) {
  EXPECT_EQ(factOperationFor("+"), FactOperation::Addition);
  EXPECT_EQ(factOperationFor("-"), FactOperation::Subtraction);
  EXPECT_EQ(factOperationFor("X"), FactOperation::Multiplication);
  EXPECT_EQ(factOperationFor(kDivisionSignText), FactOperation::Division);
  // A slash must not give divisions by 0: it runs the division facts too.
  EXPECT_EQ(factOperationFor("/"), FactOperation::Division);
  EXPECT_EQ(factOperationFor(""), FactOperation::Addition);
  EXPECT_EQ(factCountFor(FactOperation::Multiplication), 100);
}

// The numbers tried are the nearest ones on either side of the pool, -1 and 100.
TEST(FactTestFacts, NumbersOutsideThePoolGiveNoFact) {
  EXPECT_FALSE(factFor(FactOperation::Addition, -1));
  EXPECT_FALSE(factFor(FactOperation::Addition, 100));
}

}  // namespace
}  // namespace cobalt
