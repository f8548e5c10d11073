/*
 * Judges from the text of an address alone whether a key may be sent there, and makes a form of it
 * for showing. credentialsRefusal works on a lowercased copy, cuts out what stands between // and
 * the next /, ? or #, and asks isLoopbackHost only for plain http. addressShown keeps the spelling
 * as given. No name is looked up.
 */
#include <algorithm>
#include <cctype>

#include "host/net/http_client.h"

namespace cobalt {

namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Expects the host in lower case, without its port and with an IPv6 address still in brackets.
// 127.example.com fails at its first letter, 127.1 for having one dot.
bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.a.b.c, digits and dots only
  if (host.rfind("127.", 0) != 0) return false;
  int dots = 0;
  for (const char c : host) {
    if (c == '.') ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return dots == 3;
}

}  // namespace

std::string credentialsRefusal(std::string_view url) {
  const std::string text = lowered(url);
  const bool https = text.rfind("https://", 0) == 0;
  const bool http = text.rfind("http://", 0) == 0;
  if (!https && !http) return "the address must start with https://";
  const size_t hostStart = text.find("//") + 2;
  const size_t hostEnd = text.find_first_of("/?#", hostStart);
  const std::string authority = text.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  if (authority.empty()) return "the address names no server";
  if (authority.find('@') != std::string::npos) return "the address may not hold a name or password (use key = and secret =)";
  if (https) return "";
  std::string host = authority;
  // An IPv6 address has colons of its own, so its port is cut after the bracket: [::1]:8080 gives
  // [::1].
  if (host.front() == '[') {
    const size_t close = host.find(']');
    host = close == std::string::npos ? host : host.substr(0, close + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  if (isLoopbackHost(host)) return "";
  return "plain http:// would send the key and secret readable on the network: use https://";
}

std::string addressShown(std::string_view url) {
  const size_t scheme = url.find("//");
  if (scheme == std::string_view::npos) return std::string(url);
  const size_t hostStart = scheme + 2;
  const size_t hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
  const size_t at = url.substr(0, hostEnd).rfind('@');
  if (at == std::string_view::npos || at < hostStart) return std::string(url);
  return std::string(url.substr(0, hostStart)) + "...@" + std::string(url.substr(at + 1));
}

}  // namespace cobalt
