#pragma once
// Every program of the package, looked up by name without regard to case.
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

class Host;
struct SettingsBlock;

using ProgramEntry = void (*)(Host& host, SettingsBlock& block);

struct ProgramInfo {
  std::string name;  // upper case, as the trace names it
  ProgramEntry run;  // null in a build that leaves the program to another part of the package
  std::string title;  // as the window's title names it: "facts test"
  std::string spelling;  // as the package has always written it: "cobalt1"
  std::string summary;   // what it does, in plain words, for cobalt --help
  bool teacherArea = false;  // behind the passcode, when one is set
};

const ProgramInfo* findProgram(std::string_view name);
const std::vector<ProgramInfo>& allPrograms();

}  // namespace cobalt
