// The game's side of the account module: the first-login reward's record
// as the module reads and writes it (and as the cloud copy carries it), the
// game data port over the wallet, the screens, the texts and the logout
// question, and the gem trail that ends the reward screen.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/CloudSave.h"
#include "contracts/MainMenu.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "services/accounts/cvlogin/game/AccountGameInstall.h"
#include "services/accounts/cvlogin/game/CVGameDataWrapper.h"
#include "services/accounts/cvlogin/game/CVProgressionKeys.h"
#include "services/accounts/cvlogin/game/CVProgressionManager.h"
#include "services/accounts/cvlogin/game/CvTrailEffectHandler.h"
#include "services/store/trails/RewardTrails.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"
#include "ui/genericui/GenericUi.h"

namespace {

using Corvane::Games::CvLogin::CVGameDataWrapper;
using Corvane::Games::CvLogin::CVProgressionManager;
using Corvane::Games::CvLogin::CvTrailEffectHandler;
using Corvane::Games::CvLogin::ICVProgressionManager;
using Corvane::Games::CvLogin::IGameDataWrapper;
using Record = Corvane::Games::LoginFlow::Modals::CVProgressionData;
using engine::GameObject;
using Vessik::Core::Dependency::DependencyResolver;

class CloudCopy : public contracts::CloudSave {
 public:
  void SaveAllDataToCloud() override { ++saves; }
  int saves = 0;
};

// The HUD's currency display; what the caller's action saw of it is noted.
class Treasury : public contracts::MainMenu {
 public:
  void UpdateTreasury() override { ++updates; }
  void set_dontUpdateHUD(bool value) override { held = value; }
  int updates = 0;
  bool held = true;
};

const SavedKey& ProgressKey() { return accounts::cvlogin::game::kCVProgressionKeys["CVLoginProgress"]; }

class AccountGameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DependencyResolver::ResetForTests();
    CoroutineScheduler::ResetForTests();
    MenuSystem::ResetForTests();
    engine().SetService<engine::PreferenceStore>(prefs_);
    engine().SetService<contracts::CloudSave>(cloud_);
    engine().SetService<contracts::MainMenu>(treasury_);
    accounts::cvlogin::game::InstallForRun(engine());
    progression_ = DependencyResolver::Resolve<ICVProgressionManager>();
    game_ = DependencyResolver::Resolve<IGameDataWrapper>();
  }
  void TearDown() override {
    engine::Time::set_timeScale(1);
    CoroutineScheduler::ResetForTests();
    MenuSystem::ResetForTests();
    DependencyResolver::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // Whole frames of 0.05 s for `seconds` of game time.
  void Run(float seconds) {
    for (float t = 0; t + 0.025f < seconds; t += 0.05f) Step(1, 0.05f);
  }
  // The HUD's gem counter the trail flies to.
  static void MakeHud() {
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<engine::ui::Canvas>();
    auto* holder = hud->AddComponent<store::trails::IapTrailEffectHudDataHolder>();
    GameObject* gems = GameObject::Create("GemCounter", hud->transform());
    gems->AddComponent<engine::ui::RectTransform>()->set_sizeDelta({100, 40});
    gems->transform()->set_position({1200, 650, 0});
    holder->GemHudPos = gems;
  }

  std::shared_ptr<engine::MemoryPreferenceStore> prefs_ = std::make_shared<engine::MemoryPreferenceStore>();
  std::shared_ptr<CloudCopy> cloud_ = std::make_shared<CloudCopy>();
  std::shared_ptr<Treasury> treasury_ = std::make_shared<Treasury>();
  std::shared_ptr<ICVProgressionManager> progression_;
  std::shared_ptr<IGameDataWrapper> game_;
};

// ------------------------------------------------------------------ the reward record

TEST_F(AccountGameTest, TheSavedRecordReadsAsTheModuleWroteItAndADamagedOneNeverPaysAgain) {
  struct Case {
    const char* what;
    std::optional<const char*> saved;
    bool canClaim;
    bool claimed;
  };
  const Case cases[] = {
      {"nothing saved", std::nullopt, false, false},
      {"an empty text", "", false, false},
      {"earned", R"({"canClaimReward":true,"isRewardClaimed":false})", true, false},
      {"claimed", R"({"canClaimReward":true,"isRewardClaimed":true})", true, true},
      {"one field only", R"({"canClaimReward":true})", true, false},
      // A damaged record counts as claimed: the gems are never paid twice.
      {"not JSON", "{canClaim", true, true},
      {"a list", "[true,false]", true, true},
  };
  for (const Case& c : cases) {
    if (c.saved)
      ProgressKey().SetString(*c.saved);
    else
      ProgressKey().Delete();
    const Record read = progression_->CVProgressionData();
    EXPECT_EQ(read.canClaimReward, c.canClaim) << c.what;
    EXPECT_EQ(read.isRewardClaimed, c.claimed) << c.what;
  }
  EXPECT_EQ(cloud_->saves, 0) << "reading asked for a cloud save";
}

