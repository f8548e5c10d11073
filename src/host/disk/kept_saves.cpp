#include "host/disk/kept_saves.h"

#include <utility>

#include "host/disk/file_io.h"

namespace cobalt {

namespace {

SaveKeeper& keeper() {
  static SaveKeeper chosen;
  return chosen;
}

}  // namespace

void setSaveKeeper(SaveKeeper chosen) { keeper() = std::move(chosen); }

void keepSave(const std::filesystem::path& file) {
  if (!keeper()) return;
  const std::string reason = keeper()();
  if (reason.empty()) return;
  throw FileError("the file \"" + file.filename().string() + "\" was not kept: " + reason, file,
                  "Save disk in the teacher page, and allow this site to keep its data in the browser.");
}

}  // namespace cobalt
