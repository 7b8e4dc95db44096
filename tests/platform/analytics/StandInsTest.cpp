// The stand-ins of the outside services, scripted and stepped frame by frame:
// when each answers and with what, what they refuse, push messages and links
// they deliver, and what reaches the service log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/analytics/OutsideServices.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::JsonNode;
using namespace platform::analytics;

class StandInsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fresh();
  }
  // A new set for the run, replacing the one before.
  void Fresh() {
    OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = ServiceScript{};
    // The pointer has to follow each install, or a test would script one set while the engine
    // steps another.
    services_ = &InstallOutsideServices(engine(), settings);
  }
  OutsideServices& services() { return *services_; }
  // Every line written so far, as one text.
  std::string LogText() const {
    std::string all;
    for (const JsonNode& line : services_->log().lines()) all += line.Dump() + "\n";
    return all;
  }
  std::vector<JsonNode> Lines(const std::string& service, const std::string& call = {}) const {
    return services_->log().LinesOf(service, call);
  }

  OutsideServices* services_ = nullptr;
};

TEST_F(StandInsTest, TheRunsSetIsTheCurrentOne) {
  EXPECT_EQ(OutsideServices::Current(), &services());
  EXPECT_EQ(services().all().size(), 10u);
}

// One asynchronous call of a service, reporting whether it worked.
struct AsyncCall {
  const char* name;
  std::function<StandIn&(OutsideServices&)> service;
  // The flag is all the shared test sees; each entry boils its service's own answer type down to
  // it.
  std::function<void(OutsideServices&, std::function<void(bool ok)>)> call;
};

// Some entries also check the value handed over or the state of the service. They do so inside the
// callback, so the state must already be right when the answer arrives, not a frame later.
std::vector<AsyncCall> AsyncCalls() {
  return {
      {"dependency check", [](OutsideServices& s) -> StandIn& { return s.firebaseApp(); },
       [](OutsideServices& s, auto done) {
         // Any status other than Available counts as a failure.
         s.firebaseApp().CheckAndFixDependenciesAsync(
             [done](DependencyStatus st) { done(st == DependencyStatus::Available); });
       }},
      {"analytics instance id", [](OutsideServices& s) -> StandIn& { return s.firebaseAnalytics(); },
       [](OutsideServices& s, auto done) {
         // done is copied into the callback because the answer comes after this function has
         // returned. The set is captured by reference and must still be there when the answer is
         // delivered.
         s.firebaseAnalytics().GetAnalyticsInstanceIdAsync([done, &s](const TaskResult& r) {
           // The id is compared only on success; a failed answer is not expected to carry one.
           if (r.ok) {
             EXPECT_EQ(r.value, s.log().installId());
           }
           done(r.ok);
         });
       }},
      {"messaging token", [](OutsideServices& s) -> StandIn& { return s.messaging(); },
       [](OutsideServices& s, auto done) {
         s.messaging().GetTokenAsync([done, &s](const TaskResult& r) {
           if (r.ok) {
             EXPECT_EQ(r.value, s.messaging().token());
           }
           done(r.ok);
         });
       }},
      {"topic subscription", [](OutsideServices& s) -> StandIn& { return s.messaging(); },
       [](OutsideServices& s, auto done) {
         s.messaging().SubscribeAsync("Street_2", [done, &s](const TaskResult& r) {
           // The topic is listed exactly when the answer is good: a failed subscription must not
           // leave it behind.
           EXPECT_EQ(s.messaging().topics().count("Street_2"), r.ok ? 1u : 0u);
           done(r.ok);
         });
       }},
      {"installation id", [](OutsideServices& s) -> StandIn& { return s.installations(); },
       [](OutsideServices& s, auto done) {
         s.installations().GetIdAsync([done, &s](const TaskResult& r) {
           if (r.ok) {
             EXPECT_EQ(r.value, s.log().installId());
           }
           done(r.ok);
         });
       }},
      {"installation token", [](OutsideServices& s) -> StandIn& { return s.installations(); },
       [](OutsideServices& s, auto done) {
         s.installations().GetTokenAsync(false, [done](const TaskResult& r) { done(r.ok); });
       }},
      {"engine services", [](OutsideServices& s) -> StandIn& { return s.engineServices(); },
       [](OutsideServices& s, auto done) {
         s.engineServices().InitializeAsync({"production"}, [done, &s](const TaskResult& r) {
           // Ties the state to the answer in both directions, so a failure that still reads as
           // Initialized is caught too.
           EXPECT_EQ(s.engineServices().state() == EngineOnlineServices::State::Initialized, r.ok);
           done(r.ok);
         });
       }},
      {"consent update", [](OutsideServices& s) -> StandIn& { return s.consent(); },
       [](OutsideServices& s, auto done) {
         // This service reports success by the absence of an error, so the flag is turned round.
         s.consent().RequestConsentInfoUpdate({}, [done](const std::optional<FormError>& e) { done(!e); });
       }},
  };
}

