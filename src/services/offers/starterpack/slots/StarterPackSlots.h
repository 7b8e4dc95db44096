#pragma once
// The inside of a starter-pack offer popup: its call-to-action variants and
// their purchase slots. A popup root carries a StarterPack_CTA_Container with
// the popup's variants (StarterPack_CTA_Data); the offer's CTA_count picks one
// variant (1, 2 or 3 picks the first, second or third) and the others hide.
// A variant holds up to three slots: a coin and a gem slot
// (StarterPackSlotHandler, a special pack of the offer) and a combo slot
// (StarterPackComboSlotHandler, the offer's first combo pack).
//
// The offer's buttonBehavior decides what a slot's buy button does:
//   0 (and any other value)  the store's price; a tap only asks the store
//                            (the purchase chain's starter-pack receiver
//                            grants once the back end has the receipt)
//   1                        a gem price (the pack's gemCost, shown as at
//                            least 0); a tap pays from the wallet and grants
//   2                        a watch-an-ad button, greyed while no ad can be
//                            watched; the pack is granted only once the back
//                            end has recorded the ad's reward
//
// The popup handler keeps the popups and their variant lists and calls
// EnableOfferPacks_ByCTA_Count whenever a popup shows or the store becomes
// ready, and RefreshAllWatchAdSlots when the connection or an ad changes.
// The slots read their offer through StarterPackSlotOffers, which the run's
// install points at the offer manager; without it every slot finds no offer
// and stays as built.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "engine/ui/Text.h"
#include "services/store/catalogue/IapBundleData.h"
#include "services/store/slots/PackSlots.h"

namespace offers::starterpack {

// What the slots read of one starter-pack offer (a cycle of the remote
// record): its id, the variant and button choice and its packs.
struct SlotOffer {
  int offerId = 0;
  int CTA_count = 3;
  int buttonBehavior = 0;
  // The first single pack of packType "CoinsPack", respectively "GemsPack".
  std::optional<store::catalogue::SpecialBundleData> coinBundle;
  std::optional<store::catalogue::SpecialBundleData> gemsBundle;
  // Every single pack and every combo pack, in record order.
  std::vector<store::catalogue::SpecialBundleData> offerData;
  std::vector<store::catalogue::ComboBundleData> comboData;
};

// The offer manager as the slots ask it. Each is empty until the manager is
// running; an empty one answers no offer, index 0 and no time left.
struct StarterPackSlotOffers {
  // StarterPackOfferHandler.GetCycleData(offerId).
  std::function<std::optional<SlotOffer>(int offerId)> GetCycleData;
  // StarterPackOfferHandler.CurrentDisplayCycleIndex.
  std::function<int()> CurrentDisplayCycleIndex;
  // StarterPackOfferHandler.GetTimeRemainingForDisplay, in seconds.
  std::function<double()> GetTimeRemainingForDisplay;
  // The loaded art bundle's "StarterPackCTAVariants" text; none before the
  // bundle is loaded or when it has no such entry.
  std::function<std::optional<std::string>()> ctaVariantsText;

  static StarterPackSlotOffers& Current();
  // The manager's clock as the slots hear it: the once-a-second refresh and
  // the end of the cycle at a position. The manager fires them.
  static engine::Event<>& onOfferTimerRefresh();
  static engine::Event<int>& offerTimerEnded();
  // Empties the hooks and the two events' listeners.
  static void ResetForTests();
};

// buttonBehavior's values.
inline constexpr int kBuyWithStorePrice = 0;
inline constexpr int kBuyWithGems = 1;
inline constexpr int kWatchAd = 2;

// Whether the grey cover of a watch-ad slot is wanted now: no internet, no
// ad manager or no rewarded ad ready for "LTD_OTD_Rewards". Logs the reason
// when asked.
bool WatchAdGreyWanted(bool logDecision);

class StarterPackSlotHandler : public store::slots::IAPSpecialComboSlotData {
  TRV_COMPONENT(StarterPackSlotHandler, "StarterPackSlotHandler")
 public:
  // The gem icon shown with a gem cost, the watch-an-ad label, the grey cover
  // while no ad can be watched and the gem-cost text.
  engine::Ref<engine::GameObject> gemCost_gemIconObj;
  engine::Ref<engine::GameObject> watchAdTextObj;
  engine::Ref<engine::GameObject> watchAdGreyObj;
  engine::Ref<engine::ui::Text> gemTextObj;

