#include "scenes/limitedtime/LimitedTimeScenes.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "scenes/store/PackSlotViews.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/limitedtime/LTDScreens.h"
#include "services/store/slots/PackSlots.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace limitedtimescene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using offers::limitedtime::LTDIconHandler;
using offers::limitedtime::LTDPopupHandler;

// Over the maps, their HUD and the daily reward (90); under the no-ads
// offer (100) and the purchase covers.
constexpr int kDealSortingOrder = 95;
// Below the HUD's band of counters (its top 76 units), which the popup's
// canvas draws over: the panel and its close cross stay under it.
constexpr engine::Vector2 kPanelSize{960, 540};
constexpr float kPanelY = -24;
// The least scale the popup is drawn at: its slots' smallest texts (the
// struck price, 16 units) at 12 pixels.
constexpr float kSmallestFactor = 0.75f;
// A narrow panel's extra height, for the description's second line.
constexpr float kNarrowExtraHeight = 60;

// Lays the popup out for the room its canvas has, at its making and each time
// the window's size changes it. Where the canvas holds the panel at its
// desktop size it keeps it; on a portrait window, where the panel drawn at a
// readable size is wider than the window, the panel takes the window's width
// and grows in height, and the description wraps onto a second line instead
// of shrinking past what a player reads.
class DealRoomFitter : public viewkit::RoomFitter<float> {
  TRV_COMPONENT(DealRoomFitter, "Tarvello.LimitedTime.DealRoomFitter")
 public:
  engine::Ref<ui::RectTransform> panel, title, description, timer, slots, close, ribbon;

 protected:
  // The panel's width.
  std::optional<float> Measure(ui::CanvasScaler& s) override {
    const std::optional<engine::Vector2> units = viewkit::RoomInUnits(s);
    if (!units) return std::nullopt;
    return std::min(kPanelSize.x, units->x - 40);
  }
  void LayOut(const float& width) override {
    const bool narrow = width < kPanelSize.x;
    const float h = kPanelSize.y + (narrow ? kNarrowExtraHeight : 0), top = h / 2;
    const float text = std::min(800.0f, width - 160);
    PlaceRect(panel.get(), {width, h}, {0, kPanelY});
    PlaceRect(title.get(), {text, 56}, {0, top - 62});
    PlaceRect(description.get(), {text, narrow ? 80.0f : 40.0f}, {0, narrow ? top - 132 : top - 110});
    PlaceRect(timer.get(), {300, 44}, {0, narrow ? top - 200 : top - 154});
    PlaceRect(slots.get(), {width - 60, storescene::kSpecialSlotSize.y}, {0, -105});
    PlaceRect(close.get(), {64, 64}, {width / 2 - 18, top - 18});
    PlaceRect(ribbon.get(), {width - 240, 12}, {0, top - 6});
  }
};

