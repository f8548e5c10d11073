#pragma once
// The events of a run as the trace wrote them, one JSON object each, and the questions the
// tests ask of them.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/events.h"

namespace cobalt::test {

using EventMatch = std::function<bool(const nlohmann::json&)>;

struct Trace {
  std::vector<nlohmann::json> events;

  // The events of one kind ("print", "big", ...), in order.
  std::vector<nlohmann::json> eventsOf(const std::string& ev) const;
  // How many events of the kind there are; with `text`, only those showing that text.
  int count(const std::string& ev, const std::string& text = "") const;
  // The first event of the kind, if any.
  std::optional<nlohmann::json> first(const std::string& ev) const;
  // Index of the first event matching from `from` on, or -1.
  int indexOf(const EventMatch& match, int from = 0) const;
  bool printed(const std::string& text) const;
  // The texts printed at a position, in order.
  std::vector<std::string> printedAt(int row, int col) const;
};

// A listener for a host that adds each event to `trace`, then hands it to `onEvent`.
std::unique_ptr<HostListener> traceInto(Trace& trace, std::function<void(const nlohmann::json&)> onEvent = {});

EventMatch printOf(const std::string& text);
EventMatch bigAt(int x, int y);

}  // namespace cobalt::test
