// Where SetHandTapPosition puts the hands for a step: the serving steps by
// the tap switch, the HUD and screen steps, the steps whose screen or kitchen
// is not in the game yet, and the default rule, on the hands fixture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/UpgradeScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/levelmap/LevelDetails.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/tutorial/HandsFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using ID = InGameBoardingIDs;
using tutorialhands::HandsTest;
using tutorialhands::StepId;

// The pasta street's serving steps point at what they name, which the hands
// fixture has none of: with tap serving their hand does not show at all,
// rather than beside the message. The pizza-serve steps off the pizza street
// still point from their message.
TEST_F(HandsTest, TheServingStepsPointFromTheirMessageOnlyWhileTapServingIsOn) {
  struct Case {
    int step;
    Vector2 anchored;
    bool named;  // aimed at what the step names: hidden while it is missing
  };
  const Case cases[] = {
      {8, {}, true},
      {9, {}, true},
      {13, {}, true},
      {14, {}, true},
      {29, {}, true},
      {30, {}, true},
      // Off the pizza street the pizza-serve steps use the message.
      {98, {39.5f, -140.9f}, false},
      {120, {39.5f, -140.9f}, false},
  };
  for (bool tapOn : {true, false}) {
    tap->on = tapOn;
    for (const Case& c : cases) {
      const ID id = StepId(c.step);
      GameObject* message = Message(id);
      GameObject* parkedAt = GameObject::Create("Elsewhere", canvas->transform());
      hand->transform()->SetParent(parkedAt->transform());
      hand->SetActive(!tapOn);
      Ripple()->SetActive(!tapOn);
      tutorial->SetHandTapPosition(id);
      SCOPED_TRACE("step " + std::to_string(c.step) + (tapOn ? " tap" : " drag"));
      if (!tapOn) {
        EXPECT_FALSE(hand->activeSelf()) << "drag serving is taught by the drag hint";
        EXPECT_FALSE(Ripple()->activeSelf());
        EXPECT_EQ(hand->transform()->parent(), parkedAt->transform());
        continue;
      }
      if (c.named) {
        EXPECT_FALSE(hand->activeInHierarchy()) << "nothing the step names is here";
        continue;
      }
      EXPECT_EQ(hand->transform()->parent(), message->transform());
      EXPECT_EQ(RectTransform::Of(hand)->anchoredPosition(), c.anchored);
      EXPECT_EQ(hand->transform()->localScale(), (Vector3{0.53066f, 0.53066f, 0.424528f}));
      EXPECT_EQ(LiftOf(hand), kHandLift);
      EXPECT_TRUE(hand->activeSelf());
      EXPECT_TRUE(Ripple()->activeSelf());
    }
  }
}

TEST_F(HandsTest, EveryPlacementStartsWithTheSecondHandHidden) {
  for (int street : {0, 2, 14}) {
    Global::cityID = street;
    hand2->SetActive(true);
    hourGlass2->SetActive(true);
    GameObject* ripple2 = hand2->transform()->Find("Corrected Tapping Palm/Tap With Ripple")->gameObject();
    ripple2->SetActive(false);
    tutorial->SetHandTapPosition(ID::defaultID);
    SCOPED_TRACE("street " + std::to_string(street));
    EXPECT_FALSE(hand2->activeSelf());
    // The pasta, pizza and space streets also put the second hour glass away.
    EXPECT_EQ(hourGlass2->activeSelf(), street == 2);
    // The pasta and space streets make the second hand's ripple ready.
    EXPECT_EQ(ripple2->activeSelf(), street != 2);
  }
}

TEST_F(HandsTest, TheChickenWingsStepOffThePizzaStreetOnlyRunsTheOpening) {
  GameObject* message = Message(ID::chickenWingsCookingMsg);
  hand->transform()->SetParent(message->transform());
  hand->SetActive(true);
  hourGlass2->SetActive(true);
  tutorial->SetHandTapPosition(ID::chickenWingsCookingMsg);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), message->transform());
  EXPECT_TRUE(hourGlass2->activeSelf()) << "not a default-rule step";
}

