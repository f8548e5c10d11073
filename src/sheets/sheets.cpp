#include "sheets/sheets.h"

#include "host/host.h"
#include "runtime/settings_block.h"

namespace cobalt {

void runWorksheetPrinter(Host& host, SettingsBlock& /*block*/) {
  host.screenMode(0);
  host.cls();
  host.locate(10, 5);
  host.print("SHEETS IS NOT READY YET.");
  host.locate(12, 5);
  host.print("TOUCH ANY KEY TO GO BACK");
  host.discardKeys();
  host.nextKey();
  host.chain("TOLVEN");
}

}  // namespace cobalt
