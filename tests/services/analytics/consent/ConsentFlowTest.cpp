// The consent flow's outcome for each answer of the user-consent service,
// checked against what the attribution SDK received (its data-sharing limit,
// the tracking opt-in, the custom user id and the uninstall token handed
// over before the answer) and what the service log holds: nothing that
// carries an id before consent, and nothing at all after anything but a
// yes or a "not required".

#include <functional>
#include <optional>

#include "services/analytics/consent/Consent.h"
#include "services/analytics/consent/ConsentTestSupport.h"

namespace consent_test {
namespace {

struct FlowCase {
  const char* name;
  std::function<void(pa::UserConsentService&)> script;
  // The player's answer on the dialog, when it shows.
  std::optional<bool> accepts;
  GoogleConsentStatus outcome;
};

std::vector<FlowCase> FlowCases() {
  using S = GoogleConsentStatus;
  auto failing = [](pa::ServiceScript& s) { s.answer = pa::Answer::Failing; };
  return {
      {"the consent information cannot be updated", [failing](auto& c) { failing(c.update()); }, std::nullopt,
       S::Failed},
      {"the form cannot be shown", [failing](auto& c) { failing(c.form()); }, std::nullopt, S::Failed},
      {"no consent needed where the player lives", [](auto& c) { c.set_formRequired(false); }, std::nullopt,
       S::NotRequired},
      {"the player accepts", [](auto&) {}, true, S::Received},
      {"the player declines (the service says Obtained)", [](auto&) {}, false, S::Declined},
      {"accepted, but the service reports an unknown status", [](auto& c) { c.set_reportedStatus(0); }, true,
       S::Unknown},
      {"accepted, but the service reports consent as still required", [](auto& c) { c.set_reportedStatus(2); }, true,
       S::Required},
      {"accepted, but the service reports a status it has no name for", [](auto& c) { c.set_reportedStatus(9); }, true,
       S::Unknown},
      {"declined, and the service reports not required", [](auto& c) { c.set_reportedStatus(1); }, false, S::Declined},
  };
}

class ConsentFlowTable : public ConsentTest {};

TEST_F(ConsentFlowTable, EachAnswerOfTheServiceGivesItsOutcomeAndOnlyAYesLetsIdsOut) {
  for (const FlowCase& c : FlowCases()) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.script(consent());
    MakeHelper();
    SingularWrapper* wrapper = MakeWrapper();
    // What carries an id arrives before the player has answered.
    wrapper->SetCustomUserId("backend-player-7");
    wrapper->RegisterPushTokenForUninstall("push-token-1");
    Step();
    ASSERT_TRUE(singular().dataSharingLimited().has_value());
    EXPECT_TRUE(*singular().dataSharingLimited()) << "limited from the start, before any answer";
    EXPECT_FALSE(singular().trackingOptedIn());

    if (c.accepts) {
      ASSERT_TRUE(RunUntilDialog()) << "the form shows the game's dialog";
      EXPECT_FALSE(ConsentFormHelper::IsConsentFlowCompleted());
      EXPECT_TRUE(LinesWithAnId().empty()) << "nothing with an id while the form waits";
      *c.accepts ? dialog_->OnAcceptButtonTap() : dialog_->OnDeclineButtonTap();
    }
    ASSERT_TRUE(RunUntilCompleted());
    EXPECT_EQ(ConsentFormHelper::LastKnownConsentStatus(), c.outcome);
    EXPECT_EQ(signals_.completed, std::vector<GoogleConsentStatus>{c.outcome}) << "one signal, with the outcome";

    const bool allowed = contracts::ConsentAllowsIds(c.outcome);
    EXPECT_EQ(analytics::Consent{}.ConsentAllowsIds(), allowed);
    EXPECT_EQ(*singular().dataSharingLimited(), !allowed);
    EXPECT_EQ(singular().trackingOptedIn(), allowed);
    EXPECT_EQ(singular().uninstallTokenRegistered(), allowed);
    EXPECT_EQ(CallsOf("Singular", "SetCustomUserId"), allowed ? 1u : 0u);
    EXPECT_EQ(CallsOf("Singular", "TrackingOptIn"), allowed ? 1u : 0u);
    // The custom user id, once, and only with consent.
    EXPECT_EQ(LinesWithAnId().size(), allowed ? 1u : 0u) << ::testing::PrintToString(LinesWithAnId());
  }
}

TEST_F(ConsentFlowTable, AnUnreachableServiceLeavesTheStateNotReceivedAndTheAttributionLimited) {
  consent().update().answer = pa::Answer::Silent;
  MakeHelper();
  SingularWrapper* wrapper = MakeWrapper();
  wrapper->SetCustomUserId("backend-player-7");
  Step(120);
  EXPECT_FALSE(ConsentFormHelper::IsConsentFlowCompleted());
  EXPECT_EQ(ConsentFormHelper::LastKnownConsentStatus(), GoogleConsentStatus::Unknown);
  EXPECT_TRUE(signals_.completed.empty());
  EXPECT_TRUE(*singular().dataSharingLimited());
  EXPECT_TRUE(LinesWithAnId().empty());
  EXPECT_TRUE(Logged("[Singular] Start: waiting for GoogleConsentCompletedSignal to refresh consent state."));
}

TEST_F(ConsentFlowTable, ARunWithoutTheConsentServiceEndsTheFlowAsFailed) {
  TearDown();
  testing_support::EngineTest::SetUp();
  ConsentFormHelper::ResetForTests();
  Hub::ResetForTests();
  Hub::Me().SubscribeSignal(&signals_, &SignalRecord::OnCompleted);
  engine::GameObject::Create("ConsentFormHelper")->AddComponent<ConsentFormHelper>();
  Step();
  EXPECT_TRUE(ConsentFormHelper::IsConsentFlowCompleted());
  EXPECT_EQ(signals_.completed, std::vector<GoogleConsentStatus>{GoogleConsentStatus::Failed});
  services_ = nullptr;
}

TEST_F(ConsentFlowTable, TheFlowLogsEachStepAndTagsTheRequestForUnderAgePlayers) {
  MakeHelper()->underAgeConsent = true;
  ASSERT_TRUE(RunUntilDialog());
  EXPECT_TRUE(consent().lastUnderAgeTag());
  dialog_->OnAcceptButtonTap();
  ASSERT_TRUE(RunUntilCompleted());
  for (const char* line : {"[Google Consent] - ConsentRequestParameters about to be invoked",
                           "[Google Consent] - OnConsentInfoUpdated", "[Google Consent] - 1 => ConsentStatus: Required",
                           "[Google Consent] - 2 => ConsentStatus: Obtained", "[Google Consent] - Consent String:: "})
    EXPECT_TRUE(Logged(line)) << line;
}

// A decline stays a decline: the service reports Obtained after it, and
// nothing that reads the consent again (a second refresh, the dispatcher's
// start-up guard) turns it into consent.
TEST_F(ConsentFlowTable, ADeclineStaysADeclineWhateverTheServiceReports) {
  MakeHelper();
  SingularWrapper* wrapper = MakeWrapper();
  ASSERT_TRUE(RunUntilDialog());
  dialog_->OnDeclineButtonTap();
  dialog_->OnAcceptButtonTap();  // a second tap after the dialog closed counts for nothing
  ASSERT_TRUE(RunUntilCompleted());
  EXPECT_EQ(consent().consentStatus(), pa::ConsentStatus::Obtained);
  wrapper->UpdateSingularConsent("again");
  SingularWrapper::EnsureInitialized("TrackEvent(Args)");
  Step(3);
  EXPECT_EQ(ConsentFormHelper::LastKnownConsentStatus(), GoogleConsentStatus::Declined);
  EXPECT_FALSE(SingularWrapper::GetUserConsentStatus());
  EXPECT_TRUE(*singular().dataSharingLimited());
  EXPECT_FALSE(singular().trackingOptedIn());
  EXPECT_EQ(CallsOf("UserConsent", "FormAnswered"), 1u);
}

// The debug panel's reset: the state is not received again at once (the
// attribution limited again), the form asks again and its new answer counts.
TEST_F(ConsentFlowTable, AResetAsksAgainAndUntilTheNewAnswerIdsStayHome) {
  MakeHelper();
  MakeWrapper();
  ASSERT_TRUE(RunUntilDialog());
  dialog_->OnAcceptButtonTap();
  ASSERT_TRUE(RunUntilCompleted());
  ASSERT_FALSE(*singular().dataSharingLimited());

  analytics::Consent{}.ResetConsentInfo();
  EXPECT_EQ(signals_.resets, 1);
  EXPECT_FALSE(ConsentFormHelper::IsConsentFlowCompleted());
  EXPECT_EQ(ConsentFormHelper::LastKnownConsentStatus(), GoogleConsentStatus::Unknown);
  EXPECT_TRUE(*singular().dataSharingLimited()) << "limited again at once";
  ASSERT_TRUE(RunUntilDialog()) << "the form asks again";
  dialog_->OnDeclineButtonTap();
  ASSERT_TRUE(RunUntilCompleted());
  EXPECT_EQ(ConsentFormHelper::LastKnownConsentStatus(), GoogleConsentStatus::Declined);
  EXPECT_EQ(signals_.completed,
            (std::vector<GoogleConsentStatus>{GoogleConsentStatus::Received, GoogleConsentStatus::Declined}));
  EXPECT_TRUE(*singular().dataSharingLimited());
}

// A second helper (a later visit of the agreement scene) removes itself: the
// flow runs once, and the form shows once.
TEST_F(ConsentFlowTable, ASecondHelperRemovesItselfAndTheFlowRunsOnce) {
  MakeHelper();
  auto* second = engine::GameObject::Create("ConsentFormHelper")->AddComponent<ConsentFormHelper>();
  engine::Ref<ConsentFormHelper> secondRef(second);
  ASSERT_TRUE(RunUntilDialog());
  EXPECT_FALSE(secondRef) << "the newcomer is gone";
  EXPECT_EQ(ConsentFormHelper::instance(), helper_);
  EXPECT_EQ(CallsOf("UserConsent", "RequestConsentInfoUpdate"), 1u);
}

TEST_F(ConsentFlowTable, ADialogAnswersOnceAndASecondFormCountsTheFirstAsDeclined) {
  MakeHelper();
  std::vector<bool> answers;
  dialog_->Show([&](bool a) { answers.push_back(a); });
  EXPECT_TRUE(dialog_->showing());
  EXPECT_TRUE(dialog_->dialogRoot->activeSelf());
  dialog_->Show([&](bool a) { answers.push_back(!a); });  // pushes true on its own accept
  EXPECT_EQ(answers, std::vector<bool>{false});
  dialog_->OnAcceptButtonTap();
  dialog_->OnAcceptButtonTap();
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(dialog_->showing());
  EXPECT_FALSE(dialog_->dialogRoot->activeSelf());
}

}  // namespace
}  // namespace consent_test
