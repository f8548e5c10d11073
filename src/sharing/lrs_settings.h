#pragma once
// Where a teacher's learning record store is and the key to it: lrs.conf in the per-user
// config folder, lines `endpoint = URL`, `key = K`, `secret = S` and, when the school keeps its
// accounts under another address than the store's, `homepage = URL`; a child the school knows by
// an account id of its own, `account NAME = ID` (the child's name as the program shows it);
// `#` starts a comment.
// The secret is never shown whole (maskedSecret).
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {

inline constexpr const char* kLrsSettingsFileName = "lrs.conf";

struct LrsSettings {
  std::string endpoint;  // ends in '/': statements are at endpoint + "statements"
  std::string key;
  std::string secret;
  std::string homePage;  // the accounts' home page (default: the endpoint's server)
  std::map<std::string, std::string> accounts;  // account ids by the child's name in capitals
};

struct LrsSettingsRead {
  std::optional<LrsSettings> settings;
  std::string error;  // "line 3: ..." when the text cannot be used
};

LrsSettingsRead parseLrsSettings(std::string_view text);

// "********" with the last two characters of a long secret: enough to tell two apart.
std::string maskedSecret(std::string_view secret);

}  // namespace cobalt
