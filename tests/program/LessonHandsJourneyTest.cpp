// Every lesson step a new player meets, from the demo to level 5 and on the
// maps between, as the program plays them at a desktop and a phone size: the
// hand points at what the step names (a tap hint on the object, a drag hint
// from its source to its target), a step that only waits shows no hand, and
// neither the guide nor the message box covers what the step names or a
// button the step needs. What the step names is found here by the scene's
// own names, as a player finds it on the screen. The walk runs in English and
// in German, the player's language chosen as the settings choose it: where
// the hand and the boxes lie does not depend on the language, the message
// box's words do, and they show whole inside their box. The other streets'
// first lessons are walked the same way, each on level 1 of its street
// (a few streets' third levels too).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/splash/ServerDataHandler.h"
#include "autoplay/Journey.h"
#include "autoplay/LessonHint.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "program/LessonWalk.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"

// A namespace of its own: the program tests build as one unit, whose
// unnamed namespace holds the other tests' helpers.
namespace lessonhands {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The walk and what the steps name, shared with the other lesson walks.
using namespace lessonwalk;  // NOLINT(google-build-using-namespace)

// --- What each step names ----------------------------------------------------------------------

GameObject* PlateWithPasta() {
  return ShownChild(Kitchen(), "Plate", [](GameObject* p) { return Shown(Child(p, "Item/Layer_Pasta")); });
}
GameObject* Coin() {
  GameObject* places = GameObject::Find("CustomerPlaces");
  for (int i = 0; Shown(places) && i < places->transform()->childCount(); ++i)
    if (GameObject* coin = Child(places->transform()->GetChild(i)->gameObject(), "Coin_Gold"); Shown(coin)) return coin;
  return nullptr;
}
GameObject* GarlicBread() {
  GameObject* oven = Child(Kitchen(), "GarlicBreadMachine");
  for (int i = 0; Shown(oven) && i < oven->transform()->childCount(); ++i) {
    GameObject* part = oven->transform()->GetChild(i)->gameObject();
    if (!Shown(part) || !StartsWith(part->name(), "GarlicBreadTray") || part->transform()->childCount() < 2) continue;
    if (GameObject* piece = part->transform()->GetChild(1)->gameObject(); Shown(piece)) return piece;
  }
  return nullptr;
}
GameObject* FirstClaim() {
  GameObject* go = GameObject::Find("ClaimButton");
  return Shown(go) ? go : nullptr;
}
GameObject* LevelButton(int level) { return Named(("Level_" + std::to_string(level) + "/Button").c_str()); }

// The bakery: a worktop plate, or an oven slot, holding a square cake.
GameObject* WithSquareCake(const char* row, const char* prefix) {
  return ShownChild(Child(Kitchen(), row), prefix,
                    [](GameObject* p) { return Shown(Child(p, "Item/SquareCakeBase")); });
}
GameObject* PlateWithCake() { return WithSquareCake("Plates", "Plate"); }
GameObject* OvenSlotWithCake() { return WithSquareCake("BakeryOven", "Slot"); }
// A worktop plate holding a square cake, or the one whose cake the player
// has just lifted (carried at the finger, the plate's own kept hidden).
GameObject* PlateWithOrLiftedCake() {
  if (GameObject* plate = PlateWithCake()) return plate;
  return ShownChild(Child(Kitchen(), "Plates"), "Plate", [](GameObject* p) {
    GameObject* item = Child(p, "Item");
    GameObject* cake = Child(p, "Item/SquareCakeBase");
    return item && !item->activeSelf() && cake && cake->activeSelf();
  });
}

// The first shown object under `root` whose name starts with `prefix` (and
// that `also` takes), depth first; in the kitchen, where a station by upgrade
// level shows only its level's piece.
GameObject* Under(const GameObject* root, const std::string& prefix,
                  const std::function<bool(GameObject*)>& also = nullptr) {
  if (!Shown(root)) return nullptr;
  GameObject* found = nullptr;
  root->WalkDepthFirst(false, [&](const GameObject& go) {
    auto* candidate = const_cast<GameObject*>(&go);
    if (&go == root || !StartsWith(go.name(), prefix) || (also && !also(candidate))) return true;
    found = candidate;
    return false;
  });
  return found;
}
GameObject* InKitchen(const std::string& prefix, const std::function<bool(GameObject*)>& also = nullptr) {
  return Under(Kitchen(), prefix, also);
}
// A plate place showing its dish, and one whose dish holds `layer`.
std::function<GameObject*()> PlateShowing(const char* place, const char* dish, const char* layer = nullptr) {
  return [=] {
    return InKitchen(place, [=](GameObject* p) {
      GameObject* d = Child(p, dish);
      return Shown(d) && (!layer || Shown(Child(d, layer)));
    });
  };
}
std::function<GameObject*()> KitchenPart(const char* prefix) {
  return [prefix] { return InKitchen(prefix); };
}
// The pizza street: a plate place or an oven slot holding a pizza, a base
// showing on its "Item".
bool HoldsPizza(GameObject* place) {
  GameObject* item = Child(place, "Item");
  return Shown(item) && ShownChild(item, "") != nullptr;
}
GameObject* PlateWithPizza() { return ShownChild(InKitchen("Plates"), "Plate", HoldsPizza); }
GameObject* PizzaInOven() { return ShownChild(InKitchen("PizzaOven"), "Slot", HoldsPizza); }
// An oven slot that takes a pizza: a drop there bakes it.
GameObject* FreeOvenSlot() {
  return ShownChild(InKitchen("PizzaOven"), "Slot", [](GameObject* s) { return !HoldsPizza(s); });
}
GameObject* FreePizzaPlate() {
  return ShownChild(InKitchen("Plates"), "Plate", [](GameObject* p) { return !HoldsPizza(p); });
}

// The barbecue, bubble-tea, alpine, ramen, Brazil, popcorn and donut
// streets' stations: the first shown piece named `prefix` anywhere under
// the kitchen's `row`.
bool Drawn(const GameObject* go) {
  if (!Shown(go)) return false;
  auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r == nullptr || r->enabled();
}
GameObject* Piece(const char* row, const char* prefix) { return Under(Child(Kitchen(), row), prefix); }
// A place that takes a dish, its lock hidden.
GameObject* OpenPlace(const char* row, const char* prefix) {
  return ShownChild(Child(Kitchen(), row), prefix, [](GameObject* p) { return !Shown(Child(p, "Lock")); });
}
// A place whose dish is laid ("Item" drawn), or whose dish draws `layer` when one is named.
GameObject* PlaceShowing(const char* row, const char* prefix, const std::string& layer) {
  return ShownChild(Child(Kitchen(), row), prefix, [&layer](GameObject* p) {
    GameObject* item = Child(p, "Item");
    return !Shown(Child(p, "Lock")) && (layer.empty() ? Drawn(item) : Drawn(Child(item, layer)));
  });
}
// A pan whose food (its first child) is named `food`; any free pan for none.
GameObject* OnPan(const char* row, const char* pan, const std::string& food) {
  GameObject* pans = Child(Kitchen(), row);
  for (int i = 0; Shown(pans) && i < pans->transform()->childCount(); ++i) {
    GameObject* p = pans->transform()->GetChild(i)->gameObject();
    if (!Shown(p) || !StartsWith(p->name(), pan) || p->name().find("Lock") != std::string::npos) continue;
    GameObject* on = p->transform()->childCount() ? p->transform()->GetChild(0)->gameObject() : nullptr;
    if (food.empty() && !Shown(on)) return p;
    if (!food.empty() && Shown(on) && on->name() == food) return on;
  }
  return nullptr;
}
// The lime-matcha juice maker's fruit, a tap on which starts it.
GameObject* LimeMatchaFruit() {
  GameObject* makers = Child(Kitchen(), "JuiceMakers");
  for (int i = 0; Shown(makers) && i < makers->transform()->childCount(); ++i)
    if (GameObject* fruit = ShownChild(makers->transform()->GetChild(i)->gameObject(), "Lime_Matcha_",
                                       [](GameObject* f) { return f->name() != "Lime_Matcha_Juice"; }))
      return fruit;
  return nullptr;
}

// The waffle street: the top of the baked stack, the slab the dish is
// dressed on, with its waffle once laid.
GameObject* BakedWaffle() { return ShownChild(Child(Kitchen(), "WaffleStack"), "Waffle_"); }
GameObject* WaffleSlab() { return Child(Kitchen(), "WaffleSlab"); }
GameObject* SlabWithWaffle() { return Drawn(Child(WaffleSlab(), "W")) ? WaffleSlab() : nullptr; }
// The ice-cream street: the first cone on the candy-floss maker (its floss
// takes the press and stays in place, its picture off, while the finger
// carries the cone), the machine's first slot, which the lesson fills, and the slot
// once its dish holds `layer`.
GameObject* CandyFlossCone() {
  GameObject* cone = ShownChild(Child(Kitchen(), "CandyFlossMaker"), "CandyFlawsCone_");
  GameObject* floss = cone ? Child(cone, cone->name() + "_Floss") : nullptr;
  return Shown(floss) ? floss : nullptr;
}
GameObject* FirstIceCreamSlot() { return Child(Kitchen(), "IcecreamMachine/Slot1"); }
GameObject* SlotHolding(const char* layer) {
  GameObject* slot = FirstIceCreamSlot();
  return Drawn(Child(slot, std::string("Item/") + layer)) ? slot : nullptr;
}

// The barbecue: the mac 'n' cheese baked on an oven slot, the corn dog
// fried on its slot, and each with its side.
GameObject* BakedMacNCheese() { return Piece("MacNCheeseStation", "MacNCheesePlate"); }
GameObject* FriedCornDog() { return Piece("CornDogPlate", "CornDogPlate"); }
GameObject* MacNCheeseWithRootBeer() {
  return Under(Child(Kitchen(), "MacNCheeseStation"), "MacNCheesePlate",
               [](GameObject* dish) { return Shown(Child(dish, "RootBeer")); });
}
GameObject* CornDogWithPotatoes() {
  return Under(Child(Kitchen(), "CornDogPlate"), "CornDogPlate",
               [](GameObject* dish) { return Shown(Child(dish, "GrilledZucchini")); });
}

const std::vector<Named_>& Steps() {
  static const std::vector<Named_> steps = {
      {Step::firstCustomerCameMsg, Hint::Tap, "the customer", CustomerAtTheCounter, nullptr},
      {Step::tapOnPastaMsg, Hint::Tap, "the pasta", [] { return Station("PastaTrays", "Ingredient0_"); }, nullptr},
      {Step::tapOnRedSauceMsg, Hint::Tap, "the red sauce", [] { return Station("RedSauceTrays", "Ingredient1_Raw"); },
       nullptr},
      {Step::sauceWillNeedSomeTimeMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapNPourRedSauceMsg, Hint::Drag, "the cooked sauce onto the pasta", [] { return PanLooking("Cooked"); },
       PlateWithPasta},
      {Step::pourRedSauceHereMsg, Hint::Tap, "the plate", PlateWithPasta, nullptr},
      {Step::pastaReadyToServeMsg, Hint::Drag, "the pasta to the customer", PlateWithPasta, CustomerOrderingPasta},
      {Step::dropPastaHereMsg, Hint::Tap, "the customer", CustomerOrderingPasta, nullptr},
      {Step::firstEarningMsg, Hint::Tap, "the coins", Coin, nullptr},
      {Step::customerWantsCoffeeMsg, Hint::Tap, "the coffee machine",
       [] { return Child(Kitchen(), "BeverageManager"); }, nullptr},
      {Step::sauceBurnedMsg, Hint::Drag, "the burnt sauce to the bin", [] { return PanLooking("Burn"); },
       [] { return Child(Kitchen(), "DustBin"); }},
      {Step::dropSauceInDustbinMsg, Hint::Drag, "the burnt sauce to the bin", [] { return PanLooking("Burn"); },
       [] { return Child(Kitchen(), "DustBin"); }},
      {Step::makeGarlicBreadMsg, Hint::Tap, "the garlic-bread oven",
       [] { return Child(Kitchen(), "GarlicBreadMachine/Appetizer_Raw"); }, nullptr},
      {Step::waitTillGarlicBreaReadyMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::garlicBreadReadyMsg, Hint::Drag, "the garlic bread to the customer", GarlicBread,
       CustomerOrderingGarlicBread},
      {Step::dropGarlicBreadMsg, Hint::Tap, "the customer", CustomerOrderingGarlicBread, nullptr},
      {Step::canAddCheese, Hint::Tap, "the cheese", [] { return Station("ToppingTrays", "Ingredient2_"); }, nullptr},
      {Step::canAddOlives, Hint::Tap, "the olives", [] { return Station("ToppingTrays", "Ingredient3_"); }, nullptr},
      {Step::LevelResultHandOnBoarding,
       Hint::Tap,
       "the result's next button",
       [] { return Named("NextButton"); },
       nullptr,
       {"RetryButton", "HomeButton", "NextButton"}},
      {Step::LevelResultHandOnBoardingRetry,
       Hint::Tap,
       "the result's retry button",
       [] { return Named("RetryButton"); },
       nullptr,
       {"RetryButton", "HomeButton", "NextButton"}},
      {Step::LevelSelectionTapLevel1, Hint::Tap, "level 1", [] { return LevelButton(1); }, nullptr},
      {Step::LevelSelectionTapLevel1Again, Hint::Tap, "level 1", [] { return LevelButton(1); }, nullptr},
      {Step::LevelSelectionTapLevel2, Hint::Tap, "level 2", [] { return LevelButton(2); }, nullptr},
      {Step::achievementTapOnMissionBtn, Hint::Tap, "the trophy", [] { return Named("QuestsButton"); }, nullptr},
      {Step::achievementClaimBtn, Hint::Tap, "the claim button", FirstClaim, nullptr},
      // The bakery's first order.
      {Step::TapOnSquareBaseCake, Hint::Tap, "the square cake bases",
       [] { return Child(Kitchen(), "SquareBaseStation"); }, nullptr},
      {Step::TapOnButterCream, Hint::Tap, "the butter cream", [] { return Child(Kitchen(), "ButterCreamBowl"); },
       nullptr},
      {Step::DragOnButterCream, Hint::Drag, "the butter cream onto the cake",
       [] { return Child(Kitchen(), "ButterCreamBowl"); }, PlateWithCake},
      {Step::SelectTheButterCreamCake, Hint::Tap, "the cake", PlateWithCake, nullptr},
      {Step::DragOnBakersOven, Hint::Drag, "the cake into the oven", PlateWithOrLiftedCake,
       [] { return Child(Kitchen(), "BakeryOven"); }},
      {Step::WaitForCakeToBake, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::SelectCakeFromOven, Hint::Tap, "the baked cake", OvenSlotWithCake, nullptr},
      {Step::DragCakeToCustomer, Hint::Drag, "the cake to the customer", OvenSlotWithCake,
       CustomerOrderingDish({"SBc"})},
      {Step::TapHereToMakeWaffels, Hint::Tap, "the waffle maker", [] { return Child(Kitchen(), "WaffleMaker"); },
       nullptr},
      // The waffle street's first order.
      {Step::FirstCustomerInWaffleStreet, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnWaffleMaker, Hint::Tap, "the waffle maker", [] { return Child(Kitchen(), "WaffleMaker"); }, nullptr},
      {Step::WaitForWaffleToCook, Hint::None, "nothing (it waits)", nullptr, nullptr},
      // The ice-cream street's first order.
      {Step::WelcomeToTheFloatingIslands, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnTheCandyFlossIceCreamMaker, Hint::Tap, "the candy-floss maker",
       [] { return Child(Kitchen(), "CandyFlossMaker"); }, nullptr},
      {Step::WaitForCandyFloss, Hint::None, "nothing (it waits)", nullptr, nullptr},
      // The fish-and-chips street's first order.
      {Step::FirstCustomerFishAndChips, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnCod, Hint::Tap, "the cod box", [] { return Station("CodBox", "CodChunk_"); }, nullptr},
      {Step::TapOnbeerBatter, Hint::Tap, "the cod in the batter",
       [] {
         GameObject* bowls = Child(Kitchen(), "BeerBatter");
         for (int i = 0; Shown(bowls) && i < bowls->transform()->childCount(); ++i)
           if (GameObject* cod = ShownChild(bowls->transform()->GetChild(i)->gameObject(), "BeerBatter_Cod_Raw"))
             return cod;
         return static_cast<GameObject*>(nullptr);
       },
       nullptr},
      {Step::WaitForFryCod, Hint::None, "nothing (it waits)", nullptr, nullptr},
      // The waffle, ice-cream and fish-and-chips streets' first orders, from
      // their first dish on to its serve.
      {Step::DragWaffleToTable, Hint::Drag, "the baked waffle onto the slab", BakedWaffle, WaffleSlab},
      {Step::PlaceWaffleOnTable, Hint::Drag, "the baked waffle onto the slab", BakedWaffle, WaffleSlab},
      {Step::DragChocolateSyrup, Hint::Drag, "the chocolate syrup onto the waffle",
       [] { return Piece("ChocolateSyrupTray", "ChocolateSyrup_"); }, SlabWithWaffle},
      {Step::DragChocolateSyrupOnWaffle, Hint::Drag, "the chocolate syrup onto the waffle",
       [] { return Piece("ChocolateSyrupTray", "ChocolateSyrup_"); }, SlabWithWaffle},
      {Step::WaffleIsReady, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnWafflePlate, Hint::Tap, "the plates", [] { return Piece("PlateStack", "PlateChunk_"); }, nullptr},
      {Step::DragWaffleToPlate, Hint::Drag, "the waffle onto the plate", SlabWithWaffle,
       [] { return PlaceShowing("Plates", "Plate", ""); }},
      {Step::PlaceWaffleOnPlate, Hint::Drag, "the waffle onto the plate", SlabWithWaffle,
       [] { return PlaceShowing("Plates", "Plate", ""); }},
      {Step::ServeWaffleToCustomer, Hint::Drag, "the plated waffle to the customer",
       [] { return PlaceShowing("Plates", "Plate", "W"); }, CustomerOrderingDish({"WChs"})},
      {Step::TapOnCandyFlossWafer, Hint::Drag, "a cone into the first slot", CandyFlossCone, FirstIceCreamSlot},
      {Step::DropTheWaferConeOnTheSlot, Hint::Drag, "a cone into the first slot", CandyFlossCone, FirstIceCreamSlot},
      {Step::TapOnTheIceCreamMakerButtonStart, Hint::Tap, "the first slot's nozzle",
       [] { return Child(Kitchen(), "IcecreamMachine/Slot1/IceCreamMaker"); }, nullptr},
      {Step::TapOnTheIceCreamMakerButtonStop, Hint::Tap, "the first slot's nozzle",
       [] { return Child(Kitchen(), "IcecreamMachine/Slot1/IceCreamMaker"); }, nullptr},
      {Step::ShowIceCreamOverflowMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::ShowIceCreamMeltMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::AddSourPatch, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::PickTheSourPatch, Hint::Drag, "the sour patch onto the ice cream",
       [] { return Piece("SourPatchStation", "SourPatch_"); }, [] { return SlotHolding("IceCream"); }},
      {Step::DropTheSourPatchOnIceCream, Hint::Drag, "the sour patch onto the ice cream",
       [] { return Piece("SourPatchStation", "SourPatch_"); }, [] { return SlotHolding("IceCream"); }},
      {Step::ServeIceCreamToCustomer, Hint::Drag, "the ice cream to the customer",
       [] { return SlotHolding("SourPatch"); }, CustomerOrderingDish({"LSp"})},
      {Step::TapOnPlateFishAndChips, Hint::Tap, "the plates", [] { return Piece("PlateStack", "PlateChunk_"); },
       nullptr},
      // "Drag the cod onto the plate and the plate to the customer": the
      // plate holding the cod names the step's second half.
      {Step::DragCodToPlateAndServeItToCustomer, Hint::Drag,
       "the fried cod onto the plate, then the plate to the customer who ordered it",
       [] {
         GameObject* plate = PlaceShowing("Plates", "Plate", "Cod");
         return plate ? plate : OnPan("FryingPans", "Pan", "CodCooked");
       },
       [] {
         return PlaceShowing("Plates", "Plate", "Cod") ? CustomerOrderingDish({"Cod"})()
                                                       : PlaceShowing("Plates", "Plate", "");
       }},
      // The space street's first order.
      {Step::tapOnStarSteak, Hint::Tap, "the star steak", KitchenPart("Ingredient_StarSteak_Raw_"), nullptr},
      {Step::waitForStarSteakToCook, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnSpacePlate, Hint::Tap, "the plates", KitchenPart("PlateChunk_"), nullptr},
      {Step::dragStarSteakOnPlate, Hint::Drag, "the star steak onto the plate", [] { return PanLooking("StarSteak"); },
       PlateShowing("Plate", "Item")},
      {Step::dragStarSteakToCustomer, Hint::Drag, "the plated steak to the customer",
       PlateShowing("Plate", "Item", "Ss"), CustomerOrderingDish({"Space_Ss"})},
      // The taco street's first orders.
      {Step::LetsStartCookingTaco, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::DragPlainTortilla, Hint::Drag, "the tortilla to the taco maker", KitchenPart("PlainTortilla_Chunk"),
       KitchenPart("HardShellTacoMaker_")},
      {Step::ReleasePlainTortilla, Hint::Drag, "the tortilla to the taco maker", KitchenPart("PlainTortilla_Chunk"),
       KitchenPart("HardShellTacoMaker_")},
      {Step::TapOnHardShellTacoMaker, Hint::Tap, "the taco maker", KitchenPart("HardShellTacoMaker_"), nullptr},
      {Step::WaitFortacoToBeReady, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnPlates, Hint::Tap, "the plates", KitchenPart("PlateChunk"), nullptr},
      {Step::DragTacoOnPlate, Hint::Drag, "the taco onto the plate", KitchenPart("Taco_Cooked"),
       PlateShowing("Plates_", "Item")},
      {Step::DragTacoOnPlate2, Hint::Drag, "the taco onto the plate", KitchenPart("Taco_Cooked"),
       PlateShowing("Plates_", "Item")},
      {Step::TapOnGuacamole, Hint::Tap, "the guacamole", KitchenPart("Guacamole_Chunk"), nullptr},
      {Step::DragGuacamoleOnPlate, Hint::Drag, "the guacamole onto the taco", KitchenPart("Guacamole_Chunk"),
       PlateShowing("Plates_", "Item", "HardShellTaco")},
      {Step::TacoIsReadyToServe, Hint::Drag, "the taco to the customer",
       PlateShowing("Plates_", "Item", "HardShellTaco"), CustomerOrderingDish({"Taco_Hst"})},
      {Step::CollectCoinsTaco, Hint::Tap, "the coins", Coin, nullptr},
      {Step::LetsMakeSomeChips, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnChipsMaker, Hint::Tap, "the chips maker", KitchenPart("TortillaChipsMaker_"), nullptr},
      {Step::WaitForChipsToCook, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::AddGuacamoleOnChips, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::DragGuacamoleOnChips, Hint::Drag, "the guacamole onto the chips", KitchenPart("Guacamole_Chunk"),
       KitchenPart("NachoItem")},
      {Step::ReleaseGuacamoleOnChips, Hint::Drag, "the guacamole onto the chips", KitchenPart("Guacamole_Chunk"),
       KitchenPart("NachoItem")},
      {Step::ChipsIsReadyToServe, Hint::Drag, "the chips to the customer", KitchenPart("NachoItem"),
       CustomerOrderingDish({"Taco_Chp"})},
      // The tandoor street's first order.
      {Step::DragNanDough, Hint::Drag, "the naan dough into the oven", KitchenPart("RawNaan_"),
       KitchenPart("ClayOven")},
      {Step::TapOnPlateForNan, Hint::Tap, "the plates", KitchenPart("PlateChunk_"), nullptr},
      {Step::NanReadyDragToSlicer, Hint::Drag, "the naan to the slicer", KitchenPart("SlotItem"),
       KitchenPart("NaanSlicer_")},
      {Step::TapOnNanSlicer, Hint::Tap, "the naan slicer", KitchenPart("NaanSlicer_"), nullptr},
      {Step::DragNanToPlate, Hint::Drag, "the cut naan onto the plate",
       [] {
         GameObject* plate = InKitchen("CutNaanPlate", [](GameObject* p) { return Shown(Child(p, "Appetizer")); });
         return plate ? Child(plate, "Appetizer") : nullptr;
       },
       PlateShowing("Plate_", "PlateItem")},
      {Step::ServeNanToCustomer, Hint::Drag, "the naan to the customer", PlateShowing("Plate_", "PlateItem", "Naan"),
       CustomerOrderingDish({"Tandoor_N"})},
      // The pizza street's first orders.
      {Step::roundPizzatapOnTheBaseMsg, Hint::Tap, "the round base", KitchenPart("Ingredient_PizzaBaseRound_"),
       nullptr},
      {Step::roundPizzaAddSomeCheeseMsg, Hint::Drag, "the cheese onto the pizza", KitchenPart("PizzaCheese_"),
       PlateWithPizza},
      {Step::roundPizzaReadyForBakingMsg,
       Hint::Drag,
       "the pizza into an oven slot",
       PlateWithPizza,
       FreeOvenSlot,
       {"PizzaOven"}},
      {Step::roundPizzaPlaceInTheOvenMsg,
       Hint::Drag,
       "the pizza into an oven slot",
       PlateWithPizza,
       FreeOvenSlot,
       {"PizzaOven"}},
      {Step::roundPizzaIsBakingMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::roundPizzaIsDoneBakingMsg, Hint::Drag, "the baked pizza to the customer", PizzaInOven,
       CustomerOrderingDish({"RC"})},
      {Step::roundPizzaReadyToServeMsg, Hint::Drag, "the baked pizza to the customer", PizzaInOven,
       CustomerOrderingDish({"RC"})},
      {Step::roundPizzacollectMoneyMsg, Hint::Tap, "the coins", Coin, nullptr},
      {Step::chickenWingsCookingMsg, Hint::Tap, "the fryer", KitchenPart("Appetizer_Raw"), nullptr},
      {Step::pizzaInAdvanceBakeMsg, Hint::Tap, "the round base", KitchenPart("Ingredient_PizzaBaseRound_"), nullptr},
      {Step::pizzaInAdvanceAddCheeseMsg, Hint::Drag, "the cheese onto the pizza", KitchenPart("PizzaCheese_"),
       PlateWithPizza},
      {Step::pizzaInAdvancePlaceInOvenMsg,
       Hint::Drag,
       "the pizza into an oven slot",
       PlateWithPizza,
       FreeOvenSlot,
       {"PizzaOven"}},
      {Step::pizzaInAdvanceDragMsg,
       Hint::Drag,
       "the pizza into an oven slot",
       PlateWithPizza,
       FreeOvenSlot,
       {"PizzaOven"}},
      {Step::pizzaInAdvancewaitMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::pizzaInAdvanceReadyMsg, Hint::Drag, "the baked pizza onto a free plate", PizzaInOven, FreePizzaPlate},
      {Step::pizzaInAdvancePlaceItOnTheTableTopMsg, Hint::Drag, "the baked pizza onto a free plate", PizzaInOven,
       FreePizzaPlate},
      {Step::pizzaInAdvanceAnotherCustomerMsg, Hint::Drag, "the pizza to the customer", PlateWithPizza,
       CustomerOrderingDish({"RC"})},
      // The pizza street's olives (level 13).
      {Step::tomatoSaucePizzaBaseSelectMsg, Hint::Tap, "the round base", KitchenPart("Ingredient_PizzaBaseRound_"),
       nullptr},
      {Step::tomatoSaucePizzaAddCheeseMsg, Hint::Drag, "the cheese onto the pizza", KitchenPart("PizzaCheese_"),
       PlateWithPizza},
      {Step::tomatoSaucePizzaAddTomatoSauceToPizzaMsg, Hint::Drag, "the olives onto the pizza", KitchenPart("Olive_"),
       PlateWithPizza},
      {Step::putOliveOnPizza, Hint::Drag, "the olives onto the pizza", KitchenPart("Olive_"), PlateWithPizza},
      {Step::tomatoSaucePizzaPizzaInOvenMsg,
       Hint::Drag,
       "the pizza into an oven slot",
       PlateWithPizza,
       FreeOvenSlot,
       {"PizzaOven"}},
      {Step::tomatoSaucePizzaDragMsg,
       Hint::Drag,
       "the pizza into an oven slot",
       PlateWithPizza,
       FreeOvenSlot,
       {"PizzaOven"}},
      {Step::tomatoSaucePizzaWaitMsg, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tomatoSaucePizzaPizzaReadyMsg, Hint::Drag, "the baked pizza to the customer", PizzaInOven,
       CustomerOrderingDish({"RC"})},
      {Step::tomatoSaucePizzaServeToTheCustomerMsg, Hint::Drag, "the baked pizza to the customer", PizzaInOven,
       CustomerOrderingDish({"RC"})},
  };
  // The barbecue, bubble-tea, alpine, ramen, Brazil, popcorn and donut
  // streets' first orders.
  static const std::vector<Named_> more = {
      // Barbecue.
      {Step::customerOrderMashPotato, Hint::None, "nothing (it waits)", nullptr, nullptr},
      // A press on the mashed potato (as on the bun) is the start of the drag
      // the next step names; a tap alone brings the step back.
      {Step::tapOnMashPotato, Hint::Drag, "the mashed potato onto the side tray",
       [] { return Piece("MashedPotatoTray", "MashedPotato_"); }, [] { return OpenPlace("SideTrays", "SideTray"); }},
      {Step::dragMashPotatoToPlate, Hint::Drag, "the mashed potato onto the side tray",
       [] { return Piece("MashedPotatoTray", "MashedPotato_"); }, [] { return OpenPlace("SideTrays", "SideTray"); }},
      {Step::serveMashPotatoToCustomer, Hint::Drag, "the tray to the customer",
       [] { return PlaceShowing("SideTrays", "SideTray", "MashedPotato"); }, CustomerOrderingDish({"Mp"})},
      {Step::timeToBBQ, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnPorkChop, Hint::Tap, "the pork chops", [] { return Piece("PorkChopsTray", "PorkChopsRaw_"); },
       nullptr},
      {Step::porkChopCooking, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnPlate, Hint::Tap, "the plates", [] { return Child(Kitchen(), "PlateStack/PorkChopsPlatesChunk"); },
       nullptr},
      {Step::dragPorkChopOnPlate, Hint::Drag, "the grilled pork chop onto the plate",
       [] { return OnPan("Grills", "Grill", "PorkChops_Cooked"); }, [] { return PlaceShowing("Plates", "plate", ""); }},
      {Step::servePorkChopToCustomer, Hint::Drag, "the pork chop plate to the customer",
       [] { return PlaceShowing("Plates", "plate", "PorkChops"); }, CustomerOrderingDish({"Pc"})},
      // The barbecue's mac 'n' cheese with root beer (level 9) and corn dog
      // with grilled potatoes (level 17); a press on the root beer or the
      // potatoes starts the drag the next step names.
      {Step::macNCheeseOvenReady, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnOven, Hint::Tap, "the mac 'n' cheese oven",
       [] { return Child(Kitchen(), "MacNCheeseStation/Mac n cheese oven"); }, nullptr},
      {Step::waitForMacNCheeseCooking, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::canPutRootBeerOnMacNCheese, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnRootBeer, Hint::Drag, "the root beer onto the mac 'n' cheese", ReadyDrink, BakedMacNCheese},
      {Step::rootBeerOnThePlate, Hint::Drag, "the root beer onto the mac 'n' cheese", ReadyDrink, BakedMacNCheese},
      {Step::serveRootBeerToCustomer, Hint::Drag, "the mac 'n' cheese to the customer", MacNCheeseWithRootBeer,
       CustomerOrderingDish({"RbMc", "Mc"})},
      {Step::cornDogFryerAvailable, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnCornDogFryer, Hint::Tap, "the corn dog fryer",
       [] { return Child(Kitchen(), "CornDogPlate/Corn Dog Fryer"); }, nullptr},
      {Step::waitForCornDogCooking, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnGrilledPotatos, Hint::Drag, "the grilled potatoes onto the corn dog",
       [] { return Piece("GrilledZucchiniTray", "GrilledZucchini_"); }, FriedCornDog},
      {Step::dragGrilledPotatoOnCornDogPlate, Hint::Drag, "the grilled potatoes onto the corn dog",
       [] { return Piece("GrilledZucchiniTray", "GrilledZucchini_"); }, FriedCornDog},
      {Step::serveCornDogToCustomer, Hint::Drag, "the corn dog to the customer", CornDogWithPotatoes,
       CustomerOrderingDish({"Cd"})},
      // Bubble tea.
      {Step::LetsmakeBubbleTea, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnLimematcha, Hint::Tap, "the lime-matcha juice maker", LimeMatchaFruit, nullptr},
      {Step::WaitForLimeJuice, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapOnglass, Hint::Tap, "the glasses", [] { return Piece("GlassStack", "GlassChunk_"); }, nullptr},
      {Step::DragLimemtchaOnGlass, Hint::Drag, "the lime-matcha juice into the glass",
       [] { return Piece("JuiceMakers", "Lime_Matcha_Juice"); },
       [] { return PlaceShowing("GlassPlaces", "Glass", ""); }},
      {Step::PlaceLimematchaOnGlass, Hint::Drag, "the lime-matcha juice into the glass",
       [] { return Piece("JuiceMakers", "Lime_Matcha_Juice"); },
       [] { return PlaceShowing("GlassPlaces", "Glass", ""); }},
      {Step::CustomerWantsSomeBoba, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapAndHoldOnBoba, Hint::Tap, "the boba steamer",
       [] { return Child(Kitchen(), "BobaSteamer/BobaSteamerBody"); }, nullptr},
      {Step::WhileHolding, Hint::Tap, "the boba steamer",
       [] { return Child(Kitchen(), "BobaSteamer/BobaSteamerBody"); }, nullptr},
      {Step::DragBobaToGlass, Hint::Drag, "the boba into the glass",
       [] { return ShownChild(Child(Kitchen(), "BobaSteamer"), "Boba_", Drawn); },
       [] { return PlaceShowing("GlassPlaces", "Glass", ""); }},
      {Step::WhiledragingBoba, Hint::Drag, "the boba into the glass",
       [] { return ShownChild(Child(Kitchen(), "BobaSteamer"), "Boba_", Drawn); },
       [] { return PlaceShowing("GlassPlaces", "Glass", ""); }},
      {Step::DragWhippedcream, Hint::Drag, "the whipped cream onto the tea",
       [] { return Piece("WhippedCreamStation", "WhippedCream_"); },
       [] { return PlaceShowing("GlassPlaces", "Glass", ""); }},
      {Step::PlaceWhippedCream, Hint::Drag, "the whipped cream onto the tea",
       [] { return Piece("WhippedCreamStation", "WhippedCream_"); },
       [] { return PlaceShowing("GlassPlaces", "Glass", ""); }},
      {Step::ServerLimeTeaToCustomer, Hint::Drag, "the tea to the customer",
       [] { return PlaceShowing("GlassPlaces", "Glass", ""); }, CustomerOrderingDish({"Lmch"})},
      // Alpine.
      {Step::HelloWillTeachHowToMakeBratwurst, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::WeWillNeedToPrepareSausage, Hint::Tap, "the sausage maker",
       [] { return Piece("SausageMaker", "Switch_"); }, nullptr},
      {Step::ItWillTakeAMoment, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::SausageIsNowReadyTapToCook, Hint::Drag, "the sausage onto a grill pan",
       [] { return Piece("SausageMaker", "SausageRaw_"); }, [] { return OnPan("FryingPans", "Pan", ""); }},
      {Step::WaitUntilItIsRoasted, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::TapHereOnPlate, Hint::Tap, "the plates", [] { return Piece("PlateStack", "PlateChunk_"); }, nullptr},
      {Step::TapHereToTakeOnePretzelBun, Hint::Drag, "the pretzel bun onto the plate",
       [] { return Piece("PretzelBunStation", "Pretzel bun Raw_"); },
       [] { return PlaceShowing("Plates", "Plate", ""); }},
      {Step::PlacePretzelBunHere, Hint::Drag, "the pretzel bun onto the plate",
       [] { return Piece("PretzelBunStation", "Pretzel bun Raw_"); },
       [] { return PlaceShowing("Plates", "Plate", ""); }},
      {Step::TakeSausageFromPan, Hint::Drag, "the sausage into the bun",
       [] { return OnPan("FryingPans", "Pan", "SausageCooked"); }, [] { return PlaceShowing("Plates", "Plate", ""); }},
      {Step::PlaceSausageHere, Hint::Drag, "the sausage into the bun",
       [] { return OnPan("FryingPans", "Pan", "SausageCooked"); }, [] { return PlaceShowing("Plates", "Plate", ""); }},
      {Step::CustomerAlsoWantsKetchup, Hint::Drag, "the ketchup onto the bratwurst",
       [] { return Piece("KetchupStation", "Ketchup_"); }, [] { return PlaceShowing("Plates", "Plate", "Sausage"); }},
      {Step::PlaceKetchupHere, Hint::Drag, "the ketchup onto the bratwurst",
       [] { return Piece("KetchupStation", "Ketchup_"); }, [] { return PlaceShowing("Plates", "Plate", "Sausage"); }},
      {Step::BratwurstIsReadyToServe, Hint::Drag, "the bratwurst to the customer",
       [] { return PlaceShowing("Plates", "Plate", "Sausage"); }, CustomerOrderingDish({"Pre"})},
      // Ramen.
      {Step::ramenStreetFirstCusmtomer, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::dragOnigiri, Hint::Drag, "an onigiri onto the tray", [] { return Piece("OnigiriTray", "Onigiri_"); },
       [] { return OpenPlace("Trays", "TrayPlate"); }},
      {Step::releaseOnigiri, Hint::Drag, "an onigiri onto the tray", [] { return Piece("OnigiriTray", "Onigiri_"); },
       [] { return OpenPlace("Trays", "TrayPlate"); }},
      {Step::serveOnigiri, Hint::Drag, "the tray to the customer",
       [] { return PlaceShowing("Trays", "TrayPlate", "Onigiri"); }, CustomerOrderingDish({"Ramen_Og"})},
      {Step::ramenIntro, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnNoodles, Hint::Tap, "the raw noodles",
       [] { return Piece("FryingPans/NoodlesRawStation", "NoodlesRaw_"); }, nullptr},
      {Step::waitForNoodlesToBoil, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::tapOnBrothPot, Hint::Tap, "the broth pot", [] { return Child(Kitchen(), "Broth Pot"); }, nullptr},
      {Step::dragNoodles, Hint::Drag, "the noodles into the broth",
       [] { return OnPan("FryingPans", "Pan", "Noodles_Cooked"); }, [] { return PlaceShowing("Bowls", "Bowl", ""); }},
      {Step::releaseNoodles, Hint::Drag, "the noodles into the broth",
       [] { return OnPan("FryingPans", "Pan", "Noodles_Cooked"); }, [] { return PlaceShowing("Bowls", "Bowl", ""); }},
      {Step::serveRamenToCustomer, Hint::Drag, "the ramen to the customer",
       [] { return PlaceShowing("Bowls", "Bowl", "Noodles"); }, CustomerOrderingDish({"Ramen_No"})},
      // Brazil.
      {Step::brazilStreetLv1FirstCustomer, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::brazilStreetTapOnBroth, Hint::Tap, "the broth", [] { return Child(Kitchen(), "PrepTable/Broth"); },
       nullptr},
      {Step::brazilStreetTapOnBeans, Hint::Tap, "the beans", [] { return Child(Kitchen(), "PrepTable/Beans"); },
       nullptr},
      {Step::brazilStreetTapOnPork, Hint::Tap, "the pork", [] { return Child(Kitchen(), "PrepTable/Pork"); }, nullptr},
      {Step::brazilStreetTapOnBowl, Hint::Tap, "the pan", [] { return Station("PrepTable", "Cooking_Ingredient_"); },
       nullptr},
      {Step::brazilStreetWaitForFry, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::brazilStreetDragPotToPlate, Hint::Drag, "the pot onto the plate",
       [] { return OnPan("FryingPans", "Pan", "CookedFejioada"); },
       [] {
         // A laid plate shows its "Item"; only the foods on it draw.
         return ShownChild(Child(Kitchen(), "Plates"), "Plate_", [](GameObject* p) { return Shown(Child(p, "Item")); });
       }},
      {Step::brazilStreetDragOrangeToPlate, Hint::Drag, "the orange slices onto the feijoada",
       [] { return Child(Kitchen(), "Oranges_Bin"); }, [] { return PlaceShowing("Plates", "Plate_", "Feijoada"); }},
      {Step::brazilStreetDragPlateToCustomer, Hint::Drag, "the plate to the customer",
       [] { return PlaceShowing("Plates", "Plate_", "Feijoada"); }, CustomerOrderingDish({"Brazil_Pb", "Brazil_PB"})},
      {Step::brazilStreetLv3FirstCustomer, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::brazilStreetTapOnFryer, Hint::Tap, "the fryer",
       [] { return Child(Kitchen(), "AcarajeStation/DeepFryer"); }, nullptr},
      {Step::brazilStreetWaitForFrying, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::brazilStreetTapOnVattapa, Hint::Tap, "the vatapa", [] { return Piece("VatapaStation", "VatapaBowl_"); },
       nullptr},
      // Popcorn.
      {Step::popcornLv1FirstCustomer, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::popcornTapOnPopcornMaker, Hint::Tap, "the popcorn maker", [] { return Child(Kitchen(), "PopcornMaker"); },
       nullptr},
      {Step::popcornDragPopcornToBowl, Hint::Drag, "the popcorn into the mixing bowl",
       [] { return ShownChild(Child(Kitchen(), "PopcornBowls"), "PopcornBowl_"); },
       [] { return Child(Kitchen(), "PopcornMixSlab"); }},
      {Step::popcornDragLimeSugarSyrup, Hint::Drag, "the lime syrup onto the popcorn",
       [] { return Piece("LimeSugarSyrupStation", "LimeSugarSyrupPicker_"); },
       [] { return Child(Kitchen(), "PopcornMixSlab"); }},
      {Step::popcornTapOnPopcornPlate, Hint::Tap, "the paper bags", [] { return Piece("PlateStack", "PlateChunk_"); },
       nullptr},
      {Step::popcornDragPopcornToBucket, Hint::Drag, "the popcorn into the paper bag",
       [] { return Child(Kitchen(), "PopcornMixSlab"); }, [] { return PlaceShowing("Plates", "Plate", ""); }},
      {Step::popcornAddToppingOnPopcorn, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::popcornDragPretzelToBucket, Hint::Drag, "the pretzels onto the popcorn",
       [] { return Piece("PretzelStation", "PretzelPicker_"); }, [] { return PlaceShowing("Plates", "Plate", ""); }},
      {Step::popcornServerToCustomer, Hint::Drag, "the bag to the customer",
       [] { return PlaceShowing("Plates", "Plate", ""); }, CustomerOrderingDish({"Popcorn_R", "Popcorn_E"})},
      // Donut.
      {Step::donutLv1FirstCustomer, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::donutTapOnDonutBatter, Hint::Tap, "the donut batter",
       [] { return Piece("DonutBatterStation", "DonutDough_"); }, nullptr},
      {Step::donutTapOnDonutShaper, Hint::Tap, "the donut cutter",
       [] {
         return ShownChild(Child(Kitchen(), "DonutCutters"), "",
                           [](GameObject* c) { return Shown(Child(c, "RawDonut")); });
       },
       nullptr},
      {Step::donutWaitTillDonutCooks, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::donutTapOnPlate, Hint::Tap, "the plates", [] { return Piece("PlateStackStation", "PlateChunk_"); },
       nullptr},
      {Step::donutDragDonutToPlate, Hint::Drag, "the donut onto the plate",
       [] { return OnPan("DonutMaker", "DonutPan", "DonutBatter"); },
       [] { return PlaceShowing("Plates", "Plate_", ""); }},
      {Step::donutDragSprinkles, Hint::Drag, "the sprinkles onto the donut",
       [] { return Piece("SprinklesStation", "SprinklePicker_"); },
       [] { return PlaceShowing("Plates", "Plate_", "Donut"); }},
      {Step::donutServeToCustomer, Hint::Drag, "the plate to the customer",
       [] { return PlaceShowing("Plates", "Plate_", "Donut"); }, CustomerOrderingDish({"Donut_Db"})},
      {Step::donutLv3FirstCustomer, Hint::None, "nothing (it waits)", nullptr, nullptr},
      {Step::donutTapOnHotChocolateMachine, Hint::Tap, "the hot chocolate machine",
       [] { return Child(Kitchen(), "HotChocolateStation/HotChocolateDispener"); }, nullptr},
      // Brazil's and the donut street's third levels: the acaraje and the hot
      // chocolate go onto the dish the first order pairs them with.
      {Step::brazilStreetDragVattapaToPlate, Hint::Drag, "the acaraje onto the feijoada",
       [] { return ShownChild(Child(Kitchen(), "AcarajeTrays"), "Acaraje_", Drawn); },
       [] { return PlaceShowing("Plates", "Plate_", "Feijoada"); }},
      {Step::donutCanAddHotChocolate, Hint::Drag, "the hot chocolate onto the donut",
       [] { return ShownChild(Piece("HotChocolateStation", "HotChocolateMug"), "HotChocolateMugs_", Drawn); },
       [] { return PlaceShowing("Plates", "Plate_", "Donut"); }},
  };
  static const std::vector<Named_> all = [] {
    std::vector<Named_> with = steps;
    with.insert(with.end(), more.begin(), more.end());
    return with;
  }();
  return all;
}

const Named_* NamedBy(Step step) {
  for (const Named_& n : Steps())
    if (n.step == step) return &n;
  return nullptr;
}

struct WalkSetting {
  int width;
  int height;
  const char* language;    // as the settings save it
  const char* shotSuffix;  // ends the picture names
};
void PrintTo(const WalkSetting& s, std::ostream* out) { *out << s.width << "x" << s.height << " " << s.language; }

class LessonHandsJourney : public programtest::ProgramInProcessTest, public ::testing::WithParamInterface<WalkSetting> {
 protected:
  LessonHandsJourney() : ProgramInProcessTest("lesson-hands-journey", "LessonHandsPassword#1") {}
};

TEST_P(LessonHandsJourney, EveryStepPointsAtWhatItNamesAndNothingCoversIt) {
  const WalkSetting setting = GetParam();
  engine::Screen::SetSize(setting.width, setting.height);
  // The player's choice, as the settings' language list makes it; the next
  // test's program starts in English again.
  auto choose = [](const std::string& language) {
    Global::set_oldLanguageSelected(language);
    Localization::set_language(language);
  };
  choose(setting.language);
  struct BackToEnglish {
    std::function<void(const std::string&)> choose;
    ~BackToEnglish() { choose("English"); }
  } backToEnglish{choose};
  LessonWalk walk(NamedBy, setting.shotSuffix);
  autoplay::JourneyOptions journey;
  journey.levels = 5;
  // The pasta's serve steps leave no place free of every station at
  // 1280x720: the box and the guide then cover the least of them (smaller,
  // where that covers less), and here that is none of the stations the
  // first levels use, the coffee machine and the garlic-bread oven included.
  std::set<std::string> covered;
  int serveLooks = 0;
  journey.frame = [this, &walk, &covered, &serveLooks](float& stepped) {
    if (!StepFrame(stepped)) return false;
    walk.Look();
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    const Step step = tutorial.currentBoardingID();
    if ((step == Step::pastaReadyToServeMsg || step == Step::dropPastaHereMsg) &&
        Shown(tutorial.inGameOnBoardingObj(step)) && PlateWithPasta()) {
      ++serveLooks;
      GameObject* box = Child(tutorial.inGameOnBoardingObj(step), "Message Box");
      GameObject* girl = GameObject::Find("Girl");
      for (const char* station : {"BeverageManager", "GarlicBreadMachine", "RedSauceTrays", "PastaTrays", "FryingPans",
                                  "ToppingTrays", "DustBin"}) {
        GameObject* at = Child(Kitchen(), station);
        for (GameObject* cover : {box, girl})
          if (Shown(at) && Shown(cover) && OnScreen(cover).Overlaps(OnScreen(at)))
            covered.insert(InGameBoarding::ToString(step) + ": " + cover->name() + " " + Str(OnScreen(cover)) +
                           " covers " + station + " " + Str(OnScreen(at)));
      }
    }
    return true;
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  EXPECT_TRUE(outcome.won()) << outcome.failure;
  EXPECT_GT(serveLooks, 0) << "the pasta's serve step was never looked at";
  EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
  EXPECT_EQ(Localization::language(), setting.language);
  EXPECT_GT(walk.WordsLooked(), 0) << "the message box's words were never looked at";
  const std::vector<Step> expected{Step::firstCustomerCameMsg,    Step::tapOnPastaMsg,
                                   Step::firstEarningMsg,         Step::LevelResultHandOnBoarding,
                                   Step::LevelSelectionTapLevel1, Step::LevelSelectionTapLevel2,
                                   Step::achievementClaimBtn,     Step::canAddCheese,
                                   Step::makeGarlicBreadMsg,      Step::canAddOlives};
  const std::vector<std::string> seen = walk.Seen();
  for (Step step : expected)
    EXPECT_NE(std::find(seen.begin(), seen.end(), InGameBoarding::ToString(step)), seen.end())
        << InGameBoarding::ToString(step) << " never showed; seen: " << ::testing::PrintToString(seen);
  const std::vector<std::string> faults = walk.Faults();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, LessonHandsJourney,
                         ::testing::Values(WalkSetting{1280, 720, "English", ""}, WalkSetting{600, 800, "English", ""},
                                           WalkSetting{1280, 720, "German", "-de"},
                                           WalkSetting{600, 800, "German", "-de"}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height) +
                                  (std::string(p.param.language) == "English" ? ""
                                                                              : std::string("_") + p.param.language);
                         });

// A demo the player lets run out, its clock ending under its welcome: its
// last step says "Tap here to try again.", not "Well done!" (a lost demo was
// praised, and one lost under another step showed no last step and held the
// player in the kitchen for good); a tap on its box (which took the tap, the
// step waiting on one beside it) or anywhere opens the result, where its hand
// points at the retry button, and the player goes on from the result to
// level 1. Walked at a desktop and a phone size.
class LostDemo : public programtest::ProgramInProcessTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  LostDemo() : ProgramInProcessTest("lost-demo", "LostDemo#1") {}
};

