/*
 * Carries remote configuration values into the game's features. A fetched or activated signal
 * starts a pass, which waits in Tick until the data handlers are registered. The pass then walks
 * an ordered list of keys, and each key's gate decides whether it is read while offline and what
 * happens when it has no value. A value is unwrapped from its experiment envelope, then handed to
 * the feature's handler or written to Global. One key's failure is logged and does not stop the
 * next. Once the keys are done the content downloads are started and the pass is marked as done.
 */
#include "services/liveops/remoteconfig/LiveOpsSetup.h"

#include <cctype>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <typeindex>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "core/remoteconfig/DataDependencies.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "services/analytics/gamestatelabs/VIZ_Initializer.h"
#include "services/liveops/remoteconfig/RemoteConfigConstants.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"
#include "services/liveops/remoteconfig/RemoteConfigWrapper.h"
#include "state/global/Global.h"

namespace liveops {
namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using Handler = Corvane::Tarvello::Dependepncy::RemoteConfigDataHandler;
using DD = Corvane::Tarvello::Dependepncy::DataDependencies;
namespace rc = RemoteConfigConstants;

std::string Ts() { return RemoteConfigWrapper::RcTs(); }

// Tells whether any character is not white space, so "" and " \n" both count as no text. The cast
// is needed because std::isspace is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool HasText(std::string_view text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return true;
  return false;
}

// The registry's object that takes a feature key; null while the build has
// none for it.
std::shared_ptr<Handler> HandlerOf(std::string_view key) {
  using Resolve = std::shared_ptr<Handler> (*)();
  // Each row holds a function instead of a handler, so the registry is asked on every lookup and a
  // handler registered after the table was built is still found. The keys are views, so the
  // constants behind them must live as long as the table. The three MergeEvent keys share one
  // handler, which is told the key with each call.
  static const std::map<std::string_view, Resolve, std::less<>> handlers = {
      {rc::PlaneFeature_2, []() -> std::shared_ptr<Handler> { return DD::PlaneFirebaseDataHandler(); }},
      {rc::StarterPack, []() -> std::shared_ptr<Handler> { return DD::StarterPackFirebaseDataHandler(); }},
      {rc::OfferData, []() -> std::shared_ptr<Handler> { return DD::LTDFirebaseDataHandler(); }},
      {rc::LeaderboardExp, []() -> std::shared_ptr<Handler> { return DD::LeaderboardFirebaseDataHandler(); }},
      {rc::XpRewardRebalancingExp, []() -> std::shared_ptr<Handler> { return DD::XpRewardFirebaseDataHandler(); }},
      {rc::SpecialItemRefillExp, []() -> std::shared_ptr<Handler> { return DD::SpecialItemFirebaseDataHandler(); }},
      {rc::LeaderboardCarnivalExp,
       []() -> std::shared_ptr<Handler> { return DD::LeaderboardCarnivalFirebaseDataHandler(); }},
      {rc::CustomizedInterstitial,
       []() -> std::shared_ptr<Handler> { return DD::CustomizedInterstitialFirebaseDataHandler(); }},
      {rc::RvfFeature, []() -> std::shared_ptr<Handler> { return DD::RvfFirebaseDataHandler(); }},
      {rc::LevelReplayabilityFeature,
       []() -> std::shared_ptr<Handler> { return DD::LevelReplayabilityFirebaseDataHandler(); }},
      {rc::PlayerProfile, []() -> std::shared_ptr<Handler> { return DD::Get<::PlayerProfileFirebaseDataHandler>(); }},
      {rc::Ridove,
       []() -> std::shared_ptr<Handler> {
         return DD::Get<::Corvane::Tarvello::RidoVE::Firebase::Manager::LiveOpsDataHandler>();
       }},
      {rc::KGenDailyChallenge,
       []() -> std::shared_ptr<Handler> {
         return DD::Get<::Corvane::DailyChallenge::Manager::DailyChallengeLiveOpsManager>();
       }},
      {rc::CustomizedEtBooster, []() -> std::shared_ptr<Handler> { return DD::EtbFirebaseDataHandler(); }},
      {rc::GPPFeature, []() -> std::shared_ptr<Handler> { return DD::GooglePlayPointsFirebaseDataHandler(); }},
      {rc::ZadudUvAruziraFeature, []() -> std::shared_ptr<Handler> { return DD::ZadudUvAruziraFirebaseDataHandler(); }},
      {rc::Rewards, []() -> std::shared_ptr<Handler> { return DD::RewardFirebaseDataHandler(); }},
      {rc::CityUnlock, []() -> std::shared_ptr<Handler> { return DD::cityUnlockFirebaseDataHandler(); }},
      {rc::TapMechanics, []() -> std::shared_ptr<Handler> { return DD::TapMechanicsFirebaseDataHandler(); }},
      {rc::PiggyBankData, []() -> std::shared_ptr<Handler> { return DD::piggyBankFirebaseDataHandler(); }},
      {rc::IAPData, []() -> std::shared_ptr<Handler> { return DD::iapFirebaseDataHandler(); }},
      {rc::DynamicData, []() -> std::shared_ptr<Handler> { return DD::DynamicDataFirebaseHandler(); }},
      {rc::PartyBusData, []() -> std::shared_ptr<Handler> { return DD::PartyBusFirebaseDataHandler(); }},
      {rc::CarnivalData, []() -> std::shared_ptr<Handler> { return DD::CarnivalFirebaseDataHandler(); }},
      {rc::StarHaulData, []() -> std::shared_ptr<Handler> { return DD::StarHaulFirebaseDataHandler(); }},
      {rc::SeasonalEventData, []() -> std::shared_ptr<Handler> { return DD::SeasonalEventFirebaseDataHandler(); }},
      {rc::DebugTool, []() -> std::shared_ptr<Handler> { return DD::DebugToolFirebaseDataHandler(); }},
      {rc::PlatformVariables, []() -> std::shared_ptr<Handler> { return DD::PlatformVariablesFirebaseDataHandler(); }},
      {rc::WelcomeBack, []() -> std::shared_ptr<Handler> { return DD::WelcomeBackFirebaseDataHandler(); }},
      {rc::DailyRewards, []() -> std::shared_ptr<Handler> { return DD::DailyRewardsFirebaseDataHandler(); }},
      {rc::RateUsData, []() -> std::shared_ptr<Handler> { return DD::RateUsFirebaseDataHandler(); }},
      {rc::RateUsNative, []() -> std::shared_ptr<Handler> { return DD::RateUsNativeFirebaseDataHandler(); }},
      {rc::StreakEvent, []() -> std::shared_ptr<Handler> { return DD::StreakEventFirebaseDataHandler(); }},
      {rc::RaceEvent, []() -> std::shared_ptr<Handler> { return DD::RaceEventFirebaseDataHandler(); }},
      {rc::MergeEvent, []() -> std::shared_ptr<Handler> { return DD::MergeEventLiveOps(); }},
      {rc::MergeEventEnergySystem, []() -> std::shared_ptr<Handler> { return DD::MergeEventLiveOps(); }},
      {rc::MergeEventExtensionDeal, []() -> std::shared_ptr<Handler> { return DD::MergeEventLiveOps(); }},
      {rc::DiscordPopup, []() -> std::shared_ptr<Handler> { return DD::DiscordPopupFirebaseDataHandler(); }},
      {rc::ZuzePopup, []() -> std::shared_ptr<Handler> { return DD::ZuzePopupFirebaseDataHandler(); }},
      {rc::StreetAnnouncementPopup, []() -> std::shared_ptr<Handler> { return DD::AnnouncementFirebaseDataHandler(); }},
      {rc::VoredEvent, []() -> std::shared_ptr<Handler> { return DD::VoredEventFirebaseDataHandler(); }},
      {rc::IAPStreetPurchase, []() -> std::shared_ptr<Handler> { return DD::IAPStreetUnlockFireBaseDataHandler(); }},
      {rc::RestaurantUnlock, []() -> std::shared_ptr<Handler> { return DD::ResturantUnlockFirebaseDataHandler(); }},
      {rc::Balancy, []() -> std::shared_ptr<Handler> { return DD::BalancyFirebaseDataHandler(); }},
      {rc::SuperChefData, []() -> std::shared_ptr<Handler> { return DD::SuperChefFirebaseDataHandler(); }},
      {rc::InterstitialAdsData, []() -> std::shared_ptr<Handler> { return DD::InterstitialAdsFirebaseDataHandler(); }},
      {rc::CVLogin,
       []() -> std::shared_ptr<Handler> {
         return Vessik::Core::Dependency::DependencyResolver::Resolve<::CVLoginFirebaseDataHandler>();
       }},
      {rc::Xsolla, []() -> std::shared_ptr<Handler> { return DD::XsollaFirebaseDataHandler(); }},
      {rc::CrossPromotion, []() -> std::shared_ptr<Handler> { return DD::CrossPromotionFirebaseHandler(); }},
      {rc::SkuIds, []() -> std::shared_ptr<Handler> { return DD::SkuIDMapperFirebaseHandler(); }},
      {rc::Trophee, []() -> std::shared_ptr<Handler> { return DD::TropheeFirebaseDataHandler(); }},
      {rc::Kinoa, []() -> std::shared_ptr<Handler> { return DD::KinoaFirebaseHandler(); }},
      {rc::ThemesAB, []() -> std::shared_ptr<Handler> { return DD::Get<::ThemesABLiveOpsManager>(); }},
      {rc::ForcedWin, []() -> std::shared_ptr<Handler> { return DD::Get<::ForcedWinLiveOpsHandler>(); }},
      {rc::MiniStore, []() -> std::shared_ptr<Handler> { return DD::Get<::MiniStoreLiveOpsDataHandler>(); }},
      {rc::AdsData, []() -> std::shared_ptr<Handler> { return DD::Get<::AdsLiveOpsManager>(); }},
      {rc::CappedTv, []() -> std::shared_ptr<Handler> { return DD::Get<::CappedTvFirebaseHandler>(); }},
      {rc::NoAds,
       []() -> std::shared_ptr<Handler> { return DD::Get<::Corvane::NoAds::Manager::LiveOpsDataHandler>(); }},
      {rc::RollingOffers,
       []() -> std::shared_ptr<Handler> {
         return DD::Get<::Corvane::RollingOffers::Manager::RollingOffersLiveOpsHandler>();
       }},
  };
  // Keys that are applied straight to Global, such as KitchenUpgradeTimerExp, have no row here. A
  // caller must test the result, since a resolve function can also give null.
  auto it = handlers.find(key);
  return it == handlers.end() ? nullptr : it->second();
}

