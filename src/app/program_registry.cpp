#include "app/program_registry.h"

#include <cctype>
#include <string>
#include <utility>

#include "block/program_names.h"
#include "children/children.h"
#include "classroom/classroom.h"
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
      std::string_view summary;
    };
    const Entry table[] = {
        {kFirstDiskTitle, runTitle1, "first disk", "the first disk's title, then the practice menu (the default)"},
        {kSecondDiskTitle, runTitle2, "second disk", "the second disk's title, then its menu"},
        {kFactTest, runFactTest, "facts test", "a timed test of all the facts of one operation"},
        {kFactsPractice, runDrill, "practise my facts", "practice of the facts the child keeps missing"},
        {kFactsPracticeSettings, runDrillSettings, "facts practice settings",
         "the teacher's choice of what a child practises"},
        {kColumnTutor, runColumnTutor, "column tutor", "carrying, borrowing, decimals and long multiplication"},
        {kGoalEditor, runGoalEditor, "goals and reward", "the teacher's goals for the facts test, and the reward"},
        {kWorksheetPrinter, runWorksheetPrinter, "worksheets", "prints worksheets of the facts of one operation"},
        {kRecorder, runRecorder, "order form", "turns the order form into the second disk's sentences"},
        {kPracticeMenu, runPracticeMenu, "practice menu", "the practice menu: facts test, column tutor, sound"},
        {kTeacherMenu, runTeacherMenu, "teacher menu", "the teacher menu: goals, worksheets, results, children"},
        {kSecondDiskMenu, runSecondDiskMenu, "second disk menu", "the second disk's menu"},
        {kSecondDiskActivity, runSecondDiskActivity, "my sentences", "the child's own sentences, one a screen"},
        {kChildPicker, runChildPicker, "who is practising", "who is practising? one key a child"},
        {kAddChild, runAddChild, "add a child", "adds a child's disk, with the order form"},
        {kOrderFormEditor, runOrderForm, "order form on screen", "the order form of the child in use, on screen"},
        {kPasscodeSetting, runPasscodeSetting, "passcode", "sets, changes or removes the teacher area's passcode"},
        {kClassroom, runClassroom, "the class", "the teacher's class: add several, rename, remove, goals for all"},
    };
    std::vector<ProgramInfo> upper;
    for (const auto& entry : table)
      upper.push_back({upperCase(entry.name), entry.run, std::string(entry.title), std::string(entry.name),
                       std::string(entry.summary)});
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