TEST_P(LostDemo, ItsLastStepOffersATryAgainWhoseHandPointsAtRetry) {
  engine::Screen::SetSize(GetParam().first, GetParam().second);
  LessonWalk walk(NamedBy);
  autoplay::JourneyOptions journey;
  journey.levels = 1;
  // The demo's last steps in the order they showed, with their words.
  std::vector<std::string> ends;
  bool clockCut = false, boxRefusesTheTap = false;
  journey.frame = [&](float& stepped) {
    if (!StepFrame(stepped)) return false;
    walk.Look();
    // The first demo's clock runs out a second after its welcome shows,
    // under the welcome: nothing is served in time.
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    const Step step = tutorial.currentBoardingID();
    if (!clockCut && ServerDataHandler::OpenDemoLevel() && step == Step::firstCustomerCameMsg &&
        Shown(tutorial.inGameOnBoardingObj(step)) && CustomerHandler::instance()) {
      LevelData::levelTimer = CustomerHandler::instance()->time + 1.0f;
      clockCut = true;
    }
    if ((step == Step::LevelResultHandOnBoarding || step == Step::LevelResultHandOnBoardingRetry) &&
        Shown(tutorial.inGameOnBoardingObj(step))) {
      // A tap on the box that says "tap here" is the step's: the box took it.
      GameObject* message = tutorial.inGameOnBoardingObj(step);
      GameObject* box = Child(message, "Message Box");
      if (Shown(box) && engine::ui::EventSystem::current())
        for (const Vector2& at : {OnScreen(box).center(), OnScreen(Child(message, "Text")).center()}) {
          const std::vector<engine::ui::RaycastResult> hits = engine::ui::EventSystem::current()->RaycastAll(at);
          const bool dark = !hits.empty() && hits.front().gameObject &&
                            engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(
                                hits.front().gameObject.get()) == Child(message, "Dark Screen");
          if (!dark) boxRefusesTheTap = true;
        }
      GameObject* words = Child(tutorial.inGameOnBoardingObj(step), "Text");
      auto* text = words ? words->GetComponent<engine::ui::Text>() : nullptr;
      const std::string seen = InGameBoarding::ToString(step) + ": " + (text ? text->text() : "");
      if (ends.empty() || ends.back() != seen) ends.push_back(seen);
    }
    return true;
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  EXPECT_TRUE(clockCut) << "the demo never played";
  EXPECT_FALSE(boxRefusesTheTap) << "a tap on the box that says \"tap here\" is not the step's";
  EXPECT_TRUE(outcome.won()) << outcome.failure;
  EXPECT_EQ(ends, std::vector<std::string>{InGameBoarding::ToString(Step::LevelResultHandOnBoardingRetry) + ": " +
                                           Localization::Get("onboardingResultHandRetry")})
      << "the lost demo's end";
  const std::vector<std::string> seen = walk.Seen();
  EXPECT_NE(std::find(seen.begin(), seen.end(), InGameBoarding::ToString(Step::LevelResultHandOnBoardingRetry)),
            seen.end())
      << "the try-again step was never looked at with the result";
  const std::vector<std::string> faults = walk.Faults();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, LostDemo, ::testing::Values(std::pair{1280, 720}, std::pair{600, 800}),
                         [](const auto& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

// The other streets' first lessons, each as a new player of the street meets
// them: a fresh profile that reaches the street, its level 1 (or the level
// named) played by the bot following the lessons. About half a second of the
// machine's time a street and size, under a second where the bot reads each
// step before doing what its hint shows.
struct StreetLessons {
  int street;
  std::vector<Step> first;  // the street's first steps, each of which must show
  // The bot does only what the hints show, at the spots they show, after
  // reading each step as a player does: every step is then passed by the
  // gesture its hint shows, and stays long enough to be looked at.
  bool followingHints = false;
  int level = 1;  // the street's level whose lessons these are
  // Marks done what the player learnt on the street's earlier levels; none for level 1.
  void (*learntBefore)() = nullptr;
  // Whether the lessons were passed to their end; not looked at when none.
  bool (*passed)() = nullptr;
  // The drag steps whose hint must have run on to a customer (a serve step
  // that lays its dish first, on the same step).
  std::vector<Step> onToTheCustomer{};
};
struct StreetSetting {
  StreetLessons lessons;
  int width;
  int height;
};
void PrintTo(const StreetSetting& s, std::ostream* out) {
  *out << "street " << s.lessons.street << " level " << s.lessons.level << " at " << s.width << "x" << s.height;
}

class StreetLessonHands : public programtest::ProgramInProcessTest,
                          public ::testing::WithParamInterface<StreetSetting> {
 protected:
  StreetLessonHands() : ProgramInProcessTest("street-lesson-hands", "StreetLessonHands#1") {}
};

TEST_P(StreetLessonHands, TheStreetsFirstLessonsPointAtWhatTheyNameAndNothingCoversIt) {
  const StreetSetting setting = GetParam();
  const int street = setting.lessons.street;
  engine::Screen::SetSize(setting.width, setting.height);
  Global::citiesUnlocked[static_cast<size_t>(street)] = true;
  LessonWalk walk(NamedBy);
  autoplay::PlayOptions play;
  play.street = street;
  play.bot.street = street;
  play.followLessons = true;
  play.bot.followLessonHints = setting.lessons.followingHints;
  if (setting.lessons.learntBefore) setting.lessons.learntBefore();
  // The first lessons come with the first customers; the rest of the level is not looked at.
  // A bot that reads each step first takes longer over them.
  const int kFrames = 60 * (setting.lessons.followingHints ? 60 : 30);
  int frames = 0;
  play.frame = [this, &walk, &frames, kFrames](float& stepped) {
    if (++frames > kFrames || !backends_->BeginFrame(stepped)) return false;
    engine_.Step(stepped);
    backends_->EndFrame();
    walk.Look();
    return true;
  };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, setting.lessons.level}, play);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  const std::vector<std::string> seen = walk.Seen();
  for (Step step : setting.lessons.first)
    EXPECT_NE(std::find(seen.begin(), seen.end(), InGameBoarding::ToString(step)), seen.end())
        << InGameBoarding::ToString(step) << " never showed; seen: " << ::testing::PrintToString(seen);
  if (setting.lessons.passed) {
    EXPECT_TRUE(setting.lessons.passed())
        << "the lessons were not passed to their end; seen: " << ::testing::PrintToString(seen);
  }
  for (Step step : setting.lessons.onToTheCustomer) {
    const std::set<std::string> targets = walk.DragTargets(step);
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(),
                            [](const std::string& target) { return StartsWith(target, "Customer"); }))
        << InGameBoarding::ToString(step) << "'s hint never ran on to the customer; it ran to "
        << ::testing::PrintToString(targets);
  }
  const std::vector<std::string> faults = walk.Faults();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

