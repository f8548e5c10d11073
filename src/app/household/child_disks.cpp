#include "app/household/child_disks.h"

#include "app/sharing/sharing_config.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <system_error>

#include "app/household/data_folder.h"
#include "app/household/xdg_folders.h"
#include "block/program_names.h"
#include "host/text/charset.h"
#include "host/disk/files.h"
#include "host/disk/kept_saves.h"
#include "orderform/saving.h"
#include "passcode/passcode_hash.h"
#include "shared/order/sheet.h"
#include "recorder/message_file.h"
#include "recorder/message_sentences.h"
#include "recorder/people_files.h"
#include "shared/order/form.h"
#include "shared/text.h"
#include "titles/first_disk_start_up.h"

namespace cobalt {

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildrenFolder = "children";
// Removed children's disks, whole, numbered in the order they were taken out.
constexpr const char* kArchiveFolder = "children-removed";
// The single disk's files gather here while they move; the folder becomes children/ at the end.
constexpr const char* kMovingFolder = ".children-moving";
constexpr const char* kFirstChild = "1";
constexpr const char* kPasscodeFile = "passcode";
constexpr const char* kPasscodeWaitFile = "passcode-wait";
constexpr const char* kPasscodeTriesFile = "passcode-tries";
// In the config folder (beside the passcode), empty: only ever locked. Not in the data folder,
// which holds nothing but the children's disks.
constexpr const char* kLockFile = ".household-lock";
// A new child's disk is made here first: ".new-N-PID".
constexpr std::string_view kMakingPrefix = ".new-";
// The children's folders are numbered 1, 2, 3 ... as they are added; a folder of another name
// (or a number far past any a household reaches) is not the package's.
constexpr long kMostChildFolder = 99999;
constexpr const char* kResetAdvice = "To clear the passcode, type in a terminal: cobalt --reset-passcode";

std::string upperName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

bool isChildFolderName(const std::string& name) {
  if (name.empty() || name.size() > 5 || name[0] == '0') return false;
  if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
  return std::stol(name) <= kMostChildFolder;
}

long folderNumber(const fs::path& folder) { return std::stol(folder.filename().string()); }

// The package's own hidden entries in children/: a disk being made, temporary files.
bool isOwnHiddenEntry(const std::string& name) {
  return name.starts_with(kMakingPrefix) || name.ends_with(kTemporarySuffix) || name == kSetJournalName;
}

// The process id a ".new-N-PID" folder was made by; 0 when the name is not of that form.
pid_t makerOf(const std::string& name) {
  if (!name.starts_with(kMakingPrefix)) return 0;
  const size_t dash = name.rfind('-');
  if (dash == std::string::npos || dash + 1 >= name.size() || dash < kMakingPrefix.size()) return 0;
  const std::string digits = name.substr(dash + 1);
  if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 0;
  return static_cast<pid_t>(std::stol(digits));
}

bool processIsGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Record 1 of "name": the second disk's name of the child, the name left when MESS is gone.
std::string secondDiskNameOn(const fs::path& disk) {
  try {
    const auto bytes = readRegularFileIfPresent(disk / kSecondDiskNameFile, "the file \"name\"");
    if (!bytes) return "";
    return trimmed(bytes->substr(0, std::min<size_t>(bytes->size(), kSecondDiskNameLength)));
  } catch (const FileError&) {
    return "";
  }
}

// The name TITLE1 greets the child with: the header record of "MESS"; without one, the name
// of the second disk.
std::string childNameOn(const fs::path& disk) {
  std::string name;
  try {
    FileTable files(disk);
    if (files.exists(kMessFileName)) {
      if (const auto bytes = files.readWhole(kMessFileName))
        name = childNameFromMess(std::string_view(*bytes).substr(0, std::min<size_t>(bytes->size(), kMessRecordLength)));
    }
  } catch (const FileError&) {
    name.clear();
  }
  return name.empty() ? secondDiskNameOn(disk) : name;
}

// True when the disk's own order form reads.
bool orderFormReads(const fs::path& disk) {
  try {
    FileTable files(disk);
    if (!files.exists(kOrderFileName)) return false;
    readOrderForm(files);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

void renameOrFail(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw FileError("cannot move " + from.string() + " to " + to.string() + ": " + error.message());
}

void syncFolder(const fs::path& folder) {
  if (savesKeptTogether()) return;  // kept together: the keeper stores the renames in order
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

void makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw FileError("cannot create the folder " + folder.string() + ": " + error.message());
}

// Only folders (empty ones) are removed: a file inside keeps the folder.
bool removeIfEmpty(const fs::path& folder) {
  std::error_code error;
  return fs::remove(folder, error) && !error;
}

// The numbered disk folders of a list (the children, the removed), by number.
std::vector<fs::path> numberedFolders(const fs::path& list) {
  std::vector<fs::path> folders;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(list, error)) {
    std::error_code kindError;
    if (isChildFolderName(entry.path().filename().string()) && entry.is_directory(kindError))
      folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end(),
            [](const fs::path& a, const fs::path& b) { return folderNumber(a) < folderNumber(b); });
  return folders;
}

// Moves a whole disk to the end of a list, by one rename; the caller holds the household's
// lock, so two windows never take one number.
fs::path moveToEndOf(const fs::path& folder, const fs::path& list) {
  makeFolder(list);
  const auto existing = numberedFolders(list);
  const fs::path to = list / std::to_string(existing.empty() ? 1 : folderNumber(existing.back()) + 1);
  renameOrFail(folder, to);
  syncFolder(folder.parent_path());
  syncFolder(list);
  return to;
}

// Records the order form on a disk as RECORDER does, and writes the second disk's name.
void recordOn(const fs::path& disk) {
  FileTable files(disk);
  const OrderForm form = readOrderForm(files);
  writePeopleFiles(files, recordedPeople(form), [](const std::string&) {});
  writeMessageFile(files, form.child.personName, composeSentences(form), [] {});
  writeSecondDiskName(files, form.child.personName);
}

}  // namespace

fs::path perUserConfigFolder() { return packageFolderIn("XDG_CONFIG_HOME", ".config"); }

ChildrenFolders::ChildrenFolders(fs::path dataFolder, fs::path configFolder)
    : data_(std::move(dataFolder)), config_(std::move(configFolder)) {}

fs::path ChildrenFolders::childrenFolder() const { return data_ / kChildrenFolder; }

fs::path ChildrenFolders::archiveFolder() const { return data_ / kArchiveFolder; }

HouseholdLock ChildrenFolders::lock() const {
  std::error_code error;
  fs::create_directories(config_, error);  // without it, the change goes on unlocked
  return HouseholdLock(config_ / kLockFile);
}

std::vector<fs::path> ChildrenFolders::childFolders() const {
  std::vector<fs::path> folders;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(childrenFolder(), error)) {
    std::error_code kindError;
    const std::string name = entry.path().filename().string();
    if (isChildFolderName(name) && entry.is_directory(kindError)) {
      folders.push_back(entry.path());
    } else if (!isOwnHiddenEntry(name) && notices_ && named_.insert(name).second) {
      *notices_ << "cobalt: " << entry.path().string() << " is not a child's disk of the package; it is left alone\n";
    }
  }
  std::sort(folders.begin(), folders.end(),
            [](const fs::path& a, const fs::path& b) { return folderNumber(a) < folderNumber(b); });
  return folders;
}

