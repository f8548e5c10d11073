#pragma once
// The package's programs by the names they chain to each other with. The registry, every
// chain and the tests take a program's name from here.
namespace cobalt {

inline constexpr char kFirstDiskTitle[] = "TITLE1";
inline constexpr char kSecondDiskTitle[] = "TITLE2";
inline constexpr char kFactTest[] = "FACTTEST";
// The facts practice, and the teacher's choices for it.
inline constexpr char kFactsPractice[] = "DRILL";
inline constexpr char kFactsPracticeSettings[] = "DRILLSET";
inline constexpr char kColumnTutor[] = "COLTUTOR";
inline constexpr char kGoalEditor[] = "GOALEDIT";
inline constexpr char kWorksheetPrinter[] = "SHEETS";
inline constexpr char kRecorder[] = "RECORDER";
inline constexpr char kPracticeMenu[] = "TOLVEN2";
inline constexpr char kTeacherMenu[] = "TOLVEN";
inline constexpr char kSecondDiskMenu[] = "MENU";
// The second disk spells its activity in lower case; names match in any letter case.
inline constexpr char kSecondDiskActivity[] = "cobalt1";
// Around the disks: who is practising, adding a child, the order form on screen, the passcode.
inline constexpr char kChildPicker[] = "CHILDREN";
inline constexpr char kAddChild[] = "ADDCHILD";
inline constexpr char kOrderFormEditor[] = "ORDFORM";
inline constexpr char kPasscodeSetting[] = "PASSCODE";
// The teacher's class: the children listed, added several at once, renamed, removed, brought back.
inline constexpr char kClassroom[] = "CLASS";

}  // namespace cobalt
