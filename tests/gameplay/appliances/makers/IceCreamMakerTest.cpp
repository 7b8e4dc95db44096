// The ice-cream maker: the pouring steps of the four flavours, ready,
// overflow and melting on the driven clock, the nozzle switched off and on,
// the first level's lesson, emptying slots, cone holders and fridge slots,
// the lamps and the drip, and the scene data it guards against.

#include <gtest/gtest.h>

#include <cmath>

#include "MakerFixture.h"
#include "gameplay/appliances/items/ApplianceSupport.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/plates/ProductManager.h"

namespace makertest {
namespace {

// Drives an ice-cream maker built from plain scene objects and checks its state after each pour,
// stop, wait and reset. SetUp prepares the flavour levels, pictures, kitchen service and pour
// time; MakeMaker then builds the machine, and the tests act on it by slot number. Pouring time,
// standing time and the ready flag live in statics of IceCreamMaker, so they outlast a single
// machine and have to be reset between cases. Some tests call pour steps directly and count them,
// while others let the game clock run so that the timing itself is checked.
constexpr int kIceCreamStreet = 9;
// Each pour step adds 0.3, so 3.0 is first passed on the eleventh step, at 3.3; ten steps fall
// just short in single precision.
constexpr float kPour = 3.0f;

// The ice-cream kitchen as the maker sees it: its fridge slots, the item in
// hand, and how often it was asked to let go of it.
class IceCreamKitchenRecorder : public IceCreamGate {
 public:
  std::vector<engine::GameObject*> fridge;
  engine::GameObject* inHand = nullptr;
  int released = 0;
  engine::GameObject* storageSlot(int index) override {
    // Null comes back both for an index outside the list and for an entry that is itself null; the
    // fridge test uses both, with index 5 and index 0.
    return index >= 0 && index < static_cast<int>(fridge.size()) ? fridge[static_cast<size_t>(index)] : nullptr;
  }
  engine::GameObject* itemSelected() override { return inHand; }
  void ReleaseSelection() override {
    inHand = nullptr;
    // Counts the call even when the hand is empty, which lets a test see that the maker asks for
    // the release with no item selected.
    ++released;
  }
};

struct Flavour {
  const char* name;
  int slot;
  int id;
  int level;  // the bought level of its ingredient entry in these tests
};
// Ordered by slot, so f.slot equals the array index. The levels 1, 2, 0, 3 all differ and never
// follow the slot order throughout, so a picture chosen by slot instead of by level shows up in
// the sprite names.
const Flavour kFlavours[] = {
    {"lavender", 0, Ingredients::Ingredient_LavenderIcecream, 1},
    {"raspberry", 1, Ingredients::Ingredient_RaspberryIcecream, 2},
    {"caramel", 2, Ingredients::Ingredient_CaramelIcecream, 0},
    {"matcha", 3, Ingredients::Ingredient_MatchaIcecream, 3},
};
// Both name lists are in slot order. Levels() appends 0 to 3 to a base, so slot 2 at level 0 gives
// "Caramel_0".
const char* const kSpriteBase[] = {"Lavender_", "Raspberry_", "Caramel_", "Matcha_"};
const char* const kMeltSprite[] = {"LavenderIcecream_Melt", "RaspberryIcecream_Melt", "CaramelIcecream_Melt",
                                   "MatchaIcecream_Melt"};

class IceCreamMakerTest : public MakerTest {
 protected:
  void SetUp() override {
    // Must run first: the base SetUp resets the maker's statics and the sprite holders' tables,
    // and would wipe the pour time set at the end of this method.
    MakerTest::SetUp();
    Global::cityID = kIceCreamStreet;
    // The first level's lesson is over unless a case says otherwise.
    Global::set_IsLevel1_IceCreamStreetOnboardinDone(true);
    upgrades->SetIngredient(kIceCreamStreet, 0, 0, {1, 1, 1, 1});
    // Gives each flavour its own bought level, which later decides the picture an emptied slot
    // goes back to.
    for (const Flavour& f : kFlavours)
      upgrades->SetIngredient(kIceCreamStreet, IceCreamMaker::FlavourEntryOf(f.slot), f.level, {5, 6, 7, 8});
    kitchen = std::make_shared<IceCreamKitchenRecorder>();
    // The service and the fixture share this one recorder, so a test can change the hand or the
    // fridge through kitchen after the maker has been built.
    engine().SetService<contracts::IceCreamKitchen>(kitchen);
    art = engine::GameObject::Create("IcecreamKitchen")->AddComponent<IceCreamKitchenArt>();
    art->lavenderIcecreamSprite = Levels(kSpriteBase[0]);
    art->raspberryIcecreamSprite = Levels(kSpriteBase[1]);
    art->caramelIcecreamSprite = Levels(kSpriteBase[2]);
    art->matchaIcecreamSprite = Levels(kSpriteBase[3]);
    // Filled in slot order, because the tests expect the melted picture of slot k to be
    // kMeltSprite[k].
    for (const char* melt : kMeltSprite) art->overflowIcecreamSprites.push_back(Art(melt));
    IceCreamMaker::icecreemMakerPreparationtime = kPour;
  }

