// The batch ovens: the alpine street's potato oven and the bubble-tea
// street's pretzel oven. Set-up by level, the baking timeline, fills by count
// and by index, super-chef mode, sounds off the level screen, resets, and
// capacities and levels beyond the scene's lists.

#include <gtest/gtest.h>

#include "OvenTestFixture.h"
#include "gameplay/appliances/ovens/PotatoOven.h"
#include "gameplay/appliances/ovens/PretzelOvenMaker.h"

namespace oventest {
namespace {

// The same number goes into Global::cityID and into the upgrade entries of that street's fixture,
// so an oven under test and the levels set for it belong to one city.
constexpr int kAlpine = 12;
constexpr int kBubbleTea = 10;

// Shared ground for both ovens: it clears the static state of the two oven classes around each
// test and measures waiting in game time. Both classes are reset whichever oven is tested, so
// nothing carries over between the two groups of tests.
class BatchOvenTest : public OvenTest {
 protected:
  void SetUp() override {
    OvenTest::SetUp();
    PotatoOven::ResetForTests();
    PretzelOvenMaker::ResetForTests();
  }
  void TearDown() override {
    // The engine goes first, so the scene's ovens are gone before the static state they use is
    // reset. The base TearDown comes last because it resets the catalogues the ovens read.
    engine_.reset();
    PotatoOven::ResetForTests();
    PretzelOvenMaker::ResetForTests();
    OvenTest::TearDown();
  }
  // How long `done` took to hold, in game seconds from now (frames of 1/64 s).
  float SecondsTill(const std::function<bool()>& done) {
    // The start is read before any frame runs, so back-to-back calls measure back-to-back
    // stretches: 3 s, 3 s and 3 s add up to a 9 s batch. When `done` never holds, the expectation
    // fails without stopping the test and the time that passed is still returned. The callers'
    // tolerance of 0.05 s is about three frames (3/64 = 0.047).
    const float from = Now();
    EXPECT_TRUE(RunUntil(done, 5000));
    return Now() - from;
  }
  // Children are found by position, so the order in which the Build methods create them matters:
  // child 0 of a rack is its raw potato, child 0 of a plate slot is its portion.
  static engine::GameObject* Child(engine::GameObject* go, int i) { return go->transform()->GetChild(i)->gameObject(); }
};

// --------------------------------------------------------------------- potato oven

class PotatoOvenTest : public BatchOvenTest {
 protected:
  // Runs before any oven exists: city, levels and the kitchen with its pictures must be in place
  // by the time Build runs the oven's first frame.
  void SetUp() override {
    BatchOvenTest::SetUp();
    Global::cityID = kAlpine;
    Level(0);
    // The potato skins are bought at level 1 whatever the oven's own level is, which is why the
    // tests expect "PotatoSkins_1" at oven levels 0 to 3.
    upgrades->SetIngredient(kAlpine, PotatoOven::kPotatoSkinsEntry, 1);
    auto* kitchen = engine::GameObject::Create("AlpineKitchen")->AddComponent<TestAlpineKitchen>();
    kitchen->potatoSkinsSprite = Levels(stations, "PotatoSkins");
    kitchen->potatoSkinsPlateSprite = stations.Art("Potato Skins_Plate");
  }
  // `capacity` is indexed by level: with the default list, levels 0 and 1 bake one portion, level
  // 2 two and level 3 three. Call it before Build, as the oven sets itself up from these values
  // when it starts.
  void Level(int level, std::vector<int> capacity = {1, 1, 2, 3}) {
    // The four nines are the baking time in seconds per level, the same at each level so the
    // timeline tests need not depend on the level.
    upgrades->SetAppliance(kAlpine, PotatoOven::kApplianceEntry, level, {9, 9, 9, 9}, 3, std::move(capacity));
  }

