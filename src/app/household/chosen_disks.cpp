/*
 * Turns the command line's disk options into a list of named folders: --disk comes before --child,
 * --child before --all-children, and the only child's disk is tried last.
 */
#include "app/household/chosen_disks.h"

#include "app/household/child_disks.h"

namespace cobalt {

namespace fs = std::filesystem;

std::vector<ChosenDisk> disksOfCommandLine(const CommandLine& cl, std::string& error, std::ostream* notices) {
  if (cl.disk) {
    std::error_code ec;
    // The folder is returned even when it is missing, so a caller must test `error`, not whether
    // the list is empty. With `ec` passed, a failed lookup counts as missing instead of throwing.
    if (!fs::is_directory(*cl.disk, ec)) error = "the disk folder " + *cl.disk + " does not exist";
    return {{"", fs::path(*cl.disk)}};
  }
  if (cl.child) {
    const auto disk = findChildDisk(*cl.child, notices);
    if (!disk) {
      error = "there is no disk for a child named \"" + *cl.child + "\" in " + childDisksFolder().string();
      return {};
    }
    return {{disk->name, disk->folder}};
  }
  if (cl.allChildren) {
    std::vector<ChosenDisk> disks;
    for (const auto& disk : allChildDisks(notices)) disks.push_back({disk.name, disk.folder});
    if (disks.empty()) error = "there are no children's disks in " + childDisksFolder().string();
    return disks;
  }
  // The only child's disk; with several, the command must be told whose.
  const auto disks = allChildDisks(notices);
  // No disk and several disks both end in an empty list; only the message tells them apart.
  if (disks.size() == 1) return {{disks.front().name, disks.front().folder}};
  error = disks.empty() ? "there are no children's disks in " + childDisksFolder().string()
                        : "several children have disks: choose one with --child NAME, or --all-children";
  return {};
}

}  // namespace cobalt
