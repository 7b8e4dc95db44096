// The taco street's three makers: the tortilla-chips maker (chips onto the
// chips plates), the empanada oven (served dishes) and the rice maker (rice
// bowls). Their objects and pictures are the taco kitchen's tables by level;
// the whole cooking happens only on the level screen (elsewhere a run skips
// to its last step and gives the maker back), and there is a single wait.

#include <algorithm>

#include "engine/core/Engine.h"
#include "gameplay/appliances/appetizer/AppetizerDetail.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "gameplay/level/sprites/TacoKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace appetizer;
using engine::GameObject;
using engine::Ref;
using engine::WaitForSeconds;
using Step = InGameBoardingIDs;

namespace {

// The picture of a level's entry of a kitchen table; null outside it.
engine::SpritePtr ArtAt(const TacoKitchenManagerSprites* art,
                        std::vector<SpriteDetails> TacoKitchenManagerSprites::*table, int level) {
  if (!art) return nullptr;
  const SpriteDetails* entry = At(art->*table, level);
  return entry ? entry->sprite : nullptr;
}

// Leaves the object's present picture alone when the sprites object is gone or the table has no
// entry for the level, so a short table does not blank a dish. An entry that exists is applied as
// it is.
void SetArt(GameObject* go, const TacoKitchenManagerSprites* art,
            std::vector<SpriteDetails> TacoKitchenManagerSprites::*table, int level) {
  if (!art || !At(art->*table, level)) return;
  SetSprite(go, ArtAt(art, table, level));
}

TacoKitchenManagerSprites* TacoArt() { return engine::FindObjectOfType<TacoKitchenManagerSprites>(); }

// All three makers report readiness through these two lists, whatever the lists are called: each
// station holds its own pair, indexed by the appliance's level.
void ReadyLights(PotatoWedgesManager& s, int level) {
  SetShown(At(s.redLightForMexicanRiceOpen, level), false);
  SetShown(At(s.greenLightForMexicanRiceOpen, level), true);
}

}  // namespace

// StartTaco switches the maker's colliders off and then starts this run. The last two steps undo
// that block and move the lesson on, so they stand outside the tests of the station and the
// screen.
engine::Routine PotatoWedgesManager::PrepareChips() {
  Ref<PotatoWedgesManager> s = Taco().chipsManager();
  const RunTimes run = ReadRun(entry::tacoTortillaChipMaker, true, ftueIdForCustomTime);
  if (s && InGameScreen()) {
    PlaySound(SoundState::SFX_TORTILA_CHIPS_MAKER_TACO_COOKING, run.ftue);
    co_yield WaitForSeconds(run.T);
    // The station can be destroyed during the wait, so the reference is tested again before its
    // lists are touched.
    if (s) {
      ReadyLights(*s, run.L);
      PlayInGame(SoundState::SFX_TORTILA_CHIPS_MAKER_TACO_COMPLETE);
      SetShown(At(s->glowForTacoChipsMaker, run.L), false);
      const TacoKitchenManagerSprites* art = TacoArt();
      for (int i = 0; i < s->SlotsFor(run.C); ++i) {
        // For chips the slot object is a holder, and its first child is the plate whose active
        // flag tells free from taken. With capacity 3 and the plate of slot 0 still out, just
        // slots 1 and 2 are refilled.
        GameObject* plate = ChildAt(At(s->potatoWedges, i), 0);
        if (!plate || plate->activeSelf()) continue;
        for (int c = 0; c < plate->transform()->childCount(); ++c) SetRendererOn(ChildAt(plate, c), true);
        SetArt(plate, art, &TacoKitchenManagerSprites::chips_Plate_SpriteDetails, run.L);
        SetArt(ChildAt(plate, 0), art, &TacoKitchenManagerSprites::ingredient_Chips_SpriteDetails, run.L);
        SetRendererOn(plate, true);
        plate->SetActive(true);
        if (ProductManager* record = PlateOf(plate))
          PlateComposition::SetPlateItemsForTacoStreet(*record, Ingredients::Ingredient_Taco_Chips);
      }
    }
  }
  SetCollidersOn(Taco().appliance_ChipsMaker(run.L), true);
  AdvanceStep(Step::WaitForChipsToCook, Step::AddGuacamoleOnChips);
}

