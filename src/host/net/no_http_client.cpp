#include "host/net/http_client.h"

namespace cobalt {

// The browser sends from its page (fetch), not through the program.
std::unique_ptr<HttpClient> makeHttpClient() { return nullptr; }

}  // namespace cobalt
