/*
 * Answers for a household with a single disk: the calls that would rename, remove or bring back a
 * child throw FileError, while removedChildren returns an empty list.
 */
#include "host/disk/household.h"

#include "host/disk/file_io.h"

namespace cobalt {

namespace {

[[noreturn]] void keepsOneDisk() { throw FileError("this install keeps one disk only: it has no class to change"); }

}  // namespace

ChildDisk Household::renameChild(const std::filesystem::path&, std::string_view) { keepsOneDisk(); }
void Household::removeChild(const std::filesystem::path&) { keepsOneDisk(); }
std::vector<ChildDisk> Household::removedChildren() const { return {}; }
ChildDisk Household::bringBackChild(const std::filesystem::path&) { keepsOneDisk(); }

}  // namespace cobalt
