/*
 * Carries out the grown-ups' repair commands: clearing the passcode, putting shipped files back
 * and returning a removed child to the class. Each works through ChildrenFolders on the per-user
 * folders, except a restore with --disk, which goes straight to the named folder. They return 0 on
 * success, 1 when a FileError stops the work and 2 when the request itself cannot be met.
 */
#include "app/commands/disk_commands.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/household/child_disks.h"
#include "app/command_line.h"
#include "app/household/data_folder.h"
#include "block/program_names.h"
#include "host/disk/file_io.h"
#include "host/text/charset.h"

namespace cobalt {

int runResetPasscodeCommand(std::ostream& out, std::ostream& err) {
  try {
    ChildrenFolders(perUserDataFolder(), perUserConfigFolder()).setPasscodeHash(std::nullopt);
  } catch (const FileError& error) {
    err << "cobalt: " << error.what() << '\n';
    return 1;
  }
  out << "cobalt: the teacher area has no passcode now\n";
  return 0;
}

int runRestoreDiskCommand(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  try {
    std::filesystem::path folder;
    std::vector<std::string> names;
    if (cl.disk) {
      folder = *cl.disk;
      // A folder named directly is not looked up among the children, so the order form handling of
      // restoreChildDisk does not apply here.
      names = restoreShippedFiles(folder);
    } else {
      ChildrenFolders household(perUserDataFolder(), perUserConfigFolder());
      household.setNoticeOutput(&err);
      // Has to come before children() is asked, so that a single disk from earlier versions is
      // already listed as a child's.
      household.moveSingleDiskIn();
      const StartingDisk start = chooseStartingDisk(household.children(), cl.child, kFirstDiskTitle);
      // An empty disk without an error means the child is still to be chosen. A normal run can ask
      // on screen, but this command has to stop and ask for a name.
      if (!start.error.empty() || start.disk.empty()) {
        err << "cobalt: "
            << (start.error.empty() ? "whose disk? name the child with --child NAME (or the folder with --disk DIR)"
                                    : start.error)
            << '\n';
        return 2;
      }
      folder = start.disk;
      names = household.restoreChildDisk(folder);
    }
    out << "cobalt: the shipped files are back in " << folder.string() << ":";
    for (const auto& name : names) out << ' ' << name;
    out << '\n';
    return 0;
  } catch (const FileError& error) {
    err << "cobalt: " << error.what() << '\n';
    return 1;
  }
}

int runBringBackChildCommand(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  try {
    // Child names are held in the package's own character set, so the argument is converted before
    // the search and back again for the message. The option must be set when this function is
    // called.
    const auto name = fromUtf8(*cl.bringBackChild);
    if (!name) {
      err << "cobalt: the name " << *cl.bringBackChild << " holds a letter the package cannot show\n";
      return 2;
    }
    ChildrenFolders household(perUserDataFolder(), perUserConfigFolder());
    household.moveSingleDiskIn();
    const ChildDisk child = bringBackChildByName(household, *name);
    out << "cobalt: " << toUtf8(child.name) << " is back in the class, in " << child.folder.string() << '\n';
    return 0;
  } catch (const FileError& error) {
    err << "cobalt: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace cobalt
