// The tandoor street's naan and skewers in the oven slot: half-second
// cooking, the lid and its wait, the lessons' hold, the cooked marks and
// lessons, burning, emptying, and the refusal of an item the tandoor cannot cook.

#include <gtest/gtest.h>

#include "OvenTestFixture.h"

namespace oventest {
namespace {

constexpr int kTandoor = PizzaOven::kTandoorStreet;

// A lid that opens and closes on the kitchen's and the slot's triggers but
// never lets the item finish by itself: the test calls TriggerCooking.
constexpr const char* kSilentLid = R"({
  "parameters": [{"name": "CookingSlotOn", "type": "Trigger"}, {"name": "CookingSlotOff", "type": "Trigger"},
                 {"name": "CookingSlot", "type": "Int", "default": 0}],
  "layers": [{"defaultState": "Open",
    "states": [{"name": "Open", "loop": true}, {"name": "Closed", "loop": true}],
    "transitions": [{"from": "Any", "to": "Closed", "canTransitionToSelf": false,
                     "conditions": [{"parameter": "CookingSlotOn", "mode": "If"}]},
                    {"from": "Any", "to": "Open", "canTransitionToSelf": false,
                     "conditions": [{"parameter": "CookingSlotOff", "mode": "If"}]}]}]})";

// Tests run on a five-second cook with both tandoor lessons finished. Cooking advances in
// half-second steps, while the wait towards burning uses one-second ticks.
class TandoorOvenTest : public OvenTest {
 protected:
  void SetUp() override {
    OvenTest::SetUp();
    Global::cityID = kTandoor;
    upgrades->SetAppliance(kTandoor, PizzaOven::kTandoorEntry, 0, {5, 5, 5, 5});
    // Naan and skewer get different levels, so the number at the end of a picture's name shows
    // whose level was used.
    upgrades->SetIngredient(kTandoor, 0, 1);  // naan
    upgrades->SetIngredient(kTandoor, 1, 2);  // skewer
    auto* kitchen = engine::GameObject::Create("TandoorKitchen")->AddComponent<TestTandoorKitchen>();
    kitchen->singleNanBaseSprite = Levels(stations, "SingleRawNaan");
    kitchen->chickenBaseSprite = Levels(stations, "RawTandooriChicken");
    kitchen->nanCookedSprite = Levels(stations, "CookedNaan");
    kitchen->chickenCookedSprite = Levels(stations, "CookedtandooriChicken");
    kitchen->nanBurntSprite = Levels(stations, "OvenBurnt_Naan");
    kitchen->chickenBurntSprite = Levels(stations, "OvenBurnt_Chicken");
    // With a lesson unfinished, a ready item would start it, and a playing tutorial keeps items
    // from burning. Tests that need a lesson turn these flags off themselves.
    Global::set_TandoorStreetNaanOnboardingDone(true);
    Global::set_TandoorStreetTandoorOnboardingDone(true);
  }

  // A tandoor slot, its lid on the slot's own object (null controller: no lid).
  OvenSlot TandoorSlot(engine::AnimatorControllerPtr lid = PizzaOven::TandoorLidController()) {
    OvenSlot s = MakeSlot("SlotItem", {});
    // -1 means not cooked yet. The oven replaces it with the cooked naan or cooked skewer id when
    // the item is ready.
    s.item->AddComponent<IngredientDetails>()->ID = -1;
    // Without a controller no animator is added and the oven gets no lid, which is the case where
    // nothing has to be waited for.
    if (lid) {
      s.lid = s.slot->AddComponent<engine::Animator>();
      s.lid->set_runtimeAnimatorController(std::move(lid));
      // The test and the oven hold the same animator, so a trigger set by either one moves the
      // same lid.
      s.oven->LidAnimationForTandoor = s.lid;
    }
    return s;
  }
  static engine::AnimatorControllerPtr SilentLid() { return engine::AnimatorController::FromJson(kSilentLid); }

