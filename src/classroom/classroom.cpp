/*
 * Runs the teacher's class page as a loop: read the children afresh, draw them, wait for one key,
 * act on it. Because each round starts with load() and draw(), an action only has to change the
 * disks and return, and the next round shows the result. Questions and messages share one row
 * below the list, and the actions on a listed child ask for it by its digit on the current page. A
 * file error while changing a disk is caught inside the action and told on that row. Esc leaves by
 * chaining to the teacher menu.
 */
#include "classroom/classroom.h"

#include <algorithm>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "classroom/class_list.h"
#include "host/disk/files.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "shared/order/child_name_entry.h"
#include "shared/records/goal_file.h"
#include "shared/screen/menu.h"
#include "shared/order/sheet.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// The class page is a grown-up's: 80 columns hold the list and what can be done side by side.
struct ClassLayout {
  static constexpr int columns = 80;
  static constexpr int titleRow = 2;
  static constexpr int pageRow = 3;
  static constexpr int headingRow = 5;
  static constexpr int firstRow = 7;
  // At two rows apart, nine children reach from row 7 to 23 and the eight actions from row 7 to
  // 21, so messageRow stays free.
  static constexpr int rowStep = 2;
  static constexpr int keyColumn = 3;
  static constexpr int nameColumn = 7;
  static constexpr int dateColumn = 30;
  static constexpr int actionKeyColumn = 46;
  static constexpr int actionColumn = 51;
  static constexpr int messageRow = 25;
};

struct Action {
  const char* key;
  const char* label;
};

// Drawn in this order. The key is both the printed text and what run() compares, so a new entry
// also needs its branch there.
constexpr Action kActions[] = {
    {"A", "ADD SEVERAL CHILDREN"},
    {"R", "RENAME A CHILD"},
    {"D", "REMOVE A CHILD"},
    {"B", "BRING BACK A CHILD"},
    {"G", "ONE CHILD'S GOALS FOR ALL"},
    {"N", "NEXT PAGE"},
    {"P", "PREVIOUS PAGE"},
    {"ESC", "BACK TO THE TEACHER MENU"},
};

// Names the page can print: a child without one still has a line.
std::string shownName(const ChildDisk& child) { return child.name.empty() ? "(NO NAME)" : child.name; }

// The child to leave out is matched by folder, not by name, so another child with the same name
// stays in the list.
std::vector<std::string> namesOf(const std::vector<ChildDisk>& children, const ChildDisk* except = nullptr) {
  std::vector<std::string> names;
  for (const auto& child : children)
    if (!except || child.folder != except->folder) names.push_back(child.name);
  return names;
}

// Keeps the page number and the last list read from one key to the next. It holds references to
// the host, block and household, which must outlive it.
class ClassPage {
 public:
  ClassPage(Host& host, SettingsBlock& block, Household& household)
      : host_(host), block_(block), household_(household), colours_(menuColours(block)) {}

  // The loop has no end of its own: it relies on chain() not coming back.
  [[noreturn]] void run() {
    for (;;) {
      load();
      draw();
      const std::string key = waitForChoice(host_, keysOfPage());
      if (key == "ESC") host_.chain(kTeacherMenu);
      if (key == "N") page_ = (page_ + 1) % pageCount(members_.size());
      // The count is added before 1 is taken away because page_ is unsigned: from page 0 of 3 this
      // gives (0 + 3 - 1) % 3 = 2, the last page.
      if (key == "P") page_ = (page_ + pageCount(members_.size()) - 1) % pageCount(members_.size());
      if (key == "A") addSeveral();
      if (key == "R") rename();
      if (key == "D") remove();
      if (key == "B") bringBack();
      if (key == "G") copyGoals();
    }
  }

 private:
  void load() {
    members_ = classMembers(household_.children());
    // The list may have shrunk since the last round: with 10 children and page_ 1, removing one
    // leaves a single page and page_ becomes 0. pageCount is at least 1, so the subtraction cannot
    // wrap.
    page_ = std::min(page_, pageCount(members_.size()) - 1);
  }

  // The labels stay empty because draw() prints them itself; the wait is handed this page for its
  // keys.
  MenuPage keysOfPage() const {
    MenuPage keys;
    for (const Action& action : kActions) keys.choices.push_back({action.key, ""});
    return keys;
  }

