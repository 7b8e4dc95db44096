#pragma once
// The web shop's order progress: the game's own record of every order the
// account back end listed, with three marks each (granted, redeemed, shown),
// and the feature's two onboarding marks. Only the stored order id keeps an
// order from being granted twice, so a grant and its claimed mark are always
// written together (see XsollaProgressManager::GrantAndSave).
//
// Saved as JSON under "xsollaPlayerProgression"; the cloud snapshot carries
// the same text.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "core/savedkeys/SavedKeys.h"
#include "services/store/webshop/XsollaRecords.h"

namespace Corvane::Xsolla::Manager {

// Turns an item's sku into a reward kind. The comparison is exact: "gems" and
// "Coins" are the only kinds; "Gems" or "coins" give none.
class XsollaRewardFactoryHandler {
 public:
  class IReward {
   public:
    virtual ~IReward() = default;
    virtual contracts::RewardsData CreateReward(int quantity) const = 0;
  };
  class GemReward final : public IReward {
   public:
    contracts::RewardsData CreateReward(int quantity) const override;
  };
  class CoinReward final : public IReward {
   public:
    contracts::RewardsData CreateReward(int quantity) const override;
  };

  // Null for an unknown sku.
  const IReward* GetReward(std::string_view sku) const;

 private:
  GemReward gems_;
  CoinReward coins_;
};

// What a grant does to the game: pay the rewards into the wallet (with the
// HUD refreshed and analytics on), and count a paid order's price and
// purchase. The program wires them to the game; tests to their fakes.
struct XsollaGrantPorts {
  std::function<void(const std::vector<contracts::RewardsData>&)> giveRewards;
  std::function<void(double orderAmount)> trackUsdSpent;
  std::function<void()> countPurchase;
};

}  // namespace Corvane::Xsolla::Manager

namespace Corvane::Xsolla::Model {

struct XsollaProgressData {
  TRV_JSON_FIELDS(XsollaProgressData, xsollaOrderInfos, isHudIntroDone, isPackIntroDone)
  std::vector<XsollaOrderInfo> xsollaOrderInfos;  // in the order first received
  bool isHudIntroDone = false;
  bool isPackIntroDone = false;

  // False (and nothing added) when an order with that id is stored.
  bool TryAddOrder(const XsollaOrder& order);
  bool HasOrder(const XsollaOrder& order) const;
  // Grants every order not granted yet, in list order, and marks it granted.
  // Writes nothing by itself: see XsollaProgressManager::GrantAndSave.
  void DistributeUnclaimedRewards(const Manager::XsollaGrantPorts& ports);
  // Ids of the orders not redeemed yet, in stored order.
  std::vector<int32_t> GetUnRedeemedOrders() const;
  std::vector<XsollaOrderInfo> GetUnShownOrders() const;
  // The rewards of the granted orders not shown yet, one entry per item (not
  // merged), marking those orders shown; an order not granted stays unshown.
  std::vector<contracts::RewardsData> GetRewardsToDisplay();
  // Marks the listed stored orders redeemed; ids not stored change nothing.
  void RedeemOrder(const std::vector<int32_t>& orderIds);
  // Drops every order that is granted, redeemed and shown.
  void CleanUpOrderInfo();

  // The currency rewards of one order's items, with no tracking values.
  static std::vector<contracts::RewardsData> RewardsOf(const XsollaOrder& order);
};

}  // namespace Corvane::Xsolla::Model

namespace Corvane::Xsolla::Manager {

class IXsollaProgressManager {
 public:
  virtual ~IXsollaProgressManager() = default;
  virtual Model::XsollaProgressData& ProgressionData() = 0;
  virtual void set_ProgressionData(Model::XsollaProgressData data) = 0;
  virtual void LoadData() = 0;
  virtual void SaveData(bool SynToCloud) = 0;
};

class XsollaProgressManager final : public IXsollaProgressManager {
 public:
  static constexpr std::string_view xsollaPlayerProgressionPP = "xsollaPlayerProgression";

  // Loads the saved record and drops the fully processed orders.
  explicit XsollaProgressManager(std::function<void()> saveToCloud = {});

  Model::XsollaProgressData& ProgressionData() override { return data_; }
  void set_ProgressionData(Model::XsollaProgressData data) override { data_ = std::move(data); }
  // A missing or blank text gives an empty record. A text that does not read
  // as the record also gives an empty record for the run, but stays saved
  // (and is logged) until the record is next written, so a damaged save is
  // kept for a look rather than wiped at load.
  void LoadData() override;
  void SaveData(bool SynToCloud) override;

  // Adds the new orders, grants every order not granted yet and writes the
  // wallet's change and the record in one commit of the preference store, so
  // a kill at any point leaves either both or neither. Returns the ids added.
  std::vector<int32_t> GrantAndSave(const std::vector<Model::XsollaOrder>& orders, const XsollaGrantPorts& ports);

  // The saved text as the cloud snapshot carries it, and a restore of it
  // (saved on the device without a cloud push). A text that does not read
  // as the record changes nothing.
  std::string ProgressText() const;
  bool RestoreFromText(std::string_view json);

 private:
  Model::XsollaProgressData data_;
  std::function<void()> saveToCloud_;
};

// The web shop's saved keys: its order progress (the player's, carried by the
// cloud snapshot) and the cached remote record (the device's own).
// The first is the order progress.
inline constexpr SavedKey kWebShopKeyList[] = {
    {XsollaProgressManager::xsollaPlayerProgressionPP, SavedKeyScope::Progress},
    {"XsollaFirebaseData", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kWebShopKeys{"WebShop", kWebShopKeyList};

}  // namespace Corvane::Xsolla::Manager
