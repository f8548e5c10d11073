#pragma once
// The windowed host: one SDL2 window, keyboard and speaker for the whole run.
#include <filesystem>
#include <memory>

namespace cobalt {

class Host;
struct CommandLine;

// nullptr, with the reason on stderr, when no window can be opened (no display: the message
// points to --headless). `disk` is the data folder, prepared already.
std::unique_ptr<Host> makeSdlHost(const CommandLine& commandLine, const std::filesystem::path& disk);

}  // namespace cobalt
