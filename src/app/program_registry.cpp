/*
 * Builds the table of programs on first use and answers lookups by name from it. Each row joins a
 * program's name to its entry function, its wording for the user and whether it belongs to the
 * teacher area. In the child's part the teacher's rows stay in the table with a null `run`, so
 * whoever starts a program must test `run` first. The table does not change once built, so the
 * pointers findProgram returns stay valid while the program runs.
 */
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

// The browser's first download is the child's part of the package (COBALT_CHILDS_PART): the
// programs behind the teacher's door are named but not built into it, and open in the
// teacher's part, fetched when the teacher area is asked for.
#ifdef COBALT_CHILDS_PART
constexpr bool kTeacherProgramsBuiltIn = false;
#else
constexpr bool kTeacherProgramsBuiltIn = true;
#endif

// A row as written in the table, holding views; allPrograms copies them into the strings of a
// ProgramInfo.
struct Entry {
  std::string_view name;
  ProgramEntry run;
  std::string_view title;
  std::string_view summary;
  bool teacherArea = false;
};

// A program a child must not open alone: behind the passcode, when one is set.
template <ProgramEntry run>
constexpr Entry teachers(std::string_view name, std::string_view title, std::string_view summary) {
  // The entry function is a template parameter so that `if constexpr` can drop the branch that
  // uses it. Passed as an ordinary argument, its address would be needed at each call, and the
  // child's part would have to contain the program.
  if constexpr (kTeacherProgramsBuiltIn)
    return {name, run, title, summary, true};
  else
    return {name, nullptr, title, summary, true};
}

// Table names and wanted names both go through here, which is what makes the lookup blind to case.
std::string upperCase(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

// A static inside the function is built once, at the first call, even when several threads call
// together. Callers share it by reference.
const std::vector<ProgramInfo>& allPrograms() {
  static const std::vector<ProgramInfo> programs = [] {
    // A row in plain braces leaves `teacherArea` false, so a new program that children must not
    // open has to be added through teachers<>. The order here is the order allPrograms gives.
    const Entry table[] = {
        {kFirstDiskTitle, runTitle1, "first disk", "the first disk's title, then the practice menu (the default)"},
        {kSecondDiskTitle, runTitle2, "second disk", "the second disk's title, then its menu"},
        {kFactTest, runFactTest, "facts test", "a timed test of all the facts of one operation"},
        {kFactsPractice, runDrill, "practise my facts", "practice of the facts the child keeps missing"},
        teachers<runDrillSettings>(kFactsPracticeSettings, "facts practice settings",
                                   "the teacher's choice of what a child practises"),
        {kColumnTutor, runColumnTutor, "column tutor", "carrying, borrowing, decimals and long multiplication"},
        teachers<runGoalEditor>(kGoalEditor, "goals and reward",
                                "the teacher's goals for the facts test, and the reward"),
        teachers<runWorksheetPrinter>(kWorksheetPrinter, "worksheets",
                                      "prints worksheets of the facts of one operation"),
        teachers<runRecorder>(kRecorder, "order form", "turns the order form into the second disk's sentences"),
        {kPracticeMenu, runPracticeMenu, "practice menu", "the practice menu: facts test, column tutor, sound"},
        teachers<runTeacherMenu>(kTeacherMenu, "teacher menu",
                                 "the teacher menu: goals, worksheets, results, children"),
        {kSecondDiskMenu, runSecondDiskMenu, "second disk menu", "the second disk's menu"},
        {kSecondDiskActivity, runSecondDiskActivity, "my sentences", "the child's own sentences, one a screen"},
        {kChildPicker, runChildPicker, "who is practising", "who is practising? one key a child"},
        teachers<runAddChild>(kAddChild, "add a child", "adds a child's disk, with the order form"),
        teachers<runOrderForm>(kOrderFormEditor, "order form on screen",
                               "the order form of the child in use, on screen"),
        teachers<runPasscodeSetting>(kPasscodeSetting, "passcode",
                                     "sets, changes or removes the teacher area's passcode"),
        teachers<runClassroom>(kClassroom, "the class",
                               "the teacher's class: add several, rename, remove, goals for all"),
    };
    // The fields are filled by position, and title, spelling and summary are all strings: two of
    // them swapped would still compile. The name is stored twice, in upper case for lookups and as
    // written for display.
    std::vector<ProgramInfo> upper;
    for (const auto& entry : table)
      upper.push_back({upperCase(entry.name), entry.run, std::string(entry.title), std::string(entry.name),
                       std::string(entry.summary), entry.teacherArea});
    return upper;
  }();
  return programs;
}

const ProgramInfo* findProgram(std::string_view name) {
  // "Cobalt1" is looked for as "COBALT1"; the whole name must match, not just its beginning.
  const std::string wanted = upperCase(name);
  for (const auto& program : allPrograms())
    if (program.name == wanted) return &program;
  // Null here means an unknown name, unlike a program that is found but has a null `run`.
  return nullptr;
}

}  // namespace cobalt
