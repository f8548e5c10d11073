#pragma once
// Stand-ins for the package's programs that lie outside this system: the practice menu
// (TOLVEN2), the teacher menu (TOLVEN), the second disk's menu (MENU) and its activity (cobalt1).

namespace cobalt {

class Host;
struct SettingsBlock;

void runPracticeMenu(Host& host, SettingsBlock& block);  // TOLVEN2
void runTeacherMenu(Host& host, SettingsBlock& block);   // TOLVEN
void runSecondDiskMenu(Host& host, SettingsBlock& block);  // MENU
void runSecondDiskActivity(Host& host, SettingsBlock& block);  // cobalt1

// What TOLVEN2 fills into the block: the default glyph figures and fill points, the praise
// and consolation tunes. Programs started directly get these too.
void fillDefaultGlyphsAndTunes(SettingsBlock& block);

}  // namespace cobalt
