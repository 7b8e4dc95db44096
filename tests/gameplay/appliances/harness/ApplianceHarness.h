#pragma once
// The appliances' test harness.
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
// The fixture has a fresh engine on a manual clock, street 0, every saved and
// session value at its default, and these sinks installed as engine services:
//   upgrades  KitchenUpgradeLink: the street upgrade records a test sets;
//   tutorial  KitchenOnBoardingLink: a scripted tutorial that records the
//             steps shown and hidden ("show:<step>", "hide:<step>") in calls;
//   progress  GPAchievementManagerLink, CustomAchievementsLink,
//             AnalyticsManagerLink, CustomerMissionsLink: recorded in calls as
//             "gp:<id>", "custom:<id>", "analytics:<event>", "missions".
// UseSound() adds a scene sound manager over a recording audio back end.
//
// The driven clock steps real engine frames, so the per-frame event,
// routines, WaitForSeconds and invokes run when the engine finds them due.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/customers/character/CustomerCharacterLinks.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "progression/tutorial/InGameBoardingIDs.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/experience/ProgressionLinks.h"
#include "support/EngineTest.h"
#include "ui/sound/SoundState.h"

class MenuSystem;
class SoundManager;
class IngredientDetails;

namespace appliancekit {

// One frame at 64 per second: a binary fraction, so sums of frames are exact.
inline constexpr float kFrame = 1.0f / 64.0f;

// A log of calls that recording links write to, one entry per call.
class CallLog {
 public:
  void Add(std::string entry) { entries_.push_back(std::move(entry)); }
  const std::vector<std::string>& entries() const { return entries_; }
  bool Has(const std::string& entry) const { return Count(entry) > 0; }
  int Count(const std::string& entry) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
};

// KitchenUpgradeLink over tables a test fills.
class UpgradeTables : public KitchenUpgradeLink {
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

  const IngredientUpgrade* ingredientUpgrade(int street, int entry) override;
  const ApplianceUpgrade* applianceUpgrade(int street, int entry) override;
  const ProductUpgrade* productUpgrade(int street, int entry) override;

 private:
  std::map<std::pair<int, int>, IngredientUpgrade> ingredients_;
  std::map<std::pair<int, int>, ApplianceUpgrade> appliances_;
  std::map<std::pair<int, int>, ProductUpgrade> products_;
};

// A scripted tutorial: its flags are plain fields; Display makes the step
// current, Hide clears it when it is the current one.
class RecordingTutorial : public KitchenOnBoardingLink {
 public:
  explicit RecordingTutorial(CallLog& log) : log_(log) {}
  bool playing = false;
  InGameBoardingIDs step = InGameBoardingIDs::defaultID;
  bool timerDisabled = false;
  float lessonStart = 0;
  bool pastaFirstTime = false;
  bool coffeeFirstTime = false;
  bool garlicBreadFirstTime = false;
  bool burnedPasta = false;
  bool secondCustomer = false;
  std::vector<engine::GameObject*> stepObjects;
  engine::GameObject* hourGlass = nullptr;

  // Starts a lesson at `id`: playing, and the current step.
  void Play(InGameBoardingIDs id) {
    playing = true;
    step = id;
  }

  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return step; }
  bool disableTimer() override { return timerDisabled; }
  void set_disableTimer(bool value) override { timerDisabled = value; }
  float timeBeforeOnBoarding() override { return lessonStart; }
  void set_timeBeforeOnBoarding(float value) override { lessonStart = value; }
  bool orderedPastaFirstTime() override { return pastaFirstTime; }
  void set_orderedPastaFirstTime(bool value) override { pastaFirstTime = value; }
  bool orderedCoffeeFirstTime() override { return coffeeFirstTime; }
  void set_orderedCoffeeFirstTime(bool value) override { coffeeFirstTime = value; }
  bool orderedGarlicBreadFirstTime() override { return garlicBreadFirstTime; }
  void set_orderedGarlicBreadFirstTime(bool value) override { garlicBreadFirstTime = value; }
  bool burnedPastaFirstTime() override { return burnedPasta; }
  void set_burnedPastaFirstTime(bool value) override { burnedPasta = value; }
  bool spawnSecondCustomerForOnBoarding() override { return secondCustomer; }
  void set_spawnSecondCustomerForOnBoarding(bool value) override { secondCustomer = value; }
  std::vector<engine::GameObject*> inGameOnBoardingObjs() override { return stepObjects; }
  engine::GameObject* hourGlassObject() override { return hourGlass; }
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override;
  void HideInGameOnBoarding(InGameBoardingIDs id) override;
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, float delay) override;
  void ToggleDragAnimation() override { log_.Add("toggleDrag"); }

 private:
  CallLog& log_;
};

