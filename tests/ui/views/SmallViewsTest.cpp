// The counting number label and the flight to a customer, on the manual
// clock; the tutorial overlay preview; the small display components.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/views/CharacterViews.h"
#include "ui/views/DisplayViews.h"
#include "ui/views/FTUETesting.h"
#include "ui/views/SmallViews.h"
#include "ui/views/ViewsTest.h"

namespace views_test {
namespace {

using Corvane::Tarvello::Utilities::NumberAnimator;
using engine::GameObject;
using engine::Vector3;

// Runs small view components on a manual clock, where each Step advances a chosen number of frames
// of a chosen length, so that counts, flights and delays can be checked frame by frame. Results
// are read from callbacks, recording event handlers, labels and the log. The tween system and the
// localisation table are shared by the process, so the fixture resets them after each test, once
// the engine and its objects are gone. The overlay preview has a fixture of its own, built on this
// one, which lays out a character and two masks.
class SmallViewsTest : public ViewsTest {
 protected:
  void TearDown() override {
    // Destroyed first, so objects that still hold tweens or localised text go before the shared
    // state they use is reset.
    engine_.reset();
    engine::DOTween::ResetForTests();
    Localization::ResetForTests();
    ViewsTest::TearDown();
  }
};

// The untouched duration behaves as one second: from 200 to 1000 each quarter adds 800 / 4 = 200.
// The start value itself is not reported, and the last call carries the exact end value.
TEST_F(SmallViewsTest, NumberAnimatorCountsOverItsDurationInGameTime) {
  auto* counter = GameObject::Create("Counter")->AddComponent<NumberAnimator>();
  counter->ease = engine::Ease::Linear;
  std::vector<uint64_t> seen;
  counter->AnimateCount(200, 1000, [&](uint64_t v) { seen.push_back(v); });
  Step(4, 0.25f);
  EXPECT_EQ(seen, (std::vector<uint64_t>{400, 600, 800, 1000}));

  seen.clear();
  counter->duration = 0.5f;
  // The values are unsigned, so this also covers an end below the start: halfway from 1000 to 0 is
  // 500, not a wrapped number. The third frame must add no call.
  counter->AnimateCount(1000, 0, [&](uint64_t v) { seen.push_back(v); });
  Step(3, 0.25f);
  EXPECT_EQ(seen, (std::vector<uint64_t>{500, 0})) << "counting down, and nothing after the end";

  // Paused game: the count waits.
  seen.clear();
  counter->AnimateCount(0, 10, [&](uint64_t v) { seen.push_back(v); });
  engine::Time::set_timeScale(0);
  Step(2, 0.25f);
  // Either no call or calls with 0 are accepted here; what matters is that the count does not
  // advance while time stands still.
  for (uint64_t v : seen) EXPECT_EQ(v, 0u) << "at most the start value shows";
  engine::Time::set_timeScale(1);
  // The duration is still 0.5 from above, so one second is more than enough to reach 10.
  Step(4, 0.25f);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 10u);
}

TEST_F(SmallViewsTest, AnimateWritesTheLabelAndStopsWithItsObject) {
  auto controller = engine::AnimatorController::FromJson(R"({
    "parameters": [ {"name": "Activation", "type": "Trigger"} ],
    "layers": [ {"name": "Base Layer", "defaultState": "Idle", "states": [ {"name": "Idle", "length": 1} ]} ]
  })");
  GameObject* popup = GameObject::Create("Reward");
  auto* animator = popup->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  // The label is a child of the popup that carries the animator, so Animate has to look up the
  // hierarchy to fire the trigger.
  GameObject* labelObject = GameObject::Create("Amount", popup->transform());
  auto* label = labelObject->AddComponent<engine::ui::Text>();
  auto* counter = labelObject->AddComponent<NumberAnimator>();
  counter->ease = engine::Ease::Linear;
  counter->toVal = 40;
  counter->Animate();
  EXPECT_TRUE(animator->GetBool("Activation")) << "the parent's animator starts the reveal";
  // Half of the one-second default, so the count from 0 to 40 stands at 20.
  Step(2, 0.25f);
  EXPECT_EQ(label->text(), "20");

