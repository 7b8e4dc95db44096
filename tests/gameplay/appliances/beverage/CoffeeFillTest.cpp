// The pasta street's coffee: how long it fills under the driven clock, the
// ready cup a kitchen can pick up, the tutorial's first coffee, and the next
// fill after a delivery.

#include "gameplay/appliances/beverage/BeverageFixture.h"

namespace beveragetest {
namespace {

// Runs coffee fills on a stepped game clock and checks the cup, lights, sounds and lesson flags
// around the moment a fill ends. Pasta writes the street's upgrade rows, builds a manager and
// shows its dispensers, so super-chef mode, which changes the starting picture, has to be set
// before it. StartNow then begins a fill and Run moves time in frames of 1/8 s, with the checks
// placed just before or just after a deadline and not on it. A right delivery starts the next fill
// by itself.
class CoffeeFillTest : public BeverageTest {
 protected:
  // The coffee machine (appliance 2) at `level`: 5, 4, 3 or 2 seconds.
  BeverageManager* Pasta(int machineLevel = 0, int coffeeLevel = 0, int dispensers = 1) {
    Street(0, 2, machineLevel, coffeeLevel);
    BeverageManager* m = Build(dispensers);
    ShowAll(m);
    return m;
  }
  // onBoarding and coffeeLesson are the same object, so what is scripted here through one is
  // answered by a fill's report in coffeeLesson->ftueCoffeeFilled.
  void LessonShowsCoffeeOrder() {
    onBoarding->playing = true;
    onBoarding->current = InGameBoardingIDs::customerWantsCoffeeMsg;
    onBoarding->coffeeFirstTime = true;
  }
};

// machineLevel indexes the preparation times {5, 4, 3, 2}, so level 1 with no flag set fills in 4
// s; a flag can replace that with the machine's best, the super-chef or the tutorial time.
struct WaitCase {
  const char* what;
  int machineLevel;
  bool demo, superChef, lesson;
  float seconds;  // the fill's length in game time
};

TEST_F(CoffeeFillTest, TheCoffeeFillsForTheTimeItsCaseAsks) {
  const WaitCase cases[] = {
      {"machine level 1", 1, false, false, false, 4},
      {"machine level 3", 3, false, false, false, 2},
      {"demo level: the machine's best time", 0, true, false, false, 2},
      {"demo level wins over super-chef mode", 0, true, true, false, 2},
      {"super-chef cooking time", 0, false, true, false, 2},
      {"tutorial coffee: the tutorial's time", 0, false, false, true, 1.5f},
      {"no tutorial time in super-chef mode", 1, false, true, true, 2},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.what);
    Global::isSuperChefGameMode = c.superChef;
    Global::superChefModeCookingTime = 2;
    // Matches no entry in the machine's table, so a fill of 1.5 s can only come from the lesson.
    Global::ftueCookingTime = 1.5f;
    ServerDataHandler::set_OpenDemoLevel(c.demo);
    onBoarding->playing = c.lesson;
    onBoarding->current = c.lesson ? InGameBoardingIDs::customerWantsCoffeeMsg : InGameBoardingIDs::defaultID;
    BeverageManager* m = Pasta(c.machineLevel);
    m->StartNow(0);
    // A 4 s fill is looked at after 3.875 s and again after 4.125 s, which pins its length to one
    // frame either side.
    ASSERT_TRUE(Run(c.seconds - 0.125f));
    EXPECT_FALSE(Ready(m, 0)) << "still filling just before the time";
    ASSERT_TRUE(Run(0.25f));
    EXPECT_TRUE(Ready(m, 0));
    // The first manager stays the instance until it is destroyed, so it has to go before the next
    // case builds its own.
    engine::Destroy(m->gameObject());
    Step();
  }
}

TEST_F(CoffeeFillTest, TheFillFollowsTheGameClockNotRealTime) {
  BeverageManager* m = Pasta(1);  // 4 s
  SetTimeScale(2.0f);
  m->StartNow(0);
  Step(15, 0.125f);  // 1.875 s of real time, 3.75 s of game time
  EXPECT_FALSE(Ready(m, 0));
  Step(2, 0.125f);  // 4.25 s of game time
  EXPECT_TRUE(Ready(m, 0));

  m->ResetAfterRightDelivery(0);
  SetTimeScale(0.0f);  // a tutorial pause
  // 25 s of real time, far beyond the 4 s fill that the delivery above has just started.
  Step(200, 0.125f);
  EXPECT_FALSE(Ready(m, 0)) << "a paused game fills nothing";
  SetTimeScale(1.0f);
  ASSERT_TRUE(Run(4.125f));
  EXPECT_TRUE(Ready(m, 0));
}

TEST_F(CoffeeFillTest, AFillingCupCannotBePickedUpAndAReadyOneIsTheMainBeverage) {
  BeverageManager* m = Pasta(1, 2);  // coffee at level 2: 6 coins
  const engine::Vector3 at = Cup(m, 0)->transform()->position();
  m->StartNow(0);
  EXPECT_EQ(m->productDetails[0]->ID, -1);
  EXPECT_EQ(RayHitAt(at), "-") << "the filling cup's collider is off";
  EXPECT_TRUE(m->colaDrop[0]->gameObject()->activeSelf()) << "the stream pours";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_EXPRESSO_START));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_CUP_FILLING));
  EXPECT_FLOAT_EQ(m->colaDrop[0]->main().startLifetime.constant(), 0.4f);

  ASSERT_TRUE(Run(4.125f));
  EXPECT_EQ(RayHitAt(at), "Main Beverage");
  EXPECT_EQ(m->productDetails[0]->ID, Products::MainBeverage);
  EXPECT_EQ(m->productDetails[0]->price, 6);
  EXPECT_EQ(m->productDetails[0]->XP, Products::mainBeverageXP);
  EXPECT_EQ(SpriteOf(m, 0), "Cup2_Ready");
  EXPECT_FALSE(m->colaDrop[0]->gameObject()->activeSelf());
  EXPECT_TRUE(m->steamParticle[0]->gameObject()->activeSelf());
  EXPECT_TRUE(m->greenLight->activeSelf());
  EXPECT_FALSE(m->redLight->activeSelf());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ITEM_PREPARED));
}