  // The oven with its racks, lights, doors, switch, glow and `slots` plate slots; started.
  PotatoOven* Build(int slots = 3) {
    // Level, city and super-chef mode must be set before this call, since the frame at the end
    // runs the oven's set-up. Index k ties a light to a rack, and index i ties potatoPlate to
    // potato, so each pair of lists is filled in one loop.
    engine::GameObject* root = engine::GameObject::Create("PotatoOven");
    auto* oven = root->AddComponent<PotatoOven>();
    oven->ovenGlow = appliancekit::StationBuilder::Sprite("Glow", root);
    for (int k = 0; k < 3; ++k) {
      oven->ovenLights.emplace_back(Hidden("Light" + std::to_string(k), root));
      engine::GameObject* rack = Hidden("Rack" + std::to_string(k), root);
      // The raw potato has to be the rack's first child; the tests reach it as child 0. It starts
      // hidden, so seeing it later means a batch put it there.
      Hidden("Raw_Potato", rack);
      oven->potatoOvenUpgrade.emplace_back(rack);
    }
    oven->potatoOvenOpen = Hidden("Open", root);
    oven->potatoOvenClose = engine::GameObject::Create("Close", root->transform());
    oven->potatoSwitchOn = engine::GameObject::Create("SwitchOn", root->transform());
    oven->potatoSwitchOff = Hidden("SwitchOff", root);
    for (int i = 0; i < slots; ++i) {
      engine::GameObject* slot = engine::GameObject::Create("PotatoPlate" + std::to_string(i), root->transform());
      engine::GameObject* portion = appliancekit::StationBuilder::Sprite("Portion", slot);
      // The collider starts disabled and the record empty, so a test can tell a portion the batch
      // filled from one it left alone.
      portion->AddComponent<engine::BoxCollider>()->set_enabled(false);
      auto* record = portion->AddComponent<ProductManager>();
      record->item = portion;
      for (int c = 0; c < 3; ++c) engine::GameObject::Create("Part" + std::to_string(c), portion->transform());
      engine::GameObject* onPlate = appliancekit::StationBuilder::Sprite("PotatoOnPlate", portion);
      onPlate->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_PotatoSkins;
      // Both the potato and the portion around it start hidden, which is how a free slot looks; a
      // test that wants a full slot has to show both.
      onPlate->SetActive(false);
      portion->SetActive(false);
      oven->potatoPlate.emplace_back(slot);
      oven->potato.emplace_back(onPlate);
    }
    Frame();  // Start
    return oven;
  }
  // Creates the object and hides it at once, for parts that the set-up or a batch is expected to
  // show.
  static engine::GameObject* Hidden(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->SetActive(false);
    return go;
  }
  static engine::GameObject* Portion(PotatoOven* oven, int i) { return Child(oven->potatoPlate[i].get(), 0); }
  // Asks for the whole chain of parents: the potato, its portion and its plate slot must all be
  // active. A potato switched on inside a slot that the level hides therefore does not count as
  // served.
  static bool Served(PotatoOven* oven, int i) { return oven->potato[i]->activeInHierarchy(); }
  // Looks at the racks' own switches, not at their parents, so the count is the set-up's choice
  // alone.
  static int RacksShown(PotatoOven* oven) {
    int n = 0;
    for (auto& rack : oven->potatoOvenUpgrade) n += rack->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(PotatoOvenTest, SetUpShowsTheRacksAndPlateSlotsOfTheOvensLevel) {
  // Racks and plates follow the default capacities 1, 1, 2, 3. The last row is still level 0, yet
  // super-chef mode gives it three of both and the level 3 picture.
  const struct {
    int level;
    bool superChef;
    int racks;
    int plates;
    const char* picture;
  } rows[] = {{0, false, 1, 1, "PotatoSkins_1"},
              {1, false, 1, 1, "PotatoSkins_1"},
              {2, false, 2, 2, "PotatoSkins_1"},
              {3, false, 3, 3, "PotatoSkins_1"},
              {0, true, 3, 3, "PotatoSkins_3"}};
  // The level and mode are written before Build in each round, because the oven takes them in when
  // it starts.
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "level " << row.level << (row.superChef ? " super-chef" : ""));
    Level(row.level);
    Global::isSuperChefGameMode = row.superChef;
    PotatoOven* oven = Build();
    EXPECT_EQ(RacksShown(oven), row.racks);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(oven->potatoPlate[i]->activeSelf(), i < row.plates) << "slot " << i;
    EXPECT_EQ(PictureOf(oven->potato[0].get()), row.picture);
    EXPECT_TRUE(Shown(oven->potatoOvenOpen.get()));
    EXPECT_TRUE(Shown(oven->potatoSwitchOff.get()));
    EXPECT_FALSE(Shown(oven->potatoOvenClose.get()));
    EXPECT_FALSE(Shown(oven->potatoSwitchOn.get()));
    EXPECT_FALSE(Shown(oven->ovenGlow.get()));
    EXPECT_TRUE(oven->canStartPotatoOven);
    // Destroyed at once rather than at the end of the test, so the next row starts with no earlier
    // oven in the scene.
    engine::DestroyImmediate(oven->gameObject());
  }
}

TEST_F(PotatoOvenTest, ABatchLightsOneLightAThirdOfTheWayAndOpensAfterItsRing) {
  // Level 2 bakes two portions, which leaves one rack and one slot over to show that the batch
  // stays within its capacity.
  Level(2);
  PotatoOven* oven = Build();
  oven->StartingPotatoOven();
  EXPECT_TRUE(oven->ismaking);
  EXPECT_FALSE(oven->canStartPotatoOven);
  EXPECT_TRUE(Shown(oven->ovenLights[0].get()));
  EXPECT_FALSE(Shown(oven->ovenLights[1].get()));
  EXPECT_TRUE(Shown(oven->potatoOvenClose.get()));
  EXPECT_TRUE(Shown(oven->potatoSwitchOn.get()));
  EXPECT_FALSE(Shown(oven->potatoOvenOpen.get()));
  EXPECT_TRUE(Shown(oven->ovenGlow.get()));
  EXPECT_TRUE(Shown(Child(oven->potatoOvenUpgrade[0].get(), 0)));
  EXPECT_TRUE(Shown(Child(oven->potatoOvenUpgrade[1].get(), 0)));
  EXPECT_FALSE(Shown(Child(oven->potatoOvenUpgrade[2].get(), 0))) << "only the level's racks get raw potatoes";
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN), 1);

