// The package in a browser tab: the page passes the command line (--disk /disk and the
// program it starts) as the run's arguments; the data folder is the one in browser storage.
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "host/host.h"
#include "host/web/web_host.h"

EM_JS(void, cobalt_web_ended, (int code), { Module.cobaltWeb.ended(code); });

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // A tab has no print queue and no viewer to start: the page itself offers each printout to
  // open (and print from the browser's viewer) or download, so the PDF is only saved.
  if (std::find(args.begin(), args.end(), "--printer") == args.end()) args.insert(args.begin(), {"--printer", "pdf"});
  const int code = cobalt::runCobalt(args, std::cin, std::cout, std::cerr,
                                     [](const cobalt::CommandLine& commandLine, const std::filesystem::path& disk) {
                                       return cobalt::makeWebHost({disk, commandLine.squarePixels,
                                                                   commandLine.keypad.value_or(cobalt::KeypadMode::Auto)});
                                     });
  cobalt_web_ended(code);
  return code;
}