engine::Routine PotatoWedgesManager::PrepareEmpanada() {
  Ref<PotatoWedgesManager> s = Taco().empanadaManager();
  // The false keeps the tutorial's cooking time away from the empanada oven; the other two makers
  // pass true.
  const RunTimes run = ReadRun(entry::tacoEmpanadaOven, false, ftueIdForCustomTime);
  if (s && InGameScreen()) {
    PlaySound(SoundState::SFX_EMPANANDA_OVEN__TACO_COOKING);
    co_yield WaitForSeconds(run.T);
    if (s) {
      PlayInGame(SoundState::SFX_ITEM_READY);
      ReadyLights(*s, run.L);
      // The empanada's picture and price follow the empanada's own level, not the oven's.
      const int level = IngredientLevel(entry::tacoEmpanada);
      const int price = IngredientPriceAt(entry::tacoEmpanada, level);
      const TacoKitchenManagerSprites* art = TacoArt();
      for (int i = 0; i < s->SlotsFor(run.C); ++i) {
        GameObject* portion = At(s->potatoWedges, i);
        // An active portion is one still waiting to be served, so it keeps the picture and price
        // it was given by its own batch.
        if (!engine::IsAlive(portion) || portion->activeSelf()) continue;
        portion->SetActive(true);
        SetRendererOn(portion, true);
        SetArt(portion, art, &TacoKitchenManagerSprites::appliance_Empanada_Plate_SpriteDetails, level);
        SetArt(ChildAt(portion, 0), art, &TacoKitchenManagerSprites::ingredient_Empadana_SpriteDetails, level);
        SetRendererOn(ChildAt(portion, 0), true);
        // StartTaco reset the record of a free slot to ID -1 and price 0. The portion becomes a
        // priced dish here, when the three values are written.
        if (ProductDetails* record = DetailsOf(portion)) {
          record->ID = Products::Taco_Empanada;
          record->price = price;
          record->XP = kEmpanadaXP;
        }
      }
    }
  }
  // StartTaco closed the oven through the same two child names and switched its colliders off.
  // Both are put back even when the station is gone, or the oven would stay shut and take no taps.
  GameObject* oven = Taco().appliance_EmpanadaOven(run.L);
  SetCollidersOn(oven, true);
  SetShown(ChildNamed(oven, "EmpanadaOven_Open"), true);
  SetShown(ChildNamed(oven, "EmpanadaOven_Close"), false);
}

engine::Routine PotatoWedgesManager::PrepareMexicanRice() {
  Ref<PotatoWedgesManager> s = Taco().mexicanRiceManager();
  RunTimes run = ReadRun(entry::tacoMexicanRiceMaker, true, ftueIdForCustomTime);
  // The lesson step is read at the start, because AdvanceStep leaves this very step at the end.
  // The 0.5 set below replaces even the tutorial time ReadRun may have chosen, which is why run is
  // not const here.
  const bool lesson = !SuperChef() && TutorialPlaying() && CurrentStep() == Step::TapOnRiceCookerToStartCooking;
  if (s && InGameScreen()) {
    // In the rice lesson the rice is ready almost at once.
    if (lesson) run.T = 0.5f;
    PlaySound(SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING, run.ftue);
    co_yield WaitForSeconds(run.T);
    if (s) {
      ReadyLights(*s, run.L);
      // StartTaco lit the closed maker's red lamp for the cooking. The maker is drawn open again
      // below, so the closed pair goes dark and the open pair set by ReadyLights takes over.
      SetShown(At(s->redLightForMexicanRiceClose, run.L), false);
      SetShown(At(s->greenLightForMexicanRiceClose, run.L), false);
      PlayInGame(SoundState::SFX_MEXICAN_RICEMAKER_TACO_COOKING_COMPLETE);
      const int level = IngredientLevel(entry::tacoMexicanRice);
      const TacoKitchenManagerSprites* art = TacoArt();
      for (int i = 0; i < s->SlotsFor(run.C); ++i) {
        GameObject* bowl = At(s->potatoWedges, i);
        if (!engine::IsAlive(bowl) || bowl->activeSelf()) continue;
        bowl->SetActive(true);
        // Child 0 is the rice and child 1 takes its picture from the customer table. Both follow
        // the rice's own level, while the number of bowls follows the maker's.
        GameObject* rice = ChildAt(bowl, 0);
        GameObject* look = ChildAt(bowl, 1);
        SetShown(rice, true);
        SetArt(rice, art, &TacoKitchenManagerSprites::ingredient_MexicanRice_SpriteDetails, level);
        SetArt(look, art, &TacoKitchenManagerSprites::customer_MexicanRice_SpriteDetails, level);
        SetRendererOn(rice, true);
        SetRendererOn(look, true);
      }
    }
  }
  GameObject* maker = Taco().appliance_MexicanaRiceMaker(run.L);
  SetCollidersOn(maker, true);
  // Brings back the object StartTaco hid for the cooking. The station may be gone by now, hence
  // the test; the maker's picture and colliders come from the kitchen and do not depend on it.
  if (s) SetShown(At(s->rawAppetizer, run.L), true);
  SetArt(maker, TacoArt(), &TacoKitchenManagerSprites::appliance_MexicanRiceMaker_Open_SpriteDetails, run.L);
  AdvanceStep(Step::TapOnRiceCookerToStartCooking, Step::TapOnPlates2);
}
