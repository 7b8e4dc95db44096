// The street records of the cloud copy: one street's unlock state, kitchen
// levels, exterior upgrades, missions and (from street 12) auto-cooker and
// special item, filled from the live state and written back into it.

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOfferKeys.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "services/cloudsave/snapshot/RecordTexts.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"

namespace {

// The later streets' own values. The start dates live under the keys the
// auto-cooker offers keep them in, so a restored date is the one the offer
// counts from.
struct LaterStreet {
  // The row is picked by this number, not by its place in the list. The function fields may stay
  // empty: streets 17 to 20 set no cooker getters or setters, so a caller tests enabled or
  // setEnabled before using them, because calling an empty std::function throws
  // std::bad_function_call.
  int street;
  std::function<bool()> enabled, purchased, unlocked;
  std::function<void(bool)> setEnabled, setPurchased, setUnlocked;
  // Points at an entry of the shared key list and is not owned here. It is null for the streets
  // without cooker values, so it may be followed only after the test on enabled or setEnabled.
  const SavedKey* startDate;
  std::function<int()> specialItem;
  std::function<void(int)> setSpecialItem;
};

// One use expands to two lambdas with a comma between them, so it fills two neighbouring
// parameters of item below, the getter first and then the setter. A parameter added or moved there
// has to keep these pairs together.
#define TRV_CLOUD_FLAG(name) [] { return static_cast<bool>(Global::name()); }, [](bool v) { Global::set_##name(v); }
#define TRV_CLOUD_INT(name) [] { return static_cast<int>(Global::name()); }, [](int v) { Global::set_##name(v); }

// The table is built on the first call and kept for the run, so the pointers LaterStreetOf gives
// out stay valid.
const std::vector<LaterStreet>& LaterStreets() {
  // The three flag pairs come in the order enabled, purchased, unlocked. They have the same types,
  // so two pairs swapped in a row below would still compile and would mix up the flags.
  auto item = [](int street, auto getEnabled, auto setEnabled, auto getPurchased, auto setPurchased, auto getUnlocked,
                 auto setUnlocked, const SavedKey* key, auto getItem, auto setItem) {
    LaterStreet s;
    s.street = street;
    s.enabled = getEnabled;
    s.setEnabled = setEnabled;
    s.purchased = getPurchased;
    s.setPurchased = setPurchased;
    s.unlocked = getUnlocked;
    s.setUnlocked = setUnlocked;
    s.startDate = key;
    s.specialItem = getItem;
    s.setSpecialItem = setItem;
    return s;
  };
  // Leaves the six cooker functions empty, which is how capture and restore tell that a street has
  // a special item but no cooker values.
  auto itemOnly = [](int street, auto getItem, auto setItem) {
    LaterStreet s;
    s.street = street;
    s.startDate = nullptr;
    s.specialItem = getItem;
    s.setSpecialItem = setItem;
    return s;
  };
  // For the streets with a cooker, the index into the key list is the street less 11: street 12
  // takes entry 1 and street 16 takes entry 5.
  static const std::vector<LaterStreet> streets = {
      item(12, TRV_CLOUD_FLAG(isAutoCookerEnabledForAlpine), TRV_CLOUD_FLAG(isAutoCookerPurchasedForAlpine),
           TRV_CLOUD_FLAG(isAutoCookerUnlockedForAlpine), &kAutoCookerOfferKeyList[1],
           TRV_CLOUD_INT(AlpineBlackForestCakeUnlocked)),
      item(13, TRV_CLOUD_FLAG(isAutoCookerEnabledForTapas), TRV_CLOUD_FLAG(isAutoCookerPurchasedForTapas),
           TRV_CLOUD_FLAG(isAutoCookerUnlockedForTapas), &kAutoCookerOfferKeyList[2],
           TRV_CLOUD_INT(IsTapasTresLechesCakeUnlock)),
      item(14, TRV_CLOUD_FLAG(isAutoCookerEnabledForSpaceStreet), TRV_CLOUD_FLAG(isAutoCookerPurchasedForSpaceStreet),
           TRV_CLOUD_FLAG(isAutoCookerUnlockedForSpaceStreet), &kAutoCookerOfferKeyList[3],
           TRV_CLOUD_INT(TessaractChurrosUnlocked)),
      item(15, TRV_CLOUD_FLAG(isAutoOvenEnabledForRamen), TRV_CLOUD_FLAG(isAutoOvenPurchasedForRamen),
           TRV_CLOUD_FLAG(isAutoOvenUnlockedForRamenStreet), &kAutoCookerOfferKeyList[4],
           TRV_CLOUD_INT(RamenMochiUnlock)),
      item(16, TRV_CLOUD_FLAG(IsAutoCookerEnabledForTacoStreet), TRV_CLOUD_FLAG(isAutoCookerPurchasedForTaco),
           TRV_CLOUD_FLAG(isAutoCookerUnlockedForTaco), &kAutoCookerOfferKeyList[5], TRV_CLOUD_INT(TacoFlanUnlocked)),
      itemOnly(
          17, [] { return Global::tandoorHalwaUnlocked() ? 1 : 0; },
          [](int v) { Global::set_tandoorHalwaUnlocked(v != 0); }),
      itemOnly(18, TRV_CLOUD_INT(BrazilPapyaCreamUnlocked)),
      itemOnly(19, TRV_CLOUD_INT(CaramelPopcornBrownieUnlocked)),
      itemOnly(20, TRV_CLOUD_INT(DonutStCheesecakeBarsUnlock)),
  };
  return streets;
}

#undef TRV_CLOUD_FLAG
#undef TRV_CLOUD_INT

// Gives null for a street without a row, which here means anything outside 12 to 20.
const LaterStreet* LaterStreetOf(int street) {
  for (const LaterStreet& s : LaterStreets())
    if (s.street == street) return &s;
  return nullptr;
}

// The slot to write entry i into, with the list made or grown as needed: asking for entry 3 of a
// list of 2 makes it 4 long and leaves entry 2 without a value. The reference holds only until the
// list grows again, so it is to be assigned at once.
template <class T>
std::optional<T>& Slot(PBSlots<T>& slots, size_t i) {
  if (!slots) slots.emplace();
  if (slots->size() <= i) slots->resize(i + 1);
  return (*slots)[i];
}

// The reading side of Slot, which never grows the list. A missing list, a list too short and a
// slot without a value all give null, and the restores take null as "keep what the device has".
template <class T>
const T* Entry(const PBSlots<T>& slots, size_t i) {
  if (!slots || i >= slots->size() || !(*slots)[i]) return nullptr;
  return &*(*slots)[i];
}

// Like Slot, for the lists of record texts. The pointer is never null, but it goes stale when a
// later call grows the same list.
PBText* TextSlot(std::optional<std::vector<PBText>>& texts, size_t i) {
  if (!texts) texts.emplace();
  if (texts->size() <= i) texts->resize(i + 1);
  return &(*texts)[i];
}

// Like Entry, for the record texts: null when the copy carries no text at this place.
const std::string* Text(const std::optional<std::vector<PBText>>& texts, size_t i) {
  if (!texts || i >= texts->size() || !(*texts)[i]) return nullptr;
  return &*(*texts)[i];
}

// A catalogue entry's text as the street record carries it, kept per street
// and entry while the entry stays the same.
template <class Record>
const std::string& CatalogueText(int street, size_t entry, const Record& record) {
  // Each Record type has a map of its own, so product 2 and ingredient 2 of one street do not
  // share a text. The reference returned points into the map and its text changes when a differing
  // record comes for the same entry, so the callers copy it straight away.
  static std::map<std::pair<int, size_t>, cloudsave::KeptText<Record>> texts;
  return texts[{street, entry}].Of(record);
}

// A kitchen entry from its catalogue record; `timers` copies the record's
// install timer as well.
template <class Item, class Record>
Item KitchenEntry(int level, const std::string& name, const Record* r, bool timers) {
  Item e;
  // Set before the null check, so an entry without a catalogue record still carries its level,
  // with the other fields at their defaults.
  e.level = level;
  if (!r) return e;
  e.name = name;
  // Worked out from the player's level at the time of capture, not read from a stored flag: with
  // an unlockLevel of 10, level 9 gives false and level 10 gives true.
  e.isUnlocked = Global::levelNumber >= r->unlockLevel;
  if (timers) {
    e.timeRemaining = r->timeRemaining;
    e.isUpgradeStarted = r->isUpgradeStarted;
    e.startDate = r->startDate;
    e.timeProgress = r->timeProgress;
    e.currentUpgradeLevel = r->currentUpgradeLevel;
  }
  return e;
}

template <class Records>
int CountOf(const Records* records) {
  // A missing catalogue list counts as 0, so the test i < CountOf(...) in the loops also covers
  // null. The result is an int to compare with their int index.
  return records ? static_cast<int>(records->size()) : 0;
}

// The width the holder gave a list, within the level tables' width.
template <class T>
int WidthOf(const PBSlots<T>& slots) {
  // A list the holder did not make has width 0, so its loop does not run. FillLaterKitchen does
  // not widen the kitchen lists; their length has to be set before it is called.
  const int n = slots ? static_cast<int>(slots->size()) : 0;
  return n < UpgradeManager::kNewCitiesItems ? n : UpgradeManager::kNewCitiesItems;
}

// Streets 1 and up: the kitchen entries over the width of the level tables
// (an entry past the street's own items stays empty) and the exterior texts.
void FillLaterKitchen(SaveCityForPB& r, int s, bool applianceTimers) {
  // The tables for the later streets start at street 1, so street 1 is row 0 and street 12 is row
  // 11. Street 0 would turn into a huge unsigned number and leave at the check below.
  const size_t row = static_cast<size_t>(s - 1);
  // The product table's row count stands for the ingredient and appliance tables too, so the three
  // need the same number of rows.
  if (row >= UpgradeManager::newCitiesProductUpgradeLevel.size()) return;
  for (int i = 0; i < WidthOf(r.products); ++i) {
    const size_t n = static_cast<size_t>(i);
    std::optional<SaveKitchenProducts>& product = (*r.products)[n];
    // Clears what an earlier capture left in the slot. A place past the street's own items thus
    // holds a record with default values rather than no value.
    product = SaveKitchenProducts{};
    if (i < CountOf(UpgradeManager::Products(s))) {
      const ProductUpgrade* rec = UpgradeManager::Product(s, i);
      product = KitchenEntry<SaveKitchenProducts>(UpgradeManager::newCitiesProductUpgradeLevel[row][n],
                                                  rec ? rec->productName : std::string(), rec, true);
    }
  }
  for (int i = 0; i < WidthOf(r.ingredients); ++i) {
    const size_t n = static_cast<size_t>(i);
    std::optional<SaveKitchenIngredients>& ingredient = (*r.ingredients)[n];
    ingredient = SaveKitchenIngredients{};
    if (i < CountOf(UpgradeManager::IngredientRecords(s))) {
      const IngredientUpgrade* rec = UpgradeManager::Ingredient(s, i);
      ingredient = KitchenEntry<SaveKitchenIngredients>(UpgradeManager::newCitiesIngredientUpgradeLevel[row][n],
                                                        rec ? rec->ingredientName : std::string(), rec, true);
    }
  }
  // The timers of appliances depend on the caller: CaptureLiveCity passes false for streets 1 to
  // 11, and the capture of the later streets passes true. Products and ingredients above carry
  // theirs in both cases.
  for (int i = 0; i < WidthOf(r.appliances); ++i) {
    const size_t n = static_cast<size_t>(i);
    std::optional<SaveKitchenAppliances>& appliance = (*r.appliances)[n];
    appliance = SaveKitchenAppliances{};
    if (i < CountOf(UpgradeManager::Appliances(s))) {
      const ApplianceUpgrade* rec = UpgradeManager::Appliance(s, i);
      appliance = KitchenEntry<SaveKitchenAppliances>(UpgradeManager::newCitiesApplianceUpgradeLevel[row][n],
                                                      rec ? rec->applianceName : std::string(), rec, applianceTimers);
    }
  }
  // The text list grows to the number of exteriors. A longer list is not cut, so texts past that
  // number stay as they were.
  if (const std::vector<InteriorUpgrade>* exteriors = UpgradeManager::Exteriors(s))
    for (size_t k = 0; k < exteriors->size(); ++k)
      *TextSlot(r.interiorUpgrade, k) = CatalogueText(s, k, (*exteriors)[k]);
}

// Street 0 has level tables of its own, and their sizes set how many entries are written. Slot
// grows the record's lists to fit, so unlike FillLaterKitchen this does not depend on the width
// the holder gave them.
void FillStreetZero(SaveCityForPB& r) {
  for (size_t i = 0; i < UpgradeManager::productUpgradeLevel.size(); ++i) {
    const ProductUpgrade* rec = UpgradeManager::Product(0, static_cast<int>(i));
    Slot(r.products, i) = KitchenEntry<SaveKitchenProducts>(UpgradeManager::productUpgradeLevel[i],
                                                            rec ? rec->productName : std::string(), rec, true);
  }
  for (size_t i = 0; i < UpgradeManager::applianceUpgradeLevel.size(); ++i) {
    const ApplianceUpgrade* rec = UpgradeManager::Appliance(0, static_cast<int>(i));
    Slot(r.appliances, i) = KitchenEntry<SaveKitchenAppliances>(UpgradeManager::applianceUpgradeLevel[i],
                                                                rec ? rec->applianceName : std::string(), rec, true);
  }
  for (size_t i = 0; i < UpgradeManager::ingredientUpgradeLevel.size(); ++i) {
    const IngredientUpgrade* rec = UpgradeManager::Ingredient(0, static_cast<int>(i));
    Slot(r.ingredients, i) = KitchenEntry<SaveKitchenIngredients>(UpgradeManager::ingredientUpgradeLevel[i],
                                                                  rec ? rec->ingredientName : std::string(), rec, true);
  }
  if (const std::vector<InteriorUpgrade>* exteriors = UpgradeManager::Exteriors(0))
    for (size_t k = 0; k < exteriors->size(); ++k)
      *TextSlot(r.interiorUpgrade, k) = CatalogueText(0, k, (*exteriors)[k]);
  // Street 0 also carries the whole ingredient, product and appliance records as JSON, next to the
  // short entries above. RestoreStreetZero replaces the device's records from these texts.
  if (const std::vector<IngredientUpgrade>* list = UpgradeManager::IngredientRecords(0))
    for (size_t k = 0; k < list->size(); ++k)
      *TextSlot(r.ingredientUpgradeDetails, k) = CatalogueText(0, k, (*list)[k]);
  if (const std::vector<ProductUpgrade>* list = UpgradeManager::Products(0))
    for (size_t k = 0; k < list->size(); ++k) *TextSlot(r.productUpgradeDetails, k) = CatalogueText(0, k, (*list)[k]);
  if (const std::vector<ApplianceUpgrade>* list = UpgradeManager::Appliances(0))
    for (size_t k = 0; k < list->size(); ++k) *TextSlot(r.kitchenUpgradeDetails, k) = CatalogueText(0, k, (*list)[k]);
}

// The two texts bring their own spacing around the numbers, as in "... for City 3  and product 5
// (reason)".
void LogFailure(const char* first, int s, const char* second, int i, const std::exception& e) {
  engine::Log::Error(std::string(first) + std::to_string(s) + second + std::to_string(i) + " (" + e.what() + ")");
}

// Streets 1 and up: the levels of the kitchen entries the record carries,
// then every exterior upgrade it has a text for.
void RestoreLaterKitchen(const SaveCityForPB& r, int s) {
  // The same row rule as in FillLaterKitchen: the street less 1, with a street the tables do not
  // hold left alone.
  const size_t row = static_cast<size_t>(s - 1);
  if (row >= UpgradeManager::newCitiesProductUpgradeLevel.size()) return;
  // Runs over the full width of the tables. The two tests inside skip places the copy has no entry
  // for and places past the street's own items. Each entry has its own try, so one that throws is
  // logged and the next is still restored.
  for (int i = 0; i < UpgradeManager::kNewCitiesItems; ++i) {
    const size_t n = static_cast<size_t>(i);
    try {
      const SaveKitchenProducts* e = Entry(r.products, n);
      if (e && i < CountOf(UpgradeManager::Products(s))) {
        // Of the entry only the level is taken. Its name, unlock flag and timer fields are not
        // written back here.
        UpgradeManager::newCitiesProductUpgradeLevel[row][n] = e->level;
        // The three flags say which table the entry belongs to: ingredient, product, appliance, in
        // that order. The level has to be in the table before this call, which is given only the
        // indexes.
        UpgradeManager::SaveUpgradeLevel(s, i, false, true, false);
      }
    } catch (const std::exception& e) {
      LogFailure("Error while reading Product upgrade data for City ", s, "  and product ", i, e);
    }
  }
  for (int i = 0; i < UpgradeManager::kNewCitiesItems; ++i) {
    const size_t n = static_cast<size_t>(i);
    try {
      const SaveKitchenAppliances* e = Entry(r.appliances, n);
      if (e && i < CountOf(UpgradeManager::Appliances(s))) {
        UpgradeManager::newCitiesApplianceUpgradeLevel[row][n] = e->level;
        UpgradeManager::SaveUpgradeLevel(s, i, false, false, true);
      }
    } catch (const std::exception& e) {
      LogFailure("Error while reading Appliance upgrade data for City ", s, "  and appliance ", i, e);
    }
  }
  for (int i = 0; i < UpgradeManager::kNewCitiesItems; ++i) {
    const size_t n = static_cast<size_t>(i);
    try {
      const SaveKitchenIngredients* e = Entry(r.ingredients, n);
      if (e && i < CountOf(UpgradeManager::IngredientRecords(s))) {
        UpgradeManager::newCitiesIngredientUpgradeLevel[row][n] = e->level;
        UpgradeManager::SaveUpgradeLevel(s, i, true, false, false);
      }
    } catch (const std::exception& e) {
      LogFailure("Error while reading Ingredient upgrade data for City ", s, "  and ingrdient ", i, e);
    }
  }
  // The street's records read the restored levels, as after a start-up.
  UpgradeManager::UpdateUpgradeLevelProduct(s);
  UpgradeManager::UpdateUpgradeLevelAppliance(s);
  UpgradeManager::UpdateUpgradeLevelIngredients(s);

  std::vector<InteriorUpgrade>* exteriors = UpgradeManager::Exteriors(s);
  // A street without an exterior list ends the loop at once. The index runs over the device's
  // list, so texts the copy holds beyond it are ignored.
  for (int k = 0; exteriors && k < static_cast<int>(exteriors->size()); ++k) {
    const std::string* text = Text(r.interiorUpgrade, static_cast<size_t>(k));
    if (!text) continue;
    try {
      // Read into a value of its own first, so a text that does not parse leaves the device's
      // record untouched. The throw below sends that case to the same log line as any other
      // failure.
      std::optional<InteriorUpgrade> restored = engine::FromJson<InteriorUpgrade>(*text);
      if (!restored) throw std::runtime_error("not an exterior upgrade record");
      InteriorUpgrade& local = (*exteriors)[static_cast<size_t>(k)];
      // The tapas street's coin prices stay the device's.
      if (s == 13) {
        // Makes room for the device's prices. With 4 prices on the device and 2 in the copy, the
        // list grows to 4 and each is then overwritten; with 6 in the copy, the first 4 are
        // overwritten and the last 2 stay.
        if (restored->upgradeCostCoins.size() < local.upgradeCostCoins.size())
          restored->upgradeCostCoins.resize(local.upgradeCostCoins.size());
        for (size_t c = 0; c < local.upgradeCostCoins.size(); ++c)
          restored->upgradeCostCoins[c] = local.upgradeCostCoins[c];
      }
      local = std::move(*restored);
      // Takes the street and the index, not the record, so it has to follow the assignment above.
      UpgradeManager::SaveSingleObject(s, k);
    } catch (const std::exception& e) {
      LogFailure("Error while reading Exterior upgrade data for City ", s, "  and exterior ", k, e);
    }
  }
}

// Street 0: the levels of the three tables, then its full records.
void RestoreStreetZero(const SaveCityForPB& r) {
  // The levels go in before the full records further down, and each entry is tried by itself. A
  // slot the copy leaves empty keeps the device's level.
  for (size_t i = 0; i < UpgradeManager::productUpgradeLevel.size(); ++i) {
    try {
      if (const SaveKitchenProducts* e = Entry(r.products, i)) {
        UpgradeManager::productUpgradeLevel[i] = e->level;
        UpgradeManager::SaveUpgradeLevel(0, static_cast<int>(i), false, true, false);
      }
    } catch (const std::exception& e) {
      LogFailure("Error while reading Product upgrade data for City ", 0, "  and product ", static_cast<int>(i), e);
    }
  }
  for (size_t i = 0; i < UpgradeManager::applianceUpgradeLevel.size(); ++i) {
    try {
      if (const SaveKitchenAppliances* e = Entry(r.appliances, i)) {
        UpgradeManager::applianceUpgradeLevel[i] = e->level;
        UpgradeManager::SaveUpgradeLevel(0, static_cast<int>(i), false, false, true);
      }
    } catch (const std::exception& e) {
      LogFailure("Error while reading Appliance upgrade data for City ", 0, "  and appliance ", static_cast<int>(i), e);
    }
  }
  // Appliance 2 at level 1 or more marks the upgrade screen's onboarding as done. The table is
  // read after the loop above, so the device's own level counts where the copy had no entry. The
  // flag is only ever raised here, never taken back.
  if (UpgradeManager::applianceUpgradeLevel.size() > 2 && UpgradeManager::applianceUpgradeLevel[2] >= 1)
    Global::set_isUpgradeScreenOnBoardingDone(true);
  for (size_t i = 0; i < UpgradeManager::ingredientUpgradeLevel.size(); ++i) {
    try {
      if (const SaveKitchenIngredients* e = Entry(r.ingredients, i)) {
        UpgradeManager::ingredientUpgradeLevel[i] = e->level;
        UpgradeManager::SaveUpgradeLevel(0, static_cast<int>(i), true, false, false);
      }
    } catch (const std::exception& e) {
      LogFailure("Error while reading Ingredient upgrade data for City ", 0, "  and ingredient ", static_cast<int>(i),
                 e);
    }
  }

  // A record text that does not read leaves the device's record.
  auto replace = [](auto* list, const std::optional<std::vector<PBText>>& texts, const char* first, const char* second,
                    auto store) {
    using Record = typename std::remove_pointer_t<decltype(list)>::value_type;
    // The record type follows from the list passed in, so one body serves the four kinds. A null
    // list skips the loop, and the device's list sets how many places are looked at.
    for (size_t k = 0; list && k < list->size(); ++k) {
      const std::string* text = Text(texts, k);
      if (!text) continue;
      try {
        std::optional<Record> restored = engine::FromJson<Record>(*text);
        if (!restored) throw std::runtime_error("not a record of its kind");
        (*list)[k] = std::move(*restored);
        // Runs after the record is in the list, and only for a text that was read. Exteriors are
        // stored one by one through it; the other three kinds pass an empty function.
        store(static_cast<int>(k));
      } catch (const std::exception& e) {
        LogFailure(first, 0, second, static_cast<int>(k), e);
      }
    }
  };
  replace(UpgradeManager::Exteriors(0), r.interiorUpgrade, "Error while reading Exterior upgrade data for City ",
          "  and extrior ", [](int k) { UpgradeManager::SaveSingleObject(0, k); });
  replace(UpgradeManager::Appliances(0), r.kitchenUpgradeDetails,
          "Error while reading Appliance upgrade data for City ", "  and appliance ", [](int) {});
  replace(UpgradeManager::Products(0), r.productUpgradeDetails, "Error while reading Product upgrade data for City ",
          "  and product ", [](int) {});
  replace(UpgradeManager::IngredientRecords(0), r.ingredientUpgradeDetails,
          "Error while reading Ingredient upgrade data for City ", "  and ingredient ", [](int) {});
  // The records read the restored levels, also where the copy had no record text.
  UpgradeManager::UpdateUpgradeLevelProduct(0);
  // These three updates come after the replacing above, because a restored record brings its own
  // content along and has to be brought in line with the level tables again.
  UpgradeManager::UpdateUpgradeLevelAppliance(0);
  UpgradeManager::UpdateUpgradeLevelIngredients(0);
}

// Missions are matched by their place in the list; the title in the copy is not compared. The
// order of a street's missions must therefore stay the same between the capture and the restore.
void RestoreMissions(const SaveCityForPB& r, int s, GoogleCloudSave& save) {
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  // The list is copied and serves only for its length, so setting missions inside the loop does
  // not disturb it.
  const std::vector<contracts::MissionEntry> list = missions.missionList(s);
  for (size_t j = 0; j < list.size(); ++j) {
    try {
      if (const SaveCityMissions* e = Entry(r.cityMissions, j))
        missions.SetMissionFromCloud(s, static_cast<int>(j), e->isUnlocked, e->isClaimed);
      // Outside the test above, so a mission the copy does not know is stored as well, with the
      // state the device has.
      save.SaveMissions(s, static_cast<int>(j));
    } catch (const std::exception&) {
      engine::Log::Error("Error while reading Mission data for City " + std::to_string(s) + "  and mission " +
                         std::to_string(j));
    }
  }
}

// The stars and the last-level popup flag, also stored under its key.
void RestoreStarsAndPopup(const SaveCityForPB& r, int s) {
  // The callers have turned negative streets away by now. A street past the end of either list is
  // skipped for that list alone.
  const size_t n = static_cast<size_t>(s);
  if (n < Global::allStarLevelsCountPerCity.size()) Global::allStarLevelsCountPerCity[n] = r.allStarLevelsCountPerCity;
  if (n < Global::lastLevelPopUpShowedPerCity.size())
    Global::lastLevelPopUpShowedPerCity[n] = r.lastLevelPopUpShowedPerCity;
  try {
    Global::Indexed::set_lastLevelPopUpShowedPerCity(s, r.lastLevelPopUpShowedPerCity);
  } catch (const std::exception&) {
    engine::Log::Error("Error while reading data for City " + std::to_string(s));
  }
}

// The last step of both restores. Entries that failed were caught and logged on the way, so the
// street is marked as loaded from the cloud in that case too.
void MarkRestored(int s) {
  UpgradeManager::SaveUpgradeLevel();
  const size_t n = static_cast<size_t>(s);
  if (n < Global::isCityDataLoadedFromCloud.size()) Global::isCityDataLoadedFromCloud[n] = true;
  Global::Indexed::set_isCityDataLoadedFromCloud(s, true);
}

}  // namespace

