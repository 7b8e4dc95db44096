// The HUD behaviours: icons per screen as the screens change, the new-street
// banner of the level-up screen, the star sound, the animation-driven object
// and the city map's suggestion of the next street.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Hud.h"
#include "contracts/LevelReplay.h"
#include "contracts/MainMenu.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "ui/hud/EnableDisableIcons.h"
#include "ui/hud/HudBehaviours.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace {

using engine::GameObject;

// Shared base of the HUD tests. It captures the log, because several behaviours report bad setup
// there and nowhere else a test could look, and it resets the static state the behaviours read.
class HudTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Runs before the test creates any object, so that nothing wakes up with the unlocks, switches
    // or screen of an earlier test.
    ResetStatics();
    log = std::make_unique<engine::LogCapture>();
  }
  // The log capture ends before the engine is torn down, and the statics are reset after it, once
  // the scene objects that may still use them are gone.
  void TearDown() override {
    log.reset();
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  // Covers the static state used by the classes under test. A behaviour that gains new static
  // state needs its reset added here, or results will depend on the order of the tests.
  static void ResetStatics() {
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    EnableCityBanner::ResetForTests();
    HUDScrollItem::ResetForTests();
    CoroutineScheduler::ResetForTests();
    engine::MethodRegistry::ResetForTests();
  }
  std::unique_ptr<engine::LogCapture> log;
};

// --- Icons per screen ----------------------------------------------------------------------------

class IconsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    host = GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host->set_enabled(false);  // the host's own start-up would change screens itself
    // A group applies the host's current screen when it is enabled, so the starting screen is set
    // before any group is made.
    host->currentStateID = StateID::CitySelectionState;
    // The first entry spells out std::pair and the other braces take their type from it. The names
    // double as keys in the icons map.
    for (auto [name, id] : {std::pair{"Leaderboard", HUDItems::Leaderboard},
                            {"FriendRefer", HUDItems::FriendRefer},
                            {"ResturantOffer", HUDItems::ResturantOffer},
                            {"DailyQuest", HUDItems::DailyQuest}}) {
      GameObject* icon = GameObject::Create(name);
      icon->AddComponent<HUDScrollItem>()->HUDId = id;
      icons[name] = icon;
    }
    icons["Plain"] = GameObject::Create("Plain");  // carries no HUDScrollItem
  }
  // Builds a group that follows the given screens. The list holds a null entry and an object
  // without HUDScrollItem on purpose: the group must report both and still handle the icons that
  // come after them.
  EnableDisableIcons* MakeGroup(std::vector<StateID> allowed) {
    GameObject* go = GameObject::Create("Icons");
    // Kept inactive while the fields are filled, so that the component does not wake up with an
    // empty list and no allowed screens.
    go->SetActive(false);
    auto* group = go->AddComponent<EnableDisableIcons>();
    group->iconsList = std::vector<engine::Ref<GameObject>>{icons["Leaderboard"], nullptr,
                                                            icons["FriendRefer"], icons["ResturantOffer"],
                                                            icons["DailyQuest"],  icons["Plain"]};
    group->allowedStates = std::move(allowed);
    go->SetActive(true);
    return group;
  }
  // Names of the active icons in a fixed order, separated by spaces, so one comparison covers the
  // icons that should show and those that should not. An empty string means that all are hidden.
  std::string Shown() {
    std::string out;
    for (const char* name : {"Leaderboard", "FriendRefer", "ResturantOffer", "DailyQuest", "Plain"})
      if (icons[name]->activeSelf()) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  }
  // The stored screen is updated before the event goes out, so a listener sees the same screen
  // whether it uses the argument or asks the host one frame later.
  void ChangeScreen(StateID id) {
    host->currentStateID = id;
    MenuSystem::OnStateChanged.Invoke(id);
  }

  MenuSystem* host = nullptr;
  std::map<std::string, GameObject*> icons;
};

