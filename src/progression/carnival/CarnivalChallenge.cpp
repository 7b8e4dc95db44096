/*
 * Runs the carnival challenge, a time-limited set of levels on one street at a time that the
 * player buys into. GetCityIDForEnableChallenge picks the street, OpenCookOff presents price and
 * reward, Participate takes the price, Countdown ticks once a second, and either PayReward or
 * ChallengeTimerEnd closes the run. Most of the state lives in Global's per-street lists, and
 * Street() at -1 means that no street is chosen. Screens are reached through mapHooks, trackHooks
 * and showCookOff, each tested before use, so the logic also works with no screen attached. A
 * change to the lists needs the matching Save call to outlast the process.
 */
#include "progression/carnival/CarnivalChallenge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/Notifications.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/events/CarnivalSwitch.h"
#include "contracts/events/EventWindows.h"
#include "contracts/events/SeasonalEvent.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Random.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "progression/carnival/CarnivalKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"

namespace carnival {

namespace {

constexpr const char* kLogTag = "[Carnival]";
// The lookup by name happens at compile time, so using these flags costs no search at run time.
constexpr const SavedKey& kWeekDone = kCarnivalKeys["IsChallengeForCurrentWeekCompleted"];
constexpr const SavedKey& kParticipationSurfaced = kCarnivalKeys["IscarnivalParticipationPopupSurfaced"];
// The streets that can host the challenge, in map order.
constexpr int kEligible[] = {0, 1, 6, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15, 16};
// The last street the completion count looks at (totalCitiesImplementedForChallengeMode).
constexpr int kLastChallengeStreet = 16;
// Below this player level no street is chosen.
constexpr int kLeastPlayerLevel = 3;
// The one invariant form of the dates this feature stores.
constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

// The fallback decides what a missing entry means, so it has to be picked for each use: false
// reads as locked or not completed, 0 as no stars or no price.
template <class T>
T At(const std::vector<T>& values, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : fallback;
}
template <class T>
void Put(std::vector<T>& values, int i, T value) {
  // A write outside the list is dropped and the list never grows, so a street that the lists do
  // not cover has nothing recorded for it.
  if (i >= 0 && i < static_cast<int>(values.size())) values[static_cast<size_t>(i)] = value;
}

// The stream leaves out trailing zeros, so 37.5 gives "37.5" and 40.0 gives "40", where
// std::to_string would add six decimals.
std::string Decimal(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Used as a plain factor: 1.25 pays a quarter more, and 1 or less shows no bonus.
float Multiplier() { return Global::carnivalChallengeRewardMultipierInPercent; }

// A run is shown as open for this long after its start (the event day and a day and a half).
constexpr int64_t kOpenRunSeconds = 56 * 3600;

// Without a menu system the answer is 0, a value that ResetChallenge accepts beside the city map.
int CurrentScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host ? static_cast<int>(host->currentStateID) : 0;
}

// The screens on which a run that timed out is ended at once: the two maps and the two upgrade screens.
bool EndsRunHere(int screen) {
  // On a screen not listed here Tick leaves a timed-out run open, and a later tick on a listed
  // screen ends it.
  return screen == static_cast<int>(StateID::CitySelectionState) ||
         screen == static_cast<int>(StateID::LevelSelectionState) ||
         screen == static_cast<int>(StateID::UpgradeMenuState) ||
         screen == static_cast<int>(StateID::ExteriorUpgradeState);
}

void PlayTap(SoundState state = SoundState::SFX_BUTTON_TAP) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

void SetPlayButtonClicked(bool value) { contracts::Get<contracts::CityMapStatics>().set_isPlayButtonClicked(value); }
bool PlayButtonClicked() { return contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked(); }

std::string AnalyticsName(int street) {
  return contracts::Get<contracts::CityMapStatics>().cityNamesForAnalytics(street).value_or(std::string());
}

}  // namespace

std::optional<contracts::CarnivalSwitchRecord> CarnivalChallenge::carnivalFirebaseData() {
  return contracts::Get<contracts::CarnivalSwitch>().carnivalFirebaseData();
}

// The one clock for the time comparisons here, so the countdown text, the end of a run and the
// open-run window agree with each other.
engine::DateTime Now() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

// Below one day the text runs from hours to seconds, from one day on from days to minutes: 3661
// gives "01h:01m:01s" and 90061 gives "01d:01h:01m". A time already past shows as "00h:00m:00s".
std::string CountdownText(int64_t remaining) {
  if (remaining < 0) remaining = 0;
  const int64_t days = remaining / 86400;
  const int64_t hours = remaining % 86400 / 3600;
  const int64_t minutes = remaining % 3600 / 60;
  const int64_t seconds = remaining % 60;
  char text[32];
  if (days < 1) {
    std::snprintf(text, sizeof text, "%02lldh:%02lldm:%02llds", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds));
  } else {
    std::snprintf(text, sizeof text, "%02lldd:%02lldh:%02lldm", static_cast<long long>(days),
                  static_cast<long long>(hours), static_cast<long long>(minutes));
  }
  return text;
}

float CountdownFill(int64_t remaining, int64_t length) {
  // Keeps the division below from a zero or negative length; such a run shows an empty bar.
  if (length <= 0) return 0.0f;
  if (remaining < 0) remaining = 0;
  return static_cast<float>(remaining % 86400) / static_cast<float>(length);
}

