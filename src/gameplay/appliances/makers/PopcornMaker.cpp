/*
 * Runs the popcorn machine through one batch at a time: StartNow takes the kitchen's request,
 * PreparePopcorn waits out the cooking and fills the bowls, and Reset empties a bowl once its
 * popcorn is gone. canStartPopcorn is the idle flag that keeps batches from overlapping. A bowl's
 * state is spread over its collider, its first child and its IngredientDetails, so filling and
 * emptying have to change these together.
 */
#include "gameplay/appliances/makers/PopcornMaker.h"

#include "contracts/Contract.h"
#include "contracts/kitchens/PopcornKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/MissingLookup.h"
#include "gameplay/appliances/makers/MakerDetail.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

using namespace makers;

namespace {

// Only price and XP are zeroed; the ID stays until the next batch writes it again. A bowl without
// a record is skipped.
void ClearRecord(engine::GameObject* bowl) {
  if (IngredientDetails* details = DetailsOf(bowl)) {
    details->price = 0;
    details->XP = 0;
  }
}

void ToOrigin(engine::GameObject* lamp) {
  if (engine::IsAlive(lamp)) lamp->transform()->set_localPosition({0, 0, 0});
}

contracts::PopcornKitchen& Kitchen() { return contracts::Get<contracts::PopcornKitchen>(); }

}  // namespace

PopcornMaker::PopcornMaker() {
  popcornCloseSprite.resize(kLevels);
  popcornBaseSprite.resize(kLevels);
  PopcornRawSprite.resize(kLevels);
  popcornBowlSprite.resize(kLevels);
  popcornOver_BowlSprite.resize(kLevels);
  popcornOver_MixBowlSprite.resize(kLevels);
  popcornOver_BagSprite.resize(kLevels);
}

// The scene is searched only while nothing is registered, for example when a caller comes before
// Awake has run.
PopcornMaker* PopcornMaker::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<PopcornMaker>();
  return engine::NoteIfMissing<PopcornMaker>(_instance.get(), "PopcornMaker::instance", caller);
}

void PopcornMaker::Awake() {
  FillNames(popcornCloseSpriteName, Levels("PopcornMakerLid_"));
  FillNames(popcornBaseSpriteName, Levels("PopcornMakerBottom_"));
  FillNames(popcornRawSpriteName, Levels("PopcornRaw_"));
  FillNames(popcornBowlSpriteName, Levels("PopcornBowl_"));
  FillNames(popcornOver_BowlSpriteName, Levels("OnBowlPopcorn_"));
  FillNames(popcornOver_MixBowlSpriteName, Levels("PlainCorn_"));
  FillNames(popcornOver_BagSpriteName, Levels("OnPlatePlainCorn_"));
  if (!_instance) _instance = this;
}

void PopcornMaker::OnDestroy() {
  // Only the registered machine clears the slot, so destroying a second one leaves the first
  // registered.
  if (_instance.get() == this) _instance = nullptr;
}

void PopcornMaker::OnApplicationQuit() { _instance = nullptr; }

int PopcornMaker::MakerLevel() { return InPlay(ApplianceSavedLevel(kApplianceRow)); }
int PopcornMaker::PopcornLevel() { return InPlay(IngredientSavedLevel(kIngredientRow)); }

void PopcornMaker::Start() {
  ChangeSpriteAccordingToUpgrade();
  PopcornLightPos();
  SetShown(popcornRedLight.get(), false);
  SetShown(popcornGreenLight.get(), true);
}

// Besides changing the pictures this empties the bowls: colliders go off, popcorn is hidden and
// prices are zeroed. Calling it while popcorn is waiting discards that popcorn.
void PopcornMaker::ChangeSpriteAccordingToUpgrade() {
  const int level = MakerLevel();
  SetSprite(popcornMachineBase.get(), SpriteAt(popcornBaseSprite, level));
  SetSprite(popcornMachineOpenClose.get(), SpriteAt(popcornCloseSprite, level));
  SetSprite(preparingItem.get(), SpriteAt(PopcornRawSprite, level));
  const engine::SpritePtr bowlArt = SpriteAt(popcornBowlSprite, level);
  for (const auto& bowl : popcornBowlStack) {
    if (!bowl) continue;
    SetSprite(bowl.get(), bowlArt);
    EnableBoxCollider(bowl.get(), false);
    SetShown(FirstChild(bowl.get()), false);
    ClearRecord(bowl.get());
  }
}

void PopcornMaker::ResizeWaffleMakerCollider(int upgradelevel) { SizeStackMachineCollider(gameObject(), upgradelevel); }

void PopcornMaker::StartNow() {
  // Idleness is tested before the request is read, so a call made during a batch does not consume
  // the request.
  if (!canStartPopcorn) return;
  contracts::PopcornKitchen& kitchen = Kitchen();
  if (!kitchen.startPopcornMaker()) return;
  // Lowered as soon as it is taken, so one request starts one batch.
  kitchen.set_startPopcornMaker(false);
  PlaySound(SoundState::SFX_WAFFLE_CLOSE);
  SetShown(preparingItem.get(), true);
  // The bigger machines of levels 2 and 3 cook with a look of their own.
  shownEffect_ = MakerLevel() >= 2 ? preparingEffect2 : preparingEffect;
  SetShown(shownEffect_.get(), true);
  StartCoroutine("PreparePopcorn", PreparePopcorn());
}

