// When a batch is ready, on the driven clock: the preparation time and the
// ready pause, super-chef and tutorial times, the paused clock, the taco
// makers' single wait, and the automatic cookers.

#include <string>
#include <vector>

#include "AppetizerFixture.h"
#include "app/sound/SoundState.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace appetizertest {
namespace {

using Step = InGameBoardingIDs;

// Starts a batch and measures on the driven clock when the first portion appears, or steps to just
// before and just after an expected moment. The measured time is the cooking time plus the
// station's ready pause, where it has one; super-chef mode or a tutorial step can replace the
// first part only. The oven helper has to run before the measuring helper, since it sets the
// street, the unlock and the records a start needs.
class AppetizerTimingTest : public AppetizerTest {
 protected:
  // The pasta oven at level 0: `seconds` to bake, 2 slots (4 at level 3).
  PotatoWedgesManager* GarlicBreadOven(int seconds) {
    // The time is the same at each level, while capacity and price differ: level 0 gives 2 slots
    // at price 6, level 3 gives 4 at price 10. A change of level thus shows in the portions and
    // never in the timing.
    Global::cityID = 0;
    Global::set_isAppetizerUnlocked(true);
    Appliance(0, 3, 0, {seconds, seconds, seconds, seconds}, {2, 3, 3, 4});
    upgrades->SetProduct(0, 1, 0, {6, 7, 8, 10});
    PotatoWedgesManager* s = MakeStation();
    Frame();
    return s;
  }
  // Game seconds from StartNow until the first portion shows.
  float SecondsUntilReady(PotatoWedgesManager* s) {
    // The station's portions must be hidden beforehand, or the condition holds at once and the
    // result is about 0; tests that measure twice hide them in between. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    const float start = Now();
    s->StartNow();
    EXPECT_TRUE(RunUntil([&] { return ShownPortions(s) > 0; }, 2000));
    return Now() - start;
  }
};

// Baking ends at 3 s and the pause at 3.35 s, so the steps land at 2.9, 3.1 and 3.4 s: still
// baking, ready but not served, and served. The tap target stays off through the pause and returns
// with the portions.
TEST_F(AppetizerTimingTest, TheGarlicBreadBakesItsTimeThenPausesBeforeThePortions) {
  PotatoWedgesManager* s = GarlicBreadOven(3);
  s->StartNow();
  // Step table: advance, then expect.
  ASSERT_TRUE(RunGameSeconds(2.9f));
  EXPECT_TRUE(Shown(s->redLight.get()));
  EXPECT_TRUE(Shown(s->rawAppetizer[0].get()));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ITEM_READY));
  ASSERT_TRUE(RunGameSeconds(0.2f));  // 3.1 s
  EXPECT_TRUE(Shown(s->greenLight.get())) << "ready";
  EXPECT_FALSE(Shown(s->redLight.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
  EXPECT_EQ(ShownPortions(s), 0) << "the portions wait for the ready pause";
  EXPECT_FALSE(TapTargetOn(s, 0));
  ASSERT_TRUE(RunGameSeconds(0.3f));  // 3.4 s
  EXPECT_EQ(ShownPortions(s), 2);
  EXPECT_FALSE(Shown(s->rawAppetizer[0].get()));
  EXPECT_TRUE(TapTargetOn(s, 0));
}

TEST_F(AppetizerTimingTest, EachDishIsReadyAfterItsTimeAndItsReadyPause) {
  struct Row {
    int street;
    int entry;
    float readyAfter;  // preparation time 2 s plus the dish's pause
  };
  // The dumplings' steamer pauses 0.2 s, every other station 0.35 s.
  for (const Row row : {Row{5, 5, 2.2f}, Row{1, 1, 2.35f}, Row{7, 6, 2.35f}}) {
    SCOPED_TRACE("street " + std::to_string(row.street));
    Global::cityID = row.street;
    Appliance(row.street, row.entry, 0, {2, 2, 2, 2}, {2, 2, 2, 2});
    PotatoWedgesManager* s = MakeStation("Station" + std::to_string(row.street));
    Frame();
    // The clock advances in whole frames, so the measured time may miss the exact sum slightly;
    // two frames are allowed.
    EXPECT_NEAR(SecondsUntilReady(s), row.readyAfter, 2 * appliancekit::kFrame);
    EXPECT_FALSE(Shown(s->fryerParticle->gameObject())) << "the cooking effect is off";
    EXPECT_EQ(SpriteName(s->fryer->gameObject()), "Idle0");
    engine::DestroyImmediate(s->gameObject());
  }
}

// The numbers keep the three sources apart: super-chef time gives 4 + 0.35 s, the tutorial 2 +
// 0.35 s, the oven's own time 8 + 0.35 s. The garlic bread step already plays during the
// super-chef batch, to show that the mode wins over it.
TEST_F(AppetizerTimingTest, SuperChefAndTutorialTimesReplaceThePreparationTime) {
  Global::superChefModeCookingTime = 4;
  PotatoWedgesManager* s = GarlicBreadOven(8);
  // Super-chef mode: level 3 for capacity and price, its own time.
  Global::isSuperChefGameMode = true;
  tutorial->Play(Step::makeGarlicBreadMsg);
  EXPECT_NEAR(SecondsUntilReady(s), 4.35f, 2 * appliancekit::kFrame) << "the tutorial time never applies here";
  ASSERT_TRUE(RunGameSeconds(0.1f));
  EXPECT_EQ(ShownPortions(s), 4);
  EXPECT_EQ(Record(s, 0)->price, 10);

  for (auto& p : s->potatoWedges) p->SetActive(false);
  Global::isSuperChefGameMode = false;
  EXPECT_NEAR(SecondsUntilReady(s), 2.35f, 2 * appliancekit::kFrame) << "the listed step's tutorial time";
  for (auto& p : s->potatoWedges) p->SetActive(false);
  tutorial->Play(Step::welcomeToRuvaneStory);
  EXPECT_NEAR(SecondsUntilReady(s), 8.35f, 2 * appliancekit::kFrame) << "a step not in the list";

  // The corn grill has no tutorial time: it keeps its own during the lesson.
  Global::cityID = 2;
  Appliance(2, 7, 0, {5, 5, 5, 5}, {1, 1, 1, 1});
  PotatoWedgesManager* grill = MakeStation("Grill");
  Frame();
  // The same step that shortened the garlic bread: if it applied to the corn grill, the result
  // would be 2.35 s.
  tutorial->Play(Step::makeGarlicBreadMsg);
  EXPECT_NEAR(SecondsUntilReady(grill), 5.35f, 2 * appliancekit::kFrame);
}

// The same step plays for both batches and only the first-time flag changes. Recorded calls stay
// in the list, so the negative check has to come before the second batch.
TEST_F(AppetizerTimingTest, TheGarlicBreadLessonMovesOnOnlyForTheTutorialsGarlicBreadCustomer) {
  PotatoWedgesManager* s = GarlicBreadOven(1);
  tutorial->Play(Step::waitTillGarlicBreaReadyMsg);
  SecondsUntilReady(s);
  EXPECT_FALSE(calls.Has("show:garlicBreadReadyMsg"));

  for (auto& p : s->potatoWedges) p->SetActive(false);
  tutorial->garlicBreadFirstTime = true;
  SecondsUntilReady(s);
  EXPECT_TRUE(calls.Has("hide:waitTillGarlicBreaReadyMsg"));
  EXPECT_TRUE(calls.Has("show:garlicBreadReadyMsg"));
}

TEST_F(AppetizerTimingTest, APausedClockHoldsTheBatch) {
  PotatoWedgesManager* s = GarlicBreadOven(1);
  s->StartNow();
  SetTimeScale(0);
  // In this call the name means the fixture's stepping function; before a double colon, as in the
  // tutorial steps above, lookup considers only types and namespaces and finds the alias. Frames
  // are counted because game time stands still at scale 0.
  Step(200, appliancekit::kFrame);
  EXPECT_EQ(ShownPortions(s), 0);
  EXPECT_TRUE(Shown(s->redLight.get()));
  SetTimeScale(1);
  // The whole 1.35 s still has to pass after the pause; the 200 frames at scale 0 counted for
  // nothing.
  ASSERT_TRUE(RunGameSeconds(1.4f));
  EXPECT_EQ(ShownPortions(s), 2);
}

// The empanadas are measured at 3.0 s, with no 0.35 s added. In the rice lesson 0.5 s replaces the
// appliance's 3 s, and the finished batch moves the tutorial on.
TEST_F(AppetizerTimingTest, TheTacoMakersHaveOneWaitAndTheRiceLessonIsAlmostInstant) {
  Global::cityID = 16;
  Appliance(16, 7, 0, {3, 3, 3, 3}, {2, 2, 2, 2});
  Appliance(16, 6, 0, {3, 3, 3, 3}, {2, 2, 2, 2});
  auto taco = Kitchen<contracts::TacoKitchen>(std::make_shared<TacoKitchen>());
  taco->empanada = MakeStation("Empanadas");
  taco->rice = MakeStation("Rice");
  Frame();
  taco->empanadaFlag = true;
  EXPECT_NEAR(SecondsUntilReady(taco->empanada), 3.0f, 2 * appliancekit::kFrame);
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);

  taco->riceFlag = true;
  tutorial->Play(Step::TapOnRiceCookerToStartCooking);
  EXPECT_NEAR(SecondsUntilReady(taco->rice), 0.5f, 2 * appliancekit::kFrame);
  EXPECT_TRUE(calls.Has("show:TapOnPlates2"));
}

