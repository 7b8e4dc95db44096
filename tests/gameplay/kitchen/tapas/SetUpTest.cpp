// The tapas kitchen's set-up: the live instance and its links, unlocking by
// level (saved once, counted once; super-chef levels save nothing and never
// offer the cake or the food warmer), the stations for the bought levels,
// the cake tray's touch, the croquette station with and without the bought
// auto-fryer, the pictures by level, the held item's height, the Frescas'
// start and their fill time as the sound reads it, and saved levels outside
// the four level sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/tapas/TapasKitchenFixture.h"
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"

namespace tapastest {
namespace {

using K = TapasKitchenManager;

// Adds two ways of reading the scene to the tapas fixture, so the tests compare what the player
// would see and not the saved numbers behind it.
class TapasSetUpTest : public TapasKitchenTest {
 protected:
  // Pans are indexed in groups of three, one group per dish: 0 to 2 calamari, 3 to 5 patatas
  // bravas, 6 to 8 chorizo, 9 to 11 padron pepper. The name returned carries the level, as in
  // "calamariPan_3".
  std::string PanLook(int i) const { return SpriteNameOf(Pan(i)); }
  // A slab in use: shown, opaque, its lock gone (the others stay faded and locked).
  bool SlabInUse(int i) const {
    // All three signs have to agree. A slab that is shown and opaque but still carries its lock
    // counts as not in use, and so does an unlocked one left faded.
    return Shown(Place(i)) && Place(i)->GetComponent<engine::SpriteRenderer>()->color().a == 1.0f &&
           !Shown(kitchen->slabLock.at(static_cast<size_t>(i)));
  }
};

// --- The live kitchen -------------------------------------------------------------------------

TEST_F(TapasSetUpTest, TheKitchenIsTheStreetsLiveOneAndAnswersItsLinksUntilItGoes) {
  // Set to true on purpose, so that the false read after the start shows that starting the kitchen
  // clears a tap left over from before.
  Global::isTapped = true;
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(K::instance(), kitchen);
  EXPECT_EQ(TouchKitchens::Find(kStreet), kitchen);
  // The fixture builds the pans' parent hidden, so finding it shown means the kitchen itself
  // revealed it.
  EXPECT_TRUE(Shown(kitchen->fryingPanParentObj->gameObject()));
  EXPECT_FALSE(Global::isTapped);
  EXPECT_EQ(contracts::Get<contracts::TapasKitchen>().croquetteFyerManager(), fryer);
  EXPECT_EQ(contracts::Get<contracts::TapasKitchen>().frescaManager(2), frescas[2]);
  // The Frescas are numbered 0 to 3, so 4 is the first index past the end. The link answers null
  // for it instead of reading beyond the set.
  EXPECT_EQ(contracts::Get<contracts::TapasKitchen>().frescaManager(4), nullptr);
  EXPECT_EQ(contracts::Get<contracts::StreetKitchen>().refillSpecialItem(), kitchen->refillSpecialItem.get());
  DestroyKitchenAndExpectItsLinksGone();
  // The contract can still be asked after the kitchen is destroyed. It answers null, so callers
  // need no check of their own that a kitchen exists before they ask.
  EXPECT_EQ(contracts::Get<contracts::TapasKitchen>().croquetteFyerManager(), nullptr);
}

TEST_F(TapasSetUpTest, ASecondKitchenInTheSceneGoesAndTheFirstStays) {
  Start();
  AddSecondKitchenAndExpectTheFirstLive();
}

TEST_F(TapasSetUpTest, TheTexMexDishListIsTheSavedTextUnderItsOwnKey) {
  // No kitchen is started in this test: the list is read and written through static functions
  // backed by the saved preferences, and it reads as empty text until something is stored.
  EXPECT_EQ(K::itemIDTexMex(), "");
  K::set_itemIDTexMex("593|641|");
  EXPECT_EQ(engine::PlayerPrefs::GetString("itemIDTexMex", ""), "593|641|");
  EXPECT_EQ(K::itemIDTexMex(), "593|641|");
}

// --- Unlocking --------------------------------------------------------------------------------

struct UnlockCase {
  // Becomes the name of the generated test, so it has to be unique among the cases and made of
  // characters that GoogleTest accepts in a name.
  const char* what;
  int level;
  // Reads the saved flag, while the field below is the live kitchen's own copy. The test checks
  // both, because one could change without the other.
  int (*saved)();
  int K::*field;
  int items;  // raised on totalNumberOfItemsUnlocked
};

// Joins the started-kitchen fixture with a table row, which the test body reads through GetParam.
class UnlockTest : public TapasSetUpTest, public kitchenkit::WithCase<UnlockCase> {};

// Each item is saved as unlocked once its level is reached and counted once;
// the level before leaves it locked.
KITCHEN_TEST_P(UnlockTest, AnItemUnlocksAtItsLevelSavedAndCountedOnce) {
  const UnlockCase& c = GetParam();
  // Starting one level early works because the fixture gives each item a level of its own, so the
  // step up to c.level brings in just the item under test.
  Global::levelNumber = c.level - 1;
  Start();
  EXPECT_EQ(c.saved(), 0);
  EXPECT_EQ(kitchen->*c.field, 0);
  // Read after the start, because starting already counts the items reached earlier. For Chorizo
  // the kitchen starts at level 3 with LemonSlice and Pineapple counted, so this is 2; unlocking
  // at level 4 adds 2 and makes it 4, and the repeated call leaves it at 4.
  const int before = Global::totalNumberOfItemsUnlocked();

  kitchen->CheckForItemUnlocking(c.level);
  EXPECT_EQ(c.saved(), 1);
  EXPECT_EQ(kitchen->*c.field, 1);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), before + c.items);

