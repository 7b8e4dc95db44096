/*
 * Builds the measures that mission rows are made of: each factory captures its arguments and
 * returns a function that reads nothing until a check calls it. Catalogue measures go through
 * Items, which turns the street's four kinds of record into one common shape. A missing list or
 * position gives nothing, which travels up to the caller and stays distinct from a count of 0.
 * State measures read the saved or session values at the time of the call. When the context
 * carries a reads record, the same path also notes what was read and what was lacking.
 */
#include "progression/missions/MissionConditions.h"

#include <algorithm>
#include <utility>

#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"

namespace missions {
namespace {

// One catalogue record as the measures read it.
struct Item {
  // The name and tips point into the upgrade catalogue's own records, so an Item is meant for use
  // within one measure call and must not be kept past a change of the list.
  const std::string* name;
  int level;
  int max;
  const std::vector<int>* tips;  // exterior items only
};

// The street's list of one kind; nothing when the street has none.
std::optional<std::vector<Item>> ListItems(ItemKind kind, int street) {
  std::vector<Item> items;
  switch (kind) {
    case ItemKind::Appliance: {
      const auto* list = UpgradeManager::Appliances(street);
      if (!list) return std::nullopt;
      // The loop variable has to stay a reference: a copy would leave the stored name pointer
      // dangling after each pass.
      for (const auto& r : *list) items.push_back({&r.applianceName, r.upgradeLevel, r.maxUpgradeLevel, nullptr});
      break;
    }
    case ItemKind::Ingredient: {
      const auto* list = UpgradeManager::IngredientRecords(street);
      if (!list) return std::nullopt;
      for (const auto& r : *list) items.push_back({&r.ingredientName, r.upgradeLevel, r.maxUpgradeLevel, nullptr});
      break;
    }
    case ItemKind::Product: {
      const auto* list = UpgradeManager::Products(street);
      if (!list) return std::nullopt;
      for (const auto& r : *list) items.push_back({&r.productName, r.upgradeLevel, r.maxUpgradeLevel, nullptr});
      break;
    }
    case ItemKind::Exterior: {
      const auto* list = UpgradeManager::Exteriors(street);
      if (!list) return std::nullopt;
      for (const auto& r : *list) items.push_back({&r.name, r.upgradeLevel, r.maxUpgradeLevel, &r.tipValue});
      break;
    }
  }
  // A list that exists but is empty arrives here as an empty vector, so counting it gives 0, while
  // a missing list has already returned nothing.
  return items;
}

// A negative street means the one being checked: -1 with a context street of 4 gives 4. Street 0
// is a real street, so it cannot serve as the default.
int StreetOf(const CheckContext& c, int street) { return street >= 0 ? street : c.street; }

void NoteMissing(const CheckContext& c, std::string what) {
  if (c.reads) c.reads->missing.push_back(std::move(what));
}

// The list as a measure reads it, noted when the check keeps its reads.
std::optional<std::vector<Item>> Items(ItemKind kind, int street, const CheckContext& c) {
  // Set before the lookup, so the read is recorded even when the list turns out to be missing.
  if (c.reads) c.reads->catalogue = true;
  auto items = ListItems(kind, street);
  if (!items) NoteMissing(c, std::string("the ") + KindName(kind) + " list of street " + std::to_string(street));
  return items;
}

std::optional<Item> ItemAt(ItemKind kind, int k, int street, const CheckContext& c) {
  auto items = Items(kind, street, c);
  if (!items) return std::nullopt;
  if (k < 0 || k >= static_cast<int>(items->size())) {
    // Position 7 in a list of five products is noted as "product 7 (the street has 5)".
    NoteMissing(c, std::string(KindName(kind)) + " " + std::to_string(k) + " (the street has " +
                       std::to_string(items->size()) + ")");
    return std::nullopt;
  }
  const Item& item = (*items)[static_cast<size_t>(k)];
  if (c.reads) c.reads->rows.push_back(*item.name);
  // The copy outlives the local vector safely for its pointers, as they refer to the catalogue and
  // not to the vector.
  return item;
}

// Names a measure counts that no row of the list carries.
void NoteMissingNames(const CheckContext& c, ItemKind kind, const std::vector<Item>& items,
                      const std::vector<std::string>& names) {
  // The notes never change a measure's result, so the name search is skipped when nobody collects
  // them.
  if (!c.reads) return;
  for (const std::string& name : names)
    if (std::none_of(items.begin(), items.end(), [&](const Item& i) { return *i.name == name; }))
      NoteMissing(c, std::string(KindName(kind)) + " \"" + name + "\"");
}

// A count over the whole list of the items that pass.
template <class Pass>
Measure CountIf(ItemKind kind, int street, Pass pass, std::vector<std::string> names = {}) {
  // The test and the names are captured by value because the measure runs long after the factory's
  // arguments are gone. The names serve only the notes; any filtering by name has to be inside
  // pass.
  return [=](const CheckContext& c) -> std::optional<int> {
    auto items = Items(kind, StreetOf(c, street), c);
    if (!items) return std::nullopt;
    NoteMissingNames(c, kind, *items, names);
    return static_cast<int>(std::count_if(items->begin(), items->end(), pass));
  };
}

// The match is exact, including case, and an empty list of names matches nothing.
bool Named(const Item& item, const std::vector<std::string>& names) {
  return std::find(names.begin(), names.end(), *item.name) != names.end();
}

}  // namespace

const char* KindName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Appliance:
      return "appliance";
    case ItemKind::Ingredient:
      return "ingredient";
    case ItemKind::Product:
      return "product";
    case ItemKind::Exterior:
      return "exterior";
  }
  return "item";
}