TEST_F(HandsTest, TheHudStepsPointAtTheirIcons) {
  GameObject* questIcon = GameObject::Create("Trophy", canvas->transform());
  GameObject* questsOpener = GameObject::Create("Daily Quest Opener", canvas->transform());
  GameObject* chefIcon = GameObject::Create("Super Chef Icon", canvas->transform());
  GameObject* pastry = GameObject::Create("Super Tasty Pastry", canvas->transform());
  GameObject* noBurn = GameObject::Create("No Burn", canvas->transform());
  tutorial->dailyQuestIconObject = questIcon;
  tutorial->dailyQuestOpenerObject = questsOpener;
  tutorial->superChefIconObject = chefIcon;
  tutorial->superTastyPastryObject = pastry;
  tutorial->pelbinEventNoBurnObject = noBurn;

  struct Case {
    ID step;
    GameObject* parent;
    bool shown;
    int lift;
  };
  const Case cases[] = {
      // The daily-quest lessons on the quests screen's opener, not on the
      // trophy, which opens the achievements screen.
      {ID::dailyQuestEnable, questsOpener, false, kHandLift},
      {ID::achievementTapOnMissionBtn, questIcon, false, kHandLift},  // without the HUD column
      {ID::dailyQuestClaimEnable, questsOpener, false, kHandLift},
      {ID::dailyQuestGrandRewardClaimOpen, questsOpener, false, kHandLift},
      {ID::superChefIntro, chefIcon, false, kMenuLift},
      {ID::superChefVedazaPastryIntro, pastry, true, kHandLift},
      {ID::pelbinNoBurnIntro, noBurn, true, kHandLift},
  };
  for (const Case& c : cases) {
    hand->SetActive(false);
    tutorial->SetHandTapPosition(c.step);
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    EXPECT_EQ(hand->transform()->parent(), c.parent->transform());
    EXPECT_EQ(hand->activeSelf(), c.shown);
    EXPECT_EQ(LiftOf(hand), c.lift);
  }
  tutorial->SetHandTapPosition(ID::dailyQuestEnable);
  EXPECT_EQ(RectTransform::Of(hand)->anchoredPosition(), (Vector2{-108.5f, -55}));
  tutorial->SetHandTapPosition(ID::superChefIntro);
  EXPECT_EQ(hand->transform()->localPosition(), (Vector3{75, -45, 0}));
  tutorial->SetHandTapPosition(ID::pelbinNoBurnIntro);
  EXPECT_EQ(hand->transform()->localPosition(), (Vector3{212.97f, -48.82f, 0}));
  EXPECT_EQ(hand->transform()->localScale(), (Vector3{0.5f, 0.5f, 1}));
}

// The exterior lesson's hand points at the screen's first item card, drawn
// above the screen and the lesson's own row.
TEST_F(HandsTest, SelectingAnExteriorItemPointsAtTheFirstItemCard) {
  class ExteriorScreen : public contracts::UpgradeScreens {
   public:
    engine::GameObject* exteriorFirstItemCard() override { return card; }
    GameObject* card = nullptr;
  };
  auto screen = std::make_shared<ExteriorScreen>();
  screen->card = GameObject::Create("Item_1", canvas->transform());
  RectTransform::Ensure(screen->card);
  engine().SetService<contracts::UpgradeScreens>(screen);
  hand->SetActive(false);
  tutorial->SetHandTapPosition(ID::selectAnExteriorItem);
  EXPECT_EQ(hand->transform()->parent(), screen->card->transform());
  EXPECT_EQ(hand->transform()->localPosition(), (Vector3{46.51f, -46.76f, 0}));
  EXPECT_EQ(hand->transform()->localScale(), (Vector3{0.5f, 0.5f, 0}));
  EXPECT_TRUE(hand->activeSelf());
  auto* lift = hand->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(lift, nullptr);
  EXPECT_TRUE(lift->overrideSorting());
  EXPECT_EQ(lift->sortingOrder(), kMenuLift);
}

