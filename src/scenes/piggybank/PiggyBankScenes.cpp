/*
 * Registers a builder with PiggyBankUI that creates the bank's whole view on demand. When run, the
 * builder puts a PiggyBankUI component on a new object, hangs the icon on the menu's HUD and
 * places the popup, the effects and the info panel on a canvas of their own. The view is the state
 * the building steps share: each stores references to what it made in the view's fields, so the
 * component has to exist before they run. Control comes back through the button listeners, which
 * call the view's open, close and buy methods.
 */
#include "scenes/piggybank/PiggyBankScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/piggybank/PiggyBankScreens.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace piggybankscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using offers::piggybank::PiggyBankUI;

// Over the maps and their HUD (90), under the deal (95) and the no-ads offer
// (100) and the purchase covers.
constexpr int kPiggySortingOrder = 92;
constexpr engine::Vector2 kPanelSize{820, 560};
// Shared by the track, the fill and the label positions, so a change here keeps the labels at the
// bar's ends.
constexpr float kBarWidth = 600;

// A flat button whose labels the code writes.
ui::Button* PlainButton(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at,
                        engine::Color color) {
  ui::Image* face = Panel(name, parent, size, at, color);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  // The button uses the image on its own object as its graphic. No label is made here; the caller
  // adds one as a child if the button needs it.
  button->set_targetGraphic(face);
  return button;
}

// The icon on the maps' HUD, in its slot of the HUD's offer row (the
// level map's own buttons fill the bottom-left corner): the name and the
// counter on it, the claimable mark at its corner, the countdown under it.
void BuildIcon(PiggyBankUI* view, GameObject* menuHUD) {
  const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::PiggyBank);
  // The face gives up the countdown's height, so that the face and the timer strip together fill
  // exactly one slot.
  const engine::Vector2 face{kHUDOfferSlotSize.x, kHUDOfferSlotSize.y - kHUDOfferTimerHeight};
  ui::Button* icon = PlainButton("PiggyBankIcon", T(menuHUD), face, {0, 0}, palette::kBlue);
  ui::RectTransform* at = icon->gameObject()->GetComponent<ui::Image>()->rectTransform();
  // Both anchors and the pivot take the same point. The icon therefore keeps its size instead of
  // stretching with the HUD, and the slot's offset runs from that point of the HUD to the same
  // point of the icon.
  at->set_anchorMin(place.anchor);
  at->set_anchorMax(place.anchor);
  at->set_pivot(place.anchor);
  at->set_anchoredPosition(place.at);
  KeepInHUDOfferSlot(icon->gameObject(), HUDOfferSlot::PiggyBank);
  view->piggyBankIconBG_IMG = engine::Ref<ui::Image>(icon->gameObject()->GetComponent<ui::Image>());
  LocalisedLabel("PiggyBankIconTitle", T(icon), "piggybankTitle", {face.x - 16, 18}, {-6, 10},
                 Style(13, palette::kText, true));
  ui::Image* plate = Badge("PiggyBankCounterPlate", T(icon), {face.x - 6, 18}, {0, -10});
  view->counterText = engine::Ref<ui::Text>(Label("PiggyBankCounter", T(plate), {face.x - 8, 18}, {}, Style(13)));
  // The mark is 16 wide and centred 9 units in from the face's right edge, which leaves 1 unit
  // between the two edges.
  ui::Image* mark = Panel("PiggyBankClaimable", T(icon), {16, 16}, {face.x / 2 - 9, 11}, palette::kRed);
  Label("Mark", T(mark), {16, 16}, {}, Style(13, palette::kText, true), "!");
  view->exclamationObject = engine::Ref<GameObject>(Hidden(mark->gameObject()));
  // Half the sum of the two heights puts the strip's top edge on the face's bottom edge. With a
  // face 60 high and a strip 20 high the centre lies at -40, so the strip covers -30 to -50.
  ui::Image* timerPlate = Panel("PiggyBankIconTimer", T(icon), {face.x, kHUDOfferTimerHeight},
                                {0, -(face.y + kHUDOfferTimerHeight) / 2}, palette::kTrack);
  view->timerText = engine::Ref<ui::Text>(
      Label("Timer", T(timerPlate), {face.x - 2, kHUDOfferTimerHeight}, {}, Style(13, palette::kLink)));
  view->timerObject = engine::Ref<GameObject>(Hidden(timerPlate->gameObject()));
  // The listener holds a Ref and checks it at each click, so a click that comes after the view is
  // gone does nothing.
  icon->onClick.AddListener([view = engine::Ref<PiggyBankUI>(view)] {
    if (PiggyBankUI* v = view.get()) v->OpenPiggyBankPopUp();
  });
  // The mark and the timer strip were hidden separately above, so showing the icon does not bring
  // them up with it.
  view->piggyBankIcon = engine::Ref<GameObject>(Hidden(icon->gameObject()));
}