  // A cone holder as the scene builds one: a record, the poured ice cream
  // "IceCream" (hidden) and the cone "WaffleCone" whose child 0 is the bare cone.
  static engine::GameObject* Holder(engine::GameObject* parent) {
    // The parent must not be null, since its transform is read here. Both the poured ice cream and
    // the bare cone start hidden, so a later check that one of them shows proves that the maker
    // switched it on.
    engine::GameObject* holder = engine::GameObject::Create("Item", parent->transform());
    auto* record = holder->AddComponent<ProductManager>();
    record->item = holder;
    Piece("IceCream", holder)->SetActive(false);
    engine::GameObject* cone = engine::GameObject::Create("WaffleCone", holder->transform());
    engine::GameObject::Create("Cone", cone->transform())->SetActive(false);
    return holder;
  }

  // The machine with `slots` cone slots, each with a cone set in it.
  IceCreamMaker* MakeMaker(int slots = IceCreamMaker::kSlots) {
    engine::GameObject* go = engine::GameObject::Create("IceCreamMachine");
    maker = go->AddComponent<IceCreamMaker>();
    // Every list gets one entry per pass, so index k means the same slot in all of them. With
    // fewer than four slots the lists are simply shorter, which is how the missing-slot test gets
    // its scene.
    for (int k = 0; k < slots; ++k) {
      const std::string n = std::to_string(k);
      engine::GameObject* slot = engine::GameObject::Create("IceCreamSlot_" + n);
      Holder(slot);
      // The marker ties the slot object to flavour k. The holder built for a fridge has no such
      // marker beside it.
      engine::GameObject::Create("IceCreamMaker", slot->transform())->AddComponent<IcecreamMakerDetails>()->ID = k;
      maker->slab.emplace_back(slot->transform());
      maker->icecreamWaffleCone.emplace_back(engine::GameObject::Create("ConeStand_" + n));
      engine::GameObject* green = engine::GameObject::Create("Green_" + n);
      green->SetActive(false);
      maker->greenIndicator.emplace_back(green);
      engine::ParticleSystem* stream = appliancekit::StationBuilder::Effect("Stream_" + n, go);
      // The drip sits under the stream object and is found there by its name, so the name has to
      // match the one the drip test looks up.
      appliancekit::StationBuilder::Effect("ice drop", stream->gameObject())->gameObject()->SetActive(false);
      stream->gameObject()->SetActive(false);
      maker->icecreamMakerparticle.emplace_back(stream);
      engine::ParticleSystem* drips = appliancekit::StationBuilder::Effect("Drips_" + n, go);
      drips->gameObject()->SetActive(false);
      maker->meltParticle.emplace_back(drips);
      maker->iccreammakerOn.emplace_back(Piece("On_" + n, go)->GetComponent<engine::SpriteRenderer>());
      maker->iccreammakerOff.emplace_back(Piece("Off_" + n, go)->GetComponent<engine::SpriteRenderer>());
    }
    Frame();
    return maker;
  }

