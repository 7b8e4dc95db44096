/*
 * Builds the casino's screen with its parts hidden and connects it to the two components that run
 * it. AddCasino sets the order: BuildCasinoView creates the canvas and fills a CasinoView with
 * handles to the widgets, then WireCasinoState and WireSlotMachine copy those handles into the
 * CasinoState and the SlotMachine. A widget has to be stored in the CasinoView at build time
 * before either component can reach it. Bet clicks go to the CasinoState, and the machine calls
 * back into that state to refresh the HUD.
 */
#include "scenes/maps/CasinoView.h"

#include <array>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "events/slotmachine/SlotMachine.h"
#include "progression/levelmap/CasinoState.h"
#include "scenes/viewkit/ViewKit.h"

namespace mapscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kFelt{0.13f, 0.38f, 0.24f, 1};
constexpr engine::Color kCabinet{0.55f, 0.12f, 0.16f, 1};
// The layout is worked out for three: (i - 1) * 220 centres the reels at -220, 0 and 220, so their
// 200-unit faces span -320 to 320 inside the 720-unit cabinet. A fourth would be centred at 440,
// outside it.
constexpr int kReels = 3;
// The bets stand left of centre: the ads' free-spin button takes the lower right.
constexpr float kBetsShift = 120;
// The reels' six symbols in their starting order (the slot machine's SymbolSprite names).
using Symbols = std::array<const char*, 6>;
constexpr Symbols kSymbolSprites = {"Store_CoinPack_1", "Store_CoinPack_2", "Store_CoinPack_3",
                                    "Store_GemPack_1",  "Store_GemPack_2",  "Store_GemPack_3"};

void BuildMachine(CasinoView& v, Transform* root) {
  ui::Image* cabinet = Panel("SlotMachine", root, {720, 420}, {0, 30}, kCabinet);
  v.slotMachineManager = cabinet->gameObject();
  LabelStyle title;
  title.fontSize = 40;
  title.style = ui::FontStyle::Bold;
  v.title = LocalisedLabel("Title", T(cabinet), "spin", {600, 60}, {0, 172}, title);
  ui::Image* light = Panel("TitleLight", T(cabinet), {620, 8}, {0, 138}, {1.f, 0.85f, 0.2f, 1});
  v.titleLight = light->gameObject();
  v.titleLight->SetActive(false);
  for (int i = 0; i < kReels; ++i) {
    ui::Image* reel = Panel("Reel" + std::to_string(i + 1), T(cabinet), {200, 300}, {(i - 1) * 220.0f, -30},
                            {0.96f, 0.94f, 0.88f, 1});
    // Positions 3, 2 (the middle row, marked) and 1 of the reel, top to bottom.
    Panel("MiddleRow", T(reel), {200, 96}, {}, {1.f, 0.85f, 0.2f, 0.35f});
    // Row 0 is the bottom cell, at y -96, and row 2 the top one, at 96. The sprite index runs one
    // ahead of the row, so a reel starts with Store_CoinPack_2 at the bottom, Store_CoinPack_3 on
    // the marked row and Store_GemPack_1 on top.
    for (int row = 0; row < 3; ++row)
      v.cells[i][row] = Picture("Symbol" + std::to_string(row + 1), T(reel), kSymbolSprites[row + 1], {86, 86},
                                {0, (row - 1) * 96.0f});
    v.reels.push_back(reel->gameObject());
  }
  // Shares the reels' centre line, y -30, so the reward appears across the marked row of the
  // middle reel.
  ui::Image* reward = Panel("RewardAnimation", T(cabinet), {300, 110}, {0, -30}, {0.1f, 0.1f, 0.1f, 1});
  v.rewardIcon = Picture("Icon", T(reward), "Icon_Coin", {72, 72}, {-90, 0});
  LabelStyle amount;
  amount.fontSize = 48;
  amount.style = ui::FontStyle::Bold;
  v.rewardAmount = Label("Amount", T(reward), {180, 90}, {40, 0}, amount);
  v.rewardAnimation = reward->gameObject();
  v.rewardAnimation->SetActive(false);
  v.slotMachineManager->SetActive(false);
}