// The bakery's drag steps pass the frame the bot's press begins (the tap of
// the step before starts it): they are looked at in their first frames.
const StreetLessons kBakery{
    3,
    {Step::TapOnSquareBaseCake, Step::TapOnButterCream, Step::DragOnButterCream, Step::SelectTheButterCreamCake,
     Step::DragOnBakersOven, Step::WaitForCakeToBake, Step::DragCakeToCustomer, Step::TapHereToMakeWaffels}};

// The waffle, ice-cream and fish-and-chips streets' first orders, to their
// serve, the bot following the hints (the fish-and-chips lesson ends only
// once its plate reached the customer).
const StreetLessons kWaffles{8,
                             {Step::FirstCustomerInWaffleStreet, Step::TapOnWaffleMaker, Step::WaitForWaffleToCook,
                              Step::DragWaffleToTable, Step::DragChocolateSyrup, Step::WaffleIsReady,
                              Step::TapOnWafflePlate, Step::DragWaffleToPlate, Step::ServeWaffleToCustomer},
                             true,
                             1,
                             nullptr,
                             [] { return Global::isLevel_1_OnboardingInWaffleStreetDone(); }};

const StreetLessons kIceCream{
    9,
    {Step::WelcomeToTheFloatingIslands, Step::TapOnTheCandyFlossIceCreamMaker, Step::WaitForCandyFloss,
     Step::TapOnCandyFlossWafer, Step::TapOnTheIceCreamMakerButtonStart, Step::TapOnTheIceCreamMakerButtonStop,
     Step::ShowIceCreamOverflowMsg, Step::ShowIceCreamMeltMsg, Step::AddSourPatch, Step::PickTheSourPatch,
     Step::ServeIceCreamToCustomer},
    true,
    1,
    nullptr,
    [] { return Global::IsLevel1_IceCreamStreetOnboardinDone(); }};
