#pragma once
// One printed worksheet: the header with the child's name and the time lines, the problems in
// scrambled order, and the form feed that ends the page.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/worksheet_facts.h"

namespace cobalt::sheets {

using PrintLine = std::function<void(std::string_view line)>;
using RandomUnit = std::function<double()>;  // uniform in [0, 1)

inline const std::string kCarriageReturnLine = "\r";
inline const std::string kFormFeedLine = "\f";

std::vector<std::string> sheetHeaderLines(std::string_view sign, std::string_view childName);

// Shuffles `order` from the top down (each position drawn from those not yet final) and
// prints a line as soon as it holds five problems, so printing keeps pace with the shuffle.
// The order is left as shuffled: the next sheet starts from it.
void printScrambledProblems(FactOrder& order, std::string_view sign, const RandomUnit& random,
                            const PrintLine& printLine);

// Header, problems, form feed.
void printSheet(FactOrder& order, std::string_view sign, std::string_view childName,
                const RandomUnit& random, const PrintLine& printLine);

// The sheets of one run (none for a count below 1). The order starts as 0-99 and each sheet is
// shuffled on from the order the sheet before it left, so no two sheets of a run look alike.
void printSheets(std::int16_t sheetCount, std::string_view sign, std::string_view childName,
                 const RandomUnit& random, const PrintLine& printLine);

}  // namespace cobalt::sheets
