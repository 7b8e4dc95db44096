// The pasta street's tutorial hands on the built pasta street scene: the
// garlic-bread hand waits for the bread the oven really bakes and is the only
// hand at the garlic bread trays, and the cheesecake steps point at the
// cheesecake tray and its refill button. The first tests make a
// small tutorial object of their own; the lesson tests use the street's own,
// built with its messages, guide and hands.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

using engine::Vector3;
using ID = InGameBoardingIDs;

// Where a kitchen object shows on the screen: the box of what it draws.
engine::Rect ScreenBoxOf(const GameObject* go) {
  const engine::Camera* camera = engine::Camera::main();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto* renderer : go->GetComponentsInChildren<engine::Renderer>()) {
    const engine::Rect w = renderer->WorldBounds();
    for (Vector3 corner : {Vector3{w.x, w.y, 0}, Vector3{w.x + w.width, w.y + w.height, 0}}) {
      const Vector3 p = camera->WorldToScreenPoint(corner);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The screen point the tutorial's tap hand touches (its ripple's middle).
engine::Vector2 FingerTipOf(GameObject* hand) {
  auto* ripple =
      engine::ui::RectTransform::Of(hand->transform()->Find("Corrected Tapping Palm/Tap With Ripple")->gameObject());
  return engine::ui::RectTransformUtility::ScreenBounds(ripple, nullptr).center();
}

struct TapServeOn : contracts::TapMechanics {
  bool IsTapEnabledForCity(int street) override { return street == 0; }
};

class PastaStreetHandsTest : public PastaStreetTest {
 protected:
  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    PotatoWedgesManager::ResetForTests();
  }

  void SetUp() override {
    PastaStreetTest::SetUp();
    engine().SetService<contracts::TapMechanics>(std::make_shared<TapServeOn>());
  }

  // The street without a tutorial of its own: the test brings its object (AddTutorial).
  void Build() {
    pastastreet::Options options;
    options.withTutorial = false;
    PastaStreetTest::Build(options);
  }

  // The tutorial object with its main and second hand, after the street is built.
  void AddTutorial() {
    GameObject* object = GameObject::Create("OnBoarding");
    tutorial = object->AddComponent<OnBoarding>();
    hand = GameObject::Create("Hand", object->transform());
    engine::ui::RectTransform::Ensure(hand);
    GameObject* palm = GameObject::Create("Corrected Tapping Palm", hand->transform());
    ripple = GameObject::Create("Tap With Ripple", palm->transform());
    ripple->SetActive(false);
    hand->SetActive(false);
    tutorial->handTapObject = hand;
    tutorial->handTapObject2 = GameObject::Create("Hand2", object->transform());
    tutorial->inGameOnBoardingObjs_.assign(InGameBoarding::kCount, nullptr);
  }

  // The garlic bread trays carry no hand of their own: a lesson at a tray
  // shows the tutorial's one tapping hand.
  void ExpectNoTrayHands() {
    for (GameObject* piece : street.garlicBreadPieces)
      EXPECT_EQ(engine::ParentOf(piece)->transform()->Find("Tapping_Hand"), nullptr) << engine::ParentOf(piece)->name();
  }

  void Show(ID step) {
    tutorial->set_onBoardingPlaying(true);
    tutorial->set_currentBoardingID(step);
    tutorial->SetHandTapPosition(step);
  }

  int ShownPieces() const {
    int n = 0;
    for (GameObject* piece : street.garlicBreadPieces) n += piece->activeSelf() ? 1 : 0;
    return n;
  }

  OnBoarding* tutorial = nullptr;
  GameObject* hand = nullptr;
  GameObject* ripple = nullptr;
};

TEST_F(PastaStreetHandsTest, TheGarlicBreadHandWaitsForTheBakedBreadAndSitsOnIt) {
  WriteLevel(25, 150, 100, {"0,1,90,0,7", "1,1,90,100,0"});
  Build();
  PlayUntilStarted();
  ASSERT_TRUE(WaitForCustomer(0));
  AddTutorial();
  ExpectNoTrayHands();

  // Before any bread is baked the hand hides and gives up after its retries.
  hand->SetActive(true);
  engine::LogCapture log;
  Show(ID::garlicBreadReadyMsg);
  EXPECT_FALSE(hand->activeSelf());
  Step(6, kFrame);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(log.Contains("garlicBreadReadyMsg"));

  // The oven bakes for 8.35 s; the step is shown again a few frames before
  // the bread comes out, and the hand finds it while it retries.
  // The lesson lets go of the kitchen while the bread bakes.
  tutorial->set_onBoardingPlaying(false);
  tutorial->set_currentBoardingID(ID::defaultID);
  touch.Tap("Appetizer_Raw");
  const float tapped = engine::Time::time();
  ASSERT_TRUE(PlayUntil([&] { return engine::Time::time() - tapped >= 8.0f; }, 200));
  ASSERT_EQ(ShownPieces(), 0);
  Show(ID::dropGarlicBreadMsg);
  EXPECT_FALSE(hand->activeSelf());
  Step(5, kFrame);
  ASSERT_GT(ShownPieces(), 0);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), street.garlicBreadPieces[0]->transform());
  EXPECT_EQ(hand->transform()->localPosition(), (Vector3{0.75f, -1.01f, 0}));
  EXPECT_EQ(hand->transform()->localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
  EXPECT_TRUE(ripple->activeSelf());
  ExpectNoTrayHands();
}

