#pragma once
// The no-ads offer's manager (NoAdsManager, with the game-side binding
// NoAdsWrapper and its handlers): which record is in use, the player's
// progression, whether the offer may show, the automatic popup, the start of
// a purchase and the grant of a bought product.
//
// A purchase goes down the store's purchase road: a buy tap only starts it
// (InitiatePurchase); the store's receipt check accepts it; the store's
// purchase chain then asks TryProcessIAP, which grants in that call, once per
// transaction: the no-ads flag and (for the bonus product) the bundle are
// set and saved together, in the frame of the grant, before any screen is
// told. The screens only show the outcome (the bundle's flight, the success
// popup); none of them grants, however many are open.
//
// One manager for the run, an engine service (Instance()).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Rewards.h"
#include "services/offers/noads/NoAdsRecords.h"

namespace engine {
class Engine;
}

namespace offers::noads {

// What the offer asks of the rest of the game (INoAdsWrapper); each member
// is the game's own unless a test replaces it.
struct NoAdsBinding {
  // The player would get an interstitial now: the interstitial unlock level
  // reached and the lifetime spend below the customised threshold.
  std::function<bool()> canShowInterstitialAds;
  std::function<bool()> hasInternetConnection;
  std::function<void()> showNoInternetPopup;
  std::function<void()> playButtonPressSfx;
  std::function<void()> saveToCloud;
  std::function<void(const std::string& attrib2)> trackAnalytics;
  // Starts the store's purchase of the product (the loading cover, the
  // store's start when needed).
  std::function<void(const std::string& skuId)> buy;
  // The store's localised price; empty while it has none.
  std::function<std::string(const std::string& skuId)> localizedPrice;
  // The store learns of products named after it started.
  std::function<void(const std::vector<std::string>& skuIds)> fetchProducts;
  // The popup queue: the main popup's entry joins it and its switch is set.
  std::function<void()> queueAutoPopup;
};
NoAdsBinding GameBinding();

// The game's interstitial decision for the offer, from its parts: the
// player level against the interstitials' unlock level, and the lifetime
// spend against the customised threshold.
bool InterstitialsWouldShow(int playerLevel, int unlockAtXp, float totalUsdSpent, double usdThreshold);

class NoAdsManager {
 public:
  explicit NoAdsManager(NoAdsBinding binding = GameBinding());

  static NoAdsManager* Instance();
  static void InstallForRun(engine::Engine& engine);

  const LiveOpsData& liveOpsData() const { return liveOpsData_; }
  const ProgressionData& progression() const { return progression_; }
  NoAdsBinding& binding() { return binding_; }

  // Takes the live-ops handler's record and reloads the saved progression.
  // Product ids the store did not know yet are fetched; empty ones are
  // logged and nothing is sold under them.
  void SetData();
  // Takes a record directly (the handler hands each new one here).
  void TakeRecord(const LiveOpsData& record);

  // The feature is on and the player has not bought it (logged).
  bool IsEventActive();
  // IsEventActive, interstitials would show, and the bonus bundle exists;
  // all three are asked every time.
  bool CanShowNoAds();
  bool CanShowAutoPopup();
  // The player owns no-ads: interstitials stop, whatever the switch says
  // later (a purchase is never taken back by a remote switch).
  bool IsNoAdsPurchased() const { return progression_.isNoAdsPurchased; }

  // The bonus bundle's rewards, and its coins and gems (0 for a missing kind).
  std::vector<contracts::RewardsData> BonusRewards() const;
  bool IsRewardDataAvailable() const;
  std::pair<int, int> GetRewardValues() const;

  // The product is a no-ads product the manager pays now: the primary, or
  // the bonus while its bundle exists and has not been granted.
  bool PaysFor(const std::string& skuId) const;
  // The store's purchase chain: true when the product was a no-ads product,
  // granted in this call (see above).
  bool TryProcessIAP(const std::string& skuId);

  // A no-ads reward of another feature (`source` names it in the log): the
  // no-ads flag is set and saved as a purchase sets it; no bundle comes with
  // it. True once the player owns no-ads (also when they already did).
  bool GrantNoAdsReward(const std::string& source);

  // A buy tap of a screen: refused offline (the no-internet popup), else the
  // store's purchase starts. Nothing is granted here.
  void InitiatePurchase(const std::string& skuId);
  // The price to show: the store's, else the offer's default text.
  std::string PriceFor(const std::string& skuId, const std::string& defaultValue) const;

  // Asked whenever an interstitial closes: the automatic popup is queued at
  // most once per run.
  void CheckAndEnableAutoPopup();

  void SaveData(bool syncToCloud);
  // The cloud copy's record and its restore: a restore never takes back a
  // purchase or a granted bundle the device knows of; a text that does not
  // read changes nothing.
  std::string ProgressDataJson() const;
  void RestoreProgressData(const std::string& json);
  // A fresh record, saved and synced (the developer panel's reset).
  void ResetProgression();

  bool isAutoPopupShownForSession = false;
  bool isInSameSession = false;

 private:
  void LoadData();
  void GrantBonusBundle();

  NoAdsBinding binding_;
  LiveOpsData liveOpsData_;
  ProgressionData progression_;
  std::vector<std::string> fetchedIds_;
};

}  // namespace offers::noads
