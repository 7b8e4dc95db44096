/*
 * Holds the ramen street's pictures and their names together in each object, so two holders can
 * carry different names and a new one starts with empty lists. With no class-wide table here,
 * nothing needs resetting between tests. Most pictures are lists matched to their names by
 * position, while the tea shadow is a single picture with a single name. The mochi has a name list
 * but no sprite list in this class, and the two appetizer appliances are reached through
 * references to their own holders.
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
#include "gameplay/level/sprites/SpriteHolders.h"

// Street 15, the ramen kitchen (RamenStreetKitchenManager); scene names. Its two
// appetizer appliances are its own references.
class RamenStreetKitchenManagerSprites : public engine::Behaviour {
 public:
  std::vector<engine::SpritePtr> kombuchaTeaDeliverySprite;
  std::vector<std::string> kombuchaTeaDeliverySpriteName;
  std::vector<engine::SpritePtr> chocolateSticksDeliverySprite;
  std::vector<std::string> chocolateSticksDeliverySpriteName;
  std::vector<engine::SpritePtr> kawaiiPlushiesDeliverySprite;
  std::vector<std::string> kawaiiPlushiesDeliverySpriteName;
  std::vector<engine::SpritePtr> japaneseFanDeliverySprite;
  std::vector<std::string> japaneseFanDeliverySpriteName;
  std::vector<engine::SpritePtr> kitsuneMaskDeliverySprite;
  std::vector<std::string> kitsuneMaskDeliverySpriteName;
  std::vector<engine::SpritePtr> ramenPotSprites;
  std::vector<std::string> ramenPotSpritesName;
  std::vector<engine::SpritePtr> ramenPotLeftSprites;
  std::vector<std::string> ramenPotLeftSpritesName;
  std::vector<engine::SpritePtr> brothPotStackSprites;
  std::vector<std::string> brothPotStackSpritesName;
  std::vector<engine::SpritePtr> plateSprites;
  std::vector<std::string> plateSpritesName;
  // Raw, cooked and burnt noodles are three parallel lists, not one list indexed by state. The
  // index has the same meaning in all three: with index 2, the raw picture pairs with
  // noodlesSpritesRawName[2] and the burnt one with noodlesSpritesBurntName[2].
  std::vector<engine::SpritePtr> noodlesSpritesRaw;
  std::vector<std::string> noodlesSpritesRawName;
  std::vector<engine::SpritePtr> noodlesSpritesCooked;
  std::vector<std::string> noodlesSpritesCookedName;
  std::vector<engine::SpritePtr> noodlesSpritesBurnt;
  std::vector<std::string> noodlesSpritesBurntName;
  std::vector<engine::SpritePtr> onigiriSprites;
  std::vector<std::string> onigiriSpritesName;
  std::vector<engine::SpritePtr> eggRollsSprites;
  std::vector<std::string> eggRollsSpritesName;
  std::vector<engine::SpritePtr> boiledEggSprites;
  std::vector<std::string> boiledEggSpritesName;
  std::vector<engine::SpritePtr> noriSprites;
  std::vector<std::string> noriSpritesName;
  std::vector<engine::SpritePtr> noriSpritesFortakoyaki;
  std::vector<std::string> noriSpritesFortakoyakiName;
  std::vector<engine::SpritePtr> gyozaSprites;
  std::vector<std::string> gyozaSpritesName;
  std::vector<engine::SpritePtr> katsuSprites;
  std::vector<std::string> katsuSpritesName;
  // Katsu has three independent pairs: plain, on the ramen and on the tray. A name added to one is
  // not seen by the others.
  std::vector<engine::SpritePtr> katsuSpritesOnRamen;
  std::vector<std::string> katsuSpritesOnRamenName;
  std::vector<engine::SpritePtr> katsuSpritesOnTray;
  std::vector<std::string> katsuSpritesOnTrayName;
  std::vector<engine::SpritePtr> soySauceSprites;
  std::vector<std::string> soySauceSpritesName;
  std::vector<engine::SpritePtr> takoyakiSprites;
  std::vector<std::string> takoyakiSpritesName;
  std::vector<engine::SpritePtr> ramenBowlSoupSprites;
  std::vector<std::string> ramenBowlSoupSpritesName;
  std::vector<engine::SpritePtr> TraySprite;
  std::vector<std::string> TraySpriteName;
  std::vector<engine::SpritePtr> TraySpriteRight;
  std::vector<std::string> TraySpriteRightName;
  std::vector<engine::SpritePtr> noriSpritesForRamen;
  std::vector<std::string> noriSpritesNameForRamen;
  std::vector<engine::SpritePtr> boiledEggSpritesOnRamen;
  std::vector<std::string> boiledEggSpritesOnRamenName;
  std::vector<engine::SpritePtr> TakoyakiPlateSprite;
  std::vector<std::string> TakoyakiPlateSpriteName;
  std::vector<engine::SpritePtr> kombuchaTeaDispenserSprite;
  std::vector<std::string> kombuchaTeaDispenserSpriteName;
  // The tray's mochi by level.
  std::vector<std::string> mochiDeliverySpriteName;
  // One picture for the whole street, so no level index applies to it or to its name.
  engine::SpritePtr kombuchaTeaShadowSprite;
  std::string kombuchaTeaShadowSpriteName;
  // Both appliances share one holder type, so a search of the scene by type returns one component
  // and cannot tell which it is. These two references keep gyoza and takoyaki apart, and each
  // leads to its own appetizerUpgrade and fryerSprite records.
  engine::Ref<PotatoWedgesManagerSprites> gyozaManager;
  engine::Ref<PotatoWedgesManagerSprites> takoyakiManager;
};
