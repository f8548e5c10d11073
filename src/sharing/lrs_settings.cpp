/*
 * Turns the text of lrs.conf into settings that are either complete or absent. readSettingLines
 * hands each line to the lambda, which stores the value or returns a complaint. Only after all
 * lines are read are the required ones checked and the default home page worked out, so the order
 * of lines in the file does not matter.
 */
#include "sharing/lrs_settings.h"

#include "host/net/http_client.h"
#include "sharing/xapi_statement.h"
#include "shared/records/setting_lines.h"

namespace cobalt {

namespace {

std::string serverOf(const std::string& url) {
  const size_t hostStart = url.find("//");
  if (hostStart == std::string::npos) return url;
  const size_t end = url.find('/', hostStart + 2);
  // The slash after the host is kept, and added when the address ends at the host.
  return end == std::string::npos ? url + "/" : url.substr(0, end + 1);
}

}  // namespace

LrsSettingsRead parseLrsSettings(std::string_view text) {
  LrsSettingsRead read;
  LrsSettings settings;
  bool hasEndpoint = false, hasKey = false, hasSecret = false;
  read.error = readSettingLines(text, [&](const SettingLine& line) -> std::string {
    if (!line.hasEquals) return "a setting is written name = value";
    const std::string& name = line.name;
    const std::string& value = line.value;
    if (value.empty()) return "\"" + name + "\" has no value";
    if (name == "endpoint") {
      // The closing slash is needed because "statements" is later appended directly.
      settings.endpoint = value.back() == '/' ? value : value + "/";
      hasEndpoint = true;
      const std::string refusal = credentialsRefusal(settings.endpoint);
      if (!refusal.empty()) return "endpoint " + addressShown(value) + ": " + refusal;
    } else if (name == "key") {
      settings.key = value;
      hasKey = true;
    } else if (name == "secret") {
      settings.secret = value;
      hasSecret = true;
    } else if (name == "homepage") {
      // The eight characters of "account " are cut off to leave the child's name. "account" with
      // no name after it falls through to the unknown setting.
      settings.homePage = value;
    } else if (name.rfind("account ", 0) == 0 && !trimmedSetting(name.substr(8)).empty()) {
      // accountKey makes the letter case of the name irrelevant; a second line for the same child
      // replaces the first.
      settings.accounts[accountKey(trimmedSetting(name.substr(8)))] = value;
    } else {
      return "unknown setting \"" + name + "\" (endpoint, key, secret, homepage, account NAME)";
    }
    return "";
  });
  if (!read.error.empty()) return read;
  if (!hasEndpoint || !hasKey || !hasSecret) {
    read.error = std::string("missing ") + (!hasEndpoint ? "endpoint" : !hasKey ? "key" : "secret") + " = ...";
    return read;
  }
  if (settings.homePage.empty()) settings.homePage = serverOf(settings.endpoint);
  read.settings = settings;
  return read;
}

std::string maskedSecret(std::string_view secret) {
  // Two characters of a short secret would give away too much of it, so below 12 characters none
  // is shown.
  if (secret.size() < 12) return "********";
  return "********" + std::string(secret.substr(secret.size() - 2));
}

}  // namespace cobalt
