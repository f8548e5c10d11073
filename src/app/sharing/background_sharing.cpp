/*
 * Sends queued results to a record store and copies changed histories to a class folder, for the
 * disks the list gives at each pass. The thread's loop calls a pass about every three seconds, and
 * the destructor joins that thread before making the final pass itself. Passes therefore never
 * overlap, so the back-off and copy records need no lock; the mutex guards only the stop flag.
 */
#include "app/sharing/background_sharing.h"

#include <algorithm>
#include <chrono>

#include "host/disk/file_io.h"
#include "shared/records/results_history.h"
#include "shared/records/send_queue.h"
#include "sharing/results_sender.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

constexpr double kLookEverySeconds = 3;
constexpr double kFirstBackOffSeconds = 5;
constexpr double kLongestBackOffSeconds = 600;

}  // namespace

BackgroundSharing::BackgroundSharing(std::optional<LrsSettings> store, std::optional<ClassFolderSettings> classFolder,
                                     DiskList disks, bool background)
    : store_(std::move(store)), classFolder_(std::move(classFolder)), disks_(std::move(disks)) {
#ifdef __EMSCRIPTEN__
  background = false;  // a tab runs one thread: the page sends for itself
#endif
  if (background && (store_ || classFolder_)) thread_ = std::thread([this] { loop(); });
}

BackgroundSharing::~BackgroundSharing() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  pass(true);
}

void BackgroundSharing::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, std::chrono::duration<double>(kLookEverySeconds), [this] { return stopping_; });
    if (stopping_) break;
    // Unlocked during the pass, so the destructor can set the stop flag meanwhile; its join still
    // waits for the pass to finish.
    lock.unlock();
    pass(false);
    lock.lock();
  }
}

void BackgroundSharing::pass(bool last) {
  if (!store_ && !classFolder_) return;
  const std::vector<fs::path> disks = disks_();
  if (classFolder_) copyChanged(disks, last);
  if (!store_) return;
  // Counts down by passes, not by a clock: after a first failure 5 becomes 2, then -1, so the
  // second pass sends again. The last pass ignores the wait.
  untilNextSend_ -= kLookEverySeconds;
  if (!last && untilNextSend_ > 0) return;
  sendWaiting(disks);
}

void BackgroundSharing::sendWaiting(const std::vector<fs::path>& disks) {
  const auto client = makeHttpClient();
  if (!client) return;
  bool failed = false;
  for (const auto& disk : disks) {
    try {
      if (queuedLines(disk).empty()) continue;
      const SendOutcome outcome = sendQueuedResults(disk, *store_, *client);
      if (!outcome.error.empty()) failed = true;
      // A store that does not answer one disk answers none: the others wait for the next pass.
      if (outcome.unreachable) break;
    } catch (const FileError&) {
      failed = true;  // SENDING.TXT and the teacher area tell; the child's practice goes on
    }
  }
  // Failures in a row give 5, 10, 20 and so on up to 600; a pass without one resets the wait to 0.
  backOffSeconds_ = failed ? std::clamp(backOffSeconds_ * 2, kFirstBackOffSeconds, kLongestBackOffSeconds) : 0;
  untilNextSend_ = backOffSeconds_;
}

void BackgroundSharing::copyChanged(const std::vector<fs::path>& disks, bool last) {
  for (const auto& disk : disks) {
    std::error_code ec;
    // Read before the copy, so a history written during it shows a newer time and is copied again.
    const auto changed = fs::last_write_time(disk / kHistoryFileName, ec);
    if (ec) continue;
    auto seen = std::find_if(copied_.begin(), copied_.end(), [&](const auto& c) { return c.first == disk; });
    if (!last && seen != copied_.end() && seen->second == changed) continue;
    try {
      copyHistoryToClassFolder(disk, *classFolder_);
      if (seen == copied_.end()) copied_.emplace_back(disk, changed);
      else seen->second = changed;
    } catch (const FileError&) {
      // A share that is not connected: tried again at the next pass.
    }
  }
}

}  // namespace cobalt
