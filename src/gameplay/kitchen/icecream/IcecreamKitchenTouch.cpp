// The ice-cream kitchen's drag, release and flight home. Dragging keeps the
// held item above the finger, opens the dust bin's lid over the bin and
// enlarges the customer and the order callout a finished item would serve.
// The release decides by what lies under the item; this is where an ice
// cream is built: a candy-floss cone goes into a free maker slot or fridge
// slot, the maker pours the flavour, and up to three different toppings go
// on a cone that has not spoilt; a finished cone moves to a free fridge slot
// or maker slot; anything goes to a customer or the dust bin. Whatever does
// not fit where it was dropped flies back to where it was taken, and its
// arrival shows the source again and destroys the copy.
//
// Main thread only.

#include <string>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "gameplay/kitchen/icecream/IcecreamTouchSteps.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using namespace icecreamtouch;

// A cone's ice cream with the pouring look is this low; the ready look is
// taller (0.593).
constexpr float kPouringLookHeight = 0.58f;
// No object of this street keeps an item that lands on it where it landed.
constexpr const char* kNothingHoldsALanding = "\n";
// On a cone with its flavour, at most this many ingredients (the cone, the
// flavour and two toppings) before another topping; on a bare cone one fewer.
constexpr int kMostBeforeToppingWithFlavour = 4;
constexpr int kMostBeforeToppingBare = 3;

ProductManager* RecordOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<ProductManager>() : nullptr;
}

using streetkitchen::IngredientOf;

bool IsTopping(int id) { return id >= K::kSourPatchId && id <= K::kChocolateCandyId; }

// Slot k's pouring stream object is shown (its nozzle pours).
bool StreamShown(int k) {
  IceCreamMaker* maker = IceCreamMaker::instance();
  engine::ParticleSystem* stream = maker != nullptr ? At(maker->icecreamMakerparticle, k) : nullptr;
  return stream != nullptr && stream->gameObject()->activeSelf();
}

// A held item a customer may be offered while it is dragged: a finished
// cone that has not spoilt, a glass or a cake pop.
bool Offered(const engine::GameObject* held) {
  auto* cone = held->GetComponent<ProductManager>();
  return (cone != nullptr && !cone->didOverflowicecream) || held->GetComponent<ProductDetails>() != nullptr;
}

// The lesson one step back when a cone or a sour patch it asked for came back.
void LessonStepBack() {
  if (!lesson::SwapAt(Step::DropTheWaferConeOnTheSlot, Step::TapOnCandyFlossWafer))
    lesson::SwapAt(Step::DropTheSourPatchOnIceCream, Step::PickTheSourPatch);
}

// With the cake pops used up: the refill button shown and the tray's first
// shadow hidden.
void ShowRefillWhenOut(K& k) {
  if (Global::CakePopUnlock() == 0 || Global::CakePopCount() >= 1) return;
  streetkitchen::ShowDessertRefill(k.refillSpecialItem.get());
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "RefillCakePopButton") {}
  void Dragged(engine::GameObject* hit);

  // The drop's last rows (CustomerOrBinRows).
  void OnCustomer(engine::GameObject* customer);

 private:
  void FlyBack() {
    k_.shouldMove = true;
    k_.matched = false;
  }
  void OnFridge(engine::GameObject* slot);
  void OnMakerSlot(engine::GameObject* slot);
  void ConeIntoSlot(engine::GameObject* slot, int k);
  void Topping(engine::GameObject* holder, engine::GameObject* target, int id, bool makerSlot, bool firstSlot);
};

void Release::Dragged(engine::GameObject* hit) {
  const std::string name = hit->name();
  if (Contains(name, "Fridge_")) {
    OnFridge(hit);
  } else if (Contains(name, "Slot")) {
    OnMakerSlot(hit);
  } else {
    streetkitchen::CustomerOrBinRows(k_, *this, hit);
  }
}

