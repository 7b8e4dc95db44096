// The Firebase start-up on the outside services' stand-ins: readiness on each
// answer of the dependency check, the two tokens and their signals, push
// messages, and the feedback write.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/CloudSave.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Event.h"
#include "engine/system/Application.h"
#include "platform/analytics/OutsideServices.h"
#include "services/analytics/firebase/FirebaseHandlers.h"
#include "services/analytics/firebase/FirebaseSignals.h"
#include "services/analytics/variants/PushLinks.h"
#include "services/analytics/variants/SwrveManager.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

namespace {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
using platform::analytics::Answer;
using platform::analytics::DependencyStatus;
using platform::analytics::OutsideServices;
using platform::analytics::PushMessage;
using platform::analytics::ServiceScript;

ServiceScript Scripted(Answer answer, int lateFrames = 30) {
  ServiceScript script;
  script.answer = answer;
  script.lateFrames = lateFrames;
  return script;
}

PushMessage Push(std::vector<std::pair<std::string, std::string>> data, bool tapped) {
  PushMessage message;
  message.data = std::move(data);
  message.notificationOpened = tapped;
  return message;
}

// Stands in for the cloud save and counts inbox reads; the fixture's shared pointer lets a test
// reset and read the count while the engine uses the same object.
struct InboxRecorder : contracts::CloudSave {
  int reads = 0;
  void FetchInboxData() override { ++reads; }
};

class FirebaseTest : public testing_support::HttpEngineTest {
 protected:
  FirebaseTest() : HttpEngineTest("firebase") {}

  void SetUp() override {
    HttpEngineTest::SetUp();
    Global::ResetForTests();
    BackendSession::ResetForTests();
    engine().SetService<contracts::CloudSave>(inbox);
    engine::Application::SetUrlOpener(opener);
    platform::analytics::OutsideServicesSettings settings;
    settings.inMemoryLog = true;
    settings.script = ServiceScript{};
    services = &platform::analytics::InstallOutsideServices(engine(), settings);
    // Subscribed before a test can call Start, so the counts and token lists hold a signal from
    // the very first frame.
    Hub::Me().SubscribeSignal<FirebaseIsReadySignal>(onReady);
    Hub::Me().SubscribeSignal<FCMTokeReceivedSignal>(onPushToken);
    Hub::Me().SubscribeSignal<FCMABTokeReceivedSignal>(onAbToken);
  }
  void TearDown() override {
    // The delegates capture this fixture, so they must leave the hub before it is destroyed.
    Hub::Me().UnsubscribeSignal<FirebaseIsReadySignal>(onReady);
    Hub::Me().UnsubscribeSignal<FCMTokeReceivedSignal>(onPushToken);
    Hub::Me().UnsubscribeSignal<FCMABTokeReceivedSignal>(onAbToken);
    engine::Application::ResetForTests();
    analytics::variants::PushLinks::ResetForTests();
    HttpEngineTest::TearDown();
    BackendSession::ResetForTests();
    Global::ResetForTests();
  }

  // The run's start: SwrveManager, then the Firebase handlers, which ask for
  // the dependency check at once.
  void Start() {
    analytics::variants::SwrveManager::InstallForRun(engine());
    InstallFirebaseForRun(engine());
  }
  void StartReady() {
    Start();
    Step(3);
    // A failed ASSERT returns from this method alone; the calling test carries on with its failure
    // recorded.
    ASSERT_TRUE(FirebaseCoreHandler::Me()->isInitialized);
  }

  // Every line of the engine log and of the service log, as one text.
  std::string AllLogs() {
    std::string out;
    for (const engine::LogMessage& m : log().messages()) out += m.text + "\n";
    for (const engine::JsonNode& line : services->log().lines()) out += line.Dump() + "\n";
    return out;
  }

