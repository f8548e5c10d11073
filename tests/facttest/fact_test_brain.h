#pragma once
// A child at the keyboard of a driven facts test: reads each problem off the trace ("big"
// events in the problem colour), answers it right or, where told, wrong, and answers the key
// prompts, taking a screen read-back of the announcement and of the result screen.
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace cobalt::test {

using Events = std::vector<nlohmann::json>;

// What the screen shows since the last clear.
struct Screenful {
  size_t clsIndex = 0;
  std::string problem;         // "" when no problem is shown
  int tryAgain = 0;            // "TRY AGAIN" prints on this screen
  int keyPromptRow = 0;        // row of "TOUCH ANY KEY TO CONTINUE", 0 when none
  std::vector<nlohmann::json> answerGlyphs;  // "big" events in the answer colour
};

inline Screenful currentScreen(const Events& events) {
  Screenful s;
  for (size_t i = events.size(); i-- > 0;)
    if (events[i].value("ev", "") == "cls") {
      s.clsIndex = i;
      break;
    }
  for (size_t i = s.clsIndex; i < events.size(); ++i) {
    const auto& e = events[i];
    const std::string ev = e.value("ev", "");
    if (ev == "big" && e.value("colour", -1) == 1) s.problem = e.value("text", "");
    if (ev == "big" && e.value("colour", -1) == 2) s.answerGlyphs.push_back(e);
    if (ev == "print" && e.value("text", "") == "TRY AGAIN") ++s.tryAgain;
    if (ev == "print" && e.value("text", "") == "TOUCH ANY KEY TO CONTINUE")
      s.keyPromptRow = e.value("row", 0);
  }
  return s;
}

// The answer of "7 + 5 =", "12 - 5 =", "7 X 5 =", "35 / 5 =".
inline int solve(const std::string& problem) {
  int a = 0, b = 0;
  char sign = 0;
  std::sscanf(problem.c_str(), "%d %c %d", &a, &sign, &b);
  switch (sign) {
    case '+': return a + b;
    case '-': return a - b;
    case 'X': return a * b;
    case '/': return b != 0 ? a / b : -1;
  }
  return -1;
}

inline std::vector<std::string> rowsOf(const nlohmann::json& screenEvent) {
  std::vector<std::string> rows;
  for (const auto& r : screenEvent["rows"]) rows.push_back(r.get<std::string>());
  return rows;
}

struct FactTestBrain {
  // Wrong answers to give in the k-th presentation (0-based) of a problem.
  std::function<int(const std::string& problem, int presentation)> wrongTries;
  // Commands given, in order, at the first problem's first waits, before it is answered.
  std::deque<std::string> atFirstProblem;
  // Per-problem override: a command to give instead of the usual answer ("" for the usual).
  std::function<std::string(const Screenful&, const Events&)> custom;
  // A child with a finger: answers on the keypad, one button a wait, and taps the picture to
  // go on, instead of typing.
  bool byTouch = false;

  std::vector<std::string> presentations;  // every problem shown, in order
  std::vector<std::string> announcement;   // screen rows while the announcement waited
  std::vector<std::string> results;        // screen rows while the result screen waited
  int resultMode = -1;

  std::string operator()(const Events& events) {
    if (++waits_ > 5000) return "";  // a runaway run ends instead of hanging the test
    if (!pressing_.empty()) {
      std::string command = pressing_.front();
      pressing_.pop_front();
      return command;
    }
    const Screenful s = currentScreen(events);
    if (!s.problem.empty() && s.clsIndex != lastCls_) {
      lastCls_ = s.clsIndex;
      presentations.push_back(s.problem);
      presentation_ = seen_[s.problem]++;
    }
    if (!s.problem.empty()) {
      if (!atFirstProblem.empty() && presentations.size() == 1) {
        std::string command = atFirstProblem.front();
        atFirstProblem.pop_front();
        return command;
      }
      if (custom) {
        std::string command = custom(s, events);
        if (!command.empty()) return command;
      }
      const int right = solve(s.problem);
      const int wanted = wrongTries ? wrongTries(s.problem, presentation_) : 0;
      const int answer = s.tryAgain < wanted ? (right + 1) % 100 : right;
      if (!byTouch) return "type " + std::to_string(answer) + "\\r";
      for (const char digit : std::to_string(answer)) pressing_.push_back(std::string("pad ") + digit);
      pressing_.push_back("pad Enter");
      std::string first = pressing_.front();
      pressing_.pop_front();
      return first;
    }
    if (s.keyPromptRow != 0) {
      const auto& last = events.back();
      if (last.value("ev", "") != "screen") return "screen";
      (s.keyPromptRow == 25 ? results : announcement) = rowsOf(last);
      if (s.keyPromptRow == 25) resultMode = last.value("mode", -1);
      return byTouch ? "tap 160 60" : "key Space";
    }
    return "";
  }

 private:
  size_t lastCls_ = static_cast<size_t>(-1);
  int presentation_ = 0;
  std::map<std::string, int> seen_;
  int waits_ = 0;
  std::deque<std::string> pressing_;  // keypad buttons still to press for the answer
};

// A goal file: the same goal for every operation, and the reward message.
inline std::string goalFileBytes(const std::string& maxMissedField, const std::string& goalTime,
                                 const std::string& reward) {
  auto record = [](std::string text) {
    text.resize(39, ' ');
    return text;
  };
  std::string bytes;
  for (int r = 1; r <= 4; ++r) bytes += record(maxMissedField + goalTime);
  bytes += record(reward);
  return bytes;
}

inline std::vector<std::string> printsStarting(const Events& events, const std::string& prefix) {
  std::vector<std::string> texts;
  for (const auto& e : events)
    if (e.value("ev", "") == "print") {
      const std::string text = e.value("text", "");
      if (text.rfind(prefix, 0) == 0) texts.push_back(text);
    }
  return texts;
}

inline int countEvents(const Events& events, const std::string& ev) {
  int n = 0;
  for (const auto& e : events) n += e.value("ev", "") == ev ? 1 : 0;
  return n;
}

}  // namespace cobalt::test