// The A/B switch properties of Global, by KeysToFetch position.
struct ABSwitch {
  // Index into KeysToFetch where this switch's remote key name stands. The remote name comes from
  // that list and not from this table.
  std::size_t position;
  // Name of the Global property without the "Global." prefix; ApplyABSwitch adds the prefix before
  // it calls ProcessData.
  std::string_view property;
  void (*set)(const std::string&);
  std::string (*get)();
  // True when storing the text is not enough and ProcessData must run afterwards to derive other
  // Global state from it.
  bool process;
};
// Builds one row from one name: #name gives the property text and set_##name the setter, so the
// two cannot drift apart. The lambdas capture nothing, which is what lets them convert to the
// plain function pointers of ABSwitch.
#define TRV_AB_SWITCH(position, name, process)                            \
  ABSwitch {                                                              \
    position, #name, [](const std::string& v) { Global::set_##name(v); }, \
        []() -> std::string { return Global::name(); }, process           \
  }
// Rows are applied in this order, and one pair depends on it: IAP_Percentage_Master at 12 must
// come before IAP_Percentage at 13, because ProcessData reads the master's stored text when it
// handles the percentage. Positions 3, 4, 9 and 10 have no row, so the key names there are not
// applied as switches.
const std::vector<ABSwitch>& ABSwitches() {
  static const std::vector<ABSwitch> table = {
      TRV_AB_SWITCH(0, F_RMC_AB_Value_TRV_RateUs_Feature, false),
      TRV_AB_SWITCH(1, F_RMC_AB_Value_TRV_PartyBus_Casino_Feature, false),
      TRV_AB_SWITCH(2, F_RMC_AB_Value_TRV_CMS_Pack, false),
      TRV_AB_SWITCH(5, F_RMC_AB_Value_TRV_MLPack_Master, false),
      TRV_AB_SWITCH(6, F_RMC_AB_Value_TRV_HoliSale, false),
      TRV_AB_SWITCH(7, F_RMC_AB_Value_TRV_ETBoosterMaster, true),
      TRV_AB_SWITCH(8, F_RMC_AB_Value_TRV_ETBooster, true),
      TRV_AB_SWITCH(11, F_RMC_AB_Value_TRV_StarterPack, true),
      TRV_AB_SWITCH(12, F_RMC_AB_Value_TRV_IAP_Percentage_Master, true),
      TRV_AB_SWITCH(13, F_RMC_AB_Value_TRV_IAP_Percentage, true),
      TRV_AB_SWITCH(14, F_RMC_AB_Value_TRV_LimitedSale_Coin, false),
      TRV_AB_SWITCH(15, F_RMC_AB_Value_TRV_LimitedSale_Gem, false),
      TRV_AB_SWITCH(16, F_RMC_AB_Value_TRV_LimitedSale_autopopup, false),
  };
  return table;
}
#undef TRV_AB_SWITCH

