// The ads module of the back end over real HTTP: a rewarded showing's reward
// is recorded only on the ad network's signed reward callback, and only when
// the impression ran its full length by the back end's clock; a claim grants
// it once (also under claims racing each other), with the amount of the back
// end's placement table; another player's impression gives nothing, and the
// offer wall's address is signed with the back end's secret.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/ads/AdsModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
namespace ads = platform::backend::ads;

// The offer wall route wants a key in UUID form and a secret in lowercase hex digits;
// OfferWallWithoutAProperKeyOrSecretIsRefused breaks each rule in turn.
constexpr const char* kKey = "3f2a8c1e-7b4d-4e9a-a1c2-9d8e7f6a5b4c";
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
constexpr const char* kNetworkSecret = "the network's callback secret";

// The network's signature of a callback's body under a secret.
std::string Signed(const std::string& body, const std::string& secret = kNetworkSecret) {
  // HMAC-SHA256 over the exact bytes of the body, written as hex. The back end compares the text
  // as it stands, so the same digits in capitals are refused.
  return engine::crypto::ToHex(
      engine::crypto::HmacSha256(engine::crypto::AsBytes(secret), engine::crypto::AsBytes(body)));
}

// SetUp only prepares the folder. Each test calls Start itself, after choosing its settings and
// writing any content files, and then opens an impression, moves the clock, sends the network's
// callback and claims.
class AdsModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    temp_ = fs::temp_directory_path() / ("tarvello_ads_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content");
  }
  void TearDown() override {
    // The back end goes before its folder does, and before the members that its clock and logger
    // reach through the captured this.
    client_.reset();
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // A back end whose ads module runs on the test's clock, with the remote
  // configuration beside it.
  void Start(ads::AdsSettings settings) {
    // The module reads time only through this function, so a showing's length is whatever a test
    // adds to now_, without any waiting. It replaces any clock the caller had put into the
    // settings.
    settings.nowMillis = [this] { return now_.load(); };
    backend_ = std::make_unique<platform::backend::Backend>(platform::backend::BackendSettings{
        .contentRoot = (temp_ / "content").string(),
        .dataFolder = (temp_ / "data").string(),
        .modules = {ads::Module(settings), platform::backend::remoteconfig::Module()}});
    // Set before Start so that lines logged during the start are caught too. The mutex is there
    // because the back end may log from its own threads.
    backend_->SetLogger([this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_.push_back(line);
    });
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // The usual settings leave adSeconds at its default. Tests that use them rely on 5000 ms being
  // long enough and 1000 ms being too short.
  void Start() {
    ads::AdsSettings settings;
    settings.offerWallKey = kKey;
    settings.offerWallSecret = kSecret;
    settings.networkSecret = kNetworkSecret;
    Start(settings);
  }
  // Every call makes a new session and thus another player. On failure the token is empty and the
  // test is already marked as failed.
  std::string NewPlayer() {
    auto res = client_->Post("/session", "", "text/plain");
    EXPECT_TRUE(res && res->status == 201);
    return res && res->status == 201 ? json::parse(res->body)["token"].get<std::string>() : std::string();
  }
  static httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }
  // Takes the body as text, so that a test can send something that is not JSON. PostOk is the
  // variant for requests that must succeed.
  httplib::Result Post(const std::string& token, std::string_view path, const std::string& body) {
    return client_->Post(std::string(path), Bearer(token), body, "application/json");
  }
  json PostOk(const std::string& token, std::string_view path, const json& body) {
    auto res = Post(token, path, body.dump());
    EXPECT_TRUE(res && res->status == 200) << path << ": " << (res ? res->body : "no answer");
    return res && res->status == 200 ? json::parse(res->body) : json();
  }
  // The showing's length counts from now_ at this call, so the clock has to be moved after it and
  // before the callback.
  std::string Open(const std::string& token, const std::string& placement = "Free_Coins",
                   const std::string& format = "REWARDED") {
    const json reply =
        PostOk(token, ads::kImpressionsPath, {{"adUnitId", "unit-r"}, {"placement", placement}, {"adFormat", format}});
    return reply.value("impressionId", std::string());
  }
  // The network's reward callback for a showing, signed with `secret`.
  httplib::Result Callback(const std::string& id, const std::string& placement = "Free_Coins",
                           const std::string& secret = kNetworkSecret) {
    // Dumped once, because the signature holds only for these exact bytes: the same string is both
    // signed and sent.
    const std::string body = json{{"impressionId", id}, {"placement", placement}, {"adUnitId", "unit-r"}}.dump();
    return client_->Post(std::string(ads::kRewardCallbackPath),
                         httplib::Headers{{std::string(ads::kSignatureHeader), Signed(body, secret)}}, body,
                         "application/json");
  }
  // Tells whether the callback recorded a reward. A callback that is properly signed but earns
  // nothing, such as one for a showing cut short, is also answered with 200, with "rewarded"
  // false.
  bool Complete(const std::string& id, const std::string& placement = "Free_Coins") {
    auto res = Callback(id, placement);
    EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
    return res && res->status == 200 && json::parse(res->body).value("rewarded", false);
  }
  // A refused claim is a 200 as well, with "granted" false and a reason, so PostOk fits both
  // outcomes.
  json Claim(const std::string& token, const std::string& id, const std::string& placement = "Free_Coins") {
    return PostOk(token, ads::kClaimPath, {{"impressionId", id}, {"placement", placement}});
  }
  // An impression opened now and ended after `ms` of the back end's clock.
  std::string Watched(const std::string& token, std::int64_t ms) {
    // Expects the reward to be recorded, so ms must reach the configured length. Showings that end
    // early are built by hand from Open and Complete.
    const std::string id = Open(token);
    now_ += ms;
    EXPECT_TRUE(Complete(id));
    return id;
  }

  fs::path temp_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
  // The back end's clock in milliseconds. It stands still unless a test adds to it, and it is
  // atomic because the server's threads read it while the test thread writes.
  std::atomic<std::int64_t> now_{1'700'000'000'000};
  std::unique_ptr<platform::backend::Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(AdsModuleTest, EveryGameRouteWantsThePlayersSession) {
  Start();
  // The impression really exists, so a 401 below can only come from the missing or unknown
  // session.
  const std::string id = Open(NewPlayer());
  // The reward callback is not in this list because the network proves itself by its signature and
  // has no player session.
  for (const auto& [method, path] :
       std::vector<std::pair<std::string, std::string>>{{"POST", std::string(ads::kImpressionsPath)},
                                                        {"POST", std::string(ads::kClaimPath)},
                                                        {"GET", std::string(ads::kOfferWallPath) + "?uid=abc"}}) {
    for (const std::string& token : {std::string(), std::string("not-a-session")}) {
      const httplib::Headers headers = token.empty() ? httplib::Headers{} : Bearer(token);
      // The POST body lacks fields that both routes demand. The answer is still 401 and not 400,
      // so the session is checked before the body.
      auto res = method == "GET" ? client_->Get(path, headers)
                                 : client_->Post(path, headers, json{{"impressionId", id}}.dump(), "application/json");
      ASSERT_TRUE(res) << path;
      EXPECT_EQ(res->status, 401) << method << " " << path << " with token '" << token << "'";
    }
  }
}

TEST_F(AdsModuleTest, BadBodiesAreRefusedWithAMessage) {
  Start();
  const std::string alice = NewPlayer();
  const std::string longText(300, 'x');
  struct Case {
    std::string_view path;
    std::string body;
  };
  // For each route the rows go from missing fields to bodies that are no object at all. The text
  // of 300 characters is over the length limit, and the number 7 checks the type.
  const std::vector<Case> cases = {
      {ads::kImpressionsPath, "{}"},
      {ads::kImpressionsPath, json{{"adUnitId", "u"}, {"placement", "Free_Coins"}}.dump()},
      {ads::kImpressionsPath, json{{"adUnitId", ""}, {"placement", "P"}, {"adFormat", "REWARDED"}}.dump()},
      {ads::kImpressionsPath, json{{"adUnitId", 7}, {"placement", "P"}, {"adFormat", "REWARDED"}}.dump()},
      {ads::kImpressionsPath, json{{"adUnitId", longText}, {"placement", "P"}, {"adFormat", "REWARDED"}}.dump()},
      {ads::kImpressionsPath, "[1,2]"},
      {ads::kClaimPath, json{{"impressionId", "abc"}}.dump()},
      {ads::kClaimPath, json{{"placement", "Free_Coins"}}.dump()},
      {ads::kClaimPath, "not json"},
  };
  for (const Case& c : cases) {
    auto res = Post(alice, c.path, c.body);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, 400) << c.path << " " << c.body;
    EXPECT_FALSE(json::parse(res->body, nullptr, false).value("message", std::string()).empty()) << res->body;
  }
  // The network's own callback, signed, without its fields.
  for (const std::string body : {"{}", R"({"impressionId":""})", R"({"impressionId":"abc"})"}) {
    // The bodies are signed because an unsigned callback is turned away with 401 before its fields
    // matter. The last of them has an impression id but no placement.
    auto res =
        client_->Post(std::string(ads::kRewardCallbackPath),
                      httplib::Headers{{std::string(ads::kSignatureHeader), Signed(body)}}, body, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << body;
  }
}

// A showing's reward is recorded only on the network's signed callback: a
// callback without the signature, with another secret's, with its body
// changed after signing, or sent with the player's session instead, records
// nothing, and the claim pays nothing; the signed one records it.
TEST_F(AdsModuleTest, OnlyTheNetworksSignedCallbackRecordsAReward) {
  Start();
  const std::string alice = NewPlayer();
  const std::string id = Open(alice);
  // The showing has run long enough, so in every refused case the signature is the only thing that
  // can be wrong.
  now_ += 6000;
  const std::string body = json{{"impressionId", id}, {"placement", "Free_Coins"}, {"adUnitId", "unit-r"}}.dump();
  // Differs from body only in the ad unit. It is a well-formed callback, but the signature made
  // for body does not cover it.
  const std::string other = json{{"impressionId", id}, {"placement", "Free_Coins"}, {"adUnitId", "unit-x"}}.dump();
  const std::string path(ads::kRewardCallbackPath);
  const std::string header(ads::kSignatureHeader);
  struct Case {
    const char* name;
    httplib::Headers headers;
    std::string body;
  };
  const Case refused[] = {
      {"no signature", {}, body},
      {"another secret's signature", {{header, Signed(body, "a guessed secret")}}, body},
      {"the body changed after signing", {{header, Signed(body)}}, other},
      {"the signature in capitals",
       {{header,
         [&] {
           std::string s = Signed(body);
           for (char& c : s) c = static_cast<char>(std::toupper(c));
           return s;
         }()}},
       body},
      {"the player's session alone", Bearer(alice), body},
  };
  for (const Case& c : refused) {
    auto res = client_->Post(path, c.headers, c.body, "application/json");
    ASSERT_TRUE(res) << c.name;
    EXPECT_EQ(res->status, 401) << c.name;
    // Claiming after each refusal shows that nothing was recorded. These early claims do not use
    // up the impression either, since it is completed and granted below.
    EXPECT_EQ(Claim(alice, id), (json{{"granted", false}, {"reason", "no-record"}})) << c.name;
  }
  // The same impression now gets a properly signed callback, which shows that the refusals above
  // left it intact.
  EXPECT_TRUE(Complete(id));
  EXPECT_EQ(Claim(alice, id).value("granted", false), true);
}

// Without a network secret the back end takes no callback at all (and says
// so at its start): no rewarded ad can be paid, whatever a client sends.
TEST_F(AdsModuleTest, WithoutANetworkSecretNoCallbackIsTaken) {
  ads::AdsSettings settings;
  Start(settings);
  bool said = false;
  {
    // The server's threads may still be adding lines, so the log is read under the same mutex that
    // the logger takes.
    std::lock_guard lock(logMutex_);
    for (const std::string& line : log_) said = said || line.find(ads::kNetworkSecretVariable) != std::string::npos;
  }
  EXPECT_TRUE(said) << "the start did not say that rewarded ads cannot be paid";
  const std::string alice = NewPlayer();
  const std::string id = Open(alice);
  now_ += 6000;
  // Both signatures get 503 and not the 401 of a wrong one: without a configured secret, the
  // answer does not depend on how the callback was signed.
  for (const std::string secret : {"", kNetworkSecret}) {
    auto res = Callback(id, "Free_Coins", secret);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
  }
  EXPECT_EQ(Claim(alice, id), (json{{"granted", false}, {"reason", "no-record"}}));
}

TEST_F(AdsModuleTest, RewardIsRecordedOnlyForARewardedShowingThatRanItsLength) {
  ads::AdsSettings settings;
  settings.adSeconds = 5;
  settings.networkSecret = kNetworkSecret;
  Start(settings);
  const std::string alice = NewPlayer();
  struct Case {
    const char* format;
    std::int64_t ranMs;
    bool rewarded;
  };
  // With a length of 5 seconds the limit is inclusive: 4999 ms earns nothing and 5000 ms does. The
  // format must match exactly, so neither INTER nor the lowercase spelling is rewarded, even after
  // 60000 ms.
  for (const Case& c : {Case{"REWARDED", 4999, false}, Case{"REWARDED", 5000, true}, Case{"REWARDED", 60000, true},
                        Case{"INTER", 60000, false}, Case{"rewarded", 60000, false}}) {
    // Uses PostOk in place of Open because the reply's "seconds" is checked too. It reports the
    // configured length for every format, also for those that earn nothing.
    const json opened = PostOk(alice, ads::kImpressionsPath,
                               {{"adUnitId", "unit"}, {"placement", "Free_Coins"}, {"adFormat", c.format}});
    EXPECT_EQ(opened.value("seconds", -1), 5);
    const std::string id = opened.value("impressionId", std::string());
    now_ += c.ranMs;
    EXPECT_EQ(Complete(id), c.rewarded) << c.format << " after " << c.ranMs << " ms";
    // The first callback counts: one again later changes nothing.
    now_ += 60000;
    // The first callback fixes the outcome. The row that ended at 4999 ms is reported again at
    // 64999 ms and still earns nothing, so a short showing cannot be made good by waiting.
    EXPECT_EQ(Complete(id), c.rewarded) << c.format << " reported again";
    EXPECT_EQ(Claim(alice, id).value("granted", false), c.rewarded) << c.format << " after " << c.ranMs << " ms";
  }
}

TEST_F(AdsModuleTest, LengthZeroRewardsAShowingEndedAtOnce) {
  ads::AdsSettings settings;
  settings.adSeconds = 0;
  settings.networkSecret = kNetworkSecret;
  Start(settings);
  const std::string alice = NewPlayer();
  const std::string id = Open(alice);
  // The clock has not moved since Open, so the showing ran 0 ms, which meets a length of 0.
  EXPECT_TRUE(Complete(id));
}

TEST_F(AdsModuleTest, ClaimGrantsOnceAndOnlyForTheImpressionsPlacement) {
  Start();
  const std::string alice = NewPlayer();
  const std::string id = Watched(alice, 5000);

  // A claim that names another placement finds no record and leaves the reward in place, as the
  // granted claim right after it shows.
  EXPECT_EQ(Claim(alice, id, "Double_Coins"), (json{{"granted", false}, {"reason", "no-record"}}));
  EXPECT_EQ(Claim(alice, id).value("granted", false), true);
  // The reasons differ: "claimed" means the reward was there and has been paid, "no-record" that
  // there is nothing for this player, impression and placement.
  EXPECT_EQ(Claim(alice, id), (json{{"granted", false}, {"reason", "claimed"}}));
  EXPECT_EQ(Claim(alice, "0123456789abcdef0123456789abcdef"), (json{{"granted", false}, {"reason", "no-record"}}));

  // An impression that was opened but never ended, and one ended early.
  const std::string open = Open(alice);
  EXPECT_EQ(Claim(alice, open), (json{{"granted", false}, {"reason", "no-record"}}));
  const std::string early = Open(alice);
  // One second is shorter than the default length, so the callback is taken but records nothing.
  now_ += 1000;
  EXPECT_FALSE(Complete(early));
  EXPECT_EQ(Claim(alice, early), (json{{"granted", false}, {"reason", "no-record"}}));
  // A callback for another placement than the impression's records nothing.
  const std::string elsewhere = Open(alice);
  // Long enough to earn the reward, which leaves the wrong placement as the only cause. The claim
  // below names the callback's placement and gets nothing either.
  now_ += 6000;
  EXPECT_FALSE(Complete(elsewhere, "Capped_TV"));
  EXPECT_EQ(Claim(alice, elsewhere, "Capped_TV"), (json{{"granted", false}, {"reason", "no-record"}}));
}

// The amount a granted claim pays is the back end's: the served "AdsData"
// record's entry for the placement, else the content folder's table; the
// capped TV's gems from the served capped-TV record; a placement none names
// is granted without an amount.
TEST_F(AdsModuleTest, AGrantedClaimNamesTheAmountOfTheBackEndsPlacementTable) {
  // The table is written before Start, so it is in place whenever the module reads it. Its third
  // entry has a text where the amount should be a number.
  fs::create_directories(temp_ / "content/Ads");
  std::ofstream(temp_ / "content" / ads::kPlacementTableFile) << R"({"rewardsData":[
      {"placement":"Free_Coins","rewardAmount":20,"rewardName":"Coins"},
      {"placement":"Level_Earning_Booster","rewardAmount":50,"rewardName":"Percent"},
      {"placement":"Exterior_Upgrade_Speedup","rewardAmount":"lots","rewardName":"Percent"}]})";
  Start();
  // This record names only Level_Earning_Booster, so its 80 wins over the file's 50, while
  // Free_Coins falls back to the file's 20. The lookup goes placement by placement, and the record
  // does not replace the whole table.
  platform::backend::remoteconfig::SetValue(
      backend_->database(), "AdsData",
      R"({"runningStatus":false,"experimentData":{"rewardsData":[{"placement":"Level_Earning_Booster","rewardAmount":80,"rewardName":"Percent"}]}})");
  platform::backend::remoteconfig::SetValue(backend_->database(), "TRV_CappedTv",
                                            R"({"runningStatus":false,"experimentData":{"rewardAmount":3}})");
  const std::string alice = NewPlayer();
  struct Case {
    const char* placement;
    json answer;
  };
  // Whole replies are compared, so an unexpected field would fail. The entry with the amount
  // "lots" is granted like Party_Bus, which has no entry: without a rewardName or a rewardAmount.
  const Case cases[] = {
      {"Free_Coins", {{"granted", true}, {"rewardName", "Coins"}, {"rewardAmount", 20}}},
      {"Level_Earning_Booster", {{"granted", true}, {"rewardName", "Percent"}, {"rewardAmount", 80}}},
      {"Capped_TV", {{"granted", true}, {"rewardName", "Gems"}, {"rewardAmount", 3}}},
      {"Exterior_Upgrade_Speedup", {{"granted", true}}},
      {"Party_Bus", {{"granted", true}}},
  };
  for (const Case& c : cases) {
    const std::string id = Open(alice, c.placement);
    now_ += 5000;
    ASSERT_TRUE(Complete(id, c.placement)) << c.placement;
    EXPECT_EQ(Claim(alice, id, c.placement), c.answer) << c.placement;
  }
}

