/*
 * Registers a builder for the Play Points announcement with its UI manager, so the menu scene
 * carries no objects for it up front. The builder lays out a popup on its own canvas, fills the
 * screen component's references and routes the continue button's tap back to that component.
 */
#include "scenes/playpoints/PlayPointsScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/playpoints/GooglePlayPoints.h"

namespace playpointsscene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using store::playpoints::GooglePlayPointsUiManager;
using store::playpoints::PlayPointsAnnouncementScreen;

// Over the maps, the offers' popups and their HUD.
constexpr int kPlayPointsSortingOrder = 96;
constexpr engine::Vector2 kPanelSize{720, 420};

// The announcement, made the first time it is needed: the text of what was
// received and the continue button.
PlayPointsAnnouncementScreen* BuildAnnouncementScreen() {
  // Holds back the new component's Awake until the scope closes, so it runs with the fields below
  // already set.
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("PlayPointsCanvas", kPlayPointsSortingOrder);
  Popup popup = MakePopup("PlayPoint_UI", T(canvas), kPanelSize);
  ui::Image* ribbon = Panel("PlayPointsRibbon", T(popup.panel), {440, 56}, {0, 170}, palette::kGreen);
  Label("PlayPointsTitle", T(ribbon), {420, 50}, {}, Style(30, palette::kText, true), "Google Play Points");
  auto* screen = popup.root->AddComponent<PlayPointsAnnouncementScreen>();
  screen->screenRoot = engine::Ref<engine::GameObject>(popup.root);
  screen->informationText = engine::Ref<ui::Text>(
      Label("PlayPointsInformationText", T(popup.panel), {660, 200}, {0, 20}, Style(30, palette::kText, true)));
  ui::Button* ok = TextButton("PlayPointsContinueButton", T(popup.panel), "ok", {260, 70}, {0, -150}, palette::kGreen);
  screen->continueButton = engine::Ref<ui::Button>(ok);
  // The listener keeps a Ref and checks it at each tap, so a tap after the screen is gone does
  // nothing.
  ok->onClick.AddListener([at = engine::Ref<PlayPointsAnnouncementScreen>(screen)] {
    if (PlayPointsAnnouncementScreen* s = at.get()) s->OnTapContinueButton();
  });
  return screen;
}

}  // namespace

void AddPlayPointsToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/,
                              engine::GameObject* /*menuHUD*/) {
  // Hands over only the function's address, which is why none of the three arguments is needed.
  GooglePlayPointsUiManager::SetScreenBuilder(&BuildAnnouncementScreen);
}

}  // namespace playpointsscene
