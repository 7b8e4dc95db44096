#include "scenes/exterior/ExteriorUpgradeView.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"

namespace exteriorscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kStreet{0.42f, 0.62f, 0.78f, 1};
constexpr engine::Color kCard{0.96f, 0.92f, 0.84f, 1};
// The generic item picture until a street's art names its own.
constexpr const char* kItemPicture = "Icon_ExteriorUpgrade";
constexpr float kCardWidth = 200.0f;
constexpr float kCardStep = 220.0f;
constexpr float kCardHeight = 400.0f;
constexpr float kMargin = 30.0f;
// The speed-up ad's button, under a card's instant install, and the room its
// two-line offer text has on it.
constexpr Vector2 kSpeedUpSize{190, 44};
constexpr Vector2 kSpeedUpTextRoom{182, 42};

// The least scale the screen is drawn at: its smallest texts (the info
// popup's bar names and install cost, 22 units, the speed-up ad's offer, 18)
// well over 12 pixels, with room for a longer translation to shrink. A
// window too short for the desktop's height at that scale (a phone's short
// landscape, 700x320) takes the short layout below, whose 440 units show
// whole; it drew the desktop's 720 at 0.44, the cards' texts at 8 to 11 px.
constexpr float kSmallestFactor = 0.75f;
constexpr float kDesktopHeight = 720.0f;
constexpr float kShortHeight = 440.0f;

void ReadableFloor(ui::CanvasScaler* scaler) {
  scaler->smallestScaleFactor = kSmallestFactor;
  scaler->floorKeepsWhole = {0, kShortHeight};
}

// The short layout, for a room under the desktop's height: the cards 340
// units high (their picture smaller, their rows closer) in a strip at the
// foot of the room, under the menu HUD's band (at 700x320 its "Free Gems"
// ends 79 units from the top, the strip starts at 88; a taller room leaves
// the band more), left of a column at the right edge where Next and the
// store button stand; the heading in the band's gap between the level bar
// and the counters; the info popup drawn smaller so it shows whole and moved
// left (it stands over the HUD, whose band it reaches there).
constexpr float kShortCardHeight = 340.0f;
constexpr float kShortStripFoot = 2.0f;
constexpr float kShortHeadingFromTop = 44.0f;
constexpr float kShortRightColumn = 250.0f;
constexpr float kShortInfoScale = 0.8f;
constexpr Vector2 kShortInfoAt{-190, 0};

// Where a part stands (and how big it is, where its size changes) on the
// desktop's layout and on the short one.
struct Spot {
  Vector2 at;
  Vector2 size{0, 0};                            // none: as built
  std::optional<Vector2> anchor = std::nullopt;  // anchored and pivoted there; none: as built
  bool upAndDownOnly = false;                    // where something else places it across
};
struct KeptPart {
  engine::Ref<ui::RectTransform> part;
  Spot desktop, shortRoom;
};

// The room the screen is laid out for: the strip's width and whether the
// room is short.
struct DecorRoom {
  float width = 0;
  float height = 0;
  bool isShort = false;
  bool operator==(const DecorRoom&) const = default;
};

// Gives the cards' strip, and the lesson's row that lies over its first
// card, the canvas's width where that is narrower than the desktop's (a
// portrait window at a readable scale): the strip scrolls to the cards past
// the window's edge, where it stood cut at both sides. On a short room it
// lays the screen out short.
class DecorRoomFitter : public viewkit::RoomFitter<DecorRoom> {
  TRV_COMPONENT(DecorRoomFitter, "Tarvello.Exterior.DecorRoomFitter")
 public:
  engine::Ref<ui::RectTransform> strip, grid, lessonRow, infoPanel;
  std::vector<KeptPart> parts;

  // Keeps a part as built for the desktop, with its spot on the short layout.
  void Keep(ui::RectTransform* part, Spot shortRoom) {
    if (!part) return;
    const Spot desktop{part->anchoredPosition(), part->sizeDelta(), part->anchorMin(), shortRoom.upAndDownOnly};
    if (!shortRoom.anchor) shortRoom.anchor = desktop.anchor;
    parts.push_back({engine::Ref<ui::RectTransform>(part), desktop, shortRoom});
  }

