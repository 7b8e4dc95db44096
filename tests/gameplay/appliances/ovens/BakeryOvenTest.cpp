// The bakery street's cakes in the oven slot: pictures and tints by shape and
// level, the glaze pass, the cake counter and missions, the two no-burn
// power-ups, the chef event mode, the cake lessons, and a key without a base.

#include <gtest/gtest.h>

#include "OvenTestFixture.h"

namespace oventest {
namespace {

// Bakes cakes in the oven and follows them from raw to ready to burnt. A test builds a slot with
// CakeSlot, and DropCake puts a product in and starts the oven with a key, a comma-separated list
// of part ids: 20 is the square base, 21 the round one, 22 to 27 the toppings. The cake's record
// reports readiness through isItemPrepared, and the oven's updateNow turns false once the cake has
// burnt. Flags and totals in Global outlast a slot, so tests with several rows compare against a
// starting value or set the flags back.
constexpr int kBakery = PizzaOven::kBakeryStreet;

class BakeryOvenTest : public OvenTest {
 protected:
  void SetUp() override {
    OvenTest::SetUp();
    Global::cityID = kBakery;
    // All four levels bake for 4 s, so a different time in a test comes from an event or a lesson
    // and not from the oven's level.
    upgrades->SetAppliance(kBakery, PizzaOven::kBakeryOvenEntry, 0, {4, 4, 4, 4});
    auto* kitchen = engine::GameObject::Create("BakeryKitchen")->AddComponent<TestBakeryKitchen>();
    // Levels gives a picture per level with the level in its name, such as RoundCake_2, so a test
    // can read both from the name. The burnt cakes at the end have one picture for all levels.
    kitchen->roundCakeBaseSprite = Levels(stations, "RoundCake");
    kitchen->squareCakeBaseSprite = Levels(stations, "SquareCake");
    kitchen->roundCakeBaseCookedSprite = Levels(stations, "RoundCakeCooked");
    kitchen->squareCakeBaseCookedSprite = Levels(stations, "SquareCakeCooked");
    kitchen->butterCreamRoundSprite = Levels(stations, "ButterCreamRound");
    kitchen->butterCreamSquareSprite = Levels(stations, "ButterCreamSquare");
    kitchen->glazeRoundSprite = Levels(stations, "GlazeRound");
    kitchen->glazeSquareSprite = Levels(stations, "GlazeSquare");
    kitchen->glazeRoundCookedSprite = Levels(stations, "GlazeRoundCooked");
    kitchen->glazeSquareCookedSprite = Levels(stations, "GlazeSquareCooked");
    kitchen->strawberryRoundSprite = Levels(stations, "StrawberryRound");
    kitchen->strawberrySquareSprite = Levels(stations, "StrawberrySquare");
    kitchen->pineappleSprite = Levels(stations, "Pineapple");
    kitchen->roundPineappleSprite = Levels(stations, "RoundPineapple");
    kitchen->cherrySprite = Levels(stations, "Cherry");
    kitchen->kiwiSprite = Levels(stations, "Kiwi");
    kitchen->roundKiwiSprite = Levels(stations, "RoundKiwi");
    kitchen->roundCakeBurntSprite = stations.Art("RoundCakeBurnt");
    kitchen->squareCakeBurntSprite = stations.Art("SquareCakeBurnt");
  }

