#pragma once
// DRILL: the facts practice, and DRILLSET: the teacher's choices for it.
namespace cobalt {

class Host;
struct SettingsBlock;

void runDrill(Host& host, SettingsBlock& block);
void runDrillSettings(Host& host, SettingsBlock& block);

}  // namespace cobalt
