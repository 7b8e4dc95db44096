#pragma once
// The pack prediction panel (PackPrediction), shown with the mini store when
// the player lacks coins or gems: the screen that found the shortfall
// records the currency (Global::packType) and the amount (Global::amountNeeded),
// and the panel recommends one store pack: the first coin or gem pack of the
// catalogue whose reward exceeds the shortfall (the largest when none does),
// or the catalogue's first combo pack for a combo shortfall. Its buy button
// only asks the store; the store's purchase chain grants the pack once the
// back end has validated it, and the panel then plays the reward trail.
//
// It also writes the player's spending profile to "/PreData.txt" in the
// persistent data folder (PopulateData) and reads a prediction answer
// (EnablePacks); nothing in the game sends the one or asks for the other.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "services/store/catalogue/IapBundleData.h"
#include "state/global/GlobalTypes.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace offers::pitch {

using store::catalogue::BundleData;
using store::catalogue::ComboBundleData;

// A pack's first reward (its rewards ordered by kind); none when its reward
// id does not resolve.
std::optional<contracts::RewardsData> FirstReward(const BundleData& pack);

// The recommended single-currency pack for a shortfall of requiredAmt: of the
// packs whose packType names the wanted type ("CoinsPack", "GemsPack"), the
// first whose first reward is strictly greater than requiredAmt, else the
// last of them; none when no pack has that type.
std::optional<BundleData> FetchPack(
    const std::vector<BundleData>& packs, PackType type, int requiredAmt,
    const std::function<std::optional<contracts::RewardsData>(const BundleData&)>& firstReward = FirstReward);

// The price shown on a tile: the store's localized price of the pack's
// product when the store is ready and knows one, else "$" and the pack's
// default price with two decimals ("$4.99").
std::string PackPriceText(const BundleData& pack, bool storeReady, const std::string& localizedPrice);

// The spending profile written to "/PreData.txt"; every value is a text.
struct PlayerData {
  TRV_JSON_FIELDS(PlayerData, days_to_first_purchase, coin_wallet, gem_wallet, number_of_days_played,
                  number_of_days_played_last_7days_of_purchase, days_bw_installed_and_played_date, location, level,
                  device_type, player_xp_level)
  std::string days_to_first_purchase = "0";
  std::string coin_wallet = "0";
  std::string gem_wallet = "0";
  std::string number_of_days_played = "0";
  std::string number_of_days_played_last_7days_of_purchase = "0";
  std::string days_bw_installed_and_played_date = "0";
  std::string location = "0";
  std::string level = "0";
  std::string device_type = "0";
  std::string player_xp_level = "0";
};

// The profile of the player now (nowTimestamp in the game's timestamp seconds).
PlayerData BuildPlayerData(int64_t nowTimestamp);
// The file's path: the persistent data folder plus "/PreData.txt".
std::string PredictionDataPath();

// A prediction answer: the amount paid and the pack type ("location",
// "combo", "coin" or "gem").
struct PredictionResponse {
  TRV_JSON_FIELDS(PredictionResponse, amount_paid, pack_type)
  double amount_paid = 0;
  std::string pack_type;
};

// The store's price points, in this order.
inline constexpr double kPackPricePoints[] = {0.99, 2.99, 4.99, 9.99, 19.99, 99.99};
// The store's price list index of a price point paid; position 5 is recorded
// as 6. None when the amount is not exactly one of the price points.
std::optional<int> PricePointIndex(double amountPaid);

class PackPrediction : public engine::Behaviour {
  TRV_COMPONENT(PackPrediction, "PackPrediction")
 public:
  // The loading indicator, the single-currency tile and the combo tile.
  engine::Ref<engine::GameObject> packLoading;
  engine::Ref<engine::GameObject> coinNGemTile;
  engine::Ref<engine::ui::Image> coinNGemImage;
  engine::Ref<engine::ui::Text> coinNGemValue;
  engine::Ref<engine::ui::Text> coinNGemPrice;
  engine::Ref<engine::GameObject> comboTile;
  engine::Ref<engine::ui::Text> comboPackPrice;
  engine::Ref<engine::ui::Text> comboPackCoinValue;
  engine::Ref<engine::ui::Text> comboPackGemValue;

  std::vector<double> packValue;
  int indexToBuy = -1;
  // The product of the pack shown; empty while none is.
  std::string skuName;

  void OnEnable() override;
  void OnDisable() override;
  void SetLocalizedPrices();
  // Shows the pack for the recorded shortfall; the loader stays when none is found.
  void ShowPack();
  void BuyPack();
  void OnPurchaseCallback(std::string sku);
  // Writes "/PreData.txt"; false when the write failed (logged).
  bool PopulateData();
  void EnablePacks(const std::string& response);

 private:
  bool ShowSinglePack(const BundleData& pack);
  bool ShowComboPack(const ComboBundleData& pack);
  std::string PriceText(const BundleData& pack) const;
  int pricesListener_ = 0;
  int purchaseListener_ = 0;
};

}  // namespace offers::pitch
