// The festival's saved progress in the running program: the festival's one
// serving object answers the cloud copy's festival slots, so a snapshot taken
// from the game carries lives, boosters, claims, the event and its number; a
// restore hands them back brought into range; a restart keeps them; and the
// wipe deletes the festival's keys, its reward table's version with them, but
// neither the level data's version nor the remote record's copy; the remote
// record reaches the festival through the registry, and the first server time
// of a run starts the event for an unlocked player; a festival level's start
// takes one of the festival's lives and marks the event played; the
// registry's two data downloaders are the festival's, a screen change checks
// the event again, an event ending on the city map queues its end popup until
// it is shown, and the remote record served by the back end switched on
// (the authored one stays off) runs phase 1 for a player past the unlock
// level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/LevelRun.h"
#include "content/paths/AwsConstants.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "core/crypto/CipherSettings.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalDownloads.h"
#include "events/festival/FestivalKeys.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalService.h"
#include "events/festival/ui/JukeBoxButton.h"
#include "events/festival/ui/RvfUiManager.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "gameplay/level/session/GameManager.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/Backends.h"
#include "program/HeadlessProgram.h"
#include "program/ProfileFolder.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "scenes/festivalstreet/FestivalStreetLevel.h"
#include "services/ads/claims/RewardClaims.h"
#include "services/ads/manager/FakeFront.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "services/ads/system/AdsSystem.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "services/session/SessionHandler.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"
#include "support/TempFolder.h"

namespace festivalwiring {
namespace {

using events::festival::FestivalProgress;
using programtest::kFrame;
namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;

// Takes the place of the base run of the same name inside this namespace. Its constructor runs the
// program on until GameData::instance exists, so a test body can use the snapshot holder as soon
// as the run is built.
struct HeadlessProgramRun : programtest::HeadlessProgramRun {
  HeadlessProgramRun() {
    // Ten frames is a ceiling, not a fixed wait: the loop stops at the first frame on which the
    // instance is there. If it never appears the loop ends without failing, so a test that needs
    // the object has to check for it.
    for (int i = 0; i < 10 && !GameData::instance; ++i) engine.Step(kFrame);
  }
};

// The fixture prepares the data folder but starts no program. Each test builds its run as a local,
// so the run is gone before TearDown resets the globals and the path under it.
class FestivalWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to come before any run is built, because the program's saved data is looked for
    // under this path from its start.
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests(
        {"FestivalPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
  }
  void TearDown() override {
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }

  // A player in the middle of an event: two lives left, boosters, phase 1's
  // fifth level won with its free reward claimed, the truck there, event 10.
  static void PlayASession() {
    // These values differ from a new player's (five lives, event 9, no kitchen step done), so a
    // restore or a restart that quietly did nothing cannot pass for one that worked.
    events::festival::LifeEnergyData lives;
    lives.lifeEnergy = 2;
    lives.currentPhase = events::festival::LifeEnergyData::LifeEnergyPhase::Recharging;
    lives.startTime = 1'700'000'000'000;
    FestivalProgress::SetLifeEnergy(lives);
    FestivalProgress::SetJukeBoxRemainingUse(3);
    FestivalProgress::SetNoBurnRemainingUse(1);
    // GameData() fills a local copy here. The edits below reach the saved progress only through
    // SetGameData, so leaving out that call would lose all three.
    events::festival::RvfGameData game = FestivalProgress::GameData();
    // Phase and level are both counted from 0, so (1, 4) is the fifth level of the second entry in
    // the phase list.
    game.GetLevelData(1, 4)->isLevelCompleted = true;
    game.GetLevelData(1, 4)->isBlueRewardCollected = true;
    game.SetTruckLastLevel(1, 4);
    FestivalProgress::SetGameData(game);
    FestivalProgress::SetEventData(events::festival::RuvaneFestivalData{.startTime = 1'699'000'000'000});
    FestivalProgress::SetEventPlayed(events::festival::RvfEventPlayed{{"CaribbeanFestival"}});
    FestivalProgress::SetEventId(10);
    contracts::Get<contracts::Festival>().set_CompletedKitchenOnboarding(3);
  }
  // Used after the restore and again after the restart; the trace text tells which of the two
  // failed. Some values are read through the contract and some straight from the saved progress,
  // so the service and the store have to agree.
  static void ExpectTheSession(const char* when) {
    SCOPED_TRACE(when);
    contracts::Festival& festival = contracts::Get<contracts::Festival>();
    EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 2);
    EXPECT_EQ(festival.RvfJukeBoxRemainingUse(), 3);
    EXPECT_EQ(festival.RvfNoBurnRemainingUse(), 1);
    EXPECT_EQ(festival.GetCompletedLevels(1), 1);
    const events::festival::RvfGameData game = FestivalProgress::GameData();
    // The level is completed, so if its collected flag were lost on the way the reward would count
    // as unclaimed again. The flag and the derived answer are therefore both checked.
    EXPECT_TRUE(game.GetLevelData(1, 4)->isBlueRewardCollected);
    EXPECT_FALSE(game.hasUnclaimedBlueRewards()) << "the claim is kept, so it is not paid again";
    EXPECT_EQ(game.GetTruckLastLevel(1), 4);
    EXPECT_EQ(FestivalProgress::EventData().startTime, 1'699'000'000'000);
    EXPECT_TRUE(FestivalProgress::EventPlayed().isEventPlayedBefore("CaribbeanFestival"));
    EXPECT_EQ(festival.EventId(), 10);
    EXPECT_EQ(festival.CompletedKitchenOnboarding(), 3);
  }

