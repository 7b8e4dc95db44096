// Who may open the debug panel, by build kind, platform and the applied
// remote record, and how that record is stored and applied.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevToolsTestSupport.h"
#include "contracts/CloudSave.h"
#include "core/devtools/DebugToolFirebaseDataHandler.h"
#include "core/devtools/LogManager.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "engine/core/Log.h"

namespace devtoolstest {
namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;
using DevTools::BuildKind;
using DevTools::DebugToolAccess;
using DevTools::DebugToolFirebaseDataHandler;

// A signed-in player whose id the test chooses; the access check for the current user takes its id
// from this service.
struct SignedInWithId : contracts::CloudSave {
  std::string id;
  std::string PlayfabID() override { return id; }
};

// Counts the rechecks, so a test can tell that applying a record reached the panel exactly once.
struct RecordingPanel : DevTools::IDebugToolPanel {
  int checks = 0;
  void CheckAndUpdateDebugTool() override { ++checks; }
};

// A remote configuration held in a map. The asked counter shows whether a handler consulted it at
// all, which the offline test depends on. A missing key gives a default ConfigValue.
struct FakeRemoteConfig : IVarWrapper {
  // The transparent std::less<> lets find take the string_view key without building a std::string.
  std::map<std::string, std::string, std::less<>> values;
  int asked = 0;
  void RequestFetchAndActivate() override {}
  ConfigValue GetValue(std::string_view key) override {
    ++asked;
    auto it = values.find(key);
    return it == values.end() ? ConfigValue() : ConfigValue(it->second);
  }
};

class AccessTest : public DevToolsTest {
 protected:
  // Writes the stored record first, then registers the handlers, then installs the dev tools. The
  // order matters: the table test sends no remote data, so the installed handler can learn the
  // listed ids only from the preference already in place. With nullopt the preference is left as
  // it is, not erased, and a later start relies on that.
  std::shared_ptr<DebugToolFirebaseDataHandler> InstallWithRecord(const std::optional<std::string>& stored) {
    if (stored) engine::PlayerPrefs::SetString(DebugToolFirebaseDataHandler::DebugToolFirebasePp, *stored);
    DataDependencies::Initialize();
    DevTools::DevTools::Install();
    return DebugToolFirebaseDataHandler::Current();
  }
  void SignIn(const std::string& id) {
    signedIn_ = std::make_shared<SignedInWithId>();
    signedIn_->id = id;
    engine().SetService<contracts::CloudSave>(signedIn_);
  }
  std::shared_ptr<SignedInWithId> signedIn_;
};

// One row of the access table. The opens field is the expected answer for the whole combination of
// build, platform, record and id.
struct AccessCase {
  const char* label;
  BuildKind build;
  engine::RuntimePlatform platform;
  std::optional<std::string> storedRecord;  // none: nothing fetched yet
  std::string playerId;
  bool opens;
};

TEST_F(AccessTest, ThePanelOpensOnlyAsTheBuildThePlatformAndTheAllowListSay) {
  using P = engine::RuntimePlatform;
  // Shared by most rows, so that rows differ in build, platform or player id while the record
  // stays the same.
  const std::string listed = R"({"playFabIds":["A1B2C3D4","FFEE0011"]})";
  const AccessCase cases[] = {
      {"a player's build never opens, even in the editor", BuildKind::Player, P::LinuxEditor, listed, "A1B2C3D4",
       false},
      {"a player's build never opens for a listed id", BuildKind::Player, P::Android, listed, "A1B2C3D4", false},
      {"developer build in the editor, no record", BuildKind::Developer, P::OSXEditor, std::nullopt, "", true},
      {"developer build in the Linux editor", BuildKind::Developer, P::LinuxEditor, std::nullopt, "", true},
      {"developer build on a developer's desktop", BuildKind::Developer, P::LinuxPlayer, std::nullopt, "", true},
      {"a player's build on a desktop", BuildKind::Player, P::WindowsPlayer, listed, "A1B2C3D4", false},
      {"developer build on a device, no record: nobody", BuildKind::Developer, P::Android, std::nullopt, "A1B2C3D4",
       false},
      {"a listed id", BuildKind::Developer, P::Android, listed, "FFEE0011", true},
      {"a listed id in other letter case", BuildKind::Developer, P::IPhonePlayer, listed, "a1b2c3d4", true},
      {"an id not listed", BuildKind::Developer, P::Android, listed, "A1B2C3D5", false},
      {"a prefix of a listed id", BuildKind::Developer, P::Android, listed, "A1B2", false},
      {"an empty list", BuildKind::Developer, P::Android, R"({"playFabIds":[]})", "A1B2C3D4", false},
      {"an empty entry does not open for a player without an id", BuildKind::Developer, P::Android,
       R"({"playFabIds":[""," "]})", "", false},
      {"a record that is not JSON leaves the defaults", BuildKind::Developer, P::Android, "{playFabIds:", "A1B2C3D4",
       false},
      {"a record of the wrong shape leaves the defaults", BuildKind::Developer, P::Android, R"(["A1B2C3D4"])",
       "A1B2C3D4", false},
  };
  for (const AccessCase& c : cases) {
    SCOPED_TRACE(c.label);
    ::DependencyResolver::ResetForTests();
    // Clears the record of the previous row; otherwise a row with no stored record would inherit
    // the last list.
    engine::PlayerPrefs::DeleteAll();
    engine::Application::SetPlatformForTests(c.platform);
    auto handler = InstallWithRecord(c.storedRecord);
    ASSERT_NE(handler, nullptr);
    // The decision is tested with all its inputs passed in, so a Player build can be tried from
    // whatever build runs the test. For example, Developer on Android with a listed id in lower
    // case gives true, while the same id with its last character changed gives false.
    EXPECT_EQ(DebugToolAccess::Allows(c.build, DebugToolAccess::IsDevelopmentEnvironment(c.platform),
                                      &handler->debugToolFirebaseData, c.playerId),
              c.opens);
    // The current-user check takes no build kind, so it is compared only with the rows for a
    // developer build.
    if (c.build == BuildKind::Developer) {
      SignIn(c.playerId);
      EXPECT_EQ(DebugToolAccess::IsDebugEnabledForCurrentUser(), c.opens);
    }
    // Removes this row's handler so that the next Install creates one that reads the next row's
    // record.
    DevTools::DevTools::Uninstall();
  }
}

// Initialize without Install leaves Current() null. The id is listed both in the stored preference
// and in the data received, yet access stays closed, because the handler registered by Initialize
// does not take part in the decision.
TEST_F(AccessTest, WhileTheStandInServesNobodyOnADeviceIsAllowed) {
  engine::PlayerPrefs::SetString(DebugToolFirebaseDataHandler::DebugToolFirebasePp, R"({"playFabIds":["A1B2C3D4"]})");
  DataDependencies::Initialize();
  SignIn("A1B2C3D4");
  ASSERT_EQ(DebugToolFirebaseDataHandler::Current(), nullptr);
  DataDependencies::DebugToolFirebaseDataHandler()->ReceiveRemoteData(R"({"playFabIds":["A1B2C3D4"]})");
  EXPECT_FALSE(DebugToolAccess::IsDebugEnabledForCurrentUser());
}

TEST_F(AccessTest, TheRealHandlerTakesTheStandInsPlaceUnderItsRegistryName) {
  DataDependencies::Initialize();
  DevTools::DevTools::Install();
  auto served = DataDependencies::DebugToolFirebaseDataHandler();
  // The cast proves that the registry now serves the dev tools' own class, although callers still
  // reach it through the same accessor and name.
  ASSERT_NE(std::dynamic_pointer_cast<DebugToolFirebaseDataHandler>(served), nullptr);
  EXPECT_EQ(served->HandlerName(), "DebugToolFirebaseDataHandler");
  EXPECT_EQ(::DebugToolFirebaseDataHandler::StaticTypeName, "DebugToolFirebaseDataHandler");
  // The session registers the data handlers again on a later start: the
  // panel's handler stays.
  DataDependencies::Initialize();
  EXPECT_EQ(DataDependencies::DebugToolFirebaseDataHandler(), served);
}

TEST_F(AccessTest, ApplyingARecordSwitchesTheConsoleAndTheEngineLogAndRechecksThePanel) {
  auto handler = InstallWithRecord(std::nullopt);
  RecordingPanel panel;
  // The panel is held by raw pointer and lives on this test's stack, so it has to be detached
  // before the test ends.
  DebugToolAccess::set_livePanel(&panel);
  handler->ReceiveRemoteData(
      R"({"maxLogs":5,"shouldAllowLog":true,"engineLogs":false,"logLevel":2,"playFabIds":["X"]})");
  // The text is stored exactly as received, not serialized again, so the next start parses the
  // same record.
  EXPECT_EQ(engine::PlayerPrefs::GetString(DebugToolFirebaseDataHandler::DebugToolFirebasePp),
            R"({"maxLogs":5,"shouldAllowLog":true,"engineLogs":false,"logLevel":2,"playFabIds":["X"]})");
  // The fallback of -1 separates a switch that was never written from one written as 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SimpleLogger::LogManager::kShouldTrackLogsKey, -1), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SimpleLogger::LogManager::kMaxLogCountKey, -1), 5);
  EXPECT_FALSE(engine::Log::Enabled());
  // The record's logLevel of 2 selects Warning as the engine log's filter, while engineLogs turns
  // the log itself off.
  EXPECT_EQ(engine::Log::Filter(), engine::LogType::Warning);
  EXPECT_EQ(panel.checks, 1);

  // A broken record: the defaults are in force again.
  handler->ReceiveRemoteData("not a record");
  // The defaults are written out, not merely assumed: capture goes from 1 to 0 and the cap from 5
  // to 100. Without this, the settings of the earlier good record would linger.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SimpleLogger::LogManager::kShouldTrackLogsKey, -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SimpleLogger::LogManager::kMaxLogCountKey, -1), 100);
  EXPECT_TRUE(engine::Log::Enabled());
  EXPECT_EQ(engine::Log::Filter(), engine::LogType::Log);
  EXPECT_TRUE(handler->debugToolFirebaseData.playFabIds.empty());
  // A record that fails to parse still triggers a recheck, since access may have been withdrawn.
  EXPECT_EQ(panel.checks, 2);

  // Without a live panel the last step is skipped.
  DebugToolAccess::set_livePanel(nullptr);
  handler->ForceCheckDebugTool();
  EXPECT_EQ(panel.checks, 2);
}

TEST_F(AccessTest, ALevelOutsideTheEnginesKindsLeavesTheFilterAsItIs) {
  auto handler = InstallWithRecord(std::nullopt);
  // Set to something other than the default Log, so that a reset to the default would show up as a
  // failure.
  engine::Log::SetFilter(engine::LogType::Error);
  handler->ReceiveRemoteData(R"({"logLevel":9})");
  EXPECT_EQ(engine::Log::Filter(), engine::LogType::Error);
}

TEST_F(AccessTest, TheLastFetchedRecordCarriesAcrossAnOfflineStart) {
  auto handler = InstallWithRecord(std::nullopt);
  FakeRemoteConfig remote;
  remote.values["TRV_DebugTool"] = R"({"shouldAllowLog":true,"playFabIds":["A1B2C3D4"]})";
  SignIn("A1B2C3D4");
  // With true the handler asks the configuration for its record, applies it and keeps the text for
  // later starts.
  handler->OnRemoteConfigAssigned(true, &remote);
  EXPECT_EQ(remote.asked, 1);
  EXPECT_TRUE(DebugToolAccess::IsDebugEnabledForCurrentUser());

  // The next start, offline: a new handler applies the stored text, and the
  // remote configuration is not asked.
  ::DependencyResolver::ResetForTests();
  DevTools::DevTools::Uninstall();
  auto next = InstallWithRecord(std::nullopt);
  // The first handler is still held here, so its address cannot be reused and the comparison
  // really means a new object.
  ASSERT_NE(next, handler);
  // The remote list is emptied before the offline start. If the handler asked for it, access would
  // close, so the open panel below proves that the stored text was used.
  remote.values["TRV_DebugTool"] = R"({"playFabIds":[]})";
  next->OnRemoteConfigAssigned(false, &remote);
  EXPECT_EQ(remote.asked, 1);
  EXPECT_TRUE(DebugToolAccess::IsDebugEnabledForCurrentUser());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SimpleLogger::LogManager::kShouldTrackLogsKey, -1), 1);
}

}  // namespace
}  // namespace devtoolstest
