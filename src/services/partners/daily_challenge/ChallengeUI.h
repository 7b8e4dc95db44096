#pragma once
// The daily challenge's screens (DailyChallengeUIManager): the scene's
// registry that makes each screen once, on first need, shows it and hands
// the back key to the last one shown; and the one screen class, whose
// buttons run the follow-ups of DailyChallengeService for its kind.
//
// The object trees are the scenes' (scenes/dailychallengeviews), made by the
// registry's buildPopup. SceneScreens is the service's port onto the current
// scene's registry: a scene without one, or without a screen of a kind,
// leaves the service to run that kind's follow-up itself.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/partners/daily_challenge/DailyChallengeService.h"

namespace partners::daily_challenge {

class DailyChallengeUIView : public engine::Behaviour {
  TRV_COMPONENT(DailyChallengeUIView, "Corvane.DailyChallenge.UI.View.DailyChallengeUIView")
 public:
  Screen kind = Screen::Announcement;
  // The close cross; the continue (or retry, or give-up) button; the
  // confirmation's go-back button.
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> continueBtn;
  engine::Ref<engine::ui::Button> goBackBtn;
  // The announcement's and the reward's figures.
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::Text> attemptsText;
  engine::Ref<engine::ui::Text> earningsText;

  void OnEnable() override;
  void OnDisable() override;
  void ShowPopup(int rewardEarned, std::function<void()> onDone);
  // Hides it, takes it off the shown list and runs the close action once.
  void DisablePopup();
  // The back key, the close cross and the continue button: false while
  // hidden or while the back key is blocked (the connecting screen blocks
  // it), else the screen closes and its follow-up runs.
  bool OnBack();
  void OnCloseTapped() { OnBack(); }
  void OnGoBackTapped();
  void SetUI();

 private:
  std::function<void()> onClosePopUp_;
  int rewardEarned_ = 0;
};

class DailyChallengeUIManager : public engine::Behaviour {
  TRV_COMPONENT(DailyChallengeUIManager, "Corvane.DailyChallenge.UI.Manager.DailyChallengeUIManager")
 public:
  static DailyChallengeUIManager* Instance();

  // Makes a kind's screen (hidden); null for a kind the scene has none of.
  std::function<DailyChallengeUIView*(Screen kind)> buildPopup;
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

  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<Screen, engine::Ref<DailyChallengeUIView>> dictDailyChallengeEventPopup_;
  std::vector<engine::Ref<DailyChallengeUIView>> shownPopups_;
  engine::Ref<DailyChallengeUIView> autoPopupObj_;
};

// The service's screens: the current scene's registry.
class SceneScreens : public ChallengeScreens {
 public:
  bool Show(Screen screen, int rewardEarned, std::function<void()> onDone) override;
  void Close(Screen screen) override;
  bool OnBack() override;
  bool IsAnyPopupActive() const override;
  engine::GameObject* AutoPopupObject() override;
  void ShowLevelCallout(engine::Transform*) override {}
  void HideLevelCallout(engine::Transform*) override {}
};

}  // namespace partners::daily_challenge
