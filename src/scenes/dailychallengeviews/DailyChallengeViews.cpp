#include "scenes/dailychallengeviews/DailyChallengeViews.h"

#include <string>

#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/partners/daily_challenge/ChallengeUI.h"

namespace dailychallengeviews {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using partners::daily_challenge::DailyChallengeUIManager;
using partners::daily_challenge::DailyChallengeUIView;
using partners::daily_challenge::Screen;

struct Layout {
  const char* name;
  const char* body;
  // The main button's text key; none for the connecting screen.
  const char* button;
  bool closeCross;
};

Layout LayoutOf(Screen kind) {
  switch (kind) {
    case Screen::Announcement:
      return {"DailyChallengeAnnouncement", "dailyChallengeAnnouncementBody", "ok", true};
    case Screen::Confirmation:
      return {"DailyChallengeConfirmation", "dailyChallengeConfirmBody", "quit", true};
    case Screen::Connecting:
      return {"DailyChallengeConnecting", "dailyChallengeConnecting", nullptr, false};
    case Screen::ConnectionFailed:
      return {"DailyChallengeConnectionFailed", "dailyChallengeFailedBody", "ok", true};
    case Screen::Lost:
      return {"DailyChallengeLost", "dailyChallengeLostBody", "ok", true};
    case Screen::Retry:
      return {"DailyChallengeRetry", "dailyChallengeRetryBody", "retry", true};
    case Screen::Reward:
      return {"DailyChallengeReward", "dailyChallengeRewardBody", "ok", true};
  }
  return {"DailyChallenge", "", nullptr, false};
}

DailyChallengeUIView* BuildPopup(Screen kind) {
  engine::ConstructionScope scope;
  const Layout layout = LayoutOf(kind);
  PopupCanvas c = MakePopupCanvas(layout.name, kDailyChallengeSortingOrder, {720, 460});
  GameObject* root = c.root;
  root->SetActive(false);
  auto* view = root->AddComponent<DailyChallengeUIView>();
  view->kind = kind;
  Transform* p = T(c.panel);
  LocalisedLabel("Title", p, "dailyChallengeTitle", {620, 56}, {0, 180}, Style(34, palette::kText, true));
  LocalisedLabel("Body", p, layout.body, {640, 110}, {0, 90}, Style(26));
  if (kind == Screen::Announcement) {
    view->rewardText =
        engine::Ref<ui::Text>(Label("RewardAmount", p, {400, 50}, {0, 10}, Style(34, palette::kCoin, true)));
    view->attemptsText = engine::Ref<ui::Text>(Label("AttemptsLeft", p, {600, 40}, {0, -50}, Style(24)));
    view->earningsText = engine::Ref<ui::Text>(Label("MonthEarnings", p, {600, 40}, {0, -95}, Style(24)));
    // Once a month, on either map.
    PopUp::AddTo(root, PopupItemList::DailyChallengeAnnouncementPopup)->popupLocation =
        PopupLocation::ShowPopupCityMapOrLevelMap;
  }
  if (kind == Screen::Reward)
    view->rewardText =
        engine::Ref<ui::Text>(Label("RewardAmount", p, {400, 60}, {0, -10}, Style(40, palette::kCoin, true)));
  if (layout.button) {
    const bool confirmation = kind == Screen::Confirmation;
    ui::Button* main =
        TextButton(std::string(layout.name) + "Button", p, layout.button, {240, 64},
                   {confirmation ? 140.0f : 0.0f, -170}, confirmation ? palette::kOrange : palette::kGreen);
    main->onClick.AddPersistentListener(view, &DailyChallengeUIView::OnCloseTapped);
    view->continueBtn = engine::Ref<ui::Button>(main);
    if (confirmation) {
      ui::Button* back = TextButton("DailyChallengeGoBackButton", p, "dailyChallengeKeepPlaying", {240, 64},
                                    {-140, -170}, palette::kGreen);
      back->onClick.AddPersistentListener(view, &DailyChallengeUIView::OnGoBackTapped);
      view->goBackBtn = engine::Ref<ui::Button>(back);
    }
  }
  if (layout.closeCross) {
    ui::Button* close = CloseCross(c.panel);
    close->gameObject()->set_name(std::string(layout.name) + "Close");
    close->onClick.AddPersistentListener(view, &DailyChallengeUIView::OnCloseTapped);
    view->closeBtn = engine::Ref<ui::Button>(close);
  }
  return view;
}

}  // namespace

void BuildDailyChallengeScreens() {
  GameObject* host = GameObject::Create("DailyChallengeUIManager");
  auto* screens = host->AddComponent<DailyChallengeUIManager>();
  screens->buildPopup = &BuildPopup;
}

}  // namespace dailychallengeviews
