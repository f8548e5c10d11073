/*
 * Finds the zip's end record by searching from the back, walks the central directory it points to,
 * and returns the unpacked bytes of the entries the caller wants. Sizes and the packing method
 * come from the directory; an entry's local header only tells where its data begins. The numbers
 * are read through at16 and at32, which check the bounds, so a bad offset ends in ZipError.
 */
#include "report/zip_entries.h"

#include <zlib.h>

#include <cstdint>

#include "host/disk/file_io.h"

namespace cobalt {

namespace {

// Zip numbers have their lowest byte first, so the loop starts at the highest: the bytes 50 4b 05
// 06 give 0x06054b50.
std::uint32_t at32(std::string_view bytes, size_t at) {
  if (at + 4 > bytes.size()) throw ZipError("the zip is cut short");
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

std::uint16_t at16(std::string_view bytes, size_t at) {
  if (at + 2 > bytes.size()) throw ZipError("the zip is cut short");
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// Negative window bits mean raw deflate data, without the zlib header. The data must fill exactly
// `size` bytes and end there; shorter or longer output is an error.
std::string inflated(std::string_view data, size_t size) {
  if (size > kMostFileBytes) throw ZipError("a file in the zip is too large");
  std::string out(size, '\0');
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw ZipError("cannot unpack the zip");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const size_t made = stream.total_out;
  // Freed before the result is judged, so the throw below leaks nothing.
  inflateEnd(&stream);
  if (result != Z_STREAM_END || made != size) throw ZipError("a file in the zip is damaged");
  return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> zipFiles(std::string_view zip,
                                                          const std::function<bool(const std::string&)>& wanted) {
  // The end record: in the last 64 KiB + 22 bytes.
  if (zip.size() < 22) throw ZipError("not a zip");
  size_t end = std::string_view::npos;
  // 65557 is the 22 bytes of the record plus the longest comment after it, 65535.
  const size_t lowest = zip.size() > 65557 ? zip.size() - 65557 : 0;
  for (size_t at = zip.size() - 22 + 1; at-- > lowest;) {
    if (at32(zip, at) == 0x06054b50) {
      end = at;
      break;
    }
  }
  if (end == std::string_view::npos) throw ZipError("not a zip");
  const size_t count = at16(zip, end + 10);
  size_t entry = at32(zip, end + 16);
  std::vector<std::pair<std::string, std::string>> files;
  for (size_t i = 0; i < count; ++i) {
    if (at32(zip, entry) != 0x02014b50) throw ZipError("the zip's directory is damaged");
    const std::uint16_t method = at16(zip, entry + 10);
    const std::uint32_t packed = at32(zip, entry + 20);
    const std::uint32_t size = at32(zip, entry + 24);
    const size_t nameLength = at16(zip, entry + 28);
    const size_t extra = at16(zip, entry + 30), comment = at16(zip, entry + 32);
    const size_t local = at32(zip, entry + 42);
    if (entry + 46 + nameLength > zip.size()) throw ZipError("the zip's directory is damaged");
    const std::string name(zip.substr(entry + 46, nameLength));
    // Moved on before the filter, so a skipped entry still leads to the next one.
    entry += 46 + nameLength + extra + comment;
    if (!wanted(name)) continue;
    if (at32(zip, local) != 0x04034b50) throw ZipError("the zip is damaged");
    const size_t data = local + 30 + at16(zip, local + 26) + at16(zip, local + 28);
    // The first test keeps the subtraction in the second from wrapping round.
    if (data > zip.size() || packed > zip.size() - data) throw ZipError("the zip is cut short");
    const std::string_view bytes = zip.substr(data, packed);
    if (method == 0) {
      if (packed != size || size > kMostFileBytes) throw ZipError("a file in the zip is damaged");
      files.emplace_back(name, std::string(bytes));
    } else if (method == 8) {
      files.emplace_back(name, inflated(bytes, size));
    } else {
      throw ZipError("the zip packs " + name + " in a way this program does not read");
    }
  }
  return files;
}

}  // namespace cobalt