  kitchen->CheckForItemUnlocking(c.level);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), before + c.items) << "a level played again counts nothing";
}

// The fixture's kUnlockAt is protected and can't be reached from the table below, which sits
// outside the class. Both are default-built from UnlockLevels, so they hold the same numbers.
constexpr UnlockLevels kLevels{};

KITCHEN_CASES(Item, UnlockTest,
              kitchenkit::Cases(UnlockCase{"LemonSlice", kLevels.lemonSlice, &Global::IsTapasLemonSliceUnlock,
                                           &K::isTapasLemonSliceUnlock, 1},
                                UnlockCase{"Pineapple", kLevels.pineapple, &Global::IsTapasPineappleFrescaUnlock,
                                           &K::isTapasPineappleFrescaUnlock, 1},
                                UnlockCase{"Chorizo", kLevels.chorizo, &Global::IsTapasChorizoUnlock,
                                           &K::isTapasChorizoUnlock, 2},
                                UnlockCase{"Tamarind", kLevels.tamarind, &Global::IsTapasTamarindFrescaUnlock,
                                           &K::isTapasTamarindFrescaUnlock, 1},
                                UnlockCase{"Watermelon", kLevels.watermelon, &Global::IsTapasWatermelonFrescaUnlock,
                                           &K::isTapasWatermelonFrescaUnlock, 1},
                                UnlockCase{"PadronPepper", kLevels.padronPepper, &Global::IsTapasPadronPepperUnlock,
                                           &K::isTapasPadronPepperUnlock, 1},
                                UnlockCase{"ChilliAioli", kLevels.chilliAioli, &Global::IsTapasChilliAioliUnlock,
                                           &K::isTapasChilliAioliUnlock, 1},
                                UnlockCase{"Croquette", kLevels.croquette, &Global::IsTapasCroquetteUnlock,
                                           &K::isTapasCroquetteUnlock, 2},
                                UnlockCase{"Bechamel", kLevels.bechamel, &Global::IsTapasBechamelSauceUnlock,
                                           &K::isTapasBechamelSauceUnlock, 2},
                                UnlockCase{"TresLechesCake", kLevels.cake, &Global::IsTapasTresLechesCakeUnlock,
                                           &K::isTapasTresLechesCakeUnlock, 1}),
              [](const testing::TestParamInfo<UnlockCase>& p) { return std::string(p.param.what); });