Measure Fixed(int value) {
  // Cannot fail and marks nothing as read, which suits constant bounds and targets.
  return [value](const CheckContext&) -> std::optional<int> { return value; };
}
Measure Zero() { return Fixed(0); }
namespace {
void NoteState(const CheckContext& c) {
  if (c.reads) c.reads->state = true;
}
}  // namespace

Measure Counter(int (*saved)()) {
  // The function is called at each check, so the result follows the saved value. The comma notes
  // the read first and then yields the number.
  return [saved](const CheckContext& c) -> std::optional<int> { return NoteState(c), saved(); };
}
Measure Counter(const int* session) {
  // Only the address is kept, so the counter must live as long as the measure does; its value is
  // read afresh on each check.
  return [session](const CheckContext& c) -> std::optional<int> { return NoteState(c), *session; };
}
Measure Flag(bool (*saved)()) {
  // True becomes 1 and false 0, so a flag can be compared with a numeric bound like any count.
  return [saved](const CheckContext& c) -> std::optional<int> { return NoteState(c), saved() ? 1 : 0; };
}
Measure Flag(const bool* session) {
  return [session](const CheckContext& c) -> std::optional<int> { return NoteState(c), *session ? 1 : 0; };
}

Measure Level(ItemKind kind, int k, int street) {
  return [=](const CheckContext& c) -> std::optional<int> {
    auto item = ItemAt(kind, k, StreetOf(c, street), c);
    if (!item) return std::nullopt;
    return item->level;
  };
}

Measure MaxOf(ItemKind kind, int k, int street) {
  return [=](const CheckContext& c) -> std::optional<int> {
    auto item = ItemAt(kind, k, StreetOf(c, street), c);
    if (!item) return std::nullopt;
    return item->max;
  };
}

Measure ItemCount(ItemKind kind, int street) {
  return CountIf(kind, street, [](const Item&) { return true; });
}

Measure CountAtLeast(ItemKind kind, int minLevel, int street) {
  return CountIf(kind, street, [minLevel](const Item& i) { return i.level >= minLevel; });
}

Measure CountAtMax(ItemKind kind, int minLevel, int street) {
  // Each item is held to its own max: level 3 of 3 passes and 2 of 3 does not. The minLevel test
  // matters for an item whose max is 0, which would otherwise pass at level 0.
  return CountIf(kind, street, [minLevel](const Item& i) { return i.level >= minLevel && i.level >= i.max; });
}

Measure AllAtLeast(ItemKind kind, int minLevel) {
  return [=](const CheckContext& c) -> std::optional<int> {
    // Reads the checked street's list; this measure takes no street of its own.
    auto items = Items(kind, c.street, c);
    if (!items) return std::nullopt;
    return std::all_of(items->begin(), items->end(), [minLevel](const Item& i) { return i.level >= minLevel; }) ? 1 : 0;
  };
}

Measure SumLevels(std::vector<ItemKind> kinds, int street) {
  return [=](const CheckContext& c) -> std::optional<int> {
    int sum = 0;
    for (ItemKind kind : kinds) {
      auto items = Items(kind, StreetOf(c, street), c);
      // One missing list makes the whole sum nothing, so a partial total is never mistaken for the
      // real one.
      if (!items) return std::nullopt;
      for (const Item& i : *items) sum += i.level;
    }
    return sum;
  };
}

// With positions 0 and 2 at levels 3 and 1 and a minLevel of 2, the result is 1. A position given
// twice is counted twice, and a missing one ends the measure with nothing.
Measure PositionsAtLeast(ItemKind kind, std::vector<int> positions, int minLevel) {
  return [=](const CheckContext& c) -> std::optional<int> {
    int n = 0;
    for (int k : positions) {
      auto item = ItemAt(kind, k, c.street, c);
      if (!item) return std::nullopt;
      if (item->level >= minLevel) ++n;
    }
    return n;
  };
}

