// Typed preference values with their cache, delayed enciphered writes, the
// key list saved after a cool-down, and the preload of the next start.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/storage/BasicUtilities.h"
#include "core/storage/DataLoader.h"
#include "core/storage/EncryptDecryptData.h"
#include "core/storage/StorageFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"

namespace {

using storage_tests::kStored250;
using storage_tests::StorageFixture;
using Utilities::BasicUtilities;
using Utilities::DataLoader;

// Stored forms made by openssl (make_vectors.sh).
const std::string kStored5 = "UHE4c0t3NDdSeuQZlERDU4gO";

struct ChefRecord {
  TRV_JSON_FIELDS(ChefRecord, name, level)
  std::string name;
  int level = 0;
  // Compares name and level together, so tests can check a whole record in one expectation.
  bool operator==(const ChefRecord&) const = default;
};

class CachedValuesTest : public StorageFixture {
 protected:
  // Reads the raw store, past the cache and the decipher. A missing key and a value that is not a
  // string both give "<absent>", so a failed expectation prints that text instead of dereferencing
  // nothing.
  std::string Stored(const std::string& key) {
    auto v = prefs->Get(key);
    const std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? *s : std::string("<absent>");
  }
  int KeyListSaves() {
    // Kept in one local so that begin and end belong to the same sequence. Tests that put a key
    // list into the store themselves take this count first and compare against it.
    const auto sets = prefs->sets();
    return static_cast<int>(std::count_if(sets.begin(), sets.end(),
                                          [](const auto& s) { return s.first == DataLoader::kKeyListPreference; }));
  }
  // The next start: nothing in memory, a new engine over the same store.
  void Restart() {
    // The store is carried over to the next engine, so what was written survives while everything
    // in memory is dropped.
    auto store = prefs;
    // The engine has to end before the statics are reset, because its shutdown still writes
    // pending values and new keys; clearing them first would lose those writes.
    engine_.reset();
    engine::ThreadPool::ShutdownShared();
    storage_tests::ResetStorageStatics();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{clock_});
    engine::InstallSystemServices(engine());
    // Set after the system services are installed, so that the kept store is the one in use.
    engine().SetService<engine::PreferenceStore>(store);
  }
  void Preload() {
    DataLoader::LoadAllKeys();
    // Waits for the background load, so a test can look into the cache right after this without
    // racing it.
    DataLoader::preloadTask().Wait();
  }
  // Scaled seconds in quarter-second frames (exact in binary).
  void StepSeconds(float seconds) {
    // 6 seconds make 24 frames. With a step such as 0.1f the rounding error would add up and could
    // change the number of frames.
    for (float t = 0; t < seconds; t += 0.25f) Step(1, 0.25f);
  }
};

TEST_F(CachedValuesTest, MissingValueGivesTheDefaultAndCachesNothingButARecordDefaultIsCached) {
  EXPECT_EQ(BasicUtilities::GetValue<int32_t>("coins", 7, false), 7);
  // A default for a simple value is not remembered, so a later read may pass another default and
  // get that one.
  EXPECT_FALSE(BasicUtilities::DataModule.ContainsKey("coins"));
  const ChefRecord d{"Zoë", 3};
  EXPECT_EQ(BasicUtilities::GetObject("chef", d, false), d);
  EXPECT_TRUE(BasicUtilities::DataModule.ContainsKey("chef"));
  EXPECT_TRUE(prefs->Keys().empty());
  EXPECT_FALSE(BasicUtilities::HasDataKey("coins"));
  // The store is still empty here, so a key counts as present when the cache alone holds it.
  EXPECT_TRUE(BasicUtilities::HasDataKey("chef"));
}

TEST_F(CachedValuesTest, EncipheredValueIsCachedAtOnceAndLandsUnderItsPlainKey) {
  BasicUtilities::SetValue<int32_t>("coins", 5, true);
  EXPECT_EQ(BasicUtilities::GetValue<int32_t>("coins", 0, true), 5);
  // Enciphering is finished later than the call, so at this point the value is in the cache but
  // not yet in the store.
  EXPECT_FALSE(prefs->Has("coins"));
  // Steps until the write lands, because the number of frames it takes is not fixed.
  StepUntil([&] { return prefs->Has("coins"); });
  EXPECT_EQ(Stored("coins"), kStored5);

  Restart();
  // The cache is empty after the restart, so this 5 can come only from deciphering the stored
  // text.
  EXPECT_EQ(BasicUtilities::GetValue<int32_t>("coins", 0, true), 5);
}

