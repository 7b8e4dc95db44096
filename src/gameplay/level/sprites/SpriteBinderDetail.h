#pragma once
// The binding's shared steps, used by the street lists of StreetSprites*.cpp.
// Internal to the sprites library.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"

namespace spritebinding {

using SpriteMap = std::map<std::string, engine::SpritePtr, std::less<>>;

class Binder {
 public:
  Binder(int street, engine::Behaviour* owner, std::vector<std::string>* missingSprites);

  int street() const { return street_; }
  // The donut street's rule: misses are recorded and the field is emptied.
  void set_guarded(bool on) { guarded_ = on; }
  bool mapIsEmpty() const { return !map_ || map_->empty(); }
  const SpriteMap* map() const { return map_; }
  // The map holds the name (no miss is recorded).
  bool Has(std::string_view name) const;

  // target = the sprite of name. A miss keeps target (direct lookup) or empties
  // it (guarded lookup).
  void One(engine::SpritePtr& target, const std::string& name);
  // target[i] from names[i].
  void At(std::vector<engine::SpritePtr>& target, const std::vector<std::string>& names, size_t i, const char* field);
  // target[i] = the sprite of name.
  void AtName(std::vector<engine::SpritePtr>& target, size_t i, const std::string& name, const char* field);
  // Every element of target = the sprite of name.
  void Fill(std::vector<engine::SpritePtr>& target, const std::string& name);
  // sprite[j] from spriteName[j] for j below bound (the record's sprite count
  // when bound is npos).
  void Combination(FryingPanIngredientsCombinations& record, size_t bound = npos);
  static constexpr size_t npos = static_cast<size_t>(-1);

  // --- Shared steps ------------------------------------------------------------------
  // Cola record i of a dispenser: sprites[j] from spriteName[j].
  void ColaRecord(BeverageManagerSprites* drinks, size_t i);
  void AllColaRecords(BeverageManagerSprites* drinks);
  // Fryer images i: frying, then idle (idle only when withIdle).
  void FryerImagesAt(PotatoWedgesManagerSprites* fryer, size_t i, bool withIdle = true);
  // Every element of appetizerUpgrade[i].sprite from its spriteName.
  void AppetizerAt(PotatoWedgesManagerSprites* fryer, size_t i);
  // Fryer images i, appetizer sprites i, cola record i of the street's main
  // appliances.
  void ApplianceSet(size_t i);
  // Every level record of the tray: all its sprites from its one name.
  void DessertLevelSprites();
  // For k below levels, for j below the tray's piece count:
  // specialItem2Upgrade[k].sprites[j] = the sprite of nameOf(k, j).
  void DessertLevelSpritesByPiece(int levels, const std::function<std::string(size_t k, size_t j)>& nameOf);
  // Every tray piece gets the sprite of table[product level k].
  void TrayAtLevel(const std::vector<std::string>& table, int productIndex, const char* tableName);
  // Tray piece j gets the sprite of nameOf(j).
  void TrayPieces(const std::function<std::string(size_t j)>& nameOf);
  // Tray piece j gets specialItem2Upgrade[level].sprites[j] (no lookup).
  void TrayCopyLevel(int productIndex);
  // A stored level of the catalogue (0 when unknown).
  int ProductLevel(int index);
  int IngredientLevel(int index);
  // A name of a level table; empty (and logged) when the level is outside it.
  bool NameAtLevel(const std::vector<std::string>& table, int level, const char* tableName, std::string& out);

  // Starts Game::ChangeSprite(index) on the owner.
  void StartSpriteSwap(int index);

  // The scene's component of a holder type (active and enabled), or null
  // after logging that its sprites stay unbound.
  template <class T>
  T* Find(const char* what) {
    T* found = engine::FindObjectOfType<T>();
    if (!found) MissingComponent(what);
    return found;
  }
  // The street's main dispenser, appetizer appliance (shown or not) and
  // tray, found once.
  // The scene's main drink dispenser; `required`: its absence is an error
  // (a street whose drinks all have dispensers of their own may have none).
  BeverageManagerSprites* drinks(bool required = true);
  PotatoWedgesManagerSprites* fryer();
  SpecialItem2Sprites* tray();
  // The main dispenser is not one of these (the tapas street's frescas).
  void ExcludeFromMainDrinks(std::vector<const BeverageManagerSprites*> others) { notMainDrinks_ = std::move(others); }

  void MissingComponent(const char* what);
  void Error(const std::string& text);

 private:
  engine::SpritePtr Lookup(std::string_view name);

  int street_;
  engine::Behaviour* owner_;
  std::vector<std::string>* missing_;
  const SpriteMap* map_ = nullptr;
  bool guarded_ = false;
  bool drinksLooked_ = false, fryerLooked_ = false, trayLooked_ = false;
  BeverageManagerSprites* drinks_ = nullptr;
  PotatoWedgesManagerSprites* fryer_ = nullptr;
  SpecialItem2Sprites* tray_ = nullptr;
  std::vector<const BeverageManagerSprites*> notMainDrinks_;
};

// The street lists: BindStreet<id> for each street of the street list
// (contracts/Streets.def) whose art comes with its content bundle, written in
// StreetSprites*.cpp, and the festival truck's.
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) TARVELLO_STREET_BINDS_##art(id)
#define TARVELLO_STREET_BINDS_Shipped(id)
#define TARVELLO_STREET_BINDS_Bundled(id) void BindStreet##id(Binder& b);
#include "contracts/Streets.def"
#undef TARVELLO_STREET
#undef TARVELLO_STREET_BINDS_Shipped
#undef TARVELLO_STREET_BINDS_Bundled

}  // namespace spritebinding
