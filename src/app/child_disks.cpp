/*
 * Keeps each child's disk in a numbered folder under the data folder and picks the disk a run
 * starts with. The folders themselves are the list: childFolders finds and sorts them, and each
 * child's name is read from the disk, so there is no index to keep in step. A disk is gathered or
 * built under a name starting with a dot and then renamed into place, which keeps half-made ones
 * out of the list. The passcode hash and its wait time lie apart, in the config folder. A single
 * disk must be moved in before the children are listed, as allChildDisks does.
 */
#include "app/child_disks.h"

#include "app/sharing_config.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "app/data_folder.h"
#include "app/xdg_folders.h"
#include "block/program_names.h"
#include "host/text/charset.h"
#include "host/disk/files.h"
#include "orderform/saving.h"
#include "recorder/message_file.h"
#include "recorder/message_sentences.h"
#include "recorder/people_files.h"
#include "shared/order_form.h"
#include "shared/text.h"
#include "titles/first_disk_start_up.h"

namespace cobalt {

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildrenFolder = "children";
// The single disk's files gather here while they move; the folder becomes children/ at the end.
constexpr const char* kMovingFolder = ".children-moving";
constexpr const char* kFirstChild = "1";
constexpr const char* kPasscodeFile = "passcode";
constexpr const char* kPasscodeWaitFile = "passcode-wait";
// A passcode hash is one short line; anything longer is not ours.
constexpr std::size_t kLongestHash = 512;

std::string upperName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Eight digits at most, so std::stoi on an accepted name cannot overflow an int. Names such as
// ".new-4-123" fail the digit test and never count as children.
bool isChildFolderName(const std::string& name) {
  return !name.empty() && name.size() < 9 &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::vector<fs::path> childFolders(const fs::path& children) {
  std::vector<fs::path> folders;
  std::error_code error;
  // A children folder that is missing or cannot be opened gives an empty list here, not an
  // exception.
  for (const auto& entry : fs::directory_iterator(children, error)) {
    std::error_code kindError;
    if (entry.is_directory(kindError) && isChildFolderName(entry.path().filename().string()))
      folders.push_back(entry.path());
  }
  // Sorted as numbers, since as text "10" would come before "2". addChild relies on the last
  // folder having the highest number.
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
    return std::stoi(a.filename().string()) < std::stoi(b.filename().string());
  });
  return folders;
}

// The name TITLE1 greets the child with: the header record of "MESS".
std::string childNameOn(const fs::path& disk) {
  FileTable files(disk);
  if (!files.exists(kMessFileName)) return "";
  const auto bytes = files.readWhole(kMessFileName);
  if (!bytes) return "";
  // A file shorter than one record is passed on as far as it goes, because substr stops at the
  // end.
  return childNameFromMess(std::string_view(*bytes).substr(0, kMessRecordLength));
}

void renameOrFail(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw FileError("cannot move " + from.string() + " to " + to.string() + ": " + error.message());
}

