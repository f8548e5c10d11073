#pragma once
// Where the facts test puts things: text rows and columns (1-based) and pixel positions of the
// problem screen, and the colours of the result screen. Positions are derived from these.
#include "shared/screen/big_glyphs.h"

namespace cobalt::facttest_layout {

inline constexpr int kScreenColumns = 40;
// The longest name every line that shows it still fits in 40 columns.
inline constexpr size_t kNameShown = 17;

// Announcement rows.
inline constexpr int kUntimedRow = 5;  // untimed practice only
inline constexpr int kNameRow = 8;
inline constexpr int kFactsRow = 10;
inline constexpr int kGoalRow = 12;
inline constexpr int kTimeGoalRow = 14;
inline constexpr int kMissGoalRow = 16;
inline constexpr int kAnnouncementKeyRow = 24;

// Problem screen.
inline constexpr int kStatusRow = 4;
inline constexpr int kStatusColumn = 5;
inline constexpr int kHintRow = 25;
inline constexpr int kHintColumn = 7;
inline constexpr int kTryAgainRow = 24;
inline constexpr int kTryAgainColumn = 16;
// The frame, the problem and the answer: shared/fact_card.h.

// Result screen: rows, the step between closing messages, and colours (colour set-up only).
inline constexpr int kHowYouDidRow = 2;
inline constexpr int kTimeRow = 10;
inline constexpr int kWrongRow = 12;
inline constexpr int kDidItRow = 18;
inline constexpr int kRewardRow = 20;
inline constexpr int kMessageStep = 4;
inline constexpr int kResultKeyRow = 25;

inline constexpr int kResultForeground = 10;
inline constexpr int kResultBackground = 9;
inline constexpr int kResultBorder = 5;
inline constexpr int kTimeLineColour = 12;
inline constexpr int kWrongLineColour = 14;
inline constexpr int kRewardForeground = 0;
inline constexpr int kRewardBackground = 15;
inline constexpr int kSpeedAdviceColour = 10;
inline constexpr int kAccuracyAdviceColour = 12;
inline constexpr int kKeepTryingColour = 14;

}  // namespace cobalt::facttest_layout
