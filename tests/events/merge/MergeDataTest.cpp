// The merge event's data document and the two streams of chance of a level:
// reading the document (defaults, enumeration names, letter case, a text that
// is no document), the override rule and its board-size exception, the level
// order and customer target, the unlocked rewards, the document's checks;
// the customers per order size and the dishes asked (halves to even, the
// shortfall handed out), the merge reachability and the basket's next dish.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "events/merge/data/EventCoreData.h"
#include "events/merge/data/ProbabilitySystems.h"

namespace Corvane::Modules::MergeEvent {
namespace {

// One event on a 7 x 9 board with three levels listed out of order.
constexpr const char* kDocument = R"({
  "rootFtueSteps": [{"id": 1, "screen": 20, "dialogLocKey": "mergeFtueHud", "showHand": true}],
  "events": [{
    "title": "Noodle Bar", "id": 1, "duration": 4320, "tokenName": "Bowls",
    "groceryBasketLocation": {"rows": 3, "columns": 0},
    "tokenPerCustomer": 5, "maxCustomerAtTime": 2, "customerSpawnInterval": {"min": 3, "max": 6},
    "gridSize": {"rows": 7, "columns": 9},
    "customerProbability": [{"type": "Royal", "probability": 20}, {"type": 1, "probability": 80}],
    "generationProbability": {"orderItemProbability": 70, "nonOrderItemProbability": 30},
    "rewards": {"milestones": [{"id": 1, "tokenRequired": 0, "type": 0, "counts": 100},
                               {"id": 2, "tokenRequired": 100, "type": 1, "counts": 5},
                               {"id": 3, "tokenRequired": 250, "type": 4, "counts": 1}],
                "special": [{"id": 1, "tokenRequired": 50}]},
    "levels": {"levels": [
      {"levelNo": 3, "customerCount": {"min": 5, "max": 5}, "orderCountProbability": [{"count": 1, "probability": 100}],
       "askProbability": [{"id": "noodle", "level": 2, "probability": 100}],
       "gridSize": {"shouldOverride": true, "overrides": {"rows": 0, "columns": 7}}},
      {"levelNo": 1, "customerCount": {"min": 0, "max": 0}, "orderCountProbability": [], "askProbability": [],
       "gridSize": {"shouldOverride": false, "overrides": {"rows": 5, "columns": 5}}},
      {"LevelNo": 2, "customerCount": {"min": 2, "max": 4}, "orderCountProbability": [{"count": 2, "probability": 100}],
       "askProbability": [{"id": "noodle", "level": 1, "probability": 100}],
       "tokenPerCustomer": {"shouldOverride": true, "overrides": 9},
       "gridSize": {"shouldOverride": true, "overrides": {"rows": 6, "columns": 6}}}
    ]}
  }]
})";

// Parses the text anew on every call, so each test gets its own copy to sort, spoil or draw from
// without touching another test. A failed read is reported with EXPECT because the ASSERT macros
// need a function returning void; value_or then supplies an empty document instead of
// dereferencing an empty optional.
EventCoreData Document() {
  std::optional<EventCoreData> data = ReadEventCoreData(kDocument);
  EXPECT_TRUE(data.has_value());
  return data.value_or(EventCoreData{});
}

TEST(MergeEventCoreData, TheDocumentReadsWithItsDefaultsNamesAndLetterCase) {
  const EventCoreData data = Document();
  ASSERT_EQ(data.events.size(), 1u);
  const EventMeta& event = data.events[0];
  EXPECT_EQ(event.customerProbability[0].type, CustomerTypes::Royal) << "by name";
  // The second entry gives its type as the bare number 1, which maps to Regular.
  EXPECT_EQ(event.customerProbability[1].type, CustomerTypes::Regular) << "by number";
  // Index 2 is the third level as listed, since nothing has sorted the levels yet. Its key is
  // spelled "LevelNo" in the document.
  EXPECT_EQ(event.levels.levels[2].levelNo, 2) << "a key found ignoring letter case";
  EXPECT_FALSE(event.disappearInfo.isActive) << "a missing record keeps its defaults";
  ASSERT_EQ(data.rootFtueSteps.size(), 1u);
  // The document's step has no handScale key, so 1.0 can only be the record's default.
  EXPECT_EQ(data.rootFtueSteps[0].handScale, 1.0f);
  EXPECT_EQ(data.rootFtueSteps[0].screen, 20);
  // Addresses are compared, not contents: EventById hands out a pointer into the document's own
  // vector, so it is good only while that document lives and its event list is not reallocated. An
  // unknown id gives null.
  EXPECT_EQ(data.EventById(1), &data.events[0]);
  EXPECT_EQ(data.EventById(2), nullptr);

  // Being parseable JSON is not enough. The bare null, the array and the object behind a leading
  // space are refused just like the empty text and the HTML error page.
  for (const char* notADocument : {"", "null", " {\"events\":[]}", "[{}]", "<html>502</html>"}) {
    SCOPED_TRACE(notADocument);
    EXPECT_FALSE(ReadEventCoreData(notADocument).has_value());
  }
}

