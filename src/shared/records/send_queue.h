#pragma once
// The lines of the results history not yet accepted by a learning record store, in a file of
// their own beside the history (RESULTS.OUT: the history's header and lines, oldest first).
// Every line the history gets is also queued; a send takes lines out only once the record store
// has accepted them, so a kill, a restart or days offline lose nothing, and a line sent twice
// (accepted, then killed before it left the queue) is harmless: its statement id is the same.
//
// Each change is a read and a write of the whole file with the folder locked throughout
// (file_io.h: updateFileAtomically), so a child's new line and a send taking lines out never
// lose one another's work. The queue is bounded like the history: past its size the oldest
// lines are dropped (they stay in the history).
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace cobalt {

inline constexpr const char* kSendQueueFileName = "RESULTS.OUT";

// Adds one history line (without its line end) at the end of the queue.
void queueForSending(const std::filesystem::path& disk, const std::string& line, size_t limitBytes);

// The queued lines, oldest first (no header, no blank lines). Missing: none.
std::vector<std::string> queuedLines(const std::filesystem::path& disk);

// Takes each of these lines out of the queue once; lines queued since stay.
void removeFromQueue(const std::filesystem::path& disk, const std::vector<std::string>& sent);

// What the sends of a disk have done so far, kept beside the queue by whoever sends (the
// teacher area shows it). The secret is never in it.
inline constexpr const char* kSendStateFileName = "SENDING.TXT";
struct SendState {
  long acceptedInAll = 0;
  std::string endpoint;   // where the last send went
  std::string lastTry;    // "yyyy-mm-dd hh:mm:ss", local time
  std::string lastError;  // empty when the last send went through
};
SendState readSendState(const std::filesystem::path& disk);

}  // namespace cobalt
