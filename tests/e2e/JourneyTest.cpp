// A fresh install played end to end by the built program: the journey from
// the first scene to a won level 1 (`tarvello --headless --autoplay journey`)
// on a new profile folder, what a later start finds of it
// (`--autoplay report`), a kill in the middle of a level, a content server
// that is down, answers garbage, stays silent or drips, and how soon a
// returning player reaches the main menu while it does; a new player's
// claim of the first achievement and what a new start finds of it; a kill at
// each of a table of moments around the results, level starts and purchases
// of the first five levels, and the next start; the store's first coin pack
// bought, cancelled or failed from the menu HUD's plus, a kill before the
// store is told the purchase is complete, and a receipt check that does not
// answer.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProgram.h"
#include "JourneyFixture.h"
#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/modules/Modules.h"
#include "support/ListeningServer.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

TEST_F(E2E, FreshInstallGoesThroughTheDemoToAWonLevel1AndARestartKeepsIt) {
  ServeTheRealContent();
  const Journey first = RunJourney();
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // A new player: the agreement, the consent form, the guest login, the
  // demo and its result, which opens the first street's level map in the
  // main menu scene.
  ASSERT_GE(first.stops.size(), 5u) << first.output;
  EXPECT_EQ(std::vector<std::string>(first.stops.begin(), first.stops.begin() + 5),
            (std::vector<std::string>{"agreement", "consent", "login choice", "level demo", "result demo"}))
      << first.output;
  EXPECT_TRUE(first.Passed("level map")) << first.output;
  EXPECT_TRUE(first.ReachedScene("MainMenu")) << first.output;
  ASSERT_GE(first.stops.size(), 2u);
  EXPECT_EQ(first.stops[first.stops.size() - 2], "level 1");
  EXPECT_EQ(first.stops.back(), "result 1");
  ASSERT_TRUE(first.level1.has_value()) << first.output;
  EXPECT_GE(first.level1->stars, 1);

  // A new start reads level 1's stars, the coins it paid (the demo's were
  // wiped with the demo) and the next level unlocked.
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->stars, first.level1->stars);
  EXPECT_GE(saved->coins, first.level1->coins);
  EXPECT_EQ(saved->unlocked, 2);

  // Played again, the returning player has no demo and goes the way of the
  // menus: main menu, city map, the street's stat screen, the level map,
  // which now asks for level 2 (the achievement lesson behind them), and on.
  const Journey again = RunJourney("journey-5");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_FALSE(again.Passed("level demo")) << again.output;
  for (const char* stop : {"main menu", "city map", "stat screen", "level map 2", "level 2", "result 2"})
    EXPECT_TRUE(again.Passed(stop)) << stop << "\n" << again.output;
  EXPECT_TRUE(again.Saw("LevelSelectionTapLevel2")) << again.output;
  const std::optional<Saved> after = Report();
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->stars, saved->stars) << "level 1's stars are kept";
  EXPECT_GT(after->coins, saved->coins) << "the later levels' coins are paid on top";
  EXPECT_EQ(after->unlocked, 6);
}

// A new player meets the consent form over the first scene and plays on to a
// won level 1 with either answer. What the outside services received (the
// service log in the profile's folder): nothing that carries an id before
// the answer, and after a decline nothing at all; the attribution SDK
// limited and not opted in after a decline, unlimited and opted in after a
// yes.
class ConsentJourney : public E2E, public ::testing::WithParamInterface<bool> {};

TEST_P(ConsentJourney, ANewPlayerAnswersTheConsentFormAndPlaysOnAndNoIdLeavesWithoutAYes) {
  const bool accepts = GetParam();
  ServeTheRealContent();
  const Journey j = RunJourney("journey", {"--consent", accepts ? "accept" : "decline"});
  ASSERT_EQ(j.exitCode, 0) << j.output;
  ASSERT_GE(j.stops.size(), 3u) << j.output;
  EXPECT_EQ(j.stops[1], "consent") << j.output;
  EXPECT_EQ(j.stops.back(), "result 1") << j.output;
  ASSERT_TRUE(j.level1.has_value()) << j.output;
  EXPECT_GE(j.level1->stars, 1);

  std::ifstream idFile(profile_ + "/services/install-id");
  std::string installId;
  std::getline(idFile, installId);
  ASSERT_EQ(installId.size(), 32u);
  std::ifstream log(profile_ + "/services/services.jsonl");
  ASSERT_TRUE(log.good());
  bool answered = false;
  int answers = 0, idLines = 0, optIns = 0;
  std::string lastLimit;
  for (std::string line; std::getline(log, line);) {
    const bool hasId = line.find(installId) != std::string::npos;
    EXPECT_FALSE(hasId && !answered) << "an id before the player answered: " << line;
    idLines += hasId ? 1 : 0;
    if (line.find("\"call\":\"FormAnswered\"") != std::string::npos) {
      answered = true;
      ++answers;
      EXPECT_NE(line.find(accepts ? "\"accepted\":true" : "\"accepted\":false"), std::string::npos) << line;
    }
    if (line.find("\"service\":\"Singular\"") == std::string::npos) continue;
    if (line.find("\"call\":\"TrackingOptIn\"") != std::string::npos) ++optIns;
    if (line.find("\"call\":\"LimitDataSharing\"") != std::string::npos) lastLimit = line;
  }
  EXPECT_EQ(answers, 1);
  if (!accepts) {
    EXPECT_EQ(idLines, 0) << "after a decline no id leaves";
  }
  EXPECT_EQ(optIns, accepts ? 1 : 0);
  EXPECT_NE(lastLimit.find(accepts ? "\"limit\":false" : "\"limit\":true"), std::string::npos) << lastLimit;
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentJourney, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Accept" : "Decline"; });

// A returning player's way into a street, by the street's id: the main
// menu, the city map's play button of the street (bought there first when
// it is not yet), the street's stat screen and level map, the street's next
// open level played in the street's own scene and won with a star, and its
// result. On the pasta street, whose level 1 the player has won, that is
// level 2: the map holds them to it (the achievement lesson first), and
// level 1 is not replayed. A later street's level 1 brings its lessons.
class StreetJourney : public E2E, public ::testing::WithParamInterface<int> {};

TEST_P(StreetJourney, AReturningPlayerGoesFromTheCityMapToAWonNextLevelOfTheStreet) {
  const int street = GetParam();
  ServeTheRealContent();
  const Saved won = WonLevel1();
  ASSERT_EQ(won.unlocked, 2);
  const int level = street == 0 ? won.unlocked : 1;
  const std::string number = std::to_string(level);
  const Journey j = RunJourney("journey", {"--street", std::to_string(street)});
  ASSERT_EQ(j.exitCode, 0) << j.output;
  EXPECT_FALSE(j.Passed("level demo")) << j.output;
  const std::vector<std::string> way = {"main menu", "city map",        "stat screen",
                                        "level map", "level " + number, "result " + number};
  for (const std::string& stop : way) EXPECT_TRUE(j.Passed(stop)) << stop << "\n" << j.output;
  // In that order, and the level in the street's own scene. A street bought
  // on the way is opened from the city map again once its art may come.
  std::vector<std::string> seen;
  for (const std::string& stop : j.stops)
    if (std::find(way.begin(), way.end(), stop) != way.end() && (seen.empty() || seen.back() != stop))
      seen.push_back(stop);
  EXPECT_EQ(seen, way) << j.output;
  const std::string scene = "City" + std::to_string(street + 1);
  EXPECT_TRUE(j.ReachedScene(scene)) << scene << "\n" << j.output;
  ASSERT_EQ(j.levels.count(level), 1u) << j.output;
  EXPECT_GE(j.levels.at(level).stars, 1) << j.output;
  if (level > 1) {
    EXPECT_EQ(j.levels.count(1), 0u) << "level 1 is not played again\n" << j.output;
    EXPECT_TRUE(j.Saw("LevelSelectionTapLevel" + number)) << j.output;
  }
  if (street == 1) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"roundPizzatapOnTheBaseMsg", "chickenWingsCookingMsg", "pizzaInAdvanceAnotherCustomerMsg"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 2) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
  }
  if (street == 5) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
  }
  if (street == 3) {
    for (const char* step : {"TapOnSquareBaseCake", "SelectCakeFromOven", "TapHereToMakeWaffels"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 4) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
  }
  if (street == 6) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"tapOnMashPotato", "serveMashPotatoToCustomer", "tapOnPorkChop", "tapOnPlate",
                             "dragPorkChopOnPlate", "servePorkChopToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 7) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
  }
  if (street == 8) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"TapOnWaffleMaker", "DragWaffleToTable", "DragChocolateSyrup", "TapOnWafflePlate",
                             "DragWaffleToPlate", "ServeWaffleToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 9) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"TapOnTheCandyFlossIceCreamMaker", "TapOnCandyFlossWafer",
                             "TapOnTheIceCreamMakerButtonStop", "PickTheSourPatch", "ServeIceCreamToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 10) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"TapOnLimematcha", "TapOnglass", "DragLimemtchaOnGlass", "TapAndHoldOnBoba",
                             "DragBobaToGlass", "DragWhippedcream", "ServerLimeTeaToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 11) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"FirstCustomerFishAndChips", "TapOnCod", "TapOnbeerBatter", "WaitForFryCod",
                             "TapOnPlateFishAndChips", "DragCodToPlateAndServeItToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 12) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step :
         {"WeWillNeedToPrepareSausage", "SausageIsNowReadyTapToCook", "TapHereOnPlate", "TapHereToTakeOnePretzelBun",
          "TakeSausageFromPan", "CustomerAlsoWantsKetchup", "BratwurstIsReadyToServe"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  // The tapas street has no lesson of its own.
  if (street == 13) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
  }
  if (street == 14) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"tapOnStarSteak", "waitForStarSteakToCook", "tapOnSpacePlate", "dragStarSteakOnPlate",
                             "dragStarSteakToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 15) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"ramenStreetFirstCusmtomer", "dragOnigiri", "serveOnigiri", "tapOnNoodles",
                             "waitForNoodlesToBoil", "tapOnBrothPot", "dragNoodles", "serveRamenToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 16) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"DragPlainTortilla", "TapOnHardShellTacoMaker", "TapOnPlates", "DragTacoOnPlate",
                             "TapOnGuacamole", "TacoIsReadyToServe", "TapOnChipsMaker", "ChipsIsReadyToServe"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 17) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"DragNanDough", "TapOnPlateForNan", "NanReadyDragToSlicer", "TapOnNanSlicer",
                             "DragNanToPlate", "ServeNanToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 18) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"brazilStreetLv1FirstCustomer", "brazilStreetTapOnBroth", "brazilStreetTapOnPork",
                             "brazilStreetTapOnBeans", "brazilStreetTapOnBowl", "brazilStreetDragPotToPlate",
                             "brazilStreetDragOrangeToPlate", "brazilStreetDragPlateToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 19) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"popcornLv1FirstCustomer", "popcornTapOnPopcornMaker", "popcornDragPopcornToBowl",
                             "popcornDragLimeSugarSyrup", "popcornTapOnPopcornPlate", "popcornDragPopcornToBucket",
                             "popcornDragPretzelToBucket", "popcornServerToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
  if (street == 20) {
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    for (const char* step : {"donutLv1FirstCustomer", "donutTapOnDonutBatter", "donutTapOnDonutShaper",
                             "donutTapOnPlate", "donutDragDonutToPlate", "donutDragSprinkles", "donutServeToCustomer"})
      EXPECT_TRUE(j.Saw(step)) << step << "\n" << j.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Pasta, StreetJourney, ::testing::Values(0));