TEST_F(CoffeeFillTest, GreenLightWaitsForTheLastPouringCup) {
  Street(0, 2, 0);
  // Replaces the row Street wrote: two cups and 5 s at each level. Cup 0 starts at 0 s and ends at
  // 5 s, cup 1 starts at 2 s and ends at 7 s, so the check at 5.125 s finds one ready and one
  // pouring, and the check at 7.125 s finds both done.
  upgrades->Appliance(0, 2, 0, {2, 2, 2, 2}, 0, {5, 5, 5, 5});
  BeverageManager* m = Build(2);
  ShowAll(m);
  m->StartNow(0);
  ASSERT_TRUE(Run(2.0f));
  m->StartNow(1);
  ASSERT_TRUE(Run(3.125f));
  ASSERT_TRUE(Ready(m, 0));
  EXPECT_TRUE(m->redLight->activeSelf()) << "cup 1 still pours";
  ASSERT_TRUE(Run(2.0f));
  EXPECT_TRUE(m->greenLight->activeSelf());
  EXPECT_FALSE(m->redLight->activeSelf());
}

TEST_F(CoffeeFillTest, SuperChefCoffeeStartsAtLevelThreeButIsReadyAtTheBoughtLevel) {
  Global::isSuperChefGameMode = true;
  BeverageManager* m = Pasta(0, 1);
  EXPECT_EQ(SpriteOf(m, 0), "Cup3_Empty");
  m->StartNow(0);
  // The level 0 machine alone would need 5 s, so a ready cup here also shows that the super-chef
  // time was used.
  ASSERT_TRUE(Run(2.125f));
  EXPECT_EQ(SpriteOf(m, 0), "Cup1_Ready");
  EXPECT_EQ(m->productDetails[0]->price, 5) << "the price stays the bought level's";
}

TEST_F(CoffeeFillTest, OffTheLevelScreenTheDispenserIsSilent) {
  UseScreen(StateID::MainMenuState);
  BeverageManager* m = Pasta(3);
  // The fill must not depend on the screen: the level 3 machine takes its 2 s and only the sounds
  // are missing.
  m->StartNow(0);
  ASSERT_TRUE(Run(2.125f));
  EXPECT_TRUE(Ready(m, 0));
  EXPECT_TRUE(sound.Played().empty());
}

