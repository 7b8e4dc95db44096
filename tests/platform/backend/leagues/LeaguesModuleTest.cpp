// The leagues module of the back end over real HTTP on a scripted clock: the
// entity token after the login, the six league functions in their reply
// shapes, the caller taken from the session, the bounds on posted stars and
// names, and the week's end with its one report per player.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/leagues/LeaguesModule.h"
#include "platform/backend/modules/Modules.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::backend::Backend;
namespace accounts = platform::backend::accounts;
namespace leagues = platform::backend::leagues;

// Wednesday 2027-01-06 12:00 UTC.
constexpr std::int64_t kWednesday = 1799323200;
// Seconds in a day, the unit of the scripted clock. The replies give league times in milliseconds,
// so a week is 7 * kDay on the clock but 7 * kDay * 1000 = 604800000 in a startTime.
constexpr std::int64_t kDay = 24 * 3600;

// One signed-in caller. The tests find a player on boards and in reports by id, but the back end
// tells callers apart by entityToken, which is sent as the bearer token.
struct Player {
  std::string id;
  std::string entityToken;
};

// Runs a real back end on a free local port over a throwaway folder. Time moves only when a test
// changes now_, and the week ends when a league function is next called after that, so tests that
// cross a week must make such a call before they look at its effects.
class LeaguesModuleTest : public ::testing::Test {
 protected:
  // The league table and the word list are written before Restart, so the back end finds both when
  // it starts. A fatal failure here makes gtest skip the test body.
  void SetUp() override {
    std::random_device rd;
    // Two random draws name the folder, so that test processes running side by side do not share
    // data.
    temp_ = fs::temp_directory_path() / ("tarvello-leagues-" + std::to_string(rd()) + std::to_string(rd()));
    const fs::path served = temp_ / "content" / leagues::kLeagueDataFolder / "V_1.0";
    fs::create_directories(served);
    // Small buckets so that a week's end shows promotion and demotion.
    std::ofstream(served / "LeagueData.txt") << R"({"LeagueData": [
      {"LeagueNo":1,"LeagueName":"Bronze","EntryQuestAmount":10,"BucketSize":4,"TopPromoteCount":1,"BottomDemoteCount":0},
      {"LeagueNo":2,"LeagueName":"Silver","EntryQuestAmount":15,"BucketSize":4,"TopPromoteCount":1,"BottomDemoteCount":1},
      {"LeagueNo":3,"LeagueName":"Gold","EntryQuestAmount":20,"BucketSize":4,"TopPromoteCount":0,"BottomDemoteCount":1}]})";
    // The packaged word list beside the content folder, ending in a blank
    // line and a line of a carriage return.
    const fs::path words = temp_ / leagues::kWordListFile;
    // The list's path may hold folders of its own, and an ofstream does not create them.
    fs::create_directories(words.parent_path());
    // The first word has capitals, a trailing blank and a carriage return, so it matches "Badger"
    // only if the reader trims it and ignores case. The last line is empty once trimmed; kept as a
    // word it would be found in every name, and "Bard" could not be accepted.
    std::ofstream(words) << "BAD \r\nrude\n\r\n";
    Restart();
  }
  // A back end on the same data folder (a new one the first time).
  void Restart() {
    // The old back end must be gone before the new one opens the same data folder. Assigning the
    // new one straight away would build it first and destroy the old one afterwards, leaving both
    // on the folder for a moment.
    client_.reset();
    backend_.reset();
    backend_ = std::make_unique<Backend>(platform::backend::BackendSettings{
        .contentRoot = (temp_ / "content").string(),
        .dataFolder = (temp_ / "data").string(),
        .modules = platform::backend::Modules({.nowUnixSeconds = [this] { return now_.load(); }})});
    // Port 0 asks for any free port, so the client has to read the real one from port(). A failure
    // returns from Restart alone, so a test that calls it midway goes on with client_ still null.
    ASSERT_GT(backend_->Start(0), 0) << backend_->lastError();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
  }
  // The back end goes first, so that none of its files are in use when the folder is removed. With
  // the error code, a failed removal does not throw and leaves the test's result as it was.
  void TearDown() override {
    backend_.reset();
    std::error_code ec;
    fs::remove_all(temp_, ec);
  }
  // An empty token sends no Authorization header at all, which is how the 401 test asks. The body
  // of the reply comes back parsed.
  std::pair<int, json> Post(const std::string& path, const json& body, const std::string& token = {}) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    auto res = client_->Post(path, headers, body.dump(), "application/json");
    // Status 0 stands for no HTTP reply at all, so a lost connection fails a status check instead
    // of dereferencing an empty result.
    if (!res) return {0, json()};
    // With exceptions off, a body that is not JSON becomes a discarded value, and the status can
    // still be checked.
    return {res->status, json::parse(res->body, nullptr, false)};
  }
  // Signs in in two steps: the login gives a session ticket, and the ticket as bearer buys the
  // entity token that the league functions are called with. Both steps must name the same player
  // id.
  Player SignIn(const std::string& device) {
    auto [status, login] = Post(accounts::kLoginPath, {{"TitleId", "TRV"}, {"AndroidDeviceId", device}});
    EXPECT_EQ(status, 200) << login.dump();
    // If the login was refused there is no text here and the conversion throws, which ends the
    // test at the cause.
    const std::string ticket = login["data"]["SessionTicket"];
    auto [tokenStatus, token] = Post(leagues::kEntityTokenPath, json::object(), ticket);
    EXPECT_EQ(tokenStatus, 200) << token.dump();
    EXPECT_EQ(token["data"]["Entity"]["Id"], login["data"]["PlayFabId"]);
    EXPECT_EQ(token["data"]["Entity"]["Type"], "title_player_account");
    return {login["data"]["PlayFabId"], token["data"]["EntityToken"]};
  }
  // The function's whole "data" envelope.
  json Execute(const Player& who, const std::string& function, const json& parameters = json::object()) {
    // The body names the caller's own id as a real client would. Another player's id can be put in
    // the parameters, as the test of the session's player does.
    auto [status, reply] = Post(leagues::kExecuteFunctionPath,
                                {{"Entity", {{"Id", who.id}, {"Type", "title_player_account"}}},
                                 {"FunctionName", function},
                                 {"FunctionParameter", parameters},
                                 {"GeneratePlayStreamEvent", true}},
                                who.entityToken);
    // A refused or unknown function still answers HTTP 200; the refusal is inside the envelope.
    // This check therefore holds for the error cases too.
    EXPECT_EQ(status, 200) << reply.dump();
    return reply["data"];
  }
  // Takes the function's own answer out of the envelope. A function's refusal is in it as "Error",
  // while an error of the execution itself lies beside it and would be lost here; the result is
  // then null.
  json Result(const Player& who, const std::string& function, const json& parameters = json::object()) {
    return Execute(who, function, parameters)["FunctionResult"];
  }
  // Returns a pointer into the board passed in, or nullptr when the player is not on it. With a
  // temporary board, as in (*EntryOf(Result(...), id))["score"], the pointer holds only until the
  // end of that statement, so it must not be stored.
  static const json* EntryOf(const json& board, const std::string& player) {
    for (const json& entry : board["data"]["leaderboard"])
      if (entry["playerId"] == player) return &entry;
    return nullptr;
  }
  // Reads the player's inbox through the accounts route and calls no league function, so looking
  // at the gifts does not end a week that is over.
  json Gifts(const Player& who) {
    auto [status, reply] = Post(accounts::kGetUserDataPath, {{"Keys", {accounts::kInboxKey}}}, who.entityToken);
    EXPECT_EQ(status, 200);
    // The stored value is text that itself holds JSON, so it is parsed a second time to reach the
    // list of gifts.
    return json::parse(reply["data"]["Data"][accounts::kInboxKey]["Value"].get<std::string>())["Gifts"];
  }

  fs::path temp_;
  // Atomic because the back end may read the clock on its server threads while the test moves it.
  // It is declared before backend_, so it outlives the back end whose clock function reads it.
  std::atomic<std::int64_t> now_{kWednesday};
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

