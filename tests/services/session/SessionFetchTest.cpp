// Fetching the server time: the clocks, the first-success announcement, the
// offline and failure paths, and how far an unreadable reply gets.

#include <string>

#include "SessionTestSupport.h"
#include "content/paths/AwsConstants.h"
#include "contracts/ScreenHost.h"
#include "engine/core/Time.h"
#include "services/session/SessionKeys.h"
#include "services/session/SessionSignals.h"

namespace session_test {
namespace {

using engine::DateTime;

// 2026-03-14 09:26:53 UTC, a Saturday.
constexpr int64_t kStamp = 1773480413;
// The two fields name the same second, so a clock built from either agrees with the other. The
// .750 is there to be dropped: the tests expect 09:26:53 exactly.
const std::string kDatedReply = R"({"date":"2026-03-14 09:26:53.750","timestamp":1773480413})";

// A screen that starts the fetch on itself.
class Caller : public engine::Behaviour {
  TRV_COMPONENT(Caller, "session_test.Caller")
};

// Counts how often the first server time is announced, on top of the shared session fixture.
class SessionFetchTest : public SessionTest {
 protected:
  // The base set-up runs first, and the subscription is in place before a test makes its session,
  // so an announcement from the very first fetch is counted. The handler captures this fixture, so
  // it must not be called after the test has ended.
  void SetUp() override {
    SessionTest::SetUp();
    Hub::Me().SubscribeSignal<ServerTimeFetchedSignal>(engine::Delegate<>([this] { ++announced; }));
  }
  int announced = 0;
};

TEST_F(SessionFetchTest, ReplySetsBothServerClocksAndTheSecondClock) {
  // Two hours of offset keep UTC (09:26:53) and local time (11:26:53) apart, so a clock that mixes
  // them up fails here instead of passing by chance.
  clock().SetLocalOffsetSeconds(2 * 3600);
  SessionHandler* session = MakeSession();
  Reply(kDatedReply);
  Fetch(session);

  const DateTime date(2026, 3, 14, 9, 26, 53);
  const DateTime local(2026, 3, 14, 11, 26, 53);
  EXPECT_EQ(session->serverDateUTC, date) << "the date is kept to whole seconds";
  EXPECT_EQ(session->currentTimeStamp, kStamp);
  EXPECT_EQ(session->CurrentTimeStamp(), kStamp);
  // The per-second clock adds its first second as it starts.
  EXPECT_EQ(session->currentTimeFromServerUTC, date.AddSeconds(1));
  // Both per-second clocks have taken their first step by now: 09:26:54 in UTC above and 11:26:54
  // in local time here. The received date and the stamp stay at :53.
  EXPECT_EQ(session->CurrentTimeFromServerViaTimestamp(), local.AddSeconds(1));
  EXPECT_EQ(LLUtilities::ServerDateTime::Now(), date) << "the second clock runs on the UTC wall clock";
  // Both texts are local time, month first, and come from the reply itself: 09:26:53 plus two
  // hours, without the second that the running clock has already added.
  EXPECT_EQ(Global::serverTimeForFreeSpin, "03/14/2026 11:26:53");
  EXPECT_EQ(Global::serverTimeForQuest, "03/14/2026 11:26:53");
  ASSERT_TRUE(features->questDate.has_value());
  EXPECT_EQ(*features->questDate, local);
  EXPECT_EQ(session->serverResponse, kDatedReply);
  EXPECT_TRUE(SessionHandler::isServerTimeFetched);
  EXPECT_FALSE(SessionHandler::isRunning);
  EXPECT_EQ(announced, 1);
  // These belong to the first good reply of a run. Exactly one call each is expected, so a step
  // that runs twice fails as surely as one that is left out.
  for (const char* firstSuccess :
       {"CalculateDefaultStartDate", "onServerTimeFetched", "ProcessData", "OnInternetConnectionRestored",
        "CheckTriggerCondition", "CheckAnyABTestingEnabled"}) {
    EXPECT_EQ(features->Count(firstSuccess), 1) << firstSuccess;
  }
  EXPECT_FALSE(features->Called("ReadPartyConfigFromResources")) << "no offline data after a reply";
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].method, "GET");
  EXPECT_TRUE(log().Contains("Server LINK URL: " + std::string(kTimeServiceUrl)));
  EXPECT_TRUE(log().Contains("Server Link Data fetched from Url: " + std::string(kTimeServiceUrl)));
}

