/*
 * Keeps a table of numbered open files in one folder, each either a record file or a text file,
 * whose bytes stay in memory from open to close. Reads and writes work on those bytes, and close
 * stores a file only when it is marked dirty. Between beginSet and commitSet, stores and deletions
 * gather by bare name in a pending set instead of reaching the disk, and opening a file looks in
 * that set first. commitSet then replaces all the gathered files at once, while abandonAll drops
 * them. Lookup by name prefers the exact spelling and falls back to one that differs only in
 * letter case.
 */
#include "host/disk/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

namespace cobalt {

// One struct serves both kinds. For a record file, contents is both read and saved; for a text
// file, contents is only read from and written is what close saves.
struct FileTable::OpenFile {
  std::string name;
  std::filesystem::path path;
  bool isRecordFile = false;
  // record file
  int recordLength = 0;
  std::string contents;  // the whole file, kept in memory until close
  std::string buffer;    // the record buffer
  std::vector<std::pair<int, int>> fields;  // offset, width
  // close stores nothing while this is false. A text file opened in any mode but Read starts out
  // dirty, so it is stored even if no line was written to it.
  bool dirty = false;
  bool readLoosely = false;  // its last line's end dropped or its last record padded when read
  // text file
  TextMode mode = TextMode::Read;
  // Shared by readItem and readLine, so the two can be mixed: each goes on where the other
  // stopped.
  size_t position = 0;  // read position in contents
  std::string written;  // lines written, flushed at close
};

namespace {

std::string describe(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The sizes are compared first because this form of std::equal takes the length from a alone and
// would run past a shorter b. The casts keep tolower from getting a negative char, which is
// undefined.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string describeFile(std::string_view name) { return "the file " + describe(name); }

// The records of a file as a text editor may have left it; nullopt when it is damaged.
std::optional<std::string> wholeRecords(std::string bytes, size_t recordLength) {
  // An empty file passes here as zero records. A file of the right size is returned untouched even
  // if its last byte is a line end, since that byte may belong to the last record.
  if (bytes.size() % recordLength == 0) return bytes;
  // Only an extra line end at the very end marks a file that can be mended; any other odd size
  // counts as damage.
  if (bytes.empty() || bytes.back() != '\n') return std::nullopt;
  bytes.pop_back();
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  // With 10-byte records, 22 bytes ending in "\r\n" shrink to 20, which leaves no tail, and the
  // two records are returned.
  const size_t tail = bytes.size() % recordLength;
  if (tail == 0) return bytes;
  // One short last record, not a second line end.
  if (bytes.find('\n', bytes.size() - tail) != std::string::npos) return std::nullopt;
  // Cuts back to the last whole record and adds one full record, so the tail keeps its bytes and
  // gains blanks: 17 bytes with a 10-byte record length have a tail of 7 and become 17 - 7 + 10 =
  // 20.
  bytes.resize(bytes.size() - tail + recordLength, ' ');
  return bytes;
}

std::string plural(size_t n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); }

// Reports name files by their full path, whatever folder the run was started from.
std::filesystem::path absoluteFolder(const std::filesystem::path& folder) {
  // The error_code form does not throw; if no absolute path can be formed, the folder is used as
  // it was given.
  std::error_code error;
  const auto full = std::filesystem::absolute(folder, error);
  return error ? folder : full.lexically_normal();
}

}  // namespace

FileTable::FileTable(std::filesystem::path folder) : folder_(absoluteFolder(folder)) {}
FileTable::~FileTable() = default;

// Open files are closed before the switch, so a store that throws here leaves folder_ as it was.
void FileTable::changeFolder(std::filesystem::path folder) {
  closeAll();
  folder_ = std::move(folder);
}

// Refusing separators, "." and ".." means that the result is a direct entry of folder_. When
// nothing matches, the exact spelling is returned, which is the name a new file gets.
std::filesystem::path FileTable::pathOf(std::string_view name) const {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    throw FileError("bad file name " + describe(name));
  const auto exact = folder_ / std::string(name);
  std::error_code ec;
  // symlink_status does not follow links, so a link that points to nothing still counts as present
  // and is not passed over for another spelling.
  if (std::filesystem::symlink_status(exact, ec).type() != std::filesystem::file_type::not_found && !ec) return exact;
  // A folder that cannot be opened sets ec and gives an empty loop. If several entries differ only
  // in case, the first one the iterator yields wins, and that order is unspecified.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (equalsIgnoringCase(entry.path().filename().string(), name)) return entry.path();
  }
  return exact;
}