// The pizza street is bought on the city map first (its lock, its popup's
// unlock button, which opens its stat screen), with the price a player
// earns on the pasta street; its level 1 is won with its lessons.
INSTANTIATE_TEST_SUITE_P(Pizza, StreetJourney, ::testing::Values(1));

// A new player's journey to a later street (`--autoplay journey --street N`
// on an empty profile). The map holds a new player to the pasta street's
// level 1 after the demo and to its level 2 after that, refusing its other
// taps, so the journey wins both there first; then it leaves the level map
// for the city map, buys the street and wins its level 1 in its own scene.
// It used to stop on the pasta level map, its city map button refused.
class NewPlayerStreetJourney : public E2E, public ::testing::WithParamInterface<int> {};

TEST_P(NewPlayerStreetJourney, ANewPlayerWinsThePastaLevelsTheMapHoldsThemToThenTheStreetsLevel1) {
  const int street = GetParam();
  ServeTheRealContent();
  const Journey j = RunJourney("journey", {"--street", std::to_string(street)});
  ASSERT_EQ(j.exitCode, 0) << j.output;
  const std::vector<std::string> way = {"level demo",
                                        "result demo",
                                        "pasta level map",
                                        "pasta level 1",
                                        "result 1 of the pasta street",
                                        "pasta level map 2",
                                        "pasta level 2",
                                        "result 2 of the pasta street",
                                        "pasta city map",
                                        "street bought",
                                        "stat screen",
                                        "level map",
                                        "level 1",
                                        "result 1"};
  std::vector<std::string> seen;
  for (const std::string& stop : j.stops)
    if (std::find(way.begin(), way.end(), stop) != way.end() && (seen.empty() || seen.back() != stop))
      seen.push_back(stop);
  EXPECT_EQ(seen, way) << j.output;
  EXPECT_TRUE(j.Saw("LevelSelectionTapLevel2")) << j.output;
  const std::string scene = "City" + std::to_string(street + 1);
  EXPECT_TRUE(j.ReachedScene(scene)) << scene << "\n" << j.output;
  ASSERT_EQ(j.levels.count(1), 1u) << j.output;
  EXPECT_GE(j.levels.at(1).stars, 1) << "the street's level 1, the last one played\n" << j.output;
  // The pasta levels' stars are kept: the map opens its level 3.
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_GE(saved->stars, 1);
  EXPECT_EQ(saved->unlocked, 3);
}

// The pizza street's art ships with the game; the popcorn street's comes
// from the content server as its bundle.
INSTANTIATE_TEST_SUITE_P(PizzaAndPopcorn, NewPlayerStreetJourney, ::testing::Values(1, 19));

// Every later street as a player who knows only what the lessons show meets
// it (`--autoplay journey-lessons --street N` on an empty profile): the
// pasta street's first two levels, then the street bought and its levels 1
// to 3 won, doing while a lesson shows only what its hint shows and between
// lessons only a touch a followed hint made on the same kind of thing (on a
// street whose first levels no lesson teaches, also a tap on a box that
// shows the waiting order's food or plate). A street a person cannot learn
// from its lessons and orders fails here (the oriental street's tofu box and
// the alpine potato oven did): it used to be
// played on the pasta street only, and the bakery's, taco and tandoor
// lessons held their first level for good (a hint on a locked oven slot, on
// the middle of the waffle row, a press that must go on as a drag).
class StreetLessonsJourney : public E2E, public ::testing::WithParamInterface<int> {};

TEST_P(StreetLessonsJourney, ANewPlayerWinsTheStreetsLevelsOneToThreeFromItsLessonsAlone) {
  const int street = GetParam();
  ServeTheRealContent();
  const Journey j = RunJourney("journey-lessons", {"--street", std::to_string(street)});
  EXPECT_EQ(j.output.find("untaught "), std::string::npos) << j.output;
  ASSERT_EQ(j.exitCode, 0) << j.output;
  EXPECT_TRUE(j.ReachedScene("City" + std::to_string(street + 1))) << j.output;
  for (int level = 1; level <= 3; ++level) {
    ASSERT_EQ(j.levels.count(level), 1u) << level << "\n" << j.output;
    EXPECT_GE(j.levels.at(level).stars, 1) << level << "\n" << j.output;
  }
}

// The streets 1 to 20 (the pasta street's journey is the one above).
INSTANTIATE_TEST_SUITE_P(EveryLaterStreet, StreetLessonsJourney, ::testing::Range(1, 21),
                         [](const auto& p) { return "street" + std::to_string(p.param); });

// A new player's first street from the demo on, with the lessons the levels
// bring: the demo teaches pasta and the first coins customer by customer and
// ends through its result step, level 4 teaches garlic bread, and the bot
// wins each of levels 1 to 5. (The demo's end marks the pasta and coffee
// lessons done, so level 1 brings none of its own.)
TEST_F(E2E, AFreshInstallPlaysTheDemoAndLevelsOneToFiveWithTheirLessons) {
  ServeTheRealContent();
  const Journey j = RunJourney("journey-5");
  ASSERT_EQ(j.exitCode, 0) << j.output;
  // The kitchen upgrades come once the coins pay the lesson's first upgrade,
  // and their lesson is followed to the purchase.
  for (const char* stop :
       {"level demo", "result demo", "level 1", "result 1", "kitchen upgrades", "level 5", "result 5"})
    EXPECT_TRUE(j.Passed(stop)) << stop << "\n" << j.output;
  for (int level = 1; level <= 5; ++level) {
    ASSERT_EQ(j.levels.count(level), 1u) << level << "\n" << j.output;
    EXPECT_GE(j.levels.at(level).stars, 1) << level << "\n" << j.output;
  }
  for (const char* lesson :
       {"tapOnPastaMsg", "tapNPourRedSauceMsg", "pastaReadyToServeMsg", "firstEarningMsg", "LevelResultHandOnBoarding",
        "makeGarlicBreadMsg", "garlicBreadReadyMsg", "tapOnTheUpgradeBtn"})
    EXPECT_TRUE(j.Saw(lesson)) << lesson << "\n" << j.output;
  ASSERT_TRUE(j.levels.count(0) == 0);
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->unlocked, 6);
}

