#include "app/child_disks.h"

#include <algorithm>
#include <cctype>

#include "app/data_folder.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

constexpr const char* kChildrenFolder = "children";

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

fs::path childDisksFolder() { return dataFolderPath(std::nullopt) / kChildrenFolder; }

std::vector<ChildDisk> allChildDisks() {
  std::vector<ChildDisk> disks;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(childDisksFolder(), error)) {
    if (!entry.is_directory(error)) continue;
    disks.push_back({entry.path().filename().string(), entry.path()});
  }
  std::sort(disks.begin(), disks.end(), [](const ChildDisk& a, const ChildDisk& b) { return a.name < b.name; });
  return disks;
}

std::optional<ChildDisk> findChildDisk(std::string_view name) {
  for (auto& disk : allChildDisks())
    if (sameName(disk.name, name)) return disk;
  return std::nullopt;
}

}  // namespace cobalt
