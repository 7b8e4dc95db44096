// The alpine kitchen's life cycle: the single instance, item unlocking by
// level (at creation too), the stations for the bought levels (or the
// super-chef levels'), the pictures and prices by level, the per-frame sauce
// bottle and induction lights, the reset after a level, and the links
// through which the level screen and the result screen reach the live
// kitchen.

#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/ovens/PotatoOven.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/alpine/AlpineStreetRecord.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using K = AlpineKitchenManager;

// The station sets and picture tables run over levels 0 to 3.
constexpr int kTopLevel = 3;

// Piece `i` of a level set; null past its ends.
GameObject* Piece(const std::vector<IngredientChunk>& chunks, int level, int i) {
  if (level < 0 || level >= static_cast<int>(chunks.size())) return nullptr;
  return At(chunks[static_cast<size_t>(level)].obj, i);
}

// Pieces 0 and 1 of every level set get the table's picture of that level.
void PaintPickPieces(const std::vector<IngredientChunk>& chunks, const std::vector<engine::SpritePtr>& table) {
  for (int k = 0; k < static_cast<int>(chunks.size()); ++k) {
    SetSprite(Piece(chunks, k, 0), SpriteAt(table, k));
    SetSprite(Piece(chunks, k, 1), SpriteAt(table, k));
  }
}

// The first `count` pans shown, unlocked and drawn with `sprite`.
void SetOutPans(const std::vector<engine::Ref<engine::Transform>>& pans, int count, const engine::SpritePtr& sprite) {
  for (int i = 0; i < count && i < static_cast<int>(pans.size()); ++i) {
    engine::Transform* pan = pans[static_cast<size_t>(i)].get();
    if (!pan) continue;
    Show(pan->gameObject(), true);
    if (auto* details = pan->GetComponent<FryingPanDetails>()) details->isUnlocked = true;
    SetSprite(pan->gameObject(), sprite);
  }
}

// Whether any pan of the whole row holds something.
bool AnyPanBusy(const std::vector<engine::Ref<engine::Transform>>& pans) {
  for (const auto& pan : pans) {
    auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    if (details && !details->isEmpty) return true;
  }
  return false;
}

void SetLights(GameObject* red, GameObject* green, bool busy) {
  Show(red, busy);
  Show(green, !busy);
}

// A product of the station row `chunk` at the level bought, priced for that
// level and given the product's experience.
void PriceProduct(const std::vector<engine::Ref<GameObject>>& chunk, int entry, int xp) {
  const int bought = K::BoughtProductLevel(entry);
  GameObject* product = At(chunk, bought);
  auto* record = product ? product->GetComponent<ProductDetails>() : nullptr;
  if (!record) return;
  const ProductUpgrade* row = K::UpgradeLevels().ProductRow(entry);
  record->price = row ? ValueAtLevel(row->price, bought) : 0;
  record->XP = xp;
}

}  // namespace

// --- The kitchen as other features ask it -------------------------------------------------

// "The current street's kitchen" and the result screen's unlock, answered by
// the live alpine kitchen. Held weakly: once the kitchen is gone every call
// is skipped.
class AlpineKitchenServices : public streetkitchen::StreetKitchenAnswers<AlpineKitchenManager> {
 public:
  explicit AlpineKitchenServices(AlpineKitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::AlpineKitchenManager) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  void set_targetSausageMaker(float value) override { K::targetSausageMaker = value; }
  engine::GameObject* refillSpecialItem() override {
    return Ask([](K& k) { return k.refillSpecialItem.get(); }, nullptr);
  }
};

// --- Construction -----------------------------------------------------------------------------

AlpineKitchenManager::AlpineKitchenManager() {
  scaleOnDrag = 1.07f;
  offsetY = 20.0f;
  platesOrignalScale = 0.86f;

  // The binding fills these entry by entry: four levels of each, three of
  // the cake's callout picture.
  for (auto* table : {&plateSprites,
                      &potatoDeliverySprites,
                      &fryingPanSprites,
                      &pretzelBunTopDeliverySprite,
                      &pretzelBunBottomDeliverySprite,
                      &rostiDeliverySprite,
                      &ketchupDeliverySprite,
                      &mustardSauceDeliverySprite,
                      &currySauceDeliverySprite,
                      &ketchupOnTraySprite,
                      &mustardSauceOnTraySprite,
                      &currySauceOnTraySprite,
                      &sauerkrautDeliverySprite,
                      &sauerkrautSpoonDeliverySprite,
                      &susageDeliverySprite,
                      &chocolateFondueDeliverySprite,
                      &rostiPanSprites,
                      &sausageRawSprite,
                      &sausagePanSprite,
                      &sausageMakerSprite,
                      &tableTopSprite,
                      &plateStackSprite,
                      &rostiPanSprite,
                      &sausageSprite,
                      &pretzelBunTopSprite,
                      &pretzelBunBottomSprite,
                      &potatoSkinsSprite,
                      &ketchupSprite,
                      &schorleSprite,
                      &mustardSprite,
                      &sauerkrautSprite,
                      &rostiSprite,
                      &cheeseSprite,
                      &cheeseDeliverySprite,
                      &currySauceSprite,
                      &fondueSprite})
    table->resize(kTopLevel + 1);
  blackForestDeliverySprite.resize(kCakeLevels);
}

