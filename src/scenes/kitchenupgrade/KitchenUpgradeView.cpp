#include "scenes/kitchenupgrade/KitchenUpgradeView.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/popups/PopUp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOffers.h"
#include "progression/upgrades/kitchen_timers/KitchenUpgradeTimers.h"
#include "progression/upgrades/kitchen_timers/UpgradeTimerViews.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace kitchenupgradescene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kKitchen{0.55f, 0.40f, 0.30f, 1};
constexpr engine::Color kHolder{0.96f, 0.92f, 0.84f, 1};
constexpr engine::Color kGlow{1.0f, 0.92f, 0.35f, 1};
// The generic item picture until a street's art names its own.
constexpr const char* kItemPicture = "Icon_KitchenUpgrade";
constexpr float kCardWidth = 200.0f;
constexpr float kCardHeight = 300.0f;
constexpr float kCardStep = 210.0f;
constexpr float kHolderWidth = 1240.0f;

// The least scale the screen is drawn at: its cards' smallest texts (16
// units) at 12 pixels. Where the window has less room than the desktop's at
// that scale the screen is laid out again for the room there is.
constexpr float kSmallestFactor = 0.75f;
// The room the menu HUD's bar takes along the top of the desktop's screen,
// in canvas units; on a smaller window the bar shrinks with the window.
constexpr float kHudRoom = 100.0f;
// On a phone's short landscape the HUD takes its low shape at its readable
// scale, whose band ends 62 units down: the tabs' column starts under it.
constexpr float kLowHudRoom = 66.0f;
// A short window's side columns: the tabs and the way back on the left,
// Next and the store on the right.
constexpr float kColumnWidth = 200.0f;

// The picture of every street's rows, read once from the game's table.
struct RowKey {
  int street, list, row;
  bool operator<(const RowKey& o) const {
    return street != o.street ? street < o.street : list != o.list ? list < o.list : row < o.row;
  }
};
const std::map<RowKey, std::string>& RowPictures() {
  static const std::map<RowKey, std::string> table = [] {
    std::map<RowKey, std::string> rows;
    const std::optional<std::string> text =
        engine::File::TryReadAllText(engine::Paths::assetsPath() + "/resources/UpgradeScreens/KitchenItemPictures.tsv");
    if (!text) {
      engine::Log::Error("The kitchen upgrade screen's pictures are missing: every row shows the generic one");
      return rows;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> cells;
      std::istringstream fields(line);
      for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
      if (cells.size() < 5) continue;
      const int list = cells[1] == "equipment" ? 0 : cells[1] == "ingredient" ? 1 : cells[1] == "product" ? 2 : -1;
      if (list < 0) continue;
      rows[{std::stoi(cells[0]), list, std::stoi(cells[2])}] = cells[4];
    }
    return rows;
  }();
  return table;
}

std::string RowPicture(int street, int list, int row) {
  const auto& rows = RowPictures();
  auto found = rows.find({street, list, row});
  return found == rows.end() ? std::string() : found->second;
}

// A red "!" whose text is its last child.
GameObject* Bang(const std::string& name, Transform* parent, Vector2 at) {
  ui::Image* mark = Panel(name, parent, {36, 36}, at, palette::kRed);
  Label("Text", T(mark), {36, 36}, {}, Style(26, palette::kText, true), "!");
  return Hidden(mark->gameObject());
}

enum class Tab { Equipment, Ingredient, Product };

// A row's install countdown over its info panel: the bar and time left, the
// gems that finish it now, and the speed-up ad with its minutes.
UpgradeMenuTimer* MakeTimerWidget(Transform* card) {
  ui::Image* panel = Panel("UpgradeMenuTimer", card, {kCardWidth, 150}, {0, -70}, palette::kPanelLight);
  auto* timer = panel->gameObject()->AddComponent<UpgradeMenuTimer>();
  ui::RectTransform* capacity = Node("Capacity", T(panel), {190, 22}, {0, 62});
  timer->capacityTextParent = capacity->gameObject();
  timer->capacityText = Label("CapacityText", T(capacity), {190, 22}, {}, Style(16));
  ui::RectTransform* faster = Node("Faster", T(panel), {190, 22}, {0, 42});
  timer->fasterTextParent = faster->gameObject();
  timer->fasterText = Label("FasterText", T(faster), {190, 22}, {}, Style(16));
  ui::Image* track = Panel("TimerTrack", T(panel), {170, 16}, {0, 20}, palette::kTrack);
  ui::Image* bar = Panel("TimerFill", T(track), {170, 16}, {}, palette::kGreen);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0.0f);
  timer->timerImage = bar;
  timer->timerText = Label("TimerText", T(panel), {190, 26}, {0, 0}, Style(20, palette::kText, true));
  ui::Button* now = TextButton("InstantUpgradeButton", T(panel), "", {90, 44}, {-48, -44}, palette::kBlue, 20);
  timer->instantUpgradeButton = now;
  timer->gemCount = AmountLabel("Gems", T(now), {90, 44}, {}, Style(22, palette::kGem, true), "Icon_Gem");
  ui::RectTransform* ad = Node("WatchAd", T(panel), {90, 44}, {48, -44});
  timer->watchAdParent = ad->gameObject();
  ui::Button* adButton = TextButton("AdButton", T(ad), "", {90, 44}, {}, palette::kOrange, 16);
  timer->adButton = adButton;
  timer->adWatchText = Label("AdText", T(adButton), {90, 44}, {}, Style(14, palette::kText, true));
  timer->playQuizParent = Hidden(Node("PlayQuiz", T(panel), {90, 44}, {48, -44})->gameObject());
  Hidden(panel->gameObject());
  return timer;
}

