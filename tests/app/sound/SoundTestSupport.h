#pragma once
// A scene with a sound manager set up as the game's scenes do (default clips
// from the committed clip table, dedicated sources), over a recording audio
// back end, with the saved switches and session fields at their defaults.

#include <memory>

#include "app/sound/SoundManager.h"
#include "contracts/ScreenHost.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace soundtest {

// Cooking times by (street, appliance): preparation time 10 * street + appliance,
// top level time 100 + appliance, festival 200 + appliance.
struct RecordingKitchenTimes : contracts::UpgradeCatalogue {
  int croquette = 3;
  int clipLength = 4;
  int AppliancePreparationTime(int city, int appliance) override { return 10 * city + appliance; }
  int ApplianceTopPreparationTime(int, int appliance) override { return 100 + appliance; }
  int FestivalPreparationTime(int, int appliance) override { return 200 + appliance; }
  int autoFryerCroquetteTimeTapas() override { return croquette; }
  int tapasClipLength() override { return clipLength; }
};

struct RecordingTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  bool playing = false;
  int step = 0;
  bool onBoardingPlaying() override { return playing; }
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(step); }
};

struct RecordingSession : contracts::ScreenHost {
  bool demo = false;
  bool busy = false;
  bool OpenDemoLevel() override { return demo; }
  bool isBackDisabled() override { return busy; }
};

class SoundTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    SoundManager::ResetForTests();
    backend_ = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), backend_);
    manager_ = MakeManager();
  }
  void TearDown() override {
    engine_.reset();
    SoundManager::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  SoundManager* MakeManager() {
    auto* go = engine::GameObject::Create("SoundManager");
    auto* m = go->AddComponent<SoundManager>();
    m->SetUpDefaults();
    return m;
  }
  // Effect sources the manager added beyond its seven dedicated ones.
  int ExtraSources() const { return static_cast<int>(manager_->GetSFXAudioSources().size()) - 7; }
  // The newest source on the manager's object.
  engine::AudioSource* Newest() const { return manager_->GetSFXAudioSources().back(); }
  float LengthOf(int slot) const { return manager_->ClipAt(slot)->length(); }

  template <class T>
  std::shared_ptr<T> Install() {
    auto link = std::make_shared<T>();
    if constexpr (std::is_base_of_v<contracts::UpgradeCatalogue, T>)
      engine().SetService<contracts::UpgradeCatalogue>(link);
    if constexpr (std::is_base_of_v<contracts::Tutorial, T>) engine().SetService<contracts::Tutorial>(link);
    if constexpr (std::is_base_of_v<contracts::ScreenHost, T>) engine().SetService<contracts::ScreenHost>(link);
    return link;
  }

  std::shared_ptr<engine::NullAudioBackend> backend_;
  SoundManager* manager_ = nullptr;
};

// Exact binary frame length, so waits end on known frames.
constexpr float kFrame = 1.0f / 64.0f;

}  // namespace soundtest