  void draw() {
    const std::size_t count = members_.size();
    startMenuScreen(host_, colours_, ClassLayout::titleRow,
                    "THE CLASS: " + std::to_string(count) + (count == 1 ? " CHILD" : " CHILDREN"),
                    ClassLayout::columns);
    host_.textColour(colours_.text);
    const std::size_t pages = pageCount(count);
    if (pages > 1)
      printCentred(host_, ClassLayout::pageRow, "PAGE " + std::to_string(page_ + 1) + " OF " + std::to_string(pages),
                   ClassLayout::columns);
    at(ClassLayout::headingRow, ClassLayout::nameColumn, "NAME");
    at(ClassLayout::headingRow, ClassLayout::dateColumn, "LAST PRACTISED");
    if (members_.empty()) at(ClassLayout::firstRow, ClassLayout::nameColumn, "NO CHILD HAS A DISK YET");
    forEachOnPage([this](std::size_t slot, const ClassMember& member) {
      const int row = rowOf(slot);
      host_.textColour(colours_.key);
      at(row, ClassLayout::keyColumn, std::to_string(slot + 1));
      host_.textColour(colours_.text);
      at(row, ClassLayout::nameColumn, shownName(member.disk));
      at(row, ClassLayout::dateColumn, member.lastPractised.empty() ? "NOT YET" : member.lastPractised);
    });
    // The page takes its keys only; each action's row, and each child's, can be tapped.
    host_.takeOnlyChoices();
    int row = ClassLayout::firstRow;
    for (const Action& action : kActions) {
      host_.textColour(colours_.key);
      at(row, ClassLayout::actionKeyColumn, action.key);
      host_.textColour(colours_.text);
      at(row, ClassLayout::actionColumn, action.label);
      // The table spells Esc as it is printed, while a tap has to deliver the key code.
      const std::string key = std::string(action.key) == "ESC" ? keys::escape : std::string(action.key);
      // The area takes in the blank row under the label, so neighbouring actions leave no gap
      // between them.
      host_.offerChoice({row, ClassLayout::actionKeyColumn, row + 1, ClassLayout::columns}, key);
      row += ClassLayout::rowStep;
    }
  }

  template <typename F>
  void forEachOnPage(F each) const {
    const std::size_t first = firstOnPage(page_);
    // The list's end stops a short last page and the second limit a full one: with 12 children,
    // page_ 1 visits indexes 9 to 11 as slots 0 to 2.
    for (std::size_t i = first; i < members_.size() && i < first + kChildrenOnAPage; ++i) each(i - first, members_[i]);
  }

  static int rowOf(std::size_t slot) { return ClassLayout::firstRow + static_cast<int>(slot) * ClassLayout::rowStep; }

  void at(int row, int column, const std::string& text) {
    host_.locate(row, column);
    host_.print(text);
  }

  void say(const std::string& message) {
    host_.locate(ClassLayout::messageRow, 1);
    // Blanks the whole previous message, as a shorter one would leave its ends standing. Blanks
    // and message both stop at column 79, and a longer message loses its end.
    host_.print(std::string(ClassLayout::columns - 1, ' '));
    host_.textColour(colours_.key);
    printCentred(host_, ClassLayout::messageRow, message.substr(0, ClassLayout::columns - 1), ClassLayout::columns);
    host_.textColour(colours_.text);
  }

  // Says what happened and waits for a key, so the page drawn again does not hide it.
  void tell(const std::string& message) {
    say(message + "  (PRESS A KEY)");
    // Keys typed ahead are dropped, or one of them would dismiss the message before it is read.
    host_.discardKeys();
    host_.nextKey();
  }

  bool confirm(const std::string& question) {
    say(question + " (Y/N)");
    host_.discardKeys();
    const std::string key = host_.nextKey();
    // Any other key, Esc included, means no.
    return key == "Y" || key == "y";
  }