void BuildBets(CasinoView& v, Transform* ui_) {
  LabelStyle coins;
  coins.fontSize = 34;
  coins.style = ui::FontStyle::Bold;
  // With kBetsShift taken off, the plates are centred at -380, -120 and 140, and the last one ends
  // at x 250. Push order matters: a button's position in betButtons becomes its click argument, so
  // it must match the kBets entry printed on the button.
  for (int i = 0; i < 3; ++i) {
    ui::Image* plate = Panel("BetButton" + std::to_string(i + 1), ui_, {220, 96}, {(i - 1) * 260.0f - kBetsShift, -260},
                             palette::kOrange);
    ui::Button* bet = plate->gameObject()->AddComponent<ui::Button>();
    bet->set_targetGraphic(plate);
    Picture("Coin", T(bet), "Icon_Coin", {48, 48}, {-70, 0});
    Label("Bet", T(bet), {140, 80}, {20, 0}, coins, std::to_string(CasinoState::kBets[i]));
    v.betButtons.push_back(bet);
  }
}

void BuildHud(CasinoView& v, Transform* root) {
  ui::RectTransform* hud = Node("CasinoHUD", root, {1280, 100}, {0, 0}, {0.5f, 1});
  v.hUD = hud->gameObject();
  Transform* at = T(hud);
  Picture("XpStar", at, "Icon_XP", {64, 64}, {-560, -10});
  LabelStyle level;
  level.fontSize = 28;
  level.style = ui::FontStyle::Bold;
  v.hUDPlayerXpLevel = Label("Level", at, {64, 64}, {-560, -10}, level);
  ui::Image* track = Panel("XpTrack", at, {250, 30}, {-390, -10}, palette::kTrack);
  // The fill is as large as its track. Progress is shown by how much of the image is drawn, not by
  // resizing it, and the label made after it shares the same track.
  v.hUDPlayerXpProgressBar = Panel("XpFill", T(track), {250, 30}, {}, palette::kGreen);
  v.hUDPlayerXpProgressBar->set_type(ui::Image::Type::Filled);
  v.hUDPlayerXpProgressBar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  LabelStyle small;
  small.fontSize = 20;
  v.hUDPlayerXpCurrentProgress = Label("XpProgress", T(track), {250, 30}, {}, small);
  LabelStyle amount;
  amount.fontSize = 32;
  amount.style = ui::FontStyle::Bold;
  ui::Image* coinPlate = Panel("Coins", at, {230, 56}, {230, -10}, palette::kTrack);
  Picture("Coin", T(coinPlate), "Icon_Coin", {52, 52}, {-95, 0});
  v.coinText = Label("Text", T(coinPlate), {160, 50}, {20, 0}, amount);
  ui::Image* gemPlate = Panel("Gems", at, {230, 56}, {490, -10}, palette::kTrack);
  Picture("Gem", T(gemPlate), "Icon_Gem", {52, 52}, {-95, 0});
  v.gemText = Label("Text", T(gemPlate), {160, 50}, {20, 0}, amount);
  v.storeButton = PictureButton("StoreButton", at, "Icon_StarterPack", {72, 72}, {-120, -10});
  v.hUD->SetActive(false);
}

void BuildTextPopUp(CasinoView& v, Transform* root) {
  Popup popup = MakePopup("NotEnoughCoinsPopUp", root, {520, 300});
  LabelStyle text;
  text.fontSize = 34;
  LocalisedLabel("Text", T(popup.panel), "notEnoughCoins", {460, 120}, {0, 40}, text);
  v.textPopUpCloseButton = CloseCross(popup.panel);
  // The root is kept rather than the panel, so switching it takes the whole popup along, the close
  // cross included.
  v.textPopUp = popup.root;
}

}  // namespace

