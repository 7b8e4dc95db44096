// The tap-serve queue: flights to one customer one after another in tap
// order, flights to different customers together, one runner per customer,
// and how a request takes its product id.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "support/EngineTest.h"

namespace {

// An empty behaviour that only hosts coroutines. The queue gets it as the object its routines run
// on, so stopping its coroutines or destroying its game object ends every flight from outside the
// queue.
class Runner : public engine::Behaviour {
  TRV_COMPONENT(Runner, "TapServeTest.Runner")
};

// What the flights did, shared with the routines.
struct FlightLog {
  std::vector<std::string> entries;
  // Keyed by item name. A flight stays in the air until its name is here, so a test decides the
  // frame of each landing. Names are not taken out again: a second item of the same name would
  // land without another Land call.
  std::set<std::string> landed;   // flights allowed to end
  std::set<std::string> failing;  // flights that throw at take-off
};

// Stands in for the real flight. Both parameters are taken by value because the coroutine frame
// outlives the call that made it, and the name is copied at once so that the end entry does not
// need the item to exist still.
engine::Routine Fly(std::shared_ptr<FlightLog> log, TapServeDeliveryRequest request) {
  const std::string name = request.Item->gameObject()->name();
  log->entries.push_back("start:" + name + ">" + std::to_string(request.ProductId));
  // Thrown after the start entry is written, so a failing flight leaves "start:" in the log and no
  // "end:".
  if (log->failing.contains(name)) throw std::runtime_error("flight failed");
  auto landed = [log, name] { return log->landed.contains(name); };
  co_yield engine::WaitUntil(landed);
  log->entries.push_back("end:" + name);
}

class TapServeQueueTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    runner = engine::GameObject::Create("Kitchen")->AddComponent<Runner>();
    log = std::make_shared<FlightLog>();
    // The routine gets its own share of the log through the capture, so a flight does not reach
    // back into the fixture.
    queue = std::make_unique<TapServePerCustomerQueue>(
        runner, [log = log](TapServeDeliveryRequest request) { return Fly(log, request); });
  }
  void TearDown() override {
    // The queue was given a plain pointer to the runner, so it goes before the engine that owns
    // the runner is torn down.
    queue.reset();
    EngineTest::TearDown();
  }

  engine::Transform* Customer(int id) {
    auto* customer = engine::GameObject::Create("Customer" + std::to_string(id));
    // The component's ID is what the queue files requests under; the object's name is just a
    // label.
    customer->AddComponent<CustomerID>()->ID = id;
    return customer->transform();
  }
  engine::Transform* Item(const std::string& name) { return engine::GameObject::Create(name)->transform(); }
  // Lets the flight end; its customer's runner notices on the next frame.
  void Land(const std::string& name) {
    log->landed.insert(name);
    Step(2);
  }

  Runner* runner = nullptr;
  std::shared_ptr<FlightLog> log;
  std::unique_ptr<TapServePerCustomerQueue> queue;
};

using Entries = std::vector<std::string>;

TEST_F(TapServeQueueTest, FlightsToOneCustomerLandInTapOrderWhileOtherCustomersFlyAtOnce) {
  engine::Transform* first = Customer(1);
  engine::Transform* second = Customer(2);
  // No frame is stepped between these calls and the log check, so a customer's first flight has to
  // take off inside TryEnqueue itself.
  EXPECT_TRUE(queue->TryEnqueue(Item("dishA"), first, 5));
  EXPECT_TRUE(queue->TryEnqueue(Item("dishB"), first, 5));
  EXPECT_TRUE(queue->TryEnqueue(Item("coffee"), second, 4));
  // The first taps of both customers are in the air at once; the second dish waits.
  EXPECT_EQ(log->entries, (Entries{"start:dishA>5", "start:coffee>4"}));
  // Counts waiting requests without the one in the air: dishA flies and dishB waits, which gives
  // 1.
  EXPECT_EQ(queue->PendingCount(1), 1);

  Step(5);
  EXPECT_EQ(log->entries.size(), 2u) << "the waiting dish does not take off before the first has landed";

  Land("dishA");
  EXPECT_EQ(log->entries, (Entries{"start:dishA>5", "start:coffee>4", "end:dishA", "start:dishB>5"}));
  Land("dishB");
  Land("coffee");
  EXPECT_EQ(log->entries.back(), "end:coffee");
}

