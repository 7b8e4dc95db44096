// The friends' pictures along the career screen's level bar: one friend per
// level, fetched through the social feature's shared picture fetcher (here a
// real one), none shown when a fetch fails, and none landing on a street
// chosen after the fetch began.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/render/Image.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "progression/career/CareerState.h"
#include "services/images/RemoteImages.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

// Friend lists come from a table that each test fills per street, while picture requests go on to
// a real RemoteImages. The tests therefore run the fetcher's own checks, limits and device copies,
// and only the network underneath is faked. A test may also replace or query pictures directly.
struct FriendsSocial : contracts::Social {
  std::vector<std::vector<contracts::PlayerFbData>> friends = std::vector<std::vector<contracts::PlayerFbData>>(24);
  std::unique_ptr<images::RemoteImages> pictures = std::make_unique<images::RemoteImages>("FriendPictures");
  bool IsLoggedIn() override { return true; }
  void LoadFriendPicture(const std::string& key, const std::string& address,
                         std::function<void(const std::shared_ptr<engine::Sprite>&)> done) override {
    pictures->Load(key, address, std::move(done));
  }
  std::vector<contracts::PlayerFbData> CityFriends(int street) override {
    // A street outside 0 to 23 gets an empty list, so no index ever runs past the 24 rows.
    return street >= 0 && street < 24 ? friends[static_cast<size_t>(street)] : std::vector<contracts::PlayerFbData>{};
  }
};

contracts::PlayerFbData Friend(const std::string& id, const std::string& url, int level) {
  contracts::PlayerFbData f;
  f.id = id;
  f.profilePicUrl = url;
  f.levelReached = level;
  return f;
}

class CareerFriendsTest : public testing_support::EngineTest {
 protected:
  // State that outlives a single test (prefs, Global, reachability) is put to known values first,
  // and only then is the career object built and its streets unlocked.
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    // The offline test switches this to NotReachable, so it is set again for each test.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    social = std::make_shared<FriendsSocial>();
    engine().SetService<contracts::Social>(social);
    http = &engine::HttpService::Install(engine()).UseFakeTransport();
    temp = std::make_unique<testing_support::TempFolder>("career-friends");
    // Several tests use the same picture address. With the persistent path in a folder of the
    // test's own, files written under it by one test cannot answer for another.
    engine::Paths::set_persistentDataPath(temp->path());
    engine::Image image(4, 4);
    const std::string path = temp->path() + "/friend.png";
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test runs
    // with career still null.
    ASSERT_TRUE(image.SavePng(path));
    std::ifstream in(path, std::ios::binary);
    // The saved file is read back whole, the empty braces being the end-of-stream iterator.
    // Replies can then carry bytes that really decode as a picture.
    png.assign(std::istreambuf_iterator<char>(in), {});

    engine::GameObject* root = engine::GameObject::Create("Career");
    career = root->AddComponent<CareerState>();
    // Anchors and pictures are parallel lists: index i in both is the place for level i. Pictures
    // start hidden and under the root, so a test that finds one shown, or under an anchor, knows
    // that the career code put it there.
    for (int i = 0; i < CareerState::kLevelPositions; ++i) {
      career->levelProgressBarPositions.emplace_back(
          engine::GameObject::Create("Anchor" + std::to_string(i), root->transform())->transform());
      engine::GameObject* picture = engine::GameObject::Create("Friend" + std::to_string(i), root->transform());
      picture->SetActive(false);
      career->friendPictures.emplace_back(picture->AddComponent<engine::ui::Image>());
    }
    // This has to follow Global::ResetForTests above. Streets 0 and 1 are the two that the tests
    // select.
    for (int s : {0, 1}) Global::citiesUnlocked[static_cast<size_t>(s)] = true;
  }
  void TearDown() override {
    // The list is static, so friends left in it would still be there for the next test.
    for (auto& bucket : CareerState::levelPlayerList) bucket.clear();
    EngineTest::TearDown();
    Global::ResetForTests();
  }

  void Reply(const std::string& url, engine::FakeHttpReply reply) { http->AddReply(url, std::move(reply)); }
  // The body is the PNG made in SetUp. A delay above 0 holds the answer back, so a test can act
  // while the fetch is still under way.
  engine::FakeHttpReply Picture(int delayFrames = 0) {
    engine::FakeHttpReply r;
    r.body.assign(png.begin(), png.end());
    r.delayFrames = delayFrames;
    return r;
  }
  bool Shown(int index) const { return career->friendPictures[static_cast<size_t>(index)]->gameObject()->activeSelf(); }

  std::shared_ptr<FriendsSocial> social;
  // Both http and career are borrowed pointers; the fixture does not delete them.
  engine::FakeHttpTransport* http = nullptr;
  std::unique_ptr<testing_support::TempFolder> temp;
  std::vector<std::uint8_t> png;
  CareerState* career = nullptr;
};

