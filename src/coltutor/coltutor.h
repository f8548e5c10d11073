#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// COLTUTOR
void runColumnTutor(Host& host, SettingsBlock& block);

}  // namespace cobalt