// Callers pass record 0 where no record number applies.
void FileTable::notify(const char* op, std::string_view name, int record) const {
  if (listener_) listener_(FileEvent{op, std::string(name), record});
}

// Shares the lookup of the const overload. Casting const away is allowed because the OpenFile
// objects themselves are not const.
FileTable::OpenFile& FileTable::file(int fileNumber, const char* use) {
  return const_cast<OpenFile&>(std::as_const(*this).file(fileNumber, use));
}

const FileTable::OpenFile& FileTable::file(int fileNumber, const char* use) const {
  auto it = open_.find(fileNumber);
  if (it == open_.end()) throw FileError("file number " + std::to_string(fileNumber) + " is not open (" + use + ")");
  return *it->second;
}

// --- record files

void FileTable::openRecordFile(int fileNumber, std::string_view name, int recordLength) {
  if (open_.count(fileNumber)) throw FileError("file number " + std::to_string(fileNumber) + " is already open");
  // Runs before the file is looked up and read, so a set replacement left half done is finished
  // first and its new bytes are the ones seen.
  recover();
  // A length of zero must not get through: wholeRecords and recordCount divide by it.
  if (recordLength <= 0 || recordLength > 32767) throw FileError("bad record length for " + describe(name));
  auto f = std::make_unique<OpenFile>();
  f->name = std::string(name);
  f->path = pathOf(name);
  f->isRecordFile = true;
  f->recordLength = recordLength;
  if (auto bytes = currentBytes(name, f->path)) {
    const size_t length = static_cast<size_t>(recordLength);
    auto records = wholeRecords(*bytes, length);
    if (!records) {
      // With 25 bytes and 10-byte records there are 2 whole ones, so the message says that record
      // 3 has 5 bytes.
      const size_t whole = bytes->size() / length;
      throw FileError(describeFile(name) + " is damaged: it has " + plural(bytes->size(), "byte") +
                          ", not a whole number of " + std::to_string(recordLength) + "-byte records (record " +
                          std::to_string(whole + 1) + " has " + plural(bytes->size() % length, "byte") + ")",
                      f->path);
    }
    // Mending alone does not make the file dirty. Opening and closing leaves the disk as it is;
    // the first writeRecord saves the mended form.
    f->readLoosely = *records != *bytes;
    f->contents = std::move(*records);
  } else {
    // Created when missing, as an empty file.
    store(f->path, "");
  }
  f->buffer.assign(static_cast<size_t>(recordLength), ' ');
  notify("open", name, 0);
  // Entered in the table last, so a failure above leaves the file number free.
  open_[fileNumber] = std::move(f);
}

// Lays the fields end to end from the start of the record: widths 2, 20 and 8 give offsets 0, 2
// and 22. They may cover less than the whole record, and a width of 0 is allowed.
void FileTable::defineFields(int fileNumber, const std::vector<int>& widths) {
  OpenFile& f = file(fileNumber, "define fields");
  if (!f.isRecordFile) throw FileError(describe(f.name) + " is not a record file");
  // A refused layout leaves the old one in force, whole.
  std::vector<std::pair<int, int>> fields;
  int offset = 0;
  for (int w : widths) {
    if (w < 0 || offset + w > f.recordLength) throw FileError("fields longer than the record of " + describe(f.name));
    fields.emplace_back(offset, w);
    offset += w;
  }
  f.fields = std::move(fields);
}

