/*
 * Works out the levels and sprites that the order callouts show and puts the sprites on their
 * renderers. SetArt runs the whole path: Art turns street, field, level and part into a name,
 * SpriteNamed finds the sprite of that name, and SetSprite assigns it. A missing transform,
 * renderer or table entry ends the path and leaves the renderer as it was. Levels are read for the
 * street in Global::cityID, while art uses the street passed in. Nothing is cached, so a change of
 * mode or street counts from the next call.
 */
#include "gameplay/customers/orders/CalloutArt.h"

#include <optional>
#include <string>

#include "content/bundles/Game.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "state/global/Global.h"

namespace callouts {

namespace {
constexpr int kTopLevel = 3;
}

int SavedLevel(Record record, int index) {
  if (record == Record::None) return 0;
  contracts::UpgradeCatalogue& upgrades = contracts::Get<contracts::UpgradeCatalogue>();
  const int street = Global::cityID;
  std::optional<int> level;
  switch (record) {
    case Record::Ingredient:
      level = upgrades.ingredientUpgradeLevel(street, index);
      break;
    case Record::Appliance:
      level = upgrades.applianceUpgradeLevel(street, index);
      break;
    case Record::Product:
      level = upgrades.productUpgradeLevel(street, index);
      break;
    case Record::None:
      break;
  }
  return level.value_or(0);
}

// Each override answers to its own mode only: Override::SuperChef during the Pelbin event still
// gives the saved level.
int DisplayLevel(Record record, int index, Override mode) {
  if (mode == Override::SuperChef && Global::isSuperChefGameMode) return kTopLevel;
  if (mode == Override::PelbinEvent && Global::isPelbinEventGameMode) return kTopLevel;
  return SavedLevel(record, index);
}

int ProductMaxLevel(int index) {
  return contracts::Get<contracts::UpgradeCatalogue>()
      .productMaxUpgradeLevel(Global::cityID, index)
      .value_or(kTopLevel);
}

int FestivalPhase() {
  if (Global::isSuperChefGameMode) return kTopLevel;
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  return festival.CurrentSeletedPhase();
}

// Streets from kFestivalStreet up share the last map. Lower numbers pass unchanged, even negative
// ones, so SpriteNamed checks the range before indexing.
int BundleMapIndex(int street) { return street >= contracts::kFestivalStreet ? Game::kStreetCount - 1 : street; }

engine::SpritePtr SpriteNamed(int street, std::string_view name) {
  const int map = BundleMapIndex(street);
  if (map >= 0 && map < Game::kStreetCount) {
    const auto& sprites = Game::spriteDict[static_cast<size_t>(map)];
    // A name stored with a null sprite counts as not found and goes on to the packaged sprites.
    if (auto found = sprites.find(name); found != sprites.end() && found->second) return found->second;
  }
  return engine::Sprites::Get(name);
}

engine::SpritePtr Art(int street, std::string_view field, int level, int part) {
  const std::optional<std::string> name = KitchenArt::ForStreet(street).Name(field, level, part);
  if (!name) {
    engine::Log::Warning(std::string(CustomerHandler::kLogTag) + " The kitchen art of street " +
                         std::to_string(street) + " has no " + std::string(field) + " for level " +
                         std::to_string(level) + "; the callout keeps its template's art there.");
    return nullptr;
  }
  return SpriteNamed(street, *name);
}

engine::SpriteRenderer* RendererOf(engine::Transform* t) {
  return t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetSprite(engine::Transform* t, const engine::SpritePtr& sprite) {
  if (!sprite) return;
  if (auto* renderer = RendererOf(t)) renderer->set_sprite(sprite);
}

void SetArt(engine::Transform* t, int street, std::string_view field, int level, int part) {
  // Tested before the lookup, so an object without a renderer causes no warning about missing art.
  if (!RendererOf(t)) return;
  SetSprite(t, Art(street, field, level, part));
}

void SetSortingOrder(engine::Transform* t, int order) {
  if (auto* renderer = RendererOf(t)) renderer->set_sortingOrder(order);
}

engine::Transform* ChildAt(engine::Transform* t, int index) {
  if (!t || index < 0 || index >= t->childCount()) return nullptr;
  return t->GetChild(index);
}

}  // namespace callouts