// Gives null for a position without a row, such as 3, and for the "not found" index that
// ApplyEntry passes in.
const ABSwitch* ABSwitchAt(std::size_t position) {
  for (const ABSwitch& s : ABSwitches())
    if (s.position == position) return &s;
  return nullptr;
}

}  // namespace

// --- Setting up --------------------------------------------------------------------------

LiveOpsSetup::LiveOpsSetup(std::shared_ptr<IVarWrapper> wrapper, std::vector<std::string> keysToFetch)
    : remoteConfig(std::move(wrapper)), KeysToFetch(std::move(keysToFetch)) {
  // From here on a signal can start a pass on this object. The subscriptions hold its address, so
  // it must stay in place until the destructor removes them.
  Init();
}

// Removes just the subscriptions that were made, as the flags record them, so that no signal
// reaches a destroyed object.
LiveOpsSetup::~LiveOpsSetup() {
  if (subscribed_) {
    Hub::Me().UnsubscribeSignal<RemoteConfigFetchedSignal>(this, &LiveOpsSetup::RemoteConfigFetchedSignalListener);
    Hub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(this, &LiveOpsSetup::RemoteConfigActivatedSignalListener);
  }
  // Tracked apart from the other two because it exists only between a deferred registration and
  // the arrival of the PlayfabIDCreated signal.
  if (playfabSubscribed_)
    Hub::Me().UnsubscribeSignal<PlayfabIDCreated>(this, &LiveOpsSetup::OnPlayfabIDCreatedForExpRegisterPlayer);
  // The deferral is the run's; the next run may arm its own.
  _expRegisterPlayerDeferred = false;
}

// Calling this again does nothing, so each listener is subscribed once and one signal does not run
// it twice.
void LiveOpsSetup::Init() {
  if (subscribed_) return;
  Hub::Me().SubscribeSignal<RemoteConfigFetchedSignal>(this, &LiveOpsSetup::RemoteConfigFetchedSignalListener);
  Hub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(this, &LiveOpsSetup::RemoteConfigActivatedSignalListener);
  subscribed_ = true;
}

// Takes all or nothing: one bad entry rejects the whole list, since the A/B switches find their
// names by position. An empty result means failure, with the reason in *why, which must not be
// null. On success *why is left untouched.
std::vector<std::string> LiveOpsSetup::KeysToFetchFrom(const std::string& text, std::string* why) {
  engine::JsonNode parsed;
  std::string error;
  if (!engine::JsonNode::ParseStrict(text, parsed, &error)) {
    *why = "not JSON (" + error + ")";
    return {};
  }
  if (!parsed.IsArray()) {
    *why = "not a JSON array of key names";
    return {};
  }
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < parsed.Count(); ++i) {
    // Entries are counted from 0 in the message: for ["a", 5] it reads "entry 1 is not a text".
    if (!parsed[i].IsString()) {
      *why = "entry " + std::to_string(i) + " is not a text";
      return {};
    }
    keys.push_back(parsed[i].text());
  }
  // A longer list is accepted and kept whole; only a shorter one is refused, because it would
  // leave positions without a name.
  if (keys.size() < kKeysToFetchCount) {
    *why = "it names " + std::to_string(keys.size()) + " keys, fewer than " + std::to_string(kKeysToFetchCount);
    return {};
  }
  return keys;
}

// Does not throw for a missing or malformed file: it logs a warning and returns an empty list.
// With an empty list each A/B switch entry of the pass ends in a logged error and its Global
// property is not touched.
std::vector<std::string> LiveOpsSetup::LoadKeysToFetch(const std::string& contentRoot) {
  const std::string path = contentRoot + "/" + kKeysToFetchFile;
  // Binary mode hands the parser the file's bytes without any newline translation.
  std::ifstream in(path, std::ios::binary);
  // Stands as the reason when the file does not open; KeysToFetchFrom replaces it when the content
  // is at fault.
  std::string why = "it cannot be read";
  std::vector<std::string> keys;
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    keys = KeysToFetchFrom(text.str(), &why);
  }
  if (keys.empty())
    engine::Log::Warning("[LiveOps] KeysToFetch " + path + " is not usable (" + why +
                         "); the A/B switches keep their saved values");
  return keys;
}

// --- Listeners ---------------------------------------------------------------------------

void LiveOpsSetup::RemoteConfigFetchedSignalListener(const RemoteConfigFetchedSignal&) {
  engine::Log::Info("[LiveOps] - RemoteConfig Fetch Completed Assigning data.");
  // The two flags choose which signal starts a pass. With both set, the second signal is stopped
  // by isDataUpdated once a pass has finished, unless updateDataMultipleTime is set.
  if (updateDataOnFetch) DataAssignmentAndDebug();
}

