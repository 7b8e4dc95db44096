// The career screen in the menu scene's host: entered from the city map, its
// cards, truck, title and login popup for a seeded profile, a card tap, the
// back key's order, and a headless screenshot (PNG in the test's temporary
// folder, or $TARVELLO_SCREENSHOT_DIR, kept for a person to look at).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/mainmenu/MainMenuState.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/career/CareerView.h"
#include "scenes/viewkit/ViewKit.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

// An empty state that only gives the host somewhere to enter the career screen from and return to.
class CityMapScreen : public MenuState {
  TRV_COMPONENT(CityMapScreen, "CityMapScreen")
};

// IsLoggedIn is not overridden: the tests rely on the contract's default meaning logged out, which
// is what brings up the login popup. With launched false, the popup also shows its gift.
struct LoggedOutSocial : contracts::Social {
  bool launched = false;
  int logins = 0;
  bool launchedOnce() override { return launched; }
  void CallFBLogin(int) override { ++logins; }
};

// Tests call Seed, then BuildHost, then changeState. Seeding comes first because the cards, locks
// and truck are filled from Global when the screen is entered.
class CareerScreenTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    temp_ = std::make_unique<testing_support::TempFolder>("scenes-career");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // getenv gives null for an unset variable, so the pointer is tested before it is read. An
    // empty value counts as unset, and the shots then go to the temporary folder.
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
    social = std::make_shared<LoggedOutSocial>();
    engine().SetService<contracts::Social>(social);
  }
  void TearDown() override {
    ViewTest::TearDown();
    temp_.reset();
  }
  void ResetStatics() override {
    engine::PlayerPrefs::ResetForTests();
    ViewTest::ResetStatics();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
  }
  // The menu scene's host with the map and the career screen.
  void BuildHost(ScreenObjects made = ScreenObjects::MadeWithScene) {
    // This panel plays the menu's HUD. It is handed to the career screen as MenuHudCanvas, which
    // the screen hides on entry and shows again on leaving.
    engine::GameObject* hud = viewkit::Panel("MenuHUD", viewkit::T(viewkit::RootCanvas("HudCanvas", 10)), {1280, 60},
                                             {0, 330}, viewkit::palette::kTrack)
                                  ->gameObject();
    {
      engine::ConstructionScope scope;
      engine::GameObject* hostObject = engine::GameObject::Create("MenuSystem");
      host = hostObject->AddComponent<MenuSystem>();
      // The host component is switched off, and the tests move it between states by calling
      // changeState or OnBack.
      host->set_enabled(false);
      map = hostObject->AddComponent<CityMapScreen>();
      map->stateID = StateID::CitySelectionState;
      career = careerscene::AddCareerScreen(hostObject, hud, made);
      host->states = {map, career};
    }
    // The host is placed on the map by hand, without a state change. The pointer and the ID must
    // name the same state.
    host->currentState = map;
    host->currentStateID = StateID::CitySelectionState;
    Step();
  }
  // Steps one frame first so that changes made just before the call are in the picture. Loading
  // the file back proves that a readable PNG 1280 wide was written. A name used twice in the same
  // folder overwrites the earlier shot.
  engine::Image Shoot(const std::string& name) {
    Step();
    const std::string path = folder_ + "/" + name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), 1280);
    return image;
  }
  static void Seed() {
    // Pasta street 6 levels done (2 stars each), pizza street unlocked with 1 level.
    for (int i = 0; i < 6; ++i) Global::starsAchievedPerLevel[static_cast<size_t>(i)] = 2;
    // Each street takes 40 entries, so index 40 is the first level of street 1.
    Global::starsAchievedPerLevel[40] = 3;
    Global::citiesUnlocked[0] = true;
    Global::citiesUnlocked[1] = true;
    Global::set_LatestPlayedCityID(0);
  }
  std::shared_ptr<LoggedOutSocial> social;
  MenuSystem* host = nullptr;
  CityMapScreen* map = nullptr;
  CareerState* career = nullptr;
  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST(CareerTables, TruckPlacesDotsAndCardRow) {
  EXPECT_EQ(CareerState::TruckOffset(0).x, -30);
  EXPECT_EQ(CareerState::TruckOffset(6).x, 0);
  EXPECT_EQ(CareerState::TruckOffset(20).y, -22.1f);
  // Each pair is an input and its expected dot. Input 6 takes dot 2, so 2 and 5 move up one, to 3
  // and 6; 7 and 14 keep their own number, and 15 and 23 are again one higher.
  const int dots[][2] = {{6, 2}, {0, 0}, {1, 1}, {7, 7}, {14, 14}, {2, 3}, {5, 6}, {15, 16}, {23, 24}};
  for (const auto& d : dots) EXPECT_EQ(CareerState::PageDot(d[0]), d[1]) << d[0];
  EXPECT_EQ(CareerState::CardRowX(11), -810.0f);
  EXPECT_FALSE(CareerState::CardRowX(15)) << "the row stays at home";
  // The index counts from zero but the key counts from one, so 16 gives city17.
  EXPECT_EQ(CareerState::CardNameKey(16), "city17");
}

