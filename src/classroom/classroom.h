#pragma once
// CLASS: the teacher's list of the children, with their last practice; adding several at
// once, renaming, removing to the archive and bringing back, and one child's goals for all.
namespace cobalt {

class Host;
struct SettingsBlock;

void runClassroom(Host& host, SettingsBlock& block);

}  // namespace cobalt
