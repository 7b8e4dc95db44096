// The bakery street's cakes in the oven slot: start, baking, ready, burn.

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/kitchens/BakeryKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/ovens/OvensDetail.h"
#include "gameplay/appliances/ovens/OvensLinks.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace ovens;

namespace {

constexpr int kSquareCake = 20;
constexpr int kRoundCake = 21;
constexpr int kButterCream = 22;
constexpr int kGlaze = 23;
constexpr int kStrawberry = 24;
constexpr int kPineapple = 25;
constexpr int kCherry = 26;
constexpr int kKiwi = 27;
// Ingredient id n is entry n - kCakeIdBase of the street's ingredient table.
constexpr int kCakeIdBase = 20;

// Relies on the topping ids being consecutive, 22 to 27. The bases 20 and 21 fall outside, so a
// base is never treated as a topping.
bool IsCakePart(int id) { return id >= kButterCream && id <= kKiwi; }

// The level a cake picture is taken at: 3 in the chef event mode.
int CakeLevelOf(int id) { return Global::isPelbinEventGameMode ? 3 : IngredientSavedLevel(id - kCakeIdBase); }

BakeryKitchenManagerSprites* CakeSprites() { return engine::FindObjectOfType<BakeryKitchenManagerSprites>(); }

// Gives a default set of colours when the kitchen has none, so callers can paint without testing
// for null.
BakeryCakeColors CakeColors() {
  const BakeryCakeColors* colors = contracts::Get<contracts::BakeryKitchen>().cakeColors();
  return colors ? *colors : BakeryCakeColors{};
}

void SetBakeryLights() { contracts::Get<contracts::BakeryKitchen>().SetBakeryOvenOnOffLight(); }

// The raw picture table of a topping on a round or square cake.
const std::vector<engine::SpritePtr>* RawCakePart(const BakeryKitchenManagerSprites& s, int id, bool round) {
  // Cherry and pineapple ignore `round`. An id that is no topping gives null, which the caller
  // takes as "leave the picture alone".
  switch (id) {
    case kButterCream:
      return round ? &s.butterCreamRoundSprite : &s.butterCreamSquareSprite;
    case kGlaze:
      return round ? &s.glazeRoundSprite : &s.glazeSquareSprite;
    case kStrawberry:
      return round ? &s.strawberryRoundSprite : &s.strawberrySquareSprite;
    case kPineapple:
      // The round cake's pineapple is the square cake's picture.
      return &s.pineappleSprite;
    case kCherry:
      return &s.cherrySprite;
    case kKiwi:
      return round ? &s.roundKiwiSprite : &s.kiwiSprite;
    default:
      return nullptr;
  }
}

// The default case serves the kiwi, but it would take any other id as well. BakeryBurn therefore
// asks IsCakePart first.
engine::Color BurntColorOf(const BakeryCakeColors& c, int id) {
  switch (id) {
    case kButterCream:
      return c.burntColorButterCream;
    case kGlaze:
      return c.burntColorGlaze;
    case kStrawberry:
      return c.burntColorRaspberry;
    case kPineapple:
      return c.burntColorOrange;
    case kCherry:
      return c.burntColorCherry;
    default:
      return c.burntColorGems;
  }
}

void Tint(engine::GameObject* go, engine::Color color) {
  if (auto* r = RendererOf(go)) r->set_color(color);
}

// A base's children but its last one, which is no part the oven paints.
std::vector<engine::GameObject*> PaintedParts(engine::GameObject* base) {
  // Works on a local list, so the scene keeps all its children. The empty test guards pop_back,
  // which is undefined on an empty vector. A base with children 22, 23 and one more yields 22 and
  // 23; a base with one child yields nothing.
  std::vector<engine::GameObject*> parts = Children(base);
  if (!parts.empty()) parts.pop_back();
  return parts;
}

}  // namespace

