#include "scenes/streakviews/StreakViewTemplates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/localisation/UiLocalize.h"
#include "events/streak/ui/StreakEventIcon.h"
#include "events/streak/ui/StreakEventLostPopups.h"
#include "events/streak/ui/StreakEventUi.h"
#include "events/streak/ui/StreakEventUiManager.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace streakviews {

using namespace viewkit;
using namespace events::streak::ui;
using K = contracts::StreakEventPopup;
namespace ui = engine::ui;

namespace {

// Over the screens; the lost and restored popups over the main screen.
constexpr int kMainSortingOrder = 100;
constexpr int kOverSortingOrder = 110;

engine::GameObject* BuildMainScreen() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::mainScreen), kMainSortingOrder, {820, 520});
  auto* view = c.root->AddComponent<StreakEventMainScreen>();
  LocalisedLabel("Title", T(c.panel), "streakMainTitle", {740, 70}, {0, 190}, Style(36, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "streakMainText", {740, 110}, {0, 90}, Style(26));
  view->txtMilestoneNum = Label("MilestoneNum", T(c.panel), {240, 120}, {0, -40}, Style(72, palette::kText, true));
  ui::Button* ok = TextButton("StreakMainCloseButton", T(c.panel), "ok", {260, 72}, {0, -200}, palette::kGreen);
  ok->onClick.AddPersistentListener(view, &StreakEventMainScreen::OnCloseButtonTap);
  view->btnClose = ok;
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StreakEventMainScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildLost() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::LostStreakEvent), kOverSortingOrder, {760, 500});
  auto* view = c.root->AddComponent<StreakEventStreakLost>();
  LocalisedLabel("Title", T(c.panel), "streakLostTitle", {680, 70}, {0, 180}, Style(36, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "streakLostText", {680, 130}, {0, 70}, Style(26));
  ui::Button* watch =
      TextButton("StreakWatchAdButton", T(c.panel), "streakLostWatch", {360, 80}, {0, -60}, palette::kGreen);
  watch->onClick.AddPersistentListener(view, &StreakEventStreakLost::OnWatchButtonTap);
  view->btnWatch = watch;
  view->btnWatchImg = watch->gameObject()->GetComponent<ui::Image>();
  ui::Button* giveUp =
      TextButton("StreakGiveUpButton", T(c.panel), "streakLostGiveUp", {260, 64}, {0, -170}, palette::kRed, 24);
  giveUp->onClick.AddPersistentListener(view, &StreakEventStreakLost::OnCloseButtonTap);
  view->btnClose = giveUp;
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StreakEventStreakLost::OnCloseButtonTap);
  // The bubble over the ad button.
  ui::Image* bubble = Panel("Tooltip", T(c.panel), {560, 90}, {0, 40}, palette::kText);
  auto* tooltip = bubble->gameObject()->AddComponent<StreakEventTooltip>();
  ui::Text* text = Label("TooltipText", T(bubble), {530, 80}, {0, 0}, Style(22, palette::kPanel));
  text->gameObject()->AddComponent<UiLocalize>();
  tooltip->txtTooltip = text;
  view->streakEventTooltip = tooltip;
  bubble->gameObject()->SetActive(false);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildRestored() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::progressRestored), kOverSortingOrder, {720, 440});
  auto* view = c.root->AddComponent<StreakEventStreakRestored>();
  LocalisedLabel("Title", T(c.panel), "streakRestoredTitle", {640, 70}, {0, 150}, Style(36, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "streakRestoredText", {640, 100}, {0, 60}, Style(26));
  view->txtMilestoneNum = Label("MilestoneNum", T(c.panel), {240, 90}, {0, -40}, Style(60, palette::kText, true));
  ui::Button* play =
      TextButton("StreakRestoredPlayButton", T(c.panel), "streakRestoredPlay", {260, 72}, {0, -150}, palette::kGreen);
  play->onClick.AddPersistentListener(view, &StreakEventStreakRestored::OnPlayButtonTap);
  view->btnPlay = play;
  c.root->SetActive(false);
  return c.root;
}

// The plain panel: the template's own name as its title until the popup's
// art and texts exist.
engine::GameObject* BuildPanel(K kind) {
  const std::string_view path = GetPrefabName(kind);
  PopupCanvas c = MakePopupCanvas(path, kOverSortingOrder, {720, 400});
  auto* view = c.root->AddComponent<StreakEventPanelView>();
  Label("Title", T(c.panel), {640, 70}, {0, 130}, Style(32, palette::kText, true),
        std::string(path.substr(path.rfind('/') + 1)));
  ui::Button* ok = TextButton("CloseButton", T(c.panel), "ok", {260, 72}, {0, -120}, palette::kGreen);
  ok->onClick.AddPersistentListener(view, &StreakEventPanelView::OnCloseButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StreakEventPanelView::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

void BuildStreakHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button =
      PictureButton("StreakEventIcon", column, "Icon_StreakEvent", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::StreakEvent;
  auto* icon = root->AddComponent<StreakEventIcon>();
  button->onClick.AddPersistentListener(icon, &StreakEventIcon::OnTapIcon);

  // Online: the time left under the icon and the streak on its corner.
  engine::GameObject* active = Node("Active", T(root), {iconSize, iconSize})->gameObject();
  Badge("TimerPlate", T(active), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->txtTimer = Label("Timer", T(active), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  Badge("CountPlate", T(active), {40, 34}, {iconSize / 2 - 12, iconSize / 2 - 12});
  icon->txtMilestoneNum = Label("MilestoneNum", T(active), {40, 34}, {iconSize / 2 - 12, iconSize / 2 - 12},
                                Style(22, palette::kText, true));
  // Offline: a dimmed face.
  engine::GameObject* offline = Panel("Offline", T(root), {iconSize, iconSize}, {0, 0}, {0, 0, 0, 0.55f})->gameObject();
  offline->SetActive(false);
  icon->eventActiveState = {engine::Ref<engine::GameObject>(active)};
  icon->eventDisabledState = {engine::Ref<engine::GameObject>(offline)};

  // The bubble beside the icon, towards the screen's middle.
  ui::Image* bubble = Panel("StreakIconTooltip", T(root), {360, 90}, {iconSize / 2 + 190, 0}, palette::kText);
  auto* tooltip = bubble->gameObject()->AddComponent<StreakEventTooltip>();
  ui::Text* text = Label("TooltipText", T(bubble), {340, 80}, {0, 0}, Style(20, palette::kPanel));
  text->gameObject()->AddComponent<UiLocalize>();
  tooltip->txtTooltip = text;
  icon->streakEventTooltip = tooltip;
  bubble->gameObject()->SetActive(false);
  root->SetActive(false);

  auto* handler = engine::GameObject::Create("StreakEventIconHandler")->AddComponent<StreakEventIconHandler>();
  handler->transform()->SetParent(hud, false);
  handler->streakIcon = root;
  handler->streakEventIcon = icon;
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
}

void RegisterStreakViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::mainScreen), &BuildMainScreen);
  RegisterTemplateOnce(GetPrefabName(K::LostStreakEvent), &BuildLost);
  RegisterTemplateOnce(GetPrefabName(K::progressRestored), &BuildRestored);
  for (K kind : {K::infoScreen, K::rewardedMilestoneReached, K::EventCompleted, K::RewardClaim, K::DownloadPopup})
    RegisterTemplateOnce(GetPrefabName(kind), [kind] { return BuildPanel(kind); });
}

}  // namespace streakviews