TEST_F(TapServeQueueTest, OneRunnerPerCustomerWhichEndsWhenItsQueueIsEmpty) {
  engine::Transform* customer = Customer(3);
  queue->Enqueue(Item("a"), customer, 1);
  EXPECT_TRUE(queue->IsCustomerActive(3));
  queue->Enqueue(Item("b"), customer, 1);
  queue->Enqueue(Item("c"), customer, 1);
  // Nothing has landed yet, so b and c must still be waiting behind a.
  EXPECT_EQ(log->entries, (Entries{"start:a>1"})) << "a second runner would have flown b at once";

  Land("a");
  Land("b");
  Land("c");
  EXPECT_FALSE(queue->IsCustomerActive(3));
  EXPECT_EQ(queue->PendingCount(3), 0);

  // A later tap starts a fresh runner.
  queue->Enqueue(Item("d"), customer, 1);
  // The end of the earlier runner must clear the customer's active mark, or d would wait for a
  // runner that no longer exists.
  EXPECT_TRUE(queue->IsCustomerActive(3));
  EXPECT_EQ(log->entries.back(), "start:d>1");
}

TEST_F(TapServeQueueTest, ARequestWhoseItemOrCustomerWentWhileWaitingIsDropped) {
  engine::Transform* customer = Customer(1);
  engine::Transform* gone = Item("gone");
  queue->Enqueue(Item("first"), customer, 2);
  queue->Enqueue(gone, customer, 2);
  queue->Enqueue(Item("third"), customer, 2);
  // The item goes while it is second in line. When its turn comes the request finds it missing,
  // writes no start entry, and "third" takes off within the same Land call.
  engine::Destroy(gone->gameObject());
  Land("first");
  EXPECT_EQ(log->entries, (Entries{"start:first>2", "end:first", "start:third>2"}));
}

TEST_F(TapServeQueueTest, AFailingFlightEndsOnlyItselfAndTheQueueGoesOn) {
  engine::Transform* customer = Customer(1);
  log->failing.insert("broken");
  queue->Enqueue(Item("broken"), customer, 2);
  queue->Enqueue(Item("next"), customer, 2);
  // Gives the runner frames to get past the failed flight. Nothing is landed here, so "next" can
  // start just because "broken" ended by its exception.
  Step(2);
  EXPECT_EQ(log->entries, (Entries{"start:broken>2", "start:next>2"}));
  Land("next");
  EXPECT_FALSE(queue->IsCustomerActive(1));
}

TEST_F(TapServeQueueTest, ARunnerStoppedFromOutsideForgetsItsCustomer) {
  engine::Transform* customer = Customer(6);
  queue->Enqueue(Item("a"), customer, 1);
  queue->Enqueue(Item("b"), customer, 1);
  // One flight is in the air and one waits. The runner gets no chance to finish its loop, so the
  // clean-up has to happen as its routine is stopped, and both requests go.
  runner->StopAllCoroutines();
  EXPECT_FALSE(queue->IsCustomerActive(6));
  EXPECT_EQ(queue->PendingCount(6), 0);

  queue->Enqueue(Item("c"), customer, 1);
  EXPECT_TRUE(queue->IsCustomerActive(6));
}

TEST_F(TapServeQueueTest, ATornDownKitchenLeavesNothingDangling) {
  queue->Enqueue(Item("a"), Customer(1), 1);
  // A flight is still in the air here, and its routine lives on the runner, not in the queue.
  // Stopping that routine later must not touch the destroyed queue; the test passes by getting
  // through the Step.
  queue.reset();                          // the kitchen's field goes first ...
  engine::Destroy(runner->gameObject());  // ... then its routines with it
  Step();
  SUCCEED();
}

