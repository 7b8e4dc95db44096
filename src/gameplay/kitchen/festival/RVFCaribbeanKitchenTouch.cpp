// The festival truck's drag and release. While a finger moves, the held item
// follows it above every station; under it the dust bin's lid opens and,
// over a customer, the callouts it would serve grow with the customer's
// figure. When the finger lifts, what lies under the item decides: a
// finished item to a customer (the serve), anything into the dust bin, an
// ingredient or the cooked oxtail onto a main-dish plate or a bowl that has
// a place for it, jerk sauce onto a barbie plate, the sorrel onto a
// jerk-fish plate. Whatever finds no place (also over nothing, and always
// once the level's time is over) flies back home
// (RVFCaribbeanKitchenFlyBack.cpp).
//
// Main thread only.

#include <algorithm>
#include <string>

#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/festival/RVFCaribbeanTouch.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "state/global/Global.h"

using namespace rvftouch;

namespace {

IngredientDetails* IngredientOf(const GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<IngredientDetails>() : nullptr;
}

// The dish record of a plate's item; null without one.
ProductManager* DishRecord(GameObject* item) {
  return engine::IsAlive(item) ? item->GetComponent<ProductManager>() : nullptr;
}

// Whether the held ingredient can go on `item`'s dish: not there yet, the
// dish takes ingredients and has a place for it.
bool Takes(GameObject* item, int id) {
  ProductManager* dish = DishRecord(item);
  return dish != nullptr && !dish->Contains(id) && dish->canPutIngredients && K::CheckIngredientIds(item, id);
}

class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "CDPRefillButton") {}
  void Dragged(GameObject* hit);

 private:
  void OnCustomer(GameObject* customer);
  void OnPlate(GameObject* hit, int plateType, Step step, const char* lessonPlate);
  void OnBarbiePlate(GameObject* hit);
  void OnJerkFishPlate(GameObject* hit);
};

void Release::Dragged(GameObject* hit) {
  TapHit(hit);
  const std::string name = hit->name();
  // The log line names what the drop found, as the game's release does.
  GameObject* heldNow = k_.selectedObject.get();
  engine::Log::Info("[RVFCaribbeanKitchenManager] released " + (heldNow ? heldNow->name() : std::string("nothing")) +
                    " on " + name);
  if (!Contains(name, "MainDishPlate_")) {
    if (Contains(name, "Customer")) {
      OnCustomer(hit);
    } else if (Contains(name, "DustBin")) {
      k_.HandleDustBin();
    } else if (k_.selectedObject) {
      k_.checkWithPlate = false;
      k_.resetSelected();
    }
  }
  if (!k_.selectedObject) return;
  if (Contains(name, "MainDishPlate_")) {
    OnPlate(hit, 0, Step::caribbeanDragOxtailOnPlate, "MainDishPlate_1");
  } else if (Contains(name, "SideDishPlate_")) {
    OnPlate(hit, 1, Step::caribbeanReleaseMannishWaterToThePlate, "SideDishPlate_1");
  } else if (Contains(name, "AppetizerPlate_0_")) {
    OnBarbiePlate(hit);
  } else if (Contains(name, "AppetizerPlate_1_")) {
    OnJerkFishPlate(hit);
  }
}

// The source is served, not its copy; an ingredient or the oxtail never is.
void Release::OnCustomer(GameObject* customer) {
  GameObject* held = k_.selectedObject.get();
  const bool servable = held != nullptr && (held->GetComponent<ProductManager>() != nullptr ||
                                            held->GetComponent<ProductDetails>() != nullptr);
  streetkitchen::DropOnCustomer(k_, customer->GetComponent<MoveCustomer>(), servable,
                                [&] { k_.CheckProduct(customer->transform(), k_.itemSelected->transform()); });
}

