// The cloud curtain and the transition that loads the next scene behind it.

#include <gtest/gtest.h>

#include "MenuSystemTestSupport.h"
#include "contracts/CityMapLive.h"
#include "contracts/LevelMapStatics.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"

using namespace menusystem_test;
using S = StateID;

namespace {

engine::AnimatorControllerPtr CurtainController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* trigger : {"CloudClose", "CloudOpen", "CloudZoomOpen"})
    controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
  return controller;
}

class CurtainTest : public MenuSystemTest {
 protected:
  void SetUp() override {
    MenuSystemTest::SetUp();
    parent = Object("CloudParent");
    cloud = Object("Cloud", parent);
    closed = Object("ClosedCloud", cloud);
    animator = cloud->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(CurtainController());
    host->cloudObject = cloud;
    host->closedCloudObject = closed;
    host->cloudAnimator = animator;
    // Scenes the transitions may load; each says which one came up.
    for (const char* name : {"MainMenu", "City3", "City25", "RVF1"}) {
      std::string scene = name;
      engine::SceneManager::RegisterScene(scene, [scene] { engine::GameObject::Create("Loaded " + scene); });
    }
    Step(1, 0.25f);  // the host starts: no screen in its list yet
    initialScene = ActiveScene();
  }

  std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

  engine::GameObject* parent = nullptr;
  engine::GameObject* cloud = nullptr;
  engine::GameObject* closed = nullptr;
  engine::Animator* animator = nullptr;
  std::string initialScene;
};