TEST(MergeEventCoreData, ALevelsOverrideWinsOnlyWhenSetAndAnEmptyBoardFallsBack) {
  EventCoreData data = Document();
  EventMeta& event = data.events[0];
  // The document lists levels 3, 1, 2. Sorting reorders them in place by levelNo, and the lookups
  // by number below depend on it.
  event.levels.Sort();
  const std::vector<Level>& levels = event.levels.Levels();
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ((std::vector<int>{levels[0].levelNo, levels[1].levelNo, levels[2].levelNo}), (std::vector<int>{1, 2, 3}));
  struct Case {
    int level;
    GridSize board;
    uint8_t tokens;
  };
  // Level 1 carries a 5 x 5 override with its flag off, so the event's 7 x 9 stands. Level 2 has
  // both flags on and gets 6 x 6 and 9 tokens. Level 3 has the flag on but asks for 0 rows, a
  // board without cells, so the size falls back to 7 x 9; it has no token override and keeps 5.
  for (const Case& c : {Case{1, {7, 9}, 5}, Case{2, {6, 6}, 9}, Case{3, {7, 9}, 5}}) {
    SCOPED_TRACE(c.level);
    // The index is the number less one, which works only because the sorted levels run 1, 2, 3
    // without a gap.
    const Level& level = levels[static_cast<size_t>(c.level - 1)];
    EXPECT_EQ(BoardSizeOf(event, level), c.board);
    EXPECT_EQ(Overridden(event.tokenPerCustomer, level.tokenPerCustomer), c.tokens);
    // None of the three levels has a customerSpawnInterval key, so the event's 3 to 6 must come
    // through for each.
    EXPECT_EQ(Overridden(event.customerSpawnInterval, level.customerSpawnInterval), (MinMax{3, 6}))
        << "an absent override keeps the event's value";
  }
}

TEST(MergeEventCoreData, TheCustomerTargetIsDrawnOnceAndAZeroDrawAgain) {
  EventCoreData data = Document();
  data.events[0].levels.Sort();
  // The reference is not const because GetMaxCustomerToServe stores its draw in the level it is
  // called on.
  std::vector<Level>& levels = data.events[0].levels.Levels();
  // The seed makes a run repeatable, but the expectations do not depend on it: two of the ranges
  // hold a single value and the third is checked by its bounds.
  engine::RandomGenerator random(7);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(levels[2].GetMaxCustomerToServe(random), 5);
    EXPECT_EQ(levels[0].GetMaxCustomerToServe(random), 0);
    // A kept 0 also means "not drawn yet", so a level whose range is 0 to 0 draws on every call
    // and still answers 0.
    EXPECT_EQ(levels[0].maxCustomerToServe, 0);
  }
  // The range is 2 to 4 with both ends possible. This first call fixes the value, and the calls in
  // the loop must return it even though the generator could give another.
  const int drawn = levels[1].GetMaxCustomerToServe(random);
  EXPECT_GE(drawn, 2);
  EXPECT_LE(drawn, 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(levels[1].GetMaxCustomerToServe(random), drawn) << "kept once drawn";
}

