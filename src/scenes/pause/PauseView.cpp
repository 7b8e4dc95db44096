#include "scenes/pause/PauseView.h"

#include <string>

#include "app/pause/PauseMenuState.h"
#include "engine/core/Engine.h"
#include "scenes/viewkit/ViewKit.h"

namespace pausescene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace {

// Sorting of the root canvases: the level, then the pause screen (whose own
// canvas, added by the pause state, sorts at 51), then the menu HUD over both.
constexpr int kLevelCanvasOrder = 0;
// Has to stay below 51, the order of the pause state's own canvas, which in turn stays below the
// menu HUD's 60.
constexpr int kPauseCanvasOrder = 50;
constexpr int kMenuHudCanvasOrder = 60;

// The record keeps the view and the HUD themselves, not the full-size parents above them, so
// switching either off leaves its parent in place.
void BuildLevel(PauseView& v, Transform* root) {
  ui::RectTransform* viewParent = Fill("GamePlayParent", root);
  ui::RectTransform* view = Fill("GamePlay", T(viewParent));
  v.gamePlay = view->gameObject();
  view->gameObject()->AddComponent<ui::Image>()->set_color({0.83f, 0.62f, 0.42f, 1});
  Panel("Street", T(view), {1280, 300}, {0, 210}, {0.45f, 0.70f, 0.88f, 1});
  Picture("Counter", T(view), "Kitchen_Counter", {1100, 200}, {0, -230});
  Picture("Customer", T(view), "Customer", {140, 220}, {-330, 60});
  Picture("Stove", T(view), "Stove", {220, 160}, {260, -120});

  ui::RectTransform* hudParent = Fill("InGameHUDParent", root);
  ui::Image* hud = Panel("InGameHUD", T(hudParent), {1280, 70}, {0, 0}, palette::kTrack, {0.5f, 0.0f});
  v.inGameHUD = hud->gameObject();
  Picture("PauseButton", T(hud), "Pause_Button", {60, 60}, {-590, 0});
  Picture("LevelProgress", T(hud), "Level_Progress", {420, 40}, {0, 0});
}

// Returns the amount's text, not the box, so that the caller can write the total later. The box
// hangs from the top right corner: with insets of 300 and 40 the two counters stand 260 apart, and
// at 230 wide they leave a gap of 30.
ui::Text* Counter(const std::string& name, Transform* hud, const std::string& icon, float rightInset) {
  ui::Image* box = Panel(name, hud, {230, 56}, {-rightInset, -20}, palette::kTrack, {1, 1});
  Picture("Icon", T(box), icon, {60, 60}, {-92, 0});
  LabelStyle count;
  count.fontSize = 30;
  count.style = ui::FontStyle::Bold;
  return Label("Total", T(box), {150, 50}, {22, 0}, count);
}

// Both the HUD and its parent are switched off, so showing the counters takes activating both.
void BuildMenuHud(PauseView& v, Transform* root) {
  ui::RectTransform* parent = Fill("MenuHUDParent", root);
  ui::RectTransform* hud = Fill("MenuHUD", T(parent));
  v.menuHUD = hud->gameObject();
  v.menuHudTotalCoins = Counter("CoinCounter", T(hud), "Icon_Coin", 300);
  v.menuHudTotalGolds = Counter("GemCounter", T(hud), "Icon_Gem", 40);
  v.menuHUD->SetActive(false);
  parent->gameObject()->SetActive(false);
}

// Menu buttons share one size and differ in height only. The rows at 135, 50, -35, -120 and -205
// are 85 apart, which leaves 13 between buttons 72 high; a new row has to keep that step.
ui::Button* MenuButton(const std::string& name, Transform* panel, const std::string& key, float y,
                       engine::Color color) {
  return TextButton(name, panel, key, {380, 72}, {0, y}, color, 30);
}

// The parent is what gets switched off at the end, so activating pauseMenu alone does not bring
// the screen into view.
void BuildPauseMenu(PauseView& v, Transform* root) {
  v.pauseMenuParent = Fill("PauseMenuParent", root)->gameObject();
  ui::Image* screen = Dimmer("PauseMenu", T(v.pauseMenuParent));
  v.pauseMenu = screen->gameObject();
  ui::Image* panel = Panel("Panel", T(screen), {520, 560}, {0, -40}, palette::kPanel);
  Transform* p = T(panel);

  LabelStyle title;
  title.fontSize = 48;
  title.style = ui::FontStyle::Bold;
  // The title keeps clear of the close cross in the panel's corner.
  v.title = LocalisedLabel("Title", p, "paused", {380, 70}, {0, 222}, title);

  v.resumeButton = MenuButton("ResumeButton", p, "resume", 135, palette::kGreen);
  v.restartButton = MenuButton("RestartButton", p, "restart", 50, palette::kOrange);
  v.settingsButton = MenuButton("SettingsButton", p, "settings", -35, palette::kBlue);
  v.quitButton = MenuButton("QuitButton", p, "quitToMap", -120, palette::kBlue);
  v.leaveStreetButton = MenuButton("LeaveStreetButton", p, "leaveStreet", -205, palette::kGrey);
  v.backButton = CloseCross(panel);

  // These two share the heights of restart (50) and quit (-120), so only one pair may be active at
  // a time, or the buttons overlap.
  v.rvfRestartButton = MenuButton("RVFRestartButton", p, "restart", 50, palette::kOrange);
  v.rvfExitButton = MenuButton("RVFExitButton", p, "quit", -120, palette::kBlue);
  v.rvfRestartButton->gameObject()->SetActive(false);
  v.rvfExitButton->gameObject()->SetActive(false);

  v.pauseMenuParent->SetActive(false);
}

}  // namespace