TEST_F(SessionFetchTest, ClocksAnswerDeviceTimeBeforeTheFirstReplyAndRealTimeAfterIt) {
  clock().SetLocalOffsetSeconds(3600);
  SessionHandler* session = MakeSession();
  // With no reply yet, both getters fall back to the device's local time. The stamp is made from
  // that same local time, not from UTC.
  EXPECT_EQ(session->CurrentTimeFromServerViaTimestamp(), DateTime::Now());
  EXPECT_EQ(session->CurrentTimeStamp(), Global::ConvertDatetimeToTimestamp(DateTime::Now()));

  Reply(kDatedReply);
  Fetch(session, 0.375f);
  const DateTime local = Global::ConvertTimestampToDateTimeLocal(kStamp);
  // Frames of 0.375 s end each one-second wait late (a count of waits would be
  // 15 seconds behind after two minutes); the clock still counts the whole
  // seconds of real time at each of its steps, and the player's device clock
  // changes nothing.
  clock().SetUtcNowUnixMs(clock().UtcNowUnixMs() - 86400000LL);
  // The frames of each row come on top of those of the rows before it, while secondsAhead is
  // counted from the received stamp.
  struct Step {
    int frames;
    int secondsAhead;
  };
  // A one-second wait takes three frames here (1.125 s), so the clock steps at frames 3, 6, 9 and
  // so on, and shows the whole seconds passed plus the first one. After 32 frames the last step
  // was at frame 30: 11.25 s gives 11 + 1 = 12. After 352 frames it was at frame 351: 131.625 s
  // gives 131 + 1 = 132.
  for (const Step& step : {Step{2, 1}, Step{1, 2}, Step{29, 12}, Step{320, 132}}) {
    // The local struct Step hides the fixture's method of the same name, so the call has to go
    // through this.
    this->Step(step.frames, 0.375f);
    EXPECT_EQ(session->CurrentTimeFromServerViaTimestamp(), local.AddSeconds(step.secondsAhead))
        << "after " << step.frames << " more frames";
    EXPECT_EQ(session->CurrentTimeStamp(), kStamp) << "the stamp stays as received";
  }
}

TEST_F(SessionFetchTest, TheDailyClockHoldsADeviceClockMovedOfflineToADayPastTheLastServerTimeSeen) {
  // A device that never saw the server: its own clock.
  SessionHandler* session = MakeSession();
  EXPECT_EQ(session->DailyClock(), DateTime::Now());
  EXPECT_FALSE(SessionHandler::LastServerTimeSeen().has_value());

  // The reply is the last server time seen, kept for later runs.
  Reply(kDatedReply);
  Fetch(session);
  const DateTime seen = Global::ConvertTimestampToDateTimeLocal(kStamp);
  ASSERT_TRUE(SessionHandler::LastServerTimeSeen().has_value());
  EXPECT_EQ(*SessionHandler::LastServerTimeSeen(), seen);
  EXPECT_EQ(session->DailyClock(), session->CurrentTimeFromServerViaTimestamp()) << "the server's once known";

  // A later run with no server: the device's clock, held to the last server
  // time seen and a day after it.
  SessionHandler::isServerTimeFetched = false;
  // Both offsets are hours from the last server time seen: what the device clock is set to, and
  // what the daily clock must then answer.
  struct Case {
    const char* label;
    double deviceHoursFromSeen;
    double dailyHoursFromSeen;
  };
  // The answer is the device time held between the last server time seen and 24 hours after it. 23
  // hours on passes unchanged, 12 days on (288 hours) is cut to 24, and a day back is raised to 0.
  for (const Case& c : {Case{"an hour on", 1, 1}, Case{"23 hours on", 23, 23}, Case{"12 days on", 12 * 24, 24},
                        Case{"40 days on", 40 * 24, 24}, Case{"a day back", -24, 0}}) {
    // Ticks are 100 nanoseconds long, so the distance from the Unix epoch divided by 10000 is
    // milliseconds. The local time is used as if it were UTC, which works because this test sets
    // no local offset.
    clock().SetUtcNowUnixMs((seen.AddHours(c.deviceHoursFromSeen).Ticks() - DateTime::UnixEpochTicks) / 10000);
    EXPECT_EQ(SessionHandler::OfflineDailyClock(), seen.AddHours(c.dailyHoursFromSeen)) << c.label;
  }
  EXPECT_TRUE(log().Contains("the daily rewards and quests count on"));

  // A saved value that does not read leaves the device's clock.
  ::session::kLastServerTimeSeen.SetString("not a date");
  // The device clock still stands a day before the last server time, from the last row above. A
  // saved value that was still in force would answer the later time, so equality with the device
  // clock shows it was set aside.
  EXPECT_EQ(SessionHandler::OfflineDailyClock(), DateTime::Now());
}