// A fresh install's way to its first decoration: the bot plays the pasta
// street's levels on until the decoration's price is earned (the map shows
// its decor button once the kitchen lesson is done, and the first
// decoration costs 300 coins), then on to the decor screen (the last
// result's next leads there), whose first visit's lesson it follows: the decoration chosen,
// bought, its install's timer, its install for gems. A new start finds it
// installed.
TEST_F(E2E, AFreshInstallPlaysOnToTheFirstDecorationThroughItsLessonAndARestartFindsItInstalled) {
  ServeTheRealContent();
  const Journey j = RunJourney("exterior");
  ASSERT_EQ(j.exitCode, 0) << j.output;
  for (const char* stop : {"level demo", "level 1", "level 4", "kitchen upgrades", "level 5", "exterior installed"})
    EXPECT_TRUE(j.Passed(stop)) << stop << "\n" << j.output;
  for (const char* lesson : {"tapOnTheUpgradeBtn", "buyExteriorUpgrades", "selectAnExteriorItem",
                             "purchaseExteriorItem", "waitForExteriorItemDelivery", "instantExteriorItemDelivery"})
    EXPECT_TRUE(j.Saw(lesson)) << lesson << "\n" << j.output;
  EXPECT_NE(j.output.find("exterior: the first item is installed"), std::string::npos) << j.output;

  auto report = Start("report");
  std::string exterior;
  while (std::optional<std::string> line = report->NextLine())
    if (line->rfind("saved exterior:", 0) == 0) exterior = *line;
  EXPECT_EQ(report->Wait(), 0) << report->Output() << report->ErrorTail();
  EXPECT_EQ(exterior, "saved exterior: street 1 tables level 1, installed");
}

// The same first hour as a player who knows only what the lessons show
// plays it: in the levels the bot touches only where a shown lesson's hint
// points while it shows, and between lessons makes no gesture no lesson had
// shown; the demo and levels 1 to 3 are won, the demo's lessons shown once.
TEST_F(E2E, APlayerWhoDoesOnlyWhatTheLessonsShowWinsTheDemoAndLevelsOneToThree) {
  ServeTheRealContent();
  const Journey j = RunJourney("journey-lessons");
  ASSERT_EQ(j.exitCode, 0) << j.output;
  EXPECT_EQ(j.output.find("untaught "), std::string::npos) << j.output;
  for (int level = 1; level <= 3; ++level) {
    ASSERT_EQ(j.levels.count(level), 1u) << level << "\n" << j.output;
    EXPECT_GE(j.levels.at(level).stars, 1) << level << "\n" << j.output;
  }
  for (const char* lesson : {"tapOnPastaMsg", "tapNPourRedSauceMsg", "pastaReadyToServeMsg", "canAddCheese"})
    EXPECT_TRUE(j.Saw(lesson)) << lesson << "\n" << j.output;
  // The demo teaches each of its steps once, the pasta's on its first dish
  // and the coffee's on its second customer's: the dishes after them are the
  // player's to make and serve, with no lesson over them.
  for (const char* lesson :
       {"firstCustomerCameMsg", "tapOnPastaMsg", "tapOnRedSauceMsg", "sauceWillNeedSomeTimeMsg", "tapNPourRedSauceMsg",
        "pastaReadyToServeMsg", "firstEarningMsg", "customerWantsCoffeeMsg", "coffeeReadyTapAndHandOverMsg"})
    EXPECT_EQ(std::count(j.lessons.begin(), j.lessons.end(), lesson), 1) << lesson << "\n" << j.output;
}

// A new player from the demo's end: the level map asks to tap level 1 (a
// message tapped away), then level 1 again with the message's hand, and
// the player does as asked. Every level, also those reached through the
// kitchen upgrades' first visit, starts at the first tap on its button.
TEST_F(E2E, ANewPlayerFollowsTheLevelMapsPromptsAndEachLevelStartsAtTheFirstTap) {
  ServeTheRealContent();
  const Journey j = RunJourney("journey-5");
  ASSERT_EQ(j.exitCode, 0) << j.output;
  const auto at = [&j](const std::string& lesson) {
    return std::find(j.lessons.begin(), j.lessons.end(), lesson) - j.lessons.begin();
  };
  const auto tapLevel1 = at("LevelSelectionTapLevel1");
  const auto tapLevel1Again = at("LevelSelectionTapLevel1Again");
  ASSERT_LT(tapLevel1Again, static_cast<long>(j.lessons.size())) << j.output;
  EXPECT_LT(tapLevel1, tapLevel1Again) << j.output;
  for (const char* stop : {"level 1", "level 2", "level 5", "result 5"})
    EXPECT_TRUE(j.Passed(stop)) << stop << "\n" << j.output;
  for (const std::string& button : j.retaps)
    EXPECT_EQ(button.find("/Level_"), std::string::npos) << "a level needed a second tap: " << button << "\n"
                                                         << j.output;
}

// After level 1 is won the map asks for level 2, once the achievement lesson
// is behind the player: the map's trophy, then the claim on the achievements
// tab, each where the lesson's hand points.
TEST_F(E2E, AfterLevel1TheMapAsksForLevel2) {
  ServeTheRealContent();
  const Journey j = RunJourney("journey-5");
  ASSERT_EQ(j.exitCode, 0) << j.output;
  const auto at = [&j](const std::string& lesson) {
    return std::find(j.lessons.begin(), j.lessons.end(), lesson) - j.lessons.begin();
  };
  const auto tapLevel2 = at("LevelSelectionTapLevel2");
  ASSERT_LT(tapLevel2, static_cast<long>(j.lessons.size())) << j.output;
  EXPECT_LT(at("LevelSelectionTapLevel1Again"), tapLevel2) << j.output;
  const auto trophy = at("achievementTapOnMissionBtn");
  const auto claim = at("achievementClaimBtn");
  EXPECT_LT(trophy, claim) << j.output;
  EXPECT_LT(claim, tapLevel2) << j.output;
}

// The program is killed while the demo's pasta lesson waits for the sauce to
// be poured. Nothing of a lesson is saved but the steps it finished: the next
// start opens the demo again, its lessons come again from their start, and
// the journey goes on to a won level 1; no step is left holding the game.
TEST_F(E2E, AKillInTheMiddleOfALessonResumesWithNoStepHeld) {
  ServeTheRealContent();
  {
    auto child = Start("journey");
    ASSERT_TRUE(child->WaitForLine("lesson tapNPourRedSauceMsg")) << child->Output() << child->ErrorTail();
    child->Kill();
    EXPECT_EQ(child->Finish(), 128 + SIGKILL);
  }
  const Journey again = RunJourney();
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(again.Passed("level demo")) << again.output;
  EXPECT_TRUE(again.Saw("tapOnPastaMsg")) << again.output;
  EXPECT_TRUE(again.Saw("LevelResultHandOnBoarding")) << again.output;
  ASSERT_TRUE(again.level1.has_value()) << again.output;
  EXPECT_GE(again.level1->stars, 1);
}

TEST_F(E2E, AKillInTheMiddleOfALevelLosesNothingSavedBefore) {
  ServeTheRealContent();
  const Saved before = WonLevel1();
  ASSERT_GE(before.stars, 1);

  // The returning player's map asks for level 2; the kill comes in it.
  auto child = Start("journey-5");
  ASSERT_TRUE(child->WaitForLine("level 2 started")) << child->Output() << child->ErrorTail();
  child->Kill();
  EXPECT_EQ(child->Finish(), 128 + SIGKILL);

  // The store opens, and holds what the won level saved; the killed level
  // paid nothing (the coins may have grown by the achievement's claim on
  // the map before it).
  const std::optional<Saved> after = Report();
  ASSERT_TRUE(after.has_value()) << "the profile's store did not open after the kill";
  Saved kept = before;
  kept.coins = after->coins;
  EXPECT_EQ(*after, kept) << "level 1's stars and gems, and level 2 still to be won";
  EXPECT_GE(after->coins, before.coins);
}

// Writes are committed once per frame, at its end: a kill right after the
// result screen saved the level keeps those saves, with no Save or quit in
// between to write them.
TEST_F(E2E, AKillRightAfterTheResultKeepsWhatTheResultSaved) {
  ServeTheRealContent();
  auto child = Start("journey");
  std::optional<LevelLine> level1;
  while (std::optional<std::string> line = child->NextLine()) {
    LevelLine l;
    if (std::sscanf(line->c_str(), "level 1: coins %d, stars %d, customers %d/%d", &l.coins, &l.stars, &l.served,
                    &l.customers) == 4) {
      level1 = l;
      break;
    }
  }
  ASSERT_TRUE(level1.has_value()) << child->Output() << child->ErrorTail();
  child->Kill();
  child->Finish();

  const std::optional<Saved> after = Report();
  ASSERT_TRUE(after.has_value()) << "the profile's store did not open after the kill";
  EXPECT_EQ(after->stars, level1->stars);
  EXPECT_EQ(after->unlocked, 2);
}

// A kill at each moment around the results, level starts and purchases of a
// new player's first five levels, then a new start. The program kills itself
// (--kill-at: SIGKILL at a line it prints or logs, or frames after it), so a
// row dies at the same frame on every run. Each row plays on a fresh profile;
// after the kill the profile's coins, gems, level 1's stars and the street's
// unlock read as at the moment before the result or after its hand-over
// (the rows named, themselves kills where nothing is between), never
// anything in between, and the next start plays on: the journey starts the
// demo or the next level from the map.
struct KillMoment {
  const char* name;
  const char* line;  // the start of the line the kill comes at
  int nth;           // which of those lines
  int framesLater;
  // The rows whose saved progress this one reads as; none: a reference row.
  const char* before;
  const char* after;
};

