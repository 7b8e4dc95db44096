/*
 * Fills the slots of a starter-pack popup and carries out their taps. Configuring a popup picks
 * one call-to-action variant by the offer's CTA_count and fills its coin, gem and combo slots to
 * suit buttonBehavior. A tap reads the offer again through the container above the slot, then goes
 * to the store purchase, the gem purchase or the rewarded ad; the single and combo slots share
 * templates for the last two. The offer data comes through the hooks in
 * StarterPackSlotOffers::Current(), and enabled slots follow two shared timer events that they
 * must leave when disabled.
 */
#include "services/offers/starterpack/slots/StarterPackSlots.h"

#include <algorithm>
#include <cstdint>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Store.h"
#include "engine/core/Log.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace offers::starterpack {

namespace {

constexpr const char* kGreyTag = "[StarterPack][WatchAdGrey]";
// The buy button marks the currency_sourced report that follows a gem
// purchase of a slot's pack as the slot's own.
constexpr const char* kSlotSourceType = "LTD_OTD_New";

// An unset reference is skipped, so a slot may lack any of its optional parts.
void ShowSlotPart(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void WriteSlotText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

void PlaySlotSound(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// The store's fill names a slot's buy button after its product; a popup's
// buttons keep the names the popup gave them.
class KeepButtonName {
 public:
  // Takes the name before the store's fill runs; the destructor puts it back once the fill has
  // returned.
  explicit KeepButtonName(const engine::Ref<engine::ui::Button>& button) : button_(button) {
    if (engine::ui::Button* b = button_.get()) name_ = b->gameObject()->name();
  }
  ~KeepButtonName() {
    if (engine::ui::Button* b = button_.get()) b->gameObject()->set_name(name_);
  }
  KeepButtonName(const KeepButtonName&) = delete;
  KeepButtonName& operator=(const KeepButtonName&) = delete;

 private:
  // This is a reference to the slot's own field, not a copy, so the guard must end before the slot
  // does, as a local in InitSkuId does.
  const engine::Ref<engine::ui::Button>& button_;
  std::string name_;
};

// What differs between the single and the combo slot when they buy with gems.
struct GemBuyWords {
  std::string prefix;
  std::string noBundle;
  // Reported when the bundle's own packType is empty.
  std::string defaultPackType;
  // Stands in for a missing SKU, which gives "starter_pack.gem_sink" for a single pack and
  // "starter_pack.gem_sink_combo" for a combo.
  std::string defaultSinkName;
};

const GemBuyWords kSingleWords{"StarterPackSlotHandler: ", "offerData is null", "StarterPack", "gem_sink"};
const GemBuyWords kComboWords{"StarterPackComboSlotHandler: ", "bundleData is null", "StarterPackCombo",
                              "gem_sink_combo"};

// Comes last in both the gem purchase and the ad grant, after the XP increase that may have raised
// the level. It only starts a coroutine on the menu, so it returns before the display is over;
// without a menu nothing is started.
void PresentLevelUp() {
  MainMenuState* menu = MainMenuState::instance();
  if (menu && Global::isPlayerLevelUp()) menu->StartCoroutine(menu->ShowPlayerLevelUp());
}

// The coins (type 0) and gems (type 1) of a reward list.
void SumCurrencies(const std::vector<contracts::RewardsData>& rewards, int64_t& coins, int64_t& gems) {
  // Adds to the caller's totals without clearing them, so they must start at zero and can gather
  // several packs. Rewards of other types are not counted.
  for (const contracts::RewardsData& r : rewards) {
    if (r.rewardType == contracts::RewardDataType::Coins) coins += r.rewardValue;
    if (r.rewardType == contracts::RewardDataType::Gems) gems += r.rewardValue;
  }
}

// A starter pack bought with gems: nothing is taken unless the pack's
// rewards resolve, and the cost is taken once, before the grant.
template <class Bundle>
void PurchaseWithGems(const std::optional<Bundle>& bundle, const GemBuyWords& words) {
  if (!bundle) {
    engine::Log::Error(words.prefix + words.noBundle);
    return;
  }
  if (bundle->rewardId.empty()) {
    engine::Log::Error(words.prefix + "rewardId is null or empty");
    return;
  }
  const int cost = bundle->gemCost;
  // Zero is allowed and makes the pack free. A negative cost would pass the balance test below and
  // reach Spend as a negative amount, so it stops here.
  if (cost < 0) {
    engine::Log::Error(words.prefix + "gemCost must not be less than zero");
    return;
  }
  const int held = GameManagerWallet::TG();
  // With a cost of 50, holding 49 opens the store and holding 50 buys. The purchase is not resumed
  // after the store visit; the player has to tap the slot again.
  if (held < cost) {
    engine::Log::Info(words.prefix + "insufficient gems. Required: " + std::to_string(cost) +
                      ", have: " + std::to_string(held));
    StarterPackSlotHandler::OpenIAPStoreForGems();
    return;
  }
  contracts::Rewards& model = contracts::Get<contracts::Rewards>();
  const std::vector<contracts::RewardsData> rewards = model.GetRewardData(bundle->rewardId);
  if (rewards.empty()) {
    engine::Log::Error(words.prefix + "no reward data for rewardId: " + bundle->rewardId);
    return;
  }

  // All the checks that can refuse the purchase are above this line. Keep new ones there too,
  // since an early return from here on would leave the gems spent without the rewards.
  GameManagerWallet::Spend(contracts::Currency::Gems, cost, {"Starter Pack Slot"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, cost);

  const std::string sku = bundle->GetSkuID();
  // A pack with the SKU "abc" is named "starter_pack.abc". The name is set before the spend is
  // reported.
  Global::currencySunkNameForSwrve = "starter_pack." + (sku.empty() ? words.defaultSinkName : sku);
  GameManagerWallet::ReportSpent(0, cost,
                                 {"Starter Pack", bundle->packType.empty() ? words.defaultPackType : bundle->packType});

  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  achievements.CheckGPAchievement(contracts::GPAchievementID::spend50Gems);
  achievements.CheckGPAchievement(contracts::GPAchievementID::Spend2000diamonds);

  model.GiveRewards(rewards, false, engine::Vector3{}, false, 1);

  int64_t coins = 0, gems = 0;
  // Summed from the same list that was just granted, so a pack with 500 coins and 20 gems is
  // reported as sourcing exactly 500 and 20.
  SumCurrencies(rewards, coins, gems);
  // Both globals get the word "null" as text, not an empty string, before the sourced report is
  // sent.
  Global::offerID = "null";
  Global::pitchResult = "null";
  GameManagerWallet::ReportSourced(coins, gems, {kSlotSourceType});
  PresentLevelUp();
}

// The offer of the popup the slot stands in: the nearest container above it.
std::optional<SlotOffer> OfferAbove(const engine::Behaviour& slot) {
  // Asked anew on every call, so a tap or a grey refresh follows the offer's present data, not
  // what the slot was filled with. The result is empty when the hook is unset, when the slot has
  // no container above it, or when the index has no offer.
  const StarterPackSlotOffers& offers = StarterPackSlotOffers::Current();
  if (!offers.GetCycleData) return std::nullopt;
  const auto* container = slot.GetComponentInParent<StarterPack_CTA_Container>(true);
  if (!container) return std::nullopt;
  return offers.GetCycleData(container->GetOfferIndex());
}

// Position 0 is the fallback while the hook is unset, so an end event for position 0 still matches
// then.
int DisplayIndex() {
  const StarterPackSlotOffers& offers = StarterPackSlotOffers::Current();
  return offers.CurrentDisplayCycleIndex ? offers.CurrentDisplayCycleIndex() : 0;
}

double DisplayTimeLeft() {
  const StarterPackSlotOffers& offers = StarterPackSlotOffers::Current();
  return offers.GetTimeRemainingForDisplay ? offers.GetTimeRemainingForDisplay() : 0.0;
}

// The order of the tests matters: connection and ad state are looked up only for watch-ad offers.
// Any other offer, or none, gives false, which takes the grey off. Logging is off because this
// runs on every refresh.
bool GreyWantedFor(const std::optional<SlotOffer>& offer) {
  return offer && offer->buttonBehavior == kWatchAd && WatchAdGreyWanted(false);
}

// The watch-ad slot's tap, with the tapped slot's pack reward id.
template <class Bundle>
void WatchAdFor(const SlotOffer& offer, const std::optional<Bundle>& bundle) {
  // A slot without a bundle passes an empty id, which GrantWatchedAdPacks takes to mean every pack
  // of the offer.
  ShowAdForStarterPackSlot(offer, bundle ? bundle->rewardId : std::string());
}

// One slot filled for the offer's buttonBehavior.
template <class Slot, class Bundle>
void FillSlot(Slot* slot, const Bundle& bundle, bool usePrice, bool watchAd, bool grey) {
  if (usePrice) {
    slot->InitSkuId(bundle, "others");
  } else {
    // The clamp affects only the cost shown: a bundle with -5 displays 0, while PurchaseWithGems
    // reads the bundle's own gemCost and refuses it.
    slot->InitSkuIdWithGemCost(bundle, std::max(bundle.gemCost, 0));
    slot->EnableGemCostDisplay(true);
    slot->EnablePriceText(false);
  }
  // A watch-ad offer arrives with usePrice true, so it was first filled like a store pack. Its
  // price is hidden after that fill, and the watch-ad label takes its place.
  if (watchAd) {
    slot->EnableWatchAdTextObject(true);
    slot->EnablePriceText(false);
  }
  // Called with false as well, so a slot that was grey for an earlier offer is cleared.
  slot->EnableWatchAdGreyObject(watchAd && grey);
}

}  // namespace

// --- The offer manager as the slots ask it ---

StarterPackSlotOffers& StarterPackSlotOffers::Current() {
  // One set of hooks for the whole program, built on first use. They are empty until something
  // assigns them, which is why each reader here tests a hook before calling it.
  static StarterPackSlotOffers offers;
  return offers;
}

engine::Event<>& StarterPackSlotOffers::onOfferTimerRefresh() {
  static engine::Event<> event;
  return event;
}

engine::Event<int>& StarterPackSlotOffers::offerTimerEnded() {
  static engine::Event<int> event;
  return event;
}

void StarterPackSlotOffers::ResetForTests() {
  // Assigns over the shared object instead of replacing it, so references from Current() stay
  // valid. The events are separate statics and need their own clearing.
  Current() = StarterPackSlotOffers{};
  onOfferTimerRefresh().Clear();
  offerTimerEnded().Clear();
}

std::vector<StarterPackCTAVariantLayout> DefaultCTAVariantLayouts() {
  // The position in this list is CTA_count minus 1: a count of 1 shows the combo alone, 2 shows
  // coins and gems, and 3 shows all three.
  return {{{"combo"}}, {{"coins", "gems"}}, {{"coins", "gems", "combo"}}};
}

std::vector<StarterPackCTAVariantLayout> CTAVariantLayoutsFor(const std::optional<std::string>& entryText,
                                                              const std::string& prefabName) {
  // A bundle without the entry is an ordinary case and falls back silently; text that is there but
  // can't be parsed also falls back, with a warning.
  if (!entryText) return DefaultCTAVariantLayouts();
  const std::optional<StarterPackCTAVariantsFile> file = engine::FromJson<StarterPackCTAVariantsFile>(*entryText);
  if (!file) {
    engine::Log::Warning(std::string("[StarterPack] the bundle's ") + kCTAVariantsEntry +
                         " does not read; the popups show the default call-to-action variants");
    return DefaultCTAVariantLayouts();
  }
  // The first match that has variants wins. A match with an empty list is passed over, so a later
  // entry with the same name can still serve.
  for (const StarterPackCTAPopupLayout& popup : file->popups)
    if (popup.prefabName == prefabName && !popup.variants.empty()) return popup.variants;
  engine::Log::Info("[StarterPack] the bundle describes no call-to-action variants of \"" + prefabName +
                    "\"; it shows the default ones");
  return DefaultCTAVariantLayouts();
}

bool WatchAdGreyWanted(bool logDecision) {
  auto log = [logDecision](const std::string& text) {
    if (logDecision) engine::Log::Info(std::string(kGreyTag) + " " + text);
  };
  // The tests stop at the first failure, so the ad model is not asked while offline and the log
  // names one reason only. True means the grey cover should be shown.
  if (!MenuSystem::CheckInternetConnection()) {
    log("GREY ON — reason: NO INTERNET (hasInternet=false)");
    return true;
  }
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (!ads.HasAdManager()) {
    log("GREY ON — reason: AdManager is null");
    return true;
  }
  if (!ads.IsRewardedAdAvailable(contracts::AdPlacement::LTD_OTD_Rewards)) {
    log("GREY ON — reason: AD NOT LOADED (IsRewardedAdAvailable(LTD_OTD_Rewards)=false)");
    return true;
  }
  log("GREY OFF — ad is loaded and internet OK (hasInternet=true, adReady=true). Button is tappable.");
  return false;
}

// --- The single-pack slot ---

void StarterPackSlotHandler::InitSkuId(const store::catalogue::SpecialBundleData& pack,
                                       const std::string& purchaseSource) {
  // The guard has to exist before the base fill, because that fill renames the button.
  KeepButtonName keep(buyBtn);
  IAPSpecialComboSlotData::InitSkuId(pack, purchaseSource);
}

void StarterPackSlotHandler::InitSkuIdWithGemCost(const std::optional<store::catalogue::SpecialBundleData>& bundle,
                                                  int gemCost) {
  // An empty bundle changes nothing, so the slot keeps whatever pack and texts an earlier fill
  // gave it.
  if (!bundle) {
    engine::Log::Error("StarterPackSlotHandler: InitSkuIdWithGemCost - offerData is null");
    return;
  }
  iapPurchaseSource = "others";
  // This copy is what TryPurchaseWithGems later charges for and grants. It is stored before
  // SetPackValue, which takes no argument and so can work only from what the slot holds.
  offerData_ = bundle;
  SetRewardValues(bundle->rewardId);
  SetUIBasedOnRewardType(bundle->rewardId);
  SetPackValue();
  SetGemText(std::to_string(gemCost));
}

void StarterPackSlotHandler::SetGemText(const std::string& text) {
  if (engine::ui::Text* t = gemTextObj.get()) {
    // Setting the text also shows the label, so a label that starts hidden needs no separate call.
    t->gameObject()->SetActive(true);
    t->set_text(text);
  }
}

void StarterPackSlotHandler::EnableGemCostDisplay(bool show) { ShowSlotPart(gemCost_gemIconObj, show); }
void StarterPackSlotHandler::EnableWatchAdTextObject(bool show) { ShowSlotPart(watchAdTextObj, show); }
void StarterPackSlotHandler::EnableWatchAdGreyObject(bool show) { ShowSlotPart(watchAdGreyObj, show); }
void StarterPackSlotHandler::EnablePriceText(bool show) { IAPSpecialComboSlotData::EnablePriceText(show); }

void StarterPackSlotHandler::RefreshWatchAdGreyState() {
  EnableWatchAdGreyObject(GreyWantedFor(GetCurrentCycleData()));
}

std::optional<SlotOffer> StarterPackSlotHandler::GetCurrentCycleData() const { return OfferAbove(*this); }

// The choice is made at the tap. A missing offer, or any behaviour other than the watch-ad and gem
// ones, ends in the store purchase, so the offer is dereferenced only in branches where it is set.
void StarterPackSlotHandler::OnBuyClick() {
  const std::optional<SlotOffer> offer = GetCurrentCycleData();
  const int behaviour = offer ? offer->buttonBehavior : kBuyWithStorePrice;
  if (behaviour == kWatchAd) {
    WatchAdFor(*offer, offerData_);
  } else if (behaviour == kBuyWithGems) {
    TryPurchaseWithGems(*offer);
  } else {
    BuyPack();
  }
}

void StarterPackSlotHandler::TryPurchaseWithGems(const SlotOffer& /*offer*/) {
  PurchaseWithGems(offerData_, kSingleWords);
}

// The combo slot's gem purchase ends up here as well, through the shared template. Without a menu
// system the tap does no more than play the sound.
void StarterPackSlotHandler::OpenIAPStoreForGems() {
  PlaySlotSound(SoundState::SFX_BUTTON_TAP_DISABLE);
  MenuSystem* host = MenuSystem::instance();
  if (!host) return;
  // The state is changed first, so the store call that follows is made after the switch to the
  // store menu was requested.
  host->changeState(StateID::StoreMenuState, true);
  contracts::Get<contracts::Store>().OnClickChooseInApp(1);
}

void StarterPackSlotHandler::OnOfferEndsWithIndex(int position) {
  // The event reaches every enabled slot, whichever offer ended. With position 2 on display, an
  // end event for position 1 is ignored.
  if (position == DisplayIndex()) OnOfferEnds();
}

void StarterPackSlotHandler::RefreshAndDisplayTimer() { DisplayTimer(DisplayTimeLeft()); }

// The timer is drawn once at the end, so the slot doesn't show an old time until the next refresh
// event.
void StarterPackSlotHandler::OnEnable() {
  Init();
  StarterPackSlotOffers::onOfferTimerRefresh().Add(
      engine::Delegate<>::Bind(this, &StarterPackSlotHandler::RefreshAndDisplayTimer));
  StarterPackSlotOffers::offerTimerEnded().Add(
      engine::Delegate<int>::Bind(this, &StarterPackSlotHandler::OnOfferEndsWithIndex));
  RefreshAndDisplayTimer();
}

// Each Remove must name the same object and method as the Add in OnEnable to match it. A binding
// left behind would keep calling this slot while it is disabled, or after it is gone.
void StarterPackSlotHandler::OnDisable() {
  DeInit();
  StarterPackSlotOffers::onOfferTimerRefresh().Remove(
      engine::Delegate<>::Bind(this, &StarterPackSlotHandler::RefreshAndDisplayTimer));
  StarterPackSlotOffers::offerTimerEnded().Remove(
      engine::Delegate<int>::Bind(this, &StarterPackSlotHandler::OnOfferEndsWithIndex));
}

// --- The combo slot ---

void StarterPackComboSlotHandler::InitSkuId(const store::catalogue::ComboBundleData& pack,
                                            const std::string& purchaseSource) {
  KeepButtonName keep(buyBtn);
  IAPComboSlotData::InitSkuId(pack, purchaseSource);
}

void StarterPackComboSlotHandler::InitSkuIdWithGemCost(const std::optional<store::catalogue::ComboBundleData>& bundle,
                                                       int gemCost) {
  // As in the single slot, an empty bundle leaves the earlier fill in place.
  if (!bundle) {
    engine::Log::Error("StarterPackComboSlotHandler: InitSkuIdWithGemCost - bundle is null");
    return;
  }
  iapPurchaseSource = "others";
  // Held for the later gem purchase and for SlotSellingSku, and stored before SetPackValue, which
  // has no argument to read a bundle from.
  bundleData_ = bundle;
  SetRewardValues(bundle->rewardId);
  SetOriginalRewardValues(bundle->rewardId);
  SetPackValue();
  SetMostPopularTag(bundle->showPopularTag);
  SetGemText(std::to_string(gemCost));
}

void StarterPackComboSlotHandler::SetGemText(const std::string& text) {
  if (engine::ui::Text* t = gemTextObj.get()) {
    t->gameObject()->SetActive(true);
    t->set_text(text);
  }
}

void StarterPackComboSlotHandler::EnableGemCostDisplay(bool show) { ShowSlotPart(gemCost_gemIconObj, show); }
void StarterPackComboSlotHandler::EnableWatchAdTextObject(bool show) { ShowSlotPart(watchAdTextObj, show); }
void StarterPackComboSlotHandler::EnableWatchAdGreyObject(bool show) { ShowSlotPart(watchAdGreyObj, show); }
void StarterPackComboSlotHandler::EnablePriceText(bool show) { IAPComboSlotData::EnablePriceText(show); }

void StarterPackComboSlotHandler::RefreshWatchAdGreyState() {
  EnableWatchAdGreyObject(GreyWantedFor(GetCurrentCycleData()));
}

std::optional<SlotOffer> StarterPackComboSlotHandler::GetCurrentCycleData() const { return OfferAbove(*this); }

// Follows the same rules as the single slot's tap, but hands on the combo bundle; a change to the
// choice of behaviour has to be made in both.
void StarterPackComboSlotHandler::OnBuyClick() {
  const std::optional<SlotOffer> offer = GetCurrentCycleData();
  const int behaviour = offer ? offer->buttonBehavior : kBuyWithStorePrice;
  if (behaviour == kWatchAd) {
    WatchAdFor(*offer, bundleData_);
  } else if (behaviour == kBuyWithGems) {
    TryPurchaseWithGems(*offer);
  } else {
    BuyPack();
  }
}

void StarterPackComboSlotHandler::TryPurchaseWithGems(const SlotOffer& /*offer*/) {
  PurchaseWithGems(bundleData_, kComboWords);
}

void StarterPackComboSlotHandler::OnOfferEndsWithIndex(int position) {
  // Hides the combo's own root object directly, where the single slot leaves the ending to
  // OnOfferEnds.
  if (position == DisplayIndex()) ShowSlotPart(SlotObj, false);
}

void StarterPackComboSlotHandler::RefreshAndDisplayTimer() { DisplayTimer(DisplayTimeLeft()); }

void StarterPackComboSlotHandler::DisplayTimer(double remainingSeconds) {
  WriteSlotText(timerTxt, store::slots::TimeFormatThreeDigit(remainingSeconds));
}

// The base class's enabling comes first, then the two subscriptions, then one immediate draw of
// the timer.
void StarterPackComboSlotHandler::OnEnable() {
  IAPComboSlotData::OnEnable();
  StarterPackSlotOffers::onOfferTimerRefresh().Add(
      engine::Delegate<>::Bind(this, &StarterPackComboSlotHandler::RefreshAndDisplayTimer));
  StarterPackSlotOffers::offerTimerEnded().Add(
      engine::Delegate<int>::Bind(this, &StarterPackComboSlotHandler::OnOfferEndsWithIndex));
  RefreshAndDisplayTimer();
}

// Undoes both subscriptions from OnEnable; a new one added there needs its match here.
void StarterPackComboSlotHandler::OnDisable() {
  IAPComboSlotData::OnDisable();
  StarterPackSlotOffers::onOfferTimerRefresh().Remove(
      engine::Delegate<>::Bind(this, &StarterPackComboSlotHandler::RefreshAndDisplayTimer));
  StarterPackSlotOffers::offerTimerEnded().Remove(
      engine::Delegate<int>::Bind(this, &StarterPackComboSlotHandler::OnOfferEndsWithIndex));
}

// --- The container ---

std::function<bool()>& StarterPack_CTA_Container::disablePopup() {
  static std::function<bool()> close;
  return close;
}

void StarterPack_CTA_Container::CloseGO() {
  // A true answer from the hook means the popup's closing was taken care of, so this object is
  // left alone. With no hook, or a false answer, the container just deactivates itself.
  if (const std::function<bool()>& close = disablePopup(); close && close()) return;
  gameObject()->SetActive(false);
}

// --- Configuring a popup for its offer ---

void EnableOfferPacks_ByCTA_Count(int offerId,
                                  const std::vector<engine::Ref<engine::GameObject>>& activeOfferGameObjects,
                                  const std::vector<std::vector<StarterPack_CTA_Data>>& starterPack_CTA_Datas) {
  // offerId is used twice: to fetch the offer and to match the container's GetOfferIndex(). The
  // two lists run in parallel, so the popup at position p takes its variants from position p of
  // starterPack_CTA_Datas.
  const StarterPackSlotOffers& offers = StarterPackSlotOffers::Current();
  if (!offers.GetCycleData) return;
  const std::optional<SlotOffer> offer = offers.GetCycleData(offerId);
  if (!offer) return;
  // Empty references and popups without a matching container are passed over. Only the first match
  // is configured, as each path after the match returns.
  for (size_t p = 0; p < activeOfferGameObjects.size(); ++p) {
    engine::GameObject* popup = activeOfferGameObjects[p].get();
    if (!popup) continue;
    const auto* container = popup->GetComponent<StarterPack_CTA_Container>();
    if (!container || container->GetOfferIndex() != offerId) continue;
    if (p >= starterPack_CTA_Datas.size()) return;
    // Counts 1 to 3 map to variants 0 to 2, so a count of 2 picks variant 1. Any other count
    // leaves the popup as it was.
    if (offer->CTA_count < 1 || offer->CTA_count > 3) return;
    EnableVariant_WithRightIndex_And_DisableOthers(offer->CTA_count - 1, starterPack_CTA_Datas[p], *offer);
    return;
  }
}

void EnableVariant_WithRightIndex_And_DisableOthers(int index, const std::vector<StarterPack_CTA_Data>& variants,
                                                    const SlotOffer& offer) {
  // Every variant is visited so that the ones not chosen are hidden. An index past the end, such
  // as 2 with two variants, hides them all and fills none.
  for (size_t i = 0; i < variants.size(); ++i) {
    const bool chosen = static_cast<int>(i) == index;
    ShowSlotPart(variants[i].cta_VariantGameobject, chosen);
    if (chosen) InitSkuIdFor_CTA_Variants(index, variants, offer);
  }
}

void InitSkuIdFor_CTA_Variants(int index, const std::vector<StarterPack_CTA_Data>& variants, const SlotOffer& offer) {
  if (index < 0 || static_cast<size_t>(index) >= variants.size()) return;
  const StarterPack_CTA_Data& variant = variants[static_cast<size_t>(index)];
  const bool watchAd = offer.buttonBehavior == kWatchAd;
  // True for watch-ad offers and unknown behaviours too, in line with OnBuyClick, where only
  // kBuyWithGems leads to a gem purchase.
  const bool usePrice = offer.buttonBehavior != kBuyWithGems;
  bool grey = false;
  // Asked once for all three slots, so they share one answer, and logged here because the later
  // refreshes stay silent.
  if (watchAd) {
    grey = WatchAdGreyWanted(true);
    engine::Log::Info(std::string(kGreyTag) + " Applying EnableWatchAdGreyObject(showWatchAdGrey=" +
                      (grey ? "true" : "false") + ") to coins, gems, combo slots.");
  }
  // A slot is filled only when the offer has its pack and the variant has the slot; otherwise that
  // slot is left untouched.
  if (offer.coinBundle)
    if (StarterPackSlotHandler* slot = variant.slotHandler_coins.get())
      FillSlot(slot, *offer.coinBundle, usePrice, watchAd, grey);
  if (offer.gemsBundle)
    if (StarterPackSlotHandler* slot = variant.slotHandler_gems.get())
      FillSlot(slot, *offer.gemsBundle, usePrice, watchAd, grey);
  // Only the first combo of the offer is shown, since a variant has a single combo slot.
  if (!offer.comboData.empty())
    if (StarterPackComboSlotHandler* slot = variant.slotHandler_combo.get())
      FillSlot(slot, offer.comboData.front(), usePrice, watchAd, grey);
}

void RefreshAllWatchAdSlots(const std::vector<std::vector<StarterPack_CTA_Data>>& starterPack_CTA_Datas) {
  for (const std::vector<StarterPack_CTA_Data>& variants : starterPack_CTA_Datas)
    for (const StarterPack_CTA_Data& variant : variants) {
      // Each slot finds its own offer, so popups of different offers can be refreshed together,
      // and slots whose offer isn't a watch-ad one have their grey cover turned off.
      if (StarterPackSlotHandler* s = variant.slotHandler_coins.get()) s->RefreshWatchAdGreyState();
      if (StarterPackSlotHandler* s = variant.slotHandler_gems.get()) s->RefreshWatchAdGreyState();
      if (StarterPackComboSlotHandler* s = variant.slotHandler_combo.get()) s->RefreshWatchAdGreyState();
    }
}

engine::Behaviour* SlotSellingSku(const StarterPack_CTA_Data& variant, const std::string& sku) {
  // Without this test an empty SKU would match any filled pack that has no SKU of its own.
  if (sku.empty()) return nullptr;
  // Searched in the order coins, gems, combo, and the first match is returned. Slots that hold no
  // pack yet are skipped.
  for (const engine::Ref<StarterPackSlotHandler>* single : {&variant.slotHandler_coins, &variant.slotHandler_gems})
    if (StarterPackSlotHandler* slot = single->get(); slot && slot->offerData() && slot->offerData()->GetSkuID() == sku)
      return slot;
  if (StarterPackComboSlotHandler* slot = variant.slotHandler_combo.get();
      slot && slot->bundleData() && slot->bundleData()->GetSkuID() == sku)
    return slot;
  return nullptr;
}

// --- The watch-ad slots' ad ---

void ShowAdForStarterPackSlot(const SlotOffer& offer, const std::string& rewardId) {
  // Without an ad manager the tap does nothing. The callback below holds copies of the offer and
  // the reward id, so it doesn't depend on the slot or its popup still being there when the ad
  // ends.
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (!ads.HasAdManager()) return;
  // Paid only when the flow answers true: the back end recorded the ad's
  // reward for this showing. A closed, failed or refused ad pays nothing.
  ads.ShowRewardedAd(contracts::AdPlacement::LTD_OTD_Rewards, [offer, rewardId](bool granted) {
    if (!granted) {
      engine::Log::Info("[StarterPack] the watch-ad slot's ad ended without a reward; nothing is granted");
      return;
    }
    GrantWatchedAdPacks(offer, rewardId);
  });
}

void GrantWatchedAdPacks(const SlotOffer& offer, const std::string& rewardId) {
  contracts::Rewards& model = contracts::Get<contracts::Rewards>();
  int64_t coins = 0, gems = 0;
  auto grant = [&](const std::string& packReward) {
    // With the id "A" and packs "A" and "B", only "A" is granted; with an empty id every pack that
    // resolves is granted. Packs that share the id are each granted.
    if (!rewardId.empty() && (packReward.empty() || packReward != rewardId)) return;
    const std::vector<contracts::RewardsData> rewards = model.GetRewardData(packReward);
    if (rewards.empty()) return;
    model.GiveRewards(rewards, false, engine::Vector3{}, false, 1);
    SumCurrencies(rewards, coins, gems);
  };
  // Goes through the offer's own pack lists, so an id that is in neither list grants nothing.
  for (const store::catalogue::SpecialBundleData& pack : offer.offerData) grant(pack.rewardId);
  for (const store::catalogue::ComboBundleData& pack : offer.comboData) grant(pack.rewardId);
  // From here on the steps run once per watched ad, however many packs were granted, and even if
  // none was.
  PlayerExperience::IncreaseXPForSourceAndSync();
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::incent_video_playback_finished);
  analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_ad_watch);
  // The total adds coins and gems as plain numbers: 100 coins and 5 gems log total=105.
  engine::Log::Info(
      "[Ads][AdManager] LTD_OTD_Rewards: reward distributed — reward value: coins=" + std::to_string(coins) +
      ", gems=" + std::to_string(gems) + ", total=" + std::to_string(coins + gems) + ".");
  PresentLevelUp();
}

}  // namespace offers::starterpack
