#pragma once
// The piggy bank (PiggyBankMaster): a jar of gems that fills by a fixed
// amount per won level up to its capacity and that the player can buy for
// real money once it holds its minimum; the purchase pays every gem in it
// into the wallet and empties it. When full it stops filling and a countdown
// starts from the moment it became full; the countdown only shapes the
// display and the analytics.
//
// Everything it decides comes from saved state (the keys of PiggyBankKeys.h)
// and the remote record of "TRV_PiggyBankData" (the live-ops handler
// liveops::handlers::PiggyBank()), never from a screen: the purchase chain's
// receiver pays a bought bank whether or not any view exists. A level for
// which no tier is configured has no bank: no icon, no drops, nothing to buy.
//
// The run's one bank: PiggyBankMaster::Run(). Its views listen to its events.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace contracts {
struct PiggyBankProgress;
}
namespace liveops::handlers {
struct PiggyBankFirebaseData;
}

namespace offers::piggybank {

class PiggyBankMaster {
 public:
  static constexpr int LEVEL_COUNT_PER_CITY = 40;

  // The run's bank; made afresh by ResetForRun (the program's install).
  static PiggyBankMaster& Run();
  static void ResetForRun();

  // --- Saved state ---
  static int TotalGemsCollectedInPiggyBank();
  static void set_TotalGemsCollectedInPiggyBank(int gems);
  static int XpForCurrentPiggyBank();
  static void set_XpForCurrentPiggyBank(int level);
  static bool PiggyBankTimerDateSetted();
  static void set_PiggyBankTimerDateSetted(bool value);
  static std::string piggyBankTimerStartTime();
  static void set_piggyBankTimerStartTime(const std::string& text);

  // The remote record; null while the handler does not exist.
  static const liveops::handlers::PiggyBankFirebaseData* Record();

  // --- The bank's rules ---
  // Whether the bank is offered: the feature is on and its trigger is met
  // (a player level, or a won level of a street).
  bool CheckForPiggyBankUnlockCondition() const;
  // Chooses the tier for the bank's level and the payer or non-payer values.
  // False, with an error logged and no tier kept, when none matches.
  bool SetValuesAccordingToRemoteConfig();
  // A tier is chosen and usable: a capacity above 0 and a product to buy.
  bool HasTier() const;
  // Unlocked, with a tier (chosen now when none is yet).
  bool IsLive();
  // Records the moment the bank became full, once.
  void SetTimer();
  bool IsPiggyBankClaimable() const;
  // Full, and this screen's countdown has not ended.
  bool IsPiggyBankTimerStartable(bool countdownEnded) const;
  // "40/50": the gems over the minimum while below it, else over the maximum.
  std::string CounterText() const;
  // The fraction of the capacity filled, 0 without a tier.
  float FillFraction() const;

  enum class Drop { Nothing, Added, AlreadyFull };
  // A won level's gems go into the bank, once per level.
  Drop AddGemsToPiggyBank(float seconds);

  // --- Purchases ---
  // The products of every tier of the record, and the bank last offered.
  std::vector<std::string> ProductIds() const;
  bool IsPiggyBankProduct(const std::string& sku) const;
  // The store's purchase chain: a piggy-bank product pays the bank's gems
  // and empties it; false for any other product.
  bool OnProcessIAPPurchase(const std::string& sku);
  // Empties the bank; its next size is chosen at the current level.
  void ResetPiggyBank();
  // The developer panel's fill: one drop's gems without a cap.
  void OnTapCheat();

  // --- The cloud copy ---
  contracts::PiggyBankProgress Progress() const;
  void Restore(const contracts::PiggyBankProgress& progress);

  // --- The countdown ---
  // The time left of the full bank's countdown; nothing when no full moment
  // is recorded or a clock reads the zero date.
  std::optional<engine::TimeSpan> CountdownLeft() const;
  // "1d:1h", "23h:30m", "1m:30s", "45s".
  static std::string CountdownText(engine::TimeSpan left);
  // Whole values without decimals ("150"), others as they are ("37.5").
  static std::string NumberText(float value);

  // The session's server time (the device's until the server answers).
  static engine::DateTime Now();

  // Run state (PiggyBankMaster's statics): cleared by each level start.
  bool PiggyGemsAdded = false;
  bool isDataSetForSession = false;
  float PiggyBankMinRewardValue = 0;
  float PiggyBankMaxRewardValue = 0;
  std::string PiggyBankSKUName;
  std::string PiggyBankUsdValue;
  int PiggyBankGemPayOut = 0;
  bool IsPayerPiggyBankActive = false;

  // For the views: the bank's values changed; gems dropped in (the
  // effect's seconds, and whether the bank was already full); paid out.
  engine::Event<> changed;
  engine::Event<float, bool> dropped;
  engine::Event<> paidOut;

 private:
  void ClearTier();
  void SendPayoutAnalytics(int gems, bool full);
};

}  // namespace offers::piggybank
