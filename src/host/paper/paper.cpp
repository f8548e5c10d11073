#include "host/paper/paper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace cobalt {

namespace {

// Territories whose locales print on Letter (the C library's LC_PAPER data).
constexpr std::array<std::string_view, 15> kLetterTerritories = {
    "US", "CA", "MX", "PR", "PH", "CL", "CO", "VE", "CR", "GT", "PA", "SV", "NI", "DO", "BZ"};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

PaperSize paperSize(Paper paper) {
  return paper == Paper::Letter ? PaperSize{215.9, 279.4} : PaperSize{210.0, 297.0};
}

std::optional<Paper> parsePaper(std::string_view name) {
  const std::string wanted = lower(name);
  if (wanted == "a4") return Paper::A4;
  if (wanted == "letter") return Paper::Letter;
  return std::nullopt;
}

std::optional<Paper> paperOfLocale(std::string_view localeName) {
  const size_t underscore = localeName.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  std::string_view territory = localeName.substr(underscore + 1);
  territory = territory.substr(0, territory.find_first_of(".@"));
  if (territory.size() != 2) return std::nullopt;
  std::string upper(territory);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(), upper) != kLetterTerritories.end();
  return letter ? Paper::Letter : Paper::A4;
}

Paper paperFromEnvironment(const std::function<const char*(const char*)>& variable) {
  // The paper setting of its own comes first, even before LC_ALL: a desktop that sets LC_PAPER
  // apart from the language means the paper.
  for (const char* name : {"LC_PAPER", "LC_ALL", "LANG"}) {
    const char* value = variable(name);
    if (!value || !*value) continue;
    // The first that is set decides; a name without a territory ("C") gives the default.
    return paperOfLocale(value).value_or(Paper::A4);
  }
  return Paper::A4;
}

}  // namespace cobalt
