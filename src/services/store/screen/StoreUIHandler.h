#pragma once
// One view of the store panel (the short or the full view): its sections,
// each a pack handler pooling slot views, filled from the catalogue's lists,
// and the trail that flies a bought pack's rewards from the slot that sold it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "services/store/catalogue/IapBundleData.h"
#include "services/store/slots/PackSlots.h"

namespace store::screen {

// A section's pool of slots of one kind. Slots are never destroyed: the pool
// holds as many slots as the section ever showed at once, and a slot is free
// while its object is inactive.
template <typename Slot, typename Pack>
class SlotPool {
 public:
  // The template slot copied when the pool has no free slot.
  engine::Ref<Slot> slotObj;
  // Where new slots are made.
  engine::Ref<engine::GameObject> iapStoreContainer;
  std::vector<engine::Ref<Slot>> slotObjPool;
  // The section's own object (its title and row); shown only while the
  // section shows a slot. Unset: left alone.
  engine::Ref<engine::GameObject> sectionRoot;

  // The first free slot in pool order, else a new copy of the template
  // appended to the pool; null without a template.
  Slot* GetUnusedSlot();
  void DisableAllSlots();
  // The screen rectangle of the first shown slot selling the SKU.
  std::optional<engine::Rect> GetIAPSlotForTrail(const std::string& skuID) const;
  // The first shown slot selling the SKU; null when none.
  Slot* ShownSlotFor(const std::string& skuID) const;
  // The number of shown slots.
  int ShownCount() const;

 protected:
  // Takes a free slot, shows it and fills it.
  Slot* Show(const Pack& pack, const std::string& purchaseSource);
};

// The coin, gem and booster sections. A fill hides the section's slots first
// and skips a pack without its rewards or SKU; slots keep their place.
class PackHandler : public SlotPool<slots::IAPSlotData, catalogue::BundleData> {
 public:
  void InitPack(const std::vector<catalogue::BundleData>* bundleData, float waitTime,
                const std::string& purchaseSource);
};

// The combo sections. A fill leaves the hiding to the store; each slot stands
// ahead of the container's last child, so the slots keep list order ahead of
// one trailing element.
class ComboPackHandler : public SlotPool<slots::IAPComboSlotData, catalogue::ComboBundleData> {
 public:
  void InitPack(const std::vector<catalogue::ComboBundleData>* bundleData, float waitTime,
                const std::string& purchaseSource);
};

// The special-offer sections (the starter pack and the limited-time deal).
class SpecialPackHandler : public SlotPool<slots::IAPSpecialComboSlotData, catalogue::SpecialBundleData> {
 public:
  void InitPack(const std::vector<catalogue::SpecialBundleData>* bundleData, float waitTime,
                const std::string& purchaseSource);
};

class StoreUIHandler : public engine::Behaviour {
  TRV_COMPONENT(StoreUIHandler, "Store.StoreUIHandler")
 public:
  SpecialPackHandler starterSpecialPackHandler;
  ComboPackHandler starterComboSlotHandler;
  SpecialPackHandler specialPackHandler;
  ComboPackHandler comboSlotHandler;
  PackHandler coinSlotHandler;
  PackHandler gemsSlotHandler;
  PackHandler boostersSlotHandler;
  // Extra slots shown after all packs.
  std::vector<engine::Ref<engine::GameObject>> slotsToEnableAtEnd;
  // The note shown with the booster packs.
  engine::Ref<engine::GameObject> RvfBoosterNoteText;
  float waitTime = 0.1f;
  // The no-ads offer's slots (its NoAdsSlotPackHandler, wired by the no-ads
  // views on the full view): every fill hides them first, and the main
  // store's fill then lets the offer show them.
  std::function<void()> disableNoAdsSlots;
  std::function<void()> initNoAdsSlots;
  // The web shop's slot (its XsollaIapSlotPackHandler, wired by the web
  // shop's views on the full view), hidden and offered the same way.
  std::function<void()> disableWebShopSlot;
  std::function<void()> initWebShopSlot;

  // The fill of the view: every section from the lists (the combo list shows
  // only when every pack in it is complete), the short view without the
  // starter pack, the limited-time deal and the no-ads offer. The fill is
  // done at once; the returned routine ends on the next frame. Each filled
  // slot's content (its first child) is hidden and the scene's
  // AnimatorsCascadeManager then reveals the slots one after another, in real
  // time (delayBeforeTriggering, then delayBetweenTriggers apart).
  engine::Routine EnableStore(std::vector<catalogue::BundleData> iapStoreData,
                              std::vector<catalogue::ComboBundleData> bundleData, bool isMiniStore);
  // The fill's work, for callers that do not wait for the routine.
  void FillStore(const std::vector<catalogue::BundleData>& iapStoreData,
                 const std::vector<catalogue::ComboBundleData>& bundleData, bool isMiniStore);
  static bool HasAllData(const std::vector<catalogue::ComboBundleData>* bundleData);
  void InitPack();
  void DisableExtraSlots();
  void DisableStaterPacks();

  // After a catalogue pack was granted: the trail from the combo slot that
  // sold it, else from its coin, gem or booster slot.
  void OnPurchaseCallback(std::string skuId);
  // The slot a bought pack's trail starts from: the combo section's first,
  // then the coin, gem and booster sections'; null when none shows the SKU.
  const engine::Behaviour* TrailSlotFor(const std::string& skuId) const;
  void PlaytrailEffect(const std::string& rewardId, const engine::Rect& trailStartPoint, std::function<void()> OnDone);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideEverySlot();
  void ShowSectionsWithSlots();
};

}  // namespace store::screen
