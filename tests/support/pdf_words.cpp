/*
 * Runs pdftotext, collects its output and picks out the page and word tags in document order, so
 * each word lands on the page opened last before it. A page's words can then be grouped into rows
 * by their lower edges.
 */
#include "support/pdf_words.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace cobalt::test {

namespace {

std::string unescaped(std::string text) {
  // The ampersand entity comes last, so that an escaped "&amp;lt;" ends as "&lt;" and not as "<".
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, ch] : entities)
    for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::string(entity).size(), ch);
  return text;
}

}  // namespace

std::vector<std::vector<PdfWord>> PdfPageWords::rows(double tolerance) const {
  std::vector<PdfWord> sorted = words;
  std::sort(sorted.begin(), sorted.end(), [](const PdfWord& a, const PdfWord& b) { return a.yMax < b.yMax; });
  std::vector<std::vector<PdfWord>> out;
  for (const PdfWord& word : sorted) {
    // The distance is taken from the row's first word, not its last: with tolerance 2, lower edges
    // 100, 101.5 and 103 give one row of 100 and 101.5 and a second row of 103.
    if (out.empty() || word.yMax - out.back().front().yMax > tolerance) out.emplace_back();
    out.back().push_back(word);
  }
  for (auto& row : out)
    std::sort(row.begin(), row.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
  return out;
}

bool havePdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

std::vector<PdfPageWords> pdfWords(const std::filesystem::path& pdf) {
  std::string html;
  const std::string command = "pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null";
  // If the pipe cannot be opened, or the tool prints nothing, html stays empty and so does the
  // result.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) html.append(buffer, n);
    pclose(pipe);
  }
  std::vector<PdfPageWords> pages;
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  static const std::regex either(R"re(<page [^>]*>|<word [^>]*>[^<]*</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), either); it != std::sregex_iterator(); ++it) {
    const std::string piece = it->str();
    std::smatch m;
    if (std::regex_match(piece, m, page)) {
      pages.push_back(PdfPageWords{std::stod(m[1]), std::stod(m[2]), {}});
    } else if (std::regex_match(piece, m, word) && !pages.empty()) {
      pages.back().words.push_back(
          PdfWord{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), unescaped(m[5])});
    }
  }
  return pages;
}

}  // namespace cobalt::test
