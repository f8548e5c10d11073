#pragma once
// Where the title screen puts things: the tiled field, the window frames and the four
// windows of the title, and how long it stays up. Positions are derived from these.
#include "host/screen/screen.h"

namespace cobalt::title_layout {

inline constexpr int kGraphicsMode = 1;
inline constexpr int kTextColumns = 40;
inline constexpr int kBlue = 1;     // the background colour behind the field
inline constexpr int kPalette = 1;  // 1 cyan, 2 magenta, 3 white

// The colour-1 field under the tiles; the background stays visible right of and below it.
inline constexpr int kFieldColour = 1;
inline constexpr int kFieldRight = 308;
inline constexpr int kFieldBottom = 194;

// The tiles: a square face with a hollow and a glint in its top right corner.
inline constexpr int kTileSize = 11;
inline constexpr int kTileMargin = 5;
inline constexpr int kTileStep = kTileSize + kTileMargin;
inline constexpr int kTileLimitX = kGraphicsWidth - kTileMargin - kTileSize;   // last start at or before
inline constexpr int kTileLimitY = kGraphicsHeight - kTileMargin - kTileSize;  // last start at or before
inline constexpr int kTileFaceColour = 2;
inline constexpr int kTileHollowColour = 0;
inline constexpr int kTileGlintColour = 3;
inline constexpr int kTileHollowInset = 2;  // the hollow leaves this much of the face at its top and right

// A text window: its frame lies kFrameMargin pixels outside the text cells, the interior
// kInteriorMargin pixels outside them, and the shadow is the frame moved kShadowShift pixels
// left and down.
inline constexpr int kCellPixels = 8;
inline constexpr int kFrameMargin = 5;
inline constexpr int kInteriorMargin = 3;
inline constexpr int kShadowShift = 3;
inline constexpr int kInteriorColour = 0;
inline constexpr int kWindowTextColour = 3;
inline constexpr int kTitleFrameColour = 3;

// The four windows of the title: text row and column just above and left of the text.
struct WindowPlace {
  int row;
  int col;
};
inline constexpr WindowPlace kMakerWindow{2, 2};
inline constexpr WindowPlace kNameOfPackageWindow{4, 20};
inline constexpr WindowPlace kVersionWindow{22, 3};
inline constexpr WindowPlace kWrittenForWindow{15, 9};

// The title stays up for a silent tone of kHoldTicks, then one of kHoldTailTicks that waits
// for it: about five seconds at 18.2 ticks a second. No key shortens it.
inline constexpr double kHoldTicks = 91;
inline constexpr double kHoldTailTicks = 1;

}  // namespace cobalt::title_layout
