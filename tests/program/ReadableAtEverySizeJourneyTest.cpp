// Every screen a player meets, at every screen size the game is laid out for
// (1280x720, 800x600, 600x800 and 700x320), against the local back end: a new
// player's journey (the consent form, the loading scene, the demo and its
// result, the level map, levels 1 to 5 with their lessons, results,
// level-ups and popups), the city map, a street's stat screen and the next
// street, the decoration screen with its lesson, the store with its
// purchase sheet, the achievements screen, and level 1 of every street's
// kitchen played by the bot. No text a player sees shows none of its lines,
// no station, customer or order bubble reaches past the screen (the order
// bubble was cut at the left edge at 600x800 and 800x600, the bottom row of
// stations at 700x320), and the level-up screen's lessons leave its Collect
// button in sight.
// A screenshot of each stop is kept in $TARVELLO_SCREENSHOT_DIR when set.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenRect.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "program/ReadableScreens.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace readableateverysize {
namespace {

using programtest::kFrame;
using readable::ScreenSize;

class ReadableAtEverySize : public programtest::ProgramWithBackendTest,
                            public ::testing::WithParamInterface<ScreenSize> {
 protected:
  ReadableAtEverySize() : ProgramWithBackendTest("readable-sizes", "ReadableAtEverySize#1"), shots_("readable") {}

  void SetUp() override {
    ServePackagedStore();
    ProgramWithBackendTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    // The screens laid out for the small windows keep their texts at 12
    // pixels or more; the others still fit the desktop's room whole and
    // shrink with the window. The city map and its stat screen show whole on
    // a phone's short landscape, too short for them at a readable size; so
    // does the maps' HUD, over the city map there.
    looker_.sizedScreens = {"StoreScreen",
                            "StoreSheet",
                            "LTDPopupCanvas",
                            "Canvas_OnBoarding",
                            "Canvas_LevelGoal",
                            "Canvas_LevelResult",
                            "StarterPackCanvas",
                            "Canvas_InGameHUD",
                            "Canvas_Achievements",
                            "Canvas_KitchenUpgrade",
                            "Canvas_LevelMap",
                            "Canvas_Consent",
                            "Canvas_Splash",
                            "Canvas_MainMenu",
                            "Canvas_Cloud",
                            "Canvas_DailyQuests",
                            "Canvas_ExteriorUpgrade",
                            "Canvas_ExteriorTutorialItem"};
    // The level-up screens' panels; the experience bar's copy over the
    // dimmed screen is the HUD's.
    for (const char* panel :
         {"Canvas_LevelUp/PlayerLevelUpParent/PlayerLevelUpScreen/Panel", "Canvas_LevelUp/NewCityUnlockParent"})
      looker_.sizedScreens.push_back(panel);
    if (GetParam().height >= 600)
      for (const char* screen : {"Canvas_CityMap", "Canvas_CityMapPopups", "Canvas_StatScreen", "Canvas_MenuHUD"})
        looker_.sizedScreens.push_back(screen);
  }
  void TearDown() override {
    platform::store::SetScript(std::nullopt);
    ProgramWithBackendTest::TearDown();
    engine::Screen::SetSize(1280, 720);
  }

  static std::string FileName(const std::string& line) {
    std::string name;
    for (char c : line) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name.substr(0, 48);
  }

  // The journey with a look at the screen after every frame, and a shot a
  // second after each stop it reaches.
  autoplay::JourneyOutcome Journey(autoplay::JourneyOptions journey, const std::string& label) {
    int shotIn = -1;
    std::string shotName;
    int shots = 0;
    journey.print = [&](const std::string& line) {
      shotIn = 8;
      shotName = label + "-" + std::to_string(++shots) + "-" + FileName(line);
    };
    journey.frame = [&](float& stepped) {
      if (!StepFrame(stepped)) return false;
      looker_.Look(label + " " + std::to_string(static_cast<int>(programtest::Screen())));
      LookAtTheLevelUpLesson();
      if (shotIn >= 0 && shotIn-- == 0) shots_.Shoot(shotName + "_" + GetParam().name);
      return true;
    };
    return autoplay::PlayJourney(journey);
  }

  // While the level-up screen's lessons show, their box and the guide leave
  // the screen's Collect button and its "Level Up!" title in sight: the box
  // stood over Collect for two seconds, and over the title on a phone's short
  // landscape.
  static std::optional<engine::Rect> Shown(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy() ? engine::ui::ScreenRectOf(go) : std::nullopt;
  }
  void LookAtTheLevelUpLesson() {
    const std::optional<engine::Rect> collect = Shown("PlayerLevelUpScreen/Panel/CollectButton");
    if (!collect) return;
    const std::optional<engine::Rect> title = Shown("PlayerLevelUpScreen/Panel/Title");
    for (const char* part : {"levelUpMsg1/Message Box", "levelUpMsg2/Message Box", "Girl"}) {
      const std::optional<engine::Rect> covering = Shown(part);
      if (!covering) continue;
      if (part[0] != 'G') ++levelUpLessonFrames_;
      if (covering->Overlaps(*collect)) ++collectCovered_;
      if (title && covering->Overlaps(*title)) ++titleCovered_;
    }
  }

  void ExpectNoFaults() {
    EXPECT_GT(looker_.textsLooked(), 0) << "no text was looked at";
    std::string lines;
    for (const std::string& fault : looker_.faults()) lines += "  " + fault + "\n";
    EXPECT_TRUE(looker_.faults().empty()) << looker_.faults().size() << " faults at " << GetParam().name << ":\n"
                                          << lines;
  }

  readable::Looker looker_;
  streetshots::Shots shots_;
  int levelUpLessonFrames_ = 0, collectCovered_ = 0, titleCovered_ = 0;
};

// A new player's way through levels 1 to 5 and on to the level map.
TEST_P(ReadableAtEverySize, ANewPlayersFirstFiveLevelsAndTheirScreens) {
  autoplay::JourneyOptions journey;
  journey.levels = 5;
  journey.goOn = true;
  const autoplay::JourneyOutcome outcome = Journey(journey, "journey");
  EXPECT_TRUE(outcome.won() && outcome.wentOn) << outcome.failure;
  EXPECT_GT(looker_.kitchenLooked(), 0) << "no kitchen was looked at";
  EXPECT_GT(levelUpLessonFrames_, 0) << "no level-up lesson showed";
  EXPECT_EQ(collectCovered_, 0) << "frames the level-up lesson covered the Collect button";
  EXPECT_EQ(titleCovered_, 0) << "frames the level-up lesson covered the level-up title";
  ExpectNoFaults();
}

// The way to a later street: the pasta street's first levels, the city
// map, the pizza street bought, its stat screen and its first level.
TEST_P(ReadableAtEverySize, TheCityMapTheStatScreenAndTheNextStreet) {
  autoplay::JourneyOptions journey;
  journey.street = 1;
  const autoplay::JourneyOutcome outcome = Journey(journey, "street");
  EXPECT_TRUE(outcome.won()) << outcome.failure;
  ExpectNoFaults();
}

// The decoration screen's first visit, its lesson followed and an item bought.
TEST_P(ReadableAtEverySize, TheDecorationScreenAndItsLesson) {
  autoplay::JourneyOptions journey;
  journey.exterior = true;
  const autoplay::JourneyOutcome outcome = Journey(journey, "decor");
  EXPECT_TRUE(outcome.wentOn) << outcome.failure;
  ExpectNoFaults();
}

// The store the coin counter's plus opens, its full view and the purchase
// sheet, cancelled.
TEST_P(ReadableAtEverySize, TheStoreAndItsPurchaseSheet) {
  platform::store::SetScript(platform::store::StoreScript{});
  autoplay::JourneyOptions journey;
  journey.purchase = "cancel";
  const autoplay::JourneyOutcome outcome = Journey(journey, "store");
  EXPECT_TRUE(outcome.purchaseAnswered) << outcome.failure;
  ExpectNoFaults();
}

// The achievements screen the level map opens after the first level, and
// its first claim.
TEST_P(ReadableAtEverySize, TheAchievementsScreenAndItsClaim) {
  autoplay::JourneyOptions journey;
  journey.claimFirstAchievement = true;
  const autoplay::JourneyOutcome outcome = Journey(journey, "achievements");
  EXPECT_TRUE(outcome.claimed) << outcome.failure;
  ExpectNoFaults();
}

// Level 1 of every street's kitchen, opened as the level map opens it and
// played by the bot.
TEST_P(ReadableAtEverySize, LevelOneOfEveryStreetsKitchen) {
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  int streets = 0;
  for (int id = 0; id < 64; ++id) {
    const autoplay::StreetPlay* street = autoplay::FindStreet(id);
    if (street == nullptr) continue;
    ++streets;
    SCOPED_TRACE(street->name);
    Global::citiesUnlocked[static_cast<size_t>(id)] = true;
    const int before = looker_.kitchenLooked();
    int frames = 0;
    autoplay::PlayOptions options;
    options.street = id;
    options.frameSeconds = kFrame;
    options.frame = [&](float& stepped) {
      engine_.Step(kFrame);
      stepped = kFrame;
      looker_.Look(street->name);
      if (++frames == 160) shots_.Shoot(std::string("kitchen-") + street->name + "_" + GetParam().name);
      return true;
    };
    const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, options);
    EXPECT_TRUE(outcome.started) << street->name;
    EXPECT_GT(looker_.kitchenLooked(), before) << "no kitchen was looked at on " << street->name;
  }
  EXPECT_GT(streets, 20);
  ExpectNoFaults();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadableAtEverySize, ::testing::ValuesIn(readable::kSupportedScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace readableateverysize
