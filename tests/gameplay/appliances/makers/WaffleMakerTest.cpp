// The waffle maker: the kitchen's start permission, a batch's timeline on the
// driven clock, the stack and what taking a waffle from it leaves, the levels
// and super-chef mode, the lessons, the three-waffle mission window, pausing
// and the scene data it guards against.

#include <gtest/gtest.h>

#include "MakerFixture.h"
#include "contracts/Missions.h"
#include "contracts/kitchens/WaffleKitchen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "progression/missions/MissionSystemManager.h"
#include "progression/missions/MissionTestSupport.h"

namespace makertest {
namespace {

// Drives a WaffleMaker on a simulated clock and checks what it leaves behind: sprites, lamps,
// touch colliders, sounds and counters. A test builds a machine with MakeMaker, starts it with Tap
// and waits for canStartWaffle to come back, which marks the batch as stacked. In between, the
// maker uses up the gate's permission, adds to the counters in Global when cooking ends and fills
// its slots about 0.35 s later. The maker's name lists are static, so tests that build several
// machines call ResetForTests before each one.
constexpr int kWaffleStreet = 8;
// Indexed by the waffle's own bought level, not the machine's. SetUp buys waffle level 1 and
// machine level 2, so a stacked waffle must cost 4; a price of 5 would mean the machine's level
// was used.
constexpr int kWafflePrices[] = {3, 4, 5, 6};

// The waffle kitchen's start permission, recording who cleared it.
class WaffleKitchenGate : public contracts::WaffleKitchen {
 public:
  bool open = false;
  // Counts clearings, so a test can tell that the maker took the permission away and not merely
  // that it was already down.
  int cleared = 0;
  bool startWafflemaker() override { return open; }
  void set_startWafflemaker(bool value) override {
    // Raising the permission leaves the count alone, while clearing one that is already cleared
    // still counts.
    if (!value) ++cleared;
    open = value;
  }
};

// The mission check, as the missions feature answers it: the target of the
// street's mission is reached or the counter starts again.
class WaffleMission : public appliancekit::RecordingProgress {
 public:
  using RecordingProgress::RecordingProgress;
  int target = 3;
  std::vector<int> seen;  // the counter at every check
  bool completed = false;
  // A successful check leaves the counter as it stands and a failed one sets it to 0. With a
  // target of 3, a counter of 3 stays 3, so a test that wants another window afterwards must clear
  // it by hand.
  bool Make3WafflesIn7Seconds() override {
    // Recorded before the counter can be cleared, so a failed check still shows the 2 it judged.
    seen.push_back(Global::noOfWaffleMade3In7Seconds);
    if (Global::noOfWaffleMade3In7Seconds >= target) {
      completed = true;
      return true;
    }
    Global::noOfWaffleMade3In7Seconds = 0;
    return false;
  }
};

// One gate serves all machines of a test, so a permission left raised carries over to the next
// machine. The helpers work on the machine built last and need MakeMaker to have run first.
class WaffleMakerTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    // Must be the street that the upgrade records are filed under, or the maker finds no cooking
    // time and no batch size.
    Global::cityID = kWaffleStreet;
    // Cooking 4 to 7 s by level, batches of 1, 2, 3, 3.
    SetMaker(/*level*/ 2);
    upgrades->SetIngredient(kWaffleStreet, WaffleMaker::kIngredientRow, 1,
                            {std::begin(kWafflePrices), std::end(kWafflePrices)});
    gate = std::make_shared<WaffleKitchenGate>();
    // The test keeps its own pointer to the gate, so it raises and reads the same permission that
    // the maker gets from the engine.
    engine().SetService<contracts::WaffleKitchen>(gate);
  }
  // Replaces the machine's record, with both lists indexed by level: level 2 cooks for 6 s and
  // makes 3 waffles. It may be called during a batch, and the new values then count from the next
  // one.
  void SetMaker(int level, std::vector<int> capacity = {1, 2, 3, 3}) {
    upgrades->SetAppliance(kWaffleStreet, WaffleMaker::kApplianceRow, level, {4, 5, 6, 7}, 3, std::move(capacity));
  }

