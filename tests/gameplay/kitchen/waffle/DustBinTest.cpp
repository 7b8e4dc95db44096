// The waffle kitchen's dust bin: what each thrown item costs, what its
// station does afterwards, the discard counters, the super-chef like (also
// without the event), and the bin with nothing held or with something it does
// not take.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "contracts/events/SuperChef.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/waffle/WaffleKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/global/Global.h"

namespace waffletest {
namespace {

using K = WaffleKitchenManager;

// The super-chef event's likes, as the bin spends them.
class RecordingSuperChef : public contracts::SuperChef {
 public:
  // A throw at the default mode 0 is expected to cost a like. The test that sets 5 expects none,
  // while the animation still runs.
  int mode = 0;
  // Sums the counts passed in, whereas animations counts calls, so a value of 1 here means a
  // single like was asked for in total.
  int likesLost = 0;
  int animations = 0;
  int modeType() override { return mode; }
  void DecreaseLikeForFoodItemsThrown(int count) override { likesLost += count; }
  void EnableMinusLikesAnim() override { animations += 1; }
};

// SetUp starts the kitchen and then zeroes the money, so a test begins with nothing earned and
// nothing lost. The Hold helpers fill the hand directly instead of going through touches, so a
// test must set up the station's side of the pick-up itself, such as a hidden dish or a disabled
// collider.
class WaffleDustBinTest : public WaffleKitchenTest {
 protected:
  void SetUp() override {
    WaffleKitchenTest::SetUp();
    Start();
    // Zero earnings decide the outcome of isDishDumpInDustbinWhileEarningZero. A test that wants
    // the flag false must set an amount afterwards, as the two-throw test does with 40.
    LevelEarnings::OfThisRun().SetOutright(0);
    // This total is static and throws add to it, so the exact sums expected below need it to start
    // from zero.
    GameManager::coinsLost = 0;
  }