// The bubble-tea street's boba is steamed by holding the steamer: the bot
// that follows the hints keeps its finger down while "keep holding" points
// where it rests. The glass step, passed within a few frames of its tap, is
// looked at from its first frame.
const StreetLessons kBubbleTea{
    10,
    {Step::LetsmakeBubbleTea, Step::TapOnLimematcha, Step::WaitForLimeJuice, Step::TapOnglass,
     Step::DragLimemtchaOnGlass, Step::CustomerWantsSomeBoba, Step::TapAndHoldOnBoba, Step::WhileHolding,
     Step::DragBobaToGlass, Step::DragWhippedcream, Step::ServerLimeTeaToCustomer},
    true};
const StreetLessons kFishAndChips{
    11,
    {Step::FirstCustomerFishAndChips, Step::TapOnCod, Step::TapOnbeerBatter, Step::WaitForFryCod,
     Step::TapOnPlateFishAndChips, Step::DragCodToPlateAndServeItToCustomer},
    true,
    1,
    nullptr,
    [] { return Global::Islevel_1_FishAndOnboardingDone(); },
    {Step::DragCodToPlateAndServeItToCustomer}};

const StreetLessons kBarbecue{6,
                              {Step::customerOrderMashPotato, Step::tapOnMashPotato, Step::serveMashPotatoToCustomer,
                               Step::timeToBBQ, Step::tapOnPorkChop, Step::porkChopCooking, Step::tapOnPlate,
                               Step::dragPorkChopOnPlate, Step::servePorkChopToCustomer},
                              true};
