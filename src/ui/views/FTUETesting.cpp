#include "ui/views/FTUETesting.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/CharacterViews.h"

namespace {

void ShowRect(const engine::Ref<engine::ui::RectTransform>& rect, bool on) {
  if (engine::ui::RectTransform* r = rect.get()) r->gameObject()->SetActive(on);
}

void PlayPose(SkelEvents& skel, AnimationStates state) {
  switch (state) {
    case AnimationStates::SHRUG:
      skel.SetShrug();
      break;
    case AnimationStates::FOLDEDHANDS:
      skel.SetFoldedHands();
      break;
    case AnimationStates::THUMBSUP:
      skel.SetThumbsUp();
      break;
    case AnimationStates::SHOCKONE:
      skel.SetShockOne();
      break;
    case AnimationStates::SHOCKTWO:
      skel.SetShockTwo();
      break;
    default:
      skel.SetShow();
      break;
  }
}

}  // namespace

void FTUETesting::NextFTUE() {
  ++ftueIndex;
  SetFTUE();
}

void FTUETesting::SetFTUE() {
  const int count = paramsSO ? static_cast<int>(paramsSO->parameters.size()) : 0;
  if (ftueIndex < 0 || ftueIndex >= count) {
    engine::Log::Info("Out of range");
    return;
  }
  const FTUEParams& p = paramsSO->parameters[static_cast<size_t>(ftueIndex)];
  ShowRect(_character, p.showChar);
  ShowRect(_circleMask, p.showMask && p.isCircleMask);
  ShowRect(_rectMask, p.showMask && !p.isCircleMask);

  if (p.showChar) {
    if (SkelEvents* skel = _skel.get()) {
      if (engine::SkeletonGraphic* graphic = skel->_graphic.get()) {
        float& scaleX = graphic->Skeleton().ScaleX;
        scaleX = p.isFliped ? -std::fabs(scaleX) : std::fabs(scaleX);
      }
    }
    if (engine::ui::RectTransform* character = _character.get()) {
      character->set_anchorMin(p.characterAnchoredPos);
      character->set_anchorMax(p.characterAnchoredPos);
    }
    if (SkelEvents* skel = _skel.get()) PlayPose(*skel, p.animationState);
  }

  if (p.showMask) {
    if (engine::ui::RectTransform* mask = (p.isCircleMask ? _circleMask : _rectMask).get()) {
      mask->set_anchorMin(p.maskAnchoredPos);
      mask->set_anchorMax(p.maskAnchoredPos);
      mask->set_sizeDelta(p.maskSizeDelta);
    }
  }
}