  // A child of this page by its key; nullptr for Esc or a key no child has.
  const ClassMember* askWhichChild(const std::string& question) {
    if (members_.empty()) {
      tell("NO CHILD HAS A DISK YET");
      return nullptr;
    }
    std::size_t shown = 0;
    // Counts the children really on this page, so that a short last page does not offer digits
    // without a child. It is at least 1 here, since the list is not empty and load() keeps page_
    // in range.
    forEachOnPage([&shown](std::size_t, const ClassMember&) { ++shown; });
    say(question + " 1-" + std::to_string(shown) + " (ESC: NONE)");
    host_.discardKeys();
    for (;;) {
      const std::string key = host_.nextKey();
      if (key == keys::escape) return nullptr;
      if (key.size() == 1 && key[0] >= '1' && key[0] < static_cast<char>('1' + shown))
        return &members_[firstOnPage(page_) + static_cast<std::size_t>(key[0] - '1')];
    }
  }

  // The folder tells children apart here; the name would not do, as it can change.
  bool inUse(const ChildDisk& child) const { return child.folder == host_.files().folder(); }

  void addSeveral() {
    std::vector<std::string> added;
    for (;;) {
      // Read again for every name, so that the one just added is among the names handed to the
      // next entry.
      const auto children = household_.children();
      std::string note;
      if (!added.empty()) {
        note = "ADDED: " + added.back();
        // Names the newest and counts the rest: after three children the note ends in "AND 2
        // MORE".
        if (added.size() > 1) note += " AND " + std::to_string(added.size() - 1) + " MORE";
      }
      const auto name = askChildName(
          host_, colours_, {"ADD SEVERAL CHILDREN", "THE NEXT CHILD'S NAME?", "", "ENTER: ADD    ESC: DONE", note},
          namesOf(children));
      if (!name) return;
      try {
        // The order form can wait: the child's disk starts with the name alone.
        household_.addChild(orderText(newOrderSheet(*name)));
        added.push_back(*name);
      } catch (const FileError& error) {
        // The name entry has taken over the screen, so the class page is put back before the
        // message goes on its row. Children added earlier in this run of names stay added.
        load();
        draw();
        tell(std::string("COULD NOT ADD ") + *name + ": " + error.what());
        return;
      }
    }
  }

  void rename() {
    const ClassMember* member = askWhichChild("RENAME WHICH CHILD?");
    if (!member) return;
    // A copy, because the pointer leads into members_, which load() replaces in the error branch
    // below.
    const ChildDisk child = member->disk;
    const auto name =
        askChildName(host_, colours_, {"RENAME A CHILD", "THE NEW NAME FOR " + shownName(child) + "?", child.name},
                     namesOf(household_.children(), &child));
    // Leaving the entry or keeping the same name ends here without touching the disk.
    if (!name || *name == child.name) return;
    try {
      const ChildDisk renamed = household_.renameChild(child.folder, *name);
      // The child in use is greeted by the new name from now on.
      if (inUse(child)) block_.childName = renamed.name;
    } catch (const FileError& error) {
      load();
      draw();
      tell(std::string("COULD NOT RENAME: ") + error.what());
    }
  }

  void remove() {
    const ClassMember* member = askWhichChild("REMOVE WHICH CHILD?");
    if (!member) return;
    const ChildDisk child = member->disk;
    // The running program works from this child's folder, so it must not be moved away underneath
    // it.
    if (inUse(child)) {
      tell(shownName(child) + " IS PRACTISING NOW: CHOOSE ANOTHER CHILD FIRST");
      return;
    }
    if (!confirm("REMOVE " + shownName(child) + " FROM THE CLASS? THE DISK IS KEPT, TO BRING BACK")) return;
    try {
      household_.removeChild(child.folder);
    } catch (const FileError& error) {
      // No redraw is needed first: the questions used only the message row, and the page is still
      // on screen.
      tell(std::string("COULD NOT REMOVE: ") + error.what());
    }
  }

