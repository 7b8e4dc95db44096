#pragma once
// A street's definition record: what every street kitchen used to write out
// as code of its own, held as data in the street's folder
// (`<street>/<Street>StreetRecord.json`) and read here by the shared kit. The
// build makes a record into a set of constexpr tables
// (cmake/StreetRecordTable.cmake, the header `<street>/<Street>StreetRecord.h`
// of the generated include folder), so a wrong flag, entry or field is a
// build error rather than a start-up failure, and the tables cost nothing at
// a level start (see the kitchen README for why not an asset).
//
// The items a street unlocks by level: each row names the upgrade table and
// entry whose unlock level opens it, the item's saved 0/1 flag and how many
// unlocked items it counts as the first time. A kitchen that keeps its own
// copy of a flag names it, with what a super-chef level offers once reached
// (a super-chef level saves nothing: it offers what its reference level
// reaches).
//
//   inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
//       {streetkitchen::UnlockTable::Product, kSoupEntry, &Global::SoupUnlocked, &Global::set_SoupUnlocked, 2},
//   };
//   streetkitchen::UnlockFirstReached(levels, kUnlocks, levelNo);
//
// The pictures of a street's dish layers by upgrade level: each row names
// the layer's ingredient id, the kitchen's pictures of it by level and the
// ingredient entry whose level it is drawn at.
//
//   inline constexpr streetkitchen::LayerPictures<K> kPlateLayers[] = {{K::kEggId, &K::eggSprites, K::kEgg}};
//   streetkitchen::DrawPlateLayers(*this, slab, kPlateLayers, &K::IngredientLevel);
//
// Main thread only.

#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetLevels.h"