TEST_F(IconsTest, IconsFollowTheScreensOneFrameLaterWithTheirOwnRules) {
  MakeGroup({StateID::CitySelectionState, StateID::LevelSelectionState});
  EXPECT_EQ(Shown(), "Leaderboard FriendRefer ResturantOffer DailyQuest Plain") << "nothing changes in the same frame";
  // The update is put off by one frame, so each check after a screen change needs a step first.
  Step();
  EXPECT_EQ(Shown(), "Leaderboard Plain") << "referral and daily quest are not unlocked; the offer never shows";
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "Error: iconsList has empty fields"));
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "Error: HUDScrollItem is not attached to Plain"));

  // The referral icon needs both the feature and its own switch, the daily quest icon just its
  // switch. The offer icon has no switch here that could bring it back.
  Global::IsFriendReferFeatureOn = true;
  Global::set_canEnableFriendsRefIcon(true);
  Global::set_canEnableDailyQuestIcon(true);
  // Emptied so that the message found below must come from the next screen change and not from the
  // first pass.
  log->Clear();
  ChangeScreen(StateID::LevelSelectionState);
  Step();
  EXPECT_EQ(Shown(), "Leaderboard FriendRefer DailyQuest Plain");
  EXPECT_TRUE(log->Contains("[OldLTD-Restaurant] EnableDisableIcons: ResturantOffer HUD icon forced inactive"))
      << "written again on every screen change";

  // Unlike the earlier screens this one is not in the allowed list, so even Plain, which has no
  // rule of its own, is hidden.
  ChangeScreen(StateID::InGameState);
  Step();
  EXPECT_EQ(Shown(), "") << "not a listed screen";
}

TEST_F(IconsTest, TheReferralIconWaitsForItsOwnSwitchOnAnAllowedScreen) {
  Global::IsFriendReferFeatureOn = true;
  // The feature is on and the screen is allowed, which leaves this switch as the one reason for
  // the icon to stay hidden.
  Global::set_canEnableFriendsRefIcon(false);
  MakeGroup({StateID::CitySelectionState});
  Step();
  EXPECT_FALSE(icons["FriendRefer"]->activeSelf());
  Global::set_canEnableFriendsRefIcon(true);
  // Flipping the switch alone is not what updates the icon in this test: the same screen is
  // announced again so that the group goes through its rules once more.
  ChangeScreen(StateID::CitySelectionState);
  Step();
  EXPECT_TRUE(icons["FriendRefer"]->activeSelf());
}

TEST_F(IconsTest, DisablingStopsFollowingAndHidesTheIconsAfterTheAchievementTutorial) {
  EnableDisableIcons* group = MakeGroup({StateID::CitySelectionState, StateID::MainMenuState});
  Step();
  group->set_enabled(false);
  EXPECT_TRUE(icons["Leaderboard"]->activeSelf()) << "before the achievement tutorial the icons stay";
  ChangeScreen(StateID::InGameState);
  Step();
  EXPECT_TRUE(icons["Leaderboard"]->activeSelf()) << "a disabled group no longer follows the screens";

  // The screen changed to InGameState while the group was disabled. Enabling it again applies that
  // screen, which is not allowed, so the icons go off.
  group->set_enabled(true);
  Step();
  EXPECT_FALSE(icons["Leaderboard"]->activeSelf());
  // From here on, disabling the group hides its icons. The screen change to MainMenuState first
  // brings them back, so that there is something to hide.
  Global::set_isAchievementOnBoardingDone(true);
  ChangeScreen(StateID::MainMenuState);
  Step();
  ASSERT_TRUE(icons["Leaderboard"]->activeSelf());
  // No step follows: the icons must be off as soon as the group is disabled, not one frame later.
  group->set_enabled(false);
  EXPECT_FALSE(icons["Leaderboard"]->activeSelf());
  EXPECT_FALSE(icons["Plain"]->activeSelf());
}

TEST_F(IconsTest, AGroupWithoutAListSaysSo) {
  GameObject* go = GameObject::Create("NoList");
  // Added to an active object with iconsList left unset. The group must log the error instead of
  // walking a missing list.
  go->AddComponent<EnableDisableIcons>();
  Step();
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "Error: iconsList shouldn't be null."));
}

// --- Street banner -------------------------------------------------------------------------------

class BannerTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    GameObject* go = GameObject::Create("Banners");
    banner = go->AddComponent<EnableCityBanner>();
    // Creates places 0 to 22, each with its three parts switched off, so a part found active later
    // was switched on by the code under test.
    for (int i = 0; i < 23; ++i) {
      CityBanner b{GameObject::Create("Banner" + std::to_string(i)), GameObject::Create("Food" + std::to_string(i)),
                   GameObject::Create("Name" + std::to_string(i))};
      for (GameObject* part : {b.bannerObject.get(), b.foodImage.get(), b.nameObject.get()}) part->SetActive(false);
      banner->cityBanner.push_back(b);
    }
  }
  // A place is listed when all three of its parts are active. Returning a list and not a single
  // number lets the tests see a second banner left on by mistake.
  std::vector<int> ShownBanners() {
    std::vector<int> out;
    for (size_t i = 0; i < banner->cityBanner.size(); ++i) {
      const CityBanner& b = banner->cityBanner[i];
      if (b.bannerObject->activeSelf() && b.foodImage->activeSelf() && b.nameObject->activeSelf())
        out.push_back(static_cast<int>(i));
    }
    return out;
  }
  EnableCityBanner* banner = nullptr;
};

