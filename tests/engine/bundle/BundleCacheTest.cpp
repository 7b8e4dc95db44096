// The on-disk bundle cache: hits and misses by address and hash, refusal of
// anything that is not exactly the version it is stored as, writes that either
// happen whole or are reported failed, and paths that stay inside the cache.

#include <gtest/gtest.h>

#include <filesystem>

#include "BundleTestSupport.h"
#include "engine/bundle/BundleCache.h"
#include "engine/storage/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace bundle_tests {
namespace {

// Gives each test two sound bundles with different content, and so different hashes, to play two
// versions behind one address. The address serves purely as a key: the tests hand the bytes to
// Store themselves.
class BundleCacheTest : public BundleTest {
 protected:
  void SetUp() override {
    BundleTest::SetUp();
    v1_ = SmallBundle();
    BundleWriter w;
    ASSERT_TRUE(w.AddText("Note", Bytes("second version")));
    v2_ = w.Build();
    h1_ = AssetBundle::Open(v1_).bundle->hash();
    h2_ = AssetBundle::Open(v2_).bundle->hash();
  }

  // Every file below the cache root, relative to it.
  std::vector<std::string> FilesIn(const BundleCache& cache) const {
    std::vector<std::string> out;
    // The directory iterator throws on a missing folder, and the root may not exist before the
    // first Store. Only regular files are listed, so empty folders left behind do not count.
    if (!fs::exists(cache.root())) return out;
    for (const auto& e : fs::recursive_directory_iterator(cache.root()))
      if (e.is_regular_file()) out.push_back(fs::relative(e.path(), cache.root()).generic_string());
    return out;
  }

