// The ramen kitchen's drag and release. Dragging keeps the carried item above
// the finger, opens the dust bin's lid over the bin, enlarges the bowl, tray
// or gyoza plate under the item when that dish can still take it, and over a
// customer the order callouts the item would serve with the customer's
// figure. The release decides by the one object under the dropped item:
// noodles and toppings go into a bowl, sides and katsu onto a tray, nori onto
// a takoyaki plate and kombucha tea onto a gyoza plate, by the street's dish
// composer; a finished item goes to a customer; anything into the dust bin;
// whatever finds no place flies home (RamenKitchenFlyBack.cpp).
//
// A dish takes an item only when the composer took it just now
// (ProductManager::added): a dish whose product check is left over from an
// earlier filling (the gyoza oven's, say) takes nothing more, so a tea the
// composer refused flies back to its dispenser and noodles refused by a full
// bowl go back to their pan.
//
// Main thread only.

#include <string>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/ramen/RamenTouch.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "state/global/Global.h"

namespace {

using namespace ramentouch;

// A dish that would take the dragged item grows by this over its rest size;
// a gyoza plate under a tea glass by the second.
constexpr float kDishGrowth = 0.125f;
constexpr float kGyozaPlateGrowth = 0.15f;
// The mochi's callout grows this much less than the other single items'.
constexpr float kMochiCalloutLess = 0.1f;
// The kawaii plushies' callout of the first level rests this much larger.
constexpr float kFirstPlushiesCalloutExtra = 0.2f;
// The callout kinds a built dish other than a bowl, gyoza or takoyaki plate
// is drawn at: a tray's.
constexpr int kTrayCalloutEntry = 4;
// Filled pans at a release that clear the nine-pan mission.
constexpr int kNinePans = 9;

// --- The drag ---------------------------------------------------------------------------------

void DrawAbove(const K& k, engine::GameObject* held) {
  if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldOrder);
  if (k.isItemSelected && IsContentsName(held->name())) DrawContents(held, SourceHolderNamed(k, "Plate"));
}

// What one row of the dish highlight tests: the kind of dish it enlarges,
// whether that dish can still take the item, the words a full dish's picture
// holds.
enum class DishKind { Bowl, Tray, GyozaPlate };

bool IsBowlName(const std::string& name, bool exceptNoodleStock) {
  return Contains(name, "Bowl") && !(exceptNoodleStock && Contains(name, "NoodlesChunk")) &&
         !Contains(name, "Gyoza_Plate") && !Contains(name, "Takoyaki_Plate");
}
// A gyoza or takoyaki plate is no tray: it keeps its rest size under a side.
bool IsTrayName(const std::string& name) {
  return Contains(name, "Plate") && !Contains(name, "Gyoza_Plate") && !Contains(name, "Takoyaki_Plate");
}

bool SpriteNameHasAll(const engine::GameObject* go, std::initializer_list<const char*> words) {
  auto* sprite = SpriteOf(go);
  if (sprite == nullptr || sprite->sprite() == nullptr) return false;
  const std::string name = sprite->sprite()->name();
  for (const char* word : words)
    if (!Contains(name, word)) return false;
  return true;
}

class DishHighlight {
 public:
  DishHighlight(K& k, engine::GameObject* hit) : k_(k), hit_(hit) {}

