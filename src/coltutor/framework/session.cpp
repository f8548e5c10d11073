/*
 * Handles a section's start-up and the ways it can be left: the stop dialog, the host's leaving
 * step and the normal end. Each way out saves the counters where that applies and then records the
 * section in the history. recordSection does nothing until trackLesson has been called, and it
 * compares the lesson's counts with those noted there.
 */
#include "coltutor/framework/session.h"

#include "block/program_names.h"
#include "coltutor/framework/lesson.h"
#include "coltutor/framework/section_history.h"
#include "block/settings_block.h"
#include "host/host.h"
#include "shared/screen/stop_dialog.h"

namespace cobalt {

namespace {
constexpr int kPalette = 1;  // 1 cyan, 2 magenta, 3 white
constexpr int kColourMask = 15;
}  // namespace

TutorSession::TutorSession(Host& hostRef, SettingsBlock& blockRef, LessonSection running)
    : host(hostRef), block(blockRef), glyphs(hostRef, blockRef), section(running) {}

// The leaving step captures this, so it is replaced by an empty one before the session goes away.
TutorSession::~TutorSession() { host.setLeavingStep({}); }

void TutorSession::startScreen(int backgroundEntry) {
  host.screenMode(1);
  // The mask keeps the low four bits of the map entry, so 20 would give background 4.
  host.graphicsColour(block.colourMap[backgroundEntry] & kColourMask, kPalette);
  host.cls();
  glyphs.captureBlankCell();
  host.seedRandom(block.randomSeed);
}

void TutorSession::setCounterSaver(std::function<void()> save) {
  saveCounters_ = std::move(save);
  host.setLeavingStep([this] {
    saveIfStopSaves();
    recordSection();
  });
}

void TutorSession::trackLesson(const Lesson& lesson) {
  lesson_ = &lesson;
  countsAtStart_ = lesson.firstTryCounts();
  startedAt_ = host.now();
  problemsDone_ = 0;
}

void TutorSession::recordSection() {
  if (!lesson_ || recorded_) return;
  // Set before the entry is written, so a second way out that follows adds no second entry.
  recorded_ = true;
  const FirstTryCounters now = lesson_->firstTryCounts();
  SectionTally tally;
  // The lesson's counts include the totals loaded from the goal file, so the difference is this
  // section's share: 12 at the start and 15 now give 3.
  tally.rightFirstTry = now.rightFirstTry - countsAtStart_.rightFirstTry;
  tally.wrongFirstTry = now.wrongFirstTry - countsAtStart_.wrongFirstTry;
  tally.problemsDone = problemsDone_;
  tally.seconds = static_cast<long>(host.now() - startedAt_);
  recordTutorSection(host, block, tally);
}

void TutorSession::saveIfStopSaves() {
  // For "/" the optional is empty and so equals no section, even though level-one addition is
  // running.
  if (saveCounters_ && sectionSavedOnStop(block.operation, block.level) == section) saveCounters_();
}

void TutorSession::offerStop() {
  stopDialog(host, StopDialogExit{[this] {
                                    saveIfStopSaves();
                                    recordSection();
                                  },
                                  kPracticeMenu});
}

void TutorSession::saveAndLeave() {
  if (saveCounters_) saveCounters_();
  recordSection();
  // The counters are saved by now; clearing the step keeps the chain from running the same saving
  // again.
  host.setLeavingStep({});
  host.chain(kPracticeMenu);
}

}  // namespace cobalt
