// The level map as a screen: which track it shows on entering, what it asks
// of the later features, the contracts it answers while it lives and for
// the run, the back path to the city map, and the HUD pieces it settles.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/settings/SettingScript.h"
#include "contracts/LevelMapLive.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/Social.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/input/Input.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/CaseTables.h"

namespace levelmap_test {
namespace {

// The cases share one rhythm: fields and fakes are arranged around Build, Enter switches the host
// to the map, Step runs frames, and the checks read statics, object visibility or what a fake
// recorded. MenuSystem::isBackDisabled serves throughout as the sign that a curtain is running.
class LevelMapScreenTest : public LevelMapTest {};

TEST_F(LevelMapScreenTest, TheMapRunsItsFrameOnlyWhileEnteredAndShowsTheNormalTrackOfTheStreet) {
  auto quests = Provide<contracts::Quests>(std::make_shared<FakeQuests>());
  Build();
  // Build has already run a frame, but the host starts on the main menu, so the map exists and is
  // woken without being the current screen.
  EXPECT_FALSE(map->enabled());
  EXPECT_EQ(StateID::LevelSelectionState, map->stateID);
  Enter(0);
  EXPECT_TRUE(map->enabled());
  EXPECT_TRUE(Shown(screen));
  EXPECT_TRUE(Global::IsGameLoadedFromSplash);
  EXPECT_EQ(Global::LatestPlayedCityID(), 0);
  // Two frames of 0.125 s make 0.25 s, just past the 0.2 s delay; one frame would stop at 0.125 s,
  // before the check is due.
  Step(2, 0.125f);
  // The onboarding check runs 0.2 s after entering; with nothing else due on
  // the first street it lets the quests panel show its next step.
  EXPECT_TRUE(quests->Called("ShowOnBoardingForDailyQuest")) << "asked 0.2 s after entering";

  host->changeState(StateID::MainMenuState, false);
  EXPECT_FALSE(map->enabled());
  EXPECT_FALSE(Shown(screen));
}

TEST_F(LevelMapScreenTest, AnEventStreetShowsItsEventTrackAndTheSeasonalOneWins) {
  Build();
  // The event track gets a parent of its own, hidden two lines below as the normal track's parent
  // is in BuildObjects. Shown reads the whole hierarchy, so activating the track alone would not
  // pass: its parent has to come on too.
  GameObject* eventTrack = Child("LevelSelectChallangeScreen", Child("EventTrackParent", nullptr));
  map->levelSelectChallangeScreen = eventTrack;
  eventTrack->transform()->parent()->gameObject()->SetActive(false);
  Global::isChallangeUnlocked[2] = true;
  Global::isChallengeEnabled[2] = true;
  Enter(2);
  EXPECT_TRUE(Shown(eventTrack)) << "the carnival track";
  EXPECT_FALSE(Shown(screen)) << "the normal track stays hidden";
  // Leaving first makes the next Enter a real entry, which is where the map chooses its track.
  host->changeState(StateID::MainMenuState, false);
  EXPECT_FALSE(Shown(eventTrack));

  // The carnival flags of street 2 are still set from above, so the entry below meets both
  // conditions at once and shows which one wins.
  seasonal->running = true;
  seasonal->clicked = 1;
  // Both tracks draw on the same screen; only the seasonal one tints it.
  auto* background = eventTrack->AddComponent<ui::Image>();
  // Each entry pairs an image with its seasonal colour. The check below reads green alone, 0.42,
  // as a sample of the whole tint.
  map->levelImageForChangeColorForEvent = {{background, {0.86f, 0.42f, 0.58f, 1}}};
  Enter(2);
  EXPECT_FALSE(Shown(screen)) << "the seasonal track shows instead";
  EXPECT_TRUE(Shown(eventTrack));
  EXPECT_FLOAT_EQ(background->color().g, 0.42f) << "in the seasonal event's colours";
}

TEST_F(LevelMapScreenTest, ThePlayButtonOfTheStatScreenOpensTheNormalLevelsOfACarnivalStreet) {
  Build();
  Global::isChallangeUnlocked[2] = true;
  Global::isChallengeEnabled[2] = true;
  GameObject* eventTrack = Child("LevelSelectChallangeScreen", Child("EventTrackParent", nullptr));
  map->levelSelectChallangeScreen = eventTrack;
  eventTrack->transform()->parent()->gameObject()->SetActive(false);
  // Set before Enter because the track is chosen on entry. The carnival flags are the same as in
  // the case above, so this flag is what turns the result round to the normal track.
  CitySelectionState::isPlayButtonClicked = true;
  Enter(2);
  EXPECT_FALSE(Shown(eventTrack));
  EXPECT_TRUE(Shown(screen));
}

TEST_F(LevelMapScreenTest, TheLiveMapAnswersItsLiveSideAndItsStaticsOutliveIt) {
  Build();
  map->gems30 = GameObject::Create("Gems30");
  map->spaceStreetToolTip = GameObject::Create("SpaceStreetToolTip");
  map->dailyQuestSystemScreen = GameObject::Create("Quests");
  map->menuHUD = GameObject::Create("HUD");
  Step();
  auto* live = engine().FindService<contracts::LevelMapLive>();
  ASSERT_NE(live, nullptr);
  // The contract hands out plain pointers to the objects held in the map's fields, so identity is
  // compared and not just presence.
  EXPECT_EQ(live->gems30(), map->gems30.get());
  EXPECT_EQ(live->spaceStreetToolTip(), map->spaceStreetToolTip.get());
  EXPECT_EQ(live->dailyQuestSystemScreen(), map->dailyQuestSystemScreen.get());
  auto* hostLink = engine().Serving<contracts::LevelMapStatics>();
  ASSERT_NE(hostLink, nullptr);
  EXPECT_EQ(hostLink->menuHUD(), map->menuHUD.get());

  // Host, menu and map are components of this one object, so they go together, and the following
  // frame lets the removal finish. The fixture's host, menu and map pointers must not be used
  // after this line.
  engine::Destroy(hostObject);
  Step();
  EXPECT_EQ(engine().FindService<contracts::LevelMapLive>(), nullptr);
  // Without the map its parts are gone for the flights and animation events too.
  EXPECT_EQ(contracts::Get<contracts::LevelMapLive>().gems30(), nullptr);
  EXPECT_EQ(contracts::Get<contracts::LevelMapLive>().dailyQuestSystemScreen(), nullptr);
  // The result screen of a street scene, where no map lives, still marks the way back.
  hostLink = engine().Serving<contracts::LevelMapStatics>();
  // Looked up afresh, not reused from above, because the earlier pointer was obtained while the
  // map was alive.
  ASSERT_NE(hostLink, nullptr);
  EXPECT_EQ(hostLink->menuHUD(), nullptr);
  // With no map there is no level to start, so the call has to be harmless: the play state stays
  // false. The setter below still works, since it writes a static of LevelSelection and needs no
  // instance.
  hostLink->SelectLevel(0);
  EXPECT_FALSE(Global::isGamePlayState);
  hostLink->set_fromLevelResultState(true);
  EXPECT_TRUE(LevelSelection::fromLevelResultState);
}

TEST_F(LevelMapScreenTest, ComingBackFromAResultReportsTheLoadTimeOnce) {
  Build();
  // This flag marks the entry as a return from a result. Entering consumes it, so the second entry
  // further down finds it false and the event count stays at 1 instead of rising to 2.
  LevelSelection::fromLevelResultState = true;
  Global::loadTime = 0;
  Enter(0);
  EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(),
                       static_cast<int>(LevelSelection::kLoadTimeMeasurementEvent)),
            1);
  EXPECT_EQ(Global::loadTimeScenario, "level_complete_to_level_map");
  EXPECT_FALSE(LevelSelection::fromLevelResultState);
  host->changeState(StateID::MainMenuState, false);
  Enter(0);
  EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(),
                       static_cast<int>(LevelSelection::kLoadTimeMeasurementEvent)),
            1);
}

