#pragma once
// Marks a scene object whose sprite comes from its street's bundle: the
// street's art is put onto it by spriteName (see Game::ChangeSprite). The
// object shows the sprite through its sprite renderer (gameplay objects) or
// its UI image (exterior views).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class SpriteBundle : public engine::Behaviour {
  TRV_COMPONENT(SpriteBundle, "SpriteBundle")
 public:
  std::string spriteName;

  // Authoring: takes the name of the sprite the object shows now, from its
  // sprite renderer or else its UI image; no name leaves spriteName as it is.
  void OnGetSpriteName();
  void OnClearSpriteName() { spriteName.clear(); }
};

// Puts on every marked UI image under `view` (hidden parts included) the
// sprite `lookup` finds for its name; an image whose name is not found keeps
// its sprite, a marker without an image is skipped. How many were repainted.
int RepaintMarkedImages(engine::GameObject* view,
                        const std::function<std::shared_ptr<engine::Sprite>(const std::string&)>& lookup);