// All or nothing: one bad row rejects the whole text, so a caller never gets half a price list. An
// empty "configData" list is valid and gives an empty vector, which differs from the nullopt of
// unreadable text. The error pointer may be null.
std::optional<std::vector<contracts::CarnivalConfigRow>> ParseConfig(const std::string& text, std::string* error) {
  engine::JsonNode root;
  std::string why;
  if (!engine::JsonNode::TryParse(text, root, &why) || !root.IsObject()) {
    if (error) *error = "not a JSON object" + (why.empty() ? std::string() : " (" + why + ")");
    return std::nullopt;
  }
  const engine::JsonNode* list = root.Find("configData");
  if (!list || !list->IsArray()) {
    if (error) *error = "no \"configData\" list";
    return std::nullopt;
  }
  std::vector<contracts::CarnivalConfigRow> rows;
  for (size_t i = 0; i < list->Count(); ++i) {
    const engine::JsonNode& row = (*list)[i];
    // The values reach the row by position further down, so this order has to follow the fields of
    // CarnivalConfigRow.
    const char* fields[] = {"challengeCoinCost", "challengeGemCost", "challengeCoinRewarded", "challengeGemRewarded"};
    int values[4] = {};
    for (int f = 0; f < 4; ++f) {
      // A row that is not an object counts as lacking its first field, so it ends in the same
      // error message as an incomplete one.
      const engine::JsonNode* value = row.IsObject() ? row.Find(fields[f]) : nullptr;
      if (!value || !value->IsNumber() || value->AsInt() < 0) {
        if (error) *error = "row " + std::to_string(i) + " has no whole amount \"" + fields[f] + "\" of 0 or more";
        return std::nullopt;
      }
      values[f] = value->AsInt();
    }
    rows.push_back({values[0], values[1], values[2], values[3]});
  }
  return rows;
}

// The prices are loaded before the object is registered, so code that looks up the Carnival
// service finds them in place. A failed load is logged and the service is installed all the same.
std::shared_ptr<CarnivalChallenge> CarnivalChallenge::InstallForRun(engine::Engine& engine) {
  auto instance = std::make_shared<CarnivalChallenge>();
  instance->LoadData();
  engine.SetService<contracts::Carnival>(instance);
  return instance;
}

// --- Configuration ----------------------------------------------------------------------------------

void CarnivalChallenge::LoadData() {
  const std::string text = Utilities::BasicUtilities::ReadTextFile(kConfigFile, true);
  if (text.empty()) {
    engine::Log::Error(std::string(kLogTag) + " \"" + kConfigFile + "\" is missing or empty; the built-in prices stay");
    return;
  }
  LoadConfigText(text);
}

// Parses into a local list and moves it into rows_ only on success, so unreadable text cannot wipe
// prices loaded earlier.
bool CarnivalChallenge::LoadConfigText(const std::string& text) {
  std::string error;
  std::optional<std::vector<contracts::CarnivalConfigRow>> rows = ParseConfig(text, &error);
  if (!rows) {
    engine::Log::Error(std::string(kLogTag) + " the carnival configuration is not readable: " + error +
                       "; the prices stay as they were");
    return false;
  }
  rows_ = std::move(*rows);
  return true;
}

std::optional<contracts::CarnivalConfigRow> CarnivalChallenge::GetConfigDatum(int index) {
  // No rows at all is an ordinary state, for example after a failed load, and returns quietly; a
  // wrong index into a filled table is logged.
  if (rows_.empty()) return std::nullopt;
  if (index < 0 || index >= static_cast<int>(rows_.size())) {
    engine::Log::Error("Error CarnivalConfigData -> Array Index " + std::to_string(index) +
                       " is greater that the length " + std::to_string(rows_.size()));
    return std::nullopt;
  }
  return rows_[static_cast<size_t>(index)];
}

// --- Run state ------------------------------------------------------------------------------------------

bool CarnivalChallenge::IsChallengeForCurrentWeekCompleted() { return kWeekDone.GetFlag(); }

// While this is set, no new street is chosen. PayReward sets it; ChallengeTimerEnd clears it, as
// does settingChallengeUI when it finds a run that is open but not entered.
void CarnivalChallenge::set_IsChallengeForCurrentWeekCompleted(bool value) { kWeekDone.SetFlag(value); }

// Turns any id outside the street range into -1, so callers test one value before they index the
// per-street lists.
int CarnivalChallenge::Street() {
  const int s = Global::cityIDForEnableChallenge();
  return s >= 0 && s < kStreets ? s : -1;
}

// Buying in sets isChallengeEnabled and makes this false, while isChallangeUnlocked stays set
// until the run is closed.
bool CarnivalChallenge::IsOpenNotEntered(int street) {
  return At(Global::isChallangeUnlocked, street, false) && !At(Global::isChallengeEnabled, street, false);
}

// Counts from the first level and stops at the first one without stars: 3, 2, 0, 1 gives 2. A
// result of kChallengeLevelsPerStreet therefore means that every challenge level is starred.
int CarnivalChallenge::StarredChallengeLevels(int street) {
  int count = 0;
  while (count < kChallengeLevelsPerStreet &&
         At(Global::starsAchievedPerChallangeLevel, street * kChallengeLevelsPerStreet + count, 0) > 0)
    ++count;
  return count;
}

// The same unbroken count for the ordinary levels, so the result plus one is the number of the
// first level not yet cleared.
int CarnivalChallenge::ClearedLevels(int street) {
  int count = 0;
  while (count < kLevelsPerStreet && At(Global::starsAchievedPerLevel, street * kLevelsPerStreet + count, 0) > 0)
    ++count;
  return count;
}

