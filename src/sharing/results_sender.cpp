/*
 * Moves queued history lines to the record store and keeps the queue in step with its answers.
 * sendQueuedResults reads the queue once, posts the readable lines in batches and removes lines
 * only after the store has answered for them. The first answer that is neither an acceptance nor a
 * conflict ends the send, and the outcome is written to the state file on each normal way out.
 * queuedStatements builds the same statements but neither sends them nor changes the queue.
 */
#include "sharing/results_sender.h"

#include <ctime>
#include <nlohmann/json.hpp>
#include <vector>

#include "host/disk/file_io.h"
#include "shared/records/results_history.h"
#include "shared/records/send_queue.h"
#include "sharing/xapi_statement.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

constexpr size_t kBatch = 50;

// The device's offset from UTC at the local date and time of a history line.
std::string utcOffsetAt(const std::string& date, const std::string& time) {
  std::tm local{};
  if (std::sscanf(date.c_str(), "%d-%d-%d", &local.tm_year, &local.tm_mon, &local.tm_mday) != 3 ||
      std::sscanf(time.c_str(), "%d:%d:%d", &local.tm_hour, &local.tm_min, &local.tm_sec) != 3)
    return "Z";
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  // -1 lets mktime decide whether daylight saving held at that moment, so a winter line sent in
  // summer still gets its winter offset.
  local.tm_isdst = -1;
  if (std::mktime(&local) == -1) return "Z";
  // mktime fills in tm_gmtoff, in seconds; from here on the offset is in minutes.
  const long offset = local.tm_gmtoff / 60;
  if (offset == 0) return "Z";
  char text[32];
  // The sign is written apart from the digits, so -210 minutes gives "-03:30"; dividing the
  // negative number would put a minus on both halves.
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", offset < 0 ? '-' : '+', std::labs(offset) / 60 % 100,
                std::labs(offset) % 60);
  return text;
}

std::string nowText() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Status 0 means that no answer came, so `failure` holds the reason; otherwise the store's own
// words are added when it sent any.
std::string whyNotAccepted(const HttpAnswer& answer) {
  if (answer.status == 0) return "the LRS could not be reached: " + answer.failure;
  const std::string said = answerExcerpt(answer.body);
  const std::string status = "HTTP " + std::to_string(answer.status);
  if (answer.status == 401 || answer.status == 403)
    return "the LRS refused the key and secret (" + status + ")" + (said.empty() ? "" : ": " + said);
  return "the LRS answered " + status + (said.empty() ? "" : ": " + said);
}

void writeSendState(const fs::path& disk, const std::string& endpoint, const SendOutcome& outcome) {
  // The old state is read for its running total, which this send's accepted count is added to. The
  // time and error are replaced, so a send without an error clears the last one.
  SendState state = readSendState(disk);
  state.acceptedInAll += outcome.accepted;
  state.lastTry = nowText();
  state.lastError = outcome.error;
  writeFileAtomically(disk / kSendStateFileName, "accepted = " + std::to_string(state.acceptedInAll) +
                                                    "\nendpoint = " + endpoint + "\nlast try = " + state.lastTry +
                                                    "\nlast error = " + state.lastError + "\n");
}

HttpAnswer post(const LrsSettings& settings, HttpClient& client, const nlohmann::json& statements) {
  HttpRequest request = lrsRequest(settings, "POST", statementsUrl(settings));
  request.body = statements.dump();
  return client.send(request);
}

}  // namespace

std::string answerExcerpt(std::string_view body, size_t most) {
  std::string text;
  for (const char c : body) {
    if (text.size() >= most) {
      text += "...";
      break;
    }
    // Line breaks, control characters and bytes outside ASCII become blanks, one for each byte,
    // which keeps the text on one line.
    text += (c >= 0x20 && c < 0x7F) ? c : ' ';
  }
  return text;
}

std::string statementsUrl(const LrsSettings& settings) { return settings.endpoint + "statements"; }

HttpRequest lrsRequest(const LrsSettings& settings, std::string method, std::string url) {
  HttpRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.user = settings.key;
  request.password = settings.secret;
  request.headers = {"X-Experience-API-Version: 1.0.3", "Content-Type: application/json", "Accept: application/json"};
  return request;
}

