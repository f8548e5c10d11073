// The timed wait of the entries that submit on their own, on the headless host: silence past
// the limit in whole clock seconds reads as Enter, a key comes back as it is, and the
// underline stands in its colour either way.
#include "coltutor/framework/timed_key_wait.h"

#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "host/input/keys.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

constexpr PixelRect kUnderline{40, 50, 55, 51};
constexpr int kColour = 2;

HeadlessOptions optionsWith(const TempDisk& disk, const std::string& script, double clockStart = 8 * 3600) {
  HeadlessOptions options{disk.path()};
  options.script = scriptItems(script);
  options.clockStartSeconds = clockStart;
  return options;
}

void expectUnderlineDrawn(const HeadlessHost& host) {
  EXPECT_EQ(host.screen().pixel(kUnderline.x1, kUnderline.y1), kColour);
  EXPECT_EQ(host.screen().pixel(kUnderline.x2, kUnderline.y2), kColour);
  EXPECT_EQ(host.screen().pixel(kUnderline.x2 + 1, kUnderline.y2), 0);
}

TEST(ColtutorTimedKeyWait, SilencePastTheLimitReadsAsEnter) {
  struct Case {
    double clockStart;
    UnderlineDrawn when;
  };
  // Half past a second, and one that crosses midnight.
  const Case cases[] = {{8 * 3600 + 0.5, UnderlineDrawn::AfterEachRead},
                        {24 * 3600 - 2.5, UnderlineDrawn::BeforeEachRead}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockStart);
    TempDisk disk;
    HeadlessHost host(optionsWith(disk, "", c.clockStart));
    host.screenMode(1);
    const double start = host.now();
    EXPECT_EQ(waitForKeyOrLimit(host, 5, kUnderline, kColour, c.when), keys::enter);
    const double waited = host.now() - start;
    EXPECT_GT(waited, 5);  // more than five whole clock seconds, never fewer
    EXPECT_LT(waited, 7);
    expectUnderlineDrawn(host);
  }
}

TEST(ColtutorTimedKeyWait, AKeyInTimeComesBackAsTyped) {
  for (const UnderlineDrawn when : {UnderlineDrawn::AfterEachRead, UnderlineDrawn::BeforeEachRead}) {
    TempDisk disk;
    HeadlessHost host(optionsWith(disk, "<wait 3>7"));
    host.screenMode(1);
    EXPECT_EQ(waitForKeyOrLimit(host, 5, kUnderline, kColour, when), "7");
    expectUnderlineDrawn(host);
  }
}

}  // namespace
}  // namespace cobalt::test
