// lrs.conf with any bytes (a teacher's hand edit): either it is refused with a reason, or its
// endpoint is one the key may be sent to and every setting is there; the secret is never shown
// whole.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/net/http_client.h"
#include "sharing/lrs_settings.h"

namespace {

void check(bool good) {
  if (!good) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const cobalt::LrsSettingsRead read = cobalt::parseLrsSettings(text);
  check(read.settings.has_value() == read.error.empty());
  if (!read.settings) return 0;
  check(cobalt::credentialsRefusal(read.settings->endpoint).empty());
  check(!read.settings->key.empty() && !read.settings->secret.empty() && !read.settings->homePage.empty());
  const std::string masked = cobalt::maskedSecret(read.settings->secret);
  check(read.settings->secret.size() < 3 || masked.find(read.settings->secret) == std::string::npos);
  return 0;
}