// Changes only the record buffer; writeRecord carries it into the file's contents.
void FileTable::setField(int fileNumber, int fieldIndex, std::string_view text) {
  OpenFile& f = file(fileNumber, "set field");
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(f.fields.size()))
    throw FileError("no field " + std::to_string(fieldIndex + 1) + " in " + describe(f.name));
  auto [offset, width] = f.fields[static_cast<size_t>(fieldIndex)];
  std::string value(text.substr(0, static_cast<size_t>(width)));
  // The value must have exactly the field's width, or the replace would shift the later fields and
  // change the buffer's length. Width 5 turns "AB" into "AB" and three blanks, and "ABCDEFG" into
  // "ABCDE".
  value.resize(static_cast<size_t>(width), ' ');
  f.buffer.replace(static_cast<size_t>(offset), static_cast<size_t>(width), value);
}

std::string FileTable::field(int fileNumber, int fieldIndex) const {
  const OpenFile& f = file(fileNumber, "field");
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(f.fields.size()))
    throw FileError("no field " + std::to_string(fieldIndex + 1) + " in " + describe(f.name));
  auto [offset, width] = f.fields[static_cast<size_t>(fieldIndex)];
  return f.buffer.substr(static_cast<size_t>(offset), static_cast<size_t>(width));
}

std::string FileTable::recordText(int fileNumber) const { return file(fileNumber, "record").buffer; }

// Cuts or pads the text to the record length, as setField does for one field. Fields are only
// offsets into this buffer, so they show the new text at once.
void FileTable::setRecordText(int fileNumber, std::string_view text) {
  OpenFile& f = file(fileNumber, "record");
  std::string value(text.substr(0, static_cast<size_t>(f.recordLength)));
  value.resize(static_cast<size_t>(f.recordLength), ' ');
  f.buffer = value;
}

void FileTable::readRecord(int fileNumber, int record) {
  OpenFile& f = file(fileNumber, "read record");
  if (!f.isRecordFile) throw FileError(describe(f.name) + " is not a record file");
  if (record < 1 || record > 32767) throw FileError("bad record number " + std::to_string(record) + " in " + describe(f.name));
  // Record numbers start at 1: with 10-byte records, record 3 covers bytes 20 to 29.
  const size_t start = static_cast<size_t>(record - 1) * static_cast<size_t>(f.recordLength);
  if (start + static_cast<size_t>(f.recordLength) <= f.contents.size()) {
    f.buffer = f.contents.substr(start, static_cast<size_t>(f.recordLength));
  } else {
    // Reading past the end is no error and does not make the file longer.
    f.buffer.assign(static_cast<size_t>(f.recordLength), ' ');  // never written
  }
  notify("read", f.name, record);
}

void FileTable::writeRecord(int fileNumber, int record) {
  OpenFile& f = file(fileNumber, "write record");
  if (!f.isRecordFile) throw FileError(describe(f.name) + " is not a record file");
  if (record < 1 || record > 32767) throw FileError("bad record number " + std::to_string(record) + " in " + describe(f.name));
  const size_t length = static_cast<size_t>(f.recordLength);
  const size_t start = static_cast<size_t>(record - 1) * length;
  // Records skipped over read as blanks.
  const bool grows = f.contents.size() < start + length;
  // Writing record 5 into a file of two 10-byte records grows it from 20 to 50 bytes, with 3 and 4
  // blank. grows is worked out before the resize; afterwards a blank buffer would equal the new
  // blanks and the growth would not be saved.
  if (grows) f.contents.resize(start + length, ' ');
  // A record written with the bytes it holds already leaves the file as it is: nothing to save
  // (a file read loosely is written out whole, as always).
  if (grows || f.readLoosely || f.contents.compare(start, length, f.buffer) != 0) {
    f.contents.replace(start, length, f.buffer);
    f.dirty = true;
  }
  notify("write", f.name, record);
}

