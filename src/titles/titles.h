#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// TITLE1: first-disk start-up.
void runTitle1(Host& host, SettingsBlock& block);
// TITLE2: second-disk start-up.
void runTitle2(Host& host, SettingsBlock& block);

}  // namespace cobalt
