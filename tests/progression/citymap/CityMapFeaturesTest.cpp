// The map's shortcuts (the continue button's fall-backs, the star-collect and
// chef-event buttons, the no-burn switch), its side of the leagues (the
// profile name, the league badges, the demotion), the venue, the all-levels
// count and popups, the map's onboarding, its small routines and the
// countdowns' texts and end actions at fixed clocks. The later features are
// recorders installed as their contracts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CityMapTestSupport.h"
#include "app/popups/PopUpManager.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Leagues.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "state/global/GlobalLinks.h"
#include "support/CaseTables.h"
#include "ui/hud/HudBehaviours.h"

namespace citymap_test {
namespace {

using contracts::AnalyticsEventName;

// The league service as the map sees it. The getters answer from plain fields that a test sets,
// and the events belong to the fake, so a test raises a signal by calling the event, as in
// leagues->statusUpdated(). Nothing changes on its own except through SetLevel.
struct FakeLeagues : contracts::Leagues {
  bool running = false;
  int city = -1;
  int level = 0;
  int picks = 0, statusAsks = 0;
  engine::Event<> statusUpdated, levelPicked, ended, demoteCheck;
  bool IsRunning() override { return running; }
  int CityNumber() override { return city; }
  int LevelNumber() override { return level; }
  // Picking a level raises levelPicked before the call returns. Whatever the map hung on that
  // event has therefore run by the time a test looks at the badges, with no step in between.
  void SetLevel() override {
    ++picks;
    levelPicked();
  }
  void GetLeaderboardStatus() override { ++statusAsks; }
  engine::Event<>* LeaderboardStatusUpdated() override { return &statusUpdated; }
  engine::Event<>* LeaderboardLevelPicked() override { return &levelPicked; }
  engine::Event<>* LeaderboardEnded() override { return &ended; }
  engine::Event<>* CheckDemoteCriteria() override { return &demoteCheck; }

  // The profile-name call and the demotion, answered by the test.
  std::string displayName;
  // Each call is kept in order, so a test can check both its arguments and that no further call
  // was made.
  std::vector<std::pair<std::string, std::string>> profileCalls;
  // Holds the callback of the latest call only. Nothing is answered until the test invokes it,
  // which lets a test choose success or failure and also the moment, even after the map was left.
  std::function<void(bool, const std::string&)> profileAnswer, demoteAnswer;
  void set_DisplayName(const std::string& name) override { displayName = name; }
  void UpdatePlayerProfileToLeague(const std::string& name, const std::string& avatar,
                                   std::function<void(bool, const std::string&)> callback) override {
    profileCalls.emplace_back(name, avatar);
    profileAnswer = std::move(callback);
  }
  bool demoteMatched = false;
  int renewals = 0;
  // The three places a league number can be kept. An empty optional means that place holds no
  // number, which is different from league 0.
  std::optional<int> playerInfo, leaderboardData, saved;
  int demoteCalls = 0;
  // The question itself is what counts as a renewal here, so the counter rises whether or not the
  // player turns out to match.
  bool IsPlayerMatchedDemoteCriterea() override {
    ++renewals;
    return demoteMatched;
  }
  std::optional<int> PlayerInfoLeagueId() override { return playerInfo; }
  void set_PlayerInfoLeagueId(int id) override { playerInfo = id; }
  std::optional<int> LeaderboardDataLeagueId() override { return leaderboardData; }
  void set_LeaderboardDataLeagueId(int id) override { leaderboardData = id; }
  std::optional<int> LeagueLeaderboardDataLeagueId() override { return saved; }
  void set_LeagueLeaderboardDataLeagueId(int id) override { saved = id; }
  // demoteAnswer stays empty until the first call, and DemotionTest relies on that to tell whether
  // there is anything to answer.
  void DemoteInactivePlayer(std::function<void(bool, const std::string&)> callback) override {
    ++demoteCalls;
    demoteAnswer = std::move(callback);
  }
};

// A player with a constant name and avatar. The one thing that changes is synced, which the map
// must set itself once the league has accepted the name.
struct FakeProfile : contracts::Social {
  bool synced = false;
  bool IsSdkInitialized() override { return false; }
  std::string currentPlayerName() override { return "Mira"; }
  std::string currentAvatarSelected() override { return "7"; }
  bool isNameSyncedToLB() override { return synced; }
  void SetNameSyncedToLB(bool value) override { synced = value; }
};

// Counts the two ways the map reaches the event: a tap that opens it and the check made on entry.
// A master is present from the start, so a test only has to set active to get a running event, or
// clear master to take it away.
struct FakeSuperChef : contracts::SuperChef {
  bool master = true, active = false;
  int opened = 0, checks = 0;
  engine::GameObject* icon = nullptr;
  bool HasMaster() override { return master; }
  bool IsSuperChefEventActive() override { return active; }
  void TapOnGetStart() override { ++opened; }
  void CheckForSuperChefEvent() override { ++checks; }
  engine::GameObject* superChefIcon() override { return icon; }
};

// The same shape as FakeSuperChef for the other chef event, with its own counters, so that a test
// can tell which of the two was opened when both are active.
struct FakePelbin : contracts::PelbinEvent {
  bool master = true, active = false;
  int opened = 0, checks = 0;
  bool HasMaster() override { return master; }
  bool IsPelbinEventActivatedForplayer() override { return active; }
  void TapOnGetStart() override { ++opened; }
  void CheckForPelbinEvent() override { ++checks; }
};

struct FakeCloud : contracts::CloudSave {
  bool signedIn = false;
  int regenSaves = 0;
  bool IsSignedIn() override { return signedIn; }
  void SaveRegenPopUpData() override { ++regenSaves; }
};

struct FakeQuests : contracts::Quests {
  bool screenShown = false;
  bool isUIActive() override { return screenShown; }
};

// Star levels for at most one street: IsCityHasStarLevelData is true for the street set here and,
// with street at -1, for no real one. GetStarsEarned ignores its arguments and gives one answer
// for every level.
struct FakeStarLevels : contracts::LevelReplay {
  bool enabled = false;
  int street = -1;
  int stars = 0;
  bool IsEventEnabled() override { return enabled; }
  bool IsCityHasStarLevelData(int s) override { return s == street; }
  int GetStarsEarned(int, int) override { return stars; }
};

// The English texts of a test, as the text table would hold them.
void Texts(const std::vector<std::pair<std::string, std::string>>& rows) {
  // Rows are joined without quoting, so neither a key nor a text may hold a comma or a line break.
  // The assertion below ends only this helper when loading fails; the calling test goes on and
  // then fails on its own text checks.
  std::string csv = "KEY,English\n";
  for (const auto& [key, text] : rows) csv += key + "," + text + "\n";
  ASSERT_TRUE(Localization::LoadCsv(csv));
}

// The fixture of this suite. SetUp installs the recorders before a map exists. A test then either
// calls BuildAndShow, or calls BuildFeatures, adds objects of its own and enters the map state
// itself. Saved state that the entry should see has to be set before the map is shown; state set
// afterwards only affects what the test calls next.
class FeaturesTest : public CityMapTest {
 protected:
  void SetUp() override {
    CityMapTest::SetUp();
    clock = std::make_shared<FixedClock>();
    // The session is the shared clock, so moving clock->now in a test moves the time that the
    // countdowns compare their saved start times with.
    Install<contracts::Session>(clock);
    leagues = std::make_shared<FakeLeagues>();
    Install<contracts::Leagues>(leagues);
    profile = std::make_shared<FakeProfile>();
    Install<contracts::Social>(profile);
    superChef = std::make_shared<FakeSuperChef>();
    Install<contracts::SuperChef>(superChef);
    pelbin = std::make_shared<FakePelbin>();
    Install<contracts::PelbinEvent>(pelbin);
    cloud = std::make_shared<FakeCloud>();
    Install<contracts::CloudSave>(cloud);
    quests = std::make_shared<FakeQuests>();
    Install<contracts::Quests>(quests);
    starLevels = std::make_shared<FakeStarLevels>();
    Install<contracts::LevelReplay>(starLevels);
    // The first street is open in every test built on this fixture. Tests unlock further streets
    // on top of it.
    Unlock(0);
  }

