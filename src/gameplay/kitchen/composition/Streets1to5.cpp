// Plate composition of the pizza, tex-mex, bakery, sandwich and oriental
// streets (1 to 5).

#include <algorithm>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/kitchens/PizzaKitchen.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/CompositionDetail.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"
#include "gameplay/level/sprites/SandwichKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace composition;
using Tail = ProductManager::PlateTail;

namespace {

// ------------------------------------------------------------------ pizza

constexpr int kRoundBase = Ingredients::Ingredient_PizzaBaseRound;        // 7
constexpr int kTriangleBase = Ingredients::Ingredient_PizzaBaseTriangle;  // 9
constexpr int kCheese = Ingredients::Ingredient_PizzaCheese;              // 10
constexpr int kOlive = Ingredients::Ingredient_PizzaOlive;                // 11
constexpr int kPepperoni = Ingredients::Ingredient_PizzaPepperoni;        // 12
constexpr int kJalapeno = Ingredients::Ingredient_PizzaJalapeno;          // 13

// Ids 7 to 9 count as bases. The square base, id 8, has no constant of its own here, so the test
// relies on the three base ids staying consecutive.
bool IsPizzaBase(int id) { return id >= kRoundBase && id <= kTriangleBase; }

// Slots 1 and 3 take the square base's left-hand pictures.
bool IsLeftPizzaSlot(int slot) { return slot == 1 || slot == 3; }

// Can be null; callers then leave the holder or piece with the picture it already has.
const PizzaPlateSprites* PizzaSprites() { return contracts::Get<contracts::PizzaKitchen>().plateSprites(); }

// The base holder's picture: holder 0 round, 1 square, 2 triangle.
void GivePizzaBasePicture(engine::GameObject* holder, int holderIndex, int slot) {
  const PizzaPlateSprites* sprites = PizzaSprites();
  if (!sprites) return;
  switch (holderIndex) {
    case 0:
      SetPicture(holder, sprites->roundPizzaBaseSprites, PictureLevel(0));
      break;
    case 1:
      SetPicture(holder, IsLeftPizzaSlot(slot) ? sprites->squarePizzaBaseLeftSprites : sprites->squarePizzaBaseSprites,
                 PictureLevel(1));
      break;
    case 2:
      SetPicture(holder, sprites->trianglePizzaBaseSprites, PictureLevel(2));
      break;
    default:
      break;
  }
}

// Here base is the holder index (0 round, 1 square, otherwise triangle), not an ingredient id.
// Only cheese on the square base depends on the slot; the other toppings use one picture set per
// base shape. Null means the topping is unknown, and the caller then leaves the piece's picture
// alone.
const std::vector<engine::SpritePtr>* PizzaToppingPictures(const PizzaPlateSprites& s, int topping, int base,
                                                           int slot) {
  switch (topping) {
    case kCheese:
      if (base == 0) return &s.roundPizzaCheeseSprites;
      if (base == 1) return (slot == 0 || slot == 2) ? &s.squarePizzaCheeseSprites : &s.squarePizzaCheeseLeftSprites;
      return &s.trianglePizzaCheeseSprites;
    case kOlive:
      return base == 0   ? &s.roundPizzaOliveSprites
             : base == 1 ? &s.squarePizzaOliveSprites
                         : &s.trianglePizzaOliveSprites;
    case kPepperoni:
      return base == 0   ? &s.roundPizzaPepperoniSprites
             : base == 1 ? &s.squarePizzaPepperoniSprites
                         : &s.trianglePizzaPepperoniSprites;
    case kJalapeno:
      return base == 0   ? &s.roundPizzaJalapenoSprites
             : base == 1 ? &s.squarePizzaJalapenoSprites
                         : &s.trianglePizzaJalapenoSprites;
    default:
      return nullptr;
  }
}

// Works inside the holder of the base already on the plate, so pizzaBaseIndex must be set first.
// The loop does not stop at the first match: a topping made of several pieces has all of those
// directly under the holder switched on. Ids run on from the bases, so cheese, id 10, reads level
// entry 10 - 7 = 3 and jalapeno, id 13, reads entry 6.
void ShowPizzaTopping(ProductManager& plate, int topping) {
  engine::GameObject* holder = ChildAt(plate.item.get(), plate.pizzaBaseIndex);
  if (!holder) return;
  const int slot = SlotId(plate);
  const PizzaPlateSprites* sprites = PizzaSprites();
  const engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* piece = t->GetChild(i)->gameObject();
    if (IngredientOf(piece) != topping) continue;
    piece->SetActive(true);
    // The piece is already active at this point, so a topping still appears when there are no
    // plate sprites; it just keeps its own picture.
    if (sprites) {
      if (const auto* pictures = PizzaToppingPictures(*sprites, topping, plate.pizzaBaseIndex, slot))
        SetPicture(piece, *pictures, PictureLevel(topping - kRoundBase));
    }
    // Only pepperoni on the square base needs its transform adjusted. Both branches write rotation
    // and scale in full, so the result does not depend on what an earlier pizza left on the piece.
    if (topping == kPepperoni && plate.pizzaBaseIndex == 1) {
      // The slices are laid onto the left-hand square base of slots 1 and 3.
      if (IsLeftPizzaSlot(slot)) {
        piece->transform()->set_localEulerAngles({33.0f, 25.0f, 0.0f});
        piece->transform()->set_localScale({1.0f, 1.0f, 1.0f});
      } else {
        piece->transform()->set_localEulerAngles({0.0f, 0.0f, 0.0f});
        piece->transform()->set_localScale({0.95f, 0.95f, 0.0f});
      }
    }
  }
}

