#include "sheets/worksheet_sheet.h"

#include <algorithm>
#include <utility>

namespace cobalt::sheets {

namespace {

constexpr int kTopMarginLines = 5;
constexpr int kLinesBeforeProblems = 4;

}  // namespace

std::vector<std::string> sheetHeaderLines(std::string_view sign, std::string_view childName) {
  std::vector<std::string> lines(kTopMarginLines, " ");
  lines.push_back("NAME      " + std::string(childName));
  lines.push_back(kCarriageReturnLine + kCarriageReturnLine);
  lines.push_back("ALL " + std::to_string(factsOnSheet(sign)) + " " + std::string(sign) +
                  " PROBLEMS ... ALL SCRAMBLED UP!");
  lines.push_back(kCarriageReturnLine);
  lines.push_back("STARTING TIME __________        ENDING TIME __________");
  lines.insert(lines.end(), kLinesBeforeProblems, kCarriageReturnLine);
  return lines;
}

void printScrambledProblems(FactOrder& order, std::string_view sign, const RandomUnit& random,
                            const PrintLine& printLine) {
  std::string lineText;
  for (int i = kFactCount - 1; i >= 0; --i) {
    // A generator value a hair below 1 must still land on a position not yet final.
    const int drawn = static_cast<int>(random() * (i + 1));
    const int j = std::clamp(drawn, 0, i);
    std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(i)]);
    const auto problem = problemText(sign, order[static_cast<std::size_t>(i)]);
    if (!problem) continue;
    lineText += *problem;
    if (lineText.size() >= kProblemLineWidth) {
      printLine(lineText);
      lineText.clear();
    }
  }
}

void printSheet(FactOrder& order, std::string_view sign, std::string_view childName,
                const RandomUnit& random, const PrintLine& printLine) {
  for (const std::string& line : sheetHeaderLines(sign, childName)) printLine(line);
  printScrambledProblems(order, sign, random, printLine);
  printLine(kFormFeedLine);
}

void printSheets(std::int16_t sheetCount, std::string_view sign, std::string_view childName,
                 const RandomUnit& random, const PrintLine& printLine) {
  FactOrder order = identityOrder();
  // A wider counter than the count: the loop must end even for the largest 16-bit count.
  for (int sheet = 1; sheet <= sheetCount; ++sheet) {
    printSheet(order, sign, childName, random, printLine);
  }
}

}  // namespace cobalt::sheets