  void For(const std::string& held) {
    if (hit_ == nullptr) return;
    const std::string name = hit_->name();
    if (held == kCookedNoodles) {
      if (!IsBowlName(name, /*exceptNoodleStock=*/false)) return RestKind(DishKind::Bowl);
      if (!Contents()) return;
      Apply(DishKind::Bowl, !streetkitchen::ShownChild(contents_, "Noodles"),
            SpriteNameHasAll(contents_, {"Noodles", "Onigiri", "Nori", "BoiledEgg", "SoySauce", "Katsu"}));
    } else if (Contains(held, "BoiledEgg_") || Contains(held, "Nori_")) {
      if (!IsBowlName(name, /*exceptNoodleStock=*/true)) return RestKind(DishKind::Bowl);
      if (!Contents() || !FirstChildShows()) return;
      const bool full =
          Contains(held, "Nori_") &&
          SpriteNameHasAll(ChildAt(contents_, 0), {"Noodles", "Onigiri", "Nori", "BoiledEgg", "SoySauce", "Katsu"});
      Apply(DishKind::Bowl,
            !streetkitchen::ShownChild(contents_, "Nori") && !streetkitchen::ShownChild(contents_, "BoiledEgg"), full);
    } else if (held == "Main Beverage") {
      if (!Contains(name, "Gyoza_Plate")) return RestKind(DishKind::GyozaPlate);
      if (!Contents()) return;
      Apply(DishKind::GyozaPlate, /*takes=*/true, /*full=*/false);
    } else if (Contains(held, "Katsu_")) {
      const bool tray = IsTrayName(name) && !Contains(name, "Bowl");
      const bool bowl =
          !tray && Contains(name, "Bowl") && !Contains(name, "NoodlesChunk") && !Contains(name, "Gyoza_Plate");
      if (!tray && !bowl) {
        RestKind(DishKind::Tray);
        RestKind(DishKind::Bowl);
        return;
      }
      if (!Contents() || !FirstChildShows()) return;
      Apply(tray ? DishKind::Tray : DishKind::Bowl, !streetkitchen::ShownChild(contents_, "Katsu"),
            SpriteNameHasAll(ChildAt(contents_, 0), {"EggRolls", "SoySauce", "Onigiri", "Katsu"}));
    } else if (const char* side = SideIn(held)) {
      if (!IsTrayName(name)) return RestKind(DishKind::Tray);
      if (!Contents()) return;
      Apply(DishKind::Tray, !streetkitchen::ShownChild(contents_, side),
            SpriteNameHasAll(contents_, {"Noodles", "Onigiri", "Nori", "BoiledEgg", "SoySauce", "katsu"}));
    }
  }

 private:
  static const char* SideIn(const std::string& held) {
    if (Contains(held, "Onigiri_")) return "Onigiri";
    if (Contains(held, "SoySauce_")) return "SoySauce";
    if (Contains(held, "EggRolls_")) return "EggRolls";
    return nullptr;
  }
  const std::vector<engine::Ref<engine::Transform>>& Dishes(DishKind kind) const {
    return kind == DishKind::Bowl ? k_.slab : kind == DishKind::Tray ? k_.tray : k_.gyozaPlate;
  }
  float Rest(DishKind kind) const {
    return kind == DishKind::Bowl   ? k_.platesOrignalScale
           : kind == DishKind::Tray ? k_.trayOriginalScale
                                    : k_.gyozaOriginalScale;
  }
  // Off its kind, every dish of the kind rests, at z 1.
  void RestKind(DishKind kind) const {
    const float rest = Rest(kind);
    for (const auto& dish : Dishes(kind))
      if (engine::Transform* t = dish.get()) t->set_localScale({rest, rest, 1});
  }
  // The dish's contents; one without a picture yet takes the dish's own,
  // so that it shows under the item, and the frame ends there.
  bool Contents() {
    contents_ = ChildAt(hit_, 0);
    if (contents_ == nullptr) return false;
    if (HasSprite(contents_)) return true;
    streetkitchen::GiveDishItsPlacePicture(hit_, contents_);
    return false;
  }
  bool FirstChildShows() const { return HasSprite(ChildAt(contents_, 0)); }

  void Apply(DishKind kind, bool takes, bool full) {
    const float rest = Rest(kind);
    if (full) {
      SetScaleXY(k_.scaledPlatformPlate.get(), rest, rest);
      k_.scaledPlatformPlate = nullptr;
      return;
    }
    const auto& dishes = Dishes(kind);
    const int half = static_cast<int>(dishes.size()) / 2;
    for (int i = 0; i < half; ++i)
      if (engine::Transform* t = At(dishes, i)) t->set_localScale({rest, rest, 1});
    if (takes) {
      const float grown = rest + (kind == DishKind::GyozaPlate ? kGyozaPlateGrowth : kDishGrowth);
      SetScaleXY(hit_->transform(), grown, grown);
    }
    k_.scaledPlatformPlate = hit_->transform();
  }