fs::path ChildrenFolders::passcodeFile() const { return config_ / kPasscodeFile; }

void ChildrenFolders::moveSingleDiskIn() {
  makeFolder(data_);
  std::error_code error;
  const fs::path moving = data_ / kMovingFolder;
  // Cheap when there is nothing to do: no lock is taken.
  if (!fs::exists(moving, error) && fs::exists(childrenFolder(), error)) return;
  const HouseholdLock held = lock();
  const bool resuming = fs::is_directory(moving, error);
  const fs::path first = moving / kFirstChild;
  if (resuming && fs::exists(childrenFolder(), error)) {
    // The list is there already (another start finished, or the move folder is a stray):
    // whatever did gather becomes a child of its own, and the empty move folder goes.
    std::error_code listError;
    if (fs::is_directory(first, listError) && !fs::is_empty(first, listError)) {
      const auto folders = childFolders();
      const long number = folders.empty() ? 1 : folderNumber(folders.back()) + 1;
      renameOrFail(first, childrenFolder() / std::to_string(number));
      syncFolder(childrenFolder());
    }
    removeIfEmpty(first);
    if (!removeIfEmpty(moving) && notices_)
      *notices_ << "cobalt: " << moving.string() << " holds files the package did not expect; it is left alone\n";
    syncFolder(data_);
    return;
  }
  if (!resuming && fs::exists(childrenFolder(), error)) return;
  std::vector<fs::path> diskFiles;
  for (const auto& entry : fs::directory_iterator(data_, error)) {
    std::error_code kindError;
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(kindError) && !name.empty() && name[0] != '.') diskFiles.push_back(entry.path());
  }
  if (error) throw FileError("cannot list the data folder " + data_.string() + ": " + error.message());
  // Only a disk moves: a folder without the goal file or the sentences is not one.
  const bool holdsADisk = std::any_of(diskFiles.begin(), diskFiles.end(), [](const fs::path& file) {
    const std::string name = upperName(file.filename().string());
    return name == "ZER100.DAT" || name == kMessFileName;
  });
  if (!holdsADisk && !resuming) return;
  // Renames within one folder: every file keeps its bytes, and a move cut short leaves each
  // file either still here or already there.
  makeFolder(first);
  for (const auto& file : diskFiles) renameOrFail(file, first / file.filename());
  syncFolder(first);
  renameOrFail(moving, childrenFolder());
  syncFolder(data_);
}

