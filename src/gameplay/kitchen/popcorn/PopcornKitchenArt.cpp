// The popcorn kitchen's pictures by level: the ice-cream stands and the
// freezer once unlocked, the brownie's lock, the mixing slab's and the
// stored bags' layers, every bag's layers; the street's sprite-name tables;
// the drinks' steam and the reset after a level.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using namespace streetkitchen::stationnames;
using streetkitchen::ObjectOf;
using K = PopcornKitchenManager;
using Sprites = std::vector<engine::SpritePtr>;

constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};

// Entry `level` of a catalogue list; 0 past its ends.
int ValueAt(const std::vector<int>& list, int level) {
  return level >= 0 && level < static_cast<int>(list.size()) ? list[static_cast<size_t>(level)] : 0;
}

// The ingredient's catalogue entry, for ids 151 to 159; none for others.
std::optional<int> EntryOf(int ingredientId) {
  // The entry is the id's distance from kPopcornId, so kPopcornId itself gives 0 and an id three
  // above it gives 3. Callers use the result as an array index, which is why anything outside the
  // range comes back empty instead of clamped.
  const int entry = ingredientId - K::kPopcornId;
  if (entry < K::kPopcornEntry || entry > K::kBlueberrySugarEntry) return std::nullopt;
  return entry;
}

// Stands in for the PopcornMaker's lists while there is no maker. It lives at file scope so that
// references and pointers to it stay valid through the painting callbacks.
const Sprites kNoSprites;

}  // namespace

// --- The sprite-name tables -------------------------------------------------------------------

void PopcornKitchenManager::SetSpriteNames() {
  using S = PopcornKitchenManagerSprites;
  using streetkitchen::LevelNames;
  // Each list is assigned whole, so calling this again replaces the names and does not append to
  // them.
  S::beverageDispenserSpriteName = LevelNames("CokeDispenserTap_");
  S::beverageMachineSpriteName = LevelNames("CokeDispenser_");
  S::colaDeliverySpriteName = LevelNames("CokeFilledGlass_");
  S::caramelPopcornBrownieDeliverySpriteName = LevelNames("CaramelPopcornBrownie_");
  // These sprite names spell "Icecream" with a small c, while the dust bin looks for copies named
  // "MentheIceCreamPicker_" and "CassisIceCreamPicker_". The spellings are not interchangeable, as
  // the name checks are case-sensitive.
  S::mentheIceCreamDeliverySpriteName = LevelNames("MentheIcecreamPicker_");
  S::cassisIceCreamDeliverySpriteName = LevelNames("CassisIcecreamPicker_");
  S::plateSpritesName = LevelNames("PaperPopcornBag_");
  S::oreoOverBagSpriteName = LevelNames("OnPlateOreo_");
  S::pretzelOverBagSpriteName = LevelNames("OnPlatePretzel_");
  S::umbrellaOverBagSpriteName = LevelNames("OnPlateUmbrella_");
  S::chocolateToppingSpriteName = LevelNames("ChocolateGanacheTopping_");
  S::chocolateToppingOnBagSpriteName = LevelNames("OnPlateChocolateGanache_");
  S::strawberrySugarSpriteOnPopcornName = LevelNames("StrawberryCorn_");
  S::strawberrySugarPopcornOnBagSpriteName = LevelNames("OnPlateStrawberryCorn_");
  S::blueberrySugarSpriteOnPopcornName = LevelNames("BlueberryCorn_");
  // The art names its first blueberry bag so.
  S::blueberrySugarPopcornOnBagSpriteName = {"OnPlateBluberryCorn_0", "OnPlateBlueberryCorn_1",
                                             "OnPlateBlueberryCorn_2", "OnPlateBlueberryCorn_3"};
  S::limeSugarSpriteOnPopcornName = LevelNames("LimeCorn_");
  S::limeSugarPopcornOnBagSpriteName = LevelNames("OnPlateLimeCorn_");
  S::pineappleSugarSpriteOnPopcornName = LevelNames("PineappleCorn_");
  S::pineappleSugarPopcornOnBagSpriteName = LevelNames("OnPlatePineappleCorn_");
}

// --- Pictures by level ------------------------------------------------------------------------