void LiveOpsSetup::RemoteConfigActivatedSignalListener(const RemoteConfigActivatedSignal&) {
  engine::Log::Info("[LiveOps] - RemoteConfig Activation Completed Assigning data.");
  if (updateDataOnActivate) DataAssignmentAndDebug();
}

bool LiveOpsSetup::HandlersReady() const {
  // A supplied callback replaces the registry check completely, including the remembered answer
  // below.
  if (handlersReady) return handlersReady();
  // The live-ops module maps its own handlers before the first scene; the
  // session's registration of the data handlers (with the data versions the
  // downloads check) comes in the first scene, and the pass waits for it.
  // Asked every frame while the pass waits: an answer of no holds while the
  // registry stands still.
  const uint64_t stamp = ::DependencyResolver::changeStamp();
  // handlersMissingAt_ holds the change stamp at which the handlers were last found missing. While
  // the stamp is the same, the lookups below would give the same answer, so they are skipped.
  if (handlersMissingAt_ == stamp) return false;
  // DataVersionHandler stands for the whole registration. It counts as present when the registry
  // knows either its type or a ready instance.
  const std::type_index versions(typeid(::DataVersionHandler));
  const bool ready =
      ::DependencyResolver::types().count(versions) > 0 || ::DependencyResolver::instances().count(versions) > 0;
  // Only a "no" is remembered. After a "yes" the next call looks in the registry again.
  handlersMissingAt_ = ready ? 0 : stamp;
  return ready;
}

// Uses the supplied callback if there is one, otherwise the menu system's connection check.
bool LiveOpsSetup::Online() const { return isOnline ? isOnline() : MenuSystem::CheckInternetConnection(); }

// --- Reading one key ---------------------------------------------------------------------

std::string LiveOpsSetup::Preview(std::string_view text, std::size_t maxLength) {
  // A text of exactly maxLength is returned whole. The dots come on top of the limit: with a limit
  // of 5, "abcdefg" becomes "abcde...", 8 characters long. Sizes are in bytes, so the cut can fall
  // inside a multi-byte UTF-8 character.
  if (text.size() <= maxLength) return std::string(text);
  return std::string(text.substr(0, maxLength)) + "...";
}

std::string LiveOpsSetup::LogRcFetched(std::string_view key, const std::optional<std::string>& fetched,
                                       std::size_t maxPreviewLen) {
  // The logged length is that of the full value, not of the shortened preview. A missing value and
  // an empty one both show as len=0 with "(null/empty)".
  const std::size_t length = fetched ? fetched->size() : 0;
  const std::string preview = length == 0 ? std::string("(null/empty)") : Preview(*fetched, maxPreviewLen);
  return "[RC] " + std::string(key) + " FETCHED len=" + std::to_string(length) + " at " + Ts() + " preview=" + preview;
}

// Turns a failed read into nullopt and a log line, so the callers handle it in the same way as a
// key without a value.
std::optional<std::string> LiveOpsSetup::GetStringValue(std::string_view key) {
  try {
    // Thrown to reach the catch below, so a missing wrapper is reported like any other failed
    // read.
    if (!remoteConfig) throw std::runtime_error("no remote configuration wrapper");
    return remoteConfig->GetValue(key).StringValue();
  } catch (const std::exception& e) {
    // A read that fails gives nothing: the key's handler keeps what it saved.
    engine::Log::Error(
        std::string("[Firebase] - LiveOps Setup: Error occurred when getting string value for Remote config Key, "
                    "ERROR: ") +
        e.what() + " (key " + std::string(key) + ")");
    return std::nullopt;
  }
}

// Returns the text a feature should see, or nullopt when there is nothing usable: no value, an
// empty value, a broken envelope, or an envelope whose data is absent or null. Callers answer
// nullopt by keeping what they had. Besides reading, it records a running experiment in Global and
// registers the player for it.
std::optional<std::string> LiveOpsSetup::FetchDataFromRemoteConfig(std::string_view key) {
  const std::string name(key);
  const bool plane = key == rc::PlaneFeature_2;
  engine::Log::Info("[Firebase] Key to Fetch = " + name);
  if (plane) engine::Log::Info("[PlaneFeature-RC] FETCH START - Reading RC value for Plane_Feature_2 at " + Ts());
  try {
    const std::optional<std::string> value = GetStringValue(key);
    if (plane) {
      const std::size_t length = value ? value->size() : 0;
      engine::Log::Info(
          "[PlaneFeature-RC] FETCHED - Plane_Feature_2 value read at " + Ts() + ", length=" + std::to_string(length) +
          ", preview=" + (length == 0 ? std::string("(null/empty)") : Preview(*value, kPlanePreviewLength)));
    }
    if (!value || value->empty()) {
      engine::Log::Info("[LiveOps-RC] FetchDataFromRemoteConfig key=" + name +
                        " RETURNING DEFAULT (null/empty value) at " + Ts());
      return std::nullopt;
    }
    // Only the first character is tested. A value such as 1 or [1,2] is passed on unchanged, while
    // one that begins with a brace must be a valid envelope or is dropped as a whole.
    if (value->front() != '{') {
      engine::Log::Info("[LiveOps-RC] FetchDataFromRemoteConfig key=" + name +
                        " RETURNING FETCHED (raw, not JSON) at " + Ts() +
                        ", preview=" + Preview(*value, kPreviewLength));
      return value;
    }
    engine::JsonNode envelope;
    std::string error;
    // The throws in this block are caught at the end of the method and become nullopt, so a
    // malformed envelope is not passed on as if it were a raw value.
    if (!engine::JsonNode::ParseStrict(*value, envelope, &error)) throw std::runtime_error("not JSON: " + error);
    if (!envelope.IsObject()) throw std::runtime_error("not a JSON object");
    const engine::JsonNode* running = envelope.Find(rc::ExperimentRunningStatus);
    // The status must be a real JSON bool. With the text "true" or the number 1 the envelope is
    // refused, even if its data is readable.
    if (!running || !running->IsBool()) throw std::runtime_error("no \"runningStatus\" bool");
    // The status governs only the experiment's bookkeeping. When it is false the data below is
    // still returned and applied.
    if (running->AsBool()) {
      const engine::JsonNode* name_ = envelope.Find(rc::ExperimentName);
      const engine::JsonNode* variant = envelope.Find(rc::VariantName);
      // A name that is missing or not a text becomes an empty string and does not fail the key.
      const std::string experiment = name_ && name_->IsString() ? name_->text() : std::string();
      const std::string bucket = variant && variant->IsString() ? variant->text() : std::string();
      engine::Log::Info("[Firebase] - LiveOps Setup: experimentName: " + experiment + ",variantName: " + bucket);
      // Each key with a running experiment overwrites both ids, so after a pass they hold those of
      // the last such key in the entry order. Tick reads experimentID later and sends nothing if
      // it is empty.
      Global::set_experimentID(experiment);
      Global::set_bucketID(bucket);
      RegisterExperiment();
    }
    const engine::JsonNode* data = envelope.Find(rc::ExperimentData);
    std::optional<std::string> payload;
    // Looks for the marker anywhere in the raw value, not in the key name.
    const bool limitedSale = value->find("trv_LimitedSale_") != std::string::npos;
    if (data && !data->IsNull()) {
      // Text data is unwrapped, so a JSON string holding 5 comes out as plain 5. Objects, arrays,
      // numbers and bools have no text to unwrap and are written out as JSON; limited sale data is
      // written out that way whatever its type.
      if (limitedSale || !data->IsString())
        payload = data->Dump();
      else
        payload = data->text();
    }
    const std::size_t length = payload ? payload->size() : 0;
    engine::Log::Info("[LiveOps-RC] FetchDataFromRemoteConfig key=" + name + " RETURNING FETCHED (" +
                      (limitedSale ? "LimitedSale experimentData" : "experimentData") + ") at " + Ts() +
                      ", length=" + std::to_string(length) +
                      ", preview=" + (payload ? Preview(*payload, kPreviewLength) : std::string("(null)")));
    return payload;
  } catch (const std::exception& e) {
    engine::Log::Error("[Firebase] - LiveOps Setup: Exception in getting Remote Config key: " + name +
                       " with ERROR: " + e.what());
    engine::Log::Info("[LiveOps-RC] FetchDataFromRemoteConfig key=" + name +
                      " RETURNING DEFAULT (fallback after exception or no match) at " + Ts());
    return std::nullopt;
  }
}

