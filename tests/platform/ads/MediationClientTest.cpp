// The mediation stand-in: how its script reads, how each ad unit loads as
// its script says, the order of the callbacks of each outcome of a show, all
// on later frames, a presenter deciding the outcome, and the record of each
// rewarded showing at a back end in this process.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/ads/AdsTestSupport.h"
#include "platform/ads/MediationClient.h"

namespace {

namespace ads = platform::ads;
using ads_test::Recorder;
using Lines = std::vector<std::string>;

// Drives the ad client frame by frame and compares what it reports with exact lists of text lines.
// A test sets a script, loads a unit, clears the load's line, shows the ad and steps frames until
// the closing line arrives. The fixture's recorder must be subscribed before the call under test,
// because it keeps only what is raised while it exists. Tests that call UseBackend also reach a
// back end in the process, whose handlers write to the fake network's record; that record is read
// under its mutex. Script, presenter and back end are static state of the client, which the
// fixture resets before the engine stops.
class MediationClientTest : public ads_test::AdsBackendTest {
 protected:
  MediationClientTest() : AdsBackendTest("ads") {}

  // Loads `unit` and waits for its answer.
  void Loaded(bool rewarded, const std::string& unit) {
    // Subscribing comes before the load, so the recorder is there for the answer. The first call
    // creates the recorder and later calls return the same one with its earlier lines.
    Recorder& r = Subscribed();
    // Any new line ends the wait, a failed load as much as a filled one. With 2 lines already
    // recorded, the third one ends it, so no other answer may be pending when this is called.
    const size_t before = r.events.size();
    rewarded ? ads::LoadRewardedAd(unit) : ads::LoadInterstitial(unit);
    Await([&] { return r.events.size() > before; });
  }
};

TEST_F(MediationClientTest, ScriptsReadPerUnitOverTheSharedEntry) {
  std::string error;
  // Entries are parted by semicolons, with spaces around them allowed. rv-1 stands before the
  // shared entry and names only its fill, so its delay of 2, revenue of 0.25 and outcome must come
  // from the later "*" entry. In the last entry the id is "ex:tra:unit", so the options begin
  // after the third colon.
  auto script = ads::ParseScript(
      "rv-1:fill=no ; *:delay=2,revenue=0.25,seconds=3,show=skip; int-1:show=click,revenue=0; "
      "ex:tra:unit:show=displayfail",
      &error);
  ASSERT_TRUE(script) << error;
  const ads::UnitScript& rv = script->For("rv-1");
  EXPECT_FALSE(rv.fill);
  EXPECT_DOUBLE_EQ(rv.delaySeconds, 2) << "the shared entry applies whatever the order";
  EXPECT_DOUBLE_EQ(rv.revenue, 0.25);
  EXPECT_DOUBLE_EQ(rv.seconds, 3);
  EXPECT_EQ(rv.show, ads::ShowOutcome::Skip);
  EXPECT_EQ(script->For("int-1").show, ads::ShowOutcome::Click);
  EXPECT_DOUBLE_EQ(script->For("int-1").revenue, 0);
  EXPECT_TRUE(script->For("int-1").fill);
  EXPECT_EQ(script->For("ex:tra:unit").show, ads::ShowOutcome::DisplayFail) << "a unit id may hold ':'";
  // A unit the script does not name gets the shared entry, hence Skip here, not the built-in
  // Complete checked below.
  const ads::UnitScript& other = script->For("unnamed");
  EXPECT_TRUE(other.fill);
  EXPECT_EQ(other.show, ads::ShowOutcome::Skip);

  // Kept as a value because the parsed script is a temporary that is gone after this statement; a
  // reference into it could dangle.
  const ads::UnitScript defaults = ads::ParseScript("")->For("any");
  EXPECT_TRUE(defaults.fill);
  EXPECT_DOUBLE_EQ(defaults.delaySeconds, 0.5);
  EXPECT_DOUBLE_EQ(defaults.revenue, 0.01);
  EXPECT_DOUBLE_EQ(defaults.seconds, 0);
  EXPECT_EQ(defaults.show, ads::ShowOutcome::Complete);

  // Each text breaks one rule: no unit, an empty unit, an unknown fill word, a negative delay, a
  // delay that is no number, a revenue beyond the range of a double, an unknown outcome, an
  // unknown key, and a key without a value.
  for (const char* bad : {"fill=no", ":fill=no", "*:fill=maybe", "*:delay=-1", "*:delay=soon", "*:revenue=1e400",
                          "*:show=later", "*:colour=red", "*:fill"}) {
    SCOPED_TRACE(bad);
    // Emptied each round, so that a message left by the previous text cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ads::ParseScript(bad, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(MediationClientTest, AScriptInTheEnvironmentServesAndABadOneFallsBackToTheDefaults) {
  Recorder& r = Subscribed();
  ::setenv(ads::kScriptVariable, "*:fill=no", 1);
  // No script is set in code here, so the variable decides. SetUp has removed any value inherited
  // from the shell.
  ads::LoadRewardedAd("rv-1");
  Await([&] { return !r.events.empty(); });
  EXPECT_EQ(r.events, Lines{"rewarded loadfailed rv-1 204"});

  // The next wait ends as soon as there is a line, so the first load's line has to go.
  r.Clear();
  ::setenv(ads::kScriptVariable, "*:fill=perhaps", 1);
  // The variable changed after the first load and this load answers by the new value, so the
  // client cannot be holding on to the first reading. The unreadable script gives a normal fill,
  // not a failed load.
  ads::LoadRewardedAd("rv-2");
  Await([&] { return !r.events.empty(); });
  ::unsetenv(ads::kScriptVariable);
  EXPECT_EQ(r.events, Lines{"rewarded loaded rv-2"});
  EXPECT_TRUE(log().Contains(ads::kScriptVariable)) << "the bad script is named in the log";
}

TEST_F(MediationClientTest, EachUnitFillsAfterItsDelayWithItsRevenueOrAnswersNoFill) {
  Script("*:delay=0.5,revenue=0.01; rv-empty:fill=no,delay=1; int-slow:delay=2,revenue=0.3");
  Recorder& r = Subscribed();
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  const int called = engine::Time::frameCount();
  ads::LoadRewardedAd("rv-full");
  ads::LoadRewardedAd("rv-empty");
  ads::LoadInterstitial("int-slow");
  EXPECT_TRUE(r.events.empty()) << "no answer inside the call";
  EXPECT_FALSE(ads::IsRewardedAdReady("rv-full"));

  // Holds the time of each event, index for index with the recorder's lines. The wait's condition
  // fills it as frames pass, and its inner loop catches up when several events arrive in one
  // frame.
  std::vector<double> at;
  Await([&] {
    while (at.size() < r.events.size()) at.push_back(engine::Time::realtimeSinceStartupAsDouble() - start);
    return r.events.size() == 3;
  });
  ASSERT_EQ(r.events, (Lines{"rewarded loaded rv-full", "rewarded loadfailed rv-empty 204", "inter loaded int-slow"}));
  EXPECT_GT(r.frames[0], called);
  // Await steps a sixtieth of a second per frame, so a tolerance of 0.05 allows about three frames
  // of lateness.
  EXPECT_NEAR(at[0], 0.5, 0.05);
  EXPECT_NEAR(at[1], 1.0, 0.05);
  EXPECT_NEAR(at[2], 2.0, 0.05);

  EXPECT_DOUBLE_EQ(r.infos[0].revenue, 0.01);
  EXPECT_EQ(r.infos[0].adFormat, "REWARDED");
  EXPECT_EQ(r.infos[0].adUnitIdentifier, "rv-full");
  EXPECT_TRUE(r.infos[0].impressionId.empty()) << "not shown yet";
  EXPECT_DOUBLE_EQ(r.infos[2].revenue, 0.3);
  EXPECT_EQ(r.infos[2].adFormat, "INTER");
  // Errors have their own index, since only failures are added there: errors[0] belongs to
  // events[1], the unit without fill.
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].code, 204);
  EXPECT_EQ(r.errors[0].message, "No Fill");