  // Being a member of the fixture, the folder outlives every run made in the test body. That is
  // what lets a second program in the same test find what the first one saved.
  testing_support::TempFolder data_{"festival-wiring"};
};

TEST_F(FestivalWiringTest, TheCloudCopyCarriesTheFestivalAndARestartKeepsIt) {
  {
    // The inner block ends this first program before the second one is built, so the restarted
    // program has to take the festival from what was saved in the folder.
    HeadlessProgramRun run;
    GoogleCloudSave* manager = GoogleCloudSave::instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(GameData::instance);
    // The contract hands out an interface, so the cast tells who serves it: it gives null when
    // anything other than the festival's own service answers.
    ASSERT_NE(dynamic_cast<events::festival::FestivalService*>(&contracts::Get<contracts::Festival>()), nullptr)
        << "the festival is served by its one object";
    PlayASession();

    // Clears the list just before the capture, so defaults answered while the program started or
    // the session was played do not count. What is read further down covers the capture, the
    // restore and the checks after it.
    contracts::ForgetDefaultsAnswered();
    manager->CaptureLiveState();
    // This is a reference into the live holder, not a copy of its own, which is why the snapshot
    // is turned into text before the festival is deleted.
    const PBGameData& captured = GameData::instance->pBGameData;
    EXPECT_EQ(captured.rvfJukeBoxBooster, 3);
    EXPECT_EQ(captured.rvfNoBurnBooster, 1);
    EXPECT_EQ(captured.rvfEventID, 10);
    EXPECT_FALSE(captured.rvfGameData.IsNull());
    ASSERT_TRUE(captured.featureKeys.IsObject());
    EXPECT_NE(captured.featureKeys.Find("RuvaneFestivalLifeEnergyData"), nullptr) << "the lives are the player's";
    EXPECT_EQ(captured.featureKeys.Find("RvfRewardDataVersion"), nullptr) << "a device's file version stays on it";
    // Going through JSON text and back puts the slots through the same kind of trip a stored copy
    // makes, so a field that is not written or not read shows up as a lost value after the
    // restore.
    const std::string snapshot = engine::ToJson(captured);

    // The device loses the festival; the copy brings it back.
    FestivalProgress::DeleteAll();
    contracts::Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(*engine::FromJson<PBGameData>(snapshot));
    ExpectTheSession("after the restore");

    std::vector<std::string> festivalDefaults;
    // Entries of other contracts are let through. Only the Festival's own are collected, since a
    // default answering one of its slots would mean the call never reached the service.
    for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
      if (contracts::ContractOf(entry) == "Festival") festivalDefaults.push_back(entry);
    EXPECT_TRUE(festivalDefaults.empty())
        << "the cloud slots reached the festival's defaults: " << ::testing::PrintToString(festivalDefaults);
    run.engine.Step(kFrame);
  }
  HeadlessProgramRun restarted;
  restarted.engine.Step(kFrame);
  ExpectTheSession("after a restart");
}

TEST_F(FestivalWiringTest, ADamagedCloudCopyIsBroughtIntoRangeWhenRestored) {
  HeadlessProgramRun run;
  GoogleCloudSave* manager = GoogleCloudSave::instance();
  ASSERT_NE(manager, nullptr);
  PlayASession();
  // Captures a sound snapshot first, so the copy is complete and only the festival slots changed
  // below are damaged.
  manager->CaptureLiveState();
  // Damage as another device's copy would carry it: the same values in the
  // snapshot's slots and in the saved keys it carries.
  PBGameData copy = GameData::instance->pBGameData;
  copy.rvfNoBurnBooster = -3;
  // One phase with one level stands where four phases of fifteen are expected. The level calls
  // itself number 4 though it is first in the list, and the last completed level is 99, past the
  // end of any phase.
  ASSERT_TRUE(engine::JsonNode::TryParse(
      R"({"allPhaseData":[{"allLevelData":[{"levelNo":4,"isLevelCompleted":true}],"lastCompletedLevelNo":99}]})",
      copy.rvfGameData));
  // Phase 9 lies past the last one, 3, and is expected to come back as 3.
  ASSERT_TRUE(engine::JsonNode::TryParse(R"({"startTime":5,"currentPhase":9})", copy.rvfEventData));
  // Wraps a saved key's value in an object with one member that names its type, as in
  // {"RvfNoBurnBooster":{"i":-3}}. Whole numbers go under "i" and texts under "s".
  const auto carry = [&copy](const char* key, const char* type, engine::JsonNode value) {
    engine::JsonNode entry = engine::JsonNode::Object();
    entry.Set(type, std::move(value));
    copy.featureKeys.Set(key, std::move(entry));
  };
  carry("RvfNoBurnBooster", "i", engine::JsonNode(-3));
  // The game data is stored under its key as text, so the node is dumped to a string rather than
  // nested. The slot and the key then carry the same damage, and neither can cover for the other.
  carry("RuvaneFestivalGameData", "s", engine::JsonNode(copy.rvfGameData.Dump()));
  // The lives are damaged in their saved key alone: 40 is stored and the ceiling of 5 is expected
  // back.
  carry("RuvaneFestivalLifeEnergyData", "s", engine::JsonNode(std::string(R"({"lifeEnergy":40,"currentPhase":1})")));
  carry("RuvaneFestivalEventData", "s", engine::JsonNode(copy.rvfEventData.Dump()));

  // A whole document applied: the holder's snapshot is the copy (the counts come from it).
  GameData::instance->pBGameData = copy;
  contracts::Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(GameData::instance->pBGameData);
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  EXPECT_EQ(festival.RvfNoBurnRemainingUse(), 0) << "boosters are never fewer than none";
  EXPECT_EQ(FestivalProgress::EventData().currentPhase, 3) << "phases run 0 to 3";
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 5) << "at most five lives";
  const events::festival::RvfGameData game = FestivalProgress::GameData();
  // The missing phases and levels have been filled in. Both sizes are asserted, not just expected,
  // because the lines below index into the lists.
  ASSERT_EQ(game.allPhaseData.size(), 4u);
  ASSERT_EQ(game.allPhaseData[0].allLevelData.size(), 15u);
  // A level's number follows its place in the list, so the first entry reads 0 although the copy
  // said 4.
  EXPECT_EQ(game.allPhaseData[0].allLevelData[0].levelNo, 0);
  // With fifteen levels counted from 0 the last is 14, so 99 comes back as 14.
  EXPECT_EQ(game.GetTruckLastLevel(0), 14);
  // The single level in the copy keeps its completed mark through the repair; the levels filled in
  // around it count as not completed.
  EXPECT_EQ(festival.GetCompletedLevels(0), 1);
}