// Sends the event at once when VIZ is initialized, once for each running experiment that is read.
// Before that it arms a single delayed send, however many experiments the pass finds.
void LiveOpsSetup::RegisterExperiment() {
  if (Corvane::Tarvello::VIZ_Scripts::VIZ_Initializer::isInitialized) {
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::exp_register_player);
    return;
  }
  DeferExpRegisterPlayerUntilVIZReady();
}

void LiveOpsSetup::DeferExpRegisterPlayerUntilVIZReady() {
  // Keeps several running experiments in one pass from subscribing several times. The listener
  // leaves the flag set when the signal arrives, so later calls do not arm a second send.
  if (_expRegisterPlayerDeferred) return;
  _expRegisterPlayerDeferred = true;
  Hub::Me().SubscribeSignal<PlayfabIDCreated>(this, &LiveOpsSetup::OnPlayfabIDCreatedForExpRegisterPlayer);
  playfabSubscribed_ = true;
}

void LiveOpsSetup::OnPlayfabIDCreatedForExpRegisterPlayer(const PlayfabIDCreated&) {
  // The listener works once: it removes its own subscription, and clearing the flag below keeps
  // the destructor from removing it a second time.
  Hub::Me().UnsubscribeSignal<PlayfabIDCreated>(this, &LiveOpsSetup::OnPlayfabIDCreatedForExpRegisterPlayer);
  playfabSubscribed_ = false;
  // Leaves the sending to Tick in a later frame: if the signal comes in frame 100, the event goes
  // out in the first Tick at frame 101 or after.
  sendAtFrame_ = engine::Time::frameCount() + 1;
}

// Has to be called every frame, since both a waiting pass and a delayed event move on only from
// here.
void LiveOpsSetup::Tick() {
  if (passWaiting_ && HandlersReady()) {
    // Cleared before the pass starts, because DataAssignmentAndDebug sets it again if it has to go
    // on waiting.
    passWaiting_ = false;
    DataAssignmentAndDebug();
  }
  // A negative frame number means that no send is scheduled.
  if (sendAtFrame_ < 0 || engine::Time::frameCount() < sendAtFrame_) return;
  // Cleared before the checks below, so the scheduled send gets one attempt, whether or not the
  // event goes out.
  sendAtFrame_ = -1;
  const std::string experiment = Global::experimentID();
  if (Corvane::Tarvello::VIZ_Scripts::VIZ_Initializer::isInitialized && !experiment.empty())
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::exp_register_player);
}

// --- The pass ----------------------------------------------------------------------------

void LiveOpsSetup::RunRcBlock(std::string_view key, const std::function<void()>& action) {
  // Keeps the keys independent of each other: whatever the action throws ends here as a log line
  // and the pass goes on with the next key.
  const std::string name(key);
  engine::Log::Info("[RC] " + name + " START at " + Ts());
  try {
    action();
    // Logged whenever the action returns without throwing, which includes a key skipped while
    // offline or one without a handler.
    engine::Log::Info("[RC] " + name + " APPLY DONE at " + Ts());
  } catch (const std::exception& e) {
    engine::Log::Error("[RC] " + name + " APPLY FAILED at " + Ts() + ": " + e.what());
  } catch (...) {
    engine::Log::Error("[RC] " + name + " APPLY FAILED at " + Ts() + ": an unknown error");
  }
}

