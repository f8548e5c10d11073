// DRILL: practice of the facts a child is learning, among the ones the child knows.
#include "drill/drill.h"

#include <algorithm>
#include <cstdio>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "drill/drill_plan.h"
#include "drill/drill_screens.h"
#include "drill/session_summary.h"
#include "host/host.h"
#include "host/text/number_text.h"
#include "shared/facts/drill_settings.h"
#include "shared/facts/record.h"
#include "shared/pacing.h"
#include "shared/screen/stop_dialog.h"

namespace cobalt {

namespace {

constexpr int kGraphicsMode = 1;
constexpr int kPalette = 0;
// A session by the clock still ends after this many problems.
constexpr int kMostProblems = 200;

std::string minutesAndSeconds(long seconds) {
  if (seconds < 0) seconds = 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld", std::min(seconds / 60, 99L), seconds % 60);
  return text;
}

// The operation the block asks for when the teacher lets the child practise it, else the first
// one the teacher chose.
HistoryOperation chosenOperation(const SettingsBlock& block, const DrillSettings& settings) {
  HistoryOperation asked = HistoryOperation::Addition;
  if (historyOperationFor(block.operation, asked) && settings.practises(asked)) return asked;
  for (int k = 0; k < kHistoryOperations; ++k)
    if (settings.practises(static_cast<HistoryOperation>(k))) return static_cast<HistoryOperation>(k);
  return HistoryOperation::Addition;
}

class DrillSession {
 public:
  DrillSession(Host& host, const SettingsBlock& block)
      : host_(host),
        block_(block),
        settings_(readDrillSettings(host.files())),
        operation_(chosenOperation(block, settings_)),
        before_(readFactRecord(host.files(), block.childName)),
        record_(before_) {
    record_.child = block.childName;
  }
  ~DrillSession() { host_.setLeavingStep({}); }
  DrillSession(const DrillSession&) = delete;
  DrillSession& operator=(const DrillSession&) = delete;

  void run() {
    const auto offerStop = [this] { stopDialog(host_, StopDialogExit{[this] { save(); }, kPracticeMenu}); };
    host_.setLeavingStep([this] { save(); });
    const StatusCounts counts = before_.counts(operation_);
    showOpening(host_, block_, factOperationOf(operation_), settings_.length, counts.known,
                counts.known + counts.learning + counts.notSeen, offerStop);
    practise(offerStop);
    save();
    showClosing(host_, block_, sessionChanges(before_, record_, operation_, answers_), factOperationOf(operation_),
                offerStop);
  }

 private:
  long elapsed() const { return static_cast<long>(secondsSince(startSeconds_, clockSeconds(host_))); }

  bool finished() const {
    const int shown = static_cast<int>(answers_.size());
    if (settings_.length.measure == SessionMeasure::Problems) return shown >= settings_.length.amount;
    return shown >= kMostProblems || elapsed() >= settings_.length.amount * 60L;
  }

  // As the facts test counts down its problems; a session by the clock counts down its time.
  std::string status() const {
    const int shown = static_cast<int>(answers_.size());
    if (settings_.length.measure == SessionMeasure::Problems)
      return "PROBLEMS LEFT" + numberText(settings_.length.amount - shown) + "     TIME " + minutesAndSeconds(elapsed());
    return "PROBLEM" + numberText(shown + 1) + "     TIME LEFT " +
           minutesAndSeconds(settings_.length.amount * 60L - elapsed());
  }

  void practise(const std::function<void()>& offerStop) {
    DrillPlan plan(before_, operation_, [this] { return host_.random(); });
    DrillProblemScreen screen(host_, block_, offerStop);
    startSeconds_ = clockSeconds(host_);
    while (!finished()) {
      const int number = plan.next();
      const Fact fact = factFor(factOperationOf(operation_), number).value_or(Fact{});
      const AnswerKind kind = screen.present(fact, status());
      plan.answered(kind);
      answers_.push_back({number, kind});
      record_.answer(operation_, number, {host_.dateToday(), kind});
    }
  }

  // The record and the history line, once, when there is something to keep.
  void save() {
    if (saved_ || answers_.empty()) return;
    saved_ = true;
    const HistoryEntry entry =
        drillEntry(block_.childName, operation_, elapsed(), answers_, host_.dateToday(), host_.timeOfDay());
    // The record holds this session's answers already: its history line is taken as read.
    record_.through = std::max(record_.through, historyStamp(entry));
    saveFactRecord(host_.files(), record_);
    appendHistory(host_.files(), entry);
  }

  Host& host_;
  const SettingsBlock& block_;
  const DrillSettings settings_;
  const HistoryOperation operation_;
  const FactRecord before_;
  FactRecord record_;
  std::vector<SessionAnswer> answers_;
  double startSeconds_ = 0;
  bool saved_ = false;
};

}  // namespace

void runDrill(Host& host, SettingsBlock& block) {
  host.screenMode(kGraphicsMode);
  host.graphicsColour(block.colourMap[1], kPalette);
  // The menu's fresh seed, or --set randomSeed; a block without one keeps the host's own
  // sequence, which --seed chooses.
  if (block.randomSeed != 0) host.seedRandom(block.randomSeed);
  DrillSession session(host, block);
  session.run();
  host.chain(kPracticeMenu);
}

}  // namespace cobalt
