// The tap-to-serve switch: payloads (legacy ones without street flags, the
// experiment envelope, an offline "off"), the three caches it keeps and the
// order it restores from them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "services/liveops/handlers/HandlerFixture.h"
#include "services/liveops/handlers/TapMechanicsFirebaseDataHandler.h"

namespace {

using liveops::handlers::TapMechanicsFirebaseDataHandler;
using liveops::handlers::TapMechanicsRemoteConfigData;
using TapMechanicsTest = liveopstest::HandlerTest;

// Hands payloads to SetTapMechanicsData and then looks at the copies left behind: the record as
// JSON under one preference key, the switch as 0 or 1 under the other, and the JSON again in a
// file. A new handler over the same store stands for a restart; its constructor restores from the
// file first, then from the JSON, then from the number. Tests that want the preferences to be read
// must therefore delete or damage the file first. EnsurePersistentCacheSynced rewrites copies that
// no longer agree with the live record.
constexpr const char* kDataKey = "TapMechanicsRemoteConfigData";
// Tests that need this key to exist read it with a fallback of -1, so that an absent key cannot
// pass for a stored 0.
constexpr const char* kValueKey = "TapMechanicsRemoteConfigValue";

std::string FileText() { return engine::File::ReadAllText(TapMechanicsFirebaseDataHandler::TapMechanicsFilePath()); }

// The fixture puts the device online before each test and resets the application afterwards, so
// this lasts only for the rest of one test.
void GoOffline() { engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable); }

// A new profile's default record (off) is what a restore with no copy gives:
// it stays unsaved until another record is applied, and from then on every
// record is, the default one too.
TEST_F(TapMechanicsTest, AFreshInstallIsOffAndSavesNothingUntilAnotherRecordIsApplied) {
  // Looks at the two preference keys only; the file is not part of this check.
  auto saved = [] { return engine::PlayerPrefs::HasKey(kDataKey) || engine::PlayerPrefs::HasKey(kValueKey); };
  {
    TapMechanicsFirebaseDataHandler handler;
    EXPECT_FALSE(handler.TapMechanicsData().tapMechanics);
    EXPECT_FALSE(handler.TapMechanicsData().HasAnyCityFlagSet());
    EXPECT_TRUE(log_->Contains("[TapMechanics] No cache available (Constructor boot) | using defaults"));
    EXPECT_FALSE(log_->Contains("Cache sync"));
    // The payload equals the default record, and so neither applying it nor the explicit check
    // after it may create a key.
    handler.SetTapMechanicsData(R"({"tapMechanics":false})");
    handler.EnsurePersistentCacheSynced("KitchenManager gate check");
    EXPECT_FALSE(saved()) << "the default record over no copies";
    EXPECT_FALSE(log_->Contains("Cache sync"));
  }
  const std::string file = TapMechanicsFirebaseDataHandler::TapMechanicsFilePath();
  // Applying the default record does write the file, as the Off payload further down shows. It has
  // to go so that the restart finds no copy at all.
  engine::File::Delete(file);
  log_->Clear();
  {
    TapMechanicsFirebaseDataHandler restarted;
    EXPECT_FALSE(restarted.IsTapEnabledForCity(0));
    EXPECT_TRUE(log_->Contains("No cache available (Constructor boot)"));
    // The first record that differs from the default; from here on the preferences are kept up to
    // date.
    restarted.SetTapMechanicsData(R"({"tapMechanics":true,"city1":1})");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kValueKey, -1), 1);
  }
  // Each later record is saved, the default one included: read back from the
  // preferences alone after a restart.
  for (const char* payload : {R"({"tapMechanics":true,"city1":1})", R"({"tapMechanics":false})"}) {
    SCOPED_TRACE(payload);
    // With the file in place the constructor would use it, and the restore from the preferences
    // would not be tested.
    engine::File::Delete(file);
    log_->Clear();
    TapMechanicsFirebaseDataHandler restarted;
    EXPECT_TRUE(log_->Contains("Restored from PlayerPrefs JSON (Constructor boot)"));
    // The first pass applies the record already stored. The second applies the default one, which
    // must now be written as well, since an older "on" would otherwise return at the next start.
    restarted.SetTapMechanicsData(payload);
    const std::string applied = engine::ToJson(restarted.TapMechanicsData());
    // Applying the payload wrote the file again, so it is deleted a second time before the
    // preferences are read back.
    engine::File::Delete(file);
    TapMechanicsFirebaseDataHandler again;
    EXPECT_EQ(engine::ToJson(again.TapMechanicsData()), applied);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kDataKey), applied);
    // The switch's key has to agree with the record restored from the JSON: 1 after the first
    // payload, 0 after the second.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kValueKey, -1), again.TapMechanicsData().tapMechanics ? 1 : 0);
  }
}

