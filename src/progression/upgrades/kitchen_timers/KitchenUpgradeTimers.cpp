/*
 * Charges for kitchen upgrades that take time to install, runs their countdowns and applies the
 * new level when one ends. StartUpdateTimer pays through Pay, stamps a start time and schedules an
 * alarm; the alarm's ticks go to ProgressTimer and its end to OnUpdated, which calls the
 * levelChange hook and, on the level map, Deliver. An install's start time lives both in the
 * item's record and in a saved slot, and the two must change together. The running ids and the
 * alarms are kept per kind, beside them. Rows are reached through the rowOf hook, and the street
 * is read from Global::cityID at each call.
 */
#include "progression/upgrades/kitchen_timers/KitchenUpgradeTimers.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Store.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeStreetTable.h"
#include "progression/upgrades/kitchen_timers/KitchenTimersDetail.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using engine::DateTime;
using Kind = KitchenTimerKind;

namespace {

// The fields of a kitchen record the timers use, whatever its kind.
struct Record {
  // The pointers lead into the kitchen tables, so a write through a Record changes the item
  // itself.
  std::string* name = nullptr;
  int* upgradeLevel = nullptr;
  std::vector<int>* coins = nullptr;
  std::vector<int>* gems = nullptr;
  std::vector<int>* installTime = nullptr;
  std::vector<int>* adboostTime = nullptr;
  int* startDate = nullptr;
  bool* isUpgradeStarted = nullptr;
  int* timeRemaining = nullptr;
  // View sets all the pointers or none, so testing one of them is enough.
  explicit operator bool() const { return upgradeLevel != nullptr; }
};

// The name comes as its own argument because each record type has a different field for it, while
// the other fields are named alike.
template <class R>
Record View(R* r, std::string& name) {
  if (!r) return {};
  return {&name,           &r->upgradeLevel, &r->upgradeCostCoins, &r->upgradeCostGolds, &r->installTime,
          &r->adboostTime, &r->startDate,    &r->isUpgradeStarted, &r->timeRemaining};
}

// An id without a record gives an empty Record; ResumeSavedTimers relies on that to find the end
// of a list.
Record RecordOf(Kind kind, int street, int id) {
  switch (kind) {
    case Kind::Ingredient: {
      IngredientUpgrade* r = UpgradeManager::Ingredient(street, id);
      // The null test must come before the call, since naming r->ingredientName already
      // dereferences r.
      return r ? View(r, r->ingredientName) : Record{};
    }
    case Kind::Product: {
      ProductUpgrade* r = UpgradeManager::Product(street, id);
      return r ? View(r, r->productName) : Record{};
    }
    case Kind::Appliance: {
      ApplianceUpgrade* r = UpgradeManager::Appliance(street, id);
      return r ? View(r, r->applianceName) : Record{};
    }
  }
  return {};
}

// The kind's value indexes running, timerInstances and updatedItems, so a new kind needs a place
// in all three.
size_t Slot(Kind kind) { return static_cast<size_t>(kind); }

// The minutes entry of the level upgraded from, clamped to the list.
int MinutesAt(const std::vector<int>* values, int level) { return values ? ValueAtLevel(*values, level) : 0; }

using kitchen_timers_detail::PlaySfx;

// Without a menu host the result is NullStateID, which OnUpdated treats as being on neither of its
// two screens.
StateID CurrentState() {
  MenuSystem* host = MenuSystem::instance();
  return host ? host->currentStateID : StateID::NullStateID;
}

// The first street's tutorial appliance, free and at once until bought.
bool TutorialApplianceWaiting() {
  const ApplianceUpgrade* tutorial = UpgradeManager::Appliance(0, 2);
  return tutorial && tutorial->upgradeLevel == 0;
}

// An index past either end gives the nearest entry: with three entries, 5 gives the last one. An
// empty list gives null, so callers must test the result.
template <class T>
const T* Clamped(const std::vector<T>& list, int i) {
  if (list.empty()) return nullptr;
  return &list[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))];
}

