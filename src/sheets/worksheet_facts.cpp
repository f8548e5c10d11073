#include "sheets/worksheet_facts.h"

#include <numeric>

#include "host/text/number_text.h"

namespace cobalt::sheets {

namespace {

constexpr std::string_view kEqualsField = " =";

std::string paddedLeft(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

FactOrder identityOrder() {
  FactOrder order{};
  std::iota(order.begin(), order.end(), std::int16_t{0});
  return order;
}

bool isSheetSign(std::string_view sign) {
  return sign == kAddition || sign == kSubtraction || sign == kMultiplication ||
         sign == kDivision;
}

int factsOnSheet(std::string_view sign) { return sign == kDivision ? 90 : kFactCount; }

std::optional<std::string> problemText(std::string_view sign, int fact) {
  if (fact < 0 || fact >= kFactCount) return std::nullopt;
  const int tens = fact / 10;
  const int units = fact - 10 * tens;
  // Subtraction and division are printed as the inverse of a sum or a product, so every
  // answer is a whole number from 0 to 9 and never negative.
  int first = tens;
  if (sign == kDivision) {
    if (units == 0) return std::nullopt;
    first = units * tens;
  } else if (sign == kSubtraction) {
    first = units + tens;
  }
  std::string text = paddedLeft(numberText(first), kFirstNumberWidth);
  text += ' ';
  text += sign;
  text += numberText(units);
  text += kEqualsField;
  text.append(kProblemWidth - text.size(), ' ');
  return text;
}

}  // namespace cobalt::sheets
