// The level map's countdowns: its own view of the location discount (the
// popup it offers once on the first street and the countdown on it), and the
// start of the carnival countdown, which the carnival keeps in one copy.

#include <climits>
#include <cstddef>
#include <string>

#include "contracts/Contract.h"
#include "contracts/events/Carnival.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

using namespace levelmap_detail;

namespace {

// The level map's countdown looks at the clock ten times a second.
constexpr float kLocationDiscountTick = 0.1f;

template <class Table>
auto Entry(const Table& table, int index, typename Table::value_type fallback) {
  if (index < 0 || index >= static_cast<int>(table.size())) return fallback;
  return static_cast<typename Table::value_type>(table[static_cast<size_t>(index)]);
}

}  // namespace

void LevelSelection::ShowLocationDiscountPopUp(int locationIndex) {
  if (Entry(Global::citiesUnlocked, locationIndex, true)) return;
  if (PlayerExperience::PL() < Entry(Global::unlockCityExperienceLevel, locationIndex, INT_MAX)) return;
  // The discount on the next street is offered from the first street's map alone.
  if (Global::IsLocationDiscountShown() || Global::cityID != 0 || !Global::isDiscountAvailableForCity) return;
  Global::set_LocationDiscountStartTime(engine::DateTime::Now().ToString());
  StartCoroutine(LocationDiscountTimer());
  SetShownWithParent(locationDiscountPopUp.get(), true);
  Global::set_IsLocationDiscountShown(true);
}

void LevelSelection::DisableLocationDiscountPopUp() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (ShownSelf(locationDiscountPopUp.get())) SetShownWithParent(locationDiscountPopUp.get(), false);
}

engine::Routine LevelSelection::LocationDiscountTimer() {
  const engine::WaitForSeconds tick(kLocationDiscountTick);
  while (!Global::LocationDiscountStartTime().empty()) {
    co_yield tick;
    const std::string started = Global::LocationDiscountStartTime();
    if (started.empty()) break;
    const engine::DateTime end =
        Global::ConvertDate(started) + engine::TimeSpan::FromHours(CitySelectionState::kLocationDiscountHours);
    const engine::TimeSpan remaining = end - engine::DateTime::Now();
    if (engine::ui::Text* timer = locationDiscountPopUpTimer.get())
      timer->set_text(citymap::LocationDiscountTimerText(remaining));
    // Over on the level map: the popup stays as it is, the city map tells
    // the player the discount has run out.
    if (citymap::LocationDiscountOver(remaining)) Global::set_LocationDiscountStartTime("");
  }
}

void LevelSelection::StartChallengeCountdowns() {
  const int street = Global::cityID;
  if (street < 0 || street > levelmap::kLastStreet) return;
  for (int i = 0; i < static_cast<int>(Global::isChallangeUnlocked.size()); ++i) {
    if (!Global::isChallangeUnlocked[static_cast<size_t>(i)] || Entry(Global::challangeTimer, i, 0) == 0) continue;
    contracts::Get<contracts::Carnival>().StartChallangeTimer(street);
    return;
  }
}
