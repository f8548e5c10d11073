// A saved-disk zip with any bytes (the class report reads zips teachers collect): either it is
// refused with a ZipError or every file it hands back is within the package's file size.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/disk/file_io.h"
#include "report/zip_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    for (const auto& [name, text] : cobalt::zipFiles(bytes, [](const std::string&) { return true; }))
      if (text.size() > cobalt::kMostFileBytes) std::abort();
  } catch (const cobalt::ZipError&) {
  }
  return 0;
}
