// The plate-side stations of the barbecue, tapas and ramen streets, which put
// their cooked item onto a plate through the plate composer instead of handing
// out a dish, and the three automatic cookers that refill them without a tap.
//
// Each manual run reaches its own station S through the street kitchen's
// field, whichever manager it runs on (StartNow's). A run that ends without
// cooking because the level screen is not shown hands the station back at
// once: its tap target on and its idle look restored, so a later tap starts
// it again.

#include <algorithm>

#include "engine/core/Engine.h"
#include "gameplay/appliances/appetizer/AppetizerDetail.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace appetizer;
using engine::GameObject;
using engine::Ref;
using engine::WaitForSeconds;
using Step = InGameBoardingIDs;

namespace {

int Slots(const PotatoWedgesManager& s, int capacity) {
  return std::clamp(capacity, 0, static_cast<int>(s.potatoWedges.size()));
}

// The cooked item onto the free slots' plates, as each station does it.
enum class PlateKind { BarbecueOrTakoyaki, Croquette, CroquetteAuto, Gyoza };

void FillPlates(PotatoWedgesManager& s, int capacity, PlateKind kind, int pictureLevel, int ingredientId) {
  auto* tapasArt = kind == PlateKind::Croquette ? engine::FindObjectOfType<TapasKitchenManagerSprites>() : nullptr;
  for (int i = 0; i < Slots(s, capacity); ++i) {
    GameObject* item = At(s.potatoWedges, i);
    if (!engine::IsAlive(item) || item->activeSelf()) continue;
    GameObject* plate = ParentOf(item);
    SetShown(plate, true);
    ProductManager* record = PlateOf(item);
    switch (kind) {
      case PlateKind::BarbecueOrTakoyaki:
        SetRendererOn(plate, true);
        SetRendererOn(item, true);
        SetRendererOn(ChildAt(item, 0), true);
        if (ingredientId == Ingredients::Ingredient_Ramen_Takoyaki) PortionPicture(s, pictureLevel, i);
        if (record) {
          if (ingredientId == Ingredients::Ingredient_Ramen_Takoyaki)
            PlateComposition::SetPlateItemsForRamenStreet(*record, ingredientId);
          else
            PlateComposition::SetPlateItemsForBBQStreet(*record, ingredientId);
        }
        break;
      case PlateKind::Croquette:
      case PlateKind::CroquetteAuto:
        if (kind == PlateKind::CroquetteAuto) SetShown(item, true);
        SetRendererOn(plate, true);
        SetRendererOn(item, true);
        if (tapasArt && pictureLevel >= 0 && pictureLevel < static_cast<int>(tapasArt->croquetteSprites.size()))
          SetSprite(item, tapasArt->croquetteSprites[static_cast<size_t>(pictureLevel)]);
        SetRendererOn(ChildAt(item, 0), true);
        if (record) {
          // The tapas composer takes nothing onto an item that does not accept it.
          record->canPutIngredients = true;
          PlateComposition::SetPlateItemsForTapasStreet(*record, ingredientId);
        }
        break;
      case PlateKind::Gyoza:
        PortionPicture(s, pictureLevel, i);
        SetRendererOn(item, true);
        if (record) PlateComposition::SetPlateItemsForRamenStreet(*record, ingredientId);
        break;
    }
  }
}

void SetShownAll(const std::vector<Ref<GameObject>>& list, int count, bool shown) {
  const int n = std::clamp(count, 0, static_cast<int>(list.size()));
  for (int i = 0; i < n; ++i) SetShown(At(list, i), shown);
}

// The station's tap target on again and its lamps back to ready.
void HandBack(PotatoWedgesManager& s) {
  s.SetLight(true);
  SetCollidersOn(TapTarget(s, 0), true);
}

}  // namespace

// ------------------------------------------------------------------ barbecue

engine::Routine PotatoWedgesManager::PrepareCornDog() {
  Ref<PotatoWedgesManager> s = BBQ().cornDogManager();
  if (!s) co_return;
  const RunTimes run = ReadRun(entry::cornDogFryer, true, ftueIdForCustomTime);
  const int raws = std::clamp(run.C, 0, static_cast<int>(s->rawAppetizer.size()));
  for (int i = 0; i < run.C; ++i) {
    if (i < raws) SetShown(At(s->rawAppetizer, i), true);
    SetShown(BBQ().cornDogFryerIdle(i), false);
  }
  ShowAndPlay(s->fryerParticle.get());
  PlayInGame(SoundState::SFX_CORN_DOG_FRY, run.ftue);
  co_yield WaitForSeconds(run.T);
  if (!s) co_return;

  s->SetLight(true);
  PlayInGame(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);
  if (!s) co_return;

  StopAndHide(s->fryerParticle.get());
  for (int i = 0; i < run.C; ++i) {
    if (i < raws) SetShown(At(s->rawAppetizer, i), false);
    SetShown(BBQ().cornDogFryerIdle(i), true);
  }
  FillPlates(*s, run.C, PlateKind::BarbecueOrTakoyaki, 0, Ingredients::Ingredient_BBQ_CornDog);
  SetCollidersOn(TapTarget(*s, 0), true);
  AdvanceStep(Step::waitForCornDogCooking, Step::tapOnGrilledPotatos);
}