// Both routes are asked without a token: neither the exchange for an entity token nor a function
// call gets past 401.
TEST_F(LeaguesModuleTest, WithoutASessionNothingAnswers) {
  EXPECT_EQ(Post(leagues::kEntityTokenPath, json::object()).first, 401);
  EXPECT_EQ(Post(leagues::kExecuteFunctionPath, {{"FunctionName", "GetLeaderboard"}}).first, 401);
}

TEST_F(LeaguesModuleTest, StatusIsTheRunningWeekOnTheBackEndsClock) {
  // The clock starts 302400 seconds, three and a half days, after the week's start at 1799020800.
  // Adding 7 * kDay therefore lands in the middle of the next week, well away from either edge.
  const Player chef = SignIn("device-a");
  const json status = Result(chef, "GetLeaderboardStatus");
  EXPECT_TRUE(status["isSuccess"]);
  EXPECT_EQ(status["data"]["status"], 1);
  // Monday 2027-01-04 00:00 to Monday 2027-01-11 00:00 UTC, in milliseconds.
  EXPECT_EQ(status["data"]["startTime"], 1799020800000LL);
  // The end is the start plus 604800000 ms, so it is also the moment at which the next week
  // starts.
  EXPECT_EQ(status["data"]["endTime"], 1799625600000LL);
}

