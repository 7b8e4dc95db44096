// The connectivity watch over recording links: the reconnection, the bounded
// server-time retries and starter-pack refreshes, the party-bus timer, and
// the starter-pack rebind from the remote configuration.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/connectivity/ConnectivityLinks.h"
#include "app/connectivity/InternetChecker.h"
#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"

namespace {

using engine::NetworkReachability;

// `reads` counts every lookup, whatever the key, so it equals the number of rebind attempts only
// while each attempt looks up one key. A fetch is merely counted and changes no value.
class FakeRemoteConfig : public IVarWrapper {
 public:
  int fetches = 0;
  int reads = 0;
  std::string starterPack;
  void RequestFetchAndActivate() override { ++fetches; }
  ConfigValue GetValue(std::string_view key) override {
    ++reads;
    return ConfigValue(key == "TRV_NewStarterPack" ? starterPack : std::string());
  }
};

// A request first waits for its gate, as the real one does, so it is not
// running yet in the frame it was started.
class FakeSession : public contracts::Session {
 public:
  // `fetched` is set by the request only if `arrives` is true; otherwise the server time stays
  // unknown however many requests run.
  bool fetched = false;
  bool running = false;
  bool arrives = false;
  int started = 0;
  bool isServerTimeFetched() override { return fetched; }
  bool isRunning() override { return running; }
  engine::Routine GetServerTime() override { return Request(); }

 private:
  engine::Routine Request() {
    ++started;
    // During this frame `running` is still false. The reconnection and the retry step of one round
    // therefore both start a request, which is why a first round counts two.
    co_yield nullptr;
    running = true;
    // Two frames of running after the one-frame gate; the four frames of `Round` cover the whole
    // request.
    co_yield engine::WaitForFrames(2);
    running = false;
    if (arrives) fetched = true;
  }
};

// The offers the checker reaches: the starter-pack offer handler and popup
// handler, each there or not, and the party bus's converter.
class FakeOffers : public contracts::Offers {
 public:
  // The starter-pack offer handler.
  bool handler = false;
  // Counts only while `handler` is true: a pack without its handler is reported as having no
  // cycles.
  bool cycles = false;
  bool cyclesAfterProcess = false;
  int processed = 0;
  bool HasStarterPackOfferHandler() override { return handler; }
  bool HasOfferCycles() override { return handler && cycles; }
  void ProcessStarterPackData() override {
    ++processed;
    // Lets a test imitate data that yields offers once processed. When false, the pack never
    // builds.
    if (cyclesAfterProcess) cycles = true;
  }

  // The starter-pack popup handler.
  bool popupHandler = false;
  bool icons = false;
  int restored = 0;
  int watchAdRefreshes = 0;
  bool HasEventOfferIcons() override { return popupHandler && icons; }
  // Without a popup handler the call has no effect and is not counted, so `restored` tells how
  // often a present handler was reached.
  void OnInternetConnectionRestored() override { restored += popupHandler ? 1 : 0; }
  void RefreshAllWatchAdSlots() override { watchAdRefreshes += popupHandler ? 1 : 0; }

  // The converter.
  bool coolDown = false;
  bool timerRunning = false;
  int timersStarted = 0;
  engine::GameObject* timer = nullptr;
  bool IsCoolDownPeriodOn() override { return coolDown; }
  engine::GameObject* cityMapTimerObj() override { return timer; }
  bool isConverterTimerRunning() override { return timerRunning; }
  engine::Routine RunConverterTimer() override { return Count(); }

