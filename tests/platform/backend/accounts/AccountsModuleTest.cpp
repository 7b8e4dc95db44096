// The player-account module of the back end over real HTTP: the login by
// device id, the player's data by key with its read-only inbox, and the
// cloud functions that claim gifts and copy the account id, and customer
// support's tool that sends one player a repair.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/modules/Modules.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;
namespace accounts = platform::backend::accounts;

// A login that was not answered with 200 yields this default value. Its empty ticket makes Post
// send no Authorization header, so later calls go out as a client without a session.
struct Login {
  std::string player;
  std::string ticket;
  bool created = false;
};

// Each test runs its own back end on a fresh temporary folder and talks to it through client_. The
// helpers split in two: LogIn, Inbox and Call expect status 200, while Post hands back whatever
// status came, so refusals with another status are tested through Post.
class AccountsModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep test processes that run side by side out of each other's
    // folders.
    temp_ = fs::temp_directory_path() / ("tarvello_accounts_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content");
    Restart();
  }
  void TearDown() override {
    backend_.reset();
    // The error_code overload reports a failed removal instead of throwing, so leftover files
    // cannot fail a test. The back end is destroyed first, so that nothing holds the data files
    // open while they are removed.
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // Starts a new back end on the same data folder, so what the old one stored is still there. The
  // old one is destroyed first because make_unique would otherwise build its successor while it is
  // still alive.
  void Restart() {
    backend_.reset();
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                                                            .dataFolder = (temp_ / "data").string(),
                                                                            .modules = platform::backend::Modules({})});
    // Port 0 lets the system choose a free port, and Start returns a number above 0 on success. A
    // failure here during SetUp keeps the test's body from running.
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    // The client is made anew at each start because the new back end may listen on another port.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // (status, body)
  std::pair<int, json> Post(const std::string& path, const json& body, const std::string& ticket = {}) {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
    auto res = client_->Post(path, headers, body.dump(), "application/json");
    // Status 0 stands for no HTTP answer at all, so a status check fails with a plain number
    // instead of a null result being read.
    if (!res) return {0, json()};
    // With exceptions off, a body that is not JSON becomes a discarded value, and the status can
    // still be checked.
    return {res->status, json::parse(res->body, nullptr, false)};
  }
  // Asks for the account to be created if the device is unknown, so the first call for a device
  // and title makes a player and later ones find it. NewlyCreated tells the two apart.
  Login LogIn(const std::string& device, const std::string& title = "TRV") {
    auto [status, reply] =
        Post(accounts::kLoginPath, {{"TitleId", title}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
    EXPECT_EQ(status, 200) << reply.dump();
    if (status != 200) return {};
    return {reply["data"]["PlayFabId"].get<std::string>(), reply["data"]["SessionTicket"].get<std::string>(),
            reply["data"]["NewlyCreated"].get<bool>()};
  }
  // Puts a gift straight into the serving back end's database, without an HTTP request. The id
  // travels out through the capture because the function given to Run returns a bool.
  std::string SendGift(const std::string& player, const std::string& source, const json& fields) {
    std::string id;
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      id = accounts::SendGift(sql, player, source, fields);
      return true;
    });
    return id;
  }
  // The inbox is a JSON text inside the JSON reply, so it is parsed a second time: a Value of
  // {"Gifts":[...]} gives the array of gifts.
  json Inbox(const Login& who) {
    auto [status, reply] = Post(accounts::kGetUserDataPath, {{"Keys", {"Inbox"}}}, who.ticket);
    EXPECT_EQ(status, 200) << reply.dump();
    return json::parse(reply["data"]["Data"]["Inbox"]["Value"].get<std::string>())["Gifts"];
  }
  // A cloud function that declines, for example a second claim, still answers 200 and gives its
  // reason inside FunctionResult. Requests answered with 400 cannot go through here.
  json Call(const Login& who, const std::string& function, const json& parameter) {
    auto [status, reply] = Post(accounts::kExecuteCloudScriptPath,
                                {{"FunctionName", function}, {"FunctionParameter", parameter}}, who.ticket);
    EXPECT_EQ(status, 200) << reply.dump();
    return reply["data"]["FunctionResult"];
  }
  // Joins the bytes of all files lying directly in the data folder, so a search also covers
  // whatever the database keeps beside its main file.
  std::string DataFileBytes() {
    std::string bytes;
    for (const auto& entry : fs::directory_iterator(temp_ / "data")) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.append(std::istreambuf_iterator<char>(in), {});
    }
    return bytes;
  }

  fs::path temp_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(AccountsModuleTest, TheSameDeviceLogsInAsTheSamePlayerAcrossRestartsAndAnotherDeviceGetsItsOwn) {
  const Login first = LogIn("device-A");
  EXPECT_TRUE(first.created);
  EXPECT_FALSE(first.player.empty());
  const Login again = LogIn("device-A");
  EXPECT_FALSE(again.created);
  EXPECT_EQ(again.player, first.player);
  EXPECT_NE(again.ticket, first.ticket) << "each login gets its own ticket";

  const Login other = LogIn("device-B");
  EXPECT_TRUE(other.created);
  EXPECT_NE(other.player, first.player);
  // The player is found by title and device together: the same device under a second title gets a
  // further account.
  EXPECT_NE(LogIn("device-A", "OTHER").player, first.player) << "accounts are a title's";

  Restart();
  // No account is kept in memory across the restart, so this match must come from the data folder.
  EXPECT_EQ(LogIn("device-A").player, first.player);
  // Both tickets still carry their player: a player's route answers.
  EXPECT_EQ(Post(accounts::kGetUserDataPath, json::object(), first.ticket).first, 200);

  // The file keeps neither a ticket nor a device id in the clear.
  backend_.reset();
  // The back end is already destroyed here, so nothing writes to the files while they are read.
  // TearDown resets the pointer again, which does nothing on an empty one.
  const std::string bytes = DataFileBytes();
  EXPECT_EQ(bytes.find(first.ticket), std::string::npos);
  EXPECT_EQ(bytes.find("device-A"), std::string::npos);
}

