/*
 * Takes one cooking slot from raw to cooked to burnt, under rules that differ by street. startNow
 * arms the slot; FryingPanDetailsUpdate, ticked while the component is enabled, first counts a
 * neglected burnt meal and then hands over to the current street's cooking method.
 * CookingTickReached and WaitingTickReached count seconds in the same startTime and counter, one
 * against the preparation time and the other against Global::dishBurnTime, so the counter has to
 * be cleared between them. CommonBurntEffects closes the cycle, and two reset methods deal with a
 * dish that has left the pan or come back to it.
 */
#include "gameplay/appliances/pans/FryingPanDetails.h"

#include <algorithm>
#include <array>
#include <memory>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/TutorialSteps.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "core/storage/GameDataTree.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "gameplay/appliances/pans/FryingPanDetail.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelTicks.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

// ------------------------------------------------------------------ helpers

namespace pans {

int IngredientLevel(int entry) { return SuperChef() ? 3 : IngredientSavedLevel(entry); }
int ApplianceLevel(int entry) { return SuperChef() ? 3 : ApplianceSavedLevel(entry); }

void CheckGPAchievement(contracts::GPAchievementID id) {
  contracts::Get<contracts::Achievements>().CheckGPAchievement(id);
}
void CheckCustomAchievement(contracts::CustomAchievementsIDs id) {
  contracts::Get<contracts::Achievements>().CheckAchievements(id);
}
void CheckMissions() { contracts::Get<contracts::Missions>().CheckMissions(); }
void SendAnalytics(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(eventName);
}

engine::SpritePtr SpriteOf(engine::GameObject* go) {
  engine::SpriteRenderer* r = RendererOf(go);
  return r ? r->sprite() : nullptr;
}
IngredientDetails* DetailsOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<IngredientDetails>() : nullptr;
}
void Write(engine::GameObject* content, int id, int price) {
  // Content without IngredientDetails is left as it is, so callers need not check for the
  // component first.
  if (IngredientDetails* details = DetailsOf(content)) {
    details->ID = id;
    details->price = price;
  }
}
engine::SpritePtr At(const std::vector<engine::SpritePtr>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  return table[static_cast<size_t>(index)];
}
bool SameSprite(const engine::SpritePtr& a, const engine::SpritePtr& b) { return a && b && a->name() == b->name(); }

void StopAndHide(const engine::Ref<engine::ParticleSystem>& effect) {
  if (!effect) return;
  effect->Stop(true);
  effect->gameObject()->SetActive(false);
}
void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& effect) {
  if (!effect) return;
  effect->gameObject()->SetActive(true);
  effect->Play(true);
}
void SetAnimator(const engine::Ref<engine::Animator>& animator, bool on) {
  if (animator) animator->set_enabled(on);
}

}  // namespace pans

using namespace pans;

