// The serial download manager: order, one request at a time, what it stores
// for each file type, and that every request, failed or not, ends in exactly
// one call of its callback.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VersionsTest.h"
#include "content/versions/DownloadManager.h"
#include "contracts/RemoteConfig.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using versions_tests::VersionsTest;

// FakeCipher hands this key out unless a case changes it. Its first four characters, "0123", are
// spelled out again in Enciphered(), so the two must change together.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Stands in for the live-ops AES cipher: a readable, keyed transformation.
struct FakeCipher : contracts::RemoteConfig {
  // A case sets these two between requests: an empty key means that none is configured, and fail
  // makes Encrypt give no bytes.
  std::string key = kKey;
  bool fail = false;
  std::string JsonEncryptionKey() override { return key; }
  // Under kKey, "alpha" becomes "AES[0123]ahpla". An empty key is not refused here: "secret" would
  // become "AES[]terces". A text that fails for want of a key therefore has to be refused by the
  // manager itself.
  std::vector<uint8_t> Encrypt(const std::string& original, const std::string& k) override {
    if (fail) return {};
    const std::string out = "AES[" + k.substr(0, 4) + "]" + std::string(original.rbegin(), original.rend());
    return {out.begin(), out.end()};
  }
};

class DownloadManagerTest : public VersionsTest {
 protected:
  // The test and the engine share one cipher object, so changing its key or fail flag in the
  // middle of a test affects the next text that is enciphered.
  void SetUp() override {
    VersionsTest::SetUp();
    cipher = std::make_shared<FakeCipher>();
    engine().SetService<contracts::RemoteConfig>(cipher);
    manager = engine::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
  }
  // Appends one entry per call, so results shows the order of the callbacks and a callback made
  // twice appears as an extra entry. The lambda keeps the fixture's address, so it must not run
  // after the fixture is gone.
  DownloadManager::OnDownloadComplete Recorder(const std::string& name) {
    return [this, name](bool ok) { results.push_back(name + (ok ? ":ok" : ":failed")); };
  }
  void Queue(const std::string& url, const std::string& file, E_Download_FileType type, const std::string& name) {
    manager->DownloadDataWithURL(url, DataFile(file), type, Recorder(name));
  }
  // Repeats FakeCipher::Encrypt for kKey alone; a test that sets another key cannot compare with
  // it.
  static std::string Enciphered(const std::string& text) {
    return "AES[0123]" + std::string(text.rbegin(), text.rend());
  }
  // Builds a real bundle, because arbitrary bytes fail as an AssetBundle request, as the error
  // page case below shows. It is returned as a string to serve as a reply body and to compare with
  // ReadFile.
  static std::string BundleBytes() {
    engine::BundleWriter writer;
    writer.AddText("Greeting", std::vector<uint8_t>{'h', 'i'});
    const std::vector<uint8_t> bytes = writer.Build();
    return {bytes.begin(), bytes.end()};
  }

  std::shared_ptr<FakeCipher> cipher;
  // Belongs to its game object, so it must not be used once that object has been destroyed.
  DownloadManager* manager = nullptr;
  std::vector<std::string> results;
};

TEST_F(DownloadManagerTest, RequestsAreServedOneAtATimeInOrderAndAFailureDoesNotStopTheQueue) {
  // The two-frame delay holds the first request open during Step(2) below. A manager that sent all
  // three at once would already show three requests there.
  fake->AddReply("https://cdn.example/a.txt", {.status = 200, .body = "alpha", .delayFrames = 2});
  fake->AddReply("https://cdn.example/b.txt", {.status = 500, .body = "oops"});
  fake->AddReply("https://cdn.example/c", {.status = 200, .body = BundleBytes()});
  Queue("https://cdn.example/a.txt", "A/a", E_Download_FileType::Text, "first");
  Queue("https://cdn.example/b.txt", "B/b", E_Download_FileType::Text, "second");
  Queue("https://cdn.example/c", "C/c", E_Download_FileType::AssetBundle, "third");
  Step(2);
  EXPECT_EQ(fake->requests().size(), 1u) << "one request at a time";
  FramesUntil([&] { return results.size() == 3; });

  EXPECT_EQ(results, (std::vector<std::string>{"first:ok", "second:failed", "third:ok"}));
  ASSERT_EQ(fake->requests().size(), 3u);
  // Requests are listed in the order they were sent, so index 1 is the failing one, and the bundle
  // behind it still got its turn.
  EXPECT_EQ(fake->requests()[1].url, "https://cdn.example/b.txt");
  EXPECT_EQ(ReadFile(DataFile("A/a")), Enciphered("alpha"));
  EXPECT_FALSE(DataFileExists("B/b"));
  EXPECT_EQ(ReadFile(DataFile("C/c")), BundleBytes()) << "a bundle is stored as received";
  EXPECT_TRUE(log().Contains(engine::LogType::Error, "Download Manager Error: "));
  EXPECT_FALSE(manager->isServing());
}

