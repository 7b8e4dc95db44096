// A kitchen's serve read from its table: the carried item goes to the first
// row that matches the callout's product id, among the rows for its kind
// (a dish or a product); a callout of another product, or an id no row
// takes, serves nothing; one carried item serves one callout; each helper shape is handed the customer, the
// item, the callout and the id it asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "state/global/Global.h"

namespace sharedtest {
namespace servetable {
namespace {

constexpr int kTea = 213;
constexpr int kSoup = 214;
constexpr int kCake = 215;
constexpr int kPie = 216;

bool IsSweet(int id) { return id == kCake || id == kPie; }

// The fields the serve's walk reads, and a log of the helpers it called.
struct TableKitchen {
  bool matched = false;
  std::vector<ScaleCustomers> scaleCustomers;
  engine::GameObject* customerScaledObj = nullptr;
  std::vector<std::string> calls;
  int restings = 0;

  void ResetCustomerOrderScale() { ++restings; }

  // The three shapes a kitchen's helpers come in; each serves (`matched`).
  void TwoArgs(engine::Transform* customer, engine::Transform* item) {
    calls.push_back("two " + customer->gameObject()->name() + " " + item->gameObject()->name());
    matched = true;
  }
  void ThreeArgs(engine::Transform* customer, engine::Transform* item, engine::Transform* callout) {
    calls.push_back("three " + customer->gameObject()->name() + " " + item->gameObject()->name() + " " +
                    callout->gameObject()->name());
    matched = true;
  }
  void FourArgs(engine::Transform*, engine::Transform*, engine::Transform* callout, int id) {
    calls.push_back("four " + callout->gameObject()->name() + " " + std::to_string(id));
    matched = true;
  }
};

using Table = streetkitchen::ServeTable<TableKitchen>;

const Table& TheTable() {
  static const Table table{{{kSoup, &TableKitchen::ThreeArgs}},
                           {{kTea, &TableKitchen::TwoArgs},
                            {&IsSweet, &TableKitchen::FourArgs},
                            // Never reached for a sweet: the row above takes it first.
                            {[](TableKitchen& k, engine::Transform*, engine::Transform*) {
                              k.calls.push_back("any");
                              k.matched = true;
                            }}}};
  return table;
}

class ServeTableTest : public SharedKitchenTest {
 protected:
  void SetUp() override {
    SharedKitchenTest::SetUp();
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    router = AddMiniKitchen();
  }

  kitchenkit::Guest Seat(const std::vector<int>& order) {
    return kitchenkit::SeatGuestAtRest(scene, *handler, router, kitchen.scaleCustomers, 0, order, 20.0f, 40.0f,
                                       [](int) { return 1.0f; });
  }

  engine::Transform* Dish(int id) {
    auto* item = scene.Touchable("Plate", {0, -2, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f});
    item->AddComponent<ProductManager>()->productID = id;
    return item->transform();
  }
  engine::Transform* Product(int id) {
    return kitchenkit::ProductItem(scene, "Piece", {1, -2, 0}, id, 5, 2)->transform();
  }

  CustomerHandler* handler = nullptr;
  MiniKitchen* router = nullptr;
  TableKitchen kitchen;
};

TEST_F(ServeTableTest, TheCarriedItemGoesToTheFirstRowOfItsKindThatTakesTheCalloutsId) {
  struct Case {
    const char* what;
    bool dish;
    int carried;
    std::vector<int> order;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"a dish by its id", true, kSoup, {kTea, kSoup}, {"three Customer1 Plate 214"}},
      {"a product by its id", false, kTea, {kTea}, {"two Customer1 Piece"}},
      {"a product by a test on its id, with the id", false, kPie, {kSoup, kPie}, {"four 216 216"}},
      {"the first row that matches, not a later one", false, kCake, {kCake}, {"four 215 215"}},
      {"a row for any id when no earlier one takes it", false, kSoup, {kSoup}, {"any"}},
      // A dish's rows only: the product rows would take a tea.
      {"a dish no dish row takes", true, kTea, {kTea}, {}},
      {"a callout of another product", false, kTea, {kSoup, kCake}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kitchen = TableKitchen{};
    const int servedBefore = Global::dishServed;
    kitchenkit::Guest g = Seat(c.order);

    streetkitchen::ServeFromTable(kitchen, g.figure->transform(), c.dish ? Dish(c.carried) : Product(c.carried),
                                  "TableKitchen", TheTable());

    EXPECT_EQ(kitchen.calls, c.calls);
    const bool served = !c.calls.empty();
    EXPECT_EQ(kitchen.matched, served);
    // A serve closes with the level's count raised and the callouts at rest.
    EXPECT_EQ(Global::dishServed, servedBefore + (served ? 1 : 0));
    EXPECT_EQ(kitchen.restings, served ? 1 : 0);
  }
}

TEST_F(ServeTableTest, OneCarriedItemServesOneCalloutOfAnOrderThatListsItTwice) {
  kitchenkit::Guest g = Seat({kTea, kTea});
  streetkitchen::ServeFromTable(kitchen, g.figure->transform(), Product(kTea), "TableKitchen", TheTable());
  EXPECT_EQ(kitchen.calls, std::vector<std::string>{"two Customer1 Piece"});
}

}  // namespace
}  // namespace servetable
}  // namespace sharedtest
