// The festival's special customers: the draw, the slot of a character, the
// kind, the indecisive reveal and the tutorial steps.

#include <cmath>
#include <optional>

#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/customers/extras/ExtrasTestSupport.h"
#include "gameplay/level/session/LevelRandom.h"

namespace special_test {
namespace {

// Records the slots sEvent announces.
class Announcements {
 public:
  // The handler captures this and appends to slots, so the recorder has to stay in place while it
  // is subscribed. The destructor removes the same handler from the shared event; left behind, it
  // would write into a dead object when a later test announces a slot.
  Announcements() : handler_([this](int slot) { slots.push_back(slot); }) {
    SpecialCustomerHandler::sEvent.Add(handler_);
  }
  ~Announcements() { SpecialCustomerHandler::sEvent.Remove(handler_); }
  std::vector<int> slots;

 private:
  SpecialCustomerEventHandler handler_;
};

class SpecialCustomersTest : public SpecialTest {
 protected:
  SpecialCustomerHandler* MakeDrawer() {
    return engine::GameObject::Create("SpecialCustomerHandler")->AddComponent<SpecialCustomerHandler>();
  }
  // Gives every character its listener.
  void AddListeners() {
    for (auto& figure : handler->Customers) {
      // The scope stays open until moveCustomer is assigned, and each figure gets a scope of its
      // own. The listener takes its slot from the figure's name as it is added, so a test that
      // renames a figure does so before calling AddListeners.
      engine::ConstructionScope scope;
      auto* listener = figure->AddComponent<SpecialCustomer>();
      listener->moveCustomer = figure->GetComponent<MoveCustomer>();
    }
  }
  SpecialCustomer* Listener(int c) const { return Figure(c)->GetComponent<SpecialCustomer>(); }
};

// --- The draw ----------------------------------------------------------------------------------

TEST_F(SpecialCustomersTest, TheCustomersStillOwedAreMadeSpecialBeforeTheTableEnds) {
  auto* drawer = MakeDrawer();
  Announcements announced;
  // Three rows: a single draw is at most 1, so it never passes alone.
  drawer->controlledRandom(2, 0);
  // A new drawer owes two special customers. The first argument reached that number at slot 0,
  // which forced one; now one is owed and the argument is 1, so slot 1 is forced too.
  drawer->controlledRandom(1, 1);
  const engine::RandomState before = LevelRandom::state();
  drawer->controlledRandom(0, 2);

  EXPECT_EQ(announced.slots, (std::vector<int>{0, 1}));
  EXPECT_EQ(drawer->specialCustomerNo(), 0);
  EXPECT_EQ(LevelRandom::state(), before) << "nothing owed: no draw";
}

TEST_F(SpecialCustomersTest, WeightsAddUpUntilTheySumPastOne) {
  auto* drawer = MakeDrawer();
  Announcements announced;
  // The first customer at which the running sum of r / a exceeds 1, drawn as the draw does.
  LevelRandom::InitState(77);
  // Both Range calls use the shared generator, so this loop has to make them in the drawer's
  // order: first the divisor, then the weight. For example, 0.6 / 1 and then 0.9 / 2 add up to
  // 1.05, which would make slot 1 the expected one.
  float sum = 0.0f;
  int expected = 0;
  for (;; ++expected) {
    const int a = LevelRandom::Range(1, 4);
    sum += LevelRandom::Range(0.0f, 1.0f) / static_cast<float>(a);
    if (sum > 1.0f) break;
  }
  // One weight is at most 1 and cannot exceed the threshold, so at least one slot passes without
  // an announcement. Without that, the loop below would not run and the check for a leftover
  // weight would fail.
  ASSERT_GT(expected, 0);

  // The same seed replays the numbers just consumed, so the drawer meets the sums computed above.
  LevelRandom::InitState(77);
  // 50 is far above the two customers owed, which keeps the forced choice out and leaves the
  // decision to the weights.
  for (int slot = 0; slot < expected; ++slot) drawer->controlledRandom(50, slot);
  EXPECT_TRUE(announced.slots.empty());
  EXPECT_GT(drawer->additiveWeight(), 0.0f);
  // Passing the threshold announces the slot, clears the sum for the next round and lowers the
  // owed count from 2 to 1.
  drawer->controlledRandom(50, expected);
  EXPECT_EQ(announced.slots, (std::vector<int>{expected}));
  EXPECT_EQ(drawer->additiveWeight(), 0.0f);
  EXPECT_EQ(drawer->specialCustomerNo(), 1);
}

TEST_F(SpecialCustomersTest, OnlyAWeightAboveTheThresholdMakesASpecialCustomer) {
  auto* drawer = MakeDrawer();
  Announcements announced;
  // True means the weight stayed within the threshold. Exactly 1 still does; the next float above
  // it returns false and announces the slot passed in.
  EXPECT_TRUE(drawer->CheckThresholdWeight(1.0f, 3));
  EXPECT_TRUE(announced.slots.empty());
  EXPECT_FALSE(drawer->CheckThresholdWeight(std::nextafter(1.0f, 2.0f), 3));
  EXPECT_EQ(announced.slots, (std::vector<int>{3}));
  EXPECT_EQ(drawer->specialCustomerNo(), 1);
}

TEST_F(SpecialCustomersTest, TheDrawerOffersItselfToTheSceneCustomerHandler) {
  BuildStreet(1);
  // The field has to start empty, or the next check would not show that creating the drawer fills
  // it.
  ASSERT_FALSE(handler->specialCustomerHandler);
  auto* drawer = MakeDrawer();
  EXPECT_EQ(handler->specialCustomerHandler.get(), drawer);
  // One the scene set is kept.
  MakeDrawer();
  EXPECT_EQ(handler->specialCustomerHandler.get(), drawer);
}

// --- The character's slot and kind ---------------------------------------------------------------

TEST_F(SpecialCustomersTest, TheSlotIsTheNumberAfterTheLastR) {
  // Names count from one and slots from zero. "Farmer2" holds two r's; the text after the last one
  // is "2", which gives slot 1. There is no slot when nothing follows the r, when other characters
  // follow the digits, or when the name has no r.
  const struct {
    const char* name;
    std::optional<int> slot;
  } cases[] = {
      {"Customer1", 0},        {"Customer4", 3},           {"Customer12", 11},
      {"Farmer2", 1},  // an earlier 'r' once broke the parse
      {"Carter3", 2},          {"Customer", std::nullopt}, {"Customer2b", std::nullopt},
      {"Chef3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SpecialCustomer::SlotFromCharacterName(c.name), c.slot) << c.name;
}

TEST_F(SpecialCustomersTest, OnlyTheAnnouncedCharacterBecomesSpecial) {
  BuildStreet(3);
  Figure(2)->set_name("Waiter");
  AddListeners();
  // Switched off only after its listener was added, so this figure has a valid slot and its
  // silence below comes from being inactive.
  Figure(1)->SetActive(false);
  EXPECT_EQ(Listener(0)->specialIndex, 0);
  EXPECT_EQ(Listener(2)->specialIndex, -1);

  SpecialCustomerHandler::sEvent.Invoke(1);  // slot 1 is switched off: nobody
  EXPECT_FALSE(Move(0)->setSpecialCallout);
  SpecialCustomerHandler::sEvent.Invoke(0);
  EXPECT_TRUE(Move(0)->setSpecialCallout);
  // The kind is drawn at random here, so the test can only require that it is no longer normal.
  EXPECT_NE(Listener(0)->specialCustomerType, SpecialCustomerType::normal);
  EXPECT_FALSE(Move(2)->setSpecialCallout);

  Figure(0)->SetActive(false);
  EXPECT_EQ(Listener(0)->specialCustomerType, SpecialCustomerType::normal);
}

TEST_F(SpecialCustomersTest, ANameWithoutASlotIsReported) {
  // The capture has to exist before AddListeners, because the warning is logged while the listener
  // is being set up.
  engine::LogCapture log;
  BuildStreet(1);
  Figure(0)->set_name("Waiter");
  AddListeners();
  EXPECT_EQ(Listener(0)->specialIndex, -1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"Waiter\""));
}

TEST_F(SpecialCustomersTest, AboveOneHalfTheDrawGivesAnImpatientCustomer) {
  // The boundary itself belongs to Indecisive; nextafter gives the smallest float above one half,
  // the first draw that turns Impatient.
  EXPECT_EQ(SpecialCustomer::TypeForDraw(0.5f), SpecialCustomerType::Indecisive);
  EXPECT_EQ(SpecialCustomer::TypeForDraw(std::nextafter(0.5f, 1.0f)), SpecialCustomerType::Impatient);
}

TEST_F(SpecialCustomersTest, APlayerOwedTutorialsMeetsTheImpatientCustomerFirst) {
  BuildStreet(1);
  AddListeners();
  auto festival = std::make_shared<FakeFestival>();
  festival->level = 6;
  Install<contracts::Festival>(festival);
  Install<contracts::Festival>(festival);

  Listener(0)->MakeIntoSpecialCustomer(0);
  EXPECT_EQ(Listener(0)->specialCustomerType, SpecialCustomerType::Impatient);
  EXPECT_TRUE(Move(0)->setImpatientCustomerWaitTime);
  EXPECT_TRUE(Move(0)->impatientSpecialAnimatorSet);
  EXPECT_TRUE(Move(0)->ImpatientCustomerOnboarding);
  EXPECT_EQ(festival->counter, 1);

  // Neither tutorial is marked done yet, so the counter of 1 is what moves the choice on to the
  // indecisive customer. Three visits make it unlikely that a random draw passes for the owed
  // choice.
  for (int visit = 0; visit < 3; ++visit) {
    Listener(0)->MakeIntoSpecialCustomer(0);
    EXPECT_EQ(Listener(0)->specialCustomerType, SpecialCustomerType::Indecisive);
  }
  EXPECT_TRUE(Move(0)->setIndecisiveCustomer);
  EXPECT_TRUE(Move(0)->IndecisiveCustomerOnboarding);

  // Both tutorials done, or an earlier festival level: the kind is drawn again.
  Global::set_CaribbeanImpatientCustomerOnboardingDone(true);
  Global::set_CaribbeanIndecisiveCustomerOnboardingDone(true);
  festival->counter = 0;
  // The kinds are random now and are not checked. The counter staying at 0 over twenty visits
  // shows that the tutorial path is not taken.
  for (int visit = 0; visit < 20; ++visit) Listener(0)->MakeIntoSpecialCustomer(0);
  EXPECT_EQ(festival->counter, 0);
}

// --- The indecisive reveal -------------------------------------------------------------------------

class IndecisiveRevealTest : public SpecialCustomersTest {
 protected:
  void SetUp() override {
    SpecialCustomersTest::SetUp();
    Global::cityID = 24;
    BuildStreet(1);
    tutorial = std::make_shared<FakeTutorial>();
    Install<contracts::Tutorial>(tutorial);
    indicatorTemplate = engine::GameObject::Create("Thinking");
    // The template is inactive, so an active copy later on proves that the reveal switches it on.
    indicatorTemplate->SetActive(false);
    Move(0)->loadingPrefab = indicatorTemplate;
    for (int i = 0; i < 3; ++i) {
      auto* item = engine::GameObject::Create(std::to_string(i + 1), Figure(0)->transform());
      // The items stand at heights 0.75, 0 and -0.75, so an indicator's position tells which item
      // it belongs to.
      item->transform()->set_localPosition({-1.5f, 0.75f - 0.75f * static_cast<float>(i), 0.0f});
      item->SetActive(false);
      items.push_back(item);
    }
    // As the order display holds them back: the last child first.
    for (int i = 2; i >= 0; --i) Move(0)->indecisiveCustomerOrderArray.push_back(items[static_cast<size_t>(i)]);
    Move(0)->setIndecisiveCustomer = true;
  }

  void StartReveal() { Move(0)->StartCoroutine(CustomerExtras::RevealIndecisiveOrder(*Move(0))); }
  int Shown() const {
    int shown = 0;
    // A destroyed item's reference tests false, so it counts as not shown and activeSelf is not
    // called on it.
    for (auto& item : items) shown += item && item->activeSelf() ? 1 : 0;
    return shown;
  }
  std::vector<engine::GameObject*> Indicators() const { return ChildrenNamed(0, "Thinking(Clone)"); }

  std::shared_ptr<FakeTutorial> tutorial;
  engine::GameObject* indicatorTemplate = nullptr;
  std::vector<engine::Ref<engine::GameObject>> items;
};

TEST_F(IndecisiveRevealTest, ItemsShowFiveSecondsApartEachAfterItsIndicator) {
  StartReveal();
  // Checked before any frame has run: the coroutine clears the flag in its first stretch, ahead of
  // the wait for the tutorial.
  EXPECT_FALSE(Move(0)->setIndecisiveCustomer);
  Step(1, kFrame);  // the wait for the tutorial takes its one frame
  ASSERT_EQ(Indicators().size(), 1u);
  engine::Transform* indicator = Indicators()[0]->transform();
  EXPECT_EQ(indicator->GetSiblingIndex(), Figure(0)->transform()->childCount() - 1);
  EXPECT_FLOAT_EQ(indicator->localPosition().x, -1.5f + 0.17f);
  EXPECT_FLOAT_EQ(indicator->localPosition().y, 0.75f);
  EXPECT_TRUE(indicator->gameObject()->activeSelf());

  // Step table: frames of 1/8 s after the reveal began -> items shown.
  const struct {
    // The frame counts are steps from the previous row, not totals. Five seconds are 40 frames:
    // after 39 (4.875 s) the item is still hidden, and one more frame shows it. The three items
    // therefore appear at frames 40, 80 and 120.
    int frames;
    int shown;
  } table[] = {{39, 0}, {1, 1}, {39, 1}, {1, 2}, {39, 2}, {1, 3}};
  for (const auto& row : table) {
    Step(row.frames, kFrame);
    EXPECT_EQ(Shown(), row.shown) << "after " << engine::Time::time() << " s";
  }
  Step(1, kFrame);
  EXPECT_TRUE(Indicators().empty());
  EXPECT_TRUE(Move(0)->indecisiveCustomerOrderArray.empty());
  EXPECT_TRUE(items[0]->activeSelf() && items[1]->activeSelf() && items[2]->activeSelf());
}

TEST_F(IndecisiveRevealTest, ARunningTutorialStepHoldsTheRevealBack) {
  tutorial->playing = true;
  StartReveal();
  // 80 frames are ten seconds, time enough for two items, yet not even the first indicator may
  // appear.
  Step(80, kFrame);
  EXPECT_TRUE(Indicators().empty());
  tutorial->playing = false;
  // One frame for the wait to notice that the tutorial has ended, then the first item's full 40.
  Step(1 + 40, kFrame);
  EXPECT_EQ(Shown(), 1);
}

TEST_F(IndecisiveRevealTest, AnItemGoneBeforeItsTurnIsNotShownButItsIndicatorGoes) {
  StartReveal();
  Step(1, kFrame);
  // Held as a reference so that it turns false once the indicator is destroyed, which the test
  // checks after the first turn.
  engine::Ref<engine::GameObject> first = Indicators().at(0);
  engine::Destroy(items[0].get());  // e.g. cleared while it was thought about
  Step(40, kFrame);
  EXPECT_FALSE(first);
  EXPECT_EQ(Indicators().size(), 1u);  // the second item's
  EXPECT_EQ(Shown(), 0);
  // The missing item still used up its own five seconds, so the second one appears at frame 80 as
  // usual.
  Step(40, kFrame);
  EXPECT_EQ(Shown(), 1);  // the second item, on time
}

TEST_F(IndecisiveRevealTest, LeftoversOfACutShortRevealDoNotDelayTheNextOrder) {
  // An earlier visit's reveal was ended by the exit; its items are gone.
  auto* old = engine::GameObject::Create("old", Figure(0)->transform());
  // Inserted while alive and destroyed afterwards, so that the array begins with an entry whose
  // object is gone.
  Move(0)->indecisiveCustomerOrderArray.insert(Move(0)->indecisiveCustomerOrderArray.begin(), old);
  engine::DestroyImmediate(old);

  StartReveal();
  // 121 frames cover the tutorial wait and three items. A turn spent on the dead entry would need
  // another 40, and an indicator would still be up at the end.
  Step(1 + 40 * 3, kFrame);
  EXPECT_EQ(Shown(), 3);
  EXPECT_TRUE(Indicators().empty());
}

// --- Tutorial steps ------------------------------------------------------------------------------

TEST_F(SpecialCustomersTest, TheOwedTutorialStepsShowAtTheEndOfTheFrameAndHoldTheClocks) {
  BuildStreet(1);
  auto tutorial = std::make_shared<FakeTutorial>();
  Install<contracts::Tutorial>(tutorial);
  Install<contracts::Tutorial>(tutorial);
  Move(0)->ImpatientCustomerOnboarding = true;
  Move(0)->IndecisiveCustomerOnboarding = true;

  Move(0)->StartCoroutine(CustomerExtras::ShowOwedOnboarding(*Move(0)));
  // Starting the coroutine shows nothing by itself; both steps arrive within the one frame that
  // follows, the impatient one first.
  EXPECT_TRUE(tutorial->steps.empty());
  Step(1, kFrame);
  EXPECT_EQ(tutorial->steps, (std::vector<std::string>{"caribbeanInpatientCustomer", "caribbeanIndecisiveCustomer"}));
  EXPECT_EQ(tutorial->disableTimer, true);
  EXPECT_TRUE(tutorial->playing);
  EXPECT_EQ(tutorial->timeBeforeOnBoarding, engine::Time::time());
  EXPECT_FALSE(Move(0)->ImpatientCustomerOnboarding);
  EXPECT_FALSE(Move(0)->IndecisiveCustomerOnboarding);

  // The first run cleared both flags, so a second run finds nothing owed and the list stays at two
  // steps.
  Move(0)->StartCoroutine(CustomerExtras::ShowOwedOnboarding(*Move(0)));
  Step(1, kFrame);
  EXPECT_EQ(tutorial->steps.size(), 2u);
}

}  // namespace
}  // namespace special_test