  // The waits run on from one another: light 1 comes on at 3 s, light 2 at 6 s, the ring sounds at
  // 9 s and the oven opens at 9.35 s. Light 0 is on from the start.
  EXPECT_NEAR(SecondsTill([&] { return Shown(oven->ovenLights[1].get()); }), 3.0f, 0.05f);
  EXPECT_NEAR(SecondsTill([&] { return Shown(oven->ovenLights[2].get()); }), 3.0f, 0.05f);
  EXPECT_NEAR(SecondsTill([&] { return sound.Heard(SoundState::SFX_ITEM_READY); }), 3.0f, 0.05f);
  EXPECT_TRUE(oven->ismaking) << "the ring comes before the oven opens";
  EXPECT_NEAR(SecondsTill([&] { return !oven->ismaking; }), 0.35f, 0.05f);

  EXPECT_TRUE(oven->canStartPotatoOven);
  EXPECT_TRUE(Shown(oven->potatoOvenOpen.get()));
  EXPECT_TRUE(Shown(oven->potatoSwitchOff.get()));
  EXPECT_FALSE(Shown(oven->potatoOvenClose.get()));
  // Checks the lights' and raw potatoes' own switches: a raw potato hidden merely because its rack
  // is hidden would not pass.
  for (auto& light : oven->ovenLights) EXPECT_FALSE(light->activeSelf());
  for (auto& rack : oven->potatoOvenUpgrade) EXPECT_FALSE(Child(rack.get(), 0)->activeSelf());
  EXPECT_TRUE(Served(oven, 0));
  EXPECT_TRUE(Served(oven, 1));
  EXPECT_FALSE(Served(oven, 2)) << "level 2 holds two portions";
  // The glow is given another quarter second to disappear, since it need not be gone in the same
  // frame in which the oven opens.
  RunGameSeconds(0.25f);
  EXPECT_FALSE(Shown(oven->ovenGlow.get()));
}