TEST_F(FestivalWiringTest, TheWipeDeletesTheFestivalsKeysButNotTheLevelDataVersionNorTheRemoteCopy) {
  HeadlessProgramRun run;
  PlayASession();
  // PlayASession does not store this version, so it is written here; otherwise the check that
  // every listed key is present before the wipe would stop the test.
  FestivalProgress::SetRewardDataVersion("V_1.0");
  // These two keys lie outside kFestivalKeyList. They are given values that can be recognised
  // afterwards, so the test can tell a key that was kept from one that was wiped and written anew.
  const SavedKeyName levelDataVersion("RvfCaribbeanLevelDataVersion");
  const SavedKeyName remoteCopy("FirebaseRuvaneFestivalData");
  levelDataVersion.SetString("V_1.0");
  remoteCopy.SetString(R"({"enableFeature":true})");
  // Without this check a key that was never written would pass as deleted below.
  for (const SavedKey& key : events::festival::kFestivalKeyList) ASSERT_TRUE(key.Has()) << key.name;

  UnloadGlobal::ResetAllPlayerPrefData();
  for (const SavedKey& key : events::festival::kFestivalKeyList) EXPECT_FALSE(key.Has()) << key.name;
  // Pins the length of the list. Both loops walk the list itself, so they would not notice a key
  // that had been dropped from it; a change to the list has to change this number too.
  EXPECT_EQ(std::size(events::festival::kFestivalKeyList), 9u);
  EXPECT_EQ(levelDataVersion.GetString(), "V_1.0");
  EXPECT_EQ(remoteCopy.GetString(), R"({"enableFeature":true})");
  // The wiped player starts afresh: the first event, no kitchen tutorial step done.
  EXPECT_EQ(contracts::Get<contracts::Festival>().EventId(), 9);
  EXPECT_EQ(contracts::Get<contracts::Festival>().CompletedKitchenOnboarding(), 0);
}

// The festival's views in the running program: the popup queue's and the
// pause menu's calls reach the festival's one view service through the
// contract, each view is made from the program's own template once and
// re-shown, and the back key closes what they opened, running the queue's
// close callback.
TEST_F(FestivalWiringTest, TheQueuesAndPauseMenusCallsOpenTheFestivalsViewsAndTheBackKeyClosesThem) {
  namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
  using S = fui::FestivalViewSlot;
  HeadlessProgramRun run;
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  fui::RvfUiManager& views = fui::RvfDependencies::RvfUiManager();
  // Cleared after the start, so the list read at the end holds just the defaults answered by the
  // calls this test makes.
  contracts::ForgetDefaultsAnswered();

  // Prepares the views ahead of use without showing them: in the loop below each slot must have a
  // view and each must still be closed.
  festival.LoadRVFAutoPopPrefabsToScene();
  for (S slot : {S::rvfRewardScreen, S::rewardScreen, S::eventComplete, S::eventEnded, S::mainScreen,
                 S::rvfUnclaimedRewardScreen, S::eventOver}) {
    ASSERT_NE(views.View(slot), nullptr) << fui::NameOf(slot) << " has no template in the program";
    EXPECT_FALSE(views.IsOpen(slot)) << fui::NameOf(slot);
  }
  // The pointer is kept to compare after opening. The same address means that the prepared view
  // was shown and no second one was built.
  fui::FestivalView* over = views.View(S::eventOver);

  int rechecks = 0;
  // The callback belongs to the closing, not the opening: the counter is first read after the back
  // key and must be exactly 1.
  festival.OpenEventOverScreen(0, [&rechecks] { ++rechecks; });
  EXPECT_EQ(views.View(S::eventOver), over) << "the prepared view is shown, not made again";
  EXPECT_TRUE(views.IsOpen(S::eventOver));
  // OnBack answers true when it closed something of the festival's and false when nothing was
  // open. The caller relies on that to decide whether the screen itself should handle the key.
  EXPECT_TRUE(festival.OnBack());
  EXPECT_EQ(rechecks, 1);
  EXPECT_FALSE(views.IsOpen(S::eventOver));

  // The pause menu's popup is followed through the contract's own query instead of a view slot,
  // and the same back key call closes it.
  festival.OpenRestartLevelScreenPopup();
  EXPECT_TRUE(festival.IsPauseMenuRVFPopUpActive());
  EXPECT_TRUE(festival.OnBack());
  EXPECT_FALSE(festival.IsPauseMenuRVFPopUpActive());
  EXPECT_FALSE(festival.OnBack()) << "nothing festival is open: the screen handles the key";

  std::vector<std::string> festivalDefaults;
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    if (contracts::ContractOf(entry) == "Festival") festivalDefaults.push_back(entry);
  EXPECT_TRUE(festivalDefaults.empty()) << ::testing::PrintToString(festivalDefaults);
  run.engine.Step(kFrame);
}

