/*
 * Asks the keeper whether a finished save is kept and turns its reason into a FileError. While a
 * SavesKeptTogether scope is open, keepSave only notes the file, and the outermost keep() makes
 * the one wait.
 */
#include "host/disk/kept_saves.h"

#include <utility>

#include "host/disk/file_io.h"

namespace cobalt {

namespace {

SaveKeeper& keeper() {
  static SaveKeeper chosen;
  return chosen;
}

// The saves kept together: how many scopes are open, and the last save made in them.
int togetherDepth = 0;
std::filesystem::path lastSaveTogether;

}  // namespace

void setSaveKeeper(SaveKeeper chosen) { keeper() = std::move(chosen); }

void keepSave(const std::filesystem::path& file) {
  if (!keeper()) return;
  if (togetherDepth > 0) {
    lastSaveTogether = file;
    return;
  }
  const std::string reason = keeper()();
  if (reason.empty()) return;
  throw FileError("the file \"" + file.filename().string() + "\" was not kept: " + reason, file,
                  "Save disk in the teacher page, and allow this site to keep its data in the browser.");
}

bool savesKeptTogether() { return keeper() && togetherDepth > 0; }

SavesKeptTogether::SavesKeptTogether() { ++togetherDepth; }

SavesKeptTogether::~SavesKeptTogether() {
  // After keep() open_ is false, so the depth is not lowered twice.
  if (open_ && --togetherDepth == 0) lastSaveTogether.clear();
}

void SavesKeptTogether::keep() {
  if (!open_) return;
  open_ = false;
  if (--togetherDepth > 0) return;  // the outer scope waits
  // The depth is 0 by now, so keepSave really waits; the note is cleared first because keepSave
  // may throw.
  const std::filesystem::path last = std::move(lastSaveTogether);
  lastSaveTogether.clear();
  if (!last.empty()) keepSave(last);
}

}  // namespace cobalt