namespace {

// Which appliance entry times each street's pan slots: the street's entry
// for most slots, and runs of slots on an appliance of their own.
struct SlotRun {
  int first = 0;
  // With last below first, a default run matches no slot. The rows of the table rely on this for
  // the runs they leave out.
  int last = -1;
  int entry = 0;
};
struct StreetPanEntries {
  int street;
  int entry;
  std::array<SlotRun, 3> runs;
};
// On the tapas street, slots 0 to 2 fall through to entry 0, slots 3 to 5 use entry 1, 6 to 8
// entry 7 and 9 to 11 entry 10. The festival street has no row because PreparationTime takes its
// time from the festival's tables.
constexpr StreetPanEntries kStreetPanEntries[] = {
    {FryingPanDetails::kPastaStreet, 1, {{{4, 7, 5}}}},
    {FryingPanDetails::kTexMexStreet, 1, {{{4, 7, 5}, {8, 11, 6}}}},
    {FryingPanDetails::kSandwichStreet, 1, {}},
    {FryingPanDetails::kOrientalStreet, 3, {{{4, 7, 4}, {8, 11, 6}}}},
    {FryingPanDetails::kBarbecueStreet, 0, {}},
    {FryingPanDetails::kBreakfastStreet, 1, {{{4, 7, 5}, {8, 11, 7}}}},
    {FryingPanDetails::kFishAndChipsStreet, 3, {}},
    {FryingPanDetails::kAlpineStreet, 0, {{{3, 5, 5}}}},
    {FryingPanDetails::kTapasStreet, 0, {{{3, 5, 1}, {6, 8, 7}, {9, 11, 10}}}},
    {FryingPanDetails::kSpaceStreet, 1, {{{4, 7, 5}, {8, 11, 6}}}},
    {FryingPanDetails::kRamenStreet, 0, {}},
    {FryingPanDetails::kBrazilStreet, 3, {}},
    {FryingPanDetails::kDonutStreet, 3, {}},
};

// The appliance entry whose preparation time applies to slot `id` on `street`;
// -1 for a street whose slots do not cook.
int ApplianceEntryFor(int street, int id) {
  for (const StreetPanEntries& row : kStreetPanEntries) {
    if (row.street != street) continue;
    // Runs are tried before the row's own entry, which is only the fallback: breakfast slot 9
    // gives 7, slot 2 gives 1.
    for (const SlotRun& run : row.runs)
      if (id >= run.first && id <= run.last) return run.entry;
    return row.entry;
  }
  return -1;
}

// Draws the sandwich stack's layers and the parts on them again: all of
// them, hidden (`hide`), or only the ones shown.
void RedrawStack(engine::Transform* stack, bool hide) {
  // Returns false only for a piece that is switched off when `hide` is not set; the caller then
  // skips that layer's parts. When hiding, the renderer is still enabled, so that a piece
  // activated later is drawn without further work.
  auto redraw = [hide](engine::GameObject* piece) {
    if (hide) {
      piece->SetActive(false);
    } else if (!piece->activeSelf()) {
      return false;
    }
    if (auto* r = RendererOf(piece)) r->set_enabled(true);
    return true;
  };
  for (int i = 0; i < stack->childCount(); ++i) {
    engine::GameObject* layer = stack->GetChild(i)->gameObject();
    if (!redraw(layer)) continue;
    for (int j = 0; j < layer->transform()->childCount(); ++j) redraw(layer->transform()->GetChild(j)->gameObject());
  }
}

}  // namespace

// ------------------------------------------------------------------ life cycle

void FryingPanDetails::Awake() { RegisterFryingPanMethods(); }

void FryingPanDetails::OnEnable() {
  // The tick lasts from OnEnable to OnDisable, so a disabled slot neither cooks nor counts towards
  // burning.
  LevelTicks::Start(LevelTick::Pans, this, &FryingPanDetails::FryingPanDetailsUpdate);
}

void FryingPanDetails::OnDisable() { LevelTicks::Stop(this); }

void FryingPanDetails::FryingPanDetailsUpdate() {
  // Comes before the street switch so that a burnt meal is counted on every street, whatever that
  // street's own method does.
  BurntMealCount();
  switch (Street()) {
    case kPastaStreet:
      // The pan's own picture disappears while its content is in the player's hand;
      // ResetAfterPuttingInRightPlace turns it on again, as a disabled slot no longer gets here.
      if (fryingPanRenderer) fryingPanRenderer->set_enabled(!isIngredientInHand);
      CookingIng();
      break;
    case kTexMexStreet:
      CookingIngMaxiconCity();
      break;
    case kSandwichStreet:
      GrillSandwich();
      break;
    case kOrientalStreet:
      CookingInAsianCity();
      break;
    case kBarbecueStreet:
      CookingBBQ();
      break;
    case kBreakfastStreet:
      CookingIngBreakfastStreet();
      break;
    case kFishAndChipsStreet:
      CookingIngCodFishAndChips();
      break;
    case kAlpineStreet:
      CookingIngSausage();
      break;
    case kTapasStreet:
      CookingIngTapasCity();
      break;
    case kSpaceStreet:
      CookingIngSpaceStreet();
      break;
    case kRamenStreet:
      CookingRamenNoodles();
      break;
    case kBrazilStreet:
      CookingFejioada();
      break;
    case kDonutStreet:
      CookingIngDonutBatterDonutSt();
      break;
    case contracts::kFestivalStreet:
      CookingOxtail();
      break;
    default:
      break;
  }
}

