#pragma once
// What a teacher sets for one child beyond the goals: how much is read aloud, and whether the
// facts test runs without its clock. Kept on the child's disk in CHILD.CFG, a few lines of
// "name: value"; a missing file, or a line that cannot be read, leaves the default (nothing
// read aloud, the timed test).
#include <string>

#include "host/read_aloud.h"

namespace cobalt {

class FileTable;

inline constexpr const char* kChildSettingsFileName = "CHILD.CFG";

struct ChildSettings {
  ReadAloud readAloud = ReadAloud::Off;
  bool untimed = false;  // the facts test's facts without the clock
  bool operator==(const ChildSettings&) const = default;
};

std::string childSettingsText(const ChildSettings& settings);
ChildSettings parseChildSettings(std::string_view text);

// The disk's settings; a file that cannot be read counts as missing (never fatal).
ChildSettings readChildSettings(const FileTable& files);
// Replaces the file through the one save routine. Throws FileError.
void writeChildSettings(FileTable& files, const ChildSettings& settings);

}  // namespace cobalt
