// The binding mechanism and the lists of streets 0 to 10.

#include <functional>
#include <string>
#include <vector>

#include "SpriteBindingTestSupport.h"
#include "gameplay/level/sprites/AsianKitchenManagerSprites.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"
#include "gameplay/level/sprites/BreakfastKitchenManagerSprites.h"
#include "gameplay/level/sprites/DonutStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/FishAndChipsKitchenManagerSprites.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"
#include "gameplay/level/sprites/SandwichKitchenManagerSprites.h"
#include "gameplay/level/sprites/WaffleKitchenManagerSprites.h"

namespace sprites_test {
namespace {

// Runs the street sprite binding against a small fake scene and compares each holder slot with the
// sprite stored under its name in the street's map. A test adds a kitchen, fills names and map
// entries, stores upgrade levels and then calls Bind, whose results can be read as soon as it
// returns. A slot that still equals the scene sprite was not bound. Street 3 has its own fixture
// with a full kitchen and appliances, and a parameterized suite checks which product's level picks
// the tray art on twelve streets. Name tables that are static members survive a scene, so they are
// set after the fixture's reset.
struct FakeBreakfast : BreakfastKitchenManagerSprites {
  TRV_COMPONENT(FakeBreakfast, "FakeBreakfast")
  void ChangeItemSpriteAccordingToUpgradeLevel() override {}
};

// A street's tagged object whose sprite the sprite swap replaces.
engine::SpriteRenderer* TaggedObject(Game* game, int index, const std::string& spriteName, engine::SpritePtr start) {
  // Only the root is registered with the game below, while the renderer sits on its child, so the
  // swap has to search the children to find it.
  auto* root = engine::GameObject::Create("Gameplay" + std::to_string(index));
  auto* sign = engine::GameObject::Create("Sign", root->transform());
  auto* renderer = sign->AddComponent<engine::SpriteRenderer>();
  renderer->set_sprite(std::move(start));
  // The bundle component carries the key that is looked up in the street's map, so the key passed
  // in must be mapped for a swap to happen.
  sign->AddComponent<SpriteBundle>()->spriteName = spriteName;
  // The prefab table is indexed by street number, so this must be filled before Bind runs for that
  // street.
  game->gameplayPrefab[static_cast<size_t>(index)] = root;
  return renderer;
}

// The plate and the sign both have their names mapped, so a slot that keeps the scene sprite
// proves that the street was skipped, not that its art was missing.
TEST_F(SpriteBindingTest, StreetsWithoutBundleArtBindNothingAndOnlyWaitForTheEndOfTheFrame) {
  auto* game = Add<Game>("Game");
  auto* bakery = Add<FakeBakery>("Bakery");
  bakery->squareCakeBasePlate = scene;
  // Street 23 belongs here although map 23 is in use: street 24 reads that map, while street 23
  // itself binds nothing.
  for (int street : {0, 1, 6, 21, 22, 23}) {
    Map(street, {"SquareCakeBasePlate", "Sign"});
    engine::SpriteRenderer* sign = TaggedObject(game, street, "Sign", scene);
    // The routine is still running on return because it waits for the frame to end; the single
    // Step below is enough to finish it.
    engine::Coroutine routine = Bind(street);
    EXPECT_TRUE(routine.IsRunning()) << "street " << street;
    Step();
    EXPECT_FALSE(routine.IsRunning()) << "street " << street;
    EXPECT_EQ(sign->sprite(), scene) << "no sprite swap on street " << street;
    EXPECT_EQ(bakery->squareCakeBasePlate, scene) << "street " << street;
  }
  // Checked once after the loop, so an error logged for one of the six streets fails the test.
  EXPECT_EQ(Errors(), 0u);
}

// The bakery's 29 level arrays, in the order the street binds them.
struct BakeryArray {
  // A pointer to member, because each bakery component holds its own sprites; it is applied to the
  // fixture's bakery with the ->* operator.
  std::vector<engine::SpritePtr> BakeryKitchenManagerSprites::*sprites;
  // A plain pointer is enough here because the name arrays are static members shared by all bakery
  // components.
  std::vector<std::string>* names;
  // Levels turns the base into four keys, for example Kiwi into Kiwi_0 to Kiwi_3.
  const char* base;
};
using BK = BakeryKitchenManagerSprites;
// Names and map entries are both made from these bases, so each base must be unique or two arrays
// could not be told apart. The spelling SqaureGlaze is repeated in the missing-name test, in its
// Unmap call, its branch and its expected log text, so change them together.
const std::vector<BakeryArray> kBakeryArrays = {
    {&BK::hotChocolateDeliverySprite, &BK::hotChocolateDeliverySpriteName, "HotChocolate"},
    {&BK::waffleDeliverySprite, &BK::waffleDeliverySpriteName, "Waffle"},
    {&BK::squareCakeBaseSprite, &BK::squareCakeBaseSpriteName, "SquareBase"},
    {&BK::mSquareCakeBaseSprite, &BK::mSquareCakeBaseSpriteName, "MSquareBase"},
    {&BK::roundCakeBaseSprite, &BK::roundCakeBaseSpriteName, "RoundBase"},
    {&BK::mRoundCakeBaseSprite, &BK::mRoundCakeBaseSpriteName, "MRoundBase"},
    {&BK::squareCakeBaseCookedSprite, &BK::squareCakeBaseCookedSpriteName, "SquareCooked"},
    {&BK::mSquareCakeBaseCookedSprite, &BK::mSquareCakeBaseCookedSpriteName, "MSquareCooked"},
    {&BK::roundCakeBaseCookedSprite, &BK::roundCakeBaseCookedSpriteName, "RoundCooked"},
    {&BK::mRoundCakeBaseCookedSprite, &BK::mRoundCakeBaseCookedSpriteName, "MRoundCooked"},
    {&BK::butterCreamSquareSprite, &BK::butterCreamSquareSpriteName, "ButterSquare"},
    {&BK::mButterCreamSquareSprite, &BK::mButterCreamSquareSpriteName, "MButterSquare"},
    {&BK::glazeSquareSprite, &BK::glazeSquareSpriteName, "SqaureGlaze"},
    {&BK::glazeSquareCookedSprite, &BK::glazeSquareCookedSpriteName, "SquareGlazeCooked"},
    {&BK::mGlazeSquareSprite, &BK::mGlazeSquareSpriteName, "MSquareGlaze"},
    {&BK::mGlazeSquareCookedSprite, &BK::mGlazeSquareCookedSpriteName, "MSquareGlazeCooked"},
    {&BK::strawberrySquareSprite, &BK::strawberrySquareSpriteName, "StrawberrySquare"},
    {&BK::pineappleSprite, &BK::pineappleSpriteName, "Pineapple"},
    {&BK::roundPineappleSprite, &BK::roundPineappleSpriteName, "RoundPineapple"},
    {&BK::cherrySprite, &BK::cherrySpriteName, "Cherry"},
    {&BK::kiwiSprite, &BK::kiwiSpriteName, "Kiwi"},
    {&BK::roundKiwiSprite, &BK::roundKiwiSpriteName, "RoundKiwi"},
    {&BK::butterCreamRoundSprite, &BK::butterCreamRoundSpriteName, "ButterRound"},
    {&BK::mButterCreamRoundSprite, &BK::mButterCreamRoundSpriteName, "MButterRound"},
    {&BK::glazeRoundSprite, &BK::glazeRoundSpriteName, "RoundGlaze"},
    {&BK::glazeRoundCookedSprite, &BK::glazeRoundCookedSpriteName, "RoundGlazeCooked"},
    {&BK::mGlazeRoundSprite, &BK::mGlazeRoundSpriteName, "MRoundGlaze"},
    {&BK::mGlazeRoundCookedSprite, &BK::mGlazeRoundCookedSpriteName, "MRoundGlazeCooked"},
    {&BK::strawberryRoundSprite, &BK::strawberryRoundSpriteName, "StrawberryRound"},
};

// Builds street 3 completely, so that a test only has to remove or add the one thing it is about
// and can expect an error count of zero otherwise.
class StreetSpriteBakeryTest : public SpriteBindingTest {
 protected:
  // The base SetUp must run first: it resets the static name tables, and names assigned before it
  // would be lost.
  void SetUp() override {
    SpriteBindingTest::SetUp();
    bakery = Add<FakeBakery>("Bakery");
    for (auto* single : {&bakery->squareCakeBasePlate, &bakery->mSquareCakeBasePlate, &bakery->roundCakeBasePlate,
                         &bakery->mRoundCakeBasePlate, &bakery->donutShadowSprite, &bakery->cupShadowSprite,
                         &bakery->squareCakeBurntSprite, &bakery->roundCakeBurntSprite})
      *single = scene;
    // These names are static members. The square burnt cake gets no name here, yet it is looked up
    // as Square_BurntCake.
    BK::mSquareCakeBasePlateSpriteName = "MSquarePlate";
    BK::roundCakeBasePlateSpriteName = "RoundPlate";
    BK::mRoundCakeBasePlateSpriteName = "MRoundPlate";
    BK::donutShadowSpriteName = "DonutShadow";
    BK::cupShadowSpriteName = "CupShadow";
    BK::roundCakeBurntSpriteName = "Round_BurntCake";
    // Round_BurntCake is mapped while Square_BurntCake is left out on purpose: the tests of the
    // burnt cakes depend on this difference.
    Map(3, {"SquareCakeBasePlate", "MSquarePlate", "RoundPlate", "MRoundPlate", "DonutShadow", "CupShadow",
            "Round_BurntCake", "donut_0", "donut_1", "donut_2", "Dessert_0", "Dessert_1", "Dessert_2"});
    // Three slots for donut_0 to donut_2, where the level arrays below have four.
    bakery->donutDeliverySprite = SceneSlots(3);
    // Gives each of the 29 arrays four scene slots, four names and four map entries, 116 keys in
    // all.
    for (const auto& a : kBakeryArrays) {
      bakery->*a.sprites = SceneSlots(4);
      *a.names = Levels(a.base);
      Map(3, *a.names);
    }
    Appliances(3);
    // Two pieces and three level records, which carry the names Dessert_0 to Dessert_2.
    Tray(2, 3);
  }
  FakeBakery* bakery = nullptr;
};

// The missing key lies in the middle of the bakery's arrays, so the arrays after it, the
// appliances and the tray show that the binding goes on after a failed lookup.
TEST_F(StreetSpriteBakeryTest, AMissingNameKeepsItsSceneArtAndEveryLaterBindingIsStillMade) {
  // The art of the glaze at level 2 is missing from the bundle, and so is the
  // optional burnt cake.
  Unmap(3, "SqaureGlaze_2");
  // The key is street 3 and product 2. Level 1 makes the tray pieces show donut_1 further down.
  upgrades->products[{3, 2}] = 1;  // donuts at level 1
  Bind(3);

  for (size_t a = 0; a < kBakeryArrays.size(); ++a) {
    const auto& arr = kBakeryArrays[a];
    for (int level = 0; level < 4; ++level) {
      const std::string name = std::string(arr.base) + "_" + std::to_string(level);
      if (name == "SqaureGlaze_2") {
        // Index 2 is the slot of the removed key; its neighbours 0, 1 and 3 go through the other
        // branch and must be bound.
        EXPECT_EQ((bakery->*arr.sprites)[2], scene);
      } else {
        EXPECT_EQ((bakery->*arr.sprites)[static_cast<size_t>(level)], Sprite(3, name)) << name;
      }
    }
  }
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(fryer->fryerSprite[static_cast<size_t>(i)].fryerFrying, Sprite(3, "FryerFrying_" + n));
    EXPECT_EQ(fryer->fryerSprite[static_cast<size_t>(i)].fryerIdle, Sprite(3, "FryerIdle_" + n));
    // Both slots of an appetizer record take the record's single name, so level 1 gives
    // Appetizer_1 twice, whereas a cola record has one name for each slot.
    EXPECT_EQ(Names(fryer->appetizerUpgrade[static_cast<size_t>(i)].sprite),
              std::vector<std::string>(2, "Appetizer_" + n));
    EXPECT_EQ(Names(drinks->colaSprites[static_cast<size_t>(i)].sprites),
              (std::vector<std::string>{"Cola_" + n + "_a", "Cola_" + n + "_b"}));
  }
  EXPECT_EQ(Names(bakery->donutDeliverySprite), (std::vector<std::string>{"donut_0", "donut_1", "donut_2"}));
  EXPECT_EQ(bakery->cupShadowSprite, Sprite(3, "CupShadow"));
  // The burnt cakes are tested for first: both keep the scene's art, quietly.
  EXPECT_EQ(bakery->squareCakeBurntSprite, scene);
  // Round_BurntCake is in the map, yet the round cake keeps the scene's art: the pair is bound
  // only when the square key is present.
  EXPECT_EQ(bakery->roundCakeBurntSprite, scene);
  // The steps after the arrays: the dessert levels and the tray at the donuts' level.
  EXPECT_EQ(Names(tray->specialItem2UpgradeSprites.specialItem2Upgrade[2].sprites),
            (std::vector<std::string>{"Dessert_2", "Dessert_2"}));
  // The pieces follow the stored level 1 through the donut names and not through the level
  // records, which would give Dessert_1.
  EXPECT_EQ(PieceNames(), (std::vector<std::string>{"donut_1", "donut_1"}));