  EXPECT_TRUE(ads::IsRewardedAdReady("rv-full"));
  EXPECT_FALSE(ads::IsRewardedAdReady("rv-empty"));
  EXPECT_TRUE(ads::IsInterstitialReady("int-slow"));
  EXPECT_FALSE(ads::IsRewardedAdReady("int-slow")) << "a unit's ads are of its own format";
}

TEST_F(MediationClientTest, ALoadInFlightAnswersOnceAndALoadOfAFilledUnitAnswersLoadedAgain) {
  Script("*:delay=1");
  Recorder& r = Subscribed();
  ads::LoadRewardedAd("rv-1");
  ads::LoadRewardedAd("rv-1");
  Await([&] { return !r.events.empty(); });
  // The wait above stops at the first answer. These extra frames give a second answer to the
  // doubled load the chance to appear before the list is compared.
  Settle(90);
  EXPECT_EQ(r.events, Lines{"rewarded loaded rv-1"});
  // The unit still holds its unshown ad. The load is answered again all the same, but with that
  // ad, as the equal creative identifiers show.
  ads::LoadRewardedAd("rv-1");
  Await([&] { return r.events.size() == 2; });
  EXPECT_EQ(r.events[1], "rewarded loaded rv-1");
  EXPECT_EQ(r.infos[1].creativeIdentifier, r.infos[0].creativeIdentifier) << "the same one ad";
}

