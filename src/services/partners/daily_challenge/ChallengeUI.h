#pragma once
// The daily challenge's screens (DailyChallengeUIManager): the scene's
// registry that makes each screen once, on first need, shows it and hands
// the back key to the last one shown; and the one screen class, whose
// buttons run the follow-ups of DailyChallengeService for its kind.
//
// Each screen is a copy of the template the view table
// "DailyChallenge/DailyChallengePrefabNameSO" names for its kind (the
// templates are the scenes', scenes/dailychallengeviews). SceneScreens is the service's port onto the current
// scene's registry: a scene without one, or without a screen of a kind,
// leaves the service to run that kind's follow-up itself.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/partners/daily_challenge/DailyChallengeService.h"

namespace partners::daily_challenge {

class DailyChallengeLevelDialogueUIView;

// The view table: each screen kind's template name.
inline constexpr std::string_view kDailyChallengeSOPath = "DailyChallenge/DailyChallengePrefabNameSO";
// The template the table names for the kind; empty for none.
std::string TemplateNameOf(Screen kind);

class DailyChallengeUIView : public engine::Behaviour {
  TRV_COMPONENT(DailyChallengeUIView, "Corvane.DailyChallenge.UI.View.DailyChallengeUIView")
 public:
  Screen kind = Screen::Announcement;
  // The close cross; the continue (or retry, or give-up) button; the
  // confirmation's go-back button.
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> continueBtn;
  engine::Ref<engine::ui::Button> goBackBtn;
  // The reward screen's figure: what the partner paid.
  engine::Ref<engine::ui::Text> rewardText;

  // --- The announcement ---
  // Play (to the street's next level), okay (once the day's or the month's
  // play is over) and the play button's stand-in for a street fully won, in
  // one place: one of them shows.
  engine::Ref<engine::ui::Button> playButton;
  engine::Ref<engine::ui::Button> okayButton;
  engine::Ref<engine::GameObject> disabledPlayButton;
  // The offer; the month's earnings against its cap, as text and as a bar.
  engine::Ref<engine::ui::Text> infomessageText;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Image> milestoneFillAmount;
  // Why there is no play: at most one shows.
  engine::Ref<engine::GameObject> outOfAttemptsTxt;
  engine::Ref<engine::GameObject> dailyRewardsClaimedTxt;
  engine::Ref<engine::GameObject> monthlyRewardsClaimedTxt;
  // The time left in the month and, once the day's play is over (its wins
  // or attempts used), in the day.
  engine::Ref<engine::ui::Text> monthlyTimerText;
  engine::Ref<engine::ui::Text> dailyTimerText;
  void OnMonthlyTimerActive(engine::TimeSpan left);
  void OnDailyActiveTimer(engine::TimeSpan left);
  // Closes it with the level map brought to the street's next level.
  void OnPlayButtonClicked();
  void OnOkayButtonClicked();

  void OnEnable() override;
  void OnDisable() override;
  void ShowPopup(int rewardEarned, std::function<void()> onDone);
  // Hides it, takes it off the shown list and runs the close action once.
  void DisablePopup();
  // The back key, the close cross and the continue button: false while
  // hidden or while the back key is blocked (the connecting screen blocks
  // it), else the screen closes and its follow-up runs.
  bool OnBack();
  // The close cross: as the back key, with the tap's sound when it closes.
  // On the confirmation before a staked level is given up, the back key and
  // the cross go back to the level as its keep-playing button does: only
  // its quit button gives the stake up.
  void OnCloseTapped();
  void OnGoBackTapped();
  // The confirmation's quit button: the stake given up, settled as lost.
  void OnQuitTapped();
  void SetUI();

 private:
  void SetAnnouncementUI();
  std::function<void()> onClosePopUp_;
  int rewardEarned_ = 0;
};

class DailyChallengeUIManager : public engine::Behaviour {
  TRV_COMPONENT(DailyChallengeUIManager, "Corvane.DailyChallenge.UI.Manager.DailyChallengeUIManager")
 public:
  static DailyChallengeUIManager* Instance();

  // Makes the level map's dialogue (hidden) under a level's holder.
  std::function<DailyChallengeLevelDialogueUIView*(engine::Transform* holder)> buildDialogue;
  std::vector<Screen> autoPopups = {Screen::Announcement};

