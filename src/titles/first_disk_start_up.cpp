// TITLE1: the name, the reset of the tutor's results, the title, the display set-up, then the
// practice menu.
#include "titles/first_disk_start_up.h"

#include "block/program_names.h"
#include "host/host.h"
#include "block/settings_block.h"
#include "shared/records/goal_file.h"
#include "shared/text.h"
#include "titles/second_disk_start_up.h"
#include "titles/title_screen.h"
#include "titles/titles.h"

namespace cobalt {

namespace {

constexpr int kFileNumber = 1;
constexpr int kTextMode = 0;
constexpr int kGraphicsMode = 1;
constexpr int kColourForeground = 15;
constexpr int kColourBackground = 0;
constexpr int kColourBorder = 0;
constexpr int kMonochromeBackground = 0;

// Takes the whole 41-character record as one field and copies it out before the file is closed.
// The batch file is later opened under the same number, so this one must not stay open.
std::string readChildName(FileTable& files) {
  files.openRecordFile(kFileNumber, kMessFileName, kMessRecordLength);
  files.defineFields(kFileNumber, {kMessRecordLength});
  files.readRecord(kFileNumber, kMessNameRecord);
  const std::string record = files.field(kFileNumber, 0);
  files.close(kFileNumber);
  return childNameFromMess(record);
}

// A disk whose sentences are gone (and whose order form could not record them again) still
// greets the child by name: the second disk's, record 1 of "name".
std::string readNameWithoutSentences(FileTable& files) {
  if (!files.exists(kNameFileName)) return "";
  files.openRecordFile(kFileNumber, kNameFileName, kNameRecordLength);
  files.defineFields(kFileNumber, {kNameRecordLength});
  files.readRecord(kFileNumber, 1);
  const std::string name = withoutTrailingBlanks(files.field(kFileNumber, 0));
  files.close(kFileNumber);
  return name;
}

std::string readFirstBatchItem(FileTable& files) {
  files.openTextFile(kFileNumber, kBatchFileName, TextMode::Read);
  const std::string item = files.readItem(kFileNumber);
  files.close(kFileNumber);
  return item;
}

void setUpDisplay(Host& host, bool colour) {
  if (colour) {
    host.screenMode(kTextMode);
    host.textColour(kColourForeground, kColourBackground, kColourBorder);
  } else {
    host.screenMode(kGraphicsMode);
    host.graphicsColour(kMonochromeBackground);
  }
}

// A blank or "-" followed by at least one digit.
bool isFreeFormatNumber(std::string_view text) {
  // " 17" passes; "17" fails for want of a leading blank or minus, and " 1 7" for the blank among
  // its digits.
  if (text.size() < 2 || (text[0] != ' ' && text[0] != '-')) return false;
  return text.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

// Columns after the name that hold the record count twice, as the recorder writes them.
bool isHeaderCountPart(std::string_view rest) {
  if (rest.size() <= kMessCountWidth) return false;
  // With " 17  17" the first four columns trim to " 17" and so does the rest, which makes it a
  // count. Asking for the same number twice keeps ordinary text from passing as a header.
  const std::string first = withoutTrailingBlanks(rest.substr(0, kMessCountWidth));
  const std::string second = withoutTrailingBlanks(rest.substr(kMessCountWidth));
  return isFreeFormatNumber(first) && first == second;
}

std::string beforeDoubleBlank(std::string_view text) {
  const size_t doubleBlank = text.find("  ");
  if (doubleBlank != std::string_view::npos) return std::string(text.substr(0, doubleBlank));
  return withoutTrailingBlanks(text);
}

}  // namespace

std::string childNameFromMess(std::string_view record) {
  // A 20-letter name followed by " 17  17" has its first double blank after the first count, so
  // searching the whole record would return the name with " 17" attached.
  if (record.size() > kMessNameWidth && isHeaderCountPart(record.substr(kMessNameWidth)))
    return beforeDoubleBlank(record.substr(0, kMessNameWidth));
  return beforeDoubleBlank(record);
}

// substr stops at the end of a shorter item, so an empty one means monochrome. "colors" matches as
// well, "COLOR" does not.
bool choosesColour(std::string_view firstItem) { return firstItem.substr(0, kColourWord.size()) == kColourWord; }

std::array<std::int16_t, 16> colourMapFor(bool colour) {
  std::array<std::int16_t, 16> map{};
  for (size_t i = 0; i < map.size(); ++i) map[i] = colour ? static_cast<std::int16_t>(i) : 0;
  return map;
}

void runTitle1(Host& host, SettingsBlock& block) {
  // Without a MESS (or with one that names nobody) the title does not make an empty one: the
  // second disk's name greets the child, and the title says what is missing.
  const bool messThere = host.files().exists(kMessFileName);
  std::string name = messThere || !host.files().exists(kNameFileName) ? readChildName(host.files()) : "";
  const bool withSentences = !name.empty() || !host.files().exists(kNameFileName);
  block.childName = withSentences ? name : readNameWithoutSentences(host.files());
  GoalFile(host.files()).resetResults();
  showTitleScreen(host, kFirstDisk, block.childName, withSentences ? "" : kSentencesNeedTheForm);
  host.cls();
  const bool colour = choosesColour(readFirstBatchItem(host.files()));
  block.colourMap = colourMapFor(colour);
  setUpDisplay(host, colour);
  host.showCursor(false);
  host.chain(kPracticeMenu);
}

}  // namespace cobalt
