/*
 * Keeps how well a child knows each fact, as a running tally changed by one answer at a time in
 * afterAnswer. The tally comes from the child's lines in the record file, brought up to date with
 * the history entries later than the record's `through` stamp, or from the whole history when the
 * file has nothing for the child. Days and stamps are compared as text, which works because they
 * run from year to second. Saving replaces one child's lines and carries the others' along.
 */
#include "shared/facts/record.h"

#include <charconv>

#include "host/disk/files.h"
#include "host/text/calendar.h"
#include "host/text/charset.h"
#include "shared/records/csv.h"

namespace cobalt {

// The names must stay in step with kColumns and with the order in which factRecordLines writes and
// parseFactRecordText reads. A line counts as the header only when it equals this text in full; a
// differing one would be kept by saveFactRecord as another child's line.
const char* const kFactRecordHeader =
    "child,operation,fact,status,answers,misses,quick_days,last_quick_day,last_setback_day,last_seen_day";

namespace {

constexpr size_t kColumns = 10;
constexpr int kLargestCount = 99999;
constexpr std::string_view kEqualsTail = " =";

bool readCount(const std::string& text, int& value) {
  // Five characters at most, so the number cannot overflow an int and the largest that fits is
  // kLargestCount.
  if (text.empty() || text.size() > 5) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= kLargestCount;
}

bool readDay(const std::string& text, std::string& day) {
  // An empty day is good: it means that no such answer has been counted, and it sorts before any
  // date.
  if (!text.empty() && !parseCivilDate(text)) return false;
  day = text;
  return true;
}

// A name that is not valid UTF-8 is compared as it stands. Parsing and saving both go through
// here, so they agree on whose line it is.
std::string childField(const std::string& field) { return fromUtf8(field).value_or(field); }

bool isHeader(std::string_view line) { return line == kFactRecordHeader; }

// The line that says how far into the history the record has taken: "history" in the
// operation's column, the stamp in the fact's.
constexpr std::string_view kThroughLine = "history";

// The form is a date, a blank and "hh:mm:ss", 19 characters. The fixed width matters because
// stamps are compared as text: "09:30:00" sorts before "10:05:00", but "9:30:00" would not.
bool isStamp(const std::string& text) {
  if (text.size() != 19 || text[10] != ' ' || !parseCivilDate(text.substr(0, 10))) return false;
  for (const size_t at : {11, 12, 14, 15, 17, 18})
    if (text[at] < '0' || text[at] > '9') return false;
  return text[13] == ':' && text[16] == ':';
}

// The lines of a text, without their line ends.
template <typename Each>
void forEachLine(std::string_view text, Each each) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its line end.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    each(line);
  }
}

}  // namespace

FactStatus FactProgress::status() const {
  // One answer of any kind makes a fact at least Learning; after that only the quick days decide.
  if (answers == 0) return FactStatus::NotSeen;
  return quickDays >= kQuickDaysToKnow ? FactStatus::Known : FactStatus::Learning;
}

// Returns the tally with one more answer in it. For example, quick answers on Monday and Tuesday
// give two quick days; a slow one on Wednesday sets them back to 0, a quick one later that
// Wednesday adds nothing, and one on Thursday makes 1. Counts stop at kLargestCount, because
// readCount would refuse a larger one when the file is read back.
FactProgress afterAnswer(FactProgress progress, const FactAnswer& answer) {
  if (progress.answers < kLargestCount) ++progress.answers;
  if (answer.day > progress.lastSeenDay) progress.lastSeenDay = answer.day;
  switch (answer.kind) {
    case AnswerKind::Missed:
      if (progress.misses < kLargestCount) ++progress.misses;
      // A miss also does all that a slow answer does.
      [[fallthrough]];
    case AnswerKind::Slow:
      progress.quickDays = 0;
      progress.lastQuickDay.clear();
      if (answer.day > progress.lastSetbackDay) progress.lastSetbackDay = answer.day;
      break;
    case AnswerKind::Quick:
      // A day counts once, and not on the day of a setback: what the child just saw corrected
      // is not yet remembered.
      if (answer.day > progress.lastQuickDay && answer.day > progress.lastSetbackDay) {
        if (progress.quickDays < kLargestCount) ++progress.quickDays;
        progress.lastQuickDay = answer.day;
      }
      break;
    // Right but untimed: it counts as an answer and as seen, and neither adds a quick day nor
    // takes any away.
    case AnswerKind::RightUntimed: break;
  }
  return progress;
}

FactStatus statusAfter(const std::vector<FactAnswer>& answers) {
  FactProgress progress;
  for (const auto& answer : answers) progress = afterAnswer(progress, answer);
  return progress.status();
}

