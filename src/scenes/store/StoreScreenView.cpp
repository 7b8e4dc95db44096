#include "scenes/store/StoreScreenView.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "scenes/store/FreeRewardViews.h"
#include "scenes/store/NoAdsSlotViews.h"
#include "scenes/store/OfferViews.h"
#include "scenes/store/OfferWallViews.h"
#include "scenes/store/PackSlotViews.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "scenes/webshop/WebShopScenes.h"
#include "services/store/screen/IAPMenuUIHandler.h"
#include "services/store/screen/StoreMenuState.h"
#include "services/store/screen/StoreUIHandler.h"
#include "services/store/slots/PackSlots.h"
#include "services/store/slots/StoreLists.h"
#include "state/global/Global.h"

namespace storescene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using store::screen::IAPMenuUIHandler;
using store::screen::StoreMenuState;
using store::screen::StoreUIHandler;
namespace ui = engine::ui;

namespace {

// Above the result (45), the upgrade screens (55) and the menu's popups
// (50); under the level-up screen (60), the notification popup (103), the
// purchase's loading cover (120) and the purchase sheet.
constexpr int kStoreSortingOrder = 58;
constexpr float kPanelWidth = 1200.0f;
constexpr float kPanelHeight = 660.0f;
constexpr float kListWidth = 1160.0f;
constexpr float kRowHeight = 230.0f;
constexpr float kSectionSpacing = 8.0f;
constexpr float kTitleHeight = 30.0f;
// Between the two sections of the short view's pair.
constexpr float kPairSpacing = 12.0f;
// The server offers' row: its tiles hold more rows than a pack slot.
constexpr float kOfferRowHeight = 260.0f;

// The least scale the store is drawn at: its slots' smallest texts (the
// struck price, 16 units on a slot drawn at its own size) at 12 pixels.
constexpr float kSmallestFactor = 0.75f;
// The panel's height at most on a portrait window.
constexpr float kTallestPanel = 960.0f;
// A header narrower than this holds the balances on a line under the title.
constexpr float kOneLineHeaderWidth = 1000.0f;
constexpr float kFreeSectionHeight = 440.0f;

bool Arabic() { return Global::oldLanguageSelected() == "Arabic"; }

// The room the store is laid out in. Where the canvas holds the desktop's
// 1280 x 720 units the panel keeps its desktop size and each section one
// row of slots drawn a little smaller than their templates. On a smaller
// window (a portrait window, a phone's short landscape) fitting those units
// whole would shrink every text under what a player can read, so the canvas
// is drawn no smaller than kSmallestFactor, the panel takes the room the
// canvas has, the slots stand at their own size and wrap onto more lines,
// and the list scrolls.
struct Room {
  float panelWidth = kPanelWidth;
  float panelHeight = kPanelHeight;
  float listWidth = kListWidth;
  float header = 90.0f;  // the panel's top band: the title, the balances and the close cross
  bool wraps = false;

