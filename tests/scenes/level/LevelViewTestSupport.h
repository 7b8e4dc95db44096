#pragma once
// The view tests' screen (support/ViewTestSupport.h) with a street scene's
// host around the level view: the screen host with the level screen wired to
// the view and recording pause and missions screens, a level file in a
// private persistent folder, and the level session wired to the HUD.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "core/crypto/CipherSettings.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/level/LevelView.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace levelview {

using engine::GameObject;

class OtherScreen : public MenuState {
  TRV_COMPONENT(OtherScreen, "OtherScreen")
};

using viewtest::Channel;
using viewtest::ImageRect;
using viewtest::InkIn;

// Frames of 1/8 s from the entry: the goals show in the fifth.
constexpr float kFrame = 0.125f;
constexpr int kGoalsShownFrame = 5;

// Public: the table-driven suites check their rows through the fixture.
class LevelViewTest : public viewtest::ViewTest {
 public:
  // A level of street 3: its number, customers, seconds and one-star target.
  void WriteLevel(int level, int customers, int seconds, int target) {
    const int n = level + 3 * Global::totalLevelsPerCity[3];
    std::string object = "{\"ReferenceLevel\":1,\"SIZE\":" + std::to_string(customers) +
                         ",\"TARGET\":" + std::to_string(target) + ",\"TIME\":" + std::to_string(seconds);
    for (int i = 1; i <= customers; ++i)
      object +=
          ",\"C" + std::to_string(i) + "\":\"" + std::to_string(i - 1) + ",1,30," + std::to_string(5 * i) + ",0\"";
    object += "}";
    Utilities::BasicUtilities::WriteFile("LevelData/CityLevelData",
                                         "{\"Level" + std::to_string(n) + "\":[" + object + "]}", true);
  }

  // The view in a street scene's host, with the level screen and the session wired.
  void BuildScene() {
    using Corvane::Framework::Cryptography::CipherSettings;
    CipherSettings::SetForTests({"LevelViewPassword#1", "Salt123456", "IvIvIvIvIvIvIvIv"});
    engine::Paths::set_persistentDataPath(data_.path());
    Global::cityID = 3;
    Global::levelNumber = 7;
    Global::set_isPastaOnBoardingDone(true);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    WriteLevel(7, 6, 150, 240);

    view = levelscene::BuildLevelView();
    {
      engine::ConstructionScope scope;
      GameObject* hostObject = GameObject::Create("MenuSystem");
      host = hostObject->AddComponent<MenuSystem>();
      host->set_enabled(false);  // its own start-up is not under test
      screen = hostObject->AddComponent<InGameState>();
      levelscene::WireInGameState(view, *screen);
      pause = hostObject->AddComponent<OtherScreen>();
      pause->stateID = StateID::PauseMenuState;
      missions = hostObject->AddComponent<OtherScreen>();
      missions->stateID = StateID::AchievementState;
      host->states = {screen, pause, missions};
      session = GameObject::Create("GameManager")->AddComponent<GameManager>();
      session->set_enabled(false);
      levelscene::WireGameManager(view, *session);
    }
  }

  // The host enters the level screen, then the first frames of the level start.
  void EnterAndPlay(int frames) {
    host->changeState(StateID::InGameState, false);
    Step(frames, kFrame);
  }

  levelscene::LevelView view;
  MenuSystem* host = nullptr;
  InGameState* screen = nullptr;
  OtherScreen* pause = nullptr;
  OtherScreen* missions = nullptr;
  GameManager* session = nullptr;

 protected:
  // Beyond the view's statics: the saved preferences, the host, the level
  // screen and session, the level reader, the registries and the clock's scale.
  void ResetStatics() override {
    engine::PlayerPrefs::ResetForTests();
    ViewTest::ResetStatics();
    MenuSystem::ResetForTests();
    InGameState::ResetForTests();
    GameManager::ResetForTests();
    LevelData::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    EncryptDecryptData::ResetForTests();
    Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }
  void TearDown() override {
    ViewTest::TearDown();
    engine::Paths::ResetForTests();
  }

  testing_support::TempFolder data_{"levelview-data"};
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

}  // namespace levelview
