// The saved-games module of the back end over real HTTP: a sign-in wants the
// account's credential, every slot route wants the token its account's
// sign-in issued and touches only that account's slots, the most recently
// saved commit wins, and slots and tokens outlive a restart of the back end.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/Crypto.h"
#include "platform/backend/Backend.h"
#include "platform/backend/savedgames/SavedGamesModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;

// Epoch milliseconds. Commits are stamped as small offsets from it, so kBackendNow - 10 is ten
// milliseconds in the back end's past and is stored as sent, while a stamp above it is brought
// down to the clock.
constexpr std::int64_t kBackendNow = 1'800'000'000'000;  // ms

// Each test gets a folder of its own, a running back end over it and two signed-in accounts.
// Restart swaps the back end and its client but keeps the folder and the tokens in alice_ and
// bob_, so using those tokens after a restart checks that sign-ins were stored.
class SavedGamesModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep test processes running at once out of each other's
    // databases.
    temp_ = fs::temp_directory_path() / ("tarvello_savedgames_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content");
    Restart();
    alice_ = SignIn("alice");
    bob_ = SignIn("bob");
  }
  void TearDown() override {
    // The back end goes before its folder does, since it holds the database file in there open.
    backend_.reset();
    // With an error code, remove_all reports a failed cleanup instead of throwing, and the test's
    // result does not depend on it.
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // `migrations`: how many of the module's migrations the back end knows (all when 0).
  void Restart(std::size_t migrations = 0) {
    // The client points at the old back end's port, so it goes first. The old back end must then
    // be gone before the next one opens the same data folder.
    client_.reset();
    backend_.reset();
    // The clock reads now_ at each call, so a test moves the back end's time by assigning now_,
    // without a restart.
    std::vector<platform::backend::BackendModule> modules{
        platform::backend::savedgames::Module([this] { return now_.load(); })};
    // Cutting the list to its first entries leaves the database as a back end of that stage would
    // have it. A later Restart() over the same folder then runs the remaining migrations on real
    // old data: 1 stops before credentials are kept, 2 before the saves change tables.
    if (migrations) modules[0].migrations.resize(migrations);
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{
        .contentRoot = (temp_ / "content").string(), .dataFolder = (temp_ / data_).string(), .modules = modules});
    // Port 0 lets the system pick a free port, which the client then has to ask for with port().
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // The credential the account's own devices sign in with.
  static std::string CredentialOf(const std::string& account) { return account + std::string(40, 'c'); }
  httplib::Result SignInWith(const json& body) {
    return client_->Post("/games/v1/accounts/signin", body.dump(), "application/json");
  }
  // The first sign-in of an account fixes its credential, and later ones must bring the same. A
  // failure is recorded with EXPECT, as ASSERT cannot leave a function that returns a value, and
  // gives an empty token.
  std::string SignIn(const std::string& account) {
    auto res = SignInWith({{"account", account}, {"credential", CredentialOf(account)}});
    EXPECT_TRUE(res && res->status == 200);
    if (!res || res->status != 200) return {};
    const json reply = json::parse(res->body);
    EXPECT_EQ(reply["account"], account);
    return reply["token"].get<std::string>();
  }
  static httplib::Headers Bearer(const std::string& token) {
    httplib::Headers headers;
    // An empty token sends no header at all, so requests after a failed sign-in are answered as
    // unauthorised.
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return headers;
  }
  // Opening creates the slot when the account has none: its data is then empty and its
  // modification time 0. A plain read does not create one.
  httplib::Result Open(const std::string& token, const std::string& name) {
    return client_->Post("/games/v1/snapshots/" + name + "/open", Bearer(token), "", "text/plain");
  }
  httplib::Result Read(const std::string& token, const std::string& name) {
    return client_->Get("/games/v1/snapshots/" + name, Bearer(token));
  }
  httplib::Result Commit(const std::string& token, const std::string& name, const std::string& base64,
                         std::int64_t modified) {
    return client_->Put("/games/v1/snapshots/" + name, Bearer(token),
                        json{{"data", base64}, {"lastModifiedMillis", modified}}.dump(), "application/json");
  }
  // The slot's data as the account's read answers it; "404" when it has none.
  std::string DataOf(const std::string& token, const std::string& name) {
    auto res = Read(token, name);
    // Answers fold into one string so that a test needs a single comparison: "" is a slot that
    // exists but is empty, "404" no slot, "401" a refused token and "no answer" a failed
    // connection.
    if (!res) return "no answer";
    if (res->status != 200) return std::to_string(res->status);
    return json::parse(res->body)["data"].get<std::string>();
  }

  fs::path temp_;
  // A test that sets another name before Restart starts from an empty database, where the tokens
  // in alice_ and bob_ were never issued.
  std::string data_ = "data";  // the back end's data folder below temp_
  // Atomic because the back end's threads read it while the test's thread changes it.
  std::atomic<std::int64_t> now_{kBackendNow};
  // Declared after now_ and so destroyed before it: the module's clock reads now_ for as long as
  // the back end lives.
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::string alice_, bob_;
};

