// The callout blocks of streets 7 to 20 and of the festival truck.

#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/CalloutArt.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"

namespace callouts {

namespace {

// The item's own art, and a fixed shadow sprite on its first child.
std::function<void(engine::Transform&)> OwnArtWithShadow(int street, const char* field, int level,
                                                         const char* shadowField) {
  // The shadow call passes no level, so one shadow sprite goes with the item's art at whatever
  // level that has, and the shadow's position and scale stay the template's. The field names are
  // held as bare pointers, so pass string literals.
  return [street, field, level, shadowField](engine::Transform& t) {
    SetArt(&t, street, field, level);
    SetArt(ChildAt(&t, 0), street, shadowField);
  };
}

// The same art on the item's first and second child.
std::function<void(engine::Transform&)> FirstTwoChildrenArt(int street, const char* field, int level) {
  // Nothing is set on the item itself, so a sprite on the clone's root stays as the template has
  // it. The level is captured when the block is built, as in OwnArt.
  return [street, field, level](engine::Transform& t) {
    SetArt(ChildAt(&t, 0), street, field, level);
    SetArt(ChildAt(&t, 1), street, field, level);
  };
}

using Routine = void (*)(engine::Transform*);
std::function<void(engine::Transform&)> Calls(Routine routine) {
  // Adapts a routine that takes a pointer to the reference that Block::paint hands over. Routines
  // with further parameters, such as those of streets 12 and 13, do not fit this signature and are
  // wrapped in lambdas there.
  return [routine](engine::Transform& t) { routine(&t); };
}

}  // namespace

// --- Street 7, breakfast -----------------------------------------------------------------------

std::optional<Block> BreakfastBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 7;
  Block b;
  b.street = kStreet;
  b.sortingOrder = 9;
  // A dish's template is its id less 245: 245 to 247 give 0 to 2, and 250 to 270 give 5 to 25. The
  // juice and the pancake fill the gap at 3 and 4, and 271 has no block.
  if (InRanges(id, {{245, 247}, {250, 270}})) {
    b.templateIndex = id - 245;
    b.scale = 0.45f;
    // A little lower than the column's slots: the plate's rim stays inside the bubble.
    b.placement = Placement::C(0, h.offsetX_Breakfast, h.offsetY_Breakfast, -0.1f);
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBreakfast);
    return b;
  }
  switch (id) {
    case 248: {  // orange juice, with its glass shadow
      const int level = P(2);
      b.templateIndex = 3;
      b.scale = 0.45f;
      // The offset is added to the slot's height, so the juice hangs 0.33 below it in each slot;
      // the dishes use 0.1 and the pancake none.
      b.placement = Placement::C(1, h.offsetX_Breakfast, h.offsetY_Breakfast, -0.33f);
      b.paint = [level](engine::Transform& t) {
        SetArt(&t, kStreet, "orangeJuiceDeliverySprite", level);
        engine::Transform* shadow = ChildAt(&t, 0);
        if (!shadow) return;
        // The sprite goes to the transform of whichever renderer this lookup finds, while the move
        // and resize below act on the shadow itself. If none is found, the shadow is still placed
        // and scaled.
        if (auto* renderer = shadow->GetComponentInChildren<engine::SpriteRenderer>(true))
          SetArt(renderer->transform(), kStreet, "shadowGlassSprites");
        struct Pose {
          engine::Vector3 position, scale;
        };
        // Three entries serve levels 1 to 3, hence the level - 1 index: level 1 reads entry 0 and
        // level 3 reads entry 2. The range check must stay ahead of that subtraction, because
        // level 0 would wrap round to a huge index.
        static constexpr std::array<Pose, 3> kShadow{{
            {{0.045f, 0.081f, 1.0f}, {1.0494f, 1.0494f, 1.317f}},
            {{0.022f, 0.098f, 1.0f}, {0.94f, 0.94f, 1.17f}},
            {{0.021f, 0.13f, 1.0f}, {1.2026f, 1.2026f, 1.5033f}},
        }};
        if (level < 1 || level > 3) return;  // level 0 keeps the template's shadow
        shadow->set_localPosition(kShadow[static_cast<size_t>(level - 1)].position);
        shadow->set_localScale(kShadow[static_cast<size_t>(level - 1)].scale);
      };
      return b;
    }
    case 249:  // pancake
      b.templateIndex = 4;
      b.scale = 0.5f;
      b.placement = Placement::C(2, h.offsetX_Breakfast, h.offsetY_Breakfast);
      b.paint = OwnArt(kStreet, "pancakeDelivarySprite", P(1));
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 8, waffle ------------------------------------------------------------------------------

std::optional<Block> WaffleBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 8;
  Block b;
  b.street = kStreet;
  // A plated waffle stands in the middle of the callout: its plate is nearly
  // as wide as the bubble.
  b.placement = Placement::W(0.0f, h.offsetYWaffle);
  // Every plated dish: a waffle, an ice cream or both, under one of the four
  // syrups and any of the three fruits (the chef levels order all of them).
  if (id >= 272 && id <= 367) {
    b.templateIndex = id - 272;
    b.scale = 0.4f;
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelWaffleStreet);
    return b;
  }
  switch (id) {
    case 368: {  // red velvet hot chocolate: its shadow sits by the plain level
      // level chooses the drink's art and shadowLevel the row of kShadow, so the drink can change
      // its look while the shadow keeps to the other value. Merging them would shift the shadow
      // whenever the two differ.
      const int level = P_SC(0);
      const int shadowLevel = P(0);
      b.templateIndex = 96;
      b.scale = 0.47f;
      b.placement = Placement::W(-0.185f, h.offsetYWaffle);
      // Set for this drink alone; the plated dishes and the two milkshakes leave the sorting order
      // empty. The milkshakes also keep the centred placement set at the top, while this drink
      // moves to -0.185.
      b.sortingOrder = 9;
      b.paint = [level, shadowLevel](engine::Transform& t) {
        SetArt(&t, kStreet, "redVelvetChocolateDeliverySprite", level);
        engine::Transform* shadow = ChildAt(&t, 0);
        if (!shadow) return;
        SetArt(shadow, kStreet, "wafflecupcakeShadow");
        struct Pose {
          engine::Vector3 position, scale;
        };
        static constexpr std::array<Pose, 4> kShadow{{
            {{0.107f, -0.475f, 1.0f}, {0.7f, 0.67f, 1.0f}},
            {{0.06f, -0.494f, 1.0f}, {0.72f, 0.62f, 1.0f}},
            {{0.11f, -0.52f, 1.0f}, {0.6f, 0.52f, 1.0f}},
            {{0.104f, -0.512f, 1.0f}, {0.6f, 0.52f, 1.0f}},
        }};
        // Outside 0 to 3 the shadow has its sprite already but keeps the template's position and
        // scale.
        if (shadowLevel < 0 || shadowLevel > 3) return;
        shadow->set_localPosition(kShadow[static_cast<size_t>(shadowLevel)].position);
        shadow->set_localScale(kShadow[static_cast<size_t>(shadowLevel)].scale);
      };
      return b;
    }
    case 369:  // vanilla milkshake
      b.templateIndex = 97;
      b.scale = 0.58f;
      b.paint = OwnArtWithShadow(kStreet, "vanilaDeliverySprite", P_SC(1), "wafflecupcakeShadow");
      return b;
    case 370:  // chocolate milkshake
      b.templateIndex = 98;
      b.scale = 0.63f;
      b.paint = OwnArtWithShadow(kStreet, "chocolateDeliverySprite", P_SC(2), "wafflecupcakeShadow");
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 9, ice cream -------------------------------------------------------------------------

std::optional<Block> IcecreamBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 9;
  Block b;
  b.street = kStreet;
  // One x for the whole street, with the three heights for slots 0 to 2. The smoothies below share
  // this placement with the dishes.
  b.placement = Placement::F(-1.68f, {1.25f, 0.42f, -0.37f}, 0.5f);
  // The holes in the ranges are the smoothies: 376, 396 and 419 would give templates 4, 24 and 47,
  // which are the very indices the switch sets. An id added to a range must therefore leave the
  // switch, as the ranges are tested first.
  if (InRanges(id, {{372, 375}, {377, 395}, {397, 418}, {420, 474}})) {
    b.templateIndex = id - 372;
    b.scale = 0.64f;
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelIcecreamStreet);
    return b;
  }
  // Set after the dishes have returned, so it reaches the smoothies alone.
  b.sortingOrder = 9;
  switch (id) {
    case 376:  // spearmint smoothie
      b.templateIndex = 4;
      b.scale = 0.47f;
      b.paint = OwnArt(kStreet, "spearmintSmoothieSprite", P(0));
      return b;
    case 396:  // rose smoothie
      // This smoothie and the next set no scale, so that optional stays empty and no resize is
      // asked of the fresh clone.
      b.templateIndex = 24;
      b.paint = OwnArt(kStreet, "roseSmoothieSprite", P(1));
      return b;
    case 419:  // forest berry smoothie
      b.templateIndex = 47;
      b.paint = OwnArt(kStreet, "forestBerrySmoothieSprite", P(2));
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 10, bubble tea -------------------------------------------------------------------------

std::optional<Block> BubbleTeaBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 10;
  Block b;
  b.street = kStreet;
  b.placement = Placement::At("Item pos");
  // 476 gives template 0 and 523 gives 47; the singles run on from 48 to 52, and 529 and 530 have
  // no block.
  if (id >= 476 && id <= 523) {
    b.templateIndex = id - 476;
    b.scale = 0.8f;
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBubbleTeaStreet);
    return b;
  }
  struct Merchandise {
    int id, templateIndex;
    const char* field;
    int record;
  };
  // The record does not follow the order of the ids: 527 uses record 4 and 528 uses record 3. Keep
  // the column explicit and do not derive it from the id.
  static constexpr Merchandise kSingles[] = {
      {524, 48, "balloonDeliverSprite", 0},           {525, 49, "cupsDeliverSprite", 1},
      {526, 50, "lolipopDeliverySprite", 2},          {527, 51, "popcornDeliverySprite", 4},
      {528, 52, "PretzelOvenMaker.pretzelSprite", 3},
  };
  for (const Merchandise& m : kSingles) {
    if (m.id != id) continue;
    b.templateIndex = m.templateIndex;
    b.scale = 0.47f;
    b.paint = OwnArt(kStreet, m.field, P(m.record));
    b.sortingOrder = 9;
    return b;
  }
  return std::nullopt;
}

