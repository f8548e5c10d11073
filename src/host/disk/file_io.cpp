#include "host/disk/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <cerrno>
#include <cstring>
#include <random>

#include "host/disk/kept_saves.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

std::string inQuotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

fs::path fullPath(const fs::path& path) {
  std::error_code error;
  fs::path full = fs::absolute(path, error);
  return error ? path : full.lexically_normal();
}

std::string systemReason(int error) { return std::strerror(error); }

constexpr const char* kWriteAdvice = "The old file is kept. Check that the disk has room and may be written to.";

[[noreturn]] void cannotWrite(const fs::path& path, int error) {
  throw FileError("cannot write the file " + inQuotes(path.filename().string()) + ": " + systemReason(error),
                  fullPath(path), kWriteAdvice);
}

// The folder, opened and locked: writers hold the lock from their temporary file's creation to
// its rename, so whoever holds it knows every temporary file it finds is a dead writer's.
class LockedFolder {
 public:
  explicit LockedFolder(const fs::path& folder) : path_(folder.empty() ? fs::path(".") : folder) {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
      const int error = errno;
      throw FileError("cannot write in the folder " + path_.string() + ": " + systemReason(error), fullPath(path_),
                      "Check that the data folder is there and may be written to.");
    }
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      locked_ = false;  // a file system without locks: still atomic, only not swept
      break;
    }
  }
  ~LockedFolder() { ::close(fd_); }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

  int fd() const { return fd_; }
  bool locked() const { return locked_; }
  const fs::path& path() const { return path_; }
  // Makes renames and removals in the folder last (saves kept together: at their end).
  void sync() const {
    if (!savesKeptTogether()) ::fsync(fd_);
  }

 private:
  fs::path path_;
  int fd_ = -1;
  bool locked_ = true;
};

std::string randomTag() {
  static std::mt19937_64 random{std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32)};
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string tag(10, ' ');
  for (char& c : tag) c = kLetters[random() % kLetters.size()];
  return tag;
}

// A fresh temporary file in the folder, written whole and flushed; its name is returned.
std::string writeTemporary(const LockedFolder& folder, const std::string& target, std::string_view bytes,
                           FileAccess access = FileAccess::Everyone) {
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  const fs::path targetPath = folder.path() / target;
  for (int attempt = 0;; ++attempt) {
    const std::string name = "." + target + "." + randomTag() + std::string(kTemporarySuffix);
    const int fd = ::openat(folder.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST && attempt < 100) continue;
      cannotWrite(targetPath, errno);
    }
    size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = errno;
        break;
      }
      done += static_cast<size_t>(n);
    }
    if (error == 0 && !savesKeptTogether() && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      ::unlinkat(folder.fd(), name.c_str(), 0);
      cannotWrite(targetPath, error);
    }
    return name;
  }
}

// A name the set may replace: nothing there, a regular file, or a symlink (the link itself is
// replaced, never what it points to). A folder or a device in its place is refused.
void checkReplaceable(const LockedFolder& folder, const std::string& name) {
  struct stat st {};
  if (::fstatat(folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return;
  throw FileError("the file " + inQuotes(name) + (S_ISDIR(st.st_mode) ? " is a folder" : " is not an ordinary file") +
                      ", so it cannot be replaced",
                  fullPath(folder.path() / name), "Remove it from the data folder; the program writes a new one.");
}

void renameInto(const LockedFolder& folder, const std::string& temporary, const std::string& target) {
  if (::renameat(folder.fd(), temporary.c_str(), folder.fd(), target.c_str()) != 0) {
    const int error = errno;
    ::unlinkat(folder.fd(), temporary.c_str(), 0);
    cannotWrite(folder.path() / target, error);
  }
}

bool isTemporaryName(const std::string& name) {
  return name.size() > kTemporarySuffix.size() && name.front() == '.' && name.ends_with(kTemporarySuffix);
}

bool isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\t\n\r") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The journal: a first line, one line a member, and "end". It is itself written atomically, so
// it is there whole or not at all. A removal is "D<tab>target"; a replacement
// "R<tab>temporary<tab>target<tab>bytes<tab>checksum", so that a journal acts only on the
// temporary files it made (one copied in from another folder, or left over from a set finished
// long ago, finds none of its own and changes nothing). Removals come first and are carried out
// only while one of the set's temporary files is still there to replace something.
constexpr std::string_view kJournalHead = "cobalt set journal 2";
// The journal of earlier versions, without byte counts: its temporary files are known by name.
constexpr std::string_view kOldJournalHead = "cobalt set journal 1";

struct JournalStep {
  std::string temporary;  // empty: the target is removed
  std::string target;
  std::optional<std::uint64_t> size;      // of the temporary file; none in an old journal
  std::optional<std::uint64_t> checksum;  // likewise
};

std::uint64_t checksumOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}

std::string journalText(const std::vector<JournalStep>& steps) {
  std::string text = std::string(kJournalHead) + "\n";
  for (const auto& step : steps) {
    if (step.temporary.empty()) {
      text += "D\t" + step.target + "\n";
      continue;
    }
    text += "R\t" + step.temporary + "\t" + step.target + "\t" + std::to_string(step.size.value_or(0)) + "\t" +
            std::to_string(step.checksum.value_or(0)) + "\n";
  }
  return text + "end\n";
}

std::vector<std::string> tabFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::optional<std::uint64_t> numberField(const std::string& text) {
  if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno != 0) return std::nullopt;
  return value;
}