void ChildrenFolders::sweepLeftovers() {
  std::error_code error;
  if (fs::is_directory(childrenFolder(), error)) {
    const HouseholdLock held = lock();
    std::vector<fs::path> gone;
    for (const auto& entry : fs::directory_iterator(childrenFolder(), error)) {
      std::error_code kindError;
      if (entry.is_directory(kindError) && processIsGone(makerOf(entry.path().filename().string())))
        gone.push_back(entry.path());
    }
    for (const auto& folder : gone) {
      std::error_code removeError;
      fs::remove_all(folder, removeError);
    }
  }
  // The passcode's own temporary files (a save killed before its rename).
  if (fs::is_directory(config_, error)) recoverFolder(config_);
}

void ChildrenFolders::fillMissingShippedFiles() {
  for (const auto& folder : childFolders()) {
    if (folderHasFile(folder, kMessFileName)) {
      addMissingShippedFiles(folder);
      continue;
    }
    // No sentences: never the shipped child's. The disk's own order form is recorded again
    // when it reads; otherwise the sentences and the form stay missing (the name is kept by
    // the second disk's "name") until a grown-up fills in the form.
    addMissingShippedFiles(folder, {kMessFileName, kOrderFileName, kBirthdayFileName, kFriendListFileName,
                                    kSecondDiskNameFile});
    if (orderFormReads(folder)) {
      recordOn(folder);
      addMissingShippedFiles(folder);
    }
  }
}

void ChildrenFolders::repairDamagedFile(const fs::path& folder, const std::string& name) {
  // The damaged file goes first (the recorder reads what it replaces), then the child's own
  // form is recorded again over the shipped sentences.
  restoreShippedFile(folder, name);
  const std::string upper = upperName(name);
  for (const std::string recorded : {kMessFileName, kBirthdayFileName, kFriendListFileName, kSecondDiskNameFile}) {
    if (upper == upperName(recorded) && orderFormReads(folder)) {
      recordOn(folder);
      return;
    }
  }
}

std::vector<std::string> ChildrenFolders::restoreChildDisk(const fs::path& folder) {
  std::optional<std::string> order;
  try {
    FileTable files(folder);
    if (files.exists(kOrderFileName)) {
      readOrderForm(files);
      order = files.readWhole(kOrderFileName);
    }
  } catch (const FileError&) {
    order.reset();  // damaged too: the shipped one comes back with the rest
  }
  std::vector<std::string> names = restoreShippedFiles(folder);
  if (order) {
    writeFileAtomically(folder / kOrderFileName, *order);
    recordOn(folder);
  }
  return names;
}

std::vector<ChildDisk> ChildrenFolders::children() const {
  std::vector<ChildDisk> list;
  for (const auto& folder : childFolders()) list.push_back({childNameOn(folder), folder});
  return list;
}

ChildDisk ChildrenFolders::addChild(std::string_view orderFormText) {
  makeFolder(childrenFolder());
  // Made whole in a hidden folder, then renamed into the list: a new child is there complete
  // or not at all. The disk is made before the lock is taken; the number is chosen and the
  // folder renamed under it, so two children added at once are both kept.
  const fs::path making = childrenFolder() / (std::string(kMakingPrefix) + "0-" + std::to_string(::getpid()));
  std::error_code error;
  fs::remove_all(making, error);
  makeFolder(making);
  try {
    addMissingShippedFiles(making);
    writeFileAtomically(making / kOrderFileName, orderFormText);
    recordOn(making);
    const std::string name = childNameOn(making);
    const HouseholdLock held = lock();
    const auto existing = childFolders();
    const long number = existing.empty() ? 1 : folderNumber(existing.back()) + 1;
    if (number > kMostChildFolder) throw FileError("there is no room for another child's disk");
    const fs::path folder = childrenFolder() / std::to_string(number);
    if (::rename(making.c_str(), folder.c_str()) != 0)
      throw FileError("the new child's disk cannot be put beside the others: " + std::string(std::strerror(errno)), {},
                      "Check that the data folder may be written to.");
    syncFolder(childrenFolder());
    return {name, folder};
  } catch (...) {
    fs::remove_all(making, error);
    throw;
  }
}