template <class Row>
Row MakeRow(Transform* grid, int i, Tab tab, UpgradeMenuState& screen) {
  Row row;
  const char* prefix = tab == Tab::Equipment ? "Equipment_" : tab == Tab::Ingredient ? "Ingredient_" : "Product_";
  row.id = i;
  row.priority = tab == Tab::Product ? kRowCount + i : i;
  ui::Image* card = Panel(prefix + std::to_string(i + 1), grid, {kCardWidth, kCardHeight}, {}, palette::kPanel);
  row.itemTransform = card->gameObject();
  Transform* at = T(card);

  row.highLight = Hidden(Panel("HighLight", at, {kCardWidth, 6}, {0, 147}, kGlow)->gameObject());
  row.nameText = Label("NameText", at, {190, 34}, {0, 125}, Style(20, palette::kText, true));
  ui::Image* frame = Panel("PictureFrame", at, {110, 110}, {0, 55}, palette::kPanelLight);
  row.itemImage = Picture("ItemImage", T(frame), kItemPicture, {100, 100});
  row.lockImgObj = Hidden(Picture("Lock", at, "Icon_Lock", {70, 70}, {0, 55})->gameObject());
  ui::Text* unlock = Label("UnlockLevelText", at, {190, 50}, {0, -30}, Style(18));
  row.unlockLevelText = unlock;
  Hidden(unlock->gameObject());

  for (int k = 0; k < kLevelMarks; ++k) {
    ui::Image* slot = Panel("LevelSlot" + std::to_string(k + 1), at, {26, 12}, {(k - 2) * 32.0f, -2}, palette::kTrack);
    row.upgradeLevelIndicator.emplace_back(Hidden(Panel("Level", T(slot), {22, 8}, {}, palette::kGreen)->gameObject()));
    slot->gameObject()->SetActive(false);
  }

  // The info panel: its children by position are the buy button, the
  // affordable mark, the never-upgraded mark, the reward and the part a
  // running install timer hides.
  ui::RectTransform* info = Node("ItemInfo", at, {kCardWidth, 150}, {0, -70});
  row.itemInfo = info->gameObject();
  ui::Button* buy = TextButton("BuyButton", T(info), "", {170, 48}, {0, -40}, palette::kGreen, 22);
  if constexpr (std::is_same_v<Row, UpgradeDetailsForKitchen>)
    buy->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnApplianceBuyClick, i);
  else if constexpr (std::is_same_v<Row, UpgradeDetailsForIngredients>)
    buy->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnIngredientsBuyClick, i);
  else
    buy->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnProductsBuyClick, i);
  ui::Image* coinBadge = Panel("CoinBadge", T(buy), {80, 40}, {-35, 0}, palette::kClear);
  row.coinForUpgrade = AmountLabel("Coins", T(coinBadge), {80, 40}, {}, Style(22, palette::kCoin, true), "Icon_Coin");
  ui::Image* gemBadge = Panel("GemBadge", T(buy), {60, 40}, {43.2f, 0}, palette::kClear);
  row.goldForUpgrade = AmountLabel("Gems", T(gemBadge), {60, 40}, {}, Style(22, palette::kGem, true), "Icon_Gem");
  Bang("AffordableMark", T(info), {85, -20});
  Hidden(Label("NewMark", T(info), {60, 24}, {-70, 62}, Style(16, kGlow, true), "NEW")->gameObject());
  ui::RectTransform* reward = Node("Reward", T(info), {100, 26}, {0, -2});
  row.xpObject = reward->gameObject();
  row.xpText = Label("XP", T(reward), {100, 26}, {}, Style(18, palette::kLink, true));
  ui::RectTransform* timerPart = Node("TimerPart", T(info), {kCardWidth, 30}, {0, 50});
  Hidden(Label("Faster Text", T(timerPart), {kCardWidth, 24}, {}, Style(16, kGlow))->gameObject());
  ui::RectTransform* texts = Node("Texts", T(info), {190, 46}, {-42, 30}, {0.5f, 0.5f});
  row.itemInfoText = Label("ItemInfoText", T(texts), {190, 22}, {42, 10}, Style(16));
  ui::RectTransform* descriptionParent = Node("Description", T(info), {190, 22}, {0, 8});
  row.itemDescriptionText = Label("ItemDescriptionText", T(descriptionParent), {190, 22}, {}, Style(16));

  row.upgradeMaxedOut = Hidden(
      LocalisedLabel("MaxedOut", at, "maxedOut", {180, 40}, {0, -95}, Style(26, palette::kLink, true))->gameObject());
  ui::RectTransform* effect = Node("UpgradeEffect", at, {150, 150}, {0, 55});
  Picture("Poof", T(effect), "LevelMap_Poof", {150, 150})->set_raycastTarget(false);
  row.upgradeEffect = Hidden(effect->gameObject());
  row.upgradeMenuTimer = MakeTimerWidget(at);

  if constexpr (std::is_same_v<Row, UpgradeDetailsForProduct>) {
    // The special item's buttons: the early unlock beside the lock caption,
    // the refill in its badge (whose last child is the refill mark). Only
    // the street's special row shows them; the unlock passes the row.
    ui::Button* unlockPrice = TextButton("UnlockPrice", T(unlock), "", {80, 30}, {0, -36}, palette::kBlue, 20);
    unlockPrice->onClick.AddPersistentListener(&screen, &UpgradeMenuState::UnlockSpecialItems, i);
    row.gemForUnlock = AmountLabel("Gems", T(unlockPrice), {80, 30}, {}, Style(20, palette::kGem, true), "Icon_Gem");
    Bang("UnlockMark", T(unlock), {80, 0});
    ui::Button* refill = TextButton("RefillBadge", at, "", {90, 30}, {55, 100}, palette::kBlue, 20);
    refill->onClick.AddPersistentListener(&screen, &UpgradeMenuState::RefillSpecialItem);
    row.gemForRefill = AmountLabel("Gems", T(refill), {90, 30}, {}, Style(20, palette::kGem, true), "Icon_Gem");
    Bang("RefillMark", T(refill), {50, 14});
    Hidden(refill->gameObject());
    // The ice-cream street's cake pop (row 4) refills from a button of its own.
    if (i == 3) {
      ui::Button* own = TextButton("Refill Button", at, "", {60, 36}, {-55, 100}, palette::kBlue, 18);
      own->onClick.AddPersistentListener(&screen, &UpgradeMenuState::RefillSpecialItem);
      Label("Plus", T(own), {60, 36}, {}, Style(26, palette::kText, true), "+");
      Hidden(own->gameObject());
    }
  } else {
    Hidden(Panel("UnlockMark", T(unlock), {1, 1}, {}, palette::kClear)->gameObject());
  }
  return row;
}

