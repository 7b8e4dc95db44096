// The taco street's makers: the set-up by maker and game mode, a manual
// taco's timeline from tap to burnt on the play timer's ticks, what holds the
// burn count-down, the lesson gate and time, the auto-cooker lanes and their
// conveyor, the stop of the timers, and super-chef levels with the
// auto-cooker switched on.

#include <gtest/gtest.h>

#include "MakerFixture.h"
#include "app/sound/SoundManager.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/sprites/TacoKitchenManagerSprites.h"

namespace makertest {
namespace {

// Used both as Global::cityID and as the key of the upgrade rows seeded in SetUp, so the levels a
// maker looks up belong to the city in play. The two must stay the same number.
constexpr int kTaco = 16;
using State = TacoCooking::e_cookerState;
using Step = InGameBoardingIDs;

// Adds a component name and nothing else. The picture tables are inherited and stay as built until
// SetUp fills them.
class TacoKitchenArt : public TacoKitchenManagerSprites {
  TRV_COMPONENT(TacoKitchenArt, "makertest.TacoKitchenArt")
};

// The kitchen's two lane animators.
class TacoLanes : public contracts::TacoKitchen {
 public:
  // Plain pointers that own nothing. They are null until SetUp points them at the animators it
  // creates.
  engine::Animator* hardShell = nullptr;
  engine::Animator* bowl = nullptr;
  engine::Animator* autocookerAnimatorHardShell() override { return hardShell; }
  engine::Animator* autocookerAnimatorBowl() override { return bowl; }
};

// Base fixture for the taco tests. SetUp seeds levels, art and lanes but makes no maker, because a
// maker reads the game mode when it is set up. A test therefore sets its Global switches first,
// then calls MakeMaker, then Tortilla and StartCooking, and moves the counts with Tick.
class TacoCookingTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    // The timer's event is static, so listeners could outlast the test that added them. It is
    // reset here and again after the base tear-down, so a Tick in one test does not reach makers
    // of another.
    GamePlayTimer::ResetForTests();
    Global::cityID = kTaco;
    // The third argument is the bought level and the list holds cooking ticks by level. Hard shell
    // is level 1, so list[1] gives 4 ticks; the bowl is level 2, so list[2] gives 5. Many counts
    // further down rest on these two numbers.
    upgrades->SetAppliance(kTaco, TacoCooking::kHardShellApplianceRow, 1, {5, 4, 3, 2});
    upgrades->SetAppliance(kTaco, TacoCooking::kBowlApplianceRow, 2, {7, 6, 5, 4});
    // The tortilla is given level 2 while the hard-shell maker has level 1, so a test can tell
    // which of the two levels chose a picture.
    upgrades->SetIngredient(kTaco, TacoCooking::kTortillaIngredientRow, 2);
    auto* art = engine::GameObject::Create("TacoKitchen")->AddComponent<TacoKitchenArt>();
    art->appliance_HardShellTacoMaker_FrontLayer_SpriteDetails = Details("Front_");
    art->appliance_BowlTacoMaker_Open_SpriteDetails = Details("BowlOpen_");
    art->appliance_BowlTacoMaker_Close_SpriteDetails = Details("BowlClose_");
    art->ingredient_TacoRawInHardShellTaco_SpriteDetails = Details("RawShell_");
    art->ingredient_TacoCookedInHardShellTaco_SpriteDetails = Details("CookedShell_");
    art->ingredient_TacoRawInBowlTaco_SpriteDetails = Details("RawBowl_");
    art->ingredient_TacoCookedInBowlTaco_SpriteDetails = Details("CookedBowl_");
    // Burnt tacos have one picture per kind instead of a table by level, so the expected burnt
    // sprite does not change with the tortilla's level or the mode.
    art->ingredient_TacoBurnedInHardShellTaco_SpriteDetails = {Art("BurntShell"), "BurntShell"};
    art->ingredient_TacoBurnedInBowlTaco_SpriteDetails = {Art("BurntBowl"), "BurntBowl"};
    lanes = std::make_shared<TacoLanes>();
    lanes->hardShell = Animator("HardShellLane");
    lanes->bowl = Animator("BowlLane");
    // The fixture keeps its own shared pointer to the service, so tests can read the animators'
    // enabled state directly. It has to be registered before a lane runs.
    engine().SetService<contracts::TacoKitchen>(lanes);
  }
  void TearDown() override {
    MakerTest::TearDown();
    GamePlayTimer::ResetForTests();
  }

