/*
 * Checks which tutorial messages get their text again when LocalizeAgainOnboarding runs, as after
 * a change of language. Each label is given a localiser and the text "stale"; a refresh turns it
 * into "Fresh", so the text alone tells whether a message was reached. Global::cityID picks the
 * street, and with it the list of steps and the rule for stopping or going on. The tests go from
 * single streets and groups to a sweep of every step on a range of streets.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "OnBoardingTestSupport.h"
#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "engine/ui/Text.h"

namespace tutorial_test {
namespace {

using Id = InGameBoardingIDs;

class OnBoardingTextRefreshTest : public OnBoardingTest {
 protected:
  // The table is loaded after the base fixture is up and replaces whatever an earlier test left.
  // "fresh" is the key the helper labels use; the two level 1 keys serve the parameterised test.
  void SetUp() override {
    OnBoardingTest::SetUp();
    Localization::ResetForTests();
    ASSERT_TRUE(
        Localization::LoadCsv("KEY,English\nfresh,Fresh\nonboardingTapLevel1,Tap level 1 to play it.\n"
                              "onboardingTapLevel1Again,Tap level 1 to play it again.\n"));
  }
  void TearDown() override {
    Localization::ResetForTests();
    OnBoardingTest::TearDown();
  }

  // Gives a message object's "Text" child its localised label, showing a
  // stale text until it is refreshed.
  engine::ui::Text* Label(GameObject* message) {
    // The "Text" child must exist, since the result of Find is used unchecked. Group objects have
    // none of their own, so they go through Child instead.
    GameObject* label = message->transform()->Find("Text")->gameObject();
    auto* text = label->AddComponent<engine::ui::Text>();
    auto* localize = label->AddComponent<UiLocalize>();
    localize->key = "fresh";
    localize->resultText = text;
    // Written last, after the localiser has its key and target, so only a later refresh can
    // replace it.
    text->set_text("stale");
    return text;
  }
  // A message child of a group object, with its own label.
  engine::ui::Text* Child(Id group, const std::string& name, bool shown) {
    // The new message is active or not by its own flag, but it is on screen only if the test also
    // activates the group.
    GameObject* child = GameObject::Create(name, Msg(group)->transform());
    GameObject::Create("Text", child->transform());
    engine::ui::Text* text = Label(child);
    child->SetActive(shown);
    return text;
  }
  engine::ui::Text* Show(Id id) {
    engine::ui::Text* text = Label(Msg(id));
    Msg(id)->SetActive(true);
    // Made stale again after activation, so that text written by switching the object on cannot
    // pass for the refresh under test.
    text->set_text("stale");
    return text;
  }
  static bool Fresh(engine::ui::Text* text) { return text->text() == "Fresh"; }
};

// The map's "tap level 1" step after the demo: "again" only to a player who
// has played level 1 (won it, or tried it), and the text stays that way
// through a change of language.
struct TapLevelOneRow {
  // Becomes the last part of the generated test's name, so it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  // Stars held for level 1; above zero means it was won.
  int stars;
  // Tries at level 1, counted apart from stars so that a lost level can be told from one never
  // played.
  int attempts;
  const char* text;
};

class TapLevelOneTextTest : public OnBoardingTextRefreshTest, public testing::WithParamInterface<TapLevelOneRow> {};

TEST_P(TapLevelOneTextTest, TheTapLevelOneStepSaysAgainOnlyAfterLevelOneWasPlayed) {
  const TapLevelOneRow& row = GetParam();
  Global::cityID = 0;
  // Both lists are filled with zeros before index 0, which is level 1, is set, so no other level
  // can make the player look experienced.
  Global::starsAchievedPerLevel.assign(960, 0);
  Global::starsAchievedPerLevel[0] = row.stars;
  Global::levelAttemptCountPerCity[0] = std::vector<int>(40, 0);
  Global::levelAttemptCountPerCity[0][0] = row.attempts;
  GameObject* message = Msg(Id::LevelSelectionTapLevel1Again);
  message->SetActive(false);
  engine::ui::Text* text = Label(message);
  // Starts empty, so the expected words can only come from showing the step.
  text->set_text("");
  tutorial->DisplayInGameOnBoarding(Id::LevelSelectionTapLevel1Again);
  EXPECT_EQ(text->text(), row.text);
  // The label was built with the key "fresh". If showing the step changed only the text and not
  // what a refresh looks up, this call would bring back "Fresh" and the next check would fail.
  tutorial->LocalizeAgainOnboarding();
  EXPECT_EQ(text->text(), row.text);
}

INSTANTIATE_TEST_SUITE_P(Players, TapLevelOneTextTest,
                         testing::Values(TapLevelOneRow{"StraightFromTheDemo", 0, 0, "Tap level 1 to play it."},
                                         TapLevelOneRow{"LostLevelOne", 0, 1, "Tap level 1 to play it again."},
                                         TapLevelOneRow{"WonLevelOne", 2, 1, "Tap level 1 to play it again."}),
                         [](const testing::TestParamInfo<TapLevelOneRow>& p) { return std::string(p.param.name); });

// The coin message is made and shown first, yet the cheese message wins: the order of the street's
// list decides, and the search ends at the first one found.
TEST_F(OnBoardingTextRefreshTest, OnThePastaStreetOnlyTheFirstShownMessageOfTheListIsRefreshed) {
  Global::cityID = 0;
  engine::ui::Text* coins = Show(Id::collectAllCoins);
  engine::ui::Text* cheese = Show(Id::canAddCheese);
  tutorial->LocalizeAgainOnboarding();
  EXPECT_TRUE(Fresh(cheese));
  EXPECT_FALSE(Fresh(coins));
}

TEST_F(OnBoardingTextRefreshTest, InAGroupTheFirstShownMessageIsRefreshed) {
  Global::cityID = 0;
  Msg(Id::coffeeParent)->SetActive(true);
  // The hidden child comes first in the group, so this fails if the search takes the first child
  // without looking at whether it is active.
  engine::ui::Text* first = Child(Id::coffeeParent, "First", false);
  engine::ui::Text* second = Child(Id::coffeeParent, "Second", true);
  tutorial->LocalizeAgainOnboarding();
  EXPECT_TRUE(Fresh(second));
  EXPECT_FALSE(Fresh(first));
}

TEST_F(OnBoardingTextRefreshTest, OnTheBakeryStreetEveryShownMessageIsRefreshedUnlessTheCoinMessageShows) {
  Global::cityID = 3;
  engine::ui::Text* butterCream = Show(Id::SelectTheButterCreamCake);
  engine::ui::Text* oven = Show(Id::DragOnBakersOven);
  tutorial->LocalizeAgainOnboarding();
  EXPECT_TRUE(Fresh(butterCream));
  EXPECT_TRUE(Fresh(oven));

  // Only this label is reset, because the second pass is about it being left alone once the coin
  // message is up.
  butterCream->set_text("stale");
  engine::ui::Text* coins = Show(Id::collectAllCoins);
  tutorial->LocalizeAgainOnboarding();
  EXPECT_TRUE(Fresh(coins));
  EXPECT_FALSE(Fresh(butterCream));
}

// Panel and group both have a message on show, and only the panel's is refreshed: finding one
// there ends the search before the group is looked at.
TEST_F(OnBoardingTextRefreshTest, OnTheBarbecueStreetTheLevelElevenPanelIsTriedBeforeEachGroup) {
  Global::cityID = 6;
  GameObject* panel = GameObject::Create("Level11Panel");
  tutorial->level11OnboardinginCity7 = panel;
  GameObject* child = GameObject::Create("Message", panel->transform());
  GameObject::Create("Text", child->transform());
  engine::ui::Text* level11 = Label(child);
  Msg(Id::pastaWithRedSauceParent)->SetActive(true);
  engine::ui::Text* group = Child(Id::pastaWithRedSauceParent, "Message", true);
  tutorial->LocalizeAgainOnboarding();
  EXPECT_TRUE(Fresh(level11));
  EXPECT_FALSE(Fresh(group));
}

TEST_F(OnBoardingTextRefreshTest, StreetsWithoutAListRefreshNothing) {
  for (int street : {7, 13, 24}) {
    Global::cityID = street;
    engine::ui::Text* coins = Show(Id::collectAllCoins);
    tutorial->LocalizeAgainOnboarding();
    EXPECT_FALSE(Fresh(coins)) << street;
    // The next street calls Show on the same object, which adds both components again. Without
    // this removal the label would carry two of each.
    engine::DestroyImmediate(coins->gameObject()->GetComponent<UiLocalize>());
    engine::DestroyImmediate(coins);
  }
}

// Which message each street refreshes when it is the only one on screen,
// for every step: a street's list names its own steps, and a street without
// a list refreshes none.
TEST_F(OnBoardingTextRefreshTest, EachStreetRefreshesTheStepsOfItsOwnListAlone) {
  // Street to the numbers of the steps it refreshes. A street missing here, such as 7 or 13, is
  // expected to refresh nothing, and step 45, the coin message, is in every list given.
  const std::map<int, std::set<int>> refreshed = {
      {0, {1, 11, 15, 19, 24, 25, 31, 35, 45}},
      {1, {45, 91, 100, 102, 111}},
      {2, {45}},
      {3,
       {45, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167}},
      {4, {45}},
      {5, {45}},
      {6, {0, 11, 15, 45}},
      {8, {45,  168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181,
           182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196}},
      {9, {45, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217}},
      {10, {45, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232}},
      {11, {45, 233, 234, 235, 236, 237, 238}},
      {12, {45, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258}},
  };
  std::vector<engine::ui::Text*> labels;
  std::vector<GameObject*> shown;
  for (int i = 0; i < InGameBoarding::kCount; ++i) {
    const auto id = static_cast<Id>(i);
    if (Msg(id)->transform()->Find("Text")) {
      labels.push_back(Label(Msg(id)));
      shown.push_back(Msg(id));
    } else {
      // For a group, the child stays active and the group object itself is what gets switched on
      // and off, so labels and shown keep one entry per step at the same index.
      labels.push_back(Child(id, "Message", true));
      shown.push_back(Msg(id));
    }
  }
  // Includes streets with no entry in the map, so an unwanted refresh there is caught too.
  for (int street : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24}) {
    SCOPED_TRACE("street " + std::to_string(street));
    Global::cityID = street;
    std::set<int> got;
    // Each pass shows message i alone and makes all labels stale again, so neither an earlier
    // refresh nor a message ahead of it in the list can affect the result. On street 2 only i = 45
    // comes back fresh, giving {45}.
    for (int i = 0; i < InGameBoarding::kCount; ++i) {
      for (int k = 0; k < InGameBoarding::kCount; ++k) {
        shown[k]->SetActive(k == i);
        labels[k]->set_text("stale");
      }
      tutorial->LocalizeAgainOnboarding();
      if (Fresh(labels[i])) got.insert(i);
    }
    auto it = refreshed.find(street);
    // Comparing whole sets catches a step that is missing from a street's list as well as one that
    // does not belong there.
    EXPECT_EQ(got, it != refreshed.end() ? it->second : std::set<int>{});
  }
}

}  // namespace
}  // namespace tutorial_test
