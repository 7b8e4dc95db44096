/*
 * Pays the reward of a watched rewarded ad and sends the analytics around it. The flow runs from
 * the tap report, through the attributes prepared when the ad is shown, to RewardForPlacement,
 * which pays amounts itself or calls the hook a feature attached, and ends with AfterBoosterClosed
 * restoring the music. Most reports pass only an event name, their details being written to Global
 * fields first, so the order of writes and sends matters. Flags shared with the ad manager are
 * reached through Statics for the run and through SceneFlag for the scene.
 */
#include "services/ads/rewarded/PlacementRewards.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/events/SlotMachine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "progression/results/LevelResultState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/ads/cappedtv/CappedTv.h"
#include "services/ads/interstitials/FreeSpin.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/rewarded/RewardedAds.h"
#include "services/ads/system/AdsSystem.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace ads::rewarded {

namespace {

using contracts::AdPlacement;
using contracts::AnalyticsEventName;

constexpr const char* kTag = "[Ads][AdManager]";

contracts::Analytics& Analytics() { return contracts::Get<contracts::Analytics>(); }
void Send(AnalyticsEventName name) { Analytics().SendAnalyticsEvent(name); }

// Empty when no ad front is in use, so the reports still go out, without a network name.
std::string Network() {
  system::AdsSystemManager* front = FrontInUse();
  return front ? front->CurrentNetworkName() : std::string();
}

std::string PlacementText(AdPlacement placement) { return std::string(contracts::AdPlacementName(placement)); }

// The currency_sourced report of an ad's coins or gems, each added to the
// player's monetised collection.
void SourceBlock(int coins, int gems, const std::string& label) {
  // This only reports the amount and books it as monetised. The callers credit the player's
  // balance themselves beforehand, through GameManagerWallet::Add.
  GameManagerWallet::AddMonetized(coins, gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = label;
  GameManagerWallet::ReportSourced(coins, gems, {"Ad View Completion Reward", Network()});
}

// The placement name stays in Global after the event, where later reports can still read it.
void CompletionBlock(const std::string& placementName) {
  Global::placementName = placementName;
  Send(AnalyticsEventName::incent_video_playback_finished);
}

// Sets only the first attribute and the metric. Attributes 3 and 4 stay as last written, so a
// caller that needs them empty or changed must do that before calling.
void RewardedBlock(double metric, const std::string& attrib1) {
  Global::CustomMatric1 = metric;
  Global::CustomAttrib1 = attrib1;
  Send(AnalyticsEventName::ad_rewarded);
}

// Overwrites ad_placement_type, so a value that a placement sets earlier for its hook lasts only
// until this call.
void WatchBlock(const std::string& placementType, int reward, const std::string& rewardType) {
  Global::ad_placement_type = placementType;
  Global::ad_reward = reward;
  Global::ad_reward_type = rewardType;
  Analytics().SendFirebaseEvent(AnalyticsEventName::n_ad_watch);
}

// Without a main menu the message is dropped; the reward itself does not depend on it.
void Notify(const std::string& title, const std::string& text) {
  if (MainMenuState* menu = MainMenuState::instance()) menu->DisplayNotificationPopUp(true, title, text);
}

// stoi reads the leading number, so "250 coins" gives 250. Text without a number and a number too
// large for int both throw, and both count as 0 here.
int NumberIn(const engine::Ref<engine::ui::Text>& label) {
  engine::ui::Text* text = label.get();
  if (!engine::IsAlive(text)) return 0;
  try {
    return std::stoi(text->text());
  } catch (const std::exception&) {
    return 0;
  }
}

// The result screen's coins: the doubling ad's coins go to the wallet and to
// the screen's total, and the screen's doubling buttons go away.
void UpdateLevelResultTotalCoins(int coinValue) {
  // The wallet is credited before anything on the screen is looked at, so the coins are paid even
  // with no engine, no scene or no label.
  GameManagerWallet::Add(contracts::Currency::Coins, coinValue, {"Ad View Completion Reward"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (!engine::Engine::TryCurrent()) return;
  engine::Ref<engine::ui::Text> totalLabel;
  if (manager::AdManager* scene = manager::AdManager::instance()) {
    manager::LevelEarningBoosterObjects& set = scene->levelEarningBoosterObjects;
    for (engine::Ref<engine::GameObject>* button :
         {&set.adEnabledButtton, &set.adDisabledButtton, &set.adEnabledButttonTextBg, &set.adDisabledButttonTextBg})
      if (engine::GameObject* go = button->get(); engine::IsAlive(go)) go->SetActive(false);
    totalLabel = set.totalBalanceLabel;
  }
  // The scene's own label is preferred; the result screen is searched only when that one is
  // missing or destroyed.
  if (!engine::IsAlive(totalLabel.get()))
    if (LevelResultState* result = engine::FindObjectOfType<LevelResultState>(true))
      totalLabel = result->totalBalanceLabel;
  // The new total is the number on the label plus the reward, not the wallet's balance. The sum is
  // made in 64 bits: 2147483000 + 1000 shows 2147484000, which an int could not hold.
  if (engine::ui::Text* label = totalLabel.get(); engine::IsAlive(label))
    label->set_text(std::to_string(static_cast<int64_t>(NumberIn(totalLabel)) + coinValue));
}

// An empty function counts as no hook, since calling it would throw. callerWaits changes nothing
// but the warning: with it set, a missing hook is passed over silently. The reward switch does not
// look at the result, so its reports go out with or without a hook.
bool CallHook(AdPlacement placement, const std::map<AdPlacement, std::function<void()>>& hooks, bool callerWaits) {
  if (auto it = hooks.find(placement); it != hooks.end() && it->second) {
    it->second();
    return true;
  }
  if (!callerWaits)
    engine::Log::Warning(std::string(kTag) + " " + PlacementText(placement) +
                         ": no feature attached its reward; nothing is paid");
  return false;
}

// The back end's amount for a placement whose reward is an amount, as a
// whole number (truncated); none, with a log line, when the claim's answer
// named none or one that is no usable number: nothing is paid then.
std::optional<int> GrantedWhole(AdPlacement placement, const std::optional<double>& amount) {
  // The range is tested before the cast because converting a NaN or an oversized double to int is
  // undefined. 12.9 becomes 12 and 0 is accepted as an amount of nothing, while -0.5 is refused.
  if (amount && std::isfinite(*amount) && *amount >= 0 && *amount <= std::numeric_limits<int32_t>::max())
    return static_cast<int>(std::trunc(*amount));
  engine::Log::Warning(std::string(kTag) + " " + PlacementText(placement) +
                       ": the back end named no amount for the granted reward; nothing is paid");
  return std::nullopt;
}

void ClearBoosterGuards() {
  manager::AdManagerStatics& f = manager::Statics();
  f.isAdForExteriorUpgradeClicked = false;
  f.isAdForInteriorUpgradeClicked = false;
  f.isAdForLevelEarningClicked = false;
}

// No menu host and a screen not listed here both report as the city map.
std::string CurrentScreenName() {
  MenuSystem* host = MenuSystem::instance();
  if (!host) return "city_map";
  switch (host->CurrentStateID()) {
    case StateID::LevelSelectionState:
      return "lvl_complete_screen";
    case StateID::UpgradeMenuState:
      return "interior_upgrade_screen";
    case StateID::ExteriorUpgradeState:
      return "exterior_upgrade_screen";
    default:
      return "city_map";
  }
}

}  // namespace

// The interior label depends on what is being upgraded. The show step and the reward step both
// take it from here, so their events carry the same text.
std::string TapLabelOf(AdPlacement placement, const FlowContext& context) {
  switch (placement) {
    case AdPlacement::Level_Earning_Booster:
      return "Level Earning Booster";
    case AdPlacement::Free_Coins:
      return "Free Coins";
    case AdPlacement::Exterior_Upgrade_Speedup:
      return "Exterior Upgrade Speedup";
    case AdPlacement::Interior_Upgrade_Speedup:
      return context.isForIngredient ? "Speed_Up_for_Ingredient_Upgrade" : "Speed_Up_for_Equipment_Upgrade";
    case AdPlacement::Capped_TV:
      return "Capped TV";
    case AdPlacement::Party_Bus:
      return "Party Bus";
    default:
      return PlacementText(placement);
  }
}

// The label has to be in Global before the send, which passes the event name alone. zeroed also
// clears the sourced experience first.
void WriteTapAnalytics(const std::string& label, bool zeroed) {
  if (zeroed) Global::xpSourced = 0;
  Global::pitchID = label;
  Send(AnalyticsEventName::swrve_ads_tapped);
}

// Attributes 1, 3 and 4 are collected in locals and written together at the end, so a placement
// that leaves one out clears it and does not inherit the previous ad's value.
void WriteShowStepAnalytics(AdPlacement placement, const FlowContext& context, bool wasWatched) {
  if (placement == AdPlacement::Level_Earning_Booster) WriteTapAnalytics("Level Earning Booster", false);
  if (placement == AdPlacement::LTD_OTD_Rewards)
    engine::Log::Info(std::string(kTag) + " LTD_OTD_Rewards: ad watched (showing rewarded ad).");
  Global::placementName = PlacementText(placement);
  std::string attrib1, attrib3, attrib4;
  // Empty means "leave the metric alone", which differs from 0: Daily_Reward writes 0, while
  // Free_Coins keeps whatever CustomMatric1 held.
  std::optional<double> metric;
  switch (placement) {
    case AdPlacement::Level_Earning_Booster:
      attrib1 = "Post_lvl_multiplier";
      break;
    case AdPlacement::Free_Coins:
      attrib1 = "Free_Coins";
      break;
    case AdPlacement::Exterior_Upgrade_Speedup: {
      attrib1 = "Speed_Up_for_External_Upgrade";
      // The run's name and level are the starting values. A catalogue record always replaces the
      // level, but the name only when the run has none: run name "Roof" at level 2 with a record
      // "Awning" at level 3 reports "Roof" and "3".
      const manager::AdManagerStatics& run = manager::Statics();
      attrib3 = run.analyticsNameForExterior;
      attrib4 = std::to_string(run.upgradeLevelForExterior);
      if (const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, run.itemSelectedForExterior)) {
        if (attrib3.empty()) attrib3 = record->name;
        attrib4 = std::to_string(record->upgradeLevel);
      }
      break;
    }
    case AdPlacement::Interior_Upgrade_Speedup:
      attrib1 = TapLabelOf(placement, context);
      attrib3 = context.upgradeName;
      attrib4 = std::to_string(context.upgradeLevel);
      break;
    case AdPlacement::Rvf_Energy_Regain:
      metric = 1.0;
      attrib1 = "rvf_life";
      break;
    case AdPlacement::Streak_Event_Restore:
      metric = 0;
      attrib1 = "streak";
      attrib3 = "0";
      break;
    case AdPlacement::Daily_Reward:
      metric = 0;
      break;
    case AdPlacement::Rolling_Offers: {
      metric = 0;
      attrib1 = "rolling_offer";
      MenuSystem* host = MenuSystem::instance();
      // Only the main menu state counts as the city map; every other screen, and a missing host,
      // reports as the level map.
      attrib3 = host && host->CurrentStateID() == StateID::MainMenuState ? "city_map" : "lvl_map";
      break;
    }
    case AdPlacement::Kinoa:
      metric = 0;
      attrib1 = "kinoa";
      break;
    case AdPlacement::Vored:
      metric = 0;
      attrib1 = "vored";
      break;
    case AdPlacement::Capped_TV:
      attrib1 = "Free_Gems";
      attrib3 = CurrentScreenName();
      break;
    case AdPlacement::Party_Bus:
      attrib1 = "Party_bus";
      break;
    case AdPlacement::LTD_OTD_Rewards:
      attrib1 = "LTD_OTD_Rewards";
      break;
    default:
      break;
  }
  if (metric) Global::CustomMatric1 = *metric;
  Global::CustomAttrib1 = attrib1;
  Global::CustomAttrib3 = attrib3;
  Global::CustomAttrib4 = attrib4;
  if (placement == AdPlacement::Streak_Event_Restore || placement == AdPlacement::Rolling_Offers)
    engine::Log::Error(PlacementText(placement) + " ad_waswatched  Global.CustomAttrib3 " + attrib3);
  // With wasWatched false the Global fields are still prepared and only this event is held back.
  // The tap event for the level earning booster, sent at the top, does not depend on it.
  if (wasWatched) Send(AnalyticsEventName::ad_waswatched);
}

// Returns false only when a placement paid by amount has no usable one; then nothing is paid,
// reported, counted or saved. Otherwise it returns true, even when a hook was missing. Calling it
// twice for one ad pays twice, as nothing here remembers an ad already rewarded.
bool RewardForPlacement(AdPlacement placement, const FlowContext& context,
                        const std::map<AdPlacement, std::function<void()>>& hooks, bool callerWaits,
                        const std::optional<double>& grantedAmount) {
  manager::AdManagerStatics& flags = manager::Statics();
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  // Comes before the amount check so that the guards are released even when the function leaves
  // without paying.
  ClearBoosterGuards();
  // The placements whose reward is an amount pay the back end's.
  std::optional<int> granted;
  if (placement == AdPlacement::Level_Earning_Booster || placement == AdPlacement::Free_Coins ||
      placement == AdPlacement::Exterior_Upgrade_Speedup || placement == AdPlacement::Capped_TV) {
    granted = GrantedWhole(placement, grantedAmount);
    if (!granted) return false;
  }
  // Sent for every placement that gets this far, including those that fall to the default case and
  // pay nothing here.
  Send(AnalyticsEventName::swrve_ads_completedToPlay);
  const std::string name = PlacementText(placement);

  switch (placement) {
    // The percent is applied in 64 bits, since the product can pass the int range before the
    // division. A basic amount of 1500 at 200 percent gives 3000, and 15 at 150 gives 22 because
    // the division drops the fraction. The clamp keeps the result between 0 and the largest int.
    case AdPlacement::Level_Earning_Booster: {
      SceneFlag(&manager::AdManager::isLevelEarningBoosterReceived) = true;
      // The back end's percent of the level's coins.
      const int coins = static_cast<int>(std::clamp<std::int64_t>(
          static_cast<std::int64_t>(flags.levelEarningBasicAmount) * *granted / 100, 0, INT32_MAX));
      flags.rewardAmountForLevelEarningBooster = coins;
      // This call also credits the wallet, so a separate Add here would pay the coins twice.
      UpdateLevelResultTotalCoins(coins);
      SourceBlock(coins, 0, "Level Earning Booster");
      CompletionBlock(name);
      // Cleared because RewardedBlock leaves these two as the show step wrote them.
      Global::CustomAttrib3 = "";
      Global::CustomAttrib4 = "";
      RewardedBlock(coins, "Post_lvl_multiplier");
      WatchBlock(name, coins, "Coins");
      break;
    }
    case AdPlacement::Free_Coins: {
      const int coins = *granted;
      GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Ad View Completion Reward"});
      PlayerExperience::IncreaseXPForSourceAndSync();
      Notify(Localization::Get("hurray"),
             "\n" + Localization::Get("youEarned") + " " + std::to_string(coins) + " " + Localization::Get("coins"));
      ads.CheckAdStatus(AdPlacement::Free_Coins);
      SourceBlock(coins, 0, "Free Coins");
      CompletionBlock(name);
      Global::CustomAttrib3 = "";
      Global::CustomAttrib4 = "";
      RewardedBlock(coins, "Free_Coins");
      WatchBlock(name, coins, "Coins");
      // The saved flag lets the missions check run only for the first free coins earned while it
      // is unset. It is set before the check is called.
      if (!Global::isEarnedFromStoreFreeSection()) {
        Global::set_isEarnedFromStoreFreeSection(true);
        contracts::Get<contracts::Missions>().CheckFreeCoinsEarnedFromStore();
      }
      break;
    }
    case AdPlacement::Exterior_Upgrade_Speedup: {
      // The screen's answer takes the back end's percent off; the report
      // says how much, in minutes, measured before it does.
      flags.reducePercentForExteriorUpgradeSpeedup = *granted;
      const int seconds = UpgradeManager::ExteriorSpeedUpSeconds(Global::cityID, ads.itemSelectedForExterior(),
                                                                 reducePercentForExteriorUpgradeSpeedup());
      ads.CheckAdStatus(AdPlacement::Exterior_Upgrade_Speedup);
      CompletionBlock(name);
      RewardedBlock(UpgradeManager::SpeedUpMetricMinutes(seconds), "Speed_Up_for_External_Upgrade");
      WatchBlock(name, 0, "Speed_Up");
      break;
    }
    case AdPlacement::Capped_TV: {
      SceneFlag(&manager::AdManager::isAdForCappedTVClicked) = false;
      const int gems = *granted;
      GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Ad View Completion Reward"});
      PlayerExperience::IncreaseXPForSourceAndSync();
      SourceBlock(0, gems, "Capped TV");
      // Read again when the reward is paid, so it names the screen open now, which may differ from
      // the one open when the ad was shown.
      Global::CustomAttrib3 = CurrentScreenName();
      Global::CustomAttrib4 = "";
      RewardedBlock(gems, "Free_Gems");
      WatchBlock(name, gems, "Gem");
      Notify(Localization::Get("hurray"), "\n" + Localization::Get("youEarned") + " " + std::to_string(gems) + " " +
                                              Localization::Get(gems == 1 ? "singleGem" : "gems"));
      // The feature hears of the ad before the state is refreshed, so the refresh works on
      // whatever that call changed.
      cappedtv::OnCappedTvAdRewarded();
      ads.RefreshCappedTVAdState();
      CompletionBlock(name);
      break;
    }
    case AdPlacement::Party_Bus:
      SceneFlag(&manager::AdManager::isAdForPartyBusClicked) = false;
      // Remembered until AfterBoosterClosed, which uses it to decide whether the main music has to
      // start again.
      SceneFlag(&manager::AdManager::isPartyBusBoosterReceived) = true;
      // In place while the hook runs; WatchBlock then replaces it with the placement's own name.
      Global::ad_placement_type = "Party Bus";
      CallHook(placement, hooks, callerWaits);
      CompletionBlock("Party Bus");
      WatchBlock(name, 0, "send bus");
      break;
    case AdPlacement::Free_Spin: {
      SceneFlag(&manager::AdManager::isAdForFreeSpinClicked) = false;
      SceneFlag(&manager::AdManager::isCasinoBoosterReceived) = true;
      Global::ad_placement_type = "Free Spin";
      interstitials::StartFreeSpinCoolDown();
      // The ad pays for the spin: a spend of nothing, reported as one.
      GameManagerWallet::ReportSpent(0, 0, {"SlotMachine_AD", "null"});
      contracts::SlotMachine& machine = contracts::Get<contracts::SlotMachine>();
      // The combo is drawn and handed over before the roll starts, as DoRoll takes no argument of
      // its own.
      machine.SetComboType(engine::Random::Range(0.0f, 100.0f));
      machine.DoRoll();
      Global::citymapEventsCashType = Global::CitymapEventCashType::Ad;
      Global::coin_used_for_conversion = 0;
      ads.CheckAdStatus(AdPlacement::Free_Spin);
      CompletionBlock(name);
      RewardedBlock(0, "Party_bus");
      WatchBlock(name, 1, "spin");
      break;
    }
    case AdPlacement::Interior_Upgrade_Speedup: {
      CompletionBlock(name);
      // Attributes 3 and 4 are not touched here, so the upgrade name and level from the show step
      // go out with this event too.
      Global::CustomAttrib1 = TapLabelOf(placement, context);
      Global::CustomMatric1 = 10.0;
      Send(AnalyticsEventName::ad_rewarded);
      flags.isAdForInteriorUpgradeClicked = false;
      engine::Log::Info("Interior_Upgrade_Speedup");
      CallHook(placement, hooks, callerWaits);
      WatchBlock(context.isForIngredient ? "Interior_Upgrade_Speedup" : "Equipment_Upgrade_Speedup", 0, "Speed_Up");
      break;
    }
    case AdPlacement::Rvf_Energy_Regain:
      Global::placementName = name;
      Send(AnalyticsEventName::incent_video_playback_finished);
      Send(AnalyticsEventName::ad_rewarded);
      engine::Log::Error(name);
      // The rewarded event is sent before the hook and the watch event after it, so whatever a
      // hook writes to the Global fields cannot alter the first.
      CallHook(placement, hooks, callerWaits);
      WatchBlock(name, 1, "Life_Regain");
      break;
    case AdPlacement::Streak_Event_Restore:
      // The fields are written out one by one because this path does not use the shared blocks;
      // each must be set before the send below.
      Global::CustomAttrib4 = "";
      Global::CustomMatric1 = 0;
      Global::placementName = name;
      Global::CustomAttrib1 = "streak";
      Global::CustomAttrib3 = "0";
      Send(AnalyticsEventName::ad_rewarded);
      engine::Log::Error(name + " ad_rewarded Global.CustomAttrib3 0");
      CallHook(placement, hooks, callerWaits);
      WatchBlock(name, 1, "Streak_Restore");
      break;
    case AdPlacement::Daily_Reward:
      // Paid on its own reward event like every other ad, never on a close.
      Global::CustomMatric1 = 0;
      Global::placementName = name;
      Global::CustomAttrib1 = "";
      Global::CustomAttrib3 = "";
      Global::CustomAttrib4 = "";
      Send(AnalyticsEventName::ad_rewarded);
      engine::Log::Error(name);
      CallHook(placement, hooks, callerWaits);
      WatchBlock(name, 1, "Daily_Reward");
      break;
    case AdPlacement::Kinoa:
      Global::CustomAttrib4 = "";
      Global::CustomMatric1 = 0;
      Global::placementName = name;
      Global::CustomAttrib1 = "Kinoa";
      Send(AnalyticsEventName::ad_rewarded);
      CallHook(placement, hooks, callerWaits);
      WatchBlock(name, 1, "Kinoa");
      break;
    // These two send no rewarded or watch event from here; their hook is the whole of the reward.
    case AdPlacement::Rolling_Offers:
    case AdPlacement::Vored:
      CallHook(placement, hooks, callerWaits);
      break;
    case AdPlacement::LTD_OTD_Rewards:
      // Released before the hook runs, so the hook already sees the placement as no longer in
      // progress.
      flags.isAdForLTDOTDRewardsClicked = false;
      engine::Log::Info(std::string(kTag) + " LTD_OTD_Rewards: ad watched (reward given callback).");
      CallHook(placement, hooks, callerWaits);
      break;
    default:
      break;
  }

  // The count goes up before the save, and both come after the switch, so the save is asked for
  // once the reward and the new count are in place. Placements without a case of their own are
  // counted as well.
  ads.set_TotalAdsViewedCount(ads.TotalAdsViewedCount() + 1);
  contracts::Get<contracts::CloudSave>().SavePropertiesData();
  return true;
}

// Does nothing unless a party bus or free spin reward was given since the last call. Without a
// scene both references are the same spare flag, which reads false, so it returns at once.
void AfterBoosterClosed() {
  bool& bus = SceneFlag(&manager::AdManager::isPartyBusBoosterReceived);
  bool& casino = SceneFlag(&manager::AdManager::isCasinoBoosterReceived);
  if (!bus && !casino) return;
  // Both flags are cleared before the screen is checked, so a close on the casino screens uses
  // them up and a later close elsewhere does not restart the music.
  bus = false;
  casino = false;
  MenuSystem* host = MenuSystem::instance();
  // A missing menu host counts as the main menu, so the main music is started.
  const StateID screen = host ? host->CurrentStateID() : StateID::MainMenuState;
  if (screen == StateID::SlotMachineState || screen == StateID::CasinoState) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  engine::Log::Error("Playing BG_Music Main From Here. CurrentStateID=> " + std::to_string(static_cast<int>(screen)));
}

bool CappedTvWaitRunning() { return cappedtv::isTimerStartedForCappedTV(); }
bool FreeSpinCoolDownRunning() { return interstitials::isTimerStartedForCruseRoyalFreeSpin(); }

// Lets callers read or write a scene flag without checking for a scene. Without one they get a
// shared spare that is reset on each call, so a true written there reads false the next time. Take
// the reference fresh for each use: it points into the scene's manager and must not be kept beyond
// that object's life.
bool& SceneFlag(bool manager::AdManager::*flag) {
  static bool spare = false;
  manager::AdManager* scene = engine::Engine::TryCurrent() ? manager::AdManager::instance() : nullptr;
  if (!scene) {
    spare = false;
    return spare;
  }
  return scene->*flag;
}

}  // namespace ads::rewarded
