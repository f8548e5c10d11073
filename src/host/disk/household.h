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

  // The stored hash of the passcode; nullopt when none is set.
  virtual std::optional<std::string> passcodeHash() const = 0;
  // Stores a hash, or clears the passcode with nullopt. Throws FileError.
  virtual void setPasscodeHash(const std::optional<std::string>& hash) = 0;
  // Until when the passcode question waits after three wrong tries (seconds since 1970-01-01
  // on the host's clock), kept beside the hash so that starting again does not skip the wait.
  virtual std::optional<double> passcodeWaitUntil() const = 0;
  virtual void setPasscodeWaitUntil(const std::optional<double>& until) = 0;

  // The class folder the teacher named, where the devices' results collect; none when unset.
  virtual std::optional<std::filesystem::path> classFolder() const { return std::nullopt; }
};

}  // namespace cobalt
