// The candy-floss maker, the hot-chocolate dispenser with its per-level
// dispensers, and the juice machines: their runs, the kitchen's start
// permission, the auto-cooker, super-chef mode and the lessons.

#include <gtest/gtest.h>

#include "MakerFixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/tween/DOTween.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace makertest {
namespace {

// Checks three dessert stations on a driven clock: one fixture each for candy floss, hot chocolate
// and juice. A fixture sets the city and the upgrade rows, builds the station with distinct
// sprites, prices and lamp places, and starts it as the kitchen would. The tests then wait for a
// ready flag and compare the time, the portions and the lamps with the bought level. A run lasts
// the cooking time plus 0.35 s, and a lesson step, the auto-cooker or super-chef mode may change
// the cooking time. Lesson steps are set playing before the start so that the run can react to
// them.
constexpr int kIceCream = 9;

engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& go) { return go->transform()->localPosition(); }
// A lamp place at local x, not turned.
engine::Transform* FlatPlace(const std::string& name, float x) {
  // The place has no parent, so its local and world positions are the same and a lamp moved there
  // can be checked by x alone.
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->set_localPosition({x, 0, 0});
  return go->transform();
}

// ------------------------------------------------------------------ candy floss

class CandyFlossTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    Global::cityID = kIceCream;
    // At level 1 these rows give a time of 5 s, two cones and a price of 4. The values differ
    // enough for the tests to tell which level was read.
    upgrades->SetAppliance(kIceCream, CandyFlossMaker::kApplianceRow, 1, {4, 5, 6, 7}, 3, {1, 2, 3, 3});
    upgrades->SetIngredient(kIceCream, CandyFlossMaker::kIngredientRow, 1, {3, 4, 5, 6});
    // The test keeps its own pointer to the gate it registers as the kitchen service. It can then
    // open the gate and see whether a start has used the permission up.
    gate = std::make_shared<IceCreamGate>();
    engine().SetService<contracts::IceCreamKitchen>(gate);
    auto* kitchen = engine::GameObject::Create("IcecreamKitchen")->AddComponent<IceCreamKitchenArt>();
    kitchen->candyFlossConeSprite = Levels("Cone_");
    kitchen->flossOnConeSprite = Art("FlossOnCone");
  }
  CandyFlossMaker* MakeMaker() {
    engine::GameObject* go = engine::GameObject::Create("CandyFlossMaker");
    // The animator starts disabled, so finding it enabled later shows that the maker turned it on
    // for the run.
    go->AddComponent<engine::Animator>()->set_enabled(false);
    maker = go->AddComponent<CandyFlossMaker>();
    maker->candyFlossMakerBase = Piece("Base", go);
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* cone = Slot<IngredientDetails>("CandyFlawsCone_" + std::to_string(i));
      Piece("Floss", cone);
      maker->candyFlossCone.emplace_back(cone);
    }
    maker->fryerParticle = appliancekit::StationBuilder::Effect("Floss", go);
    maker->fryerParticle->gameObject()->SetActive(false);
    maker->candyFlossRedLight = Piece("Red");
    maker->candyFlossGreenLight = Piece("Green");
    // Five places against four upgrade levels: the first four go by level and index 4 is the
    // auto-cooker's. Red places lie at x 10 to 14 and green ones at 20 to 24, so one number names
    // both the lamp and the place.
    for (int i = 0; i < 5; ++i)
      maker->candyFlossLightPos.push_back({FlatPlace("RedAt" + std::to_string(i), 10.0f + static_cast<float>(i)),
                                           FlatPlace("GreenAt" + std::to_string(i), 20.0f + static_cast<float>(i))});
    Frame();
    return maker;
  }
  engine::GameObject* Cone(int i) { return maker->candyFlossCone[static_cast<size_t>(i)].get(); }
  engine::Animator* Spinner() { return maker->GetComponent<engine::Animator>(); }
  // The kitchen's tap: permission, then the start.
  void Tap() {
    // A start consumes the permission, so it is opened again for every tap.
    gate->open = true;
    maker->StartNow();
  }
  // Call this only after a start. The flag is true on an idle machine, and the wait would then end
  // at once.
  float SecondsUntilReady() {
    return SecondsUntil([this] { return maker->canStartCandyFloss; });
  }
  int ConesShown() {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += Shown(Cone(i)) ? 1 : 0;
    return n;
  }

  CandyFlossMaker* maker = nullptr;
  std::shared_ptr<IceCreamGate> gate;
};