  // The base's fill for the store's price; the buy button keeps the name the
  // popup gave it.
  void InitSkuId(const store::catalogue::SpecialBundleData& pack, const std::string& purchaseSource) override;
  // Fills the slot for a gem price: rewards, look and value badge, and the
  // cost; no store price is read.
  void InitSkuIdWithGemCost(const std::optional<store::catalogue::SpecialBundleData>& bundle, int gemCost);
  void SetGemText(const std::string& text);
  void EnableGemCostDisplay(bool show);
  void EnableWatchAdTextObject(bool show);
  void EnableWatchAdGreyObject(bool show);
  void EnablePriceText(bool show) override;

  void RefreshWatchAdGreyState();
  std::optional<SlotOffer> GetCurrentCycleData() const;
  void OnBuyClick() override;
  void TryPurchaseWithGems(const SlotOffer& offer);
  static void OpenIAPStoreForGems();
  void OnOfferEndsWithIndex(int position);
  void RefreshAndDisplayTimer();

  // The base's Init and DeInit with the offer manager's two clock events; not
  // the base's own enable, which follows the limited-time deal's clock.
  void OnEnable() override;
  void OnDisable() override;
};

class StarterPackComboSlotHandler : public store::slots::IAPComboSlotData {
  TRV_COMPONENT(StarterPackComboSlotHandler, "StarterPackComboSlotHandler")
 public:
  engine::Ref<engine::ui::Text> timerTxt;
  // The slot's body, hidden when the offer ends.
  engine::Ref<engine::GameObject> SlotObj;
  engine::Ref<engine::GameObject> gemCost_gemIconObj;
  engine::Ref<engine::GameObject> watchAdTextObj;
  engine::Ref<engine::GameObject> watchAdGreyObj;
  engine::Ref<engine::ui::Text> gemTextObj;

  void InitSkuId(const store::catalogue::ComboBundleData& pack, const std::string& purchaseSource) override;
  void InitSkuIdWithGemCost(const std::optional<store::catalogue::ComboBundleData>& bundle, int gemCost);
  void SetGemText(const std::string& text);
  void EnableGemCostDisplay(bool show);
  void EnableWatchAdTextObject(bool show);
  void EnableWatchAdGreyObject(bool show);
  void EnablePriceText(bool show) override;

  void RefreshWatchAdGreyState();
  std::optional<SlotOffer> GetCurrentCycleData() const;
  void OnBuyClick() override;
  void TryPurchaseWithGems(const SlotOffer& offer);
  void OnOfferEndsWithIndex(int position);
  void RefreshAndDisplayTimer();
  void DisplayTimer(double remainingSeconds);

  void OnEnable() override;
  void OnDisable() override;
};

// How the art bundle lays out one call-to-action variant of a popup template:
// its slots, in order, each "coins", "gems" or "combo" (any other kind is
// skipped with a log line). A popup template lists its variants in order; the
// offer's CTA_count counts from the first.
struct StarterPackCTAVariantLayout {
  TRV_JSON_FIELDS(StarterPackCTAVariantLayout, slots)
  std::vector<std::string> slots;
};

// The art bundle's text entry "StarterPackCTAVariants": the variants of each
// popup template, by its prefabName:
//   {"popups": [{"prefabName": "StarterPackPopup_1",
//                "variants": [{"slots": ["combo"]}, {"slots": ["coins", "gems"]}, ...]}]}
struct StarterPackCTAPopupLayout {
  TRV_JSON_FIELDS(StarterPackCTAPopupLayout, prefabName, variants)
  std::string prefabName;
  std::vector<StarterPackCTAVariantLayout> variants;
};
struct StarterPackCTAVariantsFile {
  TRV_JSON_FIELDS(StarterPackCTAVariantsFile, popups)
  std::vector<StarterPackCTAPopupLayout> popups;
};
inline constexpr const char* kCTAVariantsEntry = "StarterPackCTAVariants";

// The three variants of a template the bundle does not describe: one call to
// action (the combo pack), two (the coin and gem packs), three (all of them),
// so the default CTA_count of 3 shows every pack.
std::vector<StarterPackCTAVariantLayout> DefaultCTAVariantLayouts();
// The variants of the template of that name in the bundle's entry text; the
// default variants, with a log line, when there is no text, it does not
// read or it does not name the template.
std::vector<StarterPackCTAVariantLayout> CTAVariantLayoutsFor(const std::optional<std::string>& entryText,
                                                              const std::string& prefabName);

// One call-to-action variant of a popup, as the popup is built.
struct StarterPack_CTA_Data {
  engine::Ref<engine::GameObject> cta_VariantGameobject;
  engine::Ref<StarterPackSlotHandler> slotHandler_coins;
  engine::Ref<StarterPackSlotHandler> slotHandler_gems;
  engine::Ref<StarterPackComboSlotHandler> slotHandler_combo;