  // The machine as the street's scene builds it, dressed by the level-start
  // binding and run to its first frame.
  WaffleMaker* MakeMaker(int slots = 3, int lampPlaces = 4) {
    engine::GameObject* go = engine::GameObject::Create("WaffleMaker");
    go->AddComponent<engine::BoxCollider>();
    // The static sprite name lists are empty until a maker has woken, so the Bind calls that look
    // pictures up by those names have to come after this line.
    maker = go->AddComponent<WaffleMaker>();
    maker->wafflemachineBase = Piece("Base", go);
    maker->wafflemachineOpenClose = Piece("Lid", go);
    for (int i = 0; i < slots; ++i) {
      // The index in the name matters, because Reset finds the slot to free by a digit in the name
      // of the carried copy.
      engine::GameObject* slot = Slot<IngredientDetails>("Waffle_" + std::to_string(i));
      maker->waffleStack.emplace_back(slot);
    }
    maker->fryerParticle = appliancekit::StationBuilder::Effect("Steam", go);
    // Both effects start hidden, so one that is visible later was shown by the maker.
    maker->fryerParticle->gameObject()->SetActive(false);
    maker->readyParticle = appliancekit::StationBuilder::Effect("Ready", go);
    maker->readyParticle->gameObject()->SetActive(false);
    maker->waffleRedLight = Piece("Red");
    maker->waffleGreenLight = Piece("Green");
    // The places carry their level in x: red stands at 10 + i and green at 20 + i, so level 2 must
    // put the lamps at 12 and 22. With lampPlaces at 0 the list stays empty.
    for (int i = 0; i < lampPlaces; ++i)
      maker->waffleLightPos.push_back({TurnedPlace("RedAt" + std::to_string(i), 10.0f + static_cast<float>(i)),
                                       TurnedPlace("GreenAt" + std::to_string(i), 20.0f + static_cast<float>(i))});
    Bind(maker->waffleOpenSprite, WaffleMaker::waffleOpenSpriteName);
    Bind(maker->waffleCloseSprite, WaffleMaker::waffleCloseSpriteName);
    Bind(maker->waffleBaseSprite, WaffleMaker::waffleBaseSpriteName);
    Bind(maker->wafflesOverSlabSprite, WaffleMaker::wafflesOverSlabSpriteName);
    Bind(maker->wafflesOverM_PlateSprite, WaffleMaker::cwafflesOverM_PlateSpriteName);
    // Runs last, so that the pieces and pictures are in place when the machine first dresses
    // itself.
    Frame();
    return maker;
  }
  engine::GameObject* Waffle(int i) { return maker->waffleStack[static_cast<size_t>(i)].get(); }
  engine::GameObject* Lid() { return maker->wafflemachineOpenClose.get(); }
  // The kitchen's tap on the machine: permission, then the start.
  void Tap() {
    // A start uses the permission up, so it is raised again for each tap. A tap on a busy machine
    // leaves it raised.
    gate->open = true;
    maker->StartNow();
  }
  // canStartWaffle turns false at the start and true again once the waffles are stacked, so this
  // covers both cooking and the ready pause. On an idle machine the condition already holds and
  // the result says nothing about a batch. Tests read a negative result as a batch that did not
  // finish.
  float SecondsUntilStacked() {
    return SecondsUntil([this] { return maker->canStartWaffle; });
  }
  // Writes one character per slot, slot 0 first, so "wwT" is a full stack of three with its top
  // one touchable. Visibility is tested first: a hidden slot reads '.' even if its collider is on.
  std::string Stack() {
    std::string s;
    for (int i = 0; i < static_cast<int>(maker->waffleStack.size()); ++i)
      s += !Shown(Waffle(i)) ? '.' : ColliderOn(Waffle(i)) ? 'T' : 'w';
    return s;
  }

  WaffleMaker* maker = nullptr;
  std::shared_ptr<WaffleKitchenGate> gate;
};