// The popup: its fill bar with the labels and the minimum's marker, the
// counter, state and description texts, the price on the buy button, the
// countdown, the tooltip, the info panel and the effects.
void BuildPopup(PiggyBankUI* view, ui::Canvas* canvas) {
  Popup popup = MakePopup("PiggyBankPopUp", T(canvas), kPanelSize);
  view->piggyBankMainPopUp = engine::Ref<GameObject>(popup.root);
  ui::Image* panel = popup.panel;
  LocalisedLabel("PiggyBankTitle", T(panel), "piggybankTitle", {600, 56}, {0, 235}, Style(40, palette::kText, true));
  view->piggyBankIsFullText = engine::Ref<ui::Text>(Label("PiggyBankState", T(panel), {740, 40}, {0, 150}, Style(24)));

  ui::Image* track = Panel("PiggyBankBarTrack", T(panel), {kBarWidth, 36}, {0, 60}, palette::kTrack);
  ui::Image* bar = Panel("PiggyBankBar", T(track), {kBarWidth, 36}, {}, palette::kGreen);
  // The fill is as wide as the track and is cut horizontally by its fill fraction, so progress
  // never needs the bar to be resized.
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  view->progressBar = engine::Ref<ui::Image>(bar);
  view->progressText =
      engine::Ref<ui::Text>(Label("PiggyBankProgress", T(track), {300, 34}, {}, Style(22, palette::kText, true)));
  // Left end, middle and right end of the bar: -300, 0 and 300 for a width of 600. The view's
  // label array follows this order.
  const float xs[3] = {-kBarWidth / 2, 0, kBarWidth / 2};
  for (int i = 0; i < 3; ++i)
    view->valuesForProgessBar[i] = engine::Ref<ui::Text>(
        Label("PiggyBankBarLabel" + std::to_string(i), T(track), {90, 26}, {xs[i], -36}, Style(18)));
  // Starts at the bar's middle. The view keeps its RectTransform, through which it can be moved
  // along the track. At 48 high on a 36 high track it stands out 6 units above and below.
  ui::Image* tip = Panel("PiggyBankMinTip", T(track), {6, 48}, {0, 0}, palette::kLink);
  view->piggyBankMinvalueTip = engine::Ref<ui::RectTransform>(tip->rectTransform());

  ui::Image* timerPlate = Panel("PiggyBankPopUpTimer", T(panel), {260, 36}, {0, -20}, palette::kTrack);
  view->timerTextInPopUp =
      engine::Ref<ui::Text>(Label("Timer", T(timerPlate), {250, 34}, {}, Style(22, palette::kLink, true)));
  view->timerObjectInPopUP = engine::Ref<GameObject>(Hidden(timerPlate->gameObject()));

  ui::Button* buy = PlainButton("PiggyBankBuyButton", T(panel), {300, 72}, {0, -120}, palette::kGreen);
  view->buyPiggyBankChildButton = engine::Ref<ui::Button>(buy);
  view->piggyBankIAPPriceText =
      engine::Ref<ui::Text>(Label("PiggyBankPrice", T(buy), {280, 60}, {}, Style(30, palette::kText, true)));
  buy->onClick.AddListener([at = engine::Ref<PiggyBankUI>(view)] {
    if (PiggyBankUI* v = at.get()) v->BuyPiggyBank();
  });

  ui::Image* tooltip = Panel("PiggyBankTooltip", T(panel), {700, 70}, {0, -215}, palette::kPanelLight);
  view->piggyBankTooltipText = engine::Ref<ui::Text>(Label("Text", T(tooltip), {680, 64}, {}, Style(20)));
  view->piggyBankTooltip = engine::Ref<GameObject>(Hidden(tooltip->gameObject()));

  // The offsets run from the panel's centre to its top-left corner, 40 units in on both axes:
  // {-370, 240} for a panel of 820 by 560.
  ui::Button* info = PlainButton("PiggyBankInfoButton", T(panel), {48, 48},
                                 {-kPanelSize.x / 2 + 40, kPanelSize.y / 2 - 40}, palette::kBlue);
  Label("I", T(info), {48, 48}, {}, Style(28, palette::kText, true), "i");
  info->onClick.AddListener([at = engine::Ref<PiggyBankUI>(view)] {
    if (PiggyBankUI* v = at.get()) v->OpenPiggyBankInfoPopUp();
  });

  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("PiggyBankCloseButton");
  close->onClick.AddListener([at = engine::Ref<PiggyBankUI>(view)] {
    if (PiggyBankUI* v = at.get()) v->ClosePiggyBankPopUp();
  });

  // The effects: the drop's "+N" and the full bank's burst, over the panel.
  ui::Image* drop = Panel("PiggyBankGemsCollection", T(canvas), {200, 60}, {0, 330}, palette::kGem);
  view->numberOfGemsAddedText =
      engine::Ref<ui::Text>(Label("Added", T(drop), {190, 56}, {}, Style(30, palette::kPanel, true)));
  view->gemsCollectionEffect = engine::Ref<GameObject>(Hidden(drop->gameObject()));
  // Like the other effects, this hangs on the canvas and not on the popup, so it can show while
  // the popup is closed.
  ui::Image* full = Panel("PiggyBankGemsFull", T(canvas), {260, 60}, {0, 330}, palette::kLink);
  LocalisedLabel("Text", T(full), "piggybankFullDesc", {250, 56}, {}, Style(20, palette::kPanel, true));
  view->gemsFullEffect = engine::Ref<GameObject>(Hidden(full->gameObject()));
  ui::Image* trail = Panel("PiggyBankGemTrail", T(canvas), {80, 80}, {0, 0}, palette::kGem);
  view->gemTrailAnimation = engine::Ref<GameObject>(Hidden(trail->gameObject()));
}

