// The pasta street's level map in the real "MainMenu" scene, as a returning
// player meets it after the start-up scenes: its look (written as a PNG into
// the test's folder, or $TARVELLO_SCREENSHOT_DIR, for a person to look at),
// a tap on the next level that leads through the curtain into the street's
// scene, and the back key that leads to the city map. The pasta street's own
// scene is not registered here; a stand-in "City1" shows the change of scene.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/data/LevelDataFiles.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapAutoScrollHandler.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/maps/LevelMapView.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"

namespace startup_flow {
namespace {

class LevelMapSceneTest : public MapSceneTest {
 protected:
  // A returning player who won the pasta street's first seven levels; the
  // truck stands at the eighth.
  static void ReturningPlayer() {
    GameManagerWallet::set_TC(1250);
    GameManagerWallet::set_TG(35);
    PlayerExperience::set_PL(4);
    Global::set_isWelcomingOnBoardingDone(true);
    WonPastaStreetLevels({3, 3, 2, 3, 1, 2, 3});
  }

  engine::GameObject* Place(int level) {
    LevelSelection* map = LevelSelection::instance();
    return map && level - 1 < static_cast<int>(map->levelPlaces.size()) ? map->levelPlaces[level - 1].get() : nullptr;
  }
  engine::GameObject* Button(int level) {
    engine::Transform* button = Place(level) ? Place(level)->transform()->Find("Button") : nullptr;
    return button ? button->gameObject() : nullptr;
  }
  std::string Look(int level) {
    auto* image = Button(level) ? Button(level)->GetComponent<engine::ui::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : std::string();
  }
  // Whether the level's place lies wholly on the screen.
  bool OnScreen(int level) {
    auto* rect = engine::ui::RectTransform::Of(Place(level));
    if (!rect) return false;
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr);
    return r.x >= 0 && r.x + r.width <= 1280;
  }

  // The painted colour a little inside the object's top-left corner (off its number badge).
  static engine::Rgba PaintedNearTopOf(const engine::Image& shot, engine::GameObject* go) {
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go), nullptr);
    const int x = static_cast<int>(r.x + r.width * 0.5f);
    const int y = 720 - static_cast<int>(r.y + r.height * 0.85f);
    return shot.at(x, y);
  }
  static int Key(engine::Rgba c) { return (c.r << 16) | (c.g << 8) | c.b; }
};

TEST_F(LevelMapSceneTest, ThePastaStreetsLevelMapShowsItsStarsItsTruckAndTheNextLevel) {
  ReturningPlayer();
  UseFonts();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Shown(map->levelSelectScreen.get()));
  EXPECT_TRUE(Shown(map->menuHUD.get())) << "the menu HUD shows over the map";
  EXPECT_EQ(LevelSelection::levelButtons.size(), 40u) << "the level data holds all forty pasta levels";
  for (int level = 1; level <= 7; ++level) EXPECT_EQ(Look(level), "LevelButton_Cleared") << "level " << level;
  EXPECT_EQ(Look(8), "LevelButton_Open");
  EXPECT_EQ(Look(9), "LevelButton_Closed");
  EXPECT_EQ(map->levelGlow->transform()->parent(), Place(8)->transform());
  EXPECT_TRUE(map->levelDetails[7].truckObj->activeSelf());
  EXPECT_EQ(map->levelDetails[6].truckObj->activeSelf(), false);
  EXPECT_TRUE(OnScreen(8)) << "the row scrolled the next level into view";

  const engine::Image shot = Shoot("levelmap_pasta_street");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  // The buttons are drawn over the road, the won ones unlike the locked ones.
  const engine::Rgba won = PaintedNearTopOf(shot, Button(7)), open = PaintedNearTopOf(shot, Button(8)),
                     locked = PaintedNearTopOf(shot, Button(9));
  const engine::Rgba road = shot.at(640, 560);
  EXPECT_NE(Key(won), Key(road));
  EXPECT_NE(Key(won), Key(locked));
  EXPECT_NE(Key(open), Key(locked));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(LevelMapSceneTest, TheComingItemsBadgesHangOnTheirLevelsButtons) {
  ReturningPlayer();
  UseFonts();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  const ItemUnlockDetails& badges = map->itemUnlockDetails;
  ASSERT_GE(badges.itemUnlockParent.size(), 6u);
  // Seven levels won, the eighth next: the badges of levels 4 and 8 are gone.
  const int levels[] = {4, 8, 11, 12, 18, 22};
  for (int k = 0; k < 6; ++k) {
    engine::GameObject* badge = badges.itemUnlockParent[k].get();
    const bool due = levels[k] > 8;
    EXPECT_EQ(Shown(badge), due) << "the badge of level " << levels[k];
    if (due) {
      EXPECT_EQ(badge->transform()->parent(), Button(levels[k])->transform()) << "level " << levels[k];
    }
  }
  engine::GameObject* badge = badges.itemUnlockParent[2].get();
  ASSERT_TRUE(OnScreen(11));
  const engine::Image shot = Shoot("levelmap_item_badge");
  const engine::Rect r = engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(badge), nullptr);
  const int x = static_cast<int>(r.x + r.width * 0.1f), y = 720 - static_cast<int>(r.y + r.height * 0.5f);
  const engine::Rgba withBadge = shot.at(x, y);
  badge->SetActive(false);
  const engine::Image bare = Shoot("levelmap_item_badge_hidden");
  EXPECT_NE(Key(withBadge), Key(bare.at(x, y))) << "the badge is drawn over its button";
}

