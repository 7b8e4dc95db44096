// The frame of order building: guards, slots, the dessert record, the fourth
// item, and the order link.

#include "engine/core/Time.h"
#include "gameplay/customers/orders/OrdersTestSupport.h"

namespace orders_test {
namespace {

// Runs GetOrder on a small built street and checks what it leaves behind: callout items under the
// character, the live and total order tables, the character's dessert record and the log. Each
// test builds the street first, then appends rows, then orders; Order() does the last two for
// character 0 and returns its callout items. A LogCapture has to be open before the call whose
// lines it checks.
class GetOrderTest : public OrdersTest {
 protected:
  // The pizza street: templates 0 to 4 are the pizzas 12 to 16.
  void BuildPizzaStreet() {
    // The street comes before its templates, because Template() only stores into handler->item
    // once a handler exists. Two characters make index 1 usable and index 2 the first one out of
    // range.
    BuildStreet(1, 2);
    for (int i = 0; i <= 4; ++i) Template(i, 12 + i, {}, 7);
  }
};

TEST_F(GetOrderTest, PizzasFillTheSlotsBesideTheCalloutAnchorAndStayHidden) {
  BuildPizzaStreet();
  const auto items = Order({12, 13, 14});
  ASSERT_EQ(items.size(), 3u);
  const engine::Vector3 anchor = ItemPlaceWorld();
  // Heights are relative to ItemPlace, not to the slot anchors under "Item Pos". With the anchor
  // at world (0.5, 2.25), the items land at x 0.325 and y 3.014, 2.225 and 1.475.
  const float slotY[] = {0.764f, -0.025f, -0.775f};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    ExpectNear(items[n]->position(), {anchor.x - 0.175f, anchor.y + slotY[n], anchor.z}, "position");
    ExpectNear(items[n]->localScale(), {0.5f, 0.5f, 1.0f}, "scale");
    EXPECT_EQ(SortingOrder(items[n]), 3);
    EXPECT_EQ(items[n]->gameObject()->name(), std::to_string(12 + n));
    // The character itself is built inactive, so this reads the item's own flag, which the parent
    // does not affect.
    EXPECT_FALSE(items[n]->gameObject()->activeSelf());
    EXPECT_EQ(items[n]->parent(), Figure()->transform());
  }
  EXPECT_TRUE(handler->customerDetails[0]->isOrdered);
}

TEST_F(GetOrderTest, AnIdWithoutAPictureTakesNoSlot) {
  BuildStreet(0);
  Template(2, 2);
  engine::LogCapture log;
  const auto items = Order({9, 2});  // 9 has no callout on the pasta street
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->gameObject()->name(), "2");
  // Product 2 is second in the order yet gets the first slot's height, so the skipped 9 leaves no
  // gap.
  EXPECT_NEAR(items[0]->position().y, ItemPlaceWorld().y + 0.764f, 1e-4f);

  // Said once for the product on the street, however often it is ordered.
  builder->GetOrder(AddRow({9, 9}), 0, 0);
  // Product 9 is requested three times in all, once in {9, 2} and twice in {9, 9}, and one warning
  // is expected.
  size_t said = 0;
  for (const engine::LogMessage& m : log.messages())
    if (m.type == engine::LogType::Warning &&
        m.text.find("no order callout for product 9 on street 0") != std::string::npos)
      ++said;
  EXPECT_EQ(said, 1u);
}

TEST_F(GetOrderTest, AFourthItemIsLeftOffTheCalloutAndTheLiveOrder) {
  BuildPizzaStreet();
  engine::LogCapture log;
  const int row = AddRow({12, 13, 25, 14, 15});  // 25 has no picture, 15 would be the fourth
  builder->GetOrder(row, 0, 0);

  const auto items = Callouts();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2]->gameObject()->name(), "14");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "customer 0 orders more than 3 items; product 15 is left off"));
  // 25 counts as ordered though it has no picture, so the live order keeps four ids for three
  // callout items. Only 15 is dropped.
  EXPECT_EQ(*handler->customerDetails[0]->itemID, (std::vector<int>{12, 13, 25, 14}));
  EXPECT_EQ(handler->customerDetails[0]->numberOfItemOrdered, 4);
  // AddRow makes a separate CustomerDetail for each table, so trimming the live order leaves all
  // five ids here.
  EXPECT_EQ(handler->customerDetailsForTotal[0]->itemID->size(), 5u);
  EXPECT_TRUE(handler->customerDetails[0]->isOrdered);
}

