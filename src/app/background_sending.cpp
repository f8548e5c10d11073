/*
 * Sends the queued results of every listed disk in passes, with one back-off shared by all disks.
 * The thread's loop runs passes until it is told to stop; the destructor joins it before running
 * its own, so two passes never overlap. The mutex guards the stop flag and the back-off.
 */
#include "app/background_sending.h"

#include <algorithm>
#include <chrono>

#include "host/disk/file_io.h"
#include "shared/send_queue.h"
#include "sharing/results_sender.h"

namespace cobalt {

namespace {

constexpr double kLookEverySeconds = 3;
constexpr double kFirstBackOffSeconds = 5;
constexpr double kLongestBackOffSeconds = 600;

}  // namespace

BackgroundSending::BackgroundSending(LrsSettings settings, DiskList disks, bool background)
    : settings_(std::move(settings)), disks_(std::move(disks)) {
  if (background) thread_ = std::thread([this] { loop(); });
}

BackgroundSending::~BackgroundSending() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  sendWaiting();
}

void BackgroundSending::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    const double wait = backOffSeconds_ > 0 ? backOffSeconds_ : kLookEverySeconds;
    wake_.wait_for(lock, std::chrono::duration<double>(wait), [this] { return stopping_; });
    if (stopping_) break;
    // Released because sendWaiting locks the same mutex at its end, and so that the destructor can
    // set the flag during a send.
    lock.unlock();
    sendWaiting();
    lock.lock();
  }
}

void BackgroundSending::sendWaiting() {
  const auto client = makeHttpClient();
  if (!client) return;
  bool failed = false;
  for (const auto& disk : disks_()) {
    try {
      if (queuedLines(disk).empty()) continue;
      if (!sendQueuedResults(disk, settings_, *client).error.empty()) failed = true;
    } catch (const FileError&) {
      failed = true;  // the teacher area shows the state; the child's practice goes on
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // Starting from 0, failures give 5, 10, 20 and so on to 320, then 600 instead of 640. One
  // failing disk is enough.
  backOffSeconds_ = failed ? std::clamp(backOffSeconds_ * 2, kFirstBackOffSeconds, kLongestBackOffSeconds) : 0;
}

}  // namespace cobalt
