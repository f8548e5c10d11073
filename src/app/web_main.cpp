// The package in a browser tab: the page passes the command line (the program it starts) as the
// run's arguments; the household (the children's disks and the passcode) is the desktop's,
// kept in the browser's storage. The page's Teacher control stops the run and starts the
// teacher menu, behind the same door as the desktop's. Built twice: the child's part
// (COBALT_CHILDS_PART), which hands a chain that reaches the teacher's door over to the page,
// and the teacher's part, the whole package.
#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/household/child_disks.h"
#include "app/household/data_folder.h"
#include "app/run_programs.h"
#include "block/program_names.h"
#include "host/disk/file_io.h"
#include "host/disk/kept_saves.h"
#include "host/host.h"
#include "host/paper/printer_pdf.h"
#include "host/web/web_host.h"
#include "shared/records/results_history.h"
#include "sharing/lrs_settings.h"
#include "sharing/results_sender.h"

EM_JS(void, cobalt_web_ended, (int code), { Module.cobaltWeb.ended(code); });
EM_JS(int, cobalt_web_take_teacher_request, (), { return Module.cobaltWeb.takeTeacherRequest() ? 1 : 0; });
EM_JS(void, cobalt_web_open_teachers_part, (const char* program, const char* child, const char* block),
      { Module.cobaltWeb.openTeachersPart(UTF8ToString(program), UTF8ToString(child), UTF8ToString(block)); });

// The page's record store (lrs.conf's lines, kept in the tab's storage) and its sender (fetch).
// The settings' text into the buffer; its length in bytes (the buffer too small: call again).
EM_JS(int, cobalt_lrs_settings_text, (char* buffer, int size), {
  const text = Module.cobaltSharing ? Module.cobaltSharing.settingsText() : "";
  const bytes = lengthBytesUTF8(text);
  if (bytes < size) stringToUTF8(text, buffer, size);
  return bytes;
});
EM_JS(void, cobalt_lrs_queued, (const char* json), { Module.cobaltSharing.queued(UTF8ToString(json)); });
EM_JS(void, cobalt_lrs_refused, (const char* why), { Module.cobaltSharing.refused(UTF8ToString(why)); });

namespace {

// A first visit starts on the shipped disk, as the page always has: it is laid where the single
// disk of earlier versions lay and moved in as the first child, as the household's start would.
void firstVisitStartsOnTheShippedDisk() {
  std::error_code error;
  std::filesystem::path folder;
  try {
    folder = cobalt::perUserDataFolder();  // in the browser's storage (storage.js sets XDG_DATA_HOME)
  } catch (const cobalt::FileError& failure) {
    std::cerr << "cobalt: " << failure.what() << '\n';
    return;
  }
  if (std::filesystem::exists(folder / "children", error) || std::filesystem::exists(folder / "ZER100.DAT", error))
    return;
  try {
    // Laid and moved in from the shipped files, which a visit cut short lays again: stored in
    // turn without a wait of their own (the child's first save waits for them as well).
    const cobalt::SavesKeptTogether layingTheShippedDisk;
    cobalt::prepareDataFolder(folder);
    cobalt::ChildrenFolders(folder, cobalt::perUserConfigFolder()).moveSingleDiskIn();
  } catch (const cobalt::FileError& failure) {
    std::cerr << "cobalt: " << failure.what() << '\n';
  }
}

// Hands the page the statements of what waits in the queue after each new history line (and
// once at the start, for what waited from earlier visits); the page posts them with fetch and
// takes each accepted line out of the queue. Statements are built here, by the same code as
// the desktop's sends.
class PageResultsSharing final : public cobalt::HostListener {
 public:
  explicit PageResultsSharing(std::filesystem::path disk) : disk_(std::move(disk)) {}

  void onEvent(double, const cobalt::HostEvent& event) override {
    if (const auto* file = std::get_if<cobalt::FileEvent>(&event)) {
      // The queue is written right after the history's line: handed over at the next event.
      if (file->op == "write" && file->name == cobalt::kHistoryFileName) pending_ = true;
      return;
    }
    if (!pending_) return;
    pending_ = false;
    handOver();
  }

 private:
  void handOver() {
    std::string settingsText(256, '\0');
    int bytes = cobalt_lrs_settings_text(settingsText.data(), static_cast<int>(settingsText.size()));
    if (bytes >= static_cast<int>(settingsText.size())) {
      settingsText.assign(static_cast<size_t>(bytes) + 1, '\0');
      bytes = cobalt_lrs_settings_text(settingsText.data(), static_cast<int>(settingsText.size()));
    }
    settingsText.resize(static_cast<size_t>(std::max(bytes, 0)));
    if (settingsText.empty()) return;
    const cobalt::LrsSettingsRead read = cobalt::parseLrsSettings(settingsText);
    if (!read.settings) {
      cobalt_lrs_refused(read.error.c_str());
      return;
    }
    try {
      const nlohmann::json payload = {{"url", cobalt::statementsUrl(*read.settings)},
                                      {"key", read.settings->key},
                                      {"secret", read.settings->secret},
                                      {"items", cobalt::queuedStatements(disk_, *read.settings)}};
      cobalt_lrs_queued(payload.dump().c_str());
    } catch (const cobalt::FileError& error) {
      cobalt_lrs_refused(error.what());
    }
  }

  std::filesystem::path disk_;
  bool pending_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  cobalt::keepSavesInBrowserStorage();
  // A tab has no print queue and no viewer to start: the page itself offers each printout to
  // open (and print from the browser's viewer) or download, so the PDF is only saved.
  if (std::find(args.begin(), args.end(), "--printer") == args.end()) args.insert(args.begin(), {"--printer", "pdf"});
  firstVisitStartsOnTheShippedDisk();
  const auto run = [](const std::vector<std::string>& arguments) {
    const auto parse = cobalt::parseCommandLine(arguments);
    if (!parse.value) {
      std::cerr << "cobalt: " << parse.error << '\n';
      return cobalt::RunEnd{2};
    }
    cobalt::RunServices services;
    services.makeHost = [](const cobalt::CommandLine& commandLine, const std::filesystem::path& disk) {
      auto host =
          cobalt::makeWebHost({disk, commandLine.squarePixels, commandLine.keypad.value_or(cobalt::KeypadMode::Auto)});
      host->addListener(std::make_unique<PageResultsSharing>(disk));
      return host;
    };
#ifndef COBALT_CHILDS_PART
    // The child's part has nothing to print: only the teacher's programs print.
    services.makePrinter = cobalt::makePrinter;
#endif
    return cobalt::runPrograms(*parse.value, services, std::cerr);
  };
  cobalt::RunEnd end = run(args);
  while (!end.anotherPart && cobalt_web_take_teacher_request()) {
    if (!args.empty()) args.back() = cobalt::kTeacherMenu;
    end = run(args);
  }
  // The child's part of the page reached the teacher's door: the teacher's part goes on from there.
  if (end.anotherPart) {
    cobalt_web_open_teachers_part(end.anotherPart->program.c_str(), end.anotherPart->child.c_str(),
                                  end.anotherPart->block.c_str());
    return 0;
  }
  const int code = end.code;
  cobalt_web_ended(code);
  return code;
}
