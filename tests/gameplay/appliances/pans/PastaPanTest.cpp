// The pasta street's sauce pans: names carrying the levels, the kitchen's
// sauce pictures, the counters and the tutorial steps of cooking and burning.

#include <gtest/gtest.h>

#include "PanTestFixture.h"
#include "app/splash/ServerDataHandler.h"
#include "engine/core/Time.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"

namespace pantest {
namespace {

using Lesson = InGameBoardingIDs;

// Cooks and burns red and white sauces on the pasta street and checks how levels travel through
// item names, pictures, prices and cooking times. SetUp builds a disabled KitchenManager that
// serves as a picture store and sets the upgrade rows; Sauce then makes a pan and starts it with a
// raw name that carries the level. Tests step the clock with TicksUntilRenamed and read the result
// from the item's child sprites, Global, the tutorial and the call log. Mode flags, tutorial steps
// and changed upgrade rows are set before Sauce, since they decide how that pan cooks.
class PastaPanTest : public PanTest {
 protected:
  void SetUp() override {
    PanTest::SetUp();
    KitchenManager::ResetForTests();
    kitchen = engine::GameObject::Create("KitchenManager")->AddComponent<KitchenManager>();
    kitchen->set_enabled(false);  // its own level start is not under test
    // One distinct picture per level, stored at the index of that level, so a lookup with the
    // wrong level fails the sprite comparison.
    for (int level = 0; level < 4; ++level) {
      const std::string n = std::to_string(level);
      kitchen->redSauceCooked.push_back(stations.Art("RedSauceCooked_" + n));
      kitchen->redSauceBurnt.push_back(stations.Art("RedSauceBurnt_" + n));
      kitchen->whiteSauceCooked.push_back(stations.Art("WhiteSauceCooked_" + n));
      kitchen->whiteSauceBurnt.push_back(stations.Art("WhiteSauceBurnt_" + n));
    }
    // Red sauce is ingredient 1 at bought level 2, which prices it at 12; white sauce is
    // ingredient 5 at level 1, which gives 21. The raw names used below carry these same levels.
    upgrades->SetIngredient(0, 1, 2, {10, 11, 12, 13});
    upgrades->SetIngredient(0, 5, 1, {20, 21, 22, 23});
    // Times are equal across levels, 3 for red and 4 for white, so the basic tests do not depend
    // on which pan level is read. The white pan's level 3 still shows up in its cooked name.
    upgrades->SetAppliance(0, 1, 0, {3, 3, 3, 3});
    upgrades->SetAppliance(0, 5, 3, {4, 4, 4, 4});
  }
  void TearDown() override {
    KitchenManager::ResetForTests();
    PanTest::TearDown();
  }

  // The item gets one child sprite for each sauce. The raw picture goes on the item itself, while
  // the cooked and burnt pictures are looked for on the child.
  FryingPanDetails* Sauce(int id, const std::string& rawName) {
    FryingPanDetails* pan = MakePan(id, {.itemParts = {"RedSauce", "WhiteSauce"}});
    PutOn(pan, rawName, stations.Art("SaucePan"));
    return pan;
  }
  // Finds a direct child of the current station's item by name. It returns null when there is
  // none, so a misspelt part shows up as a failed comparison instead of a crash.
  engine::SpritePtr Part(const char* name) const {
    for (int i = 0; i < station.item->transform()->childCount(); ++i) {
      engine::GameObject* child = station.item->transform()->GetChild(i)->gameObject();
      if (child->name() == name) return child->GetComponent<engine::SpriteRenderer>()->sprite();
    }
    return nullptr;
  }

  KitchenManager* kitchen = nullptr;
};

TEST_F(PastaPanTest, ARedSauceCarriesItsLevelFromRawToCookedToBurnt) {
  FryingPanDetails* pan = Sauce(2, "Ingredient1_Raw2Cooking");
  EXPECT_EQ(sound.Count(SoundState::SFX_BOILING), 1);
  EXPECT_EQ(TicksUntilRenamed(), 3);
  EXPECT_EQ(ItemName(), "Ingredient1_Cooked2");
  EXPECT_EQ(Details()->ID, 1);
  EXPECT_EQ(Details()->price, 12);
  EXPECT_EQ(Part("RedSauce"), kitchen->redSauceCooked[2]);
  EXPECT_TRUE(Global::IsFTUECustomer01SauceWaitCompletedEventRegistered());

  // Cleared so that the mission, lesson and analytics entries below must come from the burn and
  // not from cooking.
  calls.Clear();
  EXPECT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_EQ(ItemName(), "Ingredient1_Burn2");
  EXPECT_EQ(Details()->ID, -1);
  EXPECT_EQ(Part("RedSauce"), kitchen->redSauceBurnt[2]);
  EXPECT_EQ(Global::totalNumberOfRedPastaSauceBurnt(), 1);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 1);
  EXPECT_TRUE(calls.Has("missions"));