TEST_F(WaffleMakerTest, TheMachineWakesWithItsPicturesAnEmptyStackAndItsLevelsCollider) {
  EXPECT_TRUE(WaffleMaker::waffleOpenSpriteName.empty()) << "filled when the first maker wakes";
  struct Case {
    int level;
    engine::Vector3 center;
    engine::Vector3 size;
  };
  const Case cases[] = {
      {0, {-0.17f, 0.17f, -0.43f}, {1.93f, 1.76f, 0.93f}},
      {1, {-0.27f, 0.21f, -0.43f}, {2.38f, 1.76f, 0.93f}},
      {2, {-0.17f, 0.17f, -0.43f}, {1.93f, 1.76f, 0.93f}},
      {3, {-0.17f, 0.17f, -0.43f}, {1.93f, 1.76f, 0.93f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetMaker(c.level);
    // The waffle level runs against the machine level, 3 with 0, 2 with 1 and so on. The two are
    // never equal, so a picture chosen by the wrong level shows up in the names below.
    upgrades->SetIngredient(kWaffleStreet, WaffleMaker::kIngredientRow, 3 - c.level, {1, 1, 1, 1});
    // Empties the static name lists, so that each machine here wakes as the first one and fills
    // them itself.
    WaffleMaker::ResetForTests();
    MakeMaker();
    const std::string level = std::to_string(c.level);
    EXPECT_EQ(SpriteName(maker->wafflemachineBase.get()), "WaffleMaker_" + level);
    EXPECT_EQ(SpriteName(Lid()), "WaffleMakerLid_" + level + "_Open");
    EXPECT_EQ(Stack(), "...");
    // Empty slots already wear the picture of the bought waffle level but stay hidden at price 0.
    // The price comes with stacking.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(SpriteName(Waffle(i)), "WaffleOnMachineandPlate_" + std::to_string(3 - c.level));
      EXPECT_EQ(Ingredient(Waffle(i))->price, 0);
    }
    EXPECT_TRUE(Shown(maker->waffleGreenLight.get()));
    EXPECT_FALSE(Shown(maker->waffleRedLight.get()));
    auto* box = maker->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->center(), c.center);
    EXPECT_EQ(box->size(), c.size);
    engine::Destroy(maker->gameObject());
    // Lets the destruction take effect before the next machine is built, and before the check
    // after the loop that no instance is kept.
    Frame();
  }
  EXPECT_EQ(WaffleMaker::wafflesOverSlabSpriteName,
            (std::vector<std::string>{"WaffleOnSlab_0", "WaffleOnSlab_1", "WaffleOnSlab_2", "WaffleOnSlab_3"}));
  EXPECT_EQ(WaffleMaker::instance(), nullptr) << "the destroyed maker is not kept";
}

TEST_F(WaffleMakerTest, EveryBatchNeedsTheKitchensPermissionAndOnlyOneCooksAtATime) {
  MakeMaker();
  maker->StartNow();
  EXPECT_TRUE(maker->canStartWaffle) << "a direct call without permission starts nothing";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_WAFFLE_CLOSE));

  Tap();
  EXPECT_FALSE(maker->canStartWaffle);
  EXPECT_FALSE(gate->open) << "the start uses the permission up";
  EXPECT_EQ(SpriteName(Lid()), "WaffleMakerLid_2_Close");
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_WAFFLE_COOK));
  EXPECT_TRUE(Shown(maker->waffleRedLight.get()));
  EXPECT_FALSE(Shown(maker->waffleGreenLight.get()));
  EXPECT_TRUE(appliancekit::Playing(maker->fryerParticle.get()));
  EXPECT_EQ(maker->waffleRedLight->transform()->localPosition().x, 12.0f) << "the lamps of the level in play";
  EXPECT_EQ(maker->waffleGreenLight->transform()->localRotation(),
            maker->waffleLightPos[2].greenLight->localRotation());

  Tap();  // while it cooks: ignored, and the raised permission is left as it is
  EXPECT_TRUE(gate->open);
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  EXPECT_EQ(Stack(), "wwT") << "one batch, not two";

  // The ignored second tap left the permission raised, so the refusal below comes from the removed
  // service and not from a closed gate.
  engine().RemoveService<contracts::WaffleKitchen>();
  maker->StartNow();
  EXPECT_TRUE(maker->canStartWaffle) << "without the kitchen there is no permission";
}

