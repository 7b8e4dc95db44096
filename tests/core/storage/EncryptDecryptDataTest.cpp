// The saved-data cipher against openssl's stored forms (make_vectors.sh), and
// the enciphered preference store's write-behind path, its repairs and its
// survival of a shutdown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/crypto/CipherSettings.h"
#include "core/storage/EncryptDecryptData.h"
#include "core/storage/StorageFixture.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace {

using storage_tests::kStored250;
using storage_tests::kStoredJson;
using storage_tests::StorageFixture;

const std::string kPassword = "HelloQuartz#78";
// Stored forms made by openssl (tests/core/storage/make_vectors.sh).
const std::string kStoredEmpty = "UHE4c0t3NDdSekUqWzZXm03f";
const std::string kStored12345678 = "UHE4c0t3NDdSejCwzlgVOucczBUt+1F5OQA=";
const std::string kStoredCoins = "UHE4c0t3NDdSej8ziReTaurK";
const std::string kStoredCoinsOtherPassword = "UHE4c0t3NDdSejc9smkcoRjV";  // password AnotherQuartz#9
const std::string kStoredCoinsOtherSalt = "Wng5YUxtMzFRZTRzyd2GNBgO";      // salt Zx9aLm31Qe

class EncryptDecryptDataTest : public StorageFixture {
 protected:
  std::string Stored(const std::string& name) {
    auto v = prefs->Get(name);
    const std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? *s : std::string("<absent>");
  }
  // Frames until no write is pending any more.
  void LandWrites() {
    StepUntil([] { return EncryptDecryptData::pendingWriteCount() == 0; });
  }
};

TEST_F(EncryptDecryptDataTest, StoredFormsMatchOpensslAndReadBack) {
  struct Case {
    std::string plain, stored;
  };
  const Case cases[] = {
      {"", kStoredEmpty},
      {"12345678", kStored12345678},
      {"coins", kStoredCoins},
      {"250", kStored250},
      {R"({"coins":250,"chef":"Zoë"})", kStoredJson},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncryptDecryptData::EncryptData(c.plain, kPassword), c.stored) << c.plain;
    EXPECT_EQ(EncryptDecryptData::DecryptData(c.stored, kPassword), c.plain) << c.plain;
  }
  EXPECT_EQ(kStoredEmpty.size(), 24u);
  EXPECT_EQ(kStored12345678.size(), 36u);
}

// The key is derived once and kept: each text must still be enciphered with
// the key of the password and salt it is given, also when they change from
// one text to the next and back (a key kept from the last text would pass
// the first case only).
TEST_F(EncryptDecryptDataTest, TheKeyFollowsThePasswordAndTheSaltFromOneTextToTheNext) {
  using Corvane::Framework::Cryptography::CipherSettings;
  struct Case {
    const char* label;
    std::string password, salt, stored;
  };
  const Case cases[] = {
      {"the packaged settings", kPassword, "", kStoredCoins},
      {"another password", "AnotherQuartz#9", "", kStoredCoinsOtherPassword},
      {"the packaged settings again", kPassword, "", kStoredCoins},
      {"another salt", kPassword, "Zx9aLm31Qe", kStoredCoinsOtherSalt},
      {"the packaged settings once more", kPassword, "", kStoredCoins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (!c.salt.empty()) CipherSettings::SetForTests({c.password, c.salt, "IvIvIvIvIvIvIvIv"});
    EXPECT_EQ(EncryptDecryptData::EncryptData("coins", c.password), c.stored);
    EXPECT_EQ(EncryptDecryptData::DecryptData(c.stored, c.password), "coins");
    CipherSettings::ResetForTests();
  }
}

TEST_F(EncryptDecryptDataTest, PlainTextPassesThroughTheDecipherWithAWarning) {
  engine::LogCapture log;
  const std::string json = R"({"coins":250})";
  EXPECT_EQ(EncryptDecryptData::DecryptData(json, kPassword), json);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "decrypt Exception: "));
}

TEST_F(EncryptDecryptDataTest, LeadingSaltBytesAreSkippedNotChecked) {
  engine::crypto::Bytes bytes = engine::crypto::Base64Decode(kStoredJson);
  for (size_t i = 0; i < 10; ++i) bytes[i] = static_cast<uint8_t>('#');
  EXPECT_EQ(EncryptDecryptData::DecryptData(engine::crypto::Base64Encode(bytes), kPassword),
            R"({"coins":250,"chef":"Zoë"})");
}