TEST_F(CandyFlossTest, EveryStartNeedsTheKitchensFreshPermission) {
  MakeMaker();
  maker->StartNow();
  EXPECT_TRUE(maker->canStartCandyFloss) << "no permission, no start";

  Tap();
  EXPECT_FALSE(maker->canStartCandyFloss);
  EXPECT_FALSE(gate->open) << "the start uses the permission up";
  EXPECT_TRUE(Spinner()->enabled());
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKER_TAP), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  // The refused tap neither restarts the run nor spends the permission, so the gate is still open
  // afterwards.
  Tap();  // while it spins: ignored, and the permission is left for later
  EXPECT_TRUE(gate->open);
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  ASSERT_GE(SecondsUntilReady(), 0.0f);

  // The permission left by the refused tap has to be withdrawn first. Otherwise this start would
  // be allowed and the check would prove nothing.
  gate->open = false;
  maker->StartNow();
  EXPECT_TRUE(maker->canStartCandyFloss);

  // The fixture still holds the gate, but the maker can no longer find it as a service. That has
  // to count as a refusal, not as an open gate.
  engine().RemoveService<contracts::IceCreamKitchen>();
  maker->StartNow();
  EXPECT_TRUE(maker->canStartCandyFloss) << "without the kitchen there is no permission";
}

