// The popcorn kitchen's landing after the flight home: a copy the release
// could not place flies in a straight line back to where it was taken (the
// street-kitchen behaviour's TraverseBack, arriving within 0.5), and its
// landing puts its source back together (the mixing slab's layers, a syrup
// bottle, the bags on their places, a popcorn bowl's popcorn), destroys the
// copy and plays the put-down sound of its kind. A copy the player caught
// and dragged during its flight is decided once more where it landed. A
// flight whose copy is gone on the way (thrown away, served, its station
// taken down) ends without landing.
//
// Also the small restoring steps the landing and the placing share, and the
// syrup pour.
//
// Main thread only.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/popcorn/PopcornKitchenManager.h"
#include "gameplay/kitchen/popcorn/PopcornTouch.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using namespace popcorntouch;

// The syrup pour: the bottle tipped over the slab while its animation runs.
constexpr float kPourTilt = 260.0f;
constexpr engine::Vector3 kPourAt{-2.48f, 0.12f, 0};
constexpr float kPourSeconds = 1.0f;

// What kind of copy landed, read before the hold ends, for its sound.
struct Landed {
  streetkitchen::ArrivalKind kind;
  bool mixed = false;  // the mixed popcorn (a product copy named with "Slab")
};

// The landing sound of a copy, while nothing was served or thrown since the
// release: a bag or the mixed popcorn set down (once it was lifted off its
// place), a side item on its stand, an ingredient back at its station once
// it was dragged.
void PlayLandingSound(const K& k, const Landed& landed) {
  using Is = streetkitchen::ArrivalKind::Is;
  const int id = landed.kind.id;
  switch (landed.kind.is) {
    case Is::Dish:
      if (k.playPlatePutDownSound)
        PlaySfx(landed.mixed ? SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE : SoundState::SFX_PLATE_PUT_DOWN);
      return;
    case Is::Product:
      if (id == K::kMentheIceCreamId || id == K::kCassisIceCreamId) {
        PlaySfx(SoundState::SFX_ICECREAM_PLACEMENT);
      } else if (id == K::kColaId) {
        PlaySfx(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
        PlaySfx(SoundState::SFX_GLASS_RETURN);
      } else if (id == K::kBrownieId) {
        PlaySfx(SoundState::SFX_SELECT_APPETIZER);
      }
      return;
    case Is::Topping:
      if (!k.shouldPlaySFX) return;
      if (K::IsSyrup(id) || id == K::kChocolateId)
        PlaySfx(SoundState::SFX_SYRUP_PICK);
      else if (id == K::kPopcornId || K::IsTopping(id))
        PlaySfx(SoundState::SFX_PICK1);
      return;
    default:
      return;
  }
}

// The arrival's first step: the copy's source put back together as it
// stood before the copy was taken.
void RebuildSource(K& k, engine::GameObject* held) {
  const std::string name = held->name();
  const bool product = held->GetComponent<ProductManager>() != nullptr;
  if (product && Contains(name, "Slab")) {
    k.RearrangePopcornStack();
  } else if (auto* ingredient = held->GetComponent<IngredientDetails>()) {
    k.RestIngridientChunkAfterUsed(ingredient->ID, name);
  } else if (product && Contains(name, "Item")) {
    k.ResetPlate();
  }
}

// A source still remembered once the landing is over shows again where it
// was (a popcorn bowl with its popcorn) and is forgotten.
void ShowRememberedSource(K& k) {
  engine::GameObject* source = k.itemSelected.get();
  if (source == nullptr) return;
  if (Contains(source->name(), "PopcornBowl_")) SetSpriteOn(ChildAt(source, 0), true);
  streetkitchen::ShowSourceAgain(k);
}

}  // namespace

void PopcornKitchenManager::OnMouseUpCustom1() {
  if (engine::GameObject* held = selectedObject.get()) RebuildSource(*this, held);
  engine::GameObject* held = streetkitchen::OpenPanArrival<PlateDetails>(*this, {}, SoundState::SFX_PLATE_PUT_DOWN);
  if (held == nullptr) return;
  const Landed landed{streetkitchen::ClassifyArrival(held, itemSelected.get()),
                      held->GetComponent<ProductManager>() != nullptr && Contains(held->name(), "Slab")};

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(
              *this, /*staysOver=*/nullptr, [this] { streetkitchen::ReturnCopyToSource(*this); },
              [this](engine::GameObject* place) {
                // A full place, or a copy the freezer does not keep, goes home to its source.
                if (!StoreBag(*this, place)) streetkitchen::ReturnCopyToSource(*this);
              },
              /*plateLike=*/"Slab"))
        return;
    } else {
      const std::string name = held->name();
      if (Contains(name, "PopcornBowl_")) ResetPopcornBowl(name);
      if (name == "Slab(CloneStorage)") SetFreezerPanel(*this, false);
      // A brownie takes back its tray's slot by the rule of its taking: the
      // tray's own pieces, however many it has.
      streetkitchen::SettleAtHome(*this, Global::CaramelPopcornBrownieCount());
    }
    // A copy that stays where it landed (over nothing) keeps its source waiting.
    if (!selectedObject) ShowRememberedSource(*this);
    canMatchWithCustomers = false;
  }

  streetkitchen::EndArrivalWith(
      *this, [this] { ShowRefillWhenOut(*this); }, [this, &landed] { PlayLandingSound(*this, landed); });
}