  // Destroying the popup takes the child label with it halfway through the count; a tween left
  // alive would go on writing to a label that is gone.
  engine::Destroy(popup);
  Step(4, 0.25f);  // the tween dies with the label's object
  EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

// Records the call together with the target's name. The prefix differs from the other handler's,
// so the expected strings also tell which of the two was asked.
struct PelbinBlast : contracts::PelbinEvent {
  std::vector<std::string> calls;
  void PlayCustomerBlastParticle(engine::Transform* target) override { calls.push_back("pelbin " + target->name()); }
};
struct SuperChefBlast : contracts::SuperChef {
  std::vector<std::string> calls;
  void PlayCustomerBlastParticle(engine::Transform* target) override { calls.push_back("superchef " + target->name()); }
};

// Records where its object is in the middle of each frame, and when the blast came.
class PositionRecorder : public engine::Behaviour {
  TRV_COMPONENT(PositionRecorder, "PositionRecorder")
 public:
  // Points to a vector owned by the test; it has to be set before the first LateUpdate, which uses
  // it unchecked.
  std::vector<float>* xs = nullptr;
  void LateUpdate() override { xs->push_back(transform()->position().x); }
};

// The customer is 3 units away, two steps of 1.5. The first step is taken on starting, so the
// first frame records 1.5; the second comes at that frame's end, after LateUpdate, so 3.0 is
// recorded only in the next frame, and the blast follows in that frame as well.
TEST_F(SmallViewsTest, TrailFliesOneAndAHalfUnitsAStepThenBlastsAndGoes) {
  auto pelbin = Install<contracts::PelbinEvent, PelbinBlast>();
  auto superChef = Install<contracts::SuperChef, SuperChefBlast>();
  GameObject* customer = GameObject::Create("Customer");
  customer->transform()->set_position({3, 0, 0});
  // Under a moved parent the flight still lands on the customer.
  GameObject* effects = GameObject::Create("Effects");
  // The offset would show if the flight mixed up local and world positions.
  effects->transform()->set_position({0, -2, 0});
  GameObject* go = GameObject::Create("Trail", effects->transform());
  go->transform()->set_position({0, 0, 0});
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->set_gravityScale(0);
  std::vector<float> xs;
  go->AddComponent<PositionRecorder>()->xs = &xs;
  auto* trail = go->AddComponent<TrailMovement>();
  trail->targetTransform = customer->transform();
  // The reference turns false once the object is destroyed, so it can be tested after the trail
  // has removed itself.
  const engine::Ref<GameObject> alive = go;

  // The first step comes as it starts, the later ones at the ends of frames.
  Step(1, 0.125f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_TRUE(superChef->calls.empty());
  Step(1, 0.125f);
  EXPECT_EQ(xs, (std::vector<float>{1.5f, 3.0f}));
  EXPECT_EQ(superChef->calls, std::vector<std::string>{"superchef Customer"}) << "played once it is there";
  EXPECT_TRUE(pelbin->calls.empty());
  // The removal delay of 0.5 s is four frames of 0.125 s: three leave the object alive, the fourth
  // removes it.
  Step(3, 0.125f);
  EXPECT_TRUE(alive) << "removed half a second later, not before";
  Step(1, 0.125f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(superChef->calls.size(), 1u);

  // This flag alone moves the blast from the SuperChef handler to the Pelbin one.
  Global::isPelbinEventGameMode = true;
  GameObject* second = GameObject::Create("Trail2");
  second->transform()->set_position({3, 0, 0});  // already there
  second->AddComponent<TrailMovement>()->targetTransform = customer->transform();
  Step(1, 0.125f);
  EXPECT_EQ(pelbin->calls, std::vector<std::string>{"pelbin Customer"});

  GameObject* lost = GameObject::Create("Trail3");
  lost->AddComponent<TrailMovement>();  // no target: nothing to fly to, nothing played
  Step(1, 0.125f);
  // One call from each of the two flights before; the trail without a target must add none.
  EXPECT_EQ(pelbin->calls.size() + superChef->calls.size(), 2u);
}

// Builds a canvas with an animated character and two masks, all created active and each mask 10 by
// 10, so a test can tell what a preview entry has changed from what it left alone. The skeleton
// data holds just the two animations that the tests name.
class FtuePreviewTest : public SmallViewsTest {
 protected:
  void SetUp() override {
    SmallViewsTest::SetUp();
    engine::ui::Canvas* canvas = MakeCanvas();
    character = MakeRect("Character", canvas, {300, 600});
    auto data = std::make_shared<engine::SkeletonData>();
    for (const char* name : {"Show", "Shrug"}) data->animations[name] = 1.0f;
    graphic = character->gameObject()->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = data;
    skel = character->gameObject()->AddComponent<SkelEvents>();
    auto poses = std::make_shared<AnimationRefAssetSO>();
    poses->show = "Show";
    poses->shrug = "Shrug";
    skel->_refAsset = poses;
    circle = MakeRect("Circle", canvas, {10, 10});
    square = MakeRect("Square", canvas, {10, 10});
  }
  // The fields are filled after the component is added to an active object. That works because the
  // first entry is shown only when the component starts, in the next Step, so callers have to step
  // once before checking anything.
  FTUETesting* MakePreview(std::vector<FTUEParams> entries) {
    GameObject* go = GameObject::Create("Preview");
    auto* preview = go->AddComponent<FTUETesting>();
    auto asset = std::make_shared<MergeFTUETestingSO>();
    asset->parameters = std::move(entries);
    preview->paramsSO = asset;
    preview->_character = character;
    preview->_skel = skel;
    preview->_circleMask = circle;
    preview->_rectMask = square;
    return preview;
  }
  engine::ui::RectTransform* character = nullptr;
  engine::ui::RectTransform* circle = nullptr;
  engine::ui::RectTransform* square = nullptr;
  engine::SkeletonGraphic* graphic = nullptr;
  SkelEvents* skel = nullptr;
};

// The first entry is left at its defaults, which give the circle mask and the Show animation. The
// second differs in pose, direction, anchors and mask, so values carried over from the first would
// be noticed.
TEST_F(FtuePreviewTest, EntriesLayOutTheCharacterAndTheirMask) {
  FTUEParams flipped;
  flipped.animationState = AnimationStates::SHRUG;
  flipped.isFliped = true;
  flipped.characterAnchoredPos = {0.2f, 0.3f};
  flipped.isCircleMask = false;
  flipped.maskAnchoredPos = {0.7f, 0.6f};
  flipped.maskSizeDelta = {400, 200};
  FTUETesting* preview = MakePreview({FTUEParams{}, flipped});
  Step();  // starting shows the first entry
  EXPECT_TRUE(circle->gameObject()->activeSelf());
  EXPECT_FALSE(square->gameObject()->activeSelf());
  EXPECT_EQ(circle->sizeDelta(), engine::Vector2(1720, 2000));
  EXPECT_EQ(graphic->AnimationState().GetCurrent(0)->animationName(), "Show");

  preview->NextFTUE();
  EXPECT_FALSE(circle->gameObject()->activeSelf());
  EXPECT_TRUE(square->gameObject()->activeSelf());
  EXPECT_EQ(square->anchorMin(), engine::Vector2(0.7f, 0.6f));
  EXPECT_EQ(square->sizeDelta(), engine::Vector2(400, 200));
  EXPECT_EQ(character->anchorMax(), engine::Vector2(0.2f, 0.3f));
  // Flipping is done through the skeleton's own X scale, not the transform's.
  EXPECT_FLOAT_EQ(graphic->Skeleton().ScaleX, -1.0f);
  EXPECT_EQ(graphic->AnimationState().GetCurrent(0)->animationName(), "Shrug");

  // The list has two entries, so this call asks for a third: it logs and leaves the second on
  // screen.
  preview->NextFTUE();
  EXPECT_TRUE(log->Contains("Out of range"));
  EXPECT_TRUE(square->gameObject()->activeSelf()) << "past the last entry nothing changes";
}

TEST_F(FtuePreviewTest, WithoutAMaskBothMasksHideAndKeepTheirLayout) {
  FTUEParams noMask;
  noMask.showMask = false;
  noMask.showChar = false;
  MakePreview({noMask});
  Step();
  EXPECT_FALSE(circle->gameObject()->activeSelf());
  EXPECT_FALSE(square->gameObject()->activeSelf());
  EXPECT_FALSE(character->gameObject()->activeSelf());
  // 10 by 10 is the size from the fixture. The default entry would have made it 1720 by 2000, so a
  // hidden mask is not laid out.
  EXPECT_EQ(circle->sizeDelta(), engine::Vector2(10, 10));
  EXPECT_EQ(square->anchorMin(), engine::Vector2(0.5f, 0.5f));

  auto* empty = GameObject::Create("Empty")->AddComponent<FTUETesting>();
  empty->SetFTUE();  // no asset: out of range, not a crash
  EXPECT_TRUE(log->Contains("Out of range"));
}

TEST_F(SmallViewsTest, DisplayComponents) {
  // The slider's gradient is invisible until the slider first moves.
  engine::ui::Canvas* canvas = MakeCanvas();
  auto* gradient = MakeRect("Gradient", canvas, {10, 10})->gameObject()->AddComponent<engine::ui::Image>();
  auto* slider = MakeRect("Slider", canvas, {100, 10})->gameObject()->AddComponent<engine::ui::Slider>();
  GameObject* go = GameObject::Create("Pairing");
  // Kept inactive until gradient, slider and value are set, because the component already uses
  // them when it wakes to make the gradient invisible.
  go->SetActive(false);
  auto* pairing = go->AddComponent<SliderFillGradientPairing>();
  pairing->gradient = gradient;
  pairing->slider = slider;
  pairing->value = 0.75f;
  go->SetActive(true);
  EXPECT_FLOAT_EQ(gradient->color().a, 0);
  // One frame lets the components start before the slider moves.
  Step();
  // 0.3 differs from the pairing's 0.75, so the alpha below shows which of the two numbers was
  // used.
  slider->set_value(0.3f);
  EXPECT_FLOAT_EQ(gradient->color().a, 0.75f) << "its own alpha, not the slider's value";

  // A label with a localised tail.
  ASSERT_TRUE(Localization::LoadCsv("KEY,English\nlevel,Level\n"));
  GameObject* labelObject = GameObject::Create("Label");
  auto* label = labelObject->AddComponent<engine::ui::Text>();
  auto* tail = labelObject->AddComponent<TextPlusLocalizeText>();
  tail->preText = "12";
  tail->localizableText = "level";
  // The label is put together on start: the plain text, a space, then the translation found under
  // the key, here "12" and "Level".
  Step();
  EXPECT_EQ(label->text(), "12 Level");

  // The build-mode labels stay hidden.
  GameObject* modeObject = GameObject::Create("Mode");
  modeObject->SetActive(false);
  auto* mode = modeObject->AddComponent<ModeDisplayer>();
  auto* date = GameObject::Create("Date")->AddComponent<engine::ui::Text>();
  mode->txtDateTime = date;
  // Activating this object hides the date label, which sits on a separate object that was active
  // until now.
  modeObject->SetActive(true);
  EXPECT_FALSE(date->gameObject()->activeSelf());

  const DonutStreetCalloutScaleSO scales = DonutStreetCalloutScaleSO::Load();
  EXPECT_FLOAT_EQ(scales.DonutProductScale(), 0.45f);
  EXPECT_FLOAT_EQ(scales.DonutStrawberrySmoothieScale(), 0.47f);
  EXPECT_FLOAT_EQ(scales.DonutHolesScale(), 0.5f);
}

}  // namespace
}  // namespace views_test
