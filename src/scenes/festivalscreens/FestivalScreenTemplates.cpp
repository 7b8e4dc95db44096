#include "scenes/festivalscreens/FestivalScreenTemplates.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "events/festival/FestivalRecords.h"
#include "events/festival/hud/FestivalEventIcon.h"
#include "events/festival/screens/FestivalScreens.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace festivalscreens {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;
namespace rvf = Corvane::Tarvello::RuvaneFestival::Ui;

namespace {

// Above the city map and its HUD (the main screen opens from the HUD) and
// below the festival's popups (100), which open over it, with room between
// for the lessons that explain the screen (99): a popup opened over the
// screen covers them too. The golden fridge's reward screen just above the
// popups; the level map over the street's own level map (6), below the menu
// HUD (10).
constexpr int kMainScreenSortingOrder = 98;
constexpr int kRewardPopupSortingOrder = 100;
constexpr int kRewardScreenSortingOrder = 101;
constexpr int kLevelMapSortingOrder = 8;
// The balance bar over the festival's popups and the fridge's reward screen,
// whose dimmers cover the menu HUD's counters.
constexpr int kBalanceBarSortingOrder = 102;

constexpr engine::Color kFestival{0.05f, 0.45f, 0.55f, 1.0f};
constexpr engine::Color kCard{0.10f, 0.30f, 0.42f, 1.0f};
constexpr engine::Color kGolden{0.55f, 0.42f, 0.10f, 1.0f};
constexpr engine::Color kGlow{1.0f, 0.90f, 0.40f, 0.55f};

constexpr Vector2 kMainPanel{1200, 660};
constexpr Vector2 kPhaseCard{320, 390};
constexpr float kPhaseStep = 340;
constexpr Vector2 kLevelCard{210, 420};
constexpr float kLevelStep = 230;
constexpr Vector2 kRewardTile{84, 92};

// The level map's bars by the screen's edges, or by the level row's (its 430
// units about 45 under the centre) on a tall window. On a wide one the
// gauge stands under the title, in the top's middle column that the menu
// HUD leaves free at every height (its offers' icons stop at 400 units from
// the left and start again at 740).
constexpr Vector2 kTopEdge{0.5f, 1};
constexpr Vector2 kBottomEdge{0.5f, 0};
constexpr Vector2 kGaugeInTheTopBar{-75, -115};
constexpr Vector2 kGaugeOverTheRow{0, 220};
constexpr Vector2 kBottomOnTheEdge{0, 8};
constexpr Vector2 kBottomUnderTheRow{0, -280};
// On a tall window the menu HUD's level bar takes the top's middle: the top
// bar comes down with the gauge, its title just over the gauge (the title's
// middle 50 units under the bar's top edge).
constexpr Vector2 kTopBarOverTheGauge{0, 335};

ui::ScrollRect* HorizontalRow(const std::string& name, Transform* parent, Vector2 size, Vector2 at, float contentWidth,
                              ui::RectTransform** content) {
  ui::RectTransform* view = Node(name, parent, size, at);
  view->gameObject()->AddComponent<ui::RectMask2D>();
  // A clear image takes the drags that scroll the row.
  view->gameObject()->AddComponent<ui::Image>()->set_color(palette::kClear);
  *content = Node("Content", T(view), {contentWidth, size.y}, {0, 0}, {0, 0.5f});
  auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = *content;
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 160;
  return scroll;
}

GameObject* Group(const std::string& name, Transform* parent) { return Fill(name, parent)->gameObject(); }

ui::Button* Play(const std::string& name, Transform* parent, const std::string& key, float y) {
  return TextButton(name, parent, key, {220, 72}, {0, y}, palette::kGreen, 30);
}

// --- The reward tile ---

GameObject* BuildRewardCard() {
  ui::Image* tile = Panel(std::string(kRewardCardTemplate), nullptr, kRewardTile, {}, palette::kPanelLight);
  auto* card = tile->gameObject()->AddComponent<rvf::RewardCard>();
  card->imgRewardType = Picture("Icon", T(tile), "Icon_Coin", {56, 56}, {0, 12});
  card->txtRewardQuantity = Label("Quantity", T(tile), {80, 34}, {0, -28}, Style(24, palette::kText, true));
  // The coin and gem effects: a flash behind the picture, by type index.
  for (const char* effect : {"CoinEffect", "GemEffect"})
    card->rewardEffect.emplace_back(Hidden(Panel(effect, T(tile), kRewardTile, {}, kGlow)->gameObject()));
  return tile->gameObject();
}

rvf::RewardCard* RewardSlot(const std::string& name, Transform* parent, Vector2 at) {
  GameObject* tile = BuildRewardCard();
  tile->set_name(name);
  tile->transform()->SetParent(parent, false);
  ui::RectTransform::Of(tile)->set_anchoredPosition(at);
  return tile->GetComponent<rvf::RewardCard>();
}

// A row that lays its shown tiles out side by side about its centre.
Transform* RewardRow(Transform* parent, Vector2 size, Vector2 at) {
  ui::RectTransform* holder = Node("Rewards", parent, size, at);
  auto* row = holder->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->set_spacing(20);
  row->set_childAlignment(ui::TextAnchor::MiddleCenter);
  row->set_childControlWidth(false);
  row->set_childControlHeight(false);
  row->set_childForceExpandWidth(false);
  row->set_childForceExpandHeight(false);
  return T(holder);
}

// --- The balance bar ---

// The HUD switch (EventHUDController) with its bar as its first child's
// first child, on a canvas of its own over the festival's popups; hidden
// until a popup that spends or pays asks for it.
void BalanceBar(Transform* parent) {
  ui::RectTransform* holder = Fill("FestivalHUD", parent);
  auto* controller = holder->gameObject()->AddComponent<events::festival::EventHUDController>();
  ui::RectTransform* layer = Fill("HudCanvas", T(holder));
  auto* canvas = layer->gameObject()->AddComponent<ui::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(kBalanceBarSortingOrder);
  ui::RectTransform* bar = Node("BalanceBar", T(layer), {460, 64}, {-20, -16}, {1, 1});
  auto* balance = bar->gameObject()->AddComponent<events::festival::FestivalBalanceBar>();
  const auto box = [&](const char* name, const char* icon, float x) {
    ui::Image* face = Panel(name, T(bar), {220, 64}, {x, 0}, palette::kTrack);
    Picture("Icon", T(face), icon, {52, 52}, {-78, 0});
    return Label("Amount", T(face), {150, 52}, {26, 0}, Style(32, palette::kText, true));
  };
  balance->txtCoins = box("Coins", "Icon_Coin", -120);
  balance->txtGems = box("Gems", "Icon_Gem", 120);
  controller->hudBar = Hidden(bar->gameObject());
}

// --- The main screen ---

rvf::EventPhase* PhaseCard(Transform* parent, int phase) {
  ui::Image* face = Panel("PhaseCard_" + std::to_string(phase + 1), parent, kPhaseCard, {kPhaseStep * phase + 20, 0},
                          kCard, {0, 0.5f});
  auto* card = face->gameObject()->AddComponent<rvf::EventPhase>();
  card->PhaseID = phase;
  card->txtTitle = Label("Title", T(face), {300, 50}, {0, 160}, Style(32, palette::kLink, true));
  Transform* parts = T(Fill("CardParent", T(face)));
  const LabelStyle timer = Style(30, palette::kCoin, true);
  const LabelStyle body = Style(26);

  GameObject* unlocked = Group("UnlockedState", parts);
  card->unlockedState = Hidden(unlocked);
  card->unlockedTimer = Label("Timer", T(unlocked), {300, 44}, {0, 100}, timer);
  LocalisedLabel("ProgressTitle", T(unlocked), "levelsCompleted", {300, 36}, {0, 40}, body);
  card->unlockedProgress = Label("Progress", T(unlocked), {300, 44}, {0, 0}, Style(34, palette::kText, true));
  // The play button carries a canvas of its own, so a lesson's dimming does
  // not cover it, and with it the raycaster that lets the canvas take taps.
  ui::Button* play = Play("PlayButton", T(unlocked), "play", -130);
  play->gameObject()->AddComponent<ui::Canvas>();
  play->gameObject()->AddComponent<ui::GraphicRaycaster>();
  card->playButtons.emplace_back(play);

  GameObject* locked = Group("LockedState", parts);
  card->lockedState = Hidden(locked);
  LocalisedLabel("ProgressTitle", T(locked), "levelsCompleted", {300, 36}, {0, 100}, body);
  card->lockedProgress = Label("Progress", T(locked), {300, 44}, {0, 60}, Style(34, palette::kText, true));
  GameObject* lockedNoKey = Group("WithoutGoldenKey", T(locked));
  Picture("Lock", T(lockedNoKey), "Icon_Lock", {64, 64}, {0, 5});
  LocalisedLabel("Missed", T(lockedNoKey), "RVF_MainMenu_Missed", {300, 60}, {0, -55}, Style(24));
  card->lockedGetKeyButton =
      TextButton("GetKeyButton", T(lockedNoKey), "RVF_MainMenu_GetKey", {260, 72}, {0, -130}, palette::kOrange, 24);
  card->lockedWithoutGoldenKey.emplace_back(lockedNoKey);
  GameObject* lockedKey = Group("WithGoldenKey", T(locked));
  LocalisedLabel("KeyOwned", T(lockedKey), "RVF_MainMenu_KeyOwned", {300, 44}, {0, -30}, Style(24, palette::kCoin));
  card->playButtons.emplace_back(Play("PlayButton", T(lockedKey), "play", -130));
  card->lockedWithGoldenKey.emplace_back(lockedKey);

  GameObject* coolDown = Group("CoolDownState", parts);
  card->coolDownState = Hidden(coolDown);
  Picture("Clock", T(coolDown), "Icon_Clock", {72, 72}, {0, 70});
  LocalisedLabel("StartsIn", T(coolDown), "RVF_MainMenu_StartsIn", {300, 40}, {0, -10}, body);
  card->coolDownTimer = Label("Timer", T(coolDown), {300, 44}, {0, -55}, timer);

  GameObject* comingSoon = Group("ComingSoonState", parts);
  card->comingSoonState = Hidden(comingSoon);
  Picture("Lock", T(comingSoon), "Icon_Lock", {72, 72}, {0, 40});
  LocalisedLabel("ComingSoon", T(comingSoon), "comingSoon", {300, 44}, {0, -40}, Style(30, palette::kText, true));

  GameObject* completed = Group("CompletedState", parts);
  card->completedState = Hidden(completed);
  Picture("Tick", T(completed), "Icon_Tick", {72, 72}, {0, 85});
  LocalisedLabel("Completed", T(completed), "completed", {300, 40}, {0, 25}, Style(30, palette::kText, true));
  card->completedTimer = Label("Timer", T(completed), {300, 60}, {0, -30}, Style(24, palette::kCoin, true));
  GameObject* doneNoKey = Group("WithoutGoldenKey", T(completed));
  card->completedGetKeyButton =
      TextButton("GetKeyButton", T(doneNoKey), "RVF_MainMenu_GetKey", {260, 72}, {0, -130}, palette::kOrange, 24);
  card->completedWithoutGoldenKey.emplace_back(doneNoKey);
  GameObject* doneWaiting = Group("WithGoldenKeyAndNotClaimed", T(completed));
  card->playButtons.emplace_back(Play("CollectButton", T(doneWaiting), "collect", -130));
  card->completedWithGoldenKeyAndNotClaimed.emplace_back(doneWaiting);
  GameObject* doneClaimed = Group("WithGoldenKeyAndClaimed", T(completed));
  LocalisedLabel("Claimed", T(doneClaimed), "RVF_LevelMap_Claimed", {300, 44}, {0, -130},
                 Style(28, palette::kCoin, true));
  card->completedWithGoldenKeyAndClaimed.emplace_back(doneClaimed);
  return card;
}

// The main screen's shapes. Wide: the desktop's panel, drawn as the window
// gives it, where its smallest texts (24 units) keep 12 pixels. Tall (a
// portrait window): a narrower, taller panel whose row shows two phases that
// scroll, its buttons in two rows, drawn at kTallFloor at the least. Short
// (a phone's short landscape): the desktop's width with the title and the
// timer side by side, low enough to be drawn at kShortFloor. Shrunk as the
// desktop's, a 600x800 window drew the cards' captions at 8 to 11 pixels.
enum class MainShape { Wide, Tall, Short };
constexpr float kSmallestMainText = 24;
constexpr float kTallFloor = 0.7f;
constexpr float kShortFloor = 0.5f;
struct MainLayout {
  Vector2 panel, title, titleSize, timer, timerSize, row, rowSize, getKey, keyInfo, fridge;
  float floor;
};
constexpr MainLayout kMainWide{kMainPanel,  {0, 290},     {800, 64},  {0, 236},    {700, 44}, {0, 10},
                               {1140, 410}, {-300, -280}, {60, -280}, {400, -280}, 0.0f};
constexpr MainLayout kMainTall{{780, 860}, {0, 380},  {700, 64},    {0, 326},    {700, 44}, {0, 100},
                               {720, 410}, {0, -190}, {-170, -300}, {170, -300}, kTallFloor};
constexpr MainLayout kMainShort{{1200, 600}, {-250, 250},  {620, 64},  {270, 250},  {460, 44},  {0, 0},
                                {1140, 410}, {-300, -250}, {60, -250}, {400, -250}, kShortFloor};

class MainScreenShapeFitter : public viewkit::RoomFitter<MainShape> {
  TRV_COMPONENT(MainScreenShapeFitter, "Corvane.Tarvello.RuvaneFestival.Ui.MainScreenShapeFitter")
 public:
  engine::Ref<ui::RectTransform> panel, title, timer, row, close, getKey, keyInfo, fridge;

