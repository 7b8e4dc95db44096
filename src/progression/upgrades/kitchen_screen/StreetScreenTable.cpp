/*
 * Builds one table of per-street choices on first use and answers questions about it for
 * UpgradeMenuState. Build names just the fields in which a street differs, and the others keep the
 * defaults of StreetScreen. ScreenOf looks a street up, and CookerIconStreets derives its list
 * from the same table, so the two agree. Nothing changes the table after it is built; the cooker's
 * state is read through the stored functions at each call.
 */
#include "progression/upgrades/kitchen_screen/StreetScreenTable.h"

#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "state/global/Global.h"

namespace kitchenscreen {
namespace {

// The two getters are template arguments, so each pair becomes a plain function that fits the bool
// (*)() field cookerWorks; a lambda with captures would not convert to it. The second getter is
// called only when the first returns true.
template <bool (*Unlocked)(), bool (*Enabled)()>
bool Both() {
  return Unlocked() && Enabled();
}

using M = UpgradeMenuState;

std::vector<StreetScreen> Build() {
  std::vector<StreetScreen> t;
  t.push_back({.street = 0,
               .equipmentTopsAtTwo = {0, 4},
               .specialProductTop = 3,
               .cookerWorks = &Both<&Global::isAutoCookerUnlockedForPasta, &Global::isAutoCookerEnabledForPasta>,
               .cookerStations = {1, 5},
               .cookerReminderGems = 15,
               .cookerIcon = &M::pastaAutoCookerNotifyIcon,
               .productRowsKeptAsShown = {8, 9, 10},
               .gemUnlockProductRow = 4});
  // Buying product row 5 on this street raises row 2 instead: LevelChange swaps the id before it
  // looks up the record, so price, level and experience are those of row 2.
  t.push_back({.street = 1, .productRowRaisingAnother = 5, .productRowRaised = 2});
  t.push_back({.street = 2,
               .cookerWorks = &Both<&Global::isAutoCookerUnlockedForMaxicon, &Global::isAutoCookerEnabledForMaxicon>,
               .cookerStations = {1, 5, 6},
               .cookerReminderGems = 30,
               .cookerIcon = &M::texMexAutoCookerNotifyIcon});
  t.push_back({.street = 3, .equipmentTopsAtTwo = {0, 1}});
  t.push_back({.street = 5,
               .cookerWorks = &Both<&Global::isAutoCookerUnlockedForAsian, &Global::isAutoCookerEnabledForAsian>,
               .cookerStations = {1, 5, 6},
               .cookerReminderGems = 30,
               .cookerIcon = &M::asianAutoCookerNotifyIcon});
  // The barbecue and ramen ovens are bought once and only switched on.
  t.push_back({.street = 6,
               .cookerWorks = &Global::isAutoOvenEnabledForBBQ,
               .cookerStations = {5},
               .cookerReminderGems = 15,
               .cookerIcon = &M::bbqAutoOvenNotifyIcon,
               .fasterEquipmentRow = 5,
               .framedIngredientRows = {1, 2, 8}});
  t.push_back(
      {.street = 7,
       .cookerWorks = &Both<&Global::isAutoCookerUnlockedForBreakFast, &Global::isAutoCookerEnabledForBreakfast>,
       .cookerStations = {1, 5, 7},
       .cookerReminderGems = 27,
       .cookerIcon = &M::breakFastAutoCookerNotifyIcon});
  t.push_back({.street = 9,
               .equipmentTopsAtTwo = {2},
               .cookerWorks = &Both<&Global::isAutoCookerUnlockedForIceCream, &Global::isAutoCookerEnabledForIceCream>,
               .cookerStations = {1, 5, 7},
               .cookerReminderGems = 28,
               .growingIngredientRows = {1, 3, 5, 7}});
  t.push_back(
      {.street = 10,
       .equipmentTopsAtTwo = {5},
       .cookerWorks = &Both<&Global::isAutoCookerUnlockedForBubbleTea, &Global::isAutoCookerEnabledForBubbleTea>,
       .cookerStations = {3},
       .cookerReminderGems = 28});
  t.push_back({.street = 12,
               .cookerWorks = &Both<&Global::isAutoCookerUnlockedForAlpine, &Global::isAutoCookerEnabledForAlpine>,
               .cookerStations = {1},
               .cookerReminderGems = 30});
  t.push_back({.street = 13,
               .cookerWorks = &Both<&Global::isAutoCookerUnlockedForTapas, &Global::isAutoCookerEnabledForTapas>,
               .cookerStations = {1},
               .cookerReminderGems = 30});
  t.push_back(
      {.street = 14,
       .cookerWorks = &Both<&Global::isAutoCookerUnlockedForSpaceStreet, &Global::isAutoCookerEnabledForSpaceStreet>,
       .cookerStations = {1, 5, 6},
       .cookerReminderGems = 30,
       .cookerIcon = &M::spaceStreetAutoCookerNotifyIcon});
  t.push_back({.street = 15,
               .cookerWorks = &Global::isAutoOvenEnabledForRamen,
               .cookerStations = {5},
               .cookerReminderGems = 15,
               .cookerIcon = &M::RamenStreetAutoCookerNotifyIcon,
               .fasterEquipmentRow = 5,
               .framedIngredientRows = {1, 2, 8}});
  t.push_back({.street = 16,
               .cookerWorks = &Both<&Global::isAutoCookerUnlockedForTaco, &Global::IsAutoCookerEnabledForTacoStreet>,
               .cookerStations = {1, 5, 6},
               .cookerReminderGems = 40,
               .cookerIcon = &M::TacoStreetAutoCookerNotifyIcon});
  t.push_back({.street = 17, .equipmentCounts = false});
  // With the refill badge showing, the special item's text moves down here, from 36 to -37, while
  // the default layout moves it up, from 30 to 55.
  t.push_back({.street = 18, .equipmentTopsAtTwo = {4, 6}, .specialInfoY = 36.0f, .specialInfoYWithRefill = -37.0f});
  for (int street : {19, 21, 22, 23}) t.push_back({.street = street, .equipmentCounts = false});
  return t;
}

// The table is built once, at the first call, and kept for the whole run, so the references
// ScreenOf returns stay valid.
const std::vector<StreetScreen>& Table() {
  static const std::vector<StreetScreen> table = Build();
  return table;
}

}  // namespace

// Returns a reference in each case, so callers read fields without a null test. Street 4 has no
// record and gets the defaults: special item topping out at 2, equipment that counts, no cooker.
const StreetScreen& ScreenOf(int street) {
  static const StreetScreen kDefaults;
  for (const StreetScreen& s : Table())
    if (s.street == street) return s;
  return kDefaults;
}

const std::vector<int>& CookerIconStreets() {
  // Computed once from the table; streets with a cooker but no icon, such as 9 and 10, are left
  // out.
  static const std::vector<int> streets = [] {
    std::vector<int> out;
    for (const StreetScreen& s : Table())
      if (s.cookerIcon) out.push_back(s.street);
    return out;
  }();
  return streets;
}

}  // namespace kitchenscreen