// The menu lessons that name a button put the hand's finger tip on it,
// wherever the button lies on the screen: the achievement lesson's claim step
// on the claim button of the achievements tab's first row. The decor screen's
// welcome ("Buy a decoration for your truck.") names no button and its tap
// anywhere buys nothing: it shows no hand, where one on the first card, over
// the card's price, pointed at a purchase the tap did not make.
TEST_F(HandsTest, TheMenuStepsPutTheFingerTipOnTheButtonTheyName) {
  class Screens : public contracts::Achievements, public contracts::UpgradeScreens {
   public:
    engine::GameObject* achievementClaimButton(int row) override { return row == 0 ? claim : nullptr; }
    engine::GameObject* exteriorFirstItemCard() override { return card; }
    GameObject* claim = nullptr;
    GameObject* card = nullptr;
  };
  auto screens = std::make_shared<Screens>();
  screens->claim = GameObject::Create("ClaimButton", canvas->transform());
  RectTransform::Ensure(screens->claim)->set_sizeDelta({130, 52});
  screens->card = GameObject::Create("Item_1", canvas->transform());
  RectTransform::Ensure(screens->card)->set_sizeDelta({220, 260});
  engine().SetService<contracts::Achievements>(std::shared_ptr<contracts::Achievements>(screens, screens.get()));
  engine().SetService<contracts::UpgradeScreens>(std::shared_ptr<contracts::UpgradeScreens>(screens, screens.get()));
  // The scene's hand: its finger tip (the ripple) off the hand's middle.
  GameObject* palm = hand->transform()->Find("Corrected Tapping Palm")->gameObject();
  RectTransform::Ensure(palm)->set_sizeDelta({90, 110});
  auto* tipRect = RectTransform::Ensure(palm->transform()->Find("Tap With Ripple")->gameObject());
  tipRect->set_sizeDelta({70, 70});
  tipRect->set_anchoredPosition({-14, 40});

  const std::pair<ID, GameObject*> cases[] = {{ID::achievementClaimBtn, screens->claim}};
  for (const auto& [step, button] : cases) {
    RectTransform::Ensure(Message(step))->set_sizeDelta({1280, 720});
    for (Vector2 at : {Vector2{440, 120}, Vector2{-300, -200}}) {
      SCOPED_TRACE(InGameBoarding::ToString(step) + " at " + testing::PrintToString(at.x) + "," +
                   testing::PrintToString(at.y));
      RectTransform::Of(button)->set_anchoredPosition(at);
      hand->SetActive(false);
      tutorial->SetHandTapPosition(step);
      const engine::Rect rect = engine::ui::RectTransformUtility::ScreenBounds(RectTransform::Of(button), nullptr);
      const engine::Rect tip = engine::ui::RectTransformUtility::ScreenBounds(tipRect, nullptr);
      EXPECT_TRUE(hand->activeInHierarchy());
      EXPECT_TRUE(rect.Contains(tip.center())) << "the finger tip " << tip.center().x << "," << tip.center().y;
    }
  }
  RectTransform::Ensure(Message(ID::buyExteriorUpgrades))->set_sizeDelta({1280, 720});
  hand->SetActive(true);
  tutorial->SetHandTapPosition(ID::buyExteriorUpgrades);
  EXPECT_FALSE(hand->activeInHierarchy()) << "the decor screen's welcome points at a card";
}