TEST_F(CandyFlossTest, ARunMakesTheLevelsConesWithTheLampsAtTheBoughtMachinesPlaces) {
  MakeMaker();
  EXPECT_TRUE(Shown(maker->candyFlossGreenLight.get()));
  // Level 1 picks the second place of each list: 20 + 1 for green and 10 + 1 for red.
  EXPECT_EQ(PositionOf(maker->candyFlossGreenLight).x, 21.0f);
  EXPECT_EQ(PositionOf(maker->candyFlossRedLight).x, 11.0f);

  Tap();
  EXPECT_TRUE(Shown(maker->candyFlossRedLight.get()));
  EXPECT_FALSE(Shown(maker->candyFlossGreenLight.get()));
  EXPECT_TRUE(appliancekit::Playing(maker->fryerParticle.get()));
  // 5 s from the time row at level 1, plus 0.35 s before the machine is ready again.
  EXPECT_NEAR(SecondsUntilReady(), 5.35f, appliancekit::kFrame);

  // The capacities {1, 2, 3, 3} give two cones at level 1, so the third slot stays hidden.
  EXPECT_EQ(ConesShown(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SpriteName(Cone(i)), "Cone_1");
    EXPECT_EQ(SpriteName(Child(Cone(i))), "FlossOnCone");
    EXPECT_TRUE(ColliderOn(Child(Cone(i))));
    EXPECT_EQ(Ingredient(Cone(i))->ID, Ingredients::Ingredient_CandyFlossCone);
    // From the price row {3, 4, 5, 6} at ingredient level 1.
    EXPECT_EQ(Ingredient(Cone(i))->price, 4);
    EXPECT_EQ(Ingredient(Cone(i))->XP, Ingredients::XPFor(Ingredients::Ingredient_CandyFlossCone));
  }
  EXPECT_TRUE(Shown(maker->candyFlossGreenLight.get()));
  EXPECT_FALSE(Shown(maker->candyFlossRedLight.get()));
  EXPECT_FALSE(Shown(maker->fryerParticle->gameObject()));
  EXPECT_FALSE(Spinner()->enabled());
  EXPECT_EQ(sound.Count(SoundState::SFX_CANDYFLOSS_MAKING), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
}

TEST_F(CandyFlossTest, TheAutoCookerMakesThreeConesEveryThreeSecondsWhateverTheLevels) {
  Global::set_isAutoCookerEnabledForIceCream(true);
  MakeMaker();
  EXPECT_EQ(PositionOf(maker->candyFlossRedLight).x, 14.0f) << "the auto-cooker's lamp places";
  EXPECT_EQ(PositionOf(maker->candyFlossGreenLight).x, 24.0f);
  Tap();
  EXPECT_FALSE(sound.Heard(SoundState::SFX_CANDYFLOSS_MAKER_TAP));
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  // 3 s plus the usual 0.35 s, where the bought level would need 5.35 s. All three slots fill
  // although that level makes two cones.
  EXPECT_NEAR(SecondsUntilReady(), 3.35f, appliancekit::kFrame);
  EXPECT_EQ(ConesShown(), 3);
}

TEST_F(CandyFlossTest, SuperChefModeTakesLevelThreeConesAndTheEventTimeButKeepsLampsAndPrice) {
  Global::isSuperChefGameMode = true;
  MakeMaker();
  Tap();
  // The cooking part is 2 s, which is none of the times in the row {4, 5, 6, 7}, so it does not
  // come from the upgrade table.
  EXPECT_NEAR(SecondsUntilReady(), 2.35f, appliancekit::kFrame);
  EXPECT_EQ(ConesShown(), 3);
  EXPECT_EQ(SpriteName(Cone(0)), "Cone_3");
  // Price and lamps still follow the bought level 1, so the mode must not be treated as if level 3
  // had been bought throughout.
  EXPECT_EQ(Ingredient(Cone(0))->price, 4);
  EXPECT_EQ(PositionOf(maker->candyFlossGreenLight).x, 21.0f);
}

TEST_F(CandyFlossTest, TheLessonMovesOnWhenTheFlossIsDoneBeforeTheConesAppear) {
  MakeMaker();
  tutorial->Play(InGameBoardingIDs::WaitForCandyFloss);
  Tap();
  // Splits the run in two: the lesson moves on when the cooking time ends, and the cones follow
  // 0.35 s later. Waiting only for the ready flag would hide that order.
  const float toNextStep = SecondsUntil([this] { return calls.Has("show:TapOnCandyFlossWafer"); });
  EXPECT_NEAR(toNextStep, Global::ftueCookingTime, appliancekit::kFrame);
  EXPECT_TRUE(calls.Has("hide:WaitForCandyFloss"));
  EXPECT_EQ(ConesShown(), 0);
  EXPECT_NEAR(SecondsUntilReady(), 0.35f, appliancekit::kFrame);
  EXPECT_EQ(ConesShown(), 2);

  // Once the street's first lesson is done the step is left where it is.
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(true);
  calls.Clear();
  tutorial->Play(InGameBoardingIDs::WaitForCandyFloss);
  Tap();
  // The run has to finish before the missing step means anything, since the lesson would move on
  // near its end.
  ASSERT_GE(SecondsUntilReady(), 0.0f);
  EXPECT_FALSE(calls.Has("show:TapOnCandyFlossWafer"));
}

// ------------------------------------------------------------------ hot chocolate

class HotChocolateTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    Global::cityID = kDonut;
    // The machine is at level 1 and the drink at level 2, so the tests can tell which of the two
    // picks the dispenser and which picks the mug picture and the price. The time is 4 s at every
    // level, so it says nothing about the level read.
    upgrades->SetAppliance(kDonut, HotChocolateDispenser::kApplianceRow, 1, {4, 4, 4, 4}, 3, {2, 2, 2, 2});
    upgrades->SetIngredient(kDonut, HotChocolateDispenser::kIngredientRow, 2, {6, 7, 8, 9});
  }
  // One idle state and no transitions: the controller exists to hold the isPouring parameter,
  // which then keeps whatever value the dispenser gives it.
  static std::shared_ptr<engine::AnimatorController> PouringController() {
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerParameter p;
    p.name = "isPouring";
    p.type = engine::AnimatorControllerParameterType::Bool;
    c->parameters.push_back(p);
    engine::AnimatorControllerLayer layer;
    engine::AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    c->layers.push_back(layer);
    return c;
  }
  HotChocolateDispenser* MakeDispenser() {
    engine::GameObject* go = engine::GameObject::Create("HotChocolateDispener");
    dispenser = go->AddComponent<HotChocolateDispenser>();
    for (int level = 0; level < 4; ++level) {
      engine::GameObject* machine = engine::GameObject::Create("Dispenser_" + std::to_string(level), go->transform());
      // All four machines start inactive, so the one that shows later was switched on by the
      // dispenser.
      machine->SetActive(false);
      machine->AddComponent<engine::Animator>()->set_runtimeAnimatorController(PouringController());
      auto* data = machine->AddComponent<HotChocolateDispenserData>();
      data->redLightObj = Piece("Red", machine);
      data->greenLightObj = Piece("Green", machine);
      data->animkey = "isPouring";  // the animator itself is left for the dispenser to find
      dispenser->hotChocolateDispensers.emplace_back(data);
    }
    for (int i = 0; i < 3; ++i) dispenser->hotChocolateMugs.emplace_back(SlotWithPortion("Mug_" + std::to_string(i)));
    Bind(dispenser->hotChocolateMugSprite, HotChocolateDispenserSprites::hotChocolateMugSpriteName);
    Frame();
    return dispenser;
  }
  HotChocolateDispenserData* Level(int i) { return dispenser->hotChocolateDispensers[static_cast<size_t>(i)].get(); }
  engine::GameObject* Mug(int i) { return dispenser->hotChocolateMugs[static_cast<size_t>(i)].get(); }
  // Reads the animator through the level's data, where the fixture left it unset. It works only
  // for a level whose animator the dispenser has already found.
  bool Pouring(int level) { return Level(level)->animator->GetBool("isPouring"); }
  float SecondsUntilReady() {
    return SecondsUntil([this] { return dispenser->canstartDispenser; });
  }

  HotChocolateDispenser* dispenser = nullptr;
};

