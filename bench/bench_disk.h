#pragma once
// The shipped disk in a fresh folder, for runs that read and write the data files.
#include "support/headless_run.h"

namespace cobalt::bench {

inline void refillShippedDisk(const test::TempDisk& disk) {
  for (const auto& entry : std::filesystem::directory_iterator(disk.path())) std::filesystem::remove_all(entry.path());
  disk.addShippedFiles();
}

}  // namespace cobalt::bench
