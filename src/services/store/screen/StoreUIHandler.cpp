/*
 * Fills one view of the store panel with pack slots and starts the reward trail when a shown pack
 * is bought. A fill clears the reveal list, hides the slots and thereby frees them, lets each
 * section take slots from its pool, shows the section roots that ended up with slots, and triggers
 * the reveal last. A slot's active flag is the state shared by all of this: it marks the slot as
 * taken, counts it for its section and makes it findable by SKU. The purchase callback is
 * registered only while the view is enabled, and disabling the view hides the pooled slots again.
 */
#include "services/store/screen/StoreUIHandler.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Rewards.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/trails/RewardTrails.h"
#include "ui/views/AnimationViews.h"

namespace store::screen {

using catalogue::BundleData;
using catalogue::ComboBundleData;
using catalogue::PackType;
using catalogue::SpecialBundleData;

namespace {

constexpr const char* kMainStore = "main_store";

// Reads the slot's own active flag, not its visibility in the hierarchy, so a slot still counts as
// shown while its section root or the whole panel is hidden. ShowSectionsWithSlots depends on
// that.
bool Shown(const engine::Behaviour* slot) { return slot && slot->gameObject()->activeSelf(); }

// A slot that holds no pack yet gives an empty string. Each slot kind needs its own overload here,
// because the pool template calls SkuOf on whichever slot type it was made for.
std::string SkuOf(const slots::IAPSlotData& s) { return s.bundleData() ? s.bundleData()->GetSkuID() : std::string(); }
std::string SkuOf(const slots::IAPComboSlotData& s) {
  return s.bundleData() ? s.bundleData()->GetSkuID() : std::string();
}
std::string SkuOf(const slots::IAPSpecialComboSlotData& s) {
  return s.offerData() ? s.offerData()->GetSkuID() : std::string();
}

// The combo card shows a pack's gems and coins. A pack that also gives
// something else (the festival's boosters) would show the wrong amounts on it
// and be paid into a counter the card never names, so the section leaves it
// out, once told in the log.
bool CardShowsEveryReward(const ComboBundleData& pack) {
  // One reward of another type is enough to refuse the whole pack: gems, coins and a booster pass
  // two turns of the loop and return false on the third.
  const std::optional<std::vector<contracts::RewardsData>> rewards = pack.GetBundleRewards();
  if (!rewards) return true;  // a pack without rewards is the section's own check
  for (const contracts::RewardsData& r : *rewards) {
    if (r.rewardType == contracts::RewardDataType::Coins || r.rewardType == contracts::RewardDataType::Gems) continue;
    // The set lives as long as the program, and insert reports true only for a new SKU, so
    // refilling the store does not log the same pack again.
    static std::set<std::string> told;
    if (told.insert(pack.GetSkuID()).second)
      engine::Log::Warning("Store: the combo pack " + pack.GetSkuID() +
                           " gives more than coins and gems, which its card cannot show; it is not offered");
    return false;
  }
  return true;
}

// The store reveals its packs one after another: a slot's content, its first
// child, is hidden when the slot is filled and joins the scene's cascade,
// which the fill starts once every section is filled.
AnimatorsList& Cascade() { return AnimatorsCascadeManager::Instance()->animatorsList; }
void RevealLater(engine::GameObject* slot) { Cascade().AddFirstChildToList(slot); }

// Returns copies in catalogue order, which is the order the section then shows them in. The pack's
// type is stored as text, so it is matched by the type's name.
std::vector<BundleData> OfType(const std::vector<BundleData>& packs, PackType type) {
  std::vector<BundleData> out;
  for (const BundleData& p : packs)
    if (p.packType == catalogue::PackTypeName(type)) out.push_back(p);
  return out;
}

// The festival's booster packs sell while the festival runs for the player.
bool FestivalRunning() {
  return contracts::Get<contracts::Festival>().eventState() == contracts::FestivalEventState::Running;
}

}  // namespace

// --- The pools ----------------------------------------------------------------------------

template <typename Slot, typename Pack>
Slot* SlotPool<Slot, Pack>::GetUnusedSlot() {
  // A returned slot is still inactive and therefore still free: the caller must activate it before
  // asking again, or the next call returns the same slot and the second pack overwrites the first.
  for (const engine::Ref<Slot>& s : slotObjPool)
    if (s && !s->gameObject()->activeSelf()) return s.get();
  Slot* original = slotObj.get();
  if (!original) return nullptr;
  // Without a container the copy goes beside the template, under the template's own parent.
  engine::Transform* parent = iapStoreContainer ? iapStoreContainer->transform() : original->transform()->parent();
  engine::GameObject* copy = engine::Instantiate(original->gameObject(), parent, false);
  copy->SetActive(false);
  Slot* slot = copy->template GetComponent<Slot>();
  if (slot) slotObjPool.emplace_back(slot);
  return slot;
}

template <typename Slot, typename Pack>
void SlotPool<Slot, Pack>::DisableAllSlots() {
  for (const engine::Ref<Slot>& s : slotObjPool)
    if (s) s->gameObject()->SetActive(false);
}

template <typename Slot, typename Pack>
Slot* SlotPool<Slot, Pack>::ShownSlotFor(const std::string& skuID) const {
  // An unfilled slot also reports an empty SKU, so an empty search would match one by accident.
  if (skuID.empty()) return nullptr;
  for (const engine::Ref<Slot>& s : slotObjPool)
    if (Shown(s.get()) && SkuOf(*s) == skuID) return s.get();
  return nullptr;
}

template <typename Slot, typename Pack>
std::optional<engine::Rect> SlotPool<Slot, Pack>::GetIAPSlotForTrail(const std::string& skuID) const {
  if (Slot* s = ShownSlotFor(skuID)) return slots::SlotScreenRect(*s);
  return std::nullopt;
}

template <typename Slot, typename Pack>
int SlotPool<Slot, Pack>::ShownCount() const {
  int n = 0;
  for (const engine::Ref<Slot>& s : slotObjPool) n += Shown(s.get()) ? 1 : 0;
  return n;
}

template <typename Slot, typename Pack>
Slot* SlotPool<Slot, Pack>::Show(const Pack& pack, const std::string& purchaseSource) {
  Slot* slot = GetUnusedSlot();
  if (!slot) return nullptr;
  // The same order is used in the combo and special fills: the content is hidden for the reveal
  // before the slot turns active, and the pack is put in once the slot is active.
  RevealLater(slot->gameObject());
  slot->gameObject()->SetActive(true);
  slot->InitSkuId(pack, purchaseSource);
  return slot;
}

// The pool's member functions are defined in this file, so other files can link only against the
// kinds instantiated here. A new slot kind needs a line here and a SkuOf overload.
template class SlotPool<slots::IAPSlotData, BundleData>;
template class SlotPool<slots::IAPComboSlotData, ComboBundleData>;
template class SlotPool<slots::IAPSpecialComboSlotData, SpecialBundleData>;

namespace {

// Ahead of the container's last child (its trailing element).
void StandAheadOfTrailing(engine::Behaviour* slot, const engine::Ref<engine::GameObject>& container) {
  if (!slot || !container) return;
  // The slot is already a child and is counted. With children A, trailing, new slot, the count is
  // 3 and the index 1, giving A, new slot, trailing. A reused slot moves the same way: from A, B,
  // trailing, placing A and then B at index 1 ends as A, B, trailing again. A lone child would
  // give -1, which is raised to 0.
  const int last = container->transform()->childCount() - 2;
  slot->transform()->SetSiblingIndex(last < 0 ? 0 : last);
}

}  // namespace

void PackHandler::InitPack(const std::vector<BundleData>* bundleData, float /*waitTime*/,
                           const std::string& purchaseSource) {
  // Runs before the null check, so a null list empties the section instead of leaving the previous
  // packs up.
  DisableAllSlots();
  if (!bundleData) return;
  for (const BundleData& pack : *bundleData)
    if (pack.HasAllData()) Show(pack, purchaseSource);
}

void ComboPackHandler::InitPack(const std::vector<ComboBundleData>* bundleData, float /*waitTime*/,
                                const std::string& purchaseSource) {
  // Nothing is hidden here, so a second call without hiding first adds its packs to those already
  // shown. The pack's completeness is not checked either; FillStore does that for the whole list
  // beforehand.
  if (!bundleData) return;
  for (const ComboBundleData& pack : *bundleData) {
    if (!CardShowsEveryReward(pack)) continue;
    slots::IAPComboSlotData* slot = GetUnusedSlot();
    // No slot means no template to copy, which the remaining packs would meet as well, so the loop
    // ends instead of skipping one pack.
    if (!slot) return;
    RevealLater(slot->gameObject());
    StandAheadOfTrailing(slot, iapStoreContainer);
    slot->gameObject()->SetActive(true);
    slot->InitSkuId(pack, purchaseSource);
  }
}

void SpecialPackHandler::InitPack(const std::vector<SpecialBundleData>* bundleData, float /*waitTime*/,
                                  const std::string& purchaseSource) {
  if (!bundleData) return;
  for (const SpecialBundleData& pack : *bundleData) {
    slots::IAPSpecialComboSlotData* slot = GetUnusedSlot();
    if (!slot) return;
    RevealLater(slot->gameObject());
    StandAheadOfTrailing(slot, iapStoreContainer);
    slot->gameObject()->SetActive(true);
    slot->InitSkuId(pack, purchaseSource);
  }
}

// --- The view -----------------------------------------------------------------------------

bool StoreUIHandler::HasAllData(const std::vector<ComboBundleData>* bundleData) {
  // All or nothing: one incomplete pack among five keeps all five out. An empty list also counts
  // as incomplete.
  if (!bundleData || bundleData->empty()) return false;
  for (const ComboBundleData& p : *bundleData)
    if (!p.HasAllData()) return false;
  return true;
}

// Hiding is also what returns slots to their pools, so a fill that skipped this would copy the
// template for packs that could have reused a slot. Section roots are left to
// ShowSectionsWithSlots.
void StoreUIHandler::HideEverySlot() {
  starterSpecialPackHandler.DisableAllSlots();
  starterComboSlotHandler.DisableAllSlots();
  comboSlotHandler.DisableAllSlots();
  coinSlotHandler.DisableAllSlots();
  gemsSlotHandler.DisableAllSlots();
  boostersSlotHandler.DisableAllSlots();
  DisableExtraSlots();
  specialPackHandler.DisableAllSlots();
}

void StoreUIHandler::FillStore(const std::vector<BundleData>& iapStoreData,
                               const std::vector<ComboBundleData>& bundleData, bool isMiniStore) {
  // Slots join the reveal list while the sections are filled, so it is emptied before the first of
  // them; otherwise entries of an earlier fill would be revealed along with the new ones.
  Cascade().ClearList();
  HideEverySlot();
  if (disableNoAdsSlots) disableNoAdsSlots();
  if (disableWebShopSlot) disableWebShopSlot();
  if (!isMiniStore) {
    // The starter pack and the limited-time deal answer through their
    // contract; while neither holds remote data for the store, their
    // sections stay empty.
    contracts::Offers& offers = contracts::Get<contracts::Offers>();
    // Has to follow HideEverySlot, which would otherwise hide the starter slots again.
    if (offers.HasStarterPackOfferHandler()) offers.ProcessStarterPackData();
  }
  if (HasAllData(&bundleData)) comboSlotHandler.InitPack(&bundleData, waitTime, kMainStore);
  const std::vector<BundleData> coins = OfType(iapStoreData, PackType::CoinsPack);
  const std::vector<BundleData> gems = OfType(iapStoreData, PackType::GemsPack);
  coinSlotHandler.InitPack(&coins, waitTime, kMainStore);
  gemsSlotHandler.InitPack(&gems, waitTime, kMainStore);
  if (FestivalRunning()) {
    if (RvfBoosterNoteText) RvfBoosterNoteText->SetActive(true);
    const std::vector<BundleData> boosters = OfType(iapStoreData, PackType::BoostersPack);
    boostersSlotHandler.InitPack(&boosters, waitTime, kMainStore);
  } else if (RvfBoosterNoteText) {
    RvfBoosterNoteText->SetActive(false);
  }
  InitPack();
  if (!isMiniStore && initNoAdsSlots) initNoAdsSlots();
  if (!isMiniStore && initWebShopSlot) initWebShopSlot();
  // Counts the slots, so it has to run after the last pack section is filled.
  ShowSectionsWithSlots();
  AnimatorsCascadeManager::Instance()->TriggerCascade(true);
}

void StoreUIHandler::ShowSectionsWithSlots() {
  struct Section {
    engine::GameObject* root;
    int shown;
  };
  // The counts are taken before any root is switched. Two passes are needed for shared roots: in a
  // single pass, an empty section listed after a filled one would hide the root they share.
  const Section sections[] = {
      {starterSpecialPackHandler.sectionRoot.get(), starterSpecialPackHandler.ShownCount()},
      {starterComboSlotHandler.sectionRoot.get(), starterComboSlotHandler.ShownCount()},
      {specialPackHandler.sectionRoot.get(), specialPackHandler.ShownCount()},
      {comboSlotHandler.sectionRoot.get(), comboSlotHandler.ShownCount()},
      {coinSlotHandler.sectionRoot.get(), coinSlotHandler.ShownCount()},
      {gemsSlotHandler.sectionRoot.get(), gemsSlotHandler.ShownCount()},
      {boostersSlotHandler.sectionRoot.get(), boostersSlotHandler.ShownCount()},
  };
  // Sections may share a root: it shows when any of them shows a slot.
  for (const Section& s : sections) engine::SetShown(s.root, false);
  for (const Section& s : sections)
    if (s.shown > 0) engine::SetShown(s.root, true);
}

// The lists are taken by value because a coroutine keeps its parameters in its own frame;
// references could outlive the caller's lists while the routine is suspended.
engine::Routine StoreUIHandler::EnableStore(std::vector<BundleData> iapStoreData,
                                            std::vector<ComboBundleData> bundleData, bool isMiniStore) {
  FillStore(iapStoreData, bundleData, isMiniStore);
  co_yield nullptr;
}

// Each extra becomes the last sibling in turn, so extras under the same parent end up in list
// order. A null entry is skipped.
void StoreUIHandler::InitPack() {
  for (const engine::Ref<engine::GameObject>& extra : slotsToEnableAtEnd) {
    if (!extra) continue;
    RevealLater(extra.get());
    extra->SetActive(true);
    extra->transform()->SetAsLastSibling();
  }
}

void StoreUIHandler::DisableExtraSlots() {
  for (const engine::Ref<engine::GameObject>& extra : slotsToEnableAtEnd)
    if (extra) extra->SetActive(false);
}

void StoreUIHandler::DisableStaterPacks() {
  starterSpecialPackHandler.DisableAllSlots();
  starterComboSlotHandler.DisableAllSlots();
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (offers.HasStarterPackOfferHandler()) offers.ProcessStarterPackData();
}

// The starter and special-offer sections are not searched, so a pack shown only there gets null
// and OnPurchaseCallback plays no trail for it.
const engine::Behaviour* StoreUIHandler::TrailSlotFor(const std::string& skuId) const {
  if (const engine::Behaviour* combo = comboSlotHandler.ShownSlotFor(skuId)) return combo;
  for (const PackHandler* section : {&coinSlotHandler, &gemsSlotHandler, &boostersSlotHandler})
    if (const engine::Behaviour* slot = section->ShownSlotFor(skuId)) return slot;
  return nullptr;
}

void StoreUIHandler::OnPurchaseCallback(std::string skuId) {
  const engine::Behaviour* slot = TrailSlotFor(skuId);
  if (!slot) return;
  std::shared_ptr<catalogue::IAPDataHandler> data = catalogue::IAPDependency::IAPDataHandler();
  // The shared pointer is held to the end of the function, which keeps the catalogue, and the pack
  // pointer taken from it, alive while the trail is started.
  std::shared_ptr<const catalogue::IapBundleData> catalogue = data ? data->bundleData() : nullptr;
  const BundleData* pack = catalogue ? catalogue->GetBundleData(skuId) : nullptr;
  if (!pack || pack->rewardId.empty()) return;
  PlaytrailEffect(pack->rewardId, slots::SlotScreenRect(*slot), {});
}

void StoreUIHandler::PlaytrailEffect(const std::string& rewardId, const engine::Rect& trailStartPoint,
                                     std::function<void()> OnDone) {
  trails::PlayTrailEffect(rewardId, trailStartPoint, std::move(OnDone));
}

void StoreUIHandler::OnEnable() {
  catalogue::IAPCallBackManager::onPurchaseCallback.Add(
      engine::Delegate<std::string>::Bind(this, &StoreUIHandler::OnPurchaseCallback));
}

void StoreUIHandler::OnDisable() {
  // Binds a new delegate instead of keeping the one from OnEnable, so removal relies on both
  // naming the same object and method. Change the two together.
  catalogue::IAPCallBackManager::onPurchaseCallback.Remove(
      engine::Delegate<std::string>::Bind(this, &StoreUIHandler::OnPurchaseCallback));
  DisableExtraSlots();
  starterSpecialPackHandler.DisableAllSlots();
  starterComboSlotHandler.DisableAllSlots();
  specialPackHandler.DisableAllSlots();
  comboSlotHandler.DisableAllSlots();
  coinSlotHandler.DisableAllSlots();
  gemsSlotHandler.DisableAllSlots();
  boostersSlotHandler.DisableAllSlots();
}

}  // namespace store::screen
