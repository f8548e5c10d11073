#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// SHEETS
void runWorksheetPrinter(Host& host, SettingsBlock& block);

}  // namespace cobalt
