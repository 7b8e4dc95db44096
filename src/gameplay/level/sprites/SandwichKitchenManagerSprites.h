/*
 * Pairs the sandwich street's pictures, held by each object, with names held once for the class.
 * Three entries have names from the start: the base plate, the cookies and the cola cup shadow.
 * The remaining tables begin empty and must be filled before they are indexed. Each sandwich
 * ingredient, and both halves of the bread, has three separate lists for its plain, cooked and
 * burnt looks. Resetting restores the starting names and empties the other tables, without
 * touching sprites already held.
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

// Street 4, the sandwich kitchen (SandwichKitchenManager); built-in names.
class SandwichKitchenManagerSprites : public engine::Behaviour {
 public:
  engine::SpritePtr basePlateSprite;
  // A single string, not a table by level: the same plate name serves at each upgrade level. The
  // literal is repeated in ResetForTests, and the two must stay equal.
  static inline std::string basePlateSpriteName{"EmptyPlate"};
  std::vector<engine::SpritePtr> cookiesDeliverySprite;
  // Three names, so the valid indexes are 0 to 2; index 1, for example, gives Cookie_1.
  static inline std::vector<std::string> cookiesDeliverySpriteName{"Cookie_0", "Cookie_1", "Cookie_2"};
  std::vector<engine::SpritePtr> grillSprites;
  static inline std::vector<std::string> grillSpritesName;
  std::vector<engine::SpritePtr> soupDeliverySprite;
  static inline std::vector<std::string> soupDeliverySpriteName;
  std::vector<engine::SpritePtr> colaDeliverySprite;
  static inline std::vector<std::string> colaDeliverySpriteName;
  std::vector<engine::SpritePtr> breadSprites;
  static inline std::vector<std::string> breadSpritesName;
  std::vector<engine::SpritePtr> breadSpritesCooked;
  static inline std::vector<std::string> breadSpritesCookedName;
  std::vector<engine::SpritePtr> breadSpritesBurnt;
  static inline std::vector<std::string> breadSpritesBurntName;
  // The lower bread half has its own three lists, so changing a name in breadSpritesName leaves
  // downBreadSpritesName as it was.
  std::vector<engine::SpritePtr> downBreadSprites;
  static inline std::vector<std::string> downBreadSpritesName;
  std::vector<engine::SpritePtr> downBreadSpritesCooked;
  static inline std::vector<std::string> downBreadSpritesCookedName;
  std::vector<engine::SpritePtr> downBreadSpritesBurnt;
  static inline std::vector<std::string> downBreadSpritesBurntName;
  std::vector<engine::SpritePtr> cheeseSprites;
  static inline std::vector<std::string> cheeseSpritesName;
  std::vector<engine::SpritePtr> cheeseSpritesCooked;
  static inline std::vector<std::string> cheeseSpritesCookedName;
  std::vector<engine::SpritePtr> cheeseSpritesBurnt;
  static inline std::vector<std::string> cheeseSpritesBurntName;
  std::vector<engine::SpritePtr> avocadoSprites;
  static inline std::vector<std::string> avocadoSpritesName;
  std::vector<engine::SpritePtr> avocadoSpritesCooked;
  static inline std::vector<std::string> avocadoSpritesCookedName;
  std::vector<engine::SpritePtr> avocadoSpritesBurnt;
  static inline std::vector<std::string> avocadoSpritesBurntName;
  std::vector<engine::SpritePtr> tomatoSprites;
  static inline std::vector<std::string> tomatoSpritesName;
  std::vector<engine::SpritePtr> tomatoSpritesCooked;
  static inline std::vector<std::string> tomatoSpritesCookedName;
  std::vector<engine::SpritePtr> tomatoSpritesBurnt;
  static inline std::vector<std::string> tomatoSpritesBurntName;
  std::vector<engine::SpritePtr> lettuceSprites;
  static inline std::vector<std::string> lettuceSpritesName;
  std::vector<engine::SpritePtr> lettuceSpritesCooked;
  static inline std::vector<std::string> lettuceSpritesCookedName;
  std::vector<engine::SpritePtr> lettuceSpritesBurnt;
  static inline std::vector<std::string> lettuceSpritesBurntName;
  std::vector<engine::SpritePtr> hamSprites;
  static inline std::vector<std::string> hamSpritesName;
  std::vector<engine::SpritePtr> hamSpritesCooked;
  static inline std::vector<std::string> hamSpritesCookedName;
  std::vector<engine::SpritePtr> hamSpritesBurnt;
  static inline std::vector<std::string> hamSpritesBurntName;
  std::vector<engine::SpritePtr> onionSprites;
  static inline std::vector<std::string> onionSpritesName;
  std::vector<engine::SpritePtr> onionSpritesCooked;
  static inline std::vector<std::string> onionSpritesCookedName;
  std::vector<engine::SpritePtr> onionSpritesBurnt;
  static inline std::vector<std::string> onionSpritesBurntName;
  engine::SpritePtr colaCupShadow;
  // Starts filled and is a single name, like the base plate, so it is used without an index.
  static inline std::string colaCupShadowname{"Shadow_CallOut"};

  // The built-in tables back to the values above.
  static void ResetForTests() {
    // Assigns the starting value again, because a static member's initializer runs once per
    // program and not once per test.
    basePlateSpriteName = "EmptyPlate";
    // Has to match the initializer of the member. If a fourth name were added only there, the
    // table would hold four entries at program start and three after the first reset, and results
    // would depend on test order.
    cookiesDeliverySpriteName = {"Cookie_0", "Cookie_1", "Cookie_2"};
    // From here to the onion tables the starting state is an empty list, so a test that needs
    // these names has to fill them after calling the reset, not before.
    grillSpritesName = {};
    soupDeliverySpriteName = {};
    colaDeliverySpriteName = {};
    breadSpritesName = {};
    breadSpritesCookedName = {};
    breadSpritesBurntName = {};
    downBreadSpritesName = {};
    downBreadSpritesCookedName = {};
    downBreadSpritesBurntName = {};
    cheeseSpritesName = {};
    cheeseSpritesCookedName = {};
    cheeseSpritesBurntName = {};
    avocadoSpritesName = {};
    avocadoSpritesCookedName = {};
    avocadoSpritesBurntName = {};
    tomatoSpritesName = {};
    tomatoSpritesCookedName = {};
    tomatoSpritesBurntName = {};
    lettuceSpritesName = {};
    lettuceSpritesCookedName = {};
    lettuceSpritesBurntName = {};
    hamSpritesName = {};
    hamSpritesCookedName = {};
    hamSpritesBurntName = {};
    onionSpritesName = {};
    onionSpritesCookedName = {};
    onionSpritesBurntName = {};
    // The last of the three non-empty starting values; clearing it like the lists would leave the
    // shadow without a name to look up.
    colaCupShadowname = "Shadow_CallOut";
  }
};