// The callbacks of each outcome, without a presenter or a back end.
TEST_F(MediationClientTest, EachOutcomeRaisesItsCallbacksInOrderOnLaterFrames) {
  struct Case {
    const char* script;
    bool rewarded;
    Lines events;
  };
  // A click is reported ahead of the display and does not cost the reward. Skip differs from
  // complete only for rewarded ads, because interstitials have no reward line to lose. A failed
  // display is the whole story: no revenue and no hidden line follow.
  const std::vector<Case> cases = {
      {"u:show=complete",
       true,
       {"rewarded displayed u", "rewarded revenue u", "rewarded reward u", "rewarded hidden u"}},
      {"u:show=skip", true, {"rewarded displayed u", "rewarded revenue u", "rewarded hidden u"}},
      {"u:show=click",
       true,
       {"rewarded clicked u", "rewarded displayed u", "rewarded revenue u", "rewarded reward u", "rewarded hidden u"}},
      {"u:show=displayfail", true, {"rewarded displayfailed u -4205"}},
      {"u:show=complete", false, {"inter displayed u", "inter revenue u", "inter hidden u"}},
      {"u:show=skip", false, {"inter displayed u", "inter revenue u", "inter hidden u"}},
      {"u:show=click", false, {"inter clicked u", "inter displayed u", "inter revenue u", "inter hidden u"}},
      {"u:show=displayfail", false, {"inter displayfailed u -4205"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + (c.rewarded ? " rewarded" : " interstitial"));
    // The options common to all cases are appended to the case's own entry, for example
    // "u:show=skip,delay=0,revenue=0.02".
    Script(std::string(c.script) + ",delay=0,revenue=0.02");
    Loaded(c.rewarded, "u");
    Recorder& r = Subscribed();
    // Drops the load's line, so the list compared below holds the show's callbacks alone.
    r.Clear();
    const int called = engine::Time::frameCount();
    c.rewarded ? ads::ShowRewardedAd("u", "Free_Coins") : ads::ShowInterstitial("u", "LevelSelection");
    EXPECT_TRUE(r.events.empty());
    // Readiness falls inside the call, although the first callback comes on a later frame. A
    // caller cannot show the same ad twice in between.
    EXPECT_FALSE(c.rewarded ? ads::IsRewardedAdReady("u") : ads::IsInterstitialReady("u")) << "the ad is used";
    // A showing closes with one of two lines, hidden or displayfailed, so waiting for hidden alone
    // would run out of frames in the failing cases.
    Await([&] {
      return !r.events.empty() && (r.events.back().find("hidden") != std::string::npos ||
                                   r.events.back().find("displayfailed") != std::string::npos);
    });
    // Gives a surplus callback after the closing line time to show up in the comparison.
    Settle();
    EXPECT_EQ(r.events, c.events);
    EXPECT_GT(r.frames.front(), called);
    const std::string placement = c.rewarded ? "Free_Coins" : "LevelSelection";
    const std::string id = r.infos.front().impressionId;
    for (const ads::AdInfo& ad : r.infos) {
      EXPECT_EQ(ad.placement, placement);
      EXPECT_DOUBLE_EQ(ad.revenue, 0.02);
      // A failed display leaves a single line, so there is no run of callbacks whose ids could be
      // compared.
      if (r.events.size() > 1) {
        EXPECT_EQ(ad.impressionId, id) << "every callback names the one showing";
      }
    }
    if (r.events.size() > 1) {
      // rfind with start position 0 can match only at the beginning, so this is a prefix test.
      EXPECT_EQ(id.rfind("local-", 0), 0u) << "no back end: a local id, " << id;
    }
    EXPECT_FALSE(ads::Showing());
  }
}

TEST_F(MediationClientTest, EveryShowingHasItsOwnImpression) {
  Script("*:delay=0");
  Recorder& r = Subscribed();
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) {
    Loaded(true, "rv-1");
    // Without this the second round would find the first round's hidden line at once and record
    // the same id twice.
    r.Clear();
    ads::ShowRewardedAd("rv-1", "Free_Coins");
    Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
    ids.push_back(r.Info("rewarded hidden rv-1")->impressionId);
  }
  // All three pairs are compared because inequality does not carry over: the first and third ids
  // could match while both differ from the second.
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  EXPECT_NE(ids[0], ids[2]);
}

