#include "scenes/campaignviews/CampaignViews.h"

#include <string>

#include "app/popups/PopUp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/campaigns/CampaignViews.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace campaignviews {

using namespace viewkit;
using Corvane::Tarvello::KinoaClient::View::KinoaIconHandler;
using Corvane::Tarvello::KinoaClient::View::KinoaOneCtaPopupView;
using Corvane::Tarvello::KinoaClient::View::KinoaUIManager;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// Above the menu HUD and the map's own popups, under the store and the
// generic notices.
constexpr int kCampaignSortingOrder = 60;
constexpr Vector2 kPanel{660, 470};
constexpr Vector2 kBadge{120, 96};
constexpr float kBadgeStep = 136.0f;

const char* BadgeSprite(contracts::RewardDataType type) {
  switch (type) {
    case contracts::RewardDataType::Gems:
      return "Icon_Gem";
    case contracts::RewardDataType::NoAds:
      return "Icon_NoAds";
    case contracts::RewardDataType::XPMultiplier:
      return "Icon_XP";
    default:
      return "Icon_Coin";
  }
}

// One badge: the reward's picture with its value under it, laid left to
// right about the row's centre as the badges come.
GameObject* MakeBadge(Transform* row, const campaigns::RewardBadge& badge) {
  const int index = static_cast<int>(row->childCount());
  ui::Image* plate = Panel("Badge_" + std::to_string(index), row, kBadge, {}, palette::kPanelLight);
  Picture("Icon", T(plate), BadgeSprite(badge.type), {56, 56}, {0, 14});
  Label("Value", T(plate), {kBadge.x, 30}, {0, -30}, Style(24, palette::kText, true), badge.text);
  const int count = index + 1;
  for (int i = 0; i < count; ++i) {
    auto* rect = row->GetChild(i)->gameObject()->GetComponent<ui::RectTransform>();
    if (rect) rect->set_anchoredPosition({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kBadgeStep, 0});
  }
  return plate->gameObject();
}

}  // namespace

void AddCampaignPopupsToMenuScene() {
  // Its own canvas, drawn at a readable floor on a small window.
  PopupCanvas popup = MakePopupCanvas("KinoaOneCtaPopup", kCampaignSortingOrder, kPanel);
  Hidden(popup.root);
  Transform* panel = T(popup.panel);
  auto* view = popup.root->AddComponent<KinoaOneCtaPopupView>();
  view->headerLabel = Label("Header", panel, {560, 56}, {0, 180}, Style(36, palette::kText, true));
  view->upperLabel = Label("Upper", panel, {580, 80}, {0, 105}, Style(24));
  view->rewardsParent = T(Node("Rewards", panel, {600, kBadge.y}, {0, -10}));
  view->makeBadge = &MakeBadge;
  ui::Button* cta = TextButton("KinoaMainCta", panel, "kinoaWatchAd", {300, 70}, {0, -160}, palette::kGreen, 26);
  view->mainCTABtn = cta;
  view->ctaLabel = cta->gameObject()->GetComponentInChildren<ui::Text>(true);
  cta->onClick.AddPersistentListener(view, &KinoaOneCtaPopupView::OnPressMainCta);
  ui::Button* close = CloseCross(popup.panel);
  view->closeBtn = close;
  close->onClick.AddPersistentListener(static_cast<Corvane::Tarvello::KinoaClient::View::KinoaUiView*>(view),
                                       &Corvane::Tarvello::KinoaClient::View::KinoaUiView::OnPressedCloseBtn);
  PopUp::AddTo(popup.root, PopupItemList::KinoaOneCTA);

  auto* holder = GameObject::Create("KinoaUIManager")->AddComponent<KinoaUIManager>();
  holder->oneCtaPopup = view;
}

void BuildCampaignHudIcon(Transform* column, Transform* hud, float iconSize) {
  ui::Button* button = PictureButton("KinoaIcon", column, "GiftBox", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  GameObject* icon = button->gameObject();
  icon->AddComponent<HUDScrollItem>()->HUDId = HUDItems::Kinoa;
  // Inside the column's window, which is as wide as the icon.
  Badge("TimerPlate", T(icon), {iconSize, 24}, {0, -iconSize / 2 + 12});
  ui::Text* timer = Label("Timer", T(icon), {iconSize, 24}, {0, -iconSize / 2 + 12}, Style(16, palette::kText, true));
  Hidden(icon);
  auto* holder = GameObject::Create("KinoaIconHandler")->AddComponent<KinoaIconHandler>();
  holder->transform()->SetParent(hud, false);
  holder->icon = icon;
  holder->timerText = timer;
  button->onClick.AddPersistentListener(holder, &KinoaIconHandler::OnPressIcon);
}

}  // namespace campaignviews
