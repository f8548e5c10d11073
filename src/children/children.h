#pragma once

namespace cobalt {

class Host;
struct SettingsBlock;

// CHILDREN: "WHO IS PRACTISING?" when an install keeps several children's disks; the chosen
// child's disk is used from then on and its title screen follows. With no child yet it offers
// to add one.
void runChildPicker(Host& host, SettingsBlock& block);

}  // namespace cobalt