TEST_F(WaffleMakerTest, ABatchCooksItsLevelsTimeThenCountsAndWaitsTheReadyPauseBeforeStacking) {
  // Starting from 5 makes the later 8 prove that the batch of 3 is added to the total and does not
  // overwrite it.
  Global::set_NoOfWafflesMade(5);
  MakeMaker();
  Tap();
  // Stops one frame short of level 2's 6 s, and the next run goes two frames on. Together they pin
  // the end of cooking to within a frame on either side.
  ASSERT_TRUE(RunGameSeconds(6.0f - appliancekit::kFrame));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_READY));
  EXPECT_EQ(Global::NoOfWafflesMade(), 5);

  ASSERT_TRUE(RunGameSeconds(2 * appliancekit::kFrame));
  // Counted and announced, still closed and red for the ready pause.
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
  EXPECT_EQ(Global::NoOfWafflesMade(), 8);
  EXPECT_EQ(Global::noOfWaffleMade3In7Seconds, 3);
  EXPECT_EQ(Stack(), "...");
  EXPECT_EQ(SpriteName(Lid()), "WaffleMakerLid_2_Close");
  EXPECT_TRUE(Shown(maker->waffleRedLight.get()));
  EXPECT_FALSE(maker->canStartWaffle);

  // The measurement begins up to a frame after cooking ended, hence the tolerance of two frames
  // around the 0.35 s pause.
  EXPECT_NEAR(SecondsUntilStacked(), 0.35f, 2 * appliancekit::kFrame);
  EXPECT_EQ(Stack(), "wwT");
  EXPECT_EQ(SpriteName(Lid()), "WaffleMakerLid_2_Open");
  EXPECT_TRUE(Shown(maker->waffleGreenLight.get()));
  EXPECT_FALSE(Shown(maker->fryerParticle->gameObject()));
  EXPECT_EQ(maker->waffleGreenLight->transform()->localPosition().x, 22.0f);
  EXPECT_TRUE(appliancekit::Playing(maker->readyParticle.get()));
  ASSERT_TRUE(RunGameSeconds(1.0f + appliancekit::kFrame));
  EXPECT_FALSE(Shown(maker->readyParticle->gameObject())) << "the ready sparkle lasts a second";
}

TEST_F(WaffleMakerTest, EachStackedWaffleIsAWaffleAtTheBoughtPriceAndOnlyTheTopTakesTouches) {
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(RendererOn(Waffle(i)));
    EXPECT_EQ(SpriteName(Waffle(i)), "WaffleOnMachineandPlate_1");
    EXPECT_EQ(Ingredient(Waffle(i))->ID, Ingredients::Ingredient_Waffle);
    EXPECT_EQ(Ingredient(Waffle(i))->price, kWafflePrices[1]);
    EXPECT_EQ(Ingredient(Waffle(i))->XP, Ingredients::XPFor(Ingredients::Ingredient_Waffle));
    EXPECT_EQ(ColliderOn(Waffle(i)), i == 2);
  }
}

