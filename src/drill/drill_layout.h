#pragma once
// Where the facts practice puts things: text rows and columns (1-based) of its screens and the
// colours of its closing screen. The card with the problem is shared/fact_card.h.
namespace cobalt::drill_layout {

// The opening screen.
inline constexpr int kNameRow = 8;
inline constexpr int kWhatRow = 10;
inline constexpr int kLengthRow = 12;
inline constexpr int kKnownRow = 16;
inline constexpr int kOpeningKeyRow = 24;

// The problem screen, as the facts test lays it out.
inline constexpr int kStatusRow = 4;
inline constexpr int kStatusColumn = 5;
inline constexpr int kHintRow = 25;
inline constexpr int kHintColumn = 7;
inline constexpr int kCorrectionRow = 24;
// The right answer after a miss, in the frame's white where the child's answer stood.
inline constexpr int kShownAnswerColour = 3;

// The closing screen (text mode on a colour set-up, with the facts test's result colours).
inline constexpr int kWellDoneRow = 2;
inline constexpr int kChangesRow = 8;
inline constexpr int kKnowRow = 11;
inline constexpr int kRightRow = 14;
inline constexpr int kKeepRow = 18;
inline constexpr int kKeepFactsRow = 20;
inline constexpr int kClosingKeyRow = 25;
inline constexpr int kScreenColumns = 40;
inline constexpr int kForeground = 10;
inline constexpr int kBackground = 9;
inline constexpr int kBorder = 5;
inline constexpr int kChangesColour = 14;
inline constexpr int kKnowColour = 11;
inline constexpr int kKeepColour = 12;

inline constexpr size_t kNameShown = 17;

}  // namespace cobalt::drill_layout
