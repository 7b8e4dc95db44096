#pragma once
// The streak's lost popup with the restore's rewarded ad, and the restored
// popup. The lost popup opens over the main screen once its ladder has
// replayed the loss (StreakEventLadder.h).
//
// The lost popup offers the ad only while ads are left (watchAdLimit of the
// remote record, 0 or less for no limit, against the progress's
// adWatchedCount): the placement's reward hook restores every ad the back end
// grants, so the limit is kept here, before an ad is started. One ad per
// opening: a second tap waits for the first ad's answer, paid or not.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/streak/ui/StreakEventUi.h"

namespace events::streak::ui {

class StreakEventStreakLost : public StreakEventUi {
  TRV_COMPONENT(StreakEventStreakLost, "Corvane.Tarvello.StreakEvent.StreakEventStreakLost")

 public:
  engine::Ref<engine::ui::Button> btnWatch;
  engine::Ref<engine::ui::Image> btnWatchImg;
  engine::Ref<engine::ui::Button> btnClose;
  // The button's two looks: a sprite when the template names one, else its colour.
  std::string adBtnActiveSprite;
  std::string adBtnInActiveSprite;
  engine::Ref<StreakEventTooltip> streakEventTooltip;

  void OnEnable() override;
  void OnDisable() override;

  // Whether an ad may be offered now: ads left, online and one ready.
  static bool AdsLeft();
  bool AdButtonActive() const { return adButtonActive_; }
  void SetAdButton();
  // The ads' rewarded-ad-ready event while the popup is open: the button's look follows.
  void RewardedVideoAdReadyEvent();
  void OnWatchButtonTap();
  void OnCloseButtonTap();
  void OnWatchAdsRestored();
  void SetToolTip(const std::string& key);

 private:
  bool isButtonTapped_ = false;
  bool adButtonActive_ = false;
};

class StreakEventStreakRestored : public StreakEventUi {
  TRV_COMPONENT(StreakEventStreakRestored, "Corvane.Tarvello.StreakEvent.StreakEventStreakRestored")

 public:
  engine::Ref<engine::ui::Button> btnPlay;
  engine::Ref<engine::ui::Text> txtMilestoneNum;

  void OnEnable() override;
  void OnPlayButtonTap();
  bool OnBack() override;

 private:
  bool isButtonClicked_ = false;
};

}  // namespace events::streak::ui