// A tab page: the holder that masks and scrolls its grid.
GameObject* MakeGrid(Transform* page, const std::string& name, int rows, Vector2 pivot) {
  ui::Image* holder = Panel(name + "Holder", page, {kHolderWidth, kCardHeight + 20}, {0, -10}, kHolder);
  holder->gameObject()->AddComponent<ui::RectMask2D>();
  const float width = rows * kCardStep;
  // Pivoted as the screen lays it out: the equipment grid about its middle,
  // its left edge on the holder's; the ingredients grid on its left edge.
  ui::RectTransform* grid =
      Node(name, T(holder), {width, kCardHeight}, {pivot.x == 0.0f ? 10.0f : 10.0f + width / 2.0f, 0}, {0, 0.5f});
  grid->set_pivot(pivot);
  auto* layout = grid->gameObject()->AddComponent<ui::GridLayoutGroup>();
  layout->set_cellSize({kCardWidth, kCardHeight});
  layout->set_spacing({kCardStep - kCardWidth, 0});
  layout->set_constraint(ui::GridLayoutGroup::Constraint::FixedRowCount);
  layout->set_constraintCount(1);
  auto* scroll = holder->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = grid;
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = kCardStep;
  return grid->gameObject();
}

void BuildTutorialPanel(Transform* root, UpgradeMenuState& screen) {
  ui::Image* panel = Panel("TutorialForUpgrade", root, {kCardWidth, kCardHeight}, {0, -10}, palette::kPanel);
  TutorialForUpgrade& t = screen.tutorialForUpgrade;
  t.itemImage = Picture("ItemImage", T(panel), kItemPicture, {100, 100}, {0, 55});
  ui::RectTransform* description = Node("Description", T(panel), {190, 22}, {0, 125});
  t.itemDescriptionText = Label("ItemDescriptionText", T(description), {190, 22}, {}, Style(16));
  t.itemInfoText = Label("ItemInfoText", T(panel), {190, 22}, {0, -10}, Style(16));
  ui::RectTransform* info = Node("ItemInfo", T(panel), {kCardWidth, 150}, {0, -70});
  t.itemInfo = info->gameObject();
  ui::Image* coinBox = Panel("CoinBox", T(info), {80, 40}, {-27.3f, -90}, palette::kClear);
  Bang("AffordableMark", T(info), {85, -20});
  t.coinText = AmountLabel("Coins", T(coinBox), {80, 40}, {}, Style(22, palette::kCoin, true), "Icon_Coin");
  ui::Image* gemBox = Panel("GemBox", T(info), {60, 40}, {43.2f, -90}, palette::kClear);
  t.gemText = AmountLabel("Gems", T(gemBox), {60, 40}, {}, Style(22, palette::kGem, true), "Icon_Gem");
  t.xpText = Label("XP", T(info), {100, 26}, {0, -40}, Style(18, palette::kLink, true));
  t.highLight = Hidden(Panel("HighLight", T(panel), {kCardWidth, 6}, {0, 147}, kGlow)->gameObject());
  Hidden(panel->gameObject());
}