 protected:
  std::optional<MainShape> Measure(ui::CanvasScaler& s) override {
    const Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const Vector2 reference = s.referenceResolution;
    if (!(screen.x > 0) || !(screen.y > 0) || !(reference.x > 0) || !(reference.y > 0)) return std::nullopt;
    // The factor the canvas takes without a floor (it keeps the whole
    // reference room on the window).
    const float factor = std::min(screen.x / reference.x, screen.y / reference.y);
    if (factor * kSmallestMainText >= 12.0f) return MainShape::Wide;
    return screen.x / screen.y < reference.x / reference.y ? MainShape::Tall : MainShape::Short;
  }
  void LayOut(const MainShape& shape) override {
    const MainLayout& at = shape == MainShape::Tall ? kMainTall : shape == MainShape::Short ? kMainShort : kMainWide;
    if (ui::CanvasScaler* s = ScalerToRead()) {
      s->smallestScaleFactor = at.floor;
      s->floorKeepsWhole = at.floor > 0 ? at.panel + Vector2{2 * kPopupMargin, 2 * kPopupMargin} : Vector2{};
    }
    const auto place = [](ui::RectTransform* part, Vector2 where, std::optional<Vector2> size = std::nullopt) {
      if (!part) return;
      part->set_anchoredPosition(where);
      if (size) part->set_sizeDelta(*size);
    };
    place(panel.get(), {}, at.panel);
    place(title.get(), at.title, at.titleSize);
    place(timer.get(), at.timer, at.timerSize);
    place(row.get(), at.row, at.rowSize);
    // The cross keeps to the panel's top-right corner.
    place(close.get(), {at.panel.x / 2 - 18, at.panel.y / 2 - 18});
    place(getKey.get(), at.getKey);
    place(keyInfo.get(), at.keyInfo);
    place(fridge.get(), at.fridge);
  }
};

GameObject* BuildMainScreen() {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas("RuvaneFestival_MainMenu", kMainScreenSortingOrder, &scaler);
  GameObject* root = canvas->gameObject();
  // Laid out before the screen's own start, which scrolls the row to the
  // running phase in the row's room for this window.
  auto* fitter = root->AddComponent<MainScreenShapeFitter>();
  auto* screen = root->AddComponent<rvf::MainScreen>();
  Dimmer("Dimmer", T(canvas));
  ui::Image* panel = Panel("Panel", T(canvas), kMainPanel, {}, kFestival);
  ui::Text* title = LocalisedLabel("Title", T(panel), "caribbeanStreet", kMainWide.titleSize, kMainWide.title,
                                   Style(44, palette::kText, true));
  screen->txtTimer = Label("Timer", T(panel), kMainWide.timerSize, kMainWide.timer, Style(30, palette::kCoin, true));
  screen->closeButton = CloseCross(panel);

  ui::RectTransform* content = nullptr;
  const float width = kPhaseStep * events::festival::kEventTotalPhases + 20;  // a margin at each end
  screen->rvfScrollRect = HorizontalRow("PhaseRow", T(panel), kMainWide.rowSize, kMainWide.row, width, &content);
  for (int phase = 0; phase < events::festival::kEventTotalPhases; ++phase)
    screen->eventPhases.emplace_back(PhaseCard(T(content), phase));

  ui::Button* getKey =
      TextButton("GetKeyButton", T(panel), "RVF_MainMenu_GetKey", {340, 76}, kMainWide.getKey, palette::kOrange, 28);
  screen->getKeyButton = getKey;
  screen->getKeyObjs.emplace_back(getKey->gameObject());
  screen->keyInfoButton =
      TextButton("KeyInfoButton", T(panel), "RVF_MainMenu_KeyInfo", {300, 76}, kMainWide.keyInfo, palette::kBlue, 24);
  screen->fridgeInfoButton =
      TextButton("FridgeButton", T(panel), "RVF_Fridge_Title", {300, 76}, kMainWide.fridge, kGolden, 26);
  BalanceBar(T(canvas));
  fitter->scaler = scaler;
  fitter->panel = panel->rectTransform();
  fitter->title = title->rectTransform();
  fitter->timer = screen->txtTimer->rectTransform();
  fitter->row = ui::RectTransform::Of(screen->rvfScrollRect->gameObject());
  fitter->close = ui::RectTransform::Of(screen->closeButton->gameObject());
  fitter->getKey = ui::RectTransform::Of(getKey->gameObject());
  fitter->keyInfo = ui::RectTransform::Of(screen->keyInfoButton->gameObject());
  fitter->fridge = ui::RectTransform::Of(screen->fridgeInfoButton->gameObject());
  fitter->Fit();
  root->SetActive(false);
  return root;
}

// --- The level map ---

rvf::LevelCard* LevelCard(Transform* parent, int level) {
  ui::Image* face = Panel("LevelCard_" + std::to_string(level + 1), parent, kLevelCard, {kLevelStep * level + 20, 0},
                          kCard, {0, 0.5f});
  auto* card = face->gameObject()->AddComponent<rvf::LevelCard>();
  card->levelId = level;
  card->levelGlowObj = Hidden(Panel("Glow", T(face), {150, 150}, {0, 120}, kGlow)->gameObject());
  ui::Image* button = Picture("LevelButton", T(face), "LevelButton_Closed", {120, 120}, {0, 120});
  auto* tap = button->gameObject()->AddComponent<ui::Button>();
  tap->set_targetGraphic(button);
  card->levelBtn = tap;
  card->levelBtnIcon = button;
  card->txtLevelNo = Label("LevelNo", T(button), {110, 60}, {0, 0}, Style(40, palette::kText, true));
  card->completedTickMark = Hidden(Picture("Tick", T(face), "Icon_Tick", {48, 48}, {60, 70})->gameObject());
  card->truckIcon = Hidden(Picture("Truck", T(face), "LevelMap_Truck", {110, 70}, {0, 175})->gameObject());

  GameObject* blue = Hidden(Node("BlueReward", T(face), {200, 120}, {0, -5})->gameObject());
  card->blueReward = blue;
  LocalisedLabel("Free", T(blue), "RVF_LevelMap_Free", {200, 34}, {0, 46}, Style(24));
  for (int slot = 0; slot < 2; ++slot)
    card->blueRewardCards.emplace_back(
        RewardSlot("BlueSlot_" + std::to_string(slot + 1), T(blue), {slot == 0 ? -46.0f : 46.0f, -12}));

  GameObject* golden = Hidden(Panel("GoldenReward", T(face), {200, 150}, {0, -130}, kGolden)->gameObject());
  card->goldenReward = golden;
  LocalisedLabel("Golden", T(golden), "RVF_LevelMap_Golden", {200, 34}, {0, 56}, Style(24, palette::kCoin, true));
  for (int slot = 0; slot < 2; ++slot)
    card->goldenRewardCards.emplace_back(
        RewardSlot("GoldenSlot_" + std::to_string(slot + 1), T(golden), {slot == 0 ? -46.0f : 46.0f, 0}));
  card->goldenKeyLockBtn = Hidden(Picture("GoldenLock", T(golden), "Icon_Lock", {44, 44}, {76, 52})->gameObject());
  card->claimBtn = TextButton("ClaimButton", T(golden), "claim", {150, 44}, {0, -54}, palette::kGreen, 24);
  Hidden(card->claimBtn->gameObject());
  card->claimedObj = Hidden(
      LocalisedLabel("Claimed", T(golden), "RVF_LevelMap_Claimed", {180, 40}, {0, -54}, Style(24, palette::kCoin, true))
          ->gameObject());
  return card;
}

// The level map on a window where the menu HUD takes its tall shape (a
// portrait window): the HUD's stacked counters stand over the top bar's
// gauge and its quests over the bottom bar, so both bars move in to the
// edges of the level row, clear of the HUD on any such window. The map is
// drawn there at kPortraitFloor at the least, the row as wide as the window
// and the bottom row's buttons closer together: shrunk to the desktop's
// width, a 600x800 window drew its cards' captions and the fridge's name at
// 8 to 9 pixels.
constexpr float kPortraitFloor = 0.7f;
// On a phone's short landscape (700x320) the desktop's room shrunk onto the
// window drew the cards' captions at 8 to 9 pixels: the map is drawn there
// at kLowFloor at the least (its smallest texts are 24 units), as low as its
// row and bottom row need. The gauge joins the bottom row, left of Play, the
// top keeping only the phase's title between the HUD's band's parts.
constexpr float kLowFloor = 0.5f;
constexpr float kLowRoomHigh = 640;
constexpr Vector2 kLevelRow{1280, 430};
constexpr Vector2 kRowAtTheCentre{0, -45};
constexpr Vector2 kRowLow{0, -10};
constexpr Vector2 kGaugeInTheBottomRow{-390, 53};
struct BottomRow {
  float back, quickPlay, offer;
};
constexpr BottomRow kBottomRowWide{-580, 40, 430};
constexpr BottomRow kBottomRowTall{-370, -140, 230};
constexpr BottomRow kBottomRowLow{-640, 0, 450};
// A desktop-shaped window whose factor draws the smallest texts under this
// many pixels takes the low layout.
constexpr float kSmallestMapText = 24;
enum class MapShape { Wide, Tall, Low };

class LevelMapShapeFitter : public viewkit::RoomFitter<MapShape> {
  TRV_COMPONENT(LevelMapShapeFitter, "Corvane.Tarvello.RuvaneFestival.Ui.LevelMapShapeFitter")
 public:
  engine::Ref<ui::RectTransform> topBar, gauge, bottomBar, row, back, quickPlay, getKey, claimAll;