 private:
  // Ends at once but leaves `timerRunning` set, as if the timer went on. A test that needs a
  // stopped timer clears the flag itself.
  engine::Routine Count() {
    ++timersStarted;
    timerRunning = true;
    co_return;
  }
};

class RecordingStarterPackHandler : public ::StarterPackFirebaseDataHandler {
 public:
  std::vector<std::string> received;
  // Keeps the text exactly as handed over and processes nothing, so a test can compare the payload
  // byte for byte.
  void ReceiveRemoteData(std::string_view rawJson) override { received.emplace_back(rawJson); }
};

class InternetCheckerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    ::DependencyResolver::ResetForTests();
    engine::Application::ResetForTests();
    remoteConfig = std::make_shared<FakeRemoteConfig>();
    ::DependencyResolver::Register<IVarWrapper>(remoteConfig);
    // Registered below under the base type, because the lookup goes by type and the checker asks
    // for the base handler. The typed pointer is kept for reading what was received.
    starterPackHandler = std::make_shared<RecordingStarterPackHandler>();
    ::DependencyResolver::Register<::StarterPackFirebaseDataHandler>(
        std::shared_ptr<::StarterPackFirebaseDataHandler>(starterPackHandler));
    session = std::make_shared<FakeSession>();
    engine().SetService<contracts::Session>(session);
  }
  void TearDown() override {
    ::DependencyResolver::ResetForTests();
    engine::Application::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  static void SetOnline(bool online) {
    engine::Application::set_internetReachability(online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                         : NetworkReachability::NotReachable);
  }

  // A checker whose watch has stopped after one offline round; further rounds
  // are driven by hand.
  InternetChecker* MakeIdleChecker() {
    const NetworkReachability reachability = engine::Application::internetReachability();
    SetOnline(false);
    auto* checker = engine::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
    Step();
    // Ends the timed watch, so the frames stepped in `Round` cannot add rounds of their own to the
    // counters.
    checker->StopAllCoroutines();
    engine::Application::set_internetReachability(reachability);
    return checker;
  }

  // One round, then enough frames for the requests it started to finish.
  void Round(InternetChecker& checker) {
    checker.CheckRound();
    Step(4, 0.25f);
  }

  std::shared_ptr<FakeRemoteConfig> remoteConfig;
  std::shared_ptr<RecordingStarterPackHandler> starterPackHandler;
  std::shared_ptr<FakeSession> session;
};

TEST_F(InternetCheckerTest, ComingBackOnlineWithoutServerTimeFetchesConfigAndStartsTwoRequests) {
  SetOnline(false);
  auto* checker = engine::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
  Step(1, 0.25f);  // the first round, offline
  EXPECT_FALSE(checker->isInternetAvalaible);
  EXPECT_EQ(remoteConfig->fetches, 0);
  EXPECT_EQ(session->started, 0);

  SetOnline(true);
  // 20 x 0.25 s is the five-second interval, so exactly one more round falls into these frames.
  Step(20, 0.25f);  // the next round, five seconds later
  EXPECT_TRUE(checker->isInternetAvalaible);
  EXPECT_TRUE(checker->starterPackReconnectRecoveryActive);
  EXPECT_EQ(remoteConfig->fetches, 1);
  EXPECT_EQ(session->started, 2) << "one by the reconnection, one by the retry step";
  // The counter covers the retry step only; the request made by the reconnection itself is not
  // included.
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 1);
}

// The retry counter serves as a round counter: the server time never arrives and each request ends
// long before the next round, so every round adds one.
TEST_F(InternetCheckerTest, RoundsFollowGameTimeAndStandStillWhilePaused) {
  SetOnline(true);
  auto* checker = engine::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
  Step(1, 0.25f);
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 1) << "a round as the watch starts";
  Step(19, 0.25f);  // 4.75 s after that round
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 1);
  Step(1, 0.25f);  // 5 s
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 2);

  engine::Time::set_timeScale(0.0f);
  // 80 frames are 20 s of real time, enough for four rounds if the watch did not follow game time.
  Step(80, 0.25f);
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 2);
  engine::Time::set_timeScale(1.0f);
  // The last round fell just before the pause, so a full interval of game time is still to pass.
  Step(20, 0.25f);
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 3);
  EXPECT_EQ(remoteConfig->fetches, 1) << "only a reconnection asks for the configuration";
}

// Of each reconnection's requests only the retries count towards the limit of 24. Giving up ends
// the recovery and refreshes the watch-ad slots once; after that the checker stays quiet until the
// network has been lost and found again.
TEST_F(InternetCheckerTest, ServerTimeThatNeverArrivesEndsTheRecoveryAfterTwentyFourRequests) {
  auto popups = std::make_shared<FakeOffers>();
  popups->popupHandler = true;
  engine().SetService<contracts::Offers>(popups);
  SetOnline(true);
  auto* checker = MakeIdleChecker();

  Round(*checker);
  EXPECT_EQ(session->started, 2);
  // A round while a request runs starts none.
  checker->CheckRound();
  // One frame carries the request past its gate, so `running` is true for the two rounds that
  // follow. Neither raises the counter, which stays at 2.
  Step(1, 0.25f);
  checker->CheckRound();
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 2);
  EXPECT_TRUE(session->running);
  checker->CheckRound();
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 2);
  Step(4, 0.25f);

  while (checker->starterPackServerTimeRetryAttemptsAfterReconnect < 23) Round(*checker);
  // At 23 attempts the recovery is still open and no slot has been refreshed; the next round is
  // the one that ends it.
  EXPECT_TRUE(checker->starterPackReconnectRecoveryActive);
  EXPECT_EQ(popups->watchAdRefreshes, 0);
  Round(*checker);
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 24);
  EXPECT_FALSE(checker->starterPackReconnectRecoveryActive);
  EXPECT_EQ(popups->watchAdRefreshes, 1);
  EXPECT_EQ(session->started, 25) << "the reconnection's request and 24 retries";

  for (int i = 0; i < 5; ++i) Round(*checker);
  EXPECT_EQ(session->started, 25);
  EXPECT_EQ(popups->watchAdRefreshes, 1);

  // Offline and back: a new recovery with fresh counters.
  SetOnline(false);
  // The offline round clears the counter; the reconnection does not have to.
  Round(*checker);
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 0);
  SetOnline(true);
  Round(*checker);
  EXPECT_TRUE(checker->starterPackReconnectRecoveryActive);
  // 25 from the first recovery and two from the new one, the reconnection's own and its first
  // retry.
  EXPECT_EQ(session->started, 27);
  // One configuration request for each of the two reconnections; the retries ask for none.
  EXPECT_EQ(remoteConfig->fetches, 2);
}

