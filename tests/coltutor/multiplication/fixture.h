#pragma once
// Runs the multiplication lesson's pieces on the headless host with a key script, and reads
// the big glyphs back off the screen: each 20x20 cell is matched against the glyphs drawn
// alone, in every colour, so a test sees the digits the child sees.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "coltutor/framework/lesson_section.h"
#include "coltutor/framework/session.h"
#include "coltutor/multiplication/layout.h"
#include "coltutor/multiplication/problems.h"
#include "coltutor/tutor_host.h"
#include "host/headless/headless_host.h"
#include "menus/menus.h"
#include "shared/screen/big_glyphs.h"
#include "support/headless_run.h"

namespace cobalt::test {

// Reads glyph cells off a screen by their ink (columns 2-17 of the cell: the glyphs keep to
// 3-16, and a decimal dot at a cell edge does not disturb the match).
class BigGlyphReader {
 public:
  explicit BigGlyphReader(const SettingsBlock& block) {
    TempDisk disk;
    HeadlessHost host(HeadlessOptions{disk.path()});
    host.screenMode(1);
    BigGlyphs glyphs(host, block);
    for (const char ch : std::string("0123456789+X")) {
      for (int colour = 1; colour <= 3; ++colour) {
        host.cls();
        glyphs.drawColour = colour;
        glyphs.drawBigText(std::string(1, ch), kAt, kAt);
        known_.push_back({ch, ink(host.screen(), kAt, kAt)});
      }
    }
  }

  // ' ' for an empty cell, '?' for one that matches no glyph.
  char cell(const Screen& screen, int x, int y) const {
    const std::vector<int> seen = ink(screen, x, y);
    bool empty = true;
    for (int p : seen) empty = empty && p == 0;
    if (empty) return ' ';
    for (const auto& [ch, pixels] : known_)
      if (samePattern(pixels, seen)) return ch;
    return '?';
  }

  // The cells of a row from x to the right, with "." where a decimal dot stands on the
  // dividing line before a cell; blanks at both ends trimmed.
  std::string row(const Screen& screen, int firstX, int y, int cells) const {
    std::string text;
    for (int c = 0; c < cells; ++c) {
      const int x = firstX + kCellSize * c;
      if (screen.pixel(x - 1, y + kDotDrop) > 0 && screen.pixel(x, y + kDotDrop) > 0) text += '.';
      text += cell(screen, x, y);
    }
    const int lastEdge = firstX + kCellSize * cells;
    if (screen.pixel(lastEdge - 1, y + kDotDrop) > 0 && screen.pixel(lastEdge, y + kDotDrop) > 0) text += '.';
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

 private:
  static constexpr int kAt = 40;

  // Only the shape counts, not the colour: a glyph is the same glyph in cyan or white.
  static bool samePattern(const std::vector<int>& a, const std::vector<int>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if ((a[i] != 0) != (b[i] != 0)) return false;
    return true;
  }

  static std::vector<int> ink(const Screen& screen, int x, int y) {
    std::vector<int> pixels;
    for (int dy = 0; dy < kCellSize; ++dy)
      for (int dx = 2; dx <= 17; ++dx) pixels.push_back(screen.pixel(x + dx, y + dy));
    return pixels;
  }

  std::vector<std::pair<char, std::vector<int>>> known_;
};

struct PieceOutcome : Trace {
  std::optional<std::string> stopped;  // why the host stopped, if the script ran out
  Screen screen;
  std::vector<Screen> snapshots;
};

class MultiplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    block = tutorTestBlock();
    block.operation = "X";
    block.level = 1;
    block.randomSeed = 7;
  }

  // Runs `piece` in a multiplication session on a fresh tutor screen, keys from the script.
  PieceOutcome runPiece(const std::string& keyScript, const std::function<void(TutorSession&)>& piece) {
    PieceOutcome outcome;
    const auto hostOwned = tutorHost(disk, keyScript, outcome, outcome.snapshots, snapshotWhen);
    HeadlessHost& host = *hostOwned;
    TutorSession session(host, block, LessonSection::Multiplication);
    session.startScreen(1);
    try {
      piece(session);
    } catch (const HostStopped& stopped) {
      outcome.stopped = stopped.reason;
    }
    outcome.screen = host.screen();
    return outcome;
  }

  TempDisk disk;
  SettingsBlock block;
  std::function<bool(const nlohmann::json&)> snapshotWhen;
};

inline MultiplicationProblem problemOf(int top, int bottom, int topPlaces = 0, int bottomPlaces = 0) {
  MultiplicationProblem problem;
  problem.topValue = static_cast<std::int16_t>(top);
  problem.bottomValue = static_cast<std::int16_t>(bottom);
  problem.topPlaces = static_cast<std::int16_t>(topPlaces);
  problem.bottomPlaces = static_cast<std::int16_t>(bottomPlaces);
  return problem;
}

// The answers a child types in the guided walk, worked out as on paper: for each digit of
// the second factor and each digit of the first, the product, then (with a carry) the
// product plus the carry; then the column sums of the partial products that are asked.
inline std::vector<int> paperAnswers(int top, int bottom) {
  const std::string t = std::to_string(top), b = std::to_string(bottom);
  std::vector<int> answers;
  std::vector<std::string> partials;
  for (int j = static_cast<int>(b.size()) - 1; j >= 0; --j) {
    int carry = 0;
    for (int i = static_cast<int>(t.size()) - 1; i >= 0; --i) {
      const int product = (t[static_cast<size_t>(i)] - '0') * (b[static_cast<size_t>(j)] - '0');
      answers.push_back(product);
      if (carry > 0) answers.push_back(product + carry);
      carry = (product + carry) / 10;
    }
    const int zeros = static_cast<int>(b.size()) - 1 - j;
    partials.push_back(std::to_string(top * (b[static_cast<size_t>(j)] - '0')) + std::string(zeros, ' '));
  }
  if (partials.size() < 2) return answers;
  size_t width = 0;
  for (const auto& p : partials) width = std::max(width, p.size());
  int carry = 0;
  for (size_t column = 0; column < width; ++column) {
    int sum = carry, digits = 0;
    for (const auto& p : partials) {
      if (column >= p.size()) continue;
      const char ch = p[p.size() - 1 - column];
      if (ch == ' ') continue;
      sum += ch - '0';
      ++digits;
    }
    if (carry > 0 || digits > 1) answers.push_back(sum);
    carry = sum / 10;
  }
  return answers;
}

inline std::string typedAnswers(const std::vector<int>& answers) {
  std::string keys;
  for (int answer : answers) keys += std::to_string(answer) + "<Enter>";
  return keys;
}

}  // namespace cobalt::test