TEST(MergeEventCoreData, UnlockedRewardsAndDishLevels) {
  // The rewards are copied out of the temporary document; a reference into its event list would
  // dangle once this statement ends.
  const Rewards rewards = Document().events[0].rewards;
  // Generic, so that the same helper reads the ids of milestones and of stickers, which come back
  // as lists of their own.
  const auto ids = [](const auto& list) {
    std::vector<int> out;
    for (const auto& r : list) out.push_back(r.id);
    return out;
  };
  // The milestones need 0, 100 and 250 tokens. The threshold is inclusive: exactly 100 unlocks id
  // 2, while 99 leaves only id 1, which costs nothing.
  EXPECT_EQ(ids(rewards.GetUnLockedMilestone(100)), (std::vector<int>{1, 2}));
  EXPECT_EQ(ids(rewards.GetUnLockedMilestone(99)), (std::vector<int>{1}));
  // The only special reward needs 50 tokens, so 49 is one short and the list is empty.
  EXPECT_EQ(ids(rewards.GetUnLockedSticker(49)), std::vector<int>{});
  Dish dish{"noodle", 0};
  // Level 0 is the floor; lowering a dish that is already there leaves it unchanged instead of
  // going to -1.
  dish.DecreaseLevel();
  EXPECT_EQ(dish.level, 0);
  // Dishes order by id first and by level only within one id, so a level 3 "a" still comes before
  // a level 0 "b".
  EXPECT_LT((Dish{"a", 3}), (Dish{"b", 0}));
  EXPECT_LT((Dish{"a", 1}), (Dish{"a", 2}));
}

TEST(MergeEventCoreData, TheChecksFindWhatMakesADocumentUnusable) {
  // The unspoiled document must pass without a fault, otherwise a case below could succeed on a
  // fault it did not cause. It also shows that level 1, with no customers, may leave its order
  // sizes and asked dishes empty.
  EXPECT_EQ(ValidateEventCoreData(Document()), std::vector<std::string>{});
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. Each one changes a
    // single thing in the event it is given.
    void (*spoil)(EventMeta&);
    // Only a part of the expected message, so the wording around it can change without breaking
    // the case.
    const char* fault;
  };
  const Case cases[] = {
      {"no id", [](EventMeta& e) { e.id = 0; }, "without id"},
      {"no board",
       [](EventMeta& e) {
         // One zero side is enough to leave the board without cells, even with 9 columns.
         e.gridSize = {0, 9};
       },
       "no cells"},
      {"basket outside",
       [](EventMeta& e) {
         // Rows count from 0, so on a board of 7 rows the index 7 is the first one outside.
         e.groceryBasketLocation = {7, 0};
       },
       "outside the board"},
      {"negative chance", [](EventMeta& e) { e.generationProbability.orderItemProbability = -1; }, "chance below 0"},
      {"level twice", [](EventMeta& e) { e.levels.levels[1].levelNo = 3; }, "listed twice"},
      {"no asked dish", [](EventMeta& e) { e.levels.levels[0].askProbability.clear(); }, "no asked dish"},
      {"range upside down",
       [](EventMeta& e) {
         // The minimum of 6 lies above the maximum of 2. The level spoiled here is number 3, the
         // first one listed.
         e.levels.levels[0].customerCount = {6, 2};
       },
       "upside down"},
      {"reward twice", [](EventMeta& e) { e.rewards.milestones[1].id = 1; }, "reward id 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case spoils a fresh document, so faults do not pile up from one case to the next.
    EventCoreData data = Document();
    c.spoil(data.events[0]);
    const std::vector<std::string> faults = ValidateEventCoreData(data);
    // One change may raise more than one fault, so it is enough that some message contains the
    // text; on failure the whole list is printed.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(c.fault) != std::string::npos;
    })) << ::testing::PrintToString(faults);
  }
  EventCoreData twice = Document();
  // Pushing an element of the vector into the same vector is allowed: the standard library has to
  // make the copy correctly even when the storage grows.
  twice.events.push_back(twice.events[0]);
  EXPECT_FALSE(ValidateEventCoreData(twice).empty()) << "an event id listed twice";
}

// --- the streams of chance ---------------------------------------------------------

TEST(MergeProbability, SharesRoundHalvesToTheEvenNeighbour) {
  struct Case {
    int64_t value;
    int percent;
    int64_t share;
  };
  // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, 8.5 gives 8, 4.5 gives 4
  // and 1.5 gives 2. Ten at 30 % is exactly 3 and needs no rounding.
  for (const Case& c : {Case{5, 50, 2}, Case{7, 50, 4}, Case{17, 50, 8}, Case{10, 45, 4}, Case{10, 30, 3},
                        Case{3, 50, 2}, Case{0, 70, 0}}) {
    EXPECT_EQ(ShareOf(c.value, c.percent), c.share) << c.value << " at " << c.percent << "%";
  }
}

