#include "sharing/lrs_settings.h"

#include "host/net/http_client.h"
#include "sharing/xapi_statement.h"

namespace cobalt {

namespace {

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::string serverOf(const std::string& url) {
  const size_t hostStart = url.find("//");
  if (hostStart == std::string::npos) return url;
  const size_t end = url.find('/', hostStart + 2);
  return end == std::string::npos ? url + "/" : url.substr(0, end + 1);
}

}  // namespace

LrsSettingsRead parseLrsSettings(std::string_view text) {
  LrsSettingsRead read;
  LrsSettings settings;
  bool hasEndpoint = false, hasKey = false, hasSecret = false;
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const std::string at = "line " + std::to_string(number) + ": ";
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
      read.error = at + "a setting is written name = value";
      return read;
    }
    const std::string name = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (value.empty()) {
      read.error = at + "\"" + name + "\" has no value";
      return read;
    }
    if (name == "endpoint") {
      settings.endpoint = value.back() == '/' ? value : value + "/";
      hasEndpoint = true;
    } else if (name == "key") {
      settings.key = value;
      hasKey = true;
    } else if (name == "secret") {
      settings.secret = value;
      hasSecret = true;
    } else if (name == "homepage") {
      settings.homePage = value;
    } else if (name.rfind("account ", 0) == 0 && !trimmed(name.substr(8)).empty()) {
      settings.accounts[accountKey(trimmed(name.substr(8)))] = value;
    } else {
      read.error = at + "unknown setting \"" + name + "\" (endpoint, key, secret, homepage, account NAME)";
      return read;
    }
    if (name == "endpoint") {
      const std::string refusal = credentialsRefusal(settings.endpoint);
      if (!refusal.empty()) {
        read.error = at + "endpoint " + addressShown(value) + ": " + refusal;
        return read;
      }
    }
  }
  if (!hasEndpoint || !hasKey || !hasSecret) {
    read.error = std::string("missing ") + (!hasEndpoint ? "endpoint" : !hasKey ? "key" : "secret") + " = ...";
    return read;
  }
  if (settings.homePage.empty()) settings.homePage = serverOf(settings.endpoint);
  read.settings = settings;
  return read;
}

std::string maskedSecret(std::string_view secret) {
  if (secret.size() < 12) return "********";
  return "********" + std::string(secret.substr(secret.size() - 2));
}

}  // namespace cobalt
