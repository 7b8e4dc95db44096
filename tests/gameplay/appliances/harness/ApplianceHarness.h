#pragma once
// The appliances' test harness, on the kitchens' test kit.
//
//   class PanTest : public appliancekit::ApplianceTest {};
//   TEST_F(PanTest, ...) {
//     UseScreen();                                   // level screen + per-frame event
//     upgrades->SetAppliance(0, 1, /*level*/ 0, /*prepTimes*/ {3});
//     auto station = stations.Slot("FryingPan_0");   // slot, effects, item
//     ...
//     RunGameSeconds(3.0f);                          // the driven clock
//     EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_PREPARED), 1);
//   }
//
// The fixture is the kit's KitchenTest (a fresh engine on a manual clock,
// street 0, every saved and session value at its default, UseScreen(),
// UseSound(), the driven clock and the call log `calls`), run in frames of
// kFrame, with these sinks installed as engine services:
//   upgrades  contracts::UpgradeCatalogue: the street upgrade records a test sets;
//   tutorial  contracts::Tutorial: a scripted tutorial that records the
//             steps shown and hidden ("show:<step>", "hide:<step>") in calls;
//   progress  contracts::Achievements, contracts::Achievements,
//             AnalyticsManagerLink, contracts::Missions: recorded in calls as
//             "gp:<id>", "custom:<id>", "analytics:<event>", "missions",
//             "mission:boba".
//
// The driven clock steps real engine frames, so the per-frame event,
// routines, WaitForSeconds and invokes run when the engine finds them due.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/StateID.h"
#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "state/experience/PlayerExperienceLinks.h"

class IngredientDetails;

namespace appliancekit {

// One frame at 64 per second: a binary fraction, so sums of frames are exact.
inline constexpr float kFrame = 1.0f / 64.0f;

// The kit's call log, which the recording links below write to.
using CallLog = kitchenkit::CallLog;

// The kit's upgrade tables, filled by the appliance tests' own setters.
class UpgradeTables : public kitchenkit::UpgradeTables {
 public:
  // A record of the street's ingredient entry: its bought level and its
  // price by level.
  void SetIngredient(int street, int entry, int level, std::vector<int> prices = {});
  // An appliance entry: its bought level, its preparation time (seconds) by
  // level, its highest level and its capacity by level.
  void SetAppliance(int street, int entry, int level, std::vector<int> prepTimes, int maxLevel = 3,
                    std::vector<int> capacity = {});
  // A product entry: its bought level and its price by level.
  void SetProduct(int street, int entry, int level, std::vector<int> prices = {});
};

// The kit's scripted tutorial, logging "show:<step>" and "hide:<step>" to the
// harness's log instead: Display makes the step current (and leaves
// `playing` as the test set it), Hide clears it when it is the current one.
class RecordingTutorial : public kitchenkit::RecordingOnBoarding {
 public:
  explicit RecordingTutorial(CallLog& log) : log_(log) {}
  // The aliases point into this very object.
  RecordingTutorial(const RecordingTutorial&) = delete;

  // The current step and the lesson's start, under the appliance tests' names.
  InGameBoardingIDs& step = current;
  float& lessonStart = timeBefore;

  // Starts a lesson at `id`: playing, and the current step.
  void Play(InGameBoardingIDs id) {
    playing = true;
    step = id;
  }

  void DisplayInGameOnBoarding(InGameBoardingIDs id) override;
  void HideInGameOnBoarding(InGameBoardingIDs id) override;
  void ToggleDragAnimation() override { log_.Add("toggleDrag"); }

 private:
  CallLog& log_;
};

// Achievements, missions and analytics, recorded.
class RecordingProgress : public contracts::Achievements, public contracts::Analytics, public contracts::Missions {
 public:
  explicit RecordingProgress(CallLog& log) : log_(log) {}
  void CheckGPAchievement(contracts::GPAchievementID id_) override {
    const int id = static_cast<int>(id_);
    log_.Add("gp:" + std::to_string(id));
  }
  void LoadCustomAchievements() override {}
  void CheckAchievements(contracts::CustomAchievementsIDs id_) override {
    const int id = static_cast<int>(id_);
    log_.Add("custom:" + std::to_string(id));
  }
  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    const int eventName = static_cast<int>(name_);
    log_.Add("analytics:" + std::to_string(eventName));
  }
  void CheckMissions() override { log_.Add("missions"); }
  void BobaWithoutTakingFinger() override { log_.Add("mission:boba"); }

 private:
  CallLog& log_;
};

// The parts of one cooking station as scene objects.
struct Station {
  engine::GameObject* slot = nullptr;
  engine::ParticleSystem* frying = nullptr;    // child "FryingParticle"
  engine::ParticleSystem* fried = nullptr;     // child "FriedParticle"
  engine::ParticleSystem* burnt = nullptr;     // child "BurntParticle"
  engine::ParticleSystem* flame = nullptr;     // child "FlameParticle", when asked for
  engine::Animator* animator = nullptr;        // on the slot
  engine::BoxCollider* collider = nullptr;     // on the slot
  engine::SpriteRenderer* renderer = nullptr;  // the slot's own sprite
  engine::GameObject* item = nullptr;          // first child: sprite, collider, IngredientDetails
  IngredientDetails* details = nullptr;
};

// Builds stations and their items.
class StationBuilder {
 public:
  struct Options {
    bool flame = false;
    // Named sub-objects of the item, each with a sprite ("RedSauce").
    std::vector<std::string> itemParts;
  };
  // A station object with its item as first child, then its effects.
  Station Slot(const std::string& name, const Options& options);
  Station Slot(const std::string& name) { return Slot(name, Options{}); }
  // A particle effect on a new child of parent (looping, emitting).
  static engine::ParticleSystem* Effect(const std::string& name, engine::GameObject* parent);
  // An object with a sprite renderer (and the given sprite).
  static engine::GameObject* Sprite(const std::string& name, engine::GameObject* parent,
                                    engine::SpritePtr sprite = nullptr);
  // A named placeholder sprite, the same object for the same name.
  engine::SpritePtr Art(const std::string& name);

 private:
  std::map<std::string, engine::SpritePtr> art_;
};

bool Shown(const engine::GameObject* go);
bool Playing(const engine::ParticleSystem* effect);

// The kit's fixture (screen host and frame event, sound recorder, driven
// clock, call log) with the appliance sinks installed and frames of kFrame.
class ApplianceTest : public kitchenkit::KitchenTest {
 protected:
  void SetUp() override;

  // The screen host's current screen.
  void SetScreen(StateID state);

  // --- The driven clock, in frames of kFrame unless told otherwise
  // One frame of `dt` unscaled seconds.
  void Frame(float dt = kFrame) { Step(1, dt); }
  bool RunGameSeconds(float seconds, float frameDelta = kFrame, int maxFrames = 100000) {
    return KitchenTest::RunGameSeconds(seconds, frameDelta, maxFrames);
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, float frameDelta = kFrame) {
    return KitchenTest::RunUntil(done, maxFrames, frameDelta);
  }
  // Game (scaled) seconds since the engine started.
  static float Now();

  std::shared_ptr<UpgradeTables> upgrades;
  std::shared_ptr<RecordingTutorial> tutorial;
  std::shared_ptr<RecordingProgress> progress;
  StationBuilder stations;
};

}  // namespace appliancekit