TEST_F(BannerTest, StreetsFromSevenOnSitOnePlaceLower) {
  struct Case {
    int index;
    std::vector<int> shown;
    int after;
  };
  // Each row gives the index set, the places shown and the index afterwards. 18 becomes 17 and 7
  // becomes 6, while 5 and 0 stay as they are. -1 means no street and shows nothing. 40 is lowered
  // to 39 as well, but only 23 places exist, so nothing is shown and a warning names 39.
  const Case cases[] = {{18, {17}, 17}, {7, {6}, 6}, {5, {5}, 5}, {0, {0}, 0}, {-1, {}, -1}, {40, {}, 39}};
  for (const Case& c : cases) {
    EnableCityBanner::index = c.index;
    // Writes the lowered value back to the static index, so calling it twice without setting the
    // index again could lower it twice.
    banner->OnEnableCustom();
    EXPECT_EQ(ShownBanners(), c.shown) << c.index;
    EXPECT_EQ(EnableCityBanner::index, c.after) << c.index;
    // Hides the banner and puts the index back to -1, which also gives the next row a clean start.
    banner->OnDisableCustom();
    EXPECT_TRUE(ShownBanners().empty()) << c.index;
    EXPECT_EQ(EnableCityBanner::index, -1);
  }
  EXPECT_TRUE(log->Contains(engine::LogType::Warning, "no banner for index 39"));
}

TEST_F(BannerTest, TheExperienceReachesTheBannerThroughTheMainMenu) {
  // The level-up code sets the street through its link, then asks the menu.
  auto* indexLink = engine().Serving<contracts::Hud>();
  ASSERT_NE(indexLink, nullptr) << "the banner installs the HUD's answer when it wakes";

  GameObject* menuObject = GameObject::Create("MainMenu");
  // The menu stays inactive until its image and banner are set, so that it wakes up fully wired.
  menuObject->SetActive(false);
  auto* menu = menuObject->AddComponent<MainMenuState>();
  GameObject* unlockImage = GameObject::Create("UnlockScreenImage");
  menu->unlockScreenImage = unlockImage->AddComponent<engine::ui::Image>();
  // Switched off first, so that finding it active below shows that the menu call turned it on.
  unlockImage->SetActive(false);
  menu->enablecityBanner = banner;
  menuObject->SetActive(true);

  auto* menuLink = engine().FindService<contracts::MainMenu>();
  ASSERT_NE(menuLink, nullptr);
  // 14 is above the limit of the shift, so the banner shown is the one at place 13.
  indexLink->set_index(14);
  menuLink->EnableCityBannerOnEnableCustom();
  EXPECT_EQ(ShownBanners(), std::vector<int>{13});
  EXPECT_TRUE(unlockImage->activeSelf());
  menuLink->EnableCityBannerOnDisableCustom();
  EXPECT_TRUE(ShownBanners().empty());
  EXPECT_EQ(EnableCityBanner::index, -1);
}

// --- Small HUD behaviours ------------------------------------------------------------------------

TEST_F(HudTest, StarSoundFollowsTheEffectsSwitchAndTheHudObjectFollowsItsAnimation) {
  engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
  GameObject* star = GameObject::Create("Star");
  star->SetActive(false);
  auto* source = star->AddComponent<engine::AudioSource>();
  star->AddComponent<EnableStarSound>();
  Global::set_isSfxOn(false);
  // The switch is read when the star is activated, so the star is turned off and on again to pick
  // up a changed setting.
  star->SetActive(true);
  EXPECT_TRUE(source->mute());
  star->SetActive(false);
  Global::set_isSfxOn(true);
  star->SetActive(true);
  EXPECT_FALSE(source->mute());

  // ResetStatics emptied the method registry, so the HUD methods must be registered before they
  // can be called by name, as an animation event would.
  RegisterHudMethods();
  GameObject* badge = GameObject::Create("Badge");
  auto* event = GameObject::Create("Animated")->AddComponent<ShowHUDEvent>();
  // Call still returns true, because the method was found and ran. The missing object makes it do
  // nothing; it is not an error.
  ASSERT_TRUE(engine::MethodRegistry::Call(event, "EnableGO"));  // no object yet: nothing
  event->_go = badge;
  ASSERT_TRUE(engine::MethodRegistry::Call(event, "DisableGO"));
  EXPECT_FALSE(badge->activeSelf());
  ASSERT_TRUE(engine::MethodRegistry::Call(event, "EnableGO"));
  EXPECT_TRUE(badge->activeSelf());
}

