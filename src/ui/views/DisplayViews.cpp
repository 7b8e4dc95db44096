/*
 * Small display helpers: a gradient whose opacity is updated on slider changes, a label joined
 * from fixed and localized text, mode labels hidden at startup, and callout scales read from a
 * JSON resource. UI references are checked before use, so an unassigned one is skipped.
 */
#include "ui/views/DisplayViews.h"

#include "app/localisation/Localization.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void SliderFillGradientPairing::Awake() {
  // White with zero alpha, so the gradient stays invisible until the slider first reports a
  // change.
  col = {1, 1, 1, 0};
  if (gradient) gradient->set_color(col);
}

void SliderFillGradientPairing::Start() {
  if (slider)
    slider->onValueChanged.AddListener(engine::Delegate<float>::Bind(this, &SliderFillGradientPairing::PairGradient));
}

// Binds the same object and method as Start, which is how the listener is identified for removal;
// left registered, it would point at a destroyed component.
void SliderFillGradientPairing::OnDestroy() {
  if (slider)
    slider->onValueChanged.RemoveListener(
        engine::Delegate<float>::Bind(this, &SliderFillGradientPairing::PairGradient));
}

void SliderFillGradientPairing::PairGradient(float) {
  col.a = value;
  if (gradient) gradient->set_color(col);
}

void TextPlusLocalizeText::Start() {
  if (auto* label = GetComponent<engine::ui::Text>())
    label->set_text(preText + " " + Localization::Get(localizableText));
}

void ModeDisplayer::Awake() {
  if (txtDateTime) txtDateTime->gameObject()->SetActive(false);
  if (txtSwrveMode) txtSwrveMode->gameObject()->SetActive(false);
}

DonutStreetCalloutScaleSO DonutStreetCalloutScaleSO::Load() {
  DonutStreetCalloutScaleSO scales;
  // A missing resource silently leaves the defaults in place; the warning is reserved for text
  // that exists but fails to parse.
  if (std::optional<std::string> text = engine::Resources::LoadText(kResourcePath)) {
    if (!engine::FromJsonOverwrite(*text, scales))
      engine::Log::Warning(std::string(kResourcePath) + " could not be read; the default scales are used.");
  }
  return scales;
}