// The scalers are collected in the order level, pause screen, menu HUD.
PauseView BuildPauseView() {
  engine::ConstructionScope scope;
  PauseView v;
  ui::CanvasScaler* scaler = nullptr;

  // RootCanvas hands its scaler back through the shared local, so each one is stored before the
  // next canvas overwrites it.
  BuildLevel(v, T(RootCanvas("Canvas_Level", kLevelCanvasOrder, &scaler)));
  v.canvasScalers.push_back(scaler);
  BuildPauseMenu(v, T(RootCanvas("Canvas_PauseMenu", kPauseCanvasOrder, &scaler)));
  v.canvasScalers.push_back(scaler);
  BuildMenuHud(v, T(RootCanvas("Canvas_MenuHUD", kMenuHudCanvasOrder, &scaler)));
  v.canvasScalers.push_back(scaler);
  return v;
}

// Here canvasScalers holds a single entry, the pause canvas's, where the full build gives three.
PauseView BuildPauseScreenOnly() {
  engine::ConstructionScope scope;
  PauseView v;
  ui::CanvasScaler* scaler = nullptr;
  BuildPauseMenu(v, T(RootCanvas("Canvas_PauseMenu", kPauseCanvasOrder, &scaler)));
  v.canvasScalers.push_back(scaler);
  return v;
}

// Nothing here removes earlier listeners, so a view is meant to be wired once. Every button is
// used without a null check, the festival pair included, whichever street it is.
void WirePauseMenuState(const PauseView& v, PauseMenuState& pause, bool festivalStreet) {
  pause.pauseMenu = v.pauseMenu;
  const struct {
    ui::Button* button;
    int index;
  } indexed[] = {{v.resumeButton, kResumeIndex},     {v.restartButton, kRestartIndex},
                 {v.settingsButton, kSettingsIndex}, {v.quitButton, kQuitIndex},
                 {v.backButton, kBackIndex},         {v.leaveStreetButton, kLeaveStreetIndex}};
  // Six buttons share one handler and are told apart by the index bound with them, so the pairs in
  // the table must agree with what that handler expects.
  for (const auto& [button, index] : indexed)
    button->onClick.AddPersistentListener(&pause, &PauseMenuState::OnClickPauseScreenEvents, index);
  v.rvfRestartButton->onClick.AddPersistentListener(&pause, &PauseMenuState::RVFRestartOption);
  v.rvfExitButton->onClick.AddPersistentListener(&pause, &PauseMenuState::RVFExitOption);

  // Exactly one pair ends up active. On the festival street restart and quit go off and the other
  // two come on; resume, settings, leave and the close cross serve both cases.
  v.restartButton->gameObject()->SetActive(!festivalStreet);
  v.quitButton->gameObject()->SetActive(!festivalStreet);
  v.rvfRestartButton->gameObject()->SetActive(festivalStreet);
  v.rvfExitButton->gameObject()->SetActive(festivalStreet);
}

}  // namespace pausescene