TEST_F(WaffleMakerTest, TakingAWaffleFreesItsSlotAndHandsTheTouchToTheOneBelow) {
  struct Case {
    const char* name;    // the carried copy's name
    const char* after;   // the stack afterwards: '.' empty, 'w' a waffle, 'T' the touchable one
    int touchablePrice;  // the price of the touchable one below, -1 when none
  };
  const Case cases[] = {
      {"Waffle_2(Clone)", "wT.", kWafflePrices[1]},
      {"Waffle_1(Clone)", "T.T", kWafflePrices[1]},
      {"Waffle_0(Clone)", ".wT", -1},
      {"Waffle(Clone)", ".wT", -1},            // no index in the name: the bottom slot
      {"Waffle_21", "T.T", kWafflePrices[1]},  // the first digit tested wins: "1" before "2"
      {"Waffle_10", ".wT", -1},                // and "0" before both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaffleMaker::ResetForTests();
    MakeMaker();
    Tap();
    ASSERT_GE(SecondsUntilStacked(), 0.0f);
    // The batch's own start has already cleared the permission. Raising it again is what lets the
    // check below show that Reset clears it too.
    gate->open = true;
    // Read after the start, so that the clearing done there is not taken for the one done by
    // Reset.
    const int clearedBefore = gate->cleared;
    // The slot comes from a digit in the name, tested in the order 0, 1, 2. "Waffle_21" contains a
    // 1, so slot 1 is freed: slot 0 gains the touch and slot 2 keeps its own, which gives "T.T".
    maker->Reset(c.name);
    EXPECT_EQ(Stack(), c.after);
    EXPECT_FALSE(gate->open) << "taking a waffle clears the kitchen's start permission";
    EXPECT_GT(gate->cleared, clearedBefore);
    for (int i = 0; i < 3; ++i) {
      if (Shown(Waffle(i))) continue;
      EXPECT_EQ(SpriteName(Waffle(i)), "<none>");
      EXPECT_EQ(Ingredient(Waffle(i))->price, 0);
      EXPECT_EQ(Ingredient(Waffle(i))->XP, 0);
      EXPECT_EQ(Ingredient(Waffle(i))->ID, Ingredients::Ingredient_Waffle) << "the id stays";
    }
    if (c.touchablePrice >= 0) {
      // The first 'T' from the bottom is the waffle that gained the touch: index 1 in "wT." and
      // index 0 in "T.T".
      const int below = static_cast<int>(std::string(c.after).find('T'));
      EXPECT_EQ(Ingredient(Waffle(below))->price, c.touchablePrice);
    }
    engine::Destroy(maker->gameObject());
    // The slots were made without the machine as their parent, so they are destroyed separately.
    // The machine's list can still be read here because its destruction waits for the frame.
    for (const auto& slot : maker->waffleStack) engine::Destroy(slot.get());
    Frame();
  }
}

// At maker levels 2 and 3 a batch is four waffles: the top one, taken from
// slot 3, frees its own slot and hands the touch to slot 2.
TEST_F(WaffleMakerTest, TheTopWaffleOfABatchOfFourFreesItsOwnSlot) {
  // Level 2 reads the third entry, so the batch is four waffles and needs the four slots built
  // below.
  SetMaker(2, {2, 3, 4, 4});
  MakeMaker(/*slots=*/4);
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  ASSERT_EQ(Stack(), "wwwT");
  maker->Reset("Waffle_3(Clone)");
  EXPECT_EQ(Stack(), "wwT.");
  // A second take shows the touch moving on down: slot 2 empties, slot 1 becomes touchable and
  // slot 0 still waits its turn.
  maker->Reset("Waffle_2(Clone)");
  EXPECT_EQ(Stack(), "wT..");
}

TEST_F(WaffleMakerTest, TheStackEmptiesTopFirstAndANewBatchRewritesItsSlots) {
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  maker->Reset("Waffle_2(Clone)");
  maker->Reset("Waffle_1(Clone)");
  EXPECT_EQ(Stack(), "T..");

  // A batch may start while a waffle is left: it fills slots 0 to 2 again.
  SetMaker(1);
  // The new batch writes slots 0 and 1 and gives slot 1 the touch as its top. Slot 0 was touchable
  // before and is not switched off, hence two 'T's.
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  EXPECT_EQ(Stack(), "TT.") << "a batch of two at level 1; the bottom waffle keeps its touch";
}

TEST_F(WaffleMakerTest, AnUpgradeBoughtWhileABatchCooksWaitsForTheNextBatch) {
  SetMaker(0);
  MakeMaker();
  Tap();
  // Level 3 would make three waffles. One is stacked all the same, because the batch size was
  // fixed by the tap at level 0.
  SetMaker(3);
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  EXPECT_EQ(Stack(), "T..");
}