  // Exactly one error, for the glaze: the absent burnt cake must not add a second.
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "street 3: sprite \"SqaureGlaze_2\""));
}

// Adding the square key alone is enough to bind both cakes, since the round key is already mapped
// by the fixture.
TEST_F(StreetSpriteBakeryTest, BurntCakesAreBoundWhenTheBundleHasThem) {
  Map(3, {"Square_BurntCake"});
  Bind(3);
  EXPECT_EQ(bakery->squareCakeBurntSprite, Sprite(3, "Square_BurntCake"));
  EXPECT_EQ(bakery->roundCakeBurntSprite, Sprite(3, "Round_BurntCake"));
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(StreetSpriteBakeryTest, AMissingApplianceIsLoggedAndTheKitchenIsStillBound) {
  // The fryer has to be gone before the binding searches for it. The rest of the test reads only
  // the kitchen and the drinks and leaves the fixture's fryer pointer alone.
  engine::DestroyImmediate(fryer->gameObject());
  Bind(3);
  // The last slot of the last array and the last cola sprite stand for everything bound around the
  // gap.
  EXPECT_EQ(bakery->strawberryRoundSprite[3], Sprite(3, "StrawberryRound_3"));
  EXPECT_EQ(drinks->colaSprites[3].sprites[1], Sprite(3, "Cola_3_b"));
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "PotatoWedgesManager"));
}

