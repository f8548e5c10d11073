#pragma once
// A run's sharing of results: with a record store set up (lrs.conf) the queued results go to
// it, with a class folder (class-folder.conf) each child's history is copied there. In the
// window a thread of its own does it every few seconds while the programs run, backing off
// after a failure to send (5 s, doubling, at most 10 minutes); every run does it once more at
// its end. It touches only the disks' files (under their folder's lock) and never the host, so
// a child's key reads never wait for the network or a slow share.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sharing/class_folder.h"
#include "sharing/lrs_settings.h"

namespace cobalt {

class BackgroundSharing {
 public:
  using DiskList = std::function<std::vector<std::filesystem::path>()>;
  // Starts the thread when `background` (the window); headless, only the last pass runs.
  BackgroundSharing(std::optional<LrsSettings> store, std::optional<ClassFolderSettings> classFolder, DiskList disks,
                    bool background);
  // The last pass, then the thread ends.
  ~BackgroundSharing();
  BackgroundSharing(const BackgroundSharing&) = delete;
  BackgroundSharing& operator=(const BackgroundSharing&) = delete;

 private:
  void loop();
  void pass(bool last);
  void sendWaiting(const std::vector<std::filesystem::path>& disks);
  void copyChanged(const std::vector<std::filesystem::path>& disks, bool last);

  std::optional<LrsSettings> store_;
  std::optional<ClassFolderSettings> classFolder_;
  DiskList disks_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  double backOffSeconds_ = 0;
  double untilNextSend_ = 0;
  std::vector<std::pair<std::filesystem::path, std::filesystem::file_time_type>> copied_;  // history as last copied
  std::thread thread_;
};

}  // namespace cobalt