TEST_F(LeaguesModuleTest, PlayerJoinsABucketFilledWithBotsAndPostsStars) {
  const Player chef = SignIn("device-a");
  const json info = Result(chef, "GetPlayerInfo");
  EXPECT_EQ(info["data"]["playerInfo"]["playerId"], chef.id);
  EXPECT_EQ(info["data"]["leagueInfo"]["id"], 1);
  // The count is the table's BucketSize of 4 although one player has signed in; the other three
  // places are bots.
  EXPECT_EQ(info["data"]["bucketInfo"]["aaayerCount"], 4);

  const json board = Result(chef, "GetLeaderboard");
  // Fatal, because the loop below indexes four entries.
  ASSERT_EQ(board["data"]["leaderboard"].size(), 4u);
  EXPECT_EQ(board["data"]["leagueProfile"]["leagueId"], 1);
  EXPECT_EQ(board["data"]["leagueProfile"]["bucketId"], info["data"]["bucketInfo"]["id"]);
  // Positions on the board count from 0, unlike the rank in the week's report, where the best
  // player has 1.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(board["data"]["leaderboard"][i]["position"], i);

  // The entry quest's 10 stars ride with one level's: 11 is within bounds.
  const json posted = Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"value", 11}});
  ASSERT_TRUE(posted["isSuccess"]) << posted.dump();
  ASSERT_NE(EntryOf(posted, chef.id), nullptr);
  EXPECT_EQ((*EntryOf(posted, chef.id))["score"], 11);
  // Posts add to the week's score and do not replace it: 11 + 3 = 14.
  Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"value", 3}});
  EXPECT_EQ((*EntryOf(Result(chef, "GetLeaderboard"), chef.id))["score"], 14);
}