TEST_F(CareerFriendsTest, EachFriendStandsAtTheLevelReachedWithTheFetchedPicture) {
  // The level serves directly as the index, so these friends belong at 3 and 7. No reply is
  // prepared for the third one, because level 40 should lead to no fetch.
  social->friends[0] = {Friend("a", "https://pics.example/a.png", 3), Friend("b", "https://pics.example/b.png", 7),
                        Friend("far", "https://pics.example/far.png", 40)};
  Reply("https://pics.example/a.png", Picture());
  Reply("https://pics.example/b.png", Picture());
  career->SetLevelProgress(0);
  // The lists are filled inside SetLevelProgress itself, so they are checked before any frame
  // runs; the pictures need the steps that follow.
  EXPECT_EQ(CareerState::levelPlayerList[3].size(), 1u);
  EXPECT_EQ(CareerState::levelPlayerList[7].size(), 1u);
  Step(3);
  ASSERT_TRUE(Shown(3));
  EXPECT_TRUE(Shown(7));
  EXPECT_EQ(career->friendPictures[3]->transform()->parent(), career->levelProgressBarPositions[3].get());
  EXPECT_FLOAT_EQ(career->friendPictures[3]->transform()->localPosition().y, career->careerFbPicOffset);
  ASSERT_NE(career->friendPictures[3]->sprite(), nullptr);
  // The name holds the friend's id and level, a and 3, which proves that this place did not
  // receive b's picture.
  EXPECT_EQ(career->friendPictures[3]->sprite()->name(), "RemoteImage_a@career3");
  EXPECT_FALSE(Shown(39)) << "a friend at level 40 or above has no place on the bar";
}

struct FetchCase {
  // Used as the last part of the generated test's name, so it must be unique among the rows and
  // hold only letters, digits or underscores.
  std::string name;
  std::string url;
  engine::FakeHttpReply reply;
};

class FriendPictureFetchTest : public CareerFriendsTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FriendPictureFetchTest, AFetchThatCannotBeTrustedOrFailsShowsNoPicture) {
  const FetchCase& c = GetParam();
  social->friends[0] = {Friend("a", c.url, 5)};
  Reply(c.url, c.reply);
  // Shown beforehand, so the check at the end proves that the place was cleared and not merely
  // left hidden.
  career->friendPictures[5]->gameObject()->SetActive(true);
  career->SetLevelProgress(0);
  // Runs two seconds past RemoteImages::kSeconds, in half-second steps, so that even the row that
  // never answers has ended.
  engine().StepSeconds(static_cast<float>(images::RemoteImages::kSeconds) + 2.0f, 0.5f);
  EXPECT_FALSE(Shown(5));
  EXPECT_EQ(career->friendPictures[5]->sprite(), nullptr);
}

engine::FakeHttpReply WithStatus(int status) {
  engine::FakeHttpReply r;
  r.status = status;
  return r;
}
// The status stays at the same default as in Picture(), so it is the body that makes this fetch
// fail.
engine::FakeHttpReply NotAPicture() {
  engine::FakeHttpReply r;
  r.body = "<html>hello</html>";
  return r;
}
engine::FakeHttpReply Hanging() {
  engine::FakeHttpReply r;
  r.hang = true;
  return r;
}
// One byte over kMaxBytes, the smallest body that breaks the limit.
engine::FakeHttpReply TooLarge() {
  engine::FakeHttpReply r;
  r.body.assign(static_cast<size_t>(images::RemoteImages::kMaxBytes) + 1, 'x');
  return r;
}

