#pragma once
// Record files and text files of the data folder ("the disk"), opened by bare names and
// numbered like the programs number them. A record file is read into memory when it is opened
// and written back as a whole when it is closed (see file_io.h), so a crash never leaves a torn
// file. Every failure throws FileError.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/disk/file_io.h"

namespace cobalt {

enum class TextMode { Read, Write, Append };

struct FileEvent {
  std::string op;  // "open", "read", "write", "delete"
  std::string name;
  int record = 0;  // record number for reads and writes of records, else 0
};

class FileTable {
 public:
  explicit FileTable(std::filesystem::path folder);
  ~FileTable();

  const std::filesystem::path& folder() const { return folder_; }
  // Another disk from now on (another child's): the files open on this one are closed first.
  void changeFolder(std::filesystem::path folder);
  // Called for every open, record read/write and delete (the trace).
  void setListener(std::function<void(const FileEvent&)> listener) { listener_ = std::move(listener); }

  // --- record files
  // Creates the file when missing. What a text editor does to a file is taken in: one line end
  // at the end (LF or CRLF) is dropped and a last record it left short is padded with blanks.
  // Any other length that is not a whole number of records is damage: FileError, and the file
  // is left as it is. Anything but a regular file of at most kMostFileBytes is refused.
  void openRecordFile(int fileNumber, std::string_view name, int recordLength);
  void defineFields(int fileNumber, const std::vector<int>& widths);
  // Copies text into field i (0-based) left-justified, padded with blanks, cut to its width.
  void setField(int fileNumber, int field, std::string_view text);
  std::string field(int fileNumber, int field) const;
  // The whole record buffer.
  std::string recordText(int fileNumber) const;
  void setRecordText(int fileNumber, std::string_view text);
  // Records count from 1; a record never written reads as blanks.
  void readRecord(int fileNumber, int record);
  void writeRecord(int fileNumber, int record);
  int recordCount(int fileNumber) const;

  // --- text files
  void openTextFile(int fileNumber, std::string_view name, TextMode mode);
  // Next item: leading blanks skipped; a quoted item runs to the closing quote; otherwise the
  // text up to a comma or the end of the line. Past the end: FileError.
  std::string readItem(int fileNumber);
  int readIntegerItem(int fileNumber);
  std::string readLine(int fileNumber);
  bool atEnd(int fileNumber) const;
  void writeLine(int fileNumber, std::string_view text);

  // --- both
  void close(int fileNumber);
  void closeAll();
  // Drops what open files would have written (after an error the disk keeps the old files),
  // and a set begun and not committed.
  void abandonAll();
  // Between these two, closed files and deletions are only kept in memory; commitSet then
  // replaces all of them at once (file_io.h: replaceFilesAsSet). A file deleted in the set
  // opens as missing.
  void beginSet();
  void commitSet();
  void deleteFile(std::string_view name);  // a missing file is not an error
  // True when anything of that name is in the folder (a link to nothing too: opening it says so).
  bool exists(std::string_view name) const;
  // Whole-file helpers for programs and tools that read a file at once. A set a killed program
  // left half done is finished first.
  std::optional<std::string> readWhole(std::string_view name) const;
  // Reads the named files and writes what `update` makes of them in one step under the
  // folder's lock (file_io.h: updateFiles), by bare names in any letter case.
  void updateFiles(const std::vector<std::string>& names, const FileUpdate& update);

  // The path a bare name stands for: the existing file of that name in any letter case,
  // else the name as given. A name with a folder part, "." or ".." is refused.
  std::filesystem::path pathOf(std::string_view name) const;

 private:
  struct OpenFile;
  OpenFile& file(int fileNumber, const char* use);
  const OpenFile& file(int fileNumber, const char* use) const;
  void notify(const char* op, std::string_view name, int record) const;
  // The bytes of an existing file (kept in a set first), nullopt when missing.
  std::optional<std::string> currentBytes(std::string_view name, const std::filesystem::path& path);
  void store(const std::filesystem::path& path, std::string bytes);
  void recover();

  std::filesystem::path folder_;
  std::map<int, std::unique_ptr<OpenFile>> open_;
  std::function<void(const FileEvent&)> listener_;
  bool inSet_ = false;
  std::map<std::string, std::optional<std::string>> set_;  // by file name in the folder
};

}  // namespace cobalt
