// Results sent to a real learning record store on loopback (xapi-statements on redis, started
// and stopped here): whole driven facts tests and tutor sections become statements the store
// holds once each, read back through its API and checked by the xAPI validation library; the
// queue across the store being down, kills at every step of a send, and errors that keep it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <set>
#include <sstream>

#include "app/sharing/background_sharing.h"
#include "app/run.h"
#include "block/program_names.h"
#include "facttest/fact_test_brain.h"
#include "host/disk/files.h"
#include "shared/records/results_history.h"
#include "shared/records/send_queue.h"
#include "sharing/results_sender.h"
#include "sharing/xapi_statement.h"
#include "support/headless_run.h"
#include "support/killed_child.h"
#include "support/lrs_server.h"
#include "sharing/sharing_runs.h"

namespace cobalt::test {
namespace {

namespace fs = std::filesystem;

// The teacher menu's SHARING RESULTS screen for the disk, its rows without trailing blanks.
std::vector<std::string> sharingScreen(const TempDisk& disk) {
  // The tests write only the files they need, so the shipped ones are added before the teacher
  // menu runs on this disk.
  disk.addShippedFiles();
  RunOptions options;
  options.program = kTeacherMenu;
  options.disk = disk.path();
  options.keys = "E";
  const RunResult run = runHeadless(options);
  std::vector<std::string> rows;
  // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased and becomes empty.
  for (auto row : run.screen) rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
  // Padding to 25 rows lets the tests index any screen row even if the run gave fewer.
  rows.resize(25);
  return rows;
}

std::multiset<std::string> idsIn(const nlohmann::json& statements) {
  // A multiset keeps duplicates, so a statement held twice makes the comparison with idsOfLines
  // fail where a set would hide it.
  std::multiset<std::string> ids;
  for (const auto& s : statements) ids.insert(s.at("id").get<std::string>());
  return ids;
}

std::multiset<std::string> idsOfLines(const std::vector<std::string>& lines) {
  std::multiset<std::string> ids;
  for (const auto& line : lines) {
    HistoryEntry entry;
    EXPECT_TRUE(parseHistoryLine(line, entry)) << line;
    // The id is worked out from the account name and the text of the line alone. Working it out
    // again for the same line gives the same id, and the checks that nothing is stored twice rest
    // on that.
    ids.insert(statementId(accountName(entry), line));
  }
  return ids;
}

// Each test gets its own home, disk and record store. The store is created but not started, so a
// test can first run with it down and call start when it wants it up.
class LrsSend : public testing::Test {
 protected:
  void SetUp() override {
    const std::string why = lrsUnavailable();
    if (!why.empty()) {
      // CI installs everything: there a missing part is a failure, not a skip.
      if (std::getenv("CI")) FAIL() << "the record store cannot run: " << why;
      // Skipping or failing in SetUp keeps the test body from running, so no test meets the empty
      // lrs pointer.
      GTEST_SKIP() << "the record store cannot run: " << why;
    }
    lrs = std::make_unique<LrsServer>();
  }

