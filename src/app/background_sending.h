#pragma once
// The window's sending of results: while the programs run, a thread of its own looks at the
// disks' queues every few seconds and sends what waits to the record store of lrs.conf, backing
// off after a failure (5 s, doubling, at most 10 minutes); once more when the run ends. It
// touches only the queue files (under the folder's lock) and never the host, so a child's key
// reads never wait for the network.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "sharing/lrs_settings.h"

namespace cobalt {

class BackgroundSending {
 public:
  using DiskList = std::function<std::vector<std::filesystem::path>()>;
  // Starts the thread when `background` (the window); headless, only the last pass sends.
  BackgroundSending(LrsSettings settings, DiskList disks, bool background);
  // The last pass, then the thread ends.
  ~BackgroundSending();
  BackgroundSending(const BackgroundSending&) = delete;
  BackgroundSending& operator=(const BackgroundSending&) = delete;

 private:
  void loop();
  void sendWaiting();

  LrsSettings settings_;
  DiskList disks_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  double backOffSeconds_ = 0;
  std::thread thread_;
};

}  // namespace cobalt