Measure PositionsAtMax(ItemKind kind, std::vector<int> positions) {
  return [=](const CheckContext& c) -> std::optional<int> {
    int n = 0;
    for (int k : positions) {
      auto item = ItemAt(kind, k, c.street, c);
      if (!item) return std::nullopt;
      // Compared with the item's own max, so items with different limits can share one row.
      if (item->level >= item->max) ++n;
    }
    return n;
  };
}

Measure SumPositions(ItemKind kind, std::vector<int> positions) {
  return [=](const CheckContext& c) -> std::optional<int> {
    int sum = 0;
    for (int k : positions) {
      auto item = ItemAt(kind, k, c.street, c);
      if (!item) return std::nullopt;
      // Adds levels, not items: positions at levels 2 and 3 give 5.
      sum += item->level;
    }
    return sum;
  };
}

Measure NamedAtLeast(ItemKind kind, std::vector<std::string> names, int minLevel, bool atMax) {
  // The names are passed twice: inside the test, where they filter, and as the last argument,
  // where they let CountIf note those no row carries. A missing name just adds nothing to the
  // count.
  return CountIf(
      kind, -1,
      [names, minLevel, atMax](const Item& i) {
        return Named(i, names) && i.level >= minLevel && (!atMax || i.level >= i.max);
      },
      names);
}

Measure HighestNamedLevel(ItemKind kind, std::vector<std::string> names) {
  return [names = std::move(names), kind](const CheckContext& c) -> std::optional<int> {
    auto items = Items(kind, c.street, c);
    if (!items) return std::nullopt;
    NoteMissingNames(c, kind, *items, names);
    // Starting below 0 keeps the absence of such an item apart from an item still at level 0.
    int highest = -1;
    for (const Item& i : *items)
      if (Named(i, names)) highest = std::max(highest, i.level);
    return highest;
  };
}

Measure TipCount(int street) {
  return [=](const CheckContext& c) -> std::optional<int> {
    auto items = Items(ItemKind::Exterior, StreetOf(c, street), c);
    if (!items) return std::nullopt;
    int tips = 0;
    for (const Item& i : *items) {
      // An item that is not yet bought up to level 1 adds nothing. Past that its level no longer
      // matters: tips of 0, 1 and 3 add 2 at level 1 and at level 5 alike.
      if (i.level < 1 || !i.tips) continue;
      tips += static_cast<int>(std::count_if(i.tips->begin(), i.tips->end(), [](int t) { return t >= 1; }));
    }
    return tips;
  };
}

Measure ThreeStarCount() {
  return [](const CheckContext& c) -> std::optional<int> {
    NoteState(c);
    // The street is taken from the global state here, not from the context. One outside the level
    // table gives 0, not nothing.
    const int street = Global::cityID;
    if (street < 0 || street >= static_cast<int>(Global::totalLevelsPerCity.size())) return 0;
    const int levels = Global::totalLevelsPerCity[static_cast<size_t>(street)];
    int n = 0;
    for (int i = 0; i < c.mission.targetProgress; ++i) {
      // The star table is flat, so a street's slots start at street times levels: street 3 with 40
      // levels and i = 2 is slot 122. The cast comes first so that the product is computed as a
      // long.
      const long slot = static_cast<long>(street) * levels + i;
      // A slot past the table counts as not three-star.
      if (slot >= 0 && slot < static_cast<long>(Global::starsAchievedPerLevel.size()) &&
          Global::starsAchievedPerLevel[static_cast<size_t>(slot)] > 2)
        ++n;
    }
    return n;
  };
}

Measure CumulativeNamed(ItemKind kind, std::vector<std::string> names, int minLevel) {
  return [=](const CheckContext& c) -> std::optional<int> {
    auto items = Items(kind, c.street, c);
    if (!items) return std::nullopt;
    NoteMissingNames(c, kind, *items, names);
    // The set belongs to the caller and keeps its names between checks. If it already holds one
    // name and a second item reaches minLevel, the result is 2, and it stays 2 should a level
    // drop. Rows sharing a name count once, and an empty names list admits every item.
    for (const Item& i : *items)
      if ((names.empty() || Named(i, names)) && i.level >= minLevel) c.counted.insert(*i.name);
    return static_cast<int>(c.counted.size());
  };
}

Measure Plus(Measure a, Measure b) {
  return [a = std::move(a), b = std::move(b)](const CheckContext& c) -> std::optional<int> {
    // Both measures run before either is tested, so the reads of the second are noted even when
    // the first gives nothing.
    auto x = a(c);
    auto y = b(c);
    if (!x || !y) return std::nullopt;
    return *x + *y;
  };
}

const StreetMissionTable* MissionTableOf(int street) {
  const auto& tables = AllMissionTables();
  // Looks for the street number stored in each table, not its place in the vector, so the order of
  // the tables does not matter. The pointer returned leads into that shared vector and is not the
  // caller's to free.
  for (const auto& t : tables)
    if (t.street == street) return &t;
  return nullptr;
}

}  // namespace missions
