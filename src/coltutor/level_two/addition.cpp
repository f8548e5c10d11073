// Level-two addition: numbers of up to three digits, whole or with decimal points, carrying.
#include <cmath>

#include "block/settings_block.h"
#include "coltutor/framework/session.h"
#include "coltutor/level_two/guided_addition.h"
#include "coltutor/level_two/lesson.h"
#include "host/host.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr double kSecondsPerSeed = 3;

// Every problem starts from a seed of its own, taken from the clock.
LevelTwoProblem newAdditionProblem(TutorSession& session) {
  Host& host = session.host;
  host.seedRandom(static_cast<int>(std::lround(clockSeconds(host) / kSecondsPerSeed)));
  const AdditionRules rules{.decimalMode = session.block.withDecimals(), .mustCarry = session.block.guidedFirst != 0};
  return newLevelTwoAddition([&host] { return host.random(); }, rules);
}

const LevelTwoSection kLevelTwoAddition = {
    .sign = '+',
    .subtraction = false,
    .newProblem = newAdditionProblem,
    .guided = guidedLevelTwoAddition,
    .numbersColour = 2,
    .veryGood = {22, 13},
    .pauseAfterVeryGood = 3,
    .delayBeforeHelp = 0,
    .pauseAfterHelpText = 1,
};

}  // namespace

void runLevelTwoAddition(TutorSession& session) { runLevelTwoSection(session, kLevelTwoAddition); }

}  // namespace cobalt