// The journey-5 lines (see the journeys' output): the demo's result, its
// hand-over one second after the result's next button, level 1's payment
// ("the level pays", 3 s before its result screen), the first achievement's
// claim on the map, a level start, and the kitchen purchase the lesson leads
// to after level 4.
constexpr KillMoment kKillMoments[] = {
    {"in the demo", "level demo started", 1, 0, nullptr, nullptr},
    {"on the map after the demo", "stop level map (", 1, 0, nullptr, nullptr},
    {"in level 1", "level 1 started", 1, 0, nullptr, nullptr},
    {"on level 1's result", "stop result 1", 1, 0, nullptr, nullptr},
    {"on the map for level 2", "stop level map 2", 1, 0, nullptr, nullptr},
    {"on level 4's result", "stop result 4", 1, 0, nullptr, nullptr},
    {"on the map for level 5", "stop level map 5", 1, 0, nullptr, nullptr},

    {"the demo's payment", "[LevelResult] the level pays", 1, 1, "in the demo", "on the map after the demo"},
    {"the demo's result", "level demo: coins", 1, 0, "in the demo", "on the map after the demo"},
    {"a frame after the demo's result", "level demo: coins", 1, 1, "in the demo", "on the map after the demo"},
    {"the demo's result screen", "stop result demo", 1, 0, "in the demo", "on the map after the demo"},
    {"half a second later", "stop result demo", 1, 30, "in the demo", "on the map after the demo"},
    {"a second and a half later", "stop result demo", 1, 90, "in the demo", "on the map after the demo"},
    {"level 1's payment", "[LevelResult] the level pays", 2, 1, "in level 1", "on level 1's result"},
    {"level 1's payment, 2 s on", "[LevelResult] the level pays", 2, 120, "in level 1", "on level 1's result"},
    {"level 1's result", "level 1: coins", 1, 0, "in level 1", "on level 1's result"},
    {"the achievement's lesson", "lesson achievementClaimBtn", 1, 0, "on level 1's result", "on the map for level 2"},
    {"the achievement's claim", "lesson achievementClaimBtn", 1, 30, "on level 1's result", "on the map for level 2"},
    {"level 2's start", "level 2 started", 1, 0, "on the map for level 2", "on the map for level 2"},
    {"the kitchen lesson", "lesson tapOnTheUpgradeBtn", 1, 0, "on level 4's result", "on the map for level 5"},
    {"the kitchen purchase", "lesson tapOnTheUpgradeBtn", 1, 30, "on level 4's result", "on the map for level 5"},
};

TEST_F(E2E, AKillAtAnyMomentOfAResultLevelStartOrPurchaseLeavesTheStateBeforeOrAfterAndTheNextStartPlaysOn) {
  ServeTheRealContent();
  std::map<std::string, Saved> savedAt;
  for (const KillMoment& moment : kKillMoments) {
    SCOPED_TRACE(moment.name);
    profile_ = folder_.path() + "/profile-" + std::to_string(runs_);
    std::filesystem::create_directories(profile_);
    {
      auto child = Start("journey-5", {"--kill-at", moment.line, "--kill-at-nth", std::to_string(moment.nth),
                                       "--kill-later", std::to_string(moment.framesLater)});
      const int code = child->Finish();
      ASSERT_EQ(code, 128 + SIGKILL) << "the moment did not come\n" << child->Output() << child->ErrorTail();
    }
    const std::optional<Saved> saved = Report();
    ASSERT_TRUE(saved.has_value()) << "the profile's store did not open after the kill";
    savedAt[moment.name] = *saved;
    if (moment.before) {
      const Saved& before = savedAt.at(moment.before);
      const Saved& after = savedAt.at(moment.after);
      EXPECT_TRUE(*saved == before || *saved == after)
          << "read " << testing::PrintToString(*saved) << "; before: " << testing::PrintToString(before)
          << "; after: " << testing::PrintToString(after);
    }

    // The next start plays on: the demo, or the next open level from the map.
    auto next = Start("journey", {"--give-up-after", "15"});
    bool started = false;
    while (std::optional<std::string> line = next->NextLine()) {
      if (line->rfind("level ", 0) == 0 && line->size() > 8 && line->substr(line->size() - 8) == " started") {
        started = true;
        break;
      }
    }
    EXPECT_TRUE(started) << "no level started after the kill\n" << next->Output() << next->ErrorTail();
  }
}

TEST_F(E2E, WithTheContentServerDownTheJourneyStillWinsLevel1) {
  // contentUrl_ is a closed loopback port: every request is refused.
  const Journey j = RunJourney();
  ASSERT_EQ(j.exitCode, 0) << j.output;
  EXPECT_TRUE(j.ReachedScene("MainMenu")) << j.output;
  ASSERT_TRUE(j.level1.has_value()) << j.output;
  EXPECT_GE(j.level1->stars, 1);
}

// Answers every request with 200 and a body that is no use: random bytes,
// or JSON cut short.
class GarbageServer {
 public:
  GarbageServer() {
    auto answer = [this](const httplib::Request&, httplib::Response& res) {
      const int n = requests_++;
      std::string body;
      if (n % 2 == 0) {
        std::mt19937 bytes(static_cast<unsigned>(n));
        body.resize(64 + static_cast<size_t>(n % 7) * 100);
        for (char& c : body) c = static_cast<char>(bytes() & 0xFF);
      } else {
        body = R"({"date":"06/15/2025 10:3)";
      }
      res.status = 200;
      res.set_content(body, n % 2 == 0 ? "application/octet-stream" : "application/json");
    };
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = testing_support::ListenInBackground(server_);
  }
  ~GarbageServer() {
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  int requests() const { return requests_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> requests_{0};
};

// A street whose art comes by content bundle, opened while the content
// server is down, or up without the street's bundle: the art does not come,
// and the city map stops waiting for it by itself (after the failed fetches,
// or at the end of its wait), tells the player so in a notice and leaves
// them on the map with the street bought, its play button there to try
// again; the street's scene is never opened. The player has reached the
// tex-mex street as the journey does: level 1 of the pasta street won, the
// pizza street bought and its level 1 won.
TEST_F(E2E, WithTheContentServerDownABundledStreetSaysWhyItDoesNotOpenAndTheMapStays) {
  ServeTheRealContent();
  const Saved won = WonLevel1();
  ASSERT_EQ(won.unlocked, 2);
  const Journey pizza = RunJourney("journey", {"--street", "1"});
  ASSERT_EQ(pizza.exitCode, 0) << pizza.output;
  ASSERT_TRUE(pizza.Passed("street bought")) << pizza.output;
  server_.reset();
  const std::string onPizza = folder_.path() + "/on-pizza";
  std::filesystem::copy(profile_, onPizza, std::filesystem::copy_options::recursive);

  for (const bool up : {false, true}) {
    SCOPED_TRACE(up ? "up without the bundle" : "refusing every request");
    std::filesystem::remove_all(profile_);
    std::filesystem::copy(onPizza, profile_, std::filesystem::copy_options::recursive);
    // Up: its time service answers, every file of an empty folder is missing.
    std::unique_ptr<platform::backend::Backend> empty;
    if (up) {
      const std::string nothing = folder_.path() + "/empty-content";
      std::filesystem::create_directories(nothing);
      empty = BackEnd(nothing);
      const int port = empty->Start();
      ASSERT_NE(port, 0) << empty->lastError();
      UseContentUrl(LoopbackUrl(port));
    } else {
      UseContentUrl(LoopbackUrl(ClosedLoopbackPort()));
    }
    // Both servers answer at once (a refused connection, a missing file), so
    // the notice is up long before the journey's own wait for a slow network
    // would run out.
    const Journey j = RunJourney("journey", {"--street", "2", "--give-up-after", "8"});
    EXPECT_NE(j.exitCode, 0) << "the tex-mex street cannot be played without its art\n" << j.output;
    EXPECT_TRUE(j.Passed("street bought")) << j.output;
    EXPECT_FALSE(j.Passed("stat screen")) << j.output;
    EXPECT_FALSE(j.ReachedScene("City3")) << j.output;
    // The download that failed, or the wait that ran out.
    const bool told =
        j.output.find("notice Oops!: The street could not be downloaded. Please try again later.") !=
            std::string::npos ||
        j.output.find("notice Oops!: Please check your internet connection and try again.") != std::string::npos;
    EXPECT_TRUE(told) << j.output;
    // Back on the city map, where the bought street offers its play button.
    const size_t stopped = j.output.find("journey: stopped: no stat screen");
    ASSERT_NE(stopped, std::string::npos) << j.output;
    const std::string why = j.output.substr(stopped, j.output.find('\n', stopped) - stopped);
    EXPECT_NE(why.find("(and 8 s of the wall clock)"), std::string::npos) << why;
    EXPECT_NE(why.find("the scene is MainMenu"), std::string::npos) << why;
    EXPECT_NE(why.find("/Play_City3"), std::string::npos) << why;
  }
}

TEST_F(E2E, WithTheContentServerAnsweringGarbageTheJourneyStillWinsLevel1) {
  GarbageServer garbage;
  ASSERT_GT(garbage.port(), 0);
  UseContentUrl(LoopbackUrl(garbage.port()));
  const Journey j = RunJourney();
  ASSERT_EQ(j.exitCode, 0) << j.output;
  EXPECT_GT(garbage.requests(), 0) << "the game never asked the server";
  EXPECT_TRUE(j.ReachedScene("MainMenu")) << j.output;
  ASSERT_TRUE(j.level1.has_value()) << j.output;
  EXPECT_GE(j.level1->stars, 1);
}

// Takes every request and then stalls it: says nothing at all, or drips its
// reply a byte every half second (fast enough never to count as a stall),
// until the test ends.
class StallingServer {
 public:
  enum class Fault { Silent, Dripping };
  explicit StallingServer(Fault fault) {
    auto answer = [this, fault](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      if (fault == Fault::Silent) {
        std::unique_lock lock(mutex_);
        stopCv_.wait(lock, [this] { return stopping_; });
        return;
      }
      res.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
        std::unique_lock lock(mutex_);
        if (stopCv_.wait_for(lock, std::chrono::milliseconds(500), [this] { return stopping_; })) return false;
        lock.unlock();
        return sink.write("{", 1);
      });
    };
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    server_.new_task_queue = [] { return new httplib::ThreadPool(32); };
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = testing_support::ListenInBackground(server_);
  }
  ~StallingServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stopCv_.notify_all();
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  int requests() const { return requests_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::condition_variable stopCv_;
  bool stopping_ = false;
};