TEST_F(SessionFetchTest, ASecondReplyMovesTheClocksButIsNotAnnouncedAgain) {
  SessionHandler* session = MakeSession();
  Reply(kDatedReply);
  Fetch(session);
  // Two seconds of frames let the per-second clock move away from the first reply, so the second
  // one has something to correct.
  Step(8, 0.25f);

  // The first answer is removed before the next is queued, so the second fetch can only get the
  // new one.
  fake->ClearReplies();
  // 13 minutes later by the server.
  // In the form the local content server writes.
  Reply(R"({"date":"03/14/2026 09:40:00","timestamp":1773481200})");
  Fetch(session);
  // Checked in the frame the reply was applied: a restarted per-second clock
  // would have added its first second at once.
  EXPECT_EQ(session->serverDateUTC, DateTime(2026, 3, 14, 9, 40, 0));
  // Equal to the received date, with no second added: the running clock is set to the new time and
  // keeps its own rhythm. After the first reply it stood one second ahead.
  EXPECT_EQ(session->currentTimeFromServerUTC, session->serverDateUTC);
  // 787 seconds after the first stamp, which is 13 minutes and 7 seconds: 09:26:53 becomes
  // 09:40:00.
  EXPECT_EQ(session->currentTimeStamp, 1773481200);
  EXPECT_EQ(session->currentTimeFromServerViaTimestamp, Global::ConvertTimestampToDateTimeLocal(1773481200));
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(features->Count("onServerTimeFetched"), 1);
  EXPECT_EQ(features->Count("CalculateDefaultStartDate"), 2) << "the default dates are asked at every dated reply";
  // The second clock keeps its first value (plus the real time since).
  const DateTime second = LLUtilities::ServerDateTime::Now();
  // The window is seven seconds wide, room for the frames stepped above. Had this clock taken the
  // second reply it would read 09:40:00 and miss the window by far.
  EXPECT_LT(second, DateTime(2026, 3, 14, 9, 27, 0));
  EXPECT_GE(second, DateTime(2026, 3, 14, 9, 26, 53));
}

TEST_F(SessionFetchTest, WithoutConnectionOrOnlineMarkTheOfflineDataIsLoaded) {
  struct Case {
    const char* name;
    bool connected;
    bool onlinePlayer;
  };
  // Each row switches off one of the two conditions and leaves the other on, so either one alone
  // must be enough to stop the request.
  for (const Case& c : {Case{"no connection", false, true}, Case{"not online", true, false}}) {
    SCOPED_TRACE(c.name);
    features->connected = c.connected;
    features->onlinePlayer = c.onlinePlayer;
    SessionHandler* session = MakeSession(c.name);
    // Cleared after waking, so the exact list compared below holds only what the fetch itself
    // called.
    features->calls.clear();
    // A good reply is queued although none should be asked for. If a request did go out, the
    // clocks would be set and the checks below would show it.
    Reply(kDatedReply);
    Fetch(session);
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_FALSE(SessionHandler::isRunning);
    EXPECT_FALSE(SessionHandler::isServerTimeFetched);
    EXPECT_EQ(session->CurrentTimeFromServerViaTimestamp(), DateTime::Now());
    // The whole list is compared, so the order of the offline steps counts, and so does any extra
    // call.
    EXPECT_EQ(features->calls, (std::vector<std::string>{"CheckChallengeOver", "ReadPartyConfigFromResources",
                                                         "CreateHandler", "CheckAnyABTestingEnabled"}));
    // The session must go before the next row makes its own, because a second copy destroys itself
    // while the first one lives.
    engine::DestroyImmediate(session->gameObject());
  }
}

