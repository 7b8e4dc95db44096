/*
 * Turns a kitchen's tap into a timed batch of food for three street makers. StartNow begins a
 * coroutine that sets the working look, waits out the cooking, pauses after the ready sound and
 * then fills free output slots. One start flag per maker keeps runs from overlapping: it is
 * cleared before the first wait and set again once the slots are filled.
 * ChangeSpriteAcordingToUpgrade, called from Start, picks the idle pictures from the saved upgrade
 * levels. Each maker registers itself in Awake, or on the first lookup through instance, and gives
 * up the registration when it is destroyed.
 */
#include "gameplay/appliances/makers/StreetMakers.h"

#include "contracts/Contract.h"
#include "contracts/kitchens/FishAndChipsKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/MissingLookup.h"
#include "gameplay/appliances/makers/MakerDetail.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "state/global/Global.h"

using namespace makers;

namespace {

// Fills one product slot: shown, drawn, recorded, pickable.
void FillProductSlot(engine::GameObject* slot, engine::SpritePtr sprite, int id, int price, int xp) {
  // Activating the object does not bring back a component that was disabled on its own, so the
  // renderer here and the collider at the end are enabled explicitly.
  slot->SetActive(true);
  EnableRenderer(slot);
  SetSprite(slot, std::move(sprite));
  // A slot without a ProductDetails component is still shown and made pickable; it just gets no
  // price, id or experience written.
  if (auto* details = slot->GetComponent<ProductDetails>()) {
    details->price = price;
    details->ID = id;
    details->XP = xp;
    details->isPreparedItem = true;
  }
  EnableBoxCollider(slot);
}

}  // namespace

// ================================================================== crumpet pan

CrumpetPanmaker::CrumpetPanmaker() {
  // Sized in the constructor, so each table already has an entry per upgrade level before a level
  // is looked up in it.
  crumpetPanSprite.resize(kLevels);
  crumpetSprite.resize(kLevels);
  oneShrimpBatterEmpty.resize(kLevels);
  oneShrimpBatterFilled.resize(kLevels);
  crumpetBowlSprite.resize(kLevels);
}

CrumpetPanmaker* CrumpetPanmaker::instance(const engine::SourceLocation& caller) {
  // The scene is searched only while no maker is registered. A search that finds nothing leaves
  // _instance empty, so the next call searches again, and NoteIfMissing receives the null together
  // with the caller's location.
  if (!_instance) _instance = engine::FindObjectOfType<CrumpetPanmaker>();
  return engine::NoteIfMissing<CrumpetPanmaker>(_instance.get(), "CrumpetPanmaker::instance", caller);
}

void CrumpetPanmaker::Awake() {
  FillNames(crumpetSpriteName, Levels("Crumpet_"));
  FillNames(oneShrimpBatterEmptyName, Levels("OnePotShrimpBowl_"));
  FillNames(oneShrimpBatterFilledName, Levels("OnePotShrimp_"));
  FillNames(crumpetBowlSpriteName, Levels("OnePotShrimpEmpty_"));
  // Level 0's name differs from the others in the game's art; kept as named.
  FillNames(oneShrimpSpriteName,
            {"OnePotShrimpFill_0", "OnePotShrimpFilled_1", "OnePotShrimpFilled_2", "OnePotShrimpFilled_3"});
  // The first maker to register keeps the place; a second one waking later does not displace it.
  if (!_instance) _instance = this;
}

void CrumpetPanmaker::OnDestroy() {
  // The comparison matters when two makers exist: destroying the unregistered one must leave the
  // registered one reachable.
  if (_instance.get() == this) _instance = nullptr;
}

void CrumpetPanmaker::OnApplicationQuit() { _instance = nullptr; }

void CrumpetPanmaker::Start() {
  SetShown(RedLight.get(), false);
  SetShown(GreenLight.get(), true);
  // Corrects the two lamp calls above for a pan whose renderer is disabled: there the green lamp
  // goes off again too.
  SetFryerOnOffLight(false);
  ChangeSpriteAcordingToUpgrade();
}

