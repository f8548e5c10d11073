// The household's own saves killed part way (tests/support/killed_child.h): adding a child and
// keeping the passcode's hash. After every kill the next start sweeps what was left: the new
// child is there whole or not at all, no half-made disk stays, and the passcode file holds the
// old hash or the new one, never a torn one and never a stray temporary file.
#include <gtest/gtest.h>

#include <string>

#include "app/household/child_disks.h"
#include "app/household/data_folder.h"
#include "host/disk/file_io.h"
#include "support/headless_run.h"
#include "support/killed_child.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;
using test::KillOutcome;

constexpr const char* kNorasForm =
    "COBALT MATH PERSONAL DISK ORDER FORM\nORDERED BY:\nFOR: NORA\nDATE:\n"
    "NORA                 17  5   1\nTOM\nLISA\n0\n0\n1\nZOE\n0\n\n0\n\n0\n";

// The stops the work makes before it ends: the first power of two it finishes within.
int stopsWithin(const std::function<void()>& work) {
  for (int stops = 64;; stops *= 2) {
    const KillOutcome outcome = test::runKilledAtStop(work, stops);
    if (outcome != KillOutcome::Killed) return outcome == KillOutcome::Finished ? stops : -1;
  }
}

TEST(HardeningHouseholdKilled, AddingAChildLeavesTheChildWholeOrNotAtAll) {
  test::TempHome home;
  const auto add = [&home] { ChildrenFolders(home.dataFolder(), home.configFolder()).addChild(kNorasForm); };
  if (test::runKilledAtStop([] {}, 0) == KillOutcome::TraceRefused)
    GTEST_SKIP() << "this machine does not let a test trace its child";
  const int total = stopsWithin(add);
  ASSERT_GT(total, 0) << "adding a child failed";
  fs::remove_all(home.dataFolder());
  // About 60 kill points spread over the whole add (every stop would take minutes).
  const int step = std::max(1, total / 64);
  int none = 0, whole = 0, leftBehind = 0;
  for (int stops = 0; stops <= total; stops += step) {
    fs::remove_all(home.dataFolder());
    fs::create_directories(home.dataFolder() / "children");
    const KillOutcome outcome = test::runKilledAtStop(add, stops);
    ASSERT_NE(outcome, KillOutcome::Failed);
    for (const auto& entry : fs::directory_iterator(home.dataFolder() / "children"))
      leftBehind += entry.path().filename().string().starts_with(".new-");
    // The next start.
    ChildrenFolders folders(home.dataFolder(), home.configFolder());
    folders.sweepLeftovers();
    folders.fillMissingShippedFiles();
    const auto children = folders.children();
    if (children.empty()) {
      ++none;
    } else {
      ASSERT_EQ(children.size(), 1u);
      EXPECT_EQ(children[0].name, "NORA") << "after " << stops << " stops";
      EXPECT_EQ(test::readBytes(children[0].folder / "ORDER"), kNorasForm);
      EXPECT_NE(test::readBytes(children[0].folder / "MESS").find("FRIEND NAMED\rZOE"), std::string::npos);
      ++whole;
    }
    for (const auto& entry : fs::directory_iterator(home.dataFolder() / "children"))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path() << " after " << stops;
  }
  EXPECT_GT(none, 0);
  EXPECT_GT(whole, 0);
  EXPECT_GT(leftBehind, 0) << "no kill landed while the disk was being made";
}

TEST(HardeningHouseholdKilled, KeepingThePasscodeLeavesTheOldHashOrTheNew) {
  test::TempHome home;
  const std::string oldHash = "$argon2id$v=19$m=65536,t=2,p=1$b2xkb2xkb2xkb2xk$b2xkaGFzaG9sZGhhc2hvbGRoYXNo";
  const std::string newHash = "$argon2id$v=19$m=65536,t=2,p=1$bmV3bmV3bmV3bmV3$bmV3aGFzaG5ld2hhc2huZXdoYXNo";
  bool finished = false;
  int olds = 0, news = 0, temporaries = 0;
  for (int stops = 0; stops < 10000 && !finished; ++stops) {
    ChildrenFolders(home.dataFolder(), home.configFolder()).setPasscodeHash(oldHash);
    const KillOutcome outcome = test::runKilledAtStop(
        [&home, &newHash] { ChildrenFolders(home.dataFolder(), home.configFolder()).setPasscodeHash(newHash); }, stops);
    if (outcome == KillOutcome::TraceRefused) GTEST_SKIP() << "this machine does not let a test trace its child";
    ASSERT_NE(outcome, KillOutcome::Failed);
    finished = outcome == KillOutcome::Finished;
    for (const auto& entry : fs::directory_iterator(home.configFolder()))
      temporaries += entry.path().filename().string().ends_with(kTemporarySuffix);
    ChildrenFolders folders(home.dataFolder(), home.configFolder());
    folders.sweepLeftovers();
    const auto hash = folders.passcodeHash();
    ASSERT_TRUE(hash.has_value()) << "after " << stops << " stops the area would open without a question";
    if (*hash == oldHash) ++olds;
    else if (*hash == newHash) ++news;
    else ADD_FAILURE() << "a torn hash after " << stops << " stops: " << *hash;
    for (const auto& entry : fs::directory_iterator(home.configFolder()))
      EXPECT_FALSE(entry.path().filename().string().ends_with(kTemporarySuffix)) << entry.path();
  }
  EXPECT_TRUE(finished);
  EXPECT_GT(olds, 0);
  EXPECT_GT(news, 0);
  EXPECT_GT(temporaries, 0) << "no kill landed between the temporary file and its rename";
}

}  // namespace
}  // namespace cobalt