  void SetVariantSceneObject(engine::GameObject* go) { cta_VariantGameobject = engine::Ref<engine::GameObject>(go); }
  void SetSlotHandler_Coins(StarterPackSlotHandler* s) { slotHandler_coins = engine::Ref<StarterPackSlotHandler>(s); }
  void SetSlotHandler_Gems(StarterPackSlotHandler* s) { slotHandler_gems = engine::Ref<StarterPackSlotHandler>(s); }
  void SetSlotHandler_ComboPack(StarterPackComboSlotHandler* s) {
    slotHandler_combo = engine::Ref<StarterPackComboSlotHandler>(s);
  }
};

// On the root of every starter-pack offer popup.
class StarterPack_CTA_Container : public engine::Behaviour {
  TRV_COMPONENT(StarterPack_CTA_Container, "StarterPack_CTA_Container")
 public:
  std::vector<StarterPack_CTA_Data> starterPack_CTA_Datas;
  // The offerId of the offer the popup shows; -1 until the popups set it.
  int offerIndex = -1;

  int GetOfferIndex() const { return offerIndex; }
  void SetOfferIndex(int id) { offerIndex = id; }
  std::vector<StarterPack_CTA_Data>& GetCTADataList() { return starterPack_CTA_Datas; }
  // The popup's close button: the popup handler closes every offer popup
  // when the scene has one, else the popup hides itself.
  void CloseGO();

  // StarterPackPopupHandler.DisablePopup when the scene has a popup handler;
  // answers false when it has none. The popups set it.
  static std::function<bool()>& disablePopup();
};

// --- The popup handler's operations on its popups ---
// Configures the popup of an offer: the variant CTA_count picks is shown and
// filled, the others hidden. A CTA_count outside 1 to 3, an unknown offer or
// an offer without a popup leaves the popup as it is. The two lists pair by
// position (the popup at k has the variants at k).
void EnableOfferPacks_ByCTA_Count(int offerId,
                                  const std::vector<engine::Ref<engine::GameObject>>& activeOfferGameObjects,
                                  const std::vector<std::vector<StarterPack_CTA_Data>>& starterPack_CTA_Datas);
void EnableVariant_WithRightIndex_And_DisableOthers(int index, const std::vector<StarterPack_CTA_Data>& variants,
                                                    const SlotOffer& offer);
void InitSkuIdFor_CTA_Variants(int index, const std::vector<StarterPack_CTA_Data>& variants, const SlotOffer& offer);
// The grey cover of every slot of every variant of every popup.
void RefreshAllWatchAdSlots(const std::vector<std::vector<StarterPack_CTA_Data>>& starterPack_CTA_Datas);
// The slot of a variant that sells the SKU, where a bought pack's trail
// starts: the coin slot, else the gem slot, else the combo slot, so within
// one offer a single pack wins over a combo pack of the same product id.
// Null when none sells it.
engine::Behaviour* SlotSellingSku(const StarterPack_CTA_Data& variant, const std::string& sku);

// The watch-ad slot's tap: plays a rewarded ad of "LTD_OTD_Rewards" and, once
// the back end has recorded its reward, grants every single and combo pack of
// the offer whose reward id is rewardId (every pack when rewardId is empty).
// Nothing happens without an ad manager.
void ShowAdForStarterPackSlot(const SlotOffer& offer, const std::string& rewardId);
// The grant of a watched ad: the packs above, each through the reward model.
void GrantWatchedAdPacks(const SlotOffer& offer, const std::string& rewardId);

}  // namespace offers::starterpack