void FryingPanDetails::BurntMealCount() {
  // The flag is global: once one pan has reached the limit, no pan counts any further.
  if (SuperChef() || Global::isPelbinEventGameMode || Global::leaveBurntMealMoreThanAMinute) return;
  // A burntTime of 0 means that no burn is being timed. Picking the dish up or a running tutorial
  // only pauses the count; burntTimeCounterInSec keeps its value.
  if (!isItemBurnt || isIngredientInHand || burntTime == 0 || TutorialPlaying()) return;
  const float now = engine::Time::time();
  if (now < burntTime + 1.0f) return;
  // Taking the current time makes a long frame count as one second: after a burn at 10.0, a frame
  // at 14.5 adds 1 and the next second is due at 15.5.
  burntTime = now;
  ++burntTimeCounterInSec;
  if (burntTimeCounterInSec >= kBurntMealSeconds) {
    Global::leaveBurntMealMoreThanAMinute = true;
    CheckCustomAchievement(contracts::CustomAchievementsIDs::leaveBurntMeal);
  }
}

// ------------------------------------------------------------------ timing

float FryingPanDetails::PreparationTime() const {
  // Super-chef mode leaves before the tutorial check, so the tutorial's cooking time never applies
  // to it.
  if (SuperChef()) return static_cast<float>(Global::superChefModeCookingTime);
  // Stays 0 when the street has no entry or the record is absent; CookingTickReached then reports
  // done at its first tick, one second after the start.
  float seconds = 0;
  const int street = Street();
  if (street == contracts::kFestivalStreet) {
    // The festival truck's grill, from the festival's own tables.
    if (const ApplianceUpgrade* record = contracts::Get<contracts::Festival>().festivalApplianceUpgrade(0))
      seconds = static_cast<float>(ValueAtLevel(record->preprationTime, record->upgradeLevel));
  } else if (const int entry = ApplianceEntryFor(street, ID); entry >= 0) {
    if (const ApplianceUpgrade* record = Appliance(entry)) {
      int level = record->upgradeLevel;
      // The demo level shows the red sauce at its best, so its pans cook at the top level's time.
      if (street == kPastaStreet && entry == 1 && ServerDataHandler::OpenDemoLevel()) level = record->maxUpgradeLevel;
      seconds = static_cast<float>(ValueAtLevel(record->preprationTime, level));
    }
  }
  // Last on purpose: in a listed tutorial step this replaces whatever time the upgrade records
  // gave.
  if (TutorialPlaying() && TutorialStepIn(ftueIdForCustomTime)) seconds = Global::ftueCookingTime;
  return seconds;
}

bool FryingPanDetails::CookingTickReached(bool* ticked) {
  // Counts one second when at least one has passed since startTime, and returns true once the
  // preparation time is reached. For a start at 10.0 and a time of 3 s, frames at 11.1, 12.2 and
  // 13.3 bring the counter to 1, 2 and 3, and the last returns true. `ticked` may be null;
  // otherwise it tells whether this call counted a second, even if the dish is not done.
  const float now = engine::Time::time();
  if (ticked) *ticked = false;
  if (now < startTime + 1.0f) return false;
  if (ticked) *ticked = true;
  // The current time, not startTime + 1: ticks stay a second apart and a long frame counts once.
  startTime = now;
  ++counter;
  // The time is worked out anew at each tick, so a tutorial step that begins or ends during
  // cooking changes the limit at once. The counter is not cleared here; CommonCookedEffects does
  // that.
  return static_cast<float>(counter) >= PreparationTime();
}

bool FryingPanDetails::WaitingTickReached(bool gateOpen, bool heldBackByBoosterAlone) {
  const float now = engine::Time::time();
  // While one of these conditions blocks the count, startTime stays put. The pause itself is not
  // added up, but the first call after it may count a second straight away.
  if (now < startTime + 1.0f || isIngredientInHand || DisableTimer() || !InGameScreen() || !gateOpen) return false;
  startTime = now;
  // With heldBackByBoosterAlone, either super-chef mode or the no-burn booster stops the count;
  // without it, both must be on together.
  const bool heldBack =
      heldBackByBoosterAlone ? (SuperChef() || Global::isNoBurnBoosterOn) : (SuperChef() && Global::isNoBurnBoosterOn);
  // Held back, startTime has still moved on while the counter has not, so the held time is dropped
  // and counting goes on from the old value.
  if (!heldBack) ++counter;
  return counter >= Global::dishBurnTime;
}

bool FryingPanDetails::TutorialStepIn(const std::vector<InGameBoardingIDs>& steps) const {
  return std::find(steps.begin(), steps.end(), CurrentStep()) != steps.end();
}

