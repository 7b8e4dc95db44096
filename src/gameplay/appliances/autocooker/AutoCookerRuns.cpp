// The pans of the tex-mex, oriental, breakfast and space streets: start and
// run. The four streets share one run; the oriental street adds its lights,
// the breakfast street its served-ingredient counter. The raw and cooked looks
// are the street kitchen's frying-pan records, read from its sprite holder.

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/autocooker/AutoCookerDetail.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/level/sprites/AsianKitchenManagerSprites.h"
#include "gameplay/level/sprites/BreakfastKitchenManagerSprites.h"
#include "gameplay/level/sprites/MaxiconKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpaceStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "state/global/Global.h"

using namespace autocooker;
using Combinations = std::vector<FryingPanIngredientsCombinations>;

namespace {

// The holder is searched for in the scene on each call and may be null, so the pan tables below
// test it before taking a list's address.
template <class Holder>
Holder* Kitchen() {
  return engine::FindObjectOfType<Holder>();
}

// The level picks the upgrade's record and the index a sprite inside it: 0 is the raw look, 1 the
// cooked one. Level 2 with index 1 is thus the second sprite of the third record. A missing list,
// a level outside it or a record that is too short gives null.
engine::SpritePtr Look(const Combinations* looks, int level, size_t index) {
  if (!looks || level < 0 || level >= static_cast<int>(looks->size())) return nullptr;
  const auto& sprites = (*looks)[static_cast<size_t>(level)].sprite;
  return index < sprites.size() ? sprites[index] : nullptr;
}

// Only the item and its renderer are checked. A null sprite from Look is passed on, replacing
// whatever picture the item had.
void SetItemSprite(engine::GameObject* item, engine::SpritePtr sprite) {
  if (!engine::IsAlive(item)) return;
  if (auto* r = item->GetComponent<engine::SpriteRenderer>()) r->set_sprite(std::move(sprite));
}

}  // namespace

// Builds the set from the manager's current references, so a routine can ask again after a wait
// instead of keeping old pointers. An id outside 0 to 2 matches no branch and returns the default
// PanSet. Without the kitchen's sprite holder only the looks are null; the pan can still run.
AutoCookerManager::PanSet AutoCookerManager::TexMexPans(int id) {
  PanSet s;
  auto& r = autoCookerPanTexMex;
  auto* k = Kitchen<MaxiconKitchenManagerSprites>();
  if (id == 0)
    s = {r.quesadillaPan.get(),
         &r.quesadillaPanTarget,
         r.quesadillaAutoCookerIdle.get(),
         r.quesadillaAutoCookerCooking.get(),
         r.friedParticleQuesadilla.get(),
         r.fryingParticleQuesadilla.get(),
         nullptr,
         k ? &k->fryingPanQuesadillaCombination : nullptr,
         0,
         Ingredients::Ingredient_Quesadilla,
         "Quesadilla",
         &r.quesadillaRaw};
  // The number before the ingredient id is the upgrade entry that levels and prices are read by.
  // On this street it equals the pan id.
  if (id == 1)
    s = {r.chickenSteakPan.get(),
         &r.chickenSteakPanTarget,
         r.chickenSteakAutoCookerIdle.get(),
         r.chickenSteakAutoCookerCooking.get(),
         r.friedParticleChickenSteak.get(),
         r.fryingParticleChickenSteak.get(),
         nullptr,
         k ? &k->fryingPanChickenSteakCombination : nullptr,
         1,
         Ingredients::Ingredient_ChickenSteak,
         "ChickenSteak",
         &r.chickenSteakRaw};
  if (id == 2)
    s = {r.chimichangaPan.get(),
         &r.chimichangaPanTarget,
         r.chimichangaAutoCookerIdle.get(),
         r.chimichangaAutoCookerCooking.get(),
         r.friedParticleChimichanga.get(),
         r.fryingParticleChimichanga.get(),
         nullptr,
         k ? &k->fryingPanChickenChimichangaCombination : nullptr,
         2,
         Ingredients::Ingredient_Chimichanga,
         "Chimichanga",
         &r.chimichangaRaw};
  return s;
}

