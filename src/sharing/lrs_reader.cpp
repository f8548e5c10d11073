/*
 * Collects history lines from a record store by following its pages from one answer to the next.
 * Each page's statements go through addStatements into one list of account and entry, and after
 * the last page addByAccount settles the children's names and hands the entries over. A failure on
 * any page returns its reason before that step, so the caller's lines are then left as they were.
 */
#include "sharing/lrs_reader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "sharing/results_sender.h"
#include "sharing/xapi_statement.h"

namespace cobalt {

void addStatements(const nlohmann::json& statements, std::vector<std::pair<std::string, HistoryEntry>>& found) {
  if (!statements.is_array()) return;
  for (const auto& statement : statements) {
    HistoryEntry entry;
    std::string account;
    // Statements that do not carry a readable history line are passed over without an error, as a
    // store may hold other programs' statements too.
    if (historyEntryOfStatement(statement, entry, &account)) found.emplace_back(std::move(account), std::move(entry));
  }
}

namespace {

// One child an account, under the name of its latest line (a child known as ANN on one
// device and ANNIE on another, with the same account id, is one child).
void addByAccount(std::vector<std::pair<std::string, HistoryEntry>>& found, CollectedLines& lines) {
  // Points into `found`, which must not grow or shrink until both loops are done.
  std::map<std::string, const HistoryEntry*> latest;
  for (const auto& [account, entry] : found) {
    const HistoryEntry*& known = latest[account];
    // Compares the date first and the time only on equal dates; on a full tie the entry found
    // first keeps its place.
    if (!known || std::tie(known->date, known->time) < std::tie(entry.date, entry.time)) known = &entry;
  }
  for (auto& [account, entry] : found) {
    entry.child = latest[account]->child;
    lines.addEntry(entry);
  }
}

}  // namespace

std::string readStoredResults(const LrsSettings& settings, HttpClient& client, CollectedLines& lines) {
  const std::string refusal = credentialsRefusal(settings.endpoint);
  if (!refusal.empty()) return "endpoint " + addressShown(settings.endpoint) + ": " + refusal;
  // The server is the endpoint up to, but without, the first slash after the host, so that a next
  // page beginning with "/" can be joined straight on.
  const size_t hostStart = settings.endpoint.find("//") + 2;
  const std::string server = settings.endpoint.substr(0, settings.endpoint.find('/', hostStart));
  std::string url = statementsUrl(settings) + "?limit=500";
  std::vector<std::pair<std::string, HistoryEntry>> found;
  for (int page = 0; page < kMostPages; ++page) {
    const HttpAnswer answer = client.send(lrsRequest(settings, "GET", url));
    if (answer.status == 0) return "the LRS could not be reached: " + answer.failure;
    if (answer.status != 200) return "the LRS answered HTTP " + std::to_string(answer.status) + ": " + answerExcerpt(answer.body);
    // The false makes malformed JSON come back as a discarded value instead of an exception; that
    // value is no object, so the next test catches it.
    const auto body = nlohmann::json::parse(answer.body, nullptr, false);
    if (!body.is_object() || !body.contains("statements")) return "the LRS's answer holds no statements";
    addStatements(body["statements"], found);
    const auto more = body.find("more");
    // A "more" that is absent, not a string or empty marks the last page.
    if (more == body.end() || !more->is_string() || more->get<std::string>().empty()) {
      addByAccount(found, lines);
      return "";
    }
    const std::string next = more->get<std::string>();
    // A relative address stays on the store's own server, so the key goes nowhere else.
    if (next.empty() || next[0] != '/') return "the LRS's next page is elsewhere: " + answerExcerpt(next);
    url = server + next;
  }
  return "the LRS holds more than " + std::to_string(kMostPages) + " pages of statements";
}

}  // namespace cobalt