// Automatic runs are started here as coroutines directly, not by a tap, and no appliance record is
// set up for them.
class AppetizerAutoCookerTest : public AppetizerTest {
 protected:
  PotatoWedgesManager* MacNCheeseOven() {
    Global::cityID = 6;
    Options o;
    o.slots = 3;
    o.plateSide = true;
    o.plateBase = 6;
    PotatoWedgesManager* s = MakeStation("MacNCheese", o);
    s->glowForAutoOvenBBQ = stations.Sprite("AutoGlow", s->gameObject());
    s->glowForAutoOvenBBQ->SetActive(false);
    return s;
  }
};

TEST_F(AppetizerAutoCookerTest, TheAutomaticOvenFillsEveryFreePlateAndIgnoresAStartWhileItRuns) {
  PotatoWedgesManager* s = MacNCheeseOven();
  s->StartCoroutine(s->PrepareMacNCheeseAuto());
  EXPECT_TRUE(s->isPreparingAuto);
  EXPECT_TRUE(Shown(s->glowForAutoOvenBBQ.get()));
  ASSERT_TRUE(RunGameSeconds(1.0f));
  s->StartCoroutine(s->PrepareMacNCheeseAuto());  // dropped
  // The run ends at 3.35 s, so it is checked at 3.25 and 3.4 s.
  ASSERT_TRUE(RunGameSeconds(2.25f));             // 3.25 s
  EXPECT_EQ(ShownPortions(s), 0);
  ASSERT_TRUE(RunGameSeconds(0.15f));  // 3.4 s
  EXPECT_EQ(ShownPortions(s), 3);
  EXPECT_FALSE(s->isPreparingAuto);
  EXPECT_FALSE(Shown(s->glowForAutoOvenBBQ.get()));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Plate(s, i)->ingredientIDs, std::vector<int>{Ingredients::Ingredient_BBQ_MacCheese});
  // Long enough to expose a second run: one begun at 1 s would end at 4.35 s, one queued behind
  // the first at 6.7 s, and the clock now reaches 6.9 s.
  ASSERT_TRUE(RunGameSeconds(3.5f));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1) << "the second start made no run";

  // A plate served while a run cooks is refilled at its end.
  s->StartCoroutine(s->PrepareMacNCheeseAuto());
  ASSERT_TRUE(RunGameSeconds(1.0f));
  // All plates were full when this run started, so the free ones must be looked for at its end,
  // not at its start.
  Portion(s, 1)->SetActive(false);
  Plate(s, 1)->ingredientIDs.clear();
  ASSERT_TRUE(RunGameSeconds(2.5f));
  EXPECT_EQ(ShownPortions(s), 3);

  // Off the level screen an automatic start does nothing.
  Portion(s, 0)->SetActive(false);
  SetScreen(StateID::LevelSelectionState);
  s->StartCoroutine(s->PrepareMacNCheeseAuto());
  // The flag must stay clear, since a set flag makes later starts be dropped.
  EXPECT_FALSE(s->isPreparingAuto);
}

