#pragma once
// The title screen both start-up programs open with: the tiled field, four framed text
// windows with shadows, and the silent pause that holds it up.
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

class Host;

// What tells the two disks' titles apart: the disk line under the package's name, and the
// version line, a setting of each build (program version and year notice).
struct TitleDisk {
  const char* diskLine;
  const char* versionSetting;
};
extern const TitleDisk kFirstDisk;
extern const TitleDisk kSecondDisk;

struct TextWindow {
  std::vector<std::string> lines;  // printed as they are, leading blanks included
  int windowCol = 1;               // text starts in column windowCol + 1
  int windowRow = 1;               // line i (from 1) is printed in row windowRow + i
  int frameColour = 3;             // 0..3
};

// The shadow's colour for a frame colour: 0, 1, 2, 3 give 3, 2, 1, 2.
int shadowColourFor(int frameColour);

// Graphics mode, 40 columns, blue background, palette 1, cleared.
void setUpTitleScreen(Host& host);
// The colour-1 field and the grid of tiles on it.
void drawTileField(Host& host);
// Shadow, frame, interior and text of one window; nothing when it has no lines or sits
// above or left of the screen. Text that would run past the right edge is cut there.
void drawTextWindow(Host& host, const TextWindow& window);

// A disk's version line as its setting gives it, with a blank added at an end that has none.
std::string versionLine(const TitleDisk& disk);
// The four windows of the title, in drawing order. The version and the name windows move
// left when their text would not fit in their places.
std::vector<TextWindow> titleWindows(const TitleDisk& disk, std::string_view childName);

// The whole title: set-up, field, windows, then the pause of about five seconds. A note (when
// there is one) stands on the bottom row.
void showTitleScreen(Host& host, const TitleDisk& disk, std::string_view childName, std::string_view note = {});

}  // namespace cobalt