// A dish carried, or a burnt oxtail, is refused; an ingredient (or the cooked
// oxtail) the plate has a place for and does not hold yet goes on.
void Release::OnPlate(GameObject* hit, int plateType, Step step, const char* lessonPlate) {
  GameObject* held = k_.selectedObject.get();
  if (k_.isItemSelected || held->name() == "BurntOxtail") {
    k_.shouldMove = true;
    return;
  }
  IngredientDetails* ingredient = IngredientOf(held);
  const bool lessonOk = !lesson::Playing() || (lesson::At(step) && Contains(hit->name(), lessonPlate));
  if (ingredient != nullptr && Takes(ChildAt(hit, 0), ingredient->ID) && lessonOk)
    k_.PutSelectedToTarget(hit->transform(), plateType);
  else
    k_.shouldMove = true;
}

// Only jerk sauce goes on a barbie plate: no dish, oxtail or side.
void Release::OnBarbiePlate(GameObject* hit) {
  GameObject* held = k_.selectedObject.get();
  if (k_.itemSelected || Contains(held->name(), "Oxtail") || Contains(held->name(), "SideDishPicker_")) {
    k_.shouldMove = true;
    return;
  }
  const bool lessonOk = !lesson::Playing() || (lesson::At(Step::caribbeanDragJerkSauceOnBarbieChickenPlate) &&
                                               hit->name() == "AppetizerPlate_0_0");
  IngredientDetails* ingredient = IngredientOf(held);
  GameObject* slot = engine::ParentOf(hit);
  if (lessonOk && ingredient != nullptr && slot != nullptr && Takes(hit, ingredient->ID))
    k_.PutSelectedToTarget(slot->transform(), 2);
  else
    k_.shouldMove = true;
}

// Only the sorrel glass goes on a jerk-fish plate, once.
void Release::OnJerkFishPlate(GameObject* hit) {
  GameObject* held = k_.selectedObject.get();
  const std::string& name = held->name();
  if (!k_.itemSelected || Contains(name, "MerchandisePicker_") || Contains(name, "MainDishPlate_") ||
      Contains(name, "AppetizerPlate_")) {
    k_.shouldMove = true;
    return;
  }
  const bool lessonOk =
      !lesson::Playing() || (lesson::At(Step::caribbeanSorrelOnThePlate) && hit->name() == "AppetizerPlate_1_0");
  ProductManager* plate = DishRecord(hit);
  auto* drink = held->GetComponent<ProductDetails>();
  if (lessonOk && drink != nullptr && plate != nullptr && plate->canPutIngredients &&
      K::CheckIngredientIds(hit, drink->ID) && plate->productID != K::SJFR) {
    k_.PutSorrelOnJerkFishPlate(hit);
    return;
  }
  k_.shouldMove = true;
}

// The sorrel copy's own piece on the jerk-fish plate: the drink's id read as
// an ingredient of the plate.
bool CarriesId(GameObject* child, int id) {
  if (auto* ingredient = IngredientOf(child)) return ingredient->ID == id;
  if (auto* product = engine::IsAlive(child) ? child->GetComponent<ProductDetails>() : nullptr)
    return product->ID == id;
  return false;
}

}  // namespace

void RVFCaribbeanKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [](GameObject* held) { DrawHeld(held); }, [](GameObject*, const std::string&) {},
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}

void RVFCaribbeanKitchenManager::OnMouseUpCustom() {
  Release release(*this);
  streetkitchen::ReleaseOverPlates(*this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength, [] {});
}

bool RVFCaribbeanKitchenManager::CheckIngredientIds(GameObject* holder, int id) {
  if (!engine::IsAlive(holder)) return false;
  engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (CarriesId(t->GetChild(i)->gameObject(), id)) return true;
  return false;
}

