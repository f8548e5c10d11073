#pragma once
// What a PDF shows, read back with poppler's `pdftotext -bbox`: each page's size and its
// words with their boxes (points, from the top-left corner).
#include <filesystem>
#include <string>
#include <vector>

namespace cobalt::test {

struct PdfWord {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;  // UTF-8
};

struct PdfPageWords {
  double width = 0, height = 0;
  std::vector<PdfWord> words;

  // The words in rows: words whose baselines lie within `tolerance` points of each other,
  // top to bottom, each row left to right.
  std::vector<std::vector<PdfWord>> rows(double tolerance = 2) const;
};

bool havePdfToText();
// Empty when the file cannot be read.
std::vector<PdfPageWords> pdfWords(const std::filesystem::path& pdf);

}  // namespace cobalt::test