// Sets up the timer, effects, door and glow whatever the key says; only the painting of base and
// toppings depends on a known shape. The item's objects are reused from cake to cake, so
// everything the last cake changed has to be set again here.
void PizzaOven::startNowBakery(std::string spriteName) {
  const CakeShape shape = CakeShapeOf(spriteName);
  if (shape == CakeShape::None)
    engine::Log::Warning("[PizzaOven] slot " + std::to_string(ID) + ": the cake key \"" + spriteName +
                         "\" names no cake base (20 or 21); it bakes without its part pictures");
  StartCommon();
  spriteKeyForCake = spriteName;

  ShowAndPlay(friedParticle.get());
  SetShown(burntParticle ? burntParticle->gameObject() : nullptr, false);
  resumeFriedParticle = true;
  resumeBurntParticle = false;

  SetShown(openedDoor.get(), false);
  SetShown(closedDoor.get(), true);
  if (slotCollider) slotCollider->set_enabled(false);

  // Must be true before StartGlow, because the glow lasts only while isBaking holds.
  isBaking = true;
  SetBakeryLights();
  StartGlow();

  if (shape != CakeShape::None) {
    const bool round = shape == CakeShape::Round;
    const int baseId = round ? kRoundCake : kSquareCake;
    if (engine::GameObject* base = FirstChildWithId(ItemObject(), baseId)) {
      BakeryKitchenManagerSprites* sprites = CakeSprites();
      // BakeryBurn darkens these same objects, so the normal colour is put back on the base and on
      // each topping shown; otherwise a fresh cake would wear the last one's burnt tint.
      const engine::Color normal = CakeColors().normalColor;
      SetShown(base, true);
      if (auto* r = RendererOf(base)) r->set_enabled(true);
      if (sprites)
        SetPicture(base, round ? sprites->roundCakeBaseSprite : sprites->squareCakeBaseSprite, CakeLevelOf(baseId));
      Tint(base, normal);
      // Every id in a key is followed by a comma, so the last piece comes after the final comma
      // and holds no id. Of "20,22,24," the pieces 20, 22 and 24 remain. A key without its closing
      // comma would lose its last ingredient here.
      std::vector<std::string_view> pieces = KeyPieces(spriteName);
      pieces.pop_back();
      for (std::string_view piece : pieces) {
        const std::optional<int> number = PieceNumber(piece);
        if (!number) continue;
        for (engine::GameObject* part : PaintedParts(base)) {
          if (!DetailsOf(part) || IdOf(part) != *number) continue;
          SetShown(part, true);
          // A matching child outside 22 to 27 is shown, but keeps its own picture and colour.
          if (!IsCakePart(*number)) continue;
          if (sprites)
            if (const auto* table = RawCakePart(*sprites, *number, round))
              SetPicture(part, *table, CakeLevelOf(*number));
          Tint(part, normal);
        }
      }
    }
  }
  PlayOvenSounds();
}

// One counter serves two phases, told apart by init. With a cooking time of 5, the fifth tick
// calls BakeryReady, which zeroes the counter and clears init; later ticks then count the wait
// towards dishBurnTime.
void PizzaOven::CookingIngBakery() {
  // These run before the updateNow test, because a burnt cake no longer counts but its smoke must
  // still follow the item being held or put back.
  StopFromPlaying();
  RestartParticlePlaying();
  if (!updateNow) return;
  if (init) {
    if (!TickDue()) return;
    startTime = engine::Time::time();
    ++counter;
    // CookingTime is asked again on each tick, so a change in the middle of baking takes effect.
    // The comparison also covers a time that drops below the count, and fractions: 4.5 seconds is
    // met at count 5.
    if (CookingTime() <= static_cast<float>(counter)) {
      BakeryReady();
      BakeryTutorialAtReady();
    }
    return;
  }
  // The chef event's no-burn power-up freezes the count; the regular one does not stop a cake.
  if (!TickDue() || isInHand || DisableTimer() || !InGameScreen() || Global::isNoBurnBoosterOnForPelbin) return;
  startTime = engine::Time::time();
  ++counter;
  if (counter >= Global::dishBurnTime) BakeryBurn();
}