TEST_F(CachedValuesTest, PlainValuesAreWrittenAtOnceAsTheirTextAndReadBackTyped) {
  BasicUtilities::SetValue<int32_t>("level", -7, false);
  BasicUtilities::SetValue<bool>("sound", true, false);
  BasicUtilities::SetValue<float>("volume", 0.1f, false);
  BasicUtilities::SetValue("name", "Zoë", false);
  // Stored with the month first: 9 March becomes "03/09/2025".
  BasicUtilities::SetValue<engine::DateTime>("since", engine::DateTime(2025, 3, 9, 17, 5, 0), false);
  EXPECT_EQ(Stored("level"), "-7");
  EXPECT_EQ(Stored("sound"), "True");
  EXPECT_EQ(Stored("volume"), "0.1");
  EXPECT_EQ(Stored("name"), "Zoë");
  EXPECT_EQ(Stored("since"), "03/09/2025 17:05:00");

  Restart();
  EXPECT_EQ(BasicUtilities::GetValue<int32_t>("level", 0, false), -7);
  EXPECT_TRUE(BasicUtilities::GetValue<bool>("sound", false, false));
  // Exact equality is right here: "0.1" is the short text of the float 0.1f and parses back to the
  // same bits.
  EXPECT_EQ(BasicUtilities::GetValue<float>("volume", 0, false), 0.1f);
  EXPECT_EQ(BasicUtilities::GetValue<std::string>("name", "", false), "Zoë");
  EXPECT_EQ(BasicUtilities::GetValue<engine::DateTime>("since", {}, false), engine::DateTime(2025, 3, 9, 17, 5, 0));
}

TEST_F(CachedValuesTest, CachedValueOfAnotherTypeIsConvertedAndReplaced) {
  BasicUtilities::SetValue<int32_t>("coins", 5, false);
  EXPECT_EQ(BasicUtilities::GetValue<std::string>("coins", "", false), "5");
  // The read as text replaced the cached integer. The next read as double therefore converts the
  // text "5", not the number that was set.
  EXPECT_TRUE(BasicUtilities::DataModule.Get("coins")->Is<std::string>());
  EXPECT_EQ(BasicUtilities::GetValue<double>("coins", 0, false), 5.0);
  // Parsing a bool ignores case: the writer produces "True", yet "TRUE" is accepted too.
  BasicUtilities::SetValue<std::string>("flag", "TRUE", false);
  EXPECT_TRUE(BasicUtilities::GetValue<bool>("flag", false, false));
}

TEST_F(CachedValuesTest, UnreadableValueGivesTheDefaultAfterAWarning) {
  engine::LogCapture log;
  // Put straight into the store, past the cache, so the read has to parse this text.
  prefs->Set("coins", std::string("lots"));
  EXPECT_EQ(BasicUtilities::GetValue<int32_t>("coins", 3, false), 3);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Input string was not in a correct format."));
  // 5000000000 is above the 32-bit limit of 2147483647. The read gives the default 1 with a
  // warning, not the wrapped value 705032704.
  BasicUtilities::SetValue<int64_t>("big", 5000000000LL, false);
  EXPECT_EQ(BasicUtilities::GetValue<int32_t>("big", 1, false), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "too large or too small for an Int32"));
}

TEST_F(CachedValuesTest, RecordThatCannotBeParsedReachesTheCaller) {
  prefs->Set("chef", std::string("not json"));
  // Unlike a simple value, a broken record does not fall back to the default; the parse error
  // passes through to the caller.
  EXPECT_THROW(BasicUtilities::GetObject("chef", ChefRecord{}, false), engine::JsonParseError);
}

TEST_F(CachedValuesTest, EncipheredRecordSurvivesARestartThroughThePreload) {
  BasicUtilities::SaveObject("chef", ChefRecord{"Zoë", 4}, true);
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // comma inside the braces.
  EXPECT_EQ(BasicUtilities::GetObject("chef", ChefRecord{}, true), (ChefRecord{"Zoë", 4}));
  StepUntil([&] { return prefs->Has("chef"); });
  EXPECT_NE(Stored("chef").find("UHE4c0t3NDdSe"), std::string::npos);  // the salt prefix of a stored form

  Restart();
  EXPECT_EQ(BasicUtilities::GetObject("chef", ChefRecord{}, true), (ChefRecord{"Zoë", 4}));
}

