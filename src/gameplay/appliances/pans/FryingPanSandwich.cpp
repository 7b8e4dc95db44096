// The sandwich street's grill: the sandwich is the slot's layer stack `item`,
// one child per layer, each with its ingredient record; the stack carries the
// plate record. The layer pictures and offsets belong to the sandwich kitchen.

#include <charconv>

#include "contracts/Contract.h"
#include "contracts/kitchens/SandwichKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/pans/FryingPanDetail.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/SandwichKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace pans;

namespace {

enum class Look { Raw, Cooked, Burnt };

// Bread, cheese, avocado, tomato, lettuce, ham, onion.
bool IsLayerId(int id) {
  return id >= Ingredients::Ingredient_SandwichBread && id <= Ingredients::Ingredient_SandwichOnion;
}

// The picture of a layer by its ingredient id (-1 the bottom bread); null for
// an id that is no sandwich layer.
engine::SpritePtr LayerLook(const SandwichKitchenManagerSprites& k, int id, Look look) {
  struct Row {
    int id;
    int entry;
    const std::vector<engine::SpritePtr>* raw;
    const std::vector<engine::SpritePtr>* cooked;
    const std::vector<engine::SpritePtr>* burnt;
  };
  // The top bread burns with the bottom bread's picture.
  const Row rows[] = {
      {-1, 0, &k.downBreadSprites, &k.downBreadSpritesCooked, &k.downBreadSpritesBurnt},
      {Ingredients::Ingredient_SandwichBread, 0, &k.breadSprites, &k.breadSpritesCooked, &k.downBreadSpritesBurnt},
      {Ingredients::Ingredient_SandwichCheese, 1, &k.cheeseSprites, &k.cheeseSpritesCooked, &k.cheeseSpritesBurnt},
      {Ingredients::Ingredient_SandwichAvocado, 2, &k.avocadoSprites, &k.avocadoSpritesCooked, &k.avocadoSpritesBurnt},
      {Ingredients::Ingredient_SandwichTomato, 3, &k.tomatoSprites, &k.tomatoSpritesCooked, &k.tomatoSpritesBurnt},
      {Ingredients::Ingredient_SandwichLettuce, 4, &k.lettuceSprites, &k.lettuceSpritesCooked, &k.lettuceSpritesBurnt},
      {Ingredients::Ingredient_SandwichHam, 5, &k.hamSprites, &k.hamSpritesCooked, &k.hamSpritesBurnt},
      {Ingredients::Ingredient_SandwichOnion, 6, &k.onionSprites, &k.onionSpritesCooked, &k.onionSpritesBurnt},
  };
  for (const Row& row : rows) {
    if (row.id != id) continue;
    // A burnt layer looks the same at every level.
    if (look == Look::Burnt) return At(*row.burnt, 0);
    return At(look == Look::Raw ? *row.raw : *row.cooked, IngredientLevel(row.entry));
  }
  return nullptr;
}

// Every layer of the stack that has an ingredient record takes its look,
// where the kitchen has one.
void PaintLayers(engine::Transform* stack, const SandwichKitchenManagerSprites* k, Look look) {
  if (!k) return;
  for (int i = 0; i < stack->childCount(); ++i) {
    engine::GameObject* layer = stack->GetChild(i)->gameObject();
    IngredientDetails* details = DetailsOf(layer);
    if (!details) continue;
    if (engine::SpritePtr sprite = LayerLook(*k, details->ID, look)) SetSprite(layer, sprite);
  }
}

engine::Color NormalColor() { return contracts::Get<contracts::SandwichKitchen>().normalColor(); }

void Paint(engine::GameObject* layer, engine::SpritePtr sprite, bool recolour) {
  layer->SetActive(true);
  if (engine::SpriteRenderer* r = RendererOf(layer)) {
    r->set_sprite(std::move(sprite));
    if (recolour) r->set_color(NormalColor());
  }
}

}  // namespace

