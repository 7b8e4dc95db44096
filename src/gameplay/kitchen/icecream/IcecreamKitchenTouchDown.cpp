// The ice-cream kitchen's touch down: one ray from the pointer finds the
// touched object, and its name decides. Stations act at once: a smoothie
// dispenser fills its glass, a nozzle of the ice-cream maker is switched on
// or off, the candy-floss maker starts a batch, a counter coin is collected.
// Every other touch takes something into the hand as a copy: a cone from a
// maker slot or the fridge, a fresh candy-floss cone, a topping from its
// picker, a smoothie glass or a cake pop. A touch on a customer while a
// finished item is marked as held offers it to that customer.
//
// Topping pickers are named with their ingredient's current upgrade level,
// so a picker of another level is a touch on nothing.
//
// Main thread only.

#include <span>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/icecream/IcecreamKitchenManager.h"
#include "gameplay/kitchen/icecream/IcecreamTouchSteps.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using namespace icecreamtouch;
using namespace streetkitchen::stationnames;

// A candy-floss cone in the hand is drawn under the other held items.
constexpr int kHeldFlossConeOrder = 14;
// A candy-floss cone while it is taken: the cone, and its floss above it.
constexpr int kTakenConeOrder = 15;
constexpr int kTakenFlossOrder = 16;
// A cake pop is carried a little smaller than it sits on its tray.
constexpr float kCakePopCarryScale = 0.8f;
// A glass is carried tilted, degrees about z.
constexpr float kGlassCarryTilt = -10.0f;

// A topping's picker objects by level.
const std::vector<IngredientChunk>& ChunksOf(const K& k, int entry) {
  switch (entry) {
    case K::kToffeePopcornEntry:
      return k.toffeePopcornChunk;
    case K::kWaferCigarEntry:
      return k.waferCigarChunk;
    case K::kCrystalizedFlowerEntry:
      return k.crystalizedFlowerChunk;
    case K::kChocolateCandyEntry:
      return k.chocotaleCandyChunk;
    default:
      return k.sourPatchChunk;
  }
}

// One touch down's decision, with the kitchen it works on.
class TouchDown : public streetkitchen::KitchenStep<K> {
  TARVELLO_KITCHEN_STEP_RUN()

  void Stations(engine::GameObject* hit, const std::string& name);
  void PickUps(engine::GameObject* hit, const std::string& name);
  void Tail();

  void Dispenser(engine::GameObject* dispenser);
  void Nozzle(int k);
  void CandyFlossMaker();
  void CollectCoin(engine::GameObject* coin);
  void TakeCandyFlossCone(engine::GameObject* floss);
  void TakeTopping(const K::Topping& topping);
  void TakeGlass(engine::GameObject* glass);
  void TakeCakePop(engine::GameObject* tray);
};

void TouchDown::Run() {
  streetkitchen::RunTouchDown(
      k_, "RefillCakePopButton",
      [this](engine::GameObject* hit) {
        const std::string name = hit->name();
        Stations(hit, name);
        if (k_.inputType == InputType::SelectAndPut) PickUps(hit, name);
      },
      [this] { Tail(); });
}

// The first row whose name matches acts.
void TouchDown::Stations(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "Main Bevrage Dispenser")) {
    Dispenser(hit);
    return;
  }
  if (name == "IceCreamMaker") {
    if (auto* details = hit->GetComponent<IcecreamMakerDetails>()) {
      Nozzle(details->ID);
      return;
    }
  }
  if (name == "Coin_Gold") {
    if (lesson::StepOrNone({Step::firstEarningMsg})) CollectCoin(hit);
    return;
  }
  // With the auto-cooker the maker refills itself: a touch on it does nothing.
  if (name == "CandyFlossMaker" && !Global::isAutoCookerEnabledForIceCream()) CandyFlossMaker();
}

void TouchDown::Dispenser(engine::GameObject* dispenser) {
  auto* details = dispenser->GetComponent<DispenserDetails>();
  BeverageManager* drinks = BeverageManager::instance();
  if (details == nullptr || !details->isready || drinks == nullptr) return;
  // One glass fills at a time.
  for (const auto& drop : drinks->colaDrop)
    if (engine::IsAlive(drop) && drop->gameObject()->activeSelf()) return;
  PlaySfx(SoundState::SFX_SMOOTGHI_TAP);
  drinks->StartIcecreamSmoothiNow(details->ID);
}

