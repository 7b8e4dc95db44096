#pragma once
// Marks a scene object whose sprite comes from its street's bundle: the
// street's art is put onto it by spriteName (see Game::ChangeSprite). The
// object shows the sprite through its sprite renderer (gameplay objects) or
// its UI image (exterior views).

#include <string>

#include "engine/core/Component.h"

class SpriteBundle : public engine::Behaviour {
  TRV_COMPONENT(SpriteBundle, "SpriteBundle")
 public:
  std::string spriteName;

  // Authoring: takes the name of the sprite the object shows now, from its
  // sprite renderer or else its UI image; no name leaves spriteName as it is.
  void OnGetSpriteName();
  void OnClearSpriteName() { spriteName.clear(); }
};
