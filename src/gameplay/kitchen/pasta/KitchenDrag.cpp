// Dragging: the held item follows the finger, held offsetY pixels above it so
// the finger does not hide it (none under a mouse pointer: see
// streetkitchen::HeldLift); the dust bin's lid opens over the bin, the plate that would take a held
// sauce or topping grows, and over a customer the order callouts that match
// the item grow together with the customer's figure. The release puts back
// whatever was enlarged.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/level/session/GameManager.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

void SetLocalScaleXY(Transform* t, float x, float y) {
  Vector3 s = t->localScale();
  t->set_localScale({x, y, s.z});
}

// One plate-highlight row: which plates take the held item and which digits
// in a plate's key refuse it.
struct PlateRow {
  bool whiteLine = false;  // plates of ID 3 and above, else 0 to 2
  const char* refusing[2];
  enum class Reset { LowerHalf, WhitePlates, All } reset = Reset::All;
};

constexpr PlateRow kRedSauceRow{false, {"4", "1"}, PlateRow::Reset::LowerHalf};
constexpr PlateRow kWhiteSauceRow{true, {"0", "5"}, PlateRow::Reset::WhitePlates};
constexpr PlateRow kCheeseRow{false, {"4", "2"}, PlateRow::Reset::All};
constexpr PlateRow kOliveRow{false, {"4", "3"}, PlateRow::Reset::All};
constexpr PlateRow kBasilRow{true, {"0", "6"}, PlateRow::Reset::All};

std::string Level(int level) { return std::to_string(level); }

// The row of a held item by its name: the two cooked sauces and the copies
// of the three toppings; none for anything else.
const PlateRow* SauceRowFor(const std::string& name) {
  if (name == "Ingredient1_Cooked" + Level(KitchenManager::IngredientLevel(1))) return &kRedSauceRow;
  if (name ==
      "Ingredient5_Cooked" + Level(KitchenManager::IngredientLevel(5)) + "_" + Level(KitchenManager::ApplianceLevel(5)))
    return &kWhiteSauceRow;
  return nullptr;
}
const PlateRow* ToppingRowFor(const std::string& name) {
  if (name == "Ingredient2_" + Level(KitchenManager::IngredientLevel(2)) + "(Clone)") return &kCheeseRow;
  if (name == "Ingredient3_" + Level(KitchenManager::IngredientLevel(3)) + "(Clone)") return &kOliveRow;
  if (name == "Ingredient6_" + Level(KitchenManager::IngredientLevel(6)) + "(Clone)") return &kBasilRow;
  return nullptr;
}

bool InLine(const PlateRow& row, const GameObject* plate) {
  auto* details = plate != nullptr ? plate->GetComponent<PlateDetails>() : nullptr;
  return details && (row.whiteLine ? details->ID >= 3 : details->ID >= 0 && details->ID <= 2);
}

// The dish record of a plate that shows a dish picture; null otherwise.
ProductManager* ShownDish(const GameObject* plate) {
  if (plate == nullptr || plate->transform()->childCount() == 0) return nullptr;
  GameObject* dish = plate->transform()->GetChild(0)->gameObject();
  auto* sprite = dish->GetComponent<engine::SpriteRenderer>();
  return sprite && sprite->sprite() ? dish->GetComponent<ProductManager>() : nullptr;
}

bool Refuses(const PlateRow& row, const std::string& key) {
  return key.find(row.refusing[0]) != std::string::npos || key.find(row.refusing[1]) != std::string::npos;
}

}  // namespace

// A tapped topping goes where a drag could take it: onto a plate of its
// dish's line whose dish takes it, a dish past its bare base (its sauce on)
// before a bare base, the leftmost of equals.
engine::Transform* KitchenManager::PlateForTappedTopping() {
  GameObject* held = selectedObject.get();
  const PlateRow* row = held != nullptr && !isItemSelected ? ToppingRowFor(held->name()) : nullptr;
  if (row == nullptr) return nullptr;
  Transform* bare = nullptr;
  for (const auto& plate : slab) {
    GameObject* go = plate ? plate->gameObject() : nullptr;
    ProductManager* dish = ShownDish(go);
    if (!go || !go->activeInHierarchy() || !InLine(*row, go) || dish == nullptr || dish->spriteName.empty() ||
        Refuses(*row, dish->spriteName))
      continue;
    if (dish->ingredientIDs.size() > 1) return plate.get();
    if (bare == nullptr) bare = plate.get();
  }
  return bare;
}

