/*
 * Takes a taco from cooking to cooked and, on a manual maker, on to burnt, by counting ticks of
 * GamePlayTimer::scaledTimerEvent. SetUp must run first: it decides between manual maker and
 * auto-cooker lane and sets the item and the cooking time. A manual maker cooks from raw_ready,
 * then starts a burn countdown, and ResetAppliance empties it. A lane cooks from empty, sends the
 * taco along a conveyor and starts the next one from ResetAppliance. Both countdowns are handlers
 * on a shared event, so OnDestroy has to remove them.
 */
#include "gameplay/appliances/makers/TacoCooking.h"

#include <cmath>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/makers/MakerDetail.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "gameplay/level/sprites/TacoKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace makers;
using State = TacoCooking::e_cookerState;
using Step = InGameBoardingIDs;

namespace {

// The name the conveyor routine is started under; StopCoroutine needs the same one to end a move
// in progress.
constexpr const char* kConveyor = "StartMoving";

using Table = std::vector<SpriteDetails> TacoKitchenManagerSprites::*;

TacoKitchenManagerSprites* TacoArt() { return engine::FindObjectOfType<TacoKitchenManagerSprites>(); }

// A level's picture of a kitchen table, the level clamped into the table;
// null without the kitchen or for an empty table.
engine::SpritePtr ArtAt(Table table, int level) {
  // The scene is searched on each call, so this suits set-up rather than per-frame use. In a table
  // of 4 pictures, level -1 gives entry 0 and level 7 gives entry 3.
  const TacoKitchenManagerSprites* art = TacoArt();
  if (!art || (art->*table).empty()) return nullptr;
  const auto& list = art->*table;
  const int last = static_cast<int>(list.size()) - 1;
  return list[static_cast<size_t>(level < 0 ? 0 : level > last ? last : level)].sprite;
}
engine::SpritePtr ArtOf(SpriteDetails TacoKitchenManagerSprites::*single) {
  const TacoKitchenManagerSprites* art = TacoArt();
  return art ? (art->*single).sprite : nullptr;
}

void SetChildArt(engine::GameObject* go, engine::SpritePtr sprite) { SetSprite(FirstChild(go), std::move(sprite)); }
void EnableChildRenderer(engine::GameObject* go) { EnableRenderer(FirstChild(go)); }

// Each call binds a new delegate, so removing a handler relies on two delegates with the same
// maker and method comparing equal.
engine::Delegate<> Handler(TacoCooking* maker, void (TacoCooking::*method)()) {
  return engine::Delegate<>::Bind(maker, method);
}

}  // namespace

// Super-chef mode puts the makers back to manual cooking even when the auto-cooker is enabled.
bool TacoCooking::AutoCookerInUse() {
  return Global::IsAutoCookerEnabledForTacoStreet() && !Global::isSuperChefGameMode;
}

// A lane's taco is a direct child of its maker, while a manual maker's taco sits one level deeper,
// hence the extra step up. The result is null for a dead taco, one without the needed parents, or
// a holder that has no TacoCooking.
TacoCooking* TacoCooking::MakerOfTaco(engine::GameObject* taco) {
  if (!engine::IsAlive(taco)) return nullptr;
  engine::Transform* holder = taco->transform()->parent();
  if (holder && !AutoCookerInUse()) holder = holder->parent();
  return holder ? holder->gameObject()->GetComponent<TacoCooking>() : nullptr;
}

// The record au is filled by the manual set-ups, so without one the level is 0 outside super-chef
// mode.
int TacoCooking::ApplianceLevel() const {
  if (SuperChef()) return 3;
  return au ? au->upgradeLevel : 0;
}

int TacoCooking::TacoLevel() { return InPlay(IngredientSavedLevel(kTortillaIngredientRow)); }

// ------------------------------------------------------------------ set-up

void TacoCooking::Start() { SetUp(); }

void TacoCooking::OnDestroy() { StopTimers(); }

void TacoCooking::SetUp() {
  cookerState = State::empty;
  // A lane returns early: it reads no upgrade record and sets no pictures. Only ids 0 and 1 choose
  // an item here; another id leaves cookingItem as it was.
  if (AutoCookerInUse()) {
    typeOfCooker = e_TacoCookerState::autoCooker;
    if (tacoCookerID == 0) cookingItem = e_cooking::hardShellTaco;
    if (tacoCookerID == 1) cookingItem = e_cooking::bowltaco;
    cookingTime = kAutoCookerTicks;
    return;
  }
  typeOfCooker = e_TacoCookerState::notAutoCooker;
  if (tacoCookerID >= 0 && tacoCookerID <= kLastHardShellMaker)
    SetUpHardShell();
  else if (tacoCookerID > kLastHardShellMaker && tacoCookerID <= kLastBowlMaker)
    SetUpBowl();
}

