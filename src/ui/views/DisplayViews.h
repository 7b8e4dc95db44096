#pragma once
// Small text and display components: a slider's gradient fill, a label with
// a localised tail, the build-mode labels that stay hidden, the donut
// street's order picture scales, and two components without behaviour.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/json/JsonRecord.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

// The gradient over a slider's fill: invisible until the slider first moves,
// then shown at the alpha `value`.
class SliderFillGradientPairing : public engine::Behaviour {
  TRV_COMPONENT(SliderFillGradientPairing, "SliderFillGradientPairing")
 public:
  engine::Ref<engine::ui::Image> gradient;
  engine::Ref<engine::ui::Slider> slider;
  float value = 0.0f;  // the gradient's alpha once shown (scene data)
  engine::Color col;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The slider's change handler; the slider's own value does not matter.
  void PairGradient(float sliderValue);
};

// The label on its object becomes preText + " " + the localised localizableText.
class TextPlusLocalizeText : public engine::Behaviour {
  TRV_COMPONENT(TextPlusLocalizeText, "TextPlusLocalizeText")
 public:
  std::string preText;
  std::string localizableText;

  void Start() override;
};

// The labels that show the remote-variant mode and the date in test builds;
// hidden in this game.
class ModeDisplayer : public engine::Behaviour {
  TRV_COMPONENT(ModeDisplayer, "ModeDisplayer")
 public:
  engine::Ref<engine::ui::Text> txtSwrveMode;
  engine::Ref<engine::ui::Text> txtDateTime;

  void Awake() override;
};

// Scales of the donut street's order pictures (x and y), read by the level's
// customer orders.
struct DonutStreetCalloutScaleSO {
  TRV_JSON_FIELDS(DonutStreetCalloutScaleSO, donutProductScale, donutStrawberrySmoothieScale, donutHolesScale)
  static constexpr const char* kResourcePath = "DonutStreetCalloutScaleSO";

  float donutProductScale = 0.45f;
  float donutStrawberrySmoothieScale = 0.47f;
  float donutHolesScale = 0.5f;

  float DonutProductScale() const { return donutProductScale; }
  float DonutStrawberrySmoothieScale() const { return donutStrawberrySmoothieScale; }
  float DonutHolesScale() const { return donutHolesScale; }

  // The packaged asset; the values above where it is missing or unreadable.
  static DonutStreetCalloutScaleSO Load();
};

// Components the scenes carry without behaviour of their own.
class CameraRenderCapture : public engine::Behaviour {
  TRV_COMPONENT(CameraRenderCapture, "CameraRenderCapture")
};
class CorvPermissionGranter : public engine::Behaviour {
  TRV_COMPONENT(CorvPermissionGranter, "CorvPermissionGranter")
};
