/*
 * Builds the sentences the facts practice reads aloud, as plain strings; speaking them is left to
 * the caller. The opening and the closing are lists in reading order that end with the key prompt.
 * A problem and its correction both start from the fact's own problem text, so the child hears it
 * worded alike each time.
 */
#include "drill/spoken.h"

#include <cctype>

#include "host/text/spoken_words.h"
#include "shared/spoken_text.h"

namespace cobalt::drill_spoken {

std::vector<std::string> opening(std::string_view childName, FactOperation operation, const SessionLength& length,
                                 int known, int factsOfOperation) {
  const std::string name = spokenName(childName);
  const std::string what = std::string(operationName(operation)) + " FACTS";
  // An amount of 10 gives "for ten minutes" when the session is measured in minutes, otherwise
  // "ten of them today".
  const std::string howLong = length.measure == SessionMeasure::Minutes
                                  ? "for " + numberWords(length.amount) + " minutes"
                                  : numberWords(length.amount) + " of them today";
  return {(name.empty() ? std::string("Let's practise your facts.") : name + ", let's practise your facts."),
          sentenceCase(what) + ", " + howLong + ".",
          "You know " + numberWords(known) + " of the " + numberWords(factsOfOperation) + ".", kAnyKey};
}

std::string problem(const Fact& fact) { return spokenProblem(fact.problemText); }

std::string correction(const Fact& fact) {
  std::string said = spokenProblem(fact.problemText) + " is " + numberWords(fact.expectedAnswer) + ". Type it, please.";
  // toupper is undefined for a negative char, hence the cast to unsigned char. The fixed words
  // after the problem mean there is always a first letter.
  said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
  return said;
}

std::vector<std::string> closing(std::string_view childName, const SessionChanges& changes, FactOperation operation) {
  const std::string name = spokenName(childName);
  // Without a name the praise stands alone. Only a count of exactly 1 takes FACT; 0 takes FACTS.
  return {(name.empty() ? std::string("Well done!") : "Well done, " + name + "!"),
          sentenceCase(std::to_string(changes.newToYou) + (changes.newToYou == 1 ? " FACT" : " FACTS")) + " new to you, " + numberWords(changes.knownNow) + " you know now.",
          "You know " + numberWords(changes.known) + " of " + numberWords(changes.facts) + " " +
              smallLetters(operationName(operation)) + " facts.",
          kAnyKey};
}

}  // namespace cobalt::drill_spoken
