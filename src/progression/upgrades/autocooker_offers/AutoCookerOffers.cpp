/*
 * Runs the limited-time auto-cooker offers: an offer opens once enough levels of its street are
 * won, counts down, and ends in a purchase or by running out. What differs between streets sits in
 * one constant table whose accessors read and write Global, so the lasting flags live there, while
 * the component holds working copies of the dates, the widget rows and the callbacks.
 * CheckForAutoMachineUnlocked opens an offer, saves its start and launches CheckTimer, which
 * clears the unlock flag when time is up. Purchase and ToggleAutoCooker change the flags first and
 * then call SetUIForAutoCooker, which redraws from them. Opening and saving work without a
 * component; the popup and the countdown need one.
 */
#include "progression/upgrades/autocooker_offers/AutoCookerOffers.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/UpgradeScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOfferKeys.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/GenerateCollectableCoins.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// Expands to two table entries, a getter and a setter for the same Global flag, so a row can't
// read one flag and write another.
#define TRV_FLAG(name) [] { return Global::name(); }, [](bool v) { Global::set_##name(v); }
// Fills both entries with null for a street that has no such flag. Such an accessor has to be
// tested before it is called, as the check and the countdown do with ended and set_ended.
#define TRV_NO_FLAG nullptr, nullptr

// clang-format off
const std::array<AutoCookerStreet, 12> kStreets{{
  {0, 17, false, false, "startDateAutoCookerTimer",
   TRV_FLAG(isAutoCookerUnlockedForPasta), TRV_FLAG(isAutoCookerPurchased), TRV_FLAG(isAutoCookerPurchasedTimerEnd),
   TRV_FLAG(isAutoCookerEnabledForPasta), 15, 100, "Loc1_AutoCooker", "AutoCooker_", false},
  {2, 21, false, false, "startDateAutoCookerTimerTexMex",
   TRV_FLAG(isAutoCookerUnlockedForMaxicon), TRV_FLAG(isAutoCookerPurchasedForMaxicon),
   TRV_FLAG(isAutoCookerPurchasedTimerEndTexMex), TRV_FLAG(isAutoCookerEnabledForMaxicon),
   30, 200, "Loc3_AutoCooker", "AutoCookerTexMex_", false},
  {5, 31, false, false, "startDateAutoCookerTimerAsian",
   TRV_FLAG(isAutoCookerUnlockedForAsian), TRV_FLAG(isAutoCookerPurchasedForAsian),
   TRV_FLAG(isAutoCookerPurchasedTimerEndAsian), TRV_FLAG(isAutoCookerEnabledForAsian),
   30, 200, "Loc6_AutoCooker", "AutoCookerAsian_", false},
  {6, 29, false, false, "startDateAutoOvenTimerBBQ",
   TRV_FLAG(isAutoOvenUnlockedForBBQ), TRV_FLAG(isAutoOvenPurchasedForBBQ), TRV_FLAG(isAutoOvenPurchasedTimerEndBBQ),
   TRV_FLAG(isAutoOvenEnabledForBBQ), 15, 125, "Loc7_AutoOven", "AutoOvenBBQ_", true},
  {7, 27, false, false, "startDateAutoCookerBreakFast",
   TRV_FLAG(isAutoCookerUnlockedForBreakFast), TRV_FLAG(isAutoCookerPurchasedForBreakFast),
   TRV_FLAG(isAutoCookerPurchasedTimerEndBreakFast), TRV_FLAG(isAutoCookerEnabledForBreakfast),
   50, 400, "Loc8_AutoCooker", "AutoCookerBreakfast_", false},
  {9, 28, false, false, "startDateAutoCookerAvailableForIceCream",
   TRV_FLAG(isAutoCookerUnlockedForIceCream), TRV_FLAG(isAutoCookerPurchasedForIceCream),
   TRV_FLAG(isAutoCookerPurchasedTimerEndIceCream), TRV_FLAG(isAutoCookerEnabledForIceCream),
   30, 600, "Loc10_AutoCooker", "AutoCookerIceCream_", false},
  {10, 28, true, false, "startDateAutoCookerAvailableForBubbleTea",
   TRV_FLAG(isAutoCookerUnlockedForBubbleTea), TRV_FLAG(isAutoCookerPurchasedForBubbleTea), TRV_NO_FLAG,
   TRV_FLAG(isAutoCookerEnabledForBubbleTea), 40, 600, "Loc11_AutoCooker", "AutoCookerBubbleTea_", false},
  {12, 28, true, false, "startDateAutoCookerAvailableForAlpine",
   TRV_FLAG(isAutoCookerUnlockedForAlpine), TRV_FLAG(isAutoCookerPurchasedForAlpine), TRV_NO_FLAG,
   TRV_FLAG(isAutoCookerEnabledForAlpine), 30, 600, "Loc13_AutoCooker", "AutoCookerAlpine_", false},
  {13, 29, true, false, "startDateAutoCookerAvailableForTapas",
   TRV_FLAG(isAutoCookerUnlockedForTapas), TRV_FLAG(isAutoCookerPurchasedForTapas), TRV_NO_FLAG,
   TRV_FLAG(isAutoCookerEnabledForTapas), 40, 600, "Loc14_AutoCooker", "AutoCookerTapas_", false},
  {14, 15, false, true, "startDateAutoCookerTimerSpaceStreet",
   TRV_FLAG(isAutoCookerUnlockedForSpaceStreet), TRV_FLAG(isAutoCookerPurchasedForSpaceStreet),
   TRV_FLAG(isAutoCookerPurchasedTimerEndSpaceStreet), TRV_FLAG(isAutoCookerEnabledForSpaceStreet),
   20, 200, "Loc15_AutoCooker", "AutoCookerSpaceStreet_", false},
  {15, 17, false, true, "startDateAutoOvenTimerRamen",
   TRV_FLAG(isAutoOvenUnlockedForRamenStreet), TRV_FLAG(isAutoOvenPurchasedForRamen),
   TRV_FLAG(isAutoOvenPurchasedTimerEndRamen), TRV_FLAG(isAutoOvenEnabledForRamen),
   20, 125, "Loc16_AutoOven", "AutoOvenRamenStreet_", true},
  {16, 26, false, true, "startDateAutoCookerTimerTaco",
   TRV_FLAG(isAutoCookerUnlockedForTaco), TRV_FLAG(isAutoCookerPurchasedForTaco),
   TRV_FLAG(isAutoCookerPurchasedTimerEndTaco), TRV_FLAG(IsAutoCookerEnabledForTacoStreet),
   40, 250, "Loc17_AutoCooker", "AutoCookerTacoStreet_", true},
}};
// clang-format on