std::string CarnivalChallenge::CountdownNow() {
  const int64_t start = Global::ChallengeTriggerTime();
  const int64_t end = Global::ChallengeEndTime();
  // No start time, or an end that is not after it, gives empty text, which a caller can tell apart
  // from a countdown that has reached zero.
  if (start == 0 || end <= start) return {};
  const int64_t elapsed = Now().ToUnixTimeSeconds() - start;
  return CountdownText(end - start - elapsed);
}

// --- The choice of the challenge street -----------------------------------------------------------------

void CarnivalChallenge::FillDrawList() {
  std::vector<int> order(std::begin(kEligible), std::end(kEligible));
  // From the engine's seeded source, as every draw of the game: a seeded run repeats.
  engine::Random::source().Shuffle(order);
  listFilled_ = true;
  drawList_.clear();
  for (int s : order) {
    // A street qualifies when it is unlocked and not yet completed in this round. A missing unlock
    // entry counts as locked.
    if (At(Global::isChallangeCompleted, s, false) || !At(Global::citiesUnlocked, s, false)) continue;
    drawList_.push_back(s);
  }
  for (size_t i = 0; i < drawList_.size(); ++i)
    Put(Global::randomCitiesChallengeArray, static_cast<int>(i), drawList_[i]);
}

// Picks at most one street and stores it in Global. It does nothing while the carnival is off, a
// seasonal event conflicts, the week is done, the player level is below 3 or a street is already
// chosen, so it can be called repeatedly without replacing a run. Newly added streets go before
// the random draw.
void CarnivalChallenge::GetCityIDForEnableChallenge() {
  if (!Global::isCarnivalChallengeOn() || contracts::Get<contracts::SeasonalEvent>().isConflictsWithChallenge() ||
      IsChallengeForCurrentWeekCompleted())
    return;
  if (PlayerExperience::PL() < kLeastPlayerLevel) return;
  if (Street() != -1) return;

  // Both ways of choosing end here, so a street always starts without the timer-ended mark of an
  // earlier run. The notification date is written only when a start time is known, 0 meaning none.
  auto choose = [](int s) {
    Global::set_cityIDForEnableChallenge(s);
    Put(Global::isChallangedtimerEnd, s, false);
    const int64_t start = Global::ChallengeTriggerTime();
    if (start != 0) {
      Put(Global::notificationDateForChallenge, s, engine::DateTime::FromUnixTimeSeconds(start).ToString(kDateFormat));
      Global::SavenotificationDateForChallenge(s);
    }
  };

  for (size_t p = 0; p < newChallengeCityList.size(); ++p) {
    // The fallback is true, so a street without its own flag counts as shown already and is passed
    // over.
    if (At(Global::isChallengeShownForNewCity, static_cast<int>(p), true)) continue;
    const int s = newChallengeCityList[p];
    Put(Global::isChallengeShownForNewCity, static_cast<int>(p), true);
    newChallengeCityList.erase(newChallengeCityList.begin() + static_cast<std::ptrdiff_t>(p));
    choose(s);
    return;
  }

  // Every unlocked street done once: the challenges start over.
  if (!Global::IsAllChallengeCompleteOnce()) {
    int unlocked = 0, completed = 0;
    for (int s : kEligible) unlocked += At(Global::citiesUnlocked, s, false) ? 1 : 0;
    for (int s = 0; s <= kLastChallengeStreet; ++s) completed += At(Global::isChallangeCompleted, s, false) ? 1 : 0;
    if (completed == unlocked) Global::set_IsAllChallengeCompleteOnce(true);
  }
  if (Global::IsAllChallengeCompleteOnce()) {
    std::fill(Global::isChallangeCompleted.begin(), Global::isChallangeCompleted.end(), false);
    std::fill(Global::latestChallangeLevelUnlocked.begin(), Global::latestChallangeLevelUnlocked.end(), 1);
    std::fill(Global::starsAchievedPerChallangeLevel.begin(), Global::starsAchievedPerChallangeLevel.end(), 0);
    Global::SaveChallangeStarsAchievedPerLevel();
    Global::SaveChallengeCityDetails();
    // The old list was filtered by the completed marks that have just been wiped, so it has to be
    // drawn up again.
    listFilled_ = false;
  }

  if (!listFilled_) {
    Global::set_UniqueIndexForRandomChallenge(0);
    FillDrawList();
  }
  // Has to come before the draw, as an empty list has no index to pick.
  if (drawList_.empty()) {
    engine::Log::Warning(std::string(kLogTag) + " no unlocked street can host the challenge; none is chosen");
    return;
  }
  const int n = static_cast<int>(drawList_.size());
  int at = engine::Random::Range(0, n);
  // Draws again until the street differs from the one whose run timed out last. The test n > 1
  // keeps a one-street list from looping forever; with more entries another street is always
  // there, because kEligible names each street once.
  while (n > 1 && drawList_[static_cast<size_t>(at)] == Global::preCityIDForEnableChallenge)
    at = engine::Random::Range(0, n);
  Global::set_UniqueIndexForRandomChallenge(at);
  choose(drawList_[static_cast<size_t>(at)]);
}

// --- The cook-off popup, the buy-in and the reward ------------------------------------------------------------