// --- Street suggestion ---------------------------------------------------------------------------

struct ReplayEvent : contracts::LevelReplay {
  bool enabled = true;
  // street -> stars of levels 41..50
  std::map<int, std::vector<int>> stars;
  bool IsEventEnabled() override { return enabled; }
  // Guards GetStarsEarned, which throws for a street that is not in the map. A search must ask
  // this first.
  bool IsCityHasStarLevelData(int city) override { return stars.count(city) > 0; }
  // Levels 41 to 50 map to positions 0 to 9, so level 45 reads position 4. A level outside that
  // range throws from at().
  int GetStarsEarned(int city, int levelNo) override { return stars.at(city).at(static_cast<size_t>(levelNo - 41)); }
};

class SuggestionTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    GameObject* go = GameObject::Create("CityMapCanvas");
    go->AddComponent<engine::ui::Canvas>();
    flow = go->AddComponent<UI_Flow>();
  }
  // Every street of the sequence bought and every level three-starred.
  void CompleteEverything() {
    // Twenty streets with forty levels each make the 800 level entries filled below. Tests start
    // from this finished state and then spoil single entries.
    for (int street = 0; street < 20; ++street) Global::citiesUnlocked[static_cast<size_t>(street)] = true;
    for (int L = 0; L < 800; ++L) Global::starsAchievedPerLevel[static_cast<size_t>(L)] = 3;
  }
  UI_Flow* flow = nullptr;
};

TEST_F(SuggestionTest, TheCanvasTakesTheMainCamera) {
  auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  // The tag is set before the second canvas is activated, because UI_Flow looks for the camera
  // when it wakes.
  camera->gameObject()->set_tag("MainCamera");
  GameObject* go = GameObject::Create("OtherCanvas");
  go->SetActive(false);
  auto* canvas = go->AddComponent<engine::ui::Canvas>();
  go->AddComponent<UI_Flow>();
  go->SetActive(true);
  EXPECT_EQ(canvas->worldCamera(), camera);
}

TEST_F(SuggestionTest, FirstTheNextStreetThePlayerMayBuyInUnlockOrder) {
  Global::citiesUnlocked[0] = true;
  // With level 4 the affordable streets are 1 and 6, and they are offered one at a time as each is
  // unlocked. When both are taken the answer is -1, not a street with unfinished levels. Raising
  // the level to 10 opens 14 and 2, and the unlock order, not the street number, picks 14.
  PlayerExperience::set_PL(4);
  EXPECT_EQ(flow->CheckCitiesUnlockState(), 1) << "streets 1 and 6 both need level 4; 1 comes first";
  Global::citiesUnlocked[1] = true;
  EXPECT_EQ(flow->CheckCitiesUnlockState(), 6);
  Global::citiesUnlocked[6] = true;
  EXPECT_EQ(flow->CheckCitiesUnlockState(), -1) << "street 2 needs level 10; with streets locked no level search";
  PlayerExperience::set_PL(10);
  EXPECT_EQ(flow->CheckCitiesUnlockState(), 14) << "14 comes before 2 in the unlock order";
}

