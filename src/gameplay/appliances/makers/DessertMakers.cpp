/*
 * Runs the candy floss, hot chocolate and juice machines, each as a coroutine that shows the
 * machine working, waits the preparation time, plays the ready sound, pauses briefly and then puts
 * out the finished portions. A portion's ID, price and experience are written into its ingredient
 * record as it is put out. Candy floss and hot chocolate make one batch at a time behind a flag
 * that is down during the run; the juice machines run separately, picked by a machine id, after an
 * ingredient picker has hopped over. A tutorial step may replace the waiting time, and a run can
 * move the tutorial on.
 */
#include "gameplay/appliances/makers/DessertMakers.h"

#include <memory>

#include "contracts/Contract.h"
#include "contracts/kitchens/IceCreamKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/MissingLookup.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "gameplay/appliances/makers/MakerDetail.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/level/sprites/BubbleTeaKitchenManagerSprites.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace makers;

// ================================================================== candy floss

CandyFlossMaker* CandyFlossMaker::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<CandyFlossMaker>();
  return engine::NoteIfMissing<CandyFlossMaker>(_instance.get(), "CandyFlossMaker::instance", caller);
}

void CandyFlossMaker::Awake() {
  if (!_instance) _instance = this;
}

void CandyFlossMaker::OnDestroy() {
  // Only the registered maker clears the reference, so destroying a second one leaves the first in
  // place.
  if (_instance.get() == this) _instance = nullptr;
}

void CandyFlossMaker::OnApplicationQuit() { _instance = nullptr; }

void CandyFlossMaker::Start() {
  SetShown(candyFlossRedLight.get(), false);
  SetShown(candyFlossGreenLight.get(), true);
  SetFryerOnOffLight();
}

void CandyFlossMaker::SetFryerOnOffLight() {
  // The lamps follow whether the particle object is active, so it has to be switched on or off
  // before this is called: red while it is on, green otherwise.
  const bool spinning = fryerParticle && fryerParticle->gameObject()->activeSelf();
  SetShown(candyFlossRedLight.get(), spinning);
  SetShown(candyFlossGreenLight.get(), !spinning);
  // The lamps stand where the bought machine has them; super-chef mode does not move them.
  const int place = Global::isAutoCookerEnabledForIceCream() ? kAutoCookerLightPos : ApplianceSavedLevel(kApplianceRow);
  if (place < 0 || place >= Count(candyFlossLightPos)) return;
  const AppetizerApplianceLightPos& pos = candyFlossLightPos[static_cast<size_t>(place)];
  MoveTo(candyFlossRedLight.get(), pos.redLight.get());
  MoveTo(candyFlossGreenLight.get(), pos.greenLight.get());
}

void CandyFlossMaker::StartNow() {
  contracts::IceCreamKitchen& kitchen = contracts::Get<contracts::IceCreamKitchen>();
  // Both the maker's own flag and the kitchen's have to allow a run. The kitchen's is lowered here
  // and not raised again by the run, so it has to be set anew for the next start.
  if (!canStartCandyFloss || !kitchen.startCandyFlossMaker()) return;
  if (!Global::isAutoCookerEnabledForIceCream()) PlaySound(SoundState::SFX_CANDYFLOSS_MAKER_TAP);
  kitchen.set_startCandyFlossMaker(false);
  PlaySound(SoundState::SFX_WAFFLE_CLOSE);
  if (auto* animator = GetComponent<engine::Animator>()) animator->set_enabled(true);
  StartCoroutine(PrepareCandyFloss());
}

