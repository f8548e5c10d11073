#pragma once
// The paper a locale prints on: Letter in the countries that use it, A4 everywhere else.
#include <functional>
#include <optional>
#include <string_view>

namespace cobalt {

enum class Paper { A4, Letter };

struct PaperSize {
  double widthMm = 0;
  double heightMm = 0;
};

PaperSize paperSize(Paper paper);

// "a4" or "letter", any letter case; nullopt for anything else.
std::optional<Paper> parsePaper(std::string_view name);

// The paper of a locale name such as "de_DE.UTF-8" or "en_US@x", by its territory.
// nullopt for a name without one ("C", "POSIX", "").
std::optional<Paper> paperOfLocale(std::string_view localeName);

// The paper of the locale: LC_PAPER, else LC_ALL, else LANG (the first that is set and not
// empty decides); A4 when it names no territory. `variable` reads the environment.
Paper paperFromEnvironment(const std::function<const char*(const char*)>& variable);

}  // namespace cobalt
