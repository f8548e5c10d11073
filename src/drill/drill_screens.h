#pragma once
// The practice's three screens: the opening (what is practised and how long), one problem on
// the facts test's card with the answer taken and timed, and the closing (what changed).
#include <functional>
#include <string>
#include <string_view>

#include "drill/session_summary.h"
#include "shared/facts/card.h"
#include "shared/facts/set.h"

namespace cobalt {

class Host;
struct SettingsBlock;
struct SessionLength;

// Drops keys typed ahead, waits for one; Esc opens the stop dialog through `offerStop`.
void waitForKeyOrStop(Host& host, const std::function<void()>& offerStop);

void showOpening(Host& host, const SettingsBlock& block, FactOperation operation, const SessionLength& length,
                 int known, int facts, const std::function<void()>& offerStop);


class DrillProblemScreen {
 public:
  DrillProblemScreen(Host& host, const SettingsBlock& block, std::function<void()> offerStop);

  // Shows the fact, takes the first try and times it; after a miss shows the right answer
  // and takes tries until the child has typed it.
  // `status`: the row above the card ("PROBLEMS LEFT 18     TIME 00:42").
  AnswerKind present(const Fact& fact, const std::string& status);

 private:
  void drawScreen(const Fact& fact, const std::string& status);
  void showRightAnswer(const Fact& fact);

  Host& host_;
  const SettingsBlock& block_;
  std::function<void()> offerStop_;
  FactCard card_;
};

void showClosing(Host& host, const SettingsBlock& block, const SessionChanges& changes, FactOperation operation,
                 const std::function<void()>& offerStop);

}  // namespace cobalt
