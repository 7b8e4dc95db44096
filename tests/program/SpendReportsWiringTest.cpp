// The spend reports in the running program: each spend a player makes on the
// menus' screens (the kitchen and exterior upgrades, the special items, a
// street) and the rewards model's deduction reaches the one
// analytics front the program installed as one currency_sunk, an event per
// currency moved, with its own sink, item, level and amounts. The spends run
// one after the other, so a spend that names no item or level of its own
// comes right after one that did: it must not carry the earlier one's.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/core/Engine.h"
#include "program/ProgramInProcess.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/RecordingOutlets.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

using programtest::Screen;

class SpendReportsWiringTest : public programtest::ProgramInProcessTest {
 protected:
  SpendReportsWiringTest() : ProgramInProcessTest("spend-reports-wiring", "SpendReportsWiring#1") {}

  void Open(StateID id) {
    MenuSystem::instance()->changeState(id, true);
    for (int i = 0; i < 8; ++i) engine_.Step(kFrame);
  }
  // The currency_sunk events sent since `from`, each as "sink | item | level
  // | currency amount" ("currency none" for a spend of nothing).
  std::vector<std::string> SunkSince(size_t from) const {
    std::vector<std::string> out;
    const auto text = [](const analyticstest::SentEvent& e, const char* key) {
      const std::optional<analytics::AnalyticsValue> value = e.Value(key);
      return value ? analytics::ValueText(*value) : std::string("<absent>");
    };
    for (size_t i = from; i < outlets_->gameStateLabs.size(); ++i) {
      const analyticstest::SentEvent& e = outlets_->gameStateLabs[i];
      if (e.name != "currency_sunk") continue;
      const std::string amount = e.Value("currency_Spent") ? text(e, "currency_Spent") : std::string("none");
      out.push_back(text(e, "sunk_type") + " | " + text(e, "upgrade_Name") + " | " +
                    text(e, "itemCurrentUpgradeLevel") + " | " + text(e, "currency_id") + " " + amount);
    }
    return out;
  }

  static constexpr float kFrame = 1.0f / 30.0f;
  std::shared_ptr<analyticstest::RecordingOutlets> outlets_ = std::make_shared<analyticstest::RecordingOutlets>();
};

TEST_F(SpendReportsWiringTest, EachSpendSendsOneReportWithItsOwnSinkItemLevelAndAmounts) {
  programtest::ReturningPastaPlayer(3, 4, 3);
  pastastreet::MarkLessonsDone();
  Global::set_IsDemoLevelCompleted(true);
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  ASSERT_TRUE(ReachTheMenus()) << "stuck on screen " << static_cast<int>(Screen());
  analytics::AnalyticsManager* front = analytics::AnalyticsManager::instance();
  ASSERT_NE(front, nullptr) << "the program installed no analytics manager";
  front->set_outlets(outlets_);
  GameManagerWallet::set_TC(500000);
  GameManagerWallet::set_TG(5000);
  Global::cityID = 0;

  struct Case {
    const char* what;
    std::function<void()> spend;
    std::vector<std::string> sunk;
  };
  // In the order a player could make them: each follows one that named
  // another item and level.
  const Case cases[] = {
      {"an exterior item bought",
       [this] {
         Open(StateID::ExteriorUpgradeState);
         ExteriorUpgradeState::instance()->OnClickItemSelect(0);
         ExteriorUpgradeState::instance()->OnClickBuyItem();
       },
       {"External Upgrade | Loc1_tables_Lev1 | 1 | Coins 300"}},
      {"its install finished now for gems",
       [] { ExteriorUpgradeState::instance()->OnClickInstantInstall(); },
       {"Speed Up for External Upgrade | Loc1_tables_Lev1 | 1 | Gems 2"}},
      {"an ingredient bought on the kitchen screen",
       [this] {
         Open(StateID::UpgradeMenuState);
         UpgradeMenuState::instance()->OnIngredientsBuyClick(0);
       },
       {"Ingredient_Upgrade | Loc1_Pasta_Lev1 | 1 | Coins 120"}},
      {"an appliance bought there",
       [] { UpgradeMenuState::instance()->OnApplianceBuyClick(2); },
       {"Equipment_Upgrade | Loc1_Coffee Machine_Lev1 | 1 | Coins 250"}},
      {"the cheesecake tray refilled",
       [] {
         Global::set_IsSpecialItem_2_Unlocked(1);
         Global::set_SI_2_Count(0);
         Global::set_isRanOutOfCheeseOnBoardingDone(true);
         SpecialItems::RefillSpecialItem2();
       },
       {"Special Item Purchase During Gameplay | Loc1_CheeseCake | 0 | Gems 1"}},
      {"the rewards model's deduction, which names its price",
       [] {
         contracts::RewardsData ticket;
         ticket.rewardType = contracts::RewardDataType::Gems;
         ticket.rewardValue = 5;
         ticket.rewardID = "tower_ticket";
         contracts::Get<contracts::Rewards>().DeductCurrencies({ticket}, "Tower Entry");
       },
       {"Tower Entry | tower_ticket | 0 | Gems 5"}},
      {"the first special item unlocked",
       [] { SpecialItems::UnlockSpecialItems(4); },
       // Free on this street: a spend of nothing, reported as one.
       {"Ingredient_Upgrade | Loc1_CheeseCake | 0 | Coins none"}},
      {"a street unlocked on the city map",
       [this] {
         Open(StateID::CitySelectionState);
         Global::cityID = 1;
         CitySelectionState::instance()->OnClickUnlockCityButton();
       },
       {"Location Unlock | Pizza Street | 0 | Coins 5000", "Location Unlock | Pizza Street | 0 | Gems 10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The level-up an earlier spend brought has been seen.
    Global::set_isPlayerLevelUp(false);
    const size_t from = outlets_->gameStateLabs.size();
    c.spend();
    EXPECT_EQ(SunkSince(from), c.sunk);
  }
}

}  // namespace