CookOff CarnivalChallenge::OpenCookOff(int t) {
  // A street out of range returns this untouched popup, and OnClickCookOffButton stops when it
  // sees the street -1.
  CookOff popup;
  if (t < 0 || t >= kStreets) {
    engine::Log::Error(std::string(kLogTag) + " no cook-off for street " + std::to_string(t));
    return popup;
  }
  const float m = Multiplier();
  popup.street = t;
  // Opening the popup also selects the street: Participate falls back on cityID when no challenge
  // street is set.
  Global::cityID = t;
  popup.bonusBadgeShown = m > 1.0f;
  popup.coinCost = std::to_string(At(Global::challengeCoinCost, t, 0));
  popup.gemCost = std::to_string(At(Global::challengeGemCost, t, 0));
  const int coinReward = At(Global::challengeCoinRewarded, t, 0);
  const int gemReward = At(Global::challengeGemRewarded, t, 0);
  popup.coinReward = std::to_string(coinReward);
  popup.gemReward = std::to_string(gemReward);
  // The fraction is kept in this text: a factor of 1.25 on a reward of 30 reads "37.5".
  popup.coinRewardMultiplied = Decimal(static_cast<double>(m) * coinReward);
  popup.gemRewardMultiplied = Decimal(static_cast<double>(m) * gemReward);
  popup.complete15LevelTextShown = m <= 1.0f;
  if (m > 1.0f) {
    // A factor of 1.25 becomes 125 and then "+25%". Rounding comes first because a float cannot
    // hold 1.15 exactly: the product is just under 115, and cutting it would give 14 instead of
    // 15.
    const int percent = static_cast<int>(std::lround(static_cast<double>(m) * 100.0)) % 100;
    popup.bonusText = "+" + std::to_string(percent) + "%";
  }

  popup.levelsCleared = ClearedLevels(t);
  // Worked out afresh from the stars each time the popup opens: with 7 levels cleared, level 8 is
  // the latest one unlocked.
  Put(Global::latestLevelUnlocked, t, popup.levelsCleared + 1);
  Global::Indexed::set_latestLevelUnlocked(t, popup.levelsCleared + 1);
  popup.requiredLevels = At(Global::Lfirebase_allproductUnlockedIncity, t, 0);
  // Participate applies the same test, and the two have to change together or the button would
  // disagree with the purchase. With 10 levels required, 9 cleared is too few (10 < 10 fails) and
  // 10 is enough.
  popup.participateEnabled = popup.requiredLevels < popup.levelsCleared + 1;
  popup.countdown = CountdownNow();
  return popup;
}

void CarnivalChallenge::OnClickCookOffButton(int cityid) {
  lastCookOff = OpenCookOff(cityid);
  // Leaves before the map is hidden, so a bad street changes nothing on the screen.
  if (lastCookOff->street == -1) return;
  // The queue's entry of the participation kind is the cook-off's frame.
  if (PopUpManager* queue = PopUpManager::Instance()) queue->DisplayPopup(PopupItemList::CarnivalChallenge);
  ShowMap(false);
  if (showCookOff) showCookOff(*lastCookOff);
  // A stored time of 0 means that this street has no countdown to resume.
  if (At(Global::challangeTimer, cityid, 0) != 0) StartChallangeTimer(cityid);
  PlayTap();
}

// All checks come before the run is marked or the wallet touched, so a refused buy-in leaves both
// as they were; the return value tells the caller which check failed.
BuyIn CarnivalChallenge::Participate() {
  // The challenge street wins over the street selected on the map, and cityID is moved to it so
  // that later code sees the same one.
  if (Street() != -1) Global::cityID = Street();
  const int t = Global::cityID;
  if (t < 0 || t >= kStreets) return BuyIn::NoStreet;
  // Our own guard: a run already bought into is never paid for twice.
  if (At(Global::isChallengeEnabled, t, false)) {
    engine::Log::Warning(std::string(kLogTag) + " street " + std::to_string(t) + " is bought into already");
    return BuyIn::AlreadyEntered;
  }
  const int coins = At(Global::challengeCoinCost, t, 0);
  const int gems = At(Global::challengeGemCost, t, 0);
  const bool requirement = At(Global::Lfirebase_allproductUnlockedIncity, t, 0) < ClearedLevels(t) + 1;
  if (!requirement) return BuyIn::RequirementNotMet;
  const int heldCoins = GameManagerWallet::TC();
  const int heldGems = GameManagerWallet::TG();
  // Coins are tested before gems, so a player short of both hears about coins first. amountNeeded
  // is the gap alone: a price of 500 with 320 held gives 180.
  if (heldCoins < coins) {
    Global::packType = PackType::CoinsPack;
    Global::amountNeeded = coins - heldCoins;
    return BuyIn::NotEnoughCoins;
  }
  if (heldGems < gems) {
    Global::packType = PackType::GemsPack;
    Global::amountNeeded = gems - heldGems;
    return BuyIn::NotEnoughGems;
  }
  Put(Global::isChallengeEnabled, t, true);
  // The badge gives way and the popup closes over the map; the shortcut stays.
  if (mapHooks.showRun) mapHooks.showRun(-1, true);
  CloseCookOff();
  // A new run earns its own reward: the mark of an earlier run on the same
  // street (the challenges start over once all are done) would withhold it.
  Put(Global::isChallangeRewardClaimed, t, false);
  // The entry is saved ahead of the spending below, so the price is not taken for a run that has
  // no record.
  Global::SaveChallengeCityDetails();
  GameManagerWallet::Spend(contracts::Currency::Coins, coins, {"Carnival Challenge"});
  GameManagerWallet::Spend(contracts::Currency::Gems, gems, {"Carnival Challenge"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsSpent, coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, gems);
  engine::PlayerPrefs::Save();

  Global::isSeasonalEventBoughtIn = false;
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  Global::currencySunkNameForSwrve = "challenge_mode_unlock." + analytics.GetCityNameBasedOnID(t);
  analytics.SendCurrencySunk(
      {static_cast<double>(coins), static_cast<double>(gems), "Challenge Mode Buy In", AnalyticsName(t), 0});
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::challenge_bought_in);
  if (mapHooks.boughtIn) mapHooks.boughtIn(t);

  engine::Log::Info("<color=green> Carnival Started</color>");
  SendLimitedTimeEvent("Started", "null");
  return BuyIn::BoughtIn;
}

