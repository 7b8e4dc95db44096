#pragma once
// The merge event's tutorial signals: a step to show (FtueSignal, filled from
// the step's record), the step's end (HideFtueSignal: its raised objects
// lowered), and a tap-to-continue step's tap (TryToCheckNextFtueAndRunSignal:
// the screen on view completes its step). The tutorial overlay of "MergeGame"
// hears the first two; the port and the screens the third.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "events/merge/data/EventCoreData.h"

namespace Corvane::Modules::MergeEvent::Signals {

struct FtueSignal {
  bool showCharacter = true;
  std::string dialogLocKey;
  std::string dialog;
  bool isFlipped = false;
  engine::Vector2 characterAnchorPos;
  engine::Vector2 characterAnchor;
  bool showTapToContinue = false;
  BlockerType blockerType = BlockerType::None;
  float opacity = 0.5f;
  bool showHand = true;
  float handScale = 0;
  std::optional<engine::Vector2> handOffset;
  // The object the hand points at (none: the hand stays hidden).
  engine::Ref<engine::GameObject> handTapObject;
  // Objects raised above the blocker, so they take the step's tap.
  std::vector<engine::Ref<engine::GameObject>> targets;
  std::vector<std::string> objectsToHighlights;

  // The step's look (a sender adds its own targets and hand object).
  static FtueSignal Of(const FtueBaseInfo& step);
};

struct HideFtueSignal {
  std::vector<engine::Ref<engine::GameObject>> targets;
};

struct TryToCheckNextFtueAndRunSignal {};

inline FtueSignal FtueSignal::Of(const FtueBaseInfo& step) {
  FtueSignal signal;
  signal.showCharacter = step.showCharacter;
  signal.dialogLocKey = step.dialogLocKey;
  signal.dialog = step.dialog;
  signal.isFlipped = step.isFlipped;
  signal.characterAnchorPos = {step.characterAnchoredPos.x, step.characterAnchoredPos.y};
  signal.characterAnchor = {step.characterAnchor.x, step.characterAnchor.y};
  signal.blockerType = step.blockerType;
  signal.opacity = step.blockerOpacity;
  signal.showHand = step.showHand;
  signal.handScale = step.handScale;
  signal.handOffset = engine::Vector2{step.handOffset.x, step.handOffset.y};
  signal.objectsToHighlights = step.objectsPathToHighlight;
  return signal;
}

}  // namespace Corvane::Modules::MergeEvent::Signals