  // The map with the objects of these features, not yet on screen.
  void BuildFeatures() {
    // Has to come first: the lines below hang objects on the map, the canvas, the streets and the
    // popups that Build creates.
    Build();
    GameObject* ui = GameObject::Create("FeatureCanvas");
    // Objects the map is expected to show start hidden, and those it should hide start visible. A
    // later activeSelf check then proves that the map acted rather than that the object was built
    // that way.
    map->navigationButton = Hidden(Child("NavigationButton", ui));
    GameObject* look = Child("Look", Child("Frame", map->navigationButton.get()));
    continueAnimator = Child("Continue_Button", look)->AddComponent<engine::Animator>();
    // Starts switched off so that the league test can see the map turn the animator on.
    continueAnimator->set_enabled(false);
    // One entry per street in both lists, added in street order, so index 6 of either one belongs
    // to street 6.
    for (int s = 0; s < 24; ++s) {
      map->navigationButtonItemObjects.emplace_back(Hidden(Child("Item" + std::to_string(s), ui)));
      map->cities[static_cast<size_t>(s)].LB_playbutton = Hidden(Child("LB" + std::to_string(s), streets[s].root));
    }
    map->leaderboardIconOnNavigationButton = Hidden(Child("LeagueIcon", map->navigationButton.get()));
    map->noBurnBoosterStatue = Add<ui::Text>("NoBurn", ui);
    map->superChefLevelNo = Add<ui::Text>("SuperChefLevel", ui);
    map->pelbinEventLevelNo = Add<ui::Text>("PelbinLevel", ui);

    // The venue starts closed: both play buttons hidden, both locks visible. The BelowItsLevel row
    // of VenueTest expects exactly this picture to remain.
    map->cruiseRoyalePlayButton = Hidden(Child("PartyBusPlay", mapCanvas));
    map->cruiseRoyaleLockButton = Child("PartyBusLock", mapCanvas);
    map->casinoPlayButton = Hidden(Child("CasinoPlay", mapCanvas));
    map->casinoLockButton = Child("CasinoLock", mapCanvas);
    map->cruiseRoyaleShipImage = Add<ui::Image>("Ship", mapCanvas);
    map->coloredCasinoShip = engine::Sprites::Get("Ship_Coloured");
    map->cruiseRoyaleInfoPopUp = Hidden(Child("CruiseInfo", Hidden(Child("CruiseInfoParent", ui))));
    map->unlockImgForLevel7 = Add<ui::Image>("Picture", map->cruiseRoyaleInfoPopUp.get());
    map->casinoUnlockInfoSprite = engine::Sprites::Get("Casino_Info");
    map->partyBusUnlockInfoSprite = engine::Sprites::Get("PartyBus_Info");
    map->trv_Feature_HeadingText = Add<ui::Text>("Heading", map->cruiseRoyaleInfoPopUp.get());
    map->trv_Feature_BodyText = Add<ui::Text>("Body", map->cruiseRoyaleInfoPopUp.get());
    map->casinoTextForUnlockInfo = Add<ui::Text>("CasinoText", map->cruiseRoyaleInfoPopUp.get());
    map->cruiseRoyaleUnlockInfo = Add<ui::Text>("UnlockInfo", map->cruiseRoyaleInfoPopUp.get());
    // These two texts go into the popup that Build already made. The hot-air balloon test reads
    // them there.
    map->cityNotImplementedName = Add<ui::Text>("Name", map->cityNotUnlockedPopUp.get());
    map->cityNotImplementedDesc = Add<ui::Text>("Desc", map->cityNotUnlockedPopUp.get());
    map->screenScroll = mapCanvas->AddComponent<ui::ScrollRect>();
    map->gridPos = Child("Grid", mapCanvas)->transform();

    map->allLevelsCompletedPopUp = Hidden(Child("AllLevels", Hidden(Child("AllLevelsParent", ui))));
    map->allLevelsCompletePopUpStars = {Child("Star1", map->allLevelsCompletedPopUp.get()),
                                        Child("Star2", map->allLevelsCompletedPopUp.get())};
    map->allLevelsCompletePopUpText = Add<ui::Text>("Text", map->allLevelsCompletedPopUp.get());
    map->newAllLevelsCompletedPopup = Hidden(Child("NewAllLevels", ui));
    map->newAllLevelsCompletePopupText = Add<ui::Text>("Text", map->newAllLevelsCompletedPopup.get());
    map->cityUnlockInfoObjects.continueGreen =
        Hidden(Child("ContinueGreen", map->cityUnlockInfoObjects.cityLockedPopUp.get()));
    map->cityUnlockInfoObjects.closeBtn = Child("Close", map->cityUnlockInfoObjects.cityLockedPopUp.get());
    map->cityUnlockInfoObjects.secondCloseBtn =
        Hidden(Child("Close2", map->cityUnlockInfoObjects.cityLockedPopUp.get()));
    map->tutorialCity.nameText = Add<ui::Text>("TutorialName", ui);
    map->tutorialCity.allStarsAchievedText = Add<ui::Text>("TutorialStars", ui);
    map->tutorialCity.totalLevelsText = Add<ui::Text>("TutorialLevels", ui);
    map->foodonboarding = Hidden(Child("FoodOnboarding", ui));
    map->foodonboardingText = Hidden(Child("FoodOnboardingText", ui));
    // The venue's play button changes the menu state, so the host needs a screen for each of its
    // two targets. Each screen gets its stateID before it joins host->states, and the tests then
    // read the current state to see which one opened.
    casino = Child("Casino", GameObject::Find("MenuSystem"))->AddComponent<RecordingScreen>();
    casino->stateID = StateID::CasinoState;
    slots = Child("Slots", GameObject::Find("MenuSystem"))->AddComponent<RecordingScreen>();
    slots->stateID = StateID::SlotMachineState;
    host->states.emplace_back(casino);
    host->states.emplace_back(slots);
  }

  void BuildAndShow() {
    BuildFeatures();
    // Entering the map can play sounds of its own. They are cleared next, so the counts from Taps,
    // Refusals and Plays cover only what the test does after this helper.
    host->changeState(StateID::CitySelectionState, false);
    ClearSounds();
  }

  // Gives the same number of stars to the first levels of a street. With the default of 40 levels,
  // 3 stars each make 120 and 2 stars each make 80; the space street is passed 30 levels, which
  // makes 90.
  static void AllStars(int street, int stars, int levels = 40) { SetStars(street, std::vector<int>(levels, stars)); }

