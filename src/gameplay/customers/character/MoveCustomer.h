#pragma once
// The customer character: one scene object of the street's fixed pool
// (CustomerHandler::Customers) that shows one customer at a time.
//
// The spawner hands it a customer record, a counter place and its target and
// switches it on. From then on, once per frame in the level's steps, it
// walks to its place, shows and drains the patience bar in ticks of 0.3 s of
// game clock, sets the customer's mood (animator triggers), puts the order up
// when it arrives (grow-in, bounce, callouts shown, first-order tutorial
// steps), sends the customer away when it is served or out of patience, pays
// the bill onto the counter, keeps the street's customer counters, and at the
// exit hands the character back to the pool by switching itself off.
//
// Walking, patience and every routine here run on the scaled game clock: a
// time scale of 0 stops them.
//
// Deliberate choices:
//  - a customer that runs out of patience keeps its record's id, so the
//    record stays findable by its index while the customer walks out
//    (setting it to -1 would break the rule that ids are list positions);
//  - a level without a booster offer in the scene never freezes every
//    customer: only a booster popup that is showing holds them;
//  - a standing mood is not played again while the animator already shows it
//    or its idle (a test that could never hold would restart the mood on
//    every patience tick);
//  - the out-of-patience departure acts on this character itself rather than
//    on the first pool character whose CustomerID matches (a free character
//    keeps the id of its last customer).
// Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/customers/character/CustomerEmoticonHandler.h"
#include "gameplay/customers/handler/CustomerDetail.h"

// A customer's mood. NULL_ is the game's NULL (a name C++ keeps for itself).
enum class CustomerMoods {
  NULL_ = 0,
  NORMAL = 1,
  NOEXPRESSION = 2,
  DISAPPOINTED = 3,
  ANGRY = 4,
  FURIOUS = 5,
  WALK = 6
};
std::string_view ToString(CustomerMoods mood);

class MoveCustomer : public engine::Behaviour {
  TRV_COMPONENT(MoveCustomer, "MoveCustomer")
 public:
  // Walking speed in world units per second of game clock.
  static constexpr float kWalkSpeed = 4.5f;
  // Seconds of game clock between two drops of the special item's own clock.
  static constexpr float kSpecialItemTick = 0.2f;
  // The special item's bar runs from full to empty in this many seconds.
  static constexpr float kSpecialItemSeconds = 8.0f;
  // An impatient customer keeps this share (in percent) of its full patience.
  static constexpr float kImpatientPercent = 40.0f;
  // The bar cap at the first tick after an impatient customer's cut.
  static constexpr float kReducedMeterCap = 0.4f;

  // Streets (Global::cityID) with their own customer counters.
  static constexpr int kOrientalStreet = 5;
  static constexpr int kBreakfastStreet = 7;
  static constexpr int kPastaStreet = 0;
  static constexpr int kPizzaStreet = 1;
  static constexpr int kBBQStreet = 6;
  static constexpr int kLastStreetWithKitchen = 20;
  static constexpr int kLastNormalStreet = 23;

  // --- Class-wide state -------------------------------------------------------------
  // The mood most recently applied to any customer character (last writer wins).
  static inline CustomerMoods customerMoodStatus = CustomerMoods::NULL_;
  static void ResetForTests();

  // --- What the customer table, spawning, the bookkeeping and tap-serve read and write ---
  // The character's animator; its object's name tells which named regular
  // the character is (CustomerID).
  engine::Ref<engine::Animator> customerAnimator;
  int customerID = -1;                    // id of the served record; -1 while free
  int placeID = -1;                       // the counter place; -1 while free
  int customerNumber = 0;                 // index of the character in CustomerHandler::Customers
  int customerDataIndex = -1;             // index of the record in both tables
  engine::Ref<engine::Transform> target;  // where the character walks
  // The exits; a leaving customer takes entry 0 or 1.
  std::vector<engine::Ref<engine::Transform>> customerGoingTarget;
  // The patience bar: its local y scale is the patience left, 0 to 1.
  engine::Ref<engine::Transform> waitingBar;
  bool isComing = false;  // walking in to its place
  bool isGoing = false;   // walking out
  // Exactly one entry while serving: the live record (the same object).
  std::vector<CustomerDetailPtr> customerDetail;
  // The dessert order, absent when the customer has none; entry 0 is it.
  std::optional<std::vector<SpecialItemDetail>> customerOrderedSpecialItem;