#undef TRV_FLAG
#undef TRV_NO_FLAG

// The one street whose offer opens only while its machine is not bought; see the opens condition
// in CheckForAutoMachineUnlocked.
constexpr int kTapasStreet = 13;

void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// Without a menu host the answer is no, so a street whose countdown is tied to the upgrade screen
// does not start one.
bool OnUpgradeScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::UpgradeMenuState;
}

}  // namespace

// ------------------------------------------------------------------ the table

const AutoCookerStreet* AutoCookerStreet::For(int street) {
  // The pointer leads into the constant table, so callers may keep it across coroutine waits. Ids
  // without a row, such as 1, 3 or 11, give null, and callers treat that as a street with no
  // offer.
  for (const AutoCookerStreet& row : kStreets)
    if (row.street == street) return &row;
  return nullptr;
}

// The list is built on the first call and keeps the table's order; the reference stays valid
// afterwards.
const std::vector<int>& AutoCookerStreet::Streets() {
  static const std::vector<int> streets = [] {
    std::vector<int> all;
    for (const AutoCookerStreet& row : kStreets) all.push_back(row.street);
    return all;
  }();
  return streets;
}

// ------------------------------------------------------------------ the component

void AutoCookerOffers::Awake() { _instance = engine::Ref<AutoCookerOffers>(this); }