  std::vector<SpriteDetails> Details(const std::string& base) {
    std::vector<SpriteDetails> table;
    // The level is the last character of the sprite name. Reading "RawShell_2" back from a
    // renderer therefore shows both the table and the index that were used.
    for (int i = 0; i < 4; ++i) table.push_back({Art(base + std::to_string(i)), base + std::to_string(i)});
    return table;
  }
  static engine::Animator* Animator(const std::string& name) {
    auto* animator = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
    // Starts switched off, so an enabled animator later in a test means that a lane switched it
    // on.
    animator->set_enabled(false);
    return animator;
  }
  // An object with a picture and, as first child, the taco's picture.
  static engine::GameObject* Layered(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = Piece(name, parent);
    Piece(name + "_Taco", go);
    // Hiding the parent hides the child picture with it. The child's own renderer stays on, which
    // matters when the kitchen hides a carried taco by its renderer alone.
    go->SetActive(false);
    return go;
  }
  // A maker as the taco scene lays one out, set up on its first frame.
  TacoCooking* MakeMaker(int id, const std::string& name = "TacoMaker") {
    engine::GameObject* go = Piece(name);
    // Switched on beforehand, so a collider found off after a tap was turned off by the maker.
    go->GetComponent<engine::BoxCollider>()->set_enabled(true);
    TacoCooking* m = go->AddComponent<TacoCooking>();
    m->tacoCookerID = id;
    // The index in these lists is the upgrade level. All lamps and fronts begin hidden, so
    // whichever one is shown afterwards was chosen by the set-up.
    for (int level = 0; level < 4; ++level) {
      const std::string n = std::to_string(level);
      m->redLight.emplace_back(Piece("RedLight_" + n, go));
      m->greenLight.emplace_back(Piece("GreenLight_" + n, go));
      m->hardShellTakoFryerFront.emplace_back(Piece("Front_" + n, go));
      m->redLight.back()->SetActive(false);
      m->greenLight.back()->SetActive(false);
      m->hardShellTakoFryerFront.back()->SetActive(false);
    }
    m->rawObjectRef = Layered("Raw", go);
    m->cookingObjectRef = Layered("Cooking", go);
    m->cookedObjectRef = Layered("Taco_Cooked", go);
    m->burnedObjectRef = Layered("Taco_Burned", go);
    m->defaultObjRef = Layered("Default", go);
    m->defaultObjRef->SetActive(false);
    m->autoCookerStartPos = engine::GameObject::Create("LaneStart", go->transform())->transform();
    m->autoCookerEndPos = engine::GameObject::Create("LaneEnd", go->transform())->transform();
    m->autoCookerEndPos->set_localPosition({1.0f, 0.0f, 0.0f});
    // With the lane's start at x 0 and its end at x 1, a speed of 2 gives a ride of 1 / 2 = 0.5
    // seconds, the time measured in the lane test.
    m->autoCookerMoveSpeed = 2.0f;
    // The set-up runs in this frame and reads the fields filled above, so the wiring must be
    // complete before it. Changing the game mode after this point does not dress the maker again.
    Frame();
    return m;
  }
  // The kitchen dropped a plain tortilla on the maker.
  static void Tortilla(TacoCooking* m) {
    // Written straight into the maker, because StartCooking on a manual maker needs raw_ready;
    // from empty it does nothing.
    m->cookerState = State::raw_ready;
    SetShown(m->rawObjectRef.get(), true);
  }
  static void Tick(int n = 1) {
    // Raises the timer's event directly, so counts move without any clock or frame. One Invoke
    // takes one from a running cooking or burn count.
    for (int i = 0; i < n; ++i) GamePlayTimer::scaledTimerEvent.Invoke();
  }
  static engine::SpriteRenderer* Renderer(engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>(); }
  // Reads the taco's picture, which is the first child. SpriteName on the object itself reads the
  // maker's body instead.
  static std::string ChildSprite(engine::GameObject* go) { return SpriteName(Child(go)); }
  static bool Lit(const std::vector<engine::Ref<engine::GameObject>>& lamps, int level) {
    return Shown(lamps[static_cast<size_t>(level)].get());
  }

  std::shared_ptr<TacoLanes> lanes;
};