// --- Capture -------------------------------------------------------------------------------

void GoogleCloudSave::SaveCityDataOnCloud(int cityIndex) {
  // In the scenes before the game the holder's record stays as it is, since the live state may not
  // have been read yet.
  if (IsBeforeTheGame()) return;
  CaptureLiveCity(cityIndex);
}

// Writes straight into the holder through the reference r, so nothing has to be copied back at the
// end. It does not look at the scene; SaveCityDataOnCloud is the entry that does.
void GoogleCloudSave::CaptureLiveCity(int s) {
  GameData* holder = gameData();
  if (!holder) return;
  // Comes before the fill functions because they count the street's entries in the catalogue, and
  // a missing catalogue counts as 0 entries.
  UpgradeManager::EnsureLoaded();
  holder->InitializeCity(s);
  // The later streets' record is a street record with extra fields, so the shared part below fills
  // either one through the same reference. Street 11 is the last to use the plain record.
  SaveCityForPB& r = s <= 11 ? holder->city : holder->saveCityAfterBubbleTeaForPB;
  const size_t n = static_cast<size_t>(s);
  if (s < 0) return;
  // In each of these four lines a list too short for the street leaves the field as InitializeCity
  // left it.
  if (n < Global::citiesUnlocked.size()) r.isUnlocked = Global::citiesUnlocked[n];
  if (n < Global::allStarLevelsCountPerCity.size()) r.allStarLevelsCountPerCity = Global::allStarLevelsCountPerCity[n];
  if (n < Global::lastLevelPopUpShowedPerCity.size())
    r.lastLevelPopUpShowedPerCity = Global::lastLevelPopUpShowedPerCity[n];
  if (n < Global::latestLevelUnlocked.size()) r.unlockedLevels = Global::latestLevelUnlocked[n];

  if (s == 0) {
    FillStreetZero(r);
  } else if (s <= 11) {
    FillLaterKitchen(r, s, /*applianceTimers=*/false);
  } else if (const LaterStreet* later = s <= 20 ? LaterStreetOf(s) : nullptr) {
    // The same object r refers to, taken here by its full type to reach the cooker and special
    // item fields.
    SaveCityAfterBubbleTeaForPB& after = holder->saveCityAfterBubbleTeaForPB;
    // False for streets 17 to 20, whose cooker fields are left untouched while the special item is
    // still captured.
    if (later->enabled) {
      after.isAutoCookerEnabled = later->enabled();
      after.isAutoCookerPurchased = later->purchased();
      after.isAutoCookerUnlocked = later->unlocked();
      after.startDateAutoCookerAvailable = later->startDate->GetString("");
    }
    after.specialItemUnlocked = later->specialItem();
    SaveCityDataAfterBubbleTeaInPB_Redundancy(s);
  }

  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  const std::vector<contracts::MissionEntry> list = missions.missionList(s);
  for (size_t j = 0; j < list.size(); ++j) {
    // Stored by place, which is how RestoreMissions finds it again.
    Slot(r.cityMissions, j) = SaveCityMissions{list[j].title, list[j].isUnlocked, list[j].isClaimed};
    // The capture also has the missions module store each mission, so it does more than fill the
    // snapshot.
    SaveMissions(s, static_cast<int>(j));
  }
}