TEST_F(StandInsTest, EachServiceAnswersAFrameAfterTheCallAsItsScriptSays) {
  struct Row {
    Answer answer;
    int framesToAnswer;  // -1: never
    bool ok;
  };
  // Ready and Failing both answer on frame 1 and differ only in the flag; Late answers on frame 5,
  // to match lateFrames below.
  for (const Row& row : {Row{Answer::Ready, 1, true}, Row{Answer::Failing, 1, false}, Row{Answer::Late, 5, true},
                         Row{Answer::Silent, -1, false}}) {
    for (const AsyncCall& c : AsyncCalls()) {
      SCOPED_TRACE(std::string(c.name) + ", script " + std::to_string(static_cast<int>(row.answer)));
      ServiceScript script;
      script.answer = row.answer;
      script.lateFrames = 5;
      // A new set for each pair, so that an answer still waiting in one round cannot arrive in the
      // next.
      Fresh();
      services().ScriptAll(script);
      int answers = 0;
      bool ok = false;
      c.call(services(), [&](bool result) {
        ++answers;
        ok = result;
      });
      EXPECT_EQ(answers, 0) << "answered inside the call";
      // A silent service has no frame to aim at, so 120 frames without an answer stand for never.
      const int frames = row.framesToAnswer < 0 ? 120 : row.framesToAnswer;
      // Stops one frame short. For Late that is four frames with no answer, which must then come
      // on the fifth; for Ready and Failing there is no frame to wait through first.
      Step(frames - 1);
      EXPECT_EQ(answers, 0) << "answered early";
      Step(1);
      if (row.framesToAnswer < 0) {
        EXPECT_EQ(answers, 0) << "a silent service answered";
        continue;
      }
      EXPECT_EQ(answers, 1);
      EXPECT_EQ(ok, row.ok);
      // A few more frames to catch an answer that was not taken off the queue.
      Step(3);
      EXPECT_EQ(answers, 1) << "answered twice";
    }
  }
}

