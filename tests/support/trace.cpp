/*
 * Collects the JSON lines a run's trace writes into a vector and searches that vector in order.
 * Lookups through value() give an empty string for an event that lacks the key instead of
 * throwing.
 */
#include "support/trace.h"

#include "host/headless/trace.h"

namespace cobalt::test {

std::vector<nlohmann::json> Trace::eventsOf(const std::string& ev) const {
  std::vector<nlohmann::json> found;
  for (const auto& e : events)
    if (e.value("ev", "") == ev) found.push_back(e);
  return found;
}

int Trace::count(const std::string& ev, const std::string& text) const {
  int n = 0;
  for (const auto& e : events)
    if (e.value("ev", "") == ev && (text.empty() || e.value("text", "") == text)) ++n;
  return n;
}

std::optional<nlohmann::json> Trace::first(const std::string& ev) const {
  for (const auto& e : events)
    if (e.value("ev", "") == ev) return e;
  return std::nullopt;
}

// Passing the previous result plus one as the start finds the next match, which lets a test check
// order.
int Trace::indexOf(const EventMatch& match, int from) const {
  for (int i = from; i < static_cast<int>(events.size()); ++i)
    if (match(events[static_cast<size_t>(i)])) return i;
  return -1;
}

bool Trace::printed(const std::string& text) const {
  for (const auto& e : eventsOf("print"))
    if (e["text"] == text) return true;
  return false;
}

std::vector<std::string> Trace::printedAt(int row, int col) const {
  std::vector<std::string> texts;
  for (const auto& e : eventsOf("print"))
    if (e["row"] == row && e["col"] == col) texts.push_back(e["text"]);
  return texts;
}

std::unique_ptr<HostListener> traceInto(Trace& trace, std::function<void(const nlohmann::json&)> onEvent) {
  // The listener holds trace by reference, so trace must outlive it. The event is stored first, so
  // onEvent sees it already in trace.events; the reference it gets lasts only until a later
  // push_back moves the vector's storage.
  return std::make_unique<JsonTrace>([&trace, onEvent = std::move(onEvent)](const std::string& line) {
    trace.events.push_back(nlohmann::json::parse(line));
    if (onEvent) onEvent(trace.events.back());
  });
}

EventMatch printOf(const std::string& text) {
  return [text](const nlohmann::json& e) { return e["ev"] == "print" && e["text"] == text; };
}

EventMatch bigAt(int x, int y) {
  return [x, y](const nlohmann::json& e) { return e["ev"] == "big" && e["x"] == x && e["y"] == y; };
}

}  // namespace cobalt::test
