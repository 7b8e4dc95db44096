// The popcorn maker: the kitchen's start request, a batch's timeline on the
// driven clock, the bowls a batch fills by level, the cooking looks and lamps,
// super-chef mode, the lesson, emptying and redrawing a bowl, pausing and the
// scene data it guards against.

#include <gtest/gtest.h>

#include "MakerFixture.h"
#include "contracts/kitchens/PopcornKitchen.h"
#include "engine/core/Log.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace makertest {
namespace {

// The fixture files the upgrade records under this id and sets Global::cityID to it, so the
// maker's look-up lands on the tests' own data.
constexpr int kPopcornStreet = 19;
// Indexed by the popcorn's level, not the machine's: at popcorn level 1 a bowl is worth 5,
// whatever machine cooked it.
constexpr int kPopcornPrices[] = {4, 5, 6, 7};
// Indexed by the machine's level. The fixture's default level 2 gives 3 s, which is where the
// literal 3.0f and the 2.35f of the timing tests come from; change this table and those numbers
// have to follow.
constexpr int kPrepSeconds[] = {5, 4, 3, 2};

// The popcorn kitchen's start request, counting how often it was lowered.
class PopcornKitchenGate : public contracts::PopcornKitchen {
 public:
  // Tap() and some tests write this field directly, which leaves lowered untouched, so the counter
  // reflects only calls made through the setter.
  bool open = false;
  int lowered = 0;
  bool startPopcornMaker() override { return open; }
  void set_startPopcornMaker(bool value) override {
    // Counts each write of false, even when the request is already down. A test should therefore
    // compare lowered before and after a call instead of expecting an exact total.
    if (!value) ++lowered;
    open = value;
  }
};

class PopcornMakerTest : public MakerTest {
 protected:
  // The base set-up runs first, because upgrades and engine() used below are inherited from it. A
  // test that needs another level calls SetMaker() or SetPopcorn() again before MakeMaker().
  void SetUp() override {
    MakerTest::SetUp();
    Global::cityID = kPopcornStreet;
    // Cooking 5 to 2 s by level, batches of 1, 2, 3, 3.
    SetMaker(/*level*/ 2);
    // The popcorn's level differs from the machine's level 2, so a maker that mixed the two up
    // would show OnBowlPopcorn_2 or a price of 6 instead of OnBowlPopcorn_1 and 5.
    SetPopcorn(/*level*/ 1);
    gate = std::make_shared<PopcornKitchenGate>();
    // The engine and the fixture share the gate: a test keeps reading and raising it through the
    // member while the maker reaches it as a service.
    engine().SetService<contracts::PopcornKitchen>(gate);
  }
  // Replaces only the street's record. A machine that already exists is not told, which lets the
  // tests buy an upgrade between or during batches. The capacity list is indexed by machine level,
  // like the preparation seconds.
  void SetMaker(int level, std::vector<int> capacity = {1, 2, 3, 3}) {
    upgrades->SetAppliance(kPopcornStreet, PopcornMaker::kApplianceRow, level,
                           {std::begin(kPrepSeconds), std::end(kPrepSeconds)}, 3, std::move(capacity));
  }
  void SetPopcorn(int level) {
    upgrades->SetIngredient(kPopcornStreet, PopcornMaker::kIngredientRow, level,
                            {std::begin(kPopcornPrices), std::end(kPopcornPrices)});
  }