TEST_F(WaffleMakerTest, SuperChefModeCooksAtTheTopLevelForItsOwnTimeButPricesAtTheBoughtLevel) {
  SetMaker(0);
  Global::isSuperChefGameMode = true;
  Global::superChefModeCookingTime = 9;
  // A lesson is waiting for its waffle here, so the time measured below shows that the mode's own
  // 9 s win over the lesson's cooking time.
  tutorial->Play(InGameBoardingIDs::WaitForWaffleToCook);
  MakeMaker();
  EXPECT_EQ(SpriteName(maker->wafflemachineBase.get()), "WaffleMaker_3");
  EXPECT_EQ(maker->GetComponent<engine::BoxCollider>()->size().x, 1.93f);
  Tap();
  EXPECT_EQ(SpriteName(Lid()), "WaffleMakerLid_3_Close");
  EXPECT_NEAR(SecondsUntilStacked(), 9.35f, 2 * appliancekit::kFrame) << "never the lesson's time";
  EXPECT_EQ(Stack(), "wwT");
  EXPECT_EQ(SpriteName(Waffle(0)), "WaffleOnMachineandPlate_3");
  // Picture and price come from different levels: the picture from top level 3, the price from
  // bought waffle level 1, so 4 and not 6.
  EXPECT_EQ(Ingredient(Waffle(0))->price, kWafflePrices[1]);
}

TEST_F(WaffleMakerTest, TheLessonsMoveOnWithEveryTapAndCookForTheLessonsTime) {
  struct Case {
    InGameBoardingIDs tap, wait, drag;
  };
  const Case cases[] = {
      {InGameBoardingIDs::TapOnWaffleMaker, InGameBoardingIDs::WaitForWaffleToCook,
       InGameBoardingIDs::DragWaffleToTable},
      {InGameBoardingIDs::PrepareSomeWaffle_Level15, InGameBoardingIDs::WaitWaffleForCooking_Level15,
       InGameBoardingIDs::DragWaffleOnTable_Level15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.tap));
    WaffleMaker::ResetForTests();
    MakeMaker();
    // Drops what was recorded before the lesson begins, so the list compared at the end holds this
    // round's calls alone.
    calls.Clear();
    tutorial->Play(c.tap);
    // Relies on a closed gate. It is closed at first, and the Tap of the previous round has used
    // its permission up.
    maker->StartNow();  // the lesson moves on even when the maker refuses
    EXPECT_EQ(tutorial->step, c.wait);
    EXPECT_TRUE(maker->canStartWaffle);

    // The refused call has already moved the step on, so it is put back for the real tap. This is
    // why the wait step appears twice in the expected calls.
    tutorial->step = c.tap;  // the tap as the kitchen makes it
    Tap();
    EXPECT_EQ(tutorial->step, c.wait);
    EXPECT_NEAR(SecondsUntilStacked(), Global::ftueCookingTime + 0.35f, 2 * appliancekit::kFrame);
    EXPECT_EQ(tutorial->step, c.drag);
    EXPECT_EQ(calls.WithPrefix("show:"), (std::vector<std::string>{"show:" + InGameBoarding::ToString(c.wait),
                                                                   "show:" + InGameBoarding::ToString(c.wait),
                                                                   "show:" + InGameBoarding::ToString(c.drag)}));
    engine::Destroy(maker->gameObject());
    Frame();
  }
}

TEST_F(WaffleMakerTest, ATapWhileABatchCooksStillMovesTheLessonOnButStartsNothing) {
  MakeMaker();
  Tap();
  // The lesson begins with the batch already cooking, so the next tap meets a busy machine and an
  // active tap step at the same time.
  tutorial->Play(InGameBoardingIDs::TapOnWaffleMaker);
  Tap();
  EXPECT_EQ(tutorial->step, InGameBoardingIDs::WaitForWaffleToCook);
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  // The batch under way keeps the catalogue's time it started with.
  EXPECT_NEAR(SecondsUntilStacked(), 6.35f, 2 * appliancekit::kFrame);
}

