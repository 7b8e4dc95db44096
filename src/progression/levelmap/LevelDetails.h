#pragma once
// One level button's parts on the level map, shared by all three tracks. A
// plain record filled from the scene; the map reads and shows its parts.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

struct LevelDetails {
  // The three empty star frames under the button.
  engine::Ref<engine::GameObject> disabledStars;
  // The truck drawn at this level. Its parent (on the space street its
  // grandparent) also holds the level's daily-challenge callout.
  engine::Ref<engine::GameObject> truckObj;
  // The won stars, left to right.
  std::vector<engine::Ref<engine::GameObject>> starsAchieved;
  // Entry 0 goes on the truck whenever it is placed.
  std::vector<engine::SpritePtr> truckImage;
  // The seasonal track's truck pictures.
  std::vector<engine::SpritePtr> SeasonaltruckImage;
};