namespace {

int ManualCookingTime(const ApplianceUpgrade& record) {
  if (SuperChef()) return Global::superChefModeCookingTime;
  return ValueAtLevel(record.preprationTime, record.upgradeLevel);
}

}  // namespace

void TacoCooking::SetUpHardShell() {
  cookingItem = e_cooking::hardShellTaco;
  const ApplianceUpgrade* record = Appliance(kHardShellApplianceRow);
  au = record ? std::optional<ApplianceUpgrade>(*record) : std::nullopt;
  // Without a record the time is 0: the first tick takes the count to -1 and the taco is finished
  // at once.
  cookingTime = au ? ManualCookingTime(*au) : 0;
  const int L = ApplianceLevel();
  const int T = TacoLevel();
  const engine::SpritePtr front =
      ArtAt(&TacoKitchenManagerSprites::appliance_HardShellTacoMaker_FrontLayer_SpriteDetails, L);
  // All front layers get the level's picture, but only the layer at index L is switched on.
  for (const auto& layer : hardShellTakoFryerFront) SetSprite(layer.get(), front);
  SetShown(At(hardShellTakoFryerFront, L), true);
  SetShown(At(greenLight, L), true);
  const engine::SpritePtr raw = ArtAt(&TacoKitchenManagerSprites::ingredient_TacoRawInHardShellTaco_SpriteDetails, T);
  // Raw and cooking share one picture, so the taco looks unchanged until the cooked object
  // replaces it.
  SetChildArt(rawObjectRef.get(), raw);
  SetChildArt(cookingObjectRef.get(), raw);
  SetChildArt(cookedObjectRef.get(),
              ArtAt(&TacoKitchenManagerSprites::ingredient_TacoCookedInHardShellTaco_SpriteDetails, T));
  SetChildArt(burnedObjectRef.get(),
              ArtOf(&TacoKitchenManagerSprites::ingredient_TacoBurnedInHardShellTaco_SpriteDetails));
}

void TacoCooking::SetUpBowl() {
  cookingItem = e_cooking::bowltaco;
  const ApplianceUpgrade* record = Appliance(kBowlApplianceRow);
  au = record ? std::optional<ApplianceUpgrade>(*record) : std::nullopt;
  cookingTime = au ? ManualCookingTime(*au) : 0;
  const int L = ApplianceLevel();
  const int T = TacoLevel();
  // The maker's body keeps its bought level, also in super-chef mode.
  const int body = au ? au->upgradeLevel : 0;
  SetShown(defaultObjRef.get(), true);
  SetShown(At(greenLight, L), true);
  // The maker's body is drawn open in every state but cooking, which gets the closed picture
  // below. The taco itself is the first child of each state's object.
  const engine::SpritePtr open = ArtAt(&TacoKitchenManagerSprites::appliance_BowlTacoMaker_Open_SpriteDetails, body);
  for (engine::GameObject* go : {defaultObjRef.get(), rawObjectRef.get(), cookedObjectRef.get(), burnedObjectRef.get()})
    SetSprite(go, open);
  SetSprite(cookingObjectRef.get(),
            ArtAt(&TacoKitchenManagerSprites::appliance_BowlTacoMaker_Close_SpriteDetails, body));
  SetChildArt(rawObjectRef.get(), ArtAt(&TacoKitchenManagerSprites::ingredient_TacoRawInBowlTaco_SpriteDetails, T));
  SetChildArt(cookedObjectRef.get(),
              ArtAt(&TacoKitchenManagerSprites::ingredient_TacoCookedInBowlTaco_SpriteDetails, T));
  SetChildArt(burnedObjectRef.get(), ArtOf(&TacoKitchenManagerSprites::ingredient_TacoBurnedInBowlTaco_SpriteDetails));
}

// ------------------------------------------------------------------ cooking

bool TacoCooking::TutorialTimeHolds() const { return !SuperChef() && TutorialPlaying() && StepIn(ftueIdForCustomTime); }

// The countdown works in whole ticks, so the fraction is dropped: 2.9 becomes 2.
int TacoCooking::TutorialTicks() const { return static_cast<int>(std::trunc(Global::ftueCookingTime)); }

void TacoCooking::StartCooking() { cooking(); }

