#pragma once
// What a practice session changed and what it leaves in the results history, worked out from
// the record before and after it and the answers given. Free of the host.
#include <string>
#include <vector>

#include "shared/facts/record.h"

namespace cobalt {

struct SessionAnswer {
  int number = 0;  // the fact, 0-99
  AnswerKind kind = AnswerKind::Quick;
};

struct SessionChanges {
  int newToYou = 0;    // facts not seen before the session
  int knownNow = 0;    // facts that became known in it
  int known = 0;       // known after it, of the operation's facts
  int facts = 0;       // the operation's facts (100, or 90 for division)
  int right = 0;       // problems answered right at the first try
  int problems = 0;
  std::vector<std::string> toKeepPractising;  // facts missed in the session, as shown
};

SessionChanges sessionChanges(const FactRecord& before, const FactRecord& after, HistoryOperation operation,
                              const std::vector<SessionAnswer>& answers);

// "3 FACTS NEW TO YOU, 2 YOU KNOW NOW"
std::string changesLine(const SessionChanges& changes);

// The session's history line: the facts it showed, the presentations missed and the facts
// missed, the quick answers and the problems.
HistoryEntry drillEntry(const std::string& child, HistoryOperation operation, long seconds,
                        const std::vector<SessionAnswer>& answers, const std::string& date, const std::string& time);

}  // namespace cobalt
