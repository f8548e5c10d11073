#pragma once
// Reading the command strings of figures and tunes: one character at a time, blanks and ';'
// between commands, unsigned numbers that saturate instead of overflowing.
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {

// Command letters are read without regard to case.
inline char upperCase(char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); }

class NotationScanner {
 public:
  // Numbers larger than this read as this; every range check rejects them.
  static constexpr int kNumberCeiling = 1'000'000;

  explicit NotationScanner(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  // 1-based position of the next character, for messages.
  size_t position() const { return pos_ + 1; }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  char take() { return atEnd() ? '\0' : text_[pos_++]; }
  bool takeIf(char ch) {
    if (peek() != ch || atEnd()) return false;
    ++pos_;
    return true;
  }

  void skipBlanks() {
    while (!atEnd() && text_[pos_] == ' ') ++pos_;
  }
  void skipSeparators() {
    while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
  }

  // Digits after optional blanks; nullopt (nothing taken) when no digit follows.
  std::optional<int> number() {
    size_t start = pos_;
    skipBlanks();
    if (atEnd() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      pos_ = start;
      return std::nullopt;
    }
    size_t digitsStart = pos_;
    int value = 0;
    while (!atEnd() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      int digit = text_[pos_++] - '0';
      value = value >= kNumberCeiling / 10 ? kNumberCeiling : value * 10 + digit;
    }
    lastDigits_ = text_.substr(digitsStart, pos_ - digitsStart);
    return value;
  }
  // The digits of the last number read, as written (for messages about numbers too large).
  std::string_view lastDigits() const { return lastDigits_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  std::string_view lastDigits_;
};

// A character as a message shows it: 'Q', or its code when it does not print.
inline std::string describeCharacter(char ch) {
  auto byte = static_cast<unsigned char>(ch);
  if (byte >= 32 && byte < 127) return std::string("'") + ch + "'";
  return "character " + std::to_string(byte);
}

inline std::string numberExpectedMessage(char letter) {
  return "number expected after " + describeCharacter(letter);
}

// The number is shown as written: a saturated value would mislead.
inline std::string outOfRangeMessage(std::string_view what, std::string_view written, int low, int high) {
  return std::string(what) + " " + std::string(written) + " out of range " + std::to_string(low) + "-" +
         std::to_string(high);
}

}  // namespace cobalt
