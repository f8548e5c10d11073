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
// The fields joined into one line (no line end).
std::string csvLine(const std::vector<std::string>& fields);
// The fields of one line; nullopt when a quote is left open or text follows a closing quote.
std::optional<std::vector<std::string>> csvFields(std::string_view line);

}  // namespace cobalt