  // A copy named `name` in the hand, standing for `source` (may be null).
  engine::GameObject* Hold(const std::string& name, engine::GameObject* source = nullptr) {
    engine::GameObject* copy = scene.Object(name);
    Drawn(copy, "copy");
    copy->transform()->set_localScale({1.75f, 1.75f, 1});
    kitchen->selectedObject = copy;
    // The source is the station's own object that the copy stands for. Both flags below follow
    // from it: a loose ingredient held without a source is neither a selected item nor something a
    // customer could take.
    kitchen->itemSelected = source;
    kitchen->isItemSelected = source != nullptr;
    kitchen->canMatchWithCustomers = source != nullptr;
    // These values are the opposite of what a throw leaves behind (scaleX 0, doScale true), so the
    // checks after a throw can't pass on leftovers.
    kitchen->scaleX = kitchen->scaleY = 1.0f;
    kitchen->doScale = false;
    return copy;
  }
  // The price on the copy matters for items such as the stored waffle, which is held at 7 and
  // charged 7. The strawberry is held at the default 0 and still costs 4, so its charge comes from
  // the ingredient table.
  engine::GameObject* HoldIngredient(const std::string& name, int id, int price = 0) {
    engine::GameObject* copy = Hold(name);
    auto* details = copy->AddComponent<IngredientDetails>();
    details->ID = id;
    details->price = price;
    return copy;
  }
  // The source must carry a ProductDetails, because its ID is read without a check. The price is
  // given separately and goes on the copy alone.
  engine::GameObject* HoldProduct(const std::string& name, engine::GameObject* source, int price) {
    engine::GameObject* copy = Hold(name, source);
    auto* record = copy->AddComponent<ProductDetails>();
    record->ID = source->GetComponent<ProductDetails>()->ID;
    record->price = price;
    return copy;
  }
};

// --- What a throw costs and what its station does ---------------------------------------------

class ThrowTest;
// The fixture is declared ahead of this struct because the two refer to each other: the case's
// functions take the fixture, and the fixture is parameterised by the case.
struct ThrowCase {
  const char* what;
  int price;
  // Called before the call log is cleared, so calls made while setting up are not counted against
  // the bin.
  std::function<void(ThrowTest&)> hold;   // puts the item in the hand
  std::function<void(ThrowTest&)> after;  // its station afterwards
};

// The case lambdas are written outside the class and can't reach protected members, so the using
// lines make the inherited helpers public, and the two accessors do the same for the kitchen and
// its waffle maker.
class ThrowTest : public WaffleDustBinTest, public kitchenkit::WithCase<ThrowCase> {
 public:
  using WaffleDustBinTest::Cup;
  using WaffleDustBinTest::CupCake;
  using WaffleDustBinTest::DishOnPlate;
  using WaffleDustBinTest::Hold;
  using WaffleDustBinTest::HoldIngredient;
  using WaffleDustBinTest::HoldProduct;
  using WaffleDustBinTest::Place;
  using WaffleDustBinTest::PlateDish;
  using WaffleDustBinTest::PlateRecord;
  K* Kitchen() { return kitchen; }
  WaffleMaker* Maker() { return maker; }
};

KITCHEN_TEST_P(ThrowTest, AThrowCostsTheItemsPriceCountsADiscardAndPutsItsStationBack) {
  const ThrowCase& c = GetParam();
  c.hold(*this);
  // Kept as a Ref and not a raw pointer, because it is tested after the object is expected to be
  // gone, when a raw pointer would dangle.
  engine::Ref<engine::GameObject> held = kitchen->selectedObject;
  calls.Clear();
  kitchen->HandleDustBin();
  // The step comes before the checks, so an object whose destruction waits for the end of a frame
  // is gone by the time held is tested.
  Step();
  EXPECT_FALSE(held) << "thrown away";
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.price));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero) << "nothing earned yet";
  EXPECT_EQ(GameManager::coinsLost, c.price) << "pending for the level's next frame";
  EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 1);
  // The same single check is expected for a refused item and for an empty hand, so this count
  // shows that the press was handled, not that something was thrown.
  EXPECT_EQ(calls.Count("Achievements.CheckGPAchievement:29"), 1);
  c.after(*this);
}

