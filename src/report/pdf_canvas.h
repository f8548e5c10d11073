#pragma once
// One page of the report drawn as PDF content operators, in points from the page's bottom-left
// corner: filled and outlined boxes, lines (solid or dashed), dots and texts in Helvetica
// (/F1) or Helvetica-Bold (/F2). The page's operators are taken when it is done.
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

struct Rgb {
  float r = 0;
  float g = 0;
  float b = 0;
};

inline Rgb grey(float level) { return {level, level, level}; }

struct PdfPoint {
  float x = 0;
  float y = 0;
};

class PdfCanvas {
 public:
  // Texts are bytes of the package's character set.
  void text(float x, float baseline, float size, bool bold, std::string_view bytes, Rgb colour = {});
  // Turned a quarter to the left, reading upwards from (x, baseline).
  void textUpwards(float x, float baseline, float size, bool bold, std::string_view bytes, Rgb colour = {});
  static float width(float size, bool bold, std::string_view bytes);

  void box(float x, float y, float width, float height, Rgb fill, Rgb line, float lineWidth);
  // A line through the points; `dash` > 0 draws it in dashes and gaps of that length.
  void line(const std::vector<PdfPoint>& points, Rgb colour, float lineWidth, float dash = 0);
  void dot(PdfPoint centre, float radius, Rgb colour);

  // The page's operators; the canvas is empty again after.
  std::string take();

 private:
  void fill(Rgb colour);
  void stroke(Rgb colour, float lineWidth, float dash);
  void point(PdfPoint p, const char* op);

  std::string ops_;
  // What the page's graphics state holds, so that each is set only when it changes.
  std::string fill_, stroke_, width_, dash_;
};

}  // namespace cobalt