void TouchDown::Nozzle(int k) {
  IceCreamMaker* maker = IceCreamMaker::instance();
  const bool switchable = k >= 0 && k < IceCreamMaker::kSlots && maker != nullptr;
  // In the first lesson only the lavender nozzle answers, at its two steps.
  if (switchable && (!lesson::Playing() || ((FirstLessonAt(Step::TapOnTheIceCreamMakerButtonStart) ||
                                             FirstLessonAt(Step::TapOnTheIceCreamMakerButtonStop)) &&
                                            k == 0))) {
    const auto slot = static_cast<size_t>(k);
    maker->isicecreamOnOff[slot] = !maker->isicecreamOnOff[slot];
    PlaySfx(SoundState::SFX_ICECREAM_MAKER_TAP);
    k_.StartIcecreamMake(k, maker->isicecreamOnOff[slot]);
  }
  if (k == 0 && FirstLessonAt(Step::TapOnTheIceCreamMakerButtonStart))
    lesson::Tutorial().HideInGameOnBoarding(Step::TapOnTheIceCreamMakerButtonStart);
}

void TouchDown::CandyFlossMaker() {
  if (FirstLessonAt(Step::TapOnTheCandyFlossIceCreamMaker))
    lesson::Swap(Step::TapOnTheCandyFlossIceCreamMaker, Step::WaitForCandyFloss);
  if (!lesson::Playing() || FirstLessonAt(Step::WaitForCandyFloss)) k_.StartCandyFlossMaker();
}

void TouchDown::CollectCoin(engine::GameObject* coin) {
  streetkitchen::CounterCoinPickUp pickUp;
  pickUp.flyTo = k_.targetPosForCollectable.get();
  if (streetkitchen::CollectCounterCoins(coin, pickUp)) streetkitchen::EndFirstEarningLesson(k_.dustbin.get());
}

// The first row whose name and match hold acts, also when its gate then fails.
void TouchDown::PickUps(engine::GameObject* hit, const std::string& name) {
  if (Contains(name, "Slot") && ConeStandsOn(ChildAt(hit, 0))) {
    IceCreamMaker* maker = IceCreamMaker::instance();
    engine::SpriteRenderer* offLamp = maker != nullptr ? At(maker->iccreammakerOff, MakerSlotOf(hit)) : nullptr;
    // A cone under a pouring nozzle stays where it is.
    const bool pouring = offLamp == nullptr || !offLamp->enabled();
    if (pouring || !lesson::StepOrNone({Step::ServeIceCreamToCustomer})) return;
    PlaySfx(SoundState::SFX_PICK1);
    k_.SelectItemFromSlab(ChildAt(hit, 0)->transform());
    if (engine::GameObject* melt = ChildNamed(hit, "Melt"); engine::ShownSelf(melt))
      if (auto* drips = melt->GetComponent<engine::ParticleSystem>()) drips->Stop();
    return;
  }
  if (Contains(name, "Fridge") && ConeStandsOn(ChildAt(hit, 0))) {
    if (lesson::Playing()) return;
    PlaySfx(SoundState::SFX_PICK1);
    k_.SelectItemFromSlab(ChildAt(hit, 0)->transform());
    return;
  }
  if (Contains(name, "CandyFlawsCone_")) {
    if (lesson::StepOrNone({Step::TapOnCandyFlossWafer}) && !k_.selectedObject) TakeCandyFlossCone(hit);
    return;
  }
  for (const K::Topping& topping : K::kToppings) {
    if (name != topping.stem + std::to_string(K::IngredientLevel(topping.entry))) continue;
    const bool sourPatchLesson = topping.entry == K::kSourPatchEntry && FirstLessonAt(Step::PickTheSourPatch);
    if (!k_.selectedObject && (!lesson::Playing() || sourPatchLesson)) TakeTopping(topping);
    return;
  }
  if (Contains(name, "DustBin")) {
    k_.HandleDustBin();
    return;
  }
  if (name == "Main Beverage") {
    if (!lesson::Playing() && !k_.selectedObject) TakeGlass(hit);
    return;
  }
  if (Contains(name, "Customer")) {
    if (k_.isItemSelected) streetkitchen::OfferHeldSource(k_, hit);
    return;
  }
  if (name == "CakePop Parent") {
    if (!k_.selectedObject && Global::CakePopCount() != 0) TakeCakePop(hit);
  }
}