// --- The cake's callout picture ---------------------------------------------------------------

engine::SpritePtr AlpineKitchenManager::BlackForestDeliverySprite(int level) const {
  if (blackForestDeliverySprite.empty()) return nullptr;
  const int last = static_cast<int>(blackForestDeliverySprite.size()) - 1;
  return blackForestDeliverySprite[static_cast<size_t>(std::clamp(level, 0, last))];
}

// --- Life cycle -------------------------------------------------------------------------------

void AlpineKitchenManager::OnClaimed() {
  services_.Install<contracts::StreetKitchen>(std::make_shared<AlpineKitchenServices>(this));
  if (Life().OnLevelScreen()) CheckForItemUnlocking(Global::levelNumber);
  const bool autoCooking = Global::isAutoCookerEnabledForAlpine();
  Show(autoCooker.get(), autoCooking);
  Show(sausageMaker.get(), !autoCooking);
  if (fryingPanParentObj) Show(fryingPanParentObj->gameObject(), true);
  Global::isTapped = false;
}

// Only our own entries: a later kitchen may have replaced them already.
void AlpineKitchenManager::OnReleased() { services_.RemoveAll(); }

void AlpineKitchenManager::OnStarting() { PlayerExperience::SetHUDValue(); }

void AlpineKitchenManager::ResetForTests() {
  ForgetLiveKitchen();
  targetSausageMaker = 0;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking --------------------------------------------------------------------------------

void AlpineKitchenManager::CheckForItemUnlocking(int levelNo) {
  streetkitchen::UnlockFirstReached(UpgradeLevels(), alpinestreet::kUnlocks, levelNo);
}

// --- Start of play ----------------------------------------------------------------------------

void AlpineKitchenManager::StartGameplay() {
  offsetY = streetkitchen::CarriedItemLift();
  PlayerExperience::CalculatePlayerExperience();

  // The counter places in use.
  const int places = ApplianceCapacity(kCounterEntry);
  for (int i = 0; i < places; ++i) {
    if (engine::Transform* place = At(slab, i)) Show(place->gameObject(), true);
    Show(At(slabLock, i), false);
  }

  // The auto-cooker shows the top maker's body at every level.
  SetSprite(autoCookerImage.get(), SpriteAt(sausageMakerSprite, kTopLevel));

  SetOutPans(fryingPan, ApplianceCapacity(kSausagePanEntry),
             SpriteAt(fryingPanSprites, ApplianceLevel(kSausagePanEntry)));
  if (Global::AlpineRostiUnlock() != 0)
    SetOutPans(rostiPan, ApplianceCapacity(kRostiPanEntry), SpriteAt(rostiPanSprites, ApplianceLevel(kRostiPanEntry)));

  ShowChunk(plateChunk, ApplianceLevel(kPlateEntry));
  ShowChunk(pretzelBunChunk, IngredientLevel(kPretzelBunEntry));

  const int ketchupLevel = IngredientLevel(kKetchupEntry);
  ShowChunk(ketchupChunk, ketchupLevel);
  if (Piece(ketchupChunk, ketchupLevel, 0)) Show(ketchupShadow.get(), true);
  PaintPickPieces(ketchupChunk, ketchupSprite);
  for (int k = 0; k < static_cast<int>(pretzelBunChunk.size()); ++k)
    SetSprite(Piece(pretzelBunChunk, k, 1), SpriteAt(pretzelBunTopSprite, k));

  if (Global::AlpineRostiUnlock() != 0) ShowChunk(rostiChunk, IngredientLevel(kRostiEntry));
  if (Global::AlpineMustardSauceUnlock() != 0) {
    Show(mustardsauceShadow.get(), true);
    ShowChunk(mustardChunk, IngredientLevel(kMustardEntry));
    PaintPickPieces(mustardChunk, mustardSprite);
  }
  if (Global::AlpineCurrySauceUnlock() != 0) {
    Show(currysauceShadow.get(), true);
    ShowChunk(curryChunk, IngredientLevel(kCurryEntry));
    PaintPickPieces(curryChunk, currySauceSprite);
  }
  if (Global::AlpineCheeseUnlock() != 0) {
    SetSpriteOn(engine::ParentOf(Piece(cheeseChunk, 0, 0)), true);
    ShowChunk(cheeseChunk, IngredientLevel(kCheeseEntry));
  }
  if (Global::AlpineSauerkrautUnlock() != 0) {
    ShowChunk(sauerkrautChunk, IngredientLevel(kSauerkrautEntry));
    for (int k = 0; k < static_cast<int>(sauerkrautChunk.size()); ++k) {
      SetSprite(Piece(sauerkrautChunk, k, 0), SpriteAt(sauerkrautSprite, k));
      SetSprite(Piece(sauerkrautChunk, k, 1), SpriteAt(sauerkrautDeliverySprite, k));
    }
  }
  if (Global::AlpineFondueUnlock() != 0) {
    const int level = ProductLevel(kFondueEntry);
    for (int k = 0; k < static_cast<int>(chocolateFondueChunk.size()); ++k) {
      GameObject* fondue = chocolateFondueChunk[static_cast<size_t>(k)].get();
      if (!engine::IsAlive(fondue)) continue;
      fondue->SetActive(k == level);
      SetSprite(fondue, fonduePlateSprite);
      SetSprite(ChildAt(fondue, 0), SpriteAt(fondueSprite, k));
    }
  }
  if (Global::AlpineShorleUnlock() != 0) Show(engine::ParentOf(At(schorleChunk, ProductLevel(kSchorleEntry))), true);

  // No cake is sold in super-chef levels.
  if (Global::isSuperChefGameMode) streetkitchen::HideSpecialItemTray();

  ChangeItemSpriteAccordingToUpgradeLevel();
}

// --- Pictures and prices by level -------------------------------------------------------------

void AlpineKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  auto levelOf = [](int entry) { return IngredientLevel(entry); };
  // The dishes standing on the counter.
  streetkitchen::DrawPlateLayers(*this, slab, alpinestreet::kPlateLayers, levelOf);

  // The potato plates.
  for (const auto& plate : appetizerPlates) {
    GameObject* p = plate.get();
    if (!engine::IsAlive(p)) continue;
    SetSprite(p, nullptr);
    SetSpriteOn(p, false);
    GameObject* base = ChildAt(p, 0);
    SetSprite(base, potatoSkinsPlateSprite);
    SetSpriteOn(base, false);
    streetkitchen::DrawLayerPictures(*this, ChildNamed(p, "PotatoItem"), alpinestreet::kPotatoPlateLayers, levelOf);
  }

  // Schorle and fondue are priced by the levels bought, super-chef or not.
  if (Global::AlpineShorleUnlock() != 0) PriceProduct(schorleChunk, kSchorleEntry, Products::SchorleXP);
  if (Global::AlpineFondueUnlock() == 0) return;
  PriceProduct(chocolateFondueChunk, kFondueEntry, Products::CocolateFondueXP);
  for (int k = 0; k < static_cast<int>(chocolateFondueChunk.size()); ++k)
    SetSprite(ChildAt(At(chocolateFondueChunk, k), 0), SpriteAt(chocolateFondueDeliverySprite, k));
}