TEST_F(SessionFetchTest, WithoutTheScreenHostTheDeviceReachabilityDecides) {
  // With the service gone, the connection can no longer be asked of the game's screens, and the
  // engine's own reachability is the only thing left that can stop the request.
  engine().RemoveService<contracts::ScreenHost>();
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  SessionHandler* session = MakeSession();
  Reply(kDatedReply);
  Fetch(session);
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_TRUE(features->Called("ReadPartyConfigFromResources"));
}

TEST_F(SessionFetchTest, AFailedRequestLogsTheErrorAndLoadsTheOfflineData) {
  struct Case {
    const char* name;
    engine::FakeHttpReply reply;
    const char* error;
  };
  // Three ways to fail: an answer with an error status, whose body must not be read as a reply, a
  // connection that is never made, and a request that gets no answer at all. All of them must end
  // on the same offline path.
  const Case cases[] = {
      {"error status", {.status = 503, .body = "down"}, "503"},
      {"refused", {.status = 0, .failure = engine::TransferFailure::CannotConnect}, ""},
      // The time request's own bound gives up on a silent service.
      {"silent", {.hang = true}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake->ClearReplies();
    // The log is emptied for each row, otherwise the error of an earlier row would satisfy the
    // checks of a later one.
    log().Clear();
    SessionHandler* session = MakeSession(c.name);
    features->calls.clear();
    ReplyWith(c.reply);
    // Half-second frames carry the silent row past the request's bound, which the next test places
    // between 2.5 and 4 seconds.
    Fetch(session, 0.5f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Server Link Download Failed, URL: " + std::string(kTimeServiceUrl) + ", ERROR: "));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error));
    EXPECT_TRUE(features->Called("ReadPartyConfigFromResources"));
    EXPECT_TRUE(features->Called("CheckAnyABTestingEnabled"));
    EXPECT_FALSE(SessionHandler::isRunning);
    EXPECT_FALSE(SessionHandler::isServerTimeFetched);
    engine::DestroyImmediate(session->gameObject());
  }
}

TEST_F(SessionFetchTest, ASilentTimeServiceHoldsTheStartForAtMostTheTimeRequestsBound) {
  SessionHandler* session = MakeSession();
  ReplyWith({.hang = true});
  // This test starts the coroutine itself, to look at it halfway, so it also has to open the gate
  // that holds the fetch back.
  SessionHandler::canGetTimeFromServer = true;
  engine::Coroutine fetch = session->StartCoroutine(session->GetServerTime());
  // Checked on both sides of the bound: five frames make 2.5 seconds and three more make 4. A
  // bound moved outside that range fails one of the two checks.
  Step(5, 0.5f);
  EXPECT_TRUE(fetch.IsRunning()) << "2.5 s is still within the bound";
  Step(3, 0.5f);
  EXPECT_FALSE(fetch.IsRunning()) << "4 s is past the bound";
  EXPECT_TRUE(features->Called("ReadPartyConfigFromResources"));
  EXPECT_FALSE(SessionHandler::isRunning);
}

TEST_F(SessionFetchTest, IsRunningHoldsWhileTheRequestIsOutAndDiesWithItsHost) {
  SessionHandler* session = MakeSession();
  ReplyWith({.hang = true});
  SessionHandler::canGetTimeFromServer = true;
  // Started, as callers do, on a host of their own that a scene change removes.
  auto* host = engine::GameObject::Create("caller")->AddComponent<Caller>();
  // The coroutine belongs to the caller's object, not to the session's, so it ends when the caller
  // is destroyed even though the session lives on.
  host->StartCoroutine(session->GetServerTime());
  Step(3);
  EXPECT_TRUE(SessionHandler::isRunning);
  engine::DestroyImmediate(host->gameObject());
  // The coroutine was cut off while waiting and never reached its normal end, yet the flag must
  // drop. It is static, so a value left at true would outlive the caller and report a request that
  // no longer exists.
  EXPECT_FALSE(SessionHandler::isRunning);
}

TEST_F(SessionFetchTest, TheGateHoldsTheFetchUntilTheLoadingSceneOpensIt) {
  SessionHandler* session = MakeSession();
  Reply(kDatedReply);
  // Started while the gate is still shut. The coroutine has to wait, not give up, because nothing
  // starts it a second time below.
  session->StartCoroutine(session->GetServerTime());
  Step(20);
  EXPECT_TRUE(fake->requests().empty());
  // Opening the gate is enough: the coroutine that has been waiting for twenty frames goes on and
  // sends its one request.
  SessionHandler::canGetTimeFromServer = true;
  Step(4);
  EXPECT_EQ(fake->requests().size(), 1u);
  EXPECT_TRUE(SessionHandler::isServerTimeFetched);
}

TEST_F(SessionFetchTest, ANetworkChangeFetchesOnlyWhileNoServerTimeIsKnown) {
  SessionHandler* session = MakeSession();
  SessionHandler::canGetTimeFromServer = true;
  Reply(kDatedReply);
  Hub::Me().Fire(OnNetworkChangedSignal{ConnectionStatus::Connected});
  // The signal is handled within Fire, so the coroutine is already stored before any frame has
  // run.
  EXPECT_TRUE(session->serverTimeCoroutine);
  Step(4);
  EXPECT_EQ(fake->requests().size(), 1u);
  EXPECT_FALSE(session->serverTimeCoroutine) << "cleared when the fetch ended";

  // The same signal again, with the gate still open. Only the server time that is now known can
  // hold the fetch back, so the count stays at one.
  Hub::Me().Fire(OnNetworkChangedSignal{ConnectionStatus::Connected});
  Step(4);
  EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(SessionFetchTest, AReplyWithoutDateStillAppliesSwitchesVersionsCostsAndWindows) {
  // The row's four numbers are, in order, coin cost, gem cost, coins rewarded and gems rewarded.
  // They all differ, so a swapped pair shows in the checks below.
  features->carnivalRows[3] = {101, 2, 303, 4};
  SessionHandler* session = MakeSession();
  // Integers come in both forms here: the city as a number and the gap day as text. Both must be
  // read.
  Reply(R"({"android_rate":true,"serverIAPControlVersion_2":"V_7","challengeCityID":5,
            "DailyQuestVersion_v3":"V_3","persistent_starter_pack_gap_day":"4"})");
  Fetch(session);
  EXPECT_FALSE(SessionHandler::isServerTimeFetched);
  EXPECT_EQ(announced, 0);
  // Zero is the value before any dated reply, so the stamp was not touched.
  EXPECT_EQ(session->currentTimeStamp, 0);
  EXPECT_FALSE(features->Called("CalculateDefaultStartDate"));
  EXPECT_TRUE(features->questVersion.empty()) << "the quest version belongs to the clock block";
  EXPECT_TRUE(Global::isRateEnabledFromServer);
  EXPECT_EQ(features->storeFilesVersion, "V_7");
  EXPECT_EQ(Global::cityIDForEnableChallengeOnServer, 5);
  EXPECT_EQ(Global::persistentStarterPackGapDay, 4);
  EXPECT_EQ(Global::challengeCoinCost[3], 101);
  EXPECT_EQ(Global::challengeGemCost[3], 2);
  EXPECT_EQ(Global::challengeCoinRewarded[3], 303);
  EXPECT_EQ(Global::challengeGemRewarded[3], 4);
  EXPECT_EQ(Global::challengeCoinCost[2], 16500) << "a street without a row keeps its cost";
  for (const char* window : {"CheckCarnivalUpdateScenario", "CheckChallengeOver", "CheckStarHaulAndSuperChefWindows"}) {
    EXPECT_EQ(features->Count(window), 1) << window;
  }
  EXPECT_FALSE(features->Called("CheckCarnival")) << "the carnival is off";
}

TEST_F(SessionFetchTest, SwitchesReadTheirValueForms) {
  struct Case {
    const char* reply;
    bool rate;
    bool discount;
  };
  // The first key takes true and false, numbers and text. The second takes true and false or text,
  // in any letter case and with spaces around it, so " false " reads as false. A number for the
  // second key is not readable, as the next test shows.
  const Case cases[] = {
      {R"({"android_rate":true,"android_isDiscountAvailableForCity":"True"})", true, true},
      {R"({"android_rate":1,"android_isDiscountAvailableForCity":true})", true, true},
      {R"({"android_rate":0,"android_isDiscountAvailableForCity":"fALSE"})", false, false},
      {R"({"android_rate":"TRUE","android_isDiscountAvailableForCity":" false "})", true, false},
  };
  SessionHandler* session = MakeSession();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // Both switches start at the opposite of what is expected, so a value that was never written
    // cannot pass.
    Global::isRateEnabledFromServer = !c.rate;
    Global::isDiscountAvailableForCity = !c.discount;
    fake->ClearReplies();
    Reply(c.reply);
    Fetch(session);
    EXPECT_EQ(Global::isRateEnabledFromServer, c.rate);
    EXPECT_EQ(Global::isDiscountAvailableForCity, c.discount);
  }
}

TEST_F(SessionFetchTest, AnUnreadableValueIsLoggedWithItsKeyAndTheRestOfTheReplyApplies) {
  struct Case {
    const char* name;
    const char* reply;
    const char* badKey;
  };
  // Each bad value sits before the maintenance switch, the store version and
  // the event windows.
  const Case cases[] = {
      {"number for a text flag",
       R"({"android_rate":1,"android_isDiscountAvailableForCity":1,"android_isMaintenanceEnabledOnServer":"True",
           "serverIAPControlVersion_2":"V_9"})",
       "android_isDiscountAvailableForCity"},
      {"word for a value flag",
       R"({"android_rate":"yes","android_isMaintenanceEnabledOnServer":"True","serverIAPControlVersion_2":"V_9"})",
       "android_rate"},
      {"word for an integer",
       R"({"challengeCityID":"abc","android_isMaintenanceEnabledOnServer":"True","serverIAPControlVersion_2":"V_9"})",
       "challengeCityID"},
      {"null store time-out",
       R"({"android_iapOperationTimeOut":null,"android_isMaintenanceEnabledOnServer":"True",
           "serverIAPControlVersion_2":"V_9"})",
       "android_iapOperationTimeOut"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The switches are static and would carry over from row to row. After the reset the checks
    // below can compare with the starting values, such as -1 for the city.
    Global::ResetForTests();
    fake->ClearReplies();
    SessionHandler* session = MakeSession(c.name);
    features->calls.clear();
    features->storeFilesVersion.clear();
    Reply(c.reply);
    Fetch(session);
    EXPECT_TRUE(Global::isMaintenanceEnabledOnServer) << "keys after the bad value are read";
    EXPECT_EQ(features->storeFilesVersion, "V_9");
    EXPECT_EQ(features->Count("CheckStarHaulAndSuperChefWindows"), 1) << "the event windows still move";
    EXPECT_FALSE(Global::isDiscountAvailableForCity) << "the bad value changes nothing";
    EXPECT_EQ(Global::cityIDForEnableChallengeOnServer, -1);
    // The key is looked for with its quotes, so the log must name the key itself and not just a
    // longer word that contains it.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string("\"") + c.badKey + "\""));
    EXPECT_FALSE(features->Called("ReadPartyConfigFromResources")) << "the reply was applied, not the offline data";
    EXPECT_FALSE(SessionHandler::isRunning);
    engine::DestroyImmediate(session->gameObject());
  }
  // What came before the bad value stays too.
  Global::ResetForTests();
  fake->ClearReplies();
  // The number 1 can be read for the first key but not for the second, so one reply holds both a
  // good and a bad value.
  Reply(R"({"android_rate":1,"android_isDiscountAvailableForCity":1})");
  // The loop destroyed each of its sessions, so this new one becomes the live copy.
  Fetch(MakeSession("kept"));
  EXPECT_TRUE(Global::isRateEnabledFromServer);
}

