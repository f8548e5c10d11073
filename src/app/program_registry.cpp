#include "app/program_registry.h"

#include <cctype>
#include <string>
#include <utility>

#include "block/program_names.h"
#include "children/children.h"
#include "coltutor/coltutor.h"
#include "drill/drill.h"
#include "facttest/facttest.h"
#include "goaledit/goaledit.h"
#include "menus/menus.h"
#include "orderform/orderform.h"
#include "passcode/passcode.h"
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
    struct Entry {
      std::string_view name;
      ProgramEntry run;
      std::string_view title;
    };
    const Entry table[] = {
        {kFirstDiskTitle, runTitle1, "first disk"},
        {kSecondDiskTitle, runTitle2, "second disk"},
        {kFactTest, runFactTest, "facts test"},
        {kFactsPractice, runDrill, "practise my facts"},
        {kFactsPracticeSettings, runDrillSettings, "facts practice settings"},
        {kColumnTutor, runColumnTutor, "column tutor"},
        {kGoalEditor, runGoalEditor, "goals and reward"},
        {kWorksheetPrinter, runWorksheetPrinter, "worksheets"},
        {kRecorder, runRecorder, "order form"},
        {kPracticeMenu, runPracticeMenu, "practice menu"},
        {kTeacherMenu, runTeacherMenu, "teacher menu"},
        {kSecondDiskMenu, runSecondDiskMenu, "second disk menu"},
        {kSecondDiskActivity, runSecondDiskActivity, "my sentences"},
        {kChildPicker, runChildPicker, "who is practising"},
        {kAddChild, runAddChild, "add a child"},
        {kOrderFormEditor, runOrderForm, "order form on screen"},
        {kPasscodeSetting, runPasscodeSetting, "passcode"},
    };
    std::vector<ProgramInfo> upper;
    for (const auto& entry : table) upper.push_back({upperCase(entry.name), entry.run, std::string(entry.title)});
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