 protected:
  std::optional<DecorRoom> Measure(ui::CanvasScaler& s) override {
    const std::optional<engine::Vector2> units = viewkit::RoomInUnits(s);
    if (!units) return std::nullopt;
    const bool isShort = units->y < kDesktopHeight - 0.5f;
    if (!isShort) return DecorRoom{std::min(1280.0f, units->x), 0, false};
    return DecorRoom{units->x - kShortRightColumn, units->y, true};
  }
  void LayOut(const DecorRoom& room) override {
    const float cardHeight = room.isShort ? kShortCardHeight : kCardHeight;
    for (const KeptPart& k : parts)
      if (ui::RectTransform* part = k.part.get()) {
        const Spot& spot = room.isShort ? k.shortRoom : k.desktop;
        if (spot.anchor) {
          part->set_anchorMin(*spot.anchor);
          part->set_anchorMax(*spot.anchor);
          part->set_pivot(*spot.anchor);
        }
        part->set_anchoredPosition({spot.upAndDownOnly ? part->anchoredPosition().x : spot.at.x, spot.at.y});
        if (spot.size.x > 0) part->set_sizeDelta(spot.size);
      }
    // The cards' row keeps where it is scrolled to.
    if (ui::RectTransform* rect = grid.get()) rect->set_sizeDelta({rect->sizeDelta().x, cardHeight});
    // Both the strip and the lesson's row over its first card, the row's
    // height the card's.
    const Vector2 at =
        room.isShort ? Vector2{-kShortRightColumn / 2, -room.height / 2 + kShortStripFoot + (kShortCardHeight + 10) / 2}
                     : Vector2{0, 10};
    if (ui::RectTransform* rect = strip.get()) {
      rect->set_sizeDelta({room.width, cardHeight + (room.isShort ? 10.0f : 20.0f)});
      rect->set_anchoredPosition(at);
    }
    if (ui::RectTransform* rect = lessonRow.get()) {
      rect->set_sizeDelta({room.width, cardHeight});
      rect->set_anchoredPosition(at);
    }
    // The popup's dimmer is drawn smaller with the panel on it (the panel's
    // own scale is its opening animation's) and grown by as much, so it still
    // covers the window.
    ui::RectTransform* panel = infoPanel.get();
    ui::RectTransform* dimmer = panel ? ui::RectTransform::Of(panel->transform()->parent()) : nullptr;
    ui::CanvasScaler* s = scaler.get();
    const std::optional<Vector2> units = s ? viewkit::RoomInUnits(*s) : std::nullopt;
    if (dimmer && units) {
      const float scale = room.isShort ? kShortInfoScale : 1.0f;
      dimmer->transform()->set_localScale({scale, scale, 1});
      dimmer->set_sizeDelta({units->x * (1 / scale - 1), units->y * (1 / scale - 1)});
    }
  }
};

float GridWidth() { return 2 * kMargin + (kRowCount - 1) * kCardStep + kCardWidth; }

