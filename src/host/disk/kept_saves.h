#pragma once
// Where the file system the package sees is not where its files last: a browser tab keeps its
// files in memory and stores each finished save in the browser's storage. The save routine
// (file_io.h, and the printouts' writer) hands every save it finished here and reports success
// only when the keeper says the save is kept. Without a keeper (a desktop: the rename and the
// fsync made it last already) nothing happens.
#include <filesystem>
#include <functional>
#include <string>

namespace cobalt {

// Waits until every finished save is stored; returns why not ("" when kept).
using SaveKeeper = std::function<std::string()>;

// The realisation's keeper, set once before the first save; an empty one removes it.
void setSaveKeeper(SaveKeeper keeper);

// Waits until the save of `file` (and every save before it) is kept. Throws FileError naming
// the file when it cannot be.
void keepSave(const std::filesystem::path& file);

// Saves made one after another that may be kept together (copies of the shipped files, which
// a start cut short makes again): while one of these lives where a keeper is set, a save only
// joins the wait (its own syncs too), and keep() waits once for them all. Left without keep()
// (a save failed, or saves that are all made again when lost), nothing is waited for: the
// keeper stores saves in the order made, so the next save that waits waits for these too.
// Without a keeper every save syncs as always.
class SavesKeptTogether {
 public:
  SavesKeptTogether();
  ~SavesKeptTogether();
  SavesKeptTogether(const SavesKeptTogether&) = delete;
  SavesKeptTogether& operator=(const SavesKeptTogether&) = delete;
  // Waits until every save made meanwhile is kept; throws FileError as keepSave does.
  void keep();

 private:
  bool open_ = true;
};

// True while saves join the wait of a SavesKeptTogether (a keeper is set): the save routines
// leave their own syncs to its keep().
bool savesKeptTogether();

}  // namespace cobalt