TEST_F(PotatoOvenTest, ABatchFillsOnlyTheFreeSlotsBelowItsCapacity) {
  // servedBefore lists slot numbers, servedAfter has one entry per slot. A full slot stays served,
  // so the first three rows end alike and differ in which slots the batch had to fill.
  const struct {
    const char* what;
    int level;
    std::vector<int> servedBefore;
    std::vector<bool> servedAfter;
  } rows[] = {
      {"two slots still full", 3, {0, 1}, {true, true, true}},
      {"a gap in the middle", 3, {1}, {true, true, true}},
      {"every slot full", 3, {0, 1, 2}, {true, true, true}},
      {"capacity two leaves the third slot", 2, {}, {true, true, false}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Level(row.level);
    PotatoOven* oven = Build();
    // Shows portion and potato but leaves the record empty and the collider off. These slots then
    // look served without bearing the marks of a batch.
    for (int i : row.servedBefore) {
      Portion(oven, i)->SetActive(true);
      oven->potato[i]->SetActive(true);
    }
    oven->StartingPotatoOven();
    RunUntil([&] { return oven->canStartPotatoOven; }, 2000);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Served(oven, i), row.servedAfter[i]);
      // A slot was filled by this batch if it is served now and was not before. With slots 0 and 1
      // full at level 3 that is slot 2 alone, so slots 0 and 1 must still have an empty record and
      // a disabled collider.
      const bool filled = row.servedAfter[i] && std::count(row.servedBefore.begin(), row.servedBefore.end(), i) == 0;
      auto* record = Portion(oven, i)->GetComponent<ProductManager>();
      EXPECT_EQ(record->Contains(Ingredients::Ingredient_PotatoSkins), filled);
      EXPECT_EQ(Portion(oven, i)->GetComponent<engine::BoxCollider>()->enabled(), filled);
      if (filled) {
        EXPECT_EQ(PictureOf(Portion(oven, i)), "Potato Skins_Plate");
        EXPECT_EQ(PictureOf(oven->potato[i].get()), "PotatoSkins_1");
      }
    }
    engine::DestroyImmediate(oven->gameObject());
  }
}

TEST_F(PotatoOvenTest, ATapWhileABatchBakesStartsNothing) {
  PotatoOven* oven = Build();
  oven->StartingPotatoOven();
  RunGameSeconds(1.0f);
  // The second tap comes 1 s into a batch of 9.35 s, so 8.35 s must remain. Had it restarted the
  // batch, the wait from here would be 9.35 s; the sound count of one shows the same.
  oven->StartingPotatoOven();
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN), 1);
  EXPECT_NEAR(SecondsTill([&] { return oven->canStartPotatoOven; }), 8.35f, 0.05f) << "the first batch's time";
  oven->StartingPotatoOven();
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN), 2) << "once it is done a tap starts the next batch";
}

TEST_F(PotatoOvenTest, SuperChefModeBakesThreePortionsInItsOwnTimeWithTheRealPicture) {
  Global::isSuperChefGameMode = true;
  PotatoOven* oven = Build();
  EXPECT_EQ(PictureOf(oven->potato[0].get()), "PotatoSkins_3");
  oven->StartingPotatoOven();
  // Super-chef mode brings its own baking time of 2 s in place of the level's 9 s; the 0.35 s
  // between ring and opening stays the same.
  EXPECT_NEAR(SecondsTill([&] { return oven->canStartPotatoOven; }), 2.35f, 0.05f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Served(oven, i));
    // Before the batch the potato showed picture 3, the super-chef one. Filling the slot picks the
    // picture anew, from the ingredient's level 1.
    EXPECT_EQ(PictureOf(oven->potato[i].get()), "PotatoSkins_1") << "a finished potato shows the bought level";
  }
}

