#include "sheets/worksheet_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace cobalt::sheets {
namespace {

constexpr std::size_t kHeaderLines = 14;

// A fixed-seed generator in [0, 1) that remembers what it handed out.
class RecordingRandom {
 public:
  explicit RecordingRandom(unsigned seed) : engine_(seed) {}
  double operator()() {
    const double value = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    drawn.push_back(value);
    return value;
  }
  std::vector<double> drawn;

 private:
  std::mt19937 engine_;
};

// Hands out the given values in turn.
RandomUnit replaying(const std::vector<double>& values) {
  auto next = std::make_shared<std::size_t>(0);
  return [values, next] { return values.at((*next)++); };
}

class SheetsPrinting : public ::testing::Test {
 protected:
  // Each page as a line printer gets it.
  PrintPageSink printer() {
    return [this](const PrintPage& page) { printed.insert(printed.end(), page.lines.begin(), page.lines.end()); };
  }
  // The shuffle of one sheet, its problems printed as lines.
  void printScrambledProblems(FactOrder& order, std::string_view sign, const RandomUnit& random) {
    for (const auto& line : problemLines(sign, scrambleFacts(order, sign, random))) printed.push_back(line);
  }
  // The problems of the problem lines printed so far, in printed order.
  std::vector<std::string> problemsPrinted(std::size_t from, std::size_t lineCount) const {
    std::vector<std::string> problems;
    for (std::size_t l = from; l < from + lineCount; ++l) {
      for (std::size_t at = 0; at + kProblemWidth <= printed[l].size(); at += kProblemWidth)
        problems.push_back(printed[l].substr(at, kProblemWidth));
    }
    return problems;
  }
  std::vector<std::string> printed;
};

TEST_F(SheetsPrinting, HeaderCarriesTheNameTheCountAndTheTimeLines) {
  const std::vector<std::string> expected = {
      " ", " ", " ", " ", " ",
      "NAME      ANN",
      "\r\r",
      "ALL 90 / PROBLEMS ... ALL SCRAMBLED UP!",
      "\r",
      "STARTING TIME __________        ENDING TIME __________",
      "\r", "\r", "\r", "\r",
  };
  EXPECT_EQ(sheetHeaderLines("/", "ANN"), expected);
  const auto times = sheetHeaderLines("X", "");
  ASSERT_EQ(times.size(), kHeaderLines);
  EXPECT_EQ(times[5], "NAME      ");
  EXPECT_EQ(times[7], "ALL 100 X PROBLEMS ... ALL SCRAMBLED UP!");
}

TEST_F(SheetsPrinting, EverySheetHoldsEachFactOnceInFullLinesThenAFormFeed) {
  for (const std::string sign : {"+", "-", "X", "/"}) {
    printed.clear();
    FactOrder order = identityOrder();
    RecordingRandom random(7);
    printSheet(order, sign, "BO", {}, std::ref(random), printer());

    const std::size_t problemLines = static_cast<std::size_t>(factsOnSheet(sign)) / 5;
    ASSERT_EQ(printed.size(), kHeaderLines + problemLines + 1) << sign;
    EXPECT_EQ(printed.back(), "\f");
    for (std::size_t l = kHeaderLines; l < kHeaderLines + problemLines; ++l)
      EXPECT_EQ(printed[l].size(), 80U) << sign << " line " << l;

    std::map<std::string, int> seen;
    for (const auto& problem : problemsPrinted(kHeaderLines, problemLines)) ++seen[problem];
    std::map<std::string, int> expected;
    for (int fact = 0; fact < kFactCount; ++fact)
      if (auto text = problemText(sign, fact)) ++expected[*text];
    EXPECT_EQ(seen, expected) << sign;
  }
}

// Each problem goes out once its position is final: the printed order is the final order read
// from the top down.
TEST_F(SheetsPrinting, PrintsThePositionsAsTheyBecomeFinal) {
  FactOrder order = identityOrder();
  RecordingRandom random(11);
  printScrambledProblems(order, "/", std::ref(random));
  std::vector<std::string> expected;
  for (int i = kFactCount - 1; i >= 0; --i)
    if (auto text = problemText("/", order[static_cast<std::size_t>(i)])) expected.push_back(*text);
  EXPECT_EQ(problemsPrinted(0, printed.size()), expected);
  EXPECT_NE(order, identityOrder());
}

// An addition sheet prints every fact, top position first, so its final order can be read back.
FactOrder orderReadBack(const std::vector<std::string>& problems) {
  FactOrder order{};
  for (std::size_t k = 0; k < problems.size(); ++k) {
    const int tens = std::stoi(problems[k].substr(0, 3));
    const int units = std::stoi(problems[k].substr(5, 2));
    order[kFactCount - 1 - k] = static_cast<std::int16_t>(10 * tens + units);
  }
  return order;
}

TEST_F(SheetsPrinting, SecondSheetIsShuffledOnFromTheFirstOnesResult) {
  RecordingRandom random(3);
  printSheets(2, "+", "", {}, std::ref(random), printer());
  constexpr std::size_t kSheetLines = kHeaderLines + 20 + 1;
  ASSERT_EQ(printed.size(), 2 * kSheetLines);
  const auto firstSheet = problemsPrinted(kHeaderLines, 20);
  const auto secondSheet = problemsPrinted(kSheetLines + kHeaderLines, 20);
  EXPECT_NE(firstSheet, secondSheet);

  // The second sheet's draws applied to the first sheet's result give the second sheet; applied
  // to a fresh order they would not.
  ASSERT_EQ(random.drawn.size(), 2U * kFactCount);
  const std::vector<double> secondDraws(random.drawn.begin() + kFactCount, random.drawn.end());
  FactOrder continued = orderReadBack(firstSheet);
  scrambleFacts(continued, "+", replaying(secondDraws));
  EXPECT_EQ(continued, orderReadBack(secondSheet));
  FactOrder restarted = identityOrder();
  scrambleFacts(restarted, "+", replaying(secondDraws));
  EXPECT_NE(restarted, orderReadBack(secondSheet));
}

TEST_F(SheetsPrinting, CountsBelowOnePrintNothing) {
  for (const std::int16_t count : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{-32768}}) {
    printSheets(count, "X", "ANN", {}, [] { return 0.5; }, printer());
    EXPECT_TRUE(printed.empty()) << count;
  }
}

TEST_F(SheetsPrinting, GeneratorValuesAtTheEdgesStillGiveAPermutation) {
  for (const double edge : {0.0, std::nextafter(1.0, 0.0)}) {
    FactOrder order = identityOrder();
    printScrambledProblems(order, "X", [edge] { return edge; });
    FactOrder sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, identityOrder()) << edge;
  }
}

}  // namespace
}  // namespace cobalt::sheets