engine::GameObject* FryingPanDetails::ItemObject() const {
  // The sandwich street keeps its stack in `item`; elsewhere the content is the slot's first
  // child. The result can be null, for instance when `item` is not set.
  if (Street() == kSandwichStreet) return item ? item->gameObject() : nullptr;
  return ChildAt(gameObject(), 0);
}

// ------------------------------------------------------------------ stage effects

void FryingPanDetails::CommonCookedEffects(bool playFried) {
  // Cooking and waiting share this counter. Left at the preparation time, it would make those
  // seconds count towards burning. startTime needs no change, since the last cooking tick has just
  // set it.
  counter = 0;
  init = false;
  StopAndHide(fryingParticle);
  if (InGameScreen()) PlaySound(Street() == kRamenStreet ? SoundState::SFX_ITEM_READY : SoundState::SFX_ITEM_PREPARED);
  // Without playFried the slot still counts as cooked, only the animation and the fried effect are
  // left out.
  if (!playFried) return;
  SetAnimator(fryingAnimation, true);
  ShowAndPlay(friedParticle);
}

void FryingPanDetails::CommonBurntEffects(BurnKind kind) {
  // Updating returns this flag, so the street's cooking method learns from it that there is
  // nothing left to time.
  updateNow = false;
  SetAnimator(fryingAnimation, false);
  StopAndHide(friedParticle);
  if (burntParticle) burntParticle->gameObject()->SetActive(true);
  isItemBurnt = true;
  // Starts the count in BurntMealCount, which measures from this moment and needs the counter at
  // 0.
  burntTime = engine::Time::time();
  burntTimeCounterInSec = 0;
  if (GameManager::canGoInside) {
    Global::isDishBurned = true;
    // A festival burn marks the dish as burnt but leaves the totals and the row of clean levels
    // alone. A red sauce burn counts twice, in the general total and in its own.
    if (kind != BurnKind::Festival) {
      Global::set_totalNoOfDishesBurned(Global::totalNoOfDishesBurned() + 1);
      Global::set_noOfLevelClearedWithoutBurningDishInARow(0);
    }
    if (kind == BurnKind::RedSauce)
      Global::set_totalNumberOfRedPastaSauceBurnt(Global::totalNumberOfRedPastaSauceBurnt() + 1);
  }
  // Asked after the totals above have gone up, so a check that reads them includes this burn.
  // Brazil and festival burns do not ask.
  if (kind == BurnKind::Normal || kind == BurnKind::RedSauce)
    CheckGPAchievement(contracts::GPAchievementID::burn100Dishes);
  if (kind == BurnKind::RedSauce) CheckMissions();
  PlaySound(SoundState::SFX_BURNT);
  if (kind == BurnKind::Brazil) Global::set_NoBurnedItem(Global::NoBurnedItem() + 1);
  if (burntParticle) burntParticle->Play(true);
}

// ------------------------------------------------------------------ start and resets

void FryingPanDetails::startNow() {
  // Begins a new cook: startTime and counter are set together, because the first second is
  // measured from startTime and an old count would shorten the cooking.
  init = true;
  updateNow = true;
  startTime = engine::Time::time();
  counter = 0;
  ShowAndPlay(flameParticle);
  if (fryingParticle) fryingParticle->gameObject()->SetActive(true);
  SetAnimator(fryingAnimation, false);
  if (friedParticle) friedParticle->gameObject()->SetActive(false);
  // An effect interrupted on the previous dish must not come back on this one;
  // RestartParticlePlaying would replay it if these flags stayed set.
  resumeFriedParticle = false;
  resumeBurntParticle = false;
  if (InGameScreen()) PlaySizzle();
  if (fryingParticle) fryingParticle->Play(true);
}