// The auto-cooker's card at the end of the equipment grid and its
// information popup: one layout that the current street's offer fills.
void BuildAutoCooker(Transform* grid, Transform* page, AutoCookerOffers& offers) {
  AutoCookerRow row;
  ui::Image* card = Panel("AutoCooker", grid, {kCardWidth, kCardHeight}, {}, palette::kPanel);
  row.autoCookerPanel = card->gameObject();
  // The game's texts have no key for the machine's name.
  Label("NameText", T(card), {190, 34}, {0, 125}, Style(20, palette::kText, true), "Auto Cooker");
  Picture("ItemImage", T(card), "AutoCooker", {150, 43}, {0, 55});
  ui::RectTransform* timerObject = Node("Timer", T(card), {190, 30}, {0, -20});
  row.timerObject = timerObject->gameObject();
  row.autoCookerTimerLable = Label("TimerText", T(timerObject), {190, 30}, {}, Style(20, palette::kText, true));
  ui::Button* buy = TextButton("UnlockButton", T(card), "", {170, 48}, {0, -110}, palette::kGreen, 22);
  buy->onClick.AddPersistentListener(&offers, &AutoCookerOffers::UnlockAutoCooker);
  row.autoCookerUnlockButton = buy->gameObject();
  row.autoCookerGemCost =
      AmountLabel("Gems", T(buy), {170, 48}, {}, Style(22, palette::kGem, true), "Icon_Gem")->gameObject();
  ui::RectTransform* xp = Node("XP", T(card), {100, 26}, {0, -60});
  row.autoCookerXPObj = T(xp);
  ui::Button* toggle = TextButton("ToggleButton", T(card), "", {170, 48}, {0, -110}, palette::kClear, 22);
  toggle->onClick.AddPersistentListener(&offers, &AutoCookerOffers::ToggleAutoCooker);
  row.autoCookerToggleButton = Hidden(toggle->gameObject());
  row.autoCookerOnButton = Panel("On", T(toggle), {170, 48}, {}, palette::kGreen)->gameObject();
  Label("Text", T(row.autoCookerOnButton.get()), {170, 48}, {}, Style(22, palette::kText, true), "ON");
  row.autoCookerOffButton = Hidden(Panel("Off", T(toggle), {170, 48}, {}, palette::kGrey)->gameObject());
  Label("Text", T(row.autoCookerOffButton.get()), {170, 48}, {}, Style(22, palette::kText, true), "OFF");
  Hidden(card->gameObject());

  Popup info = MakePopup("AutoCookerUnlockInfoPopup", page, {560, 380});
  row.autoCookerUnlockInfoPopup = info.root;
  Label("Heading", T(info.panel), {500, 50}, {0, 150}, Style(32, palette::kText, true), "Auto Cooker");
  Picture("ItemImage", T(info.panel), "AutoCooker", {240, 70}, {0, 50});
  ui::RectTransform* popupTimer = Node("Timer", T(info.panel), {300, 30}, {0, -40});
  row.timerObjectUnlockInfoPopup = popupTimer->gameObject();
  row.autoCookerUnlockInfoPopupTimerLable =
      Label("TimerText", T(popupTimer), {300, 30}, {}, Style(22, palette::kText, true));
  row.autoCookerUnlockInfoPopupXPObj = T(Node("XP", T(info.panel), {100, 26}, {0, -80}));
  ui::Button* popupBuy = TextButton("UnlockButton", T(info.panel), "", {200, 56}, {0, -140}, palette::kGreen, 24);
  popupBuy->onClick.AddPersistentListener(&offers, &AutoCookerOffers::UnlockAutoCooker);
  CloseCross(info.panel)->onClick.AddPersistentListener(&offers, &AutoCookerOffers::DisableAutoCookerUnlockInfoPopup);

  for (int street : AutoCookerStreet::Streets()) {
    offers.rows[static_cast<size_t>(street)] = row;
    if (const AutoCookerStreet* data = AutoCookerStreet::For(street))
      offers.rows[static_cast<size_t>(street)].autoCookerGemCost->GetComponent<ui::Text>()->set_text(
          std::to_string(data->price));
  }
}

