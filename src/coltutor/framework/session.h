#pragma once
// What every lesson section of one tutor run shares: the host, the block, the big glyphs,
// and the way out through the stop dialog (with the section's saving step).
#include <functional>

#include "coltutor/framework/result_counters.h"

#include "coltutor/framework/lesson_section.h"
#include "shared/screen/big_glyphs.h"

namespace cobalt {

class Host;
class Lesson;
struct SettingsBlock;

class TutorSession {
 public:
  TutorSession(Host& host, SettingsBlock& block, LessonSection section);
  // The saving step must not outlive the section it saves.
  ~TutorSession();
  TutorSession(const TutorSession&) = delete;
  TutorSession& operator=(const TutorSession&) = delete;

  Host& host;
  SettingsBlock& block;
  BigGlyphs glyphs;
  const LessonSection section;

  // Start-up of a section: graphics screen with the background from colourMap entry
  // `backgroundEntry`, palette 1, the blank cell captured from the empty screen, the
  // random generator seeded from the block.
  void startScreen(int backgroundEntry);

  // The running section's way of saving its counters. It runs when the child stops (if the
  // block's operation and level call for it) and when the window is closed.
  void setCounterSaver(std::function<void()> save);
  // The section's problems begin: what the results history counts from here on.
  void trackLesson(const Lesson& lesson);
  // One problem, guided or the child's own, is done.
  void problemDone() { ++problemsDone_; }

  // Esc at an answer prompt: returns only when the child answers no.
  void offerStop();
  // The normal way out, after "MORE PRACTICE?" was answered no.
  [[noreturn]] void saveAndLeave();

 private:
  void saveIfStopSaves();
  // The section's line in the results history, written once, however the section is left.
  void recordSection();

  std::function<void()> saveCounters_;
  const Lesson* lesson_ = nullptr;
  FirstTryCounters countsAtStart_;
  double startedAt_ = 0;
  int problemsDone_ = 0;
  bool recorded_ = false;
};

}  // namespace cobalt
