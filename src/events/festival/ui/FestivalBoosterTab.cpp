/*
 * Shows the store's booster packs as a row of cards and starts the purchase of the one tapped.
 * Enabling the component shuts the menu, settles whether the tab button shows and subscribes to
 * price changes; disabling ends the subscription. Opening checks again that something is sold,
 * then fits the row, fills the labels and tells the store which section is chosen. Contents come
 * from FestivalPurchases and prices from the Purchaser, and either may be absent without stopping
 * the other. The built layout is recorded once, and each later fit starts from it.
 */
#include "events/festival/ui/FestivalBoosterTab.h"

#include <algorithm>
#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "events/festival/FestivalPurchases.h"
#include "services/store/purchasing/Purchaser.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

namespace {

// The store screen's booster section, which readies the store's prices.
constexpr int kBoosterSection = 4;

void ShowTabPart(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

void SetTabText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

// The value of the content's first entry of the type, empty without one.
std::string FirstOf(const events::festival::RvfSkuContent& content, contracts::RewardDataType type) {
  // An entry with value 3 reads "x3". Without an entry of the type the text is empty, which blanks
  // the label it is given to.
  const auto entry = std::find_if(content.values.begin(), content.values.end(),
                                  [type](const events::festival::RewardData& r) { return r.rewardType == type; });
  return entry != content.values.end() ? "x" + std::to_string(entry->value) : std::string();
}

// The band along the tab's top that its title and close cross hold, and the
// margin kept at its foot.
constexpr float kTitleBand = 76.0f;
constexpr float kFootMargin = 8.0f;
// The lowest a card is drawn; its words keep their size, its parts draw closer.
constexpr float kShortestCardShare = 0.815f;

}  // namespace

// True while the event runs and the contents of at least one card's pack are known. An empty pack
// list gives false, as std::any_of does on an empty range.
bool FestivalBoosterTab::Sells() const {
  const events::festival::FestivalPurchases* purchases = events::festival::FestivalPurchases::Instance();
  if (!purchases || contracts::Get<contracts::Festival>().eventState() != contracts::FestivalEventState::Running)
    return false;
  return std::any_of(packs.begin(), packs.end(),
                     [purchases](const Pack& p) { return purchases->PackContent(p.productId).has_value(); });
}

void FestivalBoosterTab::OnEnable() {
  ShowTabPart(boosterMenuObj, false);
  ShowTabPart(boosterTabButton, Sells());
  if (events::festival::FestivalPurchases* purchases = events::festival::FestivalPurchases::Instance())
    purchases->OnChangeLocalizedPrices.Add(engine::Delegate<>::Bind(this, &FestivalBoosterTab::SetLocalizedPrices));
}

// The delegate is bound to the same object and method as in OnEnable so that Remove can match it;
// change one and the other must follow.
void FestivalBoosterTab::OnDisable() {
  ShowTabPart(boosterMenuObj, false);
  if (events::festival::FestivalPurchases* purchases = events::festival::FestivalPurchases::Instance())
    purchases->OnChangeLocalizedPrices.Remove(engine::Delegate<>::Bind(this, &FestivalBoosterTab::SetLocalizedPrices));
}

void FestivalBoosterTab::FitToPanel() {
  engine::ui::RectTransform* row = cardRow.get();
  engine::ui::RectTransform* view =
      row ? engine::ui::RectTransform::Of(row->transform()->parent()->gameObject()) : nullptr;
  if (!row || !view || cardRowWidth <= 0.0f) return;
  // The cards keep their size: a row the panel holds stands in its middle,
  // a longer one starts at the left edge and scrolls.
  const bool fits = view->rect().width >= cardRowWidth;
  // With a row 1000 wide, a view of 1200 gives 0.5 and no scrolling, a view of 900 gives 0 and
  // scrolling. Both anchors and the pivot take this one point, so a zero offset puts the row
  // exactly there and its size does not stretch with the view.
  const engine::Vector2 anchor{fits ? 0.5f : 0.0f, 0.5f};
  row->set_anchorMin(anchor);
  row->set_anchorMax(anchor);
  row->set_pivot(anchor);
  row->set_anchoredPosition({0, 0});
  row->transform()->set_localScale({1.0f, 1.0f, 1.0f});
  if (auto* scroll = view->gameObject()->GetComponent<engine::ui::ScrollRect>()) scroll->horizontal = !fits;
  FitToPanelHeight(*view, *row);
}

// Scales the recorded values, not the current ones: reading back a card already drawn at 0.9 would
// make a second call draw it at 0.81.
void FestivalBoosterTab::FitToPanelHeight(engine::ui::RectTransform& view, engine::ui::RectTransform& row) {
  auto* menu = engine::ui::RectTransform::Of(view.transform()->parent()->gameObject());
  if (!menu) return;
  // Recorded on the first call that finds a menu, before this method has resized anything. Cards
  // or parts added later are not in the list and are not scaled.
  if (builtLayout.empty()) {
    auto keep = [this](engine::ui::RectTransform* rect) {
      if (rect) builtLayout.push_back({rect, rect->anchoredPosition(), rect->sizeDelta()});
    };
    // The view has to go in first, because the built height is read from the front entry below.
    keep(&view);
    keep(&row);
    for (int i = 0; i < row.transform()->childCount(); ++i) {
      engine::Transform* card = row.transform()->GetChild(i);
      keep(engine::ui::RectTransform::Of(card->gameObject()));
      for (int j = 0; j < card->childCount(); ++j) keep(engine::ui::RectTransform::Of(card->GetChild(j)->gameObject()));
    }
  }
  // The share of the built height the panel holds under the title band.
  const float cardHeight = builtLayout.front().size.y;
  const float room = menu->rect().height - kTitleBand - kFootMargin;
  // A menu 450 high leaves 450 - 76 - 8 = 366, so a view built 400 high gets a share of 0.915. A
  // menu 400 high would ask for 0.79 and is held at 0.815. The upper bound keeps a tall menu from
  // enlarging the cards, and a built height of zero skips the division.
  const float share = cardHeight > 0.0f ? std::clamp(room / cardHeight, kShortestCardShare, 1.0f) : 1.0f;
  for (const PartLayout& part : builtLayout) {
    engine::ui::RectTransform* rect = part.rect.get();
    if (!rect) continue;
    const bool isView = rect == &view;
    const bool isCardOrRow = rect == &row || rect->transform()->parent() == row.transform();
    // The built values are written back rather than left alone, which undoes the shrink of an
    // earlier, shorter panel.
    if (share >= 1.0f) {
      rect->set_anchoredPosition(part.position);
      rect->set_sizeDelta(part.size);
      continue;
    }
    if (isView) {
      // Its top at the title band's foot.
      rect->set_sizeDelta({part.size.x, cardHeight * share});
      // Counted from the menu's middle: at 450 high and a share of 0.915 the view's centre lands
      // at 225 - 76 - 183 = -34, so its top edge is at 149, right under the band.
      rect->set_anchoredPosition({part.position.x, menu->rect().height / 2 - kTitleBand - cardHeight * share / 2});
    } else if (isCardOrRow) {
      // Only the height shrinks; width and position stay, so the row's sideways layout and
      // scrolling length do not change.
      rect->set_sizeDelta({part.size.x, part.size.y * share});
    } else if (rect->gameObject()->name() == "Picture") {
      // The object's name decides this case: a picture under another name would move closer but
      // keep its full size.
      rect->set_anchoredPosition({part.position.x, part.position.y * share});
      rect->set_sizeDelta(part.size * share);
    } else {
      rect->set_anchoredPosition({part.position.x, part.position.y * share});
    }
  }
}

void FestivalBoosterTab::OpenTab() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  // The button was last settled when the component was enabled, and the festival may have ended
  // since; the outdated button is then hidden and nothing opens.
  if (!Sells()) {
    ShowTabPart(boosterTabButton, false);
    return;
  }
  ShowTabPart(boosterMenuObj, true);
  FitToPanel();
  SetLocalizedPrices();
  contracts::Get<contracts::Store>().OnClickChooseInApp(kBoosterSection);
}

