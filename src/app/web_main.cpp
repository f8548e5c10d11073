// The package in a browser tab: the page passes the command line (the program it starts) as the
// run's arguments; the household (the children's disks and the passcode) is the desktop's,
// kept in the browser's storage. The page's Teacher control stops the run and starts the
// teacher menu, behind the same door as the desktop's.
#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/run.h"
#include "block/program_names.h"
#include "host/disk/file_io.h"
#include "host/host.h"
#include "host/web/web_host.h"

EM_JS(void, cobalt_web_ended, (int code), { Module.cobaltWeb.ended(code); });
EM_JS(int, cobalt_web_take_teacher_request, (), { return Module.cobaltWeb.takeTeacherRequest() ? 1 : 0; });

namespace {

// A first visit starts on the shipped disk, as the page always has: it is laid where the single
// disk of earlier versions lay, and the household's start moves it in as the first child.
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
    cobalt::prepareDataFolder(folder);
  } catch (const cobalt::FileError& failure) {
    std::cerr << "cobalt: " << failure.what() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  cobalt::keepSavesInBrowserStorage();
  // A tab has no print queue and no viewer to start: the page itself offers each printout to
  // open (and print from the browser's viewer) or download, so the PDF is only saved.
  if (std::find(args.begin(), args.end(), "--printer") == args.end()) args.insert(args.begin(), {"--printer", "pdf"});
  firstVisitStartsOnTheShippedDisk();
  const auto run = [](const std::vector<std::string>& arguments) {
    return cobalt::runCobalt(arguments, std::cin, std::cout, std::cerr,
                             [](const cobalt::CommandLine& commandLine, const std::filesystem::path& disk) {
                               return cobalt::makeWebHost({disk, commandLine.squarePixels,
                                                           commandLine.keypad.value_or(cobalt::KeypadMode::Auto)});
                             });
  };
  int code = run(args);
  while (cobalt_web_take_teacher_request()) {
    if (!args.empty()) args.back() = cobalt::kTeacherMenu;
    code = run(args);
  }
  cobalt_web_ended(code);
  return code;
}