// --- The back path ------------------------------------------------------------------------------------

TEST_F(LevelMapScreenTest, BackWithNothingOpenClosesTheCurtainTowardsTheCityMap) {
  Build();
  Enter(0);
  // Sounds played while entering are dropped, so the count of 1 below belongs to the back press.
  audio->ClearCalls();
  map->OnBack();
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 1);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  // Stands in for the end of the curtain's animation; until then the scene has not changed and
  // only the disabled back key shows that the map is being left.
  CurtainClosed();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(Global::loadCitySelectionState) << "the menu scene opens on the city map";
  EXPECT_FALSE(Global::loadLevelSelectionScreen);
}

TEST_F(LevelMapScreenTest, BackWithTheSettingsOpenClosesOnlyTheSettings) {
  Build();
  Enter(0);
  auto* settings = hostObject->AddComponent<SettingScript>();
  map->OnClickLevelSelectionEvents(0);
  // An assertion, because with the settings closed the first OnBack would leave the map and the
  // remaining checks would describe another path.
  ASSERT_TRUE(settings->enabled());
  map->OnBack();
  EXPECT_FALSE(settings->enabled());
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the map stays: no curtain in the same press";
  map->OnBack();
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the next press leaves the map";
}

// Friends' pictures spread out over a level go back together at a tap on
// any of the map's buttons, even one a tutorial step refuses; a tap the map
// does not take (the curtain runs, another screen is current) leaves them.
TEST_F(LevelMapScreenTest, ATapOnTheMapsButtonsGathersTheSpreadFriendsPictures) {
  // Overriding one method is enough to create the class, so the rest of Social has bodies of its
  // own.
  class Sorter : public contracts::Social {
   public:
    void GatherSpreadFriendPictures() override { ++gathered; }
    int gathered = 0;
  };
  auto sorter = Provide<contracts::Social>(std::make_shared<Sorter>());
  Build();
  Enter(0);
  map->OnClickLevelSelectionEvents(2);
  EXPECT_EQ(sorter->gathered, 1);
  tutorial->set_onBoardingPlaying(true);
  map->OnClickLevelSelectionEvents(2);
  EXPECT_EQ(sorter->gathered, 2) << "before the tutorial's gate";
  tutorial->set_onBoardingPlaying(false);
  // Taps refused by the map must leave the count at 2. The curtain flag is lowered again before
  // the last tap, so that tap is refused for the current screen alone.
  MenuSystem::isBackDisabled = true;
  map->OnClickLevelSelectionEvents(2);
  MenuSystem::isBackDisabled = false;
  // Written directly instead of through changeState: the map is not left and stays enabled, and
  // just the comparison with the current state can turn the tap away.
  host->currentStateID = StateID::AchievementState;
  map->OnClickLevelSelectionEvents(2);
  EXPECT_EQ(sorter->gathered, 2);
}

