// Headless screenshots of the pasta street, written as PNG files into the
// test's temporary folder (or into $TARVELLO_SCREENSHOT_DIR, kept for a person
// to look at): the kitchen once a level has started and the customers stand
// at the counter, and a dish carried to the customer who ordered it, the
// touch driven through the engine's ray casts and the touch router.

#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "app/localisation/Localization.h"
#include "app/splash/ServerDataHandler.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/viewkit/ViewKit.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

class PastaStreetScreenshotTest : public PastaStreetTest {
 protected:
  // Frames until every customer of the table stands at the counter.
  bool WaitForCustomers(int count, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      int standing = 0;
      for (int id = 0; id < count; ++id)
        if (GameObject* c = CharacterOf(id); c && !c->GetComponent<MoveCustomer>()->isComing) ++standing;
      if (standing == count) return true;
      Step(1, kFrame);
    }
    return false;
  }

  // Pixels of a world rectangle (centre, size) that differ between two shots.
  static int Changed(const engine::Image& a, const engine::Image& b, engine::Vector3 centre, engine::Vector2 size) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 lo = camera->WorldToScreenPoint({centre.x - size.x / 2, centre.y - size.y / 2, 0});
    const engine::Vector3 hi = camera->WorldToScreenPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    int changed = 0;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
        const int row = a.height() - 1 - y;
        if (x < 0 || row < 0 || x >= a.width() || row >= a.height()) continue;
        if (Distance(a.at(x, row), b.at(x, row)) > 60) ++changed;
      }
    return changed;
  }
};

