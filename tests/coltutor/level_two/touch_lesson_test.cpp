// A whole guided level-two addition set in the column tutor, answered place by place on the
// keypad alone, carries included, and then stopped on the keypad: the same run as by keys.
#include <gtest/gtest.h>

#include <deque>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

using Events = std::vector<nlohmann::json>;

// The answers a child gives, place by place from the ones: each sum typed ones digit first,
// then its carry; a place with one digit and nothing carried is brought down unasked.
std::vector<std::string> placeAnswers(const std::string& first, const std::string& second) {
  std::vector<std::string> answers;
  int carry = 0;
  for (size_t place = 0; place < std::max(first.size(), second.size()) || carry; ++place) {
    const auto digit = [&](const std::string& n) {
      return place < n.size() ? std::optional<int>(n[n.size() - 1 - place] - '0') : std::nullopt;
    };
    const auto a = digit(first), b = digit(second);
    const int sum = a.value_or(0) + b.value_or(0) + carry;
    const bool asked = (a && b) || ((a || b) && carry);
    if (asked) answers.push_back(std::to_string(sum % 10) + (sum >= 10 ? std::to_string(sum / 10) : ""));
    carry = sum / 10;
    if (!a && !b) break;  // the last carry moves down on its own
  }
  return answers;
}

// A child at the tutor, by keypad (`pad`) or by keys: reads each new problem off the trace and
// answers its places; once the guided set is over, stops.
struct GuidedChild {
  bool byKeypad = true;
  int problems = 0;
  int carries = 0;
  size_t seen = 0;
  std::deque<std::string> pending;

  std::string press(const std::string& key) const { return byKeypad ? "pad " + key : "key " + key; }

  std::string operator()(const Events& events) {
    std::string first;
    bool ownProblems = false;
    for (; seen < events.size(); ++seen) {
      const auto& e = events[seen];
      if (e["ev"] == "print" && e["text"] == "NOW TRY IT ON YOUR OWN!") ownProblems = true;
      if (e["ev"] != "big" || e["x"].get<int>() >= 160 || e["colour"] != 3) continue;
      const std::string text = e["text"];
      if (e["y"] == 60) first = text;
      if (e["y"] == 85 && text.size() > 1 && text[0] == '+' && !first.empty()) {
        ++problems;
        for (const std::string& answer : placeAnswers(first, text.substr(1))) {
          carries += answer.size() > 1;
          for (const char digit : answer) pending.push_back(press(std::string(1, digit)));
          pending.push_back(press("Enter"));
        }
      }
    }
    if (ownProblems) pending = {press("Esc"), press("Y")};
    if (pending.empty()) return problems > 20 ? "" : "advance 0.1";
    std::string next = pending.front();
    pending.pop_front();
    return next;
  }
};

std::vector<nlohmann::json> withoutTapsAndTimes(const Events& events) {
  std::vector<nlohmann::json> out;
  for (const auto& e : events) {
    if (e["ev"] == "tap" || e["ev"] == "wait" || e["ev"] == "driver-error") continue;
    nlohmann::json copy = e;
    copy.erase("t");
    out.push_back(copy);
  }
  return out;
}

TEST(GuidedLessonByTouch, TheWholeGuidedAdditionSetByKeypadRunsAsByKeys) {
  const auto drive = [](GuidedChild& child, TempDisk& disk) {
    RunOptions options;
    options.program = kColumnTutor;
    options.disk = disk.path();
    options.sets = {"operation=+", "level=2", "guidedFirst=1", "randomSeed=21", "soundOn=0"};
    return runDriven(options, [&](const Events& events) { return child(events); });
  };
  TempDisk keysDisk, padDisk;
  for (TempDisk* disk : {&keysDisk, &padDisk}) disk->write("ZER100.DAT", std::string(39 * 19, '0'));
  GuidedChild typing;
  typing.byKeypad = false;
  const RunResult byKeys = drive(typing, keysDisk);
  GuidedChild tapping;
  const RunResult byPad = drive(tapping, padDisk);

  EXPECT_GE(tapping.problems, 2);
  EXPECT_GT(tapping.carries, 0) << "the set carries somewhere";
  int keepTrying = 0;
  for (const auto& e : byPad.eventsOf("print")) keepTrying += e["text"] == "KEEP TRYING!";
  EXPECT_EQ(keepTrying, 0) << "every place right the first time";
  for (const auto& tap : byPad.eventsOf("tap")) EXPECT_NE(tap["key"], "") << tap.dump();
  ASSERT_TRUE(byPad.chain());
  EXPECT_EQ((*byPad.chain())["to"], kPracticeMenu);
  EXPECT_EQ(withoutTapsAndTimes(byPad.events), withoutTapsAndTimes(byKeys.events));
  EXPECT_EQ(padDisk.read("ZER100.DAT"), keysDisk.read("ZER100.DAT"));
}

}  // namespace
}  // namespace cobalt::test
