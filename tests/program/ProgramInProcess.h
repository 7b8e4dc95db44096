#pragma once
// A test that runs the program in this process on a profile of its own, and
// the players the program tests set up before the city map.
//
// The saved state's statics, the popup queue's states and the city map's
// session flags (the stat screen's play among them, which decides whether a
// street's level is its challenge level) live for the process, so each test
// starts them afresh, as a new run of the program would; the player data goes
// to a throwaway folder and the cipher is a test one.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "core/crypto/CipherSettings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiDriver.h"
#include "program/Backends.h"
#include "program/HeadlessProgram.h"
#include "program/Scenes.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/analytics/consent/ConsentFormHelper.h"
#include "services/analytics/singular/SingularWrapper.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"

namespace programtest {

// The screen the menu host shows now; none while there is no host.
inline StateID Screen() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->currentStateID : StateID::NullStateID;
}

class ProgramInProcessTest : public ::testing::Test {
 protected:
  // `label` names the throwaway folder, `password` the test cipher's key.
  ProgramInProcessTest(const std::string& label, std::string password) : data_(label), password_(std::move(password)) {}

  void SetUp() override {
    Global::ResetForTests();
    PopUpManager::ResetForTests();
    PopUp::ResetForTests();
    CitySelectionState::ResetForTests();
    // The upgrade catalogue and the experience table as a new process has
    // them: an earlier run's served data (another experience variant, other
    // prices) would decide this run's level-ups and lessons.
    UpgradeManager::ResetForTests();
    // The run's consent state starts unanswered, as in a new process.
    ConsentFormHelper::ResetForTests();
    SingularWrapper::ResetForTests();
    engine::Paths::set_persistentDataPath(data_.path());
    Corvane::Framework::Cryptography::CipherSettings::SetForTests({password_, "Salt123456", "IvIvIvIvIvIvIvIv"});
    backends_ = StartHeadlessProgram(engine_, audio_);
  }
  void TearDown() override {
    engine::PlayerPrefs::Commit();
    engine_.Quit();
    Global::ResetForTests();
    engine::Paths::ResetForTests();
  }

  // Frames of the program, frameSeconds each, until `done`, at most `frames`;
  // with realTime a millisecond of the wall clock after each, for answers
  // that come on real time (the back end, a content server). Whether it came.
  bool StepUntil(const std::function<bool()>& done, int frames = 5000, float frameSeconds = 1.0f / 60.0f,
                 bool realTime = true) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      engine_.Step(frameSeconds);
      if (realTime) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // One frame of the program as its main loop runs it, for a journey's
  // `frame`: false once the window asks to close.
  bool StepFrame(float& stepped) {
    if (!backends_->BeginFrame(stepped)) return false;
    engine_.Step(stepped);
    engine::PlayerPrefs::Commit();
    backends_->EndFrame();
    return true;
  }

  // One frame of `frameSeconds`, begun as the program's headless frames
  // begin: while the game waits on the wall clock (a reply of the back end
  // or a content server, a worker's job), no sooner than a frame of the
  // wall after the one before, so a loaded machine's slower answers still
  // come within the game time the game gives them.
  void PacedStep(float frameSeconds) {
    program::PaceFasterThanTheWall(engine_, frameBegan_, frameSeconds);
    engine_.Step(frameSeconds);
  }

  // Through the start-up scenes to the first menu screen, the curtain open:
  // the consent form and the agreement accepted and the guest's way in taken, in frames of `frame`
  // game seconds. False if two minutes of game time do not get there.
  bool ReachTheMenus(float frame = 1.0f / 30.0f) {
    engine::SceneManager::LoadScene(program::kFirstScene);
    for (float t = 0; t < 120; t += frame) {
      const StateID at = Screen();
      if ((at == StateID::MainMenuState || at == StateID::CitySelectionState) && !MenuSystem::isBackDisabled)
        return true;
      for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton"})
        if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
          engine::ui::UiDriver::Tap(name);
      PacedStep(frame);
    }
    return false;
  }

  testing_support::TempFolder data_;
  // The recording audio the program plays through; a test that reads what
  // played sets it before SetUp.
  std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
  std::unique_ptr<program::Backends> backends_;
  engine::Engine engine_;

 private:
  std::chrono::steady_clock::time_point frameBegan_;
  std::string password_;
};

// A returning player of the pasta street: its first `levelsWon` levels won
// with two stars, the map open to level `latestUnlocked`, at player level
// `playerLevel`, with the welcome and the city map's tours (the venue and the
// space street's, which a player of level 10 would meet on entering) behind.
inline void ReturningPastaPlayer(int levelsWon, int latestUnlocked, int playerLevel) {
  Global::citiesUnlocked[0] = true;
  for (int i = 0; i < levelsWon; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 2;
  Global::SaveStarsAchievedPerLevel();
  Global::latestLevelUnlocked[0] = latestUnlocked;
  Global::SaveCityDetails();
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isCruiseRoyaleOnBoardingDone(true);
  Global::set_IsSpaceStreetTripOnBoardingDone(true);
  PlayerExperience::set_PL(playerLevel);
}

// The menus' lessons behind the player: the kitchen and decor screens',
// the achievements' and missions', and the daily quests' five.
inline void MenuLessonsBehind() {
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  Global::set_isDailyQuestClaimOnBoardingDone(true);
  Global::set_isDailyQuestAfterClaimInstructionOnBoardingDone(true);
  Global::set_isDailyQuestClaimProgressReward(true);
  Global::set_isDailyQuestGrandRewardInstruction(true);
}

// Whether the object of that name exists and shows.
inline bool Shown(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go && go->activeInHierarchy();
}

}  // namespace programtest
