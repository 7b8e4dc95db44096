// The callout blocks of the first seven streets (pasta to barbecue), and the
// lookup of a product's street.

#include <utility>

#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"

namespace callouts {

// --- Placements ------------------------------------------------------------------------------

Placement Placement::W(float dx, const std::array<float, 3>& tableY) {
  // The placement stores the table's address, not a copy, so the table must stay alive for as long
  // as the placement is used. The blocks below pass tables reached through the handler, so treat a
  // World or Column block as living no longer than that handler.
  Placement p;
  p.kind = Kind::World;
  p.dx = dx;
  p.tableY = &tableY;
  return p;
}

// A column block takes its x by column and its y by slot: column 1 in slot 2 lands at tableX[1],
// tableY[2] + dy. The column indexes three entries, so it must be 0, 1 or 2. Both tables are held
// by address, as in W.
Placement Placement::C(int column, const std::array<float, 3>& tableX, const std::array<float, 3>& tableY, float dy) {
  Placement p;
  p.kind = Kind::Column;
  p.column = column;
  p.tableX = &tableX;
  p.tableY = &tableY;
  p.dy = dy;
  return p;
}

// The name is a prefix that gets the slot number, counted from 1, while anchorDy is indexed from
// 0: "Item pos" with {0, 0.02, 0} raises the item at "Item pos2" and leaves its neighbours alone.
Placement Placement::At(std::string anchorName, std::array<float, 3> anchorDy) {
  Placement p;
  p.kind = Kind::Anchor;
  p.anchorName = std::move(anchorName);
  p.anchorDy = anchorDy;
  return p;
}

// The three slots share x and z, so the items stack in one vertical line: F(-1.68, {1.25, 0.42,
// -0.37}, 0.5) puts slot 1 at (-1.68, 0.42, 0.5).
Placement Placement::F(float x, std::array<float, 3> y, float z) {
  Placement p;
  p.kind = Kind::Fixed;
  p.x = x;
  p.y = y;
  p.z = z;
  return p;
}

// Kind::None is the default, so a block that never sets a placement behaves like one that asks for
// N().
Placement Placement::N() { return Placement{}; }

// The first hit decides, so ranges may overlap. An empty list gives false, and a pair written high
// to low matches nothing.
bool InRanges(int id, std::initializer_list<std::array<int, 2>> ranges) {
  for (const auto& r : ranges)
    if (id >= r[0] && id <= r[1]) return true;
  return false;
}

bool OneOf(int id, std::initializer_list<int> ids) {
  for (int v : ids)
    if (v == id) return true;
  return false;
}

// The x and y angles are set to zero, not kept, so a template tilted about those axes loses that
// tilt. The soup in SandwichBlock has its own pose, which preserves them.
std::function<void(engine::Transform&)> RotateZ(float degrees) {
  return [degrees](engine::Transform& t) { t.set_localEulerAngles({0.0f, 0.0f, degrees}); };
}

// The level is captured when the block is built, so a block kept across a level change would still
// paint the old level. The field is held as a bare pointer: pass a string literal or something
// else that outlives the closure.
std::function<void(engine::Transform&)> OwnArt(int street, const char* field, int level) {
  return [street, field, level](engine::Transform& t) { SetArt(&t, street, field, level); };
}

// --- Which street a product belongs to ----------------------------------------------------

namespace {

// The first product id of each street 0 to 20; a street's ids run up to the
// next street's first id.
constexpr std::array<int, 21> kFirstProduct{0,   12,  39,  66,  133, 189, 216, 245, 272, 372, 476,
                                            531, 550, 593, 648, 675, 704, 729, 751, 770, 973};
// The last street has no following entry to bound it, so its upper end is given here: 993 belongs
// to no street.
constexpr int kLastProduct = 992;

using BlockFn = std::optional<Block> (*)(int, const CustomerHandler&);
// Indexed by the result of StreetOfProduct, so the order must match kFirstProduct entry for entry.
// Swapping two functions would send a street's ids to a function that has no block for them.
constexpr std::array<BlockFn, 21> kStreetBlocks{
    PastaBlock,     PizzaBlock,  TexMexBlock,   BakeryBlock,    SandwichBlock,     OrientalBlock, BarbecueBlock,
    BreakfastBlock, WaffleBlock, IcecreamBlock, BubbleTeaBlock, FishAndChipsBlock, AlpineBlock,   TapasBlock,
    SpaceBlock,     RamenBlock,  TacoBlock,     TandoorBlock,   BrazilBlock,       PopcornBlock,  DonutBlock};

// Has the same effect as RotateZ(0).
void ResetRotation(engine::Transform& t) { t.set_localEulerAngles({0.0f, 0.0f, 0.0f}); }

// Street 0's and 1's appetizer: the first sprite of the appetizer record at the level.
std::function<void(engine::Transform&)> AppetizerArt(int street, int level) {
  // Both streets use the same field name; the street number tells their art apart. As in OwnArt,
  // the level is fixed when the closure is made.
  return [street, level](engine::Transform& t) { SetArt(&t, street, "PotatoWedgesManager.appetizerUpgrade", level); };
}

}  // namespace

// Keeps the last street whose first id is not above productId, so kFirstProduct must stay
// ascending. For 250, streets 0 to 7 pass (245 <= 250) and street 8 fails (272 > 250), which
// leaves 7.
int StreetOfProduct(int productId) {
  // Both ends are rejected up front because the loop alone would put -5 in street 0 and 2000 in
  // street 20.
  if (productId < 0 || productId > kLastProduct) return -1;
  int street = 0;
  for (int s = 0; s < static_cast<int>(kFirstProduct.size()); ++s)
    if (productId >= kFirstProduct[static_cast<size_t>(s)]) street = s;
  return street;
}

// Having a street does not mean having a block: the street's function refuses the unused ids in
// its range. Id 8 maps to street 0, and PastaBlock returns nothing for it.
std::optional<Block> BlockFor(int productId, const CustomerHandler& handler) {
  const int street = StreetOfProduct(productId);
  // -1 must be caught before the cast below, since as a size_t it would index far outside
  // kStreetBlocks.
  if (street < 0) return std::nullopt;
  return kStreetBlocks[static_cast<size_t>(street)](productId, handler);
}

// --- Street 0, pasta -----------------------------------------------------------------------

std::optional<Block> PastaBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 0;
  Block b;
  b.street = kStreet;
  b.placement = Placement::W(-0.2f, h.offsetY);
  const auto routine = [](engine::Transform& t) {
    CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPasta(&t);
  };
  // Ids 0 to 7 double as template indices, and 8 to 11 fall to the default. The dishes set neither
  // scale nor sorting order, so those optionals stay empty for them.
  switch (id) {
    case 0:
      b.templateIndex = 0;
      // Among the dishes, 0 alone clears the rotation; 1, 2, 3, 5 and 6 leave pose empty.
      b.pose = ResetRotation;
      b.paint = routine;
      return b;
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
      b.templateIndex = id;
      b.paint = routine;
      return b;
    case 4: {  // the main beverage
      // Read once so that the tilt and the art agree on the level: at level 0 the clone is turned
      // 3.75 degrees, and at other levels pose stays empty.
      const int level = P(0);
      b.templateIndex = 4;
      b.scale = 0.6f;
      if (level == 0) b.pose = RotateZ(3.75f);
      b.paint = OwnArt(kStreet, "coffeeDeliverySprite", level);
      b.sortingOrder = 9;
      return b;
    }
    case 7:  // the appetizer
      b.templateIndex = 7;
      b.scale = 0.4f;
      b.placement = Placement::W(-0.26f, h.offsetY);
      b.paint = AppetizerArt(kStreet, P(1));
      b.sortingOrder = 9;
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 1, pizza -----------------------------------------------------------------------

std::optional<Block> PizzaBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 1;
  Block b;
  b.street = kStreet;
  b.placement = Placement::W(-0.175f, h.offsetY);
  // A dish's template is its id less 12: 12 gives 0, 22 gives 10, 26 gives 14 and 38 gives 26. Ids
  // 23 and 24, between the ranges, take templates 11 and 12 in the switch, and 25 has no block.
  if (InRanges(id, {{12, 22}, {26, 38}})) {
    b.templateIndex = id - 12;
    // Must match the size that afterAttach writes again below, or the pizza would change size once
    // attached.
    b.scale = 0.5f;
    b.pose = ResetRotation;
    b.paint = [](engine::Transform& t) {
      CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPizza(&t);
    };
    b.sortingOrder = 3;
    // The pizza keeps its callout size whatever the character's scale.
    b.afterAttach = [](engine::Transform& t, int) { t.set_localScale({0.5f, 0.5f, 1.0f}); };
    return b;
  }
  switch (id) {
    case 23:  // peach iced tea
      b.templateIndex = 11;
      b.scale = 0.58f;
      b.paint = OwnArt(kStreet, "coffeeDeliverySprite", P(0));
      b.sortingOrder = 9;
      return b;
    case 24:  // chicken wings
      b.templateIndex = 12;
      b.scale = 0.63f;
      b.placement = Placement::W(-0.2275f, h.offsetY);
      b.paint = AppetizerArt(kStreet, P(1));
      b.sortingOrder = 9;
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 2, tex-mex -------------------------------------------------------------------------

std::optional<Block> TexMexBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 2;
  Block b;
  b.street = kStreet;
  b.sortingOrder = 9;
  // 39 to 62 give templates 0 to 23; the smoothie and the corn follow at 24 and 25, and 65 has no
  // block. Dish, drink and corn also take columns 0, 1 and 2, so they differ in x while sharing
  // the slot heights.
  if (id >= 39 && id <= 62) {
    b.templateIndex = id - 39;
    b.scale = 0.7f;
    b.placement = Placement::C(0, h.offsetX_TexMex, h.offsetY_TexMex);
    b.paint = [](engine::Transform& t) {
      CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevel(&t);
    };
    return b;
  }
  switch (id) {
    case 63: {  // strawberry smoothie, with its glass shadow
      const int level = P(0);
      b.templateIndex = 24;
      b.scale = 0.5f;
      b.placement = Placement::C(1, h.offsetX_TexMex, h.offsetY_TexMex);
      b.paint = [level](engine::Transform& t) {
        SetArt(&t, kStreet, "smoothieDeliverySprite", level);
        engine::Transform* shadow = ChildAt(&t, 0);
        // The drink is already painted by now, so a template whose first child has no renderer
        // just goes without a fitted shadow.
        if (!RendererOf(shadow)) return;
        SetArt(shadow, kStreet, "shadowGlassSprites");
        // Level 3 has its own shadow fit; at other levels the template's position and scale stand.
        // Nothing has to be restored, because paint works on a fresh clone.
        if (level == 3) {
          shadow->set_localPosition({0.014f, -0.635f, 0.0f});
          shadow->set_localScale({1.65378f, 1.84321f, 1.0f});
        }
      };
      return b;
    }
    case 64:  // corn
      b.templateIndex = 25;
      b.scale = 0.5f;
      b.placement = Placement::C(2, h.offsetX_TexMex, h.offsetY_TexMex);
      b.paint = OwnArt(kStreet, "cornDelivarySprite", P(1));
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 3, bakery ----------------------------------------------------------------------------

std::optional<Block> BakeryBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 3;
  Block b;
  b.street = kStreet;
  b.sortingOrder = 9;
  b.placement = Placement::At("Item pos");
  const auto routine = [](engine::Transform& t) {
    CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForBakery(&t);
  };
  // 66 gives template 0 and 129 gives 63. The drink and the waffle follow at 64 and 65, and 132
  // has no block.
  if (id >= 66 && id <= 129) {
    b.templateIndex = id - 66;
    b.scale = 0.5f;
    // The round cakes sit a little higher in the middle slot.
    if (id >= 98) b.placement = Placement::At("Item pos", {0.0f, 0.02f, 0.0f});
    b.paint = routine;
    // A cake's base draws over its plate (10) and under its dressings (12 and
    // up): at 9 the plate would cover it.
    b.sortingOrder = 11;
    return b;
  }
  switch (id) {
    case 130: {  // hot chocolate, with its cup shadow placed by the plain level
      // The two values are kept apart: level picks the drink's art, shadowLevel the point its
      // shadow is placed by. Using one for both would misplace the shadow whenever they differ.
      const int level = P_PE(0);
      const int shadowLevel = P(0);
      b.templateIndex = 64;
      b.scale = 0.6f;
      b.paint = [level, shadowLevel](engine::Transform& t) {
        SetArt(&t, kStreet, "hotChocolateDeliverySprite", level);
        engine::Transform* shadow = ChildAt(&t, 0);
        if (!shadow) return;
        SetArt(shadow, kStreet, "cupShadowSprite");
        // The point supplies the height alone: x stays as the template has it and z becomes 1.
        // Without a point for this level the shadow keeps its place.
        if (auto point = KitchenArt::ForStreet(kStreet).Point("hotChocklateShadowPos", shadowLevel))
          shadow->set_localPosition({shadow->localPosition().x, point->y, 1.0f});
      };
      return b;
    }
    case 131:  // waffle
      b.templateIndex = 65;
      b.scale = 0.53f;
      b.placement = Placement::At("Item pos", {0.0f, -0.02f, 0.0f});
      b.paint = OwnArt(kStreet, "waffleDeliverySprite", P_PE(1));
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 4, sandwich ----------------------------------------------------------------------------

std::optional<Block> SandwichBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 4;
  Block b;
  b.street = kStreet;
  // 133 to 185 give templates 0 to 52, on slot anchors. The cola and the soup, at 53 and 54,
  // replace that with a world placement and a higher sorting order.
  if (id >= 133 && id <= 185) {
    b.templateIndex = id - 133;
    b.scale = 0.55f;
    b.placement = Placement::At("Main Item pos");
    b.paint = [](engine::Transform& t) {
      SetArt(&t, kStreet, "basePlateSprite");
      // Running the routine after the base plate gives it the last word on any sprite that both of
      // them set.
      CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForSandWich(&t);
    };
    b.sortingOrder = 3;
    return b;
  }
  b.placement = Placement::W(-0.175f, h.offsetY_Sandwich);
  b.sortingOrder = 9;
  switch (id) {
    case 186: {  // cola: the bottle of the top level and of level 1 is drawn smaller
      const int level = P(0);
      b.templateIndex = 53;
      // With a top level of 3, levels 1 and 3 get 0.55 and levels 0 and 2 get 0.6.
      b.scale = (level == ProductMaxLevel(0) || level == 1) ? 0.55f : 0.6f;
      b.paint = [level](engine::Transform& t) {
        SetArt(&t, kStreet, "colaDeliverySprite", level);
        engine::Transform* shadow = ChildAt(&t, 0);
        if (!shadow) return;
        SetArt(shadow, kStreet, "colaCupShadow");
        struct Pose {
          engine::Vector3 position, scale, angles;
        };
        // Entry n fits the shadow to the bottle of level n, so a further level needs a further
        // entry.
        static constexpr std::array<Pose, 4> kShadow{{
            {{0.031f, -0.457f, 1.0f}, {0.57f, 0.67f, 1.0f}, {8.51f, 0.0f, 1.0f}},
            {{0.006f, -0.517f, 1.0f}, {0.68f, 0.89f, 1.0f}, {8.51f, 0.0f, 0.933f}},
            {{0.02f, -0.471f, 1.0f}, {0.64f, 0.84f, 1.0f}, {8.51f, 0.0f, 0.933f}},
            {{-0.009f, -0.656f, 1.0f}, {0.74f, 1.03f, 1.0f}, {0.0f, 0.0f, 0.0f}},
        }};
        // A level without an entry still shows the shadow sprite, in the template's pose. The
        // check also keeps the cast below from turning a negative level into a huge index.
        if (level < 0 || level >= static_cast<int>(kShadow.size())) return;
        const Pose& pose = kShadow[static_cast<size_t>(level)];
        shadow->set_localPosition(pose.position);
        shadow->set_localScale(pose.scale);
        shadow->set_localEulerAngles(pose.angles);
      };
      return b;
    }
    case 187:  // soup, tilted about z only
      b.templateIndex = 54;
      b.scale = 0.7f;
      // Reading the angles first keeps the template's x and y, which RotateZ would clear.
      b.pose = [](engine::Transform& t) {
        const engine::Vector3 angles = t.localEulerAngles();
        t.set_localEulerAngles({angles.x, angles.y, -23.23f});
      };
      b.paint = OwnArt(kStreet, "soupDeliverySprite", P(1));
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 5, oriental ------------------------------------------------------------------------------

std::optional<Block> OrientalBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 5;
  Block b;
  b.street = kStreet;
  b.sortingOrder = 9;
  // The dishes are grouped by their base (tofu, fish, steak), which sets the
  // x offset; each plate lies whole inside the bubble.
  float dx = 0.0f;
  // The three groups hold eight ids each and together cover 189 to 212 without a gap. Id 205 lies
  // in 204 to 206, so it gets -0.1075 and template 16.
  if (OneOf(id, {189, 210}) || InRanges(id, {{192, 194}, {201, 203}})) {
    dx = -0.0864f;
  } else if (OneOf(id, {190, 211}) || InRanges(id, {{195, 197}, {204, 206}})) {
    dx = -0.1075f;
  } else if (OneOf(id, {191, 212}) || InRanges(id, {{198, 200}, {207, 209}})) {
    dx = -0.09f;
  }
  // dx doubles as the mark of a dish: 0 means that no group matched. A group given an offset of
  // exactly 0 would be passed over here and end in the switch's default.
  if (dx != 0.0f) {
    b.templateIndex = id - 189;
    b.scale = 0.4f;
    b.placement = Placement::W(dx, h.offsetY);
    b.paint = [](engine::Transform& t) {
      CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForAsianCafe(&t);
    };
    return b;
  }
  switch (id) {
    case 213: {  // green tea
      const int level = P(0);
      b.templateIndex = 24;
      b.scale = 0.55f;
      b.placement = Placement::W(-0.175f, h.offsetY);
      b.paint = [level](engine::Transform& t) {
        SetArt(&t, kStreet, "greenTeaDeliverySprite", level);
        SetArt(ChildAt(&t, 0), kStreet, "shadow");
      };
      return b;
    }
    case 214:  // dumplings
      b.templateIndex = 25;
      b.scale = 0.55f;
      b.placement = Placement::W(-0.2f, h.offsetY);
      b.paint = OwnArt(kStreet, "dumplingDelivarySprite", P(1));
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 6, barbecue ----------------------------------------------------------------------------

namespace {

// The corn-dog and mac-and-cheese plates show their parts by ingredient.
void PaintBarbecueParts(engine::Transform& item, bool cornDogColumn) {
  constexpr int kStreet = 6;
  // Looks at direct children only. A child without IngredientDetails, or with an ID not listed,
  // keeps the template's art. The levels are evaluated while painting, whereas OwnArt's are fixed
  // at build time.
  for (int i = 0; i < item.childCount(); ++i) {
    engine::Transform* child = item.GetChild(i);
    auto* ingredient = child->GetComponent<IngredientDetails>();
    if (!ingredient) continue;
    switch (ingredient->ID) {
      case 45:
        SetArt(child, kStreet, "rootBeerDeliverySprite", I(4));
        break;
      case 46:
        // The zucchini is the one part whose art depends on the dish, which is all that
        // cornDogColumn decides.
        SetArt(child, kStreet, cornDogColumn ? "grilledZucchiniSpritesForCornDog" : "grilledZucchiniSprites", I(5));
        break;
      case 47:
        SetArt(child, kStreet, "macNCheeseSprites", I(6));
        break;
      case 50:
        SetArt(child, kStreet, "cornDogSprites", I(9));
        break;
      default:
        break;
    }
  }
}

}  // namespace

std::optional<Block> BarbecueBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 6;
  Block b;
  b.street = kStreet;
  b.placement = Placement::At("Item pos");
  const auto routine = [](engine::Transform& t) {
    CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForBBQ(&t);
  };
  // The ids are grouped by scale and painter, so the groups interleave, but the template is id -
  // 216 throughout: 233 gives 17. No branch sets a sorting order, and 240 has no block.
  if (OneOf(id, {216, 222, 223, 224, 233, 234})) {  // pork chops
    b.templateIndex = id - 216;
    b.scale = 0.43f;
    b.paint = routine;
    return b;
  }
  if (OneOf(id, {217, 218}) || InRanges(id, {{225, 230}, {235, 239}})) {  // the side trays
    b.templateIndex = id - 216;
    b.scale = 0.5f;
    b.paint = routine;
    return b;
  }
  if (OneOf(id, {219, 231})) {  // corn dogs
    b.templateIndex = id - 216;
    b.scale = 0.45f;
    b.paint = [](engine::Transform& t) { PaintBarbecueParts(t, true); };
    return b;
  }
  if (OneOf(id, {221, 232})) {  // mac and cheese
    b.templateIndex = id - 216;
    b.scale = 0.55f;
    b.paint = [](engine::Transform& t) { PaintBarbecueParts(t, false); };
    return b;
  }
  if (id == 220) {  // root beer: its ingredient's layer is the drink, at the root beer's level
    b.templateIndex = 4;
    b.scale = 0.5f;
    b.paint = [](engine::Transform& t) {
      // The template is drawn as a dish; the drink stands on no plate.
      if (auto* renderer = RendererOf(&t)) renderer->set_sprite(nullptr);
      PaintBarbecueParts(t, false);
    };
    return b;
  }
  struct Merchandise {
    int id, templateIndex;
    float scale;
    const char* field;
    int record;
  };
  static constexpr Merchandise kSingles[] = {
      {241, 25, 0.45f, "lollipopDeliverySprite", 1},
      {242, 26, 0.5f, "mugDeliverySprite", 2},
      {243, 27, 0.45f, "cottonCandyDeliverySprite", 3},
      {244, 28, 0.5f, "capDeliverySprite", 4},
  };
  // These rows also keep templateIndex equal to id - 216 (241 gives 25). The level is evaluated
  // after the match, for that row alone.
  for (const Merchandise& m : kSingles) {
    if (m.id != id) continue;
    b.templateIndex = m.templateIndex;
    b.scale = m.scale;
    b.paint = OwnArt(kStreet, m.field, P(m.record));
    return b;
  }
  return std::nullopt;
}

}  // namespace callouts