void TouchDown::Tail() {
  streetkitchen::EndTouchDown(k_, kHeldOrder, [this](const std::string& name) -> engine::SpritePtr {
    // A carried glass or cake pop shows its carried picture; a cone keeps its own.
    engine::GameObject* held = k_.selectedObject.get();
    if (held == nullptr || held->GetComponent<ProductManager>() != nullptr) return nullptr;
    if (name == "Main Beverage") {
      auto* record = held->GetComponent<ProductDetails>();
      const int id = record != nullptr ? record->ID : -1;
      if (id == K::kSpearmintSmoothieId)
        return SpriteAt(k_.spearmintSmoothieSprite, K::ProductLevel(K::kSpearmintEntry));
      if (id == K::kRoseSmoothieId) return SpriteAt(k_.roseSmoothieSprite, K::ProductLevel(K::kRoseEntry));
      if (id == K::kForestBerrySmoothieId)
        return SpriteAt(k_.forestBerrySmoothieSprite, K::ProductLevel(K::kForestBerryEntry));
      return nullptr;
    }
    // The tray is hidden in super-chef levels: the level bought is the one in play.
    if (name == "SpecialItem2")
      return SpriteAt(k_.cakepopDeliverySprite, K::UpgradeLevels().BoughtProduct(K::kCakePopEntry));
    return nullptr;
  });
  engine::GameObject* held = k_.selectedObject.get();
  if (held != nullptr && Contains(held->name(), "CandyFlawsCone_"))
    if (auto* sprite = SpriteOf(held)) sprite->set_sortingOrder(kHeldFlossConeOrder);
}

// The touched floss's cone (its parent, one of the candy-floss maker's
// three) is copied into the hand; the cone stays in the maker, invisible,
// until it is used or comes back.
void TouchDown::TakeCandyFlossCone(engine::GameObject* floss) {
  engine::GameObject* cone = engine::ParentOf(floss);
  if (cone == nullptr) return;
  if (!Global::IsLevel1_IceCreamStreetOnboardinDone())
    lesson::Swap(Step::TapOnCandyFlossWafer, Step::DropTheWaferConeOnTheSlot);
  engine::GameObject* copy = streetkitchen::TakeCopy(k_, cone);
  SetSpriteOn(floss, false);
  SetSpriteOn(cone, false);
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kTakenConeOrder);
  if (auto* sprite = SpriteOf(ChildAt(copy, 0))) sprite->set_sortingOrder(kTakenFlossOrder);
  PlaySfx(SoundState::SFX_TOPPING_PICK);
  // A bare cone is no order: it cannot be offered to a customer.
  k_.isItemSelected = false;
  k_.canMatchWithCustomers = false;
}

// The picker's second object at the topping's level is copied into the hand;
// the picker is a supply and stays as it is.
void TouchDown::TakeTopping(const K::Topping& topping) {
  const std::vector<IngredientChunk>& chunks = ChunksOf(k_, topping.entry);
  const int level = K::IngredientLevel(topping.entry);
  if (level < 0 || level >= static_cast<int>(chunks.size())) return;
  engine::GameObject* piece = At(chunks[static_cast<size_t>(level)].obj, 1);
  if (piece == nullptr) return;
  streetkitchen::TakeCopy(k_, piece);
  if (topping.entry == K::kSourPatchEntry && FirstLessonAt(Step::PickTheSourPatch))
    lesson::Swap(Step::PickTheSourPatch, Step::DropTheSourPatchOnIceCream);
  PlaySfx(SoundState::SFX_TOPPING_PICK);
}

void TouchDown::TakeGlass(engine::GameObject* glass) {
  streetkitchen::HoldDrink(k_, glass, SoundState::SFX_MAIN_BEVERAGE_SELECT);
  if (engine::GameObject* copy = k_.selectedObject.get()) copy->transform()->set_eulerAngles({0, 0, kGlassCarryTilt});
}

void TouchDown::TakeCakePop(engine::GameObject* tray) {
  if (!streetkitchen::TakeTrayPiece(k_, tray, Global::CakePopCount())) return;
  engine::GameObject* copy = k_.selectedObject.get();
  streetkitchen::SetSprite(copy, SpriteAt(k_.cakepopDeliverySprite, K::ProductLevel(K::kCakePopEntry)));
  SetScaleXY(copy->transform(), kCakePopCarryScale, kCakePopCarryScale);
}

}  // namespace

void IcecreamKitchenManager::OnMouseDownCustom() { TouchDown(*this).Run(); }