// Built like the tex-mex set, but each pan also carries its own green light, which StartPan turns
// off and the run turns on when the pan reaches the cooking spot.
AutoCookerManager::PanSet AutoCookerManager::OrientalPans(int id) {
  PanSet s;
  auto& r = autoCookerPanAsian;
  auto* k = Kitchen<AsianKitchenManagerSprites>();
  if (id == 0)
    s = {r.tofuPan.get(),
         &r.tofuPanTarget,
         r.tofuAutoCookerIdle.get(),
         r.tofuAutoCookerCooking.get(),
         r.friedParticleTofu.get(),
         r.fryingParticleTofu.get(),
         r.GreenLight1.get(),
         k ? &k->fryingPanTofuCombination : nullptr,
         0,
         Ingredients::Ingredient_AsianTofu,
         "Tofu",
         &r.tofuRaw};
  if (id == 1)
    s = {r.fishPan.get(),
         &r.fishPanTarget,
         r.fishAutoCookerIdle.get(),
         r.fishAutoCookerCooking.get(),
         r.friedParticleFish.get(),
         r.fryingParticleFish.get(),
         r.GreenLight2.get(),
         k ? &k->fryingPanFishCombination : nullptr,
         1,
         Ingredients::Ingredient_AsianFish,
         "Fish",
         &r.fishRaw};
  if (id == 2)
    s = {r.steakPan.get(),
         &r.steakPanTarget,
         r.steakAutoCookerIdle.get(),
         r.steakAutoCookerCooking.get(),
         r.friedParticleSteak.get(),
         r.fryingParticleSteak.get(),
         r.GreenLight3.get(),
         k ? &k->fryingPanSteakCombination : nullptr,
         2,
         Ingredients::Ingredient_AsianSteak,
         "Steak",
         &r.steakRaw};
  return s;
}

// Pan ids and upgrade entries part ways here: pans 0, 1 and 2 use entries 0, 3 and 4. Reading a
// level or price by pan id would pick the wrong record for bacon and sausage.
AutoCookerManager::PanSet AutoCookerManager::BreakfastPans(int id) {
  PanSet s;
  auto& r = autoCookerPanBreakfaast;
  auto* k = Kitchen<BreakfastKitchenManagerSprites>();
  if (id == 0)
    s = {r.eggPan.get(),
         &r.eggPanTarget,
         r.eggAutoCookerIdle.get(),
         r.eggAutoCookerCooking.get(),
         r.friedParticleEgg.get(),
         r.fryingParticleEgg.get(),
         nullptr,
         k ? &k->fryingPanEggCombination : nullptr,
         0,
         Ingredients::Ingredient_Breakfast_Egg,
         "Eggs",
         &r.eggkRaw};
  // Pan 1 reads entry 3, both for the level that picks its look and for its price.
  if (id == 1)
    s = {r.baconPan.get(),
         &r.baconPanTarget,
         r.baconAutoCookerIdle.get(),
         r.baconAutoCookerCooking.get(),
         r.friedParticleBacon.get(),
         r.fryingParticleBacon.get(),
         nullptr,
         k ? &k->fryingPanBaconCombination : nullptr,
         3,
         Ingredients::Ingredient_Breakfast_Bacon,
         "Bacon",
         &r.baconRaw};
  if (id == 2)
    s = {r.sausagePan.get(),
         &r.sausagePanTarget,
         r.sausageAutoCookerIdle.get(),
         r.sausageAutoCookerCooking.get(),
         r.friedParticleSausage.get(),
         r.fryingParticleSausage.get(),
         nullptr,
         k ? &k->fryingPanSausageCombination : nullptr,
         4,
         Ingredients::Ingredient_Breakfast_Sausage,
         "Sausage",
         &r.sausageRaw};
  return s;
}

