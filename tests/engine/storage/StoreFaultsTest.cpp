// The preference store under faults that are not damage: a full disk, a
// read-only folder. And what is damage in one value or one earlier start: a
// row changed outside the game, a file moved aside but never read back.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "StorageTest.h"
#include "engine/core/Log.h"
#include "engine/storage/SqlitePreferenceStore.h"

using namespace std::string_literals;
using engine::PreferenceValue;
using engine::SqlitePreferenceStore;

namespace storage_tests {
namespace {

// SQLite's own file system with faults switched on and off: installed as the
// default while it lives. A full disk refuses every write and every new
// shared-memory page; a read-only folder refuses to make or delete a file.
class FaultyDisk {
 public:
  enum class Fault { None, Full, ReadOnlyFolder };

  FaultyDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "faulty-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    methods_ = {};
    methods_.iVersion = 3;
    methods_.xClose = &Close;
    methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
      return R(f)->pMethods->xRead(R(f), b, n, o);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      return fault_ == Fault::Full ? SQLITE_FULL : R(f)->pMethods->xWrite(R(f), b, n, o);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); };
    methods_.xSync = [](sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); };
    methods_.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
    methods_.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return R(f)->pMethods->xCheckReservedLock(R(f), out);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return R(f)->pMethods->xFileControl(R(f), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); };
    methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      // The index file is new on each open of a cleanly closed store: a full
      // disk cannot give it pages, a read-only folder cannot make it.
      if (fault_ != Fault::None) return fault_ == Fault::Full ? SQLITE_IOERR_SHMSIZE : SQLITE_READONLY_CANTINIT;
      return R(f)->pMethods->xShmMap(R(f), page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* f, int o, int n, int flags) {
      return R(f)->pMethods->xShmLock(R(f), o, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
    methods_.xShmUnmap = [](sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); };
    methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
      return R(f)->pMethods->xFetch(R(f), o, n, out);
    };
    methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); };
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyDisk() {
    fault_ = Fault::None;
    sqlite3_vfs_unregister(&vfs_);
  }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  void Set(Fault fault) { fault_ = fault; }

 private:
  struct File {
    sqlite3_file base;
  };
  static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1); }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags);
  static int Delete(sqlite3_vfs*, const char* name, int sync) {
    if (fault_ == Fault::ReadOnlyFolder) return SQLITE_IOERR_DELETE;
    return real_->xDelete(real_, name, sync);
  }
  static int Close(sqlite3_file* f) {
    sqlite3_file* r = R(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
  }

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_io_methods methods_{};
  static inline std::atomic<Fault> fault_{Fault::None};
  sqlite3_vfs vfs_{};
};

int FaultyDisk::Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  f->pMethods = nullptr;
  std::error_code ec;
  if (fault_ == Fault::ReadOnlyFolder && name && (flags & SQLITE_OPEN_CREATE) && !std::filesystem::exists(name, ec))
    return SQLITE_CANTOPEN;
  const int rc = real_->xOpen(real_, name, R(f), flags, outFlags);
  if (R(f)->pMethods) f->pMethods = &methods_;
  return rc;
}

using StoreFaultsTest = StorageTest;

void FillProgress(const std::string& file) {
  SqlitePreferenceStore store(file);
  store.Set("Coins", int32_t{50});
  store.Set("LevelsWon", int32_t{12});
  store.Set("Name", "Ada"s);
  store.Set("Volume", 0.25f);
}

void ExpectProgress(SqlitePreferenceStore& store, int32_t coins) {
  ASSERT_TRUE(store.Get("Coins").has_value());
  EXPECT_EQ(std::get<int32_t>(*store.Get("Coins")), coins);
  EXPECT_EQ(std::get<int32_t>(*store.Get("LevelsWon")), 12);
  EXPECT_EQ(std::get<std::string>(*store.Get("Name")), "Ada");
  EXPECT_EQ(std::get<float>(*store.Get("Volume")), 0.25f);
}