// Ingredient prices are {1 + entry, ...} at level 0; the cupcake costs 9,
// the hot chocolate 3.
KITCHEN_CASES(Item, ThrowTest,
              kitchenkit::Cases(
                  ThrowCase{"Strawberry", 4, [](ThrowTest& k) { k.HoldIngredient("StrawBerry_0(Clone)", 60); },
                            [](ThrowTest&) {}},
                  ThrowCase{"Banana", 3, [](ThrowTest& k) { k.HoldIngredient("Banana_0(Clone)", 59); },
                            [](ThrowTest&) {}},
                  ThrowCase{"MapleSyrup", 7,
                            [](ThrowTest& k) {
                              // Hidden first, as if the syrup had been taken, so that finding it
                              // active afterwards proves the bin brought it back.
                              k.Kitchen()->mappleSyrupPickerOn_Syrup[0]->SetActive(false);
                              k.HoldIngredient("MapleSyrup_0(Clone)", 63);
                            },
                            [](ThrowTest& k) { EXPECT_TRUE(k.Kitchen()->mappleSyrupPickerOn_Syrup[0]->activeSelf()); }},
                  ThrowCase{"IceCream", 8,
                            [](ThrowTest& k) {
                              k.Kitchen()->icecreamPickerOn_icecream[0]->SetActive(false);
                              k.HoldIngredient("IceCream_0(Clone)", 64);
                            },
                            [](ThrowTest& k) { EXPECT_TRUE(k.Kitchen()->icecreamPickerOn_icecream[0]->activeSelf()); }},
                  ThrowCase{"StoredWaffle", 7,
                            [](ThrowTest& k) {
                              engine::GameObject* dome = k.Kitchen()->StorageItems[0].get();
                              // The dome is put in the state of having its waffle out: collider
                              // off, storageIngridient pointing at its first child, shouldMove
                              // set. The throw has to undo all three, and the checks below look at
                              // them one by one.
                              dome->GetComponent<engine::BoxCollider>()->set_enabled(false);
                              k.Kitchen()->storageIngridient = dome->transform()->GetChild(0)->gameObject();
                              k.HoldIngredient("IngredientWaffle(Clone)", 57, 7);
                              k.Kitchen()->shouldMove = true;
                            },
                            [](ThrowTest& k) {
                              EXPECT_TRUE(k.Kitchen()->StorageItems[0]->GetComponent<engine::BoxCollider>()->enabled());
                              EXPECT_FALSE(k.Kitchen()->storageIngridient);
                              EXPECT_FALSE(k.Kitchen()->shouldMove);
                            }},
                  ThrowCase{"HotChocolate", 3,
                            [](ThrowTest& k) {
                              // Taking a hot chocolate hides the cup's renderer and leaves the
                              // object active, so the return is checked on the renderer as well as
                              // on activeSelf.
                              k.Cup(1)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
                              k.HoldProduct("Main Beverage", k.Cup(1), 3);
                            },
                            [](ThrowTest& k) {
                              EXPECT_TRUE(k.Cup(1)->activeSelf());
                              EXPECT_TRUE(k.Cup(1)->GetComponent<engine::SpriteRenderer>()->enabled());
                              EXPECT_FALSE(k.Kitchen()->itemSelected);
                              EXPECT_FALSE(k.Kitchen()->canMatchWithCustomers);
                            }},
                  ThrowCase{"CupCake", 9,
                            [](ThrowTest& k) {
                              // A thrown cupcake is used up, unlike a shake or a hot chocolate,
                              // whose source stays in place. The count goes from 4 to 3 and the
                              // piece it came from is hidden.
                              Global::set_CupCakeCount(4);
                              k.HoldProduct("SpecialItem2", k.CupCake(0), 9);
                            },
                            [](ThrowTest& k) {
                              EXPECT_FALSE(k.CupCake(0)->activeSelf()) << "one cupcake fewer on the tray";
                              EXPECT_EQ(Global::CupCakeCount(), 3);
                              EXPECT_FALSE(k.Kitchen()->isItemSelected);
                            }},
                  ThrowCase{"DressedWaffle", 15,
                            [](ThrowTest& k) {
                              engine::Ref<engine::GameObject> slab = k.Kitchen()->WaffleSlab;
                              auto* table = slab->GetComponent<ProductManager>();
                              // A waffle (57) with chocolate syrup (58). List and product are
                              // filled in so that the emptied list and the -1 afterwards are real
                              // changes.
                              table->ingredientIDs = {57, 58};
                              table->productID = 272;
                              slab->SetActive(false);
                              engine::GameObject* copy = k.Hold("Slab(Clone)", slab.get());
                              // The price is put on the copy's ProductManager and not on the
                              // slab's, and the 15 charged is this one.
                              copy->AddComponent<ProductManager>()->productPrice = 15;
                            },
                            [](ThrowTest& k) {
                              auto* table = k.Kitchen()->WaffleSlab->GetComponent<ProductManager>();
                              EXPECT_TRUE(table->ingredientIDs.empty());
                              EXPECT_EQ(table->productID, -1);
                              // The slab object is shown again although its dish is gone: it is
                              // the surface for the next dish, so it must not stay hidden with the
                              // thrown one.
                              EXPECT_TRUE(k.Kitchen()->WaffleSlab->activeSelf());
                              EXPECT_FALSE(k.Kitchen()->itemSelected);
                            }},
                  ThrowCase{"MakersWaffle", 11,
                            [](ThrowTest& k) {
                              for (int i = 0; i < 2; ++i)
                                k.Maker()->waffleStack[static_cast<size_t>(i)]->SetActive(true);
                              // Slot 1 is the upper of the two waffles. Hold is used directly
                              // because the throw needs the slot as its source to free it, and
                              // HoldIngredient passes none.
                              k.Hold("Waffle_1(Clone)", k.Maker()->waffleStack[1].get());
                              k.Kitchen()->selectedObject->AddComponent<IngredientDetails>()->price = 11;
                              K::startWafflemaker = true;
                            },
                            [](ThrowTest& k) {
                              EXPECT_FALSE(k.Maker()->waffleStack[1]->activeSelf()) << "its slot is free";
                              EXPECT_TRUE(k.Maker()->waffleStack[0]->GetComponent<engine::BoxCollider>()->enabled())
                                  << "the waffle below is the next to take";
                              EXPECT_FALSE(k.Kitchen()->itemSelected);
                            }},
                  ThrowCase{"Shake", 5,
                            [](ThrowTest& k) {
                              k.HoldProduct("VanilaMilkShake_0(Clone)", k.Kitchen()->vanilaMilkShake[0].get(), 5);
                            },
                            [](ThrowTest& k) {
                              EXPECT_TRUE(k.Kitchen()->vanilaMilkShake[0]->activeSelf()) << "the counter's shake stays";
                              EXPECT_FALSE(k.Kitchen()->itemSelected);
                              EXPECT_FALSE(k.Kitchen()->canMatchWithCustomers);
                            }},
                  ThrowCase{"PlateDish", 12,
                            [](ThrowTest& k) {
                              // The copy made below gets no price component, so the 12 expected
                              // comes from the dish on plate 2.
                              k.DishOnPlate(2, 272, 12);
                              k.PlateDish(2)->SetActive(false);
                              k.Hold("Item(Clone)", k.PlateDish(2));
                            },
                            [](ThrowTest& k) {
                              // The plate is marked empty and its record goes back to -1, yet the
                              // dish object is active again: it is kept for the next dish rather
                              // than destroyed.
                              EXPECT_TRUE(k.Place(2)->GetComponent<PlateDetails>()->isEmpty);
                              EXPECT_EQ(k.PlateRecord(2)->productID, -1);
                              EXPECT_TRUE(k.PlateDish(2)->activeSelf());
                            }}),
              [](const testing::TestParamInfo<ThrowCase>& p) { return std::string(p.param.what); });

