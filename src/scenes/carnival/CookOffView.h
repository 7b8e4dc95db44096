#pragma once
// The cook-off popup of the carnival challenge: a hidden popup root over the
// city map holding the street's title, the buy-in (coins and gems), the
// reward before and after the multiplier, the bonus badge, the "complete the
// 15 levels" line or the entry requirement, the countdown, the buy-in button
// (open or greyed) and a line for a shortfall. ShowCookOff fills it from the
// carnival's CookOff; WireCookOff hands its buttons to the carnival.
//
// Layout: landscape, reference resolution 1280 x 720, pictures as labelled
// placeholders until their art exists.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/carnival/CarnivalChallenge.h"

namespace carnivalscene {

inline constexpr const char* kCookOffCanvasName = "Canvas_CarnivalCookOff";
// The canvas over the city map's canvases, below the menu HUD (10)...
inline constexpr int kCookOffSortingOrder = 8;
// ... and the popup itself over the HUD, under the slot machine's screen (12).
inline constexpr int kCookOffPopupSortingOrder = 11;

struct CookOffView {
  engine::GameObject* root = nullptr;  // the popup's dimmed parent (hidden until shown)
  // Its panel, shown and hidden with the parent: each street's
  // challangeModepopup on the map, and the dish pictures on it.
  engine::GameObject* popup = nullptr;
  engine::GameObject* products = nullptr;  // "challangeModepopupProducts"
  engine::ui::Text* title = nullptr;
  engine::ui::Text* coinCost = nullptr;
  engine::ui::Text* gemCost = nullptr;
  engine::ui::Text* coinReward = nullptr;
  engine::ui::Text* gemReward = nullptr;
  engine::ui::Text* coinRewardMultiplied = nullptr;
  engine::ui::Text* gemRewardMultiplied = nullptr;
  engine::GameObject* bonusBadge = nullptr;
  engine::ui::Text* bonusText = nullptr;
  engine::ui::Text* complete15LevelText = nullptr;
  engine::ui::Text* requirementText = nullptr;
  engine::ui::Text* countdown = nullptr;
  engine::ui::Button* participateEnabled = nullptr;
  engine::ui::Button* participateDisabled = nullptr;
  engine::ui::Text* shortfallText = nullptr;
  engine::ui::Button* close = nullptr;
};

// Builds the popup's objects, hidden, in the active scene.
CookOffView BuildCookOffView();
// The popup is up: its panel shows itself (the back key's question).
bool CookOffShown(const CookOffView& view);

// Shows the popup with the contents the carnival gave for a street.
void ShowCookOff(CookOffView& view, const carnival::CookOff& popup);
// Shows what a buy-in attempt came to: closed on a buy-in, a shortfall line otherwise.
void ShowBuyIn(CookOffView& view, carnival::BuyIn outcome);
void HideCookOff(CookOffView& view);

// The buy-in and close buttons reach the carnival; the popup follows.
void WireCookOff(CookOffView& view, carnival::CarnivalChallenge& challenge);

// The carnival's pieces on the city map: the shortcut button with its
// countdown (CarnivalShortcut), the run-over popup (its close button:
// closeChallengeOverPopUp), the reward popup (its claim button:
// ClickOnChallengeRewardPopUp) and, on each street button, the challenge
// button that opens the street's cook-off.
struct CarnivalMapView {
  engine::ui::Button* shortcut = nullptr;  // "carnivalChallengeShortcutButton", hidden
  engine::GameObject* shortcutTimerFrame = nullptr;
  engine::ui::Text* shortcutTimer = nullptr;   // "carnivalChallengeShortcutButtonTimer"
  engine::GameObject* runOverPopup = nullptr;  // "ChallangeModeFineshPopup", under its hidden parent
  engine::ui::Button* runOverClose = nullptr;
  // The reward popup of a completed challenge, over everything on the map.
  engine::GameObject* rewardPopup = nullptr;  // "challengeRewardPopup", under its hidden parent
  engine::ui::Text* rewardCoinText = nullptr;
  engine::ui::Text* rewardGemText = nullptr;
  engine::ui::Button* rewardClaim = nullptr;
};

inline constexpr const char* kRewardCanvasName = "Canvas_CarnivalReward";
inline constexpr int kRewardSortingOrder = 100;

// Builds the popup and the map's carnival pieces in the active scene and
// makes them the ones the run's carnival shows (until the scene goes): its
// hooks show the badge and shortcut, the countdown, the run-over popup and
// the street's stat screen, and its countdown runs on an object of the scene.
void AddCookOffPopup();

// On the run-over popup's parent: its showing, which comes before the
// popup's own, hides the map (the carnival's ChallengeOverPopUp).
class RunOverPopupParent : public engine::Behaviour {
  TRV_COMPONENT(RunOverPopupParent, "CarnivalRunOverPopupParent")

 public:
  void OnEnable() override;
};

}  // namespace carnivalscene
