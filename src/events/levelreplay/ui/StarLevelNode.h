#pragma once
// The progress node on a star-level button of the level map: the star
// level's number (1 to 10) and the street's stars against the stars the
// level asks for ("42/44"). The handler shows the bright node on a star
// level waiting to be played or won, the dim one on the others, and fills
// both.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace events::levelreplay::ui {

class StarLevelNode : public engine::Behaviour {
  TRV_COMPONENT(StarLevelNode, "Corvane.Tarvello.LevelReplayability.StarLevelNode")

 public:
  engine::Ref<engine::ui::Text> levelNoTxt;
  engine::Ref<engine::ui::Text> starProgressTxt;

  void SetLevelNodeData(int street, int level);
  void EnableStarLevelNode(bool on);
};

class StarLevelNodeHandler : public engine::Behaviour {
  TRV_COMPONENT(StarLevelNodeHandler, "Corvane.Tarvello.LevelReplayability.StarLevelNodeHandler")

 public:
  engine::Ref<StarLevelNode> activeNode;
  engine::Ref<StarLevelNode> inActiveNode;

  void SetStarLevelNode(int street, int level, bool isActive);
};

}  // namespace events::levelreplay::ui
