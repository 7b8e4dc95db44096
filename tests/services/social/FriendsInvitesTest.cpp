// The social network's friend list and invitations over the scripted
// stand-in and a fake network server: the first answer only records the
// friend count; a later one for another user resets the identity; invited
// friends seen in the list leave the pending invitations (an id invited
// twice counts once and leaves entirely) while a short list compares
// nothing; an invitation's recipients are kept, a cancelled or failed one
// keeps nothing, and a player not logged in is logged in first.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/social/SocialNetwork.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/social/SocialTestKit.h"
#include "services/social/network/FacebookManager.h"
#include "services/social/network/NetworkKeys.h"
#include "state/global/Global.h"

namespace {

namespace sdk = platform::social;
using social::network::FacebookManager;
using social::network::kInitialFriendsCount;
using social::network::kInvitationIDs;

// A "/me" answer for user `id` with friends of those ids.
std::string Me(const std::string& id, const std::vector<std::string>& friends) {
  std::string list;
  for (const std::string& f : friends)
    list += std::string(list.empty() ? "" : ",") + R"({"id":")" + f + R"(","name":"F"})";
  return R"({"id":")" + id + R"(","gender":"female","age_range":{"min":21},"friends":{"data":[)" + list + "]}}";
}

class FriendsInvitesTest : public social_kit::SocialTest {
 protected:
  void SetUp() override {
    sdk::ResetForTests();
    SocialTest::SetUp();
    engine().SetService<contracts::Analytics>(recorder);
    sdk::SetScript(sdk::NetworkScript::Succeed);
    service.InitSdk();
    sdk::SetNetworkServer({[this](const std::string& path, sdk::HttpMethod method, const sdk::GraphForm& form,
                                  const std::string&, sdk::GraphDone done) {
                             if (method == sdk::HttpMethod::Post) {
                               posted.push_back(form);
                               return done(sdk::GraphResult{{}, false, R"({"stored":true})"});
                             }
                             const bool scores = path.rfind("me/friends", 0) == 0;
                             (scores ? scorePaths : paths).push_back(path);
                             done(sdk::GraphResult{{}, false, scores ? scoresAnswer : meAnswer});
                           },
                           [this](const sdk::AppRequestArgs& args, const std::string&, sdk::GraphDone done) {
                             invited.push_back(args);
                             done(sdk::GraphResult{{}, false, inviteAnswer});
                           }});
    FacebookManager::friendsNeeded = 2;
  }
  void TearDown() override {
    sdk::ResetForTests();
    FacebookManager::friendsNeeded = 0;
    SocialTest::TearDown();
  }
  FacebookManager& facebook() { return service.facebook(); }
  void LogIn() {
    facebook().CallFBLogin(0);
    ASSERT_TRUE(sdk::IsLoggedIn());
  }

