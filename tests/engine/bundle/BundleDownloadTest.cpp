// Bundle downloads through the cache, over the scripted transport: a known
// version needs no network, a body of the wrong version is refused and never
// cached, and failures arrive as a web request's do.

#include <gtest/gtest.h>

#include "BundleTestSupport.h"
#include "engine/bundle/BundleDownload.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"

using namespace engine;

namespace bundle_tests {
namespace {

// Fixture for downloads without a network: it installs the scripted transport, and keeps one
// bundle file together with the hash that file reports. A test scripts the server with Serve,
// calls Start, then drives frames with Finish or Step.
class BundleDownloadTest : public BundleTest {
 protected:
  // The base step comes first because it brings up the engine that the transport is installed
  // into.
  void SetUp() override {
    BundleTest::SetUp();
    fake_ = &HttpService::Install(engine()).UseFakeTransport();
    file_ = SmallBundle();
    // The hash is read back from the built bytes, so a change to SmallBundle needs no new constant
    // here.
    hash_ = AssetBundle::Open(file_).bundle->hash();
  }

  // The body is copied by range, so zero bytes inside a bundle survive. One scripted reply can
  // answer repeated requests: the test without a hash serves once and fetches twice.
  void Serve(const std::vector<std::uint8_t>& body, std::int64_t status = 200) {
    fake_->AddReply(url_, {.status = status, .body = std::string(body.begin(), body.end())});
  }

  // Steps at most 20 frames, so a download that never ends fails its test instead of hanging it.
  // True means done, not successful; callers still check result().
  bool Finish(BundleDownload& d) {
    for (int i = 0; i < 20 && !d.isDone(); ++i) Step();
    return d.isDone();
  }

