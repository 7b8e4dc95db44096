// The offers in the running program, against the local back end: the one
// Offers object the program's "offers" module installs is what the game's
// callers reach: the connection watcher's recovery after a reconnect, the
// popup queue's game-start asks and the level map's starter-pack switch.
// A member a family has not built yet answers on that object from its
// contract's defaults; none of them answers on a stand-in. The reconnect's
// re-read of "TRV_NewStarterPack" is handed to the starter-pack record's
// handler the program registered.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/connectivity/InternetChecker.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "program/ProgramWithBackend.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/startup/StartupViews.h"
#include "services/offers/OffersService.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "state/global/Global.h"

namespace {

using programtest::kFrame;

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// The member answered from the defaults on an object that is not a
// feature's (a stand-in): the caller did not reach the offers.
bool AnsweredByAStandIn(const std::string& member) {
  return Contains(contracts::DefaultsAnswered(), member) && !Contains(contracts::DefaultsAnsweredByFeatures(), member);
}
// The member was asked of the run's Offers object and answered there from
// its contract's defaults (its family has not built it yet).
bool AnsweredByTheOffersObjectsDefaults(const std::string& member) {
  return Contains(contracts::DefaultsAnsweredByFeatures(), member);
}

class OffersCallersWiringTest : public programtest::ProgramWithBackendTest {
 protected:
  OffersCallersWiringTest() : ProgramWithBackendTest("offers-callers-wiring", "OffersCallersWiring#1") {}

  void SetUp() override {
    // The back end serves the game's own remote values.
    std::filesystem::create_directories(data_.path() + "/RemoteConfig");
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/RemoteConfig/RemoteConfigValues.json",
                               data_.path() + "/RemoteConfig/RemoteConfigValues.json",
                               std::filesystem::copy_options::overwrite_existing);
    ProgramWithBackendTest::SetUp();
    // A returning player past the starter pack's first days, the lessons behind.
    programtest::ReturningPastaPlayer(6, 7, 10);
    Global::set_noOfDaysPlayerPlayed(2);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }

  // Each member the caller asks was asked of the run's Offers object, never
  // of a stand-in.
  static void ExpectReached(const char* caller, const std::vector<std::string>& members) {
    for (const std::string& m : members) {
      EXPECT_FALSE(AnsweredByAStandIn(m)) << caller << ": " << m << " was answered by a stand-in, not the offers";
    }
  }
};