// --- Street 11, fish and chips -------------------------------------------------------------------

std::optional<Block> FishAndChipsBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 11;
  Block b;
  b.street = kStreet;
  b.placement = Placement::At("Item pos");
  // 531 to 546 give templates 0 to 15, with the crumpet and the cider at 16 and 17; 549 has no
  // block.
  if (id >= 531 && id <= 546) {
    b.templateIndex = id - 531;
    b.scale = 0.45f;
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelFishAndChipsStreet);
    return b;
  }
  b.sortingOrder = 9;
  switch (id) {
    case 547:  // crumpet
      b.templateIndex = 16;
      b.scale = 0.5f;
      // The crumpet uses index 1 and the cider index 0, the reverse of their id order.
      b.paint = OwnArtWithShadow(kStreet, "CrumpetPanmaker.crumpetSprite", P_SC(1), "crumpetShadow");
      return b;
    case 548:  // cider
      b.templateIndex = 17;
      b.scale = 0.47f;
      b.paint = OwnArtWithShadow(kStreet, "ciderDeliverySprites", P_SC(0), "ciderShadowCallout");
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 12, alpine -------------------------------------------------------------------------------

std::optional<Block> AlpineBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 12;
  Block b;
  b.street = kStreet;
  b.placement = Placement::F(-1.63f, {1.42f, 0.58f, -0.3f}, 0.5f);
  // Calling this returns the paint itself, with potatoSkin captured by value, so the result stays
  // valid after AlpineBlock returns. The singles use it too: this street has no OwnArt.
  const auto routine = [](bool potatoSkin) {
    return [potatoSkin](engine::Transform& t) {
      CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelAlpineStreet(&t, potatoSkin);
    };
  };
  if (id >= 550 && id <= 581) {  // rosti and pretzel dishes
    b.templateIndex = id - 550;
    b.scale = 0.54f;
    b.paint = routine(false);
    return b;
  }
  // Still counted from 550, so the skins continue the dishes' templates: 582 gives 32 and 589
  // gives 39. They are split off for their scale and for the true flag passed to the routine.
  if (id >= 582 && id <= 589) {  // potato skins
    b.templateIndex = id - 550;
    b.scale = 0.5f;
    b.paint = routine(true);
    return b;
  }
  switch (id) {
    case 590:  // fondue
      b.templateIndex = 40;
      b.scale = 0.5f;
      // The turn is made on the fresh clone, before placement. The Fixed placement sets a
      // position, so it does not conflict with the angle.
      b.pose = RotateZ(6.0f);
      b.paint = routine(false);
      return b;
    case 591:  // schorle
      b.templateIndex = 41;
      b.scale = 0.47f;
      b.pose = RotateZ(-25.0f);
      b.paint = routine(false);
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 13, tapas ------------------------------------------------------------------------------

std::optional<Block> TapasBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 13;
  Block b;
  b.street = kStreet;
  // Builds a paint with both arguments captured by value. Three pairs are used below: (0, -1) for
  // 593 to 640, (2, -1) for the croquettes and (1, id) for the Frescas, which alone pass a real
  // id.
  const auto routine = [](int catagory, int frescaId) {
    return [catagory, frescaId](engine::Transform& t) {
      CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForTapasStreet(&t, catagory,
                                                                                                 frescaId);
    };
  };
  if (id >= 593 && id <= 640) {
    b.templateIndex = id - 593;
    b.scale = 0.44f;
    b.placement = Placement::F(-1.63f, {1.428f, 0.559f, -0.309f}, 0.5f);
    b.paint = routine(0, -1);
    return b;
  }
  // Templates go on from the dishes, at 48 and 49. The heights differ a little from the dishes'
  // own, for example 1.38 against 1.428 in slot 0.
  if (id == 641 || id == 642) {  // croquettes
    b.templateIndex = id - 593;
    b.scale = 0.52f;
    b.placement = Placement::F(-1.63f, {1.38f, 0.54f, -0.29f}, 0.5f);
    b.paint = routine(2, -1);
    return b;
  }
  if (id >= 643 && id <= 646) {  // the four Frescas, tilted in their slot
    b.templateIndex = id - 593;
    b.scale = 0.65f;
    b.placement = Placement::F(-1.63f, {1.43f, 0.59f, -0.25f}, 0.5f);
    b.paint = routine(1, id);
    // The tilt is set after attaching, so it replaces whatever local rotation the clone has by
    // then. A pose would run earlier, before the clone is placed.
    b.afterAttach = [](engine::Transform& t, int) { t.set_localEulerAngles({0.0f, 0.0f, -14.9f}); };
    return b;
  }
  return std::nullopt;
}

// --- Street 14, space street ----------------------------------------------------------------------

std::optional<Block> SpaceBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 14;
  Block b;
  b.street = kStreet;
  b.placement = Placement::C(0, h.offsetX_SpaceStreet, h.offsetY_SpaceStreet);
  // Applies to the dishes, the kebab and the drink alike, as does the placement in column 0.
  b.sortingOrder = 9;
  if (id >= 650 && id <= 673) {
    // Subtracts 648, not the 650 that starts this range, because the kebab and the drink hold
    // templates 0 and 1: 650 gives 2 and 673 gives 25.
    b.templateIndex = id - 648;
    b.scale = 0.79f;
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelSpaceStreet);
    return b;
  }
  switch (id) {
    case 648:  // space kebab
      b.templateIndex = 0;
      b.scale = 0.55f;
      b.paint = OwnArt(kStreet, "spaceKababDelivarySprite", P(1));
      return b;
    case 649: {  // neutron zing, with its glass shadow
      const int level = P(0);
      b.templateIndex = 1;
      b.scale = 0.4f;
      b.paint = [level](engine::Transform& t) {
        SetArt(&t, kStreet, "neutronZingDeliverySprite", level);
        engine::Transform* shadow = ChildAt(&t, 0);
        // The drink's art is already set, so leaving here costs the shadow alone.
        if (!RendererOf(shadow)) return;
        SetArt(shadow, kStreet, "shadowGlassSprites");
        // Level 3 gets both the move and the resize, level 2 the resize alone, and other levels
        // keep the template's shadow. The two tests are separate for that reason; an else would
        // take the resize away from level 3.
        if (level == 3) shadow->set_localPosition({0.014f, -0.635f, 0.0f});
        if (level == 2 || level == 3) shadow->set_localScale({1.035f, 1.15f, 1.832738f});
      };
      return b;
    }
    default:
      return std::nullopt;
  }
}

