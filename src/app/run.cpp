#include "app/run.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/commands/disk_commands.h"
#include "app/commands/report_command.h"
#include "app/commands/send_command.h"
#include "app/household/child_disks.h"
#include "app/household/data_folder.h"
#include "app/run_programs.h"
#include "app/sharing/background_sharing.h"
#include "app/sharing/sharing_config.h"
#include "host/headless/headless_host.h"
#include "host/headless/trace.h"
#include "host/host.h"
#include "host/paper/printer_pdf.h"
#include "host/screen/png.h"

#ifndef COBALT_VERSION
#define COBALT_VERSION "0"
#endif

namespace cobalt {

namespace {

// The exit code of a run whose program ended well but whose --trace, --png-at-end or
// --screen-at-end output could not be written.
constexpr int kOutputFailed = 1;

// Headless runs use a --disk folder as it is (tests lay out their own disks).
std::unique_ptr<Host> makeHeadlessHost(const CommandLine& cl, const std::filesystem::path& householdDisk,
                                       std::istream& in, std::ostream& out, std::ostream& err) {
  HeadlessOptions options;
  if (cl.disk) {
    options.disk = *cl.disk;
    const FileKind kind = fileKind(options.disk);
    if (kind != FileKind::Folder) {
      err << "cobalt: the disk folder " << *cl.disk
          << (kind == FileKind::Missing ? " does not exist\n" : " is not a folder\n");
      return nullptr;
    }
  } else {
    options.disk = householdDisk;
  }
  if (cl.keysFile) {
    auto script = parseKeyScript(readRegularFile(*cl.keysFile, "the key script " + *cl.keysFile));
    if (!script.value) {
      err << "cobalt: " << *cl.keysFile << ": " << script.error << '\n';
      return nullptr;
    }
    options.script = std::move(*script.value);
  }
  options.driver = cl.driver;
  options.driverInput = &in;
  options.driverOutput = &out;
  options.clockStartSeconds = cl.clockSeconds;
  if (cl.startDay) options.startDay = *cl.startDay;
  return std::make_unique<HeadlessHost>(std::move(options));
}

// The window fills a --disk folder's missing shipped files first, as a first start would.
std::unique_ptr<Host> makeWindowHost(const CommandLine& cl, const std::filesystem::path& householdDisk,
                                     const HostFactory& windowHost, std::ostream& err) {
  if (!windowHost) {
    err << "cobalt: this build has no window; run it with --headless (see --help)\n";
    return nullptr;
  }
  return windowHost(cl, cl.disk ? prepareDataFolder(*cl.disk) : householdDisk);
}
// The command line's own outputs: the trace as the run goes, the screen at its end as a
// picture or as text. One not written makes a failed run, whatever the program did.
class CommandLineOutputs final : public RunOutputs {
 public:
  explicit CommandLineOutputs(const CommandLine& cl) : cl_(cl) {}

  bool connect(Host& host, std::ostream& err) override {
    if (!cl_.traceFile) return true;
    trace_.open(*cl_.traceFile, std::ios::binary | std::ios::trunc);
    if (!trace_) {
      err << "cobalt: cannot write the trace file " << *cl_.traceFile << '\n';
      return false;
    }
    host.addListener(std::make_unique<JsonTrace>([this](const std::string& line) {
      trace_ << line << '\n' << std::flush;
    }));
    return true;
  }

  int finish(Host& host, int code, std::ostream& err) override {
    const auto outputFailed = [&](const std::string& what) {
      err << "cobalt: " << what << '\n';
      if (code == 0) code = kOutputFailed;
    };
    if (cl_.traceFile && !trace_.flush()) outputFailed("cannot write the trace file " + *cl_.traceFile);
    if (cl_.pngAtEnd) {
      try {
        writeScreenPng(host.screen(), *cl_.pngAtEnd);
      } catch (const FileError& error) {
        outputFailed(error.what());
      }
    }
    if (cl_.screenAtEnd) {
      std::ofstream screenFile(*cl_.screenAtEnd, std::ios::binary | std::ios::trunc);
      screenFile << textRowsJson(host.screen().mode(), host.screen().textRows()).dump() << '\n';
      if (!screenFile.flush()) outputFailed("cannot write the screen file " + *cl_.screenAtEnd);
    }
    return code;
  }

 private:
  const CommandLine& cl_;
  std::ofstream trace_;  // outlives the host, whose listener writes to it (the run ends first)
};

// The disks whose results go out while the run goes on: the --disk folder, or every child's.
BackgroundSharing::DiskList disksToShare(const CommandLine& cl, const std::filesystem::path& householdData) {
  if (cl.disk) return [disk = std::filesystem::path(*cl.disk)] { return std::vector<std::filesystem::path>{disk}; };
  if (householdData.empty()) return [] { return std::vector<std::filesystem::path>{}; };
  return [data = householdData] {
    std::vector<std::filesystem::path> disks;
    try {
      for (const auto& child : ChildrenFolders(data, perUserConfigFolder()).children()) disks.push_back(child.folder);
    } catch (const FileError&) {
    }
    return disks;
  };
}

// With a record store or a class folder set up, the results go out behind the run (the
// window) and at its end.
std::shared_ptr<void> startSharing(const CommandLine& cl, const std::filesystem::path& householdData) {
  const LrsConfig store = readLrsConfig();
  const ClassFolderConfig classFolder = readClassFolderConfig();
  if (!store.settings && !classFolder.settings) return nullptr;
  return std::make_unique<BackgroundSharing>(store.settings, classFolder.settings, disksToShare(cl, householdData),
                                             !cl.headless);
}

// A run of programs, in the window or headless.
int runProgramsFromCommandLine(const CommandLine& cl, std::istream& in, std::ostream& out, std::ostream& err,
                               const HostFactory& windowHost) {
  CommandLineOutputs outputs(cl);
  RunServices services;
  services.makeHost = [&](const CommandLine& line, const std::filesystem::path& disk) {
    return line.headless ? makeHeadlessHost(line, disk, in, out, err) : makeWindowHost(line, disk, windowHost, err);
  };
  services.makePrinter = makePrinter;
  services.shareBehind = startSharing;
  services.outputs = &outputs;
  return runPrograms(cl, services, err).code;
}

}  // namespace

int runCobalt(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
              const HostFactory& windowHost) {
  const auto parse = parseCommandLine(args);
  if (!parse.value) {
    err << "cobalt: " << parse.error << "\n" << usageText();
    return 2;
  }
  const CommandLine& cl = *parse.value;
  if (cl.help) {
    out << usageText();
    return 0;
  }
  if (cl.version) {
    out << "cobalt " << COBALT_VERSION << '\n';
    return 0;
  }
  if (cl.report) return runReportCommand(cl, out, err);
  if (cl.sendResults) return runSendResultsCommand(cl, out, err);
  if (cl.resetPasscode) return runResetPasscodeCommand(out, err);
  if (cl.restoreDisk) return runRestoreDiskCommand(cl, out, err);
  if (cl.bringBackChild) return runBringBackChildCommand(cl, out, err);
  return runProgramsFromCommandLine(cl, in, out, err, windowHost);
}

}  // namespace cobalt
