#include "coltutor/coltutor.h"

#include "host/host.h"
#include "runtime/settings_block.h"

namespace cobalt {

void runColumnTutor(Host& host, SettingsBlock& /*block*/) {
  host.screenMode(0);
  host.cls();
  host.locate(10, 5);
  host.print("COLTUTOR IS NOT READY YET.");
  host.locate(12, 5);
  host.print("TOUCH ANY KEY TO GO BACK");
  host.discardKeys();
  host.nextKey();
  host.chain("TOLVEN2");
}

}  // namespace cobalt
