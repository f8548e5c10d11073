/*
 * Turns a number from 0 to 99 into one problem and its answer, using its tens and units digits.
 * Subtraction and division work backwards from the tens digit as the answer, so no answer is
 * negative or fractional.
 */
#include "shared/facts/set.h"

#include "host/text/charset.h"
#include "host/text/number_text.h"

namespace cobalt {

namespace {

// The number's own digits, with no leading blank.
std::string plainDigits(int value) { return std::to_string(value); }

// The blank after the sign comes from numberText, while the first operand uses plainDigits so the
// problem does not start with one.
Fact makeFact(int firstOperand, char sign, int units, int answer) {
  Fact fact;
  fact.problemText = plainDigits(firstOperand) + ' ' + sign + numberText(units) + " =";
  fact.expectedAnswer = static_cast<std::int16_t>(answer);
  return fact;
}

}  // namespace

FactOperation factOperationFor(std::string_view operation) {
  if (operation == "-") return FactOperation::Subtraction;
  if (operation == "X") return FactOperation::Multiplication;
  if (operation == kDivisionSignText || operation == "/") return FactOperation::Division;
  return FactOperation::Addition;
}

// Division loses the ten numbers ending in 0, for which factFor gives no fact.
std::int16_t factCountFor(FactOperation operation) {
  return operation == FactOperation::Division ? 90 : 100;
}

std::optional<Fact> factFor(FactOperation operation, int number) {
  if (number < 0 || number >= kPoolNumbers) return std::nullopt;
  const int tens = number / 10;
  const int units = number - 10 * tens;
  switch (operation) {
    case FactOperation::Addition:
      return makeFact(tens, '+', units, tens + units);
    case FactOperation::Subtraction:
      // Number 75 gives 7 + 5 = 12, so "12 - 5 =" with answer 7.
      return makeFact(tens + units, '-', units, tens);
    case FactOperation::Multiplication:
      return makeFact(tens, 'X', units, tens * units);
    case FactOperation::Division:
      // Checked before the fact is built: number 70 would ask for a division by 0.
      if (units == 0) return std::nullopt;
      return makeFact(tens * units, '/', units, tens);
  }
  return std::nullopt;
}

std::string_view operationName(FactOperation operation) {
  switch (operation) {
    case FactOperation::Addition: return "ADDITION";
    case FactOperation::Subtraction: return "SUBTRACTION";
    case FactOperation::Multiplication: return "MULTIPLICATION";
    case FactOperation::Division: return "DIVISION";
  }
  return "ADDITION";
}

}  // namespace cobalt