void GoogleCloudSave::SaveCityDataAfterBubbleTeaInPB_Redundancy(int cityIndex) {
  // Asks for the holder again because this can be called on its own, and does nothing without one.
  if (GameData* holder = gameData())
    FillLaterKitchen(holder->saveCityAfterBubbleTeaForPB, cityIndex, /*applianceTimers=*/true);
}

void GoogleCloudSave::SaveMissions(int j, int i) { contracts::Get<contracts::Missions>().SaveMissions(j, i); }

// --- Restore -------------------------------------------------------------------------------

void GoogleCloudSave::WriteCloudCityDataToLocal(const SaveCityForPB& r, int s) {
  // Turned away before anything is changed, because a negative street would become a huge index
  // further down.
  if (s < 0) return;
  UpgradeManager::EnsureLoaded();
  RestoreStarsAndPopup(r, s);
  if (s == 0) {
    RestoreStreetZero(r);
  } else if (s <= 11) {
    // A street from 12 on matches neither branch and gets its stars, popup flag and missions from
    // here, but no kitchen. The kitchen of streets 12 to 20 is restored by
    // WriteCloudCityAfterBubbleTeaDataToLocal.
    RestoreLaterKitchen(r, s);
  }
  RestoreMissions(r, s, *this);
  MarkRestored(s);
}

