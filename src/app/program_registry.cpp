#include "app/program_registry.h"

#include <algorithm>
#include <cctype>

#include "children/children.h"
#include "coltutor/coltutor.h"
#include "facttest/facttest.h"
#include "goaledit/goaledit.h"
#include "menus/menus.h"
#include "orderform/orderform.h"
#include "passcode/passcode.h"
#include "recorder/recorder.h"
#include "sheets/sheets.h"
#include "titles/titles.h"

namespace cobalt {

const std::vector<ProgramInfo>& allPrograms() {
  static const std::vector<ProgramInfo> programs = {
      {"TITLE1", runTitle1},
      {"TITLE2", runTitle2},
      {"FACTTEST", runFactTest},
      {"COLTUTOR", runColumnTutor},
      {"GOALEDIT", runGoalEditor},
      {"SHEETS", runWorksheetPrinter},
      {"RECORDER", runRecorder},
      {"TOLVEN2", runPracticeMenu},
      {"TOLVEN", runTeacherMenu},
      {"MENU", runSecondDiskMenu},
      {"COBALT1", runSecondDiskActivity},
      {"CHILDREN", runChildPicker},
      {"ADDCHILD", runAddChild},
      {"ORDFORM", runOrderForm},
      {"PASSCODE", runPasscodeSetting},
  };
  return programs;
}

const ProgramInfo* findProgram(std::string_view name) {
  for (const auto& program : allPrograms()) {
    if (program.name.size() == name.size() &&
        std::equal(name.begin(), name.end(), program.name.begin(), [](char a, char b) {
          return std::toupper(static_cast<unsigned char>(a)) == b;
        }))
      return &program;
  }
  return nullptr;
}

}  // namespace cobalt
