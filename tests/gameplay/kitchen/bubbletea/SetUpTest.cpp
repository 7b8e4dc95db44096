// The bubble-tea kitchen's life cycle and set-up: items unlocking by level,
// every station shown at its level (level 3 in super-chef levels, while
// merchandise keeps the prices of the levels bought), the counter's glass
// places, the steamer's time, the fortune-cookie tray, the layers' pictures,
// the pick-up pop, the reset, the links other features reach it by, and our
// guard: a saved upgrade level outside 0 to 3 is read as the nearest level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BubbleTeaKitchenFixture.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/ServeCases.h"

namespace bubbleteatest {
namespace {

// Unlike the serve tests, nothing is started in a SetUp here. A test writes its saved unlocks,
// levels and table rows first and then calls Start or Build, because the kitchen reads them while
// it sets itself up; values written later would not show on the stations.
class BubbleTeaSetUpTest : public BubbleTeaKitchenTest {};

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockRow {
  const char* item;
  // The getter of the saved unlock flag, which reads 1 once the item is open and 0 before.
  int (*saved)();
  // Chooses the table in which entry is looked up. Products and ingredients have separate unlock
  // tables, so an entry number means nothing without this flag.
  bool product;
  int entry;
};
// Five ingredients, then six products. The expected total in UnlockTest is counted from these
// rows, so an item that CheckForItemUnlocking opens needs a row here, or the totals no longer
// agree.
const UnlockRow kUnlockRows[] = {
    {"StrawberryAndRaspberry", &Global::BubbleTeaStrawberryAndRaspberryUnlock, false,
     BubbleTeaKitchenManager::kStrawberryAndRaspberryEntry},
    {"BlackberryAndBlueberry", &Global::BubbleTeaBlackberryAndBlueberryUnlock, false,
     BubbleTeaKitchenManager::kBlackberryAndBlueberryEntry},
    {"MangoAndPassionFruit", &Global::BubbleTeaMangoAndPassionFruitUnlock, false,
     BubbleTeaKitchenManager::kMangoAndPassionFruitEntry},
    {"CoconutAndVanilla", &Global::BubbleTeaCoconutAndVanillaUnlock, false,
     BubbleTeaKitchenManager::kCoconutAndVanillaEntry},
    {"FruitGarnish", &Global::BubbleTeaFruitGarnishUnlock, false, BubbleTeaKitchenManager::kFruitGarnishEntry},
    {"FortuneCookies", &Global::BubbleTeaFortuneCookiesUnlock, true, BubbleTeaKitchenManager::kFortuneCookiesEntry},
    {"Cups", &Global::BubbleTeaCupsUnlock, true, BubbleTeaKitchenManager::kCupsEntry},
    {"Lollipop", &Global::BubbleTeaLollipopUnlock, true, BubbleTeaKitchenManager::kLollipopEntry},
    {"Balloon", &Global::BubbleTeaBalloonUnlock, true, BubbleTeaKitchenManager::kBalloonEntry},
    {"Popcorn", &Global::BubbleTeaPopcornUnlock, true, BubbleTeaKitchenManager::kPopcornEntry},
    {"Pretzel", &Global::BubbleTeaPretzelUnlock, true, BubbleTeaKitchenManager::kPretzelEntry},
};

class UnlockTest : public BubbleTeaKitchenTest, public kitchenkit::WithCase<int> {};

// Each level is checked twice: the second check unlocks and counts nothing
// more. Levels equal to an unlock level unlock the item.
KITCHEN_TEST_P(UnlockTest, EachItemUnlocksOnceFromItsLevelOn) {
  const int level = GetParam();
  Build();
  kitchen->CheckForItemUnlocking(level);
  kitchen->CheckForItemUnlocking(level);
  int expected = 0;
  for (const UnlockRow& row : kUnlockRows) {
    const int at = row.product ? kProductUnlock.at(row.entry) : kIngredientUnlock.at(row.entry);
    // The comparison includes the unlock level itself: an item with unlock level 5 is closed at 4
    // and open at 5.
    EXPECT_EQ(row.saved(), level >= at ? 1 : 0) << row.item << " at level " << level;
    if (level >= at) ++expected;
  }
  // The total is counted once per item. If the second check counted again, it would come to twice
  // the expected number.
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), expected);
}