TEST_F(SuggestionTest, ThenTheStreetOfTheHighestLevelShortOfThreeStars) {
  CompleteEverything();
  PlayerExperience::set_PL(60);
  struct Case {
    std::vector<std::pair<int, int>> stars;  // level index, stars
    int street;
    bool allLevelsPlayed;
  };
  // In these rows a level's street is its index divided by 40, rounded down: 45 gives 1, 300 gives
  // 7, 700 gives 17 and 799 gives 19. allLevelsPlayed is false when an unplayed level decided the
  // answer, and true when a one- or two-star level did. In the fourth row the unplayed 595 is
  // skipped, so 300 decides and the flag is true.
  const Case cases[] = {
      {{{45, 0}}, 1, false},             // an unplayed level wins
      {{{45, 0}, {700, 2}}, 1, false},   // even below a two-star level
      {{{700, 2}, {120, 1}}, 17, true},  // else the highest one- or two-star level
      {{{595, 0}, {300, 1}}, 7, true},   // levels 590 to 599 are not looked at
      {{{0, 0}}, 0, false},              // the first level of street 0
      {{{40, 0}}, 1, false},             // the first level of street 1 is street 1's
      {{{41, 0}}, 1, false},
      {{{799, 1}}, 19, true},
  };
  for (const Case& c : cases) {
    for (auto [level, s] : c.stars) Global::starsAchievedPerLevel[static_cast<size_t>(level)] = s;
    EXPECT_EQ(flow->CheckCitiesUnlockState(), c.street) << c.stars.front().first;
    EXPECT_EQ(flow->allLevelsPlayed, c.allLevelsPlayed) << c.stars.front().first;
    // Puts the touched levels back to three stars, so that a row is not affected by the ones
    // before it.
    for (auto [level, s] : c.stars) Global::starsAchievedPerLevel[static_cast<size_t>(level)] = 3;
  }
}

TEST_F(SuggestionTest, WithEverythingThreeStarredTheReplayEventsStarLevelsDecide) {
  CompleteEverything();
  PlayerExperience::set_PL(60);
  EXPECT_EQ(flow->CheckCitiesUnlockState(), -1) << "no replay event: nothing to suggest";

  auto replay = std::make_shared<ReplayEvent>();
  engine().SetService<contracts::LevelReplay>(replay);
  // The service is installed but its event is off, so its star levels must not be asked for. The
  // map is still empty at this point.
  replay->enabled = false;
  EXPECT_EQ(flow->CheckForCitiesWithLess3StarsInAllLevels(), -1);

  replay->enabled = true;
  struct Case {
    std::map<int, std::vector<int>> stars;
    int street;
    bool allLevelsPlayed;
  };
  const std::vector<int> three(10, 3);
  // Start as copies of the full row, then one level in each is lowered: level 45 to two stars,
  // level 50 to one star and level 41 to unplayed.
  std::vector<int> two = three, one = three, none = three;
  two[4] = 2;
  one[9] = 1;
  none[0] = 0;
  // An unplayed star level beats a one-star level, which beats a two-star level; the unlock order
  // decides between equals. In the second row 6 and 2 are both two-star and 6 comes first. In the
  // third the one-star street 2 takes over from 6. In the fourth 6 is found with one star, then 14
  // has an unplayed level and wins.
  const Case cases[] = {
      {{{0, three}, {1, three}}, -1, false},
      {{{6, two}, {2, two}}, 6, true},                // the first two-star street in unlock order
      {{{6, two}, {2, one}}, 2, true},                // a one-star street replaces it
      {{{6, one}, {14, none}, {2, one}}, 14, false},  // an unplayed star level ends the search, not all played
      {{{21, none}}, -1, false},                      // streets outside the sequence are not asked
  };
  for (const Case& c : cases) {
    replay->stars = c.stars;
    EXPECT_EQ(flow->CheckForCitiesWithLess3StarsInAllLevels(), c.street);
    EXPECT_EQ(flow->allLevelsPlayed, c.allLevelsPlayed);
  }
}

TEST_F(SuggestionTest, AStreetLockedAmongTheTwentyStopsTheLevelSearch) {
  CompleteEverything();
  // Street 19 is the last of the twenty by number. Level 45 is unplayed and would give street 1,
  // as in the table above, but one locked street is enough to hold back the level search.
  Global::citiesUnlocked[19] = false;
  Global::starsAchievedPerLevel[45] = 0;
  PlayerExperience::set_PL(1);  // street 19 cannot be bought yet
  EXPECT_EQ(flow->CheckCitiesUnlockState(), -1);
  EXPECT_FALSE(flow->allLevelsPlayed);
  Global::totalLevelsPerCity.clear();  // a broken table: no level counted, nothing read out of range
  // Unlocked again, so that the lock is no longer what produces the -1 in the check below.
  Global::citiesUnlocked[19] = true;
  EXPECT_EQ(flow->CheckForCitiesWithLess3StarsInAllLevels(), -1);
}

}  // namespace