void CrumpetPanmaker::SetFryerOnOffLight(bool isfrying) {
  // A locked pan is not drawn: its lamps stay off with it rather than hang
  // over the counter alone.
  auto* pan = GetComponent<engine::SpriteRenderer>();
  // With no SpriteRenderer on this object the pan counts as drawn, and the lamps then follow
  // isfrying alone.
  const bool drawn = !pan || pan->enabled();
  SetShown(RedLight.get(), drawn && isfrying);
  SetShown(GreenLight.get(), drawn && !isfrying);
}

void CrumpetPanmaker::ChangeSpriteAcordingToUpgrade() {
  const bool brazil = Street() == kBrazilStreet;
  // The pan's picture is indexed by batch size and the slots' by upgrade level, so the two must
  // not be swapped. With a capacity of 3, the Brazil street reads pan entry 2 and the other street
  // entry 3.
  const int capacity = Capacity(kApplianceRow);
  const int level = InPlay(ApplianceSavedLevel(kApplianceRow));
  // The pan shows as many holes (bowls) as one batch makes.
  SetSprite(crumpetPan.get(), SpriteAt(crumpetPanSprite, brazil ? capacity - 1 : capacity));
  const engine::SpritePtr slotLook = SpriteAt(brazil ? crumpetBowlSprite : crumpetPanSprite, level);
  for (const auto& slot : crumpet) SetSprite(slot.get(), slotLook);
  // Clears raw batter left showing. On the Brazil street the same list holds the shrimp bowls, so
  // this has to come before the block below, which turns the one bowl in use back on.
  for (const auto& raw : crumpetBatterRaw)
    if (ShownSelf(raw.get())) raw->SetActive(false);
  if (brazil) {
    // The bowl object is chosen by the bought level, its picture by the level in play. With level
    // 1 bought, super-chef mode shows bowl object 1 with picture 3.
    engine::GameObject* bowl = At(crumpetBatterRaw, ProductSavedLevel(kProductRow));
    SetSprite(bowl, SpriteAt(oneShrimpBatterEmpty, InPlay(ProductSavedLevel(kProductRow))));
    SetShown(bowl, true);
  }
}

void CrumpetPanmaker::StartNow() {
  if (!canStartCrumpetPan) return;
  // Cleared before the routine starts, so a second call returns above until the running batch has
  // filled its slots.
  canStartCrumpetPan = false;
  const bool brazil = Street() == kBrazilStreet;
  if (brazil) {
    // PrepareOnePotShrimp uses the same bought level as index when it empties the bowl and stops
    // the steam, so both ends of a run act on the same objects.
    const int p = ProductSavedLevel(kProductRow);
    SetSprite(At(crumpetBatterRaw, p), SpriteAt(oneShrimpBatterFilled, InPlay(p)));
    ShowAndPlay(At(crumpetParticleSystem, p));
  } else {
    SetShown(At(crumpetBatterRaw, Capacity(kApplianceRow) - 1), true);
  }
  PlaySound(SoundState::SFX_CANDYFLOSS_MAKER_TAP);
  StartCoroutine(brazil ? PrepareOnePotShrimp() : PrepareCrumpetPan());
}

