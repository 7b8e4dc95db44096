#include "scenes/starterpack/StarterPackScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"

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

struct PopupLook {
  std::string title;
  engine::Color panel;
  engine::Color band;
};

// One offer popup: the title band, the countdown, the row the slots fill and
// the close cross. The slot feature puts its slots into "StarterPackSlots".
GameObject* BuildPopup(const std::string& name, const PopupLook& look) {
  GameObject* root = Fill(name, nullptr)->gameObject();
  auto* view = root->AddComponent<sp::StarterPackPopupView>();
  ui::Image* panel = Panel("Panel", T(root), kPanelSize, {}, look.panel);
  Panel("TitleBand", T(panel), {kPanelSize.x, 110}, {0, 255}, look.band);
  view->titleText = Label("StarterPackTitle", T(panel), {760, 70}, {0, 262}, Style(44, palette::kText, true), look.title);
  Panel("TimerPlate", T(panel), {300, 52}, {0, 176}, palette::kTrack);
  view->timerText = Label("StarterPackTimer", T(panel), {280, 48}, {0, 176}, Style(30, palette::kLink, true));
  ui::RectTransform* row = Node("StarterPackSlots", T(panel), {920, 380}, {0, -70});
  auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_spacing(24);
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  view->slotRow = row->gameObject();
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("StarterPackCloseButton");
  view->closeButton = close;
  root->SetActive(false);
  return root;
}

// The HUD icon: a root that stays active holding the picture button
// "StarterPackHudIcon" with its countdown "StarterPackHudTimer" under it.
GameObject* BuildIcon() {
  GameObject* root = Node(std::string(kIconTemplate), nullptr, {150, 150})->gameObject();
  auto* view = root->AddComponent<sp::StarterPackIconView>();
  ui::Button* button = PictureButton("StarterPackHudIcon", T(root), "StarterPack_Icon", {110, 110}, {0, 16});
  GameObject* icon = button->gameObject();
  Panel("TimerPlate", T(icon), {150, 34}, {0, -72}, palette::kTrack);
  view->timerText = Label("StarterPackHudTimer", T(icon), {150, 32}, {0, -72}, Style(22, palette::kLink, true));
  view->iconObj = icon;
  view->button = button;
  root->SetActive(false);
  return root;
}

}  // namespace

void RegisterStarterPackTemplates() {
  engine::Engine& engine = engine::Engine::Current();
  const PopupLook looks[] = {{"Starter Pack", palette::kPanel, palette::kOrange},
                             {"Mega Starter Pack", palette::kPanel, palette::kBlue}};
  for (size_t i = 0; i < std::size(kPopupTemplates); ++i) {
    const std::string name(kPopupTemplates[i]);
    if (!engine.PrefabTemplate(name)) engine.RegisterPrefab(name, [name, look = looks[i]] { return BuildPopup(name, look); });
  }
  if (!engine.PrefabTemplate(kIconTemplate)) engine.RegisterPrefab(std::string(kIconTemplate), BuildIcon);
}

void AddStarterPackToMenuScene(GameObject*, MenuSystem*, GameObject*) {
  RegisterStarterPackTemplates();
  // The popups themselves are made from the bundle's templates once it has loaded.
  ui::Canvas* canvas = RootCanvas("StarterPackCanvas", kStarterPackSortingOrder);
  GameObject* host = canvas->gameObject();
  auto* handler = host->AddComponent<sp::StarterPackPopupHandler>();
  handler->offerBG = Hidden(Dimmer("StarterPackBG", T(canvas))->gameObject());
  handler->eventDecorations = Hidden(Fill("StarterPackDecorations", T(canvas))->gameObject());
  handler->offerPopup = Hidden(Fill("StarterPackMainPopup", T(canvas))->gameObject());
  // Under the HUD's top bar, at the screen's left edge.
  handler->eventOfferIconParent = T(Node("StarterPackIcons", T(canvas), {140, 150}, {90, 140}, {0.0f, 0.5f}));
}

}  // namespace starterpackscene