TEST_F(EncryptDecryptDataTest, MarkerIsAddedTestedAndStrippedOnlyByItsOwnCalls) {
  EXPECT_EQ(EncryptDecryptData::AddStartText("abc"), "!=!enc!=!abc");
  EXPECT_TRUE(EncryptDecryptData::IsStartTextPresent("!=!enc!=!abc"));
  EXPECT_FALSE(EncryptDecryptData::IsStartTextPresent(""));
  EXPECT_FALSE(EncryptDecryptData::IsStartTextPresent("!=!ENC!=!abc"));
  EXPECT_FALSE(EncryptDecryptData::IsStartTextPresent("!=!enc"));
  EXPECT_EQ(EncryptDecryptData::RemoveStartText("!=!enc!=!abc"), "abc");
  EXPECT_EQ(EncryptDecryptData::RemoveStartText("!=!enc!=!"), "!=!enc!=!");
  // No check that the marker is there: 11 characters lose their first 9.
  EXPECT_EQ(EncryptDecryptData::RemoveStartText("abcdefghijk"), "jk");
  // Characters, not bytes: five accented letters are shorter than the marker.
  EXPECT_EQ(EncryptDecryptData::RemoveStartText("ééééé"), "ééééé");
  EXPECT_EQ(EncryptDecryptData::RemoveStartText("éééééééééxy"), "xy");
  // The cipher never adds the marker.
  EXPECT_FALSE(EncryptDecryptData::IsStartTextPresent(EncryptDecryptData::EncryptData("abc", kPassword)));
}

TEST_F(EncryptDecryptDataTest, ValueIsReadableAtOnceAndLandsEncipheredUnderAnEncipheredName) {
  engine::LogCapture log;
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "");
  EXPECT_FALSE(EncryptDecryptData::HasKey("coins"));

  EncryptDecryptData::SetString("coins", "250");
  EXPECT_TRUE(EncryptDecryptData::HasKey("coins"));
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "250");
  EXPECT_TRUE(prefs->Keys().empty());  // not yet written

  LandWrites();
  EXPECT_EQ(prefs->Keys(), std::vector<std::string>{kStoredCoins});
  EXPECT_EQ(Stored(kStoredCoins), kStored250);
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "250");  // read back through the cipher
  // Reading a key that was never set logs nothing.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

TEST_F(EncryptDecryptDataTest, HasKeyStillFindsAValueAfterItsWriteLanded) {
  EncryptDecryptData::SetString("coins", "250");
  LandWrites();
  EXPECT_TRUE(EncryptDecryptData::HasKey("coins"));
  // And in the next run, with nothing pending at all.
  EncryptDecryptData::ResetForTests();
  EXPECT_TRUE(EncryptDecryptData::HasKey("coins"));
  EXPECT_FALSE(EncryptDecryptData::HasKey("gems"));
}

TEST_F(EncryptDecryptDataTest, RemovingAKeyWhileItsWriteIsPendingKeepsItRemoved) {
  EncryptDecryptData::SetString("coins", "100");
  LandWrites();
  EncryptDecryptData::SetString("coins", "250");
  Step();  // the worker may already be running
  EncryptDecryptData::RemoveString("coins");
  EXPECT_FALSE(EncryptDecryptData::HasKey("coins"));
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "");

  for (int i = 0; i < 50; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(prefs->Keys().empty());
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "");
  for (const auto& [name, value] : prefs->sets()) EXPECT_NE(std::get<std::string>(value), kStored250);
}

TEST_F(EncryptDecryptDataTest, OnlyTheLastOfTwoWritesInOneFrameReachesTheStore) {
  EncryptDecryptData::SetString("coins", "12345678");
  EncryptDecryptData::SetString("coins", "250");
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "250");
  LandWrites();
  const auto sets = prefs->sets();
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].first, kStoredCoins);
  EXPECT_EQ(std::get<std::string>(sets[0].second), kStored250);
}

TEST_F(EncryptDecryptDataTest, SettingNoValueStoresTheEmptyTextInsteadOfStayingPendingForever) {
  EncryptDecryptData::SetString("coins", "250");
  LandWrites();
  EncryptDecryptData::SetString("coins", std::nullopt);
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "");
  LandWrites();
  EXPECT_EQ(Stored(kStoredCoins), kStoredEmpty);
  // The old value does not come back in the next run.
  EncryptDecryptData::ResetForTests();
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "");
  EXPECT_TRUE(EncryptDecryptData::HasKey("coins"));
}

TEST_F(EncryptDecryptDataTest, ValueSetJustBeforeShutdownIsReadAfterRestart) {
  const std::string file = DataFile("prefs.sqlite");
  engine().SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(file));
  EncryptDecryptData::SetString("coins", "250");
  EncryptDecryptData::SetString("chef", "Zoë");
  Step();  // one frame: the routine has not written yet
  engine_.reset();

  // A new run: nothing in memory, a new engine on the same file.
  storage_tests::ResetStorageStatics();
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{clock_});
  engine().SetService<engine::PreferenceStore>(std::make_shared<engine::SqlitePreferenceStore>(file));
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "250");
  EXPECT_EQ(EncryptDecryptData::GetString("chef"), "Zoë");
}