// --- Street 15, ramen ------------------------------------------------------------------------------

namespace {

// The takoyaki and gyoza trays show their parts by ingredient.
void PaintRamenParts(engine::Transform& item, bool takoyakiColumn) {
  constexpr int kStreet = 15;
  // Direct children are matched by their ingredient ID; one without IngredientDetails, or with
  // another ID, is left as the template has it. The levels are evaluated when the paint runs.
  for (int i = 0; i < item.childCount(); ++i) {
    engine::Transform* child = item.GetChild(i);
    auto* ingredient = child->GetComponent<IngredientDetails>();
    if (!ingredient) continue;
    switch (ingredient->ID) {
      case 118:
        SetArt(child, kStreet, "kombuchaTeaDeliverySprite", I_SC(4));
        break;
      case 119:
        // The flag matters for this part alone: the takoyaki trays take their nori from a separate
        // field.
        SetArt(child, kStreet, takoyakiColumn ? "noriSpritesFortakoyaki" : "noriSprites", I_SC(5));
        break;
      case 120:
        SetArt(child, kStreet, "gyozaSprites", I_SC(6));
        break;
      case 123:
        SetArt(child, kStreet, "takoyakiSprites", I_SC(9));
        break;
      default:
        break;
    }
  }
}

}  // namespace

