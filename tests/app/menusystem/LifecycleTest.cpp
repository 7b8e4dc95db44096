// Focus, pause and quit of the app as the host answers them.

#include <gtest/gtest.h>

#include "MenuSystemTestSupport.h"
#include "app/sound/SoundState.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/Leagues.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelScreen.h"
#include "contracts/LevelSession.h"
#include "contracts/Plugins.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/core/Scene.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"

using namespace menusystem_test;
using S = StateID;

namespace {

// Drives the menu host through focus, pause and quit, and checks what it leaves in fakes, globals
// and audio. The tests put the host on a screen, register fakes behind the contracts it consults,
// fire an engine event or start the online-check coroutine, and step frames until the effects are
// visible. Fakes that share the journal also show the order of calls. The table tests rebuild the
// fixture for each row, because rows change globals, preferences and services that the next row
// must not inherit.
class LifecycleTest : public MenuSystemTest {
 protected:
  void SetUp() override {
    MenuSystemTest::SetUp();
    // This frame counts towards the session time: the quit test expects its 1/60 s on top of the
    // frames it steps itself.
    Step();  // the host starts
  }

 public:
  // A level in progress whose every popup is closed: losing focus pauses it.
  void PlayALevel() {
    // The table rows reach this state through a LifecycleTest reference from inside a derived test
    // class. C++ does not allow protected access that way, so this method and the fields below
    // have to be public.
    Screens({S::InGameState, S::PauseMenuState});
    host->changeState(S::InGameState, false);
    level = Provide<contracts::LevelScreen>(std::make_shared<FakeInGame>());
    level->overlay = Object("Overlay");
    // The overlay starts hidden because a visible one blocks the pause; one table row turns it
    // back on to show that.
    level->overlay->SetActive(false);
    session = Provide<contracts::LevelSession>(std::make_shared<FakeGameManager>());
    // One object answers for four contracts, so a row can open any of these popups through the
    // single popups pointer. The contracts are still registered separately, which lets a row
    // remove just Leagues.
    popups = Provide<contracts::ExtraTimeBooster, contracts::Leagues, contracts::DailyChallenge, contracts::SuperChef>(
        std::make_shared<FakeLevelPopups>());
  }

