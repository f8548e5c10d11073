// The results history RESULTS.CSV with any bytes (a hand edit, a damaged disk): every line is
// read or skipped and counted, never fatal; each entry read writes back to a line that reads as
// the same entry; an append keeps every entry there was and adds one.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/disk/files.h"
#include "scratch_folder.h"
#include "shared/records/results_history.h"

namespace {

void check(bool good) {
  if (!good) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const cobalt::HistoryRead read = cobalt::parseHistoryText(bytes);
  for (const cobalt::HistoryEntry& entry : read.entries) {
    cobalt::HistoryEntry back;
    check(cobalt::parseHistoryLine(cobalt::historyLine(entry), back));
    check(back == entry);
  }

  cobalt::fuzz::placeFile(cobalt::kHistoryFileName, bytes);
  cobalt::FileTable files(cobalt::fuzz::scratchFolder());
  cobalt::HistoryEntry added;
  added.date = "2026-09-07";
  added.time = "10:00:00";
  added.goalTime = "05:00";
  cobalt::appendHistory(files, added, size + 4096);
  const cobalt::HistoryRead after = cobalt::readHistory(files);
  check(after.entries.size() == read.entries.size() + 1);
  check(after.entries.back() == added);
  return 0;
}
