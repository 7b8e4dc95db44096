#include <gtest/gtest.h>

#include "OnBoardingTestSupport.h"
#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "engine/ui/Text.h"

namespace tutorial_test {
namespace {

using Id = InGameBoardingIDs;

class OnBoardingTextRefreshTest : public OnBoardingTest {
 protected:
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
    GameObject* label = message->transform()->Find("Text")->gameObject();
    auto* text = label->AddComponent<engine::ui::Text>();
    auto* localize = label->AddComponent<UiLocalize>();
    localize->key = "fresh";
    localize->resultText = text;
    text->set_text("stale");
    return text;
  }
  // A message child of a group object, with its own label.
  engine::ui::Text* Child(Id group, const std::string& name, bool shown) {
    GameObject* child = GameObject::Create(name, Msg(group)->transform());
    GameObject::Create("Text", child->transform());
    engine::ui::Text* text = Label(child);
    child->SetActive(shown);
    return text;
  }
  engine::ui::Text* Show(Id id) {
    engine::ui::Text* text = Label(Msg(id));
    Msg(id)->SetActive(true);
    text->set_text("stale");
    return text;
  }
  static bool Fresh(engine::ui::Text* text) { return text->text() == "Fresh"; }
};

// The map's "tap level 1" step after the demo: "again" only to a player who
// has played level 1 (won it, or tried it), and the text stays that way
// through a change of language.
struct TapLevelOneRow {
  const char* name;
  int stars;
  int attempts;
  const char* text;
};

class TapLevelOneTextTest : public OnBoardingTextRefreshTest, public testing::WithParamInterface<TapLevelOneRow> {};

TEST_P(TapLevelOneTextTest, TheTapLevelOneStepSaysAgainOnlyAfterLevelOneWasPlayed) {
  const TapLevelOneRow& row = GetParam();
  Global::cityID = 0;
  Global::starsAchievedPerLevel.assign(960, 0);
  Global::starsAchievedPerLevel[0] = row.stars;
  Global::levelAttemptCountPerCity[0] = std::vector<int>(40, 0);
  Global::levelAttemptCountPerCity[0][0] = row.attempts;
  GameObject* message = Msg(Id::LevelSelectionTapLevel1Again);
  message->SetActive(false);
  engine::ui::Text* text = Label(message);
  text->set_text("");
  tutorial->DisplayInGameOnBoarding(Id::LevelSelectionTapLevel1Again);
  EXPECT_EQ(text->text(), row.text);
  tutorial->LocalizeAgainOnboarding();
  EXPECT_EQ(text->text(), row.text);
}

INSTANTIATE_TEST_SUITE_P(Players, TapLevelOneTextTest,
                         testing::Values(TapLevelOneRow{"StraightFromTheDemo", 0, 0, "Tap level 1 to play it."},
                                         TapLevelOneRow{"LostLevelOne", 0, 1, "Tap level 1 to play it again."},
                                         TapLevelOneRow{"WonLevelOne", 2, 1, "Tap level 1 to play it again."}),
                         [](const testing::TestParamInfo<TapLevelOneRow>& p) { return std::string(p.param.name); });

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

  butterCream->set_text("stale");
  engine::ui::Text* coins = Show(Id::collectAllCoins);
  tutorial->LocalizeAgainOnboarding();
  EXPECT_TRUE(Fresh(coins));
  EXPECT_FALSE(Fresh(butterCream));
}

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
    engine::DestroyImmediate(coins->gameObject()->GetComponent<UiLocalize>());
    engine::DestroyImmediate(coins);
  }
}

}  // namespace
}  // namespace tutorial_test
