#include "scenes/starterpack/StarterPackScenes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/starterpack/SlotViews.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/starterpack/offer/StarterPackIcons.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace starterpackscene {

using namespace viewkit;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;
namespace sp = offers::starterpack;

namespace {

// Above the maps, their HUD and the announcements, below the generic message popups.
constexpr int kStarterPackSortingOrder = 110;
constexpr Vector2 kPanelSize{1000, 620};
// On a small window the popup is drawn at two thirds of its size at the
// least, where its cards' countdowns (20 units) read at 13 pixels; the panel
// narrows to the window down to the width of its row of three cards.
constexpr float kSmallestFactor = 2.0f / 3;
constexpr float kNarrowestPanel = 860;
// On a window too short for the panel at that scale (a phone's short
// landscape) the panel is this high: the countdown beside the title in a
// thinner band over the row of cards.
constexpr float kShortPanelHeight = 460;
// The "most popular" tag's words: 13 units on the desktop; on a smaller
// window as large as they must be to read at 12 pixels, up to 18, in a
// wider tag.
constexpr int kTagFont = 13;
constexpr int kLargestTagFont = 18;
constexpr Vector2 kTagSize{120, 26};
constexpr Vector2 kLargeTagSize{180, 30};
constexpr float kReadablePixels = 12;

struct PopupLook {
  std::string title;
  engine::Color panel;
  engine::Color band;
};

// Lays an offer popup out for its canvas's room, each time it shows and each
// time the window's size changes it: the panel keeps its desktop width where
// the canvas holds it and narrows to the window otherwise, its height where
// the canvas holds it and the short panel's otherwise (the countdown then
// beside the title), and the cards' "most popular" tag grows where the
// canvas is drawn smaller than the desktop's.
// The panel's width and whether it is the short one.
struct StarterPackRoom {
  float width = 0;
  bool short_ = false;
  bool operator==(const StarterPackRoom&) const = default;
};

class StarterPackRoomFitter : public viewkit::RoomFitter<StarterPackRoom> {
  TRV_COMPONENT(StarterPackRoomFitter, "Tarvello.StarterPack.StarterPackRoomFitter")
 public:
  engine::Ref<ui::RectTransform> panel, band, title, slots, close, timer, timerPlate;

 protected:
  // The outermost canvas over the popup: the one that scales it.
  ui::CanvasScaler* ScalerToRead() override {
    ui::CanvasScaler* found = nullptr;
    for (engine::Transform* t = transform(); t; t = t->parent())
      if (auto* s = t->gameObject()->GetComponent<ui::CanvasScaler>()) found = s;
    return found;
  }

  // The cards' tag follows the canvas's scale on every size change.
  std::optional<StarterPackRoom> Measure(ui::CanvasScaler& s) override {
    const std::optional<Vector2> room = viewkit::RoomInUnits(s);
    if (!room) return std::nullopt;
    const Vector2 units = *room;
    const float factor = static_cast<float>(engine::Screen::width()) / units.x;
    const float width = std::clamp(units.x - 40, kNarrowestPanel, kPanelSize.x);
    const int tag = static_cast<float>(kTagFont) * factor >= kReadablePixels - 0.25f
                        ? kTagFont
                        : std::min(kLargestTagFont, static_cast<int>(std::ceil(kReadablePixels / factor)));
    for (ui::Text* text : gameObject()->GetComponentsInChildren<ui::Text>(true)) {
      engine::GameObject* plate = text->transform()->parent() ? text->transform()->parent()->gameObject() : nullptr;
      if (!plate || plate->name() != "PopularTag") continue;
      const Vector2 size = tag == kTagFont ? kTagSize : kLargeTagSize;
      ui::RectTransform::Of(plate)->set_sizeDelta(size);
      text->rectTransform()->set_sizeDelta(size);
      text->set_fontSize(tag);
      text->set_resizeTextMaxSize(tag);
    }
    return StarterPackRoom{width, units.y < kPanelSize.y + 40 - 0.5f};
  }

