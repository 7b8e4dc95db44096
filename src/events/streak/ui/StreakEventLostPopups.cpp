/*
 * Runs the popup shown for a lost streak and the one shown after its restore. A tap on the watch
 * button starts a rewarded ad; the restore comes back through onWatchedAdRestore, which swaps the
 * first popup for the second. Closing the lost popup, or leaving the restored one, raises
 * checkStreakStatus, which the main screen answers by setting up its ladder again.
 */
#include "events/streak/ui/StreakEventLostPopups.h"

#include <memory>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "events/streak/StreakConfig.h"
#include "events/streak/StreakProgress.h"
#include "events/streak/StreakService.h"
#include "events/streak/ui/StreakEventUiManager.h"

namespace events::streak::ui {

namespace {

using K = contracts::StreakEventPopup;

StreakManager* Manager() {
  // Null when the contract is served by a class other than StreakService, so callers check the
  // result before use.
  auto* service = dynamic_cast<StreakService*>(&contracts::Get<contracts::StreakEvent>());
  return service ? &service->manager() : nullptr;
}

void SetNumber(engine::ui::Text* label, int value) {
  if (label) label->set_text(std::to_string(value));
}

}  // namespace

// --- The lost popup ---

void StreakEventStreakLost::OnEnable() {
  if (StreakManager* manager = Manager())
    manager->onWatchedAdRestore.Add(engine::Delegate<>::Bind(this, &StreakEventStreakLost::OnWatchAdsRestored));
  // RewardedAdReady may give null, so the subscription is optional here and in OnDisable.
  if (engine::Event<>* ready = contracts::Get<contracts::Ads>().RewardedAdReady())
    ready->Add(engine::Delegate<>::Bind(this, &StreakEventStreakLost::RewardedVideoAdReadyEvent));
  isButtonTapped_ = false;
  if (StreakEventTooltip* tooltip = streakEventTooltip.get()) tooltip->gameObject()->SetActive(false);
  SetAdButton();
}

void StreakEventStreakLost::OnDisable() {
  if (StreakManager* manager = Manager())
    manager->onWatchedAdRestore.Remove(engine::Delegate<>::Bind(this, &StreakEventStreakLost::OnWatchAdsRestored));
  if (engine::Event<>* ready = contracts::Get<contracts::Ads>().RewardedAdReady())
    ready->Remove(engine::Delegate<>::Bind(this, &StreakEventStreakLost::RewardedVideoAdReadyEvent));
}

void StreakEventStreakLost::RewardedVideoAdReadyEvent() {
  engine::Log::Info("[Ads] Ad Loaded Event Callback received in Streak Event");
  SetAdButton();
}

bool StreakEventStreakLost::AdsLeft() {
  StreakManager* manager = Manager();
  // The limit comes from the manager's config, or from the current remote record when there is no
  // manager. With a limit of 3, a count of 2 still allows an ad and a count of 3 does not.
  // Connection and ad readiness are checked by the callers.
  const int limit =
      manager ? manager->world().config().watchAdLimit : StreakEventFirebaseDataHandler::Current().watchAdLimit;
  return limit <= 0 || StreakProgress::Progress().adWatchedCount < limit;
}

void StreakEventStreakLost::SetAdButton() {
  // This decides the look only: a tap on the grey button still reaches OnWatchButtonTap, which
  // checks again and answers with a tooltip.
  adButtonActive_ =
      AdsLeft() && MenuSystem::CheckInternetConnection() &&
      contracts::Get<contracts::Ads>().IsRewardedAdAvailable(contracts::AdPlacement::Streak_Event_Restore);
  if (engine::ui::Image* look = btnWatchImg.get()) {
    const std::string& sprite = adButtonActive_ ? adBtnActiveSprite : adBtnInActiveSprite;
    if (!sprite.empty()) look->set_sprite(engine::Sprites::Get(sprite));
    look->set_color(adButtonActive_ ? engine::Color{0.30f, 0.69f, 0.31f, 1.0f}
                                    : engine::Color{0.55f, 0.55f, 0.55f, 1.0f});
  }
}

void StreakEventStreakLost::SetToolTip(const std::string& key) {
  StreakEventTooltip* tooltip = streakEventTooltip.get();
  if (!tooltip) return;
  tooltip->gameObject()->SetActive(true);
  tooltip->SetTooltipText(key);
}

void StreakEventStreakLost::OnWatchButtonTap() {
  PlayTap();
  if (MenuSystem::isBackDisabled || isButtonTapped_) return;
  if (AdsLeft()) {
    if (!MenuSystem::CheckInternetConnection()) {
      SetToolTip(kTooltipNoInternet);
      SetAdButton();
      return;
    }
    contracts::Ads& ads = contracts::Get<contracts::Ads>();
    if (ads.IsRewardedAdAvailable(contracts::AdPlacement::Streak_Event_Restore)) {
      // Set before the ad starts, so a second tap returns at the top; OnEnable clears it.
      isButtonTapped_ = true;
      SetAdButton();
      // The placement's hook restores the streak once the back end granted
      // the ad and tells this popup through onWatchedAdRestore; a refused or
      // unfinished ad leaves the streak lost and the popup open.
      engine::Ref<StreakEventStreakLost> self(this);
      // The answer can arrive after the popup is gone, hence the captured Ref and the IsAlive
      // check before touching it.
      ads.ShowRewardedAd(contracts::AdPlacement::Streak_Event_Restore, [self](bool granted) {
        if (!granted) engine::Log::Info("[Streak] the restore's ad paid nothing; the streak stays lost");
        if (engine::IsAlive(self.get())) self->SetAdButton();
      });
      return;
    }
  }
  // Reached both when the limit is used up and when no ad is ready.
  SetToolTip(kTooltipNoAd);
  SetAdButton();
}

void StreakEventStreakLost::OnCloseButtonTap() {
  PlayTap();
  if (MenuSystem::isBackDisabled) return;
  if (StreakManager* manager = Manager()) manager->checkStreakStatus.Invoke();
  DisablePopup();
}

void StreakEventStreakLost::OnWatchAdsRestored() {
  if (!IsGameobjectActive()) return;
  // checkStreakStatus is not raised here, because the restored popup raises it when the player
  // leaves it.
  DisablePopup();
  StreakEventUiManager::Instance().ShowPopup(K::progressRestored, nullptr);
}

// --- The restored popup ---

void StreakEventStreakRestored::OnEnable() {
  isButtonClicked_ = false;
  SetNumber(txtMilestoneNum.get(), StreakProgress::Progress().milestoneNum);
}

void StreakEventStreakRestored::OnPlayButtonTap() {
  PlayTap();
  OnBack();
}

bool StreakEventStreakRestored::OnBack() {
  if (isButtonClicked_) return false;
  const bool closed = StreakEventUi::OnBack();
  if (!closed) return false;
  // Set only after the base class agreed to close, so a refused attempt can be repeated, while a
  // call after a successful one cannot raise checkStreakStatus twice.
  isButtonClicked_ = true;
  if (StreakManager* manager = Manager()) manager->checkStreakStatus.Invoke();
  return closed;
}

}  // namespace events::streak::ui