TEST_F(DownloadManagerTest, ARequestQueuedAfterTheQueueRanEmptyStartsAtOnce) {
  fake->AddReply("https://cdn.example/a.txt", {.status = 200, .body = "alpha"});
  Queue("https://cdn.example/a.txt", "a", E_Download_FileType::Text, "first");
  FramesUntil([&] { return results.size() == 1; });
  Queue("https://cdn.example/a.txt", "again", E_Download_FileType::Text, "second");
  // No frame passes between Queue and this check, so the request has to be sent from within the
  // call that queued it. The address is the same as before, yet it is asked for again.
  EXPECT_EQ(fake->requests().size(), 2u);
  FramesUntil([&] { return results.size() == 2; });
  EXPECT_EQ(ReadFile(DataFile("again")), Enciphered("alpha"));
}

TEST_F(DownloadManagerTest, CheckingTheQueueWhileARequestRunsLeavesItRunning) {
  fake->AddReply("https://cdn.example/a.txt", {.status = 200, .body = "alpha", .delayFrames = 3});
  Queue("https://cdn.example/a.txt", "a", E_Download_FileType::Text, "first");
  // Both calls arrive while the delayed request is still running. The first must not send it
  // again, and the second, a completion signal that no finished request caused, must not end it
  // early or report it twice.
  manager->CheckForDownloadData();
  manager->OnDownloadCompleteHandler(true);
  FramesUntil([&] { return !results.empty(); });
  // The extra frames give a stray second callback or request time to appear before the counts are
  // checked.
  Step(5);
  EXPECT_EQ(results, (std::vector<std::string>{"first:ok"}));
  EXPECT_EQ(fake->requests().size(), 1u);
}

// What is stored, by file type and body; a request that stores nothing usable
// says so.
TEST_F(DownloadManagerTest, WhatIsStoredForEachKindOfResponse) {
  // ok is what the callback reports and written is whether the file exists. They are separate
  // because an empty text succeeds and yet leaves no file.
  struct Case {
    const char* label;
    E_Download_FileType type;
    std::string body;
    bool cipherFails;
    std::string key;
    bool ok;
    bool written;
  };
  const std::vector<Case> cases = {
      {"empty text", E_Download_FileType::Text, "", false, kKey, true, false},
      {"text without a key", E_Download_FileType::Text, "secret", false, "", false, false},
      {"text the cipher refuses", E_Download_FileType::Text, "secret", true, kKey, false, false},
      {"an error page as a bundle", E_Download_FileType::AssetBundle, "<html>not found</html>", false, kKey, false,
       false},
      {"a picture", E_Download_FileType::Image, "PNG", false, kKey, false, false},
      {"no type", E_Download_FileType::none, "x", false, kKey, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    results.clear();
    // Both cipher settings are set again for each case, so the refusing cipher or the empty key of
    // one row does not carry over to the next.
    cipher->fail = c.cipherFails;
    cipher->key = c.key;
    const std::string url = "https://cdn.example/" + std::to_string(n);
    // The number goes up only after both names have used it: the first case has the address ending
    // in 0 and the file Kinds/0. A new file each time means that one left by an earlier case
    // cannot be mistaken for this one's.
    const std::string file = "Kinds/" + std::to_string(n++);
    // Each reply has status 200, so a failure here comes from the type, the body or the cipher,
    // not from the server's answer.
    fake->AddReply(url, {.status = 200, .body = c.body});
    Queue(url, file, c.type, "request");
    FramesUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, (std::vector<std::string>{c.ok ? "request:ok" : "request:failed"}));
    EXPECT_EQ(DataFileExists(file), c.written);
  }
}