class FestivalClockWiringTest : public programtest::ProgramInProcessTest {
 protected:
  FestivalClockWiringTest() : ProgramInProcessTest("festival-clock", "FestivalClock#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    // The last argument is the player's level, read back as 9 in the first test below. It is one
    // short of the level at which the event starts, so a test has to raise it on purpose.
    programtest::ReturningPastaPlayer(6, 7, 9);
  }
  void TearDown() override {
    // The server clock is static state, so a time left set here would still be there for the next
    // test.
    LLUtilities::ServerDateTime::ResetForTests();
    ProgramInProcessTest::TearDown();
  }
};

TEST_F(FestivalClockWiringTest, TheRemoteRecordReachesTheFestivalAndTheServersTimeStartsTheEvent) {
  ASSERT_TRUE(ReachTheMenus());
  // The registry is asked for the global type and the result is cast to the festival's type of the
  // same name. The cast gives null if some other handler is registered.
  const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr) << "the registry hands out the festival's handler, not the stand-in";
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  EXPECT_FALSE(festival.IsRVFEnabled()) << "the authored record keeps the festival off";
  EXPECT_EQ(festival.eventState(), contracts::FestivalEventState::Locked);

  // The record is applied within the call; no frame is needed before the switch reads as on. Only
  // the switch is sent, and the other fields are left out.
  handler->ReceiveRemoteData(R"({"enableFeature":true})");
  EXPECT_TRUE(festival.IsRVFEnabled());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Clears whatever time the start-up left behind, so the fixed date given next is what the
  // festival sees.
  LLUtilities::ServerDateTime::ResetForTests();
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
  ASSERT_EQ(PlayerExperience::PL(), 9);
  // Everything but the level is in place now: switched on, online and with a server time. At level
  // 9 the call must leave the state locked and the event number at 9.
  festival.onServerTimeFetched();
  EXPECT_EQ(festival.eventState(), contracts::FestivalEventState::Locked) << "below the unlock level";
  EXPECT_EQ(festival.EventId(), 9);

  // The same call at level 10 starts the event, which places the unlock at exactly 10. The number
  // moves from 9, its value before any event, to 10.
  PlayerExperience::set_PL(10);
  festival.onServerTimeFetched();
  EXPECT_EQ(festival.eventState(), contracts::FestivalEventState::Running);
  EXPECT_EQ(festival.EventId(), 10);
  EXPECT_EQ(festival.GetCurrentActivePhase(), 0);
  EXPECT_FALSE(festival.IsEventEnded());
  // The event's start is the server's time at the moment of starting. The exact match holds
  // because no frame is stepped between the start and this check.
  EXPECT_EQ(FestivalProgress::EventData().startTime, LLUtilities::ServerDateTime::GetUnixStyleTime());
  EXPECT_TRUE(FestivalProgress::EventPlayed().isEventPlayedBefore("RuvaneFestivalCaribbean"))
      << "the packaged events asset names the event";
}

TEST_F(FestivalClockWiringTest, TheDownloadsAreTheFestivalsAndAScreenChangeChecksTheEvent) {
  ASSERT_TRUE(ReachTheMenus());
  using Corvane::Tarvello::Dependepncy::DataDependencies;
  EXPECT_NE(std::dynamic_pointer_cast<events::festival::RvfDataDownloader>(DataDependencies::RvfDataDownloader()),
            nullptr)
      << "the registry still hands out the reward table's stand-in";
  EXPECT_NE(std::dynamic_pointer_cast<events::festival::RvfLevelDataDownloadHandler>(
                DataDependencies::RvfLevelDataDownloadHandler()),
            nullptr)
      << "the registry still hands out the level file's stand-in";
  // The fault is an optional text: it is empty when the data files can be used and otherwise says
  // what is wrong with them.
  EXPECT_FALSE(events::festival::FestivalDataFault()) << "the packaged data files are usable";
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  ASSERT_NE(festival.eventEnded(), nullptr) << "the city map has the event's end to listen to";
  ASSERT_NE(festival.mainMenuClosed(), nullptr);

  // Switched on, online and with the server's time, but no server-time
  // answer of its own: the next screen change starts the event.
  const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr);
  handler->ReceiveRemoteData(R"({"enableFeature":true})");
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  LLUtilities::ServerDateTime::ResetForTests();
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
  PlayerExperience::set_PL(10);
  // All conditions are met, yet the state is still locked because nothing has asked the festival
  // to look again. This makes the screen change below the one cause of the start.
  ASSERT_EQ(festival.eventState(), contracts::FestivalEventState::Locked);
  // Raises the menu's event by hand with the state it is already in. No screen really changes, and
  // the festival must have answered by the time the call returns.
  MenuSystem::OnStateChanged.Invoke(MenuSystem::instance()->currentStateID);
  EXPECT_EQ(festival.eventState(), contracts::FestivalEventState::Running);
  EXPECT_TRUE(PopUpManager::IsRvfMainMenuEnabledForUser()) << "a running event queues its main screen";
  EXPECT_FALSE(festival.HasUnclaimedRewards());
  EXPECT_FALSE(festival.ShouldGoldenRewardAutoPopup());
  EXPECT_FALSE(festival.IsInstantExteriorUpgradeOn()) << "no validated pass";
}

