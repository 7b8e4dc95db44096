// The local data store on files: defaults written on first read, synchronised
// records stamped and marked pending, the two key lists across restarts, read
// failures through the logging front, and keys that must stay in the folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/storage/LocalFileDataStore.h"
#include "core/storage/StorageFixture.h"
#include "engine/storage/FileSystem.h"

namespace {

using storage_tests::StorageFixture;
using Vessik::Core::Common::Modals::SyncableData;
using Vessik::Core::LocalDataStore::LocalFileDataStore;
namespace Abstraction = Vessik::Core::Abstraction;

// The logging front as the store sees it, remembering every call.
class RecordingLogger final : public Abstraction::IMasterLogger {
 public:
  // nested holds the message of an exception wrapped inside the logged one and stays empty when
  // nothing is wrapped. mask is the int that the log methods take as their second argument.
  struct Call {
    std::string level, feature, text, nested;
    int mask = 0;
  };

  Abstraction::LogLevels LogLevel() const override { return level_; }
  void set_LogLevel(Abstraction::LogLevels level) override { level_ = level; }
  bool IsLoggingEnabled() const override { return true; }
  // The switch is ignored and IsLoggingEnabled() stays true, so a store cannot silence the record
  // that the tests inspect.
  void set_IsLoggingEnabled(bool) override {}
  bool IsFlagEnumHasValue(Abstraction::LogLevels, Abstraction::LogLevels) const override { return false; }
  bool LogDebug(std::string_view f, int m, std::string_view a, const engine::Object*) override {
    return Record("debug", f, m, a);
  }
  bool LogWarning(std::string_view f, int m, std::string_view a, const engine::Object*) override {
    return Record("warning", f, m, a);
  }
  bool LogError(std::string_view f, int m, std::string_view a, const engine::Object*) override {
    return Record("error", f, m, a);
  }
  // Records the outer message first, then adds the inner one to that same entry through
  // calls.back(). The inner text can only be had by rethrowing: the cast finds out whether the
  // exception also carries a std::nested_exception, and the catch reads what was wrapped.
  bool LogException(std::string_view f, int m, const std::exception& ex, const engine::Object*) override {
    Record("exception", f, m, ex.what());
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&ex)) {
      try {
        nested->rethrow_nested();
      } catch (const std::exception& inner) {
        calls.back().nested = inner.what();
      }
    }
    return true;
  }
  void RegisterLogger(const std::string&, std::shared_ptr<Abstraction::ICustomLogger>) override {}
  void RemoveLogger(const std::string&) override {}
  std::shared_ptr<Abstraction::ICustomLogger> GetLogger(const std::string&) const override { return nullptr; }

  std::vector<Call> calls;

 private:
  // Copies the views into strings, because the text behind a string_view may be gone by the time a
  // test looks at the call.
  bool Record(const char* level, std::string_view f, int m, std::string_view text) {
    calls.push_back({level, std::string(f), std::string(text), "", m});
    return true;
  }
  Abstraction::LogLevels level_ = static_cast<Abstraction::LogLevels>(0);
};

// A synchronised record with one field of its own. In its JSON the inherited lastModifiedTime
// comes before energyBalance, and the tests compare the file text exactly, so the field order
// matters.
struct EnergyRecord : SyncableData {
  TRV_JSON_FIELDS_DERIVED(EnergyRecord, SyncableData, energyBalance)
  int energyBalance = 0;
};

class LocalDataStoreTest : public StorageFixture {
 protected:
  // The logger is created before the store that is given it. Restart() passes the same logger on,
  // so calls collects what the first store and its successors report.
  void SetUp() override {
    StorageFixture::SetUp();
    logger = std::make_shared<RecordingLogger>();
    store = std::make_unique<LocalFileDataStore>(logger, dataPath());
  }
  // The next start: a new store over the same folder.
  void Restart() { store = std::make_unique<LocalFileDataStore>(logger, dataPath()); }
  // Takes the full file name with its ".bin" ending; the store keeps its values and both of its
  // lists in this folder.
  std::string Infos(const std::string& file) const { return DataFile("infos/" + file); }
  std::string Read(const std::string& file) const { return ReadRaw(Infos(file)); }
  bool Exists(const std::string& file) const { return std::filesystem::exists(Infos(file)); }

  std::shared_ptr<RecordingLogger> logger;
  std::unique_ptr<LocalFileDataStore> store;
};