TEST_F(InternetCheckerTest, AReconnectionStartsNoRequestWhileOneRunsOrTheTimeIsKnown) {
  SetOnline(true);
  for (bool fetched : {false, true}) {
    SCOPED_TRACE(fetched);
    session->started = 0;
    // Each pass blocks requests for a different reason: first one is already running, then the
    // time is already known. The retry step must respect both as well, so its counter stays at 0.
    session->fetched = fetched;
    session->running = !fetched;  // a request of another caller is under way
    // A new checker for each pass, since only one that was offline sees a reconnection. The
    // configuration fetches add up over both passes: 1, then 2.
    auto* checker = MakeIdleChecker();
    checker->CheckRound();
    EXPECT_TRUE(checker->isInternetAvalaible);
    EXPECT_EQ(session->started, 0);
    EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 0);
    EXPECT_EQ(remoteConfig->fetches, fetched ? 2 : 1) << "the configuration is asked for all the same";
  }
}

TEST_F(InternetCheckerTest, WithoutSessionHandlerNoRequestIsMadeAndTheRecoveryWaits) {
  engine().RemoveService<contracts::Session>();
  SetOnline(true);
  auto* checker = MakeIdleChecker();
  // 30 rounds exceed the limit of 24. Rounds that cannot send a request are not counted as
  // attempts, so the recovery does not run out.
  for (int i = 0; i < 30; ++i) Round(*checker);
  EXPECT_EQ(checker->starterPackServerTimeRetryAttemptsAfterReconnect, 0);
  EXPECT_TRUE(checker->starterPackReconnectRecoveryActive);
  EXPECT_EQ(remoteConfig->fetches, 1);
}

TEST_F(InternetCheckerTest, StarterPackThatNeverBuildsIsRefreshedOnTwentyFourRoundsThenLeftAlone) {
  session->fetched = true;
  // One object plays both roles; the second name only marks which of them a line is about.
  auto offers = std::make_shared<FakeOffers>();
  auto popups = offers;
  offers->handler = popups->popupHandler = true;
  engine().SetService<contracts::Offers>(offers);
  SetOnline(true);
  auto* checker = MakeIdleChecker();

  // Stops one short of the limit to show that the recovery is still open; the 24th refresh then
  // closes it, although no offer was ever built.
  for (int i = 0; i < 23; ++i) Round(*checker);
  EXPECT_TRUE(checker->starterPackReconnectRecoveryActive);
  EXPECT_FALSE(checker->starterPackRefreshTriggeredAfterReconnect);
  Round(*checker);
  EXPECT_EQ(checker->starterPackRefreshAttemptsAfterReconnect, 24);
  EXPECT_FALSE(checker->starterPackReconnectRecoveryActive);
  EXPECT_TRUE(checker->starterPackRefreshTriggeredAfterReconnect);
  // Five further rounds online must leave every count below at 24.
  for (int i = 0; i < 5; ++i) Round(*checker);

  EXPECT_EQ(offers->processed, 24);
  EXPECT_EQ(popups->restored, 24);
  EXPECT_EQ(remoteConfig->reads, 24) << "no cycles: the rebind is tried on every refresh";
  EXPECT_EQ(session->started, 0) << "the server time is known";
  // The slots are refreshed when the server time never comes, not when the refreshes of the pack
  // run out.
  EXPECT_EQ(popups->watchAdRefreshes, 0);
}

