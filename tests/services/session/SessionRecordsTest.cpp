// The weekday and weekend session records: saved, restored and rolled.

#include <string>

#include "SessionTestSupport.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"

namespace session_test {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;

int64_t UnixMs(int year, int month, int day, int hour, int minute) {
  return DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds();
}

SessionData Saved(const char* key) { return engine::FromJsonOrDefault<SessionData>(PlayerPrefs::GetString(key, "")); }

void Save(const char* key, const std::string& start, const std::string& length) {
  PlayerPrefs::SetString(key, engine::ToJson(SessionData{start, length}));
}

class SessionRecordsTest : public SessionTest {
 protected:
  // A session object whose session starts at the given UTC minute (the device
  // runs on UTC) and then lasts `minutes`.
  SessionHandler* SessionOf(int64_t startMs, int minutes) {
    clock().SetUtcNowUnixMs(startMs);
    SessionHandler* session = MakeSession();
    clock().Advance(minutes * 60.0);
    return session;
  }
};

TEST_F(SessionRecordsTest, TheFirstSaveKeepsTheCurrentSessionAsBothRecordsAndFollowsIt) {
  SessionHandler* session = SessionOf(UnixMs(2026, 1, 1, 12, 0), 0);
  EXPECT_EQ(session->currentSession->sessionStartTime, "01/01/2026 12:00:00");
  clock().Advance(90);
  session->SaveSessionData();
  for (const char* key : {SessionHandler::kWeekDaySessionKey, SessionHandler::kWeekEndSessionKey}) {
    EXPECT_EQ(Saved(key).sessionStartTime, "01/01/2026 12:00:00") << key;
    EXPECT_EQ(Saved(key).sessionLength.substr(0, 8), "00:01:30") << key;
  }
  // Both records are the running session itself: on a Thursday nothing rolls
  // the weekend record, yet it shows the longer session.
  clock().Advance(60);
  session->SaveSessionData();
  EXPECT_EQ(Saved(SessionHandler::kWeekDaySessionKey).sessionLength.substr(0, 8), "00:02:30");
  EXPECT_EQ(Saved(SessionHandler::kWeekEndSessionKey).sessionLength.substr(0, 8), "00:02:30");
}

TEST_F(SessionRecordsTest, SavedRecordsAreReadBackWhenTheSessionStarts) {
  Save(SessionHandler::kWeekDaySessionKey, "12/30/2025 08:00:00", "02:00:00");
  PlayerPrefs::SetString(SessionHandler::kWeekEndSessionKey, "{not json");
  SessionHandler* session = SessionOf(UnixMs(2026, 1, 1, 12, 0), 0);
  EXPECT_EQ(session->previousWeekDaySessionData->sessionStartTime, "12/30/2025 08:00:00");
  EXPECT_EQ(session->previousWeekDaySessionData->sessionLength, "02:00:00");
  EXPECT_TRUE(session->previousWeekEndSessionData->sessionStartTime.empty()) << "a damaged record starts empty";
  EXPECT_TRUE(log().Contains(engine::LogType::Warning, SessionHandler::kWeekEndSessionKey));
  EXPECT_NE(session->previousWeekDaySessionData, session->currentSession);
}

TEST_F(SessionRecordsTest, RecordsRollByStartLengthAndDayOfTheWeek) {
  struct Case {
    const char* name;
    int64_t startMs;  // the current session starts here and runs 30 minutes
    const char* weekDayStart;
    const char* weekDayLength;
    const char* weekEndStart;
    const char* weekEndLength;
    const char* expectedWeekDayStart;
    const char* expectedWeekEndStart;
  };
  const Case cases[] = {
      // Sunday: a session longer than the kept weekend one replaces it; the
      // longer weekday record stays.
      {"longer on a Sunday", UnixMs(2026, 1, 4, 11, 30), "01/04/2026 08:00:00", "02:00:00", "01/03/2026 10:00:00",
       "00:10:00", "01/04/2026 08:00:00", "01/04/2026 11:30:00"},
      // The same on a Wednesday keeps the weekend record.
      {"longer on a Wednesday", UnixMs(2026, 1, 7, 11, 30), "01/07/2026 08:00:00", "02:00:00", "01/06/2026 10:00:00",
       "00:10:00", "01/07/2026 08:00:00", "01/06/2026 10:00:00"},
      // A weekday record older than a day goes, however long it was.
      {"old weekday", UnixMs(2026, 1, 7, 11, 30), "01/05/2026 08:00:00", "05:00:00", "01/06/2026 10:00:00", "05:00:00",
       "01/07/2026 11:30:00", "01/06/2026 10:00:00"},
      // A weekend record older than a week takes the weekday record.
      {"old weekend", UnixMs(2026, 1, 7, 11, 30), "01/07/2026 08:00:00", "02:00:00", "12/20/2025 10:00:00", "05:00:00",
       "01/07/2026 08:00:00", "01/07/2026 08:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save(SessionHandler::kWeekDaySessionKey, c.weekDayStart, c.weekDayLength);
    Save(SessionHandler::kWeekEndSessionKey, c.weekEndStart, c.weekEndLength);
    SessionHandler* session = SessionOf(c.startMs, 30);
    session->SaveSessionData();
    EXPECT_EQ(Saved(SessionHandler::kWeekDaySessionKey).sessionStartTime, c.expectedWeekDayStart);
    EXPECT_EQ(Saved(SessionHandler::kWeekEndSessionKey).sessionStartTime, c.expectedWeekEndStart);
    engine::DestroyImmediate(session->gameObject());
  }
}

TEST_F(SessionRecordsTest, OptimalTimeIsWholeSecondsFromNowTowardZero) {
  struct Case {
    double seconds;
    int expected;
  };
  for (const Case& c : {Case{90.9, 90}, Case{-90.9, -90}, Case{0.5, 0}, Case{1e10, 2147483647}}) {
    EXPECT_EQ(SessionHandler::CalculateOptimalTime(DateTime::Now().AddSeconds(c.seconds)), c.expected) << c.seconds;
  }
}

TEST_F(SessionRecordsTest, SavedValuesUseTheirKeys) {
  EXPECT_EQ(SessionHandler::previousSessionInTimeStamp(), 0);
  SessionHandler::set_previousSessionInTimeStamp(1767000000);
  EXPECT_EQ(PlayerPrefs::GetInt("previousWeekDaySessionDataInTimestamp", 0), 1767000000);

  EXPECT_FALSE(SessionHandler::IsChallengeExpiredWithoutInternet());
  SessionHandler::set_IsChallengeExpiredWithoutInternet(true);
  EXPECT_EQ(PlayerPrefs::GetInt("IsChallengeExpiredPopUpShown", 0), 1);

  EXPECT_FALSE(SessionHandler::ShouldCalculateEventDate());
  SessionHandler::set_ShouldCalculateEventDate(true);
  EXPECT_EQ(PlayerPrefs::GetInt("SCED", 0), 1);
}

}  // namespace
}  // namespace session_test
