/*
 * Resolves sprite names against one street's map and stores the results in the kitchen, appliance
 * and dessert tray holders of the scene. AssignSprites builds a Binder for the current street, and
 * the generated switch in BindStreet hands it to that street's list, which calls the Binder's
 * helpers. Single names go through Lookup, while the index helpers check their bounds first, so
 * one bad entry costs a log line and not the rest of the list. Appliance searches are cached in
 * the Binder, so the lists may ask for the same appliance at each loop step.
 */
#include "gameplay/level/sprites/StreetSpriteBinder.h"

#include <algorithm>
#include <string>

#include "content/bundles/Game.h"
#include "contracts/Contract.h"
#include "contracts/StreetIds.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/level/sprites/SpriteBinderDetail.h"
#include "state/global/Global.h"

namespace spritebinding {

namespace {

std::string Tag(int street) {
  return std::string(StreetSpriteBinder::kLogTag) + " street " + std::to_string(street) + ": ";
}

}  // namespace

Binder::Binder(int street, engine::Behaviour* owner, std::vector<std::string>* missingSprites)
    : street_(street), owner_(owner), missing_(missingSprites) {
  // A negative index means the id has no map; map_ is then not pointed at one, and Has and Lookup
  // treat that as a name not found.
  const int index = StreetSpriteBinder::SpriteMapIndex(street);
  if (index >= 0) map_ = &Game::spriteDict[static_cast<size_t>(index)];
}

void Binder::Error(const std::string& text) { engine::Log::Error(Tag(street_) + text); }

void Binder::MissingComponent(const char* what) {
  Error(std::string("the scene has no ") + what + "; its sprites keep the scene's art");
}

// Logs nothing, so a list can test for optional art first, where Lookup would report the name as
// missing.
bool Binder::Has(std::string_view name) const { return map_ && map_->find(name) != map_->end(); }

engine::SpritePtr Binder::Lookup(std::string_view name) {
  if (map_) {
    auto it = map_->find(name);
    if (it != map_->end()) return it->second;
  }
  // In guarded mode a miss goes to the caller's list, if there is one, and not to the log.
  if (guarded_) {
    if (missing_) missing_->push_back(StreetSpriteBinder::MissingKeyLine(name));
  } else {
    Error("sprite \"" + std::string(name) + "\" is not in the street's sprite map");
  }
  return nullptr;
}

void Binder::One(engine::SpritePtr& target, const std::string& name) {
  engine::SpritePtr sprite = Lookup(name);
  // Unguarded, a null result leaves the target as it was; guarded, the null is stored and empties
  // the field.
  if (sprite || guarded_) target = std::move(sprite);
}

void Binder::AtName(std::vector<engine::SpritePtr>& target, size_t i, const std::string& name, const char* field) {
  // Checked before the lookup, so a slot that does not exist is reported as such and its name is
  // never searched for.
  if (i >= target.size()) {
    Error(std::string(field) + " has no entry " + std::to_string(i) + " for \"" + name + "\"");
    return;
  }
  One(target[i], name);
}

// Pairs names[i] with target[i]. With 4 names and 3 sprites, i = 3 passes the check here and is
// then logged by AtName; with 3 names and 4 sprites it is logged here.
void Binder::At(std::vector<engine::SpritePtr>& target, const std::vector<std::string>& names, size_t i,
                const char* field) {
  if (i >= names.size()) {
    Error(std::string("the names of ") + field + " have no entry " + std::to_string(i));
    return;
  }
  AtName(target, i, names[i], field);
}

// The name is looked up once per element, so a missing name is reported as many times as the
// target has elements.
void Binder::Fill(std::vector<engine::SpritePtr>& target, const std::string& name) {
  for (auto& element : target) One(element, name);
}

void Binder::Combination(FryingPanIngredientsCombinations& record, size_t bound) {
  // npos means the record's own sprite count. An explicit bound may exceed it: bound 4 on a record
  // of 3 sprites binds 0 to 2 and logs entry 3.
  const size_t n = bound == npos ? record.sprite.size() : bound;
  for (size_t j = 0; j < n; ++j) At(record.sprite, record.spriteName, j, "a frying-pan combination");
}

BeverageManagerSprites* Binder::drinks(bool required) {
  if (!drinksLooked_) {
    // Set before the search so that a failed search is remembered too: the error appears at most
    // once and later calls return null at once. The first call's required therefore decides
    // whether a missing dispenser is logged.
    drinksLooked_ = true;
    for (BeverageManagerSprites* d : engine::FindObjectsOfType<BeverageManagerSprites>()) {
      // Dispensers listed in notMainDrinks_ are passed over. The list must be filled before the
      // first call, because the choice is cached.
      if (std::find(notMainDrinks_.begin(), notMainDrinks_.end(), d) != notMainDrinks_.end()) continue;
      drinks_ = d;
      break;
    }
    if (!drinks_ && required) MissingComponent("drink dispenser (BeverageManager)");
  }
  return drinks_;
}

PotatoWedgesManagerSprites* Binder::fryer() {
  if (!fryerLooked_) {
    fryerLooked_ = true;
    // A street's appetizer cooker stays hidden until its appetizer is
    // unlocked, yet shows the street's art the moment it is: a shown cooker
    // comes first, else the hidden one.
    fryer_ = engine::FindObjectOfType<PotatoWedgesManagerSprites>();
    // The second search, with true, also takes inactive objects; it runs only when no active
    // cooker was found.
    if (!fryer_) fryer_ = engine::FindObjectOfType<PotatoWedgesManagerSprites>(true);
    if (!fryer_) MissingComponent("appetizer appliance (PotatoWedgesManager)");
  }
  return fryer_;
}

SpecialItem2Sprites* Binder::tray() {
  if (!trayLooked_) {
    trayLooked_ = true;
    tray_ = Find<SpecialItem2Sprites>("dessert tray (SpecialItem2)");
  }
  return tray_;
}

void Binder::ColaRecord(BeverageManagerSprites* d, size_t i) {
  if (!d) return;
  if (i >= d->colaSprites.size()) {
    Error("the drink dispenser has no cola record " + std::to_string(i));
    return;
  }
  ColaSprites& record = d->colaSprites[i];
  // The name count sets the loop, so sprites beyond the last name keep their art and names beyond
  // the last sprite are logged.
  for (size_t j = 0; j < record.spriteName.size(); ++j) At(record.sprites, record.spriteName, j, "a cola record");
}

void Binder::AllColaRecords(BeverageManagerSprites* d) {
  if (!d) return;
  for (size_t i = 0; i < d->colaSprites.size(); ++i) ColaRecord(d, i);
}

void Binder::FryerImagesAt(PotatoWedgesManagerSprites* f, size_t i, bool withIdle) {
  if (!f) return;
  if (i >= f->fryerSprite.size()) {
    Error("the appetizer appliance has no fryer images " + std::to_string(i));
    return;
  }
  FryerImages& images = f->fryerSprite[i];
  One(images.fryerFrying, images.fryerFryingSpriteName);
  // With withIdle false the idle picture is left untouched and its name is not looked up.
  if (withIdle) One(images.fryerIdle, images.fryerIdleSpriteName);
}

void Binder::AppetizerAt(PotatoWedgesManagerSprites* f, size_t i) {
  if (!f) return;
  if (i >= f->appetizerUpgrade.size()) {
    Error("the appetizer appliance has no appetizer level " + std::to_string(i));
    return;
  }
  // One appetizer level has a single name, which goes to each of its sprites.
  Fill(f->appetizerUpgrade[i].sprite, f->appetizerUpgrade[i].spriteName);
}

void Binder::ApplianceSet(size_t i) {
  FryerImagesAt(fryer(), i);
  AppetizerAt(fryer(), i);
  ColaRecord(drinks(), i);
}

// Fills only the tray's stored level records. The visible pieces change through TrayAtLevel,
// TrayPieces or TrayCopyLevel.
void Binder::DessertLevelSprites() {
  SpecialItem2Sprites* t = tray();
  if (!t) return;
  for (SpecialItem2Upgrade& level : t->specialItem2UpgradeSprites.specialItem2Upgrade)
    Fill(level.sprites, level.spriteName);
}

void Binder::DessertLevelSpritesByPiece(int levels, const std::function<std::string(size_t, size_t)>& nameOf) {
  SpecialItem2Sprites* t = tray();
  if (!t) return;
  auto& records = t->specialItem2UpgradeSprites.specialItem2Upgrade;
  for (size_t k = 0; k < static_cast<size_t>(levels); ++k) {
    if (k >= records.size()) {
      Error("the dessert tray has no level " + std::to_string(k));
      // Levels are visited in ascending order, so once one is missing all later ones are too. With
      // levels = 4 and 3 records, 0 to 2 are bound and level 3 is logged once.
      return;
    }
    // The number of visible pieces sets the loop, not the size of the level's sprite array; AtName
    // logs a piece the array has no slot for.
    for (size_t j = 0; j < t->specialItem2SpriteRenderer.size(); ++j)
      AtName(records[k].sprites, j, nameOf(k, j), "the dessert tray's level sprites");
  }
}

bool Binder::NameAtLevel(const std::vector<std::string>& table, int level, const char* tableName, std::string& out) {
  // On failure out is left unchanged, so callers must stop when this returns false.
  if (level < 0 || static_cast<size_t>(level) >= table.size()) {
    Error(std::string("level ") + std::to_string(level) + " is outside " + tableName + " (" +
          std::to_string(table.size()) + " entries)");
    return false;
  }
  out = table[static_cast<size_t>(level)];
  return true;
}

// Shows one picture on all pieces of the tray: the product's stored level indexes the table. Level
// 2 of a 3-entry table gives table[2]; level 3 is logged and the tray keeps its picture.
void Binder::TrayAtLevel(const std::vector<std::string>& table, int productIndex, const char* tableName) {
  SpecialItem2Sprites* t = tray();
  if (!t) return;
  std::string name;
  if (!NameAtLevel(table, ProductLevel(productIndex), tableName, name)) return;
  TrayPieces([&name](size_t) { return name; });
}

void Binder::TrayPieces(const std::function<std::string(size_t)>& nameOf) {
  SpecialItem2Sprites* t = tray();
  if (!t) return;
  for (size_t j = 0; j < t->specialItem2SpriteRenderer.size(); ++j) {
    engine::SpriteRenderer* piece = t->specialItem2SpriteRenderer[j].get();
    engine::SpritePtr sprite = Lookup(nameOf(j));
    // The lookup has already run, so a missing name is reported even for a null piece.
    if (piece && (sprite || guarded_)) piece->set_sprite(std::move(sprite));
  }
}

// Shows what the level records hold at this moment, without any name lookup, so the records must
// be bound before this is called.
void Binder::TrayCopyLevel(int productIndex) {
  SpecialItem2Sprites* t = tray();
  if (!t) return;
  const int level = ProductLevel(productIndex);
  auto& records = t->specialItem2UpgradeSprites.specialItem2Upgrade;
  if (level < 0 || static_cast<size_t>(level) >= records.size()) {
    Error("level " + std::to_string(level) + " is outside the dessert tray's levels");
    return;
  }
  const auto& sprites = records[static_cast<size_t>(level)].sprites;
  for (size_t j = 0; j < t->specialItem2SpriteRenderer.size(); ++j) {
    if (j >= sprites.size()) {
      Error("the dessert tray's level " + std::to_string(level) + " has no sprite for piece " + std::to_string(j));
      return;
    }
    // The stored sprite is set as it is, so a null one blanks the piece, unlike in TrayPieces
    // outside guarded mode.
    if (engine::SpriteRenderer* piece = t->specialItem2SpriteRenderer[j].get()) piece->set_sprite(sprites[j]);
  }
}

int Binder::ProductLevel(int index) {
  const std::optional<int> level = contracts::Get<contracts::UpgradeCatalogue>().productUpgradeLevel(street_, index);
  // Without a catalogue every level reads 0 and nothing is missing from it.
  if (!level && contracts::Served<contracts::UpgradeCatalogue>())
    Error("the upgrade catalogue has no product " + std::to_string(index) + "; level 0 is shown");
  return level.value_or(0);
}

int Binder::IngredientLevel(int index) {
  const std::optional<int> level = contracts::Get<contracts::UpgradeCatalogue>().ingredientUpgradeLevel(street_, index);
  // Without a catalogue every level reads 0 and nothing is missing from it.
  if (!level && contracts::Served<contracts::UpgradeCatalogue>())
    Error("the upgrade catalogue has no ingredient " + std::to_string(index) + "; level 0 is shown");
  return level.value_or(0);
}

void Binder::StartSpriteSwap(int index) {
  Game* game = Game::instance();
  // Without a Game or a live owner the swap is skipped silently; the rest of the binding does not
  // depend on it.
  if (!game || !engine::IsAlive(owner_)) return;
  owner_->StartCoroutine(game->ChangeSprite(index));
}

namespace {

// The streets whose art comes with their content bundles, as the street list
// has them; the others' art ships with the game and nothing of theirs comes
// from a bundle.
#define TARVELLO_STREET_BINDS_Shipped(id)
// The art column of the street list is pasted into the macro name, so a Bundled street 2 becomes
// case 2 returning BindStreet2(b), while a Shipped one expands to nothing. The id must arrive as a
// plain number for the paste to form a function name.
#define TARVELLO_STREET_BINDS_Bundled(id) \
  case id:                                \
    return BindStreet##id(b);

void BindStreet(Binder& b) {
  switch (b.street()) {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) TARVELLO_STREET_BINDS_##art(id)
#include "contracts/Streets.def"
#undef TARVELLO_STREET
    default:
      return;
  }
}

#undef TARVELLO_STREET_BINDS_Bundled
// Redefined to expand the same list into a yes or no, so both switches cover the same streets.
#define TARVELLO_STREET_BINDS_Bundled(id) \
  case id:                                \
    return true;

// Lets AssignSprites pass over a street that binds nothing without reporting its map as empty.
bool StreetBinds(int street) {
  switch (street) {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) TARVELLO_STREET_BINDS_##art(id)
#include "contracts/Streets.def"
#undef TARVELLO_STREET
    default:
      return false;
  }
}