TEST_F(MediationClientTest, ARewardComesOnlyAfterTheAdsLengthAndTheTimeScaleDoesNotHoldItBack) {
  Script("*:delay=0,seconds=2");
  Loaded(true, "rv-1");
  Recorder& r = Subscribed();
  r.Clear();
  // Scaled time now stands still, so the ad can reach its end only if its length is counted in
  // unscaled time.
  engine::Time::set_timeScale(0);
  ads::ShowRewardedAd("rv-1", "Free_Coins");
  Await([&] { return r.Info("rewarded displayed rv-1") != nullptr; });
  const double shown = engine::Time::realtimeSinceStartupAsDouble();
  // The next line dereferences the result, so the test has to stop here if nothing is showing.
  ASSERT_TRUE(ads::Showing());
  EXPECT_DOUBLE_EQ(ads::Showing()->seconds, 2);
  Await([&] { return r.Info("rewarded reward rv-1") != nullptr; });
  EXPECT_GE(engine::Time::realtimeSinceStartupAsDouble() - shown, 2.0);
  // The upper bound leaves 0.1 s, about six frames of a sixtieth each, for the reward to follow
  // the end.
  EXPECT_LT(engine::Time::realtimeSinceStartupAsDouble() - shown, 2.1);
  // The scale is engine-wide state, not the client's, so ResetStatics in this fixture does not
  // name it and it is set back here.
  engine::Time::set_timeScale(1);
}