// Tex-mex and oriental plates share ComposeMainAndSides and differ only in this data, the starting
// price and the product check passed along with it.
constexpr MainAndSides kTexMex{Ingredients::Ingredient_Quesadilla, Ingredients::Ingredient_SourCream,
                               Ingredients::Ingredient_Rice, SoundState::SFX_PLATE_ON_PLATE};
constexpr MainAndSides kOriental{Ingredients::Ingredient_AsianTofu, Ingredients::Ingredient_AsianBokChoy,
                                 Ingredients::Ingredient_AsianNoodles, SoundState::SFX_ASIAN_FOOD_ON_PLATE};
// The oriental plates start from a fixed price in coins.
constexpr int kOrientalStartingPrice = 7;

// ------------------------------------------------------------------ sandwich

constexpr int kBread = Ingredients::Ingredient_SandwichBread;  // 28
// A sandwich has up to eight layer positions under its holder.
constexpr int kSandwichLayers = 8;

// Lays out the whole stack again from the layers now showing, so it must run after a new layer has
// been activated. With shown layers at positions 6, 3 and 0 and Y offsets of 0.1, 0.2 and 0.3 for
// them, the heights become 0.1, 0.3 and 0.6. Does nothing without a holder or when the kitchen
// layout is not present.
void StackSandwich(const ProductManager& plate) {
  engine::GameObject* holder = plate.item.get();
  contracts::SandwichKitchen& layout = contracts::Get<contracts::SandwichKitchen>();
  if (!holder || !layout.Present()) return;
  const std::vector<float>& offsetX = layout.sandwich_Item_OffsetForX();
  const std::vector<float>& offsetY = layout.sandwich_Item_OffsetForY();
  // Takes the smaller of eight and the real child count, which keeps the index below valid. With
  // ten children, positions 7 down to 0 are placed and the last two are not moved.
  const int positions = std::min(kSandwichLayers, holder->transform()->childCount());
  float height = 0.0f;
  // From the last position (the bottom slice) to the first, each shown layer
  // rising by its own height above the ones before it.
  for (int position = positions - 1; position >= 0; --position) {
    engine::GameObject* layer = ChildAt(holder, position);
    // Hidden layers add no height, so an absent filling leaves no gap. The test also covers the
    // parents: under an inactive holder no layer would be placed at all.
    if (!layer->activeInHierarchy()) continue;
    const size_t p = static_cast<size_t>(position);
    // The offset lists may be shorter than the stack. A position without a Y offset sits at the
    // height of the layer below it, and one without an X offset is centred at 0.
    if (p < offsetY.size()) height += offsetY[p];
    const float x = p < offsetX.size() ? offsetX[p] : 0.0f;
    layer->transform()->set_localPosition({x, height, 0.0f});
  }
}

