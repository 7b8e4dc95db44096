// The alpine kitchen's drag, release, flight home and dust bin. Dragging
// keeps the held item above the finger, opens the dust bin's lid over the
// bin and enlarges a plate that would take the item, or the customer and the
// order callout a finished item would serve. The release decides by what
// lies under the item: a sausage, rosti, pretzel bun, sauerkraut or sauce
// goes onto a counter plate that takes it, a sauce onto potato skins, cheese
// onto a rosti still in its pan (where it melts), a finished item to a
// customer, anything into the dust bin; whatever does not belong where it
// was dropped flies home, and its arrival shows the source again, puts a
// sausage or rosti back on its pan or destroys the copy.
//
// Main thread only.

#include <string>
#include <utility>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/alpine/AlpineKitchenManager.h"
#include "gameplay/kitchen/alpine/AlpineTouch.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinCopies.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/RefillPopup.h"
#include "gameplay/kitchen/shared/ReleaseSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using namespace alpinetouch;

// A plate that would take the dragged item grows by this over its rest size.
constexpr float kPlateGrowth = 0.05f;
// The first plate places of the counter that shrink back under a sauce: the
// others are told apart by their own hint.
constexpr int kSauceHintFirstRested = 3;
// The flight home ends this close to where the item was taken.
constexpr float kArrivalDistance = 0.05f;
// An item thrown away whose name only says it is a sausage costs this much.
constexpr int kPlainSausageCharge = 3;
// No object of this street keeps a landing item where it landed but a
// cooked sausage.
constexpr const char* kStaysOverCookedSausage = "SausageCooked";

void ComposeOnPlate(ProductManager& plate, int ingredientId) {
  PlateComposition::SetPlateItemsForAlpineStreet(plate, ingredientId);
}

// --- The drag ---------------------------------------------------------------------------------

void DrawAbove(const K& k, engine::GameObject* held) {
  if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(k.isItemSelected ? kDraggedItemOrder : kHeldOrder);
  DrawDish(held);
}

// The plate under a dragged sausage, pretzel bun or rosti grows when it
// would take it; under a sauce or potato, any dish plate grows.
void PlateHint(K& k, engine::GameObject* hit, const std::string& heldName) {
  const bool mainPart =
      heldName == "SausageCooked" || Contains(heldName, "Pretzel bun Raw_") || heldName == "RostiReady";
  const bool topping = Contains(heldName, "Ketchup_") || Contains(heldName, "Mustard_") ||
                       Contains(heldName, "Curry_") || Contains(heldName, "Potato_");
  if (hit == nullptr || !(mainPart || topping)) return;
  const int places = static_cast<int>(k.slab.size());
  if (!IsPlatePlace(hit->name())) {
    streetkitchen::RestPlateRange(k, 0, places);
    return;
  }
  engine::GameObject* dish = ChildAt(hit, 0);
  if (dish == nullptr) return;
  if (!streetkitchen::HasSprite(dish)) {
    // An empty place shows a plate under the item.
    streetkitchen::GiveDishItsPlacePicture(hit, dish);
    return;
  }
  const ProductManager* record = dish->GetComponent<ProductManager>();
  bool grows = false;
  if (mainPart) {
    streetkitchen::RestPlateRange(k, 0, places / 2);
    const int id = IngredientOf(k.selectedObject.get());
    grows = record != nullptr && !record->Contains(id) && !PlateRefuses(*record, heldName);
  } else {
    streetkitchen::RestPlateRange(k, kSauceHintFirstRested, places);
    // Potato skins take their sauces where they lie: their plate does not grow.
    grows = record != nullptr && !Contains(dish->name(), "PotatoItem");
  }
  if (grows) {
    const float grown = k.platesOrignalScale + kPlateGrowth;
    SetScaleXY(hit->transform(), grown, grown);
  }
  k.scaledPlatformPlate = hit->transform();
}

// --- The release ------------------------------------------------------------------------------