  std::shared_ptr<social_kit::EventRecorder> recorder = std::make_shared<social_kit::EventRecorder>();
  std::string meAnswer = Me(sdk::kDefaultUserId, {});
  std::string inviteAnswer;
  std::string scoresAnswer = R"({"data":[]})";
  std::vector<std::string> paths;
  std::vector<std::string> scorePaths;
  std::vector<sdk::GraphForm> posted;
  std::vector<sdk::AppRequestArgs> invited;
};

TEST_F(FriendsInvitesTest, TheFirstAnswerRecordsTheCountAndAnotherUsersAnswerResetsTheIdentity) {
  meAnswer = Me(sdk::kDefaultUserId, {"21", "22", "23"});
  kInvitationIDs.SetString("21|");
  LogIn();
  ASSERT_EQ(paths.size(), 1u) << "the log-in asks for the friends";
  EXPECT_EQ(paths[0], "/me?fields=id,name,gender,age_range,friends.limit(100)");
  EXPECT_EQ(kInitialFriendsCount.GetInt(), 3);
  EXPECT_EQ(Global::FBFriendsCount(), 3);
  EXPECT_EQ(Global::userFBGender(), "female");
  EXPECT_EQ(Global::UserFBAgeRange()[0], "21");
  EXPECT_EQ(Global::UserFBAgeRange()[1], "null");
  EXPECT_EQ(kInvitationIDs.GetString(), "21|") << "the first answer compares nothing";

  // An answer for another network user: the identity is forgotten and asked again.
  facebook().GetFriendsCallback(Me("999", {"21", "22"}), "");
  EXPECT_EQ(service.userId(), "");
  EXPECT_EQ(paths.size(), 2u);
  EXPECT_EQ(kInitialFriendsCount.GetInt(), 3) << "the answer asked again records the count afresh";
  EXPECT_EQ(kInvitationIDs.GetString(), "21|");
}

TEST_F(FriendsInvitesTest, InvitedFriendsSeenInALongEnoughListLeaveThePendingInvitations) {
  LogIn();
  kInitialFriendsCount.SetInt(1);
  const struct {
    const char* pending;
    std::vector<std::string> friends;
    const char* left;
    int reports;
  } cases[] = {
      {"21|22|23|", {"21", "23", "30"}, "22|", 1},
      {"21|21|", {"21", "30"}, "", 1},
      {"21|", {"21"}, "21|", 0},  // shorter than the two friends needed: nothing compared
      {"", {"21", "30"}, "", 0},
  };
  for (const auto& c : cases) {
    kInvitationIDs.SetString(c.pending);
    const int before = recorder->Count(contracts::AnalyticsEventName::fb_invitee_join);
    facebook().GetFriendsCallback(Me(sdk::kDefaultUserId, c.friends), "");
    EXPECT_EQ(kInvitationIDs.GetString(), c.left) << c.pending;
    EXPECT_EQ(recorder->Count(contracts::AnalyticsEventName::fb_invitee_join) - before, c.reports) << c.pending;
  }
  facebook().GetFriendsCallback("", "The network could not be reached");
  facebook().GetFriendsCallback("not json", "");
  EXPECT_EQ(kInvitationIDs.GetString(), "") << "a failed answer changes nothing";
}

TEST_F(FriendsInvitesTest, AnInvitationKeepsItsRecipientsAndACancelledOrFailedOneKeepsNothing) {
  // Not logged in: the store's invite logs in first, then the dialog opens.
  inviteAnswer = R"({"request":"req-1","to":"31, 32,33"})";
  service.SendAppInvite(true);
  ASSERT_TRUE(sdk::IsLoggedIn());
  ASSERT_EQ(invited.size(), 1u) << "the invitation opens after the log-in";
  EXPECT_EQ(invited[0].filters, std::vector<std::string>{"app_non_users"});
  EXPECT_EQ(invited[0].message, "Join our game-Tarvello!!");
  EXPECT_EQ(kInvitationIDs.GetString(), "31|32|33|");
  EXPECT_EQ(Global::noOfFriendsInvited, 3);
  EXPECT_EQ(Global::noOfInvitesUsed(), 1);
  EXPECT_EQ(recorder->Count(contracts::AnalyticsEventName::fb_invite_send), 1);
  EXPECT_EQ(FacebookManager::PendingInvitations(), (std::vector<std::string>{"31", "32", "33"}));

  for (const sdk::NetworkScript script : {sdk::NetworkScript::Cancel, sdk::NetworkScript::Fail}) {
    sdk::SetScript(script);
    service.SendAppInvite(true);
  }
  EXPECT_EQ(kInvitationIDs.GetString(), "31|32|33|");
  EXPECT_EQ(Global::noOfInvitesUsed(), 1);
  EXPECT_EQ(recorder->Count(contracts::AnalyticsEventName::fb_invite_send), 1);

  // Logged out and not asked to log in: nothing opens.
  sdk::SetScript(sdk::NetworkScript::Succeed);
  sdk::LogOut();
  service.SendAppInvite(false);
  EXPECT_EQ(invited.size(), 1u);
}

// A friend of the scores' answer: its id and its score text (none: no "scores").
std::string Scored(const std::string& id, const char* score) {
  std::string text = R"({"id":")" + id + R"(","first_name":"First)" + id + R"(","last_name":"Last",)" +
                     R"("picture":{"data":{"url":"https://pictures.example/)" + id + R"(.png"}})";
  if (score) text += std::string(R"(,"scores":{"data":[{"score":")") + score + R"("}]})";
  return text + "}";
}

TEST_F(FriendsInvitesTest, FriendsScoresAreDecodedAndSortedOntoTheirStreetsOnceEach) {
  scoresAnswer = R"({"data":[)" + Scored("1", "1003020045") + "," + Scored("2", "100302004") + "," +
                 Scored("3", "10x3020045") + "," + Scored("4", nullptr) + "," + Scored("5", "4503020045") + "," +
                 Scored("6", "3340999123") + "]}";
  LogIn();
  ASSERT_EQ(scorePaths.size(), 1u) << "the friend list asks for the friends' scores";
  EXPECT_EQ(scorePaths[0], "me/friends?fields=scores.fields(score),first_name,last_name,picture");
  EXPECT_TRUE(service.HasFriends());
  const std::vector<contracts::PlayerFbData> first = service.CityFriends(0);
  ASSERT_EQ(first.size(), 1u) << "a 9-character, a non-numeric and a missing score are skipped";
  EXPECT_EQ(first[0].id, "1");
  EXPECT_EQ(first[0].levelReached, 3);
  EXPECT_EQ(first[0].playerLevel, 20);
  EXPECT_EQ(first[0].totalStarsEarned, 45);
  EXPECT_EQ(first[0].firstName, "First1");
  EXPECT_EQ(first[0].profilePicUrl, "https://pictures.example/1.png");
  EXPECT_EQ(service.CityFriends(23).size(), 1u) << "street 23 is 33";
  EXPECT_EQ(service.facebook().playerLeaderBoardList().size(), 3u) << "street 35 keeps its friend off every list";

  // The same friends again, one moved on: stored once, on its new street only.
  scoresAnswer = R"({"data":[)" + Scored("1", "1105030060") + "," + Scored("6", "3340999123") + "]}";
  service.facebook().GetFriendScore();
  EXPECT_TRUE(service.CityFriends(0).empty());
  ASSERT_EQ(service.CityFriends(1).size(), 1u);
  EXPECT_EQ(service.CityFriends(1)[0].levelReached, 5);
  EXPECT_EQ(service.CityFriends(23).size(), 1u) << "sorting again lists nobody twice";
  EXPECT_TRUE(service.CityFriends(24).empty());
  EXPECT_TRUE(service.CityFriends(-1).empty());
}

// A friend of the scores' answer with its own names, on the street that `score` names.
std::string Named(const std::string& id, const std::string& first, const std::string& last, const char* score) {
  return R"({"id":")" + id + R"(","first_name":")" + first + R"(","last_name":")" + last +
         R"(","scores":{"data":[{"score":")" + score + R"("}]}})";
}

