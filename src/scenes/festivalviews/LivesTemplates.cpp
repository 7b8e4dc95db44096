// The template of the out-of-energy popup (the lives left, the time to the
// next one, a life for an ad, all lives for gems) and the lives counter the
// festival's views carry.

#include <string>

#include "events/festival/ui/LivesViews.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewParts.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;
namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
namespace ui = engine::ui;
using engine::GameObject;

namespace {

GameObject* BuildOutOfEnergy() {
  PopupCanvas popup = MakePopupCanvas("RVF_OutOfEnergyPopUP", {720, 520});
  auto* view = popup.root->AddComponent<fui::OutOfEnergy>();
  LocalisedLabel("Title", T(popup.panel), "RVF_OutOfEnergy_Title", {640, 64}, {0, 200},
                 Style(38, palette::kText, true));
  Panel("LifeIcon", T(popup.panel), {80, 80}, {0, 110}, kHeartRed);
  view->txtEnergyCount = Label("EnergyCount", T(popup.panel), {80, 80}, {0, 110}, Style(40, palette::kText, true));
  LocalisedLabel("NextLifeTitle", T(popup.panel), "RVF_NextLife", {400, 40}, {0, 40}, Style(26));
  view->txtTimer = Label("Timer", T(popup.panel), {300, 50}, {0, 0}, Style(32, palette::kText, true));

  // The caption is the popup's to write (the ad count in it), so it is a plain label.
  ui::Image* adFace = Panel("WatchAdButton", T(popup.panel), {280, 84}, {-150, -130}, palette::kGreen);
  auto* ad = adFace->gameObject()->AddComponent<ui::Button>();
  ad->set_targetGraphic(adFace);
  view->adBtn = ad;
  view->adBtnImg = adFace;
  view->txtWatchAd = Label("Label", T(adFace), {264, 84}, {}, Style(24, palette::kText, true));
  ad->onClick.AddPersistentListener(view, &fui::OutOfEnergy::OnWatchAdButtonTap);

  ui::Button* refill =
      TextButton("RestoreButton", T(popup.panel), "RVF_Refill", {280, 84}, {150, -130}, palette::kOrange, 26);
  refill->onClick.AddPersistentListener(view, &fui::OutOfEnergy::OnRestoreButtonTap);
  view->txtGems =
      AmountLabel("GemPrice", T(popup.panel), {120, 40}, {150, -200}, Style(26, palette::kGem, true), "Icon_Gem");
  CloseCross(popup.panel)->onClick.AddPersistentListener(view, &fui::OutOfEnergy::OnCloseButtonTap);
  popup.root->SetActive(false);
  return popup.root;
}

}  // namespace

void AddLivesCounter(engine::Transform* parent, engine::Vector2 at) {
  ui::Image* plate = Panel("LifeEnergy", parent, {220, 56}, at, palette::kTrack);
  auto* counter = plate->gameObject()->AddComponent<fui::LifeEnergy>();
  Panel("LifeIcon", T(plate), {40, 40}, {-80, 0}, kHeartRed);
  counter->energyTxt = Label("EnergyCount", T(plate), {40, 40}, {-80, 0}, Style(24, palette::kText, true));
  counter->txtTimer = Label("Timer", T(plate), {150, 44}, {30, 0}, Style(22));
}

void RegisterLivesTemplates() { RegisterTemplate(fui::FestivalViewSlot::outOfEnergy, BuildOutOfEnergy); }

}  // namespace festivalviews
