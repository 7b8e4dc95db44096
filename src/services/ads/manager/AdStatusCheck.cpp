// CheckAdStatus: whether a placement's button is offered now, and the look
// of that button. Readiness and the connection are asked again wherever a
// decision needs them, so every decision reads the current values.

#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/StateID.h"
#include "contracts/Contract.h"
#include "contracts/ScreenHost.h"
#include "core/net/NetworkUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "services/ads/cappedtv/CappedTv.h"
#include "services/ads/interstitials/FreeSpin.h"
#include "services/ads/interstitials/Interstitials.h"
#include "services/ads/livedata/AdLiveData.h"
#include "services/ads/manager/AdManager.h"
#include "services/ads/system/AdsSystem.h"
#include "state/global/Global.h"

namespace ads::manager {

namespace {

using contracts::AdPlacement;
using engine::SetShown;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// A missing front counts as not ready, so with none the checks end in their not-ready branches
// instead of failing. The front is asked by the placement's name, not by the enum value.
bool Ready(AdPlacement placement) {
  system::AdsSystemManager* front = ManagerFront();
  return front && front->IsRewardedAdReady(std::string(contracts::AdPlacementName(placement)));
}

// The screen host's answer wins when it gives one; the network utility fills in only for an empty
// answer. The utility is still called each time, because value_or evaluates its argument first.
bool Online() {
  return contracts::Get<contracts::ScreenHost>().CheckInternetConnection().value_or(
      Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection());
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* l = label.get()) l->set_text(text);
}

// Switches the label's whole game object, not just its text.
void SetLabelShown(const engine::Ref<engine::ui::Text>& label, bool on) {
  if (engine::ui::Text* l = label.get()) SetShown(l->gameObject(), on);
}

// A remote percentage as the buttons show it: the remote amount, or the
// reward step's value when the data names none.
int ShownPercent(AdPlacement placement, int rewardStepValue) {
  const std::optional<double> amount = livedata::RewardAmountFor(placement);
  // Written as a negated >= so that NaN also falls back, since every comparison with NaN is false.
  // The upper bound keeps the cast below within int range.
  if (!amount || !(*amount >= 0) || *amount > 1e6) return rewardStepValue;
  // Truncates toward zero: 49.9 from the data is shown as 49.
  return static_cast<int>(*amount);
}

// ----- the looks -----

void LevelEarningLook(const LevelEarningBoosterObjects& o, bool enabled) {
  // The enabled and disabled objects are always switched as opposites, so one call leaves exactly
  // one side showing. The texts other than watchAndEarnText are not touched here.
  SetShown(o.adEnabledButtton.get(), enabled);
  SetShown(o.adEnabledButttonTextBg.get(), enabled);
  SetLabelShown(o.watchAndEarnText, enabled);
  SetShown(o.adDisabledButtton.get(), !enabled);
  SetShown(o.adDisabledButttonTextBg.get(), !enabled);
}

// While the wait runs the timer group is left as it is, so a countdown on show stays visible;
// otherwise it is hidden. This look never shows the group itself.
void CappedTvDisabledLook(const CappedTVObjects& o, bool waitRunning) {
  SetShown(o.adEnabledButtton.get(), false);
  SetShown(o.adDisabledButtton.get(), true);
  if (!waitRunning) SetShown(o.TimerGroup(), false);
}

void FreeSpinDisabledLook(const FreeSpinObjects& o) {
  SetShown(o.adEnabledButtton.get(), false);
  SetShown(o.adDisabledButtton.get(), true);
}

std::string SpeedUpText() {
  const int percent =
      ShownPercent(AdPlacement::Exterior_Upgrade_Speedup, Statics().reducePercentForExteriorUpgradeSpeedup);
  // The literal [50%] is the token to be replaced in the localised text, not the value shown. A
  // remote amount of 35.9 puts 35% in its place.
  return Localization::ReplaceLocalizeWithArabicFix("watchAndSpeedUp", "[50%]", std::to_string(percent) + "%");
}

// Moves the button to the selected item's reward button position, when the
// exterior screen has one.
void MoveToRewardPosition(const ExteriorUpgradeSpeedupObjects& o, engine::GameObject* button) {
  const int item = Statics().itemSelectedForExterior;
  // Item -1 means nothing is selected. The rewardButtonPos test must come before the call, since
  // calling an empty std::function throws.
  if (!button || item == -1 || !o.rewardButtonPos) return;
  // Only the position is copied; the button keeps its parent, and a null answer for the item
  // leaves it where it stands.
  if (engine::Transform* at = o.rewardButtonPos(item)) button->transform()->set_position(at->position());
}

// The closing step. A capped TV that gets here undecided is a fault worth an
// error line; with ads off from the server it gets here on every screen
// change by design, which a note says once per check.
AdStatus Closing(AdPlacement placement, AdManager* manager, bool adsOff = false) {
  // For every placement but the capped TV this step only answers Default and leaves the buttons as
  // they are.
  if (placement != AdPlacement::Capped_TV) return AdStatus::Default;
  if (manager) CappedTvDisabledLook(manager->cappedTVObjects, cappedtv::isTimerStartedForCappedTV());
  if (adsOff)
    engine::Log::Info(Tagged("CappedTV: ads are off from the server"));
  else
    engine::Log::Error(Tagged("CappedTV reached the closing step without a decision"));
  return AdStatus::Default;
}

// ----- by placement -----

AdStatus LevelEarningBooster(AdManager* manager) {
  // Without a manager the empty set stands in, so the code below finds absent references and skips
  // them rather than testing the manager at each step. Both operands are lvalues, so the scene's
  // set is referenced, not copied.
  static const LevelEarningBoosterObjects kNone;
  const LevelEarningBoosterObjects& o = manager ? manager->levelEarningBoosterObjects : kNone;
  // Readiness is asked before the connection, so an ad that is not ready answers limitOver even
  // when offline.
  if (!Ready(AdPlacement::Level_Earning_Booster)) {
    LevelEarningLook(o, false);
    if (engine::ui::Text* later = o.moreAdsLaterText.get()) {
      later->set_text(Localization::GetWithArabicFix("moreAdsLater"));
      // Only MiddleLeft is turned to MiddleRight, so a label with another alignment keeps it and
      // repeated checks change nothing more. The alignment is not turned back here if the language
      // changes later.
      if (Localization::IsArabicSelected() && later->alignment() == engine::ui::TextAnchor::MiddleLeft)
        later->set_alignment(engine::ui::TextAnchor::MiddleRight);
    }
    return AdStatus::limitOver;
  }
  // Both flags are false without a manager, so this placement can never answer available in a
  // scene that has none.
  const bool received = manager && manager->isLevelEarningBoosterReceived;
  const bool offered = manager && manager->isAdShownOnResultScreen;
  if (Online() && !received && Ready(AdPlacement::Level_Earning_Booster) && offered) {
    LevelEarningLook(o, true);
    if (manager) {
      const int percent =
          ShownPercent(AdPlacement::Level_Earning_Booster, Statics().rewardPercentForLevelEarningBooster);
      SetText(manager->levelResultStateBonusTextRef, "+" + std::to_string(percent) + "%");
    }
    return AdStatus::available;
  }
  // An ad that is ready online but already received, or not offered by the result screen, ends
  // here: the answer is Default and the buttons keep their look.
  if (Online() && Ready(AdPlacement::Level_Earning_Booster))
    return Closing(AdPlacement::Level_Earning_Booster, manager);
  LevelEarningLook(o, false);
  return AdStatus::unavailable;
}

AdStatus FreeCoins(AdManager* manager) {
  static const FreeCoinObjects kNone;
  const FreeCoinObjects& o = manager ? manager->freeCoinObjects : kNone;
  // Being offline only hides the offer wall's two buttons; the check goes on and decides the ad
  // button below.
  if (!Online()) {
    // Online, the offer wall's content is asked for by the offer wall itself.
    engine::Log::Info(Tagged("FreeCoins : no internet"));
    SetShown(o.offerWallEnableButton.get(), false);
    SetShown(o.offerWallDisableButton.get(), false);
  }
  if (Online() && Ready(AdPlacement::Free_Coins)) {
    engine::Log::Info(Tagged("FreeCoins : ad available"));
    SetShown(o.adDisabledButtton.get(), false);
    SetShown(o.adEnabledButtton.get(), true);
    return AdStatus::available;
  }
  // Reached with both true only if the connection or the readiness changed since the test above,
  // as each call asks afresh.
  if (Ready(AdPlacement::Free_Coins) && Online()) return Closing(AdPlacement::Free_Coins, manager);
  engine::Log::Info(Tagged("FreeCoins : ad not ready"));
  SetShown(o.adDisabledButtton.get(), true);
  return AdStatus::unavailable;
}

AdStatus ExteriorSpeedup(AdManager* manager) {
  static const ExteriorUpgradeSpeedupObjects kNone;
  const ExteriorUpgradeSpeedupObjects& o = manager ? manager->exteriorUpgradeSpeedupObjects : kNone;
  const bool itemSelected = Statics().itemSelectedForExterior != -1;
  if (!Ready(AdPlacement::Exterior_Upgrade_Speedup)) {
    SetShown(o.adEnabledButtonForExterior.get(), false);
    SetLabelShown(o.rewardInfoTextForEnableButton, false);
    // With no item selected there is no position to move to, so the disabled button and its text
    // stay as they were.
    if (!itemSelected) return AdStatus::limitOver;
    MoveToRewardPosition(o, o.adDisabledButtonForExterior.get());
    SetText(o.rewardInfoTextForDisableButton, SpeedUpText());
    return AdStatus::limitOver;
  }
  if (Online() && Ready(AdPlacement::Exterior_Upgrade_Speedup)) {
    SetShown(o.adEnabledButtonForExterior.get(), true);
    // Without a disabled button the answer is given at once, before the labels, the position and
    // the speed-up text are touched.
    if (!o.adDisabledButtonForExterior) return AdStatus::available;
    SetShown(o.adDisabledButtonForExterior.get(), false);
    SetLabelShown(o.rewardInfoTextForEnableButton, true);
    SetLabelShown(o.rewardInfoTextForDisableButton, false);
    if (!itemSelected) return AdStatus::available;
    MoveToRewardPosition(o, o.adEnabledButtonForExterior.get());
    SetText(o.rewardInfoTextForEnableButton, SpeedUpText());
    return AdStatus::available;
  }
  if (Ready(AdPlacement::Exterior_Upgrade_Speedup) && Online())
    return Closing(AdPlacement::Exterior_Upgrade_Speedup, manager);
  SetShown(o.adEnabledButtonForExterior.get(), false);
  SetLabelShown(o.rewardInfoTextForEnableButton, false);
  if (o.rewardInfoTextForDisableButton) SetText(o.rewardInfoTextForDisableButton, SpeedUpText());
  if (itemSelected) MoveToRewardPosition(o, o.adDisabledButtonForExterior.get());
  return AdStatus::unavailable;
}

bool ScreenHidesCappedTv(int screen) {
  for (StateID id : {StateID::LevelSelectionState, StateID::InGameState, StateID::PauseMenuState,
                     StateID::StoreMenuState, StateID::AchievementState})
    if (screen == static_cast<int>(id)) return true;
  return false;
}

// The group's visibility and the answer are decided separately: a screen that hides the group does
// not end the check, so the result can be available while the group is hidden. The feature switch
// does end it, before anything else is asked.
AdStatus CappedTv(AdManager* manager) {
  static const CappedTVObjects kNone;
  const CappedTVObjects& o = manager ? manager->cappedTVObjects : kNone;
  if (!cappedtv::IsCappedTvFeatureEnabled()) {
    engine::Log::Info(Tagged("CappedTV ad not enabled"));
    SetShown(o.ButtonGroup(), false);
    return AdStatus::unavailable;
  }
  const bool online = Online();
  if (!online) {
    SetShown(o.ButtonGroup(), false);
    engine::Log::Info(Tagged("CappedTV ad no internet"));
  } else if (ScreenHidesCappedTv(contracts::Get<contracts::ScreenHost>().currentStateID())) {
    SetShown(o.ButtonGroup(), false);
  } else if (manager && manager->capTVPos1) {
    // When no branch applies, for example because capTVPos1 is absent, the group keeps its current
    // visibility.
    SetShown(o.ButtonGroup(), true);
  }
  // Read once, so the test and the look that follows from it agree within this check.
  const bool waitRunning = cappedtv::isTimerStartedForCappedTV();
  // An exhausted quota with no wait running hides the timer group; with a wait running the group
  // is kept.
  if (cappedtv::IsDailyQuotaExhausted() || waitRunning) {
    engine::Log::Info("[Ads] [AdManager] CappedTV either Exhausted or timer started");
    CappedTvDisabledLook(o, waitRunning);
    return AdStatus::limitOver;
  }
  if (Online() && Ready(AdPlacement::Capped_TV)) {
    engine::Log::Info(Tagged("CappedTV rewardAdReady and timer not running"));
    SetShown(o.adDisabledButtton.get(), false);
    SetShown(o.adEnabledButtton.get(), true);
    SetShown(o.TimerGroup(), false);
    return AdStatus::available;
  }
  if (Online() && Ready(AdPlacement::Capped_TV)) return Closing(AdPlacement::Capped_TV, manager);
  engine::Log::Info(Tagged("CappedTV rewardAd not ready"));
  // waitRunning is false by now, since a running wait has already returned, so the timer group is
  // hidden too.
  CappedTvDisabledLook(o, waitRunning);
  return AdStatus::unavailable;
}

void MarkFreeSpin(bool available) {
  // The flag is stored as the text true or false, next to the placement name it belongs to, so the
  // two are written together.
  Global::placementName = std::string(contracts::AdPlacementName(AdPlacement::Free_Spin));
  Global::isAdAvailable = std::string(available ? "true" : "false");
}

AdStatus FreeSpin(AdManager* manager) {
  static const FreeSpinObjects kNone;
  const FreeSpinObjects& o = manager ? manager->freeSpinObjects : kNone;
  // The cool-down is tested before the connection, so it answers limitOver offline as well, and
  // the freeSpinTimer text is left alone, unlike in the other disabled cases.
  if (interstitials::isTimerStartedForCruseRoyalFreeSpin()) {
    FreeSpinDisabledLook(o);
    MarkFreeSpin(false);
    return AdStatus::limitOver;
  }
  if (!Online()) {
    FreeSpinDisabledLook(o);
    SetText(o.freeSpinTimer, "");
    // Closing answers Default for this placement, so being offline gives Default here, not
    // unavailable.
    return Closing(AdPlacement::Free_Spin, manager);
  }
  if (Ready(AdPlacement::Free_Spin)) {
    SetShown(o.adDisabledButtton.get(), false);
    SetShown(o.adEnabledButtton.get(), true);
    SetText(o.freeSpinFreeText, Localization::Get("free") + "!");
    SetText(o.freeSpinText, Localization::Get("spin"));
    MarkFreeSpin(true);
    return AdStatus::available;
  }
  FreeSpinDisabledLook(o);
  SetText(o.freeSpinTimer, "");
  MarkFreeSpin(false);
  return AdStatus::unavailable;
}

}  // namespace