engine::Routine CrumpetPanmaker::PrepareCrumpetPan() {
  // Repeated from StartNow, so the flag is also held when this routine is started directly.
  canStartCrumpetPan = false;
  SetFryerOnOffLight(true);
  // Capacity and wait are fixed here for the whole run, while the product's level and price are
  // read after the waits, when the slots are filled.
  const int capacity = Capacity(kApplianceRow);
  const RunWait wait = WaitFor(kApplianceRow, {});  // the crumpets have no lesson
  PlayOnScreen(SoundState::SFX_CANDYFLOSS_MAKING, false);
  co_yield engine::WaitForSeconds(wait.seconds);

  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  // Hides whichever batter is showing instead of working out the index from the capacity a second
  // time.
  for (const auto& raw : crumpetBatterRaw)
    if (ShownSelf(raw.get())) raw->SetActive(false);
  SetFryerOnOffLight(false);
  const engine::SpritePtr look = SpriteAt(crumpetSprite, InPlay(ProductSavedLevel(kProductRow)));
  int filled = 0;
  for (const auto& slot : crumpet) {
    // Only slots filled now count towards the batch. With a capacity of 2 and slot 0 still
    // occupied, slots 1 and 2 are filled. If fewer slots are free than the batch makes, the rest
    // of the batch is lost.
    if (filled >= capacity) break;
    if (!slot || slot->activeSelf()) continue;
    FillProductSlot(slot.get(), look, Products::Crumpet, ProductPrice(kProductRow), Products::CrumpetXP);
    ++filled;
  }
  canStartCrumpetPan = true;
}

engine::Routine CrumpetPanmaker::PrepareOnePotShrimp() {
  canStartCrumpetPan = false;
  SetFryerOnOffLight(true);
  // Read before the first wait: the kitchen moves its tutorial on after StartNow returns, and
  // WaitFor has to see the step that was current at the tap.
  const int capacity = Capacity(kApplianceRow);
  const RunWait wait = WaitFor(kApplianceRow, ftueIdForCustomTime);
  PlayOnScreen(SoundState::SFX_CANDYFLOSS_MAKING, wait.tutorialTime);
  co_yield engine::WaitForSeconds(wait.seconds);

  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  const int p = ProductSavedLevel(kProductRow);
  // The bowl stays on the counter between runs and only its picture goes back to empty, unlike the
  // crumpet batter, which is hidden.
  SetSprite(At(crumpetBatterRaw, p), SpriteAt(oneShrimpBatterEmpty, InPlay(p)));
  StopAndHide(At(crumpetParticleSystem, p));
  SetFryerOnOffLight(false);
  const engine::SpritePtr look = SpriteAt(crumpetSprite, InPlay(p));
  int filled = 0;
  // The index is bounded by the capacity as well as the count, so only the first slots can be
  // filled. With a capacity of 2 and slot 0 occupied, slot 1 is filled and slot 2 is left alone
  // even when it is free.
  for (int i = 0; i < Count(crumpet) && i < capacity && filled < capacity; ++i) {
    engine::GameObject* slot = At(crumpet, i);
    if (!slot || slot->activeSelf()) continue;
    FillProductSlot(slot, look, Products::Brazil_Ps, ProductPrice(kProductRow), Products::Brazil_PsXP);
    ++filled;
  }
  // The lesson advances only if it is still waiting on this cooker; a batch that finishes during
  // another step leaves the tutorial alone.
  if (CurrentStep() == InGameBoardingIDs::brazilStreetWaitForInductionCooker) {
    HideStep(InGameBoardingIDs::brazilStreetWaitForInductionCooker);
    ShowStep(InGameBoardingIDs::brazilStreetDragShrimpToCustomer);
  }
  canStartCrumpetPan = true;
}

void CrumpetPanmaker::Reset(std::string) {}

// ================================================================== deep fryer

HandCutChipsFryer::HandCutChipsFryer() {
  handCutChipsSprite.resize(kLevels);
  deepFryerOffSprite.resize(kLevels);
  deepFryerOnSprite.resize(kLevels);
}

HandCutChipsFryer* HandCutChipsFryer::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<HandCutChipsFryer>();
  return engine::NoteIfMissing<HandCutChipsFryer>(_instance.get(), "HandCutChipsFryer::instance", caller);
}

void HandCutChipsFryer::Awake() {
  FillNames(deepFryerOnSpriteName, Levels("Fryer_Fill_"));
  FillNames(deepFryerOffSpriteName, Levels("Fryer_Empty_"));
  FillNames(handCutChipsSpriteName, Levels("PotatoChips_"));
  if (!_instance) _instance = this;
}

void HandCutChipsFryer::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void HandCutChipsFryer::OnApplicationQuit() { _instance = nullptr; }

