#include "shared/text.h"

namespace cobalt {

std::vector<std::string> wrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> rows;
  std::string row;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string word(text.substr(start, end - start));
    at = end;
    while (word.size() > width) {
      if (!row.empty()) rows.push_back(std::move(row));
      row.clear();
      rows.push_back(word.substr(0, width));
      word = word.substr(width);
    }
    if (!row.empty() && row.size() + 1 + word.size() > width) {
      rows.push_back(std::move(row));
      row.clear();
    }
    row += (row.empty() ? "" : " ") + word;
  }
  if (!row.empty()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace cobalt