TEST_F(GetOrderTest, BadIndexesBuildNothing) {
  BuildPizzaStreet();
  AddRow({12});
  struct Case {
    int customerToCome, availableCustomer, placeID;
    bool builds;
    int errors;
  };
  // With one row and two characters, row 1 and character 2 are the first indexes past the end. The
  // case that builds stays last: nothing in the loop removes its callout item, and the other cases
  // expect none.
  const Case cases[] = {
      {1, 0, 0, false, 2},   // row count
      {0, 2, 0, false, 2},   // character count
      {-1, 0, 0, false, 4},  // negative: the warnings, then the mismatch
      {0, 0, -3, true, 2},   // a negative place alone only warns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.customerToCome << "," << c.availableCustomer << "," << c.placeID);
    engine::LogCapture log;
    // Cleared each round so that a true value can only come from this round's call.
    handler->customerDetails[0]->isOrdered = false;
    builder->GetOrder(c.customerToCome, c.availableCustomer, c.placeID);
    EXPECT_EQ(log.Count(engine::LogType::Error), static_cast<size_t>(c.errors));
    EXPECT_EQ(log.Contains("[Customer_Debug] GetOrder returning early due to invalid indexes."), !c.builds);
    EXPECT_EQ(handler->customerDetails[0]->isOrdered, c.builds);
    EXPECT_EQ(Callouts().size(), c.builds ? 1u : 0u);
  }
}

TEST_F(GetOrderTest, TheLogLinesNameTheIndexes) {
  BuildPizzaStreet();
  AddRow({12});
  handler->timeCount = 17;
  engine::LogCapture log;
  builder->GetOrder(-1, 0, 5);
  EXPECT_TRUE(log.Contains("Negative value detected  -1 0 5"));
  // The numbers are the character count, then the row count. They differ here, so swapping them
  // would show.
  EXPECT_TRUE(log.Contains("Empty List detected 2 1"));
  EXPECT_TRUE(
      log.Contains("[Customer_Debug] GetOrder index mismatch. customerToCome=-1, customerDetails.Count=1, "
                   "availableCustomer=0, Customers.Length=2, placeID=5, timeCount=17"));
}

TEST_F(GetOrderTest, ADessertCustomerGetsAFreshDessertRecord) {
  BuildPizzaStreet();
  Step(10, 0.125f);
  // Read after the clock has been stepped; at time zero, now + 5 could not be told from a plain 5.
  const float now = engine::Time::time();
  // Two old records with every flag set: a size of 1 afterwards proves replacement rather than
  // appending, and the false flags prove nothing was carried over.
  Move(0)->customerOrderedSpecialItem =
      std::vector<SpecialItemDetail>{SpecialItemDetail(9, 99, 0, 1.0f, true, 2.0f, true, true),
                                     SpecialItemDetail(8, 98, 0, 1.0f, true, 2.0f, true, true)};
  Move(1)->customerOrderedSpecialItem =
      std::vector<SpecialItemDetail>{SpecialItemDetail(7, 97, 1, 1.0f, true, 2.0f, true, true)};

  const int dessert = AddRow({12}, true, 25);
  const int plain = AddRow({13});
  builder->GetOrder(dessert, 0, 0);
  builder->GetOrder(plain, 1, 1);

  ASSERT_TRUE(Move(0)->customerOrderedSpecialItem.has_value());
  ASSERT_EQ(Move(0)->customerOrderedSpecialItem->size(), 1u);
  const SpecialItemDetail& record = Move(0)->customerOrderedSpecialItem->front();
  EXPECT_EQ(record.customerId, dessert);
  EXPECT_EQ(record.itemId, 25);
  EXPECT_EQ(record.customerNumber, 0);
  EXPECT_FLOAT_EQ(record.spawnTime, now + 5.0f);
  EXPECT_FLOAT_EQ(record.waitingTime, 8.0f);
  EXPECT_FALSE(record.isOrdered || record.isServed || record.isTimeOver);
  // A customer without a dessert keeps whatever its character held.
  ASSERT_EQ(Move(1)->customerOrderedSpecialItem->size(), 1u);
  EXPECT_EQ(Move(1)->customerOrderedSpecialItem->front().itemId, 97);
}

TEST_F(GetOrderTest, AMissingTemplateIsLoggedAndTakesNoSlot) {
  BuildPizzaStreet();
  engine::LogCapture log;
  // Pizza ids map to template index id - 12, so 20 asks for index 8 while the list holds only 0 to
  // 4.
  const auto items = Order({20, 13, 14});  // template 8 (id 20) does not exist
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "product 20 needs callout template 8"));
  // 13 moves up into the first slot.
  EXPECT_NEAR(items[0]->position().y, ItemPlaceWorld().y + 0.764f, 1e-4f);
}

TEST_F(GetOrderTest, TheHandlerOrdersFromTheBuilderBesideItElseTheScenes) {
  BuildPizzaStreet();
  ASSERT_EQ(handler->OrderBuilder(), builder);
  const int row = AddRow({12});
  handler->OrderBuilder()->GetOrder(row, 0, 0);
  EXPECT_EQ(Callouts().size(), 1u);

  // The builder beside the handler comes first; with it gone, the scene's.
  auto* second = engine::GameObject::Create("Second")->AddComponent<CustomerOrderBuilder>();
  EXPECT_EQ(handler->OrderBuilder(), builder);
  engine::DestroyImmediate(builder);
  // The handler has already answered with the destroyed builder, so this also shows that it looks
  // again instead of keeping the old pointer.
  EXPECT_EQ(handler->OrderBuilder(), second);
  engine::DestroyImmediate(second->gameObject());
  EXPECT_EQ(handler->OrderBuilder(), nullptr);
}

}  // namespace
}  // namespace orders_test