TEST_F(CareerScreenTest, EnteringShowsTheCardsTheTruckAndTheLogin) {
  Seed();
  BuildHost();
  host->changeState(StateID::CareerState, false);
  Step();
  ASSERT_EQ(host->currentStateID, StateID::CareerState);
  EXPECT_TRUE(career->careerUI->activeInHierarchy());
  EXPECT_FALSE(career->MenuHudCanvas->activeSelf()) << "the HUD hides";
  // Six levels with 2 stars give 12, out of 40 levels times 3 stars, or 120. The 3 stars seeded at
  // index 40 belong to street 1 and must not be counted here.
  EXPECT_EQ(career->careerCityUI[0].numberOfStarsEarned->text(), "12/120");
  EXPECT_FALSE(career->careerCityUI[1].lockImage->activeSelf());
  // Seed unlocks streets 0 and 1 only, so card 2 is the first locked one.
  EXPECT_TRUE(career->careerCityUI[2].lockImage->activeSelf());
  // Six levels done: the truck stands on anchor 5 at its zero position.
  EXPECT_EQ(career->truck->parent(), career->levelProgressBarPositions[5].get());
  EXPECT_EQ(career->truck->localPosition().x, 0.0f);
  EXPECT_EQ(career->streetCardGrid->localPosition().x, 1100.0f);
  EXPECT_TRUE(career->fbLoginPopUp->activeSelf()) << "not logged in";
  EXPECT_TRUE(career->fBLoginPopUpGift->activeSelf()) << "the login flow was never launched";
  EXPECT_EQ(career->fBLoginPopUpLoginButtonPos->localPosition().x, -45.0f);
  Shoot("career_screen");

  // A locked card changes nothing; another unlocked one moves the bar.
  const std::string title = career->levelProgressBarTitle->text();
  career->OnClickCityCard(2);
  EXPECT_EQ(career->levelProgressBarTitle->text(), title);
  career->OnClickCityCard(1);
  EXPECT_EQ(career->selectedStreet(), 1);
  // The anchor is the number of levels done less one: street 1 has one level done, so the truck
  // moves from anchor 5 to anchor 0.
  EXPECT_EQ(career->truck->parent(), career->levelProgressBarPositions[0].get());
  EXPECT_EQ(career->truck->localPosition().x, -30.0f);
  // Closed so that the popup is not in the second screenshot.
  career->fbLoginPopUp->SetActive(false);
  Shoot("career_screen_pizza_street");
}

TEST_F(CareerScreenTest, BackClosesTheInviteFirstThenReturnsToTheMap) {
  Seed();
  BuildHost();
  host->changeState(StateID::CareerState, false);
  Step();
  career->OnClickInviteFriends();
  ASSERT_TRUE(career->invitePopUp->activeSelf());
  // The open invite uses up this press, so the host stays on the career screen. The login popup is
  // up as well but takes no press of its own: the next one goes straight to the map.
  career->OnBack();
  EXPECT_FALSE(career->invitePopUp->activeSelf());
  EXPECT_EQ(host->currentStateID, StateID::CareerState);
  career->OnBack();
  Step();
  EXPECT_EQ(host->currentStateID, StateID::CitySelectionState);
  EXPECT_FALSE(career->careerUI->activeInHierarchy());
  EXPECT_TRUE(career->MenuHudCanvas->activeSelf()) << "the HUD comes back";
}

// The main menu makes the screen's objects at its first entry: nothing of it
// exists before, the first entry shows it as a screen made with the scene
// does, and later entries find the same objects.
TEST_F(CareerScreenTest, AScreenMadeWhenFirstOpenedIsMadeOnceAtItsFirstEntry) {
  Seed();
  BuildHost(ScreenObjects::MadeWhenFirstOpened);
  EXPECT_FALSE(career->built());
  // Looking the canvas up by name shows that no such object exists yet, beyond what built()
  // reports.
  EXPECT_EQ(engine::GameObject::Find(careerscene::kCareerCanvasName), nullptr);
  EXPECT_TRUE(career->careerCityUI.empty());
  // The HUD is passed in when the host is built, so this pointer is valid before the screen has
  // any objects of its own.
  EXPECT_TRUE(career->MenuHudCanvas->activeSelf());

  // Both rounds make the same checks. If the second entry built the screen again and appended its
  // cards, the count would be twice kCards.
  for (int entry = 0; entry < 2; ++entry) {
    host->changeState(StateID::CareerState, false);
    Step();
    ASSERT_EQ(host->currentStateID, StateID::CareerState) << entry;
    ASSERT_TRUE(career->built());
    ASSERT_EQ(career->careerCityUI.size(), static_cast<size_t>(careerscene::kCards)) << "made once, entry " << entry;
    EXPECT_TRUE(career->careerUI->activeInHierarchy()) << entry;
    EXPECT_FALSE(career->MenuHudCanvas->activeSelf()) << entry;
    EXPECT_EQ(career->careerCityUI[0].numberOfStarsEarned->text(), "12/120") << entry;
    EXPECT_FALSE(career->careerCityUI[1].lockImage->activeSelf()) << entry;
    EXPECT_TRUE(career->careerCityUI[2].lockImage->activeSelf()) << entry;
    EXPECT_EQ(career->truck->parent(), career->levelProgressBarPositions[5].get()) << entry;
    EXPECT_EQ(career->streetCardGrid->localPosition().x, 1100.0f) << entry;
    EXPECT_TRUE(career->fbLoginPopUp->activeSelf()) << entry;
    // Taken in the first round only, as a second shot under this name would replace it.
    if (entry == 0) Shoot("career_screen_made_at_first_entry");
    // Closed by hand, so finding it open in the second round proves that entering the screen opens
    // it again.
    career->fbLoginPopUp->SetActive(false);
    career->OnBack();
    Step();
    EXPECT_EQ(host->currentStateID, StateID::CitySelectionState) << entry;
    EXPECT_FALSE(career->careerUI->activeInHierarchy()) << entry;
    EXPECT_TRUE(career->MenuHudCanvas->activeSelf()) << entry;
  }
}

}  // namespace
