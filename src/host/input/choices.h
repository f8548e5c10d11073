#pragma once
// The choices a screen offers by a key, as the program declared them while drawing: boxes of
// text cells that a tap on the picture answers with the choice's key, the keys the keypad
// adds while the program waits there (Y and N at a question, Esc where it means back), and
// "any tap" for a screen that goes on at any key. The program still reads keys only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cobalt {

// Text cells, 1-based and inclusive, as locate() counts them.
struct CellBox {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

struct ChoiceTarget {
  CellBox cells;
  std::string key;
};

class Choices {
 public:
  // Each returns false when it was offered already (a screen that declares its choices again
  // at every try stays as it was).
  bool offer(const CellBox& cells, std::string key);
  // A key for the keypad alone: no place on the picture.
  bool offerKey(std::string key);
  // Where the program takes typed letters (a name, a message): a tap there gives no key, but
  // the page opens the device's own keyboard.
  bool offerTextField(const CellBox& cells);
  bool textFieldAt(int frameX, int frameY, int columns) const;
  // The screen takes nothing but its choices (a menu, a question): the keypad's digits, point,
  // Backspace and Enter give keys only where they are among them.
  bool takeOnlyChoices() { return !std::exchange(onlyChoices_, true); }
  bool onlyChoices() const { return onlyChoices_; }
  // Any tap on the picture that hits no choice gives this key.
  bool offerAnyTap(const std::string& key);
  void clear();
  bool empty() const {
    return targets_.empty() && keys_.empty() && anyTap_.empty() && textFields_.empty() && !onlyChoices_;
  }
  const std::vector<CellBox>& textFields() const { return textFields_; }

  // The key a tap at a pixel of the 320x200 picture gives on a screen of `columns` text
  // columns; "" when the tap hits nothing the program asked for.
  std::string keyAt(int frameX, int frameY, int columns) const;
  // Every key offered, in the order offered, once each.
  std::vector<std::string> offeredKeys() const;

 private:
  std::vector<ChoiceTarget> targets_;
  std::vector<std::string> keys_;
  std::vector<CellBox> textFields_;
  std::string anyTap_;
  bool onlyChoices_ = false;
};

}  // namespace cobalt