// A server that takes requests and never finishes them used to hold the
// start on the splash (a request only ended below one byte a second), while
// the bot gave up after 180 game seconds, a third of a real second. Each
// fault is a case of its own: the journey plays at a player's pace while the
// downloads wait out their time-outs, about 100 s a fault, so the two run
// side by side.
class StallingContentJourney : public E2E, public ::testing::WithParamInterface<StallingServer::Fault> {};

TEST_P(StallingContentJourney, TheJourneyStillWinsLevel1) {
  StallingServer server(GetParam());
  ASSERT_GT(server.port(), 0);
  UseContentUrl(LoopbackUrl(server.port()));
  const Journey j = RunJourney();
  ASSERT_EQ(j.exitCode, 0) << j.output;
  EXPECT_GT(server.requests(), 0) << "the game never asked the server";
  EXPECT_TRUE(j.ReachedScene("MainMenu")) << j.output;
  ASSERT_TRUE(j.level1.has_value()) << j.output;
  EXPECT_GE(j.level1->stars, 1);
}

INSTANTIATE_TEST_SUITE_P(WithTheContentServer, StallingContentJourney,
                         ::testing::Values(StallingServer::Fault::Silent, StallingServer::Fault::Dripping),
                         [](const ::testing::TestParamInfo<StallingServer::Fault>& p) {
                           return p.param == StallingServer::Fault::Silent ? "Silent" : "Dripping";
                         });

// Whatever the server does, a returning player is on the main menu within
// 10 s of the launch: every wait of the start on the network is bounded. The
// silent server used to hold the start about 35 s, the dripping one without end.
TEST_F(E2E, AReturningPlayerReachesTheMainMenuWithin10SecondsOfLaunchWhateverTheServerDoes) {
  const Saved before = WonLevel1();  // against the closed port: refused at once
  ASSERT_GE(before.stars, 1);
  const std::string returning = folder_.path() + "/returning";
  std::filesystem::copy(profile_, returning, std::filesystem::copy_options::recursive);

  for (StallingServer::Fault fault : {StallingServer::Fault::Silent, StallingServer::Fault::Dripping}) {
    SCOPED_TRACE(fault == StallingServer::Fault::Silent ? "silent" : "dripping");
    std::filesystem::remove_all(profile_);
    std::filesystem::copy(returning, profile_, std::filesystem::copy_options::recursive);
    StallingServer server(fault);
    ASSERT_GT(server.port(), 0);
    UseContentUrl(LoopbackUrl(server.port()));

    const auto launch = std::chrono::steady_clock::now();
    auto child = Start("journey");
    const bool reached = child->WaitForLine("stop main menu");
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
    child->Kill();
    child->Finish();
    ASSERT_TRUE(reached) << child->Output() << child->ErrorTail();
    EXPECT_GT(server.requests(), 0) << "the game never asked the server";
    EXPECT_LT(seconds, 10.0) << child->Output() << child->ErrorTail();
  }
}

// A new player claims the first achievement as a player would, with the
// packaged content served: level 1 and its result, the level map, the map's
// trophy button, the claim of "serve a customer" on the achievements tab,
// until the menu HUD shows the coins. A new start finds it claimed and the
// coins the HUD showed in the wallet.
TEST_F(E2E, ANewPlayerClaimsTheFirstAchievementAndANewStartFindsItClaimedWithItsCoins) {
  ServeTheRealContent();
  const Journey j = RunJourney("journey-achievement");
  ASSERT_EQ(j.exitCode, 0) << j.output;
  for (const char* stop : {"result 1", "achievements button", "achievements", "achievement claimed"})
    EXPECT_TRUE(j.Passed(stop)) << stop << "\n" << j.output;
  int hudCoins = -1;
  std::istringstream printed(j.output);
  for (std::string line; std::getline(printed, line);)
    std::sscanf(line.c_str(), "achievement 1 claimed: coins on the HUD %d", &hudCoins);
  ASSERT_GE(hudCoins, 0) << j.output;

  auto child = Start("report");
  int coins = -1, claimed = -1;
  while (std::optional<std::string> line = child->NextLine()) {
    const size_t at = line->find("achievement 1 claimed ");
    if (line->rfind("saved: ", 0) != 0 || at == std::string::npos) continue;
    std::sscanf(line->c_str(), "saved: level 1 stars %*d, coins %d", &coins);
    claimed = std::atoi(line->c_str() + at + 22);
  }
  ASSERT_EQ(child->Wait(), 0) << child->Output() << child->ErrorTail();
  EXPECT_EQ(claimed, 1) << "the claim did not survive the restart\n" << child->Output();
  EXPECT_EQ(coins, hudCoins) << "the coins the HUD showed are the coins a new start reads";
}

// The pasta dishes' prices around the purchase of the pasta's next level,
// read from the journeys' lines ("stop kitchen ingredient bought", "level 6
// paid: pasta_redsauce 7, pasta_redsauce_cheese 9"): what each dish was
// paid in the last level played before it and in the first level after it.
struct PricesAroundThePurchase {
  std::map<std::string, std::set<int>> before, after;
  bool bought = false;
  void Read(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("stop kitchen ingredient bought", 0) == 0) {
        bought = true;
        continue;
      }
      const size_t at = line.find(" paid: ");
      if (line.rfind("level ", 0) != 0 || at == std::string::npos || (bought && !after.empty())) continue;
      std::map<std::string, std::set<int>> level;
      std::istringstream dishes(line.substr(at + 7));
      for (std::string dish; std::getline(dishes, dish, ',');) {
        std::istringstream fields(dish);
        std::string name;
        int coins = 0;
        if (fields >> name >> coins) level[name].insert(coins);
      }
      (bought ? after : before) = level;
    }
  }
};

// A new player's pasta street, played on until a visit of the kitchen
// upgrades can pay the pasta's next level (the first visit's lesson buys
// the coffee machine): the journey buys it on the ingredients tab as a
// player taps it, and the next level's customers pay each pasta dish the
// better price, the pasta's one coin more (its price rises from 3 to 4 with
// its first level, and a dish is paid what lies on it).
TEST_F(E2E, TheIngredientBoughtOnTheKitchenUpgradesPaysItsBetterPriceInTheNextLevel) {
  ServeTheRealContent();
  PricesAroundThePurchase prices;
  for (const char* plan : {"journey-5", "journey-on", "journey"}) {
    const Journey j = RunJourney(plan);
    ASSERT_EQ(j.exitCode, 0) << plan << "\n" << j.output;
    prices.Read(j.output);
    if (!prices.after.empty()) break;
  }
  ASSERT_TRUE(prices.bought) << "no visit of the kitchen upgrades could pay the pasta's next level";
  ASSERT_FALSE(prices.before.empty()) << "no pasta dish was served before the purchase";
  ASSERT_FALSE(prices.after.empty()) << "no pasta dish was served after the purchase";
  int compared = 0;
  for (const auto& [dish, paid] : prices.after) {
    EXPECT_EQ(paid.size(), 1u) << dish << " is paid one price in a level";
    const auto was = prices.before.find(dish);
    if (was == prices.before.end()) continue;
    ++compared;
    EXPECT_EQ(*paid.begin(), *was->second.begin() + 1) << dish;
  }
  EXPECT_GT(compared, 0) << "no dish served both before and after the purchase";
}

