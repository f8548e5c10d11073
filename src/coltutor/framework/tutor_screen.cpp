/*
 * Prints a text at a position and also has it spoken when the spoken table lists it.
 */
#include "coltutor/framework/tutor_screen.h"

#include "coltutor/framework/spoken.h"
#include "host/host.h"

namespace cobalt {

void printAt(Host& host, TextPosition at, std::string_view text, bool stay) {
  host.locate(at.row, at.column);
  host.print(text, !stay);
  if (const auto spoken = tutor_spoken::spokenForShown(text)) host.speak(*spoken, Speech::Problem);
}

}  // namespace cobalt
