#include "recorder/recorder.h"

#include "host/host.h"
#include "runtime/settings_block.h"

namespace cobalt {

void runRecorder(Host& host, SettingsBlock& /*block*/) {
  host.screenMode(0);
  host.cls();
  host.locate(10, 5);
  host.print("RECORDER IS NOT READY YET.");
  host.locate(12, 5);
  host.print("TOUCH ANY KEY TO GO BACK");
  host.discardKeys();
  host.nextKey();
  host.chain("cobalt1");
}

}  // namespace cobalt