// The seasonal event as the map meets it: running, joined, its art downloaded.
struct JoinedSeasonalEvent : contracts::SeasonalEvent {
  bool isSeasonalEventRunning() override { return true; }
  int IsSeasonalEventClicked() override { return 1; }
  engine::SpritePtr spriteDictForEvent(const std::string& name) override {
    if (name.rfind("Seasonal", 0) != 0) return nullptr;
    // Its art: the level button looks of the normal track, recoloured by name.
    return engine::Sprites::Get(name);
  }
};

TEST_F(LevelMapSceneTest, TheSeasonalEventsTrackShowsItsLevelsInTheEventsArtAndMovesTheTruck) {
  ReturningPlayer();
  UseFonts();
  for (int i = 0; i < 3; ++i) Global::starsAchievedPerSeasonalEvent[i] = 1;
  Global::SaveEventStarsAchievedPerLevel();
  Global::seasonalEventCurrentLevelNo = 2;
  Global::seasonalEventNextLevelNo = 2;
  Global::SaveEventCurrentLevelOfCities();
  engine().SetService<contracts::SeasonalEvent>(std::make_shared<JoinedSeasonalEvent>());
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Shown(map->levelSelectChallangeScreen.get()));
  EXPECT_FALSE(Shown(map->levelSelectScreen.get()));
  ASSERT_EQ(LevelSelection::levelButtonsChallenge.size(), 15u);
  auto look = [](engine::GameObject* go) {
    auto* image = go->GetComponent<engine::ui::Image>();
    return image && image->sprite() ? image->sprite()->name() : std::string();
  };
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(look(LevelSelection::levelButtonsChallenge[i].get()), "SeasonalLevelButton_Cleared");
  EXPECT_EQ(look(LevelSelection::levelButtonsChallenge[3].get()), "SeasonalLevelButton_Open");
  EXPECT_EQ(look(LevelSelection::levelButtonsChallenge[4].get()), "SeasonalLevelButton_Closed");
  auto candy = [&](int i) {
    return map->challengeLevelDetails[i].disabledStars->transform()->GetChild(1)->gameObject();
  };
  EXPECT_EQ(look(candy(0)), "Seasonal_CandyCol");
  EXPECT_EQ(look(candy(3)), "Seasonal_CandyGrey");
  auto truckAt = [&](int i) { return map->challengeLevelDetails[i].truckObj->activeSelf(); };
  auto moved = [&] { return truckAt(3) && !truckAt(2); };
  ASSERT_TRUE(RunUntil(moved, 5, "the truck at the fourth event level"));
  Step(60, kFrame);
  Global::LoadEventCurrentLevelOfCities();
  EXPECT_EQ(Global::seasonalEventCurrentLevelNo, 3);

  const engine::Image shot = Shoot("levelmap_seasonal_track");
  ASSERT_EQ(shot.width(), 1280);
  const engine::Rgba open = PaintedNearTopOf(shot, LevelSelection::levelButtonsChallenge[3].get()),
                     locked = PaintedNearTopOf(shot, LevelSelection::levelButtonsChallenge[4].get());
  EXPECT_NE(Key(open), Key(locked));
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(LevelMapSceneTest, TappingTheNextLevelLeadsThroughTheCurtainIntoTheStreetsScene) {
  ReturningPlayer();
  ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
  TapOn("Level_8");
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_EQ(Global::levelNumber, 8);
  EXPECT_EQ(GameManager::levelNumber, 7);
  ASSERT_TRUE(RunUntilScene("City1", 6));
  EXPECT_NE(engine::GameObject::Find(kStreetStandIn), nullptr);
  EXPECT_FALSE(Global::loadCitySelectionState);
  // The street's level reader reads the level the map numbered.
  ASSERT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::lastLevelKey(), "Level8");
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(LevelMapSceneTest, ALockedLevelStaysOnTheMap) {
  ReturningPlayer();
  ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
  TapOn("Level_9");
  Step(30, kFrame);
  EXPECT_FALSE(Global::isGamePlayState);
  EXPECT_EQ(ActiveScene(), startup::kMainMenuSceneName);
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::LevelSelectionState);
}

