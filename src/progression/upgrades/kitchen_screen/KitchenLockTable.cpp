/*
 * Tells the kitchen upgrade screen which rows of each street are open, by a constant array whose
 * position is the street id and whose three lists hold equipment, ingredients and products in that
 * order. An entry holds a row number and, where the row has to be earned, a small function that
 * reads one Global getter. No progress is stored here: the getter runs when
 * UpgradeMenuState::CheckLockedItems walks the lists, so a flag set in play shows at the next
 * walk. An entry inserted in the middle would shift the streets after it. LocksOf is the way in
 * and bounds the id.
 */
#include "progression/upgrades/kitchen_screen/KitchenLockTable.h"

#include "state/global/Global.h"

namespace kitchenlocks {
namespace {
// A saved flag counts as set when true or not 0.
#define TRV_FLAG(name) [] { return static_cast<int>(Global::name()) != 0; }
// Street by street, in the order of the street ids.
const StreetLocks kLocks[] = {
    // pasta (0)
    {
        {{0}, {1}, {2}, {3, TRV_FLAG(isAppetizerUnlocked)}, {4, TRV_FLAG(WhiteSaucePastaUnlocked)}, {5, TRV_FLAG(WhiteSaucePastaUnlocked)}, {6, TRV_FLAG(isFoodWarmerUnlocked)}},
        {{0}, {1}, {2, TRV_FLAG(Ingredient2Unlocked)}, {3, TRV_FLAG(Ingredient3Unlocked)}, {4, TRV_FLAG(WhiteSaucePastaUnlocked)}, {5, TRV_FLAG(WhiteSaucePastaUnlocked)}, {6, TRV_FLAG(isBasilUnlocked)}},
        {{0}, {1, TRV_FLAG(isAppetizerUnlocked)}, {5, TRV_FLAG(IsSpecialItem_2_Unlocked)}},
    },
    // pizza (1)
    {
        {{0}, {1}, {2}, {3}},
        {{0}, {3}, {1, TRV_FLAG(PizzaBaseSquareUnlocked)}, {2, TRV_FLAG(PizzaBaseTriangleUnlocked)}, {4, TRV_FLAG(PizzaOliveUnlocked)}, {5, TRV_FLAG(PizzaPepperoniUnlocked)}, {6, TRV_FLAG(PizzaJalapenoUnlocked)}},
        {{0}, {1}, {2, TRV_FLAG(ChocolateTruffleUnlocked)}},
    },
    // tex-mex (2)
    {
        {{0}, {1}, {2}, {3}, {4}, {5, TRV_FLAG(ChickenSteakUnlocked)}, {6, TRV_FLAG(ChimichangaUnlocked)}, {7, TRV_FLAG(CornUnlocked)}},
        {{0}, {3}, {4}, {1, TRV_FLAG(ChickenSteakUnlocked)}, {2, TRV_FLAG(ChimichangaUnlocked)}, {5, TRV_FLAG(RiceUnlocked)}},
        {{0}, {1, TRV_FLAG(CornUnlocked)}, {2, TRV_FLAG(ChurrosUnlocked)}},
    },
    // bakery (3)
    {
        {{0}, {2}, {3}, {4}, {1, TRV_FLAG(BakeryRoundCakeBaseUnlocked)}},
        {{0}, {2}, {1, TRV_FLAG(BakeryRoundCakeBaseUnlocked)}, {3, TRV_FLAG(BakeryGlazeUnlocked)}, {4, TRV_FLAG(BakeryStrawberryUnlocked)}, {5, TRV_FLAG(BakeryPineappleUnlocked)}, {6, TRV_FLAG(BakeryCherryUnlocked)}, {7, TRV_FLAG(BakeryKiwiUnlocked)}},
        {{0}, {1}, {2, TRV_FLAG(DonutUnlocked)}},
    },
    // sandwich (4)
    {
        {{0}, {1}, {2}, {3, TRV_FLAG(SoupUnlocked)}},
        {{0}, {1}, {2}, {3, TRV_FLAG(SandwichTomatoUnlocked)}, {4, TRV_FLAG(SandwichLettuceUnlocked)}, {5, TRV_FLAG(SandwichHamUnlocked)}, {6, TRV_FLAG(SandwichOnionUnlocked)}},
        {{0}, {1, TRV_FLAG(SoupUnlocked)}, {2, TRV_FLAG(CookiesUnlocked)}},
    },
    // oriental (5)
    {
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(FishUnlocked)}, {5, TRV_FLAG(DumplingUnlocked)}, {6, TRV_FLAG(SteakUnlocked)}},
        {{0}, {3}, {5}, {1, TRV_FLAG(FishUnlocked)}, {2, TRV_FLAG(SteakUnlocked)}, {4, TRV_FLAG(SoyGravy)}},
        {{0}, {1, TRV_FLAG(DumplingUnlocked)}, {2, TRV_FLAG(AsianPuddingUnlocked)}},
    },
    // barbecue (6)
    {
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(BBQRootBeerUnlock)}, {5, TRV_FLAG(BBQMacCheeseUnlock)}, {6, TRV_FLAG(BBQCornDogUnlock)}},
        {{0}, {1}, {2}, {3, TRV_FLAG(BBQGrilledCornUnlock)}, {4, TRV_FLAG(BBQRootBeerUnlock)}, {5, TRV_FLAG(BBQGrilledZucchiniUnlock)}, {6, TRV_FLAG(BBQMacCheeseUnlock)}, {7, TRV_FLAG(BBQBreadUnlock)}, {8, TRV_FLAG(BBQBakedBeansUnlock)}, {9, TRV_FLAG(BBQCornDogUnlock)}},
        {{3}, {0, TRV_FLAG(BBQKeyLimePieUnlock)}, {1, TRV_FLAG(BBQLollipopUnlock)}, {2, TRV_FLAG(BBQMugsUnlock)}, {4, TRV_FLAG(BBQCapsUnlock)}},
    },
    // breakfast (7)
    {
        {{0}, {1}, {2}, {3}, {4}, {5, TRV_FLAG(BaconUnlocked)}, {6, TRV_FLAG(PancakeUnlocked)}, {7, TRV_FLAG(SausageUnlocked)}},
        {{0}, {1}, {2}, {3, TRV_FLAG(BaconUnlocked)}, {4, TRV_FLAG(SausageUnlocked)}, {5, TRV_FLAG(BakedBeanUnlocked)}},
        {{2}, {0, TRV_FLAG(BreakfastDanishPastryUnlock)}, {1, TRV_FLAG(PancakeUnlocked)}},
    },
    // waffle (8)
    {
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(WaffleDomePlateUnlocked)}},
        {{0}, {1}, {2}, {3, TRV_FLAG(StrawberryUnlock)}, {4, TRV_FLAG(BlackberryUnlock)}, {5, TRV_FLAG(WaffleStrawberrySyrupUnlock)}, {6, TRV_FLAG(WaffleMapleSyrupUnlock)}, {7, TRV_FLAG(IceCreanUnlock)}, {8, TRV_FLAG(WaffleBlueBerrySyrupUnlock)}},
        {{0}, {1, TRV_FLAG(VanilaMilkShakeUnlock)}, {2, TRV_FLAG(ChocolateMilkShakeUnlock)}, {3, TRV_FLAG(CupCakeUnlocked)}},
    },
    // ice-cream (9)
    {
        {{0}, {1}, {2, TRV_FLAG(fridgeUnlockedForIceCream)}, {3, TRV_FLAG(SpearmintSmoothieUnlock)}},
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(ToffeePopcornUnlock)}, {5, TRV_FLAG(CaramalIcecreamUnlock)}, {6, TRV_FLAG(WaferCigarUnlock)}, {7, TRV_FLAG(MatchaIcecreamUnlock)}, {8, TRV_FLAG(ChocolateCandyUnlock)}, {9, TRV_FLAG(CrystalizedFlowerUnlock)}},
        {{0, TRV_FLAG(SpearmintSmoothieUnlock)}, {1, TRV_FLAG(RoseSmoothieUnlock)}, {2, TRV_FLAG(ForestBerrySmoothieUnlock)}, {3, TRV_FLAG(CakePopUnlock)}},
    },
    // bubble-tea (10)
    {
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(BubbleTeaPretzelUnlock)}},
        {{0}, {1}, {2}, {3, TRV_FLAG(BubbleTeaCoconutAndVanillaUnlock)}, {4, TRV_FLAG(BubbleTeaMangoAndPassionFruitUnlock)}, {5, TRV_FLAG(BubbleTeaFruitGarnishUnlock)}, {6, TRV_FLAG(BubbleTeaBlackberryAndBlueberryUnlock)}, {7, TRV_FLAG(BubbleTeaStrawberryAndRaspberryUnlock)}},
        {{0, TRV_FLAG(BubbleTeaBalloonUnlock)}, {1, TRV_FLAG(BubbleTeaCupsUnlock)}, {2, TRV_FLAG(BubbleTeaLollipopUnlock)}, {3, TRV_FLAG(BubbleTeaPretzelUnlock)}, {4, TRV_FLAG(BubbleTeaPopcornUnlock)}, {5, TRV_FLAG(BubbleTeaFortuneCookiesUnlock)}},
    },
    // fish-and-chips (11)
    {
        {{0}, {1}, {2}, {3}, {4}, {5, TRV_FLAG(FishAndChipsHandCutChipsUnlock)}, {6, TRV_FLAG(FishAndChipsFoodWarmerUnlock)}, {7, TRV_FLAG(FishAndChipsCrumpetUnlock)}},
        {{0}, {1}, {2, TRV_FLAG(FishAndChipsHandCutChipsUnlock)}, {3, TRV_FLAG(FishAndChipsMustardUnlock)}, {4, TRV_FLAG(FishAndChipsMushyBeansUnlock)}},
        {{0}, {1, TRV_FLAG(FishAndChipsCrumpetUnlock)}, {2, TRV_FLAG(FishAndChipsCherryTratUnlock)}},
    },
    // alpine (12)
    {
        {{0}, {1}, {2}, {3}, {4}, {5, TRV_FLAG(AlpineRostiUnlock)}},
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(AlpineMustardSauceUnlock)}, {5, TRV_FLAG(AlpineSauerkrautUnlock)}, {6, TRV_FLAG(AlpineRostiUnlock)}, {7, TRV_FLAG(AlpineCheeseUnlock)}, {8, TRV_FLAG(AlpineCurrySauceUnlock)}},
        {{0, TRV_FLAG(AlpineShorleUnlock)}, {1, TRV_FLAG(AlpineFondueUnlock)}, {2, TRV_FLAG(AlpineBlackForestCakeUnlocked)}},
    },
    // tapas (13)
    {
        {{0}, {1}, {2}, {3}, {4}, {5, TRV_FLAG(IsTapasPineappleFrescaUnlock)}, {6, TRV_FLAG(isTapasFoodWormerUnlocked)}, {7, TRV_FLAG(IsTapasChorizoUnlock)}, {8, TRV_FLAG(IsTapasTamarindFrescaUnlock)}, {9, TRV_FLAG(IsTapasWatermelonFrescaUnlock)}, {10, TRV_FLAG(IsTapasPadronPepperUnlock)}, {11, TRV_FLAG(IsTapasCroquetteUnlock)}},
        {{0}, {1}, {2}, {3, TRV_FLAG(IsTapasLemonSliceUnlock)}, {4, TRV_FLAG(IsTapasChorizoUnlock)}, {5, TRV_FLAG(IsTapasPadronPepperUnlock)}, {6, TRV_FLAG(IsTapasChilliAioliUnlock)}, {7, TRV_FLAG(IsTapasBechamelSauceUnlock)}, {8, TRV_FLAG(IsTapasCroquetteUnlock)}},
        {{0}, {1, TRV_FLAG(IsTapasPineappleFrescaUnlock)}, {2, TRV_FLAG(IsTapasTamarindFrescaUnlock)}, {3, TRV_FLAG(IsTapasWatermelonFrescaUnlock)}, {4, TRV_FLAG(IsTapasTresLechesCakeUnlock)}},
    },
    // space street (14)
    {
        {{1}, {2}, {5, TRV_FLAG(GrilledSpaceCrabUnlocked)}, {6, TRV_FLAG(AstroBurritoUnlocked)}, {7, TRV_FLAG(SpaceKababUnlocked)}},
        {{1, TRV_FLAG(GrilledSpaceCrabUnlocked)}, {2, TRV_FLAG(AstroBurritoUnlocked)}, {5, TRV_FLAG(WhiteRiceWithChopStickUnlocked)}},
        {{1, TRV_FLAG(SpaceKababUnlocked)}, {2, TRV_FLAG(TessaractChurrosUnlocked)}},
    },
    // ramen (15)
    {
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(RamenKombuchaTeaUnlock)}, {5, TRV_FLAG(RamenGyozaUnlock)}, {6, TRV_FLAG(RamenTakoyakiUnlock)}},
        {{0}, {1}, {2}, {3, TRV_FLAG(RamenBoiledEggUnlock)}, {4, TRV_FLAG(RamenKombuchaTeaUnlock)}, {5, TRV_FLAG(RamenNoriUnlock)}, {6, TRV_FLAG(RamenGyozaUnlock)}, {7, TRV_FLAG(RamenKatsuUnlock)}, {8, TRV_FLAG(RamenSoySauceUnlock)}, {9, TRV_FLAG(RamenTakoyakiUnlock)}},
        {{3}, {0, TRV_FLAG(RamenMochiUnlock)}, {1, TRV_FLAG(RamenChocolatesticksUnlock)}, {2, TRV_FLAG(RamenKitsuneMaskUnlock)}, {4, TRV_FLAG(RamenJapaneseFanUnlock)}},
    },
    // taco (16)
    {
        {{0, TRV_FLAG(TacoHardShellTacoMakerUnlocked), true}, {3, TRV_FLAG(TacoHardShellTacoMakerUnlocked), true}, {4, TRV_FLAG(TacoHardShellTacoMakerUnlocked), true}, {1, TRV_FLAG(TacoChipsMakerUnlocked), true}, {2, TRV_FLAG(TacoChipsMakerUnlocked), true}, {5, TRV_FLAG(TacoBowlMakerUnlocked)}, {6, TRV_FLAG(TacoMexicanRiceUnlocked)}, {7, TRV_FLAG(TacoEmpanadaUnlocked)}},
        {{1, TRV_FLAG(TacoGuacamoleUnlocked), true}, {2, TRV_FLAG(TacoCheeseUnlocked)}, {3, TRV_FLAG(TacoSalsaUnlocked)}, {4, TRV_FLAG(TacoMexicanRiceUnlocked)}, {5, TRV_FLAG(TacoEmpanadaUnlocked)}, {6, TRV_FLAG(TacoRefriedBeansUnlocked)}},
        {{0, TRV_FLAG(TacoFlanUnlocked)}},
    },
    // tandoor (17)
    {
        {{0}, {1}, {2}, {3}, {4}},
        {{0}, {1, TRV_FLAG(tandoorChickenUnlocked)}, {2, TRV_FLAG(tandoorButterChickenUnlocked)}, {3, TRV_FLAG(tandoorRaitaUnlocked)}, {4, TRV_FLAG(tandoorBiriyaniUnlocked)}},
        {{1}, {0, TRV_FLAG(tandoorHalwaUnlocked)}},
    },
    // Brazil (18)
    {
        {{5, TRV_FLAG(BrazilAcarajeUnlocked)}, {6, TRV_FLAG(BrazilFoodWarmerUnlocked)}, {7, TRV_FLAG(BrazilOnePotShrimpUnlocked)}},
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(BrazilAcarajeUnlocked)}, {5, TRV_FLAG(BrazilAcarajeUnlocked)}, {6, TRV_FLAG(BrazilSalsaUnlocked)}, {7, TRV_FLAG(BrazilChardUnlocked)}},
        {{1, TRV_FLAG(BrazilOnePotShrimpUnlocked)}, {2, TRV_FLAG(BrazilPapyaCreamUnlocked)}},
    },
    // popcorn (19)
    {
        {{0}, {1}, {2}, {3}, {4, TRV_FLAG(PopcornFoodFreezerUnlocked)}},
        {{0}, {1}, {2}, {3, TRV_FLAG(PopcornOreoUnlocked)}, {4, TRV_FLAG(PopcornStrawberrySugarUnlocked)}, {5, TRV_FLAG(PopcornUmbrellaUnlock)}, {6, TRV_FLAG(PopcornPineappleSugarUnlocked)}, {7, TRV_FLAG(PopcornChocolateUnlocked)}, {8, TRV_FLAG(PopcornBlueberrySugarUnlocked)}},
        {{0}, {1, TRV_FLAG(PopcornMentheIceCreamUnlocked)}, {2, TRV_FLAG(PopcornCassisIceCreamUnlocked)}, {3, TRV_FLAG(CaramelPopcornBrownieUnlocked)}},
    },
    // donut (20)
    {
        {{0}, {1}, {2}, {3}, {4}, {5, TRV_FLAG(DonutStHotChocolateUnlocked)}, {6, TRV_FLAG(DonutStDonutFridgeUnlocked)}, {7, TRV_FLAG(DonutStDonutHolesUnlocked)}},
        {{0}, {1}, {2, TRV_FLAG(DonutStHotChocolateUnlocked)}, {3, TRV_FLAG(DonutStMarshmallowUnlocked)}, {4, TRV_FLAG(DonutStMacaronUnlocked)}},
        {{0}, {1, TRV_FLAG(DonutStDonutHolesUnlocked)}, {2, TRV_FLAG(DonutStCheesecakeBarsUnlock)}},
    },
};

#undef TRV_FLAG

}  // namespace

// Hands out a pointer into the constant array, so the caller neither frees nor changes it and may
// keep it while the program runs. Street 0 gives the pasta entry and street 20 the donut one; -1
// and 21 both give null, and CheckLockedItems then returns without touching a row. The lists are
// vectors, filled when the program starts, so a call made from another file's static initialiser
// could come before they are filled.
const StreetLocks* LocksOf(int street) {
  // The number of streets is taken from the array itself: with 21 entries it is 21, and a street
  // appended at the end is accepted without a second number to change. The cast to int keeps the
  // comparison below between two signed values, because sizeof yields an unsigned one.
  constexpr int kStreets = static_cast<int>(sizeof kLocks / sizeof kLocks[0]);
  // Both bounds are tested before the address is formed, since an index below 0 or past the last
  // entry has no element behind it. For street 20 the test is 20 < 21 and the last entry is
  // returned; for 21 it fails and the result is null.
  return street >= 0 && street < kStreets ? &kLocks[street] : nullptr;
}

}  // namespace kitchenlocks