void KitchenManager::OnMouseDragCustom() {
  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside ||
      inputType != InputType::SelectAndPut || !selectedObject)
    return;
  GameObject* held = selectedObject.get();

  const Vector3 pointer = engine::Input::mousePosition();
  mousePositionMoved1 = {pointer.x, pointer.y, scaleOffset};
  const float lift = streetkitchen::HeldLift(offsetY);
  mousePositionMoved = {pointer.x, pointer.y + lift, scaleOffset};
  // Any movement counts; while the finger rests where it went down the item stays put.
  if ((mousePositionMoved1 - mousePositionPressed).sqrMagnitude() >= 1e-10f) {
    moved = true;
    if (engine::Camera* camera = engine::Camera::main())
      held->transform()->set_position(camera->ScreenToWorldPoint(mousePositionMoved));
    ChangeSortingOrder();
    if (!selectedObject) return;  // a handler further up dropped the selection
  }

  ResetCustomerOrderScale();

  // Every test of the drag looks straight down from where the item hangs; the
  // item's own colliders are not in the way.
  const Vector3 at = held->transform()->position();
  GameObject* hit = KitchenPointerRay::HitAt({at.x, at.y}, held);

  // The lid keeps its state over empty space.
  streetkitchen::SetDustBinLid(dustbin.get(), hit);

  // Plate highlight, by the held item's name.
  const std::string& name = held->name();
  const PlateRow* row = SauceRowFor(name);
  if (row == nullptr) row = ToppingRowFor(name);

  if (row && hit) {
    const int plateCount = static_cast<int>(slab.size());
    auto resetPlates = [&](int from, int to) {
      for (int i = std::max(from, 0); i <= to && i < plateCount; ++i)
        if (Transform* plate = slab[static_cast<size_t>(i)].get())
          plate->set_localScale({platesOrignalScale, platesOrignalScale, 1});
    };
    GameObject* dish = hit->transform()->childCount() > 0 ? hit->transform()->GetChild(0)->gameObject() : nullptr;
    auto* dishSprite = dish ? dish->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (hit->name().find("Plate") != std::string::npos && dishSprite && dishSprite->sprite() && InLine(*row, hit)) {
      auto* record = dish->GetComponent<ProductManager>();
      const std::string key = record ? record->spriteName : std::string();
      if (!key.empty()) {
        if (Refuses(*row, key)) {
          if (scaledPlatformPlate) {
            SetLocalScaleXY(scaledPlatformPlate.get(), platesOrignalScale, platesOrignalScale);
            scaledPlatformPlate = nullptr;
          }
        } else {
          switch (row->reset) {
            case PlateRow::Reset::LowerHalf:
              resetPlates(0, plateCount / 2 - 1);
              break;
            case PlateRow::Reset::WhitePlates:
              resetPlates(3, plateCount - 1);
              break;
            case PlateRow::Reset::All:
              resetPlates(0, plateCount - 1);
              break;
          }
          SetLocalScaleXY(hit->transform(), platesOrignalScale + 0.125f, platesOrignalScale + 0.125f);
          scaledPlatformPlate = hit->transform();
        }
      }
    } else {
      resetPlates(0, plateCount - 1);
    }
  }

  // Customer highlight, at the street's seven counter places.
  streetkitchen::HighlightCustomersUnderDrag(*this, hit, held, /*places=*/7);
}

ScaledDeliveryItems KitchenManager::CheckProductDelivery(engine::GameObject* customer, engine::GameObject* item) {
  ScaledDeliveryItems result;
  if (!customer || !item) return result;
  auto normalOf = [this](int kind) {
    return kind < static_cast<int>(deliveryItemOrignalScale.size())
               ? deliveryItemOrignalScale[static_cast<size_t>(kind)]
               : 0.0f;
  };
  auto* dish = item->GetComponent<ProductManager>();
  auto* product = dish ? nullptr : item->GetComponent<ProductDetails>();
  Transform* figure = customer->transform();
  for (int i = figure->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    Transform* callout = figure->GetChild(i);
    if (!callout->gameObject()->activeSelf()) continue;
    auto* shows = callout->GetComponent<ProductDetails>();
    if (!shows) continue;
    const int id = shows->ID;
    // The kind indexes deliveryItemOrignalScale; drinks and desserts grow
    // frame by frame, dishes and the appetizer take one fixed step.
    int kind = -1;
    bool growing = false;
    if (dish) {
      result.originalScale = normalOf(0);
      if (id == dish->productID) kind = 0;
    } else if (product) {
      switch (id) {
        case 4:
          kind = 1;
          growing = true;
          break;
        case 7:
          kind = 2;
          break;
        case 8:
        case 9:
          kind = 3;
          growing = true;
          break;
        case 10:
        case 11:
          // The desserts' callouts are small: from the first one met, every
          // callout grows less.
          maxScaledSizeOfDeliveryItem = 0.1f;
          kind = id == 10 ? 4 : 5;
          growing = true;
          break;
        default:
          break;
      }
      if (product->ID != id) kind = -1;
    }
    if (kind < 0) continue;
    const float normal = normalOf(kind);
    if (growing) {
      const Vector3 s = callout->localScale();
      const float top = normal + maxScaledSizeOfDeliveryItem;
      callout->set_localScale({engine::Mathf::Clamp(s.x * scaleOnDrag, normal, top),
                               engine::Mathf::Clamp(s.y * scaleOnDrag, normal, top), s.z});
    } else {
      SetLocalScaleXY(callout, normal + 0.05f, normal + 0.05f);
    }
    result.objTransform = callout;
    result.isScaleCustomer = true;
    result.originalScale = normal;
  }
  return result;
}