engine::Routine CandyFlossMaker::PrepareCandyFloss() {
  // Lowered before the first wait, so a tap during the run finds StartNow closed; it goes up again
  // only after the cones are filled.
  canStartCandyFloss = false;
  ShowAndPlay(fryerParticle.get());
  SetFryerOnOffLight();
  const bool autoCooker = Global::isAutoCookerEnabledForIceCream();
  const int capacity = autoCooker ? kAutoCookerCapacity : Capacity(kApplianceRow);
  RunWait wait = WaitFor(kApplianceRow, ftueIdForCustomTime);
  // A lesson's waiting time is kept even with the auto-cooker bought, so the lesson's pace does
  // not depend on the upgrade.
  if (autoCooker && !wait.tutorialTime) wait.seconds = kAutoCookerSeconds;
  PlayOnScreen(SoundState::SFX_CANDYFLOSS_MAKING, wait.tutorialTime);
  co_yield engine::WaitForSeconds(wait.seconds);

  // This lesson moves on as the floss is done, before the ready pause.
  if (!Global::IsLevel1_IceCreamStreetOnboardinDone() && CurrentStep() == InGameBoardingIDs::WaitForCandyFloss) {
    HideStep(InGameBoardingIDs::WaitForCandyFloss);
    ShowStep(InGameBoardingIDs::TapOnCandyFlossWafer);
  }
  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  StopAndHide(fryerParticle.get());
  SetFryerOnOffLight();
  if (auto* animator = GetComponent<engine::Animator>()) animator->set_enabled(false);
  auto* kitchen = engine::FindObjectOfType<IcecreamKitchenManagerSprites>();
  const engine::SpritePtr cone =
      kitchen ? SpriteAt(kitchen->candyFlossConeSprite, InPlay(IngredientSavedLevel(kIngredientRow))) : nullptr;
  // Counts the cones added in this run, not those standing. With a capacity of 2 and the first
  // cone still there, the second and third are filled; a full row adds nothing and the batch ends
  // without a portion.
  int filled = 0;
  for (const auto& slot : candyFlossCone) {
    if (filled >= capacity) break;
    if (!slot || slot->activeSelf()) continue;
    slot->SetActive(true);
    EnableRenderer(slot.get());
    engine::GameObject* floss = FirstChild(slot.get());
    if (kitchen) {
      SetSprite(slot.get(), cone);
      SetSprite(floss, kitchen->flossOnConeSprite);
    }
    if (IngredientDetails* details = DetailsOf(slot.get())) {
      details->ID = Ingredients::Ingredient_CandyFlossCone;
      details->price = IngredientPrice(kIngredientRow);
      details->XP = Ingredients::XPFor(Ingredients::Ingredient_CandyFlossCone);
    }
    EnableBoxCollider(floss);
    ++filled;
  }
  canStartCandyFloss = true;
}

void CandyFlossMaker::Reset(std::string) {}

// ================================================================== hot chocolate

void HotChocolateDispenserData::OnEnable() {
  // The animator has to be known before the reset below, which skips the animation when there is
  // none. One that is already set is kept.
  if (!animator) animator = GetComponent<engine::Animator>();
  DisableAllObjs();
}

void HotChocolateDispenserData::SetFryerOnOffLight(bool isfrying) {
  SetShown(redLightObj.get(), isfrying);
  SetShown(greenLightObj.get(), isfrying);
  SetAnimation(isfrying);
}

void HotChocolateDispenserData::DisableAllObjs() {
  SetShown(redLightObj.get(), false);
  SetShown(greenLightObj.get(), false);
  SetAnimation(false);
}

void HotChocolateDispenserData::SetAnimation(bool val) {
  if (animator) animator->SetBool(animkey, val);
}

HotChocolateDispenser::HotChocolateDispenser() {
  hotChocolateMugSprite.resize(kLevels);
  hotChocolateMugDeliverySprite.resize(kLevels);
}

HotChocolateDispenser* HotChocolateDispenser::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<HotChocolateDispenser>();
  return engine::NoteIfMissing<HotChocolateDispenser>(_instance.get(), "HotChocolateDispenser::instance", caller);
}

void HotChocolateDispenser::Awake() {
  FillNames(hotChocolateMugSpriteName, Levels("MugFilled_"));
  FillNames(hotChocolateMugDeliverySpriteName, Levels("OnPlateHotchocolate_"));
  if (!_instance) _instance = this;
}

void HotChocolateDispenser::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void HotChocolateDispenser::OnApplicationQuit() { _instance = nullptr; }

void HotChocolateDispenser::Start() {
  ChangeSpriteAcordingToUpgrade();
  SetLightIndicator(false);
}

void HotChocolateDispenser::ChangeSpriteAcordingToUpgrade() {
  // All dispensers go off before one goes on, so a changed level leaves no second machine showing.
  // Activating the chosen one runs its OnEnable, which puts its lamps and animation out.
  for (const auto& dispenser : hotChocolateDispensers)
    if (dispenser) dispenser->gameObject()->SetActive(false);
  if (HotChocolateDispenserData* current = At(hotChocolateDispensers, InPlay(ApplianceSavedLevel(kApplianceRow))))
    current->gameObject()->SetActive(true);
  const engine::SpritePtr mug = SpriteAt(hotChocolateMugSprite, InPlay(IngredientSavedLevel(kIngredientRow)));
  for (const auto& slot : hotChocolateMugs) {
    if (!slot) continue;
    SetSprite(FirstChild(slot.get()), mug);
    if (slot->activeSelf()) slot->SetActive(false);
  }
}