TEST_F(HotChocolateTest, TheLevelsDispenserPoursWithBothLampsAndRefillsTheMugsByPlace) {
  MakeDispenser();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(Level(i)->gameObject()), i == 1) << i;
  EXPECT_FALSE(Shown(Level(1)->redLightObj.get()));
  EXPECT_FALSE(Pouring(1));
  EXPECT_EQ(SpriteName(Child(Mug(2))), "MugFilled_2");
  // Mug 0 is left as a drag leaves it. The refill has to bring its renderer back, not just set the
  // picture on a mug that is already in place.
  Dragged(Mug(0));

  dispenser->StartNow();
  EXPECT_FALSE(dispenser->canstartDispenser);
  EXPECT_TRUE(Shown(Level(1)->redLightObj.get()));
  EXPECT_TRUE(Shown(Level(1)->greenLightObj.get()));
  EXPECT_TRUE(Pouring(1));
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_POURING), 1);
  // 4 s of pouring plus 0.35 s.
  EXPECT_NEAR(SecondsUntilReady(), 4.35f, appliancekit::kFrame);

  EXPECT_FALSE(Shown(Level(1)->redLightObj.get()));
  EXPECT_FALSE(Shown(Level(1)->greenLightObj.get()));
  EXPECT_FALSE(Pouring(1));
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(Mug(i)));
    EXPECT_TRUE(RendererOn(Mug(i)));
    EXPECT_EQ(SpriteName(Mug(i)), "MugFilled_2");
    IngredientDetails* drink = Ingredient(Child(Mug(i)));
    EXPECT_EQ(drink->ID, Ingredients::Ingredient_HotChocolate);
    // Entry 2 of {6, 7, 8, 9}, the ingredient level; the machine's level 1 would give 7.
    EXPECT_EQ(drink->price, 8);
    EXPECT_EQ(drink->XP, Ingredients::DonutIngredientXP[2]);
    EXPECT_TRUE(ColliderOn(Child(Mug(i))));
  }
  EXPECT_FALSE(Shown(Mug(2))) << "mug 2 is beyond the capacity";
}