// Pads for the analytics names: 3 becomes "03", 12 stays "12".
std::string TwoDigits(int level) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", level);
  return text;
}

}  // namespace

void KitchenUpgradeTimers::Awake() { _instance = engine::Ref<KitchenUpgradeTimers>(this); }

void KitchenUpgradeTimers::OnDestroy() {
  // Another object may have registered itself since, so only this object's own registration is
  // cleared.
  if (_instance.get() == this) _instance = {};
  // Only the alarms are deleted. The start times stay in the records and saved slots, from which
  // ResumeSavedTimers can pick the installs up again.
  for (auto& alarms : timerInstances)
    for (auto& [id, alarm] : alarms)
      if (alarm) alarm->DeleteAlarm();
}

void KitchenUpgradeTimers::ResetForTests() {
  _instance = {};
  watchingAdForId = -1;
}

// Start dates and remaining seconds are all measured on this clock. The alarms run on the
// scheduler's own, so StartUpdateTimer passes between the two by the number of seconds left.
int KitchenUpgradeTimers::NowEpoch() { return UpgradeManager::GetEpochTime(LLUtilities::ServerDateTime::Now()); }

int* KitchenUpgradeTimers::SavedStartTime(Kind kind, int street, int id) {
  // A street outside the saved table has no slot; callers test for null and then work with the
  // record alone.
  if (street < 0 || street >= UpgradeManager::kStreetSlots) return nullptr;
  using Saved = UpgradeManager::KitchenKind;
  // The kinds are matched by name, so the two enums need not list them in the same order.
  const Saved saved = kind == Kind::Ingredient ? Saved::Ingredient
                      : kind == Kind::Product  ? Saved::Product
                                               : Saved::Appliance;
  return UpgradeManager::KitchenStartTimeSlot(saved, street, id);
}

