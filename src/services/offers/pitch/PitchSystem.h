#pragma once
// The city map's two pitch offers of store packs (PitchSystem):
//   - the time-limited starter pack: a popup with a coin pack and a gem pack
//     that opens once, from player level 3, while the time service's
//     starter-pack switch is on, and counts down 96 hours;
//   - after it, the monthly offer: a popup with two coin packs and two gem
//     packs that opens on the first Thursday of a month at 2 PM for 4 days,
//     while the time service's offer switch is on, never earlier than 25 days
//     after the starter pack started (PitchCalendar.h).
// It also keeps the player's pitch history (PitchKeys.h), some of which the
// store and other offers write.
//
// The packs are the store's older packs: a buy button only asks the store,
// and the store's purchase chain grants them once the back end has
// validated the receipt. Nothing is granted here.
//
// One object for the run, on a hidden scene object made on first use; its
// popups are made by buildView the first time one is shown, and again after
// a scene load took them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"

namespace engine::ui {
class Text;
}

namespace offers::pitch {

// The packs the pitch popups sell, by the store's product ids.
inline constexpr const char* kStarterCoinSku = "starter_coin_pack1";
inline constexpr const char* kStarterGemSku = "starter_gem_pack1";
inline constexpr const char* kOfferCoinSkus[] = {"offer_coin_pack1", "offer_coin_pack2"};
inline constexpr const char* kOfferGemSkus[] = {"offer_gem_pack1", "offer_gem_pack2"};

// The amount a pitch pack pays: the row of the store's coin or gem value
// table its grant reads.
struct PitchPackValue {
  const char* sku;
  bool coins;
  int row;
};
// In the order of the popups' price texts: the starter pack's coin and gem
// packs, then the monthly offer's two coin and two gem packs.
inline constexpr PitchPackValue kPitchPackValues[] = {
    {kStarterCoinSku, true, 7},   {kStarterGemSku, false, 7},   {kOfferCoinSkus[0], true, 8},
    {kOfferCoinSkus[1], true, 9}, {kOfferGemSkus[0], false, 8}, {kOfferGemSkus[1], false, 9},
};

class PitchSystem : public engine::Behaviour {
  TRV_COMPONENT(PitchSystem, "PitchSystem")
 public:
  // The run's one pitch system, made on first use.
  static PitchSystem& instance();
  // The one already made, or null.
  static PitchSystem* existing();

  // --- The views (made by buildView) ---
  // The city map's offer button and its badge.
  engine::Ref<engine::GameObject> citySelectionOfferButton;
  engine::Ref<engine::ui::Text> offerButtonNotificationText;
  // The starter popup and the monthly popup; each is shown with its parent.
  engine::Ref<engine::GameObject> starterPack;
  engine::Ref<engine::GameObject> offerPopup;
  engine::Ref<engine::ui::Text> starterPackTimerText;
  engine::Ref<engine::ui::Text> pitchPopupTimerText;
  engine::Ref<engine::ui::Text> bestoffertext;
  // The starter popup's coin and gem prices, then the monthly popup's two
  // coin and two gem prices.
  std::vector<engine::Ref<engine::ui::Text>> priceTexts;
  // The packs' amounts, in the same order.
  std::vector<engine::Ref<engine::ui::Text>> packValueTexts;
  // Beside each price, in the same order, the store's own price of the
  // regular pack it compares with (hidden until the store knows it).
  std::vector<engine::Ref<engine::ui::Text>> regularPriceTexts;
  // Shown while the store's prices load.
  std::vector<engine::Ref<engine::GameObject>> pitchPriceLoadingIndicator;
  // Makes the popups, the offer button and the texts above; run once, the
  // first time a popup or the button is needed (the scenes set it).
  static inline std::function<void(PitchSystem&)> buildView;

  bool isTimerRunning = false;
  // Set when a countdown ends, cleared when one starts.
  static inline bool isOfferTimerEnded = false;

  // Opens a pitch offer when its rule holds.
  void CheckOfferPackTriggerCondition();
  // Resumes the countdown of an open offer.
  void StartPitchTimer();
  // The city map's offer button.
  void EnableOfferPopup();
  // The popups' close buttons.
  void CloseOfferPopup();
  // A pack button of the open popup: asks the store to buy the product.
  void BuyPack(const std::string& sku);
  void SetOfferBadgeText(const std::string& text);
  // The open popup's regular prices from the store's older price list: the
  // monthly offer's coin packs from entries 3 and 4 (once 4 is known) and
  // its gem packs from 10 and 11 (once 11 is), else the starter pack's coin
  // pack from entry 2 and its gem pack from 9, each once known.
  void LocalizePitchIAPPrice();
  void LocalizeBestOfferText();
  // The monthly popup or the starter popup is shown.
  bool IsPitchPopupShown() const;
  // One countdown step at now's clocks; public for the screens' own checks.
  void TickCountdown();

  // --- The saved history ---
  static bool IsOfferAvailable();
  static void set_IsOfferAvailable(bool value);
  static bool IsStarterPackShown();
  static void set_IsStarterPackShown(bool value);
  static bool IsStarterPackTimerStarted();
  static void set_IsStarterPackTimerStarted(bool value);
  static bool IsStarterPackTimerEnded();
  static void set_IsStarterPackTimerEnded(bool value);
  static std::string StarterPackStartTime();
  static void set_StarterPackStartTime(const std::string& value);
  static bool IsPurchasedHigherThanStarterPack();
  static void set_IsPurchasedHigherThanStarterPack(bool value);
  static int PurchasedIAP_ID();
  static void set_PurchasedIAP_ID(int value);
  static bool IsPurchasedStarterPack();
  static void set_IsPurchasedStarterPack(bool value);
  static std::string CityIDStr();
  static void set_CityIDStr(const std::string& value);
  static bool HasCityIDStr();
  static void ClearCityIDStr();
  static bool CanShowCityUnlockedPitch();
  static void set_CanShowCityUnlockedPitch(bool value);
  static bool LockedCityTappedNotEnoughCurrency();
  static void set_LockedCityTappedNotEnoughCurrency(bool value);

  // Player level above 2.
  static bool IsTriggerConditionReached();
  // Any street's challenge is on.
  static bool IsChallengeEnabled();

  void OnDestroy() override;
  static void ResetForTests();

 private:
  void EnsureView();
  // The popup of the running phase: the monthly one once the starter pack has ended.
  engine::GameObject* OpenPopup() const;
  void ShowPopup(engine::GameObject* popup, bool show);
  void ShowOfferButton(bool show);
  void StartCountdown();
  void EndCountdown();
  void StartPriceCheck();
  // The packs' amounts from the store's value tables, once it has them.
  void FillPackValues();
  engine::Routine Countdown();
  engine::Routine PriceCheck();
  engine::Coroutine countdown_;
  engine::Coroutine priceCheck_;
  static inline engine::Ref<PitchSystem> instance_;
};

// The device can reach the network.
bool PitchOnline();

}  // namespace offers::pitch
