#include "facttest/prompts.h"

#include "block/program_names.h"
#include "facttest/fact_test_layout.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "shared/screen/stop_dialog.h"

namespace cobalt {

namespace layout = facttest_layout;

void offerStop(Host& host) { stopDialog(host, StopDialogExit{{}, kPracticeMenu}); }

void waitForKey(Host& host) {
  // Any tap goes on; Esc, on the keypad, offers to stop.
  host.offerAnyTap(keys::enter);
  host.offerKey(keys::escape);
  host.discardKeys();
  if (host.nextKey() == keys::escape) offerStop(host);
}

std::string shownName(std::string_view childName) {
  return std::string(childName.substr(0, layout::kNameShown));
}

}  // namespace cobalt