// Matches layers by object name rather than ingredient id, so renaming a child in the scene
// silently stops its picture from being set. The bread slices are not listed and keep the pictures
// given when the sandwich was started.
void GiveSandwichFillingPictures(const ProductManager& plate) {
  engine::GameObject* holder = plate.item.get();
  auto* sprites = FindHolder<SandwichKitchenManagerSprites>();
  if (!holder || !sprites) return;
  const engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* layer = t->GetChild(i)->gameObject();
    if (!layer->activeInHierarchy()) continue;
    const std::string& name = layer->name();
    // The fillings always show their first picture, whatever their level.
    if (name == "Onion")
      SetPicture(layer, sprites->onionSprites, 0);
    else if (name == "Ham")
      SetPicture(layer, sprites->hamSprites, 0);
    else if (name == "Lettuce")
      SetPicture(layer, sprites->lettuceSprites, 0);
    else if (name == "Tomato")
      SetPicture(layer, sprites->tomatoSprites, 0);
    else if (name == "Avocado")
      SetPicture(layer, sprites->avocadoSprites, 0);
    else if (name == "Cheese")
      SetPicture(layer, sprites->cheeseSprites, 0);
  }
}

// ------------------------------------------------------------------ bakery

constexpr int kSquareCake = Ingredients::Ingredient_SquareCakeBase;  // 20
constexpr int kRoundCake = Ingredients::Ingredient_RoundCakeBase;    // 21
constexpr int kButterCream = Ingredients::Ingredient_ButterCream;    // 22
constexpr int kGlaze = Ingredients::Ingredient_Glaze;                // 23
constexpr int kRaspberry = Ingredients::Ingredient_Raspberry;        // 24
constexpr int kOrange = Ingredients::Ingredient_Orange;              // 25
constexpr int kCherry = Ingredients::Ingredient_Cherry;              // 26
constexpr int kGems = Ingredients::Ingredient_Gems;                  // 27

bool IsCakeBase(int id) { return id == kSquareCake || id == kRoundCake; }

// A Pelbin challenge level draws the bakery at level 3, whatever was bought.
int CakePictureLevel(int entry) { return Global::isPelbinEventGameMode ? 3 : StoredLevel(entry); }

// The topping's picture on a cake, by the cake and the plate slot; null keeps
// the piece's own picture.
const std::vector<engine::SpritePtr>* CakeToppingPictures(const BakeryKitchenManagerSprites& s, bool square,
                                                          int topping, int slot) {
  // Covers slots 0 to 2. Orange and gems choose their picture by this alone and ignore which cake
  // they lie on, unlike the cream, glaze and raspberry.
  const bool smallSlot = slot >= 0 && slot <= 2;
  switch (topping) {
    // Butter cream has pictures only for slots 0 to 2 on a square cake and 3 to 5 on a round one;
    // elsewhere it returns null. Glaze has no such limit: on a square cake at slot 5, cream gives
    // null while glaze gives mGlazeSquareSprite.
    case kButterCream:
      if (square) {
        if (slot == 0) return &s.butterCreamSquareSprite;
        if (slot == 1 || slot == 2) return &s.mButterCreamSquareSprite;
        return nullptr;
      }
      if (slot == 3) return &s.butterCreamRoundSprite;
      if (slot == 4 || slot == 5) return &s.mButterCreamRoundSprite;
      return nullptr;
    case kGlaze:
      if (square) return slot == 0 ? &s.glazeSquareSprite : &s.mGlazeSquareSprite;
      return slot == 3 ? &s.glazeRoundSprite : &s.mGlazeRoundSprite;
    case kRaspberry:
      return square ? &s.strawberrySquareSprite : &s.strawberryRoundSprite;
    case kOrange:
      return smallSlot ? &s.pineappleSprite : &s.roundPineappleSprite;
    case kCherry:
      return &s.cherrySprite;
    case kGems:
      return smallSlot ? &s.kiwiSprite : &s.roundKiwiSprite;
    default:
      return nullptr;
  }
}

// The level entry is counted from the square cake's id, as for the bases: butter cream, id 22,
// uses entry 2 and gems, id 27, entry 7. Without a sprite holder or a matching picture set the
// piece stays as it is.
void GiveCakeToppingPicture(engine::GameObject* piece, bool square, int topping, int slot) {
  auto* sprites = FindHolder<BakeryKitchenManagerSprites>();
  if (!sprites) return;
  if (const auto* pictures = CakeToppingPictures(*sprites, square, topping, slot))
    SetPicture(piece, *pictures, CakePictureLevel(topping - kSquareCake));
}

