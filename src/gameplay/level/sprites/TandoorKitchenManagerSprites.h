/*
 * Keeps the tandoor street's sprites in lists, with a list of names declared directly after each
 * sprite list. Both halves of a pair are ordinary instance members, so every holder object has its
 * own names and a change to one holder does not reach another. The class has no code beyond its
 * declarations: each list is empty when the object is made, and its length is whatever is put in
 * it later. Readers should therefore go by the current size of a list, not by a fixed count.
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

// Street 17, the tandoor kitchen (TandoorKitchenManager); scene names.
class TandoorKitchenManagerSprites : public engine::Behaviour {
 public:
  // The two lists of a pair are separate vectors and nothing in the class ties their lengths
  // together, so adding or removing an entry in one leaves the other as it was.
  std::vector<engine::SpritePtr> lassiDeliverySprite;
  std::vector<std::string> lassiDeliverySpriteName;
  std::vector<engine::SpritePtr> nanSlicerPrepSprite;
  std::vector<std::string> nanSlicerPrepSpriteName;
  std::vector<engine::SpritePtr> singleNanBaseSprite;
  std::vector<std::string> singleNanBaseSpriteName;
  std::vector<engine::SpritePtr> nanBaseSprite;
  std::vector<std::string> nanBaseSpriteName;
  // The name list ends in SpritesName although the sprite list is singular, so its member name
  // can't be had by just adding Name to the sprite member's.
  std::vector<engine::SpritePtr> chickenBaseSprite;
  std::vector<std::string> chickenBaseSpritesName;
  std::vector<engine::SpritePtr> tandoorPlateSprite;
  std::vector<std::string> tandoorPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorSlicerCutNaanSprite;
  std::vector<std::string> tandoorSlicerCutNaanSpriteName;
  std::vector<engine::SpritePtr> tandoorServingPlateSprite;
  std::vector<std::string> tandoorServingPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorBiriyaniSprites;
  std::vector<std::string> tandoorBiriyaniSpritesName;
  std::vector<engine::SpritePtr> tandoorButterChickenSprite;
  std::vector<std::string> tandoorButterChickenSpriteName;
  std::vector<engine::SpritePtr> tandoorRaitaSprite;
  std::vector<std::string> tandoorRaitaSpriteName;
  std::vector<engine::SpritePtr> chickenCookedSprite;
  std::vector<std::string> chickenCookedSpriteName;
  std::vector<engine::SpritePtr> nanCookedSprite;
  std::vector<std::string> nanCookedSpriteName;
  std::vector<engine::SpritePtr> chickenBurntSprite;
  std::vector<std::string> chickenBurntSpriteName;
  std::vector<engine::SpritePtr> nanBurntSprite;
  std::vector<std::string> nanBurntSpriteName;
  std::vector<engine::SpritePtr> tandoorChickenOnPlateSprite;
  std::vector<std::string> tandoorChickenOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorNanOnPlateSprite;
  std::vector<std::string> tandoorNanOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorButterChickenOnPlateSprite;
  std::vector<std::string> tandoorButterChickenOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorBiriyaniOnPlateSprite;
  std::vector<std::string> tandoorBiriyaniOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorRaitaOnPlateSprite;
  std::vector<std::string> tandoorRaitaOnPlateSpriteName;
  std::vector<engine::SpritePtr> tandoorButterChickenPickerSprite;
  std::vector<std::string> tandoorButterChickenPickerSpriteName;
  // Spelled Biryani here, while the dish and on-plate lists use Biriyani; a text search for one
  // spelling misses the other.
  std::vector<engine::SpritePtr> tandoorBiryaniPickerSprite;
  std::vector<std::string> tandoorBiryaniPickerSpriteName;
  std::vector<engine::SpritePtr> tandoorRaitaPickerSprite;
  std::vector<std::string> tandoorRaitaPickerSpriteName;
  std::vector<engine::SpritePtr> tandoorChickenPickerSprite;
  std::vector<std::string> tandoorChickenPickerSpriteName;
  std::vector<engine::SpritePtr> tandoorChickenBurntPickerSprite;
  std::vector<std::string> tandoorChickenBurntPickerSpriteName;
  std::vector<engine::SpritePtr> halwaDeliverySprite;
  std::vector<std::string> halwaDeliverySpriteName;
};
