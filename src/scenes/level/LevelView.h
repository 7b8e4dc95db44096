#pragma once
// The object tree of a street scene's level screen: the play field behind
// (placeholders until the street's kitchen scene exists), the in-level HUD
// with its normal-mode and chef-mode parts, and the goal popup over a dark
// overlay, with the Pelbin mode's goal popup beside it. Everything that opens
// later is built hidden. BuildLevelView returns a plain record of pointers
// under the names the components use; WireInGameState hands the objects to
// an InGameState and binds its buttons, WireGameManager hands the HUD's
// progress display to the level session.
//
// The views carry no game logic; static captions localise themselves
// (UiLocalize), the code-set labels (level, target, customers, time) are
// filled by the level screen and the level session. The goal popup and its
// character carry small animators whose triggers ("disable", "IsCelebrate")
// the level screen sets.
//
// Layout: landscape, reference resolution 1280 x 720, built in the scene
// being built (or the active scene); the street scene brings the event system.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class InGameState;
class GameManager;

namespace levelscene {

// Colours the screenshot tests look for.
inline constexpr engine::Color kFieldColor{0.83f, 0.62f, 0.42f, 1.0f};
inline constexpr engine::Color kGoalPanelColor{0.13f, 0.16f, 0.24f, 1.0f};

struct LevelView {
  std::vector<engine::ui::CanvasScaler*> canvasScalers;

  // The play field (InGameState.gamePlay) under its parent.
  engine::GameObject* gamePlay = nullptr;

  // The in-level HUD under its parent; its normal-mode and chef-mode parts,
  // each under a parent of its own, are shown by the level screen.
  engine::GameObject* inGameHUD = nullptr;
  engine::GameObject* inGameGameplayHUD = nullptr;
  engine::GameObject* superChefInGameHUD = nullptr;
  engine::ui::Button* pauseButton = nullptr;
  // The mission button; its first child carries the Button.
  engine::GameObject* missionButton = nullptr;
  engine::ui::Button* missionButtonButton = nullptr;
  engine::GameObject* refillSpecialItem2 = nullptr;
  // Stars along the progress bar; the ticket display's first child is the
  // ticket with its grey and gold images.
  engine::ui::Image* progressBar = nullptr;
  engine::GameObject* StarHUD = nullptr;
  std::vector<engine::GameObject*> goldStar;  // 3, lit stars
  engine::GameObject* TicketHUD = nullptr;
  engine::GameObject* goldTicketDisable = nullptr;
  engine::GameObject* goldTicketEnable = nullptr;
  engine::ui::Text* currentEarnLabel = nullptr;
  // The coin beside it, and the festival truck's hearts in its place.
  engine::GameObject* earnedCoinIcon = nullptr;
  engine::GameObject* greyHeart = nullptr;
  engine::GameObject* redHeart = nullptr;
  engine::ui::Text* totalCustomerRemainingLabel = nullptr;
  engine::ui::Text* remainingTimeLabel = nullptr;
  engine::ui::Image* SuperChefNoBurnIndicatorIMG = nullptr;

  // The goal popup, over its overlay; both built hidden.
  engine::GameObject* bgOverlay = nullptr;
  engine::GameObject* levelGoalDisplay = nullptr;
  engine::Animator* levelGoalAnimator = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Text* levelNoText = nullptr;
  engine::GameObject* normalGoalCoinObj = nullptr;
  engine::ui::Text* goalCaption = nullptr;
  engine::GameObject* coinImgFromLevelGoal = nullptr;
  engine::GameObject* targetObjFromLevelGoal = nullptr;
  // The coin target; its first child is the demo level's goal line.
  engine::ui::Text* levelGoalText = nullptr;
  engine::GameObject* superChefGoalObj = nullptr;
  engine::Animator* levelGoalPizzaGirl = nullptr;
  engine::GameObject* levelGoalPelbinObj = nullptr;
  engine::ui::Text* pelbinLevelNoText = nullptr;
  engine::ui::Text* pelbinLevelGoalText = nullptr;
};

LevelView BuildLevelView();

// Gives the level screen its objects and binds the pause and mission
// buttons and the goal popup's taps (persistent listeners, so copies keep
// them).
void WireInGameState(const LevelView& view, InGameState& screen);
// Gives the level session the HUD's progress bar, stars, ticket and labels.
void WireGameManager(const LevelView& view, GameManager& session);

}  // namespace levelscene
