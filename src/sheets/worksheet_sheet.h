#pragma once
// One printed worksheet: the header with the child's name and the time lines, the problems in
// scrambled order, and the form feed that ends the page; on request its answer page.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/paper/print_page.h"
#include "sheets/worksheet_facts.h"
#include "sheets/worksheet_text.h"

namespace cobalt::sheets {

using PrintPageSink = std::function<void(const PrintPage& page)>;
using RandomUnit = std::function<double()>;  // uniform in [0, 1)

inline const std::string kFormFeedLine = "\f";

struct SheetOptions {
  Paper paper = Paper::A4;
  bool answerKey = false;  // an answer page after each sheet
  bool blankName = false;  // the name line left to write on (a class set)
};

// Shuffles `order` from the top down (each position drawn from those not yet final) and gives
// the facts of the sheet in printed order: each position once it is final, a division by 0
// left out. The order is left as shuffled: the next sheet starts from it.
std::vector<int> scrambleFacts(FactOrder& order, std::string_view sign, const RandomUnit& random);

// The sheet's page (header, problems, form feed) and, on request, its answer page.
void printSheet(FactOrder& order, std::string_view sign, std::string_view childName, const SheetOptions& options,
                const RandomUnit& random, const PrintPageSink& printPage);

// The sheets of one run (none for a count below 1). The order starts as 0-99 and each sheet is
// shuffled on from the order the sheet before it left, so no two sheets of a run look alike.
// Each page goes out as soon as it is composed: a run of thousands of sheets never waits in
// memory.
void printSheets(std::int16_t sheetCount, std::string_view sign, std::string_view childName,
                 const SheetOptions& options, const RandomUnit& random, const PrintPageSink& printPage);

}  // namespace cobalt::sheets
