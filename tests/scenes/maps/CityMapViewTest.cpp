// The city map's view wired to its component: headless screenshots of the
// map and of a street's stat screen in English and in Arabic (PNG files in
// the test's temporary folder, or in $TARVELLO_SCREENSHOT_DIR, kept for a
// person to look at), taps on the street buttons reaching the map, and the
// texts the screens show in the table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/localisation/UiLocalize.h"
#include "content/bundles/Game.h"
#include "content/islands/NewMapUnit.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "engine/input/Input.h"
#include "engine/json/Csv.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDriver.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/maps/CityMapView.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/session/SessionHandler.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"
#include "ui/views/ViewsModule.h"

namespace {

using engine::GameObject;
using viewtest::ImageRect;
using viewtest::InkIn;

// Stands for the level map among the host's screens.
class LevelMapStandIn : public MenuState {
  TRV_COMPONENT(LevelMapStandIn, "CityMapViewTests.LevelMapStandIn")
};

class CityMapViewTest : public viewtest::ViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SetUpIn(GetParam());
    engine::InputFeed::Install();
    RegisterViewsMethods();
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-maps");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    ViewTest::TearDown();
    temp_.reset();
  }
  void ResetStatics() override {
    ViewTest::ResetStatics();
    MenuSystem::ResetForTests();
    CitySelectionState::ResetForTests();
    PlayerExperience::ResetForTests();
    Game::ResetForTests();
    Corvane::Tarvello::NewMapExpansion::Ui::NewMapUnit::ResetForTests();
    engine::InputFeed::ResetForTests();
  }

  // A returning player at level 12: pasta, pizza and barbecue streets open,
  // Tex-Mex and the space street on sale, the rest still grey.
  void BuildScene() {
    PlayerExperience::set_PL(12);
    GameManagerWallet::set_TC(18250);
    GameManagerWallet::set_TG(42);
    Global::set_isWelcomingOnBoardingDone(true);
    // The venue's first tour would take the map on entering, and so would the
    // space street's tour (the street is on sale from level 10).
    Global::set_isCruiseRoyaleOnBoardingDone(true);
    if (spaceTourDone) Global::set_IsSpaceStreetTripOnBoardingDone(true);
    for (int street : {1, 6}) Global::citiesUnlocked[static_cast<size_t>(street)] = true;
    Global::SaveCityDetails();
    Global::set_LatestUnlockedCityID(6);
    const int stars[] = {3, 3, 3, 2, 3, 2, 1, 3, 2, 3, 3, 1};
    for (int i = 0; i < 12; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = stars[i];
    for (int i = 0; i < 4; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(40 + i)] = 2;
    Global::SaveStarsAchievedPerLevel();

    {
      engine::ConstructionScope scope;
      GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
      GameObject* hostObject = GameObject::Create("MenuSystem");
      host = hostObject->AddComponent<MenuSystem>();
      host->set_enabled(false);
      hud = GameObject::Create("MenuHUD");
      hud->SetActive(false);
      map = mapscene::AddCityMap(hostObject, hud, nullptr);
      levelMap = hostObject->AddComponent<LevelMapStandIn>();
      levelMap->stateID = StateID::LevelSelectionState;
      host->states = {engine::Ref<MenuState>(map), engine::Ref<MenuState>(levelMap)};
    }
    host->changeState(StateID::CitySelectionState, false);
    Step();
  }

  bool spaceTourDone = true;

  engine::Image Shoot(const std::string& name) {
    Step();
    const std::string path = folder_ + "/" + name + "_" + GetParam() + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    return image;
  }

  static engine::ui::RectTransform* Rect(GameObject* go) { return go->GetComponent<engine::ui::RectTransform>(); }

  // Something other than the plain colour was painted in the object's rect.
  static void ExpectPainted(const engine::Image& shot, GameObject* go, engine::Color plain, const std::string& what) {
    EXPECT_GT(InkIn(shot, ImageRect(Rect(go)), plain), 200) << what;
  }

  MenuSystem* host = nullptr;
  CitySelectionState* map = nullptr;
  MenuState* levelMap = nullptr;
  GameObject* hud = nullptr;
  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

// A bought street whose art comes by content bundle: its stat screen starts
// the fetch of that art. The main menu had no fetcher, and the stat screen
// waited for art that never came.
TEST_P(CityMapViewTest, TheStatScreenOfABundledStreetStartsFetchingItsArt) {
  BuildScene();
  Global::citiesUnlocked[2] = true;
  map->SetStatScreen(2);
  Step();
  EXPECT_NE(Game::instance(), nullptr);
  EXPECT_TRUE(Game::isLoadCityImagesRunning);
}

TEST_P(CityMapViewTest, MapShowsTheStreetsAsThePlayerHasThem) {
  BuildScene();
  ASSERT_EQ(map->cities.size(), 24u);
  EXPECT_TRUE(map->cities[1].itemUnlocked->activeInHierarchy());
  EXPECT_TRUE(map->cities[2].itemLocked->activeInHierarchy());
  EXPECT_TRUE(map->cities[2].glowButton->activeSelf()) << "Tex-Mex is on sale at level 12";
  EXPECT_TRUE(map->cities[14].glowButton->activeSelf()) << "the space street too";
  EXPECT_FALSE(map->cities[3].glowButton->activeSelf());
  EXPECT_TRUE(map->cities[6].cityHighlight->activeSelf());
  EXPECT_EQ(map->cities[0].allStarsAchievedText->text(), "29/120");
  EXPECT_EQ(map->cities[0].totalLevelsText->text(), "12/40");
  EXPECT_EQ(map->cities[1].allStarsAchievedText->text(), "8/120");
  EXPECT_TRUE(hud->activeSelf()) << "the map shows the menu HUD";

  engine::Image shot = Shoot("citymap");
  const engine::Color ground{0.45f, 0.72f, 0.52f, 1};
  for (int street : {0, 1, 6, 2}) {
    SCOPED_TRACE(street);
    GameObject* card = map->cities[static_cast<size_t>(street)].itemUnlocked->transform()->parent()->gameObject();
    ExpectPainted(shot, card, ground, "street " + std::to_string(street));
  }

  map->OnSelectCity(2);
  ASSERT_TRUE(map->cityUnlockInfoObjects.cityLockedPopUp->activeInHierarchy());
  EXPECT_EQ(map->cityUnlockInfoObjects.coinsForUnlock->text(), "10000");
  engine::Image locked = Shoot("citymap_locked_street");
  ExpectPainted(locked, map->cityUnlockInfoObjects.unlockGreen.get(), viewkit::palette::kPanel, "the unlock button");
}

TEST_P(CityMapViewTest, StatScreenOfTheFirstStreet) {
  BuildScene();
  Global::dailyEarningsFactorFromSwrve = 0.0f;
  map->SetStatScreen(0);
  Step(2);
  ASSERT_TRUE(map->stats.statScreen->activeInHierarchy());
  EXPECT_FALSE(map->CityMapScreenCanvas[0]->activeInHierarchy());
  EXPECT_EQ(map->stats.levelCompletedText->text(), "12/40");
  EXPECT_EQ(map->stats.levelCompletedWith3StarsText->text(), "7");
  EXPECT_EQ(map->stats.levelCompletedWith2StarsText->text(), "3");
  EXPECT_EQ(map->stats.levelCompletedWith1StarText->text(), "2");
  EXPECT_EQ(map->stats.levelWithoutAnyStarText->text(), "28");

  engine::Image shot = Shoot("statscreen");
  const engine::Color background{0.16f, 0.20f, 0.30f, 1};
  ExpectPainted(shot, map->stats.statsScreenHeading->gameObject(), background, "the street's name");
  ExpectPainted(shot, map->stats.levelCompletedText->transform()->parent()->gameObject(), background, "the levels");

  // No daily bonus is paid out: its title and help button go with its
  // amount, where they stood over an empty panel.
  for (const char* path :
       {"Bonus/DailyBonus", "Bonus/DailyBonus/BonusTitle", "Bonus/DailyBonus/HelpButton", "Bonus/DailyBonus/Amount"}) {
    engine::Transform* part = map->stats.statScreen->transform()->Find(path);
    ASSERT_NE(part, nullptr) << path;
    EXPECT_FALSE(part->gameObject()->activeInHierarchy()) << path;
  }
  // The prices row reads as the others do, its word and its bar: a picture
  // of the street's pasta beside "Prices" stood as a stray icon.
  EXPECT_EQ(map->stats.statScreenFoodPriceIncreaseIngredientImage.get(), nullptr);
  engine::Transform* prices = map->stats.statScreen->transform()->Find("Progress/Bar_priceIncrease");
  engine::Transform* food = map->stats.statScreen->transform()->Find("Progress/Bar_foodUpgrade");
  ASSERT_TRUE(prices && food);
  EXPECT_EQ(prices->gameObject()->GetComponentsInChildren<engine::ui::Image>(true).size(),
            food->gameObject()->GetComponentsInChildren<engine::ui::Image>(true).size())
      << "the prices row holds a picture the other rows do not";
}

// Regression: with no daily bonus paid out and the upgrade buttons hidden,
// the bonus panel stood as an empty box above Play. The panel is as high as
// the rows it shows, in their order, none over another and no hole between
// them, and Play keeps its place on the desktop's layout.
TEST_P(CityMapViewTest, TheStatScreensBonusPanelIsAsHighAsTheRowsItShows) {
  BuildScene();
  map->SetStatScreen(0);
  Step(2);
  engine::Transform* panel = map->stats.statScreen->transform()->Find("Bonus");
  ASSERT_NE(panel, nullptr);
  const char* const rowNames[] = {"DailyBonus",           "ClaimButton",           "Timer",         "TimerTrack",
                                  "KitchenUpgradeButton", "ExteriorUpgradeButton", "StatPlayButton"};
  const struct {
    const char* what;
    bool bonus, claim, countdown, upgrades;
  } cases[] = {
      {"nothing but Play", false, false, false, false},
      {"the upgrade buttons", false, false, false, true},
      {"a bonus to claim", true, true, false, false},
      {"a bonus counting down, with the upgrades", true, false, true, true},
  };
  std::optional<float> playFoot;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool shown[] = {c.bonus, c.claim, c.countdown, c.countdown, c.upgrades, c.upgrades, true};
    for (size_t i = 0; i < std::size(rowNames); ++i) panel->Find(rowNames[i])->gameObject()->SetActive(shown[i]);
    Step(2);
    const auto box = engine::ui::ScreenRectOf(panel->gameObject());
    ASSERT_TRUE(box);
    float above = box->yMax();
    for (size_t i = 0; i < std::size(rowNames); ++i) {
      if (!shown[i]) continue;
      const auto row = engine::ui::ScreenRectOf(panel->Find(rowNames[i])->gameObject());
      ASSERT_TRUE(row) << rowNames[i];
      EXPECT_LE(row->yMax(), above + 0.5f) << rowNames[i] << " stands over the row above it";
      EXPECT_LE(above - row->yMax(), 25.0f) << "an empty hole above " << rowNames[i];
      EXPECT_GE(row->xMin(), box->xMin() - 0.5f) << rowNames[i];
      EXPECT_LE(row->xMax(), box->xMax() + 0.5f) << rowNames[i];
      above = row->yMin();
    }
    EXPECT_GE(above, box->yMin() - 0.5f) << "Play stands past the panel's foot";
    EXPECT_LE(above - box->yMin(), 25.0f) << "an empty hole under Play";
    if (!playFoot) playFoot = above;
    EXPECT_NEAR(above, *playFoot, 0.5f) << "Play moved";
  }
}

