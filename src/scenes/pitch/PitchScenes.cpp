#include "scenes/pitch/PitchScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/pitch/PitchSystem.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace pitchscene {

namespace {

using namespace viewkit;
using engine::GameObject;
using offers::pitch::PitchSystem;
namespace ui = engine::ui;

// Over the city map and its HUD, under the generic text popup's messages.
constexpr int kPitchSortingOrder = 95;
constexpr engine::Vector2 kPanelSize{900, 540};

// Keeps the pitch's button in the HUD offer row's slot on the screen. It
// rides on the map's screen, whose canvas a small window draws at another
// scale than the HUD's (the map's floor keeps its streets readable): the
// button takes the size and place the HUD's scale gives its slot, where it
// stood over the deal's icon.
class HudSlotKeeper : public engine::Behaviour {
  TRV_COMPONENT(HudSlotKeeper, "Tarvello.Pitch.HudSlotKeeper")
 public:
  engine::Ref<ui::CanvasScaler> hud, map;
  engine::Ref<ui::RectTransform> button;

  void OnEnable() override { Fit(); }
  void OnRectTransformDimensionsChange() override { Fit(); }
  void Fit() {
    ui::CanvasScaler* h = hud.get();
    ui::CanvasScaler* m = map.get();
    ui::RectTransform* b = button.get();
    if (!h || !m || !b) return;
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    const float mapFactor = m->ComputeScaleFactor(screen);
    const float hudFactor = h->ComputeScaleFactor(screen);
    if (!(mapFactor > 0) || !(hudFactor > 0)) return;
    const float ratio = hudFactor / mapFactor;
    // The slot's place on the HUD's shape for this window.
    const engine::Vector2 slotAt = HUDOfferPlaceOf(HUDOfferSlot::Pitch, HUDShapeFor(h->ScreenInCanvasUnits())).at;
    if (ratio == ratio_ && slotAt == at_) return;
    ratio_ = ratio;
    at_ = slotAt;
    b->transform()->set_localScale({ratio, ratio, 1});
    b->set_anchoredPosition({slotAt.x * ratio, slotAt.y * ratio});
  }