// Same layout as the tex-mex set: entries equal pan ids and there is no light.
AutoCookerManager::PanSet AutoCookerManager::SpacePans(int id) {
  PanSet s;
  auto& r = autoCookerPanSpaceStreet;
  auto* k = Kitchen<SpaceStreetKitchenManagerSprites>();
  if (id == 0)
    s = {r.starSteakPan.get(),
         &r.starSteakPanTarget,
         r.starSteakAutoCookerIdle.get(),
         r.starSteakAutoCookerCooking.get(),
         r.friedParticleStarSteak.get(),
         r.fryingParticleStarSteak.get(),
         nullptr,
         k ? &k->fryingPanStarSteakCombination : nullptr,
         0,
         Ingredients::Ingredient_StarSteak,
         "StarSteak",
         &r.starSteakRaw};
  if (id == 1)
    s = {r.grilledSpaceCrabPan.get(),
         &r.grilledSpaceCrabPanTarget,
         r.grilledSpaceCrabAutoCookerIdle.get(),
         r.grilledSpaceCrabAutoCookerCooking.get(),
         r.friedParticleGrilledSpaceCrab.get(),
         r.fryingParticleGrilledSpaceCrab.get(),
         nullptr,
         k ? &k->fryingPanGrilledSpaceCrabCombination : nullptr,
         1,
         Ingredients::Ingredient_GrilledSpaceCrab,
         "GrilledSpaceCrab",
         &r.grilledSpaceCrabRaw};
  if (id == 2)
    s = {r.astroBurritoPan.get(),
         &r.astroBurritoPanTarget,
         r.astroBurritoAutoCookerIdle.get(),
         r.astroBurritoAutoCookerCooking.get(),
         r.friedParticleAstroBurrito.get(),
         r.fryingParticleAstroBurrito.get(),
         nullptr,
         k ? &k->fryingPanAstroBurritoCombination : nullptr,
         2,
         Ingredients::Ingredient_AstroBurrito,
         "AstroBurrito",
         &r.astroBurritoRaw};
  return s;
}

// Puts one pan back at its first spot with a raw item, then hands over to the street's routine. A
// disabled street, a dead pan or a missing target list ends it before anything is changed.
void AutoCookerManager::StartPan(int street, int id) {
  if (!IsEnabledForStreet(street)) return;
  const PanSet s = PanSetFor(street, id);
  if (!engine::IsAlive(s.pan) || !s.targets) return;
  // The light stays on from the previous arrival at the cooking spot until this point.
  if (street == kOrientalStreet) SetShown(s.light, false);
  PlaceAt(s.pan, Point(*s.targets, 0));
  engine::GameObject* item = FirstChild(s.pan);
  if (item) {
    item->transform()->set_localPosition({0, 0, 0});
    // Unlike the pasta pans, the raw item is visible while it travels and cooks.
    item->SetActive(true);
    item->set_name("Cooking Ingredient");
    SetItemSprite(item, Look(s.looks, IngredientSavedLevel(s.entry), 0));
    SetSortingOrder(item, 4);
    // Off until the serving trip arrives, where RunThreePanStreet enables it again.
    SetCollider(item, false);
    Neutral(item);
  }
  StopAndHide(s.fried);
  // The cooked step leaves the frying effect running, so it has to be ended here or it would play
  // on during the new trip.
  StopAndHide(s.frying);
  // Refs rather than raw pointers, as the routine uses both objects across several waits.
  engine::Ref<engine::GameObject> pan(s.pan), cookingSpot(Point(*s.targets, 1));
  // The street's record names the member routine to start. With no record or no routine, the pan
  // stays at its first spot with the raw item on it.
  if (const StreetCooker* cooker = CookerOf(street); cooker && cooker->moveIn)
    StartCoroutine((this->*cooker->moveIn)(pan, cookingSpot, id, 1));
}

// This and the three wrappers below are plain functions, not coroutines: each fixes the street
// number and returns the shared run's routine, giving StartPan one signature for every street.
engine::Routine AutoCookerManager::StartMovingInTexMex(engine::Ref<engine::GameObject> objectSource,
                                                       engine::Ref<engine::GameObject> target, int id, int slot) {
  return RunThreePanStreet(kTexMexStreet, std::move(objectSource), std::move(target), id, slot);
}
engine::Routine AutoCookerManager::StartMovingInAsian(engine::Ref<engine::GameObject> objectSource,
                                                      engine::Ref<engine::GameObject> target, int id, int slot) {
  return RunThreePanStreet(kOrientalStreet, std::move(objectSource), std::move(target), id, slot);
}
engine::Routine AutoCookerManager::StartMovingInBreakFast(engine::Ref<engine::GameObject> objectSource,
                                                          engine::Ref<engine::GameObject> target, int id, int slot) {
  return RunThreePanStreet(kBreakfastStreet, std::move(objectSource), std::move(target), id, slot);
}
engine::Routine AutoCookerManager::StartMovingInSpaceStreet(engine::Ref<engine::GameObject> objectSource,
                                                            engine::Ref<engine::GameObject> target, int id, int slot) {
  return RunThreePanStreet(kSpaceStreet, std::move(objectSource), std::move(target), id, slot);
}