TEST_F(CachedValuesTest, PreloadPutsDecipheredTextsInTheCacheForTheFirstTypedRead) {
  // The list names an enciphered key, a plain one, and one with no stored value, which must be
  // skipped without an entry in the cache.
  prefs->Set(DataLoader::kKeyListPreference,
             std::string(R"({"Keys":[{"Key":"coins","Encrypted":true},{"Key":"name","Encrypted":false},)"
                         R"({"Key":"gone","Encrypted":false}]})"));
  prefs->Set("coins", kStored250);
  prefs->Set("name", std::string("Zoë"));
  Preload();
  // The preload knows keys but not types, so it caches plain text; the first typed read below
  // turns "250" into the number 250 and replaces the entry.
  EXPECT_EQ(BasicUtilities::DataModule.Get("coins")->Get<std::string>(), "250");
  EXPECT_FALSE(BasicUtilities::DataModule.ContainsKey("gone"));
  prefs->Delete("coins");  // served from the cache from now on
  EXPECT_EQ(BasicUtilities::GetValue<int32_t>("coins", 0, true), 250);
  EXPECT_TRUE(BasicUtilities::DataModule.Get("coins")->Is<int32_t>());
  EXPECT_EQ(BasicUtilities::GetValue("name", "", false), "Zoë");
}

TEST_F(CachedValuesTest, ValueSetBeforeThePreloadReachesItsKeyIsKept) {
  prefs->Set(DataLoader::kKeyListPreference, std::string(R"({"Keys":[{"Key":"name","Encrypted":false}]})"));
  prefs->Set("name", std::string("old"));
  BasicUtilities::SetValue<std::string>("name", "new", false);
  Preload();
  EXPECT_EQ(BasicUtilities::GetValue<std::string>("name", "", false), "new");
}

TEST_F(CachedValuesTest, KeysUsedWithinTheCoolDownAreSavedOnceInOrderOfFirstUse) {
  for (int i = 0; i < 10; ++i) {
    // Even numbers are read as enciphered, so key0 enters the list as true at i = 0. The plain
    // read of key0 on the next line does not change that.
    BasicUtilities::GetValue<int32_t>("key" + std::to_string(i), 0, i % 2 == 0);
    BasicUtilities::GetValue<int32_t>("key0", 0, false);  // a repeat changes nothing
    // Ten rounds of 0.25 seconds make 2.5 seconds, which is still inside the cool-down, so no save
    // may have happened when the loop ends.
    StepSeconds(0.25f);
  }
  EXPECT_EQ(KeyListSaves(), 0);
  StepUntil([&] { return KeyListSaves() == 1; });
  // With no new key in these further 10 seconds, the list must not be written a second time.
  StepSeconds(10);
  EXPECT_EQ(KeyListSaves(), 1);
  std::string expected = R"({"Keys":[)";
  for (int i = 0; i < 10; ++i) {
    if (i) expected += ",";
    expected += R"({"Key":"key)" + std::to_string(i) + R"(","Encrypted":)" + (i % 2 == 0 ? "true" : "false") + "}";
  }
  EXPECT_EQ(Stored(DataLoader::kKeyListPreference), expected + "]}");
}

TEST_F(CachedValuesTest, FirstUseDecidesWhetherAKeyIsListedAsEnciphered) {
  BasicUtilities::GetValue<int32_t>("coins", 0, false);
  BasicUtilities::SetValue<int32_t>("coins", 5, true);
  StepSeconds(6);
  StepUntil([&] { return KeyListSaves() == 1; });
  EXPECT_EQ(Stored(DataLoader::kKeyListPreference), R"({"Keys":[{"Key":"coins","Encrypted":false}]})");
}

