#include "sharing/lrs_reader.h"

#include <nlohmann/json.hpp>

#include "sharing/results_sender.h"
#include "sharing/xapi_statement.h"

namespace cobalt {

void addStatements(const nlohmann::json& statements, CollectedLines& lines) {
  if (!statements.is_array()) return;
  for (const auto& statement : statements) {
    HistoryEntry entry;
    if (historyEntryOfStatement(statement, entry)) lines.addEntry(entry);
  }
}

std::string readStoredResults(const LrsSettings& settings, HttpClient& client, CollectedLines& lines) {
  const std::string refusal = credentialsRefusal(settings.endpoint);
  if (!refusal.empty()) return "endpoint " + addressShown(settings.endpoint) + ": " + refusal;
  const size_t hostStart = settings.endpoint.find("//") + 2;
  const std::string server = settings.endpoint.substr(0, settings.endpoint.find('/', hostStart));
  std::string url = statementsUrl(settings) + "?limit=500";
  for (int page = 0; page < kMostPages; ++page) {
    const HttpAnswer answer = client.send(lrsRequest(settings, "GET", url));
    if (answer.status == 0) return "the LRS could not be reached: " + answer.failure;
    if (answer.status != 200) return "the LRS answered HTTP " + std::to_string(answer.status) + ": " + answerExcerpt(answer.body);
    const auto body = nlohmann::json::parse(answer.body, nullptr, false);
    if (!body.is_object() || !body.contains("statements")) return "the LRS's answer holds no statements";
    addStatements(body["statements"], lines);
    const auto more = body.find("more");
    if (more == body.end() || !more->is_string() || more->get<std::string>().empty()) return "";
    const std::string next = more->get<std::string>();
    // A relative address stays on the store's own server, so the key goes nowhere else.
    if (next.empty() || next[0] != '/') return "the LRS's next page is elsewhere: " + answerExcerpt(next);
    url = server + next;
  }
  return "the LRS holds more than " + std::to_string(kMostPages) + " pages of statements";
}

}  // namespace cobalt