TEST_F(PastaStreetHandsTest, WithDragServingTheGarlicBreadStepsHideEveryHand) {
  engine().SetService<contracts::TapMechanics>(std::make_shared<contracts::TapMechanics>());
  WriteLevel(25, 150, 100, {"0,1,90,0,7"});
  Build();
  PlayUntilStarted();
  AddTutorial();
  hand->SetActive(true);
  Show(ID::garlicBreadReadyMsg);
  EXPECT_FALSE(hand->activeSelf());
}

// The street with its own tutorial objects, as the game builds it.
class PastaStreetLessonHandsTest : public PastaStreetHandsTest {
 protected:
  void BuildWithTutorial() {
    pastastreet::Options options;
    options.withTutorial = true;
    PastaStreetTest::Build(options);
    tutorial = street.tutorial;
    ASSERT_NE(tutorial, nullptr);
    hand = tutorial->handTapObject.get();
    ASSERT_NE(hand, nullptr);
  }

  // Shows a step as its caller does, the lesson holding the kitchen.
  void ShowStep(ID step) {
    engine::Time::set_timeScale(1.0f);
    hand->SetActive(false);
    tutorial->set_onBoardingPlaying(true);
    tutorial->DisplayInGameOnBoarding(step);
  }
};

// Every hand row of the pasta street's lessons finds what it points at in the
// street the game builds: the step's message with its hand and guide places,
// the customer, the drinks and the garlic bread the kitchen made, the
// cheesecake tray and its refill button. A lesson whose object is missing
// leaves its hand off until the object shows.
TEST_F(PastaStreetLessonHandsTest, EveryHandRowOfTheStreetsLessonsFindsItsObject) {
  WriteLevel(25, 150, 100, {"0,1,90,0,7", "1,1,90,100,0"});
  BuildWithTutorial();
  PlayUntilStarted();
  ASSERT_TRUE(WaitForCustomer(0));
  // The garlic-bread lessons point at bread the oven has baked.
  touch.Tap("Appetizer_Raw");
  const float tapped = engine::Time::time();
  ASSERT_TRUE(PlayUntil([&] { return engine::Time::time() - tapped >= 8.5f; }, 200));
  ASSERT_GT(ShownPieces(), 0);
  ExpectNoTrayHands();

  // Nothing: what the step names is not in the kitchen yet, so neither the
  // hand nor the drag hint shows (nor points elsewhere); Customer: the finger tip on the customer at the
  // counter; Drag: the drag hint shows in place of the tap hand; Tray and
  // Refill: the finger tip on the cheesecake tray or on its refill button.
  enum class Target { Nothing, Customer, Drag, Tray, Refill };
  struct Row {
    ID step;
    Target target;
  };
  const Row rows[] = {
      {ID::pastaReadyToServeMsg, Target::Nothing},
      {ID::dropPastaHereMsg, Target::Customer},
      {ID::coffeeReadyTapAndHandOverMsg, Target::Drag},
      {ID::dropCoffeeHereMsg, Target::Customer},
      {ID::lemonTeaReadyToServe, Target::Drag},
      {ID::dropLemonTeaHere, Target::Customer},
      {ID::garlicBreadReadyMsg, Target::Drag},
      {ID::dropGarlicBreadMsg, Target::Customer},
      {ID::youCanServeCheeseCake, Target::Tray},
      {ID::servingCheeseCakeIsOptional, Target::Tray},
      {ID::youGotCheeseCakeFree, Target::Tray},
      {ID::ranOutOfCheeseCakes, Target::Refill},
      {ID::onceCheeseCakeMsg, Target::Tray},
  };
  // The refill button shows once the tray runs out.
  ASSERT_NE(street.refillButton, nullptr);
  street.refillButton->SetActive(true);
  GameObject* tray = GameObject::Find("CheeseCakeTray");
  ASSERT_NE(tray, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(InGameBoarding::ToString(row.step));
    engine::LogCapture log;
    ShowStep(row.step);
    GameObject* message = tutorial->inGameOnBoardingObj(row.step);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_FALSE(log.Contains("[OnBoarding] no ")) << "a hand row missed its object";
    EXPECT_FALSE(log.Contains("no message object"));
    EXPECT_EQ(tutorial->girlObject->transform()->parent(), message->transform()) << "the guide stands by the message";
    EXPECT_TRUE(tutorial->girlObject->activeSelf());
    if (row.target == Target::Customer) {
      GameObject* customer = CharacterOf(0);
      ASSERT_NE(customer, nullptr);
      EXPECT_TRUE(hand->activeInHierarchy());
      const engine::Vector2 tip = FingerTipOf(hand);
      EXPECT_TRUE(ScreenBoxOf(customer).Contains(tip)) << "the finger tip at " << tip.x << "," << tip.y;
      message->SetActive(false);
      continue;
    }
    if (row.target == Target::Drag) {
      EXPECT_FALSE(hand->activeInHierarchy()) << "a drag step shows the drag hint, not the tap hand";
      EXPECT_TRUE(engine::ParentOf(tutorial->dragAnimator->gameObject())->activeInHierarchy());
      message->SetActive(false);
      continue;
    }
    if (row.target == Target::Tray || row.target == Target::Refill) {
      GameObject* named = row.target == Target::Tray ? tray : street.refillButton;
      EXPECT_TRUE(hand->activeInHierarchy());
      const engine::Vector2 tip = FingerTipOf(hand);
      EXPECT_TRUE(ScreenBoxOf(named).Contains(tip))
          << "the finger tip at " << tip.x << "," << tip.y << ", not on " << named->name();
      message->SetActive(false);
      continue;
    }
    EXPECT_FALSE(hand->activeInHierarchy());
    EXPECT_FALSE(engine::ParentOf(tutorial->dragAnimator->gameObject())->activeInHierarchy());
    message->SetActive(false);
  }
  engine::Time::set_timeScale(1.0f);
}