void AutoCookerOffers::OnDestroy() {
  // If another component has registered itself since, it must stay registered when this one goes,
  // so the reference is cleared only when it still points here.
  if (_instance.get() == this) _instance = {};
}

int AutoCookerOffers::CurrentStreet() { return Global::cityID; }

// Rows are indexed by street id, not by position in kStreets: street 16 needs at least 17 rows
// although the table has 12 entries. Outside that range the result is null, and callers then skip
// the widgets.
AutoCookerRow* AutoCookerOffers::RowOf(int street) {
  if (street < 0 || street >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(street)];
}

// ------------------------------------------------------------------ dates

void AutoCookerOffers::SaveDate(int street, DateTime date) {
  const AutoCookerStreet* data = AutoCookerStreet::For(street);
  if (!data) return;
  const std::string text = UpgradeManager::ExteriorDateText(date);
  // A start date has one of two homes: a saved text of Global with the key's name, or else the
  // kAutoCookerOfferKeys table. LoadDate makes the same choice, so the two must change together,
  // and a new street's key has to exist in one of these places.
  if (const GlobalCatalogueEntry* property = Global::FindProperty(data->startDateKey)) {
    property->set(GlobalValue(text));
  } else {
    kAutoCookerOfferKeys.at(data->startDateKey).SetString(text);
  }
}

std::optional<DateTime> AutoCookerOffers::LoadDate(int street) {
  const AutoCookerStreet* data = AutoCookerStreet::For(street);
  if (!data) return std::nullopt;
  // The older streets' dates are Global's saved texts, named as their keys.
  const GlobalCatalogueEntry* property = Global::FindProperty(data->startDateKey);
  const std::string text =
      property ? std::get<std::string>(property->get()) : kAutoCookerOfferKeys.at(data->startDateKey).GetString("");
  // No text means that no start has been saved, which is different from a text that can't be read:
  // only the latter restarts the offer.
  if (text.empty()) return std::nullopt;
  if (std::optional<DateTime> date = UpgradeManager::ReadExteriorDate(text)) return date;
  engine::Log::Warning("The auto-cooker offer start \"" + text + "\" of street " + std::to_string(street) +
                       " is no date; the offer starts again now");
  // The replacement is saved at once, so the next load reads a valid date. Otherwise each load
  // would move the start to the current time and the offer would never run out.
  const DateTime now = DateTime::Now();
  SaveDate(street, now);
  return now;
}

// ------------------------------------------------------------------ the check

int AutoCookerOffers::WonLevels(int street) {
  const std::vector<int>& perCity = Global::totalLevelsPerCity;
  if (street < 0 || street >= static_cast<int>(perCity.size())) return 0;
  const int levels = perCity[static_cast<size_t>(street)];
  const std::vector<int>& stars = Global::starsAchievedPerLevel;
  int won = 0;
  // The star list is read as equal blocks, one per street: with 40 levels, street 2 covers indexes
  // 80 to 119. A list that is shorter than that ends the count early.
  for (int i = street * levels; i < street * levels + levels; ++i) {
    if (i < 0 || i >= static_cast<int>(stars.size())) break;
    const int s = stars[static_cast<size_t>(i)];
    if (s == 0) break;
    // A value outside 1 to 3 is not counted, but unlike 0 it does not stop the count.
    if (s >= 1 && s <= 3) ++won;
  }
  return won;
}