KITCHEN_CASES(Level, UnlockTest, kitchenkit::Cases(1, 2, 3, 5, 12, 13, 18, 20, 21, 40));

// --- Stations at their levels -----------------------------------------------------------------

// Blackberry and blueberry open while strawberry and raspberry stay locked:
// machine 0 fills with the blender's level, machine 2 is put away.
TEST_F(BubbleTeaSetUpTest, OpenJuicesShowTheirMachineAndLevelLockedOnesTheirCover) {
  Global::set_BubbleTeaBlackberryAndBlueberryUnlock(1);
  Global::set_BubbleTeaStrawberryAndRaspberryUnlock(0);
  // The two open juices get different levels, 2 and 1, so a station that reads the wrong row shows
  // the wrong piece.
  IngredientRow(K::kBlackberryAndBlueberryEntry).upgradeLevel = 2;
  IngredientRow(K::kLimeAndMatchaEntry).upgradeLevel = 1;
  Start([this](K&) { makers->juicemakerFillSprite = SpriteTable("fill"); });
  // The juice makers' own start has filled the jugs at the blenders' level.
  kitchen->StartGameplay();
  // Machines have their own numbering: blackberry and blueberry use machine 0, strawberry and
  // raspberry machine 2. The lock covers checked below go by the same numbers.
  auto machine = [&](int m) { return &makers->juiceMakers[static_cast<size_t>(m)]; };
  EXPECT_TRUE(Shown(machine(0)->juiceMaker));
  EXPECT_EQ(SpriteNameOf(machine(0)->juiceMakerJuice.get()), "fill_2");
  EXPECT_FALSE(Shown(kitchen->ingredientlockobj[0]));
  // A station holds one object per level, and the level is the index. Level 2 shows object 2, and
  // object 0, the unimproved one, must be put away.
  EXPECT_EQ(Shown(kitchen->blueberry_BlackberryChunk[2]), true);
  EXPECT_EQ(Shown(kitchen->blueberry_BlackberryChunk[0]), false);

  EXPECT_FALSE(Shown(machine(2)->juiceMaker));
  EXPECT_TRUE(Shown(kitchen->ingredientlockobj[2]));
  // A locked juice shows none of its levels, not even the lowest.
  for (const auto& chunk : kitchen->strawberry_RaspberryChunk) EXPECT_FALSE(Shown(chunk));

  // The two open juices keep their machines as the scene has them.
  EXPECT_EQ(SpriteNameOf(machine(4)->juiceMakerJuice.get()), "fill_1");
  EXPECT_TRUE(Shown(kitchen->lime_MatchaChunk[1]));
  EXPECT_TRUE(Shown(kitchen->taro_LavenderChunk[0]));
}

TEST_F(BubbleTeaSetUpTest, ToppingsMerchandiseGlassesAndTheOvenShowAtTheirLevels) {
  // Garnish, cups and pretzel are opened, while the lollipop stays locked for the check at the
  // end.
  Global::set_BubbleTeaFruitGarnishUnlock(1);
  Global::set_BubbleTeaCupsUnlock(1);
  Global::set_BubbleTeaPretzelUnlock(1);
  IngredientRow(K::kFruitGarnishEntry).upgradeLevel = 1;
  IngredientRow(K::kWhippedCreamEntry).upgradeLevel = 2;
  ProductRow(K::kCupsEntry).upgradeLevel = 3;
  ApplianceRow(K::kGlassEntry).upgradeLevel = 1;
  Start();
  // The helper lists the levels on show, so comparing with exactly {1} also proves that no other
  // level's piece is left standing.
  EXPECT_EQ(StationLevelsShown(kitchen->fruit_GarnishChunk), (std::vector<int>{1}));
  EXPECT_FALSE(Shown(kitchen->ingredientlockobj[K::kFruitGarnishLockCover]));
  EXPECT_TRUE(Shown(kitchen->whippedCreameChunk[2].obj[0]));
  EXPECT_TRUE(Shown(kitchen->cupChunk[3].obj[0]));
  EXPECT_FALSE(Shown(kitchen->cupChunk[0].obj[0]));
  EXPECT_TRUE(Shown(kitchen->glassChunk[1].obj[0]));
  // The oven is checked just for being there: unlocking the pretzel is what brings it out.
  EXPECT_TRUE(Shown(kitchen->pretzelOvenMaker));
  // Locked merchandise stays as the scene has it.
  for (const auto& chunk : kitchen->lolipopChunk) EXPECT_FALSE(Shown(chunk.obj[0]));
}

