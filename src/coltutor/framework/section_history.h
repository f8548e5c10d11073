#pragma once
// What a tutor section leaves in the child's results history when it is left, normally or
// through the stop dialog: its own first-try counts (not the goal file's running totals), the
// problems done and the time spent.
#include <string>

#include "shared/records/results_history.h"

namespace cobalt {

class Host;
struct SettingsBlock;

struct SectionTally {
  int rightFirstTry = 0;
  int wrongFirstTry = 0;
  int problemsDone = 0;
  long seconds = 0;
};

// False for an operation the history has no name for (the tutor is never started so).
bool tutorSectionEntry(const SettingsBlock& block, const SectionTally& tally, const std::string& date,
                       const std::string& time, HistoryEntry& entry);

void recordTutorSection(Host& host, const SettingsBlock& block, const SectionTally& tally);

}  // namespace cobalt
