#pragma once
// What the festival sells for real money: the running event's pass (the
// golden key, under the remote record's full or discounted product id) and
// the five booster packs of the store's booster tab. Both are paid through
// the store's purchase road only: the road checks the receipt with the back
// end, asks the festival's two slots of the store's event receivers, and
// records the transaction in its ledger once paid, so a purchase is paid once
// whatever the store delivers again. The pass counts only while the store
// holds its validated purchase; the saved flag alone never opens the golden
// lists. A booster pack pays what the reward table's pack contents list,
// through the reward model, whose booster rewards come back to the
// festival's counters.
//
// One object per run (an engine service): it fills the store's slots and its
// price hook when installed, and keeps the hooks the festival's views listen
// to. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "events/festival/FestivalConfig.h"
#include "events/festival/FestivalRecords.h"

namespace engine {
class Engine;
}

namespace events::festival {

class FestivalPurchases {
 public:
  // The store's booster tab, in its order.
  static constexpr std::string_view kBoosterPackIds[] = {"4_booster_pack", "6_boosters_pack", "10_boosters_pack",
                                                         "20_boosters_pack", "30_boosters_pack"};
  static constexpr std::string_view kPassCategory = "Golden Key Purchase";

  // The run's object (null before InstallForRun or without an engine).
  static FestivalPurchases* Instance();
  // Makes the run's object, fills the store's festival slots and price hook.
  static void InstallForRun(engine::Engine& engine);

  // Where the booster packs' contents come from: the festival's reward
  // table as read now (the run's table, FestivalRewardData, unless a source
  // is set); none while no table was read (the packs are then not sold, and
  // a delivered one is left with the store).
  using RewardTableSource = std::function<std::optional<RvfPhaseRewardData>()>;
  void SetRewardTable(RewardTableSource source) { rewardTable_ = std::move(source); }
  std::optional<RvfPhaseRewardData> RewardTable() const;

  // --- The pass ---
  // The record's product ids, which the store sells the pass under.
  static bool IsPassProduct(const RvfFirebaseData& config, const std::string& sku);
  // The pass of the running event: its saved flag and the store's validated
  // purchase of either id.
  static bool IsGoldenKeyPurchased();
  // The store's road pays a validated pass: the flag saved in the event's
  // progress, the cloud copy asked once more, battlePassPurchased told.
  // False for a product that is not the pass.
  bool OnGoldenKeyPurchased(const std::string& sku);
  // The discounted pass is offered from goldenKeyDiscountEligibleDays after
  // the event's start (never with 0 days, never before an event started).
  static bool IsUserEligibleForGoldenKeyDiscount(const RvfFirebaseData& config, const RuvaneFestivalData& event,
                                                 int64_t nowMs);
  // The pass product the popup sells now.
  static std::string PassProductOnSale(const RvfFirebaseData& config, const RuvaneFestivalData& event, int64_t nowMs);

  // The pass popup's two price texts: the store's price text of the product
  // and, when the store's switch shows it, the higher price struck out: the
  // store's currency sign of that product before price + price x percent /
  // 100. Nothing while the store has not started or does not price it.
  struct PassPrices {
    std::string price;
    std::optional<std::string> struckOut;
  };
  static std::optional<PassPrices> PricesOf(const std::string& productId);

  // --- The booster packs ---
  static bool IsBoosterPack(const std::string& sku);
  // The pack's boosters, as the reward table lists them; nothing when the
  // table does not list the pack or lists no booster in it.
  std::optional<RvfSkuContent> PackContent(const std::string& sku) const;
  // Pays a validated pack through the reward model; false (nothing paid)
  // when the table does not list it.
  bool GrantBoosterPack(const std::string& sku);

  // --- Starting a purchase (the pass popup's and the booster tab's buttons) ---
  enum class Started {
    Bought,         // asked the store to sell it
    StoreStarting,  // the store client is starting (a booster pack waits for it)
    Offline,        // the no-internet popup, nothing bought
    AlreadyOwned,   // the pass is held; nothing happens
    EventClosed,    // the event is not running: the top festival popup closes
    NotSold,        // the product is not the festival's
  };
  Started BuyBattlePass();
  Started PurchaseBoosterItem(const std::string& productId);

  // The hooks: the pass was bought; the store wrote its prices anew.
  engine::Event<> battlePassPurchased;
  engine::Event<> OnChangeLocalizedPrices;

 private:
  void JoinTheStore();
  Started StartPurchase(const std::string& productId);

  RewardTableSource rewardTable_;
};

}  // namespace events::festival