engine::Routine PotatoWedgesManager::PrepareMacNCheese() {
  Ref<PotatoWedgesManager> s = BBQ().MacNCheeseManager();
  if (!s) co_return;
  const RunTimes run = ReadRun(entry::macNCheeseOven, true, ftueIdForCustomTime);
  SetShownAll(s->rawAppetizer, run.C, true);
  if (!InGameScreen()) {
    // Nothing cooks off the level screen; the oven is free again at once.
    SetShownAll(s->rawAppetizer, run.C, false);
    s->SetDoorState(true);
    HandBack(*s);
    co_return;
  }
  PlaySound(SoundState::SFX_OVEN, run.ftue);
  co_yield WaitForSeconds(run.T);
  if (!s) co_return;

  s->SetLight(true);
  PlayInGame(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);
  if (!s) co_return;

  SetShownAll(s->rawAppetizer, run.C, false);
  PlayInGame(SoundState::SFX_OVEN_LID_OPEN);
  s->SetDoorState(true);
  FillPlates(*s, run.C, PlateKind::BarbecueOrTakoyaki, 0, Ingredients::Ingredient_BBQ_MacCheese);
  SetCollidersOn(TapTarget(*s, 0), true);
  AdvanceStep(Step::waitForMacNCheeseCooking, Step::canPutRootBeerOnMacNCheese);
}

// ------------------------------------------------------------------ tapas

engine::Routine PotatoWedgesManager::PrepareCroquette() {
  Ref<PotatoWedgesManager> s = Tapas().croquetteFyerManager();
  if (!s) co_return;
  const RunTimes run = ReadRun(entry::tapasCroquetteFryer, false, ftueIdForCustomTime);
  // The fryer's pictures are those of the manager that runs the run, one level for both.
  const FryerImages* images = At(fryerSprite, run.L);
  if (images) SetSprite(Tapas().croquetteFryer(), images->fryerFrying);
  SetShown(At(s->rawAppetizer, 0), false);
  PlayInGame(SoundState::SFX_CHICKEN_WINGS_FRYING);
  ShowAndPlay(s->fryerParticle.get());
  co_yield WaitForSeconds(run.T);
  if (!s) co_return;

  s->SetLight(true);
  PlayInGame(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);
  if (!s) co_return;

  StopAndHide(s->fryerParticle.get());
  images = At(fryerSprite, run.L);
  if (images) SetSprite(Tapas().croquetteFryer(), images->fryerIdle);
  if (run.C >= 1) SetShown(At(s->rawAppetizer, 0), true);
  FillPlates(*s, run.C, PlateKind::Croquette, run.L, Ingredients::Ingredient_Tapas_Croquette);
  SetCollidersOn(TapTarget(*s, 0), true);
}

// ------------------------------------------------------------------ ramen

engine::Routine PotatoWedgesManager::PrepareGyoza() {
  Ref<PotatoWedgesManager> s = Ramen().gyozaManager();
  if (!s) co_return;
  const RunTimes run = ReadRun(entry::ramenGyozaOven, true, ftueIdForCustomTime);
  Ref<GameObject> pan = Ramen().gyozaPan(run.L);
  if (!InGameScreen()) {
    // Nothing cooks off the level screen; the pan is free again at once.
    StopAndHide(s->fryerParticle.get());
    SetShown(ChildAt(pan.get(), 0), false);
    HandBack(*s);
    co_return;
  }
  PlaySound(SoundState::SFX_GYOZA_FRYING, run.ftue);
  co_yield WaitForSeconds(run.T);
  if (!s) co_return;

  s->SetLight(true);
  SetShown(ChildAt(pan.get(), 0), false);
  PlayInGame(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);
  if (!s) co_return;

  StopAndHide(s->fryerParticle.get());
  FillPlates(*s, run.C, PlateKind::Gyoza, IngredientLevel(entry::ramenGyoza), Ingredients::Ingredient_Ramen_Gyoza);
  SetCollidersOn(TapTarget(*s, 0), true);
  AdvanceStep(Step::waitForGyozaPanToCook, Step::canPlaceKombuchaTeaOnGyoza);
}

