#pragma once
// The headless host a tutor test runs on, as COLTUTOR: keys from the script, every event into
// the trace, and the screen taken where `snapshotWhen` says.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "host/headless/headless_host.h"
#include "host/screen/screen.h"
#include "menus/menus.h"
#include "support/headless_run.h"
#include "support/trace.h"

namespace cobalt::test {

// The block the tutor tests start from: the practice menu's glyphs and tunes, the colour
// set-up, sound off; each test sets the operation, level and seed it needs.
inline SettingsBlock tutorTestBlock() {
  SettingsBlock block;
  fillDefaultGlyphsAndTunes(block);
  EXPECT_TRUE(setBlockField(block, "colourMap", "colour").empty());
  block.soundOn = 0;
  return block;
}

inline std::unique_ptr<HeadlessHost> tutorHost(const TempDisk& disk, const std::string& keyScript, Trace& trace,
                                               std::vector<Screen>& snapshots, const EventMatch& snapshotWhen,
                                               std::optional<double> clockStartSeconds = std::nullopt) {
  HeadlessOptions options{disk.path()};
  if (clockStartSeconds) options.clockStartSeconds = *clockStartSeconds;
  options.script = scriptItems(keyScript);
  auto host = std::make_unique<HeadlessHost>(std::move(options));
  HeadlessHost* shown = host.get();
  host->addListener(traceInto(trace, [shown, &snapshots, &snapshotWhen](const nlohmann::json& event) {
    if (snapshotWhen && snapshotWhen(event)) snapshots.push_back(shown->screen());
  }));
  host->beginProgram(kColumnTutor);
  return host;
}

}  // namespace cobalt::test