TEST_F(PastaStreetScreenshotTest, TheKitchenAtTheStartOfALevel) {
  // Mixed bought levels: some stations in use, some locked beside them.
  SetLevels({2, 1, 0, 0, 1, 2, 0}, {1, 1, 1, 1, 2, 2, 1}, {1, 1, 0, 0, 0, 2});
  WriteLevel(25, 150, 100, {"0,1,90,0,0", "1,2,90,0,4|1", "2,1,90,1,5", "3,2,90,2,7|3"});
  engine::LogCapture log;
  Build();
  PlayUntilStarted();
  ASSERT_TRUE(WaitForCustomers(4));
  const engine::Image shot = Shoot("pasta_street_level_start");
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);

  KitchenManager& k = *street.kitchen;
  // The stations of the bought capacities are set up: red plates 0-2, white
  // plates 3-4 (capacity 5), pans 0-2 and 4-5, two dispensers, two warmer slots.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(k.slabLock[i]->activeSelf()) << "plate " << i;
  for (int i : {0, 1, 2, 4, 5}) EXPECT_TRUE(k.fryingPan[i]->gameObject()->activeSelf()) << "pan " << i;
  EXPECT_FALSE(k.fryingPan[3]->gameObject()->activeSelf());
  EXPECT_TRUE(street.coffeeCups[1]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(street.coffeeCups[2]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(k.storage[1]->gameObject()->activeSelf());
  EXPECT_FALSE(k.storage[2]->gameObject()->activeSelf());
  EXPECT_TRUE(k.ingredients0[2]->activeSelf()) << "the pasta tray of the bought level";
  EXPECT_FALSE(k.ingredients0[0]->activeSelf());

  // Drawn: every plate and pan in use and every standing customer stands out
  // from the floor or the street behind it.
  const engine::Rgba floor = PixelAt(shot, pastastreet::PastaStreetLayout::ToWorld({1100, 620}));
  for (int i = 0; i < 5; ++i) EXPECT_GT(Distance(PixelAt(shot, k.slab[i]->position()), floor), 60) << "plate " << i;
  for (int i : {0, 1, 2, 4, 5})
    EXPECT_GT(Distance(PixelAt(shot, k.fryingPan[i]->position()), floor), 60) << "pan " << i;
  const engine::Rgba streetColour = PixelAt(shot, pastastreet::PastaStreetLayout::ToWorld({1210, 200}));
  for (int id = 0; id < 4; ++id) {
    GameObject* c = CharacterOf(id);
    EXPECT_GT(Distance(PixelAt(shot, c->transform()->position()), streetColour), 60) << "customer " << id;
  }
}

TEST_F(PastaStreetScreenshotTest, ADishCarriedToTheCustomerWhoOrderedIt) {
  WriteLevel(25, 150, 100, {"0,1,90,0,0"});
  Build();
  PlayUntilStarted();
  ASSERT_TRUE(WaitForCustomers(1));
  GameObject* customer = CharacterOf(0);
  ASSERT_NE(customer, nullptr);
  KitchenManager& k = *street.kitchen;

  // Pasta onto plate 0, red sauce into pan 0; once cooked, the sauce onto the plate.
  touch.Tap("Ingredient0_0");
  ASSERT_EQ(street.plateRecords[0]->ingredientIDs, std::vector<int>{0});
  touch.Tap("Ingredient1_Raw0");
  GameObject* sauce = k.fryingPan[0]->GetChild(0)->gameObject();
  for (int i = 0; i < 120 && sauce->name() != "Ingredient1_Cooked0"; ++i) Step(1, kFrame);
  ASSERT_EQ(sauce->name(), "Ingredient1_Cooked0");
  touch.Down("Ingredient1_Cooked0");
  touch.DragToWorld(FingerFor(k.slab[0]->position()));
  touch.Up();
  ASSERT_EQ(street.plateRecords[0]->productID, Products::ITEM_1) << "red pasta with red sauce";
  Step(4, kFrame);

  const engine::Image before = Shoot("pasta_street_before_carry");
  // Lift the dish and hold it over the customer.
  touch.Down("Plate0");
  ASSERT_TRUE(k.selectedObject) << "the plate's dish is in the hand";
  touch.DragToWorld(FingerFor(customer->transform()->position()));
  touch.Hold(2);
  const engine::Image carried = Shoot("pasta_street_dish_to_customer");

  GameObject* held = k.selectedObject.get();
  ASSERT_NE(held, nullptr);
  ASSERT_NE(held->GetComponent<ProductManager>(), nullptr);
  EXPECT_EQ(held->GetComponent<ProductManager>()->productID, Products::ITEM_1);
  EXPECT_NEAR(held->transform()->position().x, customer->transform()->position().x, 0.05f);
  EXPECT_NEAR(held->transform()->position().y, customer->transform()->position().y, 0.05f);
  EXPECT_FALSE(k.itemSelected->activeSelf()) << "the plate's own dish waits, hidden";
  EXPECT_TRUE(k.scaledObj.isScaleCustomer) << "the customer's order callout is enlarged";
  // The dish is drawn over the customer: most of its plate differs from the shot before.
  const engine::Vector2 dish{1.0f, 0.6f};
  EXPECT_GT(Changed(before, carried, held->transform()->position(), dish), 600);

  // Let go: the customer is served and the plate is free again.
  touch.Up();
  EXPECT_TRUE(street.customerHandler->customerDetails[0]->isServed);
  EXPECT_EQ(street.plateRecords[0]->productID, -1);
  EXPECT_FALSE(k.selectedObject);
}

// A new player's demo: the first customer's lesson over the kitchen, its
// message box and text drawn on top of the kitchen.
TEST_F(PastaStreetScreenshotTest, TheFirstLessonOverTheKitchen) {
  Global::isDemoLevelEnabled = true;  // as the program sets it when it has the demo scene
  ServerDataHandler::set_OpenDemoLevel(true);
  Global::set_isPastaOnBoardingDone(false);
  Global::set_isCoffeeOnBoardingDone(false);
  Global::set_isBurnedPastaOnBoardingDone(false);
  WriteLevel(0, 150, 60, {"0,1,120,0,0"});
  engine::LogCapture log;
  pastastreet::Options options;
  options.withTutorial = true;
  Build(options);
  PlayUntilStarted();
  ASSERT_NE(street.tutorial, nullptr);
  GameObject* message = street.tutorial->inGameOnBoardingObj(InGameBoardingIDs::firstCustomerCameMsg);
  ASSERT_NE(message, nullptr);
  for (int i = 0; i < 600 && !message->activeInHierarchy(); ++i) Step(1, kFrame);
  ASSERT_TRUE(message->activeInHierarchy()) << "the first customer's lesson";
  EXPECT_EQ(street.tutorial->currentBoardingID(), InGameBoardingIDs::firstCustomerCameMsg);
  const engine::ui::Text* text = message->transform()->Find("Text")->GetComponent<engine::ui::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), Localization::Get("onboardingNew31")) << "the demo's own first sentence";

  const engine::Image shot = Shoot("pasta_street_first_lesson");
  ASSERT_EQ(shot.width(), 1280);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  const auto* box = message->transform()->Find("Message Box")->gameObject()->GetComponent<engine::ui::RectTransform>();
  const engine::Rect r = viewtest::ImageRect(box);
  const engine::Color panel = viewkit::palette::kPanel;
  int painted = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
      const engine::Rgba p = shot.at(x, y);
      if (std::abs(p.r - viewtest::Channel(panel.r)) + std::abs(p.g - viewtest::Channel(panel.g)) +
              std::abs(p.b - viewtest::Channel(panel.b)) <
          30)
        ++painted;
    }
  EXPECT_GT(painted, static_cast<int>(r.width * r.height) / 3) << "the message box over the kitchen";
}

