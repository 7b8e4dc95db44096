// The attribution wrapper: its start at once and limited, the consent taken
// when it comes (or read at start when the flow has ended), a second wrapper
// removing itself, the push token for uninstall tracking, the link
// callbacks, and its settings resource.

#include <memory>
#include <optional>
#include <string>

#include "contracts/Analytics.h"
#include "core/rest/BackendSession.h"
#include "core/signals/SignalManager.h"
#include "platform/analytics/Singular.h"
#include "services/analytics/consent/ConsentTestSupport.h"
#include "services/analytics/consent/EngineServicesInitialization.h"
#include "services/analytics/firebase/FirebaseSignals.h"

namespace consent_test {
namespace {

class SingularWrapperTest : public ConsentTest {};

// Walks the usual order: the wrapper starts within two frames while no consent is known, so
// sharing is limited, and the later signal with Received lifts the limit and opts tracking in. The
// final count of 1 shows that the signal refreshes the running SDK.
TEST_F(SingularWrapperTest, StartsAtOnceLimitedAndTheLaterConsentSignalRefreshesTheLimit) {
  MakeWrapper();
  Step(2);
  EXPECT_TRUE(Logged("[Singular] Init started. reason=AndroidStartupImmediate"));
  EXPECT_TRUE(singular().initialized());
  EXPECT_TRUE(*singular().dataSharingLimited());
  EXPECT_TRUE(Logged("[Singular] SetConsent => consentAvailable=False"));
  EXPECT_EQ(CallsOf("Singular", "SkanRegisterAppForAdNetworkAttribution"), 1u);
  EXPECT_EQ(CallsOf("Singular", "SetSingularLinkHandler"), 1u);
  EXPECT_EQ(CallsOf("Singular", "SetDeferredDeepLinkHandler"), 1u);

  ConsentFormHelper::CompleteConsentFlow(GoogleConsentStatus::Received);
  EXPECT_TRUE(
      Logged("[Singular] Received GoogleConsentCompletedSignal with status=Received. Refreshing consent state."));
  EXPECT_TRUE(Logged("[Singular] Consent refreshed. reason=GoogleConsentCompletedSignal:Received"));
  EXPECT_FALSE(*singular().dataSharingLimited());
  EXPECT_TRUE(singular().trackingOptedIn());
  EXPECT_EQ(CallsOf("Singular", "InitializeSingularSdk"), 1u) << "started once";
}

TEST_F(SingularWrapperTest, AConsentSignalBeforeTheStartInitialisesAndTheStartThenOnlyRefreshes) {
  MakeWrapper();
  // Comes before any frame, so the wrapper must already listen ahead of its start. The signal then
  // does the initialising, with its own reason, and the Step below reaches a start that finds the
  // SDK running. A Step placed before this line would turn the test into the one above.
  ConsentFormHelper::CompleteConsentFlow(GoogleConsentStatus::NotRequired);
  EXPECT_TRUE(
      Logged("[Singular] Init started. reason=ConsentUpdateBeforeInit:GoogleConsentCompletedSignal:NotRequired"));
  Step();
  EXPECT_TRUE(Logged("[Singular] Init skipped (already initialized). reason=AndroidStartupImmediate"));
  EXPECT_TRUE(Logged("[Singular] Consent refreshed. reason=StartConsentAlreadyCompleted:NotRequired"));
  EXPECT_EQ(CallsOf("Singular", "InitializeSingularSdk"), 1u);
  EXPECT_FALSE(*singular().dataSharingLimited());
}

TEST_F(SingularWrapperTest, AStartAfterADeclinedFlowStaysLimited) {
  // Ends the flow before there is a wrapper to hear the signal, so the outcome can only be read
  // from the finished flow at start. Declined counts as an answer: consent is refreshed, but the
  // limit stays on.
  ConsentFormHelper::CompleteConsentFlow(GoogleConsentStatus::Declined);
  MakeWrapper();
  Step();
  EXPECT_TRUE(Logged("[Singular] Consent refreshed. reason=StartConsentAlreadyCompleted:Declined"));
  EXPECT_TRUE(*singular().dataSharingLimited());
  EXPECT_FALSE(singular().trackingOptedIn());
}

TEST_F(SingularWrapperTest, ASecondWrapperRemovesItselfAndTheGuardKeepsUsingTheFirst) {
  SingularWrapper* first = MakeWrapper();
  Step();
  // Held by Ref and not by plain pointer because the object is destroyed during the next Step; the
  // Ref then tests false, while a plain pointer would dangle.
  engine::Ref<SingularWrapper> second(MakeWrapper());
  Step();
  EXPECT_TRUE(Logged("[Singular] Duplicate wrapper detected. Destroying new instance to avoid double initialization."));
  EXPECT_FALSE(second);
  EXPECT_EQ(SingularWrapper::instance(), first);
  // A static call, so it depends on the stored instance. The "already initialized" line below
  // shows that the duplicate's end did not clear the first wrapper from it.
  SingularWrapper::EnsureInitialized("TrackRevenue");
  EXPECT_TRUE(Logged("[Singular] Init skipped (already initialized). reason=EnsureInitialized:TrackRevenue"));
  EXPECT_EQ(CallsOf("Singular", "InitializeSingularSdk"), 1u);
  // One subscription: one refresh per signal.
  ConsentFormHelper::CompleteConsentFlow(GoogleConsentStatus::Received);
  // A duplicate that had stayed subscribed would make this 2.
  EXPECT_EQ(CallsOf("Singular", "TrackingOptIn"), 1u);
}

TEST_F(SingularWrapperTest, TheGuardWithoutAWrapperIsALoggedNoOp) {
  // No wrapper was made and SetUp has reset the wrapper's statics, so there is no instance to
  // start; the guard must not touch the SDK by itself.
  SingularWrapper::EnsureInitialized("TrackEvent(Dictionary)");
  EXPECT_TRUE(
      Logged("[Singular] EnsureInitialized called without active wrapper instance. reason=TrackEvent(Dictionary)"));
  EXPECT_EQ(CallsOf("Singular", "InitializeSingularSdk"), 0u);
}

// The uninstall token is the push token: registered once consent allows it,
// never written to a log, and the wrapper asks the messaging side for a push
// token it already has.
TEST_F(SingularWrapperTest, ThePushTokenIsRegisteredForUninstallOnlyWithConsentAndNeverLogged) {
  struct Messaging : contracts::Analytics {
    std::string pushMessageToken() override { return "push-token-from-messaging"; }
  };
  // Set before the wrapper is made, so the token is there whenever the wrapper asks for it.
  engine().SetService<contracts::Analytics>(std::make_shared<Messaging>());
  SingularWrapper* wrapper = MakeWrapper();
  Step(2);
  EXPECT_FALSE(singular().uninstallTokenRegistered()) << "not before consent";
  ConsentFormHelper::CompleteConsentFlow(GoogleConsentStatus::Received);
  EXPECT_TRUE(singular().uninstallTokenRegistered());
  EXPECT_EQ(CallsOf("Singular", "RegisterTokenForUninstall"), 1u);

  wrapper->RegisterPushTokenForUninstall("push-token-2");
  EXPECT_EQ(CallsOf("Singular", "RegisterTokenForUninstall"), 2u) << "a new push token goes at once";
  // Both tokens start with push-token, so one search covers the one from messaging and the one
  // handed over directly. The count above shows that the registration calls are logged; only their
  // token is left out.
  for (const engine::JsonNode& line : services().log().lines()) {
    const std::string text = line.Dump();
    EXPECT_EQ(text.find("push-token"), std::string::npos) << text;
  }
  for (const std::string& line : logs_) EXPECT_EQ(line.find("push-token"), std::string::npos) << line;
}

// The messaging glue raises the push token on its own signal and the
// installations token on another: only the first reaches uninstall tracking.
// The back end's login names the custom user id.
TEST_F(SingularWrapperTest, ThePushTokenSignalAndTheLoginSignalReachTheWrapperButTheInstallationsTokenDoesNot) {
  MakeWrapper();
  Step(2);
  ConsentFormHelper::CompleteConsentFlow(GoogleConsentStatus::Received);
  // Taken as a base instead of expecting 0 or 1, since consent itself may already have registered
  // a token; the checks below look at the difference.
  const size_t tokensAtConsent = CallsOf("Singular", "RegisterTokenForUninstall");
  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  hub.Fire(FCMABTokeReceivedSignal("installations-auth-token"));
  EXPECT_EQ(CallsOf("Singular", "RegisterTokenForUninstall"), tokensAtConsent);
  hub.Fire(FCMTokeReceivedSignal("push-token-3"));
  EXPECT_EQ(CallsOf("Singular", "RegisterTokenForUninstall"), tokensAtConsent + 1);

  const size_t idsBefore = CallsOf("Singular", "SetCustomUserId");
  // The signal is built from a flag and no id, so the id has to come from the session. The check
  // below does the same lookup: an empty id leaves the count alone, a known one adds exactly one
  // call.
  hub.Fire(PlayfabIDCreated{true});
  // No back end in this test: the id is empty and nothing is named.
  if (BackendSession::PlayerId(BackendSession::AddressFromEnvironment()).empty())
    EXPECT_EQ(CallsOf("Singular", "SetCustomUserId"), idsBefore);
  else
    EXPECT_EQ(CallsOf("Singular", "SetCustomUserId"), idsBefore + 1);
}

TEST_F(SingularWrapperTest, TheLinkCallbacksAreLoggedAndChangeNothingElse) {
  MakeWrapper();
  Step(2);
  engine::JsonNode link = engine::JsonNode::Object();
  link.Set("deeplink", engine::JsonNode("tarvello://street/3"));
  singular().ResolveLink(link);
  singular().ReportDeferredDeepLink("tarvello://offer/1");
  const size_t before = services().log().lines().size();
  Step(2);
  EXPECT_TRUE(Logged("Singular === OnSingularLinkResolved: {\"deeplink\":\"tarvello://street/3\"}"));
  EXPECT_TRUE(Logged("Deep link received:tarvello://offer/1"));
  EXPECT_EQ(services().log().lines().size(), before) << "nothing sent in answer";
}

TEST(SingularSettings, TheResourceGivesTheCredentialsOrNoneWithAWarning) {
  // nullopt stands for a resource that is not there, as opposed to a text that does not parse.
  // Where the text is refused, the expected values are empty credentials and 60 seconds.
  struct Case {
    const char* name;
    std::optional<std::string> text;
    std::string apiKey;
    std::string secret;
    int timeout;
  };
  for (const Case& c : std::vector<Case>{
           {"missing", std::nullopt, "", "", 60},
           {"not JSON", std::string("{apiKey:"), "", "", 60},
           {"an array", std::string("[]"), "", "", 60},
           {"a number for the key", std::string(R"({"apiKey":5,"secret":"s"})"), "", "", 60},
           {"no secret", std::string(R"({"apiKey":"k"})"), "", "", 60},
           {"a text for the time-out",
            std::string(R"({"apiKey":"k","secret":"s","deferredDeepLinkTimeoutSeconds":"9"})"), "", "", 60},
           {"both", std::string(R"({"apiKey":"k","secret":"s"})"), "k", "s", 60},
           {"with a time-out", std::string(R"({"apiKey":"k","secret":"s","deferredDeepLinkTimeoutSeconds":15})"), "k",
            "s", 15},
       }) {
    SCOPED_TRACE(c.name);
    // Accepted or refused as a whole: a valid key and secret next to the time-out "9" as a text
    // give empty credentials and 60, not k and s with a default time-out. An absent time-out is
    // fine and gives 60; the number 15 is taken over.
    const platform::analytics::SingularConfig config = SingularWrapper::ReadSettings(c.text);
    EXPECT_EQ(config.apiKey, c.apiKey);
    EXPECT_EQ(config.secret, c.secret);
    EXPECT_EQ(config.deferredDeepLinkTimeoutSeconds, c.timeout);
  }
}

}  // namespace
}  // namespace consent_test