TEST_F(SavedGamesModuleTest, EverySlotRouteRefusesARequestWithoutTheSignInsToken) {
  ASSERT_EQ(Commit(alice_, "TRV_GAME_DATA", "YWxpY2U=", kBackendNow - 10)->status, 200);
  // The back end's own player sessions are no saved-games token.
  auto player = client_->Post(Backend::kSessionPath);
  ASSERT_TRUE(player && player->status == 201);
  const std::string playerToken = json::parse(player->body)["token"].get<std::string>();

  // The last case carries alice's valid token, so only the scheme in front of it can be the reason
  // for the refusal.
  const std::vector<std::pair<std::string, httplib::Headers>> refused{
      {"no header", {}},
      {"a wrong token", Bearer(std::string(64, 'a'))},
      {"the back end's player token", Bearer(playerToken)},
      {"a token in another scheme", {{"Authorization", "Basic " + alice_}}},
  };
  for (const auto& [what, headers] : refused) {
    SCOPED_TRACE(what);
    const std::string path = "/games/v1/snapshots/TRV_GAME_DATA";
    // Stamped later than alice's stored commit, so a write that got through would win and show in
    // the final read. With an older stamp the slot would look untouched either way.
    const std::string body = json{{"data", "bWFsbG9yeQ=="}, {"lastModifiedMillis", kBackendNow}}.dump();
    // The routes run in this order for each kind of header, sixteen requests in all, with the
    // delete last.
    const std::vector<std::function<httplib::Result()>> routes{
        [&] { return client_->Post(path + "/open", headers, "", "text/plain"); },
        [&] { return client_->Get(path, headers); },
        [&] { return client_->Put(path, headers, body, "application/json"); },
        [&] { return client_->Delete(path, headers); }};
    for (const auto& route : routes) {
      auto res = route();
      ASSERT_TRUE(res);
      EXPECT_EQ(res->status, 401);
      EXPECT_EQ(json::parse(res->body)["message"], "Bad credentials");
    }
  }
  EXPECT_EQ(DataOf(alice_, "TRV_GAME_DATA"), "YWxpY2U=") << "nothing a refused request sent reached the slot";
}

TEST_F(SavedGamesModuleTest, AnAccountSeesAndChangesOnlyItsOwnSlots) {
  ASSERT_EQ(Commit(alice_, "TRV_GAME_DATA", "YWxpY2U=", kBackendNow - 10)->status, 200);
  // The answer is the one for a missing slot, not a refusal, so bob does not learn that another
  // account uses the name.
  EXPECT_EQ(DataOf(bob_, "TRV_GAME_DATA"), "404") << "bob has no slot of that name";

  auto opened = Open(bob_, "TRV_GAME_DATA");
  ASSERT_TRUE(opened && opened->status == 200);
  EXPECT_EQ(json::parse(opened->body)["lastModifiedMillis"], 0) << "bob's open made his own, empty slot";
  EXPECT_EQ(DataOf(bob_, "TRV_GAME_DATA"), "");
  ASSERT_EQ(Commit(bob_, "TRV_GAME_DATA", "Ym9i", kBackendNow - 5)->status, 200);
  ASSERT_EQ(client_->Delete("/games/v1/snapshots/TRV_GAME_DATA", Bearer(bob_))->status, 204);

  EXPECT_EQ(DataOf(alice_, "TRV_GAME_DATA"), "YWxpY2U=") << "bob's commit and delete left alice's slot alone";
  EXPECT_EQ(DataOf(bob_, "TRV_GAME_DATA"), "404");
  // A second sign-in of the same account reaches the same slots.
  EXPECT_EQ(DataOf(SignIn("alice"), "TRV_GAME_DATA"), "YWxpY2U=");
}

