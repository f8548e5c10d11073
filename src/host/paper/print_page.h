#pragma once
// A printed page as a program composes it: texts placed on the paper in millimetres from the
// sheet's top-left corner, in the printer's fixed-width font, and ruled lines to write on.
// The page also carries its text as a line printer would print it: the trace and a text
// printer get those lines, a PDF gets the placed texts.
#include <string>
#include <string_view>
#include <vector>

#include "host/paper/paper.h"

namespace cobalt {

inline constexpr double kMmPerPoint = 25.4 / 72.0;
// Every character of the printer's font (Courier) advances 0.6 of the font size.
inline constexpr double kFixedAdvanceEm = 0.6;

// Width of `text` at `sizePt`, in millimetres.
inline double fixedTextWidthMm(std::string_view text, double sizePt) {
  return static_cast<double>(text.size()) * kFixedAdvanceEm * sizePt * kMmPerPoint;
}

struct PlacedText {
  double xMm = 0;         // left edge of the first character
  double baselineMm = 0;  // from the top of the sheet
  double sizePt = 11;
  bool bold = false;
  std::string text;  // bytes of the package's character set
};

struct RuledLine {
  double x1Mm = 0;
  double y1Mm = 0;
  double x2Mm = 0;
  double y2Mm = 0;
  double widthPt = 0.5;
};

struct PrintPage {
  std::vector<std::string> lines;  // the page as a line printer prints it, form feed last
  std::vector<PlacedText> texts;
  std::vector<RuledLine> rules;
};

// What the teacher chose for printouts; programs lay their pages out by it.
struct PrintPreferences {
  Paper paper = Paper::A4;
  bool answerKeys = false;      // an answer page after each worksheet
  bool blankNameLine = false;   // the name line left to write on (a class set)
};

}  // namespace cobalt