TEST_F(CachedValuesTest, EarlySaveAddsToTheSavedKeyListInsteadOfReplacingIt) {
  prefs->Set(DataLoader::kKeyListPreference, std::string(R"({"Keys":[{"Key":"old","Encrypted":true}]})"));
  const int before = KeyListSaves();
  BasicUtilities::GetValue<int32_t>("new", 0, false);  // before any LoadAllKeys
  StepSeconds(6);
  StepUntil([&] { return KeyListSaves() == before + 1; });
  EXPECT_EQ(Stored(DataLoader::kKeyListPreference),
            R"({"Keys":[{"Key":"old","Encrypted":true},{"Key":"new","Encrypted":false}]})");
}

TEST_F(CachedValuesTest, SaveRoutineLostWithItsHostNoLongerBlocksLaterSaves) {
  BasicUtilities::GetValue<int32_t>("first", 0, false);
  // Destroying the host object ends the save routine that was waiting on it. The next new key has
  // to start another, and its save must also include the first key.
  engine::DestroyImmediate(engine::GameObject::Find(DataLoader::kHostName));
  BasicUtilities::GetValue<int32_t>("second", 0, false);
  StepSeconds(6);
  StepUntil([&] { return KeyListSaves() == 1; });
  EXPECT_EQ(Stored(DataLoader::kKeyListPreference),
            R"({"Keys":[{"Key":"first","Encrypted":false},{"Key":"second","Encrypted":false}]})");
}

TEST_F(CachedValuesTest, PlainWriteIsNotUndoneByAnOlderEncipheredWrite) {
  BasicUtilities::SetValue<int32_t>("coins", 250, true);
  // The plain write reaches the store at once, while the enciphered 250 is still on its way; when
  // that one finishes it is out of date and must be dropped.
  BasicUtilities::SetValue<int32_t>("coins", 5, false);
  for (int i = 0; i < 50; ++i) {
    Step();
    // The check is that something does not happen, so there is no condition to wait for. The short
    // sleeps give the background work real time to finish between frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(Stored("coins"), "5");
  EXPECT_EQ(BasicUtilities::pendingWriteCount(), 0u);
}

TEST_F(CachedValuesTest, DeletingAllKeysIsNotUndoneByPendingWrites) {
  BasicUtilities::SetValue<int32_t>("coins", 250, true);
  // This second entry point has delayed writes of its own, and they must be dropped along with the
  // others.
  EncryptDecryptData::SetString("gems", "12");
  BasicUtilities::DeleteAllKeys();
  EXPECT_EQ(prefs->saves, 1);
  EXPECT_FALSE(BasicUtilities::HasDataKey("coins"));
  for (int i = 0; i < 50; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(prefs->Has("coins"));
  EXPECT_FALSE(EncryptDecryptData::HasKey("gems"));
  engine_.reset();  // nothing is left for the shutdown to write either
  EXPECT_FALSE(prefs->Has("coins"));
}

TEST_F(CachedValuesTest, PendingValueAndNewKeysSurviveAShutdownBeforeTheirRoutinesRan) {
  BasicUtilities::SetValue<int32_t>("coins", 5, true);
  // No frame has run since the value was set, so it is the engine's shutdown that has to write
  // both the value and the key list.
  Restart();
  EXPECT_EQ(Stored("coins"), kStored5);
  EXPECT_EQ(Stored(DataLoader::kKeyListPreference), R"({"Keys":[{"Key":"coins","Encrypted":true}]})");
  Preload();
  EXPECT_EQ(BasicUtilities::GetValue<int32_t>("coins", 0, true), 5);
}

TEST_F(CachedValuesTest, CachingSwitchedOffRecordsAndPreloadsNothing) {
  DataLoader::UseCaching = false;
  prefs->Set(DataLoader::kKeyListPreference, std::string(R"({"Keys":[{"Key":"name","Encrypted":false}]})"));
  prefs->Set("name", std::string("Zoë"));
  const int before = KeyListSaves();
  DataLoader::LoadAllKeys();
  EXPECT_FALSE(BasicUtilities::DataModule.ContainsKey("name"));
  BasicUtilities::GetValue<int32_t>("coins", 0, false);
  StepSeconds(6);
  EXPECT_EQ(KeyListSaves(), before);
  // With caching off no key is recorded, so no save routine starts and its host object is never
  // created.
  EXPECT_EQ(engine::GameObject::Find(DataLoader::kHostName), nullptr);
}

}  // namespace