// Row i of the grid, or (i -1) the tutorial's row, whose tap offers the
// street's first item.
ExteriorUpgradeItemsUI MakeRow(Transform* grid, int i, ExteriorUpgradeState& screen, DecorRoomFitter& fitter) {
  ExteriorUpgradeItemsUI row;
  const bool tutorial = i < 0;
  ui::Image* card =
      Panel(tutorial ? std::string("TutorialItem") : "Item_" + std::to_string(i + 1), grid, {kCardWidth, kCardHeight},
            {kMargin + std::max(i, 0) * kCardStep, 0}, palette::kPanel, {0, 0.5f});
  Transform* at = T(card);
  fitter.Keep(card->rectTransform(), {card->rectTransform()->anchoredPosition(), {kCardWidth, kShortCardHeight}});
  // A card part on the short layout: the same place across, another up or down.
  const auto shortAt = [&fitter](ui::Graphic* part, float y, Vector2 size = {0, 0}) {
    ui::RectTransform* rect = part->rectTransform();
    fitter.Keep(rect, {{rect->anchoredPosition().x, y}, size});
  };

  // The item's shadow on the floor, soft and narrower than its picture.
  row.shadowImage = Panel("Shadow", at, {110, 10}, {0, 14}, {0, 0, 0, 0.18f});
  shortAt(row.shadowImage.get(), 34, {80, 8});
  ui::Image* picture = Picture("ItemImage", at, kItemPicture, {150, 150}, {0, 90});
  shortAt(picture, 82, {100, 100});
  row.itemImage = picture;
  auto* select = picture->gameObject()->AddComponent<ui::Button>();
  select->set_targetGraphic(picture);
  if (tutorial)
    select->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::SetAndShowTutorialItem);
  else
    select->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickItemSelect, i);
  row.itemButton = select;

  // Over the picture's top right corner, clear of the name above it.
  ui::Image* mark = Panel("NotifyIcon", at, {36, 36}, {70, 150}, palette::kRed);
  shortAt(mark, 118);
  Label("Text", T(mark), {36, 36}, {}, Style(26, palette::kText, true), "!");
  row.notifyIcon = Hidden(mark->gameObject());

  // Above the picture, clear of its select button.
  row.nameText = Label("NameText", at, {190, 30}, {0, 182}, Style(24, palette::kText, true));
  shortAt(row.nameText.get(), 153);

  for (int k = 0; k < kLevelMarks; ++k) {
    ui::Image* slot = Panel("LevelSlot" + std::to_string(k + 1), at, {26, 14}, {(k - 2) * 32.0f, -10}, palette::kTrack);
    shortAt(slot, 16);
    row.upgradeLevelIndicator.emplace_back(
        Hidden(Panel("Level", T(slot), {22, 10}, {}, palette::kGreen)->gameObject()));
  }

  // The next level's price stands on every card that can still be bought,
  // on a plate whose tap chooses the card; the buy button comes up on the
  // chosen card's plate, under the price, so the price is what the player
  // taps to buy.
  ui::Image* price = Panel("Price", at, {180, 56}, {0, -70}, palette::kTrack);
  shortAt(price, -44);
  auto* choose = price->gameObject()->AddComponent<ui::Button>();
  choose->set_targetGraphic(price);
  if (tutorial)
    choose->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::SetAndShowTutorialItem);
  else
    choose->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickItemSelect, i);
  row.priceObj = Hidden(price->gameObject());
  row.priceButton = choose;
  ui::Button* buy = TextButton("UpgradeButton", T(price), "", {180, 56}, {}, palette::kGreen, 24);
  buy->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickBuyItem);
  row.upgradeButtonObj = Hidden(buy->gameObject());
  row.coinForUpgrade =
      AmountLabel("Coins", T(price), {90, 40}, {-12.7f, 0}, Style(24, palette::kCoin, true), "Icon_Coin");
  row.goldForUpgrade = AmountLabel("Gems", T(price), {70, 40}, {42, 0}, Style(24, palette::kGem, true), "Icon_Gem");
  row.freeTextObj =
      Hidden(LocalisedLabel("Free", T(price), "free", {120, 40}, {}, Style(24, palette::kText, true))->gameObject());

  ui::Text* maxedOut = LocalisedLabel("MaxedOut", at, "maxedOut", {180, 40}, {0, -70}, Style(26, palette::kLink, true));
  shortAt(maxedOut, -44);
  row.upgradeMaxedOut = Hidden(maxedOut->gameObject());

  ui::Image* timer = Panel("Timer", at, {180, 40}, {0, -60}, palette::kTrack);
  shortAt(timer, -34);
  ui::Image* bar = Panel("Bar", T(timer), {176, 34}, {}, palette::kOrange);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0);
  row.timeProgressBar = bar;
  row.installTimer = Label("InstallTimer", T(timer), {176, 34}, {}, Style(22, palette::kText, true));
  row.timerObject = Hidden(timer->gameObject());

  ui::Button* instant = TextButton("InstantInstallButton", at, "", {180, 50}, {0, -120}, palette::kBlue, 22);
  fitter.Keep(ui::RectTransform::Of(instant->gameObject()), {{0, -94}});
  instant->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickInstantInstall);
  row.instantInstallCost = AmountLabel("Cost", T(instant), {150, 40}, {}, Style(22, palette::kGem, true), "Icon_Gem");
  row.instantInstallButtonObj = Hidden(instant->gameObject());
  // Under the instant install, where the speed-up ad's button stands.
  fitter.Keep(Node("RewardButtonPos", at, kSpeedUpSize, {0, -174}), {{0, -148}});

  // The screen places it across by the street and the item's state; it
  // stands just above the price's plate (5 units lower it lay on the buy
  // button's end).
  ui::Button* info = TextButton("InfoButton", at, "", {40, 40}, {88.7f, -22}, palette::kBlue, 22);
  fitter.Keep(ui::RectTransform::Of(info->gameObject()), {{88.7f, 5}, {0, 0}, std::nullopt, true});
  Label("I", T(info), {40, 40}, {}, Style(24, palette::kText, true), "i");
  info->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickInfoButton);
  row.itemInfoButtonObj = Hidden(info->gameObject());
  return row;
}

