/*
 * Writes a star level's number and star progress into a node's texts and picks which of a
 * handler's two nodes is seen. Without the service the texts keep what they had.
 */
#include "events/levelreplay/ui/StarLevelNode.h"

#include <string>

#include "engine/core/GameObject.h"
#include "events/levelreplay/LevelReplayService.h"
#include "events/levelreplay/ui/LevelReplayViews.h"

namespace events::levelreplay::ui {

void StarLevelNode::SetLevelNodeData(int street, int level) {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  if (engine::ui::Text* number = levelNoTxt.get())
    number->set_text(std::to_string(manager->GetStarLevelNumber(street, level)));
  if (engine::ui::Text* progress = starProgressTxt.get())
    progress->set_text(manager->GetStarProgressForLevel(street, level));
}

void StarLevelNode::EnableStarLevelNode(bool on) { gameObject()->SetActive(on); }

void StarLevelNodeHandler::SetStarLevelNode(int street, int level, bool isActive) {
  // The two nodes get opposite visibility and the same data: with isActive true, activeNode shows
  // and inActiveNode hides. Either reference may be unset.
  if (StarLevelNode* node = activeNode.get()) {
    node->EnableStarLevelNode(isActive);
    node->SetLevelNodeData(street, level);
  }
  if (StarLevelNode* node = inActiveNode.get()) {
    node->EnableStarLevelNode(!isActive);
    node->SetLevelNodeData(street, level);
  }
}

}  // namespace events::levelreplay::ui
