// The e-mail account module's game side in the running program: the ports
// the module resolves are the game's, the city map's entry check reads the
// first-login reward's record and the popup queue's reward turn opens the
// account popup layer's reward screen, and the back key on the city map, the
// level map and the store goes to the account popup layer first.
//
// The popup layer is the scene's own when the menu scene carries one;
// otherwise the test places a layer with plain views, as a scene would.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "ProgramInProcess.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CVUIView.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/game/CVGameDataWrapper.h"
#include "services/accounts/cvlogin/game/CVProgressionKeys.h"
#include "services/accounts/cvlogin/game/CVProgressionManager.h"
#include "state/global/Global.h"

namespace {

using contracts::CvLoginScreen;
using Corvane::Games::CvLogin::CVUIManager;
using Corvane::Games::CvLogin::CVUIView;
using programtest::Screen;
using Vessik::Core::Dependency::DependencyResolver;

constexpr float kAccountsFrame = 1.0f / 30.0f;
constexpr const char* kAccountsEarned = R"({"canClaimReward":true,"isRewardClaimed":false})";
constexpr const char* kAccountsClaimed = R"({"canClaimReward":true,"isRewardClaimed":true})";

const SavedKey& AccountsProgressKey() { return accounts::cvlogin::game::kCVProgressionKeys["CVLoginProgress"]; }

class AccountsWiringTest : public programtest::ProgramInProcessTest {
 protected:
  AccountsWiringTest() : ProgramInProcessTest("accounts-wiring", "AccountsWiring#1") {}
  void SetUp() override {
    // The account layer's singleton outlives a run's quit in the process.
    CVUIManager::ResetForTests();
    ProgramInProcessTest::SetUp();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    programtest::ReturningPastaPlayer(6, 7, 10);
    Global::set_IsDemoLevelCompleted(true);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kAccountsFrame);
  }
  void Open(StateID id) {
    MenuSystem::instance()->changeState(id, true);
    Frames(10);
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine_.Step(kAccountsFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    engine_.Step(kAccountsFrame);
  }

  // The scene's account popup layer, or one placed with a plain view for
  // each screen the test opens.
  CVUIManager* PopupLayer() {
    if (CVUIManager* layer = CVUIManager::Me()) return layer;
    engine::GameObject* host = engine::GameObject::Create("AccountPopupLayerForTest");
    host->SetActive(false);
    auto* layer = host->AddComponent<CVUIManager>();
    for (CvLoginScreen type : {CvLoginScreen::Register, CvLoginScreen::RewardScreen}) {
      engine::GameObject* viewObject =
          engine::GameObject::Create("AccountView" + std::to_string(static_cast<int>(type)), host->transform());
      viewObject->SetActive(false);
      auto* view = viewObject->AddComponent<CVUIView>();
      view->cvPopupType = type;
      layer->availablePopups.emplace_back(view);
    }
    host->SetActive(true);
    return CVUIManager::Me();
  }
  static bool ViewShown(CVUIManager* layer, CvLoginScreen type) {
    CVUIView* view = layer->GetPopUp(type);
    return view && view->gameObject()->activeInHierarchy();
  }
};

TEST_F(AccountsWiringTest, TheModulesPortsAreTheGamesAndTheCityMapOffersAnEarnedRewardThroughTheQueue) {
  ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(Screen());
  auto progression = DependencyResolver::Resolve<Corvane::Games::CvLogin::ICVProgressionManager>();
  auto game = DependencyResolver::Resolve<Corvane::Games::CvLogin::IGameDataWrapper>();
  ASSERT_NE(dynamic_cast<Corvane::Games::CvLogin::CVProgressionManager*>(progression.get()), nullptr)
      << "the session's wake registered no game progression manager";
  ASSERT_NE(dynamic_cast<Corvane::Games::CvLogin::CVGameDataWrapper*>(game.get()), nullptr)
      << "the run registered no game data wrapper";

  // The city map's entry check, through the run's cloud-save object.
  CitySelectionState* city = CitySelectionState::instance();
  ASSERT_NE(city, nullptr);
  struct Case {
    const char* what;
    const char* record;
    bool queued;
  };
  const Case cases[] = {
      {"nothing earned", "", false},
      {"earned, not claimed", kAccountsEarned, true},
      {"claimed already", kAccountsClaimed, false},
  };
  CVUIManager* layer = PopupLayer();
  ASSERT_NE(layer, nullptr);
  for (const Case& c : cases) {
    PopUpManager::set_IsCVRewardPopupEnableForUser(false);
    AccountsProgressKey().SetString(c.record);
    city->CheckForCVLoginReward();
    // The queue may already have given the reward its turn.
    EXPECT_EQ(PopUpManager::IsCVRewardPopupEnableForUser() || ViewShown(layer, CvLoginScreen::RewardScreen), c.queued)
        << c.what;
    if (CVUIView* view = layer->GetPopUp(CvLoginScreen::RewardScreen);
        view && ViewShown(layer, CvLoginScreen::RewardScreen))
      view->gameObject()->SetActive(false);
  }
  PopUpManager::set_IsCVRewardPopupEnableForUser(false);
}

TEST_F(AccountsWiringTest, TheQueuesRewardTurnOpensTheAccountLayersRewardScreenAndClearsItsFlag) {
  ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(Screen());
  if (Screen() != StateID::CitySelectionState) Open(StateID::CitySelectionState);
  ASSERT_EQ(Screen(), StateID::CitySelectionState);
  CVUIManager* layer = PopupLayer();
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->GetPopUp(CvLoginScreen::RewardScreen), nullptr) << "the layer has no reward screen";