  std::shared_ptr<FakeInGame> level;
  std::shared_ptr<FakeGameManager> session;
  std::shared_ptr<FakeLevelPopups> popups;
};

// The first row is the control, where the pause is clicked once. Every other row changes one
// condition from that state and expects no click, so a failure names the condition that was
// ignored.
TEST_F(LifecycleTest, LosingFocusPausesALevelOnlyWhenNothingElseHoldsIt) {
  struct Case {
    const char* name;
    std::function<void(LifecycleTest&)> arrange;
    int pauses;
  };
  // The last row opens nothing: it removes the Leagues service. The host must then leave the level
  // unpaused, so an absent service has the same result here as an open quit popup.
  const Case cases[] = {
      {"a plain level", [](LifecycleTest&) {}, 1},
      {"the pause screen is already up", [](LifecycleTest& t) { t.host->changeState(S::PauseMenuState, false); }, 0},
      {"the level's overlay is shown", [](LifecycleTest& t) { t.level->overlay->SetActive(true); }, 0},
      {"the level may not be interrupted", [](LifecycleTest& t) { t.session->interruptable = false; }, 0},
      {"the demo level", [](LifecycleTest&) { engine::PlayerPrefs::SetInt("OpenDemoLevel", 1); }, 0},
      {"super-chef mode", [](LifecycleTest&) { Global::isSuperChefGameMode = true; }, 0},
      {"the extra-time offer is open", [](LifecycleTest& t) { t.popups->boosterPopup = Object("Booster"); }, 0},
      {"the mini store is open", [](LifecycleTest& t) { t.host->miniStoreOuterBG = Object("MiniStore"); }, 0},
      {"a daily-challenge popup is open", [](LifecycleTest& t) { t.popups->dailyChallengePopup = true; }, 0},
      {"the extra-life offer is open", [](LifecycleTest& t) { t.popups->extraLifePopup = Object("ExtraLife"); }, 0},
      {"the league's quit popup is open", [](LifecycleTest& t) { t.popups->leagueQuitPopup = Object("LeagueQuit"); },
       0},
      {"no league booster in the scene", [](LifecycleTest& t) { t.engine().RemoveService<contracts::Leagues>(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once before the body and will run TearDown once after
    // it. Tearing down first and setting up again keeps the calls paired while giving each row a
    // fresh host.
    TearDown();
    SetUp();
    PlayALevel();
    // Runs after PlayALevel because the rows modify the level, session and popups it has just
    // created.
    c.arrange(*this);
    // Cleared first, so that a paused listener after the focus loss can only come from handling
    // that event.
    engine::AudioListener::set_pause(false);

    engine().SetFocus(false);
    // The FakeInGame is new for each row, so its click count is the row's own and needs no
    // subtraction.
    EXPECT_EQ(level->pauseClicks, c.pauses);
    EXPECT_TRUE(engine::AudioListener::pause());  // audio pauses in every case
  }
}

TEST_F(LifecycleTest, FocusEventsReachTheirListeners) {
  std::vector<bool> seen;
  // The listener stores each value it is handed, so the comparison below checks the number of
  // calls, their order and the flag together.
  MenuSystem::OnGameFocus += [&seen](bool focused) { seen.push_back(focused); };
  engine().SetFocus(false);
  engine().SetFocus(true);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(LifecycleTest, RegainedFocusRechecksTheConnectionAndThenTheScreensMusic) {
  SoundManager* sound = AddSoundManager();
  auto& fake = engine::HttpService::Install(engine()).UseFakeTransport();
  // The reply is held back for 90 frames, which leaves a window where the request is out but the
  // check is not finished.
  fake.AddReply(MenuSystem::TimeServiceUrl(), {.status = 200, .delayFrames = 90});
  // Both flags start at the opposite of what the focus gain should leave, so the expectations
  // right after it prove that they were changed.
  ConnectionCheck::isInternetConnectionChecked = true;
  engine::AudioListener::set_pause(true);
  engine::LogCapture log;

  // No frame is stepped before the next expectations: unpausing, clearing the checked flag,
  // logging and sending the request must all happen within this call.
  engine().SetFocus(true);
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_FALSE(ConnectionCheck::isInternetConnectionChecked);
  EXPECT_TRUE(log.Contains("[Ads][ServerTimeFetched]"));
  ASSERT_EQ(fake.requests().size(), 1u);

  // The music waits for the speed check, however long it takes.
  Step(80, 1.0f / 32);
  // 80 frames have passed and the reply needs 90, so the music must still be silent. The next 20
  // frames bring the total to 100 and take it past the reply.
  EXPECT_FALSE(sound->bgMusicSource->isPlaying());
  Step(20, 1.0f / 32);
  EXPECT_TRUE(ConnectionCheck::isInternetConnectionChecked);
  EXPECT_TRUE(sound->bgMusicSource->isPlaying());
  EXPECT_EQ(sound->bgMusicSource->clip(), sound->ClipAt(0));  // BG_MUSIC_MAIN
}

// Two overlapping focus gains must not do the follow-up work twice. The first run has already sent
// its request when it is replaced, so two requests go out, but only the surviving run gets as far
// as asking for the server time.
TEST_F(LifecycleTest, ASecondFocusGainReplacesTheRunningChecks) {
  auto& fake = engine::HttpService::Install(engine()).UseFakeTransport();
  fake.AddReply(MenuSystem::TimeServiceUrl(), {.status = 200, .delayFrames = 30});
  auto sessionLink = Provide<contracts::Session>(std::make_shared<FakeSession>());

  engine().SetFocus(true);
  // Five frames are fewer than the reply's 30, so the first check is still waiting when the second
  // focus gain arrives.
  Step(5);
  engine().SetFocus(true);
  Step(120, 1.0f / 30);
  EXPECT_EQ(fake.requests().size(), 2u);
  EXPECT_EQ(sessionLink->serverTimeRequests, 1);
}

// Calls the coroutine directly instead of going through a focus event, so each row tests just the
// choice of music for a screen.
TEST_F(LifecycleTest, OnlineCheckMusicFollowsTheScreen) {
  struct Case {
    const char* name;
    S screen;
    bool coolDown;
    bool raceShown;
    const char* source;  // "bg", "party", "race" or "" (nothing plays)
    // Index of the expected clip in the sound manager. It is compared only when a source should
    // play, so the casino row's 0 has no meaning.
    int slot;
  };
  const Case cases[] = {
      {"pause screen", S::PauseMenuState, false, false, "bg", 1},
      {"converter in its cool-down", S::SlotMachineState, true, false, "party", 68},
      {"converter", S::SlotMachineState, false, false, "party", 130},
      {"casino", S::CasinoState, false, false, "", 0},
      {"city map", S::CitySelectionState, false, false, "bg", 0},
      {"city map with the race screen up", S::CitySelectionState, false, true, "race", 164},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SoundManager* sound = AddSoundManager();
    Screens({c.screen});
    host->changeState(c.screen, false);
    // The cool-down is read from the preferences, and it alone separates the two converter rows:
    // same screen and source, but clip 68 instead of 130.
    if (c.coolDown) engine::PlayerPrefs::SetInt("IsCoolDownPeriodOn", 1);
    // Returns null unless the row sets a screen. That is how the plain city map row keeps the
    // normal background music while the other one switches to the race source.
    struct Race : contracts::RaceEvent {
      engine::GameObject* screen = nullptr;
      engine::GameObject* mainScreen() override { return screen; }
    };
    auto race = Provide<contracts::RaceEvent>(std::make_shared<Race>());
    if (c.raceShown) race->screen = Object("RaceMain");
    // Marks the speed check as done, because the music waits for it and no time-service reply is
    // prepared here.
    ConnectionCheck::isInternetConnectionChecked = true;

    host->StartCoroutine(host->startOnlineCheckAfterDataFetch());
    // A default frame is 1/60 s, so 70 of them give the coroutine a little over one second to
    // finish.
    Step(70);
    engine::AudioSource* sources[] = {sound->bgMusicSource.get(), sound->partyBusBgSource.get(),
                                      sound->raceBgScore.get()};
    const char* names[] = {"bg", "party", "race"};
    for (int i = 0; i < 3; ++i) {
      // Converted to std::string so that the text is compared; two const char pointers would
      // compare addresses. All three sources are checked, so a second one playing by mistake fails
      // too.
      const bool expected = std::string(c.source) == names[i];
      EXPECT_EQ(sources[i]->isPlaying(), expected) << names[i];
      if (expected) {
        EXPECT_EQ(sources[i]->clip(), sound->ClipAt(c.slot));
      }
    }
  }
}

// Repeats the music check in a scene of another name, which builds its own host and sound manager.
// The source must stay silent although the connection is already marked as checked.
TEST_F(LifecycleTest, NoMusicFromTheOnlineCheckInTheMergeScene) {
  engine::SceneManager::RegisterScene("MergeEventScene", [] {
    engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->SetUpDefaults();
  });
  engine::SceneManager::LoadScene("MergeEventScene");
  // Gives the loaded scene frames to come up before its instances are looked up.
  Step(2);
  ConnectionCheck::isInternetConnectionChecked = true;
  // The coroutine has to run on the host made by the new scene, not on the fixture's host from
  // before the load.
  MenuSystem* merge = MenuSystem::instance();
  merge->StartCoroutine(merge->startOnlineCheckAfterDataFetch());
  Step(70);
  EXPECT_FALSE(SoundManager::instance()->bgMusicSource->isPlaying());
}

// Runs the check twice on the city map. The first pass does everything; the second shows which
// steps are skipped when a request is running or the challenge is already enabled.
TEST_F(LifecycleTest, OnlineCheckRefreshesTheCityMapsOffersAndAds) {
  Screens({S::CitySelectionState});
  host->changeState(S::CitySelectionState, false);
  auto sessionLink = Provide<contracts::Session>(std::make_shared<FakeSession>());
  sessionLink->offer = true;
  auto swrve = Provide<contracts::Analytics>(std::make_shared<FakeSwrve>());
  swrve->starterPack = static_cast<int>(contracts::StarterPackType::var_old_starter_pack);
  auto seasonal = Provide<contracts::SeasonalEvent>(std::make_shared<FakeSeasonal>());
  auto cityMap = Provide<contracts::CityMapLive>(std::make_shared<FakeCityMap>());
  // The city map and the ads write to the same journal, so the comparison also fixes their order:
  // the offer button and the challenge come before the ad refresh.
  cityMap->journal = &journal;
  struct Pitch : contracts::Offers {
    int checks = 0;
    void CheckOfferPackTriggerCondition() override { ++checks; }
  };
  auto pitch = Provide<contracts::Offers>(std::make_shared<Pitch>());
  auto ads = Provide<contracts::Ads>(std::make_shared<FakeAds>());
  ads->journal = &journal;
  // Chooses the street whose challenge flag is consulted; the second pass sets isChallengeEnabled
  // at this same index, 4.
  Global::set_cityIDForEnableChallenge(4);
  ConnectionCheck::isInternetConnectionChecked = true;
  // Drops whatever the screen change and the setup wrote, so the journal holds the coroutine's
  // calls alone.
  journal.clear();

  host->StartCoroutine(host->startOnlineCheckAfterDataFetch());
  Step(70);
  EXPECT_EQ(sessionLink->serverTimeRequests, 1);
  EXPECT_EQ(seasonal->startChecks, 1);
  EXPECT_EQ(pitch->checks, 1);
  EXPECT_EQ(journal,
            (Journal{"city EnableOfferButton", "city CheckChallengeTrigger", "city settingChallengeUI", "ads capped"}));

  // A request already under way is not started twice; an enabled challenge is not re-checked.
  sessionLink->running = true;
  Global::isChallengeEnabled[4] = true;
  journal.clear();
  host->StartCoroutine(host->startOnlineCheckAfterDataFetch());
  Step(70);
  // The count is still 1 from the first pass, so the second pass added no request.
  EXPECT_EQ(sessionLink->serverTimeRequests, 1);
  EXPECT_EQ(journal, (Journal{"city EnableOfferButton", "ads capped"}));
}

// Every row expects the capped-ad refresh. A status request follows it only when the screen's own
// condition holds: 0 for the result screen, 1 for the store and 2 for the exterior upgrade.
TEST_F(LifecycleTest, OnlineCheckAsksForTheAdOfTheScreen) {
  struct Case {
    S screen;
    bool shownOnResult;
    // The value -1 means that no item is waiting for an ad. The exterior rows show that both an
    // item and a started upgrade are needed, since either one alone yields just the refresh.
    int exteriorItem;
    bool upgradeStarted;
    Journal expected;
  };
  const Case cases[] = {
      {S::LevelResultState, true, -1, false, {"ads capped", "ads status 0"}},
      {S::LevelResultState, false, -1, false, {"ads capped"}},
      {S::StoreMenuState, false, -1, false, {"ads capped", "ads status 1"}},
      {S::ExteriorUpgradeState, false, 2, true, {"ads capped", "ads status 2"}},
      {S::ExteriorUpgradeState, false, 2, false, {"ads capped"}},
      {S::ExteriorUpgradeState, false, -1, true, {"ads capped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.screen));
    TearDown();
    SetUp();
    Screens({c.screen});
    host->changeState(c.screen, false);
    auto ads = Provide<contracts::Ads>(std::make_shared<FakeAds>());
    ads->journal = &journal;
    ads->shownOnResult = c.shownOnResult;
    ads->itemForExterior = c.exteriorItem;
    struct Upgrades : contracts::UpgradeCatalogue {
      bool started = false;
      // Answers yes for city 3 and item 2 only, so the status 2 row also proves that the host
      // passes the current city and the ad's own item, in that order.
      bool isExteriorUpgradeStarted(int city, int item) override { return started && city == 3 && item == 2; }
    };
    // Provide hands back the registered fake, so the flag can be set on it in the same statement.
    Provide<contracts::UpgradeCatalogue>(std::make_shared<Upgrades>())->started = c.upgradeStarted;
    Global::cityID = 3;
    ConnectionCheck::isInternetConnectionChecked = true;
    journal.clear();
    host->StartCoroutine(host->startOnlineCheckAfterDataFetch());
    Step(70);
    EXPECT_EQ(journal, c.expected);
  }
}

// Gives the host an offer, a loading cover, a running timer and an ad button, then runs the check
// without a network. Each starts in the state that must be undone, so an untouched one fails its
// expectation.
TEST_F(LifecycleTest, OfflineCheckTakesDownWhatNeedsTheNetwork) {
  Screens({S::LevelSelectionState});
  host->changeState(S::LevelSelectionState, false);
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  auto sessionLink = Provide<contracts::Session>(std::make_shared<FakeSession>());
  sessionLink->offer = true;
  auto swrve = Provide<contracts::Analytics>(std::make_shared<FakeSwrve>());
  swrve->starterPack = static_cast<int>(contracts::StarterPackType::var_old_starter_pack);
  auto levelMap = Provide<contracts::LevelMapStatics>(std::make_shared<FakeLevelMap>());
  levelMap->journal = &journal;
  struct Store : contracts::Store {
    std::vector<engine::Ref<engine::GameObject>> offers;
    engine::GameObject* cover = nullptr;
    bool timerStarted = true;
    // Returned by reference, so the host empties the list the test looks at and not a copy.
    std::vector<engine::Ref<engine::GameObject>>& offerStackList() override { return offers; }
    engine::GameObject* thanksGivingLoadingScreen() override { return cover; }
    void set_isOperationTimerStart(bool value) override { timerStarted = value; }
  };
  auto store = Provide<contracts::Store>(std::make_shared<Store>());
  // This reference is separate from the store's list. It turns false only when the object itself
  // is destroyed, so the test can tell destruction from mere removal from the list.
  engine::Ref<engine::GameObject> offer = Object("Offer");
  store->offers = {offer, Object("Offer2")};
  store->cover = Object("StoreLoading");
  auto ads = Provide<contracts::Ads>(std::make_shared<FakeAds>());
  ads->journal = &journal;
  // The button hangs under a parent because the host is expected to hide the parent, and that is
  // the object checked below.
  auto* adParent = Object("CappedTv");
  ads->button = Object("Button", adParent);
  ConnectionCheck::isInternetConnectionChecked = true;
  journal.clear();

  host->StartCoroutine(host->startOnlineCheckAfterDataFetch());
  Step(70);
  EXPECT_FALSE(offer);  // destroyed
  EXPECT_TRUE(store->offers.empty());
  EXPECT_EQ(journal, (Journal{"level EnableOfferButton"}));  // and no ad refresh offline
  EXPECT_FALSE(adParent->activeSelf());
  EXPECT_FALSE(store->cover->activeSelf());
  EXPECT_FALSE(store->timerStarted);
  // The session has an offer, yet offline the host must not ask for the server time at all.
  EXPECT_EQ(sessionLink->serverTimeRequests, 0);
}

// The same services are used for two passes. With the SDK not initialised the host calls init and
// nothing else; once it is initialised it activates the app and then checks the liked popup.
TEST_F(LifecycleTest, OnlineCheckStartsTheSocialSdkOrLogsTheActivation) {
  struct Plugins : contracts::Plugins {
    // Answers true in both passes, so the SDK's own state is the only thing that differs between
    // them.
    bool initFB() override { return true; }
  };
  struct Facebook : contracts::Social {
    bool initialised = false;
    std::vector<std::string> calls;
    bool IsSdkInitialized() override { return initialised; }
    void ActivateApp() override { calls.push_back("activate"); }
    void InitSdk() override { calls.push_back("init"); }
    void CheckFacebookLikedPopup() override { calls.push_back("liked"); }
    // Recorded although it is not expected: a logout from the check would add an entry and break
    // the comparison below.
    void OnClickConfirmFBLogout() override { calls.push_back("logout"); }
  };
  struct Store : contracts::Store {
    int checks = 0;
    void CheckTwitterFollowed() override { ++checks; }
  };
  Provide<contracts::Plugins>(std::make_shared<Plugins>());
  auto store = Provide<contracts::Store>(std::make_shared<Store>());
  auto facebook = Provide<contracts::Social>(std::make_shared<Facebook>());
  ConnectionCheck::isInternetConnectionChecked = true;
  for (bool initialised : {false, true}) {
    facebook->initialised = initialised;
    host->StartCoroutine(host->startOnlineCheckAfterDataFetch());
    Step(70);
  }
  EXPECT_EQ(facebook->calls, (std::vector<std::string>{"init", "activate", "liked"}));
  // One check per pass, so the Twitter step does not depend on the state of the Facebook SDK.
  EXPECT_EQ(store->checks, 2);
}

// Pausing must silence the game in every row. Resuming lifts the pause only in the plain row; in
// the others both the listener and the background source must stay silent.
TEST_F(LifecycleTest, ResumeRestartsTheMusicUnlessSomethingElseOwnsTheSound) {
  struct Case {
    const char* name;
    std::function<void(LifecycleTest&)> arrange;
    bool resumes;
  };
  const Case cases[] = {
      {"plain", [](LifecycleTest&) {}, true},
      {"a content download is counted", [](LifecycleTest&) { Game::downloadCounter = 1; }, false},
      {"casino",
       [](LifecycleTest& t) {
         t.Screens({S::CasinoState});
         t.host->changeState(S::CasinoState, false);
       },
       false},
      {"converter",
       [](LifecycleTest& t) {
         t.Screens({S::SlotMachineState});
         t.host->changeState(S::SlotMachineState, false);
       },
       false},
      {"a rewarded ad is in flight",
       [](LifecycleTest& t) {
         auto ads = t.Provide<contracts::Ads>(std::make_shared<FakeAds>());
         ads->journal = &t.journal;
         ads->inFlight = true;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SoundManager* sound = AddSoundManager();
    // Music is started before the row is arranged, so there is something to pause and, in the
    // plain row, something to bring back.
    sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
    c.arrange(*this);

    engine().SetPaused(true);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_FALSE(sound->bgMusicSource->isPlaying());
    engine().SetPaused(false);
    // Negated because the row says whether sound resumes, while the listener reports whether it is
    // paused.
    EXPECT_EQ(!engine::AudioListener::pause(), c.resumes);
    EXPECT_EQ(sound->bgMusicSource->isPlaying(), c.resumes);
  }
}

// Checks the totals a quit settles: sourced currency and stars go back to zero, and the earned XP
// is recomputed from the level's start.
TEST_F(LifecycleTest, QuitClosesTheRunsBooks) {
  Global::gcSourced = "coins";
  Global::pcSourced = "pack";
  Global::set_totalXPEarned(120);
  Global::totalXPAtLevelStart = 100;  // the total when the level began
  // A decoy: the right result is 120 - 100 = 20, while wrongly subtracting this value would give
  // 90.
  Global::earnedXP = 30;              // the earnings of an earlier leave: no start value
  Global::earnedStars = 4;
  Step(4, 0.5f);

  engine().Quit();
  // These two are strings, so the reset value is the text 0 and not an empty string.
  EXPECT_EQ(Global::gcSourced, "0");
  EXPECT_EQ(Global::pcSourced, "0");
  EXPECT_EQ(Global::earnedXP, 20);
  EXPECT_EQ(Global::earnedStars, 0);
  // Four frames of 0.5 s make 2.0, and the frame stepped in SetUp adds 1/60.
  EXPECT_FLOAT_EQ(Global::CurrentSessionTime(), 2.0f + 1.0f / 60);
}

// The host is in a level, where a quit would normally be reported. An empty event list therefore
// shows that street 24 is what suppresses the report, and the city falls back to the latest played
// one, 7.
TEST_F(LifecycleTest, QuittingOnTheFestivalStreetReturnsToTheLastNormalStreet) {
  Screens({S::InGameState});
  host->changeState(S::InGameState, false);
  auto analytics = Provide<contracts::Analytics>(std::make_shared<FakeAnalytics>());
  Global::set_LatestPlayedCityID(7);
  Global::cityID = 24;

  engine().Quit();
  EXPECT_EQ(Global::cityID, 7);
  EXPECT_TRUE(analytics->events.empty());  // a festival level is not reported as abandoned
}

// Quits from a level under different modes and compares the events sent, their Firebase details
// and the globals left behind. In this table the level-complete report goes with Firebase event
// 255, and rows with event 256 set the event status instead.
TEST_F(LifecycleTest, QuittingALevelReportsItAbandoned) {
  struct Case {
    const char* name;
    std::function<void(LifecycleTest&)> arrange;
    std::vector<int> events;
    // Firebase events with the event name, milestone and level they carried.
    std::vector<std::tuple<int, Global::LimitedTypeEventName, int, int>> firebase;
    bool levelReport;
  };
  using L = Global::LimitedTypeEventName;
  // The challenge row expects level 6 because the session's challengeLevel is 5 and the report is
  // one higher. The last row sends two events: StarHaul with milestone 0, as no highest milestone
  // was set, and SuperChef with milestone 3 and its own level number, 4.
  const Case cases[] = {
      {"a plain level", [](LifecycleTest&) {}, {69, 168}, {{255, L::Carnival, 0, 0}}, true},
      {"a challenge level",
       [](LifecycleTest&) {
         Global::isChallengeEnabled[3] = true;
         Global::isChallangeUnlocked[3] = true;
       },
       {78, 168},
       {{256, L::Carnival, 0, 6}},
       false},
      {"the street's own level while its challenge runs",
       [](LifecycleTest& t) {
         Global::isChallengeEnabled[3] = true;
         Global::isChallangeUnlocked[3] = true;
         // The challenge flags match the row before; this click alone turns the expected result
         // back into that of a plain level.
         t.Provide<contracts::CityMapStatics>(std::make_shared<FakeCityStatics>())->playButtonClicked = true;
       },
       {69, 168},
       {{255, L::Carnival, 0, 0}},
       true},
      {"a seasonal-event level",
       [](LifecycleTest& t) {
         auto seasonal = t.Provide<contracts::SeasonalEvent>(std::make_shared<FakeSeasonal>());
         seasonal->running = true;
         seasonal->clicked = 1;
       },
       {78, 168},
       {{255, L::Carnival, 0, 0}},
       true},
      {"while the star-collect timer runs",
       [](LifecycleTest& t) {
         auto stars = t.Provide<contracts::StarCollectEvent>(std::make_shared<FakeStarCollect>());
         stars->timer = true;
         stars->highestMilestone = 2;
         Global::set_levelNoForAnalytics(11);
       },
       {69, 168},
       {{256, L::StarHaul, 2, 11}},
       false},
      {"a super-chef level with the star-collect timer",
       [](LifecycleTest& t) {
         auto stars = t.Provide<contracts::StarCollectEvent>(std::make_shared<FakeStarCollect>());
         stars->timer = true;
         Global::isSuperChefGameMode = true;
         Global::set_SuperChefMilestone3Collected(true);
         Global::set_superChefLevelNo(4);
         Global::set_levelNoForAnalytics(11);
       },
       {69, 168},
       {{256, L::StarHaul, 0, 11}, {256, L::SuperChef, 3, 4}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Screens({S::InGameState});
    host->changeState(S::InGameState, false);
    // The level-complete report is the analytics contract's too: one fake
    // records both.
    struct Viz : FakeAnalytics {
      int reports = 0;
      // Starts at -1, so the 0.0 expected later must have come from a real call.
      double coinsSourced = -1;
      void Track_LevelComplete_Event(double coins) override {
        ++reports;
        coinsSourced = coins;
      }
    };
    auto viz = Provide<contracts::Analytics>(std::make_shared<Viz>());
    auto analytics = viz;
    auto levelSession = Provide<contracts::LevelSession>(std::make_shared<FakeGameManager>());
    // The 35 coins must show up in the level result but not in the report, which expects 0 for an
    // abandoned level.
    levelSession->coins = 35;
    levelSession->challengeLevel = 5;
    // Set before the row is arranged; the challenge rows switch on the flags at this index, 3.
    Global::cityID = 3;
    c.arrange(*this);
    engine::LogCapture log;

    engine().Quit();
    EXPECT_EQ(analytics->events, c.events);
    // An ASSERT, because the loop below indexes the recorded events by the expected count and
    // would read past the end of a shorter list.
    ASSERT_EQ(analytics->firebase.size(), c.firebase.size());
    for (size_t i = 0; i < c.firebase.size(); ++i) {
      const auto& [event, kind, milestone, levelNo] = c.firebase[i];
      EXPECT_EQ(analytics->firebase[i].event, event);
      if (event == 256) {
        EXPECT_EQ(analytics->firebase[i].limitedTypeEventName, kind);
        EXPECT_EQ(analytics->firebase[i].mileStone_cleared, milestone);
        EXPECT_EQ(analytics->firebase[i].level, levelNo);
      }
    }
    EXPECT_EQ(viz->reports, c.levelReport ? 1 : 0);
    // The abandoned level paid nothing, whatever it had collected.
    if (c.levelReport) {
      EXPECT_EQ(viz->coinsSourced, 0.0);
    }
    if (c.levelReport) {
      EXPECT_EQ(Global::levelResultValue, Global::LevelResultValue::Abandon);
      EXPECT_EQ(Global::coinsEarned_LevelResult, 35);
    } else {
      // Compared as an optional, so a status that was never set fails as well as a wrong one.
      EXPECT_EQ(Global::event_status, std::optional<std::string>("Playing_Level_Abandon"));
      // The expected result is the four-letter text null, not an empty or missing value.
      EXPECT_EQ(Global::event_result, "null");
    }
    EXPECT_TRUE(log.Contains("<color=cyan> [VIZ] Level Abandoned 1"));
  }
}

}  // namespace
