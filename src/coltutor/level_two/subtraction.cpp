// Level-two subtraction: from a three-digit minuend, with borrowing; level 3 and above put
// zeros in the minuend, so borrows must go through the hundreds.
#include "block/settings_block.h"
#include "coltutor/framework/session.h"
#include "coltutor/level_two/guided_subtraction.h"
#include "coltutor/level_two/lesson.h"
#include "host/host.h"

namespace cobalt {

namespace {

// The generator runs on from the lesson's seed; no reseeding per problem here.
LevelTwoProblem newSubtractionProblem(TutorSession& session) {
  Host& host = session.host;
  const SubtractionRules rules{.level = session.block.level, .decimalMode = session.block.withDecimals()};
  return newLevelTwoSubtraction([&host] { return host.random(); }, rules);
}

const LevelTwoSection kLevelTwoSubtraction = {
    .sign = '-',
    .subtraction = true,
    .newProblem = newSubtractionProblem,
    .guided = guidedLevelTwoSubtraction,
    .numbersColour = 3,
    .veryGood = {22, 14},
    .pauseAfterVeryGood = 4,
    .delayBeforeHelp = 1000,
    .pauseAfterHelpText = 2,
};

}  // namespace

void runLevelTwoSubtraction(TutorSession& session) { runLevelTwoSection(session, kLevelTwoSubtraction); }

}  // namespace cobalt
