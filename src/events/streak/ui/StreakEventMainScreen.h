#pragma once
// The streak's main screen and its info page.
//
// The main screen shows the time left, the ladder (StreakEventLadder.h) and
// a Play button that takes the player to the next level worth playing: on
// the city map the stats screen of the latest street still unfinished, on
// the level map that street's first level without stars; when nothing is
// left to play it says why in its tooltip and stays open. Opened on the
// level map right after a counted win, it first flies the win trail from the
// level's button to the streak's HUD icon and shows the ladder after it;
// while a trail or a replay runs, the back key and Play do nothing.
//
// The info page is a static explanation; a tap anywhere on it closes it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/streak/ui/StreakEventLadder.h"
#include "events/streak/ui/StreakEventUi.h"

namespace events::streak::ui {

class StreakEventMainScreen : public StreakEventUi {
  TRV_COMPONENT(StreakEventMainScreen, "Corvane.Tarvello.StreakEvent.StreakEventMainScreen")

 public:
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnPlay;
  engine::Ref<engine::ui::Button> btnInfo;
  engine::Ref<engine::GameObject> parentObj;
  engine::Ref<engine::ui::Text> txtEventTimer;
  engine::Ref<StreakEventSlider> streakEventSlider;
  engine::Ref<StreakEventTooltip> streakEventTooltip;

  void OnEnable() override;
  void OnDisable() override;

  void InitSlider();
  void OnCloseButtonTap();
  void OnInfoButtonTap();
  void OnPlayButtonTap();
  void OnEventTimerUpdate(int64_t secondsLeft);
  void OnEventEnded();
  void SetToolTip(const char* key);
  // The win trail is flying (the ladder waits for it).
  bool trailFlying() const { return trailFlying_; }

 private:
  void Init();
  void PlayTrail(bool winTrail);
  void AfterTrail(bool winTrail);
  void OpenStatsScreen(int cityId);
  bool trailFlying_ = false;
};

class StreakEventInfo : public StreakEventUi {
  TRV_COMPONENT(StreakEventInfo, "Corvane.Tarvello.StreakEvent.StreakEventInfo")

 public:
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnPopup;

  void OnEnable() override;
  void OnCloseButtonTap();
};

}  // namespace events::streak::ui