engine::Routine PopcornMaker::PreparePopcorn() {
  canStartPopcorn = false;
  ShowAndPlay(fryerParticle.get());
  // The lamps are chosen from whether the fryer effect's object is active, so this has to follow
  // the call that shows or hides the effect, here and after cooking.
  SetFryerOnOffLight();
  // The batch is fixed as it starts: an upgrade bought meanwhile waits for the next.
  const int batch = BatchWithin(kApplianceRow, Count(popcornBowlStack), "[PopcornMaker]", "bowls", "bowls in the scene",
                                "the batch fills them all");
  const RunWait wait = WaitFor(kApplianceRow, ftueIdForCustomTime);
  PlayOnScreen(SoundState::SFX_POPCORN_MAKER, wait.tutorialTime);
  co_yield engine::WaitForSeconds(wait.seconds);

  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  StopAndHide(fryerParticle.get());
  SetFryerOnOffLight();
  if (readyParticle) {
    ShowAndPlay(readyParticle.get());
    // Runs as a coroutine of its own, so the bowls fill at once instead of waiting out the second
    // the ready effect plays.
    StartCoroutine(StopReadyParticle());
  }
  SetShown(preparingItem.get(), false);
  // Hides the effect StartNow stored rather than choosing again by level: going from level 1 to 2
  // during the batch would pick preparingEffect2 and leave preparingEffect showing.
  SetShown(shownEffect_.get(), false);
  // Picture and price are read after the waits, so a popcorn upgrade bought during cooking already
  // counts for this batch, unlike the batch size.
  const engine::SpritePtr popcorn = SpriteAt(popcornOver_BowlSprite, PopcornLevel());
  const int price = IngredientPrice(kIngredientRow);
  // With a batch of 2 and four bowls, bowls 0 and 1 are filled and the rest are left as they were.
  // An empty entry in the list is skipped but still uses up its place in the batch.
  for (int i = 0; i < batch; ++i) {
    engine::GameObject* bowl = At(popcornBowlStack, i);
    if (!bowl) continue;
    engine::GameObject* onBowl = FirstChild(bowl);
    SetSprite(onBowl, popcorn);
    SetShown(onBowl, true);
    if (IngredientDetails* details = DetailsOf(bowl)) {
      details->ID = Ingredients::Ingredient_PopcornSt_Popcorn;
      details->price = price;
      details->XP = kPopcornXP;
    }
    // Comes last for the bowl, once picture and record are in place, because the collider is what
    // makes it takeable.
    EnableBoxCollider(bowl);
  }
  // The machine turns idle only after the bowls are filled, so the next batch cannot start between
  // the ready sound and the popcorn appearing.
  canStartPopcorn = true;

  if (TutorialPlaying() && CurrentStep() == InGameBoardingIDs::popcornTapOnPopcornMaker)
    ShowStep(InGameBoardingIDs::popcornDragPopcornToBowl);
}

void PopcornMaker::SetFryerOnOffLight() {
  const bool cooking = fryerParticle && fryerParticle->gameObject()->activeSelf();
  SetShown(popcornRedLight.get(), cooking);
  SetShown(popcornGreenLight.get(), !cooking);
  PopcornLightPos();
}

void PopcornMaker::PopcornLightPos() {
  // Moving to the origin first means a level without an entry, or an entry with a dead place, does
  // not keep the previous level's position.
  ToOrigin(popcornRedLight.get());
  ToOrigin(popcornGreenLight.get());
  const int level = MakerLevel();
  if (level < 0 || level >= Count(popcornLightPos)) return;
  const AppetizerApplianceLightPos& pos = popcornLightPos[static_cast<size_t>(level)];
  PlaceLamp(popcornRedLight.get(), pos.redLight.get());
  PlaceLamp(popcornGreenLight.get(), pos.greenLight.get());
}

engine::Routine PopcornMaker::StopReadyParticle() {
  co_yield engine::WaitForSeconds(kReadyEffectSeconds);
  StopAndHide(readyParticle.get());
}

void PopcornMaker::ResetPopcornBowl(std::string selectedObjectName) {
  EnableRenderer(FirstChild(At(popcornBowlStack, StackSlotFromName(selectedObjectName))));
}

void PopcornMaker::Reset(std::string selectedObjectName) {
  if (engine::GameObject* bowl = At(popcornBowlStack, StackSlotFromName(selectedObjectName))) {
    EnableRenderer(bowl);
    if (engine::GameObject* onBowl = FirstChild(bowl)) {
      SetShown(onBowl, false);
      SetSprite(onBowl, nullptr);
      // The renderer is switched back on although the popcorn is hidden: PreparePopcorn sets the
      // sprite and shows the object but never enables the renderer, so a disabled one would leave
      // the next batch invisible.
      EnableRenderer(onBowl);
    }
    EnableBoxCollider(bowl, false);
    ClearRecord(bowl);
  }
  Kitchen().set_startPopcornMaker(false);
}
