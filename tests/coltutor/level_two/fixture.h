#pragma once
// Drives the level-two lessons on the headless host: a guided walk of a chosen problem with a
// key script (the walk entered directly, everything below it real), and whole tutor runs. The
// big digits on the screen are read back cell by cell against the glyphs drawn alone.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "coltutor/framework/session.h"
#include "coltutor/level_two/layout.h"
#include "coltutor/level_two/problems.h"
#include "coltutor/tutor_host.h"
#include "host/headless/headless_host.h"
#include "menus/menus.h"
#include "shared/screen/big_glyphs.h"
#include "support/headless_run.h"

namespace cobalt::test {

inline LevelTwoProblem problemOf(const std::string& first, const std::string& second, int firstDecimals = 0,
                                 int secondDecimals = 0) {
  LevelTwoProblem p;
  p.firstDigits = first;
  p.secondDigits = second;
  p.firstNumber = static_cast<std::int16_t>(std::stoi(first));
  p.secondNumber = static_cast<std::int16_t>(std::stoi(second));
  p.firstDecimals = static_cast<std::int16_t>(firstDecimals);
  p.secondDecimals = static_cast<std::int16_t>(secondDecimals);
  return p;
}

struct WalkOutcome : Trace {
  std::vector<Screen> snapshots;
  Screen finalScreen;
  LevelTwoProblem problem;  // as the walk left it
  bool finished = false;    // the walk returned (it did not wait on for keys)
};

class LevelTwoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    block = tutorTestBlock();
    block.operation = "+";
    block.level = 2;
    block.guidedFirst = 1;
    block.randomSeed = 5;
    block.decimalMode = 0;
  }

  // What runs on the session: a guided walk, or any step of a lesson drawn on its own.
  using Walk = std::function<void(TutorSession&, const LevelTwoLayout&, LevelTwoProblem&)>;

  WalkOutcome walk(const Walk& guided, LevelTwoProblem problem, const std::string& keyScript) {
    WalkOutcome outcome;
    const auto hostOwned = tutorHost(disk, keyScript, outcome, outcome.snapshots, snapshotWhen);
    HeadlessHost& host = *hostOwned;
    TutorSession session(host, block, LessonSection::LevelTwoAddition);
    session.startScreen(1);
    const LevelTwoLayout layout;
    try {
      guided(session, layout, problem);
      outcome.finished = true;
    } catch (const HostStopped&) {
    } catch (const ChainRequest&) {
    }
    outcome.finalScreen = host.screen();
    outcome.problem = problem;
    return outcome;
  }

  // The digit drawn in the 20x20 cell at (x, y), whatever its colour: '0'-'9', ' ' for an
  // empty cell, '?' for anything else. `skipLeft` columns at the cell's left edge (a borrow's
  // small one) and `skipBottom` rows at its foot (decimal dots) are not looked at.
  char bigDigitAt(const Screen& screen, int x, int y, int skipLeft = 0, int skipBottom = 0) {
    const auto mask = [&](const PixelBlock& b) {
      std::vector<bool> m;
      for (int row = 0; row < b.height; ++row)
        for (int col = 0; col < b.width; ++col)
          m.push_back(col >= skipLeft && row < b.height - skipBottom &&
                      b.pixels[static_cast<size_t>(row * b.width + col)] != 0);
      return m;
    };
    const std::vector<bool> seen = mask(screen.capture(x, y, x + kCellSize - 1, y + kCellSize - 1));
    if (std::none_of(seen.begin(), seen.end(), [](bool on) { return on; })) return ' ';
    for (int d = 0; d <= 9; ++d)
      if (mask(glyphAlone(d)) == seen) return static_cast<char>('0' + d);
    return '?';
  }

  // `cells` cells read from (x, y) rightwards.
  std::string bigRow(const Screen& screen, int x, int y, int cells, int skipLeft = 0, int skipBottom = 0) {
    std::string text;
    for (int i = 0; i < cells; ++i) text += bigDigitAt(screen, x + kCellSize * i, y, skipLeft, skipBottom);
    return text;
  }

  bool blank(const Screen& screen, PixelRect r) {
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x)
        if (screen.pixel(x, y) != 0) return false;
    return true;
  }

  PixelBlock glyphAlone(int digit) {
    HeadlessHost host(HeadlessOptions{disk.path()});
    host.screenMode(1);
    host.cls();
    BigGlyphs glyphs(host, block);
    glyphs.drawBigText(std::string(1, static_cast<char>('0' + digit)), 100, 100);
    return host.screen().capture(100, 100, 100 + kCellSize - 1, 100 + kCellSize - 1);
  }

  TempDisk disk;
  SettingsBlock block;
  std::function<bool(const nlohmann::json&)> snapshotWhen;
};

inline std::function<bool(const nlohmann::json&)> pauseOf(int units) {
  return [units](const nlohmann::json& e) { return e["ev"] == "tone" && e["ticks"] == 19 * units; };
}

inline std::function<bool(const nlohmann::json&)> printed(const std::string& text) {
  return [text](const nlohmann::json& e) { return e["ev"] == "print" && e["text"] == text; };
}

}  // namespace cobalt::test
