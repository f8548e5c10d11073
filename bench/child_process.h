#pragma once
// The built cobalt binary as a child process: started with arguments, its stdout read line by
// line, its CPU time read from /proc, stopped by its own id; or run to its end with its own
// peak memory read as it exits.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cobalt::bench {

class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& arguments) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toChild[0], 0);
      ::dup2(fromChild[1], 1);
      ::close(toChild[1]);
      ::close(fromChild[0]);
      std::vector<char*> argv;
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = ::fdopen(fromChild[0], "r");
  }
  ~ChildProcess() { stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0 && output_; }
  pid_t pid() const { return pid_; }

  // The next line the child writes; false at its end.
  bool readLine(std::string& line) {
    line.clear();
    if (!output_) return false;
    for (int c; (c = std::fgetc(output_)) != EOF;) {
      if (c == '\n') return true;
      line += static_cast<char>(c);
    }
    return !line.empty();
  }

  // User plus system CPU seconds the child has used so far.
  double cpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');
    if (end == std::string::npos) return -1;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
      if (i == 14) utime = std::stoll(field);
      if (i == 15) {
        stime = std::stoll(field);
        break;
      }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  }

  // Ends the child's input (the driver's end ends the run), then makes sure it is gone.
  void stop() {
    if (input_ >= 0) ::close(input_), input_ = -1;
    if (pid_ > 0) {
      int status = 0;
      for (int i = 0; i < 50 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) ::usleep(20000);
      if (::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
      }
      pid_ = -1;
    }
    if (output_) std::fclose(output_), output_ = nullptr;
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  std::FILE* output_ = nullptr;
};

// The cobalt binary the benchmarks start: the one built with them, or the build that
// COBALT_BENCH_BINARY names (an older one, to compare in the same run).
inline std::string cobaltBinary() {
  const char* other = std::getenv("COBALT_BENCH_BINARY");
  return other && *other ? other : COBALT_BINARY;
}

// What a process's threads did over a while, from the scheduler's own counters.
struct ThreadActivity {
  double cpuSeconds = 0;  // on a CPU, from nanosecond counters (/proc/.../schedstat)
  double wakeUps = 0;     // voluntary and involuntary context switches
  int endedThreads = 0;   // threads that ended during the sample (counted up to their last poll)
  bool ok = false;        // the process was there throughout
};

// Watches every thread of the process for `seconds`, polling every `pollSeconds`: a thread
// that ends meanwhile keeps what it did up to the last poll that saw it, one that starts
// counts from nothing.
inline ThreadActivity sampleThreads(pid_t pid, double seconds, double pollSeconds = 0.05) {
  struct Seen {
    double cpu = 0, switches = 0;
    double firstCpu = 0, firstSwitches = 0;
    bool alive = false;
  };
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  std::vector<std::pair<std::string, Seen>> seen;
  auto poll = [&](bool first) {
    for (auto& [tid, thread] : seen) thread.alive = false;
    std::vector<std::string> now;
    if (DIR* dir = ::opendir(tasks.c_str())) {
      while (dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.') now.emplace_back(entry->d_name);
      ::closedir(dir);
    } else {
      return false;
    }
    for (const std::string& tid : now) {
      std::ifstream schedstat(tasks + tid + "/schedstat");
      double ns = 0;
      if (!(schedstat >> ns)) continue;
      double switches = 0;
      std::ifstream status(tasks + tid + "/status");
      for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
          switches += std::atof(line.c_str() + line.find(':') + 1);
      auto at = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == tid; });
      if (at == seen.end()) {
        Seen fresh;
        // A thread there at the start counts from then; one born later from nothing.
        if (first) fresh.firstCpu = ns / 1e9, fresh.firstSwitches = switches;
        at = seen.insert(seen.end(), {tid, fresh});
      }
      at->second.cpu = ns / 1e9;
      at->second.switches = switches;
      at->second.alive = true;
    }
    return true;
  };
  ThreadActivity activity;
  if (!poll(true)) return activity;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  bool there = true;
  while (there && std::chrono::steady_clock::now() < until) {
    ::usleep(static_cast<useconds_t>(pollSeconds * 1e6));
    there = poll(false);
  }
  for (const auto& [tid, thread] : seen) {
    activity.cpuSeconds += thread.cpu - thread.firstCpu;
    activity.wakeUps += thread.switches - thread.firstSwitches;
    activity.endedThreads += thread.alive ? 0 : 1;
  }
  activity.ok = there;
  return activity;
}

// A field of /proc/PID/status in kilobytes ("VmHWM"), -1 when it is not there.
inline long statusKilobytes(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return -1;
}

struct MeasuredRun {
  bool ok = false;  // exited with 0
  double peakMiB = 0;
  double seconds = 0;
};

// Runs the program to its end, its input and output on /dev/null, `environment` ("NAME=value")
// added to its own. The peak is the program's own high-water mark (VmHWM), read as it exits:
// wait4's ru_maxrss would also count what the fork copied of this process, carried over exec.
inline MeasuredRun runMeasured(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) {
  MeasuredRun run;
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int quiet = ::open("/dev/null", O_RDWR);
    ::dup2(quiet, 0);
    ::dup2(quiet, 1);
    for (const std::string& e : environment) ::putenv(const_cast<char*>(e.c_str()));
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  if (pid < 0) return run;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return run;
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
  ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  long peakKb = -1;
  while (::waitpid(pid, &status, 0) == pid) {
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    if (!WIFSTOPPED(status)) continue;
    int signal = WSTOPSIG(status);
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peakKb = statusKilobytes(pid, "VmHWM");  // the memory is still there at this stop
      signal = 0;
    }
    if (signal == SIGTRAP) signal = 0;  // the stop after exec
    ::ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && peakKb > 0;
  run.peakMiB = static_cast<double>(peakKb) / 1024.0;
  return run;
}

}  // namespace cobalt::bench