// Every player of a bucket has a thumbnail at "<playerId>.png", one of the
// placeholder pictures, the same at each ask, with no session needed (the
// cloud folder is public); an id no bucket holds, an id of other characters
// or another file's name has none.
TEST_F(LeaguesModuleTest, ThePlayersOfABucketHaveAPlaceholderThumbnailByTheirId) {
  const fs::path pictures = temp_ / "content" / leagues::kPlaceholderImagesFolder;
  fs::create_directories(pictures);
  for (const char* name : {"Player_1", "Player_2", "Player_3"})
    std::ofstream(pictures / (std::string(name) + ".png")) << name;
  // SetUp has already started a back end without these pictures; this one starts with them in
  // place.
  Restart();
  const Player chef = SignIn("device-a");
  // Asking for the board puts the player in a bucket and fills it with bots, and only ids held by
  // a bucket have a picture.
  const json board = Result(chef, "GetLeaderboard");
  ASSERT_EQ(board["data"]["leaderboard"].size(), 4u);
  // A plain GET with no Authorization header, which is what shows that no session is needed.
  const auto thumbnail = [this](const std::string& file) {
    return client_->Get("/LeaguesLeaderboard/PlayerImages/" + file);
  };
  for (const json& entry : board["data"]["leaderboard"]) {
    const std::string id = entry["playerId"];
    SCOPED_TRACE(id);
    auto first = thumbnail(id + ".png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->get_header_value("Content-Type"), "image/png");
    // Each picture file holds its own name, so a body that starts with "Player_" proves that one
    // of the three was served. The check below compares whole bodies to see that the choice does
    // not change.
    EXPECT_EQ(first->body.rfind("Player_", 0), 0u) << first->body;
    auto again = thumbnail(id + ".png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, first->body) << "the same picture at each ask";
  }
  // In turn: an id in no bucket, a real id with another extension, a real id with none, an encoded
  // blank, an encoded step to the parent folder, and an id of 65 characters.
  for (const std::string& file : {std::string("nobody.png"), chef.id + ".txt", chef.id, std::string("a%20b.png"),
                                  std::string("..%2Fsecret.png"), std::string(65, 'a') + ".png"}) {
    SCOPED_TRACE(file);
    auto res = thumbnail(file);
    ASSERT_TRUE(res);
    // Either status will do, since a path may be refused as malformed or simply not found; what
    // counts is that no picture comes back.
    EXPECT_TRUE(res->status == 404 || res->status == 400) << res->status;
    EXPECT_EQ(res->body.find("Player_"), std::string::npos) << "no picture";
  }
}

TEST_F(LeaguesModuleTest, TheCallerIsTheSessionsPlayerNotTheOneNamed) {
  const Player chef = SignIn("device-a");
  const Player rival = SignIn("device-b");
  // Puts the rival in a bucket first, so there is an entry for the forged post to land on if the
  // named id were believed.
  Result(rival, "GetPlayerInfo");
  // The stars carry the rival's id but the sender's token, and the token decides: 3 goes to the
  // sender and the rival stays at 0.
  Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"playerId", rival.id}, {"value", 3}});
  const json board = Result(rival, "GetLeaderboard");
  ASSERT_NE(EntryOf(board, rival.id), nullptr);
  EXPECT_EQ((*EntryOf(board, rival.id))["score"], 0);
  // Found on the rival's board, so the two players share a bucket and the scores are read from one
  // reply.
  ASSERT_NE(EntryOf(board, chef.id), nullptr);
  EXPECT_EQ((*EntryOf(board, chef.id))["score"], 3);
}