void Release::OnFridge(engine::GameObject* slot) {
  engine::GameObject* held = k_.selectedObject.get();
  engine::GameObject* holder = ChildAt(slot, 0);
  if (held == nullptr || held->GetComponent<ProductDetails>() != nullptr) {
    FlyBack();  // glasses and cake pops go only to customers or the bin
    return;
  }
  const bool cone = Contains(held->name(), "Item");
  if (!cone || ConeStandsOn(holder)) {
    const int id = IngredientOf(held);
    if (id == -1) {
      FlyBack();
    } else if (ConeStandsOn(holder)) {
      if (IsTopping(id))
        Topping(holder, slot, id, /*makerSlot=*/false, /*firstSlot=*/false);
      else
        FlyBack();
    } else if (id == K::kCandyFlossConeId) {
      k_.PutSelectedToTarget(slot->transform());
      if (Global::isAutoCookerEnabledForIceCream()) k_.StartCandyFlossMaker();
    } else {
      FlyBack();
    }
    return;
  }
  // A finished cone into an empty fridge slot: only once it is poured (or
  // bare) and has not spoilt.
  const ProductManager* record = RecordOf(held);
  engine::GameObject* icecream = ChildNamed(held, "IceCream");
  const bool stillPouring = engine::ShownSelf(icecream) && icecream->transform()->localScale().y <= kPouringLookHeight;
  if ((record != nullptr && record->didOverflowicecream) || stillPouring)
    FlyBack();
  else
    k_.PutSelectedToTarget(slot->transform());
}

void Release::OnMakerSlot(engine::GameObject* slot) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  engine::GameObject* holder = ChildAt(slot, 0);
  const int k = MakerSlotOf(slot);
  const std::string& name = held->name();
  if (Contains(name, "Item") && !Contains(name, "SpecialItem")) {
    // A finished cone goes only into an empty slot whose nozzle is off, and
    // only while it carries no ice cream.
    if (ConeStandsOn(holder) || engine::ShownSelf(ChildNamed(held, "IceCream")) || StreamShown(k)) {
      FlyBack();
      return;
    }
    k_.StartpouringIcecream(k);
    k_.PutSelectedToTarget(holder->transform());
    return;
  }
  if (Contains(name, "Item")) {
    SendBack();  // a cake pop
    return;
  }
  const int id = IngredientOf(held);
  if (IsTopping(id))
    Topping(holder, holder, id, /*makerSlot=*/true, slot->name() == "Slot1");
  else if (id == K::kCandyFlossConeId)
    ConeIntoSlot(slot, k);
  else
    FlyBack();
}

void Release::ConeIntoSlot(engine::GameObject* slot, int k) {
  engine::GameObject* holder = ChildAt(slot, 0);
  if (ConeStandsOn(holder) || StreamShown(k)) {
    FlyBack();
    return;
  }
  // In the first lesson the cone goes only into the lavender slot.
  const bool lessonSlot = FirstLessonAt(Step::DropTheWaferConeOnTheSlot) && Contains(slot->name(), "Slot1");
  if (!lesson::Playing() || lessonSlot) {
    k_.StartpouringIcecream(k);
    k_.PutSelectedToTarget(holder->transform());
  } else {
    FlyBack();
  }
  if (lessonSlot) lesson::Swap(Step::DropTheWaferConeOnTheSlot, Step::TapOnTheIceCreamMakerButtonStart);
  if (Global::isAutoCookerEnabledForIceCream()) k_.StartCandyFlossMaker();
}

// A topping `id` on the cone of `holder`, put onto `target` (the holder on a
// maker slot, the fridge slot itself): each topping once, none on a spoilt
// cone, at most three in all.
void Release::Topping(engine::GameObject* holder, engine::GameObject* target, int id, bool makerSlot, bool firstSlot) {
  ProductManager* cone = RecordOf(holder);
  if (cone == nullptr || cone->Contains(id) || cone->didOverflowicecream) {
    FlyBack();
    return;
  }
  const int count = static_cast<int>(cone->ingredientIDs.size());
  const bool flavoured = cone->Contains(K::kLavenderId) || cone->Contains(K::kRaspberryId) ||
                         cone->Contains(K::kCaramelId) || cone->Contains(K::kMatchaId);
  const bool coneShown = ConeStandsOn(holder);
  if (coneShown && count <= kMostBeforeToppingWithFlavour && flavoured) {
    const bool lessonDrop = FirstLessonAt(Step::DropTheSourPatchOnIceCream) && firstSlot;
    if (makerSlot && lesson::Playing() && !lessonDrop) {
      FlyBack();
      return;
    }
    k_.PutSelectedToTarget(target->transform());
    if (makerSlot && lessonDrop) lesson::Swap(Step::DropTheSourPatchOnIceCream, Step::ServeIceCreamToCustomer);
  } else if (coneShown && count <= kMostBeforeToppingBare) {
    cone->didOverflowicecream = false;
    k_.PutSelectedToTarget(target->transform());
  } else {
    FlyBack();
  }
}