// Lays the screen out for its canvas's room, each time the window's size
// changes it. With the desktop's room the screen stands as it was made. On a
// narrower window the cards' strip takes the window's width and scrolls to
// the cards past its edges; on a window too short for the desktop's column
// (a phone's short landscape) the tabs and the way back stand in a column
// left of the strip and Next and the store in one right of it, the strip
// under the HUD between them, and the heading gives way.
// The window's room, with the strip's width and height and whether the
// window is short: the screen is laid out again only when one of those three
// changes.
struct KitchenRoom {
  Vector2 units;
  float top = 0;  // under the HUD
  float holder = 0, holderY = 0;
  bool short_ = false;
  bool operator==(const KitchenRoom& o) const {
    return holder == o.holder && short_ == o.short_ && holderY == o.holderY;
  }
};

class KitchenRoomFitter : public viewkit::RoomFitter<KitchenRoom> {
  TRV_COMPONENT(KitchenRoomFitter, "Tarvello.KitchenUpgrade.KitchenRoomFitter")
 public:
  engine::Ref<UpgradeMenuState> screen;
  engine::Ref<ui::RectTransform> heading, timer, back, next, store, lesson;
  std::vector<engine::Ref<ui::RectTransform>> tabs, pages, holders;

 protected:
  std::optional<KitchenRoom> Measure(ui::CanvasScaler& s) override {
    const std::optional<Vector2> units = viewkit::RoomInUnits(s);
    if (!units) return std::nullopt;
    KitchenRoom room;
    room.units = *units;
    room.short_ = units->y < 720 - 0.5f;
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    const float desktopFactor = std::min(screenW / 1280, screenH / 720);
    const float hudFactor = HUDScaleFor(desktopFactor);
    const bool lowHud = HUDShapeFor({screenW / hudFactor, screenH / hudFactor}) == HUDShape::Low;
    const float hud = (lowHud ? kLowHudRoom * hudFactor : kHudRoom * desktopFactor) / (screenW / units->x);
    room.holder = room.short_ ? std::min(kHolderWidth, units->x - 2 * (kColumnWidth + 20) - 20)
                              : std::min(kHolderWidth, units->x - 40);
    room.top = units->y / 2 - hud;
    const float bottom = -units->y / 2;
    room.holderY = room.short_ ? (room.top + bottom) / 2 : 0.0f;
    return room;
  }

  void LayOut(const KitchenRoom& room) override {
    const Vector2 units = room.units;
    const float holder = room.holder, holderY = room.holderY, top = room.top;
    const bool short_ = room.short_;
    const float shift = (holder_ - holder) / 2;
    holder_ = holder;
    // The strip's width about its middle: the places its grids start from
    // keep their distance from its left edge, and the grids go back there,
    // scrolled to their first cards (the equipment grid half a card left
    // for each hidden card, as the screen lays it out).
    for (auto& h : holders) PlaceRect(h.get(), {holder, kCardHeight + 20}, {0, -10});
    for (auto& page : pages) PlaceRect(page.get(), {std::min(1280.0f, units.x), kCardHeight + 20}, {0, holderY + 10});
    if (UpgradeMenuState* state = screen.get()) {
      state->appliancesGridPos.x += shift;
      state->ingredientsGridPos.x += shift;
      if (AutoCookerOffers* offers = state->autoCookers()) offers->appliancesGridPos = state->appliancesGridPos;
      if (GameObject* grid = state->appliancesGrid.get(); engine::IsAlive(grid)) {
        int hidden = 0;
        for (const auto& card : grid->transform()->childObjects())
          if (!card->activeSelf()) ++hidden;
        engine::Vector3 at = grid->transform()->localPosition();
        at.x = state->appliancesGridPos.x - static_cast<float>(hidden) * (kCardStep / 2);
        grid->transform()->set_localPosition(at);
      }
      if (GameObject* grid = state->ingredientsGrid.get(); engine::IsAlive(grid)) {
        engine::Vector3 at = grid->transform()->localPosition();
        at.x = state->ingredientsGridPos.x;
        grid->transform()->set_localPosition(at);
      }
    }
    PlaceRect(lesson.get(), {kCardWidth, kCardHeight}, {0, holderY - 10});
    if (GameObject* h = heading ? heading->gameObject() : nullptr) h->SetActive(!short_);
    if (!short_) {
      PlaceRect(timer.get(), {300, 40}, {480, 310});
      for (size_t i = 0; i < tabs.size(); ++i) PlaceTab(tabs[i].get(), {240, 60}, {-130.0f + i * 260.0f, 240});
      PlaceRect(back.get(), {220, 70}, {140, 60});
      PlaceRect(next.get(), {200, 70}, {-130, 60});
      PlaceRect(store.get(), {200, 70}, {-350, 60});
      return;
    }
    const float left = -units.x / 2 + 10 + kColumnWidth / 2, right = units.x / 2 - 10 - kColumnWidth / 2;
    PlaceRect(timer.get(), {kColumnWidth, 40}, {right, top - 30});
    for (size_t i = 0; i < tabs.size(); ++i)
      PlaceTab(tabs[i].get(), {kColumnWidth, 56}, {left, top - 36 - 66.0f * static_cast<float>(i)});
    // The buttons anchored at the bottom corners.
    PlaceRect(back.get(), {kColumnWidth, 64}, {10 + kColumnWidth / 2, 42});
    PlaceRect(next.get(), {kColumnWidth, 64}, {-10 - kColumnWidth / 2, 42});
    PlaceRect(store.get(), {kColumnWidth, 64}, {-10 - kColumnWidth / 2, 116});
  }