// A normal level gives at most 3 stars and the first league's entry quest 10, and a post without
// "levels" counts as one level. The bound is then 3 + 10 = 13 for one level and 2 * 3 + 10 = 16
// for two.
TEST_F(LeaguesModuleTest, PostedStarsAreBoundedByTheLevelsTheyCameFrom) {
  const Player chef = SignIn("device-a");
  struct Case {
    const char* what;
    json parameters;
    const char* refusal;  // nullptr: the stars count
  };
  // The cases run in order for one player and the accepted stars add up, so a new accepted case
  // changes the final score as well.
  const Case cases[] = {
      {"one level with the entry quest", {{"value", 13}}, nullptr},
      {"more than one level and the quest give", {{"value", 14}}, "ValueOutOfBounds"},
      {"two levels", {{"value", 16}, {"levels", 2}}, nullptr},
      {"a carnival level while its league is off", {{"value", 3 + 10 + 1}, {"carnivalLevels", 1}}, "ValueOutOfBounds"},
      {"negative stars", {{"value", -1}}, "ValueOutOfBounds"},
      {"stars as text", {{"value", "3"}}, "ValueOutOfBounds"},
      {"no stars", json::object(), "ValueOutOfBounds"},
      {"too many levels", {{"value", 3}, {"levels", 51}}, "InvalidLevelCount"},
      {"levels as text", {{"value", 3}, {"levels", "2"}}, "InvalidLevelCount"},
  };
  std::int64_t expected = 0;
  for (const Case& c : cases) {
    const json result = Result(chef, "UpdatePlayerStatisticToLeaderboard", c.parameters);
    if (!c.refusal) {
      // A refusal has no "isSuccess"; value() then gives false, where indexing a const json by a
      // missing key is not allowed.
      EXPECT_TRUE(result.value("isSuccess", false)) << c.what << ": " << result.dump();
      expected += c.parameters["value"].get<std::int64_t>();
    } else {
      EXPECT_EQ(result["Error"], c.refusal) << c.what << ": " << result.dump();
    }
  }
  // Accepted are 13 and 16, so the score must be 29. A refused post that still left stars behind
  // would show here.
  EXPECT_EQ((*EntryOf(Result(chef, "GetLeaderboard"), chef.id))["score"], expected);
}

TEST_F(LeaguesModuleTest, CarnivalLevelsGiveWhatTheServedCarnivalRecordSays) {
  const Player chef = SignIn("device-a");
  // Written straight to the database with the back end running; the next post already follows it,
  // without a restart.
  platform::backend::remoteconfig::SetValue(
      backend_->database(), leagues::kCarnivalRecordKey,
      R"({"enableFeature":true,"starsPerLevel":8,"carnivalChallengeRewardStar":20})");
  // The bound with this record is 3 for the level, 10 for the quest, 8 for the carnival level and
  // 20 for the challenge, 41 in all. The post of 42 is refused, and the 41 below is accepted.
  const json over =
      Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"value", 3 + 10 + 8 + 20 + 1}, {"carnivalLevels", 1}});
  EXPECT_EQ(over["Error"], "ValueOutOfBounds");
  const json most =
      Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"value", 3 + 10 + 8 + 20}, {"carnivalLevels", 1}});
  EXPECT_TRUE(most.value("isSuccess", false)) << most.dump();
  platform::backend::remoteconfig::SetValue(backend_->database(), leagues::kCarnivalRecordKey, "not a record");
  // An unreadable record counts as no carnival: the carnival level adds nothing, the bound falls
  // back to 13, and 14 is refused.
  EXPECT_EQ(Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"value", 14}, {"carnivalLevels", 1}})["Error"],
            "ValueOutOfBounds");
}

TEST_F(LeaguesModuleTest, DisplayNamesAreTrimmedAndChecked) {
  const Player chef = SignIn("device-a");
  struct Case {
    json name;
    const char* kept;  // nullptr: refused
  };
  // "   ab   " is eight characters as sent but two once trimmed, so the length must be checked
  // after trimming. The number 42 shows that a name which is not text is refused as well.
  const Case cases[] = {
      {"  Ada Lovelace  ", "Ada Lovelace"}, {"chef_42", "chef_42"},   {"ab", nullptr},           {"   ab   ", nullptr},
      {"a-very-long-name-x", nullptr},      {"<b>bold</b>", nullptr}, {"Robert'); --", nullptr}, {42, nullptr},
  };
  for (const Case& c : cases) {
    const json result = Result(chef, "UpdatePlayerProfileToLeaderboard", {{"displayName", c.name}});
    if (c.kept)
      EXPECT_EQ(result["data"]["displayName"], c.kept) << c.name.dump();
    else
      EXPECT_EQ(result["Error"], "InvalidDisplayName") << c.name.dump();
  }
  // "chef_42" is the last name accepted, and the refused ones after it must not have replaced it.
  EXPECT_EQ((*EntryOf(Result(chef, "GetLeaderboard"), chef.id))["displayName"], "chef_42");
}