// Caught on its way home and let go over a bag place: a topping the bag
// takes is used up there; anything else goes.
void PopcornKitchenManager::PutSelectedToTarget1(engine::Transform* target) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || target == nullptr) return;
  ProductManager* bag = BagOf(target->gameObject());
  const int id = IngredientOf(held);
  if (bag != nullptr && id != -1) PlateComposition::SetPlateItemsForPopcornStreet(*bag, id, held, 0);
  ProductManager::added = false;
  streetkitchen::FinishToppingOnPlate(*this, bag);
}

void PopcornKitchenManager::resetSelected1() { DestroySelected(); }

void PopcornKitchenManager::RearrangePopcornStack() {
  engine::GameObject* slabObject = popcornMixSlab.get();
  const ProductManager* record = RecordOf(slabObject);
  if (record == nullptr) return;
  SetSpriteOn(slabObject, true);
  streetkitchen::PaintParts(slabObject, [record](engine::GameObject* layer, int id) {
    if (record->Contains(id)) layer->SetActive(true);
  });
}

void PopcornKitchenManager::RestIngridientChunkAfterUsed(int id, const std::string& selectedObjectName) {
  for (const Picker& syrup : kSyrups) {
    if (syrup.id != id || syrup.bottles == nullptr) continue;
    const std::vector<IngredientChunk>& bottles = this->*syrup.bottles;
    const int level = LevelDigit(selectedObjectName);
    if (level < static_cast<int>(bottles.size()) && !bottles[static_cast<size_t>(level)].obj.empty())
      SetSpriteOn(bottles[static_cast<size_t>(level)].obj.front().get(), true);
    return;
  }
}

void PopcornKitchenManager::ResetPlate() {
  for (const auto& place : slab)
    if (engine::GameObject* bag = ChildAt(place ? place->gameObject() : nullptr, 0))
      bag->transform()->set_localPosition({0, 0, 0});
}

void PopcornKitchenManager::ResetPopcornBowl(const std::string& SelectedObjName) {
  if (PopcornMaker* maker = PopcornMaker::instance()) maker->ResetPopcornBowl(SelectedObjName);
}

// A bag's or the slab's syrup layer drawn as its "W" layer says (a bag
// elsewhere always drawn), its first piece shown; nothing while its "I"
// layer is hidden.
void PopcornKitchenManager::ReorderSyrypOnStack(engine::GameObject* item) {
  if (item == nullptr || !engine::ShownSelf(streetkitchen::ChildNamed(item, "I"))) return;
  engine::GameObject* layer = nullptr;
  for (int i = 0; i < item->transform()->childCount() && layer == nullptr; ++i) {
    engine::GameObject* child = item->transform()->GetChild(i)->gameObject();
    if (child->activeSelf() && child->transform()->childCount() > 0) layer = child;
  }
  if (layer == nullptr) return;
  engine::GameObject* holder = engine::ParentOf(item);
  if (Contains(item->name(), "Slab") || (holder != nullptr && Contains(holder->name(), "Storage")))
    SetSpriteOn(layer, engine::ShownSelf(streetkitchen::ChildNamed(item, "W")));
  else
    SetSpriteOn(layer, true);
  engine::SetShown(ChildAt(layer, 0), true);
}

engine::Routine PopcornKitchenManager::SyrupSplatter() {
  engine::GameObject* held = selectedObject.get();
  const std::string name = held != nullptr ? held->name() : std::string();
  engine::GameObject* pour = Contains(name, "Lime")         ? limeSyrupSplatterAnim.get()
                             : Contains(name, "Strawberry") ? strawberrySyrupSplatterAnim.get()
                             : Contains(name, "Pineapple")  ? pineappleSyrupSplatterAnim.get()
                             : Contains(name, "Blueberry")  ? blueberrySyrupSplatterAnim.get()
                                                            : nullptr;
  if (pour != nullptr && held != nullptr) {
    held->transform()->set_rotation(engine::Quaternion::Euler(0, 0, kPourTilt));
    held->transform()->set_position(kPourAt);
    pour->SetActive(true);
  }
  co_yield engine::WaitForSeconds(kPourSeconds);
  if (engine::IsAlive(pour)) {
    if (auto* animator = pour->GetComponent<engine::Animator>()) {
      animator->Rebind();
      animator->Update(0);
    }
    pour->SetActive(false);
  }
  if (engine::Transform* target = hit1.transform()) PutSelectedToTarget(target);
}