void HotChocolateDispenser::SetLightIndicator(bool val) {
  if (HotChocolateDispenserData* current = At(hotChocolateDispensers, InPlay(ApplianceSavedLevel(kApplianceRow))))
    current->SetFryerOnOffLight(val);
}

void HotChocolateDispenser::StartNow() {
  if (canstartDispenser) StartCoroutine(PrepareHotChocolate());
}

engine::Routine HotChocolateDispenser::PrepareHotChocolate() {
  canstartDispenser = false;
  SetLightIndicator(true);
  const int capacity = Capacity(kApplianceRow);
  const RunWait wait = WaitFor(kApplianceRow, {InGameBoardingIDs::donutTapOnHotChocolateMachine});
  PlayOnScreen(SoundState::SFX_ICECREAM_POURING, wait.tutorialTime);
  co_yield engine::WaitForSeconds(wait.seconds);

  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  SetLightIndicator(false);
  const engine::SpritePtr look = SpriteAt(hotChocolateMugSprite, IngredientSavedLevel(kIngredientRow));
  // The experience is the third entry of the donut street's table; a shorter table gives 0 instead
  // of reading past its end.
  const int xp = Ingredients::DonutIngredientXP.size() > 2 ? Ingredients::DonutIngredientXP[2] : 0;
  // Here the capacity limits the places looked at, not the mugs made. With a capacity of 3 and the
  // first mug still standing, only the second and third places are filled, whereas the candy floss
  // maker would go on to the fourth.
  for (int i = 0; i < capacity && i < Count(hotChocolateMugs); ++i) {
    engine::GameObject* mug = At(hotChocolateMugs, i);
    if (!mug) continue;
    // A mug the player is dragging has its renderer hidden; its place is free again.
    if (mug->activeSelf() && RendererEnabled(mug)) continue;
    mug->SetActive(true);
    EnableRenderer(mug);
    SetSprite(mug, look);
    engine::GameObject* drink = FirstChild(mug);
    // Record and collider are both reached through the drink, the mug's first child, not through
    // the mug.
    if (IngredientDetails* details = DetailsOf(drink)) {
      details->ID = Ingredients::Ingredient_HotChocolate;
      details->price = IngredientPrice(kIngredientRow);
      details->XP = xp;
    }
    EnableBoxCollider(drink);
  }
  canstartDispenser = true;
  // The lesson's hot chocolate goes onto the first order's donut, which the
  // player makes now: the kitchen is the player's until a donut is plated,
  // when the kitchen shows the step that puts the mug on it.
  if (TutorialPlaying() && CurrentStep() == InGameBoardingIDs::donutTapOnHotChocolateMachine &&
      Global::levelNumber == kLessonLevel)
    appliances::Tutorial().set_onBoardingPlaying(false);
}

// ================================================================== juice machines

JuiceMaker::JuiceMaker() {
  juicemakerbaseSprite.resize(kLevels);
  juicemakerEmptySprite.resize(kLevels);
  juicemakerFillSprite.resize(kLevels);
}

JuiceMaker* JuiceMaker::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<JuiceMaker>();
  return engine::NoteIfMissing<JuiceMaker>(_instance.get(), "JuiceMaker::instance", caller);
}

void JuiceMaker::Awake() {
  if (!_instance) _instance = this;
}

void JuiceMaker::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void JuiceMaker::OnApplicationQuit() { _instance = nullptr; }

void JuiceMaker::Start() { ChangeSpriteAccordingToUpgrade(); }

int JuiceMaker::IngredientRowOf(int id) {
  // Indexed by machine id and kept in step with the ids below and the juice sprites in
  // PrepareJuice: machine 4 has row 1, the lime and matcha ingredient and the fifth sprite table.
  // Reordering one list alone would pair a juice with another one's price.
  static constexpr int rows[kMachines] = {6, 3, 7, 2, 1, 4};
  return id >= 0 && id < kMachines ? rows[id] : -1;
}