TEST_F(AccountsModuleTest, ALoginWithoutAUsableDeviceOrTitleIsRefusedAndMakesNoPlayer) {
  // All six rows are answered with 400, so the error name is what tells a malformed login from an
  // unknown device. The text of 256 characters is over the length limit, and the number 7 checks
  // the type.
  const struct {
    const char* what;
    json body;
    const char* error;
  } cases[] = {
      {"no title", {{"AndroidDeviceId", "d"}}, "InvalidParams"},
      {"empty device", {{"TitleId", "TRV"}, {"AndroidDeviceId", ""}}, "InvalidParams"},
      {"device not a text", {{"TitleId", "TRV"}, {"AndroidDeviceId", 7}}, "InvalidParams"},
      {"device too long", {{"TitleId", "TRV"}, {"AndroidDeviceId", std::string(256, 'x')}}, "InvalidParams"},
      {"not an object", json::array({1}), "InvalidParams"},
      {"unknown device, no account wanted",
       {{"TitleId", "TRV"}, {"AndroidDeviceId", "new"}, {"CreateAccount", false}},
       "AccountNotFound"},
  };
  for (const auto& c : cases) {
    auto [status, reply] = Post(accounts::kLoginPath, c.body);
    EXPECT_EQ(status, 400) << c.what;
    EXPECT_EQ(reply.value("error", ""), c.error) << c.what;
    // Without data the reply carries neither a player id nor a ticket, so a refused login cannot
    // be used as a session.
    EXPECT_FALSE(reply.contains("data")) << c.what;
  }
  EXPECT_TRUE(LogIn("new").created) << "the refused login made no account";
}