struct PayloadCase {
  const char* name;
  const char* payload;
  bool tap;
  // Flags expected for the first two streets; the test body requires 0 for all the others.
  int city0, city1;
};

class TapPayloadTest : public liveopstest::HandlerTest, public ::testing::WithParamInterface<PayloadCase> {};

// Applies one payload to a fresh handler and compares the live record with each of its three
// copies. The copies hold the record as it was understood, with a promoted street included, and
// not the payload's own text.
TEST_P(TapPayloadTest, IsAppliedAndCachedThreeTimes) {
  TapMechanicsFirebaseDataHandler handler;
  handler.SetTapMechanicsData(GetParam().payload);
  const TapMechanicsRemoteConfigData& d = handler.TapMechanicsData();
  EXPECT_EQ(d.tapMechanics, GetParam().tap);
  EXPECT_EQ(d.city0, GetParam().city0);
  EXPECT_EQ(d.city1, GetParam().city1);
  for (int id = 2; id < TapMechanicsRemoteConfigData::kCities; ++id) EXPECT_EQ(d.GetCityFlag(id), 0) << id;
  // As a load reads the preferences: a missing copy is the default record's.
  EXPECT_EQ(engine::PlayerPrefs::GetString(kDataKey, TapMechanicsFirebaseDataHandler::DefaultJson()),
            engine::ToJson(d));
  // The fallback is 0 and not -1 because the Off row leaves the key unwritten on a new profile,
  // which has to count as off.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kValueKey, 0), GetParam().tap ? 1 : 0);
  // No fallback here: the file is expected for every row, the default record included.
  EXPECT_EQ(FileText(), engine::ToJson(d));
}

// The first street is promoted only when the switch is on and no street is named. LegacyOn
// therefore gives city0 = 1, Off gives 0, and StreetFlagDeclaredOff leaves the mechanic on with no
// street enabled. In an envelope the inner object is the one that counts, as long as it has the
// tapMechanics member. In the last row it has the member but no street, so the promotion applies
// to it too.
INSTANTIATE_TEST_SUITE_P(
    Payloads, TapPayloadTest,
    ::testing::Values(
        // No street flag at all: the first street is promoted.
        PayloadCase{"LegacyOn", R"({"tapMechanics":true})", true, 1, 0},
        PayloadCase{"StreetFlagsDeclared", R"({"tapMechanics":true,"city1":1})", true, 0, 1},
        // A declared flag of 0 still counts as declared.
        PayloadCase{"StreetFlagDeclaredOff", R"({"tapMechanics":true,"city5":0})", true, 0, 0},
        PayloadCase{"Off", R"({"tapMechanics":false})", false, 0, 0},
        PayloadCase{"Envelope",
                    R"({"runningStatus":true,"experimentName":"tap","experimentData":{"tapMechanics":true,"city1":1}})",
                    true, 0, 1},
        // The inner object lacks the member: the whole text is read instead.
        PayloadCase{"EnvelopeWithoutTheMember",
                    R"({"experimentData":{"variant":"b"},"tapMechanics":true,"city0":1,"city1":1})", true, 1, 1},
        // Braces inside quoted texts count too; the inner object still closes.
        PayloadCase{"EnvelopeWithBracesInText",
                    R"({"experimentName":"x{y}","experimentData":{"note":"{}","tapMechanics":true}})", true, 1, 0}),
    [](const ::testing::TestParamInfo<PayloadCase>& p) { return std::string(p.param.name); });

