// What the practice menu and a guided tutor lesson with carries read aloud, from the trace,
// driven from the menu as a child would: the menu's pages, each problem, the place the tutor
// asks for, the verdicts and the carries, then back at the menu.
#include <gtest/gtest.h>

#include <deque>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

using Events = std::vector<nlohmann::json>;

// An oracle of its own: numbers below a thousand in words.
std::string wordsOf(int n) {
  static const char* ones[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                               "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                               "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  if (n >= 100) return std::string(ones[n / 100]) + " hundred" + (n % 100 ? " and " + wordsOf(n % 100) : "");
  if (n < 20) return ones[n];
  return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + ones[n % 10] : "");
}

int digitAt(const std::string& digits, int place) {
  const int at = static_cast<int>(digits.size()) - place;
  return at >= 0 ? digits[static_cast<size_t>(at)] - '0' : 0;
}

const char* instructionOf(int place) {
  return place == 1 ? "First do the ones place." : place == 2 ? "Next do the tens place." : "Next do the hundreds place.";
}

// The child: picks the menu's keys in turn while a menu page was read, answers each place the
// tutor asks for right (the digits typed ones first, as the panel takes them), and leaves
// through the stop dialog at the first problem on its own.
struct LessonBrain {
  std::deque<std::string> menuKeys = {"C", "+", "2", "N", "Y"};
  struct Problem {
    std::string first, second;
  };
  std::vector<Problem> problems;
  bool onOwn = false;
  int stopStep = 0;

  std::string operator()(const Events& events) {
    if (++waits_ > 20000) return "";
    std::string& lastSpoken = lastSpoken_;
    for (; seen_ < events.size(); ++seen_) {
      const auto& e = events[seen_];
      const std::string ev = e.value("ev", "");
      // The guided problem left of the divider: the first number at y 60, the sign and the
      // second number under it.
      const bool left = ev == "big" && e.value("x", 999) < 160;
      const std::string text = e.value("text", "");
      if (left && e.value("y", 0) == 60 && !onOwn && !text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
        problems.push_back({text, ""});
      if (left && e.value("y", 0) == 85 && text.starts_with("+") && !problems.empty() && problems.back().second.empty()) {
        std::string second = e.value("text", "");
        second.erase(0, second.find_first_of("0123456789"));
        problems.back().second = second;
        carry_ = 0;
      }
      if (ev == "speak") lastSpoken = e.value("text", "");
      if (ev == "speak" && lastSpoken == "Now try it on your own!") onOwn = true;
      if (ev == "chain" && onOwn) atMenuAgain_ = true;
    }
    if (atMenuAgain_ && !lastSpoken.empty()) return "";  // back at the menu: the run is done
    if (lastSpoken.find(": ") != std::string::npos && !menuKeys.empty()) {
      const std::string key = menuKeys.front();
      menuKeys.pop_front();
      lastSpoken.clear();
      return "type " + key;
    }
    if (onOwn) return stopStep++ == 0 ? "key Esc" : stopStep == 2 ? "type y" : "advance 1";
    for (int place = 1; place <= 3; ++place) {
      if (lastSpoken != instructionOf(place) || problems.empty()) continue;
      const Problem& p = problems.back();
      const int sum = digitAt(p.first, place) + digitAt(p.second, place) + carry_;
      carry_ = sum >= 10 ? 1 : 0;
      std::string typed = std::to_string(sum % 10);
      if (sum >= 10) typed += "1";
      lastSpoken.clear();
      return "type " + typed + "\\r";
    }
    return "advance 0.5";
  }

 private:
  size_t seen_ = 0;
  std::string lastSpoken_;
  int carry_ = 0;
  int waits_ = 0;
  bool atMenuAgain_ = false;
};

std::vector<std::string> spoken(const RunResult& run) {
  std::vector<std::string> texts;
  for (const auto& e : run.eventsOf("speak")) texts.push_back(e.value("text", ""));
  return texts;
}

TEST(SpokenLesson, TheMenuTheGuidedProblemsWithTheirCarriesAndTheMenuAgain) {
  TempDisk disk;
  disk.addShippedFiles();
  RunOptions options;
  options.program = kPracticeMenu;
  options.disk = disk.path();
  options.sets = {"childName=ANN"};
  options.followChains = true;
  options.extraArgs = {"--read-aloud", "all"};
  LessonBrain brain;
  const RunResult run = runDriven(options, [&brain](const Events& events) { return brain(events); });
  const auto texts = spoken(run);

  const std::vector<std::string> menu = {"Hello, Ann!",      "What would you like to do?", "F: facts test.",
                                         "P: practise my facts.", "C: column tutor.",  "S: sound is on.",
                                         "T: teacher menu.", "Q: quit."};
  std::vector<std::string> expected = menu;
  expected.insert(expected.end(), {"Which problems?", "plus: addition.", "minus: subtraction.", "X: multiplication.",
                                   "escape: go back."});
  expected.insert(expected.end(), {"How big?", "1: two digits, no carrying.", "2: three digits, carrying.",
                                   "escape: go back."});
  expected.insert(expected.end(), {"Use decimal points?", "Y: yes, with decimals.", "N: no, whole numbers.",
                                   "escape: go back."});
  expected.insert(expected.end(), {"Show me how first?", "Y: yes, step by step.", "N: no, on my own.",
                                   "escape: go back."});
  ASSERT_EQ(brain.problems.size(), 5u);
  int carries = 0;
  for (const auto& p : brain.problems) {
    expected.push_back(wordsOf(std::stoi(p.first)) + " plus " + wordsOf(std::stoi(p.second)));
    const int places = static_cast<int>(std::max(p.first.size(), p.second.size()));
    int carry = 0;
    for (int place = 1; place <= places; ++place) {
      expected.push_back(instructionOf(place));
      const bool both = static_cast<int>(p.first.size()) >= place && static_cast<int>(p.second.size()) >= place;
      if (carry == 0 && !both) continue;  // brought down, nothing asked
      const int sum = digitAt(p.first, place) + digitAt(p.second, place) + carry;
      expected.push_back("Great job!");
      carry = sum >= 10 ? 1 : 0;
      if (carry) expected.push_back("Carry the one.");
      carries += carry;
    }
  }
  expected.push_back("Now try it on your own!");
  EXPECT_GT(carries, 0);
  // The first problem on the child's own, then the stop dialog's way back to the menu.
  ASSERT_GT(texts.size(), expected.size() + menu.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_NE(texts[expected.size()].find(" plus "), std::string::npos);
  EXPECT_EQ(texts[texts.size() - menu.size() - 1], "Do you want to stop? Press Y for yes, or N for no.");
  EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<long>(menu.size()), texts.end()), menu);
}

}  // namespace
}  // namespace cobalt::test
