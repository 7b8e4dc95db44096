// Booking one matched serve the way every street books it: an item the
// order does not list changes nothing (logged when the street asks), the
// bill on both records (nothing in super-chef levels), the street's counters
// before or after the bill as it asks, patience given back while items are
// left, else the street's completion with the price, and the served items
// booked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace {

constexpr int kTea = 213;
constexpr int kSoup = 214;
constexpr int kCake = 215;

class BookServeTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    kitchen = AddMiniKitchen();
    tea = kitchenkit::ProductItem(scene, "Tea", {0, -2, 0}, kTea, 5, 2)->transform();
  }

  kitchenkit::Guest Seat(const std::vector<int>& order, float left = 20.0f, float full = 40.0f) {
    return kitchenkit::SeatGuest(scene, *handler, kitchen, scaleCustomers, 0, order, left, full,
                                 [](engine::GameObject*, int) {});
  }

  // The booking of a tea that writes down each step it was asked for, with
  // the live bill it saw at the count.
  streetkitchen::ServeBooking Tea(const kitchenkit::Guest& g) {
    streetkitchen::ServeBooking how;
    how.productId = kTea;
    how.patience = {0.0f, 10.0f, 15.0f};
    how.servedName = "tea";
    how.count = [this, live = g.live] { steps.push_back("count:" + std::to_string(live->billAmount)); };
    how.complete = [this](int c, int price) {
      steps.push_back("complete:" + std::to_string(c) + "," + std::to_string(price));
    };
    return how;
  }

  CustomerHandler* handler = nullptr;
  MiniKitchen* kitchen = nullptr;
  std::vector<ScaleCustomers> scaleCustomers;
  engine::Transform* tea = nullptr;
  std::vector<std::string> steps;
};

TEST_F(BookServeTest, AnItemTheOrderDoesNotListChangesNothingAndIsLoggedOnlyWhenAsked) {
  for (const char* refusedBy : {static_cast<const char*>(nullptr), "TeaKitchen"}) {
    SCOPED_TRACE(refusedBy ? refusedBy : "silent");
    log->Clear();
    steps.clear();
    kitchenkit::Guest g = Seat({kSoup, kCake});
    streetkitchen::ServeBooking how = Tea(g);
    how.refusedBy = refusedBy;
    Global::itemServed = "before";

    EXPECT_FALSE(streetkitchen::BookServe(g.figure->transform(), tea, how));
    EXPECT_TRUE(steps.empty());
    for (const CustomerDetailPtr& record : {g.live, g.total}) {
      EXPECT_EQ(record->numberOfItemOrdered, 2);
      EXPECT_EQ(record->billAmount, 0);
    }
    EXPECT_FLOAT_EQ(g.live->waitingTime, 20.0f);
    EXPECT_EQ(Global::itemServed, "before");
    EXPECT_EQ(log->Contains(engine::LogType::Warning, "[TeaKitchen] Delivery refused: dish 213"), refusedBy != nullptr);
  }
}

TEST_F(BookServeTest, AServeWithItemsLeftBillsBothRecordsAndGivesPatienceBack) {
  kitchenkit::Guest g = Seat({kSoup, kTea});
  ASSERT_TRUE(streetkitchen::BookServe(g.figure->transform(), tea, Tea(g)));

  EXPECT_EQ(steps, (std::vector<std::string>{"count:5"})) << "counted after the bill, no completion yet";
  for (const CustomerDetailPtr& record : {g.live, g.total}) {
    EXPECT_EQ(record->billAmount, 5);
    EXPECT_EQ(record->xp, 2);
  }
  EXPECT_EQ(g.live->numberOfItemOrdered, 1);
  EXPECT_FLOAT_EQ(g.live->waitingTime, 30.0f) << "one item left gives 10 seconds";
  EXPECT_EQ(Global::totalItemsOrdered, 2);
  EXPECT_EQ(Global::totalItemsServed, 1);
  EXPECT_EQ(Global::itemServed, "tea");
}

TEST_F(BookServeTest, TheLastOpenItemCompletesTheOrderWithItsPrice) {
  struct Case {
    const char* what;
    bool superChef;
    bool countBeforeBill;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"CountAfterTheBill", false, false, {"count:5", "complete:0,5"}},
      {"CountBeforeTheBill", false, true, {"count:0", "complete:0,5"}},
      {"SuperChefPaysNothing", true, false, {"count:0", "complete:0,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    steps.clear();
    Global::isSuperChefGameMode = c.superChef;
    kitchenkit::Guest g = Seat({kTea}, 35.0f, 40.0f);
    streetkitchen::ServeBooking how = Tea(g);
    how.countBeforeBill = c.countBeforeBill;

    ASSERT_TRUE(streetkitchen::BookServe(g.figure->transform(), tea, how));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(g.live->numberOfItemOrdered, 0);
    EXPECT_FLOAT_EQ(g.live->waitingTime, 35.0f) << "no patience given back for a completed order";
    EXPECT_EQ(Global::totalItemsServed, 1);
  }
  Global::isSuperChefGameMode = false;
}

}  // namespace
}  // namespace sharedtest