struct RestoreCase {
  const char* name;
  const char* payload;
  // The cause the handler prints in parentheses in its restore line; it tells an empty payload
  // from one that gave no record.
  const char* reason;
};

class TapRestoreTest : public liveopstest::HandlerTest, public ::testing::WithParamInterface<RestoreCase> {};

// An applied record leaves a good file behind, and so a bad payload brings that record back from
// the file and does not switch the mechanic off.
TEST_P(TapRestoreTest, ABadPayloadRestoresTheLastAppliedRecord) {
  TapMechanicsFirebaseDataHandler handler;
  handler.SetTapMechanicsData(R"({"tapMechanics":true,"city1":1})");
  // Without this a restore line from before the bad payload could satisfy the check below.
  log_->Clear();
  handler.SetTapMechanicsData(GetParam().payload);
  EXPECT_TRUE(handler.TapMechanicsData().tapMechanics);
  EXPECT_EQ(handler.TapMechanicsData().city1, 1);
  EXPECT_TRUE(log_->Contains(std::string("[TapMechanics] Restored from file cache (") + GetParam().reason + ")"))
      << GetParam().reason;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kValueKey, -1), 1);
}

// Finding the member's name in the text is not enough. Garbage and WrongRoot both contain it, but
// neither is an object with a readable value, and NoMember is a proper object that lacks it.
INSTANTIATE_TEST_SUITE_P(Payloads, TapRestoreTest,
                         ::testing::Values(RestoreCase{"Empty", "", "Empty RC payload"},
                                           RestoreCase{"NoMember", R"({"enabled":false})", "Parsed null from RC"},
                                           RestoreCase{"Garbage", R"("tapMechanics":fal)", "Parsed null from RC"},
                                           RestoreCase{"WrongRoot", R"(["tapMechanics"])", "Parsed null from RC"}),
                         [](const ::testing::TestParamInfo<RestoreCase>& p) { return std::string(p.param.name); });

TEST_F(TapMechanicsTest, AnOfflineOffCannotSwitchOffAMechanicThePlayerHadOn) {
  TapMechanicsFirebaseDataHandler handler;
  // Names no street, so the first one is promoted, and asking about street 0 below tells whether
  // the mechanic is on.
  handler.SetTapMechanicsData(R"({"tapMechanics":true})");
  GoOffline();
  handler.SetTapMechanicsData(R"({"tapMechanics":false})");
  EXPECT_TRUE(handler.IsTapEnabledForCity(0));
  EXPECT_TRUE(log_->Contains(engine::LogType::Warning,
                             "Ignoring offline false payload because cached last-known value is true."));
  // Ignoring the payload goes through a restore from the caches, with its own cause in the log
  // line.
  EXPECT_TRUE(log_->Contains("(Offline false payload ignored)"));
  // Online it does.
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The same payload as before; only the connection has changed, so it is the connection that
  // decides. Mobile data counts as online just as the local network does.
  handler.SetTapMechanicsData(R"({"tapMechanics":false})");
  EXPECT_FALSE(handler.IsTapEnabledForCity(0));
  // The "off" must be stored as a real 0. An absent key would read as -1 here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kValueKey, -1), 0);
}

// The offline guard works in one direction only: it holds back an "off" over a cached "on", while
// an "on" is taken without a connection.
TEST_F(TapMechanicsTest, AnOfflineOnIsApplied) {
  TapMechanicsFirebaseDataHandler handler;
  GoOffline();
  handler.SetTapMechanicsData(R"({"tapMechanics":true,"city0":1})");
  EXPECT_TRUE(handler.IsTapEnabledForCity(0));
}

