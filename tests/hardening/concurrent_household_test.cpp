// Several windows or programs on one household at once, as real processes of the package
// started together: children added at the same moment are all kept, first starts during the
// move of an old single disk all go on, and wrong passcode tries typed at once all count.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/household/child_disks.h"
#include "app/household/data_folder.h"
#include "support/headless_run.h"

// Each test fills a temporary home, launches eight copies of the program with posix_spawn without
// waiting between launches, and collects their exit codes. Only after every process has ended does
// it read the household back through ChildrenFolders and compare it with what eight complete runs
// must leave. Keys reach a run through a script file, and its stderr goes to a file that failure
// messages quote. The number n keeps these files apart in the shared scratch folder.
extern char** environ;

namespace cobalt {
namespace {

namespace fs = std::filesystem;

constexpr int kAtOnce = 8;

struct Started {
  pid_t pid;
  fs::path errors;
};

// The package under test; COBALT_BINARY in the environment names another build to compare.
std::string cobaltBinary() {
  // An empty variable counts as unset, so the path compiled in as the macro COBALT_BINARY is used.
  const char* other = std::getenv("COBALT_BINARY");
  return other && *other ? other : COBALT_BINARY;
}

// `cobalt --headless ARGS...` with the test's per-user folders, stderr kept in a file.
Started startCobalt(const std::vector<std::string>& args, const fs::path& scratch, int n) {
  std::vector<std::string> all = {cobaltBinary(), "--headless"};
  all.insert(all.end(), args.begin(), args.end());
  // These pointers lead into the strings of `all`, which must stay unchanged until posix_spawn
  // returns. The closing null marks the end of the list.
  std::vector<char*> argv;
  for (auto& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const fs::path errors = scratch / ("stderr-" + std::to_string(n));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so 0 means the process was started.
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return {pid, errors};
}

// Waits for every one; their exit codes.
std::vector<int> waitForAll(const std::vector<Started>& started) {
  std::vector<int> codes;
  // Waiting in start order keeps codes[n] paired with started[n], whichever process ends first.
  for (const auto& one : started) {
    int status = 0;
    ::waitpid(one.pid, &status, 0);
    // A run killed by a signal gets a code no test takes for success: signal 11 gives 139.
    codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
  return codes;
}

fs::path keyScript(const fs::path& scratch, int n, const std::string& keys) {
  const fs::path file = scratch / ("keys-" + std::to_string(n) + ".txt");
  // The unnamed stream closes at the end of this statement, so the script is complete before a
  // process can open it.
  std::ofstream(file) << keys << "\n";
  return file;
}

TEST(HardeningHousehold, ChildrenAddedAtOnceAreAllKept) {
  test::TempHome home;
  test::TempDisk scratch;
  std::vector<Started> started;
  std::set<std::string> names;
  for (int n = 0; n < kAtOnce; ++n) {
    // With n from 0 to 7 the names run from CHILDA to CHILDH, all different.
    const std::string name = std::string("CHILD") + static_cast<char>('A' + n);
    names.insert(name);
    started.push_back(
        startCobalt({"ADDCHILD", "--keys", keyScript(scratch.path(), n, name + "<Enter><Esc>S").string()},
                    scratch.path(), n));
  }
  const auto codes = waitForAll(started);
  for (int n = 0; n < kAtOnce; ++n) {
    EXPECT_EQ(codes[n], 0) << test::readBytes(started[n].errors);
    EXPECT_TRUE(test::readBytes(started[n].errors).empty()) << test::readBytes(started[n].errors);
  }
  std::set<std::string> kept;
  const auto children = ChildrenFolders(home.dataFolder(), home.configFolder()).children();
  for (const auto& child : children) kept.insert(child.name);
  EXPECT_EQ(kept, names) << children.size() << " of " << kAtOnce << " children kept";
  // The set above hides duplicates: a child stored twice would still match the names, but the
  // count would be 9.
  EXPECT_EQ(children.size(), static_cast<size_t>(kAtOnce)) << "one disk a child";
  for (const auto& entry : fs::directory_iterator(home.dataFolder() / "children"))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path() << " left behind";
}

TEST(HardeningHousehold, FirstStartsDuringTheMoveOfASingleDiskAllGoOn) {
  test::TempHome home;
  test::TempDisk scratch;
  fs::create_directories(home.dataFolder());
  std::map<std::string, std::string> before;
  for (const auto& entry : fs::directory_iterator(shippedDataFolder())) {
    fs::copy_file(entry.path(), home.dataFolder() / entry.path().filename());
    // The expected bytes come from the shipped file, not from the copy the programs will move.
    before[entry.path().filename().string()] = test::readBytes(entry.path());
  }
  std::vector<Started> started;
  for (int n = 0; n < kAtOnce; ++n) started.push_back(startCobalt({"TITLE2"}, scratch.path(), n));
  const auto codes = waitForAll(started);
  for (int n = 0; n < kAtOnce; ++n) EXPECT_EQ(codes[n], 0) << test::readBytes(started[n].errors);
  const auto children = ChildrenFolders(home.dataFolder(), home.configFolder()).children();
  // This must stop the test on failure, because children[0] is indexed below.
  ASSERT_EQ(children.size(), 1u);
  for (const auto& [name, bytes] : before)
    EXPECT_EQ(test::readBytes(children[0].folder / name), bytes) << name << " moved with every byte";
}

TEST(HardeningHousehold, WrongPasscodeTriesTypedAtOnceAllCount) {
  test::TempHome home;
  test::TempDisk scratch;
  ChildrenFolders folders(home.dataFolder(), home.configFolder());
  folders.addChild(test::readBytes(shippedDataFolder() / "ORDER"));
  folders.setPasscodeHash("$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNo");
  std::vector<Started> started;
  for (int n = 0; n < kAtOnce; ++n)
    started.push_back(
        startCobalt({"TOLVEN", "--keys", keyScript(scratch.path(), n, "WRONG<Enter>").string()}, scratch.path(), n));
  waitForAll(started);
  // A lost update shows here: if two runs both read 3 and both wrote 4, the total would end at 7.
  EXPECT_EQ(folders.wrongPasscodeTries(), kAtOnce);
}

}  // namespace
}  // namespace cobalt