// The pour ends the machine's step on the lesson's own level: the kitchen is
// the player's (the kitchen shows the next step once a donut is plated).
TEST_F(HotChocolateTest, ThePourHandsTheKitchenBackOnlyOnItsOwnStreetLevel) {
  const struct {
    int level;
    bool handedBack;
  } rows[] = {{3, true}, {4, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    // The same lesson step is played on both levels and takes the lesson's time on both. What
    // differs is the end: on level 3 the tutorial stops playing, on level 4 it goes on.
    Global::levelNumber = row.level;
    calls.Clear();
    MakeDispenser();
    tutorial->Play(InGameBoardingIDs::donutTapOnHotChocolateMachine);
    dispenser->StartNow();
    EXPECT_NEAR(SecondsUntilReady(), Global::ftueCookingTime + 0.35f, appliancekit::kFrame);
    EXPECT_FALSE(calls.Has("show:donutCanAddHotChocolate")) << "no donut is plated yet";
    EXPECT_EQ(tutorial->playing, !row.handedBack);
    // The next row builds a new dispenser, so this one is removed first.
    engine::DestroyImmediate(dispenser->gameObject());
  }
}

// ------------------------------------------------------------------ juice machines

class JuiceMakerTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    Global::cityID = kBubbleTea;
    upgrades->SetAppliance(kBubbleTea, JuiceMaker::kApplianceRow, 1, {3, 4, 5, 6});
    // Every machine and level gets its own price: machine 4 costs 14 at level 0 and 24 at level 1.
    // A price read from the wrong row or level is therefore noticed.
    for (int id = 0; id < JuiceMaker::kMachines; ++id)
      upgrades->SetIngredient(kBubbleTea, JuiceMaker::IngredientRowOf(id), 1, {10 + id, 20 + id});
    auto* kitchen = engine::GameObject::Create("BubbleTeaKitchen")->AddComponent<BubbleTeaKitchenArt>();
    kitchen->blueberry_BlackberryJuiceSprite = Levels("BlueberryJuice_");
    kitchen->coconut_VanilaSpriteJuiceSprite = Levels("CoconutJuice_");
    kitchen->strawberry_RaspberrySpriteJuiceSprite = Levels("StrawberryJuice_");
    kitchen->taro_LavenderSpriteJuiceSprite = Levels("TaroJuice_");
    kitchen->lime_MatchaSpriteJuiceSprite = Levels("LimeJuice_");
    kitchen->mango_PassionFruitSpriteJuiceSprite = Levels("MangoJuice_");
  }
  JuiceMaker* MakeMachines() {
    engine::GameObject* go = engine::GameObject::Create("JuiceMakers");
    juice = go->AddComponent<JuiceMaker>();
    for (int id = 0; id < JuiceMaker::kMachines; ++id) {
      JuiceMakerClass& m = juice->juiceMakers[static_cast<size_t>(id)];
      const std::string n = std::to_string(id);
      m.juiceMaker = Piece("Machine_" + n);
      engine::GameObject* holder = engine::GameObject::Create("Jug_" + n);
      // The number and the ready flag sit on the holder, while the ingredient and the picture sit
      // on the jug below it. Ready() climbs from the jug to its parent for this reason.
      holder->AddComponent<JuiceDetails>()->ID = id;
      engine::GameObject* jug = Piece("Juice", holder);
      // An ID of -1 matches no machine's juice, so a correct ID later must have been written by
      // the blend.
      jug->AddComponent<IngredientDetails>()->ID = -1;
      Piece("JuiceInside", jug)->SetActive(false);
      jug->SetActive(false);
      m.juiceMakerJuice = jug;
      m.juiceMakerJuiceEmpty = Piece("Empty_" + n);
      m.paritclemaking = appliancekit::StationBuilder::Effect("Blend_" + n, nullptr);
      m.redLight = Piece("Red_" + n);
      m.greenLight = Piece("Green_" + n);
      // Level 1 puts red at x 10 and green at x 100. Level 0 is at x 0 for both, so it could not
      // be told from a lamp that never moved.
      for (int level = 0; level < 4; ++level) {
        m.redLightPos.emplace_back(FlatPlace("RedAt", 10.0f * static_cast<float>(level)));
        m.greenLightPos.emplace_back(FlatPlace("GreenAt", 100.0f * static_cast<float>(level)));
      }
    }
    juice->juicemakerbaseSprite = Levels("JuiceBase_");
    juice->juicemakerEmptySprite = Levels("JuiceEmpty_");
    juice->juicemakerFillSprite = Levels("JuiceFill_");
    Frame();
    return juice;
  }
  JuiceMakerClass& M(int id) { return juice->juiceMakers[static_cast<size_t>(id)]; }
  engine::GameObject* Jug(int id) { return M(id).juiceMakerJuice.get(); }
  // Returns the holder's component, not a yes or no; callers read isItemReady from it.
  JuiceDetails* Ready(int id) { return Jug(id)->transform()->parent()->GetComponent<JuiceDetails>(); }

  JuiceMaker* juice = nullptr;
};

