#pragma once
// The headless realisation: virtual time that passes only when the program waits, keys from a
// script or from a driver on stdin/stdout (the trace goes there), screen read-back and PNG dumps.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/key_script.h"
#include "host/host.h"

namespace cobalt {

// A fixed first school day, so headless runs write the same dates every time: 2026-09-07.
inline constexpr long kHeadlessStartDay = 20703;

struct HeadlessOptions {
  std::filesystem::path disk;
  std::vector<ScriptItem> script;
  bool driver = false;
  std::istream* driverInput = nullptr;   // commands (driver mode)
  std::ostream* driverOutput = nullptr;  // events and answers (driver mode)
  double clockStartSeconds = 8 * 3600;   // time of day at the start
  long startDay = kHeadlessStartDay;     // the date at the start, days since 1970-01-01
};

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(HeadlessOptions options);

  double now() const override { return now_; }
  // Seconds a key read that finds nothing lets pass.
  static constexpr double kEmptyReadSeconds = 0.01;
  // With the script used up, a program still waiting this long ends the run.
  static constexpr double kStallSeconds = 600;

 protected:
  double secondsSinceMidnight() const override;
  // The start date, one day on each time virtual time passes midnight.
  long daysSinceEpoch() const override;
  void onEmptyKeyRead() override;
  void waitUntil(double time) override;
  void onKeyDelivered() override;

 private:
  void advance(double seconds) { now_ += seconds; }
  void typeAheadGroups();
  bool runDriverCommand();
  std::string padName(const std::string& name) const;
  void typeItem(const ScriptItem& item);

  HeadlessOptions options_;
  double now_ = 0;
  size_t nextItem_ = 0;
  double holdUntil_ = -1;      // a <wait> or `advance` in force until then
  double exhaustedSince_ = -1;  // when the script ran out with nothing to type
};

}  // namespace cobalt
