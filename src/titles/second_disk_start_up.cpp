// TITLE2: the name and the sound setting, the title, then the second disk's menu. The title
// stays on the screen when the menu starts.
#include "titles/second_disk_start_up.h"

#include "block/program_names.h"
#include "host/host.h"
#include "shared/text.h"
#include "block/settings_block.h"
#include "titles/title_screen.h"
#include "titles/titles.h"

namespace cobalt {

namespace {

constexpr int kFileNumber = 1;
constexpr int kSettingRecord = 1;

// Both files are read through the same file number, so everything is closed before returning,
// after the text has been copied out.
std::string readOneFieldRecord(FileTable& files, const char* name, int length) {
  files.openRecordFile(kFileNumber, name, length);
  files.defineFields(kFileNumber, {length});
  files.readRecord(kFileNumber, kSettingRecord);
  std::string text = files.field(kFileNumber, 0);
  files.closeAll();
  return text;
}

}  // namespace

std::string secondDiskName(std::string_view field) {
  // "ANN       " gives "ANN"; a field of blanks alone trims to nothing and takes the default name.
  // Leading blanks stay.
  const std::string name = withoutTrailingBlanks(field);
  return name.empty() ? std::string(kNamelessChild) : name;
}

std::int16_t soundSettingFrom(std::string_view field) {
  // The empty test must come first, because an empty view has no field[0]. '7' gives 7, a blank
  // gives 0.
  if (field.empty() || field[0] < '0' || field[0] > '9') return 0;
  return static_cast<std::int16_t>(field[0] - '0');
}

void carrySecondDiskBlock(const SecondDiskBlock& small, SettingsBlock& block) {
  block.childName = small.childName;
  block.soundOn = small.soundSetting;
}

// The title takes its name from the small block, so the settings block can wait until the title is
// over, but it must be filled before the chain.
void runTitle2(Host& host, SettingsBlock& block) {
  SecondDiskBlock small;
  const std::string nameField = readOneFieldRecord(host.files(), kNameFileName, kNameRecordLength);
  small.soundSetting = soundSettingFrom(readOneFieldRecord(host.files(), kSoundFileName, kSoundRecordLength));
  small.childName = secondDiskName(nameField);
  showTitleScreen(host, kSecondDisk, small.childName);
  carrySecondDiskBlock(small, block);
  host.chain(kSecondDiskMenu);
}

}  // namespace cobalt
