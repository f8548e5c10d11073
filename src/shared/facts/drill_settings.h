#pragma once
// The teacher's choices for a child's facts practice, kept in DRILL.SET on the child's disk:
// which operations the child practises and how long a session is (a number of facts shown or a
// number of minutes). A disk without the file, or a line that cannot be read, has the
// defaults: every operation, 20 facts.
#include <array>
#include <string>
#include <string_view>

#include "shared/records/results_history.h"

namespace cobalt {

class FileTable;

inline constexpr const char* kDrillSettingsFileName = "DRILL.SET";

enum class SessionMeasure { Problems, Minutes };

struct SessionLength {
  SessionMeasure measure = SessionMeasure::Problems;
  int amount = 20;
  bool operator==(const SessionLength&) const = default;
};

// The lengths the teacher chooses among, in the order the choice steps through them.
inline constexpr std::array<SessionLength, 6> kSessionLengths = {{{SessionMeasure::Problems, 10},
                                                                  {SessionMeasure::Problems, 20},
                                                                  {SessionMeasure::Problems, 30},
                                                                  {SessionMeasure::Minutes, 3},
                                                                  {SessionMeasure::Minutes, 5},
                                                                  {SessionMeasure::Minutes, 10}}};
// "20 FACTS", "5 MINUTES".
std::string sessionLengthText(const SessionLength& length);
// The next length of the list after this one (the first after the last).
SessionLength nextSessionLength(const SessionLength& length);

struct DrillSettings {
  std::array<bool, kHistoryOperations> operations = {true, true, true, true};
  SessionLength length;

  bool practises(HistoryOperation operation) const { return operations[static_cast<size_t>(operation)]; }
  bool operator==(const DrillSettings&) const = default;
};

// The file's text ("operations=addition,multiplication", "length=20 facts").
std::string drillSettingsText(const DrillSettings& settings);
DrillSettings parseDrillSettings(std::string_view text);

DrillSettings readDrillSettings(const FileTable& files);
// Throws FileError.
void saveDrillSettings(FileTable& files, const DrillSettings& settings);

}  // namespace cobalt
