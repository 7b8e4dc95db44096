// The order put up over a customer who reached the counter: the grow-in and
// bounce of the callout background, the callouts shown with the street
// kitchen's scale reset, the first-order tutorial steps, the indecisive
// customer's held-back order, the juke-box notes, the dessert's timing, the
// emoticon bubble and the shake of a wrong delivery.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CharacterTestSupport.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "engine/tween/TweenManager.h"

using namespace character_test;

namespace {

// Drives one customer through a stepped clock and checks what appears over its head. SetUp puts
// fakes behind the tutorial, street-kitchen and beverage contracts, so a test scripts an answer on
// a fake and later reads back what the character code asked of it. Arrive brings the customer to
// its place, OrderUp steps on until the order shows, and Callouts lists the order's objects; many
// frame counts are measured from the moment OrderUp returns. Tests that must alter the customer
// before it reaches the counter spell out the steps of Arrive themselves.
class OrderDisplayTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    tutorial = std::make_shared<FakeTutorial>();
    Install<contracts::Tutorial>(tutorial);
    Install<contracts::Tutorial>(tutorial);
    Install<contracts::Tutorial>(tutorial);
    // One fake stands behind both contracts, so the scale resets and the started drinks are
    // recorded in the same object.
    kitchens = std::make_shared<FakeKitchens>();
    Install<contracts::StreetKitchen>(kitchens);
    Install<contracts::Beverages>(kitchens);
  }

  // One customer of the given row, walked in; returns its character.
  MoveCustomer* Arrive(const std::string& row) {
    // The street must be set in Global::cityID before this call by tests that depend on it.
    BuildStreet(1, 1);
    SetRows({row});
    StartLevel();
    Spawn();
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(WalkIn(0));
    return MoveOf(0);
  }

  // Steps until the callouts are up (the bar frame shows); false if never.
  bool OrderUp(MoveCustomer* move, int frames = 60) {
    // Steps before it looks, so at least one frame passes. It stops on the very frame the bar
    // frame appears, which lets callers count delays from there; 60 frames of 1/16 s give up after
    // 3.75 s.
    for (int f = 0; f < frames; ++f) {
      Step(1, kDt);
      if (move->waitingBar->parent()->gameObject()->activeSelf()) return true;
    }
    return false;
  }

  // Tells order objects from the prefab's own parts by child index alone. On street 0 the prefab
  // has 9 children, so a two-item order is children 9 and 10. Anything else added to the character
  // later, such as a dessert, is listed too.
  static std::vector<engine::GameObject*> Callouts(MoveCustomer* move) {
    std::vector<engine::GameObject*> out;
    engine::Transform* self = move->transform();
    for (int i = CustomerHandler::customerDefaultChildCount; i < self->childCount(); ++i)
      out.push_back(self->GetChild(i)->gameObject());
    return out;
  }

  // The same objects that are installed as services: a change made through these pointers is seen
  // by the character code at once.
  std::shared_ptr<FakeTutorial> tutorial;
  std::shared_ptr<FakeKitchens> kitchens;
};