  bool operator==(const Room&) const = default;
  bool TwoLineHeader() const { return header > 90.0f; }
  float ViewHeight() const { return panelHeight - header; }
  float ListHeight(bool full) const { return full ? ViewHeight() - 20 : ViewHeight() - 100; }
  // The short view opens on its first two sections whole, the combo packs
  // and the coin packs with their prices; the rest is a scroll away. Slots
  // that wrap stand at their own size.
  float RowHeight(bool full) const {
    return wraps ? kSpecialSlotSize.y : full ? kRowHeight : (ListHeight(false) - kSectionSpacing) / 2 - kTitleHeight;
  }
};

Room RoomFor(const ui::CanvasScaler& scaler) {
  const engine::Vector2 units = scaler.ScreenInCanvasUnits();
  Room room;
  if (units.x >= kPanelWidth + 40 && units.y >= kPanelHeight + 20) return room;
  room.wraps = true;
  room.panelWidth = std::min(kPanelWidth, units.x - 40);
  // A portrait window gives the list its extra height.
  room.panelHeight = units.y > units.x ? std::min(kTallestPanel, units.y - 40) : std::min(kPanelHeight, units.y - 20);
  room.listWidth = room.panelWidth - 40;
  if (room.panelWidth < kOneLineHeaderWidth) room.header = 130.0f;
  return room;
}

// Placed about its parent's middle again, where a layout group had placed it.
void Centred(engine::Component* c, Vector2 size, Vector2 at) {
  if (!c) return;
  ui::RectTransform* rect = ui::RectTransform::Of(c->gameObject());
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  rect->set_pivot({0.5f, 0.5f});
  PlaceRect(c, size, at);
}

// A section's parts the room places: its holder, title and row of slots
// with both ways of laying the slots out, one of them on.
struct SectionParts {
  engine::Ref<ui::RectTransform> holder, row;
  engine::Ref<ui::Text> title;
  engine::Ref<ui::HorizontalLayoutGroup> line;
  engine::Ref<ui::GridLayoutGroup> lines;
  engine::Ref<ui::VerticalLayoutGroup> stack;
  engine::Ref<ui::ContentSizeFitter> fit;
  // The element a combo or special row ends with, left out of its lines.
  engine::Ref<ui::LayoutElement> trailing;
  // Half of the short view's pair of sections, beside the other half where
  // the slots stand in one row.
  bool half = false;
};

// The server offers' row gives its height to what its tiles take where they
// wrap onto more lines (a sideways list of three at a time on the desktop).
class OfferLinesHeight : public engine::Behaviour {
  TRV_COMPONENT(OfferLinesHeight, "Tarvello.Store.OfferLinesHeight")
 public:
  engine::Ref<ui::RectTransform> row, holder;

  void OnEnable() override { Follow(); }
  void OnRectTransformDimensionsChange() override { Follow(); }
  void Follow() {
    ui::RectTransform* lines = ui::RectTransform::Of(gameObject());
    if (!lines || !row || !holder) return;
    const float height = std::max(lines->rect().height, 1.0f);
    holder->set_sizeDelta({holder->sizeDelta().x, height});
    row->set_sizeDelta({row->sizeDelta().x, height});
  }
};

// The server offers' row and its tiles' grid, which the room lays out.
struct OfferParts {
  engine::Ref<ui::RectTransform> row, holder, grid;
  engine::Ref<ui::GridLayoutGroup> layout;
  engine::Ref<ui::ContentSizeFitter> fit;
  engine::Ref<OfferLinesHeight> follow;
  Vector2 cell;