// A bundle may be as large as a content bundle; a text, as large as a data
// file: over that it fails and nothing is kept. Every kind used to take the
// data files' bounds, so a content bundle over 32 MB could never arrive.
TEST_F(DownloadManagerTest, EachKindOfRequestTakesTheBoundsOfItsKind) {
  // One byte over the data file bound, the smallest body that has to be refused.
  const std::string overDataFile(engine::WebRequest::kDataFile.bytes + 1, 'x');
  fake->AddReply("https://cdn.example/huge.txt", {.status = 200, .body = overDataFile});
  fake->AddReply("https://cdn.example/bundle", {.status = 200, .body = BundleBytes()});
  Queue("https://cdn.example/huge.txt", "Bounds/huge", E_Download_FileType::Text, "text");
  Queue("https://cdn.example/bundle", "Bounds/bundle", E_Download_FileType::AssetBundle, "bundle");
  FramesUntil([&] { return results.size() == 2; });

  EXPECT_EQ(results, (std::vector<std::string>{"text:failed", "bundle:ok"}));
  ASSERT_EQ(fake->requests().size(), 2u);
  // The bound is read from the recorded request, so the larger bundle limit can be checked with a
  // small bundle instead of a body of that size.
  EXPECT_EQ(fake->requests()[0].maxBodyBytes, engine::WebRequest::kDataFile.bytes);
  EXPECT_EQ(fake->requests()[1].maxBodyBytes, engine::WebRequest::kContentBundle.bytes);
  EXPECT_FALSE(DataFileExists("Bounds/huge"));
}

// Without the live-ops configuration (the remote configuration's defaults)
// there is no key, so a text is refused rather than stored in the clear; a
// bundle needs no cipher.
TEST_F(DownloadManagerTest, WithoutTheLiveOpsConfigurationNoTextIsStored) {
  // The manager already exists at this point, so the result depends on the service being looked up
  // when a text is handled and not kept from the manager's creation.
  engine().RemoveService<contracts::RemoteConfig>();
  fake->AddReply("https://cdn.example/a.txt", {.status = 200, .body = "alpha"});
  fake->AddReply("https://cdn.example/c", {.status = 200, .body = BundleBytes()});
  Queue("https://cdn.example/a.txt", "A/a", E_Download_FileType::Text, "text");
  Queue("https://cdn.example/c", "C/c", E_Download_FileType::AssetBundle, "bundle");
  FramesUntil([&] { return results.size() == 2; });
  EXPECT_EQ(results, (std::vector<std::string>{"text:failed", "bundle:ok"}));
  EXPECT_FALSE(DataFileExists("A/a"));
  EXPECT_TRUE(DataFileExists("C/c"));
}

TEST_F(DownloadManagerTest, PathsOutsideTheDataFolderAreRefusedBeforeAnyRequest) {
  const std::string data = (root_ / "data").string();
  // The two paths built from data begin with the data folder's own text, so comparing prefixes is
  // not enough: data + "/Events/../../escape.txt" climbs out to escape.txt beside the folder. The
  // others are a relative climb, an absolute path elsewhere and an empty path.
  for (const std::string& path : {std::string("../escape.txt"), std::string("/tmp/tarvello-escape.txt"),
                                  data + "/../escape.txt", data + "/Events/../../escape.txt", std::string("")}) {
    SCOPED_TRACE(path);
    results.clear();
    manager->DownloadDataWithURL("https://cdn.example/a.txt", path, E_Download_FileType::Text, Recorder("bad"));
    FramesUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, (std::vector<std::string>{"bad:failed"}));
  }
  // Checked after all the refused paths and before a reply is added: the callback reports failure
  // without the address being contacted.
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_FALSE(std::filesystem::exists(root_ / "escape.txt"));
  // A full path inside the folder is fine.
  fake->AddReply("https://cdn.example/a.txt", {.status = 200, .body = "alpha"});
  results.clear();
  manager->DownloadDataWithURL("https://cdn.example/a.txt", data + "/Events/a", E_Download_FileType::Text,
                               Recorder("good"));
  FramesUntil([&] { return !results.empty(); });
  EXPECT_EQ(results, (std::vector<std::string>{"good:ok"}));
  EXPECT_EQ(ReadFile(DataFile("Events/a")), Enciphered("alpha"));
}