// Lists the keys in the order in which the pass applies them. It is built anew for each pass, so
// the A/B names always come from the current KeysToFetch.
std::vector<LiveOpsSetup::Entry> LiveOpsSetup::entries() const {
  std::vector<Entry> list;
  list.push_back({rc::PlaneFeature_2, Gate::Plane});
  for (const ABSwitch& s : ABSwitches()) {
    // A KeysToFetch too short names no key: the entry keeps its saved value.
    std::string key = s.position < KeysToFetch.size() ? KeysToFetch[s.position] : std::string();
    list.push_back({std::move(key), Gate::ABSwitch});
  }
  for (const char* key :
       {rc::StarterPack, rc::OfferData, rc::LeaderboardExp, rc::XpRewardRebalancingExp, rc::SpecialItemRefillExp})
    list.push_back({key, Gate::Direct});
  // These records hold flags for Global and go to ApplyFlagRecord, which is why HandlerOf has no
  // row for them.
  list.push_back({rc::KitchenUpgradeTimerExp, Gate::DirectFlag});
  list.push_back({rc::BrazilEarlyUnlock, Gate::DirectFlag});
  list.push_back({rc::LeaderboardCarnivalExp, Gate::Direct});
  list.push_back({rc::CustomizedInterstitial, Gate::Direct});
  list.push_back({rc::FriendRefer, Gate::DirectFlag});
  list.push_back({rc::UpdatedLevelData, Gate::DirectFlag});
  for (const char* key : {rc::RvfFeature, rc::LevelReplayabilityFeature, rc::CustomizedEtBooster, rc::GPPFeature,
                          rc::ZadudUvAruziraFeature, rc::Rewards})
    list.push_back({key, Gate::Direct});
  // Gates differ in two ways. Offline, Always, AlwaysIfText and AlwaysStored still read the value;
  // Online does not read but applies the handler's saved data; OnlineOnly skips the key. Without a
  // value, Online and AlwaysStored fall back to the saved data, while Always, AlwaysIfText and
  // OnlineOnly leave the handler alone. A key added here also needs a row in HandlerOf, or its
  // value is read and not applied.
  const std::vector<std::pair<const char*, Gate>> guarded = {
      {rc::CityUnlock, Gate::OnlineOnly},
      {rc::TapMechanics, Gate::OnlineOnly},
      {rc::PiggyBankData, Gate::Online},
      {rc::IAPData, Gate::Online},
      {rc::DynamicData, Gate::Online},
      {rc::PartyBusData, Gate::Online},
      {rc::CarnivalData, Gate::Online},
      {rc::StarHaulData, Gate::Online},
      {rc::SeasonalEventData, Gate::Online},
      {rc::DebugTool, Gate::Online},
      {rc::PlatformVariables, Gate::Online},
      {rc::WelcomeBack, Gate::Online},
      {rc::DailyRewards, Gate::Online},
      {rc::RateUsData, Gate::Online},
      {rc::RateUsNative, Gate::OnlineIfText},
      {rc::CappedTv, Gate::Online},
      {rc::StreakEvent, Gate::Online},
      {rc::RaceEvent, Gate::Online},
      {rc::MergeEvent, Gate::AlwaysIfText},
      {rc::MergeEventEnergySystem, Gate::AlwaysIfText},
      {rc::MergeEventExtensionDeal, Gate::AlwaysIfText},
      {rc::DiscordPopup, Gate::Online},
      {rc::ZuzePopup, Gate::Online},
      {rc::StreetAnnouncementPopup, Gate::Online},
      {rc::VoredEvent, Gate::Online},
      {rc::IAPStreetPurchase, Gate::Online},
      {rc::RestaurantUnlock, Gate::Online},
      {rc::Balancy, Gate::Online},
      {rc::SuperChefData, Gate::Online},
      {rc::InterstitialAdsData, Gate::Online},
      {rc::Ridove, Gate::Always},
      {rc::CVLogin, Gate::Always},
      {rc::AdsData, Gate::Always},
      {rc::PlayerProfile, Gate::Always},
      {rc::RollingOffers, Gate::Always},
      {rc::Xsolla, Gate::Online},
      {rc::KGenDailyChallenge, Gate::Always},
      {rc::CrossPromotion, Gate::AlwaysStored},
      {rc::NoAds, Gate::Always},
      {rc::SkuIds, Gate::AlwaysStored},
      {rc::Trophee, Gate::Online},
      {rc::Kinoa, Gate::Online},
      {rc::ThemesAB, Gate::AlwaysStored},
      {rc::ForcedWin, Gate::Always},
      {rc::MiniStore, Gate::AlwaysStored},
  };
  for (const auto& [key, gate] : guarded) list.push_back({key, gate});
  return list;
}

void LiveOpsSetup::DataAssignmentAndDebug() {
  // isDataUpdated is set at the end of a finished pass, so a pass that is still waiting does not
  // block the next attempt.
  if (isDataUpdated && !updateDataMultipleTime) return;
  if (!HandlersReady()) {
    // Logs the wait once, even if more signals arrive before the handlers are registered.
    if (!passWaiting_)
      engine::Log::Info("[LiveOps] The data handlers are not registered yet; the pass waits for them at " + Ts());
    // Tick picks this up and runs the pass when HandlersReady answers yes. Several signals during
    // the wait lead to one pass.
    passWaiting_ = true;
    return;
  }
  engine::Log::Info("[LiveOps] DataAssignmentAndDebug - processing RC keys from PlaneFeature to MiniStore at " + Ts());
  // Used for the log only. ApplyEntry asks again for each key, so a connection lost during the
  // pass changes how the remaining keys are treated.
  const std::string online = Online() ? "True" : "False";
  engine::Log::Info("[LiveOps] DataAssignmentAndDebug - CheckInternetConnection() = " + online + " at " + Ts() +
                    ". When false, RC blocks guarded by this check will use default/previous data.");
  engine::Log::Info("[PlaneFeature-RC] CheckInternetConnection() = " + online + " at " + Ts() +
                    " (we always assign from RC regardless).");
  // The lambda captures the entry by reference, which works because RunRcBlock calls it before the
  // loop moves on.
  for (const Entry& entry : entries()) RunRcBlock(entry.key, [&] { ApplyEntry(entry); });
  engine::Log::Info("[LiveOps] DataAssignmentAndDebug - completed all RC keys (PlaneFeature to MiniStore) at " + Ts());
  // Runs after every key has had its turn, so the downloads start with the new configuration
  // applied. Keys that failed do not hold it back.
  DownloadAllRequiredData();
}

