#pragma once
// SwrveManager: the A/B variant values the store, starter packs, rate-us
// flow, experience tables, level-complete booster, the ramen and taco
// streets, the star-collect event and the map's continue button read. It
// asks no outside service: once per run, when the session's server-time
// request has answered (or fallen back to the offline data), it assigns a
// fixed set of values, and the launch sequence then overrides some of them
// by the player's age. It also holds the in-app-message blocker the loading
// screen respects and the entry points for push payloads and outside links.
//
// One object for the run (the engine's life), installed by InstallForRun;
// GetInstance() makes it on the current engine when nobody did. Its fields
// are not saved: every run starts from the initial values.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace analytics::variants {

enum class IAP_type { case_Only_1_D = 0, case_1_3_D = 1, case_none = 2 };
enum class XpRebalancingVariant { variant_a = 0, variant_b = 1, variant_c = 2 };

// A push message's data, in the message's order, each value in its text form.
using PushPayload = std::vector<std::pair<std::string, std::string>>;

class SwrveManager {
 public:
  // The run's instance on the current engine, or null.
  static SwrveManager* Instance();
  // The run's instance, made on the current engine when there is none.
  static SwrveManager& GetInstance();
  static void InstallForRun(engine::Engine& engine);

  // --- Variants (all public and writable, as the readers expect) ---
  IAP_type iAP_Type = IAP_type::case_Only_1_D;
  contracts::LevelCompleteAdBoosterType levelCompleteAdBoosterType =
      contracts::LevelCompleteAdBoosterType::var_trv_50percentcoin_ad_onforall;
  contracts::StarterPackType starterPackType = contracts::StarterPackType::var_new_starter_pack;
  contracts::StarterPackSkuSet starterPackSkuSet = contracts::StarterPackSkuSet::var_escalating_combo_pack;
  contracts::RateUsVariantNew rateUsVariant = contracts::RateUsVariantNew::var_rate_us_old_flow;
  XpRebalancingVariant xpRebalancingVariant = XpRebalancingVariant::variant_a;
  bool _redirectToLastPlayedCity = false;
  bool _ramenEnabled = false;
  bool _tacoEnabled = false;
  bool _isStarCollectEventOn = false;
  bool isABTestingValuesAssigned = false;

  // The fixed assignment; only the first call of the run does anything.
  void CheckAnyABTestingEnabled();
  // Sets _isStarCollectEventOn of the run's instance (made if needed).
  static void SetStarHaul(bool status);

  // --- The in-app-message blocker ---
  engine::Ref<engine::GameObject> colliderObjectForIAM;
  bool IsIamEnabled() const;
  // Activates the blocker when it is set.
  void EnableIamCollider();
  // Only notes the time of the call; the blocker stays as it is.
  void DisableIamCollider();
  double lastIamDisableTime() const { return lastIamDisable_; }

  // --- Push payloads and outside links ---
  // A message that arrived: each key, in order and in lower case, "cs" and
  // "carnival_cs" are customer-support pushes; others are only logged.
  void OnNotificationReceived(const PushPayload& payload);
  // The player opened the game from a notification: the same scan, on the
  // first call of the run only.
  void OnOpenedFromPushNotification(const PushPayload& payload);
  // A customer-support message grants nothing on the device: what support
  // restores arrives through the back end's inbox, so the push only asks for
  // an inbox read.
  void HandleCsPush(std::string_view jsonDataFromPush);
  void HandleCarnivalChallengeCsPush(std::string_view jsonDataFromPush);
  // An outside link: a web address opens in the browser when it is an
  // allowed https address (PushLinks); a link of the game's own scheme
  // "tarvello" is read into its query pairs, logged and dropped. Gives the
  // pairs of a "tarvello" link, nothing otherwise.
  std::vector<std::pair<std::string, std::string>> HandleDeeplink(std::string_view deeplink);

  bool pushOnce = true;

 private:
  void ScanPayload(const PushPayload& payload);
  void AskForInboxRead(std::string_view kind, std::string_view json);

  double lastIamDisable_ = -1.0;
};

}  // namespace analytics::variants
