/*
 * Keeps files open under numbers and works on them in memory until close writes the changed ones
 * back through writeFileAtomically. A record file has one buffer: readRecord fills it, field and
 * setField work on it, and writeRecord copies it into contents. A text file is either read from
 * contents at a moving position or collects its lines in written. Names are resolved by pathOf and
 * numbers by file(), and notify tells the listener about opens, reads, writes and deletes.
 */
#include "host/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace cobalt {

struct FileTable::OpenFile {
  std::string name;
  std::filesystem::path path;
  // Decides which group of members below is in use, and whether close writes contents or written.
  bool isRecordFile = false;
  // record file
  int recordLength = 0;
  std::string contents;  // the whole file, kept in memory until close
  std::string buffer;    // the record buffer
  std::vector<std::pair<int, int>> fields;  // offset, width
  // Set when close has something to write; a file that was only read is left alone on the disk.
  bool dirty = false;
  // text file
  TextMode mode = TextMode::Read;
  size_t position = 0;  // read position in contents
  std::string written;  // lines written, flushed at close
};

namespace {

std::string describe(std::string_view name) { return "\"" + std::string(name) + "\""; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for a negative char, which bytes above 127 are
           // where char is signed.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string readFileBytes(const std::filesystem::path& path, std::string_view name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("cannot read the file " + describe(name));
  std::ostringstream bytes;
  // An empty file sets the fail bit of bytes, not of in, so it passes the check below and comes
  // back as an empty string.
  bytes << in.rdbuf();
  if (in.bad()) throw FileError("cannot read the file " + describe(name));
  return bytes.str();
}

}  // namespace

// Writes a temporary file beside the target, syncs it, then renames it over the target. Being in
// the same folder keeps the rename within one file system, where it replaces the old file in one
// step; syncing first means the name does not come to stand for bytes that are not stored yet. A
// failure before the rename leaves the old file as it was.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = path.string() + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("cannot write the file " + describe(path.filename().string()) + ": " + std::strerror(errno));
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from done until all are out.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, because close and unlink may change errno before the message is built.
      const int error = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      throw FileError("cannot write the file " + describe(path.filename().string()) + ": " + std::strerror(error));
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(temporary.c_str());
    throw FileError("cannot write the file " + describe(path.filename().string()));
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    throw FileError("cannot write the file " + describe(path.filename().string()) + ": " + std::strerror(errno));
  }
  // Make the rename itself last: sync the folder.
  const auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  // Not being able to open the folder is no error: the new bytes already stand under their name.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

FileTable::FileTable(std::filesystem::path folder) : folder_(std::move(folder)) {}
// Closes nothing: changes in files still open are lost unless close or closeAll ran before.
FileTable::~FileTable() = default;

void FileTable::changeFolder(std::filesystem::path folder) {
  // If a file cannot be written this throws, and folder_ still names the old disk.
  closeAll();
  folder_ = std::move(folder);
}

std::filesystem::path FileTable::pathOf(std::string_view name) const {
  // Refusing both kinds of slash and the dot names keeps the joined path directly inside folder_;
  // a zero byte would cut the name short in the C calls.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    throw FileError("bad file name " + describe(name));
  const auto exact = folder_ / std::string(name);
  std::error_code ec;
  // The exact spelling wins, so the folder is searched only when it is missing. With "Names.dat"
  // on the disk, asking for "NAMES.DAT" gives the path of "Names.dat".
  if (std::filesystem::exists(exact, ec)) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (equalsIgnoringCase(entry.path().filename().string(), name)) return entry.path();
  }
  // No match: the path a new file of this name will get. A folder that cannot be opened also ends
  // here, as the error code turns the search into an empty one.
  return exact;
}

void FileTable::notify(const char* op, std::string_view name, int record) const {
  if (listener_) listener_(FileEvent{op, std::string(name), record});
}

FileTable::OpenFile& FileTable::file(int fileNumber, const char* use) {
  // Shares the lookup of the const overload; casting const away is sound because this object is
  // not const here.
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
  if (recordLength <= 0 || recordLength > 32767) throw FileError("bad record length for " + describe(name));
  auto f = std::make_unique<OpenFile>();
  f->name = std::string(name);
  f->path = pathOf(name);
  f->isRecordFile = true;
  f->recordLength = recordLength;
  std::error_code ec;
  if (std::filesystem::exists(f->path, ec)) {
    f->contents = readFileBytes(f->path, name);
    // With 128-byte records a file of 256 bytes passes as two records, while 300 bytes leave 44
    // over and are refused before anything is changed.
    if (f->contents.size() % static_cast<size_t>(recordLength) != 0) {
      throw FileError("the file " + describe(name) + " is damaged: its " + std::to_string(f->contents.size()) +
                      " bytes are not a whole number of " + std::to_string(recordLength) + "-byte records");
    }
  } else {
    // Created when missing, as an empty file.
    writeFileAtomically(f->path, "");
  }
  f->buffer.assign(static_cast<size_t>(recordLength), ' ');
  notify("open", name, 0);
  // Entered last, so any failure above leaves the number free. The listener has already been told
  // by then, and cannot use the number during its call.
  open_[fileNumber] = std::move(f);
}