// The snapshot is stored as it came and read back in the reply's usual text,
// for a cloud save's size and for Base64 the decoder takes with line breaks.
TEST_F(SavedGamesModuleTest, ACommittedSnapshotIsReadBackAsItCameInTheRepliesUsualText) {
  // Four characters at a time end at exactly 270000, a multiple of four, so the text is valid
  // Base64 without padding.
  std::string big;
  while (big.size() < 270000) big += "QUJD";
  // The empty snapshot comes last on purpose: the refused commit below is checked by finding the
  // slot still empty.
  for (const std::string& data : {big, std::string("YWxp\r\nY2U="), std::string("Zm9v YmFy"), std::string()}) {
    SCOPED_TRACE(data.substr(0, 16));
    auto put = Commit(alice_, "TRV_GAME_DATA", data, now_ - 1);
    ASSERT_TRUE(put);
    ASSERT_EQ(put->status, 200) << put->body;
    // Moving the clock by one gives each commit a stamp one above the last, so each replaces the
    // one before: kBackendNow - 1, then kBackendNow, up to kBackendNow + 2 for the fourth. The
    // stamps also stay behind the clock and are not lowered.
    ++now_;
    auto res = Read(alice_, "TRV_GAME_DATA");
    ASSERT_TRUE(res && res->status == 200);
    const json reply = json::parse(res->body);
    EXPECT_EQ(reply["data"], data);
    EXPECT_EQ(reply["metadata"]["name"], "TRV_GAME_DATA");
    // nlohmann's json keeps object members sorted by key and dump() adds no spaces, so parsing and
    // writing again gives the same bytes only if the reply was already in that form.
    EXPECT_EQ(reply.dump(), res->body) << "members in order, written compactly";
  }
  // One character less leaves 269999, which is no multiple of four. The stamp is newer than the
  // stored one, so only the decoder's refusal keeps this commit out.
  auto broken = Commit(alice_, "TRV_GAME_DATA", big.substr(1), now_);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->status, 400) << "Base64 the decoder refuses";
  EXPECT_EQ(DataOf(alice_, "TRV_GAME_DATA"), "");
}

TEST_F(SavedGamesModuleTest, TheMostRecentlySavedCommitWinsWhateverOrderTheyArriveIn) {
  struct Case {
    const char* what;
    std::int64_t first, second;
    const char* kept;
  };
  // The stamps decide, not the order of arrival. In the second case the stored copy has
  // kBackendNow - 100 and the next commit kBackendNow - 200, so the first data stays and the reply
  // says kept is false. On equal stamps the later arrival wins.
  const Case cases[] = {
      {"in order", kBackendNow - 200, kBackendNow - 100, "c2Vjb25k"},
      {"the newer copy arrived first", kBackendNow - 100, kBackendNow - 200, "Zmlyc3Q="},
      {"the same moment: the later commit", kBackendNow - 100, kBackendNow - 100, "c2Vjb25k"},
  };
  int slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A slot for each case, so that a stamp left by one case cannot decide the next.
    const std::string name = "slot" + std::to_string(slot++);
    ASSERT_EQ(Commit(alice_, name, "Zmlyc3Q=", c.first)->status, 200);
    auto second = Commit(alice_, name, "c2Vjb25k", c.second);
    // A commit that loses is still answered with 200. The client learns the outcome from "kept"
    // and from the metadata of the copy that stayed.
    ASSERT_TRUE(second && second->status == 200);
    const json reply = json::parse(second->body);
    EXPECT_EQ(reply["kept"], c.second >= c.first);
    EXPECT_EQ(reply["metadata"]["lastModifiedMillis"], std::max(c.first, c.second)) << "answers the copy kept";
    EXPECT_EQ(DataOf(alice_, name), c.kept);
  }
}