// The event's alarm ends while the player is on the city map: the event ends
// once, and the end popup of an event the player took part in is queued
// until the queue shows it (the queue's step marks it shown and clears it),
// never again after.
TEST_F(FestivalClockWiringTest, AnEventEndingOnTheCityMapQueuesItsEndPopupUntilShown) {
  ASSERT_TRUE(ReachTheMenus());
  const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr);
  handler->ReceiveRemoteData(R"({"enableFeature":true})");
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  LLUtilities::ServerDateTime::ResetForTests();
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1));
  PlayerExperience::set_PL(10);
  MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
  // Waits for the map to be the current screen and for the back key to be free again, so the rest
  // of the test does not run in the middle of the change. It gives up after 600 steps.
  ASSERT_TRUE(StepUntil(
      [] { return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 600))
      << "not on the city map";
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  ASSERT_EQ(festival.eventState(), contracts::FestivalEventState::Running) << "the screen change started the event";
  events::festival::RvfGameData game = FestivalProgress::GameData();
  // The end popup is queued for a player who took part, and no level is played in this test, so
  // the mark is set by hand and stored.
  game.isUserParticipated = true;
  FestivalProgress::SetGameData(game);
  int ends = 0;
  festival.eventEnded()->Add(engine::Delegate<>([&ends] { ++ends; }));

  // The server's clock past the event's end.
  LLUtilities::ServerDateTime::ResetForTests();
  // 671 hours are 27 days and 23 hours; the five seconds on top put the clock just past the end.
  // The reset comes first so that the later time replaces the one the event started on.
  LLUtilities::ServerDateTime::SetServerTime(engine::DateTime(2024, 3, 1).AddHours(671).AddSeconds(5));
  // The end event and the popup's flag need not come on the same frame, so the wait asks for both.
  ASSERT_TRUE(StepUntil([&ends] { return ends > 0 && PopUpManager::IsRvfEventEndedEnabledForUser(); }, 600))
      << "the event's end went unnoticed: ended " << ends << ", state " << static_cast<int>(festival.eventState());
  // The condition is never true, so this simply runs 120 more steps. A second end raised in that
  // time would show in the counter checked next.
  StepUntil([] { return false; }, 120);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(festival.eventState(), contracts::FestivalEventState::Ended);
  EXPECT_TRUE(festival.IsEventEnded());

  // The queue's step for the popup: marked shown, its flag cleared.
  festival.MarkEventEndedShown();
  PopUpManager::set_IsRvfEventEndedEnabledForUser(false);
  // Tries both ways by which the popup could be queued again, a screen change and a direct check
  // for the end. Either would raise the flag if the shown mark were not respected.
  MenuSystem::OnStateChanged.Invoke(MenuSystem::instance()->currentStateID);
  festival.CheckForEventEnd();
  EXPECT_FALSE(PopUpManager::IsRvfEventEndedEnabledForUser()) << "shown once";
  // The countdown to the next event is not reached through the contract here, so the service
  // behind it is needed.
  auto* served = dynamic_cast<events::festival::FestivalService*>(&festival);
  ASSERT_NE(served, nullptr);
  EXPECT_GT(served->clock().GetCooldownRemainingTime(), engine::TimeSpan::Zero)
      << "once shown, the count to the next event runs";
}

// The authored remote record switched on, as the live-ops team would publish
// it, served by the local back end's remote configuration and time service.
class FestivalServedRecordWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  FestivalServedRecordWiringTest() : ProgramWithBackendTest("festival-served", "FestivalServed#1") {
    std::filesystem::copy(engine::Paths::assetsPath() + "/content", data_.path(),
                          std::filesystem::copy_options::recursive);
  }
  // The changed record and the server's address both have to be in place before the program
  // starts, because its start is when it first turns to the back end.
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find("TRV_RuvaneFestival");
    ASSERT_NE(authored, nullptr);
    // The record is a JSON document kept as text inside the values file, so it is edited as text.
    // The search needs the exact spelling with no space after the colon, and the assertion stops
    // the test if the file is ever written differently.
    std::string record = authored->text();
    const std::string off = R"("enableFeature":false)";
    ASSERT_NE(record.find(off), std::string::npos) << "the authored record keeps the festival off";
    record.replace(record.find(off), off.size(), R"("enableFeature":true)");
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_RuvaneFestival", record);
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    // The reset follows the setting of the variable, so that the address is taken from the new
    // value. The tear-down keeps the same order after removing it.
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    SessionHandler::ResetForTests();
    // Both clocks are emptied, so the time the festival starts on has to come from this run's
    // server.
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
  }
  void TearDown() override {
    // The program and server are shut down first, while the address is still set; only then is the
    // variable removed for later tests.
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
  }
};

