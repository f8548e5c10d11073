#include "shared/screen/stop_dialog.h"

#include <string>

#include "host/host.h"
#include "shared/screen/menu.h"

namespace cobalt {

namespace {
constexpr int kQuestionRow = 25;
const std::string kQuestion = "DO YOU WANT TO STOP?";
// The question read aloud (a child who cannot read it must still be able to answer it).
constexpr const char* kQuestionSpoken = "Do you want to stop? Press Y for yes, or N for no.";
constexpr size_t kLineWidth = 39;  // columns 1 to 39: the bottom line must not scroll
}  // namespace

void stopDialog(Host& host, const StopDialogExit& exit) {
  const int savedRow = host.cursorRow();
  const int savedColumn = host.cursorColumn();
  host.locate(kQuestionRow, 1);
  host.print(kQuestion + std::string(kLineWidth - kQuestion.size(), ' '));
  host.speak(kQuestionSpoken, Speech::Problem);
  host.locate(1, 1);
  // While the question stands, only its answers are taps; no puts back what it covered.
  Choices covered = host.choices();
  host.setChoices({});
  offerYesNo(host);
  host.discardKeys();  // keys typed before the question never answer it
  for (;;) {
    const std::string answer = host.nextKey();
    if (answer == "Y" || answer == "y") {
      host.cls();
      host.locate(10, 10);
      host.printLine("OK. JUST A MINUTE ...");
      if (exit.stepBeforeLeaving) exit.stepBeforeLeaving();
      host.chain(exit.menu);
    }
    if (answer == "N" || answer == "n") {
      host.locate(kQuestionRow, 1);
      host.print(std::string(kLineWidth, ' '));
      host.locate(savedRow, savedColumn);
      host.setChoices(std::move(covered));
      return;
    }
  }
}

}  // namespace cobalt
