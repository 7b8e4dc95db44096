// AnalyticsManager's GameStateLabs block: the contract's GameStateLabs
// reports go to VIZManager. Built into the analytics front's library.
#include <algorithm>
#include <string_view>
#include <variant>

#include "engine/core/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSources.h"
#include "services/analytics/PlatformOutlets.h"
#include "services/analytics/gamestatelabs/GameStateLabsInstall.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/analytics/gamestatelabs/hook/GameStateLabsHook.h"
#include "services/analytics/inhouse/InHouseModule.h"
#include "state/global/Global.h"

namespace analytics {

namespace {

namespace viz = Corvane::Tarvello::VIZ_Scripts;
namespace inhouse = Corvane::Engine::Modules::Analytics;

// Asks for each known alternative in turn; get_if gives null when the variant holds another type.
// Whatever is none of the three, such as Absent, becomes a null value: int 7 stays 7, Absent turns
// into std::monostate.
inhouse::Value InHouseValue(const AnalyticsValue& value) {
  if (const int* i = std::get_if<int>(&value)) return static_cast<std::int32_t>(*i);
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return std::monostate();
}

// A source without a reading counts as Absent, so the caller still gets a null value to set under
// its key.
inhouse::Value SourceValue(std::string_view source) { return InHouseValue(ReadSource(source).value_or(Absent{})); }

// Looks the manager up on every call, so the function can be handed out for the whole run. With no
// manager the answer is false and ids stay back.
bool ConsentAllowsIdsOfTheRun() {
  AnalyticsManager* manager = AnalyticsManager::instance();
  return manager && manager->ConsentAllowsIds();
}

// Keeps the order and the number of entries: a value that is no int, double or text still gets its
// key, with a default Value.
viz::PropertyList ToVizProperties(const AnalyticsProperties& properties) {
  viz::PropertyList converted;
  converted.reserve(properties.size());
  for (const auto& [key, value] : properties) {
    if (const int* i = std::get_if<int>(&value)) {
      converted.emplace_back(key, static_cast<std::int32_t>(*i));
    } else if (const double* d = std::get_if<double>(&value)) {
      converted.emplace_back(key, *d);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      converted.emplace_back(key, *text);
    } else {
      converted.emplace_back(key, viz::Value());
    }
  }
  return converted;
}

}  // namespace

// Not a mere report: VIZManager sets the fuel can counter back to 0 in this call, so a second call
// for the same attempt would lose the count.
void AnalyticsManager::Track_LevelAttempt_Event(double coinsSourced) {
  viz::VIZManager::Me().Track_LevelAttempt_Event(coinsSourced);
}

void AnalyticsManager::Track_LevelComplete_Event(double coinsSourced) {
  viz::VIZManager::Me().Track_LevelComplete_Event(coinsSourced);
}

// Gives the same five metrics whatever the event name and leaves the attributes untouched. Unlike
// the Facebook set, these keys pass no id filter, so an identifying key added here would need its
// own consent check.
void AnalyticsManager::GetFirebaseDefaultProperties(const std::string&, inhouse::DataMap& metrics,
                                                    inhouse::DataMap&) const {
  // The street is the raw street index here, not the analytics street id.
  metrics.Set("player_level", SourceValue("playerLevel"));
  metrics.Set("content_city_number", SourceValue("streetIndex"));
  metrics.Set("content_level_number", SourceValue("level"));
  metrics.Set("wallet_balance_gc", SourceValue("coins"));
  metrics.Set("wallet_balance_pc", SourceValue("gems"));
}

void AnalyticsManager::GetFacebookDefaultProperties(const std::string&, inhouse::DataMap& metrics,
                                                    inhouse::DataMap&) const {
  const std::vector<std::string>& ids = routing_.idKeys;
  // Read once, so that all keys of one event follow the same answer.
  const bool idsMayLeave = ConsentAllowsIds();
  // A withheld id key is left out altogether, not set to null. Every key below goes through put,
  // so routing_.idKeys alone decides which ones count as ids.
  const auto put = [&](std::string_view key, inhouse::Value value) {
    if (!idsMayLeave && std::find(ids.begin(), ids.end(), key) != ids.end()) return;
    metrics.Set(key, std::move(value));
  };
  // Make and network type share one text: make abc on network wifi gives abc|wifi.
  put("device_make", inhouse::TextOf(SourceValue("deviceMake")) + "|" + Global::NetworkType());
  put("fbid", SourceValue("fbid"));
  // Each pair is the key to set, then the source to read. At least one entry has to name
  // std::pair, or the type of the list cannot be deduced.
  for (const auto& [key, source] : {std::pair{"total_friend_count", "friendCount"},
                                    {"player_level", "playerLevel"},
                                    {"content_city_number", "streetIndex"},
                                    {"content_level_number", "level"},
                                    {"wallet_balance_gc", "coins"},
                                    {"wallet_balance_pc", "gems"},
                                    {"monetized_gc", "monetizedCoins"},
                                    {"monetized_pc", "monetizedGems"},
                                    {"session_count", "sessionCount"},
                                    {"lifetime_seconds", "lifetimeSeconds"},
                                    {"current_session_seconds", "sessionSeconds"},
                                    {"days_retained", "daysRetained"},
                                    {"achievement_count", "achievementCount"},
                                    {"mission_count", "missionCount"}})
    put(key, SourceValue(source));
  for (const char* key : {"custom_metric_1", "custom_metric_2", "custom_metric_3", "custom_metric_4"})
    put(key, std::int32_t{0});
  for (const char* key : {"custom_attrib_1", "custom_attrib_2", "custom_attrib_3", "custom_attrib_4"})
    put(key, std::monostate());
}

void InstallGameStateLabs(engine::Engine& engine, AnalyticsManager& manager) {
  viz::InstallGameStateLabsForRun(engine, &ConsentAllowsIdsOfTheRun);
  // Outlets of another type, or none, give null here; the dispatch is then not connected, but the
  // in-house module is still installed.
  if (auto* platformOutlets = dynamic_cast<PlatformOutlets*>(manager.outlets())) {
    platformOutlets->set_gameStateLabsTrack([](const std::string& eventName, const AnalyticsProperties& properties) {
      viz::VIZManager::Me().TrackEvent(eventName, ToVizProperties(properties));
    });
  }
  // The module starts its trackers (and with them the Facebook SDK) as it is
  // made; each tracker asks the run's manager for its default properties.
  std::shared_ptr<inhouse::InHouseModule> module = inhouse::MakeInHouseModule(&ConsentAllowsIdsOfTheRun);
  module->firebase->set_CustomDataRetrieverForTracker(
      [](const std::string& eventName, inhouse::DataMap& metrics, inhouse::DataMap& attributes) {
        // The manager is looked up for each event; without one the maps stay as they came.
        if (AnalyticsManager* run = AnalyticsManager::instance())
          run->GetFirebaseDefaultProperties(eventName, metrics, attributes);
      });
  module->facebook->set_CustomDataRetrieverForTracker(
      [](const std::string& eventName, inhouse::DataMap& metrics, inhouse::DataMap& attributes) {
        if (AnalyticsManager* run = AnalyticsManager::instance())
          run->GetFacebookDefaultProperties(eventName, metrics, attributes);
      });
  // The local share of the module ends with this function; the one handed to the engine keeps it
  // for the run.
  engine.SetService<inhouse::InHouseModule>(module);
}

}  // namespace analytics