  // These helpers read maker, which stays null until MakeMaker has run. T, M and Ready use only
  // the maker's statics.
  engine::GameObject* Cone(int k) { return maker->IceCreamIn(k); }
  engine::GameObject* Poured(int k) { return appliances::ChildNamed(Cone(k), "IceCream"); }
  ProductManager* Record(int k) { return Cone(k)->GetComponent<ProductManager>(); }
  // Returned by reference so that a test can also set the time. The index is not checked, so k
  // must be 0 to 3; the same holds for M.
  static float& T(int k) { return IceCreamMaker::currentPreparationsTimeIcecreams[static_cast<size_t>(k)]; }
  static float& M(int k) { return IceCreamMaker::timerForIcecreaMmelt[static_cast<size_t>(k)]; }
  // ReadyFlagOf gives null for an index such as -1, so this may be called only for a real slot.
  static bool Ready(int k) { return *IceCreamMaker::ReadyFlagOf(k); }
  engine::ParticleSystem* Drips(int k) { return maker->meltParticle[static_cast<size_t>(k)].get(); }
  // Looks up the name of the slot's pour method and calls it at once, so a step runs without any
  // game time passing.
  void PourStep(int k) { maker->CallMethod(IceCreamMaker::PreparationOf(k)); }
  // Steps until `done` holds; the step count, or -1 after `limit` steps.
  int StepsUntil(int k, const std::function<bool()>& done, int limit = 100) {
    // The condition is tested after each step, so the result is at least 1 even if it already held
    // before the call.
    for (int n = 1; n <= limit; ++n) {
      PourStep(k);
      if (done()) return n;
    }
    return -1;
  }
  static engine::Vector3 PositionOf(engine::GameObject* go) { return go->transform()->localPosition(); }
  static engine::Vector3 ScaleOf(engine::GameObject* go) { return go->transform()->localScale(); }
  static int OrderOf(engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->sortingOrder(); }
  bool Spoilt(int k) { return Record(k)->didOverflowicecream; }
  // Pours slot k to ready on the driven clock.
  void PourToReady(int k) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(maker->StartPouring(k));
    ASSERT_TRUE(RunUntil([k] { return Ready(k); }, 1000));
    // Stopping here leaves T at the step that made it ready, 3.3 for a pour time of 3.0. From then
    // on the ice cream can spoil only by standing, not by overflowing.
    maker->StopPouring(k);
  }

  IceCreamMaker* maker = nullptr;
  IceCreamKitchenArt* art = nullptr;
  std::shared_ptr<IceCreamKitchenRecorder> kitchen;
};

TEST_F(IceCreamMakerTest, EachFlavourPoursItsLookThenIsReadyAtThePourTimeThenOverflowsTenSecondsLater) {
  MakeMaker();
  for (const Flavour& f : kFlavours) {
    SCOPED_TRACE(f.name);
    const int k = f.slot;
    // All four flavours share one machine and one sound log, so the log is cleared to make the
    // counts below belong to this flavour alone.
    sound.Clear();
    // Sums of 0.3 in single precision: three steps stay at or below 0.7,
    // ten sum to just under 3.
    EXPECT_EQ(StepsUntil(k, [&] { return Shown(Poured(k)); }), 4);
    EXPECT_EQ(PositionOf(Poured(k)), (engine::Vector3{0.063f, 0.572f, 1.0f}));
    EXPECT_EQ(ScaleOf(Poured(k)), (engine::Vector3{0.63f, 0.3f, 1.0f}));
    // Four steps have already run, so seven more make eleven and T reaches 3.3.
    EXPECT_EQ(StepsUntil(k, [&] { return Ready(k); }), 7) << "the eleventh step in all";
    EXPECT_NEAR(T(k), 3.3f, 1e-4f);

    EXPECT_TRUE(Record(k)->canPutIngredients);
    EXPECT_TRUE(Record(k)->Contains(f.id)) << "the flavour is on the cone";
    EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
    EXPECT_TRUE(Shown(maker->greenIndicator[static_cast<size_t>(k)].get()));
    EXPECT_EQ(PositionOf(Poured(k)), (engine::Vector3{0.0545f, 0.7f, 1.0f}));
    EXPECT_EQ(ScaleOf(Poured(k)), (engine::Vector3{0.583f, 0.593f, 1.0f}));
    EXPECT_EQ(OrderOf(Poured(k)), 10);
    EXPECT_FALSE(Spoilt(k));

    // Left on: the first step with T at 13 or more.
    const int overflow = StepsUntil(k, [&] { return Spoilt(k); });
    // Eleven steps plus 33 make 44, and 44 times 0.3 is 13.2. Step 43 ends at 12.9, still below
    // the limit of 13.
    EXPECT_EQ(overflow, 33);
    EXPECT_GE(T(k), kPour + 10.0f);
    // Takes one step back off: 12.9 is under 13, so the overflow came on the first step that could
    // cause it.
    EXPECT_LT(T(k) - 0.3f, kPour + 10.0f);
    EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_OVERFLOW), 1);
    EXPECT_TRUE(appliancekit::Playing(Drips(k)));
    EXPECT_EQ(SpriteName(Poured(k)), kMeltSprite[k]);
    EXPECT_EQ(PositionOf(Poured(k)), (engine::Vector3{0.081f, 0.414f, 1.0f}));
    EXPECT_EQ(ScaleOf(Poured(k)), (engine::Vector3{0.95f, 0.85f, 1.0f}));
    EXPECT_EQ(OrderOf(Poured(k)), 14);
    EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1) << "ready once";
  }
}

