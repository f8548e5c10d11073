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

}  // namespace cobalt
