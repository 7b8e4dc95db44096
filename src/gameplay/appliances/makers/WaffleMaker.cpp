/*
 * Runs the waffle machine from the tap to the stack of finished waffles. StartNow checks that the
 * maker is free and the kitchen has given permission, then hands over to the PrepareWaffle
 * coroutine, which cooks, counts the batch for the mission and fills the slots of waffleStack from
 * the bottom. Reset goes the other way, emptying one slot and opening the one below to touch.
 * canStartWaffle ties the two ends of a batch together, and the fryer particle's active state
 * decides which lamp is lit. Awake has to run before the first batch, because the mission check is
 * invoked by its registered name.
 */
#include "gameplay/appliances/makers/WaffleMaker.h"

#include <algorithm>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/WaffleKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/makers/MakerDetail.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "state/global/Global.h"

using namespace makers;

namespace {

// Builds one name per level with the level number in the middle: "WaffleMakerLid_" and "_Open"
// give WaffleMakerLid_0_Open, then WaffleMakerLid_1_Open, up to kLevels - 1.
std::vector<std::string> Names(const std::string& before, const std::string& after) {
  std::vector<std::string> names;
  for (size_t i = 0; i < kLevels; ++i) names.push_back(before + std::to_string(i) + after);
  return names;
}

// The string must stay identical to the one PrepareWaffle passes to Invoke, since the delayed call
// is made by name.
void RegisterWaffleMakerMethods() {
  engine::MethodRegistry::Register<WaffleMaker>("CheckMake3WafflesIn7Seconds",
                                                &WaffleMaker::CheckMake3WafflesIn7Seconds);
}

}  // namespace

WaffleMaker::WaffleMaker() {
  waffleOpenSprite.resize(kLevels);
  waffleCloseSprite.resize(kLevels);
  waffleBaseSprite.resize(kLevels);
  wafflesOverSlabSprite.resize(kLevels);
  wafflesOverM_PlateSprite.resize(kLevels);
}

// The scene is searched only while no maker is cached; a failed search is noted together with the
// caller's place in the source.
WaffleMaker* WaffleMaker::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<WaffleMaker>();
  return engine::NoteIfMissing<WaffleMaker>(_instance.get(), "WaffleMaker::instance", caller);
}

void WaffleMaker::Awake() {
  RegisterWaffleMakerMethods();
  FillNames(waffleOpenSpriteName, Names("WaffleMakerLid_", "_Open"));
  FillNames(waffleCloseSpriteName, Names("WaffleMakerLid_", "_Close"));
  FillNames(waffleBaseSpriteName, Names("WaffleMaker_", ""));
  FillNames(wafflesOverSlabSpriteName, Names("WaffleOnSlab_", ""));
  FillNames(cwafflesOverM_PlateSpriteName, Names("WaffleOnMachineandPlate_", ""));
  // The first maker to get here keeps the shared reference; a later one leaves it alone.
  if (!_instance) _instance = this;
}

void WaffleMaker::OnDestroy() {
  // Only the maker that holds the reference clears it, so destroying a second one does not cut off
  // the first.
  if (_instance.get() == this) _instance = nullptr;
}

void WaffleMaker::OnApplicationQuit() { _instance = nullptr; }

int WaffleMaker::MakerLevel() { return InPlay(ApplianceSavedLevel(kApplianceRow)); }
int WaffleMaker::WaffleLevel() { return InPlay(IngredientSavedLevel(kIngredientRow)); }

void WaffleMaker::Start() {
  ChangeSpriteAccordingToUpgrade();
  SetShown(waffleRedLight.get(), false);
  SetShown(waffleGreenLight.get(), true);
  ResizeWaffleMakerCollider(MakerLevel());
}

