#include "menus/menus.h"

#include "host/host.h"
#include "runtime/settings_block.h"

namespace cobalt {

void runPracticeMenu(Host& host, SettingsBlock& /*block*/) { host.end(0); }
void runTeacherMenu(Host& host, SettingsBlock& /*block*/) { host.end(0); }
void runSecondDiskMenu(Host& host, SettingsBlock& /*block*/) { host.end(0); }
void runSecondDiskActivity(Host& host, SettingsBlock& /*block*/) { host.end(0); }

}  // namespace cobalt
