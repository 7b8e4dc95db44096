// The tandoor street's naan slicer: the naan's path through the blade on the
// driven clock, the hand-over to the slicer's two plates, the lamps and the
// blade, the tutorial and super-chef times, and the layout at scene start.

#include <string>
#include <vector>

#include "AppetizerFixture.h"
#include "app/sound/SoundState.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"

namespace appetizertest {
namespace {

using engine::Vector3;
using Lesson = InGameBoardingIDs;

// The tandoor kitchen's sprite tables, as the kitchen carries them.
class TandoorArt : public TandoorKitchenManagerSprites {
  TRV_COMPONENT(TandoorArt, "appetizertest.TandoorArt")
};

// Fixture for one slicer station at a time. A test builds it with Slicer, runs Frame so that scene
// start happens, and names the side in tandoor->slicer before it calls StartNow: 1 for the left
// blade, 2 for the right.
class NaanSlicerTest : public AppetizerTest {
 protected:
  void SetUp() override {
    AppetizerTest::SetUp();
    Global::cityID = 17;
    tandoor = Kitchen<contracts::TandoorKitchen>(std::make_shared<TandoorKitchen>());
    art = GameObject::Create("TandoorKitchen")->AddComponent<TandoorArt>();
    // Both tables get an entry for each naan level 0 to 3. They must be filled before Slicer runs,
    // because it takes the starting sprite of its naans from nanSlicerPrepSprite[1].
    for (int l = 0; l < 4; ++l) {
      art->nanSlicerPrepSprite.push_back(stations.Art("WholeNaan" + std::to_string(l)));
      art->tandoorSlicerCutNaanSprite.push_back(stations.Art("CutNaan" + std::to_string(l)));
    }
  }

  engine::Transform* Point(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    return go->transform();
  }
  // Lamps start dark, so a lamp that a test finds lit was switched on by the slicer itself.
  engine::Ref<GameObject> Lamp(const std::string& name) {
    GameObject* go = stations.Sprite(name, nullptr);
    go->SetActive(false);
    return go;
  }

  // The slicer at `level`: the left path runs from x 0 over the blade at x 3
  // to x 9 (y 0), the right one the same at y 5; every plate has its place.
  PotatoWedgesManager* Slicer(int level, int seconds = 3) {
    // The run time is the same at every level, so the level changes only the capacity: 2 portions
    // at levels 0 and 1, 4 at levels 2 and 3.
    Appliance(17, 1, level, {seconds, seconds, seconds, seconds}, {2, 2, 4, 4});
    // The naan's own level is 1 whatever the slicer's level is, which is why the tests expect
    // WholeNaan1 and CutNaan1.
    upgrades->SetIngredient(17, 0, 1, {3, 4, 5, 6});
    PotatoWedgesManager* s = MakeStation("NaanSlicer");
    // The layout test calls Slicer twice. Without the clearing, leftNaan[level] would still give
    // the naan of the first slicer.
    tandoor->leftNaan.clear();
    tandoor->rightNaan.clear();
    for (int l = 0; l < 4; ++l) {
      const std::string n = std::to_string(l);
      ItemPosSlicer left;
      left.initialPos.emplace_back(Point("LeftStart" + n, {0, 0, 0}));
      left.MidPos.emplace_back(Point("LeftBlade" + n, {3, 0, 0}));
      left.FinalPos.emplace_back(Point("LeftEnd" + n, {9, 0, 0}));
      s->itemPosSlicer.push_back(left);
      ItemPos2Slicer right;
      right.initialPos.emplace_back(Point("RightStart" + n, {0, 5, 0}));
      right.MidPos.emplace_back(Point("RightBlade" + n, {3, 5, 0}));
      right.FinalPos.emplace_back(Point("RightEnd" + n, {9, 5, 0}));
      s->itemPos2Slicer.push_back(right);
      // The x of a place encodes the level and the y the plate, so a wrong pick of either shows up
      // in the position: plate 4 at level 2 lies at (12, 4, 0).
      s->slicedNanPlate1Pos.emplace_back(Point("PlatePlace1_" + n, {10.0f + l, 1, 0}));
      s->slicedNanPlate2Pos.emplace_back(Point("PlatePlace2_" + n, {10.0f + l, 2, 0}));
      s->slicedNanPlate3Pos.emplace_back(Point("PlatePlace3_" + n, {10.0f + l, 3, 0}));
      s->slicedNanPlate4Pos.emplace_back(Point("PlatePlace4_" + n, {10.0f + l, 4, 0}));
      s->redlightForTandoorNanSlicer.push_back(Lamp("LeftRed" + n));
      s->greenlightForTandoorNanSlicer.push_back(Lamp("LeftGreen" + n));
      s->redlightForTandoorNanSlicerRight.push_back(Lamp("RightRed" + n));
      s->greenlightForTandoorNanSlicerRight.push_back(Lamp("RightGreen" + n));
      for (auto* list : {&s->slicerAnimatorLeft, &s->slicerAnimatorRight}) {
        auto* blade = GameObject::Create("Blade" + n)->AddComponent<engine::Animator>();
        // The blades begin disabled, so an enabled one proves that a run started on its side.
        blade->set_enabled(false);
        list->emplace_back(blade);
      }
      tandoor->leftNaan.push_back(stations.Sprite("LeftNaan" + n, nullptr, art->nanSlicerPrepSprite[1]));
      tandoor->rightNaan.push_back(stations.Sprite("RightNaan" + n, nullptr, art->nanSlicerPrepSprite[1]));
    }
    return s;
  }

