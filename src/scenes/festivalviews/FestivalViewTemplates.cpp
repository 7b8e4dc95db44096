#include "scenes/festivalviews/FestivalViewTemplates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/connectivity/NoInternetPopUp.h"
#include "engine/core/Engine.h"
#include "events/festival/ui/FestivalView.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewParts.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;
using Corvane::Tarvello::RuvaneFestival::Ui::FestivalPanelView;
using Corvane::Tarvello::RuvaneFestival::Ui::FestivalViewSlot;
using Corvane::Tarvello::RuvaneFestival::Ui::TemplateOf;
namespace ui = engine::ui;

namespace {

using S = FestivalViewSlot;

// The plain panel: the template's own name as its title until the view's art
// and texts exist.
engine::GameObject* BuildPanel(FestivalViewSlot slot) {
  const std::string path(TemplateOf(slot));
  const std::string name = path.substr(path.rfind('/') + 1);
  PopupCanvas popup = MakePopupCanvas(name, {760, 420});
  auto* view = popup.root->AddComponent<FestivalPanelView>();
  Label("Title", T(popup.panel), {680, 70}, {0, 150}, Style(34, palette::kText, true), name);
  Label("Description", T(popup.panel), {680, 160}, {0, 10}, Style(26));
  ui::Button* ok = TextButton("OkButton", T(popup.panel), "ok", {260, 72}, {0, -140}, palette::kGreen);
  ok->onClick.AddPersistentListener(view, &FestivalPanelView::OnCloseButtonTap);
  CloseCross(popup.panel)->onClick.AddPersistentListener(view, &FestivalPanelView::OnCloseButtonTap);
  popup.root->SetActive(false);
  return popup.root;
}

// The no-internet popup: the game's NoInternetPopUp with its message, closed
// by its Ok button and its cross.
engine::GameObject* BuildNoInternet() {
  PopupCanvas popup = MakePopupCanvas("NoInternetPopup", {640, 340});
  popup.root->AddComponent<Corvane::Tarvello::RuvaneFestival::Ui::FestivalNoInternet>();
  auto* notice = popup.root->AddComponent<NoInternetPopUp>();
  notice->message = Label("Message", T(popup.panel), {560, 160}, {0, 40}, Style(28));
  TextButton("OkButton", T(popup.panel), "ok", {240, 72}, {0, -110}, palette::kGreen)
      ->onClick.AddPersistentListener(notice, &NoInternetPopUp::ClosePopUp);
  CloseCross(popup.panel)->onClick.AddPersistentListener(notice, &NoInternetPopUp::ClosePopUp);
  popup.root->SetActive(false);
  return popup.root;
}

// Every slot: the plain panel stands in where no view's own template was
// registered before it.
constexpr S kPanelSlots[] = {
    S::mainScreen,
    S::keyInfoScreen,
    S::goldenFridgeInfoScreen,
    S::boosterPurchase,
    S::levelObjective,
    S::levelResult,
    S::levelExit,
    S::eventEnded,
    S::announcement,
    S::goldenKeyPurchase,
    S::outOfEnergy,
    S::eventComplete,
    S::eventOver,
    S::restartLevel,
    S::rewardScreen,
    S::rvfRewardScreen,
    S::rvfUnclaimedRewardScreen,
    S::noInternetPopUp,
};

}  // namespace

void RegisterFestivalViewTemplates() {
  // The views with their own templates first; the rest get the plain panel.
  RegisterBoosterPurchaseTemplate();
  RegisterLevelPopupTemplates();
  RegisterLivesTemplates();
  RegisterTemplate(S::noInternetPopUp, BuildNoInternet);
  for (S slot : kPanelSlots) RegisterTemplate(slot, [slot] { return BuildPanel(slot); });
}

}  // namespace festivalviews