TEST_F(IceCreamMakerTest, TheNozzlePoursEveryThreeTenthsOfASecondFromTheMomentItIsSwitchedOn) {
  MakeMaker();
  ASSERT_TRUE(maker->StartPouring(1));
  EXPECT_TRUE(maker->IsInvoking("PrepareRaspberry"));
  ASSERT_TRUE(RunGameSeconds(appliancekit::kFrame));
  EXPECT_NEAR(T(1), 0.3f, 1e-5f) << "the first step at once";
  const float seconds = SecondsUntil([] { return Ready(1); });
  // The two-frame tolerance is needed because a step runs on a frame, not at the exact moment it
  // falls due.
  EXPECT_NEAR(seconds, 3.0f, 2 * appliancekit::kFrame) << "ten more steps after the first";

  // Left on, it overflows and the nozzle's steps end themselves.
  EXPECT_NEAR(SecondsUntil([this] { return Spoilt(1); }), 9.9f, 2 * appliancekit::kFrame);
  EXPECT_FALSE(maker->IsInvoking("PrepareRaspberry"));
  EXPECT_FALSE(maker->StartPouring(1)) << "an overflowed cone takes no more pouring";
}

TEST_F(IceCreamMakerTest, SwitchingTheNozzleOffHoldsThePouredTimeAndOnAgainGoesOnFromIt) {
  MakeMaker();
  ASSERT_TRUE(maker->StartPouring(2));
  ASSERT_TRUE(RunUntil([] { return T(2) > 2.0f; }, 1000));
  maker->StopPouring(2);
  const float held = T(2);
  // Seven steps give 2.1, the first sum above 2.0.
  EXPECT_NEAR(held, 2.1f, 1e-4f);
  ASSERT_TRUE(RunGameSeconds(5.0f));
  // Compared exactly, since a stopped nozzle must add nothing at all in those five seconds.
  EXPECT_EQ(T(2), held);
  EXPECT_FALSE(Ready(2));

  ASSERT_TRUE(maker->StartPouring(2));
  // Going on from 2.1, the first step comes at once and gives 2.4; three more, 0.9 s later, reach
  // 3.3. A restart from zero would take 3 s.
  EXPECT_NEAR(SecondsUntil([] { return Ready(2); }), 0.9f, 2 * appliancekit::kFrame);
}

TEST_F(IceCreamMakerTest, ANozzlePoursOnlyIntoACone) {
  MakeMaker();
  maker->icecreamWaffleCone[0]->SetActive(false);
  EXPECT_FALSE(maker->StartPouring(0)) << "no cone in the slot";

  // A cone taken out while the nozzle runs: the steps go on, T does not grow.
  ASSERT_TRUE(maker->StartPouring(1));
  ASSERT_TRUE(RunGameSeconds(0.5f));
  const float poured = T(1);
  maker->icecreamWaffleCone[1]->SetActive(false);
  ASSERT_TRUE(RunGameSeconds(2.0f));
  // Two seconds would be worth about six steps, or 1.8, if the missing cone did not hold the time.
  EXPECT_EQ(T(1), poured);
  // The repeating call stays alive, so pouring can go on once a cone is back.
  EXPECT_TRUE(maker->IsInvoking("PrepareRaspberry"));
  // The cone goes back first, so that the hidden machine is the only thing left that can hold T.
  maker->icecreamWaffleCone[1]->SetActive(true);
  maker->gameObject()->SetActive(false);
  PourStep(1);
  EXPECT_EQ(T(1), poured) << "nor while the kitchen is hidden";
}