void HandCutChipsFryer::Start() { ChangeSpriteAcordingToUpgrade(); }

void HandCutChipsFryer::ChangeSpriteAcordingToUpgrade() {
  const bool brazil = Street() == kBrazilStreet;
  if (brazil) {
    StopAndHide(fryerParticle.get());
    EnableRenderer(deepFryerParent.get());
  }
  const int level = InPlay(ApplianceSavedLevel(kApplianceRow));
  SetSprite(deepFryerParent.get(), SpriteAt(deepFryerOffSprite, level));
  const engine::SpritePtr look = SpriteAt(handCutChipsSprite, level);
  for (const auto& slot : handCutChips) {
    if (!slot) continue;
    SetSprite(slot.get(), look);
    // On this street the portion is the slot's first child, with its own renderer, so it needs the
    // same picture as the slot.
    if (!brazil) SetSprite(FirstChild(slot.get()), look);
    // An active slot counts as occupied, so slots left on in the scene are emptied here to be free
    // for the first run.
    if (slot->activeSelf()) slot->SetActive(false);
  }
}

void HandCutChipsFryer::StartNow() {
  // The flag is only read here. BeginFrying clears it, as the routine runs up to its first wait
  // inside StartCoroutine.
  if (!canstartDeepfryer) return;
  SetSprite(deepFryerParent.get(), SpriteAt(deepFryerOnSprite, InPlay(ApplianceSavedLevel(kApplianceRow))));
  PlaySound(SoundState::SFX_CANDYFLOSS_MAKER_TAP);
  StartCoroutine(Street() == kBrazilStreet ? PrepareAcaraje() : PreparePotatoChips());
}

// Both runs call this within the argument of their first co_yield, so the flag, the bubbles and
// the sound are all set before the routine first suspends. The result is the number of seconds to
// wait.
float HandCutChipsFryer::BeginFrying(const std::vector<InGameBoardingIDs>& tutorialSteps, bool tutorialSound) {
  canstartDeepfryer = false;
  ShowAndPlay(fryerParticle.get());
  const RunWait wait = WaitFor(kApplianceRow, tutorialSteps);
  PlayOnScreen(SoundState::SFX_CORN_DOG_FRY, tutorialSound && wait.tutorialTime);
  return wait.seconds;
}

// Leaves canstartDeepfryer alone: each run sets it itself after its slots are filled, so a new
// change here must not free the fryer early.
void HandCutChipsFryer::EndFrying() {
  StopAndHide(fryerParticle.get());
  SetSprite(deepFryerParent.get(), SpriteAt(deepFryerOffSprite, InPlay(ApplianceSavedLevel(kApplianceRow))));
}

engine::Routine HandCutChipsFryer::PreparePotatoChips() {
  // The capacity is taken before the wait, so a change during frying does not alter this batch;
  // level and price are read afterwards.
  const int capacity = Capacity(kApplianceRow);
  // The chips have no lesson of their own.
  co_yield engine::WaitForSeconds(BeginFrying({}, false));

  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  EndFrying();
  contracts::FishAndChipsKitchen& kitchen = contracts::Get<contracts::FishAndChipsKitchen>();
  const int level = IngredientSavedLevel(kChipsIngredientRow);
  // Slots are addressed by index; a capacity beyond the scene's slots fills them all.
  for (int i = 0; i < capacity && i < Count(handCutChips); ++i) {
    engine::GameObject* slot = At(handCutChips, i);
    if (!slot) continue;
    // A portion the player is dragging has its renderer hidden; its slot is free again.
    if (slot->activeSelf() && RendererEnabled(slot)) continue;
    // The paper belongs to the kitchen and is found by the slot's index, so the two lists must
    // keep the same order. A slot without a living paper still gets its chips.
    engine::GameObject* tissue = kitchen.handCutChipsTissue(i);
    if (engine::IsAlive(tissue) && !tissue->activeSelf()) tissue->SetActive(true);
    slot->SetActive(true);
    EnableRenderer(slot);
    SetSprite(slot, SpriteAt(handCutChipsSprite, level));
    // The record and the collider sit on the child, not on the slot. A slot without a child is
    // shown but has no record to write.
    engine::GameObject* portion = FirstChild(slot);
    if (IngredientDetails* details = engine::IsAlive(portion) ? portion->GetComponent<IngredientDetails>() : nullptr) {
      details->ID = Ingredients::Ingredient_Hand_Cut_Chips;
      details->price = IngredientPrice(kChipsIngredientRow);
      details->XP = Ingredients::XPFor(Ingredients::Ingredient_Hand_Cut_Chips);
    }
    EnableBoxCollider(portion);
  }
  canstartDeepfryer = true;
}