// Safe to repeat while an offer is open: the saved start is loaded again and the start is not
// moved, since that happens only when the unlock flag goes from off to on.
void AutoCookerOffers::CheckForAutoMachineUnlocked(int street) {
  const AutoCookerStreet* data = AutoCookerStreet::For(street);
  if (!data) return;
  AutoCookerOffers* screen = instance();
  // startDate and endDate are indexed by street id without a range check, so they must reach the
  // highest id in kStreets, which is 16.
  const size_t slot = static_cast<size_t>(street);
  std::optional<DateTime> saved = LoadDate(street);
  if (screen && saved) screen->startDate[slot] = *saved;

  // A handed-over street goes on qualifying until its machine is switched on, even when bought is
  // already set. Other streets stop qualifying once the offer has ended or the machine is bought.
  // The first data->ended tests the accessor itself, which may be null; the second calls it.
  const bool counting = data->handedOver ? !data->enabled() : !(data->ended && data->ended()) && !data->bought();
  if (counting && WonLevels(street) >= (Global::isCheatEnabled ? kCheatLevelsNeeded : data->levelsNeeded)) {
    // An offer that ran out on a handed-over street leaves unlocked off and bought on. The next
    // check can then open it again with a new start and the popup, except on kTapasStreet, which
    // only gets its unlock flag back further down.
    const bool opens = !data->unlocked() && (street != kTapasStreet || !data->bought());
    if (opens) {
      const DateTime now = DateTime::Now();
      saved = now;
      if (screen) screen->startDate[slot] = now;
      // The start is stored before the screen objects are made, so code that runs while they are
      // made already finds the new date.
      SaveDate(street, now);
      if (screen && screen->makeScreenObjects) {
        // A copy: making the objects wires the screen to its offers afresh.
        const std::function<void()> make = screen->makeScreenObjects;
        make();
      }
      // The row is looked up only after the objects have been made, since making them may be what
      // supplies the popup.
      if (screen)
        if (AutoCookerRow* row = screen->RowOf(street)) engine::SetShown(row->autoCookerUnlockInfoPopup.get(), true);
    }
    // Set whenever the street qualifies, not just when the offer opens. That brings back the row
    // of a handed-over machine, because SetUIForAutoCooker shows the row only while this flag is
    // on.
    data->set_unlocked(true);
  }

  if (!data->unlocked() || data->bought()) return;
  if (!data->countdownAnywhere && !OnUpgradeScreen()) return;
  if (!screen) return;  // the countdown runs on the screen's object
  // The end is worked out from the start each time and is not saved itself, so a change to
  // kOfferHours also applies to offers that are already running.
  screen->endDate[slot] = screen->startDate[slot].AddHours(kOfferHours);
  screen->StartCoroutine(screen->CheckTimer(street));
}

// ------------------------------------------------------------------ the countdown

std::string AutoCookerOffers::CountdownText(TimeSpan left) {
  // Parts are not padded and seconds are dropped: 1 day, 5 hours, 7 minutes and 40 seconds reads
  // 1d:5h:7m, and the last minute reads 0d:0h:0m.
  return std::to_string(left.Days()) + "d:" + std::to_string(left.Hours()) + "h:" + std::to_string(left.Minutes()) +
         "m";
}

// Waits one step before it first looks at the time, so an offer that ran out while the game was
// closed ends after that step rather than at once. Buying the machine or clearing the unlock flag
// ends the loop.
engine::Routine AutoCookerOffers::CheckTimer(int street) {
  const AutoCookerStreet* data = AutoCookerStreet::For(street);
  if (!data) co_return;
  const size_t slot = static_cast<size_t>(street);
  while (data->unlocked() && !data->bought()) {
    co_yield engine::WaitForSeconds{kCountdownStepSeconds};
    const TimeSpan left = endDate[slot] - DateTime::Now();
    const std::string text = CountdownText(left);
    if (AutoCookerRow* row = RowOf(street)) {
      if (row->autoCookerTimerLable) row->autoCookerTimerLable->set_text(text);
      if (row->autoCookerUnlockInfoPopupTimerLable) row->autoCookerUnlockInfoPopupTimerLable->set_text(text);
    }
    // Parts of zero or below all pass, so an end that lies in the past counts as well as one
    // reached just now. The bought flag is tested again because the player may have bought the
    // machine during the wait.
    if (left.Days() < 1 && left.Hours() < 1 && left.Minutes() < 1 && left.Seconds() < 1 && !data->bought()) {
      // Clearing this flag also ends the loop. A handed-over street then gets the machine without
      // paying; elsewhere the ended flag is set, which keeps later checks from opening the offer
      // again.
      data->set_unlocked(false);
      if (data->handedOver)
        data->set_bought(true);
      else if (data->set_ended)
        data->set_ended(true);
      // The redraw works on the current street, so it is skipped when the offer belongs to another
      // one. The unlock flag was just cleared, so this passes false: the row is hidden and the
      // manual stations are shown.
      if (street == CurrentStreet()) SetUIForAutoCooker(data->unlocked());
      if (refreshApplianceTab) refreshApplianceTab();
    }
  }
}