// Regression: on a portrait window the stat screen's three panels stood side
// by side at 47 %, on a phone's short landscape at 44 %, their bars' values
// at 8 pixels. Drawn at a readable scale they stand in rows: the play button
// shows on the first screen, and the bars' panel shows whole once the
// screen scrolls down to it (on the short landscape its foot does).
TEST_P(CityMapViewTest, TheStatScreenOnAPortraitWindowStandsInRowsThatScroll) {
  engine::Screen::SetSize(600, 800);
  BuildScene();
  map->SetStatScreen(0);
  Step(2);
  for (const auto& [width, height] : {std::pair{600.0f, 800.0f}, {700.0f, 320.0f}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(static_cast<int>(width), static_cast<int>(height));
    Step(2);
    auto* scroll = map->stats.statScreen->transform()->parent()->gameObject()->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->set_verticalNormalizedPosition(1.0f);
    Step(2);
    // Whole on the screen; of a part taller than the window, its foot.
    auto shown = [&](const char* path) {
      engine::Transform* part = map->stats.statScreen->transform()->Find(path);
      EXPECT_NE(part, nullptr) << path;
      const auto r = part ? engine::ui::ScreenRectOf(part->gameObject()) : std::nullopt;
      return r && r->xMin() >= -0.5f && r->yMin() >= -0.5f && r->xMax() <= width + 0.5f &&
             (r->yMax() <= height + 0.5f || r->height > height);
    };
    EXPECT_TRUE(shown("Bonus/StatPlayButton")) << "the play button on the first screen";
    if (height > 600) {
      EXPECT_TRUE(shown("Levels"));
    }
    ASSERT_TRUE(scroll->enabled()) << "the rows are taller than the window and scroll";
    scroll->set_verticalNormalizedPosition(0.0f);
    Step(2);
    EXPECT_TRUE(shown("Progress"));
    // A bar's value, 22 units high, drawn at three quarters at the least.
    const auto value = engine::ui::ScreenRectOf(map->stats.foodUpgradeText->gameObject());
    ASSERT_TRUE(value);
    EXPECT_GE(value->height, 22 * 0.75f - 0.5f);
  }
  engine::Screen::SetSize(1280, 720);
}

// Regression: every street's stat screen showed the pasta street's pasta and
// sauce, so the oriental street's screen read as the pasta street's. Each
// street a player can open (pasta to donut, ids 0 to 20) shows two pictures
// that no other street's screen shows.
TEST_P(CityMapViewTest, EveryStreetsStatScreenShowsPicturesOfItsOwn) {
  constexpr int kOpenableStreets = 21;
  BuildScene();
  ASSERT_GE(map->statScreenIngredientImage.size(), static_cast<size_t>(kOpenableStreets));
  const auto pixels = [](const engine::SpritePtr& sprite) {
    if (!sprite || sprite->isPlaceholder()) return std::string();
    const engine::Image& image = *sprite->image();
    const auto* bytes = reinterpret_cast<const char*>(image.data());
    return std::to_string(image.width()) + "x" + std::to_string(image.height()) + ":" +
           std::string(bytes, bytes + sizeof(engine::Rgba) * image.width() * image.height());
  };
  std::map<std::string, std::string> shownBy;  // a picture's pixels to the first street and side showing it
  for (int street = 0; street < kOpenableStreets; ++street) {
    const StatScreenIngredientImage& pictures = map->statScreenIngredientImage[static_cast<size_t>(street)];
    for (const auto& [side, sprite] : {std::pair{"first", pictures.ingredient1}, {"second", pictures.ingredient2}}) {
      const std::string where = "street " + std::to_string(street) + "'s " + side + " picture";
      const std::string drawn = pixels(sprite);
      ASSERT_FALSE(drawn.empty()) << where << " ships no art";
      const auto [it, fresh] = shownBy.try_emplace(drawn, where);
      EXPECT_TRUE(fresh) << where << " is " << it->second;
    }
  }
}

// The early unlock of the Brazil street at level 20, and a reward popup of
// the enter sequence over the map.
TEST_P(CityMapViewTest, MapWithTheEarlyUnlockAndAnEnterSequencePopup) {
  Global::set_earlyUnlockOffer(true);
  BuildScene();
  PlayerExperience::set_PL(20);
  map->CheckEarlyUnlockCondition(true);
  Step();
  ASSERT_TRUE(map->earlyUnlock.earlyUnlock_Icon->activeInHierarchy());
  EXPECT_EQ(map->earlyUnlock.timerText[0]->text(), "1d:23h");
  const engine::Color ground{0.45f, 0.72f, 0.52f, 1};
  engine::Image icon = Shoot("citymap_early_unlock_icon");
  ExpectPainted(icon, map->earlyUnlock.earlyUnlock_Icon.get(), ground, "the early-unlock icon");

  CitySelectionState::IAP_NonPayer = "$2.99";
  map->earlyUnlock.earlyUnlock_Icon->GetComponent<engine::ui::Button>()->onClick.Invoke();
  Step(2);
  ASSERT_TRUE(map->earlyUnlock.earlyUnlock_UI->activeInHierarchy());
  EXPECT_EQ(map->earlyUnlock.IAP_AmountText->text(), "$2.99");
  EXPECT_EQ(map->earlyUnlock.earlyUnlockTotalCoinsReq[0]->text(), std::to_string(Global::unlockCityCoinsRequired[18]));
  engine::Image popup = Shoot("citymap_early_unlock_popup");
  ExpectPainted(popup, map->earlyUnlock.IAP_AmountText->gameObject(), viewkit::palette::kBlue, "the price");
  map->CloseEarlyUnlockPopup(true);

  // Four days since the last visit: entering the map again raises the welcome-back reward.
  struct WelcomeBack : contracts::RemoteConfig {
    std::optional<WelcomeBackData> WelcomeBackFirebaseData() override { return WelcomeBackData{false, 25, 3}; }
  };
  engine().SetService<contracts::RemoteConfig>(std::make_shared<WelcomeBack>());
  SessionHandler::set_previousSessionInTimeStamp(
      static_cast<int>(Global::ConvertDatetimeToTimestamp(engine::DateTime::Now()) - 4 * 86400));
  CitySelectionState::isFifteenDayRewardChecked = false;
  host->changeState(StateID::LevelSelectionState, true);
  host->changeState(StateID::CitySelectionState, true);
  ASSERT_TRUE(map->welcomeBackRewardPopUp->activeInHierarchy());
  engine::Image reward = Shoot("citymap_welcome_back");
  ExpectPainted(reward, map->welcomeBackRewardPopUp.get(), ground, "the welcome-back popup");
  EXPECT_FALSE(contracts::Get<contracts::CityMapLive>().IsAnyPopUpActive()) << "the map is not clear under it";
  const int gems = GameManagerWallet::TG();
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  Step();
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  Step();
  EXPECT_FALSE(map->welcomeBackRewardPopUp->activeInHierarchy()) << "the back key claims it";
  EXPECT_EQ(GameManagerWallet::TG(), gems + 25);
  CitySelectionState::isFifteenDayRewardChecked = false;
}

TEST_P(CityMapViewTest, TapsOnTheStreetButtonsReachTheMap) {
  BuildScene();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Play_City1"));
  Step(2);
  EXPECT_TRUE(map->stats.statScreen->activeInHierarchy()) << "an open street shows its stat screen";
  EXPECT_EQ(Global::cityID, 0);
  ASSERT_TRUE(engine::ui::UiDriver::Click("StatPlayButton"));
  EXPECT_EQ(host->currentStateID, StateID::LevelSelectionState);
  EXPECT_TRUE(Global::loadLevelSelectionScreen);

  host->changeState(StateID::CitySelectionState, false);
  MenuSystem::isBackDisabled = false;
  Step();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Lock_City3"));
  EXPECT_FALSE(map->cityUnlockInfoObjects.cityLockedPopUp->activeInHierarchy()) << "a locked street waits 0.2 s";
  Step(20);
  EXPECT_TRUE(map->cityUnlockInfoObjects.cityLockedPopUp->activeInHierarchy());
  EXPECT_EQ(Global::cityID, 2);
  ASSERT_TRUE(engine::ui::UiDriver::Click("UnlockButton"));
  EXPECT_FALSE(map->cityUnlockInfoObjects.cityLockedPopUp->activeInHierarchy());
  EXPECT_TRUE(Global::citiesUnlocked[2]);
  EXPECT_EQ(GameManagerWallet::TC(), 8250);
  EXPECT_EQ(GameManagerWallet::TG(), 22);
}

// The friends' places are made when the first friends' list comes, not with
// the map; made then, they stand where the map's build puts them: the sorter's
// holder under the early unlock and the party bus's banner built after it
// (the holder's background layer would otherwise cover them once fanned), and
// each street's pile among its card's parts as before.
TEST_P(CityMapViewTest, TheFriendsPlacesAreMadeAtTheFirstListWhereTheMapPutsThem) {
  BuildScene();
  EXPECT_TRUE(map->fbFriendUI.profilePics.empty());
  EXPECT_EQ(GameObject::Find("FriendPictures"), nullptr);
  GameObject* card = GameObject::Find("City_1");
  ASSERT_NE(card, nullptr);
  const int cardParts = card->transform()->childCount();

  map->fbFriendUI.MakeIfStillToMake();
  map->fbFriendUI.MakeIfStillToMake();
  Step();
  ASSERT_EQ(map->fbFriendUI.profilePics.size(), 3 * map->cities.size()) << "made once, three places a street";
  ASSERT_EQ(map->fbFriendUI.name.size(), map->fbFriendUI.profilePics.size());
  GameObject* holder = GameObject::Find("FriendPictures");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(map->fbFriendUI.picParent.get(), holder);
  engine::Transform* screen = holder->transform()->parent();
  ASSERT_NE(screen, nullptr);
  for (const char* later : {"EarlyUnlockIcon", "PartyBusBanner"}) {
    engine::Transform* part = screen->Find(later);
    ASSERT_NE(part, nullptr) << later;
    EXPECT_LT(holder->transform()->GetSiblingIndex(), part->GetSiblingIndex()) << later;
  }
  ASSERT_EQ(card->transform()->childCount(), cardParts + 1);
  engine::Transform* pile = map->fbFriendUI.profilePics[0]->transform()->parent();
  EXPECT_EQ(pile->parent(), card->transform());
  EXPECT_EQ(pile->gameObject()->name(), "Friends");
  for (const auto& place : map->fbFriendUI.profilePics) EXPECT_FALSE(place->activeSelf());
}

// The orange for-sale banner of a street the player may buy is a tap on the
// card like its padlock: it opens the street's purchase. It took the tap and
// did nothing, and a player at the street's level tapped it in vain.
TEST_P(CityMapViewTest, TheForSaleBannerOfAStreetOnSaleOpensItsPurchase) {
  BuildScene();
  const Cities& texMex = map->cities[2];
  ASSERT_TRUE(texMex.truckForSaleText && texMex.truckForSaleText->activeInHierarchy()) << "Tex-Mex is on sale";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("City_3/Locked/Frame/Body/ForSale"));
  Step(20);
  EXPECT_TRUE(map->cityUnlockInfoObjects.cityLockedPopUp->activeInHierarchy()) << "the street's purchase";
  EXPECT_EQ(Global::cityID, 2);
  EXPECT_FALSE(Global::citiesUnlocked[2]) << "opened, not bought";
}

