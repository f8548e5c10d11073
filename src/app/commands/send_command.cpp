/*
 * Sends the results queued on each chosen disk to the learning record store and reports disk by
 * disk. The store's settings, the choice of disks and the network client are checked first, and a
 * failure there returns 2 before anything is sent. After that, one disk's trouble does not stop
 * the others, unless the store cannot be reached.
 */
#include "app/commands/send_command.h"

#include <ostream>

#include "app/household/chosen_disks.h"
#include "app/sharing/sharing_config.h"
#include "host/disk/file_io.h"
#include "sharing/results_sender.h"

namespace cobalt {

namespace {

// Only a count of 1 takes the singular, so zero reads as "0 results".
std::string plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

int runSendResultsCommand(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  const LrsConfig config = readLrsConfig();
  // Separates a store that was never set up, where instructions help, from a configuration that
  // was found but gave no settings and has its own error.
  if (!config.present) {
    err << "cobalt: no learning record store is set up: write endpoint = URL, key = K and secret = S in "
        << config.file.string() << " (readable by you alone)\n";
    return 2;
  }
  if (!config.settings) {
    err << "cobalt: " << config.error << '\n';
    return 2;
  }
  std::string error;
  const std::vector<ChosenDisk> disks = disksOfCommandLine(cl, error, &err);
  if (!error.empty()) {
    err << "cobalt: " << error << '\n';
    return 2;
  }
  const auto client = makeHttpClient();
  if (!client) {
    err << "cobalt: this build cannot reach the network\n";
    return 2;
  }
  int failed = 0;
  bool unreachable = false;
  for (const auto& disk : disks) {
    // A disk without a child's name is shown by its folder.
    const std::string who = disk.child.empty() ? disk.folder.string() : disk.child;
    // Once the store has failed to answer, the remaining disks are only listed. Each counts as
    // failed, so the exit value shows that results were left unsent.
    if (unreachable) {
      err << "cobalt: " << who << ": not tried, the LRS did not answer\n";
      ++failed;
      continue;
    }
    try {
      const SendOutcome outcome = sendQueuedResults(disk.folder, *config.settings, *client);
      out << "cobalt: " << who << ": " << plural(outcome.accepted, "result", "results") << " accepted, "
          << outcome.waiting << " waiting\n";
      if (outcome.alreadyThere > 0)
        out << "cobalt: " << who << ": " << plural(outcome.alreadyThere, "result was", "results were")
            << " in the record store already\n";
      if (outcome.unreadable > 0)
        out << "cobalt: " << who << ": " << plural(outcome.unreadable, "queued line", "queued lines")
            << " could not be read and were dropped (the history keeps them)\n";
      // Tested after the counts are printed, because a send can stop partway with some results
      // already accepted.
      if (!outcome.error.empty()) {
        err << "cobalt: " << who << ": " << outcome.error << '\n';
        ++failed;
      }
      // Once true it stays so, since later rounds continue before reaching this line. A FileError
      // skips it, so a local file problem does not hold back the next disk.
      unreachable = outcome.unreachable;
    } catch (const FileError& fileError) {
      err << "cobalt: " << who << ": " << fileError.what() << '\n';
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace cobalt
