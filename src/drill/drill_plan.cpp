/*
 * Chooses each problem of a practice session from known facts, facts still to learn, and comebacks
 * that carry the problem index at which they are due. The caller alternates next and answered:
 * next stores its choice in current_ and currentIsWorking_, and answered reads both to decide
 * whether and when the fact returns. The record is read in the constructor alone, so answers
 * change the order only through the lists kept here.
 */
#include "drill/drill_plan.h"

#include <algorithm>
#include <cmath>

namespace cobalt {

namespace {

// Swaps each place, from the last down, with a random one at or before it. With i = 4 and a random
// number of 0.6, j is 2, so places 3 and 2 are swapped; the min keeps j in range should the random
// number be 1.
void shuffle(std::vector<int>& numbers, const std::function<double()>& random) {
  for (size_t i = numbers.size(); i > 1; --i) {
    const auto j = static_cast<size_t>(std::floor(random() * static_cast<double>(i)));
    std::swap(numbers[i - 1], numbers[std::min(j, i - 1)]);
  }
}

}  // namespace

DrillPlan::DrillPlan(const FactRecord& record, HistoryOperation operation, std::function<double()> random)
    : random_(std::move(random)) {
  std::vector<int> learning, unseen;
  for (int n = 0; n < kFactNumbers; ++n) {
    if (!isFact(operation, n)) continue;
    switch (record.status(operation, n)) {
      case FactStatus::Known: known_.push_back(n); break;
      case FactStatus::Learning: learning.push_back(n); break;
      case FactStatus::NotSeen: unseen.push_back(n); break;
    }
  }
  // The parameter has been moved into random_ and may be empty by now, so the shuffles must use
  // the member.
  shuffle(known_, random_);
  shuffle(learning, random_);
  shuffle(unseen, random_);
  // The facts missed most come first; among equals the shuffled order stands.
  std::stable_sort(learning.begin(), learning.end(), [&](int a, int b) {
    return record.of(operation, a).misses > record.of(operation, b).misses;
  });
  toLearn_ = learning;
  toLearn_.insert(toLearn_.end(), unseen.begin(), unseen.end());
}

bool DrillPlan::isRehearsal(int number) const {
  return std::find(known_.begin(), known_.end(), number) != known_.end() &&
         std::none_of(workingFacts_.begin(), workingFacts_.end(), [&](const Working& w) { return w.number == number; });
}

DrillPlan::Working& DrillPlan::working(int number) {
  auto at = std::find_if(workingFacts_.begin(), workingFacts_.end(), [&](const Working& w) { return w.number == number; });
  if (at != workingFacts_.end()) return *at;
  workingFacts_.push_back({number});
  return workingFacts_.back();
}

int DrillPlan::nextRehearsal() {
  // Known facts in turn, skipping those that became working facts and the one just shown.
  for (size_t tried = 0; tried < known_.size(); ++tried) {
    const int n = known_[knownNext_];
    // The cursor moves past skipped facts too, so the next call goes on from there. With known_
    // empty the loop body is not entered, which keeps this modulo from dividing by zero.
    knownNext_ = (knownNext_ + 1) % known_.size();
    if (n != current_ && isRehearsal(n)) return n;
  }
  for (size_t i = 0; i < rightToday_.size(); ++i) {
    const int n = rightToday_.front();
    std::rotate(rightToday_.begin(), rightToday_.begin() + 1, rightToday_.end());
    if (n != current_) return n;
  }
  return -1;
}

// Tells whether nextRehearsal would find a fact, without moving its cursor or turning rightToday_.
bool DrillPlan::hasRehearsal() const {
  return std::any_of(known_.begin(), known_.end(), [&](int n) { return n != current_ && isRehearsal(n); }) ||
         std::any_of(rightToday_.begin(), rightToday_.end(), [&](int n) { return n != current_; });
}

int DrillPlan::nextNewWorking() {
  while (toLearnNext_ < toLearn_.size()) {
    const int n = toLearn_[toLearnNext_++];
    if (std::none_of(workingFacts_.begin(), workingFacts_.end(), [&](const Working& w) { return w.number == n; })) {
      working(n);
      return n;
    }
  }
  return -1;
}

// shown_ already counts the current problem, hence the 1 taken off: a miss at index 1 leaves
// shown_ at 2, so after = 3 gives due = 4.
void DrillPlan::comeBack(int number, int after) { comebacks_.push_back({shown_ - 1 + after, number}); }

int DrillPlan::next() {
  int chosen = -1;
  bool isWorking = true;
  // A comeback that is due goes first, the earliest due of them, but never straight after
  // another working fact while a known one can stand between.
  auto due = comebacks_.end();
  // One known fact since the last working one is enough for a comeback; a new fact waits for
  // kKnownBetween of them.
  const bool knownBetween = sinceWorking_ >= 1 || !hasRehearsal();
  for (auto c = comebacks_.begin(); c != comebacks_.end() && knownBetween; ++c)
    if (c->due <= shown_ && c->number != current_ && (due == comebacks_.end() || c->due < due->due)) due = c;
  if (due != comebacks_.end()) {
    chosen = due->number;
    comebacks_.erase(due);
  } else if (sinceWorking_ < kKnownBetween && (chosen = nextRehearsal()) >= 0) {
    isWorking = false;
  } else if ((chosen = nextNewWorking()) < 0) {
    // Nothing new is left: rehearsal, or the earliest comeback even before it is due.
    chosen = nextRehearsal();
    isWorking = false;
    if (chosen < 0 && !comebacks_.empty()) {
      auto earliest = std::min_element(comebacks_.begin(), comebacks_.end(),
                                       [](const Comeback& a, const Comeback& b) { return a.due < b.due; });
      chosen = earliest->number;
      comebacks_.erase(earliest);
      isWorking = true;
    }
    if (chosen < 0) chosen = current_ >= 0 ? current_ : 0;
  }
  sinceWorking_ = isWorking ? 0 : sinceWorking_ + 1;
  current_ = chosen;
  currentIsWorking_ = isWorking;
  ++shown_;
  return chosen;
}

void DrillPlan::answered(AnswerKind kind) {
  if (current_ < 0) return;
  const bool right = kind == AnswerKind::Quick || kind == AnswerKind::RightUntimed;
  if (!currentIsWorking_ && right) return;  // a known fact, still known
  Working& w = working(current_);
  if (kind == AnswerKind::Missed) {
    w.rightInSession = 0;
    w.gap = kFirstGap;
    // Misses add up over the session and a right answer does not reset them; the third sets no
    // comeback.
    if (++w.missesInSession < kMissesToRest) comeBack(current_, kAfterMiss);
    return;
  }
  // Slow counts as rehearsed but not yet fluent: it comes back at the first gap again.
  if (kind == AnswerKind::Slow) {
    w.gap = kFirstGap;
    comeBack(current_, w.gap);
    return;
  }
  if (++w.rightInSession >= kRightToRest) {
    rightToday_.push_back(current_);
    return;
  }
  // A fact answered quickly from the start returns after 5 problems, then after 10, and rests at
  // the third right answer.
  comeBack(current_, w.gap);
  w.gap *= 2;
}

}  // namespace cobalt
