#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// ORDFORM: the order form of the disk in use, on screen; saved, it is recorded (RECORDER).
void runOrderForm(Host& host, SettingsBlock& block);
// ADDCHILD: asks the new child's name, fills in the order form, and makes the child's disk;
// the new child's title screen follows.
void runAddChild(Host& host, SettingsBlock& block);

}  // namespace cobalt