// How the packaged level file fails level 1: it lacks "Level1", or holds it
// with names that would meet when written (which once refused the whole file).
struct LevelOneFault {
  const char* name;
  bool spoiled;
};

class LevelMapDataTest : public LevelMapSceneTest, public testing::WithParamInterface<LevelOneFault> {};

// A packaged level file without a usable "Level1" used to leave the pasta
// street's map empty: now level 1 alone is refused and the levels after it play.
TEST_P(LevelMapDataTest, ALevelTheDataLacksIsShownUnavailableAndTheLevelsAfterItPlay) {
  Global::set_isWelcomingOnBoardingDone(true);
  WonPastaStreetLevels({3});
  std::vector<std::string> keys;
  for (int level = GetParam().spoiled ? 1 : 2; level <= 40; ++level) keys.push_back("Level" + std::to_string(level));
  testing_support::TempFolder assets{"levelmap-assets"};
  engine::LogCapture log;
  PackagedLevelsWith lacking(assets, "LevelData/CityLevelData", keys,
                             GetParam().spoiled ? std::set<std::string>{"Level1"} : std::set<std::string>{});
  ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
  if (GetParam().spoiled) {
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "holds a bad record \"Level1\": two member names would both be"));
  }
  EXPECT_EQ(LevelSelection::levelButtons.size(), 40u) << "every level of the street shows";
  EXPECT_EQ(Look(1), "LevelButton_Closed") << "level 1 looks as a locked level does";
  EXPECT_EQ(Look(2), "LevelButton_Open");
  EXPECT_EQ(Look(3), "LevelButton_Closed");
  EXPECT_TRUE(log.Contains("Level 1 of street 0 (\"Level1\") is missing or bad in the level data"));

  const int refused = Refusals();
  TapOn("Level_1");
  Step(30, kFrame);
  EXPECT_FALSE(Global::isGamePlayState) << "level 1 starts nothing";
  EXPECT_EQ(Refusals(), refused + 1) << "and says so with the refused-tap sound";
  EXPECT_TRUE(log.Contains("(\"Level1\") cannot be played"));
  EXPECT_EQ(MenuSystem::instance()->currentStateID, StateID::LevelSelectionState);

  TapOn("Level_2");
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_EQ(Global::levelNumber, 2);
  EXPECT_EQ(GameManager::levelNumber, 1);
  ASSERT_TRUE(RunUntilScene("City1", 6));
  ASSERT_TRUE(LevelData::ReadFromFile());
  EXPECT_EQ(LevelData::lastLevelKey(), "Level2");
}

INSTANTIATE_TEST_SUITE_P(LevelOne, LevelMapDataTest,
                         testing::Values(LevelOneFault{"Missing", false}, LevelOneFault{"NamesMeet", true}),
                         [](const testing::TestParamInfo<LevelOneFault>& fault) { return fault.param.name; });

