/*
 * Builds a sheet's text lines from its fact numbers, with and without answers. problemLines and
 * answerKeyLines share fiveToALine and differ in the text they give it for each fact; answeredText
 * writes the result of answerOf into the blanks problemText leaves at the end.
 */
#include "sheets/worksheet_text.h"

#include <utility>

#include "host/text/charset.h"
#include "sheets/worksheet_facts.h"

namespace cobalt::sheets {

namespace {

constexpr int kTopMarginLines = 5;
constexpr int kLinesBeforeProblems = 4;
constexpr std::size_t kAnswerAt = 10;  // after "  3 + 7 = "
const std::string kCarriageReturn = "\r";
constexpr char kMultiplicationSign = '\xD7';

// Problem texts five to a line.
template <class Text>
std::vector<std::string> fiveToALine(const std::vector<int>& facts, const Text& text) {
  std::vector<std::string> lines;
  std::string lineText;
  for (const int fact : facts) {
    lineText += text(fact);
    // Relies on texts 16 characters wide: five fill a line of 80, and the exchange hands it over
    // and leaves an empty string for the next. An empty text takes no place, so the following
    // problem moves up.
    if (lineText.size() >= kProblemLineWidth) lines.push_back(std::exchange(lineText, {}));
  }
  // Seven facts, for example, give a line of five and a line of two.
  if (!lineText.empty()) lines.push_back(lineText);
  return lines;
}

}  // namespace

// The count follows `sign` alone, so showing another character for it cannot change the 90 or 100.
std::string sheetTitle(std::string_view sign, std::string_view shown) {
  return "ALL " + std::to_string(factsOnSheet(sign)) + " " + std::string(shown) + " PROBLEMS ... ALL SCRAMBLED UP!";
}

std::string paperSign(std::string_view sign) {
  if (sign == kMultiplication) return std::string(1, kMultiplicationSign);
  if (sign == kDivision) return kDivisionSignText;
  return std::string(sign);
}

std::vector<std::string> sheetHeaderLines(std::string_view sign, std::string_view childName) {
  std::vector<std::string> lines(kTopMarginLines, " ");
  lines.push_back(std::string(kNameLead) + std::string(childName));
  lines.push_back(kCarriageReturn + kCarriageReturn);
  lines.push_back(sheetTitle(sign));
  lines.push_back(kCarriageReturn);
  lines.push_back(std::string(kTimeLine));
  lines.insert(lines.end(), kLinesBeforeProblems, kCarriageReturn);
  return lines;
}

std::vector<std::string> problemLines(std::string_view sign, const std::vector<int>& facts) {
  return fiveToALine(facts, [sign](int fact) { return problemText(sign, fact).value_or(""); });
}

// Fact 37 gives 3 + 7 = 10, 3 X 7 = 21, 10 - 7 = 3 and 21 / 7 = 3.
int answerOf(std::string_view sign, int fact) {
  const int tens = fact / 10;
  const int units = fact % 10;
  if (sign == kAddition) return tens + units;
  if (sign == kMultiplication) return tens * units;
  // (t + u) - u and (t x u) / u both give t back.
  return tens;
}

std::string answeredText(std::string_view sign, int fact) {
  std::string text = problemText(sign, fact).value_or("");
  // Division has no problem for fact 30, for example; replacing at position 10 of an empty string
  // would throw.
  if (text.empty()) return text;
  const std::string answer = std::to_string(answerOf(sign, fact));
  // Overwrites as many blanks as the answer has digits, so the width stays 16; the largest answer,
  // 81, takes two.
  text.replace(kAnswerAt, answer.size(), answer);
  return text;
}

std::vector<std::string> answerKeyLines(std::string_view sign, const std::vector<int>& facts) {
  std::vector<std::string> lines = {std::string(kAnswerKeyTitle), sheetTitle(sign), kCarriageReturn};
  for (std::string& line : fiveToALine(facts, [sign](int fact) { return answeredText(sign, fact); }))
    lines.push_back(std::move(line));
  return lines;
}

}  // namespace cobalt::sheets