namespace consent_test {
namespace {

class EngineServicesTest : public ConsentTest {};

TEST_F(EngineServicesTest, TheOnlineServicesStartWithTheEnvironmentAndAFailureIsLoggedOnce) {
  auto* start =
      engine::GameObject::Create("EngineServicesInitialization")->AddComponent<EngineServicesInitialization>();
  start->environment = "staging";
  Step(3);
  EXPECT_EQ(services().engineServices().state(), pa::EngineOnlineServices::State::Initialized);
  EXPECT_EQ(services().engineServices().environment(), "staging");

  // Rebuilds the fixture by hand to get new services and empty logs for the failing half; the
  // framework's own TearDown at the end then matches this SetUp. The count of 1 below therefore
  // belongs to the second half alone.
  TearDown();
  SetUp();
  // Has to follow SetUp, which installs new services with the default script, and come before the
  // steps in which the request is made.
  services().engineServices().Script(pa::Answer::Failing);
  engine::GameObject::Create("EngineServicesInitialization")->AddComponent<EngineServicesInitialization>();
  Step(3);
  EXPECT_EQ(services().engineServices().state(), pa::EngineOnlineServices::State::Uninitialized);
  EXPECT_TRUE(Logged("[Engine Service] - Initialize Failed with: ERROR: The service is not available"));
  EXPECT_EQ(CallsOf("EngineServices", "InitializeAsync"), 1u) << "no retry";
}

}  // namespace
}  // namespace consent_test