TEST_F(AccountsModuleTest, APlayersDataIsItsOwnAndTheInboxCannotBeWrittenByTheClient) {
  const Login alice = LogIn("alice");
  const Login bob = LogIn("bob");
  auto [status, reply] = Post(accounts::kUpdateUserDataPath, {{"Data", {{"Nick", "Al"}}}}, alice.ticket);
  ASSERT_EQ(status, 200) << reply.dump();

  // Built in the very shape that Inbox parses, an array with one gift dumped to text, so that if
  // it were stored, the check for an empty inbox below would see it.
  const std::string forged = json{{"Gifts", {{{"giftSource", "CustomerSupport"}, {"data", {{"gc", 100000}}}}}}}.dump();
  // Three ways to touch the inbox: writing it alone, writing it beside an allowed key, and
  // removing it. The second must fail as a whole: Nick stays "Al" below, although the body offered
  // "X".
  for (const json& body : {json{{"Data", {{"Inbox", forged}}}}, json{{"Data", {{"Nick", "X"}, {"Inbox", forged}}}},
                           json{{"KeysToRemove", {"Inbox"}}}}) {
    auto [refused, answer] = Post(accounts::kUpdateUserDataPath, body, alice.ticket);
    EXPECT_EQ(refused, 400) << body.dump();
    EXPECT_EQ(answer.value("error", ""), "DataUpdateNotAllowed") << body.dump();
  }
  // SetCVIdData writes into the same player data, so it has to refuse the Inbox key as the update
  // route does. Post is used because Call expects 200.
  EXPECT_EQ(Post(accounts::kExecuteCloudScriptPath,
                 {{"FunctionName", "SetCVIdData"}, {"FunctionParameter", {{"data", {{"Inbox", {{"Gifts", 1}}}}}}}},
                 alice.ticket)
                .first,
            400);
  EXPECT_TRUE(Inbox(alice).empty()) << "no forged gift reached the inbox";

  auto [got, data] = Post(accounts::kGetUserDataPath, {{"Keys", {"Nick"}}}, alice.ticket);
  ASSERT_EQ(got, 200);
  EXPECT_EQ(data["data"]["Data"]["Nick"]["Value"], "Al") << "a refused update wrote nothing";
  auto [bobs, bobData] = Post(accounts::kGetUserDataPath, {{"Keys", {"Nick"}}}, bob.ticket);
  ASSERT_EQ(bobs, 200);
  // A key the player never set is left out of Data altogether; it does not come back with an empty
  // value.
  EXPECT_FALSE(bobData["data"]["Data"].contains("Nick"));
  EXPECT_EQ(Post(accounts::kGetUserDataPath, json::object(), "not-a-ticket").first, 401);
}

TEST_F(AccountsModuleTest, AGiftIsClaimedOnceAndLeavesTheInboxOnlyOnceApplied) {
  const Login alice = LogIn("alice");
  const Login bob = LogIn("bob");
  // The fields bring a giftSource and a messageId of their own. The listed gift must carry the
  // source given as the argument and the id that SendGift returned.
  const std::string support =
      SendGift(alice.player, "CustomerSupport",
               {{"giftSource", "Friends"}, {"messageId", "mine"}, {"data", {{"gc", 50}, {"pc", 5}}}});
  json gifts = Inbox(alice);
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0]["messageId"], support);
  EXPECT_EQ(gifts[0]["giftSource"], "CustomerSupport") << "the back end's source, not the sender's fields";
  EXPECT_EQ(gifts[0]["data"]["gc"], 50);
  EXPECT_FALSE(gifts[0]["claimed"].get<bool>());

  // Bob knows the right id and still gets the answer for a gift that does not exist, so the claim
  // looks only among the caller's own gifts.
  EXPECT_EQ(Call(bob, "ClaimInboxGift", {{"messageId", support}})["reason"], "no such gift");
  // A gift goes from sent to claimed to applied. Reporting it applied too early changes nothing,
  // since the claim that follows still succeeds.
  EXPECT_FALSE(Call(alice, "InboxGiftApplied", {{"messageId", support}})["applied"].get<bool>())
      << "an unclaimed gift is not applied";

  // A gift that arrives while the first is claimed is listed beside it.
  const json claim = Call(alice, "ClaimInboxGift", {{"messageId", support}});
  const std::string league = SendGift(alice.player, "LeaderboardReward", {{"report", {{"rank", 1}}}});
  ASSERT_TRUE(claim["claimed"].get<bool>());
  EXPECT_EQ(claim["gift"]["giftSource"], "CustomerSupport");
  EXPECT_EQ(claim["gift"]["data"]["pc"], 5);
  // If the device loses the first answer, it learns from the inbox entry, which stays with claimed
  // set to true, and not from a second claim.
  const json replay = Call(alice, "ClaimInboxGift", {{"messageId", support}});
  EXPECT_FALSE(replay["claimed"].get<bool>());
  EXPECT_EQ(replay["reason"], "already claimed");
  EXPECT_FALSE(replay.contains("gift")) << "a replayed claim grants nothing";

  gifts = Inbox(alice);
  ASSERT_EQ(gifts.size(), 2u) << "claimed is not applied: the gift stays until the device applied it";
  EXPECT_TRUE(gifts[0]["claimed"].get<bool>());
  EXPECT_EQ(gifts[1]["messageId"], league);

  // Only this report takes the gift out of the inbox, and the league gift beside it stays.
  EXPECT_TRUE(Call(alice, "InboxGiftApplied", {{"messageId", support}})["applied"].get<bool>());
  gifts = Inbox(alice);
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0]["messageId"], league);
  // The claim is remembered after the gift has left the inbox. The answer is "already claimed" and
  // not "no such gift", so a late repeat pays nothing either.
  EXPECT_EQ(Call(alice, "ClaimInboxGift", {{"messageId", support}})["reason"], "already claimed");
}