TEST_F(AdsModuleTest, ClaimsRacingForOneAdGrantItOnce) {
  Start();
  const std::string alice = NewPlayer();
  const std::string id = Watched(alice, 5000);
  std::atomic<int> granted{0};
  std::vector<std::thread> claims;
  for (int i = 0; i < 8; ++i)
    claims.emplace_back([&] {
      // Each thread has its own client, so the claims can reach the server at the same time; on a
      // shared one they would take turns.
      httplib::Client client("127.0.0.1", backend_->port());
      auto res = client.Post(std::string(ads::kClaimPath), Bearer(alice),
                             json{{"impressionId", id}, {"placement", "Free_Coins"}}.dump(), "application/json");
      // The threads only count grants. A lost request adds nothing to the count, and the check
      // after the joins judges the total.
      if (res && res->status == 200 && json::parse(res->body).value("granted", false)) ++granted;
    });
  // The threads use locals of this test by reference, so all must have ended before the count is
  // read and the locals go away.
  for (std::thread& t : claims) t.join();
  // Exactly one: 0 would mean that the race lost the player's reward, and 2 or more that it was
  // paid twice.
  EXPECT_EQ(granted.load(), 1);
}

TEST_F(AdsModuleTest, AnotherPlayersImpressionGivesNothingAndIsLeftAlone) {
  Start();
  const std::string alice = NewPlayer();
  const std::string bob = NewPlayer();
  const std::string id = Open(alice);
  now_ += 5000;
  // Bob claims Alice's showing: nothing is his, and nothing of hers changes.
  EXPECT_EQ(Claim(bob, id), (json{{"granted", false}, {"reason", "no-record"}}));
  EXPECT_TRUE(Complete(id));
  // The reward is recorded by now, yet Bob gets the same "no-record" as before, so the answer does
  // not reveal that the impression belongs to someone else.
  EXPECT_EQ(Claim(bob, id), (json{{"granted", false}, {"reason", "no-record"}}));
  EXPECT_EQ(Claim(alice, id).value("granted", false), true);
}

