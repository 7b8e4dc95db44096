#pragma once
// The festival's payouts on the events' kit: the game's own store road
// against the in-process back end (its store selling the pass and the five
// booster packs), the festival's serving object and purchases, the reward
// model paying into the wallet and the festival's counters, and a reward
// table the test holds.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "events/festival/FestivalProgress.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/FestivalRecords.h"
#include "events/festival/FestivalService.h"
#include "events/kit/EventTestKit.h"
#include "services/rewards/RewardsService.h"
#include "services/store/StoreService.h"

namespace events::festival {

using contracts::RewardDataType;

inline RewardData Booster(RewardDataType type, int value) {
  RewardData r;
  r.rewardType = type;
  r.value = value;
  return r;
}

struct Pack {
  const char* sku;
  int noBurn;
  int jukebox;
};
inline constexpr Pack kPacks[] = {{"4_booster_pack", 2, 2},
                                  {"6_boosters_pack", 3, 3},
                                  {"10_boosters_pack", 4, 6},
                                  {"20_boosters_pack", 10, 10},
                                  {"30_boosters_pack", 15, 15}};

// The reward table's pack contents as the booster tab shows them.
inline RvfPhaseRewardData PackTable() {
  RvfPhaseRewardData table;
  for (const Pack& p : kPacks) {
    RvfSkuContent content;
    content.skuName = p.sku;
    content.values = {Booster(RewardDataType::NoBurn, p.noBurn), Booster(RewardDataType::JukeBox, p.jukebox)};
    table.skuData.skuContents.push_back(content);
  }
  return table;
}

inline std::vector<offer_kit::SoldProduct> Sold() {
  std::vector<offer_kit::SoldProduct> sold = {{"battle_pass_purchase", "Golden Key", 4990000},
                                              {"golden_key_discounted_price", "Golden Key", 2990000}};
  for (const Pack& p : kPacks) sold.push_back({p.sku, p.sku, 990000});
  return sold;
}

class FestivalPayoutsTest : public event_kit::EventKitTest {
 protected:
  explicit FestivalPayoutsTest(std::string label) : EventKitTest(std::move(label), Sold()) {}
  void SetUp() override {
    EventKitTest::SetUp();
    engine().SetService<contracts::Festival>(festival);
    engine().SetService<contracts::Rewards>(std::make_shared<rewards::RewardsService>());
    StartRun();
  }
  // The festival joins the run's store, which starts.
  void StartRun() {
    FestivalPurchases::InstallForRun(engine());
    FestivalPurchases::Instance()->SetRewardTable([this] { return table; });
    ASSERT_TRUE(store.Start()) << "the store did not start";
  }
  // The run ends (its store objects gone, whatever they were waiting for)
  // and the next one starts on the same device.
  void KillAndRestart() {
    ::store::InstallStoreForRun(engine());
    StartRun();
  }
  // The same, the store not started yet.
  void KillAndRestartWithoutStore() {
    ::store::InstallStoreForRun(engine());
    FestivalPurchases::InstallForRun(engine());
    FestivalPurchases::Instance()->SetRewardTable([this] { return table; });
  }
  static int NoBurn() { return FestivalProgress::NoBurnRemainingUse(); }
  static int Jukebox() { return FestivalProgress::JukeBoxRemainingUse(); }
  contracts::Festival& Festival() { return contracts::Get<contracts::Festival>(); }

  std::shared_ptr<FestivalService> festival = std::make_shared<FestivalService>();
  // The reward table the run holds (the tests change it).
  std::optional<RvfPhaseRewardData> table = PackTable();
};

}  // namespace events::festival