void PopcornKitchenManager::ChangeItemSpriteAccordingToUpgradeLevel() {
  // An ice-cream stand: its pieces at its level, the picker of the level
  // bought priced by it.
  auto iceCream = [](engine::Ref<GameObject>& lock, const std::vector<IngredientChunk>& chunk,
                     const std::vector<engine::Ref<GameObject>>& picker, int entry, int xp) {
    Show(lock.get(), false);
    // The stand's pieces follow ProductLevel, but the price below follows BoughtProductLevel; the
    // two can differ in super-chef levels.
    ShowChunk(chunk, ProductLevel(entry));
    const int bought = BoughtProductLevel(entry);
    GameObject* sold = At(picker, bought);
    // With no picker at the bought level, or one without ProductDetails, price and XP are left
    // alone.
    if (auto* record = sold ? sold->GetComponent<ProductDetails>() : nullptr) {
      const ProductUpgrade* row = UpgradeLevels().ProductRow(entry);
      // A missing catalogue row, or a level past the end of its price list, makes the price 0
      // rather than keeping an old one.
      record->price = row ? ValueAt(row->price, bought) : 0;
      record->XP = xp;
    }
  };
  // Only the value 1 counts as unlocked. A locked stand is skipped entirely: nothing here puts its
  // lock back or hides its pieces.
  if (mentheIceCreamUnlock == 1)
    iceCream(mentheIceCreamLock, mentheIceCreamChunk, mentheIceCreamPicker, kMentheIceCreamEntry,
             Products::Popcorn_OXP);

  // The number of usable places comes from the freezer's capacity, while the container's top and
  // base are chosen by its bought level, so the same lists of containers are walked by place and
  // then picked by level.
  if (PopcornFreezerUnlock == 1) {
    const int places = ApplianceCapacity(kFoodFreezerEntry);
    for (int i = 0; i < places; ++i) {
      Show(At(storageContainerTop, i), false);
      Show(At(storageContainerBase, i), false);
      Show(At(StorageItems, i), true);
      Show(At(StorageLock, i), false);
    }
    const int bought = BoughtApplianceLevel(kFoodFreezerEntry);
    // Has to come after the loop, which hides containers by index. With three places and level 1
    // bought, the loop hides 0, 1 and 2, and these two lines bring 1 back.
    Show(At(storageContainerTop, bought), true);
    Show(At(storageContainerBase, bought), true);
  }

  if (cassisIceCreamUnlock == 1)
    iceCream(cassisIceCreamLock, cassisIceCreamChunk, cassisIceCreamPicker, kCassisIceCreamEntry,
             Products::Popcorn_KXP);

  // Only the lock is taken away here, and only if the tray exists.
  if (caramelPopcornBrownieUnlock == 1)
    if (SpecialItem2* tray = SpecialItem2::instance()) Show(tray->specialItemLock.get(), false);

  // This and the next call repaint the mixing slab and the stored bags. Both pick every picture by
  // IngredientLevel, unlike the mixed rule used for the bags on their places below.
  UpdatePopcornSlabAccordingtoUpgrade();
  UpdateStorageItemAccordingtoUpgrade();

  // The bags' layers; the umbrella, pineapple, chocolate and blueberry
  // pictures keep the levels bought in super-chef levels too.
  PopcornMaker* maker = PopcornMaker::instance();
  const Sprites& popcornOnBag = maker ? maker->popcornOver_BagSprite : kNoSprites;
  for (const auto& place : slab) {
    // The bag is child 0 of its place, so the order of a place's children matters. PaintParts
    // hands over each layer with its ingredient id.
    streetkitchen::PaintParts(ChildAt(ObjectOf(place.get()), 0), [&](GameObject* layer, int id) {
      const std::optional<int> entry = EntryOf(id);
      if (!entry) return;
      // Both levels are read because the cases below split between them. With level 3 played and
      // level 1 bought, the lime layer takes sprite 3 and the umbrella layer sprite 1.
      const int played = IngredientLevel(*entry);
      const int bought = BoughtIngredientLevel(*entry);
      switch (id) {
        case kPopcornId:
          SetSprite(layer, SpriteAt(popcornOnBag, played));
          break;
        case kLimeSugarId:
          SetSprite(layer, SpriteAt(limeSugarPopcornOnBagSprite, played));
          break;
        case kPretzelId:
          SetSprite(layer, SpriteAt(pretzelOverBagSprite, played));
          break;
        case kOreoId:
          SetSprite(layer, SpriteAt(oreoOverBagSprite, played));
          break;
        case kStrawberrySugarId:
          SetSprite(layer, SpriteAt(strawberrySugarPopcornOnBagSprite, played));
          break;
        case kUmbrellaId:
          SetSprite(layer, SpriteAt(umbrellaOverBagSprite, bought));
          break;
        case kPineappleSugarId:
          SetSprite(layer, SpriteAt(pineappleSugarPopcornOnBagSprite, bought));
          break;
        case kChocolateId:
          SetSprite(layer, SpriteAt(chocolateToppingOnBagSprite, bought));
          break;
        case kBlueberrySugarId:
          SetSprite(layer, SpriteAt(blueberrySugarPopcornOnBagSprite, bought));
          break;
        default:
          break;
      }
    });
  }
}

