#pragma once
// The main menu's rate-us feedback form (on the rate-us popup's own canvas),
// the bindings of the rate-us popup's buttons, the community popup's
// invitation and reward views with their holder, and the placeholder sheet
// that stands in for the platform's in-app review in the window.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

namespace startup {

inline constexpr const char* kCommunityCanvasName = "Canvas_CommunityPopup";
inline constexpr int kCommunitySortingOrder = 46;
inline constexpr const char* kFriendReferCanvasName = "Canvas_FriendRefer";
inline constexpr const char* kReviewSheetCanvasName = "Canvas_InAppReview";
inline constexpr int kReviewSheetSortingOrder = 90;

// The popup's three buttons go to its view; the form is built beside it on
// `canvasRoot` and opens from its close button.
void AttachRateUsViews(engine::GameObject* canvasRoot, engine::GameObject* popup, engine::ui::Button* rate,
                       engine::ui::Button* later, engine::ui::Button* close);

// The community holder and its two hidden views, each the popup queue's entry of its kind.
void AddCommunityPopup();

// The community icon in the HUD's right column `column` (hidden until the
// rule shows it), its holder under the HUD's root `hud`.
void AddCommunityHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

// The friend referral's reward popup, hidden, the popup queue's entry of its kind.
void AddFriendReferRewardPopup();
// The friend referral's share popup (the queue's kind FriendRefer, the HUD icon's).
void AddFriendRefSharePopup();

// The in-app review's placeholder sheet, installed as the platform's sheet while it lives.
void AddInAppReviewSheet();

}  // namespace startup
