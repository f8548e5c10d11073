#pragma once
// Where GOALEDIT puts things on its 40x25 screen (1-based rows and columns).
namespace cobalt::goaledit {

// The goal table, and above it the child whose goals they are.
inline constexpr int kOwnerRow = 1;
inline constexpr int kHeadingTopRow = 4;
inline constexpr int kHeadingBottomRow = 5;
inline constexpr int kMissedHeadingColumn = 6;
inline constexpr int kTimeHeadingColumn = 16;
inline constexpr int kFirstGoalRow = 8;
inline constexpr int kGoalRowStep = 2;
inline constexpr int kLineNumberColumn = 1;
inline constexpr int kMaxMissedColumn = 8;
inline constexpr int kGoalTimeColumn = 17;
inline constexpr int kMessageLabelRow = 18;
inline constexpr int kMessageRow = 19;
inline constexpr int kMessageColumn = 5;
// A message longer than this goes on at the same column of the next row.
inline constexpr int kMessageShownPerRow = 40 - kMessageColumn + 1;

// A goal field never written shows this.
inline constexpr const char* kUnsetField = "UNSET";
// What the save left unset, above the prompt.
inline constexpr int kNoticeRow = 22;

// The bottom prompt: the table's choice and the line-number question.
inline constexpr int kPromptRow = 24;
inline constexpr int kPromptWidth = 39;  // blanks that clear it without scrolling

// Changing a goal line.
inline constexpr int kOperationRow = 3;
inline constexpr int kMissedPromptRow = 10;
inline constexpr int kTimePromptRow = 15;
inline constexpr int kSecondsEchoRow = 18;
inline constexpr int kSecondsEchoPadding = 10;

// Changing the message.
inline constexpr int kMessagePromptRow = 10;
inline constexpr int kMessageEchoRow = 20;
inline constexpr int kMessageEchoWidth = 40;

inline constexpr int kFirstColumn = 1;

}  // namespace cobalt::goaledit