int JuiceMaker::IngredientIdOf(int id) {
  static constexpr int ids[kMachines] = {
      Ingredients::Ingredient_Blueberry_blackberry, Ingredients::Ingredient_Coconut_Vanila,
      Ingredients::Ingredient_Strawberry_Raspberry, Ingredients::Ingredient_TaroAnd_Lavender,
      Ingredients::Ingredient_Lime_Matcha,          Ingredients::Ingredient_Mango_PassionFruit};
  return id >= 0 && id < kMachines ? ids[id] : -1;
}

JuiceMakerClass* JuiceMaker::Machine(int id) {
  // The id is checked against the fixed tables as well as the scene's list, so a non-null result
  // also means the id is valid for every table of kMachines entries.
  if (id < 0 || id >= kMachines || id >= Count(juiceMakers)) return nullptr;
  return &juiceMakers[static_cast<size_t>(id)];
}

void JuiceMaker::ChangeSpriteAccordingToUpgrade() {
  const int l = ApplianceSavedLevel(kApplianceRow);
  for (JuiceMakerClass& m : juiceMakers) {
    SetSprite(m.juiceMaker.get(), SpriteAt(juicemakerbaseSprite, l));
    SetSprite(m.juiceMakerJuiceEmpty.get(), SpriteAt(juicemakerEmptySprite, l));
    SetSprite(m.juiceMakerJuice.get(), SpriteAt(juicemakerFillSprite, l));
    SetShown(m.redLight.get(), false);
    SetShown(m.greenLight.get(), true);
    MoveTo(m.greenLight.get(), At(m.greenLightPos, l));
    MoveTo(m.redLight.get(), At(m.redLightPos, l));
  }
}

void JuiceMaker::SetBlenderOnLight(int id) {
  JuiceMakerClass* m = Machine(id);
  if (!m) return;
  SetShown(m->greenLight.get(), false);
  MoveTo(m->redLight.get(), At(m->redLightPos, ApplianceSavedLevel(kApplianceRow)));
  SetShown(m->redLight.get(), true);
}

void JuiceMaker::SetBlenderOffLight(int id) {
  JuiceMakerClass* m = Machine(id);
  if (!m) return;
  SetShown(m->redLight.get(), false);
  MoveTo(m->greenLight.get(), At(m->greenLightPos, ApplianceSavedLevel(kApplianceRow)));
  SetShown(m->greenLight.get(), true);
}

void JuiceMaker::StartJuicemaker(int id) {
  // An id without a machine is ignored. Each accepted call starts its own coroutine, so several
  // machines can work at once.
  if (Machine(id)) StartCoroutine(PrepareJuice(id));
}

namespace {

// A local move by `by` over `duration` that adds to whatever else moves the
// object at the same time (the hop's two moves run together).
void MoveByAlongside(engine::Transform* t, engine::Vector3 by, float duration) {
  // How much of the move has been applied so far. Both lambdas share it, and the shared pointer
  // keeps it alive after this function has returned, for as long as the tween holds them.
  auto moved = std::make_shared<engine::Vector3>();
  engine::DOTween::To<engine::Vector3>([moved] { return *moved; },
                                       [moved, t](engine::Vector3 v) {
                                         // Adds just the change since the last call: when the
                                         // tween goes from 1.0 to 1.5 the object moves by 0.5 from
                                         // wherever it is now. Writing v itself would undo the
                                         // other move.
                                         t->set_localPosition(t->localPosition() + (v - *moved));
                                         *moved = v;
                                       },
                                       by, duration)
      .SetLoops(1)
      .SetTarget(t);
}

}  // namespace

