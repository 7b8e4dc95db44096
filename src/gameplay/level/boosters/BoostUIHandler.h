#pragma once
// The in-level time booster: when a level runs out of time with the coins
// below the first star target, the level session (GameManager::EndLevel) opens
// this offer instead of ending the level. The one-time booster gives the level
// 30 more seconds; a booster the player owns is used, otherwise one is bought
// for 2 gems. The combo bundle sells 20 one-time boosters for 35 gems and keeps
// the offer open. Closing the offer hands the level to the result screen.
// BoostUIHandler serves contracts::Boosters (the level session, the level
// screen's back key and the customers) while it is the scene's handler;
// BoostPopupEvent, on the popup object, wires the buttons and swaps the HUDs
// while the popup is shown.
//
// Deliberate choices:
//  - the booster (or the gems for it) is not taken at the tap, before the
//    closing routine has tested whether the level can still take more time,
//    where a booster that did not apply would be lost. The closing routine
//    takes the booster or the gems only when it adds the time, and only if
//    the wallet still holds them then;
//  - taps on "use" or "get" while a booster is being applied are ignored, and
//    closing the offer during that second stops the pending booster, so one
//    tap never applies two boosters and a closed offer adds no time later.
// Main thread only.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class BoostUIHandlerService;

class BoostUIHandler : public engine::Behaviour {
  TRV_COMPONENT(BoostUIHandler, "BoostUIHandler")
 public:
  // Fixed in the program; no remote configuration changes them.
  static constexpr float boostTime = 30.0f;       // seconds one booster adds
  static constexpr int oneTimeBoostPrice = 2;     // gems
  static constexpr int comboTimeBoostprice = 35;  // gems
  static constexpr int comboTimeBoostCount = 20;  // one-time boosters in the bundle
  static constexpr std::string_view kInfoTextShownKey = "isBoosterInfoTextShown";
  // Seconds of game time the closing waits before the time is added: longer
  // when the player has no booster left.
  static constexpr float kCloseWaitLastBooster = 1.5f;
  static constexpr float kCloseWait = 1.0f;
  // Gem icons flown to the pressed button.
  static constexpr int kGemFlightSize = 2;

  // The scene's handler: the registered one, else the first found (then registered).
  static BoostUIHandler* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  // Saved: the info text was shown on an offer (it shows by itself only once).
  static bool isBoosterInfoTextShown();
  static void set_isBoosterInfoTextShown(bool value);

  // --- Scene references -----------------------------------------------------------------
  engine::Ref<engine::GameObject> useButton;  // where bought gems fly to
  engine::Ref<engine::GameObject> getButton;
  engine::Ref<engine::GameObject> gemHUD;      // where they fly from
  engine::Ref<engine::GameObject> BoostOCost;  // the one-time button's price badge
  engine::Ref<engine::ui::Text> BoostOCountTxt;
  engine::Ref<engine::ui::Button> BoostOBuyButton;
  engine::Ref<engine::ui::Text> BoostOBuyButtonTxt;
  engine::Ref<engine::ui::Text> boostPriceText;
  engine::Ref<engine::ui::Text> BoostCCountTxt;
  engine::Ref<engine::ui::Button> BoostCBuyButton;
  engine::Ref<engine::ui::Text> comboPriceText;
  engine::Ref<engine::GameObject> BoostPopUp;
  engine::Ref<engine::GameObject> BoostInfoText;

  // --- Operations -----------------------------------------------------------------------------
  void EnableBoostPopUp();
  void UpdateBoostUI();
  void BuyOneTimeBooster();
  void UseOneTimeBooster();
  void BuyComboTimeBooster();
  // Applies a booster without touching the wallet.
  void UseBooster();
  void OnClickInfoText();
  // The close button (also the in-game back key while the popup is shown).
  void DisableBoostPopUp();
  // Waits, then adds the time and hides the popup while the level is still out
  // of time; the booster or gems are taken then.
  engine::Routine closeBoosterPopUp();

  // A booster is being applied (the closing routine runs).
  bool closing() const { return closing_.IsRunning(); }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  enum class Payment { None, Booster, Gems };
  struct ServiceSlot {
    std::shared_ptr<BoostUIHandlerService> service;
    engine::ServiceSet installed;
    ServiceSlot() = default;
    ServiceSlot(const ServiceSlot&) {}
    ServiceSlot& operator=(const ServiceSlot&) { return *this; }
  };

  void StartClosing(Payment payment);
  engine::Routine Close(Payment payment);
  bool Charge(Payment payment);
  void RecordSink(const char* kind, int price);

  engine::Coroutine closing_;
  ServiceSlot service_;

  static inline engine::Ref<BoostUIHandler> _instance;
};

// On the booster popup's object: wires the buttons and swaps the HUDs while the
// popup is shown.
class BoostPopupEvent : public engine::Behaviour {
  TRV_COMPONENT(BoostPopupEvent, "BoostPopupEvent")
 public:
  void OnEnable() override;
  void OnDisable() override;
};
