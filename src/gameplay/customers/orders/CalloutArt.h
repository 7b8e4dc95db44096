#pragma once
// What the callout code shares: the player's upgrade levels as the callouts
// read them, and the street art by table field or bundle key.
//
// Levels. A record's saved level comes from the upgrade catalogue
// (contracts::UpgradeCatalogue) for the street being played (Global::cityID). Its
// display level is 3 while the overriding mode is on (super-chef mode, or the
// Pelbin event on the bakery street), else the saved level.
//
// Art. A field's name at a level comes from the kitchen art table of the
// street the item belongs to (KitchenArt). The sprite of a name is the one the
// street's content bundle holds (Game::spriteDict; the festival truck's map is
// 23), else the packaged sprite of that name (the streets without a bundle ship
// their art), else a labelled placeholder. A field or level the table does not
// name gives no sprite, with a warning; the callout part keeps what it had.

#include <string_view>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace callouts {

enum class Record { None, Ingredient, Appliance, Product };
enum class Override { SuperChef, PelbinEvent, Never };

// The saved level of a record of the street being played; 0 for Record::None,
// a missing catalogue or a missing record.
int SavedLevel(Record record, int index);
// 3 while the override's mode is on, else the saved level.
int DisplayLevel(Record record, int index, Override mode = Override::SuperChef);
// The highest level of a product of the street being played; 3 when unknown.
int ProductMaxLevel(int index);
// The festival truck's art level: 3 in super-chef mode, else the festival's phase.
int FestivalPhase();

// Shorthands used by the street tables: plain saved levels and the super-chef
// and Pelbin display levels of product, ingredient and appliance records.
inline int P(int k) { return SavedLevel(Record::Product, k); }
inline int I(int k) { return SavedLevel(Record::Ingredient, k); }
inline int A(int k) { return SavedLevel(Record::Appliance, k); }
inline int P_SC(int k) { return DisplayLevel(Record::Product, k, Override::SuperChef); }
inline int I_SC(int k) { return DisplayLevel(Record::Ingredient, k, Override::SuperChef); }
inline int P_PE(int k) { return DisplayLevel(Record::Product, k, Override::PelbinEvent); }
// Shorthands of the records in the street sprite tables.
inline constexpr Record kIngredient = Record::Ingredient;
inline constexpr Record kAppliance = Record::Appliance;
inline constexpr Record kProduct = Record::Product;

// The bundle map of a street: the festival truck's is 23.
int BundleMapIndex(int street);
// The sprite of a name on a street (bundle, packaged, placeholder).
engine::SpritePtr SpriteNamed(int street, std::string_view name);
// The sprite a street's table names for field at entry `level` (part `part`
// within a record); null with a warning when the table has no such entry.
engine::SpritePtr Art(int street, std::string_view field, int level = 0, int part = 0);

// The object's own sprite renderer; null when it has none.
engine::SpriteRenderer* RendererOf(engine::Transform* t);
// Gives the object's own sprite renderer the sprite, when both exist.
void SetSprite(engine::Transform* t, const engine::SpritePtr& sprite);
// SetSprite with Art(street, field, level, part).
void SetArt(engine::Transform* t, int street, std::string_view field, int level = 0, int part = 0);
void SetSortingOrder(engine::Transform* t, int order);
// Child `index`, or null when there is none.
engine::Transform* ChildAt(engine::Transform* t, int index);

}  // namespace callouts