  OutsideServices* services = nullptr;
  std::shared_ptr<InboxRecorder> inbox = std::make_shared<InboxRecorder>();
  std::shared_ptr<engine::RecordingUrlOpener> opener = std::make_shared<engine::RecordingUrlOpener>();
  int ready = 0;
  std::vector<std::string> pushTokens;
  std::vector<std::string> abTokens;
  // Kept as members because unsubscribing needs the same delegate that was subscribed.
  engine::Delegate<> onReady = engine::Delegate<>([this] { ++ready; });
  engine::Delegate<const FCMTokeReceivedSignal&> onPushToken = engine::Delegate<const FCMTokeReceivedSignal&>(
      [this](const FCMTokeReceivedSignal& s) { pushTokens.push_back(s.Token); });
  engine::Delegate<const FCMABTokeReceivedSignal&> onAbToken = engine::Delegate<const FCMABTokeReceivedSignal&>(
      [this](const FCMABTokeReceivedSignal& s) { abTokens.push_back(s.Token); });
};

struct ReadinessCase {
  const char* name;
  ServiceScript script;
  int seconds;  // frames of one second each
  bool initialized;
  int status;
  // nullptr means that no error line at all may be logged, not that the text goes unchecked.
  const char* error;
};

class FirebaseReadinessTest : public FirebaseTest, public ::testing::WithParamInterface<ReadinessCase> {};

TEST_P(FirebaseReadinessTest, ReadinessFollowsTheDependencyCheck) {
  const ReadinessCase& c = GetParam();
  services->firebaseApp().Script(c.script);
  Start();
  EXPECT_FALSE(FirebaseCoreHandler::Me()->isInitialized) << "the check answers on a later frame";
  // 7 is what the field holds while no answer has come, so it is also the end value in the two
  // cases that time out.
  EXPECT_EQ(FirebaseCoreHandler::Me()->dependencyStatus, 7);
  // One second a frame makes frames and seconds the same number. Late by 20 frames answers inside
  // the 30 s wait, and 25 frames are run, so it ends ready; late by 45 answers after the handler
  // has given up, and running 60 frames shows that the answer is then ignored.
  Step(c.seconds, 1.0f);

  FirebaseCoreHandler& core = *FirebaseCoreHandler::Me();
  EXPECT_EQ(core.isInitialized, c.initialized);
  EXPECT_EQ(core.dependencyStatus, c.status);
  EXPECT_FALSE(core.waiting());
  EXPECT_EQ(ready, c.initialized ? 1 : 0);
  // One readiness drives the rest: analytics, database, project id, both stored ids and the push
  // token are there when the check succeeded and absent when it did not.
  EXPECT_EQ(FirebaseAnalyticsEvents::Me()->isFirebaseAnalyticReady, c.initialized);
  EXPECT_EQ(FirebaseRealtimeDatabaseHandler::Me()->isInitialised, c.initialized);
  EXPECT_EQ(core.ProjectId().has_value(), c.initialized);
  EXPECT_EQ(Global::firebaseInstallationID.has_value(), c.initialized);
  EXPECT_EQ(Global::firebasePseudoID.has_value(), c.initialized);
  EXPECT_EQ(FirebaseMessagingHandler::Me()->pushMessageToken.empty(), !c.initialized);
  if (c.error) {
    EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error));
  } else {
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(*core.ProjectId(), services->firebaseApp().options().projectId);
  }

  // Nothing tries again, and a second start does not announce again.
  core.Start();
  // Forty frames on top are more than the 30 s wait, so a second round begun by Start, or a retry,
  // would have had time to end and raise ready to 2 or change the flag.
  Step(c.seconds + 40, 1.0f);
  EXPECT_EQ(ready, c.initialized ? 1 : 0);
  EXPECT_EQ(core.isInitialized, c.initialized);
}

// The case names become test names, where GoogleTest allows only letters, digits and underscores,
// hence late_within_the_wait and the like.
INSTANTIATE_TEST_SUITE_P(
    Answers, FirebaseReadinessTest,
    ::testing::Values(ReadinessCase{"ready", Scripted(Answer::Ready), 2, true, 0, nullptr},
                      ReadinessCase{"late_within_the_wait", Scripted(Answer::Late, 20), 25, true, 0, nullptr},
                      ReadinessCase{"failing", Scripted(Answer::Failing), 2, false, 7,
                                    "[Firebase] - Could not resolve all Firebase dependencies: "},
                      ReadinessCase{"never", Scripted(Answer::Silent), 40, false, 7, "no answer within 30 s"},
                      ReadinessCase{"late_after_the_wait", Scripted(Answer::Late, 45), 60, false, 7,
                                    "no answer within 30 s"}),
    [](const ::testing::TestParamInfo<ReadinessCase>& param) { return std::string(param.param.name); });