AdStatus CheckAdStatus(AdPlacement placement) {
  // May be null. The check still runs then: the looks are skipped, and free coins, for example,
  // can still answer available.
  AdManager* manager = AdManager::instance();
  engine::Log::Info("<color=green>[STAR RESULT] ad type: " + std::string(contracts::AdPlacementName(placement)) +
                    "</color>");
  // Must come before the placement's branch, which reads the set's references. It also runs ahead
  // of the mode tests, so the set is built even when the answer is Default.
  if (manager) manager->EnsureBuilt(placement);
  // The sets are members of the manager, so one flag answers for all five log lines.
  const bool absent = manager == nullptr;
  engine::Log::Info(Tagged(std::string("Is Level Earning Booster Null ") + TrueFalse(absent)));
  engine::Log::Info(Tagged(std::string("Is Free Coins Null ") + TrueFalse(absent)));
  engine::Log::Info(Tagged(std::string("Is Exterior Upgrade Speedup Objects Null ") + TrueFalse(absent)));
  engine::Log::Info(Tagged(std::string("Is Free Spin Objects Null ") + TrueFalse(absent)));
  engine::Log::Info(Tagged(std::string("Is Capped TV Objects Null ") + TrueFalse(absent)));

  if (Global::OpenDemoLevel()) return AdStatus::Default;
  if (Global::isSuperChefGameMode || Global::isPelbinEventGameMode) return AdStatus::Default;
  if (!Global::isAdEnabledFromServer) {
    if (manager) {
      // The capped TV's set is built here whatever placement was asked, so that its group exists
      // and can be hidden by any check made while ads are off.
      manager->EnsureBuilt(AdPlacement::Capped_TV);
      SetShown(manager->cappedTVObjects.ButtonGroup(), false);
    }
    return Closing(placement, manager, /*adsOff=*/true);
  }
  switch (placement) {
    case AdPlacement::Level_Earning_Booster:
      return LevelEarningBooster(manager);
    case AdPlacement::Free_Coins:
      return FreeCoins(manager);
    case AdPlacement::Exterior_Upgrade_Speedup:
      return ExteriorSpeedup(manager);
    case AdPlacement::Capped_TV:
      return CappedTv(manager);
    case AdPlacement::Party_Bus:
      // This placement has no button set in the manager, so only the connection and the readiness
      // count, and no look is changed.
      return Online() && Ready(AdPlacement::Party_Bus) ? AdStatus::available : AdStatus::unavailable;
    case AdPlacement::Free_Spin:
      return FreeSpin(manager);
    default:
      // Capped_TV has its own case above, so what comes here answers Default and changes nothing.
      return Closing(placement, manager);
  }
}

}  // namespace ads::manager
