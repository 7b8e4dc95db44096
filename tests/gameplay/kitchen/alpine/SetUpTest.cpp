// The alpine kitchen's life cycle: the items unlocked by level (at creation
// too), the stations laid out at their levels (the super-chef levels', the
// saved levels kept within the four level sets), the Schorle and fondue
// prices, the cake's callout picture, the sauce bottle and the induction
// lights each frame, the reset after a level and the links the level and
// result screens reach it by.

#include <gtest/gtest.h>

#include <string>

#include "AlpineKitchenFixture.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/render/Screen.h"
#include "gameplay/kitchen/kit/CaseTables.h"

namespace alpinetest {
namespace {

using K = AlpineKitchenManager;

// Adds nothing to the base fixture and, unlike the serve tests, does not start the kitchen. Each
// test first sets the unlocks, upgrade levels and modes it needs and then calls Build or Start,
// because the kitchen reads them while it wakes and starts.
class AlpineSetUpTest : public AlpineKitchenTest {};

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  const char* name;
  // Chooses the unlock table that `entry` indexes: products or ingredients.
  bool product;
  int entry;
  // Reads the saved flag of the item, 0 while locked and 1 once unlocked.
  int (*saved)();
};

class UnlockTest : public AlpineKitchenTest, public kitchenkit::WithCase<UnlockCase> {};

// Walks over the boundary: the level before, the level itself and the level after. The exact
// counts also need the tables to unlock no second item at the same level or the next one; if a
// table changes that, the rise of 2 no longer holds.
KITCHEN_TEST_P(UnlockTest, EachItemUnlocksFromItsLevelOnAndCountsTwice) {
  const UnlockCase& c = GetParam();
  const int at = c.product ? kProductUnlock.at(c.entry) : kIngredientUnlock.at(c.entry);
  Start();
  kitchen->CheckForItemUnlocking(at - 1);
  EXPECT_EQ(c.saved(), 0) << "not before its level";
  // Taken after the check of the level before, so items unlocked earlier are already in the number
  // and the difference belongs to this one item.
  const int before = Global::totalNumberOfItemsUnlocked();
  kitchen->CheckForItemUnlocking(at);
  EXPECT_EQ(c.saved(), 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), before + 2);
  kitchen->CheckForItemUnlocking(at + 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), before + 2) << "an item unlocks once";
}

KITCHEN_CASES(Items, UnlockTest,
              kitchenkit::Cases(UnlockCase{"Schorle", true, K::kSchorleEntry, &Global::AlpineShorleUnlock},
                                UnlockCase{"Fondue", true, K::kFondueEntry, &Global::AlpineFondueUnlock},
                                UnlockCase{"Cake", true, K::kBlackForestEntry, &Global::AlpineBlackForestCakeUnlocked},
                                UnlockCase{"Mustard", false, K::kMustardEntry, &Global::AlpineMustardSauceUnlock},
                                UnlockCase{"Sauerkraut", false, K::kSauerkrautEntry, &Global::AlpineSauerkrautUnlock},
                                UnlockCase{"Rosti", false, K::kRostiEntry, &Global::AlpineRostiUnlock},
                                UnlockCase{"Cheese", false, K::kCheeseEntry, &Global::AlpineCheeseUnlock},
                                UnlockCase{"Curry", false, K::kCurryEntry, &Global::AlpineCurrySauceUnlock}),
              [](const testing::TestParamInfo<UnlockCase>& p) { return std::string(p.param.name); });

TEST_F(AlpineSetUpTest, TheKitchenUnlocksTheLevelsItemsAlreadyWhenItIsCreated) {
  // Must be set before Build, since the unlocking is done on waking. Level 20 lies at or past the
  // unlock level of all eight items.
  Global::levelNumber = 20;
  Build();  // woken, not yet started
  EXPECT_EQ(Global::AlpineCurrySauceUnlock(), 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 16) << "eight items, two each";
  Step();
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 16) << "the first frame counts nothing again";
}

TEST_F(AlpineSetUpTest, CreationShowsTheAutoCookerOrTheSausageMakerAndClearsTheTap) {
  // Set before creation so that the clearing can be seen; a flag that was false from the start
  // would prove nothing.
  Global::isTapped = true;
  Global::set_isAutoCookerEnabledForAlpine(true);
  Build();
  EXPECT_TRUE(Shown(kitchen->autoCooker));
  EXPECT_FALSE(Shown(kitchen->sausageMaker));
  // The parent of the frying pans is shown with the auto cooker too; the cooker takes the place of
  // the sausage maker, not of the pans.
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj->gameObject()));
  EXPECT_FALSE(Global::isTapped);
  EXPECT_EQ(K::instance(), kitchen);
}