 private:
  // A tab button, its lit and dim looks with their words, and its "!".
  static void PlaceTab(ui::RectTransform* tab, Vector2 size, Vector2 at) {
    if (!tab) return;
    PlaceRect(tab, size, at);
    for (const auto& child : tab->transform()->childObjects()) {
      ui::RectTransform* rect = ui::RectTransform::Of(child.get());
      if (!rect) continue;
      if (child->name() == "Indicator") {
        // Inside the tab's top corner: standing over its edge it took taps
        // meant for the tab above and, at the top, for the HUD's level bar.
        rect->set_anchoredPosition({size.x / 2 - 10, size.y / 2 - 18});
        continue;
      }
      rect->set_sizeDelta(size);
      if (ui::Text* text = child->GetComponentInChildren<ui::Text>(true))
        text->rectTransform()->set_sizeDelta({size.x - 10, size.y - 10});
    }
  }

  // The strip's width the grids' places were last shifted for.
  float holder_ = kHolderWidth;
};

}  // namespace

UpgradeItemDeliveryPopUp* BuildItemDeliveryPopup(int sortingOrder) {
  ui::Canvas* canvas = RootCanvas(kItemDeliveryCanvasName, sortingOrder);
  Popup popup = MakePopup("UpgradeItemDeliveryPopUp", T(canvas), {620, 400});
  // Added while shown so that it wakes (and is the live popup) at once.
  popup.root->SetActive(true);
  auto* delivery = popup.root->AddComponent<UpgradeItemDeliveryPopUp>();
  delivery->itemDeliveredText =
      Label("Header", T(popup.panel), {560, 60}, {0, 140}, Style(34, palette::kText, true), "");
  ui::RectTransform* grid = Node("Grid", T(popup.panel), {560, 150}, {0, 10});
  auto* layout = grid->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_spacing(12);
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  delivery->gridParent = T(grid);
  // The cell template stays hidden beside the grid; the popup copies it.
  ui::Image* cell = Panel("UpgradeTimerItem", T(popup.panel), {130, 130}, {0, -260}, palette::kPanelLight);
  auto* item = cell->gameObject()->AddComponent<UpgradeTimerItem>();
  item->image = Picture("ItemImage", T(cell), kItemPicture, {110, 110});
  Hidden(cell->gameObject());
  ui::Button* collect =
      TextButton("CollectButton", T(popup.panel), "collect", {220, 64}, {0, -140}, palette::kGreen, 28);
  collect->onClick.AddPersistentListener(delivery, &UpgradeItemDeliveryPopUp::ClosePopup);
  CloseCross(popup.panel)->onClick.AddPersistentListener(delivery, &UpgradeItemDeliveryPopUp::ClosePopup);
  delivery->upgradeTimerItem = item;
  popup.root->SetActive(false);
  // A delivery that came while the screen was away waits for its queue turn
  // on the maps and the exterior screen.
  PopUp::AddTo(popup.root, PopupItemList::ItemDelivery);
  return delivery;
}

