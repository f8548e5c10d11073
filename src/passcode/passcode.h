#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// PASSCODE: sets, changes or removes the teacher area's passcode; back to the teacher menu.
void runPasscodeSetting(Host& host, SettingsBlock& block);

}  // namespace cobalt
