// The keypad's keys for what a program offers, and its place beside the picture: never over
// it, buttons at least 64 pixels with 8 between, and a tap mapped back to a button or a pixel.
#include "host/input/keypad.h"

#include <gtest/gtest.h>

#include "host/input/choices.h"
#include "host/input/keys.h"

namespace cobalt {
namespace {

std::vector<std::string> names(const std::vector<PadKey>& pad) {
  std::vector<std::string> out;
  for (const auto& key : pad) out.push_back(key.name);
  return out;
}

// Order counts in these comparisons: the extra keys come first, then the thirteen base keys.
// Offered letters are matched without regard to case, so y gives the button Y.
TEST(KeypadKeys, TheDigitsAlwaysAndOnlyTheOfferedKeysTheKeypadCarries) {
  const std::vector<std::string> base = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "Backspace", "Enter"};
  struct Case {
    std::vector<std::string> offered;
    bool stop;
    std::vector<std::string> extras;
  };
  // In the fourth case the byte F6 comes out as the / button, and the stop flag adds F10 after it.
  // In the last, 1 and 2 are already among the base keys and are not added twice, and Q has no
  // button.
  const Case cases[] = {
      {{}, false, {}},
      {{"y", "N"}, false, {"Y", "N"}},
      // Letters of a menu stay on the picture; the operations and Esc come to the keypad.
      {{"F", "+", "-", "X", "/", keys::escape}, false, {"+", "-", "X", "/", "Esc"}},
      {{std::string(1, '\xF6')}, true, {"/", "F10"}},
      {{"1", "2", "Q"}, false, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected = c.extras;
    expected.insert(expected.end(), base.begin(), base.end());
    EXPECT_EQ(names(keypadKeys(c.offered, c.stop)), expected);
  }
  const auto pad = keypadKeys({"Y"}, true);
  // findPadKey ignores case and gives null for a name the pad lacks. The assertion ends the test
  // before a null result could be dereferenced below.
  ASSERT_TRUE(findPadKey(pad, "enter"));
  EXPECT_EQ(findPadKey(pad, "Enter")->key, keys::enter);
  EXPECT_EQ(findPadKey(pad, "y")->key, "Y");
  EXPECT_EQ(findPadKey(pad, "F10")->key, keys::f10);
  EXPECT_EQ(findPadKey(pad, "N"), nullptr);
}

// A screen that takes only its choices keeps the keypad's shape, its other keys dead.
TEST(KeypadKeys, OnAScreenOfChoicesOnlyTheOfferedKeysAreLive) {
  const auto live = [](const std::vector<PadKey>& pad) {
    std::vector<std::string> out;
    for (const auto& key : pad)
      if (key.live) out.push_back(key.name);
    return out;
  };
  struct Case {
    std::vector<std::string> offered;
    bool only;
    std::vector<std::string> live;
  };
  // With only set, a digit is live just when it is offered: 1 and 2 stay live, while A and Q have
  // no button at all. Live keys are listed in pad order, so the offered Enter comes after Esc, at
  // its base place. The last case leaves only unset, and there the whole pad is live.
  const Case cases[] = {
      {{"1", "2", "A", "Q"}, true, {"1", "2"}},
      {{"Y", "N"}, true, {"Y", "N"}},
      {{"+", "-", keys::escape, keys::enter}, true, {"+", "-", "Esc", "Enter"}},
      {{keys::escape}, false, {"Esc", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "Backspace", "Enter"}},
  };
  for (const auto& c : cases) {
    const auto pad = keypadKeys(c.offered, false, c.only);
    EXPECT_EQ(live(pad), c.live);
    EXPECT_EQ(pad.size(), keypadKeys(c.offered, false, false).size()) << "the same shape";
  }
}

// Rectangles that merely share an edge do not overlap: one from x = 0 with width 10 covers pixels
// 0 to 9, so a neighbour may start at x = 10.
bool overlap(const PictureRect& a, const PictureRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// A rectangle may end exactly at the window's width or height, since its last pixel is one less.
bool inside(const PictureRect& r, int width, int height) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}
// Apart by at least `gap` on one axis.
bool apart(const PictureRect& a, const PictureRect& b, int gap) {
  // One axis is enough: a button from x = 0 with width 64 and another at x = 72 are 8 apart, even
  // when both are in the same row.
  return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
         b.y + b.height + gap <= a.y;
}

// Each window is laid out with the smallest pad, 13 keys, and a full one of 21: seven offered
// keys, F10 for the stop flag and the base keys. The expected orientation is written out for each
// window, not worked out from its size.
TEST(KeypadLayout, BesideThePictureInLandscapeBelowInPortraitNeverOverIt) {
  struct Case {
    int width, height;
    bool portrait;
  };
  // A window, a tablet both ways, a phone both ways (CSS pixels less the page's bar).
  const Case cases[] = {{960, 720, false}, {1024, 720, false}, {768, 970, true},
                        {390, 780, true},  {844, 350, false}};
  const std::vector<std::vector<PadKey>> pads = {keypadKeys({}, false),
                                                 keypadKeys({"Y", "N", "+", "-", "X", "/", keys::escape}, true)};
  for (const auto& c : cases) {
    for (const auto& pad : pads) {
      const ScreenLayout layout = layOutScreen(c.width, c.height, pad, true, false);
      const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) + " with " +
                                std::to_string(pad.size()) + " keys";
      EXPECT_EQ(layout.portrait, c.portrait) << where;
      // One button for each key, none dropped for lack of room. This stops the test on a mismatch,
      // as the checks below would mean little.
      ASSERT_EQ(layout.buttons.size(), pad.size()) << where;
      EXPECT_GT(layout.picture.width, 0) << where;
      EXPECT_TRUE(inside(layout.picture, c.width, c.height)) << where;
      for (size_t i = 0; i < layout.buttons.size(); ++i) {
        const PictureRect& r = layout.buttons[i].rect;
        EXPECT_GE(r.width, 64) << where;
        EXPECT_GE(r.height, 64) << where;
        EXPECT_FALSE(overlap(r, layout.picture)) << where << " " << layout.buttons[i].key.name;
        if (c.width >= 390) {
          EXPECT_TRUE(inside(r, c.width, c.height)) << where << " " << layout.buttons[i].key.name;
        }
        // Starting at i + 1 compares each pair once and never a button with itself.
        for (size_t j = i + 1; j < layout.buttons.size(); ++j)
          EXPECT_TRUE(apart(r, layout.buttons[j].rect, 8)) << where << " " << layout.buttons[i].key.name;
      }
      // Landscape: the keypad to the right; portrait: below.
      if (c.portrait) {
        EXPECT_GE(layout.keypad.y, layout.picture.y + layout.picture.height) << where;
      } else {
        EXPECT_GE(layout.keypad.x, layout.picture.x + layout.picture.width) << where;
      }
    }
  }
}

// With the keypad turned off the layout must agree with pictureRect for the same window, with
// square pixels or without.
TEST(KeypadLayout, WithoutTheKeypadThePictureHasTheWholeWindowAsEver) {
  const auto pad = keypadKeys({}, false);
  for (bool square : {false, true}) {
    const ScreenLayout layout = layOutScreen(1000, 700, pad, false, square);
    const PictureRect alone = pictureRect(1000, 700, square);
    EXPECT_EQ(layout.picture.x, alone.x);
    EXPECT_EQ(layout.picture.width, alone.width);
    EXPECT_EQ(layout.picture.height, alone.height);
    EXPECT_TRUE(layout.buttons.empty());
  }
  // Too small a window for both: the picture stays whole.
  const ScreenLayout tiny = layOutScreen(320, 200, pad, true, false);
  // Buttons of 64 pixels with 8 between fit at most 4 across in 320 (280 pixels) and 2 down in 200
  // (136 pixels). That is 8 places for 13 keys, so the keypad is left out and the picture gets the
  // whole window.
  EXPECT_TRUE(tiny.buttons.empty());
  EXPECT_EQ(tiny.picture.width, pictureRect(320, 200, false).width);
}

TEST(KeypadLayout, APointerFindsTheButtonUnderItOrThePictureSPixel) {
  const ScreenLayout layout = layOutScreen(960, 720, keypadKeys({"Y"}, false), true, false);
  for (const auto& button : layout.buttons) {
    // The point is in the middle of the button's bottom pixel row, the last one that still belongs
    // to it.
    const PointerHit hit = hitAt(layout, button.rect.x + button.rect.width / 2, button.rect.y + button.rect.height - 1);
    ASSERT_TRUE(hit.pad) << button.key.name;
    EXPECT_EQ(hit.pad->name, button.key.name);
  }
  const PictureRect& p = layout.picture;
  struct Case {
    int x, y, frameX, frameY;
  };
  // The picture's pixels are scaled back to the 320 by 200 frame: its first pixel is (0,0), its
  // last (319,199) and its middle (160,100), whatever size the layout gave it.
  const Case cases[] = {{p.x, p.y, 0, 0},
                        {p.x + p.width - 1, p.y + p.height - 1, 319, 199},
                        {p.x + p.width / 2, p.y + p.height / 2, 160, 100}};
  for (const auto& c : cases) {
    const PointerHit hit = hitAt(layout, c.x, c.y);
    ASSERT_TRUE(hit.picture) << c.x << "," << c.y;
    EXPECT_EQ(hit.picture->x, c.frameX);
    EXPECT_EQ(hit.picture->y, c.frameY);
  }
  // Between two buttons, and on the border beside the picture: nothing.
  const PictureRect& first = layout.buttons[0].rect;
  // Buttons are at least 8 pixels apart, so 3 pixels past the right edge is on no button.
  const PointerHit gap = hitAt(layout, first.x + first.width + 3, first.y + 3);
  EXPECT_FALSE(gap.pad);
  EXPECT_FALSE(gap.picture);
  EXPECT_FALSE(hitAt(layout, p.x - 1, p.y).picture);
}

// A box is top row, left column, bottom row, right column, counted from 1 with both ends included.
// Taps come in frame pixels, and the column count tells how wide a cell is.
TEST(Choices, ATapGivesTheKeyOfTheBoxUnderItThenAnyTapThenNothing) {
  Choices choices;
  choices.offer({11, 1, 12, 40}, "G");
  choices.offer({13, 1, 13, 20}, "P");
  choices.offerTextField({20, 5, 20, 30});
  struct Case {
    int x, y, columns;
    std::string key;
  };
  // A row is 8 pixels high, so y = 80 is row 11 and y = 95 row 12. At 40 columns x = 156 is column
  // 20, the last of P's box, and x = 160 is column 21, outside it. At 80 columns the same edge
  // lies between 76 and 80. The last line has a text field, a bare spot and two points just
  // outside the frame.
  const std::vector<Case> before = {
      {0, 80, 40, "G"},  {319, 95, 40, "G"},   // rows 11 and 12, both edges
      {156, 96, 40, "P"}, {160, 96, 40, ""},   // row 13: columns 20 and 21
      {76, 96, 80, "P"}, {80, 96, 80, ""},     // 80 columns: a cell is 4 pixels wide
      {100, 156, 40, ""}, {0, 0, 40, ""}, {320, 80, 40, ""}, {10, 200, 40, ""},
  };
  for (const auto& c : before) EXPECT_EQ(choices.keyAt(c.x, c.y, c.columns), c.key) << c.x << "," << c.y;
  // The any-tap key is only a fallback: the boxes keep their own keys, and the text field still
  // gives none.
  choices.offerAnyTap(keys::enter);
  EXPECT_EQ(choices.keyAt(0, 0, 40), keys::enter);
  EXPECT_EQ(choices.keyAt(0, 80, 40), "G");
  EXPECT_EQ(choices.keyAt(100, 156, 40), "");  // the text field takes letters, not a key
  EXPECT_TRUE(choices.textFieldAt(100, 156, 40));
  // G already came with its box, so it is not listed twice. The offer calls return true only when
  // something new was added, which tells a caller whether the offer changed.
  choices.offerKey("G");
  EXPECT_TRUE(choices.offerKey("Y"));
  // Declared again at the next try: nothing new.
  EXPECT_FALSE(choices.offerKey("Y"));
  EXPECT_FALSE(choices.offer({11, 1, 12, 40}, "G"));
  EXPECT_FALSE(choices.offerAnyTap(keys::enter));
  // Keys are listed in the order they were first offered; the any-tap Enter is not among them.
  EXPECT_EQ(choices.offeredKeys(), (std::vector<std::string>{"G", "P", "Y"}));
  choices.clear();
  EXPECT_TRUE(choices.empty());
  // This point was in G's box and under the any-tap key, so an empty answer shows that both are
  // gone.
  EXPECT_EQ(choices.keyAt(0, 80, 40), "");
}

}  // namespace
}  // namespace cobalt