void BuildKitchenUpgradeView(UpgradeMenuState& screen, int sortingOrder) {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas(kKitchenUpgradeCanvasName, sortingOrder, &scaler);
  scaler->smallestScaleFactor = kSmallestFactor;
  Transform* root = T(canvas);
  GameObject* parent = Fill("UpgradeScreenParent", root)->gameObject();
  ui::RectTransform* page = Fill("UpgradeScreen", T(parent));
  screen.upgradeScreen = page->gameObject();
  page->gameObject()->AddComponent<ui::Image>()->set_color(kKitchen);
  // The heading stays in the gap the menu bar leaves between its experience
  // bar (top left) and its coins (top right); a longer word shrinks to it.
  ui::Text* heading =
      LocalisedLabel("Heading", T(page), "kitchenUpgrades", {220, 60}, {0, 310}, Style(40, palette::kText, true));
  // The carnival's countdown, written while the street's carnival runs.
  screen.upgradeStateChallangerTimer =
      Label("ChallengeTimer", T(page), {300, 40}, {480, 310}, Style(26, palette::kText, true), "");
  // The experience stars land at the top left, where the menu bar shows the experience.
  ui::RectTransform* xpTarget = Node("XPTarget", T(page), {40, 40}, {60, -40});
  xpTarget->set_anchorMin({0, 1});
  xpTarget->set_anchorMax({0, 1});
  screen.xpHUDTargetPos = xpTarget->gameObject();

  // The two tabs: a button each with its lit and dim looks and its "!".
  const char* keys[] = {"equipmentsTab", "ingredientsTab"};
  std::vector<ui::RectTransform*> tabs;
  for (int i = 0; i < 2; ++i) {
    ui::Button* tab = TextButton(std::string(i == 0 ? "Equipment" : "Ingredients") + "TabButton", T(page), "",
                                 {240, 60}, {-130.0f + i * 260.0f, 240}, palette::kClear, 26);
    tab->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnClickUpgradeType, i);
    tabs.push_back(ui::RectTransform::Of(tab->gameObject()));
    ui::Image* lit = Panel("Enabled", T(tab), {240, 60}, {}, palette::kGreen);
    LocalisedLabel("Text", T(lit), keys[i], {230, 50}, {}, Style(26, palette::kText, true));
    ui::Image* dim = Panel("Disabled", T(tab), {240, 60}, {}, palette::kGrey);
    LocalisedLabel("Text", T(dim), keys[i], {230, 50}, {}, Style(26, palette::kText, true));
    screen.enableButtons.emplace_back(lit->gameObject());
    screen.disableButtons.emplace_back(Hidden(dim->gameObject()));
    // The tabs' marks come first: the map's badges may be added before them.
    if (screen.availabilityIndicators.size() < 2) screen.availabilityIndicators.resize(2);
    screen.availabilityIndicators[static_cast<size_t>(i)] = Bang("Indicator", T(tab), {110, 24});
  }

  ui::RectTransform* equipment = Node("EquipmentTab", T(page), {1280, kCardHeight + 20}, {0, 10});
  ui::RectTransform* ingredients = Node("IngredientsTab", T(page), {1280, kCardHeight + 20}, {0, 10});
  screen.upgradeCategory = {equipment->gameObject(), Hidden(ingredients->gameObject())};
  GameObject* appliances = MakeGrid(T(equipment), "AppliancesGrid", kRowCount, {0.5f, 0.5f});
  GameObject* ingredientsGrid = MakeGrid(T(ingredients), "IngredientsGrid", 2 * kRowCount, {0.0f, 0.5f});
  screen.appliancesGrid = appliances;
  screen.ingredientsGrid = ingredientsGrid;
  for (int i = 0; i < kRowCount; ++i)
    screen.kitchenUpgradeDetails.push_back(MakeRow<UpgradeDetailsForKitchen>(T(appliances), i, Tab::Equipment, screen));
  for (int i = 0; i < kRowCount; ++i)
    screen.ingredientUpgradeDetails.push_back(
        MakeRow<UpgradeDetailsForIngredients>(T(ingredientsGrid), i, Tab::Ingredient, screen));
  for (int i = 0; i < kRowCount; ++i)
    screen.productUpgradeDetails.push_back(
        MakeRow<UpgradeDetailsForProduct>(T(ingredientsGrid), i, Tab::Product, screen));
  if (AutoCookerOffers* offers = screen.autoCookers()) BuildAutoCooker(T(appliances), T(page), *offers);
  // The equipment grid as wide as all its cards, the auto-cooker's too, its
  // left edge on the holder's: the screen moves it left by half a card for
  // each hidden one, which leaves the first shown card at that edge.
  {
    const float width = static_cast<float>(appliances->transform()->childCount()) * kCardStep;
    auto* rect = ui::RectTransform::Of(appliances);
    rect->set_sizeDelta({width, kCardHeight});
    rect->set_anchoredPosition({10.0f + width / 2.0f, 0});
  }
  screen.rowPictureName = RowPicture;
  screen.defaultItemSprite = engine::Sprites::Get(kItemPicture);
  screen.appliancesGridPos = appliances->transform()->localPosition();
  screen.ingredientsGridPos = ingredientsGrid->transform()->localPosition();

  // The way back to the map in the bottom left corner, across from Next: the
  // top left corner is the menu bar's experience bar.
  ui::Button* back = TextButton("BackButton", T(page), "quitToMap", {220, 70}, {140, 60}, palette::kBlue, 28);
  auto* backRect = ui::RectTransform::Of(back->gameObject());
  backRect->set_anchorMin({0, 0});
  backRect->set_anchorMax({0, 0});
  back->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnClickBackButton);

  ui::Button* next = TextButton("NextButton", T(page), "resultNext", {200, 70}, {-130, 60}, palette::kGreen, 30);
  auto* nextRect = ui::RectTransform::Of(next->gameObject());
  nextRect->set_anchorMin({1, 0});
  nextRect->set_anchorMax({1, 0});
  next->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnClickNextButton);

  // The store, when offered, beside Next.
  ui::Button* store = TextButton("StoreOkButton", T(page), "store", {200, 70}, {-350, 60}, palette::kOrange, 30);
  auto* storeRect = ui::RectTransform::Of(store->gameObject());
  storeRect->set_anchorMin({1, 0});
  storeRect->set_anchorMax({1, 0});
  store->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnStoreClick);
  screen.storeOkButton = Hidden(store->gameObject());

  BuildTutorialPanel(T(page), screen);

  auto* fitter = canvas->gameObject()->AddComponent<KitchenRoomFitter>();
  fitter->scaler = scaler;
  fitter->screen = &screen;
  fitter->heading = heading->rectTransform();
  fitter->timer = screen.upgradeStateChallangerTimer->rectTransform();
  fitter->back = backRect;
  fitter->next = nextRect;
  fitter->store = storeRect;
  fitter->lesson = ui::RectTransform::Of(engine::ParentOf(screen.tutorialForUpgrade.itemImage->gameObject()));
  for (ui::RectTransform* tab : tabs) fitter->tabs.emplace_back(tab);
  for (ui::RectTransform* tab : {equipment, ingredients}) fitter->pages.emplace_back(tab);
  for (GameObject* grid : {appliances, ingredientsGrid})
    fitter->holders.emplace_back(ui::RectTransform::Of(engine::ParentOf(grid)));
  fitter->Fit();
  parent->SetActive(false);
}

