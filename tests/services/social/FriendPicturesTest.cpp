// The friends' pictures on the city map: a street's places go to the map's
// elements 3k+2, 3k+1 and 3k; long names are cut; the random picks of a
// street with more friends than places are distinct while the draws allow,
// and forgotten after the street's last place; the sorter fans a tapped
// street's pile out, puts it back with its lean on a second tap, and only
// its Close hides the background layer.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/social/network/FriendPictures.h"
#include "support/EngineTest.h"

namespace {

using social::network::FacebookFriendDisplaySorter;
using social::network::FriendPicks;
using social::network::FriendPictureElement;
using social::network::FriendPictureName;

// An element is 3 * street + 2 - place, so street 4's place 1 is 12 + 2 - 1 = 13. By the same sum
// place 3 of street 2 would be 5, which is street 1's place 0, so a place outside 0 to 2 must give
// -1 and not a neighbour's element.
TEST(FriendPicturesTest, AStreetsPlacesAreItsThreeElementsFromTheLastAndNoOtherPlaceHasOne) {
  const struct {
    int street, place, element;
  } cases[] = {{0, 0, 2},   {0, 1, 1},   {0, 2, 0},  {4, 0, 14},  {4, 1, 13}, {4, 2, 12},
               {23, 0, 71}, {23, 2, 69}, {2, 3, -1}, {2, -1, -1}, {-1, 0, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(FriendPictureElement(c.street, c.place), c.element) << "street " << c.street << " place " << c.place;
}

TEST(FriendPicturesTest, ANameOfTwelveCharactersOrMoreIsCutToSevenAndDots) {
  // The length counts both names and the blank between them, and the blank is kept even when both
  // names are empty. "Anabela Lima" has 12 characters and shows its first 7 plus three dots;
  // "Anabel Lima" has 11 and stays whole.
  const struct {
    const char *first, *last, *shown;
  } cases[] = {{"Christopher", "Lee", "Christo..."},  // 15 with the blank
               {"Ana", "Barbosa", "Ana Barbosa"},     // 11
               {"Anabel", "Lima", "Anabel Lima"},     // 11
               {"Anabela", "Lima", "Anabela..."},     // 12
               {"", "", " "}};
  for (const auto& c : cases) EXPECT_EQ(FriendPictureName(c.first, c.last), c.shown) << c.first << " " << c.last;
}

// Draws answered from a script, in order.
FriendPicks Scripted(std::deque<int>& draws) {
  // The lambda holds a reference to the deque, so the deque must outlive the picks. A used-up
  // script answers 0, and each answer is checked against the count passed with that draw.
  return FriendPicks([&draws](int count) {
    const int r = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.pop_front();
    EXPECT_LT(r, count);
    return r;
  });
}

TEST(FriendPicturesTest, AStreetWithMoreFriendsThanPlacesShowsDistinctFriendsAndForgetsThemAfterItsLastPlace) {
  // Place 0 takes 4; place 1 refuses 4 and takes 1; place 2 refuses 4, 1 and 1 and takes 0; the
  // next street takes 2. That uses all eight draws.
  std::deque<int> draws = {4, 4, 1, 4, 1, 1, 0, 2};
  FriendPicks picks = Scripted(draws);
  EXPECT_EQ(picks.GetMyrandomNum(5, 0, 3), 4);
  EXPECT_EQ(picks.GetMyrandomNum(5, 1, 3), 1) << "a draw of a friend picked already is drawn again";
  EXPECT_EQ(picks.cityfriend(), (std::vector<int>{4, 1}));
  EXPECT_EQ(picks.GetMyrandomNum(5, 2, 3), 0);
  EXPECT_TRUE(picks.cityfriend().empty()) << "the street is complete";
  EXPECT_EQ(picks.GetMyrandomNum(5, 0, 3), 2) << "the next street starts without the last one's picks";
}

TEST(FriendPicturesTest, WhenEveryDrawHitsAnEarlierPickTheLastDrawIsKept) {
  // Place 1 reads the second and third 1 and then settles for the repeat. The closing 0 stays
  // unread: one more draw would return it and fail the check for 1. The repeat is not added to the
  // picks, so they hold 1 once.
  std::deque<int> draws = {1, 1, 1, 0};
  FriendPicks picks = Scripted(draws);
  EXPECT_EQ(picks.GetMyrandomNum(2, 0, 3), 1);
  EXPECT_EQ(picks.GetMyrandomNum(2, 1, 3), 1) << "two draws, both the friend already there";
  EXPECT_EQ(picks.cityfriend(), (std::vector<int>{1}));
}

class FriendSorterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* map = engine::GameObject::Create("Map");
    sorter = map->AddComponent<FacebookFriendDisplaySorter>();
    // The distance in local x between neighbours of an open fan.
    sorter->offset = 40;
    engine::GameObject* bg = engine::GameObject::Create("Background", map->transform());
    bg->SetActive(false);
    sorter->bgImg = bg;
    // Two streets' piles, each at its own place, leaning 10, 5 and 0.
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* picture = engine::GameObject::Create("Picture" + std::to_string(i), map->transform());
      picture->transform()->set_localPosition({i < 3 ? 0.0f : 300.0f, 100, 0});
      // Picture 4 gets 5 * (2 - 1) = 5 degrees. The three pictures of a pile share one position,
      // so before a tap only the lean differs.
      picture->transform()->set_localEulerAngles({0, 0, 5.0f * static_cast<float>(2 - i % 3)});
      engine::GameObject* label = engine::GameObject::Create("Label", picture->transform());
      label->SetActive(false);
      // A picture and its label share an index in the two lists, so both are added in the same
      // pass.
      sorter->fbFriends.emplace_back(picture);
      sorter->fbFriendBgLabel.emplace_back(label);
    }
    // Called by hand and last, when the offset, both lists and the pictures' poses are set.
    sorter->Start();
  }
  engine::Transform* Picture(int i) { return sorter->fbFriends[static_cast<size_t>(i)]->transform(); }
  bool Label(int i) { return sorter->fbFriendBgLabel[static_cast<size_t>(i)]->activeSelf(); }
  float Tilt(int i) {
    float z = Picture(i)->localEulerAngles().z;
    // Turns an angle such as 359.995 into -0.005, so that a tiny negative lean still compares as
    // near 0.
    if (z > 180) z -= 360;
    return z;
  }