// Achievements, missions and analytics, recorded.
class RecordingProgress : public GPAchievementManagerLink,
                          public CustomAchievementsLink,
                          public AnalyticsManagerLink,
                          public CustomerMissionsLink {
 public:
  explicit RecordingProgress(CallLog& log) : log_(log) {}
  void CheckGPAchievement(int id) override { log_.Add("gp:" + std::to_string(id)); }
  void LoadCustomAchievements() override {}
  void CheckAchievements(int id) override { log_.Add("custom:" + std::to_string(id)); }
  std::vector<int> achIDs() override { return {}; }
  std::string title(int) override { return {}; }
  int noOfAchievements() override { return 0; }
  void SendAnalyticsEvent(int eventName) override { log_.Add("analytics:" + std::to_string(eventName)); }
  void CheckMissions() override { log_.Add("missions"); }

 private:
  CallLog& log_;
};

// What the scene's SoundManager made the audio back end start.
class SoundRecorder {
 public:
  // Installs the back end and creates the manager (object "SoundManager").
  void Install(engine::Engine& engine);
  // Starts of the clip `state` plays since the last Clear.
  int Count(SoundState state) const;
  bool Heard(SoundState state) const { return Count(state) > 0; }
  // The volume of the auto-cooker source at each start of the clip of
  // `state` on it, in order.
  std::vector<float> AutoCookerVolumes(SoundState state) const;
  void Clear();

  SoundManager* manager = nullptr;
  std::shared_ptr<engine::NullAudioBackend> backend;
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

// Fires MenuSystem::OnUpdate once per frame, in Update, as the screen host does.
class FrameEventPump : public engine::Behaviour {
  TRV_COMPONENT(FrameEventPump, "appliancekit.FrameEventPump")
 public:
  void Update() override;
};

bool Shown(const engine::GameObject* go);
bool Playing(const engine::ParticleSystem* effect);

class ApplianceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // --- Screen host and frame event
  // A disabled screen host whose current screen is `state`, and the pump
  // that fires MenuSystem::OnUpdate every frame. Call once.
  MenuSystem* UseScreen(StateID state = StateID::InGameState);
  void SetScreen(StateID state);
  MenuSystem* screenHost = nullptr;

  // --- Sound
  SoundRecorder& UseSound();

  // --- The driven clock
  void SetTimeScale(float scale);
  // One frame of `dt` unscaled seconds.
  void Frame(float dt = kFrame) { Step(1, dt); }
  // Frames of `frameDelta` until `seconds` of game time have passed (the
  // last frame may end past it); false, with a failure, at time scale 0.
  bool RunGameSeconds(float seconds, float frameDelta = kFrame, int maxFrames = 100000);
  // Frames until `done` holds (checked before each frame); false, with a
  // failure, after maxFrames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, float frameDelta = kFrame);
  // Game (scaled) seconds since the engine started.
  static float Now();

  CallLog calls;
  std::shared_ptr<UpgradeTables> upgrades;
  std::shared_ptr<RecordingTutorial> tutorial;
  std::shared_ptr<RecordingProgress> progress;
  SoundRecorder sound;
  StationBuilder stations;
};

}  // namespace appliancekit
