#pragma once
// A street's star levels on its level map, after its normal levels.
//
// StarLevelSelection is one star-level button: its look by state (waiting to
// be played, waiting for its star requirement, won, not open), its earned
// stars, and the truck drawn at it. A tap on the button or on its truck tries
// the level: short of the street's star requirement it is refused with the
// disabled sound (and the locked screen where the scene has one); playable,
// with the level before it won and the street entered through its play
// button, it starts in the street's kitchen as the map starts a level.
//
// LevelReplayabilityLevelSelectionHandler sits on the map's row. While the
// current street shows star levels (the feature on and opened, the street's
// star-level data carried and its last normal level won) it shows the ten
// places, lengthens the row over them, draws each button, puts the glow under
// the active one (the last one waiting), scrolls the row to it (else to the
// last won one) and runs the truck's jump from the level before it once; it
// does so on showing, on each screen change and when the map reports its
// layout ready. Otherwise the places stay hidden and the map is as without
// the feature.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "events/levelreplay/StarLevelTrack.h"
#include "events/levelreplay/ui/StarLevelNode.h"

enum class StateID;

namespace events::levelreplay::ui {

class StarLevelSelection : public engine::Behaviour {
  TRV_COMPONENT(StarLevelSelection, "Corvane.Tarvello.LevelReplayability.StarLevelSelection")

 public:
  static constexpr const char* animPressed = "Pressed";

  // The level number in the street (the normal levels' count plus 1 to 10).
  int level = 0;
  std::vector<engine::Ref<engine::GameObject>> stars;  // three, in order
  engine::Ref<engine::GameObject> starsHolder;
  engine::Ref<engine::GameObject> truckObj;
  engine::Ref<engine::ui::Button> truckButton;
  engine::Ref<engine::ui::Image> levelButtonImg;
  engine::Ref<engine::ui::Button> levelButton;
  // The star number and the stars it asks for, bright while it waits or is won.
  engine::Ref<StarLevelNodeHandler> starLevelNodeHandler;
  // The button's picture by ButtonState (InActive, Active, Completed, ToBeActive).
  std::array<engine::SpritePtr, 4> buttonSprites;
  ButtonState levelState = ButtonState::InActive;

  // Draws the button for its state and saved stars, with its progress node
  // for the current street; the truck hidden.
  void Init(ButtonState state, int savedStars);
  bool IsActiveLevel() const { return levelState == ButtonState::Active || levelState == ButtonState::ToBeActive; }
  void OnTapLevelBtn();
  void OnTapTruckBtn();
  void TryLoadLevel(int levelNo);

  void OnEnable() override;
  void OnDisable() override;
};

class LevelReplayabilityLevelSelectionHandler : public engine::Behaviour {
  TRV_COMPONENT(LevelReplayabilityLevelSelectionHandler,
                "Corvane.Tarvello.LevelReplayability.LevelReplayabilityLevelSelectionHandler")

 public:
  // The truck's waits, seconds of game time.
  static constexpr float kJumpStartDelay = 1.0f;
  static constexpr float kJumpVanishSeconds = 1.2f;
  static constexpr float kJumpSettleSeconds = 0.5f;

  std::vector<engine::Ref<StarLevelSelection>> starLevels;  // star-number order
  // The row (anchored at its left edge) and its normal levels' places, in
  // level order: a star level stands one step after the street's last
  // normal level.
  engine::Ref<engine::ui::RectTransform> row;
  std::vector<engine::Ref<engine::ui::RectTransform>> normalPlaces;
  float placeStep = 0;
  // The trucks of the normal levels' places, in level order: the one at
  // the street's last normal level is the jump's start.
  std::vector<engine::Ref<engine::GameObject>> normalTrucks;
  engine::Ref<engine::GameObject> smokeEffect;
  engine::Ref<engine::GameObject> glowObj;

  // The active star level's number in the street, or -1.
  int activeLevel = -1;
  // The star levels show on the current street.
  bool shown() const { return shown_; }

  // Draws the buttons, the glow and the active level (steps of the map).
  void Init();
  // Scrolls to the active (else the last won) star level and starts the truck.
  void SetStarLevelScroll();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void OnStateChanged(StateID state);
  void HideAll();
  engine::GameObject* TruckBefore(int level) const;
  engine::Routine TruckRoutine();
  engine::Coroutine truck_;
  bool shown_ = false;
  bool subscribed_ = false;
};

}  // namespace events::levelreplay::ui