// The search for appliances must include inactive objects; otherwise the fryer would count as
// missing and an error would be logged.
TEST_F(StreetSpriteBakeryTest, ALockedApplianceStillGetsTheStreetsArt) {
  // Hidden until its appetizer is unlocked: the art must be there when it shows.
  fryer->gameObject()->SetActive(false);
  Bind(3);
  for (size_t i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(fryer->fryerSprite[i].fryerFrying, Sprite(3, "FryerFrying_" + n));
    EXPECT_EQ(fryer->fryerSprite[i].fryerIdle, Sprite(3, "FryerIdle_" + n));
    EXPECT_EQ(Names(fryer->appetizerUpgrade[i].sprite), std::vector<std::string>(2, "Appetizer_" + n));
  }
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(StreetSpriteBakeryTest, AShownApplianceIsBoundBeforeAHiddenOne) {
  // The hidden one comes first in the scene's order.
  auto* hidden = Add<FakeFryer>("HiddenFryer");
  // The record holds the idle sprite and its name, then the frying sprite and its name. Both names
  // are mapped, so an unbound slot cannot come from missing art.
  hidden->fryerSprite.push_back({scene, "FryerIdle_0", scene, "FryerFrying_0"});
  hidden->gameObject()->SetActive(false);
  engine::GameObject* later = engine::GameObject::Create("LaterStation");
  // The fixture made the fryer before the hidden one. Moving it below a newly created root puts it
  // after the hidden one in scene order.
  fryer->transform()->SetParent(later->transform());
  Bind(3);
  EXPECT_EQ(fryer->fryerSprite[0].fryerFrying, Sprite(3, "FryerFrying_0"));
  // Only one fryer is bound: the hidden one keeps the scene's art.
  EXPECT_EQ(hidden->fryerSprite[0].fryerFrying, scene);
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(StreetSpriteBakeryTest, AnEmptyStreetMapIsLoggedOnceAndNothingIsBound) {
  // Removes what the fixture mapped, while the names in the holders stay, so looking them up one
  // by one would log far more than one error.
  Game::spriteDict[3].clear();
  auto* game = Add<Game>("Game");
  engine::SpriteRenderer* sign = TaggedObject(game, 3, "Sign", scene);
  Bind(3);
  // Runs the routine past the end of the frame, so that a swap made late would be noticed as well.
  Step();
  EXPECT_EQ(bakery->squareCakeBasePlate, scene);
  EXPECT_EQ(sign->sprite(), scene);
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(log->Contains(engine::LogType::Error, "not loaded"));
}

TEST_F(StreetSpriteBakeryTest, TheStreetsTaggedObjectsAreSwappedToo) {
  auto* game = Add<Game>("Game");
  Map(3, {"Sign"});
  engine::SpriteRenderer* sign = TaggedObject(game, 3, "Sign", scene);
  Bind(3);
  // Read without a Step, so the swap must already be done when Bind returns.
  EXPECT_EQ(sign->sprite(), Sprite(3, "Sign"));
}

// --- The tray follows one product's stored level per street ---------------------------------

struct TrayCase {
  // Serves as the map index, as the first half of the upgrade key and as the suffix of the test's
  // name.
  int street;
  int product;  // index in the street's product upgrade list
  // Puts the street's kitchen in the scene with a three-entry table "Tray_0".."Tray_2".
  std::function<void(SpriteBindingTest&)> kitchen;
};

// Joins the scene helpers with the case parameter, which TEST_P needs to call GetParam.
class StreetSpriteTrayLevelTest : public SpriteBindingTest, public testing::WithParamInterface<TrayCase> {};

// Each possible mistake shows up as a different name: reading another of the six products gives
// Tray_2, and ignoring the stored level gives Tray_0.
TEST_P(StreetSpriteTrayLevelTest, TrayShowsTheStoredLevelOfTheStreetsDessert) {
  const TrayCase& c = GetParam();
  // Runs after SetUp has reset the static tables, so the names a case assigns are still there when
  // Bind reads them.
  c.kitchen(*this);
  Tray(3, 3);
  Map(c.street, Levels("Tray", 3));
  Map(c.street, {"Dessert_0", "Dessert_1", "Dessert_2"});
  // Only the street's own dessert product is at level 1.
  for (int k = 0; k < 6; ++k) upgrades->products[{c.street, k}] = k == c.product ? 1 : 2;
  Bind(c.street);
  EXPECT_EQ(PieceNames(), std::vector<std::string>(3, "Tray_1"));
}

// Streets 12, 13, 16 and 17 have tests of their own because their tray sprites are named in other
// ways.
INSTANTIATE_TEST_SUITE_P(
    Streets, StreetSpriteTrayLevelTest,
    testing::Values(TrayCase{2, 2,
                             [](SpriteBindingTest& fixture) {
                               // The name table belongs to the component here, so it is set
                               // through the pointer that Add returns.
                               fixture.Add<FakeMaxicon>()->churrosDeliverySpriteNames = Levels("Tray", 3);
                             }},
                    TrayCase{3, 2,
                             [](SpriteBindingTest& fixture) {
                               // The table is static and needs no component to be set; the
                               // component is added so that the street has its kitchen.
                               fixture.Add<FakeBakery>();
                               BakeryKitchenManagerSprites::donutDeliverySpriteName = Levels("Tray", 3);
                             }},
                    TrayCase{4, 2,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeSandwich>();
                               SandwichKitchenManagerSprites::cookiesDeliverySpriteName = Levels("Tray", 3);
                             }},
                    TrayCase{5, 2,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeAsian>();
                               // The oriental tray test leaves this table as the reset made it and
                               // gets Pudding_2; here the Tray names replace it.
                               AsianKitchenManagerSprites::puddingSpriteName = Levels("Tray", 3);
                             }},
                    TrayCase{7, 0,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeBreakfast>()->danishPastryDeliverySpriteNames = Levels("Tray", 3);
                             }},
                    TrayCase{8, 3,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeWaffle>();
                               WaffleKitchenManagerSprites::cupCakeDeliverySpriteName = Levels("Tray", 3);
                             }},
                    TrayCase{9, 3,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeIcecream>();
                               IcecreamKitchenManagerSprites::cakepopDeliverySpriteName = Levels("Tray", 3);
                             }},
                    TrayCase{10, 5,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeBubbleTea>()->fortuneCakeDeliverySpriteName = Levels("Tray", 3);
                             }},
                    TrayCase{11, 2,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeFishAndChips>();
                               FishAndChipsKitchenManagerSprites::cherryTratDeliverySpriteName = Levels("Tray", 3);
                             }},
                    TrayCase{14, 2,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeSpace>()->tessaractChurrosDeliverySpriteNames = Levels("Tray", 3);
                             }},
                    TrayCase{15, 0,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeRamen>()->mochiDeliverySpriteName = Levels("Tray", 3);
                             }},
                    TrayCase{20, 2,
                             [](SpriteBindingTest& fixture) {
                               fixture.Add<FakeDonut>();
                               DonutStreetKitchenManagerSprites::cheesecakeBarsDeliverySpriteName = Levels("Tray", 3);
                             }}),
    [](const testing::TestParamInfo<TrayCase>& caseInfo) { return "Street" + std::to_string(caseInfo.param.street); });