  std::shared_ptr<FixedClock> clock;
  std::shared_ptr<FakeLeagues> leagues;
  std::shared_ptr<FakeProfile> profile;
  std::shared_ptr<FakeSuperChef> superChef;
  std::shared_ptr<FakePelbin> pelbin;
  std::shared_ptr<FakeCloud> cloud;
  std::shared_ptr<FakeQuests> quests;
  std::shared_ptr<FakeStarLevels> starLevels;
  engine::Animator* continueAnimator = nullptr;
  RecordingScreen* casino = nullptr;
  RecordingScreen* slots = nullptr;
};

// --- The continue button ---------------------------------------------------------------------------------------

struct ContinueCase {
  std::string name;
  // The street remembered before the map is shown, or -1 when nothing has been played yet.
  int lastPlayed;
  // In ascending order and never empty, because the test takes the last entry as the latest
  // unlocked street.
  std::vector<int> unlocked;
  bool leaguesRun;
  int leagueStreet;
  int carnivalStreet;  // entered, -1 for none
  bool online;
  // What the button does: the street whose stat screen opens (or that is
  // selected when locked), the play-button flag, the fallen-back street.
  int opened;
  std::optional<bool> playButtonClicked;  // nothing: left as it was
  // Differs from lastPlayed only when the button had to fall back to another street, which is also
  // when the test checks the button's picture.
  int lastPlayedAfter;
};

class ContinueButtonTest : public FeaturesTest, public kitchenkit::WithCase<ContinueCase> {};

KITCHEN_TEST_P(ContinueButtonTest, OpensTheRightStreet) {
  const ContinueCase& c = GetParam();
  for (int s : c.unlocked) Unlock(s);
  // This global counts one past the street's index: with streets 0 and 1 unlocked it is 2, with 0,
  // 1 and 6 it is 7.
  Global::latestCityUnlocked = c.unlocked.back() + 1;
  CitySelectionState::set_LastPlayedCityID(c.lastPlayed);
  BuildAndShow();
  // The league, the carnival and the network are set after the map is on screen, so the tap has to
  // read them at that moment and not rely on what the entry saw.
  leagues->running = c.leaguesRun;
  leagues->city = c.leagueStreet;
  Global::set_cityIDForEnableChallenge(c.carnivalStreet);
  // The guard keeps -1, the value for no carnival street, from being used as an index.
  if (c.carnivalStreet >= 0) Global::isChallengeEnabled[static_cast<size_t>(c.carnivalStreet)] = true;
  engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  // No street has this number, so a match with c.opened below proves that the tap set the street.
  Global::cityID = -5;
  // The flag starts as the opposite of what the row expects. A row expecting true starts at false
  // and one expecting false starts at true, so a tap that forgets the flag fails. A row with no
  // expectation starts at true and must still be true afterwards.
  const bool before = !c.playButtonClicked.value_or(false);
  CitySelectionState::isPlayButtonClicked = before;

  map->LastPlayedCityNavigationButton();
  EXPECT_EQ(Global::cityID, c.opened);
  EXPECT_EQ(CitySelectionState::isPlayButtonClicked, c.playButtonClicked.value_or(before));
  EXPECT_EQ(CitySelectionState::LastPlayedCityID(), c.lastPlayedAfter);
  EXPECT_GE(Taps(), 1);
  // The shortcut is reported once per tap, but not while there is no last street: the row with -1
  // opens street 0 and sends nothing.
  EXPECT_EQ(analytics->Count(AnalyticsEventName::shortcut_play_button_tapped), c.lastPlayedAfter == -1 ? 0 : 1);
  // Reached by one row: last played is 6, only 0 and 1 are unlocked, so the button falls back to 1
  // and must show item 1.
  if (c.lastPlayedAfter != c.lastPlayed) {
    EXPECT_TRUE(map->navigationButtonItemObjects[static_cast<size_t>(c.lastPlayedAfter)]->activeSelf())
        << "the button shows the street it fell back to";
  }
}

// The columns are last played, unlocked streets, league running, league street, carnival street,
// online, then the three results. A running league wins over the last street even when its street
// is locked: street 6 is selected but the play flag is left alone. An entered carnival street
// gives false online and true offline, so the network decides between the challenge and ordinary
// play.
KITCHEN_CASES(Rows, ContinueButtonTest,
              kitchenkit::Cases(
                  ContinueCase{"LastPlayed", 1, {0, 1}, false, -1, -1, true, 1, true, 1},
                  ContinueCase{
                      "LockedAfterARestoreFallsBackToTheLatestUnlocked", 6, {0, 1}, false, -1, -1, true, 1, true, 1},
                  ContinueCase{"LeagueStreetUnlocked", 1, {0, 1, 6}, true, 6, -1, true, 6, true, 1},
                  ContinueCase{"LeagueStreetLockedIsSelected", 1, {0, 1}, true, 6, -1, true, 6, std::nullopt, 1},
                  ContinueCase{"EnteredCarnivalStreetOnline", 1, {0, 1}, false, -1, 1, true, 1, false, 1},
                  ContinueCase{"EnteredCarnivalStreetOffline", 1, {0, 1}, false, -1, 1, false, 1, true, 1},
                  ContinueCase{"NothingPlayedYetOpensTheFirstStreet", -1, {0}, false, -1, -1, true, 0, true, -1}),
              [](const auto& row) { return row.param.name; });

TEST_F(FeaturesTest, TheContinueButtonOpensARunningChefEventOfTheLastStreetUnlessALeagueRuns) {
  // The last played street and both events share street 3, so each event qualifies and only the
  // order of the checks decides which one opens.
  Unlock(3);
  CitySelectionState::set_LastPlayedCityID(3);
  Global::set_PelbinEventCityIDFromServer(3);
  Global::set_superChefCityIDFromServer(3);
  BuildAndShow();
  pelbin->active = true;
  superChef->active = true;
  map->LastPlayedCityNavigationButton();
  EXPECT_EQ(pelbin->opened, 1) << "the chef challenge comes first";
  EXPECT_EQ(superChef->opened, 0);

  // Each tap from here on takes away or adds one condition, so the change in the counters can be
  // put down to that condition alone. The counters are never reset.
  pelbin->active = false;
  map->LastPlayedCityNavigationButton();
  EXPECT_EQ(superChef->opened, 1);

  superChef->master = false;
  // Moved away from any real street so that the 3 expected below can only come from this tap.
  Global::cityID = -5;
  map->LastPlayedCityNavigationButton();
  EXPECT_EQ(superChef->opened, 1) << "no master, no event";
  EXPECT_EQ(Global::cityID, 3) << "the street itself";

  superChef->master = true;
  pelbin->active = true;
  // Both events are active again at this point and the league still comes first. The sum stays at
  // the 2 openings of the earlier taps, one for each event, and the league's street 0 is chosen
  // instead.
  leagues->running = true;
  leagues->city = 0;
  map->LastPlayedCityNavigationButton();
  EXPECT_EQ(pelbin->opened + superChef->opened, 2) << "a running league takes the button";
  EXPECT_EQ(Global::cityID, 0);
}

// --- The star-collect and chef-event play buttons -------------------------------------------------------------------

TEST_F(FeaturesTest, TheStarCollectButtonOpensTheLastStreetInMapOrderShortOfItsStars) {
  // Together with street 0 these are the open streets. Their stars are 120, 120, 80 and 90, so
  // street 6 is the only one short of its total.
  for (int s : {1, 6, 14}) Unlock(s);
  AllStars(0, 3);
  AllStars(1, 3);
  AllStars(6, 2);
  // The space street at its 90 stars counts as finished.
  AllStars(14, 3, 30);
  BuildAndShow();
  map->StarCollectEventPlayButton();
  EXPECT_EQ(Global::cityID, 6) << "walking the map backwards: 14 is done, 6 is short";
  EXPECT_TRUE(CitySelectionState::isPlayButtonClicked);
}

TEST_F(FeaturesTest, WithEveryStarTheStarCollectButtonSelectsTheStreetForSale) {
  Unlock(1);
  AllStars(0, 3);
  AllStars(1, 3);
  // A level of exactly 4 is enough for street 6 to be offered. With streets 0 and 1 at 120 stars
  // each, no open street is left to send the player to.
  PlayerExperience::set_PL(4);  // streets 1 and 6 ask for level 4; 6 is still locked
  Global::set_isWelcomingOnBoardingDone(true);
  BuildAndShow();
  map->StarCollectEventPlayButton();
  EXPECT_EQ(Global::cityID, 6);
  EXPECT_TRUE(Shown(map->cityUnlockInfoObjects.cityLockedPopUp)) << "the locked street's popup, the way to buy it";
}

// One row per chef event. The test never sets an event street, so the street column is what the
// map chooses by itself when the event is played.
struct ChefPlayCase {
  std::string name;
  bool superChef;
  int street;
};

class ChefPlayTest : public FeaturesTest, public kitchenkit::WithCase<ChefPlayCase> {};

KITCHEN_TEST_P(ChefPlayTest, SetsTheModeAndGoesStraightToTheStreetOnceItsArtIsThere) {
  const ChefPlayCase& c = GetParam();
  BuildAndShow();
  // The level comes from the globals while the ticket cost is passed in the call. In the super
  // chef row they are 4 and 3, so a mix-up of the two would show in the label or in the stored
  // cost.
  Global::set_superChefLevelNo(4);
  Global::set_PelbinEventLevelNo(2);
  if (c.superChef)
    map->PlaySuperChef(3);
  else
    contracts::Get<contracts::CityMapLive>().PlayPelbinEvent(2);
  EXPECT_TRUE(Global::isGamePlayState);
  EXPECT_EQ(Global::cityID, c.street);
  if (c.superChef) {
    EXPECT_TRUE(Global::isSuperChefGameMode);
    EXPECT_EQ(Global::superChefCurrentTicketCost, 3);
    EXPECT_EQ(map->superChefLevelNo->text(), "PLAY LEVEL 4");
  } else {
    EXPECT_TRUE(Global::isPelbinEventGameMode);
    EXPECT_EQ(Global::pelbinEventCurrentTicketCost, 2);
    EXPECT_EQ(map->pelbinEventLevelNo->text(), "PLAY LEVEL 2");
  }
  // Several steps without the street's bundle: the map must keep waiting instead of leaving for a
  // street that has nothing to draw.
  Step(3);
  EXPECT_FALSE(Shown(map->stats.statScreen)) << "the event's street has no stat screen";
  EXPECT_EQ(Current(), StateID::CitySelectionState) << "waiting for the street's art";
  // An empty bundle built in memory is enough, because the wait only needs the street's entry to
  // be filled. The assertion below makes sure it really loaded; otherwise the missing state change
  // would point at the wrong cause.
  engine::BundleWriter writer;
  Game::myBundle[static_cast<size_t>(c.street)] = engine::AssetBundle::LoadFromMemory(writer.Build());
  ASSERT_NE(Game::myBundle[static_cast<size_t>(c.street)], nullptr);
  Step(2);
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
}

KITCHEN_CASES(Rows, ChefPlayTest,
              kitchenkit::Cases(ChefPlayCase{"SuperChef", true, 16}, ChefPlayCase{"ChefChallenge", false, 3}),
              [](const auto& row) { return row.param.name; });

TEST_F(FeaturesTest, TheNoBurnSwitchFlipsAndSaysWhatItDid) {
  BuildAndShow();
  // Two taps check both directions of the switch, and that the label is rewritten each time and
  // not only when the booster goes on.
  map->SelectNoBurnBooster();
  EXPECT_TRUE(Global::isNoBurnBoosterOn);
  EXPECT_EQ(map->noBurnBoosterStatue->text(), "Booster Activated");
  map->SelectNoBurnBooster();
  EXPECT_FALSE(Global::isNoBurnBoosterOn);
  EXPECT_EQ(map->noBurnBoosterStatue->text(), "Booster Deavtivated");
}

// --- The leagues ---------------------------------------------------------------------------------------------------

TEST_F(FeaturesTest, TheProfileNameIsSentUntilTheLeagueAcceptsIt) {
  BuildAndShow();
  map->SyncProfileNameToLeaderboard();
  ASSERT_EQ(leagues->profileCalls.size(), 1u);
  EXPECT_EQ(leagues->profileCalls[0], (std::pair<std::string, std::string>{"Mira", "7"}));
  // The name is taken over and the synced flag set only in the callback, and only on success.
  // After this failed answer both are unchanged, which is what allows the next call to send again.
  leagues->profileAnswer(false, "{}");
  EXPECT_FALSE(profile->synced) << "a failed call leaves it for the next start";
  EXPECT_EQ(leagues->displayName, "");

  map->SyncProfileNameToLeaderboard();
  leagues->profileAnswer(true, "{\"ok\":true}");
  EXPECT_TRUE(profile->synced);
  EXPECT_EQ(leagues->displayName, "Mira");
  // A third request, now with the flag set. The call count staying at 2 shows that the flag is
  // checked before anything is sent.
  map->SyncProfileNameToLeaderboard();
  EXPECT_EQ(leagues->profileCalls.size(), 2u) << "not again once synced";
}

TEST_F(FeaturesTest, ThePickedLeagueLevelMarksItsStreetAndTheContinueButtonUntilTheLeagueEnds) {
  BuildAndShow();
  // Started twice on purpose. If the second start subscribed again, one status signal would pick
  // the level twice and the count below would be 2.
  map->StartLeagueListeners();
  map->StartLeagueListeners();
  leagues->picks = 0;  // the entry's own pick is not the signal's
  leagues->running = true;
  leagues->city = 6;
  // The chain under test: the status signal makes the map call SetLevel, the fake raises
  // levelPicked inside that call, and the badges are up to date when this line returns.
  leagues->statusUpdated();
  EXPECT_EQ(leagues->picks, 1) << "listening once, however often it was asked";
  // Looks at every street, so a badge left on a wrong street fails as well as one missing from
  // street 6.
  for (int s = 0; s < 24; ++s)
    EXPECT_EQ(map->cities[static_cast<size_t>(s)].LB_playbutton->activeSelf(), s == 6) << "street " << s;
  EXPECT_TRUE(map->leaderboardIconOnNavigationButton->activeSelf());
  EXPECT_TRUE(map->navigationButtonItemObjects[6]->activeSelf());
  // The continue button shows one street at a time, so the picture for the league's street must
  // not leave street 0's picture on beside it.
  EXPECT_FALSE(map->navigationButtonItemObjects[0]->activeSelf());
  EXPECT_TRUE(map->navigationButton->activeSelf());
  EXPECT_TRUE(continueAnimator->enabled());

  leagues->ended();
  EXPECT_FALSE(map->cities[6].LB_playbutton->activeSelf());
  EXPECT_FALSE(map->leaderboardIconOnNavigationButton->activeSelf());

  // The demotion check is subscribed separately from the other listeners. It is added here so that
  // the stop below has to remove that one too; both signals are then raised and neither counter
  // may move.
  map->AddLeagueDemotionCheck();
  map->StopLeagueListeners();
  leagues->statusUpdated();
  leagues->demoteCheck();
  EXPECT_EQ(leagues->picks, 1) << "a map that was left no longer listens";
  EXPECT_EQ(leagues->renewals, 0) << "nor checks for a demotion";
}

// The values before the check, the league's answer, the number of calls expected and the values
// after it. Keeping all three places in both halves shows that the two places not chosen are left
// untouched.
struct DemotionCase {
  std::string name;
  bool matched;
  std::optional<int> playerInfo, leaderboardData, saved;
  bool answer;
  int calls;
  std::optional<int> playerInfoAfter, leaderboardDataAfter, savedAfter;
};

class DemotionTest : public FeaturesTest, public kitchenkit::WithCase<DemotionCase> {};

KITCHEN_TEST_P(DemotionTest, LowersTheFirstPlaceTheLeagueIsKeptByOne) {
  const DemotionCase& c = GetParam();
  BuildAndShow();
  // Subscribed twice, like the listeners above: a single renewal after one signal shows that the
  // second request added nothing.
  map->AddLeagueDemotionCheck();
  map->AddLeagueDemotionCheck();
  leagues->demoteMatched = c.matched;
  leagues->playerInfo = c.playerInfo;
  leagues->leaderboardData = c.leaderboardData;
  leagues->saved = c.saved;
  leagues->demoteCheck();
  // Holds for every row, including those where the player was not away long enough or has no
  // league to lose.
  EXPECT_EQ(leagues->renewals, 1) << "the last-active time is renewed on every check";
  EXPECT_EQ(leagues->demoteCalls, c.calls);
  // Rows that expect no call leave the callback empty, and invoking an empty std::function would
  // throw.
  if (leagues->demoteAnswer) {
    // The answer may come after the map was left; it still applies.
    host->changeState(StateID::LevelSelectionState, true);
    leagues->demoteAnswer(c.answer, "{}");
  }
  EXPECT_EQ(leagues->playerInfo, c.playerInfoAfter);
  EXPECT_EQ(leagues->leaderboardData, c.leaderboardDataAfter);
  EXPECT_EQ(leagues->saved, c.savedAfter);
}

// The places are tried in the order player info, leaderboard data, saved record, and the first one
// with a number decides. With 5, 5, 5 only the first becomes 4; with nothing, 3, 5 the middle one
// becomes 2. A 1 or 0 found first ends the search without a call, even though the later places
// hold 5.
KITCHEN_CASES(Rows, DemotionTest,
              kitchenkit::Cases(DemotionCase{"NotAwayLongEnough", false, 5, 5, 5, true, 0, 5, 5, 5},
                                DemotionCase{"PlayerInfoFirst", true, 5, 5, 5, true, 1, 4, 5, 5},
                                DemotionCase{"LeaderboardDataWithoutPlayerInfo", true, std::nullopt, 3, 5, true, 1,
                                             std::nullopt, 2, 5},
                                DemotionCase{"SavedRecordLast", true, std::nullopt, std::nullopt, 2, true, 1,
                                             std::nullopt, std::nullopt, 1},
                                DemotionCase{"LeagueOneIsNeverDemoted", true, 1, 5, 5, true, 0, 1, 5, 5},
                                DemotionCase{"LeagueZeroIsNeverDemoted", true, std::nullopt, 0, 5, true, 0,
                                             std::nullopt, 0, 5},
                                DemotionCase{"AFailedCallChangesNothing", true, 5, 5, 5, false, 1, 5, 5, 5},
                                DemotionCase{"NoPlaceNoCall", true, std::nullopt, std::nullopt, std::nullopt, true, 0,
                                             std::nullopt, std::nullopt, std::nullopt}),
              [](const auto& row) { return row.param.name; });

// --- The venue ----------------------------------------------------------------------------------------------------

struct VenueCase {
  // The inputs are the player's level, which of the two venues is switched on, whether its tour
  // was taken, and three things that can be going on when the map appears. The rest is the
  // expected picture of the four buttons and the tour.
  std::string name;
  int level;
  bool casinoOn;
  bool tourDone;
  bool dailyReward;
  bool levelUp;
  bool allLevelsComplete;
  // What shows afterwards.
  bool partyBusPlay, partyBusLock, casinoPlay, casinoLock;
  bool tourStep;
};

class VenueTest : public FeaturesTest, public kitchenkit::WithCase<VenueCase> {};

KITCHEN_TEST_P(VenueTest, OpensAtItsLevelAndTakesTheTourOnce) {
  const VenueCase& c = GetParam();
  BuildAndShow();
  PlayerExperience::set_PL(c.level);
  Global::set_TRV_Feature_Enabled(c.casinoOn ? 1 : 0);
  Global::set_isCruiseRoyaleOnBoardingDone(c.tourDone);
  Global::isShowingDailyReward = c.dailyReward;
  Global::set_isPlayerLevelUp(c.levelUp);
  Global::allLevelComplete = c.allLevelsComplete;
  // Entering the map may already have shown steps. Clearing the list makes its last entry, if
  // there is one, the work of the call below.
  tutorial->shown.clear();
  map->ShowCruiseRoyaleOnBoarding();
  EXPECT_EQ(map->cruiseRoyalePlayButton->activeSelf(), c.partyBusPlay);
  EXPECT_EQ(map->cruiseRoyaleLockButton->activeSelf(), c.partyBusLock);
  EXPECT_EQ(map->casinoPlayButton->activeSelf(), c.casinoPlay);
  EXPECT_EQ(map->casinoLockButton->activeSelf(), c.casinoLock);
  // The list is checked for being empty first, because back() on an empty vector is undefined and
  // most rows show no step.
  const bool stepShown = !tutorial->shown.empty() &&
                         tutorial->shown.back() == static_cast<int>(InGameBoardingIDs::takeATripOnCruiseRoyaleMsg);
  EXPECT_EQ(stepShown, c.tourStep);
  EXPECT_EQ(map->screenScroll->enabled(), !c.tourStep) << "the map stays put during the tour";
  if (c.tourStep) {
    EXPECT_TRUE(tutorial->playing);
    // The tour moves the map sideways to a set position to bring the venue into view, and the
    // scroll stays off so that the player cannot drag it away again.
    EXPECT_FLOAT_EQ(map->gridPos->localPosition().x, 463.0f);
    EXPECT_FALSE(Shown(mapCanvas)) << "the canvas is redrawn";
  }
  // Redrawing means hiding the canvas and showing it again a step later, so in every row the
  // canvas has to be back here.
  Step();
  EXPECT_TRUE(Shown(mapCanvas));
}

// Level 7 opens the venue, and only the enabled one changes from lock to play. A daily reward or a
// level-up in progress holds back the opening as well as the tour, so those rows keep both locks
// at level 7. Later visits skip the tour. For the party bus the casino's lock also goes away then,
// except when a street's last level was just finished.
KITCHEN_CASES(
    Rows, VenueTest,
    kitchenkit::Cases(
        VenueCase{"BelowItsLevel", 6, false, false, false, false, false, false, true, false, true, false},
        VenueCase{"FirstOpeningPartyBus", 7, false, false, false, false, false, true, false, false, true, true},
        VenueCase{"FirstOpeningCasino", 7, true, false, false, false, false, false, true, true, false, true},
        VenueCase{"DailyRewardInTheWay", 7, false, false, true, false, false, false, true, false, true, false},
        VenueCase{"LevelUpInTheWay", 7, false, false, false, true, false, false, true, false, true, false},
        VenueCase{"LaterOpeningCasino", 9, true, true, false, false, false, false, true, true, false, false},
        VenueCase{"LaterOpeningPartyBus", 9, false, true, false, false, false, true, false, false, false, false},
        VenueCase{"AfterAStreetsLastLevel", 9, false, true, false, false, true, true, false, false, true, false}),
    [](const auto& row) { return row.param.name; });

// A tour whose message this build cannot show holds nothing: the map used to
// count it as playing, and then refused every street button for good.
TEST_F(FeaturesTest, ATourWithoutItsMessageLeavesTheStreetsTappable) {
  BuildAndShow();
  // The level and the untaken tour are those of the FirstOpeningPartyBus row, so the missing
  // message is the only reason why no lesson may be counted as playing.
  PlayerExperience::set_PL(7);
  Global::set_isCruiseRoyaleOnBoardingDone(false);
  tutorial->messages = false;
  map->ShowCruiseRoyaleOnBoarding();
  EXPECT_FALSE(tutorial->playing);
}

TEST_F(FeaturesTest, TheVenuesPlayButtonOpensTheCasinoOrThePartyBusAndEndsTheTour) {
  BuildAndShow();
  Global::set_TRV_Feature_Enabled(1);
  // The tour is not marked done yet, so this tap comes from inside it: the tap has to hide the
  // tour's message and release the lesson as well as change the screen.
  map->OnClickCruiseRoyale();
  EXPECT_EQ(Current(), StateID::CasinoState);
  EXPECT_EQ(tutorial->hidden.back(), static_cast<int>(InGameBoardingIDs::takeATripOnCruiseRoyaleMsg));
  EXPECT_FALSE(tutorial->playing);

  host->changeState(StateID::CitySelectionState, true);
  Global::set_TRV_Feature_Enabled(0);
  Global::set_isCruiseRoyaleOnBoardingDone(true);
  // With the tour done, two conditions are tried one at a time, each cleared before the next.
  // Either one alone must keep the map on screen, and the same tap without them opens the slot
  // machine.
  MenuSystem::isBackDisabled = true;
  map->OnClickCruiseRoyale();
  EXPECT_EQ(Current(), StateID::CitySelectionState) << "another lesson holds the keys";
  MenuSystem::isBackDisabled = false;
  map->set_isInteractedWithCity(true);
  map->OnClickCruiseRoyale();
  EXPECT_EQ(Current(), StateID::CitySelectionState) << "busy with a street";
  map->set_isInteractedWithCity(false);
  map->OnClickCruiseRoyale();
  EXPECT_EQ(Current(), StateID::SlotMachineState);
}

TEST_F(FeaturesTest, TheLockedVenuesPopupNamesItsLevelAndTheVenue) {
  // The texts differ from their keys, so the checks below show that the popup looks its words up
  // instead of showing the keys.
  Texts({{"reqExpLvl", "Reach level"},
         {"toUnlock", "to open"},
         {"partyBus", "Party Bus"},
         {"cruiseRoyale", "Casino Cruise"},
         {"hotAirBaloonDesc", "Coming soon"}});
  BuildAndShow();
  map->OnClickCruiseRoyaleInfo();
  // A tap on the locked venue counts as a refusal, and it opens the explanation as well.
  EXPECT_EQ(Refusals(), 1);
  EXPECT_TRUE(Shown(map->cruiseRoyaleInfoPopUp));
  EXPECT_FALSE(Shown(mapCanvas));
  // The level is placed between the two looked-up texts with a space on each side: "Reach level",
  // 7, "to open".
  EXPECT_EQ(map->cruiseRoyaleUnlockInfo->text(), "Reach level 7 to open");
  EXPECT_EQ(map->trv_Feature_HeadingText->text(), "Party Bus");
  EXPECT_EQ(map->unlockImgForLevel7->sprite(), map->partyBusUnlockInfoSprite);
  EXPECT_FALSE(map->casinoTextForUnlockInfo->enabled());
  map->OnClickCloseCruiseRoyale();
  EXPECT_FALSE(Shown(map->cruiseRoyaleInfoPopUp));
  EXPECT_TRUE(Shown(mapCanvas));

  // The same popup serves both venues. Opening it a second time with the other one enabled shows
  // that heading, picture and extra text are set on every opening, not just on the first.
  Global::set_TRV_Feature_Enabled(1);
  map->OnClickCruiseRoyaleInfo();
  EXPECT_EQ(map->trv_Feature_HeadingText->text(), "Casino Cruise");
  EXPECT_EQ(map->unlockImgForLevel7->sprite(), map->casinoUnlockInfoSprite);
  EXPECT_TRUE(map->casinoTextForUnlockInfo->enabled());
  map->OnClickCloseCruiseRoyale();

  // The balloon has no popup of its own and uses the one for streets that cannot be opened. Its
  // name text must be blank, so that no street's name appears there.
  map->OnClickHotAirBalloon();
  EXPECT_TRUE(Shown(map->cityNotUnlockedPopUp));
  EXPECT_EQ(map->cityNotImplementedName->text(), "");
  EXPECT_EQ(map->cityNotImplementedDesc->text(), "Coming soon");
}

// --- All levels complete -------------------------------------------------------------------------------------------

struct AllLevelsCase {
  // One street with its first levels played. The row says whether that makes the street complete,
  // and the analytics and the saved flag are both derived from that answer.
  std::string name;
  int street;
  int levels;   // played from the street's first level
  int stars;    // on each of them
  bool replay;  // the level-replay event runs with star data for the street
  int starLevelStars;
  bool complete;  // the check goes on past the count
};

class AllLevelsCountTest : public FeaturesTest, public kitchenkit::WithCase<AllLevelsCase> {};

KITCHEN_TEST_P(AllLevelsCountTest, CountsEveryLevelOfTheStreet) {
  const AllLevelsCase& c = GetParam();
  Unlock(c.street);
  AllStars(c.street, c.stars, c.levels);
  BuildAndShow();
  starLevels->enabled = c.replay;
  // With the replay event off the fake has no star data for any street, so those rows are decided
  // by the ordinary levels alone.
  starLevels->street = c.replay ? c.street : -1;
  starLevels->stars = c.starLevelStars;
  Global::cityID = c.street;
  Global::allLevelComplete = true;
  // Cleared first so that the check after the call shows it was set again, also in the rows where
  // the count stops early.
  map->ischeckforSpaceStreetOnBoarding = false;
  map->ShowAllLevelsCompletePopUp();
  EXPECT_TRUE(map->ischeckforSpaceStreetOnBoarding) << "every way out lets the space-street tour start";
  // Where the street's flag is kept: 6 + street up to street 5 and 18 + street above it. Street 1
  // uses entry 7 and street 14 uses entry 32.
  const int completed = c.street <= 5 ? 6 + c.street : 18 + c.street;
  // The completion events follow one another in street order, so the event for a street is the
  // first one plus its index. Streets above 20 have none.
  EXPECT_EQ(analytics->Count(static_cast<int>(AnalyticsEventName::Seg_city_completed_1) + c.street),
            c.complete && c.street <= 20 ? 1 : 0);
  // A street above 20 has no flag to look up, so the container is not read for it.
  if (c.street <= 20) {
    EXPECT_EQ(Global::seg_container[static_cast<size_t>(completed)], c.complete);
  }
}

// Playing a level is enough and its stars do not matter here: 30 levels with one star complete the
// space street, while 39 levels with three stars leave street 1 one short. With the replay event
// on, the star levels must have been played too: 2 stars on them pass, 0 stars do not, although
// all 40 ordinary levels are done.
KITCHEN_CASES(Rows, AllLevelsCountTest,
              kitchenkit::Cases(AllLevelsCase{"AllPlayed", 1, 40, 2, false, 0, true},
                                AllLevelsCase{"OneShort", 1, 39, 3, false, 0, false},
                                AllLevelsCase{"SpaceStreetsThirty", 14, 30, 1, false, 0, true},
                                AllLevelsCase{"StarLevelsToo", 1, 40, 3, true, 2, true},
                                AllLevelsCase{"StarLevelsUnplayed", 1, 40, 3, true, 0, false},
                                AllLevelsCase{"StreetAboveTwentySendsNothing", 21, 40, 3, false, 0, true}),
              [](const auto& row) { return row.param.name; });

TEST_F(FeaturesTest, ACompletedStreetIsReportedOncePerPlayer) {
  AllStars(0, 2);
  BuildAndShow();
  Global::cityID = 0;
  for (int i = 0; i < 2; ++i) {
    // Set again in each pass so that the second call starts from the same request as the first.
    // What keeps the report at one is the flag saved for the street, entry 6 for street 0.
    Global::allLevelComplete = true;
    map->ShowAllLevelsCompletePopUp();
  }
  EXPECT_EQ(analytics->Count(AnalyticsEventName::Seg_city_completed_1), 1);
  EXPECT_TRUE(Global::seg_temp_container[6]);
}

TEST_F(FeaturesTest, AStreetForSaleAfterTheLastLevelLeavesThePopupToTheQueue) {
  Texts({{"onboarding106", "[City Name] is done!"}, {"pastaStreet", "Pasta Street"}});
  // Two stars on each of the 40 levels: the street is played through, so the check passes, but the
  // popup's stars must stay off.
  AllStars(0, 2);
  PlayerExperience::set_PL(4);  // street 1 is for sale
  Global::set_canShowUIFlowPopup(true);
  BuildAndShow();
  // The text names the finished street, here street 0 through its key pastaStreet, while
  // unlockNextCityId points at street 1, the one being offered.
  Global::cityID = 0;
  Global::allLevelComplete = true;
  // The call only prepares things: it marks the popup as wanted for the queue, remembers the
  // street and fills in the text. Showing the popup is left to the queue.
  map->ShowAllLevelsCompletePopUp();
  EXPECT_TRUE(PopUpManager::IsLocationCompleteEnabledUser());
  EXPECT_EQ(map->unlockNextCityId, 1);
  EXPECT_FALSE(Shown(map->allLevelsCompletedPopUp)) << "nothing at once";
  EXPECT_FALSE(map->allLevelsCompletePopUpStars[0]->activeSelf()) << "not every level has three stars";
  EXPECT_EQ(map->allLevelsCompletePopUpText->text(), "Pasta Street is done!");
}

TEST_F(FeaturesTest, AllThreeStarsAndNothingToSuggestOpensTheOlderPopupOnce) {
  AllStars(0, 3);
  PlayerExperience::set_PL(1);  // nothing for sale; the search finds no street either
  Global::set_canShowUIFlowPopup(true);
  BuildAndShow();
  Global::cityID = 0;
  Global::allLevelComplete = true;
  map->ShowAllLevelsCompletePopUp();
  EXPECT_TRUE(Shown(map->allLevelsCompletedPopUp));
  EXPECT_FALSE(Shown(mapCanvas));
  // Two records are kept for the street, one for finishing it with all its stars and one for
  // finishing it at all. This popup sets both.
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[0]);
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCity[0]);
  EXPECT_FALSE(Global::canShowUIFlowPopup());
  EXPECT_EQ(Plays(SoundState::SFX_GREAT_WIN), 2);

