#pragma once
// The street makers that fry or cook a batch: the crumpet pan of the
// fish-and-chips street (the induction cooker of one-pot shrimp on the Brazil
// street), the deep fryer of hand-cut chips (acaraje on the Brazil street)
// and the donut street's donut-hole fryer.
//
// Every maker follows one pattern. The street kitchen decides when a tap on
// the maker's object starts it and calls StartNow; the maker never reads
// touches. A run is a routine on the maker object in three steps:
//   A  at once: the start flag clears, the working look goes on, the
//      capacity and the wait are read; the cooking sound starts (on the
//      level screen only); wait;
//   B  on the level screen the ready sound; 0.35 s;
//   C  the working look goes off, the free output slots fill, the flag is set
//      again and the tutorial moves on where the maker has a step for it.
// Step A runs inside StartNow, before the kitchen moves its tutorial on, so
// a run started from a tap step sees that step and takes the tutorial time.
// The run itself never depends on the screen: started off the level screen
// it is silent but fills its slots and frees the maker as on it.
//
// Output slots are scene objects; an inactive slot is free. The maker makes a
// slot active and writes its item record (ProductDetails or
// IngredientDetails) when it fills it; the kitchen frees it when the item is
// used, served, thrown away or the level resets. An active slot with an
// enabled box collider is an item ready to pick up.
//
// Levels and times come from the street's upgrade records (contracts::UpgradeCatalogue):
// "in play" means 3 in super-chef mode and the bought level otherwise; prices
// and waits always use the bought level; in super-chef mode a run waits
// Global::superChefModeCookingTime.
//
// Deliberate choices: a picture table read at a capacity one past its end
// (the fish-and-chips pan at its largest batch) shows its last picture, and a
// fill or a look that addresses slots by index stops at the end of the
// scene's list, instead of reading past either.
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
#include "gameplay/level/sprites/SpriteHolders.h"

// The crumpet pan. Fish-and-chips street: one raw batter per batch size
// (crumpetBatterRaw[capacity - 1]) and crumpets on the slots. Brazil street:
// one shrimp bowl and steam effect per product level, and bowls of one-pot
// shrimp on the slots.
//
// Sprite arrays (inherited from the holder, which the level-start binding
// fills), by upgrade level: crumpetPanSprite (the pan, by batch size on
// fish-and-chips), crumpetSprite, crumpetBowlSprite, oneShrimpBatterEmpty,
// oneShrimpBatterFilled.
class CrumpetPanmaker : public CrumpetPanmakerSprites {
  TRV_COMPONENT(CrumpetPanmaker, "CrumpetPanmaker")
 public:
  static constexpr int kFishAndChipsStreet = 11;
  static constexpr int kBrazilStreet = 18;
  static constexpr int kApplianceRow = 7;
  static constexpr int kProductRow = 1;

  static inline engine::Ref<CrumpetPanmaker> _instance;
  // The registered maker, else the scene's (then registered).
  static CrumpetPanmaker* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  engine::Ref<engine::GameObject> crumpetPan;
  std::vector<engine::Ref<engine::GameObject>> crumpet;  // the output slots
  std::vector<engine::Ref<engine::GameObject>> crumpetBatterRaw;
  std::vector<engine::Ref<engine::ParticleSystem>> crumpetParticleSystem;  // Brazil, by product level
  engine::Ref<engine::GameObject> RedLight;
  engine::Ref<engine::GameObject> GreenLight;
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::brazilStreetTapOnInductionCooker};
  bool canStartCrumpetPan = true;

  CrumpetPanmaker();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Starts a run unless one is in progress.
  void StartNow();
  void ChangeSpriteAcordingToUpgrade();
  // Red while frying, green otherwise.
  void SetFryerOnOffLight(bool isfrying);
  engine::Routine PrepareCrumpetPan();
  engine::Routine PrepareOnePotShrimp();
  // Kept for the kitchens' calls; changes nothing.
  void Reset(std::string selectedObjectName);
};

// The deep fryer: hand-cut chips on the fish-and-chips street (the slot's
// first child carries the portion's record and collider; a paper lies under
// each slot), acaraje on the Brazil street (the slot carries its record).
class HandCutChipsFryer : public HandCutChipsFryerSprites {
  TRV_COMPONENT(HandCutChipsFryer, "HandCutChipsFryer")
 public:
  static constexpr int kFishAndChipsStreet = 11;
  static constexpr int kBrazilStreet = 18;
  static constexpr int kApplianceRow = 5;
  static constexpr int kChipsIngredientRow = 2;
  static constexpr int kAcarajeIngredientRow = 4;

  static inline engine::Ref<HandCutChipsFryer> _instance;
  static HandCutChipsFryer* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  engine::Ref<engine::GameObject> deepFryerParent;            // its sprite shows it on or off
  std::vector<engine::Ref<engine::GameObject>> handCutChips;  // the output slots
  engine::Ref<engine::ParticleSystem> fryerParticle;          // bubbling, while frying
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::brazilStreetTapOnFryer};
  bool canstartDeepfryer = true;

  HandCutChipsFryer();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void StartNow();
  void ChangeSpriteAcordingToUpgrade();
  engine::Routine PreparePotatoChips();
  engine::Routine PrepareAcaraje();
  // Kept for the kitchens' calls; changes nothing.
  void Reset(std::string selectedObjectName);

 private:
  // Step A of both runs; the wait.
  float BeginFrying(const std::vector<InGameBoardingIDs>& tutorialSteps, bool tutorialSound);
  void EndFrying();
};

// The fryer of one appliance level of the donut-hole fryer; any of its
// objects may be left unassigned.
class DonutHoleFryerData : public engine::Behaviour {
  TRV_COMPONENT(DonutHoleFryerData, "DonutHoleFryerData")
 public:
  engine::Ref<engine::GameObject> redLightObj;
  engine::Ref<engine::GameObject> greenLightObj;
  engine::Ref<engine::GameObject> rawDonutHoleObj;  // the raw holes in the oil

  void OnEnable() override;
  // Both lamps on while frying and both off otherwise.
  void SetFryerOnOffLight(bool isfrying);
  void DisableAllObjs();
  void SetRawDonutHoleObj(bool val);
};

// The donut street's donut-hole fryer: one fryer object per appliance level
// (only the bought level's is shown) and bowls of donut holes on the slots.
// donutHolesCalloutSprite and donutsHoleShadow are read by the kitchen and
// the order callouts.
class DonutHoleFryer : public DonutHoleFryerSprites {
  TRV_COMPONENT(DonutHoleFryer, "DonutHoleFryer")
 public:
  static constexpr int kApplianceRow = 7;
  static constexpr int kProductRow = 1;
  // The street level whose lesson goes on to serving the donut holes.
  static constexpr int kLessonLevel = 13;

  static inline engine::Ref<DonutHoleFryer> _instance;
  static DonutHoleFryer* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  std::vector<engine::Ref<DonutHoleFryerData>> donutHoleFryerData;  // by appliance level
  std::vector<engine::Ref<engine::GameObject>> donutHoles;          // the output slots
  engine::SpritePtr donutsHoleShadow;
  int upGradedLevel = 0;  // the bought appliance level, read when the fryer starts
  bool canStartDonutHolesFryer = true;

  DonutHoleFryer();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void StartNow();
  void ChangeSpriteAcordingToUpgrade();
  void SetFryerOnOffLight(bool isfrying);
  // The donut-hole run (the name is the crumpet pan's, as the game has it).
  engine::Routine PrepareCrumpetPan();
};