const StreetLessons kAlpine{12,
                            {Step::HelloWillTeachHowToMakeBratwurst, Step::WeWillNeedToPrepareSausage,
                             Step::ItWillTakeAMoment, Step::SausageIsNowReadyTapToCook, Step::WaitUntilItIsRoasted,
                             Step::TapHereOnPlate, Step::TapHereToTakeOnePretzelBun, Step::TakeSausageFromPan,
                             Step::CustomerAlsoWantsKetchup, Step::BratwurstIsReadyToServe},
                            true};
const StreetLessons kRamen{
    15,
    {Step::ramenStreetFirstCusmtomer, Step::dragOnigiri, Step::serveOnigiri, Step::ramenIntro, Step::tapOnNoodles,
     Step::waitForNoodlesToBoil, Step::tapOnBrothPot, Step::dragNoodles, Step::serveRamenToCustomer},
    true};
const StreetLessons kBrazil{
    18,
    {Step::brazilStreetLv1FirstCustomer, Step::brazilStreetTapOnBroth, Step::brazilStreetTapOnBeans,
     Step::brazilStreetTapOnPork, Step::brazilStreetTapOnBowl, Step::brazilStreetWaitForFry,
     Step::brazilStreetDragPotToPlate, Step::brazilStreetDragOrangeToPlate, Step::brazilStreetDragPlateToCustomer},
    true};