TEST_F(LocalDataStoreTest, FirstReadWritesTheDefaultAndListsItAsEnciphered) {
  EXPECT_EQ(store->GetKey<int32_t>("lives", 5), 5);
  EXPECT_EQ(Read("lives.bin"), "5");
  EXPECT_EQ(Read("__list.bin"), R"({"lives":true})");
  EXPECT_FALSE(Exists("__pendList.bin"));
  EXPECT_TRUE(store->PendingKeys().empty());
  // With the file gone, a read from disk would have to fall back to the new default 9. Getting 5
  // shows that the value came from memory.
  std::filesystem::remove(Infos("lives.bin"));
  EXPECT_EQ(store->GetKey<int32_t>("lives", 9), 5);  // cached
}

TEST_F(LocalDataStoreTest, SynchronisedRecordIsStampedWrittenAndMarkedPendingOnce) {
  EnergyRecord energy;
  energy.energyBalance = 40;
  store->SetKey("energy", energy);
  const int64_t now = 1767268800;           // the manual clock's start, in Unix seconds
  EXPECT_EQ(energy.lastModifiedTime, now);  // the caller's record too
  EXPECT_EQ(Read("energy.bin"), R"({"lastModifiedTime":1767268800,"energyBalance":40})");
  EXPECT_EQ(Read("__pendList.bin"), R"(["energy"])");
  EXPECT_EQ(Read("__list.bin"), R"({"energy":false})");

  clock().Advance(30);
  // The second write moves the stamp on by the 30 seconds the clock advanced, while the key,
  // already pending, is not listed a second time.
  store->SetKey("energy", energy);
  EXPECT_EQ(store->PendingKeys(), std::vector<std::string>{"energy"});
  EXPECT_EQ(store->GetKey<EnergyRecord>("energy", {}).lastModifiedTime, now + 30);
  EXPECT_EQ(energy.GetLastModifiedTime(), engine::DateTime::FromUnixTimeSeconds(now + 30));
}

TEST_F(LocalDataStoreTest, OnlySynchronisedRecordsBecomePending) {
  // An int has no modification stamp, so it does not become pending even with the default
  // arguments. The record in the next call is kept out by its fourth argument instead.
  store->SetKey("lives", 5);
  store->SetKey("energy", EnergyRecord{}, false, false);  // not for synchronisation: no stamp
  EXPECT_TRUE(store->PendingKeys().empty());
  EXPECT_FALSE(Exists("__pendList.bin"));
  EXPECT_EQ(Read("energy.bin"), R"({"lastModifiedTime":0,"energyBalance":0})");
}