  // The machine as the street's scene builds it, dressed by the level-start
  // binding and run to its first frame.
  PopcornMaker* MakeMaker(int bowls = 3, int lampPlaces = 4) {
    engine::GameObject* go = engine::GameObject::Create("PopcornMaker");
    go->AddComponent<engine::BoxCollider>();
    // The component has to be added before the Bind() calls further down, because waking the first
    // machine is what fills the static sprite-name lists they read.
    maker = go->AddComponent<PopcornMaker>();
    maker->popcornMachineBase = Piece("Base", go);
    maker->popcornMachineOpenClose = Piece("Lid", go);
    maker->preparingItem = Piece("RawCorn", go);
    // Hidden at the start, as are both cooking effects, so that seeing them after a tap proves the
    // start itself showed them.
    maker->preparingItem->SetActive(false);
    maker->preparingEffect = Piece("Cooking", go);
    maker->preparingEffect->SetActive(false);
    maker->preparingEffect2 = Piece("CookingBig", go);
    maker->preparingEffect2->SetActive(false);
    for (int i = 0; i < bowls; ++i) {
      // The bowls are made without the machine as parent, so destroying the machine does not take
      // them along; DestroyMaker() removes them one by one. The digit at the end of the name is
      // what Reset() picks a bowl by.
      engine::GameObject* bowl = Piece("PopcornBowl_" + std::to_string(i));
      // No batch writes -1, so a test that later finds the popcorn's ID knows that the batch put
      // it there.
      bowl->AddComponent<IngredientDetails>()->ID = -1;
      Piece("OnBowlPopcorn", bowl);
      maker->popcornBowlStack.emplace_back(bowl);
    }
    maker->fryerParticle = appliancekit::StationBuilder::Effect("Fryer", go);
    maker->fryerParticle->gameObject()->SetActive(false);
    maker->readyParticle = appliancekit::StationBuilder::Effect("Ready", go);
    maker->readyParticle->gameObject()->SetActive(false);
    maker->popcornRedLight = Piece("Red", go);
    maker->popcornGreenLight = Piece("Green", go);
    // Far from each lamp place, so a lamp that was never moved would be noticed. With four places
    // at level 2 the red lamp ends at 12; with no places it ends at 0, which can only come from
    // the maker.
    maker->popcornRedLight->transform()->set_localPosition({99, 0, 0});
    // Red places stand at 10 plus the level and green ones at 20 plus the level, so one x value
    // tells both lamp and level: 22 is green at level 2. Passing 0 places leaves the list empty.
    for (int i = 0; i < lampPlaces; ++i)
      maker->popcornLightPos.push_back({TurnedPlace("RedAt" + std::to_string(i), 10.0f + static_cast<float>(i)),
                                        TurnedPlace("GreenAt" + std::to_string(i), 20.0f + static_cast<float>(i))});
    // Each list of pictures is bound from the name list of the same sprite family. This must be
    // finished before Frame(), in which the maker picks its first pictures by level.
    Bind(maker->popcornCloseSprite, PopcornMaker::popcornCloseSpriteName);
    Bind(maker->popcornBaseSprite, PopcornMaker::popcornBaseSpriteName);
    Bind(maker->PopcornRawSprite, PopcornMaker::popcornRawSpriteName);
    Bind(maker->popcornBowlSprite, PopcornMaker::popcornBowlSpriteName);
    Bind(maker->popcornOver_BowlSprite, PopcornMaker::popcornOver_BowlSpriteName);
    Bind(maker->popcornOver_MixBowlSprite, PopcornMaker::popcornOver_MixBowlSpriteName);
    Bind(maker->popcornOver_BagSprite, PopcornMaker::popcornOver_BagSpriteName);
    Frame();
    return maker;
  }
  // Tears one machine down so a loop can build the next in the same test. The maker member keeps
  // its old address afterwards, so nothing may go through it until MakeMaker() has set it again.
  void DestroyMaker() {
    engine::Destroy(maker->gameObject());
    // The loop still reads the bowl list out of maker after the Destroy() call above, so the
    // Frame() has to stay behind it.
    for (const auto& bowl : maker->popcornBowlStack) engine::Destroy(bowl.get());
    Frame();
    PopcornMaker::ResetForTests();
  }
  engine::GameObject* Bowl(int i) { return maker->popcornBowlStack[static_cast<size_t>(i)].get(); }
  engine::GameObject* OnBowl(int i) { return Child(Bowl(i)); }
  // The kitchen's tap on the machine: the request, then the start.
  void Tap() {
    // Raised directly on the gate, as the kitchen would do before calling the machine. If the
    // machine is busy, StartNow() does not use the request up and it stays raised.
    gate->open = true;
    maker->StartNow();
  }
  // Drives the clock until the machine is free again and returns the game seconds that took, so
  // whatever a test checks next is the state after the batch. Callers treat a negative result as a
  // batch that never ended.
  float SecondsUntilIdle() {
    return SecondsUntil([this] { return maker->canStartPopcorn; });
  }
  // The bowls: 'P' popcorn ready to take, '.' empty, '?' anything between.
  std::string Bowls() {
    std::string s;
    for (int i = 0; i < static_cast<int>(maker->popcornBowlStack.size()); ++i) {
      // Shown() does not look at the sprite renderer: a bowl whose popcorn is merely undrawn while
      // its copy is carried still reads 'P'. Tests about the drawing have to ask RendererOn() as
      // well.
      const bool popcorn = Shown(OnBowl(i)), touch = ColliderOn(Bowl(i));
      // Popcorn and collider have to agree. Popcorn that cannot be touched, or an empty bowl that
      // can, becomes '?' and fails any comparison with an expected pattern.
      s += popcorn && touch ? 'P' : !popcorn && !touch ? '.' : '?';
    }
    return s;
  }
  float RedX() { return maker->popcornRedLight->transform()->localPosition().x; }
  float GreenX() { return maker->popcornGreenLight->transform()->localPosition().x; }

