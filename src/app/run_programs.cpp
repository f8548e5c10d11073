#include "app/run_programs.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/command_line.h"
#include "app/household/child_disks.h"
#include "app/household/data_folder.h"
#include "app/print_settings.h"
#include "app/program_registry.h"
#include "app/user_settings.h"
#include "block/program_names.h"
#include "block/settings_block.h"
#include "host/host.h"
#include "host/text/charset.h"
#include "menus/menus.h"
#include "menus/practice_menu.h"
#include "passcode/passcode_prompt.h"
#include "shared/records/child_settings.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// A word as the shell takes it back: as it is when it holds nothing the shell reads, else in
// single quotes.
std::string forTheShell(const std::string& word) {
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789/._+,:=@%-") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The child whose disk the host is on; nullopt on a folder that is no child's.
std::optional<ChildDisk> childInUse(Host& host, const ChildrenFolders* household) {
  if (!household) return std::nullopt;
  std::error_code error;
  for (const auto& child : household->children())
    if (std::filesystem::equivalent(child.folder, host.files().folder(), error)) return child;
  return std::nullopt;
}

// The advice a report of a data file ends with when the file layer has none of its own: the
// command that mends the disk in use, so the disk given by --disk, or the child whose disk it
// is, is named in it (as typed in a terminal, in UTF-8).
std::string restoreAdvice(const std::optional<std::string>& disk, const std::optional<ChildDisk>& child) {
  std::string advice = "To put the shipped files back on the disk: cobalt --restore-disk";
  if (disk) return advice + " --disk " + forTheShell(*disk);
  if (child) return advice + " --child " + forTheShell(toUtf8(child->name));
  return advice;
}

// The files the window mends itself on a child's disk: those the package ships. A host with a
// way of its own to mend a disk (the page's Reset disk) keeps its own report.
bool canMendHere(Host& host, const ChildrenFolders* household, const FileError& error) {
  if (!host.diskRestoreAdvice().empty()) return false;
  if (!household || error.path().empty() || !error.advice().empty() || !childInUse(host, household)) return false;
  std::error_code ec;
  if (!std::filesystem::equivalent(error.path().parent_path(), host.files().folder(), ec)) return false;
  return folderHasFile(shippedDataFolder(), error.path().filename().string());
}

// The error screen of a damaged file on a child's disk offers to mend it there and then (behind
// the passcode when one is set): the file is put back, every other file is kept. True when it
// was mended; false with the report still on the screen when the grown-up chose to stop.
bool offerToMend(Host& host, const SettingsBlock& block, ChildrenFolders& household, const FileError& error,
                 const std::string& advice) {
  const int firstRow = host.showErrorReport(error.what(), advice, error.path());
  const std::string name = error.path().filename().string();
  try {
    host.locate(std::max(1, firstRow - 2), 1);
    host.print("R: MEND IT NOW   OTHER KEYS: STOP");
    host.discardKeys();
    const std::string key = host.nextKey();
    if (key != "R" && key != "r") return false;
    if (const auto hash = household.passcodeHash()) {
      if (!askForPasscode(host, block, *hash)) {
        host.showErrorReport(error.what(), advice, error.path());
        return false;
      }
    }
    household.repairDamagedFile(host.files().folder(), name);
  } catch (const HostStopped&) {
    return false;
  } catch (const FileError& again) {
    host.showErrorReport(again.what(), again.advice(), again.path());
    return false;
  }
  host.tellTerminal("the file " + name + " in " + host.files().folder().string() + " is mended");
  return true;
}

// The block a run starts with: empty but for the glyphs and tunes the practice menu would
// have filled, then --block, then each --set in order.
std::optional<SettingsBlock> startingBlock(const CommandLine& cl, std::ostream& err) {
  SettingsBlock block;
  fillDefaultGlyphsAndTunes(block);
  if (cl.blockFile) {
    std::string text;
    try {
      text = readRegularFile(*cl.blockFile, "the block file " + *cl.blockFile);
    } catch (const FileError& error) {
      err << "cobalt: " << error.what() << '\n';
      return std::nullopt;
    }
    auto parsed = blockFromJson(text, block);
    if (!parsed.value) {
      err << "cobalt: " << *cl.blockFile << ": " << parsed.error << '\n';
      return std::nullopt;
    }
    block = *parsed.value;
  }
  for (const auto& [field, value] : cl.sets) {
    const std::string error = setBlockField(block, field, value);
    if (!error.empty()) {
      err << "cobalt: " << error << '\n';
      return std::nullopt;
    }
  }
  return block;
}

// The switch as the practice menu offers it: a block the menu never filled gets the menu's
// own first choices with it.
void rememberSoundSwitch(SettingsBlock& block, bool on) {
  PracticeChoices choices = choicesFromBlock(block);
  choices.soundOn = on ? 1 : 0;
  keepChoices(choices, block);
}

// Printed jobs land on the disk in use: when a child is chosen or added, the printer follows.
class PrinterFollowsDisk final : public HostListener {
 public:
  PrinterFollowsDisk(Host& host, PrinterFactory makePrinter, std::string setting, Paper paper)
      : host_(host), makePrinter_(std::move(makePrinter)), setting_(std::move(setting)), paper_(paper) {}
  void onEvent(double /*time*/, const HostEvent& event) override {
    if (!std::holds_alternative<event::Disk>(event)) return;
    std::string error;
    if (auto printer = makePrinter_(setting_, host_.files().folder(), paper_, error))
      host_.setPrinter(std::move(printer));
  }

 private:
  Host& host_;
  PrinterFactory makePrinter_;
  std::string setting_;
  Paper paper_;
};

// afterChoice: the program the run was asked for, started in place of the title screen once a
// child is chosen (or added).
int runChain(Host& host, SettingsBlock& block, std::string program, std::string afterChoice, bool followChains,
             const std::function<std::string()>& advice, ChildrenFolders* household, std::optional<ReadAloud> readAloud,
             std::optional<AnotherPart>& anotherPart, std::ostream& err) {
  // Once the passcode is given the teacher area stays open until the chain leaves it.
  bool teacherAreaOpen = false;
  std::string cameFrom;
  for (;;) {
    const ProgramInfo* info = findProgram(program);
    if (!info) {
      host.reportError("there is no program named \"" + program + "\"");
      return 1;
    }
    if (!info->run) {
      // Left to another part of the package, which opens the program behind its own door.
      const auto child = childInUse(host, household);
      anotherPart = AnotherPart{info->name, child ? toUtf8(child->name) : std::string(), blockToJson(block).dump()};
      return kProgramInAnotherPart;
    }
    host.beginProgram(info->name);
    // The child's own setting, read again at each program (a child chosen, a teacher's change).
    host.setReadAloud(readAloud.value_or(readChildSettings(host.files()).readAloud));
    try {
      const bool guarded = info->teacherArea;
      if (guarded && !teacherAreaOpen && host.household()) {
        const std::string back = cameFrom.empty() ? kPracticeMenu : cameFrom;
        std::optional<std::string> hash;
        try {
          hash = host.household()->passcodeHash();
        } catch (const FileError& damaged) {
          refuseDamagedPasscode(host, block, damaged);
          host.chain(back);
        }
        if (hash && !askForPasscode(host, block, *hash)) host.chain(back);
      }
      teacherAreaOpen = guarded;
      host.setTeacherAreaOpen(guarded);
      info->run(host, block);
      host.end(0);
    } catch (const ChainRequest& request) {
      ChainRequest chain = request;
      if (!afterChoice.empty() && (info->name == kChildPicker || info->name == kAddChild) &&
          sameLetters(chain.program, kFirstDiskTitle)) {
        chain.program = afterChoice;
        afterChoice.clear();
      }
      host.tell(event::Chain{chain.program, blockToJson(block).dump()});
      if (!findProgram(chain.program)) {
        host.reportError("there is no program named \"" + toUtf8(chain.program) + "\"");
        return 1;
      }
      if (!followChains) return 0;
      cameFrom = info->name;
      program = chain.program;
    } catch (const EndRequest& end) {
      return end.code;
    } catch (const HostStopped& stopped) {
      if (stopped.code != 0) err << "cobalt: " << stopped.reason << '\n';
      return stopped.code;
    } catch (const FileError& error) {
      const std::string shownAdvice = error.advice().empty() ? advice() : error.advice();
      if (canMendHere(host, household, error)) {
        if (offerToMend(host, block, *household, error, shownAdvice)) continue;  // the program again
        host.waitAfterError(error.what());
        return 1;
      }
      host.reportError(error.what(), shownAdvice, error.path());
      return 1;
    } catch (const std::exception& error) {
      // A fault of the package itself: still a clear report, never a silent crash.
      host.reportError(std::string("internal error: ") + error.what());
      return 70;
    }
  }
}

// Where a run of programs starts: the household of the per-user data folder (none with
// --disk), the disk, and the program to start, once a child is chosen.
struct RunStart {
  std::unique_ptr<ChildrenFolders> household;
  std::filesystem::path disk;
  std::string program;
  std::string afterChoice;
};

// The start-up every run of programs shares, window or headless: without --disk, the
// children's disks of the per-user data folder, the old single disk moved in, the chosen child.
std::optional<RunStart> chooseRunStart(const CommandLine& cl, std::ostream& err) {
  RunStart start;
  start.program = cl.program;
  if (cl.disk) return start;
  try {
    start.household = std::make_unique<ChildrenFolders>(perUserDataFolder(), perUserConfigFolder());
    start.household->setNoticeOutput(&err);
    start.household->moveSingleDiskIn();
    start.household->sweepLeftovers();
    start.household->fillMissingShippedFiles();
    const StartingDisk chosen = chooseStartingDisk(start.household->children(), cl.child, start.program);
    if (!chosen.error.empty()) {
      err << "cobalt: " << chosen.error << '\n';
      return std::nullopt;
    }
    start.disk = chosen.disk.empty() ? start.household->dataFolder() : chosen.disk;
    start.program = chosen.program;
    start.afterChoice = chosen.afterChoice;
  } catch (const FileError& error) {
    err << "cobalt: " << error.what() << '\n';
    return std::nullopt;
  }
  return start;
}

// The printer's jobs: the print settings read, the desktop's way to paper (headless, printing
// only shows in the trace unless a printer is named). False, with the reason on err, when the
// printer cannot be set up.
bool connectPrinter(const CommandLine& cl, const PrinterFactory& makePrinter, Host& host, std::ostream& err) {
  PrintPreferences preferences;
  std::vector<PrintSettingsNotice> notices;
  if (const std::string error = choosePrintPreferences(cl, std::getenv, preferences, notices); !error.empty()) {
    err << "cobalt: " << error << '\n';
    return false;
  }
  // What the settings file could not give is said, and the start goes on without it.
  host.setErrorOutput(err);
  for (const auto& notice : notices) host.warn(notice.message);
  if (notices.size() == 1) host.showNotice(notices.front().shortNotice);
  if (notices.size() > 1) host.showNotice("PRINTING.CONF: " + std::to_string(notices.size()) + " LINES SKIPPED");
  host.setPrintPreferences(preferences);
  if (cl.printer || !cl.headless) {
    std::string error;
    auto printer = makePrinter(cl.printer.value_or("auto"), host.files().folder(), preferences.paper, error);
    if (!printer) {
      err << "cobalt: " << error << '\n';
      return false;
    }
    host.setPrinter(std::move(printer));
    host.addListener(
        std::make_unique<PrinterFollowsDisk>(host, makePrinter, cl.printer.value_or("auto"), preferences.paper));
  }
  return true;
}

// The programs on a host that is ready: the chain from the start's program, the window's kept
// sound switch read before and written after.
RunEnd runProgramsOn(Host& host, const CommandLine& cl, RunStart& start, SettingsBlock& block, std::ostream& err) {
  host.setErrorOutput(err);
  // The window remembers the practice menu's sound switch for the next run.
  const std::filesystem::path userFile = cl.headless ? std::filesystem::path() : userSettingsFile();
  UserSettings remembered = readUserSettings(userFile);
  // --mute and a --set of the switch are for this run: the menu shows the switch as they set
  // it, and the choice kept stays as it was.
  const bool soundSetForThisRun =
      cl.mute || std::any_of(cl.sets.begin(), cl.sets.end(), [](const auto& set) { return set.first == "soundOn"; });
  if (remembered.soundOn && !soundSetForThisRun) rememberSoundSwitch(block, *remembered.soundOn);
  host.setHousehold(start.household.get());
  if (cl.mute && !cl.headless) rememberSoundSwitch(block, false);
  // Worked out when a report needs it: by then a child may have been chosen.
  const auto advice = [&host, &cl, &start] {
    if (!host.diskRestoreAdvice().empty()) return host.diskRestoreAdvice();
    return restoreAdvice(cl.disk, childInUse(host, start.household.get()));
  };
  RunEnd end;
  end.code = runChain(host, block, start.program, start.afterChoice, cl.followChains || !cl.headless, advice,
                      start.household.get(), cl.readAloud, end.anotherPart, err);
  // Only a block the practice menu filled holds a sound switch somebody chose.
  if (!userFile.empty() && !soundSetForThisRun && block.level != 0 && remembered.soundOn != block.withSound()) {
    remembered = readUserSettings(userFile);  // the window may have changed it meanwhile
    remembered.soundOn = block.withSound();
    writeUserSettings(userFile, remembered);
  }
  host.tell(event::End{end.code});
  return end;
}

}  // namespace

// The run of programs itself: the block and the start, the host, the printer, the chain.
RunEnd runPrograms(const CommandLine& cl, const RunServices& services, std::ostream& err) {
  auto block = startingBlock(cl, err);
  if (!block) return {2};
  auto start = chooseRunStart(cl, err);
  if (!start) return {2};

  std::unique_ptr<Host> host;
  try {
    host = services.makeHost(cl, start->disk);
  } catch (const FileError& error) {
    err << "cobalt: " << error.what() << '\n';
    return {2};
  }
  if (!host) return {2};
  if (cl.seed) host->seedRandom(*cl.seed);
  if (services.outputs && !services.outputs->connect(*host, err)) return {2};
  if (services.makePrinter && !connectPrinter(cl, services.makePrinter, *host, err)) return {2};

  std::shared_ptr<void> sharing;
  if (services.shareBehind)
    sharing = services.shareBehind(cl, start->household ? start->household->dataFolder() : std::filesystem::path());
  RunEnd end = runProgramsOn(*host, cl, *start, *block, err);
  if (services.outputs) end.code = services.outputs->finish(*host, end.code, err);
  // The window is closed before the last send, which may wait for the network.
  host.reset();
  sharing.reset();
  return end;
}

}  // namespace cobalt