TEST_F(AdsModuleTest, OfferWallAddressIsSignedWithTheBackEndsSecret) {
  Start();
  const std::string alice = NewPlayer();
  struct Case {
    std::string uid;
    std::string encoded;
  };
  // The second uid holds characters that would break the address if left as they are: the space
  // becomes +, the & becomes %26, and é becomes %C3%A9, its two UTF-8 bytes.
  for (const Case& c : {Case{"38400000-8cf0-11bd-b23e-10b96e40000d", "38400000-8cf0-11bd-b23e-10b96e40000d"},
                        Case{"a b&c=d?e/é", "a+b%26c%3Dd%3Fe%2F%C3%A9"}}) {
    // The uid is encoded for the request, and the back end has to decode it and encode it again
    // for the address. Sending it raw would end the parameter at the &.
    auto res = client_->Get(std::string(ads::kOfferWallPath) + "?uid=" + httplib::detail::encode_query_param(c.uid),
                            Bearer(alice));
    ASSERT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
    // The hash covers the uid as the player sent it, not its encoded form, followed directly by
    // the secret.
    const std::string hash = engine::crypto::Md5Hex(c.uid + kSecret);
    EXPECT_EQ(json::parse(res->body).value("url", std::string()), std::string(ads::kOfferWallDefaultHost) +
                                                                      "/earn?appId=905&key=" + kKey +
                                                                      "&uid=" + c.encoded + "&hash=" + hash);
    EXPECT_EQ(res->body.find(kSecret), std::string::npos);
  }
  auto missing = client_->Get(std::string(ads::kOfferWallPath), Bearer(alice));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 400);
}

