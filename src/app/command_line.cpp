/*
 * Turns the program's arguments into one CommandLine, or into a message saying why they cannot be
 * run, and builds the usage text. Parsing has two stages: one pass over the arguments fills the
 * fields and checks each value by itself, then a series of checks refuses options that do not
 * belong together. Because the second stage waits for the whole line, it does not matter in which
 * order the options were typed. The first failure ends the parse and its message goes back to the
 * caller instead of being printed.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>

#include "app/program_registry.h"
#include "host/text/calendar.h"

namespace cobalt {

namespace {

// Reads exactly eight characters as HH:MM:SS. The trailing %c is there to catch leftovers:
// 12:34:5x has the right length but converts four items instead of three, so it is refused. The
// caller's seconds are written only on success.
bool parseClock(const std::string& text, double& seconds) {
  int h = 0, m = 0, s = 0;
  char extra = 0;
  if (text.size() != 8 || std::sscanf(text.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &extra) != 3) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
  // 08:30:15 gives 28800 + 1800 + 15 = 30615 seconds since midnight.
  seconds = h * 3600 + m * 60 + s;
  return true;
}

// One line a program: its name, then what it does.
std::string programList() {
  std::string list;
  for (const auto& program : allPrograms()) {
    std::string name = program.spelling;
    // Pads to ten columns so the summaries line up; the max keeps resize from cutting a name that
    // is longer than that.
    name.resize(std::max<std::size_t>(name.size(), 10), ' ');
    list += "  " + name + " " + program.summary + "\n";
  }
  return list;
}

}  // namespace

// The program names come from the registry at each call, but the option text is written by hand
// and has to be changed together with parseCommandLine.
std::string usageText() {
  return "usage:\n"
         "  cobalt [--disk DIR | --child NAME] [--printer auto|pdf|lp[:QUEUE]|text:FILE|none]\n"
         "         [--fullscreen | --windowed] [--square-pixels] [--mute] [--renderer software|gl]\n"
         "         [--keypad auto|on|off] [--read-aloud off|problems|all]\n"
         "         [--seed N] [--paper a4|letter] [--answer-key] [--blank-name] [PROGRAM]\n"
         "  cobalt --headless [--keys FILE] [--driver] [--trace FILE] [--clock HH:MM:SS]\n"
         "         [--block FILE] [--set FIELD=VALUE ...] [--follow-chains] [--png-at-end FILE]\n"
         "         [--screen-at-end FILE] [--printer SETTING] [--paper a4|letter] [--answer-key]\n"
         "         [--blank-name] [--seed N] [--date YYYY-MM-DD] [--read-aloud off|problems|all]\n"
         "         [--disk DIR | --child NAME] PROGRAM\n"
         "  cobalt --report [--child NAME | --all-children | --disk DIR] [--out FILE] [--date YYYY-MM-DD]\n"
         "  cobalt --report --class PLACE [--class PLACE ...] | --lrs URL  [--out FILE] [--date YYYY-MM-DD]\n"
         "                               the class's report from a class folder, disks, zips, RESULTS.CSV files\n"
         "                               or a learning record store\n"
         "  cobalt --send-results [--child NAME | --all-children | --disk DIR]\n"
         "                               sends the queued results to the record store of lrs.conf\n"
         "  cobalt --restore-disk [--disk DIR | --child NAME]   puts the shipped files back on a disk\n"
         "  cobalt --reset-passcode      clears the teacher area's passcode\n"
         "  cobalt --bring-back-child NAME   a child removed from the class back in the list\n"
         "  cobalt --help | --version\n"
         "\n"
         "PROGRAM is one of these, in any letter case:\n" +
         programList() +
         "Without --disk each child has a disk of its own in the per-user data folder (a \"disk\"\n"
         "is the folder of one child's files: goals, results, order form, sentences); with several\n"
         "children and no --child, the package first asks who is practising. The teacher area is\n"
         "T in the practice menu (cobalt TOLVEN opens it directly), behind a passcode when one is set.\n"
         "\n"
         "Printouts are PDFs in the data folder. --printer auto (the window's default) sends them\n"
         "to the printer, or opens them in the PDF viewer when no printer is configured; pdf only\n"
         "saves them; lp[:QUEUE] always uses the print queue. Paper comes from the locale.\n";
}

Parsed<CommandLine> parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  // Needed because cl.program already holds a default title, so its content cannot tell whether a
  // program was named.
  bool programGiven = false;
  auto fail = [](std::string message) { return Parsed<CommandLine>::failed(std::move(message)); };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not see it again as an argument. The value is
    // taken whatever it looks like, which is what lets --seed -5 through; null means the line
    // ended first.
    auto value = [&](const char* option) -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      (void)option;
      return &args[++i];
    };
    if (a == "--help" || a == "-h") cl.help = true;
    else if (a == "--version") cl.version = true;
    else if (a == "--headless") cl.headless = true;
    else if (a == "--reset-passcode") cl.resetPasscode = true;
    else if (a == "--restore-disk") cl.restoreDisk = true;
    else if (a == "--driver") cl.driver = true;
    else if (a == "--follow-chains") cl.followChains = true;
    else if (a == "--fullscreen") cl.fullscreen = true;
    else if (a == "--windowed") cl.fullscreen = false;
    else if (a == "--mute") cl.mute = true;
    else if (a == "--square-pixels") cl.squarePixels = true;
    else if (a == "--answer-key") cl.answerKey = true;
    else if (a == "--blank-name") cl.blankName = true;
    else if (a == "--report") cl.report = true;
    else if (a == "--all-children") cl.allChildren = true;
    else if (a == "--send-results") cl.sendResults = true;
    else if (a == "--disk" || a == "--keys" || a == "--trace" || a == "--block" || a == "--png-at-end" ||
             a == "--screen-at-end" || a == "--printer" || a == "--clock" || a == "--set" || a == "--seed" ||
             a == "--date" || a == "--child" || a == "--out" || a == "--renderer" || a == "--paper" ||
             a == "--bring-back-child" || a == "--read-aloud" || a == "--keypad" || a == "--class" ||
             a == "--lrs") {
      const std::string* v = value(a.c_str());
      if (!v) return fail(a + " needs a value");
      // Giving one of these options twice keeps the last value; only --class and --set collect all
      // of theirs.
      if (a == "--disk") cl.disk = *v;
      else if (a == "--keys") cl.keysFile = *v;
      else if (a == "--trace") cl.traceFile = *v;
      else if (a == "--block") cl.blockFile = *v;
      else if (a == "--png-at-end") cl.pngAtEnd = *v;
      else if (a == "--screen-at-end") cl.screenAtEnd = *v;
      else if (a == "--printer") cl.printer = *v;
      else if (a == "--paper") cl.paper = *v;
      else if (a == "--child") cl.child = *v;
      else if (a == "--bring-back-child") cl.bringBackChild = *v;
      else if (a == "--out") cl.out = *v;
      else if (a == "--class") cl.classPlaces.push_back(*v);
      else if (a == "--lrs") cl.lrs = *v;
      else if (a == "--date") {
        cl.startDay = parseCivilDate(*v);
        if (!cl.startDay) return fail("--date wants YYYY-MM-DD, found \"" + *v + "\"");
      }
      else if (a == "--read-aloud") {
        // The parsed result goes straight into the optional field, so an empty field right after
        // the call means the word was not recognised.
        cl.readAloud = readAloudFromName(*v);
        if (!cl.readAloud) return fail("--read-aloud wants off, problems or all, found \"" + *v + "\"");
      }
      else if (a == "--keypad") {
        cl.keypad = keypadModeFromText(*v);
        if (!cl.keypad) return fail("--keypad wants auto, on or off, found \"" + *v + "\"");
      }
      else if (a == "--renderer") {
        if (*v != "software" && *v != "gl") return fail("--renderer wants software or gl, found \"" + *v + "\"");
        // The field stays empty without --renderer, so "not asked" remains distinct from an
        // explicit choice of software.
        cl.graphicsCard = *v == "gl";
      }
      else if (a == "--seed") {
        char* end = nullptr;
        const long seed = std::strtol(v->c_str(), &end, 10);
        // An empty value needs its own test, since strtol then leaves end on the terminating zero
        // as if all had been read. 12x stops at the x and is refused; a number too big for long is
        // clamped by strtol and then fails the range test, so the cast below cannot lose anything.
        if (v->empty() || *end != '\0' || seed < -32768 || seed > 32767)
          return fail("--seed wants a whole number from -32768 to 32767, found \"" + *v + "\"");
        cl.seed = static_cast<int>(seed);
      }
      else if (a == "--clock") {
        if (!parseClock(*v, cl.clockSeconds)) return fail("--clock wants HH:MM:SS, found \"" + *v + "\"");
      } else {
        // Only --set is left at this point. The split is at the first equals sign: A=B=C sets A to
        // B=C, and A= sets A to an empty value, while =5 has no field name and is refused.
        const auto eq = v->find('=');
        if (eq == std::string::npos || eq == 0) return fail("--set wants FIELD=VALUE, found \"" + *v + "\"");
        cl.sets.emplace_back(v->substr(0, eq), v->substr(eq + 1));
      }
    } else if (!a.empty() && a[0] == '-') {
      return fail("unknown option " + a);
    } else {
      if (programGiven) return fail("more than one program named: " + cl.program + " and " + a);
      cl.program = a;
      programGiven = true;
    }
  }
  if (!cl.headless && (cl.driver || cl.keysFile || cl.pngAtEnd || cl.screenAtEnd))
    return fail("--keys, --driver, --png-at-end and --screen-at-end go with --headless");
  // Counts the kinds of source, not the options: three --class places still add 1, but --child
  // with --disk makes 2.
  const int sources = (cl.child ? 1 : 0) + (cl.allChildren ? 1 : 0) + (cl.disk ? 1 : 0) +
                      (cl.classPlaces.empty() ? 0 : 1) + (cl.lrs ? 1 : 0);
  // Tested before --report, so a line with both is refused here and the two modes cannot be
  // combined.
  if (cl.sendResults) {
    if (cl.report || cl.headless || programGiven || cl.restoreDisk || cl.out)
      return fail("--send-results sends results and runs no program");
    // A lone --class or --lrs counts as just one source, so both have to be refused by name as
    // well.
    if (sources > 1 || !cl.classPlaces.empty() || cl.lrs)
      return fail("--send-results takes one of --child NAME, --all-children and --disk DIR");
  } else if (cl.report) {
    if (cl.headless || programGiven || cl.restoreDisk) return fail("--report makes a report and runs no program");
    // No source at all passes; the choice is then left to the code that looks up the disks.
    if (sources > 1)
      return fail("--report takes one of --child NAME, --all-children, --disk DIR, --class PLACE and --lrs URL");
  } else if (cl.allChildren || cl.out || !cl.classPlaces.empty() || cl.lrs) {
    // Reached only when neither sending nor reporting. --disk and --child are not refused here
    // because ordinary runs and --restore-disk take them too.
    return fail("--all-children, --class, --lrs and --out go with --report");
  }
  if (cl.startDay && !cl.headless && !cl.report) return fail("--date goes with --headless or --report");
  if (cl.restoreDisk && (cl.headless || programGiven))
    return fail("--restore-disk goes alone (with --disk DIR or --child NAME at most)");
  if (cl.bringBackChild && (cl.headless || programGiven || cl.report || cl.restoreDisk || cl.disk || cl.child))
    return fail("--bring-back-child NAME goes alone");
  // Help, version and the passcode reset run no program, so they are excused from naming one.
  if (cl.headless && !programGiven && !cl.help && !cl.version && !cl.resetPasscode)
    return fail("--headless needs a PROGRAM");
  // Only a name the user typed is looked up; the default title is taken as it is.
  if (programGiven && !findProgram(cl.program)) return fail("there is no program named \"" + cl.program + "\"");
  if (cl.driver && cl.keysFile) return fail("--driver and --keys do not go together");
  // Reports and sending have already refused this pair through the source count; this catches it
  // for the remaining modes.
  if (cl.disk && cl.child) return fail("--disk and --child do not go together");
  return {cl, ""};
}

}  // namespace cobalt