void BuildBars(Transform* panel, const char* key, float y, std::vector<engine::Ref<ui::Image>>& bars) {
  LocalisedLabel(std::string(key) + "Label", panel, key, {160, 36}, {-110, y}, Style(22));
  ui::Image* track = Panel(std::string(key) + "Track", panel, {300, 26}, {150, y}, palette::kTrack);
  // The second bar (after the next level) lies under the first (now).
  for (int k = 1; k >= 0; --k) {
    ui::Image* bar = Panel(k == 0 ? "Now" : "Next", T(track), {296, 22}, {},
                           k == 0 ? palette::kGreen : engine::Color{0.30f, 0.69f, 0.31f, 0.45f});
    bar->set_type(ui::Image::Type::Filled);
    bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
    bar->set_fillAmount(0);
    bars.insert(bars.begin(), engine::Ref<ui::Image>(bar));
  }
}

// The info popup's order: over the menu HUD's canvas (10), whose band and
// offers covered its close cross, under the screen's lessons.
constexpr int kInfoPopupSortingOrder = 11;
// The panel stands this far under the middle on the desktop's layout, its
// close cross clear of the HUD's offers under the counters ("Free Gems").
constexpr Vector2 kInfoPanelAt{0, -70};

void BuildInfoPopup(Transform* root, ExteriorUpgradeState& screen) {
  Popup popup = MakePopup("InfoPopUp", root, {720, 480});
  // Its dimmer over the HUD too, so no counter or offer takes a tap meant
  // for the popup.
  auto* over = popup.root->AddComponent<ui::Canvas>();
  over->set_overrideSorting(true);
  over->set_sortingOrder(kInfoPopupSortingOrder);
  popup.root->AddComponent<ui::GraphicRaycaster>();
  popup.panel->rectTransform()->set_anchoredPosition(kInfoPanelAt);
  screen.infoPopUp = popup.root;
  screen.infoContent = popup.panel->gameObject();
  Transform* panel = T(popup.panel);
  ExteriorUpgradeItemInfo& info = screen.itemInfo;
  info.itemName = Label("ItemName", panel, {500, 44}, {0, 200}, Style(30, palette::kText, true));
  info.itemImageInPopUp = Picture("ItemImage", panel, kItemPicture, {120, 120}, {-270, 90});
  for (int k = 0; k < kLevelMarks; ++k) {
    ui::Image* slot = Panel("LevelSlot" + std::to_string(k + 1), panel, {26, 14}, {-334.0f + k * 32, 15},
                            palette::kTrack, {0.5f, 0.5f});
    info.upgradeLevelIndicator.emplace_back(
        Hidden(Panel("Level", T(slot), {22, 10}, {}, palette::kGreen)->gameObject()));
  }
  BuildBars(panel, "extraCustomers", 130, info.extraCustomerBar);
  BuildBars(panel, "waitTime", 85, info.extraWaitTimeBar);
  BuildBars(panel, "tipTime", 40, info.extraTipTimeBar);
  BuildBars(panel, "tipAmount", -5, info.extraTipAmountBar);
  info.xpTextInPopUp = Label("XP", panel, {200, 36}, {-220, -60}, Style(24, palette::kLink, true));

  ui::Button* buy = TextButton("UpgradeButton", panel, "", {220, 60}, {0, -150}, palette::kGreen, 24);
  buy->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickBuyItem);
  info.upgradeButtonObj = buy->gameObject();
  info.coinCostInPopUp =
      AmountLabel("Coins", T(buy), {100, 40}, {-14, 0}, Style(24, palette::kCoin, true), "Icon_Coin");
  info.goldCostInPopUp = AmountLabel("Gems", T(buy), {80, 40}, {48.7f, 0}, Style(24, palette::kGem, true), "Icon_Gem");
  info.upgradeMaxedOut =
      Hidden(LocalisedLabel("MaxedOut", panel, "maxedOut", {220, 50}, {0, -150}, Style(28, palette::kLink, true))
                 ->gameObject());

  ui::Image* timer = Panel("TimeBar", panel, {420, 44}, {0, -100}, palette::kTrack);
  ui::Image* bar = Panel("Bar", T(timer), {416, 38}, {}, palette::kOrange);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0);
  info.timeProgress = bar;
  info.installTimer = Label("InstallTimer", T(timer), {416, 38}, {}, Style(24, palette::kText, true));
  info.instantInstallCostInPopUp =
      AmountLabel("InstantCost", panel, {200, 40}, {0, -150}, Style(24, palette::kGem, true), "Icon_Gem");
  info.timeBarObj = Hidden(timer->gameObject());

  CloseCross(popup.panel)->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickItemInfoClose);
}

}  // namespace