// ------------------------------------------------------------------ the row

void AutoCookerOffers::SetUIForAutoCooker(bool isAutoCookerEnabled) {
  const int street = CurrentStreet();
  const AutoCookerStreet* data = AutoCookerStreet::For(street);
  AutoCookerRow* row = RowOf(street);
  if (!data || !row) return;
  const bool rowShown = data->unlocked();
  engine::SetShown(row->autoCookerPanel.get(), rowShown);
  bool manualShown = !isAutoCookerEnabled;
  if (rowShown && data->bought()) {
    engine::SetShown(row->autoCookerUnlockButton.get(), false);
    engine::SetShown(row->autoCookerToggleButton.get(), true);
    engine::SetShown(row->autoCookerOffButton.get(), !isAutoCookerEnabled);
    engine::SetShown(row->autoCookerOnButton.get(), isAutoCookerEnabled);
  } else if (rowShown) {
    engine::SetShown(row->autoCookerUnlockButton.get(), true);
    engine::SetShown(row->autoCookerToggleButton.get(), false);
  }
  for (const auto& station : row->manualStationPanels) engine::SetShown(station.get(), manualShown);

  engine::Transform* grid = appliancesGrid.get();
  if (!grid) return;
  const int children = grid->childCount();
  int active = 0;
  // Counted after the panels above were switched, so the width fits what is now shown. With 6
  // children of which 4 are active, the grid becomes 4 times kRowWidth wide.
  for (int i = 0; i < children; ++i) active += grid->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  if (engine::GameObject* panel = row->autoCookerPanel.get())
    if (panel->transform()->parent() == grid) panel->transform()->SetAsLastSibling();
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(grid->gameObject()))
    rect->set_sizeDelta({kRowWidth * static_cast<float>(active), kGridHeight});
  if (isToggleClicked) {
    const engine::Vector3 at = grid->position();
    // The shift is taken from the stored appliancesGridPos, not from the present position, so
    // repeated switching doesn't add up. With 6 children and 4 active, x is 210 less than the
    // stored x. Clearing the flag limits the move to one redraw per click.
    grid->set_position({appliancesGridPos.x - 105.0f * static_cast<float>(children - active), at.y, at.z});
    isToggleClicked = false;
  }
}

// Has to follow SetUIForAutoCooker, which moves the panel to the end of the grid; in the opposite
// order the row would end up last. A hidden panel stays where it is.
void AutoCookerOffers::MoveRowToFront(int street) {
  AutoCookerRow* row = RowOf(street);
  engine::GameObject* panel = row ? row->autoCookerPanel.get() : nullptr;
  if (panel && panel->activeSelf()) panel->transform()->SetAsFirstSibling();
}

// Uses the tab callback the row asks for. When that callback is not set, the upgrade screens
// contract refreshes the marks instead.
void AutoCookerOffers::Refresh(const AutoCookerStreet& data) {
  const std::function<void()>& refresh = data.applianceTabOnly ? refreshApplianceTab : refreshAllTabs;
  if (refresh)
    refresh();
  else
    contracts::Get<contracts::UpgradeScreens>().RefreshUpgradeScreenMarks();
}

// ------------------------------------------------------------------ purchase and switch