 private:
  float ratio_ = 0;
  engine::Vector2 at_;
};

ui::CanvasScaler* ScalerAbove(GameObject* go) {
  for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (auto* scaler = t->gameObject()->GetComponent<ui::CanvasScaler>()) return scaler;
  return nullptr;
}

// One pack: its picture, its amount label, its price and its buy button.
void PackTile(PitchSystem& pitch, ui::Image* panel, const std::string& name, const std::string& sprite, const char* sku,
              engine::Vector2 at) {
  ui::Image* tile = Panel(name, T(panel), {190, 300}, at, palette::kPanelLight);
  Picture("Icon", T(tile), sprite, {120, 120}, {0, 70});
  pitch.packValueTexts.emplace_back(
      Label("Amount", T(tile), {180, 44}, {0, -20},
            Style(30, sprite.find("Gem") != std::string::npos ? palette::kGem : palette::kCoin, true)));
  // The regular pack's price, struck out above the offer's.
  ui::Text* regular = Label("RegularPrice", T(tile), {160, 26}, {0, -56}, Style(20, palette::kGrey));
  ui::Image* strike = Panel("StrikeLine", T(regular), {90, 2}, {}, palette::kGrey);
  strike->set_raycastTarget(false);
  pitch.regularPriceTexts.emplace_back(regular);
  Hidden(regular->gameObject());
  ui::Button* buy = TextButton("PitchBuyButton", T(tile), "", {160, 60}, {0, -100}, palette::kGreen, 24);
  buy->onClick.AddPersistentListener(&pitch, &PitchSystem::BuyPack, std::string(sku));
  ui::Text* price = Label("Price", T(buy), {150, 50}, {}, Style(24, palette::kText, true));
  pitch.priceTexts.emplace_back(price);
  ui::Image* loading = Panel("PriceLoading", T(buy), {150, 50}, {}, palette::kPanel);
  Label("Dots", T(loading), {150, 50}, {}, Style(24), "...");
  Hidden(loading->gameObject());
  pitch.pitchPriceLoadingIndicator.emplace_back(loading->gameObject());
}

// A phase's panel under the popup's root: its title, its countdown, its
// packs and its close cross. Hidden until the phase opens.
ui::Image* PhasePanel(PitchSystem& pitch, GameObject* root, const std::string& name, const std::string& titleKey,
                      engine::Ref<ui::Text>& timer) {
  ui::Image* panel = Panel(name, T(root), kPanelSize, {}, palette::kPanel);
  LocalisedLabel("PitchTitle", T(panel), titleKey, {700, 60}, {0, 225}, Style(38, palette::kText, true));
  timer = engine::Ref<ui::Text>(Label("PitchTimer", T(panel), {400, 40}, {0, 175}, Style(28, palette::kCoin, true)));
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("PitchCloseButton");
  close->onClick.AddPersistentListener(&pitch, &PitchSystem::CloseOfferPopup);
  Hidden(panel->gameObject());
  return panel;
}

void BuildPitchViews(PitchSystem& pitch) {
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("PitchOffers", kPitchSortingOrder);
  // The popup's root: a dimmer that is each phase's panel's parent.
  ui::Image* dim = Dimmer("PitchOfferPopup", T(canvas));
  GameObject* root = dim->gameObject();

  ui::Image* starter = PhasePanel(pitch, root, "PitchStarterPack", "pitchStarterPackTitle", pitch.starterPackTimerText);
  PackTile(pitch, starter, "PitchPack1", "Icon_CoinPack", offers::pitch::kStarterCoinSku, {-110, -55});
  PackTile(pitch, starter, "PitchPack2", "Icon_GemPack", offers::pitch::kStarterGemSku, {110, -55});
  pitch.starterPack = engine::Ref<GameObject>(starter->gameObject());

  ui::Image* monthly =
      PhasePanel(pitch, root, "PitchMonthlyOffer", "pitchMonthlyOfferTitle", pitch.pitchPopupTimerText);
  PackTile(pitch, monthly, "PitchPack1", "Icon_CoinPack", offers::pitch::kOfferCoinSkus[0], {-315, -55});
  PackTile(pitch, monthly, "PitchPack2", "Icon_CoinPack", offers::pitch::kOfferCoinSkus[1], {-105, -55});
  PackTile(pitch, monthly, "PitchPack3", "Icon_GemPack", offers::pitch::kOfferGemSkus[0], {105, -55});
  PackTile(pitch, monthly, "PitchPack4", "Icon_GemPack", offers::pitch::kOfferGemSkus[1], {315, -55});
  pitch.bestoffertext =
      engine::Ref<ui::Text>(Label("BestValue", T(monthly), {300, 36}, {0, 130}, Style(24, palette::kGreen, true)));
  pitch.offerPopup = engine::Ref<GameObject>(monthly->gameObject());
  Hidden(root);

  // The offer button rides on the street map's screen, so it hides with the
  // map (and under the popup); on the popup's canvas when there is no map.
  CitySelectionState* map = CitySelectionState::instance();
  GameObject* streets = map && !map->CityMapScreenCanvas.empty() ? map->CityMapScreenCanvas.front().get() : nullptr;
  engine::Transform* buttonParent = streets ? streets->transform() : T(canvas);
  // Its place is the pitch's slot of the HUD's offer row (the map's screen spans the same
  // canvas units), clear of the street cards and the other offers' icons.
  const HUDOfferPlace place = HUDOfferPlaceOf(HUDOfferSlot::Pitch);
  ui::Button* button =
      PictureButton("PitchOfferButton", buttonParent, "Icon_StarterPack", kHUDOfferSlotSize, place.at, place.anchor);
  button->onClick.AddPersistentListener(&pitch, &PitchSystem::EnableOfferPopup);
  ui::Image* badge =
      Badge("PitchOfferBadge", T(button), {26, 26}, {kHUDOfferSlotSize.x / 2 - 14, kHUDOfferSlotSize.y / 2 - 14});
  pitch.offerButtonNotificationText =
      engine::Ref<ui::Text>(Label("Count", T(badge), {26, 26}, {}, Style(18, palette::kText, true)));
  pitch.citySelectionOfferButton = engine::Ref<GameObject>(button->gameObject());
  if (streets) {
    auto* keeper = streets->AddComponent<HudSlotKeeper>();
    keeper->hud = ScalerAbove(map->menuHUD.get());
    keeper->map = ScalerAbove(streets);
    keeper->button = button->GetComponent<ui::RectTransform>();
    keeper->Fit();
  }
  Hidden(button->gameObject());
}

}  // namespace

void AddPitchToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD) {
  (void)hostObject;
  (void)host;
  (void)menuHUD;
  PitchSystem::buildView = [](PitchSystem& p) { BuildPitchViews(p); };
}

}  // namespace pitchscene
