#pragma once
// Where the children's own disks are: one folder a child under the per-user data folder, as
// `--child NAME` picks them. The report asks here for one child's disk or for all of them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

struct ChildDisk {
  std::string name;
  std::filesystem::path folder;
};

// The folder that holds the children's disks (one subfolder a child).
std::filesystem::path childDisksFolder();
// The named child's disk (the name in any letter case); nullopt when there is none.
std::optional<ChildDisk> findChildDisk(std::string_view name);
// Every child's disk, by name.
std::vector<ChildDisk> allChildDisks();

}  // namespace cobalt