TEST_F(AccountsModuleTest, TheAccountIdRecordGoesToThePlayersDataAndComesBackInItsReplyShape) {
  const Login alice = LogIn("alice");
  EXPECT_TRUE(Call(alice, "GetCVIdData", {{"keys", {"CvId"}}})["Data"].empty());
  const json record{{"emailId", "a@b.c"}, {"cvId", "cv-1"}, {"isEncrypted", false}};
  // The result counts the keys written, here the single CvId.
  EXPECT_EQ(Call(alice, "SetCVIdData", {{"data", {{"CvId", record}}}})["stored"], 1);
  const json read = Call(alice, "GetCVIdData", {{"keys", {"CvId"}}});
  EXPECT_EQ(read["PlayFabId"], alice.player);
  // The record comes back as a JSON object equal to the one sent, and not as a text like the
  // inbox's Value.
  EXPECT_EQ(read["Data"]["CvId"]["Value"], record);
  EXPECT_EQ(read["Data"]["CvId"]["Permission"], "Private");
  EXPECT_TRUE(Call(LogIn("bob"), "GetCVIdData", {{"keys", {"CvId"}}})["Data"].empty());

  auto [status, reply] = Post(accounts::kExecuteCloudScriptPath, {{"FunctionName", "GrantCoins"}}, alice.ticket);
  EXPECT_EQ(status, 400);
  EXPECT_EQ(reply.value("error", ""), "CloudScriptNotFound");
}

// Expiry times are whole seconds of the real system clock. This fixture has no clock of its own to
// move, so the tests keep well clear of the present: an hour ahead, or some seconds back.
std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST_F(AccountsModuleTest, ASupportGiftReachesOnlyItsPlayerOnceAndUntilItExpires) {
  const Login alice = LogIn("alice");
  const Login bob = LogIn("bob");
  // A bare record without a "data" key: the whole object becomes the gift's data. The wrapped
  // form, with "enable" and "clear" beside "data", is sent further down.
  const json repair = {{"gc", 100}, {"progressLocation", {3}}, {"progressLevel", {12}}};
  const accounts::SupportGift gift =
      accounts::SendSupportGift(backend_->database(), alice.player, repair, Now() + 3600);
  json gifts = Inbox(alice);
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0]["messageId"], gift.messageId);
  EXPECT_EQ(gifts[0]["giftSource"], "CustomerSupport");
  EXPECT_EQ(gifts[0]["to"], alice.player);
  EXPECT_EQ(gifts[0]["data"], repair);
  EXPECT_EQ(gifts[0]["expiresAt"], gift.expiresAt);
  EXPECT_TRUE(Inbox(bob).empty());
  EXPECT_EQ(Call(bob, "ClaimInboxGift", {{"messageId", gift.messageId}})["reason"], "no such gift");
  EXPECT_TRUE(Call(alice, "ClaimInboxGift", {{"messageId", gift.messageId}})["claimed"].get<bool>());
  EXPECT_EQ(Call(alice, "ClaimInboxGift", {{"messageId", gift.messageId}})["reason"], "already claimed");

  // What the tool refuses writes nothing.
  EXPECT_THROW(accounts::SendSupportGift(backend_->database(), "nobody", repair, Now() + 3600), std::invalid_argument);
  EXPECT_THROW(accounts::SendSupportGift(backend_->database(), bob.player, json::array({1}), Now() + 3600),
               std::invalid_argument);
  EXPECT_THROW(accounts::SendSupportGift(backend_->database(), bob.player, repair, Now() - 1), std::invalid_argument);
  // "clear" has to be an object, so a text is refused, and the next call is refused for "gems", a
  // key the wrapped form does not know.
  EXPECT_THROW(
      accounts::SendSupportGift(backend_->database(), bob.player, {{"data", repair}, {"clear", "1"}}, Now() + 3600),
      std::invalid_argument);
  EXPECT_THROW(
      accounts::SendSupportGift(backend_->database(), bob.player, {{"data", repair}, {"gems", 5}}, Now() + 3600),
      std::invalid_argument);
  // Four of the five refused calls were aimed at Bob, so an empty inbox shows that each threw
  // before storing a gift.
  EXPECT_TRUE(Inbox(bob).empty());

  // Machines and achievements travel beside the record.
  const json more = {{"data", repair}, {"enable", {{"AutoCooker", {13}}}}, {"clear", {{"Achievement", "0,4"}}}};
  accounts::SendSupportGift(backend_->database(), bob.player, more, Now() + 3600);
  gifts = Inbox(bob);
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0]["data"], repair);
  EXPECT_EQ(gifts[0]["enable"], more["enable"]);
  EXPECT_EQ(gifts[0]["clear"], more["clear"]);
  EXPECT_TRUE(Call(bob, "ClaimInboxGift", {{"messageId", gifts[0]["messageId"]}})["claimed"].get<bool>());

  // A gift past its expiry is not listed and cannot be claimed.
  const std::string late = SendGift(bob.player, "CustomerSupport", {{"data", repair}, {"expiresAt", Now() - 10}});
  // The expired gift was sent with the plain SendGift, which takes a past expiresAt, whereas
  // SendSupportGift throws on one.
  ASSERT_EQ(Inbox(bob).size(), 1u) << "the claimed gift alone";
  const json claim = Call(bob, "ClaimInboxGift", {{"messageId", late}});
  EXPECT_FALSE(claim["claimed"].get<bool>());
  EXPECT_EQ(claim["reason"], "expired");
}