TEST_F(DownloadManagerTest, AStoppedManagerFailsWhatItCannotServe) {
  // A hanging reply does not end by itself, so the failure recorded below can only come from the
  // manager being disabled.
  fake->AddReply("https://cdn.example/slow", {.status = 200, .body = "x", .hang = true});
  fake->AddReply("https://cdn.example/next", {.status = 200, .body = "next"});
  Queue("https://cdn.example/slow", "slow", E_Download_FileType::Text, "slow");
  Queue("https://cdn.example/next", "next", E_Download_FileType::Text, "next");
  Step(2);
  // Disabling fails the running request at once, with no frame in between. The queued one is
  // neither failed nor sent; it waits until the manager is enabled again.
  manager->set_enabled(false);
  EXPECT_EQ(results, (std::vector<std::string>{"slow:failed"}));
  Step(3);
  EXPECT_EQ(fake->requests().size(), 1u) << "a disabled manager serves nothing";

  manager->set_enabled(true);
  FramesUntil([&] { return results.size() == 2; });
  EXPECT_EQ(results.back(), "next:ok");

  fake->AddReply("https://cdn.example/third", {.status = 200, .body = "x", .hang = true});
  Queue("https://cdn.example/third", "third", E_Download_FileType::Text, "third");
  Queue("https://cdn.example/fourth", "fourth", E_Download_FileType::Text, "fourth");
  // Destroying the manager leaves nobody to serve the queue, so the running request and the
  // waiting one both fail before the call returns, in queue order. No reply is set up for "fourth"
  // because it is never sent.
  engine::DestroyImmediate(manager->gameObject());
  EXPECT_EQ(results, (std::vector<std::string>{"slow:failed", "next:ok", "third:failed", "fourth:failed"}));
}

TEST_F(DownloadManagerTest, OneManagerByType) {
  EXPECT_EQ(DownloadManager::Instance(), manager);
  // Held through a Ref, which tests false once its object is destroyed; the check after the next
  // frame relies on that.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
  second->AddComponent<DownloadManager>();
  Step();
  EXPECT_FALSE(second) << "a later manager removes itself";
  EXPECT_EQ(DownloadManager::Instance(), manager);
  engine::DestroyImmediate(manager->gameObject());
  Step();
  EXPECT_EQ(DownloadManager::Instance(), nullptr) << "never made on demand";
}

// Over real HTTP. Each fault ends in a failure of that request only.
TEST_F(DownloadManagerTest, ServerFaultsReachTheCallerAndStoreNothing) {
  UseContentServer();
  // Kept short so that the held reply times out quickly; the other requests have to finish within
  // the same half second.
  manager->requestTimeOutSeconds = 0.5;
  const std::string data = "Game+Config+Sheets/DynamicData/LevelData/V_1.1/CityLevelData.txt";
  struct Case {
    const char* label;
    std::string url;
  };
  // Each label serves three times: as the file name under Faults/, as the name in results and as
  // the message of a failed check.
  const std::vector<Case> faults = {
      {"offline", ClosedAddress() + data},       {"500", ServerUrl("fault/500")},
      {"redirect", ServerUrl("fault/redirect")}, {"truncated", truncatingUrl_},
      {"time-out", ServerUrl("fault/hold")},     {"missing", ServerUrl("Game+Config+Sheets/Nothing/V_1.0/None.txt")}};
  for (const Case& c : faults) Queue(c.url, std::string("Faults/") + c.label, E_Download_FileType::Text, c.label);
  Queue(ServerUrl(data), "LevelData/CityLevelData", E_Download_FileType::Text, "data");
  Queue(ServerUrl("CityMapAssets/Android/V_1.0/newmapasset"),
        "NewMapExpansion/NewMapExpansionFolder/NewMapExpansionData", E_Download_FileType::AssetBundle, "bundle");
  // Six faults and two good requests make eight callbacks. The good ones are queued last, so they
  // also show that the queue survives each fault.
  FramesUntil([&] { return results.size() == faults.size() + 2; });

  EXPECT_EQ(results, (std::vector<std::string>{"offline:failed", "500:failed", "redirect:failed", "truncated:failed",
                                               "time-out:failed", "missing:failed", "data:ok", "bundle:ok"}));
  for (const Case& c : faults) EXPECT_FALSE(DataFileExists(std::string("Faults/") + c.label)) << c.label;
  // The expected text is read from the content folder in the assets, so the check follows the
  // sample file when it is edited.
  const std::string served = ReadFile(engine::Paths::assetsPath() + "/content/" + data);
  EXPECT_EQ(ReadFile(DataFile("LevelData/CityLevelData")), Enciphered(served));
  EXPECT_TRUE(engine::AssetBundle::OpenFile(DataFile("NewMapExpansion/NewMapExpansionFolder/NewMapExpansionData")));
}

}  // namespace
