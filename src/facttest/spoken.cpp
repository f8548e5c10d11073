/*
 * Words the facts test for reading aloud, following the same choices as the screens: untimed or
 * timed, goal or none, met or missed. The functions only return strings, and the screens speak
 * them one by one in the order given. Capitals and figures of the screen text become small letters
 * and number words here.
 */
#include "facttest/spoken.h"

#include "host/text/spoken_words.h"
#include "shared/spoken_text.h"

namespace cobalt::facttest_spoken {

namespace {

std::string factsWord(FactOperation operation) {
  return numberWords(factCountFor(operation)) + " " + smallLetters(operationName(operation)) + " facts";
}

}  // namespace

std::vector<std::string> announcement(std::string_view childName, const FactTestState& state) {
  const std::string name = spokenName(childName);
  std::vector<std::string> lines;
  lines.push_back(name + ", you will be given all " + factsWord(state.operation) + ".");
  // Untimed practice comes first so that no goal time is read out; a goal then adds only the limit
  // on misses.
  if (state.untimed) {
    lines.push_back("There is no clock: take all the time you need.");
    if (state.goals.set)
      lines.push_back("Your goal is to do them all without missing more than " + numberWords(state.goals.maxMissed) +
                      ".");
  } else if (state.goals.set) {
    lines.push_back("Your goal is to do them all within a time of " + spokenMinutes(state.goals.goalTime) +
                    ", without missing more than " + numberWords(state.goals.maxMissed) + ".");
  } else {
    lines.push_back("No goal is set for this operation. Do them as well as you can.");
  }
  lines.push_back(kAnyKey);
  return lines;
}

std::string problem(const Fact& fact) { return spokenProblem(fact.problemText); }

// Reads out the goals without testing goals.set, so call it only when a goal is set; showResults
// returns before this point otherwise. The verdict must be the one from verdictOf, which marks the
// time goal as met for untimed practice.
std::vector<std::string> results(std::string_view childName, const FactTestState& state,
                                 const ResultVerdict& verdict) {
  const std::string name = spokenName(childName);
  std::vector<std::string> lines;
  lines.push_back("Here is how you did, " + name + ".");
  if (state.untimed)
    lines.push_back("This was untimed practice.");
  else
    lines.push_back("Your time: " + spokenMinutes(state.clock.timeText()) + ". Your goal: " +
                    spokenMinutes(state.goals.goalTime) + ".");
  lines.push_back("Number wrong: " + numberWords(state.wrongCount) + ". Your goal: " +
                  numberWords(state.goals.maxMissed) + ".");
  if (verdict.goalMet()) {
    lines.push_back("You did it, " + name + "!");
    // The reward is the teacher's own text and may be blank, in which case no sentence is added
    // for it.
    if (!state.goals.rewardMessage.empty()) lines.push_back(sentenceCase(state.goals.rewardMessage));
  }
  // Same order as the advice on the screen. Six wrong against a limit of four, within the time,
  // gives the accuracy line and then the encouragement.
  if (!verdict.timeMet) lines.push_back("You need to work on your speed.");
  if (!verdict.accuracyMet) lines.push_back("Work on getting them right.");
  if (!verdict.goalMet()) lines.push_back("Keep trying! You can do it next time!");
  lines.push_back(kAnyKey);
  return lines;
}

}  // namespace cobalt::facttest_spoken