namespace streetkitchen {

// The upgrade table whose entry's unlock level opens an item.
enum class UnlockTable : unsigned char { Ingredient, Appliance, Product };

// A saved unlock flag as the kitchens read and write it: 0 while locked.
using SavedFlag = int (*)();
using SaveFlag = void (*)(const int&);

// The saved flags kept as bool, read and written as 0/1.
template <bool (*Get)()>
int BoolFlag() {
  return Get() ? 1 : 0;
}
template <void (*Set)(const bool&)>
void SetBoolFlag(const int& on) {
  Set(on != 0);
}

// The `items` of a row that leaves the unlocked-items count alone. A row
// that counts as 0 items still writes the count once it unlocks, so the
// saved values hold it.
inline constexpr int kNotCounted = -1;

// The kitchen type of a row whose kitchen keeps no copy of the flag.
struct NoKitchenCopy {};

template <class Kitchen = NoKitchenCopy>
struct UnlockItem {
  UnlockTable table;
  int entry;
  SavedFlag saved;
  SaveFlag save;
  int items = 1;                 // unlocked items it counts as, the first time only, or kNotCounted
  int Kitchen::*copy = nullptr;  // the kitchen's 0/1 copy of the flag, if it keeps one
  int superChefValue = 1;        // the copy in a super-chef level that reaches the item
};

// The unlock level of a row's entry; nothing when the catalogue lacks it.
inline std::optional<int> UnlockLevelOf(const StreetLevels& levels, UnlockTable table, int entry) {
  switch (table) {
    case UnlockTable::Ingredient:
      return levels.IngredientUnlock(entry);
    case UnlockTable::Appliance:
      return levels.ApplianceUnlock(entry);
    case UnlockTable::Product:
      return levels.ProductUnlock(entry);
  }
  return std::nullopt;
}

template <class Kitchen>
bool IsReached(const StreetLevels& levels, const UnlockItem<Kitchen>& item, int levelNo) {
  return StreetLevels::Reached(levelNo, UnlockLevelOf(levels, item.table, item.entry));
}

// Every item `levelNo` reaches whose saved flag is still 0 is saved as
// unlocked and counted as its `items`; an item unlocked before is not
// counted again. Nothing is ever locked here.
// `items` is a record's table (an array, span or vector of UnlockItem).
template <class Items>
void UnlockFirstReached(const StreetLevels& levels, const Items& items, int levelNo) {
  for (const auto& item : items) {
    if (!IsReached(levels, item, levelNo) || item.saved() != 0) continue;
    item.save(1);
    if (item.items != kNotCounted) StreetLevels::AddUnlockedItems(item.items);
  }
}

// A kitchen that keeps copies of its flags. In a super-chef level
// (`levelNo` its reference level) each reached item's copy is its
// `superChefValue` and nothing is saved or counted. Otherwise the items
// reached are unlocked as UnlockFirstReached does (the saved flag, not the
// copy, which is 0 on a newly made kitchen, tells whether an item already
// was, so none is counted again at a later level start), then every copy
// is loaded from its saved flag as 0 or 1.
template <class Kitchen, class Items>
void UnlockReachedItems(Kitchen& kitchen, const StreetLevels& levels, const Items& items, int levelNo, bool superChef) {
  if (superChef) {
    for (const UnlockItem<Kitchen>& item : items)
      if (item.copy && IsReached(levels, item, levelNo)) kitchen.*item.copy = item.superChefValue;
    return;
  }
  UnlockFirstReached(levels, items, levelNo);
  for (const UnlockItem<Kitchen>& item : items)
    if (item.copy) kitchen.*item.copy = item.saved() != 0 ? 1 : 0;
}

// --- Pictures by level ---------------------------------------------------------------------

// `Table` is the kitchen's kind of picture table: most keep their pictures
// by level as a vector of sprites; a kitchen keeping other records reads
// them through its own `pictureAt` (DrawLayerPictures).
template <class Kitchen, class Table = std::vector<engine::SpritePtr>>
struct LayerPictures {
  int ingredientId;  // IngredientDetails.ID of the layer
  Table Kitchen::*pictures;
  int entry;  // the entry whose level the layer is drawn at
  // The layer's first child (a shadow, a bun's top): drawn with this
  // picture, or with the one its own table holds at the layer's level.
  engine::SpritePtr Kitchen::*childPicture = nullptr;
  Table Kitchen::*childPictures = nullptr;
  // The table `entry` is in: a layer drawn at an appliance's level (a bowl,
  // a glass) names UnlockTable::Appliance.
  UnlockTable table = UnlockTable::Ingredient;
};

// The level a row's layer is drawn at: `levelOf(entry)`, or
// `levelOf(table, entry)` for a kitchen whose rows read more than one table.
template <class Row, class LevelOf>
int LayerLevel(const Row& row, LevelOf& levelOf) {
  if constexpr (std::is_invocable_v<LevelOf&, UnlockTable, int>)
    return levelOf(row.table, row.entry);
  else
    return levelOf(row.entry);
}

// The levels a kitchen with rows of both tables draws at: its own
// ApplianceLevel for an appliance row, its IngredientLevel for the others.
template <class Kitchen>
struct KitchenLevels {
  int operator()(UnlockTable table, int entry) const {
    return table == UnlockTable::Appliance ? Kitchen::ApplianceLevel(entry) : Kitchen::IngredientLevel(entry);
  }
};

// The picture of a table at a level as most kitchens read it: none past
// either end.
struct PictureAtLevel {
  engine::SpritePtr operator()(const std::vector<engine::SpritePtr>& table, int level) const {
    return SpriteAt(table, level);
  }
};

// A layer no row names: left as it is.
struct KeepLayer {
  void operator()(engine::GameObject*, int) const {}
};

// Every child of `holder` that carries an ingredient record (the layers of
// a dish) drawn with its row's picture at the row's level (`pictureAt` reads
// the table), and its first child with the row's child picture; a layer no
// row names goes to `other(layer, id)` (a picture an appliance holds, a
// level of the kitchen's own). Nothing for no holder.
template <class Kitchen, class Rows, class LevelOf, class Other = KeepLayer, class PictureAt = PictureAtLevel>
void DrawLayerPictures(const Kitchen& kitchen, engine::GameObject* holder, const Rows& rows, LevelOf levelOf,
                       Other other = {}, PictureAt pictureAt = {}) {
  if (!engine::IsAlive(holder)) return;
  engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* layer = t->GetChild(i)->gameObject();
    const auto* details = layer->GetComponent<IngredientDetails>();
    if (!details) continue;
    const std::remove_cvref_t<decltype(*std::begin(rows))>* found = nullptr;
    for (const auto& row : rows)
      if (row.ingredientId == details->ID) {
        found = &row;
        break;
      }
    if (!found) {
      other(layer, details->ID);
      continue;
    }
    const int level = LayerLevel(*found, levelOf);
    SetSprite(layer, pictureAt(kitchen.*found->pictures, level));
    if (found->childPicture) SetSprite(ChildAt(layer, 0), kitchen.*found->childPicture);
    if (found->childPictures) SetSprite(ChildAt(layer, 0), pictureAt(kitchen.*found->childPictures, level));
  }
}

// The dish on each plate place (the place's "Item" child) drawn as
// DrawLayerPictures draws it.
template <class Kitchen, class Places, class Rows, class LevelOf, class Other = KeepLayer,
          class PictureAt = PictureAtLevel>
void DrawPlateLayers(const Kitchen& kitchen, const Places& places, const Rows& rows, LevelOf levelOf, Other other = {},
                     PictureAt pictureAt = {}) {
  for (const auto& place : places)
    DrawLayerPictures(kitchen, ChildNamed(place ? place->gameObject() : nullptr, "Item"), rows, levelOf, other,
                      pictureAt);
}

}  // namespace streetkitchen