// The Pelbin lesson's last step ends the lesson: the level clock goes on
// without counting the time the lesson held it.
void EndPelbinMeringueLesson(contracts::Tutorial& tutorial) {
  engine::Log::Info("enabling we can add mirrange");
  tutorial.HideInGameOnBoarding(CompositionSteps::WeCanAddMeringue);
  // Moves the start time so that the time elapsed equals what had passed before the lesson plus
  // two seconds. At time 100 with 30 seconds played before the lesson, startTime becomes 68, which
  // makes the elapsed time 32.
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime = engine::Time::time() - tutorial.timeBeforeOnBoarding() - 2.0f;
  tutorial.set_disableTimer(false);
  tutorial.set_onBoardingPlaying(false);
  // The glaze case in PutOnSquareCake reads this flag, so the meringue step is not shown again
  // after the lesson is done.
  Global::set_isPelbinSecondOrderOnBoardingDone(true);
}

// A topping on a square cake, with the lesson steps of the cake tutorial.
void PutOnSquareCake(engine::GameObject* piece, int topping, int slot) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  const bool playing = tutorial.onBoardingPlaying();
  // The step is read once, before any change of step, and the tests below compare against this
  // copy. A single topping can therefore advance the lesson by one step at most.
  const InGameBoardingIDs step = playing ? tutorial.currentBoardingID() : InGameBoardingIDs::defaultID;
  switch (topping) {
    case kButterCream:
      // Mid-lesson, cream poured at another step goes on quietly and moves nothing.
      if (playing && step != CompositionSteps::DragOnButterCream && step != CompositionSteps::DragOnButterCreamAgain)
        return;
      PlaySFX(SoundState::SFX_CREAM_ON_CAKE);
      GiveCakeToppingPicture(piece, true, topping, slot);
      // The two orders teach cream at different steps: the plain square cake goes on to being
      // selected, the glazed one goes on to the glaze.
      if (playing && tutorial.orderedSquareCake() && step == CompositionSteps::DragOnButterCream)
        MoveStep(CompositionSteps::DragOnButterCream, CompositionSteps::SelectTheButterCreamCake);
      if (playing && tutorial.orderedGlazedSquareCake() && step == CompositionSteps::DragOnButterCreamAgain)
        MoveStep(CompositionSteps::DragOnButterCreamAgain, CompositionSteps::TapOnGlaze);
      return;
    case kGlaze:
      PlaySFX(SoundState::SFX_CREAM_ON_CAKE);
      GiveCakeToppingPicture(piece, true, topping, slot);
      if (playing && tutorial.orderedGlazedSquareCake() && step == CompositionSteps::DragGlazeOnCake) {
        tutorial.HideInGameOnBoarding(CompositionSteps::DragGlazeOnCake);
        // In an ordinary level the glazed cake is finished and is selected next. In a Pelbin level
        // the meringue step follows instead, unless that lesson was done before, in which case no
        // further step is shown.
        if (!Global::isPelbinEventGameMode)
          tutorial.DisplayInGameOnBoarding(CompositionSteps::SelectTheGlazedButterCreamCake);
        else if (!Global::isPelbinSecondOrderOnBoardingDone())
          tutorial.DisplayInGameOnBoarding(CompositionSteps::WeCanAddMeringue);
      }
      return;
    case kRaspberry:
      GiveCakeToppingPicture(piece, true, topping, slot);
      // The raspberry ends the lesson only at the step put up by the glaze case. At any other time
      // it is an ordinary topping and just gets its picture.
      if (playing && tutorial.orderedGlazedSquareCake() && Global::isPelbinEventGameMode &&
          step == CompositionSteps::WeCanAddMeringue)
        EndPelbinMeringueLesson(tutorial);
      return;
    default:
      GiveCakeToppingPicture(piece, true, topping, slot);
      return;
  }
}

// Round cakes have no lesson steps, so the cream and glaze sound plays here even while a lesson is
// running. Other toppings go on silently.
void PutOnRoundCake(engine::GameObject* piece, int topping, int slot) {
  if (topping == kButterCream || topping == kGlaze) PlaySFX(SoundState::SFX_CREAM_ON_CAKE);
  GiveCakeToppingPicture(piece, false, topping, slot);
}