std::optional<Block> RamenBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 15;
  Block b;
  b.street = kStreet;
  b.placement = Placement::At("Item pos");
  const auto routine =
      Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForRamenStreet);
  // The groups differ in scale and painter, and their ids interleave, but the template is id - 675
  // throughout: 692 gives 17. 699 falls in no group and has no block, and nothing here sets a
  // sorting order.
  if (OneOf(id, {675, 692, 693}) || InRanges(id, {{681, 683}})) {  // noodle bowls
    b.templateIndex = id - 675;
    b.scale = 0.7f;
    b.paint = routine;
    return b;
  }
  if (OneOf(id, {676, 677}) || InRanges(id, {{684, 689}, {694, 698}})) {  // trays
    b.templateIndex = id - 675;
    b.scale = 0.35f;
    b.paint = routine;
    return b;
  }
  if (id == 678 || id == 690) {  // takoyaki
    b.templateIndex = id - 675;
    b.scale = 0.45f;
    b.paint = [](engine::Transform& t) { PaintRamenParts(t, true); };
    return b;
  }
  if (id == 680 || id == 691) {  // gyoza
    b.templateIndex = id - 675;
    b.scale = 0.6f;
    b.paint = [](engine::Transform& t) { PaintRamenParts(t, false); };
    return b;
  }
  switch (id) {
    case 679:  // kombucha tea
      b.templateIndex = 4;
      b.scale = 0.6f;
      // Here the drink is painted on two children by position, while PaintRamenParts finds the
      // same art's child by ingredient ID 118.
      b.paint = FirstTwoChildrenArt(kStreet, "kombuchaTeaDeliverySprite", I_SC(4));
      return b;
    case 700:
      b.templateIndex = 25;
      b.scale = 0.6f;
      b.paint = FirstTwoChildrenArt(kStreet, "chocolateSticksDeliverySprite", P_SC(1));
      return b;
    case 701:
      b.templateIndex = 26;
      b.scale = 0.55f;
      b.paint = FirstTwoChildrenArt(kStreet, "kitsuneMaskDeliverySprite", P_SC(2));
      return b;
    case 702:  // kawaii plushies: the first look is drawn larger, whatever the mode
      b.templateIndex = 27;
      // The size and the art come from different values: the size tests P(3) against 0, while the
      // art below uses P_SC(3). The two must not be swapped or merged.
      b.scale = P(3) == 0 ? 0.65f : 0.45f;
      b.paint = FirstTwoChildrenArt(kStreet, "kawaiiPlushiesDeliverySprite", P_SC(3));
      return b;
    case 703:
      b.templateIndex = 28;
      b.scale = 0.6f;
      b.paint = FirstTwoChildrenArt(kStreet, "japaneseFanDeliverySprite", P_SC(4));
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 16, taco -------------------------------------------------------------------------------

std::optional<Block> TacoBlock(int id, const CustomerHandler& h) {
  constexpr int kStreet = 16;
  Block b;
  b.street = kStreet;
  b.placement = Placement::C(0, h.offsetX_TacoStreet, h.offsetY_TacoStreet);
  // 704 to 726 give templates 0 to 22; the empanada and the flan follow at 23 and 24.
  if (id >= 704 && id <= 726) {
    b.templateIndex = id - 704;
    b.scale = 0.4f;
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelTacoStreet);
    return b;
  }
  switch (id) {
    case 727: {  // empanada on its plate
      // Read once so that the empanada on the first child and the plate on the second show the
      // same level. The item's own sprite is not touched.
      const int level = I(5);
      b.templateIndex = 23;
      b.scale = 0.4f;
      b.paint = [level](engine::Transform& t) {
        SetArt(ChildAt(&t, 0), kStreet, "ingredient_Empadana_SpriteDetails", level);
        SetArt(ChildAt(&t, 1), kStreet, "appliance_Empanada_Plate_SpriteDetails", level);
      };
      return b;
    }
    case 728:  // flan: the template as it is, where it is; it still takes a slot
      b.templateIndex = 24;
      b.scale = 0.55f;
      // This replaces the column placement set at the top. paint, pose and afterAttach stay empty
      // here, and calling an empty std::function throws, so whoever uses a block must test them
      // first.
      b.placement = Placement::N();
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 17, tandoor -----------------------------------------------------------------------------

std::optional<Block> TandoorBlock(int id, const CustomerHandler& h) {
  // The street has one kind of item, so one range check settles it: 729 gives template 0 and 746
  // gives 17, while 747 to 750 have no block.
  if (id < 729 || id > 746) return std::nullopt;
  Block b;
  b.street = 17;
  b.templateIndex = id - 729;
  b.scale = 0.71f;
  b.placement = Placement::C(0, h.offsetX_TandoorStreet, h.offsetY_TandoorStreet);
  b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelTandoorStreet);
  b.sortingOrder = 9;
  return b;
}

// --- Street 18, Brazil -------------------------------------------------------------------------------

std::optional<Block> BrazilBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 18;
  Block b;
  b.street = kStreet;
  b.placement = Placement::At("Item pos");
  // 751 to 766 give templates 0 to 15, the singles take 16 and 17, and 769 has no block.
  if (id >= 751 && id <= 766) {
    b.templateIndex = id - 751;
    b.scale = 0.4f;
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBrazilStreet);
    return b;
  }
  b.sortingOrder = 9;
  switch (id) {
    case 767:  // one-pot shrimp
      b.templateIndex = 16;
      b.scale = 0.97f;
      // Street 11's crumpet uses the same field name; the street number passed with it is what
      // selects this street's art. Scale 0.97 is far above the 0.47 of the lemonade, so the two
      // cannot share one setting.
      b.paint = OwnArt(kStreet, "CrumpetPanmaker.crumpetSprite", P_SC(1));
      return b;
    case 768:  // lemonade
      b.templateIndex = 17;
      b.scale = 0.47f;
      b.paint = OwnArt(kStreet, "lemonadeDeliverySprites", P_SC(0));
      return b;
    default:
      return std::nullopt;
  }
}