TEST_F(TacoCookingTest, TheSetUpDressesEachMakerByItsLevelsAndTheGameMode) {
  const struct {
    const char* name;
    int id;
    bool superChef;
    TacoCooking::e_cooking item;
    int cookingTime;
    // The level whose green lamp is expected to be lit: the bought level in a normal game, 3 in
    // super chef.
    int lamp;
    // In a normal game the taco's pictures follow the tortilla's level, not the maker's: a level 1
    // hard-shell maker shows "RawShell_2". In super chef the top level, 3, is used for both.
    const char* raw;
    const char* cooked;
    const char* burnt;
  } rows[] = {
      {"hard shell", 2, false, TacoCooking::e_cooking::hardShellTaco, 4, 1, "RawShell_2", "CookedShell_2",
       "BurntShell"},
      {"hard shell, super chef", 0, true, TacoCooking::e_cooking::hardShellTaco, 2, 3, "RawShell_3", "CookedShell_3",
       "BurntShell"},
      {"bowl", 5, false, TacoCooking::e_cooking::bowltaco, 5, 2, "RawBowl_2", "CookedBowl_2", "BurntBowl"},
      {"bowl, super chef", 7, true, TacoCooking::e_cooking::bowltaco, 2, 3, "RawBowl_3", "CookedBowl_3", "BurntBowl"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Must come before MakeMaker, because the set-up picks the level and the time by mode. The
    // super-chef bowl shows that its time is not read from the table: list[3] would be 4, but 2 is
    // expected.
    Global::isSuperChefGameMode = row.superChef;
    TacoCooking* m = MakeMaker(row.id);
    EXPECT_EQ(m->cookerState, State::empty);
    EXPECT_EQ(m->typeOfCooker, TacoCooking::e_TacoCookerState::notAutoCooker);
    EXPECT_EQ(m->cookingItem, row.item);
    ASSERT_TRUE(m->au.has_value());
    EXPECT_EQ(m->cookingTime, row.cookingTime);
    // Checks all four lamps, so a second lamp lit by mistake fails as well as a missing one.
    for (int level = 0; level < 4; ++level) EXPECT_EQ(Lit(m->greenLight, level), level == row.lamp) << level;
    EXPECT_EQ(ChildSprite(m->rawObjectRef.get()), row.raw);
    EXPECT_EQ(ChildSprite(m->cookedObjectRef.get()), row.cooked);
    EXPECT_EQ(ChildSprite(m->burnedObjectRef.get()), row.burnt);
    if (row.item == TacoCooking::e_cooking::hardShellTaco) {
      // A hard-shell taco keeps its raw picture while it cooks; the change to the cooked picture
      // comes with the cooked object.
      EXPECT_EQ(ChildSprite(m->cookingObjectRef.get()), row.raw);
      for (int level = 0; level < 4; ++level) {
        // All four fronts receive the sprite of the chosen level, yet just the one at that level
        // is shown.
        EXPECT_EQ(SpriteName(m->hardShellTakoFryerFront[static_cast<size_t>(level)].get()),
                  "Front_" + std::to_string(row.lamp));
        EXPECT_EQ(Lit(m->hardShellTakoFryerFront, level), level == row.lamp) << level;
      }
      EXPECT_FALSE(Shown(m->defaultObjRef.get()));
    } else {
      // The body keeps the maker's bought level in every mode.
      EXPECT_TRUE(Shown(m->defaultObjRef.get()));
      for (engine::GameObject* go :
           {m->defaultObjRef.get(), m->rawObjectRef.get(), m->cookedObjectRef.get(), m->burnedObjectRef.get()})
        EXPECT_EQ(SpriteName(go), "BowlOpen_2");
      // While cooking, the bowl maker's body is drawn closed; the default, raw, cooked and burnt
      // objects carry the open body.
      EXPECT_EQ(SpriteName(m->cookingObjectRef.get()), "BowlClose_2");
      EXPECT_FALSE(Lit(m->hardShellTakoFryerFront, 0));
    }
  }
}

TEST_F(TacoCookingTest, AMakerOutsideTheEightSetsUpNothing) {
  // Ids 0 to 3 are hard-shell makers and 4 to 7 bowl makers, so 8 is the first one outside. Such a
  // maker keeps its initial values: no sound, a time of 0, no lamp and no taco picture.
  TacoCooking* m = MakeMaker(8);
  EXPECT_FALSE(m->au.has_value());
  EXPECT_EQ(m->cookingTime, 0);
  for (int level = 0; level < 4; ++level) EXPECT_FALSE(Lit(m->greenLight, level));
  EXPECT_EQ(ChildSprite(m->cookedObjectRef.get()), "<none>");
}

TEST_F(TacoCookingTest, AManualTacoCooksForItsTicksThenBurnsUnlessUsed) {
  TacoCooking* m = MakeMaker(1);
  m->StartCooking();
  EXPECT_EQ(m->cookerState, State::empty) << "a tap on an empty maker starts nothing";
  EXPECT_FALSE(m->CookingTicking());

  Tortilla(m);
  m->StartCooking();
  EXPECT_EQ(m->cookerState, State::cooking);
  EXPECT_EQ(m->cTime, 4);
  EXPECT_EQ(sound.Count(SoundState::SFX_HARD_SHELL_TACOMAKER_COOKING), 1);
  EXPECT_TRUE(Lit(m->redLight, 1));
  EXPECT_FALSE(Lit(m->greenLight, 1));
  EXPECT_FALSE(Shown(m->rawObjectRef.get()));
  EXPECT_TRUE(Shown(m->cookingObjectRef.get()));
  EXPECT_FALSE(ColliderOn(m->gameObject())) << "a cooking maker takes no tap";
  // The maker has left raw_ready, so this tap must neither play the sound again nor add a second
  // listener. With two listeners, the three ticks below would take six from the count instead of
  // leaving 4 - 3 = 1.
  m->StartCooking();  // a second tap while it cooks
  EXPECT_EQ(sound.Count(SoundState::SFX_HARD_SHELL_TACOMAKER_COOKING), 1);

  Tick(3);
  EXPECT_EQ(m->cookerState, State::cooking);
  EXPECT_EQ(m->cTime, 1) << "one tick a second, however often it was tapped";
  EXPECT_FALSE(Shown(m->cookedObjectRef.get()));
  Tick();
  EXPECT_EQ(m->cookerState, State::cooked);
  EXPECT_TRUE(Shown(m->cookedObjectRef.get()));
  EXPECT_FALSE(Shown(m->cookingObjectRef.get()));
  EXPECT_FALSE(Lit(m->redLight, 1));
  EXPECT_TRUE(Lit(m->greenLight, 1));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_PREPARED), 1);
  EXPECT_FALSE(m->CookingTicking());
  // The burn count is loaded on the tick that finishes the taco and is first lowered on the tick
  // after. The taco thus stays usable for dishBurnTime - 1 full ticks and burns on the next one.
  EXPECT_EQ(m->bTime, Global::dishBurnTime);
  EXPECT_FALSE(lanes->hardShell->enabled()) << "a manual maker runs no lane";

  Tick(Global::dishBurnTime - 1);
  EXPECT_EQ(m->cookerState, State::cooked);
  Tick();
  EXPECT_EQ(m->cookerState, State::burnt);
  EXPECT_FALSE(Shown(m->cookedObjectRef.get()));
  EXPECT_TRUE(Shown(m->burnedObjectRef.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 1);
  Tick(20);
  EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 1) << "the burn count-down ended";
  EXPECT_FALSE(m->BurnTicking());
}

