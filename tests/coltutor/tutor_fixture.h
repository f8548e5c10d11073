#pragma once
// Runs COLTUTOR in process on the headless host with a key script, and keeps what the child
// would have seen: the trace events, screens snapshotted at chosen events, the chain and the
// block handed to the menu. Problems are predicted from the seed with the same generators,
// so a script can type the right (or a wrong) answer.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "coltutor/coltutor.h"
#include "coltutor/level_one/problems.h"
#include "coltutor/tutor_host.h"
#include "host/headless/headless_host.h"
#include "host/screen/screen.h"
#include "menus/menus.h"
#include "shared/screen/big_glyphs.h"
#include "support/headless_run.h"
#include "support/trace.h"

namespace cobalt::test {

struct TutorOutcome : Trace {
  std::optional<std::string> chainedTo;
  std::optional<std::string> stopped;  // why the host stopped the run, if it did
  std::vector<Screen> snapshots;       // screens taken where `snapshotWhen` said so
  Screen finalScreen;
};

class TutorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    block = tutorTestBlock();
    block.operation = "+";
    block.level = 1;
    block.guidedFirst = 0;
    block.randomSeed = 7;
  }

  // The problems the tutor will draw for the block's seed (sound off: nothing else draws).
  std::vector<TwoDigitProblem> predictProblems(int count, bool subtraction) {
    HeadlessHost host(HeadlessOptions{disk.path()});
    host.seedRandom(block.randomSeed);
    std::vector<TwoDigitProblem> problems;
    const RandomSource random = [&host] { return host.random(); };
    for (int i = 0; i < count; ++i)
      problems.push_back(subtraction ? newSubtractionProblem(random) : newAdditionProblem(random));
    return problems;
  }

  TutorOutcome run(const std::string& keyScript) {
    TutorOutcome outcome;
    const auto hostOwned = tutorHost(disk, keyScript, outcome, outcome.snapshots, snapshotWhen, clockStartSeconds);
    HeadlessHost& host = *hostOwned;
    try {
      runColumnTutor(host, block);
    } catch (const ChainRequest& chain) {
      outcome.chainedTo = chain.program;
    } catch (const HostStopped& stopped) {
      outcome.stopped = stopped.reason;
    }
    host.files().closeAll();
    outcome.finalScreen = host.screen();
    return outcome;
  }

  // A glyph text drawn on its own on an empty graphics screen, captured at its cell.
  PixelBlock glyphAlone(const std::string& text, int colour, int x, int y) {
    HeadlessHost host(HeadlessOptions{disk.path()});
    host.screenMode(1);
    host.cls();
    BigGlyphs glyphs(host, block);
    glyphs.drawColour = colour;
    glyphs.drawBigText(text, x, y);
    return host.screen().capture(x, y, x + 20 * static_cast<int>(text.size()) - 1, y + 19);
  }

  TempDisk disk;
  SettingsBlock block;
  std::function<bool(const nlohmann::json&)> snapshotWhen;
  std::optional<double> clockStartSeconds;  // time of day the run starts at
};

// The digits of a whole answer in the order a child types them: ones first.
inline std::string typedOnesFirst(int value) {
  std::string digits = std::to_string(value);
  return std::string(digits.rbegin(), digits.rend());
}

inline bool samePixels(const PixelBlock& a, const PixelBlock& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

}  // namespace cobalt::test
