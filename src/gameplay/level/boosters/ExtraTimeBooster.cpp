/*
 * Runs the gem-priced offer of more time from its opening to a purchase or a refusal. A request
 * arrives through the service, which forwards it to the popup component; that reads the saved
 * record and either stops the level's time or hands the level to the result screen. A purchase
 * goes through the static Instance, so a booster must have woken before anything can be bought.
 * AddCustomerAndTime then undoes the hold, while closing passes the level on to a daily challenge
 * screen, the result or the festival's exit popup.
 */
#include "gameplay/level/boosters/ExtraTimeBooster.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/boosters/BoostersCommon.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/session/GameManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

// What the level session, the level screen and the screen host ask of the
// booster, served while it is the scene's booster.
class ExtraTimeBoosterService final : public contracts::ExtraTimeBooster {
 public:
  explicit ExtraTimeBoosterService(::ExtraTimeBooster* owner) : owner_(owner) {}
  void OpenExtraTimeBoosterPopUp() override {
    ExtraTimeBoosterUI* ui = owner_ ? owner_->extraTimeBoosterUI.get() : nullptr;
    if (ui) {
      ui->OpenExtraTimeBoosterPopUp();
    } else if (GameManager* manager = GameManager::instance()) {
      // No popup to show: the level ends as if the offer had been refused.
      manager->ShowResultSreen(manager->customersWentForShowResult);
    }
  }
  // Read from the saved record on each call, so a newly saved record counts at once.
  bool enableFeature() override { return EtbFirebaseData::Saved().enableFeature; }
  // Null when the booster, its popup component or the popup object is missing, so callers must
  // test the result.
  engine::GameObject* boosterMainPopUp() override {
    ExtraTimeBoosterUI* ui = owner_ ? owner_->extraTimeBoosterUI.get() : nullptr;
    return ui ? ui->boosterMainPopUp.get() : nullptr;
  }
  void CloseExtraTimeBoosterPopUp() override {
    if (ExtraTimeBoosterUI* ui = owner_ ? owner_->extraTimeBoosterUI.get() : nullptr) ui->CloseExtraTimeBoosterPopUp();
  }

 private:
  engine::Ref<::ExtraTimeBooster> owner_;
};

namespace {

using boosters::SetShown;

void ShowInGameHud() {
  if (MenuSystem* host = MenuSystem::instance()) host->DisplayInGameHUDAndDisableMenuHUD();
}

void HandToResult() {
  if (GameManager* manager = GameManager::instance()) manager->ShowResultSreen(manager->customersWentForShowResult);
}

}  // namespace

// ------------------------------------------------------------------ the remote record

EtbFirebaseData EtbFirebaseData::Saved() {
  // Nothing is cached: each call reads and parses the preference again, which makes this a poor
  // fit for per-frame code.
  const std::string text = Global::CatalogueKey(kPreferenceKey).GetString();
  if (text.empty()) return {};
  return engine::FromJsonOrDefault<EtbFirebaseData>(text);
}

// ------------------------------------------------------------------ the popup

void ExtraTimeBoosterUI::OpenExtraTimeBoosterPopUp() {
  // The limit is tested before the count rises. With a limit of 2, the first two openings see 0
  // and 1 and are shown; the third sees 2 and goes to the result. An uncounted opening skips the
  // test as well, so coming back from another popup cannot lose an offer already granted.
  if (canIncreaseSeenValueETBooster) {
    shouldOpenPopUp = shouldOpenBoosterPopUp();
    ++boosterSeenValue;
  } else {
    shouldOpenPopUp = true;
  }
  const EtbFirebaseData record = EtbFirebaseData::Saved();
  // The label, the balance test and the charge all use this copy, so the player pays the price
  // shown even if the record changes while the offer is open.
  gemCost = record.gemCost;
  // A refused opening leaves before time, sound or HUDs are touched, so there is nothing to undo.
  if (!shouldOpenPopUp) {
    HandToResult();
    return;
  }
  if (boosters::IsFestivalStreet() && boosters::InGameScreenIsCurrent()) boosters::SetLevelMapHudShown(true);
  engine::Time::set_timeScale(0.0f);
  boosters::SetSoundEffectsEnabled(false);
  if (boosterPopUpGemCostText) boosterPopUpGemCostText->set_text(std::to_string(gemCost));
  SetShown(boosterMainPopUp, true);
  if (MenuSystem* host = MenuSystem::instance()) host->DisplayMenuHUDAndDisableInGameHUD();
}