// The temporary file a save of `target` makes: "." target "." letters or digits, the suffix.
bool isTemporaryOf(const std::string& temporary, const std::string& target) {
  const std::string head = "." + target + ".";
  if (temporary.size() <= head.size() + kTemporarySuffix.size() || !temporary.starts_with(head) ||
      !temporary.ends_with(kTemporarySuffix))
    return false;
  return std::all_of(temporary.begin() + static_cast<std::ptrdiff_t>(head.size()),
                     temporary.end() - static_cast<std::ptrdiff_t>(kTemporarySuffix.size()),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::optional<std::vector<JournalStep>> parseJournal(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) return std::nullopt;
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 2 || lines.back() != "end") return std::nullopt;
  const bool old = lines.front() == kOldJournalHead;
  if (!old && lines.front() != kJournalHead) return std::nullopt;
  std::vector<JournalStep> steps;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::vector<std::string> fields = tabFields(lines[i]);
    if (fields.size() == 2 && fields[0] == "D" && isPlainName(fields[1])) {
      steps.push_back({"", fields[1], std::nullopt, std::nullopt});
      continue;
    }
    if (fields.size() != (old ? 3u : 5u) || fields[0] != "R") return std::nullopt;
    JournalStep step{fields[1], fields[2], std::nullopt, std::nullopt};
    if (!old) {
      step.size = numberField(fields[3]);
      step.checksum = numberField(fields[4]);
      if (!step.size || !step.checksum) return std::nullopt;
    }
    // Only the package's own temporary files are ever renamed.
    if (!isTemporaryName(step.temporary) || !isPlainName(step.target)) return std::nullopt;
    steps.push_back(std::move(step));
  }
  return steps;
}

void warn(const std::string& message) { std::cerr << "cobalt: " << message << '\n'; }

