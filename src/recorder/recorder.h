#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// RECORDER
void runRecorder(Host& host, SettingsBlock& block);

}  // namespace cobalt