// --- Street 19, popcorn -------------------------------------------------------------------------------

std::optional<Block> PopcornBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 19;
  Block b;
  b.street = kStreet;
  b.placement = Placement::At("Item pos");
  // 770 gives template 0 and 841 gives 71; the drinks run on from 72 to 74. The long stretch from
  // 845 to 972 counts as this street in StreetOfProduct and ends in the final nullopt.
  if (id >= 770 && id <= 841) {
    b.templateIndex = id - 770;
    b.scale = 0.23f;
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelPopcornStreet);
    return b;
  }
  struct Drink {
    int id, templateIndex;
    const char* field;
    int record;
  };
  static constexpr Drink kDrinks[] = {
      {842, 72, "colaDeliverySprite", 0},
      {843, 73, "mentheIceCreamDeliverySprite", 1},
      {844, 74, "cassisIceCreamDeliverySprite", 2},
  };
  // The scale and the sorting order are common to the drinks, so a row carries just what differs.
  for (const Drink& d : kDrinks) {
    if (d.id != id) continue;
    b.templateIndex = d.templateIndex;
    b.scale = 0.3f;
    b.paint = OwnArt(kStreet, d.field, P_SC(d.record));
    b.sortingOrder = 9;
    return b;
  }
  return std::nullopt;
}