TEST_F(PotatoOvenTest, OffTheLevelScreenABatchIsSilentButStillFills) {
  // The screen is changed before the oven is built, so both the set-up and the batch run off the
  // level screen.
  SetScreen(StateID::LevelSelectionState);
  PotatoOven* oven = Build();
  oven->StartingPotatoOven();
  RunUntil([&] { return oven->canStartPotatoOven; }, 2000);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_OVEN));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_READY));
  EXPECT_TRUE(Served(oven, 0));
}

// A capacity above the scene's plate slots used to index past the slot lists.
TEST_F(PotatoOvenTest, ACapacityAboveThePlateSlotsFillsTheSlotsThereAre) {
  // Level 3 takes the last entry, a capacity of 5, while the scene gets two plate slots. The log
  // capture opens before Build, so a warning counts whether it comes at set-up or when the batch
  // fills.
  Level(3, {1, 1, 2, 5});
  engine::LogCapture log;
  PotatoOven* oven = Build(2);
  oven->StartingPotatoOven();
  RunUntil([&] { return oven->canStartPotatoOven; }, 2000);
  EXPECT_TRUE(Served(oven, 0));
  EXPECT_TRUE(Served(oven, 1));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "capacity 5 is more than the 2 plate slots"));
}

TEST_F(PotatoOvenTest, TheGlowPulsesBetweenItsBoundsWhileTheBatchBakes) {
  PotatoOven* oven = Build();
  auto* glow = oven->ovenGlow->GetComponent<engine::SpriteRenderer>();
  oven->StartingPotatoOven();
  // The pulse starts at 0.3, inside its bounds of 0.1 and 1.
  EXPECT_FLOAT_EQ(glow->color().a, 0.3f);
  // Low starts at the top and high at the bottom, so the first sample replaces them. The first
  // second is skipped, and after it the glow is sampled once per frame until the batch ends.
  float low = 1, high = 0;
  RunGameSeconds(1.0f);
  while (oven->ismaking) {
    Frame();
    low = std::min(low, glow->color().a);
    high = std::max(high, glow->color().a);
  }
  EXPECT_NEAR(high, 1.0f, 0.01f);
  EXPECT_NEAR(low, 0.1f, 0.01f);
}

TEST_F(PotatoOvenTest, AResetShowsTheLevelsRackWithoutItsRawPotato) {
  Level(3);
  PotatoOven* oven = Build();
  // Switches on the raw potatoes of all three racks, so that what the reset touches and what it
  // leaves can be told apart. Level 3 has a capacity of three, so its own rack is the third, index
  // 2.
  for (auto& rack : oven->potatoOvenUpgrade) Child(rack.get(), 0)->SetActive(true);
  oven->ResetpotatoOven();
  EXPECT_TRUE(oven->potatoOvenUpgrade[2]->activeSelf());
  EXPECT_FALSE(Child(oven->potatoOvenUpgrade[2].get(), 0)->activeSelf());
  EXPECT_TRUE(Child(oven->potatoOvenUpgrade[0].get(), 0)->activeSelf()) << "the other racks are left as they are";
}

TEST_F(PotatoOvenTest, TheSceneOvenIsFoundOnceAndForgottenWhenDestroyed) {
  PotatoOven* oven = Build();
  EXPECT_EQ(PotatoOven::instance(), oven);
  engine::DestroyImmediate(oven->gameObject());
  // A frame passes before the lookup, so instance() is asked in a running scene that no longer
  // holds an oven.
  Frame();
  EXPECT_EQ(PotatoOven::instance(), nullptr);
}

