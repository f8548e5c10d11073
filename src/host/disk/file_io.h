#pragma once
// Whole-file reads and writes the package trusts: a read takes only a regular file of bounded
// size; a write goes to a fresh temporary file of a unique name in the same folder (created
// exclusively, never through a symlink), is flushed and renamed over the old file; files that
// belong together are replaced as a set through a small journal that any later opening of the
// folder completes. Every failure throws FileError.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cobalt {

// A file that cannot be used. what() names the file by the name the package knows it by;
// path() is the full path for the terminal, advice() one line of what to do (both may be empty).
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& message, std::filesystem::path path = {}, std::string advice = {})
      : std::runtime_error(message), path_(std::move(path)), advice_(std::move(advice)) {}
  const std::filesystem::path& path() const { return path_; }
  const std::string& advice() const { return advice_; }

 private:
  std::filesystem::path path_;
  std::string advice_;
};

// The data files are a few kilobytes; anything larger is not one of them.
inline constexpr std::size_t kMostFileBytes = 1024 * 1024;

enum class FileKind { Missing, Regular, Folder, DanglingLink, Special };
// What the path names, following symlinks (a symlink to nothing is DanglingLink).
FileKind fileKind(const std::filesystem::path& path);

// The whole of a regular file of at most kMostFileBytes. `shownName` names it in refusals
// ("the file \"ZER100.DAT\"", "the key script keys.txt").
std::string readRegularFile(const std::filesystem::path& path, std::string_view shownName);
// As above, nullopt when nothing of that name is there.
std::optional<std::string> readRegularFileIfPresent(const std::filesystem::path& path, std::string_view shownName);

// Writes bytes to path atomically (see the top). A failure leaves the old file whole and no
// temporary file behind.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Reads the file and writes what `change` makes of it (nullopt in: the file is missing; nullopt
// out: the file stays as it is) with the folder locked from the read to the rename, so two
// writers that each add to the file never lose the other's part. `change` must not write in
// the folder itself.
void updateFileAtomically(const std::filesystem::path& path, std::string_view shownName,
                          const std::function<std::optional<std::string>(const std::optional<std::string>&)>& change);

// One member of a set: its bare name in the folder and its new bytes (nullopt: removed).
using SetMember = std::pair<std::string, std::optional<std::string>>;
// Replaces every member at once: after a kill or an error at any point the folder holds all
// the old files or (once any later opening of the folder has finished the journal) all the
// new ones.
void replaceFilesAsSet(const std::filesystem::path& folder, const std::vector<SetMember>& members);
// Finishes a set replacement a killed process left half done and removes temporary files
// killed writers left behind. Cheap when there is nothing to do.
void recoverFolder(const std::filesystem::path& folder);

// The temporary files and the journal are hidden files whose names end in this.
inline constexpr std::string_view kTemporarySuffix = ".cobalt-tmp";
inline constexpr const char* kSetJournalName = ".cobalt-set-journal";

}  // namespace cobalt
