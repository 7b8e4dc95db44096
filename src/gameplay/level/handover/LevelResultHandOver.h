#pragma once
// The result hand-over: what happens between a level's end and its result
// screen. The level session (GameManager::ShowResultSreen) stops play and then
// hands over here through contracts::LevelHandOver, which this component serves
// while it is the scene's hand-over (put it beside the GameManager).
//
// The hand-over sends the customers still waiting away, then starts one of
// three sequences on the GameManager: the normal one (streets 0 to 23), the
// challenge and seasonal one, and the festival one. Each waits 1 s of game
// time, books the coins still on the counter, pays the level's coins (and, in
// the normal sequence, the progression bonus of a bonus level cleared for the
// first time) into the coin balance, fills the analytics values and the result
// screen's labels, plays the success effects, waits 3 s and switches to the
// result screen. A time scale of 0 holds the sequence.
//
// Deliberate choices:
//  - the festival sequence credits its coins with the other sequences'
//    payment, before the 3-second wait, so a player who quits the app during
//    that wait keeps the level's coins;
//  - star levels of level replay are looked up by their level number within
//    the street (the index over all streets never matches a star level),
//    and a star level that is a bonus level pays its bonus on its first win
//    only, like every other level;
//  - a second hand-over while a sequence still runs starts no second
//    sequence (it would pay the level twice);
//  - a level left before its sequence paid (the pause screen's buttons in
//    the first second, a quit) still has its coins credited: the collected
//    ones and those left on the counter, when the hand-over goes with the
//    level or the app quits, so none are lost;
//  - the saved progress waits from the payment until the result screen has
//    recorded the level (a hold on the preference store's commits): a kill
//    in the 3-second wait leaves the level's coins, stars and unlock all
//    unsaved, never the coins alone. A level left, or the app quit, during
//    the wait saves the payment as before.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"

class GameManager;
class LevelResultHandOverService;

class LevelResultHandOver : public engine::Behaviour {
  TRV_COMPONENT(LevelResultHandOver, "LevelResultHandOver")
 public:
  // Seconds of game time before step A and between step A and the result screen.
  static constexpr float kFirstWaitSeconds = 1.0f;
  static constexpr float kSecondWaitSeconds = 3.0f;
  // The sandwich street checks its grill mission, the tex-mex street its missions.
  static constexpr int kMissionStreet = 2;
  static constexpr int kGrillMissionStreet = 4;
  // Streets whose kitchens show particles that the sequence switches off.
  static constexpr int kPastaStreet = 0;
  static constexpr int kPizzaStreet = 1;
  // Levels of the tandoor street cleared within 150 s count, up to 3 times.
  static constexpr int kQuickClearStreet = 17;
  static constexpr float kQuickClearSeconds = 150.0f;
  static constexpr int kQuickClearMaxBefore = 2;
  // The space street has 7 bonus levels; the others 9, or 11 with level replay.
  static constexpr int kSevenBonusStreet = 14;
  static constexpr int kBonusLevels = 9;
  static constexpr int kBonusLevelsWithReplay = 11;
  // With level replay a star level's street has 10 more levels to walk.
  static constexpr int kStarLevelsPerStreet = 10;
  // Coins above the first star target that make the big-win achievement.
  static constexpr int kBigWinMargin = 200;
  static constexpr const char* kMenuSceneName = "MainMenu";

  // The registered hand-over; when none is registered, the first one in the scene.
  static LevelResultHandOver* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  // The part of GameManager.ShowResultSreen after the session has stopped play.
  void ShowResultSreen(int customersWent);
  // The three sequences; each is started on the GameManager.
  engine::Routine EnableResultScreen();
  engine::Routine EnableChallangeResultScreen();
  engine::Routine EnableRVFResultScreen();
  // Starts the normal sequence directly (the demo's result step, when tapped).
  void ShowResultScreen();
  // Shows the daily challenge's connecting popup and reports the level's outcome.
  void HandleDailyChallengePopups();
  // Leaves the level for the menu scene.
  void GoToMenu();

  // A sequence started by this hand-over is still running.
  bool sequenceRunning() const { return sequence_.IsRunning(); }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  struct ServiceSlot {
    std::shared_ptr<LevelResultHandOverService> service;
    engine::ServiceSet installed;
    ServiceSlot() = default;
    ServiceSlot(const ServiceSlot&) {}
    ServiceSlot& operator=(const ServiceSlot&) { return *this; }
  };

  void SendWaitingCustomersAway(int customersWent);
  // A sequence starts: until it pays, leaving the level pays instead.
  void ExpectPayment();
  void PayWhatIsDue();
  // The sequence's payment: the run's coins (LevelEarnings::TakePayment), or
  // 0 when leaving has paid already.
  int PaymentOwed();
  void StartSequence(engine::Routine routine);
  // The hold on saving from the payment to the recorded result.
  void HoldSavingUntilTheResult();
  void SaveWithTheResult();
  void InstallService();
  void RemoveService();

  engine::Coroutine sequence_;
  ServiceSlot service_;
  bool payDue_ = false;
  bool holdsSaving_ = false;
  // The counter's coin stacks when the level ended.
  std::vector<engine::Ref<engine::GameObject>> counterAtEnd_;

  static inline engine::Ref<LevelResultHandOver> _instance;
};