TEST_F(TapMechanicsTest, TheFileIsRestoredFirstAndThePreferencesRewrittenFromIt) {
  // Both streets are declared, so nothing is promoted and street 0 stays off. The assertion stops
  // the test if the file cannot be written, because the preferences would then be restored
  // instead.
  ASSERT_TRUE(engine::File::WriteAllText(TapMechanicsFirebaseDataHandler::TapMechanicsFilePath(),
                                         R"({"tapMechanics":true,"city0":0,"city1":1})"));
  engine::PlayerPrefs::SetString(kDataKey, R"({"tapMechanics":false})");  // older than the file
  TapMechanicsFirebaseDataHandler handler;
  EXPECT_TRUE(handler.IsTapEnabledForCity(1));
  EXPECT_FALSE(handler.IsTapEnabledForCity(0));
  // Compared with the live record turned into JSON, not with the file's text, which names only two
  // of the streets.
  EXPECT_EQ(engine::PlayerPrefs::GetString(kDataKey), engine::ToJson(handler.TapMechanicsData()));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kValueKey, -1), 1);
  // The preferences held an "off" record while the file said "on", and the sync reports that
  // difference.
  EXPECT_TRUE(log_->Contains("jsonDrift=True"));
}

TEST_F(TapMechanicsTest, ADamagedFileFallsBackToThePreferencesThenToTheFlag) {
  // Cut off in the middle of a name, so the file exists but gives no record.
  ASSERT_TRUE(engine::File::WriteAllText(TapMechanicsFirebaseDataHandler::TapMechanicsFilePath(), "{\"tapMech"));
  engine::PlayerPrefs::SetString(kDataKey, R"({"tapMechanics":true,"city3":1})");
  {
    TapMechanicsFirebaseDataHandler handler;
    // Street 3 is set only in the preferences' copy, which proves where the record came from.
    EXPECT_TRUE(handler.IsTapEnabledForCity(3));
    EXPECT_TRUE(log_->Contains(engine::LogType::Warning, "[TapMechanics] File restore failed (Constructor boot)"));
    EXPECT_EQ(FileText(), engine::ToJson(handler.TapMechanicsData())) << "the file is mended by the sync";
  }
  // Only the flag left, at 1: on, with the first street promoted.
  engine::File::Delete(TapMechanicsFirebaseDataHandler::TapMechanicsFilePath());
  // Present but unreadable, so the handler has to try this copy, give it up and go on to the
  // number.
  engine::PlayerPrefs::SetString(kDataKey, "not json");
  engine::PlayerPrefs::SetInt(kValueKey, 1);
  log_->Clear();
  TapMechanicsFirebaseDataHandler handler;
  EXPECT_TRUE(handler.TapMechanicsData().tapMechanics);
  // The number carries no streets. It is treated like a payload that names none, so street 0 is
  // promoted and street 3 from the first half is gone.
  EXPECT_EQ(handler.TapMechanicsData().city0, 1);
  EXPECT_TRUE(log_->Contains("Falling back to bool cache or defaults."));
  EXPECT_TRUE(
      log_->Contains("[TapMechanics] Restored from bool cache (Constructor boot) | tapMechanics=True | intValue=1"));
}

TEST_F(TapMechanicsTest, ASyncedCacheIsLeftAlone) {
  TapMechanicsFirebaseDataHandler handler;
  handler.SetTapMechanicsData(R"({"tapMechanics":true})");
  log_->Clear();
  handler.EnsurePersistentCacheSynced("KitchenManager gate check");
  EXPECT_FALSE(log_->Contains("Cache sync"));
  // Only the number is removed; the JSON still agrees, which is why the line below must say
  // jsonDrift=False.
  engine::PlayerPrefs::DeleteKey(kValueKey);
  handler.EnsurePersistentCacheSynced("PizzaKitchenManager gate check");
  EXPECT_TRUE(log_->Contains("Cache sync (PizzaKitchenManager gate check) | persistedParent=1 | jsonDrift=False"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kValueKey, -1), 1);
}

