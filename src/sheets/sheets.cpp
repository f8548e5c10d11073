/*
 * Runs one worksheet job from the two questions through the printing to the chain back to the
 * teacher menu. One restoring lambda serves both the stop dialog's exit and the normal end.
 */
#include "sheets/sheets.h"

#include "block/program_names.h"
#include "host/host.h"
#include "block/settings_block.h"
#include "shared/screen/stop_dialog.h"
#include "sheets/sheet_questions.h"
#include "sheets/worksheet_sheet.h"

namespace cobalt {

namespace {

constexpr int kScreenColumns = 40;

}  // namespace

void runWorksheetPrinter(Host& host, SettingsBlock& block) {
  // The chosen sign stays in this program; the block leaves, whichever way, with the
  // operation it came with.
  const std::string savedOperation = block.operation;
  // Holds references to the block and to the local copy, so it may be called only while this
  // function is running.
  const auto restoreOperation = [&block, &savedOperation] { block.operation = savedOperation; };
  const StopDialogExit stopExit{restoreOperation, std::string(kTeacherMenu)};

  host.screenMode(0);
  host.textWidth(kScreenColumns);
  const std::string sign = sheets::askSign(host, stopExit);
  const std::int16_t sheetCount = sheets::askSheetCount(host, sign);

  const PrintPreferences& preferences = host.printPreferences();
  // Filled by position, so the order must match the members of SheetOptions.
  const sheets::SheetOptions options{preferences.paper, preferences.answerKeys, preferences.blankNameLine};
  const auto random = [&host] { return host.random(); };
  const auto printPage = [&host](const PrintPage& page) { host.printerPage(page); };
  sheets::printSheets(sheetCount, sign, block.childName, options, random, printPage);

  // Must come before the chain, which hands over to the next program.
  restoreOperation();
  host.chain(kTeacherMenu);
}

}  // namespace cobalt