// A tap while the curtain holds taps back opens the quests that are due on
// their own, except under a running lesson: the screen would refuse its
// close while the lesson plays and cover what the lesson points at.
TEST_F(LevelMapScreenTest, TheDueQuestsOpenAtATapDuringTheCurtainOnlyWithoutALesson) {
  Build();
  Enter(0);
  for (bool lesson : {true, false}) {
    SCOPED_TRACE(lesson ? "a lesson plays" : "no lesson");
    // Raised anew in each pass, so both start alike. With a lesson the flag must still be true
    // after the tap; without one it must be spent, which is why the check compares it with lesson
    // itself.
    Global::set_autoEnableQuestPopup(true);
    tutorial->set_onBoardingPlaying(lesson);
    MenuSystem::isBackDisabled = true;
    map->OnClickLevelSelectionEvents(4);
    MenuSystem::isBackDisabled = false;
    EXPECT_EQ(Global::autoEnableQuestPopup(), lesson) << "kept for a later tap while the lesson plays";
  }
}

TEST_F(LevelMapScreenTest, TheCityMapButtonTakesTheSameWay) {
  Build();
  Enter(0);
  map->OnClickLevelSelectionEvents(3);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  CurtainClosed();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(Global::loadCitySelectionState);
}

// One reason for the back key to be refused. arrange runs after the map is entered, and tapped is
// the value expected in Global::isTapped after the press.
struct BackCase {
  const char* name;
  std::function<void(LevelMapScreenTest&)> arrange;
  bool tapped;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKeyStaysTest : public LevelMapScreenTest, public kitchenkit::WithCase<BackCase> {};

KITCHEN_TEST_P(BackKeyStaysTest, TheBackKeyDoesNotLeaveTheMap) {
  const BackCase& c = GetParam();
  Build();
  Enter(0);
  c.arrange(*this);
  // Compared with its earlier value, not with false, because one case raises the flag itself to
  // imitate a running curtain.
  const bool curtainBefore = MenuSystem::isBackDisabled;
  audio->ClearCalls();
  map->OnBack();
  EXPECT_EQ(MenuSystem::isBackDisabled, curtainBefore) << "no curtain closed";
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 0);
  EXPECT_EQ(Global::isTapped, c.tapped);
}