TEST_F(BubbleTeaSetUpTest, SuperChefLevelsShowLevelThreeButMerchandiseKeepsItsBoughtPrice) {
  Global::isSuperChefGameMode = true;
  Global::set_BubbleTeaLollipopUnlock(1);
  Global::set_BubbleTeaFortuneCookiesUnlock(1);
  // Level 1 is bought while the mode shows level 3. With the two apart, the look and the price can
  // be traced to different sources.
  ProductRow(K::kLollipopEntry).upgradeLevel = 1;
  Start();
  EXPECT_TRUE(Shown(kitchen->lolipopChunk[3].obj[0]));
  // Cream and juice have no level set in this test and still show level 3, so the mode's level
  // takes the place of the saved one for them too.
  EXPECT_TRUE(Shown(kitchen->whippedCreameChunk[3].obj[0]));
  EXPECT_TRUE(Shown(kitchen->lime_MatchaChunk[3]));
  auto* details = Piece(kitchen->lolipopChunk, 1)->GetComponent<ProductDetails>();
  EXPECT_EQ(details->price, 6) << "the price of the level bought";
  EXPECT_EQ(details->XP, Products::LolipopXP);
  // The cookies are unlocked above, so it is the mode that hides them. The tray's parent is what
  // gets switched off.
  EXPECT_FALSE(Shown(tray->transform()->parent()->gameObject())) << "no fortune cookies in super-chef levels";
}

struct CounterCase {
  const char* name;
  int level;  // the tabletop's, holding {1, 2, 3, 4} glasses
  // True means the cover still lies over that place, so false marks a place opened for use.
  std::vector<bool> covers;
};

class CounterTest : public BubbleTeaKitchenTest, public kitchenkit::WithCase<CounterCase> {};

KITCHEN_TEST_P(CounterTest, TheTabletopOpensTheGlassPlacesItHolds) {
  // Capacity is read by level: level 0 holds one glass, level 1 two and level 3 four.
  ApplianceRow(K::kTabletopEntry).capacity = {1, 2, 3, 4};
  ApplianceRow(K::kTabletopEntry).upgradeLevel = GetParam().level;
  Start();
  // Cover 0 is left alone in all three cases, and opening starts with the second place. A capacity
  // of 2 takes away cover 1 alone, a capacity of 4 takes away covers 1, 2 and 3.
  for (int i = 0; i < kGlasses; ++i)
    EXPECT_EQ(Shown(kitchen->tableTopLockobj[static_cast<size_t>(i)]), GetParam().covers[static_cast<size_t>(i)])
        << "cover " << i;
}

KITCHEN_CASES(Capacity, CounterTest,
              kitchenkit::Cases(CounterCase{"OneGlass", 0, {true, true, true, true}},
                                CounterCase{"TwoGlasses", 1, {true, false, true, true}},
                                CounterCase{"FourGlasses", 3, {true, false, false, false}}),
              [](const testing::TestParamInfo<CounterCase>& p) { return std::string(p.param.name); });

class HeldOffsetTest : public BubbleTeaKitchenTest, public kitchenkit::WithCase<kitchenkit::HoldHeightCase> {};