 protected:
  std::optional<MapShape> Measure(ui::CanvasScaler& s) override {
    const Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const Vector2 reference = s.referenceResolution;
    if (!(screen.x > 0) || !(screen.y > 0) || !(reference.x > 0) || !(reference.y > 0)) return std::nullopt;
    // The room the menu HUD has, at the scale it is drawn at: from the
    // factor the canvas takes without the floors, as the HUD's own.
    const float factor = std::min(screen.x / reference.x, screen.y / reference.y);
    const float hudScale = HUDScaleFor(factor);
    if (!(hudScale > 0)) return std::nullopt;
    if (HUDShapeFor({screen.x / hudScale, screen.y / hudScale}) == HUDShape::Tall) return MapShape::Tall;
    return factor * kSmallestMapText < 12.0f ? MapShape::Low : MapShape::Wide;
  }
  void LayOut(const MapShape& shape) override {
    const bool tall = shape == MapShape::Tall;
    const bool low = shape == MapShape::Low;
    if (ui::CanvasScaler* s = ScalerToRead()) {
      s->smallestScaleFactor = tall ? kPortraitFloor : low ? kLowFloor : 0.0f;
      s->floorKeepsWhole = low ? Vector2{0, kLowRoomHigh} : Vector2{};
    }
    if (ui::RectTransform* t = topBar.get()) {
      t->set_anchorMin(tall ? Vector2{0.5f, 0.5f} : kTopEdge);
      t->set_anchorMax(t->anchorMin());
      t->set_anchoredPosition(tall ? kTopBarOverTheGauge : Vector2{0, 0});
    }
    if (ui::RectTransform* g = gauge.get()) {
      g->set_anchorMin(tall ? Vector2{0.5f, 0.5f} : low ? kBottomEdge : kTopEdge);
      g->set_anchorMax(g->anchorMin());
      g->set_anchoredPosition(tall ? kGaugeOverTheRow : low ? kGaugeInTheBottomRow : kGaugeInTheTopBar);
    }
    if (ui::RectTransform* b = bottomBar.get()) {
      b->set_anchorMin(tall ? Vector2{0.5f, 0.5f} : kBottomEdge);
      b->set_anchorMax(b->anchorMin());
      b->set_pivot(tall ? Vector2{0.5f, 1} : kBottomEdge);
      b->set_anchoredPosition(tall ? kBottomUnderTheRow : kBottomOnTheEdge);
    }
    // The row spans the window's width on a tall window, the desktop's otherwise.
    if (ui::RectTransform* r = row.get()) {
      r->set_anchorMin({tall ? 0.0f : 0.5f, 0.5f});
      r->set_anchorMax({tall ? 1.0f : 0.5f, 0.5f});
      r->set_sizeDelta({tall ? 0.0f : kLevelRow.x, kLevelRow.y});
      r->set_anchoredPosition(low ? kRowLow : kRowAtTheCentre);
    }
    const BottomRow& at = tall ? kBottomRowTall : low ? kBottomRowLow : kBottomRowWide;
    for (const auto& [button, x] : {std::pair{back.get(), at.back},
                                    {quickPlay.get(), at.quickPlay},
                                    {getKey.get(), at.offer},
                                    {claimAll.get(), at.offer}})
      if (button) button->set_anchoredPosition({x, 0});
  }
};

GameObject* BuildLevelSelectionScreen() {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas(std::string(kLevelSelectionTemplate), kLevelMapSortingOrder, &scaler);
  GameObject* root = canvas->gameObject();
  auto* screen = root->AddComponent<rvf::LevelSelectionScreen>();
  Panel("Background", T(canvas), {4000, 4000}, {}, kFestival);
  for (const char* sprite : {"LevelButton_Open", "LevelButton_Closed", "LevelButton_Cleared"})
    screen->levelBtnSprites.push_back(engine::Sprites::Get(sprite));

  // The bars keep to the screen's top and bottom edges, however tall it is.
  // The menu's HUD stays over the map along the top (the level, the coins
  // and gems) and by the bottom-left corner (the quests): the title sits
  // between the HUD's parts, the gauge under them, and the bottom row's
  // buttons keep clear of the quests' icon.
  ui::RectTransform* top = Node("TopBar", T(canvas), {1280, 170}, {0, 0}, {0.5f, 1});
  screen->txtPhase = Label("Phase", T(top), {240, 56}, {-60, 35}, Style(36, palette::kText, true));
  // The gauge hangs from the screen's top edge beside the title, or over the
  // level row on a tall window (LevelMapShapeFitter).
  ui::RectTransform* gauge = Node("FridgeGauge", T(canvas), {330, 60}, kGaugeInTheTopBar, kTopEdge);
  gauge->set_pivot({0.5f, 0.5f});
  screen->levelCounter = Label("LevelCounter", T(gauge), {80, 34}, {-130, 12}, Style(24, palette::kText, true));
  ui::Image* track = Panel("FridgeTrack", T(gauge), {180, 24}, {-3, 12}, palette::kTrack);
  ui::Image* fill = Panel("FridgeFill", T(track), {180, 24}, {}, palette::kCoin);
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillAmount(0);
  screen->goldenFridgeFilled = fill;
  LocalisedLabel("FridgeTitle", T(gauge), "RVF_Fridge_Title", {200, 34}, {-3, -15}, Style(24));
  Picture("Fridge", T(gauge), "GoldenFridge", {54, 54}, {136, 0});

  ui::RectTransform* content = nullptr;
  const float width = kLevelStep * events::festival::kEventTotalLevel + 40;
  screen->levelScrollRect = HorizontalRow("LevelRow", T(canvas), kLevelRow, kRowAtTheCentre, width, &content);
  for (int level = 0; level < events::festival::kEventTotalLevel; ++level)
    screen->levelCards.emplace_back(LevelCard(T(content), level));

  ui::RectTransform* bottom = Node("BottomBar", T(canvas), {1280, 90}, kBottomOnTheEdge, kBottomEdge);
  screen->closeButton = PictureButton("BackButton", T(bottom), "Close_X", {80, 80}, {kBottomRowWide.back, 0});
  ui::Button* quick =
      TextButton("QuickPlayButton", T(bottom), "play", {260, 80}, {kBottomRowWide.quickPlay, 0}, palette::kGreen, 32);
  screen->quickPlayBtn = quick->gameObject();
  // The level quick play starts, under the button's word.
  screen->quickPlayLevelText = Label("QuickPlayLevel", T(quick), {80, 34}, {90, -24}, Style(24, palette::kText, true));
  // The pass's offer and claim-all never show together (claim-all needs the
  // pass): they share the place on the right.
  screen->getKeyBtn = TextButton("GetKeyButton", T(bottom), "RVF_MainMenu_GetKey", {320, 76}, {kBottomRowWide.offer, 0},
                                 palette::kOrange, 26)
                          ->gameObject();
  screen->claimAllBtn =
      TextButton("ClaimAllButton", T(bottom), "claimAll", {320, 76}, {kBottomRowWide.offer, 0}, palette::kGreen, 28)
          ->gameObject();
  BalanceBar(T(canvas));
  auto* fitter = root->AddComponent<LevelMapShapeFitter>();
  fitter->scaler = scaler;
  fitter->topBar = top;
  fitter->gauge = gauge;
  fitter->bottomBar = bottom;
  fitter->row = ui::RectTransform::Of(screen->levelScrollRect->gameObject());
  fitter->back = ui::RectTransform::Of(screen->closeButton->gameObject());
  fitter->quickPlay = ui::RectTransform::Of(quick->gameObject());
  fitter->getKey = ui::RectTransform::Of(screen->getKeyBtn.get());
  fitter->claimAll = ui::RectTransform::Of(screen->claimAllBtn.get());
  root->SetActive(false);
  return root;
}

// --- The golden fridge's reward screen ---

GameObject* BuildRewardScreen() {
  // Drawn at the popups' readable floor on a small window.
  const PopupCanvas popup = MakePopupCanvas("RVFRewardScreen", kRewardScreenSortingOrder, {780, 500});
  GameObject* root = popup.root;
  auto* screen = root->AddComponent<rvf::RewardScreen>();
  ui::Image* panel = popup.panel;
  panel->set_color(kFestival);
  LocalisedLabel("Title", T(panel), "RVF_Fridge_Title", {600, 64}, {0, 200}, Style(42, palette::kCoin, true));
  LocalisedLabel("Description", T(panel), "RVF_Fridge_Desc", {680, 60}, {0, 135}, Style(26));
  Picture("Fridge", T(panel), "GoldenFridge", {110, 110}, {0, 50});
  screen->holder = RewardRow(T(panel), {720, 110}, {0, -70});
  GameObject* tile = BuildRewardCard();
  tile->transform()->SetParent(T(panel), false);
  screen->rewardCardTemplate = Hidden(tile)->GetComponent<rvf::RewardCard>();
  screen->collectButton = TextButton("CollectButton", T(panel), "collect", {280, 80}, {0, -190}, palette::kGreen, 32);
  screen->closeButton = CloseCross(panel);
  root->SetActive(false);
  return root;
}

// --- The festival reward popup ---

// A claim's summed list holds one entry per reward type, four at the most.
constexpr int kRewardPopupCards = 4;

GameObject* BuildRewardPopup(rvf::FestivalViewSlot slot, const std::string& titleKey) {
  const PopupCanvas popup = MakePopupCanvas(rvf::TemplateOf(slot), kRewardPopupSortingOrder, {760, 440});
  auto* view = popup.root->AddComponent<rvf::RvfRewardScreen>();
  LocalisedLabel("Title", T(popup.panel), titleKey, {620, 64}, {0, 160}, Style(40, palette::kCoin, true));
  // The row centres the tiles shown.
  Transform* row = RewardRow(T(popup.panel), {720, 110}, {0, 20});
  for (int i = 0; i < kRewardPopupCards; ++i) {
    rvf::RewardCard* card = RewardSlot(Numbered("RewardCard_", i + 1), row, {});
    Hidden(card->gameObject());
    view->lstRewardCards.emplace_back(card);
  }
  view->collectButton =
      TextButton("CollectButton", T(popup.panel), "collect", {280, 80}, {0, -140}, palette::kGreen, 32);
  view->closeButton = CloseCross(popup.panel);
  popup.root->SetActive(false);
  return popup.root;
}

}  // namespace

GameObject* BuildRewardTile() { return BuildRewardCard(); }

void RegisterFestivalScreenTemplates() {
  const auto add = [](std::string_view name, std::function<GameObject*()> build) {
    RegisterTemplateOnce(name, std::move(build));
  };
  add(kRewardCardTemplate, BuildRewardCard);
  add(rvf::TemplateOf(rvf::FestivalViewSlot::mainScreen), BuildMainScreen);
  add(kLevelSelectionTemplate, BuildLevelSelectionScreen);
  add(rvf::TemplateOf(rvf::FestivalViewSlot::rewardScreen), BuildRewardScreen);
  add(rvf::TemplateOf(rvf::FestivalViewSlot::rvfRewardScreen),
      [] { return BuildRewardPopup(rvf::FestivalViewSlot::rvfRewardScreen, "youEarned"); });
  add(rvf::TemplateOf(rvf::FestivalViewSlot::rvfUnclaimedRewardScreen),
      [] { return BuildRewardPopup(rvf::FestivalViewSlot::rvfUnclaimedRewardScreen, "RVF_MainMenu_FT_Sub_2"); });
}

}  // namespace festivalscreens
