/*
 * Splits the form's lines into items and reports problems by line number. The position is a line
 * and a column: an item ended by a comma leaves the column just after it, and one ended by the
 * line's end moves to the next line. Each item read is also recorded in places_ with its name,
 * line and raw text. The first comma that ends a person is remembered, because it may explain an
 * error that only shows up several items later.
 */
#include "shared/order/items.h"

#include <cmath>

#include "host/disk/files.h"
#include "host/text/number_text.h"

namespace cobalt {
namespace {

// Quoted texts stay short, so the report stays a few rows on the screen.
constexpr std::size_t kLongestQuotedText = 10;

// Strips blanks only, not tabs or other control characters; a text of blanks alone gives "".
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The item as the report quotes it: short, and without control characters.
std::string shown(std::string_view text) {
  // ABCDEFGHIJKL is quoted as "ABCDEFGHIJ...", and a tab appears as a question mark.
  std::string out;
  for (const char c : text.substr(0, kLongestQuotedText)) out += static_cast<unsigned char>(c) < 32 ? '?' : c;
  if (text.size() > kLongestQuotedText) out += "...";
  return "\"" + out + "\"";
}

constexpr const char* kOrderAdvice = "Correct the order form ORDER and record it again; the old files are kept.";

}  // namespace

OrderItems::OrderItems(std::vector<std::string> lines) : lines_(std::move(lines)) {}

void OrderItems::finish(std::string_view last) {
  // What is left of the line the last item came from, then every later line.
  std::size_t from = line_;
  // A column above 0 means that a comma ended the last item, so its line still has a rest to
  // check. Blanks after that comma are accepted.
  if (line_ < lines_.size() && column_ > 0) {
    const std::string rest = trimmed(std::string_view(lines_[line_]).substr(std::min(column_, lines_[line_].size())));
    if (!rest.empty()) {
      itemLine_ = line_ + 1;
      fail("more after " + std::string(last) + ", the form's last item: found " + shown(rest) +
           (splitPerson_ ? commaHint() : " (an item holding a comma must be in double quotes)"));
    }
    ++from;
  }
  for (std::size_t at = from; at < lines_.size(); ++at) {
    const std::string rest = trimmed(lines_[at]);
    // Blank lines and a lone Ctrl-Z, the DOS end-of-file mark, do not count as content.
    if (rest.empty() || rest == "\x1a") continue;
    itemLine_ = at + 1;
    fail("more after " + std::string(last) + ", the form's last item: found " + shown(rest) +
         (splitPerson_ ? commaHint() : " (does a count before it say too few?)"));
  }
}

// Reports itemLine_, which is counted from 1, so it must be set to the line at fault before this
// is called.
void OrderItems::fail(std::string_view problem) const {
  throw FileError("\"ORDER\" line " + std::to_string(itemLine_) + ": " + std::string(problem), {}, kOrderAdvice);
}

void OrderItems::endsBefore(std::string_view what) const {
  throw FileError("\"ORDER\" ends before " + std::string(what) + " (it has " + std::to_string(lines_.size()) +
                      (lines_.size() == 1 ? " line)" : " lines)"),
                  {}, kOrderAdvice);
}

// Takes everything from the current column to the line's end, commas and quotes included, and
// always moves to the next line.
std::string OrderItems::line(std::string_view what) {
  if (line_ >= lines_.size()) endsBefore(what);
  itemLine_ = line_ + 1;
  std::string text = lines_[line_].substr(std::min(column_, lines_[line_].size()));
  places_.push_back({std::string(what), itemLine_, text});
  ++line_;
  column_ = 0;
  return text;
}

std::string OrderItems::nextItem(std::string_view what, bool skipLeadingBlanks) {
  if (line_ >= lines_.size()) endsBefore(what);
  itemLine_ = line_ + 1;
  const std::string& text = lines_[line_];
  // After a closing comma the column may equal the line's length: "DOG," gives DOG and then an
  // empty item from the same line.
  std::size_t start = std::min(column_, text.size());
  if (skipLeadingBlanks) start = std::min(text.find_first_not_of(' ', start), text.size());

  std::string item;
  std::size_t end;
  // Inside double quotes a comma is part of the item. Without a closing quote the item runs to the
  // line's end; text between the closing quote and the next comma is left out of the item but
  // stays in its recorded place.
  if (start < text.size() && text[start] == '"') {
    const std::size_t closing = text.find('"', start + 1);
    item = text.substr(start + 1, closing == std::string::npos ? std::string::npos : closing - start - 1);
    end = closing == std::string::npos ? text.size() : text.find(',', closing);
  } else {
    end = text.find(',', start);
    item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  const std::size_t itemEnd = end == std::string::npos ? text.size() : end;
  places_.push_back({std::string(what), itemLine_, text.substr(start, itemEnd - start)});
  if (end == std::string::npos || end >= text.size()) {
    ++line_;
    column_ = 0;
  } else {
    column_ = end + 1;
  }
  return item;
}

// Leading blanks are kept, unlike in textItem, so the person parser receives the item with its
// columns unshifted. A line that has not advanced after the read shows that a comma ended the
// item.
std::string OrderItems::columnItem(std::string_view what) {
  const std::size_t line = line_;
  std::string item = nextItem(what, false);
  // Ended by a comma: a separator between people, or a comma meant as part of a name that
  // shifts every item after it. Should a later item then be wrong, the report says where.
  if (line_ == line && !splitPerson_) splitPerson_ = "line " + std::to_string(line + 1) + " has a comma after " + shown(item);
  return item;
}

std::string OrderItems::commaHint() const {
  if (!splitPerson_) return "";
  return " (" + *splitPerson_ + ": a comma ends an item, so put a person holding a comma in double quotes)";
}

std::string OrderItems::textItem(std::string_view what) { return trimmed(nextItem(what, true)); }

// Both limits are included, and a fraction such as 2.5 is refused. The range is checked before the
// cast, so the value fits an int.
int OrderItems::count(std::string_view what, int most) {
  const std::string item = textItem(what);
  const auto value = parseNumber(item);
  if (!value || *value != std::floor(*value) || *value < 0 || *value > most)
    fail(std::string(what) + " must be 0 to " + std::to_string(most) + ", not " + shown(item) + commaHint());
  return static_cast<int>(*value);
}

}  // namespace cobalt