// The continue button and the venue on the road stand clear of the street
// cards at every window size: the continue button stood over the foot of the
// card in the bottom-right corner (the ice-cream street's at the map's entry),
// and the venue's button covered its own picture, a Play floating on the road.
TEST_P(CityMapViewTest, TheContinueButtonAndTheVenueStandClearOfTheStreetCards) {
  CitySelectionState::set_LastPlayedCityID(0);
  BuildScene();
  struct Size {
    int width, height;
  };
  for (const Size& size : {Size{1280, 720}, Size{1920, 1080}, Size{600, 800}, Size{800, 600}, Size{700, 320}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    engine::Screen::SetSize(size.width, size.height);
    host->changeState(StateID::LevelSelectionState, false);
    host->changeState(StateID::CitySelectionState, false);
    Step(2);
    ASSERT_TRUE(map->navigationButton && map->navigationButton->activeInHierarchy()) << "the continue button shows";
    const std::optional<engine::Rect> next = engine::ui::ScreenRectOf(map->navigationButton.get());
    ASSERT_TRUE(next);
    EXPECT_GE(next->yMin(), -0.5f);
    EXPECT_LE(next->yMax(), static_cast<float>(size.height) + 0.5f);
    engine::ui::Image* venue = map->cruiseRoyaleShipImage.get();
    ASSERT_TRUE(venue && venue->gameObject()->activeInHierarchy());
    engine::Transform* bus = venue->transform()->Find("VenuePicture");
    ASSERT_TRUE(bus && bus->gameObject()->activeInHierarchy()) << "the venue shows what it is";
    const std::optional<engine::Rect> picture = engine::ui::ScreenRectOf(bus->gameObject());
    GameObject* button = map->cruiseRoyaleLockButton->activeInHierarchy() ? map->cruiseRoyaleLockButton.get()
                                                                          : map->cruiseRoyalePlayButton.get();
    ASSERT_TRUE(button->activeInHierarchy()) << "the venue shows its button";
    const std::optional<engine::Rect> tap = engine::ui::ScreenRectOf(button);
    ASSERT_TRUE(picture && tap);
    EXPECT_FALSE(picture->Overlaps(*tap)) << "the venue's button stands beside its picture";
    for (size_t street = 0; street < map->cities.size(); ++street) {
      const std::optional<engine::Rect> card =
          engine::ui::ScreenRectOf(map->cities[street].itemLocked->transform()->parent()->gameObject());
      ASSERT_TRUE(card);
      // The strip scrolls under the continue button: no card's rows reach it.
      EXPECT_TRUE(next->yMax() <= card->yMin() + 0.5f || next->yMin() >= card->yMax() - 0.5f)
          << "the continue button stands over the row of street " << street;
      EXPECT_FALSE(picture->Overlaps(*card)) << "the venue's picture over street " << street;
      EXPECT_FALSE(tap->Overlaps(*card)) << "the venue's button over street " << street;
    }
  }
  engine::Screen::SetSize(1280, 720);
}

// A player who reaches the space street's level without its tour gets the
// tour once the map is clear: while it moves the map no street takes a tap,
// and afterwards the map answers taps again.
TEST_P(CityMapViewTest, TheSpaceStreetTourHoldsTheMapOnlyWhileItMovesIt) {
  spaceTourDone = false;
  BuildScene();
  Step(12);
  ASSERT_TRUE(MenuSystem::isBackDisabled) << "the tour moves the map";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Lock_City3"));
  Step(20);
  EXPECT_FALSE(map->cityUnlockInfoObjects.cityLockedPopUp->activeInHierarchy()) << "held while the tour moves";

  engine().StepSeconds(map->tourTime2, 0.05f);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  // The street the tour brought into view (Tex-Mex's now lies past the
  // window's edge, where the map's view takes no tap).
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Lock_City15"));
  Step(20);
  EXPECT_TRUE(map->cityUnlockInfoObjects.cityLockedPopUp->activeInHierarchy());
  EXPECT_EQ(Global::cityID, 14);
}

// Regression: on a portrait or a small window, drawn at a readable scale,
// the map came back to the desktop's place of the player's last street, and
// the pasta street stood past the window's left edge (the space street past
// its right after the space street's tour). The street shows whole at every
// size the game is laid out for, and at the desktop's where it did before.
TEST_P(CityMapViewTest, TheMapComesBackToThePlayersStreetShownWhole) {
  BuildScene();
  struct Case {
    int width, height, street;
  };
  for (const Case& c :
       {Case{1280, 720, 0}, Case{1280, 720, 6}, Case{1280, 720, 14}, Case{600, 800, 0}, Case{600, 800, 6},
        Case{600, 800, 11}, Case{600, 800, 14}, Case{600, 800, 20}, Case{800, 600, 0}, Case{800, 600, 14}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " street " + std::to_string(c.street));
    engine::Screen::SetSize(c.width, c.height);
    Global::set_LatestPlayedCityID(c.street);
    host->changeState(StateID::LevelSelectionState, false);
    host->changeState(StateID::CitySelectionState, false);
    Step(2);
    const auto card = engine::ui::ScreenRectOf(
        map->cities[static_cast<size_t>(c.street)].itemUnlocked->transform()->parent()->gameObject());
    ASSERT_TRUE(card);
    EXPECT_GE(card->xMin(), 0.0f);
    EXPECT_LE(card->xMax(), static_cast<float>(c.width));
    // Its name reads at 12 pixels or more.
    const auto name = engine::ui::ScreenRectOf(map->cities[static_cast<size_t>(c.street)].lockedCityName->gameObject());
    ASSERT_TRUE(name);
    EXPECT_GE(name->height, 40 * 0.7f - 0.5f);
  }
  engine::Screen::SetSize(1280, 720);
}

// The streets the game does not have yet show as coming soon: a building
// site under the "coming soon" caption, in place of a street's name and
// padlock over the grey locked shop, and its sign opens the coming-soon
// popup, not the unlock popup of a street to buy.
TEST_P(CityMapViewTest, TheStreetsStillToComeShowAsComingSoon) {
  BuildScene();
  // The strip's last screen, where the last streets stand.
  auto* strip = map->gridPos->GetComponent<engine::ui::RectTransform>();
  ASSERT_NE(strip, nullptr);
  strip->set_anchoredPosition({-800, strip->anchoredPosition().y});
  engine::Image shot = Shoot("citymap_coming_soon");
  ASSERT_EQ(map->cities.size(), 24u);
  for (int street = 1; street < 24; ++street) {
    SCOPED_TRACE(street);
    const Cities& city = map->cities[static_cast<size_t>(street)];
    const bool soon = street > Global::totalCitiesImplemented;
    ASSERT_TRUE(city.lockedCityBG && city.lockedCityBG->sprite());
    EXPECT_EQ(city.lockedCityBG->sprite()->name() == "Street_ComingSoon", soon);
    const UiLocalize* caption = city.lockedCityName.get();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->key == "comingSoon", soon) << caption->key;
    if (!soon) continue;
    if (GetParam() == "English") {
      const auto* shown = caption->GetComponent<engine::ui::Text>();
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->text(), "Coming soon");
    }
    EXPECT_TRUE(city.itemLocked->activeInHierarchy());
    EXPECT_FALSE(city.greyShadow->activeInHierarchy()) << "no grey veil over the building site";
    for (const engine::ui::Image* picture : {city.lockedCityBG.get(), city.lockImage.get()}) {
      EXPECT_FALSE(picture->sprite()->isPlaceholder()) << picture->sprite()->name() << " is shipped art";
      EXPECT_NE(picture->sprite()->name(), "Lock_Grey");
    }
    ExpectPainted(shot, city.lockedCityBG->gameObject(), {0.45f, 0.72f, 0.52f, 1}, "the building site");
  }

  ASSERT_TRUE(engine::ui::UiDriver::Tap("Lock_City22"));
  Step(20);
  EXPECT_TRUE(map->cityNotUnlockedPopUp->activeInHierarchy()) << "the coming-soon popup";
  EXPECT_FALSE(map->cityUnlockInfoObjects.cityLockedPopUp->activeInHierarchy());
  EXPECT_FALSE(Global::citiesUnlocked[21]);
}

