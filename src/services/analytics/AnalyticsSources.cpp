/*
 * Turns the names used in event descriptions into live values and resets the game fields an event
 * has used up. Two fixed tables do the work: one maps a name to a function that reads a value, the
 * other maps a name to a function that clears one or more fields. The tables hold functions, not
 * values, so an answer reflects the game at the moment of the call. Fields must therefore be read
 * for an event before they are cleared for it. Both tables are built on first use and are not
 * changed afterwards.
 */
#include "services/analytics/AnalyticsSources.h"

#include <cmath>
#include <functional>
#include <map>

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Rewards.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/events/EventAnalytics.h"
#include "contracts/events/Festival.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CityMapTables.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/global/GlobalTypes.h"
#include "state/wallet/GameManagerWallet.h"

namespace analytics {

namespace {

// Only a missing text becomes Absent; a text that is set but empty stays a value. Fields where
// empty also means unset go through SlotOf instead.
AnalyticsValue Of(const std::optional<std::string>& text) {
  if (!text) return Absent{};
  return *text;
}
// A plain string has no unset state, so this overload gives a text value even when the string is
// empty.
AnalyticsValue Of(const std::string& text) { return text; }
// A slot the game clears to empty text between uses: empty is "nothing set".
AnalyticsValue SlotOf(const std::string& text) {
  // Without this test a cleared slot would be reported as an empty text, which is a different
  // answer from Absent.
  if (text.empty()) return Absent{};
  return text;
}

// The first of two texts that holds something.
AnalyticsValue OrSlot(const std::optional<std::string>& first, const std::string& second) {
  // An empty first text counts as missing, so it does not hide the second. With ad_placement_type
  // set to "" and CustomAttrib1 holding "shop", adId reads "shop"; with both empty it reads
  // Absent.
  if (first && !first->empty()) return *first;
  return SlotOf(second);
}

// A level slot's attempt counter at the level being played (0 outside the table).
AnalyticsValue AttemptsAt(const std::vector<int>& counters) {
  // The level number is used directly as the index. With 40 counters, levels 0 to 39 read their
  // own counter, while 40 or -1 gives 0. The negative test has to come before the cast to size_t,
  // which would turn -1 into a huge index.
  const int slot = GameManager::levelNumber;
  if (slot < 0 || slot >= static_cast<int>(counters.size())) return 0;
  return counters[static_cast<size_t>(slot)];
}

using Source = std::function<AnalyticsValue()>;
using SourceMap = std::map<std::string, Source, std::less<>>;

// Global.IAPStreetPurchase holds a product id (not empty, not only blanks):
// the street was bought in the store, not through the restaurant offer.
bool StreetBoughtInStore() {
  // value_or returns a new string, and binding it to a const reference keeps it alive to the end
  // of the function. A missing id is handled as an empty one.
  const std::string& id = Global::IAPStreetPurchase.value_or(std::string());
  // Finding no character other than a blank gives npos, so "" and "  " both mean the street was
  // not bought in the store. Clearing IAPStreetPurchase therefore flips this answer: an event that
  // reads streetUnlockMethod or restaurantUnlockStreetName must do so before the clear, or a store
  // purchase is reported as a restaurant offer.
  return id.find_first_not_of(" \t\r\n") != std::string::npos;
}

// Every type other than NonPayer counts as a payer, including a type added to the enum later.
bool IsPayer() { return contracts::Get<contracts::Store>().typeOfPayer() != contracts::TypeOfPayer::NonPayer; }

// The city map's name of a street; empty outside its table.
std::string StreetMapName(int index) {
  // The table's size is cast to int so that a negative index is compared as negative. The result
  // outside the table is an empty text, not Absent, so streetMapName still yields a text value
  // there.
  if (index < 0 || index >= static_cast<int>(citymap::kCityNames.size())) return {};
  return std::string(citymap::kCityNames[static_cast<size_t>(index)]);
}

// The newer event features' reporters, read as "<feature>.CustomMetric1" to
// "<feature>.CustomAttrib4": a metric is 0 and a text absent while the
// feature has no reporter.
void AddSlotSources(SourceMap& sources, const std::string& feature,
                    const std::function<const contracts::EventAnalyticsSlots*()>& reporter) {
  using Slots = contracts::EventAnalyticsSlots;
  // Each name is paired with a pointer to its member, so one loop can register all the metrics. A
  // new slot needs a new pair here as well as the field in EventAnalyticsSlots.
  const std::pair<const char*, int Slots::*> metrics[] = {{"CustomMetric1", &Slots::CustomMetric1},
                                                          {"CustomMetric2", &Slots::CustomMetric2},
                                                          {"CustomMetric3", &Slots::CustomMetric3},
                                                          {"CustomMetric4", &Slots::CustomMetric4}};
  // The stored function outlives this call, so it keeps its own copies of the reporter and the
  // member pointer; a reference to the local array would dangle. emplace keeps an existing entry,
  // so registering the same feature name twice would leave the first reporter in place.
  for (const auto& [name, member] : metrics)
    sources.emplace(feature + "." + name, [reporter, member = member] {
      // The reporter is asked on each read, not when the table is built, because a feature can
      // gain or lose its reporter during the run.
      const Slots* slots = reporter();
      return AnalyticsValue(slots ? slots->*member : 0);
    });
  // The texts follow the same pattern as the metrics, in a separate array because their member
  // pointers have a different type.
  const std::pair<const char*, std::string Slots::*> texts[] = {{"CustomAttrib1", &Slots::CustomAttrib1},
                                                                {"CustomAttrib2", &Slots::CustomAttrib2},
                                                                {"CustomAttrib3", &Slots::CustomAttrib3},
                                                                {"CustomAttrib4", &Slots::CustomAttrib4}};
  // The dot in the key keeps these names apart from the plain sources: the first text of "tower"
  // is found as "tower.CustomAttrib1".
  for (const auto& [name, member] : texts)
    sources.emplace(feature + "." + name, [reporter, member = member] {
      // The pointer is used within this one read and not kept, so a reporter that goes away later
      // leaves nothing stale behind.
      const Slots* slots = reporter();
      // A text can be Absent for two reasons, no reporter or a slot left empty, and the reader
      // cannot tell them apart.
      return slots ? SlotOf(slots->*member) : AnalyticsValue(Absent{});
    });
}

// Works for any contract with an AnalyticsReporter() whose result converts to a pointer to
// EventAnalyticsSlots, null meaning no reporter.
template <class EventContract>
void AddReporterSources(SourceMap& sources, const std::string& feature) {
  // The contract is looked up inside the function, so building the table asks for none of them;
  // the lookup happens on each read.
  AddSlotSources(sources, feature, [] { return contracts::Get<EventContract>().AnalyticsReporter(); });
}

// booster_sourced has two senders, each with its own slots: the reward
// model's grant of event boosters (its report answers only while it sends)
// and the festival's own reports of its boosters.
const contracts::EventAnalyticsSlots* BoosterSourcedSlots() {
  // The reward model's report wins whenever it is there, even if the festival has a reporter too.
  // Each boosterSourced slot makes this choice again when it is read, so the report has to stay up
  // until the event has read all its slots; otherwise the remaining ones would come from the
  // festival.
  if (const contracts::EventAnalyticsSlots* granted = contracts::Get<contracts::Rewards>().BoosterReport())
    return granted;
  // This may be null as well, and then the metrics read 0 and the texts Absent.
  return contracts::Get<contracts::Festival>().AnalyticsReporter();
}

// Entries that only return Absent keep their names known, so that IsSource accepts them even where
// no report supplies a value. How an entry wraps its field decides what unset looks like: Of turns
// a missing optional into Absent, SlotOf does the same for an empty text, and a plain
// AnalyticsValue passes on whatever is there. If a key were listed twice, the map would keep just
// one entry.
SourceMap BuildSources() {
  SourceMap sources = {
      // Where the player is.
      {"streetId", [] { return AnalyticsValue(AnalyticsStreetId(Global::cityID)); }},
      {"streetIndex", [] { return AnalyticsValue(Global::cityID); }},
      // The current street's name in the city map's street-name table; empty outside it.
      {"streetMapName", [] { return AnalyticsValue(StreetMapName(Global::cityID)); }},
      {"level", [] { return AnalyticsValue(Global::levelNoForAnalytics()); }},
      {"playerLevel", [] { return AnalyticsValue(static_cast<int>(PlayerExperience::PL())); }},
      {"coins", [] { return AnalyticsValue(static_cast<int>(GameManagerWallet::TC())); }},
      {"gems", [] { return AnalyticsValue(static_cast<int>(GameManagerWallet::TG())); }},
      // The player's record.
      {"fbid", [] { return AnalyticsValue(contracts::Get<contracts::Social>().userId()); }},
      {"achievementCount", [] { return AnalyticsValue(Global::achievementCompletedCount); }},
      {"missionCount", [] { return AnalyticsValue(Global::missionCompletedCount); }},
      {"daysRetained", [] { return AnalyticsValue(static_cast<double>(Global::GetPlayerAge())); }},
      {"sessionCount", [] { return AnalyticsValue(Global::SessionCount()); }},
      {"lifetimeSeconds",
       [] {
         // Adds the seconds since this start to the stored lifetime total. With 3600 stored and
         // 125.9 seconds in this run the sum is 3725.9, reported as 3725.
         const double total =
             static_cast<double>(Global::LifeTimeSessionTime()) + engine::Time::realtimeSinceStartupAsDouble();
         // The fraction is dropped after the addition, not rounded, so a second is counted once it
         // has fully passed.
         return AnalyticsValue(static_cast<int>(std::trunc(total)));
       }},
      {"sessionSeconds",
       [] { return AnalyticsValue(static_cast<int>(std::trunc(engine::Time::realtimeSinceStartupAsDouble()))); }},
      {"friendCount", [] { return AnalyticsValue(Global::FBFriendsCount()); }},
      {"monetizedCoins", [] { return AnalyticsValue(Global::monetizedGCCollection()); }},
      {"monetizedGems", [] { return AnalyticsValue(Global::monetizedPCCollection()); }},
      {"deviceMake", [] { return AnalyticsValue(engine::SystemInfo::deviceModel()); }},
      {"firebaseInstallationID", [] { return Of(Global::firebaseInstallationID); }},
      // Store and offers.
      {"productSKU", [] { return AnalyticsValue(Absent{}); }},  // no store purchase names one yet
      {"IAPCurrencyCode", [] { return SlotOf(Global::IAPCurrencyCode); }},
      {"IAPFailReason", [] { return SlotOf(Global::IAPFailReason); }},
      {"iap_product_bought", [] { return Of(Global::iap_product_bought); }},
      {"iap_product_price", [] { return AnalyticsValue(Global::iap_product_price); }},
      {"iap_purchase_source",
       [] { return AnalyticsValue(Global::iap_purchase_source.empty() ? "others" : Global::iap_purchase_source); }},
      {"partyBusLevel", [] { return AnalyticsValue(Global::partyBusLevel()); }},
      {"experimentID", [] { return SlotOf(Global::experimentID()); }},
      {"bucketID", [] { return Of(Global::bucketID()); }},
      {"piggy_variant", [] { return Of(Global::piggy_variant); }},
      {"piggy_bank_gemsCount", [] { return AnalyticsValue(Global::piggy_bank_gemsCount); }},
      {"Piggy_Bank_Status", [] { return Of(Global::Piggy_Bank_Status()); }},
      {"PopupCustomAttrib1", [] { return SlotOf(Global::PopupCustomAttrib1); }},
      // Ads.
      {"CustomAttrib1", [] { return SlotOf(Global::CustomAttrib1); }},
      {"adId", [] { return OrSlot(Global::ad_placement_type, Global::CustomAttrib1); }},
      {"adPlacementId", [] { return OrSlot(Global::placementName, Global::CustomAttrib1); }},
      {"adType",
       [] {
         // A missing type and an empty one both become "Rewarded Video". The ad_reward_type source
         // reads the same field without this default, so the two can differ within one event.
         const std::string type = Global::ad_reward_type.value_or("");
         return AnalyticsValue(type.empty() ? std::string("Rewarded Video") : type);
       }},
      {"ad_placement_type", [] { return Of(Global::ad_placement_type); }},
      {"ad_reward_type", [] { return Of(Global::ad_reward_type); }},
      {"ad_reward", [] { return AnalyticsValue(Global::ad_reward); }},
      // The level's result.
      {"levelResult", [] { return AnalyticsValue(std::string(Global::ToString(Global::levelResultValue))); }},
      {"coinsEarned_LevelResult", [] { return AnalyticsValue(Global::coinsEarned_LevelResult); }},
      {"rateus_rating", [] { return AnalyticsValue(Global::rateus_rating); }},
      {"levelAttemptsAfterWin", [] { return AttemptsAt(Global::attempts_after_level_win); }},
      {"levelAttemptsBeforeWin", [] { return AttemptsAt(Global::attempts_before_level_win); }},
      // Limited-time events, the casino, item purchases, the buttons.
      {"limitedTypeEventName",
       [] { return AnalyticsValue(std::string(Global::ToString(Global::limitedTypeEventName))); }},
      {"event_status", [] { return Of(Global::event_status); }},
      {"mileStone_cleared", [] { return AnalyticsValue(Global::mileStone_cleared); }},
      {"event_result", [] { return Of(Global::event_result); }},
      {"firebase_analytics_level", [] { return AnalyticsValue(Global::firebase_analytics_level); }},
      {"NoOfTimesCasinoUsed", [] { return AnalyticsValue(Global::NoOfTimesCasinoUsed()); }},
      {"citymapEventsCashType",
       [] { return AnalyticsValue(std::string(Global::ToString(Global::citymapEventsCashType))); }},
      {"coin_used_for_conversion", [] { return AnalyticsValue(Global::coin_used_for_conversion); }},
      {"casino_reward_type", [] { return Of(Global::casino_reward_type); }},
      {"citymap_event_gems_recieved", [] { return AnalyticsValue(Global::citymap_event_gems_recieved); }},
      {"itemPurchaseType", [] { return AnalyticsValue(std::string(Global::ToString(Global::itemPurchaseType))); }},
      {"item_name", [] { return Of(Global::item_name); }},
      {"item_upgrade_level", [] { return AnalyticsValue(Global::item_upgrade_level); }},
      {"Sunktype", [] { return Of(Global::Sunktype); }},
      {"ui_button_click", [] { return Of(Global::ui_button_click); }},
      {"item_cost_coin", [] { return AnalyticsValue(Global::item_cost_coin); }},
      {"item_cost_gem", [] { return AnalyticsValue(Global::item_cost_gem); }},
      // Currency events: the sink, its item and level are given by a
      // currency_sunk report; absent elsewhere.
      {"sinkType", [] { return AnalyticsValue(Absent{}); }},
      {"upgradeName", [] { return AnalyticsValue(Absent{}); }},
      {"itemCurrentUpgradeLevel", [] { return AnalyticsValue(Absent{}); }},
      {"milestoneNum", [] { return AnalyticsValue(Global::milestoneNum); }},
      {"phaseNum", [] { return AnalyticsValue(Global::phaseNum); }},
      {"ticketsBought", [] { return AnalyticsValue(Global::superChef_Analytics_NumberOfTicketsBought); }},
      // Given by a currency_sourced report; absent elsewhere.
      {"sourceType", [] { return AnalyticsValue(Absent{}); }},
      {"sourceName", [] { return AnalyticsValue(Absent{}); }},
      {"pitchID", [] { return Of(Global::pitchID); }},
      {"offerID", [] { return Of(Global::offerID); }},
      // Given by the currency events for each of their events; absent elsewhere.
      {"currencyId", [] { return AnalyticsValue(Absent{}); }},
      {"currencyAmount", [] { return AnalyticsValue(Absent{}); }},
      {"currencyBalance", [] { return AnalyticsValue(Absent{}); }},
      // Given by a Firebase send's caller (metric and attribute values, the
      // pop-up) and its ad impression; absent elsewhere.
      {"metric0", [] { return AnalyticsValue(Absent{}); }},
      {"metric1", [] { return AnalyticsValue(Absent{}); }},
      {"metric2", [] { return AnalyticsValue(Absent{}); }},
      {"attribute0", [] { return AnalyticsValue(Absent{}); }},
      {"attribute1", [] { return AnalyticsValue(Absent{}); }},
      {"attribute2", [] { return AnalyticsValue(Absent{}); }},
      {"attribute3", [] { return AnalyticsValue(Absent{}); }},
      {"attribute4", [] { return AnalyticsValue(Absent{}); }},
      {"currencyFallback", [] { return AnalyticsValue(Absent{}); }},
      {"gcSourced", [] { return Of(Global::gcSourced); }},
      {"pcSourced", [] { return Of(Global::pcSourced); }},
      {"placementName", [] { return Of(Global::placementName); }},
      // A bought street: its name, how it was bought, who bought it and the product's price in dollars.
      {"restaurantUnlockStreetName",
       [] {
         // A store purchase is named by the current street alone, without prefix or suffix; the
         // longer name below is for the restaurant offer, whose street can differ from the current
         // one.
         if (StreetBoughtInStore()) return AnalyticsValue(StreetMapName(Global::cityID));
         // Read once, so the suffix and the log line below agree.
         const bool payer = IsPayer();
         // For an offer street whose map name is "Diner", a payer gives
         // "restaurant_unlock_bought_for_Diner_p" and anyone else
         // "restaurant_unlock_bought_for_Diner_np". A street outside the table leaves the middle
         // part empty.
         const std::string name = "restaurant_unlock_bought_for_" +
                                  StreetMapName(contracts::Get<contracts::Offers>().CityIDForResturantOffer()) +
                                  (payer ? "_p" : "_np");
         // A payer's offer purchase names its street in the log too.
         if (payer) engine::Log::Info("values " + name);
         // For a payer, reading this source also writes a log line, so each extra read in an event
         // logs once more.
         return AnalyticsValue(name);
       }},
      {"streetUnlockMethod",
       [] { return AnalyticsValue(std::string(StreetBoughtInStore() ? "IAPStreetPurchase" : "restaurant_offer")); }},
      {"payerStatus", [] { return AnalyticsValue(std::string(IsPayer() ? "payer" : "non_payer")); }},
      {"IAPStreetPurchase", [] { return AnalyticsValue(Global::IAPStreetPurchase.value_or(std::string())); }},
      {"IAPStreetPurchaseUsdPrice",
       [] {
         // The price is looked up by the stored product id, so it too must be read before
         // IAPStreetPurchase is cleared. With no id stored, the lookup is made with an empty one.
         return AnalyticsValue(static_cast<double>(contracts::Get<contracts::RemoteConfig>().GetDefaultValueForSkuId(
             Global::IAPStreetPurchase.value_or(std::string()))));
       }},
      // The party bus's current trip; 0 without a bus.
      {"partyBusCoinsOffered", [] { return AnalyticsValue(contracts::Get<contracts::Offers>().coinsOffered()); }},
      {"partyBusGemsOffered", [] { return AnalyticsValue(contracts::Get<contracts::Offers>().gemsOffered()); }},
  };
  // The text given here becomes the key's prefix, so event descriptions depend on its exact
  // spelling; renaming it makes their names unknown to ReadSource.
  AddReporterSources<contracts::TowerEvent>(sources, "tower");
  AddReporterSources<contracts::StreakEvent>(sources, "streak");
  AddReporterSources<contracts::RaceEvent>(sources, "race");
  AddReporterSources<contracts::VoredEvent>(sources, "vored");
  // The festival's reporter is reachable under two prefixes: here on its own, and under
  // "boosterSourced" when the reward model has no report.
  AddReporterSources<contracts::Festival>(sources, "festival");
  AddReporterSources<contracts::LevelReplay>(sources, "levelReplay");
  AddReporterSources<contracts::Leagues>(sources, "leagues");
  // A star level's reports name the star level's number in the street.
  sources.emplace("levelReplayLevel", [] { return AnalyticsValue(Global::levelNumberForLRAnalytics); });
  // Registered directly, not through AddReporterSources, because two contracts stand behind this
  // one name.
  AddSlotSources(sources, "boosterSourced", &BoosterSourcedSlots);
  return sources;
}

// The table is built at the first call, which C++ guarantees happens once even with several
// threads, and not during static initialisation. Later calls share the same map.
const SourceMap& Sources() {
  static const SourceMap sources = BuildSources();
  return sources;
}

using Clear = std::function<void()>;

// These names are a separate set from the sources. Some are in both, such as milestoneNum; others,
// such as PopupCustomAttrib2 and superChefAttempts, can be cleared but not read. The comparator
// std::less<> lets both tables be searched with a string_view without making a string.
const std::map<std::string, Clear, std::less<>>& Clears() {
  static const std::map<std::string, Clear, std::less<>> clears = {
      {"PopupCustomAttrib1", [] { Global::PopupCustomAttrib1.clear(); }},
      {"PopupCustomAttrib2", [] { Global::PopupCustomAttrib2.clear(); }},
      {"PopupCustomAttrib3", [] { Global::PopupCustomAttrib3.clear(); }},
      {"PopupCustomAttrib4", [] { Global::PopupCustomAttrib4.clear(); }},
      {"IAPStreetPurchase", [] { Global::IAPStreetPurchase = std::string(); }},
      {"ticketsBought", [] { Global::superChef_Analytics_NumberOfTicketsBought = 0; }},
      {"milestoneNum", [] { Global::milestoneNum = 0; }},
      {"phaseNum", [] { Global::phaseNum = 0; }},
      {"isDailyQuestOpenFromOnBoarding", [] { Global::isDailyQuestOpenFromOnBoarding = false; }},
      {"superChefAttempts",
       [] {
         // One name resets all three counters together, so an event cannot clear one and carry the
         // others into its next report.
         Global::superChef_Analytics_OneXAttempts = 0;
         Global::superChef_Analytics_TwoXAttempts = 0;
         Global::superChef_Analytics_ThreeXAttempts = 0;
       }},
      {"pelbinAttempts",
       [] {
         // The same grouping for the pelbin counters; clearing them leaves the superChef ones
         // untouched.
         Global::pelbinEvent_Analytics_OneXAttempts = 0;
         Global::pelbinEvent_Analytics_TwoXAttempts = 0;
         Global::pelbinEvent_Analytics_ThreeXAttempts = 0;
       }},
  };
  return clears;
}

}  // namespace

// There are two kinds of nothing here: nullopt means the name is unknown, while Absent inside the
// result means the name is known but holds no value now. Callers have to keep them apart.
std::optional<AnalyticsValue> ReadSource(std::string_view name) {
  // A leading "=" marks fixed text: "=main" gives "main", "=5" gives the text "5" and not a
  // number, and "=" alone gives an empty text, not Absent. It is tested first, so a table key
  // starting with "=" could never be reached.
  if (!name.empty() && name.front() == '=') return AnalyticsValue(std::string(name.substr(1)));
  auto it = Sources().find(name);
  if (it == Sources().end()) return std::nullopt;
  // The function runs now and nothing is cached, so two reads of one name can differ if the game
  // changed in between.
  return it->second();
}

// True for exactly the names ReadSource answers, but without running the reader, so a check
// touches no game state and writes no log line.
bool IsSource(std::string_view name) { return (!name.empty() && name.front() == '=') || Sources().count(name); }

// False means the name is unknown and nothing was changed. Fixed text starting with "=" has no
// entry here, so it is refused as well.
bool ClearField(std::string_view name) {
  auto it = Clears().find(name);
  if (it == Clears().end()) return false;
  // Clearing sets fixed values, so doing it twice leaves the same state as doing it once.
  it->second();
  return true;
}

// Checks the name without clearing anything, so a table of events can be checked before a field is
// touched.
bool IsClearableField(std::string_view name) { return Clears().count(name) > 0; }

}  // namespace analytics
