/*
 * Runs one place answer as a series of tries over the callbacks in PlaceTries. Each try clears the
 * entry, then passes what the timed wait returns to the Esc, Enter, Backspace or digit branch. A
 * wrong verdict or a failed redraw ends the try, and run begins another.
 */
#include "coltutor/framework/place_tries.h"

#include "coltutor/framework/session.h"
#include "host/host.h"
#include "host/input/keys.h"

namespace cobalt {

namespace {

class PlaceLoop {
 public:
  PlaceLoop(TutorSession& session, const PlaceTries& tries) : session_(session), tries_(tries) {}

  void run() {
    for (;;) {
      tries_.clear();
      cursorColour_ = tries_.firstCursorColour;
      session_.host.offerKey(keys::escape);  // on the keypad: Esc stops
      session_.host.discardKeys();
      if (typeUntilJudged()) return;
    }
  }

 private:
  // One try; true when it was right.
  bool typeUntilJudged() {
    for (;;) {
      const std::string key = waitForKeyOrLimit(session_.host, tries_.timeLimitSeconds, tries_.underline(),
                                                cursorColour_, tries_.underlineDrawn);
      if (key == keys::escape) {
        session_.offerStop();
      } else if (key == keys::enter && !tries_.empty()) {
        // An expired time limit also arrives as Enter. With nothing typed, Enter goes on to accept
        // instead, and unless that takes it the wait starts afresh.
        if (tries_.beforeJudge) tries_.beforeJudge();
        return tries_.judge();
      } else if (key == keys::backspace && !tries_.empty()) {
        tries_.backspace();
        if (!tries_.redraw()) return false;
      } else if (tries_.accept(key)) {
        // Stays 0 for the rest of the try, even when Backspace empties the entry again.
        cursorColour_ = 0;
        if (!tries_.redraw()) return false;
      }
    }
  }

  TutorSession& session_;
  const PlaceTries& tries_;
  int cursorColour_ = 0;
};

}  // namespace

void placeTries(TutorSession& session, const PlaceTries& tries) { PlaceLoop(session, tries).run(); }

}  // namespace cobalt
