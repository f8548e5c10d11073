#pragma once
// Sends a disk's queued results (shared/send_queue.h) to a learning record store as xAPI
// statements, a batch at a time, and takes out of the queue only what the store accepted. Any
// failure (no answer, refused credentials, an error answer) keeps the rest of the queue whole
// and says why; what a send did is kept beside the queue (SENDING.TXT) for the teacher area.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "host/net/http_client.h"
#include "shared/records/send_queue.h"
#include "sharing/lrs_settings.h"

namespace cobalt {

struct SendOutcome {
  int accepted = 0;    // statements the store accepted in this send
  int waiting = 0;     // lines still queued after it
  int unreadable = 0;  // queued lines that were no history line (dropped)
  int alreadyThere = 0;  // the store had a statement of that id (different in some detail)
  std::string error;   // why the send stopped, empty when everything went
  bool unreachable = false;  // no answer came at all (no network, the store down)
};

SendOutcome sendQueuedResults(const std::filesystem::path& disk, const LrsSettings& settings, HttpClient& client);

// The queued lines of a disk with the statement each becomes, for a sender that posts them
// itself (the browser page, with fetch): a JSON array of {"line": ..., "statement": ...}.
// Lines that are no history line are left out.
nlohmann::json queuedStatements(const std::filesystem::path& disk, const LrsSettings& settings);

// The statements resource of an endpoint, and the headers every request to it carries.
std::string statementsUrl(const LrsSettings& settings);
HttpRequest lrsRequest(const LrsSettings& settings, std::string method, std::string url);

// The store's answer made fit to show on one line: printable characters, at most `most`.
std::string answerExcerpt(std::string_view body, size_t most = 300);

}  // namespace cobalt
