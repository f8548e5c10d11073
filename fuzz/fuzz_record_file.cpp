// Record files of any length and content, opened with any record length and field layout:
// the file table refuses a damaged file with a FileError and leaves it as it is, takes in what a
// text editor leaves (one line end at the end, a short last record before it), reads every
// record of a sound one, and a record written reads back as written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/disk/files.h"
#include "edited_records.h"
#include "scratch_folder.h"

namespace {

constexpr const char* kName = "RECORDS.DAT";
constexpr int kFile = 1;

struct Layout {
  int recordLength = 1;
  std::vector<int> widths;
  bool writeBack = false;
  std::string_view contents;
};

// First byte: record length; second: field count (low three bits) and whether to write; then
// one byte a field width; the rest is the file.
Layout layoutOf(std::string_view input) {
  Layout layout;
  if (input.size() < 2) return layout;
  layout.recordLength = 1 + static_cast<unsigned char>(input[0]) % 128;
  const int fields = static_cast<unsigned char>(input[1]) & 7;
  layout.writeBack = (static_cast<unsigned char>(input[1]) & 8) != 0;
  size_t at = 2;
  for (int i = 0; i < fields && at < input.size(); ++i, ++at)
    layout.widths.push_back(static_cast<unsigned char>(input[at]) % 64);
  layout.contents = input.substr(at);
  return layout;
}

void check(bool good) {
  if (!good) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const Layout layout = layoutOf(std::string_view(reinterpret_cast<const char*>(data), size));
  cobalt::fuzz::placeFile(kName, layout.contents);
  cobalt::FileTable files(cobalt::fuzz::scratchFolder());
  const auto expected = cobalt::fuzz::recordsIn(layout.contents, static_cast<size_t>(layout.recordLength));
  try {
    files.openRecordFile(kFile, kName, layout.recordLength);
  } catch (const cobalt::FileError& error) {
    check(!expected);
    check(std::string_view(error.what()).find(kName) != std::string_view::npos);
    check(cobalt::fuzz::fileBytes(kName) == layout.contents);
    return 0;
  }
  check(expected.has_value());
  const std::string& contents = *expected;
  // Opening alone changes nothing on the disk.
  check(cobalt::fuzz::fileBytes(kName) == layout.contents);
  const int records = files.recordCount(kFile);
  check(records == static_cast<int>(contents.size() / layout.recordLength));

  int fieldCount = 0;
  bool fieldsDefined = false;
  try {
    files.defineFields(kFile, layout.widths);
    fieldCount = static_cast<int>(layout.widths.size());
    fieldsDefined = true;
  } catch (const cobalt::FileError&) {
    // Fields wider than the record all together.
  }
  for (int k = 1; k <= records + 1; ++k) {
    files.readRecord(kFile, k);
    const std::string record = files.recordText(kFile);
    check(static_cast<int>(record.size()) == layout.recordLength);
    if (k <= records)
      check(record == contents.substr(static_cast<size_t>(k - 1) * layout.recordLength, layout.recordLength));
    else
      check(record == std::string(layout.recordLength, ' '));
    for (int i = 0; i < fieldCount; ++i) check(static_cast<int>(files.field(kFile, i).size()) == layout.widths[i]);
  }
  for (int bad : {0, -1}) {
    try {
      files.readRecord(kFile, bad);
      std::abort();
    } catch (const cobalt::FileError&) {
    }
  }
  if (fieldsDefined) {
    try {
      files.field(kFile, fieldCount);
      std::abort();
    } catch (const cobalt::FileError&) {
    }
  }

  if (layout.writeBack) {
    // A field set from the file's own first bytes, written past the end, reads back cut and padded.
    const int target = records + 2;
    const std::string text(contents.substr(0, 70));
    for (int i = 0; i < fieldCount; ++i) files.setField(kFile, i, text);
    files.writeRecord(kFile, target);
    const std::string written = files.recordText(kFile);
    files.close(kFile);
    files.openRecordFile(kFile, kName, layout.recordLength);
    check(files.recordCount(kFile) == target);
    files.readRecord(kFile, target);
    check(files.recordText(kFile) == written);
    files.readRecord(kFile, records + 1);
    check(files.recordText(kFile) == std::string(layout.recordLength, ' '));
    const std::string onDisk = cobalt::fuzz::fileBytes(kName);
    check(onDisk.substr(0, contents.size()) == contents);
  }
  files.closeAll();
  return 0;
}
