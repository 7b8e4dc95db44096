#include "scenes/store/StoreScreenView.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/store/FreeRewardViews.h"
#include "scenes/store/NoAdsSlotViews.h"
#include "scenes/store/OfferWallViews.h"
#include "scenes/store/PackSlotViews.h"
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
// The server offers' row: its tiles hold more rows than a pack slot.
constexpr float kOfferRowHeight = 260.0f;

bool Arabic() { return Global::oldLanguageSelected() == "Arabic"; }

// One section: its title above a row of slots `rowHeight` high laid out side
// by side (from the right in Arabic).
GameObject* Section(Transform* list, const std::string& name, const std::string& titleKey, float rowHeight) {
  ui::RectTransform* holder = Node(name + "Row", list, {kListWidth, rowHeight + kTitleHeight}, {}, {0.5f, 1.0f});
  const bool arabic = Arabic();
  LabelStyle title = Style(22, palette::kText, true);
  title.align = arabic ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft;
  LocalisedLabel("Title", T(holder), titleKey, {kListWidth - 20, 28}, {0, (rowHeight + kTitleHeight) / 2 - 14}, title);
  // The slots are drawn a little smaller than their templates, so the
  // tallest of them fits the row under its title.
  const float scale = rowHeight / kSpecialSlotSize.y;
  ui::RectTransform* row = Node(name, T(holder), {kListWidth / scale, rowHeight / scale}, {0, -kTitleHeight / 2});
  T(row)->set_localScale({scale, scale, 1});
  auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_spacing(12);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childAlignment(arabic ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft);
  layout->set_reverseArrangement(arabic);
  return row->gameObject();
}

// The trailing element of a combo or special row: the slots stand ahead of it.
void Trailing(GameObject* row) { Node("Trailing", T(row), {1, kRowHeight}); }

// A scrolling list inside the view: the viewport with its mask, the list of
// sections as its content.
Transform* List(Transform* view, float height, float y) {
  ui::Image* port = Panel("Viewport", view, {kListWidth + 20, height}, {0, y}, palette::kPanelLight);
  port->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* content = Node("Sections", T(port), {kListWidth, height}, {0, 0}, {0.5f, 1.0f});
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
  return T(content);
}

template <typename Handler, typename Slot>
void Pool(Handler& handler, GameObject* row, Slot* (*build)(Transform*)) {
  handler.iapStoreContainer = row;
  handler.slotObj = build(T(row));
  // The row with its title shows while the section shows a slot.
  handler.sectionRoot = row->transform()->parent()->gameObject();
}

void FillSections(StoreUIHandler& view, Transform* list, bool full, float rowHeight) {
  if (full) {
    // The starter pack's and the limited-time deal's offers share the row.
    GameObject* special = Section(list, "StoreSpecialPacks", "storeSpecialPacks", rowHeight);
    Pool(view.starterSpecialPackHandler, special, &BuildSpecialSlot);
    Pool(view.starterComboSlotHandler, special, &BuildComboSlot);
    Pool(view.specialPackHandler, special, &BuildSpecialSlot);
    Trailing(special);
  }
  GameObject* combo = Section(list, "StoreComboPacks", "storeComboPacks", rowHeight);
  Pool(view.comboSlotHandler, combo, &BuildComboSlot);
  Trailing(combo);
  Pool(
      view.coinSlotHandler, Section(list, "StoreCoinPacks", "storeCoinPacks", rowHeight),
      +[](Transform* row) { return BuildPackSlot(row, PackArt::Coins); });
  Pool(
      view.gemsSlotHandler, Section(list, "StoreGemPacks", "storeGemPacks", rowHeight),
      +[](Transform* row) { return BuildPackSlot(row, PackArt::Gems); });
  GameObject* boosters = Section(list, "StoreBoosterPacks", "storeBoosterPacks", rowHeight);
  Pool(
      view.boostersSlotHandler, boosters, +[](Transform* row) { return BuildPackSlot(row, PackArt::Boosters); });
  LabelStyle note = Style(18, palette::kCoin);
  view.RvfBoosterNoteText = Hidden(LocalisedLabel("BoosterNote", T(boosters->transform()->parent()), "storeBoosterNote",
                                                  {600, 24}, {0, -rowHeight / 2}, note)
                                       ->gameObject());
}