KITCHEN_CASES(Cases, BackKeyStaysTest,
              kitchenkit::Cases(BackCase{"TutorialStepCountsItAsATap",
                                         [](LevelMapScreenTest& f) { f.tutorial->playing = true; }, true},
                                BackCase{"WhileTheCurtainRuns",
                                         [](LevelMapScreenTest&) { MenuSystem::isBackDisabled = true; }, false},
                                BackCase{"OnTheFestivalStreet", [](LevelMapScreenTest&) { Global::cityID = 24; },
                                         false},
                                BackCase{"APopupOfALaterFeatureTakesIt",
                                         [](LevelMapScreenTest& f) {
                                           // Provided after the map was entered, so the press has
                                           // to look the service up at that moment; a lookup kept
                                           // from entry would miss it and close the curtain.
                                           auto offers = f.Provide<contracts::Offers>(std::make_shared<FakeOffers>());
                                           offers->starterPackTakesBack = true;
                                         },
                                         false}),
              [](const ::testing::TestParamInfo<BackCase>& p) { return std::string(p.param.name); });

TEST_F(LevelMapScreenTest, TheEscapeKeyReachesTheBackKeyOnlyWhileTheMapIsEntered) {
  Build();
  Step();
  engine::InputFeed::Install();
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  Step();
  // The release makes the later KeyDown a new press; without it the key would still be held from
  // the first half.
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  Step();
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  Enter(0);
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  Step();
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  // The fixture's ResetAll does not cover the input feed, and Escape is still down here, so the
  // case clears it itself before another test runs.
  engine::InputFeed::ResetForTests();
}

// --- HUD pieces -----------------------------------------------------------------------------------------

