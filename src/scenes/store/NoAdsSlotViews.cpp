/*
 * Builds the no-ads cards from shared row and button helpers, and connects them to the store view
 * through two callbacks. AddNoAdsStoreSlots makes an empty, inactive row and gives a handler both
 * that row and BuildSlot, so the cards themselves are made later. The helpers hand back the object
 * they build and write its text label into a reference from the caller, which lets the handler's
 * views change the text afterwards.
 */
#include "scenes/store/NoAdsSlotViews.h"

#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/noads/NoAdsScreens.h"
#include "services/store/screen/StoreUIHandler.h"

namespace storescene {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using offers::noads::NoAdsSlotPackHandler;
using offers::noads::NoAdsSlotUIView;

namespace {

constexpr float kSlotWidth = 300;
constexpr float kSlotHeight = 300;

NoAdsSlotUIView* BuildSlot(bool bonus, GameObject* container) {
  if (!container) return nullptr;
  engine::ConstructionScope scope;
  ui::Image* card = Panel(bonus ? "NoAdsBonusSlot" : "NoAdsPrimarySlot", T(container), {kSlotWidth, kSlotHeight}, {},
                          palette::kPanelLight);
  // Switched off before the view component is added, because the component's labels, reward rows
  // and button are only filled in below.
  card->gameObject()->SetActive(false);
  auto* slot = card->gameObject()->AddComponent<NoAdsSlotUIView>();
  slot->isBonus = bonus;
  LocalisedLabel("Name", T(card), bonus ? "noAdsBonusTitle" : "noAdsTitle", {280, 50}, {0, 110},
                 Style(28, palette::kText, true));
  if (bonus) {
    // The row object and its number are kept separately: the returned row is what gets shown or
    // hidden, while rewardCoinValue is filled through the reference argument. With heights of 50,
    // coins span 15 to 65 and gems -40 to 10, clear of the button's top at -68.
    slot->coinParentObj = engine::Ref<GameObject>(
        NoAdsRewardRow("Coins", T(card), "Icon_Coin", {0, 40}, palette::kCoin, slot->rewardCoinValue));
    slot->gemParentObj = engine::Ref<GameObject>(
        NoAdsRewardRow("Gems", T(card), "Icon_Gem", {0, -15}, palette::kGem, slot->rewardGemValue));
  } else {
    Picture("Icon", T(card), "Icon_NoAds", {100, 100}, {0, 15});
  }
  ui::Button* buy = NoAdsBuyButton("StoreBuy", T(card), {0, -100}, slot->priceText);
  buy->onClick.AddPersistentListener(slot, &NoAdsSlotUIView::OnBuyButtonClicked);
  slot->buyButton = engine::Ref<ui::Button>(buy);
  return slot;
}

}  // namespace

engine::GameObject* NoAdsRewardRow(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                   engine::Vector2 at, engine::Color color, engine::Ref<engine::ui::Text>& value) {
  ui::RectTransform* row = Node(name, parent, {200, 50}, at);
  Picture("Icon", T(row), sprite, {44, 44}, {-60, 0});
  // The icon ends at -38 and this box starts at -35, so a wide number has 130 units before it
  // leaves its box.
  value = engine::Ref<ui::Text>(Label("Value", T(row), {130, 44}, {30, 0}, Style(30, color, true)));
  return Hidden(row->gameObject());
}

engine::ui::Button* NoAdsBuyButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                   engine::Ref<engine::ui::Text>& price) {
  // The button's own caption stays empty; the price is a separate child label that the caller
  // writes through the reference.
  ui::Button* buy = TextButton(name, parent, "", {220, 64}, at, palette::kGreen, 28);
  price = engine::Ref<ui::Text>(Label("Price", T(buy), {210, 56}, {}, Style(28, palette::kText, true)));
  return buy;
}

// With a null list nothing is built and both view callbacks are left as they were. A second call
// would add another row and point the callbacks at the newer handler.
void AddNoAdsStoreSlots(store::screen::StoreUIHandler& view, engine::Transform* list) {
  if (!list) return;
  ui::RectTransform* row = Node("StoreNoAdsPacks", list, {1160, kSlotHeight + 20}, {}, {0.5f, 1.0f});
  // A new node joins the end of the list, so it is moved to the front here.
  T(row)->SetSiblingIndex(0);
  auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_spacing(12);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  // With control and expansion off, the cards keep their own 300 by 300 size. Two cards, the
  // 1-wide trailing node and two gaps take 625 of the 1160 width, centred.
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  // The slots stand ahead of the row's trailing element.
  Node("Trailing", T(row), {1, kSlotHeight + 20});
  // Shown while a slot shows.
  row->gameObject()->SetActive(false);
  // Placed on the view's object rather than on the row, which is inactive until a slot shows.
  auto* slots = view.gameObject()->AddComponent<NoAdsSlotPackHandler>();
  slots->iapStoreContainer = engine::Ref<GameObject>(row->gameObject());
  slots->buildSlot = &BuildSlot;
  // The callbacks hold a Ref and check it on each call, so they do nothing once the handler is
  // gone.
  view.disableNoAdsSlots = [ref = engine::Ref<NoAdsSlotPackHandler>(slots)] {
    if (NoAdsSlotPackHandler* s = ref.get()) s->DisableAllSlots();
  };
  view.initNoAdsSlots = [ref = engine::Ref<NoAdsSlotPackHandler>(slots)] {
    if (NoAdsSlotPackHandler* s = ref.get()) s->InitPacks();
  };
}

}  // namespace storescene