// The recovery ends early only when offer cycles and icons are both there. The first round
// rebinds, and its processing creates the cycles; the second finds them and skips the rebind; the
// third sees the icons and ends it; the fourth does nothing.
TEST_F(InternetCheckerTest, RefreshEndsOnceOffersAndIconsExist) {
  session->fetched = true;
  auto offers = std::make_shared<FakeOffers>();
  auto popups = offers;
  offers->handler = true;
  offers->cyclesAfterProcess = true;
  popups->icons = true;
  engine().SetService<contracts::Offers>(offers);
  SetOnline(true);
  auto* checker = MakeIdleChecker();

  // Offers alone are not enough: the popup handler must show icons too.
  Round(*checker);
  Round(*checker);
  EXPECT_EQ(offers->processed, 2);
  EXPECT_EQ(remoteConfig->reads, 1) << "the rebind only while there are no cycles";
  EXPECT_TRUE(checker->starterPackReconnectRecoveryActive);

  // `icons` was true from the start but is hidden as long as there is no popup handler.
  popups->popupHandler = true;
  Round(*checker);
  EXPECT_EQ(popups->restored, 1);
  EXPECT_FALSE(checker->starterPackReconnectRecoveryActive);
  EXPECT_TRUE(checker->starterPackRefreshTriggeredAfterReconnect);
  Round(*checker);
  EXPECT_EQ(offers->processed, 3);
}

TEST_F(InternetCheckerTest, ServerTimeArrivingDuringTheRecoveryLeadsToTheRefresh) {
  session->arrives = true;
  auto offers = std::make_shared<FakeOffers>();
  offers->handler = true;
  engine().SetService<contracts::Offers>(offers);
  SetOnline(true);
  auto* checker = MakeIdleChecker();
  // Both requests of this round finish within its four frames, so the time is known only after
  // `CheckRound` has returned. The refresh therefore has to wait for the next round.
  Round(*checker);
  EXPECT_EQ(offers->processed, 0) << "not before the server time is known";
  EXPECT_TRUE(session->fetched);
  Round(*checker);
  EXPECT_EQ(offers->processed, 1);
  // Still the first round's two: once the time is known, the second round goes to the refresh
  // instead of a retry.
  EXPECT_EQ(session->started, 2);
}

// During the cool-down the city-map timer object is shown on reconnection and hidden when offline.
// Its routine is started on reconnection only if it is not already running.
TEST_F(InternetCheckerTest, PartyBusTimerFollowsTheConnectionDuringItsCoolDown) {
  auto converter = std::make_shared<FakeOffers>();
  converter->coolDown = true;
  converter->timer = engine::GameObject::Create("CityMapTimer");
  converter->timer->SetActive(false);
  engine().SetService<contracts::Offers>(converter);
  SetOnline(true);
  auto* checker = MakeIdleChecker();

  Round(*checker);
  EXPECT_TRUE(converter->timer->activeSelf());
  EXPECT_EQ(converter->timersStarted, 1);
  Round(*checker);
  EXPECT_EQ(converter->timersStarted, 1) << "only on a reconnection";

  SetOnline(false);
  Round(*checker);
  EXPECT_FALSE(converter->timer->activeSelf());

  // Back online with the timer still running: shown, not started again.
  SetOnline(true);
  Round(*checker);
  EXPECT_TRUE(converter->timer->activeSelf());
  EXPECT_EQ(converter->timersStarted, 1);

  // Outside the cool-down nothing is touched.
  converter->coolDown = false;
  // With the flag cleared, a running timer can no longer be the reason for the missing start; only
  // the ended cool-down can.
  converter->timerRunning = false;
  SetOnline(false);
  Round(*checker);
  // The object was left visible by the round before, so still being visible while offline shows
  // that it was not touched.
  EXPECT_TRUE(converter->timer->activeSelf());
  SetOnline(true);
  Round(*checker);
  EXPECT_EQ(converter->timersStarted, 1);

  // A converter without a city-map timer still gets its timer routine.
  converter->coolDown = true;
  converter->timer = nullptr;
  SetOnline(false);
  Round(*checker);
  SetOnline(true);
  Round(*checker);
  // The start from the first reconnection plus this one. The running flag had been cleared above,
  // and a null timer object does not hold the routine back.
  EXPECT_EQ(converter->timersStarted, 2);
}

