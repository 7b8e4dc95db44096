// The pasta street's two sauce pans on the conveyor.

#include <gtest/gtest.h>

#include "AutoCookerTestFixture.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"

namespace cookertest {
namespace {

// Drives the auto-cooker's red and white sauce pans through a cooking cycle on the pasta street
// and compares what comes out with the kitchen's art and the upgrade tables. SetUp makes a
// disabled KitchenManager whose sprite lists are the expected pictures, and gives a pan's
// appliance and its sauce different levels so that a mixed-up lookup shows. A test then calls
// Build, which fills manager, red and white; they are not usable before that call. One test runs
// with the street's flag set, the other with it cleared.
class PastaAutoCookerTest : public AutoCookerTest {
 protected:
  void SetUp() override {
    AutoCookerTest::SetUp();
    KitchenManager::ResetForTests();
    Global::cityID = AutoCookerManager::kPastaStreet;
    kitchen = engine::GameObject::Create("KitchenManager")->AddComponent<KitchenManager>();
    kitchen->set_enabled(false);
    for (int level = 0; level < 4; ++level) {
      const std::string n = std::to_string(level);
      kitchen->redSaucePan.push_back(stations.Art("RedPan_" + n));
      kitchen->whiteSaucePan.push_back(stations.Art("WhitePan_" + n));
      kitchen->redSauceCooked.push_back(stations.Art("RedCooked_" + n));
      kitchen->whiteSauceCooked.push_back(stations.Art("WhiteCooked_" + n));
    }
    // Red sauce is ingredient 1 at level 2 in appliance 1 at level 3, so the finished pan must
    // show redSaucePan[3] and redSauceCooked[2] and cost {1, 2, 3, 4}[2] = 3. White uses rows 5
    // with sauce level 1 and pan level 2, so its price is {5, 6, 7, 8}[1] = 6.
    upgrades->SetIngredient(0, 1, 2, {1, 2, 3, 4});
    upgrades->SetIngredient(0, 5, 1, {5, 6, 7, 8});
    upgrades->SetAppliance(0, 1, 3, {});
    upgrades->SetAppliance(0, 5, 2, {});
  }
  void TearDown() override {
    KitchenManager::ResetForTests();
    AutoCookerTest::TearDown();
  }

  void Build(bool enabled) {
    // Set before the manager exists, because the pan is expected to be shown, or left hidden, by
    // the time Build returns.
    Global::set_isAutoCookerEnabledForPasta(enabled);
    engine::ConstructionScope scope;
    root = engine::GameObject::Create("AutoCooker");
    manager = root->AddComponent<AutoCookerManager>();
    red = MakePan(root, "RedSaucePan", {0, 0, 0}, {3.5f, 0, 0}, {3.5f, 3.5f, 0}, {"RedSauce"});
    white = MakePan(root, "WhiteSaucePan", {0, 1, 0}, {3.5f, 1, 0}, {3.5f, 4.5f, 0}, {"WhiteSauce"});
    // Hidden by hand, so a visible red pan after Build can only be the manager's doing.
    red.pan->SetActive(false);
    auto& r = manager->autoCookerPan;
    r.redSaucePan = red.pan;
    r.redSaucePanTarget = red.points;
    r.friedParticleRedSauce = red.fried;
    r.fryingParticleRedSauce = red.frying;
    r.whiteSaucePan = white.pan;
    r.whiteSaucePanTarget = white.points;
    r.friedParticleWhiteSauce = white.fried;
    r.fryingParticleWhiteSauce = white.frying;
  }
  engine::SpriteRenderer* Sauce(const Pan& p) const {
    // The sauce is the first child of the item; a child put before it would make the sprite and
    // sorting checks read another object.
    return p.item->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
  }

  KitchenManager* kitchen = nullptr;
  Pan red, white;
};

TEST_F(PastaAutoCookerTest, ASauceRidesInThePanAndComesOutCookedAtTheKitchensLevels) {
  Build(true);
  EXPECT_TRUE(Shown(red.pan)) << "shown at creation while the flag is set";
  EXPECT_EQ(red.pan->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
  Frame();
  manager->StartBoth();
  EXPECT_FALSE(Shown(red.item)) << "the pan's own sprite travels";
  EXPECT_TRUE(red.pan->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(red.pan->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(red.item->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 4);
  EXPECT_EQ(Sauce(red)->sortingOrder(), 5);
  EXPECT_EQ(red.details()->ID, -1);

  // 0.5 wait, 1 s in, 1.5 cooking, 0.2 + 0.5 waits, 1 s out.
  EXPECT_NEAR(SecondsUntilTakeable(red), 4.7f, 3 * appliancekit::kFrame);
  EXPECT_TRUE(Shown(red.item));
  EXPECT_FALSE(red.pan->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(red.sprite(), kitchen->redSaucePan[3]);
  EXPECT_EQ(Sauce(red)->sprite(), kitchen->redSauceCooked[2]);
  EXPECT_EQ(red.item->name(), "Ingredient1_Cooked2");
  EXPECT_EQ(red.details()->ID, Ingredients::Ingredient_1);
  EXPECT_EQ(red.details()->price, 3);
  EXPECT_EQ(red.details()->XP, Ingredients::XPFor(Ingredients::Ingredient_1));
  EXPECT_TRUE(appliancekit::Playing(red.fried));
  EXPECT_FALSE(appliancekit::Playing(red.frying)) << "the frying effect stays off on the pasta street";
  EXPECT_EQ(sound.Count(SoundState::SFX_AUTOCOOKER_FOOD_PRESS), 0);
  const std::vector<float> drops = sound.Volumes(SoundState::SFX_AUTOCOOKER_FOOD_DROP);
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_FLOAT_EQ(drops[0], 0.7f);

  // Called only to run the clock until the white pan can be taken; the returned time is not
  // checked.
  SecondsUntilTakeable(white);
  EXPECT_EQ(white.item->name(), "Ingredient5_Cooked1_2");
  EXPECT_EQ(white.sprite(), kitchen->whiteSaucePan[2]);
  EXPECT_EQ(Sauce(white)->sprite(), kitchen->whiteSauceCooked[1]);
  EXPECT_EQ(white.details()->ID, Ingredients::Ingredient_5);
  EXPECT_EQ(white.details()->price, 6);

  // Index 2 names no pan here and must change neither of them; index 0 below resets the red one.
  manager->ResetAfterPuttingOnRightPlace(2);
  EXPECT_TRUE(red.takeable() && white.takeable()) << "the pasta street has pans 0 and 1 only";
  manager->ResetAfterPuttingOnRightPlace(0);
  EXPECT_FALSE(red.takeable());
  EXPECT_EQ(red.item->name(), "Cooking Ingredient");
}

TEST_F(PastaAutoCookerTest, WithTheFlagClearedThePansStayWhereTheSceneLeftThem) {
  Build(false);
  Frame();
  EXPECT_FALSE(Shown(red.pan));
  EXPECT_EQ(white.pan->transform()->localPosition(), (engine::Vector3{-5, -5, 0}));
  manager->StartBoth();
  // Longer than the 4.7 s cycle measured with the flag set, so a cook started by mistake would
  // have moved the pan or rewritten the ID by now.
  RunGameSeconds(6.0f);
  EXPECT_EQ(white.pan->transform()->localPosition(), (engine::Vector3{-5, -5, 0}));
  EXPECT_EQ(white.details()->ID, 99);
}

}  // namespace
}  // namespace cookertest
