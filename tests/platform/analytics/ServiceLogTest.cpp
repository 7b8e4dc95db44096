// The service log on disk: its lines, the install id, what is never written,
// and the cap with its rotation.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "platform/analytics/ServiceLog.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonNode;
using platform::analytics::LogParams;
using platform::analytics::ServiceLog;

// Appends service calls to a log in a temporary folder and reads them back in two ways: as raw
// bytes through Contents, to show what is absent from the disk, and as parsed lines through
// ServiceLog::ReadFile. Several tests open a second log on the same folder to act as a later run,
// because the install id, the file and its size carry over while lines() starts empty. One test
// installs a device id provider for the process, so TearDown resets it after each test.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ServiceLogTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::SystemInfo::ResetForTests(); }
  testing_support::TempFolder folder_{"servicelog"};
  // Nothing here creates this subfolder, so the log has to make it.
  std::string Folder() const { return folder_.path() + "/services"; }
};

TEST_F(ServiceLogTest, EachCallIsOneLineWithItsServiceCallParametersAndTime) {
  {
    // The block ends the log's life before the file is read, so the checks see what a finished run
    // leaves on disk.
    ServiceLog log(Folder());
    log.Append("FirebaseAnalytics", "LogEvent",
               LogParams().Add("name", "level_start").Add("parameters", JsonNode::Object()));
    log.Append("Singular", "TrackingOptIn");
  }
  const std::string text = Contents(Folder() + "/" + ServiceLog::kFileName);
  // Two calls give exactly two newlines: each line ends with one and holds none inside.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  const auto lines = ServiceLog::ReadFile(Folder() + "/" + ServiceLog::kFileName);
  ASSERT_EQ(lines.size(), 2u);
  // The comparison is between vectors, so the order of the members counts as well as their names.
  EXPECT_EQ(lines[0].keys(), (std::vector<std::string>{"time", "frame", "service", "call", "params"}));
  EXPECT_EQ(lines[0]["service"].Value(), "FirebaseAnalytics");
  EXPECT_EQ(lines[0]["call"].Value(), "LogEvent");
  EXPECT_EQ(lines[0]["params"]["name"].Value(), "level_start");
  EXPECT_TRUE(std::regex_match(lines[0]["time"].Value(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})")))
      << lines[0]["time"].Value();
  EXPECT_EQ(lines[1]["call"].Value(), "TrackingOptIn");
  EXPECT_TRUE(lines[1]["params"].IsObject());
  // A call made without parameters still gets an object, so readers need not test for a missing
  // member.
  EXPECT_EQ(lines[1]["params"].Count(), 0u);

  // A later run adds to the same file.
  ServiceLog again(Folder());
  again.Append("Facebook", "Init");
  // Two lines from the first run and one from this one.
  EXPECT_EQ(ServiceLog::ReadFile(again.path()).size(), 3u);
  EXPECT_EQ(again.lines().size(), 1u) << "lines() holds this run's lines";
}

TEST_F(ServiceLogTest, TheInstallIdIsMadeOnceAndABrokenOneIsMadeAgain) {
  std::string first;
  {
    ServiceLog log(Folder());
    first = log.installId();
  }
  EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
  // A second log on the same folder must read the stored id and not draw a new one.
  EXPECT_EQ(ServiceLog(Folder()).installId(), first);
  EXPECT_NE(ServiceLog(folder_.path() + "/other").installId(), first) << "another install, another id";

  // The third value has the full 32 characters and fails only at its last; the fourth is valid hex
  // but half as long. So both length and alphabet are checked.
  for (const char* broken : {"", "xyz", "0123456789abcdef0123456789abcdeX", "0123456789abcdef"}) {
    SCOPED_TRACE(broken);
    std::ofstream(Folder() + "/" + ServiceLog::kInstallIdFile, std::ios::trunc) << broken;
    engine::LogCapture capture;
    const std::string made = ServiceLog(Folder()).installId();
    EXPECT_TRUE(std::regex_match(made, std::regex("[0-9a-f]{32}"))) << made;
    // Opened once more to show that the replacement was saved and not just held by the log that
    // made it.
    EXPECT_EQ(ServiceLog(Folder()).installId(), made) << "the new id is kept";
    // The warning is asked for only when the file held something; the empty one is left out of
    // this check.
    if (*broken) {
      EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "install id"));
    }
  }
}