void TacoCooking::cooking() {
  const bool hardShell = cookingItem == e_cooking::hardShellTaco;
  if (Manual()) {
    // Without raw taco, or with one already cooking, cooked or burnt, the call changes nothing, so
    // a running count cannot be restarted.
    if (cookerState != State::raw_ready) return;
    // During the tutorial a hard-shell maker starts only at its own step; bowl makers are not held
    // back.
    if (hardShell && !SuperChef() && TutorialPlaying() && CurrentStep() != Step::WaitFortacoToBeReady) return;
    // Must be read before the step is moved on further down, because the answer depends on the
    // current step.
    const bool tutorialTime = TutorialTimeHolds();
    cTime = tutorialTime ? TutorialTicks() : cookingTime;
    PlaySound(hardShell ? SoundState::SFX_HARD_SHELL_TACOMAKER_COOKING : SoundState::SFX_WAFFLE_COOK, tutorialTime);
    const int L = ApplianceLevel();
    cookerState = State::cooking;
    SetShown(At(redLight, L), true);
    SetShown(At(greenLight, L), false);
    SetShown(rawObjectRef.get(), false);
    SubscribeCooking(true);
    SetShown(cookingObjectRef.get(), true);
    // The maker takes no taps from here until ResetAppliance enables its collider again.
    EnableBoxCollider(gameObject(), false);
    if (hardShell && !SuperChef() && TutorialPlaying() && CurrentStep() == Step::WaitFortacoToBeReady) {
      HideStep(Step::WaitFortacoToBeReady);
      ShowStep(Step::TapOnPlates);
    }
    return;
  }
  // A lane needs no raw taco and starts from empty. Its lamps are the pair at index 0, whatever
  // the appliance level.
  if (cookerState != State::empty) return;
  cTime = hardShell && TutorialTimeHolds() ? TutorialTicks() : cookingTime;
  cookerState = State::cooking;
  SetShown(At(redLight, 0), true);
  SetShown(At(greenLight, 0), false);
  SubscribeCooking(true);
  // The taco cannot be picked up until StartMoving has brought it to the end of the conveyor.
  EnableBoxCollider(cookedObjectRef.get(), false);
}

void TacoCooking::cookingTimer() { burning(); }

// Despite the name, this is one tick of the cooking countdown; burning over is counted in
// burnTimer.
void TacoCooking::burning() {
  cTime -= 1;
  // The belt starts one tick before the taco is done. From a count of 5, the fourth tick leaves 1
  // and starts it, and the fifth finishes the taco. A count that begins at 1 goes straight to 0
  // and skips this.
  if (!Manual() && cTime == 1) {
    LaneAnimator(true, true);
    PlaySound(SoundState::SFX_AUTOCOOKER_TACO_START);
  }
  if (cTime > 0) return;
  if (Manual())
    FinishManual();
  else
    FinishLane();
}

void TacoCooking::FinishManual() {
  SubscribeCooking(false);
  const int L = ApplianceLevel();
  SetShown(cookingObjectRef.get(), false);
  SetShown(cookedObjectRef.get(), true);
  SetShown(At(redLight, L), false);
  SetShown(At(greenLight, L), true);
  // With the no-burn booster the taco waits, still marked cooking.
  if (!Global::isNoBurnBoosterOn) StartBurning();
  PlaySound(SoundState::SFX_ITEM_PREPARED);
}

// A lane finishes in every game mode: a lane left cooking would never give
// its taco (and never start the next).
void TacoCooking::FinishLane() {
  SubscribeCooking(false);
  SetShown(At(redLight, 0), false);
  SetShown(At(greenLight, 0), true);
  SetShown(cookedObjectRef.get(), true);
  cookerState = State::cooked;
  // Ends an earlier move first, so two routines never pull the same taco.
  StopCoroutine(kConveyor);
  StartCoroutine(kConveyor, StartMoving(cookedObjectRef.get(), autoCookerStartPos.get(), autoCookerEndPos.get(),
                                        autoCookerMoveSpeed));
}

engine::Routine TacoCooking::StartMoving(engine::GameObject* item, engine::Transform*, engine::Transform* end,
                                         float speed) {
  // The raw pointers could go stale while the routine is suspended. The references are tested on
  // each pass, so the loop ends if the taco or the end point is destroyed.
  engine::Ref<engine::GameObject> moving(item);
  engine::Ref<engine::Transform> target(end);
  while (moving && target) {
    const engine::Vector3 at = moving->transform()->localPosition();
    const engine::Vector3 to = target->localPosition();
    // Exact comparison relies on MoveTowards landing on the target itself once the remaining
    // distance fits in one step. Both positions are local, so the taco and the end point need the
    // same parent space.
    if (at.x == to.x && at.y == to.y && at.z == to.z) {
      EnableBoxCollider(cookedObjectRef.get(), true);
      co_return;
    }
    moving->transform()->set_localPosition(engine::Vector3::MoveTowards(at, to, speed * engine::Time::deltaTime()));
    co_yield engine::WaitForEndOfFrame{};
  }
}