// More than a sound call: the barbecue and ramen cases also switch the pan's collider off, and the
// festival case shows two effects. startNow calls it only on the in-game screen, so these side
// effects depend on the screen as well.
void FryingPanDetails::PlaySizzle() {
  // Which list decides the tutorial-length sizzle differs by street, as the streets were made.
  const bool ftueList = TutorialPlaying() && TutorialStepIn(ftueIdForCustomTime);
  const bool sfxList = TutorialPlaying() && TutorialStepIn(sfxIdForCustomTime);
  switch (Street()) {
    case kPastaStreet:
      PlaySound(SoundState::SFX_BOILING, ftueList);
      break;
    case kTexMexStreet:
      PlaySound(SoundState::SFX_FRY_MEX);
      break;
    case kOrientalStreet:
      PlaySound(SoundState::SFX_ASIAN_FRY);
      break;
    case kBarbecueStreet:
      // ResetAfterPuttingInRightPlace turns the barbecue pan's collider on again once the dish has
      // gone.
      if (panCollider) panCollider->set_enabled(false);
      PlaySound(SoundState::SFX_BBQ_CHICKEN_GRILLING, ftueList);
      break;
    case kBreakfastStreet:
      PlaySound(SoundState::SFX_FRY_BREAKFAST);
      break;
    case kFishAndChipsStreet:
      PlaySound(SoundState::SFX_FRY_BREAKFAST, sfxList);
      break;
    case kAlpineStreet:
      PlaySound(SoundState::SFX_CORN_DOG_FRY, sfxList);
      break;
    case kSpaceStreet:
      PlaySound(SoundState::SFX_FRY_MEX, sfxList);
      break;
    case kRamenStreet:
      if (panCollider) panCollider->set_enabled(false);
      PlaySound(SoundState::SFX_NOODLES_COOKING, sfxList);
      break;
    case kBrazilStreet:
      PlaySound(SoundState::SFX_BOILING, sfxList);
      break;
    case kDonutStreet:
      PlaySound(SoundState::SFX_WAFFLE_COOK, sfxList);
      break;
    case contracts::kFestivalStreet:
      PlaySound(SoundState::SFX_BBQ_CHICKEN_GRILLING);
      if (fryingParticle) fryingParticle->gameObject()->SetActive(true);
      if (friedParticle) friedParticle->gameObject()->SetActive(true);
      break;
    default:
      break;
  }
}

