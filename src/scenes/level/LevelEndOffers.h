#pragma once
// The offers a street's level can make when it ends below its first star
// target (a league level: short of its top target), each on a scene object of
// its own with its popup over the level:
//  - the extra-time offer ("ExtraTimeBooster", with ExtraTimeBooster and
//    ExtraTimeBoosterUI): 30 more seconds and three more customers for the
//    remote record's gem price; its buy and close buttons;
//  - the time booster offer ("BoostUIHandler"): the one-time booster (use one
//    owned, or get one for gems) and the bundle of boosters, with its info
//    text and close button; BoostPopupEvent sits on its popup object;
//  - the league level's offer ("LeaderBoardExtraTimeBooster"): its stars,
//    coins, price and buy button, its close asking again on a quit
//    confirmation (continue, quit).
// Both popups are built hidden under a dimmer that takes the taps meant for
// the kitchen and the HUD behind them; the level session opens them.
//
// Layout: landscape, reference resolution 1280 x 720, in the scene being
// built; the popups draw over the level HUD, the kitchen's labels and the goal
// popup, and under the result screen.

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class BoostUIHandler;
class ExtraTimeBooster;
class ExtraTimeBoosterUI;
class LeagueExtraTimeOffer;

namespace levelscene {

// The canvas of both offers: over the goal popup (40), under the result (45).
inline constexpr int kOffersCanvasOrder = 42;

struct LevelEndOffers {
  engine::ui::CanvasScaler* canvasScaler = nullptr;

  // The extra-time offer.
  ExtraTimeBooster* extraTimeBooster = nullptr;
  ExtraTimeBoosterUI* extraTimeBoosterUI = nullptr;
  engine::GameObject* boosterMainPopUp = nullptr;
  engine::ui::Text* boosterPopUpGemCostText = nullptr;
  engine::ui::Button* extraTimeBuyButton = nullptr;
  engine::ui::Button* extraTimeCloseButton = nullptr;

  // The league level's extra-time offer and its quit confirmation.
  LeagueExtraTimeOffer* leagueExtraTimeOffer = nullptr;

  // The time booster offer.
  BoostUIHandler* boostHandler = nullptr;
  engine::GameObject* BoostPopUp = nullptr;
  engine::ui::Button* BoostOBuyButton = nullptr;
  engine::ui::Button* BoostCBuyButton = nullptr;
  engine::ui::Button* boostInfoButton = nullptr;
  engine::ui::Button* boostCloseButton = nullptr;
};

// Builds both offers with their components and binds their buttons.
LevelEndOffers AddLevelEndOffers();

}  // namespace levelscene
