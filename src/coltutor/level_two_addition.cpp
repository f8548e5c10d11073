// Placeholder until this lesson is written: the section is chosen and says it is not ready.
#include "coltutor/sections.h"

namespace cobalt {

void runLevelTwoAddition(TutorSession& session) { showLessonNotReady(session, "LEVEL TWO ADDITION"); }

}  // namespace cobalt