// --- Stations ---------------------------------------------------------------------------------

TEST_F(AlpineSetUpTest, StationsShowAtTheirBoughtLevels) {
  // With everything unlocked, what shows depends on the levels bought alone.
  UnlockEverything();
  // Counter level 1 gives three places: place 2 is shown and place 3 is not, and lock 3 is still
  // on display.
  ApplianceRow(K::kCounterEntry).upgradeLevel = 1;
  ApplianceRow(K::kSausagePanEntry).upgradeLevel = 1;
  IngredientRow(K::kKetchupEntry).upgradeLevel = 2;
  Start();
  EXPECT_TRUE(Shown(Place(2)));
  EXPECT_FALSE(Shown(Place(3)));
  EXPECT_FALSE(Shown(kitchen->slabLock[0]));
  EXPECT_TRUE(Shown(kitchen->slabLock[3]));
  for (int i = 0; i < kSausagePans; ++i) {
    EXPECT_TRUE(Shown(Pan(i)));
    EXPECT_TRUE(PanDetails(i)->isUnlocked);
    EXPECT_EQ(SpriteNameOf(Pan(i)), "sausagePan_1");
  }
  EXPECT_TRUE(Shown(RostiPan(0)));
  EXPECT_FALSE(Shown(RostiPan(1))) << "one rosti pan at level 0";
  // The list must hold level 2 and nothing else, so a second level set left visible fails as well.
  EXPECT_EQ(ChunkLevelsShown(kitchen->ketchupChunk), std::vector<int>{2});
  EXPECT_TRUE(Shown(kitchen->ketchupShadow));
  // Level 3 is not the set on show, yet it has its own picture: pictures are handed out to the
  // level sets whether or not they are visible.
  EXPECT_EQ(SpriteNameOf(kitchen->ketchupChunk[3].obj[1].get()), "ketchup_3");
  EXPECT_EQ(SpriteNameOf(kitchen->autoCookerImage.get()), "sausageMaker_3") << "the top body at every level";
  EXPECT_TRUE(cheeseStation->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(ChunkLevelsShown(kitchen->sauerkrautChunk), std::vector<int>{0});
  EXPECT_EQ(SpriteNameOf(kitchen->sauerkrautChunk[1].obj[1].get()), "sauerkrautOnPlate_1");
  EXPECT_TRUE(Shown(kitchen->chocolateFondueChunk[0]));
  EXPECT_FALSE(Shown(kitchen->chocolateFondueChunk[1]));
  // Checked on the parent of the chunk, because that is the object shown or hidden with the
  // Schorle's unlock.
  EXPECT_TRUE(Shown(engine::ParentOf(kitchen->schorleChunk[0].get())));
}

// The same stations without any unlock. The cheese station is a special case: its object is not
// hidden, its renderer is switched off, so a check on the object alone would miss it.
TEST_F(AlpineSetUpTest, LockedItemsStayAsTheSceneHasThem) {
  Start();
  EXPECT_FALSE(Shown(RostiPan(0)));
  EXPECT_TRUE(ChunkLevelsShown(kitchen->mustardChunk).empty());
  EXPECT_FALSE(Shown(kitchen->mustardsauceShadow));
  EXPECT_FALSE(cheeseStation->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(Shown(engine::ParentOf(kitchen->schorleChunk[0].get())));
  EXPECT_EQ(ChunkLevelsShown(kitchen->pretzelBunChunk), std::vector<int>{0}) << "buns need no unlock";
}

// Two levels are in play here: the stations take level 3 whatever was bought, while the price
// still follows the upgrade level saved for the Schorle.
TEST_F(AlpineSetUpTest, SuperChefLevelsPlayAtLevelThreeButPriceTheDrinksAtTheLevelsBought) {
  UnlockEverything();
  Global::isSuperChefGameMode = true;
  ProductRow(K::kSchorleEntry).upgradeLevel = 1;
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->ketchupChunk), std::vector<int>{3});
  EXPECT_EQ(SpriteNameOf(Pan(0)), "sausagePan_3");
  EXPECT_TRUE(Shown(kitchen->chocolateFondueChunk[3]));
  auto* schorle = kitchen->schorleChunk[1]->GetComponent<ProductDetails>();
  // 15 is the price at level 1. Reading the play level instead would give 35, the price at level
  // 3.
  EXPECT_EQ(schorle->price, 15) << "the level bought";
  EXPECT_EQ(schorle->XP, Products::SchorleXP);
  EXPECT_FALSE(Shown(tray->transform()->parent()->gameObject())) << "no cake in super-chef levels";
}