TEST_F(SavedGamesModuleTest, ACommitStampedAheadOfTheBackEndsClockDoesNotShutLaterCommitsOut) {
  // The LL suffix makes this 64-bit arithmetic: a year is 31,536,000,000 ms, more than a 32-bit
  // int holds.
  const std::int64_t yearAhead = kBackendNow + 365LL * 24 * 3600 * 1000;
  auto ahead = Commit(alice_, "TRV_GAME_DATA", "YWhlYWQ=", yearAhead);
  ASSERT_TRUE(ahead && ahead->status == 200);
  // The stamp is lowered to the back end's clock when it is stored.
  EXPECT_EQ(json::parse(ahead->body)["metadata"]["lastModifiedMillis"], kBackendNow);

  // A minute later a commit stamped 30 seconds after kBackendNow is behind the clock and newer
  // than the lowered stamp, so it wins. Against the stamp as sent, commits would lose for a year.
  now_ = kBackendNow + 60'000;
  ASSERT_EQ(Commit(alice_, "TRV_GAME_DATA", "bGF0ZXI=", kBackendNow + 30'000)->status, 200);
  EXPECT_EQ(DataOf(alice_, "TRV_GAME_DATA"), "bGF0ZXI=");
}

TEST_F(SavedGamesModuleTest, SlotsAndSignInsOutliveARestartAndNoTokenIsKeptInTheClear) {
  ASSERT_EQ(Commit(alice_, "TRV_GAME_DATA", "YWxpY2U=", kBackendNow - 10)->status, 200);
  Restart();
  EXPECT_EQ(DataOf(alice_, "TRV_GAME_DATA"), "YWxpY2U=");

  std::vector<std::string> kept;
  backend_->database().Run([&](platform::backend::Database::Statements& sql) {
    for (const auto& row : sql.Execute("SELECT token_hash, account FROM savedgame_sessions"))
      kept.push_back(std::get<std::string>(row[0]));
    return false;
  });
  // One row for each sign-in in SetUp; the restart neither dropped nor added any.
  ASSERT_EQ(kept.size(), 2u);
  for (const std::string& hash : kept) {
    EXPECT_NE(hash, alice_);
    EXPECT_NE(hash, bob_);
  }
  // Searching the file's raw bytes also catches a token or credential written to some other table
  // or column, which the query above would miss.
  std::ifstream file(temp_ / "data" / "backend.sqlite", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find(alice_), std::string::npos);
  EXPECT_EQ(bytes.find(CredentialOf("alice")), std::string::npos) << "the credential is kept as its hash";
}

// Another client named alice's account with no credential, or a credential
// of its own, and read, overwrote and deleted her saved game: such a sign-in
// gets no token, and her slot stays as she saved it.
TEST_F(SavedGamesModuleTest, ASignInToAnotherAccountWithoutItsCredentialIsRefusedAndTheSlotUnchanged) {
  ASSERT_EQ(Commit(alice_, "TRV_GAME_DATA", "YWxpY2U=", kBackendNow - 10)->status, 200);
  // Counts the issued tokens, so that a sign-in which is refused to the client but still stores a
  // session is noticed.
  auto sessions = [&] {
    std::int64_t count = 0;
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      count = std::get<std::int64_t>(sql.Execute("SELECT COUNT(*) FROM savedgame_sessions")[0][0]);
      return false;
    });
    return count;
  };
  const std::int64_t before = sessions();
  // The last case begins with the whole right credential and adds a character, so a comparison of
  // the beginning alone would let it in.
  const std::vector<std::pair<std::string, json>> refused{
      {"no credential (the sign-in of old)", {{"account", "alice"}}},
      {"a credential of another device", {{"account", "alice"}, {"credential", std::string(64, 'f')}}},
      {"bob's credential", {{"account", "alice"}, {"credential", CredentialOf("bob")}}},
      {"alice's credential but one character", {{"account", "alice"}, {"credential", CredentialOf("alice") + "x"}}},
  };
  for (const auto& [what, body] : refused) {
    SCOPED_TRACE(what);
    auto res = SignInWith(body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
    EXPECT_EQ(json::parse(res->body)["message"], "Bad credentials");
    EXPECT_FALSE(json::parse(res->body).contains("token"));
  }
  EXPECT_EQ(sessions(), before) << "a refused sign-in issued a token";
  EXPECT_EQ(DataOf(alice_, "TRV_GAME_DATA"), "YWxpY2U=");
  // This sign-in comes after the count is compared, as it issues a token of its own.
  EXPECT_EQ(DataOf(SignIn("alice"), "TRV_GAME_DATA"), "YWxpY2U=") << "her own devices still sign in";
  Restart();
  EXPECT_EQ(SignInWith({{"account", "alice"}, {"credential", std::string(64, 'f')}})->status, 401)
      << "the credential is the account's after a restart too";
}

// A back end that kept slots before the sign-in asked for a credential: the
// tokens it issued then were anyone's and stop at the upgrade, and the
// account's first sign-in with a credential keeps it and finds its slot.
TEST_F(SavedGamesModuleTest, AnUpgradedBackEndDropsTheOldTokensAndTheFirstCredentialTakesTheAccountWithItsSlot) {
  data_ = "data-of-old";
  Restart(1);
  // What the sign-in of old, which took an account name alone, left behind.
  const std::string oldToken(64, 'e');
  // The table holds the token's SHA-256 in hex, while the request carries the token itself. The
  // commit below is accepted only because the two match, which shows the token worked before the
  // upgrade.
  backend_->database().Run([&](platform::backend::Database::Statements& sql) {
    sql.Execute("INSERT INTO savedgame_sessions (token_hash, account, created_at) VALUES (?1, 'carol', 1)",
                {engine::crypto::Sha256Hex(oldToken)});
    return true;
  });
  ASSERT_EQ(Commit(oldToken, "TRV_GAME_DATA", "Y2Fyb2w=", kBackendNow - 10)->status, 200);
  Restart();
  EXPECT_EQ(DataOf(oldToken, "TRV_GAME_DATA"), "401") << "a token of the unchecked sign-in still works";
  // Carol has no credential yet, so this sign-in sets it. The different one on the next line then
  // comes too late.
  EXPECT_EQ(DataOf(SignIn("carol"), "TRV_GAME_DATA"), "Y2Fyb2w=");
  EXPECT_EQ(SignInWith({{"account", "carol"}, {"credential", std::string(64, 'f')}})->status, 401);
}

// A back end that kept its saves in the table of before keeps every one of
// them through the upgrade, its metadata too, and a slot found again takes
// the next commit in place of a second row.
TEST_F(SavedGamesModuleTest, SavesKeptBeforeTheUpgradeAreReadAndReplacedAfterIt) {
  data_ = "data-of-before";
  Restart(2);
  // Signing in after the restart matters: these tokens belong to the new data folder, and unlike
  // those of the first stage they stay valid through the upgrade below.
  const std::string carol = SignIn("carol");
  const std::string dave = SignIn("dave");
  std::string big;
  while (big.size() < 270000) big += "Y2Fy";
  struct Kept {
    const std::string* token;
    std::string name;
    std::string data;
  };
  // The rows cover what a move between tables could lose: a large save, two slots of one account,
  // one name used by two accounts, and an empty save, which must not turn into a missing one.
  const std::vector<Kept> kept{{&carol, "TRV_GAME_DATA", big},
                               {&carol, "second", "c2Vjb25k"},
                               {&dave, "TRV_GAME_DATA", "ZGF2ZQ=="},
                               {&dave, "empty", ""}};
  for (const Kept& k : kept) ASSERT_EQ(Commit(*k.token, k.name, k.data, kBackendNow - 10)->status, 200);

  Restart();
  for (const Kept& k : kept) {
    SCOPED_TRACE(k.name + " " + k.data.substr(0, 8));
    auto res = Read(*k.token, k.name);
    ASSERT_TRUE(res && res->status == 200);
    const json reply = json::parse(res->body);
    EXPECT_EQ(reply["data"], k.data);
    EXPECT_EQ(reply["metadata"]["lastModifiedMillis"], kBackendNow - 10);
  }
  ASSERT_EQ(Commit(carol, "TRV_GAME_DATA", "bmV3ZXI=", kBackendNow - 5)->status, 200);
  EXPECT_EQ(DataOf(carol, "TRV_GAME_DATA"), "bmV3ZXI=");
  EXPECT_EQ(DataOf(dave, "TRV_GAME_DATA"), "ZGF2ZQ==") << "the other account's slot of that name is its own";
  std::int64_t rows = 0;
  backend_->database().Run([&](platform::backend::Database::Statements& sql) {
    rows = std::get<std::int64_t>(sql.Execute("SELECT COUNT(*) FROM savedgames")[0][0]);
    return false;
  });
  // Four saves were kept and the commit went to an existing name, so a fifth row would mean the
  // moved slot was not recognised.
  EXPECT_EQ(rows, 4) << "the commit replaced the slot's row";
}

// Players downloading at the same moment, each on a connection it keeps:
// every reply is the player's own save, whole, however the reading
// connections and the statements they keep pass between the workers.
TEST_F(SavedGamesModuleTest, PlayersReadingAtOnceEachGetTheirOwnWholeSave) {
  constexpr int kPlayers = 6;
  constexpr int kReads = 8;
  std::vector<std::string> tokens, saves;
  for (int p = 0; p < kPlayers; ++p) {
    tokens.push_back(SignIn("player" + std::to_string(p)));
    std::string save;
    // Twelve characters with a letter of the player's own, repeated to exactly 270000. Saves have
    // equal length and differ in every piece, so a swapped or mixed reply fails the comparison
    // even though its size is right.
    const std::string piece = "UGxheWVy" + std::string(1, static_cast<char>('A' + p)) + "AAA";
    while (save.size() < 270000) save += piece;
    saves.push_back(save);
    ASSERT_EQ(Commit(tokens.back(), "TRV_GAME_DATA", save, kBackendNow - 10)->status, 200);
  }
  // Sized before the threads start, and each thread writes only its own element, so no lock is
  // needed. The main thread checks the texts after the join.
  std::vector<std::string> wrong(kPlayers);
  std::vector<std::thread> readers;
  for (int p = 0; p < kPlayers; ++p) {
    readers.emplace_back([&, p] {
      // A client for each thread, its connection kept open over all eight reads, so the players'
      // requests really overlap.
      httplib::Client http("127.0.0.1", backend_->port());
      http.set_keep_alive(true);
      for (int i = 0; i < kReads && wrong[p].empty(); ++i) {
        auto res = http.Get("/games/v1/snapshots/TRV_GAME_DATA", Bearer(tokens[p]));
        if (!res || res->status != 200) {
          wrong[p] = "read " + std::to_string(i) + ": no answer or " + (res ? std::to_string(res->status) : "none");
        } else if (json::parse(res->body)["data"] != saves[p]) {
          wrong[p] = "read " + std::to_string(i) + ": another save, or part of one (" +
                     std::to_string(res->body.size()) + " bytes)";
        }
      }
    });
  }
  // The threads use tokens, saves and wrong by reference, so they must end before the results are
  // read and before these go out of scope.
  for (std::thread& reader : readers) reader.join();
  for (int p = 0; p < kPlayers; ++p) EXPECT_EQ(wrong[p], "") << "player " << p;
}

TEST_F(SavedGamesModuleTest, BadNamesBodiesAndSignInsAreRefusedWithAReason) {
  for (const std::string& name : std::vector<std::string>{"..", ".hidden", "a%2Fb", std::string(101, 'x')}) {
    SCOPED_TRACE(name);
    auto res = Open(alice_, name);
    ASSERT_TRUE(res);
    // Any 4xx will do, because a name holding an encoded slash is turned away by the routing and
    // the others by the check of the name.
    EXPECT_GE(res->status, 400) << "refused (a name with \"/\" matches no route at all)";
    EXPECT_LT(res->status, 500);
  }
  // Each body breaks one rule: data that is not Base64, no stamp, a negative stamp, a played time
  // that is no number, and an array in place of an object.
  for (const std::string body : {R"({"data":"not base64!","lastModifiedMillis":1})", R"({"data":"YQ=="})",
                                 R"({"data":"YQ==","lastModifiedMillis":-1})",
                                 R"({"data":"YQ==","lastModifiedMillis":1,"playedTimeMillis":"long"})", "[]"}) {
    SCOPED_TRACE(body);
    auto res = client_->Put("/games/v1/snapshots/TRV_GAME_DATA", Bearer(alice_), body, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
  }
  EXPECT_EQ(DataOf(alice_, "TRV_GAME_DATA"), "404") << "no refused commit made the slot";
  // 44 characters, long enough to be accepted, so the variant built from it below is refused for
  // its space alone.
  const std::string good = CredentialOf("dave");
  for (const std::string& body : std::vector<std::string>{
           R"({})", R"({"account":""})", R"({"account":"has space"})", R"({"account":7})",
           R"({"account":"dave","credential":7})", R"({"account":"dave","credential":"short"})",
           R"({"account":"dave","credential":")" + good.substr(0, 10) + " " + good.substr(10) + R"("})",
           R"({"account":"dave","credential":")" + std::string(257, 'c') + R"("})", "[]"}) {
    SCOPED_TRACE(body);
    auto res = client_->Post("/games/v1/accounts/signin", body, "application/json");
    ASSERT_TRUE(res);
    // A malformed sign-in is 400, a well-formed one with the wrong credential 401. Dave has no
    // credential stored here, so a mismatch cannot be the cause.
    EXPECT_EQ(res->status, 400);
  }
}

}  // namespace