bool KitchenUpgradeTimers::IsRunning(Kind kind, int id) const {
  const std::vector<int>& ids = running[Slot(kind)];
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// ------------------------------------------------------------------ payment

bool KitchenUpgradeTimers::Pay(Kind kind, int id) {
  const int street = Global::cityID;
  // The record must exist: StartUpdateTimer checks it before calling, and nothing here tests it
  // again.
  Record r = RecordOf(kind, street, id);
  // Prices are stored under the level they lead to, so an item at level 1 pays entry 2.
  const int next = *r.upgradeLevel + 1;
  // An item at its top level is refused here too: with four prices and level 3, next is 4 and lies
  // past the end.
  if (next >= static_cast<int>(r.coins->size()) || next >= static_cast<int>(r.gems->size()) ||
      (*r.coins)[static_cast<size_t>(next)] < 0 || (*r.gems)[static_cast<size_t>(next)] < 0) {
    engine::Log::Error("The kitchen item \"" + *r.name + "\" has no usable price for level " + std::to_string(next) +
                       "; nothing is bought");
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return false;
  }
  int coins = (*r.coins)[static_cast<size_t>(next)];
  int gems = (*r.gems)[static_cast<size_t>(next)];
  // Ingredients have no combo pack: their coins are looked at first.
  const UpgradePrice price{coins, gems, kind != Kind::Ingredient, 0, *r.name + "_"};
  // This must stay ahead of both Spend calls, so that a refusal leaves coins and gems untouched.
  if (StoreHandOver::Refused(price, storeOkButton.get())) return false;
  if (kind == Kind::Appliance && TutorialApplianceWaiting()) coins = gems = 0;
  GameManagerWallet::Spend(contracts::Currency::Coins, coins, {"Kitchen Upgrade"});
  GameManagerWallet::Spend(contracts::Currency::Gems, gems, {"Kitchen Upgrade"});
  PlayerExperience::IncreaseXPForSourceAndSync();

  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // The level rises only when the install ends, so the reports below carry the level upgraded
  // from: a buy from 1 to 2 is reported as level 1.
  const int level = *r.upgradeLevel;
  const KitchenTimerRow* row = rowOf ? rowOf(kind, id) : nullptr;
  const std::string rowName = row ? row->name : *r.name;
  Global::item_cost_coin = coins;
  Global::item_cost_gem = gems;
  analytics.CheckSunktypeforItemPurchase();
  Global::itemPurchaseType =
      kind == Kind::Appliance ? Global::ItemPurchaseType::Appliances : Global::ItemPurchaseType::Ingredient;
  Global::item_name = *r.name;
  Global::item_upgrade_level = level;
  analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_item_purchase);
  // An appliance bought at level 1 ends in ".equipment.", the row's name and ".level_01".
  Global::currencySunkNameForSwrve = "upgrade." + analytics.GetCityNameBasedOnID(street) +
                                     (kind == Kind::Appliance ? ".equipment." : ".ingredient.") + rowName + ".level_" +
                                     TwoDigits(level);
  // Streets count from 1 here and the level is not padded: street 0 at level 1 gives "Loc1_", the
  // row's name and "_Lev1".
  GameManagerWallet::ReportSpent(coins, gems,
                                 {kind == Kind::Appliance ? "Equipment_Upgrade" : "Ingredient_Upgrade",
                                  "Loc" + std::to_string(street + 1) + "_" + rowName + "_Lev" + std::to_string(level)},
                                 level);
  if (kind == Kind::Ingredient && upgradestreets::UpgradeStreetOf(street).missionsCountIngredientBuys)
    contracts::Get<contracts::Missions>().CheckMissions();
  // The totals are raised before the achievement checks below, so this purchase is already in them
  // when the checks run.
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsSpent, coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, gems);
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  using GP = contracts::GPAchievementID;
  using Custom = contracts::CustomAchievementsIDs;
  for (GP a : {GP::spend50Gems, GP::Spend2000diamonds, GP::spend10000CoinsOnUpgrades, GP::spend25000CoinsOnUpgrades,
               GP::spent50000CoinsOnUpgrades})
    achievements.CheckGPAchievement(a);
  for (Custom a : {Custom::spend20Gems, Custom::spend50Gems, Custom::Spend2000diamonds,
                   Custom::spend10000CoinsOnUpgrades, Custom::spent50000CoinsOnUpgrades})
    achievements.CheckAchievements(a);
  return true;
}

// ------------------------------------------------------------------ start

