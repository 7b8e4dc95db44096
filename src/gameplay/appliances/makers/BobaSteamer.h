#pragma once
// The bubble-tea street's boba steamer: three slots of ready boba over a row
// of five timer lights. By hand the player holds a finger on the steamer; a
// step every 0.5 s adds 0.5 s of steaming, the green lights fill, and each
// time the steaming time T has passed one portion lands in the first free
// slot (three in one hold complete the boba mission). With the street's
// auto-cooker bought the steamer cannot be touched: it fills itself at level
// start and again whenever a portion is used, with T = 1 s.
//
// The kitchen (BubbleTeaKitchenManager) drives it through `instance()`:
//   level start       PrepareForLevel()        T from the steamer's upgrade row
//   goal popup closed StartAutomaticallyBobaSteamer() (auto-cooker only)
//   touch-down        StartHolding()           when the auto-cooker is off
//   release           StopHolding()
//   a portion picked  SlotOf(name), then the slot's renderer and collider off
//   flown back        ReturnPortion(slot)
//   put in a glass or thrown away   PortionUsed(slot)
//   retry / exit      HidePortions()
// The steps are timed calls of this component by name ("StartBobaSteamer",
// "StartBobaSteamerAutocooker"), so they end with the steamer's scene.
//
// Our guard: starting the automatic steamer again while it runs replaces its
// repeating step instead of adding a second one (the portions would
// otherwise come twice as fast after every restart).
//
// Main thread only.

#include <string_view>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "gameplay/level/sprites/SpriteHolders.h"

// Sprite tables (inherited, bound from the scene's names): bobaSteamerSprite
// and bobaSteamerSwitchOFFSprite by the steamer's level,
// autoCookerbobaSteamerSprite, and bobaPicker (a portion on the finger).
class BobaSteamer : public BobaSteamerSprites {
  TRV_COMPONENT(BobaSteamer, "BobaSteamer")
 public:
  // The steamer's appliance row on the bubble-tea street.
  static constexpr int kApplianceRow = 3;
  static constexpr int kSlots = 3;
  static constexpr int kLights = 5;
  static constexpr float kStepSeconds = 0.5f;
  // T of the automatic steamer.
  static constexpr float kAutomaticSeconds = 1.0f;
  // Portions in one hold that complete the mission.
  static constexpr int kPortionsInOneHold = 3;

  static inline engine::Ref<BobaSteamer> _instance;
  static BobaSteamer* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  // --- Scene data
  // The portion slots; a slot holds a portion while its object is active.
  // The portions are named "Boba_1", "Boba_2", "Boba_3" (slots 0, 1, 2).
  std::vector<engine::Ref<engine::GameObject>> boba;
  // The body: its sprite and the box collider that takes the touch.
  engine::Ref<engine::GameObject> bobaSteamer;
  // The timer lights; red marks an unlit position, green a lit one.
  std::vector<engine::Ref<engine::GameObject>> redLight;
  std::vector<engine::Ref<engine::GameObject>> greenlight;
  // The switch shown while the steamer is idle.
  engine::Ref<engine::GameObject> bobaSteamerSwitchOFF;
  engine::Ref<engine::ParticleSystem> bobasteamparticle;

  // --- Steaming state, shared by hand and automatic steaming
  static inline float bobaSteamerTimer = 0;   // seconds towards the next portion
  static inline float targetBobaSteamer = 0;  // T, seconds one portion takes
  static inline float bobatimerForLight = 0;  // bobaSteamerTimer / (T / 5), 0 to 5
  static inline bool istapOnBobaSteamer = false;
  // Portions made during the current hold.
  float bobaTimerCounter = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // The idle look: red lights on, green off, slots empty; the body and the
  // switch at the steamer's bought level, or the auto-cooker's body (and no
  // touch) when the auto-cooker is on.
  void ChangeSpriteAccordingToUpgrade();

  // Level start: the timer back to 0 and, without the auto-cooker, T from
  // the steamer's row (its preparation time at the bought level, at index
  // Global::superChefModeCookingTime in super-chef mode).
  void PrepareForLevel();
  // T as the level start reads it.
  static float PreparationTime();

  // --- By hand
  // The touch-down on the steamer: held, steam and sound on, the switch
  // hidden, and the hand step at once and then every 0.5 s.
  void StartHolding();
  // The release: a held steamer without the auto-cooker stops (the lesson's
  // "while holding" step goes back to "tap and hold"); no longer held.
  void StopHolding();
  // One hand step (timed call "StartBobaSteamer").
  void StartBobaSteamer();
  // Stops hand steaming; a partly steamed portion is lost.
  void StopAndresetSteamer();

  // --- Automatic
  // T = 1 s, steam and sound on, and the automatic step at once and then
  // every 0.5 s (one repeating step at most).
  void StartAutomaticallyBobaSteamer();
  // One automatic step (timed call "StartBobaSteamerAutocooker").
  void StartBobaSteamerAutocooker();
  void StopAndresetSteamerAutocooker();

  // Switches on the green lights due at a light value (never off).
  void Checktimerlight(float LightTime);

  // --- Portions
  // The slot a portion's name points at: the first of "1", "2", "3" it
  // contains gives slot 0, 1, 2; -1 when none.
  static int SlotOf(std::string_view portionName);
  // The slot's object, null outside the slots.
  engine::GameObject* Slot(int slot) const;
  // A carried portion flew back: its slot's renderer and collider on again.
  void ReturnPortion(int slot);
  // A portion went into a glass or the dust bin: its slot is hidden, its
  // renderer and collider on again for the next portion, and the automatic
  // steamer restarts when the auto-cooker is on.
  void PortionUsed(int slot);
  // Hides the three slots (retry or exit); the timers keep their values.
  void HidePortions();
  // Ready portions in the slots (carried ones included).
  int PortionCount() const;

 private:
  // The first inactive slot, -1 when all are full.
  int FirstFreeSlot() const;
  // Every green light off; timer and light value back to 0.
  void ResetLights();
  void SteamOn();
  void SteamOff();
};
