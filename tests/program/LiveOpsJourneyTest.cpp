// The live-ops module in the running program. The party-bus sheet: the
// session's data handlers take the remote override's real handler, the time
// service's reply on the loading scene reads the stored sheet, a new
// sheet version is downloaded once and kept enciphered, and neither an error
// reply nor a text that is no sheet replaces the stored copy. The event
// windows: the session's default start dates are computed once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/versions/RijndaleEnc.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "contracts/events/EventWindows.h"
#include "contracts/events/PartyBus.h"
#include "core/crypto/CipherSettings.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "program/HeadlessProgram.h"
#include "program/Scenes.h"
#include "services/liveops/eventwindows/EventWindowsService.h"
#include "services/liveops/sheets/PartyBusSheets.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace {

using Corvane::Framework::Cryptography::CipherSettings;
using liveops::sheets::PartyBusSheets;
using liveops::sheets::ServerDataConfigHandler;
using programtest::kFrame;

// The two sheets differ in every value and in their number of trips, so a result read from one
// cannot pass for the other. The line breaks inside the raw strings belong to the text, and the
// stored copy is compared with them included.
constexpr const char* kSheetA = R"({"PartyBus_Sheet":[{"coinCost":1000,"payoutGem":1,"targetSession":3,
  "coolDownTimeInHours":1.5,"maxLimit":10}]})";
constexpr const char* kSheetB = R"({"PartyBus_Sheet":[{"coinCost":2000,"payoutGem":2,"targetSession":4,
  "coolDownTimeInHours":2,"maxLimit":20},{"coinCost":3000,"payoutGem":3,"targetSession":5,
  "coolDownTimeInHours":2.5,"maxLimit":30}]})";
// The same sheets as parsed trips, with the values in the order the JSON gives them. The hours are
// whole or half numbers, which a float holds exactly, so comparing with == is reliable.
const std::vector<contracts::PartyBusTrip> kTripsA = {{1000, 1, 3, 1.5f, 10}};
const std::vector<contracts::PartyBusTrip> kTripsB = {{2000, 2, 4, 2.0f, 20}, {3000, 3, 5, 2.5f, 30}};

// A screen that runs the city map's check on itself.
class SheetCaller : public engine::Behaviour {
  // It needs no members: it only gives the coroutine a behaviour to run on.
  TRV_COMPONENT(SheetCaller, "partybus_test.SheetCaller")
};

// Runs the whole headless program over a temporary folder, with the HTTP transport replaced by a
// scripted one. The tests step the engine themselves, so nothing moves on between two Step calls,
// and a download ends only while frames are being stepped.
class PartyBusSheetJourney : public ::testing::Test {
 protected:
  // The data path and the cipher settings come before the program starts, so that whatever it
  // stores or enciphers while starting already uses the test's folder and keys. The fake transport
  // is put in last, once the HTTP service can be found.
  void SetUp() override {
    engine::Paths::set_persistentDataPath(data_.path());
    CipherSettings::SetForTests({"PartyBusPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv",
                                 "PartyBus-Server-Key-0123456789ab", "PartyBus-Vector1"});
    backends_ = programtest::StartHeadlessProgram(engine_);
    engine::SceneManager::LoadScene(program::kFirstScene);
    engine_.Step(kFrame);
    fake_ = &engine::HttpService::Find()->UseFakeTransport();
  }
  // The preferences are committed and the engine quits while the data path still points at the
  // temporary folder. Resetting the paths first would send those last writes elsewhere.
  void TearDown() override {
    engine::PlayerPrefs::Commit();
    engine_.Quit();
    CipherSettings::ResetForTests();
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }

