#include "scenes/store/MiniStoreViews.h"

#include <string>

#include "app/localisation/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/pitch/PackPrediction.h"
#include "services/store/ministore/MiniStoreScript.h"
#include "services/store/street/StreetPurchase.h"

namespace storescene {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using store::ministore::MiniStorePackUIView;
using store::ministore::MiniStoreScript;
using store::street::IAPStreetUIManager;

// Over the level's HUD and screens, under the purchase loading cover.
constexpr int kMiniStoreSortingOrder = 110;
constexpr int kStreetOfferSortingOrder = 110;
constexpr int kMiniStorePackViews = 3;
constexpr float kMiniStorePackWidth = 300;
constexpr float kMiniStorePackHeight = 360;

// One amount row of a pack: the row (hidden until the pack has that reward)
// and its number.
GameObject* MiniStoreAmountRow(const std::string& name, Transform* parent, const std::string& sprite, float y,
                               engine::Color color, engine::Ref<ui::Text>& value) {
  ui::RectTransform* row = Node(name, parent, {260, 60}, {0, y});
  Picture("Icon", T(row), sprite, {52, 52}, {-80, 0});
  value = engine::Ref<ui::Text>(Label("Value", T(row), {160, 52}, {40, 0}, Style(34, color, true)));
  return Hidden(row->gameObject());
}

MiniStorePackUIView* MiniStorePackView(Transform* parent, int index) {
  float x = (static_cast<float>(index) - (kMiniStorePackViews - 1) / 2.0f) * (kMiniStorePackWidth + 30);
  // Read from the right in Arabic: the first pack on the right.
  if (Localization::IsArabicSelected()) x = -x;
  ui::Image* card = Panel("MiniStorePack_" + std::to_string(index), parent, {kMiniStorePackWidth, kMiniStorePackHeight},
                          {x, -20}, palette::kPanelLight);
  auto* view = card->gameObject()->AddComponent<MiniStorePackUIView>();
  view->rectTransform = engine::Ref<ui::RectTransform>(card->rectTransform());
  view->packHeaderText =
      engine::Ref<ui::Text>(Label("PackHeader", T(card), {280, 50}, {0, 140}, Style(32, palette::kText, true)));
  view->coinParent =
      engine::Ref<GameObject>(MiniStoreAmountRow("Coins", T(card), "coin", 60, palette::kCoin, view->coinValText));
  view->gemParent =
      engine::Ref<GameObject>(MiniStoreAmountRow("Gems", T(card), "gem", -10, palette::kGem, view->gemValText));
  ui::Button* buy = TextButton("MiniStoreBuy", T(card), "", {240, 70}, {0, -130}, palette::kGreen, 30);
  view->buyButton = engine::Ref<ui::Button>(buy);
  view->buyButtonText = engine::Ref<ui::Text>(Label("Price", T(buy), {230, 60}, {}, Style(30, palette::kText, true)));
  Hidden(card->gameObject());
  return view;
}

// The recommended pack for the shortfall that opened the mini store, in a
// strip under the panel: one coin or gem pack, or a combo pack, with its
// price on its buy button; the loader stays while no pack is found.
void PackPredictionStrip(Transform* root) {
  ui::Image* strip = Panel("PackPrediction", root, {640, 72}, {0, -320}, palette::kPanelLight);
  auto* panel = strip->gameObject()->AddComponent<offers::pitch::PackPrediction>();
  ui::Text* loading = Label("PackPredictionLoading", T(strip), {600, 60}, {}, Style(26), "...");
  panel->packLoading = engine::Ref<GameObject>(loading->gameObject());

  ui::RectTransform* single = Node("PackPredictionPack", T(strip), {640, 72});
  panel->coinNGemTile = engine::Ref<GameObject>(single->gameObject());
  panel->coinNGemImage = engine::Ref<ui::Image>(Picture("Icon", T(single), "Icon_Gem", {52, 52}, {-260, 0}));
  panel->coinNGemValue =
      engine::Ref<ui::Text>(Label("Value", T(single), {200, 60}, {-110, 0}, Style(30, palette::kText, true)));
  ui::Button* buy = TextButton("PackPredictionBuy", T(single), "", {200, 56}, {200, 0}, palette::kGreen, 26);
  buy->onClick.AddPersistentListener(panel, &offers::pitch::PackPrediction::BuyPack);
  panel->coinNGemPrice = engine::Ref<ui::Text>(Label("Price", T(buy), {190, 50}, {}, Style(26, palette::kText, true)));
  Hidden(single->gameObject());

  ui::RectTransform* combo = Node("PackPredictionCombo", T(strip), {640, 72});
  panel->comboTile = engine::Ref<GameObject>(combo->gameObject());
  Picture("Coins", T(combo), "Icon_Coin", {44, 44}, {-280, 0});
  panel->comboPackCoinValue =
      engine::Ref<ui::Text>(Label("CoinValue", T(combo), {130, 60}, {-185, 0}, Style(28, palette::kCoin, true)));
  Picture("Gems", T(combo), "Icon_Gem", {44, 44}, {-90, 0});
  panel->comboPackGemValue =
      engine::Ref<ui::Text>(Label("GemValue", T(combo), {110, 60}, {5, 0}, Style(28, palette::kGem, true)));
  ui::Button* comboBuy = TextButton("PackPredictionBuy", T(combo), "", {200, 56}, {200, 0}, palette::kGreen, 26);
  comboBuy->onClick.AddPersistentListener(panel, &offers::pitch::PackPrediction::BuyPack);
  panel->comboPackPrice =
      engine::Ref<ui::Text>(Label("Price", T(comboBuy), {190, 50}, {}, Style(26, palette::kText, true)));
  Hidden(combo->gameObject());
}

// The overlay: a dimmer over the level with the packs in a row and a close
// cross; made the first time the mini store opens.
void BuildMiniStore(MiniStoreScript& script) {
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("MiniStore", kMiniStoreSortingOrder);
  GameObject* root = canvas->gameObject();
  ui::Image* dim = Dimmer("Dim", T(root));
  ui::Image* panel = Panel("Panel", T(root), {1060, 560}, {}, palette::kPanel);
  // Written as the mini store opens: what the player is short of.
  script.title = engine::Ref<ui::Text>(Label("Title", T(panel), {900, 60}, {0, 230}, Style(40, palette::kText, true)));
  for (int i = 0; i < kMiniStorePackViews; ++i) script.packsUI.emplace_back(MiniStorePackView(T(panel), i));
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("MiniStoreClose");
  close->onClick.AddPersistentListener(&script, &MiniStoreScript::DisableMiniStore, true);
  PackPredictionStrip(T(root));
  script.childObjectsToEnable.emplace_back(root);
  script.parentImg = engine::Ref<ui::Image>(dim);
  root->SetActive(false);
}

// The street's price offer beside the city map's unlock popup: the price
// button, its price and the "or" before it; made the first time a street
// offers itself for money.
void BuildStreetPurchase(IAPStreetUIManager& manager) {
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas("StreetPurchasePopup", kStreetOfferSortingOrder);
  GameObject* root = canvas->gameObject();
  // In the unlock popup's lower right corner (its panel is 860 x 580 at the
  // centre), clear of its unlock button.
  ui::Image* panel = Panel("Panel", T(root), {200, 150}, {320, -200}, palette::kPanelLight);
  manager.orText = engine::Ref<ui::Text>(Label("OrText", T(panel), {180, 30}, {0, 52}, Style(22), "or"));
  ui::Button* buy = TextButton("StreetPurchaseBuy", T(panel), "unlock", {170, 52}, {0, 8}, palette::kGreen, 24);
  buy->onClick.AddPersistentListener(&manager, &IAPStreetUIManager::OnIAPButtonPressed);
  manager.iapButton = engine::Ref<ui::Button>(buy);
  manager.streetIAPParent = engine::Ref<GameObject>(buy->gameObject());
  manager.totalBalance =
      engine::Ref<ui::Text>(Label("TotalBalance", T(panel), {180, 36}, {0, -48}, Style(26, palette::kLink, true)));
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("StreetPurchaseClose");
  close->onClick.AddPersistentListener(&manager, &IAPStreetUIManager::OnClose);
  manager.popupRoot = engine::Ref<GameObject>(root);
  root->SetActive(false);
}

}  // namespace

void AddMiniStoreView(engine::GameObject* hostObject) {
  GameObject* host = GameObject::Create("MiniStoreHost", hostObject ? hostObject->transform() : nullptr);
  auto* script = host->AddComponent<MiniStoreScript>();
  script->buildView = [](MiniStoreScript& s) { BuildMiniStore(s); };
}

void AddStreetPurchaseView(engine::GameObject* hostObject) {
  GameObject* host = GameObject::Create("StreetPurchaseHost", hostObject ? hostObject->transform() : nullptr);
  auto* manager = host->AddComponent<IAPStreetUIManager>();
  manager->buildView = [](IAPStreetUIManager& m) { BuildStreetPurchase(m); };
  // The city map, built before the store, owns the locked-street popup.
  CitySelectionState* map = CitySelectionState::instance();
  manager->Follow(map ? map->cityUnlockInfoObjects.cityLockedPopUp.get() : nullptr);
}

}  // namespace storescene
