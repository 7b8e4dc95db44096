// The alpine street's sausage maker: the set-up by capacity and auto-cooker,
// one unit's run through its four states, the lesson, super-chef mode and
// the roller.

#include <gtest/gtest.h>

#include "MakerFixture.h"
#include "app/sound/SoundManager.h"

namespace makertest {
namespace {

// Used both for Global::cityID and for the records, so the maker's look-up finds what SetUp()
// stored.
constexpr int kAlpine = 12;

// Builds a sausage maker with three units and drives it through StartSausageUnit(). A unit goes
// from idle to switching on, then working, then holding its sausage, and becomes free again when
// the sausage is hidden. Tests address units from 1 in the maker's call but from 0 in Unit().
class SausageMakerTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    Global::cityID = kAlpine;
    // Level 1 means 4 s of work and two usable units out of three.
    upgrades->SetAppliance(kAlpine, SausageMaker::kApplianceRow, 1, {5, 4, 3, 3}, 3, {1, 2, 3, 3});
    // The sausage has its own level, 2, apart from the maker's 1, so Sausage_2 shows that the
    // picture follows the ingredient.
    upgrades->SetIngredient(kAlpine, SausageMaker::kSausageIngredientRow, 2, {1, 2, 3, 4});
    // The pictures come from this kitchen component, which must exist before a maker is built,
    // since the maker dresses itself in its first frame.
    auto* kitchen = engine::GameObject::Create("AlpineKitchen")->AddComponent<AlpineKitchenArt>();
    kitchen->sausageMakerSprite = Levels("SausageMaker_");
    kitchen->sausageSprite = Levels("Sausage_");
  }
  SausageMaker* MakeMaker() {
    engine::GameObject* go = engine::GameObject::Create("SausageMaker");
    maker = go->AddComponent<SausageMaker>();
    maker->sausageMaker = Piece("Body", go);
    maker->autoCookerSausageMakerSprite = Art("AutoCookerSausageMaker");
    for (int k = 0; k < 3; ++k) {
      SausageMakerUnit& unit = maker->sausageUnit[static_cast<size_t>(k)];
      // Names count from 1, like the argument of StartSausageUnit(), while the array counts from
      // 0: StartSausageUnit(2) runs Unit(1), whose pieces end in _2.
      const std::string n = std::to_string(k + 1);
      unit.sausageMaker = Piece("Unit_" + n);
      // Only the body starts hidden. Lamps, switches and steam keep the state they are created in,
      // so a unit the set-up skips can be told by its red lamp still showing.
      unit.sausageMaker->SetActive(false);
      unit.sausage = Piece("Sausage_" + n);
      unit.redLight = Piece("Red_" + n);
      unit.greenlight = Piece("Green_" + n);
      unit.sausageMakerSwitchOFF = Piece("SwitchOff_" + n);
      unit.sausageMakerSwitchON = Piece("SwitchOn_" + n);
      unit.sausageSwitchCollider = Piece("Switch_" + n);
      unit.sausageMakerParticle = appliancekit::StationBuilder::Effect("Steam_" + n, nullptr);
    }
    maker->roller = {Piece("Roller_0"), Piece("Roller_1")};
    Frame();
    return maker;
  }
  SausageMakerUnit& Unit(int k) { return maker->sausageUnit[static_cast<size_t>(k)]; }
  // Taken from the clip itself, so the expected switching time follows the sound's length and no
  // number has to be kept in step with it.
  static float SwitchSeconds() { return SoundManager::instance()->ClipAt(SausageMaker::kSwitchClip)->length(); }
  // Game seconds from now until unit k shows its sausage.
  float SecondsUntilSausage(int k) {
    return SecondsUntil([this, k] { return Shown(Unit(k).sausage.get()); });
  }

  SausageMaker* maker = nullptr;
};

TEST_F(SausageMakerTest, TheSetUpReadiesTheUnitsOfTheLevelsCapacityOnly) {
  MakeMaker();
  EXPECT_EQ(maker->sausageMakerUpgradeLevel, 1);
  EXPECT_EQ(SpriteName(maker->sausageMaker.get()), "SausageMaker_1");
  EXPECT_TRUE(ColliderOn(maker->sausageMaker.get()));
  // Indexes 0 and 1 are the two units that the capacity of level 1 allows.
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Shown(Unit(k).sausageMaker.get()));
    EXPECT_FALSE(Shown(Unit(k).sausage.get()));
    EXPECT_TRUE(Shown(Unit(k).sausageMakerSwitchOFF.get()));
    EXPECT_FALSE(Shown(Unit(k).sausageMakerSwitchON.get()));
    EXPECT_TRUE(Shown(Unit(k).sausageSwitchCollider.get()));
    EXPECT_TRUE(Shown(Unit(k).greenlight.get()));
    EXPECT_FALSE(Shown(Unit(k).redLight.get()));
    EXPECT_FALSE(Shown(Unit(k).sausageMakerParticle->gameObject()));
  }
  // Unit 3 keeps the look the scene gave it; only its sausage is hidden.
  EXPECT_FALSE(Shown(Unit(2).sausageMaker.get()));
  EXPECT_TRUE(Shown(Unit(2).redLight.get()));
  EXPECT_TRUE(Shown(Unit(2).sausageMakerSwitchON.get()));
  EXPECT_FALSE(Shown(Unit(2).sausage.get()));
}