  void LayOut(const StarterPackRoom& room) override {
    const float width = room.width;
    const bool short_ = room.short_;
    if (short_) {
      const float top = kShortPanelHeight / 2, bandY = top - 35;
      const float titleWidth = std::min(560.0f, width - 420);
      PlaceRect(panel.get(), {width, kShortPanelHeight}, {});
      PlaceRect(band.get(), {width, 70}, {0, bandY});
      PlaceRect(title.get(), {titleWidth, 60}, {-width / 2 + 30 + titleWidth / 2, bandY});
      PlaceRect(timerPlate.get(), {300, 52}, {width / 2 - 230, bandY});
      PlaceRect(timer.get(), {280, 48}, {width / 2 - 230, bandY});
      PlaceRect(slots.get(), {width - 80, 380}, {0, -35});
      // Inside the panel's top: the window has no room above it.
      PlaceRect(close.get(), {64, 64}, {width / 2 - 24, top - 34});
      return;
    }
    const float top = kPanelSize.y / 2;
    PlaceRect(panel.get(), {width, kPanelSize.y}, {});
    PlaceRect(band.get(), {width, 110}, {0, 255});
    PlaceRect(title.get(), {std::min(760.0f, width - 140), 70}, {0, 262});
    PlaceRect(timerPlate.get(), {300, 52}, {0, 176});
    PlaceRect(timer.get(), {280, 48}, {0, 176});
    PlaceRect(slots.get(), {width - 80, 380}, {0, -70});
    PlaceRect(close.get(), {64, 64}, {width / 2 - 18, top - 18});
  }
};

// One offer popup: the title band, the countdown, the row the slots fill and
// the close cross. The slot feature puts its slots into "StarterPackSlots".
GameObject* BuildPopup(const std::string& name, const PopupLook& look) {
  GameObject* root = Fill(name, nullptr)->gameObject();
  auto* view = root->AddComponent<sp::StarterPackPopupView>();
  ui::Image* panel = Panel("Panel", T(root), kPanelSize, {}, look.panel);
  ui::Image* band = Panel("TitleBand", T(panel), {kPanelSize.x, 110}, {0, 255}, look.band);
  view->titleText =
      Label("StarterPackTitle", T(panel), {760, 70}, {0, 262}, Style(44, palette::kText, true), look.title);
  ui::Image* timerPlate = Panel("TimerPlate", T(panel), {300, 52}, {0, 176}, palette::kTrack);
  view->timerText = Label("StarterPackTimer", T(panel), {280, 48}, {0, 176}, Style(30, palette::kLink, true));
  // The call-to-action variants the bundle lays out go here once the popup is made.
  view->slotRow = Node("StarterPackSlots", T(panel), {920, 380}, {0, -70})->gameObject();
  auto* countdown = view->timerText->gameObject()->AddComponent<sp::StarterPackEventHandler>();
  countdown->timerTxt = view->timerText;
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("StarterPackCloseButton");
  view->closeButton = close;
  auto* fitter = root->AddComponent<StarterPackRoomFitter>();
  fitter->panel = panel->rectTransform();
  fitter->band = band->rectTransform();
  fitter->title = view->titleText->rectTransform();
  fitter->slots = ui::RectTransform::Of(view->slotRow.get());
  fitter->close = ui::RectTransform::Of(close->gameObject());
  fitter->timer = view->timerText->rectTransform();
  fitter->timerPlate = timerPlate->rectTransform();
  root->SetActive(false);
  return root;
}

// The HUD icon: a root that stays active holding the picture button
// "StarterPackHudIcon" with its countdown "StarterPackHudTimer" under it.
GameObject* BuildIcon() {
  // It fills its slot of the HUD's offer row: the picture above, the countdown strip along the bottom.
  GameObject* root = Node(std::string(kIconTemplate) + "Holder", nullptr, kHUDOfferSlotSize)->gameObject();
  auto* view = root->AddComponent<sp::StarterPackIconView>();
  const float pictureHeight = kHUDOfferSlotSize.y - kHUDOfferTimerHeight;
  ui::Button* button = PictureButton(std::string(kIconTemplate), T(root), "StarterPack_Icon", {64, pictureHeight},
                                     {0, kHUDOfferTimerHeight / 2});
  GameObject* icon = button->gameObject();
  const engine::Vector2 strip{kHUDOfferSlotSize.x, kHUDOfferTimerHeight};
  const engine::Vector2 under{0, -(pictureHeight + kHUDOfferTimerHeight) / 2};
  Panel("TimerPlate", T(icon), strip, under, palette::kTrack);
  view->timerText = Label("StarterPackHudTimer", T(icon), strip, under, Style(14, palette::kLink, true));
  view->iconObj = icon;
  view->picture = icon->GetComponent<ui::Image>();
  view->pictureSprite = "StarterPack_Icon";
  // Its countdown handler shows it and opens its offer when tapped.
  auto* handler = root->AddComponent<sp::StarterPackIconHandler>();
  handler->offerButton = button;
  handler->iconObj = icon;
  handler->timerTxt = view->timerText;
  root->SetActive(false);
  return root;
}

// What the slot views and the countdowns do with each popup and icon made.
void LinkTheNeighbours() {
  sp::StarterPackPopupHooks& hooks = sp::StarterPackPopupHooks::Current();
  hooks.popupBuilt = [](GameObject* popup, int offerId, int position) {
    (void)offerId;
    (void)position;
    for (auto* countdown : popup->GetComponentsInChildren<sp::StarterPackEventHandler>(true))
      countdown->SetCycleIndex(position);
  };
  hooks.iconBuilt = [](GameObject* icon, int position, const std::vector<StateID>& allowedStates) {
    if (auto* handler = icon->GetComponent<sp::StarterPackIconHandler>()) {
      handler->SetOfferIndex(position);
      handler->allowedStates = allowedStates;
    }
  };
  // The variants of every popup, paired with the popups by position.
  static auto variantsOf = [](sp::StarterPackPopupHandler* popups) {
    std::vector<std::vector<sp::StarterPack_CTA_Data>> lists;
    for (const auto& popup : popups->activeOfferGameObjects) {
      auto* container = popup ? popup->GetComponent<sp::StarterPack_CTA_Container>() : nullptr;
      lists.push_back(container ? container->GetCTADataList() : std::vector<sp::StarterPack_CTA_Data>{});
    }
    return lists;
  };
  hooks.refreshWatchAdSlots = [] {
    if (sp::StarterPackPopupHandler* popups = sp::StarterPackPopupHandler::instance())
      sp::RefreshAllWatchAdSlots(variantsOf(popups));
  };
  // The slot views configure each shown popup and close them by their handler.
  AddStarterPackSlotsToMenuScene();
}

}  // namespace