// The bytes of a regular file in the folder, not through a link; nullopt when there is none.
std::optional<std::string> plainFileBytes(const LockedFolder& folder, const std::string& name, int& error) {
  error = 0;
  const int fd = ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMostFileBytes) {
    ::close(fd);
    error = EINVAL;
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 65536> chunk{};
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(chunk.data(), static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool holdsWhatTheJournalWrote(const JournalStep& step, const std::string& bytes) {
  return !step.size || (bytes.size() == *step.size && checksumOf(bytes) == *step.checksum);
}

// What the folder shows of one replacement of a journal found there.
enum class StepState { Pending, Done, Foreign };

StepState stateOf(const LockedFolder& folder, const JournalStep& step, std::string& why) {
  if (!isTemporaryOf(step.temporary, step.target)) {
    why = "is not a temporary file of \"" + step.target + "\"";
    return StepState::Foreign;
  }
  int error = 0;
  if (const auto bytes = plainFileBytes(folder, step.temporary, error)) {
    if (holdsWhatTheJournalWrote(step, *bytes)) return StepState::Pending;
    why = "does not hold what the journal wrote";
    return StepState::Foreign;
  }
  if (error != ENOENT) {
    why = "is not one of the package's temporary files";
    return StepState::Foreign;
  }
  // Renamed before the kill: the target holds the journal's bytes (an old journal cannot say).
  const auto target = plainFileBytes(folder, step.target, error);
  if (!step.size || (target && holdsWhatTheJournalWrote(step, *target))) return StepState::Done;
  why = "is not there, and \"" + step.target + "\" is not what the journal wrote";
  return StepState::Foreign;
}

// Carries out a journal found in the folder (a killed set): the replacements whose temporary
// files are the journal's own, and its removals only while one of those is there. Anything
// else is left as it is and named on stderr.
void applyFoundJournal(const LockedFolder& folder, const std::vector<JournalStep>& steps) {
  const std::string where = "the set journal in " + fullPath(folder.path()).string();
  std::vector<const JournalStep*> pending;
  for (const auto& step : steps) {
    if (step.temporary.empty()) continue;
    std::string why;
    const StepState state = stateOf(folder, step, why);
    if (state == StepState::Pending) pending.push_back(&step);
    if (state == StepState::Foreign)
      warn(where + " names \"" + step.temporary + "\", which " + why + ": \"" + step.target + "\" is left as it is");
  }
  for (const auto& step : steps) {
    if (!step.temporary.empty()) continue;
    if (pending.empty()) {
      // Done before the kill, or never this folder's: a data file goes only with a new set ready.
      struct stat st {};
      if (::fstatat(folder.fd(), step.target.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        warn(where + " would remove \"" + step.target + "\" with no file of its set ready to replace it: it is kept");
      continue;
    }
    if (::unlinkat(folder.fd(), step.target.c_str(), 0) != 0 && errno != ENOENT)
      cannotWrite(folder.path() / step.target, errno);
  }
  for (const JournalStep* step : pending)
    if (::renameat(folder.fd(), step->temporary.c_str(), folder.fd(), step->target.c_str()) != 0 && errno != ENOENT)
      cannotWrite(folder.path() / step->target, errno);
  folder.sync();
  ::unlinkat(folder.fd(), kSetJournalName, 0);
  folder.sync();
}

// Carries out the steps of the set this process has just journalled: removals first, then the
// renames (so that a kill part way still leaves one of the set's temporary files for the next
// opening to find).
void applyJournal(const LockedFolder& folder, const std::vector<JournalStep>& steps) {
  for (const auto& step : steps) {
    if (!step.temporary.empty()) continue;
    if (::unlinkat(folder.fd(), step.target.c_str(), 0) != 0 && errno != ENOENT)
      cannotWrite(folder.path() / step.target, errno);
  }
  for (const auto& step : steps) {
    if (step.temporary.empty()) continue;
    if (::renameat(folder.fd(), step.temporary.c_str(), folder.fd(), step.target.c_str()) != 0 && errno != ENOENT)
      cannotWrite(folder.path() / step.target, errno);
  }
  folder.sync();
  ::unlinkat(folder.fd(), kSetJournalName, 0);
  folder.sync();
  keepSave(folder.path() / (steps.empty() ? std::string(kSetJournalName) : steps.front().target));
}

void writeLocked(const LockedFolder& folder, const std::string& target, std::string_view bytes,
                 FileAccess access = FileAccess::Everyone) {
  const std::string temporary = writeTemporary(folder, target, bytes, access);
  renameInto(folder, temporary, target);
  folder.sync();
}

bool journalPresent(const fs::path& folder) {
  struct stat st {};
  return ::lstat((folder / kSetJournalName).c_str(), &st) == 0;
}

void finishJournalLocked(const LockedFolder& folder) {
  const fs::path journal = folder.path() / kSetJournalName;
  std::optional<std::string> text;
  try {
    text = readRegularFileIfPresent(journal, "the set journal");
  } catch (const FileError&) {
    text = std::string();
  }
  if (!text) return;
  if (auto steps = parseJournal(*text)) {
    applyFoundJournal(folder, *steps);
  } else {
    // Never written by the package (the journal lands whole): the old files stand.
    warn("the set journal in " + fullPath(folder.path()).string() + " is not one the package wrote: it is removed and no file is changed");
    ::unlinkat(folder.fd(), kSetJournalName, 0);
    folder.sync();
  }
}

}  // namespace

FileKind fileKind(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return FileKind::DanglingLink;
    return FileKind::Missing;
  }
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  if (S_ISDIR(st.st_mode)) return FileKind::Folder;
  return FileKind::Special;
}

std::optional<std::string> readRegularFileIfPresent(const fs::path& path, std::string_view shownName) {
  const std::string shown(shownName);
  const auto refuse = [&](const std::string& problem, const std::string& advice) -> FileError {
    return FileError(shown + " " + problem, fullPath(path), advice);
  };
  switch (fileKind(path)) {
    case FileKind::Missing:
      return std::nullopt;
    case FileKind::DanglingLink:
      throw refuse("is a link to a file that is not there", "Remove the link or put the file there.");
    case FileKind::Folder:
      throw refuse("is a folder, not a file", "Remove the folder; only files of that name belong there.");
    case FileKind::Special:
      throw refuse("is not an ordinary file (a device, pipe or socket)", "Put an ordinary file in its place.");
    case FileKind::Regular:
      break;
  }
  // Not blocking: should a pipe have taken the file's place since, the open does not hang.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) return std::nullopt;
    throw refuse("cannot be read: " + systemReason(error), "Check that the file may be read.");
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw refuse("is not an ordinary file", "Put an ordinary file in its place.");
  }
  const std::string tooLarge = "is too large: the most it may hold is " + std::to_string(kMostFileBytes) + " bytes";
  if (static_cast<std::size_t>(st.st_size) > kMostFileBytes) {
    ::close(fd);
    throw refuse(tooLarge + ", it has " + std::to_string(st.st_size), "Put the right file in its place.");
  }
  std::string bytes;
  std::array<char, 65536> chunk{};
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw refuse("cannot be read: " + systemReason(error), "Check that the file may be read.");
    }
    if (n == 0) break;
    bytes.append(chunk.data(), static_cast<size_t>(n));
    if (bytes.size() > kMostFileBytes) {
      ::close(fd);
      throw refuse(tooLarge, "Put the right file in its place.");
    }
  }
  ::close(fd);
  return bytes;
}