// The division leaves no remainder, because opening refuses partial records and writeRecord grows
// by whole ones. Records not yet saved are counted too.
int FileTable::recordCount(int fileNumber) const {
  const OpenFile& f = file(fileNumber, "record count");
  return static_cast<int>(f.contents.size() / static_cast<size_t>(f.recordLength));
}

// --- text files

void FileTable::openTextFile(int fileNumber, std::string_view name, TextMode mode) {
  if (open_.count(fileNumber)) throw FileError("file number " + std::to_string(fileNumber) + " is already open");
  recover();
  auto f = std::make_unique<OpenFile>();
  f->name = std::string(name);
  f->path = pathOf(name);
  f->mode = mode;
  // Write mode never looks at the old bytes, so the stored file holds only the new lines.
  if (mode != TextMode::Write) {
    auto bytes = currentBytes(name, f->path);
    if (!bytes && mode == TextMode::Read) throw FileError(describeFile(name) + " is missing", f->path);
    // In Read mode the bytes are there to be read. In the remaining mode they go in front of the
    // lines to come, and a missing file simply starts empty.
    if (bytes) (mode == TextMode::Read ? f->contents : f->written) = std::move(*bytes);
  }
  if (mode != TextMode::Read) f->dirty = true;
  notify("open", name, 0);
  open_[fileNumber] = std::move(f);
}

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// The line (1-based) that position pos of a text lies on.
size_t lineAt(const std::string& s, size_t pos) {
  return 1 + static_cast<size_t>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(pos, s.size())), '\n'));
}

[[noreturn]] void endsEarly(const std::string& name, const std::string& s, const std::filesystem::path& path) {
  const size_t lines = s.empty() ? 0 : lineAt(s, s.size() - 1);
  throw FileError(describeFile(name) + (s.empty() ? " is empty" : " ends after line " + std::to_string(lines)) +
                      ", where one more item was expected",
                  path);
}

// Takes one line end, be it "\r\n", "\n" or a lone "\r", so an empty line that follows is left for
// the next read.
void skipLineEnd(const std::string& s, size_t& pos) {
  if (pos < s.size() && s[pos] == '\r') ++pos;
  if (pos < s.size() && s[pos] == '\n') ++pos;
}

}  // namespace

// Items end at a comma or a line end. From the text "A, B" , 12 with its quotes, the first call
// returns A, B without them and the second returns 12. An empty line gives one empty item.
std::string FileTable::readItem(int fileNumber) {
  OpenFile& f = file(fileNumber, "read item");
  if (f.isRecordFile || f.mode != TextMode::Read) throw FileError(describe(f.name) + " is not open for reading");
  const std::string& s = f.contents;
  size_t& pos = f.position;
  while (pos < s.size() && s[pos] == ' ') ++pos;
  // The byte \x1a ends the text here as in readLine and atEnd, whatever follows it.
  if (pos >= s.size() || s[pos] == '\x1a') endsEarly(f.name, s, f.path);
  std::string item;
  if (s[pos] == '"') {
    // Inside quotes a comma is part of the item. A missing closing quote ends the item at the line
    // end, so it cannot swallow the following lines.
    ++pos;
    while (pos < s.size() && s[pos] != '"' && !isLineEnd(s[pos])) item += s[pos++];
    if (pos < s.size() && s[pos] == '"') ++pos;
    while (pos < s.size() && s[pos] == ' ') ++pos;
  } else {
    while (pos < s.size() && s[pos] != ',' && !isLineEnd(s[pos])) item += s[pos++];
  }
  // Takes just one separator. After a closing quote followed directly by other text, neither
  // branch moves and that text becomes the next item.
  if (pos < s.size() && s[pos] == ',') ++pos;
  else skipLineEnd(s, pos);
  notify("read", f.name, 0);
  return item;
}