  K& k_;
  engine::GameObject* hit_;
  engine::GameObject* contents_ = nullptr;
};

// --- The release ------------------------------------------------------------------------------

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::KitchenStep<K> {
 public:
  using KitchenStep::KitchenStep;
  void Dragged(engine::GameObject* hit);
  void TapHit(const engine::GameObject* hit) {
    const bool opens = k_.isRefillButtonPressed && hit->name() == "RefillMochiButton";
    streetkitchen::RefillPopupOnRelease(k_.isRefillButtonPressed, hit->name(), "RefillMochiButton",
                                        k_.refillSpecialItem.get());
    // The bin takes no throw while the popup is up; closing it opens the bin again.
    if (opens) k_.DisableDustBinCollider();
  }
  void SendBack() { streetkitchen::SendCopyBack(k_); }

  // The drop's last rows (CustomerOrBinRows).
  void OnCustomer(engine::GameObject* customer);

 private:
  void OnDish(engine::GameObject* hit);
};

void Release::Dragged(engine::GameObject* hit) {
  streetkitchen::RefillPopupOnRelease(k_.isRefillButtonPressed, hit->name(), "RefillMochiButton",
                                      k_.refillSpecialItem.get());
  const std::string name = hit->name();
  if (IsDishName(name)) {
    OnDish(hit);
  } else {
    streetkitchen::CustomerOrBinRows(k_, *this, hit);
  }
}

// Noodles are never offered: they go into a bowl first.
void Release::OnCustomer(engine::GameObject* customer) {
  engine::GameObject* held = k_.selectedObject.get();
  const bool servable = held != nullptr && held->name() != "Noodles" && held->name() != kBurntNoodles;
  streetkitchen::DropOnCustomer(k_, customer->GetComponent<MoveCustomer>(), servable,
                                [&] { k_.CheckProduct(customer->transform(), k_.itemSelected->transform()); });
}

// The one dish under the item is offered it; the kitchen never looks for a
// free one. A finished item (a copy) goes on no dish, but a tea glass on a
// gyoza plate.
void Release::OnDish(engine::GameObject* hit) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  const int ingredient = IngredientOf(held);
  if (k_.isItemSelected) {
    const int plate = HolderPlateId(hit);
    if (ingredient == K::kKombuchaTeaIngredientId && plate >= 6 && plate <= 8)
      k_.PutSelectedToTarget(engine::ParentOf(hit)->transform());
    else
      k_.shouldMove = true;
    return;
  }
  if (!Contains(hit->name(), "Item")) {
    // A nori over a takoyaki plate goes to the plate's holder.
    if (ingredient == K::kNoriId && HolderPlateId(hit) >= 9)
      k_.PutSelectedToTarget(engine::ParentOf(hit)->transform());
    else
      k_.PutSelectedToTarget(hit->transform());
    return;
  }
  if (streetkitchen::ParentComponent<PlateDetails>(hit) != nullptr)
    k_.PutSelectedToTarget(engine::ParentOf(hit)->transform());
  else
    k_.shouldMove = true;  // left hanging there, the item would keep its station empty
}

// The lesson's step after a release: the ingredient it asked for landed on
// its dish, and the serve step shows; any other release shows the grab step
// that was left again.
void LessonAfterRelease() {
  if (!lesson::Playing()) return;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  const Step current = tutorial.currentBoardingID();
  if (K::ingredientSetOnPlate) {
    if (!lesson::SwapAt(Step::placeKombuchaTea, Step::serveGyozaKombuchaTeaToCustomer) &&
        !lesson::SwapAt(Step::releaseOnigiri, Step::serveOnigiri) &&
        !lesson::SwapAt(Step::placeNori, Step::serveTakoyakiNoriToCustomer))
      lesson::SwapAt(Step::releaseNoodles, Step::serveRamenToCustomer);
    K::ingredientSetOnPlate = false;
  } else if (current == Step::placeKombuchaTea || current == Step::releaseOnigiri || current == Step::placeNori ||
             current == Step::releaseNoodles) {
    lesson::Swap(current, tutorial.previousBoardingID());
  }
  tutorial.set_previousBoardingID(Step::defaultID);
}

