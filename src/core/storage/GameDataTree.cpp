#include "core/storage/GameDataTree.h"

#include "engine/core/Engine.h"

namespace Utilities {

std::shared_ptr<const engine::JsonNode> ReadGameDataTree(std::string_view text, std::string* error) {
  const uint64_t parsesBefore = engine::JsonNode::SharedParseCount();
  std::shared_ptr<const engine::JsonNode> tree = engine::JsonNode::ParseShared(text, error);
  // A fresh parse that is kept is let go at the end of this frame; without
  // an engine (a tool, a test) it stays until a different text comes.
  if (tree && engine::JsonNode::SharedParseCount() != parsesBefore) {
    if (engine::Engine* e = engine::Engine::TryCurrent()) {
      auto id = std::make_shared<int>(0);
      *id = e->AddSystem(engine::FramePhase::EndOfFrame, [e, id] {
        engine::JsonNode::ReleaseShared();
        e->RemoveSystem(*id);
      });
    }
  }
  return tree;
}

}  // namespace Utilities