// The tex-mex and bakery streets, whose art comes with their content
// bundles from the content server. Each street is bought on the city map
// and its bundle fetched on the way to its stat screen.
INSTANTIATE_TEST_SUITE_P(TexMex, StreetJourney, ::testing::Values(2));
INSTANTIATE_TEST_SUITE_P(Bakery, StreetJourney, ::testing::Values(3));
// The sandwich street, bundled like them.
INSTANTIATE_TEST_SUITE_P(Sandwich, StreetJourney, ::testing::Values(4));
// The oriental street, bought on the city map, its bundle fetched on the way
// to its stat screen.
INSTANTIATE_TEST_SUITE_P(Oriental, StreetJourney, ::testing::Values(5));
// The barbecue street, bought on the city map; its art ships with the game,
// so no bundle is fetched. Its level 1 brings the mashed-potato and pork-chop
// lessons.
INSTANTIATE_TEST_SUITE_P(Barbecue, StreetJourney, ::testing::Values(6));
// The breakfast street, bought on the city map, its bundle fetched on the way
// to its stat screen.
INSTANTIATE_TEST_SUITE_P(Breakfast, StreetJourney, ::testing::Values(7));
// The waffle street, bought on the city map, its bundle fetched on the way
// to its stat screen. Its level 1 brings the waffle lesson.
INSTANTIATE_TEST_SUITE_P(Waffle, StreetJourney, ::testing::Values(8));
// The ice-cream street, bought on the city map, its bundle fetched on the way
// to its stat screen. Its level 1 brings the lesson from candy floss to a
// served ice cream with sour patch.
INSTANTIATE_TEST_SUITE_P(IceCream, StreetJourney, ::testing::Values(9));
// The bubble-tea street, bought on the city map, its bundle fetched on the way
// to its stat screen. Its level 1 brings the lesson from a lime-matcha juice to
// a served tea with boba and whipped cream.
INSTANTIATE_TEST_SUITE_P(BubbleTea, StreetJourney, ::testing::Values(10));
// The fish-and-chips street, bought on the city map, its bundle fetched on the
// way to its stat screen. Its level 1 brings the cod lesson, from the cod box
// through the beer batter and the fryer to a cod served on a plate.
INSTANTIATE_TEST_SUITE_P(FishAndChips, StreetJourney, ::testing::Values(11));
// The alpine street, bought on the city map, its bundle fetched on the way to
// its stat screen. Its level 1 brings the bratwurst lesson, from the sausage
// maker to a sausage in a pretzel bun with ketchup.
INSTANTIATE_TEST_SUITE_P(Alpine, StreetJourney, ::testing::Values(12));
// The tapas street, bought on the city map, its bundle fetched on the way to
// its stat screen; its level 1 has no lesson of its own.
INSTANTIATE_TEST_SUITE_P(Tapas, StreetJourney, ::testing::Values(13));
// The space street, bought on the city map, its bundle fetched on the way to
// its stat screen. Its level 1 brings the star-steak lesson, from the raw
// tray through the grill and a plate to the customer.
INSTANTIATE_TEST_SUITE_P(Space, StreetJourney, ::testing::Values(14));
// The ramen street, bought on the city map, its bundle fetched on the way to
// its stat screen. Its level 1 brings the onigiri lesson and the ramen lesson,
// from the noodle pan through the broth pot to a bowl served.
INSTANTIATE_TEST_SUITE_P(Ramen, StreetJourney, ::testing::Values(15));
// The taco street, bought on the city map, its bundle fetched on the way to
// its stat screen. Its level 1 brings the hard-shell taco lesson, from the
// tortilla through the maker and a plate to the customer, and the chips lesson.
INSTANTIATE_TEST_SUITE_P(Taco, StreetJourney, ::testing::Values(16));
// The tandoor street, bought on the city map, its bundle fetched on the way
// to its stat screen. Its level 1 brings the naan lesson, from the dough in
// the clay oven through the naan slicer to a plate served.
INSTANTIATE_TEST_SUITE_P(Tandoor, StreetJourney, ::testing::Values(17));
// The Brazil street, bought on the city map, its bundle fetched on the way to
// its stat screen. Its level 1 brings the feijoada lesson, from the broth,
// pork and beans in a prep pan through the stove to a plate topped with
// orange slices and served.
INSTANTIATE_TEST_SUITE_P(Brazil, StreetJourney, ::testing::Values(18));
// The popcorn street, bought on the city map, its bundle fetched on the way to
// its stat screen. Its level 1 brings the bucket lesson, from the popcorn
// maker through the mixing slab with lime syrup to a bag topped with pretzel
// and served.
INSTANTIATE_TEST_SUITE_P(Popcorn, StreetJourney, ::testing::Values(19));
// The donut street, bought on the city map, its bundle fetched on the way to
// its stat screen. Its level 1 brings the donut lesson, from the batter
// through a cutter and a pan of the donut maker to a plate topped with
// sprinkles and served.
INSTANTIATE_TEST_SUITE_P(Donut, StreetJourney, ::testing::Values(20));

// A second profile on the same account and device (a reinstall): the first
// profile's won levels went to the saved game (each commit is done while
// the next level plays; the last level's may still be on its way when the
// journey quits), and the second's first start restores them, so its level
// map asks for a later level than 1.
TEST_F(CloudSaveJourney, ASecondProfileOnTheSameAccountStartsWithTheLevelTheFirstWon) {
  const Journey first = RunJourney("journey-5");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_TRUE(first.level1.has_value()) << first.output;
  ASSERT_GE(first.level1->stars, 1) << first.output;
  ASSERT_EQ(first.levels.count(5), 1u) << first.output;

  UseNewProfile("second");
  const Journey second = RunJourney();
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_FALSE(second.Passed("level demo")) << "the restored player is not new\n" << second.output;
  EXPECT_EQ(second.levels.count(1), 0u) << second.output;
  EXPECT_EQ(second.levels.size(), 1u) << "the map asks for a later level\n" << second.output;
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->stars, first.level1->stars) << "level 1's stars came with the saved game";
}

// The saved game the back end keeps made into one whose first achievement
// was claimed at player level 1 (claimed on the first device, its level-up
// not saved yet), as the game writes it: false when there is none to change.
bool ClaimTheFirstAchievementAtLevel1InTheSavedGame(platform::backend::Database& db) {
  bool changed = false;
  db.Run([&](platform::backend::Database::Statements& sql) {
    for (const platform::backend::SqlRow& row : sql.Execute("SELECT account, name, data FROM savedgames")) {
      const engine::crypto::Bytes bytes = engine::crypto::Base64Decode(std::get<std::string>(row.at(2)));
      nlohmann::json copy = nlohmann::json::parse(std::string(bytes.begin(), bytes.end()), nullptr, false);
      if (!copy.is_object() || !copy.contains("gameData") || copy["gameData"].empty()) continue;
      nlohmann::json& game = copy["gameData"][0];
      if (!game.contains("saveCityAchievements") || game["saveCityAchievements"].empty()) continue;
      game["saveCityAchievements"][0]["isUnlocked"] = true;
      game["saveCityAchievements"][0]["isClaimed"] = true;
      game["playerLevel"] = 1;
      game["playerExperience"] = 22;
      const std::string text = copy.dump();
      sql.Execute("UPDATE savedgames SET data = ?1 WHERE account = ?2 AND name = ?3",
                  {engine::crypto::Base64Encode(
                       engine::crypto::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())),
                   row.at(0), row.at(1)});
      changed = true;
    }
    return true;
  });
  return changed;
}

// A second profile on the same account restored from a saved game whose first
// achievement was claimed before the player's first level-up: the claim comes
// back but not the end of the achievements' lesson. The restored player's
// journey goes on through its level to the level map again, where the lesson
// led onto the achievements screen and its claim step pointed at a row with
// nothing to claim, holding the screen (its cross and the back key) for good.
TEST_F(CloudSaveJourney, ARestoredClaimOfTheFirstAchievementLeavesNoLessonHoldingTheAchievementsScreen) {
  ASSERT_EQ(RunJourney("journey").exitCode, 0);
  // The second start commits what the first won while it plays.
  const Journey second = RunJourney("journey");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_TRUE(ClaimTheFirstAchievementAtLevel1InTheSavedGame(server_->database())) << "no saved game was kept";

  UseNewProfile("restored");
  const Journey restored = RunJourney("journey-on");
  EXPECT_FALSE(restored.Passed("level demo")) << "the saved game was not restored\n" << restored.output;
  EXPECT_FALSE(restored.Saw("achievementClaimBtn")) << restored.output;
  ASSERT_EQ(restored.exitCode, 0) << restored.output;
  EXPECT_TRUE(restored.Passed("level map again")) << restored.output;
}