struct FakeUpgrades : contracts::UpgradeCatalogue {
  // The other three lists stay empty, so a mark that shows can come from nothing but these
  // exterior items. An empty optional stands for a missing record.
  std::vector<std::optional<contracts::CityMapUpgradeItem>> exterior;
  void RefreshStreet(int) override {}
  contracts::CityMapUpgradeProgress progress() override { return {}; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> exteriorUpgrades(int) override { return exterior; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> ingredientUpgrades(int) override { return {}; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> productUpgrades(int) override { return {}; }
  std::vector<std::optional<contracts::CityMapUpgradeItem>> applianceUpgrades(int) override { return {}; }
};

TEST_F(LevelMapScreenTest, TheExteriorMarkShowsWhenOneItemsNextLevelIsAffordableInBothCurrencies) {
  auto upgrades = std::make_shared<FakeUpgrades>();
  engine().SetService<contracts::UpgradeCatalogue>(upgrades);
  Build();
  map->exteriorUpgradeButtonHighlightObject = GameObject::Create("Mark");
  map->exteriorUpgradeButtonHighlightObjectText = GameObject::Create("MarkText")->AddComponent<ui::Text>();
  struct Case {
    const char* name;
    std::vector<std::optional<contracts::CityMapUpgradeItem>> items;
    int coins, gems;
    bool shown;
  };
  // Level 3 of 3: the listed prices are far below the 1000 coins and 50 gems of its case, so
  // reaching the maximum is the one thing that keeps the mark hidden.
  const contracts::CityMapUpgradeItem atMax{3, 3, {0, 10, 10, 10}, {0, 0, 0, 0}};
  // At level 0 the next level is 1, priced at index 1: 100 coins and 2 gems. The cases sit on that
  // edge: 100 and 2 show the mark, while 1 gem or 99 coins hide it however much there is of the
  // other currency.
  const contracts::CityMapUpgradeItem cheap{0, 3, {0, 100, 200, 300}, {0, 2, 4, 6}};
  const Case cases[] = {
      {"affordable", {cheap}, 100, 2, true},
      {"short of gems", {cheap}, 1000, 1, false},
      {"short of coins", {cheap}, 99, 50, false},
      {"an item at its maximum never counts", {atMax}, 1000, 50, false},
      {"a missing record is skipped", {std::nullopt, cheap}, 100, 2, true},
  };
  // The same mark object serves the whole table, which goes from shown to hidden and back to
  // shown, so the method must switch it both ways.
  for (const Case& c : cases) {
    upgrades->exterior = c.items;
    GameManagerWallet::set_TC(c.coins);
    GameManagerWallet::set_TG(c.gems);
    map->SetExteriorUpgradeButtonIndicator();
    EXPECT_EQ(ShownSelf(map->exteriorUpgradeButtonHighlightObject.get()), c.shown) << c.name;
    if (c.shown) {
      EXPECT_EQ(map->exteriorUpgradeButtonHighlightObjectText->text(), "!") << c.name;
    }
  }
}

TEST_F(LevelMapScreenTest, TheSpaceStreetTooltipCountsItsStarsAndHidesAtNinety) {
  Build();
  map->spaceStreetToolTip = GameObject::Create("SpaceStreetToolTip");
  map->txt_ToolTipInSpaceSreetDescription = GameObject::Create("Stars")->AddComponent<ui::Text>();
  // Street 14 starts at slot 14 * 40 = 560, so slots 560 to 562 hold 3 + 2 + 1 = 6 stars.
  SaveStars(14, {3, 2, 1});
  map->SetToolTipValue();
  EXPECT_EQ(map->txt_ToolTipInSpaceSreetDescription->text(), "6/90");
  EXPECT_TRUE(ShownSelf(map->spaceStreetToolTip.get()));
  // Thirty levels with 3 stars each give 90 and overwrite the three saved above. The text is still
  // brought up to date when the tooltip hides.
  SaveStars(14, Won(30));
  map->SetToolTipValue();
  EXPECT_EQ(map->txt_ToolTipInSpaceSreetDescription->text(), "90/90");
  EXPECT_FALSE(ShownSelf(map->spaceStreetToolTip.get()));
}

TEST_F(LevelMapScreenTest, TheUpgradeButtonsWaitForTheirTutorial) {
  Build();
  map->upgradeButton = GameObject::Create("Upgrade")->AddComponent<ui::Button>();
  map->exteriorUpgradeButton = GameObject::Create("Exterior")->AddComponent<ui::Button>();
  Enter(0);
  EXPECT_FALSE(ShownSelf(map->upgradeButton->gameObject()));
  EXPECT_FALSE(ShownSelf(map->exteriorUpgradeButton->gameObject()));
  // The map has to be left and entered again, since the buttons' visibility is checked here as a
  // result of entering with the tutorial flag set.
  host->changeState(StateID::MainMenuState, false);
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Enter(0);
  EXPECT_TRUE(ShownSelf(map->upgradeButton->gameObject()));
  EXPECT_TRUE(ShownSelf(map->exteriorUpgradeButton->gameObject()));
}

}  // namespace
}  // namespace levelmap_test