  // Builds the address the download is expected to ask for, the sheet's base address followed by,
  // for example, V_2/PartyBus_Sheet.txt. Scripted replies and request counts both rely on this
  // exact text.
  static std::string SheetUrl(const std::string& version) {
    return ServerDataConfigHandler::partyBusConfigSheetUrl() + version + "/PartyBus_Sheet.txt";
  }
  // Sets the version the server is said to want, then runs the check to its end, stepping at most
  // 80 frames so that a stuck check fails instead of hanging. The ASSERT returns only from this
  // helper; the calling test carries on after it.
  void Check(const std::string& wanted) {
    Global::currentPartyBusConfigVersionOnServer = wanted;
    auto* caller = engine::GameObject::Create("caller")->AddComponent<SheetCaller>();
    engine::Coroutine check = caller->StartCoroutine(contracts::Get<contracts::PartyBus>().CheckPartyBusConfigSheet());
    for (int i = 0; i < 80 && check.IsRunning(); ++i) engine_.Step(kFrame);
    ASSERT_FALSE(check.IsRunning()) << "the check did not end";
  }
  // Reads the stored file as raw bytes and deciphers it with the key the remote configuration
  // contract gives out, which yields the text as it was before it was enciphered.
  std::string StoredText() const {
    std::ifstream in(PartyBusSheets::LocalFilePath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return RijndaleEnc().Decrypt(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                 contracts::Get<contracts::RemoteConfig>().JsonEncryptionKey());
  }
  // Counts exact matches only, so requests the program makes to other addresses do not disturb the
  // result.
  size_t RequestsTo(const std::string& url) const {
    size_t n = 0;
    for (const auto& r : fake_->requests()) n += r.url == url ? 1 : 0;
    return n;
  }

  // Members are destroyed in reverse order: the backends go before the engine, and the folder goes
  // last, when nothing is left that could still use its files.
  testing_support::TempFolder data_{"party-bus-sheet"};
  engine::Engine engine_;
  std::unique_ptr<program::Backends> backends_;
  // Borrowed from the HTTP service, which hands it out in SetUp; the fixture does not delete it.
  engine::FakeHttpTransport* fake_ = nullptr;
};

TEST_F(PartyBusSheetJourney, TheLiveOpsModuleAnswersTheSheetAndTheRemoteOverrideLiesOverIt) {
  // The cast shows which class stands behind the contract; calling through the interface alone
  // would not tell the module's object from another one.
  ASSERT_NE(dynamic_cast<PartyBusSheets*>(&contracts::Get<contracts::PartyBus>()), nullptr);
  auto remote = std::dynamic_pointer_cast<Corvane::Tarvello::PartyBus::Manager::PartyBusFirebaseDataHandler>(
      Corvane::Tarvello::Dependepncy::DataDependencies::PartyBusFirebaseDataHandler());
  ASSERT_NE(remote, nullptr) << "the session's data handlers hold the real handler, not its stand-in";
  EXPECT_FALSE(remote->partyBusFirebaseData.enableFeature);
  // The override holds five trips even while it is switched off, so a filled list does not mean
  // that the feature is on.
  EXPECT_EQ(remote->partyBusFirebaseData.PartyBusDataList.size(), 5u);

  Global::currentPartyBusConfigVersionOnServer = "V_1.0";
  contracts::Get<contracts::PartyBus>().ReadPartyConfigFromResources();
  // A copy, because the service's own list is replaced by the reads below and is compared with
  // this one at the end.
  const std::vector<contracts::PartyBusTrip> builtIn = contracts::Get<contracts::PartyBus>().PartyBusTrips();
  ASSERT_EQ(builtIn.size(), 5u) << "the packaged sheet";
  EXPECT_EQ(builtIn.front(), (contracts::PartyBusTrip{2500, 2, 6, 2.0f, 40}));
  EXPECT_EQ(builtIn.back(), (contracts::PartyBusTrip{6000, 6, 999999, 4.0f, 40}));

  remote->ReceiveRemoteData(R"({"enableFeature":true,"PartyBusDataList":[{"coinCost":700,"payoutGem":1,
    "targetSession":2,"coolDownTimeInHours":0.5,"maxLimit":5}]})");
  // The trips are read again after each record. The override's single trip then replaces all five
  // of the sheet's; the two lists are not merged.
  contracts::Get<contracts::PartyBus>().ReadPartyConfigFromResources();
  EXPECT_EQ(contracts::Get<contracts::PartyBus>().PartyBusTrips(),
            (std::vector<contracts::PartyBusTrip>{{700, 1, 2, 0.5f, 5}}));

  // Switched off again, the sheet's trips come back.
  remote->ReceiveRemoteData(R"({"enableFeature":false})");
  contracts::Get<contracts::PartyBus>().ReadPartyConfigFromResources();
  EXPECT_EQ(contracts::Get<contracts::PartyBus>().PartyBusTrips(), builtIn);
}

