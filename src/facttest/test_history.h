#pragma once
// What a finished test leaves in the child's results history.
#include <string>

#include "shared/facts/set.h"
#include "facttest/fact_test_state.h"
#include "shared/records/results_history.h"

namespace cobalt {

class Host;
struct SettingsBlock;

// A missed fact is kept once, the first time it is missed (it comes again until it is right).
void noteMissedFact(FactTestState& state, const Fact& fact);

// The history line of a finished test, ended at `date` and `time`.
HistoryEntry factTestEntry(const SettingsBlock& block, const FactTestState& state, const std::string& date,
                           const std::string& time);

// Appends it to the disk's history (a file error ends the chain like any other).
void recordFactTest(Host& host, const SettingsBlock& block, const FactTestState& state);

}  // namespace cobalt