  FacebookFriendDisplaySorter* sorter = nullptr;
};

TEST_F(FriendSorterTest, TappingAPictureFansItsStreetOutAndASecondTapPutsItBackLeaning) {
  sorter->OnTapFbFriendPicture(4);
  ASSERT_TRUE(sorter->isSort);
  EXPECT_TRUE(sorter->bgImg->activeSelf());
  EXPECT_EQ(sorter->numberOfFriendsActive, 3);
  // Element 4 belongs to street 4 / 3 = 1, whose pile lies at x 300. Three pictures start half an
  // offset to its left, at 300 - 20 = 280, and go on in steps of 40; the whole row rises from y
  // 100 to 115.
  const float xs[] = {280, 320, 360};
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(Picture(3 + k)->localPosition().x, xs[k]) << k;
    EXPECT_FLOAT_EQ(Picture(3 + k)->localPosition().y, 115) << k;
    EXPECT_NEAR(Tilt(3 + k), 0, 0.01f) << k;
    EXPECT_TRUE(Label(3 + k)) << k;
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(Picture(i)->localPosition().x, 0) << "another street's pile stays";
    EXPECT_FALSE(Label(i));
  }

  sorter->OnTapFbFriendPicture(4);
  EXPECT_FALSE(sorter->isSort);
  const float tilts[] = {10, 5, 0};
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(Picture(3 + k)->localPosition().x, 300) << k;
    EXPECT_FLOAT_EQ(Picture(3 + k)->localPosition().y, 100) << k;
    EXPECT_NEAR(Tilt(3 + k), tilts[k], 0.01f) << k;
    EXPECT_FALSE(Label(3 + k)) << k;
  }
  EXPECT_TRUE(sorter->bgImg->activeSelf()) << "only Close hides the background layer";
  // The background is still shown from the first street here, so the check after Close proves that
  // Close turned it off.
  sorter->OnTapFbFriendPicture(1);
  sorter->Close();
  EXPECT_FALSE(sorter->isSort);
  EXPECT_FALSE(sorter->bgImg->activeSelf());
  // In the open fan the middle picture of this pile stands at 0 - 20 + 40 = 20, so 0 shows that
  // Close puts the pile back as a second tap does.
  EXPECT_FLOAT_EQ(Picture(1)->localPosition().x, 0);
}

TEST_F(FriendSorterTest, TwoFriendsFanOutSideBySideAndOneFriendMovesNothing) {
  // Street 1 shows its places 0 and 1 (elements 5 and 4); street 0 only place 0 (element 2).
  sorter->fbFriends[0]->SetActive(false);
  sorter->fbFriends[1]->SetActive(false);
  sorter->fbFriends[3]->SetActive(false);
  sorter->OnTapFbFriendPicture(5);
  EXPECT_EQ(sorter->numberOfFriendsActive, 2);
  // With two pictures the row starts at the pile's own x, 300, and ends at 340. Its middle is 320,
  // the same as for three pictures.
  EXPECT_FLOAT_EQ(Picture(4)->localPosition().x, 300);
  EXPECT_FLOAT_EQ(Picture(5)->localPosition().x, 340);
  EXPECT_FLOAT_EQ(Picture(5)->localPosition().y, 115);
  // Ends street 1's sort, so the next tap starts with no pile open.
  sorter->Close();

  sorter->OnTapFbFriendPicture(2);
  EXPECT_EQ(sorter->numberOfFriendsActive, 1);
  EXPECT_TRUE(sorter->bgImg->activeSelf());
  EXPECT_TRUE(Label(2));
  EXPECT_FLOAT_EQ(Picture(2)->localPosition().x, 0);
  EXPECT_FLOAT_EQ(Picture(2)->localPosition().y, 100);
  // Element 2 was set up with a lean of 5 * (2 - 2) = 0, so this shows that the tap leaves it
  // upright.
  EXPECT_NEAR(Tilt(2), 0, 0.01f);
}

}  // namespace