// The kitchen and decor buttons' captions were drawn at 8 pixels on a tall
// phone and a low, wide window and at 11 on a 4:3 one, as the whole map
// shrinks with the window. Resized through the sizes as a desktop player
// does, the captions read at 12 pixels or more, the buttons stay whole on
// the window and apart, and at 1280x720 they stand as the map was drawn.
TEST_F(LevelMapSceneTest, TheKitchenAndDecorCaptionsReadAtEveryWindowSize) {
  ReturningPlayer();
  Global::set_isUpgradeScreenOnBoardingDone(true);
  UseFonts();
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  engine::GameObject* kitchen = map->upgradeButton.get() ? map->upgradeButton->gameObject() : nullptr;
  engine::GameObject* decor = map->exteriorUpgradeButton.get() ? map->exteriorUpgradeButton->gameObject() : nullptr;
  ASSERT_TRUE(Shown(kitchen) && Shown(decor));
  // The size in screen pixels the caption's letters are drawn at.
  auto captionPixels = [](engine::GameObject* button) {
    engine::Transform* caption = button->transform()->Find("Caption/Text");
    auto* text = caption ? caption->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    const std::optional<engine::Rect> on = text ? engine::ui::ScreenRectOf(text->gameObject()) : std::nullopt;
    if (!on) return 0.0f;
    const engine::ui::TextLayout layout = text->ComputeLayout();
    const float units = text->rectTransform()->rect().height;
    if (layout.lines.empty() || layout.lines.front().segments.empty() || !(units > 0) || !(layout.pixelsPerUnit > 0))
      return 0.0f;
    return static_cast<float>(layout.lines.front().segments.front().pixelSize) * on->height /
           (units * layout.pixelsPerUnit);
  };
  // How much the text's drawn letters are stretched on the screen: 1 where
  // they are drawn at the size they show at (a caption grown with its button
  // was drawn at 8 pixels and stretched, soft, at 600x800).
  auto stretch = [](engine::GameObject* button, const char* path) {
    engine::Transform* at = button->transform()->Find(path);
    auto* text = at ? at->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    const std::optional<engine::Rect> on = text ? engine::ui::ScreenRectOf(text->gameObject()) : std::nullopt;
    const float units = text ? text->rectTransform()->rect().height : 0.0f;
    const float pixelsPerUnit = text ? text->ComputeLayout().pixelsPerUnit : 0.0f;
    return on && units > 0 && pixelsPerUnit > 0 ? on->height / (units * pixelsPerUnit) : 0.0f;
  };
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{800, 600}, Size{600, 800}, Size{700, 320}, Size{1280, 720}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    engine::Screen::SetSize(size.width, size.height);
    Step(2, kFrame);
    engine::ui::UiModule::UpdateLayoutIfDue();
    // (to a float's rounding of the caption's screen corners)
    for (engine::GameObject* button : {kitchen, decor}) {
      EXPECT_GE(captionPixels(button), 12.0f - 1e-3f) << button->name();
      EXPECT_NEAR(stretch(button, "Caption/Text"), 1.0f, 1e-3f) << button->name() << "'s caption is stretched";
    }
    if (engine::Transform* mark = decor->transform()->Find("Highlight"); mark && Shown(mark->gameObject())) {
      EXPECT_NEAR(stretch(decor, "Highlight/Text"), 1.0f, 1e-3f) << "the decor button's mark is stretched";
    }
    const std::optional<engine::Rect> k = engine::ui::ScreenRectOf(kitchen), d = engine::ui::ScreenRectOf(decor);
    ASSERT_TRUE(k && d);
    EXPECT_LT(k->xMax(), d->xMin()) << "the kitchen button stands left of the decor button, apart";
    EXPECT_GE(k->xMin(), 0.0f);
    EXPECT_GE(k->yMin(), 0.0f);
    EXPECT_LE(d->xMax(), static_cast<float>(size.width));
    for (engine::GameObject* button : {kitchen, decor}) {
      engine::Transform* strip = button->transform()->Find("Caption");
      const std::optional<engine::Rect> on = strip ? engine::ui::ScreenRectOf(strip->gameObject()) : std::nullopt;
      const std::optional<engine::Rect> icon = engine::ui::ScreenRectOf(button);
      ASSERT_TRUE(on && icon) << button->name();
      EXPECT_TRUE(on->yMax() <= icon->yMin() + 0.5f || on->yMin() >= icon->yMax() - 0.5f)
          << button->name() << ": the caption stands clear of its icon";
      EXPECT_GE(on->yMin(), 0.0f) << button->name();
      EXPECT_LE(on->yMax(), static_cast<float>(size.height)) << button->name();
    }
  }
  // Back at the desktop's size, the buttons as drawn.
  for (auto [button, x] : {std::pair{kitchen, -136.0f}, std::pair{decor, -24.0f}}) {
    auto* rect = engine::ui::RectTransform::Of(button);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{x, 30})) << button->name();
    EXPECT_EQ(rect->transform()->localScale().x, 1.0f) << button->name();
  }
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

TEST_F(LevelMapSceneTest, TheBackKeyLeadsToTheCityMap) {
  ReturningPlayer();
  ASSERT_NE(OpenPastaStreetLevelMap(), nullptr);
  PressBack();
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the curtain closes";
  auto onCityMap = [] {
    MenuSystem* host = MenuSystem::instance();
    return host && host->currentStateID == StateID::CitySelectionState;
  };
  ASSERT_TRUE(RunUntil(onCityMap, 6, "the city map after the menu scene was loaded again"));
  EXPECT_FALSE(Global::loadCitySelectionState) << "the flag was used by the new scene";
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

}  // namespace
}  // namespace startup_flow
