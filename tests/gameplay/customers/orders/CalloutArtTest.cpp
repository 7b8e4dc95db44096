// The callout art by upgrade level: which record each part follows and which
// art it takes, per street, and each street's own rules.

#include <functional>

#include "contracts/events/Festival.h"
#include "contracts/kitchens/BrazilKitchen.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "gameplay/customers/orders/OrdersTestSupport.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"

namespace orders_test {
namespace {

using callouts::Override;
using callouts::Record;
using Routine = std::function<void(engine::Transform*)>;

// One part of one street: a child with ingredient id `childId` shows `field`
// at the level of record (kind, index).
struct PartCase {
  int street;
  // An id of -1 marks a child that is no ingredient, such as a plate or the lower bread of street
  // 4. Those children still follow a record entry, which the table has to name itself.
  int childId;
  // With Record::None nothing is raised before painting, and the part must show level 0 in every
  // mode.
  Record record;
  // The entry within the record, which is neither the child id nor always its distance from the
  // street's first id: on street 9, part 69 follows entry 7 while part 70 follows entry 5.
  int index;
  const char* field;
  // The one game mode that lifts the part to level 3. Under the other mode it stays at its saved
  // level, so the street 3 rows, which name PelbinEvent, must still show level 2 in super-chef
  // mode.
  Override mode = Override::SuperChef;
};

// Paints callout items built from templates and compares the sprite names with the art expected
// for a street, field and level. RoutineOf picks the street's painting routine, OwnIngredient and
// ProductOf supply what an item needs before its routine treats it as the right dish, and
// CheckPart runs one table row through the three modes.
class CalloutArtTest : public OrdersTest {
 protected:
  // Turns a street number into a callable of one shape, so that the tests can loop over streets
  // although the builder has a separate routine for each and two of them take extra arguments.
  static Routine RoutineOf(int street) {
    using B = CustomerOrderBuilder;
    switch (street) {
      case 0:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPasta;
      case 1:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPizza;
      case 2:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevel;
      case 3:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForBakery;
      case 4:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForSandWich;
      case 5:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForAsianCafe;
      case 6:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForBBQ;
      case 7:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBreakfast;
      case 8:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelWaffleStreet;
      case 9:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelIcecreamStreet;
      case 10:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBubbleTeaStreet;
      case 11:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelFishAndChipsStreet;
      case 12:
        // This routine takes a second argument, so a lambda fixes it to false, the case without
        // potato skins. The Alpine test passes true by calling the builder directly.
        return [](engine::Transform* t) {
          B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelAlpineStreet(t, false);
        };
      case 13:
        // The values 0 and -1 stand for a plain dish. Frescas pass 1 with their product id and
        // croquettes pass 2 with -1, which the Tapas test does without going through this helper.
        return [](engine::Transform* t) {
          B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForTapasStreet(t, 0, -1);
        };
      case 14:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelSpaceStreet;
      case 15:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForRamenStreet;
      case 16:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelTacoStreet;
      case 17:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelTandoorStreet;
      case 18:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBrazilStreet;
      case 19:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelPopcornStreet;
      case 20:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelDonutStreet;
      // Street 24 arrives here, and so does any other number without a case. A new street
      // therefore needs its own case, or its tests will run the festival truck's routine without
      // any message.
      default:
        return B::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelRVFCaribbeanStreet;
    }
  }

  // The item each street's parts sit on: the pizza and cake bases carry their
  // own ingredient, the tandoor plates their product.
  static std::optional<int> OwnIngredient(int street) {
    // The base decides the shape of the toppings' art: ids 7, 8 and 9 give round, square and
    // triangle. The street 1 rows expect the round fields, so they hold only with base 7.
    if (street == 1) return 7;   // round pizza
    // Base 20 makes the toppings take their square art, as the street 3 rows expect. On base 21
    // the same part 24 would take the round field.
    if (street == 3) return 20;  // square cake
    return std::nullopt;
  }
  // Street 17 gives 729 and street 15 gives 675; every other street gives -1, because its table
  // rows need no particular product.
  static int ProductOf(int street) { return street == 17 ? 729 : street == 15 ? 675 : -1; }

