#pragma once
// One taco maker of the taco street. The kitchen (TacoKitchenManager) has up
// to four hard-shell makers (tacoCookerID 0-3) and four bowl makers (4-7);
// with the street's auto-cooker in use its two conveyor lanes carry one
// maker each instead (tacoCookerID 0 the hard-shell lane, 1 the bowl lane).
//
// A manual maker takes a plain tortilla (the kitchen sets raw_ready), cooks
// when the player taps it (StartCooking), shows the finished taco and burns
// it when it is left too long. A lane cooks by itself, carries each taco
// along the conveyor to its pick-up point and starts the next one as soon as
// the taco is used; lane tacos never burn.
//
// Time runs in ticks of GamePlayTimer::scaledTimerEvent, one per second of
// scaled game time, so pausing or slowing the game pauses every maker.
//
// The kitchen drives it:
//   tortilla dropped   cookerState = raw_ready (and the raw tortilla shown)
//   maker tapped       StartCooking()
//   taco picked        isInHand = true (cleared again when it flies back)
//   taco plated/thrown ResetAppliance()
//   level reset, result screen   StopTimers()
//   lesson "tap on plates"       FinishTacoCookingForOnBoarding()
//
// The auto-cooker is in use only outside super-chef mode (AutoCookerInUse):
// super-chef levels always play the manual makers, whatever the player's
// auto-cooker switch says, and a maker set up there cooks by hand. A lane
// that is cooking finishes its taco in any mode.
//
// Our guard: a tick handler is never subscribed twice, so a repeated start
// cannot make a maker count twice as fast.
//
// Main thread only.

#include <optional>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

class TacoCooking : public engine::Behaviour {
  TRV_COMPONENT(TacoCooking, "TacoCooking")
 public:
  enum class e_cookerState { empty = 0, raw_ready = 1, cooking = 2, cooked = 3, burnt = 4 };
  enum class e_cooking { hardShellTaco = 0, bowltaco = 1 };
  enum class e_TacoCookerState { autoCooker = 0, notAutoCooker = 1 };

  // The street's appliance rows of the two makers and the ingredient row
  // whose level the tacos show (the plain tortilla).
  static constexpr int kHardShellApplianceRow = 0;
  static constexpr int kBowlApplianceRow = 5;
  static constexpr int kTortillaIngredientRow = 0;
  // Ticks a lane cooks one taco.
  static constexpr int kAutoCookerTicks = 3;
  static constexpr int kLastHardShellMaker = 3;
  static constexpr int kLastBowlMaker = 7;

  // The street's auto-cooker is switched on and the level is not a
  // super-chef level: the lanes play instead of the manual makers.
  static bool AutoCookerInUse();
  // The maker of a finished or burnt taco on a station: the taco's parent on
  // a lane, its grandparent on a manual maker (the taco lies in the maker's
  // cooked or burnt object). Null when neither carries a maker.
  static TacoCooking* MakerOfTaco(engine::GameObject* taco);

  // --- Scene data
  int tacoCookerID = 0;
  std::vector<engine::Ref<engine::GameObject>> redLight;                 // by level 0-3
  std::vector<engine::Ref<engine::GameObject>> greenLight;               // by level 0-3
  std::vector<engine::Ref<engine::GameObject>> hardShellTakoFryerFront;  // by level 0-3
  engine::Ref<engine::GameObject> rawObjectRef;
  engine::Ref<engine::GameObject> cookingObjectRef;
  engine::Ref<engine::GameObject> cookedObjectRef;  // the taco the player drags out
  engine::Ref<engine::GameObject> burnedObjectRef;
  engine::Ref<engine::GameObject> defaultObjRef;  // the empty, open bowl maker
  engine::Ref<engine::Transform> autoCookerStartPos;
  engine::Ref<engine::Transform> autoCookerEndPos;
  float autoCookerMoveSpeed = 1.0f;  // scene units per second
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::tacoBowlMakerEnding};

  // --- State
  int cookingTime = 0;  // ticks, set at the set-up
  int cTime = 0;        // ticks of cooking left
  int bTime = 0;        // ticks before the finished taco burns
  bool isInHand = false;
  e_cookerState cookerState = e_cookerState::empty;
  e_cooking cookingItem = e_cooking::hardShellTaco;
  e_TacoCookerState typeOfCooker = e_TacoCookerState::notAutoCooker;
  // The maker's appliance record, taken at the set-up of a manual maker.
  std::optional<ApplianceUpgrade> au;

  // The set-up, when the maker first becomes active.
  void Start() override;
  void OnDestroy() override;

  void StartCooking();
  // One cooking tick.
  void cookingTimer();
  void StartBurning();
  // One burn tick.
  void burnTimer();
  void ResetAppliance();
  // Both tick handlers off; states and pictures stay as they are.
  void StopTimers();
  void FinishTacoCookingForOnBoarding();
  // The conveyor: carries `item` to `end` at `speed` units per second, then
  // makes the lane's taco pickable. `start` is not used.
  engine::Routine StartMoving(engine::GameObject* item, engine::Transform* start, engine::Transform* end, float speed);

  // The two levels the maker reads: the appliance level L and the taco level T.
  int ApplianceLevel() const;
  static int TacoLevel();
  bool Manual() const { return typeOfCooker == e_TacoCookerState::notAutoCooker; }
  bool CookingTicking() const { return cookingSubscribed_; }
  bool BurnTicking() const { return burnSubscribed_; }

 private:
  void SetUp();
  void SetUpHardShell();
  void SetUpBowl();
  // The cooking step: starts cooking from raw_ready (manual) or empty (lane).
  void cooking();
  // One step of the cooking count-down.
  void burning();
  void FinishManual();
  void FinishLane();
  bool TutorialTimeHolds() const;
  int TutorialTicks() const;
  void SubscribeCooking(bool on);
  void SubscribeBurn(bool on);
  void LaneAnimator(bool on, bool rewind);

  bool cookingSubscribed_ = false;
  bool burnSubscribed_ = false;
};