FactOperation factOperationOf(HistoryOperation operation) {
  switch (operation) {
    case HistoryOperation::Addition: return FactOperation::Addition;
    case HistoryOperation::Subtraction: return FactOperation::Subtraction;
    case HistoryOperation::Multiplication: return FactOperation::Multiplication;
    case HistoryOperation::Division: return FactOperation::Division;
  }
  return FactOperation::Addition;
}

HistoryOperation historyOperationOf(FactOperation operation) {
  switch (operation) {
    case FactOperation::Addition: return HistoryOperation::Addition;
    case FactOperation::Subtraction: return HistoryOperation::Subtraction;
    case FactOperation::Multiplication: return HistoryOperation::Multiplication;
    case FactOperation::Division: return HistoryOperation::Division;
  }
  return HistoryOperation::Addition;
}

bool isFact(HistoryOperation operation, int number) {
  return factFor(factOperationOf(operation), number).has_value();
}

std::string factShown(HistoryOperation operation, int number) {
  std::string text = factFor(factOperationOf(operation), number).value_or(Fact{}).problemText;
  // "7 + 5 =" is shown as "7 + 5". The record file holds the fact in this form, and factCell has
  // to find it again from that.
  if (text.ends_with(kEqualsTail)) text.resize(text.size() - kEqualsTail.size());
  return text;
}

FactProgress& FactRecord::of(HistoryOperation operation, int number) {
  // `number` is the fact's row times 10 plus its column.
  return facts_.at(static_cast<size_t>(operation)).at(static_cast<size_t>(number));
}

const FactProgress& FactRecord::of(HistoryOperation operation, int number) const {
  return facts_.at(static_cast<size_t>(operation)).at(static_cast<size_t>(number));
}

void FactRecord::answer(HistoryOperation operation, int number, const FactAnswer& given) {
  FactProgress& progress = of(operation, number);
  progress = afterAnswer(progress, given);
}

StatusCounts FactRecord::counts(HistoryOperation operation) const {
  StatusCounts counts;
  for (int n = 0; n < kFactNumbers; ++n) {
    // Numbers without a fact in this operation would otherwise swell the count of facts not seen.
    if (!isFact(operation, n)) continue;
    switch (status(operation, n)) {
      case FactStatus::Known: ++counts.known; break;
      case FactStatus::Learning: ++counts.learning; break;
      case FactStatus::NotSeen: ++counts.notSeen; break;
    }
  }
  return counts;
}

std::string historyStamp(const HistoryEntry& entry) { return entry.date + " " + entry.time; }

void takeHistoryEntry(FactRecord& record, const HistoryEntry& entry) {
  // Moved on before the tutor sections are turned away, so the stamp covers them too. It never
  // moves back, even when entries come out of order.
  if (historyStamp(entry) > record.through) record.through = historyStamp(entry);
  if (entry.kind == HistoryKind::TutorSection) return;
  // Marked in a table first, so a fact listed twice in one entry counts as one miss.
  std::array<bool, kFactNumbers> missed{};
  for (const auto& fact : entry.missedFacts) {
    int row = 0, column = 0;
    if (factCell(fact, entry.operation, row, column)) missed[static_cast<size_t>(row * 10 + column)] = true;
  }
  if (entry.kind == HistoryKind::Drill) {
    // A drill gives only its misses; the facts it does not list are left alone, where a test below
    // counts them as right.
    for (int n = 0; n < kFactNumbers; ++n)
      if (missed[static_cast<size_t>(n)]) record.answer(entry.operation, n, {entry.date, AnswerKind::Missed});
    return;
  }
  // A test gives no time of its own a fact: the whole test within the quick time a fact
  // counts every fact not missed as a quick answer; a slower test tells only that they were right.
  const bool quick = entry.factsAsked > 0 && entry.seconds <= kQuickAnswerSeconds * entry.factsAsked;
  for (int n = 0; n < kFactNumbers; ++n) {
    if (!isFact(entry.operation, n)) continue;
    const AnswerKind kind =
        missed[static_cast<size_t>(n)] ? AnswerKind::Missed : quick ? AnswerKind::Quick : AnswerKind::RightUntimed;
    record.answer(entry.operation, n, {entry.date, kind});
  }
}

FactRecord factRecordFromHistory(const HistoryRead& history, const std::string& child) {
  FactRecord record;
  record.child = child;
  // The new record's stamp is empty and sorts before any other, so the child's whole history is
  // taken.
  catchUp(record, history);
  return record;
}

void catchUp(FactRecord& record, const HistoryRead& history) {
  // A copy, because takeHistoryEntry raises record.through as the loop runs. Compared with the
  // moving stamp, a second entry of the same second, or an earlier one further down, would be
  // passed over.
  const std::string through = record.through;
  for (const HistoryEntry& entry : history.entries)
    if (entry.child == record.child && historyStamp(entry) > through) takeHistoryEntry(record, entry);
}