TEST_F(AppetizerAutoCookerTest, TheAutomaticGyozaOvenLiftsItsLidForTheLastSecond) {
  Global::cityID = 15;
  auto ramen = Kitchen<contracts::RamenKitchen>(std::make_shared<RamenKitchen>());
  Options o;
  o.slots = 3;
  o.plateSide = true;
  o.plateBase = 6;
  PotatoWedgesManager* s = MakeStation("Gyoza", o);
  ramen->gyoza = s;
  ramen->autoOven = stations.Sprite("AutoOven", nullptr);
  // The lid is the first child of the oven's first child, so this nesting has to be kept.
  GameObject* lid = stations.Sprite("Lid", stations.Sprite("Body", ramen->autoOven));
  ramen->autoEffect = appliancekit::StationBuilder::Effect("AutoEffect", nullptr)->gameObject();
  // Started by hand, so that finding the effect hidden after the run means something.
  ramen->autoEffect->GetComponent<engine::ParticleSystem>()->Play(true);
  s->autoOven_RedLight = stations.Sprite("AutoRed", nullptr);
  s->autoOven_GreenLight = stations.Sprite("AutoGreen", nullptr);

  s->StartCoroutine(s->PrepareGyozaAuto());
  EXPECT_FALSE(Shown(lid));
  EXPECT_TRUE(Shown(s->autoOven_RedLight.get()));
  ASSERT_TRUE(RunGameSeconds(2.1f));
  EXPECT_TRUE(Shown(lid)) << "the last second";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_GYOZA_AUTOCOOKER));
  EXPECT_EQ(ShownPortions(s), 0);
  ASSERT_TRUE(RunGameSeconds(1.0f));  // 3.1 s: ready without a further pause
  EXPECT_EQ(ShownPortions(s), 3);
  EXPECT_FALSE(Shown(lid));
  EXPECT_FALSE(Shown(ramen->autoEffect));
  EXPECT_TRUE(Shown(s->autoOven_GreenLight.get()));
  EXPECT_FALSE(Shown(s->autoOven_RedLight.get()));
}

TEST_F(AppetizerAutoCookerTest, TheAutomaticCroquetteFryerLampsReturnToReadyAfterEveryRun) {
  Global::cityID = 13;
  Options o;
  o.slots = 3;
  o.plateSide = true;
  o.plateBase = 6;
  PotatoWedgesManager* s = MakeStation("Croquettes", o);
  s->croquetteBlueLight = stations.Sprite("Blue", nullptr);
  // Every plate still full: the run makes nothing, and the lamps still end ready.
  for (int i = 0; i < 3; ++i) Portion(s, i)->SetActive(true);
  s->StartCoroutine(s->PrepareCroquetteAuto());
  EXPECT_TRUE(Shown(s->fryerRedLight.get()));
  EXPECT_TRUE(Shown(s->croquetteBlueLight.get()));
  ASSERT_TRUE(RunGameSeconds(3.5f));
  EXPECT_TRUE(Shown(s->fryerGreenLight.get()));
  EXPECT_FALSE(Shown(s->fryerRedLight.get()));
  EXPECT_FALSE(Shown(s->croquetteBlueLight.get()));
}

}  // namespace
}  // namespace appetizertest