// The party bus's info popup shows the bus's own picture at the proportions
// the popup gives it, and none of its texts lies under the picture.
TEST_P(CityMapViewTest, ThePartyBusPopupShowsTheBusBesideItsTexts) {
  BuildScene();
  ASSERT_EQ(Global::TRV_Feature_Enabled(), 0) << "the party bus, not the casino";
  map->OnClickCruiseRoyaleInfo();
  Shoot("citymap_party_bus");
  engine::ui::Image* picture = map->unlockImgForLevel7.get();
  ASSERT_TRUE(picture && picture->sprite() && picture->gameObject()->activeInHierarchy());
  EXPECT_EQ(picture->sprite()->name(), "Party_Bus");
  EXPECT_FALSE(picture->sprite()->isPlaceholder());
  const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(picture->gameObject());
  ASSERT_TRUE(at);
  EXPECT_NEAR(static_cast<float>(picture->sprite()->widthPx()) / static_cast<float>(picture->sprite()->heightPx()),
              at->width / at->height, 0.02f)
      << "drawn at its own proportions";
  for (const engine::ui::Text* text : {map->trv_Feature_HeadingText.get(), map->trv_Feature_BodyText.get(),
                                       map->cruiseRoyaleUnlockInfo.get(), map->casinoTextForUnlockInfo.get()}) {
    ASSERT_NE(text, nullptr);
    SCOPED_TRACE(text->gameObject()->name());
    const std::optional<engine::Rect> box = engine::ui::ScreenRectOf(text->gameObject());
    ASSERT_TRUE(box);
    const bool apart = box->x + box->width <= at->x || at->x + at->width <= box->x || box->y + box->height <= at->y ||
                       at->y + at->height <= box->y;
    EXPECT_TRUE(apart) << "the text's box [" << box->x << "," << box->y << " " << box->width << "x" << box->height
                       << "] lies under the picture [" << at->x << "," << at->y << " " << at->width << "x" << at->height
                       << "]";
  }
}