TEST_F(OrderDisplayTest, CalloutGrowsInBouncesAndThenPutsTheOrderUp) {
  // Item 4 would otherwise start the first-coffee lesson, and the check for an empty tutorial at
  // the end would fail.
  Global::set_isCoffeeOnBoardingDone(true);
  BuildStreet(1, 1);
  SetRows({"0,2,30,0,4|7"});
  StartLevel();
  Spawn();
  // The size the background grows to. It is fixed at 1 on each axis here so that the number of
  // grow steps can be worked out.
  MoveOf(0)->itemBGScale = {1, 1, 1};
  ASSERT_TRUE(WalkIn(0));
  MoveCustomer* move = MoveOf(0);
  engine::Transform* bg = move->itemBG->transform();

  // Hidden while walking; shown at the first frame at the counter and grown
  // in steps of 0.3 (straight-line, 0.3/sqrt(3) on each axis) once a frame.
  EXPECT_FALSE(bg->gameObject()->activeSelf());
  Step(1, kDt);
  ASSERT_TRUE(bg->gameObject()->activeSelf());
  // The first frame only shows the background at size zero. Growth starts on the next frame, so
  // the sizes are collected from there.
  EXPECT_EQ(bg->localScale(), engine::Vector3::zero());
  std::vector<float> sizes;
  bool calloutsShownEarly = false;
  // The callouts are looked at before each step, since the step that ends the loop is the one
  // allowed to show them. The limit of 30 turns an order that never appears into a failed count
  // instead of an endless loop.
  for (int f = 0; f < 30 && !move->waitingBar->parent()->gameObject()->activeSelf(); ++f) {
    for (engine::GameObject* callout : Callouts(move)) calloutsShownEarly = calloutsShownEarly || callout->activeSelf();
    Step(1, kDt);
    sizes.push_back(bg->localScale().x);
  }
  // The diagonal from 0 to (1,1,1) is 1.732 long, so steps of 0.3 need six frames: five full ones
  // of 0.1732 per axis, reaching 0.866, and a shorter sixth that lands on 1.
  const float step = 0.3f / std::sqrt(3.0f);
  ASSERT_EQ(sizes.size(), 10u) << "six grow steps, then a bounce of two frames down and two up, then 0.025 s";
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(sizes[static_cast<size_t>(i)], step * (i + 1), 1e-5f) << i;
  // The search starts at index 5, the full size, because the growing sizes before it are smaller
  // than the dip.
  EXPECT_NEAR(*std::min_element(sizes.begin() + 5, sizes.end()), 0.8f, 1e-6f) << "the bounce dips by 0.2";
  EXPECT_EQ(bg->localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_FALSE(calloutsShownEarly);

  // The order is up: every callout shown, the kitchen resets their scales.
  ASSERT_TRUE(move->waitingBar->parent()->gameObject()->activeSelf());
  for (engine::GameObject* callout : Callouts(move)) EXPECT_TRUE(callout->activeSelf()) << callout->name();
  ASSERT_EQ(kitchens->resets.size(), 1u);
  EXPECT_EQ(kitchens->resets[0], std::make_pair(contracts::StreetKitchenId::KitchenManager, 0));
  EXPECT_TRUE(tutorial->shown.empty());
}

// The parameter is the street and the kitchen id expected to do the reset. The id is a plain int
// so that -1 can stand for a street where no reset is expected.
class KitchenOfStreetTest : public OrderDisplayTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The street's kitchen resets the callouts; the taco kitchen resets every
// customer's; streets without a kitchen reset nothing.
TEST_P(KitchenOfStreetTest, StreetKitchenResetsTheCalloutScales) {
  const auto [street, expected] = GetParam();
  Global::cityID = street;
  MoveCustomer* move = Arrive("0,1,30,0,9999");
  ASSERT_TRUE(OrderUp(move));
  if (expected < 0) {
    EXPECT_TRUE(kitchens->resets.empty());
    return;
  }
  // Fatal, because the next two lines index the list.
  ASSERT_EQ(kitchens->resets.size(), 1u);
  EXPECT_EQ(static_cast<int>(kitchens->resets[0].first), expected);
  EXPECT_EQ(kitchens->resets[0].second, street == 16 ? contracts::StreetKitchen::kAllCustomers : 0);
}
INSTANTIATE_TEST_SUITE_P(
    Streets, KitchenOfStreetTest,
    ::testing::Values(std::make_pair(0, static_cast<int>(contracts::StreetKitchenId::KitchenManager)),
                      std::make_pair(7, static_cast<int>(contracts::StreetKitchenId::BreakfastKitchenManager)),
                      std::make_pair(16, static_cast<int>(contracts::StreetKitchenId::TacoKitchenManager)),
                      std::make_pair(20, static_cast<int>(contracts::StreetKitchenId::DonutStreetKitchenManager)),
                      std::make_pair(22, -1),
                      std::make_pair(24, static_cast<int>(contracts::StreetKitchenId::RVFCaribbeanKitchenManager))));

TEST_F(OrderDisplayTest, FirstCoffeeOrderHoldsTheClockAndShowsItsStepOncePerCallout) {
  Global::cityID = 0;
  auto bin = engine::GameObject::Create("Dustbin");
  bin->AddComponent<engine::BoxCollider>();
  // The fake hands this bin to the code under test, which switches its collider off.
  kitchens->bin = bin;
  MoveCustomer* move = Arrive("0,3,30,0,4|5|6");
  ASSERT_TRUE(OrderUp(move));

  EXPECT_TRUE(tutorial->holdsTimer) << "the tutorial holds every patience clock";
  EXPECT_TRUE(tutorial->playing);
  ASSERT_TRUE(tutorial->timeBefore.has_value());
  // The lesson is given the customer's own spawn time from its record.
  EXPECT_EQ(*tutorial->timeBefore, Live(0).spawnTime);
  EXPECT_FALSE(bin->GetComponent<engine::BoxCollider>()->enabled()) << "nothing can be thrown away meanwhile";
  EXPECT_EQ(MoveCustomer::customerMoodStatus, CustomerMoods::NORMAL);
  EXPECT_TRUE(tutorial->shown.empty()) << "the step comes one second later";
  // Taken once the order is up, when the clock is already held, so it can be compared exactly
  // below.
  const float bar = move->Bar();

  // 17 frames of 1/16 s make 1.0625 s, just past the one-second delay of the step.
  Step(17, kDt);
  // Three callouts: the check of the first item runs for each of them.
  EXPECT_EQ(tutorial->shown, std::vector<std::string>(3, "customerWantsCoffeeMsg"));
  EXPECT_EQ(std::count(tutorial->flags.begin(), tutorial->flags.end(),
                       contracts::OnBoardingOrderFlag::orderedCoffeeFirstTime),
            3);
  EXPECT_EQ(kitchens->drinksStarted, std::vector<int>(3, 0));
  // With a running clock these 17 frames would hold three patience ticks of 0.3 s, and a bar of 30
  // s would drop by about 0.03.
  EXPECT_EQ(move->Bar(), bar) << "the held clock keeps the bar";
}

// Only the lesson's end opens the bin again; a build without the tutorial
// (the demo level of a new player) kept it shut for good.
TEST_F(OrderDisplayTest, WithoutATutorialTheFirstOrderLeavesTheBinOpen) {
  // SetUp installed the fake for every test of this fixture, so it has to be taken out before the
  // customer arrives.
  engine::Engine::Current().RemoveService<contracts::Tutorial>();
  ASSERT_FALSE(contracts::Get<contracts::Tutorial>().Exists());
  Global::cityID = 0;
  auto bin = engine::GameObject::Create("Dustbin");
  bin->AddComponent<engine::BoxCollider>();
  kitchens->bin = bin;
  MoveCustomer* move = Arrive("0,3,30,0,0|4");
  ASSERT_TRUE(OrderUp(move));
  // Runs past the one-second delay as well, so a bin shut late would also be noticed.
  Step(17, kDt);
  EXPECT_TRUE(bin->GetComponent<engine::BoxCollider>()->enabled()) << "the bin still takes a burnt sauce";
}

// Runs a table of streets through one fixture. Every round has to clear the statics, the fake and
// the scene itself, because SetUp runs only once for the whole table.
TEST_F(OrderDisplayTest, FirstOrderStepsFollowTheirRules) {
  struct Case {
    const char* name;
    int street;
    bool pelbin;
    const char* row;
    std::string previous;
    std::vector<std::string> shown;
    // Empty means the flags are not checked for that case, not that none may be raised.
    std::optional<contracts::OnBoardingOrderFlag> flag;
    // Whether the lesson is handed a time. The pizza steps hold the clock yet are given none, so
    // this is separate from the hold.
    bool clockSet;
  };
  const Case cases[] = {
      {"pizza, after the table-top step",
       1,
       false,
       "0,1,30,0,12",
       "pizzaInAdvancePlaceItOnTheTableTopMsg",
       {"pizzaInAdvanceAnotherCustomerMsg"},
       contracts::OnBoardingOrderFlag::pizzaOrderedFirstTime,
       false},
      {"pizza, any other step before",
       1,
       false,
       "0,1,30,0,12",
       "",
       {"roundPizzatapOnTheBaseMsg"},
       contracts::OnBoardingOrderFlag::pizzaOrderedFirstTime,
       false},
      {"Pelbin glazed cake",
       3,
       true,
       "0,1,30,0,72",
       "",
       {"CanAddGlazeOnCake"},
       contracts::OnBoardingOrderFlag::orderedGlazedSquareCake,
       true},
      {"alpine rosti outside level 12", 12, false, "0,1,30,0,550", "", {}, std::nullopt, false},
      {"donut street level 3", 20, false, "0,1,30,0,978", "", {"donutLv3FirstCustomer"}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes first in the round, since a later reset could wipe the street, mode and level set
    // below.
    ResetStatics();
    Global::cityID = c.street;
    Global::isPelbinEventGameMode = c.pelbin;
    // One level serves the whole table: the donut case needs level 3, and the rosti case needs a
    // level other than 12.
    Global::levelNumber = 3;
    *tutorial = FakeTutorial{};
    tutorial->previous = c.previous;
    MoveCustomer* move = Arrive(c.row);
    ASSERT_TRUE(OrderUp(move));
    Step(17, kDt);
    EXPECT_EQ(tutorial->shown, c.shown);
    // A case that shows no step must leave patience running.
    EXPECT_EQ(tutorial->holdsTimer, !c.shown.empty());
    if (c.flag) {
      EXPECT_EQ(tutorial->flags, std::vector<contracts::OnBoardingOrderFlag>{*c.flag});
    }
    EXPECT_EQ(tutorial->timeBefore.has_value(), c.clockSet);
    if (c.street == 1) {
      EXPECT_TRUE(Global::pizzaFirstOrder);
    }
    // Destroyed objects go at the end of a frame, so the single step below lets this round's scene
    // disappear before the next street is built.
    for (auto& figure : handler->Customers) engine::Destroy(figure.get());
    engine::Destroy(handler->gameObject());
    engine::Destroy(spawner->gameObject());
    engine::Destroy(session->gameObject());
    exits.clear();
    Step(1, kDt);
  }
}

TEST_F(OrderDisplayTest, FestivalStepIsSkippedWhenEnoughKitchenTutorialsAreDone) {
  auto festival = std::make_shared<FakeFestival>();
  // One finished kitchen tutorial is already enough to skip the step.
  festival->completed = 1;
  Install<contracts::Festival>(festival);
  Global::cityID = 24;
  MoveCustomer* move = Arrive("0,1,30,0,0");
  ASSERT_TRUE(OrderUp(move));
  Step(17, kDt);
  // The test never sets this flag itself; the skipped step does.
  EXPECT_TRUE(Global::CaribbeanLv1OnboardingDone()) << "the street flag becomes set";
  EXPECT_FALSE(tutorial->holdsTimer);
  EXPECT_TRUE(tutorial->shown.empty());
}

TEST_F(OrderDisplayTest, IndecisiveFestivalCustomerHoldsItsOrderBack) {
  Global::cityID = 24;
  // Keeps the street's own first-order step away, so that only the indecisive customer's step can
  // show.
  Global::set_CaribbeanLv1OnboardingDone(true);
  BuildStreet(1, 1);
  SetRows({"0,2,30,0,0|1"});
  StartLevel();
  Spawn();
  // Has to happen before the walk-in, as the order is held back when it goes up. This is why
  // Arrive is not used here.
  MoveOf(0)->IndecisiveCustomer();
  ASSERT_TRUE(WalkIn(0));
  MoveCustomer* move = MoveOf(0);
  ASSERT_TRUE(OrderUp(move));
  // The bar frame is up, which is what OrderUp waits for, while the items themselves stay hidden.
  for (engine::GameObject* callout : Callouts(move)) EXPECT_FALSE(callout->activeSelf());
  ASSERT_EQ(move->indecisiveCustomerOrderArray.size(), 2u);
  EXPECT_EQ(move->indecisiveCustomerOrderArray[0].get(), Callouts(move).back()) << "from the last child down";
  EXPECT_FALSE(move->setIndecisiveCustomer) << "the reveal starts with the order";

  // The festival's special-customer trigger runs while it stands: the
  // indecisive customer's step it is owed shows once.
  Step(2, kDt);
  EXPECT_EQ(std::count(tutorial->shown.begin(), tutorial->shown.end(), "caribbeanIndecisiveCustomer"), 1);
  EXPECT_FALSE(move->IndecisiveCustomerOnboarding);

  // The step over, the held-back items come out one every 5 s.
  tutorial->playing = false;
  // The list of children keeps both items through the reveal, whereas the held-back array empties
  // as they come out.
  const std::vector<engine::GameObject*> held = Callouts(move);
  // Two items at 5 s each are 160 frames, with two more to spare. The 10 s this takes stay well
  // within the patience of 30 s.
  Step(static_cast<int>(2 * 5.0f / kDt) + 2, kDt);
  for (engine::GameObject* callout : held) EXPECT_TRUE(callout->activeSelf());
  EXPECT_TRUE(move->indecisiveCustomerOrderArray.empty());
}

TEST_F(OrderDisplayTest, JukeBoxBoosterRefillsAStandingCustomerAndShowsTheNotes) {
  auto festival = std::make_shared<FakeFestival>();
  Install<contracts::Festival>(festival);
  Global::cityID = 24;
  Global::set_CaribbeanLv1OnboardingDone(true);
  MoveCustomer* move = Arrive("0,1,30,0,0");
  // Nearly 2 s of patience ticks, so the bar is visibly below full and the refill can be told
  // apart from a bar that never fell.
  Step(30, kDt);
  ASSERT_LT(move->Bar(), 1.0f);
  festival->jukeBox = true;
  // Five frames are 0.3125 s, enough for exactly one patience tick to fall due.
  Step(5, kDt);
  EXPECT_FLOAT_EQ(move->Bar(), 1.0f);
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 30.0f - 0.3f) << "the waiting time comes back, then the tick takes its 0.3";
  EXPECT_TRUE(move->jukeBoxObj->activeSelf());
  EXPECT_EQ(State(move), "Walk") << "the booster plays the walk on a standing customer";

  festival->jukeBox = false;
  Step(20, kDt);  // 1.25 s: the last run's 1.1 s are over
  EXPECT_FALSE(move->jukeBoxObj->activeSelf());
  EXPECT_EQ(move->timeActive, 1);
}

TEST_F(OrderDisplayTest, ServedCustomerWaitsForTheDessertOnShow) {
  Global::set_isCoffeeOnBoardingDone(true);
  BuildStreet(1, 1);
  // The street's item templates, so the dessert can be put on show.
  for (int k = 0; k < 12; ++k) {
    // Twelve templates, because the dessert ordered below has id 11 and must be a valid index into
    // the list.
    auto* item = engine::GameObject::Create("template" + std::to_string(k));
    item->AddComponent<engine::SpriteRenderer>();
    item->SetActive(false);
    handler->item.push_back(item);
  }
  SetRows({"0,1,30,0,4"});
  StartLevel();
  // The dessert is written into the record after the level start has created it and before the
  // character is spawned for it.
  Live(0).isOrderedSpecialItem = true;
  Live(0).specialItemID = 11;
  Spawn();
  ASSERT_TRUE(WalkIn(0));
  MoveCustomer* move = MoveOf(0);
  ASSERT_TRUE(move->customerOrderedSpecialItem.has_value());
  // This reference stays valid only while the dessert order exists. The walk-out at the end drops
  // the order, so it is not used after that.
  SpecialItemDetail& dessert = move->customerOrderedSpecialItem->front();
  EXPECT_FLOAT_EQ(dessert.waitingTime, 8.0f);
  EXPECT_FLOAT_EQ(dessert.spawnTime, engine::Time::time() + 3.0f);

  // Shown at the first tick after more than 3 s of the waiting time are used.
  int ticks = 0;
  // Five frames cover one tick of 0.3 s, and 40 rounds limit the wait to 12.5 s.
  while (!dessert.isOrdered && ticks < 40) {
    Step(5, kDt);
    ++ticks;
  }
  EXPECT_TRUE(dessert.isOrdered) << "the dessert is on show";
  EXPECT_NE(move->transform()->Find("SpecialItem2"), nullptr);
  EXPECT_LT(Live(0).waitingTime, 30.0f - 3.0f);
  // Ten ticks use 3.0 s, so the eleventh is nominally the first past the limit and leaves 26.7 s.
  // The window from 26.3 to 27 accepts that tick but not one much later.
  EXPECT_GT(Live(0).waitingTime, 30.0f - 3.0f - 0.7f);
  Step(1, kDt);
  EXPECT_TRUE(move->isStarted) << "the dessert's bar starts";
  const float before = move->customerOrderedSpecialItem->front().waitingTime;
  // 16 frames are one second. A step of 0.2 s falls due every fourth frame, which gives four steps
  // and 0.8 in total.
  Step(16, kDt);
  EXPECT_LT(move->specialItemWaitingBar->localScale().y, 1.0f) << "and drains";
  EXPECT_NEAR(move->customerOrderedSpecialItem->front().waitingTime, before - 0.8f, 1e-4f)
      << "0.2 at each 0.2 s passed (each 0.25 s at 1/16 s a frame)";

  // The main order is served; the dessert on show keeps the customer.
  CustomerDetail& record = Live(0);
  for (engine::GameObject* callout : Callouts(move)) engine::Destroy(callout);
  // Stands in for the kitchen serving the last item: the order is emptied, its count set to zero
  // and the record marked served.
  record.itemID->clear();
  record.numberOfItemOrdered = 0;
  record.isServed = true;
  // Ten frames give the customer ample chance to leave, so standing still is down to the unserved
  // dessert.
  Step(10, kDt);
  EXPECT_FALSE(move->isGoing);
  move->customerOrderedSpecialItem->front().isServed = true;
  Step(1, kDt);
  EXPECT_TRUE(move->isGoing);
  // The departure unfolds over frames: the customer starts to go, the next frame drops the dessert
  // order, and the dessert's object is gone one frame later.
  Step(1, kDt);
  EXPECT_FALSE(move->customerOrderedSpecialItem.has_value()) << "the walk-out removes the dessert order";
  Step(1, kDt);
  EXPECT_EQ(move->transform()->Find("SpecialItem2"), nullptr);
}

TEST_F(OrderDisplayTest, EmoticonBubbleShowsTheAskedFace) {
  MoveCustomer* move = Arrive("0,1,30,0,4");
  CustomerEmoticonHandler* bubble = move->custEmoticonHandler.get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
  bubble->ShowEmoticon(EmoticonType::Sad);
  EXPECT_TRUE(bubble->gameObject()->activeSelf());
  EXPECT_EQ(bubble->imgEmoticon->sprite()->name(), "Emo_Sad");
  Step(1, kDt);
  EXPECT_EQ(bubble->emoticonAnim->GetCurrentAnimatorStateInfo(0).name, "Pop") << "the trigger is always \"Happy\"";
  // With no faces to choose from, a request must leave the last sprite in place instead of
  // clearing it.
  bubble->emoticonList.clear();
  bubble->ShowEmoticon(EmoticonType::Angry);
  EXPECT_EQ(bubble->imgEmoticon->sprite()->name(), "Emo_Sad") << "no entry: the face stays";
  bubble->HideEmoticonBg();
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

TEST_F(OrderDisplayTest, WrongDeliveryShakesTheCalloutButNotTheDessertBesideADish) {
  Global::set_isCoffeeOnBoardingDone(true);
  MoveCustomer* move = Arrive("0,1,30,0,4");
  ASSERT_TRUE(OrderUp(move));
  // Built by hand with the name and product id of a dessert. It is added after the order is up, so
  // the dish remains the first callout.
  auto* dessert = engine::GameObject::Create("SpecialItem2", move->transform());
  dessert->AddComponent<ProductDetails>()->ID = 11;
  dessert->transform()->set_localPosition({1.6f, 0.9f, 0});
  engine::Transform* dish = Callouts(move).front()->transform();
  // Copies of the resting places, taken before the shake begins.
  const engine::Vector3 dishRest = dish->localPosition();
  const engine::Vector3 dessertRest = dessert->transform()->localPosition();

  move->ShowWiggleEffectOnWrongOrder();
  bool dishMoved = false;
  for (int f = 0; f < 6; ++f) {
    // Frames of 1/60 s, finer than the usual 1/16 s, sample the short shake while it is still
    // under way.
    Step(1, 1.0f / 60.0f);
    // Remembers any movement seen, because the shake may pass through the resting place on a
    // single frame.
    dishMoved = dishMoved || dish->localPosition() != dishRest;
    EXPECT_EQ(dessert->transform()->localPosition(), dessertRest);
  }
  EXPECT_TRUE(dishMoved);
  Step(40, 1.0f / 60.0f);
  // Compared exactly: a small leftover offset would add up over repeated wrong deliveries.
  EXPECT_EQ(dish->localPosition(), dishRest) << "the shake ends where it began";
}

}  // namespace
