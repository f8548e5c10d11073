/*
 * Chains straight to a fixed next program for each start-up, ignoring the block.
 */
#include "titles/titles.h"

#include "host/host.h"
#include "runtime/settings_block.h"

namespace cobalt {

void runTitle1(Host& host, SettingsBlock& /*block*/) { host.chain("TOLVEN2"); }
void runTitle2(Host& host, SettingsBlock& /*block*/) { host.chain("MENU"); }

}  // namespace cobalt