TEST_F(AdsModuleTest, OfferWallWithoutAProperKeyOrSecretIsRefused) {
  struct Case {
    std::string key, secret, host;
  };
  // One value is wrong in each row: no key, no secret, a secret in capitals, a key that is no
  // UUID, and a host with plain http.
  for (const Case& c :
       {Case{"", kSecret, ads::kOfferWallDefaultHost}, Case{kKey, "", ads::kOfferWallDefaultHost},
        Case{kKey, "0123456789ABCDEF0123456789ABCDEF", ads::kOfferWallDefaultHost},
        Case{"not-a-uuid", kSecret, ads::kOfferWallDefaultHost}, Case{kKey, kSecret, "http://offerwall.example"}}) {
    // Each round replaces the back end on the same data folder, so the old one is closed before
    // Start builds the next.
    client_.reset();
    backend_.reset();
    ads::AdsSettings settings;
    settings.offerWallKey = c.key;
    settings.offerWallSecret = c.secret;
    settings.offerWallHost = c.host;
    Start(settings);
    // The player is made on the back end just started. Start itself succeeds with these settings;
    // only the offer wall route refuses, with 503.
    auto res = client_->Get(std::string(ads::kOfferWallPath) + "?uid=abc", Bearer(NewPlayer()));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503) << "key '" << c.key << "' secret '" << c.secret << "' host " << c.host;
    // An empty text is found at position 0 of any body, so the row without a secret has to skip
    // this check.
    if (!c.secret.empty()) {
      EXPECT_EQ(res->body.find(c.secret), std::string::npos);
    }
  }
}

}  // namespace
