/*
 * Writes and reads single lines of comma-separated fields. csvLine quotes just the fields that
 * need it, and csvFields undoes the quoting, except that line breaks have become blanks.
 */
#include "shared/records/csv.h"

namespace cobalt {

namespace {

// A quote inside is doubled, so a"b becomes "a""b". Line breaks turn into blanks because csvFields
// takes a record as one line.
std::string quotedField(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      quoted += ' ';
      continue;
    }
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  return quotedField(text);
}

std::string spreadsheetTextField(std::string_view text) {
  // Spreadsheets take a text with such a start for a formula; the apostrophe keeps it text, so -5
  // becomes "'-5". The result is already quoted, and csvLine would quote it again.
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
    return quotedField("'" + std::string(text));
  return quotedField(text);
}

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += csvField(fields[i]);
  }
  return line;
}

std::optional<std::vector<std::string>> csvFields(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  size_t i = 0;
  for (;;) {
    field.clear();
    if (i < line.size() && line[i] == '"') {
      ++i;
      for (;;) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      // Only a comma or the end of the line may follow a closing quote.
      if (i < line.size() && line[i] != ',') return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ',') field += line[i++];
    }
    fields.push_back(field);
    // Tested before the comma is skipped, so "a," gives two fields, the second empty, and an empty
    // line gives one empty field.
    if (i >= line.size()) return fields;
    ++i;  // the comma
  }
}

}  // namespace cobalt
