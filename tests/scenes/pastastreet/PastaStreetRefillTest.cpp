// The cheesecake running out in a pasta level and bought again: the last
// slice is served, the refill button appears beside the empty tray, a tap on
// it opens the refill popup at the refill's price, the popup's buy button
// pays the gems and fills the tray, and the next customer who orders a
// cheesecake is served from it.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "progression/upgrades/refills/LevelRefillPopup.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace pastastreettest {
namespace {

int ChangedPixels(const engine::Image& a, const engine::Image& b) {
  if (a.width() != b.width() || a.height() != b.height()) return 0;
  int changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const engine::Rgba p = a.at(x, y), q = b.at(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
    }
  return changed;
}

class PastaStreetRefillTest : public PastaStreetTest {
 protected:
  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    LevelPauseGuard::ResetForTests();
  }

  engine::InputDriver keys{kFrame};

  int ShownSlices() const {
    int n = 0;
    for (GameObject* piece : street.cheeseCakePieces) n += piece->activeSelf() ? 1 : 0;
    return n;
  }
  GameObject* AShownSlice() const {
    for (GameObject* piece : street.cheeseCakePieces)
      if (piece->activeSelf()) return piece;
    return nullptr;
  }
  // Frames until customer `id` shows its dessert order.
  bool DessertOrdered(int id) const {
    GameObject* character = CharacterOf(id);
    auto* move = character ? character->GetComponent<MoveCustomer>() : nullptr;
    return move && move->customerOrderedSpecialItem && !move->customerOrderedSpecialItem->empty() &&
           move->customerOrderedSpecialItem->front().isOrdered && !move->customerOrderedSpecialItem->front().isServed;
  }
  // Frames until one of `ids` shows its dessert order; that one, or -1.
  int UntilDessertOrdered(const std::vector<int>& ids) {
    int found = -1;
    PlayUntil(
        [&] {
          for (int id : ids)
            if (DessertOrdered(id)) found = id;
          return found >= 0;
        },
        1200);
    return found;
  }
  // A slice carried from the tray to the customer of record `id`.
  void ServeSliceTo(int id) {
    GameObject* customer = CharacterOf(id);
    ASSERT_NE(customer, nullptr);
    GameObject* slice = AShownSlice();
    ASSERT_NE(slice, nullptr);
    touch.DownWorld(slice->transform()->position());
    ASSERT_TRUE(street.kitchen->selectedObject) << "the slice is in the hand";
    touch.DragToWorld(FingerFor(customer->transform()->position()));
    touch.Hold(2);
    touch.Up();
  }
};

TEST_F(PastaStreetRefillTest, TheLastSliceIsServedTheTrayRefilledFromThePopupAndTheNextCustomerServed) {
  Global::set_IsSpecialItem_2_Unlocked(1);
  Global::set_SI_2_Count(1);
  GameManagerWallet::set_TG(5);
  // Eight customers, a quarter or more of whom also want a cheesecake.
  std::vector<std::string> rows;
  for (int i = 0; i < 8; ++i) rows.push_back(std::to_string(i) + ",1,40," + std::to_string(4 * i) + ",0");
  WriteLevel(25, 200, 100, rows);
  Build();
  ASSERT_NE(street.refills, nullptr);
  PlayUntilStarted();
  ASSERT_EQ(ShownSlices(), 1);
  std::vector<int> wanting;
  for (size_t i = 0; i < street.customerHandler->customerDetails.size(); ++i)
    if (street.customerHandler->customerDetails[i]->isOrderedSpecialItem) wanting.push_back(static_cast<int>(i));
  ASSERT_GE(wanting.size(), 2u) << "two customers want a cheesecake";
  const int first = UntilDessertOrdered(wanting);
  ASSERT_GE(first, 0);
  wanting.erase(std::find(wanting.begin(), wanting.end(), first));

  ServeSliceTo(first);
  EXPECT_TRUE(street.customerHandler->customerDetails[static_cast<size_t>(first)]->isServedSpecialItem);
  EXPECT_EQ(Global::SI_2_Count(), 0);
  EXPECT_EQ(ShownSlices(), 0);
  ASSERT_TRUE(street.refillButton->activeSelf()) << "the empty tray offers its refill";

  Step(2, kFrame);
  const engine::Image closed = Shoot("pasta_street_refill_button");
  touch.Tap("CheeseCakeRefillButton");
  InGameState* screen = street.inGameState;
  ASSERT_TRUE(screen->refillPopup->activeInHierarchy());
  EXPECT_EQ(screen->refillButtonGemCostText->text(), "1") << "the cheesecake at level 0";
  Step(2, kFrame);
  const engine::Image shot = Shoot("pasta_street_refill_popup");
  EXPECT_GT(ChangedPixels(closed, shot), 260 * 150 / 2) << "the popup and its buy button are drawn";

  auto* buy = screen->refillButton->GetComponent<engine::ui::Button>();
  ASSERT_NE(buy, nullptr);
  buy->onClick.Invoke();
  EXPECT_EQ(GameManagerWallet::TG(), 4);
  EXPECT_EQ(Global::SI_2_Count(), 8);
  EXPECT_EQ(ShownSlices(), 8) << "the tray is filled in the level";
  EXPECT_FALSE(screen->refillPopup->activeSelf());
  EXPECT_FALSE(street.refillButton->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  const int second = UntilDessertOrdered(wanting);
  ASSERT_GE(second, 0);
  ServeSliceTo(second);
  EXPECT_EQ(Global::noOfCheeseCakeServedInALevel, 2) << "the refilled tray serves the next cheesecake";
  EXPECT_EQ(Global::SI_2_Count(), 7);
  EXPECT_EQ(ShownSlices(), 7);
}

// Regression: in the street scene no text popup comes to give a paused level
// back, so a refill short of gems froze the level for good; and a tap that
// answered nothing but the refused sound left the player guessing. The store
// opens over the paused level on its gem page, and leaving it gives the level
// back.
TEST_F(PastaStreetRefillTest, ARefillShortOfGemsOpensTheStoreAndLeavingItGivesTheLevelBack) {
  Global::set_IsSpecialItem_2_Unlocked(1);
  Global::set_SI_2_Count(0);
  GameManagerWallet::set_TG(0);
  WriteLevel(25, 150, 100, {"0,1,90,0,11"});
  Build();
  PlayUntilStarted();
  auto* buy = street.inGameState->refillButton->GetComponent<engine::ui::Button>();
  ASSERT_NE(buy, nullptr);
  buy->onClick.Invoke();
  EXPECT_EQ(Global::SI_2_Count(), 0);
  Step(2, kFrame);
  ASSERT_EQ(street.host->currentStateID, StateID::StoreMenuState) << "the shortage says nothing";
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level runs on under the store";

  for (int i = 0; i < 8 && street.host->currentStateID == StateID::StoreMenuState; ++i) {
    keys.KeyPress(engine::KeyCode::Escape);
    Step(1, kFrame);
  }
  ASSERT_NE(street.host->currentStateID, StateID::StoreMenuState) << "the back key does not leave the store";
  Step(2, kFrame);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  const float before = engine::Time::time();
  Step(4, kFrame);
  EXPECT_GT(engine::Time::time(), before) << "the level's clock runs";
}

}  // namespace
}  // namespace pastastreettest
