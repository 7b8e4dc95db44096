// Rate-us as the main screens and the result screen meet it: the two
// records' fallbacks, the level counts and their switches, the in-app
// review's cool-down at its boundary, its gates in order, the platform's
// scripted answers, the result screen's daily gate and the feedback text's
// bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "services/social/SocialKeys.h"
#include "services/social/SocialTestKit.h"
#include "services/social/community/Community.h"
#include "services/social/rating/NativeReview.h"
#include "services/social/rating/RateUsConfig.h"
#include "services/social/rating/RateUsPopups.h"
#include "services/social/rating/ResultRateUs.h"

namespace {

using social::rating::RateUsFirebaseDataHandler;
using social::rating::RateUsNativeFirebaseDataHandler;
using social::rating::RateUsNativeManager;
using social::rating::ResultRateUs;

// Runs the in-app review, the rate-us popup and their remote records inside the engine: a test
// serves JSON to a handler, sets the player's level and counters, lets the service or the manager
// act over a few frames, and reads the outcome from preferences, recorded analytics and the
// scripted platform. Handlers belong to a run and StartRun rebuilds them over the same saved data,
// while the review manager is one instance for the process and is reset around each test. An
// attempt runs on a host component, this empty one, and ends with it.
class ReviewHost : public engine::Behaviour {
  TRV_COMPONENT(ReviewHost, "SocialTests.ReviewHost")
};

class RateUsTest : public social_kit::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    RateUsNativeManager::Instance().ResetForTests();
    host = engine::GameObject::Create("Host")->AddComponent<ReviewHost>();
    ServeNative(R"({"enableFeature":true,"requiredXP":4,"levelsPlayed":10,"cooldownDays":30})");
  }
  void TearDown() override {
    RateUsNativeManager::Instance().ResetForTests();
    SocialTest::TearDown();
  }
  // Asks for the current handler at each call, since StartRun drops the handlers and a kept
  // pointer would still show the old run's.
  std::shared_ptr<RateUsNativeFirebaseDataHandler> Native() { return RateUsNativeFirebaseDataHandler::Current(); }
  std::shared_ptr<RateUsFirebaseDataHandler> Popup() { return RateUsFirebaseDataHandler::Current(); }
  void ServeNative(const std::string& json) { Native()->ReceiveRemoteData(json); }
  // The analytics value of the last attempt's result.
  std::string LastResult() const {
    // Searches from the newest pair back, because the recorder gathers the reports of all attempts
    // in a test. The size is checked before the indexes are used.
    for (auto it = analytics->pairs.rbegin(); it != analytics->pairs.rend(); ++it)
      if (it->size() == 2 && (*it)[0] == "RateUs_Native_Result") return (*it)[1];
    return "(none)";
  }
  ReviewHost* host = nullptr;
};

TEST_F(RateUsTest, AFetchOfNothingGivesThePopupItsDefaultsButKeepsTheReviewsCachedRecord) {
  Popup()->ReceiveRemoteData(R"({"enableFeature":true,"requiredXP":9,"levelsPlayed":4})");
  ServeNative(R"({"enableFeature":true,"requiredXP":7,"levelsPlayed":3,"cooldownDays":5})");
  ASSERT_TRUE(Popup()->rateUsFirebaseData().enableFeature);

  Popup()->ReceiveRemoteData("");
  // The same empty text has opposite effects: the popup drops to off, 5 and 2, while the review
  // goes on with the 7 and the 5 days served above.
  ServeNative("");
  EXPECT_FALSE(Popup()->rateUsFirebaseData().enableFeature);
  EXPECT_EQ(Popup()->rateUsFirebaseData().requiredXP, 5);
  EXPECT_EQ(Popup()->rateUsFirebaseData().levelsPlayed, 2);
  EXPECT_TRUE(Native()->rateUsNativeData().enableFeature) << "an empty answer replaced the review's configuration";
  EXPECT_EQ(Native()->rateUsNativeData().requiredXP, 7);
  EXPECT_EQ(Native()->rateUsNativeData().cooldownDays, 5);
}