// --- Per frame --------------------------------------------------------------------------------

void AlpineKitchenManager::AlpineKitchenManagerUpdate() {
  GameObject* held = selectedObject.get();
  const bool holding = engine::IsAlive(held);

  // A sauce bottle taken: which one, to put it back on its station later.
  if (holding && doScale) {
    doScale = false;
    canEnableShadow = true;
    const std::string& name = held->name();
    if (Contains(name, "Ketchup") || Contains(name, "Mustard") || Contains(name, "Curry")) {
      objectName = name;
      for (int digit = 0; digit <= kTopLevel; ++digit) {
        if (Contains(name, std::to_string(digit))) {
          indexForEnablingSauceBottle = digit;
          break;
        }
      }
    }
  }

  // The hand is empty again: the shadows and the bottle back on show.
  if (!holding && canEnableShadow && indexForEnablingSauceBottle != -1) {
    canEnableShadow = false;
    if (Global::AlpineCurrySauceUnlock() != 0) Show(currysauceShadow.get(), true);
    Show(ketchupShadow.get(), true);
    if (Global::AlpineMustardSauceUnlock() != 0) Show(mustardsauceShadow.get(), true);
    const std::vector<IngredientChunk>* chunks = nullptr;
    if (Contains(objectName, "Ketchup"))
      chunks = &ketchupChunk;
    else if (Contains(objectName, "Mustard"))
      chunks = &mustardChunk;
    else if (Contains(objectName, "Curry"))
      chunks = &curryChunk;
    if (chunks) SetSpriteOn(Piece(*chunks, indexForEnablingSauceBottle, 0), true);
    indexForEnablingSauceBottle = -1;
  }

  SwitchInductionLight();
}

void AlpineKitchenManager::SwitchInductionLight() {
  SetLights(redLightForBratwusrtPan.get(), greenLightForBratwusrtPan.get(), AnyPanBusy(fryingPan));
  SetLights(redLightForRostiPan.get(), greenLightForRostiPan.get(), AnyPanBusy(rostiPan));
}

// --- The end of a level -----------------------------------------------------------------------

void AlpineKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  streetkitchen::ClearHandAndCounter(*this, slab);
  streetkitchen::LockPans(fryingPan);
  if (PotatoOven* oven = PotatoOven::instance()) {
    for (int i = 0; i < 3; ++i) Show(At(oven->potato, i), false);
    oven->ResetpotatoOven();
  }
  streetkitchen::ForgetOrders();
}