void AutoCookerOffers::UnlockAutoCookerForPasta() { Purchase(0); }
// The street is fixed by the method, not taken from the screen: called while the current street is
// 5, this one is refused by Purchase and only the disabled tap is heard.
void AutoCookerOffers::UnlockAutoCookerForTexMex() { Purchase(2); }
void AutoCookerOffers::UnlockAutoCookerForAsian() { Purchase(5); }
void AutoCookerOffers::UnlockAutoOvenForBBQ() { Purchase(6); }
void AutoCookerOffers::UnlockAutoCookerForBreakFast() { Purchase(7); }
void AutoCookerOffers::UnlockAutoCookerForIceCream() { Purchase(9); }
void AutoCookerOffers::UnlockAutoCookerForBubbleTea() { Purchase(10); }
void AutoCookerOffers::UnlockAutoCookerForAlpine() { Purchase(12); }
void AutoCookerOffers::UnlockAutoCookerForTapas() { Purchase(13); }
void AutoCookerOffers::UnlockAutoCookerForSpaceStreet() { Purchase(14); }
void AutoCookerOffers::UnlockAutoOvenForRamenStreet() { Purchase(15); }
void AutoCookerOffers::UnlockAutocookerForTacoStreet() { Purchase(16); }

void AutoCookerOffers::UnlockAutoCooker() {
  using Buy = void (AutoCookerOffers::*)();
  // Pairs a street id with its purchase method. An id left out here still reaches Purchase through
  // the last line, which buys if kStreets has a row for it and otherwise plays the disabled tap.
  static constexpr std::pair<int, Buy> kPurchases[] = {
      {0, &AutoCookerOffers::UnlockAutoCookerForPasta},      {2, &AutoCookerOffers::UnlockAutoCookerForTexMex},
      {5, &AutoCookerOffers::UnlockAutoCookerForAsian},      {6, &AutoCookerOffers::UnlockAutoOvenForBBQ},
      {7, &AutoCookerOffers::UnlockAutoCookerForBreakFast},  {9, &AutoCookerOffers::UnlockAutoCookerForIceCream},
      {10, &AutoCookerOffers::UnlockAutoCookerForBubbleTea}, {12, &AutoCookerOffers::UnlockAutoCookerForAlpine},
      {13, &AutoCookerOffers::UnlockAutoCookerForTapas},     {14, &AutoCookerOffers::UnlockAutoCookerForSpaceStreet},
      {15, &AutoCookerOffers::UnlockAutoOvenForRamenStreet}, {16, &AutoCookerOffers::UnlockAutocookerForTacoStreet},
  };
  const int street = CurrentStreet();
  for (const auto& [s, buy] : kPurchases)
    if (s == street) return (this->*buy)();
  // A street without an auto-cooker buys nothing.
  Purchase(street);
}

