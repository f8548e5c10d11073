#pragma once
// What a child knows of each fact of each operation: known, learning or not seen. A fact is
// known once it was answered right within the quick time on three different days after the
// day it was last missed or answered slowly; a miss or a slow answer puts it back to learning.
//
// The record is worked out from the answers the child gave: the facts tests of the results
// history and the facts practice's own answers. It is kept in FACTS.CSV on the child's disk,
// one line a fact the child has met (a disk that children share holds each one's lines), and
// written whole through the host's atomic write; a child without lines there has the record
// the history gives.
#include <array>
#include <string>
#include <vector>

#include "shared/facts/set.h"
#include "shared/records/results_history.h"

namespace cobalt {

class FileTable;

inline constexpr const char* kFactRecordFileName = "FACTS.CSV";
extern const char* const kFactRecordHeader;

inline constexpr double kQuickAnswerSeconds = 3.0;
inline constexpr int kQuickDaysToKnow = 3;

enum class FactStatus { NotSeen, Learning, Known };

// One answer at the first try to one fact.
enum class AnswerKind {
  Quick,         // right within kQuickAnswerSeconds
  Slow,          // right, but slower
  Missed,        // wrong
  RightUntimed,  // right in a facts test that took longer than the quick time a fact on average
};

struct FactAnswer {
  std::string day;  // "yyyy-mm-dd"
  AnswerKind kind = AnswerKind::Quick;
};

struct FactProgress {
  int answers = 0;  // first tries counted
  int misses = 0;
  // Different days with a quick answer since the last miss or slow answer, after its day.
  int quickDays = 0;
  std::string lastQuickDay;    // "" for none
  std::string lastSetbackDay;  // the last miss or slow answer, "" for none
  std::string lastSeenDay;

  FactStatus status() const;
  bool operator==(const FactProgress&) const = default;
};

// The rule, one answer at a time (answers in the order they were given).
FactProgress afterAnswer(FactProgress progress, const FactAnswer& answer);
// The status a fact has after these answers, from not seen.
FactStatus statusAfter(const std::vector<FactAnswer>& answers);

// The history's operation as the facts know it, and back.
FactOperation factOperationOf(HistoryOperation operation);
HistoryOperation historyOperationOf(FactOperation operation);

// A fact is numbered 0-99 as the facts test numbers it (tens and units, shared/fact_set.h).
inline constexpr int kFactNumbers = kPoolNumbers;
// False for the numbers that give no fact (division by 0).
bool isFact(HistoryOperation operation, int number);
// The fact as the child saw it, without " =" ("7 X 8"), as the history and FACTS.CSV write it.
std::string factShown(HistoryOperation operation, int number);

struct StatusCounts {
  int known = 0;
  int learning = 0;
  int notSeen = 0;
};

class FactRecord {
 public:
  std::string child;
  // The date and time ("yyyy-mm-dd hh:mm:ss") of the last history entry taken in, "" for none:
  // the entries after it (facts tests taken since) are taken in when the record is read.
  std::string through;

  FactProgress& of(HistoryOperation operation, int number);
  const FactProgress& of(HistoryOperation operation, int number) const;
  FactStatus status(HistoryOperation operation, int number) const { return of(operation, number).status(); }
  void answer(HistoryOperation operation, int number, const FactAnswer& given);
  StatusCounts counts(HistoryOperation operation) const;
  bool operator==(const FactRecord&) const = default;

 private:
  std::array<std::array<FactProgress, kFactNumbers>, kHistoryOperations> facts_{};
};

// "yyyy-mm-dd hh:mm:ss" of an entry, as `through` holds it.
std::string historyStamp(const HistoryEntry& entry);

// The evidence of one history entry: a facts test's missed facts are misses and the rest right
// (quick when the whole test took at most the quick time a fact); a practice session's missed
// facts are misses (its quick and slow answers are in the record itself).
void takeHistoryEntry(FactRecord& record, const HistoryEntry& entry);
// The record the child's lines of a history give.
FactRecord factRecordFromHistory(const HistoryRead& history, const std::string& child);
// Takes in the child's entries after the record's `through`.
void catchUp(FactRecord& record, const HistoryRead& history);

// The record's lines of a file's text for one child; damaged lines are skipped and counted.
struct FactRecordRead {
  FactRecord record;
  bool found = false;  // the file had lines of this child
  int damagedLines = 0;
};
FactRecordRead parseFactRecordText(std::string_view text, const std::string& child);
// The lines of one child's record (no header), one a fact met.
std::string factRecordLines(const FactRecord& record);

// The child's record from the disk: their lines of FACTS.CSV with the history entries written
// since taken in, or, when it has none, the one the disk's results history gives.
FactRecord readFactRecord(const FileTable& files, const std::string& child);
// As above, with the history already read.
FactRecord readFactRecord(const FileTable& files, const std::string& child, const HistoryRead& history);
// Replaces the child's lines of FACTS.CSV, keeping every other child's. Throws FileError.
void saveFactRecord(FileTable& files, const FactRecord& record);

}  // namespace cobalt
