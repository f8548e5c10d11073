#include "facttest/facttest.h"

#include "host/host.h"
#include "runtime/settings_block.h"

namespace cobalt {

void runFactTest(Host& host, SettingsBlock& /*block*/) {
  host.screenMode(0);
  host.cls();
  host.locate(10, 5);
  host.print("FACTTEST IS NOT READY YET.");
  host.locate(12, 5);
  host.print("TOUCH ANY KEY TO GO BACK");
  host.discardKeys();
  host.nextKey();
  host.chain("TOLVEN2");
}

}  // namespace cobalt