void FileTable::defineFields(int fileNumber, const std::vector<int>& widths) {
  OpenFile& f = file(fileNumber, "define fields");
  if (!f.isRecordFile) throw FileError(describe(f.name) + " is not a record file");
  // A refused layout leaves the old one in force, whole.
  std::vector<std::pair<int, int>> fields;
  int offset = 0;
  for (int w : widths) {
    // Widths 2, 20 and 10 in a 32-byte record get the offsets 0, 2 and 22 and end exactly at 32;
    // one byte more is refused. Widths may add up to less, and the rest of the record is then
    // reached only through the whole buffer.
    if (w < 0 || offset + w > f.recordLength) throw FileError("fields longer than the record of " + describe(f.name));
    fields.emplace_back(offset, w);
    offset += w;
  }
  f.fields = std::move(fields);
}

// Changes only the buffer; the record in contents stays as it was until writeRecord.
void FileTable::setField(int fileNumber, int fieldIndex, std::string_view text) {
  OpenFile& f = file(fileNumber, "set field");
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(f.fields.size()))
    throw FileError("no field " + std::to_string(fieldIndex + 1) + " in " + describe(f.name));
  auto [offset, width] = f.fields[static_cast<size_t>(fieldIndex)];
  std::string value(text.substr(0, static_cast<size_t>(width)));
  // The value is made exactly width bytes long, so the replace below keeps the buffer's length and
  // the offsets of the other fields. At width 5, "AB" gains three blanks and "ABCDEFG" becomes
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

void FileTable::setRecordText(int fileNumber, std::string_view text) {
  OpenFile& f = file(fileNumber, "record");
  std::string value(text.substr(0, static_cast<size_t>(f.recordLength)));
  // The buffer must stay exactly recordLength bytes, as field and writeRecord count on it.
  value.resize(static_cast<size_t>(f.recordLength), ' ');
  f.buffer = value;
}

void FileTable::readRecord(int fileNumber, int record) {
  OpenFile& f = file(fileNumber, "read record");
  if (!f.isRecordFile) throw FileError(describe(f.name) + " is not a record file");
  if (record < 1 || record > 32767) throw FileError("bad record number " + std::to_string(record) + " in " + describe(f.name));
  // Record 3 of 32 bytes starts at 64 and needs contents to reach 96; otherwise the buffer is
  // filled with blanks and contents does not grow.
  const size_t start = static_cast<size_t>(record - 1) * static_cast<size_t>(f.recordLength);
  if (start + static_cast<size_t>(f.recordLength) <= f.contents.size()) {
    f.buffer = f.contents.substr(start, static_cast<size_t>(f.recordLength));
  } else {
    f.buffer.assign(static_cast<size_t>(f.recordLength), ' ');  // never written
  }
  notify("read", f.name, record);
}

void FileTable::writeRecord(int fileNumber, int record) {
  OpenFile& f = file(fileNumber, "write record");
  if (!f.isRecordFile) throw FileError(describe(f.name) + " is not a record file");
  if (record < 1 || record > 32767) throw FileError("bad record number " + std::to_string(record) + " in " + describe(f.name));
  const size_t length = static_cast<size_t>(f.recordLength);
  // Writing record 3 of 32 bytes into a file holding one record grows contents from 32 to 96
  // bytes: 32 to 63 become blanks, 64 to 95 take the buffer. The disk sees it at close.
  const size_t start = static_cast<size_t>(record - 1) * length;
  // Records skipped over read as blanks.
  if (f.contents.size() < start + length) f.contents.resize(start + length, ' ');
  f.contents.replace(start, length, f.buffer);
  f.dirty = true;
  notify("write", f.name, record);
}

// Counts what is in memory, so records written since the open and blank ones skipped over are
// included.
int FileTable::recordCount(int fileNumber) const {
  const OpenFile& f = file(fileNumber, "record count");
  return static_cast<int>(f.contents.size() / static_cast<size_t>(f.recordLength));
}

// --- text files

void FileTable::openTextFile(int fileNumber, std::string_view name, TextMode mode) {
  if (open_.count(fileNumber)) throw FileError("file number " + std::to_string(fileNumber) + " is already open");
  auto f = std::make_unique<OpenFile>();
  f->name = std::string(name);
  f->path = pathOf(name);
  f->mode = mode;
  std::error_code ec;
  const bool present = std::filesystem::exists(f->path, ec);
  if (mode == TextMode::Read) {
    if (!present) throw FileError("the file " + describe(name) + " is missing");
    f->contents = readFileBytes(f->path, name);
  } else if (mode == TextMode::Append && present) {
    // The old text goes in front of the new lines, since close replaces the whole file. Append on
    // a missing file starts empty.
    f->written = readFileBytes(f->path, name);
  }
  // Set at once, so a file opened for writing is created or emptied at close even when no line was
  // written; until then the old one stays on the disk.
  if (mode != TextMode::Read) f->dirty = true;
  notify("open", name, 0);
  open_[fileNumber] = std::move(f);
}

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Takes one line end at most, be it CR, LF or CRLF, so an empty line after it is still there for
// the next read.
void skipLineEnd(const std::string& s, size_t& pos) {
  if (pos < s.size() && s[pos] == '\r') ++pos;
  if (pos < s.size() && s[pos] == '\n') ++pos;
}

}  // namespace