TEST_F(IceCreamMakerTest, AReadyIceCreamLeftStandingDripsAtSixteenSecondsAndMeltsAtTwenty) {
  MakeMaker();
  PourToReady(3);
  sound.Clear();
  // Standing time counts in steps of 0.3 s, each ending on the frame it falls due.
  ASSERT_TRUE(RunUntil([this] { return Shown(Drips(3)->gameObject()); }, 5000));
  // Step 53 ends at 15.9 and step 54 at 16.2, so the drip starts on the 54th.
  EXPECT_NEAR(M(3), 16.2f, 1e-3f) << "the first step at 16 or more";
  EXPECT_TRUE(appliancekit::Playing(Drips(3))) << "the ice cream's first piece shows";
  EXPECT_FALSE(Spoilt(3));
  // The ice cream was built without a picture and pouring gives it none; the melted picture is set
  // only when it spoils.
  EXPECT_EQ(SpriteName(Poured(3)), "<none>") << "not melted yet";

  ASSERT_TRUE(RunUntil([this] { return Spoilt(3); }, 5000));
  // 66 steps give 19.8, just short of 20; the next gives 20.1.
  EXPECT_NEAR(M(3), 20.1f, 1e-3f) << "the 67th standing step";
  EXPECT_EQ(SpriteName(Poured(3)), kMeltSprite[3]);
  EXPECT_EQ(OrderOf(Poured(3)), 14);
  EXPECT_EQ(PositionOf(Poured(3)), (engine::Vector3{0.081f, 0.414f, 1.0f}));
  EXPECT_TRUE(appliancekit::Playing(Drips(3)));
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_OVERFLOW), 1);
  // The extra second shows that the melt happens once: the timer is back at zero and no second
  // sound is heard.
  ASSERT_TRUE(RunGameSeconds(1.0f));
  EXPECT_EQ(M(3), 0.0f) << "the timer ends with the melt";
  EXPECT_EQ(sound.Count(SoundState::SFX_ICECREAM_OVERFLOW), 1);
}

TEST_F(IceCreamMakerTest, ACarriedIceCreamDoesNotMeltAndAPausedClockHoldsPouringAndMelting) {
  MakeMaker();
  PourToReady(0);
  ASSERT_TRUE(RunGameSeconds(3.0f));
  const float standing = M(0);
  EXPECT_GT(standing, 2.5f);
  Cone(0)->SetActive(false);  // in the player's hand
  ASSERT_TRUE(RunGameSeconds(30.0f));
  // Thirty seconds would be more than enough to melt it, so an unchanged M proves that the hidden
  // time is not counted. The timer is only held, and goes on when the cone shows again.
  EXPECT_EQ(M(0), standing);
  EXPECT_FALSE(Spoilt(0));
  Cone(0)->SetActive(true);

  SetTimeScale(0);
  ASSERT_TRUE(maker->StartPouring(1));
  // Frames are stepped by hand, because game time stands still at scale 0 and cannot measure the
  // wait.
  Step(64 * 10, appliancekit::kFrame);
  EXPECT_EQ(M(0), standing);
  EXPECT_LE(T(1), 0.3f) << "at most the step at the switch";
  SetTimeScale(1);
  ASSERT_TRUE(RunGameSeconds(1.0f));
  EXPECT_GT(M(0), standing);
  EXPECT_GT(T(1), 0.9f);
}

TEST_F(IceCreamMakerTest, SwitchingOffAndOnInsideTheReadyWindowDoesNotMakeTheIceCreamMeltFaster) {
  // At 4.0 two steps fall inside the ready window, 4.2 and 4.5. At 3.0 only 3.3 does, since 3.6 is
  // already past 3.5, and the second ready could not be produced.
  IceCreamMaker::icecreemMakerPreparationtime = 4.0f;
  MakeMaker();
  ASSERT_TRUE(maker->StartPouring(1));
  ASSERT_TRUE(RunUntil([] { return Ready(1); }, 1000));
  EXPECT_NEAR(T(1), 4.2f, 1e-4f);
  maker->StopPouring(1);
  // The switch clears the ready flag; the next step (T 4.5) is still inside
  // [P, P + 0.5] and is ready again.
  ASSERT_TRUE(maker->StartPouring(1));
  ASSERT_TRUE(RunUntil([] { return Ready(1); }, 100));
  maker->StopPouring(1);
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 2);
  // Two timers would add 0.6 s a step and melt it in about half the time.
  ASSERT_TRUE(RunGameSeconds(12.0f));
  // After 12 s a single timer stands near 12, while two would have passed 20 and spoilt the ice
  // cream.
  EXPECT_FALSE(Spoilt(1)) << "one melt timer for the slot, not two";
  EXPECT_LT(M(1), 12.5f);
  ASSERT_TRUE(RunUntil([this] { return Spoilt(1); }, 64 * 12));
  EXPECT_NEAR(M(1), 20.1f, 1e-3f);
}