TEST_F(LeaguesModuleTest, DisplayNamesWithABannedWordAreRefusedWhateverTheClientChecked) {
  const Player chef = SignIn("device-a");
  // "Bard" contains neither banned word and goes first, so that there is an accepted name for the
  // refused ones to leave alone.
  ASSERT_EQ(Result(chef, "UpdatePlayerProfileToLeaderboard", {{"displayName", "Bard"}})["data"]["displayName"], "Bard");
  // A banned word counts wherever it stands and in any case: at the start of a longer word,
  // between other characters, in capitals after blanks, or as the last word.
  for (const char* name : {"Badger", "mybad123", "  RUDE chef", "so bad"})
    EXPECT_EQ(Result(chef, "UpdatePlayerProfileToLeaderboard", {{"displayName", name}})["Error"], "InvalidDisplayName")
        << name;
  // The refused names left the accepted one on the board.
  EXPECT_EQ((*EntryOf(Result(chef, "GetLeaderboard"), chef.id))["displayName"], "Bard");
}

TEST_F(LeaguesModuleTest, AnUnknownFunctionIsAnExecutionError) {
  const Player chef = SignIn("device-a");
  // Execute and not Result, because this error lies in the envelope beside the place of the
  // function's result.
  const json data = Execute(chef, "GenerateLeagueBucketData");
  EXPECT_FALSE(data.contains("FunctionResult"));
  EXPECT_EQ(data["Error"]["Error"], "CloudScriptFunctionNotFound");
}

TEST_F(LeaguesModuleTest, TheWeeksEndMovesPlayersAndSendsOneReportEach) {
  // Four players fill one bucket of four in the first league: the first goes
  // up, nobody goes down from the first league.
  std::vector<Player> chefs;
  for (int i = 0; i < 4; ++i) chefs.push_back(SignIn("device-" + std::to_string(i)));
  // Scores of 0, 3, 6 and 9 leave no ties. Even 9 is short of the entry quest's 10, so no entry
  // gift arrives and the inbox sizes below count week reports alone.
  for (int i = 0; i < 4; ++i) Result(chefs[i], "UpdatePlayerStatisticToLeaderboard", {{"value", 3 * i}});
  // Read before the clock moves, because the report must name the bucket of the ended week and not
  // the new one.
  const std::int64_t bucket = Result(chefs[0], "GetLeaderboard")["data"]["leagueProfile"]["bucketId"];
  for (const Player& chef : chefs) EXPECT_EQ(Gifts(chef).size(), 0u);

  now_ += 7 * kDay;
  // One player's call ends the week for all four, as the reports of the two who do not call show.
  Result(chefs[0], "GetLeaderboardStatus");
  Result(chefs[1], "GetLeaderboardStatus");  // a second call ends nothing again
  for (int i = 0; i < 4; ++i) {
    const json gifts = Gifts(chefs[i]);
    ASSERT_EQ(gifts.size(), 1u) << i;
    const json& report = gifts[0]["report"];
    EXPECT_EQ(gifts[0]["giftSource"], leagues::kRewardGiftSource);
    EXPECT_EQ(report["playerId"], chefs[i].id);
    EXPECT_EQ(report["bucketId"], bucket);
    // Ranks count from 1 with the best score first: the player with 9 stars has rank 1 and the one
    // with 0 has rank 4.
    EXPECT_EQ(report["rank"], 4 - i);
    EXPECT_EQ(report["score"], 3 * i);
    EXPECT_EQ(report["currentLeagueId"], 1);
    // The first league's TopPromoteCount is 1 and its BottomDemoteCount 0, so the best player goes
    // to league 2 and the last one stays in league 1.
    EXPECT_EQ(report["nextLeagueId"], i == 3 ? 2 : 1);
    EXPECT_EQ(report["leagueStartTime"], 1799020800000LL);
    // The report carries ranks and leagues but no amounts of currency.
    EXPECT_FALSE(report.contains("Gems") || report.contains("Coins") || gifts[0].contains("amount"));
  }
  EXPECT_EQ(Result(chefs[3], "GetPlayerInfo")["data"]["leagueInfo"]["id"], 2);
  EXPECT_EQ(Result(chefs[0], "GetPlayerInfo")["data"]["leagueInfo"]["id"], 1);
  // A restart keeps the leagues and ends no week twice.
  Restart();
  EXPECT_EQ(Result(chefs[3], "GetPlayerInfo")["data"]["leagueInfo"]["id"], 2);
  EXPECT_EQ(Gifts(chefs[3]).size(), 1u);
  // The new week's bucket starts from nothing.
  EXPECT_EQ((*EntryOf(Result(chefs[3], "GetLeaderboard"), chefs[3].id))["score"], 0);
}

