// The facts practice's record FACTS.CSV and its settings DRILL.SET with any bytes (a hand edit,
// a damaged disk): a damaged line is skipped, never fatal; the record read writes back to lines
// that read as the same record with nothing damaged; a save of one child keeps every line of the
// others; the settings always leave an operation to practise and read back as written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/disk/files.h"
#include "scratch_folder.h"
#include "shared/facts/drill_settings.h"
#include "shared/facts/record.h"

namespace {

void check(bool good) {
  if (!good) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace cobalt;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const FactRecordRead read = parseFactRecordText(bytes, "ANN");
  const FactRecordRead back = parseFactRecordText(std::string(kFactRecordHeader) + "\n" + factRecordLines(read.record), "ANN");
  check(back.damagedLines == 0);
  check(back.record == read.record);

  fuzz::placeFile(kFactRecordFileName, bytes);
  FileTable files(fuzz::scratchFolder());
  const FactRecordRead benBefore = parseFactRecordText(bytes, "BEN");
  saveFactRecord(files, read.record);
  const std::string saved = files.readWhole(kFactRecordFileName).value_or("");
  check(parseFactRecordText(saved, "ANN").record == read.record);
  check(parseFactRecordText(saved, "BEN").record == benBefore.record);

  const DrillSettings settings = parseDrillSettings(bytes);
  bool any = false;
  for (const bool on : settings.operations) any = any || on;
  check(any);
  check(parseDrillSettings(drillSettingsText(settings)) == settings);
  return 0;
}