TEST_F(TapasSetUpTest, TheFoodWarmerUnlocksAtItsLevelWithoutCountingAnItem) {
  // Level 12 is the highest unlock level in the fixture, so a single start passes the levels of
  // the other items too. That is why the count below is the full sum and the warmer's share of it
  // has to be nothing.
  Global::levelNumber = kUnlockAt.foodWarmer;
  Start();
  EXPECT_TRUE(Global::isTapasFoodWormerUnlocked());
  EXPECT_TRUE(kitchen->isTapasFoodWormerUnlocked);
  // Every other item of the street is reached by then: 1+1+2+1+1+1+1+2+2+1.
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 13);
}

TEST_F(TapasSetUpTest, AnItemUnlockedInAnEarlierLevelStaysUnlocked) {
  // Chorizo normally needs level 4. Playing level 1 with the flag already saved separates what was
  // saved from what the current level would unlock.
  Global::set_IsTapasChorizoUnlock(1);
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(kitchen->isTapasChorizoUnlock, 1);
  // Pans 6 and 7 are the chorizo pair. Pans 2, 5 and 8 stay hidden because each group holds two
  // pans at upgrade level 0.
  EXPECT_EQ(PansShown(), (std::vector<int>{0, 1, 3, 4, 6, 7}));
}

// The result screen's exit saves what the next level unlocks before it is played.
TEST_F(TapasSetUpTest, TheResultScreenUnlocksTheNextLevelsItemsThroughItsLink) {
  Global::levelNumber = kUnlockAt.chorizo - 1;
  Start();
  // Looked up through the street's contract and not the test's own kitchen pointer, so the test
  // also covers the registration that other screens depend on.
  auto* unlock = engine::FindCurrentService<contracts::StreetKitchen>();
  ASSERT_NE(unlock, nullptr);
  unlock->CheckForItemUnlocking(Global::levelNumber + 1);
  EXPECT_EQ(Global::IsTapasChorizoUnlock(), 1);
}

TEST_F(TapasSetUpTest, ChallengeLevelsOfferWhatTheirReferenceLevelReachesSaveNothingAndPlayAtLevelThree) {
  Global::isSuperChefGameMode = true;
  // The reference level reaches every unlock while levelNumber stays at 1, so whatever is offered
  // here can't have come from the level number.
  Global::referenceLevelForSuperChef = kUnlockAt.foodWarmer;
  Global::levelNumber = 1;
  // With three pieces in stock, an empty tray can't explain the hidden cake. The challenge mode is
  // the remaining reason.
  Global::set_TapasTresLechesCakeCount(3);
  Start();
  K& k = *kitchen;
  // Walks the live fields through pointers to members. The cake's field is left out because it is
  // expected to stay 0, and it is checked separately below.
  for (int K::*field :
       {&K::isTapasLemonSliceUnlock, &K::isTapasPineappleFrescaUnlock, &K::isTapasChorizoUnlock,
        &K::isTapasTamarindFrescaUnlock, &K::isTapasWatermelonFrescaUnlock, &K::isTapasPadronPepperUnlock,
        &K::isTapasChilliAioliUnlock, &K::isTapasCroquetteUnlock, &K::isTapasBechamelSauceUnlock})
    EXPECT_EQ(k.*field, 1);
  EXPECT_EQ(k.isTapasTresLechesCakeUnlock, 0) << "no cake in a challenge level";
  EXPECT_FALSE(k.isTapasFoodWormerUnlocked) << "no food warmer in a challenge level";
  EXPECT_EQ(Global::IsTapasChorizoUnlock(), 0) << "nothing saved";
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked(), 0);
  EXPECT_FALSE(Global::isTapasFoodWormerUnlocked());
  EXPECT_FALSE(Shown(k.tresLechesCakeTray->transform()->parent()->gameObject())) << "the cake tray is hidden";
  EXPECT_FALSE(k.tresLechesCakeTray->enabled());
  // Every level reads 3: three pans a group, the level-3 pan bodies, every slab.
  EXPECT_EQ(PansShown().size(), 12u);
  EXPECT_EQ(PanLook(0), "calamariPan_3");
  EXPECT_EQ(PanLook(9), "padronPepperPan_3");
  for (int i = 0; i < kPlaces; ++i) EXPECT_TRUE(SlabInUse(i)) << i;
  EXPECT_EQ(ChunkLevelsShown(k.calamariChunk), std::vector<int>{3});
}