// The popup, made at its first opening: the dimmer behind it, and the panel
// with its festive ribbon along its top edge, the title, description,
// countdown, the bundles' row and the close cross. The ribbon carries no
// words (the title says the deal's name once) and stays inside the panel, off
// the HUD's counters above it.
LTDPopupHandler* BuildPopup() {
  engine::ConstructionScope scope;
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas("LTDPopupCanvas", kDealSortingOrder, &scaler);
  scaler->smallestScaleFactor = kSmallestFactor;
  ui::Image* dim = Dimmer("LTDPopupBG", T(canvas));
  dim->gameObject()->SetActive(false);
  GameObject* popup = Fill("LTDPopup", T(canvas))->gameObject();
  popup->SetActive(false);
  ui::Image* panel = Panel("Panel", T(popup), kPanelSize, {0, kPanelY}, palette::kPanel);
  ui::Image* ribbon =
      Panel("LTDEventDecorations", T(panel), {kPanelSize.x - 240, 12}, {0, kPanelSize.y / 2 - 6}, palette::kOrange);
  ribbon->set_raycastTarget(false);
  ribbon->gameObject()->SetActive(false);

  auto* handler = popup->AddComponent<LTDPopupHandler>();
  handler->offerBG = engine::Ref<GameObject>(dim->gameObject());
  handler->offerPopup = engine::Ref<GameObject>(popup);
  handler->eventDecorations = engine::Ref<GameObject>(ribbon->gameObject());
  handler->TitleTxt =
      engine::Ref<ui::Text>(Label("LTDTitle", T(panel), {800, 56}, {0, 208}, Style(40, palette::kText, true)));
  handler->DescTxt = engine::Ref<ui::Text>(Label("LTDDescription", T(panel), {800, 40}, {0, 160}, Style(24)));
  ui::Image* timerPlate = Panel("LTDTimerPlate", T(panel), {300, 44}, {0, 116}, palette::kTrack);
  handler->timerTxt =
      engine::Ref<ui::Text>(Label("LTDTimer", T(timerPlate), {290, 40}, {}, Style(26, palette::kLink, true)));

  // The bundles' row: the store's special slots, two at most, centred.
  ui::RectTransform* row = Node("LTDSlots", T(panel), {kPanelSize.x - 60, storescene::kSpecialSlotSize.y}, {0, -105});
  auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_spacing(40);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  handler->specialPackHandler.iapStoreContainer = engine::Ref<GameObject>(row->gameObject());
  handler->specialPackHandler.slotObj =
      engine::Ref<store::slots::IAPSpecialComboSlotData>(storescene::BuildSpecialSlot(T(row)));

  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("LTDCloseButton");
  close->onClick.AddListener([at = engine::Ref<LTDPopupHandler>(handler)] {
    if (LTDPopupHandler* h = at.get()) h->DisablePopup();
  });

  auto* fitter = canvas->gameObject()->AddComponent<DealRoomFitter>();
  fitter->scaler = scaler;
  fitter->panel = panel->rectTransform();
  fitter->title = handler->TitleTxt->rectTransform();
  fitter->description = handler->DescTxt->rectTransform();
  fitter->timer = timerPlate->rectTransform();
  fitter->slots = row;
  fitter->close = ui::RectTransform::Of(close->gameObject());
  fitter->ribbon = ribbon->rectTransform();
  fitter->Fit();
  return handler;
}

}  // namespace

void AddLimitedTimeToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  (void)host;
  LTDPopupHandler::SetBuilder(&BuildPopup);
  if (!hostObject || !menuHUD) return;
  // The HUD icon with its countdown, on the maps; it shows only while the
  // deal is live. Its handler stays on an object that is always on.
  engine::ConstructionScope scope;
  // In its slot of the HUD's offer row, clear of the street cards' titles and play buttons.
  // A picture, not the deal's name: no language's name of it fits the slot
  // at a size a player reads (the German one took three tiny lines), and the
  // popup it opens says it.
  const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::LimitedTimeDeal);
  const engine::Vector2 face{kHUDOfferSlotSize.x, kHUDOfferSlotSize.y - kHUDOfferTimerHeight};
  ui::Button* icon = TextButton("LTDHudIcon", T(menuHUD), "", face, place.at, palette::kOrange, 14, place.anchor);
  KeepInHUDOfferSlot(icon->gameObject(), HUDOfferSlot::LimitedTimeDeal);
  ui::Image* picture = Picture("Picture", T(icon), "Icon_LimitedTimeDeal", {face.y + 4, face.y + 4});
  picture->set_preserveAspect(true);
  picture->set_raycastTarget(false);
  ui::Image* plate = Panel("LTDHudTimerPlate", T(icon), {face.x, kHUDOfferTimerHeight},
                           {0, -(face.y + kHUDOfferTimerHeight) / 2}, palette::kTrack);
  ui::Text* timer = Label("LTDHudTimer", T(plate), {face.x - 2, kHUDOfferTimerHeight}, {}, Style(14, palette::kLink));
  icon->gameObject()->SetActive(false);
  GameObject* iconHost = GameObject::Create("LTDIconHost", hostObject->transform());
  auto* handler = iconHost->AddComponent<LTDIconHandler>();
  handler->ltdOfferButton = engine::Ref<ui::Button>(icon);
  handler->timerTxt = engine::Ref<ui::Text>(timer);
  handler->iconObj = engine::Ref<GameObject>(icon->gameObject());
  handler->allowedStates = {StateID::MainMenuState, StateID::CitySelectionState, StateID::LevelSelectionState};
}

}  // namespace limitedtimescene
