/*
 * Asks the two things a print run needs, the sign and then the number of sheets, each on a cleared
 * screen. Both prompts loop until a small check without side effects, signForKey or toSheetCount,
 * accepts the input, so the caller gets a valid sign and a count that fits 16 bits.
 */
#include "sheets/sheet_questions.h"

#include <cmath>
#include <limits>

#include "host/host.h"
#include "host/input/keys.h"
#include "sheets/worksheet_facts.h"
#include "shared/screen/stop_dialog.h"

namespace cobalt::sheets {

std::string signForKey(std::string_view key) {
  if (key == "=") return std::string(kAddition);
  if (key == "_") return std::string(kSubtraction);
  if (key == "?") return std::string(kDivision);
  // The sheets know multiplication only as a capital X; the small letter would fail isSheetSign
  // below.
  if (key == "x") return std::string(kMultiplication);
  if (isSheetSign(key)) return std::string(key);
  return "";
}

std::string askSign(Host& host, const StopDialogExit& stopExit) {
  host.cls();
  host.locate(QuestionLayout::signRow, QuestionLayout::signColumn);
  host.printLine(kSignQuestion);
  for (const char* sign : {"+", "-", "X", "/"}) host.offerKey(sign);
  host.offerKey(keys::escape);
  host.takeOnlyChoices();
  host.discardKeys();
  for (;;) {
    // Keys waiting after a no are still read: only the first wait discards.
    const std::string key = host.nextKey();
    if (key == keys::escape) {
      stopDialog(host, stopExit);
      continue;
    }
    std::string sign = signForKey(key);
    if (!sign.empty()) return sign;
  }
}

std::optional<std::int16_t> toSheetCount(double typed) {
  const double whole = std::nearbyint(typed);
  // Written as a negated range test so that NaN, which fails the comparisons, is refused too. The
  // rounded value is what counts: 32767.4 becomes 32767 and passes, 32768 does not. Zero and
  // negative counts pass, and printSheets then prints nothing.
  if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
        whole <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(whole);
}

std::int16_t askSheetCount(Host& host, std::string_view sign) {
  host.cls();
  host.locate(QuestionLayout::countRow, QuestionLayout::countColumn);
  host.printLine("HOW MANY SHEETS OF " + std::string(sign) + " PROBLEMS?");
  host.locate(QuestionLayout::countInputRow, QuestionLayout::countInputColumn);
  for (;;) {
    // A count beyond 16 bits is not a count: ask again, as for a text that is not a number.
    if (const auto count = toSheetCount(host.inputNumber("", true))) return *count;
    host.printLine(kRedoMessage);
  }
}

}  // namespace cobalt::sheets