  PopcornMaker* maker = nullptr;
  std::shared_ptr<PopcornKitchenGate> gate;
};

TEST_F(PopcornMakerTest, TheMachineWakesWithItsLevelsPicturesLampsAndEmptyBowls) {
  // Has to be read before the first MakeMaker() below, since that machine fills this static list.
  EXPECT_TRUE(PopcornMaker::popcornCloseSpriteName.empty()) << "filled when the first machine wakes";
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    // The level is set before the machine is built because the pictures and lamp places are chosen
    // while it wakes and runs its first frame.
    SetMaker(level);
    MakeMaker();
    const std::string l = std::to_string(level);
    EXPECT_EQ(SpriteName(maker->popcornMachineBase.get()), "PopcornMakerBottom_" + l);
    EXPECT_EQ(SpriteName(maker->popcornMachineOpenClose.get()), "PopcornMakerLid_" + l);
    EXPECT_EQ(SpriteName(maker->preparingItem.get()), "PopcornRaw_" + l);
    EXPECT_EQ(Bowls(), "...");
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(SpriteName(Bowl(i)), "PopcornBowl_" + l);
      EXPECT_EQ(Ingredient(Bowl(i))->price, 0);
      EXPECT_EQ(Ingredient(Bowl(i))->XP, 0);
    }
    EXPECT_TRUE(Shown(maker->popcornGreenLight.get()));
    EXPECT_FALSE(Shown(maker->popcornRedLight.get()));
    // At level 3 the red lamp is expected at 13 and the green one at 23, never at the 99 the
    // set-up gave the red one.
    EXPECT_EQ(RedX(), 10.0f + static_cast<float>(level)) << "the lamps stand where the level puts them";
    EXPECT_EQ(GreenX(), 20.0f + static_cast<float>(level));
    EXPECT_EQ(maker->popcornGreenLight->transform()->localRotation(),
              maker->popcornLightPos[static_cast<size_t>(level)].greenLight->localRotation());
    EXPECT_EQ(PopcornMaker::instance(), maker);
    DestroyMaker();
    EXPECT_EQ(PopcornMaker::instance(), nullptr) << "the destroyed machine is not kept";
  }
  // The name lists are static, so they can still be read here after the last machine is gone. Each
  // has one entry per level, 0 to 3.
  EXPECT_EQ(PopcornMaker::popcornOver_BagSpriteName,
            (std::vector<std::string>{"OnPlatePlainCorn_0", "OnPlatePlainCorn_1", "OnPlatePlainCorn_2",
                                      "OnPlatePlainCorn_3"}));
  EXPECT_EQ(PopcornMaker::popcornOver_MixBowlSpriteName[3], "PlainCorn_3");
}