TEST_F(FestivalServedRecordWiringTest, ThePublishedRecordRunsPhaseOneForAPlayerPastTheUnlockLevel) {
  // Level 11 is one past the unlock at 10, so the level does not hold the event back.
  programtest::ReturningPastaPlayer(6, 7, 11);
  ASSERT_TRUE(ReachTheMenus());
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  // Nothing is pushed in by hand here: the record and the time arrive from the server while the
  // program runs, so the test polls. 3000 steps of a thirtieth of a second give it up to 100
  // seconds of program time. On failure the message prints the four things the start depends on:
  // switch, server time, data and level.
  ASSERT_TRUE(StepUntil([&festival] { return festival.eventState() == contracts::FestivalEventState::Running; }, 3000,
                        1.0f / 30.0f, true))
      << "the festival did not start: switched on " << festival.IsRVFEnabled() << ", server time "
      << LLUtilities::ServerDateTime::IsServerTimeSet() << ", data "
      << events::festival::FestivalDataFault().value_or("usable") << ", level " << PlayerExperience::PL();
  EXPECT_EQ(festival.GetCurrentActivePhase(), 0) << "the player meets phase 1";
  EXPECT_EQ(festival.EventId(), 10);
  EXPECT_TRUE(FestivalProgress::EventPlayed().isEventPlayedBefore("RuvaneFestivalCaribbean"));
  const int64_t now = LLUtilities::ServerDateTime::GetUnixStyleTime();
  EXPECT_LE(FestivalProgress::EventData().startTime, now);
  // The window is 600,000 milliseconds, which is ten minutes. An exact match is not possible, as
  // the clock has run on since the event started.
  EXPECT_GT(FestivalProgress::EventData().startTime, now - 600'000) << "started on this run's server clock";
  EXPECT_FALSE(festival.IsEventEnded());
}

// --- Lives: the level session's start reaches the festival's lives ---

// Levels 3 and 6 of the truck: two customers, a target of two hearts.
constexpr const char* kTruckLevelData =
    R"({"Level3": [{"ReferenceLevel": 3, "SIZE": 2, "TARGET": 2, "TIME": 90, "C1": "0,1,40,0,0",)"
    R"( "C2": "2,1,40,8,0"}], "Level6": [{"ReferenceLevel": 6, "SIZE": 2, "TARGET": 2, "TIME": 90,)"
    R"( "C1": "0,1,40,0,0", "C2": "2,1,40,8,0"}]})";

class FestivalLivesWiringTest : public programtest::ProgramInProcessTest {
 protected:
  FestivalLivesWiringTest() : ProgramInProcessTest("festival-lives", "FestivalLives#1") {}
  void SetUp() override {
    ProgramInProcessTest::SetUp();
    programtest::ReturningPastaPlayer(6, 7, 12);
    // Level data is reset on both sides of a test, so it neither starts with levels read earlier
    // nor passes its own truck levels on.
    LevelDataFiles::ResetForTests();
  }
  void TearDown() override {
    LevelDataFiles::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    ProgramInProcessTest::TearDown();
  }
  // The festival switched on by its remote record for a player past its level.
  events::festival::FestivalService* OpenTheFestival() {
    // Gives null if the menus are not reached, the handler is not the festival's, or the contract
    // is served by another object. Callers assert on the result before using it, and they do not
    // own the object.
    if (!ReachTheMenus()) return nullptr;
    const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
        ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
    if (!handler) return nullptr;
    handler->ReceiveRemoteData(R"({"enableFeature":true})");
    return dynamic_cast<events::festival::FestivalService*>(&contracts::Get<contracts::Festival>());
  }
  // A truck level opened as the festival's level screen opens it, until play starts.
  bool StartTruckLevel(events::festival::FestivalService& festival, int level = 3,
                       const std::function<void()>& beforeTheScene = {}) {
    // The temporary stream closes at the end of this statement, so the level file is complete on
    // disk before the level is prepared and its scene loaded.
    std::ofstream(engine::Paths::persistentDataPath() + "/RVFCityLevelData") << kTruckLevelData;
    autoplay::PrepareLevel({false, level}, false, 24);
    // The phase counts from 0 but the level from 1: selecting level 3 of phase 0 is later read
    // back as GetLevelData(0, 2).
    festival.SelectLevel(0, level);
    festivalstreet::MarkLessonsDone();
    // Runs after the lessons are marked done and before the scene loads, so a test can undo one of
    // those marks and meet that lesson in the level.
    if (beforeTheScene) beforeTheScene();
    engine::SceneManager::LoadScene("RVF1");
    // Play counts as started once the session exists, is active and lets customers in. After 300
    // frames the method answers false and leaves the failure to its caller.
    for (int i = 0; i < 300; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return true;
    }
    return false;
  }
};

TEST_F(FestivalLivesWiringTest, AFestivalLevelStartTakesALifeAndMarksTheEventPlayed) {
  events::festival::FestivalService* festival = OpenTheFestival();
  ASSERT_NE(festival, nullptr) << "the festival is not served by its one object";
  // Clears the defaults answered on the way to the menus, so the list checked below belongs to the
  // level start.
  contracts::ForgetDefaultsAnswered();
  ASSERT_TRUE(contracts::Get<contracts::Festival>().HasLifeEnergy()) << "a new player holds five lives";
  ASSERT_FALSE(FestivalProgress::GameData().isUserParticipated);
  ASSERT_TRUE(StartTruckLevel(*festival)) << "play did not start on RVF1";

  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 4) << "the start took one life";
  EXPECT_TRUE(FestivalProgress::GameData().isUserParticipated);
  // One life is missing and a life takes an hour to come back, so about 60 minutes remain. The
  // minute of tolerance covers the frames stepped since the life was taken.
  EXPECT_NEAR(festival->Lives().GetEventRemainingLifeEnergyTime().TotalMinutes(), 60, 1)
      << "the recharge runs for the festival's player";
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures()) {
    // Just the entries about lives and taking part are looked at; a default answered for another
    // festival call during the start does not fail this test.
    const bool lives = entry.find("LifeEnergy") != std::string::npos || entry.find("Participated") != std::string::npos;
    EXPECT_FALSE(contracts::ContractOf(entry) == "Festival" && lives) << "the level start reached a default: " << entry;
  }

  // The won level gives its life back and stays won after the level.
  festival->LevelWon();
  // The start went from 5 to 4, and winning returns the life, so the count is 5 again without any
  // recharge.
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 5);
  EXPECT_EQ(festival->GetCompletedLevels(0), 1);
  EXPECT_TRUE(FestivalProgress::GameData().GetLevelData(0, 2)->isLevelCompleted);
}

