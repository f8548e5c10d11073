// The pure parts of results sharing: name-based statement ids, lrs.conf, which addresses may
// carry the key, and the statement a history line becomes.
#include <gtest/gtest.h>

#include "host/net/http_client.h"
#include "sharing/lrs_settings.h"
#include "sharing/name_uuid.h"
#include "sharing/xapi_statement.h"

namespace cobalt::test {
namespace {

TEST(NameUuid, MatchesTheStandardsVectors) {
  // SHA-1 of "abc" (FIPS 180) and of two blocks; version-5 UUIDs of the DNS namespace.
  const auto digest = sha1("abc");
  EXPECT_EQ(digest[0], 0xa9);
  EXPECT_EQ(digest[19], 0x9d);
  const auto twoBlocks = sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
  EXPECT_EQ(twoBlocks[0], 0x84);
  EXPECT_EQ(twoBlocks[19], 0xf1);
  EXPECT_EQ(nameUuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8", "python.org"), "886313e1-3b8a-5372-9b90-0c9aee199e5d");
  EXPECT_EQ(nameUuid("6ba7b810-9dad-11d1-80b4-00c04fd430c8", "www.example.com"), "2ed6657d-e927-568b-95e1-2665a8aea6a2");
}

TEST(StatementId, TheSameLineOfTheSameChildIsTheSameStatement) {
  const std::string line = "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8;9 + 6,,,,,";
  EXPECT_EQ(statementId("ANN", line), statementId("ANN", line));
  EXPECT_NE(statementId("ANN", line), statementId("ANNA", line));
  EXPECT_NE(statementId("ANN", line), statementId("ANN", line + " "));
}

struct AddressCase {
  const char* url;
  bool allowed;
};

TEST(CredentialsRefusal, OnlyHttpsOrLoopbackCarriesTheKey) {
  const AddressCase cases[] = {
      {"https://lrs.school.example/xAPI/", true},   {"HTTPS://LRS.SCHOOL.EXAMPLE/", true},
      {"http://127.0.0.1:8080/xAPI/", true},        {"http://127.3.2.1/", true},
      {"http://localhost:9000/", true},             {"http://[::1]:9000/x", true},
      {"http://lrs.school.example/xAPI/", false},   {"http://127.0.0.1.evil.example/", false},
      {"http://localhost.evil.example/", false},    {"http://10.0.0.5/", false},
      {"ftp://lrs.school.example/", false},         {"https://user:pw@lrs.school.example/", false},
      {"http://", false},                           {"lrs.school.example", false},
  };
  for (const auto& c : cases) EXPECT_EQ(credentialsRefusal(c.url).empty(), c.allowed) << c.url;
}

TEST(CredentialsRefusal, AnAddressIsShownWithoutANameAndPasswordWrittenIntoIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://teacher:hunter2@lrs.example/xAPI/", "https://...@lrs.example/xAPI/"},
      {"https://lrs.example/xAPI/?a=b@c", "https://lrs.example/xAPI/?a=b@c"},
      {"http://127.0.0.1:8080/xAPI/", "http://127.0.0.1:8080/xAPI/"},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(addressShown(url), shown);
  const auto read = parseLrsSettings("endpoint = https://teacher:hunter2@lrs.example/\nkey = k\nsecret = s\n");
  EXPECT_FALSE(read.settings);
  EXPECT_EQ(read.error.find("hunter2"), std::string::npos) << read.error;
}

TEST(LrsSettings, ReadsTheThreeLinesAndNamesTheLineAtFault) {
  const auto good = parseLrsSettings("# comment\n\nendpoint = https://lrs.example/xAPI\nkey = abc\nsecret = s=1\n");
  ASSERT_TRUE(good.settings) << good.error;
  EXPECT_EQ(good.settings->endpoint, "https://lrs.example/xAPI/");
  EXPECT_EQ(good.settings->key, "abc");
  EXPECT_EQ(good.settings->secret, "s=1");
  EXPECT_EQ(good.settings->homePage, "https://lrs.example/");
  const std::pair<const char*, const char*> bad[] = {
      {"endpoint = https://a/\nkey = k\nsecret", "line 3: a setting is written name = value"},
      {"endpoint = https://a/\nkey =\nsecret = s", "line 2: \"key\" has no value"},
      {"endpoint = https://a/\nkey = k\nsecret = s\npassword = p", "line 4: unknown setting \"password\""},
      {"key = k\nsecret = s", "missing endpoint"},
      {"endpoint = http://lrs.example/\nkey = k\nsecret = s", "line 1: endpoint http://lrs.example/: plain http://"},
  };
  for (const auto& [text, error] : bad) {
    const auto read = parseLrsSettings(text);
    EXPECT_FALSE(read.settings) << text;
    EXPECT_EQ(read.error.rfind(error, 0), 0u) << read.error;
  }
}

TEST(LrsSettings, ASecretIsNeverShownWhole) {
  EXPECT_EQ(maskedSecret("abc"), "********");
  EXPECT_EQ(maskedSecret("a-long-secret-42"), "********42");
}

TEST(XapiStatement, ATutorSectionIsCompletedWithItsFirstTryScore) {
  const std::string line = "lesson,2026-09-08,09:00:05,ANN,subtraction,612,,,,,,,2,yes,12,3,20";
  HistoryEntry entry;
  ASSERT_TRUE(parseHistoryLine(line, entry));
  const auto s = xapiStatement(entry, line, {"https://school.example/"}, "+02:00");
  EXPECT_EQ(s["verb"]["id"], "http://adlnet.gov/expapi/verbs/completed");
  EXPECT_EQ(s["object"]["id"], std::string(kXapiIriBase) + "activities/tutor/subtraction/level-2/decimal");
  EXPECT_EQ(s["result"]["score"]["raw"], 12);
  EXPECT_EQ(s["result"]["score"]["max"], 15);
  EXPECT_EQ(s["result"]["duration"], "PT612S");
  EXPECT_EQ(s["timestamp"], "2026-09-08T09:00:05+02:00");
  HistoryEntry back;
  ASSERT_TRUE(historyEntryOfStatement(s, back));
  EXPECT_EQ(back, entry);
}

TEST(XapiStatement, ATeacherSetAccountIdIsTheActorsAccountAndLeavesTheIdAsItWas) {
  const std::string line = "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8;9 + 6,,,,,";
  HistoryEntry entry;
  ASSERT_TRUE(parseHistoryLine(line, entry));
  const auto plain = xapiStatement(entry, line, {"https://school.example/", {}}, "Z");
  const auto read = parseLrsSettings("endpoint = https://lrs.example/\nkey = k\nsecret = s\naccount Ann = 4b-0017\n");
  ASSERT_TRUE(read.settings) << read.error;
  const auto assigned = xapiStatement(entry, line, {"https://school.example/", read.settings->accounts}, "Z");
  EXPECT_EQ(plain["actor"]["account"]["name"], "ANN");
  EXPECT_EQ(assigned["actor"]["account"]["name"], "4b-0017");
  EXPECT_EQ(assigned["actor"]["name"], "ANN");
  EXPECT_EQ(assigned["id"], plain["id"]);
  HistoryEntry back;
  std::string account;
  ASSERT_TRUE(historyEntryOfStatement(assigned, back, &account));
  EXPECT_EQ(account, "4b-0017");
}

}  // namespace
}  // namespace cobalt::test
