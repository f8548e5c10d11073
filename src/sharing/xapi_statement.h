#pragma once
// One results-history line as an xAPI 1.0.3 statement: the child as an account actor of the
// school's home page, a verb of the ADL vocabulary (passed or failed for a facts test against
// its goal, completed for a tutor section), the facts test or the tutor's lesson as the activity,
// the result and the history's own time. docs/results-sharing.md shows one.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "shared/records/results_history.h"

namespace cobalt {

// Every activity and extension id of the package starts with this.
inline constexpr const char* kXapiIriBase = "https://cobalt-math.invalid/xapi/";
// The namespace the statement ids are made in (name_uuid.h).
inline constexpr const char* kStatementIdNamespace = "8b381277-10c3-4f33-879c-5f6528fbb611";

struct XapiLearner {
  std::string homePage;  // the school's home page, as the record store's accounts are kept
  // The school's own account id of a child, by the child's name in capitals (UTF-8); a child
  // without one has the name as the account.
  std::map<std::string, std::string> accounts;
};

// The key of XapiLearner::accounts for a name: its letters in capitals.
std::string accountKey(std::string_view name);

// The statement's id: the same for the same child and history line, whoever sends it and
// whatever account the child has.
std::string statementId(std::string_view childName, std::string_view historyLine);

// A history entry's child's name (UTF-8), from which the statement's id is made.
std::string accountName(const HistoryEntry& entry);

// The statement of one history line. `utcOffset` is the device's offset at that date ("Z",
// "+02:00"): the history keeps local time.
nlohmann::json xapiStatement(const HistoryEntry& entry, std::string_view historyLine, const XapiLearner& learner,
                             std::string_view utcOffset);

// The history entry a statement this package made stands for (the class report from a record
// store); false for a statement of anything else. `account` is the actor's account name.
bool historyEntryOfStatement(const nlohmann::json& statement, HistoryEntry& entry, std::string* account = nullptr);

}  // namespace cobalt