  void Apply(const Room& room) {
    if (!row || !holder || !grid || !layout || !fit || !follow) return;
    fit->set_enabled(room.wraps);
    follow->set_enabled(room.wraps);
    holder->set_sizeDelta({room.listWidth, kOfferRowHeight});
    row->set_sizeDelta({room.listWidth, kOfferRowHeight});
    // The tiles at their own size where the slots wrap onto more lines (the
    // desktop's row draws them smaller, to its height).
    const Vector2 cellNow = room.wraps ? kOfferTileSize : cell;
    layout->set_cellSize(cellNow);
    for (int i = 0; i < T(grid.get())->childCount(); ++i)
      if (auto* slot = ui::RectTransform::Of(T(grid.get())->GetChild(i)->gameObject())) slot->set_sizeDelta(cellNow);
    FitOfferTilesToCells(T(grid.get()));
    if (room.wraps) {
      // As many of the tiles a line as the list's width holds, at their own size.
      const float step = cellNow.x + layout->spacing().x;
      const int columns = std::max(1, static_cast<int>((room.listWidth + layout->spacing().x) / step));
      layout->set_constraint(ui::GridLayoutGroup::Constraint::FixedColumnCount);
      layout->set_constraintCount(columns);
      layout->set_spacing({layout->spacing().x, 10});
      layout->set_childAlignment(ui::TextAnchor::UpperCenter);
      grid->set_anchorMin({0, 1});
      grid->set_anchorMax({1, 1});
      grid->set_pivot({0.5f, 1});
      grid->set_sizeDelta({0, kOfferRowHeight});
      grid->set_anchoredPosition({0, 0});
      return;
    }
    layout->set_constraint(ui::GridLayoutGroup::Constraint::FixedRowCount);
    layout->set_constraintCount(1);
    layout->set_spacing({layout->spacing().x, 0});
    layout->set_childAlignment(ui::TextAnchor::UpperLeft);
    grid->set_anchorMin({0, 0.5f});
    grid->set_anchorMax({0, 0.5f});
    grid->set_pivot({0, 0.5f});
    grid->set_sizeDelta({room.listWidth, kOfferRowHeight});
    grid->set_anchoredPosition({0, 0});
  }
};

struct ViewParts {
  bool full = false;
  engine::Ref<ui::RectTransform> root, viewport, content, freeSection, more;
  // The short view's coin and gem sections side by side (on one line where
  // the slots stand in one row, one above the other where they wrap).
  engine::Ref<ui::RectTransform> pair;
  engine::Ref<ui::HorizontalLayoutGroup> pairLine;
  engine::Ref<ui::VerticalLayoutGroup> pairStack;
  engine::Ref<ui::ContentSizeFitter> pairFit;
  OfferParts offers;
  std::vector<SectionParts> sections;
};

// Lays the store out for the room its canvas has, at its making and each
// time the window's size changes the room.
class StoreRoomFitter : public viewkit::RoomFitter<Room> {
  TRV_COMPONENT(StoreRoomFitter, "Tarvello.Store.StoreRoomFitter")
 public:
  engine::Ref<ui::RectTransform> panel, title, balances, close, ribbon;
  ViewParts views[2];

 protected:
  std::optional<Room> Measure(ui::CanvasScaler& s) override { return RoomFor(s); }
  void LayOut(const Room& room) override {
    const float w = room.panelWidth, h = room.panelHeight;
    if (panel) panel->set_sizeDelta({w, h});
    // In a narrow header the title has the band's width but the close cross's.
    PlaceRect(title.get(), {room.TwoLineHeader() ? w - 160 : 400.0f, 50}, {0, h / 2 - 36});
    // The balances beside the title, or on a line under it in a narrow header.
    const float side = Arabic() ? 1.0f : -1.0f;
    PlaceRect(balances.get(), {360, 50},
              room.TwoLineHeader() ? Vector2{0, h / 2 - 86} : Vector2{side * (w / 2 - 200), h / 2 - 36});
    PlaceRect(close.get(), {64, 64}, {-side * (w / 2 - 18), h / 2 - 18});
    PlaceRect(ribbon.get(), {w - 240, 12}, {0, h / 2 - 6});
    for (ViewParts& v : views) ApplyTo(v, room);
  }

