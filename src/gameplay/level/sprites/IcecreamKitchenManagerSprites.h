/*
 * Keeps the ice-cream street's sprites in each holder object and the names they are bound from in
 * static tables common to all holders. Most entries are lists; the floss on its cone and the floss
 * maker's autocooker are single sprites with single names. Since the tables are writable and
 * public, a changed name stays changed for later holders until ResetForTests runs. That reset is
 * static and touches names alone, so a holder that is already bound keeps the sprites it has.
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

// Street 9, the ice-cream kitchen (IcecreamKitchenManager); built-in names.
// overflowIcecreamSprites holds the melt sprite of each flavour, not one per level.
class IcecreamKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr flossOnConeSprite;
  static inline std::string flossOnConeSpriteName{"FlossOnCone"};
  engine::SpritePtr candyFlossmakerAutocooker;
  static inline std::string candyFlossmakerAutocookerName{"AutoCandyFlossmaker"};
  std::vector<engine::SpritePtr> candyFlossMakerSprite;
  static inline std::vector<std::string> candyFlossMakerSpriteName;
  std::vector<engine::SpritePtr> candyFlossConeSprite;
  static inline std::vector<std::string> candyFlossConeSpriteName;
  // The Two, Three and Four makers have separate lists, so the maker's number selects the member
  // and the index selects within it. There is no list here for a first maker, so code that loops
  // over makers has to start at the second.
  std::vector<engine::SpritePtr> IcecreamMakerTwoUnlockUpgradeSprite;
  static inline std::vector<std::string> IcecreamMakerTwoUnlockUpgradeSpriteName;
  std::vector<engine::SpritePtr> IcecreamMakerThreeUnlockUpgradeSprite;
  static inline std::vector<std::string> IcecreamMakerThreeUnlockUpgradeSpriteName;
  std::vector<engine::SpritePtr> IcecreamMakerFourUnlockUpgradeSprite;
  static inline std::vector<std::string> IcecreamMakerFourUnlockUpgradeSpriteName;
  // The index here is a flavour, so an upgrade level must not be used to look up a melt sprite.
  // The name table runs lavender, raspberry, caramel, matcha: index 2 is CaramelIcecream_Melt and
  // index 3 is MatchaIcecream_Melt.
  std::vector<engine::SpritePtr> overflowIcecreamSprites;
  static inline std::vector<std::string> overflowIcecreamSpriteName{"LavenderIcecream_Melt", "RaspberryIcecream_Melt",
                                                                    "CaramelIcecream_Melt", "MatchaIcecream_Melt"};
  std::vector<engine::SpritePtr> lavenderIcecreamSprite;
  static inline std::vector<std::string> lavenderIcecreamSpriteName;
  std::vector<engine::SpritePtr> raspberryIcecreamSprite;
  static inline std::vector<std::string> raspberryIcecreamSpriteName;
  // Matcha is declared before caramel here, the reverse of their order in the melt table. Counting
  // down these members to get a flavour's melt index would swap the two.
  std::vector<engine::SpritePtr> matchaIcecreamSprite;
  static inline std::vector<std::string> matchaIcecreamSpriteName;
  std::vector<engine::SpritePtr> caramelIcecreamSprite;
  static inline std::vector<std::string> caramelIcecreamSpriteName;
  std::vector<engine::SpritePtr> sourPatchSprite;
  static inline std::vector<std::string> sourPatchSpriteName;
  std::vector<engine::SpritePtr> toffeePopcornSprite;
  static inline std::vector<std::string> toffeePopcornSpriteName;
  std::vector<engine::SpritePtr> waferCigarSprite;
  static inline std::vector<std::string> waferCigarSpriteName;
  std::vector<engine::SpritePtr> crystalizedFlowerSprite;
  static inline std::vector<std::string> crystalizedFlowerSpriteName;
  std::vector<engine::SpritePtr> chocotaleCandySprite;
  static inline std::vector<std::string> chocotaleCandySpriteName;
  std::vector<engine::SpritePtr> spearmintSmoothieSprite;
  static inline std::vector<std::string> spearmintSmoothieSpriteName;
  std::vector<engine::SpritePtr> forestBerrySmoothieSprite;
  static inline std::vector<std::string> forestBerrySmoothieSpriteName;
  std::vector<engine::SpritePtr> roseSmoothieSprite;
  static inline std::vector<std::string> roseSmoothieSpriteName;
  std::vector<engine::SpritePtr> cakepopDeliverySprite;
  static inline std::vector<std::string> cakepopDeliverySpriteName;
  std::vector<engine::SpritePtr> smoothiDispneser;
  static inline std::vector<std::string> smoothiDispneserName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    // Being static, this can be called without a holder. Sprites bound earlier are not cleared, so
    // a test that needs fresh ones has to use a new holder or bind again.
    flossOnConeSpriteName = "FlossOnCone";
    candyFlossmakerAutocookerName = "AutoCandyFlossmaker";
    candyFlossMakerSpriteName = {};
    candyFlossConeSpriteName = {};
    IcecreamMakerTwoUnlockUpgradeSpriteName = {};
    IcecreamMakerThreeUnlockUpgradeSpriteName = {};
    IcecreamMakerFourUnlockUpgradeSpriteName = {};
    // The order matters as much as the spelling, because position is what tells the flavours
    // apart. Keep it identical to the initialiser at the declaration, or melt sprites would change
    // flavour after a reset.
    overflowIcecreamSpriteName = {"LavenderIcecream_Melt", "RaspberryIcecream_Melt", "CaramelIcecream_Melt",
                                  "MatchaIcecream_Melt"};
    lavenderIcecreamSpriteName = {};
    raspberryIcecreamSpriteName = {};
    matchaIcecreamSpriteName = {};
    caramelIcecreamSpriteName = {};
    sourPatchSpriteName = {};
    toffeePopcornSpriteName = {};
    waferCigarSpriteName = {};
    crystalizedFlowerSpriteName = {};
    chocotaleCandySpriteName = {};
    spearmintSmoothieSpriteName = {};
    forestBerrySmoothieSpriteName = {};
    roseSmoothieSpriteName = {};
    cakepopDeliverySpriteName = {};
    smoothiDispneserName = {};
  }
};