TEST_F(CoffeeFillTest, TheTutorialCoffeeTellsTheLessonAndTheFirstCoffeeIsRecordedOnce) {
  LessonShowsCoffeeOrder();
  BeverageManager* m = Pasta(0);  // 5 s, but the lesson pours in 2
  m->StartNow(0);
  ASSERT_TRUE(Run(1.875f));
  EXPECT_FALSE(coffeeLesson->ftueCoffeeFilled);
  ASSERT_TRUE(Run(0.25f));
  EXPECT_TRUE(Ready(m, 0));
  EXPECT_TRUE(coffeeLesson->ftueCoffeeFilled) << "the lesson moves on to the hand-over";
  EXPECT_TRUE(Global::IsFTUE016_CoffeeReadyCompleted());
  EXPECT_EQ(analytics->events, std::vector<int>{13});

  // With the lesson over, the next fill takes the machine's 5 s again. The flag is cleared by
  // hand, so finding it still false afterwards shows that the second fill did not report.
  onBoarding->playing = false;
  coffeeLesson->ftueCoffeeFilled = false;
  m->ResetAfterRightDelivery(0);
  ASSERT_TRUE(Run(5.125f));
  EXPECT_TRUE(Ready(m, 0));
  EXPECT_FALSE(coffeeLesson->ftueCoffeeFilled) << "only during the lesson";
  EXPECT_EQ(analytics->events.size(), 1u) << "the first coffee is reported once ever";
}

TEST_F(CoffeeFillTest, SuperChefCoffeeLeavesTheLessonAlone) {
  LessonShowsCoffeeOrder();
  // The difference from the lesson test above; it alone must keep the finished coffee from setting
  // the lesson's flag.
  Global::isSuperChefGameMode = true;
  BeverageManager* m = Pasta(0);
  m->StartNow(0);
  ASSERT_TRUE(Run(2.125f));
  ASSERT_TRUE(Ready(m, 0));
  EXPECT_FALSE(coffeeLesson->ftueCoffeeFilled);
}

TEST_F(CoffeeFillTest, ADeliveredCupGoesHomeEmptyAndStartsTheNextFill) {
  BeverageManager* m = Pasta(3, 1);  // 2 s
  engine::GameObject* cup = Cup(m, 0);
  const engine::Vector3 home = cup->transform()->position();
  m->StartNow(0);
  ASSERT_TRUE(Run(2.125f));
  ASSERT_TRUE(Ready(m, 0));
  cup->transform()->set_position({2, 3, 0});  // where the kitchen's drag left it
  cup->SetActive(false);                      // the kitchen hid the source while it carried a copy
  // Drops the first fill's sounds, so the start sound expected below belongs to the second fill.
  sound.Clear();

  // Undoes in one call what the drag changed, position and visibility, and starts the next 2 s
  // fill without a StartNow.
  m->ResetAfterRightDelivery(0);
  EXPECT_TRUE(cup->activeSelf());
  EXPECT_EQ(cup->transform()->position(), home);
  EXPECT_EQ(cup->name(), "Cup1_Ready") << "named after its picture, no longer the main beverage";
  EXPECT_EQ(SpriteOf(m, 0), "Cup1_Empty");
  EXPECT_EQ(m->productDetails[0]->ID, -1);
  EXPECT_EQ(RayHitAt(home), "-");
  EXPECT_TRUE(m->colaDrop[0]->gameObject()->activeSelf()) << "the next fill pours at once";
  EXPECT_TRUE(m->redLight->activeSelf());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_EXPRESSO_START));
  EXPECT_FALSE(m->shadow[0]->activeSelf()) << "the pasta street's cups cast no shadow";

  ASSERT_TRUE(Run(2.125f));
  EXPECT_TRUE(Ready(m, 0));
}

TEST_F(CoffeeFillTest, AWrongDeliveryReturnsTheFullCup) {
  BeverageManager* m = Pasta(3);
  engine::GameObject* cup = Cup(m, 0);
  const engine::Vector3 home = cup->transform()->position();
  m->StartNow(0);
  ASSERT_TRUE(Run(2.125f));
  cup->transform()->set_position({1, 1, 0});
  // Unlike a right delivery, this keeps the cup's pick-up name and product ID and starts no
  // stream, so the same drink can be offered again.
  m->ResetAfterWrongDelivery(0);
  EXPECT_EQ(cup->transform()->position(), home);
  EXPECT_TRUE(Ready(m, 0));
  EXPECT_FALSE(m->colaDrop[0]->gameObject()->activeSelf());
}

TEST_F(CoffeeFillTest, AFillEndsWithItsScene) {
  BeverageManager* m = Pasta(0);
  m->StartNow(0);
  engine::GameObject* root = m->gameObject();
  engine::Destroy(root);
  Step();
  // Longer than the pending 5 s fill, so its deadline passes with the manager gone. m points to a
  // destroyed object by now, which is why only the static instance is read.
  EXPECT_TRUE(Run(6.0f)) << "nothing runs on the destroyed manager";
  EXPECT_EQ(BeverageManager::instance(), nullptr);
}

}  // namespace
}  // namespace beveragetest
