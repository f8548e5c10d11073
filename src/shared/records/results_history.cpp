#include "shared/records/results_history.h"

#include <array>
#include <charconv>
#include <optional>

#include "host/text/calendar.h"
#include "host/text/charset.h"
#include "host/disk/files.h"
#include "shared/records/csv.h"
#include "shared/records/send_queue.h"

namespace cobalt {

const char* const kHistoryHeader =
    "kind,date,time,child,operation,seconds,facts_asked,missed_count,goal_max_missed,goal_time,goal_met,"
    "missed_facts,level,decimal,right_first_try,wrong_first_try,problems_done";

namespace {

constexpr size_t kColumns = 17;
// The largest count a field takes: a whole test is 100 facts, a child may miss each many
// times; anything past this is a hand edit, not a result.
constexpr long kLargestCount = 99999;
constexpr long kLargestSeconds = 7L * 24 * 3600;
constexpr char kFactSeparator = ';';

constexpr std::array<std::string_view, kHistoryOperations> kOperationNames = {"addition", "subtraction",
                                                                              "multiplication", "division"};

std::string_view kindName(HistoryKind kind) {
  switch (kind) {
    case HistoryKind::FactTest: return "test";
    case HistoryKind::UntimedPractice: return "practice";
    case HistoryKind::TutorSection: return "lesson";
    case HistoryKind::Drill: return "drill";
  }
  return "test";
}
std::string_view yesNo(bool value) { return value ? "yes" : "no"; }

bool readCount(const std::string& text, long largest, long& value) {
  if (text.empty() || text.size() > 7) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= largest;
}

bool readCount(const std::string& text, long largest, int& value) {
  long wide = 0;
  if (!readCount(text, largest, wide)) return false;
  value = static_cast<int>(wide);
  return true;
}

bool readYesNo(const std::string& text, bool& value) {
  if (text != "yes" && text != "no") return false;
  value = text == "yes";
  return true;
}

bool isTimeOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  for (const size_t at : {0, 1, 3, 4, 6, 7})
    if (text[at] < '0' || text[at] > '9') return false;
  return (text[0] - '0') * 10 + (text[1] - '0') < 24 && text[3] < '6' && text[6] < '6';
}

// A goal time as the goal file may hold it: anything of at most five characters, since the
// test compares it as text without a check.
bool isGoalTime(std::string_view text) { return text.size() <= 5; }

std::string childFromField(const std::string& field) {
  // Written as UTF-8; a hand edit with a character outside the package's set stays as typed.
  return fromUtf8(field).value_or(field);
}

bool splitFacts(const std::string& field, HistoryOperation operation, std::vector<std::string>& facts) {
  facts.clear();
  if (field.empty()) return true;
  size_t start = 0;
  for (;;) {
    const size_t end = field.find(kFactSeparator, start);
    const std::string fact = field.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int row = 0, column = 0;
    if (!factCell(fact, operation, row, column)) return false;
    facts.push_back(fact);
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace

std::string_view historyOperationName(HistoryOperation operation) {
  return kOperationNames[static_cast<size_t>(operation)];
}

bool historyOperationFor(std::string_view blockOperation, HistoryOperation& operation) {
  if (blockOperation == "+") operation = HistoryOperation::Addition;
  else if (blockOperation == "-") operation = HistoryOperation::Subtraction;
  else if (blockOperation == "X") operation = HistoryOperation::Multiplication;
  else if (blockOperation == "/" || blockOperation == kDivisionSignText) operation = HistoryOperation::Division;
  else return false;
  return true;
}

bool factCell(std::string_view fact, HistoryOperation operation, int& row, int& column) {
  // "a S b" with the sign of the operation and whole numbers a and b.
  const size_t firstBlank = fact.find(' ');
  if (firstBlank == std::string_view::npos || firstBlank + 3 > fact.size() || fact[firstBlank + 2] != ' ')
    return false;
  const char sign = fact[firstBlank + 1];
  constexpr std::array<char, kHistoryOperations> kSigns = {'+', '-', 'X', '/'};
  if (sign != kSigns[static_cast<size_t>(operation)]) return false;
  int first = 0, second = 0;
  const std::string_view a = fact.substr(0, firstBlank);
  const std::string_view b = fact.substr(firstBlank + 3);
  if (a.empty() || b.empty() || a.size() > 2 || b.size() > 1) return false;
  if (std::from_chars(a.data(), a.data() + a.size(), first).ptr != a.data() + a.size()) return false;
  if (std::from_chars(b.data(), b.data() + b.size(), second).ptr != b.data() + b.size()) return false;
  if (first < 0 || second < 0) return false;
  // Back to the fact's tens and units, the way the test numbers its facts.
  int tens = first;
  switch (operation) {
    case HistoryOperation::Addition:
    case HistoryOperation::Multiplication: tens = first; break;
    case HistoryOperation::Subtraction: tens = first - second; break;
    case HistoryOperation::Division:
      if (second == 0 || first % second != 0) return false;
      tens = first / second;
      break;
  }
  if (tens < 0 || tens > 9) return false;
  row = tens;
  column = second;
  return true;
}

std::string historyLine(const HistoryEntry& entry) {
  const bool test = isFactsRun(entry.kind);
  const bool lesson = entry.kind == HistoryKind::TutorSection;
  const bool drill = entry.kind == HistoryKind::Drill;
  std::string facts;
  for (const auto& fact : entry.missedFacts) {
    if (!facts.empty()) facts += kFactSeparator;
    facts += fact;
  }
  auto count = [](bool shown, long value) { return shown ? std::to_string(value) : std::string(); };
  const std::array<std::string, kColumns> fields = {
      std::string(kindName(entry.kind)),
      entry.date,
      entry.time,
      toUtf8(entry.child),
      std::string(historyOperationName(entry.operation)),
      std::to_string(entry.seconds),
      count(test || drill, entry.factsAsked),
      count(test || drill, entry.missedCount),
      count(test, entry.goalMaxMissed),
      test ? entry.goalTime : "",
      test ? std::string(yesNo(entry.goalMet)) : "",
      test || drill ? facts : "",
      count(lesson, entry.level),
      lesson ? std::string(yesNo(entry.decimal)) : "",
      count(lesson || drill, entry.rightFirstTry),
      count(lesson || drill, entry.wrongFirstTry),
      count(lesson || drill, entry.problemsDone),
  };
  return csvLine(std::vector<std::string>(fields.begin(), fields.end()));
}

bool parseHistoryLine(std::string_view line, HistoryEntry& entry) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // One entry is one line: a line end inside it is damage (the writer never puts one there).
  if (line.find_first_of("\r\n") != std::string_view::npos) return false;
  const auto fields = csvFields(line);
  if (!fields || fields->size() != kColumns) return false;
  const auto& f = *fields;
  HistoryEntry e;
  if (f[0] == "test") e.kind = HistoryKind::FactTest;
  else if (f[0] == "practice") e.kind = HistoryKind::UntimedPractice;
  else if (f[0] == "lesson") e.kind = HistoryKind::TutorSection;
  else if (f[0] == "drill") e.kind = HistoryKind::Drill;
  else return false;
  if (!parseCivilDate(f[1]) || !isTimeOfDay(f[2])) return false;
  e.date = f[1];
  e.time = f[2];
  e.child = childFromField(f[3]);
  bool known = false;
  for (int k = 0; k < kHistoryOperations; ++k) {
    if (f[4] == kOperationNames[static_cast<size_t>(k)]) {
      e.operation = static_cast<HistoryOperation>(k);
      known = true;
    }
  }
  if (!known || !readCount(f[5], kLargestSeconds, e.seconds)) return false;
  if (isFactsRun(e.kind)) {
    if (!readCount(f[6], kLargestCount, e.factsAsked) || !readCount(f[7], kLargestCount, e.missedCount) ||
        !readCount(f[8], kLargestCount, e.goalMaxMissed) || !isGoalTime(f[9]) || !readYesNo(f[10], e.goalMet) ||
        !splitFacts(f[11], e.operation, e.missedFacts))
      return false;
    e.goalTime = f[9];
  } else if (e.kind == HistoryKind::Drill) {
    if (!readCount(f[6], kLargestCount, e.factsAsked) || !readCount(f[7], kLargestCount, e.missedCount) ||
        !splitFacts(f[11], e.operation, e.missedFacts) || !readCount(f[14], kLargestCount, e.rightFirstTry) ||
        !readCount(f[15], kLargestCount, e.wrongFirstTry) || !readCount(f[16], kLargestCount, e.problemsDone))
      return false;
  } else {
    if (!readCount(f[12], kLargestCount, e.level) || !readYesNo(f[13], e.decimal) ||
        !readCount(f[14], kLargestCount, e.rightFirstTry) || !readCount(f[15], kLargestCount, e.wrongFirstTry) ||
        !readCount(f[16], kLargestCount, e.problemsDone))
      return false;
  }
  entry = std::move(e);
  return true;
}

HistoryRead parseHistoryText(std::string_view text) {
  HistoryRead read;
  size_t start = 0;
  bool first = true;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool header = first && line == kHistoryHeader;
    first = false;
    if (header || line.find_first_not_of(" \t") == std::string_view::npos) continue;
    HistoryEntry entry;
    if (parseHistoryLine(line, entry)) read.entries.push_back(std::move(entry));
    else ++read.damagedLines;
  }
  return read;
}

namespace {

// The history's own part of an append: the line into RESULTS.CSV.
void appendHistoryLine(FileTable& files, const std::string& line, size_t limitBytes) {
  const std::string header = std::string(kHistoryHeader) + '\n';
  // The read and the write are one step under the folder's lock: two tests finishing at once
  // on one disk both keep their lines.
  files.updateFiles({kHistoryFileName}, [&](const std::vector<std::optional<std::string>>& now) {
    const std::string old = now[0].value_or("");
    std::vector<SetMember> members;
    if (!old.empty() && old.size() + line.size() + 1 > limitBytes && old.size() > header.size()) {
      // Moved as one set: the older file and the fresh one land together or not at all.
      members.emplace_back(kOlderHistoryFileName, old);
      members.emplace_back(kHistoryFileName, header + line + '\n');
      return members;
    }
    std::string text = old.empty() ? header : old;
    // A hand edit that left the last line open must not swallow the new one.
    if (text.back() != '\n') text += '\n';
    members.emplace_back(kHistoryFileName, text + line + '\n');
    return members;
  });
}

}  // namespace

void appendHistory(FileTable& files, const HistoryEntry& entry, size_t limitBytes) {
  const std::string line = historyLine(entry);
  appendHistoryLine(files, line, limitBytes);
  // Written once the history holds the line: what the queue sends is always in the history.
  queueForSending(files.folder(), line, limitBytes);
}

HistoryRead readHistory(const FileTable& files) {
  const std::string older = files.readWhole(kOlderHistoryFileName).value_or("");
  const std::string current = files.readWhole(kHistoryFileName).value_or("");
  HistoryRead read = parseHistoryText(older);
  HistoryRead newer = parseHistoryText(current);
  // A move to the older file that was stopped before the new file was started leaves the same
  // lines in both: they are taken once.
  if (!older.empty() && (older == current || older == current + '\n')) read = HistoryRead{};
  read.entries.insert(read.entries.end(), newer.entries.begin(), newer.entries.end());
  read.damagedLines += newer.damagedLines;
  return read;
}

}  // namespace cobalt