// --- Street 20, donut ---------------------------------------------------------------------------------

std::optional<Block> DonutBlock(int id, const CustomerHandler&) {
  constexpr int kStreet = 20;
  // 991 and 992 count as street 20 in StreetOfProduct but have no block. Refusing them here also
  // lets the last part of the function take for granted that the id is 990.
  if (id < 973 || id > 990) return std::nullopt;
  Block b;
  b.street = kStreet;
  b.placement = Placement::At("Item pos");
  // The sizes come from data that may be absent. In that case the block is still returned with its
  // scale empty, so the item is not lost from the order.
  const std::optional<DonutStreetCalloutScaleSO> scales = CustomerOrderBuilder::DonutStreetCalloutScaleSO();
  // The lower bound was checked above, so 973 to 988 arrive here and give templates 0 to 15.
  if (id <= 988) {
    b.templateIndex = id - 973;
    if (scales) b.scale = scales->DonutProductScale();
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelDonutStreet);
    return b;
  }
  if (id == 989) {  // donut holes
    b.templateIndex = 16;
    if (scales) b.scale = scales->DonutHolesScale();
    b.paint =
        OwnArtWithShadow(kStreet, "DonutHoleFryer.donutHolesCalloutSprite", P_SC(1), "DonutHoleFryer.donutsHoleShadow");
    b.sortingOrder = 9;
    return b;
  }
  // 990, the strawberry smoothie: the drink is the first child, drawn in front.
  const int level = P_SC(0);
  b.templateIndex = 17;
  if (scales) b.scale = scales->DonutStrawberrySmoothieScale();
  b.paint = [level](engine::Transform& t) {
    engine::Transform* drink = ChildAt(&t, 0);
    SetArt(drink, kStreet, "strawberrySmoothieDeliverySprites", level);
    // Block::sortingOrder acts on the clone's own renderer, so it cannot bring a child forward.
    // The order is set on the drink directly, and the block's own stays empty.
    SetSortingOrder(drink, 9);
  };
  return b;
}