// The pieces that never go onto a plate's dish: cheese melts on a rosti, and
// a burnt sausage or rosti is only thrown away.
bool NeverOnADish(const std::string& name) {
  return Contains(name, "Emmental cheese_") || Contains(name, "Sausage_Burnt") || Contains(name, "Rosti_Burnt");
}

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::ReleaseSteps<K> {
 public:
  explicit Release(K& kitchen) : ReleaseSteps(kitchen, "BlackForestRefillButton") {}
  void Dragged(engine::GameObject* hit);

  // The drop's last rows (CustomerOrBinRows).
  void OnCustomer(engine::GameObject* customer);

 private:
  void OnPotatoPlate(engine::GameObject* plate);
  void OnCookingRosti(engine::GameObject* rosti);
  void OnPlate(engine::GameObject* place);
};

void Release::Dragged(engine::GameObject* hit) {
  TapHit(hit);
  const std::string name = hit->name();
  if (Contains(name, "PotatoPlate")) {
    OnPotatoPlate(hit);
  } else if (Contains(name, "RostiCooked")) {
    OnCookingRosti(hit);
  } else if (IsPlatePlace(name)) {
    OnPlate(hit);
  } else {
    streetkitchen::CustomerOrBinRows(k_, *this, hit);
  }
}

// Potato skins take a sauce each, once; nothing else goes on their plate.
void Release::OnPotatoPlate(engine::GameObject* plate) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  const ProductManager* dish = DishOf(plate);
  const int id = IngredientOf(held);
  // A plate with no dish keeps nothing either: left hanging there, the item
  // would hold the finger and keep its station empty.
  const bool sauceWithoutSkins =
      SauceIn(held->name()) != nullptr && dish != nullptr && !dish->Contains(K::kPotatoSkinsId);
  if (dish == nullptr || k_.isItemSelected || NeverOnADish(held->name()) || id == -1 || dish->Contains(id) ||
      sauceWithoutSkins)
    k_.shouldMove = true;
  else
    k_.PutSelectedToTarget(plate->transform());
}

// Cheese dropped on a rosti still in its pan melts there and is used up;
// anything else goes home.
void Release::OnCookingRosti(engine::GameObject* rosti) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  if (rosti->GetComponent<IngredientDetails>() != nullptr && IngredientOf(held) == K::kCheeseId) {
    if (auto* pan = streetkitchen::ParentComponent<FryingPanDetails>(rosti)) pan->MeltCheese();
    k_.DestroySelected();
  } else {
    k_.shouldMove = true;
  }
}

void Release::OnPlate(engine::GameObject* place) {
  engine::GameObject* held = k_.selectedObject.get();
  if (held == nullptr) return;
  const ProductManager* dish = DishOf(place);
  const int id = IngredientOf(held);
  // A finished dish stays on its own plate; a plate with no dish keeps nothing.
  if (dish == nullptr || k_.isItemSelected || NeverOnADish(held->name()) || id == -1 || dish->Contains(id) ||
      !dish->canPutIngredients || PlateRefuses(*dish, held->name()))
    k_.shouldMove = true;
  else
    k_.PutSelectedToTarget(place->transform());
}

// Only finished items (dishes and products) are served.
void Release::OnCustomer(engine::GameObject* customer) {
  engine::GameObject* held = k_.selectedObject.get();
  const bool servable =
      held != nullptr && (held->GetComponent<ProductManager>() != nullptr || held->GetComponent<ProductDetails>());
  streetkitchen::DropOnCustomer(k_, customer->GetComponent<MoveCustomer>(), servable,
                                [&] { k_.CheckProduct(customer->transform(), k_.itemSelected->transform()); });
}

// --- The arrival home -------------------------------------------------------------------------

// A refused drop takes the lesson back to the step that asked for the pick-up.
void TakeLessonBack() {
  const std::pair<Step, Step> back[] = {
      {Step::PlacePretzelBunHere, Step::TapHereToTakeOnePretzelBun},
      {Step::PlaceSausageHere, Step::TakeSausageFromPan},
      {Step::PlaceKetchupHere, Step::CustomerAlsoWantsKetchup},
      {Step::PlaceCheeseHere, Step::GratedPotatoIsReadyNowWeCanPutCheese},
  };
  for (const auto& [from, to] : back)
    if (lesson::SwapAt(from, to)) return;
}

