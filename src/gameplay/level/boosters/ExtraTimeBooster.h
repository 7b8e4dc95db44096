#pragma once
// The extra-time booster: the second offer the level session can make when a
// level ends below the first star target. For a gem price set by remote
// configuration the level goes on with 30 more seconds and three more
// customers. ExtraTimeBoosterUI is the popup (how often it may appear, its
// price, buying, closing); ExtraTimeBooster applies the booster to the running
// level and remembers that it was used. While it is the scene's booster,
// ExtraTimeBooster serves contracts::ExtraTimeBooster (the level session, the
// level screen's back key and the screen host).
//
// Deliberate choices:
//  - the booster is looked for before the gems are taken; with no booster in
//    the scene the purchase takes nothing;
//  - the buy button buys only while the offer is open, so a second tap (or a
//    call after the offer closed) neither takes the gems again nor adds time;
//  - the sound manager's effect sources, silenced while the offer is open,
//    come back when the popup closes for play or for the result, so buttons
//    do not stay mute for the rest of the level.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/json/JsonRecord.h"
#include "engine/ui/Text.h"

class ExtraTimeBoosterService;

// The offer's remote record, as the remote configuration stores it (JSON text
// under the preference "FirebaseExtraTimeBoosterData", from the remote key
// "TRV_CustomizedEtBooster"). A missing or unreadable preference gives the
// defaults below.
struct EtbFirebaseData {
  TRV_JSON_FIELDS(EtbFirebaseData, enableFeature, forAllCities, enableForCities, usePerLevel, gemCost,
                  leaderboardGemCost)
  bool enableFeature = false;        // the offer exists at all
  bool forAllCities = false;         // the remote limit applies on every street
  std::vector<int> enableForCities;  // streets on which it applies
  int usePerLevel = 2;               // the remote limit of offers
  int gemCost = 45;                  // the booster's price in gems
  int leaderboardGemCost = 15;       // the leagues' own offer

  static constexpr std::string_view kPreferenceKey = "FirebaseExtraTimeBoosterData";
  // The record saved now.
  static EtbFirebaseData Saved();
};

class ExtraTimeBoosterUI : public engine::Behaviour {
  TRV_COMPONENT(ExtraTimeBoosterUI, "ExtraTimeBoosterUI")
 public:
  // Openings that do not count as a view (the festival's level-exit popup
  // reopening the offer) clear this for the call; set otherwise.
  static inline bool canIncreaseSeenValueETBooster = true;
  // Openings allowed on a street the remote record does not cover.
  static constexpr int kDefaultOffers = 2;

  engine::Ref<engine::GameObject> boosterMainPopUp;
  engine::Ref<engine::ui::Text> boosterPopUpGemCostText;
  bool shouldOpenPopUp = false;  // the decision of the last opening
  int boosterSeenValue = 0;      // openings counted as seen, never reset
  int gemCost = 0;               // copied from the remote record at each opening

  void OpenExtraTimeBoosterPopUp();
  // The view limit, read before the opening adds to boosterSeenValue.
  bool shouldOpenBoosterPopUp();
  // The buy button.
  void UseExtraTimeBooster();
  // The close button (also the in-game back key while the popup is shown).
  void CloseExtraTimeBoosterPopUp();

  static void ResetForTests() { canIncreaseSeenValueETBooster = true; }
};

class ExtraTimeBooster : public engine::Behaviour {
  TRV_COMPONENT(ExtraTimeBooster, "ExtraTimeBooster")
 public:
  static constexpr float kExtraSeconds = 30.0f;

  // The scene's booster; a second one destroys itself.
  static inline engine::Ref<ExtraTimeBooster> Instance;
  static void ResetForTests() { Instance = nullptr; }

  engine::Ref<ExtraTimeBoosterUI> extraTimeBoosterUI;
  // Set when a booster was applied in this level; the level-complete report
  // reads and clears it.
  bool isExtraTimeBoosterUsed = false;

  // The flag of Instance, whichever booster it is asked on.
  static bool IsExtraTimeBoosterUsed();
  static void set_IsExtraTimeBoosterUsed(bool value);

  // 30 more seconds and three more customers for the running level.
  void AddCustomerAndTime();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  struct ServiceSlot {
    std::shared_ptr<ExtraTimeBoosterService> service;
    engine::ServiceSet installed;
    ServiceSlot() = default;
    ServiceSlot(const ServiceSlot&) {}
    ServiceSlot& operator=(const ServiceSlot&) { return *this; }
  };
  ServiceSlot service_;
};