#undef TARVELLO_STREET_BINDS_Shipped
#undef TARVELLO_STREET_BINDS_Bundled

}  // namespace

}  // namespace spritebinding

int StreetSpriteBinder::SpriteMapIndex(int street) {
  if (street < 0 || street > contracts::kFestivalStreet) return -1;
  return Game::ArtIndexOfStreet(street);
}

std::string StreetSpriteBinder::MissingKeyLine(std::string_view key) {
  return "Key <b>" + std::string(key) + "</b> is not found";
}

engine::SpritePtr StreetSpriteBinder::GetSpriteFromBundle(int cityId, std::string_view key,
                                                          std::vector<std::string>& missingSprites) {
  // cityId indexes the maps directly, without SpriteMapIndex. An index out of range is recorded
  // exactly like an unknown key.
  if (cityId >= 0 && cityId < Game::kStreetCount) {
    const auto& map = Game::spriteDict[static_cast<size_t>(cityId)];
    auto it = map.find(key);
    if (it != map.end()) return it->second;
  }
  missingSprites.push_back(MissingKeyLine(key));
  return nullptr;
}

engine::Routine StreetSpriteBinder::AssignSprites(engine::Behaviour* owner, std::vector<std::string>* missingSprites) {
  {
    const int street = Global::cityID;
    // The inner block destroys the binder before the routine suspends, so its cached component
    // pointers are not kept across the frame.
    spritebinding::Binder binder(street, owner, missingSprites);
    if (spritebinding::StreetBinds(street)) {
      if (binder.mapIsEmpty()) {
        binder.Error("the street's sprite map is empty (its bundle is not loaded); nothing is bound");
      } else {
        spritebinding::BindStreet(binder);
      }
    }
  }
  co_yield engine::WaitForEndOfFrame();
}