TEST_F(TapasSetUpTest, AChallengeLevelBelowEveryUnlockOffersNoOptionalItem) {
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 1;
  Global::set_IsTapasChorizoUnlock(1);  // saved in the career; a challenge reads its reference level only
  // Level 30 lies above every unlock level and chorizo is saved as well, so a kitchen that used
  // either of them would show the chorizo pans.
  Global::levelNumber = 30;
  Start();
  EXPECT_EQ(kitchen->isTapasChorizoUnlock, 0);
  // The two basic dishes show three pans each, not two, because a challenge plays at upgrade level
  // 3 whatever was bought.
  EXPECT_EQ(PansShown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// --- Stations ---------------------------------------------------------------------------------

TEST_F(TapasSetUpTest, ALevelBelowEveryUnlockShowsOnlyTheFirstStations) {
  Global::levelNumber = 1;
  Start();
  K& k = *kitchen;
  EXPECT_EQ(PansShown(), (std::vector<int>{0, 1, 3, 4})) << "two calamari and two patatas bravas pans";
  EXPECT_EQ(PanLook(0), "calamariPan_0");
  EXPECT_EQ(PanLook(3), "patatasBravasPan_0");
  EXPECT_TRUE(Shown(FrescaMachine(0)));
  for (int f = 1; f < K::kFrescas; ++f) EXPECT_FALSE(Shown(FrescaMachine(f))) << f;
  for (const auto* chunks : {&k.plateChunk, &k.calamariChunk, &k.marinatedOliveChunk, &k.patatasBravasChunk})
    EXPECT_EQ(ChunkLevelsShown(*chunks), std::vector<int>{0});
  // A locked ingredient shows no stock at all, which differs from an unlocked one at level 0: the
  // helper returns an empty list here and {0} for the stock above.
  for (const auto* chunks :
       {&k.padronPepperChunk, &k.lemonSliceChunk, &k.bechamelSauceChunk, &k.chorizoChunk, &k.chilliAioliChunk})
    EXPECT_TRUE(ChunkLevelsShown(*chunks).empty());
  for (int i = 0; i < kPlaces; ++i) EXPECT_EQ(SlabInUse(i), i < 2) << "two slabs at level 0: " << i;
  EXPECT_FALSE(Shown(k.croquetteFryer));
  EXPECT_FALSE(Shown(k.appetizerRaw[0]));
  for (const auto& slot : k.storage) EXPECT_FALSE(Shown(slot->gameObject()));
  EXPECT_FALSE(k.tresLechesCakeTray->enabled());
}

// Each station shows as many places as its level's capacity, drawn for that level.
TEST_F(TapasSetUpTest, StationsFollowTheirBoughtLevels) {
  // Sets the saved flags directly, so the stations below depend on the bought levels alone and not
  // on which level is being played.
  UnlockEverything();
  // The four pan groups get four different levels, so a group that read its neighbour's row would
  // show the wrong picture. Rows are changed before Start because the kitchen sets out its
  // stations as it starts.
  ApplianceRow(K::kCalamariPanEntry).upgradeLevel = 1;
  ApplianceRow(K::kPatatasBravasPanEntry).upgradeLevel = 0;
  ApplianceRow(K::kChorizoPanEntry).upgradeLevel = 2;
  ApplianceRow(K::kPadronPepperPanEntry).upgradeLevel = 3;
  ApplianceRow(K::kTableTopEntry).upgradeLevel = 1;
  ApplianceRow(K::kPlatesEntry).upgradeLevel = 2;
  ApplianceRow(K::kFoodWarmerEntry).upgradeLevel = 1;
  IngredientRow(K::kCalamariEntry).upgradeLevel = 2;
  IngredientRow(K::kLemonSliceEntry).upgradeLevel = 3;
  IngredientRow(K::kChilliAioliEntry).upgradeLevel = 1;
  Start();
  K& k = *kitchen;
  // The capacities by level are 2, 3, 3, 3. Calamari at level 1 fills 0 to 2, patatas bravas at
  // level 0 fills only 3 and 4, and the other two groups are full, so pan 5 is the one missing.
  EXPECT_EQ(PansShown(), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(PanLook(2), "calamariPan_1");
  EXPECT_EQ(PanLook(4), "patatasBravasPan_0");
  EXPECT_EQ(PanLook(8), "chorizoPan_2");
  EXPECT_EQ(PanLook(11), "padronPepperPan_3");
  for (int i = 0; i < kPlaces; ++i) EXPECT_EQ(SlabInUse(i), i < 3) << "three slabs at level 1: " << i;
  EXPECT_EQ(ChunkLevelsShown(k.plateChunk), std::vector<int>{2});
  EXPECT_EQ(ChunkLevelsShown(k.calamariChunk), std::vector<int>{2});
  EXPECT_EQ(ChunkLevelsShown(k.lemonSliceChunk), std::vector<int>{3});
  EXPECT_EQ(ChunkLevelsShown(k.chilliAioliChunk), std::vector<int>{1});
  for (int i = 0; i < kWarmerSlots; ++i) EXPECT_EQ(Shown(k.storage[static_cast<size_t>(i)]->gameObject()), i < 3);
  // The picture number is not the bought level. The warmer is at level 1, which gives three slots,
  // and the body expected for three slots is number 2.
  EXPECT_EQ(k.foodWarmerSpriteRendrer->sprite()->name(), "warmer_2") << "the body of three slots";
  for (int f = 0; f < K::kFrescas; ++f) EXPECT_TRUE(Shown(FrescaMachine(f))) << f;
}

// One row of the tray's rule: the saved unlock flag, the pieces in stock, and whether the tray's
// collider should then be on.
struct CakeTrayCase {
  bool unlocked;
  int pieces;
  bool touchable;
};

class CakeTrayTest : public TapasSetUpTest, public kitchenkit::WithCase<CakeTrayCase> {};

KITCHEN_TEST_P(CakeTrayTest, TheCakeTrayIsTouchableOnlyWhileUnlockedWithPiecesLeft) {
  // Level 1 is far below the cake's own level 11, so the saved flag alone decides the unlock. The
  // fixture builds the collider switched off, so a touchable tray means the kitchen turned it on.
  Global::set_IsTapasTresLechesCakeUnlock(GetParam().unlocked ? 1 : 0);
  Global::set_TapasTresLechesCakeCount(GetParam().pieces);
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(kitchen->tresLechesCakeTray->enabled(), GetParam().touchable);
}

KITCHEN_CASES(Tray, CakeTrayTest,
              kitchenkit::Cases(CakeTrayCase{true, 3, true}, CakeTrayCase{true, 1, true}, CakeTrayCase{true, 0, false},
                                CakeTrayCase{false, 3, false}));

TEST_F(TapasSetUpTest, TheCroquettePlatesInUseFollowTheFryersCapacity) {
  Global::set_IsTapasCroquetteUnlock(1);
  ApplianceRow(K::kCroquetteFryerEntry).upgradeLevel = 1;  // three plates
  Global::levelNumber = 1;
  Start();
  EXPECT_TRUE(Shown(kitchen->croquetteFryer));
  EXPECT_TRUE(Shown(kitchen->appetizerRaw[0]));
  EXPECT_FALSE(Shown(kitchen->croquetteAutoFryer));
  for (int i = 0; i < kCroquettePlates; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* plate = CroquettePlate(i);
    EXPECT_TRUE(Shown(plate));
    auto* picture = plate->GetComponent<engine::SpriteRenderer>();
    // The fixture builds the plate's renderer disabled, so this shows that the kitchen switches it
    // on, for plates beyond the capacity too.
    EXPECT_TRUE(picture->enabled());
    // Capacity decides how a plate looks, not whether it is shown. Plates 0 to 2 are opaque, while
    // plate 3 stays visible at an alpha of 100/255, about 0.39, under its overlay.
    EXPECT_FLOAT_EQ(picture->color().a, i < 3 ? 1.0f : 100.0f / 255.0f);
    EXPECT_EQ(Shown(plate->transform()->GetChild(1)->gameObject()), i >= 3) << "the overlay of a plate not in use";
  }
}

TEST_F(TapasSetUpTest, WithTheAutoFryerBoughtThreePlatesAreInUseAndTheManualFryerStaysHidden) {
  Global::set_IsTapasCroquetteUnlock(1);
  Global::set_isAutoCookerEnabledForTapas(true);
  // Chosen so that the two sources disagree: level 3 of the fryer gives four plates, the
  // auto-fryer three. Plate 3 being faded below proves that the auto-fryer's number wins.
  ApplianceRow(K::kCroquetteFryerEntry).upgradeLevel = 3;  // four plates by the fryer
  Global::levelNumber = 1;
  Start();
  EXPECT_TRUE(Shown(kitchen->croquetteAutoFryer));
  EXPECT_FALSE(Shown(kitchen->croquetteFryer));
  EXPECT_FALSE(Shown(kitchen->appetizerRaw[0]));
  for (int i = 0; i < kCroquettePlates; ++i)
    EXPECT_FLOAT_EQ(CroquettePlate(i)->GetComponent<engine::SpriteRenderer>()->color().a,
                    i < 3 ? 1.0f : 100.0f / 255.0f)
        << i;
}

class HoldHeightTest : public TapasSetUpTest, public kitchenkit::WithCase<kitchenkit::HoldHeightCase> {};

KITCHEN_TEST_P(HoldHeightTest, TheHeldItemRidesAShareOfTheScreenHeightAboveTheFinger) {
  // The start is handed over as a callable, so the shared check decides when the kitchen starts.
  ExpectHoldHeight(GetParam(), [this] { Start(); });
}

KITCHEN_CASES(Screen, HoldHeightTest, kitchenkit::CasesIn(kitchenkit::HoldHeightCases()));

// --- Pictures by level ------------------------------------------------------------------------

TEST_F(TapasSetUpTest, PlateItemsCroquettesAndShownDispensersWearTheirLevelsPictures) {
  Global::set_IsTapasPineappleFrescaUnlock(1);
  Global::set_IsTapasCroquetteUnlock(1);
  IngredientRow(K::kCalamariEntry).upgradeLevel = 2;
  IngredientRow(K::kChilliAioliEntry).upgradeLevel = 1;
  IngredientRow(K::kCroquetteEntry).upgradeLevel = 3;
  IngredientRow(K::kBechamelSauceEntry).upgradeLevel = 1;
  ApplianceRow(K::kCucumberDispenserEntry).upgradeLevel = 1;
  ApplianceRow(K::kPineappleDispenserEntry).upgradeLevel = 2;
  Global::levelNumber = 1;
  // The callback runs at the end of the build, once the picture tables are filled but before the
  // kitchen wakes, so the extra part is already in the dish when the pictures are given out.
  Start([this](K&) {
    // A part the kitchen does not know keeps its picture.
    auto* odd = scene.Object("Odd", {}, PlateItem(0));
    odd->AddComponent<IngredientDetails>()->ID = 7;
    Drawn(odd, "oddScene");
  });
  EXPECT_EQ(SpriteNameOf(Layer(0, "Calamari")), "calamari_2");
  EXPECT_EQ(SpriteNameOf(Layer(3, "ChilliAioli")), "chilliAioli_1");
  EXPECT_EQ(SpriteNameOf(Layer(1, "PatatasBravas")), "patatasBravas_0");
  EXPECT_EQ(SpriteNameOf(Layer(0, "Odd")), "oddScene");
  // Children are found by position: child 0 of a plate is the croquettes and child 0 of those is
  // the bechamel. Adding a part ahead of them in the fixture would break these lookups.
  engine::GameObject* croquettes = CroquettePlate(1)->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(SpriteNameOf(croquettes), "croquette_3");
  EXPECT_EQ(SpriteNameOf(croquettes->transform()->GetChild(0)->gameObject()), "bechamel_1");
  EXPECT_EQ(SpriteNameOf(FrescaBody(0)), "cucumberBody_1");
  EXPECT_EQ(SpriteNameOf(FrescaBody(1)), "pineappleBody_2");
  EXPECT_EQ(SpriteNameOf(FrescaBody(2)), "bodyScene") << "a locked dispenser keeps the scene's body";
}

TEST_F(TapasSetUpTest, TheKitchenNamesThePicturesTheStreetsBindingLooksUp) {
  Start();
  using S = TapasKitchenManagerSprites;
  // These lists are static and outlive a single kitchen, which is why the fixture calls
  // ResetForTests both before and after each test. The spellings are looked up exactly as written,
  // so tidying one here would break the match.
  EXPECT_EQ(S::plateSpritesLeftNames,
            (std::vector<std::string>{"Plate_LeftSide_0", "Plate_LeftSide_1", "Plate_LeftSide_2", "Plate_LeftSide_3"}));
  EXPECT_EQ(S::lemonSliceSpritesNames.at(2), "LemonSlices_2_OnPlate");
  EXPECT_EQ(S::bechamelSauceSpritesNames.at(0), "BenchamelSauce_0_OnPlate");
  EXPECT_EQ(S::chilliAioliSpritesNames.at(3), "ChiliAioli_3_OnPlate");
  EXPECT_EQ(S::WatermelonDispenserSpriteName.at(1), "WatermelonFrescaDispenser_1");
  // Four kinds of pan with four levels each, stored at kind * 4 + level. Chorizo is kind 2, so its
  // level 0 sits at 8; padron pepper is kind 3, so its level 3 sits at 15. The assertion ends the
  // test before a shorter list could be indexed.
  ASSERT_EQ(S::fryingPanSpritesNames.size(), 16u);
  EXPECT_EQ(S::fryingPanSpritesNames.at(8), "chorizoPan_0");
  EXPECT_EQ(S::fryingPanSpritesNames.at(15), "PadronPeppersPan_3");
  EXPECT_EQ(S::foodWarmerSpritesNames.at(3), "FoodWarmer_3");
}

// --- Saved levels -----------------------------------------------------------------------------

TEST_F(TapasSetUpTest, ASavedLevelOutsideTheFourLevelSetsReadsAsTheNearestWithAWarning) {
  // One value above the range and one below it, to cover both ends: 7 reads as 3 and -2 reads as
  // 0.
  IngredientRow(K::kCalamariEntry).upgradeLevel = 7;
  IngredientRow(K::kPatatasBravasEntry).upgradeLevel = -2;
  Global::levelNumber = 1;
  Start();
  EXPECT_EQ(ChunkLevelsShown(kitchen->calamariChunk), std::vector<int>{3});
  EXPECT_EQ(ChunkLevelsShown(kitchen->patatasBravasChunk), std::vector<int>{0});
  EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Saved upgrade level 7 is outside 0 to 3; level 3 is used"));
}

// --- Frescas ----------------------------------------------------------------------------------

TEST_F(TapasSetUpTest, TheLevelSessionStartsEveryShownAndUnlockedFresca) {
  // Leaves a gap in the row: Frescas 0 and 2 are unlocked, 1 and 3 are not. A start that stopped
  // at the first locked dispenser would miss Fresca 2.
  Global::set_IsTapasTamarindFrescaUnlock(1);
  Global::levelNumber = 1;
  Start();
  contracts::Get<contracts::StreetKitchen>().StartPreparingMainBeverage();
  const bool starts[] = {true, false, true, false};
  for (int f = 0; f < K::kFrescas; ++f)
    EXPECT_EQ(Shown(frescas[static_cast<size_t>(f)]->colaDrop[0]->gameObject()), starts[f]) << f;
}

// The fresca index is deliberately allowed outside 0 to 3, to describe calls that must leave the
// clip length alone.
struct FillCase {
  int fresca;
  int level;
  bool superChef;
  int seconds;  // clipLength afterwards (it starts at 5)
};

class FillTimeTest : public TapasSetUpTest, public kitchenkit::WithCase<FillCase> {};

// The fill time the cup-filling sound loops reaches the sound through the
// catalogue's link, which asks the live kitchen.
KITCHEN_TEST_P(FillTimeTest, TheFrescasFillTimeIsItsDispensersAtTheLevelBought) {
  const FillCase& c = GetParam();
  // All four rows get the same level, so the result shows which dispenser was read. The fixture's
  // times differ by tens: at level 2 they are 7, 17, 27 and 37, so Fresca 2 must give 27.
  for (int entry : {K::kCucumberDispenserEntry, K::kPineappleDispenserEntry, K::kTamarindDispenserEntry,
                    K::kWatermelonDispenserEntry})
    ApplianceRow(entry).upgradeLevel = c.level;
  Global::isSuperChefGameMode = c.superChef;
  // Matches none of the fixture's dispenser times, so a result of 2 can only be the challenge's
  // own cooking time.
  Global::superChefModeCookingTime = 2;
  Start();
  // Set after the start so that nothing in it can overwrite the value. Indices 4 and -1 name no
  // Fresca, and the 5 has to survive the call.
  kitchen->clipLength = 5;
  contracts::Get<contracts::TapasKitchen>().CalculateClipLengthForFresca(c.fresca);
  EXPECT_EQ(kitchen->clipLength, c.seconds);
  UpgradeManagerLinks catalogue;
  contracts::UpgradeCatalogue& sound = catalogue;
  EXPECT_EQ(sound.tapasClipLength(), c.seconds);
}

// The first four rows pair each dispenser with a different level, the fifth is a challenge level
// that ignores the bought one, and the last two are indices outside the set.
KITCHEN_CASES(Fresca, FillTimeTest,
              kitchenkit::Cases(FillCase{0, 0, false, 9}, FillCase{1, 1, false, 18}, FillCase{2, 2, false, 27},
                                FillCase{3, 3, false, 36}, FillCase{2, 0, true, 2}, FillCase{4, 0, false, 5},
                                FillCase{-1, 0, false, 5}));

TEST_F(TapasSetUpTest, WithoutTheKitchenTheSoundReadsNoFillAndTheAutoFryersThreeSeconds) {
  UpgradeManagerLinks catalogue;
  contracts::UpgradeCatalogue& sound = catalogue;
  EXPECT_EQ(sound.tapasClipLength(), 0);
  EXPECT_EQ(sound.autoFryerCroquetteTimeTapas(), 3);
  Start();
  // Differs from the fallback of 3, so reading 5 shows that the answer now comes from the fryer's
  // value and no longer from the default used without a kitchen.
  PotatoWedgesManager::autoFryerCroquetteTimeTapas = 5;
  EXPECT_EQ(sound.autoFryerCroquetteTimeTapas(), 5) << "the live kitchen's fryer time";
}

}  // namespace
}  // namespace tapastest
