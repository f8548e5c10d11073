/*
 * Runs a redis-server and a Node statement service as child processes on loopback ports, then
 * reads back and validates the statements they hold. The constructor makes a scratch folder and
 * starts redis in it; start() launches the service against that redis and polls until a real query
 * succeeds, so it has to come before statements(). The service's port is picked once, in the
 * constructor, which keeps endpoint() the same across stop() and a new start(), while redis runs
 * on until the destructor.
 */
#include "support/lrs_server.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "host/net/http_client.h"

namespace cobalt::test {

namespace fs = std::filesystem;

namespace {

fs::path sharingFolder() { return fs::path(COBALT_SOURCE_DIR) / "tests" / "sharing"; }
fs::path lrsMain() { return sharingFolder() / "node_modules" / "xapi-statements" / "dist" / "index.js"; }

// Tries the PATH folders in order and returns the first executable match, or an empty string. With
// "/usr/bin:/bin" the pieces start at 0 and 9; the next start, 14, is past the length of 13 and
// ends the loop.
std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return "";
}

// Binding to port 0 lets the kernel pick an unused port, which getsockname then reads back. The
// socket is closed again so that the server itself can bind the number.
int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Returns the child's pid at once, without waiting for the program to come up; callers poll for
// that. The child leads its own process group, so a Ctrl-C at the terminal does not reach it
// directly. A failed exec shows only as exit status 127.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment, const fs::path& log,
            const fs::path& folder) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::setpgid(0, 0);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (out >= 0) {
    ::dup2(out, 1);
    ::dup2(out, 2);
  }
  // _exit, not exit: the forked copy must not run the test process's exit handlers or flush its
  // buffered output a second time.
  if (::chdir(folder.c_str()) != 0) ::_exit(127);
  // putenv keeps the pointer instead of copying, so the strings must live until execv;
  // `environment` does. They are added to the inherited variables.
  for (const auto& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Asks with SIGTERM, polls for about 2 seconds (100 times 20 ms), then kills. Either way waitpid
// reaps the child and pid becomes -1, so a second call does nothing. The guard matters because
// kill() with 0 or -1 would signal whole groups of processes.
void end(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

bool accepting(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

std::string lrsUnavailable() {
  if (onPath("redis-server").empty()) return "redis-server is not installed (scripts/install-deps --tests)";
  if (onPath("node").empty()) return "node is not installed";
  if (!fs::exists(lrsMain())) return "tests/sharing has no node_modules (cd tests/sharing && npm ci)";
  return "";
}

LrsServer::LrsServer() {
  char pattern[] = "/tmp/cobalt-lrs-XXXXXX";
  folder_ = ::mkdtemp(pattern);
  redisPort_ = freePort();
  redis_ = spawn({onPath("redis-server"), "--port", std::to_string(redisPort_), "--bind", "127.0.0.1", "--save", "",
                  "--appendonly", "no", "--dir", folder_},
                 {}, fs::path(folder_) / "redis.log", folder_);
  for (int i = 0; i < 200 && !accepting(redisPort_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  // Picked after the wait for redis, whose port is by then in use and will not be handed out
  // again.
  lrsPort_ = freePort();
}

LrsServer::~LrsServer() {
  // The service goes before the redis it depends on, and the folder last, since both children work
  // and log in it.
  stop();
  end(redis_);
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

bool LrsServer::start() {
  if (lrs_ > 0) return true;
  const std::string redisUrl = "redis://127.0.0.1:" + std::to_string(redisPort_) + "/0";
  lrs_ = spawn({onPath("node"), lrsMain().string()},
               {"AUTH_REPO=test", "EVENTS_REPO=redis", "REDIS_URL=" + redisUrl, "MODELS_REPO=memory",
                "STORAGE_REPO=local", "EXPRESS_PORT=" + std::to_string(lrsPort_), "NODE_NO_WARNINGS=1"},
               fs::path(folder_) / "lrs.log", folder_);
  const auto client = makeHttpClient();
  for (int i = 0; i < 300; ++i) {
    // An open port alone does not prove the service can answer, so a GET must also return 200. The
    // sleeps add up to 15 seconds (300 times 50 ms), with request time on top.
    if (accepting(lrsPort_)) {
      HttpRequest request;
      request.url = endpoint() + "statements";
      request.headers = {"X-Experience-API-Version: 1.0.3"};
      request.timeoutSeconds = 5;
      if (client->send(request).status == 200) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void LrsServer::stop() { end(lrs_); }

std::string LrsServer::endpoint() const { return "http://127.0.0.1:" + std::to_string(lrsPort_) + "/xAPI/"; }

nlohmann::json LrsServer::statements() const {
  nlohmann::json all = nlohmann::json::array();
  const auto client = makeHttpClient();
  std::string url = endpoint() + "statements?limit=100";
  // The page limit ends the loop even if `more` never comes back empty.
  for (int page = 0; page < 100 && !url.empty(); ++page) {
    HttpRequest request;
    request.url = url;
    request.user = "reader";
    request.password = "reader";
    request.headers = {"X-Experience-API-Version: 1.0.3"};
    const HttpAnswer answer = client->send(request);
    if (answer.status != 200) throw std::runtime_error("the LRS answered " + std::to_string(answer.status) + answer.failure);
    const auto body = nlohmann::json::parse(answer.body);
    for (const auto& statement : body.at("statements")) all.push_back(statement);
    const std::string more = body.value("more", "");
    // `more` is joined to the bare host and port, not to endpoint(), which already ends in /xAPI/.
    url = more.empty() ? "" : "http://127.0.0.1:" + std::to_string(lrsPort_) + more;
  }
  return all;
}

std::string xapiValidationWarnings(const nlohmann::json& statements) {
  char pattern[] = "/tmp/cobalt-xapi-XXXXXX";
  const int fd = ::mkstemp(pattern);
  const std::string text = statements.dump();
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "cannot write " + std::string(pattern);
  ::close(fd);
  // stderr is merged in, so a crash message from node also comes back as a warning.
  const std::string command = "node " + (sharingFolder() / "validate.js").string() + " < " + pattern + " 2>&1";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = ::pclose(pipe);
    // A silent failure would otherwise return an empty string, which callers read as valid.
    if (status != 0 && output.empty()) output = "the validator failed";
  }
  ::unlink(pattern);
  return output;
}

}  // namespace cobalt::test