  // The tandoor kitchen's drop of a raw naan or skewer.
  void DropRaw(OvenSlot& s, const std::string& name) {
    // The order follows the kitchen: the item is dropped, the lid closes, the slot's name is
    // noted, and only then does cooking start. The lid is therefore already closing when the oven
    // decides whether to accept the item.
    Drop(s);
    if (s.lid) s.lid->SetTrigger("CookingSlotOn");
    s.oven->MouseUpHitNameForTandoor = s.slot->name();
    s.oven->StartNowTandoor(stations.Art(name + "_Dragged"), name);
  }
  // Plays of the tandoor's own oven clip, which the sound manager plays for SFX_OVEN on this street.
  int TandoorOvenSounds() const {
    // Counted at the audio backend, since the tandoor shares SFX_OVEN with the other oven and only
    // the clip tells them apart.
    const std::string clip(SoundClipName(kTandoorOvenClip));
    int n = 0;
    for (const auto& call : sound.backend->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip) ++n;
    return n;
  }
  static constexpr int kTandoorOvenClip = 160;
  int ItemId(const OvenSlot& s) const { return s.item->GetComponent<IngredientDetails>()->ID; }
  // Needs a slot with a lid; the animator is used without a null check.
  bool LidIn(const OvenSlot& s, const char* state) const { return s.lid->GetCurrentAnimatorStateInfo(0).IsName(state); }
};

TEST_F(TandoorOvenTest, TheLidOpensHalfASecondEarlyAndTheItemWaitsForIt) {
  // The silent lid never calls TriggerCooking, so the item's wait lasts until the test makes the
  // call.
  OvenSlot s = TandoorSlot(SilentLid());
  DropRaw(s, "RawNaan_1");
  // A short frame lets the animator act on the closing trigger. It is well under half a second, so
  // no cooking step is skipped.
  Frame(0.125f);
  EXPECT_TRUE(LidIn(s, "Closed"));
  EXPECT_EQ(PictureOf(s.item), "SingleRawNaan_1");
  EXPECT_TRUE(Playing(s.fried));
  EXPECT_EQ(TandoorOvenSounds(), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN_LID_CLOSE), 1);

  // One frame has already run since the drop, so its length is taken off to get the real start.
  const float start = Now() - 0.125f;
  RunUntil([&] { return s.oven->lidOpenedCounter == 1; }, 1000);
  // Half a second before the five-second cook ends is 4.5 s, which is nine steps of 0.5 s.
  EXPECT_NEAR(Now() - start, 4.5f, 0.05f) << "nine half-second steps";
  EXPECT_FLOAT_EQ(s.oven->fCounter, 4.5f);
  // The opening trigger was set during the last frame; the animator needs another one to change
  // state.
  Frame();
  EXPECT_TRUE(LidIn(s, "Open"));
  EXPECT_FALSE(Shown(s.fried->gameObject()));
  EXPECT_TRUE(Playing(s.done));
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN_LID_OPEN), 1);

  // This brings the clock to about 6 s, past the cooking time, so only the missing trigger can be
  // keeping the item in.
  RunGameSeconds(1.5f);
  EXPECT_TRUE(s.oven->init) << "at 5 s the item still waits for the lid";
  EXPECT_EQ(ItemId(s), -1);
  // Stands in for the call that ends the wait for the lid. It does not finish the item on the
  // spot, which happens at the next cooking step.
  s.oven->TriggerCooking();
  const float triggered = Now();
  RunUntil([&] { return !s.oven->init; }, 1000);
  EXPECT_LE(Now() - triggered, 0.5f) << "ready at the first half-second step after the trigger";
  EXPECT_EQ(ItemId(s), PizzaOven::kCookedNaanID);
  EXPECT_EQ(PictureOf(s.item), "CookedNaan_1");
  EXPECT_TRUE(s.itemCollider->enabled());
  EXPECT_EQ(s.oven->fCounter, 0);
  EXPECT_FALSE(s.oven->shouldCook);
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_PREPARED), 1);
}