void RVFCaribbeanKitchenManager::PutSelectedToTarget(engine::Transform* target, int plateType) {
  GameObject* held = selectedObject.get();
  GameObject* item = ChildAt(target ? target->gameObject() : nullptr, 0);
  ProductManager* plate = DishRecord(item);
  if (held == nullptr || plate == nullptr) return;
  if (IngredientDetails* ingredient = IngredientOf(held))
    PlateComposition::SetPlateItemForRVFCaribbeanStreet(*plate, ingredient->ID, plateType);
  lesson::SwapAt(Step::caribbeanDragOxtailOnPlate, Step::caribbeanServeOxtailToTheCustomer) ||
      lesson::SwapAt(Step::caribbeanReleaseMannishWaterToThePlate, Step::caribbeanServeMannishWaterToCustomer) ||
      lesson::SwapAt(Step::caribbeanDragJerkSauceOnBarbieChickenPlate, Step::caribbeanServeBarbieChickenToCustomer);

  if (held->name() == "CookedOxtail") {
    // The oxtail is used up at its pan, which starts over.
    auto* pan = ParentComponent<FryingPanDetails>(held);
    if (pan != nullptr) {
      pan->ResetAfterPuttingInRightPlace();
      held->set_name("CookingMainDish");
      SetSpriteOn(pan->gameObject(), false);
    } else {
      streetkitchen::SetBoxCollider(engine::ParentOf(held), true);
      if (IngredientDetails* ingredient = IngredientOf(held)) {
        ingredient->ID = -1;
        ingredient->price = 0;
      }
      held->set_name("Cooked Ingredient");
      held->SetActive(false);
    }
    held->transform()->set_position(itemPos);
    streetkitchen::SetSprite(held, nullptr);
    streetkitchen::Hand::Of(*this).RestoreScale();
    streetkitchen::Hand::Of(*this).LetGo();
    PlaySfx(SoundState::SFX_POUR_SAUCE);
    StartCoroutine(StopParticle(0));
  } else if (PickedIngredient(held->name()) >= 0) {
    PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
    DestroySelected();
  }
  plate->matched = false;
  ProductManager::added = false;
  checkWithPlate = false;
}

void RVFCaribbeanKitchenManager::PutSorrelOnJerkFishPlate(GameObject* plate) {
  ProductManager* record = DishRecord(plate);
  Show(ChildAt(plate, 0), true);
  // The glass back at its tap for the next pour.
  streetkitchen::PutBackServedGlass(itemSelected);
  itemSelected = nullptr;
  isItemSelected = false;
  streetkitchen::Hand::Of(*this).Drop();
  canMatchWithCustomers = false;
  // The plate is now the roast with its drink: it earns the roast's price
  // once more (3 in super-chef levels) and the drink's experience.
  record->productID = SJFR;
  record->productPrice += Global::isSuperChefGameMode ? 3 : ProductPrice(kJerkFishRoastEntry);
  record->XP += contracts::Get<contracts::Festival>().SorrelBeverageXP();
  DestroySelected();
  lesson::SwapAt(Step::caribbeanSorrelOnThePlate, Step::caribbeanServeSorrelToCustomer);
}

void RVFCaribbeanKitchenManager::resetSelected() { streetkitchen::LetGoOnRelease(*this, kOxtail); }

void RVFCaribbeanKitchenManager::EnableItem() {
  GameObject* source = itemSelected.get();
  if (source != nullptr) {
    GameObject* place = engine::ParentOf(source);
    if (source->name() == "Item") SetSpriteOn(place, true);
    bool appetizer = false;
    const std::string& name = source->name();
    if (!dontCheckForAppetizer && (Contains(name, "AppetizerPlate_1_") || Contains(name, "AppetizerPlate_0_")) &&
        place != nullptr) {
      source->SetActive(true);
      SetSpriteOn(source, true);
      ProductManager* record = DishRecord(source);
      if (record != nullptr && (record->productID == BFJS || record->productID == SJFR)) Show(ChildAt(source, 0), true);
      appetizer = true;
    }
    if (name == "Main Beverage" && place != nullptr) {
      Show(ChildAt(source, Phase()), true);
      Show(ChildNamed(place, "Shadow"), true);
    }
    auto* details = place ? place->GetComponent<PlateDetails>() : nullptr;
    if (!moved || place == nullptr || details == nullptr) {
      source->SetActive(true);
    } else if (appetizer || details->ID == 4 || details->ID == 5 || Contains(place->name(), "SideDishPlate_")) {
      // A bowl is the counter's own and stays, ready for the next dish.
      source->SetActive(true);
      if (ProductManager* record = DishRecord(source)) record->canPutIngredients = true;
    } else {
      source->SetActive(false);
    }
    SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  dontCheckForAppetizer = false;
  isItemSelected = false;
}