#ifdef TARVELLO_BACKEND_PROGRAM
TEST_F(AccountsModuleTest, SupportSendsAGiftWithTheProgramWhileTheBackEndServes) {
  const Login alice = LogIn("alice");
  const fs::path out = temp_ / "out.txt";
  // Writes the contents to a file, runs the program on it and returns its exit code, or -1 if it
  // did not exit normally. The unnamed stream closes at the end of its statement, so the file is
  // complete before the program reads it.
  auto run = [&](const std::string& player, const std::string& contents, const std::string& extra = {}) {
    const fs::path file = temp_ / "repair.json";
    std::ofstream(file) << contents;
    const std::string command = std::string("'") + TARVELLO_BACKEND_PROGRAM + "' --root '" +
                                (temp_ / "content").string() + "' --data '" + (temp_ / "data").string() +
                                "' --send-support-gift '" + player + "' '" + file.string() + "' " + extra + " >'" +
                                out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // A second process writes to the data folder while the back end has it open, and the gift shows
  // up over HTTP without a restart.
  ASSERT_EQ(run(alice.player, R"({"gc":250,"pc":3})", "--days 2"), 0);
  const json gifts = Inbox(alice);
  ASSERT_EQ(gifts.size(), 1u);
  // The output is read before the next run, because each run overwrites the same file.
  std::ifstream in(out);
  const std::string printed((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(printed, "support gift " + gifts[0]["messageId"].get<std::string>() + " sent to player " + alice.player +
                         ", claimable for 2 days\n");
  EXPECT_EQ(gifts[0]["data"]["gc"], 250);
  // Two days are 2 * 86400 = 172800 seconds. The 120 seconds of tolerance cover the time between
  // the program reading the clock and this line.
  EXPECT_NEAR(static_cast<double>(gifts[0]["expiresAt"].get<std::int64_t>()), static_cast<double>(Now() + 2 * 86400),
              120.0);
  // Exit code 2 means unusable arguments or contents, and 1 a well-formed request for a player
  // that does not exist.
  EXPECT_EQ(run(alice.player, "[1,2]"), 2) << "not one JSON object";
  EXPECT_EQ(run(alice.player, R"({"gc":1})", "--days 0"), 2);
  EXPECT_EQ(run("nobody", R"({"gc":1})"), 1) << "no such player";
  EXPECT_EQ(Inbox(alice).size(), 1u);
}
#endif

}  // namespace