  map->DisableAllLevelComplete();
  EXPECT_FALSE(Shown(map->allLevelsCompletedPopUp));
  EXPECT_TRUE(Shown(mapCanvas));
  EXPECT_FALSE(Global::allLevelComplete);
  EXPECT_EQ(cloud->regenSaves, 1);

  // Both the permission for the popup and the completion flag are restored, as they were before
  // the first call. Only the records kept for the street can stop the popup now.
  Global::set_canShowUIFlowPopup(true);
  Global::allLevelComplete = true;
  map->ShowAllLevelsCompletePopUp();
  EXPECT_FALSE(Shown(map->allLevelsCompletedPopUp)) << "a later entry does not show it again";
}

struct NewPopupCase {
  std::string name;
  bool allLevelsPlayed;
  bool starLevel;
  std::string text;
};

class NewPopupTest : public FeaturesTest, public kitchenkit::WithCase<NewPopupCase> {};

// Takes the place of the fixture's recorder in the star-level rows. It treats every level as a
// star level and leaves the rest of the contract at its defaults.
struct StarLevelOnly : contracts::LevelReplay {
  bool IsStarLevel(int, int) override { return true; }
};

KITCHEN_TEST_P(NewPopupTest, ChoosesItsTextByWhatIsLeftToPlay) {
  const NewPopupCase& c = GetParam();
  Texts({{"Popuptext2", "Next street!"},
         {"Popuptext3", "Get $ stars!"},
         {"PopUp_AllStarLevelCompleted", "Star levels done!"},
         {"PopUp_AllStarLevelCompleted_3Star", "All $ stars on star levels!"}});
  BuildAndShow();
  if (c.starLevel) Install<contracts::LevelReplay>(std::make_shared<StarLevelOnly>());
  // The flow component tells the popup whether all levels were played. It is attached here, before
  // the call, with the row's answer already in it.
  map->ui_Flow = map->gameObject()->AddComponent<UI_Flow>();
  map->ui_Flow->allLevelsPlayed = c.allLevelsPlayed;
  Global::set_canShowUIFlowPopup(true);
  contracts::Get<contracts::CityMapLive>().ShowAllLevelsCompletedPopup(true);
  EXPECT_TRUE(Shown(map->newAllLevelsCompletedPopup));
  EXPECT_FALSE(Global::canShowUIFlowPopup());
  EXPECT_EQ(map->newAllLevelsCompletePopupText->text(), c.text);
  EXPECT_EQ(Plays(SoundState::SFX_FIREWORK), 1);
}