void ComposeOnDish(ProductManager& dish, int ingredientId) {
  PlateComposition::SetPlateItemsForRamenStreet(dish, ingredientId);
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void RamenStreetKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawAbove(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) { DishHighlight(*this, hit).For(name); },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}

ScaledDeliveryItems RamenStreetKitchenManager::CheckProductDelivery(engine::Transform* customer,
                                                                    engine::Transform* item) {
  ScaledDeliveryItems grown;
  if (customer == nullptr || item == nullptr) return grown;
  const int first = CustomerHandler::customerDefaultChildCount;
  auto restOf = [this](int entry) {
    return entry >= 0 && entry < static_cast<int>(deliveryItemOrignalScale.size())
               ? deliveryItemOrignalScale[static_cast<size_t>(entry)]
               : 0.0f;
  };
  const auto* dish = item->GetComponent<ProductManager>();
  const auto* single = item->GetComponent<ProductDetails>();
  for (int i = customer->childCount() - 1; i >= first; --i) {
    engine::Transform* callout = customer->GetChild(i);
    if (!callout->gameObject()->activeSelf()) continue;
    const auto* order = callout->GetComponent<ProductDetails>();
    if (order == nullptr) continue;
    const int id = order->ID;
    float rest = 0;
    float bound = 0;
    if (dish != nullptr) {
      if (id != dish->productID) continue;
      int entry = CalloutScaleEntry(id).value_or(kTrayCalloutEntry);
      if (entry != 0 && entry != 2 && entry != 5) entry = kTrayCalloutEntry;
      rest = restOf(entry);
      bound = scaleOnDrag * rest;
    } else if (single != nullptr) {
      const bool singleItem = id == kKombuchaTeaId || id == kMochiId || IsMerchandise(id);
      if (!singleItem || id != single->ID) continue;
      rest = restOf(CalloutScaleEntry(id).value_or(0));
      bound = rest + maxScaledSizeOfDeliveryItem;
      if (id == kMochiId) {
        bound -= kMochiCalloutLess;
      } else if (id == kKawaiiPlushiesId && !Global::isSuperChefGameMode &&
                 BoughtProductLevel(kKawaiiPlushiesEntry) == 0) {
        rest = restOf(8) + kFirstPlushiesCalloutExtra;
        bound = rest + maxScaledSizeOfDeliveryItem;
      }
    } else {
      continue;
    }
    streetkitchen::GrowCallout(callout, scaleOnDrag, rest, bound);
    grown.objTransform = callout;
    grown.originalScale = rest;
    grown.isScaleCustomer = true;
  }
  return grown;
}

// --- Release ----------------------------------------------------------------------------------

void RamenStreetKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  const bool decided = streetkitchen::RunRelease(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
      [this] {
        if (Global::RamenMochiCount() < 1 && refillSpecialItem && !refillSpecialItem->activeSelf())
          refillSpecialItem->SetActive(true);
        RestGyozaPlates(*this);
        RestBowls(*this);
        RestTrays(*this);
        if (HowManyPansAreFilled() >= kNinePans) {
          Global::set_IsAsianNinePanAreUsedOnce(true);
          contracts::Get<contracts::Missions>().CheckMissions();
        }
      },
      [] {});
  if (decided) LessonAfterRelease();
}

