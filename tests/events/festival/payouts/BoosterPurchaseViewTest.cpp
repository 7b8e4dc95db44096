// The booster purchase popup as the festival's view service opens it: the
// booster on offer and its price, the gems taken for the record's uses, the
// store's gem packs when the gems are short (the popup left open, nothing
// taken) and the closing that tells the jukebox button and the objective
// popup to redraw.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Event.h"
#include "events/festival/payouts/PayoutsFixture.h"
#include "events/festival/ui/BoosterPurchaseView.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::festival {
namespace {

namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
using contracts::BoosterType;

// The store's screen as the popup asks it for its gem packs.
struct GemPacks : contracts::Store {
  std::vector<int> tabs;
  void OnClickChooseInApp(int buttonIndex) override { tabs.push_back(buttonIndex); }
};

class BoosterPurchaseViewTest : public FestivalPayoutsTest {
 protected:
  BoosterPurchaseViewTest() : FestivalPayoutsTest("festival-booster-view") {}
  void SetUp() override {
    FestivalPayoutsTest::SetUp();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    festivalviews::RegisterBoosterPurchaseTemplate();
    engine().SetService<contracts::Store>(gemPacks);
    closings = 0;
    fui::BoosterPurchase::OnReturnBack().Add(countClosing);
  }
  void TearDown() override {
    fui::BoosterPurchase::OnReturnBack().Remove(countClosing);
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    FestivalPayoutsTest::TearDown();
  }
  fui::BoosterPurchase* Open(BoosterType type) {
    fui::RvfUiManager& ui = fui::RvfDependencies::RvfUiManager();
    ui.OpenBoosterPurchasePopup(type);
    return ui.ViewAs<fui::BoosterPurchase>(fui::FestivalViewSlot::boosterPurchase);
  }
  static std::vector<bool> PanelsShown(const fui::BoosterPurchase& view) {
    std::vector<bool> shown;
    for (const auto& b : view.boosters) shown.push_back(b.boosterParent->activeSelf());
    return shown;
  }

  std::shared_ptr<GemPacks> gemPacks = std::make_shared<GemPacks>();
  static inline int closings = 0;
  engine::Delegate<> countClosing{[] { ++closings; }};
};

TEST_F(BoosterPurchaseViewTest, ThePopupOffersItsBoosterAndBuysItWithTheRecordsGems) {
  FestivalProgress::SetJukeBoxRemainingUse(1);
  fui::BoosterPurchase* view = Open(BoosterType::Jukebox);
  ASSERT_NE(view, nullptr) << "the slot's template carries no booster purchase view";
  EXPECT_TRUE(view->IsOpen());
  EXPECT_EQ(view->txtBuyPrice->text(), "20");
  EXPECT_EQ(PanelsShown(*view), (std::vector<bool>{false, true})) << "the No-Burn panel shows for a jukebox";
  EXPECT_EQ(view->boosters[1].txtBoosterCount->text(), "x1");

  GameManagerWallet::set_TG(20);
  view->OnPurchaseButtonTap();
  EXPECT_EQ(GameManagerWallet::TG(), 0);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 4);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(closings, 1);

  // The same view, for the other booster.
  GameManagerWallet::set_TG(25);
  EXPECT_EQ(Open(BoosterType::NoBurn), view);
  EXPECT_EQ(PanelsShown(*view), (std::vector<bool>{true, false}));
  view->OnPurchaseButtonTap();
  EXPECT_EQ(GameManagerWallet::TG(), 5);
  EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), 1);
  EXPECT_TRUE(gemPacks->tabs.empty());
}

TEST_F(BoosterPurchaseViewTest, TooFewGemsOpenTheStoresGemPacksAndTakeNothing) {
  GameManagerWallet::set_TG(19);
  fui::BoosterPurchase* view = Open(BoosterType::Jukebox);
  ASSERT_NE(view, nullptr);
  view->OnPurchaseButtonTap();
  EXPECT_EQ(gemPacks->tabs, std::vector<int>{1});
  EXPECT_EQ(GameManagerWallet::TG(), 19);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 0);
  EXPECT_TRUE(view->IsOpen()) << "the popup waits behind the store";
  EXPECT_EQ(closings, 0);

  // Closed by its cross or the back key: told once, nothing bought.
  fui::RvfDependencies::RvfUiManager().OnBack();
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(GameManagerWallet::TG(), 19);
}

}  // namespace
}  // namespace events::festival