// ------------------------------------------------------------------ burning

void TacoCooking::StartBurning() {
  bTime = Global::dishBurnTime;
  cookerState = State::cooked;
  SubscribeBurn(true);
}

void TacoCooking::burnTimer() {
  // The countdown is paused, not restarted: bTime keeps its value while the taco is in hand or a
  // tutorial plays, and goes on from there.
  if (isInHand || TutorialPlaying()) return;
  bTime -= 1;
  if (bTime > 0) return;
  // Removed at zero, so the change to burnt happens once; the burnt taco then stays until
  // ResetAppliance.
  SubscribeBurn(false);
  cookerState = State::burnt;
  SetShown(cookedObjectRef.get(), false);
  SetShown(burnedObjectRef.get(), true);
  PlaySound(SoundState::SFX_BURNT);
}

// ------------------------------------------------------------------ after use

void TacoCooking::ResetAppliance() {
  if (Manual()) {
    // A taco is often used before its burn time is up, and a count left running would later show a
    // burnt taco on an empty maker.
    SubscribeBurn(false);
    cookerState = State::empty;
    SetShown(cookedObjectRef.get(), false);
    EnableChildRenderer(cookedObjectRef.get());
    SetShown(burnedObjectRef.get(), false);
    EnableChildRenderer(burnedObjectRef.get());
    if (cookingItem == e_cooking::bowltaco) SetShown(defaultObjRef.get(), true);
    EnableBoxCollider(gameObject(), true);
    isInHand = false;
    return;
  }
  // A taco used on its way still leaves the conveyor.
  StopCoroutine(kConveyor);
  cookerState = State::empty;
  SetShown(cookedObjectRef.get(), false);
  EnableRenderer(cookedObjectRef.get());
  // StartMoving ignores its start argument and moves from wherever the taco is, so this is what
  // puts the next one at the beginning of the belt.
  MoveTo(cookedObjectRef.get(), autoCookerStartPos.get());
  LaneAnimator(false, false);
  isInHand = false;
  // This call keeps the lane going without a tap. It has to follow the change to empty, since
  // cooking returns at once in another state.
  cooking();
}

void TacoCooking::StopTimers() {
  SubscribeBurn(false);
  SubscribeCooking(false);
}

void TacoCooking::FinishTacoCookingForOnBoarding() {
  // Comes first so that no pending tick can finish or burn the taco after it has been forced to
  // cooked. No new burn countdown is started.
  StopTimers();
  if (SoundManager* sound = SoundManager::instance()) sound->RemoveAllSFXFromList();
  cookerState = State::cooked;
  SetShown(cookedObjectRef.get(), true);
  SetShown(burnedObjectRef.get(), false);
  SetShown(cookingObjectRef.get(), false);
  SetShown(rawObjectRef.get(), false);
  SetShown(At(redLight, 0), false);
  SetShown(At(greenLight, 0), true);
}

// ------------------------------------------------------------------ ticks

void TacoCooking::SubscribeCooking(bool on) {
  // The flag keeps the handler on the event at most once. Added twice, it would take two off cTime
  // per tick and halve the cooking time. It also makes repeated removal harmless.
  if (on == cookingSubscribed_) return;
  cookingSubscribed_ = on;
  if (on)
    GamePlayTimer::scaledTimerEvent += Handler(this, &TacoCooking::cookingTimer);
  else
    GamePlayTimer::scaledTimerEvent -= Handler(this, &TacoCooking::cookingTimer);
}

// A separate flag from the cooking one, so either countdown can be added or removed without
// disturbing the other.
void TacoCooking::SubscribeBurn(bool on) {
  if (on == burnSubscribed_) return;
  burnSubscribed_ = on;
  if (on)
    GamePlayTimer::scaledTimerEvent += Handler(this, &TacoCooking::burnTimer);
  else
    GamePlayTimer::scaledTimerEvent -= Handler(this, &TacoCooking::burnTimer);
}

void TacoCooking::LaneAnimator(bool on, bool rewind) {
  // The animator belongs to the kitchen and is chosen by the lane's item. If it is gone, the taco
  // still cooks and moves, without the belt's animation.
  contracts::TacoKitchen& kitchen = contracts::Get<contracts::TacoKitchen>();
  engine::Animator* animator = cookingItem == e_cooking::hardShellTaco ? kitchen.autocookerAnimatorHardShell()
                                                                       : kitchen.autocookerAnimatorBowl();
  if (!engine::IsAlive(animator)) return;
  animator->set_enabled(on);
  if (rewind) animator->Rebind();
}