// A missing cell falls back to English on screen; the map's must not.
TEST_P(CityMapViewTest, EveryTextOfTheMapExistsInAllThirteenLanguages) {
  BuildScene();
  auto text = engine::Resources::LoadText("Localization");
  ASSERT_TRUE(text);
  const std::vector<engine::CsvRecord> records = engine::ParseCsv(*text);
  ASSERT_FALSE(records.empty());
  std::map<std::string, engine::CsvRecord> byKey;
  for (size_t i = 1; i < records.size(); ++i)
    if (!records[i].empty()) byKey.emplace(records[i][0], records[i]);

  std::vector<std::string> keys = LocalisedKeys();
  // The texts the map sets itself.
  for (const char* key :
       {"forSale", "reqExpLvl", "toUnlock", "notEnoughCoins", "notEnoughGems", "oops", "onlineToParticipateInChallenge",
        "earnReward24hrs", "upgradeAdvantage", "purchaseAndUpgradeTo", "christmas", "carnival1", "challenge1",
        "downloadSize", "ramenLocationUnlockPopUp1", "ramenLocationUnlockPopUp2", "caribbeanStreet"})
    keys.emplace_back(key);
  for (const std::string& key : map->unlockPopUpText)
    if (!key.empty()) keys.push_back(key);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(byKey.count(key));
    const engine::CsvRecord& row = byKey[key];
    ASSERT_EQ(row.size(), 14u);
    for (size_t c = 1; c < row.size(); ++c) EXPECT_FALSE(row[c].empty()) << records[0][c];
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CityMapViewTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
