// The tutorial's drag hint drawn with its own art: aimed at a short and at a
// long drag (the length across the screen a burnt pan's way to the bin
// takes), its hand keeps its size, and only the trail between the hand and
// the arrow grows with the drag. Stretched as one picture, the hand grew as
// wide as the drag and covered the piece it starts from.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/tutorial/TutorialView.h"
#include "scenes/viewkit/ViewKit.h"
#include "support/ViewTestSupport.h"

namespace {

class TutorialDragHintTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::Sprites::SetFolder(TARVELLO_SPRITES_DIR);
    tutorial = tutorialscene::BuildTutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tutorial->dragAnimator, nullptr);
  }
  void TearDown() override {
    engine::Sprites::SetFolder("");
    ViewTest::TearDown();
  }

  // The hint laid from the screen's left third, `length` canvas units long,
  // and drawn.
  engine::Image Laid(float length) {
    engine::GameObject* art = tutorial->dragAnimator->gameObject();
    engine::GameObject* holder = engine::ParentOf(art);
    holder->SetActive(true);
    auto* rect = engine::ui::RectTransform::Of(art);
    rect->set_pivot({0, 0.5f});
    rect->set_anchoredPosition({0, 0});
    rect->set_sizeDelta({length, rect->sizeDelta().y});
    engine::ui::RectTransform::Of(holder)->set_anchoredPosition({-500, 0});
    Step();
    engine::Image frame(engine::Screen::width(), engine::Screen::height());
    engine::RenderPipeline::Render(frame);
    return frame;
  }
  // The pixels drawn in the hand's colour, laid as a step aims it.
  int HandPixels(float length) {
    const engine::Image frame = Laid(length);
    int hand = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        const engine::Rgba p = frame.at(x, y);
        if (std::abs(p.r - 242) + std::abs(p.g - 201) + std::abs(p.b - 160) < 24) ++hand;
      }
    return hand;
  }

  OnBoarding* tutorial = nullptr;
};

TEST_F(TutorialDragHintTest, TheHandKeepsItsSizeWhateverTheLengthOfTheDrag) {
  const int atItsOwnSize = HandPixels(300);
  ASSERT_GT(atItsOwnSize, 1000) << "the hint's hand was not drawn";
  struct Case {
    const char* what;
    float length;
  };
  for (const Case c : {Case{"a plate to a customer", 450}, Case{"a burnt pan to the bin", 950}}) {
    SCOPED_TRACE(c.what);
    const int drawn = HandPixels(c.length);
    EXPECT_GT(drawn, atItsOwnSize * 9 / 10);
    EXPECT_LT(drawn, atItsOwnSize * 11 / 10) << "the hand grows with the drag";
  }
}

// The hint is laid by the marks of its finger tip and its arrow's tip (the
// program puts them on the drag's source and target, and the bot reads
// them): they lie on what the art draws there, at any length. Laid by its
// edges, the hand stood 50 to 60 px beside the piece the drag starts from.
TEST_F(TutorialDragHintTest, ItsTipMarksLieOnTheDrawnFingerAndArrow) {
  engine::GameObject* art = tutorial->dragAnimator->gameObject();
  // The colours near a mark, a few pixels around it on the screen.
  auto near = [](const engine::Image& frame, engine::GameObject* mark, const engine::Rgba& colour) {
    const engine::Vector3 at = mark->transform()->position();
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int x = static_cast<int>(at.x) + dx, row = frame.height() - 1 - (static_cast<int>(at.y) + dy);
        if (x < 0 || row < 0 || x >= frame.width() || row >= frame.height()) continue;
        const engine::Rgba p = frame.at(x, row);
        if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) < 24) return true;
      }
    return false;
  };
  const engine::Rgba skin{242, 201, 160, 255}, ink{43, 33, 24, 255};
  for (const float length : {300.0f, 950.0f}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(length)) + " units long");
    const engine::Image frame = Laid(length);
    engine::GameObject* start = engine::GameObject::Find("DragHolder/DragHint/HintStart");
    engine::GameObject* end = engine::GameObject::Find("DragHolder/DragHint/HintEnd");
    ASSERT_TRUE(start && end) << "the hint carries no tip marks";
    EXPECT_TRUE(near(frame, start, skin)) << "the finger tip is not drawn at its mark";
    EXPECT_TRUE(near(frame, end, ink)) << "the arrow's tip is not drawn at its mark";
    // The art's edges, where the hint used to be laid, are drawn nothing like it.
    EXPECT_FALSE(near(frame, art, skin));
  }
}

