/*
 * Lays out and shows what became of this disk's results: how many wait, how many were accepted,
 * how the last try went and which class folder is set. The layout is a list of rows with their
 * text, built without a host; the store's part grows downward from the top, while the class folder
 * has a fixed place below it. showSharingScreen gathers the state, prints the list and waits for a
 * key.
 */
#include "menus/sharing_screen.h"

#include "host/disk/file_io.h"
#include "host/disk/files.h"
#include "host/disk/household.h"
#include "host/host.h"
#include "shared/screen/menu.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr int kTitleRow = 2;
constexpr int kFirstRow = 5;
constexpr int kLastRow = 19;        // the store's lines end above the class folder's
constexpr int kClassFolderRow = 21;
constexpr int kHintRow = 25;
constexpr size_t kWidth = 38;

// Moves the caller's row on as it adds, so the next text follows on. Words that do not fit within
// the given number of rows or above the class folder's part are dropped.
void addWrapped(std::vector<std::pair<int, std::string>>& lines, int& row, const std::string& text, int most) {
  int shown = 0;
  for (const auto& part : wrapWords(text, kWidth)) {
    if (shown++ == most || row > kLastRow) break;
    lines.emplace_back(row++, " " + part);
  }
}

// An address in rows of the width, cut anywhere: it has no blanks to wrap at.
void addAddress(std::vector<std::pair<int, std::string>>& lines, int& row, const std::string& address, int most) {
  // An address of 80 characters gives rows of 38, 38 and 4. What is left after the allowed rows is
  // cut off, and an empty address adds no row.
  for (size_t at = 0; at < address.size() && most-- > 0; at += kWidth) lines.emplace_back(row++, " " + address.substr(at, kWidth));
}

std::vector<std::pair<int, std::string>> storeLines(const SendState& state, size_t waiting) {
  std::vector<std::pair<int, std::string>> lines;
  int row = kFirstRow;
  lines.emplace_back(row++, " RESULTS WAITING TO BE SENT: " + std::to_string(waiting));
  lines.emplace_back(row++, " ACCEPTED BY THE RECORD STORE: " + std::to_string(state.acceptedInAll));
  ++row;
  if (state.lastTry.empty()) {
    addWrapped(lines, row,
               "NO RECORD STORE HAS BEEN REACHED FROM THIS DISK YET. ITS ADDRESS AND KEY GO IN THE FILE lrs.conf "
               "IN THE SETTINGS FOLDER (SEE THE MANUAL); THE RESULTS WAIT UNTIL THEN.",
               8);
    return lines;
  }
  lines.emplace_back(row++, " RECORD STORE:");
  addAddress(lines, row, state.endpoint, 3);
  ++row;
  lines.emplace_back(row++, " LAST TRY: " + state.lastTry);
  if (state.lastError.empty()) {
    lines.emplace_back(row++, " EVERYTHING SENT WAS ACCEPTED.");
  } else {
    lines.emplace_back(row++, " NOT SENT:");
    // The last row is often the tighter limit: after an address of three rows the error starts at
    // row 15 and has five rows, not eight.
    addWrapped(lines, row, state.lastError, 8);
  }
  return lines;
}

}  // namespace

std::vector<std::pair<int, std::string>> sharingLines(const SendState& state, size_t waiting,
                                                      const std::string& classFolder) {
  std::vector<std::pair<int, std::string>> lines = storeLines(state, waiting);
  if (!classFolder.empty()) {
    // Starts afresh at row 21 however few lines the store needed; the heading and two rows of
    // address end at row 23, clear of the hint.
    int row = kClassFolderRow;
    lines.emplace_back(row++, " CLASS FOLDER:");
    addAddress(lines, row, classFolder, 2);
  }
  return lines;
}

void showSharingScreen(Host& host, const MenuColours& colours) {
  SendState state;
  size_t waiting = 0;
  try {
    state = readSendState(host.files().folder());
    waiting = queuedLines(host.files().folder()).size();
  } catch (const FileError&) {
    state.lastError = "the queue of results on this disk cannot be read";
  }
  startMenuScreen(host, colours, kTitleRow, "SHARING RESULTS");
  host.textColour(colours.text);
  // The household may be missing, so it is tested before its class folder is asked for; either one
  // missing leaves the folder's part out.
  const auto classFolder = host.household() ? host.household()->classFolder() : std::nullopt;
  for (const auto& [row, text] : sharingLines(state, waiting, classFolder ? classFolder->string() : std::string())) {
    host.locate(row, 1);
    host.print(text);
  }
  printCentred(host, kHintRow, "PRESS ANY KEY");
  host.discardKeys();
  host.nextKey();
}

}  // namespace cobalt