// Reads one child's lines out of a file shared by several children. A line with the wrong number
// of fields counts as damaged whoever it belongs to; past that, other children's lines are skipped
// unchecked. `found` tells readFactRecord whether the file had anything usable for this child.
FactRecordRead parseFactRecordText(std::string_view text, const std::string& child) {
  FactRecordRead read;
  read.record.child = child;
  forEachLine(text, [&](std::string_view line) {
    if (isHeader(line)) return;
    const auto fields = csvFields(line);
    if (!fields || fields->size() != kColumns) {
      ++read.damagedLines;
      return;
    }
    const auto& f = *fields;
    if (childField(f[0]) != child) return;
    if (f[1] == kThroughLine) {
      if (!isStamp(f[2])) {
        ++read.damagedLines;
        return;
      }
      read.record.through = f[2];
      read.found = true;
      return;
    }
    HistoryOperation operation = HistoryOperation::Addition;
    bool knownOperation = false;
    for (int k = 0; k < kHistoryOperations; ++k) {
      if (f[1] == historyOperationName(static_cast<HistoryOperation>(k))) {
        operation = static_cast<HistoryOperation>(k);
        knownOperation = true;
      }
    }
    int row = 0, column = 0;
    // Filled apart from the record, so a line that fails halfway changes nothing there.
    FactProgress progress;
    // The status is written for whoever opens the file; the reader works it out again.
    const bool good = knownOperation && factCell(f[2], operation, row, column) &&
                      (f[3] == "known" || f[3] == "learning") && readCount(f[4], progress.answers) &&
                      progress.answers > 0 && readCount(f[5], progress.misses) && readCount(f[6], progress.quickDays) &&
                      readDay(f[7], progress.lastQuickDay) && readDay(f[8], progress.lastSetbackDay) &&
                      readDay(f[9], progress.lastSeenDay);
    if (!good) {
      ++read.damagedLines;
      return;
    }
    // Row 7, column 5 is number 75. A later line for the same fact replaces the earlier one.
    read.record.of(operation, row * 10 + column) = progress;
    read.found = true;
  });
  return read;
}

std::string factRecordLines(const FactRecord& record) {
  std::string text;
  if (!record.through.empty())
    text += csvLine({toUtf8(record.child), std::string(kThroughLine), record.through, "", "", "", "", "", "", ""}) + '\n';
  for (int k = 0; k < kHistoryOperations; ++k) {
    const auto operation = static_cast<HistoryOperation>(k);
    for (int n = 0; n < kFactNumbers; ++n) {
      const FactProgress& p = record.of(operation, n);
      // Facts not seen get no line; reading the file back leaves them at their empty start.
      if (p.status() == FactStatus::NotSeen || !isFact(operation, n)) continue;
      text += csvLine({toUtf8(record.child), std::string(historyOperationName(operation)), factShown(operation, n),
                       p.status() == FactStatus::Known ? "known" : "learning", std::to_string(p.answers),
                       std::to_string(p.misses), std::to_string(p.quickDays), p.lastQuickDay, p.lastSetbackDay,
                       p.lastSeenDay}) +
              '\n';
    }
  }
  return text;
}

FactRecord readFactRecord(const FileTable& files, const std::string& child, const HistoryRead& history) {
  if (const auto text = files.readWhole(kFactRecordFileName)) {
    FactRecordRead read = parseFactRecordText(*text, child);
    if (read.found) {
      // Takes in sessions that reached the history after the record was last saved.
      catchUp(read.record, history);
      return read.record;
    }
  }
  return factRecordFromHistory(history, child);
}

FactRecord readFactRecord(const FileTable& files, const std::string& child) {
  return readFactRecord(files, child, readHistory(files));
}

void saveFactRecord(FileTable& files, const FactRecord& record) {
  // The read and the write are one step under the folder's lock: a brother finishing a session
  // on the same disk at the same moment keeps his lines.
  files.updateFiles({kFactRecordFileName}, [&](const std::vector<std::optional<std::string>>& now) {
    std::string others;
    // Empty when there is no file yet; the child's lines then follow the header alone.
    if (now[0]) {
      forEachLine(*now[0], [&](std::string_view line) {
        if (isHeader(line)) return;
        const auto fields = csvFields(line);
        // The other children's lines as they were; this child's make way for the new ones.
        if (fields && !fields->empty() && childField((*fields)[0]) == record.child) return;
        // A line that cannot be split into fields is kept as well, since it does not show whose it
        // is. Blank lines have already been dropped, and line ends become a plain '\n'.
        others += std::string(line) + '\n';
      });
    }
    // The header is written afresh, then the other children's lines in their old order, then this
    // child's, which therefore move to the end with each save.
    return std::vector<SetMember>{
        {kFactRecordFileName, std::string(kFactRecordHeader) + '\n' + others + factRecordLines(record)}};
  });
}

}  // namespace cobalt
