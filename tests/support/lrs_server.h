#pragma once
// A real learning record store on loopback for the tests: redis-server (the distribution's) and
// the xAPI statement service of tests/sharing/node_modules (npm: xapi-statements), each on a
// free port, started by the test and stopped when it ends. The statements are read back through
// the store's own API and checked with the xAPI validation library.
#include <nlohmann/json.hpp>
#include <string>
#include <sys/types.h>

namespace cobalt::test {

// Why the record store cannot run on this machine (no redis-server, tests/sharing not
// installed); empty when it can.
std::string lrsUnavailable();

class LrsServer {
 public:
  LrsServer();   // redis started; the store itself with start()
  ~LrsServer();  // both stopped
  LrsServer(const LrsServer&) = delete;
  LrsServer& operator=(const LrsServer&) = delete;

  // Starts the store (again) and waits until it answers; false if it never did.
  bool start();
  void stop();
  bool running() const { return lrs_ > 0; }

  int port() const { return lrsPort_; }
  std::string endpoint() const;  // "http://127.0.0.1:PORT/xAPI/"
  // Every statement the store holds (its own GET, following `more`).
  nlohmann::json statements() const;

 private:
  std::string folder_;
  int redisPort_ = 0;
  int lrsPort_ = 0;
  pid_t redis_ = -1;
  pid_t lrs_ = -1;
};

// The xAPI validation library's warnings for each statement; empty when all are valid.
std::string xapiValidationWarnings(const nlohmann::json& statements);

}  // namespace cobalt::test
