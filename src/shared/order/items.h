#pragma once
// The items of the order form, taken from its lines: an item is the text up to a comma or
// the end of the line. A person's item keeps every blank, since its columns carry meaning;
// other texts lose the blanks around them. An item that starts with a quote runs to the
// closing quote, so it may hold commas. A form left with more than its last item, or with a
// bad count after a person cut short by a comma, is refused naming the comma's line. Every read names what it expects, so that a form
// that is short or has a bad count is reported by the item and its line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

// Where one item of the form stood: what it is ("sister 2", "the number of pets") and its
// 1-based line.
struct OrderItemPlace {
  std::string what;
  std::size_t line = 0;
  std::string text;  // the item exactly as it stands
};

class OrderItems {
 public:
  explicit OrderItems(std::vector<std::string> lines);

  // The rest of the current line (a whole line when nothing of it has been read).
  std::string line(std::string_view what);
  // An item exactly as it stands, blanks included (columns start at its first character).
  std::string columnItem(std::string_view what);
  // An item without the blanks before and after it.
  std::string textItem(std::string_view what);
  // A whole number from 0 to `most`.
  int count(std::string_view what, int most);
  // After the last item: anything but blank lines left on the form is refused (a count that
  // says too few, or a comma that cut the last item), naming `last`, the item read last.
  void finish(std::string_view last);

  // Every item read so far, in the order read.
  const std::vector<OrderItemPlace>& places() const { return places_; }

 private:
  std::string nextItem(std::string_view what, bool skipLeadingBlanks);
  [[noreturn]] void fail(std::string_view problem) const;
  [[noreturn]] void endsBefore(std::string_view what) const;
  std::string commaHint() const;

  std::vector<std::string> lines_;
  std::size_t line_ = 0;      // next line to read, 0-based
  std::size_t column_ = 0;    // where in it the next item starts
  std::size_t itemLine_ = 0;  // line of the item just read, 1-based
  std::optional<std::string> splitPerson_;  // where a comma first ended a person's item
  std::vector<OrderItemPlace> places_;
};

}  // namespace cobalt
