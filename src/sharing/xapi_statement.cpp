/*
 * Translates between history lines and xAPI statements in both directions. xapiStatement describes
 * an entry as actor, verb, activity and result, choosing between a facts test and a tutor section,
 * and packs the original line into an extension. historyEntryOfStatement ignores the rest of that
 * description and parses the packed line again, taking only the account from the actor. Both sides
 * must therefore use the same extension name.
 */
#include "sharing/xapi_statement.h"

#include <algorithm>

#include "host/text/charset.h"
#include "shared/text.h"
#include "sharing/name_uuid.h"

namespace cobalt {

using nlohmann::json;

namespace {

constexpr const char* kVerbs = "http://adlnet.gov/expapi/verbs/";

std::string base(std::string_view rest) { return std::string(kXapiIriBase) + std::string(rest); }
std::string extension(std::string_view name) { return base("extensions/" + std::string(name)); }

std::string capitalised(std::string_view word) {
  std::string text(word);
  // Only an ASCII first letter is changed; the rest of the word stays as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// This path becomes the activity's id, so the level and the decimals each make an activity of
// their own: a decimal section at level 3 ends in "level-3/decimal". Changing the form would split
// later results from those already stored.
std::string activityPath(const HistoryEntry& entry) {
  const std::string operation(historyOperationName(entry.operation));
  if (entry.kind == HistoryKind::FactTest) return "activities/facts-test/" + operation;
  return "activities/tutor/" + operation + "/level-" + std::to_string(entry.level) + (entry.decimal ? "/decimal" : "");
}

std::string activityName(const HistoryEntry& entry) {
  const std::string operation = capitalised(historyOperationName(entry.operation));
  if (entry.kind == HistoryKind::FactTest) return operation + " facts test";
  return operation + " lesson, level " + std::to_string(entry.level) + (entry.decimal ? ", decimals" : "");
}

json verb(std::string_view name) {
  // nlohmann::json makes an object of a brace list whose items are all pairs starting with a
  // string, which is why even the single "en-US" entry needs its double braces.
  return {{"id", std::string(kVerbs) + std::string(name)}, {"display", {{"en-US", std::string(name)}}}};
}

json testResult(const HistoryEntry& entry) {
  // A negative count is raised to 0 first, because clamp needs an upper bound that is not below
  // the lower one.
  const int asked = std::max(entry.factsAsked, 0);
  // With 20 facts asked and 3 missed, 17 are right and the scaled score is 0.85. More missed facts
  // than asked ones give 0, not a negative score.
  const int right = std::clamp(asked - static_cast<int>(entry.missedFacts.size()), 0, asked);
  json score = {{"raw", right}, {"min", 0}, {"max", asked}};
  // Left out when nothing was asked, which would divide by zero.
  if (asked > 0) score["scaled"] = static_cast<double>(right) / asked;
  return {{"score", score},
          {"success", entry.goalMet},
          {"completion", true},
          {"duration", "PT" + std::to_string(entry.seconds) + "S"},
          {"extensions",
           {{extension("missed-facts"), entry.missedFacts},
            {extension("missed-count"), entry.missedCount},
            {extension("goal-max-missed"), entry.goalMaxMissed},
            {extension("goal-time"), entry.goalTime}}}};
}

json sectionResult(const HistoryEntry& entry) {
  // Only first tries count towards the score: 8 right and 2 wrong give raw 8, max 10 and scaled
  // 0.8. problemsDone is reported but plays no part in it.
  const int tried = entry.rightFirstTry + entry.wrongFirstTry;
  json result = {{"completion", true},
                 {"duration", "PT" + std::to_string(entry.seconds) + "S"},
                 {"extensions",
                  {{extension("right-first-try"), entry.rightFirstTry},
                   {extension("wrong-first-try"), entry.wrongFirstTry},
                   {extension("problems-done"), entry.problemsDone}}}};
  // A section without a first try has no score at all, which keeps it apart from one where all
  // were wrong.
  if (tried > 0) {
    result["score"] = {{"raw", entry.rightFirstTry}, {"min", 0}, {"max", tried},
                       {"scaled", static_cast<double>(entry.rightFirstTry) / tried}};
  }
  return result;
}

}  // namespace

std::string statementId(std::string_view account, std::string_view historyLine) {
  // The line break keeps the two parts distinct: without it "AB" with "C" and "A" with "BC" would
  // give the same id. A change to this input would give results already stored new ids when they
  // are sent again.
  return nameUuid(kStatementIdNamespace, std::string(account) + '\n' + std::string(historyLine));
}

std::string accountName(const HistoryEntry& entry) { return toUtf8(entry.child); }

// capitals works on single bytes, so the UTF-8 name is first brought into the package's set and
// afterwards turned back; "zoë" and "ZOË" then give the same key. A name that cannot be converted
// is used as it stands.
std::string accountKey(std::string_view name) { return toUtf8(capitals(fromUtf8(name).value_or(std::string(name)))); }

json xapiStatement(const HistoryEntry& entry, std::string_view historyLine, const XapiLearner& learner,
                   std::string_view utcOffset) {
  const std::string name = accountName(entry);
  const auto assigned = learner.accounts.find(accountKey(name));
  // A child without an assigned id goes by the name itself.
  const std::string account = assigned == learner.accounts.end() ? name : assigned->second;
  const bool test = entry.kind == HistoryKind::FactTest;
  // Only a facts test can be passed or failed; a tutor section has no goal to judge here and is
  // "completed".
  const char* verbName = test ? (entry.goalMet ? "passed" : "failed") : "completed";
  return {
      {"id", statementId(name, historyLine)},
      {"actor", {{"objectType", "Agent"}, {"name", name}, {"account", {{"homePage", learner.homePage}, {"name", account}}}}},
      {"verb", verb(verbName)},
      {"object",
       {{"objectType", "Activity"},
        {"id", base(activityPath(entry))},
        {"definition",
         {{"name", {{"en-US", activityName(entry)}}},
          {"type", test ? "http://adlnet.gov/expapi/activities/assessment" : "http://adlnet.gov/expapi/activities/lesson"}}}}},
      {"result", test ? testResult(entry) : sectionResult(entry)},
      {"context",
       {{"platform", "Cobalt Math"},
        {"language", "en-US"},
        {"extensions", {{extension("history-line"), std::string(historyLine)}}}}},
      {"timestamp", entry.date + "T" + entry.time + std::string(utcOffset)},
  };
}

bool historyEntryOfStatement(const json& statement, HistoryEntry& entry, std::string* account) {
  // The line itself travels in the statement, so a class report from a record store reads the
  // very lines the devices wrote.
  const auto context = statement.find("context");
  // find gives end() on a value that is no object, so a malformed statement ends here with false
  // instead of an exception.
  if (context == statement.end() || !context->is_object()) return false;
  const auto extensions = context->find("extensions");
  if (extensions == context->end() || !extensions->is_object()) return false;
  const auto line = extensions->find(extension("history-line"));
  if (line == extensions->end() || !line->is_string()) return false;
  if (!parseHistoryLine(line->get<std::string>(), entry)) return false;
  // Callers that need only the entry may pass null. The child's name stands in unless the actor
  // holds an account name that is a string.
  if (account) {
    *account = accountName(entry);
    // The key is checked first because operator[] on a const object must not be used with a
    // missing key.
    const json* actor = statement.contains("actor") ? &statement["actor"] : nullptr;
    if (actor && actor->is_object() && actor->contains("account") && (*actor)["account"].is_object() &&
        (*actor)["account"].contains("name") && (*actor)["account"]["name"].is_string())
      *account = (*actor)["account"]["name"].get<std::string>();
  }
  return true;
}

}  // namespace cobalt
