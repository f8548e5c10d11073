/*
 * Runs the facts test from start to finish: set-up, goals, announcement, the test loop, the
 * history and the results, then the hand-over to the next program. One FactTestState passes
 * through all the steps, each relying on what earlier ones stored in it. The loop itself knows
 * neither screen nor clock; it reaches them through the hooks set up here.
 */
#include "facttest/facttest.h"

#include "facttest/announcement.h"
#include "facttest/fact_pool.h"
#include "facttest/fact_test_state.h"
#include "facttest/problem_screen.h"
#include "facttest/result_screen.h"
#include "facttest/test_history.h"
#include "host/host.h"
#include "block/settings_block.h"
#include "shared/records/child_settings.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kGraphicsMode = 1;
constexpr int kTestPalette = 0;

void startUp(Host& host, const SettingsBlock& block) {
  host.screenMode(kGraphicsMode);
  host.graphicsColour(block.colourMap[1], kTestPalette);
  host.seedRandom(block.randomSeed);
}

void runTest(Host& host, const SettingsBlock& block, FactTestState& state) {
  ProblemScreen screen(host, block);
  state.clock.start(clockSeconds(host));
  FactLoopHooks hooks;
  hooks.random = [&host] { return host.random(); };
  hooks.present = [&](const Fact& fact, std::int16_t problemsLeft) {
    // An empty time is the sign to show no clock. The view points into the clock's own text, which
    // changes only in numberDone, not while a fact is being presented.
    const FactOutcome outcome = screen.present(fact, problemsLeft, state.untimed ? std::string_view() : state.clock.timeText());
    if (outcome == FactOutcome::Missed) noteMissedFact(state, fact);
    return outcome;
  };
  // Untimed runs update the clock too, since the history keeps the time taken.
  hooks.numberDone = [&] { state.clock.update(clockSeconds(host)); };
  state.wrongCount = runFactLoop(state.operation, hooks).wrongCount;
}

}  // namespace

void runFactTest(Host& host, SettingsBlock& block) {
  FactTestState state;
  state.operation = factOperationFor(block.operation);
  state.untimed = readChildSettings(host.files()).untimed;
  startUp(host, block);
  state.goals = readGoals(host.files(), block.operation);
  showAnnouncement(host, block.childName, state);
  runTest(host, block, state);
  // Recorded before the results are shown, because Esc there can leave through the stop dialog,
  // which does not return on a yes.
  recordFactTest(host, block, state);
  showResults(host, block, state);
  host.chain("tolven2");
}

}  // namespace cobalt