TEST_F(StandInsTest, AFailingServiceThrowsFromTheCallsThatHaveNoAnswer) {
  // The three SDKs are started first, because before that their calls are refused in the log and
  // would not show how a failing script behaves.
  services().facebook().Init();
  services().singular().InitializeSingularSdk({});
  services().gameStateLabs().Initialize("player-1");
  Step();
  // These calls have no callback to carry a failure, so the exception is how the caller learns of
  // it.
  const std::vector<std::pair<const char*, std::function<void(OutsideServices&)>>> calls{
      {"user property", [](OutsideServices& s) { s.firebaseAnalytics().SetUserProperty("TotalSessions", "3"); }},
      {"firebase event", [](OutsideServices& s) { s.firebaseAnalytics().LogEvent("level_start"); }},
      {"user id", [](OutsideServices& s) { s.firebaseAnalytics().SetUserId("p"); }},
      {"facebook event", [](OutsideServices& s) { s.facebook().LogAppEvent("Seg_x"); }},
      {"facebook purchase", [](OutsideServices& s) { s.facebook().LogPurchase(0.99, "USD"); }},
      {"singular event", [](OutsideServices& s) { s.singular().Event("sng_level"); }},
      {"singular revenue", [](OutsideServices& s) { s.singular().Revenue("USD", 0.99); }},
      {"gsl event", [](OutsideServices& s) { s.gameStateLabs().Track(GslEvent("level_attempt")); }},
      {"gsl group", [](OutsideServices& s) { s.gameStateLabs().TrackGroup({GslEvent("a")}); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    services().ScriptAll(ServiceScript{});
    // The same call succeeds under a healthy script first, so the throw below can only come from
    // the failing one.
    EXPECT_NO_THROW(call(services()));
    services().ScriptAll(ServiceScript{Answer::Failing, 1, "broken"});
    EXPECT_THROW(call(services()), ServiceError);
  }
  // One Track and one TrackGroup with a single event went through, which makes 2; the two that
  // threw are not counted.
  EXPECT_EQ(services().gameStateLabs().tracked(), 2);
}

TEST_F(StandInsTest, CallsBeforeTheSdkStartedAreRefusedNotSent) {
  // Looks only at the newest line of that call, so an earlier refusal does not hide a later
  // success. With no line at all it returns false.
  auto refused = [&](const std::string& service, const std::string& call) {
    const auto lines = Lines(service, call);
    return !lines.empty() && lines.back()["params"]["refused"].IsString();
  };
  services().facebook().LogAppEvent("Seg_a", 1.0f);
  services().singular().Event("sng_a");
  services().gameStateLabs().Track(GslEvent("level_attempt"));
  EXPECT_TRUE(refused("Facebook", "LogAppEvent"));
  EXPECT_TRUE(refused("Singular", "Event"));
  EXPECT_TRUE(refused("GameStateLabs", "Track"));

  services().facebook().Init();
  services().singular().InitializeSingularSdk({"key", "secret"});
  services().gameStateLabs().Initialize("player-1");
  // Init has been called but its answer is a frame away, so this event still falls into the time
  // before the start.
  services().facebook().LogAppEvent("Seg_b");
  EXPECT_TRUE(refused("Facebook", "LogAppEvent")) << "started only from the answer on";
  Step();
  EXPECT_TRUE(services().facebook().IsInitialized());
  EXPECT_TRUE(services().singular().initialized());
  services().facebook().LogAppEvent("Seg_c");
  services().singular().Event("sng_c");
  services().gameStateLabs().Track(GslEvent("level_attempt"));
  EXPECT_FALSE(refused("Facebook", "LogAppEvent"));
  EXPECT_FALSE(refused("Singular", "Event"));
  EXPECT_FALSE(refused("GameStateLabs", "Track"));

  // The SDK starts once; a second player id changes nothing.
  services().gameStateLabs().Initialize("player-2");
  EXPECT_TRUE(refused("GameStateLabs", "Initialize"));
  // An empty id does not start it.
  OutsideServicesSettings settings;
  settings.inMemoryLog = true;
  settings.script = ServiceScript{};
  // A set of its own, since the SDK in the run's set has already started and would refuse any
  // second id.
  OutsideServices fresh(settings);
  fresh.gameStateLabs().Initialize("");
  EXPECT_FALSE(fresh.gameStateLabs().initialized());

  // Switching analytics collection off refuses what would be sent.
  services().firebaseAnalytics().SetAnalyticsCollectionEnabled(false);
  services().firebaseAnalytics().LogEvent("level_start");
  services().firebaseAnalytics().SetUserProperty("TotalSessions", "3");
  EXPECT_TRUE(refused("FirebaseAnalytics", "LogEvent"));
  EXPECT_TRUE(refused("FirebaseAnalytics", "SetUserProperty"));
  // A refused property is not kept either, so it cannot turn up once collection is on again.
  EXPECT_TRUE(services().firebaseAnalytics().userProperties().empty());
  services().firebaseAnalytics().SetAnalyticsCollectionEnabled(true);
  services().firebaseAnalytics().SetUserProperty("TotalSessions", "3");
  EXPECT_EQ(services().firebaseAnalytics().userProperties().at("TotalSessions"), "3");
}

TEST_F(StandInsTest, AFailingSdkStartNeverStartsIt) {
  services().ScriptAll(ServiceScript{Answer::Failing, 1, "broken"});
  services().facebook().Init();
  services().singular().InitializeSingularSdk({});
  // Well past the single frame the failing answer needs, so a late start would show.
  Step(10);
  EXPECT_FALSE(services().facebook().IsInitialized());
  EXPECT_FALSE(services().singular().initialized());
}

TEST_F(StandInsTest, ParametersKeepTheirKinds) {
  // The whole double 2.0 has to keep its decimal and not turn into the integer 2, and the text
  // "null" has to stay a string.
  services().firebaseAnalytics().LogEvent(
      "typed", {FirebaseParameter::Long("count", 0), FirebaseParameter::Double("half", 1.5),
                FirebaseParameter::Double("whole", 2.0), FirebaseParameter::String("none", "null")});
  const JsonNode p = Lines("FirebaseAnalytics", "LogEvent").back()["params"]["parameters"];
  EXPECT_EQ(p.Dump(), R"({"count":0,"half":1.5,"whole":2.0,"none":"null"})");

  // Events are accepted straight after this Initialize, with no frame between. Facebook, further
  // down, needs a Step after Init.
  services().gameStateLabs().Initialize("player-1");
  GslEvent event("level_complete");
  event.AddProperty("level_no", std::int32_t{4});
  event.AddProperty("currency_amount", 2.5f);
  event.AddProperty("stars", 3.0f);
  event.AddProperty("is_first_session", std::string("true"));
  event.AddProperty("leaderboard", false);
  // Setting a key again replaces its value where it stands: level_no becomes 5 and stays first in
  // the expected text.
  event.AddProperty("level_no", std::int32_t{5});
  services().gameStateLabs().Track(event);
  const JsonNode g = Lines("GameStateLabs", "Track").back()["params"];
  EXPECT_EQ(g["name"].Value(), "level_complete");
  EXPECT_EQ(g["properties"].Dump(),
            R"({"level_no":5,"currency_amount":2.5,"stars":3.0,"is_first_session":"true","leaderboard":false})");

  JsonNode fb = JsonNode::Object();
  // Zero and null are values here: both must be written and not dropped as empty.
  fb.Set("custom_metric_1", JsonNode(0));
  fb.Set("custom_attrib_1", JsonNode());
  services().facebook().Init();
  Step();
  services().facebook().LogAppEvent("Seg_Level", 0.0f, fb);
  EXPECT_EQ(Lines("Facebook", "LogAppEvent").back()["params"]["parameters"].Dump(),
            R"({"custom_metric_1":0,"custom_attrib_1":null})");
}

TEST_F(StandInsTest, APushMessageArrivesAFrameLaterWithItsDataInOrder) {
  std::vector<PushMessage> received;
  services().messaging().messageReceived().Add([&](const PushMessage& m) { received.push_back(m); });
  // "url" and "URL" are two separate entries, and the list keeps the order in which they were
  // given.
  services().messaging().Deliver(
      {{{"url", "https://example.com/x"}, {"cs", "{\"coins\":500}"}, {"URL", "y"}}, true, "m-1", "sender"});
  services().messaging().Deliver({{}, false, "m-2", ""});
  // Deliver only queues the messages; the handlers run in the next frame.
  EXPECT_TRUE(received.empty());
  Step();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_TRUE(received[0].notificationOpened);
  ASSERT_EQ(received[0].data.size(), 3u);
  EXPECT_EQ(received[0].data[0].first, "url");
  EXPECT_EQ(received[0].data[1].first, "cs");
  EXPECT_EQ(received[0].data[2].first, "URL");
  EXPECT_TRUE(received[1].data.empty());

  // A handler that throws does not stop the frame or later messages.
  services().messaging().messageReceived().Add(+[](const PushMessage&) { throw std::runtime_error("bad push"); });
  engine::LogCapture capture;
  services().messaging().Deliver({{{"garbage", "\x01\x02"}}, false, "m-3", ""});
  services().messaging().Deliver({{{"k", "v"}}, false, "m-4", ""});
  // The first handler sees both messages although the second one throws on each.
  Step();
  // Two messages from before and two now.
  EXPECT_EQ(received.size(), 4u);
  EXPECT_TRUE(capture.Contains("bad push"));

  // A silent service delivers nothing.
  services().messaging().Script(Answer::Silent);
  services().messaging().Deliver({{{"k", "v"}}, true, "m-5", ""});
  // Thirty frames, far more than the single one a message needs under a healthy script.
  Step(30);
  EXPECT_EQ(received.size(), 4u);
}

TEST_F(StandInsTest, ANewPushTokenIsReportedAndNoTokenReachesTheLog) {
  std::vector<std::string> tokens;
  services().messaging().tokenReceived().Add([&](const std::string& t) { tokens.push_back(t); });
  // Copied before the renewal, which changes what token() returns.
  const std::string first = services().messaging().token();
  services().messaging().RenewToken();
  Step();
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_NE(tokens[0], first);
  EXPECT_EQ(tokens[0], services().messaging().token());

  std::string installToken, forcedToken;
  services().installations().GetTokenAsync(false, [&](const TaskResult& r) { installToken = r.value; });
  // Both requests run under the same script; only the forced one may change the token.
  services().installations().GetTokenAsync(true, [&](const TaskResult& r) { forcedToken = r.value; });
  services().messaging().GetTokenAsync({});
  // The real token is handed over, so its absence from the log below is the log's doing and not
  // the test's.
  services().singular().RegisterTokenForUninstall(tokens[0]);
  Step();
  // An empty string is found in any text, so an empty token would also upset the search below.
  EXPECT_FALSE(installToken.empty());
  EXPECT_NE(installToken, forcedToken) << "a forced refresh makes a new token";
  EXPECT_TRUE(services().singular().uninstallTokenRegistered());

  // Taken after all the calls, so one text covers the lines of each.
  const std::string log = LogText();
  for (const std::string& token : {first, tokens[0], installToken, forcedToken}) {
    EXPECT_EQ(log.find(token), std::string::npos) << "a token is in the log";
  }
  EXPECT_EQ(Lines("Singular", "RegisterTokenForUninstall").back()["params"]["token"].Value(), LogParams::kWithheld);
}

TEST_F(StandInsTest, IdsReachTheLogOnlyAsTheInstallId) {
  // The three services name the id differently, userId, customUserId and playerId, and all have to
  // show this same value.
  const std::string& id = services().log().installId();
  services().firebaseAnalytics().SetUserId("PLAYFAB-7F3A");
  services().singular().SetCustomUserId("PLAYFAB-7F3A");
  services().gameStateLabs().Initialize("PLAYFAB-7F3A");
  EXPECT_EQ(LogText().find("PLAYFAB-7F3A"), std::string::npos);
  EXPECT_EQ(Lines("FirebaseAnalytics", "SetUserId").back()["params"]["userId"].Value(), id);
  EXPECT_EQ(Lines("Singular", "SetCustomUserId").back()["params"]["customUserId"].Value(), id);
  EXPECT_EQ(Lines("GameStateLabs", "Initialize").back()["params"]["playerId"].Value(), id);

  // Calls that carry no id leave no install id behind.
  OutsideServicesSettings settings;
  settings.inMemoryLog = true;
  settings.script = ServiceScript{};
  // A separate set, because the run's log already holds the install id from the calls above.
  OutsideServices fresh(settings);
  fresh.firebaseApp().CheckAndFixDependenciesAsync({});
  fresh.singular().LimitDataSharing(true);
  fresh.facebook().SetAdvertiserIDCollectionEnabled(false);
  fresh.firebaseAnalytics().LogEvent("level_start", {FirebaseParameter::Long("level", 1)});
  for (const JsonNode& line : fresh.log().lines())
    EXPECT_EQ(line.Dump().find(fresh.log().installId()), std::string::npos) << line.Dump();
}

TEST_F(StandInsTest, SingularHandsResolvedLinksAndDeferredDeepLinksToItsHandlers) {
  JsonNode resolved;
  std::string deferred;
  services().singular().SetSingularLinkHandler([&](const JsonNode& p) { resolved = p; });
  services().singular().SetDeferredDeepLinkHandler([&](const std::string& l) { deferred = l; });
  JsonNode params = JsonNode::Object();
  params.Set("deeplink", JsonNode("tarvello://street/3"));
  services().singular().ResolveLink(params);
  services().singular().ReportDeferredDeepLink("tarvello://offer");
  // Still null means that the handler was not run inside ResolveLink.
  EXPECT_TRUE(resolved.IsNull());
  Step();
  EXPECT_EQ(resolved["deeplink"].Value(), "tarvello://street/3");
  EXPECT_EQ(deferred, "tarvello://offer");
}

TEST_F(StandInsTest, TheDependencyCheckAnswersTheStatusScriptedForAFailure) {
  std::optional<DependencyStatus> status;
  // The status set on the next line is what a failing check reports, so the script has to be
  // Failing for it to be seen.
  services().firebaseApp().Script(Answer::Failing);
  services().firebaseApp().set_failedStatus(DependencyStatus::UnavailableUpdaterequired);
  services().firebaseApp().CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
  Step();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, DependencyStatus::UnavailableUpdaterequired);
  // The text matches the enumerator letter by letter, including the small r in the middle.
  EXPECT_STREQ(ToString(*status), "UnavailableUpdaterequired");
  EXPECT_STREQ(ToString(DependencyStatus::UnavailableOther), "UnavailableOther");
}

// ------------------------------------------------------------------ consent

struct ConsentCase {
  const char* name;
  bool formRequired;
  FormChoice choice;
  // The update and the form are scripted apart, so that one can fail while the other works.
  Answer update;
  Answer form;
  // When set, the service reports this number in place of the status it reached; empty leaves the
  // status alone.
  std::optional<int> reported;
  // Expected:
  bool updateError;
  bool formError;
  // Compared as a plain number and not as the enum, because a reported value can lie outside it,
  // such as 9.
  int status;
  // Kept apart from the status: accepting and declining both end at 3, and only this flag differs.
  bool canRequestAds;
  bool consentString;  // an additional-consent string is kept
};

TEST_F(StandInsTest, TheConsentFlowAnswersAsEachCaseOfTheServiceDoes) {
  // In these rows the status is 0 after a failed update, 1 when no form is required, 2 when the
  // form is still owed and 3 once it is answered. "update fails" expects a form error as well,
  // though its form script is Ready, because the form cannot be shown without the update.
  const std::vector<ConsentCase> cases{
      {"accepted", true, FormChoice::Accept, Answer::Ready, Answer::Ready, {}, false, false, 3, true, true},
      {"declined", true, FormChoice::Decline, Answer::Ready, Answer::Ready, {}, false, false, 3, false, true},
      {"not required", false, FormChoice::Decline, Answer::Ready, Answer::Ready, {}, false, false, 1, true, false},
      {"update fails", true, FormChoice::Accept, Answer::Failing, Answer::Ready, {}, true, true, 0, false, false},
      {"form fails", true, FormChoice::Accept, Answer::Ready, Answer::Failing, {}, false, true, 2, false, false},
      {"late answers", true, FormChoice::Accept, Answer::Late, Answer::Late, {}, false, false, 3, true, true},
      {"odd status", true, FormChoice::Accept, Answer::Ready, Answer::Ready, 9, false, false, 9, true, true},
  };
  for (const ConsentCase& c : cases) {
    SCOPED_TRACE(c.name);
    OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = ServiceScript{};
    // Each case has its own set outside the engine, so nothing carries over and only the step
    // lambda below moves it.
    OutsideServices set(settings);
    UserConsentService& consent = set.consent();
    consent.set_formRequired(c.formRequired);
    consent.set_choice(c.choice);
    consent.update().answer = c.update;
    // Used by the row with late answers; four frames fit into the ten that each loop below allows.
    consent.update().lateFrames = 4;
    consent.form().answer = c.form;
    consent.form().lateFrames = 4;
    consent.set_reportedStatus(c.reported);
    int frame = 0;
    // Tick takes the number of the frame, not a count, so the lambda hands it a rising one.
    auto step = [&] { set.answers().Tick(++frame); };

    // Two layers: an empty outer optional means no answer yet, while a filled one with an empty
    // inside means an answer without an error.
    std::optional<std::optional<FormError>> updated, shown;
    consent.RequestConsentInfoUpdate({true}, [&](const std::optional<FormError>& e) { updated = e; });
    EXPECT_TRUE(consent.lastUnderAgeTag());
    for (int i = 0; i < 10 && !updated; ++i) step();
    ASSERT_TRUE(updated) << "the update never answered";
    EXPECT_EQ(updated->has_value(), c.updateError);
    // Called even after a failed update, since the error it then gives is part of what is checked.
    consent.LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>& e) { shown = e; });
    for (int i = 0; i < 10 && !shown; ++i) step();
    ASSERT_TRUE(shown) << "the form never answered";
    EXPECT_EQ(shown->has_value(), c.formError);
    EXPECT_EQ(consent.consentStatusValue(), c.status);
    EXPECT_EQ(consent.CanRequestAds(), c.canRequestAds);
    EXPECT_EQ(!consent.additionalConsentString().empty(), c.consentString);
  }
}

