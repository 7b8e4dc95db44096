/*
 * Serves the festival contract by passing most calls on to the part that owns the work: saved
 * progress, claims, purchases, lives, clock or views. The object itself holds the level being
 * played, and the phase and number set by SelectLevel then steer the truck's records, the reward
 * claim, the level completion and the reports. The popup claims pay first and open their view
 * afterwards. Screens are reached through a port that may be absent, so each call looks it up
 * anew. InstallForRun ties the run's global events to whichever object is serving at the time.
 */
#include "events/festival/FestivalService.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupTypes.h"
#include "contracts/Contract.h"
#include "contracts/MainMenu.h"
#include "core/net/LLServerDateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "events/festival/FestivalClaims.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalData.h"
#include "events/festival/FestivalDownloads.h"
#include "events/festival/FestivalHud.h"
#include "events/festival/FestivalManager.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/FestivalViewsPort.h"
#include "progression/upgrades/catalogue/RVFUpgradeManager.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "state/reset/UnloadGlobal.h"

namespace events::festival {

FestivalService::FestivalService() {
  // The clock's callbacks capture this, so they are good only for the object built here; a copy
  // would carry callbacks that still point to the first one.
  clock_.reports.eventStarted = [this] { analytics_.TrackEventStart(); };
  // Phases count from 0 in the code and from 1 in the reports: phase 0 is reported as 1 and phase
  // 3 as 4. The level in phaseEnded goes out as it comes.
  clock_.reports.phaseStarted = [this](int phase) {
    analytics_.TrackPhaseStart(phase + 1, PlayerTypeForAnalytics(), FestivalAnalytics::GetCityNameForCurrentCity());
  };
  clock_.reports.phaseEnded = [this](int phase, int level) {
    analytics_.TrackPhaseEnd(phase + 1, level, PlayerTypeForAnalytics());
  };
}

void FestivalService::AddHeartsCollected(int hearts) {
  // Hearts are earned, never taken back by a serve.
  if (hearts < 0) return;
  // The total runs until SelectLevel clears it or set_heartsCollected replaces it.
  hearts_ += hearts;
}

// A negative total is stored as 0, where AddHeartsCollected ignores a negative amount and keeps
// the total it has.
void FestivalService::set_heartsCollected(int hearts) { hearts_ = std::max(0, hearts); }

// Starts a level: stores the selection, clears the hearts and sets the levels of the truck's
// shared records. Picking the same level again goes through all of it, so a replay starts with no
// hearts.
void FestivalService::SelectLevel(int phase, int levelNumber) {
  // Checked before anything is written, so a refused pick leaves the selection, the hearts and the
  // records untouched. Phases run from 0 to 3 and levels start at 1.
  if (phase < 0 || phase > 3 || levelNumber < 1) {
    engine::Log::Error("[Festival] no festival level " + std::to_string(levelNumber) + " in phase " +
                       std::to_string(phase) + "; the selection stays");
    return;
  }
  selectedPhase_ = phase;
  levelNumber_ = levelNumber;
  hearts_ = 0;
  // A run that opens a truck level without the start-up's read of the game
  // data (the bot's levels) reads the packaged catalogue here; one that does
  // not read keeps the truck's levels closed, as at start-up.
  if (!RVFUpgradeManager::IsRead())
    RVFUpgradeManager::RVFParseUpgradeData(
        engine::Resources::LoadText(RVFUpgradeManager::kFileName).value_or(std::string()));
  // The festival sells no upgrades: its records play at the level picked, so
  // what reads a record at its own level (the pans', taps' and fryers' times
  // and capacities, the plates' and the cooked oxtail's prices, the sounds)
  // agrees with the truck's kitchen: the appliances at the truck's level, the
  // ingredients and dishes at the phase.
  const int applianceLevel = RVFUpgradeManager::ApplianceLevelFor(levelNumber);
  // These loops change the static tables themselves, so each later reader of the records sees the
  // new levels. They come after the catalogue read above because they can only mark records that
  // are already in the tables. A pick in phase 2 puts each ingredient and product at level 2,
  // whatever the level number is.
  for (ApplianceUpgrade& record : RVFUpgradeManager::rvfApplianceUpgrade) record.upgradeLevel = applianceLevel;
  for (IngredientUpgrade& record : RVFUpgradeManager::rvfIngredientUpgrade) record.upgradeLevel = phase;
  for (ProductUpgrade& record : RVFUpgradeManager::rvfProductUpgrade) record.upgradeLevel = phase;
}

const IngredientUpgrade* FestivalService::festivalIngredientUpgrade(int street, int entry) {
  // Only the truck's own street has records here; any other street gets null, so callers must test
  // the result.
  if (street != RVFUpgradeManager::kStreet) return nullptr;
  return RVFUpgradeManager::Ingredient(entry);
}

std::optional<int> FestivalService::RVFIngredientXP(int id) {
  // The id is a direct index into a table of seven values: id 0 gives 6, id 3 gives 1, and id 7 or
  // -1 gives nothing. The size is cast to int so that a negative id is not turned into a large
  // unsigned number by the comparison.
  if (id < 0 || id >= static_cast<int>(std::size(kIngredientXP))) return std::nullopt;
  return kIngredientXP[id];
}

// Worked out from the stored level number with the same function SelectLevel uses for the records,
// so both give the same appliance level for the level picked.
int FestivalService::applianceUpgradeLevel() { return RVFUpgradeManager::ApplianceLevelFor(levelNumber_); }

const ApplianceUpgrade* FestivalService::festivalApplianceUpgrade(int entry) {
  return RVFUpgradeManager::Appliance(entry);
}

const ProductUpgrade* FestivalService::festivalProductUpgrade(int entry) { return RVFUpgradeManager::Product(entry); }

// --- The event's clock ---

namespace {

FestivalTimeline TimelineNow() {
  // Built again on each call from the saved event and the current remote record, so a change in
  // either counts from the next question on. Callers pass the server time in separately.
  return FestivalTimeline::Of(FestivalProgress::EventData(), RvfFirebaseDataHandler::Current());
}

}  // namespace

int FestivalService::GetCurrentActivePhase() {
  return TimelineNow().ActivePhase(LLUtilities::ServerDateTime::GetUnixStyleTime());
}

bool FestivalService::IsRVFEnabled() {
  // Both conditions must hold: a reported data fault closes the festival even while the remote
  // record has it switched on.
  return FestivalManager::IsEnabled(*RvfFirebaseDataHandler::CurrentInPlace()) && !FestivalDataFault();
}

bool FestivalService::IsEventEnded() {
  return TimelineNow().IsEventEnded(LLUtilities::ServerDateTime::GetUnixStyleTime());
}

void FestivalService::InitializeDependencies() {
  RvfFirebaseDataHandler::Register();
  // The data files as the run finds them: the reward table is paid from as
  // read now, the level file checked; then their downloads.
  FestivalRewardData::Load();
  FestivalLevelFile::Check();
  RegisterFestivalDownloaders();
}

// --- The saved progress ---

int FestivalService::GetCompletedLevels(int phase) { return FestivalProgress::GameData().GetCompletedLevels(phase); }
int FestivalService::EventId() { return FestivalProgress::EventId(); }
int FestivalService::CompletedKitchenOnboarding() { return FestivalProgress::UserData().CompletedKitchenOnboarding; }
bool FestivalService::CompletedRVFImpatientCustomerOnboarding() {
  return FestivalProgress::UserData().CompletedRVFImpatientCustomerOnboarding;
}
bool FestivalService::CompletedRVFIndecisiveCusomerOnboarding() {
  return FestivalProgress::UserData().CompletedRVFIndecisiveCusomerOnboarding;
}
bool FestivalService::CompletedRVFEventOnboarding() { return FestivalProgress::UserData().CompletedRVFEventOnboarding; }

namespace {

// One flag of the user record changed and saved with it at once.
template <class T>
void SetUserFlag(T RvfUserData::*flag, T value) {
  // Reads the whole record, changes one member and writes it all back, so the other flags keep
  // their saved values. The member pointer lets one function serve the bool flags and the int
  // onboarding step alike.
  events::festival::RvfUserData user = FestivalProgress::UserData();
  user.*flag = value;
  FestivalProgress::SetUserData(user);
}

}  // namespace

void FestivalService::set_CompletedRVFEventOnboarding(bool value) {
  // Before a double colon the language looks only for types, templates and namespaces, so
  // RvfUserData here is the record, although this class has a method of the same name.
  SetUserFlag(&RvfUserData::CompletedRVFEventOnboarding, value);
}
void FestivalService::set_CompletedRVFLevelFailedOnboarding(bool value) {
  SetUserFlag(&RvfUserData::CompletedRVFLevelFailedOnboarding, value);
}
void FestivalService::set_CompletedKitchenOnboarding(int value) {
  // The onboarding step is a number, not a flag; a value below zero is saved as 0.
  SetUserFlag(&RvfUserData::CompletedKitchenOnboarding, std::max(0, value));
}
void FestivalService::set_CompletedRVFImpatientCustomerOnboarding(bool value) {
  SetUserFlag(&RvfUserData::CompletedRVFImpatientCustomerOnboarding, value);
}
void FestivalService::set_CompletedRVFIndecisiveCusomerOnboarding(bool value) {
  SetUserFlag(&RvfUserData::CompletedRVFIndecisiveCusomerOnboarding, value);
}

// --- The cloud copy's records ---

std::optional<std::string> FestivalService::RvfGameData() { return FestivalProgress::GameDataJson(); }
// Values from the cloud copy go in through the Restore calls, apart from the Set calls that play
// uses, such as those in SetUserFlag and AddBoosterCount. Keep the two routes separate when adding
// a record.
void FestivalService::set_RvfGameData(const std::string& json) { FestivalProgress::RestoreGameData(json); }
std::optional<std::string> FestivalService::RvfEventData() { return FestivalProgress::EventDataJson(); }
void FestivalService::set_RvfEventData(const std::string& json) { FestivalProgress::RestoreEventData(json); }
std::optional<std::string> FestivalService::RvfUserData() { return FestivalProgress::UserDataJson(); }
void FestivalService::set_RvfUserData(const std::string& json) { FestivalProgress::RestoreUserData(json); }
std::optional<std::string> FestivalService::RvfEventPlayed() { return FestivalProgress::EventPlayedJson(); }
void FestivalService::set_RvfEventPlayed(const std::string& json) { FestivalProgress::RestoreEventPlayed(json); }
// The optional comes from the contract; this and the two booster counters below give a value each
// time, unlike the JSON records, which can be empty.
std::optional<int> FestivalService::RvfEventId() { return FestivalProgress::EventId(); }
void FestivalService::set_RvfEventId(int value) { FestivalProgress::RestoreEventId(value); }
std::optional<int> FestivalService::RvfJukeBoxRemainingUse() { return FestivalProgress::JukeBoxRemainingUse(); }
void FestivalService::set_RvfJukeBoxRemainingUse(int value) { FestivalProgress::RestoreJukeBoxRemainingUse(value); }
std::optional<int> FestivalService::RvfNoBurnRemainingUse() { return FestivalProgress::NoBurnRemainingUse(); }
void FestivalService::set_RvfNoBurnRemainingUse(int value) { FestivalProgress::RestoreNoBurnRemainingUse(value); }

// --- Purchases, claims and boosters ---

bool FestivalService::IsGoldenKeyPurchased() { return FestivalPurchases::IsGoldenKeyPurchased(); }

void FestivalService::AddBoosterCount(contracts::BoosterType type, int count) {
  // Stops a zero or negative count here, so a grant can never lower a saved counter.
  if (count <= 0) {
    engine::Log::Warning("[Festival] a booster grant of " + std::to_string(count) + " adds nothing");
    return;
  }
  // Held counts stay within an int however many grants arrive.
  const auto added = [count](int held) {
    // The sum is made in 64 bits and then capped: 2147483600 held plus 100 is 2147483700, which is
    // saved as 2147483647. Adding in int would overflow, which is undefined for signed numbers.
    return static_cast<int>(std::min<int64_t>(int64_t{held} + count, std::numeric_limits<int>::max()));
  };
  // NoBurn has its own counter; any other type passed in is added to the jukebox's.
  if (type == contracts::BoosterType::NoBurn)
    FestivalProgress::SetNoBurnRemainingUse(added(FestivalProgress::NoBurnRemainingUse()));
  else
    FestivalProgress::SetJukeBoxRemainingUse(added(FestivalProgress::JukeBoxRemainingUse()));
}

namespace {

// The reward table as the run holds it; none (with a log line) before one was read.
std::optional<RvfPhaseRewardData> RewardTableNow(std::string_view forWhat) {
  // No purchases object and no table read yet give the same empty answer, so callers test once.
  // The text in forWhat ends the log line and tells which request went without.
  FestivalPurchases* purchases = FestivalPurchases::Instance();
  std::optional<RvfPhaseRewardData> table = purchases ? purchases->RewardTable() : std::nullopt;
  if (!table) engine::Log::Warning("[Festival] no reward table is read; " + std::string(forWhat));
  return table;
}

}  // namespace

std::optional<std::vector<contracts::RewardData>> FestivalService::ClaimForRewardScreen() {
  // Switched off before the table is even looked up, so the popup leaves the queue also when the
  // claim ends up with nothing.
  PopUpManager::SetEnabledForUser(PopupItemList::RVFRewards, false);
  const std::optional<RvfPhaseRewardData> table = RewardTableNow("no level reward is claimed");
  if (!table) return std::nullopt;
  // Only the selected phase is searched. The claim itself saves and pays, so from here on the
  // rewards are handed out, whether or not a view opens.
  const FestivalClaims::Claimed claimed =
      FestivalClaims::ClaimFirstUnclaimedLevel(*table, selectedPhase_, IsGoldenKeyPurchased());
  if (claimed.empty()) return std::nullopt;
  // The popup's report, by the lists it shows.
  const PopupType type = claimed.blue.empty()     ? PopupType::claim_golden
                         : claimed.golden.empty() ? PopupType::claim_free
                                                  : PopupType::claim_total;
  // The level is counted from 0 in the claim and from 1 in the report: levelNo 4 in phase 1 is
  // reported as level 5, phase 2. With no levelNo the report says level 1. An empty golden list
  // makes the type claim_free, an empty blue list claim_golden, and two filled lists claim_total.
  analytics_.TrackPopupOpened(type, claimed.levelNo.value_or(0) + 1, selectedPhase_ + 1);
  // The view gets the summed list, while the popup type above had to be chosen from the two
  // separate ones.
  return FestivalClaims::ForTheViews(claimed.summed);
}

std::optional<std::vector<contracts::RewardData>> FestivalService::ClaimForUnclaimedRewardScreen() {
  const std::optional<RvfPhaseRewardData> table = RewardTableNow("no unclaimed reward is claimed");
  if (!table) return std::nullopt;
  // Read once and used for both the check and the claim, so the two agree on whether golden
  // rewards count.
  const bool goldenKey = IsGoldenKeyPurchased();
  // Nothing due leaves the queue's switch as it is.
  if (!FestivalClaims::AnythingDue(*table, goldenKey)) return std::nullopt;
  const FestivalClaims::Claimed claimed = FestivalClaims::ClaimAll(*table, goldenKey);
  // Reached only when something was due, and before the empty test, so the popup is switched off
  // even if the claim returns nothing.
  PopUpManager::SetEnabledForUser(PopupItemList::RVFUnclaimedRewards, false);
  if (claimed.empty()) return std::nullopt;
  return FestivalClaims::ForTheViews(claimed.summed);
}

// The welcome rewards from the run's reward table (the store's source of it).
std::optional<std::vector<contracts::RewardData>> FestivalService::GetOnboardingRewardData() {
  const std::optional<RvfPhaseRewardData> table = RewardTableNow("the welcome rewards are not known");
  if (!table) return std::nullopt;
  const std::vector<RewardData> rewards = FestivalClaims::OnboardingRewards(*table, IsGoldenKeyPurchased());
  // An empty list is turned into no value, so callers see one answer for "nothing to show",
  // whether the table or the rewards are absent.
  if (rewards.empty()) return std::nullopt;
  return FestivalClaims::ForTheViews(rewards);
}

void FestivalService::GiveRewards(int rewardType, int value, bool /*fromServer*/) {
  // The cast below would take any int, so the number is held between Coins and JukeBox first. A
  // new reward type must lie within these two ends, or the check has to move with it.
  if (rewardType < static_cast<int>(contracts::RewardDataType::Coins) ||
      rewardType > static_cast<int>(contracts::RewardDataType::JukeBox)) {
    engine::Log::Error("[Festival] no festival reward of type " + std::to_string(rewardType) + "; nothing is given");
    return;
  }
  RewardData reward;
  reward.rewardType = static_cast<contracts::RewardDataType>(rewardType);
  reward.value = value;
  // Wrapped in a list of one, so a single reward is paid by the same claims code as a list.
  FestivalClaims::GiveRewards({reward}, false);
}

// --- The festival's views (FestivalViewsPort, the views' library) ---

namespace {
// Looked up for each call and never kept, and null when no views are set. Each caller tests it
// before use.
FestivalViewsPort* Views() { return FestivalViewsPort::Current(); }
}  // namespace

void FestivalService::LoadRVFAutoPopPrefabsToScene() {
  // With no views set this does nothing, and the same holds for the other calls that only open a
  // screen.
  if (FestivalViewsPort* views = Views()) views->LoadRVFAutoPopPrefabsToScene();
}
// The claims save their marks and pay before the view opens (ClaimFor...),
// holding the HUD's balances until the view is collected; with no view to
// collect, the HUD is let go at once.
void FestivalService::DisplayRewardScreen() {
  const std::optional<std::vector<contracts::RewardData>> claimed = ClaimForRewardScreen();
  // Nothing claimed means nothing was paid for this screen, so neither the HUD nor the views are
  // touched.
  if (!claimed) return;
  FestivalViewsPort* views = Views();
  if (!views) {
    contracts::Get<contracts::MainMenu>().set_dontUpdateHUD(false);
    return;
  }
  // Runs when the player collects, which may be much later, so the port is looked up again and not
  // captured. The lambda holds this, so the service must still exist by then.
  views->OpenRVFRewardScreen(*claimed, [this] {
    if (FestivalViewsPort* now = Views()) now->RewardsUpdated();
    // Fires phaseUpdated only if someone listens, after the views have been told of the new
    // rewards.
    if (!clock().phaseUpdated.empty()) clock().phaseUpdated.Invoke();
  });
}
void FestivalService::DisplayUnclaimedRewardScreen() {
  const std::optional<std::vector<contracts::RewardData>> claimed = ClaimForUnclaimedRewardScreen();
  if (!claimed) return;
  FestivalViewsPort* views = Views();
  if (!views) {
    contracts::Get<contracts::MainMenu>().set_dontUpdateHUD(false);
    return;
  }
  views->OpenRVFUnclaimedRewardScreen(*claimed, [this] {
    if (FestivalViewsPort* now = Views()) now->RewardsUpdated();
    // Collecting everything due can change what the event shows next, so the event is checked
    // again at once; the level reward above fires phaseUpdated instead.
    CheckEventTimings();
  });
}
void FestivalService::OpenMainScreen() {
  if (FestivalViewsPort* views = Views()) views->OpenMainScreen();
}
void FestivalService::OpenGoldenFridgeRewardScreen(std::function<void()> onCollect) {
  // With no views the screen does not open and onCollect is not called, so nothing that must
  // happen may depend on it alone. The screens below with an onClose or onCollect work the same
  // way.
  if (FestivalViewsPort* views = Views()) views->OpenGoldenFridgeRewardScreen(std::move(onCollect));
}
void FestivalService::OpenEventCompletedScreen(std::function<void()> onClose) {
  if (FestivalViewsPort* views = Views()) views->OpenEventCompletedScreen(std::move(onClose));
}
void FestivalService::OpenEventEndScreenPopup(std::function<void()> onClose) {
  if (FestivalViewsPort* views = Views()) views->OpenEventEndScreenPopup(std::move(onClose));
}
void FestivalService::OpenEventOverScreen(int phaseId, std::function<void()> onClose) {
  if (FestivalViewsPort* views = Views()) views->OpenEventOverScreen(phaseId, std::move(onClose));
}
bool FestivalService::IsPauseMenuRVFPopUpActive() {
  const FestivalViewsPort* views = Views();
  // No views counts as no popup open; the null test must stay first, as the call after it uses the
  // pointer.
  return views != nullptr && views->IsPauseMenuRVFPopUpActive();
}
bool FestivalService::OnBack() {
  FestivalViewsPort* views = Views();
  // False tells the caller that the festival did not handle the back press, which is also the
  // answer when there are no views.
  return views != nullptr && views->OnBack();
}
bool FestivalService::BoosterTabOnBack() {
  FestivalViewsPort* views = Views();
  return views != nullptr && views->CloseBoosterTab();
}
void FestivalService::OpenLevelExitScreenPopup(bool fromETBooster) {
  if (FestivalViewsPort* views = Views()) views->OpenLevelExitScreenPopup(fromETBooster);
}
void FestivalService::OpenRestartLevelScreenPopup() {
  if (FestivalViewsPort* views = Views()) views->OpenRestartLevelScreenPopup();
}
void FestivalService::OpenResultScreenPopup(int coins) {
  if (FestivalViewsPort* views = Views()) views->OpenResultScreenPopup(coins);
}
void FestivalService::OpenRVFRewardScreen(const std::vector<contracts::RewardData>& rewards,
                                          std::function<void()> onCollect) {
  if (FestivalViewsPort* views = Views()) views->OpenRVFRewardScreen(rewards, std::move(onCollect));
}
void FestivalService::OpenGoldenKeyPurchaseScreenPopup() {
  if (FestivalViewsPort* views = Views()) views->OpenGoldenKeyPurchaseScreenPopup();
}

// --- Lives and level progress ---

void FestivalService::LevelWon() {
  // Takes no arguments: the phase and level come from the last SelectLevel, so this must run
  // before another level is picked.
  lives_.GiveBackLevelLife();
  FestivalLevelProgress::MarkLevelCompleted(selectedPhase_, levelNumber_);
}

bool FestivalService::BuyAllLifeEnergy() {
  // The price is read from the remote record at the moment of buying, so a changed price applies
  // to the next refill.
  return lives_.BuyAllLifeEnergy(RvfFirebaseDataHandler::Current().LifeRefillGemPrice());
}

bool FestivalService::IsUnlockedForPlayer() {
  // Static because it is handed to lives_ as a plain function pointer, which has no object to call
  // it on.
  return FestivalManager::IsEnabled(RvfFirebaseDataHandler::Current()) && FestivalHud::IsUnlocked();
}

// --- Analytics ---

std::string FestivalService::PlayerTypeForAnalytics() {
  // Asked anew for each report, so one sent after the pass is bought carries the golden type
  // without any state to update.
  const bool golden = FestivalPurchases::IsGoldenKeyPurchased();
  return std::string(golden ? RvfAnalyticsConstants::GoldenKeyType : RvfAnalyticsConstants::FreeType);
}

namespace {

// The festival's serving object while it is this class; null otherwise.
FestivalService* Served() { return dynamic_cast<FestivalService*>(&contracts::Get<contracts::Festival>()); }

// Each screen change checks the event, then the life recharge.
void OnScreenChange(StateID) {
  // The hooks here are free functions that find the service when they run. They hold no pointer to
  // it, and do nothing while another class serves the contract.
  if (FestivalService* festival = Served()) festival->OnStateChanged();
}

void RechargeOnFocus(bool focused) {
  // Both gaining and losing focus are passed on, so the lives see each side of a pause.
  if (FestivalService* festival = Served()) festival->Lives().OnGameFocusChange(focused);
}

void PayGrantedAdLife() {
  if (FestivalService* festival = Served()) festival->Lives().OnAdRewardGranted();
}

}  // namespace

// --- The festival HUD icon and HUD switch ---

bool FestivalService::IsUnlocked() { return FestivalHud::IsUnlocked(); }
// The HUD code is given the state from this object's clock, so the icon's countdown follows the
// same state the contract reports.
long long FestivalService::EventRemainingMs() { return FestivalHud::EventRemainingMs(clock_.eventState()); }
engine::Event<bool>* FestivalService::triggerHUD() { return &FestivalHud::TriggerHUD(); }

void FestivalService::InstallForRun() {
  // Each hook is removed before it is added, so calling this again leaves one subscription and not
  // two; a second one would check the event twice for each screen change. This works because a
  // delegate made from the same function matches the one added earlier.
  const engine::Delegate<> reset(&FestivalProgress::DeleteAll);
  UnloadGlobal::onResetAllPlayerPrefData.Remove(reset);
  UnloadGlobal::onResetAllPlayerPrefData.Add(reset);
  const engine::Delegate<StateID> screen(&OnScreenChange);
  MenuSystem::OnStateChanged.Remove(screen);
  MenuSystem::OnStateChanged.Add(screen);
  const engine::Delegate<bool> focus(&RechargeOnFocus);
  MenuSystem::OnGameFocus.Remove(focus);
  MenuSystem::OnGameFocus.Add(focus);
  // Connects the energy ad's reward to the lives, which pay it out through PayGrantedAdLife once
  // the ad has been granted.
  ads::rewarded::SetRewardHook(contracts::AdPlacement::Rvf_Energy_Regain, &PayGrantedAdLife);
}

}  // namespace events::festival