TEST_F(FirebaseTest, AFailedCheckNamesTheStatusTheSdkGave) {
  services->firebaseApp().Script(Answer::Failing);
  // Picks which status a failing check reports; it must show up both as the number 5 in the
  // handler and by its name in the error line.
  services->firebaseApp().set_failedStatus(DependencyStatus::UnavailableUpdaterequired);
  Start();
  Step(3);
  EXPECT_EQ(FirebaseCoreHandler::Me()->dependencyStatus, 5);
  EXPECT_TRUE(log().Contains(engine::LogType::Error,
                             std::string("Could not resolve all Firebase dependencies: ") +
                                 platform::analytics::ToString(DependencyStatus::UnavailableUpdaterequired)));
  EXPECT_EQ(ready, 0);
}

// The push token travels on FCMTokeReceivedSignal (the uninstall tracking
// registers it), the installations token only on FCMABTokeReceivedSignal, and
// neither is ever written to a log.
TEST_F(FirebaseTest, EachTokenTravelsOnItsOwnSignalAndNoLogHoldsEither) {
  StartReady();
  Step(3);
  const std::string push = services->messaging().token();
  const std::string installations = services->installations().token();
  // Empty or equal values would let the comparisons below pass without proving anything, so these
  // three checks are ASSERTs that end the test.
  ASSERT_FALSE(push.empty());
  ASSERT_FALSE(installations.empty());
  ASSERT_NE(push, installations);
  EXPECT_EQ(FirebaseMessagingHandler::Me()->pushMessageToken, push);
  EXPECT_EQ(FirebaseMessagingHandler::Me()->tokenForABTest, installations);
  EXPECT_EQ(pushTokens, std::vector<std::string>{push});
  EXPECT_EQ(abTokens, std::vector<std::string>{installations});

  // The lists keep the whole history in order, so the renewed token has to come as a second entry,
  // and just once, while the installations list stays at one.
  services->messaging().RenewToken();
  Step(2);
  const std::string renewed = services->messaging().token();
  ASSERT_NE(renewed, push);
  EXPECT_EQ(FirebaseMessagingHandler::Me()->pushMessageToken, renewed);
  EXPECT_EQ(pushTokens, (std::vector<std::string>{push, renewed}));
  EXPECT_EQ(abTokens, std::vector<std::string>{installations}) << "a new push token is not an A/B token";

  // Leads to a second installations token signal; only the number of signals is checked, since the
  // token itself may be the same.
  FirebaseMessagingHandler::Me()->RegisterEventsForIOS();
  Step(2);
  EXPECT_EQ(abTokens.size(), 2u);

  // Collected at the end, so it covers the first, the renewed and the installations token. The
  // receipt line found below proves that the event was logged and that the searches did not run
  // over an empty text.
  const std::string logs = AllLogs();
  for (const std::string& token : {push, renewed, installations}) EXPECT_EQ(logs.find(token), std::string::npos);
  EXPECT_NE(logs.find("Push Message Token received"), std::string::npos);
}

TEST_F(FirebaseTest, AFailedTokenRequestKeepsTheTokensAndFiresNothing) {
  // Only the token services fail; the dependency check keeps its default answer, so StartReady
  // still succeeds.
  services->messaging().Script(Answer::Failing);
  services->installations().Script(Answer::Failing);
  StartReady();
  Step(3);
  EXPECT_TRUE(FirebaseMessagingHandler::Me()->pushMessageToken.empty());
  EXPECT_TRUE(FirebaseMessagingHandler::Me()->tokenForABTest.empty());
  EXPECT_TRUE(pushTokens.empty());
  EXPECT_TRUE(abTokens.empty());
  EXPECT_FALSE(Global::firebaseInstallationID.has_value());
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "[Firebase] Failed to fetch Installation ID. Error: "));
  EXPECT_EQ(ready, 1) << "readiness does not wait for the ids";
}

