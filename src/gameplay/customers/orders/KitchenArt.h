#pragma once
// The art names of the street kitchens: for every street with a kitchen, one
// table that gives, for each sprite field of the kitchen (and of the
// appliances whose art differs by street), the names of the sprites that field
// holds in the street's content bundle, one per upgrade level. The kitchens'
// sprite binding and the order callouts read the same table, so a name is
// written down once.
//
// The tables are packaged data, "KitchenArt/Street<street id>" in the
// resources (the festival truck is Street24):
//
//   { "street": 2, "kitchen": "MaxiconKitchenManager",
//     "sprites": { "quesadillaSprites": ["Quesadilla_OnPlate_0", ... ],   by level
//                  "shadowGlassSprites": "GlassShadow",                     one sprite
//                  "cucumberFrescaManager.colaSprites": [["..", ".."], ...] records by level },
//     "points": { "hotChocklateShadowPos": [[x, y, z], ...] } }
//
// Fields of an appliance are written "<Appliance>.<field>" (for example
// "PotatoWedgesManager.appetizerUpgrade" for the appetizer records' one name
// per level). Most desserts' tables hold three names, for levels 0 to 2.
//
// A table is read on first use and kept for the run. A table that is missing
// or cannot be read logs one error and counts as empty. Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class KitchenArt {
 public:
  // Below the packaged resources.
  static constexpr std::string_view kFolder = "KitchenArt";
  // The festival truck's art (contracts::kFestivalStreet) sits in bundle map 23.

  // The table of a street; an empty table for a street without a kitchen or
  // whose table cannot be read.
  static const KitchenArt& ForStreet(int street);
  // "KitchenArt/Street<street>".
  static std::string ResourceName(int street);
  // Drops the tables read so far.
  static void ResetForTests();

  int street() const { return street_; }
  const std::string& kitchen() const { return kitchen_; }
  bool empty() const { return sprites_.empty(); }

  // Whether the table names the field.
  bool Has(std::string_view field) const;
  // How many entries (levels, or records) the field has; 0 when it is not named.
  int Count(std::string_view field) const;
  // The name at entry `index` of the field, and within a record its part
  // `part`; nothing when the table has no such entry. A one-sprite field has
  // entry 0 only.
  std::optional<std::string> Name(std::string_view field, int index = 0, int part = 0) const;
  // The point at entry `index` of a point list.
  std::optional<engine::Vector3> Point(std::string_view field, int index) const;
  // Every field the table names, in name order.
  std::vector<std::string> Fields() const;

 private:
  static KitchenArt Read(int street);

  int street_ = -1;
  std::string kitchen_;
  // Each entry is a list: one name for a sprite, the parts' names for a record.
  std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> sprites_;
  std::map<std::string, std::vector<engine::Vector3>, std::less<>> points_;
};