  TempHome home;
  TempDisk disk;
  std::unique_ptr<LrsServer> lrs;
};

TEST_F(LrsSend, DrivenTestsAndASectionArriveOnceEachAsValidStatements) {
  ASSERT_TRUE(lrs->start());
  disk.write("ZER100.DAT", goalFileBytes(" 2 ", "03:00", "WELL DONE"));
  driveFactTest(disk.path(), "ANN", "+", 0, 0, "09:00:00");
  driveFactTest(disk.path(), "ANN", "X", 3, 400, "09:30:00");
  driveTutorSection(disk.path(), "ANN");
  // Set up only now: the runs had nowhere to send, the lines wait in the queue.
  writeLrsConf(home, confFor(lrs->endpoint()) + "homepage = https://school.example/\n");
  const std::vector<std::string> lines = historyLines(disk);
  // Two facts tests and one tutor section leave one history line each.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(queuedLines(disk.path()), lines);

  const Command sent = cobalt({"--send-results", "--disk", disk.path().string()});
  EXPECT_EQ(sent.code, 0) << sent.err;
  EXPECT_NE(sent.out.find("3 results accepted, 0 waiting"), std::string::npos) << sent.out;
  EXPECT_TRUE(queuedLines(disk.path()).empty());

  const nlohmann::json stored = lrs->statements();
  // Equal multisets mean that every line arrived, that none arrived twice and that nothing else is
  // in the store.
  EXPECT_EQ(idsIn(stored), idsOfLines(lines));
  EXPECT_EQ(xapiValidationWarnings(stored), "");
  // Keying by verb works because the three runs end in three different verbs. Another run with the
  // same verb would replace the earlier statement here.
  std::map<std::string, nlohmann::json> byVerb;
  for (const auto& s : stored) {
    EXPECT_EQ(s["actor"]["account"], (nlohmann::json{{"homePage", "https://school.example/"}, {"name", "ANN"}}));
    // A child is identified by the account alone, never by a mail address.
    EXPECT_FALSE(s["actor"].contains("mbox"));
    byVerb[s["verb"]["id"].get<std::string>()] = s;
  }
  const auto& passed = byVerb["http://adlnet.gov/expapi/verbs/passed"];
  EXPECT_EQ(passed["object"]["id"], std::string(kXapiIriBase) + "activities/facts-test/addition");
  EXPECT_EQ(passed["result"]["score"]["raw"], 100);
  EXPECT_EQ(passed["result"]["success"], true);
  EXPECT_EQ(passed["timestamp"].get<std::string>().substr(0, 10), "2026-09-07");
  const auto& failed = byVerb["http://adlnet.gov/expapi/verbs/failed"];
  EXPECT_EQ(failed["object"]["id"], std::string(kXapiIriBase) + "activities/facts-test/multiplication");
  // Three missed facts out of 100 leave a raw score of 97, and the same three are listed in the
  // missed-facts extension.
  EXPECT_EQ(failed["result"]["score"]["raw"], 97);
  EXPECT_EQ(failed["result"]["score"]["max"], 100);
  EXPECT_EQ(failed["result"]["success"], false);
  EXPECT_EQ(failed["result"]["extensions"][std::string(kXapiIriBase) + "extensions/missed-facts"].size(), 3u);
  // This compares text, not numbers. It holds for durations of three digits, as "PT412S" sorts
  // after "PT400S", but "PT1000S" would sort before it.
  EXPECT_GE(failed["result"]["duration"].get<std::string>(), "PT400S");
  const auto& completed = byVerb["http://adlnet.gov/expapi/verbs/completed"];
  EXPECT_EQ(completed["object"]["id"], std::string(kXapiIriBase) + "activities/tutor/subtraction/level-1");

  // Sent again (a second device's send, a re-run script): nothing new in the store.
  for (const auto& line : lines) queueForSending(disk.path(), line, kHistoryLimitBytes);
  const Command again = cobalt({"--send-results", "--disk", disk.path().string()});
  EXPECT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(idsIn(lrs->statements()), idsOfLines(lines));
  // Sent again after the teacher changed the home page: the same ids, other statements. The
  // store keeps what it has, and the queue does not stick on them.
  writeLrsConf(home, confFor(lrs->endpoint()) + "homepage = https://other-school.example/\n");
  for (const auto& line : lines) queueForSending(disk.path(), line, kHistoryLimitBytes);
  const Command changed = cobalt({"--send-results", "--disk", disk.path().string()});
  EXPECT_EQ(changed.code, 0) << changed.err;
  // The home page is part of each statement but not of its id, so the store is offered known ids
  // with different content. The send must report that and still empty the queue with code 0.
  EXPECT_NE(changed.out.find("3 results were in the record store already"), std::string::npos) << changed.out;
  EXPECT_TRUE(queuedLines(disk.path()).empty());
  EXPECT_EQ(idsIn(lrs->statements()), idsOfLines(lines));
  // The store's secret must not show up in what any of the three sends prints, on either stream.
  for (const auto& text : {sent.out, sent.err, again.out, again.err, changed.out, changed.err})
    EXPECT_EQ(text.find(kSecret), std::string::npos);
}

TEST_F(LrsSend, WithTheStoreDownTheQueueStaysWholeAndEverythingArrivesOnceWhenItIsUp) {
  // The endpoint is known before the server starts, so the conf can point at a store that is not
  // up yet.
  writeLrsConf(home, confFor(lrs->endpoint()));
  disk.write("ZER100.DAT", goalFileBytes(" 2 ", "03:00", "WELL DONE"));
  driveFactTest(disk.path(), "BEN", "+", 1, 0, "10:00:00");
  driveFactTest(disk.path(), "BEN", "-", 0, 0, "10:20:00");

  const Command down = cobalt({"--send-results", "--disk", disk.path().string()});
  // Code 1 stands for a send that was tried and failed; the tests further down expect 2 when the
  // settings themselves are refused.
  EXPECT_EQ(down.code, 1);
  EXPECT_NE(down.err.find("could not be reached"), std::string::npos) << down.err;
  EXPECT_EQ(queuedLines(disk.path()), historyLines(disk));
  EXPECT_NE(readSendState(disk.path()).lastError, "");
  // The teacher area says what waits and why it did not go.
  const std::vector<std::string> waiting = sharingScreen(disk);
  EXPECT_EQ(waiting[1], "            SHARING RESULTS");
  EXPECT_EQ(waiting[4], " RESULTS WAITING TO BE SENT: 2");
  EXPECT_EQ(waiting[5], " ACCEPTED BY THE RECORD STORE: 0");
  EXPECT_EQ(waiting[7], " RECORD STORE:");
  EXPECT_EQ(waiting[8], " " + lrs->endpoint());
  EXPECT_EQ(waiting[11], " NOT SENT:");
  // rfind with position 0 matches only at the start of the row, so further text after the reason
  // is allowed.
  EXPECT_EQ(waiting[12].rfind(" the LRS could not be reached", 0), 0u) << waiting[12];

  ASSERT_TRUE(lrs->start());
  // The next run sends what waited with its own line, at its end.
  driveFactTest(disk.path(), "BEN", "X", 0, 0, "10:40:00");
  EXPECT_TRUE(queuedLines(disk.path()).empty());
  const Command up = cobalt({"--send-results", "--disk", disk.path().string()});
  EXPECT_EQ(up.code, 0) << up.err;
  // The run above has already sent all three lines at its end, so this command finds nothing left
  // to do.
  EXPECT_NE(up.out.find("0 results accepted, 0 waiting"), std::string::npos) << up.out;
  EXPECT_EQ(idsIn(lrs->statements()), idsOfLines(historyLines(disk)));
  EXPECT_EQ(readSendState(disk.path()).lastError, "");
  // The total covers the two lines that waited and the one of the latest run. The command that
  // accepted nothing does not change it.
  EXPECT_EQ(readSendState(disk.path()).acceptedInAll, 3);
  const std::vector<std::string> sent = sharingScreen(disk);
  EXPECT_EQ(sent[4], " RESULTS WAITING TO BE SENT: 0");
  EXPECT_EQ(sent[5], " ACCEPTED BY THE RECORD STORE: 3");
  EXPECT_EQ(sent[11], " EVERYTHING SENT WAS ACCEPTED.");
  for (const auto& row : sent) EXPECT_EQ(row.find(kSecret), std::string::npos);
}

TEST_F(LrsSend, ARunOfTheProgramsSendsItsResultsItselfWhenAStoreIsSetUp) {
  ASSERT_TRUE(lrs->start());
  writeLrsConf(home, confFor(lrs->endpoint()));
  disk.write("ZER100.DAT", goalFileBytes(" 2 ", "03:00", "WELL DONE"));
  driveFactTest(disk.path(), "FAY", "-", 2, 0, "13:00:00");
  driveTutorSection(disk.path(), "FAY");
  EXPECT_TRUE(queuedLines(disk.path()).empty());
  EXPECT_EQ(idsIn(lrs->statements()), idsOfLines(historyLines(disk)));
  EXPECT_EQ(readSendState(disk.path()).acceptedInAll, 2);
}

TEST_F(LrsSend, EveryChildsDiskIsSentAndAStoreThatDoesNotAnswerIsNotWaitedForAgain) {
  const fs::path ann = householdDisk(home, 1, "ANN");
  const fs::path ben = householdDisk(home, 2, "BEN");
  driveFactTest(ann, "ANN", "+", 0, 0, "09:00:00");
  driveFactTest(ben, "BEN", "-", 1, 0, "09:10:00");
  // Written after the runs, so that they only queue their lines and the command below makes the
  // first attempt to send.
  writeLrsConf(home, confFor(lrs->endpoint()));

  const Command down = cobalt({"--send-results", "--all-children"});
  EXPECT_EQ(down.code, 1);
  EXPECT_NE(down.err.find("ANN: the LRS could not be reached"), std::string::npos) << down.err;
  // Once ANN's send finds the store unreachable, BEN's is not attempted. A dead store then costs
  // one wait and not one for each child, and both queues keep their line.
  EXPECT_NE(down.err.find("BEN: not tried, the LRS did not answer"), std::string::npos) << down.err;
  EXPECT_EQ(queuedLines(ann).size(), 1u);
  EXPECT_EQ(queuedLines(ben).size(), 1u);

  ASSERT_TRUE(lrs->start());
  const Command up = cobalt({"--send-results", "--all-children"});
  EXPECT_EQ(up.code, 0) << up.err;
  EXPECT_NE(up.out.find("ANN: 1 result accepted, 0 waiting"), std::string::npos) << up.out;
  EXPECT_NE(up.out.find("BEN: 1 result accepted, 0 waiting"), std::string::npos) << up.out;
  EXPECT_EQ(lrs->statements().size(), 2u);
  // The child is given in small letters and still finds BEN's disk, where nothing is left to send.
  const Command one = cobalt({"--send-results", "--child", "ben"});
  EXPECT_EQ(one.code, 0) << one.err;
  EXPECT_NE(one.out.find("BEN: 0 results accepted"), std::string::npos) << one.out;
}

HistoryEntry testEntry(int minute);

// Waits (a bounded while) until the condition holds.
bool within(double seconds, const std::function<bool()>& condition) {
  // The steady clock keeps the limit right even if the system time is changed during the wait.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // One last look after the deadline catches a condition that came true during the final sleep.
  return condition();
}

TEST_F(LrsSend, TheWindowsSendingGoesOnBehindTheRunAndTriesAgainOnceTheStoreIsUp) {
  TempDisk classFolder;
  LrsSettings settings;
  settings.endpoint = lrs->endpoint();
  settings.key = "teacher";
  settings.secret = kSecret;
  settings.homePage = "https://school.example/";
  // The settings are passed in directly, with no conf file written. The object is declared after
  // classFolder, so it is destroyed first and the folder is still there while the sharing comes to
  // its end.
  BackgroundSharing sharing(settings, ClassFolderSettings{classFolder.path(), "window"},
                            [&] { return std::vector<fs::path>{disk.path()}; }, true);
  FileTable files(disk.path());
  appendHistory(files, testEntry(1));
  // The store is down: the line waits, the class folder has it all the same.
  EXPECT_TRUE(within(10, [&] { return classFolder.exists("RESULTS-CY-window.csv"); }));
  // Waiting for the recorded error proves that an attempt failed while the store was down, so the
  // success further on has to come from a later try.
  EXPECT_TRUE(within(10, [&] { return !readSendState(disk.path()).lastError.empty(); }));
  EXPECT_EQ(queuedLines(disk.path()).size(), 1u);
  ASSERT_TRUE(lrs->start());
  appendHistory(files, testEntry(2));
  // The limit is longer than above because the sender may still have to come round to its next
  // try.
  EXPECT_TRUE(within(30, [&] { return queuedLines(disk.path()).empty(); }));
  EXPECT_EQ(idsIn(lrs->statements()), idsOfLines(historyLines(disk)));
  EXPECT_EQ(classFolder.read("RESULTS-CY-window.csv"), disk.read(kHistoryFileName));
}

HistoryEntry testEntry(int minute) {
  HistoryEntry e;
  e.date = "2026-09-08";
  char time[16];
  // The division and remainder bind before the addition: minute 0 gives 11:00:00 and minute 75
  // gives 12:15:00. The hour stays between 11 and 22.
  std::snprintf(time, sizeof time, "%02d:%02d:00", 11 + minute / 60 % 12, minute % 60);
  e.time = time;
  e.child = "CY";
  // The seconds grow with the minute too, so entries differ even after the clock time repeats at
  // minute 720. Different lines are needed because equal ones would share an id.
  e.seconds = 200 + minute;
  e.factsAsked = 100;
  e.goalTime = "05:00";
  e.goalMet = true;
  return e;
}

TEST_F(LrsSend, KilledAtAnyStepOfASendEveryStatementStillArrivesExactlyOnce) {
  ASSERT_TRUE(lrs->start());
  LrsSettings settings;
  settings.endpoint = lrs->endpoint();
  settings.key = "teacher";
  settings.secret = kSecret;
  settings.homePage = "https://school.example/";
  // The client is made inside the lambda, so each run starts with a new one and none is carried
  // over from a killed run.
  const auto send = [&] {
    const auto client = makeHttpClient();
    sendQueuedResults(disk.path(), settings, *client);
  };
  // How many system-call stops a whole send of two lines takes, then kills spread over them.
  FileTable files(disk.path());
  int minute = 0;
  appendHistory(files, testEntry(minute++));
  appendHistory(files, testEntry(minute++));
  // The probe moves on by 50 until a send is no longer killed, so it ends at the first multiple of
  // 50 that a run does not reach. The bound of 20000 keeps it from going on for ever.
  int stops = 0;
  while (runKilledAtStop(send, stops) == KillOutcome::Killed && stops < 20000) stops += 50;
  ASSERT_LT(stops, 20000);
  RecordProperty("stopsOfAWholeSend", stops);
  // About forty kills are spread over the send: with 1000 stops the step is 25, giving stops 0, 25
  // and so on up to 975. The max keeps the step from becoming 0 when there are fewer than 40
  // stops.
  for (int at = 0; at < stops; at += std::max(1, stops / 40)) {
    // Two new lines each round give every kill something to interrupt, on top of whatever earlier
    // killed sends left in the queue.
    appendHistory(files, testEntry(minute++));
    appendHistory(files, testEntry(minute++));
    const KillOutcome outcome = runKilledAtStop(send, at);
    // A send that finishes before its stop is accepted as well; only a refused trace or a failed
    // run ends the test.
    ASSERT_NE(outcome, KillOutcome::TraceRefused);
    ASSERT_NE(outcome, KillOutcome::Failed) << "at stop " << at;
  }
  // This send runs to its end and delivers what the kills left waiting. Lines that were stored but
  // not yet taken off the queue go out again with the same ids, so the store still holds each
  // once.
  send();
  EXPECT_TRUE(queuedLines(disk.path()).empty());
  const std::vector<std::string> lines = historyLines(disk);
  EXPECT_EQ(idsIn(lrs->statements()), idsOfLines(lines));
}

// The conf is a function because its text needs the port of a server that exists only once the
// test runs. Lambdas without captures convert to this pointer type.
struct RefusedCase {
  const char* name;
  std::string (*conf)(const LrsServer&);
  int code;
  const char* said;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter to the existing fixture, so these cases share its SetUp,
// including the skip when the store cannot run.
class LrsRefused : public LrsSend, public testing::WithParamInterface<RefusedCase> {};

TEST_P(LrsRefused, TheQueueStaysWholeAndTheReasonIsNamed) {
  const RefusedCase& c = GetParam();
  ASSERT_TRUE(lrs->start());
  // The conf is in place before the facts test, so the run's own send at its end meets the same
  // error as the command, and the line must survive both.
  writeLrsConf(home, c.conf(*lrs));
  disk.write("ZER100.DAT", goalFileBytes(" 2 ", "03:00", "WELL DONE"));
  driveFactTest(disk.path(), "DOT", "+", 0, 0, "12:00:00");
  const Command sent = cobalt({"--send-results", "--disk", disk.path().string()});
  EXPECT_EQ(sent.code, c.code) << sent.out << sent.err;
  EXPECT_NE(sent.err.find(c.said), std::string::npos) << sent.err;
  EXPECT_EQ(sent.err.find(kSecret), std::string::npos);
  EXPECT_EQ(queuedLines(disk.path()), historyLines(disk));
  // The store itself is running in every case, so being empty shows that nothing got through, not
  // that it could not be asked.
  EXPECT_TRUE(lrs->statements().empty());
}

// Gives the bare port, so that the cases can build addresses with a different path or scheme than
// the real endpoint.
std::string port(const LrsServer& lrs) { return std::to_string(lrs.port()); }

INSTANTIATE_TEST_SUITE_P(
    Errors, LrsRefused,
    testing::Values(
        RefusedCase{"NoSuchResource", [](const LrsServer& s) { return confFor("http://127.0.0.1:" + port(s) + "/nothing/"); }, 1,
                    "the LRS answered HTTP 404"},
        RefusedCase{"TlsToAPlainServer", [](const LrsServer& s) { return confFor("https://127.0.0.1:" + port(s) + "/xAPI/"); },
                    1, "could not be reached"},
        RefusedCase{"PlainHttpOffLoopback", [](const LrsServer&) { return confFor("http://lrs.school.example/xAPI/"); }, 2,
                    "line 2: endpoint http://lrs.school.example/xAPI/: plain http://"},
        RefusedCase{"ABadLine", [](const LrsServer& s) { return confFor(s.endpoint()) + "colour blue\n"; }, 2, "line 5: "},
        RefusedCase{"NoSecret", [](const LrsServer& s) { return "endpoint = " + s.endpoint() + "\nkey = k\n"; }, 2,
                    "missing secret"}),
    [](const testing::TestParamInfo<RefusedCase>& c) { return std::string(c.param.name); });

TEST_F(LrsSend, ASettingsFileOthersMayReadIsRefused) {
  ASSERT_TRUE(lrs->start());
  // The settings hold the secret, so a file that the group and others can read is refused with
  // code 2 even though its contents are right, and the message names the chmod that puts it right.
  writeLrsConf(home, confFor(lrs->endpoint()),
               fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  disk.write("ZER100.DAT", goalFileBytes(" 2 ", "03:00", "WELL DONE"));
  driveFactTest(disk.path(), "EVE", "+", 0, 0, "12:00:00");
  const Command sent = cobalt({"--send-results", "--disk", disk.path().string()});
  EXPECT_EQ(sent.code, 2);
  EXPECT_NE(sent.err.find("chmod 600"), std::string::npos) << sent.err;
  EXPECT_EQ(queuedLines(disk.path()).size(), 1u);
}

}  // namespace
}  // namespace cobalt::test