// A value without `experimentData` is handed over as it is. With it, only that payload goes on: an
// object or array as its JSON text, a string as its content without the outer quotes and escapes.
// An empty or null payload hands over nothing and gives false.
TEST_F(InternetCheckerTest, RebindAppliesTheStarterPackValueOrItsExperimentPayload) {
  auto* checker = MakeIdleChecker();
  struct Case {
    const char* value;
    bool result;
    const char* applied;  // null: nothing handed over
  } cases[] = {
      {"", false, nullptr},
      {"plain-text", true, "plain-text"},
      {"[1,2]", true, "[1,2]"},
      {R"({"cycleData":[]})", true, R"({"cycleData":[]})"},
      {R"({"runningStatus":true,"experimentData":{"cycleData":[{"id":1}]}})", true, R"({"cycleData":[{"id":1}]})"},
      {R"({"experimentData":"{\"a\":1}"})", true, R"({"a":1})"},
      {R"({"experimentData":[3]})", true, "[3]"},
      {R"({"experimentData":""})", false, nullptr},
      {R"({"experimentData":null})", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    starterPackHandler->received.clear();
    remoteConfig->starterPack = c.value;
    engine::LogCapture log;
    EXPECT_EQ(checker->TryRebindStarterPackFromRemoteConfig(), c.result);
    if (c.applied) {
      EXPECT_EQ(starterPackHandler->received, std::vector<std::string>{c.applied});
      // The log gives both lengths. For the row whose payload is a quoted object, the raw text has
      // 30 characters and the applied `{"a":1}` has 7, so it reads rawLen=30 appliedLen=7.
      EXPECT_TRUE(log.Contains(engine::LogType::Log,
                               "[SP_RECONNECT_RC_APPLIED] rawLen=" + std::to_string(std::string(c.value).size()) +
                                   " appliedLen=" + std::to_string(std::string(c.applied).size())));
    } else {
      EXPECT_TRUE(starterPackHandler->received.empty());
      // Having nothing to apply is an ordinary outcome and logs nothing, unlike the failures in
      // the next test.
      EXPECT_EQ(log.messages().size(), 0u);
    }
  }
}

TEST_F(InternetCheckerTest, RebindFailuresAreWarningsAndTheWatchGoesOn) {
  auto* checker = MakeIdleChecker();
  {
    // Opens like an object but does not parse. "plain-text" in the test above is not JSON either,
    // yet is passed through; this one fails with a warning.
    remoteConfig->starterPack = "{not json";
    engine::LogCapture log;
    EXPECT_FALSE(checker->TryRebindStarterPackFromRemoteConfig());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[SP_RECONNECT_ABORT] failed to rebind StarterPack RC: "));
    EXPECT_TRUE(starterPackHandler->received.empty());
  }
  {
    ::DependencyResolver::ResetForTests();
    ::DependencyResolver::Register<IVarWrapper>(remoteConfig);
    // Parses without trouble, so the warning can come only from the unregistered handler.
    remoteConfig->starterPack = "{}";
    engine::LogCapture log;
    EXPECT_FALSE(checker->TryRebindStarterPackFromRemoteConfig()) << "no starter-pack handler registered";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[SP_RECONNECT_ABORT]"));
  }
  {
    ::DependencyResolver::ResetForTests();
    engine::LogCapture log;
    EXPECT_FALSE(checker->TryRebindStarterPackFromRemoteConfig()) << "no remote-configuration wrapper";
    // Only the note of the registry lookup that found nothing; no warning.
    for (const engine::LogMessage& m : log.messages()) EXPECT_EQ(m.type, engine::LogType::Log) << m.text;
  }

  // A broken value during the recovery: logged, and the refresh still runs.
  ::DependencyResolver::Register<IVarWrapper>(remoteConfig);
  remoteConfig->starterPack = "{broken";
  // With the time known, the round goes straight to the refresh, where the rebind is tried because
  // no cycles exist.
  session->fetched = true;
  auto offers = std::make_shared<FakeOffers>();
  offers->handler = true;
  engine().SetService<contracts::Offers>(offers);
  SetOnline(true);
  engine::LogCapture log;
  Round(*checker);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[SP_RECONNECT_ABORT]"));
  // The failed rebind neither throws out of the round nor skips the processing step after it.
  EXPECT_EQ(offers->processed, 1);
}

TEST_F(InternetCheckerTest, ConnectedImageIsHiddenOnlyWhenShown) {
  auto* checker = MakeIdleChecker();
  checker->DisableInternetConnectedImage();  // none set: nothing happens
  auto* image = engine::GameObject::Create("Connected");
  checker->internetConnectedImage = image;
  checker->DisableInternetConnectedImage();
  EXPECT_FALSE(image->activeSelf());
  // Only the connected image is affected: the other image stays visible, and calling again with
  // the first already hidden does no harm.
  checker->noInternetImage = engine::GameObject::Create("NoInternet");
  checker->DisableInternetConnectedImage();
  EXPECT_TRUE(checker->noInternetImage->activeSelf());
}

}  // namespace
