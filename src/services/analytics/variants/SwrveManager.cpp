/*
 * Holds the run's variant values as an engine service and routes pushes and outside links.
 * CheckAnyABTestingEnabled writes its values once, partly into its own fields and partly into
 * Global, SessionHandler and the Offers contract, so readers of either side depend on that call
 * having run. Both push entry points go through ScanPayload, whose two known keys end in the same
 * inbox read. Links go to HandleDeeplink, which relies on the host list that InstallForRun loads
 * through PushLinks.
 */
#include "services/analytics/variants/SwrveManager.h"

#include <algorithm>
#include <cctype>

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/analytics/variants/PushLinks.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"

namespace analytics::variants {

namespace {

constexpr std::string_view kTag = "[Swrve]";
// The player levels that unlock the ramen (index 15) and taco (16) streets.
constexpr size_t kRamenStreet = 15;
constexpr size_t kTacoStreet = 16;

std::string LowerText(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A street beyond the end of the table is skipped and the table is not grown: street 15 needs at
// least 16 entries.
void SetUnlockLevel(size_t street, int level) {
  std::vector<int>& levels = Global::unlockCityExperienceLevel;
  if (street < levels.size()) levels[street] = level;
}

// The scheme of a URI (lower case), or nothing when the text is no absolute URI.
std::optional<std::string> SchemeOf(std::string_view uri) {
  const size_t colon = uri.find(':');
  // Something must stand on both sides of the colon: "tarvello:" is refused, "tarvello:x" gives
  // "tarvello".
  if (colon == std::string_view::npos || colon == 0 || colon + 1 >= uri.size()) return std::nullopt;
  if (!std::isalpha(static_cast<unsigned char>(uri[0]))) return std::nullopt;
  for (const char c : uri.substr(0, colon))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  // Blanks and control characters are refused anywhere in the link, not just in the scheme.
  for (const char c : uri)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
  return LowerText(uri.substr(0, colon));
}

// The parts are views into text, which must outlive them. There is at least one part: an empty
// text gives one empty part, and "a&&b" gives "a", "" and "b". HandleDeeplink relies on this when
// it reads pieces[0].
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

SwrveManager* SwrveManager::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<SwrveManager>() : nullptr;
}

SwrveManager& SwrveManager::GetInstance() {
  // An existing instance is returned with its values as they are; the install below runs only when
  // the engine holds none.
  if (SwrveManager* existing = Instance()) return *existing;
  InstallForRun(engine::Engine::Current());
  return *Instance();
}

void SwrveManager::InstallForRun(engine::Engine& engine) {
  // A second install must not replace the service: the new object would start from the initial
  // values and the assignment would run again.
  if (engine.FindService<SwrveManager>()) return;
  engine.SetService<SwrveManager>(std::make_shared<SwrveManager>());
  PushLinks::Load();
}

void SwrveManager::CheckAnyABTestingEnabled() {
  // The latch keeps a repeated call from undoing values that other code has changed since the
  // first one, such as the overrides by age.
  if (isABTestingValuesAssigned) return;
  isABTestingValuesAssigned = true;

  contracts::Offers& partyBus = contracts::Get<contracts::Offers>();
  partyBus.set_partyBusCapEnabled(true);
  partyBus.set_capLimit(60);
  _redirectToLastPlayedCity = true;
  _ramenEnabled = true;
  SetUnlockLevel(kRamenStreet, 36);
  Global::isDemoLevelEnabled = true;
  iAP_Type = IAP_type::case_Only_1_D;
  levelCompleteAdBoosterType = contracts::LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall;
  Global::isDailyQuestEnabledFromSwrve = true;
  Global::dailyQuestVariant = "B";
  SessionHandler::isMiniStoreEnabled = true;
  starterPackType = contracts::StarterPackType::var_new_starter_pack;
  // Not the field's initial value, so a reader that runs before this call sees
  // var_escalating_combo_pack instead. The same goes for the xp variant, which moves from
  // variant_a to variant_b.
  starterPackSkuSet = contracts::StarterPackSkuSet::var_large_combo_pack;
  _tacoEnabled = true;
  SetUnlockLevel(kTacoStreet, 38);
  Global::isOfferWallEnabledFromServer = true;
  _isStarCollectEventOn = true;
  Global::set_IsResturantOfferEnabledFromSwrve(true);
  // Only the exact text "1" turns the feature on; an empty or other text gives 0.
  Global::set_TRV_Feature_Enabled(Global::F_RMC_AB_Value_TRV_PartyBus_Casino_Feature() == "1" ? 1 : 0);
  // The rate-us flow is the served A/B value ("1" the result screen's stars
  // without a reward, "2" with one); anything else keeps the main screens' popup.
  const std::string rateUs = Global::F_RMC_AB_Value_TRV_RateUs_Feature();
  rateUsVariant = rateUs == "1"   ? contracts::RateUsVariantNew::var_rate_us_no_reward
                  : rateUs == "2" ? contracts::RateUsVariantNew::var_rate_us_with_reward
                                  : contracts::RateUsVariantNew::var_rate_us_old_flow;
  xpRebalancingVariant = XpRebalancingVariant::variant_b;
  Global::dailyEarningsFactorFromSwrve = 0.0f;
  engine::Log::Info(std::string(kTag) + " A/B values assigned for this run");
}

// Order matters: CheckAnyABTestingEnabled sets this flag to true, so a false given before that
// call is lost.
void SwrveManager::SetStarHaul(bool status) { GetInstance()._isStarCollectEventOn = status; }

bool SwrveManager::IsIamEnabled() const { return engine::ShownSelf(colliderObjectForIAM.get()); }

void SwrveManager::EnableIamCollider() {
  // The blocker is held by reference and may be unset or already destroyed, hence the test before
  // it is used.
  if (engine::IsAlive(colliderObjectForIAM)) colliderObjectForIAM->SetActive(true);
}

// The time is in real seconds since startup. The field starts at -1, which tells a reader that no
// call has come yet.
void SwrveManager::DisableIamCollider() { lastIamDisable_ = engine::Time::realtimeSinceStartupAsDouble(); }

void SwrveManager::OnNotificationReceived(const PushPayload& payload) {
  engine::Log::Info(std::string(kTag) + " push received with " + std::to_string(payload.size()) + " data entries");
  ScanPayload(payload);
}

void SwrveManager::OnOpenedFromPushNotification(const PushPayload& payload) {
  // Closed before the scan, so later calls neither scan nor log. OnNotificationReceived has no
  // such latch and scans each message.
  if (!pushOnce) return;
  pushOnce = false;
  engine::Log::Info(std::string(kTag) + " opened from a push with " + std::to_string(payload.size()) + " data entries");
  ScanPayload(payload);
}

void SwrveManager::ScanPayload(const PushPayload& payload) {
  // The scan does not stop at a match: a payload with both "cs" and "carnival_cs" asks for the
  // inbox twice.
  for (const auto& [key, value] : payload) {
    const std::string lower = LowerText(key);
    if (lower == "cs") {
      HandleCsPush(value);
    } else if (lower == "carnival_cs") {
      HandleCarnivalChallengeCsPush(value);
    } else {
      // Logs the key as it was sent, without its value.
      engine::Log::Info(std::string(kTag) + " push data key: " + key);
    }
  }
}

void SwrveManager::HandleCsPush(std::string_view json) { AskForInboxRead("customer-support", json); }

void SwrveManager::HandleCarnivalChallengeCsPush(std::string_view json) {
  AskForInboxRead("carnival customer-support", json);
}

void SwrveManager::AskForInboxRead(std::string_view kind, std::string_view json) {
  // What the push names is not applied: only the back end's record of it
  // grants anything, and the inbox read brings that record.
  engine::Log::Info(std::string(kTag) + " " + std::string(kind) + " push (" + std::to_string(json.size()) +
                    " characters): asking the back end's inbox");
  // The text is neither parsed nor logged; only its length reaches the log line above.
  contracts::Get<contracts::CloudSave>().FetchInboxData();
}

std::vector<std::pair<std::string, std::string>> SwrveManager::HandleDeeplink(std::string_view deeplink) {
  const std::optional<std::string> scheme = SchemeOf(deeplink);
  if (!scheme) {
    engine::Log::Info(std::string(kTag) + " Invalid URI: The format of the URI could not be determined.");
    return {};
  }
  if (*scheme != "tarvello") {
    // Any other scheme, plain http included, is left to PushLinks to open or refuse. The caller
    // gets an empty list either way.
    PushLinks::Open(deeplink, std::string(kTag) + " deep link:");
    return {};
  }
  std::string_view query;
  if (const size_t mark = deeplink.find('?'); mark != std::string_view::npos) {
    query = deeplink.substr(mark);
    query = query.substr(0, query.find('#'));
  }
  while (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string logged;
  for (std::string_view part : Split(query, '&')) {
    const std::vector<std::string_view> pieces = Split(part, '=');
    // Exactly one '=' gives a value: "a=1" is (a, 1), while "b" and "c=1=2" become (b, "") and (c,
    // ""). Escapes such as %20 are kept as written. A link without a query still gives one pair,
    // with both texts empty.
    pairs.emplace_back(std::string(pieces[0]), pieces.size() == 2 ? std::string(pieces[1]) : std::string());
    logged += (logged.empty() ? "" : ", ") + pairs.back().first + "=" + pairs.back().second;
  }
  engine::Log::Info(std::string(kTag) + " deep link pairs: " + logged);
  return pairs;
}

}  // namespace analytics::variants
