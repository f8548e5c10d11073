#pragma once
// Comma-separated lines as spreadsheets read them: a field is quoted when it holds a comma, a
// quote or a line end, a quote inside doubled.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

// A line end inside a field becomes a blank: one record is one line.
std::string csvField(std::string_view text);
// A text field of a file made for spreadsheets: always quoted, and one that starts with = + - @
// (or a tab or carriage return), which a spreadsheet would run as a formula, is kept as text by
// a ' before it.
std::string spreadsheetTextField(std::string_view text);
// The fields joined into one line (no line end).
std::string csvLine(const std::vector<std::string>& fields);
// The fields of one line; nullopt when a quote is left open or text follows a closing quote.
std::optional<std::vector<std::string>> csvFields(std::string_view line);

}  // namespace cobalt