TEST_F(MediationClientTest, AShowWithoutAReadyAdOrOverAnotherAdFailsItsDisplay) {
  Script("*:delay=0,seconds=1");
  Recorder& r = Subscribed();
  // This unit was never loaded. The show is still answered through a callback, with code -24,
  // where a screen taken by another ad gives -23.
  ads::ShowRewardedAd("rv-none", "Free_Coins");
  Await([&] { return !r.events.empty(); });
  EXPECT_EQ(r.events, Lines{"rewarded displayfailed rv-none -24"});

  Loaded(true, "rv-1");
  Loaded(false, "int-1");
  r.Clear();
  ads::ShowRewardedAd("rv-1", "Free_Coins");
  // Called in the same frame as the show before it, ahead of any displayed line: the screen counts
  // as taken from the call on. The one-second length keeps the reward back, so the interstitial's
  // failure lands between revenue and reward.
  ads::ShowInterstitial("int-1", "LevelSelection");
  Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
  EXPECT_EQ(r.events, (Lines{"rewarded displayed rv-1", "rewarded revenue rv-1", "inter displayfailed int-1 -23",
                             "rewarded reward rv-1", "rewarded hidden rv-1"}));
  EXPECT_TRUE(ads::IsInterstitialReady("int-1")) << "the ad that could not show is still there";
}

TEST_F(MediationClientTest, AUnitLoadsItsNextAdWhileItsLastIsOnScreen) {
  Script("*:delay=0,seconds=1");
  Loaded(true, "rv-1");
  Recorder& r = Subscribed();
  r.Clear();
  ads::ShowRewardedAd("rv-1", "Free_Coins");
  Await([&] { return r.Info("rewarded displayed rv-1") != nullptr; });
  // The ad on screen no longer counts as the unit's loaded ad, so this load brings a new one. The
  // one-second showing leaves time for its answer, as the script's delay is 0.
  ads::LoadRewardedAd("rv-1");
  Await([&] { return r.Info("rewarded loaded rv-1") != nullptr; });
  EXPECT_TRUE(ads::IsRewardedAdReady("rv-1"));
  Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
  // Hiding the first ad must not clear the one loaded meanwhile.
  EXPECT_TRUE(ads::IsRewardedAdReady("rv-1")) << "the next ad waits";
}

TEST_F(MediationClientTest, APresenterIsHandedTheShowAndItsAnswerDecidesTheReward) {
  struct Case {
    const char* script;
    ads::PresentedOutcome answer;
    Lines events;
  };
  // The first two cases pair a script with the opposite answer: skip with RanToEnd earns the
  // reward, complete with ClosedEarly does not. The third shows that the script still decides the
  // clicked line while the answer decides the reward.
  const std::vector<Case> cases = {
      {"*:show=skip",
       ads::PresentedOutcome::RanToEnd,
       {"rewarded displayed rv-1", "rewarded revenue rv-1", "rewarded reward rv-1", "rewarded hidden rv-1"}},
      {"*:show=complete",
       ads::PresentedOutcome::ClosedEarly,
       {"rewarded displayed rv-1", "rewarded revenue rv-1", "rewarded hidden rv-1"}},
      {"*:show=click",
       ads::PresentedOutcome::ClosedEarly,
       {"rewarded clicked rv-1", "rewarded displayed rv-1", "rewarded revenue rv-1", "rewarded hidden rv-1"}},
  };
  std::vector<ads::Presentation> handed;
  // Keeps the client's completion function, so the test chooses when the ad ends. The presenter
  // captures this and the list above by reference, so both live outside the loop.
  std::function<void(ads::PresentedOutcome)> answer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Script(std::string(c.script) + ",delay=0,seconds=4");
    ads::SetPresenter([&](const ads::Presentation& p, std::function<void(ads::PresentedOutcome)> done) {
      handed.push_back(p);
      answer = std::move(done);
    });
    Loaded(true, "rv-1");
    Recorder& r = Subscribed();
    r.Clear();
    ads::ShowRewardedAd("rv-1", "Daily_Reward");
    // The function becomes non-empty when the presenter is called, which makes it the sign that
    // the show was handed over.
    Await([&] { return static_cast<bool>(answer); });
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back().adUnitId, "rv-1");
    EXPECT_EQ(handed.back().adFormat, "REWARDED");
    EXPECT_EQ(handed.back().placement, "Daily_Reward");
    EXPECT_DOUBLE_EQ(handed.back().seconds, 4);
    EXPECT_EQ(handed.back().impressionId, r.infos.back().impressionId);
    Settle(300);
    EXPECT_EQ(r.Info("rewarded hidden rv-1"), nullptr) << "the presenter holds the ad as long as it likes";
    answer(c.answer);
    // Emptied so that the next round waits for its own presenter call and does not take the old
    // function for a new one.
    answer = {};
    Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
    Settle();
    EXPECT_EQ(r.events, c.events);
  }
}