TEST_F(PopcornMakerTest, EveryBatchNeedsTheKitchensRequestAndOnlyOneCooksAtATime) {
  MakeMaker();
  // StartNow() is called without Tap(), so the request is still down and the machine has to refuse
  // by itself.
  maker->StartNow();
  EXPECT_TRUE(maker->canStartPopcorn) << "a direct call without a request starts nothing";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_WAFFLE_CLOSE));
  EXPECT_FALSE(Shown(maker->preparingItem.get()));

  Tap();
  EXPECT_FALSE(maker->canStartPopcorn);
  EXPECT_FALSE(gate->open) << "the start uses the request up";
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_POPCORN_MAKER));
  EXPECT_TRUE(Shown(maker->preparingItem.get()));
  EXPECT_TRUE(Shown(maker->popcornRedLight.get()));
  EXPECT_FALSE(Shown(maker->popcornGreenLight.get()));
  EXPECT_TRUE(appliancekit::Playing(maker->fryerParticle.get()));

  Tap();  // while it cooks: ignored, and the raised request is left as it is
  EXPECT_TRUE(gate->open);
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  ASSERT_GE(SecondsUntilIdle(), 0.0f);
  EXPECT_EQ(Bowls(), "PPP") << "one batch, not two";

  // The fixture still holds the gate, but the maker can no longer reach it through the engine.
  // StartNow() has to take the lack of the service as a request that was not made.
  engine().RemoveService<contracts::PopcornKitchen>();
  maker->StartNow();
  EXPECT_TRUE(maker->canStartPopcorn) << "without the kitchen there is no request";
}

TEST_F(PopcornMakerTest, ABatchCooksItsLevelsTimeThenWaitsTheReadyPauseBeforeFillingTheBowls) {
  MakeMaker();
  Tap();
  // Level 2 cooks for 3 s, so this stops one frame short of the end, where nothing may have been
  // announced yet.
  ASSERT_TRUE(RunGameSeconds(3.0f - appliancekit::kFrame));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_READY));

  // Two frames carry the clock from one frame before the 3 s mark to one frame past it, so the
  // announcement falls inside this step wherever the rounding puts it.
  ASSERT_TRUE(RunGameSeconds(2 * appliancekit::kFrame));
  // Announced, still cooking and red for the ready pause.
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
  EXPECT_EQ(Bowls(), "...");
  EXPECT_TRUE(Shown(maker->popcornRedLight.get()));
  EXPECT_TRUE(Shown(maker->preparingItem.get()));
  EXPECT_FALSE(maker->canStartPopcorn);

  // Up to one frame of the 0.35 s pause has already passed and the polling can add another, hence
  // the tolerance of two frames.
  EXPECT_NEAR(SecondsUntilIdle(), 0.35f, 2 * appliancekit::kFrame);
  EXPECT_EQ(Bowls(), "PPP");
  EXPECT_TRUE(Shown(maker->popcornGreenLight.get()));
  EXPECT_FALSE(Shown(maker->popcornRedLight.get()));
  EXPECT_EQ(GreenX(), 22.0f);
  EXPECT_FALSE(Shown(maker->fryerParticle->gameObject()));
  EXPECT_FALSE(Shown(maker->preparingItem.get()));
  EXPECT_FALSE(Shown(maker->preparingEffect2.get()));
  EXPECT_TRUE(appliancekit::Playing(maker->readyParticle.get()));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SpriteName(OnBowl(i)), "OnBowlPopcorn_1") << "the popcorn's own level";
    EXPECT_EQ(Ingredient(Bowl(i))->ID, Ingredients::Ingredient_PopcornSt_Popcorn);
    // The price is 5, from popcorn level 1. The machine's level 2 would have given 6.
    EXPECT_EQ(Ingredient(Bowl(i))->price, kPopcornPrices[1]);
    EXPECT_EQ(Ingredient(Bowl(i))->XP, PopcornMaker::kPopcornXP);
  }
  // The sparkle starts when the bowls fill, which is the moment SecondsUntilIdle() returned, so
  // the second is counted from there.
  ASSERT_TRUE(RunGameSeconds(1.0f + appliancekit::kFrame));
  EXPECT_FALSE(Shown(maker->readyParticle->gameObject())) << "the ready sparkle lasts a second";
}

