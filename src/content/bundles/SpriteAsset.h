#pragma once
// One sprite read from a street bundle, under the name it was read with.

#include <string>
#include <utility>

#include "engine/render/Sprite.h"

class SpriteAsset {
 public:
  SpriteAsset(std::string spriteName, engine::SpritePtr spriteImage)
      : spriteName_(std::move(spriteName)), spriteImage_(std::move(spriteImage)) {}

  const std::string& SpriteName() const { return spriteName_; }
  void set_SpriteName(std::string value) { spriteName_ = std::move(value); }
  const engine::SpritePtr& SpriteImage() const { return spriteImage_; }
  void set_SpriteImage(engine::SpritePtr value) { spriteImage_ = std::move(value); }

 private:
  std::string spriteName_;
  engine::SpritePtr spriteImage_;
};