void RegisterStarterPackTemplates() {
  engine::Engine& engine = engine::Engine::Current();
  const PopupLook looks[] = {{"Starter Pack", palette::kPanel, palette::kOrange},
                             {"Mega Starter Pack", palette::kPanel, palette::kBlue}};
  for (size_t i = 0; i < std::size(kPopupTemplates); ++i) {
    const std::string name(kPopupTemplates[i]);
    if (!engine.PrefabTemplate(name))
      engine.RegisterPrefab(name, [name, look = looks[i]] { return BuildPopup(name, look); });
  }
  if (!engine.PrefabTemplate(kIconTemplate)) engine.RegisterPrefab(std::string(kIconTemplate), BuildIcon);
}

void FitStarterPackPopup(GameObject* popup) {
  if (auto* fitter = engine::IsAlive(popup) ? popup->GetComponent<StarterPackRoomFitter>() : nullptr) fitter->Fit();
}

void AddStarterPackToMenuScene(GameObject*, MenuSystem*, GameObject* menuHUD) {
  RegisterStarterPackTemplates();
  LinkTheNeighbours();
  // The popups themselves are made from the bundle's templates once it has loaded.
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas("StarterPackCanvas", kStarterPackSortingOrder, &scaler);
  scaler->smallestScaleFactor = kSmallestFactor;
  scaler->floorKeepsWhole = {kNarrowestPanel + 40, kShortPanelHeight + 20};
  GameObject* host = canvas->gameObject();
  auto* handler = host->AddComponent<sp::StarterPackPopupHandler>();
  // In the starter pack's slot of the menu HUD's offer row, clear of the street cards, so the
  // icons go with the HUD and lie beneath an open popup's dimmer.
  engine::Transform* iconHost = menuHUD ? T(menuHUD) : T(canvas);
  const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::StarterPack);
  handler->eventOfferIconParent = T(Node("StarterPackIcons", iconHost, kHUDOfferSlotSize, place.at, place.anchor));
  KeepInHUDOfferSlot(handler->eventOfferIconParent->gameObject(), HUDOfferSlot::StarterPack);
  handler->offerBG = Hidden(Dimmer("StarterPackBG", T(canvas))->gameObject());
  handler->eventDecorations = Hidden(Fill("StarterPackDecorations", T(canvas))->gameObject());
  handler->offerPopup = Hidden(Fill("StarterPackMainPopup", T(canvas))->gameObject());
}

}  // namespace starterpackscene
