// The package in a browser tab: the page passes the command line (--disk /disk and the
// program it starts) as the run's arguments; the data folder is the one in browser storage.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <variant>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "host/disk/file_io.h"
#include "host/host.h"
#include "host/web/web_host.h"
#include "shared/results_history.h"
#include "sharing/lrs_settings.h"
#include "sharing/results_sender.h"

EM_JS(void, cobalt_web_ended, (int code), { Module.cobaltWeb.ended(code); });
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
  // A tab has no print queue and no viewer to start: the page itself offers each printout to
  // open (and print from the browser's viewer) or download, so the PDF is only saved.
  if (std::find(args.begin(), args.end(), "--printer") == args.end()) args.insert(args.begin(), {"--printer", "pdf"});
  const int code = cobalt::runCobalt(args, std::cin, std::cout, std::cerr,
                                     [](const cobalt::CommandLine& commandLine, const std::filesystem::path& disk) {
                                       auto host = cobalt::makeWebHost({disk, commandLine.squarePixels});
                                       host->addListener(std::make_unique<PageResultsSharing>(disk));
                                       return host;
                                     });
  cobalt_web_ended(code);
  return code;
}