INSTANTIATE_TEST_SUITE_P(Rows, FriendPictureFetchTest,
                         ::testing::Values(FetchCase{"LocalFile", "file:///etc/passwd", {}},
                                           FetchCase{"NoAddress", "", {}},
                                           FetchCase{"NotFound", "https://pics.example/a.png", WithStatus(404)},
                                           FetchCase{"NotAPicture", "https://pics.example/a.png", NotAPicture()},
                                           FetchCase{"NeverAnswers", "https://pics.example/a.png", Hanging()},
                                           FetchCase{"TooLarge", "https://pics.example/a.png", TooLarge()}),
                         [](const auto& row) { return row.param.name; });

// The local back end serves the network users' pictures over plain http on
// the device's own address: the career screen shows them as the city map does,
// and a picture once fetched comes from its copy on the device next time.
TEST_F(CareerFriendsTest, APictureFromTheLocalBackEndShowsAndIsKeptOnTheDevice) {
  const std::string url = "http://127.0.0.1:8123/Social/Pictures/a.png";
  social->friends[0] = {Friend("a", url, 2)};
  Reply(url, Picture());
  career->SetLevelProgress(0);
  Step(3);
  ASSERT_TRUE(Shown(2));
  EXPECT_TRUE(std::filesystem::exists(social->pictures->CopyPathOf(url)));

  // A new run, no server: the copy on the device answers.
  social->pictures = std::make_unique<images::RemoteImages>("FriendPictures");
  // The new fetcher has the same name as the old one, so it finds the same copy. Going to street 1
  // and back makes the bar ask for street 0's picture again.
  career->SetLevelProgress(1);
  career->SetLevelProgress(0);
  Step(3);
  EXPECT_TRUE(Shown(2));
}

TEST_F(CareerFriendsTest, APictureThatArrivesAfterAnotherStreetWasChosenIsDropped) {
  social->friends[0] = {Friend("a", "https://pics.example/slow.png", 4)};
  // The answer is held for five frames. One step passes before the street changes and ten after
  // it, so the picture arrives while street 1 is selected.
  Reply("https://pics.example/slow.png", Picture(5));
  career->SetLevelProgress(0);
  Step();
  // The player picks street 1, which has no friends, before the picture arrives.
  career->SetLevelProgress(1);
  Step(10);
  EXPECT_FALSE(Shown(4)) << "street 0's friend must not stand on street 1's bar";
}

TEST_F(CareerFriendsTest, OfflineANewStreetShowsNoneOfThePreviousStreetsPictures) {
  social->friends[0] = {Friend("a", "https://pics.example/a.png", 2)};
  Reply("https://pics.example/a.png", Picture());
  career->SetLevelProgress(0);
  Step(3);
  ASSERT_TRUE(Shown(2));
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  // No step follows, so the old picture has to be hidden by the street change itself and not by a
  // later fetch result.
  career->SetLevelProgress(1);
  EXPECT_FALSE(Shown(2));
}

TEST_F(CareerFriendsTest, SeveralFriendsAtOneLevelShowOneOfThem) {
  social->friends[0] = {Friend("a", "https://pics.example/a.png", 6), Friend("b", "https://pics.example/b.png", 6),
                        Friend("a", "https://pics.example/a.png", 6)};
  // The test does not fix which friend is shown or how often a picture is asked for, so both
  // addresses have replies to spare.
  for (int i = 0; i < 4; ++i) {
    Reply("https://pics.example/a.png", Picture());
    Reply("https://pics.example/b.png", Picture());
  }
  career->SetLevelProgress(0);
  EXPECT_EQ(CareerState::levelPlayerList[6].size(), 2u) << "a friend listed twice counts once";
  Step(3);
  EXPECT_TRUE(Shown(6));
}

}  // namespace
