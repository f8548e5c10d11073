#pragma once
// cobalt [--disk DIR | --child NAME] [PROGRAM]
// cobalt --headless [--keys FILE] [--driver] [--trace FILE] [--clock HH:MM:SS] [--block FILE]
//        [--set FIELD=VALUE ...] [--follow-chains] [--png-at-end FILE] [--disk DIR] PROGRAM
// cobalt --report [--child NAME | --all-children | --disk DIR] [--out FILE]
// cobalt --report --class PLACE ... | --report --lrs URL ...
// cobalt --send-results [--child NAME | --all-children | --disk DIR]
// cobalt --restore-disk [--disk DIR | --child NAME]
// cobalt --help | --version | --reset-passcode
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "block/program_names.h"
#include "host/read_aloud.h"
#include "host/input/keypad.h"
#include "host/text/parsed.h"

namespace cobalt {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool restoreDisk = false;  // --restore-disk: put the shipped files back in the data folder
  std::optional<std::string> disk;
  std::optional<std::string> child;  // --child NAME: that child's disk (to run, report or restore)
  bool resetPasscode = false;        // --reset-passcode: clears the teacher area's passcode
  std::optional<std::string> bringBackChild;  // --bring-back-child NAME: a removed child back
  std::optional<std::string> keysFile;
  bool driver = false;
  std::optional<std::string> traceFile;
  double clockSeconds = 8 * 3600;  // --clock, seconds since midnight
  std::optional<long> startDay;    // --date YYYY-MM-DD (headless), days since 1970-01-01
  std::optional<std::string> blockFile;
  std::vector<std::pair<std::string, std::string>> sets;  // --set FIELD=VALUE, in order
  bool followChains = false;
  std::optional<std::string> pngAtEnd;
  std::optional<std::string> screenAtEnd;  // --screen-at-end FILE: the 25 text rows as JSON
  std::optional<std::string> printer;  // --printer auto | pdf | lp[:QUEUE] | text:FILE | none
  std::optional<std::string> paper;    // --paper a4 | letter
  bool answerKey = false;              // --answer-key: an answer page after each worksheet
  bool blankName = false;              // --blank-name: worksheets with the name line to fill in
  std::optional<int> seed;              // --seed N: the random generator's start (default: fixed
                                       // headless, the time of day in the window)
  std::optional<bool> fullscreen;      // --fullscreen / --windowed (window; else as last time)
  bool mute = false;                   // --mute (window: no sound at all this run)
  std::optional<bool> graphicsCard;    // --renderer gl / software (window; else COBALT_RENDERER, else software)
  // --read-aloud off|problems|all: for this run, in place of the child's own setting.
  std::optional<ReadAloud> readAloud;
  bool squarePixels = false;           // --square-pixels (window; default is the 4:3 picture)
  std::optional<KeypadMode> keypad;    // --keypad auto|on|off (window and page; kept as the user's choice)
  bool report = false;                 // --report: the teacher's report of the results history
  bool allChildren = false;            // --all-children
  std::optional<std::string> out;      // --out FILE (the report's PDF; the CSV beside it)
  std::vector<std::string> classPlaces;  // --class PLACE (repeatable): a class's collected results
  std::optional<std::string> lrs;      // --lrs URL: the class report from a record store
  bool sendResults = false;            // --send-results: the queued results to the record store
  std::string program = kFirstDiskTitle;
};

Parsed<CommandLine> parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace cobalt