// --------------------------------------------------------------------- pretzel oven

class PretzelOvenTest : public BatchOvenTest {
 protected:
  void SetUp() override {
    BatchOvenTest::SetUp();
    Global::cityID = kBubbleTea;
    Level(0);
    // The pretzel product is at level 2, apart from the oven's level. That gives picture
    // "Pretzel_2" and, from the price list, 30.
    upgrades->SetProduct(kBubbleTea, PretzelOvenMaker::kPretzelProductEntry, 2, {10, 20, 30, 40});
  }
  // Works as the potato fixture's Level does, with other numbers: capacities 1, 2, 2, 3 by level
  // and a baking time of 4 s at each level.
  void Level(int level, std::vector<int> capacity = {1, 2, 2, 3}) {
    upgrades->SetAppliance(kBubbleTea, PretzelOvenMaker::kApplianceEntry, level, {4, 4, 4, 4}, 3, std::move(capacity));
  }
  // The oven with `models` models (two raw pretzels and a body each) and three slots; started.
  PretzelOvenMaker* Build(int models = 3) {
    // Needs the level and product set first, because its last step runs the oven's first frame.
    // Pass fewer models than three to try a level that has none of its own.
    engine::GameObject* root = engine::GameObject::Create("Pretzel Oven Maker");
    auto* oven = root->AddComponent<PretzelOvenMaker>();
    oven->pretzelSprite = Levels(stations, "Pretzel");
    for (int m = 0; m < models; ++m) {
      engine::GameObject* model = engine::GameObject::Create("Model" + std::to_string(m), root->transform());
      // The body sits between the two raw pretzels, so it is child 1. The raw pretzels start
      // visible here, so a count of zero after Build shows that the set-up hid them.
      for (const char* part : {"Raw_Pretzel", "Body", "Raw_Pretzel"})
        engine::GameObject::Create(part, model->transform());
      oven->pretzelOvenMakerUpgrade.emplace_back(model);
    }
    oven->pretzelOvenOpen = engine::GameObject::Create("Open", root->transform());
    oven->pretzelOvenClose = engine::GameObject::Create("Close", root->transform());
    oven->ovenGlow = appliancekit::StationBuilder::Sprite("Glow", root);
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* slot = appliancekit::StationBuilder::Sprite("Pretzel" + std::to_string(i), root);
      engine::GameObject* piece = engine::GameObject::Create("PretzelPiece", slot->transform());
      piece->AddComponent<engine::BoxCollider>()->set_enabled(false);
      // An ID of -1 and a disabled collider mark a piece no batch has filled yet.
      piece->AddComponent<ProductDetails>()->ID = -1;
      slot->SetActive(false);
      oven->pretzel.emplace_back(slot);
    }
    Frame();  // Start
    return oven;
  }
  // The product details sit on the slot's first child, while the picture is on the slot itself.
  static ProductDetails* Pretzel(PretzelOvenMaker* oven, int i) {
    return Child(oven->pretzel[i].get(), 0)->GetComponent<ProductDetails>();
  }
  // Counts by name as well as by switch, so a visible body is not taken for a raw pretzel. A
  // loaded model gives 2, an empty one 0.
  static int RawShown(engine::GameObject* model) {
    int n = 0;
    for (int c = 0; c < model->transform()->childCount(); ++c)
      if (Child(model, c)->name() == "Raw_Pretzel" && Child(model, c)->activeSelf()) ++n;
    return n;
  }
};