// The achievements' counts towards their targets in a copy of the document
// (entry i for achievement i; -1 where the copy holds none).
std::vector<int> AchievementCounts(const nlohmann::json& copy) {
  std::vector<int> counts;
  if (!copy.is_object() || !copy.contains("gameData") || !copy["gameData"].is_array() || copy["gameData"].empty())
    return counts;
  const nlohmann::json& game = copy["gameData"][0];
  if (!game.contains("saveCityAchievements") || !game["saveCityAchievements"].is_array()) return counts;
  for (const nlohmann::json& entry : game["saveCityAchievements"])
    counts.push_back(entry.contains("currentProgress") && entry["currentProgress"].is_number_integer()
                         ? entry["currentProgress"].get<int>()
                         : -1);
  return counts;
}
std::vector<int> SavedAchievementCounts(platform::backend::Database& db) {
  std::vector<int> counts;
  db.Run([&](platform::backend::Database::Statements& sql) {
    for (const platform::backend::SqlRow& row : sql.Execute("SELECT data FROM savedgames")) {
      const engine::crypto::Bytes bytes = engine::crypto::Base64Decode(std::get<std::string>(row.at(0)));
      counts = AchievementCounts(nlohmann::json::parse(std::string(bytes.begin(), bytes.end()), nullptr, false));
      if (!counts.empty()) break;
    }
    return true;
  });
  return counts;
}

// A second profile on the same account restored from the saved game keeps
// the coffees the first served towards the coffee achievement and goes on
// from them: the saved game held only which achievements were unlocked and
// claimed, and the second device started every count over at 0.
TEST_F(CloudSaveJourney, ASecondProfileGoesOnFromTheAchievementCountsTheFirstEarned) {
  const Journey first = RunJourney("journey-5");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::vector<int> earned = SavedAchievementCounts(server_->database());
  constexpr size_t kCoffee = 5;  // serve 75 cups of coffee
  ASSERT_GT(earned.size(), kCoffee) << "no saved game with the achievements' counts";
  ASSERT_GT(earned[kCoffee], 0) << "the first device's coffees are not in the saved game";

  UseNewProfile("second");
  const Journey second = RunJourney();
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_FALSE(second.Passed("level demo")) << "the saved game was not restored\n" << second.output;
  std::ifstream local(profile_ + "/TRV_GAME_DATA.txt");
  ASSERT_TRUE(local.good()) << "no local copy of the document";
  const std::vector<int> kept =
      AchievementCounts(nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(local), {}), nullptr, false));
  ASSERT_GT(kept.size(), kCoffee);
  EXPECT_GE(kept[kCoffee], earned[kCoffee]) << "the second profile's coffees started over";
}

// Offline (no content, time or back end), the game services signed in: the
// progress is kept in the profile, and the local copy of the document holds it.
TEST_F(CloudSaveJourney, OfflineTheGameSavesLocally) {
  env_.erase("TARVELLO_BACKEND_URL");
  UseContentUrl(LoopbackUrl(ClosedLoopbackPort()));
  const Journey first = RunJourney();
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_TRUE(first.level1.has_value()) << first.output;
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->stars, first.level1->stars);
  std::ifstream local(profile_ + "/TRV_GAME_DATA.txt");
  ASSERT_TRUE(local.good()) << "no local copy of the document";
  const std::string text((std::istreambuf_iterator<char>(local)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"City_0\":[{"), std::string::npos) << text.substr(0, 400);
}

// Killed while the run's first commit of the document is on its way to the
// saved game (a frame after it went out): what was saved before the kill is
// kept on the device, the local copy of the document is whole, and the next
// start reads the saved game and plays on from there.
TEST_F(CloudSaveJourney, AKillInTheMiddleOfACommitLosesNothing) {
  const Journey first =
      RunJourney("journey", {"--kill-at", "CLD:: committing", "--kill-at-nth", "1", "--kill-later", "1"});
  ASSERT_NE(first.exitCode, 0) << "the kill did not come\n" << first.output;
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value()) << "the profile's store did not open after the kill";
  // A level won before the kill is kept.
  if (first.level1) {
    EXPECT_EQ(saved->stars, first.level1->stars) << "level 1's result is kept";
  }
  std::ifstream local(profile_ + "/TRV_GAME_DATA.txt");
  ASSERT_TRUE(local.good()) << "no local copy of the document";
  const std::string text((std::istreambuf_iterator<char>(local)), std::istreambuf_iterator<char>());
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(0, 12), "{\"DataInfo\":") << text.substr(0, 200);
  EXPECT_EQ(text.substr(text.size() - 2), "}\n") << "the local copy ends whole";

  const Journey again = RunJourney();
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const int next = first.level1 ? 2 : 1;
  EXPECT_EQ(again.levels.count(next), 1u) << "the map asks for level " << next << "\n" << again.output;
}

// The back end between the program and this test, passing every request on
// but the receipt check's while `holdReceipts` is set: those it holds past
// the program's wait for an answer (10 s), then answers 503.
class ReceiptHoldingProxy {
 public:
  explicit ReceiptHoldingProxy(int backendPort) : backend_("127.0.0.1", backendPort) {
    backend_.set_read_timeout(15, 0);
    auto pass = [this](const httplib::Request& req, httplib::Response& res) {
      if (req.path.rfind("/receipts/", 0) == 0 && holdReceipts) {
        std::unique_lock<std::mutex> lock(mutex_);
        stopped_.wait_for(lock, std::chrono::seconds(12), [this] { return stopping_; });
        res.status = 503;
        return;
      }
      httplib::Headers headers;
      for (const auto& [name, value] : req.headers)
        if (name == "Authorization" || name == "Content-Type" || name.rfind("X-", 0) == 0) headers.emplace(name, value);
      std::string target = req.path;
      char sep = '?';
      for (const auto& [name, value] : req.params) {
        target += sep + name + "=" + httplib::detail::encode_query_param(value);
        sep = '&';
      }
      const std::string type = req.get_header_value("Content-Type");
      const httplib::Result r =
          req.method == "GET" ? backend_.Get(target, headers) : backend_.Post(target, headers, req.body, type.c_str());
      if (!r) {
        res.status = 502;
        return;
      }
      res.status = r->status;
      res.set_content(r->body, r->get_header_value("Content-Type").c_str());
    };
    server_.Get(".*", pass);
    server_.Post(".*", pass);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = testing_support::ListenInBackground(server_);
  }
  ~ReceiptHoldingProxy() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    stopped_.notify_all();
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  std::atomic<bool> holdReceipts{false};

 private:
  httplib::Client backend_;
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  int port_ = 0;
};

// The store played by the built program: the menu HUD's coin plus opens the
// store screen, where the journey buys the store's first coin pack, sold by
// the back end's store (its purchase sheet answered by the journey), checked
// by its receipt check and granted once, then closes the store.
// What a profile holds is compared with a journey that bought nothing, on a
// profile of its own: the same levels, played the same way, pay the same.
class StoreJourney : public E2E {
 protected:
  // The coins of the store's first coin pack a new player is offered.
  static constexpr int kFirstCoinPackCoins = 1000;

  void SetUp() override {
    E2E::SetUp();
    ServeTheRealContent();
    env_["TARVELLO_BACKEND_URL"] = contentUrl_;
  }
  // The level map's screen (StateID::LevelSelectionState).
  static constexpr int kLevelMapScreen = 3;
  // The road of the purchase, in order: after level 1 the HUD's plus opens
  // the store screen, its first coin pack's buy button brings the purchase
  // sheet, the answer comes on the store screen, its close leads back to the
  // level map (where the printed wallet is read).
  static void ExpectTheStoresRoad(const Journey& j) {
    const std::vector<std::string> road = {"store plus",        "store pack",   "purchase sheet",
                                           "purchase answered", "store closed", "back from the store"};
    auto from = j.stops.begin();
    for (const std::string& stop : road) {
      from = std::find(from, j.stops.end(), stop);
      ASSERT_NE(from, j.stops.end()) << "no stop \"" << stop << "\" in order\n" << j.output;
    }
    const size_t back = static_cast<size_t>(from - j.stops.begin());
    EXPECT_EQ(j.scenes.at(back), "MainMenu") << j.output;
    ASSERT_TRUE(j.purchase.has_value()) << j.output;
    EXPECT_EQ(j.purchase->screen, kLevelMapScreen) << "the store's close leads elsewhere\n" << j.output;
  }
  // The coins a new player holds after the same runs without a purchase:
  // a purchase journey goes on past level 1's result to the level map, as
  // "journey-on" does, and a second start plays the next level.
  int CoinsWithoutAPurchase(const std::vector<std::string>& plans = {"journey-on"}) {
    const std::string mine = profile_;
    profile_ = folder_.path() + "/no-purchase";
    std::filesystem::remove_all(profile_);
    std::filesystem::create_directories(profile_);
    for (const std::string& plan : plans) {
      const Journey plain = RunJourney(plan);
      EXPECT_EQ(plain.exitCode, 0) << plain.output;
    }
    const std::optional<Saved> saved = Report();
    profile_ = mine;
    return saved ? saved->coins : -1;
  }
  // The served back end's rows of the query, each a row of texts (numbers as
  // their decimal text, NULL as "null").
  std::vector<std::vector<std::string>> Rows(const std::string& query) {
    std::vector<std::vector<std::string>> rows;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const platform::backend::SqlRow& row : sql.Execute(query)) {
        std::vector<std::string> texts;
        for (const platform::backend::SqlValue& v : row) {
          if (const auto* text = std::get_if<std::string>(&v))
            texts.push_back(*text);
          else if (const auto* number = std::get_if<std::int64_t>(&v))
            texts.push_back(std::to_string(*number));
          else
            texts.push_back("null");
        }
        rows.push_back(std::move(texts));
      }
      return false;
    });
    return rows;
  }
};