// No step runs between the throws, so the second charge must add to the first instead of replacing
// it: strawberry 4 plus banana 3 gives 7.
TEST_F(WaffleDustBinTest, TwoThrowsBeforeTheLevelsNextFrameAreBothCharged) {
  LevelEarnings::OfThisRun().SetOutright(40);
  HoldIngredient("StrawBerry_0(Clone)", 60);
  kitchen->HandleDustBin();
  HoldIngredient("Banana_0(Clone)", 59);
  kitchen->HandleDustBin();
  EXPECT_EQ(GameManager::coinsLost, 7);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 2);
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero) << "the level has earned coins";
}

// --- Super-chef levels ------------------------------------------------------------------------

TEST_F(WaffleDustBinTest, ASuperChefThrowCostsALikeAndTheIngredientsBoughtPrice) {
  auto chef = kitchenkit::Install<contracts::SuperChef>(engine(), std::make_shared<RecordingSuperChef>());
  // Not used by name afterwards: constructing it is what makes the level a super-chef one, so it
  // has to stand before the throw.
  kitchenkit::SuperChefLevel superChef;
  // Bought level and station level are set apart on purpose. The strawberry costs 4 at level 0 and
  // 10 at level 1, so the expected 10 can come from neither the unbought price nor the level in
  // the copy's name.
  IngredientRow(K::kStrawberry).upgradeLevel = 1;
  HoldIngredient("StrawBerry_3(Clone)", 60);  // every station at level 3
  kitchen->HandleDustBin();
  EXPECT_EQ(chef->likesLost, 1);
  EXPECT_EQ(chef->animations, 1);
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-10") << "the strawberry's price at level 1, not level 3";
}