// Works in two stages. The first switch deals with the gates that write to Global and returns; the
// other gates go on to read the value, find a handler and choose between new and saved data.
void LiveOpsSetup::ApplyEntry(const Entry& entry) {
  const std::string& key = entry.key;
  switch (entry.gate) {
    case Gate::ABSwitch: {
      if (!Online()) return;
      // An entry carries only its key, so the table position is found again by name. If
      // KeysToFetch[7] equals the key, the result is 7 and the target is
      // F_RMC_AB_Value_TRV_ETBoosterMaster. The first match wins, so the names at the table's
      // positions must differ from one another. The value -1, the largest size_t, matches no row.
      const std::size_t at = [&] {
        for (const ABSwitch& s : ABSwitches())
          if (s.position < KeysToFetch.size() && KeysToFetch[s.position] == key) return s.position;
        return std::size_t(-1);
      }();
      const ABSwitch* target = ABSwitchAt(at);
      // Reached when KeysToFetch is too short or was not loaded. RunRcBlock logs the exception,
      // and the Global property keeps its value.
      if (key.empty() || !target) throw std::runtime_error("no A/B switch key at this position of KeysToFetch");
      ApplyABSwitch(key, target->property);
      return;
    }
    case Gate::DirectFlag:
      if (Online()) ApplyFlagRecord(key);
      return;
    default:
      break;
  }

  // Asked once, so the decision to read and the decision to skip rest on the same answer.
  const bool online = Online();
  const bool reads = entry.gate == Gate::Plane || entry.gate == Gate::Always || entry.gate == Gate::AlwaysIfText ||
                     entry.gate == Gate::AlwaysStored || online;
  if (!reads && (entry.gate == Gate::Direct || entry.gate == Gate::OnlineOnly)) return;  // offline: skipped
  // Stays empty when the key is not read. An Online key without a connection therefore ends up in
  // the saved-data branch below, just like a key whose value is missing.
  std::optional<std::string> payload;
  if (reads) {
    payload = FetchDataFromRemoteConfig(key);
    engine::Log::Info(LogRcFetched(key, payload, kPreviewLength));
  }
  if (entry.gate == Gate::Plane)
    engine::Log::Info("[PlaneFeature-RC] APPLY START - Assigning Plane_Feature_2 RC data to plane feature logic at " +
                      Ts());
  // Looked up after the read on purpose or not, the order has an effect: a running experiment is
  // recorded and registered even for a key that no handler takes.
  std::shared_ptr<Handler> handler = HandlerOf(key);
  if (!handler) {
    engine::Log::Info("[LiveOps] " + key + ": no handler takes this key in this build; the value is not applied");
    return;
  }
  // Stricter than the empty test of the other gates: a value of blanks only is ignored under
  // AlwaysIfText, but is handed over under Always.
  const bool text = payload && HasText(*payload);
  switch (entry.gate) {
    case Gate::AlwaysIfText:
      if (text) handler->ReceiveRemoteDataFor(key, *payload);
      break;
    case Gate::OnlineOnly:
      // The handler keeps no cache: only a value it can read is handed over.
      if (payload && !payload->empty()) handler->ReceiveRemoteDataFor(key, *payload);
      break;
    case Gate::Always:
      // Without a value the handler is not called at all, not even to apply its saved data again.
      if (payload && !payload->empty()) handler->ReceiveRemoteDataFor(key, *payload);
      break;
    default:
      // Stored gates: a new text is stored and applied; no text (offline, empty
      // or unreadable) keeps the saved one, applied again.
      if (payload && !payload->empty())
        handler->ReceiveRemoteDataFor(key, *payload);
      else
        handler->ApplyStoredDataFor(key);
      break;
  }
  if (entry.gate == Gate::Plane)
    engine::Log::Info("[PlaneFeature-RC] APPLY DONE - Plane_Feature_2 data applied to logic at " + Ts());
}

// Stores the payload as text in each row whose property matches. What the text means is left to
// ProcessData and to the features that read the property.
void LiveOpsSetup::ApplyABSwitch(std::string_view key, std::string_view property) {
  const std::optional<std::string> payload = FetchDataFromRemoteConfig(key);
  engine::Log::Info(LogRcFetched(key, payload, kPreviewLength));
  if (!payload || payload->empty()) {
    // Nothing read: the saved value stays, and so does what it switched.
    engine::Log::Info("[RC] " + std::string(key) + " no value; Global." + std::string(property) +
                      " keeps its saved value");
    return;
  }
  for (const ABSwitch& s : ABSwitches()) {
    if (s.property != property) continue;
    s.set(*payload);
    // Must follow the setter, because ProcessData is given only the name and reads the new text
    // back from Global.
    if (s.process) ProcessData("Global." + std::string(property));
  }
}

// Applies a JSON record to one feature flag. No value leaves the flag alone, and a record that is
// not an object throws before anything is changed.
void LiveOpsSetup::ApplyFlagRecord(std::string_view key) {
  const std::optional<std::string> payload = FetchDataFromRemoteConfig(key);
  engine::Log::Info(LogRcFetched(key, payload, kPreviewLength));
  if (!payload || payload->empty()) return;  // the flags stay as they were
  engine::JsonNode record;
  std::string error;
  if (!engine::JsonNode::ParseStrict(*payload, record, &error) || !record.IsObject())
    throw std::runtime_error("the record is not a JSON object: " + (error.empty() ? *payload : error));
  const engine::JsonNode* enable = record.Find("enableFeature");
  // Only a JSON true turns the feature on. A record without the member, or with the text "true",
  // turns it off.
  const bool on = enable && enable->IsBool() && enable->AsBool();
  if (key == rc::KitchenUpgradeTimerExp) {
    Global::set_isUpgradeTimerEnabled(on);
  } else if (key == rc::BrazilEarlyUnlock) {
    Global::set_earlyUnlockOffer(on);
  } else if (key == rc::FriendRefer) {
    Global::IsFriendReferFeatureOn = on;
  } else if (key == rc::UpdatedLevelData) {
    Global::isNewLevelData = on;
    // The city is read whatever enableFeature says, and a record without a numeric cityId keeps
    // the earlier city.
    const engine::JsonNode* city = record.Find("cityId");
    if (city && city->IsNumber()) Global::levelRebalancingCityID = static_cast<CityStateID>(city->AsInt());
  }
}