// The city map's places: a street's friends in its places 0 and 1
// (elements 3k+2 and 3k+1) with their names, a long one cut; a street with
// more friends than places fills all three with its own friends; the first
// street's places stay empty while its challenge is unlocked, and a refill
// empties the place of a friend who moved to another street.
TEST_F(FriendsInvitesTest, TheCityMapsPlacesShowEachStreetsFriendsWithTheirNames) {
  auto* map = engine::GameObject::Create("CityMap")->AddComponent<CitySelectionState>();
  for (int e = 0; e < 72; ++e) {
    engine::GameObject* place = engine::GameObject::Create("Place" + std::to_string(e), map->transform());
    place->AddComponent<engine::ui::Image>();
    place->SetActive(false);
    map->fbFriendUI.profilePics.emplace_back(place);
    map->fbFriendUI.name.emplace_back(
        engine::GameObject::Create("Name", place->transform())->AddComponent<engine::ui::Text>());
  }
  const auto shown = [&](int e) { return map->fbFriendUI.profilePics[static_cast<size_t>(e)]->activeSelf(); };
  const auto name = [&](int e) { return map->fbFriendUI.name[static_cast<size_t>(e)]->text(); };
  std::string friends = Named("1", "Christopher", "Lee", "1003020045") + "," + Named("2", "Ana", "Lima", "1004020045");
  for (const char* id : {"3", "4", "5", "6", "7"}) friends += "," + Named(id, "Cook", id, "1102010010");
  scoresAnswer = R"({"data":[)" + friends + "]}";
  LogIn();
  ASSERT_EQ(service.CityFriends(1).size(), 5u);

  service.SetCityFriendsUI();
  EXPECT_TRUE(shown(2));
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(0)) << "a street of two friends has no third";
  EXPECT_EQ(name(2), "Christo...");
  EXPECT_EQ(name(1), "Ana Lima");
  for (int e = 3; e < 6; ++e) {
    EXPECT_TRUE(shown(e)) << e;
    EXPECT_EQ(name(e).rfind("Cook ", 0), 0u) << "another street's friend in place " << e << ": " << name(e);
  }
  for (int e = 6; e < 72; ++e) EXPECT_FALSE(shown(e)) << e;

  Global::isChallangeUnlocked[0] = true;
  service.SetCityFriendsUI();
  for (int e = 0; e < 3; ++e) EXPECT_FALSE(shown(e)) << "the first street's challenge is unlocked";
  EXPECT_TRUE(shown(5));
  Global::isChallangeUnlocked[0] = false;

  // The friends again, Ana moved on to the second street.
  scoresAnswer = R"({"data":[)" + Named("2", "Ana", "Lima", "1104020045") + "]}";
  service.facebook().GetFriendScore();
  service.SetCityFriendsUI();
  EXPECT_TRUE(shown(2));
  EXPECT_FALSE(shown(1)) << "a friend no longer on the street keeps his place";
  for (int e = 3; e < 6; ++e) EXPECT_TRUE(shown(e)) << e;
}

TEST_F(FriendsInvitesTest, ThePlayersScoreHoldsItsStreetLevelPlayerLevelAndStars) {
  const struct {
    int street, level, playerLevel, stars;
    const char* text;
  } cases[] = {
      {0, 3, 20, 45, "1003020045"},
      {23, 40, 120, 999, "3340120999"},
      {5, 140, 1500, 4000, "1599999999"},
      {-3, -1, 0, 0, "1000000000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FacebookManager::ScoreText(c.street, c.level, c.playerLevel, c.stars), c.text) << c.text;

  service.PostScore();
  EXPECT_TRUE(posted.empty()) << "logged out, nothing is published";
  LogIn();
  Global::cityID = 2;
  Global::latestLevelUnlocked[2] = 7;
  Global::starsAchievedPerLevel[0] = 3;
  Global::starsAchievedPerLevel[1] = 2;
  service.PostScore();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], (sdk::GraphForm{{"score", "1207" + std::string(3 - std::to_string(Global::PL()).size(), '0') +
                                                     std::to_string(Global::PL()) + "005"}}));
}

}  // namespace