// The guide and the message box of the cheesecake steps stand clear of the
// kitchen's stations, which these steps do not name but a player may need
// meanwhile (the red-sauce jar, the pasta trays, the pans, the drinks): the
// screen leaves room for them above the kitchen.
TEST_F(PastaStreetLessonHandsTest, TheGuideAndTheBoxLeaveTheStationsTheStepDoesNotNameInSight) {
  WriteLevel(25, 150, 100, {"0,1,90,0,7", "1,1,90,100,0"});
  BuildWithTutorial();
  PlayUntilStarted();
  ASSERT_TRUE(WaitForCustomer(0));
  ASSERT_NE(street.refillButton, nullptr);
  street.refillButton->SetActive(true);
  std::vector<std::pair<std::string, engine::Rect>> stations;
  for (const char* name : {"RedSauceTrays", "PastaTrays", "FryingPans", "ToppingTrays", "BeverageManager"}) {
    GameObject* row = GameObject::Find(name);
    ASSERT_NE(row, nullptr) << name;
    for (int i = 0; i < row->transform()->childCount(); ++i)
      if (GameObject* piece = row->transform()->GetChild(i)->gameObject(); piece->activeInHierarchy())
        stations.emplace_back(piece->name(), ScreenBoxOf(piece));
  }
  ASSERT_FALSE(stations.empty());
  for (ID step : {ID::youCanServeCheeseCake, ID::servingCheeseCakeIsOptional, ID::ranOutOfCheeseCakes}) {
    SCOPED_TRACE(InGameBoarding::ToString(step));
    ShowStep(step);
    GameObject* message = tutorial->inGameOnBoardingObj(step);
    ASSERT_NE(message, nullptr);
    GameObject* box = message->transform()->Find("Message Box")->gameObject();
    for (GameObject* cover : {box, tutorial->girlObject.get()}) {
      if (!cover->activeInHierarchy()) continue;
      const engine::Rect r =
          engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(cover), nullptr);
      for (const auto& [name, at] : stations) EXPECT_FALSE(r.Overlaps(at)) << cover->name() << " covers " << name;
    }
    message->SetActive(false);
  }
  engine::Time::set_timeScale(1.0f);
}

TEST_F(PastaStreetLessonHandsTest, ALessonWhoseObjectIsMissingGoesOnWithALogLine) {
  WriteLevel(1, 150, 100, {"0,1,90,0,0"});
  BuildWithTutorial();
  PlayUntilStarted();
  engine::LogCapture all;

  // The cheesecake tray out of sight (a super-chef level hides its
  // station): no hand, until the tray shows again and the hand goes on it.
  GameObject* tray = GameObject::Find("CheeseCakeTray");
  ASSERT_NE(tray, nullptr);
  GameObject* station = engine::ParentOf(tray);
  station->SetActive(false);
  {
    ShowStep(ID::servingCheeseCakeIsOptional);
    Step(3, kFrame);
    EXPECT_FALSE(hand->activeInHierarchy());
    station->SetActive(true);
    Step(3, kFrame);
    EXPECT_TRUE(hand->activeInHierarchy());
    EXPECT_TRUE(ScreenBoxOf(tray).Contains(FingerTipOf(hand)));
    tutorial->inGameOnBoardingObj(ID::servingCheeseCakeIsOptional)->SetActive(false);
    engine::Time::set_timeScale(1.0f);
  }
  // No message for a serving step: nothing of it is shown.
  GameObject* coffee = tutorial->inGameOnBoardingObj(ID::coffeeReadyTapAndHandOverMsg);
  ASSERT_NE(coffee, nullptr);
  engine::DestroyImmediate(coffee);
  {
    engine::LogCapture log;
    hand->SetActive(false);
    tutorial->DisplayInGameOnBoarding(ID::coffeeReadyTapAndHandOverMsg);
    EXPECT_TRUE(log.Contains("coffeeReadyTapAndHandOverMsg has no message object"));
    EXPECT_FALSE(hand->activeSelf());
  }
  Step(3, kFrame);
  EXPECT_EQ(all.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace pastastreettest
