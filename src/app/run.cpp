#include "app/run.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "host/charset.h"
#include "host/headless/headless_host.h"
#include "host/headless/trace.h"
#include "host/png.h"
#include "host/printer_pdf.h"
#include "menus/menus.h"
#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/print_settings.h"
#include "app/program_registry.h"
#include "app/report_command.h"
#include "block/settings_block.h"

#ifndef COBALT_VERSION
#define COBALT_VERSION "0"
#endif

namespace cobalt {

namespace {

// The exit code of a run whose program ended well but whose --trace, --png-at-end or
// --screen-at-end output could not be written.
constexpr int kOutputFailed = 1;

// The advice a report of a data file ends with when the file layer has none of its own.
constexpr const char* kRestoreAdvice = "To put the shipped files back on the disk: cobalt --restore-disk";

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

int runChain(Host& host, SettingsBlock& block, std::string program, bool followChains, std::ostream& err) {
  for (;;) {
    const ProgramInfo* info = findProgram(program);
    if (!info) {
      host.reportError("there is no program named \"" + program + "\"");
      return 1;
    }
    host.beginProgram(info->name);
    try {
      info->run(host, block);
      host.end(0);
    } catch (const ChainRequest& chain) {
      host.tell(event::Chain{chain.program, blockToJson(block).dump()});
      if (!findProgram(chain.program)) {
        host.reportError("there is no program named \"" + toUtf8(chain.program) + "\"");
        return 1;
      }
      if (!followChains) return 0;
      program = chain.program;
    } catch (const EndRequest& end) {
      return end.code;
    } catch (const HostStopped& stopped) {
      if (stopped.code != 0) err << "cobalt: " << stopped.reason << '\n';
      return stopped.code;
    } catch (const FileError& error) {
      host.reportError(error.what(), error.advice().empty() ? kRestoreAdvice : error.advice(), error.path());
      return 1;
    } catch (const std::exception& error) {
      // A fault of the package itself: still a clear report, never a silent crash.
      host.reportError(std::string("internal error: ") + error.what());
      return 70;
    }
  }
}

}  // namespace

int runCobalt(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
              const WindowHostFactory& windowHost) {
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
  if (cl.restoreDisk) {
    try {
      const auto folder = dataFolderPath(cl.disk);
      const auto names = restoreShippedFiles(folder);
      out << "cobalt: the shipped files are back in " << folder.string() << ":";
      for (const auto& name : names) out << ' ' << name;
      out << '\n';
      return 0;
    } catch (const FileError& error) {
      err << "cobalt: " << error.what() << '\n';
      return 1;
    }
  }
  auto block = startingBlock(cl, err);
  if (!block) return 2;

  std::unique_ptr<Host> host;
  try {
    if (cl.headless) {
      HeadlessOptions options;
      // Headless runs use the folder as it is (tests lay out their own disks).
      if (cl.disk) {
        options.disk = *cl.disk;
        const FileKind kind = fileKind(options.disk);
        if (kind != FileKind::Folder) {
          err << "cobalt: the disk folder " << *cl.disk
              << (kind == FileKind::Missing ? " does not exist\n" : " is not a folder\n");
          return 2;
        }
      } else {
        options.disk = prepareDataFolder(std::nullopt);
      }
      if (cl.keysFile) {
        auto script = parseKeyScript(readRegularFile(*cl.keysFile, "the key script " + *cl.keysFile));
        if (!script.value) {
          err << "cobalt: " << *cl.keysFile << ": " << script.error << '\n';
          return 2;
        }
        options.script = std::move(*script.value);
      }
      options.driver = cl.driver;
      options.driverInput = &in;
      options.driverOutput = &out;
      options.clockStartSeconds = cl.clockSeconds;
      if (cl.startDay) options.startDay = *cl.startDay;
      host = std::make_unique<HeadlessHost>(std::move(options));
    } else {
      if (!windowHost) {
        err << "cobalt: this build has no window; run it with --headless (see --help)\n";
        return 2;
      }
      host = windowHost(cl, prepareDataFolder(cl.disk));
      if (!host) return 2;
    }
  } catch (const FileError& error) {
    err << "cobalt: " << error.what() << '\n';
    return 2;
  }

  if (cl.seed) host->seedRandom(*cl.seed);

  std::ofstream trace;
  if (cl.traceFile) {
    trace.open(*cl.traceFile, std::ios::binary | std::ios::trunc);
    if (!trace) {
      err << "cobalt: cannot write the trace file " << *cl.traceFile << '\n';
      return 2;
    }
    host->addListener(std::make_unique<JsonTrace>([&trace](const std::string& line) { trace << line << '\n' << std::flush; }));
  }
  PrintPreferences preferences;
  if (const std::string error = choosePrintPreferences(cl, std::getenv, preferences); !error.empty()) {
    err << "cobalt: " << error << '\n';
    return 2;
  }
  host->setPrintPreferences(preferences);
  // Windowed, jobs take the desktop's way to paper; headless, printing only shows in the trace
  // unless a printer is named.
  if (cl.printer || !cl.headless) {
    std::string error;
    auto printer = makePrinter(cl.printer.value_or("auto"), host->files().folder(), preferences.paper, error);
    if (!printer) {
      err << "cobalt: " << error << '\n';
      return 2;
    }
    host->setPrinter(std::move(printer));
  }

  host->setErrorOutput(err);
  int code = runChain(*host, *block, cl.program, cl.followChains || !cl.headless, err);
  host->tell(event::End{code});
  // An output asked for and not written is a failed run, whatever the program did.
  const auto outputFailed = [&](const std::string& what) {
    err << "cobalt: " << what << '\n';
    if (code == 0) code = kOutputFailed;
  };
  if (cl.traceFile && !trace.flush()) outputFailed("cannot write the trace file " + *cl.traceFile);
  if (cl.pngAtEnd) {
    try {
      writeScreenPng(host->screen(), *cl.pngAtEnd);
    } catch (const FileError& error) {
      outputFailed(error.what());
    }
  }
  if (cl.screenAtEnd) {
    std::ofstream screenFile(*cl.screenAtEnd, std::ios::binary | std::ios::trunc);
    screenFile << textRowsJson(host->screen().mode(), host->screen().textRows()).dump() << '\n';
    if (!screenFile.flush()) outputFailed("cannot write the screen file " + *cl.screenAtEnd);
  }
  return code;
}

}  // namespace cobalt
