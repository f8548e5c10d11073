/*
 * Remembers what a screen offers and answers what a tap on it means. The offering calls reject
 * repeats, so their result tells the caller whether anything changed. A tap is first turned from a
 * pixel into a text cell, then looked up among the boxes, then the text fields, and last falls to
 * the any-tap key.
 */
#include "host/input/choices.h"

#include <algorithm>
#include <optional>

#include "host/screen/picture_scaling.h"

namespace cobalt {

namespace {
constexpr int kRows = 25;
}

namespace {
bool same(const CellBox& a, const CellBox& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
}  // namespace

bool Choices::offer(const CellBox& cells, std::string key) {
  // An empty key is refused because keyAt() uses "" to say that a tap hit nothing.
  if (key.empty()) return false;
  for (const ChoiceTarget& target : targets_)
    if (target.key == key && same(target.cells, cells)) return false;
  targets_.push_back({cells, std::move(key)});
  return true;
}

bool Choices::offerKey(std::string key) {
  if (key.empty() || std::find(keys_.begin(), keys_.end(), key) != keys_.end()) return false;
  keys_.push_back(std::move(key));
  return true;
}

bool Choices::offerAnyTap(const std::string& key) {
  // There is one such key: a different one replaces it, and "" withdraws it.
  if (key == anyTap_) return false;
  anyTap_ = key;
  return true;
}

bool Choices::offerTextField(const CellBox& cells) {
  for (const CellBox& field : textFields_)
    if (same(field, cells)) return false;
  textFields_.push_back(cells);
  return true;
}

void Choices::clear() {
  targets_.clear();
  keys_.clear();
  textFields_.clear();
  anyTap_.clear();
  onlyChoices_ = false;
}

namespace {

struct Cell {
  int row = 0, column = 0;
};
std::optional<Cell> cellAt(int frameX, int frameY, int columns) {
  if (frameX < 0 || frameY < 0 || frameX >= kFrameWidth || frameY >= kFrameHeight || columns <= 0) return std::nullopt;
  // Multiplying before dividing keeps the whole-number result exact: at 40 columns, pixel (319,
  // 199) gives row 199 * 25 / 200 + 1 = 25 and column 319 * 40 / 320 + 1 = 40.
  return Cell{frameY * kRows / kFrameHeight + 1, frameX * columns / kFrameWidth + 1};
}
bool holds(const CellBox& box, const Cell& cell) {
  return cell.row >= box.top && cell.row <= box.bottom && cell.column >= box.left && cell.column <= box.right;
}

}  // namespace

std::string Choices::keyAt(int frameX, int frameY, int columns) const {
  const auto cell = cellAt(frameX, frameY, columns);
  if (!cell) return "";
  // Where boxes overlap, the one offered first wins.
  for (const ChoiceTarget& target : targets_)
    if (holds(target.cells, *cell)) return target.key;
  // Checked before the any-tap key, so that a tap meant for typing does not also send a key.
  for (const CellBox& field : textFields_)
    if (holds(field, *cell)) return "";
  return anyTap_;
}

bool Choices::textFieldAt(int frameX, int frameY, int columns) const {
  const auto cell = cellAt(frameX, frameY, columns);
  return cell && std::any_of(textFields_.begin(), textFields_.end(), [&](const CellBox& f) { return holds(f, *cell); });
}

std::vector<std::string> Choices::offeredKeys() const {
  std::vector<std::string> out;
  const auto add = [&](const std::string& key) {
    if (std::find(out.begin(), out.end(), key) == out.end()) out.push_back(key);
  };
  for (const ChoiceTarget& target : targets_) add(target.key);
  for (const std::string& key : keys_) add(key);
  return out;
}

}  // namespace cobalt