TEST_F(TacoCookingTest, TheBurnCountDownStandsWhileCarriedOrWhileALessonPlays) {
  TacoCooking* m = MakeMaker(5);
  Tortilla(m);
  m->StartCooking();
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_COOK), 1);
  Tick(5);
  ASSERT_EQ(m->cookerState, State::cooked);
  Tick(3);
  // The numbers here rest on a burn time of 8: 8 - 3 = 5, then 5 - 2 = 3 after the carry, then 3
  // more ticks to burnt.
  EXPECT_EQ(m->bTime, 5);

  m->isInHand = true;
  Tick(20);
  EXPECT_EQ(m->bTime, 5) << "a carried taco does not burn";
  m->isInHand = false;  // flown back
  Tick(2);
  EXPECT_EQ(m->bTime, 3) << "the count goes on from where it stood";

  tutorial->Play(Step::DragTacoOnPlate);
  Tick(20);
  EXPECT_EQ(m->bTime, 3);
  EXPECT_EQ(m->cookerState, State::cooked);
  // The step is left as it was; clearing the playing flag is enough to let the count go on.
  tutorial->playing = false;
  Tick(3);
  EXPECT_EQ(m->cookerState, State::burnt);
}

TEST_F(TacoCookingTest, ALessonHoldsNoCookingAndTheNoBurnBoosterKeepsTheTaco) {
  Global::isNoBurnBoosterOn = true;
  TacoCooking* m = MakeMaker(4);
  Tortilla(m);
  tutorial->Play(Step::DragTacoOnPlate);
  m->StartCooking();
  Tick(5);
  EXPECT_TRUE(Shown(m->cookedObjectRef.get())) << "the cooking count does not wait for the lesson";
  EXPECT_EQ(m->cookerState, State::cooking) << "with the booster the finished taco stays marked cooking";
  // No burn count is started at all, rather than one that is held, so the 40 ticks further down
  // have nothing to run out.
  EXPECT_FALSE(m->BurnTicking());
  tutorial->playing = false;
  Tick(40);
  EXPECT_TRUE(Shown(m->cookedObjectRef.get()));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_BURNT));
}