TEST_F(OffersCallersWiringTest, TheCallersReachTheOneOffersObjectTheProgramInstalls) {
  ASSERT_TRUE(ReachTheMenus());
  contracts::Offers& served = contracts::Get<contracts::Offers>();
  ASSERT_TRUE(contracts::Served<contracts::Offers>()) << "the offers contract answers from a stand-in";
  ASSERT_NE(dynamic_cast<offers::OffersService*>(&served), nullptr) << "the offers contract is not the offers module's";

  // --- The popup queue's game-start asks: the starter-pack popups it adds
  // on every scene, and the game-start filter of a starter-pack entry.
  PopUpManager* queue = PopUpManager::Instance();
  ASSERT_NE(queue, nullptr);
  contracts::ForgetDefaultsAnswered();
  queue->Init();
  Frames(40);  // past the half second after which the starter-pack popups join
  engine::GameObject* entryObject = engine::GameObject::Create("OffersWiringStarterPackEntry");
  entryObject->SetActive(false);
  PopUp* entry = entryObject->AddComponent<PopUp>();
  entry->popUpName = PopupItemList::StarterPack;
  entry->popUpType = PopUpType::Autopopup;
  queue->popUpList.emplace_back(entry);
  queue->ReadDetailsForcefully();
  ExpectReached("the popup queue", {"Offers::GetPopUpsForAutoPopup", "Offers::HasEligibleOffersForGameStart",
                                    "Offers::IsPopUpEligibleForGameStart"});
  // Until the starter-pack popups are built, their asks answer on the run's
  // object from its defaults: the queue did ask it.
  const bool popupsBuilt = !Contains(contracts::DefaultsAnswered(), "Offers::GetPopUpsForAutoPopup");
  if (!popupsBuilt) {
    EXPECT_TRUE(AnsweredByTheOffersObjectsDefaults("Offers::GetPopUpsForAutoPopup"));
    EXPECT_TRUE(AnsweredByTheOffersObjectsDefaults("Offers::HasEligibleOffersForGameStart"));
  }
  std::erase_if(queue->popUpList, [entry](const engine::Ref<PopUp>& p) { return p.get() == entry; });
  std::erase_if(queue->autoPopupList, [entry](const engine::Ref<PopUp>& p) { return p.get() == entry; });
  engine::Destroy(entryObject);

  // --- The connection watcher: offline, then back online with the server
  // time known, it asks the starter-pack offers to rebuild.
  InternetChecker* watcher = engine::FindObjectOfType<InternetChecker>();
  ASSERT_NE(watcher, nullptr) << "the menus have no connection watcher";
  contracts::ForgetDefaultsAnswered();
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  watcher->CheckRound();
  EXPECT_FALSE(watcher->isInternetAvalaible);
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The loading scene's step that lets the session ask the time service,
  // the back end's.
  ::setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable, server_->baseUrl().c_str(), 1);
  contracts::Get<contracts::Session>().set_canGetTimeFromServer(true);
  MenuSystem::isOnlinePlayer = true;
  watcher->CheckRound();
  ASSERT_TRUE(StepUntil([] { return contracts::Get<contracts::Session>().isServerTimeFetched(); }, 3000))
      << "no server time after the reconnect";
  watcher->CheckRound();
  ExpectReached("the connection watcher",
                {"Offers::HasStarterPackOfferHandler", "Offers::HasOfferCycles", "Offers::ProcessStarterPackData",
                 "Offers::OnInternetConnectionRestored", "Offers::RefreshAllWatchAdSlots"});
  const bool handlerBuilt = !Contains(contracts::DefaultsAnswered(), "Offers::HasStarterPackOfferHandler");
  if (!handlerBuilt) {
    EXPECT_TRUE(AnsweredByTheOffersObjectsDefaults("Offers::HasStarterPackOfferHandler"));
  } else {
    EXPECT_GT(watcher->starterPackRefreshAttemptsAfterReconnect, 0)
        << "the starter-pack offers exist, yet the reconnect did not rebuild them";
  }

  // --- The level map: a returning player's visit lets the starter pack show.
  contracts::ForgetDefaultsAnswered();
  Global::cityID = 0;
  CitySelectionState::isPlayButtonClicked = false;
  Global::loadLevelSelectionScreen = true;
  engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
  ASSERT_TRUE(StepUntil([] { return programtest::Screen() == StateID::LevelSelectionState; }, 600))
      << "the level map did not open";
  Frames(5);
  ExpectReached("the level map", {"Offers::set_canShowStarterPack", "Offers::IsStarterPackExpired"});
  const bool switchBuilt = !Contains(contracts::DefaultsAnswered(), "Offers::set_canShowStarterPack");
  if (!switchBuilt) {
    EXPECT_TRUE(AnsweredByTheOffersObjectsDefaults("Offers::set_canShowStarterPack"));
  }
  // The scene changed, the object did not.
  EXPECT_EQ(&contracts::Get<contracts::Offers>(), &served);
}

TEST_F(OffersCallersWiringTest, TheReconnectsReReadIsHandedToTheStarterPackRecordsHandler) {
  ASSERT_TRUE(ReachTheMenus());
  InternetChecker* watcher = engine::FindObjectOfType<InternetChecker>();
  ASSERT_NE(watcher, nullptr);
  engine::LogCapture log;
  auto handler = Corvane::Tarvello::Dependepncy::DataDependencies::StarterPackFirebaseDataHandler();
  ASSERT_TRUE(handler) << "no handler holds the place of \"TRV_NewStarterPack\"";
  // Once the remote values have come from the back end, the re-read hands
  // the shipped record on.
  EXPECT_TRUE(StepUntil([&] { return watcher->TryRebindStarterPackFromRemoteConfig(); }, 1200))
      << "the shipped record was not handed on";
  EXPECT_TRUE(log.Contains("[SP_RECONNECT_RC_APPLIED]"));
  // The offers' own handler took the record: the re-read reached the feature.
  auto* offers = dynamic_cast<offers::starterpack::StarterPackFirebaseDataHandler*>(handler.get());
  ASSERT_NE(offers, nullptr) << "the starter-pack record's handler is the registry's stand-in ("
                             << typeid(*handler).name() << "): the re-read reaches no feature";
  EXPECT_TRUE(offers->starterPackFirebaseData().has_value()) << "the re-read record was not read by the offers";
}

}  // namespace
