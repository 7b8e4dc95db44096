/*
 * Pairs each bakery sprite, or list of sprites, with the name or names it is bound from. The
 * sprites belong to the individual holder object, while the name tables are static, so every
 * holder in the program reads the same ones. A change to a table therefore outlives the holder
 * that was in use and is seen by whatever reads the table next, until ResetForTests writes the
 * built-in values back. The class itself neither loads sprites nor compares the length of a list
 * with that of its table; it is plain storage plus that reset.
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

// Street 3, the bakery (BakeryKitchenManager); built-in names.
class BakeryKitchenManagerSprites : public engine::Behaviour {
 public:
  // Single pictures pair one pointer with one string, and lists pair a vector with a vector.
  // Turning a single picture into a list means changing the field, its name and the matching line
  // in ResetForTests together.
  engine::SpritePtr squareCakeBasePlate;
  static inline std::string squareCakeBasePlateSpriteName{"SquareCakeBasePlate"};
  // The m-prefixed members are separate storage, not aliases: setting squareCakeBasePlate leaves
  // mSquareCakeBasePlate as it was. The two names differ by one letter and a capital and have the
  // same type, so the compiler will not catch one used for the other.
  engine::SpritePtr mSquareCakeBasePlate;
  static inline std::string mSquareCakeBasePlateSpriteName;
  engine::SpritePtr roundCakeBasePlate;
  static inline std::string roundCakeBasePlateSpriteName;
  engine::SpritePtr mRoundCakeBasePlate;
  static inline std::string mRoundCakeBasePlateSpriteName;
  engine::SpritePtr donutShadowSprite;
  static inline std::string donutShadowSpriteName;
  engine::SpritePtr cupShadowSprite;
  static inline std::string cupShadowSpriteName;
  // Burnt cake is one pointer per shape, unlike the base and cooked cakes, which are lists. There
  // is no index to vary it by, and no m-prefixed counterpart to switch to.
  engine::SpritePtr squareCakeBurntSprite;
  static inline std::string squareCakeBurntSpriteName{"Square_BurntCake"};
  engine::SpritePtr roundCakeBurntSprite;
  static inline std::string roundCakeBurntSpriteName;
  // The table has three names, so its valid indices are 0 to 2, matching the digit at the end of
  // each name: index 1 is donut_1.
  std::vector<engine::SpritePtr> donutDeliverySprite;
  static inline std::vector<std::string> donutDeliverySpriteName{"donut_0", "donut_1", "donut_2"};
  std::vector<engine::SpritePtr> hotChocolateDeliverySprite;
  static inline std::vector<std::string> hotChocolateDeliverySpriteName;
  std::vector<engine::SpritePtr> waffleDeliverySprite;
  static inline std::vector<std::string> waffleDeliverySpriteName;
  std::vector<engine::SpritePtr> squareCakeBaseSprite;
  static inline std::vector<std::string> squareCakeBaseSpriteName;
  std::vector<engine::SpritePtr> mSquareCakeBaseSprite;
  static inline std::vector<std::string> mSquareCakeBaseSpriteName;
  std::vector<engine::SpritePtr> roundCakeBaseSprite;
  static inline std::vector<std::string> roundCakeBaseSpriteName;
  std::vector<engine::SpritePtr> mRoundCakeBaseSprite;
  static inline std::vector<std::string> mRoundCakeBaseSpriteName;
  // Cooked cakes have lists of their own beside the uncooked ones, for both shapes and both
  // prefixes. A cake that changes state needs a different list, not a further index in the same
  // one.
  std::vector<engine::SpritePtr> squareCakeBaseCookedSprite;
  static inline std::vector<std::string> squareCakeBaseCookedSpriteName;
  std::vector<engine::SpritePtr> mSquareCakeBaseCookedSprite;
  static inline std::vector<std::string> mSquareCakeBaseCookedSpriteName;
  std::vector<engine::SpritePtr> roundCakeBaseCookedSprite;
  static inline std::vector<std::string> roundCakeBaseCookedSpriteName;
  std::vector<engine::SpritePtr> mRoundCakeBaseCookedSprite;
  static inline std::vector<std::string> mRoundCakeBaseCookedSpriteName;
  std::vector<engine::SpritePtr> butterCreamSquareSprite;
  static inline std::vector<std::string> butterCreamSquareSpriteName;
  std::vector<engine::SpritePtr> mButterCreamSquareSprite;
  static inline std::vector<std::string> mButterCreamSquareSpriteName;
  // Glaze has an uncooked and a cooked list for each shape and prefix, whereas butter cream has
  // one list for each. Code that treats all toppings alike cannot assume a cooked counterpart
  // exists.
  std::vector<engine::SpritePtr> glazeSquareSprite;
  static inline std::vector<std::string> glazeSquareSpriteName;
  std::vector<engine::SpritePtr> glazeSquareCookedSprite;
  static inline std::vector<std::string> glazeSquareCookedSpriteName;
  std::vector<engine::SpritePtr> mGlazeSquareSprite;
  static inline std::vector<std::string> mGlazeSquareSpriteName;
  std::vector<engine::SpritePtr> mGlazeSquareCookedSprite;
  static inline std::vector<std::string> mGlazeSquareCookedSpriteName;
  std::vector<engine::SpritePtr> strawberrySquareSprite;
  static inline std::vector<std::string> strawberrySquareSpriteName;
  // Shape is not spelled the same way for every fruit: pineapple and kiwi have an unmarked list
  // and a round one, strawberry marks both Square and Round, and cherry has a single list.
  std::vector<engine::SpritePtr> pineappleSprite;
  static inline std::vector<std::string> pineappleSpriteName;
  std::vector<engine::SpritePtr> roundPineappleSprite;
  static inline std::vector<std::string> roundPineappleSpriteName;
  std::vector<engine::SpritePtr> cherrySprite;
  static inline std::vector<std::string> cherrySpriteName;
  std::vector<engine::SpritePtr> kiwiSprite;
  static inline std::vector<std::string> kiwiSpriteName;
  std::vector<engine::SpritePtr> roundKiwiSprite;
  static inline std::vector<std::string> roundKiwiSpriteName;
  std::vector<engine::SpritePtr> butterCreamRoundSprite;
  static inline std::vector<std::string> butterCreamRoundSpriteName;
  std::vector<engine::SpritePtr> mButterCreamRoundSprite;
  static inline std::vector<std::string> mButterCreamRoundSpriteName;
  std::vector<engine::SpritePtr> glazeRoundSprite;
  static inline std::vector<std::string> glazeRoundSpriteName;
  std::vector<engine::SpritePtr> glazeRoundCookedSprite;
  static inline std::vector<std::string> glazeRoundCookedSpriteName;
  std::vector<engine::SpritePtr> mGlazeRoundSprite;
  static inline std::vector<std::string> mGlazeRoundSpriteName;
  std::vector<engine::SpritePtr> mGlazeRoundCookedSprite;
  static inline std::vector<std::string> mGlazeRoundCookedSpriteName;
  std::vector<engine::SpritePtr> strawberryRoundSprite;
  static inline std::vector<std::string> strawberryRoundSpriteName;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    // These literals repeat the initialisers at the declarations, and nothing ties the two
    // together. If one copy is edited alone, code that runs after a reset sees a different name
    // from code that runs before it. A new static table also needs its own line here, or its
    // changes leak from one test into the next.
    squareCakeBasePlateSpriteName = "SquareCakeBasePlate";
    mSquareCakeBasePlateSpriteName = {};
    roundCakeBasePlateSpriteName = {};
    mRoundCakeBasePlateSpriteName = {};
    donutShadowSpriteName = {};
    cupShadowSpriteName = {};
    squareCakeBurntSpriteName = "Square_BurntCake";
    roundCakeBurntSpriteName = {};
    // Assignment replaces the whole table instead of adding to it: if a test left five names here,
    // the size is three again afterwards.
    donutDeliverySpriteName = {"donut_0", "donut_1", "donut_2"};
    hotChocolateDeliverySpriteName = {};
    waffleDeliverySpriteName = {};
    squareCakeBaseSpriteName = {};
    mSquareCakeBaseSpriteName = {};
    roundCakeBaseSpriteName = {};
    mRoundCakeBaseSpriteName = {};
    squareCakeBaseCookedSpriteName = {};
    mSquareCakeBaseCookedSpriteName = {};
    roundCakeBaseCookedSpriteName = {};
    mRoundCakeBaseCookedSpriteName = {};
    butterCreamSquareSpriteName = {};
    mButterCreamSquareSpriteName = {};
    glazeSquareSpriteName = {};
    glazeSquareCookedSpriteName = {};
    mGlazeSquareSpriteName = {};
    mGlazeSquareCookedSpriteName = {};
    strawberrySquareSpriteName = {};
    pineappleSpriteName = {};
    roundPineappleSpriteName = {};
    cherrySpriteName = {};
    kiwiSpriteName = {};
    roundKiwiSpriteName = {};
    butterCreamRoundSpriteName = {};
    mButterCreamRoundSpriteName = {};
    glazeRoundSpriteName = {};
    glazeRoundCookedSpriteName = {};
    mGlazeRoundSpriteName = {};
    mGlazeRoundCookedSpriteName = {};
    strawberryRoundSpriteName = {};
  }
};
