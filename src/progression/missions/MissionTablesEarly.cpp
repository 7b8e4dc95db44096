// The condition tables of streets 0 to 10. Missions without a row here are
// decided by the mission front's timed, end-of-level and one-event checks
// (MissionSystemManager), or by nothing.

#include "progression/missions/MissionTableRows.h"

namespace missions {

using namespace rows;

namespace {

// Waffle missions 1 and 14 share this list. Mission 1 is met by one syrup, while mission 14 has
// the bound 3, which equals the list's length and must change with it. The vector is filled during
// static initialisation, so the tables must not be requested from another file's static
// initialiser, where the order is unspecified.
const std::vector<std::string> kSyrups = {"Chocolate Syrup", "Strawberry Syrup", "Blueberry Syrup"};
// Positions 0 and 5 are left out because they have rows of their own, bubble tea missions 12 and
// 11. Missions 1, 9 and 14 read this list, so adding a position changes what those three count.
const std::vector<int> kBubbleTeaFlavours = {1, 2, 3, 4, 6, 7};

// Missions 4 and 6 read the same station, as do 5 and 7: Target(MaxOf(...)) makes the station's
// own highest level the goal, and without it the goal is the one in the mission data. Mission 17
// adds two stations, so levels 2 and 1 read as 3.
StreetMissionTable Pasta() {
  return {0,
          true,
          {
              Row(1, Counter(&Global::totalNoOfRedPastaServed)).Rule(R::A),
              Row(2, Counter(&Global::totalNoOfWhitePastaServed)).Rule(R::A),
              YesNo(3, Flag(&Global::isEarnedFromStoreFreeSection), R::A),
              Row(4, App(1)).Target(MaxOf(Appliance, 1)).Rule(R::A),
              Row(5, App(5)).Target(MaxOf(Appliance, 5)).Rule(R::A),
              Row(6, App(1)).Rule(R::A),
              Row(7, App(5)).Rule(R::A),
              Row(8, Counter(&Global::totalNoOfCoffeeServed)).Rule(R::A),
              Row(9, Prod(0)).Rule(R::A),
              Row(10, App(3)).Target(MaxOf(Appliance, 3)).Rule(R::A),
              Row(11, Prod(1)).Target(MaxOf(Product, 1)).Rule(R::A),
              // Either station: the first is tested and shown first, the second's
              // progress stands.
              Row(14, App(0)).Rule(R::A),
              Row(14, App(4)).Rule(R::A),
              Row(15, Counter(&Global::totalNumberOfRedPastaSauceBurnt)).Rule(R::A),
              Row(16, CountAt1(Appliance)).Target(Count(Appliance)).Rule(R::A),
              Row(17, Plus(App(0), App(4))).Rule(R::A),
              YesNo(18, Flag(&Global::isPastasInAllPlates), R::A),
          }};
}

// Missions 8 and 10 sum the same levels under different rules, B and C. Mission 12 needs both
// exterior positions: with one upgraded the count is 1, below the bound of 2, and the progress
// still shows 0. Missions 2 and 13 share a station, the first needing level 1 and the second its
// highest level.
StreetMissionTable Pizza() {
  auto everyTruffleServed = [](const CheckContext&) -> std::optional<int> {
    // Without the test for more than 0, a level in which no truffle was ordered would pass, since
    // 0 >= 0 holds. With 3 ordered and 2 served the result is 0, and the third serving makes it 1.
    return Global::noOfChocolateTruffleOrderedInALevel > 0 &&
                   Global::noOfChocolateTruffleServedInALevel >= Global::noOfChocolateTruffleOrderedInALevel
               ? 1
               : 0;
  };
  return {1,
          false,
          {
              YesNo(1, App(2), R::A),
              Row(2, App(0)).Bound(Fixed(1)).Rule(R::A),
              YesNo(4, AllAtLeast(Appliance, 1), R::A),
              YesNo(5, Ing(0), R::A),
              Row(7, Counter(&Global::TotalNoOfPeachIcedTeaServed)).Rule(R::B),
              Row(8, SumLevels({Ingredient, Product})).Rule(R::B),
              Row(10, SumLevels({Ingredient, Product})).Rule(R::C),
              Row(11, App(1)).Rule(R::B),
              Row(12, PositionsAtLeast(Exterior, {0, 1}, 1)).Bound(Fixed(2)).Shows(Zero()).Rule(R::B),
              Row(13, App(0)).Bound(MaxOf(Appliance, 0)).Rule(R::B),
              YesNo(14, Flag(&Global::isdifferentPizzaOnTableTop), R::D),
              Row(16, Prod(0)).Rule(R::B),
              Row(17, Counter(&Global::totalNoOfChickenWingsServed)).Rule(R::B),
              YesNo(18, everyTruffleServed, R::D),
              Row(20, PositionsAtLeast(Exterior, {0, 1, 2}, 2)).Rule(R::B),
          }};
}

// Mission 9 takes the lower of two ingredient levels, so both must reach the target: levels 3 and
// 1 read as 1. Mission 23 shows a count in place of the usual 0, so 2 of 3 exterior items upgraded
// shows 2 without completing. The flag of mission 13 and the counter of mission 19 are also read
// by the space street's table.
StreetMissionTable TexMex() {
  return {2,
          false,
          {
              YesNo(1, Flag(&Global::isCollectTipFromEveryCustomerInMexican), R::B),
              Row(2, App(2)).Rule(R::B),
              Row(3, App(1)).Rule(R::B),
              Row(4, App(0)).Shows(Zero()).Rule(R::B),
              Row(6, App(5)).Rule(R::B),
              YesNo(7, Flag(&Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel), R::B),
              Row(9, Lowest(Ing(0), Ing(1))).Shows(Zero()).Rule(R::B),
              YesNo(10, Flag(&Global::isCollectMoneyOf4PeopleFromLeftToRight), R::B),
              Row(11, Prod(0)).Rule(R::B),
              YesNo(13, Flag(&Global::isFillTheTabletopWithDifferentDishes), R::B),
              Row(14, App(3)).Rule(R::B),
              Row(16, Counter(&Global::NoOfCustomersServedInTexMex)).Rule(R::B),
              Row(17, Plus(CountAt1(Ingredient), CountAt1(Product))).Rule(R::B),
              Row(18, Counter(&Global::NoOfChurrosServed)).Rule(R::B),
              Row(19, Counter(&Global::MakeEverySingleDish)).Rule(R::B),
              Row(20, TipCount()).Rule(R::B),
              Row(21, App(7)).Rule(R::B),
              Row(22, Counter(&Global::NoOfCornDishesServed)).Rule(R::B),
              YesNo(23, AllAtLeast(Exterior, 1), R::B).Shows(CountAt1(Exterior)),
              Row(24, Counter(&Global::NoOfMainDishesServedInTexMex)).Rule(R::B),
          }};
}

// Mission 1 uses a measure that writes to Global as well as reading it, so running its check has
// an effect beyond the mission itself.
StreetMissionTable Bakery() {
  // Every station upgraded once raises the run's flag, and the flag decides.
  auto everyStationUpgraded = [](const CheckContext& c) -> std::optional<int> {
    // The result is tested for a value before it is read, since a measure may give nothing. The
    // flag is set here and not cleared, so after one reading of 1, a later 0 or empty reading
    // still leaves the mission met.
    if (auto all = AllAtLeast(Appliance, 1)(c); all && *all == 1) Global::isEveryBakeryAppUpgrdToLv1 = true;
    return Global::isEveryBakeryAppUpgrdToLv1 ? 1 : 0;
  };
  return {3,
          false,
          {
              YesNo(1, everyStationUpgraded, R::B).Shows(CountAt1(Appliance)),
              Row(3, App(4)).Bound(Fixed(2)).Rule(R::B),
              Row(6, Ing(2)).Rule(R::B),
              Row(7, Counter(&Global::noOfKidServedInALevel)).Shows(Zero()).Rule(R::B),
              YesNo(8, Flag(&Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4), R::B),
              Row(9, Counter(&Global::totalNoOfWaffleServed)).Rule(R::B),
              Row(10, Counter(&Global::totalNoOfCakeBaked)).Rule(R::B),
              Row(11, Counter(&Global::waffleKeepOnTableTimeInSec)).Shows(Zero()).Rule(R::B),
              Row(12, Counter(&Global::TotalNoOfCoinsCollectedFromRTtoLT)).Shows(Zero()).Rule(R::B),
              Row(14, PositionsAtLeast(Ingredient, {0, 1}, 1)).Rule(R::C),
              Row(15, Counter(&Global::RepetALevelRightAfterPlayingIt)).Shows(Zero()).Rule(R::B),
              YesNo(16, Flag(&Global::isdifferentCakeOnTableTop), R::B),
              Row(17, SumLevels({Ingredient, Product})).Rule(R::C),
              Row(18, CountAt1(Exterior)).Rule(R::C),
              Row(19, Counter(&Global::noOfCakeServedWithCherry)).Rule(R::C),
          }};
}

// Missions 6 and 14 ask the same question at thresholds 1 and 2, so one station left at level 1
// passes the first and fails the second. Mission 20 sums exterior levels, so a high level on one
// item can make up for another.
StreetMissionTable Sandwich() {
  return {4,
          false,
          {
              Row(1, App(2)).Rule(R::A),
              Row(3, Counter(&Global::NoOfMainDishesServedInSandwichStreet)).Rule(R::A),
              Row(4, App(1)).Rule(R::A),
              Row(5, Counter(&Global::noOfKidServedInSandwichStreetALevel)).Rule(R::A),
              YesNo(6, AllAtLeast(Appliance, 1), R::A),
              Row(7, Ext(2)).Rule(R::A),
              YesNo(8, Flag(&Global::isSandwichMadewithAllIngredients), R::A),
              Row(9, Ing(6)).Rule(R::A),
              Row(10, Counter(&Global::NoOfSandwichWithCheesServedInSandwichStreet)).Rule(R::A),
              YesNo(12, Flag(&Global::is4CoinsPickedInASec), R::A),
              Row(13, Counter(&Global::noOfCookiesServed)).Rule(R::B),
              YesNo(14, AllAtLeast(Appliance, 2), R::A),
              Row(15, Counter(&Global::totalNoOfDrinksServedInSandwichStreet)).Rule(R::A),
              YesNo(16, Flag(&Global::isdifferentDishesOnTableTop), R::B),
              Row(17, Ext(1)).Rule(R::A),
              Row(20, SumLevels({Exterior})).Rule(R::C),
          }};
}

// Mission 7 tests one value and shows another: dish level 2 is tested as 3, because 1 is added,
// but shown as 2. Mission 11 takes the higher of two exterior levels, so upgrading either item is
// enough.
StreetMissionTable Oriental() {
  auto puddingShown = [](const CheckContext& c) -> std::optional<int> {
    // Nothing is returned here, rather than 0, so that the progress already shown is left alone
    // instead of being overwritten.
    if (Global::AsianPuddingUnlocked() != 1) return std::nullopt;
    return Prod(2)(c);
  };
  // One of the three lists fully upgraded, the ingredients first.
  auto aListFullyUpgraded = [](const CheckContext& c) -> std::optional<int> {
    for (ItemKind kind : {Ingredient, Appliance, Exterior}) {
      auto levels = SumLevels({kind})(c);
      auto max = ItemCount(kind)(c);
      // A list that cannot be read is passed over, so the remaining ones can still meet the
      // mission.
      if (!levels || !max) continue;
      int maxSum = 0;
      for (int k = 0; k < *max; ++k) maxSum += MaxOf(kind, k)(c).value_or(0);
      // Comparing the sums works like comparing item by item as long as no level exceeds its
      // maximum. Maxima of 3, 3 and 2 make 8; levels 3, 3 and 1 make 7 and do not pass, while 3, 3
      // and 2 do.
      if (*levels == maxSum) return 1;
    }
    return 0;
  };
  return {5,
          false,
          {
              Row(1, App(1)).Rule(R::A),
              YesNo(3, Flag(&Global::IsAllCustermerServedInComingOrder), R::B),
              Row(4, SumLevels({Ingredient, Product})).Rule(R::B),
              Row(5, Ext(1)).Rule(R::A),
              Row(7, Plus(Prod(2), Fixed(1))).Shows(puddingShown).Rule(R::B),
              Row(8, Counter(&Global::TotalDailyCoinCollectInAsianStreat)).Rule(R::B),
              Row(10, Counter(&Global::MakeEverySingleAsianDish)).Bound(Fixed(15)).Shows(Zero()).Rule(R::B),
              YesNo(11, Highest(Ext(1), Ext(2)), R::B),
              Row(12, Counter(&Global::NoOfAsianFishServed)).Rule(R::A),
              YesNo(13, Flag(&Global::isFillTheTabletopWithDifferentAsianDishes), R::D),
              YesNo(14, aListFullyUpgraded, R::B),
              YesNo(15, Flag(&Global::IsAsianNinePanAreUsedOnce), R::None),
              Row(16, Counter(&Global::NoOfMainDishesServedInAsianStreat)).Rule(R::A),
              Row(17, Counter(&Global::NoOfAsianPuddingServed)).Rule(R::A),
              Row(18, Counter(&Global::NoOfAsianSoyGravyServed)).Rule(R::A),
              Row(19, SumLevels({Exterior})).Rule(R::B),
          }};
}

// Missions 3, 9 and 14 read one counter, so they advance together, and any difference in their
// goals comes from the mission data. Missions 5, 15 and 19 count stations at level 1, level 2 and
// their maximum against the number of stations: with 8 stations, 7 at level 2 leave mission 15
// open.
StreetMissionTable Barbecue() {
  constexpr auto ask = OnCompletion::AskMissionsTutorial;
  return {6,
          false,
          {
              YesNo(2, Flag(&Global::isCollectTipFromEveryCustomerInBBQ), R::B),
              Row(3, Counter(&Global::NoOfBBQPorkChopServed)).Rule(R::B),
              Row(4, App(0)).Rule(R::A),
              Row(5, CountAt1(Appliance)).Target(Count(Appliance)).Rule(R::A).Then(ask),
              Row(6, Plus(CountAt1(Ingredient), CountAt1(Product))).Rule(R::C),
              Row(8, CountAt1(Exterior)).Rule(R::B),
              Row(9, Counter(&Global::NoOfBBQPorkChopServed)).Rule(R::B),
              Row(10, Ext(2)).Rule(R::B),
              Row(11, App(4)).Rule(R::A),
              Row(13, Counter(&Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ)).Rule(R::B),
              Row(14, Counter(&Global::NoOfBBQPorkChopServed)).Rule(R::B),
              Row(15, CountAtLeast(Appliance, 2)).Target(Count(Appliance)).Rule(R::A).Then(ask),
              Row(16, CountAtLeast(Exterior, 2)).Rule(R::B),
              Row(19, AtMax(Appliance)).Target(Count(Appliance)).Rule(R::A).Then(ask),
              Row(20, CountAtMax(Exterior, 1)).Rule(R::B),
          }};
}

// Rows with Bound(Fixed(1)) are met by the first upgrade of their station. Mission 12 fails at 4
// seconds and again at 6, so its check has to run while the counter stands at 5. Mission 18 lists
// a single position, so its count is 0 or 1 and fits YesNo.
StreetMissionTable Breakfast() {
  // Equal to the table's first field. Missions 17 and 22 hand it to their measures, so renumbering
  // the street means changing both places.
  constexpr int breakfast = 7;
  return {7,
          false,
          {
              Row(1, Counter(&Global::noOfWomenServedInALevelBreakFast)).Shows(Zero()).Rule(R::B),
              Row(4, App(1)).Bound(Fixed(1)).Rule(R::A),
              Row(5, App(2)).Bound(Fixed(1)).Rule(R::A),
              Row(6, App(0)).Bound(Fixed(1)).Rule(R::A),
              Row(8, App(5)).Bound(Fixed(1)).Rule(R::A),
              // Exactly five seconds, not at least.
              Row(12, Counter(&Global::sausageKeepOnTableTimeInSec))
                  .Comparing(Compare::Equal)
                  .Bound(Fixed(5))
                  .Shows(Zero())
                  .Rule(R::B),
              Row(13, App(7)).Bound(Fixed(1)).Rule(R::A),
              Row(15, App(3)).Bound(Fixed(1)).Rule(R::A),
              YesNo(16, Flag(&Global::isFillTheTabletopWithDifferentDishesInBreakfastCity), R::B),
              Row(17, Plus(CountAtLeast(Ingredient, 1, breakfast), CountAtLeast(Product, 1, breakfast))).Rule(R::B),
              YesNo(18, PositionsAtLeast(Exterior, {1}, 1), R::A),
              Row(20, Counter(&Global::NoOfBreakfastPanCakeServed)).Rule(R::B),
              Row(21, Counter(&Global::NoOfBreakfastIngredientsServed)).Rule(R::B),
              Row(22, SumLevels({Exterior}, breakfast)).Rule(R::B),
          }};
}

// Mission 5 compares the plain level but shows it plus 1: with a maximum of 3, level 2 shows 3
// although the mission is still open. Mission 18 adds appliances, ingredients and products on both
// sides, so 7, 8 and 3 items need all 18 at their maximum.
StreetMissionTable Waffle() {
  auto level10OnOneTableTop = [](const CheckContext&) -> std::optional<int> {
    // Both conditions have to hold when the check runs, since nothing is remembered here: the same
    // flag on level 9 or 11 gives 0.
    return Global::isLevelCompleteUsingOneTableTop && Global::levelNumber == 10 ? 1 : 0;
  };
  return {8,
          false,
          {
              YesNo(1, NamedAtLeast(Ingredient, kSyrups, 1), R::B),
              Row(2, Counter(&Global::NoOfIceCreamDishesMade)).Rule(R::B),
              YesNo(3, level10OnOneTableTop, R::B),
              YesNo(4, AllAtLeast(Exterior, 1), R::B).Shows(CountAt1(Exterior)),
              // Shown one above the level, as the game shows it.
              Row(5, App(3)).Bound(MaxOf(Appliance, 3)).Shows(Plus(App(3), Fixed(1))).Rule(R::B),
              YesNo(7, NamedAtLeast(Exterior, {"plants"}, 2), R::B),
              Row(8, Ing(0)).Bound(MaxOf(Ingredient, 0)).Rule(R::B),
              Row(9, Counter(&Global::NoOfVanillaShakesServed)).Rule(R::B),
              Row(12, App(4)).Bound(MaxOf(Appliance, 4)).Rule(R::B),
              YesNo(13, Flag(&Global::isAlldoomFilled), R::D),
              Row(14, NamedAtLeast(Ingredient, kSyrups, 0, true)).Bound(Fixed(3)).Rule(R::B),
              Row(15, Counter(&Global::NoOfCupCakesServed)).Rule(R::B),
              Row(16, Counter(&Global::NoOfWafflesMade)).Rule(R::B),
              Row(17, Counter(&Global::NoOfWafflesMade)).Rule(R::B),
              Row(18, Kitchen(AtMax)).Bound(Kitchen(Count)).Rule(R::B),
              Row(19, CountAtMax(Exterior, 1)).Rule(R::B),
          }};
}

// Missions 6 and 13 read the same four ingredient positions differently: levels 2, 1, 0 and 3 give
// a count of 3 for mission 6 and a sum of 6 for mission 13. Missions 1 and 7 share a counter, as
// do 3 and 16, and 12 and 17, so one change to it reaches both rows.
StreetMissionTable IceCream() {
  return {9,
          false,
          {
              Row(1, Counter(&Global::NoOfCandyFlossIceCreamServed)).Shows(Zero()).Rule(R::B),
              Row(2, App(0)).Shows(Zero()).Rule(R::B),
              Row(3, Counter(&Global::NoOfIceCreamSmoothiesServed)).Rule(R::B),
              Row(4, App(1)).Shows(Zero()).Rule(R::B),
              Row(5, Counter(&Global::NoOfIceCreamsSmoothieInTheRecycleBin)).Shows(Zero()).Rule(R::B),
              Row(6, PositionsAtLeast(Ingredient, {1, 3, 5, 7}, 1)).Rule(R::B),
              Row(7, Counter(&Global::NoOfCandyFlossIceCreamServed)).Rule(R::C),
              Row(9, App(0)).Target(MaxOf(Appliance, 0)).Rule(R::B),
              Row(10, App(1)).Target(MaxOf(Appliance, 1)).Rule(R::B),
              Row(11, CountAt1(Exterior)).Target(Count(Exterior)).Rule(R::B),
              Row(12, Counter(&Global::NoOfIceCreamsServedInIceCreamStreet)).Rule(R::B),
              Row(13, SumPositions(Ingredient, {1, 3, 5, 7})).Rule(R::B),
              Row(14, PositionsAtLeast(Product, {0, 1, 2}, 1)).Rule(R::B),
              Row(15, PositionsAtMax(Exterior, {0, 1, 2})).Rule(R::B),
              Row(16, Counter(&Global::NoOfIceCreamSmoothiesServed)).Rule(R::B),
              Row(17, Counter(&Global::NoOfIceCreamsServedInIceCreamStreet)).Rule(R::B),
              Row(18, PositionsAtMax(Product, {0, 1, 2})).Rule(R::B),
              Row(19, App(3)).Bound(MaxOf(Appliance, 3)).Rule(R::B),
              Row(20, Ext(0)).Rule(R::B),
              Row(22, Counter(&Global::NoOfIceCreamsCandyPopsServed)).Rule(R::B),
              Row(23, AtMax(Appliance)).Target(Count(Appliance)).Rule(R::A).Then(OnCompletion::AskMissionsTutorial),
              Row(24, CountAtMax(Exterior, 1)).Rule(R::B),
          }};
}

// Missions 1 and 9 use the same count of upgraded flavours: mission 1 is met by the first, mission
// 9 waits for the mission data's target. Missions 6 and 13 share a station in the same way, as do
// 8 and 15. Mission 20 repeats the chain of EveryExteriorAtMax in MissionTablesLate.cpp, so a
// change to that rule belongs in both.
StreetMissionTable BubbleTea() {
  return {10,
          false,
          {
              YesNo(1, PositionsAtLeast(Ingredient, kBubbleTeaFlavours, 1), R::B),
              Row(3, App(2)).Bound(Fixed(1)).Rule(R::B),
              Row(4, App(3)).Bound(Fixed(1)).Rule(R::B),
              Row(6, App(0)).Bound(Fixed(1)).Rule(R::B),
              Row(7, Counter(&Global::NoOfBubbleTeaServed)).Rule(R::C),
              Row(8, App(4)).Bound(Fixed(1)).Rule(R::B),
              Row(9, PositionsAtLeast(Ingredient, kBubbleTeaFlavours, 1)).Rule(R::B),
              Row(10, CountAt1(Exterior)).Rule(R::B),
              Row(11, Ing(0)).Rule(R::B),
              Row(12, Ing(5)).Rule(R::B),
              Row(13, App(0)).Rule(R::A),
              Row(14, PositionsAtMax(Ingredient, kBubbleTeaFlavours)).Rule(R::B),
              Row(15, App(4)).Rule(R::A),
              Row(16, Counter(&Global::NoOfBubbleTeaServed)).Rule(R::C),
              Row(17, Prod(3)).Rule(R::B),
              Row(18, Counter(&Global::NoOfBubbleTeaFortuneCookiesServed)).Rule(R::C),
              // The target stays the mission data's, unlike barbecue 19.
              Row(19, AtMax(Appliance)).Rule(R::A).Then(OnCompletion::AskMissionsTutorial),
              Row(20, CountAtMax(Exterior, 1)).Bound(Count(Exterior)).Rule(R::B, Count(Exterior)),
          }};
}

}  // namespace

std::vector<StreetMissionTable> EarlyMissionTables() {
  return {Pasta(),    Pizza(),     TexMex(), Bakery(),   Sandwich(), Oriental(),
          Barbecue(), Breakfast(), Waffle(), IceCream(), BubbleTea()};
}

}  // namespace missions