// One call covers one trip. Slot 1 goes to the cooking spot, waits out the fill, turns the item
// into its cooked form and starts a second call with slot 2. That one only travels to the serving
// spot and enables the collider, so the chain stops after two calls.
engine::Routine AutoCookerManager::RunThreePanStreet(int street, engine::Ref<engine::GameObject> objectSource,
                                                     engine::Ref<engine::GameObject> target, int id, int slot) {
  // Begin.
  SetVolume(0.5f);
  PlaySound(slot == 2 ? SoundState::SFX_AUTOCOOKER_FOOD_SERVE : SoundState::SFX_AUTOCOOKER_FOOD_ENTRY);
  co_yield engine::WaitForSeconds(0.5f);

  // The routine resumes here only after the trip, so what follows must not rely on pointers taken
  // before it.
  co_yield Travel(objectSource, target, moveSpeed);

  // Arrival.
  PanSet s = PanSetFor(street, id);
  // Only arrival at the cooking spot switches the machine from idle to cooking; on the serving
  // trip these objects are left as they are.
  if (slot == 1) {
    if (street == kOrientalStreet) SetShown(s.light, true);
    SetShown(s.idle, false);
    SetShown(s.cooking, true);
    ShowAndPlay(s.frying);
  }
  // The cooked look is taken at the level of the arrival; price and name at the cooked step.
  const int lookLevel = IngredientSavedLevel(s.entry);
  SetVolume(1.0f);
  engine::GameObject* item = FirstChild(objectSource.get());
  if (slot == 2) {
    // Enabled only at the serving spot, as StartPan switched it off for the whole cooking stage.
    SetCollider(item, true);
    co_return;
  }
  PlaySound(SoundState::SFX_AUTOCOOKER_FOOD_PRESS);
  co_yield engine::WaitForSeconds(fillTime);

  // Cooked.
  s = PanSetFor(street, id);
  // The set and the item are both looked up again, since objects may have been destroyed during
  // the fill.
  item = FirstChild(objectSource.get());
  SetShown(s.idle, true);
  SetShown(s.cooking, false);
  StopAndHide(s.frying);
  // Index 1 is the cooked look, at the level saved on arrival. If the ingredient goes from level 1
  // to 2 during the fill, the item shows the level 1 picture but gets the level 2 price.
  SetItemSprite(item, Look(s.looks, lookLevel, 1));
  // The ingredient id and the upgrade entry are separate numbers: the id is written to the item,
  // while the entry finds its price.
  WriteCooked(item, s.ingredientId, IngredientPrice(s.entry));
  if (item) {
    item->set_name(s.cookedName);
    item->SetActive(true);
  }
  // Counted once for each cooked run, before the serving trip starts and even if the pan has no
  // item. The slot 2 call returns earlier and so never counts the same item twice.
  if (street == kBreakfastStreet)
    Global::set_NoOfBreakfastIngredientsServed(Global::NoOfBreakfastIngredientsServed() + 1);
  // Both keep playing while the item leaves and waits, until the pan starts again.
  ShowAndPlay(s.fried);
  ShowAndPlay(s.frying);
  // Without a target list the spot is a null Ref, because Point needs a list to read from.
  engine::Ref<engine::GameObject> serveSpot(s.targets ? Point(*s.targets, 2) : nullptr);
  // Started as a routine of its own, so this one can end while the pan is on its way to the
  // serving spot.
  StartCoroutine(RunThreePanStreet(street, objectSource, serveSpot, id, 2));
}