TEST_F(CurtainTest, CloudStateTransitionPlaysTheCurtainAndBlocksTaps) {
  struct Case {
    int index;
    const char* trigger;  // null: none
    bool closedShown;
    bool curtainShown;
  };
  const Case cases[] = {
      {0, "CloudClose", true, true},
      {1, "CloudZoomOpen", false, false},
      {2, "CloudOpen", false, false},
      {5, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    MenuSystem::isBackDisabled = false;
    animator->Rebind();
    parent->SetActive(false);
    cloud->SetActive(false);
    closed->SetActive(true);

    host->CloudStateTransition(c.index);
    for (const char* trigger : {"CloudClose", "CloudOpen", "CloudZoomOpen"})
      EXPECT_EQ(animator->GetBool(trigger), c.trigger && std::string(trigger) == c.trigger) << trigger;
    EXPECT_EQ(closed->activeSelf(), c.closedShown);
    EXPECT_EQ(parent->activeSelf() && cloud->activeSelf(), c.curtainShown);
    EXPECT_TRUE(MenuSystem::isBackDisabled);
  }

  // Both chef modes at once leave the taps free.
  MenuSystem::isBackDisabled = false;
  Global::isSuperChefGameMode = true;
  Global::isPelbinEventGameMode = true;
  host->CloudStateTransition(0);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  Global::isPelbinEventGameMode = false;
  host->CloudStateTransition(0);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
}

TEST_F(CurtainTest, CloseStartsFromTheCurtainsInitialPose) {
  host->CloudStateTransition(2);
  EXPECT_TRUE(animator->GetBool("CloudOpen"));
  host->CloudStateTransition(0);
  // The pending open was dropped by the reset; only the close is asked for.
  EXPECT_FALSE(animator->GetBool("CloudOpen"));
  EXPECT_TRUE(animator->GetBool("CloudClose"));
}

TEST_F(CurtainTest, TransitionLoadsTheSceneTheCurrentScreenLeadsTo) {
  struct Case {
    const char* name;
    S screen;
    bool gamePlay;
    int city;
    const char* scene;  // the scene active afterwards
    const char* previousScene;
  };
  const Case cases[] = {
      {"pause screen", S::PauseMenuState, false, 2, "MainMenu", ""},
      {"result screen", S::LevelResultState, false, 2, "MainMenu", "City3"},
      {"kitchen upgrade", S::UpgradeMenuState, false, 2, "MainMenu", ""},
      {"exterior upgrade", S::ExteriorUpgradeState, false, 2, "MainMenu", ""},
      {"super chef", S::SuperChefUIState, false, 2, "MainMenu", ""},
      {"chef event", S::PelbinEventUIState, false, 2, "MainMenu", ""},
      {"level map back to the city map", S::LevelSelectionState, false, 2, "MainMenu", ""},
      {"level map into a level", S::LevelSelectionState, true, 2, "City3", ""},
      {"level map into the festival", S::LevelSelectionState, true, 24, "RVF1", ""},
      {"store has no scene to go to", S::StoreMenuState, false, 2, "", "kept"},
      {"main menu has no scene to go to", S::MainMenuState, false, 2, "", "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Screens({c.screen});
    host->changeState(c.screen, false);
    auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
    levelMap->journal = &journal;
    levelMap->hud = Object("MenuHUD", Object("MenuHUDRoot"));
    Global::set_isBGMusicOn(false);
    Global::isGamePlayState = c.gamePlay;
    Global::cityID = c.city;
    Global::previousSceneName = "kept";
    Global::loadInteriorUpgradeScreen = true;
    const std::string before = ActiveScene();

    host->StartStateTransition();
    Step(1, 0.5f);
    EXPECT_EQ(ActiveScene(), before);  // a full second of game time first
    Step(3, 0.5f);
    EXPECT_EQ(ActiveScene(), *c.scene ? std::string(c.scene) : before);
    EXPECT_EQ(Global::previousSceneName, c.previousScene);
    const bool toCityMap = std::string(c.scene) == "MainMenu";
    EXPECT_EQ(Global::loadCitySelectionState, toCityMap);
    EXPECT_EQ(levelMap->fromLevelResult, c.screen == S::LevelResultState);
    // Only leaving a street's level map drops the other load flags.
    EXPECT_EQ(Global::loadInteriorUpgradeScreen, !(c.screen == S::LevelSelectionState && !c.gamePlay));
  }
}

// A screen with no scene to go to that is up when the curtain has closed
// (the quests screen a level map's tap opened while the curtain was closing)
// gets the curtain opened again: nothing else would, and the closed curtain
// would hold the player for good.
TEST_F(CurtainTest, AClosedCurtainOverAScreenWithNoSceneToGoToOpensAgain) {
  for (S screen : {S::AchievementState, S::StoreMenuState, S::MainMenuState}) {
    SCOPED_TRACE(static_cast<int>(screen));
    TearDown();
    SetUp();
    Screens({S::LevelSelectionState, screen});
    host->changeState(S::LevelSelectionState, false);
    host->CloudStateTransition(0);
    host->changeState(screen, true);
    host->StartStateTransition();  // the close animation's end
    Step(4, 0.5f);
    EXPECT_TRUE(animator->GetBool("CloudOpen"));
    EXPECT_EQ(host->currentStateID, screen);
  }
}

TEST_F(CurtainTest, ResultScreenRecordsWhenTheCityMapLoadBegan) {
  Screens({S::LevelResultState});
  host->changeState(S::LevelResultState, false);
  Global::cityID = 0;
  host->StartStateTransition();
  Step(4, 0.5f);
  EXPECT_EQ(Global::previousSceneName, "City1");
  EXPECT_FLOAT_EQ(Global::loadTime, 1.25f);  // started at 0.25 s, one second of game time later
}

TEST_F(CurtainTest, CityMapHandsTheStreetToTheCityMapUnlessItSwitchesMaps) {
  Screens({S::CitySelectionState});
  host->changeState(S::CitySelectionState, false);
  auto cityMap = Provide<contracts::CityMapLive>(std::make_shared<FakeCityMap>());
  cityMap->journal = &journal;
  Global::cityID = 6;
  journal.clear();

  host->switchingMaps = true;
  host->StartStateTransition();
  Step(4, 0.5f);
  EXPECT_TRUE(journal.empty());

  host->switchingMaps = false;
  host->StartStateTransition();
  Step(4, 0.5f);
  EXPECT_EQ(journal, (Journal{"city LoadNextScene 6"}));
}

TEST_F(CurtainTest, LevelMapWaitsForTheMusicFadeWhenMusicIsOn) {
  SoundManager* sound = AddSoundManager();
  Screens({S::LevelSelectionState});
  host->changeState(S::LevelSelectionState, false);
  auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
  levelMap->journal = &journal;
  // Kept across the scene load so that the test can look at them afterwards.
  auto* hudRoot = Object("HudRoot");
  auto* selectRoot = Object("LevelSelectRoot");
  engine::DontDestroyOnLoad(hudRoot);
  engine::DontDestroyOnLoad(selectRoot);
  levelMap->hud = Object("MenuHUD", hudRoot);
  levelMap->selectScreen = Object("LevelSelect", selectRoot);
  Global::isGamePlayState = true;
  Global::cityID = 2;
  Global::set_isBGMusicOn(true);

  host->StartStateTransition();
  // The transition stops the music, but the level map's fade still owns the volume.
  sound->bgMusicSource->set_volume(0.4f);
  Step(6, 0.5f);
  EXPECT_EQ(ActiveScene(), initialScene);
  EXPECT_TRUE(levelMap->hud->activeSelf());

  sound->bgMusicSource->set_volume(0.0f);
  Step(1, 0.5f);
  EXPECT_EQ(ActiveScene(), "City3");
  EXPECT_FALSE(levelMap->hud->activeSelf());
  EXPECT_FALSE(hudRoot->activeSelf());
  EXPECT_FALSE(levelMap->selectScreen->activeSelf());
  EXPECT_FALSE(selectRoot->activeSelf());
}

TEST_F(CurtainTest, TransitionStopsEffectsAndMusicFirst) {
  SoundManager* sound = AddSoundManager();
  sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  sound->PlaySFX(SoundState::SFX_CLOUD_WOOSH, false);
  ASSERT_FALSE(SoundManager::sfxSourceList.empty());
  host->StartStateTransition();
  EXPECT_TRUE(SoundManager::sfxSourceList.empty());
  EXPECT_FALSE(sound->bgMusicSource->isPlaying());
}

// A street scene as the curtain cycle reaches it: a host with a curtain and a
// level map screen.
void BuildStreetScene() {
  auto* hostObject = engine::GameObject::Create("MenuSystem");
  auto* parent = engine::GameObject::Create("CloudParent");
  auto* cloud = engine::GameObject::Create("Cloud", parent->transform());
  auto* closed = engine::GameObject::Create("ClosedCloud", cloud->transform());
  parent->SetActive(false);
  auto* animator = cloud->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(CurtainController());
  auto* levelMap = hostObject->AddComponent<RecordingScreen>();
  levelMap->stateID = StateID::LevelSelectionState;
  auto* host = hostObject->AddComponent<MenuSystem>();
  host->states.push_back(levelMap);
  host->cloudObject = cloud;
  host->closedCloudObject = closed;
  host->cloudAnimator = animator;
}

TEST_F(CurtainTest, CurtainCycleOfAStreetChange) {
  engine::SceneManager::RegisterScene("City1", [] {
    engine::ConstructionScope scope;
    BuildStreetScene();
  });
  Screens({S::CitySelectionState});
  host->changeState(S::CitySelectionState, false);
  // The city map loads the street scene; the street opens on its level map.
  struct CityMapLoader : FakeCityMap {
    void LoadNextScene(int cityIndex) override {
      engine::SceneManager::LoadScene("City" + std::to_string(cityIndex + 1));
    }
  };
  Provide<contracts::CityMapLive>(std::make_shared<CityMapLoader>());
  Global::cityID = 0;
  Global::loadLevelSelectionScreen = true;

  host->CloudStateTransition(0);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  host->StartStateTransition();  // the close animation's end
  Step(2, 0.5f);                 // one second later the street is loaded at the frame's end
  ASSERT_EQ(ActiveScene(), "City1");

  Step(1, 0.125f);  // the new host starts behind the closed curtain
  MenuSystem* street = MenuSystem::instance();
  ASSERT_NE(street, nullptr);
  EXPECT_NE(street, host);
  EXPECT_EQ(street->CurrentStateID(), S::LevelSelectionState);
  EXPECT_TRUE(street->closedCloudObject->activeInHierarchy());
  Step(5, 0.125f);
  EXPECT_TRUE(street->cloudAnimator->GetBool("CloudOpen"));
  EXPECT_FALSE(street->closedCloudObject->activeSelf());
}

}  // namespace
