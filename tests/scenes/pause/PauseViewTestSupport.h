#pragma once
// The view tests' screen (support/ViewTestSupport.h) with a street scene's
// host around the pause view: the screen host with a recording level screen,
// the pause state wired to the view, the main menu's counters on the view's
// menu HUD, and the few links the pause screen reads to show itself.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/pause/PauseMenuState.h"
#include "contracts/CityMapLive.h"
#include "contracts/LevelScreen.h"
#include "contracts/Settings.h"
#include "contracts/events/Festival.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/pause/PauseView.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/ViewTestSupport.h"

namespace pauseview {

using engine::GameObject;

class LevelScreen : public MenuState {
  TRV_COMPONENT(LevelScreen, "LevelScreen")
};

// The city map's menu HUD (here the view's) and the level screen's views.
struct ViewLinks : contracts::CityMapLive, contracts::LevelScreen {
  engine::Ref<GameObject> hud;
  engine::Ref<GameObject> levelHud;
  engine::Ref<GameObject> levelView;
  void LoadNextScene(int) override {}
  void EnableOfferButton() override {}
  void CheckChallengeTrigger() override {}
  void settingChallengeUI() override {}
  GameObject* menuHUD() override { return hud.get(); }
  GameObject* allLevelsCompletedPopUp() override { return nullptr; }
  GameObject* inGameHUD() override { return levelHud.get(); }
  GameObject* bgOverlay() override { return nullptr; }
  void OnClickPauseButton() override {}
  GameObject* gamePlay() override { return levelView.get(); }
};

struct Recorded : contracts::Settings, contracts::Festival {
  std::vector<std::string> calls;
  bool enabled() override { return false; }
  void set_enabled(bool value) override { calls.push_back(value ? "settings open" : "settings closed"); }
  void OnSettingsBack() override {}
  bool IsPauseMenuRVFPopUpActive() override { return false; }
  bool OnBack() override { return false; }
  void OpenLevelExitScreenPopup(bool) override { calls.push_back("festival exit"); }
  void OpenRestartLevelScreenPopup() override { calls.push_back("festival restart"); }
};

using viewtest::Channel;
using viewtest::ImageRect;
using viewtest::InkIn;

// Public: the table-driven suites check their rows through the fixture.
class PauseViewTest : public viewtest::ViewTest {
 public:
  // The view in a street scene's host, the level playing; festivalStreet
  // shows the festival's two buttons.
  void BuildScene(bool festivalStreet = false) {
    view = pausescene::BuildPauseView();
    {
      engine::ConstructionScope scope;
      GameObject* hostObject = GameObject::Create("MenuSystem");
      host = hostObject->AddComponent<MenuSystem>();
      host->set_enabled(false);  // its own start-up is not under test
      level = hostObject->AddComponent<LevelScreen>();
      level->stateID = StateID::InGameState;
      pause = hostObject->AddComponent<PauseMenuState>();
      host->states = {level, pause};
      menu = GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
      menu->menuHUD = view.menuHUD;
      menu->menuHudTotalCoins = view.menuHudTotalCoins;
      menu->menuHudTotalGolds = view.menuHudTotalGolds;
    }
    pausescene::WirePauseMenuState(view, *pause, festivalStreet);
    links = std::make_shared<ViewLinks>();
    links->hud = view.menuHUD;
    links->levelHud = view.inGameHUD;
    links->levelView = view.gamePlay;
    engine().SetService<contracts::CityMapLive>(std::static_pointer_cast<contracts::CityMapLive>(links));
    engine().SetService<contracts::LevelScreen>(std::static_pointer_cast<contracts::LevelScreen>(links));
    recorded = std::make_shared<Recorded>();
    engine().SetService<contracts::Settings>(std::static_pointer_cast<contracts::Settings>(recorded));
    engine().SetService<contracts::Festival>(std::static_pointer_cast<contracts::Festival>(recorded));
    host->currentState = level;
    host->currentStateID = StateID::InGameState;
  }

  // The level's pause button.
  void Pause() {
    host->changeState(StateID::PauseMenuState, false);
    Step();
  }

  pausescene::PauseView view;
  MenuSystem* host = nullptr;
  LevelScreen* level = nullptr;
  PauseMenuState* pause = nullptr;
  MainMenuState* menu = nullptr;
  std::shared_ptr<ViewLinks> links;
  std::shared_ptr<Recorded> recorded;

 protected:
  // Beyond the view's statics: the saved preferences, the screen host and the
  // screens, the signal hub and the game clock's scale the pause changes.
  void ResetStatics() override {
    engine::PlayerPrefs::ResetForTests();
    ViewTest::ResetStatics();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    PauseMenuState::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }
};

// Pixels inside r close to `color`: where that colour was painted.
inline int PaintedIn(const engine::Image& image, engine::Rect r, engine::Color color) {
  const int cr = Channel(color.r), cg = Channel(color.g), cb = Channel(color.b);
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
      engine::Rgba p = image.at(x, y);
      if (std::abs(p.r - cr) + std::abs(p.g - cg) + std::abs(p.b - cb) < 24) ++n;
    }
  return n;
}

}  // namespace pauseview
