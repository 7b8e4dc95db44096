#pragma once
// Level replay's button in the events' column of the menu HUD (the city map
// and a street's level map) and the handler that decides when it shows.
//
// PostCardIconHandler checks once a second of game time and on every screen
// change: the button shows on a screen of allowedStates while the player has
// level replay (switched on, its event bundle in, qualified).
//
// PostCardIcon counts the unlock countdown down ("05m:09s") behind a lock;
// once the countdown is over it shows its open look. A tap before then opens
// the coming-soon announcement with the refused-tap sound; after it, the
// star-levels-unlocked announcement.

#include <cstdint>
#include <optional>

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/kit/EventIconHandler.h"

namespace events::levelreplay::ui {

class PostCardIcon : public engine::Behaviour {
  TRV_COMPONENT(PostCardIcon, "Corvane.Tarvello.LevelReplayability.Ui.PostCardIcon")

 public:
  engine::Ref<engine::ui::Text> txtTimer;
  engine::Ref<engine::GameObject> postCardTimerObj;
  engine::Ref<engine::GameObject> postCardBgObj;
  engine::Ref<engine::GameObject> postCardLocked;

  void OnEnable() override;
  void OnDisable() override;
  void OnTapIcon();
  // The countdown's seconds left; the open look once it is over.
  void SetTimer(int64_t secondsLeft);
  void DisableTimer();
};

class PostCardIconHandler : public events::kit::EventIconHandler {
  TRV_COMPONENT(PostCardIconHandler, "Corvane.Tarvello.LevelReplayability.Ui.PostCardIconHandler")

 public:
  PostCardIconHandler() : EventIconHandler(Clock::game) {}
  engine::Ref<engine::GameObject> postCardIcon;

  // The scene's handler; null when the scene has none.
  static PostCardIconHandler* Instance();

 private:
  engine::GameObject* IconObject() const override { return postCardIcon.get(); }
  engine::Event<>* EndedEvent() const override { return nullptr; }
  bool ChecksNow() override;
  void WalkPhasesAgain() override {}
  bool MayShow() const override;
  std::optional<bool> EventShows(StateID) const override { return true; }
};

}  // namespace events::levelreplay::ui