// Two questions choose the text: whether the last level was a star level, and whether all levels
// have been played so that only missing stars remain. The second kind of text holds a $, which is
// replaced by 3.
KITCHEN_CASES(Rows, NewPopupTest,
              kitchenkit::Cases(NewPopupCase{"NextStreet", false, false, "Next street!"},
                                NewPopupCase{"ThreeStarsLeft", true, false, "Get 3 stars!"},
                                NewPopupCase{"StarLevel", false, true, "Star levels done!"},
                                NewPopupCase{"StarLevelThreeStarsLeft", true, true, "All 3 stars on star levels!"}),
              [](const auto& row) { return row.param.name; });

TEST_F(FeaturesTest, TheInfoPopupLeadsToTheSuggestedStreet) {
  Texts({{"ExixstinglevelText", "Play on in @"}, {"pizzaStreet", "Pizza"}});
  Unlock(1);
  BuildAndShow();
  // The popup takes its street from this field. Street 1 then decides the dish picture, the name
  // put in place of the @ and where continue leads.
  map->unlockNextCityId = 1;
  contracts::Get<contracts::CityMapLive>().UIFlowInfoPopup();
  CityUnlockInfoObjects& p = map->cityUnlockInfoObjects;
  EXPECT_TRUE(map->isUiFlowOpen);
  EXPECT_TRUE(Shown(p.cityLockedPopUp));
  EXPECT_TRUE(p.dishImages[1]->activeSelf());
  // The locked-street popup is borrowed for this suggestion: continue appears, the usual close
  // button gives way to the second one and the coin price is hidden.
  EXPECT_TRUE(p.continueGreen->activeSelf());
  EXPECT_FALSE(p.closeBtn->activeSelf());
  EXPECT_TRUE(p.secondCloseBtn->activeSelf());
  EXPECT_FALSE(Shown(p.coinsForUnlock));
  EXPECT_EQ(p.cityInfo1->text(), "Play on in Pizza");
  // Passing true means continue. Besides opening the street, the call has to bring the usual close
  // button back, since the next locked street uses the same popup.
  map->OnClickCloseUIFlowInfoPopup(true);
  EXPECT_FALSE(map->isUiFlowOpen);
  EXPECT_FALSE(Shown(p.cityLockedPopUp));
  EXPECT_TRUE(p.closeBtn->activeSelf());
  EXPECT_EQ(Global::cityID, 1) << "continue opens the street's stat screen";
}

