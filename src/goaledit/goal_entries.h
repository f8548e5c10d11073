#pragma once
// The editor's own key entries, apart from the screen: which key chooses a line, the
// seconds of a time limit, the reward message, and which typed maximum is kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt::goaledit {

inline constexpr int kMessageLine = 5;

// The line chosen by a key at the line prompt: 1 to 5 for the keys "1" to "5", else none.
std::optional<int> lineChoiceFor(std::string_view key);

// The maximum-missed value kept for a typed number, or none when it must be asked again:
// the nearest whole number, and only when the goal file stores it as itself (-9 to 99).
std::optional<std::int16_t> maxMissedFromEntry(double typed);

enum class EntryKey { Taken, Finished };

// Digits of a time limit in seconds, at most four. Enter finishes it; so does the fourth
// digit, once it is shown.
class SecondsEntry {
 public:
  static constexpr std::size_t kMostDigits = 4;

  EntryKey take(std::string_view key);
  bool full() const { return text_.size() >= kMostDigits; }
  const std::string& text() const { return text_; }
  int seconds() const;  // 0 when nothing was typed

 private:
  std::string text_;
};

// The reward message as typed: characters from " " to "z", at most 39. Enter finishes it
// once it holds a character.
class MessageEntry {
 public:
  static constexpr std::size_t kMostCharacters = 39;

  EntryKey take(std::string_view key);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace cobalt::goaledit