TEST_F(SessionFetchTest, ABodyThatIsNotAnObjectLoadsTheOfflineData) {
  SessionHandler* session = MakeSession();
  // This is valid JSON, but an array has no keys to read. It must end like a failed request: an
  // error in the log, then the offline data.
  Reply(R"(["android_rate"])");
  Fetch(session);
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "Server Link Data could not be applied"));
  EXPECT_TRUE(features->Called("ReadPartyConfigFromResources"));
  EXPECT_FALSE(SessionHandler::isRunning);
}

TEST_F(SessionFetchTest, ADateWithoutTimestampKeepsTheDateButAnnouncesNothing) {
  SessionHandler* session = MakeSession();
  Reply(R"({"date":"2026-03-14 09:26:53","DailyQuestVersion_v3":"V_3","android_rate":true})");
  Fetch(session);
  // The date is stored before the timestamp is looked for, so it stays even though the rest of the
  // clock block is given up.
  EXPECT_EQ(session->serverDateUTC, DateTime(2026, 3, 14, 9, 26, 53));
  EXPECT_EQ(session->currentTimeStamp, 0);
  EXPECT_FALSE(SessionHandler::isServerTimeFetched);
  EXPECT_EQ(announced, 0);
  EXPECT_FALSE(features->Called("CalculateDefaultStartDate"));
  EXPECT_TRUE(features->questVersion.empty()) << "the rest of the clock block waits for a timestamp";
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "\"timestamp\""));
  EXPECT_TRUE(Global::isRateEnabledFromServer) << "the switches still apply";
  // The second clock also needs the whole block. A date alone must not start it.
  EXPECT_FALSE(LLUtilities::ServerDateTime::IsServerTimeSet());
}

