#pragma once
// A preview of the merge module's tutorial overlay: steps through a table of
// character and mask layouts from a button, for checking them on a device.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class RectTransform;
}
class SkelEvents;

enum class AnimationStates { SHOW = 0, SHRUG = 1, FOLDEDHANDS = 2, THUMBSUP = 3, SHOCKONE = 4, SHOCKTWO = 5 };

struct FTUEParams {
  bool showChar = true;
  AnimationStates animationState = AnimationStates::SHOW;
  bool isFliped = false;
  engine::Vector2 characterAnchoredPos{0.5f, 0.5f};
  bool showMask = true;
  bool isCircleMask = true;
  engine::Vector2 maskAnchoredPos{0.5f, 0.5f};
  engine::Vector2 maskSizeDelta{1720.0f, 2000.0f};
};

struct MergeFTUETestingSO {
  std::vector<FTUEParams> parameters{FTUEParams{}};
};

class FTUETesting : public engine::Behaviour {
  TRV_COMPONENT(FTUETesting, "FTUETesting")
 public:
  std::shared_ptr<const MergeFTUETestingSO> paramsSO;
  int ftueIndex = 0;
  engine::Ref<engine::ui::RectTransform> _character;
  engine::Ref<SkelEvents> _skel;
  engine::Ref<engine::ui::RectTransform> _rectMask;
  engine::Ref<engine::ui::RectTransform> _circleMask;

  void Start() override { SetFTUE(); }
  // The next entry (a button).
  void NextFTUE();
  // Lays out entry ftueIndex; past the last one logs "Out of range".
  void SetFTUE();
};