// A new player goes from the HUD's plus to the store screen, buys the pack
// there, is back on the menu with the wallet raised by the pack's coins once,
// and plays on; a new start holds them beside the level's.
TEST_F(StoreJourney, ANewPlayerBuysTheFirstCoinPackOnceAndPlaysOn) {
  const int plain = CoinsWithoutAPurchase();
  const Journey bought = RunJourney("journey", {"--purchase", "buy"});
  ASSERT_EQ(bought.exitCode, 0) << bought.output;
  ExpectTheStoresRoad(bought);
  ASSERT_TRUE(bought.purchase.has_value()) << bought.output;
  EXPECT_EQ(bought.purchase->after - bought.purchase->before, kFirstCoinPackCoins) << bought.output;
  EXPECT_TRUE(bought.level1.has_value()) << "no level after the purchase\n" << bought.output;
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->coins, plain + kFirstCoinPackCoins) << bought.output;
}

// The sheet answered Cancel or Fail: the player closes the store and is back
// on the menu with the wallet as it was (a failure's popup closed), and plays
// on.
TEST_F(StoreJourney, ACancelledOrFailedPurchaseLeavesTheWalletAsItWas) {
  const int plain = CoinsWithoutAPurchase();
  for (const char* answer : {"cancel", "fail"}) {
    SCOPED_TRACE(answer);
    profile_ = folder_.path() + "/" + answer;
    std::filesystem::create_directories(profile_);
    const Journey j = RunJourney("journey", {"--purchase", answer});
    ASSERT_EQ(j.exitCode, 0) << j.output;
    ExpectTheStoresRoad(j);
    ASSERT_TRUE(j.purchase.has_value()) << j.output;
    EXPECT_EQ(j.purchase->after, j.purchase->before) << j.output;
    EXPECT_TRUE(j.level1.has_value()) << j.output;
    const std::optional<Saved> saved = Report();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->coins, plain) << j.output;
  }
}

// Killed as the purchase road takes the store's answer in, before the grant
// is saved, and a few frames later, once it is saved but before the store
// may have been told the purchase is complete: whichever, the store delivers
// what it kept at the next start, and the pack is paid exactly once.
TEST_F(StoreJourney, APurchaseKilledBeforeItsConfirmationIsGrantedOnceAfterTheRestart) {
  const int plain = CoinsWithoutAPurchase({"journey-on", "journey"});
  for (const int framesLater : {0, 2}) {
    SCOPED_TRACE("killed " + std::to_string(framesLater) + " frames after the answer came in");
    profile_ = folder_.path() + "/killed-" + std::to_string(framesLater);
    std::filesystem::create_directories(profile_);
    const Journey killed = RunJourney("journey", {"--purchase", "buy", "--kill-at", "ProcessPurchase: PASS",
                                                  "--kill-later", std::to_string(framesLater)});
    ASSERT_NE(killed.exitCode, 0) << "the kill did not come\n" << killed.output;
    ASSERT_FALSE(killed.purchase.has_value()) << "the purchase ended before the kill\n" << killed.output;

    const Journey again = RunJourney("journey");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::optional<Saved> saved = Report();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->coins, plain + kFirstCoinPackCoins) << "the pack was not paid exactly once\n" << again.output;
  }
}

// The receipt check does not answer: nothing is granted and nothing is
// completed; the next start, with the check answering again, grants the
// purchase the store kept, once.
TEST_F(StoreJourney, WithTheReceiptCheckSilentNothingIsGrantedAndTheNextStartGrantsItOnce) {
  const int plain = CoinsWithoutAPurchase({"journey-on", "journey"});
  const int backendPort = std::stoi(contentUrl_.substr(contentUrl_.rfind(':') + 1));
  ReceiptHoldingProxy proxy(backendPort);
  env_["TARVELLO_BACKEND_URL"] = LoopbackUrl(proxy.port());
  proxy.holdReceipts = true;
  const Journey unanswered = RunJourney("journey", {"--purchase", "buy", "--give-up-after", "25"});
  EXPECT_NE(unanswered.exitCode, 0) << "the purchase was answered\n" << unanswered.output;
  EXPECT_FALSE(unanswered.purchase.has_value()) << unanswered.output;
  const std::optional<Saved> before = Report();
  ASSERT_TRUE(before.has_value());
  EXPECT_LT(before->coins, kFirstCoinPackCoins) << "the pack was paid without the receipt check";

  proxy.holdReceipts = false;
  const Journey again = RunJourney("journey");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->coins, plain + kFirstCoinPackCoins) << again.output;
}

// The back end's receipt signing key file is lost while a purchase is still
// pending (the game was killed as the receipt check's answer came in): the
// back end's next start makes a new key and says so loudly, and the game's
// next start is granted the pack once against the store's record of the
// sale. The ledger holds what that transaction granted and the price the
// store charged, and the spend the game saved is that price.
TEST_F(StoreJourney, APurchasePendingWhenTheStoresKeyIsLostIsGrantedOnceAtTheNextStartAtTheStoresPrice) {
  const int plain = CoinsWithoutAPurchase({"journey-on", "journey"});
  const Journey killed =
      RunJourney("journey", {"--purchase", "buy", "--kill-at", "ProcessPurchase: PASS", "--kill-later", "0"});
  ASSERT_NE(killed.exitCode, 0) << "the kill did not come\n" << killed.output;
  ASSERT_FALSE(killed.purchase.has_value()) << "the purchase ended before the kill\n" << killed.output;

  RestartTheBackEnd(/*loseTheStoreKey=*/true);
  EXPECT_NE(BackEndLog().find("WARNING: the receipt signing key"), std::string::npos) << BackEndLog();

  const Journey again = RunJourney("journey");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  const std::optional<Saved> saved = Report();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->coins, plain + kFirstCoinPackCoins) << "the pack was not paid exactly once\n" << again.output;

  const auto ledger = Rows("SELECT product_id, state, price_usd_micros, granted FROM receipt_ledger");
  ASSERT_EQ(ledger.size(), 1u);
  const std::string& product = ledger[0][0];
  EXPECT_EQ(ledger[0][1], "consumed");
  EXPECT_EQ(nlohmann::json::parse(ledger[0][3], nullptr, false),
            (nlohmann::json{{"coins", kFirstCoinPackCoins}, {"gems", 0}, {"productId", product}}))
      << ledger[0][3];
  const auto sold = Rows("SELECT price_usd_micros FROM store_purchases WHERE product_id = '" + product + "'");
  ASSERT_EQ(sold.size(), 1u);
  EXPECT_EQ(ledger[0][2], sold[0][0]) << "the ledger's price is not the store's";
  ASSERT_TRUE(savedPurchases_.has_value());
  EXPECT_EQ(savedPurchases_->count, 1);
  EXPECT_NEAR(savedPurchases_->spentUsd, std::stod(sold[0][0]) / 1e6, 0.005) << "the spend is not the store's price";
  EXPECT_GT(savedPurchases_->spentUsd, 0.0);
}

// What the game and the back end log of a purchase and the store's other
// answers holds no player id and no purchase token: the back end's request
// log names the confirm route by its pattern, and the game's log names the
// purchase by its product and order only.
TEST_F(StoreJourney, TheLogsOfAPurchaseHoldNoPlayerIdAndNoPurchaseToken) {
  for (const char* answer : {"buy", "cancel"}) {
    SCOPED_TRACE(answer);
    UseNewProfile(std::string("logs-") + answer);
    const Journey j = RunJourney("journey", {"--purchase", answer});
    ASSERT_EQ(j.exitCode, 0) << j.output;
    ASSERT_TRUE(j.purchase.has_value()) << j.output;
  }
  std::vector<std::string> secrets;
  for (const auto& row : Rows("SELECT id FROM players")) secrets.push_back(row[0]);
  const size_t players = secrets.size();
  for (const auto& row : Rows("SELECT token FROM store_purchases")) secrets.push_back(row[0]);
  ASSERT_GE(players, 1u);
  ASSERT_GT(secrets.size(), players) << "no purchase was made";
  const std::string game = GameLogs();
  const std::string backend = BackEndLog();
  ASSERT_NE(backend.find("/store/v1/purchases/{token}/confirm"), std::string::npos) << "the confirm was not logged";
  for (const std::string& secret : secrets) {
    EXPECT_EQ(game.find(secret), std::string::npos) << secret << " is in the game's log";
    EXPECT_EQ(backend.find(secret), std::string::npos) << secret << " is in the back end's log";
  }
}

}  // namespace
}  // namespace e2e
