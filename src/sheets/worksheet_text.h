#pragma once
// The texts of a worksheet, as a line printer prints them: the header lines, the problem lines
// of five problems, and the lines of the answer page. On paper the same texts are placed on
// the page (worksheet_page.h), with the real multiplication and division signs.
#include <string>
#include <string_view>
#include <vector>

namespace cobalt::sheets {

inline constexpr std::string_view kNameLead = "NAME      ";
inline constexpr std::string_view kTimeLine = "STARTING TIME __________        ENDING TIME __________";
inline constexpr std::string_view kDateLine = "DATE __________";
inline constexpr std::string_view kAnswerKeyTitle = "ANSWER KEY";

// "ALL 100 X PROBLEMS ... ALL SCRAMBLED UP!": the count of `sign`'s facts, `shown` as the sign.
std::string sheetTitle(std::string_view sign, std::string_view shown);
inline std::string sheetTitle(std::string_view sign) { return sheetTitle(sign, sign); }

// The sign as it is printed on paper: the multiplication sign for "X", the division sign for
// "/" (bytes of the package's character set), others as they are.
std::string paperSign(std::string_view sign);

std::vector<std::string> sheetHeaderLines(std::string_view sign, std::string_view childName);

// The facts five to a line of 80 characters.
std::vector<std::string> problemLines(std::string_view sign, const std::vector<int>& facts);

// The answer to fact n: the sum, the difference, the product or the quotient.
int answerOf(std::string_view sign, int fact);

// The problem text with its answer after the " =", e.g. "  3 + 7 = 10    ".
std::string answeredText(std::string_view sign, int fact);

// The answer page: its title, the sheet's title, then the answered problems five to a line.
std::vector<std::string> answerKeyLines(std::string_view sign, const std::vector<int>& facts);

}  // namespace cobalt::sheets