TEST_F(PretzelOvenTest, SetUpShowsOnlyTheModelOfTheOvensLevel) {
  // Levels 0 and 1 share the first model; from there the model is one behind the level, so level 3
  // shows model 2.
  const int modelOf[] = {0, 0, 1, 2};
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    Level(level);
    PretzelOvenMaker* oven = Build();
    for (int m = 0; m < 3; ++m) EXPECT_EQ(oven->pretzelOvenMakerUpgrade[m]->activeSelf(), m == modelOf[level]) << m;
    EXPECT_EQ(RawShown(oven->pretzelOvenMakerUpgrade[modelOf[level]].get()), 0);
    EXPECT_EQ(PictureOf(oven->pretzel[0].get()), "Pretzel_2") << "the pretzel product's level";
    EXPECT_TRUE(Shown(oven->pretzelOvenOpen.get()));
    EXPECT_FALSE(Shown(oven->pretzelOvenClose.get()));
    EXPECT_FALSE(Shown(oven->ovenGlow.get()));
    engine::DestroyImmediate(oven->gameObject());
  }
}

TEST_F(PretzelOvenTest, ABatchWaitsItsWholeTimeThenPutsOutPricedPretzels) {
  Level(1);
  PretzelOvenMaker* oven = Build();
  auto* glow = oven->ovenGlow->GetComponent<engine::SpriteRenderer>();
  oven->StartingPretzelOven();
  EXPECT_FLOAT_EQ(glow->color().a, 0.5f);
  EXPECT_EQ(RawShown(oven->pretzelOvenMakerUpgrade[0].get()), 2);
  EXPECT_TRUE(Shown(oven->pretzelOvenClose.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKING), 1);
  // Sounds mark the end of baking at 4 s, and 0.35 s later the oven can start again. The prices
  // checked below come from product level 2, not from the oven's level 1.
  EXPECT_NEAR(SecondsTill([&] { return sound.Heard(SoundState::SFX_ITEM_READY); }), 4.0f, 0.05f);
  EXPECT_NEAR(SecondsTill([&] { return oven->canStartpretzelOven; }), 0.35f, 0.05f);
  EXPECT_FALSE(Shown(oven->ovenGlow.get()));
  EXPECT_EQ(RawShown(oven->pretzelOvenMakerUpgrade[0].get()), 0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(oven->pretzel[i]->activeSelf());
    EXPECT_EQ(PictureOf(oven->pretzel[i].get()), "Pretzel_2");
    EXPECT_EQ(Pretzel(oven, i)->ID, Products::Pretzel);
    EXPECT_TRUE(Pretzel(oven, i)->isPreparedItem);
    EXPECT_EQ(Pretzel(oven, i)->price, 30);
    EXPECT_EQ(Pretzel(oven, i)->XP, Products::PretzelXP);
    EXPECT_TRUE(Child(oven->pretzel[i].get(), 0)->GetComponent<engine::BoxCollider>()->enabled());
  }
  EXPECT_FALSE(oven->pretzel[2]->activeSelf()) << "capacity 2 at level 1";
}