// Looks at direct children only and returns the first match in child order, or null when the
// holder is null or has no such piece.
engine::GameObject* FirstPieceUnder(const engine::GameObject* holder, int id) {
  if (!holder) return nullptr;
  const engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if (IngredientOf(child) == id) return child;
  }
  return nullptr;
}

}  // namespace

// ==================================================================== pizza

void PlateComposition::SetPlateItemsForPizza(ProductManager& plate, int ingredientId) {
  // Cleared on entry so that a refused item cannot leave a true from an earlier call. It becomes
  // true only for a topping, not for the base that starts the pizza.
  ProductManager::added = false;
  const int id = ingredientId;
  if (IsPizzaBase(id)) {
    if (plate.Contains(id)) return;
  } else {
    // The first item must be a base.
    if (id == -1 || plate.ingredientIDs.empty() || plate.Contains(id)) return;
    // The kitchen sounds a tapped base itself when it puts it down.
    PlaySFX(SoundState::SFX_ON_PLATE);
  }

  if (plate.ingredientIDs.empty()) {
    plate.ingredientIDs.push_back(id);
    if (plate.FirstPieceCarrying(id)) {
      // Base ids map straight to child positions: round 7 gives 0, square 8 gives 1 and triangle 9
      // gives 2.
      const int holderIndex = id - kRoundBase;
      if (engine::GameObject* holder = ChildAt(plate.item.get(), holderIndex)) {
        holder->SetActive(true);
        // Remembered on the plate because ShowPizzaTopping needs it for later toppings. It is set
        // only when the holder exists, hence the check against -1 before a topping is shown.
        plate.pizzaBaseIndex = holderIndex;
        GivePizzaBasePicture(holder, holderIndex, SlotId(plate));
      }
    }
  } else if (!IsPizzaBase(id)) {
    // Any topping goes on any base; a second base is refused.
    ProductManager::added = true;
    plate.ingredientIDs.push_back(id);
    if (plate.pizzaBaseIndex != -1) ShowPizzaTopping(plate, id);
  }

  Tail tail;
  // Ids 7 to 13 are priced, covering bases and toppings alike, with entries counted from the round
  // base.
  tail.pricedFrom = kRoundBase;
  tail.pricedTo = kJalapeno;
  tail.entryBase = kRoundBase;
  tail.outside = Tail::Outside::PreviousEntry;
  plate.RunCommonTail(tail, &ProductManager::CheckProduct);
}

// ==================================================================== tex-mex and oriental

void PlateComposition::SetPlateItemsForMexicanStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  // The fourth argument is the starting price. Tex-mex takes it from the capacity of appliance 3,
  // while the oriental street passes a constant.
  ComposeMainAndSides(plate, ingredientId, kTexMex, ProductManager::ApplianceCapacity(3),
                      &ProductManager::CheckProductMaxiconStreet);
}

void PlateComposition::SetPlateItemsForAsianStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  ComposeMainAndSides(plate, ingredientId, kOriental, kOrientalStartingPrice, &ProductManager::CheckProductAsianStreet);
}

// ==================================================================== sandwich

void PlateComposition::SetPlateItemsForSandwichStreet(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (id == -1 || !plate.canPutIngredients || plate.Contains(id)) return;
  PlaySFX(SoundState::SFX_TOPPING_ON_SANDWICH);

  if (plate.ingredientIDs.empty()) {
    // Only the bread starts a sandwich.
    if (id != kBread) return;
    plate.ingredientIDs.push_back(id);
    engine::GameObject* holder = plate.item.get();
    // The holder has to be active before fillings arrive, since StackSandwich and
    // GiveSandwichFillingPictures skip layers that are not active in the hierarchy.
    if (holder && !holder->activeSelf()) holder->SetActive(true);
    if (engine::GameObject* bread = plate.FirstPieceCarrying(id)) {
      bread->SetActive(true);
      // Counts the upper bread only; the bottom slice shown next is not added to activeChild.
      ++plate.activeChild;
      engine::GameObject* downBread = ChildNamed(holder, "DownBread");
      if (downBread) downBread->SetActive(true);
      // This position serves the bare bread. Once a filling is added, StackSandwich works out new
      // positions for the shown layers.
      if (engine::Transform* place = contracts::Get<contracts::SandwichKitchen>().itemPositionLayer1(0))
        bread->transform()->set_localPosition(place->localPosition());
      if (auto* sprites = FindHolder<SandwichKitchenManagerSprites>()) {
        const int level = PictureLevel(0);
        SetPicture(bread, sprites->breadSprites, level);
        SetPicture(downBread, sprites->downBreadSprites, level);
      }
    }
  } else {
    ProductManager::added = true;
    plate.ingredientIDs.push_back(id);
    // The piece must be shown before the two calls below, because both pass over inactive layers.
    // The ingredient is recorded even if no piece could be shown, but activeChild then stays
    // unchanged.
    if (plate.ShowFirstPiece(id)) ++plate.activeChild;
    StackSandwich(plate);
    GiveSandwichFillingPictures(plate);
  }

  Tail tail;
  // The priced range starts at the cheese, while entries are still counted from the bread. The
  // pizza and bakery tails use their first base for both.
  tail.pricedFrom = Ingredients::Ingredient_SandwichCheese;
  tail.pricedTo = Ingredients::Ingredient_SandwichOnion;
  tail.entryBase = kBread;
  tail.outside = Tail::Outside::EntryZero;
  plate.RunCommonTail(tail, &ProductManager::CheckProductSandwichStreet);
}

