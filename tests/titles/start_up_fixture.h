#pragma once
// A start-up program run in process on a disk of its own: the block it hands over, the
// program it chains to and the host as it leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "block/settings_block.h"
#include "support/headless_run.h"
#include "support/trace.h"

namespace cobalt::test {

// Text padded with blanks (or cut) to one record.
inline std::string record(std::string text, size_t length) {
  text.resize(length, ' ');
  return text;
}

class StartUpRun : public ::testing::Test {
 protected:
  using Program = std::function<void(Host&, SettingsBlock&)>;

  // Runs the program until it chains; the chain's target lands in chainedTo.
  void run(const Program& program) {
    host_ = std::make_unique<HeadlessHost>(HeadlessOptions{.disk = disk_.path()});
    host_->addListener(traceInto(trace_));
    try {
      program(*host_, block_);
      FAIL() << "the program ended without a chain";
    } catch (const ChainRequest& chain) {
      chainedTo_ = chain.program;
    }
  }

  std::vector<nlohmann::json> eventsOf(const std::string& ev) const { return trace_.eventsOf(ev); }

  TempDisk disk_;
  SettingsBlock block_;
  std::unique_ptr<HeadlessHost> host_;
  Trace trace_;
  std::string chainedTo_;
};

}  // namespace cobalt::test
