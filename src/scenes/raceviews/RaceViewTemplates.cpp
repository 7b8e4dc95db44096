#include "scenes/raceviews/RaceViewTemplates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "events/race/ui/RaceEventRoundPopups.h"
#include "events/race/ui/RaceEventUIManager.h"
#include "events/race/ui/RaceEventView.h"
#include "scenes/viewkit/ViewKit.h"

namespace raceviews {

using namespace viewkit;
using namespace events::race::ui;
using K = contracts::RaceEventPopup;
namespace ui = engine::ui;

namespace {

// Over the screens; the round's outcome and the event's end over the main screen.
constexpr int kMainSortingOrder = 100;
constexpr int kOverSortingOrder = 110;

ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {680, 70}, {0, y}, Style(36, palette::kText, true));
}

template <class V>
ui::Button* Continue(ui::Image* panel, V* view, float y) {
  ui::Button* button = TextButton("RaceContinueButton", T(panel), "raceContinue", {280, 76}, {0, y}, palette::kGreen);
  button->onClick.AddPersistentListener(view, &V::OnClickContinueButton);
  return button;
}

engine::GameObject* BuildAnnouncement() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::announcementScreen), kOverSortingOrder, {760, 520});
  auto* view = c.root->AddComponent<RaceEventAnnouncementScreen>();
  Title(c.panel, "raceEventTitle", 190);
  view->roundNameTxt = Label("RoundName", T(c.panel), {680, 56}, {0, 120}, Style(30, palette::kText, true));
  view->descTxt = Label("Description", T(c.panel), {680, 130}, {0, 20}, Style(26));
  view->timerTxt = Label("Timer", T(c.panel), {300, 44}, {0, -80}, Style(26, palette::kText, true));
  view->continueBtn = Continue(c.panel, view, -180);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildLost() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::lostScreen), kOverSortingOrder, {760, 500});
  auto* view = c.root->AddComponent<RaceEventLostScreen>();
  Title(c.panel, "raceLostTitle", 180);
  view->roundNameTxt = Label("RoundName", T(c.panel), {680, 56}, {0, 110}, Style(30, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "raceLostText", {680, 120}, {0, 15}, Style(26));
  view->timerTxt = Label("Timer", T(c.panel), {300, 44}, {0, -80}, Style(26, palette::kText, true));
  view->continueBtn = Continue(c.panel, view, -170);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildEventOver() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::eventOverScreen), kOverSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<RaceEventEndScreen>();
  Title(c.panel, "raceEventOverTitle", 160);
  LocalisedLabel("Description", T(c.panel), "raceEventOverText", {640, 100}, {0, 60}, Style(26));
  view->timerTxt = Label("Timer", T(c.panel), {640, 50}, {0, -40}, Style(28, palette::kText, true));
  view->continueBtn = Continue(c.panel, view, -150);
  c.root->SetActive(false);
  return c.root;
}

// The plain panel: the race's title and the template's own name until the
// popup's art and texts exist.
engine::GameObject* BuildPanel(K kind) {
  const std::string_view path = GetPrefabName(kind);
  PopupCanvas c = MakePopupCanvas(path, kind == K::mainScreen ? kMainSortingOrder : kOverSortingOrder, {720, 400});
  auto* view = c.root->AddComponent<RaceEventPanelView>();
  Title(c.panel, "raceEventTitle", 130);
  Label("Name", T(c.panel), {640, 60}, {0, 50}, Style(26), std::string(path.substr(path.rfind('/') + 1)));
  ui::Button* ok = TextButton("CloseButton", T(c.panel), "ok", {260, 72}, {0, -120}, palette::kGreen);
  ok->onClick.AddPersistentListener(view, &RaceEventPanelView::OnCloseButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &RaceEventPanelView::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

void RegisterRaceViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::announcementScreen), &BuildAnnouncement);
  RegisterTemplateOnce(GetPrefabName(K::lostScreen), &BuildLost);
  RegisterTemplateOnce(GetPrefabName(K::eventOverScreen), &BuildEventOver);
  for (K kind : {K::mainScreen, K::infoScreen, K::rewardScreen, K::downloadPopup})
    RegisterTemplateOnce(GetPrefabName(kind), [kind] { return BuildPanel(kind); });
}

}  // namespace raceviews
