// The friend referral's cloud-script function over real HTTP: an invitee's
// first log-in puts one "Friends" gift, made by the server, in the inviter's
// inbox; the sender is always the session's player; an old account, a second
// referral by the same invitee, a self-referral, an unknown inviter and an
// inviter past its limit send nothing; the gift is claimed once.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/social/SocialModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;
namespace accounts = platform::backend::accounts;
namespace social = platform::backend::social;

// Runs a whole back end per test, with its own temporary content and data folders, and talks to it
// over HTTP on the loopback address. A log-in gives the player id and session ticket that later
// calls carry as a bearer token, and the helpers unwrap each reply so that a test compares a
// status and a result. The database is touched directly only to age an account and to count
// recorded invitations. The derived fixture replaces the running back end with one that reads a
// network file written beforehand, keeping the same data folder.
struct Login {
  std::string player;
  std::string ticket;
};

class SocialModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random draws in the name keep test processes that run at the same time out of each
    // other's folders.
    temp_ = fs::temp_directory_path() / ("tarvello_social_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(temp_ / "content");
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                                                            .dataFolder = (temp_ / "data").string(),
                                                                            .modules = platform::backend::Modules({})});
    // Port 0 leaves the choice of port to the system, so the client can only be made afterwards,
    // from port(). A failed assertion here ends SetUp, and the test body is not run.
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // The back end goes before the folder, since it works on files in it. The error_code overload
  // keeps a failed removal from throwing out of TearDown.
  void TearDown() override {
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // Status 0 with a null value means that no HTTP answer came at all. Without a ticket no
  // Authorization header is sent, which is how a log-in and the test of a missing session call it.
  std::pair<int, json> Post(const std::string& path, const json& body, const std::string& ticket = {}) {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
    auto res = client_->Post(path, headers, body.dump(), "application/json");
    if (!res) return {0, json()};
    // With exceptions turned off, a body that is not JSON becomes a discarded value, so the test
    // can still compare the status.
    return {res->status, json::parse(res->body, nullptr, false)};
  }
  // The device id picks the account: a text not used before in this data folder gives a new
  // player, and the tests rely on that for fresh invitees. After a failed log-in the Login is
  // empty, and calls made with it carry no session.
  Login LogIn(const std::string& device) {
    auto [status, reply] =
        Post(accounts::kLoginPath, {{"TitleId", "TRV"}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
    EXPECT_EQ(status, 200) << reply.dump();
    if (status != 200) return {};
    return {reply["data"]["PlayFabId"].get<std::string>(), reply["data"]["SessionTicket"].get<std::string>()};
  }
  // On 200 the second value is the function's own result; on any other status it is the whole
  // reply, so that a failing assertion prints the error.
  std::pair<int, json> Refer(const Login& invitee, const json& parameter) {
    auto [status, reply] =
        Post(accounts::kExecuteCloudScriptPath,
             {{"FunctionName", social::kSendOrAskGift}, {"FunctionParameter", parameter}}, invitee.ticket);
    return {status, status == 200 ? reply["data"]["FunctionResult"] : reply};
  }
  // The "from" is deliberately untrue for every invitee; the first test checks that the gift
  // carries the session's player instead.
  static json Referral(const Login& inviter) {
    return {{"receiver", inviter.player}, {"from", "someone else"}, {"giftType", "Referral"}, {"isSending", true}};
  }
  // The inbox value is a JSON text inside the JSON reply, so it is parsed a second time. A missing
  // "Gifts" list would read as null, which also counts as empty with size 0.
  json Inbox(const Login& who) {
    auto [status, reply] = Post(accounts::kGetUserDataPath, {{"Keys", {"Inbox"}}}, who.ticket);
    EXPECT_EQ(status, 200) << reply.dump();
    return json::parse(reply["data"]["Data"]["Inbox"]["Value"].get<std::string>())["Gifts"];
  }
  // Makes the player's account as old as `seconds`.
  void Age(const Login& who, std::int64_t seconds) {
    // The creation time is moved back, not set, so the account's age becomes `seconds` plus the
    // moments since its log-in.
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      sql.Execute("UPDATE accounts SET created_at = created_at - ?1 WHERE player = ?2", {seconds, who.player});
      return true;
    });
  }

  fs::path temp_;
  std::unique_ptr<Backend> backend_;
  // Bound to the port of the current back end, so it has to be made anew whenever backend_ is.
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(SocialModuleTest, ANewInviteesReferralPutsOneServerMadeFriendsGiftInTheInvitersInbox) {
  const Login inviter = LogIn("inviter");
  const Login invitee = LogIn("invitee");
  auto [status, result] = Refer(invitee, Referral(inviter));
  ASSERT_EQ(status, 200) << result.dump();
  EXPECT_TRUE(result["sent"].get<bool>()) << result.dump();

  const json gifts = Inbox(inviter);
  ASSERT_EQ(gifts.size(), 1u) << gifts.dump();
  EXPECT_EQ(gifts[0]["giftSource"], social::kFriendsSource);
  // The sender is the session's player, whatever the request said.
  EXPECT_EQ(gifts[0]["from"], invitee.player);
  EXPECT_EQ(gifts[0]["to"], inviter.player);
  // Looks at the other side too: a gift filed under the session's player instead of the receiver
  // would show up here.
  EXPECT_TRUE(Inbox(invitee).empty()) << "the invitee's own inbox got the gift";

  // The inviter claims it once.
  const std::string messageId = gifts[0]["messageId"].get<std::string>();
  auto [first, claimed] =
      Post(accounts::kExecuteCloudScriptPath,
           {{"FunctionName", "ClaimInboxGift"}, {"FunctionParameter", {{"messageId", messageId}}}}, inviter.ticket);
  ASSERT_EQ(first, 200);
  EXPECT_TRUE(claimed["data"]["FunctionResult"]["claimed"].get<bool>());
  auto [second, again] =
      Post(accounts::kExecuteCloudScriptPath,
           {{"FunctionName", "ClaimInboxGift"}, {"FunctionParameter", {{"messageId", messageId}}}}, inviter.ticket);
  // The repeated claim is still answered with a result whose flag is false. An error reply would
  // have no flag, and reading it as a bool would throw.
  EXPECT_FALSE(again["data"]["FunctionResult"]["claimed"].get<bool>());
}

TEST_F(SocialModuleTest, AReferralTheBackEndDoesNotRecordSendsNothing) {
  const Login inviter = LogIn("inviter");
  const Login invitee = LogIn("invitee");
  const Login old = LogIn("old player");
  // Sixty seconds beyond the limit puts the account clearly on the old side; the exact boundary is
  // not tried.
  Age(old, social::kNewPlayerSeconds + 60);
  // The one referral that succeeds in this test. The first two cases below need it on record,
  // because they are refused for coming from an invitee who has already been used.
  ASSERT_TRUE(Refer(invitee, Referral(inviter)).second["sent"].get<bool>());

  struct Case {
    const char* what;
    Login who;
    // Null stands for a referral naming the case's own player. That id is known only once the
    // log-in inside the table has run, so the loop fills it in.
    json parameter;
  };
  const Case cases[] = {
      {"the same invitee again", invitee, Referral(inviter)},
      {"the same invitee naming another inviter", invitee, Referral(old)},
      {"an account older than a new player's", old, Referral(inviter)},
      {"a self-referral", LogIn("self"), json()},
      {"an inviter the back end does not know", LogIn("orphan"), {{"receiver", "nobody"}, {"giftType", "Referral"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const json parameter = c.parameter.is_null() ? Referral(c.who) : c.parameter;
    auto [status, result] = Refer(c.who, parameter);
    // A well-formed referral that is not recorded is no HTTP error: it is answered with 200,
    // "sent" false and a reason. Status 400 is kept for malformed parameters.
    ASSERT_EQ(status, 200) << result.dump();
    EXPECT_FALSE(result["sent"].get<bool>()) << result.dump();
    EXPECT_TRUE(result["reason"].is_string());
  }
  // The single gift is from the referral made before the table. The old player was named as
  // inviter in the second case, so the empty inbox shows that the refusal held in the data and not
  // only in the answer.
  EXPECT_EQ(Inbox(inviter).size(), 1u);
  EXPECT_TRUE(Inbox(old).empty());
}

TEST_F(SocialModuleTest, AnInviterGetsAtMostItsLimitOfReferrals) {
  const Login inviter = LogIn("inviter");
  // Each round logs in a new device, because an invitee counts only once; reusing one would be
  // refused from the second round on.
  for (int i = 0; i < social::kMaxReferralsPerInviter; ++i)
    ASSERT_TRUE(Refer(LogIn("friend " + std::to_string(i)), Referral(inviter)).second["sent"].get<bool>());
  // This invitee is new as well, so only the inviter's full count can be the cause of the refusal.
  EXPECT_FALSE(Refer(LogIn("one too many"), Referral(inviter)).second["sent"].get<bool>());
  EXPECT_EQ(Inbox(inviter).size(), static_cast<size_t>(social::kMaxReferralsPerInviter));
}

TEST_F(SocialModuleTest, BadParametersAreRefusedAndNoSessionIsTurnedAway) {
  const Login invitee = LogIn("invitee");
  // In turn: no receiver, a number, an empty text, one of 300 characters, and a proper receiver
  // with a gift type that is not accepted. The last is refused with 400, where an unknown receiver
  // with the right type gets 200 and "sent" false.
  for (const json& parameter :
       {json::object(), json{{"receiver", 7}}, json{{"receiver", ""}}, json{{"receiver", std::string(300, 'a')}},
        json{{"receiver", "x"}, {"giftType", "Coins"}}}) {
    SCOPED_TRACE(parameter.dump());
    EXPECT_EQ(Refer(invitee, parameter).first, 400);
  }
  // The empty Login sends no Authorization header. The parameter itself is valid, so the 401 is
  // about the session alone.
  EXPECT_EQ(Refer(Login{}, Referral(invitee)).first, 401);
}

// The social network's stand-in: the authored people and friendships, a
// player becoming a network user once, "/me" listing only the friends who
// play, and an invitation reaching only the friends who do not, each
// recorded; bad entries of the file are left out with a warning.
class SocialNetworkModuleTest : public SocialModuleTest {
 protected:
  // SetUp has already started a back end without a network file, so that one is stopped, the file
  // written and a new one started. The data folder stays, and accounts from an earlier call in the
  // same test live on.
  void StartWithNetwork(const std::string& text) {
    backend_.reset();
    fs::create_directories(temp_ / "content" / "Social");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // new back end starts.
    std::ofstream(temp_ / "content" / social::kNetworkFile) << text;
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{.contentRoot = (temp_ / "content").string(),
                                                                            .dataFolder = (temp_ / "data").string(),
                                                                            .modules = platform::backend::Modules({})});
    // Set before Start, because the warnings about the file's entries that the tests look for are
    // logged during the start.
    backend_->SetLogger([this](const std::string& line) { logged_ += line + "\n"; });
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // More than a query: the first successful call binds the player to the network user, and from
  // then on that user counts as someone who plays.
  std::pair<int, json> Me(const Login& who, const std::string& networkId) {
    auto [status, reply] = Post(social::kMePath, {{"networkId", networkId}}, who.ticket);
    return {status, status == 200 ? reply["data"] : reply};
  }
  // The request names no recipients; the back end chooses them and returns them in "to".
  std::pair<int, json> Invite(const Login& who) {
    auto [status, reply] =
        Post(social::kAppRequestsPath, {{"message", "Join our game-Tarvello!!"}, {"title", "Invite"}}, who.ticket);
    return {status, status == 200 ? reply["data"] : reply};
  }
  // Counts by the recipient's network id, not by a player id. COUNT always gives one row, so the
  // first cell is there even when nothing matches.
  int Requests(const std::string& recipient) {
    int count = 0;
    backend_->database().Run([&](platform::backend::Database::Statements& sql) {
      count = static_cast<int>(std::get<std::int64_t>(
          sql.Execute("SELECT COUNT(*) FROM app_requests WHERE recipient = ?1", {recipient})[0][0]));
      return true;
    });
    return count;
  }
  // Grows over every start in a test, so a test that starts more than once clears it in between.
  std::string logged_;
};

TEST_F(SocialNetworkModuleTest, MeListsTheFriendsWhoPlayAndAnInvitationReachesTheOthers) {
  // Ana's friends are 12, 13 and 14: the pair "13","11" counts for her although she is named
  // second, and "12","13" is not hers. Of the bad entries, "x15" is not numeric, 99 is no listed
  // user, and the last pair has a single id.
  StartWithNetwork(R"({"users":[
      {"id":"11","first_name":"Ana","last_name":"Lima","gender":"female","age_range":{"min":21}},
      {"id":"12","first_name":"Ben","last_name":"Okafor"},
      {"id":"13","first_name":"Cleo","last_name":"Sato"},
      {"id":"14","first_name":"Dev","last_name":"Rao"},
      {"id":"x15","first_name":"Bad"}],
    "friends":[["11","12"],["13","11"],["11","14"],["12","13"],["11","99"],["11"]]})");
  EXPECT_NE(logged_.find("a user without a numeric id is left out"), std::string::npos) << logged_;
  EXPECT_NE(logged_.find("a friendship names an unknown user"), std::string::npos) << logged_;

  const Login ana = LogIn("ana's phone");
  const Login ben = LogIn("ben's phone");
  auto [status, me] = Me(ana, "11");
  ASSERT_EQ(status, 200) << me.dump();
  EXPECT_EQ(me["id"], "11");
  EXPECT_EQ(me["name"], "Ana Lima");
  EXPECT_EQ(me["gender"], "female");
  EXPECT_EQ(me["age_range"]["min"], 21);
  // With no friend playing the key is absent; it is not an empty list.
  EXPECT_FALSE(me.contains("friends")) << "none of Ana's friends plays yet: " << me.dump();

  ASSERT_EQ(Me(ben, "12").first, 200);
  // Ben's own call just before made him a user who plays. Asking again shows that the list is
  // worked out at each call, with only his id and name in it.
  EXPECT_EQ(Me(ana, "11").second["friends"]["data"], json::parse(R"([{"id":"12","name":"Ben Okafor"}])"));

  auto [invited, request] = Invite(ana);
  ASSERT_EQ(invited, 200) << request.dump();
  // Her friends 12, 13 and 14 without Ben, who plays by now, leave "13,14".
  EXPECT_EQ(request["to"], "13,14") << "only the friends who do not play are invited";
  EXPECT_EQ(Requests("13"), 1);
  EXPECT_EQ(Requests("12"), 0);

  // Errors: another player's network user, an unknown or malformed id, an
  // invitation before the network log-in.
  const Login eve = LogIn("eve's phone");
  // User 11 is already Ana's, so 409; 77 is well formed but not in the file, so 404; a text that
  // is not a number, or is empty, gets 400.
  const std::pair<std::string, int> refused[] = {{"11", 409}, {"77", 404}, {"abc", 400}, {"", 400}};
  for (const auto& [id, code] : refused) EXPECT_EQ(Me(eve, id).first, code) << id;
  // None of the refused attempts bound Eve to a network user, so she has no friends list to invite
  // from.
  EXPECT_EQ(Invite(eve).first, 403);
  EXPECT_EQ(Me(ana, "11").first, 200) << "the player who named a user first keeps it";
}

TEST_F(SocialNetworkModuleTest, WithoutAReadableNetworkFileTheNetworkHasNobody) {
  // An empty file, JSON that is not an object, and an object without users. The back end has to
  // start with each of them, as StartWithNetwork asserts.
  for (const char* text : {"", "[1,2]", R"({"friends":[]})"}) {
    StartWithNetwork(text);
    EXPECT_NE(logged_.find("the network has nobody"), std::string::npos) << text;
    // The data folder lives through the loop, so the device name carries the text to get a new
    // player each round.
    EXPECT_EQ(Me(LogIn(std::string("phone ") + text), "11").first, 404) << text;
    // Without this the first round's warning would satisfy the check in the later ones.
    logged_.clear();
  }
}

TEST_F(SocialNetworkModuleTest, ScoresAreKeptPerUserAndAnsweredForTheCallersFriendsOnly) {
  StartWithNetwork(R"({"users":[
      {"id":"11","first_name":"Ana","last_name":"Lima"},
      {"id":"12","first_name":"Ben","last_name":"Okafor","picture":"https://pictures.example/12.png"},
      {"id":"13","first_name":"Cleo","last_name":"Sato"},
      {"id":"14","first_name":"Dev","last_name":"Rao"}],
    "friends":[["11","12"],["11","13"]]})");
  const Login ana = LogIn("ana's phone");
  const Login ben = LogIn("ben's phone");
  const Login cleo = LogIn("cleo's phone");
  const Login dev = LogIn("dev's phone");
  EXPECT_EQ(Post(social::kScoresPath, {{"score", "1003020045"}}, ben.ticket).first, 403) << "before the network log-in";
  // The first pair fixes the element type for the rest of the list. Dev logs in to the network
  // too, so that his absence from the answer below can only come from not being Ana's friend.
  for (const auto& [who, id] : {std::pair{ana, "11"}, {ben, "12"}, {cleo, "13"}, {dev, "14"}})
    ASSERT_EQ(Me(who, id).first, 200) << id;

  // A score is a text of exactly ten digits: these have nine digits, eleven digits, a letter among
  // ten characters, and nothing.
  for (const char* bad : {"100302004", "10030200451", "10030x0045", ""})
    EXPECT_EQ(Post(social::kScoresPath, {{"score", bad}}, ben.ticket).first, 400) << bad;
  EXPECT_EQ(Post(social::kScoresPath, {{"score", "1003020045"}}, ben.ticket).first, 200);
  EXPECT_EQ(Post(social::kScoresPath, {{"score", "1105030060"}}, ben.ticket).first, 200) << "a later score replaces it";
  // The highest score of all belongs to a stranger, so an answer that listed everyone's scores
  // would show it.
  EXPECT_EQ(Post(social::kScoresPath, {{"score", "1201010001"}}, dev.ticket).first, 200);

  auto [status, reply] = Post(social::kFriendScoresPath, json::object(), ana.ticket);
  ASSERT_EQ(status, 200) << reply.dump();
  // A friend without a score has no "scores" key, and one without a picture has an empty url. Ana
  // herself is not in the list.
  EXPECT_EQ(reply["data"]["data"], json::parse(R"([
      {"id":"12","first_name":"Ben","last_name":"Okafor","picture":{"data":{"url":"https://pictures.example/12.png"}},
       "scores":{"data":[{"score":"1105030060"}]}},
      {"id":"13","first_name":"Cleo","last_name":"Sato","picture":{"data":{"url":""}}}])"))
      << "Dev is no friend of Ana's; Cleo has no score";
}

}  // namespace