  // --- Scene settings and state (the game's fields, in its order) -------------------
  engine::Ref<engine::GameObject> LikeObjForSuperChef;
  engine::Ref<engine::GameObject> LikeObjForPelbinEvent;
  // The body object; its x scale mirrors the character to face its way.
  engine::Ref<engine::GameObject> CustomerPrefab;
  engine::Vector3 itemBGScale{1, 1, 1};  // the callout background's full scale
  engine::AnimatorControllerPtr seasonalEventCustomerAnimatorController;
  engine::AnimatorControllerPtr CustomerAnimatorController;
  engine::Ref<engine::GameObject> specialItemBg;
  float specialItemScale = 1.0f;
  engine::Ref<engine::Transform> specialItemWaitingBar;
  // Optional heart-shaped patience display whose drawn height follows the bar.
  engine::Ref<engine::SpriteRenderer> heartWaitingBar;
  bool doFree = false;  // free the counter place at the exit (left without a bill)
  std::vector<engine::AudioClipPtr> customerVoices;
  engine::Ref<engine::BoxCollider> customerCollider;  // touch target, on only while standing
  float decreamentAmount = 0.0f;                      // bar fraction taken per patience tick
  float increaseBy = 0.0f;                            // bar fraction given back at the next tick
  float startTime = 0.0f;                             // game clock of the last patience tick
  float startTimeSpecialItem = 0.0f;
  float decreaseTimeBy = 0.3f;  // seconds of one patience tick
  bool isStarted = false;       // the special-item bar's drain was started
  bool enableJukeBoxCondition = false;
  bool customerGoing = false;  // festival hearts already taken for this departure
  float maxHeartHeight = 0.0f;
  engine::Ref<engine::GameObject> specialCallOut;
  int timeActive = 1;
  bool isWomenServedCheckOnce = false;
  // Bar colours: [0] normal and no expression, [1] disappointed, [2] angry.
  std::vector<engine::Color> color;
  engine::Ref<engine::SpriteRenderer> specialWaitingBarSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> friendsFace;  // optional
  engine::Ref<engine::SpriteRenderer> itemBG;       // the order callout background, "ItemPlace"
  bool setSpecialCallout = false;
  engine::AnimatorControllerPtr specialCustomerAnimator;
  bool impatientSpecialAnimatorSet = false;
  engine::Ref<engine::GameObject> jukeBoxObj;
  bool setImpatientCustomerWaitTime = false;
  bool ImpatientCustomerOnboarding = false;
  bool reducedMeter = false;  // the next tick caps the bar at 0.4
  bool setIndecisiveCustomer = false;
  bool IndecisiveCustomerOnboarding = false;
  engine::Ref<engine::GameObject> loadingPrefab;
  std::vector<engine::Ref<engine::GameObject>> indecisiveCustomerOrderArray;
  std::vector<engine::SpritePtr> callOuts;  // festival callout backgrounds: [0] normal, [1] special
  bool isSuperChefRelatedCallbackEnabled = true;
  bool isPelbinEventRelatedCallbackEnabled = true;
  bool isSuperChefLikeCallbackEnabled = true;
  bool isPelbinEventLikeCallbackEnabled = true;
  engine::Ref<CustomerEmoticonHandler> custEmoticonHandler;
  // The body's renderer: the skeletal body's mesh renderer, or the sprite
  // renderer of a sprite body set in the scene.
  engine::Ref<engine::Renderer> meshRenderer;
  // A sprite body's face, optional: kept on the body's drawing layer, one
  // order over it, whatever layer the body is moved to.
  engine::Ref<engine::SpriteRenderer> faceRenderer;
  std::string layerName;
  std::string deafaultCustomerLayer;
  engine::Vector3 dir;  // the walking direction (unit vector, or zero)