// Two tables are in play at level 2: the tray pieces show Pudding_2, while delivery slot 2 shows
// PuddingUpgrade_2.
TEST_F(SpriteBindingTest, OrientalTrayShowsThePuddingWhileTheDeliveryKeepsItsOwnTable) {
  auto* asian = Add<FakeAsian>("Asian");
  asian->puddingDeliverySprite = SceneSlots(3);
  asian->plateSprites = SceneSlots(4);
  asian->dumplingDelivarySprite = SceneSlots(4);
  AsianKitchenManagerSprites::plateSpritesName = Levels("Plate");
  Map(5, Levels("Plate"));
  Map(5, {"PuddingUpgrade_0", "PuddingUpgrade_1", "PuddingUpgrade_2", "Pudding_0", "Pudding_1", "Pudding_2",
          "PuddingShadow"});
  // Without level records the tray has nothing but its two pieces to bind.
  Tray(2, 0);
  upgrades->products[{5, 2}] = 2;
  Bind(5);
  EXPECT_EQ(PieceNames(), (std::vector<std::string>{"Pudding_2", "Pudding_2"}));
  EXPECT_EQ(asian->puddingDeliverySprite[2], Sprite(5, "PuddingUpgrade_2"));
  EXPECT_EQ(asian->shadow, Sprite(5, "PuddingShadow"));
  // The slabs are refreshed once, after the plates are bound.
  EXPECT_EQ(asian->refreshes, 1);
  // A refresh that ran before the plates were bound would have noted the name scene four times.
  EXPECT_EQ(asian->platesSeenOnRefresh, Levels("Plate"));
}

