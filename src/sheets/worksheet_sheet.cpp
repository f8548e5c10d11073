#include "sheets/worksheet_sheet.h"

#include <algorithm>
#include <utility>

#include "sheets/worksheet_page.h"

namespace cobalt::sheets {

std::vector<int> scrambleFacts(FactOrder& order, std::string_view sign, const RandomUnit& random) {
  std::vector<int> facts;
  facts.reserve(kFactCount);
  for (int i = kFactCount - 1; i >= 0; --i) {
    // A generator value a hair below 1 must still land on a position not yet final.
    const int drawn = static_cast<int>(random() * (i + 1));
    const int j = std::clamp(drawn, 0, i);
    std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(i)]);
    const int fact = order[static_cast<std::size_t>(i)];
    if (problemText(sign, fact)) facts.push_back(fact);
  }
  return facts;
}

void printSheet(FactOrder& order, std::string_view sign, std::string_view childName, const SheetOptions& options,
                const RandomUnit& random, const PrintPageSink& printPage) {
  const SheetContent sheet{std::string(sign), options.blankName ? std::string() : std::string(childName),
                           scrambleFacts(order, sign, random)};
  printPage(worksheetPage(sheet, options.paper));
  if (options.answerKey) printPage(answerKeyPage(sheet, options.paper));
}

void printSheets(std::int16_t sheetCount, std::string_view sign, std::string_view childName,
                 const SheetOptions& options, const RandomUnit& random, const PrintPageSink& printPage) {
  FactOrder order = identityOrder();
  // A wider counter than the count: the loop must end even for the largest 16-bit count.
  for (int sheet = 1; sheet <= sheetCount; ++sheet) printSheet(order, sign, childName, options, random, printPage);
}

}  // namespace cobalt::sheets