TEST_F(TacoCookingTest, AUsedTacoLeavesTheMakerEmptyAndTappableAgain) {
  // One hard-shell maker and one bowl maker, since the reset treats the default body differently
  // for the two.
  for (int id : {0, 6}) {
    SCOPED_TRACE(id);
    TacoCooking* m = MakeMaker(id);
    Tortilla(m);
    // Hidden by hand so that finding it shown after the reset proves ResetAppliance brought it
    // back. Without this the check would pass on a maker that did nothing.
    if (id > TacoCooking::kLastHardShellMaker) SetShown(m->defaultObjRef.get(), false);
    m->StartCooking();
    // Runs both counts in one go, for example 4 + 8 = 12 ticks for maker 0.
    Tick(m->cookingTime + Global::dishBurnTime);
    ASSERT_EQ(m->cookerState, State::burnt);
    m->isInHand = true;
    // The kitchen hid the pictures it carried.
    Renderer(Child(m->cookedObjectRef.get()))->set_enabled(false);
    Renderer(Child(m->burnedObjectRef.get()))->set_enabled(false);

    m->ResetAppliance();
    EXPECT_EQ(m->cookerState, State::empty);
    EXPECT_FALSE(m->isInHand);
    EXPECT_FALSE(Shown(m->cookedObjectRef.get()));
    EXPECT_FALSE(Shown(m->burnedObjectRef.get()));
    // The objects are hidden but their child renderers must be on again. If they stayed off, the
    // next taco's object would be shown with no picture.
    EXPECT_TRUE(RendererOn(Child(m->cookedObjectRef.get())));
    EXPECT_TRUE(RendererOn(Child(m->burnedObjectRef.get())));
    EXPECT_EQ(Shown(m->defaultObjRef.get()), id > TacoCooking::kLastHardShellMaker) << "the open bowl maker";
    EXPECT_TRUE(ColliderOn(m->gameObject()));
    EXPECT_TRUE(Lit(m->greenLight, m->ApplianceLevel())) << "the lamps stay green";
  }
  // A taco used before it burned takes its burn count-down with it.
  sound.Clear();
  TacoCooking* m = MakeMaker(3);
  Tortilla(m);
  m->StartCooking();
  Tick(m->cookingTime);
  // The reset comes while the burn count is running and has to stop it. Otherwise the 20 ticks
  // that follow would turn an empty maker burnt and play the sound.
  m->ResetAppliance();
  Tick(20);
  EXPECT_EQ(m->cookerState, State::empty);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_BURNT));
}