TEST_F(PartyBusSheetJourney, ANewVersionIsDownloadedOnceKeptEncipheredAndThenReadWithoutARequest) {
  fake_->AddReply(SheetUrl("V_2"), {.status = 200, .body = kSheetB});
  Check("V_2");
  EXPECT_TRUE(contracts::Get<contracts::Session>().partyBusDataReadingStarted());
  EXPECT_EQ(contracts::Get<contracts::PartyBus>().PartyBusTrips(), kTripsB);
  EXPECT_EQ(ServerDataConfigHandler::CurrentPartyBusConfigVersion(), "V_2");
  std::ifstream raw(PartyBusSheets::LocalFilePath(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(bytes.find("coinCost"), std::string::npos) << "never in the clear";
  // The file keeps the downloaded text character for character, spaces and line breaks included,
  // not a rewritten form of the parsed trips.
  EXPECT_EQ(StoredText(), kSheetB);

  // The next check of the same version reads the file and asks nothing.
  contracts::Get<contracts::PartyBus>().ReadPartyConfigFromResources();
  // The read above put other trips in memory. Without that, the trips left from the first check
  // would satisfy the last line even if the second check loaded nothing.
  ASSERT_NE(contracts::Get<contracts::PartyBus>().PartyBusTrips(), kTripsB);
  Check("V_2");
  // The count covers both checks. A repeated download would bring the same trips, so only the
  // number of requests can reveal it.
  EXPECT_EQ(RequestsTo(SheetUrl("V_2")), 1u);
  EXPECT_EQ(contracts::Get<contracts::PartyBus>().PartyBusTrips(), kTripsB);
}

TEST_F(PartyBusSheetJourney, AFailedOrForeignDownloadKeepsTheStoredSheetAndItsVersion) {
  // A good download comes first, so that there is a stored sheet and a version for the failures to
  // leave alone.
  fake_->AddReply(SheetUrl("V_1"), {.status = 200, .body = kSheetA});
  Check("V_1");
  ASSERT_EQ(ServerDataConfigHandler::CurrentPartyBusConfigVersion(), "V_1");

  struct Case {
    const char* name;
    engine::FakeHttpReply reply;
  };
  // The cases fail at different points: the status, the connection, the parsing, and last a valid
  // JSON object that simply has no trip list, so parsing without an error is not enough to accept
  // a reply.
  const Case cases[] = {
      // An error page that happens to look like a sheet is still an error.
      {"error status with a sheet's body", {.status = 500, .body = kSheetB}},
      {"refused", {.status = 0, .failure = engine::TransferFailure::CannotConnect}},
      {"a page, not a sheet", {.status = 200, .body = "<html>maintenance</html>"}},
      {"an object without trips", {.status = 200, .body = R"({"error":"no such version"})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case answers the same address, so the previous case's reply has to go before the next
    // is added.
    fake_->ClearReplies();
    fake_->AddReply(SheetUrl("V_2"), c.reply);
    Check("V_2");
    // If the version moved to V_2 while the file still held V_1's sheet, the next check would take
    // that file for the wanted one and send no request.
    EXPECT_EQ(ServerDataConfigHandler::CurrentPartyBusConfigVersion(), "V_1") << "the next check tries again";
    EXPECT_EQ(StoredText(), kSheetA);
    EXPECT_EQ(contracts::Get<contracts::PartyBus>().PartyBusTrips(), kTripsA) << "the stored sheet is read instead";
  }
}

TEST_F(PartyBusSheetJourney, TheStarterPackWindowStartIsTheSavedOneAndNothingBeforeIt) {
  // With nothing saved the answer is an empty optional, not an empty text, so a caller can tell
  // that no start was set.
  EXPECT_EQ(contracts::Get<contracts::RemoteConfig>().NewStarterPackStartTime(), std::nullopt);
  ServerDataConfigHandler::set_NewStarterPackStartTime("03/14/2026 09:26:53");
  EXPECT_EQ(contracts::Get<contracts::RemoteConfig>().NewStarterPackStartTime(),
            std::optional<std::string>("03/14/2026 09:26:53"));
}

TEST_F(PartyBusSheetJourney, OnTheLoadingSceneTheTimeServicesVersionReadsTheStoredSheet) {
  // A sheet stored by an earlier run.
  const std::string key = contracts::Get<contracts::RemoteConfig>().JsonEncryptionKey();
  // Written straight to the file with the contract's key, as a finished download would leave it,
  // but without recording a version or touching the trips in memory.
  ASSERT_TRUE(engine::File::WriteAllBytes(PartyBusSheets::LocalFilePath(), RijndaleEnc().Encrypt(kSheetA, key)));
  // Storing the file loads nothing by itself, so the trips found at the end must have been read
  // while the time service's reply was handled.
  ASSERT_TRUE(contracts::Get<contracts::PartyBus>().PartyBusTrips().empty());

  engine::SceneManager::LoadScene("Splash");
  engine_.Step(kFrame);
  SessionHandler* session = SessionHandler::instance();
  ASSERT_NE(session, nullptr);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Only the time service is given a reply. None is scripted for V_3's sheet, so the trips
  // expected below are those of the stored file.
  fake_->AddReply(SessionHandler::TimeServiceUrl(),
                  {.status = 200, .body = R"({"currentPartyBusConfigVersion_Android":"V_3"})"});
  SessionHandler::canGetTimeFromServer = true;
  engine::Coroutine fetch = session->StartCoroutine(session->GetServerTime());
  for (int i = 0; i < 80 && fetch.IsRunning(); ++i) engine_.Step(kFrame);
  ASSERT_FALSE(fetch.IsRunning());

  EXPECT_EQ(Global::currentPartyBusConfigVersionOnServer, "V_3");
  EXPECT_EQ(contracts::Get<contracts::PartyBus>().PartyBusTrips(), kTripsA);
}

TEST_F(PartyBusSheetJourney, TheEventWindowsComputeTheDefaultStartDatesOncePerInstallation) {
  auto* windows = dynamic_cast<liveops::eventwindows::EventWindowsService*>(&contracts::Get<contracts::EventWindows>());
  ASSERT_NE(windows, nullptr);
  ASSERT_NE(SessionHandler::instance(), nullptr);
  // The flag is false on a fresh installation and turns true once the dates have been computed.
  ASSERT_FALSE(SessionHandler::ShouldCalculateEventDate());
  const int32_t shipped = Global::CarnivalChallengeStartTimestamp();
  windows->CalculateDefaultStartDate();
  EXPECT_TRUE(SessionHandler::ShouldCalculateEventDate());
  const int32_t computed = Global::CarnivalChallengeStartTimestamp();
  EXPECT_NE(computed, shipped);
  EXPECT_EQ(Global::SuperChefEventEndTimestamp() - Global::SuperChefEventStartTimestamp(), 259200);

  // The shipped value is put back so that a second computation would show. Had the computed date
  // been left in place, computing it again could give the same number and go unnoticed.
  Global::set_CarnivalChallengeStartTimestamp(shipped);
  windows->CalculateDefaultStartDate();
  EXPECT_EQ(Global::CarnivalChallengeStartTimestamp(), shipped) << "once per installation";
}

}  // namespace