 private:
  static void ApplyTo(ViewParts& v, const Room& room) {
    const float listHeight = room.ListHeight(v.full);
    PlaceRect(v.root.get(), {room.panelWidth, room.ViewHeight()}, {0, 5 - room.header / 2});
    PlaceRect(v.viewport.get(), {room.listWidth + 20, listHeight}, {0, v.full ? 0.0f : 40.0f});
    if (v.content) v.content->set_sizeDelta({room.listWidth, v.content->sizeDelta().y});
    if (v.freeSection) v.freeSection->set_sizeDelta({room.listWidth, kFreeSectionHeight});
    v.offers.Apply(room);
    PlaceRect(v.more.get(), {300, 60}, {0, -room.ViewHeight() / 2 + 40});
    const float rowHeight = room.RowHeight(v.full);
    if (v.pair && v.pairLine && v.pairStack && v.pairFit) {
      v.pairLine->set_enabled(!room.wraps);
      v.pairStack->set_enabled(room.wraps);
      v.pairFit->set_enabled(room.wraps);
      v.pair->set_sizeDelta({room.listWidth, room.wraps ? v.pair->sizeDelta().y : rowHeight + kTitleHeight});
    }
    for (SectionParts& s : v.sections) {
      if (!s.holder || !s.row || !s.title) continue;
      if (s.stack) s.stack->set_enabled(room.wraps);
      if (s.fit) s.fit->set_enabled(room.wraps);
      if (s.line) s.line->set_enabled(!room.wraps);
      if (s.lines) s.lines->set_enabled(room.wraps);
      if (s.trailing) s.trailing->set_ignoreLayout(room.wraps);
      if (room.wraps) {
        // The holder's stack places the title and the lines, and takes their height.
        s.holder->set_sizeDelta({room.listWidth, s.holder->sizeDelta().y});
        s.title->rectTransform()->set_sizeDelta({room.listWidth - 20, kTitleHeight});
        s.row->transform()->set_localScale({1, 1, 1});
        s.row->set_sizeDelta({room.listWidth, rowHeight});
        continue;
      }
      const float width = s.half ? (room.listWidth - kPairSpacing) / 2 : room.listWidth;
      s.holder->set_sizeDelta({width, rowHeight + kTitleHeight});
      Centred(s.title.get(), {width - 20, 28}, {0, (rowHeight + kTitleHeight) / 2 - 14});
      // The slots are drawn a little smaller than their templates, so the
      // tallest of them fits the row under its title.
      const float scale = rowHeight / kSpecialSlotSize.y;
      s.row->transform()->set_localScale({scale, scale, 1});
      Centred(s.row.get(), {width / scale, rowHeight / scale}, {0, -kTitleHeight / 2});
    }
  }
};

// One section: its title above a row of slots laid out side by side (from
// the right in Arabic), or, where the room wraps, above as many lines of
// `cell`-sized slots as they take. The fitter gives it its sizes.
GameObject* Section(Transform* list, ViewParts& view, const std::string& name, const std::string& titleKey,
                    Vector2 cell) {
  SectionParts parts;
  ui::RectTransform* holder = Node(name + "Row", list, {kListWidth, kRowHeight + kTitleHeight}, {}, {0.5f, 1.0f});
  const bool arabic = Arabic();
  LabelStyle title = Style(22, palette::kText, true);
  title.align = arabic ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft;
  ui::Text* heading = LocalisedLabel("Title", T(holder), titleKey, {kListWidth - 20, 28}, {}, title);
  auto* stack = holder->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  stack->set_childForceExpandWidth(false);
  stack->set_childForceExpandHeight(false);
  stack->set_childControlWidth(false);
  stack->set_childControlHeight(true);
  stack->set_childAlignment(ui::TextAnchor::UpperCenter);
  auto* fit = holder->gameObject()->AddComponent<ui::ContentSizeFitter>();
  fit->set_verticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  auto* titleSize = heading->gameObject()->AddComponent<ui::LayoutElement>();
  titleSize->set_minHeight(kTitleHeight);
  titleSize->set_preferredHeight(kTitleHeight);

  ui::RectTransform* row = Node(name, T(holder), {kListWidth, kRowHeight}, {});
  auto* line = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  line->set_spacing(12);
  line->set_childForceExpandWidth(false);
  line->set_childForceExpandHeight(false);
  line->set_childControlWidth(false);
  line->set_childControlHeight(false);
  line->set_childAlignment(arabic ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft);
  line->set_reverseArrangement(arabic);
  auto* lines = row->gameObject()->AddComponent<ui::GridLayoutGroup>();
  lines->set_cellSize(cell);
  lines->set_spacing({12, 12});
  lines->set_startCorner(arabic ? ui::GridLayoutGroup::Corner::UpperRight : ui::GridLayoutGroup::Corner::UpperLeft);
  lines->set_childAlignment(ui::TextAnchor::UpperCenter);
  lines->set_enabled(false);
  stack->set_enabled(false);
  fit->set_enabled(false);

  parts.holder = holder;
  parts.row = row;
  parts.title = heading;
  parts.line = line;
  parts.lines = lines;
  parts.stack = stack;
  parts.fit = fit;
  view.sections.push_back(parts);
  return row->gameObject();
}

// The trailing element of a combo or special row: the slots stand ahead of
// it. Lines of slots leave it out of their grid, where it would take a cell.
void Trailing(GameObject* row, ViewParts& view) {
  ui::RectTransform* trailing = Node("Trailing", T(row), {1, kRowHeight});
  view.sections.back().trailing = trailing->gameObject()->AddComponent<ui::LayoutElement>();
}

// A scrolling list inside the view: the viewport with its mask, the list of
// sections as its content.
Transform* List(Transform* view, ViewParts& parts) {
  ui::Image* port = Panel("Viewport", view, {kListWidth + 20, kPanelHeight - 110}, {}, palette::kPanelLight);
  port->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* content = Node("Sections", T(port), {kListWidth, kPanelHeight - 110}, {0, 0}, {0.5f, 1.0f});
  auto* layout = content->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  layout->set_spacing(kSectionSpacing);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childAlignment(ui::TextAnchor::UpperCenter);
  auto* fitter = content->gameObject()->AddComponent<ui::ContentSizeFitter>();
  fitter->set_verticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = port->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = kRowHeight / 2;
  parts.viewport = port->rectTransform();
  parts.content = content;
  return T(content);
}

template <typename Handler, typename Slot>
void Pool(Handler& handler, GameObject* row, Slot* (*build)(Transform*)) {
  handler.iapStoreContainer = row;
  handler.slotObj = build(T(row));
  // The row with its title shows while the section shows a slot.
  handler.sectionRoot = row->transform()->parent()->gameObject();
}

// The short view's pair of sections: where the slots stand in one row its
// two sections share the line (the short view's single coin and gem packs
// both show under the combo packs, where the gems stood a scroll away), and
// where they wrap one stands above the other as in the list.
Transform* Pair(Transform* list, ViewParts& view) {
  ui::RectTransform* pair = Node("StorePacksPair", list, {kListWidth, kRowHeight + kTitleHeight}, {}, {0.5f, 1.0f});
  const bool arabic = Arabic();
  auto* line = pair->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  line->set_spacing(kPairSpacing);
  line->set_childForceExpandWidth(false);
  line->set_childForceExpandHeight(false);
  line->set_childControlWidth(false);
  line->set_childControlHeight(false);
  line->set_childAlignment(arabic ? ui::TextAnchor::UpperRight : ui::TextAnchor::UpperLeft);
  line->set_reverseArrangement(arabic);
  auto* stack = pair->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  stack->set_spacing(kSectionSpacing);
  stack->set_childForceExpandWidth(false);
  stack->set_childForceExpandHeight(false);
  stack->set_childControlWidth(false);
  stack->set_childControlHeight(false);
  stack->set_childAlignment(ui::TextAnchor::UpperCenter);
  stack->set_enabled(false);
  auto* fit = pair->gameObject()->AddComponent<ui::ContentSizeFitter>();
  fit->set_verticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  fit->set_enabled(false);
  view.pair = pair;
  view.pairLine = line;
  view.pairStack = stack;
  view.pairFit = fit;
  return T(pair);
}

void FillSections(StoreUIHandler& view, Transform* list, ViewParts& parts) {
  if (parts.full) {
    // The starter pack's and the limited-time deal's offers share the row.
    GameObject* special = Section(list, parts, "StoreSpecialPacks", "storeSpecialPacks", kSpecialSlotSize);
    Pool(view.starterSpecialPackHandler, special, &BuildSpecialSlot);
    Pool(view.starterComboSlotHandler, special, &BuildComboSlot);
    Pool(view.specialPackHandler, special, &BuildSpecialSlot);
    Trailing(special, parts);
  }
  GameObject* combo = Section(list, parts, "StoreComboPacks", "storeComboPacks", kComboSlotSize);
  Pool(view.comboSlotHandler, combo, &BuildComboSlot);
  Trailing(combo, parts);
  Transform* packs = parts.full ? list : Pair(list, parts);
  Pool(
      view.coinSlotHandler, Section(packs, parts, "StoreCoinPacks", "storeCoinPacks", kPackSlotSize),
      +[](Transform* row) { return BuildPackSlot(row, PackArt::Coins); });
  parts.sections.back().half = !parts.full;
  Pool(
      view.gemsSlotHandler, Section(packs, parts, "StoreGemPacks", "storeGemPacks", kPackSlotSize),
      +[](Transform* row) { return BuildPackSlot(row, PackArt::Gems); });
  parts.sections.back().half = !parts.full;
  GameObject* boosters = Section(list, parts, "StoreBoosterPacks", "storeBoosterPacks", kPackSlotSize);
  Pool(
      view.boostersSlotHandler, boosters, +[](Transform* row) { return BuildPackSlot(row, PackArt::Boosters); });
  LabelStyle note = Style(18, palette::kCoin);
  const float rowHeight = Room{}.RowHeight(parts.full);
  view.RvfBoosterNoteText = Hidden(LocalisedLabel("BoosterNote", T(boosters->transform()->parent()), "storeBoosterNote",
                                                  {600, 24}, {0, -rowHeight / 2}, note)
                                       ->gameObject());
  // The note lies over the slots' foot, outside the lines a wrapping section stacks.
  view.RvfBoosterNoteText->AddComponent<ui::LayoutElement>()->set_ignoreLayout(true);
}

StoreUIHandler* View(Transform* panel, ViewParts& parts, const std::string& name) {
  ui::RectTransform* root = Node(name, panel, {kPanelWidth, kPanelHeight - 90}, {0, -40});
  parts.root = root;
  auto* view = root->gameObject()->AddComponent<StoreUIHandler>();
  Transform* list = List(T(root), parts);
  FillSections(*view, list, parts);
  if (parts.full) AddNoAdsStoreSlots(*view, list);
  if (parts.full) webshopscene::AddWebShopStoreSlot(*view, list);
  if (parts.full) {
    // The free tiles stand in two rows, the offer wall's button below them.
    ui::RectTransform* free = Node("StoreFreeSection", list, {kListWidth, kFreeSectionHeight}, {}, {0.5f, 1.0f});
    BuildFreeRewardTiles(T(free));
    BuildOfferWallButton(T(free));
    parts.freeSection = free;
  }
  root->gameObject()->SetActive(false);
  return view;
}

ui::RectTransform* BuildBalances(Transform* panel, StoreMenuState& state) {
  ui::RectTransform* bar = Node("StoreBalances", panel, {360, 50}, {});
  Picture("Coin", T(bar), "Icon_Coin", {40, 40}, {-150, 0});
  state.coinBalanceText = Label("CoinBalance", T(bar), {120, 40}, {-70, 0}, Style(24, palette::kCoin, true));
  Picture("Gem", T(bar), "Icon_Gem", {40, 40}, {20, 0});
  state.gemBalanceText = Label("GemBalance", T(bar), {120, 40}, {100, 0}, Style(24, palette::kGem, true));
  return bar;
}

void BuildPanel(StoreMenuState& state) {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas("StoreScreen", kStoreSortingOrder, &scaler);
  scaler->smallestScaleFactor = kSmallestFactor;
  GameObject* root = canvas->gameObject();
  auto* fitter = root->AddComponent<StoreRoomFitter>();
  fitter->scaler = scaler;
  ui::Image* dim = Dimmer("Dimmer", T(root));
  ui::Image* panel = Panel("StorePanel", T(dim), {kPanelWidth, kPanelHeight}, {}, palette::kPanel);
  fitter->panel = panel->rectTransform();
  ui::Text* title = LocalisedLabel("Title", T(panel), StoreMenuState::kHeadingKey, {400, 50},
                                   {0, kPanelHeight / 2 - 36}, Style(34, palette::kText, true));
  fitter->title = title->rectTransform();
  // A shortage's heading is longer than the store's name in some languages:
  // it shrinks to stay on its line beside the balances.
  title->set_resizeTextForBestFit(true);
  title->set_resizeTextMinSize(20);
  title->set_resizeTextMaxSize(34);
  state.heading = engine::Ref<UiLocalize>(title->gameObject()->GetComponent<UiLocalize>());
  fitter->balances = BuildBalances(T(panel), state);

  auto* menu = root->AddComponent<IAPMenuUIHandler>();
  ViewParts& shortView = fitter->views[0];
  ViewParts& fullView = fitter->views[1];
  fullView.full = true;
  menu->miniStoreObj = View(T(panel), shortView, "StoreShortView");
  menu->mainStoreObj = View(T(panel), fullView, "StoreFullView");
  // The full view's first row: the server offers' tiles, with the panel's
  // pack lists that the price localisation writes.
  if (Transform* sections = menu->mainStoreObj->transform()->Find("Viewport/Sections")) {
    ui::RectTransform* offers = Node("StoreServerOffersRow", sections, {kListWidth, kOfferRowHeight}, {}, {0.5f, 1.0f});
    T(offers)->SetSiblingIndex(0);
    store::slots::IAPMenuUIElements* lists = BuildPackListsView(root, T(offers), {kListWidth, kOfferRowHeight});
    OfferParts& row = fullView.offers;
    row.row = offers;
    if (Transform* holder = T(offers)->Find("StoreSpecialOffers")) {
      row.holder = ui::RectTransform::Of(holder->gameObject());
      if (Transform* grid = holder->Find("SpecialOfferGrid")) {
        row.grid = ui::RectTransform::Of(grid->gameObject());
        row.layout = grid->gameObject()->GetComponent<ui::GridLayoutGroup>();
        row.cell = row.layout ? row.layout->cellSize() : Vector2{};
        row.fit = grid->gameObject()->AddComponent<ui::ContentSizeFitter>();
        row.fit->set_verticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
        row.follow = grid->gameObject()->AddComponent<OfferLinesHeight>();
        row.follow->row = offers;
        row.follow->holder = row.holder;
        row.fit->set_enabled(false);
        row.follow->set_enabled(false);
      }
    }
    // Shown while the server offers show a tile.
    lists->offerRow = offers->gameObject();
    offers->gameObject()->SetActive(false);
    // The Thanksgiving offer's festive ribbon along the panel's top edge.
    ui::Image* ribbon = Panel("StoreThanksGivingDecoration", T(panel), {kPanelWidth - 240, 12},
                              {0, kPanelHeight / 2 - 6}, palette::kOrange);
    ribbon->set_raycastTarget(false);
    lists->thanksGivingDecoration = Hidden(ribbon->gameObject());
    fitter->ribbon = ribbon->rectTransform();
  }
  ui::Button* more = TextButton("StoreMoreButton", T(menu->miniStoreObj->gameObject()), "storeMoreOffers", {300, 60},
                                {0, -(kPanelHeight - 90) / 2 + 40}, palette::kGreen, 26);
  more->onClick.AddPersistentListener(menu, &IAPMenuUIHandler::EnableMainStore);
  shortView.more = ui::RectTransform::Of(more->gameObject());

  festivalviews::AddFestivalBoosterTab(T(panel));
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("StoreCloseButton");
  close->onClick.AddPersistentListener(menu, &IAPMenuUIHandler::DisableStore);
  fitter->close = ui::RectTransform::Of(close->gameObject());
  fitter->Fit();

  state.iapScreen = root;
  root->SetActive(false);
}

}  // namespace

MenuState* AddStoreScreen(GameObject* hostObject, GameObject* hud, StoreSceneKind /*kind*/) {
  if (!hostObject) return nullptr;
  auto* state = hostObject->AddComponent<StoreMenuState>();
  state->stateID = StateID::StoreMenuState;
  state->menuHUD = hud;
  // Most runs never open the store: its panel is made when it first opens.
  state->BuildWhenFirstOpened([ref = engine::Ref<StoreMenuState>(state)] {
    StoreMenuState* s = ref.get();
    if (!s) return;
    engine::ConstructionScope scope;
    BuildPanel(*s);
  });
  return state;
}

}  // namespace storescene