// What the log writes for a member the game hands a service.
struct CleanCase {
  const char* key;
  JsonNode value;
  // "$id": the install id; "$withheld": withheld; else the value's text.
  const char* written;
};

TEST_F(ServiceLogTest, IdsAreWrittenAsTheInstallIdAndSecretsAndTypedTextNever) {
  const std::string device = "device-4f1c9a7e";
  // The device id is captured by value, so the provider does not depend on this function's local.
  engine::SystemInfo::SetDeviceUniqueIdentifierProvider([device] { return device; });
  // A row can be caught by its key or by its value. "gaid" turns the number 7 into the id and
  // "tokenForABTest" is withheld though empty, while "note" and "contact" have harmless keys and
  // are caught by their text. The last two rows show that an at sign alone does not make a mail
  // address.
  const std::vector<CleanCase> cases{
      {"level", JsonNode(3), "3"},
      {"street_name", JsonNode("Pasta"), "Pasta"},
      {"device", JsonNode(device), "$id"},
      {"note", JsonNode("from " + device + " today"), "$from-today"},
      {"device_id", JsonNode("some-other-id"), "$id"},
      {"advertising_id", JsonNode("38400000-8cf0-11bd-b23e-10b96e40000d"), "$id"},
      {"IDFA", JsonNode("38400000-8cf0-11bd-b23e-10b96e40000d"), "$id"},
      {"gaid", JsonNode(7), "$id"},
      {"token", JsonNode("abc"), "$withheld"},
      {"pushMessageToken", JsonNode("abc"), "$withheld"},
      {"tokenForABTest", JsonNode(""), "$withheld"},
      {"email", JsonNode("cook@example.com"), "$withheld"},
      {"supportMailAddress", JsonNode("x"), "$withheld"},
      {"contact", JsonNode("write to cook@example.com please"), "$withheld"},
      {"password", JsonNode("hunter2"), "$withheld"},
      {"feedBack", JsonNode("the pasta level is too hard"), "$withheld"},
      {"username", JsonNode("Chef Anna"), "$withheld"},
      {"at_sign", JsonNode("@home"), "@home"},
      {"price", JsonNode("1.99 @ store"), "1.99 @ store"},
  };
  ServiceLog log(Folder());
  for (const CleanCase& c : cases) {
    SCOPED_TRACE(c.key);
    log.Append("Test", "Call", LogParams().Add(c.key, c.value));
    const JsonNode& written = log.lines().back()["params"][c.key];
    // Turns the row's mark into the expected text, since the install id is known only once the log
    // exists. "$from-today" shows that only the device id is swapped and the words around it stay.
    const std::string expected = std::string(c.written) == "$id"           ? log.installId()
                                 : std::string(c.written) == "$withheld"   ? LogParams::kWithheld
                                 : std::string(c.written) == "$from-today" ? "from " + log.installId() + " today"
                                                                           : c.written;
    EXPECT_EQ(written.Value(), expected);
  }

  // Nested members are checked too, and what the stand-ins mark.
  JsonNode nested = JsonNode::Object();
  // One secret sits by its key inside an object, one by its value inside a list, so the check has
  // to go down both.
  nested["inner"]["fcm_token"] = JsonNode("t-123");
  nested["list"].Add(JsonNode(device));
  // Id and Withheld take only a name, so the real value is never handed to the log.
  log.Append("Test", "Nested",
             LogParams().Add("parameters", nested).Id("customUserId").Withheld("value").Add("userId", ""));
  const JsonNode& params = log.lines().back()["params"];
  EXPECT_EQ(params["parameters"]["inner"]["fcm_token"].Value(), LogParams::kWithheld);
  EXPECT_EQ(params["parameters"]["list"][0].Value(), log.installId());
  EXPECT_EQ(params["customUserId"].Value(), log.installId());
  EXPECT_EQ(params["value"].Value(), LogParams::kWithheld);

  // The checks above read the lines in memory; this one looks at the bytes on disk.
  const std::string file = Contents(log.path());
  for (const std::string& secret :
       {device, std::string("cook@example.com"), std::string("hunter2"), std::string("Chef Anna"), std::string("t-123"),
        std::string("too hard"), std::string("38400000-8cf0")}) {
    EXPECT_EQ(file.find(secret), std::string::npos) << secret << " is in the file";
  }
}