// Derives further state from switches that ApplyABSwitch has just stored. The names must match in
// full, including the "Global." prefix; a name without a branch changes nothing.
void LiveOpsSetup::ProcessData(std::string_view variableName) {
  using P = Global::IAP_PercentageValue;
  if (variableName == "Global.F_RMC_AB_Value_TRV_ETBoosterMaster") {
    // Everything except exactly "0" enables the booster, so "1", "2" and "false" all turn it on.
    Global::set_ExtraTimeBoosterEnabledForUser(Global::F_RMC_AB_Value_TRV_ETBoosterMaster() != "0");
  } else if (variableName == "Global.F_RMC_AB_Value_TRV_IAP_Percentage_Master") {
    // A master of "0" disables the feature and also resets the percentage. Any other text enables
    // it and leaves the percentage to the next switch in the table.
    if (Global::F_RMC_AB_Value_TRV_IAP_Percentage_Master() == "0") {
      Global::set_IAPPercentageEnabledForUser(false);
      Global::iAP_PercentageValue = P::Zero;
    } else {
      Global::set_IAPPercentageEnabledForUser(true);
    }
  } else if (variableName == "Global.F_RMC_AB_Value_TRV_IAP_Percentage") {
    // Narrower than the master's own branch: a master of "2" enables the feature there, but the
    // percentage is taken over only when the master is exactly "1".
    if (Global::F_RMC_AB_Value_TRV_IAP_Percentage_Master() != "1") return;
    // "0" gives Zero, "1" Positive25 and "2" Negetive25; any other text keeps the percentage that
    // was set before.
    const std::string value = Global::F_RMC_AB_Value_TRV_IAP_Percentage();
    if (value == "0")
      Global::iAP_PercentageValue = P::Zero;
    else if (value == "1")
      Global::iAP_PercentageValue = P::Positive25;
    else if (value == "2")
      Global::iAP_PercentageValue = P::Negetive25;
  }
  // The extra-time booster's cost and the persistent starter pack's type read
  // their texts where those features keep them.
}

// Starts the content downloads one after another. The later ones are still started when the call
// on one downloader throws a standard exception.
void LiveOpsSetup::DownloadAllRequiredData() {
  // Takes the call as a pointer to a Handler member, so one helper covers the differently named
  // download methods. The name passed as the first argument is used only in the error log.
  auto start = [](std::string_view what, const std::shared_ptr<Handler>& downloader, void (Handler::*call)()) {
    // A downloader that the registry does not supply is skipped without a log line.
    if (!downloader) return;
    try {
      ((*downloader).*call)();
    } catch (const std::exception& e) {
      engine::Log::Error("[LiveOps] " + std::string(what) + " could not start: " + e.what());
    }
  };
  start("RewardDataDownloadHandler", DD::RewardDataDownloadHandler(), &Handler::DownloadData);
  start("LeaderboardDataDownloader", DD::LeaderboardDataDownloader(), &Handler::DownloadLeagueData);
  start("LeaderboardDataDownloader", DD::LeaderboardDataDownloader(), &Handler::DownloadLeagueRewardData);
  start("RvfDataDownloader", DD::RvfDataDownloader(), &Handler::DownloadRewardData);
  start("RvfLevelDataDownloadHandler", DD::RvfLevelDataDownloadHandler(), &Handler::DownloadLevelData);
  start("LevelReplayabilityDataDownloader", DD::LevelReplayabilityDataDownloader(), &Handler::DownloadData);
  start("LRLevelDataDownloadHandler", DD::LRLevelDataDownloadHandler(), &Handler::DownloadLevelData);
  start("PlayerProfilesDataDownloader", DD::Get<::PlayerProfilesDataDownloader>(), &Handler::DownloadData);
  start("RewardGroupDataDownloader", DD::RewardGroupDataDownloader(), &Handler::DownloadData);
  start("IAPDataDownloader", DD::IAPDataDownloader(), &Handler::DownloadData);
  start("CarnivalDataDownloader", DD::CarnivalDataDownloader(), &Handler::DownloadData);
  start("CarnivalLevelDataDownloader", DD::CarnivalLevelDataDownloader(), &Handler::DownloadData);
  // Further downloads supplied from outside as callables; each has its own try, so one that throws
  // does not hold up the rest.
  for (const auto& extra : dynamicDownloads) {
    try {
      extra();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[LiveOps] a dynamic data download could not start: ") + e.what());
    }
  }
  start("XpRewardDataDownloader", DD::XpRewardDataDownloader(), &Handler::DownloadXpRewardData);
  start("SpecialItemRefillDataDownloader", DD::SpecialItemRefillDataDownloader(),
        &Handler::DownloadRefillCostRewardData);
  // This starts no download: the merge event handler only receives the base address for its
  // content.
  if (auto merge = DD::MergeEventLiveOps()) {
    try {
      merge->SetAwsBaseURL(contentBaseUrl);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[LiveOps] MergeEventLiveOpsHandler could not take the base address: ") +
                         e.what());
    }
  }
  start("SuperChefLevelDataDownloadHandler", DD::SuperChefLevelDataDownloadHandler(), &Handler::DownloadData);
  start("SuperChefEventDataDownloadHandler", DD::SuperChefEventDataDownloadHandler(), &Handler::DownloadData);
  start("SkuIDMapperDataDownloader", DD::SkuIDMapperDataDownloader(), &Handler::DownloadData);
  if (auto refill = DD::SpecialItemRefillCostDataHandler()) {
    try {
      refill->SetupSpecialItemRefillCostData();
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("SIRC:: Exception replacing refill cost data > ") + e.what());
    }
  }
  // Means that the downloads have been started, not that they have finished. It is set even if
  // some of them could not start, so those are tried again only in a later pass, which needs
  // updateDataMultipleTime.
  isDataUpdated = true;
}

}  // namespace liveops
