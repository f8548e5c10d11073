#include "facttest/prompts.h"

#include "block/program_names.h"
#include "facttest/fact_test_layout.h"
#include "host/host.h"
#include "host/keys.h"
#include "shared/stop_dialog.h"

namespace cobalt {

namespace layout = facttest_layout;

int centredColumn(size_t length) {
  if (length >= layout::kScreenColumns) return 1;
  return static_cast<int>((layout::kScreenColumns + 2 - length) / 2);
}

void centredPrint(Host& host, std::string_view text, int row) {
  const std::string_view shown = text.substr(0, layout::kScreenColumns);
  host.locate(row, centredColumn(shown.size()));
  host.print(shown);
}

void offerStop(Host& host) { stopDialog(host, StopDialogExit{{}, kPracticeMenu}); }

void waitForKey(Host& host) {
  host.discardKeys();
  if (host.nextKey() == keys::escape) offerStop(host);
}

std::string shownName(std::string_view childName) {
  return std::string(childName.substr(0, layout::kNameShown));
}

}  // namespace cobalt