  void LoadPopup(Screen kind);
  DailyChallengeUIView* GetPopUp(Screen kind) const;
  // False when the scene has no screen of the kind.
  bool ShowPopup(Screen kind, int rewardEarned, std::function<void()> onDone);
  void ClosePopup(Screen kind);
  void RemovePopupFromShown(DailyChallengeUIView* view);
  void PreLoadAutoPopups();
  bool IsAnyPopupActive() const;
  bool OnBack();
  engine::GameObject* dailyChallengeAutoPopupObj() const;
  // The level map's dialogue under a level's holder, made on first need.
  void ShowLevelDialogue(engine::Transform* holder);
  void HideLevelDialogue(engine::Transform* holder);

  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<Screen, engine::Ref<DailyChallengeUIView>> dictDailyChallengeEventPopup_;
  std::vector<engine::Ref<DailyChallengeUIView>> shownPopups_;
  engine::Ref<DailyChallengeUIView> autoPopupObj_;
};

// The level map's dialogue over the level the truck stands on, shown when the
// partner confirms that level may be staked: the day's wins against its
// milestones (each the record's stake reward), the attempts left and the
// time left in the day. Refreshed when shown and when the day ends.
class DailyChallengeLevelDialogueUIView : public engine::Behaviour {
  TRV_COMPONENT(DailyChallengeLevelDialogueUIView, "Corvane.DailyChallenge.UI.View.DailyChallengeLevelDialogueUIView")
 public:
  engine::Ref<engine::ui::Text> timerText;
  std::vector<engine::Ref<engine::ui::Text>> milestoneTextValues;
  // One tick per milestone, in milestone order.
  std::vector<engine::Ref<engine::GameObject>> milestoneTickSprite;
  engine::Ref<engine::ui::Image> milestoneFillAmount;
  // The attempts' text key, its "X" given the attempts left.
  std::string attemptsLocaValue = "dailyChallengeAttemptsLeft";
  engine::Ref<engine::ui::Text> attemptsText;

  void OnEnable() override;
  void OnDisable() override;
  void SetUI();
  void OnDailyActiveTimer(engine::TimeSpan left);
};

// The HUD icon's bubble that says there is no connection; it closes itself
// after displayTime seconds of game time, each new message restarting that.
class DailyChallengeToolTip : public engine::Behaviour {
  TRV_COMPONENT(DailyChallengeToolTip, "Corvane.DailyChallenge.UI.View.DailyChallengeToolTip")
 public:
  engine::Ref<engine::ui::Text> toolTipText;
  float displayTime = 2;

  void SetTooltipText(const std::string& key);
  void OnDisable() override;

 private:
  static engine::Routine AutoCloseToolTip(engine::Ref<DailyChallengeToolTip> self);
  engine::Coroutine autoClose_;
};

// The HUD icon: the month's time left; a tap opens the announcement, or
// without a connection shows the bubble.
class DailyChallengeIcon : public engine::Behaviour {
  TRV_COMPONENT(DailyChallengeIcon, "Corvane.DailyChallenge.UI.View.DailyChallengeIcon")
 public:
  engine::Ref<engine::ui::Text> timerTxt;
  engine::Ref<engine::ui::Button> tapBtn;
  engine::Ref<DailyChallengeToolTip> noInternetToolTip;
  std::string locaKeyForNoInternet = "noInternetConnection";

  void OnEnable() override;
  void OnDisable() override;
  void OnTapIcon();
  void OnMonthlyTimerActive(engine::TimeSpan left);
};

// Decides, at every change of screen and once a second, whether the HUD
// icon shows: while today's challenge runs, a connection exists and the
// screen is one of allowedStates. A connection that comes back, or the
// challenge opening to the player (the wallet's session arriving after the
// map's entry), starts the day.
class DailyChallengeIconHandler : public engine::Behaviour {
  TRV_COMPONENT(DailyChallengeIconHandler, "Corvane.DailyChallenge.Manager.DailyChallengeIconHandler")
 public:
  engine::Ref<engine::GameObject> dailyChallengeIconObj;
  std::vector<StateID> allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};

  void OnEnable() override;
  void OnDisable() override;
  void CheckAndHandleIcon();
  void OnStateChanged(StateID id);

 private:
  static engine::Routine ConnectivityCheck(engine::Ref<DailyChallengeIconHandler> self);
  engine::Coroutine check_;
  // The last check found no connection, or the challenge locked.
  bool checkAfterConnection_ = true;
};

// The time left as the challenge's countdowns show it ("59m:30s",
// "05h:07m", "1d:01h"); a span past its end reads as zero.
std::string CountdownText(engine::TimeSpan left);

// The service's screens: the current scene's registry.
class SceneScreens : public ChallengeScreens {
 public:
  bool Show(Screen screen, int rewardEarned, std::function<void()> onDone) override;
  void Close(Screen screen) override;
  bool OnBack() override;
  bool IsAnyPopupActive() const override;
  engine::GameObject* AutoPopupObject() override;
  void ShowLevelCallout(engine::Transform* holder) override;
  void HideLevelCallout(engine::Transform* holder) override;
};

}  // namespace partners::daily_challenge