// Both rows must take the same five seconds. The real lid opens at 4.5 s and has to release the
// item in time for the step at 5 s, and a slot without a lid must not wait for a release that
// never comes.
TEST_F(TandoorOvenTest, TheTandoorsOwnLidLetsTheItemFinishOnTime) {
  const struct {
    const char* what;
    bool withLid;
  } rows[] = {{"its lid", true}, {"no lid at all", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    OvenSlot s = TandoorSlot(row.withLid ? PizzaOven::TandoorLidController() : nullptr);
    DropRaw(s, "RawTandoorSkewer_0");
    // The dropped name ends in 0 but the picture is number 2, so the skewer's art follows its
    // upgrade level and not its name.
    EXPECT_EQ(PictureOf(s.item), "RawTandooriChicken_2");
    const float start = Now();
    RunUntil([&] { return !s.oven->init; }, 1000);
    EXPECT_NEAR(Now() - start, 5.0f, 0.05f);
    EXPECT_EQ(ItemId(s), PizzaOven::kCookedSkewerID);
    EXPECT_EQ(PictureOf(s.item), "CookedtandooriChicken_2");
    engine::DestroyImmediate(s.slot);
  }
}

TEST_F(TandoorOvenTest, DuringTheTandoorLessonsTheItemStaysInWhileItsCountRunsOn) {
  tutorial->Play(InGameBoardingIDs::TapOnPlateForTandoor);
  OvenSlot s = TandoorSlot();
  DropRaw(s, "RawTandoorSkewer_0");
  // Two seconds longer than the cook. The count may lag by one step, hence the 6.5 checked below.
  RunGameSeconds(7.0f);
  EXPECT_EQ(s.oven->lidOpenedCounter, 0);
  EXPECT_TRUE(s.oven->init);
  EXPECT_GE(s.oven->fCounter, 6.5f);
  // Only the step changes. The count is already far beyond 4.5, so the lid must open for any count
  // past that point and not just on reaching it.
  tutorial->step = InGameBoardingIDs::defaultID;
  Frame(0.5f);
  EXPECT_EQ(s.oven->lidOpenedCounter, 1) << "the lid opens at the next half-second step";
  RunUntil([&] { return !s.oven->init; }, 200);
  EXPECT_EQ(ItemId(s), PizzaOven::kCookedSkewerID);
}

TEST_F(TandoorOvenTest, AReadyItemStartsItsLessonUntilThatLessonIsDone) {
  const struct {
    const char* name;
    bool naan;
    std::vector<std::string> expected;
  } rows[] = {{"RawNaan_0", true, {"show:NanReadyDragToSlicer"}},
              {"RawTandoorSkewer_0", false, {"show:DragTandoorToPlate"}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row runs once with the lesson still to do and once with it done, using a new slot each
    // time.
    Global::set_TandoorStreetNaanOnboardingDone(false);
    Global::set_TandoorStreetTandoorOnboardingDone(false);
    // Cleared so that a tutorial playing afterwards can only have been started by the ready item.
    tutorial->playing = false;
    tutorial->timerDisabled = false;
    OvenSlot s = TandoorSlot();
    DropRaw(s, row.name);
    calls.Clear();
    RunUntil([&] { return !s.oven->init; }, 1000);
    EXPECT_EQ(calls.entries(), row.expected) << "even with no tutorial playing before";
    EXPECT_TRUE(tutorial->playing);
    // Only the skewer's lesson turns the tutorial's timer off and records its start time; the
    // naan's leaves the timer alone.
    EXPECT_EQ(tutorial->timerDisabled, !row.naan);
    if (!row.naan) {
      EXPECT_FLOAT_EQ(tutorial->lessonStart, Now());
    }
    engine::DestroyImmediate(s.slot);

    Global::set_TandoorStreetNaanOnboardingDone(true);
    Global::set_TandoorStreetTandoorOnboardingDone(true);
    tutorial->playing = false;
    OvenSlot again = TandoorSlot();
    DropRaw(again, row.name);
    // Emptied after the drop, so an entry in the list could only come from cooking or from the
    // item becoming ready.
    calls.Clear();
    RunUntil([&] { return !again.oven->init; }, 1000);
    EXPECT_TRUE(calls.entries().empty()) << "a finished lesson is not shown again";
    engine::DestroyImmediate(again.slot);
  }
}

// The tandoor's own count rises for every burnt item, while the general dish total rises only when
// the level runs. The second row turns the level off to separate the two.
TEST_F(TandoorOvenTest, AReadyItemBurnsWithItsBurntPictureAndTheTandoorsOwnCount) {
  Global::dishBurnTime = 3;
  const struct {
    const char* name;
    bool levelRuns;
    // The naan's level is 1 but its burnt picture here is number 0, while the skewer's keeps its
    // level 2. The two do not choose their burnt art alike.
    const char* burnt;
  } rows[] = {{"RawNaan_0", true, "OvenBurnt_Naan_0"}, {"RawTandoorSkewer_0", false, "OvenBurnt_Chicken_2"}};
  int burned = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    GameManager::canGoInside = row.levelRuns;
    // The total carries over from row to row, so each row compares with its own starting value.
    const int dishes = Global::totalNoOfDishesBurned();
    OvenSlot s = TandoorSlot();
    DropRaw(s, row.name);
    RunUntil([&] { return !s.oven->init; }, 1000);
    calls.Clear();
    sound.Clear();
    // Three one-second ticks equal the burn time.
    for (int i = 0; i < 3; ++i) Frame(1.0f);
    ASSERT_FALSE(s.oven->updateNow);
    EXPECT_EQ(PictureOf(s.item), row.burnt);
    EXPECT_TRUE(Playing(s.burnt));
    EXPECT_EQ(Global::NoOfTandooritemBurned(), ++burned) << "counted whether or not the level runs";
    EXPECT_EQ(Global::totalNoOfDishesBurned(), dishes + (row.levelRuns ? 1 : 0));
    EXPECT_TRUE(calls.Has("gp:9"));
    EXPECT_EQ(sound.Count(SoundState::SFX_BURNT), 1);
    engine::DestroyImmediate(s.slot);
  }
}

TEST_F(TandoorOvenTest, AReadyItemDoesNotBurnWhileATutorialPlaysOrANoBurnModeHolds) {
  Global::dishBurnTime = 2;
  // Pointers let one loop raise and lower flags that live in different places. Each is lowered
  // again before the next row, or it would hide whether that row's own flag works.
  const struct {
    const char* what;
    bool* flag;
  } rows[] = {{"a tutorial playing", &tutorial->playing},
              {"super-chef mode", &Global::isSuperChefGameMode},
              {"the no-burn power-up", &Global::isNoBurnBoosterOn}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    OvenSlot s = TandoorSlot();
    DropRaw(s, "RawNaan_0");
    // The flag goes up only when the item is ready, so it cannot affect the cooking.
    RunUntil([&] { return !s.oven->init; }, 1000);
    *row.flag = true;
    // Six ticks are three times the burn time, and a counter at 0 shows that the wait never began.
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    EXPECT_TRUE(s.oven->updateNow);
    EXPECT_EQ(s.oven->counter, 0);
    *row.flag = false;
    engine::DestroyImmediate(s.slot);
  }
}

TEST_F(TandoorOvenTest, EmptyingClearsTheItemsPictureAndItsCookedMark) {
  // Unlike a pizza, whose item is renamed to "Item", a tandoor item keeps its name and loses its
  // sprite and its cooked id instead.
  OvenSlot s = TandoorSlot();
  DropRaw(s, "RawNaan_0");
  RunUntil([&] { return !s.oven->init; }, 1000);
  s.oven->ResetAfterPuttingInRightPlace();
  EXPECT_TRUE(s.oven->isEmpty);
  EXPECT_FALSE(s.oven->enabled());
  EXPECT_EQ(s.item->name(), "SlotItem") << "the tandoor keeps its item's name";
  EXPECT_EQ(PictureOf(s.item), "<none>");
  EXPECT_EQ(ItemId(s), -1) << "the next raw naan is not taken for a cooked one";
  EXPECT_TRUE(s.slotCollider->enabled());
  EXPECT_FALSE(s.itemCollider->enabled());
  EXPECT_TRUE(s.oven->spriteKeyForTandoor.empty());
}

// An item no rule could ever mark cooked or burnt used to stay in the slot for good.
TEST_F(TandoorOvenTest, AnItemThatIsNeitherNaanNorSkewerIsRefused) {
  engine::LogCapture log;
  // This lid opens only on the CookingSlotOff trigger. Finding it open at the end therefore shows
  // that the refusal sent that trigger.
  OvenSlot s = TandoorSlot(SilentLid());
  DropRaw(s, "RawPaneer_0");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "neither a raw naan nor a raw skewer"));
  EXPECT_TRUE(s.oven->isEmpty);
  EXPECT_FALSE(s.oven->enabled());
  EXPECT_FALSE(s.oven->updateNow);
  EXPECT_FALSE(s.item->activeSelf());
  EXPECT_TRUE(s.slotCollider->enabled());
  // The kitchen's closing trigger was set before the refusal, so the animator gets two frames to
  // work through both triggers.
  Frame();
  Frame();
  EXPECT_TRUE(LidIn(s, "Open")) << "the lid the kitchen closed opens again";
}

TEST_F(TandoorOvenTest, TheLidsSlotCountGoesBackAfterARealSecondEvenWhilePaused) {
  OvenSlot s = TandoorSlot();
  s.lid->SetInteger("CookingSlot", 2);
  // Started before the clock is stopped, so the wait has to go on by real time; a wait in game
  // time would never end at scale 0.
  s.oven->StartCoroutine(s.oven->ResetTandoorOvenAnimator());
  SetTimeScale(0);
  // Three quarter-second frames make 0.75 s, too early for the reset. The fourth completes the
  // second, and the fifth leaves room for the coroutine to resume.
  for (int i = 0; i < 3; ++i) Frame(0.25f);
  EXPECT_EQ(s.lid->GetInteger("CookingSlot"), 2);
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(s.lid->GetInteger("CookingSlot"), 0);
}

}  // namespace
}  // namespace oventest