TEST_F(MediationClientTest, ARewardedShowingIsRecordedAtTheBackEndAndConfirmedByTheNetworkBeforeTheReward) {
  UseBackend(backend_->baseUrl());
  network_.seconds = 1;
  Script("*:delay=0,seconds=7");
  Loaded(true, "rv-1");
  Recorder& r = Subscribed();
  r.Clear();
  bool completedBeforeReward = false;
  // The record is read inside the reward callback, because after the hidden line it would look
  // complete whichever came first. Completed takes the network's mutex, so the test must not hold
  // it while stepping frames.
  r.onReward = [&](const ads::AdInfo&) { completedBeforeReward = network_.Completed(0); };
  ads::ShowRewardedAd("rv-1", "Free_Coins");
  Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
  EXPECT_EQ(r.events, (Lines{"rewarded displayed rv-1", "rewarded revenue rv-1", "rewarded reward rv-1",
                             "rewarded hidden rv-1"}));
  // The fake network names impressions by their count, so the first is "imp-1" and sits at index
  // 0. The id is already on the displayed line, so the back end's answer comes before the display.
  for (const ads::AdInfo& ad : r.infos) EXPECT_EQ(ad.impressionId, "imp-1");
  EXPECT_TRUE(completedBeforeReward);
  ASSERT_EQ(network_.Opened(), 1u);
  {
    // Opened locks the same non-recursive mutex, so it is called before this block and not within
    // it.
    std::lock_guard lock(network_.mutex);
    EXPECT_EQ(network_.impressions[0].opened,
              (nlohmann::json{{"adUnitId", "rv-1"}, {"placement", "Free_Coins"}, {"adFormat", "REWARDED"}}));
    EXPECT_FALSE(network_.impressions[0].player.empty()) << "opened in the player's session";
    // The end is the network's signed callback, not the player's report.
    ASSERT_EQ(network_.callbacks.size(), 1u);
    EXPECT_TRUE(network_.callbacks[0].signedByTheNetwork);
    EXPECT_FALSE(network_.callbacks[0].withASession);
    EXPECT_EQ(network_.callbacks[0].body,
              (nlohmann::json{{"impressionId", "imp-1"}, {"placement", "Free_Coins"}, {"adUnitId", "rv-1"}}));
  }
}

// A network without its secret sends no callback: the back end holds no
// reward for the showing (the game's claim of it is refused), and the ad
// still ends as the player saw it.
TEST_F(MediationClientTest, WithoutItsSecretTheNetworkConfirmsNoShowing) {
  UseBackend(backend_->baseUrl(), "");
  Script("*:delay=0,seconds=0");
  Loaded(true, "rv-1");
  Recorder& r = Subscribed();
  r.Clear();
  ads::ShowRewardedAd("rv-1", "Free_Coins");
  Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
  EXPECT_EQ(r.events, (Lines{"rewarded displayed rv-1", "rewarded revenue rv-1", "rewarded reward rv-1",
                             "rewarded hidden rv-1"}));
  // Opening is a separate request made in the player's session, so the impression exists even
  // though its end is not confirmed.
  EXPECT_EQ(network_.Opened(), 1u);
  EXPECT_FALSE(network_.Completed(0));
  // Taken only after Opened and Completed have returned, since each locks this mutex itself.
  std::lock_guard lock(network_.mutex);
  EXPECT_TRUE(network_.callbacks.empty());
}