TEST_F(SessionFetchTest, SkippedMaintenanceStaysSkippedForTheRun) {
  SessionHandler* session = MakeSession();
  // The order matters: "True" switches the skip on, and the "False" that follows must not take it
  // back. The other way round would not show that the switch holds.
  for (const char* value : {"True", "False"}) {
    fake->ClearReplies();
    Reply(std::string(R"({"android_skipMaintenance":")") + value + "\"}");
    Fetch(session);
    EXPECT_TRUE(Global::skipMaintenance) << "after " << value;
  }
}

TEST_F(SessionFetchTest, QuestBucketsSwitchOnlyTheirOwnBucketOff) {
  struct Case {
    bool lowPayoutBucket;
    bool expectedActive;
  };
  // Bucket A says off, bucket B says on.
  const char* reply = R"({"android_isQuestAvailableBucketA":"False","android_isQuestAvailableBucketB":"True"})";
  SessionHandler* session = MakeSession();
  // A low payout player follows bucket A, which says off, and everyone else follows bucket B. A
  // mix-up of the two would turn both results round.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    // Set back to active for each row, because the first row switches it off and an "on" from the
    // second bucket is not being tested as a way to switch it on again.
    Global::set_shouldActivateQuestForPlayer(true);
    Global::set_isLowPayoutQuestBucket(c.lowPayoutBucket);
    fake->ClearReplies();
    Reply(reply);
    Fetch(session);
    EXPECT_EQ(Global::shouldActivateQuestForPlayer(), c.expectedActive) << "low payout " << c.lowPayoutBucket;
  }
}