void IcecreamKitchenManager::StartIcecreamMake(int index, bool isStart) {
  IceCreamMaker* maker = IceCreamMaker::instance();
  if (maker == nullptr || index < 0 || index >= IceCreamMaker::kSlots) return;
  const auto slot = static_cast<size_t>(index);
  engine::ParticleSystem* stream = At(maker->icecreamMakerparticle, index);
  engine::Coroutine& iceDrop = iceDrops_[slot];
  if (isStart) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayIcecreamPouring(index);
    const bool coneStands = engine::ShownSelf(At(maker->icecreamWaffleCone, index));
    if (stream != nullptr)
      stream->main().startLifetime =
          coneStands ? icecreamPouringParticle_WithIcecream : icecreamPouringParticle_WithoutIcecream;
    // Over an empty slot the nozzle drips a second later.
    if (!coneStands) {
      if (iceDrop) maker->StopCoroutine(iceDrop);
      iceDrop = maker->StartCoroutine(maker->StartParticleIceDrop(index));
    }
    engine::SetShown(At(maker->greenIndicator, index), IceCreamMaker::currentPreparationsTimeIcecreams[slot] >=
                                                           IceCreamMaker::icecreemMakerPreparationtime);
    if (stream != nullptr) {
      stream->gameObject()->SetActive(true);
      stream->Play();
    }
    maker->StartPouring(index);
  } else {
    engine::SetShown(At(maker->greenIndicator, index), false);
    if (stream != nullptr) {
      stream->Stop();
      engine::GameObject* drop = ChildAt(stream->gameObject(), 0);
      if (engine::ShownSelf(drop)) {
        if (auto* drip = drop->GetComponent<engine::ParticleSystem>()) drip->Stop();
        drop->SetActive(false);
      }
      stream->gameObject()->SetActive(false);
    }
    if (iceDrop) {
      maker->StopCoroutine(iceDrop);
      iceDrop = {};
    }
    if (SoundManager* sound = SoundManager::instance()) sound->StopIcecreamPouring(index);
    maker->StopPouring(index);
    // The first lesson's lavender waited, ready, for this switch.
    if (index == 0 && FirstLessonAt(Step::TapOnTheIceCreamMakerButtonStop)) {
      maker->isIceCreamPrepared = false;
      lesson::Tutorial().HideInGameOnBoarding(Step::TapOnTheIceCreamMakerButtonStop);
      StartCoroutine(lesson::Tutorial().DisplayOnBoardingAfterDelay(Step::ShowIceCreamOverflowMsg, 0.5f));
    }
  }
  maker->IcecreamMakerOnOffLight(index);
}

void IcecreamKitchenManager::SelectItemFromSlab(engine::Transform* source) {
  if (selectedObject || source == nullptr) return;
  engine::GameObject* copy = streetkitchen::LiftPlateDish(*this, source, SoundState::SFX_PLATE_PICK_UP);
  const engine::Vector3 home = source->position();
  destinationPos = engine::Vector2{home.x, home.y};
  if (copy == nullptr) return;
  if (auto* sprite = SpriteOf(copy)) sprite->set_sortingOrder(kHeldOrder);
  if (copy->name() == "Item" || copy->name() == "Item(Clone)") LayerCarriedCone(copy);
}

void IcecreamKitchenManager::LayerCarriedCone(engine::GameObject* held) {
  if (!engine::IsAlive(held)) return;
  auto* record = held->GetComponent<ProductManager>();
  const bool overflowed = record != nullptr && record->didOverflowicecream;
  engine::GameObject* home = engine::ParentOf(itemSelected.get());
  const bool inFridge = home != nullptr && Contains(home->name(), "Fridge");
  // A spoilt ice cream is drawn over its toppings; one in the fridge keeps
  // the order of the layer before it.
  const int iceCreamOrder = !overflowed ? 26 : inFridge ? -1 : 30;
  const streetkitchen::LayerOrder layers[] = {
      {"WaffleCone", 19},     {"SourPatch", 25},         {"WaferCigar", 25},          {"ToffeePopcorn", 27},
      {"ChocolateCandy", 27}, {"CrystalisedFlower", 28}, {"IceCream", iceCreamOrder},
  };
  const std::span<const streetkitchen::LayerOrder> table(layers, iceCreamOrder < 0 ? 6 : 7);
  streetkitchen::DrawLayers(held, table, 19);
  if (engine::GameObject* cone = ChildNamed(held, "WaffleCone"); engine::ShownSelf(cone))
    if (auto* floss = SpriteOf(ChildAt(cone, 0))) floss->set_sortingOrder(20);
  if (iceCreamOrder != 30) return;
  engine::GameObject* icecream = ChildNamed(held, "IceCream");
  const int flavour = MakerSlotOf(home);
  if (engine::ShownSelf(icecream) && flavour >= 0 && flavour < static_cast<int>(overflowIcecreamSprites.size()))
    streetkitchen::SetSprite(icecream, overflowIcecreamSprites[static_cast<size_t>(flavour)]);
}