void Release::OnCustomer(engine::GameObject* customerObject) {
  engine::GameObject* held = k_.selectedObject.get();
  // A spoilt cone is served to nobody: it can only be thrown away.
  const bool servable = held != nullptr && Offered(held);
  streetkitchen::DropOnCustomer(k_, customerObject->GetComponent<MoveCustomer>(), servable,
                                [&] { k_.CheckProduct(customerObject->transform(), k_.itemSelected->transform()); });
}

// What an arriving copy was, for its put-down sound.
enum class Arriving { Nothing, Cone, Ingredient, ReadyItem };

Arriving KindOf(const engine::GameObject* held) {
  if (held->GetComponent<ProductManager>() != nullptr) return Arriving::Cone;
  if (held->GetComponent<IngredientDetails>() != nullptr) return Arriving::Ingredient;
  if (held->GetComponent<ProductDetails>() != nullptr) return Arriving::ReadyItem;
  return Arriving::Nothing;
}

void PlayArrivalSound(Arriving kind, int productId, bool plateSound, const std::string& heldName) {
  if (kind == Arriving::Cone && plateSound) {
    PlaySfx(Contains(heldName, "Slab") ? SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE
                                       : SoundState::SFX_PLATE_PUT_DOWN);
  } else if (kind == Arriving::ReadyItem && K::IsSmoothie(productId)) {
    PlaySfx(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
    PlaySfx(SoundState::SFX_GLASS_RETURN);
  } else if (kind == Arriving::ReadyItem && productId == K::kCakePopId) {
    PlaySfx(SoundState::SFX_SELECT_APPETIZER);
  }
}

// The held item's source shown again where it was taken.
void ShowSourceAtHome(K& k) {
  engine::GameObject* source = k.itemSelected.get();
  if (source == nullptr) return;
  const std::string& name = source->name();
  if (name == "Item") {
    engine::GameObject* slot = engine::ParentOf(source);
    if (slot != nullptr && Contains(slot->name(), "Slot")) {
      IceCreamMaker* maker = IceCreamMaker::instance();
      engine::ParticleSystem* drips = maker != nullptr ? At(maker->meltParticle, MakerSlotOf(slot)) : nullptr;
      if (drips != nullptr && drips->gameObject()->activeSelf()) drips->Play();
    }
    source->SetActive(true);
  } else if (name == "Main Beverage") {
    engine::GameObject* shadow = ChildNamed(engine::ParentOf(source), "Shadow");
    if (shadow == nullptr) return;
    shadow->SetActive(true);
    SetSpriteOn(source, true);
    PlaySfx(SoundState::SFX_GLASS_RETURN);
  } else if (name == "SpecialItem2") {
    SetSpriteOn(source, true);
  }
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void IcecreamKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this,
      [this](engine::GameObject* held) {
        if (!isItemSelected) return;
        auto* sprite = SpriteOf(held);
        if (sprite == nullptr) return;
        sprite->set_sortingOrder(kHeldOrder);
        if (held->name() == "Item" || held->name() == "Item(Clone)") LayerCarriedCone(held);
      },
      [](engine::GameObject*, const std::string&) {}, streetkitchen::kCounterPlaces, &streetkitchen::FigureGrowth,
      &Offered);
}

// --- Release ----------------------------------------------------------------------------------

void IcecreamKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  if (!streetkitchen::BeginRelease(*this, flyBackRoutine_)) return;

  Release release(*this);
  streetkitchen::DecideRelease(*this, release, streetkitchen::kReleaseRayLength);

  matched = false;
  // A press on the refill button is this touch's only.
  isRefillButtonPressed = false;
  ShowRefillWhenOut(*this);
  contracts::Get<contracts::Achievements>().CheckGPAchievement(contracts::GPAchievementID::playFor1HourStraight);
  if (shouldMove) {
    shouldMove = false;
    streetkitchen::StartFlightHome(*this, flyBackRoutine_, TraverseBack());
  } else {
    EnablePlateParticle();
  }
}

