#pragma once
// The scene's one spawner of reward flights (GenerateCollectableCoins::instance()).
// Every entry point flies one object (a coin, gem, ticket or experience star)
// from a start position to a target position, in world units, and returns at
// once:
//   - plain flights (GenerateCoins, GenerateCoinsInGame, GenerateGolds,
//     GenerateTickets, GenerateXP) credit nothing: the caller has credited
//     the wallet or the experience itself;
//   - daily-quest flights (GenerateCoinsForQuest, GenerateGoldForQuest)
//     credit the quest's coins or gems as the flight starts;
//   - achievement and mission flights credit coins or experience when the
//     object arrives (or, should it be destroyed first, then).
// A size above 1 flies one object all the same; a size of 0 or less flies
// nothing and credits nothing.
//
// isMenuHUD says which HUD the objects in the air pulse when they arrive; the
// latest call decides for all of them.
//
// The counters pulse through their animators' bool parameters "CoinAnim",
// "GoldAnim" and "XPAnim": on when the object arrives, off kPulseSeconds of
// real time later (see StartPulse).
//
// Deliberate choice: a daily-quest flight credits its quest also when its
// object cannot be made (no template) or its routine is cut short while a
// ticket flight waits, and a flight whose template is missing settles the
// reward it carries at once, so no caller loses a reward to a scene asset
// that is not there.
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"

class GenerateCollectableCoins : public engine::Behaviour {
  TRV_COMPONENT(GenerateCollectableCoins, "GenerateCollectableCoins")

  // The registered spawner; null when there is none.
  static GenerateCollectableCoins* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  // Parent of the coins that fly inside a level.
  engine::Ref<engine::Transform> parentObj;
  // Object templates; each carries a MoveCollectable, a 2D body and its
  // particle effects.
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> coinObjInGame;
  engine::Ref<engine::GameObject> goldObj;
  engine::Ref<engine::GameObject> xpObj;
  engine::Ref<engine::GameObject> gemObjStarCollect;
  engine::Ref<engine::GameObject> superChefTicketObject;
  // HUD counters; bool parameters "CoinAnim", "GoldAnim", "XPAnim".
  engine::Ref<engine::Animator> inGameHUDCoinAnimator;
  engine::Ref<engine::Animator> inMenuHUDCoinAnimator;
  engine::Ref<engine::Animator> inMenuHUDGoldAnimator;
  engine::Ref<engine::Animator> inMenuHUDXPAnimator;
  // False in a level, true on the menu HUD.
  bool isMenuHUD = false;

  // Real seconds a ticket flight waits before its object is made.
  static constexpr float kTicketDelay = 0.1f;
  // Real seconds a counter keeps pulsing after the last object of a flight
  // arrived.
  static constexpr float kPulseSeconds = 0.3f;

  void GenerateCoins(int size, engine::Vector3 startPos, engine::Vector3 targetPos);
  void GenerateCoinsInGame(int size, engine::Vector3 startPos, engine::Vector3 targetPos);
  // A gem; the chef challenge's ticket or the star-collecting event's gem
  // when that event's flag was set just before the call.
  void GenerateGolds(int size, engine::Vector3 startPos, engine::Vector3 targetPos);
  void GenerateTickets(int size, engine::Vector3 startPos, engine::Vector3 targetPos);
  void GenerateXP(int size, engine::Vector3 startPos, engine::Vector3 targetPos);
  // A purchase's experience flight, the one every upgrade screen uses: from
  // the object the player bought with to the menu HUD's experience bar, or to
  // the screen's own target where there is no menu HUD. Nothing flies
  // without a spawner, a live start or a target.
  static void FlyExperienceStars(int stars, const engine::GameObject* from, const engine::Transform* screenTarget);
  void GenerateCoinsForAchievement(int size, engine::Vector3 startPos, engine::Vector3 targetPos, int id);
  void GenerateXPForAchievement(int size, engine::Vector3 startPos, engine::Vector3 targetPos, int id);
  void GenerateCoinsForMission(int size, engine::Vector3 startPos, engine::Vector3 targetPos, int missionSetId,
                               int missionid);
  void GenerateXPForMission(int size, engine::Vector3 startPos, engine::Vector3 targetPos, int missionSetId,
                            int missionid);
  void GenerateCoinsForQuest(int size, engine::Vector3 startPos, engine::Vector3 targetPos, int questId);
  void GenerateGoldForQuest(int size, engine::Vector3 startPos, engine::Vector3 targetPos, int questId);

  // The flight routine every entry point starts on the spawner.
  engine::Routine IntializeObjs(int size, bool isGold, bool isXP, bool isInGameCoin, bool isAchievement, int id,
                                bool isMission, engine::Vector3 startPos, engine::Vector3 targetPos, int setID,
                                int missionId, bool isQuest, int questId);

  // Fills every template field that is not set with the default collectables
  // (see CollectablePrefabs.h), registering them first when needed.
  void AssignDefaultTemplates();

  // A counter's pulse: on as the first object of a flight arrives, off
  // kPulseSeconds of real time after the last one did. With one object per
  // flight, switching it off in the same call would never let the counter's
  // animation see it.
  void StartPulse(const engine::Ref<engine::Animator>& counter, const std::string& parameter);
  void EndPulse(const engine::Ref<engine::Animator>& counter, const std::string& parameter);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  struct PulseOff {
    engine::Ref<engine::Animator> counter;
    std::string parameter;
    double at = 0;
  };
  // An action the flight routine promised, done even when the routine is cut short.
  class UnlessDone;
  static inline engine::Ref<GenerateCollectableCoins> instance_;
  std::vector<PulseOff> pulseOffs_;
};