// The source shown again where it was and forgotten, and the copy let go of.
void SendCopyHome(K& k) {
  streetkitchen::ShowSourceAgain(k);
  streetkitchen::Hand::Of(k).Drop();
}

// --- The dust bin -----------------------------------------------------------------------------

// A piece thrown away, by the name it carries, and the ingredient entry
// whose price it costs.
struct Thrown {
  const char* word;
  int entry;
};
constexpr Thrown kPieces[] = {{"Pretzel bun Raw", K::kPretzelBunEntry},
                              {"Sauerkraut_", K::kSauerkrautEntry},
                              {"Emmental cheese_", K::kCheeseEntry},
                              {"Potato_", K::kPotatoSkinsEntry}};

int ProductPriceOf(const engine::GameObject* held) {
  auto* record = held->GetComponent<ProductDetails>();
  return record != nullptr ? record->price : 0;
}

void ClearPicture(engine::GameObject* held) { streetkitchen::SetSprite(held, nullptr); }

void Throw(K& k, engine::GameObject* held) {
  auto charge = streetkitchen::BeginKitchenThrow(k);
  auto ingredientPrice = [](int entry) { return streetkitchen::IngredientPrice(K::kStreet, entry); };
  streetkitchen::Hand hand = streetkitchen::Hand::Of(k);
  const std::string name = held->name();

  const streetkitchen::PanItem* panItem = streetkitchen::CookedItem(kPanItems, name);
  if (panItem == nullptr) panItem = streetkitchen::BurntItem(kPanItems, name);
  if (const streetkitchen::PanItem* item = panItem) {
    // The sausage or rosti leaves its pan empty; the piece stays there.
    charge(ingredientPrice(item->entry));
    streetkitchen::ReturnThrownFromPanOrWarmer(held, k.itemPos);
    hand.LetGo();
    return;
  }
  for (const Sauce& sauce : kSauces) {
    if (!Contains(name, sauce.stem + std::to_string(K::IngredientLevel(sauce.entry)))) continue;
    charge(ingredientPrice(sauce.entry));
    ClearPicture(held);
    ShowBottle(k, sauce, LevelDigitIn(name));
    hand.Drop();
    return;
  }
  for (const Thrown& piece : kPieces) {
    if (!Contains(name, piece.word)) continue;
    charge(ingredientPrice(piece.entry));
    ClearPicture(held);
    hand.Drop();
    return;
  }
  if (Contains(name, "Schorle_") || Contains(name, "ChocolateFondue_")) {
    // The station's product stays; only its copy goes.
    charge(ProductPriceOf(held));
    streetkitchen::ForgetThrownCopy(k);
  } else if (Contains(name, "Sausage_")) {
    charge(kPlainSausageCharge);
    hand.Drop();
  } else if (Contains(name, "SpecialItem2")) {
    charge(ProductPriceOf(held));
    streetkitchen::ThrowTrayPiece(k.itemSelected.get(), /*dessertTray=*/true, /*hidePiece=*/!CakeTrayKeptFull());
    streetkitchen::ForgetThrownCopy(k);
  } else {
    streetkitchen::ThrowHeldPlateDish(k, name);
  }
  // Anything else is not thrown away and stays in the hand.
}

}  // namespace

// --- Drag -------------------------------------------------------------------------------------

void AlpineKitchenManager::OnMouseDragCustom() {
  streetkitchen::DragHeldItem(
      *this, [this](engine::GameObject* held) { DrawAbove(*this, held); },
      [this](engine::GameObject* hit, const std::string& name) { PlateHint(*this, hit, name); },
      streetkitchen::kCounterPlaces, &streetkitchen::EvenFigureGrowth);
}

// --- Release ----------------------------------------------------------------------------------

void AlpineKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::ReleaseOverPlates(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength, [this] { ShowRefillWhenOut(*this); }, [] {});
}

void AlpineKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  engine::GameObject* held = selectedObject.get();
  if (held == nullptr || plate == nullptr) return;
  ProductManager* dish = streetkitchen::OfferHeldToPlate(*this, plate, &ComposeOnPlate);
  const std::string name = held->name();
  if (const Sauce* sauce = SauceIn(name, /*stemOnly=*/true)) {
    // The curry's station has three bottles: its name's digit reads 0 to 2.
    ShowBottle(*this, *sauce, LevelDigitIn(name, sauce == &Curry() ? 3 : 4));
    DestroySelected();
  } else if (Contains(name, "Pretzel bun Raw_") || Contains(name, "Sauerkraut_") ||
             Contains(name, "Emmental cheese_")) {
    DestroySelected();
  } else if (const streetkitchen::PanItem* item = streetkitchen::CookedItem(kPanItems, name)) {
    if (dish != nullptr && dish->Contains(item->id)) {
      // The dish shows the item now; the piece stays behind in its pan, empty.
      streetkitchen::FreeStationOfPlaced(*this, held, *item);
      streetkitchen::Hand::Of(*this).LetGo();
      PlaySfx(SoundState::SFX_POUR_SAUCE);
    } else {
      // Kept out of the dish (a lesson step that takes no part), the item
      // goes home rather than being lost from its pan.
      shouldMove = true;
    }
  }
  if (dish != nullptr) dish->matched = false;
  ProductManager::added = false;
  checkWithPlate = false;
}

void AlpineKitchenManager::resetSelected() { streetkitchen::LetGoOnRelease(*this, kPanItems); }

// --- The flight home and its arrival ----------------------------------------------------------

engine::Routine AlpineKitchenManager::TraverseBack() {
  streetkitchen::FlyHomeOptions options;
  options.arrivalDistance = kArrivalDistance;
  return streetkitchen::FlyHome(
      *this, selectedObject, destinationPos, [this] { OnMouseUpCustom1(); }, options);
}

void AlpineKitchenManager::OnMouseUpCustom1() {
  if (!streetkitchen::OpenArrival(*this)) return;
  engine::GameObject* held = selectedObject.get();
  const std::string heldName = held->name();
  engine::GameObject* holder = engine::ParentOf(held);
  if (streetkitchen::CookedItem(kPanItems, heldName) != nullptr && holder != nullptr &&
      holder->GetComponent<FryingPanDetails>() == nullptr && Contains(holder->name(), "Storage"))
    PlaySfx(SoundState::SFX_MEX_COSTER);
  if (const Sauce* sauce = SauceIn(heldName)) ShowBottle(*this, *sauce, LevelDigitIn(heldName));
  streetkitchen::RestPlates(*this);
  const streetkitchen::ArrivalKind kind = streetkitchen::BeginArrival(*this);

  if (engine::ShownSelf(resultScreenObject.get()) || !GameManager::canGoInside) return;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      if (!streetkitchen::DecideDraggedArrival<MoveCustomer>(*this, kStaysOverCookedSausage,
                                                             [this] { SendCopyHome(*this); }))
        return;
    } else {
      // A cake piece takes back its tray's slot by the rule of its taking.
      streetkitchen::SettleAtHome(*this, Global::AlpineBlackForestCakeCount());
    }
  }

  moved = false;
  matched = false;
  ShowRefillWhenOut(*this);
  if (kind.is == streetkitchen::ArrivalKind::Is::Dish && wrongDelivery && playPlatePutDownSound)
    PlaySfx(SoundState::SFX_PLATE_PUT_DOWN);
  shouldPlaySFX = false;
  wrongDelivery = true;
  playPlatePutDownSound = false;
}

// Caught on its way home and let go over a plate: offered to its dish by the
// street's own rules.
void AlpineKitchenManager::PutSelectedToTarget1(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlateOnArrival(*this, plate, kPanItems, &ComposeOnPlate);
}

void AlpineKitchenManager::resetSelected1() {
  streetkitchen::SettleOnArrival(*this, kPanItems, SoundState::SFX_MEX_COSTER);
  TakeLessonBack();
}

void AlpineKitchenManager::EnableItem() {
  streetkitchen::EnableHeldSource(*this, Global::AlpineBlackForestCakeCount());
}

// --- The dust bin -----------------------------------------------------------------------------

void AlpineKitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this, held);
  streetkitchen::CheckDiscardAchievements();
}