// The mode decides about the like alone. The animation is asked for in either mode, so the two
// effects must not share one condition.
TEST_F(WaffleDustBinTest, ASuperChefThrowOfAnotherModeCostsNoLike) {
  auto chef = kitchenkit::Install<contracts::SuperChef>(engine(), std::make_shared<RecordingSuperChef>());
  chef->mode = 5;
  kitchenkit::SuperChefLevel superChef;
  HoldIngredient("Banana_3(Clone)", 59);
  kitchen->HandleDustBin();
  EXPECT_EQ(chef->likesLost, 0);
  EXPECT_EQ(chef->animations, 1);
}

// Without the event (or its screen) the like and its animation are skipped,
// and the throw itself goes on.
TEST_F(WaffleDustBinTest, ASuperChefThrowWithoutTheEventIsThrownAllTheSame) {
  // No SuperChef is installed here, so the bin has to cope with finding none in a super-chef
  // level.
  kitchenkit::SuperChefLevel superChef;
  HoldIngredient("Blackberry_3(Clone)", 61);
  kitchen->HandleDustBin();
  EXPECT_FALSE(kitchen->selectedObject) << "thrown all the same";
  // Blackberry's row is not upgraded in this test, so its level 0 price applies despite the _3 in
  // the name. Entries count from ID 57, so 61 is entry 4 and costs 1 + 4 = 5.
  EXPECT_EQ(kitchen->scoreDeduction->text(), "-5");
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
}

// --- What the bin does not take ---------------------------------------------------------------

struct KeptCase {
  const char* what;
  const char* name;
  // When true, the first cup is the source, so the hand looks like a valid selection and the
  // refusal must come from the name.
  bool withSource;
};

class KeptTest : public WaffleDustBinTest, public kitchenkit::WithCase<KeptCase> {};

// A refused item is not a silent press: the dump sound and the achievement check still happen
// once, and wrongDelivery ends false, while the hand, the discard counter and the money stay
// untouched.
KITCHEN_TEST_P(KeptTest, AnItemTheBinDoesNotTakeStaysInTheHandAndCostsNothing) {
  engine::GameObject* held = Hold(GetParam().name, GetParam().withSource ? Cup(0) : nullptr);
  calls.Clear();
  kitchen->HandleDustBin();
  EXPECT_EQ(kitchen->selectedObject.get(), held);
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 1);
  EXPECT_EQ(calls.Count("Achievements.CheckGPAchievement:29"), 1);
}

// Banana_2 fails because the stations here are at level 0, where Banana_0 is taken. Item(Clone) is
// the name a plate's dish is thrown under, but without a source there is no plate to empty or
// price to charge.
KITCHEN_CASES(Name, KeptTest,
              kitchenkit::Cases(KeptCase{"ToppingOfAnotherLevel", "Banana_2(Clone)", false},
                                KeptCase{"PlateCopyWithoutItsDish", "Item(Clone)", false},
                                KeptCase{"Unknown", "Spoon", true}),
              [](const testing::TestParamInfo<KeptCase>& p) { return std::string(p.param.what); });

TEST_F(WaffleDustBinTest, ThePressOnTheBinWithNothingHeldOnlyChecksItsAchievements) {
  calls.Clear();
  // Cleared as well as the calls, because this test expects no dump sound at all and an earlier
  // one would spoil the zero.
  sound.Clear();
  // Set to true so that an untouched flag can be told from a cleared one. With an item in the
  // hand, taken or refused, the flag is expected to be false after the press.
  kitchen->wrongDelivery = true;
  kitchen->HandleDustBin();
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_EQ(sound.Count(SoundState::SFX_DUST_BIN_DUMP), 0);
  EXPECT_EQ(calls.Count("Achievements.CheckGPAchievement:29"), 1);
  EXPECT_EQ(calls.Count("Achievements.CheckAchievements:29"), 1);
}

}  // namespace
}  // namespace waffletest
