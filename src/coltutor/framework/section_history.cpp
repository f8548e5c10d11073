/*
 * Turns a section's tally and the settings block into one results-history entry and appends it to
 * the host's files; an operation without a history name appends nothing.
 */
#include "coltutor/framework/section_history.h"

#include <algorithm>

#include "block/settings_block.h"
#include "host/host.h"

namespace cobalt {

bool tutorSectionEntry(const SettingsBlock& block, const SectionTally& tally, const std::string& date,
                       const std::string& time, HistoryEntry& entry) {
  // Filled in a local first, so the caller's entry stays as it was when the operation is refused.
  HistoryEntry e;
  if (!historyOperationFor(block.operation, e.operation)) return false;
  e.kind = HistoryKind::TutorSection;
  e.date = date;
  e.time = time;
  e.child = block.childName;
  e.level = std::max<int>(block.level, 0);
  e.decimal = block.decimalMode == 1;
  // A count that stood at a cell's 999 stays there: the section adds nothing it could not store.
  e.rightFirstTry = std::max(tally.rightFirstTry, 0);
  e.wrongFirstTry = std::max(tally.wrongFirstTry, 0);
  e.problemsDone = tally.problemsDone;
  // The 0L matches the type of seconds, since std::max cannot deduce one type from int and long.
  e.seconds = std::max(tally.seconds, 0L);
  entry = std::move(e);
  return true;
}

void recordTutorSection(Host& host, const SettingsBlock& block, const SectionTally& tally) {
  HistoryEntry entry;
  if (tutorSectionEntry(block, tally, host.dateToday(), host.timeOfDay(), entry)) appendHistory(host.files(), entry);
}

}  // namespace cobalt
