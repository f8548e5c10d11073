#pragma once
// The per-user data folder as the children's disks: one folder a child under children/,
// numbered in the order the children were added, each a whole disk of both disks' files. The
// grown-ups' passcode (only its hash) lives in the per-user config folder, never on a disk.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/disk/household.h"
#include "host/disk/household_lock.h"

namespace cobalt {

// XDG config home / cobalt-math. Throws FileError without a home folder.
std::filesystem::path perUserConfigFolder();

class ChildrenFolders final : public Household {
 public:
  ChildrenFolders(std::filesystem::path dataFolder, std::filesystem::path configFolder);

  // Where notices go (folders in children/ that are not a child's, named once each); none
  // when null.
  void setNoticeOutput(std::ostream* notices) { notices_ = notices; }

  // The household's one lock (see household_lock.h): held while the list of children or the
  // count of wrong passcode tries changes. Not reentrant: take it once, around the whole change.
  HouseholdLock lock() const;

  // A data folder that still holds the single disk of earlier versions: its files move (never
  // copied or changed) into the first child's folder. A move cut short is finished next time;
  // a second start meanwhile waits for the lock and goes on.
  void moveSingleDiskIn();
  // Removes what killed runs left: half-made children's disks whose process is gone, the
  // passcode's temporary files.
  void sweepLeftovers();
  // Fills each child's disk with the shipped files it does not have yet (never overwriting). A
  // disk without its sentences records its own order form again, so the child keeps their name.
  void fillMissingShippedFiles();

  // The window's mend of one damaged file on a child's disk: the recorder's files are recorded
  // again from the child's own order form when it reads, any other file is the shipped one.
  // Every other file is kept as it is.
  void repairDamagedFile(const std::filesystem::path& folder, const std::string& name);

  // --restore-disk on a child's disk: the shipped files back, but the child's own order form
  // kept and recorded again when it still reads, so the disk stays that child's. Returns the
  // names of the files put back.
  std::vector<std::string> restoreChildDisk(const std::filesystem::path& folder);

  std::vector<ChildDisk> children() const override;
  ChildDisk addChild(std::string_view orderFormText) override;
  ChildDisk renameChild(const std::filesystem::path& folder, std::string_view newName) override;
  void removeChild(const std::filesystem::path& folder) override;
  std::vector<ChildDisk> removedChildren() const override;
  ChildDisk bringBackChild(const std::filesystem::path& removed) override;
  std::optional<std::string> passcodeHash() const override;
  void setPasscodeHash(const std::optional<std::string>& hash) override;
  std::optional<double> passcodeWaitUntil() const override;
  void setPasscodeWaitUntil(const std::optional<double>& until) override;
  int wrongPasscodeTries() const override;
  int countWrongPasscodeTry() override;
  void clearWrongPasscodeTries() override;
  std::optional<std::filesystem::path> classFolder() const override;

  const std::filesystem::path& dataFolder() const { return data_; }
  std::filesystem::path passcodeFile() const;

 private:
  std::filesystem::path childrenFolder() const;
  std::filesystem::path archiveFolder() const;
  std::vector<std::filesystem::path> childFolders() const;

  std::filesystem::path data_;
  std::filesystem::path config_;
  std::ostream* notices_ = nullptr;
  mutable std::set<std::string> named_;  // foreign entries already named
};

// The disk a run starts on and its first program: the child named on the command line, the
// only child, or the choice of child first (then `afterChoice`, when the run asked for another
// program than the title screen). An empty disk stands for the data folder itself, before a
// child is chosen.
struct StartingDisk {
  std::filesystem::path disk;
  std::string program;
  std::string afterChoice;
  std::string error;  // why the run cannot start
};
StartingDisk chooseStartingDisk(const std::vector<ChildDisk>& children, const std::optional<std::string>& childName,
                                const std::string& program);

// The teacher's report's view of the per-user data folder (the single disk of earlier versions
// moved in first): the folder of the children's disks, one child by the name typed on the
// command line, every child by name.
std::filesystem::path childDisksFolder();
std::optional<ChildDisk> findChildDisk(std::string_view typedName, std::ostream* notices = nullptr);
std::vector<ChildDisk> allChildDisks(std::ostream* notices = nullptr);

// cobalt --bring-back-child NAME: a removed child's disk back in the list. Returns the child.
ChildDisk bringBackChildByName(Household& household, std::string_view name);

// The child whose name is this one (the package's bytes), letter case aside.
std::optional<ChildDisk> findChild(const std::vector<ChildDisk>& children, std::string_view name);
// The child named on the command line (UTF-8, as typed), converted as the window converts a
// typed name: every command-line lookup of a child goes through here.
std::optional<ChildDisk> findTypedChild(const std::vector<ChildDisk>& children, std::string_view typedName);

}  // namespace cobalt