TEST_F(WaffleMakerTest, TheThreeWaffleWindowOpensWithTheFirstBatchAndTheCheckCountsWhatWasMade) {
  auto mission = std::make_shared<WaffleMission>(calls);
  engine().SetService<contracts::Missions>(mission);
  struct Case {
    int level;  // batches of 1, 2, 3, 3
    int batches;
    std::vector<int> seen;
    bool completed;
  };
  const Case cases[] = {
      {2, 1, {3}, true}, {1, 1, {2}, false},  // two, and no more within the window: back to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    mission->seen.clear();
    mission->completed = false;
    // A completed check leaves the counter at 3, and a counter above 0 stands for an open window.
    // Without this line the second round's batch would join that window and no check would follow.
    Global::noOfWaffleMade3In7Seconds = 0;
    SetMaker(c.level);
    WaffleMaker::ResetForTests();
    MakeMaker();
    Tap();
    // The counter rises when cooking ends, before the waffles are stacked, so the 3 s are measured
    // from that moment and not from the tap.
    ASSERT_TRUE(RunUntil([] { return Global::noOfWaffleMade3In7Seconds > 0; }, 2000));
    EXPECT_TRUE(mission->seen.empty());
    ASSERT_TRUE(RunGameSeconds(3.0f - appliancekit::kFrame));
    EXPECT_TRUE(mission->seen.empty()) << "the window lasts 3 s";
    ASSERT_TRUE(RunGameSeconds(2 * appliancekit::kFrame));
    EXPECT_EQ(mission->seen, c.seen);
    EXPECT_EQ(mission->completed, c.completed);
    if (!c.completed) {
      EXPECT_EQ(Global::noOfWaffleMade3In7Seconds, 0);
    }
    engine::Destroy(maker->gameObject());
    Frame();
  }
}

TEST_F(WaffleMakerTest, ABatchFinishingInsideAnOpenWindowAddsToItWithoutOpeningAnother) {
  auto mission = std::make_shared<WaffleMission>(calls);
  engine().SetService<contracts::Missions>(mission);
  // No timer is running; the counter alone tells the maker that a window is open. The batch takes
  // it from 2 to 5, and 4 s after stacking, longer than a window lasts, no check has come.
  Global::noOfWaffleMade3In7Seconds = 2;  // a window is open
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  ASSERT_TRUE(RunGameSeconds(4.0f));
  EXPECT_TRUE(mission->seen.empty());
  EXPECT_EQ(Global::noOfWaffleMade3In7Seconds, 5);
}

TEST_F(WaffleMakerTest, TheGamesMissionsCompleteTheThreeWaffleMissionFromABatchOfThree) {
  // Uses the game's own mission manager in place of WaffleMission, so the check is followed from
  // the maker through to the mission's unlocked flag.
  auto missions = MissionSystemManager::InstallForRun(engine());
  missions->ParseMissionData(missionstest::FullCatalogueText(/*target*/ 3));
  MissionUI* mission = missions->core().Find(kWaffleStreet, 10);  // the street's mission 11
  ASSERT_NE(mission, nullptr);
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  // The window opened when cooking ended, 0.35 s before the stack filled, so 3 s from here run
  // past its end.
  ASSERT_TRUE(RunGameSeconds(3.0f));
  EXPECT_TRUE(mission->isUnlocked);

  // A batch of two on a fresh window falls short: the count starts again.
  mission->isUnlocked = false;
  Global::noOfWaffleMade3In7Seconds = 0;
  SetMaker(1);
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  ASSERT_TRUE(RunGameSeconds(3.0f));
  EXPECT_FALSE(mission->isUnlocked);
  EXPECT_EQ(Global::noOfWaffleMade3In7Seconds, 0);
}

