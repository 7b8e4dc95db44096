/*
 * Keeps the popcorn street's pictures apart from the names they are looked up by: the sprite lists
 * belong to one holder object, while the name tables belong to the class. The name tables start
 * empty and are shared by all holders of this type, so names put there outlive a single holder and
 * are still present when another is created. They have to be filled before a lookup by index can
 * find a name. Resetting clears the names alone; sprites already held by a live object stay as
 * they are.
 */
#pragma once
// One street kitchen's sprite holder, as the street sprite binding fills it
// at every level start. How holders keep their sprites and the names they are
// bound from is said in SpriteHolders.h, beside the records and appliance
// holders several streets share.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

// Street 19, the popcorn kitchen (PopcornKitchenManager); built-in names.
class PopcornKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> beverageDispenserSprite;
  // A static inline member has one definition for the whole program even though this header may be
  // included in many places. Writing to it through one holder therefore changes what the next
  // holder reads, unlike the sprite list above it, which is separate in each object.
  static inline std::vector<std::string> beverageDispenserSpriteName;
  std::vector<engine::SpritePtr> beverageMachineSprite;
  static inline std::vector<std::string> beverageMachineSpriteName;
  std::vector<engine::SpritePtr> colaDeliverySprite;
  static inline std::vector<std::string> colaDeliverySpriteName;
  std::vector<engine::SpritePtr> caramelPopcornBrownieDeliverySprite;
  static inline std::vector<std::string> caramelPopcornBrownieDeliverySpriteName;
  std::vector<engine::SpritePtr> mentheIceCreamDeliverySprite;
  static inline std::vector<std::string> mentheIceCreamDeliverySpriteName;
  std::vector<engine::SpritePtr> cassisIceCreamDeliverySprite;
  static inline std::vector<std::string> cassisIceCreamDeliverySpriteName;
  std::vector<engine::SpritePtr> plateSprites;
  static inline std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> oreoOverBagSprite;
  static inline std::vector<std::string> oreoOverBagSpriteName;
  std::vector<engine::SpritePtr> pretzelOverBagSprite;
  static inline std::vector<std::string> pretzelOverBagSpriteName;
  std::vector<engine::SpritePtr> umbrellaOverBagSprite;
  static inline std::vector<std::string> umbrellaOverBagSpriteName;
  std::vector<engine::SpritePtr> chocolateToppingSprite;
  static inline std::vector<std::string> chocolateToppingSpriteName;
  std::vector<engine::SpritePtr> chocolateToppingOnBagSprite;
  static inline std::vector<std::string> chocolateToppingOnBagSpriteName;
  std::vector<engine::SpritePtr> strawberrySugarPopcornOnBagSprite;
  static inline std::vector<std::string> strawberrySugarPopcornOnBagSpriteName;
  // The picture on the popcorn and the one on the bag are separate lists with separate name
  // tables. Filling one leaves the other empty, so a new flavour needs both pairs.
  std::vector<engine::SpritePtr> strawberrySugarSpriteOnPopcorn;
  static inline std::vector<std::string> strawberrySugarSpriteOnPopcornName;
  std::vector<engine::SpritePtr> blueberrySugarSpriteOnPopcorn;
  static inline std::vector<std::string> blueberrySugarSpriteOnPopcornName;
  std::vector<engine::SpritePtr> blueberrySugarPopcornOnBagSprite;
  static inline std::vector<std::string> blueberrySugarPopcornOnBagSpriteName;
  std::vector<engine::SpritePtr> limeSugarSpriteOnPopcorn;
  static inline std::vector<std::string> limeSugarSpriteOnPopcornName;
  std::vector<engine::SpritePtr> limeSugarPopcornOnBagSprite;
  static inline std::vector<std::string> limeSugarPopcornOnBagSpriteName;
  std::vector<engine::SpritePtr> pineappleSugarSpriteOnPopcorn;
  static inline std::vector<std::string> pineappleSugarSpriteOnPopcornName;
  std::vector<engine::SpritePtr> pineappleSugarPopcornOnBagSprite;
  static inline std::vector<std::string> pineappleSugarPopcornOnBagSpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    // Each static table of this class has its line here. A table added above without one would
    // carry the names of one test into the next. After the reset the size is 0, so even index 0 is
    // out of range until the table is filled again.
    beverageDispenserSpriteName = {};
    beverageMachineSpriteName = {};
    colaDeliverySpriteName = {};
    caramelPopcornBrownieDeliverySpriteName = {};
    mentheIceCreamDeliverySpriteName = {};
    cassisIceCreamDeliverySpriteName = {};
    plateSpritesName = {};
    oreoOverBagSpriteName = {};
    pretzelOverBagSpriteName = {};
    umbrellaOverBagSpriteName = {};
    chocolateToppingSpriteName = {};
    chocolateToppingOnBagSpriteName = {};
    strawberrySugarPopcornOnBagSpriteName = {};
    strawberrySugarSpriteOnPopcornName = {};
    blueberrySugarSpriteOnPopcornName = {};
    blueberrySugarPopcornOnBagSpriteName = {};
    limeSugarSpriteOnPopcornName = {};
    limeSugarPopcornOnBagSpriteName = {};
    pineappleSugarSpriteOnPopcornName = {};
    pineappleSugarPopcornOnBagSpriteName = {};
  }
};
