#pragma once
// The results history: one CSV line for each finished facts test and each tutor section the
// child left, in RESULTS.CSV on the child's disk. The goal file's counters start again at every
// start of the first disk; this file keeps what a teacher needs to see progress over weeks.
//
// Appends are whole-line-or-nothing (the file is replaced as a whole through the host's atomic
// write, read and written in one step under the folder's lock, so programs finishing at once
// keep every line), and the file is bounded: an append that would take it past its size moves
// the lines it has to RESULTS.OLD (replacing the older lines there) and starts afresh, both
// files replaced as one set, so a disk holds at most two files of that size. Reading takes both, older first, and skips a line it cannot
// read, counting it, so a damaged or hand-edited line never stops a program or the report.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

class FileTable;

inline constexpr const char* kHistoryFileName = "RESULTS.CSV";
inline constexpr const char* kOlderHistoryFileName = "RESULTS.OLD";
inline constexpr size_t kHistoryLimitBytes = 512 * 1024;

// The header line: the column names, in order.
extern const char* const kHistoryHeader;

// A facts test ("test"), the same facts as untimed practice ("practice": no clock, kept apart
// from the timed tests), a tutor section ("lesson"), a session of facts practice ("drill").
enum class HistoryKind { FactTest, TutorSection, Drill, UntimedPractice };
inline bool isFactsRun(HistoryKind kind) { return kind == HistoryKind::FactTest || kind == HistoryKind::UntimedPractice; }

// The four operations by name ("addition" ...), as the history and the report write them.
enum class HistoryOperation { Addition, Subtraction, Multiplication, Division };
inline constexpr int kHistoryOperations = 4;
std::string_view historyOperationName(HistoryOperation operation);
// "+", "-", "X", "/" or the division sign (byte 246), as the block holds them; nullopt for
// anything else.
bool historyOperationFor(std::string_view blockOperation, HistoryOperation& operation);

// The cell of the 10x10 table of facts a fact text stands for ("7 + 8" is row 7, column 8; a
// subtraction, multiplication or division fact by the tens and units the test numbers it
// with: "15 - 8" is row 7, column 8, "56 / 8" row 7, column 8). False for a text that is no
// fact of the operation.
bool factCell(std::string_view fact, HistoryOperation operation, int& row, int& column);

struct HistoryEntry {
  HistoryKind kind = HistoryKind::FactTest;
  std::string date;   // "yyyy-mm-dd"
  std::string time;   // "hh:mm:ss", when the test or section ended
  std::string child;  // the child's name as the block held it (the package's 8-bit set)
  HistoryOperation operation = HistoryOperation::Addition;
  long seconds = 0;   // time taken: the test's clock, or the time spent in the section

  // A facts test; a practice session uses factsAsked (the different facts it showed),
  // missedCount and missedFacts too.
  int factsAsked = 0;
  int missedCount = 0;  // presentations answered wrong, as the result screen counts them
  int goalMaxMissed = 0;
  std::string goalTime;  // "mm:ss" as the goal file holds it
  bool goalMet = false;
  // Each fact the child missed at its first presentation, as it was shown ("7 + 8"), in
  // the order they came.
  std::vector<std::string> missedFacts;

  // A tutor section; a practice session uses rightFirstTry (right within the quick time),
  // wrongFirstTry and problemsDone too.
  int level = 0;
  bool decimal = false;
  int rightFirstTry = 0;
  int wrongFirstTry = 0;
  int problemsDone = 0;

  bool operator==(const HistoryEntry&) const = default;
};

// One line of the file (no line end).
std::string historyLine(const HistoryEntry& entry);
// The entry a line holds; false when the line is damaged (wrong number of fields, a field
// that is not what its column holds).
bool parseHistoryLine(std::string_view line, HistoryEntry& entry);

struct HistoryRead {
  std::vector<HistoryEntry> entries;  // older first
  int damagedLines = 0;               // lines skipped because they could not be read
};

// The entries of a file's text; the header (when it leads) and blank lines are not entries.
HistoryRead parseHistoryText(std::string_view text);

// Appends one entry to the disk's history, moving the lines to the older file first when the
// file would pass `limitBytes`. Throws FileError when the disk cannot be written.
// The line is also queued for a learning record store (shared/send_queue.h).
void appendHistory(FileTable& files, const HistoryEntry& entry, size_t limitBytes = kHistoryLimitBytes);

// Both files of a disk, older lines first. Missing files are an empty history.
HistoryRead readHistory(const FileTable& files);

}  // namespace cobalt