// Moves position past the item and the one comma or line end behind it. From "SMITH, J",12 the
// first call returns SMITH, J because the quotes protect the comma, and the second returns 12. An
// empty line gives an empty item.
std::string FileTable::readItem(int fileNumber) {
  OpenFile& f = file(fileNumber, "read item");
  if (f.isRecordFile || f.mode != TextMode::Read) throw FileError(describe(f.name) + " is not open for reading");
  const std::string& s = f.contents;
  size_t& pos = f.position;
  while (pos < s.size() && s[pos] == ' ') ++pos;
  // The byte 0x1A ends the text even when more bytes follow; readLine and atEnd go by the same
  // rule.
  if (pos >= s.size() || s[pos] == '\x1a') throw FileError("read past the end of " + describe(f.name));
  std::string item;
  if (s[pos] == '"') {
    ++pos;
    while (pos < s.size() && s[pos] != '"' && !isLineEnd(s[pos])) item += s[pos++];
    if (pos < s.size() && s[pos] == '"') ++pos;
    while (pos < s.size() && s[pos] == ' ') ++pos;
  } else {
    while (pos < s.size() && s[pos] != ',' && !isLineEnd(s[pos])) item += s[pos++];
  }
  if (pos < s.size() && s[pos] == ',') ++pos;
  else skipLineEnd(s, pos);
  notify("read", f.name, 0);
  return item;
}

// Accepts -32768 to 32767, with blanks around the number and an optional sign directly before the
// digits. The item is already consumed when this throws, so another call reads the next one.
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
    // Checked at each digit, so a long row of digits cannot overflow value. 32768 is let through
    // here because the sign is applied later: -32768 is valid, while a positive 32768 is refused
    // below.
    if (value > 32768) throw FileError("the number " + item + " in " + describe(file(fileNumber, "read").name) + " is too large");
    ++digits;
  }
  while (i < item.size() && item[i] == ' ') ++i;
  if (digits == 0 || i != item.size())
    throw FileError("expected a whole number in " + describe(file(fileNumber, "read").name) + ", found \"" + item + "\"");
  if (negative) value = -value;
  if (value > 32767) throw FileError("the number " + item + " is too large");
  return static_cast<int>(value);
}

// Unlike readItem this keeps quotes, commas and leading blanks. Both share position, so after an
// item that ended at a comma it returns the rest of that line.
std::string FileTable::readLine(int fileNumber) {
  OpenFile& f = file(fileNumber, "read line");
  if (f.isRecordFile || f.mode != TextMode::Read) throw FileError(describe(f.name) + " is not open for reading");
  const std::string& s = f.contents;
  size_t& pos = f.position;
  if (pos >= s.size() || s[pos] == '\x1a') throw FileError("read past the end of " + describe(f.name));
  std::string line;
  while (pos < s.size() && !isLineEnd(s[pos])) line += s[pos++];
  skipLineEnd(s, pos);
  notify("read", f.name, 0);
  return line;
}

bool FileTable::atEnd(int fileNumber) const {
  const OpenFile& f = file(fileNumber, "end of file");
  // Files not open for reading count as at their end, so a loop that reads until the end stops at
  // once instead of throwing.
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
  // Closing a number that is not open does nothing.
  if (it == open_.end()) return;
  std::unique_ptr<OpenFile> f = std::move(it->second);
  // Taken out of the table before the write, so the number is free again even when the write
  // throws; the changes are then gone, and closeAll will not meet the same file twice.
  open_.erase(it);
  if (!f->dirty) return;
  writeFileAtomically(f->path, f->isRecordFile ? f->contents : f->written);
}

// Goes from the lowest number up; a failed write throws and leaves the higher numbers open.
void FileTable::closeAll() {
  while (!open_.empty()) close(open_.begin()->first);
}

// Dropping the entries is enough, since changes reach the disk only in close. A record file that
// openRecordFile created stays there, empty.
void FileTable::abandonAll() { open_.clear(); }

void FileTable::deleteFile(std::string_view name) {
  const auto path = pathOf(name);
  std::error_code ec;
  // remove reports a missing file through its return value and leaves ec clear, so only a real
  // failure throws; the listener hears of the delete in both cases.
  std::filesystem::remove(path, ec);
  if (ec) throw FileError("cannot delete the file " + describe(name) + ": " + ec.message());
  notify("delete", name, 0);
}

bool FileTable::exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::exists(pathOf(name), ec);
}

// Reads the disk, so changes held by a file that is still open do not show before its close.
std::optional<std::string> FileTable::readWhole(std::string_view name) const {
  const auto path = pathOf(name);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  return readFileBytes(path, name);
}

}  // namespace cobalt
