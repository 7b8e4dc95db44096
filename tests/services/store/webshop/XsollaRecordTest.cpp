// The web shop's remote record: cached for the next run, the defaults for a
// text that gives no record, the level gate, and the cipher key and vector
// kept out of the log.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/store/webshop/XsollaFirebaseDataHandler.h"
#include "support/EngineTest.h"

namespace {

using store::webshop::XsollaFirebaseDataHandler;

// The cached record is deleted before each test, so a handler starts from the defaults.
class XsollaRecordTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::DeleteAll();
  }
};

TEST_F(XsollaRecordTest, TheRecordIsCachedForTheNextRunAndItsSecretsAreNeverLogged) {
  // The capture spans both handlers, so the checks for the key and the vector cover receiving the
  // record as well as loading it from the cache.
  engine::LogCapture log;
  {
    XsollaFirebaseDataHandler handler;
    EXPECT_FALSE(handler.XsollaFirebaseData().enableFeature) << "off until remote configuration says otherwise";
    EXPECT_TRUE(handler.XsollaFirebaseData().secretKey.empty());
    int applied = 0;
    handler.onRecordApplied = [&] { ++applied; };
    handler.ReceiveRemoteData(
        R"({"enableFeature":true,"unlockAtXp":4,"baseUrl":"http://127.0.0.1:8080","ivKey":"IV-fedcba98765432",)"
        R"("secretKey":"KEY-0123456789ab","siteUrl":"https://shop.test/"})");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(handler.XsollaFirebaseData().secretKey, "KEY-0123456789ab");
    EXPECT_EQ(handler.XsollaFirebaseData().rewardScreenPopupName, "Canvas_XsollaRewards")
        << "a missing key keeps its default";
  }
  // This handler receives nothing before the checks, so its values can only come from what the
  // first one cached.
  XsollaFirebaseDataHandler nextRun;
  EXPECT_TRUE(nextRun.XsollaFirebaseData().enableFeature);
  EXPECT_EQ(nextRun.XsollaFirebaseData().baseUrl, "http://127.0.0.1:8080");
  EXPECT_TRUE(log.Contains("[Xsolla] Firebase Data"));
  EXPECT_FALSE(log.Contains("KEY-0123456789ab"));
  EXPECT_FALSE(log.Contains("IV-fedcba98765432"));

  // These arrive after a good record. They do not leave the old values standing: the switch goes
  // off and the address is emptied.
  for (const char* text : {"not json", "[]"}) {
    SCOPED_TRACE(text);
    nextRun.ReceiveRemoteData(text);
    EXPECT_FALSE(nextRun.XsollaFirebaseData().enableFeature) << "a text that gives no record: the defaults";
    EXPECT_TRUE(nextRun.XsollaFirebaseData().baseUrl.empty());
  }
}

TEST_F(XsollaRecordTest, TheFeatureIsActiveFromItsLevelWithTheSwitchOn) {
  struct Case {
    bool enabled;
    int unlockAtXp, level;
    bool active;
  };
  // unlockAtXp is compared with the player's level, and the limit itself counts: 6 at level 6 is
  // active, 6 at level 5 is not. With the switch off, level 30 does not help against a limit of 1.
  for (const Case& c : {Case{true, 6, 6, true}, Case{true, 6, 5, false}, Case{false, 1, 30, false}}) {
    Corvane::Xsolla::Model::XsollaFirebaseData record;
    record.enableFeature = c.enabled;
    record.unlockAtXp = c.unlockAtXp;
    EXPECT_EQ(record.IsFeatureActive(c.level), c.active) << c.unlockAtXp << " at level " << c.level;
  }
}

}  // namespace