// A rename is a change to the folder, so the folder itself has to be synced for the move to
// outlast a power cut. This is best effort: a failure is not reported.
void syncFolder(const fs::path& folder) {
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

// Records the order form on a disk as RECORDER does, and writes the second disk's name.
void recordOn(const fs::path& disk) {
  FileTable files(disk);
  // Read before anything is written: if the form is refused, the exception leaves before the first
  // of the writes below.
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

fs::path ChildrenFolders::passcodeFile() const { return config_ / kPasscodeFile; }

// Moves a disk lying loose in the data folder to children/1 in two stages: ZER100.DAT goes to
// .children-moving/1/ZER100.DAT, then the whole folder is renamed to children. It can be called at
// every start, as it returns early when there is nothing to move.
void ChildrenFolders::moveSingleDiskIn() {
  makeFolder(data_);
  std::error_code error;
  const fs::path moving = data_ / kMovingFolder;
  // The moving folder is still there only if an earlier move did not finish, so it is looked at
  // before the children folder.
  const bool resuming = fs::is_directory(moving, error);
  if (!resuming && fs::exists(childrenFolder(), error)) return;
  std::vector<fs::path> diskFiles;
  for (const auto& entry : fs::directory_iterator(data_, error)) {
    std::error_code kindError;
    const std::string name = entry.path().filename().string();
    // Subfolders and names starting with a dot stay where they are; other regular files move,
    // whether or not they belong to a disk.
    if (entry.is_regular_file(kindError) && !name.empty() && name[0] != '.') diskFiles.push_back(entry.path());
  }
  // Checked before the test for a disk, or a folder that could not be opened would pass for one
  // without a disk.
  if (error) throw FileError("cannot list the data folder " + data_.string() + ": " + error.message());
  // Only a disk moves: a folder without the goal file or the sentences is not one.
  const bool holdsADisk = std::any_of(diskFiles.begin(), diskFiles.end(), [](const fs::path& file) {
    const std::string name = upperName(file.filename().string());
    return name == "ZER100.DAT" || name == kMessFileName;
  });
  // When resuming, the files that mark a disk may already have moved, so their absence does not
  // stop the rest from following.
  if (!holdsADisk && !resuming) return;
  // Renames within one folder: every file keeps its bytes, and a move cut short leaves each
  // file either still here or already there.
  const fs::path first = moving / kFirstChild;
  makeFolder(first);
  for (const auto& file : diskFiles) renameOrFail(file, first / file.filename());
  syncFolder(first);
  // Comes last: until this rename the child is not in the list, and a run cut short before it is
  // taken up again by the next call.
  renameOrFail(moving, childrenFolder());
  syncFolder(data_);
}

void ChildrenFolders::fillMissingShippedFiles() {
  for (const auto& folder : childFolders(childrenFolder())) addMissingShippedFiles(folder);
}

// Brings back the shipped files but keeps the child's own order form if it can still be read.
// Returns the names that restoreShippedFiles gives.
std::vector<std::string> ChildrenFolders::restoreChildDisk(const fs::path& folder) {
  std::optional<std::string> order;
  try {
    FileTable files(folder);
    if (files.exists(kOrderFileName)) {
      // The form is not used here; the call is made for the FileError it throws on a damaged one,
      // which skips keeping the bytes.
      readOrderForm(files);
      order = files.readWhole(kOrderFileName);
    }
  } catch (const FileError&) {
    order.reset();  // damaged too: the shipped one comes back with the rest
  }
  std::vector<std::string> names = restoreShippedFiles(folder);
  if (order) {
    // Written after the restore so that the child's form replaces the shipped one; recordOn then
    // makes the people and message files from it again.
    writeFileAtomically(folder / kOrderFileName, *order);
    recordOn(folder);
  }
  return names;
}

std::vector<ChildDisk> ChildrenFolders::children() const {
  std::vector<ChildDisk> list;
  for (const auto& folder : childFolders(childrenFolder())) list.push_back({childNameOn(folder), folder});
  return list;
}

ChildDisk ChildrenFolders::addChild(std::string_view orderFormText) {
  makeFolder(childrenFolder());
  const auto existing = childFolders(childrenFolder());
  // One past the highest number, not the count: folders 1 and 3 give 4, so a gap is not filled.
  const int number = existing.empty() ? 1 : std::stoi(existing.back().filename().string()) + 1;
  // Made whole in a hidden folder, then renamed into the list: a new child is there complete
  // or not at all.
  const fs::path making = childrenFolder() / (".new-" + std::to_string(number) + "-" + std::to_string(::getpid()));
  std::error_code error;
  fs::remove_all(making, error);
  makeFolder(making);
  try {
    // The order matters: the child's form has to replace any shipped one before recordOn reads it.
    addMissingShippedFiles(making);
    writeFileAtomically(making / kOrderFileName, orderFormText);
    recordOn(making);
    const fs::path folder = childrenFolder() / std::to_string(number);
    renameOrFail(making, folder);
    syncFolder(childrenFolder());
    return {childNameOn(folder), folder};
  } catch (...) {
    fs::remove_all(making, error);
    throw;
  }
}

// Gives nothing when the file is missing, unreadable as a whole or empty.
std::optional<std::string> ChildrenFolders::passcodeHash() const {
  FileTable config(config_);
  std::error_code error;
  if (!fs::is_regular_file(passcodeFile(), error)) return std::nullopt;
  const auto bytes = config.readWhole(kPasscodeFile);
  if (!bytes || bytes->empty()) return std::nullopt;
  std::string hash = bytes->substr(0, std::min(bytes->size(), kLongestHash));
  // Drops the line end that setPasscodeHash adds and anything after it; without a line end nothing
  // is erased.
  hash.erase(std::find(hash.begin(), hash.end(), '\n'), hash.end());
  return hash;
}

void ChildrenFolders::setPasscodeHash(const std::optional<std::string>& hash) {
  std::error_code error;
  if (!hash) {
    // The wait goes with the passcode, so that it does not carry over to one set later.
    setPasscodeWaitUntil(std::nullopt);
    fs::remove(passcodeFile(), error);
    if (error) throw FileError("cannot remove the passcode " + passcodeFile().string() + ": " + error.message());
    return;
  }
  makeFolder(config_);
  fs::permissions(config_, fs::perms::owner_all, error);
  writeFileAtomically(passcodeFile(), *hash + "\n");
  // Only the grown-up's own account reads it.
  fs::permissions(passcodeFile(), fs::perms::owner_read | fs::perms::owner_write, error);
}

// A child asked for by name comes first, then an only child, then the picker. With two children,
// no name and some other program asked for, the picker starts and that program is kept in the
// third field to follow. The last field is filled only when the name matches no child.
StartingDisk chooseStartingDisk(const std::vector<ChildDisk>& children, const std::optional<std::string>& childName,
                                const std::string& program) {
  if (childName) {
    // Names on the disks are not in UTF-8, so the name is converted before comparing; one that
    // cannot be converted counts as unknown.
    const auto bytes = fromUtf8(*childName);
    if (const auto child = bytes ? findChild(children, *bytes) : std::nullopt) return {child->folder, program, "", ""};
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

std::vector<ChildDisk> allChildDisks() {
  ChildrenFolders household(perUserDataFolder(), perUserConfigFolder());
  household.moveSingleDiskIn();
  std::vector<ChildDisk> disks = household.children();
  // Stable, so children with the same name stay in the order of their folder numbers.
  std::stable_sort(disks.begin(), disks.end(), [](const ChildDisk& a, const ChildDisk& b) { return a.name < b.name; });
  return disks;
}

// Goes through allChildDisks, so even a lookup may move a single disk in first, and may throw a
// FileError.
std::optional<ChildDisk> findChildDisk(std::string_view name) { return findChild(allChildDisks(), name); }

std::optional<double> ChildrenFolders::passcodeWaitUntil() const {
  const FileTable config(config_);
  std::error_code error;
  if (!fs::is_regular_file(config_ / kPasscodeWaitFile, error)) return std::nullopt;
  const auto bytes = config.readWhole(kPasscodeWaitFile);
  if (!bytes) return std::nullopt;
  char* end = nullptr;
  const double until = std::strtod(bytes->c_str(), &end);
  // strtod leaves the end at the start when it finds no number, and such a file counts as no wait.
  // Text after a number is ignored.
  if (end == bytes->c_str()) return std::nullopt;
  return until;
}

void ChildrenFolders::setPasscodeWaitUntil(const std::optional<double>& until) {
  std::error_code error;
  if (!until) {
    // Removing a file that is not there is no error, and other failures are ignored here, unlike
    // with the passcode itself.
    fs::remove(config_ / kPasscodeWaitFile, error);
    return;
  }
  makeFolder(config_);
  // Stored in whole seconds with the fraction cut off: 1700.9 is written as 1700.
  writeFileAtomically(config_ / kPasscodeWaitFile, std::to_string(static_cast<long long>(*until)) + "\n");
}

// The first match wins, so the order of the list decides between children whose names compare
// equal.
std::optional<ChildDisk> findChild(const std::vector<ChildDisk>& children, std::string_view name) {
  for (const auto& child : children)
    if (sameLetters(child.name, name)) return child;
  return std::nullopt;
}

std::optional<fs::path> ChildrenFolders::classFolder() const {
  const ClassFolderConfig config = readClassFolderConfig();
  if (!config.settings) return std::nullopt;
  return config.settings->folder;
}

}  // namespace cobalt
