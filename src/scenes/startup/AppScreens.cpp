#include "scenes/startup/AppScreens.h"

#include "app/announcement/ZuzePopupUi.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/shells/SlotMachineState.h"
#include "content/versions/DownloadManager.h"
#include "core/net/InternetStatusNotifier.h"
#include "engine/core/Engine.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/audiomanager/AudioManager.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kBusStop{0.16f, 0.42f, 0.58f, 1};

// The converter screen's HUD: experience, coins, gems and the store.
struct SlotMachineHud {
  GameObject* root = nullptr;
  ui::Image* xpBar = nullptr;
  ui::Text* xpLevel = nullptr;
  ui::Text* xpProgress = nullptr;
  ui::Text* coins = nullptr;
  ui::Text* gems = nullptr;
  ui::Button* store = nullptr;
};

SlotMachineHud BuildSlotMachineHud(Transform* root) {
  SlotMachineHud h;
  // The experience at the top left and the balances stacked at the top right,
  // so neither runs into the other on a narrow screen.
  ui::RectTransform* hud = Fill("SlotMachineHUD", root);
  h.root = hud->gameObject();
  Transform* at = T(hud);
  ui::RectTransform* xp = Node("XPBar", at, {360, 90}, {24, -16}, {0, 1});
  ui::Image* track = Panel("XpTrack", T(xp), {250, 30}, {45, 8}, palette::kTrack);
  h.xpBar = Panel("XpFill", T(track), {250, 30}, {}, palette::kGreen);
  h.xpBar->set_type(ui::Image::Type::Filled);
  h.xpBar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  h.xpProgress = Label("XpProgress", T(track), {240, 30}, {}, Style(20, palette::kText, true));
  ui::Image* star = Picture("XpStar", T(xp), "Icon_XP", {72, 72}, {-140, 8});
  h.xpLevel = Label("Level", T(Badge("Badge", T(star), {46, 34})), {46, 34}, {}, Style(26, palette::kText, true));
  struct Balance {
    const char* name;
    const char* icon;
    float top;
    ui::Text** text;
  };
  for (const Balance& b : {Balance{"Coins", "Icon_Coin", -20, &h.coins}, Balance{"Gems", "Icon_Gem", -84, &h.gems}}) {
    ui::Image* plate = Panel(b.name, at, {230, 56}, {-24, b.top}, palette::kTrack, {1, 1});
    Picture("Icon", T(plate), b.icon, {60, 60}, {-92, 0});
    *b.text = Label("Text", T(plate), {150, 50}, {22, 0}, Style(30, palette::kText, true));
  }
  h.store = PictureButton("StoreButton", at, "Icon_StarterPack", {72, 72}, {-24, -150}, {1, 1});
  h.root->SetActive(false);
  return h;
}

}  // namespace

void AddRunWatchers() {
  GameObject* audio = GameObject::Create("AudioManager");
  audio->AddComponent<Vessik::Engine::Sounds::AudioManager>();
  engine::DontDestroyOnLoad(audio);
  GameObject::Create("InternetStatusNotifier")->AddComponent<Corvane::Engine::Utilities::InternetStatusNotifier>();
  // The data downloaders of every scene queue their files here.
  GameObject* downloads = GameObject::Create("DownloadManager");
  downloads->AddComponent<DownloadManager>();
  engine::DontDestroyOnLoad(downloads);
}

void AddZuzePopup() {
  // Drawn at 0.6 at the least, its line (24 units) at 14 pixels with room for
  // a longer translation to shrink, where a portrait window drew it at 11;
  // the panel still shows whole on a phone's short landscape.
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas(kZuzePopupCanvasName, kZuzePopupSortingOrder, &scaler);
  scaler->smallestScaleFactor = 0.6f;
  scaler->floorKeepsWhole = {680, 500};
  Popup popup = MakePopup("ZuzePopup", T(canvas), {640, 460});
  // The guide introduces Zuze until Zuze's own art exists; the title and the
  // line under the picture say who she is.
  Picture("Zuze", T(popup.panel), "Tutorial_Girl", {110, 160}, {0, 75});
  // Clear of the close cross in the panel's corner.
  LocalisedLabel("Title", T(popup.panel), "zuzePopupTitle", {480, 60}, {0, 190}, Style(40, palette::kText, true));
  LocalisedLabel("Text", T(popup.panel), "zuzePopupText", {580, 100}, {0, -50}, Style(24));
  ui::Button* ok = TextButton("OkButton", T(popup.panel), "ok", {240, 72}, {0, -160}, palette::kGreen, 28);
  ui::Button* close = CloseCross(popup.panel);

  auto* view = popup.root->AddComponent<ZuzePopupView>();
  ok->onClick.AddPersistentListener(view, &ZuzePopupView::ClosePopup);
  close->onClick.AddPersistentListener(view, &ZuzePopupView::ClosePopup);
  // The queue's entry for the kind: its turn opens the view through the holder.
  PopUp::AddTo(popup.root, PopupItemList::ZuzePopupIntro);

  auto* holder = GameObject::Create("ZuzePopupUiManager")->AddComponent<ZuzePopupUiManager>();
  holder->SarapopupObj = view;
}

SlotMachineState* AddSlotMachineScreen(GameObject* hostObject, GameObject* mainHUD) {
  ui::Canvas* canvas = RootCanvas(kSlotMachineCanvasName, kSlotMachineSortingOrder);
  Transform* root = T(canvas);
  // The converter's view: the party bus's stop, which the converter fills.
  ui::RectTransform* screen = Fill("SlotMachineUI", root);
  screen->gameObject()->AddComponent<ui::Image>()->set_color(kBusStop);
  Picture("PartyBus", T(screen), "Party_Bus", {260, 260}, {0, 40});
  screen->gameObject()->SetActive(false);
  SlotMachineHud hud = BuildSlotMachineHud(root);
  ui::Button* back = PictureButton("BackButton", root, "Icon_CityMap", {88, 88}, {24, 24}, {0, 0});
  back->gameObject()->SetActive(false);
  Popup text = MakePopup("SlotMachineTextPopUp", root, {520, 300});
  LocalisedLabel("Text", T(text.panel), "notEnoughCoins", {460, 120}, {0, 40}, Style(34));
  ui::Button* textClose = CloseCross(text.panel);

  auto* state = hostObject->AddComponent<SlotMachineState>();
  state->slotMachineUI = screen->gameObject();
  state->hUD = hud.root;
  state->backButton = back->gameObject();
  state->hUDPlayerXpProgressBar = hud.xpBar;
  state->hUDPlayerXpLevel = hud.xpLevel;
  state->hUDPlayerXpCurrentProgress = hud.xpProgress;
  state->coinText = hud.coins;
  state->gemText = hud.gems;
  state->mainHUD = mainHUD;
  state->textPopUp = text.root;
  hud.store->onClick.AddPersistentListener(state, &SlotMachineState::OnClickStoreState);
  textClose->onClick.AddPersistentListener(state, &SlotMachineState::OnCloseTextPopUp);
  // The on-screen back button goes the host's way, as every screen's does.
  back->onClick.AddListener([] {
    if (MenuSystem* host = MenuSystem::instance()) host->onBackClicked();
  });
  return state;
}

}  // namespace startup