std::optional<std::string> ChildrenFolders::passcodeHash() const {
  const fs::path file = passcodeFile();
  const auto damaged = [&file](const std::string& problem) {
    return FileError("the passcode file " + file.string() + " " + problem + ", so the teacher area stays closed", file,
                     kResetAdvice);
  };
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw damaged(std::string("cannot be looked at: ") + std::strerror(errno));
  }
  // Only an ordinary file the package wrote holds the hash; a link is never followed.
  if (S_ISLNK(st.st_mode)) throw damaged("is a link, not the file the package keeps");
  if (S_ISDIR(st.st_mode)) throw damaged("is a folder, not a file");
  if (!S_ISREG(st.st_mode)) throw damaged("is not an ordinary file");
  std::string bytes;
  try {
    bytes = readRegularFile(file, "the passcode file " + file.string());
  } catch (const FileError& error) {
    throw FileError(std::string(error.what()) + ", so the teacher area stays closed", file, kResetAdvice);
  }
  // A line end after the hash, as the package writes it (or an editor's CRLF).
  if (bytes.ends_with("\n")) bytes.pop_back();
  if (bytes.ends_with("\r")) bytes.pop_back();
  if (bytes.empty()) throw damaged("is empty");
  if (!looksLikePasscodeHash(bytes)) throw damaged("does not hold a passcode's hash");
  // Only the grown-up's own account may read it: a file that came with looser permissions is
  // mended at once.
  if ((st.st_mode & 07777) != 0600) ::chmod(file.c_str(), 0600);
  return bytes;
}

void ChildrenFolders::setPasscodeHash(const std::optional<std::string>& hash) {
  std::error_code error;
  if (!hash) {
    clearWrongPasscodeTries();
    fs::remove(passcodeFile(), error);
    if (error) throw FileError("cannot remove the passcode " + passcodeFile().string() + ": " + error.message());
    return;
  }
  makeFolder(config_);
  fs::permissions(config_, fs::perms::owner_all, error);
  // Only the grown-up's own account reads it, from the moment the file is made.
  writeFileAtomically(passcodeFile(), *hash + "\n", FileAccess::OwnerOnly);
  clearWrongPasscodeTries();
}

StartingDisk chooseStartingDisk(const std::vector<ChildDisk>& children, const std::optional<std::string>& childName,
                                const std::string& program) {
  if (childName) {
    if (const auto child = findTypedChild(children, *childName)) return {child->folder, program, "", ""};
    std::string names;
    for (const auto& child : children) names += (names.empty() ? "" : ", ") + toUtf8(child.name);
    if (children.empty())
      return {{}, program, "", "there is no child named " + *childName + ": no child has a disk yet"};
    return {{}, program, "", "there is no child named " + *childName + " (the children are " + names + ")"};
  }
  if (children.size() == 1) return {children.front().folder, program, "", ""};
  // Choosing and adding children need no child's disk.
  if (sameLetters(program, kChildPicker) || sameLetters(program, kAddChild)) return {{}, program, "", ""};
  // Any other program (a launcher's teacher menu, the second disk) follows the choice of child.
  return {{}, kChildPicker, sameLetters(program, kFirstDiskTitle) ? "" : program, ""};
}

std::filesystem::path childDisksFolder() { return perUserDataFolder() / kChildrenFolder; }

std::vector<ChildDisk> allChildDisks(std::ostream* notices) {
  ChildrenFolders household(perUserDataFolder(), perUserConfigFolder());
  household.setNoticeOutput(notices);
  household.moveSingleDiskIn();
  std::vector<ChildDisk> disks = household.children();
  std::stable_sort(disks.begin(), disks.end(), [](const ChildDisk& a, const ChildDisk& b) { return a.name < b.name; });
  return disks;
}

std::optional<ChildDisk> findChildDisk(std::string_view typedName, std::ostream* notices) {
  return findTypedChild(allChildDisks(notices), typedName);
}

std::optional<double> ChildrenFolders::passcodeWaitUntil() const {
  const FileTable config(config_);
  std::error_code error;
  if (!fs::is_regular_file(config_ / kPasscodeWaitFile, error)) return std::nullopt;
  const auto bytes = config.readWhole(kPasscodeWaitFile);
  if (!bytes) return std::nullopt;
  char* end = nullptr;
  const double until = std::strtod(bytes->c_str(), &end);
  if (end == bytes->c_str()) return std::nullopt;
  return until;
}

