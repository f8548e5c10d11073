/*
 * Turns a finished fact test into one history entry and appends it to the disk, and keeps the list
 * of missed facts that the entry carries.
 */
#include "facttest/test_history.h"

#include <algorithm>

#include "block/settings_block.h"
#include "facttest/result_screen.h"
#include "host/host.h"
#include "shared/facts/record.h"

namespace cobalt {

namespace {

constexpr std::string_view kEqualsTail = " =";

}  // namespace

void noteMissedFact(FactTestState& state, const Fact& fact) {
  // The ending is cut before the search, so duplicates are compared in the form that is stored: a
  // text like "7 + 5 =" is listed once, as "7 + 5".
  std::string shown = fact.problemText;
  if (shown.ends_with(kEqualsTail)) shown.resize(shown.size() - kEqualsTail.size());
  if (std::find(state.missedFacts.begin(), state.missedFacts.end(), shown) == state.missedFacts.end())
    state.missedFacts.push_back(shown);
}

HistoryEntry factTestEntry(const SettingsBlock& block, const FactTestState& state, const std::string& date,
                           const std::string& time) {
  HistoryEntry entry;
  entry.kind = state.untimed ? HistoryKind::UntimedPractice : HistoryKind::FactTest;
  entry.date = date;
  entry.time = time;
  entry.child = block.childName;
  entry.operation = historyOperationOf(state.operation);
  entry.seconds = state.clock.seconds();
  entry.factsAsked = factCountFor(state.operation);
  // Taken from its own counter, not from the size of the list, which holds a repeated miss once.
  entry.missedCount = state.wrongCount;
  // A negative maximum is recorded as 0: -3 becomes 0, while 4 stays 4.
  entry.goalMaxMissed = std::max<int>(state.goals.maxMissed, 0);
  // No goal: nothing to name (the report and the RESULTS screen show "-").
  entry.goalTime = state.goals.set ? state.goals.goalTime : "";
  entry.goalMet = verdictOf(state).goalMet();
  entry.missedFacts = state.missedFacts;
  return entry;
}

void recordFactTest(Host& host, const SettingsBlock& block, const FactTestState& state) {
  appendHistory(host.files(), factTestEntry(block, state, host.dateToday(), host.timeOfDay()));
}

}  // namespace cobalt
