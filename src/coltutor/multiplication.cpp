// Placeholder until this lesson is written: the section is chosen and says it is not ready.
#include "coltutor/sections.h"

namespace cobalt {

void runMultiplication(TutorSession& session) { showLessonNotReady(session, "MULTIPLICATION"); }

}  // namespace cobalt
