#pragma once
// What an install keeps beside the disk it runs on: one disk for each child, and the
// grown-ups' passcode (only its salted hash). The storage is the realisation's business (a
// folder per child on a desktop); programs reach it through the Host, never through paths.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

struct ChildDisk {
  std::string name;  // as the child's title screen shows it, the package's bytes
  std::filesystem::path folder;
};

class Household {
 public:
  virtual ~Household() = default;

  // Every child's disk, in the order the children were added.
  virtual std::vector<ChildDisk> children() const = 0;
  // Makes a new child's disk from the shipped disk with this order form recorded on it, whole
  // or not at all. Throws FileError.
  virtual ChildDisk addChild(std::string_view orderFormText) = 0;

  // The class as a teacher keeps it. A household that cannot (one that keeps a single disk)
  // throws FileError saying so.
  // Gives a child's disk a new name: the child's name on its order form, and what is recorded
  // from the form (the sentences, the people files, the second disk's name) follows.
  virtual ChildDisk renameChild(const std::filesystem::path& folder, std::string_view newName);
  // Takes a child's disk out of the list into an archive beside it, whole: nothing is deleted.
  virtual void removeChild(const std::filesystem::path& folder);
  // The disks taken out, in the order they were taken out.
  virtual std::vector<ChildDisk> removedChildren() const;
  // Puts a removed disk back at the end of the list; the child it was is returned.
  virtual ChildDisk bringBackChild(const std::filesystem::path& removed);

  // The stored hash of the passcode; nullopt when none is set (nothing of that name there).
  // Anything else in its place that is not a hash throws FileError: the area stays closed.
  virtual std::optional<std::string> passcodeHash() const = 0;
  // Stores a hash, or clears the passcode with nullopt. Throws FileError.
  virtual void setPasscodeHash(const std::optional<std::string>& hash) = 0;
  // Until when the passcode question waits after three wrong tries (seconds since 1970-01-01
  // on the host's clock), kept beside the hash so that starting again does not skip the wait.
  virtual std::optional<double> passcodeWaitUntil() const = 0;
  virtual void setPasscodeWaitUntil(const std::optional<double>& until) = 0;
  // Wrong passcode tries in a row, across questions, windows and starts.
  virtual int wrongPasscodeTries() const = 0;
  // One more wrong try (two questions at once both count); the count now. Throws FileError.
  virtual int countWrongPasscodeTry() = 0;
  // The right passcode: the count and any wait are cleared.
  virtual void clearWrongPasscodeTries() = 0;

  // The class folder the teacher named, where the devices' results collect; none when unset.
  virtual std::optional<std::filesystem::path> classFolder() const { return std::nullopt; }
};

}  // namespace cobalt
