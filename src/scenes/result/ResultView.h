#pragma once
// The object tree of a street level's result screen: the dark overlay, the
// result panel under its parent (the title ribbon with the level status, three
// big star holders each holding its lit star and its burst, the ticket holder
// of event levels, the tips, customers and coins rows, the earning-bonus row,
// the holiday offer button, the missions button and the three result buttons
// under their animated holder), the space street's reward screen and the
// rate-us popups with their manager, all built hidden. BuildResultView
// returns a plain record of pointers under the names LevelResultState uses;
// WireLevelResultState hands them to the component and binds the buttons to
// its operations.
//
// The views carry no game logic: the result screen writes the status, the
// counts and the stars; static captions localise themselves (UiLocalize).
// The star, holder, silhouette and ribbon pictures are drawn by code until
// the street's art exists, so a lit star reads as a gold star.
//
// Layout: landscape, reference resolution 1280 x 720, built in the scene being
// built (or the active scene); the street scene brings the event system.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class LevelResultState;
namespace social::rating {
class RateusManager;
}

namespace resultscene {

// The result canvas covers the level HUD (10), the kitchen's labels (20) and
// the level goal popup (40).
inline constexpr int kResultCanvasOrder = 45;

struct ResultView {
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::CanvasScaler* canvasScaler = nullptr;

  engine::GameObject* bgOverlay = nullptr;
  // The panel's parent; the result shows both.
  engine::GameObject* resultScreenParent = nullptr;
  engine::GameObject* resultScreen = nullptr;
  engine::Animator* resultScreenAnimator = nullptr;

  // The title ribbon and the status on it (under a parent the mirroring turns).
  engine::ui::Image* levelRibben = nullptr;
  engine::ui::Text* levelStatus = nullptr;

  // Normal levels: the three star holders, their lit stars (hidden) and bursts.
  std::vector<engine::GameObject*> startDisable;
  std::vector<engine::GameObject*> resultScreenStars;
  std::vector<engine::ParticleSystem*> starParticles;
  // Event levels: the ticket holder (hidden), its won mark (hidden) and burst,
  // and the seasonal prize pictures on it.
  engine::GameObject* challengeStartTicketDisable = nullptr;
  engine::GameObject* ChallengeResultTicketEnb = nullptr;
  engine::ParticleSystem* TicketParticles = nullptr;
  engine::ui::Image* BlankWinningPrize = nullptr;
  engine::ui::Image* WinningPrize = nullptr;
  engine::ParticleSystem* levelSuccessParticle = nullptr;

  // The rows: captions (localised) and the values the result writes.
  engine::ui::Text* tipsEarnedLable = nullptr;
  engine::ui::Text* tipsEarned = nullptr;
  engine::ui::Text* customersServedLable = nullptr;
  engine::ui::Text* customersServed = nullptr;
  engine::ui::Text* youEarnedText = nullptr;
  engine::ui::Text* rewardAmount = nullptr;
  engine::ui::Text* scoreLabel = nullptr;
  engine::ui::Text* scoreText = nullptr;
  engine::ui::Text* totalBalanceLabel = nullptr;
  engine::ui::Text* totalBalanceText = nullptr;

  // The earning-bonus row (hidden on event levels) with its help button and popup.
  engine::GameObject* Bonus = nullptr;
  engine::ui::Text* bonusStatusLabel = nullptr;
  engine::ui::Text* bonusAmountLabel = nullptr;
  engine::GameObject* bonusHelpButton = nullptr;
  engine::GameObject* bonusLockImage = nullptr;  // hidden
  engine::GameObject* bonusInfoPopup = nullptr;
  engine::ui::Text* bonusInfoPopupLabel = nullptr;
  engine::ui::Button* bonusInfoCloseButton = nullptr;  // the popup itself

  // The holiday offer button, the child "ChineseEventOfferButton" of the panel (hidden).
  engine::GameObject* pitchOfferButton = nullptr;
  // The missions button, two levels below the bar the mirroring turns.
  engine::ui::Button* missionButton = nullptr;

  // The result buttons under their holder (hidden until the stars are shown).
  engine::GameObject* buttonsParent = nullptr;
  engine::Animator* buttonsParentAnimator = nullptr;
  engine::ui::Button* retryButton = nullptr;
  engine::ui::Button* homeButton = nullptr;  // to the city map; its parent hides on a street's last level
  engine::ui::Button* nextButton = nullptr;

  // The space street's reward screen (hidden) and its claim button.
  engine::GameObject* city15RewardScreen = nullptr;
  engine::ui::Button* city15ClaimButton = nullptr;

  // The rate-us popups' manager (stars, thank-you, feedback mail; hidden).
  social::rating::RateusManager* rateUs = nullptr;

  // The pictures the result swaps in.
  engine::SpritePtr levelRibbenRed;
  std::vector<engine::SpritePtr> redStarSilheoute;  // one per holder
  engine::SpritePtr redTicketSilheoute;
  engine::SpritePtr greyButton;
  engine::SpritePtr CandyBlank, CandyPrize, CandyRed;
};

ResultView BuildResultView();

// Hands every scene reference of the view to the result screen and binds the
// buttons (persistent listeners, so copies keep them): retry, next, the city
// map, the bonus help and its popup, the space street's claim.
void WireLevelResultState(const ResultView& view, LevelResultState& state);

}  // namespace resultscene
