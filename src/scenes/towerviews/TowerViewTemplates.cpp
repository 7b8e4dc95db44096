#include "scenes/towerviews/TowerViewTemplates.h"

#include <string>

#include "events/tower/ui/TowerViews.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"
#include "scenes/viewkit/ViewKit.h"

namespace towerviews {

using namespace viewkit;
using namespace events::tower::ui;
using K = TowerScreen;
namespace ui = engine::ui;

namespace {

// Over the map's screens and the other events' popups; the rules and the
// download over the tower's own popups.
constexpr int kPopupSortingOrder = 115;
constexpr int kOverSortingOrder = 120;

ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {680, 64}, {0, y}, Style(34, palette::kText, true));
}

template <class V>
void CloseButtons(ui::Image* panel, V* view, void (V::*close)(), float y) {
  TextButton("CloseButton", T(panel), "ok", {240, 72}, {0, y}, palette::kGreen)
      ->onClick.AddPersistentListener(view, close);
  CloseCross(panel)->onClick.AddPersistentListener(view, close);
}

engine::GameObject* BuildDownload() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::downloadPopup), kOverSortingOrder, {720, 400});
  auto* view = c.root->AddComponent<TOFCommonPopup>();
  view->headerText = Title(c.panel, "TOF_Title", 130);
  engine::GameObject* downloading = Node("DownloadPanel", T(c.panel), {680, 200}, {0, -20})->gameObject();
  Panel("ProgressTrack", T(downloading), {520, 28}, {0, -30}, palette::kTrack);
  ui::Image* bar = Panel("ProgressBar", T(downloading), {520, 28}, {0, -30}, palette::kGreen);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0.0f);
  view->progressBar = bar;
  view->progressText = Label("Progress", T(downloading), {640, 60}, {0, 40}, Style(26));
  view->downloadPopup = downloading;
  engine::GameObject* offline = Node("NoInternetPanel", T(c.panel), {680, 200}, {0, -20})->gameObject();
  LocalisedLabel("Description", T(offline), "downloadNeedsInternet", {640, 120}, {0, 30}, Style(26));
  view->noInternetPopup = offline;
  offline->SetActive(false);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &TOFCommonPopup::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildAnnouncement() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::announcement), kPopupSortingOrder, {760, 500});
  auto* view = c.root->AddComponent<AnnouncementPopupScreen>();
  Title(c.panel, "TOF_ComingSoon_Title", 180);
  Picture("Tower", T(c.panel), "Icon_Trophy", {150, 150}, {-250, 20});
  view->comingsoonDescText =
      Label("Description", T(c.panel), {440, 180}, {90, 40}, {26, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  LocalisedLabel("StartsIn", T(c.panel), "TOF_StartsIn", {300, 40}, {0, -90}, Style(24));
  view->timerText = Label("Timer", T(c.panel), {300, 44}, {0, -130}, Style(28, palette::kText, true));
  CloseButtons(c.panel, view, &AnnouncementPopupScreen::CloseAnnouncementPopupScreen, -200);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildLocked() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::locked), kPopupSortingOrder, {720, 440});
  auto* view = c.root->AddComponent<EventLockedPopupScreen>();
  Title(c.panel, "TOF_EventLocked_Title", 150);
  Picture("Lock", T(c.panel), "Icon_Lock", {120, 120}, {-240, 10});
  view->lockedText =
      Label("Description", T(c.panel), {440, 160}, {80, 10}, {26, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  CloseButtons(c.panel, view, &EventLockedPopupScreen::CloseEventLockedPopup, -160);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* Page(ui::Image* panel, const std::string& name, const std::string& sprite,
                         const std::string& textKey) {
  engine::GameObject* page = Node(name, T(panel), {700, 300}, {0, 20})->gameObject();
  Picture("Picture", T(page), sprite, {150, 150}, {-195, 0});
  LocalisedLabel("Text", T(page), textKey, {400, 260}, {100, 0}, {24, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  return page;
}

engine::GameObject* BuildInfo() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::info), kOverSortingOrder, {780, 540});
  auto* view = c.root->AddComponent<InfoPopupScreen>();
  Title(c.panel, "TOF_Info_Title", 210);
  view->infoScreen1 = Page(c.panel, "InfoScreen1", "Cheese_OnPlate", "TOF_Info_Text_1");
  view->infoScreen2 = Page(c.panel, "InfoScreen2", "Pan", "TOF_Info_Text_2");
  view->infoScreen2->SetActive(false);
  engine::Transform* row = T(Node("Dots", T(c.panel), {120, 24}, {0, -150}));
  for (int i = 0; i < 2; ++i) {
    Panel("DotBack" + std::to_string(i), row, {18, 18}, {-20.0f + 40.0f * i, 0}, palette::kGrey);
    ui::Image* dot = Panel("Dot" + std::to_string(i), row, {18, 18}, {-20.0f + 40.0f * i, 0}, palette::kLink);
    view->circleIndicator.emplace_back(dot->gameObject());
  }
  row->gameObject()->SetActive(false);
  PictureButton("PreviousPage", T(c.panel), "Icon_ArrowLeft", {64, 64}, {-330, 20})
      ->onClick.AddPersistentListener(view, &InfoPopupScreen::OnFirstPageTap);
  PictureButton("NextPage", T(c.panel), "Icon_ArrowRight", {64, 64}, {330, 20})
      ->onClick.AddPersistentListener(view, &InfoPopupScreen::OnSecondPageTap);
  CloseButtons(c.panel, view, &InfoPopupScreen::CloseInfoPopupScreen, -210);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

void RegisterTowerViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::downloadPopup), &BuildDownload);
  RegisterTemplateOnce(GetPrefabName(K::announcement), &BuildAnnouncement);
  RegisterTemplateOnce(GetPrefabName(K::locked), &BuildLocked);
  RegisterTemplateOnce(GetPrefabName(K::info), &BuildInfo);
}

}  // namespace towerviews
