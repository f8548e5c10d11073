#include "shared/text.h"

#include "host/host.h"

namespace cobalt {

std::string withoutTrailingBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

std::string rightAligned(std::string_view text, std::size_t width) {
  const std::size_t blanks = width > text.size() ? width - text.size() : 0;
  return std::string(blanks, ' ') + std::string(text);
}

int centredColumn(std::size_t length, int columns) {
  const auto width = static_cast<std::size_t>(columns);
  if (length >= width) return 1;
  return static_cast<int>((width + 2 - length) / 2);
}

void printCentred(Host& host, int row, std::string_view text, int columns) {
  const std::string_view shown = text.substr(0, static_cast<std::size_t>(columns));
  host.locate(row, centredColumn(shown.size(), columns));
  host.print(shown);
}

}  // namespace cobalt