TEST_F(TacoCookingTest, TheHardShellLessonGateAndTheLessonCookingTime) {
  // The lesson time is cut down to whole ticks: 2.7 gives 2, where rounding would give 3.
  Global::ftueCookingTime = 2.7f;
  const struct {
    const char* name;
    int id;
    bool superChef;
    bool playing;
    InGameBoardingIDs step;
    // Where this is false the tortilla stays on the maker as raw_ready, and the ticks column is
    // not looked at.
    bool starts;
    int ticks;
  } rows[] = {
      {"hard shell, no lesson", 0, false, false, Step::defaultID, true, 4},
      {"hard shell, waiting for the taco", 0, false, true, Step::WaitFortacoToBeReady, true, 4},
      {"hard shell, another step", 0, false, true, Step::DragTacoOnPlate, false, 0},
      {"hard shell, another step, super chef", 0, true, true, Step::DragTacoOnPlate, true, 2},
      {"bowl, another step", 4, false, true, Step::DragTacoOnPlate, true, 5},
      {"bowl, its lesson's end", 4, false, true, Step::tacoBowlMakerEnding, true, 2},
      {"bowl, its lesson's end, super chef", 4, true, true, Step::tacoBowlMakerEnding, true, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Global::isSuperChefGameMode = row.superChef;
    tutorial->playing = row.playing;
    tutorial->step = row.step;
    // Clears the lesson calls of the row before, so the checks on hide and show below see this
    // row's calls alone.
    calls.Clear();
    TacoCooking* m = MakeMaker(row.id);
    Tortilla(m);
    m->StartCooking();
    EXPECT_EQ(m->cookerState, row.starts ? State::cooking : State::raw_ready);
    if (row.starts) {
      EXPECT_EQ(m->cTime, row.ticks);
    }
    // Starting to cook moves the lesson on when it was waiting at this step: that step is hidden
    // and TapOnPlates is shown. The other rows must leave the lesson alone.
    const bool advances = row.step == Step::WaitFortacoToBeReady;
    EXPECT_EQ(calls.Has("hide:WaitFortacoToBeReady"), advances);
    EXPECT_EQ(calls.Has("show:TapOnPlates"), advances);
  }
}

TEST_F(TacoCookingTest, ALaneCooksByItselfCarriesTheTacoAndStartsTheNextOnceItIsUsed) {
  // Must be set before MakeMaker, as the set-up decides between lane and manual maker. Ids also
  // mean something else on lanes: 0 is the hard-shell lane and 1 the bowl lane, while a manual
  // maker 1 is hard shell.
  Global::set_IsAutoCookerEnabledForTacoStreet(true);
  TacoCooking* lane = MakeMaker(0, "HardShellLane");
  EXPECT_EQ(lane->typeOfCooker, TacoCooking::e_TacoCookerState::autoCooker);
  EXPECT_EQ(lane->cookingItem, TacoCooking::e_cooking::hardShellTaco);
  EXPECT_EQ(lane->cookingTime, TacoCooking::kAutoCookerTicks);
  EXPECT_FALSE(lane->au.has_value());
  EXPECT_FALSE(Lit(lane->greenLight, 0)) << "a lane dresses nothing";

  // No tortilla is put down first: a lane starts from empty, which a manual maker refuses.
  lane->StartCooking();
  EXPECT_EQ(lane->cookerState, State::cooking);
  EXPECT_TRUE(Lit(lane->redLight, 0));
  EXPECT_FALSE(ColliderOn(lane->cookedObjectRef.get()));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_HARD_SHELL_TACOMAKER_COOKING));
  // A lane counts three ticks: 3 to 2 changes nothing visible, 2 to 1 starts the animator and its
  // sound, 1 to 0 finishes the taco.
  Tick();
  EXPECT_FALSE(lanes->hardShell->enabled());
  Tick();
  EXPECT_TRUE(lanes->hardShell->enabled()) << "with one tick left the taco leaves the cooker";
  EXPECT_FALSE(lanes->bowl->enabled());
  EXPECT_EQ(sound.Count(SoundState::SFX_AUTOCOOKER_TACO_START), 1);
  Tick();
  EXPECT_EQ(lane->cookerState, State::cooked);
  EXPECT_TRUE(Shown(lane->cookedObjectRef.get()));
  EXPECT_TRUE(Lit(lane->greenLight, 0));
  EXPECT_FALSE(Lit(lane->redLight, 0));

  // Half a scene unit at two units a second: pickable on the frame it arrives.
  const float travel = SecondsUntil([&] { return ColliderOn(lane->cookedObjectRef.get()); });
  // Arrival is noticed frame by frame, so the measured time may be off by one frame.
  EXPECT_NEAR(travel, 0.5f, appliancekit::kFrame);
  // Compared exactly, because the taco must be placed on the end point and not a part of a step
  // beyond it.
  EXPECT_EQ(lane->cookedObjectRef->transform()->localPosition().x, 1.0f);
  Tick(30);
  EXPECT_EQ(lane->cookerState, State::cooked) << "a lane's taco never burns";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_BURNT));

  lane->isInHand = true;
  // On a lane the picture hidden is the cooked object's own renderer; on a manual maker it is that
  // of the child.
  Renderer(lane->cookedObjectRef.get())->set_enabled(false);
  // The reset also rewinds the lane: taco back at the start, animator off and collider off, so the
  // next taco can't be picked before it has ridden out.
  lane->ResetAppliance();
  EXPECT_EQ(lane->cookerState, State::cooking) << "the next taco at once";
  EXPECT_FALSE(lane->isInHand);
  EXPECT_FALSE(Shown(lane->cookedObjectRef.get()));
  EXPECT_TRUE(RendererOn(lane->cookedObjectRef.get()));
  EXPECT_EQ(lane->cookedObjectRef->transform()->localPosition().x, 0.0f);
  EXPECT_FALSE(lanes->hardShell->enabled());
  EXPECT_FALSE(ColliderOn(lane->cookedObjectRef.get()));
  lane->ResetAppliance();  // used twice: still one count
  Tick();
  // One listener gives 3 - 1 = 2. A second listener left by the repeated reset would have brought
  // the count to 1.
  EXPECT_EQ(lane->cTime, 2);
}