// The remote limit counts only when the feature is on and the street is covered; otherwise the
// built-in limit of 2 applies. With usePerLevel 5 and enableForCities {1, 3}, street 3 gets 5
// offers and street 4 gets 2, unless forAllCities is set.
bool ExtraTimeBoosterUI::shouldOpenBoosterPopUp() {
  try {
    const EtbFirebaseData data = EtbFirebaseData::Saved();
    engine::Log::Warning(
        engine::Format("CETB:: Global.cityID  : {0} >> etbFirebaseData  : {1}", Global::cityID, engine::ToJson(data)));
    if (!data.enableFeature) return boosterSeenValue < kDefaultOffers;
    engine::Log::Warning("CETB:: Going to check forAllCities");
    if (!data.forAllCities) {
      engine::Log::Warning("CETB:: Going to check enableForCities");
      const auto& cities = data.enableForCities;
      if (std::find(cities.begin(), cities.end(), Global::cityID) == cities.end())
        return boosterSeenValue < kDefaultOffers;
    }
    // A usePerLevel of 0 refuses even the first counted opening.
    return boosterSeenValue < data.usePerLevel;
  } catch (const std::exception& e) {
    // An exception while the record is read or logged still ends in a decision, by the built-in
    // limit.
    engine::Log::Warning(engine::Format("Exception checking customized ETB  : {0}", e.what()));
    return boosterSeenValue < kDefaultOffers;
  }
}

