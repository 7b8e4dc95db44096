// The condition tables of streets 11 to 20. Missions without a row here are
// decided by the mission front's timed, end-of-level and one-event checks
// (MissionSystemManager), or by nothing.
//
// The game gives streets 16 to 19 a checker object each (NewMissionCheckcases
// with CheckMissionAfter_15_City for the taco street, Tandoor_MissionManager,
// Brazil_MissionManager, Popcorn_MissionManager) and the donut street one
// strategy per mission (Donut_MissionManager over IMissionManager, DonutMission1
// to DonutMission20). Each of those holds nothing but its street's cases and
// reads the missions of the one mission state, so here they are the street's
// table, walked by the one checker (NewMissionManager::CheckOneMission), and
// their callers reach them through contracts::Missions by the names the game
// gives the calls (CheckForMission, Serve4CustomerIn7SecondsTaco,
// ChecknoOfMangoLassiServedIn3Seconds).

#include "progression/missions/MissionTableRows.h"

namespace missions {

// Defined in MissionTablesEarly.cpp. The declaration stands outside the unnamed namespace so that
// it refers to that definition; inside, it would name a separate function of this file.
std::vector<StreetMissionTable> EarlyMissionTables();

using namespace rows;

namespace {

constexpr auto kAsk = OnCompletion::AskMissionsTutorial;

// Every exterior item upgraded and at its max, shown against their number.
MissionCondition EveryExteriorAtMax(int n) {
  // The number of items is read when the mission is checked, so an added exterior item raises the
  // bar by itself: with 6 items, 5 at their maximum leave the mission open and the sixth completes
  // it. The same count given to Rule is the value above which the progress stops being refreshed.
  return Row(n, CountAtMax(Exterior, 1)).Bound(Count(Exterior)).Rule(R::B, Count(Exterior));
}

// Missions 3, 8 and 16 read one counter, so they advance together. Mission 7 compares with
// Greater: if its target is 2, level 2 is not enough and level 3 is. Missions 1 and 17 read
// station 3, and 2 and 10 station 2, first against the mission data's target and later against the
// station's own maximum.
StreetMissionTable FishAndChips() {
  return {11,
          false,
          {
              Row(1, App(3)),
              Row(2, App(2)),
              Row(3, Counter(&Global::NoOfCodServed)).Rule(R::C),
              Row(4, App(4)),
              Row(5, HighestNamedLevel(Exterior, {"speakers"})).Shows(Zero()).Rule(R::B),
              Row(6, PositionsAtLeast(Ingredient, {0, 3}, 1)).Rule(R::B),
              // One level above the target, not the target itself.
              Row(7, HighestNamedLevel(Exterior, {"plants"})).Comparing(Compare::Greater).Shows(Zero()).Rule(R::B),
              Row(8, Counter(&Global::NoOfCodServed)).Rule(R::C),
              Row(9, App(0)).Target(MaxOf(Appliance, 0)).Rule(R::B),
              Row(10, App(2)).Bound(MaxOf(Appliance, 2)).Rule(R::B),
              Row(11, Counter(&Global::NoOfCrumpetServed)).Rule(R::C),
              Row(13, HighestNamedLevel(Exterior, {"tables"})).Shows(Zero()).Rule(R::B),
              Row(14, PositionsAtMax(Ingredient, {0, 3})).Rule(R::B),
              Row(15, App(7)).Target(MaxOf(Appliance, 7)).Rule(R::B),
              Row(16, Counter(&Global::NoOfCodServed)).Rule(R::C),
              Row(17, App(3)).Target(MaxOf(Appliance, 3)).Rule(R::B),
              Row(18, Counter(&Global::NoOfCherryTartServed)).Rule(R::C),
              // The progress stops being refreshed above 5, whatever the target.
              Row(19, AtMax(Appliance)).Rule(R::A, Fixed(5)).Then(kAsk),
              EveryExteriorAtMax(20),
          }};
}

// Stations 0, 4 and 5 have two rows each, one against the mission data's target and one against
// the station's maximum. Missions 14 and 19 read the same three-star count. Mission 18 adds three
// kinds of item on both sides, so a single item below its maximum keeps it open.
StreetMissionTable Alpine() {
  return {12,
          false,
          {
              Row(1, Counter(&Global::NoOfPotSServed)).Rule(R::C),
              Row(2, App(0)),
              Row(3, App(4)),
              Row(4, App(2)),
              Row(5, App(5)),
              Row(6, CountAt1(Exterior)).Target(Count(Exterior)).Rule(R::A),
              Row(8, PositionsAtMax(Exterior, {0, 1, 2})).Rule(R::B),
              YesNo(9, Flag(&Global::isCollectTipFromEveryCustomerInAlpine), R::D),
              Row(10, App(4)).Target(MaxOf(Appliance, 4)).Rule(R::B),
              Row(12, App(0)).Target(MaxOf(Appliance, 0)).Rule(R::B),
              Row(13, App(5)).Target(MaxOf(Appliance, 5)).Rule(R::B),
              Row(14, ThreeStarCount()).Rule(R::C),
              Row(15, Counter(&Global::NoOfBlackForestCakeServed)).Rule(R::C),
              EveryExteriorAtMax(17),
              Row(18, Kitchen(AtMax)).Bound(Kitchen(Count)).Rule(R::B),
              Row(19, ThreeStarCount()).Rule(R::C),
          }};
}

// Missions 3 and 14 read the same ingredient: 3 goes by the mission data, 14 by the ingredient's
// maximum, which also limits the refreshing of its progress. Missions 6 and 19 both use the number
// of stations, but 6 takes it as the target, while 19 keeps the mission data's target and uses the
// number as the refresh limit.
StreetMissionTable Tapas() {
  return {13,
          false,
          {
              Row(1, App(0)),
              Row(2, App(2)),
              Row(3, Ing(2)),
              Row(4, Counter(&Global::NoOfCucumberFrescaServed)).Rule(R::C),
              Row(5, Counter(&Global::noOfLevelsClearedWithoutLosingCustomerTapas)).Rule(R::B),
              Row(6, CountAt1(Appliance)).Target(Count(Appliance)).Rule(R::A).Then(kAsk),
              Row(7, Ing(1)).Rule(R::B),
              Row(8, Counter(&Global::noOfLevelsClearedWithoutLosingCustomerTapas)).Rule(R::B),
              Row(9, App(5)).Rule(R::B),
              YesNo(10, Flag(&Global::isCollectTipFromEveryCustomerInTapas), R::B),
              Row(11, App(8)).Rule(R::B),
              Row(14, Ing(2)).Bound(MaxOf(Ingredient, 2)).Rule(R::B, MaxOf(Ingredient, 2)),
              Row(15, Ing(3)).Rule(R::B),
              Row(16, Ing(6)).Rule(R::B),
              Row(17, ThreeStarCount()).Rule(R::C),
              EveryExteriorAtMax(18),
              Row(19, AtMax(Appliance)).Rule(R::A, Count(Appliance)).Then(kAsk),
              Row(20, ThreeStarCount()).Rule(R::C),
          }};
}

// The flag of mission 13 and the counter of mission 19 are the ones the Tex-Mex table reads, so
// whatever sets or resets them acts on both streets. Mission 23 needs every exterior item
// upgraded, yet shows the count on the way there.
StreetMissionTable Space() {
  // Equal to the table's first field and handed to the measures of missions 17, 20 and 23, so the
  // two numbers must change together if the street is renumbered.
  constexpr int space = 14;
  // Exactly one of the two shows 1; neither or both leave the progress alone.
  auto oneOfTwo = [](const CheckContext& c) -> std::optional<int> {
    auto n = PositionsAtLeast(Ingredient, {1, 2}, 1)(c);
    // The count runs from 0 to 2 and is tested for a value before it is read. Levels 3 and 0 make
    // a count of 1, which is shown; levels 3 and 1 make 2, which meets the bound of mission 9, so
    // completion is decided there and not here.
    if (n && *n == 1) return 1;
    return std::nullopt;
  };
  return {14,
          false,
          {
              YesNo(1, Flag(&Global::isCollectTipFromEveryCustomerInSpaceStreet), R::B),
              Row(2, App(2)),
              Row(3, App(1)),
              Row(4, App(0)).Shows(Zero()).Rule(R::B),
              Row(6, App(5)),
              YesNo(7, Flag(&Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet), R::B),
              Row(9, PositionsAtLeast(Ingredient, {1, 2}, 1)).Bound(Fixed(2)).Shows(oneOfTwo).Rule(R::D),
              YesNo(10, Flag(&Global::isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet), R::B),
              Row(11, Prod(0)).Rule(R::B),
              YesNo(13, Flag(&Global::isFillTheTabletopWithDifferentDishes), R::B),
              Row(14, App(3)).Rule(R::B),
              Row(16, Counter(&Global::NoOfCustomerServedInSpaceStreet)).Rule(R::B),
              Row(17, Plus(CountAtLeast(Ingredient, 1, space), CountAtLeast(Product, 1, space))).Rule(R::B),
              Row(18, Counter(&Global::NoOfTessaractChurrosServed)).Rule(R::B),
              Row(19, Counter(&Global::MakeEverySingleDish)).Rule(R::B),
              Row(20, TipCount(space)).Rule(R::B),
              Row(21, App(7)).Rule(R::B),
              Row(22, Counter(&Global::NoOfSpaceKababServed)).Rule(R::B),
              YesNo(23, AllAtLeast(Exterior, 1), R::B).Shows(CountAtLeast(Exterior, 1, space)),
              Row(24, Counter(&Global::NoOfMainDishesServedInSpaceStreet)).Rule(R::B),
          }};
}

// Missions 1 and 3 read station 0, and missions 4 and 6 station 4, so one upgrade can move both
// rows of a pair, each towards its own target in the mission data. Missions 15 and 19 count
// stations at level 1 and at their maximum; with 8 stations both need 8.
StreetMissionTable Ramen() {
  return {15,
          false,
          {
              Row(1, App(0)),
              YesNo(2, Flag(&Global::isCollectTipFromEveryCustomerInRamenStreet), R::B),
              Row(3, App(0)).Rule(R::A),
              Row(4, App(4)),
              Row(5, Counter(&Global::NoOfKobuchaTeaServed)).Rule(R::C),
              Row(6, App(4)).Rule(R::B),
              Row(7, App(2)).Rule(R::B),
              Row(8, Counter(&Global::NoOfRamenServed)).Rule(R::C),
              Row(9, Ext(2)).Rule(R::A),
              Row(10, Ing(3)).Rule(R::B),
              Row(12, App(5)).Rule(R::A),
              Row(14, Counter(&Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet)).Rule(R::B),
              Row(15, CountAt1(Appliance)).Target(Count(Appliance)).Rule(R::A).Then(kAsk),
              Row(16, CountAt1(Exterior)).Rule(R::B),
              Row(17, ThreeStarCount()).Rule(R::C),
              EveryExteriorAtMax(18),
              Row(19, AtMax(Appliance)).Target(Count(Appliance)).Rule(R::A).Then(kAsk),
              Row(20, ThreeStarCount()).Rule(R::C),
          }};
}

// Missions 8 and 18 both count stations, but 8 takes the number of stations as its target, while
// 18 keeps the mission data's target and uses that number as the limit for refreshing progress.
// Adding a station therefore raises the goal of 8 and leaves that of 18 alone.
StreetMissionTable Taco() {
  return {16,
          false,
          {
              Row(1, App(0)).Rule(R::B),
              Row(2, Counter(&Global::NoOfHardShellserved)).Rule(R::C),
              Row(3, App(5)).Rule(R::B),
              Row(4, Counter(&Global::NoOfBowlTacoserved)).Rule(R::C),
              Row(5, Counter(&Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet)).Rule(R::B),
              YesNo(6, Flag(&Global::isCollectTipFromEveryCustomerInTacoStreet), R::B),
              Row(8, CountAt1(Appliance)).Target(Count(Appliance)).Rule(R::A).Then(kAsk),
              Row(9, CountAt1(Exterior)).Rule(R::B),
              Row(10, App(1)).Rule(R::B),
              Row(11, App(2)).Rule(R::B),
              Row(12, Counter(&Global::NoOfGlucomoleAndChipsServed)).Rule(R::C),
              Row(13, Counter(&Global::NoOfSalsaAndChipsServed)).Rule(R::C),
              Row(14, Counter(&Global::NoOfBeansAndChipsServed)).Rule(R::C),
              Row(15, App(6)).Rule(R::B),
              Row(16, App(7)).Rule(R::B),
              Row(18, AtMax(Appliance)).Rule(R::A, Count(Appliance)).Then(kAsk),
              EveryExteriorAtMax(19),
              Row(20, ThreeStarCount()).Rule(R::C),
          }};
}

// Mission 14 uses Row and not YesNo because YesNo would show 0 in place of the flag's own value.
// Missions 2 and 10 share a counter, so they advance together. Mission 18 has no follow-up on
// completion, unlike the taco street's mission 18.
StreetMissionTable Tandoor() {
  return {17,
          false,
          {
              Row(1, App(0)).Rule(R::B),
              Row(2, Counter(&Global::NoOfTandoorNanserved)).Rule(R::C),
              Row(3, App(1)).Rule(R::B),
              Row(4, Counter(&Global::NoOfTanddorChickenoserved)).Rule(R::C),
              Row(5, App(0)).Rule(R::B),
              Row(6, Counter(&Global::NoOfLevelClearedInLesstime)).Rule(R::C),
              Row(7, Counter(&Global::NoOfMangoLassiserved)).Rule(R::C),
              Row(8, App(2)).Rule(R::B),
              Row(9, Counter(&Global::NoOfBiriyaniserved)).Rule(R::C),
              Row(10, Counter(&Global::NoOfTandoorNanserved)).Rule(R::C),
              Row(12, Counter(&Global::NoOfNanSliced)).Rule(R::C),
              Row(13, App(1)).Rule(R::B),
              // The flag itself, as 0 or 1, while the progress is still 0.
              Row(14, Flag(&Global::tandoorHalwaUnlocked)).Bound(Fixed(1)).Rule(R::A, Fixed(0)),
              Row(15, Counter(&Global::NoOfTandooritemBurned)).Rule(R::C),
              Row(16, Counter(&Global::NoCarrotHalwaServed)).Rule(R::C),
              Row(17, Counter(&Global::NoTranshedItem)).Rule(R::C),
              Row(18, AtMax(Appliance)).Target(Count(Appliance)).Rule(R::A),
              Row(19, Counter(&Global::NoOfMainDishesServedInTandoorStreet)).Rule(R::C),
              Row(20, ThreeStarCount()).Rule(R::C),
          }};
}

// The fixed targets of missions 14 and 16 equal the lengths of their name lists, 4 and 3, so every
// named item has to reach level 2. A name added without raising the target would let the mission
// complete with one item short. Mission 10 has a completion step of its own, where other rows with
// a step ask for the missions tutorial.
StreetMissionTable Brazil() {
  return {18,
          false,
          {
              Row(1, App(4)).Rule(R::B),
              Row(2, App(2)).Rule(R::B),
              Row(3, Counter(&Global::NoOfFejioadaServed)).Rule(R::C),
              Row(4, App(6)).Rule(R::B),
              Row(5, App(7)).Rule(R::B),
              Row(6, Counter(&Global::noOfCustomerServedIn2Seconds)).Rule(R::C),
              Row(7, Counter(&Global::NoOfLemonadeServed)).Rule(R::C),
              Row(8, Counter(&Global::NoOfAkrajeServed)).Rule(R::C),
              Row(9, CountAtLeast(Appliance, 2)).Target(Count(Appliance)).Rule(R::A),
              Row(10, Counter(&Global::NoOfCustomersGaveTips)).Rule(R::C).Then(OnCompletion::BrazilTipMissionCleared),
              Row(11, App(1)).Rule(R::B),
              Row(12, Counter(&Global::NoOfShrimpServed)).Rule(R::C),
              Row(13, App(0)).Rule(R::B),
              Row(14, NamedAtLeast(Ingredient, {"Salsa", "Orange slices", "Chard", "Vatapa"}, 2))
                  .Target(Fixed(4))
                  .Rule(R::A),
              Row(15, Counter(&Global::NoOfPapayaCreamServed)).Rule(R::C),
              Row(16, NamedAtLeast(Exterior, {"tables", "plants", "speakers"}, 2)).Target(Fixed(3)).Rule(R::A),
              Row(17, CountAtLeast(Exterior, 2)).Target(Count(Exterior)).Rule(R::A),
              Row(18, Counter(&Global::NoBurnedItem)).Rule(R::C),
              Row(19, Counter(&Global::NoOfFejioadaServed)).Rule(R::C),
              Row(20, Counter(&Global::NoOfPapayaCreamServed)).Rule(R::C),
          }};
}

// Missions 4 and 17 take the higher of two dish levels, so levels 1 and 3 read as 3 and upgrading
// either dish is enough; if one cannot be read, the other decides. The target 4 of mission 6 is
// the length of its name list and must follow it.
StreetMissionTable Popcorn() {
  return {
      19,
      false,
      {
          Row(1, Counter(&Global::totalNoOfColasServedInPopcorn)).Rule(R::C),
          // The popcorn machine, the cola machine and the ice creams (dishes, not
          // stations) as the kitchen has them; mission 3 is the front's timed check.
          Row(2, App(1)).Rule(R::B),
          Row(4, Highest(Prod(1), Prod(2))).Rule(R::B),
          Row(5, Counter(&Global::noOfCustomerServedIn2SecondsInPopcorn)).Rule(R::C),
          Row(6, NamedAtLeast(Ingredient, {"Lime Sugar", "Strawberry Sugar", "Pineapple Sugar", "Blueberry Sugar"}, 2))
              .Target(Fixed(4))
              .Rule(R::A),
          Row(7, Counter(&Global::totalNoOfIceCreamScoopsServed)).Rule(R::C),
          Row(8, App(0)).Rule(R::B),
          Row(9, Counter(&Global::totalNoOfColasServedInPopcorn)).Rule(R::C),
          Row(10, Counter(&Global::totalNoOfPopcornServed)).Rule(R::C),
          Row(11, Counter(&Global::totalNoOfPopcornChocolateServed)).Rule(R::C),
          Row(12, Counter(&Global::totalNoOfCaramelPopcornBrownieServed)).Rule(R::C),
          Row(13, Counter(&Global::totalNoOfToppingsServed)).Rule(R::C),
          Row(14, Counter(&Global::totalNoOfPopcornServed)).Rule(R::C),
          Row(15, App(0)).Rule(R::B),
          Row(16, App(1)).Rule(R::B),
          Row(17, Highest(Prod(1), Prod(2))).Rule(R::B),
          Row(18, CountAtLeast(Exterior, 2)).Target(Count(Exterior)).Rule(R::A),
          Row(19, AtMax(Appliance)).Target(Count(Appliance)).Rule(R::A),
      }};
}

// One strategy per mission on the game's own street; the measure below the
// target is shown as it is, whatever was shown before. The cumulative counts
// keep what they counted in the checker's counted sets for the run. Like
// every other street's, each check saves its mission at once: the game kept a
// donut mission's completion in memory until its claim, so a completed
// mission was lost when the game was closed before the claim.
StreetMissionTable Donut() {
  const std::vector<std::string> toppings = {"Sprinkles", "Marshmallow", "Macaron"};
  // Neither a bound nor a Shows is set here, which leaves the target to the mission data and the
  // measure itself as the value shown. The measure arrives by value, so it can be moved on into
  // Row.
  auto row = [](int n, Measure m) { return Row(n, std::move(m)).Rule(R::C); };
  // Missions 7 and 8 count the same three exterior items at levels 1 and 2, and missions 11 and 13
  // do likewise with the toppings, so an item at level 2 counts towards both missions of its pair.
  return {20,
          false,
          {
              row(1, Counter(&Global::totalNoOfSmoothiesServed)),
              row(2, App(4)),
              row(3, Counter(&Global::totalNoOfCheesecakeBarsServed)),
              row(4, Counter(&Global::noOfCustomerServedIn5SecondsInDonut)),
              row(5, App(3)),
              row(6, Counter(&Global::totalNoOfDonutsServed)),
              row(7, CumulativeNamed(Exterior, {"tables", "plants", "speakers"}, 1)),
              row(8, CumulativeNamed(Exterior, {"tables", "plants", "speakers"}, 2)),
              row(9, Counter(&Global::totalNoOfHotChocolateServed)),
              row(10, Counter(&Global::totalNoOfDonutHolesServed)),
              row(11, CumulativeNamed(Ingredient, toppings, 1)),
              row(12, Counter(&Global::totalNoOfCheesecakeBarsServed)),
              row(13, CumulativeNamed(Ingredient, toppings, 2)),
              row(14, App(6)),
              row(15, App(2)),
              row(16, Counter(&Global::totalNoOfSmoothiesServed)),
              row(17, App(3)),
              row(18, Counter(&Global::totalNoOfCheesecakeBarsServed)),
              row(19, CumulativeNamed(Exterior, {}, 3)),
              row(20, CumulativeNamed(Appliance, {}, 2)),
          }};
}

}  // namespace

// Builds the tables on the first call and returns the same vector afterwards; the language makes
// that build happen once even if several threads arrive together. The tables are shared and const,
// so a caller that needs a changed row has to work on its own copy.
const std::vector<StreetMissionTable>& AllMissionTables() {
  static const std::vector<StreetMissionTable> tables = [] {
    // Streets 0 to 10 go in first and 11 to 20 behind them, so index and street number agree:
    // index 11 is the fish and chips street. A table inserted out of turn would break that.
    std::vector<StreetMissionTable> all = EarlyMissionTables();
    // The loop variable is a copy because the elements of a braced list are const and cannot be
    // moved from. The move below then spares a second copy; with const auto& it would quietly copy
    // instead.
    for (auto t :
         {FishAndChips(), Alpine(), Tapas(), Space(), Ramen(), Taco(), Tandoor(), Brazil(), Popcorn(), Donut()})
      all.push_back(std::move(t));
    return all;
  }();
  return tables;
}

}  // namespace missions
