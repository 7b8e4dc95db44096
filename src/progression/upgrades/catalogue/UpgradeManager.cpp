#include "progression/upgrades/catalogue/UpgradeManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "core/storage/BasicUtilities.h"
#include "core/storage/GameDataTree.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"
#include "progression/upgrades/catalogue/UpgradeStreetTable.h"
#include "state/global/Global.h"

// clang-format off
const std::array<std::string_view, 21> UpgradeManager::keyName = {
    "",              "Pizza_",        "Mexican_",       "Bakery_",        "Sandwich_",      // 0 to 4
    "AsianCafe_",    "BBQ_",          "Breakfast_",     "Waffle_",        "Icecream_",      // 5 to 9
    "BubbleTea_",    "FishAndChips_", "AlpineStreet_",  "TapasStreet_",   "SpaceStreet_",   // 10 to 14
    "RamenStreet_",  "TacoStreet_",   "TandoorStreet_", "BrazilStreet_",  "PopcornStreet_", // 15 to 19
    "DonutStreet_"};                                                                         // 20
// clang-format on

namespace {

constexpr int kLastNewCitiesRow = 22;  // street 23

// The streets with catalogue data: 0 to Global::totalCitiesImplemented, never
// beyond the prefix table or the slots.
int LastCatalogueStreet() {
  return std::min({Global::totalCitiesImplemented, static_cast<int>(UpgradeManager::keyName.size()) - 1,
                   UpgradeManager::kStreetSlots - 1});
}
// The streets the saved-record loops visit (0 to totalCitiesImplemented, at most 23).
int LastSavedStreet() { return std::min(Global::totalCitiesImplemented, UpgradeManager::kStreetSlots - 1); }

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// A decimal piece, read with a point whatever the device's number format.
float ParseDecimal(std::string_view text, std::string_view member) {
  const std::string piece = Trim(text);
  const char* begin = piece.data();
  const char* end = begin + piece.size();
  if (begin != end && *begin == '+') ++begin;
  float value = 0.0f;
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (begin == end || ec != std::errc() || ptr != end || !std::isfinite(value))
    throw UpgradeDataFormatError("\"" + std::string(member) + "\": \"" + piece + "\" is not a number");
  return value;
}

std::vector<float> ReadDecimalList(const engine::JsonNode& item, std::string_view member) {
  const std::string text = UpgradeCatalogueData::ReadText(item, member);
  std::vector<float> values;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    values.push_back(ParseDecimal(std::string_view(text).substr(from, comma - from), member));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return values;
}

std::vector<InteriorUpgrade> ReadExteriors(const engine::JsonNode& gameData, std::string_view prefix) {
  std::vector<InteriorUpgrade> rows;
  const std::string name = std::string(prefix) + "ExteriorUpgrades";
  const engine::JsonNode* list = gameData.Find(name);
  if (!list || list->IsNull()) return rows;
  if (!list->IsArray()) throw UpgradeDataFormatError("\"" + name + "\" is not a list");
  for (const engine::JsonNode& item : list->items()) {
    InteriorUpgrade row;
    row.name = UpgradeCatalogueData::ReadText(item, "exterior_name");
    row.id = UpgradeCatalogueData::ReadInt(item, "exterior_id");
    row.maxUpgradeLevel = UpgradeCatalogueData::ReadInt(item, "exterior_MaxUpgradeLevel");
    row.upgradeCostCoins = UpgradeCatalogueData::ReadIntList(item, "exterior_coincost");
    row.upgradeCostGolds = UpgradeCatalogueData::ReadIntList(item, "exterior_gemcost");
    row.xpRewarded = UpgradeCatalogueData::ReadIntList(item, "exterior_xpreward");
    row.extraCustomer = UpgradeCatalogueData::ReadIntList(item, "extra_customers");
    row.customerWaitTime = ReadDecimalList(item, "exterior_waittime");
    row.tipTime = ReadDecimalList(item, "exterior_tiptime");
    row.tipValue = UpgradeCatalogueData::ReadIntList(item, "exterior_tipamount");
    row.installTime = ReadDecimalList(item, "install_time");
    row.speedUpCostGems = UpgradeCatalogueData::ReadIntList(item, "speed_boost");
    rows.push_back(std::move(row));
  }
  return rows;
}

// Rebuilds one kind's table: 24 fresh slots, a list for every street with
// catalogue data, read street by street. A street that fails keeps the empty
// list it was given and the error goes on to the caller.
template <class Holder, class Row, class Reader>
void RebuildTable(std::vector<Holder>& table, std::optional<std::vector<Row>> Holder::*list,
                  const engine::JsonNode& data, Reader read) {
  table.assign(UpgradeManager::kStreetSlots, Holder{});
  for (int s = 0; s <= LastCatalogueStreet(); ++s) {
    (table[static_cast<size_t>(s)].*list).emplace();
    *(table[static_cast<size_t>(s)].*list) = read(data, UpgradeManager::keyName[static_cast<size_t>(s)]);
  }
}

template <class Holder, class Row>
std::vector<Row>* ListOf(std::vector<Holder>& table, std::optional<std::vector<Row>> Holder::*list, int street) {
  if (street < 0 || street >= static_cast<int>(table.size())) return nullptr;
  auto& slot = table[static_cast<size_t>(street)].*list;
  return slot ? &*slot : nullptr;
}

template <class Row>
Row* EntryOf(std::vector<Row>* list, int index) {
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

// --- Saved integers -----------------------------------------------------------------------

using Kind = UpgradeManager::KitchenKind;

// Where a saved level, start time or exterior record lives: a family of the
// global saved state and the element's indexes in it. The keys are the ones
// LevelKey, StartTimeKey and ExteriorKey spell.
struct SavedSlot {
  const GlobalFamilyEntry* family;
  int first;
  int second;

  int ReadInt() const { return std::get<int32_t>(family->get(first, second)); }
  void WriteInt(int value) const { family->set(first, second, GlobalValue(int32_t{value})); }
  std::string ReadText() const { return std::get<std::string>(family->get(first, second)); }
  void WriteText(std::string text) const { family->set(first, second, GlobalValue(std::move(text))); }
};

const GlobalFamilyEntry& Family(const std::string& name) {
  const GlobalFamilyEntry* family = Global::FindFamily(name);
  if (!family) throw std::logic_error("the saved state has no family \"" + name + "\"");
  return *family;
}

// The pasta street's records predate the other streets': it saves them in
// families of its own under the item alone, and keeps them in lists of its own.
bool OwnRecords(int street) { return street == 0; }

// The pasta street's families take the item alone; the others the row
// (street - 1) and the item, the rows from 11 on in families of their own.
// The family of one street's items and the row they take in it (none for
// the pasta street's own families).
struct StreetSlots {
  const GlobalFamilyEntry* family;
  int row;
  SavedSlot Item(int item) const { return row < 0 ? SavedSlot{family, item, 0} : SavedSlot{family, row, item}; }
};

StreetSlots StreetItemSlots(const std::string& pastaFamily, const std::string& otherFamily, int street) {
  if (OwnRecords(street)) return {&Family(pastaFamily), -1};
  const int row = street - 1;
  return {&Family(otherFamily + (row >= 11 ? "_" : "")), row};
}

const char* KindWord(Kind kind) { return kind == Kind::Ingredient ? "IUL" : kind == Kind::Product ? "PUL" : "AUL"; }

StreetSlots LevelRecords(Kind kind, int street) {
  return StreetItemSlots(KindWord(kind), std::string("NC") + KindWord(kind), street);
}

StreetSlots StartTimeRecords(Kind kind, int street) {
  if (kind == Kind::Ingredient) {
    return StreetItemSlots(UpgradeManager::cityOneIngridientUpgradeStartimeConst,
                           UpgradeManager::newCitiesIngridientUpgradeStartimeConst, street);
  }
  if (kind == Kind::Product) {
    return StreetItemSlots(UpgradeManager::cityOneProductUpgradeStartimeConst,
                           UpgradeManager::newCitiesProductUpgradeStartimeConst, street);
  }
  return StreetItemSlots(UpgradeManager::cityOneApplianceUpgradeStartimeConst,
                         UpgradeManager::newCitiesApplianceUpgradeStartimeConst, street);
}

SavedSlot LevelRecord(Kind kind, int street, int item) { return LevelRecords(kind, street).Item(item); }
SavedSlot StartTimeRecord(Kind kind, int street, int item) { return StartTimeRecords(kind, street).Item(item); }

// The exterior records count the street itself, from street 11 on after an underscore.
SavedSlot ExteriorRecord(int street, int item) {
  if (OwnRecords(street)) return {&Family("interior"), item, 0};
  return {&Family(street >= 11 ? "exterior_" : "exterior"), street, item};
}

std::vector<int>& StreetZeroLevels(Kind kind) {
  switch (kind) {
    case Kind::Ingredient:
      return UpgradeManager::ingredientUpgradeLevel;
    case Kind::Product:
      return UpgradeManager::productUpgradeLevel;
    case Kind::Appliance:
      break;
  }
  return UpgradeManager::applianceUpgradeLevel;
}
std::vector<int>& StreetZeroStartTimes(Kind kind) {
  switch (kind) {
    case Kind::Ingredient:
      return UpgradeManager::ingredientUpgradeStartime;
    case Kind::Product:
      return UpgradeManager::productUpgradeStartime;
    case Kind::Appliance:
      break;
  }
  return UpgradeManager::applianceUpgradeStartime;
}
UpgradeManager::CityGrid& NewCitiesLevels(Kind kind) {
  switch (kind) {
    case Kind::Ingredient:
      return UpgradeManager::newCitiesIngredientUpgradeLevel;
    case Kind::Product:
      return UpgradeManager::newCitiesProductUpgradeLevel;
    case Kind::Appliance:
      break;
  }
  return UpgradeManager::newCitiesApplianceUpgradeLevel;
}
UpgradeManager::CityGrid& NewCitiesStartTimes(Kind kind) {
  switch (kind) {
    case Kind::Ingredient:
      return UpgradeManager::newCitiesIngredientUpgradeStartime;
    case Kind::Product:
      return UpgradeManager::newCitiesProductUpgradeStartime;
    case Kind::Appliance:
      break;
  }
  return UpgradeManager::newCitiesApplianceUpgradeStartime;
}

// The table entry of item i of a street; null outside the table.
int* LevelSlot(Kind kind, int street, int item) {
  if (OwnRecords(street)) {
    std::vector<int>& table = StreetZeroLevels(kind);
    return item >= 0 && item < static_cast<int>(table.size()) ? &table[static_cast<size_t>(item)] : nullptr;
  }
  if (street < 1 || street > UpgradeManager::kStreetSlots - 1 || item < 0 || item >= UpgradeManager::kNewCitiesItems)
    return nullptr;
  return &NewCitiesLevels(kind)[static_cast<size_t>(street - 1)][static_cast<size_t>(item)];
}
int* StartTimeSlot(Kind kind, int street, int item) {
  if (OwnRecords(street)) {
    std::vector<int>& table = StreetZeroStartTimes(kind);
    return item >= 0 && item < static_cast<int>(table.size()) ? &table[static_cast<size_t>(item)] : nullptr;
  }
  if (street < 1 || street > UpgradeManager::kStreetSlots || item < 0 || item >= UpgradeManager::kNewCitiesItems)
    return nullptr;
  return &NewCitiesStartTimes(kind)[static_cast<size_t>(street - 1)][static_cast<size_t>(item)];
}

// A street's family is looked up once for all its items, at its first item
// with a slot (a street with none looks up nothing).
void LoadLevels(Kind kind, int street, int count) {
  std::optional<StreetSlots> records;
  for (int i = 0; i < count; ++i)
    if (int* slot = LevelSlot(kind, street, i)) {
      if (!records) records = LevelRecords(kind, street);
      *slot = records->Item(i).ReadInt();
    }
}
void LoadStartTimes(Kind kind, int street, int count) {
  std::optional<StreetSlots> records;
  for (int i = 0; i < count; ++i)
    if (int* slot = StartTimeSlot(kind, street, i)) {
      if (!records) records = StartTimeRecords(kind, street);
      *slot = records->Item(i).ReadInt();
    }
}
void SaveLevels(Kind kind, int street, int count) {
  std::optional<StreetSlots> records;
  for (int i = 0; i < count; ++i)
    if (int* slot = LevelSlot(kind, street, i)) {
      if (!records) records = LevelRecords(kind, street);
      records->Item(i).WriteInt(*slot);
    }
}
void SaveStartTimes(Kind kind, int street, int count) {
  std::optional<StreetSlots> records;
  for (int i = 0; i < count; ++i)
    if (int* slot = StartTimeSlot(kind, street, i)) {
      if (!records) records = StartTimeRecords(kind, street);
      records->Item(i).WriteInt(*slot);
    }
}

// Copies the table levels of one street into its records, capped at each
// record's maximum; the table keeps what was saved.
template <class Row>
void ApplyLevels(std::vector<Row>* records, Kind kind, int street) {
  if (!records) return;
  for (size_t i = 0; i < records->size(); ++i) {
    Row& row = (*records)[i];
    const int* slot = LevelSlot(kind, street, static_cast<int>(i));
    row.upgradeLevel = slot ? *slot : 0;
    if (row.upgradeLevel >= row.maxUpgradeLevel) row.upgradeLevel = row.maxUpgradeLevel;
  }
}

bool TryParseUpgradeData(const std::string& text) {
  try {
    UpgradeManager::ParseUpgradeData(text);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error: ") + e.what());
    return false;
  }
}

}  // namespace

int* UpgradeManager::KitchenLevelSlot(KitchenKind kind, int street, int item) {
  EnsureLoaded();
  return LevelSlot(kind, street, item);
}
int* UpgradeManager::KitchenStartTimeSlot(KitchenKind kind, int street, int item) {
  EnsureLoaded();
  return StartTimeSlot(kind, street, item);
}

// ------------------------------------------------------------------ keys

std::string UpgradeManager::LevelKey(KitchenKind kind, int street, int item) {
  const char* word = kind == Kind::Ingredient ? "IUL" : kind == Kind::Product ? "PUL" : "AUL";
  if (OwnRecords(street)) return word + std::to_string(item);
  const int row = street - 1;
  return std::string("NC") + word + (row >= 11 ? "_" : "") + std::to_string(row) + std::to_string(item);
}

std::string UpgradeManager::StartTimeKey(KitchenKind kind, int street, int item) {
  if (OwnRecords(street)) {
    const char* word = kind == Kind::Ingredient ? cityOneIngridientUpgradeStartimeConst
                       : kind == Kind::Product  ? cityOneProductUpgradeStartimeConst
                                                : cityOneApplianceUpgradeStartimeConst;
    return word + std::to_string(item);
  }
  const char* word = kind == Kind::Ingredient ? newCitiesIngridientUpgradeStartimeConst
                     : kind == Kind::Product  ? newCitiesProductUpgradeStartimeConst
                                              : newCitiesApplianceUpgradeStartimeConst;
  const int row = street - 1;
  return std::string(word) + (row >= 11 ? "_" : "") + std::to_string(row) + std::to_string(item);
}

std::string UpgradeManager::ExteriorKey(int street, int item) {
  if (OwnRecords(street)) return "interior" + std::to_string(item);
  return std::string(street >= 11 ? "exterior_" : "exterior") + std::to_string(street) + std::to_string(item);
}

// ------------------------------------------------------------------ lookups

std::vector<ProductUpgrade>* UpgradeManager::Products(int street) {
  EnsureLoaded();
  return ListOf(productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, street);
}
std::vector<IngredientUpgrade>* UpgradeManager::IngredientRecords(int street) {
  EnsureLoaded();
  return ListOf(ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, street);
}
std::vector<ApplianceUpgrade>* UpgradeManager::Appliances(int street) {
  EnsureLoaded();
  return ListOf(applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, street);
}
std::vector<InteriorUpgrade>* UpgradeManager::Exteriors(int street) {
  EnsureLoaded();
  return ListOf(exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade, street);
}
ProductUpgrade* UpgradeManager::Product(int street, int index) { return EntryOf(Products(street), index); }
IngredientUpgrade* UpgradeManager::Ingredient(int street, int index) {
  return EntryOf(IngredientRecords(street), index);
}
ApplianceUpgrade* UpgradeManager::Appliance(int street, int index) { return EntryOf(Appliances(street), index); }
InteriorUpgrade* UpgradeManager::Exterior(int street, int index) { return EntryOf(Exteriors(street), index); }

// ------------------------------------------------------------------ reading the game data

namespace {

// Each kind's table from the parsed game data.
void ReadProductTable(const engine::JsonNode& data) {
  RebuildTable(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, data,
               [](const engine::JsonNode& street, std::string_view prefix) {
                 return UpgradeCatalogueData::ReadProducts(street, prefix);
               });
}

void ReadIngredientTable(const engine::JsonNode& data) {
  RebuildTable(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, data,
               [](const engine::JsonNode& street, std::string_view prefix) {
                 std::vector<int> earned;
                 std::vector<IngredientUpgrade> rows = UpgradeCatalogueData::ReadIngredients(street, prefix, &earned);
                 // Streets share ingredient ids; the later street wins.
                 for (size_t k = 0; k < rows.size() && k < earned.size(); ++k)
                   Ingredients::SetIngredientXP(rows[k].ingredientID, earned[k]);
                 return rows;
               });
}

void ReadApplianceTable(const engine::JsonNode& data) {
  engine::Log::Info("<Color=Green>--->>></Color>Parse ParseApplianceDataLite");
  RebuildTable(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, data,
               [](const engine::JsonNode& street, std::string_view prefix) {
                 return UpgradeCatalogueData::ReadAppliances(street, prefix);
               });
}

void ReadExteriorTable(const engine::JsonNode& data) {
  RebuildTable(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade, data, ReadExteriors);
}

void ReadPlayerTable(const engine::JsonNode& data, bool makePlayerXpNull) {
  if (makePlayerXpNull) UpgradeManager::playerXP.reset();
  // The first table read in a run stays until a caller asks for a new one.
  if (UpgradeManager::playerXP) return;
  UpgradeManager::playerXP = UpgradeCatalogueData::ReadPlayerXP(data);
}

// What a read of the saved exterior records writes back.
enum class ExteriorWrites {
  // A record whose merge with the fresh catalogue reads differently from
  // its stored text (the catalogue's lists changed), and none for a record
  // with nothing saved: its next load reads the catalogue's record again,
  // which is the record itself.
  Changed,
  // Also a record with nothing saved, as the tables hold it now.
  ChangedAndMissing,
};

// The saved exterior records read over the catalogue's. A text that does not
// read as a record is replaced by the catalogue's in either case.
void ReadSavedExteriors(ExteriorWrites writes) {
  for (int s = 0; s <= LastSavedStreet(); ++s) {
    std::vector<InteriorUpgrade>* records = UpgradeManager::Exteriors(s);
    if (!records) continue;
    for (size_t i = 0; i < records->size(); ++i) {
      InteriorUpgrade& record = (*records)[i];
      const SavedSlot stored = ExteriorRecord(s, static_cast<int>(i));
      std::string text = stored.ReadText();
      if (text.empty()) {
        if (writes == ExteriorWrites::ChangedAndMissing) stored.WriteText(engine::ToJson(record));
        continue;
      }
      std::optional<InteriorUpgrade> saved = engine::FromJson<InteriorUpgrade>(text);
      if (!saved) {
        engine::Log::Warning("The saved exterior upgrade \"" + UpgradeManager::ExteriorKey(s, static_cast<int>(i)) +
                             "\" could not be read; it starts afresh");
        stored.WriteText(engine::ToJson(record));
        continue;
      }
      record = UpgradeManager::RetainValuesForExteriorUpgrade(record, *saved);
      std::string merged = engine::ToJson(record);
      if (merged != text) stored.WriteText(std::move(merged));
    }
  }
}

}  // namespace

bool UpgradeManager::AnySavedInstall(int street) {
  if (street < 0 || street > LastSavedStreet()) return false;
  for (int i = 0; i < kExteriorItems; ++i) {
    const std::string text = ExteriorRecord(street, i).ReadText();
    if (text.empty()) continue;
    const std::optional<InteriorUpgrade> saved = engine::FromJson<InteriorUpgrade>(text);
    if (!saved || !saved->startDate.empty()) return true;
  }
  const int count = OwnRecords(street) ? kStreetZeroStartTimes : kNewCitiesItems;
  for (Kind kind : {Kind::Ingredient, Kind::Product, Kind::Appliance}) {
    if (count <= 0) continue;
    const StreetSlots records = StartTimeRecords(kind, street);
    for (int i = 0; i < count; ++i)
      if (records.Item(i).ReadInt() != 0) return true;
  }
  return false;
}

void UpgradeManager::ParseUpgradeData(const std::string& jsonString) {
  // Read now, so a first ask later does not read it again over what follows.
  loadPendingFor_ = 0;
  startDocumentWaiting_ = false;
  // The text is parsed once and each kind read from the one tree, which the
  // missions and the achievements reading the same text share.
  std::string error;
  const std::shared_ptr<const engine::JsonNode> tree = Utilities::ReadGameDataTree(jsonString, &error);
  if (!tree) throw engine::JsonParseError(error);
  const engine::JsonNode& data = *tree;
  ReadProductTable(data);
  ReadIngredientTable(data);
  ReadApplianceTable(data);
  ReadExteriorTable(data);
  ReadPlayerTable(data, false);
  // Only the records that changed are written; a new profile's are not
  // stored until something about them changes (a purchase saves its record
  // at once, SaveSingleObject).
  ReadSavedExteriors(ExteriorWrites::Changed);
  LoadUpgradeLevel();
  UpdateUpgradeLevelProduct();
  UpdateUpgradeLevelAppliance();
  UpdateUpgradeLevelIngredients();
  CalculateProgressForAll();
  CalculateUpgradeAffected();
}

void UpgradeManager::ReadGameDataAtStart(const std::string& jsonString) {
  if (!loadPending()) {
    ParseUpgradeData(jsonString);
    return;
  }
  // The start-up scenes and the menus show only the player's level of all
  // the catalogue, so only its experience table is read here, from the tree
  // the missions and the achievements read next; the rest waits for its
  // first ask (a kitchen, an upgrade screen, a save).
  std::string error;
  const std::shared_ptr<const engine::JsonNode> tree = Utilities::ReadGameDataTree(jsonString, &error);
  if (!tree) throw engine::JsonParseError(error);
  ReadPlayerTable(*tree, false);
  startDocumentWaiting_ = true;
}

void UpgradeManager::ParseProductData(const std::string& jsonString) {
  ReadProductTable(engine::JsonNode::Parse(jsonString));
}
void UpgradeManager::ParseIngredientData(const std::string& jsonString) {
  ReadIngredientTable(engine::JsonNode::Parse(jsonString));
}
void UpgradeManager::ParseApplianceData(const std::string& jsonString) {
  ReadApplianceTable(engine::JsonNode::Parse(jsonString));
}
void UpgradeManager::ParseExteriorData(const std::string& jsonString) {
  ReadExteriorTable(engine::JsonNode::Parse(jsonString));
}
void UpgradeManager::ParsePlayerData(const std::string& jsonString, bool makePlayerXpNull) {
  ReadPlayerTable(engine::JsonNode::Parse(jsonString), makePlayerXpNull);
}

bool UpgradeManager::LoadGameData() {
  if (Utilities::BasicUtilities::CheckIfFileExist(kGameDataName)) {
    if (TryParseUpgradeData(Utilities::BasicUtilities::ReadTextFile(kGameDataName, true))) return true;
    engine::Log::Warning(std::string("The downloaded ") + kGameDataName + " could not be read; using the packaged one");
  }
  std::optional<std::string> packaged = engine::Resources::LoadText(kGameDataName);
  if (!packaged) {
    engine::Log::Error(std::string("Error: the packaged game data ") + kGameDataName + " is missing");
    return false;
  }
  return TryParseUpgradeData(*packaged);
}

// ------------------------------------------------------------------ saved kitchen levels

void UpgradeManager::LoadUpgradeLevel() {
  for (int r = 0; r <= kLastNewCitiesRow; ++r) {
    LoadLevels(Kind::Ingredient, r + 1, kNewCitiesItems);
    LoadLevels(Kind::Product, r + 1, kNewCitiesItems);
    LoadLevels(Kind::Appliance, r + 1, kNewCitiesItems);
  }
  LoadLevels(Kind::Ingredient, 0, kStreetZeroIngredients);
  LoadLevels(Kind::Product, 0, kStreetZeroProducts);
  LoadLevels(Kind::Appliance, 0, kStreetZeroAppliances);
  for (int r = 0; r <= kLastNewCitiesRow; ++r) {
    LoadStartTimes(Kind::Appliance, r + 1, kNewCitiesItems);
    LoadStartTimes(Kind::Product, r + 1, kNewCitiesItems);
    LoadStartTimes(Kind::Ingredient, r + 1, kNewCitiesItems);
  }
  LoadStartTimes(Kind::Ingredient, 0, kStreetZeroStartTimes);
  LoadStartTimes(Kind::Product, 0, kStreetZeroStartTimes);
  LoadStartTimes(Kind::Appliance, 0, kStreetZeroStartTimes);
}

void UpgradeManager::SaveUpgradeLevel() {
  // The tables are the store's mirrors only once read.
  EnsureLoaded();
  for (int r = 0; r <= kLastNewCitiesRow; ++r) {
    SaveLevels(Kind::Ingredient, r + 1, kNewCitiesItems);
    SaveLevels(Kind::Product, r + 1, kNewCitiesItems);
    SaveLevels(Kind::Appliance, r + 1, kNewCitiesItems);
  }
  SaveLevels(Kind::Ingredient, 0, kStreetZeroIngredients);
  SaveLevels(Kind::Product, 0, kStreetZeroProducts);
  SaveLevels(Kind::Appliance, 0, kStreetZeroAppliances);
  for (int r = 0; r <= kLastNewCitiesRow; ++r) {
    SaveStartTimes(Kind::Appliance, r + 1, kNewCitiesItems);
    SaveStartTimes(Kind::Product, r + 1, kNewCitiesItems);
    SaveStartTimes(Kind::Ingredient, r + 1, kNewCitiesItems);
  }
  SaveStartTimes(Kind::Ingredient, 0, kStreetZeroStartTimes);
  SaveStartTimes(Kind::Product, 0, kStreetZeroStartTimes);
  SaveStartTimes(Kind::Appliance, 0, kStreetZeroStartTimes);
}

void UpgradeManager::SaveUpgradeLevel(int cityID, int itemID, bool isIngredient, bool isProduct, bool isAppliance) {
  EnsureLoaded();
  if (cityID < 0 || cityID > kStreetSlots - 1) return;
  const std::pair<bool, Kind> kinds[] = {
      {isIngredient, Kind::Ingredient}, {isProduct, Kind::Product}, {isAppliance, Kind::Appliance}};
  for (const auto& [flag, kind] : kinds) {
    if (!flag) continue;
    if (const int* level = LevelSlot(kind, cityID, itemID)) LevelRecord(kind, cityID, itemID).WriteInt(*level);
    if (const int* start = StartTimeSlot(kind, cityID, itemID)) StartTimeRecord(kind, cityID, itemID).WriteInt(*start);
  }
}

void UpgradeManager::UpdateUpgradeLevelIngredients(int cityIndex) {
  EnsureLoaded();
  if (ingredientUpgardePerCity.empty()) {
    engine::Log::Error("IngredientUpgrade is NUll");
    return;
  }
  ApplyLevels(IngredientRecords(cityIndex), Kind::Ingredient, cityIndex);
}
void UpgradeManager::UpdateUpgradeLevelProduct(int cityIndex) {
  ApplyLevels(Products(cityIndex), Kind::Product, cityIndex);
}
void UpgradeManager::UpdateUpgradeLevelAppliance(int cityIndex) {
  ApplyLevels(Appliances(cityIndex), Kind::Appliance, cityIndex);
}
void UpgradeManager::UpdateUpgradeLevelIngredients() {
  for (int s = 0; s <= LastSavedStreet(); ++s) UpdateUpgradeLevelIngredients(s);
}
void UpgradeManager::UpdateUpgradeLevelProduct() {
  for (int s = 0; s <= LastSavedStreet(); ++s) UpdateUpgradeLevelProduct(s);
}
void UpgradeManager::UpdateUpgradeLevelAppliance() {
  for (int s = 0; s <= LastSavedStreet(); ++s) UpdateUpgradeLevelAppliance(s);
}

void UpgradeManager::ResetUpgradeLevel() {
  EnsureLoaded();
  for (int s = 0; s <= LastSavedStreet(); ++s) {
    // Row s (street s + 1) of the newer streets' tables.
    for (Kind kind : {Kind::Ingredient, Kind::Product, Kind::Appliance}) {
      NewCitiesLevels(kind)[static_cast<size_t>(s)].fill(0);
      SaveLevels(kind, s + 1, kNewCitiesItems);
    }
    if (auto* rows = Appliances(s))
      for (auto& row : *rows) row.upgradeLevel = 0;
    if (auto* rows = Products(s))
      for (auto& row : *rows) row.upgradeLevel = 0;
    if (auto* rows = IngredientRecords(s))
      for (auto& row : *rows) row.upgradeLevel = 0;
  }
  for (Kind kind : {Kind::Ingredient, Kind::Product, Kind::Appliance}) {
    std::vector<int>& table = StreetZeroLevels(kind);
    std::fill(table.begin(), table.end(), 0);
    SaveLevels(kind, 0, static_cast<int>(table.size()));
  }
}

void UpgradeManager::ResetInteriorUpgradeTimer() {
  EnsureLoaded();
  for (Kind kind : {Kind::Appliance, Kind::Product, Kind::Ingredient}) {
    std::vector<int>& table = StreetZeroStartTimes(kind);
    std::fill(table.begin(), table.end(), 0);
    SaveStartTimes(kind, 0, static_cast<int>(table.size()));
  }
  for (int r = 0; r < kStreetSlots; ++r) {
    for (Kind kind : {Kind::Appliance, Kind::Product, Kind::Ingredient}) {
      NewCitiesStartTimes(kind)[static_cast<size_t>(r)].fill(0);
      SaveStartTimes(kind, r + 1, kNewCitiesItems);
    }
  }
  // The records' own copies go too: an install timer resumed from one of
  // them would give a wiped kitchen its level back.
  auto stop = [](auto* rows) {
    if (!rows) return;
    for (auto& row : *rows) {
      row.startDate = 0;
      row.isUpgradeStarted = false;
      row.timeRemaining = 0;
    }
  };
  for (int s = 0; s < kStreetSlots; ++s) {
    stop(Appliances(s));
    stop(Products(s));
    stop(IngredientRecords(s));
  }
}

// ------------------------------------------------------------------ saved exterior records

void UpgradeManager::LoadObject() { ReadSavedExteriors(ExteriorWrites::ChangedAndMissing); }

InteriorUpgrade UpgradeManager::RetainValuesForExteriorUpgrade(const InteriorUpgrade& loadedData,
                                                               const InteriorUpgrade& fromGameFile) {
  InteriorUpgrade merged = loadedData;
  merged.name = fromGameFile.name;
  merged.id = fromGameFile.id;
  // Taken as saved, not capped at a maximum the new catalogue may have lowered.
  merged.upgradeLevel = fromGameFile.upgradeLevel;
  merged.timeRemaining = fromGameFile.timeRemaining;
  merged.isUpgradeStarted = fromGameFile.isUpgradeStarted;
  merged.startDate = fromGameFile.startDate;
  merged.timeProgress = fromGameFile.timeProgress;
  return merged;
}

void UpgradeManager::SaveObject() {
  EnsureLoaded();
  for (int s = 0; s <= LastSavedStreet(); ++s) {
    const std::vector<InteriorUpgrade>* records = Exteriors(s);
    if (!records) continue;
    for (size_t i = 0; i < records->size(); ++i)
      ExteriorRecord(s, static_cast<int>(i)).WriteText(engine::ToJson((*records)[i]));
  }
}

void UpgradeManager::SaveSingleObject(int cityID, int i) {
  if (const InteriorUpgrade* record = Exterior(cityID, i)) ExteriorRecord(cityID, i).WriteText(engine::ToJson(*record));
  engine::PlayerPrefs::Save();
}

void UpgradeManager::ResetObject() {
  EnsureLoaded();
  for (int s = 0; s <= LastSavedStreet(); ++s) {
    std::vector<InteriorUpgrade>* records = Exteriors(s);
    if (!records) continue;
    for (size_t i = 0; i < records->size(); ++i) {
      InteriorUpgrade& record = (*records)[i];
      record.timeRemaining.clear();
      record.startDate.clear();
      record.upgradeLevel = 0;
      record.isUpgradeStarted = false;
      record.timeProgress = 0.0f;
      // Street 0 keeps a record at level 0; the others an empty text, which
      // the next load treats as no saved record.
      ExteriorRecord(s, static_cast<int>(i)).WriteText(s == 0 ? engine::ToJson(record) : "");
    }
  }
}

// ------------------------------------------------------------------ the scene object

UpgradeManager* UpgradeManager::instance(const engine::SourceLocation& caller) {
  if (!_instance) {
    if (engine::Engine::TryCurrent())
      if (UpgradeManager* found = engine::FindObjectOfType<UpgradeManager>()) _instance = found;
  }
  return engine::NoteIfMissing<UpgradeManager>(_instance.get(), "UpgradeManager::instance", caller);
}

void UpgradeManager::LoadPendingCatalogue() {
  const engine::Engine* current = engine::Engine::TryCurrent();
  const bool thisRun = current && current->serial() == loadPendingFor_;
  loadPendingFor_ = 0;
  // Armed by an engine that has ended: nothing of that run is asked for.
  if (!thisRun) return;
  // The start-up's document, which every other owner was handed, when it
  // was left unread; else the copy on disk or the packaged one.
  const bool fromDocument = std::exchange(startDocumentWaiting_, false) && !Global::gameData.empty();
  if (!fromDocument || !TryParseUpgradeData(Global::gameData)) LoadGameData();
  if (UpgradeManager* live = _instance.get()) live->ResumeInstalls();
  catalogueRead.Invoke();
}

void UpgradeManager::Awake() {
  if (!_instance) _instance = this;
  Global::LoadCityDetails();
  // The run's catalogue is still to be read: its load reads the saved levels
  // and resumes the installs.
  if (loadPending()) return;
  LoadUpgradeLevel();
  UpdateUpgradeLevelIngredients(Global::cityID);
  UpdateUpgradeLevelProduct(Global::cityID);
  UpdateUpgradeLevelAppliance(Global::cityID);
  ResumeInstalls();
}

void UpgradeManager::ResumeInstalls() {
  // A new object runs no timer yet: the street's installs still under way
  // resume here, also those that ended while the game was closed.
  const bool unlocked = Global::cityID >= 0 && Global::cityID < static_cast<int>(Global::citiesUnlocked.size()) &&
                        Global::citiesUnlocked[static_cast<size_t>(Global::cityID)];
  if (unlocked || upgradestreets::UpgradeStreetOf(Global::cityID).installsResumeLocked)
    if (const std::vector<InteriorUpgrade>* records = Exteriors(Global::cityID))
      for (size_t id = 0; id < records->size(); ++id) StartTimer(Global::cityID, static_cast<int>(id));
}

void UpgradeManager::OnEnable() {
  links_ = std::make_shared<UpgradeManagerLinks>();
  UpgradeManagerLinks::Install(services_, links_);
}

void UpgradeManager::OnDisable() {
  services_.RemoveAll();
  links_.reset();
}

void UpgradeManager::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void UpgradeManager::OnApplicationQuit() { _instance = nullptr; }

void UpgradeManager::ResetForTests() {
  productUpgradePerCity.clear();
  ingredientUpgardePerCity.clear();
  applianceUpgradePerCity.clear();
  exteriorUpgradePerCity.clear();
  playerXP.reset();
  extraTipAmount = 0;
  refillCostSI2 = {1, 1, 2, 3};
  ResetEffectTotals();
  for (Kind kind : {Kind::Ingredient, Kind::Product, Kind::Appliance}) {
    std::vector<int>& levels = StreetZeroLevels(kind);
    std::fill(levels.begin(), levels.end(), 0);
    std::vector<int>& starts = StreetZeroStartTimes(kind);
    std::fill(starts.begin(), starts.end(), 0);
    NewCitiesLevels(kind) = CityGrid{};
    NewCitiesStartTimes(kind) = CityGrid{};
  }
  _instance = nullptr;
  loadPendingFor_ = 0;
  startDocumentWaiting_ = false;
}

void InstallUpgradeManagerForRun() {
  engine::Engine& engine = engine::Engine::Current();
  auto system = std::make_shared<int>(-1);
  *system = engine.AddSystem(engine::FramePhase::EarlyUpdate, [system] {
    engine::Engine::Current().RemoveSystem(*system);
    if (UpgradeManager::instance()) return;
    UpgradeManager::loadPendingFor_ = engine::Engine::Current().serial();
    engine::GameObject* holder = engine::GameObject::Create("UpgradeManager");
    engine::DontDestroyOnLoad(holder);
    holder->AddComponent<UpgradeManager>();
  });
}