void FryingPanDetails::ResetAfterPuttingInRightPlace() {
  // The dish has left the pan for good: the slot is marked empty, disabled and stripped of its
  // content, ready for the next startNow.
  isEmpty = true;
  isIngredientInHand = false;
  set_enabled(false);
  updateNow = false;
  const int street = Street();
  if (street == kSandwichStreet) {
    if (engine::GameObject* stack = item ? item->gameObject() : nullptr) {
      stack->SetActive(false);
      // RedrawStack works on the layers below the stack and not on the stack's own renderer, hence
      // this separate line.
      if (auto* own = RendererOf(stack)) own->set_enabled(false);
      RedrawStack(item.get(), /*hide*/ true);
      stack->set_name("Item");
      // The pan takes input again in place of the stack, whose box is switched off on the next
      // line.
      if (panCollider) panCollider->set_enabled(true);
      if (auto* box = stack->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
      spriteKeyForSandwich.clear();
      stack->SetActive(false);
    }
  } else {
    if (fryingPanRenderer) fryingPanRenderer->set_enabled(true);
    engine::GameObject* content = ItemObject();
    SetSprite(content, nullptr);
    SetShown(content, false);
    if (street == kBarbecueStreet && panCollider) panCollider->set_enabled(true);
    if (street == kPastaStreet || street == kBrazilStreet) {
      // On these two streets the content carries a second picture, its child 3, which would
      // otherwise still show the old dish when the content is next activated.
      engine::GameObject* dish = ChildAt(content, 3);
      SetSprite(dish, nullptr);
      SetShown(dish, false);
    }
    if (street == kAlpineStreet) StopMeltingCheese();
    if (content) content->set_name("Cooking Ingredient");
    // Clears the burn together with its clock; with isItemBurnt left set, BurntMealCount would go
    // on charging an empty pan.
    if (isItemBurnt) {
      isItemBurnt = false;
      burntTime = 0;
      burntTimeCounterInSec = 0;
    }
  }
  ResetParticles();
}

void FryingPanDetails::ResetAfterPuttingInWrongPlace() {
  // The dish is back in its pan. isEmpty, updateNow, the counter and the burn fields are left
  // alone, so cooking or burning goes on from where it stood.
  isIngredientInHand = false;
  const int street = Street();
  if (street == kSandwichStreet && item) RedrawStack(item.get(), /*hide*/ false);
  if (street == kBrazilStreet) {
    // The pot is drawn by the slot again.
    if (auto* r = RendererOf(ItemObject())) r->set_enabled(false);
    if (auto* r = RendererOf(gameObject())) r->set_enabled(true);
  }
  if (street == contracts::kFestivalStreet) {
    if (auto* r = RendererOf(ItemObject())) r->set_enabled(true);
  }
  // Stops the effects but not the resume flags. An effect that StopFromPlaying had noted is
  // therefore played again by RestartParticlePlaying at the next Updating.
  ResetParticles();
}

// ------------------------------------------------------------------ effects

void FryingPanDetails::ResetParticles() {
  SetAnimator(fryingAnimation, false);
  StopAndHide(friedParticle);
  StopAndHide(burntParticle);
  if (flameParticle) {
    flameParticle->gameObject()->SetActive(false);
    flameParticle->Stop(true);
  }
}

void FryingPanDetails::StopFromPlaying() {
  if (!isIngredientInHand) return;
  // Only an effect that is really running is noted for later. On the following calls it is already
  // stopped, so the block is passed over and the flag stays set until the dish is put down.
  if (friedParticle && friedParticle->gameObject()->activeSelf() && friedParticle->isPlaying()) {
    SetAnimator(fryingAnimation, false);
    StopAndHide(friedParticle);
    resumeFriedParticle = true;
  }
  if (burntParticle && burntParticle->gameObject()->activeSelf() && burntParticle->isPlaying()) {
    StopAndHide(burntParticle);
    resumeBurntParticle = true;
  }
}

bool FryingPanDetails::Updating() {
  // Of these two calls at most one acts, depending on whether the dish is in hand. They come
  // before the return value is read because a burnt dish has updateNow false and its smoke must
  // still follow the dish.
  StopFromPlaying();
  RestartParticlePlaying();
  return updateNow;
}

void FryingPanDetails::RestartParticlePlaying() {
  if (isIngredientInHand) return;
  if (resumeFriedParticle && friedParticle && !friedParticle->isPlaying()) {
    // Cleared as the effect restarts, so one pick-up leads to one replay.
    resumeFriedParticle = false;
    SetAnimator(fryingAnimation, true);
    ShowAndPlay(friedParticle);
  }
  if (resumeBurntParticle && burntParticle && !burntParticle->isPlaying()) {
    resumeBurntParticle = false;
    ShowAndPlay(burntParticle);
  }
}

void FryingPanDetails::SetDonutLidState(bool isOpen) {
  // The two lids are opposites, so one call leaves exactly one of them active when both are set.
  if (fryingPanOpenedLid) fryingPanOpenedLid->gameObject()->SetActive(isOpen);
  if (fryingPanClosedLid) fryingPanClosedLid->gameObject()->SetActive(!isOpen);
}

// ------------------------------------------------------------------ burn time

void FryingPanDetails::ParseDishBurnTime(const std::string& jsonString) {
  try {
    // The tree the other readers of the game data take in the same frame.
    std::string error;
    // Any failure up to the two assignments is thrown to the handler below, so dishBurnTime and
    // normalModeBurnTime either both change or both keep their old values.
    const std::shared_ptr<const engine::JsonNode> tree = Utilities::ReadGameDataTree(jsonString, &error);
    if (!tree) throw std::runtime_error("the game data does not read: " + error);
    const engine::JsonNode& list = (*tree)["BurnTime"];
    if (!list.IsArray() || list.Count() == 0) throw std::runtime_error("the game data has no \"BurnTime\" list");
    // Only the first entry of the list is used; a value of 20 there makes a cooked dish burn after
    // 20 counted seconds in WaitingTickReached.
    const engine::JsonNode& first = list[0];
    if (!first.IsObject() || !first.HasKey("ingredient_burntime"))
      throw std::runtime_error("the first \"BurnTime\" entry has no \"ingredient_burntime\"");
    const int seconds = UpgradeCatalogueData::ReadInt(first, "ingredient_burntime");
    Global::dishBurnTime = seconds;
    // Every level entry copies the normal-mode time back into dishBurnTime; the
    // server's value is kept there so that it survives the first level.
    Global::normalModeBurnTime = seconds;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[FryingPanDetails] burn time not read, keeping ") +
                       std::to_string(Global::dishBurnTime) + " s: " + e.what());
  }
}

void RegisterFryingPanMethods() {
  // The string is the key the method is registered under, so renaming the method does not change
  // what callers by name must use. Each pan's Awake repeats this registration.
  engine::MethodRegistry::Register<FryingPanDetails>("WaitForCheeseMelting", &FryingPanDetails::WaitForCheeseMelting);
}
