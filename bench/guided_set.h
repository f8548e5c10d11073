#pragma once
// A guided set of level-one addition problems, the same wherever it runs: the block's seed
// fixes the problems (sound off: nothing but the problems draws random numbers).
#include <filesystem>
#include <string>

#include "coltutor/level_one/problems.h"
#include "host/headless/headless_host.h"

namespace cobalt::bench {

inline constexpr int kTutorSeed = 7;
inline constexpr int kGuidedProblems = 5;

// The answers a child types: each place's digit in turn, ones first.
inline std::string guidedSetDigits(const std::filesystem::path& disk) {
  HeadlessHost host(HeadlessOptions{disk});
  host.seedRandom(kTutorSeed);
  const RandomSource random = [&host] { return host.random(); };
  std::string keys;
  for (int i = 0; i < kGuidedProblems; ++i) {
    const TwoDigitProblem p = newAdditionProblem(random);
    const int ones = (p.firstDigits[1] - '0') + (p.secondDigits[1] - '0');
    const int tens = (p.firstDigits[0] - '0') + (p.secondDigits[0] - '0');
    keys += std::to_string(ones) + std::to_string(tens);
  }
  return keys;
}

// The settings block's fields for the set.
inline std::vector<std::string> guidedSetFields() {
  return {"operation=+", "level=1", "guidedFirst=1", "soundOn=0", "randomSeed=" + std::to_string(kTutorSeed),
          "colourMap=colour"};
}

}  // namespace cobalt::bench
