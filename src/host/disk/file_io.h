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

// Who may read a file the package writes: everyone (the data files), or its owner only (the
// passcode's hash). The temporary file is created with these permissions, so the file is never
// readable by others, not even between its creation and the rename.
enum class FileAccess { Everyone, OwnerOnly };

// Writes bytes to path atomically (see the top). A failure leaves the old file whole and no
// temporary file behind.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

// One member of a set: its bare name in the folder and its new bytes (nullopt: removed).
using SetMember = std::pair<std::string, std::optional<std::string>>;
// Replaces every member at once: after a kill or an error at any point the folder holds all
// the old files or (once any later opening of the folder has finished the journal) all the
// new ones.
void replaceFilesAsSet(const std::filesystem::path& folder, const std::vector<SetMember>& members);
// Reads the named files of a folder (nullopt: missing) and replaces what `update` makes of them,
// in one step under the folder's lock: no other save in the folder comes between the read and
// the write, so two programs adding to one file both keep their additions. One member given
// back is written as a single file, more as a set; none changes nothing.
using FileUpdate = std::function<std::vector<SetMember>(const std::vector<std::optional<std::string>>& now)>;
void updateFiles(const std::filesystem::path& folder, const std::vector<std::string>& names, const FileUpdate& update);
// Finishes a set replacement a killed process left half done and removes temporary files
// killed writers left behind. Cheap when there is nothing to do. A journal acts only on the
// temporary files it wrote (their names and bytes); one that finds none of its own (copied in
// from another folder, or damaged) changes nothing, and what it would have done is named on
// stderr.
void recoverFolder(const std::filesystem::path& folder);

// The temporary files and the journal are hidden files whose names end in this.
inline constexpr std::string_view kTemporarySuffix = ".cobalt-tmp";
inline constexpr const char* kSetJournalName = ".cobalt-set-journal";

}  // namespace cobalt