  // Both cake bases with every topping, then a last child (a glaze's shine)
  // that the oven must never paint or show.
  OvenSlot CakeSlot(int id = 0, std::vector<int> parts = {22, 23, 24, 25, 26, 27, 23}) {
    // Both bases get the same children, so either can be checked with the same ids. The 23 at the
    // end of the default list repeats the glaze's id: an oven that matched by id alone would paint
    // it too.
    OvenSlot s = MakeSlot("Item", {{20, parts}, {21, parts}}, id);
    s.record = s.item->AddComponent<ProductManager>();
    return s;
  }
  void DropCake(OvenSlot& s, const std::string& key) {
    // The product goes in before the bakery start, which works on the item in the slot. A test
    // later checks that its id is still 12.
    Drop(s, 12);
    s.oven->startNowBakery(key);
  }
  engine::GameObject* LastChild(const OvenSlot& s, int base) const {
    // Needs a base with at least one child. With the default parts this is the second 23.
    engine::Transform* b = s.Base(base)->transform();
    return b->GetChild(b->childCount() - 1)->gameObject();
  }
  static engine::Color TintOf(engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->color(); }
};

TEST_F(BakeryOvenTest, ACakeIsPaintedRawThenBakedThenBurntPartByPart) {
  // Bases: square 1, round 2; butter cream 3, glaze 0, strawberry 1, pineapple 2, cherry 3, kiwi 1.
  const int levels[] = {1, 2, 3, 0, 1, 2, 3, 1};
  // Entry n belongs to id 20 + n. Id 21 reads levels[1] and must show RoundCake_2, and id 23 reads
  // levels[3] and must show level 0, so an entry that is off by one gives a wrong picture name.
  for (int entry = 0; entry < 8; ++entry) upgrades->SetIngredient(kBakery, entry, levels[entry]);
  // One second from ready to burnt, so the single 1 s frame further down is enough to burn the
  // cake.
  Global::dishBurnTime = 1;
  const BakeryCakeColors& c = bakeryKitchen->colors;
  const struct {
    const char* key;
    int base;
    const char* shape;
    const char* raw[6];  // 22 to 27
    // Indexed by id minus 22, like the pictures: strawberry, 24, takes burntColorRaspberry,
    // pineapple, 25, takes burntColorOrange, and kiwi, 27, takes burntColorGems.
    engine::Color burnt[6];
  } rows[] = {
      {"21,22,23,24,25,26,27,",
       21,
       "Round",
       {"ButterCreamRound_3", "GlazeRound_0", "StrawberryRound_1", "Pineapple_2", "Cherry_3", "RoundKiwi_1"},
       {c.burntColorButterCream, c.burntColorGlaze, c.burntColorRaspberry, c.burntColorOrange, c.burntColorCherry,
        c.burntColorGems}},
      {"20,22,23,24,25,26,27,",
       20,
       "Square",
       {"ButterCreamSquare_3", "GlazeSquare_0", "StrawberrySquare_1", "Pineapple_2", "Cherry_3", "Kiwi_1"},
       {c.burntColorButterCream, c.burntColorGlaze, c.burntColorRaspberry, c.burntColorOrange, c.burntColorCherry,
        c.burntColorGems}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shape);
    const std::string shape = row.shape;
    const std::string baseLevel = std::to_string(levels[row.base - 20]);
    OvenSlot s = CakeSlot();
    // A marker that tells an untouched item picture from one the oven has set.
    s.ItemRenderer()->set_sprite(stations.Art("ScenePicture"));
    DropCake(s, row.key);
    EXPECT_EQ(NameOf(s.ItemRenderer()->sprite()), "ScenePicture") << "the bakery start leaves the item's picture";
    EXPECT_FALSE(Shown(s.Base(row.base == 21 ? 20 : 21)));
    EXPECT_EQ(PictureOf(s.Base(row.base)), shape + "Cake_" + baseLevel);
    EXPECT_EQ(TintOf(s.Base(row.base)), c.normalColor);
    for (int id = 22; id <= 27; ++id) {
      EXPECT_TRUE(Shown(s.Part(row.base, id)));
      EXPECT_EQ(PictureOf(s.Part(row.base, id)), row.raw[id - 22]) << id;
    }
    EXPECT_FALSE(Shown(LastChild(s, row.base))) << "the base's last child is never shown";
    EXPECT_EQ(PictureOf(LastChild(s, row.base)), "<none>");

    ASSERT_EQ(SecondsUntil([&] { return s.record->isItemPrepared; }), 4);
    EXPECT_EQ(PictureOf(s.Base(row.base)), shape + "CakeCooked_" + baseLevel);
    EXPECT_EQ(PictureOf(s.Part(row.base, 23)), "Glaze" + shape + "Cooked_0");
    EXPECT_EQ(PictureOf(s.Part(row.base, 22)), row.raw[0]) << "butter cream has no baked picture";
    EXPECT_EQ(PictureOf(s.Part(row.base, 24)), row.raw[2]);
    EXPECT_FALSE(Playing(s.fried)) << "unlike a pizza, a cake's effect stops when it is ready";
    EXPECT_FALSE(Shown(s.fried->gameObject()));

    Frame(1.0f);
    ASSERT_FALSE(s.oven->updateNow);
    EXPECT_EQ(PictureOf(s.Base(row.base)), shape + "CakeBurnt");
    EXPECT_EQ(TintOf(s.Base(row.base)), c.burntColorBase);
    // Toppings burn by tint alone, whereas the base changes its picture and its tint together.
    for (int id = 22; id <= 27; ++id) EXPECT_EQ(TintOf(s.Part(row.base, id)), row.burnt[id - 22]) << id;
    EXPECT_EQ(PictureOf(s.Part(row.base, 24)), row.raw[2]) << "a burnt part keeps its picture";
    EXPECT_EQ(TintOf(LastChild(s, row.base)), engine::Color::white());
    engine::DestroyImmediate(s.slot);
  }
  // Two rows, one burnt cake each. Cakes have a burning sound of their own, so the general one
  // must stay at 0.
  EXPECT_EQ(sound.Count(SoundState::SFX_CAKE_BURNT), 2);
  EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 0);
  EXPECT_EQ(Global::totalNoOfDishesBurned(), 2);
}

TEST_F(BakeryOvenTest, ABakedCakeIsCountedAndOnlyARoundOneChecksTheMissions) {
  const struct {
    const char* key;
    bool missions;
  } rows[] = {{"21,22,", true}, {"20,22,", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    calls.Clear();
    // The total carries over from row to row, so the check is for a rise of 1 and not for a fixed
    // number.
    const int baked = Global::totalNoOfCakeBaked();
    OvenSlot s = CakeSlot();
    DropCake(s, row.key);
    EXPECT_TRUE(calls.Has("bakeryLights")) << "the lights follow the start";
    // Forgets the call made at the start, so the next check proves a second one when the cake is
    // ready.
    calls.Clear();
    ASSERT_GT(SecondsUntil([&] { return s.record->isItemPrepared; }), 0);
    EXPECT_TRUE(calls.Has("bakeryLights")) << "and the ready cake";
    EXPECT_EQ(Global::totalNoOfCakeBaked(), baked + 1);
    EXPECT_EQ(calls.Has("missions"), row.missions);
    EXPECT_TRUE(s.itemCollider->enabled());
    EXPECT_TRUE(Shown(s.openedDoor));
    EXPECT_EQ(s.record->productID, 12) << "the product stays as the kitchen copied it";
    EXPECT_TRUE(s.record->spriteName.empty());
    EXPECT_EQ(s.record->ingredientIDs.size(), 2u);
    EXPECT_TRUE(Global::isMainDishMadeInKitchen);
    engine::DestroyImmediate(s.slot);
  }
}

TEST_F(BakeryOvenTest, TheGlazePassStopsAfterTheSecondCream) {
  // The 27 takes the place of the last child, which the oven leaves alone. Both 23s are therefore
  // ordinary parts, and the second stays raw because the pass stopped and not because it came
  // last.
  OvenSlot s = CakeSlot(0, {22, 23, 23, 27});
  DropCake(s, "21,22,23,");
  ASSERT_GT(SecondsUntil([&] { return s.record->isItemPrepared; }), 0);
  engine::Transform* base = s.Base(21)->transform();
  EXPECT_EQ(PictureOf(base->GetChild(1)->gameObject()), "GlazeRoundCooked_0");
  EXPECT_EQ(PictureOf(base->GetChild(2)->gameObject()), "GlazeRound_0") << "the pass ended at the second cream";
}

TEST_F(BakeryOvenTest, OnlyTheChefEventsPowerUpKeepsACakeFromBurning) {
  // Burning is due 3 s after the cake is ready and the loop below runs for 6 s, so a cake that is
  // still going by then is held back by the power-up.
  Global::dishBurnTime = 3;
  const struct {
    const char* what;
    // Points at the game's own flag, so one loop can raise a different flag per row. It is raised
    // once the cake is ready and lowered at the end, or the next row would run with both power-ups
    // on.
    bool* flag;
    bool burns;
  } rows[] = {{"the super-chef power-up", &Global::isNoBurnBoosterOn, true},
              {"the chef event's power-up", &Global::isNoBurnBoosterOnForPelbin, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    OvenSlot s = CakeSlot();
    DropCake(s, "20,22,");
    ASSERT_GT(SecondsUntil([&] { return s.record->isItemPrepared; }), 0);
    *row.flag = true;
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    EXPECT_EQ(!s.oven->updateNow, row.burns);
    if (!row.burns) {
      EXPECT_EQ(s.oven->counter, 0) << "the count is frozen";
    }
    *row.flag = false;
    engine::DestroyImmediate(s.slot);
  }
}

TEST_F(BakeryOvenTest, TheChefEventBakesForItsFixedTimeWithEveryPictureAtLevelThree) {
  // The record says level 0 and 9 s, so a bake of 2 s and pictures ending in _3 can come from the
  // event alone.
  upgrades->SetAppliance(kBakery, PizzaOven::kBakeryOvenEntry, 0, {9});
  Global::isPelbinEventGameMode = true;
  OvenSlot s = CakeSlot();
  DropCake(s, "21,23,");
  EXPECT_EQ(PictureOf(s.Base(21)), "RoundCake_3");
  EXPECT_EQ(PictureOf(s.Part(21, 23)), "GlazeRound_3");
  EXPECT_EQ(SecondsUntil([&] { return s.record->isItemPrepared; }), 2);
  EXPECT_EQ(PictureOf(s.Part(21, 23)), "GlazeRoundCooked_3");
}

TEST_F(BakeryOvenTest, TheCakeLessonsMoveOnWhenTheCakeIsReady) {
  const struct {
    InGameBoardingIDs at;
    bool square;
    bool glazed;
    // An empty list means that the lesson must stay where it is: in the third row the first cake's
    // step meets the glazed flag without the square one.
    std::vector<std::string> expected;
  } rows[] = {
      {InGameBoardingIDs::WaitForCakeToBake, true, false, {"hide:WaitForCakeToBake", "show:SelectCakeFromOven"}},
      {InGameBoardingIDs::WaitForCakeToBakeAgain,
       false,
       true,
       {"hide:WaitForCakeToBakeAgain", "show:SelectCakeFromOvenAgain"}},
      {InGameBoardingIDs::WaitForCakeToBake, false, true, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(InGameBoarding::ToString(row.at));
    tutorial->Play(row.at);
    cakeLessons->squareCake = row.square;
    cakeLessons->glazedSquareCake = row.glazed;
    OvenSlot s = CakeSlot();
    // The key is the same in all rows, so the different outcomes come from the lesson step and the
    // two flags, not from the cake.
    DropCake(s, "20,22,");
    calls.Clear();
    EXPECT_EQ(SecondsUntil([&] { return s.record->isItemPrepared; }), 2) << "the lesson's cooking time";
    std::vector<std::string> seen;
    // Other calls, such as the one for the lights, land in the same list and are left out of the
    // comparison.
    for (const std::string& e : calls.entries())
      if (e.rfind("show:", 0) == 0 || e.rfind("hide:", 0) == 0) seen.push_back(e);
    EXPECT_EQ(seen, row.expected);
    engine::DestroyImmediate(s.slot);
  }
}

// A cake whose key names no base used to sit in the oven forever.
TEST_F(BakeryOvenTest, ACakeWithoutABaseInItsKeyStillReadiesAndBurns) {
  Global::dishBurnTime = 2;
  // Has to exist before the drop, because the warning comes with the start.
  engine::LogCapture log;
  OvenSlot s = CakeSlot();
  // Toppings but no 20 or 21, so both bases stay hidden. The cake still takes the usual 4 s and
  // counts as baked, but it does not check the missions as a round one would.
  DropCake(s, "22,23,");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "names no cake base"));
  EXPECT_FALSE(Shown(s.Base(20)));
  EXPECT_FALSE(Shown(s.Base(21)));
  EXPECT_EQ(SecondsUntil([&] { return s.record->isItemPrepared; }), 4);
  EXPECT_EQ(Global::totalNoOfCakeBaked(), 1);
  EXPECT_FALSE(calls.Has("missions"));
  // Two frames of 1 s reach the burn time of 2. Burning also takes isItemPrepared back to false,
  // so the record no longer reports a ready cake.
  Frame(1.0f);
  Frame(1.0f);
  EXPECT_FALSE(s.oven->updateNow);
  EXPECT_FALSE(s.record->isItemPrepared);
  EXPECT_EQ(sound.Count(SoundState::SFX_CAKE_BURNT), 1);
}

}  // namespace
}  // namespace oventest
