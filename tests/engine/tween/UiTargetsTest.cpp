// The property shortcuts on the UI's components: they need nothing of their
// own, only the properties (colour, alpha, fill, anchored position, value).

#include "TweenTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace tween_tests {
namespace {

using engine::Ease;

TEST_F(TweenTest, UiGraphicsGroupsRectsAndSlidersTweenThroughTheirProperties) {
  engine::GameObject* go = engine::GameObject::Create("Bar");
  auto* image = go->AddComponent<engine::ui::Image>();
  auto* group = go->AddComponent<engine::ui::CanvasGroup>();
  auto* rect = engine::ui::RectTransform::Ensure(go);
  engine::GameObject* sliderGo = engine::GameObject::Create("Slider");
  auto* slider = sliderGo->AddComponent<engine::ui::Slider>();

  image->set_fillAmount(0.0f);
  engine::DOFillAmount(image, 1.0f, 0.5f).SetEase(Ease::Linear);
  engine::DOFade(image, 0.0f, 0.5f).SetEase(Ease::Linear);  // the colour's alpha
  engine::DOFade(group, 0.5f, 0.5f).SetEase(Ease::Linear);  // the group's own alpha
  engine::DOAnchorPosX(rect, 100.0f, 0.5f).SetEase(Ease::Linear);
  engine::DOValue(slider, 1.0f, 0.5f).SetEase(Ease::Linear);
  Step(2, kDt);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-6f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-6f);
  EXPECT_NEAR(group->alpha(), 0.75f, 1e-6f);
  EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-4f);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-6f);
  Step(2, kDt);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

}  // namespace
}  // namespace tween_tests
