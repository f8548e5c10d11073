#pragma once
// The records a record file holds, stated apart from the file table for the fuzz targets to
// check it against: all of it when it is whole records; else, when it ends in LF or CRLF (a text
// editor's work), what is before that, a short last record padded with blanks (one with a line
// end of its own is damage); anything else is damage (nullopt).
#include <optional>
#include <string>
#include <string_view>

namespace cobalt::fuzz {

inline std::optional<std::string> recordsIn(std::string_view contents, size_t length) {
  if (contents.size() % length == 0) return std::string(contents);
  if (!contents.ends_with('\n')) return std::nullopt;
  contents.remove_suffix(contents.ends_with("\r\n") ? 2 : 1);
  std::string records(contents);
  const size_t tail = records.size() % length;
  if (tail == 0) return records;
  if (records.find('\n', records.size() - tail) != std::string::npos) return std::nullopt;
  records.append(length - tail, ' ');
  return records;
}

}  // namespace cobalt::fuzz
