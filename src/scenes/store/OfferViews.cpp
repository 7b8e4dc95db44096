#include "scenes/store/OfferViews.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/freerewards/FreeRewards.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/offers/ServerOffers.h"

namespace storescene {

namespace {

using namespace viewkit;
using store::offers::OfferPopupHost;
using store::offers::OfferStack;

constexpr int kOfferPopupOrder = 46;

// The localised title of a tile by its offer's kind.
const char* TileTitleKey(const std::string& type) {
  if (type == "coin") return "storeCoinPacks";
  if (type == "gem") return "storeGemPacks";
  if (type == "gemAndCoin" || type == "combo") return "storeComboPack";
  if (type == "bonus") return "storeBonusPack";
  return nullptr;
}

void BuildPopup(OfferPopupHost& host) {
  engine::ConstructionScope scope;
  engine::Transform* canvas = T(RootCanvas("ServerOfferCanvas", kOfferPopupOrder));
  canvas->SetParent(host.transform(), false);
  Popup p = MakePopup("ServerOfferPopup", canvas, {760, 480});
  host.popup = p.root;
  host.popupTitle = Label("Title", T(p.panel), {700, 60}, {0, 180}, Style(36, palette::kLink, true));
  host.popupText = Label("SubTitle", T(p.panel), {700, 120}, {0, 60}, Style(28));
  host.popupTimer = Label("Timer", T(p.panel), {400, 40}, {0, -40}, Style(24));
  host.popupBuy = TextButton("ServerOfferBuy", T(p.panel), "buy", {260, 80}, {0, -170}, palette::kGreen);
  host.popupBuy->onClick.AddListener([] {
    if (auto* offers = store::offers::ServerOffers::Instance())
      if (engine::GameObject* coins = offers->offerStackCoins.get())
        if (auto* tile = coins->GetComponent<OfferStack>()) tile->IAPPurchasing();
  });
  host.popupClose = CloseCross(p.panel);
  host.popupClose->gameObject()->set_name("ServerOfferClose");
  engine::GameObject* root = p.root;
  host.popupClose->onClick.AddListener([root] { root->SetActive(false); });
}

void BuildEndedPopup(OfferPopupHost& host) {
  engine::ConstructionScope scope;
  engine::Transform* canvas = T(RootCanvas("OfferEndedCanvas", kOfferPopupOrder));
  canvas->SetParent(host.transform(), false);
  Popup p = MakePopup("OfferEndedPopup", canvas, {640, 360});
  host.endedPopup = p.root;
  host.endedMessage = Label("Message", T(p.panel), {580, 200}, {0, 20}, Style(28));
  engine::GameObject* root = p.root;
  CloseCross(p.panel)->onClick.AddListener([root] { root->SetActive(false); });
}

// A "%" mark on the top corner of a counter's store button; none where the
// HUD has no such button.
engine::GameObject* OfferTag(const std::string& name, engine::Transform* storeButton) {
  if (!storeButton) return nullptr;
  engine::ui::Image* badge = Badge(name, storeButton, {30, 22}, {18, 24});
  Label("Text", T(badge), {30, 22}, {}, Style(16, palette::kText, true), "%");
  return Hidden(badge->gameObject());
}

}  // namespace

namespace {

constexpr engine::Vector2 kTileSize = kOfferTileSize;

// The height of the cells the slot's grid gives its slots, else the slot's own.
float CellHeight(engine::Transform* slot) {
  if (engine::Transform* grid = slot->parent())
    if (auto* layout = grid->gameObject()->GetComponent<engine::ui::GridLayoutGroup>()) return layout->cellSize().y;
  auto* cell = engine::ui::RectTransform::Of(slot->gameObject());
  return cell ? cell->rect().height : 0.0f;
}

void FitToCell(engine::Transform* tile, float cellHeight) {
  if (!(cellHeight > 0)) return;
  const float scale = std::min(1.0f, cellHeight / kTileSize.y);
  tile->set_localScale({scale, scale, 1});
}

}  // namespace

void FitOfferTilesToCells(engine::Transform* grid) {
  if (!grid) return;
  for (int i = 0; i < grid->childCount(); ++i) {
    engine::Transform* slot = grid->GetChild(i);
    const float height = CellHeight(slot);
    for (int k = 0; k < slot->childCount(); ++k)
      if (slot->GetChild(k)->gameObject()->GetComponent<OfferStack>()) FitToCell(slot->GetChild(k), height);
  }
}

void AddServerOfferViews(engine::GameObject* hostObject, engine::GameObject* menuHUD) {
  if (!hostObject) return;
  // Only the host is made with the scene; the popup, the icon and the
  // offer-over popup are built the first time they are needed.
  engine::GameObject* go = engine::GameObject::Create("ServerOfferHost", hostObject->transform());
  auto* host = go->AddComponent<OfferPopupHost>();
  engine::Ref<engine::GameObject> hud(menuHUD);
  host->buildIcon = [hud](OfferPopupHost& h) {
    if (!hud) return;
    engine::ConstructionScope scope;
    engine::ui::Button* icon =
        PictureButton("HudOfferButton", T(hud.get()), "OfferIcon", {96, 96}, {-70, -170}, {1.0f, 1.0f});
    h.icon = icon->gameObject();
    h.iconImage = icon->GetComponent<engine::ui::Image>();
    icon->onClick.AddListener([] {
      if (OfferPopupHost* current = OfferPopupHost::instance()) current->TapIcon();
    });
    // The offer's marks sit on the counters' store buttons, where the
    // limited-time deal puts the same mark: either offer running shows it.
    h.coinTag = OfferTag("HudCoinOfferTag", hud->transform()->Find("CoinCounter/CoinPlusButton"));
    h.gemTag = OfferTag("HudGemOfferTag", hud->transform()->Find("GemCounter/GemPlusButton"));
    h.icon->SetActive(false);
  };
  host->buildPopup = &BuildPopup;
  host->buildEndedPopup = &BuildEndedPopup;
  host->makeTile = [](const std::string& type, engine::Transform* slot) -> OfferStack* {
    engine::ConstructionScope scope;
    engine::ui::Image* panel = Panel("OfferTile", slot, kTileSize, {}, palette::kPanel);
    // Drawn to the slot's height: the desktop store's row is lower than the tile.
    FitToCell(T(panel), CellHeight(slot));
    auto* tile = panel->gameObject()->AddComponent<OfferStack>();
    // From the top, one row each, none over another: the title, the time
    // left, the purchases left, the coins and gems (each after its picture)
    // with their bonus amounts, the old price beside the percent bonus, and
    // the buy button.
    // The tile's title, in the player's language; a kind without one has none.
    if (const char* title = TileTitleKey(type))
      LocalisedLabel("Kind", T(panel), title, {220, 33}, {0, 153.5f}, Style(24, palette::kLink, true));
    else
      engine::Log::Warning("Offers: no title for a tile of the kind \"" + type + "\"");
    // The offer's time left, written by the store's countdown.
    tile->timer =
        Label(store::freerewards::kOfferTileTimerName, T(panel), {220, 25}, {0, 124.5f}, Style(18, palette::kText))
            ->gameObject();
    // Under it, for an offer that counts its purchases: those left and the
    // most there are, read as one ("9/10"); hidden unless the offer says so
    // (it shared the time's row and the two were drawn over each other).
    engine::ui::RectTransform* limit = Node("Limit", T(panel), {220, 30}, {0, 97});
    LabelStyle left = Style(22, palette::kCoin, true);
    left.align = engine::ui::TextAnchor::MiddleRight;
    LabelStyle most = Style(22, palette::kText);
    most.align = engine::ui::TextAnchor::MiddleLeft;
    tile->offerLimit = Label("Left", T(limit), {60, 30}, {-30, 0}, left);
    tile->offerLimitMaximum = Label("Most", T(limit), {60, 30}, {30, 0}, most);
    tile->limit = Hidden(limit->gameObject());
    tile->coinAmountText =
        AmountLabel("CoinAmount", T(panel), {220, 36}, {0, 64}, Style(26, palette::kCoin), "Icon_Coin");
    tile->coinBonusAmountText =
        AmountLabel("CoinBonus", T(panel), {220, 41}, {0, 25.5f}, Style(30, palette::kCoin, true), "Icon_Coin");
    tile->gemAmountText = AmountLabel("GemAmount", T(panel), {220, 36}, {0, -13}, Style(26, palette::kGem), "Icon_Gem");
    tile->gemBonusAmountText =
        AmountLabel("GemBonus", T(panel), {220, 41}, {0, -51.5f}, Style(30, palette::kGem, true), "Icon_Gem");
    // The struck-out old price and the percent bonus share the row above
    // the button, each on its own half.
    tile->oldPrice = Label("OldPrice", T(panel), {110, 30}, {-55, -87}, Style(22, palette::kGrey));
    tile->oldPriceObj = tile->oldPrice->gameObject();
    tile->bonusText = Label("BonusPercent", T(panel), {110, 30}, {55, -87}, Style(20, palette::kOrange, true));
    tile->bonusText->gameObject()->SetActive(false);
    // The button shows the price itself, the store's once it knows it.
    engine::ui::Image* face = Panel("OfferTileBuy", T(panel), {200, 60}, {0, -134}, palette::kGreen);
    tile->buyButton = face->gameObject()->AddComponent<engine::ui::Button>();
    tile->buyPrice = Label("Price", T(face), {190, 56}, {}, Style(26, palette::kText, true));
    tile->buyButton->onClick.AddListener([tile] { tile->IAPPurchasing(); });
    return tile;
  };
}

}  // namespace storescene