// Closes a finished run and returns what was paid, or nullopt when there is nothing to pay.
// Clearing the stored street on the way makes a second call return at the first test, so calling
// it again does not pay again.
std::optional<Reward> CarnivalChallenge::PayReward() {
  const int s = Street();
  if (s == -1) return std::nullopt;
  // Reads the saved stars back first, so the test below judges by what is in storage.
  Global::LoadChallangeStarsAchievedPerLevel();
  const bool allStarred = StarredChallengeLevels(s) >= kChallengeLevelsPerStreet;
  // Either proof is enough: the stars themselves, or the completed mark that Tick sets when it
  // sees them.
  if (!allStarred && !At(Global::isChallangeCompleted, s, false)) return std::nullopt;
  // Claimed and not entered means that an earlier call has paid. A new buy-in clears the claimed
  // mark and sets the entered one, so a fresh run does not end up here.
  if (At(Global::isChallangeRewardClaimed, s, false) && !At(Global::isChallengeEnabled, s, false)) {
    // Paid already: only the run is closed.
    Global::set_cityIDForEnableChallenge(-1);
    return std::nullopt;
  }

  const double m = Multiplier();
  Reward reward;
  reward.street = s;
  const double coins = m * At(Global::challengeCoinRewarded, s, 0);
  const double gems = m * At(Global::challengeGemRewarded, s, 0);
  // The cast cuts the fraction: 37.5 pays 37. The uncut products in coins and gems are kept for
  // ReportSourcedFractional further down.
  reward.coins = static_cast<int>(coins);
  reward.gems = static_cast<int>(gems);
  // The popup names the amounts of the street selected on the map (the
  // challenge street when the player comes back from its last level), in the
  // whole units the wallet is paid in: a popup saying 37.5 gems over a wallet
  // that grew by 37 would tell the player half a gem went missing.
  const int shown = Global::cityID >= 0 && Global::cityID < kStreets ? Global::cityID : s;
  reward.coinText = std::to_string(static_cast<int>(m * At(Global::challengeCoinRewarded, shown, 0)));
  reward.gemText = std::to_string(static_cast<int>(m * At(Global::challengeGemRewarded, shown, 0)));

  // The run is marked paid and closed before the wallet grows, so a process
  // killed in between never pays twice.
  Put(Global::isChallangeCompleted, s, true);
  Put(Global::isChallengeEnabled, s, false);
  Put(Global::isChallangeUnlocked, s, false);
  Put(Global::isChallangeRewardClaimed, s, true);
  Global::SaveChallengeCityDetails();
  set_IsChallengeForCurrentWeekCompleted(true);
  kParticipationSurfaced.SetInt(0);
  // The street was copied into s at the top, so the payment and the reports below still know it
  // after this line.
  Global::set_cityIDForEnableChallenge(-1);
  Global::set_challengeCountForAnalytics(Global::challengeCountForAnalytics() + 1);
  GameManagerWallet::Add(contracts::Currency::Coins, reward.coins, {"Carnival Challenge"});
  GameManagerWallet::Add(contracts::Currency::Gems, reward.gems, {"Carnival Challenge"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  engine::PlayerPrefs::Save();

  Global::set_monetizedGCCollection(Global::monetizedGCCollection() + reward.coins);
  Global::set_monetizedPCCollection(Global::monetizedPCCollection() + reward.gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  // The counter was raised above, so the id already includes this run.
  Global::pitchID = std::to_string(Global::challengeCountForAnalytics());
  const std::string street = AnalyticsName(s);
  GameManagerWallet::ReportSourcedFractional(coins, gems, {"Challenge Mode Reward", street});
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::challenge_completed);
  SendLimitedTimeEvent("Completed", "Won");
  // No new street this week: the week is marked done.
  CheckNextCarnivalOnSameSession();
  return reward;
}

// --- The run on the map: countdown, end, reset, shortcut and popups --------------------------------------------

void CarnivalChallenge::SendLimitedTimeEvent(const std::string& status, const std::string& result) {
  // The send call takes nothing but the event's name, so the details are placed in these Global
  // fields before it is made.
  Global::limitedTypeEventName = Global::LimitedTypeEventName::Carnival;
  Global::event_status = status;
  Global::mileStone_cleared = 0;
  Global::event_result = result;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(contracts::AnalyticsEventName::n_limited_time_event);
}

// One step of the countdown, without any waiting: connection and screen come in as arguments, and
// the result tells Countdown whether to go on. Only stop ends the loop; completed and ended are
// news for the map.
CountdownTick CarnivalChallenge::Tick(int cityID, bool online, int screen) {
  CountdownTick tick;
  const int64_t start = Global::ChallengeTriggerTime();
  // Ending a run clears its unlocked mark and finishing it sets the completed mark, so the tick
  // after either one stops the countdown here.
  if (start == 0 || Global::cityID > kStreets - 1 || !At(Global::isChallangeUnlocked, cityID, false) ||
      At(Global::isChallangeCompleted, cityID, false)) {
    tick.stop = true;
    return tick;
  }
  // Offline nothing is shown anew and no run is ended; the decision waits for a tick with a
  // connection.
  if (!online) return tick;
  tick.online = true;
  Global::set_IsChallengeTimerStarted(true);
  const int64_t length = Global::ChallengeEndTime() - start;
  // Worked out from the clock on every tick, so skipped ticks cause no drift. With a start of
  // 1000, an end of 5000 and a present time of 4000, the length is 4000, the elapsed time 3000 and
  // the remainder 1000.
  const int64_t remaining = length - (Now().ToUnixTimeSeconds() - start);
  tick.text = CountdownText(remaining);
  tick.fill = CountdownFill(remaining, length);
  challengeTimeRemaining = tick.text;
  if (trackHooks.showCountdown) trackHooks.showCountdown(tick.text);

  const bool allStarred = StarredChallengeLevels(cityID) >= kChallengeLevelsPerStreet;
  // Goes on while there is time left and a level without stars; starring the last level ends the
  // countdown early.
  if (remaining > 0 && !allStarred) return tick;
  Global::set_IsChallengeTimerStarted(false);
  // The stars are looked at before the clock, so a run that is both finished and out of time
  // counts as completed.
  if (allStarred) {
    // The run's own street is the one its fifteen levels complete.
    Put(Global::isChallangeCompleted, cityID, true);
    tick.completed = true;
  } else if (EndsRunHere(screen)) {
    // The run is closed first, then the ended flag is raised, and only then is the queue told to
    // read again, so it reads the final state.
    ChallengeTimerEnd();
    PopUpManager::set_IsCarnivalChallangeEndedForUser(true);
    if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
    tick.ended = true;
  }
  Global::SaveChallengeCityDetails();
  return tick;
}

// Ticks at once and then every second until Tick reports stop. Offline ticks reach the map's hook
// as well, so a view has to look at tick.online before it uses the text.
engine::Routine CarnivalChallenge::Countdown(int cityID) {
  countdownRunning_ = true;
  // Clears the flag however the coroutine ends, including when its frame is destroyed early; a
  // flag left set would make StartChallangeTimer refuse every later start. The captured this means
  // that the object has to outlive the coroutine.
  const engine::Finally<std::function<void()>> done([this] { countdownRunning_ = false; });
  // Counts real seconds, so a paused or slowed game does not hold the countdown up.
  const engine::WaitForSecondsRealtime second(1.0f);
  while (true) {
    const CountdownTick tick = Tick(cityID, MenuSystem::CheckInternetConnection(), CurrentScreen());
    if (tick.stop) co_return;
    if (mapHooks.showCountdown) mapHooks.showCountdown(tick);
    co_yield second;
  }
}

void CarnivalChallenge::StartChallangeTimer(int cityID) {
  // One countdown at a time, whichever street asked first; a request for another street is ignored
  // while it runs.
  if (countdownRunning_) return;
  engine::Behaviour* host = countdownHost.get();
  // The coroutine belongs to a scene object that may be gone or inactive. Nothing is queued in
  // that case, so a later call has to start the countdown.
  if (!host || !host->gameObject()->activeInHierarchy()) {
    engine::Log::Warning(std::string(kLogTag) + " no countdown host in this scene; the countdown of street " +
                         std::to_string(cityID) + " waits for the next map");
    return;
  }
  host->StartCoroutine("StartChallangeTimer", Countdown(cityID));
}

// Brings the map in line with the saved run: first the badge and shortcut of the chosen street,
// then the countdown of an unlocked street. It can be called at any time, since a running
// countdown is not started twice.
void CarnivalChallenge::settingChallengeUI() {
  if (!Global::isCarnivalChallengeOn()) return;
  const int s = Street();
  if (s != -1) {
    int64_t start = Global::ChallengeTriggerTime();
    const int saved = At(Global::challangeTimer, s, 0);
    // The street's own stored timer stands in when the general start time is 0.
    if (start == 0 && saved != 0) start = saved;
    const int64_t since = Now().ToUnixTimeSeconds() - start;
    // The window is 56 hours, or 201600 seconds. A start time in the future makes since negative
    // and shows nothing, and so does a run older than the window.
    if (start != 0 && since >= 0 && since < kOpenRunSeconds && IsOpenNotEntered(s)) {
      if (mapHooks.showRun) mapHooks.showRun(s, true);
      // A run that waits to be entered means that the week is not over, so a done mark left from
      // before is cleared.
      set_IsChallengeForCurrentWeekCompleted(false);
    } else if (start != 0 && since >= 0 && since < kOpenRunSeconds && At(Global::isChallangeUnlocked, s, false)) {
      // Bought in: the badge gives way, the shortcut stays and leads to the street.
      if (mapHooks.showRun) mapHooks.showRun(-1, true);
    }
  }
  for (int o = 0; o < kStreets; ++o) {
    if (!At(Global::isChallangeUnlocked, o, false)) continue;
    if (At(Global::challangeTimer, o, 0) == 0 && s != -1) {
      Put(Global::challangeTimer, s, static_cast<int>(Global::ChallengeTriggerTime()));
      Global::SaveChallangeTimer(s);
    }
    if (Global::cityID <= kStreets - 1 && At(Global::challangeTimer, o, 0) != 0) StartChallangeTimer(o);
  }
}

// Closes a run that ran out of time, with no reward. The street is read once at the top because
// the stored id is cleared halfway, while later lines still work on the lists.
void CarnivalChallenge::ChallengeTimerEnd() {
  const int s = Street();
  if (s == -1) return;
  kParticipationSurfaced.SetInt(0);
  Global::set_IsChallengeTimerStarted(false);
  // A timed-out run does not use up the week: with the mark cleared another street can be chosen,
  // and preCityIDForEnableChallenge below steers the next draw away from this one.
  set_IsChallengeForCurrentWeekCompleted(false);
  Put(Global::isChallengeEnabled, s, false);
  Put(Global::isChallangeUnlocked, s, false);
  Put(Global::isChallangedtimerEnd, s, true);
  Global::SaveChallangedtimerEnd(s);
  Global::preCityIDForEnableChallenge = s;
  Put(Global::notificationDateForChallenge, s, std::string());
  Global::SavenotificationDateForChallenge(s);
  if (mapHooks.showRun) mapHooks.showRun(-1, false);
  Global::set_cityIDForEnableChallenge(-1);
  contracts::Get<contracts::Notifications>().set_firedChallengeNotification1(false);
  // Clears all streets and not just s, so no leftover unlock can make settingChallengeUI start a
  // countdown again.
  std::fill(Global::isChallangeUnlocked.begin(), Global::isChallangeUnlocked.end(), false);
  std::fill(Global::isChallengeEnabled.begin(), Global::isChallengeEnabled.end(), false);
  Global::SaveChallangeTimer();
  Global::SaveChallengeCityDetails();
  engine::PlayerPrefs::Save();
}

// Drops the current run without a reward. It acts only on the city map, or with no menu system,
// while street 0 is selected and the run is not completed. Unlike ChallengeTimerEnd it leaves
// preCityIDForEnableChallenge alone, so the same street can be drawn again.
void CarnivalChallenge::ResetChallenge() {
  const int screen = CurrentScreen();
  const int s = Street();
  if ((screen != static_cast<int>(StateID::CitySelectionState) && screen != 0) || s == -1 || Global::cityID != 0 ||
      At(Global::isChallangeCompleted, s, false))
    return;
  Put(Global::isChallengeEnabled, s, false);
  Put(Global::isChallangeUnlocked, s, false);
  if (mapHooks.showRun) mapHooks.showRun(-1, false);
  CloseCookOff();
  LocalizeChallangeText(-1);
  Global::SaveChallangedtimerEnd(s);
  kParticipationSurfaced.SetInt(0);
  Global::set_cityIDForEnableChallenge(-1);
  contracts::Get<contracts::Notifications>().set_firedChallengeNotification1(false);
  Global::SaveChallangeTimer();
  Global::SaveChallengeCityDetails();
  engine::PlayerPrefs::Save();
  // The chosen street is -1 by now, so this refresh puts no badge back.
  settingChallengeUI();
}

// The street is chosen first because the steps after it all read Street(); in another order they
// would work with the state before the choice.
void CarnivalChallenge::CheckNextCarnivalOnSameSession() {
  GetCityIDForEnableChallenge();
  const int s = Street();
  if (s != -1 && At(Global::challangeTimer, s, 0) != 0) StartChallangeTimer(s);
  CheckChallengeTrigger();
  settingChallengeUI();
}

void CarnivalChallenge::CheckChallengeTrigger() {
  // Comes before the street is read, so that a change this check makes to the run is seen below.
  contracts::Get<contracts::EventWindows>().CheckChallengeOver();
  PlayerExperience::CalculatePlayerExperience();
  LocalizeChallangeText(-1);
  // The street names come back on the badge once the open run has been seen.
  const int s = Street();
  if (s != -1 && At(Global::isChallangeUnlocked, s, false)) Global::set_ChallengeFirstTime(false);
}

void CarnivalChallenge::LocalizeChallangeText(int /*index*/) {
  // The badge's texts are the map's own objects; its view localizes them
  // when it shows the run.
}

// Leads to the cook-off while the run is open and not entered, and to the street's stat screen
// otherwise; lastShortcutOpenedCookOff records which way it went.
void CarnivalChallenge::CarnivalShortcut() {
  const int s = Street();
  if (s == -1) return;
  SetPlayButtonClicked(false);
  if (IsOpenNotEntered(s)) {
    lastShortcutOpenedCookOff = true;
    OnClickCookOffButton(s);
    return;
  }
  lastShortcutOpenedCookOff = false;
  if (mapHooks.openStatScreen) mapHooks.openStatScreen(s);
}

void CarnivalChallenge::ShowShortcutOnMapEnter() {
  const int s = Street();
  bool shown = Global::isCarnivalChallengeOn() && s != -1 && At(Global::isChallangeUnlocked, s, false) &&
               !At(Global::isChallangeCompleted, s, false);
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  // An active quest panel hides the shortcut. Whether a panel exists is asked first, so isUIActive
  // is not called without one.
  if (quests.HasQuestPanel() && quests.isUIActive()) shown = false;
  if (mapHooks.showShortcut) mapHooks.showShortcut(shown);
}

// lastReward is replaced on each call and is empty after one that paid nothing, so the reward
// popup appears only for a payment made just now.
void CarnivalChallenge::CheckChallengeCompleted() {
  lastReward = PayReward();
  if (lastReward && mapHooks.showReward) mapHooks.showReward(*lastReward);
}

// Only hides the popup; PayReward has filled the wallet before it is shown.
void CarnivalChallenge::ClickOnChallengeRewardPopUp() {
  if (mapHooks.hideReward) mapHooks.hideReward();
}

// Announces a run that is open and not entered. The flag goes up before the queue is told to read
// again, so that the reading can take it into account.
void CarnivalChallenge::CheckForCarnivalStartCondition() {
  const int s = Street();
  if (!Global::isCarnivalChallengeOn() || s == -1 || !IsOpenNotEntered(s)) return;
  PopUpManager::set_IsCarnivalChallangeEnabledForUser(true);
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

void CarnivalChallenge::ShowMap(bool shown) {
  if (mapHooks.showMap) mapHooks.showMap(shown);
}

// The counterpart of OnClickCookOffButton, which hides the map: closing the popup without
// ShowMap(true) would leave the player with neither.
void CarnivalChallenge::CloseCookOff() {
  if (mapHooks.hideCookOff) mapHooks.hideCookOff();
  ShowMap(true);
}

void CarnivalChallenge::closechallangeModepopup() {
  // Without the hook the popup counts as closed, so a stray call neither brings up the map nor
  // plays the tap sound.
  if (!mapHooks.cookOffShown || !mapHooks.cookOffShown()) return;
  CloseCookOff();
  PlayTap();
}

void CarnivalChallenge::SetCarnivalchanllengeAutopopup() {
  const int s = Street();
  if (s == -1) {
    engine::Log::Warning(std::string(kLogTag) + " no challenge street this week; no cook-off to open");
    return;
  }
  Global::set_LatestPlayedCityID(s);
  // Marks the participation popup as shown for this run. PayReward, ChallengeTimerEnd and
  // ResetChallenge set it back to 0 for the next one.
  kParticipationSurfaced.SetInt(1);
  SetPlayButtonClicked(false);
  OnClickCookOffButton(s);
  if (PNPermissionManager* permission = PNPermissionManager::Instance()) {
    PNPermissionManager::checkForPnPermission = true;
    PNPermissionManager::checkForEvent = true;
    permission->CheckPnPermissionPopup(true);
  }
}

// The popup belongs to the scene, so a missing object counts as not shown.
bool CarnivalChallenge::IsChallengeOverPopUpShown() {
  engine::GameObject* popup = runOverPopup.get();
  return popup && popup->activeSelf();
}

// Hides the map for the run-over popup, and does so only until the popup has been closed once,
// since closing sets challengeOverPopUpShownOnce_. While a seasonal event conflicts, the session
// must also have marked the challenge as expired.
void CarnivalChallenge::ChallengeOverPopUp() {
  const bool shown = IsChallengeOverPopUpShown();
  if (contracts::Get<contracts::SeasonalEvent>().isConflictsWithChallenge()) {
    if (!shown && contracts::Get<contracts::Session>().isChallengeExpired() && !challengeOverPopUpShownOnce_) {
      if (!Global::isCarnivalChallengeOn()) return;
      ShowMap(false);
    }
  } else if (!shown && !challengeOverPopUpShownOnce_) {
    ShowMap(false);
  }
  // The expired mark is used up here, so one expiry is not handled twice.
  contracts::Get<contracts::Session>().set_isChallengeExpired(false);
}

// Closes the run-over popup and then acts by screen: the city map is shown and brought up to date,
// while the level map and the upgrade screens keep it hidden and may start a transition instead.
void CarnivalChallenge::closeChallengeOverPopUp() {
  PopUpManager::set_IsCarnivalChallangeEndedForUser(false);
  challengeOverPopUpShownOnce_ = true;
  if (mapHooks.showRunOver) mapHooks.showRunOver(false);
  const int screen = CurrentScreen();
  const bool overAnotherScreen = screen == static_cast<int>(StateID::LevelSelectionState) ||
                                 screen == static_cast<int>(StateID::UpgradeMenuState) ||
                                 screen == static_cast<int>(StateID::ExteriorUpgradeState);
  // Our own guard: over the level map and the upgrade screens the city map
  // stays hidden, or its canvas would come up beneath them.
  if (!overAnotherScreen) ShowMap(true);
  // An id of 0 or more means that a street's run has timed out, so a cook-off popup still open for
  // it is hidden too.
  if (Global::preCityIDForEnableChallenge >= 0 && mapHooks.hideCookOff) {
    mapHooks.hideCookOff();
    if (!overAnotherScreen) ShowMap(true);
  }
  if (screen == static_cast<int>(StateID::CitySelectionState)) {
    CheckChallengeTrigger();
    settingChallengeUI();
  } else if (overAnotherScreen && !PlayButtonClicked()) {
    if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
  }
  PlayTap();
}

// The hook reports whether it could play the particles. With no hook, or an answer of false, the
// request is kept in completionParticlesPending instead of being lost.
void CarnivalChallenge::CallChallengeParticleCoroutine() {
  if (trackHooks.playCompletionParticles && trackHooks.playCompletionParticles()) return;
  completionParticlesPending = true;
}

// With no track screen attached the popup counts as not shown.
bool CarnivalChallenge::IsChallengeRewardPopupShown() {
  return trackHooks.rewardPopupShown && trackHooks.rewardPopupShown();
}

// Pays nothing itself: the claim is passed to the track screen's hook, and without one the call
// has no effect.
void CarnivalChallenge::ClaimChallangeReward() {
  if (trackHooks.claimReward) trackHooks.claimReward();
}

}  // namespace carnival