UpgradeMenuState* AddKitchenUpgradeScreen(GameObject* hostObject, int sortingOrder, ScreenObjects made) {
  auto* screen = hostObject->AddComponent<UpgradeMenuState>();
  auto* timers = hostObject->AddComponent<KitchenUpgradeTimers>();
  hostObject->AddComponent<AutoCookerOffers>();
  const auto build = [screen = engine::Ref<UpgradeMenuState>(screen),
                      timers = engine::Ref<KitchenUpgradeTimers>(timers), sortingOrder] {
    UpgradeMenuState* s = screen.get();
    if (!s) return;
    BuildKitchenUpgradeView(*s, sortingOrder);
    if (KitchenUpgradeTimers* t = timers.get(); t && !t->upgradeItemDeliveryPopUp)
      t->upgradeItemDeliveryPopUp = BuildItemDeliveryPopup(sortingOrder + kDeliveryAboveScreen);
    s->ConnectFeatures();
  };
  if (made == ScreenObjects::MadeWithScene) {
    build();
    return screen;
  }
  // Made as the scene's own objects are: each wakes when it is first shown.
  screen->BuildWhenFirstOpened([build] {
    engine::ConstructionScope scope;
    build();
  });
  // The timers and offers reach the screen before its rows exist: a timer
  // that ends before the screen opens still applies its level. The delivery
  // popup comes with the rows (or is added by the scene), so nothing looks
  // for it in the scene now.
  screen->ConnectFeatures();
  return screen;
}

void AddItemDeliveryPopupNow(UpgradeMenuState& screen, int sortingOrder) {
  KitchenUpgradeTimers* timers =
      engine::IsAlive(screen.gameObject()) ? screen.gameObject()->GetComponent<KitchenUpgradeTimers>() : nullptr;
  if (!timers || timers->upgradeItemDeliveryPopUp) return;
  timers->upgradeItemDeliveryPopUp = BuildItemDeliveryPopup(sortingOrder + kDeliveryAboveScreen);
}

void AddOutsideBadge(UpgradeMenuState& screen, ui::Button* button) {
  if (!button) return;
  while (screen.availabilityIndicators.size() < 2) screen.availabilityIndicators.emplace_back();
  // On the button's top right corner, inside its width: the button beside
  // it (the decor's, on the level map) keeps its face clear.
  const Vector2 size = ui::RectTransform::Of(button->gameObject())->sizeDelta();
  screen.availabilityIndicators.emplace_back(Bang("UpgradeIndicator", T(button), {size.x / 2 - 18, size.y / 2 - 12}));
}

void AddAutoCookerNotifyIcons(UpgradeMenuState& screen, ui::Button* button) {
  if (!button) return;
  // Where the "!" is not: the button's top left corner.
  const Vector2 size = ui::RectTransform::Of(button->gameObject())->sizeDelta();
  const Vector2 at{-size.x / 2 + 6, size.y / 2 - 6};
  const std::vector<int>& streets = UpgradeMenuState::AutoCookerNotifyIconStreets();
  static const char* const kNames[] = {"pastaAutoCookerNotifyIcon",       "texMexAutoCookerNotifyIcon",
                                       "asianAutoCookerNotifyIcon",       "bbqAutoOvenNotifyIcon",
                                       "breakFastAutoCookerNotifyIcon",   "spaceStreetAutoCookerNotifyIcon",
                                       "RamenStreetAutoCookerNotifyIcon", "TacoStreetAutoCookerNotifyIcon"};
  for (size_t i = 0; i < streets.size() && i < std::size(kNames); ++i) {
    engine::Ref<GameObject>* field = screen.AutoCookerNotifyIcon(streets[i]);
    if (!field) continue;
    ui::Image* icon = Panel(kNames[i], T(button), {44, 44}, at, palette::kGreen);
    Picture("AutoCooker", T(icon), "AutoCooker", {38, 38});
    *field = Hidden(icon->gameObject());
  }
}

}  // namespace kitchenupgradescene