TEST_F(SausageMakerTest, WithTheAutoCookerBoughtTheMakerIsDecorationOnly) {
  // Set before the maker is built, because the choice between working maker and decoration falls
  // during its first frame.
  Global::set_isAutoCookerEnabledForAlpine(true);
  MakeMaker();
  EXPECT_EQ(SpriteName(maker->sausageMaker.get()), "AutoCookerSausageMaker");
  EXPECT_FALSE(ColliderOn(maker->sausageMaker.get()));
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown(Unit(k).sausageMaker.get())) << k;
  EXPECT_TRUE(Shown(Unit(0).redLight.get())) << "no unit is put in its idle look";
}

TEST_F(SausageMakerTest, AUnitSwitchesOnWorksForThePreparationTimeAndHoldsItsSausage) {
  MakeMaker();
  maker->StartSausageUnit(2);
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_MAKER_TAP), 1);
  EXPECT_TRUE(Shown(Unit(1).sausageMakerSwitchON.get()));
  EXPECT_FALSE(Shown(Unit(1).sausageMakerSwitchOFF.get()));
  // The switch sound has to play out first. Until then the switch shows ON but neither lamp, steam
  // nor preparation time has begun.
  EXPECT_FALSE(Unit(1).isWorking) << "switching on first";
  maker->StartSausageUnit(2);  // a second tap while it switches on
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_MAKER_TAP), 1);

  // Measured from the tap; the clock now stands at the start of the work, so the next measurement
  // covers the preparation time alone.
  const float switching = SecondsUntil([this] { return Unit(1).isWorking; });
  EXPECT_NEAR(switching, SwitchSeconds(), appliancekit::kFrame);
  EXPECT_FALSE(Shown(Unit(1).sausageSwitchCollider.get()));
  EXPECT_TRUE(Shown(Unit(1).redLight.get()));
  EXPECT_FALSE(Shown(Unit(1).greenlight.get()));
  EXPECT_TRUE(appliancekit::Playing(Unit(1).sausageMakerParticle.get()));
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_POURING), 1);
  EXPECT_EQ(sound.Count(SoundState::SFX_OVEN), 1);

  // Four seconds is the entry for level 1, and the switching time is not part of it.
  EXPECT_NEAR(SecondsUntilSausage(1), 4.0f, appliancekit::kFrame) << "the bought level's time";
  EXPECT_EQ(SpriteName(Unit(1).sausage.get()), "Sausage_2") << "the sausage's own level";
  EXPECT_FALSE(Unit(1).isWorking);
  EXPECT_TRUE(Shown(Unit(1).sausageSwitchCollider.get()));
  EXPECT_TRUE(Shown(Unit(1).greenlight.get()));
  EXPECT_FALSE(Shown(Unit(1).redLight.get()));
  EXPECT_TRUE(Shown(Unit(1).sausageMakerSwitchOFF.get()));
  EXPECT_FALSE(Shown(Unit(1).sausageMakerSwitchON.get()));
  EXPECT_FALSE(Shown(Unit(1).sausageMakerParticle->gameObject()));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
  // Had the second tap been queued or started a run of its own, the pouring would have been heard
  // twice.
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_POURING), 1) << "one run for the two taps";

  // A tap while the sausage waits changes nothing; once the kitchen took it the unit runs again.
  sound.Clear();
  maker->StartSausageUnit(2);
  ASSERT_TRUE(RunGameSeconds(1.0f));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ICECREAM_MAKER_TAP));
  EXPECT_TRUE(Shown(Unit(1).sausageMakerSwitchOFF.get()));
  // The test does the kitchen's part here. Hiding the sausage is all that frees the unit for
  // another run.
  Unit(1).sausage->SetActive(false);
  maker->StartSausageUnit(2);
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_MAKER_TAP), 1);
}