void RamenStreetKitchenManager::PutSelectedToTarget(engine::Transform* dish) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || dish == nullptr) return;
  const std::string name = held->name();
  ProductManager* record = DishRecordOf(dish->gameObject());
  // Only what the composer takes now counts as taken.
  ProductManager::added = false;
  // Burnt noodles go into no bowl: only the dust bin takes them.
  if (held->GetComponent<IngredientDetails>() != nullptr && name != kBurntNoodles) {
    if (record != nullptr)
      ComposeOnDish(*record, IngredientOf(held));
    else
      shouldMove = true;
  }
  if (record == nullptr) {
    shouldMove = true;
    return;
  }
  // The dish forms a product with what was just put on it.
  if (record->matched && ProductManager::added) {
    if (name == kCookedNoodles && streetkitchen::ParentComponent<FryingPanDetails>(held) != nullptr) {
      streetkitchen::ParentComponent<FryingPanDetails>(held)->ResetAfterPuttingInRightPlace();
      held->transform()->set_position(itemPos);
      streetkitchen::SetSprite(held, nullptr);
      streetkitchen::Hand::Of(*this).LetGo();
      ProductManager::added = false;
      const int slot = HolderPlateId(ChildAt(dish->gameObject(), 0));
      StartCoroutine(StopParticle(slot));
    } else if (name == kBurntNoodles) {
      shouldMove = true;
    } else {
      checkWithPlate = true;
      engine::GameObject* source = itemSelected.get();
      engine::GameObject* holder = engine::ParentOf(engine::ParentOf(source));
      if (auto* drinks = holder != nullptr ? holder->GetComponent<BeverageManager>() : nullptr) {
        // The glass went onto the plate: its dispenser prepares a new tea.
        auto* cup = source->GetComponent<BeverageDispenser>();
        drinks->ResetAfterRightDelivery(cup != nullptr ? cup->ID : 0);
        source->SetActive(true);
        SetSpriteOn(source, true);
        itemSelected = nullptr;
      }
      resetSelected();
    }
    record->matched = false;
    return;
  }
  if (name != kBurntNoodles) {
    checkWithPlate = true;
    resetSelected();
    return;
  }
  shouldMove = true;
}

// Noodles fly home to their pan; an ingredient the dish has just taken is
// used up; anything else flies home.
void RamenStreetKitchenManager::resetSelected() {
  engine::GameObject* held = selectedObject.get();
  if (held != nullptr && (held->name() == kCookedNoodles || held->name() == kBurntNoodles)) {
    shouldMove = true;
    return;
  }
  streetkitchen::UseUpToppingOrSendHome(*this);
  RestBowls(*this);
}

// The source of a copy let go of at once (a tap) or served shown again; a
// bowl's contents dragged off and not put back stay hidden (they were
// served). A gyoza or takoyaki plate just emptied is left as its reset made it.
void RamenStreetKitchenManager::EnableItem() {
  if (engine::GameObject* source = itemSelected.get()) {
    const std::string name = source->name();
    if (name == "Item") SetSpriteOn(engine::ParentOf(source), true);
    bool appetizerPlate = false;
    if (!dontCheckForAppetizer && (name == "Gyoza_Plate" || name == "Takoyaki_Plate") &&
        engine::ParentOf(source) != nullptr) {
      appetizerPlate = true;
      source->SetActive(true);
      SetSpriteOn(source, true);
      SetSpriteOn(ChildAt(source, 0), true);
    }
    if (name == "Main Beverage") engine::SetShown(ChildNamed(engine::ParentOf(source), "Shadow"), true);
    const int plate = HolderPlateId(source);
    const bool servedOffBowl = moved && plate != -1 && plate != 4 && plate != 5 && !appetizerPlate;
    source->SetActive(!servedOffBowl);
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  dontCheckForAppetizer = false;
  isItemSelected = false;
}

int RamenStreetKitchenManager::HowManyPansAreFilled() {
  int filled = 0;
  for (const auto& pan : fryingPan) {
    engine::Transform* t = pan.get();
    if (t == nullptr || !t->gameObject()->activeSelf()) continue;
    auto* details = t->GetComponent<FryingPanDetails>();
    if (details != nullptr && !details->isEmpty && details->isUnlocked) ++filled;
  }
  return filled;
}
