/*
 * Asks for the digit of one place and keeps asking until it is right. placeEntry works out the
 * wanted digit from the question, then takes keys one at a time from waitForKey, which polls the
 * keyboard; each digit is drawn in the answer cell and judged there. A wrong digit is erased
 * before the next round, while the right one ends the call and stays drawn.
 */
#include "coltutor/level_one/place_entry.h"

#include <string>

#include "coltutor/framework/digit_key.h"
#include "coltutor/framework/session.h"
#include "coltutor/level_one/layout.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

// Reads keys until one comes; the underline is redrawn on every empty read when the style asks.
std::string waitForKey(TutorSession& session, const PlaceEntryStyle& style) {
  Host& host = session.host;
  const PixelRect cell = kLevelOneLayout.workAnswerCell();
  for (;;) {
    std::string key = host.inkey();
    if (!key.empty()) return key;
    if (style.underlineWhileWaiting) {
      const int y = kLevelOneLayout.workY + LevelOneLayout::underlineOffset;
      host.fillBox(cell.x1, y, cell.x2, y + 1, style.underlineColour);
    }
  }
}

}  // namespace

void placeEntry(TutorSession& session, const PlaceEntryStyle& style, const PlaceQuestion& question) {
  Host& host = session.host;
  const LevelOneLayout& layout = kLevelOneLayout;
  const PixelRect cell = layout.workAnswerCell();
  const int wanted = style.placeDigit(question.topDigit, question.bottomDigit);
  const std::string_view wrongText =
      question.place == Place::Ones ? style.wrongOnesText : style.wrongTensText;

  printAt(host, level_one_text::placePrompt, "ANSWER?");
  for (;;) {
    // Drops keys queued while the prompt or the last feedback was being shown, so that they are
    // not judged as the next answer.
    host.discardKeys();
    std::string key;
    do {
      key = waitForKey(session, style);
      // When offerStop returns, Escape still fails the digit test below, so the loop simply waits
      // for another key.
      if (key == keys::escape) session.offerStop();
      if (style.clearCellAfterEveryKey) host.fillBox(cell.x1, cell.y1, cell.x2, cell.y2, 0);
    } while (!isDigitKey(key));

    session.glyphs.drawColour = style.digitColour;
    session.glyphs.drawBigText(key, cell.x1, cell.y1);
    // Put back before the judging, because the session's glyphs are shared and the return below
    // would otherwise leave the digit colour set.
    session.glyphs.drawColour = 3;
    if (key[0] - '0' == wanted) {
      printAt(host, level_one_text::placeFeedback, style.rightText, true);
      return;
    }
    if (style.beepBeforeWrongText) feedbackBeep(host, session.block);
    printAt(host, level_one_text::placeFeedback, wrongText, true);
    session.glyphs.eraseCellByReplacing(cell.x1, cell.y1);
    if (!style.beepBeforeWrongText) feedbackBeep(host, session.block);
  }
}

}  // namespace cobalt