// --- The map's onboarding -------------------------------------------------------------------------------------------

TEST_F(FeaturesTest, TheWelcomeStepShowsTheStreetCardAndMovesTheMap) {
  // Three levels with 3, 2 and 1 stars give the card its numbers: 6 of the 120 stars that 40
  // levels can give, and 3 of 40 levels played.
  SetStars(0, {3, 2, 1});
  BuildAndShow();
  Global::cityID = 0;
  Global::isDemoLevelEnabled = false;
  contracts::Get<contracts::CityMapLive>().ShowOnBoarding();
  EXPECT_EQ(map->tutorialCity.nameText->text(), "Street 0");
  EXPECT_EQ(map->tutorialCity.allStarsAchievedText->text(), "6/120");
  EXPECT_EQ(map->tutorialCity.totalLevelsText->text(), "3/40");
  EXPECT_TRUE(map->foodonboarding->activeSelf());
  EXPECT_TRUE(map->foodonboardingText->activeSelf()) << "English";
  EXPECT_FLOAT_EQ(map->gridPos->localPosition().x, 390.0f);
  EXPECT_EQ(tutorial->shown.back(), static_cast<int>(InGameBoardingIDs::welcomeToRuvaneStory));
  EXPECT_TRUE(tutorial->playing);
}

TEST_F(FeaturesTest, WithTheDemoLevelOnTheWelcomeStepIsOnlyMarkedDone) {
  BuildAndShow();
  Global::isDemoLevelEnabled = true;
  // The entry may have shown steps already, and the check below is that this call adds none.
  tutorial->shown.clear();
  map->ShowOnBoarding();
  EXPECT_TRUE(Global::isWelcomingOnBoardingDone());
  EXPECT_TRUE(tutorial->shown.empty());
  // The second half undoes the done mark and hides the card by hand, so the card being hidden
  // afterwards is due to the daily reward and not to the step having been finished already.
  Global::set_isWelcomingOnBoardingDone(false);
  Global::isShowingDailyReward = true;
  map->foodonboarding->SetActive(false);
  map->ShowOnBoarding();
  EXPECT_FALSE(map->foodonboarding->activeSelf()) << "not over the daily reward";
}