TEST_F(PopcornMakerTest, TheLevelSetsTheWaitTheCookingLookAndHowManyBowlsABatchFills) {
  struct Case {
    int level;
    std::vector<int> capacity;
    const char* bowls;
    bool bigLook;  // preparingEffect2 rather than preparingEffect
  };
  // The wait is the level's seconds plus the 0.35 s pause: 5.35, 4.35, 3.35 and 2.35 for levels 0
  // to 3. The big look begins at level 2. In the last row level 1 has a capacity of 0, so no bowl
  // fills although the wait is still 4.35.
  const Case cases[] = {
      {0, {1, 2, 3, 3}, "P..", false}, {1, {1, 2, 3, 3}, "PP.", false}, {2, {1, 2, 3, 3}, "PPP", true},
      {3, {1, 2, 3, 3}, "PPP", true},  {1, {1, 0, 3, 3}, "...", false},  // a batch of none still frees the machine
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetMaker(c.level, c.capacity);
    MakeMaker();
    Tap();
    EXPECT_EQ(Shown(maker->preparingEffect.get()), !c.bigLook);
    EXPECT_EQ(Shown(maker->preparingEffect2.get()), c.bigLook);
    EXPECT_NEAR(SecondsUntilIdle(), static_cast<float>(kPrepSeconds[c.level]) + 0.35f, 2 * appliancekit::kFrame);
    EXPECT_EQ(Bowls(), c.bowls);
    EXPECT_FALSE(Shown(maker->preparingEffect.get()));
    EXPECT_FALSE(Shown(maker->preparingEffect2.get()));
    DestroyMaker();
  }
}

TEST_F(PopcornMakerTest, ANewBatchRefillsTheFirstBowlsWhateverTheyHoldAndLeavesTheRest) {
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilIdle(), 0.0f);
  // The names carry the (Clone) ending of a carried copy, and the digit before it selects the
  // bowl.
  maker->Reset("PopcornBowl_0(Clone)");
  maker->Reset("PopcornBowl_2(Clone)");
  EXPECT_EQ(Bowls(), ".P.");
  // Level 1 makes two portions. They go to bowls 0 and 1 although bowl 1 is still full, and bowl 2
  // stays empty. A maker that searched for free bowls would end with PPP instead of PP.
  SetMaker(1);  // an upgrade bought meanwhile reads at the next batch
  Tap();
  ASSERT_GE(SecondsUntilIdle(), 0.0f);
  EXPECT_EQ(Bowls(), "PP.");
}

TEST_F(PopcornMakerTest, AnUpgradeBoughtWhileABatchCooksWaitsForTheNextBatch) {
  SetMaker(0);
  MakeMaker();
  Tap();
  // Bought after the tap, so the batch keeps the size of level 0, which is one bowl. Had the size
  // been read when the batch finished, three would be full.
  SetMaker(3);
  ASSERT_GE(SecondsUntilIdle(), 0.0f);
  EXPECT_EQ(Bowls(), "P..");
}

TEST_F(PopcornMakerTest, SuperChefModeCooksAtTheTopLevelForItsOwnTimeButPricesAtTheBoughtLevel) {
  SetMaker(0);
  SetPopcorn(0);
  Global::isSuperChefGameMode = true;
  // Nine seconds matches no entry of kPrepSeconds, so a wait of 9.35 can only come from the mode's
  // own setting.
  Global::superChefModeCookingTime = 9;
  // The tapping lesson is active too, which checks that super-chef mode outranks the lesson's
  // shorter way to a cooking time.
  tutorial->Play(InGameBoardingIDs::popcornTapOnPopcornMaker);
  MakeMaker();
  EXPECT_EQ(SpriteName(maker->popcornMachineBase.get()), "PopcornMakerBottom_3");
  EXPECT_EQ(RedX(), 13.0f);
  Tap();
  EXPECT_TRUE(Shown(maker->preparingEffect2.get()));
  EXPECT_FALSE(Shown(maker->preparingEffect.get()));
  EXPECT_NEAR(SecondsUntilIdle(), 9.35f, 2 * appliancekit::kFrame) << "never the lesson's time";
  EXPECT_EQ(Bowls(), "PPP") << "the top level's batch";
  // The picture follows the mode's level 3 while the price below stays at the bought level 0,
  // which is 4.
  EXPECT_EQ(SpriteName(OnBowl(0)), "OnBowlPopcorn_3");
  EXPECT_EQ(Ingredient(Bowl(0))->price, kPopcornPrices[0]);
}

