// Emptying a plate, with each street's way of hiding its pieces and putting
// its plate back.

#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "state/global/Global.h"

namespace {

constexpr int kBBQStreet = 6;
constexpr int kWaffleStreet = 8;
constexpr int kFishAndChipsStreet = 11;
constexpr int kRamenStreet = 15;
constexpr int kBrazilStreet = 18;
constexpr int kPopcornStreet = 19;

// Switches only the renderer, so the object's active state, children and colliders stay as they
// are. A null object or one without a sprite renderer is passed over.
void SetSpriteEnabled(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->set_enabled(on);
}

engine::GameObject* FirstChild(engine::GameObject* object) {
  if (!object || object->transform()->childCount() == 0) return nullptr;
  return object->transform()->GetChild(0)->gameObject();
}

// A piece counts as untagged only when it carries an IngredientDetails whose ID is -1; a piece
// with no such component is not untagged and gets hidden like an ingredient.
bool IsUntagged(engine::GameObject* piece) {
  auto* details = piece->GetComponent<IngredientDetails>();
  return details && details->ID == -1;
}

// Entry `entry` of the festival truck's appliances (the festival's own
// tables), read at another entry's level.
int FestivalValue(int entry, int levelEntry, bool capacity) {
  // The value list and the level may come from different records: entry 2 read at entry 3's level
  // takes entry 2's list at the position entry 3 has reached. Either record missing gives 0.
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  const ApplianceUpgrade* record = festival.festivalApplianceUpgrade(entry);
  const ApplianceUpgrade* levelRecord = festival.festivalApplianceUpgrade(levelEntry);
  if (!record || !levelRecord) return 0;
  return ValueAtLevel(capacity ? record->capacity : record->preprationTime, levelRecord->upgradeLevel);
}

}  // namespace

// Sets each direct child's own active flag before turning the holder off. The flags outlast that,
// so when a composition step shows the holder again, only the pieces left on here (the untagged
// ones, if asked for) appear with it.
void ProductManager::HideHolderPieces(bool showUntagged) {
  engine::GameObject* holder = item.get();
  if (!holder) return;
  engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* piece = t->GetChild(i)->gameObject();
    // The ramen street's untagged parts (bowl, tray) stay on the plate.
    piece->SetActive(showUntagged && IsUntagged(piece));
  }
  holder->SetActive(false);
}

// Enables the renderers of the holder and its first child without activating either object, so a
// holder that HideHolderPieces has just turned off stays off.
void ProductManager::ShowOwnSprites(engine::GameObject* holder) {
  SetSpriteEnabled(holder, true);
  SetSpriteEnabled(FirstChild(holder), true);
}