KITCHEN_TEST_P(HeldOffsetTest, TheHeldItemRidesAboveTheFingerByTheScreensHeight) {
  // Device and screen size are set before Start, because the offset is worked out while the
  // kitchen starts.
  Global::isTablet = GetParam().tablet;
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  Start();
  EXPECT_FLOAT_EQ(kitchen->offsetY, GetParam().offset);
}

KITCHEN_CASES(Screens, HeldOffsetTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

struct SteamerCase {
  const char* name;
  bool superChef;
  bool autoCooker;
  // The time a portion is expected to take once the kitchen has started.
  float seconds;
};

class SteamerTimeTest : public BubbleTeaKitchenTest, public kitchenkit::WithCase<SteamerCase> {};

KITCHEN_TEST_P(SteamerTimeTest, APortionTakesTheSteamersTime) {
  Global::isSuperChefGameMode = GetParam().superChef;
  Global::superChefModeCookingTime = 3;
  Global::set_isAutoCookerEnabledForBubbleTea(GetParam().autoCooker);
  // One time per level, so level 1 reads the second entry, 5 seconds.
  ApplianceRow(K::kBobaSteamerEntry).preprationTime = {6, 5, 4, 3};
  ApplianceRow(K::kBobaSteamerEntry).upgradeLevel = 1;
  // These two belong to the class and not to one kitchen, so their values outlive it and the test
  // has to set them. 9 is in no table, which shows when the auto cooker's time is kept, and 2
  // shows whether the timer was set back.
  K::targetBobaSteamer = 9.0f;
  K::bobaSteamerTimer = 2.0f;
  Start();
  EXPECT_FLOAT_EQ(K::targetBobaSteamer, GetParam().seconds);
  // The running time goes back to 0 in all three modes, even where the target is left as it was.
  EXPECT_FLOAT_EQ(K::bobaSteamerTimer, 0.0f);
}

KITCHEN_CASES(Modes, SteamerTimeTest,
              kitchenkit::Cases(SteamerCase{"Bought", false, false, 5.0f}, SteamerCase{"SuperChef", true, false, 3.0f},
                                SteamerCase{"AutoCookerKeepsItsOwn", false, true, 9.0f}),
              [](const testing::TestParamInfo<SteamerCase>& p) { return std::string(p.param.name); });

TEST_F(BubbleTeaSetUpTest, WithNoFortuneCookiesLeftTheRefillButtonWaitsAndTheTrayTakesNoTouch) {
  Global::set_BubbleTeaFortuneCookiesCount(0);
  Build();
  // Switched on by hand, so that finding it hidden after the step proves the kitchen put it away.
  CookieShadow(0)->SetActive(true);
  Step();
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem));
  EXPECT_FALSE(Shown(CookieShadow(0)));
  // Without the collider an empty tray cannot be touched, which leaves the refill button as the
  // way on.
  EXPECT_FALSE(tray->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(BubbleTeaSetUpTest, CookiesLeftKeepTheTrayOpen) {
  Global::set_BubbleTeaFortuneCookiesCount(2);
  Start();
  EXPECT_FALSE(Shown(kitchen->refillSpecialItem));
  // The counterpart of the test above: with cookies in stock the button stays away and the tray
  // can be touched.
  EXPECT_TRUE(tray->GetComponent<engine::BoxCollider>()->enabled());
}

// A damaged save holding level 7 plays the top level and says so.
TEST_F(BubbleTeaSetUpTest, ASavedLevelOutsideTheTablesIsReadAsTheNearestLevel) {
  // One level is too high and one too low: 7 is read as 3, and -2 as 0. Used directly as an index,
  // either would reach outside the four pieces of a station.
  IngredientRow(K::kWhippedCreamEntry).upgradeLevel = 7;
  ApplianceRow(K::kGlassEntry).upgradeLevel = -2;
  Start();
  EXPECT_EQ(StationLevelsShown(kitchen->whippedCreameChunk), (std::vector<int>{3}));
  EXPECT_TRUE(Shown(kitchen->glassChunk[0].obj[0]));
  // The warning names the value found in the save, not the one used in its place.
  EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Saved upgrade level 7"));
}

// --- Pictures by level ------------------------------------------------------------------------

TEST_F(BubbleTeaSetUpTest, LayersInTheGlassesShowTheLevelsOfTheirEntries) {
  // Glass 2, cream 1 and coconut 3, with the garnish left at 0. As the four levels differ, the
  // number at the end of a picture's name tells which entry the layer followed.
  ApplianceRow(K::kGlassEntry).upgradeLevel = 2;
  IngredientRow(K::kWhippedCreamEntry).upgradeLevel = 1;
  IngredientRow(K::kCoconutAndVanillaEntry).upgradeLevel = 3;
  Start();
  // Juice layers follow the glass's level and not that of their own ingredient: the picture has to
  // fit the shape of the glass on show.
  EXPECT_EQ(SpriteNameOf(GlassLayer(0, "Lmch")), "lmchTea_2");
  EXPECT_EQ(SpriteNameOf(GlassLayer(1, "Strrs")), "strrsTea_2");
  EXPECT_EQ(SpriteNameOf(GlassLayer(0, "Wcr")), "wcrTea_1");
  EXPECT_EQ(SpriteNameOf(GlassLayer(0, "FGs")), "fgsTea_0");
  EXPECT_EQ(SpriteNameOf(GlassLayer(0, "Boba")), "bobaTea_3") << "boba follows the coconut entry";
}

// --- The pick-up pop --------------------------------------------------------------------------

struct PopCase {
  const char* name;
  const char* held;
  // Just x and y are compared. Depth is expected to stay at the 0.5 the test gives it, so the
  // zeros in the cases are not read.
  engine::Vector3 scale;
};

class PopTest : public BubbleTeaKitchenTest, public kitchenkit::WithCase<PopCase> {};

KITCHEN_TEST_P(PopTest, ANewPickUpPopsOnceByItsName) {
  Start();
  auto* held = scene.Object(GetParam().held);
  // Width and height differ on purpose: a pop to a fixed size makes them equal, while a pop by a
  // factor keeps their proportion.
  held->transform()->set_localScale({0.8f, 0.6f, 0.5f});
  kitchen->selectedObject = held;
  kitchen->doScale = true;
  kitchen->BubbleTeaKitchenManagerUpdate();
  // The second update must change nothing. If the boba popped again, it would go from 1.4 to 2.45.
  kitchen->BubbleTeaKitchenManagerUpdate();
  const engine::Vector3 s = held->transform()->localScale();
  EXPECT_FLOAT_EQ(s.x, GetParam().scale.x);
  EXPECT_FLOAT_EQ(s.y, GetParam().scale.y);
  EXPECT_FLOAT_EQ(s.z, 0.5f);
  EXPECT_FALSE(kitchen->doScale);
}

// The name decides the pop. Cup and balloon go to a fixed 1.45, cream and garnish to 1, boba grows
// by 1.75 (0.8 to 1.4 and 0.6 to 1.05), and juice and finished drink keep their size. Level
// numbers and "(Clone)" in the names must not matter, and "Baloon" is spelled as the kitchen's
// objects spell it.
KITCHEN_CASES(Names, PopTest,
              kitchenkit::Cases(PopCase{"Juice", "Lime_Matcha_Juice(Clone)", {0.8f, 0.6f, 0}},
                                PopCase{"Cup", "Cup_2(Clone)", {1.45f, 1.45f, 0}},
                                PopCase{"Balloon", "Baloon_0(Clone)", {1.45f, 1.45f, 0}},
                                PopCase{"Cream", "WhippedCream_1(Clone)", {1, 1, 0}},
                                PopCase{"Garnish", "Fruit_Garnish_3(Clone)", {1, 1, 0}},
                                PopCase{"Drink", "Item(Clone)", {0.8f, 0.6f, 0}},
                                PopCase{"Boba", "Boba_2(Clone)", {1.4f, 1.05f, 0}}),
              [](const testing::TestParamInfo<PopCase>& p) { return std::string(p.param.name); });

// --- The reset --------------------------------------------------------------------------------

TEST_F(BubbleTeaSetUpTest, ResetProgressEmptiesTheKitchenAndDropsTheCarriedCopy) {
  Global::set_BubbleTeaCupsUnlock(1);
  Start();
  // From here to the reset each thing it should clear is first put out of its resting state, as a
  // check on something already clean would prove nothing.
  TeaInGlass(0, 480, {K::kLimeMatchaId, K::kBobaId, K::kWhippedCreamId});
  kitchen->glassShadow[0]->SetActive(true);
  GlassPlace(0)->GetComponent<engine::SpriteRenderer>()->set_color({1, 1, 1, 0.5f});
  makers->juiceMakers[1].juiceMakerJuice->SetActive(true);
  makers->juiceMakers[1].juiceMakerJuiceEmpty->SetActive(false);
  steamer->boba[1]->SetActive(true);
  auto g = Order(0, {480});
  // Held by a Ref, so the copy can still be asked about after the reset, when it may already be
  // gone.
  engine::Ref<engine::GameObject> copy = scene.Object("Item(Clone)");
  copy->transform()->set_localScale({2, 2, 1});
  kitchen->selectedObject = copy;
  kitchen->scaleX = 0.7f;
  kitchen->scaleY = 0.8f;
  kitchen->doScale = false;
  kitchen->itemSelected = Drink(0);
  kitchen->isItemSelected = true;
  // Set after the start to a value of its own, to show that the reset does not touch the steamer's
  // time.
  K::targetBobaSteamer = 4.0f;

  kitchen->ResetProgress();
  // The frame in which objects marked for destruction go away.
  Step();

  EXPECT_TRUE(DrinkRecord(0)->ingredientIDs.empty());
  EXPECT_EQ(DrinkRecord(0)->productID, -1);
  EXPECT_EQ(DrinkRecord(0)->productPrice, 0);
  // The whole drink is hidden here, whereas a serve takes away its picture and layers but leaves
  // the object active.
  EXPECT_FALSE(Shown(Drink(0)));
  EXPECT_FALSE(Shown(kitchen->glassShadow[0]));
  EXPECT_EQ(SpriteNameOf(GlassPlace(0)), "");
  // The half-transparent tint must go as well, or the next glass put here would look faded.
  EXPECT_FLOAT_EQ(GlassPlace(0)->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  // A juice maker shows either its full or its empty jug, so the reset has to switch both
  // together.
  EXPECT_FALSE(Shown(makers->juiceMakers[1].juiceMakerJuice));
  EXPECT_TRUE(Shown(makers->juiceMakers[1].juiceMakerJuiceEmpty));
  EXPECT_FALSE(Shown(steamer->boba[1]));
  // Either state will do: already gone, or marked to go at the end of the frame.
  EXPECT_TRUE(!copy || copy->pendingDestroy());
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_FALSE(Shown(g.figure));
  // Both customer lists have to be emptied; a record left in one would carry the last level's
  // customers into the next.
  EXPECT_TRUE(handler->customerDetails.empty());
  EXPECT_TRUE(handler->customerDetailsForTotal.empty());
  // The reset keeps what outlives a level.
  EXPECT_EQ(Global::BubbleTeaCupsUnlock(), 1);
  EXPECT_FLOAT_EQ(K::targetBobaSteamer, 4.0f);
}

// --- Destroying the carried copy -------------------------------------------------------------

TEST_F(BubbleTeaSetUpTest, DestroyingTheCarriedCopyPutsTheGlassPlacesBackAtRest) {
  Start();
  // A depth of 0.4 differs from the other two, which shows below that just width and height are
  // put back.
  GlassPlace(1)->transform()->set_localScale({1.3f, 1.3f, 0.4f});
  // With an empty hand the call returns early, before it reaches the glass places.
  kitchen->DestroySelected();
  EXPECT_FLOAT_EQ(GlassPlace(1)->transform()->localScale().x, 1.3f) << "nothing carried changes nothing";

  HandOver(Drink(0));
  // These hold the size the item had when picked up. The copy is put back to it before it goes,
  // and they are then cleared to 0 for the next pick-up.
  kitchen->scaleX = 0.7f;
  kitchen->scaleY = 0.9f;
  engine::GameObject* held = copy.get();
  kitchen->DestroySelected();
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.7f) << "destroyed at its pick-up scale";
  EXPECT_TRUE(held->pendingDestroy());
  EXPECT_EQ(kitchen->selectedObject.get(), nullptr);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
  // The drink carried came from place 0, yet place 1 is put back too, so the call goes over the
  // places and not just the one the item left.
  const engine::Vector3 rest = GlassPlace(1)->transform()->localScale();
  EXPECT_FLOAT_EQ(rest.x, kitchen->platesOrignalScale);
  EXPECT_FLOAT_EQ(rest.y, kitchen->platesOrignalScale);
  EXPECT_FLOAT_EQ(rest.z, 0.4f);
}

// --- Links ------------------------------------------------------------------------------------

TEST_F(BubbleTeaSetUpTest, TheLiveKitchenAnswersTheStreetsLinks) {
  Start();
  // Two ways to the same object: the class's own instance and the touch handling's search by
  // street.
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);

  contracts::StreetKitchen& street = contracts::Get<contracts::StreetKitchen>();
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::BubbleTeaKitchenManager), kitchen->dustbin.get());
  // Asking for another street's dust bin gives null, so a caller must name its street and be ready
  // for no answer.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::IcecreamKitchenManager), nullptr);
  street.DisableDustBinCollider();
  EXPECT_FALSE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
  street.EnableDustBinCollider();
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());

  // The level screen's automatic steamer makes a portion a second.
  K::targetBobaSteamer = 5.0f;
  street.StartAutomaticallyBobaSteamer();
  // The automatic steamer replaces the time set just above, 5 seconds, with 1.
  EXPECT_FLOAT_EQ(K::targetBobaSteamer, 1.0f);

  TeaInGlass(0, 476);
  street.ResetProgress();
  EXPECT_TRUE(DrinkRecord(0)->ingredientIDs.empty()) << "the result screen's reset reaches the kitchen";

  // Unlike Get, this returns a pointer that can be null, so it is asserted before use. The level
  // passed is exactly the cups' unlock level, which is enough to open them.
  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  ASSERT_NE(unlock, nullptr);
  unlock->CheckForItemUnlocking(kProductUnlock.at(K::kCupsEntry));
  EXPECT_EQ(Global::BubbleTeaCupsUnlock(), 1);
}