  // The burnt-sauce lesson starts for this pan and holds the level clock.
  EXPECT_TRUE(calls.Has("burntSauceLesson:2"));
  EXPECT_TRUE(calls.Has("analytics:54"));
  EXPECT_TRUE(Global::IsFTUENonLinear_SauceBurntPromptShown());
  EXPECT_TRUE(tutorial->playing);
  EXPECT_TRUE(tutorial->timerDisabled);
  EXPECT_TRUE(tutorial->burnedPasta);
  EXPECT_FLOAT_EQ(tutorial->lessonStart, Now());
  // The pan's own clock stops along with the level timer once the lesson has taken over.
  EXPECT_FALSE(pan->updateNow);
}

TEST_F(PastaPanTest, TheBurntSauceLessonIsNotRepeatedOnceDone) {
  // Must be set before the sauce burns, because the burn is what starts the lesson in the test
  // above.
  Global::set_isBurnedPastaOnBoardingDone(true);
  Sauce(0, "Ingredient1_Raw2Cooking");
  ASSERT_EQ(TicksUntilRenamed(), 3);
  ASSERT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_FALSE(calls.Has("burntSauceLesson:0"));
  EXPECT_FALSE(tutorial->playing);
}

TEST_F(PastaPanTest, AWhiteSauceNamesTheSauceAndPanLevelsAndIsPricedAsWhiteSauce) {
  Sauce(4, "Ingredient5_Raw1_0Cooking");
  EXPECT_EQ(TicksUntilRenamed(), 4);
  // The first number is the sauce level taken over from the raw name; the second becomes 3, the
  // pan level set in SetUp, although the raw name said 0.
  EXPECT_EQ(ItemName(), "Ingredient5_Cooked1_3");
  EXPECT_EQ(Details()->ID, 5);
  // The game priced a white sauce from the red sauce's record (12 here).
  EXPECT_EQ(Details()->price, 21);
  EXPECT_EQ(Part("WhiteSauce"), kitchen->whiteSauceCooked[1]);
  calls.Clear();
  EXPECT_EQ(TicksUntilRenamed(), Global::dishBurnTime);
  EXPECT_EQ(ItemName(), "Ingredient5_Burn1_3");
  EXPECT_EQ(Part("WhiteSauce"), kitchen->whiteSauceBurnt[1]);
  // A burnt white sauce leaves the red-sauce count and the missions alone, unlike the red one
  // above.
  EXPECT_EQ(Global::totalNumberOfRedPastaSauceBurnt(), 0);
  EXPECT_FALSE(calls.Has("missions"));
}

TEST_F(PastaPanTest, SuperChefModeReadsLevelThreeCooksInTwoSecondsAndNeverBurns) {
  Global::isSuperChefGameMode = true;
  FryingPanDetails* pan = Sauce(0, "Ingredient1_Raw2Cooking");
  for (int i = 0; i < 5; ++i) Frame(1.0f);
  EXPECT_EQ(ItemName(), "Ingredient1_Raw2Cooking") << "a sauce named with the bought level is not one of this mode";
  // The clock did run for five ticks, well past the cooking time, so it is the name that keeps
  // this sauce raw.
  EXPECT_EQ(pan->counter, 5);

  Sauce(1, "Ingredient1_Raw3Cooking");
  // The mode's own cooking time applies here, not the 3 seconds of the upgrade row, and the price
  // is the level 3 entry, 13.
  EXPECT_EQ(TicksUntilRenamed(), Global::superChefModeCookingTime);
  EXPECT_EQ(ItemName(), "Ingredient1_Cooked3");
  EXPECT_EQ(Details()->price, 13);
  for (int i = 0; i < 30; ++i) Frame(1.0f);
  EXPECT_EQ(ItemName(), "Ingredient1_Cooked3");
}

TEST_F(PastaPanTest, TheFirstPastaLessonCooksInTheTutorialTimeAndHoldsTheBurn) {
  // Raised to 10 so that cooking after 2 ticks can come from the tutorial time alone and not from
  // the pan's upgrade.
  upgrades->SetAppliance(0, 1, 0, {10});
  tutorial->Play(Lesson::sauceWillNeedSomeTimeMsg);
  tutorial->pastaFirstTime = true;
  Sauce(0, "Ingredient1_Raw2Cooking");
  EXPECT_EQ(TicksUntilRenamed(), 2);
  EXPECT_TRUE(calls.Has("analytics:8"));
  EXPECT_TRUE(calls.Has("hide:sauceWillNeedSomeTimeMsg"));
  EXPECT_TRUE(calls.Has("show:tapNPourRedSauceMsg"));
  for (int i = 0; i < 20; ++i) Frame(1.0f);
  EXPECT_EQ(ItemName(), "Ingredient1_Cooked2") << "nothing burns while the first pasta is being taught";
}

TEST_F(PastaPanTest, TheWhiteSauceLessonMovesOnAndSwitchesTheFoodWarmer) {
  engine::GameObject* slot = engine::GameObject::Create("Storage_0");
  auto* warmer = slot->AddComponent<engine::BoxCollider>();
  // The collider of the first storage slot stands for the food warmer: enabled means that it takes
  // touches.
  kitchen->storage.push_back(slot->transform());
  const struct {
    bool partOneDone;
    Lesson step;
    const char* hidden;
    const char* shown;
    bool warmerOn;
  } rows[] = {
      {false, Lesson::whiteSauceIsCooking, "hide:whiteSauceIsCooking", "show:whiteSauceIsReady", false},
      {true, Lesson::extraWhiteSauce, "hide:extraWhiteSauce", "show:savedByFoodWarmer", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shown);
    calls.Clear();
    // Starts in the opposite state to the one expected, so each row proves that the lesson really
    // switched it, once off and once on.
    warmer->set_enabled(!row.warmerOn);
    kitchen->isWhiteSauceOnBoardingPart1Done = row.partOneDone;
    tutorial->Play(row.step);
    Sauce(4, "Ingredient5_Raw1_0Cooking");
    // Outside the lesson this pan would need 4 ticks.
    EXPECT_EQ(TicksUntilRenamed(), 2) << "the lesson cooks in the tutorial time";
    EXPECT_TRUE(calls.Has(row.hidden));
    EXPECT_TRUE(calls.Has(row.shown));
    EXPECT_EQ(warmer->enabled(), row.warmerOn);
  }
}

TEST_F(PastaPanTest, TheDemoLevelCooksRedSauceAtTheTopLevelsTime) {
  ServerDataHandler::set_OpenDemoLevel(true);
  // The bought level is 0, whose time is 6. The red pan must take the last entry, 2, while the
  // white pan, given the same row, keeps 6.
  upgrades->SetAppliance(0, 1, 0, {6, 5, 4, 2}, 3);
  upgrades->SetAppliance(0, 5, 0, {6, 5, 4, 2}, 3);
  Sauce(0, "Ingredient1_Raw2Cooking");
  EXPECT_EQ(TicksUntilRenamed(), 2);
  Sauce(4, "Ingredient5_Raw1_0Cooking");
  EXPECT_EQ(TicksUntilRenamed(), 6) << "white-sauce pans keep their real level";
}

TEST_F(PastaPanTest, ThePansOwnSpriteHidesWhileItsSauceIsCarried) {
  FryingPanDetails* pan = Sauce(0, "Ingredient1_Raw2Cooking");
  ASSERT_EQ(TicksUntilRenamed(), 3);
  pan->isIngredientInHand = true;
  Frame();
  EXPECT_FALSE(station.renderer->enabled());
  // The renderer is checked after one more frame, as it was when the sauce was picked up.
  pan->ResetAfterPuttingInWrongPlace();
  Frame();
  EXPECT_TRUE(station.renderer->enabled());
}

}  // namespace
}  // namespace pantest