  static float X(GameObject* go) { return go->transform()->position().x; }

  std::shared_ptr<TandoorKitchen> tandoor;
  TandoorKitchenManagerSprites* art = nullptr;
};

// Follows a single 3 second run on the left side and looks just before and just after each change,
// an eighth of a second either way.
TEST_F(NaanSlicerTest, TheLeftSlicerCutsTheNaanAtTheBladeAndLaysItOnItsTwoPlates) {
  PotatoWedgesManager* s = Slicer(1);
  tandoor->slicer = 1;
  Frame();
  // The index is the slicer's level, not the naan's; here both happen to be 1.
  GameObject* naan = tandoor->leftNaan[1];
  engine::LogCapture log;
  s->StartNow();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Capacity : 2"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Returned  CheckNaanSlicerAvailability 1"));
  EXPECT_TRUE(s->slicerAnimatorLeft[1]->enabled());
  EXPECT_FALSE(s->slicerAnimatorRight[1]->enabled());
  EXPECT_TRUE(Shown(s->redlightForTandoorNanSlicer[1].get()));
  EXPECT_FALSE(Shown(s->greenlightForTandoorNanSlicer[1].get()));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_NANSLICER_TANDOOR));

  // A third of the time to the blade (x 3), two thirds to the end (x 9).
  ASSERT_TRUE(RunGameSeconds(0.875f));
  // The blade is 1 s away, so the naan moves 3 units a second and stands near x 2.6 here, still
  // whole.
  EXPECT_GT(X(naan), 2.0f);
  EXPECT_LT(X(naan), 3.0f);
  EXPECT_EQ(SpriteName(naan), "WholeNaan1");
  ASSERT_TRUE(RunGameSeconds(0.25f));  // 1.125 s
  // The second leg covers 6 units in 2 s, the same speed as the first, which puts the naan near x
  // 3.4 with the cut sprite.
  EXPECT_GT(X(naan), 3.0f);
  EXPECT_EQ(SpriteName(naan), "CutNaan1");
  ASSERT_TRUE(RunGameSeconds(1.75f));  // 2.875 s
  EXPECT_TRUE(Shown(naan));
  // With an eighth of a second left the naan is near x 8.6, and no portion may appear before it
  // arrives.
  EXPECT_EQ(ShownPortions(s), 0);
  ASSERT_TRUE(RunGameSeconds(0.25f));  // 3.125 s
  EXPECT_FALSE(Shown(naan)) << "the naan is on the plates now";
  EXPECT_EQ(X(naan), 0.0f) << "it waits at the start for the next one";
  EXPECT_EQ(SpriteName(naan), "WholeNaan1");
  EXPECT_TRUE(Shown(Portion(s, 0)) && Shown(Portion(s, 1)));
  EXPECT_FALSE(Shown(Portion(s, 2)) || Shown(Portion(s, 3)));
  // state1 belongs to the left side and state2 to the right: only the side that has run becomes
  // NotStartable.
  EXPECT_EQ(tandoor->state1, contracts::NanSlicerState::NotStartable);
  EXPECT_EQ(tandoor->state2, contracts::NanSlicerState::Working);
  // The count goes up by one for the naan, although it fills two plates.
  EXPECT_EQ(Global::NoOfNanSliced(), 1);
  EXPECT_FALSE(s->slicerAnimatorLeft[1]->enabled());
  EXPECT_TRUE(Shown(s->greenlightForTandoorNanSlicer[1].get()));
  EXPECT_FALSE(Shown(s->redlightForTandoorNanSlicer[1].get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
}

// The right side owns portions 2 and 3. The test fills one of them beforehand, then runs both
// sides together.
TEST_F(NaanSlicerTest, TheRightSlicerFeedsTheOtherTwoPlatesAndEachRunCountsOneNaan) {
  PotatoWedgesManager* s = Slicer(2);
  Frame();
  // A naan from an earlier run still lies on plate 2: it stays.
  Portion(s, 2)->SetActive(true);
  tandoor->slicer = 2;
  engine::LogCapture log;
  s->StartNow();
  EXPECT_TRUE(s->slicerAnimatorRight[2]->enabled());
  EXPECT_TRUE(Shown(s->redlightForTandoorNanSlicerRight[2].get()));
  ASSERT_TRUE(RunGameSeconds(3.125f));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Reached at Mid Pos Moov naan2"));
  EXPECT_FALSE(Shown(Portion(s, 0)) || Shown(Portion(s, 1)));
  EXPECT_TRUE(Shown(Portion(s, 2)) && Shown(Portion(s, 3)));
  EXPECT_EQ(tandoor->state2, contracts::NanSlicerState::NotStartable);
  EXPECT_FALSE(Shown(tandoor->rightNaan[2]));

  // Both slicers can run at once; each run counts one naan.
  tandoor->rightNaan[2]->SetActive(true);
  // Each run keeps the side it was started with. The left run still has to fill portions 0 and 1
  // after slicer has moved on to 2.
  tandoor->slicer = 1;
  s->StartNow();
  tandoor->slicer = 2;
  s->StartNow();
  ASSERT_TRUE(RunGameSeconds(3.125f));
  // One naan from the first run and two from the parallel pair make three.
  EXPECT_EQ(Global::NoOfNanSliced(), 3);
  EXPECT_EQ(ShownPortions(s), 4);
}

TEST_F(NaanSlicerTest, TheTutorialStepAndSuperChefModeSetTheRunTime) {
  struct Row {
    bool superChef;
    Lesson step;
    float seconds;
  };
  Global::superChefModeCookingTime = 1;
  // The appliance is built with 6 s, so each row shows which rule won: the tap step forces 2 s,
  // the drag step leaves the 6 s alone, and super-chef mode gives its 1 s even during the tap
  // step.
  const Row rows[] = {{false, Lesson::TapOnNanSlicer, 2.0f},
                      {false, Lesson::DragNanToPlate, 6.0f},
                      {true, Lesson::TapOnNanSlicer, 1.0f}};
  PotatoWedgesManager* s = Slicer(0, 6);
  tandoor->slicer = 1;
  Frame();
  for (const Row& row : rows) {
    SCOPED_TRACE(InGameBoarding::ToString(row.step) + (row.superChef ? " super-chef" : ""));
    Global::isSuperChefGameMode = row.superChef;
    tutorial->Play(row.step);
    // Portions of the previous row must be hidden first, or the wait below would end at once on an
    // old one.
    for (auto& p : s->potatoWedges) p->SetActive(false);
    // A finished run hides its naan, so it has to be shown again for the next row.
    tandoor->leftNaan[0]->SetActive(true);
    const float start = Now();
    s->StartNow();
    ASSERT_TRUE(RunUntil([&] { return Shown(Portion(s, 0)); }, 2000));
    EXPECT_NEAR(Now() - start, row.seconds, 3 * appliancekit::kFrame);
  }
}

TEST_F(NaanSlicerTest, TheFirstSlicedNaanOfTheLessonShowsTheDragStep) {
  PotatoWedgesManager* s = Slicer(0, 1);
  tandoor->slicer = 1;
  Frame();
  tutorial->Play(Lesson::TapOnNanSlicer);
  s->StartNow();
  // The appliance itself would need only 1 s; the wait goes just past the 2 s that the tap step
  // imposes.
  ASSERT_TRUE(RunGameSeconds(2.25f));  // the lesson's cooking time
  EXPECT_TRUE(calls.Has("show:DragNanToPlate"));
  EXPECT_TRUE(tutorial->timerDisabled);
  // A value near 2 means the clock was set when the naan was ready, not when the slicer was
  // tapped.
  EXPECT_GT(tutorial->lessonStart, 1.9f) << "the lesson's clock starts now";

  calls.Clear();
  // Once the onboarding is marked done, a further ready naan must not bring the drag step back.
  // The call log is cleared first so that the earlier showing does not count.
  Global::set_TandoorStreetNaanOnboardingDone(true);
  s->NaanReady(1);
  EXPECT_FALSE(calls.Has("show:DragNanToPlate"));
}

TEST_F(NaanSlicerTest, SceneStartLaysTheSlicerOutForItsLevel) {
  struct Row {
    int level;
    bool fourPlates;
  };
  for (const Row row : {Row{1, false}, Row{2, true}}) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    PotatoWedgesManager* s = Slicer(row.level);
    // The naan is moved off its path, so finding it at the origin afterwards proves that scene
    // start placed it there.
    tandoor->leftNaan[row.level]->transform()->set_position({-7, -7, 0});
    Frame();
    EXPECT_EQ(tandoor->leftNaan[row.level]->transform()->position(), Vector3(0, 0, 0));
    // A portion's parent is its plate, so this reads where the plate was laid.
    auto plateOf = [s](int i) { return Portion(s, i)->transform()->parent()->position(); };
    EXPECT_EQ(plateOf(0), Vector3(10.0f + row.level, 1, 0));
    EXPECT_EQ(plateOf(1), Vector3(10.0f + row.level, 2, 0));
    // The comparison itself must equal fourPlates: at level 1 the fourth plate must not lie on its
    // place, at level 2 it must.
    EXPECT_EQ(plateOf(3) == Vector3(10.0f + row.level, 4, 0), row.fourPlates);
    // No slicer chosen yet: the right one stands ready.
    EXPECT_TRUE(Shown(s->greenlightForTandoorNanSlicerRight[row.level].get()));
    EXPECT_FALSE(Shown(s->greenlightForTandoorNanSlicer[row.level].get()));
    // The portions show the naan of its level.
    EXPECT_EQ(SpriteName(Portion(s, 2)), "Piece1_2");
    // The slicer goes before the next row builds its own, so only one is in the scene at a time.
    engine::DestroyImmediate(s->gameObject());
  }
}

}  // namespace
}  // namespace appetizertest