// A step whose target is not in the scene (an icon not set, a screen or a
// street kitchen the game does not have yet) leaves the hand alone and says so.
TEST_F(HandsTest, AMissingTargetLeavesTheHandWhereItIsWithALogLine) {
  GameObject* message = Message(ID::tapOnPastaMsg);
  hand->transform()->SetParent(message->transform());
  hand->SetActive(true);
  struct Case {
    ID step;
    int street = 0;
  };
  // The space street's step on its own street, its kitchen not in this scene.
  const Case steps[] = {{ID::dailyQuestEnable},     {ID::streakEventTapOnIcon},   {ID::superChefVedazaPastryIntro},
                        {ID::achievementClaimBtn},  {ID::selectAnExteriorItem},   {ID::tapOnInfoButtonPartyBus},
                        {ID::superChefTicketpress}, {ID::brazilStreetTapOnBroth}, {ID::donutTapOnDonutHolesMachine},
                        {ID::tapOnStarSteak, 14},   {ID::LevelSelectionTapLevel2}};
  for (const auto& [step, street] : steps) {
    Global::cityID = street;
    engine::LogCapture log;
    tutorial->SetHandTapPosition(step);
    SCOPED_TRACE(InGameBoarding::ToString(step));
    EXPECT_EQ(hand->transform()->parent(), message->transform());
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(log.Contains(InGameBoarding::ToString(step)));
  }
}

TEST_F(HandsTest, WithoutAMainHandTheMessagePlacementsDoNothing) {
  tap->on = true;
  tutorial->handTapObject = nullptr;
  Message(ID::pastaReadyToServeMsg);
  engine::LogCapture log;
  for (ID step : {ID::pastaReadyToServeMsg, ID::dropPastaHereMsg, ID::garlicBreadReadyMsg, ID::superChefTapTap,
                  ID::youCanServeCheeseCake, ID::roundPizzaIsDoneBakingMsg})
    tutorial->SetHandTapPosition(step);
  Step(8);
  EXPECT_TRUE(log.Contains("pastaReadyToServeMsg"));
}

TEST_F(HandsTest, TheLevelMapStepsLayTheirOverlayOnTheTruckOfTheLevel) {
  LevelSelection::ResetForTests();
  GameObject* map = GameObject::Create("LevelSelection", canvas->transform());
  auto* levels = map->AddComponent<LevelSelection>();
  std::vector<GameObject*> places;
  for (int i = 0; i < 2; ++i) {
    GameObject* place = GameObject::Create("Level" + std::to_string(i + 1), map->transform());
    LevelDetails details;
    details.truckObj = GameObject::Create("Truck", place->transform());
    levels->levelDetails.push_back(details);
    places.push_back(place);
  }
  GameObject* first = GameObject::Create("Level 1 Overlay", canvas->transform());
  GameObject* second = GameObject::Create("Level 2 Overlay", canvas->transform());
  first->transform()->set_localScale({3, 3, 3});
  tutorial->onBoardingLevelSelectionCity1Level1Button = first;
  tutorial->onBoardingLevelSelectionCity1Level2Button = second;

  for (ID step : {ID::LevelSelectionTapLevel1Again, ID::LevelSelectionTapLevel2}) {
    const bool isFirst = step == ID::LevelSelectionTapLevel1Again;
    GameObject* overlay = isFirst ? first : second;
    hand->SetActive(false);
    tutorial->SetHandTapPosition(step);
    SCOPED_TRACE(InGameBoarding::ToString(step));
    EXPECT_EQ(overlay->transform()->parent(), places[isFirst ? 0 : 1]->transform());
    EXPECT_EQ(overlay->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(overlay->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(hand->transform()->parent(), overlay->transform());
    EXPECT_EQ(hand->transform()->localPosition(), (Vector3{-53, -55.01f, 0}));
    EXPECT_EQ(hand->transform()->localScale(), (Vector3{-0.5f, 0.5f, 0}));
    EXPECT_TRUE(hand->activeSelf());
  }
  LevelSelection::ResetForTests();
}

TEST_F(HandsTest, TheCookbookIconIsSwitchedOnForTheCookbookLesson) {
  GameObject* icon = GameObject::Create("Cookbook", canvas->transform());
  icon->SetActive(false);
  tutorial->CookbookIconforOnboarding = icon;
  tutorial->EnableCookbookIcon();
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_TRUE(tutorial->cookbookIconEnbled);
}

}  // namespace