  // The part's art with its record at saved level 2 (all others at 0), in
  // super-chef mode and in the Pelbin event.
  void CheckPart(const PartCase& c) {
    // The trace names the row in each failure message. Without it, a failed expectation would show
    // only this shared helper and not which of the many rows was wrong.
    SCOPED_TRACE(testing::Message() << "street " << c.street << ", part " << c.childId << ", " << c.field);
    // One test body runs many rows, so the fixture is rebuilt by hand for each. The last step
    // below leaves the Pelbin flag on, and the next row relies on this pair to start without it.
    // GoogleTest's own SetUp before the body and TearDown after it keep the calls balanced.
    TearDown();
    SetUp();
    Global::cityID = c.street;
    // Just one entry is raised, so a part that reads a neighbouring entry or another record shows
    // level 0 and fails. Parts without a record leave everything at 0.
    if (c.record != Record::None) upgrades->Set(c.record, c.index, 2);
    // The cakes' last part is never a topping.
    engine::GameObject* item =
        Template(0, ProductOf(c.street), {{c.childId, "part"}, {std::nullopt, "last"}}, OwnIngredient(c.street));
    // The part under test is the first child; the second is there so that the part isn't the last
    // one, which the cake routine leaves out. The pointer is kept through all three modes because
    // the routine repaints the same item.
    engine::Transform* part = item->transform()->GetChild(0);
    // Each call paints the item again over the art of the call before. A SuperChef row goes
    // through levels 2, 3 and 2, so the last step also proves that the routine brings the sprite
    // back down and doesn't merely leave what it finds.
    const auto expectLevel = [&](int level, const char* mode) {
      SCOPED_TRACE(mode);
      RoutineOf(c.street)(item->transform());
      EXPECT_EQ(SpriteName(part), ArtName(c.street, c.field, level));
    };
    // Worked out once, since a part without a record expects level 0 in all three modes.
    const bool none = c.record == Record::None;
    expectLevel(none ? 0 : 2, "saved level");
    Global::isSuperChefGameMode = true;
    // The choice is read left to right: no record gives 0, a part that follows this mode gives 3,
    // and the others keep their saved 2. A street 3 part thus gives 2 here and 3 in the next
    // check.
    expectLevel(none ? 0 : c.mode == Override::SuperChef ? 3 : 2, "super-chef mode");
    // Switched off before the event flag goes on, so that the last check sees one mode at a time.
    // With both on, a SuperChef part could show 3 and the expected 2 would fail.
    Global::isSuperChefGameMode = false;
    Global::isPelbinEventGameMode = true;
    expectLevel(none ? 0 : c.mode == Override::PelbinEvent ? 3 : 2, "Pelbin event");
  }
};

// The entry of the shipped ingredient row of `street` that names ingredient
// `id`; nothing when no row names it.
std::optional<int> ShippedRowOf(int street, int id) {
  // The position in this array is the street number, so the order must match the cases of
  // RoutineOf. Street 0 has an empty prefix, and street 2 has "Mexican_". An entry put in the
  // middle would shift all later streets to another street's rows.
  static constexpr const char* kPrefixes[] = {"",
                                              "Pizza_",
                                              "Mexican_",
                                              "Bakery_",
                                              "Sandwich_",
                                              "AsianCafe_",
                                              "BBQ_",
                                              "Breakfast_",
                                              "Waffle_",
                                              "Icecream_",
                                              "BubbleTea_",
                                              "FishAndChips_",
                                              "AlpineStreet_",
                                              "TapasStreet_",
                                              "SpaceStreet_",
                                              "RamenStreet_",
                                              "TacoStreet_",
                                              "TandoorStreet_",
                                              "BrazilStreet_",
                                              "PopcornStreet_",
                                              "DonutStreet_"};
  // Guards the array access below: the 21 prefixes cover streets 0 to 20, so a negative number or
  // the festival's 24 gets no row.
  if (street < 0 || street >= static_cast<int>(std::size(kPrefixes))) return std::nullopt;
  // The text is loaded and parsed again on each call. When it can't be loaded the answer is the
  // same as for an unknown ingredient, and the caller then has nothing to compare.
  const std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
  if (!text) return std::nullopt;
  const std::vector<IngredientUpgrade> rows =
      UpgradeCatalogueData::ReadIngredients(engine::JsonNode::Parse(*text), kPrefixes[street]);
  // The result is the position in the list, not a field of the row. Should an id occur twice, the
  // first position wins.
  for (size_t k = 0; k < rows.size(); ++k)
    if (rows[k].ingredientID == id) return static_cast<int>(k);
  return std::nullopt;
}

// These short names keep the tables to one line a row. The row {0, 4, I, 4,
// "whiteSauceBoiledPasta"} reads: on street 0, child 4 shows that field at the level of ingredient
// entry 4.
constexpr Record I = Record::Ingredient;
constexpr Record A = Record::Appliance;
constexpr Record N = Record::None;

// Each row goes through CheckPart, which raises the row's entry to 2 and paints in three modes.
TEST_F(CalloutArtTest, PartsOfTheFirstStreetsFollowTheirRecords) {
  // Two rows may share an entry: on street 4, part 28 and the -1 child both follow ingredient
  // entry 0, so both bread halves change together. Likewise the red sauce, part 1, follows entry 0
  // of its pasta and not entry 1. The street 3 rows are the ones that react to the Pelbin event.
  const PartCase cases[] = {
      {0, 0, I, 0, "redSauceBoiledPasta"},
      {0, 1, I, 0, "redSauce"},
      {0, 4, I, 4, "whiteSauceBoiledPasta"},
      {0, 5, I, 4, "whiteSauce"},
      {0, 2, N, 0, "cheese"},
      {0, 3, N, 0, "olive"},
      {0, 6, N, 0, "tomato"},
      {1, 10, I, 3, "roundPizzaCheeseCookedSprites"},
      {1, 11, I, 4, "roundPizzaOliveCookedSprites"},
      {1, 12, I, 5, "roundPizzaPepperoniCookedSprites"},
      {1, 13, I, 6, "roundPizzaJalapenoCookedSprites"},
      {2, 14, I, 0, "quesadillaSprites"},
      {2, 15, I, 1, "chickensteakSprites"},
      {2, 16, I, 2, "chimichangaSprites"},
      {2, 17, I, 3, "sourcreamSprites"},
      {2, 18, I, 4, "saladSprites"},
      {2, 19, I, 5, "riceSprites"},
      {2, -1, A, 3, "plateSprites"},
      {3, 23, I, 3, "mGlazeSquareCookedSprite", Override::PelbinEvent},
      {3, 24, I, 4, "strawberrySquareSprite", Override::PelbinEvent},
      {3, 25, I, 5, "pineappleSprite", Override::PelbinEvent},
      {3, 26, I, 6, "cherrySprite", Override::PelbinEvent},
      {3, 27, I, 7, "kiwiSprite", Override::PelbinEvent},
      {4, 28, I, 0, "breadSpritesCooked"},
      {4, 29, I, 1, "cheeseSpritesCooked"},
      {4, 30, I, 2, "avocadoSpritesCooked"},
      {4, 31, I, 3, "tomatoSpritesCooked"},
      {4, 32, I, 4, "lettuceSpritesCooked"},
      {4, 33, I, 5, "hamSpritesCooked"},
      {4, 34, I, 6, "onionSpritesCooked"},
      {4, -1, I, 0, "downBreadSpritesCooked"},
      {5, 35, I, 0, "tofuSprites"},
      {5, 36, I, 1, "fishSprites"},
      {5, 37, I, 2, "steakSprites"},
      {5, 38, I, 3, "bokchoySprites"},
      {5, 39, I, 4, "soygravySprites"},
      {5, 40, I, 5, "noodlesSprites"},
      {5, -1, A, 2, "plateSprites"},
      {6, 41, I, 0, "porkChopsSpritesCooked"},
      {6, 42, I, 1, "mashedPotatoSprites"},
      {6, 43, I, 2, "hushPuppiesSprites"},
      {6, 44, I, 3, "grilledCornSprites"},
      {6, 46, I, 5, "grilledZucchiniSprites"},
      {6, 48, I, 7, "breadSprites"},
      {6, 49, I, 8, "bakedBeansSprites"},
  };
  // CheckPart uses expectations that don't abort, so one wrong row doesn't hide the results of the
  // rows after it.
  for (const PartCase& c : cases) CheckPart(c);
}

// The rows are checked twice: first against the painting routines, then their entry numbers
// against the game data. The second pass catches a table and a routine that agree with each other
// but not with the data.
TEST_F(CalloutArtTest, PartsOfTheLaterStreetsFollowTheirRecords) {
  // Ids and entries don't always run side by side. On street 18, part 148 follows entry 5 while
  // 145 follows entry 6, and on street 16 parts 132 and 133 both follow entry 0 with different
  // fields. Copying a row and counting on would therefore give wrong entries.
  const PartCase cases[] = {
      {7, 51, I, 0, "breakfastEggSprites"},
      {7, 52, I, 1, "friedTomatoeskSprites"},
      {7, 53, I, 2, "toastSprites"},
      {7, 54, I, 3, "baconSprites"},
      {7, 55, I, 4, "sausageSprites"},
      {7, 56, I, 5, "bakedBeansSprites"},
      {7, -1, A, 3, "plateSprites"},
      {8, 57, I, 0, "WaffleMaker.wafflesOverM_PlateSprite"},
      {8, 58, I, 1, "chocolateSyrupSpriteOnWaffle"},
      {8, 59, I, 2, "bananaOverPlateSprite"},
      {8, 60, I, 3, "strawberryOverPlateSprite"},
      {8, 61, I, 4, "blackberryOverPlateSprite"},
      {8, 62, I, 5, "strawberrySyrupSpriteOnWaffle"},
      {8, 63, I, 6, "mappleSyrupSpriteOnWaffle"},
      {8, 64, I, 7, "icecreamSprite"},
      {8, 65, I, 8, "blueberrySyrupSpriteOnWaffle"},
      {9, 66, I, 0, "candyFlossConeSprite"},
      {9, 67, I, 1, "lavenderIcecreamSprite"},
      {9, 68, I, 3, "raspberryIcecreamSprite"},
      {9, 69, I, 7, "matchaIcecreamSprite"},
      {9, 70, I, 5, "caramelIcecreamSprite"},
      {9, 71, I, 2, "sourPatchSprite"},
      {9, 72, I, 4, "toffeePopcornSprite"},
      {9, 73, I, 6, "waferCigarSprite"},
      {9, 74, I, 9, "crystalizedFlowerSprite"},
      {9, 75, I, 8, "chocotaleCandySprite"},
      {10, 76, I, 0, "whippedCreamWithTeaSprite"},
      {10, 81, I, 5, "fruitgarnishWithTeaSprite"},
      {10, 84, N, 0, "bobaWithTeaSprite"},
      // The tea layers follow the glass, not their flavour.
      {10, 77, A, 1, "lime_MatchaSpriteTeaSprite"},
      {10, 78, A, 1, "taro_LavenderSpriteTeaSprite"},
      {10, 79, A, 1, "coconut_VanilaSpriteTeaSprite"},
      {10, 80, A, 1, "mango_PassionFruitSpriteTeaSprite"},
      {10, 82, A, 1, "blueberry_BlackberryTeaSprite"},
      {10, 83, A, 1, "strawberry_RaspberrySpriteTeaSprite"},
      {11, 85, I, 0, "ketchupDeliverySprite"},
      {11, 86, I, 1, "codCookedSprites"},
      {11, 87, I, 2, "HandCutChipsFryer.handCutChipsSprite"},
      {11, 88, I, 3, "mustaredDeliverySprites"},
      {11, 89, I, 4, "mushyBeansDeliverySprites"},
      {12, 90, I, 0, "susageDeliverySprite"},
      {12, 93, I, 3, "ketchupDeliverySprite"},
      {12, 94, I, 4, "mustardSauceDeliverySprite"},
      {12, 95, I, 5, "sauerkrautDeliverySprite"},
      {12, 96, I, 6, "rostiDeliverySprite"},
      {12, 98, I, 8, "currySauceDeliverySprite"},
      {13, 99, I, 0, "calamariSprites"},
      {13, 100, I, 1, "patatasBravasSprites"},
      {13, 101, I, 2, "marinatedOliveSprites"},
      {13, 102, I, 3, "lemonSliceSprites"},
      {13, 103, I, 4, "chorizoSprites"},
      {13, 104, I, 5, "padronPepperSprites"},
      {13, 105, I, 6, "chilliAioliSprites"},
      {13, -1, A, 3, "plateSprites"},
      {14, 108, I, 0, "starSteakSprites"},
      {14, 109, I, 1, "GrilledSpaceCrabSprites"},
      {14, 110, I, 2, "astroBurritoSprites"},
      {14, 111, I, 3, "ranceSauceSprites"},
      {14, 112, I, 4, "spaceSaladSprites"},
      {14, 113, I, 5, "whiteRiceWithChopStickSprites"},
      {14, -1, A, 3, "plate_R"},
      {15, 114, I, 0, "noodlesSpritesCooked"},
      {15, 115, I, 1, "onigiriSprites"},
      {15, 116, I, 2, "eggRollsSprites"},
      {15, 117, I, 3, "boiledEggSpritesOnRamen"},
      {15, 119, I, 5, "noriSpritesForRamen"},
      {15, 121, I, 7, "katsuSpritesOnTray"},
      {15, 122, I, 8, "soySauceSprites"},
      {16, 125, I, 1, "customer_Guacamole_SpriteDetails"},
      {16, 126, I, 2, "customer_Cheese_SpriteDetails"},
      {16, 127, I, 3, "customer_Salsa_SpriteDetails"},
      {16, 128, I, 4, "customer_MexicanRice_SpriteDetails"},
      {16, 130, I, 6, "customer_RefriedBeans_SpriteDetails"},
      {16, 131, A, 1, "ingredient_Chips_SpriteDetails"},
      {16, 132, I, 0, "ingredient_HardShellTaco_SpriteDetails"},
      {16, 133, I, 0, "ingredient_BowlTaco_SpriteDetails"},
      {17, 134, I, 0, "tandoorNanOnPlateSprite"},
      {17, 135, I, 1, "tandoorChickenOnPlateSprite"},
      {17, 136, I, 2, "tandoorButterChickenOnPlateSprite"},
      {17, 137, I, 3, "tandoorRaitaOnPlateSprite"},
      {17, 138, I, 4, "tandoorBiriyaniOnPlateSprite"},
      {18, 139, I, 0, "orangesDeliverySprites"},
      {18, 145, I, 6, "salsaDeliverySprite"},
      {18, 146, I, 7, "chardDeliverySprites"},
      {18, 148, I, 5, "AcarajeCooked"},
      {19, 152, I, 1, "limeSugarPopcornOnBagSprite"},
      {19, 153, I, 2, "pretzelOverBagSprite"},
      {19, 154, I, 3, "oreoOverBagSprite"},
      {19, 155, I, 4, "strawberrySugarPopcornOnBagSprite"},
      {19, 156, I, 5, "umbrellaOverBagSprite"},
      {19, 157, I, 6, "pineappleSugarPopcornOnBagSprite"},
      {19, 158, I, 7, "chocolateToppingOnBagSprite"},
      {19, 159, I, 8, "blueberrySugarPopcornOnBagSprite"},
      {20, 160, I, 0, "sprinklesSprite"},
      {20, 161, I, 1, "donutBatterCookedSprites"},
      {20, 162, I, 2, "HotChocolateDispenser.hotChocolateMugDeliverySprite"},
      {20, 163, I, 3, "marshmallowSprites"},
      {20, 164, I, 4, "macaronSprites"},
  };
  for (const PartCase& c : cases) CheckPart(c);
  // A part the game data has a row for shows that row's level, wherever the
  // row stands in its street's list.
  for (const PartCase& c : cases) {
    // The shipped rows looked up here are ingredient rows, so entries of the appliance record and
    // parts without a record have nothing to be compared with.
    if (c.record != I) continue;
    if (const std::optional<int> row = ShippedRowOf(c.street, c.childId)) {
      // For street 9, part 69, the row says entry 7, so the data must name ingredient 69 at
      // position 7, counted from 0. If rows are reordered in the data, this line reports it.
      EXPECT_EQ(c.index, *row) << "street " << c.street << ", part " << c.childId << ", " << c.field;
    }
  }
}

// --- The streets whose item shows a plate ---------------------------------------------------

// A pasta callout drawn at the sauce's level while the counter's plate is drawn
// at the pasta's showed the customer another dish than the one served once the
// player had upgraded one and not the other. Both layers follow the pasta, as
// the plate's layers do.
TEST_F(CalloutArtTest, PastaCalloutsShowThePlatesLevelWhenPastaAndSauceLevelsDiffer) {
  // One row for each pasta and sauce pair, with the art field of both layers.
  struct Case {
    const char* dish;
    int pasta, sauce;  // ingredient ids, which are also their record entries
    const char* pastaField;
    const char* sauceField;
  };
  for (const Case& c : {Case{"red", 0, 1, "redSauceBoiledPasta", "redSauce"},
                        Case{"white", 4, 5, "whiteSauceBoiledPasta", "whiteSauce"}}) {
    SCOPED_TRACE(c.dish);
    TearDown();
    SetUp();
    Global::cityID = 0;
    // The two levels differ on purpose. With equal levels the test would pass whichever entry the
    // sauce layer read.
    upgrades->Set(I, c.pasta, 2);
    upgrades->Set(I, c.sauce, 1);
    engine::GameObject* item = Template(0, -1, {{c.pasta, "pasta"}, {c.sauce, "sauce"}});
    CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPasta(item->transform());
    EXPECT_EQ(SpriteName(item->transform()->GetChild(0)), ArtName(0, c.pastaField, 2));
    // The sauce's own entry stands at 1, yet its layer must show 2, the pasta's level. This
    // matches the main table, where parts 1 and 5 follow entries 0 and 4.
    EXPECT_EQ(SpriteName(item->transform()->GetChild(1)), ArtName(0, c.sauceField, 2));
  }
}

TEST_F(CalloutArtTest, ItemsWithPartsShowThePlateOfTheirLevelAndBareItemsKeepTheirOwn) {
  // The plate's entry in the appliance record differs by street: 2 on streets 8 and 19, 1 on
  // streets 11, 18 and 20. The part is just some ingredient of that street, needed to make the
  // item one with parts.
  struct Case {
    int street, plateRecord, part;
  };
  for (const Case& c : {Case{8, 2, 57}, Case{11, 1, 85}, Case{18, 1, 139}, Case{19, 2, 152}, Case{20, 1, 160}}) {
    SCOPED_TRACE(c.street);
    TearDown();
    SetUp();
    Global::cityID = c.street;
    // Only the plate's entry is raised, so art at level 1 on the item can't come from the level of
    // its part.
    upgrades->Set(A, c.plateRecord, 1);
    engine::GameObject* dish = Template(0, -1, {{c.part}});
    // An item without children. Its own sprite must survive the routine, as it would otherwise be
    // covered with a plate.
    engine::GameObject* bare = Template(1, -1);
    RoutineOf(c.street)(dish->transform());
    RoutineOf(c.street)(bare->transform());
    EXPECT_EQ(SpriteName(dish->transform()), ArtName(c.street, "plateSprites", 1));
    EXPECT_EQ(SpriteName(bare->transform()), "TemplateArt");
    // The dish is repainted in place. Its plate goes from the saved level 1 to 3, so on these
    // streets the plate follows super-chef mode just as the food does.
    Global::isSuperChefGameMode = true;
    RoutineOf(c.street)(dish->transform());
    EXPECT_EQ(SpriteName(dish->transform()), ArtName(c.street, "plateSprites", 3));
  }
}

TEST_F(CalloutArtTest, FirstChildrenOfSomePartsGetTheirOwnArt) {
  // Here `single` marks art that doesn't change with the level: it is expected at 0 even though
  // the level is 2.
  struct Case {
    int street, part;
    const char* field;
    bool single;
  };
  const Case cases[] = {
      {8, 58, "chocolateSyrupSpriteOniceceam", false},
      {8, 62, "strawberrySyrupSpriteOnIcecream", false},
      {8, 63, "mappleSyrupSpriteOnIcecream", false},
      {8, 65, "blueberrySyrupSpriteOnIcecream", false},
      {9, 66, "flossOnConeSprite", true},
      {11, 86, "CodOnPlateShadow", true},
      {20, 161, "donutBatterCookedSprites", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.street << " " << c.field);
    TearDown();
    SetUp();
    Global::cityID = c.street;
    // The common level is used instead of a single entry because these cases don't name the record
    // entry they follow.
    upgrades->level = 2;
    // The third value asks for a child below the part. That nested child is the one under test,
    // which is why the expectation goes down two levels.
    engine::GameObject* item = Template(0, -1, {{c.part, "part", true}});
    RoutineOf(c.street)(item->transform());
    // For street 9 the expected art is flossOnConeSprite at 0, for street 8 each syrup's ice cream
    // art at 2.
    EXPECT_EQ(SpriteName(item->transform()->GetChild(0)->GetChild(0)), ArtName(c.street, c.field, c.single ? 0 : 2));
  }
}

// --- Streets with rules of their own -------------------------------------------------------------

TEST_F(CalloutArtTest, PizzaBasesPickTheirShape) {
  Global::cityID = 1;
  // Level 1 separates the toppings from the base: toppings must show 1, while the base is expected
  // at 0 whatever the level.
  upgrades->level = 1;
  struct Case {
    int base;
    const char* shape;
  };
  for (const Case& c : {Case{7, "round"}, Case{8, "square"}, Case{9, "triangle"}}) {
    SCOPED_TRACE(c.shape);
    // Pepperoni, 12, is put before cheese, 10, against their drawing order, so that the sorting
    // orders below can't simply come from the order of the children.
    engine::GameObject* pizza = Template(0, 12, {{12}, {10}}, c.base);
    RoutineOf(1)(pizza->transform());
    const std::string shape = c.shape;
    EXPECT_EQ(SpriteName(pizza->transform()), ArtName(1, shape + "PizzaBaseCookedSprites", 0));
    EXPECT_EQ(SortingOrder(pizza->transform()), 3);
    EXPECT_EQ(SpriteName(pizza->transform()->GetChild(0)), ArtName(1, shape + "PizzaPepperoniCookedSprites", 1));
    // Pepperoni is drawn at 5 and cheese at 4, both over the base at 3. The order belongs to the
    // ingredient: equal values would leave it open which topping covers the other.
    EXPECT_EQ(SortingOrder(pizza->transform()->GetChild(0)), 5);
    EXPECT_EQ(SortingOrder(pizza->transform()->GetChild(1)), 4);
  }
  // Ingredient 22 is none of the three bases, so no shape can be chosen and the cheese must keep
  // the art of its template.
  engine::GameObject* other = Template(1, 12, {{10}}, 22);
  RoutineOf(1)(other->transform());
  EXPECT_EQ(SpriteName(other->transform()->GetChild(0)), "TemplatePartArt");
}

TEST_F(CalloutArtTest, CakesDressTheirBaseAndSkipTheirLastChild) {
  Global::cityID = 3;
  upgrades->level = 1;
  // The glaze, 23, is deliberately the last child and the plate comes before it. On the round cake
  // below the plate is last, so its strawberry, 24, is visited.
  engine::GameObject* square = Template(0, 66, {{22}, {std::nullopt, "SquareCakeBasePlate_M"}, {23}}, 20);
  engine::GameObject* round = Template(1, 98, {{22}, {24}, {std::nullopt, "RoundCakeBasePlate_M"}}, 21);
  RoutineOf(3)(square->transform());
  RoutineOf(3)(round->transform());

  // The cake itself is expected at 0 although the level is 1; only the toppings climb with the
  // level.
  EXPECT_EQ(SpriteName(square->transform()), ArtName(3, "mSquareCakeBaseCookedSprite", 0));
  // The layers go up from the plate at 10 through the cake at 11 and the butter cream at 12 to the
  // strawberry at 15. Changing one number alone can put a layer behind its neighbour.
  EXPECT_EQ(SortingOrder(square->transform()), 11);
  EXPECT_EQ(SpriteName(square->transform()->GetChild(1)), ArtName(3, "mSquareCakeBasePlate"));
  EXPECT_EQ(SortingOrder(square->transform()->GetChild(1)), 10);
  // Butter cream: kept on a square cake, cleared on a round one; both in order 12.
  EXPECT_EQ(SpriteName(square->transform()->GetChild(0)), "TemplatePartArt");
  EXPECT_EQ(SpriteName(round->transform()->GetChild(0)), "<none>");
  EXPECT_EQ(SortingOrder(square->transform()->GetChild(0)), 12);
  EXPECT_EQ(SortingOrder(round->transform()->GetChild(0)), 12);
  // The glaze is the square cake's last child: never visited.
  EXPECT_EQ(SpriteName(square->transform()->GetChild(2)), "TemplatePartArt");
  // The base, 21, picks the round field. In the main table the same ingredient on base 20 takes
  // strawberrySquareSprite.
  EXPECT_EQ(SpriteName(round->transform()->GetChild(1)), ArtName(3, "strawberryRoundSprite", 1));
  EXPECT_EQ(SortingOrder(round->transform()->GetChild(1)), 15);
  EXPECT_EQ(SpriteName(round->transform()), ArtName(3, "mRoundCakeBaseCookedSprite", 0));
}

TEST_F(CalloutArtTest, TheBarbecueServesPorkChopsOnPlatesAndTheRestOnTrays) {
  Global::cityID = 6;
  // Plate and tray get different levels, 1 and 2, so a mix-up of the two appliance entries shows
  // in the level as well as in the field.
  upgrades->Set(A, 2, 1);
  upgrades->Set(A, 3, 2);
  // Product 223 is the one expected on a plate. Neither item has children, so the choice rests on
  // the product id alone, and bare items are painted here, unlike on the streets whose bare items
  // keep their own art.
  engine::GameObject* chops = Template(0, 223);
  engine::GameObject* sides = Template(1, 217);
  RoutineOf(6)(chops->transform());
  RoutineOf(6)(sides->transform());
  EXPECT_EQ(SpriteName(chops->transform()), ArtName(6, "plateSprites", 1));
  EXPECT_EQ(SpriteName(sides->transform()), ArtName(6, "traySprites", 2));
}

TEST_F(CalloutArtTest, TheBubbleTeaGlassFollowsItsUpgrade) {
  Global::cityID = 10;
  // Glass and tea layer must both show this level 2. The flavour's entry is set to 3, so a layer
  // that read it would be caught.
  upgrades->Set(A, 1, 2);
  upgrades->Set(I, 1, 3);  // the lime-matcha flavour's own level does not show
  engine::GameObject* tea = Template(0, 476, {{77}});
  RoutineOf(10)(tea->transform());
  EXPECT_EQ(SpriteName(tea->transform()), ArtName(10, "glassfilledSprite", 2));
  EXPECT_EQ(SpriteName(tea->transform()->GetChild(0)), ArtName(10, "lime_MatchaSpriteTeaSprite", 2));
}

TEST_F(CalloutArtTest, AlpinePlatesAreRepaintedUntilThePotatoSkinsAndOnlyWithMoreThanOneChild) {
  Global::cityID = 12;
  upgrades->level = 1;
  // Calls the builder directly, since RoutineOf(12) always passes false for the potato skins.
  const auto alpine = [](engine::GameObject* item, bool potatoSkin) {
    CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelAlpineStreet(item->transform(),
                                                                                             potatoSkin);
  };
  // The plate is a child with id -1, recognised by its name, and it needs company: with the rosti,
  // 96, the item has two children and the plate is repainted.
  engine::GameObject* rosti = Template(0, 550, {{-1, "Plate"}, {96}});
  alpine(rosti, false);
  EXPECT_EQ(SpriteName(rosti->transform()->GetChild(0)), ArtName(12, "plateSprites", 1));
  EXPECT_EQ(SortingOrder(rosti->transform()->GetChild(0)), 10);
  EXPECT_EQ(SpriteName(rosti->transform()->GetChild(1)), ArtName(12, "rostiDeliverySprite", 1));
  // The item's own renderer is switched off, as the plate child carries the plate's art. Left on,
  // the template's picture would be drawn too.
  EXPECT_FALSE(rosti->GetComponent<engine::SpriteRenderer>()->enabled());

  // The same item with the plate as its only child. One child isn't enough for a repaint, so the
  // plate keeps the template's art.
  engine::GameObject* alone = Template(1, 550, {{-1, "Plate"}});
  alpine(alone, false);
  EXPECT_EQ(SpriteName(alone->transform()->GetChild(0)), "TemplatePartArt");

  // The potato skins come on their own tray: the plate is left as it is from there on.
  engine::GameObject* skins = Template(2, 582, {{92}, {93}, {-1, "Plate"}});
  alpine(skins, true);
  EXPECT_EQ(SpriteName(skins->transform()->GetChild(0)), ArtName(12, "potatoDeliverySprites", 1));
  // With the potato skins the ketchup, 93, takes its tray art. In the main table, painted with
  // false, it takes ketchupDeliverySprite.
  EXPECT_EQ(SpriteName(skins->transform()->GetChild(1)), ArtName(12, "ketchupOnTraySprite", 1));
  EXPECT_EQ(SpriteName(skins->transform()->GetChild(2)), "TemplatePartArt");

  // Children visited before the potato skins still repaint the plate; the
  // skins' tray is the item's first child.
  engine::GameObject* early = Template(3, 582, {{std::nullopt, "tray"}, {-1, "Plate"}, {92}});
  alpine(early, true);
  // The first child gets the skins' tray art by its position, since it has no ingredient id. The
  // name is expected without a level.
  EXPECT_EQ(SpriteName(early->transform()->GetChild(0)), ArtName(12, "potatoSkinsPlateSprite"));
  EXPECT_EQ(SpriteName(early->transform()->GetChild(1)), ArtName(12, "plateSprites", 1));

  // A single child is enough here: the rule of more than one child concerns the plate, while the
  // fondue's pot is painted at the current level.
  engine::GameObject* fondue = Template(4, 590, {{std::nullopt, "pot"}});
  alpine(fondue, false);
  EXPECT_EQ(SpriteName(fondue->transform()), ArtName(12, "fonduePlateSprite"));
  EXPECT_EQ(SpriteName(fondue->transform()->GetChild(0)), ArtName(12, "chocolateFondueDeliverySprite", 1));
  EXPECT_EQ(SortingOrder(fondue->transform()->GetChild(0)), 11);
}

TEST_F(CalloutArtTest, RamenKatsuSitsInTheBowlOnlyForTheKatsuNoodles) {
  Global::cityID = 15;
  upgrades->level = 1;
  // The first three products are katsu noodles and take the bowl art; 686 stands for the others
  // and takes the tray art. Part 121 is the same in all four, so only the product id decides.
  for (int product : {683, 692, 693, 686}) {
    SCOPED_TRACE(product);
    // Three children share the id -1, so the routine can tell them apart only by name. Renaming
    // one in a template would leave it unpainted.
    engine::GameObject* bowl = Template(0, product, {{121}, {-1, "Tray"}, {-1, "Soup"}, {-1, "Pot_Shadow"}});
    RoutineOf(15)(bowl->transform());
    EXPECT_EQ(SpriteName(bowl->transform()->GetChild(0)),
              ArtName(15, product == 686 ? "katsuSpritesOnTray" : "katsuSpritesOnRamen", 1));
    EXPECT_EQ(SpriteName(bowl->transform()->GetChild(1)), ArtName(15, "TraySprite", 1));
    EXPECT_EQ(SortingOrder(bowl->transform()->GetChild(1)), 1);
    EXPECT_EQ(SpriteName(bowl->transform()->GetChild(2)), ArtName(15, "ramenBowlSoupSprites", 1));
    EXPECT_EQ(SpriteName(bowl->transform()->GetChild(3)), ArtName(15, "ramenPotSprites", 1));
  }
}

TEST_F(CalloutArtTest, TandoorPlatesAndDrinksShowTheSavedLevelWhileTheFoodShowsSuperChef) {
  Global::cityID = 17;
  // Saved level 1 and super-chef's 3 differ, so each expectation shows which of the two a layer
  // follows.
  Global::isSuperChefGameMode = true;
  upgrades->level = 1;
  engine::GameObject* plate = Template(0, 729, {{134}});
  // Halwa and lassi have no children; the art goes on the item itself and stays at the saved 1,
  // like the plate.
  engine::GameObject* halwa = Template(1, 746);
  engine::GameObject* lassi = Template(2, 745);
  for (auto* item : {plate, halwa, lassi}) RoutineOf(17)(item->transform());
  EXPECT_EQ(SpriteName(plate->transform()), ArtName(17, "tandoorServingPlateSprite", 1));
  EXPECT_EQ(SortingOrder(plate->transform()), 3);
  EXPECT_EQ(SpriteName(plate->transform()->GetChild(0)), ArtName(17, "tandoorNanOnPlateSprite", 3));
  // Over the plate, which an order's callout raises to order 9.
  EXPECT_GT(SortingOrder(plate->transform()->GetChild(0)), 9);
  EXPECT_EQ(SpriteName(halwa->transform()), ArtName(17, "halwaDeliverySprite", 1));
  EXPECT_EQ(SpriteName(lassi->transform()), ArtName(17, "lassiDeliverySprite", 1));
}

TEST_F(CalloutArtTest, TacoPlatesFollowTheirAppliance) {
  Global::cityID = 16;
  // The two plates get different levels and both are named children without an id. "Plate" must
  // follow entry 4 and "ChipsPlate" entry 1, the entry that the chips, part 131, follow too.
  upgrades->Set(A, 4, 2);
  upgrades->Set(A, 1, 3);
  engine::GameObject* taco = Template(0, 704, {{std::nullopt, "Plate"}});
  engine::GameObject* chips = Template(1, 725, {{std::nullopt, "ChipsPlate"}});
  RoutineOf(16)(taco->transform());
  RoutineOf(16)(chips->transform());
  EXPECT_EQ(SpriteName(taco->transform()->GetChild(0)), ArtName(16, "tabletop_Plate_SpriteDetails", 2));
  EXPECT_EQ(SpriteName(chips->transform()->GetChild(0)), ArtName(16, "chips_Plate_SpriteDetails", 3));
}

TEST_F(CalloutArtTest, TapasFrescasShowTheirDispensersFilledGlass) {
  Global::cityID = 13;
  // A Fresca follows the product record, not an ingredient entry, so nothing else is raised.
  upgrades->Set(Record::Product, 2, 1);  // the tamarind Fresca
  engine::GameObject* fresca = Template(0, 645, {{std::nullopt}});
  // The 1 marks a Fresca and goes with the product id, which picks the dispenser: 645 leads to the
  // tamarind one.
  CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForTapasStreet(fresca->transform(), 1,
                                                                                             645);
  EXPECT_EQ(SpriteName(fresca->transform()), ArtName(13, "tamarindFrescaManager.colaSprites", 1, 1));
  // The child has no ingredient id and still gets the same glass as the item, so both pictures
  // must be changed together.
  EXPECT_EQ(SpriteName(fresca->transform()->GetChild(0)), ArtName(13, "tamarindFrescaManager.colaSprites", 1, 1));

  // Called with 2, the routine paints the croquette, 107, and leaves the calamari, 99, alone.
  // Called with 0, as in the main table, it does paint 99.
  engine::GameObject* croquette = Template(1, 641, {{107}, {99}});
  upgrades->level = 2;
  CustomerOrderBuilder::ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForTapasStreet(croquette->transform(), 2,
                                                                                             -1);
  EXPECT_EQ(SpriteName(croquette->transform()->GetChild(0)), ArtName(13, "croquetteSprites", 2));
  EXPECT_EQ(SpriteName(croquette->transform()->GetChild(1)), "TemplatePartArt");  // no dish part on a croquette plate
}

TEST_F(CalloutArtTest, BundleArtComesFirst) {
  Global::cityID = 5;
  auto chopsticks = engine::Sprite::Placeholder("BundleChopstick");
  auto tofu = engine::Sprite::Placeholder("BundleTofu");
  // The dictionary is looked up with two kinds of key: a fixed name for the chopsticks, child id
  // -2, and the full art name for an ingredient.
  Game::spriteDict[5]["Chopstick"] = chopsticks;
  // The key includes the level. No level is raised here, so the tofu is looked up under its level
  // 0 name.
  Game::spriteDict[5][ArtName(5, "tofuSprites", 0)] = tofu;
  engine::GameObject* dish = Template(0, 189, {{-2}, {35}});
  RoutineOf(5)(dish->transform());
  // Compares the sprites themselves and not their names, so a sprite loaded from elsewhere can't
  // pass for the one in the dictionary.
  EXPECT_EQ(dish->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite(), chopsticks);
  EXPECT_EQ(dish->transform()->GetChild(1)->GetComponent<engine::SpriteRenderer>()->sprite(), tofu);
}

TEST_F(CalloutArtTest, TheBrazilFeijoadaShowsTheKitchensStage) {
  struct Kitchen : contracts::BrazilKitchen {
    int fejioadaLevel() override { return 2; }
  };
  // Must be registered before the routine runs, because that is when the stage is asked for.
  engine().SetService<contracts::BrazilKitchen>(std::make_shared<Kitchen>());
  Global::cityID = 18;
  engine::GameObject* dish = Template(0, 751, {{147}});
  RoutineOf(18)(dish->transform());
  EXPECT_EQ(SpriteName(dish->transform()->GetChild(0)), ArtName(18, "porkDishSprite.fejioadaServing", 2));
}

TEST_F(CalloutArtTest, TheFestivalTruckShowsItsPhaseAndItsDishPlates) {
  auto festival = std::make_shared<FakeFestival>();
  // Phase 2 takes the place of a saved level on this street: the parts below are expected at 2
  // without any upgrade being set.
  festival->phase = 2;
  engine().SetService<contracts::Festival>(festival);
  Global::cityID = 24;
  // The street is 24 but the plates are filed under 23, whereas street 5 uses its own number in
  // the bundle test.
  Game::spriteDict[23]["MainDishPlate"] = engine::Sprite::Placeholder("MainDishPlate");
  Game::spriteDict[23]["SideDishPlate"] = engine::Sprite::Placeholder("SideDishPlate");
  engine::GameObject* oxtail = Template(0, 0, {{0}});
  engine::GameObject* mannish = Template(1, 1, {{1}});
  // Product 12 is the contrast to the two plated dishes: its item keeps the template's art while
  // its part is still painted at the phase.
  engine::GameObject* rice = Template(2, 12, {{5}});
  for (auto* item : {oxtail, mannish, rice}) RoutineOf(24)(item->transform());
  EXPECT_EQ(SpriteName(oxtail->transform()), "MainDishPlate");
  EXPECT_EQ(SpriteName(oxtail->transform()->GetChild(0)), ArtName(24, "oxtailSprite.mainDishPlating", 2));
  EXPECT_EQ(SpriteName(mannish->transform()), "SideDishPlate");
  EXPECT_EQ(SpriteName(rice->transform()), "TemplateArt");
  EXPECT_EQ(SpriteName(rice->transform()->GetChild(0)), ArtName(24, "riceSprites", 2));

  // Super-chef mode goes before the phase, so the same oxtail climbs from 2 to 3 when repainted.
  Global::isSuperChefGameMode = true;
  RoutineOf(24)(oxtail->transform());
  EXPECT_EQ(SpriteName(oxtail->transform()->GetChild(0)), ArtName(24, "oxtailSprite.mainDishPlating", 3));
}

// Painting a callout is no fault: no street's routine logs an error for an
// item it paints as it should (one logged "GET ORDER CALLED" at every
// callout of the Brazil street and of the festival truck).
TEST_F(CalloutArtTest, PaintingAnItemLogsNoError) {
  // Numbers 21 to 23 are left out: RoutineOf has no case for them and would only run the festival
  // routine again.
  for (int street : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24}) {
    SCOPED_TRACE(street);
    TearDown();
    SetUp();
    Global::cityID = street;
    engine::GameObject* item = Template(0, ProductOf(street), {{std::nullopt, "part"}}, OwnIngredient(street));
    // Created after the template and just before the call, so that messages from building the item
    // aren't counted.
    engine::LogCapture log;
    RoutineOf(street)(item->transform());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  }
}

TEST_F(CalloutArtTest, LevelsAreReadForTheStreetBeingPlayed) {
  Global::cityID = 2;
  engine::GameObject* dish = Template(0, 39, {{14}});
  RoutineOf(2)(dish->transform());
  // The loop below would pass without checking anything if no level had been asked for, so the
  // test stops here in that case.
  ASSERT_FALSE(upgrades->streetsAsked.empty());
  for (int street : upgrades->streetsAsked) EXPECT_EQ(street, 2);
}

}  // namespace
}  // namespace orders_test