  // The bounce routine's state.
  bool run = false;
  bool scaleDown = false;
  engine::Vector3 scaleDownTarget;
  bool scaleUp = false;
  engine::Vector3 scaleUpTarget;
  float speed = 0.0f;
  int count = 0;

  // --- Mood -------------------------------------------------------------------------------
  CustomerMoods customerMood() const { return customerMoodStatus; }
  // Stores the mood class-wide, then plays it on this character.
  void set_customerMood(CustomerMoods mood);
  void ChangeCustomerMood(CustomerMoods mood);
  // Mood and bar colour from the bar's y scale; nothing while leaving.
  void HealthBarColor(engine::Transform* healthBar);
  // The mood the bar shows (no FURIOUS level); nothing in the game calls it.
  CustomerMoods GetCustomerMoodAccordingToHealthBar() const;
  void ResetAnimatorTriggerValues();

  // --- Walk and patience ---------------------------------------------------------------------
  // The per-frame step, its tick in the level's steps while the component is on.
  void MoveCustomerUpdate();
  // The festival hearts of a departing served customer, once per departure.
  void CheckCustomerGoingRVF();
  // The body's drawing layer: deafaultCustomerLayer at the given order.
  void SetMeshLayer(engine::Renderer* renderer, int sortingorder);
  // faceRenderer onto the body's layer, just over the body.
  void KeepFaceOnBody();

  // --- The order on show ---------------------------------------------------------------------
  // The callout background's grow-in; ends by starting BouncyEffect.
  engine::Routine ScaleItemBG();
  // Starts the bounce routine, which ends by putting the order up.
  void BouncyEffect();
  // Shows the callouts, resets their scales and starts first-order tutorial steps.
  void EnableItemOrdered();
  // The tutorial step of a first order, shown one second later.
  engine::Routine ShowOnBoardingMsg(int onBoardingIndex);
  // The festival juke-box notes, up for 1.1 s.
  engine::Routine JukeBox();
  // The shake of a wrong delivery.
  void ShowWiggleEffectOnWrongOrder();
  // Hooks the kitchens call; they do nothing.
  void ShowEmoticon() {}
  void DisableEmoticon() {}

  // --- Special items and special customers ---------------------------------------------------
  // These are the extras' (CustomerExtras). The kitchens and the level
  // hand-over reach DestroySpecialItem through contracts::Customers.
  void DestroySpecialItem();
  void PelbinEventStrikeSystem();
  void SuperChefStrikeSystem();
  // Flag setters of the festival's special customers.
  void SetSpecialCallout();
  void ImpatientCustomer();
  void IndecisiveCustomer();
  void ResetSpecialCustomerVariable();

  // --- Life cycle --------------------------------------------------------------------------------
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // The live record, or null.
  CustomerDetail* Record() const;
  // The bar's fill, 0 to 1 (1 when the character has no bar).
  float Bar() const;

 private:
  void SetBar(float value);
  void Walk(CustomerDetail* record);
  void Stand(CustomerDetail* record);
  void DepartureBookkeeping(CustomerDetail* record);
  void GiveLikes(bool superChef, float bar);
  void RunOutOfPatience(CustomerDetail* record);
  void PatienceTick(CustomerDetail* record, float w);
  void Arrive(CustomerDetail* record);
  void ReachExit();
  void AppendRepeatCustomer();
  void DestroyCallouts();
  void MoveSpritesToLayer(const std::string& layer);
  void ShowItemBG();
  bool SpecialItemPending() const;
  void OrderTutorialChecks();
  void HoldForTutorial(std::optional<contracts::OnBoardingOrderFlag> flag, float clock, bool setClock, int index);
  engine::Routine BounceRoutine();
};