const StreetLessons kPopcorn{
    19,
    {Step::popcornLv1FirstCustomer, Step::popcornTapOnPopcornMaker, Step::popcornDragPopcornToBowl,
     Step::popcornDragLimeSugarSyrup, Step::popcornTapOnPopcornPlate, Step::popcornDragPopcornToBucket,
     Step::popcornAddToppingOnPopcorn, Step::popcornDragPretzelToBucket, Step::popcornServerToCustomer},
    true};
// The donut street's wait while the first donut fries has no message of
// its own: it becomes the current step and shows nothing.
const StreetLessons kDonuts{
    20,
    {Step::donutLv1FirstCustomer, Step::donutTapOnDonutBatter, Step::donutTapOnDonutShaper, Step::donutTapOnPlate,
     Step::donutDragDonutToPlate, Step::donutDragSprinkles, Step::donutServeToCustomer},
    true};

// Their third levels' lessons: the acaraje and the hot chocolate, up to the
// drag that puts them on the dish the first order pairs them with (plated by
// the player between the steps); the lesson ends with that drag.
const StreetLessons kBrazilLevel3{
    18,
    {Step::brazilStreetLv3FirstCustomer, Step::brazilStreetTapOnFryer, Step::brazilStreetWaitForFrying,
     Step::brazilStreetTapOnVattapa, Step::brazilStreetDragVattapaToPlate},
    true,
    3,
    [] { Global::set_BrazilStreetLv1OnboardingDone(true); },
    [] { return std::get<bool>(Global::FindProperty(Global::brazilStreetLv3Onboarding)->get()); }};
