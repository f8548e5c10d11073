/*
 * Turns the tutor's screen texts, problems and working steps into sentences and passes them to the
 * host to speak. Fixed screen texts are looked up in a table, while problems, decimal point moves
 * and borrowing hints are put together from their numbers. The two say functions at the end send
 * their text out as Speech::Problem.
 */
#include "coltutor/framework/spoken.h"

#include <utility>

#include "host/host.h"
#include "host/text/spoken_words.h"
#include "shared/text.h"

namespace cobalt {

namespace tutor_spoken {

namespace {

// The tutor's texts as the screen shows them, and as they are read.
constexpr std::pair<std::string_view, std::string_view> kShownAndSpoken[] = {
    {"FIRST DO THE ONE'S PLACE", "First do the ones place."},
    {"FIRST DO THE ONES PLACE", "First do the ones place."},
    {"NEXT DO THE TEN'S PLACE", "Next do the tens place."},
    {"NEXT DO THE TENS PLACE", "Next do the tens place."},
    {"NEXT DO THE HUNDRED'S PLACE", "Next do the hundreds place."},
    {"NEXT DO THE HUNDREDS PLACE", "Next do the hundreds place."},
    {"FIRST LINE UP THE DECIMAL", "First line up the decimal points."},
    {"GREAT JOB!", "Great job!"},
    {"KEEP TRYING!", "Keep trying!"},
    {"TRY AGAIN", "Try again."},
    {"VERY GOOD!", "Very good!"},
    {"VERY GOOD!!!", "Very good!"},
    {"LET ME HELP YOU.", "Let me help you."},
    {"NOW TRY IT ON YOUR OWN!", "Now try it on your own!"},
    {"MORE PRACTICE?", "More practice? Press Y for yes, or N for no."},
    {"WE CAN TRY IT AGAIN LATER", "We can try it again later."},
    {"CAN'T BORROW FROM", "We can't borrow from the zero in the tens place. Try the hundreds place."},
    {"NOW WE CAN BORROW", "Now we can borrow from the ten in the tens place."},
};

}  // namespace

std::optional<std::string> spokenForShown(std::string_view shown) {
  // Messages padded to cover older text still match, as "GREAT JOB!     " finds "GREAT JOB!".
  // Leading blanks, letter case and punctuation must agree exactly with the table.
  const std::string text = withoutTrailingBlanks(shown);
  for (const auto& [screen, spoken] : kShownAndSpoken)
    if (text == screen) return std::string(spoken);
  return std::nullopt;
}

std::string withPoint(std::string_view digits, int decimals) {
  std::string text(digits);
  // The point goes in only when there are at least as many digits as decimals; otherwise the text
  // stays as it is. With 2 decimals, "325" becomes "3.25" and "25" becomes ".25", which the next
  // step turns into "0.25".
  if (decimals > 0 && static_cast<size_t>(decimals) <= text.size())
    text.insert(text.size() - static_cast<size_t>(decimals), ".");
  if (!text.empty() && text.front() == '.') text.insert(0, "0");
  return text;
}

std::string problem(std::string_view first, char sign, std::string_view second) {
  // Builds the written form, such as "47 + 38", and leaves the wording to spokenProblem.
  return spokenProblem(std::string(first) + " " + sign + " " + std::string(second));
}

std::string movePoint(int places) {
  return "Move the decimal point over " + numberWords(places) + (places == 1 ? " place." : " places.");
}

std::string needToBorrow(int topDigit, int bottomDigit) {
  std::string top = numberWords(topDigit);
  // Shifts the first letter from lower to upper case, so "seven" becomes "Seven". This relies on
  // numberWords returning text that is not empty and starts with a lower-case letter.
  top[0] = static_cast<char>(top[0] - 'a' + 'A');
  return top + " is smaller than " + numberWords(bottomDigit) + ". We need to borrow.";
}

}  // namespace tutor_spoken

void sayProblem(Host& host, std::string_view first, char sign, std::string_view second) {
  host.speak(tutor_spoken::problem(first, sign, second), Speech::Problem);
}

void sayToChild(Host& host, const std::string& text) { host.speak(text, Speech::Problem); }

}  // namespace cobalt
