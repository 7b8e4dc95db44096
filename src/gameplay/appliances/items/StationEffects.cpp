/*
 * Pulses a sprite's alpha frame by frame, passes two cooker cues on to an animator as triggers,
 * and stacks sandwich layers from offset tables. The three parts share no state.
 */
#include "gameplay/appliances/items/StationEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// ------------------------------------------------------------------ glow

void GlowScript::Start() {
  sr = GetComponent<engine::SpriteRenderer>();
  if (sr) col = sr->color();
}

void GlowScript::Update() {
  if (!sr) return;
  const float step = speed * kStepPerSpeed;
  col.a += goingup ? step : -step;
  sr->set_color(col);
  // The turn is tested after the step, so alpha may pass a bound by up to one step: at speed 0.2
  // each frame moves it 0.02.
  if (goingup) {
    if (col.a >= kHigh) goingup = false;
  } else if (col.a <= kLow) {
    goingup = true;
  }
}

// ------------------------------------------------------------------ taco cooker

void HardShellTacoCookerAnimator::StartTacoInGoingAnimation() {
  if (anim) anim->SetTrigger("TacoGoingIn");
}

void HardShellTacoCookerAnimator::StartTacoOutGoingAnimation() {
  if (anim) anim->SetTrigger("TacoComingOut");
}

// ------------------------------------------------------------------ sandwich

void EditorSandwichArranger::OnArrange() {
  engine::Transform* t = transform();
  const int layers = std::min(kLayers, t->childCount());
  int shown = 0;
  for (int k = 0; k < layers; ++k)
    if (t->GetChild(k)->gameObject()->activeInHierarchy()) ++shown;
  // The stack starts lower the more layers show: three shown give 3 * -0.03 = -0.09, and each
  // placed layer then adds its own Y offset, so the layers must be counted first.
  newY = tempOffsetY * static_cast<float>(shown);
  for (int k = layers - 1; k >= 0; --k) {
    engine::Transform* layer = t->GetChild(k);
    if (!layer->gameObject()->activeInHierarchy()) continue;
    const auto i = static_cast<size_t>(k);
    // A table shorter than the layers leaves the layer where it stands.
    if (i >= sandwich_Item_OffsetForY.size() || i >= sandwich_Item_OffsetForX.size()) continue;
    newY += sandwich_Item_OffsetForY[i];
    newX = sandwich_Item_OffsetForX[i] + (k == 4 ? kLayer4ShiftX : 0.0f);
    layer->set_localPosition({newX, newY, 0});
  }
}