TEST_F(IceCreamMakerTest, PastTheReadyWindowWithTheFlagStillSetThereIsNoSecondReady) {
  MakeMaker();
  EXPECT_EQ(StepsUntil(1, [] { return Ready(1); }), 11);
  // Five more steps bring T from 3.3 to 4.8, past the window's end at 3.5 but far from the
  // overflow at 13.
  for (int i = 0; i < 5; ++i) PourStep(1);
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
  *IceCreamMaker::ReadyFlagOf(1) = false;  // the switch, past the window
  // T goes on to 6.3 with the flag cleared. Ready depends on the window as well as on the flag, so
  // no second sound comes.
  for (int i = 0; i < 5; ++i) PourStep(1);
  EXPECT_FALSE(Ready(1));
  EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
}

TEST_F(IceCreamMakerTest, TheFirstLessonsLavenderWaitsReadyForTheSwitchAndNeverMeltsMeanwhile) {
  // Undoes what SetUp set, so that the lesson counts as still running for this case.
  Global::set_IsLevel1_IceCreamStreetOnboardinDone(false);
  tutorial->Play(InGameBoardingIDs::TapOnTheIceCreamMakerButtonStart);
  MakeMaker();
  ASSERT_TRUE(maker->StartPouring(0));
  ASSERT_TRUE(RunUntil([] { return Ready(0); }, 1000));
  EXPECT_TRUE(maker->isIceCreamPrepared);
  EXPECT_TRUE(calls.Has("show:TapOnTheIceCreamMakerButtonStop"));
  const float held = T(0);
  // Longer than both the 9.9 s from ready to overflow and the 20.1 s of standing until a melt, so
  // either one would have shown by now.
  ASSERT_TRUE(RunGameSeconds(25.0f));
  EXPECT_EQ(T(0), held) << "held once ready, so it cannot overflow";
  EXPECT_EQ(M(0), 0.0f) << "no melt timer while the lesson plays";
  EXPECT_FALSE(Spoilt(0));

  // The other flavours keep their own rules during the lesson.
  ASSERT_TRUE(maker->StartPouring(2));
  ASSERT_TRUE(RunUntil([] { return Ready(2); }, 1000));
  ASSERT_TRUE(RunGameSeconds(1.0f));
  EXPECT_GT(M(2), 0.0f);
}

TEST_F(IceCreamMakerTest, ALavenderOverflowingWhileALessonPlaysIsStoppedWithoutItsEffects) {
  // Here the first level's lesson is marked done but a tutorial message is playing, so the
  // lavender is not held at ready and T runs on to 13.
  tutorial->Play(InGameBoardingIDs::ShowIceCreamOverflowMsg);
  MakeMaker();
  ASSERT_TRUE(maker->StartPouring(0));
  ASSERT_TRUE(RunUntil([] { return T(0) >= kPour + 10.0f; }, 5000));
  ASSERT_TRUE(RunGameSeconds(1.0f));
  EXPECT_FALSE(maker->IsInvoking("Preparelavender"));
  // Reaching the limit ends the nozzle's steps, yet the cone is not marked spoilt and neither the
  // sound nor the drips appear.
  EXPECT_FALSE(Spoilt(0));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ICECREAM_OVERFLOW));
  EXPECT_FALSE(Shown(Drips(0)->gameObject()));
}

TEST_F(IceCreamMakerTest, AServedOrMovedConeEmptiesItsSlotAndEndsItsMeltTimer) {
  MakeMaker();
  PourToReady(2);
  ASSERT_TRUE(RunGameSeconds(2.0f));
  ASSERT_GT(M(2), 0.0f);
  engine::GameObject* hand = Holder(engine::GameObject::Create("Hand"));
  // Marks the item in hand as spoilt beforehand, so that the check below shows the reset clearing
  // the flag there too.
  hand->GetComponent<ProductManager>()->didOverflowicecream = true;
  kitchen->inHand = hand;

  maker->ResetIceCremCone(Cone(2)->transform());
  EXPECT_EQ(T(2), 0.0f);
  EXPECT_EQ(M(2), 0.0f);
  EXPECT_TRUE(Shown(Cone(2)));
  EXPECT_FALSE(Shown(Poured(2)));
  EXPECT_TRUE(Shown(Child(appliances::ChildNamed(Cone(2), "WaffleCone")))) << "the bare cone";
  EXPECT_TRUE(Record(2)->ingredientIDs.empty());
  EXPECT_EQ(SpriteName(Poured(2)), "Caramel_0");
  EXPECT_EQ(PositionOf(Poured(2)), (engine::Vector3{0.0546f, 0.699f, -1.194f}));
  EXPECT_EQ(ScaleOf(Poured(2)), (engine::Vector3{0.583f, 0.593f, 1.0f}));
  // Read through the local pointer, because the release has already set the recorder's inHand to
  // null.
  EXPECT_FALSE(hand->GetComponent<ProductManager>()->didOverflowicecream);
  EXPECT_EQ(kitchen->released, 1);

  // A melt timer that was still running would reach 20.1 within this wait and spoil the emptied
  // cone.
  ASSERT_TRUE(RunGameSeconds(25.0f));
  EXPECT_EQ(M(2), 0.0f) << "the timer ended with the cone";
  EXPECT_FALSE(Spoilt(2));
}