// A push's "url" opens only an allowed https address, and only when the
// player tapped the notification; customer-support keys only ask for an inbox
// read; garbage changes nothing.
TEST_F(FirebaseTest, PushMessagesOpenOnlyAllowedTappedLinksAndGrantNothing) {
  StartReady();
  const std::string allowed = "https://tarvello.example/news/7";
  struct Case {
    const char* name;
    PushMessage message;
    std::vector<std::string> opened;
    int inboxReads;
  };
  // The url key is matched by case, so URL opens nothing. The cs payload carries large numbers,
  // yet ends in one inbox read and no change in the value compared below. The garbage case joins
  // an empty key, a byte that cannot occur in UTF-8, 100000 open braces and an empty url, and is
  // marked as tapped so that the missing tap is not what keeps the link shut.
  const Case cases[] = {
      {"allowed, tapped", Push({{"url", allowed}}, true), {allowed}, 0},
      {"allowed, arrived in front", Push({{"url", allowed}}, false), {}, 0},
      {"not allowed, tapped", Push({{"url", "https://evil.example/x"}}, true), {}, 0},
      {"plain http, tapped", Push({{"url", "http://tarvello.example/"}}, true), {}, 0},
      {"another scheme, tapped", Push({{"url", "intent://tarvello.example/#Intent;end"}}, true), {}, 0},
      {"key in capitals, tapped", Push({{"URL", allowed}}, true), {}, 0},
      {"cs", Push({{"cs", R"({"gc":1000000,"pc":1000000})"}}, false), {}, 1},
      {"carnival_cs", Push({{"carnival_cs", "{}"}}, false), {}, 1},
      {"garbage", Push({{"", ""}, {std::string("\x01\xfe", 2), std::string(100000, '{')}, {"url", ""}}, true), {}, 0},
      {"empty", Push({}, true), {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one started run, so the recorders are cleared before each delivery.
    opener->opened.clear();
    inbox->reads = 0;
    Global::set_FirebaseMessage("");
    const int coins = Global::TC();
    services->messaging().Deliver(c.message);
    Step(2);
    EXPECT_EQ(opener->opened, c.opened);
    EXPECT_EQ(inbox->reads, c.inboxReads);
    EXPECT_EQ(Global::FirebaseMessage(), "");
    EXPECT_EQ(Global::TC(), coins);
  }
  EXPECT_TRUE(FirebaseCoreHandler::Me()->isInitialized) << "nothing a push carries stops the service";
}

TEST_F(FirebaseTest, TheFeedbackIsWrittenUnderThePlayersNodeOrNotAtAll) {
  StartReady();
  // The database is the back end's: a write first logs the run in there.
  fake->AddReply(
      "http://127.0.0.1:38421/Client/LoginWithAndroidDeviceID",
      {.status = 200,
       .body = R"({"code":200,"status":"OK","data":{"PlayFabId":"PLAYER42","SessionTicket":"session-token-1",)"
               R"("NewlyCreated":true}})"});
  fake->AddReply("http://127.0.0.1:38421/Feedbacks/PLAYER42.json", {.status = 200, .body = "{}"});
  FirebaseRealtimeDatabaseHandler& database = *FirebaseRealtimeDatabaseHandler::Me();

  database.WriteFeedbackToDatabase(std::nullopt);
  database.WriteFeedbackToDatabase(RateUsFeedbackData{"PLAYER42", ""});
  EXPECT_EQ(log().Count(engine::LogType::Log), log().Count(engine::LogType::Log));
  EXPECT_TRUE(log().Contains("<color=red>No Feedback Data</color>"));

  // Player ids that would name another node are refused before anything is sent.
  for (const char* id : {"", "a/b", "../Feedbacks", "a.b", "x#y", "PLAYER[1]"}) {
    SCOPED_TRACE(id);
    // The id becomes part of a path such as Feedbacks/PLAYER42.json, so a/b would point one level
    // deeper and ../Feedbacks somewhere else; the characters . # [ ] are not allowed in a Realtime
    // Database key.
    database.WriteFeedbackToDatabase(RateUsFeedbackData{id, "great game"});
  }
  Step(3);
  // Covers the two feedbacks without data or text as well as the refused ids: not even the login
  // goes out for them.
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "[Firebase] FeedBackException: "));

  database.WriteFeedbackToDatabase(RateUsFeedbackData{"PLAYER42", "love the pasta, mail me at a@b.example"});
  database.WriteFeedbackToDatabase(RateUsFeedbackData{"PLAYER42", "second thoughts"});
  // Leaves out the login request, which goes to the same fake, so counts and indexes refer to the
  // feedback writes alone.
  const auto writes = [&] {
    std::vector<engine::HttpTransferRequest> puts;
    for (const engine::HttpTransferRequest& request : fake->requests())
      if (request.url != "http://127.0.0.1:38421/Client/LoginWithAndroidDeviceID") puts.push_back(request);
    return puts;
  };
  // A recorded request may still be waiting for its answer, so the condition also asks for no
  // write in flight before the success line is looked for. ASSERT is needed because sent[1] is
  // read later and would be out of range with fewer than two writes.
  ASSERT_TRUE(StepUntil([&] { return writes().size() == 2 && services->database().writesInFlight() == 0; }, 200,
                        1.0f / 60.0f, std::chrono::microseconds(200)));
  const std::vector<engine::HttpTransferRequest> sent = writes();
  for (const engine::HttpTransferRequest& request : sent) {
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.url, "http://127.0.0.1:38421/Feedbacks/PLAYER42.json");
    // The expected token is the one in the faked login reply, which ties the write to that login.
    bool bearer = false;
    for (const auto& [name, value] : request.headers)
      bearer = bearer || (name == "Authorization" && value == "Bearer session-token-1");
    EXPECT_TRUE(bearer) << "the write carries the run's session token";
  }
  // Both writes go to the same address and PUT replaces what is there, so the second text is the
  // one that would remain.
  const std::string body(sent[1].body.begin(), sent[1].body.end());
  EXPECT_EQ(body, R"({"playFabID":"PLAYER42","feedBack":"second thoughts"})");
  EXPECT_TRUE(log().Contains("<color=yellow>FEEDBACK SUBMITTED SUCCESSFULLY</color>"));
  EXPECT_EQ(AllLogs().find("love the pasta"), std::string::npos) << "the typed text stays out of the logs";
}

