/*
 * Reads a child's personal sentences from a record file and pages through them on the screen. The
 * whole file is read and closed before the first sentence is drawn, so the paging works on a list
 * in memory and an index into it. Enter or a tap goes on, Backspace goes back, and both Escape and
 * going on past the last sentence chain to the second disk's menu. With no sentences, a notice
 * takes the place of the paging.
 */
#include "menus/sentence_viewer.h"

#include <algorithm>
#include <cctype>

#include "block/program_names.h"
#include "host/disk/files.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "shared/screen/menu.h"
#include "menus/menus.h"
#include "block/settings_block.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr const char* kFile = "MESS";
constexpr int kRecordLength = 41;
constexpr int kNameWidth = 20;
constexpr int kCountWidth = 4;
constexpr int kFileNumber = 1;

// Where a sentence sits on the screen.
struct SentenceLayout {
  static constexpr int titleRow = 3;
  static constexpr int firstLineRow = 9;
  static constexpr int lineSpacing = 2;
  static constexpr int countRow = 18;
  static constexpr int hintRow = 25;
};

// The numeric value of a free-format number text; -1 when it holds anything but blanks and
// digits (a damaged header).
int countValue(const std::string& text) {
  // Blanks are skipped wherever they stand, so " 12 " gives 12, while a field of blanks gives -1.
  // The caller passes at most four characters, so the value stays within 9999 and cannot overflow.
  int value = 0;
  bool digits = false;
  for (char ch : text) {
    if (ch == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(ch))) return -1;
    value = value * 10 + (ch - '0');
    digits = true;
  }
  return digits ? value : -1;
}

std::vector<std::string> splitLines(const std::string& record) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    // When no carriage return is left, end is npos and the length below becomes huge; substr then
    // stops at the end of the record, which gives the last line.
    const size_t end = record.find('\r', start);
    lines.push_back(withoutTrailingBlanks(record.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The index must be below the number of sentences. Five lines take rows 9, 11, 13, 15 and 17, just
// above the count on row 18.
void showSentence(Host& host, const MenuColours& colours, const PersonalSentences& all, size_t index) {
  startMenuScreen(host, colours, SentenceLayout::titleRow,
                  all.childName.empty() ? "MY SENTENCES" : all.childName + "'S SENTENCES");
  host.textColour(colours.text);
  int row = SentenceLayout::firstLineRow;
  for (const auto& line : all.sentences[index]) {
    printCentred(host, row, line);
    row += SentenceLayout::lineSpacing;
  }
  printCentred(host, SentenceLayout::countRow,
               std::to_string(index + 1) + " OF " + std::to_string(all.sentences.size()));
  host.textColour(colours.key);
  printCentred(host, SentenceLayout::hintRow, "ENTER NEXT  BACKSPACE BACK  ESC MENU");
  host.textColour(colours.text);
}

void showNoSentences(Host& host, const MenuColours& colours) {
  const MenuPage page{"MY SENTENCES",
                      "THERE ARE NO SENTENCES YET.",
                      "RECORD THE ORDER FORM FIRST.",
                      {{"ESC", "BACK TO THE MENU", "\r "}},
                      ""};
  drawMenuPage(host, page, colours);
  waitForChoice(host, page);
}

}  // namespace

PersonalSentences readPersonalSentences(FileTable& files) {
  PersonalSentences result;
  if (!files.exists(kFile)) return result;
  files.openRecordFile(kFileNumber, kFile, kRecordLength);
  files.defineFields(kFileNumber, {kRecordLength});
  const int records = files.recordCount(kFileNumber);
  if (records >= 1) {
    files.readRecord(kFileNumber, 1);
    const std::string header = files.recordText(kFileNumber);
    const size_t nameEnd = header.find("  ");
    // The name ends at the first double blank, so the single blank in "MARY ANN" stays. The limit
    // of 20 matters for a name that fills its field, where the first double blank may lie in the
    // count behind it or be missing.
    result.childName = withoutTrailingBlanks(header.substr(0, std::min<size_t>(nameEnd, kNameWidth)));
    // The header holds the number of the last record, not of the sentences: 5 means records 2 to
    // 5, so four sentences.
    int last = countValue(header.substr(kNameWidth, kCountWidth));
    if (last < 1 || last > records) last = records;
    for (int record = 2; record <= last; ++record) {
      files.readRecord(kFileNumber, record);
      std::vector<std::string> lines = splitLines(files.recordText(kFileNumber));
      // A blank record splits into no lines and is left out, so showSentence gets at least one
      // line and the count on the screen skips it.
      if (!lines.empty()) result.sentences.push_back(std::move(lines));
    }
  }
  files.close(kFileNumber);
  return result;
}

void runSecondDiskActivity(Host& host, SettingsBlock& block) {
  const MenuColours colours = menuColours(block);
  const PersonalSentences all = readPersonalSentences(host.files());
  if (all.sentences.empty()) {
    showNoSentences(host, colours);
    host.chain(kSecondDiskMenu);
  }
  size_t index = 0;
  const MenuPage keys{"", "", "", {{"ENTER", "", " "}, {"BACKSPACE", ""}, {"ESC", ""}}, ""};
  // The loop has no exit of its own: it relies on chain not coming back, as the index would
  // otherwise point past the last sentence.
  for (;;) {
    showSentence(host, colours, all, index);
    host.offerAnyTap(keys::enter);  // a tap shows the next sentence
    host.offerKey(keys::escape);
    const std::string key = waitForChoice(host, keys);
    if (key == "ESC") host.chain(kSecondDiskMenu);
    if (key == "BACKSPACE") {
      // On the first sentence Backspace changes nothing and the same screen is drawn again.
      if (index > 0) --index;
    } else if (++index == all.sentences.size()) {
      host.chain(kSecondDiskMenu);
    }
  }
}

}  // namespace cobalt