// A file the store cannot write is neither moved nor touched: the progress in
// it is played on from memory, and saved once the file takes writes again.
TEST_F(StoreFaultsTest, AFullDiskOrAReadOnlyFolderKeepsTheFileAndSavesOnceItCan) {
  for (const FaultyDisk::Fault fault : {FaultyDisk::Fault::Full, FaultyDisk::Fault::ReadOnlyFolder}) {
    SCOPED_TRACE(fault == FaultyDisk::Fault::Full ? "a full disk" : "a read-only folder");
    TempDir dir;
    const std::string file = dir.path() + "/prefs.sqlite";
    FillProgress(file);
    const std::string before = ReadRaw(file);

    FaultyDisk disk;
    disk.Set(fault);
    engine::LogCapture log;
    {
      SqlitePreferenceStore store(file);
      EXPECT_FALSE(store.persistent());
      EXPECT_TRUE(store.movedAsidePath().empty());
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "the file is kept as it is")) << "said plainly";
      EXPECT_FALSE(store.TakeLostProgressNotice()) << "nothing was lost";
      ExpectProgress(store, 50);
      store.Set("Coins", int32_t{61});
      store.Commit();
      store.Save();
      EXPECT_FALSE(store.persistent()) << "still refused";
    }
    // The store closed while the fault held: nothing of the file changed.
    EXPECT_EQ(ReadRaw(file), before);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();

    {
      SqlitePreferenceStore store(file);
      store.Set("Coins", int32_t{70});
      disk.Set(FaultyDisk::Fault::None);  // space freed, the folder writable again
      store.Save();
      EXPECT_TRUE(store.persistent());
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, "can be written again"));
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_TRUE(reopened.persistent());
    ExpectProgress(reopened, 70);
  }
}

// A number's row holding a text (changed by hand, or by a broken tool) used to
// read as 0, which the game's scrambled numbers turned into a fortune.
TEST_F(StoreFaultsTest, ARowNotStoredAsTheGameWritesItReadsAsMissingAndIsKeptAside) {
  const std::string file = InTemp("prefs.sqlite");
  FillProgress(file);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE prefs SET value = 'lots' WHERE key = CAST('Coins' AS BLOB);"
                           "UPDATE prefs SET value = 4.5 WHERE key = CAST('Volume' AS BLOB);"
                           "UPDATE prefs SET value = 7 WHERE key = CAST('Name' AS BLOB);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
  }
  engine::LogCapture log;
  {
    SqlitePreferenceStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.movedAsidePath().empty()) << "one bad value is no bad file";
    for (const char* key : {"Coins", "Volume", "Name"}) {
      SCOPED_TRACE(key);
      EXPECT_FALSE(store.Get(key).has_value());
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "\""s + key + "\" is not stored as the game writes it"));
      EXPECT_TRUE(store.KeptAside(key).has_value());
    }
    EXPECT_EQ(std::get<std::string>(*store.KeptAside("Coins")), "lots");
    EXPECT_EQ(std::get<int32_t>(*store.Get("LevelsWon")), 12) << "the other values read as they are";
    store.Set("Coins", int32_t{5});
  }
  SqlitePreferenceStore reopened(file);
  EXPECT_EQ(std::get<int32_t>(*reopened.Get("Coins")), 5);
  EXPECT_EQ(std::get<std::string>(*reopened.KeptAside("Coins")), "lots") << "the kept copy stays";
}

// A file moved aside at an earlier start that could not read it back (the
// old copy-first recovery on a full disk) is read again once: its rows come
// back over the new player's few, and never a second time.
TEST_F(StoreFaultsTest, AFileMovedAsideEarlierIsReadBackOnceWhenTheStoreHoldsLess) {
  const std::string file = InTemp("prefs.sqlite");
  const std::string moved = file + ".corrupt";
  {
    SqlitePreferenceStore fresh(file);
    fresh.Set("Coins", int32_t{10});
  }
  {
    SqlitePreferenceStore old(moved);
    for (int i = 0; i < 40; ++i) old.Set("Level" + std::to_string(i), int32_t{3});
    old.Set("Coins", int32_t{900});
  }
  const std::string movedBytes = ReadRaw(moved);
  engine::LogCapture log;
  {
    SqlitePreferenceStore store(file);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "brought back 41 keys"));
    EXPECT_EQ(std::get<int32_t>(*store.Get("Coins")), 900);
    EXPECT_EQ(std::get<int32_t>(*store.Get("Level39")), 3);
    store.Set("Coins", int32_t{950});
  }
  EXPECT_EQ(ReadRaw(moved), movedBytes) << "read in place, never changed";
  log.Clear();
  SqlitePreferenceStore again(file);
  EXPECT_FALSE(log.Contains("brought back"));
  EXPECT_EQ(std::get<int32_t>(*again.Get("Coins")), 950) << "offered once: later progress stands";

  // A moved file whose rows a store already holds is noted and left.
  const std::string other = InTemp("other.sqlite");
  {
    SqlitePreferenceStore big(other);
    big.Set("Coins", int32_t{300});
    big.Set("LevelsWon", int32_t{4});
  }
  {
    SqlitePreferenceStore small(other + ".corrupt");
    small.Set("Coins", int32_t{1});
  }
  SqlitePreferenceStore kept(other);
  EXPECT_EQ(std::get<int32_t>(*kept.Get("Coins")), 300);
}

}  // namespace
}  // namespace storage_tests