TEST_F(StandInsTest, TheConsentFormWaitsForThePlayersAnswerThroughTheDialog) {
  UserConsentService& consent = services().consent();
  // Holds the function the form gives its presenter; calling it stands for the player's tap.
  std::function<void(bool)> dialog;
  consent.SetFormPresenter([&](std::function<void(bool)> answer) { dialog = std::move(answer); });
  bool shown = false;
  consent.RequestConsentInfoUpdate({}, {});
  Step();
  // The update alone settles that an answer is needed; ads stay off until there is one.
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
  EXPECT_FALSE(consent.CanRequestAds());
  consent.LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>& e) {
    EXPECT_FALSE(e);
    shown = true;
  });
  Step(1);
  ASSERT_TRUE(dialog) << "the dialog was not asked";
  EXPECT_TRUE(consent.formShowing());
  // No limit runs on the player's side: the form stays open for as long as the dialog does.
  Step(50);
  EXPECT_FALSE(shown) << "the form answered before the player did";
  // The player declines. The form's own callback waits for the next frame, so the game's code does
  // not run inside the dialog's.
  dialog(false);
  EXPECT_FALSE(shown) << "answered inside the player's tap";
  Step();
  EXPECT_TRUE(shown);
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained) << "a decline is still an obtained status";
  EXPECT_FALSE(consent.CanRequestAds());

  // Once answered, no form is shown again; a reset asks again.
  dialog = nullptr;
  shown = false;
  consent.RequestConsentInfoUpdate({}, {});
  Step();
  consent.LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>&) { shown = true; });
  Step();
  // The caller gets its answer even when there is no form to show, so it can go on waiting for the
  // callback in either case.
  EXPECT_TRUE(shown);
  EXPECT_FALSE(dialog);
  // The status falls back to Unknown at once, and a new update is needed before it reads Required.
  consent.Reset();
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
  EXPECT_TRUE(consent.additionalConsentString().empty());
  consent.RequestConsentInfoUpdate({}, {});
  Step();
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
  // Without a presenter and without a scripted choice the form waits for Choose.
  consent.SetFormPresenter(nullptr);
  consent.LoadAndShowConsentFormIfRequired({});
  Step();
  EXPECT_TRUE(consent.formShowing());
  // The result tells whether a form was open to take the answer, so the second call, after the
  // form has closed, gives false.
  EXPECT_TRUE(consent.Choose(true));
  EXPECT_FALSE(consent.Choose(true)) << "one answer per form";
  EXPECT_TRUE(consent.CanRequestAds());
  // One decline through the dialog and one accept through Choose. Neither the request that showed
  // no form nor the second Choose adds a line.
  EXPECT_EQ(Lines("UserConsent", "FormAnswered").size(), 2u);
}