namespace {

// The network's people have their pictures on this server: a friend with no
// secure address of its own is given this server's picture of it, which
// anyone may fetch, and only a network user has one.
TEST_F(SocialNetworkModuleTest, AFriendsPictureIsThisServersPictureOfHimUnlessHeHasASecureOne) {
  fs::create_directories(temp_ / "content" / social::kPicturesFolder);
  // The hex escape ends at the P, which is no hex digit, so each file starts with byte 0x89 and
  // "PNG". Two pictures serve several users, and the server chooses which one a user gets.
  for (const std::string name : {"Friend_1", "Friend_2"})
    std::ofstream(temp_ / "content" / social::kPicturesFolder / (name + ".png"), std::ios::binary)
        << "\x89PNG picture of " << name;
  StartWithNetwork(R"({"users":[
      {"id":"11","first_name":"Ana","last_name":"Lima"},
      {"id":"12","first_name":"Ben","last_name":"Okafor","picture":"https://pictures.example/12.png"},
      {"id":"13","first_name":"Cleo","last_name":"Sato","picture":"http://pictures.example/13.png"},
      {"id":"14","first_name":"Dev","last_name":"Rao"}],
    "friends":[["11","12"],["11","13"],["11","14"]]})");
  const Login ana = LogIn("ana's phone");
  for (const auto& [who, id] : {std::pair{ana, "11"},
                                {LogIn("ben's phone"), "12"},
                                {LogIn("cleo's phone"), "13"},
                                {LogIn("dev's phone"), "14"}})
    ASSERT_EQ(Me(who, id).first, 200) << id;
  auto [status, reply] = Post(social::kFriendScoresPath, json::object(), ana.ticket);
  ASSERT_EQ(status, 200) << reply.dump();
  const std::string base = "http://127.0.0.1:" + std::to_string(backend_->port()) + "/";
  std::vector<std::string> addresses;
  for (const json& f : reply["data"]["data"]) addresses.push_back(f["picture"]["data"]["url"].get<std::string>());
  // Ben's https address is passed on; Cleo's plain http address and Dev's missing one are both
  // replaced by this server's, built from the network id.
  EXPECT_EQ(addresses, (std::vector<std::string>{"https://pictures.example/12.png", base + "Social/Pictures/13.png",
                                                 base + "Social/Pictures/14.png"}));

  // Fetched without a session, the same picture for the same user each time.
  auto picture = client_->Get("/Social/Pictures/14.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  // A match at position 0 tests the beginning only, since either of the two files may be the one
  // chosen.
  EXPECT_EQ(picture->body.rfind("\x89PNG picture of Friend_", 0), 0u) << picture->body;
  EXPECT_EQ(client_->Get("/Social/Pictures/14.png")->body, picture->body);
  // An unknown user, an id that is not a number, a wrong extension, no extension and no id at all:
  // each must get a real 404 answer, not a dropped connection.
  for (const char* path : {"/Social/Pictures/99.png", "/Social/Pictures/x14.png", "/Social/Pictures/14.jpg",
                           "/Social/Pictures/14", "/Social/Pictures/.png"}) {
    auto none = client_->Get(path);
    ASSERT_TRUE(none) << path;
    EXPECT_EQ(none->status, 404) << path;
  }
}

TEST_F(SocialNetworkModuleTest, WithoutPicturesTheServerSaysSoAndGivesNoAddress) {
  StartWithNetwork(R"({"users":[{"id":"11","first_name":"Ana"}]})");
  EXPECT_NE(logged_.find("no pictures under Social/Pictures"), std::string::npos) << logged_;
  // User 11 is in the file, so the 404 comes from the missing pictures and not from an unknown
  // user.
  auto none = client_->Get("/Social/Pictures/11.png");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->status, 404);
}

}  // namespace