// The entry reward is the back end's to give: a gift when the posted stars
// complete the week's entry quest and the posted levels could have given them.
TEST_F(LeaguesModuleTest, TheEntryQuestsRewardIsOneGiftAWeekWhenThePostedLevelsCompleteIt) {
  const Player chef = SignIn("device-a");
  const Player cheat = SignIn("device-b");
  // Picks the entry rewards by gift name, since the week's reports arrive in the same inbox and
  // would be counted too.
  const auto entryGifts = [this](const Player& who) {
    json found = json::array();
    for (const json& gift : Gifts(who))
      if (gift.value("giftName", "") == leagues::kEntryRewardGiftName) found.push_back(gift);
    return found;
  };
  struct Step {
    const char* what;
    const Player& who;
    json parameters;
    std::size_t gifts;  // the player's entry gifts after the step
  };
  // Two conditions must both hold: the week's stars reach the quest's 10, and the posted levels at
  // 3 stars each could have given them. Three levels make 9; the fourth makes 12 and brings 12
  // stars, so the gift comes. Thirteen stars on one level pass the post's bound, but one or two
  // levels explain only 3 or 6.
  const Step steps[] = {
      {"three levels fill nine of the quest's ten stars, posting none", chef, {{"value", 0}}, 0},
      {"", chef, {{"value", 0}}, 0},
      {"", chef, {{"value", 0}}, 0},
      {"the fourth level completes it and carries its stars", chef, {{"value", 12}}, 1},
      {"a later post of the week", chef, {{"value", 3}}, 1},
      {"a quest only the device saw: ten stars riding on one level", cheat, {{"value", 13}}, 0},
      {"its next level still leaves the levels short of the quest", cheat, {{"value", 3}}, 0},
  };
  for (const Step& step : steps) {
    const json result = Result(step.who, "UpdatePlayerStatisticToLeaderboard", step.parameters);
    ASSERT_TRUE(result.value("isSuccess", false)) << step.what << ": " << result.dump();
    EXPECT_EQ(entryGifts(step.who).size(), step.gifts) << step.what;
  }
  const json gift = entryGifts(chef)[0];
  EXPECT_EQ(gift["giftSource"], leagues::kRewardGiftSource);
  EXPECT_EQ(gift["entry"]["playerId"], chef.id);
  EXPECT_EQ(gift["entry"]["leagueId"], 1);
  EXPECT_EQ(gift["entry"]["leagueStartTime"], 1799020800000LL);
  EXPECT_FALSE(gift["entry"].contains("Gems") || gift.contains("amount")) << "the client pays from its league row";

  // A restart keeps what was sent; the next week's quest earns a new gift.
  Restart();
  // The quest stays complete after the restart, so this post would earn a second gift if the first
  // had not been stored as sent.
  Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"value", 3}});
  EXPECT_EQ(entryGifts(chef).size(), 1u);
  now_ += 7 * kDay;
  // Five levels fill the quest of either league the week's end left it in.
  Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"value", 0}, {"levels", 5}});
  EXPECT_EQ(entryGifts(chef).size(), 1u);
  const json league = Result(chef, "GetPlayerInfo")["data"]["leagueInfo"]["id"];
  // One level plus the quest is also the most a post may bring: 13 in the first league, 18 in the
  // second.
  Result(chef, "UpdatePlayerStatisticToLeaderboard", {{"value", (league == 1 ? 10 : 15) + 3}});
  const json both = entryGifts(chef);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[1]["entry"]["leagueId"], league);
  // The new gift names the second week, whose start is 1799625600000, so the two gifts can be told
  // apart by week.
  EXPECT_EQ(both[1]["entry"]["leagueStartTime"], 1799020800000LL + 7 * kDay * 1000);
}