// The juice makers find the kitchen as the street's picture holder: a
// finished juice shows the kitchen's picture of its flavour.
TEST_F(BubbleTeaSetUpTest, AFinishedJuiceShowsTheKitchensPictureOfItsFlavour) {
  // The finished juice's picture is expected to end in this number, so it follows the blender's
  // level and not the ingredient's.
  ApplianceRow(K::kBlenderEntry).upgradeLevel = 2;
  Start();
  makers->StartJuicemaker(JuiceMaker::blackberryAndBlueberry);
  // Six seconds of game time, enough for the machine to finish its juice.
  RunGameSeconds(6.0f);
  // The flavour's picture is on the first child of the machine's juice object, not on the object
  // itself.
  engine::GameObject* juice = makers->juiceMakers[0].juiceMakerJuice->transform()->GetChild(0)->gameObject();
  EXPECT_TRUE(Shown(juice));
  EXPECT_EQ(SpriteNameOf(juice), "bbrJuice_2");
}

TEST_F(BubbleTeaSetUpTest, ASecondKitchenGoesAndADestroyedOneTakesItsLinksAlong) {
  Start();
  // The order matters: the first kitchen must still be the live one after the second has gone, and
  // just then is it destroyed to see that its links go with it. A link left behind would lead to a
  // kitchen that no longer exists.
  AddSecondKitchenAndExpectTheFirstLive();
  DestroyKitchenAndExpectItsLinksGone();
}

}  // namespace
}  // namespace bubbleteatest