  PopUpManager* queue = PopUpManager::Instance();
  ASSERT_NE(queue, nullptr);
  // The player closes what the queue opened on arriving (the Zuze popup's
  // introduction, ...), each as it comes.
  for (int i = 0; i < 60; ++i) {
    for (const engine::Ref<PopUp>& e : queue->popUpList)
      if (e && e->IsActive) e->ClosePopup();
    engine_.Step(kAccountsFrame);
  }
  ASSERT_FALSE(queue->isAnyPopupActive);
  // The menu scene's own entry of the reward's turn.
  ASSERT_TRUE(std::any_of(queue->popUpList.begin(), queue->popUpList.end(), [](const engine::Ref<PopUp>& e) {
    return e && e->popUpName == PopupItemList::CvLoginReward;
  })) << "the menu scene has no entry for the first-login reward's turn";
  PopUpManager::set_IsCVRewardPopupEnableForUser(true);
  queue->ReadDetailsForcefully();
  bool shown = false;
  for (int i = 0; i < 300 && !shown; ++i) {
    engine_.Step(kAccountsFrame);
    shown = ViewShown(layer, CvLoginScreen::RewardScreen);
  }
  std::string up;
  for (const engine::Ref<PopUp>& e : queue->popUpList)
    if (e && e->IsActive) up += " " + ToString(e->popUpName);
  EXPECT_TRUE(shown) << "up:" << up << "; the queue's reward turn did not reach the account layer; the queue's head is "
                     << (queue->Head() ? static_cast<int>(queue->Head()->popUpName) : -1) << " of "
                     << queue->autoPopupList.size() << ", a popup up: " << queue->isAnyPopupActive << ", state "
                     << static_cast<int>(PopUpManager::CurrentState());
  EXPECT_FALSE(PopUpManager::IsCVRewardPopupEnableForUser()) << "the turn leaves its flag set";
}

TEST_F(AccountsWiringTest, TheBackKeyOnTheMapsAndTheStoreClosesTheAccountScreenFirst) {
  ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(Screen());
  Global::cityID = 0;
  CVUIManager* layer = PopupLayer();
  ASSERT_NE(layer, nullptr);
  for (StateID screen : {StateID::CitySelectionState, StateID::LevelSelectionState, StateID::StoreMenuState}) {
    SCOPED_TRACE(StateIDName(screen));
    Open(screen);
    ASSERT_EQ(Screen(), screen);
    int closed = 0;
    contracts::Get<contracts::CloudSave>().ShowPopup(CvLoginScreen::Register, [&closed] { ++closed; });
    ASSERT_TRUE(ViewShown(layer, CvLoginScreen::Register));
    Back();
    EXPECT_FALSE(ViewShown(layer, CvLoginScreen::Register)) << "the back key did not reach the account screen";
    EXPECT_EQ(closed, 1);
    Frames(10);
    EXPECT_EQ(Screen(), screen) << "the same press also left the screen";
    // With no account screen left the key is the screen's again.
    EXPECT_FALSE(contracts::Get<contracts::CloudSave>().OnBack());
  }
}

}  // namespace