void KitchenUpgradeTimers::StartUpdateTimer(Kind kind, int id, bool isAlreadyBought) {
  // Serves both a new purchase and a resumed install. With isAlreadyBought set, payment and the
  // test for a running timer are skipped, and the steps below can be repeated for the same item.
  const int street = Global::cityID;
  Record r = RecordOf(kind, street, id);
  if (!r) return;
  if (!isAlreadyBought && (IsRunning(kind, id) || *r.startDate != 0)) {
    // A second tap on a running timer's row buys nothing more.
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  // Payment comes before any timer state is written, so a refused buy leaves no start time behind.
  if (!isAlreadyBought && !Pay(kind, id)) return;

  // A start time of 0 means no install. A saved time wins over the record's, and the current time
  // is stamped only when both are 0; the result then goes back to the slot so that both agree.
  int* saved = SavedStartTime(kind, street, id);
  if (saved && *saved != 0) {
    *r.startDate = *saved;
    *r.isUpgradeStarted = true;
  }
  if (*r.startDate == 0) {
    *r.isUpgradeStarted = true;
    *r.startDate = NowEpoch();
  }
  if (saved) *saved = *r.startDate;
  KitchenTimerRow* row = rowOf ? rowOf(kind, id) : nullptr;
  if (row && row->itemInfo && row->itemInfo->transform()->childCount() > 4)
    row->itemInfo->transform()->GetChild(4)->gameObject()->SetActive(false);

  // Install minutes are stored under the level upgraded from, unlike the prices, which Pay reads
  // one entry higher.
  const int level = *r.upgradeLevel;
  const int minutes = MinutesAt(r.installTime, level);
  // A resumed id may be listed already; a second entry would be processed twice on each tick.
  if (!IsRunning(kind, id)) running[Slot(kind)].push_back(id);
  auto& alarms = timerInstances[Slot(kind)];
  if (alarms.find(id) == alarms.end()) {
    // Started at 1000 with 10 minutes to run and now at 1300, left is 1000 + 600 - 1300 = 300
    // seconds. An install that ran out while the game was closed gives a negative number, and its
    // end lies in the past.
    const double left = static_cast<double>(*r.startDate) + minutes * 60.0 - NowEpoch();
    const DateTime end = Utilities::Scheduler::AlarmNow().AddSeconds(left);
    // The callbacks hold a Ref and test it, since the alarm may call after this object is gone.
    engine::Ref<KitchenUpgradeTimers> self(this);
    alarms[id] = Utilities::Scheduler::Schedule(
        end.AddMinutes(-minutes), end,
        [self, kind](engine::TimeSpan) {
          if (KitchenUpgradeTimers* t = self.get()) t->ProgressTimer(kind);
        },
        {},
        [self, kind] {
          if (KitchenUpgradeTimers* t = self.get()) t->OnUpdated(kind);
        },
        1.0f, true);
  }

  if (row && row->upgradeMenuTimer) {
    UpgradeMenuTimer* widget = row->upgradeMenuTimer.get();
    const std::string* info = Clamped(row->itemInfoString, level);
    const std::string* description = Clamped(row->itemDescription, level);
    widget->SetUpgradeTimerUI(info ? *info : std::string(),
                              kind == Kind::Appliance && description ? *description : std::string(), minutes, id);
    engine::Ref<KitchenUpgradeTimers> self(this);
    engine::Ref<UpgradeMenuTimer> widgetRef(widget);
    if (engine::ui::Button* gems = widget->instantUpgradeButton.get()) {
      // A resumed timer wires the same widget again; without clearing the old listeners one tap
      // would act several times.
      gems->onClick.RemoveAllListeners();
      // The gem cost is read from the widget at the tap, not when the listener is added, so it is
      // the widget's cost at that moment.
      gems->onClick.AddListener([self, widgetRef, kind, id] {
        KitchenUpgradeTimers* t = self.get();
        UpgradeMenuTimer* w = widgetRef.get();
        if (t && w && t->levelChange) t->levelChange(kind, id, w->gemCost, false);
      });
    }
    if (engine::ui::Button* ad = widget->adButton.get()) {
      ad->onClick.RemoveAllListeners();
      ad->onClick.AddListener([self, kind, id] {
        if (KitchenUpgradeTimers* t = self.get()) t->WatchSpeedUpAd(kind, id);
      });
    }
  }
  // Fills the remaining time and the row's countdown at once instead of waiting for the alarm's
  // first tick.
  ProgressTimer(kind);
  if (kind == Kind::Appliance && TutorialApplianceWaiting() && levelChange) levelChange(kind, id, -1, false);
  UpgradeManager::SaveUpgradeLevel();
}

void KitchenUpgradeTimers::ResumeSavedTimers() {
  const int street = Global::cityID;
  for (Kind kind : {Kind::Ingredient, Kind::Product, Kind::Appliance}) {
    // The walk stops at the first id without a record, so a list's ids must run from 0 without
    // gaps.
    for (int id = 0;; ++id) {
      Record r = RecordOf(kind, street, id);
      if (!r) break;
      const int* saved = SavedStartTime(kind, street, id);
      // Either source is enough to resume; StartUpdateTimer then brings the two into line.
      if ((saved && *saved != 0) || *r.startDate != 0) StartUpdateTimer(kind, id, true);
    }
  }
}

// ------------------------------------------------------------------ progress

void KitchenUpgradeTimers::ProgressTimer(Kind kind) {
  const int street = Global::cityID;
  const int now = NowEpoch();
  // The loop walks the live list, so nothing called from it may start or end a timer of this kind.
  for (int id : running[Slot(kind)]) {
    Record r = RecordOf(kind, street, id);
    if (!r) continue;
    const int level = *r.upgradeLevel;
    // The time left is worked out anew from the start date, not counted down, so late ticks and ad
    // boosts need no correction. A start at 1000 with 5 minutes, seen at 1120, leaves 180 seconds;
    // a finished install gives 0 or less, which OnUpdated looks for.
    const int minutes = MinutesAt(r.installTime, level);
    *r.timeRemaining = *r.startDate + minutes * 60 - now;
    KitchenTimerRow* row = rowOf ? rowOf(kind, id) : nullptr;
    if (row && row->upgradeMenuTimer)
      row->upgradeMenuTimer->UpdateTimer(UpgradeManager::GetTime(*r.startDate), minutes,
                                         MinutesAt(r.adboostTime, level), id);
  }
}

// ------------------------------------------------------------------ the ad

void KitchenUpgradeTimers::WatchSpeedUpAd(Kind kind, int id) {
  KitchenTimerRow* row = rowOf ? rowOf(kind, id) : nullptr;
  // The button is switched off before the ad is requested, so a second tap cannot ask for another
  // one.
  if (row && row->upgradeMenuTimer && row->upgradeMenuTimer->adButton)
    row->upgradeMenuTimer->adButton->set_interactable(false);
  // The ad's callback carries only the kind; UpdateAdReward takes the id from here.
  watchingAdForId = id;
  engine::Ref<KitchenUpgradeTimers> self(this);
  // Only an ad that played to its end pays out; the desktop build has no
  // free reward.
  contracts::Get<contracts::Ads>().ShowRewardedAd(contracts::AdPlacement::Interior_Upgrade_Speedup,
                                                  [self, kind](bool playedToEnd) {
                                                    if (!playedToEnd) return;
                                                    if (KitchenUpgradeTimers* t = self.get()) t->UpdateAdReward(kind);
                                                  });
}

void KitchenUpgradeTimers::UpdateAdReward(Kind kind) {
  const int street = Global::cityID;
  const int id = watchingAdForId;
  Record r = RecordOf(kind, street, id);
  if (!r || *r.startDate == 0) return;  // done while the ad played
  // The boost moves the start back and leaves the length alone: with 5 minutes, a start at 2000
  // becomes 1700 and the time left drops by 300 seconds.
  const int boost = MinutesAt(r.adboostTime, *r.upgradeLevel) * 60;
  *r.startDate -= boost;
  // The slot must follow, because a resume prefers it to the record and would otherwise undo the
  // boost.
  if (int* saved = SavedStartTime(kind, street, id)) *saved = *r.startDate;
  auto& alarms = timerInstances[Slot(kind)];
  // The alarm is shifted by the same seconds, or it would still go off at the old end.
  if (auto it = alarms.find(id); it != alarms.end() && it->second) {
    it->second->StartTime = it->second->StartTime.AddSeconds(-boost);
    it->second->UpdateAlarm(-boost);
  }
  // The local save comes first, so the shortened time is stored before the cloud copy is made.
  UpgradeManager::SaveUpgradeLevel();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// ------------------------------------------------------------------ completion

void KitchenUpgradeTimers::OnUpdated(Kind kind) {
  // The alarm reports only its kind, so the remaining times are refreshed first and each running
  // item at 0 or below counts as finished.
  ProgressTimer(kind);
  const int street = Global::cityID;
  // The finished ids are collected first because the loop below removes them from running.
  std::vector<int> done;
  for (int id : running[Slot(kind)]) {
    Record r = RecordOf(kind, street, id);
    if (r && *r.timeRemaining <= 0) done.push_back(id);
  }
  while (!done.empty()) {
    const int id = done.back();
    done.pop_back();
    int64_t endTicks = 0;
    auto& alarms = timerInstances[Slot(kind)];
    if (auto it = alarms.find(id); it != alarms.end()) {
      if (it->second) {
        // The end time is read before the alarm is deleted; Deliver passes it to the popup.
        endTicks = it->second->EndTime.Ticks();
        it->second->DeleteAlarm();
      }
      alarms.erase(it);
    }
    std::vector<int>& ids = running[Slot(kind)];
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    if (!levelChange) {
      engine::Log::Error("A kitchen install ended with no level change to apply it; its start time stays");
      continue;
    }
    // An appliance gets its level on whatever screen the player is. Ingredients and products get
    // theirs only on the level map or the upgrade screen; elsewhere their start time is kept, so
    // ResumeSavedTimers can finish them later.
    if (kind == Kind::Appliance) levelChange(kind, id, 0, true);
    const StateID current = CurrentState();
    if (current != StateID::LevelSelectionState && current != StateID::UpgradeMenuState) continue;
    if (kind != Kind::Appliance) levelChange(kind, id, 0, true);
    // With the upgrade screen already open there is no delivery to announce.
    if (current == StateID::UpgradeMenuState) continue;
    Deliver(kind, id, endTicks);
  }
}

void KitchenUpgradeTimers::Deliver(Kind kind, int id, int64_t endTicks) {
  KitchenTimerRow* row = rowOf ? rowOf(kind, id) : nullptr;
  Record r = RecordOf(kind, Global::cityID, id);
  if (!row || !r) return;
  const int n = static_cast<int>(row->itemSprite.size());
  const int level = *r.upgradeLevel;
  engine::SpritePtr picture, newer;
  if (n > 0) {
    picture = row->itemSprite[static_cast<size_t>(std::clamp(level, 0, n - 1))];
    // Both indexes stop at the last picture: with four pictures, level 1 gives entries 1 and 2,
    // while level 3 gives entry 3 twice. The min keeps the lower bound from passing the upper one
    // when there is a single picture.
    newer = row->itemSprite[static_cast<size_t>(std::clamp(level + 1, std::min(1, n - 1), n - 1))];
  }
  UpgradeItemDeliveryPopUp* popup = upgradeItemDeliveryPopUp.get();
  if (popup) popup->images.push_back({picture, endTicks, row->upgradeEffect});
  // The item is queued even without a popup. The cast needs ItemType to number its kinds as
  // KitchenTimerKind does.
  updatedItems[Slot(kind)].push_back({row->upgradeEffect, picture, newer, static_cast<UpdatedItem::ItemType>(kind)});
  UpgradeItemDeliveryPopUp::lastUpgradedItemEffect = row->upgradeEffect;
  if (popup) popup->DelivaryItems();
}

void KitchenUpgradeTimers::EndTimer(Kind kind, int id) {
  const int street = Global::cityID;
  // An item without a timer passes through harmlessly: there is no alarm or id to remove, and the
  // fields are just set to 0 again.
  auto& alarms = timerInstances[Slot(kind)];
  if (auto it = alarms.find(id); it != alarms.end()) {
    if (it->second) it->second->DeleteAlarm();
    alarms.erase(it);
  }
  std::vector<int>& ids = running[Slot(kind)];
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (Record r = RecordOf(kind, street, id)) {
    *r.startDate = 0;
    *r.isUpgradeStarted = false;
    *r.timeRemaining = 0;
  }
  // The slot has to be cleared with the record, since a time left in it would make
  // ResumeSavedTimers start the install again.
  if (int* saved = SavedStartTime(kind, street, id)) *saved = 0;
  if (KitchenTimerRow* row = rowOf ? rowOf(kind, id) : nullptr)
    if (row->upgradeMenuTimer) row->upgradeMenuTimer->DisableTimer();
  UpgradeManager::SaveUpgradeLevel();
}