// Leaves updateNow on, so CookingIngBakery goes straight on to the burn count. The counter has to
// restart from zero, or the seconds baked would count as waiting time.
void PizzaOven::BakeryReady() {
  const CakeShape shape = CakeShapeOf(spriteKeyForCake);
  counter = 0;
  init = false;
  resumeFriedParticle = false;
  StopAndHide(friedParticle.get());
  OpenDoor();
  isBaking = false;
  SetBakeryLights();

  SetItemCollider(true);
  // The record is what turns the picture into a dish: it is marked prepared and receives the
  // ingredients named by the key that startNowBakery stored.
  if (ProductManager* record = ItemRecord()) {
    record->isItemPrepared = true;
    AddKeyIngredients(*record, spriteKeyForCake, ID, "cake");
  }

  if (shape != CakeShape::None) {
    const bool round = shape == CakeShape::Round;
    const int baseId = round ? kRoundCake : kSquareCake;
    BakeryKitchenManagerSprites* sprites = CakeSprites();
    engine::GameObject* base = FirstChildWithId(ItemObject(), baseId);
    if (base && sprites) {
      SetPicture(base, round ? sprites->roundCakeBaseCookedSprite : sprites->squareCakeBaseCookedSprite,
                 CakeLevelOf(baseId));
      // The butter cream has no baked picture; the glaze has. A cake has one of each at most.
      int creamsSeen = 0;
      for (engine::GameObject* part : PaintedParts(base)) {
        const int id = IdOf(part);
        // Cream counts towards the two although it is not repainted. With children 22, 23 and 24
        // the loop stops after the glaze and never looks at the strawberry.
        if (id != kGlaze && id != kButterCream) continue;
        if (id == kGlaze)
          SetPicture(part, round ? sprites->glazeRoundCookedSprite : sprites->glazeSquareCookedSprite,
                     CakeLevelOf(kGlaze));
        if (++creamsSeen == 2) break;
      }
    }
  }

  Global::set_totalNoOfCakeBaked(Global::totalNoOfCakeBaked() + 1);
  // Runs after the total was raised, so this cake is already counted.
  if (shape == CakeShape::Round) CheckMissions();
  Global::isMainDishMadeInKitchen = true;
  if (InGameScreen()) {
    PlaySound(SoundState::SFX_ITEM_PREPARED);
    PlaySound(SoundState::SFX_OVEN_LID_OPEN);
  }
}

void PizzaOven::BakeryTutorialAtReady() {
  if (!TutorialPlaying()) return;
  contracts::Tutorial& lessons = contracts::Get<contracts::Tutorial>();
  if (!lessons.Exists()) return;
  if (lessons.orderedSquareCake() && CurrentStep() == InGameBoardingIDs::WaitForCakeToBake) {
    HideStep(InGameBoardingIDs::WaitForCakeToBake);
    ShowStep(InGameBoardingIDs::SelectCakeFromOven);
  }
  // TutorialPlaying and the step are read afresh, since hiding and showing steps above may have
  // changed them.
  if (TutorialPlaying() && lessons.orderedGlazedSquareCake() &&
      CurrentStep() == InGameBoardingIDs::WaitForCakeToBakeAgain) {
    HideStep(InGameBoardingIDs::WaitForCakeToBakeAgain);
    ShowStep(InGameBoardingIDs::SelectCakeFromOvenAgain);
  }
}

void PizzaOven::BakeryBurn() {
  const CakeShape shape = CakeShapeOf(spriteKeyForCake);
  if (shape != CakeShape::None) {
    const bool round = shape == CakeShape::Round;
    if (engine::GameObject* base = FirstChildWithId(ItemObject(), round ? kRoundCake : kSquareCake)) {
      const BakeryCakeColors colors = CakeColors();
      if (BakeryKitchenManagerSprites* sprites = CakeSprites()) {
        const engine::SpritePtr& burnt = round ? sprites->roundCakeBurntSprite : sprites->squareCakeBurntSprite;
        // Without a burnt picture the base keeps its cooked one, and the tint below alone shows
        // the damage.
        if (burnt)
          if (auto* r = RendererOf(base)) r->set_sprite(burnt);
      }
      Tint(base, colors.burntColorBase);
      // The parts keep their pictures and only darken.
      for (engine::GameObject* part : PaintedParts(base))
        if (IsCakePart(IdOf(part))) Tint(part, BurntColorOf(colors, IdOf(part)));
    }
  }
  // Ends the counting. The counter stays at the limit, so with updateNow still on the next due
  // tick would burn the cake again.
  updateNow = false;
  // Takes back the mark BakeryReady set, so a burnt cake no longer counts as prepared.
  if (ProductManager* record = ItemRecord()) record->isItemPrepared = false;
  StopAndHide(friedParticle.get());
  ShowAndPlay(burntParticle.get());
  CountBurn();
  PlaySound(SoundState::SFX_CAKE_BURNT);
}
