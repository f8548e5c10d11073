/*
 * Draws the title screen on a Host and holds it there. showTitleScreen runs the rest in order:
 * graphics mode, tiled field, the windows that titleWindows builds, an optional note, the spoken
 * greeting and the silent tones. Everything is painted straight onto the host's screen, so later
 * drawing covers earlier drawing and the order of calls decides what stays visible. The windows
 * are worked out in text cells and become pixels only in drawTextWindow.
 */
#include "titles/title_screen.h"

#include <algorithm>
#include <cstdlib>

#include "titles/spoken.h"
#include "host/host.h"
#include "host/sound/tune.h"
#include "titles/title_layout.h"

#ifndef COBALT_FIRST_DISK_VERSION_LINE
// Used only when the build does not define the macro itself. The blanks at the ends keep the text
// clear of the window's edges; versionLine adds them to a setting without them.
#define COBALT_FIRST_DISK_VERSION_LINE " Version 3.0   Copyright 2026 "
#endif
#ifndef COBALT_SECOND_DISK_VERSION_LINE
#define COBALT_SECOND_DISK_VERSION_LINE " Version 2.0   Copyright 2026 "
#endif

namespace cobalt {

namespace {
// Below the windows, above the last row (printing there would scroll the screen).
constexpr int kNoteRow = kTextRows - 1;
}  // namespace

// A const at namespace scope is private to its source file unless declared extern first, so these
// two need the header's extern declarations to be visible to other files.
const TitleDisk kFirstDisk{"   Disk I", COBALT_FIRST_DISK_VERSION_LINE};
const TitleDisk kSecondDisk{"   Disk II", COBALT_SECOND_DISK_VERSION_LINE};

using namespace title_layout;

namespace {

void drawTile(Host& host, int x, int y) {
  host.fillBox(x, y, x + kTileSize, y + kTileSize, kTileFaceColour);
  // The corners are given bottom left first, then top right. For a tile at 5, 5 the hollow spans x
  // 5 to 14 and y 7 to 16, which leaves the face showing above it and to its right.
  host.fillBox(x, y + kTileSize, x + kTileSize - kTileHollowInset, y + kTileHollowInset, kTileHollowColour);
  host.line(x + kTileSize, y, x + kTileSize - 1, y + 1, kTileGlintColour);
}

// The part of a line that fits between its column and the screen's right edge. On the last
// row the final column stays free: a character there would scroll the screen.
std::string_view fittingPart(std::string_view line, int row, int column) {
  const int lastColumn = row >= kTextRows ? kTextColumns - 1 : kTextColumns;
  // From column 21 there is room for 20 characters, or 19 on the last row. The floor of 0 matters
  // because a negative room would turn into a huge size_t and cut nothing.
  const int room = std::max(0, lastColumn - column + 1);
  return line.substr(0, std::min(line.size(), static_cast<size_t>(room)));
}

// A one-line window moved left as far as needed (never past column 1) for its frame to end
// on the screen: a long name or version stays whole instead of running off the edge.
TextWindow moveToFit(TextWindow window) {
  const int lastColumn = (kGraphicsWidth - 1 - kFrameMargin) / kCellPixels - static_cast<int>(window.lines[0].size());
  window.windowCol = std::max(1, std::min(window.windowCol, lastColumn));
  return window;
}

}  // namespace

// Without the added 2, frame colour 3 would give 0, the colour of the window's interior.
int shadowColourFor(int frameColour) { return std::abs(3 - frameColour) + (frameColour == 3 ? 2 : 0); }

void setUpTitleScreen(Host& host) {
  host.screenMode(kGraphicsMode);
  host.cls();
  host.textWidth(kTextColumns);
  host.graphicsColour(kBlue, kPalette);
}

void drawTileField(Host& host) {
  host.fillBox(0, 0, kFieldRight, kFieldBottom, kFieldColour);
  // On a 320 by 200 screen the tiles start at x 5, 21 and so on to 293, and at y 5 to 181: 19
  // across and 12 down, all ending inside the field.
  for (int y = kTileMargin; y <= kTileLimitY; y += kTileStep)
    for (int x = kTileMargin; x <= kTileLimitX; x += kTileStep) drawTile(host, x, y);
}

void drawTextWindow(Host& host, const TextWindow& window) {
  const int lineCount = static_cast<int>(window.lines.size());
  if (lineCount < 1 || window.windowRow < 1 || window.windowCol < 1) return;
  size_t width = 1;
  for (const auto& text : window.lines) width = std::max(width, text.size());

  const int left = kCellPixels * window.windowCol;
  const int top = kCellPixels * window.windowRow;
  const int right = kCellPixels * (window.windowCol + static_cast<int>(width));
  const int bottom = kCellPixels * (window.windowRow + lineCount);
  const int frame = kFrameMargin;
  // Shadow, frame and interior are full boxes laid over one another, so this order leaves only
  // their rims visible. For the window at row 2, column 2 with 20 characters and 3 lines, the
  // frame runs from 11, 11 to 181, 45 and the shadow from 8, 14 to 178, 48.
  host.fillBox(left - frame - kShadowShift, top - frame + kShadowShift, right + frame - kShadowShift,
               bottom + frame + kShadowShift, shadowColourFor(window.frameColour));
  host.fillBox(left - frame, top - frame, right + frame, bottom + frame, window.frameColour);
  host.fillBox(left - kInteriorMargin, top - kInteriorMargin, right + kInteriorMargin, bottom + kInteriorMargin,
               kInteriorColour);

  host.graphicsTextColour(kWindowTextColour);
  for (int i = 1; i <= lineCount; ++i) {
    const int row = window.windowRow + i;
    const int column = window.windowCol + 1;
    if (row > kTextRows || column > kTextColumns) break;
    host.locate(row, column);
    host.print(fittingPart(window.lines[static_cast<size_t>(i - 1)], row, column));
  }
}

std::string versionLine(const TitleDisk& disk) {
  std::string text = disk.versionSetting;
  if (text.empty() || text.front() != ' ') text.insert(text.begin(), ' ');
  // The line above has made sure of at least one character, so back() is valid even for an empty
  // setting, which comes out as a single blank.
  if (text.back() != ' ') text.push_back(' ');
  return text;
}

std::vector<TextWindow> titleWindows(const TitleDisk& disk, std::string_view childName) {
  auto window = [](WindowPlace place, std::vector<std::string> lines) {
    // WindowPlace holds the row first and TextWindow the column first, so the two change places
    // here.
    return TextWindow{std::move(lines), place.col, place.row, kTitleFrameColour};
  };
  return {
      window(kMakerWindow, {" Marlo & Associates ", "", "      Software"}),
      window(kNameOfPackageWindow, {" Cobalt Math ", disk.diskLine, "", "     By", " Jory Talvi"}),
      moveToFit(window(kVersionWindow, {versionLine(disk)})),
      moveToFit(window(kWrittenForWindow, {" Written for " + std::string(childName) + " "})),
  };
}

void showTitleScreen(Host& host, const TitleDisk& disk, std::string_view childName, std::string_view note) {
  setUpTitleScreen(host);
  drawTileField(host);
  for (const auto& window : titleWindows(disk, childName)) drawTextWindow(host, window);
  if (!note.empty()) {
    // Centres the note: 32 characters leave 8 columns free, so it starts in column 5.
    host.locate(kNoteRow, static_cast<int>((kTextColumns - note.size()) / 2) + 1);
    host.print(std::string(note));
  }
  host.speak(title_spoken::greeting(childName), Speech::Screen);
  host.tone(kSilentFrequency, kHoldTicks);
  host.tone(kSilentFrequency, kHoldTailTicks);
}

}  // namespace cobalt