const StreetLessons kDonutsLevel3{
    20,      {Step::donutLv3FirstCustomer, Step::donutTapOnHotChocolateMachine, Step::donutCanAddHotChocolate},
    true,    3,
    nullptr, [] { return Global::Islevel_3_DonutOnboardingDone(); }};

const StreetLessons kSpace{14,
                           {Step::tapOnStarSteak, Step::waitForStarSteakToCook, Step::tapOnSpacePlate,
                            Step::dragStarSteakOnPlate, Step::dragStarSteakToCustomer}};
const StreetLessons kTaco{
    16,
    {Step::LetsStartCookingTaco, Step::DragPlainTortilla, Step::TapOnHardShellTacoMaker, Step::TapOnPlates,
     Step::DragTacoOnPlate, Step::TapOnGuacamole, Step::TacoIsReadyToServe, Step::CollectCoinsTaco,
     Step::LetsMakeSomeChips, Step::TapOnChipsMaker, Step::WaitForChipsToCook, Step::AddGuacamoleOnChips,
     Step::DragGuacamoleOnChips, Step::ChipsIsReadyToServe}};
const StreetLessons kTandoor{17,
                             {Step::DragNanDough, Step::NanReadyDragToSlicer, Step::TapOnNanSlicer,
                              Step::DragNanToPlate, Step::ServeNanToCustomer}};