TEST_F(StandInsTest, TheFormIsNotShownBeforeTheConsentInformationIsUpdated) {
  std::optional<std::optional<FormError>> shown;
  services().consent().LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>& e) { shown = e; });
  Step();
  ASSERT_TRUE(shown);
  // The caller gets an error, not silence, so a game that waits for this callback does not hang.
  EXPECT_TRUE(shown->has_value());
}

TEST_F(StandInsTest, ThePlayersConsentAnswerLastsAcrossStartsUntilReset) {
  testing_support::TempFolder folder("consent");
  OutsideServicesSettings settings;
  // With a folder and no in-memory log, the sets below share files on disk, and that is how an
  // answer passes from one to the next.
  settings.logFolder = folder.path();
  settings.script = ServiceScript{};
  // Asks for the update and moves one frame, enough for a ready service to answer, then returns
  // the status reached. Each set starts at frame 1 again.
  auto answer = [&](OutsideServices& set) {
    int frame = 0;
    set.consent().RequestConsentInfoUpdate({}, {});
    set.answers().Tick(++frame);
    return set.consent().consentStatus();
  };
  {
    OutsideServices first(settings);
    EXPECT_EQ(answer(first), ConsentStatus::Required);
    // A scripted choice takes the player's place, so the form closes without a presenter or a call
    // to Choose.
    first.consent().set_choice(FormChoice::Decline);
    first.consent().LoadAndShowConsentFormIfRequired({});
    // Jumps straight to frame 10, past the frames on which the form opens and answers.
    first.answers().Tick(10);
    EXPECT_EQ(first.consent().consentStatus(), ConsentStatus::Obtained);
  }
  {
    OutsideServices second(settings);
    EXPECT_EQ(answer(second), ConsentStatus::Obtained) << "the next start is not asked again";
    EXPECT_FALSE(second.consent().CanRequestAds()) << "a decline stays a decline";
    // The stored answer has to go as well; otherwise the third set would read it and report
    // Obtained.
    second.consent().Reset();
  }
  {
    OutsideServices third(settings);
    EXPECT_EQ(answer(third), ConsentStatus::Required) << "a reset asks again at the next start";
  }
  // The file holds a word that is not an answer. It must count as no answer, with a warning, and
  // not as consent.
  std::ofstream(folder.path() + "/" + UserConsentService::kFileName, std::ios::trunc) << "maybe";
  // Set up before the set is built, so the warning is caught whether the file is read on
  // construction or later.
  engine::LogCapture capture;
  OutsideServices broken(settings);
  EXPECT_EQ(answer(broken), ConsentStatus::Required);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "consent answer"));
}