TEST_F(FeaturesTest, TheSpaceStreetTourMovesTheMapWithTheBackKeyOffThenPointsAtTheStreet) {
  BuildAndShow();
  map->tourTime2 = 2.0f;
  map->isSpaceStreetOnBoardingEnabled = true;
  map->SpaceStreetOnBoarding(true);
  EXPECT_EQ(tutorial->shown.back(), static_cast<int>(InGameBoardingIDs::cityMapScreenMovement));
  // The test itself sets the current lesson to the message that was just shown, before the
  // movement gets its first step.
  tutorial->step = static_cast<int>(InGameBoardingIDs::cityMapScreenMovement);
  EXPECT_FALSE(map->screenScroll->enabled());
  Step();
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  // Long enough for the movement to finish in small steps, hence the tolerance on the position.
  // From here on the checks are about the clean-up: the back key and the scroll must both work
  // again, or the player would be stuck on the map.
  engine().StepSeconds(1.6f, 0.05f);
  EXPECT_NEAR(map->gridPos->localPosition().x, 73.2f, 0.5f);
  EXPECT_FALSE(map->isSpaceStreetOnBoardingEnabled);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_TRUE(Global::BubbleteaunlockonboardingDone());
  // The movement message has to go before the one pointing at the unlock button stands as the
  // current step, and the tour is recorded as done at the same time.
  EXPECT_EQ(tutorial->hidden.back(), static_cast<int>(InGameBoardingIDs::cityMapScreenMovement));
  EXPECT_EQ(tutorial->shown.back(), static_cast<int>(InGameBoardingIDs::tapOnSpaceStreetUnlockBtn));
  EXPECT_TRUE(map->screenScroll->enabled());
}

// --- Small routines ------------------------------------------------------------------------------------------------

TEST_F(FeaturesTest, RedrawingTheMapWithoutTheFlagNeverHidesIt) {
  BuildAndShow();
  // A coroutine runs up to its first wait when it is started, so the result can be read without a
  // step. In the second call the canvas is already hidden at that point and comes back one step
  // later.
  map->StartCoroutine(map->CloseAndOpenCityMap(false));
  EXPECT_TRUE(Shown(mapCanvas));
  map->StartCoroutine(map->CloseAndOpenCityMap(true));
  EXPECT_FALSE(Shown(mapCanvas));
  Step();
  EXPECT_TRUE(Shown(mapCanvas));
}

TEST_F(FeaturesTest, TheSignInFlagFollowsTheGameServicesEverySecond) {
  BuildAndShow();
  Step();
  EXPECT_FALSE(Global::googleAutoLogin());
  cloud->signedIn = true;
  // A little over a second, enough for the next look at the sign-in. The flag must follow without
  // the map being entered again.
  engine().StepSeconds(1.2f, 0.1f);
  EXPECT_TRUE(Global::googleAutoLogin());
}

struct CarnivalPopupCase {
  std::string name;
  bool carnivalOn;
  int street;
  bool joined;
  bool open;
  bool queued;
};

// Always returns a record and only varies the switch inside it, so the CarnivalOff row tests a
// carnival that is switched off and not one without data.
struct SwitchedCarnival : contracts::Carnival {
  bool on = false;
  std::optional<contracts::CarnivalSwitchRecord> carnivalFirebaseData() override {
    return contracts::CarnivalSwitchRecord{on, 0};
  }
};

class CarnivalPopupTest : public FeaturesTest, public kitchenkit::WithCase<CarnivalPopupCase> {};

KITCHEN_TEST_P(CarnivalPopupTest, QueuesTheParticipationPopupForAnOpenChallengeNotYetJoined) {
  const CarnivalPopupCase& c = GetParam();
  BuildAndShow();
  // Cleared after the map was shown, because the entry may have queued the popup already.
  PopUpManager::set_IsCarnivalChallangeEnabledForUser(false);
  auto carnival = std::make_shared<SwitchedCarnival>();
  carnival->on = c.carnivalOn;
  Install<contracts::Carnival>(carnival);
  Global::set_cityIDForEnableChallenge(c.street);
  // The NoStreet row has -1, which cannot be an index, so its joined and open columns are not
  // written anywhere.
  if (c.street >= 0) {
    Global::isChallengeEnabled[static_cast<size_t>(c.street)] = c.joined;
    Global::isChallangeUnlocked[static_cast<size_t>(c.street)] = c.open;
  }
  contracts::Get<contracts::CityMapLive>().StartSurfacingCarnivalParticipationPopup();
  EXPECT_EQ(PopUpManager::IsCarnivalChallangeEnabledForUser(), c.queued);
}

// The popup needs everything at once: the carnival on, a street chosen, its challenge open and not
// yet joined. Each of the other rows breaks one of these conditions.
KITCHEN_CASES(Rows, CarnivalPopupTest,
              kitchenkit::Cases(CarnivalPopupCase{"Open", true, 2, false, true, true},
                                CarnivalPopupCase{"AlreadyJoined", true, 2, true, true, false},
                                CarnivalPopupCase{"NotOpen", true, 2, false, false, false},
                                CarnivalPopupCase{"NoStreet", true, -1, false, true, false},
                                CarnivalPopupCase{"CarnivalOff", false, 2, false, true, false}),
              [](const auto& row) { return row.param.name; });

TEST_F(FeaturesTest, TheChallengesFirstTimeFlagClearsAFrameLaterOnlyForAnOpenChallenge) {
  BuildAndShow();
  Global::set_cityIDForEnableChallenge(2);
  Global::set_ChallengeFirstTime(true);
  // Started while the challenge is still closed: the flag survives two steps, which is longer than
  // the one step that clears it in the second half.
  contracts::Get<contracts::CityMapLive>().StartDisableCityNameOnCityChallenge();
  Step(2);
  EXPECT_TRUE(Global::ChallengeFirstTime()) << "not open";
  Global::isChallangeUnlocked[2] = true;
  contracts::Get<contracts::CityMapLive>().StartDisableCityNameOnCityChallenge();
  // Still set right after the start, so the clearing really waits for the next step and code
  // running in the same frame can still read the flag.
  EXPECT_TRUE(Global::ChallengeFirstTime());
  Step();
  EXPECT_FALSE(Global::ChallengeFirstTime());
}

TEST_F(FeaturesTest, TheQuestPopupIsNotQueuedWhileTheQuestsScreenShows) {
  Global::set_isDailyQuestGeneralOnBoardingDone(true);
  BuildAndShow();
  PopUpManager::set_IsDailyQuestEnabledForUser(false);
  // The same call is made twice with only this answer changed, so the open screen is the single
  // reason why the popup is not queued the first time.
  quests->screenShown = true;
  map->ShowQuestUIOnRefresh();
  EXPECT_FALSE(PopUpManager::IsDailyQuestEnabledForUser());
  quests->screenShown = false;
  map->ShowQuestUIOnRefresh();
  EXPECT_TRUE(PopUpManager::IsDailyQuestEnabledForUser());
}

// --- The chef events' checks on the map ------------------------------------------------------------------------------