TEST_F(EncryptDecryptDataTest, ValueSetJustBeforeQuitIsWrittenBeforeTheScenesGo) {
  EncryptDecryptData::SetString("coins", "250");
  engine().Quit();
  EXPECT_EQ(EncryptDecryptData::pendingWriteCount(), 0u);
  EXPECT_EQ(Stored(kStoredCoins), kStored250);
}

TEST_F(EncryptDecryptDataTest, WritesRunOnASwappedScheduler) {
  // A scheduler that runs routines from the main-thread queue, standing in for
  // the game's own routine scheduler.
  class QueueScheduler final : public Tarvello::Storage::MainThreadRoutines {
   public:
    engine::Coroutine Schedule(engine::Routine routine) override {
      auto shared = std::make_shared<engine::Routine>(std::move(routine));
      ++scheduled;
      Pump(shared);
      return {};
    }
    void Stop(const engine::Coroutine&) override { ++stopped; }
    static void Pump(std::shared_ptr<engine::Routine> r) {
      if (r->Resume()) engine::MainThreadQueue::Post([r] { Pump(r); });
    }
    int scheduled = 0;
    int stopped = 0;
  };
  auto scheduler = std::make_shared<QueueScheduler>();
  EncryptDecryptData::SetScheduler(scheduler);
  EncryptDecryptData::SetString("coins", "12345678");
  // This scheduler cannot stop the first routine; it must still not write.
  EncryptDecryptData::SetString("coins", "250");
  LandWrites();
  EXPECT_EQ(scheduler->scheduled, 2);
  EXPECT_EQ(scheduler->stopped, 1);
  for (int i = 0; i < 20; ++i) Step();
  const auto sets = prefs->sets();
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(std::get<std::string>(sets[0].second), kStored250);
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "250");
}

TEST_F(EncryptDecryptDataTest, ValueThatCannotBeEncipheredIsNeverWrittenInTheClear) {
  engine::LogCapture log;
  // Without its settings the cipher cannot run.
  engine::Paths::set_assetsPath(root_.string());
  Corvane::Framework::Cryptography::CipherSettings::ResetForTests();

  EXPECT_EQ(EncryptDecryptData::EncryptData("abc", kPassword), "abc");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Encrypt Exception: Cipher settings: the packaged resource"));

  EncryptDecryptData::SetString("coins", "250");
  StepUntil([&] { return log.Contains(engine::LogType::Error, "Encrypted preference not written"); });
  EXPECT_TRUE(prefs->Keys().empty());
  EXPECT_EQ(EncryptDecryptData::GetString("coins"), "250");  // from memory, for this run

  engine_.reset();  // the shutdown flush refuses as well
  EXPECT_TRUE(prefs->Keys().empty());
}

TEST_F(EncryptDecryptDataTest, StartUpCheckNamesTheMissingSettings) {
  engine::Paths::set_assetsPath(root_.string());
  Corvane::Framework::Cryptography::CipherSettings::ResetForTests();
  try {
    EncryptDecryptData::EnsureReady();
    FAIL() << "expected the start-up check to fail";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("The saved-data cipher cannot start: Cipher settings: the packaged", 0), 0u)
        << e.what();
  }
  engine::Paths::ResetForTests();
  EXPECT_NO_THROW(EncryptDecryptData::EnsureReady());
}

// In a child process of its own, so OpenSSL has not loaded its providers yet:
// DES needs no provider module, so with none to be found the start-up check
// passes and a value is enciphered (not stored in the clear) and read back.
TEST(EncryptDecryptDataStartUp, StartUpNeedsNoProviderModule) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("OPENSSL_MODULES", "/nonexistent-openssl-modules", 1);
        try {
          EncryptDecryptData::EnsureReady();
          const std::optional<std::string> sealed = EncryptDecryptData::TryEncryptData("{\"coins\":250}", "pass");
          const std::optional<std::string> back =
              sealed ? EncryptDecryptData::TryDecryptData(*sealed, "pass") : std::nullopt;
          fprintf(stderr, "sealed=%d back=%s\n", sealed && sealed->find("coins") == std::string::npos ? 1 : 0,
                  back ? back->c_str() : "none");
        } catch (const std::exception& e) {
          fprintf(stderr, "%s\n", e.what());
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "sealed=1 back=\\{\"coins\":250\\}");
}

}  // namespace