// Returns the record to an empty plate in a fixed order: fields first, then visuals, then serving
// prices. The prices must come last because productPrice is zeroed at the top. The slot is only
// read, so its isEmpty flag has to be cleared separately through PlateDetails::ResetPlate.
void ProductManager::Reset() {
  isItemPrepared = false;
  XP = 0;
  pizzaBaseIndex = -1;
  activeChild = 0;
  productID = -1;
  productPrice = 0;

  const int city = Global::cityID;
  // Slot object and PlateDetails are both reached through the holder. Without a holder all three
  // are null, the plate is not treated as a side plate, and the steps below skip their visual
  // work.
  engine::GameObject* holder = item.get();
  engine::GameObject* slotObject = holder ? holder->parentObject() : nullptr;
  const PlateDetails* slot = Slot();
  const bool sidePlate = slot && (slot->ID == 4 || slot->ID == 5);

  // 1. Hide what the plate showed.
  switch (city) {
    // Nothing is hidden yet on these four streets; step 5 turns their pieces off one by one.
    case kWaffleStreet:
    case 9:
    case 10:
    case kPopcornStreet:
      break;
    case kBBQStreet:
    case kRamenStreet:
    case kBrazilStreet:
    case contracts::kFestivalStreet:
      // Slots 4 and 5 keep their holder and pieces through this step; on the ramen street, step 2
      // restores their trays instead.
      if (sidePlate) break;
      HideHolderPieces(city == kRamenStreet);
      // These plates are recognised by the holder's exact name. The kitchen is told not to check
      // for an appetizer, and the slot's own sprite goes off while the holder's renderers are
      // enabled.
      if (holder && (holder->name() == "MacNCheesePlate" || holder->name() == "CornDogPlate")) {
        contracts::Get<contracts::BBQKitchen>().set_dontCheckForAppetizer(true);
        SetSpriteEnabled(slotObject, false);
        ShowOwnSprites(holder);
      }
      // Matched as a substring, so whatever follows the second number in the name is ignored.
      // Unlike the plates above, the slot's sprite is left alone.
      if (holder && (holder->name().find("AppetizerPlate_0_") != std::string::npos ||
                     holder->name().find("AppetizerPlate_1_") != std::string::npos)) {
        contracts::Get<contracts::FestivalKitchen>().set_dontCheckForAppetizer(true);
        ShowOwnSprites(holder);
      }
      break;
    case 0:
    case 1:
    case 3:
      if (spriteRender) spriteRender->set_enabled(false);
      break;
    default:
      // The renderer stays enabled with no picture, so assigning a sprite is enough to show the
      // next dish; streets 0, 1 and 3 need theirs enabled again.
      if (spriteRender) spriteRender->set_sprite(nullptr);
      break;
  }

  // 2. The ramen street's side trays and its gyoza and takoyaki plates.
  if (city == kRamenStreet) {
    contracts::RamenKitchen& ramen = contracts::Get<contracts::RamenKitchen>();
    if (sidePlate) {
      // At most the first two trays are handled. Each tray's own sprite is copied onto its first
      // child, which puts the empty-tray picture back on top; a tray lacking either renderer is
      // skipped.
      const std::vector<engine::GameObject*> trays = ramen.tray();
      for (size_t i = 0; i < trays.size() && i < 2; ++i) {
        engine::GameObject* tray = trays[i];
        engine::GameObject* top = FirstChild(tray);
        auto* own = tray ? tray->GetComponent<engine::SpriteRenderer>() : nullptr;
        auto* shown = top ? top->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (own && shown) shown->set_sprite(own->sprite());
      }
    } else {
      HideHolderPieces(true);
      if (holder && holder->name() == "Takoyaki_Plate") {
        ramen.set_dontCheckForAppetizer(true);
        SetSpriteEnabled(slotObject, false);
        ShowOwnSprites(holder);
      } else if (holder && holder->name() == "Gyoza_Plate") {
        ramen.set_dontCheckForAppetizer(true);
        ShowOwnSprites(holder);
      }
    }
  }

  // 3. The gate; a Brazil plate keeps its own and starts at its serving price.
  if (city == kBrazilStreet) {
    // The serving price is read from the capacity list of appliance entry 1 at that entry's level,
    // and is 0 if the record is missing. canPutIngredients is deliberately not touched on this
    // branch.
    const ApplianceUpgrade* plates = contracts::Get<contracts::UpgradeCatalogue>().applianceUpgrade(kBrazilStreet, 1);
    productPrice = plates ? ValueAtLevel(plates->capacity, plates->upgradeLevel) : 0;
  } else {
    canPutIngredients = false;
  }

  // 4. The key and the lists.
  spriteName.clear();
  ingredientIDs = std::vector<int>();
  // Reset to no value at all, which readers can tell apart from a parsed list that happens to be
  // empty.
  ingredientContains.reset();

  // 5. The pieces under the holder.
  if (holder) {
    engine::Transform* t = holder->transform();
    // Street 0 hides only the direct pieces; the streets in the switch below, fish and chips
    // aside, also hide what hangs one level under each piece.
    if (city == 0) {
      for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    }
    switch (city) {
      case 1:
      case 3:
      case 4:
      case kWaffleStreet:
      case 9:
      case 10:
      case kFishAndChipsStreet:
      case kBrazilStreet:
      case kPopcornStreet:
      case contracts::kFestivalStreet:
        for (int i = 0; i < t->childCount(); ++i) {
          engine::GameObject* piece = t->GetChild(i)->gameObject();
          piece->SetActive(false);
          if (city != kFishAndChipsStreet) {
            engine::Transform* pt = piece->transform();
            for (int k = 0; k < pt->childCount(); ++k) pt->GetChild(k)->gameObject()->SetActive(false);
          }
          // The waffle and popcorn pieces show their picture once a routine shows them.
          if (city == kWaffleStreet || city == kPopcornStreet) SetSpriteEnabled(piece, true);
        }
        break;
      default:
        break;
    }
    // Step 1 turned this holder off unless it was a side plate, so it is turned on again here,
    // after its pieces are hidden. The empty plate then shows with nothing on it.
    if (city == kBrazilStreet) holder->SetActive(true);
  }

  // 6. The festival truck's plates start at their serving price.
  if (city == contracts::kFestivalStreet && slotObject && holder) {
    const std::string& slotName = slotObject->name();
    auto* record = holder->GetComponent<ProductManager>();
    if (slotName.find("SideDishPlate_") != std::string::npos) {
      // The side dish's price comes from entry 3's preparation time list, not its capacity. It is
      // written to the record on the holder, and the holder stays visible.
      if (record) record->productPrice = FestivalValue(3, 3, false);
      holder->SetActive(true);
    } else if (slotName.find("MainDishPlate_") != std::string::npos) {
      // The main dish's price is entry 2's capacity at entry 3's level.
      if (record) record->productPrice = FestivalValue(2, 3, true);
      // An empty main dish slot has every collider on it disabled and its holder hidden, so it
      // takes no physics hits until something enables them again.
      for (auto* collider : slotObject->GetComponents<engine::Collider>()) collider->set_enabled(false);
      holder->SetActive(false);
    }
  }
}
