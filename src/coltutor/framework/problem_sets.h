#pragma once
// The loop every lesson section shares: sets of five problems, guided while guidedFirst is 1,
// "NOW TRY IT ON YOUR OWN!" after a guided set, "MORE PRACTICE?" after one on the child's own,
// and the way back to the menu.
namespace cobalt {

class Host;
class Lesson;
class TutorSession;
struct SetPacing;

inline constexpr int kProblemsPerSet = 5;

// Never returns: it ends by chaining to the menu (or through the stop dialog).
[[noreturn]] void runProblemSets(TutorSession& session, Lesson& lesson, const SetPacing& pacing);

// Asks "MORE PRACTICE?" and waits for Y or N (either case). On no it leaves
// "WE CAN TRY IT AGAIN LATER" on the screen.
bool askMorePractice(Host& host);

}  // namespace cobalt