TEST_F(IceCreamMakerTest, EmptyingAFridgeHolderLeavesTheSlotsTimesAndStillLetsGoOfTheHand) {
  MakeMaker();
  // Values other than zero, so that a reset of slot 0 by mistake would be seen.
  T(0) = 1.5f;
  M(0) = 4.0f;
  engine::GameObject* fridge = engine::GameObject::Create("Storage_0");
  engine::GameObject* holder = Holder(fridge);
  maker->ResetIceCremCone(holder->transform());
  EXPECT_EQ(T(0), 1.5f);
  EXPECT_EQ(M(0), 4.0f);
  EXPECT_TRUE(Shown(Child(appliances::ChildNamed(holder, "WaffleCone"))));
  EXPECT_EQ(kitchen->released, 1);

  // Even without a cone to empty, the hand is still let go.
  maker->ResetIceCremCone(nullptr);
  EXPECT_EQ(kitchen->released, 2);
}

TEST_F(IceCreamMakerTest, EmptyingAMakerSlotResetsItsFlavourAtItsLevelButLeavesTheMeltTime) {
  struct Case {
    bool superChef;
    std::vector<std::string> sprites;  // by slot
  };
  // In the super chef mode every flavour shows level 3, whatever was bought; otherwise the levels
  // 1, 2, 0, 3 of kFlavours apply. Matcha is at level 3 in both.
  const Case cases[] = {
      {false, {"Lavender_1", "Raspberry_2", "Caramel_0", "Matcha_3"}},
      {true, {"Lavender_3", "Raspberry_3", "Caramel_3", "Matcha_3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.superChef);
    Global::isSuperChefGameMode = c.superChef;
    // The statics outlast the first machine, so they are cleared before the second is built. The
    // pour time is set again after that, because it is one of them.
    IceCreamMaker::ResetForTests();
    IceCreamMaker::icecreemMakerPreparationtime = kPour;
    MakeMaker();
    for (const Flavour& f : kFlavours) {
      const int k = f.slot;
      Poured(k)->SetActive(true);
      Record(k)->didOverflowicecream = true;
      T(k) = 7.0f;
      M(k) = 5.0f;
      maker->ResetIcecreamInIcecreamMaker(k);
      EXPECT_EQ(T(k), 0.0f);
      // The standing time is kept here, unlike in ResetIceCremCone, which clears both times for a
      // cone in a slot.
      EXPECT_EQ(M(k), 5.0f);
      EXPECT_FALSE(Shown(Poured(k)));
      EXPECT_TRUE(Shown(Child(appliances::ChildNamed(Cone(k), "WaffleCone"))));
      EXPECT_EQ(SpriteName(Poured(k)), c.sprites[static_cast<size_t>(k)]);
      EXPECT_EQ(PositionOf(Poured(k)), (engine::Vector3{0.0546f, 0.699f, -1.194f}));
      EXPECT_FALSE(Spoilt(k));
    }
  }
}

TEST_F(IceCreamMakerTest, EmptyingAFridgeSlotHidesItsSevenPiecesAndShowsTheBareCone) {
  MakeMaker();
  engine::GameObject* fridge = engine::GameObject::Create("Storage_1");
  engine::GameObject* holder = engine::GameObject::Create("Item", fridge->transform());
  std::vector<engine::GameObject*> pieces;
  // Eight pieces become children 0 to 7 of the holder, ahead of the cone. One more than the seven
  // to be hidden is made, so that hiding too many is noticed.
  for (int i = 0; i < 8; ++i)
    pieces.push_back(engine::GameObject::Create("Piece" + std::to_string(i), holder->transform()));
  engine::GameObject* cone = engine::GameObject::Create("WaffleCone", holder->transform());
  engine::GameObject* bare = engine::GameObject::Create("Cone", cone->transform());
  bare->SetActive(false);
  kitchen->fridge = {nullptr, fridge};

  maker->ResetIcecreamInStorage(1);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(Shown(pieces[static_cast<size_t>(i)])) << i;
  EXPECT_TRUE(Shown(pieces[7]));
  EXPECT_TRUE(Shown(bare));
  maker->ResetIcecreamInStorage(0);  // no fridge slot there
  maker->ResetIcecreamInStorage(5);
}

TEST_F(IceCreamMakerTest, TheOnLampLightsOnlyWhileTheStreamShowsAndTheSwitchIsOn) {
  MakeMaker();
  struct Case {
    bool stream, switched, on;
  };
  // All four combinations: only stream and switch together light the on lamp, and the off lamp is
  // always its opposite.
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stream << c.switched);
    maker->icecreamMakerparticle[1]->gameObject()->SetActive(c.stream);
    maker->isicecreamOnOff[1] = c.switched;
    maker->IcecreamMakerOnOffLight(1);
    EXPECT_EQ(maker->iccreammakerOn[1]->enabled(), c.on);
    EXPECT_EQ(maker->iccreammakerOff[1]->enabled(), !c.on);
  }
}