void FestivalBoosterTab::CloseTab() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  ShowTabPart(boosterMenuObj, false);
}

// Asks for activity in the hierarchy, so a menu that is active itself but sits under a hidden
// parent counts as closed.
bool FestivalBoosterTab::IsTabOpen() const {
  const engine::GameObject* menu = boosterMenuObj.get();
  return menu && menu->activeInHierarchy();
}

void FestivalBoosterTab::SetLocalizedPrices() {
  const events::festival::FestivalPurchases* purchases = events::festival::FestivalPurchases::Instance();
  store::Purchaser* purchaser = store::Purchaser::Instance();
  // Before the store has started, the prices keep what they showed.
  const bool priced = purchaser && purchaser->IsInitialized();
  for (const Pack& pack : packs) {
    if (priced) {
      const std::string price = purchaser->GetLocalizedIapStringValue(pack.productId);
      // An empty answer leaves the label's last price standing instead of blanking it.
      if (!price.empty()) SetTabText(pack.priceTxt, price);
    }
    const std::optional<events::festival::RvfSkuContent> content =
        purchases ? purchases->PackContent(pack.productId) : std::nullopt;
    // Unlike the price, the counts are cleared when the pack has no known content.
    SetTabText(pack.noBurnBoosterTxt, content ? FirstOf(*content, contracts::RewardDataType::NoBurn) : "");
    SetTabText(pack.jukeBoxTxt, content ? FirstOf(*content, contracts::RewardDataType::JukeBox) : "");
  }
}

void FestivalBoosterTab::PurchaseBoosterItem(int pack) {
  events::festival::FestivalPurchases* purchases = events::festival::FestivalPurchases::Instance();
  // The negative test matters for the cast below, which would turn -1 into a huge index. With five
  // packs 0 to 4 pass; other values end here without a sound.
  if (!purchases || pack < 0 || pack >= static_cast<int>(packs.size())) return;
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  purchases->PurchaseBoosterItem(packs[static_cast<size_t>(pack)].productId);
}

// Stops at the first open tab it closes. False means nothing was open, so a caller can go on to
// its own closing.
bool FestivalBoosterTab::CloseOpenTab() {
  for (FestivalBoosterTab* tab : engine::FindObjectsOfType<FestivalBoosterTab>(false)) {
    if (!tab->IsTabOpen()) continue;
    tab->CloseTab();
    return true;
  }
  return false;
}

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