TEST_F(MediationClientTest, TheBackEndsLengthRulesAndAnAdClosedEarlyIsNeverReported) {
  UseBackend(backend_->baseUrl());
  network_.seconds = 3;
  Script("*:delay=0,seconds=0");
  std::vector<ads::Presentation> handed;
  std::function<void(ads::PresentedOutcome)> answer;
  ads::SetPresenter([&](const ads::Presentation& p, std::function<void(ads::PresentedOutcome)> done) {
    handed.push_back(p);
    answer = std::move(done);
  });
  Loaded(true, "rv-1");
  Recorder& r = Subscribed();
  r.Clear();
  ads::ShowRewardedAd("rv-1", "Free_Coins");
  Await([&] { return static_cast<bool>(answer); });
  // The script says 0 and the back end's answer says 3; the presenter receives 3.
  EXPECT_DOUBLE_EQ(handed.back().seconds, 3);
  answer(ads::PresentedOutcome::ClosedEarly);
  Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
  // A report sent late would still arrive during these frames, before the record is checked.
  Settle();
  EXPECT_EQ(r.Info("rewarded reward rv-1"), nullptr);
  EXPECT_EQ(network_.Opened(), 1u);
  EXPECT_FALSE(network_.Completed(0));
}

TEST_F(MediationClientTest, ALengthTheBackEndSpellsBadlyFallsBackToTheScripts) {
  UseBackend(backend_->baseUrl());
  Script("*:delay=0,seconds=2");
  std::vector<ads::Presentation> handed;
  // Answers from inside the presenter call, so the client has to accept the outcome before the
  // presenter has returned.
  ads::SetPresenter([&](const ads::Presentation& p, std::function<void(ads::PresentedOutcome)> done) {
    handed.push_back(p);
    done(ads::PresentedOutcome::RanToEnd);
  });
  // Text is no length, so the script's 2 applies. A number out of range is not rejected but
  // brought to the nearest limit: -4 becomes 0 and 100000 becomes kLongestAdSeconds. 1.5 passes
  // unchanged, fraction included.
  const std::vector<std::pair<nlohmann::json, double>> cases = {
      {"five", 2}, {-4, 0}, {100000, ads::kLongestAdSeconds}, {1.5, 1.5}};
  for (const auto& [said, length] : cases) {
    SCOPED_TRACE(said.dump());
    network_.lengthAnswer = said;
    Loaded(true, "rv-1");
    Recorder& r = Subscribed();
    r.Clear();
    ads::ShowRewardedAd("rv-1", "Free_Coins");
    Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
    EXPECT_DOUBLE_EQ(handed.back().seconds, length);
    EXPECT_NE(r.Info("rewarded reward rv-1"), nullptr);
  }
}

// Nothing is paid on a reward the back end has no record of, so a back end
// that cannot record the showing still lets the ad end as the player saw it.
TEST_F(MediationClientTest, WithoutARecordOfTheShowingTheRewardStillComesUnderALocalId) {
  Script("*:delay=0,seconds=1");
  for (const bool reachable : {false, true}) {
    SCOPED_TRACE(reachable ? "an answer without an id" : "no back end at the address");
    // The unreachable case uses a local port where no server is expected, so opening the
    // impression fails without leaving the machine. The other case gets a proper reply that merely
    // lacks the id.
    UseBackend(reachable ? backend_->baseUrl() : "http://127.0.0.1:1/");
    network_.answerWithoutId = reachable;
    Loaded(true, "rv-1");
    Recorder& r = Subscribed();
    r.Clear();
    ads::ShowRewardedAd("rv-1", "Free_Coins");
    Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; });
    EXPECT_EQ(r.events, (Lines{"rewarded displayed rv-1", "rewarded revenue rv-1", "rewarded reward rv-1",
                               "rewarded hidden rv-1"}));
    // Both failures end the same way: the client makes up an id of its own, recognisable by its
    // prefix.
    EXPECT_EQ(r.infos.back().impressionId.rfind("local-", 0), 0u);
  }
}