// The check runs at every touch of a kitchen and skips its work while
// nothing it compares changed; whatever changed between two asks, the next
// ask puts the caches right again.
TEST_F(TapMechanicsTest, WhateverChangedBetweenTwoAsksTheNextAskPutsTheCachesRight) {
  TapMechanicsFirebaseDataHandler handler;
  handler.SetTapMechanicsData(R"({"tapMechanics":true,"city2":1})");
  struct Row {
    const char* what;
    // A std::function, because the last row captures the handler while the others capture nothing,
    // and one array has to hold them all.
    std::function<void()> change;
  } rows[] = {
      {"the record's key written over", [] { engine::PlayerPrefs::SetString(kDataKey, "{}"); }},
      {"the switch's key set otherwise", [] { engine::PlayerPrefs::SetInt(kValueKey, 0); }},
      {"the switch's key deleted", [] { engine::PlayerPrefs::DeleteKey(kValueKey); }},
      {"every saved value deleted", [] { engine::PlayerPrefs::DeleteAll(); }},
      {"the live record restored from a file that says otherwise",
       [&handler] {
         // An ASSERT returns from the function it stands in, which must return void. Here that is
         // the lambda, so a failed write skips the restore but not the rest of the row.
         ASSERT_TRUE(engine::File::WriteAllText(TapMechanicsFirebaseDataHandler::TapMechanicsFilePath(),
                                                R"({"tapMechanics":false,"city5":1})"));
         handler.RestoreTapMechanicsFromPersistentCache("a test's restore");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Brings the copies into agreement first, so that the silence of the next ask means skipped
    // work, and the row does not depend on what the previous one left.
    handler.EnsurePersistentCacheSynced("before");
    log_->Clear();
    handler.EnsurePersistentCacheSynced("again");
    EXPECT_FALSE(log_->Contains("Cache sync")) << "nothing changed between the two";
    row.change();
    handler.EnsurePersistentCacheSynced("after");
    // The cause in parentheses ties the line to this ask and not to either of the two before it.
    EXPECT_TRUE(log_->Contains("Cache sync (after)"));
    // Read after the change, because the last row replaces the live record itself: it becomes off
    // with street 5 set, and the copies must follow it.
    const TapMechanicsRemoteConfigData& live = handler.TapMechanicsData();
    EXPECT_EQ(engine::PlayerPrefs::GetString(kDataKey), engine::ToJson(live));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kValueKey, -1), live.tapMechanics ? 1 : 0);
    EXPECT_EQ(FileText(), engine::ToJson(live));
  }
}

// Valid street numbers run from 0 to 23. Setting number 24 is ignored, and asking about 24 or -1
// answers "no" without touching another street's flag.
TEST(TapMechanicsRecordTest, StreetsOutsideTheTwentyFourHaveNoFlag) {
  TapMechanicsRemoteConfigData d;
  d.tapMechanics = true;
  for (int id = 0; id < TapMechanicsRemoteConfigData::kCities; ++id) d.SetCityFlag(id, 1);
  d.SetCityFlag(24, 1);
  EXPECT_TRUE(d.IsCityEnabled(23));
  EXPECT_FALSE(d.IsCityEnabled(24));
  EXPECT_FALSE(d.IsCityEnabled(-1));
  EXPECT_EQ(d.GetCityFlag(24), 0);
  d.city7 = 2;  // only a flag of exactly 1 enables
  EXPECT_FALSE(d.IsCityEnabled(7));
  // The main switch overrules the streets: street 0 still has its flag at 1 and is off all the
  // same.
  d.tapMechanics = false;
  EXPECT_FALSE(d.IsCityEnabled(0));
}

}  // namespace
