#pragma once
// The trace: every event of the run as one JSON line, {"ev":KIND,"t":SECONDS,...}, for the
// --trace file, the driver and the tests.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "host/events.h"

namespace cobalt {

class JsonTrace final : public HostListener {
 public:
  using LineSink = std::function<void(const std::string& line)>;
  explicit JsonTrace(LineSink sink) : sink_(std::move(sink)) {}
  void onEvent(double time, const HostEvent& event) override;

 private:
  LineSink sink_;
};

// One event as its trace line.
std::string traceLine(double time, const HostEvent& event);

// The 25 text rows of a screen as JSON: {"mode":M,"rows":[...]} (the driver's screen answer
// and --screen-at-end).
nlohmann::json textRowsJson(int mode, const std::vector<std::string>& rows);

}  // namespace cobalt
