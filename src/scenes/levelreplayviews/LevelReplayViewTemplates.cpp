#include "scenes/levelreplayviews/LevelReplayViewTemplates.h"

#include <string>

#include "app/menusystem/StateID.h"
#include "events/levelreplay/ui/LevelReplayIcon.h"
#include "events/levelreplay/ui/LevelReplayViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace levelreplayviews {

using namespace viewkit;
using namespace events::levelreplay::ui;
using K = LRScreen;
namespace ui = engine::ui;

namespace {

// Over the maps' screens, beside the other events' popups.
constexpr int kPopupSortingOrder = 115;

ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {640, 64}, {0, y}, Style(34, palette::kText, true));
}

ui::Text* Description(ui::Image* panel, engine::Vector2 size, engine::Vector2 at) {
  return Label("Description", T(panel), size, at, {26, ui::TextAnchor::MiddleLeft, palette::kText, {}});
}

engine::GameObject* BuildComingSoon() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::comingSoon), kPopupSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<ComingSoonAnnouncementScreen>();
  Title(c.panel, "LR_ComingSoon_Title", 165);
  Picture("StarLevels", T(c.panel), "Star_Gold", {140, 140}, {-240, 20});
  view->completeText = Description(c.panel, {420, 220}, {90, 20});
  TextButton("CloseButton", T(c.panel), "ok", {240, 72}, {0, -170}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &ComingSoonAnnouncementScreen::OnCloseButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &ComingSoonAnnouncementScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildStarLevelAnnouncement() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelAnnouncement), kPopupSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<StarLevelAnnouncementScreen>();
  Title(c.panel, "LR_Active_Title", 165);
  Picture("StarLevels", T(c.panel), "Star_Big", {140, 140}, {-240, 20});
  view->completeText = Description(c.panel, {420, 220}, {90, 20});
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -170}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelAnnouncementScreen::OnContinueButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StarLevelAnnouncementScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildPostCardEarn() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardEarn), kPopupSortingOrder, {640, 480});
  auto* view = c.root->AddComponent<PostCardEarnScreen>();
  Title(c.panel, "LR_PieceEarned_Title", 175);
  // The piece's picture is the street's, set as the screen opens.
  view->postCardPiceseImg = Picture("Piece", T(c.panel), "Star_Gold", {160, 160}, {0, 40});
  LocalisedLabel("Description", T(c.panel), "LR_PieceEarned_Descr_1", {560, 80}, {0, -90}, Style(24));
  TextButton("ContinueButton", T(c.panel), "collect", {260, 72}, {0, -180}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &PostCardEarnScreen::OnContinueButtonTap);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

void RegisterLevelReplayViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::comingSoon), &BuildComingSoon);
  RegisterTemplateOnce(GetPrefabName(K::starLevelAnnouncement), &BuildStarLevelAnnouncement);
  RegisterTemplateOnce(GetPrefabName(K::postCardEarn), &BuildPostCardEarn);
}

}  // namespace levelreplayviews

namespace levelreplayviews {

void BuildLevelReplayHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button = PictureButton("PostCardIcon", column, "Icon_Star", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::PostCardCollection;
  auto* icon = root->AddComponent<PostCardIcon>();
  button->onClick.AddPersistentListener(icon, &PostCardIcon::OnTapIcon);
  // The open look rings the picture; before it, a lock and the countdown.
  icon->postCardBgObj =
      Hidden(Panel("OpenLook", T(root), {iconSize + 8, 6}, {0, iconSize / 2}, palette::kLink)->gameObject());
  icon->postCardLocked =
      Hidden(Picture("Lock", T(root), "Icon_Lock", {36, 36}, {iconSize / 2 - 12, iconSize / 2 - 12})->gameObject());
  ui::Image* plate = Badge("TimerPlate", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->postCardTimerObj = plate->gameObject();
  icon->txtTimer = Label("Timer", T(plate), {iconSize + 20, 30}, {0, 0}, Style(18));
  root->SetActive(false);

  auto* handler = engine::GameObject::Create("PostCardIconHandler")->AddComponent<PostCardIconHandler>();
  handler->transform()->SetParent(hud, false);
  handler->postCardIcon = root;
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
}

}  // namespace levelreplayviews