// Also empties the stack: the slots get their picture but are hidden, untouchable and worth
// nothing until FillSlot dresses them. Calling it while waffles are waiting would therefore remove
// them.
void WaffleMaker::ChangeSpriteAccordingToUpgrade() {
  const int level = MakerLevel();
  SetSprite(wafflemachineBase.get(), SpriteAt(waffleBaseSprite, level));
  SetSprite(wafflemachineOpenClose.get(), SpriteAt(waffleOpenSprite, level));
  const engine::SpritePtr waffle = SpriteAt(wafflesOverM_PlateSprite, WaffleLevel());
  for (const auto& slot : waffleStack) {
    if (!slot) continue;
    SetSprite(slot.get(), waffle);
    EnableBoxCollider(slot.get(), false);
    slot->SetActive(false);
    if (IngredientDetails* details = DetailsOf(slot.get())) {
      details->price = 0;
      details->XP = 0;
    }
  }
}

void WaffleMaker::ResizeWaffleMakerCollider(int upgradelevel) { SizeStackMachineCollider(gameObject(), upgradelevel); }

void WaffleMaker::StartNow() {
  // The lesson moves on with every tap, also one the maker then refuses.
  if (TutorialPlaying()) {
    if (CurrentStep() == InGameBoardingIDs::TapOnWaffleMaker) {
      HideStep(InGameBoardingIDs::TapOnWaffleMaker);
      ShowStep(InGameBoardingIDs::WaitForWaffleToCook);
    } else if (CurrentStep() == InGameBoardingIDs::PrepareSomeWaffle_Level15) {
      HideStep(InGameBoardingIDs::PrepareSomeWaffle_Level15);
      ShowStep(InGameBoardingIDs::WaitWaffleForCooking_Level15);
    }
  }
  // This test comes before the permission is read, so a tap during cooking leaves the kitchen's
  // permission as it was.
  if (!canStartWaffle) return;
  contracts::WaffleKitchen& kitchen = contracts::Get<contracts::WaffleKitchen>();
  if (!kitchen.startWafflemaker()) return;
  // The permission is used up here, so one grant starts one batch.
  kitchen.set_startWafflemaker(false);
  PlaySound(SoundState::SFX_WAFFLE_CLOSE);
  SetSprite(wafflemachineOpenClose.get(), SpriteAt(waffleCloseSprite, MakerLevel()));
  StartCoroutine("PrepareWaffle", PrepareWaffle());
}

// The batch size and the cooking time are read once at the start, while the pictures are looked up
// again after the waits and follow the level at that moment.
engine::Routine WaffleMaker::PrepareWaffle() {
  canStartWaffle = false;
  ShowAndPlay(fryerParticle.get());
  // Must come after the particle is shown, because the lamps are chosen from its active state; the
  // same order holds when it is hidden below.
  SetFryerOnOffLight();
  // The batch is fixed as it starts: an upgrade bought meanwhile waits for the next.
  const int batch = BatchWithin(kApplianceRow, Count(waffleStack), "[WaffleMaker]", "waffles", "stack slots",
                                "the batch fills the stack");
  const RunWait wait = WaitFor(kApplianceRow, ftueIdForCustomTime);
  PlayOnScreen(SoundState::SFX_WAFFLE_COOK, wait.tutorialTime);
  co_yield engine::WaitForSeconds(wait.seconds);

  // The test must precede the addition, as only a count of zero opens a window. With batches of 2,
  // the first goes from 0 to 2 and schedules the check; a second one inside the window makes it 4
  // and schedules nothing.
  if (Global::noOfWaffleMade3In7Seconds == 0) Invoke("CheckMake3WafflesIn7Seconds", kMissionWindowSeconds);
  Global::noOfWaffleMade3In7Seconds += batch;
  Global::set_NoOfWafflesMade(Global::NoOfWafflesMade() + batch);
  PlayOnScreen(SoundState::SFX_ITEM_READY);
  co_yield engine::WaitForSeconds(kReadyPauseSeconds);

  StopAndHide(fryerParticle.get());
  SetFryerOnOffLight();
  if (readyParticle) {
    ShowAndPlay(readyParticle.get());
    // Runs as its own coroutine so that the stack is filled without waiting for the effect to end.
    StartCoroutine(StopReadyParticle());
  }
  SetSprite(wafflemachineOpenClose.get(), SpriteAt(waffleOpenSprite, MakerLevel()));
  // Slots fill from the bottom: a batch of 3 dresses slots 0, 1 and 2, and slot 2 gets its
  // collider switched on.
  for (int i = 0; i < batch; ++i) {
    engine::GameObject* slot = At(waffleStack, i);
    if (!slot) continue;
    FillSlot(slot);
    SetSprite(slot, SpriteAt(wafflesOverM_PlateSprite, WaffleLevel()));
    // Only the top of the stack takes touches; the ones below keep what they had.
    if (i == batch - 1) EnableBoxCollider(slot);
  }
  // Released only once the stack is filled, so no new batch can start between the end of cooking
  // and the waffles appearing.
  canStartWaffle = true;

  if (TutorialPlaying()) {
    if (CurrentStep() == InGameBoardingIDs::WaitForWaffleToCook) {
      HideStep(InGameBoardingIDs::WaitForWaffleToCook);
      ShowStep(InGameBoardingIDs::DragWaffleToTable);
    } else if (CurrentStep() == InGameBoardingIDs::WaitWaffleForCooking_Level15) {
      HideStep(InGameBoardingIDs::WaitWaffleForCooking_Level15);
      ShowStep(InGameBoardingIDs::DragWaffleOnTable_Level15);
    }
  }
}