void IcecreamKitchenManager::StartpouringIcecream(int index) {
  IceCreamMaker* maker = IceCreamMaker::instance();
  if (maker == nullptr || index < 0 || index >= IceCreamMaker::kSlots) return;
  if (engine::ParticleSystem* drips = At(maker->meltParticle, index)) drips->gameObject()->SetActive(false);
  if (StreamShown(index)) IceCreamMaker::currentPreparationsTimeIcecreams[static_cast<size_t>(index)] = 0;
}

void IcecreamKitchenManager::PutSelectedToTarget(engine::Transform* t) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || t == nullptr) return;
  const int ingredient = IngredientOf(held);
  ProductManager* cone = RecordOf(held);
  // A fridge slot's cone is its first child; on a maker slot the target is the cone itself.
  const bool fridge = Contains(t->gameObject()->name(), "Fridge_");
  ProductManager* onto = RecordOf(fridge ? ChildAt(t->gameObject(), 0) : t->gameObject());
  if (onto != nullptr) {
    if (fridge && cone != nullptr) {
      PlateComposition::SetPlateItemsForIcecreamStreet(*onto, 0, 1, held);
    } else if (ingredient != -1 && (fridge || Contains(t->gameObject()->name(), "Item"))) {
      PlateComposition::SetPlateItemsForIcecreamStreet(*onto, ingredient, 0, nullptr);
    } else if (!fridge && ingredient == -1 && cone != nullptr) {
      PlateComposition::SetPlateItemsForIcecreamStreet(*onto, 0, 1, held);
    }
  }

  const std::string name = held->name();
  if (Contains(name, "Item")) {
    // The cone moved: its old holder is emptied.
    streetkitchen::Hand::Of(*this).Drop();
    if (engine::GameObject* source = itemSelected.get()) {
      if (ProductManager* record = RecordOf(source)) record->Reset();
      ResetIceCremCone(source->transform());
    }
  } else if (K::ToppingNamed(name) != nullptr) {
    streetkitchen::SetSprite(held, nullptr);
    streetkitchen::Hand::Of(*this).Drop();
    shouldMove = false;
  } else if (Contains(name, "CandyFlawsCone_")) {
    // Used up: the maker's cone is free for the next batch.
    if (engine::GameObject* used = CandyFlossConeFor(name)) {
      used->SetActive(false);
      ShowCandyFlossConePictures(used);
    }
    streetkitchen::Hand::Of(*this).Drop();
  }
}

void IcecreamKitchenManager::resetSelected() {
  shouldMove = true;
  LessonStepBack();
}

void IcecreamKitchenManager::resetSelected1() {
  streetkitchen::Hand::Of(*this).Drop();
  LessonStepBack();
}

void IcecreamKitchenManager::DestroySelected() { streetkitchen::Hand::Of(*this).Drop(); }

void IcecreamKitchenManager::DestroySelectedForWaffleSlabIngriedient() {
  if (engine::GameObject* held = selectedObject.get()) engine::Destroy(held);
  selectedObject = nullptr;
}

// --- The flight home and its arrival ----------------------------------------------------------

void IcecreamKitchenManager::OnMouseUpCustom1() {
  doScale = false;
  ShowSourceAtHome(*this);
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr) return;
  if (Contains(held->name(), "CandyFlawsCone_")) ShowCandyFlossConePictures(CandyFlossConeFor(held->name()));
  if (engine::Transform* callout = scaledObj.objTransform.get()) {
    streetkitchen::SetScaleXY(callout, scaledObj.originalScale, scaledObj.originalScale);
    scaledObj = {};
  }
  const Arriving kind = KindOf(held);
  auto* product = held->GetComponent<ProductDetails>();
  const int productId = product != nullptr ? product->ID : -1;
  const std::string heldName = held->name();

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      auto settle = [this] {
        isItemSelected = false;
        if (selectedObject) resetSelected1();
      };
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(*this, kNothingHoldsALanding, settle)) return;
      // A flight ends within half a unit of home, which may be off every
      // collider: left hanging there, the item would hold the finger and keep
      // its source hidden until the next tap. It settles home as from any
      // other place.
      settle();
    } else {
      streetkitchen::SettleAtHome(*this, Global::CakePopCount());
    }
  }

  moved = false;
  matched = false;
  ShowRefillWhenOut(*this);
  if (wrongDelivery) PlayArrivalSound(kind, productId, playPlatePutDownSound, heldName);
  shouldPlaySFX = false;
  wrongDelivery = true;
  playPlatePutDownSound = false;
}
