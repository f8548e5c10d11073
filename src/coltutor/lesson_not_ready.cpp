/*
 * Shows a notice with the lesson's name, waits for one key and chains to the tutor menu.
 */
#include <string>

#include "coltutor/sections.h"
#include "coltutor/tutor_layout.h"
#include "coltutor/tutor_session.h"
#include "host/host.h"

namespace cobalt {

void showLessonNotReady(TutorSession& session, const char* lessonName) {
  Host& host = session.host;
  host.screenMode(1);
  host.cls();
  printAt(host, {8, 5}, lessonName);
  printAt(host, {10, 5}, "THIS LESSON IS NOT READY YET.");
  printAt(host, {12, 5}, "TOUCH ANY KEY TO GO BACK");
  // Without this a key typed earlier would dismiss the notice unread.
  host.discardKeys();
  host.nextKey();
  host.chain(kTutorMenu);
}

}  // namespace cobalt
