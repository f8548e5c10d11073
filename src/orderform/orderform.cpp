// ORDFORM and ADDCHILD: the order form filled in on screen, for the disk in use or for a new
// child's disk.
#include "orderform/orderform.h"

#include <algorithm>
#include <cctype>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "orderform/editor.h"
#include "orderform/saving.h"
#include "shared/order/child_name_entry.h"
#include "shared/screen/menu.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// Shown as the top line of the pages this file draws, for ORDFORM and ADDCHILD alike.
constexpr const char* kTitle = "COBALT MATH";

struct AddChildLayout {
  static constexpr int firstReasonRow = 12;
};

// Where a grown-up who goes back lands: the teacher menu of the child in use, or the
// choice of child when none is chosen yet.
[[noreturn]] void goBack(Host& host) {
  // With no household there is no choice of child to offer, so control drops through to the
  // teacher menu.
  Household* household = host.household();
  if (household) {
    const auto children = household->children();
    // A disk is recognised by its folder alone. An empty list of children gives false as well,
    // which leads to the choice of child.
    const bool onAChildsDisk = std::any_of(children.begin(), children.end(), [&host](const ChildDisk& child) {
      return child.folder == host.files().folder();
    });
    if (!onAChildsDisk) host.chain(kChildPicker);
  }
  host.chain(kTeacherMenu);
}

// Holds the page until a key or a tap, which counts as Enter. Keys typed before the page appeared
// are dropped first, or one of them would dismiss it unread.
void pressAKey(Host& host) {
  host.offerAnyTap(keys::enter);
  host.discardKeys();
  host.nextKey();
}

// The new child's name, typed under the question with the form's rules for names.
std::optional<std::string> askName(Host& host, const MenuColours& colours) {
  std::vector<std::string> taken;
  // The household is used without a test, so the caller must have made sure there is one, as
  // runAddChild does.
  for (const auto& child : host.household()->children()) taken.push_back(child.name);
  return askChildName(host, colours, {"ADD A CHILD", "WHAT IS THE CHILD'S NAME?", ""}, taken);
}

void refuseHandWrittenForm(Host& host, const MenuColours& colours, const OrderSheetLoad& load) {
  drawMenuPage(host, {kTitle, "ORDER FORM", "THIS ORDER FORM CANNOT BE SHOWN", {}, "PRESS A KEY"}, colours);
  int row = AddChildLayout::firstReasonRow;
  // A long reason takes several rows, and `row` moves on with each, so the closing lines stay one
  // blank row below it whatever its length.
  for (const auto& line : wrapWords("LINE " + std::to_string(load.line) + ": " + load.reason, MenuLayout::columns - 2))
    printCentred(host, row++, line);
  ++row;
  printCentred(host, row++, "IT WAS WRITTEN BY HAND AND STAYS");
  printCentred(host, row, "AS IT IS: CHANGE IT IN A TEXT EDITOR");
  pressAKey(host);
}

}  // namespace

// Starts from a new sheet bearing the child's name and replaces it when the disk already has an
// order file. A file that cannot be loaded never reaches the editor, so saving cannot overwrite
// it.
void runOrderForm(Host& host, SettingsBlock& block) {
  const MenuColours colours = menuColours(block);
  OrderSheet sheet = newOrderSheet(block.childName);
  if (host.files().exists(kOrderFileName)) {
    const OrderSheetLoad load = loadOrderSheet(readOrderLines(host.files()));
    if (!load.sheet) {
      refuseHandWrittenForm(host, colours, load);
      // Chaining does not come back, which is why the sheet can be read below without another
      // test.
      host.chain(kTeacherMenu);
    }
    sheet = *load.sheet;
  }
  const auto saved = editOrderSheet(host, colours, std::move(sheet));
  host.showCursor(false);
  // Leaving the editor without saving writes nothing: the order file stays as it was.
  if (!saved) host.chain(kTeacherMenu);
  saveOrderSheet(host.files(), *saved);
  host.chain(kRecorder);
}

// Nothing is made on disk until both the name and the form are finished; leaving either question
// goes back with the household unchanged.
void runAddChild(Host& host, SettingsBlock& block) {
  const MenuColours colours = menuColours(block);
  Household* household = host.household();
  if (!household) {
    drawMenuPage(host, {kTitle, "ADD A CHILD", "THIS RUN USES ONE DISK ONLY", {}, "PRESS A KEY"}, colours);
    pressAKey(host);
    host.chain(kTeacherMenu);
  }
  const auto name = askName(host, colours);
  if (!name) goBack(host);
  const auto sheet = editOrderSheet(host, colours, newOrderSheet(*name));
  host.showCursor(false);
  if (!sheet) goBack(host);
  drawMenuPage(host, {kTitle, "ADD A CHILD", "MAKING " + sheet->form.child.personName + "'S DISK", {}, ""}, colours);
  const ChildDisk child = household->addChild(orderText(*sheet));
  // The disk is changed before chaining, so that the title program starts on the new child's
  // folder and not on the one in use before.
  host.changeDisk(child.folder);
  host.chain(kFirstDiskTitle);
}

}  // namespace cobalt