// Pretzel, oreo and umbrella have no picture on the slab, so their ids fall to the default case
// and their layers stay untouched. Pineapple, chocolate and blueberry use the played level here,
// although on the bags they use the bought one.
void PopcornKitchenManager::UpdatePopcornSlabAccordingtoUpgrade() {
  PopcornMaker* maker = PopcornMaker::instance();
  const Sprites& popcornOnSlab = maker ? maker->popcornOver_MixBowlSprite : kNoSprites;
  streetkitchen::PaintParts(popcornMixSlab.get(), [&](GameObject* layer, int id) {
    const Sprites* table = nullptr;
    switch (id) {
      case kPopcornId:
        table = &popcornOnSlab;
        break;
      case kLimeSugarId:
        table = &limeSugarSpriteOnPopcorn;
        break;
      case kStrawberrySugarId:
        table = &strawberrySugarSpriteOnPopcorn;
        break;
      case kPineappleSugarId:
        table = &pineappleSugarSpriteOnPopcorn;
        break;
      case kChocolateId:
        table = &chocolateToppingSprite;
        break;
      case kBlueberrySugarId:
        table = &blueberrySugarSpriteOnPopcorn;
        break;
      default:
        return;
    }
    // EntryOf is dereferenced without a check because the default case has already returned for
    // other ids. An id added to the switch must lie in EntryOf's range, since reading an empty
    // optional is undefined behaviour.
    SetSprite(layer, SpriteAt(*table, IngredientLevel(*EntryOf(id))));
  });
}

// Paints each stored bag and its layers at the played levels. The table list is indexed by entry,
// so its order must follow the ingredient ids: entry 2 picks the pretzel pictures, entry 3 the
// oreo ones. Reordering either side alone would put the wrong topping on a bag.
void PopcornKitchenManager::UpdateStorageItemAccordingtoUpgrade() {
  PopcornMaker* maker = PopcornMaker::instance();
  // By ingredient entry.
  const Sprites* const onBag[] = {maker ? &maker->popcornOver_BagSprite : &kNoSprites,
                                  &limeSugarPopcornOnBagSprite,
                                  &pretzelOverBagSprite,
                                  &oreoOverBagSprite,
                                  &strawberrySugarPopcornOnBagSprite,
                                  &umbrellaOverBagSprite,
                                  &pineappleSugarPopcornOnBagSprite,
                                  &chocolateToppingOnBagSprite,
                                  &blueberrySugarPopcornOnBagSprite};
  // All stored bags share one paper-bag picture, so it is looked up once before the loop.
  const engine::SpritePtr bag = SpriteAt(plateSprites, ApplianceLevel(kPaperBagEntry));
  for (const auto& stored : StorageCookedingridients) {
    SetSprite(stored.get(), bag);
    streetkitchen::PaintParts(stored.get(), [&](GameObject* layer, int id) {
      const std::optional<int> entry = EntryOf(id);
      // The entry check is also the bounds check for the table list.
      if (entry) SetSprite(layer, SpriteAt(*onBag[*entry], IngredientLevel(*entry)));
    });
  }
}

// --- The end of a level -----------------------------------------------------------------------

void PopcornKitchenManager::ResetKitchen() {
  for (const auto& place : slab) {
    GameObject* p = ObjectOf(place.get());
    // A place may already be destroyed or unset, so it is tested before its child and its tint are
    // touched.
    if (!engine::IsAlive(p)) continue;
    streetkitchen::ClearPlateItem(ChildAt(p, 0));
    streetkitchen::Tint(p, kOpaqueWhite);
  }
  if (GameObject* mix = popcornMixSlab.get(); engine::IsAlive(mix)) {
    if (auto* mixed = mix->GetComponent<ProductManager>()) mixed->Reset();
    // Shown even if the slab has no ProductManager, so a level that ended with the slab hidden
    // does not leave it so.
    Show(mix, true);
  }
  streetkitchen::ClearHandAndCounter(*this, slab);
  // Shows the bought container without hiding the others; picking one among them is the work of
  // ChangeItemSpriteAccordingToUpgradeLevel. A locked freezer is left as it is.
  if (PopcornFreezerUnlock == 1) {
    const int bought = BoughtApplianceLevel(kFoodFreezerEntry);
    Show(At(storageContainerTop, bought), true);
    Show(At(storageContainerBase, bought), true);
    const int places = ApplianceCapacity(kFoodFreezerEntry);
    for (int i = 0; i < places; ++i) {
      Show(At(StorageLock, i), false);
      Show(At(StorageItems, i), true);
    }
  }
  DisableAllParticles();
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
