/*
 * Turns a finished session into the closing screen's figures and into its history entry. The
 * figures compare the fact record from before the session with the one after it and then tally the
 * answers, while the entry is built from the answers alone. Nothing is stored here: each function
 * returns a new value.
 */
#include "drill/session_summary.h"

#include <algorithm>

namespace cobalt {

SessionChanges sessionChanges(const FactRecord& before, const FactRecord& after, HistoryOperation operation,
                              const std::vector<SessionAnswer>& answers) {
  SessionChanges changes;
  for (int n = 0; n < kFactNumbers; ++n) {
    if (!isFact(operation, n)) continue;
    ++changes.facts;
    const FactStatus was = before.status(operation, n);
    const FactStatus is = after.status(operation, n);
    // A fact can count twice: one not seen before and known afterwards adds to both newToYou and
    // knownNow.
    if (was == FactStatus::NotSeen && is != FactStatus::NotSeen) ++changes.newToYou;
    if (was != FactStatus::Known && is == FactStatus::Known) ++changes.knownNow;
    if (is == FactStatus::Known) ++changes.known;
  }
  for (const SessionAnswer& a : answers) {
    ++changes.problems;
    if (a.kind != AnswerKind::Missed) ++changes.right;
    if (a.kind != AnswerKind::Missed) continue;
    const std::string shown = factShown(operation, a.number);
    // A fact missed again is listed once, at the place of its first miss.
    if (std::find(changes.toKeepPractising.begin(), changes.toKeepPractising.end(), shown) ==
        changes.toKeepPractising.end())
      changes.toKeepPractising.push_back(shown);
  }
  return changes;
}

std::string changesLine(const SessionChanges& changes) {
  return std::to_string(changes.newToYou) + (changes.newToYou == 1 ? " FACT" : " FACTS") + " NEW TO YOU, " +
         std::to_string(changes.knownNow) + " YOU KNOW NOW";
}

HistoryEntry drillEntry(const std::string& child, HistoryOperation operation, long seconds,
                        const std::vector<SessionAnswer>& answers, const std::string& date, const std::string& time) {
  HistoryEntry entry;
  entry.kind = HistoryKind::Drill;
  entry.date = date;
  entry.time = time;
  entry.child = child;
  entry.operation = operation;
  entry.seconds = seconds;
  std::vector<int> shown;
  for (const SessionAnswer& a : answers) {
    if (std::find(shown.begin(), shown.end(), a.number) == shown.end()) shown.push_back(a.number);
    ++entry.problemsDone;
    // Stricter than the closing screen's count: for one Quick, one Slow and one Missed answer,
    // changes.right is 2, but rightFirstTry is 1 and wrongFirstTry is 1, so the two need not add
    // up to problemsDone.
    if (a.kind == AnswerKind::Quick) ++entry.rightFirstTry;
    if (a.kind != AnswerKind::Missed) continue;
    ++entry.missedCount;
    ++entry.wrongFirstTry;
    const std::string fact = factShown(operation, a.number);
    if (std::find(entry.missedFacts.begin(), entry.missedFacts.end(), fact) == entry.missedFacts.end())
      entry.missedFacts.push_back(fact);
  }
  // Counts different facts: one asked three times adds 3 to problemsDone but 1 here.
  entry.factsAsked = static_cast<int>(shown.size());
  return entry;
}

}  // namespace cobalt