void BuildInfo(PiggyBankUI* view, ui::Canvas* canvas) {
  Popup info = MakePopup("PiggyBankInfoPopUp", T(canvas), {700, 360});
  LocalisedLabel("PiggyBankInfoTitle", T(info.panel), "piggybankTitle", {600, 50}, {0, 130},
                 Style(34, palette::kText, true));
  view->infoDescriptionText =
      engine::Ref<ui::Text>(Label("PiggyBankInfoText", T(info.panel), {620, 200}, {0, -20}, Style(22)));
  ui::Button* close = CloseCross(info.panel);
  // Both popups get their cross from the same helper; separate names tell the two buttons apart.
  close->gameObject()->set_name("PiggyBankInfoCloseButton");
  close->onClick.AddListener([at = engine::Ref<PiggyBankUI>(view)] {
    if (PiggyBankUI* v = at.get()) v->ClosePiggyBankInfoPopUp();
  });
  view->piggyBankInfoPopUp = engine::Ref<GameObject>(info.root);
}

}  // namespace

void AddPiggyBankToMenuScene(engine::GameObject* hostObject, MenuSystem* /*host*/, engine::GameObject* menuHUD) {
  if (!hostObject || !menuHUD) {
    // Clears the builder, so that one registered for an earlier scene is not left in place when
    // this scene lacks a host or a HUD.
    PiggyBankUI::SetBuilder(nullptr);
    return;
  }
  // Everything is made the first time the bank shows on this scene.
  PiggyBankUI::SetBuilder(
      [host = engine::Ref<GameObject>(hostObject), hud = engine::Ref<GameObject>(menuHUD)]() -> PiggyBankUI* {
        // The builder runs later than the registration, and either object may be gone by then. It
        // checks both before creating anything, so a null result leaves no half-built view behind.
        GameObject* h = host.get();
        GameObject* menuHud = hud.get();
        if (!h || !menuHud) return nullptr;
        engine::ConstructionScope scope;
        GameObject* viewHost = GameObject::Create("PiggyBankHost", h->transform());
        auto* view = viewHost->AddComponent<PiggyBankUI>();
        ui::Canvas* canvas = RootCanvas("PiggyBankCanvas", kPiggySortingOrder);
        BuildIcon(view, menuHud);
        BuildPopup(view, canvas);
        BuildInfo(view, canvas);
        return view;
      });
}

}  // namespace piggybankscene