const StreetLessons kPizza{
    1,
    {Step::roundPizzatapOnTheBaseMsg, Step::roundPizzaAddSomeCheeseMsg, Step::roundPizzaReadyForBakingMsg,
     Step::roundPizzaIsBakingMsg, Step::roundPizzacollectMoneyMsg, Step::chickenWingsCookingMsg,
     Step::pizzaInAdvanceBakeMsg, Step::pizzaInAdvanceAddCheeseMsg, Step::pizzaInAdvancePlaceInOvenMsg,
     Step::pizzaInAdvancewaitMsg, Step::pizzaInAdvanceAnotherCustomerMsg},
    true};

const StreetLessons kBarbecueLevel9{6,
                                    {Step::macNCheeseOvenReady, Step::tapOnOven, Step::canPutRootBeerOnMacNCheese,
                                     Step::tapOnRootBeer, Step::rootBeerOnThePlate, Step::serveRootBeerToCustomer},
                                    true,
                                    9,
                                    [] {
                                      Global::set_isMashPotatoOnBoardingDone(true);
                                      Global::set_isGrilledCornOnBoardingDone(true);
                                    }};
const StreetLessons kBarbecueLevel17{6,
                                     {Step::cornDogFryerAvailable, Step::tapOnCornDogFryer, Step::tapOnGrilledPotatos,
                                      Step::dragGrilledPotatoOnCornDogPlate, Step::serveCornDogToCustomer},
                                     true,
                                     17,
                                     [] {
                                       Global::set_isMashPotatoOnBoardingDone(true);
                                       Global::set_isGrilledCornOnBoardingDone(true);
                                       Global::set_isMacNCheeseOnBoardingDone(true);
                                     }};

// The pizza street's olives, on the level that brings them.
const StreetLessons kPizzaLevel3{1,
                                 {Step::tomatoSaucePizzaBaseSelectMsg, Step::tomatoSaucePizzaAddCheeseMsg,
                                  Step::tomatoSaucePizzaAddTomatoSauceToPizzaMsg, Step::tomatoSaucePizzaPizzaInOvenMsg,
                                  Step::tomatoSaucePizzaWaitMsg, Step::tomatoSaucePizzaPizzaReadyMsg},
                                 true,
                                 3,
                                 [] { Global::set_isPizzaFirstOrderOnBoardingDone(true); }};

std::vector<StreetSetting> StreetSettings() {
  std::vector<StreetSetting> settings;
  for (const StreetLessons* street :
       {&kBakery, &kWaffles, &kIceCream, &kBubbleTea,   &kFishAndChips,   &kBarbecue,       &kAlpine,
        &kRamen,  &kBrazil,  &kPopcorn,  &kDonuts,      &kBrazilLevel3,   &kDonutsLevel3,   &kSpace,
        &kTaco,   &kTandoor, &kPizza,    &kPizzaLevel3, &kBarbecueLevel9, &kBarbecueLevel17})
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{600, 800}})
      settings.push_back({*street, width, height});
  return settings;
}

INSTANTIATE_TEST_SUITE_P(FirstLessons, StreetLessonHands, ::testing::ValuesIn(StreetSettings()), [](const auto& p) {
  const int level = p.param.lessons.level;
  return "street" + std::to_string(p.param.lessons.street) + (level == 1 ? "" : "_level" + std::to_string(level)) +
         "_" + std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
});

// The serve steps of the barbecue and ramen streets with another customer
// standing first at the counter, one whose callout shows something else: the
// hint ends at the customer who ordered the dish the step hands over (as the
// callouts show it), not at the first one. The other customer stands well
// apart from the rest, the bot following the hints as a player does.
struct ServeWithAnotherFirst {
  int street;
  std::vector<Step> serves;
  int otherProduct;  // what the customer standing first wants
};
void PrintTo(const ServeWithAnotherFirst& s, std::ostream* out) { *out << "street " << s.street; }

class ServeHintsWithAnotherCustomerFirst : public programtest::ProgramInProcessTest,
                                           public ::testing::WithParamInterface<ServeWithAnotherFirst> {
 protected:
  ServeHintsWithAnotherCustomerFirst() : ProgramInProcessTest("serve-hints-another-first", "ServeHints#1") {}
};

// A customer at the counter that wants `product`, first among the customers,
// a few steps to the side of `beside`; it never leaves.
GameObject* CustomerWanting(int product, const GameObject* beside) {
  GameObject* customers = GameObject::Find("Customers");
  GameObject* other = GameObject::Create("Customer_Other", customers->transform());
  other->transform()->SetSiblingIndex(0);
  const engine::Vector3 at = beside->transform()->position();
  other->transform()->set_position({at.x + (at.x > 0 ? -4.0f : 4.0f), at.y, at.z});
  // Where it stands on the screen; it takes no touch.
  auto* body = other->AddComponent<engine::BoxCollider2D>();
  body->set_size({1.5f, 2.5f});
  body->set_enabled(false);
  GameObject::Create("ItemPlace", other->transform());
  GameObject::Create(std::to_string(product), other->transform());
  return other;
}

TEST_P(ServeHintsWithAnotherCustomerFirst, TheServeHintEndsAtTheCustomerWhoOrderedTheDish) {
  const ServeWithAnotherFirst setting = GetParam();
  engine::Screen::SetSize(1280, 720);
  Global::citiesUnlocked[static_cast<size_t>(setting.street)] = true;
  LessonWalk walk(NamedBy);
  autoplay::PlayOptions play;
  play.street = setting.street;
  play.bot.street = setting.street;
  play.followLessons = true;
  play.bot.followLessonHints = true;
  GameObject* other = nullptr;
  std::set<Step> servedWithAnotherFirst;
  int frames = 0;
  play.frame = [&](float& stepped) {
    if (++frames > 60 * 60 || !backends_->BeginFrame(stepped)) return false;
    engine_.Step(stepped);
    backends_->EndFrame();
    // From the moment the first customer's order shows, before any serve
    // step, the other customer stands first at the counter.
    if (!other)
      if (GameObject* first = CustomerAtTheCounter(); first && ShownChild(first, "", [](GameObject* c) {
                                                        return !c->name().empty() &&
                                                               std::isdigit(static_cast<unsigned char>(c->name()[0]));
                                                      }))
        other = CustomerWanting(setting.otherProduct, first);
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    const Step step = tutorial.currentBoardingID();
    if (other && std::find(setting.serves.begin(), setting.serves.end(), step) != setting.serves.end() &&
        Shown(tutorial.inGameOnBoardingObj(step)))
      servedWithAnotherFirst.insert(step);
    walk.Look();
    return true;
  };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, play);
  EXPECT_TRUE(outcome.started) << autoplay::Describe(outcome);
  for (Step step : setting.serves)
    EXPECT_TRUE(servedWithAnotherFirst.count(step)) << InGameBoarding::ToString(step) << " never showed";
  const std::vector<std::string> faults = walk.Faults();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(
    BarbecueAndRamen, ServeHintsWithAnotherCustomerFirst,
    ::testing::Values(
        ServeWithAnotherFirst{6, {Step::serveMashPotatoToCustomer, Step::servePorkChopToCustomer}, Products::Cd},
        ServeWithAnotherFirst{15, {Step::serveOnigiri, Step::serveRamenToCustomer}, Products::Ramen_Ty}),
    [](const auto& p) { return "street" + std::to_string(p.param.street); });

}  // namespace lessonhands
