/*
 * Compares the finished run with the goals and shows the child how it went. The text lines are
 * built as ResultLine lists by functions that do not touch the host, and showResults prints them,
 * plays the tune, speaks and waits. The figures come before the tune, and the praise or advice
 * after it. An operation without a goal leaves early, with no verdict, tune or speech. Screen and
 * speech share one verdict, so they cannot disagree about it.
 */
#include "facttest/result_screen.h"

#include "facttest/fact_test_layout.h"
#include "facttest/prompts.h"
#include "facttest/spoken.h"
#include "host/host.h"
#include "host/text/number_text.h"
#include "block/settings_block.h"
#include "shared/pacing.h"
#include "shared/text.h"

namespace cobalt {

namespace layout = facttest_layout;

// Comparing text gives the order of the times as long as both are two-digit "mm:ss": "04:59" sorts
// before "05:00". Both limits are inclusive, so a time equal to the goal meets it, and with
// maxMissed 4 four misses pass and five do not. pastLongestShown is needed because a longer run
// still reads "99:59", which would otherwise meet a goal of "99:59".
ResultVerdict judgeResult(std::string_view timeText, std::string_view goalTime,
                          std::int16_t wrongCount, std::int16_t maxMissed,
                          bool pastLongestShown) {
  ResultVerdict verdict;
  verdict.timeMet = !pastLongestShown && timeText.compare(goalTime) <= 0;
  verdict.accuracyMet = wrongCount <= maxMissed;
  return verdict;
}

// Builds the three lines of figures: name, time and number wrong. wrongCount counts missed
// presentations, so a fact missed twice before it is got right adds 2.
std::vector<ResultLine> resultHeader(std::string_view childName, const FactTestState& state) {
  const std::string name = shownName(childName);
  const std::string& timeText = state.clock.timeText();
  if (!state.goals.set) {
    // No goal to set the figures against: the child's own, and nothing beside them.
    return {
        {layout::kHowYouDidRow, "HERE IS HOW YOU DID " + name + ".", layout::kResultForeground,
         layout::kResultBackground},
        {layout::kTimeRow, "YOUR TIME   " + timeText, layout::kTimeLineColour, layout::kResultBackground},
        {layout::kWrongRow, "NUMBER WRONG :" + numberText(state.wrongCount), layout::kWrongLineColour,
         layout::kResultBackground},
    };
  }
  // With a goal time of five characters the time line is 39 columns wide, one short of the screen,
  // so there is hardly room for longer wording. Untimed practice puts its notice in that row
  // instead.
  return {
      {layout::kHowYouDidRow, "HERE IS HOW YOU DID " + name + ".", layout::kResultForeground,
       layout::kResultBackground},
      {layout::kTimeRow,
       state.untimed ? std::string("THIS WAS UNTIMED PRACTICE")
                     : "YOUR TIME   " + timeText + "     YOUR GOAL   " + state.goals.goalTime,
       layout::kTimeLineColour, layout::kResultBackground},
      {layout::kWrongRow,
       "NUMBER WRONG :" + numberText(state.wrongCount) + "     YOUR GOAL :" +
           numberText(state.goals.maxMissed),
       layout::kWrongLineColour, layout::kResultBackground},
  };
}

// The two notice lines fall on rows 18 and 22, clear of the figures, which end at row 12, and of
// the key prompt on row 25.
std::vector<ResultLine> unsetGoalClosing() {
  return {
      {layout::kTimeRow + 2 * layout::kMessageStep, "NO GOAL IS SET FOR THIS OPERATION", layout::kResultForeground,
       layout::kResultBackground},
      {layout::kTimeRow + 3 * layout::kMessageStep, "(GOALEDIT SETS THE GOALS)", layout::kResultForeground,
       layout::kResultBackground},
      {layout::kResultKeyRow, "TOUCH ANY KEY TO CONTINUE", layout::kKeepTryingColour, layout::kResultBackground},
  };
}

// A met goal gives the praise and the reward; otherwise one or both pieces of advice appear,
// followed by the encouragement. The key prompt closes the list either way.
std::vector<ResultLine> resultClosing(const ResultVerdict& verdict, std::string_view childName,
                                      std::string_view rewardMessage) {
  std::vector<ResultLine> lines;
  int row = layout::kWrongRow;
  if (verdict.goalMet()) {
    lines.push_back({layout::kDidItRow, "YOU DID IT, " + shownName(childName),
                     layout::kResultForeground, layout::kResultBackground});
    lines.push_back({layout::kRewardRow, std::string(rewardMessage), layout::kRewardForeground,
                     layout::kRewardBackground});
    row = layout::kRewardRow;
  }
  // Each line shown moves four rows down from the last, and a skipped one leaves no gap. Counting
  // from row 12, missing both goals uses rows 16, 20 and 24, just above the key prompt; missing
  // one uses 16 and 20.
  const auto advise = [&](bool show, const char* text, int colour) {
    if (!show) return;
    row += layout::kMessageStep;
    lines.push_back({row, text, colour, layout::kResultBackground});
  };
  advise(!verdict.timeMet, "YOU NEED TO WORK ON YOUR SPEED.", layout::kSpeedAdviceColour);
  advise(!verdict.accuracyMet, "WORK ON GETTING THEM RIGHT.", layout::kAccuracyAdviceColour);
  advise(!verdict.goalMet(), "KEEP TRYING!  YOU CAN DO IT NEXT TIME!", layout::kKeepTryingColour);
  lines.push_back({layout::kResultKeyRow, "TOUCH ANY KEY TO CONTINUE", layout::kKeepTryingColour,
                   layout::kResultBackground});
  return lines;
}

// Needs the final wrongCount and a clock brought up to date after the last fact. Setting timeMet
// for untimed practice also keeps the speed advice away.
ResultVerdict verdictOf(const FactTestState& state) {
  ResultVerdict verdict = judgeResult(state.clock.timeText(), state.goals.goalTime, state.wrongCount,
                                      state.goals.maxMissed, state.clock.pastLongestShown());
  // Untimed practice is judged on the facts missed only.
  if (state.untimed) verdict.timeMet = true;
  return verdict;
}

bool isColourSetUp(const SettingsBlock& block) { return block.colourMap[1] == 1; }

namespace {

// Without a colour set-up the colours held in the lines are ignored.
void printLines(Host& host, bool colour, const std::vector<ResultLine>& lines) {
  for (const ResultLine& line : lines) {
    if (colour) host.textColour(line.foreground, line.background);
    printCentred(host, line.row, line.text);
  }
}

}  // namespace

void showResults(Host& host, const SettingsBlock& block, const FactTestState& state) {
  const bool colour = isColourSetUp(block);
  // A colour set-up leaves the graphics mode of the problems for 40-column text, where each line
  // can have its own colours; other displays stay in the mode they are in and are only cleared.
  if (colour) {
    host.screenMode(0);
    host.textWidth(layout::kScreenColumns);
    host.textColour(layout::kResultForeground, layout::kResultBackground, layout::kResultBorder);
    host.cls();
    host.showCursor(false);
  } else {
    host.cls();
  }
  printLines(host, colour, resultHeader(block.childName, state));
  if (!state.goals.set) {
    // Neither praise nor comfort: there was nothing to meet.
    printLines(host, colour, unsetGoalClosing());
    waitForKey(host);
    host.cls();
    return;
  }
  // Worked out once and used for the tune, the closing lines and the speech.
  const ResultVerdict verdict = verdictOf(state);
  if (verdict.goalMet())
    praiseTune(host, block);
  else
    comfortTune(host, block);
  printLines(host, colour, resultClosing(verdict, block.childName, state.goals.rewardMessage));
  for (const std::string& sentence : facttest_spoken::results(block.childName, state, verdict))
    host.speak(sentence, Speech::Screen);
  waitForKey(host);
  host.cls();
}

}  // namespace cobalt
