// Build-time tool: writes the package's icon (host/icon.h) into an icon theme folder, as PNG
// at whole-unit sizes and as SVG for the scalable size.
//   make_icons OUTDIR SIZE...  ->  OUTDIR/hicolor/SIZExSIZE/apps/cobalt-math.png for each SIZE (a
//                                  multiple of 16) and OUTDIR/hicolor/scalable/apps/cobalt-math.svg
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/disk/files.h"
#include "host/screen/icon.h"
#include "host/screen/png.h"
#include "host/screen/screen.h"

namespace {

namespace fs = std::filesystem;
using namespace cobalt;

// Checks the whole command line before touching the disk, so a bad size ends the run with 2 and no
// file written. Each size then becomes a scale for iconPicture, whose pixels go out as PNG. The
// SVG is built straight from the icon's units, needs no size and is written last, even when no
// sizes are given. An exception while writing ends the run with 1 and leaves the files already
// written in place.
constexpr const char* kIconName = "cobalt-math";

std::string hexColour(int colour) {
  // Exactly fits "#", six hex digits and the closing null; a colour above 0xFFFFFF would lose its
  // last digit.
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(displayColour(colour)));
  return text;
}

// One rectangle for every run of units of one colour in a row.
std::string iconSvg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 16\" "
      "shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < kIconUnits; ++y) {
    for (int x = 0; x < kIconUnits;) {
      const int colour = iconUnitColour(x, y);
      int end = x + 1;
      while (end < kIconUnits && iconUnitColour(end, y) == colour) ++end;
      // A negative colour draws no rectangle, so those units stay transparent. A run over x 3 to 5
      // stops with end at 6, giving width 3, and the scan resumes at 6.
      if (colour >= 0)
        svg += "  <rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(end - x) + "\" height=\"1\" fill=\"" + hexColour(colour) + "\"/>\n";
      x = end;
    }
  }
  return svg + "</svg>\n";
}

void writeText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushing here brings out a failed open or a full disk, which the destructor would swallow.
  if (!out.flush()) throw FileError("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> scales;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    // atoi gives 0 for text that is no number, and 0 and -16 both divide evenly, so the lower
    // bound is what refuses them.
    if (size < kIconUnits || size % kIconUnits != 0) {
      std::fprintf(stderr, "make_icons: a size must be a multiple of %d, not %s\n", kIconUnits, argv[i]);
      return 2;
    }
    // With 16 units a side, size 48 is kept as scale 3.
    scales.push_back(size / kIconUnits);
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_icons OUTDIR SIZE...\n");
    return 2;
  }
  try {
    const fs::path theme = fs::path(argv[1]) / "hicolor";
    for (const int scale : scales) {
      const IconPicture picture = iconPicture(scale);
      const std::string size = std::to_string(picture.size);
      const fs::path folder = theme / (size + "x" + size) / "apps";
      fs::create_directories(folder);
      writeRgbaPng(picture.size, picture.size, picture.rgba, folder / (std::string(kIconName) + ".png"));
    }
    const fs::path scalable = theme / "scalable" / "apps";
    fs::create_directories(scalable);
    writeText(scalable / (std::string(kIconName) + ".svg"), iconSvg());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_icons: %s\n", error.what());
    return 1;
  }
  return 0;
}
