#include "scenes/limitedtime/LimitedTimeScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "scenes/store/PackSlotViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/limitedtime/LTDScreens.h"
#include "services/store/slots/PackSlots.h"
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
constexpr engine::Vector2 kPanelSize{960, 600};

// The popup, made at its first opening: the dimmer behind it, a ribbon of
// decorations above the panel, and the panel with the title, description,
// countdown, the bundles' row and the close cross.
LTDPopupHandler* BuildPopup() {
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("LTDPopupCanvas", kDealSortingOrder);
  ui::Image* dim = Dimmer("LTDPopupBG", T(canvas));
  dim->gameObject()->SetActive(false);
  GameObject* popup = Fill("LTDPopup", T(canvas))->gameObject();
  popup->SetActive(false);
  ui::Image* panel = Panel("Panel", T(popup), kPanelSize, {}, palette::kPanel);
  ui::Image* ribbon = Panel("LTDEventDecorations", T(canvas), {520, 56}, {0, kPanelSize.y / 2 + 10}, palette::kOrange);
  LocalisedLabel("Text", T(ribbon), "limitedTimeDeal", {500, 50}, {}, Style(30, palette::kText, true));
  ribbon->gameObject()->SetActive(false);

  auto* handler = popup->AddComponent<LTDPopupHandler>();
  handler->offerBG = engine::Ref<GameObject>(dim->gameObject());
  handler->offerPopup = engine::Ref<GameObject>(popup);
  handler->eventDecorations = engine::Ref<GameObject>(ribbon->gameObject());
  handler->TitleTxt =
      engine::Ref<ui::Text>(Label("LTDTitle", T(panel), {800, 56}, {0, 235}, Style(40, palette::kText, true)));
  handler->DescTxt = engine::Ref<ui::Text>(Label("LTDDescription", T(panel), {800, 40}, {0, 185}, Style(24)));
  ui::Image* timerPlate = Panel("LTDTimerPlate", T(panel), {300, 44}, {0, 140}, palette::kTrack);
  handler->timerTxt =
      engine::Ref<ui::Text>(Label("LTDTimer", T(timerPlate), {290, 40}, {}, Style(26, palette::kLink, true)));

  // The bundles' row: the store's special slots, two at most, centred.
  ui::RectTransform* row = Node("LTDSlots", T(panel), {kPanelSize.x - 60, storescene::kSpecialSlotSize.y}, {0, -95});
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
  const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::LimitedTimeDeal);
  const engine::Vector2 face{kHUDOfferSlotSize.x, kHUDOfferSlotSize.y - kHUDOfferTimerHeight};
  ui::Button* icon =
      TextButton("LTDHudIcon", T(menuHUD), "limitedTimeDeal", face, place.at, palette::kOrange, 14, place.anchor);
  ui::Image* plate = Panel("LTDHudTimerPlate", T(icon), {face.x, kHUDOfferTimerHeight},
                           {0, -(face.y + kHUDOfferTimerHeight) / 2}, palette::kTrack);
  ui::Text* timer =
      Label("LTDHudTimer", T(plate), {face.x - 2, kHUDOfferTimerHeight}, {}, Style(14, palette::kLink, true));
  icon->gameObject()->SetActive(false);
  GameObject* iconHost = GameObject::Create("LTDIconHost", hostObject->transform());
  auto* handler = iconHost->AddComponent<LTDIconHandler>();
  handler->ltdOfferButton = engine::Ref<ui::Button>(icon);
  handler->timerTxt = engine::Ref<ui::Text>(timer);
  handler->iconObj = engine::Ref<GameObject>(icon->gameObject());
  handler->allowedStates = {StateID::MainMenuState, StateID::CitySelectionState, StateID::LevelSelectionState};
}

}  // namespace limitedtimescene