TEST_F(PretzelOvenTest, ASlotIsFreeWhenHiddenOrWhenItsPictureIsOff) {
  Level(3);
  PretzelOvenMaker* oven = Build();
  // Three kinds of slot in one batch: slot 0 is shown with its picture on and counts as taken,
  // slot 1 is shown with its picture off and slot 2 is hidden, and both of those are free. Level 3
  // has room for three, so capacity does not limit the result.
  oven->pretzel[0]->SetActive(true);  // a pretzel waiting
  // A marker no batch writes: if slot 0 were filled again, the ID would turn into
  // Products::Pretzel.
  Pretzel(oven, 0)->ID = 77;
  oven->pretzel[1]->SetActive(true);
  oven->pretzel[1]->GetComponent<engine::SpriteRenderer>()->set_enabled(false);  // taken: picture off
  oven->StartingPretzelOven();
  RunUntil([&] { return oven->canStartpretzelOven; }, 2000);
  EXPECT_EQ(Pretzel(oven, 0)->ID, 77) << "a waiting pretzel is left alone";
  EXPECT_EQ(Pretzel(oven, 1)->ID, Products::Pretzel);
  EXPECT_TRUE(oven->pretzel[1]->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(Pretzel(oven, 2)->ID, Products::Pretzel);
}

TEST_F(PretzelOvenTest, SuperChefModeChangesNothingForThePretzelOven) {
  Global::isSuperChefGameMode = true;
  PretzelOvenMaker* oven = Build();
  EXPECT_TRUE(oven->pretzelOvenMakerUpgrade[0]->activeSelf());
  oven->StartingPretzelOven();
  // The level's own 4 s plus 0.35 s, where the potato oven switches to a shorter time in this
  // mode.
  EXPECT_NEAR(SecondsTill([&] { return oven->canStartpretzelOven; }), 4.35f, 0.05f);
  EXPECT_TRUE(oven->pretzel[0]->activeSelf());
  EXPECT_FALSE(oven->pretzel[1]->activeSelf()) << "level 0's capacity of one";
}

TEST_F(PretzelOvenTest, ATapWhileABatchBakesStartsNothing) {
  PretzelOvenMaker* oven = Build();
  oven->StartingPretzelOven();
  RunGameSeconds(1.0f);
  oven->StartingPretzelOven();
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKING), 1);
  // 1 s has passed of 4.35 s, so 3.35 s remain; a restarted batch would take the full 4.35 s from
  // here.
  EXPECT_NEAR(SecondsTill([&] { return oven->canStartpretzelOven; }), 3.35f, 0.05f);
}

TEST_F(PretzelOvenTest, AResetShowsTheLevelsModelWithoutItsRawPretzels) {
  Level(3);
  PretzelOvenMaker* oven = Build();
  // Shows raw pretzels and body alike, so the reset has something to hide and something it must
  // leave.
  for (int c = 0; c < 3; ++c) Child(oven->pretzelOvenMakerUpgrade[2].get(), c)->SetActive(true);
  oven->ResetpretzelOven();
  EXPECT_TRUE(oven->pretzelOvenMakerUpgrade[2]->activeSelf());
  EXPECT_EQ(RawShown(oven->pretzelOvenMakerUpgrade[2].get()), 0);
  EXPECT_TRUE(Child(oven->pretzelOvenMakerUpgrade[2].get(), 1)->activeSelf()) << "the body stays";
}

// At the highest level the scene's lists used to be read past their ends:
// more pretzels than slots, a level with no model, a level with no picture.
TEST_F(PretzelOvenTest, TheHighestLevelStaysWithinTheScenesLists) {
  // Level 3 asks for four pretzels, model 2 and picture 3. The scene offers three slots, two
  // models (0 and 1) and, after the resize, three pictures (0 to 2).
  Level(3, {1, 2, 2, 4});
  upgrades->SetProduct(kBubbleTea, PretzelOvenMaker::kPretzelProductEntry, 3, {10, 20, 30, 40});
  engine::LogCapture log;
  PretzelOvenMaker* oven = Build(2);
  oven->pretzelSprite.resize(3);
  // The set-up in Build already chose a picture from the full list of four, so the choice has to
  // be made again after the list is cut. Picture 3 is gone and the last one, 2, is used.
  oven->ChangeSpriteAccordingToUpgrade();
  EXPECT_TRUE(oven->pretzelOvenMakerUpgrade[1]->activeSelf()) << "the last model there is";
  EXPECT_EQ(PictureOf(oven->pretzel[0].get()), "Pretzel_2") << "the last picture there is";
  oven->StartingPretzelOven();
  RunUntil([&] { return oven->canStartpretzelOven; }, 2000);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Pretzel(oven, i)->ID, Products::Pretzel);
  // The price list still has four entries, so the price follows level 3 even though the picture
  // falls back to 2.
  EXPECT_EQ(Pretzel(oven, 0)->price, 40);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "capacity 4 is more than the 3 pretzel slots"));
}

}  // namespace
}  // namespace oventest
