/*
 * Keeps one component alive for the run and gives the player properties their timing. Awake claims
 * the shared instance reference, Start then launches the two routines, and the quit or the
 * destruction releases the reference. The routines wait on the engine's clock and then either
 * flush parked values or send the launch set. The setters hold no state: each wraps its value as a
 * PropertyValue and passes it, with its operation name, to the run's PlayerProperties, which
 * decides between sending and parking.
 */
#include "services/analytics/properties/PropertiesManager.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "services/analytics/properties/PlayerProperties.h"

namespace TopicsAndProperties {

// --- The single instance ------------------------------------------------------------

PropertiesManager* PropertiesManager::GetInstance() {
  // The reference is filled by Awake, not by this method, so the object made below becomes the
  // live instance once its Awake has run.
  if (PropertiesManager* live = instance_.get()) return live;
  // The quit is remembered by engine serial, not as a plain flag: after engine 3 has quit, calls
  // under engine 3 get null, while an engine with serial 4 gets a new object.
  const engine::Engine* engine = engine::Engine::TryCurrent();
  // After the quit no new object is made: the scenes are being torn down.
  if (!engine || engine->serial() == quitEngine_) return nullptr;
  engine::GameObject* holder = engine::GameObject::Create("PropertiesManager");
  return holder->AddComponent<PropertiesManager>();
}

bool PropertiesManager::IsFirebaseReady() {
  const PlayerProperties* properties = PlayerProperties::ForTheRun();
  return properties && properties->IsFirebaseReady();
}

void PropertiesManager::Awake() {
  PropertiesManager* live = instance_.get();
  // A second component gives up its whole game object and returns before touching instance_, so
  // the first one stays in charge.
  if (live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
}

void PropertiesManager::Start() {
  // A duplicate that still reaches Start must not run its own pair of routines, or the launch
  // properties and the flush passes would be doubled.
  if (instance_.get() != this) return;
  StartCoroutine(CheckAtInterval());
  StartCoroutine(LaunchRoutine());
}

void PropertiesManager::OnDestroy() {
  // The test matters when a duplicate is destroyed: clearing without it would make the live object
  // unreachable and let GetInstance make another.
  if (instance_.get() == this) instance_ = nullptr;
}

void PropertiesManager::OnApplicationQuit() {
  // Both steps are needed. With the reference still set, GetInstance would return early and skip
  // the serial test; without the serial, it would make a new object during the teardown. Later
  // forwarded setters then fall back to PlayerProperties::Set.
  instance_ = nullptr;
  if (const engine::Engine* engine = engine::Engine::TryCurrent()) quitEngine_ = engine->serial();
}

// --- The routines -----------------------------------------------------------------------

engine::Routine PropertiesManager::CheckAtInterval() {
  // With the 5 second first delay and the 10 second interval, passes fall at about 5, 15 and 25
  // seconds. The launch properties go out at about 2 seconds, so one that had to be parked gets
  // its first retry soon after.
  co_yield engine::WaitForSeconds(kFirstFlushDelaySeconds);
  while (true) {
    CheckAllThePropertiesIfStored();
    co_yield engine::WaitForSeconds(Constants::InternetConnectionCheckInterval);
  }
}

void PropertiesManager::CheckAllThePropertiesIfStored() {
  PlayerProperties* properties = PlayerProperties::ForTheRun();
  // Testing the network first spares an offline pass from reading each row's parked value.
  // Firebase's readiness is not tested here: Set asks for it per value and parks the value again
  // if the answer is no.
  if (properties && properties->IsOnline()) properties->CheckAllThePropertiesIfStored();
}

engine::Routine PropertiesManager::LaunchRoutine() {
  // Runs once: after the send the routine ends, unlike the flush loop, which has no exit of its
  // own.
  co_yield engine::WaitForSeconds(kLaunchPropertiesDelaySeconds);
  SendLaunchProperties();
}

// --- The setters --------------------------------------------------------------------------

namespace {

void SetThroughRun(std::string_view operation, const PropertyValue& value) {
  // Without an installed PlayerProperties the value is neither sent nor parked, and nothing is
  // logged.
  if (PlayerProperties* properties = PlayerProperties::ForTheRun()) properties->Set(operation, value);
}
void SetInt(std::string_view operation, int value) {
  // The cast fixes the int32_t alternative, the one Accepts looks for on an Int row.
  SetThroughRun(operation, PropertyValue(static_cast<int32_t>(value)));
}

}  // namespace

// The operation strings are lookup keys that must equal the catalogue's "operation" text letter
// for letter, odd spellings included. Changing one on this side alone leaves it without a row, and
// Set then drops its values with a warning.
void PropertiesManager::SetPlayerTotalRevenue(float value) { SetThroughRun("SetPlayerTotalRevenue", value); }
void PropertiesManager::SetPlayerTotalConversions(int value) { SetInt("SetPlayerTotalConversions", value); }
// Dates arrive as finished text. Neither this setter nor Accepts looks at the format, so the
// caller decides it.
void PropertiesManager::SetPlayerFirstLaunchDate(const std::string& value) {
  SetThroughRun("SetPlayerFirstLaunchDate", value);
}
void PropertiesManager::SetPlayerLastLaunchDate(const std::string& value) {
  SetThroughRun("SetPlayerLastLaunchDate", value);
}
void PropertiesManager::SetPlayerMaxAge(int value) { SetInt("SetPlayerMaxAge", value); }
void PropertiesManager::SetPlayerTotalLocationsOpened(int value) { SetInt("SetPlayerTotalLocationsOpened", value); }
void PropertiesManager::SetPlayerTotalChallengesBoughtIn(int value) {
  SetInt("SetPlayerTotalChallengesBoughtIn", value);
}
void PropertiesManager::SetPlayerTotalChallengesCleared(int value) { SetInt("SetPlayerTotalChallengesCleared", value); }
void PropertiesManager::SetPlayerTotalSessions(int value) { SetInt("SetPlayerTotalSessions", value); }
void PropertiesManager::SetPlayerTotalPartiesStarted(int value) { SetInt("SetPlayerTotalPartiesStarted", value); }
void PropertiesManager::SetPlayerSessionFrequency(float value) { SetThroughRun("SetPlayerSessionFrequency", value); }
void PropertiesManager::SetChallengeModeActive(bool value) { SetThroughRun("SetChallengeModeActive", value); }
void PropertiesManager::SetChallengeModeClearance(int value) { SetInt("SetChallengeModeClearance", value); }
// No day is a value in its own right: it is sent as the text "null" and replaces an earlier day,
// which is different from not calling the setter.
void PropertiesManager::SetChallengeModeDay(std::optional<ChallengeModeDay> value) {
  SetThroughRun("SetChallengeModeDay", value);
}
void PropertiesManager::SetTotalAdsViewed(int value) { SetInt("SetTotalAdsViewed", value); }
void PropertiesManager::SetTotalOffersCompleted(int value) { SetInt("SetTotalOffersCompleted", value); }
void PropertiesManager::SetLastPartyStartTime(const std::string& value) {
  SetThroughRun("SetLastPartyStartTime", value);
}
void PropertiesManager::SetLastPartyClaimTime(const std::string& value) {
  SetThroughRun("SetLastPartyClaimTime", value);
}
void PropertiesManager::SetLastPurchaseTime(const std::string& value) { SetThroughRun("SetLastPurchaseTime", value); }
void PropertiesManager::SetStatPartyActive(bool value) { SetThroughRun("SetStatPartyActive", value); }
void PropertiesManager::SetStatPastaLevel(int value) { SetInt("SetStatPastaLevel", value); }
void PropertiesManager::SetLastActiveDate(const std::string& value) { SetThroughRun("SetLastActiveDate", value); }
void PropertiesManager::SetWalletPcAtLaunch(int value) { SetInt("SetWalletPcAtLaunch", value); }
void PropertiesManager::SetWalletGcAtLaunch(int value) { SetInt("SetWalletGcAtLaunch", value); }
void PropertiesManager::SetLastLocationPlayed(int value) { SetInt("SetLastLocationPlayed", value); }
void PropertiesManager::SetLastLevelPlayed(int value) { SetInt("SetLastLevelPlayed", value); }
void PropertiesManager::SetPayerorNonpayer(bool value) { SetThroughRun("SetPayerorNonpayer", value); }
void PropertiesManager::SetplayerTotalSum(float value) { SetThroughRun("SetplayerTotalSum", value); }
void PropertiesManager::SetplayerLastactiveday(int value) { SetInt("SetplayerLastactiveday", value); }
void PropertiesManager::Settotalcallenderdays(int value) { SetInt("Settotalcallenderdays", value); }
void PropertiesManager::SettotaLostLevel(int value) { SetInt("SettotaLostLevel", value); }
void PropertiesManager::SettotaWonLevel(int value) { SetInt("SettotaWonLevel", value); }
void PropertiesManager::SetRewardCount(int value) { SetInt("SetRewardCount", value); }
void PropertiesManager::SetPlayerInstallStatus(bool value) { SetThroughRun("SetPlayerInstallStatus", value); }
void PropertiesManager::SetPushnotification(bool value) { SetThroughRun("SetPushnotification", value); }
void PropertiesManager::SetHighestLevel(int value) { SetInt("SetHighestLevel", value); }
void PropertiesManager::SetHighestLocation(int value) { SetInt("SetHighestLocation", value); }
void PropertiesManager::SetPlayerCurrentXP(int value) { SetInt("SetPlayerCurrentXP", value); }
void PropertiesManager::SetPlayerGemWallet(int value) { SetInt("SetPlayerGemWallet", value); }
void PropertiesManager::SetPlayerCoinWallet(int value) { SetInt("SetPlayerCoinWallet", value); }
void PropertiesManager::SetTotalInvites(int value) { SetInt("SetTotalInvites", value); }
void PropertiesManager::SetTotalOfferwallRecived(int value) { SetInt("SetTotalOfferwallRecived", value); }
void PropertiesManager::SetTotalOfActiveDaysContinuesly(int value) { SetInt("SetTotalOfActiveDaysContinuesly", value); }
void PropertiesManager::SetLastDayPurchaseCountfromCurrentDate(int value) {
  SetInt("SetLastDayPurchaseCountfromCurrentDate", value);
}
void PropertiesManager::SetLeaderboardLeague(const std::string& value) { SetThroughRun("SetLeaderboardLeague", value); }
// Takes no argument because the street is worked out from the unlock list, by the same function
// the flush pass uses, so both give the same answer for the same list.
void PropertiesManager::SetHighestCityUnlocked() {
  SetInt("SetHighestCityUnlocked", PlayerProperties::HighestCityUnlocked());
}

}  // namespace TopicsAndProperties