void GoogleCloudSave::WriteCloudCityAfterBubbleTeaDataToLocal(const SaveCityAfterBubbleTeaForPB& r, int s) {
  if (s < 0) return;
  UpgradeManager::EnsureLoaded();
  RestoreStarsAndPopup(r, s);
  // Outside 12 to 20 neither the kitchen nor the missions are touched; the stars and the popup
  // flag are still written and the street is still marked as restored.
  if (s >= 12 && s <= 20) RestoreLaterKitchen(r, s);
  if (const LaterStreet* later = LaterStreetOf(s)) {
    // Empty for streets 17 to 20, so a copy of one of those changes the special item but no cooker
    // value.
    if (later->setEnabled) {
      later->setEnabled(r.isAutoCookerEnabled);
      later->setPurchased(r.isAutoCookerPurchased);
      later->setUnlocked(r.isAutoCookerUnlocked);
      // A copy without a date does not wipe the one on the device, from which the offer counts.
      if (!r.startDateAutoCookerAvailable.empty()) later->startDate->SetString(r.startDateAutoCookerAvailable);
    }
    // Written without a condition, so a 0 in the copy replaces a higher value on the device.
    later->setSpecialItem(r.specialItemUnlocked);
  }
  if (s >= 12 && s <= 20) PopulateMissionsFromCloudAfterBubbleTea(s, r);
  MarkRestored(s);
}

void GoogleCloudSave::PopulateMissionsFromCloudAfterBubbleTea(int cityIndex, const SaveCityAfterBubbleTeaForPB& r) {
  // Passes the record on as a plain street record, since the missions lie in the part both kinds
  // share.
  RestoreMissions(r, cityIndex, *this);
}
