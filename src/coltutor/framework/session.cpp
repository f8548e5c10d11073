#include "coltutor/framework/session.h"

#include "block/program_names.h"
#include "block/settings_block.h"
#include "host/host.h"
#include "shared/stop_dialog.h"

namespace cobalt {

namespace {
constexpr int kPalette = 1;  // 1 cyan, 2 magenta, 3 white
constexpr int kColourMask = 15;
}  // namespace

TutorSession::TutorSession(Host& hostRef, SettingsBlock& blockRef, LessonSection running)
    : host(hostRef), block(blockRef), glyphs(hostRef, blockRef), section(running) {}

TutorSession::~TutorSession() { host.setLeavingStep({}); }

void TutorSession::startScreen(int backgroundEntry) {
  host.screenMode(1);
  host.graphicsColour(block.colourMap[backgroundEntry] & kColourMask, kPalette);
  host.cls();
  glyphs.captureBlankCell();
  host.seedRandom(block.randomSeed);
}

void TutorSession::setCounterSaver(std::function<void()> save) {
  saveCounters_ = std::move(save);
  host.setLeavingStep([this] { saveIfStopSaves(); });
}

void TutorSession::saveIfStopSaves() {
  if (saveCounters_ && sectionSavedOnStop(block.operation, block.level) == section) saveCounters_();
}

void TutorSession::offerStop() {
  stopDialog(host, StopDialogExit{[this] { saveIfStopSaves(); }, kPracticeMenu});
}

void TutorSession::saveAndLeave() {
  if (saveCounters_) saveCounters_();
  host.setLeavingStep({});
  host.chain(kPracticeMenu);
}

}  // namespace cobalt