// Each level's lesson screen is built again: a later one's hint starts at
// rest, whatever the hint of an earlier one played.
TEST_F(TutorialDragHintTest, ALaterLessonScreensHintStartsAtRestWhateverAnEarlierOnePlayed) {
  engine::Animator* first = tutorial->dragAnimator.get();
  engine::ParentOf(first->gameObject())->SetActive(true);
  Step();
  const std::vector<std::string> triggers = OnBoarding::DragHintTriggers();
  ASSERT_FALSE(triggers.empty());
  first->SetTrigger(triggers.back());
  Step();
  ASSERT_TRUE(first->IsInState(0, triggers.back()));

  // The lessons have one screen at a time: the earlier one goes with its level.
  engine::DestroyImmediate(tutorial->gameObject());
  tutorial = nullptr;
  OnBoarding* later = tutorialscene::BuildTutorial();
  engine::Animator* second = later->dragAnimator.get();
  engine::ParentOf(second->gameObject())->SetActive(true);
  Step();
  EXPECT_TRUE(second->IsInState(0, "Drag"));
  // Every hint's trigger still leads to its own state on the later screen.
  for (const std::string& trigger : {triggers.front(), triggers.back()}) {
    second->SetTrigger(trigger);
    Step();
    EXPECT_TRUE(second->IsInState(0, trigger)) << trigger;
  }
}

// A trigger controller is the one its name, entry state and triggers make:
// asked for again with the same three it is the same, and with any of them
// other it has that one's states.
TEST(TriggerControllers, EachNameEntryAndTriggersHaveTheirOwn) {
  struct Case {
    const char* what;
    std::string name, entry;
    std::vector<std::string> triggers;
  };
  const Case cases[] = {
      {"the first", "Hint", "Idle", {"Tap", "Drag"}},
      {"another name", "Hand", "Idle", {"Tap", "Drag"}},
      {"another entry state", "Hint", "Rest", {"Tap", "Drag"}},
      {"one trigger fewer", "Hint", "Idle", {"Tap"}},
      {"one trigger more", "Hint", "Idle", {"Tap", "Drag", "Hold"}},
      {"the triggers in another order", "Hint", "Idle", {"Drag", "Tap"}},
      {"no trigger", "Hint", "Idle", {}},
  };
  std::vector<engine::AnimatorControllerPtr> made;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::AnimatorControllerPtr controller = viewkit::TriggerController(c.name, c.entry, c.triggers);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(viewkit::TriggerController(c.name, c.entry, c.triggers), controller);
    for (const engine::AnimatorControllerPtr& other : made) EXPECT_NE(other, controller);
    made.push_back(controller);
    EXPECT_EQ(controller->name, c.name);
    ASSERT_EQ(controller->layers.size(), 1u);
    const engine::AnimatorControllerLayer& layer = controller->layers[0];
    ASSERT_EQ(layer.states.size(), c.triggers.size() + 1);
    EXPECT_EQ(layer.states[0].name, c.entry);
    ASSERT_EQ(controller->parameters.size(), c.triggers.size());
    for (size_t i = 0; i < c.triggers.size(); ++i) {
      EXPECT_EQ(layer.states[i + 1].name, c.triggers[i]);
      EXPECT_EQ(controller->parameters[i].name, c.triggers[i]);
    }
  }
}

}  // namespace