TEST_F(StandInsTest, AGameStateLabsPropertyTheSdkRefusesThrowsAndTheEventStillGoesOut) {
  GslSdk& sdk = services().gameStateLabs();
  sdk.Initialize("player-1");
  sdk.RefusePropertyKey("bad");
  // An event made by the SDK knows the keys the SDK refuses; a GslEvent built directly, as in the
  // last check, does not.
  GslEvent event = sdk.CreateEvent("buy_iap");
  event.AddProperty("iap_id", std::string("pack"));
  // The exception leaves the event usable: iap_id stays, the refused key is not added and the next
  // property still goes in.
  EXPECT_THROW(event.AddProperty("bad", std::int32_t{1}), ServiceError);
  event.AddProperty("platform", std::string("Android"));
  sdk.Track(event);
  EXPECT_EQ(Lines("GameStateLabs", "Track").back()["params"]["properties"].Dump(),
            R"({"iap_id":"pack","platform":"Android"})");
  EXPECT_NO_THROW(GslEvent("plain").AddProperty("bad", false)) << "only the SDK's own events refuse";
}

TEST(ServiceScriptTest, TheProgramTakesItsScriptByName) {
  struct Row {
    const char* name;
    Answer answer;
    bool known;
  };
  // Names are matched with their case, so "Ready" is as unknown as "dead"; both fall back to the
  // Ready script.
  for (const Row& row :
       {Row{"ready", Answer::Ready, true}, Row{"failing", Answer::Failing, true}, Row{"silent", Answer::Silent, true},
        Row{"late", Answer::Late, true}, Row{"Ready", Answer::Ready, false}, Row{"dead", Answer::Ready, false}}) {
    SCOPED_TRACE(row.name);
    // Starts as the opposite of what is expected, so a call that never writes the flag fails the
    // check.
    bool known = !row.known;
    EXPECT_EQ(ScriptNamed(row.name, &known).answer, row.answer);
    EXPECT_EQ(known, row.known);
  }
  ::setenv("TARVELLO_OUTSIDE_SERVICES", "failing", 1);
  EXPECT_EQ(ScriptFromEnvironment().answer, Answer::Failing);
  ::setenv("TARVELLO_OUTSIDE_SERVICES", "broken", 1);
  engine::LogCapture capture;
  // A wrong value does not stop the program: it runs with the default script and leaves a warning
  // that names the variable.
  EXPECT_EQ(ScriptFromEnvironment().answer, Answer::Ready);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "TARVELLO_OUTSIDE_SERVICES"));
  ::unsetenv("TARVELLO_OUTSIDE_SERVICES");
  EXPECT_EQ(ScriptFromEnvironment().answer, Answer::Ready);
  // A delay of 0 frames is raised to 1.
  EXPECT_EQ((ServiceScript{Answer::Late, 0, ""}).delayFrames(), 1) << "never inside the call";
}

}  // namespace
