#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// FACTTEST
void runFactTest(Host& host, SettingsBlock& block);

}  // namespace cobalt
