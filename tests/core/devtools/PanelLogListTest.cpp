// The debug panel's own log list: its cap, its three toggles, its row texts
// and its export.

#include <filesystem>
#include <string>
#include <vector>

#include "DevToolsTestSupport.h"
#include "contracts/CloudSave.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/FileSystem.h"

namespace devtoolstest {
namespace {

using DevTools::Logger;
using DevTools::PanelLogPage;
using engine::LogType;

class PanelLogListTest : public DevToolsTest {};

TEST_F(PanelLogListTest, TheListKeepsTheNewestThousandUnderAFlood) {
  for (int i = 0; i < 5000; ++i) Logger::RecordLogs("line " + std::to_string(i), "", LogType::Log);
  const auto& list = Logger::AllLogs().LogsList;
  // The fatal check comes first because front() and back() are undefined on an empty list.
  ASSERT_EQ(list.size(), 1000u);
  EXPECT_EQ(list.front().LogText, "line 4000");
  EXPECT_EQ(list.back().LogText, "line 4999");
}

TEST_F(PanelLogListTest, TheThreeTogglesPickTheKinds) {
  const LogType kinds[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert, LogType::Exception};
  // Each entry carries its own kind name as text, so the filtered lists below can be compared as
  // plain names.
  for (LogType kind : kinds) Logger::RecordLogs(Logger::KindName(kind), "", kind);
  const auto names = [](const std::vector<Logger::DebugStruct>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e.LogText);
    return out;
  };
  struct Case {
    bool log, warning, error;
    std::vector<std::string> listed;
  };
  // The error toggle covers Error, Assert and Exception together, and a filtered list keeps the
  // order of recording.
  const Case cases[] = {
      {true, true, true, {"Log", "Warning", "Error", "Assert", "Exception"}},
      {false, false, false, {}},
      {true, false, false, {"Log"}},
      {false, true, false, {"Warning"}},
      {false, false, true, {"Error", "Assert", "Exception"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.listed));
    EXPECT_EQ(names(PanelLogPage::Filter(Logger::AllLogs().LogsList, c.log, c.warning, c.error)), c.listed);
  }
}

TEST_F(PanelLogListTest, RowsShowAShortOrALongForm) {
  // Fifty characters sit exactly at the limit and stay whole. With 51, the first 50 are kept and
  // the marker is added after them, so a cut text ends up longer than the limit.
  const std::string fifty(50, 'a');
  EXPECT_EQ(PanelLogPage::Truncate(fifty, 50), fifty);
  EXPECT_EQ(PanelLogPage::Truncate(fifty + "b", 50), fifty + " <Truncated>");
  const Logger::DebugStruct entry{LogType::Warning, fifty + "bc", "at Oven.Heat()"};
  // The short form cuts the text and leaves out the stack trace; the long form keeps both in full.
  EXPECT_EQ(PanelLogPage::RowText(entry, true), fifty + " <Truncated> --- Warning");
  EXPECT_EQ(PanelLogPage::RowText(entry, false), fifty + "bc --- Warning\nat Oven.Heat()");
  EXPECT_EQ(entry.ToString(), "Warning -> " + fifty + "bc\nat Oven.Heat()\n\n");
}

// Supplies a known player id, which the export must replace with the redaction mark.
struct SignedInForTheExport : contracts::CloudSave {
  std::string PlayfabID() override { return "PLAYER-77Q1"; }
};

TEST_F(PanelLogListTest, TheExportWritesTheListAsJsonRedacted) {
  clock().SetUtcNowUnixMs(1772917509000LL);  // 2026-03-07 21:05:09, local = UTC
  const std::string empty = PanelLogPage::ExportLogs();
  EXPECT_EQ(empty, dataPath() + "/Logs-2026-03-07 21-05.txt");
  // With nothing recorded the export still writes an object holding an empty array.
  EXPECT_EQ(engine::File::ReadAllText(empty), R"({"LogsList":[]})");

  // The service is set before the entry is recorded and exported, so the id is known at both
  // points.
  engine().SetService<contracts::CloudSave>(std::make_shared<SignedInForTheExport>());
  Logger::RecordLogs("signed in as PLAYER-77Q1", "at Login()", LogType::Error);
  const std::string path = PanelLogPage::ExportLogs();
  EXPECT_EQ(path, empty);  // the same minute replaces the file
  const engine::JsonNode saved = engine::JsonNode::Parse(engine::File::ReadAllText(path));
  ASSERT_EQ(saved["LogsList"].Count(), 1u);
  // The kind is stored as a number, and Error is 0.
  EXPECT_EQ(saved["LogsList"][0]["Type"].AsInt(), 0);
  EXPECT_EQ(saved["LogsList"][0]["LogText"].text(), "signed in as [redacted]");
  EXPECT_EQ(saved["LogsList"][0]["StackTrace"].text(), "at Login()");
}

}  // namespace
}  // namespace devtoolstest