engine::Routine HandCutChipsFryer::PrepareAcaraje() {
  const int capacity = Capacity(kApplianceRow);
  co_yield engine::WaitForSeconds(BeginFrying(ftueIdForCustomTime, true));

  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  EndFrying();
  const int level = IngredientSavedLevel(kAcarajeIngredientRow);
  for (int i = 0; i < capacity && i < Count(handCutChips); ++i) {
    engine::GameObject* slot = At(handCutChips, i);
    // Here the active flag alone marks a slot as occupied; the renderer is not looked at, as it is
    // for the chips.
    if (!slot || slot->activeSelf()) continue;
    slot->SetActive(true);
    EnableRenderer(slot);
    SetSprite(slot, SpriteAt(handCutChipsSprite, level));
    // The scene sets the acaraje's experience and collider; only id and price change.
    if (auto* details = slot->GetComponent<IngredientDetails>()) {
      details->ID = Ingredients::Ingredient_Brazil_Acaraje;
      details->price = IngredientPrice(kAcarajeIngredientRow);
    }
  }
  // Checked after the slots are filled, so the step that asks for the next tap appears when the
  // acaraje is already on the counter.
  if (CurrentStep() == InGameBoardingIDs::brazilStreetWaitForFrying) {
    HideStep(InGameBoardingIDs::brazilStreetWaitForFrying);
    ShowStep(InGameBoardingIDs::brazilStreetTapOnVattapa);
  }
  canstartDeepfryer = true;
}

void HandCutChipsFryer::Reset(std::string) {}

// ================================================================== donut-hole fryer

void DonutHoleFryerData::OnEnable() { DisableAllObjs(); }

void DonutHoleFryerData::SetFryerOnOffLight(bool isfrying) {
  SetShown(redLightObj.get(), isfrying);
  SetShown(greenLightObj.get(), isfrying);
}

// Runs from OnEnable, so a fryer object that ChangeSpriteAcordingToUpgrade switches on comes up
// with its lamps off and no raw holes, whatever the scene had set.
void DonutHoleFryerData::DisableAllObjs() {
  SetShown(rawDonutHoleObj.get(), false);
  SetShown(redLightObj.get(), false);
  SetShown(greenLightObj.get(), false);
}

void DonutHoleFryerData::SetRawDonutHoleObj(bool val) { SetShown(rawDonutHoleObj.get(), val); }

DonutHoleFryer::DonutHoleFryer() {
  donutHolesBowlSprite.resize(kLevels);
  donutHolesSprite.resize(kLevels);
  donutHolesCalloutSprite.resize(kLevels);
}

DonutHoleFryer* DonutHoleFryer::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<DonutHoleFryer>();
  return engine::NoteIfMissing<DonutHoleFryer>(_instance.get(), "DonutHoleFryer::instance", caller);
}

void DonutHoleFryer::Awake() {
  FillNames(donutHolesBowlSpriteName, Levels("DonutHolesBowl_"));
  FillNames(donutHolesSpriteName, Levels("DonutHolesBowlUpgrade_"));
  FillNames(donutHolesCalloutSpriteName, Levels("DonutHolesBowlUpgrade_"));
  if (!_instance) _instance = this;
}