TEST(MergeProbability, CustomersPerOrderSizeWithTheShortfallHandedOut) {
  struct Case {
    int64_t customers;
    std::vector<OrderCountProbability> sizes;
    std::vector<int64_t> perSize;  // in the rows' order
    // Customers times order size, summed over the rows: 5 x 1 + 3 x 2 + 2 x 3 = 17, and 4 x 1 + 4
    // x 2 = 12. In the second case 3.5 rounds up twice, giving 8 customers for the 7 asked.
    int64_t dishes;
  };
  const Case cases[] = {
      {10, {{1, 50}, {2, 30}, {3, 20}}, {5, 3, 2}, 17},
      {7, {{1, 50}, {2, 50}}, {4, 4}, 12},  // a surplus stays
      {5, {{1, 100}}, {5}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customers);
    // A copy is handed over because the system sorts the caller's array, and the cases are const.
    std::vector<OrderCountProbability> sizes = c.sizes;
    std::vector<DishProbability> asked = {{{"noodle", 1}, 100}};
    AskProbabilitySystem system(c.customers, sizes, asked);
    const AskProbabilitySystem::Result r = system.GetDishesForOrder(99);
    std::vector<int64_t> perSize;
    for (const DishCount& row : r.customerWithOrderCount) perSize.push_back(row.numOfCustomer);
    EXPECT_EQ(perSize, c.perSize);
    EXPECT_EQ(r.maxDishesAsPerProbability, c.dishes);
    // The number passed in is only reported back. The list of dishes below has the length worked
    // out from the chances, not 99.
    EXPECT_EQ(r.maxDishesAsPerDesignData, 99);
    EXPECT_EQ(static_cast<int64_t>(r.orderDishes.size()), c.dishes);
  }

  // 45/45/10 of 10 gives 4, 4 and 1: the missing customer goes to a 45 entry.
  std::vector<OrderCountProbability> sizes = {{3, 10}, {1, 45}, {2, 45}};
  std::vector<DishProbability> asked = {{{"noodle", 1}, 100}};
  AskProbabilitySystem system(10, sizes, asked);
  const AskProbabilitySystem::Result r = system.GetDishesForOrder(0);
  int64_t total = 0;
  for (const DishCount& row : r.customerWithOrderCount) total += row.numOfCustomer;
  EXPECT_EQ(total, 10);
  // Row 0 belongs to the size listed first, the one with 10 %, although the array itself has been
  // sorted by then: the rows keep the listed order.
  EXPECT_EQ(r.customerWithOrderCount[0].numOfCustomer, 1);
  // Only the sum of the two rows is checked, 4 + 4 plus the one missing customer, because with
  // equal chances either could receive it.
  EXPECT_EQ(r.customerWithOrderCount[1].numOfCustomer + r.customerWithOrderCount[2].numOfCustomer, 9);
  EXPECT_EQ(sizes[2].count, 3) << "the level's own array is sorted by chance, highest first";
}

TEST(MergeProbability, TheDishesAskedAreListedByIdThenLevelWithTheShortfallToTheFirstOfHighestChance) {
  // 17 dishes (10 customers at 50/30/20) at 50 % each: 8 and 8, the 17th to the first entry.
  std::vector<OrderCountProbability> sizes = {{1, 50}, {2, 30}, {3, 20}};
  std::vector<DishProbability> asked = {{{"soup", 0}, 50}, {{"noodle", 2}, 50}};
  AskProbabilitySystem system(10, sizes, asked);
  const AskProbabilitySystem::Result r = system.GetDishesForOrder(17);
  ASSERT_EQ(r.orderDishes.size(), 17u);
  const auto soups = std::count(r.orderDishes.begin(), r.orderDishes.end(), Dish{"soup", 0});
  // Half of 17 is 8.5, which rounds to 8 for each dish and leaves one over. The chances are equal,
  // so the sort leaves soup, listed first, in front.
  EXPECT_EQ(soups, 9) << "the entry first in the array after the sort";
  EXPECT_TRUE(std::is_sorted(r.orderDishes.begin(), r.orderDishes.end()));
  EXPECT_EQ(r.orderDishes.front(), (Dish{"noodle", 2}));

  // A revive's extra customers add their rows after the ones held.
  const AskProbabilitySystem::Result more = system.AddAdditionalCustomers(2);
  // The same system must be used, since it holds the three rows of the first call; three more for
  // the added customers make six.
  EXPECT_EQ(more.customerWithOrderCount.size(), 6u);
  EXPECT_GT(more.maxDishesAsPerProbability, 17);
  EXPECT_GT(more.orderDishes.size(), 17u);
}