TEST_F(FestivalLivesWiringTest, AStartWithNoLifeLeftTakesNoneAndGemsRefillTheLivesOnlyWhenTheyCoverThePrice) {
  events::festival::FestivalService* festival = OpenTheFestival();
  ASSERT_NE(festival, nullptr);
  // The recharge period begins now, so no life falls due during the test and a change in the count
  // can only come from the start or the purchase.
  FestivalProgress::SetLifeEnergy(
      events::festival::LifeEnergyData{.startTime = LLUtilities::ServerDateTime::GetUnixStyleTime(),
                                       .lifeEnergy = 0,
                                       .currentPhase = events::festival::LifeEnergyData::LifeEnergyPhase::Recharging});
  ASSERT_FALSE(festival->HasLifeEnergy());
  ASSERT_TRUE(StartTruckLevel(*festival)) << "play did not start on RVF1";
  // The count stays at 0 and does not go to -1. Play still starts and the player still counts as
  // having taken part.
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 0);
  EXPECT_TRUE(FestivalProgress::GameData().isUserParticipated);

  // The refill for the remote record's 50 gems, through the program's reward model and wallet.
  GameManagerWallet::Spend(contracts::Currency::Gems, GameManagerWallet::TG(), {"test", "reset"});
  GameManagerWallet::Add(contracts::Currency::Gems, 49, {"test"});
  // A refused purchase must leave both sides alone: the 49 gems stay and the lives stay at 0.
  EXPECT_FALSE(festival->BuyAllLifeEnergy()) << "one gem short";
  EXPECT_EQ(GameManagerWallet::TG(), 49);
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 0);
  // The fiftieth gem makes the price exactly. The purchase takes the wallet to 0 and the lives
  // from 0 to 5 in one go.
  GameManagerWallet::Add(contracts::Currency::Gems, 1, {"test"});
  EXPECT_TRUE(festival->BuyAllLifeEnergy());
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 5);
  // The report is filled in by the purchase that went through. It gives the phase counting from 1,
  // so the internal phase 0 is written as "1".
  const contracts::EventAnalyticsSlots* report = contracts::Get<contracts::Festival>().AnalyticsReporter();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->CustomMetric1, 5) << "five lives earned";
  EXPECT_EQ(report->CustomAttrib1, "Gems");
  EXPECT_EQ(report->CustomAttrib3, "free");
  EXPECT_EQ(report->CustomAttrib4, "1") << "the first phase";

  // A served record pricing the refill at 0 gems gave the lives away; the
  // refill keeps its default price.
  const auto handler = std::dynamic_pointer_cast<events::festival::RvfFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::RvfFirebaseDataHandler>());
  ASSERT_NE(handler, nullptr);
  handler->ReceiveRemoteData(R"({"enableFeature":true,"restoreLifeGemPrice":0})");
  FestivalProgress::SetLifeEnergy(
      events::festival::LifeEnergyData{.startTime = LLUtilities::ServerDateTime::GetUnixStyleTime(),
                                       .lifeEnergy = 0,
                                       .currentPhase = events::festival::LifeEnergyData::LifeEnergyPhase::Recharging});
  // The wallet was at 0, so it now holds 49, one short of the default 50. A price of 0 would let
  // this purchase through, so the refusal shows that the served price was not used.
  GameManagerWallet::Add(contracts::Currency::Gems, 49, {"test"});
  EXPECT_FALSE(festival->BuyAllLifeEnergy()) << "the lives were given away";
  EXPECT_EQ(GameManagerWallet::TG(), 49);
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 0);
}

// The truck level's jukebox button as a player new to it meets it on level
// 6: three jukeboxes handed out once, the jukebox lesson a moment later; a
// tap runs one for its time; with none left the tap opens the booster
// popup, which the back key closes over the level.
TEST_F(FestivalLivesWiringTest, TheTrucksJukeboxButtonHandsOutRunsAndSellsTheJukeboxes) {
  events::festival::FestivalService* festival = OpenTheFestival();
  ASSERT_NE(festival, nullptr);
  // The helper marks all lessons done, so the jukebox lesson is marked undone again in the step
  // just before the scene loads.
  ASSERT_TRUE(StartTruckLevel(*festival, 6, [] { Global::set_CaribbeanJukeBoxOnboardingDone(false); }))
      << "play did not start on RVF1";
  auto* jukebox = engine::FindObjectOfType<fui::JukeBox>();
  ASSERT_NE(jukebox, nullptr) << "no jukebox on the truck level";
  // Turns seconds into whole frames and rounds up, so at least the given time passes.
  const auto step = [this](float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine_.Step(kFrame);
  };
  step(0.2f);
  ASSERT_TRUE(jukebox->buttonObj->activeInHierarchy()) << "the button stays hidden on level 6";
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 3);
  EXPECT_EQ(jukebox->jukeBoxRemainingText->text(), "x3");
  // This mark is stored with the player and is what tells a later level that the three jukeboxes
  // were already given.
  EXPECT_TRUE(FestivalProgress::UserData().JukeBoxDistributed);
  streetshots::Shots shots("festival-jukebox-shots");
  // Draws the button on a wide and on a tall screen. The width check proves only that a picture
  // was made; the look is left to the saved shots.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    engine_.Step(kFrame);
    EXPECT_GT(shots.Shoot("festival_truck_jukebox-" + std::to_string(width) + "x" + std::to_string(height)).width(), 0);
  }
  // Goes back to the wide size and steps a frame, so the taps below work on a settled layout.
  engine::Screen::SetSize(1280, 720);
  engine_.Step(kFrame);

  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // Waits out the button's own delay before the lesson, with a fifth of a second to spare.
  step(fui::JukeBox::kLessonDelaySeconds + 0.2f);
  EXPECT_TRUE(tutorial.IsStepObjectShown(InGameBoardingIDs::caribbeanJukeBox)) << "no jukebox lesson";
  step(8.0f);  // read, then gone by itself
  EXPECT_FALSE(tutorial.IsStepObjectShown(InGameBoardingIDs::caribbeanJukeBox));
  EXPECT_FALSE(tutorial.onBoardingPlaying()) << "the lesson held the level";
  EXPECT_TRUE(Global::CaribbeanJukeBoxOnboardingDone());

  engine::GameObject* face = jukebox->buttonObj->transform()->Find("Face")->gameObject();
  // The place to tap is worked out anew each time, after the canvases are brought up to date, so
  // it follows the current layout. The frame stepped afterwards lets the button act on the tap.
  const auto tap = [&] {
    engine::ui::Canvas::ForceUpdateCanvases();
    const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(face);
    ASSERT_TRUE(at);
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(at->center())) << "the jukebox takes no tap";
    engine_.Step(kFrame);
  };
  tap();
  EXPECT_TRUE(festival->jukeBoxBooster()) << "the tap ran no jukebox";
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 2);
  EXPECT_EQ(jukebox->jukeBoxRemainingText->text(), "x2");
  tap();
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 2) << "a tap while one runs took another";
  // The wait is longer than one jukebox runs, so the booster must have switched itself off.
  step(2.3f);
  EXPECT_FALSE(festival->jukeBoxBooster()) << "the jukebox ran past its time";

  FestivalProgress::SetJukeBoxRemainingUse(0);
  // Storing the count does not change the label by itself, so the button is told to refresh. With
  // none left it shows "+" in place of a number, and a tap now leads to buying.
  jukebox->UpdateBoosterCount();
  EXPECT_EQ(jukebox->jukeBoxRemainingText->text(), "+");
  tap();
  fui::RvfUiManager& views = fui::RvfDependencies::RvfUiManager();
  ASSERT_TRUE(views.IsOpen(fui::FestivalViewSlot::boosterPurchase)) << "no booster popup with none left";
  EXPECT_FALSE(festival->jukeBoxBooster());
  // The key is held for one frame so that the program sees it pressed, then released. The half
  // second after that gives the popup time to close.
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  engine_.Step(kFrame);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  step(0.5f);
  EXPECT_FALSE(views.IsOpen(fui::FestivalViewSlot::boosterPurchase)) << "the back key left the popup open";
}