// Levels 7 and 9 lie past the last index, 3, and are held to it instead of indexing outside the
// four sets. Ketchup then shows set 3, the Schorle takes its price of 35, and a line in the log
// tells that the value was out of range.
TEST_F(AlpineSetUpTest, ASavedLevelBeyondTheFourLevelSetsIsReadAsTheTopOne) {
  UnlockEverything();
  IngredientRow(K::kKetchupEntry).upgradeLevel = 7;
  ProductRow(K::kSchorleEntry).upgradeLevel = 9;
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->ketchupChunk), std::vector<int>{3});
  EXPECT_EQ(kitchen->schorleChunk[3]->GetComponent<ProductDetails>()->price, 35);
  EXPECT_TRUE(log->Contains("outside 0 to 3"));
}

TEST_F(AlpineSetUpTest, DishesOnTheCounterAndPotatoPlatesTakeThePicturesOfTheirLevels) {
  IngredientRow(K::kSausageEntry).upgradeLevel = 2;
  IngredientRow(K::kPotatoSkinsEntry).upgradeLevel = 1;
  // The function handed to Start adds the children before the kitchen starts, so that its start-up
  // finds them on the plate and can give them their pictures.
  Start([this](K& k) {
    auto* item = k.slab[0]->GetChild(0)->gameObject();
    auto* sausage = scene.Object("Sausage", {}, item);
    Drawn(sausage, "x");
    // The id on IngredientDetails decides whether a picture is replaced: the sausage loses its
    // first picture "x" for the one of level 2, the cheese keeps its own.
    sausage->AddComponent<IngredientDetails>()->ID = K::kSausageId;
    auto* cheese = scene.Object("Cheese", {}, item);
    Drawn(cheese, "keep");
    cheese->AddComponent<IngredientDetails>()->ID = K::kCheeseId;
  });
  engine::GameObject* item = PlateItem(0);
  EXPECT_EQ(SpriteNameOf(item->transform()->Find("Sausage")->gameObject()), "sausageOnPlate_2");
  EXPECT_EQ(SpriteNameOf(item->transform()->Find("Cheese")->gameObject()), "keep") << "other ids keep theirs";
  engine::GameObject* plate = kitchen->appetizerPlates[0].get();
  // The plate's own renderer is switched off because its picture is drawn by the PlateBase child;
  // with both on it would be drawn twice.
  EXPECT_FALSE(plate->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(SpriteNameOf(plate->transform()->Find("PlateBase")->gameObject()), "potatoPlate");
  engine::GameObject* dish = plate->transform()->Find("PotatoItem")->gameObject();
  EXPECT_EQ(SpriteNameOf(dish->transform()->Find("Potato Skins")->gameObject()), "potatoSkins_1");
  // Ketchup was not upgraded in this test, so it takes the picture of level 0 next to the potato
  // skins of level 1: each ingredient goes by its own level.
  EXPECT_EQ(SpriteNameOf(dish->transform()->Find("Ketchup")->gameObject()), "ketchupOnTray_0");
}

struct ScreenCase {
  const char* name;
  bool tablet;
  int height;
  float offset;
};
class HeldOffsetTest : public AlpineKitchenTest, public kitchenkit::WithCase<ScreenCase> {};

// The offset is worked out in the first frame from the screen height and the tablet flag; before
// that it holds its starting value of 20. Screen size and flag therefore have to be set before the
// Step.
KITCHEN_TEST_P(HeldOffsetTest, TheHeldItemRidesAboveTheFingerByTheScreensHeight) {
  Global::isTablet = GetParam().tablet;
  engine::Screen::SetSize(1080, GetParam().height);
  Build();
  EXPECT_FLOAT_EQ(kitchen->offsetY, 20.0f) << "until the first frame";
  Step();
  EXPECT_FLOAT_EQ(kitchen->offsetY, GetParam().offset);
}

KITCHEN_CASES(Screens, HeldOffsetTest,
              kitchenkit::Cases(ScreenCase{"Phone1920", false, 1920, 134.0f},
                                ScreenCase{"Tablet1536", true, 1536, 53.0f}),
              [](const testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

// --- The cake's callout picture ---------------------------------------------------------------

TEST_F(AlpineSetUpTest, TheCakesCalloutPictureIsReadSafelyAtEveryLevel) {
  Start();
  // Three pictures serve four levels. Level 3 has no picture of its own and gets the last one, and
  // -1 is raised to 0.
  const std::pair<int, const char*> cases[] = {{0, "cake_0"}, {2, "cake_2"}, {3, "cake_2"}, {-1, "cake_0"}};
  for (const auto& [level, name] : cases) {
    SCOPED_TRACE(level);
    // A null must end the test here, because the next line reads the sprite's name through the
    // pointer.
    ASSERT_NE(kitchen->BlackForestDeliverySprite(level), nullptr);
    EXPECT_EQ(kitchen->BlackForestDeliverySprite(level)->name(), name);
  }
  // With no pictures at all there is no last entry to fall back on, so the answer is null and a
  // caller has to be ready for it.
  kitchen->blackForestDeliverySprite.clear();
  EXPECT_EQ(kitchen->BlackForestDeliverySprite(3), nullptr);
}

TEST_F(AlpineSetUpTest, TheBindingFindsATableOfFourLevelsForEachPictureAndThreeForTheCake) {
  engine::ConstructionScope scope;
  // A component created apart from the fixture's kitchen, so the values below are those it has
  // from its own creation and not ones a test set.
  auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<K>();
  EXPECT_EQ(fresh->plateSprites.size(), 4u);
  EXPECT_EQ(fresh->fondueSprite.size(), 4u);
  EXPECT_EQ(fresh->sausageMakerSprite.size(), 4u);
  EXPECT_EQ(fresh->blackForestDeliverySprite.size(), 3u);
  EXPECT_EQ(AlpineKitchenManagerSprites::plateSpritesName.front(), "AlpinePlate_0");
  EXPECT_FLOAT_EQ(fresh->platesOrignalScale, 0.86f);
  EXPECT_FLOAT_EQ(fresh->scaleOnDrag, 1.07f);
  EXPECT_EQ(fresh->merchandiseTipAmount, 10);
}

// --- Each frame -------------------------------------------------------------------------------

TEST_F(AlpineSetUpTest, ASauceBottleTakenComesBackOnItsStationOnceTheHandIsEmpty) {
  Global::set_AlpineCurrySauceUnlock(1);
  Start();
  engine::GameObject* bottle = kitchen->curryChunk[2].obj[0].get();
  // Puts the scene in the state of a bottle that has been taken: its picture on the station is off
  // while a copy is in the hand.
  streetkitchen::SetSpriteOn(bottle, false);
  // The digit behind the underscore names the level set the bottle came from, here 2, also with
  // "(Clone)" after it.
  kitchen->selectedObject = scene.Object("Curry_2(Clone)");
  kitchen->doScale = true;
  // This frame reads the index from the held object's name and clears doScale.
  Step();
  EXPECT_EQ(kitchen->indexForEnablingSauceBottle, 2);
  EXPECT_FALSE(kitchen->doScale);
  engine::Destroy(kitchen->selectedObject.get());
  kitchen->selectedObject = nullptr;
  // Hidden by hand, so that its return along with the bottle can be seen.
  streetkitchen::Show(kitchen->currysauceShadow.get(), false);
  Step();
  EXPECT_TRUE(Drawn(bottle)->enabled());
  EXPECT_TRUE(Shown(kitchen->currysauceShadow));
  // -1 means that no bottle is waiting to come back, so later frames have nothing to switch on.
  EXPECT_EQ(kitchen->indexForEnablingSauceBottle, -1);
}

// "x" is not a digit, so no index can be read and the one from before, 1, stays. The name itself
// is still taken over, which shows that the frame did handle the held object.
TEST_F(AlpineSetUpTest, ASauceNameWithoutALevelDigitKeepsTheIndexItHad) {
  Start();
  kitchen->indexForEnablingSauceBottle = 1;
  kitchen->selectedObject = scene.Object("Ketchup_x");
  kitchen->doScale = true;
  Step();
  EXPECT_EQ(kitchen->indexForEnablingSauceBottle, 1);
  EXPECT_EQ(kitchen->objectName, "Ketchup_x");
}

TEST_F(AlpineSetUpTest, TheLightsShowRedWhileAnyPanOfTheRowCooks) {
  Start();
  Step();
  EXPECT_TRUE(Shown(kitchen->greenLightForBratwusrtPan));
  EXPECT_FALSE(Shown(kitchen->redLightForBratwusrtPan));
  // At level 0 two pans are in use, so index 2 is one the player cannot cook on. The lights look
  // at the whole row all the same and turn red. The rosti row has lights of its own and stays
  // green.
  PanDetails(2)->isEmpty = false;  // beyond the two pans in use
  Step();
  EXPECT_TRUE(Shown(kitchen->redLightForBratwusrtPan));
  EXPECT_FALSE(Shown(kitchen->greenLightForBratwusrtPan));
  EXPECT_TRUE(Shown(kitchen->greenLightForRostiPan)) << "the rosti row is free";
}

// --- The end of a level -----------------------------------------------------------------------

TEST_F(AlpineSetUpTest, ResetProgressEmptiesThePlatesAndSausagePansAndDropsTheCarriedItem) {
  // Unlocked before Start so that a rosti pan is in use; otherwise the check that it keeps its
  // state would have nothing to keep.
  Global::set_AlpineRostiUnlock(1);
  Start();
  DishOnPlate(0, 566);
  streetkitchen::Show(Item(kitchen->fryingPan[0]), true);
  streetkitchen::Show(Item(kitchen->rostiPan[0]), true);
  auto* held = scene.Object("Item(Clone)");
  held->transform()->set_localScale({1.5f, 1.5f, 1});
  kitchen->selectedObject = held;
  // The scale the item had before it was picked up. The reset writes it back onto the held object,
  // 1.5 to 0.8, and then sets the stored values to 0.
  kitchen->scaleX = kitchen->scaleY = 0.8f;
  kitchen->itemSelected = PlateItem(0);
  kitchen->isItemSelected = true;
  kitchen->doScale = false;

  kitchen->ResetProgress();
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.8f) << "its scale back before it goes";
  // Destruction is only marked at this point. As no frame has run since the reset, the object can
  // still be read here.
  EXPECT_TRUE(held->pendingDestroy());
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_TRUE(kitchen->doScale);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.0f);
  EXPECT_EQ(PlateRecord(0)->productID, -1);
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
  EXPECT_FALSE(Shown(PlateItem(0)));
  EXPECT_FALSE(Shown(Item(kitchen->fryingPan[0])));
  // The sausage pans lose their unlocked mark along with their contents, so they have to be
  // unlocked again for the next level; the rosti pans keep both.
  EXPECT_FALSE(PanDetails(0)->isUnlocked);
  EXPECT_TRUE(Shown(Item(kitchen->rostiPan[0]))) << "the rosti pans keep their state";
  EXPECT_TRUE(RostiPan(0)->GetComponent<FryingPanDetails>()->isUnlocked);
}

// --- Links ------------------------------------------------------------------------------------

TEST_F(AlpineSetUpTest, TheLiveKitchenAnswersTheStreetsLinks) {
  Start();
  // Other screens reach the kitchen through this contract and not through its class, so each link
  // is compared with the member of the live kitchen behind it.
  auto& street = contracts::Get<contracts::StreetKitchen>();
  street.set_targetSausageMaker(1.0f);
  EXPECT_FLOAT_EQ(K::targetSausageMaker, 1.0f);
  EXPECT_EQ(street.refillSpecialItem(), kitchen->refillSpecialItem.get());
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::AlpineKitchenManager), kitchen->dustbin.get());
  // Asked for another street's kitchen, the link gives null rather than the dustbin of the kitchen
  // that happens to be live.
  EXPECT_EQ(street.dustbin(contracts::StreetKitchenId::IcecreamKitchenManager), nullptr);
  DishOnPlate(1, 570);
  street.ResetProgress();
  EXPECT_EQ(PlateRecord(1)->productID, -1);
  Global::levelNumber = 1;
  // The same service found by the other lookup. The Schorle is unlocked by the level passed in, 2,
  // while levelNumber stands at 1.
  engine::FindCurrentService<contracts::StreetKitchen>()->CheckForItemUnlocking(2);
  EXPECT_EQ(Global::AlpineShorleUnlock(), 1);
  // Has to come last: it destroys the kitchen, and the links must not go on pointing to it
  // afterwards.
  DestroyKitchenAndExpectItsLinksGone();
}

TEST_F(AlpineSetUpTest, ASecondKitchenLeavesTheFirstLive) {
  Start();
  // Creating another kitchen must not take over the links, or the screens would then talk to the
  // wrong one.
  AddSecondKitchenAndExpectTheFirstLive();
}

}  // namespace
}  // namespace alpinetest