// --- The festival truck ------------------------------------------------------------------------------

std::optional<Block> FestivalBlockFor(int id) {
  // This number lies beyond the 0 to 20 that StreetOfProduct can return, so these blocks are not
  // reached through BlockFor.
  constexpr int kStreet = 24;
  Block b;
  b.street = kStreet;
  // Festival ids index the templates directly, with nothing subtracted. They also overlap the
  // streets' ids, so the two lookups must not be mixed: 3 is the barbie fry here and a pasta dish
  // in BlockFor.
  b.templateIndex = id;
  b.scale = 0.4f;
  b.placement = Placement::At("Item pos");
  // These ranges and the switch together cover 0 to 27; any other id gets nothing, and the block
  // begun above is dropped.
  if (InRanges(id, {{0, 2}, {10, 18}, {21, 27}})) {
    b.paint = Calls(CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelRVFCaribbeanStreet);
    return b;
  }
  // One phase, read when the block is built, serves as the level for each single item, so both
  // parts of a two-part item match.
  const int phase = FestivalPhase();
  b.sortingOrder = 9;
  const auto own = [phase](const char* field) { return OwnArt(kStreet, field, phase); };
  const auto children = [phase](const char* first, const char* second) {
    return [phase, first, second](engine::Transform& t) {
      SetArt(ChildAt(&t, 0), kStreet, first, phase);
      // A null second name means a one-part item, and the second child is then left alone. Both
      // names are held as bare pointers, so they must be string literals.
      if (second) SetArt(ChildAt(&t, 1), kStreet, second, phase);
    };
  };
  // A portion lies on its appetizer slot: the slot under it, not drawn over
  // it, or every barbie fry and jerk fish reads as the same empty slot.
  constexpr int kUnderItsPortion = 3;
  switch (id) {
    case 3:  // barbie fry
      b.paint = children("barbieFrySprites", nullptr);
      b.sortingOrder = kUnderItsPortion;
      return b;
    case 4:  // sorrel
      b.scale = 0.47f;
      b.paint = own("SorrelDeliverySprites");
      return b;
    case 5:  // jerk fish
      b.paint = children("jerkFishSprite", nullptr);
      b.sortingOrder = kUnderItsPortion;
      return b;
    case 6:
      // Replaces the common 0.4 set at the top; the candy sticks do the same, and the sorrel uses
      // 0.47.
      b.scale = 0.97f;
      b.paint = own("gummyFishPickerSprites");
      return b;
    case 7:
      b.scale = 0.97f;
      b.paint = own("candyStickPickerSprites");
      return b;
    case 8:
      b.paint = own("ackeePickerSprites");
      return b;
    case 9:
      b.paint = own("cherriomayoPickerSprites");
      return b;
    case 19:  // barbie fry with jerk sauce
      b.paint = children("barbieFrySprites", "jerkSauceBarbieSprites");
      // The two combined items use 4, one above a lone portion's 3 and well below the 9 that the
      // other singles keep.
      b.sortingOrder = 4;
      return b;
    case 20:  // sorrel with jerk fish
      b.paint = children("jerkFishSprite", "SorrelDeliverySprites");
      b.sortingOrder = 4;
      return b;
    default:
      return std::nullopt;
  }
}

}  // namespace callouts