TEST_F(LocalDataStoreTest, ValuesAreWrittenAsTextAndReadBackAfterARestart) {
  store->SetKey("lives", 5);
  store->SetKey("volume", 0.1f);
  store->SetKey("sound", true);
  store->SetKey("name", "Zoë");
  // The text written for a date carries no time zone mark, which is why the value expected after
  // the restart is built without a kind.
  store->SetKey("since", engine::DateTime(2025, 3, 9, 9, 30, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(Read("lives.bin"), "5");
  EXPECT_EQ(Read("volume.bin"), "0.1");
  EXPECT_EQ(Read("sound.bin"), "True");
  EXPECT_EQ(Read("name.bin"), "Zoë");
  EXPECT_EQ(Read("since.bin"), "2025.03.09 09:30:00");

  Restart();
  // Each default differs from the stored value, so a read that fell back to its default would show
  // up here.
  EXPECT_EQ(store->GetKey<int32_t>("lives", 0), 5);
  EXPECT_EQ(store->GetKey<float>("volume", 0), 0.1f);
  EXPECT_TRUE(store->GetKey<bool>("sound", false));
  EXPECT_EQ(store->GetKey("name", ""), "Zoë");
  EXPECT_EQ(store->GetKey<engine::DateTime>("since", {}), engine::DateTime(2025, 3, 9, 9, 30, 0));
  EXPECT_TRUE(logger->calls.empty());
}

TEST_F(LocalDataStoreTest, KeyListIsRewrittenOnlyWhenAKeysFlagChanges) {
  // A default written by GetKey is listed as true, while a SetKey without a third argument lists
  // the key as false. The SetKey that follows therefore flips the flag and the list is written
  // again.
  store->GetKey<int32_t>("lives", 5);
  EXPECT_EQ(Read("__list.bin"), R"({"lives":true})");
  store->SetKey("lives", 6);
  EXPECT_EQ(Read("__list.bin"), R"({"lives":false})");
  // Deleting the list is the probe: any rewrite would bring the file back.
  std::filesystem::remove(Infos("__list.bin"));
  store->SetKey("lives", 7);  // same flag: no rewrite
  EXPECT_FALSE(Exists("__list.bin"));
}

TEST_F(LocalDataStoreTest, BlankFileReadsAsMissing) {
  // Whitespace alone counts as no value, so the default is returned and written over it. Text that
  // is present but cannot be parsed, such as "many", is an error instead and stays in the file.
  WriteRaw(Infos("lives.bin"), " \n\t ");
  EXPECT_EQ(store->GetKey<int32_t>("lives", 5), 5);
  EXPECT_EQ(Read("lives.bin"), "5");
}

TEST_F(LocalDataStoreTest, UnmarkingRewritesThePendingListOnlyWhenItChanges) {
  store->SetKey("energy", EnergyRecord{});
  store->SetKey("chefs", EnergyRecord{});
  // Removed so that its return reveals a write. Names that are not pending cause none, but one
  // match among several is enough, as with energy next to coins. Once the last key is unmarked the
  // file holds an empty list rather than disappearing.
  std::filesystem::remove(Infos("__pendList.bin"));
  store->UnMarkKeys({"lives", "coins"});
  store->UnMarkKey("lives");
  EXPECT_FALSE(Exists("__pendList.bin"));
  store->UnMarkKeys({"energy", "coins"});
  EXPECT_EQ(Read("__pendList.bin"), R"(["chefs"])");
  store->UnMarkKey("chefs");
  EXPECT_EQ(Read("__pendList.bin"), "[]");
}

TEST_F(LocalDataStoreTest, PendingListAndKeyMapCarryOverToTheNextRun) {
  store->SetKey("energy", EnergyRecord{});
  // The third argument is the flag kept in the key map and the fourth asks for synchronisation, so
  // lives is listed as true and does not become pending.
  store->SetKey("lives", 5, true, false);
  Restart();
  EXPECT_EQ(store->PendingKeys(), std::vector<std::string>{"energy"});
  EXPECT_EQ(store->dataKeysUsedInGame(),
            (std::map<std::string, bool, std::less<>>{{"energy", false}, {"lives", true}}));
}

TEST_F(LocalDataStoreTest, UnreadableValueIsLoggedAsErrorAndExceptionAndGivesTheDefault) {
  WriteRaw(Infos("lives.bin"), "many");
  EXPECT_EQ(store->GetKey<int32_t>("lives", 3), 3);
  // The same text is logged twice, first as an error and then as an exception. The original parse
  // failure travels as the nested exception of the second call.
  const std::string message = "Data read failed for lives\nERROR: Input string was not in a correct format.";
  ASSERT_EQ(logger->calls.size(), 2u);
  EXPECT_EQ(logger->calls[0].level, "error");
  EXPECT_EQ(logger->calls[0].feature, "DataStore");
  EXPECT_EQ(logger->calls[0].mask, 0);
  EXPECT_EQ(logger->calls[0].text, message);
  EXPECT_EQ(logger->calls[1].level, "exception");
  EXPECT_EQ(logger->calls[1].text, message);
  EXPECT_EQ(logger->calls[1].nested, "Input string was not in a correct format.");
  // Nothing written or cached.
  EXPECT_EQ(Read("lives.bin"), "many");
  EXPECT_FALSE(Exists("__list.bin"));
  // Reading 8 after the file is replaced shows that the earlier fallback 3 was not kept in memory.
  WriteRaw(Infos("lives.bin"), "8");
  EXPECT_EQ(store->GetKey<int32_t>("lives", 3), 8);
}

TEST_F(LocalDataStoreTest, CachedValueIsConvertedToTheAskedTypeOrRefused) {
  store->SetKey("lives", 5);
  // The cached int 5 can be given as the text "5" or as a wider integer. A whole record has no
  // integer form, so that request is logged as a failed read and yields its default -1.
  EXPECT_EQ(store->GetKey<std::string>("lives", ""), "5");
  EXPECT_EQ(store->GetKey<int64_t>("lives", 0), 5);
  store->SetKey("energy", EnergyRecord{});
  EXPECT_EQ(store->GetKey<int32_t>("energy", -1), -1);
  ASSERT_FALSE(logger->calls.empty());
  EXPECT_EQ(logger->calls[0].text.rfind("Data read failed for energy\nERROR: ", 0), 0u);
}

TEST_F(LocalDataStoreTest, KeysWithSlashesOrDotsStayInsideTheirFolder) {
  // "a/b" and "a%2Fb" are both here because the first is stored as "a%2Fb.bin"; the second needs a
  // different name or they would overwrite each other. Each value is its key's index, so two keys
  // sharing a file would be noticed on reading back.
  const std::vector<std::string> keys = {"../../escape", "a/b", "..", ".", "x/../y", "a%2Fb", "", "名前"};
  for (size_t i = 0; i < keys.size(); ++i) store->SetKey(keys[i], static_cast<int32_t>(i));
  // One plain file per key, all directly in the folder, nothing outside it.
  EXPECT_EQ(engine::Directory::GetFiles(DataFile("infos")).size(), keys.size() + 1);  // + "__list"
  EXPECT_TRUE(engine::Directory::GetDirectories(DataFile("infos")).empty());
  EXPECT_FALSE(std::filesystem::exists(root_ / "escape.bin"));
  EXPECT_FALSE(std::filesystem::exists(DataFile("escape.bin")));
  EXPECT_EQ(LocalFileDataStore::FileNameForKey("a/b"), "a%2Fb.bin");
  EXPECT_EQ(LocalFileDataStore::FileNameForKey("__list"), "__list.bin");

  Restart();
  // The restarted store has nothing cached, so these values come from the files and prove that
  // each key leads to the same name again.
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->GetKey<int32_t>(keys[i], -1), static_cast<int32_t>(i));
  // A key with a slash used to leave a sub-folder behind that blocked clearing.
  store->ClearLocalData();
  EXPECT_FALSE(std::filesystem::exists(DataFile("infos")));
}

TEST_F(LocalDataStoreTest, LongKeysGetShortDistinctNames) {
  // The two keys are 301 characters long and differ only in the last one, so cutting them to the
  // length limit would give both the same name.
  const std::string common(300, 'k');
  const std::string a = LocalFileDataStore::FileNameForKey(common + "a");
  const std::string b = LocalFileDataStore::FileNameForKey(common + "b");
  EXPECT_NE(a, b);
  EXPECT_LE(a.size(), 200u);
  store->SetKey(common + "a", 1);
  store->SetKey(common + "b", 2);
  Restart();
  EXPECT_EQ(store->GetKey<int32_t>(common + "a", 0), 1);
  EXPECT_EQ(store->GetKey<int32_t>(common + "b", 0), 2);
}

TEST_F(LocalDataStoreTest, ClearingRemovesEveryFileAndTheFolder) {
  store->SetKey("energy", EnergyRecord{});
  // This file is put there behind the store's back and is on neither list, so clearing has to go
  // by what the folder contains and not by the known keys.
  WriteRaw(Infos("stray.bin"), "left by an older build");
  store->ClearLocalData();
  EXPECT_FALSE(std::filesystem::exists(DataFile("infos")));
  EXPECT_TRUE(store->PendingKeys().empty());
  EXPECT_TRUE(store->dataKeysUsedInGame().empty());
  EXPECT_EQ(store->GetKey<int32_t>("energy", 4), 4);  // the cache went too
}

TEST_F(LocalDataStoreTest, ClearingFailsToTheCallerWhileASubFolderIsLeft) {
  store->SetKey("lives", 5);
  // Clearing deletes the files but not sub-folders, so removing the folder itself fails. By then
  // lives.bin is already gone: a clear that throws has still discarded data.
  std::filesystem::create_directories(Infos("old"));
  EXPECT_THROW(store->ClearLocalData(), engine::IOException);
  EXPECT_FALSE(Exists("lives.bin"));
}

TEST_F(LocalDataStoreTest, UnreadableKeyListsStartEmptyWithAWarning) {
  // Two kinds of damage: the first text is not valid JSON, the second is valid but an object where
  // a list is expected. Both must be in place before Restart(), so that the new store meets them.
  WriteRaw(Infos("__list.bin"), "{broken");
  WriteRaw(Infos("__pendList.bin"), R"({"not":"a list"})");
  Restart();
  EXPECT_TRUE(store->dataKeysUsedInGame().empty());
  EXPECT_TRUE(store->PendingKeys().empty());
  ASSERT_EQ(logger->calls.size(), 2u);
  EXPECT_EQ(logger->calls[0].level, "warning");
  // rfind with position 0 tests for a prefix, leaving the rest of the message free.
  EXPECT_EQ(logger->calls[0].text.rfind("The key list \"__list\" cannot be read and starts empty", 0), 0u);
  EXPECT_EQ(logger->calls[1].text.rfind("The pending list \"__pendList\" cannot be read and starts empty", 0), 0u);
}

TEST_F(LocalDataStoreTest, WriteFailureReachesTheCaller) {
  std::filesystem::create_directories(Infos("lives.bin"));  // a folder where the file should go
  // A failed read is logged and answered with the default, but a failed write throws, so the
  // caller learns that the value was not saved.
  EXPECT_THROW(store->SetKey("lives", 5), engine::IOException);
}

}  // namespace