TEST_F(LeaguesModuleTest, TheLastPlacesOfAHigherLeagueGoDown) {
  // Up to the second league first, then a week at the bottom of it.
  std::vector<Player> chefs;
  for (int i = 0; i < 4; ++i) chefs.push_back(SignIn("device-" + std::to_string(i)));
  Result(chefs[0], "UpdatePlayerStatisticToLeaderboard", {{"value", 13}});
  // Asking for their info puts the other three in the bucket, so the 13 stars compete with three
  // players at 0 and the promotion does not depend on bots.
  for (int i = 1; i < 4; ++i) Result(chefs[i], "GetPlayerInfo");
  now_ += 7 * kDay;
  // This call ends the first week and also places the player in a bucket of the second league for
  // the new week.
  ASSERT_EQ(Result(chefs[0], "GetPlayerInfo")["data"]["leagueInfo"]["id"], 2);
  // Alone among bots that have stars, with none of its own.
  now_ += 7 * kDay;
  // Taken before the call that ends the second week. The inbox already holds the first week's
  // report, so the test counts the difference of one.
  const json gifts = Gifts(chefs[0]);
  Result(chefs[0], "GetLeaderboardStatus");
  const json after = Gifts(chefs[0]);
  ASSERT_EQ(after.size(), gifts.size() + 1);
  // New gifts are added at the end, so the last one is the report of the week just ended.
  EXPECT_EQ(after.back()["report"]["currentLeagueId"], 2);
  EXPECT_EQ(after.back()["report"]["nextLeagueId"], 1);
}

TEST_F(LeaguesModuleTest, OnlyAPlayerAwayThirtyDaysIsDemoted) {
  std::vector<Player> chefs;
  for (int i = 0; i < 4; ++i) chefs.push_back(SignIn("device-" + std::to_string(i)));
  Result(chefs[0], "UpdatePlayerStatisticToLeaderboard", {{"value", 13}});
  for (int i = 1; i < 4; ++i) Result(chefs[i], "GetPlayerInfo");
  now_ += 7 * kDay;
  // The player must stand above the first league, or a demotion would have nothing to show.
  ASSERT_EQ(Result(chefs[0], "GetPlayerInfo")["data"]["leagueInfo"]["id"], 2);
  // The call just before this one was made at the same clock time, so the player is active and
  // keeps the league.
  EXPECT_EQ(Result(chefs[0], "DemoteInactivePlayer")["Error"], "PlayerIsActive");
  now_ += leagues::kInactiveDays * kDay;
  // Asked directly after the jump, with no other call of this player in between that could count
  // as a visit.
  const json demoted = Result(chefs[0], "DemoteInactivePlayer");
  EXPECT_TRUE(demoted["data"]["demoted"]) << demoted.dump();
  EXPECT_EQ(demoted["data"]["leagueId"], 1);
  EXPECT_EQ(Result(chefs[0], "GetPlayerInfo")["data"]["leagueInfo"]["id"], 1);
  // Demotion happens once for an absence: afterwards the player counts as active again, and a
  // repeated call is refused.
  EXPECT_EQ(Result(chefs[0], "DemoteInactivePlayer")["Error"], "PlayerIsActive");
}

}  // namespace