nlohmann::json queuedStatements(const fs::path& disk, const LrsSettings& settings) {
  nlohmann::json queued = nlohmann::json::array();
  const XapiLearner learner{settings.homePage, settings.accounts};
  for (const auto& line : queuedLines(disk)) {
    HistoryEntry entry;
    // Skipped lines stay in the queue here; dropping them is left to sendQueuedResults.
    if (!parseHistoryLine(line, entry)) continue;
    queued.push_back({{"line", line}, {"statement", xapiStatement(entry, line, learner, utcOffsetAt(entry.date, entry.time))}});
  }
  return queued;
}

SendOutcome sendQueuedResults(const fs::path& disk, const LrsSettings& settings, HttpClient& client) {
  SendOutcome outcome;
  const std::vector<std::string> lines = queuedLines(disk);
  const std::string refusal = credentialsRefusal(settings.endpoint);
  // Nothing is posted to a refused endpoint, so the key and secret are not sent; the whole queue
  // counts as waiting.
  if (!refusal.empty()) {
    outcome.error = "endpoint " + addressShown(settings.endpoint) + ": " + refusal;
    outcome.waiting = static_cast<int>(lines.size());
    writeSendState(disk, settings.endpoint, outcome);
    return outcome;
  }
  const XapiLearner learner{settings.homePage, settings.accounts};
  std::vector<std::string> unreadable;
  size_t next = 0;
  // One pass over what was queued when the send began: bounded, whatever the store answers.
  while (next < lines.size()) {
    nlohmann::json batch = nlohmann::json::array();
    std::vector<std::string> inBatch;
    // Only readable lines count towards the batch, so unreadable ones do not make it smaller.
    while (next < lines.size() && inBatch.size() < kBatch) {
      const std::string& line = lines[next++];
      HistoryEntry entry;
      if (!parseHistoryLine(line, entry)) {
        unreadable.push_back(line);
        continue;
      }
      batch.push_back(xapiStatement(entry, line, learner, utcOffsetAt(entry.date, entry.time)));
      // Kept in step with `batch`: inBatch[i] is the line that batch[i] was made from, which the
      // one-by-one resend relies on.
      inBatch.push_back(line);
    }
    // Happens when the remaining lines were all unreadable; `next` is then at the end and the loop
    // stops.
    if (inBatch.empty()) continue;
    HttpAnswer answer = post(settings, client, batch);
    if (answer.status == 409) {
      // The store holds a statement of one of these ids already (sent before with other
      // settings, such as another home page): one at a time, a conflicting one is there.
      for (size_t i = 0; i < inBatch.size() && (answer.status == 200 || answer.status == 204 || answer.status == 409); ++i) {
        answer = post(settings, client, nlohmann::json::array({batch[i]}));
        if (answer.status == 409) ++outcome.alreadyThere;
        if (answer.status == 200 || answer.status == 204 || answer.status == 409) {
          // Removed straight after its own answer, so a later failure does not bring this line
          // back. A conflict also removes it, since sending it again would only conflict again.
          removeFromQueue(disk, {inBatch[i]});
          if (answer.status != 409) ++outcome.accepted;
        }
      }
    } else if (answer.status == 200 || answer.status == 204) {
      removeFromQueue(disk, inBatch);
      outcome.accepted += static_cast<int>(inBatch.size());
    }
    // Looks at the last answer, whether it was to the batch or to a single statement. Breaking
    // here leaves this line and those after it in the queue.
    if (answer.status != 200 && answer.status != 204 && answer.status != 409) {
      outcome.error = whyNotAccepted(answer);
      outcome.unreachable = answer.status == 0;
      break;
    }
  }
  // Done after a failed send too, but only for unreadable lines met before it stopped.
  removeFromQueue(disk, unreadable);
  outcome.unreadable = static_cast<int>(unreadable.size());
  // Counted afresh from the disk, so it also includes lines queued while the send was running.
  outcome.waiting = static_cast<int>(queuedLines(disk).size());
  writeSendState(disk, settings.endpoint, outcome);
  return outcome;
}

}  // namespace cobalt
