// The pasta street's tutorial hands on the built pasta street scene: the
// garlic-bread hand waits for the bread the oven really bakes, the kitchen's
// own hands at the garlic bread trays make way for it, and the cheesecake
// steps point at the level screen's refill popup. The tutorial object with
// its hands is made here, as the content's scene builder will make it.

#include <memory>
#include <string>

#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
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

  // The kitchen's own tapping hand under each garlic bread tray.
  std::vector<GameObject*> AddTrayHands() {
    std::vector<GameObject*> hands;
    for (GameObject* piece : street.garlicBreadPieces) {
      GameObject* trayHand = GameObject::Create("Tapping_Hand", engine::ParentOf(piece)->transform());
      GameObject::Create("Tap With Ripple", trayHand->transform());
      hands.push_back(trayHand);
    }
    return hands;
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
  std::vector<GameObject*> trayHands = AddTrayHands();

  // Before any bread is baked the hand hides and gives up after its retries.
  hand->SetActive(true);
  engine::LogCapture log;
  Show(ID::garlicBreadReadyMsg);
  EXPECT_FALSE(hand->activeSelf());
  for (GameObject* trayHand : trayHands) EXPECT_FALSE(trayHand->activeSelf());
  Step(6, kFrame);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(log.Contains("garlicBreadReadyMsg"));

  // The oven bakes for 8.35 s; the step is shown again a few frames before
  // the bread comes out, and the hand finds it while it retries.
  // The lesson lets go of the kitchen while the bread bakes.
  tutorial->set_onBoardingPlaying(false);
  tutorial->set_currentBoardingID(ID::defaultID);
  for (GameObject* trayHand : trayHands) trayHand->SetActive(true);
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
  for (GameObject* trayHand : trayHands) {
    EXPECT_FALSE(trayHand->activeSelf());
    EXPECT_FALSE(trayHand->transform()->Find("Tap With Ripple")->gameObject()->activeSelf());
  }
}

TEST_F(PastaStreetHandsTest, WithDragServingTheGarlicBreadStepsHideEveryHand) {
  engine().SetService<contracts::TapMechanics>(std::make_shared<contracts::TapMechanics>());
  WriteLevel(25, 150, 100, {"0,1,90,0,7"});
  Build();
  PlayUntilStarted();
  AddTutorial();
  std::vector<GameObject*> trayHands = AddTrayHands();
  hand->SetActive(true);
  Show(ID::garlicBreadReadyMsg);
  EXPECT_FALSE(hand->activeSelf());
  for (GameObject* trayHand : trayHands) EXPECT_FALSE(trayHand->activeSelf());
}

TEST_F(PastaStreetHandsTest, TheCheesecakeStepsPointAtTheRefillPopupWhateverTheServing) {
  WriteLevel(1, 150, 100, {"0,1,90,0,0"});
  Build();
  PlayUntilStarted();
  AddTutorial();
  engine::Transform* refill = street.inGameState->refillPopupPos.get();
  ASSERT_NE(refill, nullptr);
  for (ID step : {ID::servingCheeseCakeIsOptional, ID::youGotCheeseCakeFree, ID::ranOutOfCheeseCakes,
                  ID::onceCheeseCakeMsg, ID::youCanServeCheeseCake}) {
    hand->SetActive(false);
    Show(step);
    SCOPED_TRACE(InGameBoarding::ToString(step));
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->transform()->parent(), refill);
    EXPECT_EQ(hand->transform()->localPosition(), (Vector3{-48.09f, -45.54f, 0}));
    EXPECT_EQ(hand->transform()->localScale(), (Vector3{-0.5f, 0.5f, 0}));
  }
  // Drag serving: only the first one, which is switched, hides the hand.
  engine().SetService<contracts::TapMechanics>(std::make_shared<contracts::TapMechanics>());
  Show(ID::youCanServeCheeseCake);
  EXPECT_FALSE(hand->activeSelf());
  Show(ID::servingCheeseCakeIsOptional);
  EXPECT_TRUE(hand->activeSelf());
}

}  // namespace
}  // namespace pastastreettest