engine::Routine PotatoWedgesManager::PrepareTakoyaki() {
  Ref<PotatoWedgesManager> s = Ramen().takoyakiManager();
  if (!s) co_return;
  const RunTimes run = ReadRun(entry::ramenTakoyakiFryer, true, ftueIdForCustomTime);
  Ref<GameObject> pan = Ramen().takoyakiPan(run.L);
  if (const AppetizerApplianceLightPos* place = At(s->appetizerApplianceLightPos, run.L)) {
    if (place->redLight && s->redLight) s->redLight->transform()->set_position(place->redLight->position());
    if (place->greenLight && s->greenLight) s->greenLight->transform()->set_position(place->greenLight->position());
  }
  ShowAndPlay(s->fryerParticle.get());
  PlayInGame(SoundState::SFX_FRY_SANDWICH, run.ftue);
  co_yield WaitForSeconds(run.T);
  if (!s) co_return;

  s->SetLight(true);
  PlayInGame(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);
  if (!s) co_return;

  StopAndHide(s->fryerParticle.get());
  SetShown(ChildAt(pan.get(), 2), false);
  SetShown(ChildAt(pan.get(), 0), true);
  FillPlates(*s, run.C, PlateKind::BarbecueOrTakoyaki, IngredientLevel(entry::ramenTakoyaki),
             Ingredients::Ingredient_Ramen_Takoyaki);
  SetCollidersOn(TapTarget(*s, 0), true);
  AdvanceStep(Step::waitForTakoyakiToCook, Step::addNoriToTakoyaki);
}

// ------------------------------------------------------------------ the automatic cookers

engine::Routine PotatoWedgesManager::PrepareMacNCheeseAuto() {
  // A start while a run cooks is dropped; that run refills every free slot.
  if (!InGameScreen() || isPreparingAuto) co_return;
  isPreparingAuto = true;
  SetShown(glowForAutoOvenBBQ.get(), true);
  PlaySound(SoundState::SFX_OVEN);
  co_yield WaitForSeconds(static_cast<float>(autoOvenCookingTimeBBQ));
  PlaySound(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);
  FillPlates(*this, autoOvenCapacityBBQ, PlateKind::BarbecueOrTakoyaki, 0, Ingredients::Ingredient_BBQ_MacCheese);
  isPreparingAuto = false;
  SetShown(glowForAutoOvenBBQ.get(), false);
}

engine::Routine PotatoWedgesManager::PrepareCroquetteAuto() {
  if (!InGameScreen() || isPreparingAuto) co_return;
  isPreparingAuto = true;
  SetShown(fryerRedLight.get(), true);
  SetShown(croquetteBlueLight.get(), true);
  SetShown(fryerGreenLight.get(), false);
  PlaySound(SoundState::SFX_OVEN);
  co_yield WaitForSeconds(static_cast<float>(autoFryerCroquetteTimeTapas));
  PlaySound(SoundState::SFX_ITEM_READY);
  co_yield WaitForSeconds(kReadyPause);
  FillPlates(*this, autoFryerCroquetteCapacityTapasTapas, PlateKind::CroquetteAuto, 0,
             Ingredients::Ingredient_Tapas_Croquette);
  isPreparingAuto = false;
  // The lamps go back to ready after every run, also one that found every
  // plate still full.
  SetShown(fryerGreenLight.get(), true);
  SetShown(fryerRedLight.get(), false);
  SetShown(croquetteBlueLight.get(), false);
}

engine::Routine PotatoWedgesManager::PrepareGyozaAuto() {
  if (!InGameScreen() || isPreparingAuto) co_return;
  Ref<GameObject> lid = ChildAt(ChildAt(Ramen().gyozaAutoOven(), 0), 0);
  SetShown(lid.get(), false);
  isPreparingAuto = true;
  SetShown(autoOven_RedLight.get(), true);
  SetShown(autoOven_GreenLight.get(), false);
  // The lid lifts for the last second of the run.
  co_yield WaitForSeconds(std::max(0.0f, static_cast<float>(autoOvenCookingTimeRamen) - 1.0f));
  PlaySound(SoundState::SFX_GYOZA_AUTOCOOKER);
  SetShown(lid.get(), true);
  co_yield WaitForSeconds(1.0f);
  PlaySound(SoundState::SFX_ITEM_READY);
  FillPlates(*this, autoOvenCapacityRamen, PlateKind::Gyoza, IngredientSavedLevel(entry::ramenGyoza),
             Ingredients::Ingredient_Ramen_Gyoza);
  if (GameObject* effect = Ramen().GyozaAutoCookerFryParticle())
    StopAndHide(effect->GetComponent<engine::ParticleSystem>());
  SetShown(lid.get(), false);
  isPreparingAuto = false;
  SetShown(autoOven_RedLight.get(), false);
  SetShown(autoOven_GreenLight.get(), true);
}