  const std::string url_ = "http://127.0.0.1:1/CityMapAssets/Android/V_1.0/newmapasset";
  std::vector<std::uint8_t> v1_, v2_;
  Hash128 h1_, h2_;
};

TEST_F(BundleCacheTest, HitsOnlyForTheSameAddressAndHash) {
  BundleCache cache;
  EXPECT_EQ(cache.root(), Paths::persistentDataPath() + "/BundleCache");
  EXPECT_FALSE(cache.IsCached(url_, h1_));
  // A miss is an ordinary ReadFailed result, the same error as for a missing file.
  EXPECT_EQ(cache.Load(url_, h1_).error, BundleError::ReadFailed);

  ASSERT_TRUE(cache.Store(url_, h1_, v1_));
  EXPECT_TRUE(cache.IsCached(url_, h1_));
  BundleLoadResult hit = cache.Load(url_, h1_);
  ASSERT_TRUE(hit) << hit.message;
  EXPECT_EQ(hit.bundle->hash(), h1_);
  EXPECT_TRUE(hit.bundle->LoadSprite("Island_1"));

  // Address and hash must both match: each of these lookups changes one of them.
  EXPECT_FALSE(cache.IsCached(url_, h2_));
  EXPECT_FALSE(cache.IsCached(url_ + "x", h1_));
  EXPECT_FALSE(cache.IsCached(url_, Hash128{}));
  EXPECT_TRUE(BundleCache(cache.root()).IsCached(url_, h1_)) << "the cache is on disk, not in the object";
}

TEST_F(BundleCacheTest, StoringANewVersionDropsTheOldOne) {
  BundleCache cache;
  ASSERT_TRUE(cache.Store(url_, h1_, v1_));
  // The same bundle under a second address is a separate copy. Storing v2_ for url_ must not touch
  // it, which leaves two files: v2_ for url_ and v1_ here.
  ASSERT_TRUE(cache.Store("http://127.0.0.1:1/other", h1_, v1_));
  ASSERT_TRUE(cache.Store(url_, h2_, v2_));
  EXPECT_TRUE(cache.IsCached(url_, h2_));
  EXPECT_FALSE(cache.IsCached(url_, h1_));
  EXPECT_TRUE(cache.IsCached("http://127.0.0.1:1/other", h1_)) << "other addresses keep theirs";
  EXPECT_EQ(FilesIn(cache).size(), 2u);

  EXPECT_TRUE(cache.Remove(url_, h2_));
  EXPECT_FALSE(cache.IsCached(url_, h2_));
  EXPECT_TRUE(cache.Clear());
  EXPECT_TRUE(FilesIn(cache).empty());
}

TEST_F(BundleCacheTest, OnlyASoundBundleOfExactlyItsHashIsStored) {
  BundleCache cache;
  LogCapture log;
  // v1_ is a sound bundle, so it is the comparison with h2_ that refuses it.
  EXPECT_FALSE(cache.Store(url_, h2_, v1_)) << "another version under this hash";
  EXPECT_FALSE(cache.Store(url_, h1_, Bytes("<html>503</html>")));
  std::vector<std::uint8_t> cut(v1_.begin(), v1_.end() - 1);
  EXPECT_FALSE(cache.Store(url_, h1_, cut));
  // Open takes an empty hash to mean that no version is expected. Store refuses it, since the hash
  // is part of what an entry is found by.
  EXPECT_FALSE(cache.Store(url_, Hash128{}, v1_));
  EXPECT_FALSE(cache.IsCached(url_, h1_));
  EXPECT_FALSE(cache.IsCached(url_, h2_));
  EXPECT_TRUE(FilesIn(cache).empty());
  // At least one warning for each of the four refusals; a refusal may log more than one.
  EXPECT_GE(log.Count(LogType::Warning), 4u);
}

TEST_F(BundleCacheTest, AFailedWriteIsReportedAndLeavesTheOldVersionWhole) {
  BundleCache cache;
  ASSERT_TRUE(cache.Store(url_, h1_, v1_));
  // Something in the way of the new version's file: the rename cannot land.
  fs::create_directories(cache.PathOf(url_, h2_));

  LogCapture log;
  EXPECT_FALSE(cache.Store(url_, h2_, v2_));
  EXPECT_FALSE(cache.IsCached(url_, h2_));
  EXPECT_FALSE(cache.Load(url_, h2_)) << "never reported as cached";
  // The order inside Store matters: the old version may go after the new file is in place, not
  // before. FilesIn skips the folder standing in the way, so the count of 1 below is the old
  // version's file.
  EXPECT_TRUE(cache.IsCached(url_, h1_)) << "the old version stays until a new one is in place";
  EXPECT_TRUE(cache.Load(url_, h1_));
  EXPECT_EQ(FilesIn(cache).size(), 1u) << "no temporary file left behind";
  EXPECT_TRUE(log.Contains(LogType::Warning, "Cannot write file"));
}

TEST_F(BundleCacheTest, DamagedCopiesAreFoundAndDeleted) {
  BundleCache cache;
  // PathOf computes the path without needing a stored file, so it can be asked before Store.
  const std::string path = cache.PathOf(url_, h1_);

  // Cut short: the cheap check already sees that the size is wrong.
  ASSERT_TRUE(cache.Store(url_, h1_, v1_));
  fs::resize_file(path, v1_.size() - 10);
  // IsCached does more than look: a file of the wrong size is deleted on the spot.
  EXPECT_FALSE(cache.IsCached(url_, h1_));
  EXPECT_FALSE(fs::exists(path));

  // Same size, one byte changed: only the full check on Load sees it.
  ASSERT_TRUE(cache.Store(url_, h1_, v1_));
  std::vector<std::uint8_t> changed = v1_;
  changed.back() ^= 1;
  // WriteFile takes a name relative to the temporary folder, so the cache path is converted first.
  WriteFile(fs::relative(path, temp_).string(), changed);
  // A hit here is no promise that Load succeeds. Callers must be ready for Load to fail after it,
  // and that failure removes the file, so the next IsCached is a miss.
  EXPECT_TRUE(cache.IsCached(url_, h1_));
  BundleLoadResult r = cache.Load(url_, h1_);
  EXPECT_FALSE(r.bundle);
  EXPECT_EQ(r.error, BundleError::Corrupt);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(cache.IsCached(url_, h1_));
}

TEST_F(BundleCacheTest, AddressesFromOutsideNeverNameAPathOutsideTheCache) {
  BundleCache cache(InTemp("cache"));
  // The explicit length 3 keeps the zero byte inside the string; without it the address would end
  // after "a".
  const std::string addresses[] = {"../../outside", "/etc/passwd", "..\\..\\x", std::string("a\0b", 3), "", "/"};
  for (const std::string& address : addresses) {
    ASSERT_TRUE(cache.Store(address, h1_, v1_)) << address;
    EXPECT_TRUE(cache.IsCached(address, h1_));
    const std::string path = cache.PathOf(address, h1_);
    // rfind with position 0 tests for a prefix. Since root + "/../x" would pass that test too, the
    // next check rules out ".." anywhere in the path.
    EXPECT_EQ(path.rfind(cache.root() + "/", 0), 0u) << path;
    EXPECT_EQ(path.find(".."), std::string::npos) << path;
  }
  // All six addresses hold the same bundle and hash, so six files mean that no two addresses share
  // a path.
  EXPECT_EQ(FilesIn(cache).size(), std::size(addresses));
  // Nothing was written anywhere else in the temporary folder.
  for (const auto& e : fs::recursive_directory_iterator(temp_)) {
    if (!e.is_regular_file()) continue;
    EXPECT_EQ(e.path().string().rfind(cache.root(), 0), 0u) << e.path();
  }
}

}  // namespace
}  // namespace bundle_tests