// Both refusals come before anything is changed, so a failed purchase leaves gems and flags as
// they were. From Spend onwards there is no way back, and the steps run in sequence: flags,
// reports, widgets, experience, cloud save, effects.
void AutoCookerOffers::Purchase(int street) {
  const AutoCookerStreet* data = AutoCookerStreet::For(street);
  if (!data || data->bought() || street != CurrentStreet()) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  const int price = data->price;
  // A balance equal to the price is enough: at a price of 200, 200 gems buy and 199 are refused.
  if (GameManagerWallet::TG() < price) {
    GemShortage::Refuse(price, data->ctaSource);
    return;
  }
  CitySelectionState::set_LastPlayedCityID(street);
  GameManagerWallet::Spend(contracts::Currency::Gems, price, {"AutoCooker Purchase"});
  // Bought stops the countdown at its next test, and enabled makes the redraw below hide the
  // manual stations. Both must be set before SetUIForAutoCooker reads them.
  data->set_bought(true);
  data->set_enabled(true);

  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  Global::currencySunkNameForSwrve = "upgrade." + analytics.GetCityNameBasedOnID(street) + ".auto_cooker";
  GameManagerWallet::ReportSpent(0, price, {"AutoCooker Purchase", data->upgradeName});
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  // One purchase is reported under two quest kinds, kitchen items and kitchen appliances.
  quests.OnEventForQuest(contracts::e_QUEST_TYPE::Upgrades, contracts::e_QUEST_SUB_TYPE::Kitchen_Items, 1, -1);
  quests.OnEventForQuest(contracts::e_QUEST_TYPE::Upgrades, contracts::e_QUEST_SUB_TYPE::Kitchen_Appliances, 1, -1);

  AutoCookerRow* row = RowOf(street);
  if (row) {
    engine::SetShown(row->timerObject.get(), false);
    engine::SetShown(row->autoCookerGemCost.get(), false);
  }
  SetUIForAutoCooker(data->enabled());
  MoveRowToFront(street);

  // The spent total is raised before the spending achievements are checked, so a check that reads
  // it includes this purchase.
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, price);
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  using GP = contracts::GPAchievementID;
  using Custom = contracts::CustomAchievementsIDs;
  for (Custom id : {Custom::spend20Gems, Custom::spend50Gems, Custom::Spend2000diamonds})
    achievements.CheckAchievements(id);
  for (GP id : {GP::spend50Gems, GP::Spend2000diamonds}) achievements.CheckGPAchievement(id);
  Global::set_totalXPEarned(Global::totalXPEarned() + data->xp);
  PlayerExperience::set_PX(PlayerExperience::PX() + data->xp);
  PlayerExperience::CalculatePlayerExperience();
  // Comes after the gems, flags and experience have changed; a change made below this call would
  // miss this save.
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);

  // The stars fly from the button the player bought with: the popup's
  // while it is open, the row's otherwise.
  engine::Transform* xpFrom = row ? row->autoCookerXPObj.get() : nullptr;
  if (row && engine::ShownInHierarchy(row->autoCookerUnlockInfoPopup.get())) {
    engine::SetShown(row->timerObjectUnlockInfoPopup.get(), false);
    // Set before the delayed close, which runs through the same method as the close button, so
    // that the popup closes without a tap sound over the purchase sound.
    isOnceAutocookerCloseSoundPlayed = true;
    // The component is passed as a parameter rather than captured: the lambda object is gone after
    // this statement, while parameters are kept in the coroutine's own frame and survive the wait.
    StartCoroutine([](AutoCookerOffers* self) -> engine::Routine {
      co_yield engine::WaitForSeconds{0.5f};
      self->DisableAutoCookerUnlockInfoPopup();
    }(this));
    xpFrom = row->autoCookerUnlockInfoPopupXPObj.get();
  }
  if (xpFrom)
    GenerateCollectableCoins::FlyExperienceStars(kExperienceStars, xpFrom->gameObject(), xpHUDTargetPos.get());
  Refresh(*data);
  if (Global::isPlayerLevelUp())
    if (MainMenuState* menu = MainMenuState::instance()) menu->StartCoroutine(menu->ShowPlayerLevelUp());
}

// Switches a bought machine on or off. On a street whose machine is not bought the flags stay as
// they are, and only the sound and the tab refresh follow.
void AutoCookerOffers::ToggleAutoCooker() {
  isToggleClicked = true;
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  const int street = CurrentStreet();
  const AutoCookerStreet* data = AutoCookerStreet::For(street);
  if (data && data->bought()) {
    data->set_enabled(!data->enabled());
    engine::GameObject* grid = appliancesGrid ? appliancesGrid->gameObject() : nullptr;
    // The grid is hidden while its children are switched and reordered, so the steps in between
    // are not drawn. The redraw counts children by their own active state, which hiding the parent
    // does not change.
    engine::SetShown(grid, false);
    SetUIForAutoCooker(data->enabled());
    MoveRowToFront(street);
    engine::SetShown(grid, true);
  }
  if (refreshApplianceTab) refreshApplianceTab();
}

void AutoCookerOffers::CloseButtonSoundPlayOnce() {
  if (!isOnceAutocookerCloseSoundPlayed) PlaySfx(SoundState::SFX_BUTTON_TAP);
}

// Closes the popup of the street that is current when this runs, which for the delayed call from
// Purchase is half a second after buying.
void AutoCookerOffers::DisableAutoCookerUnlockInfoPopup() {
  CloseButtonSoundPlayOnce();
  if (AutoCookerRow* row = RowOf(CurrentStreet())) engine::SetShown(row->autoCookerUnlockInfoPopup.get(), false);
}
