#pragma once
// cobalt --send-results: the queued results of the chosen disks to the teacher's record store.
#include <iosfwd>

#include "app/command_line.h"

namespace cobalt {

// 0 when every queued result was accepted (or none waited); 1 when a send failed (named on
// err, the queue kept); 2 when there is nothing to send to or nothing to send from.
int runSendResultsCommand(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace cobalt
