#pragma once
// The per-user data folder as the children's disks: one folder a child under children/,
// numbered in the order the children were added, each a whole disk of both disks' files. The
// grown-ups' passcode (only its hash) lives in the per-user config folder, never on a disk.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/disk/household.h"

namespace cobalt {

// XDG config home / cobalt-math. Throws FileError without a home folder.
std::filesystem::path perUserConfigFolder();

class ChildrenFolders final : public Household {
 public:
  ChildrenFolders(std::filesystem::path dataFolder, std::filesystem::path configFolder);

  // A data folder that still holds the single disk of earlier versions: its files move (never
  // copied or changed) into the first child's folder. A move cut short is finished next time.
  void moveSingleDiskIn();
  // Fills each child's disk with the shipped files it does not have yet (never overwriting).
  void fillMissingShippedFiles();

  // --restore-disk on a child's disk: the shipped files back, but the child's own order form
  // kept and recorded again when it still reads, so the disk stays that child's. Returns the
  // names of the files put back.
  std::vector<std::string> restoreChildDisk(const std::filesystem::path& folder);

  std::vector<ChildDisk> children() const override;
  ChildDisk addChild(std::string_view orderFormText) override;
  std::optional<std::string> passcodeHash() const override;
  void setPasscodeHash(const std::optional<std::string>& hash) override;
  std::optional<double> passcodeWaitUntil() const override;
  void setPasscodeWaitUntil(const std::optional<double>& until) override;
  std::optional<std::filesystem::path> classFolder() const override;

  const std::filesystem::path& dataFolder() const { return data_; }
  std::filesystem::path passcodeFile() const;

 private:
  std::filesystem::path childrenFolder() const;

  std::filesystem::path data_;
  std::filesystem::path config_;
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
// moved in first): the folder of the children's disks, one child by name, every child by name.
std::filesystem::path childDisksFolder();
std::optional<ChildDisk> findChildDisk(std::string_view name);
std::vector<ChildDisk> allChildDisks();

// The child whose name is this one, letter case aside.
std::optional<ChildDisk> findChild(const std::vector<ChildDisk>& children, std::string_view name);

}  // namespace cobalt