void BuildExteriorUpgradeView(ExteriorUpgradeState& screen) {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas(kExteriorCanvasName, kExteriorSortingOrder, &scaler);
  ReadableFloor(scaler);
  // Given the parts as they are built; it lays them out once all are.
  auto* fitter = canvas->gameObject()->AddComponent<DecorRoomFitter>();
  Transform* root = T(canvas);
  GameObject* parent = Fill("ExteriorUpgradeScreenParent", root)->gameObject();
  ui::RectTransform* page = Fill("ExteriorUpgradeScreen", T(parent));
  screen.exteriorUpgradeScreen = page->gameObject();
  ui::Image* background = page->gameObject()->AddComponent<ui::Image>();
  background->set_color(kStreet);
  auto* backgroundTap = page->gameObject()->AddComponent<ui::Button>();
  backgroundTap->set_targetGraphic(background);
  backgroundTap->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickBackground);
  // The heading stays in the gap the menu bar leaves between its experience
  // bar (top left) and its coins (top right); a longer word shrinks to it.
  ui::Text* heading =
      LocalisedLabel("Heading", T(page), "exteriorUpgrade", {220, 60}, {0, 310}, Style(40, palette::kText, true));
  // Its middle 44 units under the top on the short layout.
  fitter->Keep(heading->rectTransform(), {{0, 30 - kShortHeadingFromTop}, {0, 0}, Vector2{0.5f, 1}});

  ui::Image* holder = Panel("ExteriorUpgradePerCity", T(page), {1280, kCardHeight + 20}, {0, 10}, kCard);
  holder->gameObject()->AddComponent<ui::RectMask2D>();
  screen.exteriorUpgradePerCity = holder->gameObject();
  ui::RectTransform* grid = Node("GridPos", T(holder), {GridWidth(), kCardHeight}, {0, 0}, {0, 0.5f});
  screen.gridPos = grid->gameObject();
  auto* scroll = holder->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = grid;
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = kCardStep;
  screen.screenScroll = scroll;

  screen.exteriorUpgradeDetails.assign(1, ExteriorUpgradeDetails{});
  for (int i = 0; i < kRowCount; ++i)
    screen.exteriorUpgradeDetails[0].exteriorUpgradeItems.push_back(MakeRow(T(grid), i, screen, *fitter));
  screen.generatedRows = true;
  screen.defaultItemSprite = engine::Sprites::Get(kItemPicture);

  ui::Button* next = TextButton("NextButton", T(page), "resultNext", {200, 70}, {-130, 60}, palette::kGreen, 30);
  auto* nextRect = ui::RectTransform::Of(next->gameObject());
  nextRect->set_anchorMin({1, 0});
  nextRect->set_anchorMax({1, 0});
  next->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickNextButton);
  screen.nextButton = next;

  ui::Button* store = TextButton("StoreOkButton", T(page), "store", {200, 70}, {130, 60}, palette::kOrange, 30);
  auto* storeRect = ui::RectTransform::Of(store->gameObject());
  storeRect->set_anchorMin({0, 0});
  storeRect->set_anchorMax({0, 0});
  // Over Next in the right column on the short layout, clear of the strip.
  fitter->Keep(storeRect, {{-130, 150}, {0, 0}, Vector2{1, 0}});
  store->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnStoreClick);
  screen.storeOkButton = Hidden(store->gameObject());

  // The speed-up ad's two buttons ride in the grid, so they scroll with the
  // card the ad module places them on (its "RewardButtonPos").
  ui::Button* speedUp = TextButton("SpeedUpAdButton", T(grid), "", kSpeedUpSize, {}, palette::kBlue, 18);
  Label("Info", T(speedUp), kSpeedUpTextRoom, {}, Style(18, palette::kText, true));
  speedUp->onClick.AddPersistentListener(&screen, &ExteriorUpgradeState::OnClickSpeedUpAd);
  screen.speedUpAdButton = Hidden(speedUp->gameObject());
  ui::Image* speedUpOff = Panel("SpeedUpAdButtonDisabled", T(grid), kSpeedUpSize, {}, palette::kGrey);
  Label("Info", T(speedUpOff), kSpeedUpTextRoom, {}, Style(18, palette::kText, true));
  screen.speedUpAdDisabledButton = Hidden(speedUpOff->gameObject());

  ui::RectTransform* effect = Node("UpgradeParticleEffect", T(page), {160, 160});
  Picture("Sparkle", T(effect), "LevelMap_Poof", {160, 160});
  auto* particles = effect->gameObject()->AddComponent<engine::ParticleSystem>();
  particles->main().duration = 0.8f;
  particles->main().loop = false;
  particles->main().playOnAwake = false;
  particles->emission().enabled = false;
  screen.upgradeParticleEffect = particles;
  Hidden(effect->gameObject());

  BuildInfoPopup(root, screen);
  parent->SetActive(false);

  // The tutorial's row lies over the screen, where the first card of the
  // grid shows, under the tutorial's messages and hand; it is shown by the
  // tour.
  ui::CanvasScaler* lessonScaler = nullptr;
  Transform* lesson = T(RootCanvas(kExteriorTutorialCanvasName, kExteriorTutorialSortingOrder, &lessonScaler));
  ReadableFloor(lessonScaler);
  ui::RectTransform* slot = Node("TutorialSlot", lesson, {1280, kCardHeight}, {0, 10});
  screen.tutorialItem = MakeRow(T(slot), -1, screen, *fitter);
  Hidden(engine::ParentOf(screen.tutorialItem.itemImage->gameObject()));
  fitter->scaler = scaler;
  fitter->strip = holder->rectTransform();
  fitter->grid = grid;
  fitter->lessonRow = slot;
  fitter->infoPanel = ui::RectTransform::Of(screen.infoContent.get());
  fitter->Keep(fitter->infoPanel.get(), {kShortInfoAt});
  fitter->Fit();
  // Where the menu HUD's experience bar shows, top left.
  ui::RectTransform* xpBar = Node("XpBarPosition", T(page), {10, 10}, {200, -40}, {0, 1});
  screen.xpBarPosition = xpBar->transform();
}

ExteriorUpgradeState* AddExteriorUpgradeScreen(GameObject* hostObject, ScreenObjects made) {
  auto* screen = hostObject->AddComponent<ExteriorUpgradeState>();
  if (made == ScreenObjects::MadeWithScene) {
    BuildExteriorUpgradeView(*screen);
    return screen;
  }
  // Made as the scene's own objects are: each wakes when it is first shown.
  screen->BuildWhenFirstOpened([ref = engine::Ref<ExteriorUpgradeState>(screen)] {
    engine::ConstructionScope scope;
    if (ExteriorUpgradeState* s = ref.get()) BuildExteriorUpgradeView(*s);
  });
  return screen;
}

}  // namespace exteriorscene