  // Set in SetUp from a reference the service hands out; the fixture does not delete it.
  FakeHttpTransport* fake_ = nullptr;
  const std::string url_ = "https://cdn.test/EventAssets/RaceEvent/Android/V_2.0/raceeventbundle";
  std::vector<std::uint8_t> file_;
  Hash128 hash_;
};

TEST_F(BundleDownloadTest, AKnownVersionIsFetchedOnceThenServedFromTheCache) {
  Serve(file_);
  auto first = BundleDownload::Start(url_, hash_);
  // Asked before any frame has run: Start itself settles whether the cache answers.
  EXPECT_FALSE(first->servedFromCache());
  ASSERT_TRUE(Finish(*first));
  ASSERT_EQ(first->result(), WebRequestResult::Success) << first->error();
  EXPECT_EQ(first->responseCode(), 200);
  ASSERT_TRUE(first->bundle());
  EXPECT_EQ(first->bundle()->hash(), hash_);
  EXPECT_TRUE(BundleCache().IsCached(url_, hash_));

  auto second = BundleDownload::Start(url_, hash_);
  EXPECT_TRUE(second->servedFromCache());
  EXPECT_FALSE(second->isDone()) << "completes in a later frame, as a fetch would";
  // A single Step instead of Finish, which pins a cache hit to completing in the very next frame.
  Step();
  ASSERT_TRUE(second->isDone());
  EXPECT_EQ(second->result(), WebRequestResult::Success);
  ASSERT_TRUE(second->bundle());
  // Loading a sprite shows that the cached copy has usable contents, not just a matching hash.
  EXPECT_TRUE(second->bundle()->LoadSprite("Island_1"));
  EXPECT_EQ(fake_->requests().size(), 1u) << "no second request";
}

TEST_F(BundleDownloadTest, WithoutAHashEveryStartFetchesAndNothingIsCached) {
  Serve(file_);
  for (int i = 0; i < 2; ++i) {
    auto d = BundleDownload::Start(url_);
    ASSERT_TRUE(Finish(*d));
    EXPECT_EQ(d->result(), WebRequestResult::Success) << d->error();
    EXPECT_TRUE(d->bundle());
    EXPECT_FALSE(d->servedFromCache());
  }
  EXPECT_EQ(fake_->requests().size(), 2u);
  // The first half guards the second: is_empty throws for a path that does not exist. A missing
  // root and an empty one both pass.
  EXPECT_FALSE(std::filesystem::exists(BundleCache().root()) && !std::filesystem::is_empty(BundleCache().root()));
}

TEST_F(BundleDownloadTest, BadRepliesFailAndAreNeverCached) {
  // A well-formed bundle with other contents, so the first case below is refused for its hash and
  // not for its format.
  BundleWriter other;
  ASSERT_TRUE(other.AddText("Note", Bytes("another version")));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> body;
    std::int64_t status;
    WebRequestResult result;
    const char* error;
  };
  // The first two cases arrive with status 200 and fail when the body is read; the last fails on
  // its status, whatever the body holds.
  const Case cases[] = {
      {"another version than asked for", other.Build(), 200, WebRequestResult::DataProcessingError,
       "The bundle could not be read"},
      {"not a bundle", Bytes("<html>maintenance</html>"), 200, WebRequestResult::DataProcessingError,
       "The bundle could not be read"},
      {"missing on the server", Bytes("no such file"), 404, WebRequestResult::ProtocolError, "HTTP/1.1 404 Not Found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case uses the same address, so the replies of the case before are dropped first.
    fake_->ClearReplies();
    Serve(c.body, c.status);
    auto d = BundleDownload::Start(url_, hash_);
    ASSERT_TRUE(Finish(*d));
    EXPECT_EQ(d->result(), c.result);
    // rfind with position 0 matches at the start alone, which makes this a prefix test: further
    // detail may follow the expected text.
    EXPECT_EQ(d->error().rfind(c.error, 0), 0u) << d->error();
    EXPECT_FALSE(d->bundle());
    EXPECT_FALSE(BundleCache().IsCached(url_, hash_));
  }
  // No reply is scripted for this address, and the request has to end as a failed connection.
  auto none = BundleDownload::Start("https://unknown.test/x", hash_);
  ASSERT_TRUE(Finish(*none));
  EXPECT_EQ(none->result(), WebRequestResult::ConnectionError);
}

TEST_F(BundleDownloadTest, ADamagedCachedCopyIsFetchedAgainAndReplaced) {
  BundleCache cache;
  // Stored directly instead of downloaded, so the request count below covers nothing but the
  // repeat fetch.
  ASSERT_TRUE(cache.Store(url_, hash_, file_));
  std::vector<std::uint8_t> changed = file_;
  changed.back() ^= 1;  // same size: only the full check sees it
  // WriteFile joins its argument to temp_, so the full path from the cache is first made relative
  // to that folder.
  WriteFile(std::filesystem::relative(cache.PathOf(url_, hash_), temp_).string(), changed);
  Serve(file_);

  auto d = BundleDownload::Start(url_, hash_);
  ASSERT_TRUE(Finish(*d));
  EXPECT_EQ(d->result(), WebRequestResult::Success) << d->error();
  EXPECT_FALSE(d->servedFromCache());
  EXPECT_EQ(fake_->requests().size(), 1u);
  EXPECT_TRUE(cache.Load(url_, hash_)) << "the sound copy replaced the damaged one";
}

TEST_F(BundleDownloadTest, AbortEndsAsAConnectionError) {
  // The hanging reply keeps the request open, so Abort is what ends it.
  fake_->AddReply(url_, {.hang = true});
  auto fetching = BundleDownload::Start(url_, hash_);
  Step();
  fetching->Abort();
  ASSERT_TRUE(Finish(*fetching));
  EXPECT_EQ(fetching->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(fetching->error(), "Request aborted");

  // With the bundle in the cache, Abort lands between Start and the frame that would complete the
  // hit. It must still win, and no bundle may be handed out.
  ASSERT_TRUE(BundleCache().Store(url_, hash_, file_));
  auto cached = BundleDownload::Start(url_, hash_);
  cached->Abort();
  ASSERT_TRUE(Finish(*cached));
  EXPECT_EQ(cached->result(), WebRequestResult::ConnectionError);
  EXPECT_FALSE(cached->bundle());
}

}  // namespace
}  // namespace bundle_tests