// A lesson over the kitchen as the player sees it: the guide beside the
// message, the message box with its sentence and the tapping hand, each drawn
// with its own art on top of the kitchen. Each figure is told apart by a shot
// of the same frame without it.
TEST_F(PastaStreetScreenshotTest, ALessonWithItsGuideMessageAndHandOverTheKitchen) {
  Global::isDemoLevelEnabled = true;
  ServerDataHandler::set_OpenDemoLevel(true);
  Global::set_isPastaOnBoardingDone(false);
  Global::set_isCoffeeOnBoardingDone(false);
  Global::set_isBurnedPastaOnBoardingDone(false);
  WriteLevel(0, 150, 60, {"0,1,120,0,0"});
  engine::LogCapture log;
  pastastreet::Options options;
  options.withTutorial = true;
  Build(options);
  PlayUntilStarted();
  OnBoarding* tutorial = street.tutorial;
  ASSERT_NE(tutorial, nullptr);
  GameObject* message = tutorial->inGameOnBoardingObj(InGameBoardingIDs::firstCustomerCameMsg);
  ASSERT_NE(message, nullptr);
  for (int i = 0; i < 600 && !message->activeInHierarchy(); ++i) Step(1, kFrame);
  ASSERT_TRUE(message->activeInHierarchy()) << "the first customer's lesson";
  // The lesson stays up while the player reads it.
  Step(4, kFrame);
  ASSERT_TRUE(message->activeInHierarchy());
  EXPECT_EQ(tutorial->currentBoardingID(), InGameBoardingIDs::firstCustomerCameMsg);

  GameObject* girl = tutorial->girlObject.get();
  GameObject* hand = tutorial->handTapObject.get();
  ASSERT_NE(girl, nullptr);
  ASSERT_NE(hand, nullptr);
  ASSERT_TRUE(girl->activeInHierarchy()) << "the guide stands by the message";
  ASSERT_TRUE(hand->activeInHierarchy()) << "the hand points at the customer";
  EXPECT_EQ(girl->transform()->parent(), message->transform());
  EXPECT_EQ(hand->GetComponentInParent<engine::ui::Canvas>(), message->GetComponentInParent<engine::ui::Canvas>())
      << "the hand is drawn on the lesson's own screen canvas, over its message";
  auto* girlImage = girl->GetComponent<engine::ui::Image>();
  auto* palm = hand->transform()->Find("Corrected Tapping Palm")->GetComponent<engine::ui::Image>();
  ASSERT_NE(girlImage, nullptr);
  ASSERT_NE(palm, nullptr);
  EXPECT_FALSE(girlImage->sprite()->isPlaceholder()) << "the guide's art is a packaged file";
  EXPECT_FALSE(palm->sprite()->isPlaceholder()) << "the hand's art is a packaged file";

  const engine::Image shot = Shoot("pasta_street_lesson_guide_message_hand");
  ASSERT_EQ(shot.width(), 1280);
  girl->SetActive(false);
  const engine::Image noGirl = Shoot("pasta_street_lesson_without_guide");
  girl->SetActive(true);
  hand->SetActive(false);
  const engine::Image noHand = Shoot("pasta_street_lesson_without_hand");
  hand->SetActive(true);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);

  // Pixels of an image rect that differ between two shots of the same frame.
  const auto changed = [](const engine::Image& a, const engine::Image& b, engine::Rect r) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        if (x < 0 || y < 0 || x >= a.width() || y >= a.height()) continue;
        if (Distance(a.at(x, y), b.at(x, y)) > 60) ++n;
      }
    return n;
  };
  const engine::Rect girlRect = viewtest::ImageRect(girlImage->rectTransform());
  const engine::Rect palmRect = viewtest::ImageRect(palm->rectTransform());
  ASSERT_GT(girlRect.width * girlRect.height, 1000.0f);
  ASSERT_GT(palmRect.width * palmRect.height, 300.0f);
  EXPECT_GT(changed(shot, noGirl, girlRect), static_cast<int>(girlRect.width * girlRect.height) / 4)
      << "the guide is drawn over the kitchen";
  EXPECT_GT(changed(shot, noHand, palmRect), static_cast<int>(palmRect.width * palmRect.height) / 5)
      << "the hand is drawn over the kitchen";
  // The message box under the sentence is drawn too.
  GameObject* box = message->transform()->Find("Message Box")->gameObject();
  box->SetActive(false);
  const engine::Image noBox = Shoot("pasta_street_lesson_without_box");
  box->SetActive(true);
  const engine::Rect boxRect = viewtest::ImageRect(box->GetComponent<engine::ui::RectTransform>());
  EXPECT_GT(changed(shot, noBox, boxRect), static_cast<int>(boxRect.width * boxRect.height) / 3)
      << "the message box is drawn over the kitchen";
}

}  // namespace
}  // namespace pastastreettest