TEST_F(AccountGameTest, EveryWriteSavesTheRecordAndAsksForACloudCopyAndTheDeleteAsksNone) {
  Record earned;
  earned.canClaimReward = true;
  progression_->set_CVProgressionData(earned);
  EXPECT_EQ(ProgressKey().GetString(), R"({"canClaimReward":true,"isRewardClaimed":false})");
  EXPECT_EQ(cloud_->saves, 1);

  progression_->SaveAllProgressionData();
  EXPECT_EQ(ProgressKey().GetString(), R"({"canClaimReward":true,"isRewardClaimed":false})");
  EXPECT_EQ(cloud_->saves, 2);

  progression_->ResetGameData();
  EXPECT_EQ(ProgressKey().GetString(), R"({"canClaimReward":false,"isRewardClaimed":false})");
  EXPECT_EQ(cloud_->saves, 3);

  progression_->DeletePlayerPrefsData();
  EXPECT_FALSE(ProgressKey().Has());
  progression_->DeletePlayerPrefsData();  // nothing left to delete
  EXPECT_EQ(cloud_->saves, 3);
  EXPECT_FALSE(progression_->CVProgressionData().canClaimReward);
}

TEST_F(AccountGameTest, TheCloudCopyCarriesTheRecordAndADamagedRestoreKeepsTheDevicesOne) {
  ProgressKey().SetString(R"({"canClaimReward":true,"isRewardClaimed":true})");
  EXPECT_EQ(accounts::cvlogin::game::ProgressionRecordForCloud(),
            std::optional<std::string>(R"({"canClaimReward":true,"isRewardClaimed":true})"));

  // A claim made on another device comes back with its copy.
  ProgressKey().SetString(R"({"canClaimReward":true,"isRewardClaimed":false})");
  accounts::cvlogin::game::RestoreProgressionRecordFromCloud(R"({"canClaimReward":true,"isRewardClaimed":true})");
  EXPECT_TRUE(progression_->CVProgressionData().isRewardClaimed);
  EXPECT_EQ(cloud_->saves, 1) << "the restored record asks for a cloud save itself";

  accounts::cvlogin::game::RestoreProgressionRecordFromCloud("not a record");
  EXPECT_EQ(ProgressKey().GetString(), R"({"canClaimReward":true,"isRewardClaimed":true})");
  EXPECT_EQ(cloud_->saves, 1);

  // Without the port registered the snapshot keeps its own record.
  DependencyResolver::ResetForTests();
  EXPECT_EQ(accounts::cvlogin::game::ProgressionRecordForCloud(), std::nullopt);
  accounts::cvlogin::game::RegisterPorts();
  EXPECT_EQ(DependencyResolver::Resolve<ICVProgressionManager>(), progression_)
      << "registering again hands out the run's same manager";
}

// ------------------------------------------------------------------ the game data port

// The settings screen opens over the city map, the level map and a paused
// level: its login button answers on each of them (it was grey and dead over
// the level map).
TEST_F(AccountGameTest, TheAccountButtonsMayBeUsedWhereverTheSettingsOpenAndOnTheLoadingScene) {
  EXPECT_TRUE(game_->CanEnableCVLogOutButton()) << "the loading scene has no screen machine";
  MenuSystem* host = GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
  struct Case {
    StateID screen;
    bool usable;
  };
  const Case cases[] = {{StateID::CitySelectionState, true}, {StateID::LevelSelectionState, true},
                        {StateID::PauseMenuState, true},     {StateID::InGameState, false},
                        {StateID::MainMenuState, false},     {StateID::UpgradeMenuState, false}};
  for (const Case& c : cases) {
    host->currentStateID = c.screen;
    EXPECT_EQ(game_->CanEnableCVLogOutButton(), c.usable) << static_cast<int>(c.screen);
  }
}

TEST_F(AccountGameTest, AReturningPlayerHasWonTheFirstLevelAndGemsAndTheBackKeyLockAreTheGames) {
  EXPECT_FALSE(game_->IsOldUser()) << "a new player";
  Global::starsAchievedPerLevel[1] = 3;
  Global::SaveStarsAchievedForLevel(1);
  EXPECT_FALSE(game_->IsOldUser()) << "stars on another level do not count";
  Global::starsAchievedPerLevel[0] = 1;
  Global::SaveStarsAchievedForLevel(0);
  EXPECT_TRUE(game_->IsOldUser());

  GameManagerWallet::set_TG(40);
  game_->GiveGems(5);
  EXPECT_EQ(GameManagerWallet::TG(), 45);
  game_->GiveGems(-5);
  EXPECT_EQ(GameManagerWallet::TG(), 45) << "a negative amount takes nothing";

  game_->set_IsBackBtnDisabled(true);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  game_->set_IsBackBtnDisabled(false);
  EXPECT_FALSE(game_->IsBackBtnDisabled());
}