void ChildrenFolders::setPasscodeWaitUntil(const std::optional<double>& until) {
  std::error_code error;
  if (!until) {
    fs::remove(config_ / kPasscodeWaitFile, error);
    return;
  }
  makeFolder(config_);
  writeFileAtomically(config_ / kPasscodeWaitFile, std::to_string(static_cast<long long>(*until)) + "\n",
                      FileAccess::OwnerOnly);
}

int ChildrenFolders::wrongPasscodeTries() const {
  std::optional<std::string> bytes;
  try {
    bytes = readRegularFileIfPresent(config_ / kPasscodeTriesFile, "the file " + std::string(kPasscodeTriesFile));
  } catch (const FileError&) {
    bytes.reset();
  }
  if (!bytes) return 0;
  char* end = nullptr;
  const long tries = std::strtol(bytes->c_str(), &end, 10);
  if (end == bytes->c_str() || tries < 0) return 0;
  return static_cast<int>(std::min<long>(tries, 1000000));
}

int ChildrenFolders::countWrongPasscodeTry() {
  const HouseholdLock held = lock();
  const int tries = wrongPasscodeTries() + 1;
  writeFileAtomically(config_ / kPasscodeTriesFile, std::to_string(tries) + "\n", FileAccess::OwnerOnly);
  return tries;
}

void ChildrenFolders::clearWrongPasscodeTries() {
  std::error_code error;
  fs::remove(config_ / kPasscodeTriesFile, error);
  fs::remove(config_ / kPasscodeWaitFile, error);
}

std::optional<ChildDisk> findChild(const std::vector<ChildDisk>& children, std::string_view name) {
  for (const auto& child : children)
    if (sameLetters(child.name, name)) return child;
  return std::nullopt;
}

std::optional<ChildDisk> findTypedChild(const std::vector<ChildDisk>& children, std::string_view typedName) {
  const auto bytes = fromUtf8(typedName);
  return bytes ? findChild(children, *bytes) : std::nullopt;
}

// --- the class as a teacher keeps it

ChildDisk ChildrenFolders::renameChild(const fs::path& folder, std::string_view newName) {
  FileTable files(folder);
  const OrderSheetLoad load = loadOrderSheet(readOrderLines(files));
  if (!load.sheet)
    throw FileError("the order form of " + childNameOn(folder) + " was written by hand: change the name in it",
                    folder / kOrderFileName);
  OrderSheet sheet = *load.sheet;
  sheet.form.child.personName = std::string(newName);
  const HouseholdLock held = lock();
  writeFileAtomically(folder / kOrderFileName, orderText(sheet));
  recordOn(folder);
  return {childNameOn(folder), folder};
}

void ChildrenFolders::removeChild(const fs::path& folder) {
  if (folder.parent_path() != childrenFolder()) throw FileError("that disk is not in the list of children", folder);
  const HouseholdLock held = lock();
  moveToEndOf(folder, archiveFolder());
}

std::vector<ChildDisk> ChildrenFolders::removedChildren() const {
  std::vector<ChildDisk> list;
  for (const auto& folder : numberedFolders(archiveFolder())) list.push_back({childNameOn(folder), folder});
  return list;
}

ChildDisk ChildrenFolders::bringBackChild(const fs::path& removed) {
  if (removed.parent_path() != archiveFolder()) throw FileError("that disk is not one of the removed", removed);
  const HouseholdLock held = lock();
  const fs::path folder = moveToEndOf(removed, childrenFolder());
  return {childNameOn(folder), folder};
}

ChildDisk bringBackChildByName(Household& household, std::string_view name) {
  const auto removed = household.removedChildren();
  const auto child = findChild(removed, name);
  if (!child) {
    std::string names;
    for (const auto& r : removed) names += (names.empty() ? "" : ", ") + toUtf8(r.name);
    throw FileError(removed.empty() ? "no child has been removed"
                                    : "no removed child is named " + toUtf8(std::string(name)) + " (removed: " + names + ")");
  }
  for (const auto& present : household.children())
    if (sameLetters(present.name, child->name))
      throw FileError("a child named " + toUtf8(child->name) + " is in the list already: rename that child first");
  return household.bringBackChild(child->folder);
}

std::optional<fs::path> ChildrenFolders::classFolder() const {
  const ClassFolderConfig config = readClassFolderConfig();
  if (!config.settings) return std::nullopt;
  return config.settings->folder;
}

}  // namespace cobalt