std::string readRegularFile(const fs::path& path, std::string_view shownName) {
  auto bytes = readRegularFileIfPresent(path, shownName);
  if (!bytes)
    throw FileError(std::string(shownName) + " is missing", fullPath(path), "Check the name, or put the file there.");
  return *std::move(bytes);
}

void writeFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
  const std::string name = path.filename().string();
  if (!isPlainName(name)) throw FileError("bad file name " + inQuotes(name), fullPath(path));
  LockedFolder folder(path.parent_path());
  finishJournalLocked(folder);
  checkReplaceable(folder, name);
  writeLocked(folder, name, bytes, access);
  keepSave(path);
}

namespace {

// Replaces the members as a set in a folder this process holds locked (see replaceFilesAsSet).
void replaceSetLocked(const LockedFolder& folder, const std::vector<SetMember>& members) {
  for (const auto& [name, bytes] : members) {
    if (!isPlainName(name)) throw FileError("bad file name " + inQuotes(name), fullPath(folder.path() / name));
    checkReplaceable(folder, name);
  }
  std::vector<JournalStep> steps;
  try {
    for (const auto& [name, bytes] : members) {
      if (!bytes) {
        steps.push_back({"", name, std::nullopt, std::nullopt});
        continue;
      }
      steps.push_back({writeTemporary(folder, name, *bytes), name, bytes->size(), checksumOf(*bytes)});
    }
    writeLocked(folder, kSetJournalName, journalText(steps));
  } catch (...) {
    for (const auto& step : steps)
      if (!step.temporary.empty()) ::unlinkat(folder.fd(), step.temporary.c_str(), 0);
    throw;
  }
  // From here the set is new: a kill is finished by whoever opens the folder next.
  applyJournal(folder, steps);
}

}  // namespace

void replaceFilesAsSet(const fs::path& folderPath, const std::vector<SetMember>& members) {
  LockedFolder folder(folderPath);
  finishJournalLocked(folder);
  replaceSetLocked(folder, members);
}

void updateFiles(const fs::path& folderPath, const std::vector<std::string>& names, const FileUpdate& update) {
  for (const auto& name : names)
    if (!isPlainName(name)) throw FileError("bad file name " + inQuotes(name), fullPath(folderPath / name));
  LockedFolder folder(folderPath);
  finishJournalLocked(folder);
  std::vector<std::optional<std::string>> now;
  for (const auto& name : names) now.push_back(readRegularFileIfPresent(folder.path() / name, "the file " + inQuotes(name)));
  const std::vector<SetMember> members = update(now);
  if (members.empty()) return;
  if (members.size() == 1 && members.front().second) {
    checkReplaceable(folder, members.front().first);
    writeLocked(folder, members.front().first, *members.front().second);
    return;
  }
  replaceSetLocked(folder, members);
}

void recoverFolder(const fs::path& folderPath) {
  if (!journalPresent(folderPath)) {
    // Temporary files of killed writers: only looked for once a journal is not in the way.
    bool stray = false;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folderPath, error)) {
      if (isTemporaryName(entry.path().filename().string())) {
        stray = true;
        break;
      }
    }
    if (!stray) return;
  }
  LockedFolder folder(folderPath);
  finishJournalLocked(folder);
  if (!folder.locked()) return;
  std::error_code error;
  std::vector<std::string> stray;
  for (const auto& entry : fs::directory_iterator(folderPath, error)) {
    const std::string name = entry.path().filename().string();
    if (isTemporaryName(name)) stray.push_back(name);
  }
  // A folder that may not be written to keeps them; they do no harm.
  for (const auto& name : stray) ::unlinkat(folder.fd(), name.c_str(), 0);
  if (!stray.empty()) folder.sync();
}

}  // namespace cobalt