StoreUIHandler* View(Transform* panel, const std::string& name, bool full) {
  ui::RectTransform* root = Node(name, panel, {kPanelWidth, kPanelHeight - 90}, {0, -40});
  auto* view = root->gameObject()->AddComponent<StoreUIHandler>();
  const float listHeight = full ? kPanelHeight - 110 : kPanelHeight - 190;
  Transform* list = List(T(root), listHeight, full ? 0 : 40);
  // The short view opens on its first two sections whole, the combo packs
  // and the coin packs with their prices; the rest is a scroll away.
  const float rowHeight = full ? kRowHeight : (listHeight - kSectionSpacing) / 2 - kTitleHeight;
  FillSections(*view, list, full, rowHeight);
  if (full) AddNoAdsStoreSlots(*view, list);
  if (full) webshopscene::AddWebShopStoreSlot(*view, list);
  if (full) {
    // The free tiles stand in two rows, the offer wall's button below them.
    constexpr float kFreeSectionHeight = 440.0f;
    ui::RectTransform* free = Node("StoreFreeSection", list, {kListWidth, kFreeSectionHeight}, {}, {0.5f, 1.0f});
    BuildFreeRewardTiles(T(free));
    BuildOfferWallButton(T(free));
  }
  root->gameObject()->SetActive(false);
  return view;
}

void BuildBalances(Transform* panel, StoreMenuState& state) {
  const bool arabic = Arabic();
  const float side = arabic ? 1.0f : -1.0f;
  ui::RectTransform* bar =
      Node("StoreBalances", panel, {360, 50}, {side * (kPanelWidth / 2 - 200), kPanelHeight / 2 - 36});
  Picture("Coin", T(bar), "Icon_Coin", {40, 40}, {-150, 0});
  state.coinBalanceText = Label("CoinBalance", T(bar), {120, 40}, {-70, 0}, Style(24, palette::kCoin, true));
  Picture("Gem", T(bar), "Icon_Gem", {40, 40}, {20, 0});
  state.gemBalanceText = Label("GemBalance", T(bar), {120, 40}, {100, 0}, Style(24, palette::kGem, true));
}

void BuildPanel(StoreMenuState& state) {
  ui::Canvas* canvas = RootCanvas("StoreScreen", kStoreSortingOrder);
  GameObject* root = canvas->gameObject();
  ui::Image* dim = Dimmer("Dimmer", T(root));
  ui::Image* panel = Panel("StorePanel", T(dim), {kPanelWidth, kPanelHeight}, {}, palette::kPanel);
  ui::Text* title = LocalisedLabel("Title", T(panel), StoreMenuState::kHeadingKey, {400, 50},
                                   {0, kPanelHeight / 2 - 36}, Style(34, palette::kText, true));
  // A shortage's heading is longer than the store's name in some languages:
  // it shrinks to stay on its line beside the balances.
  title->set_resizeTextForBestFit(true);
  title->set_resizeTextMinSize(20);
  title->set_resizeTextMaxSize(34);
  state.heading = engine::Ref<UiLocalize>(title->gameObject()->GetComponent<UiLocalize>());
  BuildBalances(T(panel), state);

  auto* menu = root->AddComponent<IAPMenuUIHandler>();
  menu->miniStoreObj = View(T(panel), "StoreShortView", false);
  menu->mainStoreObj = View(T(panel), "StoreFullView", true);
  // The full view's first row: the server offers' tiles, with the panel's
  // pack lists that the price localisation writes.
  if (Transform* sections = menu->mainStoreObj->transform()->Find("Viewport/Sections")) {
    ui::RectTransform* offers = Node("StoreServerOffersRow", sections, {kListWidth, kOfferRowHeight}, {}, {0.5f, 1.0f});
    T(offers)->SetSiblingIndex(0);
    store::slots::IAPMenuUIElements* lists = BuildPackListsView(root, T(offers), {kListWidth, kOfferRowHeight});
    // Shown while the server offers show a tile.
    lists->offerRow = offers->gameObject();
    offers->gameObject()->SetActive(false);
    // The Thanksgiving offer's festive ribbon along the panel's top edge.
    ui::Image* ribbon = Panel("StoreThanksGivingDecoration", T(panel), {kPanelWidth - 240, 12},
                              {0, kPanelHeight / 2 - 6}, palette::kOrange);
    ribbon->set_raycastTarget(false);
    lists->thanksGivingDecoration = Hidden(ribbon->gameObject());
  }
  ui::Button* more = TextButton("StoreMoreButton", T(menu->miniStoreObj->gameObject()), "storeMoreOffers", {300, 60},
                                {0, -(kPanelHeight - 90) / 2 + 40}, palette::kGreen, 26);
  more->onClick.AddPersistentListener(menu, &IAPMenuUIHandler::EnableMainStore);

  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("StoreCloseButton");
  if (Arabic()) {
    auto* rect = ui::RectTransform::Of(close->gameObject());
    const Vector2 at = rect->anchoredPosition();
    rect->set_anchoredPosition({-at.x, at.y});
  }
  close->onClick.AddPersistentListener(menu, &IAPMenuUIHandler::DisableStore);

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