TEST_F(AccountGameTest, TheLogoutQuestionRunsYesAndItsNoEndsEvenWithoutTheScenesCloseBinding) {
  Corvane::Tarvello::Generi::Ui::GenericUiDependencies::Initialize();
  auto generic = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
  ASSERT_TRUE(generic);
  // The popup as a scene without its close bindings would give it: its
  // buttons run only the actions they are given.
  GameObject* root = GameObject::Create("GenericPopup");
  auto* popup = root->AddComponent<Corvane::Tarvello::Generi::Ui::GenericUiPopup>();
  popup->btnYes = GameObject::Create("YesButton", root->transform())->AddComponent<engine::ui::Button>();
  popup->btnNo = GameObject::Create("NoButton", root->transform())->AddComponent<engine::ui::Button>();
  popup->btnOk = GameObject::Create("OkButton", root->transform())->AddComponent<engine::ui::Button>();
  root->SetActive(false);
  generic->popup = popup;

  int loggedOut = 0;
  game_->ShowConfirmationPopup([&loggedOut] { ++loggedOut; });
  ASSERT_TRUE(root->activeSelf());
  // No presses No through the popup's back handling, whose No is the same
  // handling again: it must come back.
  popup->btnNo->onClick.Invoke();
  EXPECT_TRUE(generic->OnBack());
  EXPECT_EQ(loggedOut, 0);

  game_->ShowConfirmationPopup([&loggedOut] { ++loggedOut; });
  popup->btnYes->onClick.Invoke();
  EXPECT_EQ(loggedOut, 1);
}

// ------------------------------------------------------------------ the gem trail

TEST_F(AccountGameTest, TheCallersActionRunsOneSecondAfterTheTrailArrivesAfterTheHudRefresh) {
  MakeHud();
  GameObject* screen = GameObject::Create("RewardScreen");
  screen->SetActive(false);
  auto* trail = screen->AddComponent<CvTrailEffectHandler>();
  trail->trailStartRect = engine::Rect(600, 300, 80, 80);
  trail->animationHandler = GameObject::Create("Trails")->AddComponent<store::trails::IAPAnimationHandler>();
  trail->animationHandler->trailData = store::trails::IAPAnimationHandler::DefaultTrailData();
  screen->SetActive(true);
  // A second listener (another screen's) plays its trail too.
  GameObject* other = GameObject::Create("OtherTrail");
  other->AddComponent<CvTrailEffectHandler>();

  int ran = 0;
  int treasuryWhenRan = -1;
  game_->StartTrailEffect([&] {
    ++ran;
    treasuryWhenRan = treasury_->updates;
  });
  // The pieces start after 0.5 s and land 0.5 s later; the action 1 s after.
  Run(1.9f);
  EXPECT_EQ(ran, 0) << "the action ran before the trail had arrived and a second had passed";
  EXPECT_EQ(treasury_->updates, 1) << "the HUD is refreshed when the trail arrives";
  EXPECT_FALSE(treasury_->held);
  Run(0.3f);
  EXPECT_EQ(ran, 1) << "the action runs once, however many trails played";
  EXPECT_EQ(treasuryWhenRan, 1);
  Run(3.0f);
  EXPECT_EQ(ran, 1);
}

TEST_F(AccountGameTest, WithoutATrailToPlayTheCallersActionStillRunsSoTheRewardScreenCanClose) {
  struct Case {
    const char* what;
    bool hud;
    bool handler;
  };
  const Case cases[] = {
      {"no handler on the screen, no HUD", false, false},
      {"a handler, but no HUD counter to fly to", false, true},
      {"no handler, the scene's own trail player flies", true, false},
  };
  for (const Case& c : cases) {
    if (c.hud) MakeHud();
    GameObject* screen = GameObject::Create("RewardScreen");
    if (c.handler) screen->AddComponent<CvTrailEffectHandler>();
    int ran = 0;
    game_->StartTrailEffect([&ran] { ++ran; });
    Run(2.6f);
    EXPECT_EQ(ran, 1) << c.what;
    engine::DestroyImmediate(screen);
    if (GameObject* hud = GameObject::Find("HUD")) engine::DestroyImmediate(hud);
  }
}

// Every text the account module's game side and views ask the game for is in
// the packaged table, in every language (a missing one shows its key).
TEST_F(AccountGameTest, EveryKeyTheAccountScreensAskForIsInThePackagedTable) {
  Localization::ResetForTests();
  for (const std::string& language : Localization::knownLanguages()) {
    SCOPED_TRACE(language);
    Localization::set_language(language);
    for (const char* key :
         {Corvane::Games::CvLogin::CVGameDataWrapper::kLogoutQuestionKey, "cvLoginRewardTitle", "cvLoginRewardText",
          "cvRegistrationCompleteTitle", "cvRegistrationCompleteText", "cvTapToClaim"}) {
      SCOPED_TRACE(key);
      EXPECT_TRUE(Localization::Exists(key));
      EXPECT_FALSE(Localization::Get(key).empty());
      EXPECT_NE(Localization::Get(key), key);
    }
  }
  Localization::ResetForTests();
}

}  // namespace