TEST_F(WaffleMakerTest, WithoutTheMissionsTheWindowClosesUnjudgedAndTheNextBatchOpensANewOne) {
  // With no missions service nothing else clears the counter, so the maker has to. Left at 3, it
  // would make the next batch count into a window that has already closed.
  engine().RemoveService<contracts::Missions>();
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  ASSERT_TRUE(RunGameSeconds(3.0f));
  EXPECT_EQ(Global::noOfWaffleMade3In7Seconds, 0) << "not counting up for ever";
}

TEST_F(WaffleMakerTest, OutsideTheLevelScreenABatchIsSilentButForItsLidAndStillCounts) {
  MakeMaker();
  // Set after the machine is built and before the tap, so the whole batch runs outside the level
  // screen.
  SetScreen(StateID::PauseMenuState);
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  EXPECT_EQ(sound.Count(SoundState::SFX_WAFFLE_CLOSE), 1);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_WAFFLE_COOK));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_READY));
  EXPECT_EQ(Global::NoOfWafflesMade(), 3);
}

TEST_F(WaffleMakerTest, APausedClockHoldsTheBatchAndResumingFinishesItOnTime) {
  MakeMaker();
  Tap();
  ASSERT_TRUE(RunGameSeconds(3.0f));
  // Half of level 2's 6 s is spent here. The frames stepped at time scale 0 must use up none of
  // the rest, so 3 s of cooking plus the 0.35 s pause remain after resuming.
  SetTimeScale(0);
  Step(64 * 20, appliancekit::kFrame);
  EXPECT_FALSE(maker->canStartWaffle);
  EXPECT_EQ(Stack(), "...");
  EXPECT_TRUE(Shown(maker->waffleRedLight.get()));
  SetTimeScale(1);
  EXPECT_NEAR(SecondsUntilStacked(), 3.35f, 2 * appliancekit::kFrame);
}

TEST_F(WaffleMakerTest, ABatchLargerThanTheStackFillsTheStackAndItsTopTakesTouches) {
  // Level 2 reads the 5, while MakeMaker builds three slots. The two waffles without a slot are
  // dropped and stay out of the total as well.
  SetMaker(2, {1, 2, 5, 5});
  engine::LogCapture log;
  MakeMaker();
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  EXPECT_EQ(Stack(), "wwT");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[WaffleMaker] a batch of 5 waffles but 3 stack slots"));
  EXPECT_EQ(Global::NoOfWafflesMade(), 3) << "only what was stacked is counted";
}

TEST_F(WaffleMakerTest, MissingSceneDataAndRecordsNeitherCrashNorStackWaffles) {
  // No lamp places, no pictures, no ready sparkle; a name with no slot.
  WaffleMaker* m = MakeMaker(3, /*lampPlaces*/ 0);
  m->readyParticle = nullptr;
  // Emptied after the machine has dressed itself, so the refresh that follows has to cope with an
  // empty list, and it blanks the base.
  m->waffleBaseSprite.clear();
  m->ChangeSpriteAccordingToUpgrade();
  EXPECT_EQ(SpriteName(m->wafflemachineBase.get()), "<none>");
  Tap();
  ASSERT_GE(SecondsUntilStacked(), 0.0f);
  EXPECT_EQ(Stack(), "wwT");
  EXPECT_EQ(maker->waffleGreenLight->transform()->localPosition().x, 0.0f) << "left where it stands";

  // No records for the street: a batch of none, at once.
  upgrades->appliances.clear();
  upgrades->ingredients.clear();
  // Without records the cooking time is 0 and just the ready pause is left. The stack still reads
  // "wwT" because the earlier batch stays where it was and nothing is added.
  Tap();
  EXPECT_NEAR(SecondsUntilStacked(), 0.35f, 2 * appliancekit::kFrame);
  EXPECT_EQ(Stack(), "wwT");

  // An empty stack takes a Reset without harm.
  m->waffleStack.clear();
  m->Reset("Waffle_2(Clone)");
  EXPECT_TRUE(m->canStartWaffle);
}

}  // namespace
}  // namespace makertest