CasinoView BuildCasinoView() {
  CasinoView v;
  v.canvas = RootCanvas(kCasinoCanvasName, kCasinoSortingOrder);
  Transform* root = T(v.canvas);
  ui::RectTransform* screen = Fill("SlotMachineUI", root);
  screen->gameObject()->AddComponent<ui::Image>()->set_color(kFelt);
  v.slotMachineUI = screen->gameObject();
  BuildBets(v, T(screen));
  // Hides the felt and the bets together, as the bets are its children. The machine, the HUD and
  // the back button hang from the canvas root instead, so each has its own switch and showing this
  // object does not show them.
  v.slotMachineUI->SetActive(false);
  BuildMachine(v, root);
  BuildHud(v, root);
  v.backButton = PictureButton("BackButton", root, "Icon_CityMap", {88, 88}, {24, 24}, {0, 0});
  v.backButton->gameObject()->SetActive(false);
  BuildTextPopUp(v, root);
  return v;
}

void WireCasinoState(const CasinoView& v, CasinoState& casino) {
  casino.slotMachineManager = v.slotMachineManager;
  casino.slotMachineUI = v.slotMachineUI;
  casino.hUD = v.hUD;
  casino.backButton = v.backButton ? v.backButton->gameObject() : nullptr;
  casino.hUDPlayerXpProgressBar = v.hUDPlayerXpProgressBar;
  casino.hUDPlayerXpLevel = v.hUDPlayerXpLevel;
  casino.hUDPlayerXpCurrentProgress = v.hUDPlayerXpCurrentProgress;
  casino.coinText = v.coinText;
  casino.gemText = v.gemText;
  casino.textPopUp = v.textPopUp;
  // The handler receives the index, 0 to 2, not the coin amount. Entries are used without a null
  // check, unlike the single buttons below, so betButtons must hold real buttons.
  for (int i = 0; i < static_cast<int>(v.betButtons.size()); ++i)
    v.betButtons[i]->onClick.AddPersistentListener(&casino, &CasinoState::OnClickSlotMachineButton, i);
  if (v.storeButton) v.storeButton->onClick.AddPersistentListener(&casino, &CasinoState::OnClickStoreState);
  if (v.textPopUpCloseButton)
    v.textPopUpCloseButton->onClick.AddPersistentListener(&casino, &CasinoState::OnCloseTextPopUp);
  // The on-screen back button goes the host's way, as every screen's does.
  if (v.backButton)
    v.backButton->onClick.AddListener([] {
      // The host is looked up at each click, so nothing is captured here and a click without a
      // menu system does nothing.
      if (MenuSystem* host = MenuSystem::instance()) host->onBackClicked();
    });
}

void WireSlotMachine(const CasinoView& v, slotmachine::SlotMachine& machine) {
  machine.slotMachineTitleText = v.title;
  machine.slotMachineTitleLight = v.titleLight;
  for (int k = 0; k < kReels; ++k)
    for (int row = 0; row < 3; ++row) machine.cells[k][row] = v.cells[k][row];
  // Appends to the machine's list, so wiring the same machine twice would list each bet button
  // twice.
  for (ui::Button* bet : v.betButtons) machine.betButtons.push_back(bet);
  machine.rewardAnimation = v.rewardAnimation;
  machine.rewardIcon = v.rewardIcon;
  machine.rewardAmount = v.rewardAmount;
}

// Needs a non-null hostObject, which receives both components. The view is a local that ends with
// this call; what must outlast it is copied out by the two wiring functions.
CasinoState* AddCasino(GameObject* hostObject, GameObject* mainHUD) {
  CasinoView view = BuildCasinoView();
  auto* casino = hostObject->AddComponent<CasinoState>();
  WireCasinoState(view, *casino);
  casino->mainHUD = mainHUD;
  // The machine serves the casino for as long as the menu scene lives.
  auto* machine = hostObject->AddComponent<slotmachine::SlotMachine>();
  WireSlotMachine(view, *machine);
  // Holds a Ref and checks it at each call, so a refresh asked for after the state is gone is
  // skipped.
  machine->updateHUD = [ref = engine::Ref<CasinoState>(casino)] {
    if (CasinoState* c = ref.get()) c->UpdateHUD();
  };
  return casino;
}

}  // namespace mapscene