// Accepts -32768 to 32767 with an optional sign and blanks around the number. The item is used up
// even when it is refused.
int FileTable::readIntegerItem(int fileNumber) {
  const std::string item = readItem(fileNumber);
  size_t i = 0;
  while (i < item.size() && item[i] == ' ') ++i;
  bool negative = false;
  if (i < item.size() && (item[i] == '-' || item[i] == '+')) negative = item[i++] == '-';
  long value = 0;
  size_t digits = 0;
  while (i < item.size() && std::isdigit(static_cast<unsigned char>(item[i]))) {
    value = value * 10 + (item[i++] - '0');
    // Checked at each digit so that a long run of digits cannot overflow value. 32768 passes here
    // because the sign is applied later: -32768 is valid, while a positive 32768 is refused below.
    if (value > 32768) throw FileError("the number " + item + " in " + describe(file(fileNumber, "read").name) + " is too large");
    ++digits;
  }
  while (i < item.size() && item[i] == ' ') ++i;
  // No digits refuses an empty item or a lone sign; leftover characters refuse text such as 12A.
  if (digits == 0 || i != item.size())
    throw FileError("expected a whole number in " + describe(file(fileNumber, "read").name) + ", found \"" + item + "\"");
  if (negative) value = -value;
  if (value > 32767) throw FileError("the number " + item + " is too large");
  return static_cast<int>(value);
}

// Returns the rest of the current line as it stands, with blanks, quotes and commas. After a
// readItem that stopped at a comma, that is the part behind the comma.
std::string FileTable::readLine(int fileNumber) {
  OpenFile& f = file(fileNumber, "read line");
  if (f.isRecordFile || f.mode != TextMode::Read) throw FileError(describe(f.name) + " is not open for reading");
  const std::string& s = f.contents;
  size_t& pos = f.position;
  if (pos >= s.size() || s[pos] == '\x1a') endsEarly(f.name, s, f.path);
  std::string line;
  while (pos < s.size() && !isLineEnd(s[pos])) line += s[pos++];
  skipLineEnd(s, pos);
  notify("read", f.name, 0);
  return line;
}

bool FileTable::atEnd(int fileNumber) const {
  const OpenFile& f = file(fileNumber, "end of file");
  // A file that is not open for reading reports its end, so a loop that reads until the end does
  // not start.
  if (f.isRecordFile || f.mode != TextMode::Read) return true;
  return f.position >= f.contents.size() || f.contents[f.position] == '\x1a';
}

void FileTable::writeLine(int fileNumber, std::string_view text) {
  OpenFile& f = file(fileNumber, "write line");
  if (f.isRecordFile || f.mode == TextMode::Read) throw FileError(describe(f.name) + " is not open for writing");
  f.written.append(text);
  f.written += '\n';
  notify("write", f.name, 0);
}

// --- both

void FileTable::close(int fileNumber) {
  auto it = open_.find(fileNumber);
  if (it == open_.end()) return;
  // Taken out of the table before the store. If the store throws, the number is free again and the
  // unsaved changes are gone.
  std::unique_ptr<OpenFile> f = std::move(it->second);
  open_.erase(it);
  if (!f->dirty) return;
  store(f->path, f->isRecordFile ? std::move(f->contents) : std::move(f->written));
}

// Starts from the first entry each time because close erases it. If a store throws, the files not
// yet reached stay open.
void FileTable::closeAll() {
  while (!open_.empty()) close(open_.begin()->first);
}

// Drops unsaved changes of open files and everything gathered in a set, without writing.
void FileTable::abandonAll() {
  open_.clear();
  inSet_ = false;
  set_.clear();
}

// Anything gathered earlier and not committed is dropped. Files already open join the set if they
// are dirty when closed.
void FileTable::beginSet() {
  inSet_ = true;
  set_.clear();
}