TEST_F(TacoCookingTest, TheBowlLaneRunsItsOwnAnimatorAndAOneTickTacoRunsNone) {
  Global::set_IsAutoCookerEnabledForTacoStreet(true);
  TacoCooking* bowl = MakeMaker(1, "BowlLane");
  EXPECT_EQ(bowl->cookingItem, TacoCooking::e_cooking::bowltaco);
  tutorial->Play(Step::tacoBowlMakerEnding);
  bowl->StartCooking();
  EXPECT_EQ(bowl->cTime, 3) << "the lesson time is the hard-shell lane's only";
  Tick(2);
  EXPECT_TRUE(lanes->bowl->enabled());
  EXPECT_FALSE(lanes->hardShell->enabled());

  // The same lesson step is still playing, so the hard-shell lane takes this time and starts at 1.
  // Its single tick goes from 1 to 0 and does not pass the point with one tick left, where the
  // animator and its sound are started.
  Global::ftueCookingTime = 1.0f;
  TacoCooking* shell = MakeMaker(0, "HardShellLane");
  shell->StartCooking();
  EXPECT_EQ(shell->cTime, 1);
  // Forgets the start sound of the bowl lane, so the count below is about the hard-shell lane.
  sound.Clear();
  Tick();
  EXPECT_EQ(shell->cookerState, State::cooked);
  EXPECT_FALSE(lanes->hardShell->enabled());
  EXPECT_EQ(sound.Count(SoundState::SFX_AUTOCOOKER_TACO_START), 0);
}

TEST_F(TacoCookingTest, StoppedTimersFreezeEveryMakerWhereItStands) {
  TacoCooking* cooking = MakeMaker(0);
  TacoCooking* finished = MakeMaker(4);
  Tortilla(cooking);
  Tortilla(finished);
  finished->StartCooking();
  Tick(5);
  // Started after the other maker is done, so one more tick leaves the two in different counts:
  // this one cooking at 4 - 1 = 3, the other burning. StopTimers is thereby checked on both kinds.
  cooking->StartCooking();
  Tick(1);
  ASSERT_EQ(finished->cookerState, State::cooked);
  cooking->StopTimers();
  finished->StopTimers();
  // Longer than what is left of either count, so one still running would show up as a changed
  // state.
  Tick(30);
  EXPECT_EQ(cooking->cookerState, State::cooking);
  EXPECT_EQ(cooking->cTime, 3);
  EXPECT_TRUE(Shown(cooking->cookingObjectRef.get())) << "pictures stay as they are";
  EXPECT_EQ(finished->cookerState, State::cooked);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_BURNT));

  // A maker whose scene ends leaves the play timer too.
  Tortilla(MakeMaker(1));
  engine::Destroy(cooking->gameObject());
  Frame();
  EXPECT_NO_FATAL_FAILURE(Tick(3));
}

TEST_F(TacoCookingTest, TheLessonsFinishedTacoShowsAtOnceAndNeverBurns) {
  TacoCooking* m = MakeMaker(0);
  Tortilla(m);
  tutorial->Play(Step::WaitFortacoToBeReady);
  m->StartCooking();
  ASSERT_FALSE(SoundManager::instance()->sfxSourceList.empty()) << "the cooking sound plays";
  m->FinishTacoCookingForOnBoarding();
  EXPECT_EQ(m->cookerState, State::cooked);
  EXPECT_TRUE(SoundManager::instance()->sfxSourceList.empty());
  EXPECT_TRUE(Shown(m->cookedObjectRef.get()));
  for (engine::GameObject* go : {m->burnedObjectRef.get(), m->cookingObjectRef.get(), m->rawObjectRef.get()})
    EXPECT_FALSE(Shown(go)) << go->name();
  EXPECT_FALSE(Lit(m->redLight, 0));
  EXPECT_TRUE(Lit(m->greenLight, 0));
  tutorial->playing = false;
  // Covers both counts. A cooking count left behind would play SFX_ITEM_PREPARED on the fourth
  // tick, and a burn count would end well within the 40.
  Tick(40);
  EXPECT_EQ(m->cookerState, State::cooked);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_PREPARED));
}