TEST_F(TapServeQueueTest, RefusedRequestsQueueNothing) {
  engine::Transform* customer = Customer(1);
  engine::Transform* anonymous = Item("noCustomerID");
  engine::Transform* deadItem = Item("dead");
  engine::DestroyImmediate(deadItem->gameObject());
  EXPECT_FALSE(queue->TryEnqueue(nullptr, customer, 1));
  EXPECT_FALSE(queue->TryEnqueue(Item("x"), nullptr, 1));
  // The item has no plate or item record to supply an id, so -1 stays -1 and the request is
  // refused.
  EXPECT_FALSE(queue->TryEnqueue(Item("x"), customer, -1));
  EXPECT_FALSE(queue->TryEnqueue(Item("x"), anonymous, 1));
  EXPECT_EQ(TapServePerCustomerQueue::GetCustomerDetailsId(anonymous), -1);

  // Without a runner there is nothing to host a routine, so even a request with a good item,
  // customer and product id is refused.
  TapServePerCustomerQueue orphan(nullptr, [log = log](TapServeDeliveryRequest r) { return Fly(log, r); });
  EXPECT_FALSE(orphan.TryEnqueue(Item("x"), customer, 1));
  EXPECT_TRUE(log->entries.empty());
  EXPECT_FALSE(queue->IsCustomerActive(1));
}

TEST_F(TapServeQueueTest, ARequestTakesAMissingProductIdFromItsItem) {
  struct Case {
    const char* what;
    // -2 marks an absent component, because -1 is itself a value a record can hold: a plate that
    // has matched no product.
    int plateProduct;    // -2: no plate record
    int detailsProduct;  // -2: no item record
    int given;
    int expected;
  };
  const Case cases[] = {
      {"given id kept", 7, 4, 3, 3},
      {"plate's match", 7, 4, -1, 7},
      {"plate matched nothing yet: item record", -1, 4, -1, 4},
      {"item record only", -2, 12, -1, 12},
      {"neither", -2, -2, -1, -1},
      {"plate without a match and no record", -1, -2, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* item = engine::GameObject::Create("Item");
    if (c.plateProduct != -2) item->AddComponent<ProductManager>()->productID = c.plateProduct;
    if (c.detailsProduct != -2) item->AddComponent<ProductDetails>()->ID = c.detailsProduct;
    engine::Transform* customer = Customer(1);
    // The order of choice is the given id, then the plate's match, then the item record, with -1
    // passing the choice on. For plate -1, record 4 and given -1 the result is 4; with a given 3
    // neither record matters.
    TapServeDeliveryRequest request = TapServeDeliveryRequest::Create(item->transform(), customer, c.given);
    EXPECT_EQ(request.ProductId, c.expected);
    EXPECT_EQ(request.Item.get(), item->transform());
    EXPECT_EQ(request.Customer.get(), customer);
  }
  // Creating a request from nulls is allowed and gives -1; refusing it is left to the queue.
  EXPECT_EQ(TapServeDeliveryRequest::Create(nullptr, nullptr, -1).ProductId, -1);
}

TEST_F(TapServeQueueTest, ARequestRemembersTheCustomerItWasMadeFor) {
  // The character may show another customer by the time the flight lands.
  engine::Transform* customer = Customer(4);
  EXPECT_EQ(TapServeDeliveryRequest::Create(Item("x"), customer, 1).CustomerDetailsId, 4);

  // Starts at -2 so that an untouched value differs from both a real id and the -1 for no
  // customer.
  int flownFor = -2;
  // This lambda has no co_yield, so it is a plain function: its body runs when the queue asks for
  // the flight, and it hands back an empty routine. That is why flownFor is set without a Step.
  TapServePerCustomerQueue recording(runner, [&flownFor](TapServeDeliveryRequest r) -> engine::Routine {
    flownFor = r.CustomerDetailsId;
    return {};
  });
  recording.Enqueue(Item("y"), customer, 1);
  EXPECT_EQ(flownFor, 4);
}

}  // namespace