void FileTable::commitSet() {
  // Must come while inSet_ is still true, so that files still open go into the set and are
  // replaced together with the others.
  closeAll();
  std::vector<SetMember> members(set_.begin(), set_.end());
  // Cleared before the replacement, so if that throws the table is already out of the set.
  inSet_ = false;
  set_.clear();
  replaceFilesAsSet(folder_, members);
}

void FileTable::recover() { recoverFolder(folder_); }

std::optional<std::string> FileTable::currentBytes(std::string_view name, const std::filesystem::path& path) {
  if (inSet_) {
    // The kept value may be nullopt, which means deleted within the set. It is returned as
    // missing, without falling back to the old file on disk.
    if (auto kept = set_.find(path.filename().string()); kept != set_.end()) return kept->second;
  }
  return readRegularFileIfPresent(path, describeFile(name));
}

// Within a set, a later store under the same bare name replaces the earlier one, so only the last
// bytes are committed.
void FileTable::store(const std::filesystem::path& path, std::string bytes) {
  if (inSet_)
    set_[path.filename().string()] = std::move(bytes);
  else
    writeFileAtomically(path, bytes);
}

void FileTable::deleteFile(std::string_view name) {
  const auto path = pathOf(name);
  if (inSet_) {
    set_[path.filename().string()] = std::nullopt;
  } else {
    // An unfinished journal is completed before the unlink; otherwise a later recovery could put
    // the deleted file back.
    recover();
    if (fileKind(path) == FileKind::Folder)
      throw FileError(describeFile(name) + " is a folder, so it cannot be deleted", path);
    // A file that is already missing counts as deleted, and the event is still sent.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      throw FileError("cannot delete " + describeFile(name) + ": " + std::strerror(errno), path);
  }
  notify("delete", name, 0);
}

// A file deleted within the set is reported as absent though it is still on disk. Outside the
// set's names, a link to nothing counts as existing.
bool FileTable::exists(std::string_view name) const {
  const auto path = pathOf(name);
  if (inSet_) {
    if (auto kept = set_.find(path.filename().string()); kept != set_.end()) return kept->second.has_value();
  }
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// Works from the disk alone: changes held by open files or gathered in a set do not show.
std::optional<std::string> FileTable::readWhole(std::string_view name) const {
  recoverFolder(folder_);
  return readRegularFileIfPresent(pathOf(name), describeFile(name));
}

void FileTable::updateFiles(const std::vector<std::string>& names, const FileUpdate& update) {
  // The names as they stand in the folder (a file kept in another letter case is that file).
  std::vector<std::string> inFolder;
  for (const auto& name : names) {
    inFolder.push_back(pathOf(name).filename().string());
    notify("open", name, 0);
  }
  // update answers with the names the caller used. If "data.txt" stands in the folder as
  // "DATA.TXT", its member is renamed to that, so the existing file is replaced and no second one
  // appears beside it.
  const auto asInFolder = [&](std::vector<SetMember> members) {
    for (auto& member : members)
      for (size_t i = 0; i < names.size(); ++i)
        if (member.first == names[i]) member.first = inFolder[i];
    return members;
  };
  std::vector<SetMember> written;
  if (inSet_) {
    std::vector<std::optional<std::string>> now;
    // The values follow the order of names, with nullopt for a missing file, and include what the
    // set already holds.
    for (size_t i = 0; i < names.size(); ++i) now.push_back(currentBytes(names[i], folder_ / inFolder[i]));
    written = asInFolder(update(now));
    for (const auto& [name, bytes] : written) set_[name] = bytes;
  } else {
    // The qualifier is needed because the member function of the same name hides the free one. The
    // result is also kept in written for the events below, which are sent only if this call does
    // not throw.
    cobalt::updateFiles(folder_, inFolder, [&](const std::vector<std::optional<std::string>>& now) {
      written = asInFolder(update(now));
      return written;
    });
  }
  for (const auto& member : written) notify(member.second ? "write" : "delete", member.first, 0);
}

}  // namespace cobalt