void ExtraTimeBoosterUI::UseExtraTimeBooster() {
  boosters::PlayButtonTap();
  // A second tap in the frame the booster was bought, or one after the offer
  // closed, buys nothing: one offer gives its time once.
  if (!boosterMainPopUp || !boosterMainPopUp->activeSelf()) {
    engine::Log::Info("[ExtraTimeBooster] the offer is not open; nothing is bought");
    return;
  }
  // A balance equal to the price is enough. When it is short, the popup stays open and the level
  // stays held under the store.
  if (GameManager::TG() < gemCost) {
    boosters::OpenGemStore(gemCost, true);
    return;
  }
  ExtraTimeBooster* booster = ExtraTimeBooster::Instance.get();
  if (!booster) {
    engine::Log::Error("[ExtraTimeBooster] the level has no extra-time booster; nothing is bought");
    return;
  }
  // Undoes what the opening did on a festival street; AddCustomerAndTime restores the in-game HUD
  // but does not touch the level map's.
  if (boosters::IsFestivalStreet() && boosters::InGameScreenIsCurrent()) boosters::SetLevelMapHudShown(false);
  // No early return follows the spending. A new condition for buying belongs above this line, or a
  // refused purchase would still cost gems.
  GameManagerWallet::Spend(contracts::Currency::Gems, gemCost, {"Extra Time Booster"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  // This also hides the popup, which is what makes the activeSelf test above turn away a second
  // tap.
  booster->AddCustomerAndTime();
  GameManager::canGoInside = true;

  Global::playing_level_type =
      contracts::Get<contracts::CityMapStatics>().isPlayButtonClicked() ? "Normal Level" : "Carnival Challenge Level";
  // The booster has no level of its own: 0, as for the level's other boosters,
  // never the level an earlier upgrade reached.
  contracts::Get<contracts::Analytics>().SendCurrencySunk(
      {0, static_cast<double>(gemCost), "Booster Purchase", "Extra_Time_Booster", 0});
  // The Global item fields are filled before the n_item_purchase event is sent; values set after
  // it would come too late for that event.
  Global::item_cost_coin = 0;
  Global::item_cost_gem = gemCost;
  contracts::Get<contracts::Analytics>().CheckSunktypeforItemPurchase();
  Global::itemPurchaseType = Global::ItemPurchaseType::ETBooster;
  Global::item_name = "ExtraTime Booster";
  Global::item_upgrade_level = 0;
  contracts::Get<contracts::Analytics>().SendFirebaseEvent(LevelAnalyticsEvent::n_item_purchase);
}

void ExtraTimeBoosterUI::CloseExtraTimeBoosterPopUp() {
  boosters::PlayButtonTap();
  SetShown(boosterMainPopUp, false);
  ShowInGameHud();
  contracts::DailyChallenge& partner = contracts::Get<contracts::DailyChallenge>();
  // This way out leaves the time scale at 0 and the effects muted, so the level stays held behind
  // the confirmation screen.
  if (partner.IsUnlockConditionMet() && partner.IsBonusKcashWithdrawn()) {
    // Its go-back button opens the offer again.
    partner.ShowPopup(contracts::DailyChallengePopup::ConfirmationScreen, nullptr);
    return;
  }
  if (!boosters::IsFestivalStreet()) {
    // The hold is released before the result screen takes over, as nothing later in this method
    // would do it.
    engine::Time::set_timeScale(1.0f);
    boosters::SetSoundEffectsEnabled(true);
    HandToResult();
    return;
  }
  // The festival's level-exit popup keeps the level held; its no and close
  // buttons open this offer again.
  if (boosters::InGameScreenIsCurrent()) boosters::SetLevelMapHudShown(false);
  contracts::Get<contracts::Festival>().OpenLevelExitScreenPopup(true);
}

// ------------------------------------------------------------------ the booster

bool ExtraTimeBooster::IsExtraTimeBoosterUsed() { return Instance && Instance->isExtraTimeBoosterUsed; }

void ExtraTimeBooster::set_IsExtraTimeBoosterUsed(bool value) {
  if (Instance) Instance->isExtraTimeBoosterUsed = value;
}

// Shared with the league offer. It tests no payment, so the caller must have charged the player
// first.
void ExtraTimeBooster::AddCustomerAndTime() {
  engine::Log::Info("AddCustomerAndTime");
  engine::Time::set_timeScale(1.0f);
  boosters::SetSoundEffectsEnabled(true);
  // Added rather than set, so remaining time is kept: 4 seconds left become 34.
  LevelData::levelTimer += kExtraSeconds;
  GameManager::canGoInside = true;
  if (extraTimeBoosterUI) SetShown(extraTimeBoosterUI->boosterMainPopUp, false);
  ShowInGameHud();
  engine::Log::Info("AddCustomerAndTime Pt 2");
  if (CustomerHandler* customers = CustomerHandler::instance()) customers->AddCustomerForExtraTimeBooster();
  set_IsExtraTimeBoosterUsed(true);
}

void ExtraTimeBooster::Awake() {
  // A duplicate leaves before installing a service, so the first booster stays the one that is
  // served.
  if (Instance && Instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  Instance = this;
  service_.service = std::make_shared<ExtraTimeBoosterService>(this);
  service_.installed.Install<contracts::ExtraTimeBooster>(service_.service);
}

void ExtraTimeBooster::OnDestroy() {
  // A duplicate has installed nothing and is not Instance, so its destruction leaves the first
  // booster's registration alone.
  service_.installed.RemoveAll();
  service_.service.reset();
  if (Instance.get() == this) Instance = nullptr;
}

// Clears only the static reference; the service is removed in OnDestroy.
void ExtraTimeBooster::OnApplicationQuit() { Instance = nullptr; }