engine::Routine JuiceMaker::AnimnateInregrdientPicker(engine::Transform* ingriedient, int id) {
  // Held as a reference so that each wait can be followed by a check that the picker still exists.
  // If it is gone, the animation ends and no juice is started.
  engine::Ref<engine::Transform> picker(ingriedient);
  if (!picker) co_return;
  // Kept to undo the hop and the shrinking at the end, so that the next hop starts from the same
  // place and size.
  const engine::Vector3 position = picker->localPosition();
  const engine::Vector3 scale = picker->localScale();
  co_yield engine::WaitForSeconds(0);

  if (!picker) co_return;
  picker->gameObject()->SetActive(true);
  // Both moves run together. Sideways they add up to 3.3 - 3.0 = 0.3, the second being done after
  // 0.3 s, so the picker swings out and comes back while the first also lifts it.
  MoveByAlongside(picker.get(), {3.3f, 2.5f, 0}, 0.6f);
  MoveByAlongside(picker.get(), {-3.0f, 0, 0}, 0.3f);
  co_yield engine::WaitForSeconds(0.4f);

  if (!picker) co_return;
  engine::DOScale(picker.get(), engine::Vector3{0, 0, 0}, 0.2f);
  engine::DOLocalMoveY(picker.get(), 0.3f, 0.2f);
  co_yield engine::WaitForSeconds(0.2f);

  if (!picker) co_return;
  // The tweens are due to end about now; killing them first keeps a late step from writing over
  // the restored scale and position.
  engine::DOKill(picker.get());
  picker->gameObject()->SetActive(false);
  picker->set_localScale(scale);
  picker->set_localPosition(position);
  if (JuiceMaker* maker = instance()) maker->StartJuicemaker(id);
}

engine::Routine JuiceMaker::PrepareJuice(int id) {
  JuiceMakerClass* m = Machine(id);
  if (!m) co_return;
  const auto at = static_cast<size_t>(id);
  ShowAndPlay(m->paritclemaking.get());
  if (at < isjuiceMakersReady.size()) isjuiceMakersReady[at] = false;
  SetBlenderOnLight(id);
  SetShown(m->juiceMakerJuiceEmpty.get(), false);
  engine::GameObject* jug = m->juiceMakerJuice.get();
  SetShown(jug, true);
  EnableRenderer(jug);
  EnableBoxCollider(jug);
  // The juice machines take the bought level's time even in super-chef mode.
  RunWait wait{static_cast<float>(PreparationSeconds(kApplianceRow)), false};
  // A lesson's time replaces the machine's own, but only outside super-chef mode and at one of the
  // listed steps.
  if (!SuperChef() && TutorialPlaying() && StepIn(ftueIdForCustomTime)) wait = {Global::ftueCookingTime, true};
  PlayOnScreen(SoundState::SFX_BREAKFAST_JUICE_ON, wait.tutorialTime);
  co_yield engine::WaitForSeconds(wait.seconds);

  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  m = Machine(id);  // the list is scene data; look again after the waits
  if (!m) co_return;
  if (at < isjuiceMakersReady.size()) isjuiceMakersReady[at] = false;
  StopAndHide(m->paritclemaking.get());
  SetBlenderOffLight(id);
  jug = m->juiceMakerJuice.get();
  engine::GameObject* juice = FirstChild(jug);
  SetShown(juice, true);
  EnableRenderer(juice);
  // The ready mark is on the jug's parent, not on the jug, and is raised only after both waits,
  // though the jug has been showing since the start.
  if (engine::IsAlive(jug) && jug->transform()->parent())
    if (auto* details = jug->transform()->parent()->GetComponent<JuiceDetails>()) details->isItemReady = true;
  const int l = ApplianceSavedLevel(kApplianceRow);
  SetSprite(jug, SpriteAt(juicemakerFillSprite, l));
  if (IngredientDetails* details = DetailsOf(jug)) {
    details->ID = IngredientIdOf(id);
    details->price = IngredientPrice(IngredientRowOf(id));
    details->XP = Ingredients::XPFor(IngredientIdOf(id));
  }
  if (auto* kitchen = engine::FindObjectOfType<BubbleTeaKitchenManagerSprites>()) {
    // Ordered by machine id; pointers avoid copying the tables. The index needs no check of its
    // own, since Machine(id) has already refused ids outside the range.
    const std::vector<engine::SpritePtr>* juices[kMachines] = {
        &kitchen->blueberry_BlackberryJuiceSprite,       &kitchen->coconut_VanilaSpriteJuiceSprite,
        &kitchen->strawberry_RaspberrySpriteJuiceSprite, &kitchen->taro_LavenderSpriteJuiceSprite,
        &kitchen->lime_MatchaSpriteJuiceSprite,          &kitchen->mango_PassionFruitSpriteJuiceSprite};
    SetSprite(juice, SpriteAt(*juices[id], l));
  }
  if (!Global::Islevel_1_BubbleteaOnboardingDone() && CurrentStep() == InGameBoardingIDs::WaitForLimeJuice) {
    HideStep(InGameBoardingIDs::WaitForLimeJuice);
    ShowStep(InGameBoardingIDs::TapOnglass);
  }
}