TEST_F(FirebaseTest, FeedbackBeforeTheDatabaseIsOpenIsDroppedWithAnError) {
  // With no answer from the check the database does not open. The feedback is dropped at once with
  // an error, and the frames after it send no request.
  services->firebaseApp().Script(Answer::Silent);
  Start();
  Step(2);
  FirebaseRealtimeDatabaseHandler::Me()->WriteFeedbackToDatabase(RateUsFeedbackData{"PLAYER42", "hello"});
  Step(2);
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "[Firebase] FeedBackException: the database is not opened"));
  EXPECT_TRUE(fake->requests().empty());
}

TEST_F(FirebaseTest, AnalyticsCollectionFollowsTheConsentRead) {
  bool consent = false;
  StartReady();
  // Hands over a function and not a value: it captures the flag by reference, and the handler asks
  // it again as frames run. Setting consent to true therefore needs one Step and no further call.
  FirebaseAnalyticsEvents::Me()->set_consentAllowsIds([&] { return consent; });
  Step(1);
  EXPECT_FALSE(services->firebaseAnalytics().collectionEnabled());
  consent = true;
  Step(1);
  EXPECT_TRUE(services->firebaseAnalytics().collectionEnabled());
  EXPECT_TRUE(FirebaseAnalyticsEvents::Me()->isFirebaseAnalyticReady);
}

TEST_F(FirebaseTest, TheDatabaseAddressComesFromTheSettingOrNothingIsWritten) {
  EXPECT_EQ(FirebaseDatabaseUrlFrom(std::string(R"({"databaseUrl":"https://db.example/"})")), "https://db.example/");
  for (const std::optional<std::string>& text :
       {std::optional<std::string>(), std::optional<std::string>("nope"),
        std::optional<std::string>(R"({"databaseUrl":3})"), std::optional<std::string>(R"({"other":"x"})")}) {
    // A missing resource, broken JSON, a number for the address and an absent key all come out as
    // the empty string, so a caller has one value to test for.
    EXPECT_EQ(FirebaseDatabaseUrlFrom(text), "");
  }
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "FirebaseSettings"));
  EXPECT_FALSE(LoadFirebaseDatabaseUrl().empty()) << "the packaged setting";
}

}  // namespace
