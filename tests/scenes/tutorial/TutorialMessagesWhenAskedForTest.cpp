// A street level's tutorial makes a step's message the first time it is
// asked for: what it makes then is the message the scene would have made
// with it, laid among the others in step order, made once, and a step the
// tutorial only asks about ("is it shown?") makes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/TutorialSteps.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/tutorial/TutorialView.h"
#include "state/global/Global.h"
#include "support/ViewTestSupport.h"

namespace tutorialmessagestest {
namespace {

using engine::GameObject;
using Id = InGameBoardingIDs;

std::string StepName(int id) { return InGameBoarding::ToString(static_cast<Id>(id)); }

// A message as a player and the tutorial see it: each object's place in the
// tree, its name, whether it shows, and for each part the text key, the
// touch it takes and the place it stands.
std::vector<std::string> Outline(GameObject* go, const std::string& indent = "") {
  std::vector<std::string> out;
  std::string line = indent + go->name() + (go->activeSelf() ? " shown" : " hidden");
  if (auto* localised = go->GetComponent<UiLocalize>()) line += " key=" + localised->key;
  if (auto* image = go->GetComponent<engine::ui::Image>())
    line += image->raycastTarget() ? " takes touches" : " lets touches through";
  const engine::Vector3 at = go->transform()->localPosition();
  line += " at " + std::to_string(at.x) + "," + std::to_string(at.y);
  out.push_back(line);
  for (int i = 0; i < go->transform()->childCount(); ++i)
    for (const std::string& child : Outline(go->transform()->GetChild(i)->gameObject(), indent + "  "))
      out.push_back(child);
  return out;
}

int ObjectsUnder(GameObject* go) {
  int n = 1;
  for (int i = 0; i < go->transform()->childCount(); ++i) n += ObjectsUnder(go->transform()->GetChild(i)->gameObject());
  return n;
}

class TutorialMessagesWhenAskedForTest : public viewtest::ViewTest {
 protected:
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    engine::Time::set_timeScale(1.0f);
    ViewTest::TearDown();
  }
  static GameObject* Messages(OnBoarding* tutorial) {
    return tutorial->gameObject()->transform()->Find("Messages")->gameObject();
  }
};

TEST_F(TutorialMessagesWhenAskedForTest, EachStepsMessageIsTheSceneMadeOneInStepOrderMadeOnce) {
  OnBoarding* withScene = tutorialscene::BuildTutorial();
  OnBoarding* whenAsked = tutorialscene::BuildTutorial(tutorialscene::Messages::MadeWhenAskedFor);
  ASSERT_NE(withScene, nullptr);
  ASSERT_NE(whenAsked, nullptr);
  EXPECT_EQ(Messages(whenAsked)->transform()->childCount(), 0) << "nothing made before it is asked for";
  EXPECT_GT(Messages(withScene)->transform()->childCount(), 300);

  // Asked for from the last step to the first: each is made where the scene
  // would have it, whatever the order of asking.
  int made = 0;
  for (int id = InGameBoarding::kCount - 1; id >= 0; --id) {
    SCOPED_TRACE(StepName(id));
    GameObject* expected = withScene->inGameOnBoardingObj(static_cast<Id>(id));
    const int before = ObjectsUnder(Messages(whenAsked));
    GameObject* message = whenAsked->inGameOnBoardingObj(static_cast<Id>(id));
    if (!expected) {
      EXPECT_EQ(message, nullptr);
      EXPECT_EQ(ObjectsUnder(Messages(whenAsked)), before) << "a step without a message makes nothing";
      continue;
    }
    ASSERT_NE(message, nullptr);
    ++made;
    EXPECT_EQ(Outline(message), Outline(expected));
    EXPECT_EQ(message->transform()->parent(), Messages(whenAsked)->transform());
    EXPECT_EQ(whenAsked->inGameOnBoardingObj(static_cast<Id>(id)), message) << "made once";
    EXPECT_EQ(ObjectsUnder(Messages(whenAsked)), before + ObjectsUnder(expected)) << "made once";
  }
  EXPECT_GT(made, 300);
  ASSERT_EQ(Messages(whenAsked)->transform()->childCount(), Messages(withScene)->transform()->childCount());
  for (int i = 0; i < Messages(withScene)->transform()->childCount(); ++i)
    EXPECT_EQ(Messages(whenAsked)->transform()->GetChild(i)->gameObject()->name(),
              Messages(withScene)->transform()->GetChild(i)->gameObject()->name())
        << "place " << i;
}

TEST_F(TutorialMessagesWhenAskedForTest, AskingWhetherAStepShowsMakesNothingAndShowingOneMakesItsMessageAlone) {
  OnBoarding* tutorial = tutorialscene::BuildTutorial(tutorialscene::Messages::MadeWhenAskedFor);
  ASSERT_NE(tutorial, nullptr);
  for (Id id : {Id::levelUpMsg1, Id::levelUpMsg2, Id::tapOnStarSteak}) EXPECT_FALSE(tutorial->IsStepObjectShown(id));
  EXPECT_EQ(Messages(tutorial)->transform()->childCount(), 0);

  // A timed lesson shows its message, then the next step's, as it would
  // with every message made.
  tutorial->DisplayInGameOnBoarding(Id::levelUpMsg1);
  EXPECT_TRUE(tutorial->IsStepObjectShown(Id::levelUpMsg1));
  EXPECT_EQ(Messages(tutorial)->transform()->childCount(), 1);
  Global::isTapped = true;
  const float frame = 0.125f;
  Step(static_cast<int>(tutorial->onBoardingWaitTime / frame) + 2, frame);
  EXPECT_FALSE(tutorial->IsStepObjectShown(Id::levelUpMsg1));
  ASSERT_EQ(tutorial->currentBoardingID(), Id::levelUpMsg2);
  EXPECT_TRUE(tutorial->IsStepObjectShown(Id::levelUpMsg2));
  EXPECT_EQ(Messages(tutorial)->transform()->childCount(), 2);

  // A message destroyed stays gone, as one made with the scene would: the
  // step is passed over, not shown with a new one.
  engine::DestroyImmediate(tutorial->inGameOnBoardingObj(Id::levelUpMsg1));
  EXPECT_EQ(tutorial->inGameOnBoardingObj(Id::levelUpMsg1), nullptr);
  EXPECT_EQ(Messages(tutorial)->transform()->childCount(), 1);
  // One made after it, of an earlier step, lies first among those left.
  ASSERT_NE(tutorial->inGameOnBoardingObj(Id::sauceBurnedMsg), nullptr);
  EXPECT_EQ(Messages(tutorial)->transform()->GetChild(0)->gameObject(),
            tutorial->inGameOnBoardingObj(Id::sauceBurnedMsg));
}

}  // namespace
}  // namespace tutorialmessagestest
