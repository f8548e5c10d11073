#pragma once
// Requests to a web service (a learning record store), behind an interface the app hands to
// what sends: the desktop's is libcurl (curl_http_client.h); tests use it against real servers
// on loopback. Every request is bounded in time and in what it takes back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::string user;      // HTTP Basic, when not empty
  std::string password;
  std::vector<std::string> headers;  // "Name: value"
  std::string body;
  long timeoutSeconds = 20;
};

struct HttpAnswer {
  long status = 0;       // the HTTP status; 0 when no answer came
  std::string body;      // at most kMostAnswerBytes
  std::string failure;   // why no answer came (refused, no such host, TLS), empty when one did
};

inline constexpr size_t kMostAnswerBytes = 4 * 1024 * 1024;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpAnswer send(const HttpRequest& request) = 0;
};

// Why a key and secret may not be sent to this address: empty for https://, and for http://
// to a loopback address (127.0.0.0/8, [::1], localhost); a reason otherwise.
std::string credentialsRefusal(std::string_view url);

// The address as it may be shown: a name and password written into it ("https://u:p@host/")
// left out, so a secret never reaches the screen or a log.
std::string addressShown(std::string_view url);

// The desktop's client (libcurl); nullptr where the build has none.
std::unique_ptr<HttpClient> makeHttpClient();

}  // namespace cobalt
