/*
 * Builds a zip archive in memory as one string. zipOf() appends each member's local header and
 * data while collecting its central directory entry in a second string, which follows once the
 * offsets are known. Numbers are written byte by byte, so the output does not depend on the host's
 * byte order.
 */
#include "support/zip_writer.h"

#include <zlib.h>

#include <cstdint>

namespace cobalt::test {

namespace {

void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Low half first: 0x04034b50 comes out as the bytes 50 4B 03 04.
void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

std::string deflatedRaw(const std::string& bytes) {
  z_stream stream{};
  // Negative window bits give raw deflate data without zlib's header and checksum, as zip members
  // require.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound covers the worst case, so a single Z_FINISH call can complete; the string is cut
  // to the real length afterwards.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace

std::string zipOf(const std::vector<ZipMember>& members) {
  std::string zip, directory;
  for (const auto& m : members) {
    // Taken over the uncompressed bytes, whichever method stores them.
    const std::uint32_t crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(m.bytes.data()), static_cast<uInt>(m.bytes.size())));
    const std::string data = m.deflated ? deflatedRaw(m.bytes) : m.bytes;
    // Read before the local header is appended, because the directory entry must point at that
    // header's first byte.
    const std::uint32_t offset = static_cast<std::uint32_t>(zip.size());
    const std::uint16_t method = m.deflated ? 8 : 0;
    put32(zip, 0x04034b50);
    put16(zip, 20);
    put16(zip, 0);
    put16(zip, method);
    put32(zip, 0);  // time and date
    put32(zip, crc);
    put32(zip, static_cast<std::uint32_t>(data.size()));
    put32(zip, static_cast<std::uint32_t>(m.bytes.size()));
    put16(zip, static_cast<std::uint32_t>(m.name.size()));
    put16(zip, 0);
    zip += m.name + data;
    // Repeats the local header's method, CRC, sizes and name length; readers compare the two.
    put32(directory, 0x02014b50);
    put16(directory, 20);
    put16(directory, 20);
    put16(directory, 0);
    put16(directory, method);
    put32(directory, 0);
    put32(directory, crc);
    put32(directory, static_cast<std::uint32_t>(data.size()));
    put32(directory, static_cast<std::uint32_t>(m.bytes.size()));
    put16(directory, static_cast<std::uint32_t>(m.name.size()));
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, 0);
    put32(directory, offset);
    directory += m.name;
  }
  // Must be read before the directory is appended: it is the directory's start, recorded in the
  // end record.
  const std::uint32_t directoryAt = static_cast<std::uint32_t>(zip.size());
  zip += directory;
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  // Entries on this disk, then in total; equal because the archive is a single piece.
  put16(zip, static_cast<std::uint32_t>(members.size()));
  put16(zip, static_cast<std::uint32_t>(members.size()));
  put32(zip, static_cast<std::uint32_t>(directory.size()));
  put32(zip, directoryAt);
  put16(zip, 0);
  return zip;
}

}  // namespace cobalt::test
