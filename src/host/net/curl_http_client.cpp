/*
 * Sends one HTTP request per call through libcurl and gathers the answer in memory. send makes a
 * fresh handle, sets it up from the request, and blocks in curl_easy_perform while takeBody
 * collects the body in a Taken on send's stack. Afterwards either status and body are filled in or
 * failure is, and the handle and the header list are freed on both paths.
 */
#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "host/net/http_client.h"

namespace cobalt {

namespace {

struct Taken {
  std::string body;
  bool tooLarge = false;
};

// libcurl calls this for each piece of the body. Returning another count than it was given makes
// the transfer fail, and tooLarge lets send tell this failure from the others. The test comes
// before the append, so the body never passes the limit.
size_t takeBody(char* data, size_t size, size_t count, void* user) {
  auto* taken = static_cast<Taken*>(user);
  const size_t bytes = size * count;
  if (taken->body.size() + bytes > kMostAnswerBytes) {
    taken->tooLarge = true;
    return 0;  // ends the transfer
  }
  taken->body.append(data, bytes);
  return bytes;
}

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient() {
    // The library's global set-up is needed once per process, however many clients are made and on
    // whichever threads.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  }

  HttpAnswer send(const HttpRequest& request) override {
    HttpAnswer answer;
    CURL* curl = curl_easy_init();
    if (!curl) {
      answer.failure = "the network library could not start";
      return answer;
    }
    Taken taken;
    curl_slist* headers = nullptr;
    for (const auto& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Only the web's two protocols, no redirects (the key would follow them), certificates checked.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which do not mix with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Connecting gets at most 10 seconds of the whole: 10 of the default 20, but all of a timeout
    // of 5.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(request.timeoutSeconds, 10L));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    if (!request.user.empty()) {
      curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
      curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
      curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    }
    if (request.method == "POST") {
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      // libcurl keeps only this pointer, so the body must stay alive until the transfer ends; the
      // size is given apart, so zero bytes do not cut it short.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &taken);
    const CURLcode code = curl_easy_perform(curl);
    // A 404 or 500 counts as CURLE_OK too: failure is for transfers that broke, and judging the
    // status is left to the caller.
    if (code == CURLE_OK) {
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
      answer.body = std::move(taken.body);
    } else {
      answer.failure = taken.tooLarge ? "the answer was too large" : curl_easy_strerror(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
  }
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace cobalt
