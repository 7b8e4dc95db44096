/*
 * Drives the store panel's coin and gem lists and its special-offer row from the remote record and
 * the store controller. The panel enters itself in a single static reference when attached, and
 * the free functions at the end reach it through that reference, doing nothing or returning an
 * empty result while no panel is there. Start hands the price labels to the controller, then sets
 * the grid, the pack variant, the order and the tags. Enabling the panel recounts the offer tiles,
 * because they may change while it is closed.
 */
#include "services/store/slots/StoreLists.h"

#include <algorithm>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"

namespace store::slots {

namespace {

engine::Ref<IAPMenuUIElements>& Current() {
  static engine::Ref<IAPMenuUIElements> current;
  return current;
}

std::vector<engine::Ref<engine::GameObject>>& NoOffers() {
  static std::vector<engine::Ref<engine::GameObject>> none;
  none.clear();
  return none;
}

void ShowListObject(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Shows pack 1 and pack 2 of a list as asked.
void ShowFirstTwo(const std::vector<IAPElement>& list, bool first, bool second) {
  if (list.size() > 0) ShowListObject(list[0].element, first);
  if (list.size() > 1) ShowListObject(list[1].element, second);
}

// A percent of zero or less hides the tag; the text is written either way.
void WriteTags(const std::vector<engine::Ref<engine::ui::Text>>& tags, int percent) {
  for (const auto& tag : tags) {
    engine::ui::Text* t = tag.get();
    if (!t) continue;
    t->gameObject()->SetActive(percent > 0);
    t->set_text(engine::Format(catalogue::IAPConstants::IAPExtrapercentTxt, percent));
  }
}

// Goes from SKU to tile in two steps: the SKU's place in known selects an entry of positions, and
// that entry is the index into elements. With known {a, b} and positions {0, 3}, a wanted b is
// found at 1 and lights the label of elements[3]. Unknown SKUs and indexes out of range are
// skipped. Labels are only switched on here, so tiles not wanted keep their state.
void PopularTags(const std::vector<std::string>& wanted, const std::vector<std::string>& known,
                 const std::vector<int32_t>& positions, const std::vector<IAPElement>& elements) {
  for (const std::string& sku : wanted) {
    const auto at = std::find(known.begin(), known.end(), sku);
    if (at == known.end()) continue;
    const size_t k = static_cast<size_t>(at - known.begin());
    if (k >= positions.size() || positions[k] < 0 || static_cast<size_t>(positions[k]) >= elements.size()) continue;
    ShowListObject(elements[static_cast<size_t>(positions[k])].popularLabel, true);
  }
}

}  // namespace

const catalogue::IAPFirebaseData& ListsRecord() {
  static const catalogue::IAPFirebaseData defaults;
  auto handler = catalogue::IAPDependency::IAPFirebaseDataHandler();
  return handler ? handler->iapFirebaseData() : defaults;
}

IAPMenuUIElements* IAPMenuUIElements::instance() { return Current().get(); }

void IAPMenuUIElements::Attached() { Current() = this; }

void IAPMenuUIElements::OnDestroy() {
  // A newer panel may have attached before this one is destroyed; the check keeps its
  // registration.
  if (Current().get() == this) Current() = nullptr;
}

void IAPMenuUIElements::Start() {
  RegisterPriceLabels();
  SetGrid();
  ReArrangeIAPStack(contracts::Get<contracts::Analytics>().iAP_Type());
  SetPackArrangementOrder();
  SetPopularTag();
  setStrikePrice();
}

void IAPMenuUIElements::RegisterPriceLabels() {
  // The controller must exist before the panel starts, since without it no label is handed over.
  InAppPurchaseScript* c = InAppPurchaseScript::Instance();
  if (!c) return;
  InAppPurchaseScript::PriceLabels& labels = c->priceLabels;
  labels.priceLabel = priceLabel;
  labels.strikePriceLabel = strikePriceLabel;
  labels.coinOfferPrice = coinOfferPrice;
  labels.gemsOfferPrice = gemsOfferPrice;
  labels.comboCoinValueText = comboCoinValueText;
  labels.comboGemValueText = comboGemValueText;
  const catalogue::IAPFirebaseData& record = ListsRecord();
  c->coinsStrikeOutPercent = record.coinsStrikeOutPercent;
  c->gemsStrikeOutPercent = record.gemsStrikeOutPercent;
  c->SetGameCurrencyValues();
  // Prices the store already gave; an entry still "null" leaves its label.
  c->LocalizePrices();
}

void IAPMenuUIElements::SetGrid() {
  if (!engine::ShownInHierarchy(gameObject())) return;
  engine::ui::GridLayoutGroup* grid = gridSpecialOfferPack.get();
  if (!grid) return;
  if (auto* rect = grid->GetComponent<engine::ui::RectTransform>()) rect->set_anchoredPosition({0, 0});
  const int shown = ShownOfferTiles();
  // Three shown tiles leave the scroll view disabled, a fourth enables it.
  if (engine::ui::ScrollRect* scroll = specialOfferScrollRect.get()) scroll->set_enabled(shown >= 4);
  ShowOfferRow(shown);
}

// Counts each tile's own active flag, not its visibility in the hierarchy. The grid sits inside
// the offer row, so a hidden row would otherwise make every tile count as hidden and the row could
// not come back.
int IAPMenuUIElements::ShownOfferTiles() const {
  engine::ui::GridLayoutGroup* grid = gridSpecialOfferPack.get();
  if (!grid) return 0;
  int shown = 0;
  engine::Transform* t = grid->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (engine::ShownSelf(t->GetChild(i)->gameObject())) ++shown;
  return shown;
}

void IAPMenuUIElements::ShowOfferRow(int shownTiles) { engine::SetShown(offerRow.get(), shownTiles > 0); }

// The cascade may have built or emptied the grid while the store was closed.
void IAPMenuUIElements::OnEnable() {
  // Must run before the count below, so that the row reflects the grids as this hook leaves them.
  if (screenOfferGrids()) screenOfferGrids()(*this);
  ShowOfferRow(ShownOfferTiles());
  if (seasonalDecorations()) seasonalDecorations()(*this);
}

std::function<void(IAPMenuUIElements&)>& IAPMenuUIElements::seasonalDecorations() {
  static std::function<void(IAPMenuUIElements&)> decorate;
  return decorate;
}

std::function<void(IAPMenuUIElements&)>& IAPMenuUIElements::screenOfferGrids() {
  static std::function<void(IAPMenuUIElements&)> grids;
  return grids;
}

// Variant 0 hides pack 1 and shows pack 2 in both lists, 1 hides both, 2 shows both. Other values,
// and players who are not payers, leave the tiles as they are; packs from the third on are not
// touched.
void IAPMenuUIElements::ReArrangeIAPStack(int iapType) {
  InAppPurchaseScript* c = InAppPurchaseScript::Instance();
  if (c && c->typeOfPayer == contracts::TypeOfPayer::Payer) {
    switch (static_cast<IAPType>(iapType)) {
      case IAPType::case_Only_1_D:
        ShowFirstTwo(coinElements, false, true);
        ShowFirstTwo(gemElements, false, true);
        break;
      case IAPType::case_1_3_D:
        ShowFirstTwo(coinElements, false, false);
        ShowFirstTwo(gemElements, false, false);
        break;
      case IAPType::case_none:
        ShowFirstTwo(coinElements, true, true);
        ShowFirstTwo(gemElements, true, true);
        break;
      default:
        break;
    }
  }
  SetPercentOffTag();
}

void IAPMenuUIElements::SetPackArrangementOrder() {
  if (isAscendingOrder) return;
  // Filling from the lower right corner reverses the visible order without moving any child, so
  // the indexes into the element lists stay valid.
  for (const auto& grid : {coinsLayoutGroup, gemsLayoutGroup})
    if (engine::ui::GridLayoutGroup* g = grid.get())
      g->set_startCorner(engine::ui::GridLayoutGroup::Corner::LowerRight);
}

void IAPMenuUIElements::SetPopularTag() {
  const catalogue::IAPFirebaseData& record = ListsRecord();
  // The empty check also guards the front() call below; only the first entry of the record is
  // used.
  if (!record.enableFeature || record.popularTagSKUIdData.empty()) return;
  InAppPurchaseScript* c = InAppPurchaseScript::Instance();
  if (!c) return;
  const catalogue::PopularTagSKUIdFirebaseData& wanted = record.popularTagSKUIdData.front();
  const PopularTagSKUId& known = c->popularTagSKUId;
  PopularTags(wanted.gemsSKUId, known.gemsSKUId, known.gemsPackIndex, gemElements);
  PopularTags(wanted.coinsSKUId, known.coinsSKUId, known.coinsPackIndex, coinElements);
}

void IAPMenuUIElements::setStrikePrice() {
  const catalogue::IAPFirebaseData& record = ListsRecord();
  for (size_t i = 0; i < strikePriceLabel.size(); ++i) {
    engine::ui::Text* label = strikePriceLabel[i].get();
    if (!label) continue;
    // Index 6 still follows the coin switch, index 7 is the first to follow the gem switch. With
    // the feature off every label is hidden.
    const bool shown =
        record.enableFeature && ((i <= 6 && record.coinsStrikeOutEnable) || (i >= 7 && record.gemsStrikeOutEnable));
    label->gameObject()->SetActive(shown);
  }
}

void IAPMenuUIElements::SetPercentOffTag() {
  const catalogue::IAPFirebaseData& record = ListsRecord();
  // Unlike the struck-out prices, the tags keep their current state when the feature is off.
  if (!record.enableFeature) return;
  WriteTags(gemPack25PercentTag, record.gemsExtraPercent);
  WriteTags(coinPack25PercentTag, record.coinsExtraPercent);
}

std::vector<engine::Ref<engine::GameObject>>& offerStackList() {
  IAPMenuUIElements* lists = IAPMenuUIElements::instance();
  return lists ? lists->offerStackList : NoOffers();
}

bool hasIAPMenuUIElements() { return IAPMenuUIElements::instance() != nullptr; }

engine::GameObject* gridSpecialOfferPack() {
  IAPMenuUIElements* lists = IAPMenuUIElements::instance();
  // Null as well when the panel exists but has no grid assigned.
  engine::ui::GridLayoutGroup* grid = lists ? lists->gridSpecialOfferPack.get() : nullptr;
  return grid ? grid->gameObject() : nullptr;
}

void SetGrid() {
  if (IAPMenuUIElements* lists = IAPMenuUIElements::instance()) lists->SetGrid();
}

void ReArrangeIAPStack(int iapType) {
  if (IAPMenuUIElements* lists = IAPMenuUIElements::instance()) lists->ReArrangeIAPStack(iapType);
}

void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::slots
