/*
 * Keeps history lines that wait to be sent in a text file in the disk's folder, under the same
 * header as the history, and reads back how sending went. A line is added by queueForSending,
 * handed out by queuedLines and taken off by removeFromQueue once the caller names it as sent.
 * Adding and removing work on the file's present text inside updateFiles, so a line queued between
 * handing out and removing is kept.
 */
#include "shared/records/send_queue.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include "host/disk/file_io.h"
#include "shared/records/results_history.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kShownName = "the queue of results to send (RESULTS.OUT)";

// The header is dropped wherever it stands, along with empty lines, because textOf writes one
// header itself.
std::vector<std::string> linesOf(const std::optional<std::string>& text) {
  std::vector<std::string> lines;
  if (!text) return lines;
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line == kHistoryHeader) continue;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string textOf(const std::vector<std::string>& lines, size_t from = 0) {
  std::string text = std::string(kHistoryHeader) + '\n';
  for (size_t i = from; i < lines.size(); ++i) text += lines[i] + '\n';
  return text;
}

}  // namespace

void queueForSending(const fs::path& disk, const std::string& line, size_t limitBytes) {
  // Read and written in one step under the folder's lock, as the history is.
  updateFiles(disk, {kSendQueueFileName}, [&](const std::vector<std::optional<std::string>>& now) {
    std::vector<std::string> lines = linesOf(now[0]);
    lines.push_back(line);
    size_t from = 0;
    // Lines go from the front, oldest first, each freeing its length plus the line end: at 50
    // bytes over the limit, with lines of 99 characters, one goes. The newest line stays even when
    // it alone is too long.
    size_t bytes = textOf(lines).size();
    while (bytes > limitBytes && from + 1 < lines.size()) bytes -= lines[from++].size() + 1;
    return std::vector<SetMember>{{kSendQueueFileName, textOf(lines, from)}};
  });
}

std::vector<std::string> queuedLines(const fs::path& disk) {
  return linesOf(readRegularFileIfPresent(disk / kSendQueueFileName, kShownName));
}

void removeFromQueue(const fs::path& disk, const std::vector<std::string>& sent) {
  if (sent.empty()) return;
  updateFiles(disk, {kSendQueueFileName}, [&](const std::vector<std::optional<std::string>>& now) {
    if (!now[0]) return std::vector<SetMember>{};
    std::map<std::string, int> toTake;
    // Counted, not just looked up, since two results can be the same text: one sent copy takes one
    // queued copy and the second stays.
    for (const auto& line : sent) ++toTake[line];
    std::vector<std::string> kept;
    for (auto& line : linesOf(now[0])) {
      auto found = toTake.find(line);
      if (found != toTake.end() && found->second > 0)
        --found->second;
      else
        kept.push_back(std::move(line));
    }
    return std::vector<SetMember>{{kSendQueueFileName, textOf(kept)}};
  });
}

SendState readSendState(const fs::path& disk) {
  SendState state;
  std::string text;
  try {
    text = readRegularFileIfPresent(disk / kSendStateFileName, "the sending state (SENDING.TXT)").value_or("");
  } catch (const FileError&) {
    return state;
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const size_t equals = line.find(" = ");
    if (equals == std::string::npos) continue;
    // The first " = " divides, so a value may hold another; a later line of the same name wins.
    const std::string name = line.substr(0, equals), value = line.substr(equals + 3);
    if (name == "accepted") state.acceptedInAll = std::strtol(value.c_str(), nullptr, 10);
    else if (name == "endpoint") state.endpoint = value;
    else if (name == "last try") state.lastTry = value;
    else if (name == "last error") state.lastError = value;
  }
  return state;
}

}  // namespace cobalt