TEST_F(MediationClientTest, ABackEndThatDoesNotAnswerTheEndHoldsTheRewardOnlyUntilItsBound) {
  UseBackend(backend_->baseUrl());
  // One second more than the client's bound, so the handler's reply is sure to come after the
  // client has given up.
  network_.stallCompleteSeconds = static_cast<int>(ads::kAnswerTimeoutSeconds) + 1;
  Script("*:delay=0");
  Loaded(true, "rv-1");
  Recorder& r = Subscribed();
  r.Clear();
  ads::ShowRewardedAd("rv-1", "Free_Coins");
  // The handler marks the impression before it releases the lock and sleeps, so this turns true
  // while the client is still waiting for the reply.
  Await([&] { return network_.Completed(0); });
  // The handler's stall is a real sleep, so the wait is measured on the steady clock and not in
  // engine time.
  const auto asked = std::chrono::steady_clock::now();
  // Frames go by much faster here than the time they simulate, so the default 3000 could run out
  // before the bound does.
  Await([&] { return r.Info("rewarded hidden rv-1") != nullptr; }, 100000);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
  // The clock starts a little after the request was sent, so the measured wait may fall somewhat
  // short of the full bound.
  EXPECT_GT(waited, ads::kAnswerTimeoutSeconds - 1) << "the reward waits for the back end's answer";
  EXPECT_LT(waited, ads::kAnswerTimeoutSeconds + 1) << "but no longer than its bound";
  EXPECT_EQ(r.events, (Lines{"rewarded displayed rv-1", "rewarded revenue rv-1", "rewarded reward rv-1",
                             "rewarded hidden rv-1"}));
}

TEST_F(MediationClientTest, InterstitialsAreNotRecordedAtTheBackEnd) {
  UseBackend(backend_->baseUrl());
  Script("*:delay=0");
  Loaded(false, "int-1");
  Recorder& r = Subscribed();
  ads::ShowInterstitial("int-1", "LevelSelection");
  // The load's line was not cleared, which does no harm: Info looks for the exact text of the
  // hidden line.
  Await([&] { return r.Info("inter hidden int-1") != nullptr; });
  EXPECT_EQ(network_.Opened(), 0u);
}

TEST_F(MediationClientTest, TheServiceStartsOnALaterFrameAndKeepsConsentAndUserId) {
  Recorder& r = Subscribed();
  EXPECT_FALSE(ads::IsInitialized());
  ads::InitializeSdk();
  // The second call must not raise a second callback; the single "initialized" line below,
  // compared after extra frames, checks that.
  ads::InitializeSdk();
  EXPECT_FALSE(ads::IsInitialized());
  Await([&] { return ads::IsInitialized(); });
  Settle();
  EXPECT_EQ(r.events, Lines{"initialized"});
  ads::SetHasUserConsent(true);
  ads::SetUserId("player-7");
  EXPECT_TRUE(ads::HasUserConsent());
  EXPECT_EQ(ads::UserId(), "player-7");
  // Taking consent back has to work too, so the flag is checked in both directions.
  ads::SetHasUserConsent(false);
  EXPECT_FALSE(ads::HasUserConsent());
}

TEST_F(MediationClientTest, ASubscriberRemovedHearsNothingMore) {
  Script("*:delay=0");
  Recorder& r = Subscribed();
  // A second subscriber proves that the answer was really raised; otherwise the first one's
  // silence would say nothing.
  Recorder other;
  ads::LoadRewardedAd("rv-1");
  // The recorder unsubscribes in its destructor, here with the load still unanswered. From this
  // point r refers to a destroyed object and must not be read.
  recorder_.reset();
  Await([&] { return !other.events.empty(); });
  EXPECT_EQ(other.events, Lines{"rewarded loaded rv-1"});
  (void)r;
}

}  // namespace