TEST_F(PopcornMakerTest, TheTapLessonCooksForTheLessonsTimeAndThenAsksForTheDrag) {
  struct Case {
    InGameBoardingIDs step;
    bool lessonTime;
  };
  // Both steps ask for a tap on the machine, but only the first shortens the cooking and leads on
  // to the drag step. The second cooks for the level's 3 s and leaves the lesson where it is.
  const Case cases[] = {
      {InGameBoardingIDs::popcornTapOnPopcornMaker, true},
      {InGameBoardingIDs::popcornLv15TapOnPopcornMaker, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    MakeMaker();
    // Cleared after the machine is built, so the calls checked below come from this row's lesson
    // and batch alone.
    calls.Clear();
    tutorial->Play(c.step);
    Tap();
    EXPECT_EQ(tutorial->step, c.step) << "the kitchen's tap moves the lesson, not the machine";
    const float wait = c.lessonTime ? Global::ftueCookingTime : static_cast<float>(kPrepSeconds[2]);
    EXPECT_NEAR(SecondsUntilIdle(), wait + 0.35f, 2 * appliancekit::kFrame);
    EXPECT_EQ(calls.Has("show:popcornDragPopcornToBowl"), c.lessonTime);
    EXPECT_EQ(tutorial->step, c.lessonTime ? InGameBoardingIDs::popcornDragPopcornToBowl : c.step);
    DestroyMaker();
  }
}

TEST_F(PopcornMakerTest, ResetEmptiesTheNamedBowlAndLowersTheRequest) {
  struct Case {
    const char* name;  // the used or thrown copy's name
    // Doubles as the list of bowls to inspect: the loop at the end looks only at positions holding
    // a dot.
    const char* after;
  };
  const Case cases[] = {
      {"PopcornBowl_2(Clone)", "PP."}, {"PopcornBowl_1(Clone)", "P.P"},
      {"PopcornBowl_0(Clone)", ".PP"}, {"PopcornBowl(Clone)", ".PP"},  // no index in the name: the first bowl
      {"PopcornBowl_21", "P.P"},                                       // the first digit tested wins: "1" before "2"
      {"PopcornBowl_10", ".PP"},                                       // and "0" before both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeMaker();
    Tap();
    ASSERT_GE(SecondsUntilIdle(), 0.0f);
    // The kitchen hides the bowl's popcorn while its copy is carried.
    for (int i = 0; i < 3; ++i) OnBowl(i)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
    // Tap() already used its request up, so it is raised again to see Reset() lower it.
    gate->open = true;
    const int loweredBefore = gate->lowered;
    maker->Reset(c.name);
    EXPECT_EQ(Bowls(), c.after);
    EXPECT_FALSE(gate->open);
    // Only an increase is required, because Reset() may lower the request more than once.
    EXPECT_GT(gate->lowered, loweredBefore);
    for (int i = 0; i < 3; ++i) {
      if (c.after[i] != '.') continue;
      EXPECT_EQ(SpriteName(OnBowl(i)), "<none>");
      // The renderers were switched off above. If Reset() left them off, the next batch would fill
      // the bowl without anything being drawn.
      EXPECT_TRUE(RendererOn(OnBowl(i))) << "drawn again once the next batch shows it";
      EXPECT_TRUE(RendererOn(Bowl(i)));
      EXPECT_EQ(Ingredient(Bowl(i))->price, 0);
      EXPECT_EQ(Ingredient(Bowl(i))->XP, 0);
    }
    DestroyMaker();
  }
}

TEST_F(PopcornMakerTest, AFlownHomeBowlShowsItsPopcornAgainAndStaysReady) {
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilIdle(), 0.0f);
  OnBowl(1)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  OnBowl(2)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  // Unlike Reset(), this keeps the popcorn, its price and its collider and only turns the drawing
  // back on. Bowls() reads PPP before and after, so the renderer checks carry the test.
  maker->ResetPopcornBowl("PopcornBowl_1(Clone)");
  EXPECT_TRUE(RendererOn(OnBowl(1)));
  EXPECT_FALSE(RendererOn(OnBowl(2))) << "only the named bowl";
  EXPECT_EQ(Bowls(), "PPP");
  EXPECT_EQ(Ingredient(Bowl(1))->price, kPopcornPrices[1]);
}