TEST_F(SessionFetchTest, TheStoreTimeOutReachesTheStore) {
  SessionHandler* session = MakeSession();
  // The value arrives as text and must reach the store as the number 45.
  Reply(R"({"android_iapOperationTimeOut":"45"})");
  Fetch(session);
  EXPECT_EQ(features->operationTimeOut, 45);
}

TEST_F(SessionFetchTest, ANewerStoreVersionShowsTheUpdatePopup) {
  struct Case {
    std::optional<int> remoteVersion;
    bool before;
    bool expected;
    bool popup;
  };
  // The packaged build is versionCode 1.
  const Case cases[] = {{2, false, true, true}, {1, true, false, false}, {std::nullopt, true, true, false}};
  SessionHandler* session = MakeSession();
  for (const Case& c : cases) {
    features->calls.clear();
    // Emptied first, so the row without a version does not inherit the one before it.
    features->platform.reset();
    if (c.remoteVersion) features->platform = contracts::PlatformVariables{*c.remoteVersion, ""};
    Global::set_IsUpdateAvailable(c.before);
    session->CheckForUpdateAvailable();
    EXPECT_EQ(Global::IsUpdateAvailable(), c.expected);
    EXPECT_EQ(features->Called("ShowUpdatePopUp"), c.popup);
  }
}

