/*
 * Holds the waffle street's sprites per object, next to name tables that all holders share. Most
 * entries are lists, but the two shadows at the end are single sprites, each with a single string
 * as its name. The list tables start empty and only the two shadow names have a starting text.
 * Since the names are static, what is written to them stays for later holders in the same process
 * until it is overwritten or ResetForTests runs; the sprites go with their holder.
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

// Street 8, the waffle kitchen (WaffleKitchenManager); built-in names.
class WaffleKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> redVelvetChocolateDeliverySprite;
  static inline std::vector<std::string> redVelvetChocolateDeliverySpriteName;
  std::vector<engine::SpritePtr> cupCakeDeliverySprite;
  static inline std::vector<std::string> cupCakeDeliverySpriteName;
  std::vector<engine::SpritePtr> vanilaDeliverySprite;
  static inline std::vector<std::string> vanilaDeliverySpriteName;
  std::vector<engine::SpritePtr> chocolateDeliverySprite;
  static inline std::vector<std::string> chocolateDeliverySpriteName;
  std::vector<engine::SpritePtr> plateSprites;
  // A different static from the tapas holder's plateSpritesNames: the two classes share no name
  // tables, and resetting one class leaves the other's as they were.
  static inline std::vector<std::string> plateSpritesName;
  std::vector<engine::SpritePtr> strawberrySprite;
  static inline std::vector<std::string> strawberrySpriteName;
  std::vector<engine::SpritePtr> strawberryOverPlateSprite;
  static inline std::vector<std::string> strawberryOverPlateSpriteName;
  std::vector<engine::SpritePtr> bananaSprite;
  static inline std::vector<std::string> bananaSpriteName;
  std::vector<engine::SpritePtr> bananaOverPlateSprite;
  static inline std::vector<std::string> bananaOverPlateSpriteName;
  std::vector<engine::SpritePtr> blackberrySprite;
  static inline std::vector<std::string> blackberrySpriteName;
  std::vector<engine::SpritePtr> blackberryOverPlateSprite;
  static inline std::vector<std::string> blackberryOverPlateSpriteName;
  std::vector<engine::SpritePtr> icecreamSprite;
  static inline std::vector<std::string> icecreamSpriteName;
  // Each of the four syrups has three pairs: on the waffle, on the ice cream and for the picker. A
  // further syrup on the same pattern needs three sprite lists, three name tables and three more
  // lines in ResetForTests.
  std::vector<engine::SpritePtr> strawberrySyrupSpriteOnWaffle;
  static inline std::vector<std::string> strawberrySyrupSpriteOnWaffleName;
  std::vector<engine::SpritePtr> strawberrySyrupSpriteOnIcecream;
  static inline std::vector<std::string> strawberrySyrupSpriteOnIcecreamName;
  std::vector<engine::SpritePtr> strawberrySyrupPickerSprite;
  static inline std::vector<std::string> strawberrySyrupPickerSpriteName;
  std::vector<engine::SpritePtr> blueberrySyrupSpriteOnWaffle;
  static inline std::vector<std::string> blueberrySyrupSpriteOnWaffleName;
  std::vector<engine::SpritePtr> blueberrySyrupSpriteOnIcecream;
  static inline std::vector<std::string> blueberrySyrupSpriteOnIcecreamName;
  std::vector<engine::SpritePtr> blueberrySyrupPickerSprite;
  static inline std::vector<std::string> blueberrySyrupPickerSpriteName;
  std::vector<engine::SpritePtr> chocolateSyrupSpriteOnWaffle;
  static inline std::vector<std::string> chocolateSyrupSpriteOnWaffleName;
  // The ending is spelled Oniceceam here and in the name table, unlike the OnIcecream of the other
  // syrups, so a search for that ending passes over this pair.
  std::vector<engine::SpritePtr> chocolateSyrupSpriteOniceceam;
  static inline std::vector<std::string> chocolateSyrupSpriteOniceceamName;
  std::vector<engine::SpritePtr> chocolateSyrupPickerSprite;
  static inline std::vector<std::string> chocolateSyrupPickerSpriteName;
  std::vector<engine::SpritePtr> mappleSyrupSpriteOnWaffle;
  static inline std::vector<std::string> mappleSyrupSpriteOnWaffleName;
  std::vector<engine::SpritePtr> mappleSyrupSpriteOnIcecream;
  static inline std::vector<std::string> mappleSyrupSpriteOnIcecreamName;
  std::vector<engine::SpritePtr> mappleSyrupPickerSprite;
  static inline std::vector<std::string> mappleSyrupPickerSpriteName;
  std::vector<engine::SpritePtr> storageTopSprite;
  static inline std::vector<std::string> storageTopSpriteName;
  std::vector<engine::SpritePtr> storageBaseSprite;
  static inline std::vector<std::string> storageBaseSpriteName;
  // A single sprite, not a list, so there is no size to check; the name below is likewise one
  // string. The two member names differ by more than a suffix, as the sprite's begins with waffle
  // and the name's does not.
  engine::SpritePtr wafflecupcakeShadow;
  static inline std::string cupcakeShadow{"CupcakeShadow"};
  engine::SpritePtr wafflegalassShade;
  // The member is spelled galass, but the text it holds is GlassShadow; renaming the member would
  // not change the sprite name.
  static inline std::string galassShade{"GlassShadow"};

  // The built-in tables back to the values above.
  static void ResetForTests() {
    // The function is static, so it runs without a holder and can reach only the static names;
    // sprites already held by an object stay there. Each static name in the class has its line
    // here, and a new one needs its own, or its contents would carry over from one test to the
    // next.
    redVelvetChocolateDeliverySpriteName = {};
    cupCakeDeliverySpriteName = {};
    vanilaDeliverySpriteName = {};
    chocolateDeliverySpriteName = {};
    plateSpritesName = {};
    strawberrySpriteName = {};
    strawberryOverPlateSpriteName = {};
    bananaSpriteName = {};
    bananaOverPlateSpriteName = {};
    blackberrySpriteName = {};
    blackberryOverPlateSpriteName = {};
    icecreamSpriteName = {};
    strawberrySyrupSpriteOnWaffleName = {};
    strawberrySyrupSpriteOnIcecreamName = {};
    strawberrySyrupPickerSpriteName = {};
    blueberrySyrupSpriteOnWaffleName = {};
    blueberrySyrupSpriteOnIcecreamName = {};
    blueberrySyrupPickerSpriteName = {};
    chocolateSyrupSpriteOnWaffleName = {};
    chocolateSyrupSpriteOniceceamName = {};
    chocolateSyrupPickerSpriteName = {};
    mappleSyrupSpriteOnWaffleName = {};
    mappleSyrupSpriteOnIcecreamName = {};
    mappleSyrupPickerSpriteName = {};
    storageTopSpriteName = {};
    storageBaseSpriteName = {};
    // The shadow names go back to text, not to empty, and must match the initialisers at their
    // declarations. For example, if a test sets cupcakeShadow to another name, this line makes it
    // CupcakeShadow again for the next one.
    cupcakeShadow = "CupcakeShadow";
    galassShade = "GlassShadow";
  }
};