TEST_F(PopcornMakerTest, OutsideTheLevelScreenABatchIsSilentButForItsLidAndStillFills) {
  MakeMaker();
  // The screen changes after the machine is built and before the tap, so the whole batch runs away
  // from the level screen.
  SetScreen(StateID::PauseMenuState);
  Tap();
  ASSERT_GE(SecondsUntilIdle(), 0.0f);
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_POPCORN_MAKER));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_READY));
  EXPECT_EQ(Bowls(), "PPP");
}

TEST_F(PopcornMakerTest, APausedClockHoldsTheBatchAndResumingFinishesItOnTime) {
  MakeMaker();
  Tap();
  ASSERT_TRUE(RunGameSeconds(1.0f));
  SetTimeScale(0);
  // Frames keep coming while the time scale is 0, so a batch that counted frames or real time
  // would finish here.
  Step(64 * 20, appliancekit::kFrame);
  EXPECT_FALSE(maker->canStartPopcorn);
  EXPECT_EQ(Bowls(), "...");
  EXPECT_TRUE(Shown(maker->popcornRedLight.get()));
  SetTimeScale(1);
  // Of 3 s cooking plus 0.35 s pause, one second had passed before the clock stopped, which leaves
  // 2.35.
  EXPECT_NEAR(SecondsUntilIdle(), 2.35f, 2 * appliancekit::kFrame);
}

TEST_F(PopcornMakerTest, ABatchLargerThanTheSceneFillsEveryBowlAndSaysSo) {
  // At level 2 the record asks for five portions while MakeMaker() sets out three bowls.
  SetMaker(2, {1, 2, 5, 5});
  // The capture has to exist before the batch runs, or the warning would be missed.
  engine::LogCapture log;
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilIdle(), 0.0f);
  EXPECT_EQ(Bowls(), "PPP");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[PopcornMaker] a batch of 5 bowls but 3 bowls in the scene"));
}

TEST_F(PopcornMakerTest, MissingSceneDataAndRecordsNeitherCrashNorFillBowls) {
  PopcornMaker* m = MakeMaker(3, /*lampPlaces*/ 0);
  EXPECT_EQ(RedX(), 0.0f) << "without a place for the level the lamps wait at their origin";
  // Level 2 uses the big cooking effect and each batch ends with the ready sparkle, so both
  // pointers cleared here lie on the path of the batch started below.
  m->readyParticle = nullptr;
  m->preparingEffect2 = nullptr;
  // With the list empty there is no picture for any level, and the redraw leaves the base without
  // a sprite instead of indexing past the end.
  m->popcornBaseSprite.clear();
  m->ChangeSpriteAccordingToUpgrade();
  EXPECT_EQ(SpriteName(m->popcornMachineBase.get()), "<none>");
  Tap();
  ASSERT_GE(SecondsUntilIdle(), 0.0f);
  EXPECT_EQ(Bowls(), "PPP");

  // No records for the street: a batch of none, at once.
  upgrades->appliances.clear();
  upgrades->ingredients.clear();
  m->Reset("PopcornBowl_0");
  Tap();
  // Without a record the cooking time counts as 0, so only the ready pause remains.
  EXPECT_NEAR(SecondsUntilIdle(), 0.35f, 2 * appliancekit::kFrame);
  // Bowl 0 was emptied by the Reset() and the batch of none does not refill it. The other two keep
  // the popcorn of the earlier batch.
  EXPECT_EQ(Bowls(), ".PP");

  // No bowls take a Reset or a redraw without harm.
  m->popcornBowlStack.clear();
  m->Reset("PopcornBowl_2(Clone)");
  m->ResetPopcornBowl("PopcornBowl_2(Clone)");
  EXPECT_TRUE(m->canStartPopcorn);
}

}  // namespace
}  // namespace makertest
