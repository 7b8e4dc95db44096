/*
 * Turns game moments into GameStateLabs events and sends them, singly or as a group. The Track_
 * and Trigger methods collect game state into a property list and call TrackEvent, which asks
 * IsTrackingAllowed first and then lets TrackSingle build the SDK event. Properties are converted
 * one at a time by TryAddPropertyToEvent, which lowercases keys and text on the way. Standard
 * exceptions raised while building or sending are logged here and do not reach the game. Some
 * methods also reset the global counters or flags they report, so calling them changes state even
 * when nothing is sent.
 */
#include "services/analytics/gamestatelabs/VIZManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/system/Application.h"
#include "engine/text/Number.h"
#include "gameplay/level/boosters/ExtraTimeBooster.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/gamestatelabs/VIZ_Initializer.h"
#include "state/global/Global.h"

namespace Corvane::Tarvello::VIZ_Scripts {

namespace {

using platform::analytics::GslEvent;
using platform::analytics::GslValue;

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char holding a UTF-8 byte can give.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Looked up again for each send and not cached; null when no outside services are installed, which
// the senders turn into a logged failure.
platform::analytics::GslSdk* Sdk() {
  auto* services = platform::analytics::OutsideServices::Current();
  return services ? &services->gameStateLabs() : nullptr;
}

// One of a per-level table's entries; 0 outside it.
int AtSlot(const std::vector<int>& table, int slot) {
  // The sign is tested before the cast, since -1 as size_t would be a huge index.
  return slot >= 0 && static_cast<size_t>(slot) < table.size() ? table[static_cast<size_t>(slot)] : 0;
}

}  // namespace

void VIZManager::ResetForTests() {
  Vessik::Core::Singleton::Singleton<VIZManager>::ResetForTests();
  VIZ_Initializer::ResetForTests();
}

void VIZManager::SetAnalyticsEnabled(bool enabled) {
  enableAnalytics_ = enabled;
  if (debugMode_) engine::Log::Info("[VIZ_SDK] Analytics enabled: " + engine::ToString(enabled));
}

void VIZManager::SetDebugMode(bool enabled) {
  debugMode_ = enabled;
  engine::Log::Info("[VIZ_SDK] Debug mode: " + engine::ToString(enabled));
}

// The one gate in front of the senders. The tests run in order: SDK started, analytics switched
// on, consent given. The first that fails logs and drops the event; nothing is queued for later.
bool VIZManager::IsTrackingAllowed(const std::string& eventName) {
  if (!VIZ_Initializer::isInitialized) {
    // Consent may arrive after start-up, so the initializer gets another chance at each event. The
    // flag is read afresh below, so a start that completes inside this call lets the same event
    // through.
    if (auto* initializer = VIZ_Initializer::Current()) initializer->StartIfConsentArrived();
  }
  if (!VIZ_Initializer::isInitialized) {
    // The normal state of an offline run, or of a player who has not consented: not an error.
    engine::Log::Info("[VIZ_SDK] Not initialized, hence not triggering the event: " + eventName);
    return false;
  }
  if (!enableAnalytics_) {
    if (debugMode_) engine::Log::Info("[VIZ_SDK] Analytics disabled, skipping event: " + eventName);
    return false;
  }
  // The SDK knows the player by id: nothing goes to it while the consent
  // does not allow that (a consent reset after the start included).
  if (!ConsentAllowsIds()) {
    engine::Log::Info("[VIZ_SDK] No consent to send the player's id, skipping event: " + eventName);
    return false;
  }
  return true;
}

// Converts one value to a type the SDK event takes. A standard exception costs only this property:
// it is logged and the event goes on with the rest.
void VIZManager::TryAddPropertyToEvent(GslEvent& event, const std::string& rawKey, const Value& value) const {
  const std::string key = Lower(rawKey);
  try {
    GslValue converted;
    std::string type;
    std::string shown;
    if (auto* text = std::get_if<std::string>(&value)) {
      converted = Lower(*text);
      type = "StringType";
      shown = std::get<std::string>(converted);
    } else if (auto* integer = std::get_if<std::int32_t>(&value)) {
      converted = *integer;
      type = "IntType";
      shown = engine::ToString(*integer);
    } else if (auto* single = std::get_if<float>(&value)) {
      converted = *single;
      type = "FloatType";
      shown = engine::ToString(*single);
    } else if (auto* wide = std::get_if<double>(&value)) {
      // Doubles are narrowed to float, which is exact for whole numbers only up to 16,777,216;
      // 16,777,217 would be sent as 16,777,216.
      converted = static_cast<float>(*wide);
      type = "FloatType";
      shown = engine::ToString(static_cast<float>(*wide));
    } else if (auto* flag = std::get_if<bool>(&value)) {
      converted = *flag;
      type = "BoolType";
      shown = engine::ToString(*flag);
    } else if (std::holds_alternative<std::monostate>(value)) {
      // A value that is not set still sends its key, with empty text. A purchase without a
      // recorded product reaches this branch through iap_id.
      converted = std::string();
      type = "StringType";
    } else {
      // Text made here keeps its case, unlike the string branch above.
      converted = Corvane::Engine::Modules::Analytics::TextOf(value);
      type = "StringType (converted)";
      shown = std::get<std::string>(converted);
    }
    // The value is moved away here, which is why the log text was copied into shown beforehand.
    event.AddProperty(key, std::move(converted));
    if (debugMode_) {
      engine::Log::Info("[VIZ_SDK] Added property - Key: '" + key + "', Value: '" + shown + "', Type: " + type);
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("[VIZ_SDK] Skipping property '" + key + "' due to error: " + e.what());
  }
}

// Does not ask the gate itself, so a new caller must call IsTrackingAllowed first, as both
// TrackEvent overloads do.
void VIZManager::TrackSingle(const std::string& eventName, const PropertyList& properties) {
  try {
    auto* sdk = Sdk();
    // Thrown only to reach the catch below, so a missing SDK and a failing call end in the same
    // log line.
    if (!sdk) throw std::runtime_error("no GameStateLabs SDK");
    GslEvent event = sdk->CreateEvent(eventName);
    for (const auto& [key, value] : properties) TryAddPropertyToEvent(event, key, value);
    sdk->Track(event);
    if (debugMode_) {
      engine::Log::Info("<color=green>[VIZ_SDK] Successfully tracked single event: " + eventName + "</color>");
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[VIZ_SDK] Failed to track event '" + eventName + "': " + e.what());
  }
}

void VIZManager::TrackEvent(const std::string& eventName, const DataMap& properties) {
  if (!IsTrackingAllowed(eventName)) return;
  TrackSingle(eventName, properties.entries());
}

void VIZManager::TrackEvent(const std::string& eventName, const PropertyList& properties) {
  if (!IsTrackingAllowed(eventName)) return;
  TrackSingle(eventName, properties);
}

void VIZManager::TrackEventGroup(const EventGroup& events) {
  // One check covers the whole group, so a refusal drops all of it, and the refusal is logged
  // without an event name. The gate runs before the empty test, so even an empty group can prompt
  // the late start.
  if (!IsTrackingAllowed({}) || events.empty()) return;
  try {
    auto* sdk = Sdk();
    if (!sdk) throw std::runtime_error("no GameStateLabs SDK");
    std::vector<GslEvent> group;
    group.reserve(events.size());
    for (const auto& [name, properties] : events) {
      // The reference points into the vector and is used only until the next emplace_back. Nothing
      // is sent until the loop ends, so an exception from CreateEvent means none of the group goes
      // out.
      GslEvent& event = group.emplace_back(sdk->CreateEvent(name));
      for (const auto& [key, value] : properties) TryAddPropertyToEvent(event, key, value);
    }
    sdk->TrackGroup(group);
    if (debugMode_) {
      engine::Log::Info("<color=green>[VIZ_SDK] Successfully tracked event group with " +
                        std::to_string(events.size()) + " events: </color>");
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[VIZ_SDK] Failed to track event 'event group': ") + e.what());
  }
}

void VIZManager::Track_LevelAttempt_Event(double coinsSourced) {
  const int slot = GameManager::levelNumber;
  const int level = Global::levelNoForAnalytics();
  const int street = AnalyticsStreetId(Global::cityID);
  auto& leagues = contracts::Get<contracts::Leagues>();
  const bool leaderboard = leagues.IsPlayingLeaderboardLevel() || leagues.IsPlayingRandomLeaderboardLevel();
  // Level and street go out twice, as text under the _id keys and as numbers under the _no keys.
  // The attempt counts are sent as text while the star count stays a number. The per-level tables
  // are read at slot, not at the reported level number.
  const PropertyList properties = {
      {"level_id", std::to_string(level)},
      {"level_no", level},
      {"street_id", std::to_string(street)},
      {"street_no", street},
      {"attempts_after_level_win", std::to_string(AtSlot(Global::attempts_after_level_win, slot))},
      {"attempts_before_level_win", std::to_string(AtSlot(Global::attempts_before_level_win, slot))},
      {"existing_stars_count", AtSlot(Global::starsAchievedPerLevel, slot)},
      {"general_currency_sourced", coinsSourced},
      {"IsPlayingLeaderboardLevel", std::string(leaderboard ? "true" : "false")},
      {"fuelCanCollectedAnalytics", Global::fuelCanCollectedAnalytics},
  };
  // The list above already holds a copy, so this reset does not alter the event; the next attempt
  // reports only what was added since.
  Global::fuelCanCollectedAnalytics = 0;
  TrackEvent(NameOf(VIZEventNames::level_attempt), properties);
}

void VIZManager::Track_LevelComplete_Event(double coinsSourced) {
  // Read before the try so that the reset at the end still knows the answer if building the event
  // throws.
  const bool boosterUsed = ExtraTimeBooster::IsExtraTimeBoosterUsed();
  try {
    const int level = Global::levelNumber;
    const int street = AnalyticsStreetId(Global::cityID);
    const int encountered = Global::totalNoOfCustomers;
    const int served = Global::noOfCustomersServedInCurrentLevel;
    // customers_failed is held at zero or above: 10 encountered and 7 served gives 3, while 10 and
    // 12 gives 0. base_currency_amount is the run's coins less the tips, so 120 with 20 in tips
    // gives 100; currency_amount is the caller's figure, passed on as it is.
    const PropertyList properties = {
        {"level_id", std::to_string(level)},
        {"level_no", level},
        {"street_id", std::to_string(street)},
        {"street_no", street},
        {"level_result", Named{std::string(Global::ToString(Global::levelResultValue))}},
        {"stars_collected", Global::earnedStars},
        {"customers_encountered", encountered},
        {"customers_served", served},
        {"customers_failed", std::max(0, encountered - served)},
        {"dish_delivered", Global::dishServed},
        {"currency_id", std::string("coins")},
        {"currency_amount", coinsSourced},
        {"base_currency_amount", LevelEarnings::OfThisRun().coins() - Global::tipEarnedInCurrentLevel},
        {"tip_currency_amount", Global::tipEarnedInCurrentLevel},
        {"xp_amount", Global::earnedXP},
        {"time_booster_used", boosterUsed ? 1 : 0},
    };
    TrackEvent(NameOf(VIZEventNames::level_complete), properties);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("VIZ track failed (level result): ") + e.what());
  }
  // Kept outside the try so that a failed event does not carry the booster flag into the next
  // level's report.
  if (boosterUsed) ExtraTimeBooster::set_IsExtraTimeBoosterUsed(false);
}

void VIZManager::Track_BuyIAP_Event_VIZ(const std::string& productSKU, const std::string& installerName) {
  // The price text as a whole number when it is one ("199"), else the text ("1.99").
  std::int32_t wholePrice = 0;
  const Value secondAmount =
      engine::TryParse(Global::IAPPrice, wholePrice) ? Value(wholePrice) : Value(Global::IAPPrice);
  const engine::RuntimePlatform platform = engine::Application::platform();
  // These names pass through the text conversion like other strings, so the SDK receives "android"
  // and "ios". The SKU and currency code are lowercased the same way.
  const std::string platformName = platform == engine::RuntimePlatform::Android        ? "Android"
                                   : platform == engine::RuntimePlatform::IPhonePlayer ? "iOS"
                                                                                       : engine::ToString(platform);
  const PropertyList properties = {
      {"iap_id", Global::iap_product_bought ? Value(*Global::iap_product_bought) : Value()},
      {"iap_global_amount_1", Global::iap_product_price},
      {"iap_global_amount_2", secondAmount},
      {"iap_local_currency", Global::IAPCurrencyCode},
      {"level_id", std::to_string(Global::levelNoForAnalytics())},
      {"street_id", std::to_string(AnalyticsStreetId(Global::cityID))},
      {"productSKU", productSKU},
      {"installerName", installerName},
      {"IAPCurrencyCode", Global::IAPCurrencyCode},
      {"platform", platformName},
  };
  TrackEvent(NameOf(VIZEventNames::buy_iap), properties);
}

void VIZManager::TriggerAvatarSetEvent(const std::string& avatarId) {
  TrackEvent(NameOf(VIZEventNames::avatar_selected), PropertyList{{"avatar_id", avatarId}});
}

// The name is sent in lower case: "ChefAnna" goes out as "chefanna".
void VIZManager::TriggerPlayerUsernameSetEvent(const std::string& username) {
  TrackEvent(NameOf(VIZEventNames::username_updated), PropertyList{{"username", username}});
}

void VIZManager::TriggerFirstSessionEvent() {
  const auto& flag = kVIZKeys["NewPlayfabID_Created_Status_ForVIZ"];
  if (flag.GetInt(0) != 1) return;
  // Cleared before the send, so a second call stops at the check above and one setting of the flag
  // gives at most one event.
  flag.SetInt(0);
  // TextOf makes the value a string, so the property is sent as text and not as a boolean.
  TrackEvent(NameOf(VIZEventNames::first_session),
             PropertyList{{"is_first_session", Corvane::Engine::Modules::Analytics::TextOf(true)}});
}

std::string VIZManager::GetCurrentSceneName() const { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace Corvane::Tarvello::VIZ_Scripts