void FryingPanDetails::StartSandwichGrill(std::string spriteName) {
  init = true;
  updateNow = true;
  startTime = engine::Time::time();
  counter = 0;
  if (fryingParticle) fryingParticle->gameObject()->SetActive(true);
  if (friedParticle) friedParticle->gameObject()->SetActive(false);
  if (burntParticle) burntParticle->gameObject()->SetActive(false);
  resumeFriedParticle = false;
  resumeBurntParticle = false;
  if (panCollider) panCollider->set_enabled(false);
  spriteKeyForSandwich = std::move(spriteName);
  if (InGameScreen() && Street() == kSandwichStreet) PlaySound(SoundState::SFX_FRY_SANDWICH);
  if (fryingParticle) fryingParticle->Play(true);
  if (!item) return;
  item->gameObject()->SetActive(true);

  auto* k = engine::FindObjectOfType<SandwichKitchenManagerSprites>();
  // Every element but the last: the key ends with a comma.
  size_t from = 0;
  while (true) {
    const size_t comma = spriteKeyForSandwich.find(',', from);
    if (comma == std::string::npos) break;
    const std::string_view element = std::string_view(spriteKeyForSandwich).substr(from, comma - from);
    from = comma + 1;
    int id = 0;
    const auto parsed = std::from_chars(element.data(), element.data() + element.size(), id);
    const bool isNumber = parsed.ec == std::errc() && parsed.ptr == element.data() + element.size();
    for (int i = 0; i < item->childCount(); ++i) {
      engine::GameObject* layer = item->GetChild(i)->gameObject();
      IngredientDetails* details = DetailsOf(layer);
      if (!details) continue;
      if (details->ID == -1) {
        Paint(layer, k ? LayerLook(*k, -1, Look::Raw) : nullptr, true);
      } else if (isNumber && details->ID == id) {
        engine::SpritePtr raw = k ? LayerLook(*k, id, Look::Raw) : nullptr;
        if (IsLayerId(id)) Paint(layer, raw, true);
      }
    }
  }

  // Each shown layer sits on the ones with a higher index.
  contracts::SandwichKitchen& layout = contracts::Get<contracts::SandwichKitchen>();
  if (!layout.Present()) return;
  const std::vector<float>& offX = layout.sandwich_Item_OffsetForX();
  const std::vector<float>& offY = layout.sandwich_Item_OffsetForY();
  float y = 0;
  for (int index = 7; index >= 0; --index) {
    if (index >= item->childCount()) continue;
    engine::Transform* layer = item->GetChild(index);
    if (!layer->gameObject()->activeSelf()) continue;
    const size_t i = static_cast<size_t>(index);
    y += i < offY.size() ? offY[i] : 0.0f;
    layer->set_localPosition({i < offX.size() ? offX[i] : 0.0f, y, 0});
  }
}

void FryingPanDetails::GrillSandwich() {
  if (!Updating() || !item) return;
  engine::GameObject* stack = item->gameObject();
  // Looked up at the tick that changes the sandwich, not every frame.
  ProductManager* plate = nullptr;
  SandwichKitchenManagerSprites* k = nullptr;
  auto lookUp = [&] {
    plate = stack->GetComponent<ProductManager>();
    k = engine::FindObjectOfType<SandwichKitchenManagerSprites>();
  };
  if (init) {
    if (!CookingTickReached()) return;
    lookUp();
    counter = 0;
    init = false;
    StopAndHide(fryingParticle);
    resumeFriedParticle = false;
    ShowAndPlay(friedParticle);
    if (auto* box = stack->GetComponent<engine::BoxCollider>()) box->set_enabled(true);
    if (plate) {
      plate->isItemPrepared = true;
      // Kept on purpose: the kitchen lets a grilled sandwich be picked up by
      // either flag, so a sandwich that burns later can still be thrown away.
      plate->isSandwichBurned = true;
    }
    PaintLayers(item.get(), k, Look::Cooked);
    Global::isMainDishMadeInKitchen = true;
    if (plate && plate->productID == Products::BCHTAOL && plate->isItemPrepared) {
      Global::isSandwichMadewithAllIngredients = true;
      CheckMissions();
    }
    if (InGameScreen()) PlaySound(SoundState::SFX_ITEM_PREPARED);
    return;
  }
  if (!WaitingTickReached(true, true)) return;
  lookUp();
  PaintLayers(item.get(), k, Look::Burnt);
  updateNow = false;
  if (plate) plate->isItemPrepared = false;
  StopAndHide(friedParticle);
  ShowAndPlay(burntParticle);
  if (GameManager::canGoInside) {
    Global::set_totalNoOfDishesBurned(Global::totalNoOfDishesBurned() + 1);
    Global::isDishBurned = true;
    Global::set_noOfLevelClearedWithoutBurningDishInARow(0);
  }
  CheckGPAchievement(contracts::GPAchievementID::burn100Dishes);
  PlaySound(SoundState::SFX_CAKE_BURNT);
}