// Binds the same scene twice, first locked and then unlocked, so the only difference between the
// two runs is the unlock value.
TEST_F(SpriteBindingTest, PretzelOvenIsOnlyBoundOnceItIsUnlocked) {
  auto* bubbleTea = Add<FakeBubbleTea>("BubbleTea");
  bubbleTea->blueberry_BlackberryJuiceSprite = SceneSlots(1);
  bubbleTea->blueberry_BlackberryJuiceSpriteName = {"Juice_0"};
  auto* oven = Add<FakeOven>("PretzelOven");
  oven->pretzelSprite = SceneSlots(1);
  oven->pretzelSpriteName = {"Pretzel_0"};
  oven->gameObject()->SetActive(false);
  // The kitchen's reference leads to the oven's object, which the binding switches on once the
  // oven is unlocked.
  bubbleTea->pretzelOvenMaker = oven->gameObject();
  Map(10, {"Juice_0", "Pretzel_0"});

  Bind(10);
  EXPECT_EQ(bubbleTea->blueberry_BlackberryJuiceSprite[0], Sprite(10, "Juice_0"));
  // Pretzel_0 is already mapped, so the slot is unchanged because of the lock and not for want of
  // art.
  EXPECT_EQ(oven->pretzelSprite[0], scene);
  EXPECT_FALSE(oven->gameObject()->activeSelf());

  // The second Bind must both activate the oven and fill its slot.
  Global::set_BubbleTeaPretzelUnlock(1);
  Bind(10);
  EXPECT_TRUE(oven->gameObject()->activeSelf());
  EXPECT_EQ(oven->pretzelSprite[0], Sprite(10, "Pretzel_0"));
}

}  // namespace
}  // namespace sprites_test
