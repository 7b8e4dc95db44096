#pragma once
// What the web shop's screens read of the web shop's orders and of the
// account: the current configuration record, the saved order progress and
// the player's account. The orders' side (XsollaManager, XsollaProgress and
// XsollaFirebaseDataHandler) puts its answer in place with SetWebShopGame
// when it is installed; until then the feature reads as switched off, so no
// bundle is fetched and no screen, slot or onboarding step shows.

#include <memory>
#include <string>
#include <vector>

#include "contracts/Rewards.h"

namespace store::webshopui {

// The fields of the web shop's configuration record the screens read.
struct XsollaScreenRecord {
  bool enableFeature = false;
  int unlockAtXp = 6;
  std::string bundleVersion = "V_1.0";
  std::string rewardScreenPopupName = "Canvas_XsollaRewards";
  std::string iapScreenPopupName = "XsollaIAPPack";
  std::string corvaneScreenPopupName = "Canvas_CVPopup";
  // The web shop's page; the slot opens it only when it is an https address.
  std::string siteUrl;
};

class IWebShopGame {
 public:
  virtual ~IWebShopGame() = default;
  // The record in use now (read again on every call: a fresh remote value
  // reaches the next use).
  virtual XsollaScreenRecord Record() = 0;
  // enableFeature and the player level at least unlockAtXp.
  virtual bool IsFeatureActive() = 0;
  // The coins and gems of the granted orders not shown yet; marks them shown.
  virtual std::vector<contracts::RewardsData> GetRewardsToDisplay() = 0;
  virtual void SaveProgress(bool syncToCloud) = 0;
  // Reloads the saved progress (the onboarding handlers do when enabled).
  virtual void LoadProgress() = 0;
  virtual bool isHudIntroDone() = 0;
  virtual bool isPackIntroDone() = 0;
  // Raises the reward screen's entry of the popup queue when it has orders to show.
  virtual void CheckAndEnableXsollaPopup() = 0;
  // The player has an account id from the account's login reply.
  virtual bool IsLoggedIn() = 0;
};

// The answer while the orders' side is not installed: everything off.
class NoWebShopGame : public IWebShopGame {
 public:
  XsollaScreenRecord Record() override { return {}; }
  bool IsFeatureActive() override { return false; }
  std::vector<contracts::RewardsData> GetRewardsToDisplay() override { return {}; }
  void SaveProgress(bool) override {}
  void LoadProgress() override {}
  bool isHudIntroDone() override { return false; }
  bool isPackIntroDone() override { return false; }
  void CheckAndEnableXsollaPopup() override {}
  bool IsLoggedIn() override { return false; }
};

// The run's answer (never null); null puts NoWebShopGame back.
IWebShopGame& WebShopGame();
void SetWebShopGame(std::shared_ptr<IWebShopGame> game);

}  // namespace store::webshopui