TEST_F(JuiceMakerTest, TwoMachinesStartedASecondApartFinishASecondApartEachWithItsOwnJuice) {
  MakeMachines();
  EXPECT_EQ(SpriteName(M(4).juiceMaker.get()), "JuiceBase_1");
  EXPECT_EQ(SpriteName(M(4).juiceMakerJuiceEmpty.get()), "JuiceEmpty_1");
  EXPECT_TRUE(Shown(M(4).greenLight.get()));
  EXPECT_EQ(PositionOf(M(4).greenLight).x, 100.0f);

  juice->StartJuicemaker(JuiceMaker::lime_Matcha);
  // Two flags with different lives: isjuiceMakersReady drops at the start and stays down until the
  // juice is taken, while isItemReady rises when the blend is done.
  EXPECT_FALSE(juice->isjuiceMakersReady[4]);
  EXPECT_TRUE(Shown(Jug(4))) << "the jug shows and can be touched while it blends";
  EXPECT_TRUE(ColliderOn(Jug(4)));
  EXPECT_FALSE(Ready(4)->isItemReady);
  EXPECT_FALSE(Shown(M(4).juiceMakerJuiceEmpty.get()));
  EXPECT_TRUE(Shown(M(4).redLight.get()));
  EXPECT_EQ(PositionOf(M(4).redLight).x, 10.0f);
  ASSERT_TRUE(RunGameSeconds(1.0f));
  juice->StartJuicemaker(JuiceMaker::blackberryAndBlueberry);

  // A blend takes 4 s at level 1 plus 0.35 s, and one second has already passed, which leaves 3.35
  // s. Machine 0 started that second later and so ends 1 s after machine 4. Each machine must keep
  // its own wait for this to hold.
  const float first = SecondsUntil([this] { return Ready(4)->isItemReady; });
  EXPECT_NEAR(first, 3.35f, 2 * appliancekit::kFrame);
  EXPECT_FALSE(Ready(0)->isItemReady);
  const float second = SecondsUntil([this] { return Ready(0)->isItemReady; });
  EXPECT_NEAR(second, 1.0f, 2 * appliancekit::kFrame);

  const struct {
    int id;
    int ingredient;
    int price;
    const char* juice;
  } rows[] = {{4, Ingredients::Ingredient_Lime_Matcha, 24, "LimeJuice_1"},
              {0, Ingredients::Ingredient_Blueberry_blackberry, 20, "BlueberryJuice_1"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(Ingredient(Jug(row.id))->ID, row.ingredient);
    EXPECT_EQ(Ingredient(Jug(row.id))->price, row.price);
    EXPECT_EQ(Ingredient(Jug(row.id))->XP, Ingredients::XPFor(row.ingredient));
    EXPECT_TRUE(Shown(Child(Jug(row.id))));
    EXPECT_EQ(SpriteName(Child(Jug(row.id))), row.juice);
    EXPECT_EQ(SpriteName(Jug(row.id)), "JuiceFill_1");
    EXPECT_FALSE(juice->isjuiceMakersReady[static_cast<size_t>(row.id)]) << "ready again only once the juice is taken";
    EXPECT_TRUE(Shown(M(row.id).greenLight.get()));
    EXPECT_FALSE(Shown(M(row.id).redLight.get()));
  }
  // A machine that was not started must be untouched by the two running beside it.
  EXPECT_TRUE(juice->isjuiceMakersReady[1]);
  EXPECT_FALSE(Shown(Jug(1)));
}

TEST_F(JuiceMakerTest, SuperChefModeChangesNeitherTheWaitNorThePictures) {
  Global::isSuperChefGameMode = true;
  MakeMachines();
  EXPECT_EQ(SpriteName(M(2).juiceMaker.get()), "JuiceBase_1");
  juice->StartJuicemaker(JuiceMaker::strawberryAndRaspberry);
  // The same 4.35 s as without the mode, and the pictures above and below stay at the bought level
  // 1.
  EXPECT_NEAR(SecondsUntil([this] { return Ready(2)->isItemReady; }), 4.35f, appliancekit::kFrame);
  EXPECT_EQ(SpriteName(Child(Jug(2))), "StrawberryJuice_1");
}

TEST_F(JuiceMakerTest, TheLimeJuiceLessonTakesTheLessonTimeUntilTheStreetsFirstLessonIsDone) {
  MakeMachines();
  tutorial->Play(InGameBoardingIDs::WaitForLimeJuice);
  juice->StartJuicemaker(JuiceMaker::lime_Matcha);
  EXPECT_NEAR(SecondsUntil([this] { return Ready(4)->isItemReady; }), Global::ftueCookingTime + 0.35f,
              appliancekit::kFrame);
  EXPECT_EQ(tutorial->step, InGameBoardingIDs::TapOnglass);

  Global::set_Islevel_1_BubbleteaOnboardingDone(true);
  calls.Clear();
  tutorial->Play(InGameBoardingIDs::WaitForLimeJuice);
  // Machine 4 still holds its untaken juice and is not ready for another start, so the second half
  // runs machine 3. The wait for its juice makes sure the run is over before the lesson is
  // checked.
  juice->StartJuicemaker(JuiceMaker::taroLavender);
  ASSERT_GE(SecondsUntil([this] { return Ready(3)->isItemReady; }), 0.0f);
  EXPECT_FALSE(calls.Has("show:TapOnglass"));
}

TEST_F(JuiceMakerTest, ThePickerHopsIntoTheJugThenHidesWhereItStartedAndOnlyThenTheBlendStarts) {
  MakeMachines();
  engine::GameObject* fruit = Piece("Lime_Drag");
  fruit->transform()->set_localPosition({1, 2, 0});
  fruit->transform()->set_localScale({0.5f, 0.5f, 1});
  // The picker starts hidden, off the origin and at half scale, so a reset to default values would
  // not pass for a return to where it began.
  fruit->SetActive(false);
  M(4).paritcledrag = fruit;
  auto* kitchen = engine::GameObject::Create("Kitchen")->AddComponent<BubbleTeaKitchenArt>();
  const float start = Now();
  kitchen->StartCoroutine(JuiceMaker::AnimnateInregrdientPicker(fruit->transform(), JuiceMaker::lime_Matcha));
  EXPECT_FALSE(Shown(fruit)) << "shown from the second frame on";

  // The two moves of the hop add up: at 0.3 s the short one is done.
  ASSERT_TRUE(RunUntil([&] { return Now() - start >= 0.3f + appliancekit::kFrame; }));
  EXPECT_TRUE(Shown(fruit));
  // With a start at x 1 the bound is 1 + 3.3 - 3.0 + 0.01 = 1.31. If one move replaced the other
  // instead of adding to it, x would not settle there. The height must be above the starting 2.
  const engine::Vector3 mid = fruit->transform()->localPosition();
  EXPECT_LT(mid.x, 1.0f + 3.3f - 3.0f + 0.01f);
  EXPECT_GT(mid.y, 2.0f);

  // The machine's ready flag dropping marks the start of the blend. Everything checked after this
  // line is the state at that moment, so the picker must be hidden and back in place by then.
  const float blendAt = SecondsUntil([this] { return !juice->isjuiceMakersReady[4]; }, 2.0f);
  ASSERT_GE(blendAt, 0.0f);
  // 0.6 s after the first frame, give or take the frames the waits round up to.
  EXPECT_NEAR(Now() - start, 0.6f + appliancekit::kFrame, 2 * appliancekit::kFrame);
  EXPECT_FALSE(Shown(fruit));
  EXPECT_EQ(fruit->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(fruit->transform()->localScale(), (engine::Vector3{0.5f, 0.5f, 1}));
  // A tween still alive would go on moving the picker after its position was restored.
  EXPECT_FALSE(engine::DOTween::IsTweening(fruit->transform()));
  EXPECT_TRUE(Shown(Jug(4))) << "the blend runs";
  for (int id : {0, 1, 2, 3, 5}) EXPECT_TRUE(juice->isjuiceMakersReady[static_cast<size_t>(id)]);
}

TEST_F(JuiceMakerTest, AMachineIdOutsideTheSixStartsNothing) {
  MakeMachines();
  // Valid numbers run from 0 to 5, so these are the first one too high and one below zero; the
  // lamp call gets 7. They must be turned away before they are used as an index.
  juice->StartJuicemaker(JuiceMaker::kMachines);
  juice->StartJuicemaker(-1);
  juice->SetBlenderOnLight(7);
  // Longer than a whole blend of 4.35 s, so a machine started by mistake would have had time to
  // show it.
  ASSERT_TRUE(RunGameSeconds(5.0f));
  for (bool ready : juice->isjuiceMakersReady) EXPECT_TRUE(ready);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_BREAKFAST_JUICE_ON));
}

}  // namespace
}  // namespace makertest