TEST_F(SausageMakerTest, TheOvenSoundIsHeardOnlyOnTheLevelScreen) {
  MakeMaker();
  // Away from the level screen the run itself is unchanged; of its four sounds only the oven is
  // held back.
  SetScreen(StateID::MainMenuState);
  maker->StartSausageUnit(1);
  ASSERT_GE(SecondsUntilSausage(0), 0.0f);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_OVEN));
  for (SoundState heard :
       {SoundState::SFX_ICECREAM_MAKER_TAP, SoundState::SFX_ICECREAM_POURING, SoundState::SFX_ITEM_READY})
    EXPECT_EQ(sound.Count(heard), 1) << static_cast<int>(heard);
}

TEST_F(SausageMakerTest, TheLessonStepTakesTheLessonTimeOutsideSuperChefMode) {
  // The seconds exclude the switching time. The lesson cooks for 2 s whether or not it was
  // finished before, and super-chef mode keeps the record's 4 s. Only a lesson already done stops
  // the next step from being shown.
  const struct {
    bool superChef;
    bool lessonDone;
    float seconds;
    bool moves;
  } rows[] = {{false, false, 2.0f, true}, {false, true, 2.0f, false}, {true, false, 4.0f, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "superChef " << row.superChef << " done " << row.lessonDone);
    Global::isSuperChefGameMode = row.superChef;
    Global::set_TeachBratwurstDone(row.lessonDone);
    // Leftover calls from an earlier row would make the check for the next step pass by mistake.
    calls.Clear();
    MakeMaker();
    // The step has to be active before the unit starts, or the run would be an ordinary one of 4
    // s.
    tutorial->Play(InGameBoardingIDs::ItWillTakeAMoment);
    maker->StartSausageUnit(1);
    EXPECT_NEAR(SecondsUntilSausage(0), SwitchSeconds() + row.seconds, appliancekit::kFrame);
    EXPECT_EQ(calls.Has("show:SausageIsNowReadyTapToCook"), row.moves);
    // Destroyed at once so that the next row's maker is the only one running. The unit pieces were
    // created without it as parent and are not taken along.
    engine::DestroyImmediate(maker->gameObject());
  }
}

TEST_F(SausageMakerTest, TheRollerTurnsOnlyWhileAUnitWorksAndResumesWhereItStopped) {
  MakeMaker();
  engine::GameObject* first = maker->roller[0].get();
  engine::GameObject* second = maker->roller[1].get();
  // Five tick lengths without a working unit, and both frames still show, so the roller has not
  // touched them.
  ASSERT_TRUE(RunGameSeconds(0.5f));
  EXPECT_TRUE(Shown(first)) << "still in the scene's pose";
  EXPECT_TRUE(Shown(second));

  maker->StartSausageUnit(1);
  ASSERT_GE(SecondsUntil([this] { return Unit(0).isWorking; }), 0.0f);
  // Each 0.1 s tick swaps the frames: the second frame first.
  std::vector<bool> firstShown;
  for (int tick = 0; tick < 4; ++tick) {
    const bool before = Shown(first);
    // The limit of 0.2 s is two ticks long, enough for one swap to be seen and short enough to
    // fail a roller that stands still.
    ASSERT_GE(SecondsUntil([&] { return Shown(first) != before; }, 0.2f), 0.0f);
    firstShown.push_back(Shown(first));
    EXPECT_NE(Shown(first), Shown(second));
  }
  EXPECT_EQ(firstShown, (std::vector<bool>{false, true, false, true}));
  ASSERT_GE(SecondsUntilSausage(0), 0.0f);
  const bool stoppedAt = Shown(first);
  // Ten tick lengths pass with no change once the only working unit has finished.
  ASSERT_TRUE(RunGameSeconds(1.0f));
  EXPECT_EQ(Shown(first), stoppedAt) << "no unit works: the roller stands";

  maker->StartSausageUnit(2);
  ASSERT_GE(SecondsUntil([this] { return Unit(1).isWorking; }), 0.0f);
  // Another unit sets the same roller going, and its first swap shows the frame that was not
  // showing when it stopped.
  ASSERT_GE(SecondsUntil([&] { return Shown(first) != stoppedAt; }, 0.2f), 0.0f);
  EXPECT_NE(Shown(first), Shown(second));
}

TEST_F(SausageMakerTest, AUnitNumberThatNamesNoUnitStartsNothing) {
  MakeMaker();
  // Units are numbered 1 to 3, so 0 and 4 lie just outside either end of the array.
  maker->StartSausageUnit(0);
  maker->StartSausageUnit(4);
  ASSERT_TRUE(RunGameSeconds(1.0f));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ICECREAM_MAKER_TAP));
  // With no unit working there is nothing for the roller to turn for.
  EXPECT_FALSE(maker->CheckForStartAnim());
}

}  // namespace
}  // namespace makertest