  void bringBack() {
    const auto removed = household_.removedChildren();
    if (removed.empty()) {
      tell("NO CHILD HAS BEEN REMOVED");
      return;
    }
    // The removed children on a page of their own, the latest first.
    std::vector<ChildDisk> latest(removed.rbegin(), removed.rend());
    // One digit picks the child, so only the nine latest are offered. With 11 removed, the two
    // oldest come within reach as later ones are brought back.
    if (latest.size() > kChildrenOnAPage) latest.resize(kChildrenOnAPage);
    host_.cls();
    host_.textColour(colours_.title);
    printCentred(host_, ClassLayout::titleRow, "BRING BACK A CHILD", ClassLayout::columns);
    host_.textColour(colours_.text);
    for (std::size_t i = 0; i < latest.size(); ++i) {
      host_.textColour(colours_.key);
      at(rowOf(i), ClassLayout::keyColumn, std::to_string(i + 1));
      host_.textColour(colours_.text);
      at(rowOf(i), ClassLayout::nameColumn, shownName(latest[i]));
    }
    say("BRING BACK WHICH CHILD? 1-" + std::to_string(latest.size()) + " (ESC: NONE)");
    host_.discardKeys();
    for (;;) {
      const std::string key = host_.nextKey();
      if (key == keys::escape) return;
      if (key.size() != 1 || key[0] < '1' || key[0] >= static_cast<char>('1' + latest.size())) continue;
      const ChildDisk& child = latest[static_cast<std::size_t>(key[0] - '1')];
      // The name may have been given to another child since the removal, so it is compared with
      // the class as it stands now.
      const auto present = namesOf(household_.children());
      if (std::any_of(present.begin(), present.end(),
                      [&child](const std::string& n) { return sameLetters(n, child.name); })) {
        tell("A CHILD NAMED " + shownName(child) + " IS IN THE CLASS: RENAME THAT CHILD FIRST");
        return;
      }
      try {
        household_.bringBackChild(child.folder);
      } catch (const FileError& error) {
        tell(std::string("COULD NOT BRING BACK: ") + error.what());
      }
      // One pick ends the action, whether it worked or not; run() then draws the class page again.
      return;
    }
  }

  void copyGoals() {
    const ClassMember* member = askWhichChild("WHOSE GOALS AND MESSAGE FOR EVERY CHILD?");
    if (!member) return;
    const ChildDisk from = member->disk;
    const auto children = household_.children();
    // The giver is in the list too and is not counted: 4 children make 3 others. This relies on
    // the giver still being in the list just read.
    const std::size_t others = children.size() - 1;
    if (others == 0) {
      tell(shownName(from) + " IS THE ONLY CHILD");
      return;
    }
    if (!confirm("GIVE " + shownName(from) + "'S GOALS AND MESSAGE TO " + std::to_string(others) +
                 (others == 1 ? " OTHER CHILD?" : " OTHER CHILDREN?")))
      return;
    std::size_t copied = 0;
    try {
      FileTable source(from.folder);
      // Read once before any disk is written, so a failure here leaves every child's goals as they
      // were.
      const GoalTable goals = GoalFile(source).readGoalTable();
      for (const auto& child : children) {
        if (child.folder == from.folder) continue;
        // The tutor's results on each disk stay the child's own: only records 1 to 5 change.
        FileTable files(child.folder);
        GoalFile(files).writeGoalTable(goals);
        ++copied;
      }
    } catch (const FileError& error) {
      // Nothing is rolled back: the children already counted keep the new goals, and the rest keep
      // their old ones.
      tell(std::to_string(copied) + " COPIED, THEN: " + error.what());
      return;
    }
    tell(std::to_string(copied) + (copied == 1 ? " CHILD HAS " : " CHILDREN HAVE ") + shownName(from) + "'S GOALS NOW");
  }

  Host& host_;
  SettingsBlock& block_;
  Household& household_;
  MenuColours colours_;
  std::vector<ClassMember> members_;
  // Counts from 0 and is shown plus one.
  std::size_t page_ = 0;
};

}  // namespace

void runClassroom(Host& host, SettingsBlock& block) {
  Household* household = host.household();
  if (!household) {
    const MenuColours colours = menuColours(block);
    drawMenuPage(host, {"COBALT MATH", "THE CLASS", "THIS RUN USES ONE DISK ONLY", {}, "PRESS A KEY"}, colours);
    host.discardKeys();
    host.nextKey();
    // chain() must not return here either, because the line after this block dereferences
    // household.
    host.chain(kTeacherMenu);
  }
  ClassPage(host, block, *household).run();
}

}  // namespace cobalt