TEST_F(FestivalLivesWiringTest, FocusComingBackGivesTheLivesOfThePeriodsThatPassedOnce) {
  ASSERT_NE(OpenTheFestival(), nullptr);
  // Left at two lives with the period begun 150 minutes earlier.
  FestivalProgress::SetLifeEnergy(
      events::festival::LifeEnergyData{.startTime = LLUtilities::ServerDateTime::GetUnixStyleTime() - 150 * 60'000,
                                       .lifeEnergy = 2,
                                       .currentPhase = events::festival::LifeEnergyData::LifeEnergyPhase::Recharging});
  // Leaves and returns, as a player switching away does. The return is what makes the festival
  // work out the lives owed.
  engine_.SetFocus(false);
  engine_.Step(kFrame);
  engine_.SetFocus(true);
  engine_.Step(kFrame);
  // A period is 60 minutes, so 150 minutes hold two full ones with 30 left over: 2 + 2 = 4.
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 4) << "two periods passed";
  // A second return at once must add nothing. If the two periods were counted again, the lives
  // would go up to the ceiling and read 5.
  engine_.SetFocus(true);
  engine_.Step(kFrame);
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 4) << "and are given once";
}

// The program's ads on a recording front, the back end's claim answering
// granted: a festival ad's grant that reaches no waiting screen is paid by
// the hook the festival attached when the run started.
class FestivalAdWiringTest : public FestivalLivesWiringTest {
 protected:
  void SetUp() override {
    // The front and the claim answer are put in place before the base set-up, because the festival
    // attaches its hook when the run starts and must find them there.
    ads::rewarded::ResetForTests();
    ads::rewarded::UseFrontForTests(&front_);
    // The claim is answered inside the call itself, so no server takes part and the grant needs no
    // wait for a reply.
    ads::rewarded::SetClaimForTests([](const std::string&, const std::string&, ads::claims::ClaimDone done) {
      done(ads::claims::ClaimAnswer{.granted = true, .rewardAmount = 1, .rewardName = "Life"});
    });
    FestivalLivesWiringTest::SetUp();
  }
  void TearDown() override {
    // The base shuts the program down first; the front it was using is taken away only after that.
    FestivalLivesWiringTest::TearDown();
    ads::rewarded::ResetForTests();
  }
  // Handed over by address, so it has to last until the ads are reset in TearDown; as a member of
  // the fixture it does.
  adstest::FakeFront front_;
};

TEST_F(FestivalAdWiringTest, AGrantedFestivalAdWithNoScreenWaitingPaysItsLife) {
  ASSERT_NE(OpenTheFestival(), nullptr);
  // The recharge period begins now, so the life gained below can only come from the ad.
  FestivalProgress::SetLifeEnergy(
      events::festival::LifeEnergyData{.startTime = LLUtilities::ServerDateTime::GetUnixStyleTime(),
                                       .lifeEnergy = 2,
                                       .currentPhase = events::festival::LifeEnergyData::LifeEnergyPhase::Recharging});
  // Capturing starts before the grant, so a complaint about a reward with no hook would be caught
  // and fail the last check.
  engine::LogCapture log;
  // The grant is raised on the front directly, without a screen having asked for an ad, which
  // leaves the attached hook as the one way for the life to be paid: 2 becomes 3.
  front_.RewardAdRewardGivenEvent.Raise(
      ads::system::AdBaseInfo{"AppLovin", "rv-unit-1", "AppLovin", "Rvf_Energy_Regain", "REWARDED", "imp-late"},
      std::string("life"), std::int64_t{1});
  for (int i = 0; i < 5; ++i) engine_.Step(kFrame);
  EXPECT_EQ(FestivalProgress::LifeEnergy().lifeEnergy, 3);
  EXPECT_FALSE(log.Contains("no feature attached its reward"));
}

}  // namespace
}  // namespace festivalwiring