void DonutHoleFryer::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void DonutHoleFryer::OnApplicationQuit() { _instance = nullptr; }

void DonutHoleFryer::Start() {
  // upGradedLevel is still 0 here: the level-0 fryer's lamps go off.
  SetFryerOnOffLight(false);
  ChangeSpriteAcordingToUpgrade();
}

void DonutHoleFryer::ChangeSpriteAcordingToUpgrade() {
  // Kept in a field so that the lamps, the raw holes and the end of the run address the same fryer
  // object until this method runs again.
  upGradedLevel = ApplianceSavedLevel(kApplianceRow);
  // With level 2 bought, entry 2 is shown and the others are hidden. A level beyond the list
  // matches no entry, so no fryer is shown.
  for (int i = 0; i < Count(donutHoleFryerData); ++i)
    if (DonutHoleFryerData* fryer = At(donutHoleFryerData, i)) fryer->gameObject()->SetActive(i == upGradedLevel);
  const engine::SpritePtr bowl = SpriteAt(donutHolesBowlSprite, upGradedLevel);
  // This picture follows the appliance level; PrepareCrumpetPan replaces it with one that follows
  // the product level when it fills the slot.
  for (const auto& slot : donutHoles) SetSprite(slot.get(), bowl);
}

void DonutHoleFryer::SetFryerOnOffLight(bool isfrying) {
  if (DonutHoleFryerData* fryer = At(donutHoleFryerData, upGradedLevel)) fryer->SetFryerOnOffLight(isfrying);
}

void DonutHoleFryer::StartNow() {
  // One batch at a time: a tap during a run changes nothing, not even the raw holes or the tap
  // sound.
  if (!canStartDonutHolesFryer) return;
  canStartDonutHolesFryer = false;
  if (DonutHoleFryerData* fryer = At(donutHoleFryerData, upGradedLevel)) fryer->SetRawDonutHoleObj(true);
  PlaySound(SoundState::SFX_CANDYFLOSS_MAKER_TAP);
  StartCoroutine(PrepareCrumpetPan());
}

engine::Routine DonutHoleFryer::PrepareCrumpetPan() {
  SetFryerOnOffLight(true);
  canStartDonutHolesFryer = false;
  const int capacity = Capacity(kApplianceRow);
  const RunWait wait = WaitFor(kApplianceRow, {InGameBoardingIDs::donutTapOnDonutHolesMachine});
  PlayOnScreen(SoundState::SFX_CANDYFLOSS_MAKING, false);
  // The frying loop is heard on every screen; it stops with the tutorial time when that applies.
  PlaySound(SoundState::SFX_CHICKEN_WINGS_FRYING, wait.tutorialTime);
  co_yield engine::WaitForSeconds(wait.seconds);

  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  if (DonutHoleFryerData* fryer = At(donutHoleFryerData, upGradedLevel)) fryer->SetRawDonutHoleObj(false);
  SetFryerOnOffLight(false);
  const engine::SpritePtr look = SpriteAt(donutHolesSprite, InPlay(ProductSavedLevel(kProductRow)));
  int filled = 0;
  // Occupied bowls are passed over without using up the batch: with a capacity of 3 and slot 0
  // taken, slots 1 to 3 are filled if they are free.
  for (const auto& slot : donutHoles) {
    if (filled >= capacity) break;
    if (!slot || slot->activeSelf()) continue;
    FillProductSlot(slot.get(), look, Products::Donut_DonutHoles, ProductPrice(kProductRow), Products::DonutHolesXP);
    ++filled;
  }
  // Set before the lesson check, so the fryer is free again whether or not the lesson applies.
  canStartDonutHolesFryer = true;
  // The lesson's step stays current: the kitchen hid its hand when the player tapped.
  if (TutorialPlaying() && CurrentStep() == InGameBoardingIDs::donutTapOnDonutHolesMachine &&
      Global::levelNumber == kLessonLevel)
    ShowStep(InGameBoardingIDs::donutServeDonutHolesToCustomer);
}