// Leaves the collider and the sprite to the caller: PrepareWaffle sets both, while Reset only
// switches on the collider because the lower waffle still has its picture.
void WaffleMaker::FillSlot(engine::GameObject* slot) {
  slot->SetActive(true);
  EnableRenderer(slot);
  if (IngredientDetails* details = DetailsOf(slot)) {
    details->ID = Ingredients::Ingredient_Waffle;
    details->price = IngredientPrice(kIngredientRow);
    details->XP = Ingredients::XPFor(Ingredients::Ingredient_Waffle);
  }
}

void WaffleMaker::SetFryerOnOffLight() {
  // A maker without a particle counts as not cooking and shows green.
  const bool cooking = fryerParticle && fryerParticle->gameObject()->activeSelf();
  SetShown(waffleRedLight.get(), cooking);
  SetShown(waffleGreenLight.get(), !cooking);
  const int level = MakerLevel();
  if (level < 0 || level >= Count(waffleLightPos)) return;
  const AppetizerApplianceLightPos& pos = waffleLightPos[static_cast<size_t>(level)];
  PlaceLamp(waffleRedLight.get(), pos.redLight.get());
  PlaceLamp(waffleGreenLight.get(), pos.greenLight.get());
}

engine::Routine WaffleMaker::StopReadyParticle() {
  co_yield engine::WaitForSeconds(kReadyEffectSeconds);
  StopAndHide(readyParticle.get());
}

// For "Waffle_2" this clears slot 2, then dresses slot 1 again and makes it touchable.
void WaffleMaker::Reset(std::string selectedObjectName) {
  const int b = StackSlotFromName(selectedObjectName);
  if (engine::GameObject* slot = At(waffleStack, b)) {
    SetSprite(slot, nullptr);
    EnableBoxCollider(slot, false);
    slot->SetActive(false);
    if (IngredientDetails* details = DetailsOf(slot)) {
      details->price = 0;
      details->XP = 0;
    }
  }
  contracts::Get<contracts::WaffleKitchen>().set_startWafflemaker(false);
  // Slot 0 is the bottom of the stack, so there is nothing beneath it to open.
  if (b == 0) return;
  if (engine::GameObject* below = At(waffleStack, b - 1)) {
    FillSlot(below);
    EnableBoxCollider(below);
  }
}

// Scheduled by PrepareWaffle. When the missions return true the count is left as it stands here.
void WaffleMaker::CheckMake3WafflesIn7Seconds() {
  // The missions judge the window and start the count again when it falls
  // short; without them the window closes unjudged, so the next batch opens a
  // window of its own instead of only adding to this one.
  if (!contracts::Get<contracts::Missions>().Make3WafflesIn7Seconds()) Global::noOfWaffleMade3In7Seconds = 0;
}
