/*
 * Builds a page as PDF operator text, appended to one string in drawing order. The shapes and
 * texts set their colour and pen through fill and stroke, which remember the last operators
 * written and skip repeats. take hands the page over and forgets that state, so one canvas can
 * serve page after page.
 */
#include "report/pdf_canvas.h"

#include <utility>

#include "host/paper/pdf_writer.h"
#include "report/helvetica_widths.h"

namespace cobalt {

namespace {

std::string colourOperands(Rgb c) { return pdfNumber(c.r) + " " + pdfNumber(c.g) + " " + pdfNumber(c.b); }

// A circle as four Bezier quarters (the control points at 0.5523 of the radius).
constexpr float kCircleControl = 0.5523f;

}  // namespace

// Compares the operator text rather than the floats, so colours that print alike count as the
// same. The remembered text starts empty, so even black is written once.
void PdfCanvas::fill(Rgb colour) {
  std::string wanted = colourOperands(colour) + " rg\n";
  if (wanted != fill_) ops_ += fill_ = std::move(wanted);
}

void PdfCanvas::stroke(Rgb colour, float lineWidth, float dash) {
  std::string wanted = colourOperands(colour) + " RG\n";
  if (wanted != stroke_) ops_ += stroke_ = std::move(wanted);
  wanted = pdfNumber(lineWidth) + " w\n";
  if (wanted != width_) ops_ += width_ = std::move(wanted);
  // A dash stays in force until replaced, so a solid line after a dashed one must write "[] 0 d"
  // itself.
  wanted = dash > 0 ? "[" + pdfNumber(dash) + "] 0 d\n" : "[] 0 d\n";
  if (wanted != dash_) ops_ += dash_ = std::move(wanted);
}

void PdfCanvas::point(PdfPoint p, const char* op) { ops_ += pdfNumber(p.x) + " " + pdfNumber(p.y) + " " + op + "\n"; }

// Glyphs are painted with the fill colour, so the stroke state plays no part.
void PdfCanvas::text(float x, float baseline, float size, bool bold, std::string_view bytes, Rgb colour) {
  fill(colour);
  ops_ += std::string("BT /F") + (bold ? "2 " : "1 ") + pdfNumber(size) + " Tf " + pdfNumber(x) + " " +
          pdfNumber(baseline) + " Td " + pdfString(toWinAnsiText(bytes)) + " Tj ET\n";
}

// The matrix 0 1 -1 0 turns the writing direction (1, 0) into (0, 1), up the page; Tm also carries
// the position, in place of Td.
void PdfCanvas::textUpwards(float x, float baseline, float size, bool bold, std::string_view bytes, Rgb colour) {
  fill(colour);
  ops_ += std::string("BT /F") + (bold ? "2 " : "1 ") + pdfNumber(size) + " Tf 0 1 -1 0 " + pdfNumber(x) + " " +
          pdfNumber(baseline) + " Tm " + pdfString(toWinAnsiText(bytes)) + " Tj ET\n";
}

float PdfCanvas::width(float size, bool bold, std::string_view bytes) {
  return helveticaWidth(toWinAnsiText(bytes), bold, size);
}

void PdfCanvas::box(float x, float y, float width, float height, Rgb fillColour, Rgb lineColour, float lineWidth) {
  fill(fillColour);
  stroke(lineColour, lineWidth, 0);
  ops_ += pdfNumber(x) + " " + pdfNumber(y) + " " + pdfNumber(width) + " " + pdfNumber(height) + " re B\n";
}

void PdfCanvas::line(const std::vector<PdfPoint>& points, Rgb colour, float lineWidth, float dash) {
  // Returns before touching the pen, so callers may pass an empty or one-point run.
  if (points.size() < 2) return;
  stroke(colour, lineWidth, dash);
  point(points.front(), "m");
  for (size_t i = 1; i < points.size(); ++i) point(points[i], "l");
  ops_ += "S\n";
}

void PdfCanvas::dot(PdfPoint c, float r, Rgb colour) {
  fill(colour);
  const float k = r * kCircleControl;
  auto curve = [&](float x1, float y1, float x2, float y2, float x3, float y3) {
    ops_ += pdfNumber(x1) + " " + pdfNumber(y1) + " " + pdfNumber(x2) + " " + pdfNumber(y2) + " " + pdfNumber(x3) + " " +
            pdfNumber(y3) + " c\n";
  };
  // Four quarters run counter-clockwise, each starting where the last ended. With radius 1 the
  // first goes from (1, 0) to (0, 1) off the centre, with control points (1, 0.5523) and (0.5523,
  // 1).
  point({c.x + r, c.y}, "m");
  curve(c.x + r, c.y + k, c.x + k, c.y + r, c.x, c.y + r);
  curve(c.x - k, c.y + r, c.x - r, c.y + k, c.x - r, c.y);
  curve(c.x - r, c.y - k, c.x - k, c.y - r, c.x, c.y - r);
  curve(c.x + k, c.y - r, c.x + r, c.y - k, c.x + r, c.y);
  ops_ += "f\n";
}

std::string PdfCanvas::take() {
  // A new page's content starts from the default graphics state; text remembered from the old page
  // would suppress operators the new one needs.
  fill_.clear();
  stroke_.clear();
  width_.clear();
  dash_.clear();
  return std::exchange(ops_, {});
}

}  // namespace cobalt