TEST_F(ServiceLogTest, TheFileIsCappedAndMovedAsideOnce) {
  constexpr std::size_t kCap = 1000;
  const std::string current = Folder() + "/" + ServiceLog::kFileName;
  const std::string rotated = current + ServiceLog::kRotatedSuffix;
  {
    ServiceLog log(Folder(), kCap);
    for (int i = 0; i < 60; ++i) {
      log.Append("FirebaseAnalytics", "LogEvent", LogParams().Add("n", i).Add("pad", std::string(20, 'x')));
      // Checked after each line, so the old file must be moved before a line would cross the cap,
      // not after.
      ASSERT_LE(fs::file_size(current), kCap) << "line " << i;
    }
  }
  ASSERT_TRUE(fs::exists(rotated));
  EXPECT_LE(fs::file_size(rotated), kCap);
  const auto now = ServiceLog::ReadFile(current);
  const auto before = ServiceLog::ReadFile(rotated);
  ASSERT_FALSE(now.empty());
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(now.back()["params"]["n"].AsInt(), 59) << "the newest line is in the current file";
  EXPECT_EQ(before.back()["params"]["n"].AsInt() + 1, now.front()["params"]["n"].AsInt())
      << "the moved file ends where the current one starts";
  EXPECT_GT(before.front()["params"]["n"].AsInt(), 0) << "the oldest lines are gone";

  // A later run counts the file it finds against the cap.
  ServiceLog again(Folder(), kCap);
  for (int i = 0; i < 10; ++i) {
    again.Append("Singular", "Event", LogParams().Add("pad", std::string(40, 'y')));
    // A log that counted from zero instead of from the size it found would cross the cap in this
    // loop.
    EXPECT_LE(fs::file_size(current), kCap);
  }
}

TEST_F(ServiceLogTest, ALineLongerThanTheCapKeepsItsCallAndDropsItsParameters) {
  ServiceLog log(Folder(), 400);
  // The padding alone is 1000 characters against a cap of 400, so moving the old file aside could
  // never make room.
  log.Append("Facebook", "LogAppEvent", LogParams().Add("name", "big").Add("pad", std::string(1000, 'z')));
  const auto lines = ServiceLog::ReadFile(log.path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["call"].Value(), "LogAppEvent");
  // The parameters are replaced by this one flag, which tells a reader that they were cut and not
  // empty.
  EXPECT_TRUE(lines[0]["params"]["truncated"].AsBool());
  EXPECT_LE(fs::file_size(log.path()), 400u);
}

TEST_F(ServiceLogTest, ALogThatCannotWriteKeepsItsLinesInMemoryAndWarnsOnce) {
  // A plain file with the folder's name makes it impossible to create the folder.
  std::ofstream(folder_.path() + "/blocked") << "a file where the folder should be";
  engine::LogCapture capture;
  ServiceLog log(folder_.path() + "/blocked");
  log.Append("Facebook", "Init");
  log.Append("Facebook", "Init");
  EXPECT_EQ(log.lines().size(), 2u);
  // An id is still handed out although it cannot be saved.
  EXPECT_EQ(log.installId().size(), 32u);
  // Only warnings that name the service log are counted, and two appends must produce one.
  size_t warnings = 0;
  for (const auto& m : capture.messages())
    if (m.type == engine::LogType::Warning && m.text.find("service log") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1u);
}

}  // namespace
