#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// GOALEDIT
void runGoalEditor(Host& host, SettingsBlock& block);

}  // namespace cobalt