TEST_F(FeaturesTest, TheChefEventsAreCheckedOnceTheMapSettlesTheChefChallengeThreeSecondsAfterTheSuperChef) {
  // The map is entered by hand further down instead of through BuildAndShow, because the event
  // canvases and the lesson have to be in place when the entry starts waiting.
  BuildFeatures();
  GameObject* ui = GameObject::Create("EventCanvases");
  map->TsuperChefcanva = Child("SuperChefCanvas", ui)->transform();
  map->TPelbincanvas = Child("PelbinCanvas", ui)->transform();
  // An active child of an event canvas counts as an open view. It is left on for the first two
  // waits and then switched off.
  GameObject* view = Child("View", map->TPelbincanvas->gameObject());
  superChef->icon = Hidden(Child("SuperChefIcon", ui));
  superChef->active = true;
  tutorial->step = static_cast<int>(InGameBoardingIDs::defaultID);
  // The obstacles are removed one after the other, first the lesson and then the open view. The
  // check count stays at 0 until both are gone.
  tutorial->playing = true;
  host->changeState(StateID::CitySelectionState, false);
  Step(3);
  EXPECT_EQ(superChef->checks, 0) << "not while a lesson plays";
  tutorial->playing = false;
  Step(3);
  EXPECT_EQ(superChef->checks, 0) << "not while a view of either event is open";
  view->SetActive(false);
  Step(3);
  EXPECT_EQ(superChef->checks, 1);
  EXPECT_FALSE(superChef->icon->activeSelf()) << "online the event shows itself";
  // Together the two waits make 3.5 seconds, with the boundary of 3 seconds inside the second one:
  // no check after 2.5 seconds, one after that. The super chef's count of 1 at the end shows that
  // it was not checked again meanwhile.
  engine().StepSeconds(2.5f, 0.1f);
  EXPECT_EQ(pelbin->checks, 0);
  engine().StepSeconds(1.0f, 0.1f);
  EXPECT_EQ(pelbin->checks, 1);
  EXPECT_EQ(superChef->checks, 1);
}

TEST_F(FeaturesTest, OfflineAnActiveSuperChefEventStillShowsItsIcon) {
  // Set before the map is entered. The check is still made offline, but the event does not show
  // itself then, so the map has to switch the icon on.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  BuildFeatures();
  superChef->icon = Hidden(Child("SuperChefIcon", GameObject::Create("Icons")));
  superChef->active = true;
  tutorial->step = static_cast<int>(InGameBoardingIDs::defaultID);
  host->changeState(StateID::CitySelectionState, false);
  Step(3);
  EXPECT_EQ(superChef->checks, 1);
  EXPECT_TRUE(superChef->icon->activeSelf());
}

// --- Countdowns at fixed clocks -------------------------------------------------------------------------------------

struct DailyBonusCase {
  // The saved claim time lies this many seconds before the fixed clock. The other columns are the
  // text, the bar and the button right after the start, and whether the countdown is over one pass
  // later.
  std::string name;
  int secondsSinceClaim;
  bool aboveDefault;  // the street's bonus has grown past its default amount
  std::string text;
  float bar;
  bool claimButton;
  bool ends;
};

class DailyBonusCountdownTest : public FeaturesTest, public kitchenkit::WithCase<DailyBonusCase> {};

KITCHEN_TEST_P(DailyBonusCountdownTest, WritesTheTimeLeftAndEndsByTheStreetsBonus) {
  const DailyBonusCase& c = GetParam();
  Unlock(1);
  // One level with three stars is enough to lift the street's bonus above its default amount.
  if (c.aboveDefault) SetStars(1, {3});
  BuildAndShow();
  // The claim time is stored as text, so the test writes it the same way and the countdown has to
  // read it back.
  Global::dailyBonusTimer[1] = (clock->now - engine::TimeSpan::FromSeconds(c.secondsSinceClaim)).ToString();
  map->isDailyBonustimerRunning[1] = true;
  // StartCountdownOnce returns false when that street's countdown already runs, so the assertion
  // also shows that the entry left none behind. The first pass runs during the start, which is why
  // the text and the bar can be read at once.
  ASSERT_TRUE(map->StartCountdownOnce(CitySelectionState::kDailyBonusCountdown, 1, map->StartDailyBonusTimer(1)));
  EXPECT_EQ(map->stats.dailyBonusTimer->text(), c.text);
  EXPECT_NEAR(map->stats.dailyBonusTimerProgressBar->fillAmount(), c.bar, 0.001f);
  EXPECT_EQ(map->stats.dailyBonusClaimButton->activeSelf(), c.claimButton);
  // Gives the countdown one more pass, which is when a finished one ends and drops out of the
  // running list.
  engine().StepSeconds(1.1f, 0.1f);
  EXPECT_EQ(map->IsCountdownRunning(CitySelectionState::kDailyBonusCountdown, 1), !c.ends);
}

KITCHEN_CASES(Rows, DailyBonusCountdownTest,
              kitchenkit::Cases(DailyBonusCase{"RightAfterAClaim", 1, false, "23:59:59", 1.0f / 86400, false, false},
                                DailyBonusCase{"SixHoursIn", 6 * 3600, false, "18:00:00", 0.25f, false, false},
                                DailyBonusCase{"OverAtTheDefaultAmount", 24 * 3600, false, "00:00:00", 0.0f, false,
                                               false},
                                DailyBonusCase{"OverAboveTheDefault", 24 * 3600, true, "00:00:00", 0.0f, true, true}),
              [](const auto& row) { return row.param.name; });

TEST_F(FeaturesTest, ClaimingAgainWhileTheCountdownRunsKeepsOneCopy) {
  Unlock(1);
  BuildAndShow();
  Global::cityID = 1;
  map->OnClickDailyBonusClaimButton();
  EXPECT_TRUE(map->IsCountdownRunning(CitySelectionState::kDailyBonusCountdown, 1));
  // Past the 24 hours, so the bonus can be claimed again, while the countdown of the first claim
  // is still listed because the engine has not been stepped.
  clock->now += engine::TimeSpan::FromHours(25);
  map->OnClickDailyBonusClaimButton();
  EXPECT_FALSE(map->StartCountdownOnce(CitySelectionState::kDailyBonusCountdown, 1, map->StartDailyBonusTimer(1)))
      << "a second copy is refused";
  // Stopping the one copy leaves the text still: nothing else counts.
  map->StopCountdown(CitySelectionState::kDailyBonusCountdown, 1);
  // The text is blanked and the clock moved on, so any copy still running would write a new time
  // within the two seconds below.
  map->stats.dailyBonusTimer->set_text("");
  clock->now += engine::TimeSpan::FromHours(1);
  engine().StepSeconds(2.0f, 0.1f);
  EXPECT_EQ(map->stats.dailyBonusTimer->text(), "");
}

TEST_F(FeaturesTest, ALocationDiscountPastItsEightHoursEndsOnTheNextPass) {
  PlayerExperience::set_PL(10);
  Global::isDiscountAvailableForCity = true;
  // Ten seconds past the eight hours, so the discount is already over when the map is entered. The
  // tag still appears at first, because the countdown notices the end only on its next pass.
  Global::set_LocationDiscountStartTime(
      (clock->now - engine::TimeSpan::FromHours(8) - engine::TimeSpan::FromSeconds(10)).ToString());
  BuildFeatures();
  // These objects must exist before the map is entered, since the entry shows the tag and starts
  // the countdown that later hides it.
  map->forSaleDiscountTag = Child("DiscountTag", mapCanvas);
  map->cityUnlockPopUpDiscountTimer = Add<ui::Text>("DiscountTimerText", mapCanvas);
  host->changeState(StateID::CitySelectionState, false);
  EXPECT_TRUE(map->forSaleDiscountTag->activeSelf());
  engine().StepSeconds(1.1f, 0.1f);
  EXPECT_FALSE(map->forSaleDiscountTag->activeSelf());
  EXPECT_FALSE(map->cityUnlockPopUpDiscountTimerObject->activeSelf());
  // Ending also clears the saved start time and marks the discount as expired, so that a later
  // entry does not take the old start time for a running discount.
  EXPECT_TRUE(Global::LocationDiscountStartTime().empty());
  EXPECT_TRUE(Global::IsLocationDiscountTimerExpired());
}

TEST_F(FeaturesTest, APayerWaitsForThePayersPriceOfTheEarlyUnlock) {
  Texts({{"EarlyUnlock_Confirm_Description", "Open it for $ coins and # gems?"}});
  BuildAndShow();
  GameObject* ui = GameObject::Create("EarlyUnlockCanvas");
  map->earlyUnlock.earlyUnlock_UI = Hidden(Child("EarlyUnlock_UI", ui));
  map->earlyUnlock.conformationPopupText = Add<ui::Text>("Confirm", ui);
  map->earlyUnlock.IAP_AmountText = Add<ui::Text>("Price", ui);
  // The kind of payer is set before the popup opens, because it decides which of the two prices
  // the popup waits for.
  store->payer = contracts::TypeOfPayer::Payer;
  map->OpenEarlyUnlockPopup(true);
  // The $ in the text becomes the coins, 70000, and the # the gems, 30. This text is complete at
  // once; only the price has to be waited for.
  EXPECT_EQ(map->earlyUnlock.conformationPopupText->text(), "Open it for 70000 coins and 30 gems?");
  // The other group's price arrives first and must not be used as a substitute. The label stays
  // blank until the payer's own price is there, and is then filled without opening the popup
  // again.
  CitySelectionState::IAP_NonPayer = "$2.99";
  Step(2);
  EXPECT_EQ(map->earlyUnlock.IAP_AmountText->text(), "");
  CitySelectionState::IAP_Payer = "$4.99";
  Step(2);
  EXPECT_EQ(map->earlyUnlock.IAP_AmountText->text(), "$4.99");
}

}  // namespace
}  // namespace citymap_test
