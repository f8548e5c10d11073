#include "app/program_registry.h"

#include <cctype>
#include <string>
#include <utility>

#include "block/program_names.h"
#include "coltutor/coltutor.h"
#include "facttest/facttest.h"
#include "goaledit/goaledit.h"
#include "menus/menus.h"
#include "recorder/recorder.h"
#include "sheets/sheets.h"
#include "titles/titles.h"

namespace cobalt {

namespace {

std::string upperCase(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

const std::vector<ProgramInfo>& allPrograms() {
  static const std::vector<ProgramInfo> programs = [] {
    const std::pair<std::string_view, ProgramEntry> table[] = {
        {kFirstDiskTitle, runTitle1},
        {kSecondDiskTitle, runTitle2},
        {kFactTest, runFactTest},
        {kColumnTutor, runColumnTutor},
        {kGoalEditor, runGoalEditor},
        {kWorksheetPrinter, runWorksheetPrinter},
        {kRecorder, runRecorder},
        {kPracticeMenu, runPracticeMenu},
        {kTeacherMenu, runTeacherMenu},
        {kSecondDiskMenu, runSecondDiskMenu},
        {kSecondDiskActivity, runSecondDiskActivity},
    };
    std::vector<ProgramInfo> upper;
    for (const auto& [name, run] : table) upper.push_back({upperCase(name), run});
    return upper;
  }();
  return programs;
}

const ProgramInfo* findProgram(std::string_view name) {
  const std::string wanted = upperCase(name);
  for (const auto& program : allPrograms())
    if (program.name == wanted) return &program;
  return nullptr;
}

}  // namespace cobalt