// Unlike an empty answer, a text that does not parse switches the review off too. Each handler is
// first seen switched on, so the later false has to come from the bad text.
TEST_F(RateUsTest, AnUnreadableRecordLeavesEachFeatureOffOnItsDefaultsWithALineNamingItsKey) {
  struct Case {
    const char* key;
    std::function<void(const std::string&)> serve;
    std::function<bool()> enabled;
  };
  const std::vector<Case> cases = {
      {"RateUsFirebaseData", [this](const std::string& t) { Popup()->ReceiveRemoteData(t); },
       [this] { return Popup()->rateUsFirebaseData().enableFeature; }},
      {"RateUsNativeFirebaseData", [this](const std::string& t) { ServeNative(t); },
       [this] { return Native()->rateUsNativeData().enableFeature; }},
      {"FirebaseDiscordpopupData",
       [](const std::string& t) {
         ::DependencyResolver::Resolve<::DiscordPopupFirebaseDataHandler>()->ReceiveRemoteData(t);
       },
       [] { return social::community::DiscordPopupFirebaseDataHandler::Current().enableFeature; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.serve(R"({"enableFeature":true})");
    ASSERT_TRUE(c.enabled());
    engine::LogCapture log;
    c.serve("{enableFeature: yes");
    EXPECT_FALSE(c.enabled());
    EXPECT_TRUE(log.Contains(c.key)) << "no line names the record that did not read";
  }
}

TEST_F(RateUsTest, FinishedLevelsCountOnlyOnceEachCountIsSwitchedOnAndTheSwitchOutlivesARestart) {
  // With both switches off these calls are dropped, not kept for later: once the switches are on,
  // one more call each gives 1 and not 2.
  service.IncrementLevelsPlayed(1);
  service.IncrementNativeLevelsPlayed(1);
  EXPECT_EQ(service.LevelsPlayedDynamicData(), 0);
  EXPECT_EQ(Native()->LevelsPlayedDynamicData(), 0);

  service.EnableLevelFrequencyTracking();
  Native()->EnableLevelFrequencyTracking();
  service.IncrementLevelsPlayed(1);
  service.IncrementNativeLevelsPlayed(1);
  EXPECT_EQ(service.LevelsPlayedDynamicData(), 1);
  EXPECT_EQ(Native()->LevelsPlayedDynamicData(), 1);

  // The popup's switch and its count of 1 both have to come back from the saved data: 1 + 2 gives
  // the 3 below.
  StartRun();
  EXPECT_TRUE(service.CanTrackLevelsPlayed());
  service.IncrementLevelsPlayed(2);
  EXPECT_EQ(service.LevelsPlayedDynamicData(), 3);
  service.ResetLevelsPlayed();
  EXPECT_EQ(service.LevelsPlayedDynamicData(), 0);
  EXPECT_TRUE(service.CanTrackLevelsPlayed()) << "a reset switched counting off";
}

TEST_F(RateUsTest, APlayerPastThePopupsLevelIsOfferedItAgainOnceWhenAHandlerIsFirstBuiltAtThatLevel) {
  PlayerExperience::set_PL(4);
  Global::set_IsNewRatingPopUpShown(true);
  // This call is the step under test and not just a null check: the handler is built on first use,
  // and building it is when the level is looked at and the flag may be cleared. Level and flag
  // therefore have to be set before it.
  ASSERT_TRUE(Popup());
  EXPECT_TRUE(Global::IsNewRatingPopUpShown()) << "cleared below level 5";
  EXPECT_TRUE(Popup()->IsRateUsNew());

  PlayerExperience::set_PL(5);
  StartRun();
  ASSERT_TRUE(Popup());
  EXPECT_FALSE(Global::IsNewRatingPopUpShown());
  EXPECT_FALSE(Popup()->IsRateUsNew());

  Global::set_IsNewRatingPopUpShown(true);  // the player rated since
  // Again a first build at level 5, but the re-offer was spent in the run before and that is
  // remembered, so the flag stays up.
  StartRun();
  ASSERT_TRUE(Popup());
  EXPECT_TRUE(Global::IsNewRatingPopUpShown()) << "the one-time re-offer came twice";
}

TEST_F(RateUsTest, TheReviewsCoolDownHoldsUntilItsLastDayIsWhole) {
  const engine::DateTime attempt(2027, 1, 1, 10, 0, 0);
  struct Case {
    const char* name;
    int cooldownDays;
    std::string savedTicks;
    double daysLater;
    bool elapsed;
  };
  // Thirty days after 1 January 10:00 is 31 January 10:00, and at that very moment the wait is
  // over; 29.9 days ends 2.4 hours earlier, at 07:36, and is still held.
  const std::string stamped = std::to_string(attempt.Ticks());
  // A day count of zero or less means no wait. An empty or unreadable saved time is taken as no
  // attempt, so a spoilt preference does not hold the review back.
  const std::vector<Case> cases = {
      {"29.9 days of 30", 30, stamped, 29.9, false}, {"30.0 days of 30", 30, stamped, 30.0, true},
      {"no cool-down (0)", 0, stamped, 0.1, true},   {"no cool-down (negative)", -3, stamped, 0.1, true},
      {"no attempt yet", 30, "", 0.0, true},         {"an attempt time that does not read", 30, "yesterday", 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeNative(R"({"enableFeature":true,"requiredXP":4,"levelsPlayed":10,"cooldownDays":)" +
                std::to_string(c.cooldownDays) + "}");
    social::kNativeLastAttempt.SetString(c.savedTicks);
    // The cast drops any fraction of a tick. 30.0 days multiplies out exactly in a double, so the
    // boundary row lands on the boundary and not a tick short.
    const engine::DateTime now = attempt.AddTicks(static_cast<int64_t>(c.daysLater * engine::TimeSpan::TicksPerDay));
    EXPECT_EQ(Native()->IsCooldownElapsed(now), c.elapsed);
  }
}

// Each refused row closes one gate and leaves the rest open, so its false can be put down to that
// gate.
TEST_F(RateUsTest, TheReviewsGatesBlockInOrderAndTheFirstEligibleCheckNeedsNoFinishedLevel) {
  struct Case {
    const char* name;
    std::string record;
    int level;
    bool tutorial;
    bool counting;
    int counted;
    bool recentAttempt;
    bool unavailable;
    bool passes;
  };
  const std::string on = R"({"enableFeature":true,"requiredXP":4,"levelsPlayed":10,"cooldownDays":30})";
  const std::string off = R"({"enableFeature":false,"requiredXP":4,"levelsPlayed":10,"cooldownDays":30})";
  // The first row passes at exactly the required level with nothing counted, because the count is
  // weighed only once counting is on. From then on 9 of 10 is refused and 10 of 10 passes, so both
  // limits are inclusive.
  const std::vector<Case> cases = {
      {"first eligible check", on, 4, false, false, 0, false, false, true},
      {"no review service", on, 9, false, false, 0, false, true, false},
      {"switched off", off, 9, false, false, 0, false, false, false},
      {"within the cool-down", on, 9, false, false, 0, true, false, false},
      {"a lesson plays", on, 9, true, false, 0, false, false, false},
      {"below the level", on, 3, false, false, 0, false, false, false},
      {"counting, 9 of 10 levels", on, 9, false, true, 9, false, false, false},
      {"counting, 10 of 10 levels", on, 9, false, true, 10, false, false, true},
  };
  const engine::DateTime now(2027, 3, 1, 12, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Handler, preferences and script carry over from row to row, so each row writes all of its
    // inputs, the neutral ones included.
    ServeNative(c.record);
    PlayerExperience::set_PL(c.level);
    tutorial->playing = c.tutorial;
    Native()->set_CanTrackLevelsPlayed(c.counting);
    Native()->set_LevelsPlayedDynamicData(c.counted);
    social::kNativeLastAttempt.SetString(c.recentAttempt ? std::to_string(now.AddDays(-1).Ticks()) : "");
    platform::review::SetScript(c.unavailable ? std::optional(platform::review::ReviewScript::Unavailable)
                                              : std::nullopt);
    EXPECT_EQ(RateUsNativeManager::Instance().ShouldTrigger(now), c.passes);
  }
}

TEST_F(RateUsTest, EveryAttemptRestartsTheCoolDownAndTheCountWhateverThePlatformAnswered) {
  using platform::review::ReviewScript;
  struct Case {
    const char* name;
    ReviewScript script;
    std::string result;
    int sheets;
  };
  // A sheet that was shown and one closed at once both report LaunchOk: the result tells that the
  // sheet was launched, not what the player did in it. A failed request shows no sheet, yet costs
  // the same wait.
  const std::vector<Case> cases = {
      {"the sheet is shown", ReviewScript::Shown, "LaunchOk", 1},
      {"the player closes it at once", ReviewScript::Dismissed, "LaunchOk", 1},
      {"the request fails", ReviewScript::Error, "UnsupportedOrError", 0},
  };
  PlayerExperience::set_PL(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::review::ResetForTests();
    platform::review::SetScript(c.script);
    // Undoes what the row before left behind: its stamp is moments old and counting is on with
    // zero levels, and either would turn the next attempt away.
    social::kNativeLastAttempt.SetString("");
    Native()->set_CanTrackLevelsPlayed(false);
    Native()->set_LevelsPlayedDynamicData(0);
    service.CoTryShow(host);
    Step(3);
    EXPECT_EQ(LastResult(), c.result);
    EXPECT_EQ(platform::review::Record().sheetsShown, c.sheets);
    const int64_t stamped = Native()->LastAttemptUtcTicks();
    EXPECT_GT(stamped, engine::DateTime::UtcNow().AddSeconds(-1).Ticks()) << "the attempt was not stamped";
    EXPECT_LE(stamped, engine::DateTime::UtcNow().Ticks());
    // The attempt itself switches counting on, which is why the first check needs no finished
    // level while the ones after it wait for ten.
    EXPECT_TRUE(Native()->CanTrackLevelsPlayed()) << "later attempts would not wait for finished levels";
    EXPECT_EQ(Native()->LevelsPlayedDynamicData(), 0);
    EXPECT_FALSE(RateUsNativeManager::Instance().launchInProgress());

    // The next check, a day later with ten levels counted, is held back by the cool-down.
    Native()->set_LevelsPlayedDynamicData(10);
    EXPECT_FALSE(RateUsNativeManager::Instance().ShouldTrigger(engine::DateTime::UtcNow().AddDays(1)));
  }
}

// A missing service is stopped before an attempt exists, in contrast to a request that fails: no
// stamp is left (0 ticks means none), no result is reported, and so no cool-down begins.
TEST_F(RateUsTest, WithoutAReviewServiceNoAttemptIsMadeAndNothingIsStamped) {
  platform::review::SetScript(platform::review::ReviewScript::Unavailable);
  PlayerExperience::set_PL(6);
  service.CoTryShow(host);
  Step(3);
  EXPECT_EQ(platform::review::Record().requests, 0);
  EXPECT_EQ(Native()->LastAttemptUtcTicks(), 0);
  EXPECT_EQ(LastResult(), "(none)");
}

TEST_F(RateUsTest, ASecondCheckWhileTheSheetIsOpenStartsNoSecondAttemptAndLeavingTheSheetEndsTheFirst) {
  std::function<void()> leaveSheet;
  // Keeps the sheet's end callback instead of calling it, which holds the sheet open until the
  // test calls leaveSheet.
  platform::review::SetPresenter([&](std::function<void()> done) { leaveSheet = std::move(done); });
  PlayerExperience::set_PL(6);
  service.CoTryShow(host);
  Step(3);
  ASSERT_TRUE(leaveSheet) << "the sheet was never shown";
  EXPECT_TRUE(RateUsNativeManager::Instance().launchInProgress());
  service.CoTryShow(host);
  Step(3);
  EXPECT_EQ(platform::review::Record().requests, 1);

  leaveSheet();
  Step(3);
  EXPECT_FALSE(RateUsNativeManager::Instance().launchInProgress());
  EXPECT_EQ(LastResult(), "LaunchOk");
}

TEST_F(RateUsTest, AnAttemptWhoseHostGoesMidwayLeavesTheReviewFreeForTheNextHost) {
  platform::review::SetPresenter([](std::function<void()>) {});  // the sheet never ends
  PlayerExperience::set_PL(6);
  service.CoTryShow(host);
  Step(2);
  ASSERT_TRUE(RateUsNativeManager::Instance().launchInProgress());
  // The sheet's callback is never called, so the attempt cannot reach its normal ending. The
  // in-progress flag is the manager's, which outlives the host, so the host's going has to release
  // it.
  engine::Destroy(host->gameObject());
  Step(2);
  EXPECT_FALSE(RateUsNativeManager::Instance().launchInProgress()) << "the review stays blocked for the run";
}

TEST_F(RateUsTest, AnalyticsValuesAreNamedWhenEmptyAndCutAtEightyCharacters) {
  EXPECT_EQ(RateUsNativeManager::SanitizeAnalyticsValue(""), "null");
  EXPECT_EQ(RateUsNativeManager::SanitizeAnalyticsValue("LaunchOk"), "LaunchOk");
  const std::string longName = "Exception:" + std::string(100, 'x');
  EXPECT_EQ(RateUsNativeManager::SanitizeAnalyticsValue(longName), longName.substr(0, 80));
}

TEST_F(RateUsTest, TheResultScreensPopupOpensAtMostOnceADayByTheServerClockAndNeverAfterStarsOrTwoSkips) {
  const engine::DateTime opened(2027, 1, 1, 10, 0, 0);
  struct Case {
    const char* name;
    engine::DateTime now;
    bool starsSubmitted;
    int skips;
    bool opens;
  };
  // The day is 24 hours from the last opening and not a change of date: 23 hours 59 minutes is
  // held back, 24 hours opens. The later rows stand two days on, so the day gate is open and the
  // skips or the stars decide.
  const std::vector<Case> cases = {
      {"09:59 the next day", opened.AddDays(1).AddMinutes(-1), false, 0, false},
      {"10:00 the next day", opened.AddDays(1), false, 0, true},
      {"after one skip", opened.AddDays(2), false, 1, true},
      {"after two skips", opened.AddDays(2), false, 2, false},
      {"after stars were submitted", opened.AddDays(2), true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultRateUs::MarkOpened(opened);
    Global::set_IsUpdatedRateUsSelectedStarOnce(c.starsSubmitted);
    Global::set_RateUsSkipButtonClicked(c.skips);
    EXPECT_EQ(ResultRateUs::MayOpen(c.now), c.opens);
  }
}

// The bound counts bytes. The last text has six and may keep five; the cut falls back to the end
// of the second character, so four are left, fewer than the bound allows.
TEST_F(RateUsTest, TheFeedbackTextIsCutOnACharacterBoundaryBeforeItIsSent) {
  EXPECT_EQ(social::rating::BoundedFeedbackText("short", 10), "short");
  EXPECT_EQ(social::rating::BoundedFeedbackText("abcdefghijkl", 10), "abcdefghij");
  // "é" is two bytes: a cut at 5 would split the third one.
  EXPECT_EQ(social::rating::BoundedFeedbackText("ééé", 5), "éé");
}

// The effect source plays until the test lets it stop.
class HeldTapSound : public contracts::Sound {
 public:
  void PlayButtonTap() override { playing = true; }
  bool IsEffectPlaying() override { return playing; }
  bool playing = false;
};

TEST_F(RateUsTest, ThePopupsButtonsAnswerOnceTheirTapIsHeardOutAndATapMeanwhileIsNoSecondAnswer) {
  auto sound = std::make_shared<HeldTapSound>();
  engine().SetService<contracts::Sound>(sound);
  auto links = std::make_shared<engine::RecordingUrlOpener>();
  engine::Application::SetUrlOpener(links);
  auto* popup = engine::GameObject::Create("RateUsPopup")->AddComponent<social::rating::RateUsState>();

  sound->playing = true;  // the tap of the button still sounds
  // The first call is the answer and waits for the sound; the next two arrive during that wait and
  // have to be dropped, not queued.
  popup->Rateus_btn();
  popup->Rateus_btn();
  popup->MaybeLater_btn();
  Step(5);
  EXPECT_TRUE(links->opened.empty()) << "the store page opened under the tap's sound";
  EXPECT_FALSE(Global::IsNewRatingPopUpShown());

  sound->playing = false;
  Step(2);
  ASSERT_EQ(links->opened.size(), 1u) << "one rate-now tap opens the store page once";
  EXPECT_EQ(links->opened[0], popup->gameLink);
  EXPECT_TRUE(Global::IsNewRatingPopUpShown());
  const auto submits = std::count_if(analytics->pairs.begin(), analytics->pairs.end(),
                                     [](const auto& pair) { return pair.size() == 2 && pair[0] == "RateUs_Submit"; });
  EXPECT_EQ(submits, 1) << "the taps while the first one sounded were answers too";

  // A tap sound that never ends holds the answer at most a second.
  sound->playing = true;
  Global::set_IsNewRatingPopUpShown(false);
  popup->Rateus_btn();
  // The limit of one second falls between these two checks: after 30 frames the answer is still
  // held, after 70 it has gone through with the sound playing.
  Step(30);
  EXPECT_EQ(links->opened.size(), 1u);
  Step(40);
  EXPECT_EQ(links->opened.size(), 2u) << "a sound that never stops held the popup";
  engine::Application::ResetForTests();
}

}  // namespace