// ==================================================================== bakery

void PlateComposition::SetPlateItemsForBakery(ProductManager& plate, int ingredientId) {
  ProductManager::added = false;
  const int id = ingredientId;
  if (!plate.canPutIngredients) return;
  // A base passes whether or not the plate is empty; a topping needs something on the plate
  // already. An empty plate past this point therefore means the id is one of the two cakes, which
  // the choice of child name below relies on.
  if (!IsCakeBase(id) && (id == -1 || plate.ingredientIDs.empty())) return;
  if (plate.Contains(id)) return;

  engine::GameObject* holder = plate.item.get();
  if (plate.ingredientIDs.empty()) {
    plate.ingredientIDs.push_back(id);
    EnablePicture(holder);
    plate.itemChild = ChildNamed(holder, id == kSquareCake ? "SquareCakeBase" : "RoundCakeBase");
    engine::GameObject* cake = plate.itemChild.get();
    // The child is found by name, then checked by ingredient id as well, so a child set up with
    // the wrong ingredient is not shown. The base stays recorded on the plate either way.
    if (cake && IngredientOf(cake) == id) {
      cake->SetActive(true);
      EnablePicture(cake);
      if (auto* sprites = FindHolder<BakeryKitchenManagerSprites>()) {
        // The plates at slots 0 and 3 are the large ones.
        const bool large = SlotId(plate) == 0 || SlotId(plate) == 3;
        // Each shape has a large and an m set of pictures. A square cake at slot 3 gets the large
        // set and one at slot 1 the m set, with level entry 0 for square and 1 for round.
        if (id == kSquareCake)
          SetPicture(cake, large ? sprites->squareCakeBaseSprite : sprites->mSquareCakeBaseSprite, CakePictureLevel(0));
        else
          SetPicture(cake, large ? sprites->roundCakeBaseSprite : sprites->mRoundCakeBaseSprite, CakePictureLevel(1));
      }
    }
  } else if (!IsCakeBase(id)) {
    ProductManager::added = true;
    plate.ingredientIDs.push_back(id);
    engine::GameObject* cake = plate.itemChild.get();
    engine::GameObject* piece = FirstPieceUnder(cake, id);
    // Activation comes before the handlers, so the topping is visible even when they leave early
    // or find no picture for it.
    if (piece) piece->SetActive(true);
    const int slot = SlotId(plate);
    // The cake's shape is read from its object name, the same name used to find it when the base
    // was put down. Without a cake neither handler runs, so the topping is recorded with no sound
    // or picture.
    if (cake && cake->name() == "SquareCakeBase")
      PutOnSquareCake(piece, id, slot);
    else if (cake && cake->name() == "RoundCakeBase")
      PutOnRoundCake(piece, id, slot);
  }
  // A second cake base on a plate adds nothing; the plate is matched again.

  Tail tail;
  // Ids 20 to 27 are priced, both cakes included, with entries counted from the square cake just
  // as the picture levels are.
  tail.pricedFrom = kSquareCake;
  tail.pricedTo = kGems;
  tail.entryBase = kSquareCake;
  tail.outside = Tail::Outside::PreviousEntry;
  plate.RunCommonTail(tail, &ProductManager::CheckProductForBakery);
}