TEST_F(SessionFetchTest, ARefreshFromSettingsShowsTheLoginButtonsFiveSecondsAfterTheReply) {
  SessionHandler* session = MakeSession();
  Global::m_bIsRefreshFromSettings = true;
  // A stopped time scale stands for a paused game. The fetch has to finish all the same and set
  // the scale back to 1, as checked below.
  engine::Time::set_timeScale(0.0f);
  Reply(R"({"android_rate":true})");
  Fetch(session);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Global::m_bIsRefreshFromSettings);
  // 19 frames of 0.25 s make 4.75 seconds, just short of five. The two after them make 5.25, so
  // the buttons must appear between the two checks.
  Step(19, 0.25f);
  EXPECT_FALSE(features->Called("SetFBUI"));
  Step(2, 0.25f);
  EXPECT_EQ(features->Count("SetFBUI"), 1);
}

TEST_F(SessionFetchTest, OnTheLoadingSceneTheReplyNamesThePartyBusSheet) {
  SessionHandler* session = MakeSession();
  engine::SceneManager::RegisterScene("Splash", [] {});
  engine::SceneManager::LoadScene("Splash");
  Step();
  // An assertion that stops the test, because the pointer is used again below and would be
  // dangling if the scene load had destroyed the session.
  ASSERT_EQ(SessionHandler::instance(), session) << "the session survives the scene load";

  Reply(R"({"currentPartyBusConfigVersion_Android":"V_2"})");
  Fetch(session);
  EXPECT_EQ(Global::currentPartyBusConfigVersionOnServer, "V_2");
  EXPECT_EQ(features->Count("ReadStoredPartyBusSheet"), 1);

  // Once a version is wanted, later replies leave it.
  fake->ClearReplies();
  Reply(R"({"currentPartyBusConfigVersion_Android":"V_3"})");
  Fetch(session);
  // The second fetch offers another version, but the first one named stays, and the stored sheet
  // is not read again.
  EXPECT_EQ(Global::currentPartyBusConfigVersionOnServer, "V_2");
  EXPECT_EQ(features->Count("ReadStoredPartyBusSheet"), 1);
}

TEST_F(SessionFetchTest, TheTimeHostIsADeploymentSetting) {
  struct Case {
    const char* setting;
    const char* expected;
  };
  // An unset variable gives the built-in address. A host gets the service path added, and a slash
  // at its end is not doubled. Plain http is taken for this machine's loopback address but refused
  // for another host, which falls back to the built-in address.
  const Case cases[] = {
      {nullptr, kTimeServiceUrl},
      {"https://time.example.com", "https://time.example.com/services/index.php"},
      {"http://127.0.0.1:9000/", "http://127.0.0.1:9000/services/index.php"},
      // Plain http to another machine would let anyone on the way set the clocks.
      {"http://time.example.com/", kTimeServiceUrl},
  };
  for (const Case& c : cases) {
    // A null setting means the variable is absent, which is not the same as set to some text, so
    // it is removed instead of written.
    if (c.setting) {
      // The last argument allows overwriting. Without it the value of an earlier row would stay.
      setenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable, c.setting, 1);
    } else {
      unsetenv(Corvane::Tarvello::AWS::AwsConstants::kTimeServiceUrlVariable);
    }
    EXPECT_EQ(SessionHandler::TimeServiceUrl(), c.expected) << (c.setting ? c.setting : "unset");
  }
}

}  // namespace
}  // namespace session_test