TEST_F(IceCreamMakerTest, TheDripFromANozzleOverAnEmptySlotStartsASecondLater) {
  MakeMaker();
  engine::GameObject* drop = appliances::ChildNamed(maker->icecreamMakerparticle[2]->gameObject(), "ice drop");
  maker->StartCoroutine(maker->StartParticleIceDrop(2));
  // Stops one frame short of the second, and the next wait steps just over it, so a drip that came
  // early or late would fail.
  ASSERT_TRUE(RunGameSeconds(1.0f - appliancekit::kFrame));
  EXPECT_FALSE(Shown(drop));
  ASSERT_TRUE(RunGameSeconds(2 * appliancekit::kFrame));
  EXPECT_TRUE(appliancekit::Playing(drop->GetComponent<engine::ParticleSystem>()));
}

TEST_F(IceCreamMakerTest, SlotsTheSceneLacksAndIndicesOutsideTheFourAddressNothing) {
  MakeMaker(/*slots*/ 2);
  // 2 and 3 are real flavours for which this scene has no slot, while -1 and 4 lie outside the
  // four altogether.
  for (int k : {-1, 2, 3, 4}) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(maker->StartPouring(k));
    maker->StopPouring(k);
    PourStep(k);
    maker->IcecreamMakerOnOffLight(k);
    maker->ResetIcecreamInIcecreamMaker(k);
    maker->ResetIcecreamInStorage(k);
    maker->StartCoroutine(maker->ClaculateTimeAfterIcecreammade(k));
    maker->StartCoroutine(maker->StartParticleIceDrop(k));
  }
  EXPECT_EQ(IceCreamMaker::PreparationOf(4), std::string());
  EXPECT_EQ(IceCreamMaker::ReadyFlagOf(-1), nullptr);
  // Lets time pass so that the coroutines started above also get to run their later parts with
  // these indices.
  ASSERT_TRUE(RunGameSeconds(2.0f));

  // A slot without its flavour marker or its poured ice cream still pours
  // and empties; a kitchen without its pictures leaves the sprites alone.
  engine::Destroy(art->gameObject());
  engine::Destroy(Poured(1));
  engine::Destroy(appliances::ChildNamed(maker->slab[1]->gameObject(), "IceCreamMaker"));
  Frame();
  EXPECT_EQ(StepsUntil(1, [] { return Ready(1); }), 11);
  maker->ResetIcecreamInIcecreamMaker(1);
  maker->ResetIceCremCone(Cone(1)->transform());
  // One release for the two resets: ResetIceCremCone lets go of the hand,
  // ResetIcecreamInIcecreamMaker does not.
  EXPECT_EQ(kitchen->released, 1);

  // With the kitchen service gone there is no hand or fridge to ask, and both resets must still
  // return and leave the cone showing.
  engine().RemoveService<contracts::IceCreamKitchen>();
  maker->ResetIceCremCone(Cone(0)->transform());
  maker->ResetIcecreamInStorage(0);
  EXPECT_TRUE(Shown(Cone(0)));
}

}  // namespace
}  // namespace makertest
