#pragma once
// The alpine street's sausage maker: up to three units side by side, each
// turning out one raw sausage per run. The kitchen starts a unit when the
// player taps its switch ("Switch_1" to "Switch_3") and takes the sausage to
// a grill pan by hiding it, which frees the unit. A roller on top turns while
// any unit works. The units in use are the capacity of the maker's bought
// level; once the street's auto-cooker is bought the maker is decoration and
// no unit is set up.
//
// The maker always reads the bought levels and the level's preparation time:
// super-chef mode changes nothing here, and neither does it take the tutorial
// time then.
//
// A unit is idle (switch tappable), switching on (while the tap sound plays),
// working (red light, particles, switch not tappable) or holding a sausage
// (a new run ends at once). Runs of different units are independent routines
// and may overlap; nothing cancels one but the end of the scene.
//
// Deliberate choices: a second tap on a unit that is still switching on
// starts nothing (it would start a second run of the same unit); a capacity
// beyond the scene's units sets up the units there are; a unit number that
// names no unit starts nothing.
//
// Main thread only.

#include <string>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

// One unit's scene objects.
struct SausageMakerUnit {
  bool isWorking = false;
  engine::Ref<engine::GameObject> sausageMaker;  // the unit's body, shown when it is in use
  engine::Ref<engine::GameObject> sausage;       // the finished raw sausage
  engine::Ref<engine::GameObject> sausageKnob;   // scene only
  engine::Ref<engine::GameObject> redLight;
  engine::Ref<engine::GameObject> greenlight;
  engine::Ref<engine::GameObject> sausageMakerSwitchOFF;
  engine::Ref<engine::GameObject> sausageMakerSwitchON;
  engine::Ref<engine::GameObject> sausageSwitchCollider;  // the switch's tap target
  engine::Ref<engine::ParticleSystem> sausageMakerParticle;
};

class SausageMaker : public engine::Behaviour {
  TRV_COMPONENT(SausageMaker, "SausageMaker")
 public:
  static constexpr int kApplianceRow = 1;
  static constexpr int kSausageIngredientRow = 0;
  // The roller's frame time, seconds.
  static constexpr float kRollerFrameSeconds = 0.1f;
  // The sound manager's clip whose length the switch takes to turn on.
  static constexpr int kSwitchClip = 76;
  // Units the roller check looks at.
  static constexpr int kRollerUnits = 3;

  static inline engine::Ref<SausageMaker> _instance;
  static SausageMaker* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  std::vector<SausageMakerUnit> sausageUnit = std::vector<SausageMakerUnit>(kRollerUnits);  // unit k+1 at k
  std::vector<engine::Ref<engine::GameObject>> roller;                                      // the two roller frames
  engine::Ref<engine::GameObject> sausageMaker;       // the body: sprite renderer and box collider
  std::vector<engine::SpritePtr> sausageMakerSprite;  // by appliance level, from the alpine kitchen
  // Scene pictures and names nothing reads.
  std::vector<std::string> sausageMakerSpriteName;
  std::vector<engine::SpritePtr> sausageMakerSwitchOFFSprite;
  std::vector<std::string> sausageMakerSwitchOFFSpriteName;
  engine::SpritePtr autoCookerSausageMakerSprite;
  std::string autoCookerSausageMakerSpriteName;
  engine::SpritePtr sausagePicker;
  std::string sausagePickerName;
  int sausageMakerUpgradeLevel = 0;
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::ItWillTakeAMoment};

  SausageMaker();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Starts unit `unitIndex`, counted from 1 as the kitchen names the switches.
  void StartSausageUnit(int unitIndex);
  // The run of unit `unitIndex`, counted from 0.
  engine::Routine StartSausageUnitWorking(int unitIndex);
  void InitIdleSausageUnit(int unitIndex);
  // Whether any of units 0 to 2 works.
  bool CheckForStartAnim() const;
  // Swaps the roller frames every 0.1 s while a unit works; runs for the
  // life of the object.
  engine::Routine AnimateRoller();
  void ChangeSpriteAccordingToUpgrade();

 private:
  SausageMakerUnit* Unit(int unitIndex);
  std::vector<bool> switching_;  // by unit: a run is between the tap and its end
};