TEST_F(TacoCookingTest, TheMakersCountScaledSecondsOfThePlayTimer) {
  // This test uses the real timer component, where the others raise its event through Tick. The
  // frames therefore have to supply the seconds.
  engine::GameObject::Create("Timer")->AddComponent<GamePlayTimer>();
  Frame();
  TacoCooking* m = MakeMaker(2);
  Tortilla(m);
  m->StartCooking();
  engine::Time::set_timeScale(0.0f);
  // At time scale 0 the frames go by but no scaled second does, so the count must still hold all 4
  // ticks.
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(m->cTime, 4) << "paused, the maker waits";
  engine::Time::set_timeScale(1.0f);
  // Four ticks; the first comes within a second of the tap.
  const float seconds = SecondsUntil([&] { return m->cookerState == State::cooked; });
  // The timer's beat is not lined up with the tap. The first tick may come almost at once or a
  // full second later, and three more follow a second apart, which gives 3 to 4 seconds.
  EXPECT_GE(seconds, 3.0f);
  EXPECT_LE(seconds, 4.0f + appliancekit::kFrame);
}

// Super-chef levels play the manual makers even with the auto-cooker switched
// on: set up as lanes they took no tap and a taco was never cooked.
TEST_F(TacoCookingTest, ASuperChefLevelCooksByHandWithTheAutoCookerSwitchedOn) {
  Global::set_IsAutoCookerEnabledForTacoStreet(true);
  Global::isSuperChefGameMode = true;
  // Super chef outranks the switch: AutoCookerInUse needs the switch on and the mode off.
  EXPECT_FALSE(TacoCooking::AutoCookerInUse());
  for (int id : {2, 6}) {
    SCOPED_TRACE(id);
    TacoCooking* m = MakeMaker(id);
    EXPECT_TRUE(m->Manual());
    Tortilla(m);
    m->StartCooking();
    ASSERT_EQ(m->cookerState, State::cooking);
    // The super-chef time applies to both kinds, so maker 2 and maker 6 finish after the same
    // number of ticks in spite of their different tables.
    Tick(Global::superChefModeCookingTime);
    EXPECT_EQ(m->cookerState, State::cooked);
    EXPECT_TRUE(Shown(m->cookedObjectRef.get()));
  }
}

TEST_F(TacoCookingTest, ATacosMakerIsItsParentOnALaneAndItsGrandparentOnAManualMaker) {
  const struct {
    bool autoCooker;
    bool superChef;
    // Expected answer of AutoCookerInUse, which also decides how many levels up MakerOfTaco looks.
    bool lane;
  } rows[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
  engine::GameObject* laneGo = engine::GameObject::Create("Lane");
  // No frame is run and no field is wired on these two makers: the look-up depends on the object
  // tree and the two Global switches.
  TacoCooking* lane = laneGo->AddComponent<TacoCooking>();
  engine::GameObject* laneTaco = engine::GameObject::Create("Taco_Cooked", laneGo->transform());
  engine::GameObject* makerGo = engine::GameObject::Create("Maker");
  TacoCooking* maker = makerGo->AddComponent<TacoCooking>();
  // An extra object sits between this taco and its maker, as with the child pictures that Layered
  // builds.
  engine::GameObject* makerTaco = engine::GameObject::Create(
      "Taco_Cooked", engine::GameObject::Create("Cooked", makerGo->transform())->transform());
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.autoCooker) + std::to_string(row.superChef));
    Global::set_IsAutoCookerEnabledForTacoStreet(row.autoCooker);
    Global::isSuperChefGameMode = row.superChef;
    EXPECT_EQ(TacoCooking::AutoCookerInUse(), row.lane);
    EXPECT_EQ(TacoCooking::MakerOfTaco(row.lane ? laneTaco : makerTaco), row.lane ? lane : maker);
    // The taco laid out for the other mode must give null. In lane mode the manual taco's parent
    // holds no maker, and in manual mode the lane taco has no grandparent.
    EXPECT_EQ(TacoCooking::MakerOfTaco(row.lane ? makerTaco : laneTaco), nullptr);
  }
  // A null taco is accepted and gives null, so a caller may pass on a missing object without
  // checking it first.
  EXPECT_EQ(TacoCooking::MakerOfTaco(nullptr), nullptr);
}

}  // namespace
}  // namespace makertest