TEST(MergeProbability, AWantedDishIsReachableWhenTheBoardsDishesOfItsKindMergeToIt) {
  const Dish a0{"a", 0}, a1{"a", 1}, b0{"b", 0};
  struct Case {
    std::vector<Dish> board;
    int target;
    bool reachable;
  };
  const Case cases[] = {
      {{a0, a0, a0, a0}, 2, true}, {{a0, a0, a0}, 2, false}, {{a1, a0, a0}, 2, true}, {{a1}, 1, true},
      {{a0, b0}, 1, false},        {{}, 0, false},
  };
  // One checker serves all the cases, so anything it kept from an earlier board would show up in a
  // later one, the empty board at the end above all.
  ItemMergerChecker checker;
  // Two equal dishes merge into one a level higher. Four a0 give two a1 and then one a2, while
  // three a0 stop at an a1 and a spare a0. A dish already at the target counts as reached, and
  // different ids do not merge with each other.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.board.size() << " dishes, target a" << c.target);
    EXPECT_EQ(checker.ShouldGetItemFromMerge(c.board, "a", c.target), c.reachable);
  }
}

TEST(MergeProbability, TheBasketMakesADishOneLevelUnderAnAskedOne) {
  const std::vector<DishProbability> asked = {{{"soup", 3}, 100}};
  // Nothing missing: the board merges to the order, so an asked dish one level down.
  GenerationProbabilitySystem onlyOrders({100, 0}, asked, engine::RandomGenerator(3));
  const std::vector<Dish> order = {{"noodle", 2}};
  const std::vector<Dish> board = {{"noodle", 1}, {"noodle", 1}};
  // The two level 1 noodles merge into the level 2 one ordered, so nothing is missing. The dish
  // then comes from the asked list, where soup 3 is the only entry, and is made one level lower.
  EXPECT_EQ(onlyOrders.GetDishToGenerate(&order, &board), (Dish{"soup", 2}));
  // Missing and the deck says "OrderItem": the missing dish one level down.
  const std::vector<Dish> empty;
  EXPECT_EQ(onlyOrders.GetDishToGenerate(&order, &empty), (Dish{"noodle", 1}));
  const std::vector<Dish> levelZero = {{"tea", 0}};
  // The wanted tea is at level 0 already and is made as it is. A null board counts as one without
  // dishes.
  EXPECT_EQ(onlyOrders.GetDishToGenerate(&levelZero, nullptr), (Dish{"tea", 0})) << "never below level 0";
  // No asked orders, or a deck without entries: the asked-dish list.
  EXPECT_EQ(onlyOrders.GetDishToGenerate(nullptr, &empty), (Dish{"soup", 2}));
  GenerationProbabilitySystem noDeck({0, 0}, asked, engine::RandomGenerator(3));
  // The noodle is missing here too, but with both chances at 0 there is no card to draw, so the
  // asked list decides.
  EXPECT_EQ(noDeck.GetDishToGenerate(&order, &empty), (Dish{"soup", 2}));

  // 70/30: a cycle of 100 draws gives exactly 70 orders' dishes.
  GenerationProbabilitySystem mixed({70, 30}, asked, engine::RandomGenerator(5));
  int fromOrders = 0;
  // The comparison adds 1 for a dish made for the order. The asked list holds only soup, so the
  // other draws cannot be mistaken for one. Independent draws would only come near 70; the exact
  // number needs a deck that is used up before it starts again.
  for (int i = 0; i < 100; ++i) fromOrders += mixed.GetDishToGenerate(&order, &empty) == Dish{"noodle", 1};
  EXPECT_EQ(fromOrders, 70);
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent
