#include "scenes/tutorial/TutorialView.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "app/mainmenu/MainMenuState.h"
#include "app/popups/PopupStacking.h"
#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/tutorial/OnBoardingSteps.h"
#include "progression/tutorial/OnBoardingTimedSteps.h"
#include "scenes/achievements/AchievementsView.h"
#include "scenes/viewkit/ViewKit.h"
#include "state/global/Global.h"

namespace tutorialscene {

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;
using namespace viewkit;

namespace {

// Above every screen of the scene, below the loading curtain.
constexpr int kTutorialCanvasOrder = 90;
// The festival's lessons over its popups (drawn at 100 to 102): drawn at the
// scene's tutorial order they lay beneath the very popup they explain, and
// the popup took the tap that ends them. The objective
// popup's No-Burn booster is raised to 200 for its lesson, above this.
constexpr int kOverFestivalViewsOrder = 150;
// The welcome's lessons over the festival's main screen (98), under its
// popups (100) and the notices over them: a popup opened from the screen
// (the golden key's purchase, its "Oops!") covers the lesson's box and hand,
// which come back to view when it closes.
constexpr int kOverFestivalMainScreenOrder = 99;
// How long a timed lesson shows: usually long enough to read a sentence or two.
constexpr float kLessonMinimumSeconds = 1.5f;
constexpr float kLessonLongestSeconds = 6.0f;
// The level-button overlays cover a level place's button.
constexpr Vector2 kLevelOverlaySize{150, 150};
// The tap hand's finger tip (its ripple) from the hand's centre.
constexpr Vector2 kFingerTip{-14, 40};
// The achievements screen's missions tab.
constexpr int kMissionsTab = 2;

struct StepText {
  int step;
  const char* key;  // nullptr: a group object that holds a dish's messages
};

// The first two streets' lessons, then the map, stats and result steps on
// the way to them. The demo's first message changes its text in code
// ("onboardingNew31" in the demo).
constexpr StepText kStepTexts[] = {
    {0, nullptr},
    {1, nullptr},
    {2, "onboarding31"},
    {3, "onboardingTapOnPasta"},
    {4, "onboardingTapOnRedSauce"},
    {5, "onboardingSauceNeedsTime"},
    {6, "onboardingTapNPourRedSauce"},
    {7, "onboardingPourRedSauceHere"},
    {8, "onboardingPastaReady"},
    {9, "onboardingDropPastaHere"},
    {10, "onboardingFirstEarning"},
    {11, nullptr},
    {12, "onboardingCustomerWantsCoffee"},
    {13, "onboardingCoffeeReady"},
    {14, "onboardingDropCoffeeHere"},
    {15, nullptr},
    {16, "onboardingSauceBurned"},
    {17, "onboardingDropSauceInDustbin"},
    {18, "onboardingLevelUp"},
    {19, nullptr},
    {20, "onboardingMakeGarlicBread"},
    {21, "onboardingWaitForGarlicBread"},
    {22, "onboardingGarlicBreadReady"},
    {23, "onboardingDropGarlicBread"},
    {24, "onboardingCanAddCheese"},
    {25, "onboardingCanAddOlives"},
    {26, nullptr},
    {27, "onboardingNewLemonIcedTea"},
    {28, "onboardingWaitForLemonTea"},
    {29, "onboardingLemonTeaReady"},
    {30, "onboardingDropLemonTeaHere"},
    {31, nullptr},
    {32, "onboardingServeCheeseCake"},
    {33, "onboardingCheeseCakeOptional"},
    {34, "onboardingCheeseCakeFree"},
    {35, "onboardingRanOutOfCheeseCakes"},
    {36, "onboardingPeachTeaUnlocked"},
    {37, "onboardingBruschettaUnlocked"},
    {38, "onboardingWelcomeToRuvane"},
    {39, "onboardingOurFirstStop"},
    {40, "onboardingLetsStartCooking"},
    {41, nullptr},
    {44, "onboardingTapOnUpgradeBtn"},
    {45, "onboardingCollectAllCoins"},
    {46, "onboardingLevelUp2"},
    {47, nullptr},
    {48, "onboardingServeBruschetta"},
    {49, "onboardingBruschettaOptional"},
    {50, "onboardingBruschettaFree"},
    {51, "onboardingRanOutOfBruschetta"},
    {52, "onboardingOnceCheeseCake"},
    {53, "onboardingOnceBruschetta"},
    {64, nullptr},
    {65, "onboardingAchievementTapOnTrophy"},
    {66, "onboardingAchievementClaim"},
    {67, "onboardingMissionTapOnTrophy"},
    {68, "onboardingMissionTapOnMissionsTab"},
    {69, "onboardingServeWhiteSaucePasta"},
    {70, "onboardingTapOnWhiteSauce"},
    {71, "onboardingWhiteSauceCooking"},
    {72, "onboardingWhiteSauceReady"},
    {73, "onboardingPourWhiteSauceHere"},
    {74, "onboardingExtraWhiteSauce"},
    {75, "onboardingSavedByFoodWarmer"},
    {76, "onboardingFoodWarmerIntro"},
    {77, "onboardingBasilIntro"},
    {78, "onboardingTapOnWhiteSauceAgain"},
    // The level map's prompt to the kitchen screen, on the way to step 42.
    {79, "onboardingTapHereForUpgrade"},
    // The level map's prompt to the decor screen, on the way to step 89.
    {80, "onboardingTapHereForExteriorUpgrade"},
    // The decor screen's first visit: the lesson's decoration chosen and
    // bought, its install timer, then its install for gems.
    {81, "onboardingSelectAnExteriorItem"},
    {82, "onboardingPurchaseExteriorItem"},
    {83, "onboardingWaitForExteriorItemDelivery"},
    {84, "onboardingInstantExteriorItemDelivery"},
    {85, "onboardingStats"},
    {86, "onboardingStatsEarning"},
    {87, "onboardingStatsInteriorUpgrade"},
    {88, "onboardingStatsExteriorUpgrade"},
    {89, "onboardingBuyExteriorUpgrades"},
    // The pizza street's round, baked-in-advance and olive pizza lessons.
    {90, nullptr},
    {91, nullptr},
    {92, "onboardingRoundPizzatapOnTheBaseMsg"},
    {93, "onboardingRoundPizzaAddSomeCheeseMsg"},
    {94, "onboardingRoundPizzaReadyForBakingMsg"},
    {95, "onboardingRoundPizzaPlaceInTheOvenMsg"},
    {96, "onboardingRoundPizzaIsBakingMsg"},
    {97, "onboardingRoundPizzaIsDoneBakingMsg"},
    {98, "onboardingRoundPizzaReadyToServeMsg"},
    {99, "onboardingRoundPizzacollectMoneyMsg"},
    {100, nullptr},
    {101, "onboardingChickenWingsCookingMsg"},
    {102, nullptr},
    {103, "onboardingPizzaInAdvanceBakeMsg"},
    {104, "onboardingPizzaInAdvanceAddCheeseMsg"},
    {105, "onboardingPizzaInAdvancePlaceInOvenMsg"},
    {106, "onboardingPizzaInAdvanceDragMsg"},
    {107, "onboardingPizzaInAdvancewaitMsg"},
    {108, "onboardingPizzaInAdvanceReadyMsg"},
    {109, "onboardingPizzaInAdvancePlaceItOnTheTableTopMsg"},
    {110, "onboardingPizzaInAdvanceAnotherCustomerMsg"},
    {111, nullptr},
    {112, "onboardingTomatoSaucePizzaBaseSelectMsg"},
    {113, "onboardingTomatoSaucePizzaAddCheeseMsg"},
    {114, "onboardingTomatoSaucePizzaAddTomatoSauceToPizzaMsg"},
    {115, "onboardingPutOliveOnPizza"},
    {116, "onboardingTomatoSaucePizzaPizzaInOvenMsg"},
    {117, "onboardingTomatoSaucePizzaDragMsg"},
    {118, "onboardingTomatoSaucePizzaWaitMsg"},
    {119, "onboardingTomatoSaucePizzaPizzaReadyMsg"},
    {120, "onboardingTomatoSaucePizzaServeToTheCustomerMsg"},
    // The city map's venue, the first time the player's level opens it.
    {121, "takeATripOnCruiseRoyalText"},
    // The barbecue street's mashed-potato, pork-chop, mac-and-cheese and corn-dog lessons.
    {123, "onboardingCustomerOrderMashPotato"},
    {124, "onboardingTapOnMashPotato"},
    {125, "onboardingDragMashPotatoToPlate"},
    {126, "onboardingServeMashPotatoToCustomer"},
    {127, "onboardingTimeToBBQ"},
    {128, "onboardingTapOnPorkChop"},
    {129, "onboardingPorkChopCooking"},
    {130, "onboardingTapOnPlate"},
    {131, "onboardingDragPorkChopOnPlate"},
    {132, "onboardingServePorkChopToCustomer"},
    {133, "onboardingGrilledCornIntro"},
    {134, "onboardingMacNCheeseOvenReady"},
    {135, "onboardingTapOnOven"},
    {136, "onboardingWaitForMacNCheeseCooking"},
    {137, "onboardingCanPutRootBeerOnMacNCheese"},
    {138, "onboardingTapOnRootBeer"},
    {139, "onboardingRootBeerOnThePlate"},
    {140, "onboardingServeRootBeerToCustomer"},
    {141, "onboardingCornDogFryerAvailable"},
    {142, "onboardingTapOnCornDogFryer"},
    {143, "onboardingWaitForCornDogCooking"},
    {144, "onboardingTapOnGrilledPotatos"},
    {145, "onboardingDragGrilledPotatoOnCornDogPlate"},
    {146, "onboardingServeCornDogToCustomer"},
    // The bakery street's butter-cream cake, glazed cake and new-toppings lessons.
    {147, "onboardingTapOnSquareBaseCake"},
    {148, "onboardingTapOnButterCream"},
    {149, "onboardingDragOnButterCream"},
    {150, "onboardingSelectTheButterCreamCake"},
    {151, "onboardingDragOnBakersOven"},
    {152, "onboardingWaitForCakeToBake"},
    {153, "onboardingSelectCakeFromOven"},
    {154, "onboardingDragCakeToCustomer"},
    {155, "onboardingTapHereToMakeWaffels"},
    {156, "onboardingCanAddGlazeOnCake"},
    {157, "onboardingTapOnSquareBaseCakeAgain"},
    {158, "onboardingTapOnButterCreamAgain"},
    {159, "onboardingDragOnButterCreamAgain"},
    {160, "onboardingTapOnGlaze"},
    {161, "onboardingDragGlazeOnCake"},
    {162, "onboardingSelectTheGlazedButterCreamCake"},
    {163, "onboardingDragOnBakersOvenAgain"},
    {164, "onboardingWaitForCakeToBakeAgain"},
    {165, "onboardingSelectCakeFromOvenAgain"},
    {166, "onboardingDragCakeToCustomerAgain"},
    {167, "onboardingWeCanAddMeringue"},
    // The waffle street's first, ice-cream and dome-plate lessons, the ice-cream street's first
    // lesson and its fridge.
    {168, "onboardingFirstCustomerInWaffleStreet"},
    {169, "onboardingTapOnWaffleMaker"},
    {170, "onboardingWaitForWaffleToCook"},
    {171, "onboardingDragWaffleToTable"},
    {172, "onboardingPlaceWaffleOnTable"},
    {173, "onboardingDragChocolateSyrup"},
    {174, "onboardingDragChocolateSyrupOnWaffle"},
    {175, "onboardingWaffleIsReady"},
    {176, "onboardingTapOnWafflePlate"},
    {177, "onboardingDragWaffleToPlate"},
    {178, "onboardingPlaceWaffleOnPlate"},
    {179, "onboardingServeWaffleToCustomer"},
    {180, "onboardingTapOnIceCreamAgain"},
    {181, "onboardingDragBlueberrySyrup"},
    {182, "onboardingDragBlueberrySyrupOnTable"},
    {183, "onboardingDragIceCreamDishToCustomer"},
    {184, "onboardingDomePlate"},
    {185, "onboardingTapOnIceCream_Level15"},
    {186, "onboardingPrepareSomeWaffle_Level15"},
    {187, "onboardingWaitWaffleForCooking_Level15"},
    {188, "onboardingDragWaffleOnTable_Level15"},
    {189, "onboardingPlaceWaffleToTable_Level15"},
    {190, "onboardingDragStrawberySyrupOnTable_Level15"},
    {191, "onboardingPlaceStrawberySyrupOnTable_Level15"},
    {192, "onboardingDishReady_level15"},
    {193, "onboardingTapOnPlateChuck_level15"},
    {194, "onboardingDragWaffleToPlate_level15"},
    {195, "onboardingPlaceWaffleOnPlate_level15"},
    {196, "onboardingServeWaffleToCustomer_level15"},
    {204, "onboardingWelcomeToTheFloatingIslands"},
    {205, "onboardingTapOnTheCandyFlossIceCreamMaker"},
    {206, "onboardingWaitForCandyFloss"},
    {207, "onboardingTapOnCandyFlossWafer"},
    {208, "onboardingDropTheWaferConeOnTheSlot"},
    {209, "onboardingTapOnTheIceCreamMakerButtonStart"},
    {210, "onboardingTapOnTheIceCreamMakerButtonStop"},
    {211, "onboardingShowIceCreamOverflowMsg"},
    {212, "onboardingShowIceCreamMeltMsg"},
    {213, "onboardingAddSourPatch"},
    {214, "onboardingPickTheSourPatch"},
    {215, "onboardingDropTheSourPatchOnIceCream"},
    {216, "onboardingServeIceCreamToCustomer"},
    {217, "onboardingShowFridgeOnboarding"},
    // The bubble-tea street's first and pretzel-oven lessons, the fish-and-chips street's first
    // lesson, the alpine street's bratwurst and rosti lessons.
    {218, "onboardingLetsmakeBubbleTea"},
    {219, "onboardingTapOnLimematcha"},
    {220, "onboardingWaitForLimeJuice"},
    {221, "onboardingTapOnglass"},
    {222, "onboardingDragLimemtchaOnGlass"},
    {223, "onboardingPlaceLimematchaOnGlass"},
    {224, "onboardingCustomerWantsSomeBoba"},
    {225, "onboardingTapAndHoldOnBoba"},
    {226, "onboardingWhileHolding"},
    {227, "onboardingDragBobaToGlass"},
    {228, "onboardingWhiledragingBoba"},
    {229, "onboardingDragWhippedcream"},
    {230, "onboardingPlaceWhippedCream"},
    {231, "onboardingServerLimeTeaToCustomer"},
    {232, "onboardingTapOnPretzelOven"},
    {233, "onboardingFirstCustomerFishAndChips"},
    {234, "onboardingTapOnCod"},
    {235, "onboardingTapOnbeerBatter"},
    {236, "onboardingWaitForFryCod"},
    {237, "onboardingTapOnPlateFishAndChips"},
    {238, "onboardingDragCodToPlateAndServeItToCustomer"},
    {239, "onboardingHelloWillTeachHowToMakeBratwurst"},
    {240, "onboardingWeWillNeedToPrepareSausage"},
    {241, "onboardingItWillTakeAMoment"},
    {242, "onboardingSausageIsNowReadyTapToCook"},
    {243, "onboardingWaitUntilItIsRoasted"},
    {244, "onboardingTapHereOnPlate"},
    {245, "onboardingTapHereToTakeOnePretzelBun"},
    {246, "onboardingPlacePretzelBunHere"},
    {247, "onboardingTakeSausageFromPan"},
    {248, "onboardingPlaceSausageHere"},
    {249, "onboardingCustomerAlsoWantsKetchup"},
    {250, "onboardingPlaceKetchupHere"},
    {251, "onboardingBratwurstIsReadyToServe"},
    {252, "onboardingYouHaveUnlockedRosti"},
    {253, "onboardingTapaOnGratedPotatoToStartCooking"},
    {254, "onboardingItWillBeCookedInFewSeconds"},
    {255, "onboardingGratedPotatoIsReadyNowWeCanPutCheese"},
    {256, "onboardingPlaceCheeseHere"},
    {257, "onboardingPlacePlateHere"},
    {258, "onboardingRostiIsReadyToServe"},
    {260, "onboardingResultHand"},
    {261, "onboardingTapLevel1"},
    {262, "onboardingTapLevel1Again"},
    {263, "onboardingTapLevel2"},
    {264, "onboardingResultHandRetry"},
    {265, "onboardingCityMapMovement"},
    {266, "onboardingTapStreetUnlock"},
    {267, "onboardingTapOnStarSteak"},
    {268, "onboardingWaitForStarSteak"},
    {269, "onboardingTapOnSpacePlate"},
    {270, "onboardingDragStarSteakOnPlate"},
    {271, "onboardingDragStarSteakToCustomer"},
    {272, "onboardingResultExplanation"},
    // The daily quests' lessons: the map's pointer to the quests screen's
    // opener, the screen's explanation, the first claim and the milestone.
    {273, "onboardingDailyQuestEnable"},
    {274, "onboardingDailyQuestScroller"},
    {275, "onboardingDailyQuestRewardSection"},
    {276, "onboardingDailyQuestGrandRewardSection"},
    {277, "onboardingDailyQuestTimer"},
    {278, "onboardingDailyQuestGoto"},
    {279, "onboardingDailyQuestClaimEnable"},
    {280, "onboardingDailyQuestClaim"},
    {281, "onboardingDailyQuestClaimIns1"},
    {282, "onboardingDailyQuestClaimIns2"},
    {283, "onboardingDailyQuestProgressRewardClaimOpen"},
    {284, "onboardingDailyQuestProgressRewardClaim"},
    {285, "onboardingDailyQuestGrandRewardClaimOpen"},
    {286, "onboardingDailyQuestGrandRewardIns2"},
    {287, "onboardingDailyQuestGrandRewardInstruction"},
    // The ramen street's first lesson (an onigiri, then a bowl of ramen), its boiled-egg note and its
    // gyoza-with-kombucha and takoyaki-with-nori lessons.
    {289, "onboardingRamenStreetFirstCustomer"},
    {290, "onboardingDragOnigiri"},
    {291, "onboardingReleaseOnigiri"},
    {292, "onboardingServeOnigiri"},
    {293, "onboardingRamenIntro"},
    {294, "onboardingTapOnNoodles"},
    {295, "onboardingWaitForNoodlesToBoil"},
    {296, "onboardingTapOnBrothPot"},
    {297, "onboardingDragNoodles"},
    {298, "onboardingReleaseNoodles"},
    {299, "onboardingServeRamenToCustomer"},
    {300, "onboardingBoiledEggIntro"},
    {301, "onboardingGyozaPanIntro"},
    {302, "onboardingWaitForGyozaPanToCook"},
    {303, "onboardingCanPlaceKombuchaTeaOnGyoza"},
    {304, "onboardingGrabKombuchaTea"},
    {305, "onboardingPlaceKombuchaTea"},
    {306, "onboardingServeGyozaKombuchaTeaToCustomer"},
    {307, "onboardingTakoyakiIntro"},
    {308, "onboardingWaitForTakoyakiToCook"},
    {309, "onboardingAddNoriToTakoyaki"},
    {310, "onboardingGrabNori"},
    {311, "onboardingPlaceNori"},
    {312, "onboardingServeTakoyakiNoriToCustomer"},
    // The taco street's hard-shell taco and chips (level 1), bowl taco, Mexican rice and empanada.
    {313, "onboardingLetsStartCookingTaco"},
    {314, "onboardingDragPlainTortilla"},
    {315, "onboardingReleasePlainTortilla"},
    {316, "onboardingTapOnHardShellTacoMaker"},
    {317, "onboardingWaitForTacoToBeReady"},
    {318, "onboardingTapOnTacoPlates"},
    {319, "onboardingDragTacoOnPlate"},
    {320, "onboardingDragTacoOnPlate2"},
    {321, "onboardingTapOnGuacamole"},
    {322, "onboardingDragGuacamoleOnPlate"},
    {323, "onboardingTacoIsReadyToServe"},
    {324, "onboardingCollectCoinsTaco"},
    {325, "onboardingLetsMakeSomeChips"},
    {326, "onboardingTapOnChipsMaker"},
    {327, "onboardingWaitForChipsToCook"},
    {328, "onboardingAddGuacamoleOnChips"},
    {329, "onboardingDragGuacamoleOnChips"},
    {330, "onboardingReleaseGuacamoleOnChips"},
    {331, "onboardingChipsIsReadyToServe"},
    {332, "onboardingCustomerOrderedBowlTaco"},
    {333, "onboardingDragPlainTortillaOnBowlTacoMaker"},
    {334, "onboardingDragPlainTortillaOnBowlTacoMakerAgain"},
    {335, "onboardingTapOnBowlTacoMaker"},
    {336, "onboardingTacoBowlMakerEnding"},
    {337, "onboardingLetsCookSomeMexicanRice"},
    {338, "onboardingTapOnRiceCookerToStartCooking"},
    {339, "onboardingTapOnPlates2"},
    {340, "onboardingDragMexicanRiceOnPlate"},
    {341, "onboardingDragMexicanRiceOnPlate2"},
    {342, "onboardingNowYouCanServeRiceWithTaco"},
    {343, "onboardingCustomerEmpanadaIntro"},
    // The chef challenges' first run on the city map: the super chef's icon;
    // Pelbin's hello, his welcome and cookbook, then his icon.
    {344, "onboardingSuperChefIntro"},
    // The chef challenges' level start: the No-Burn booster, the mode to play
    // and Pelbin's reminder; in their levels, the Tasty Pastry.
    {345, "onboardingSuperChefTapTap"},
    {346, "onboardingSuperChefVedazaPastryIntro"},
    {347, "onboardingSuperChefTicketpress"},
    // In the level: likes for every happy customer, a heart for each one lost.
    {348, "onboardingSuperChefLikeGainFtue1"},
    {350, "onboardingSuperChefHeartLossFtue1"},
    {352, "onboardingPelbinHelloChef"},
    {353, "onboardingPelbinWelcome2TRV"},
    {354, "onboardingPelbinTapOnMyIcon"},
    {355, "onboardingPelbinNoBurnIntro"},
    {356, "onboardingPelbinPickALevel2Begin"},
    {358, "onboardingPelbincookbook"},
    {359, "onboardingPelbinReminder"},
    // The tandoor street's naan (level 1) and tandoori chicken.
    {360, "onboardingDragNanDough"},
    {361, "onboardingTapOnPlateForNan"},
    {362, "onboardingNanReadyDragToSlicer"},
    {363, "onboardingTapOnNanSlicer"},
    {364, "onboardingDragNanToPlate"},
    {365, "onboardingServeNanToCustomer"},
    {366, "onboardingDragTandoorSkewer"},
    {367, "onboardingTapOnPlateForTandoor"},
    {368, "onboardingDragTandoorToPlate"},
    {369, "onboardingServeTandoorToCustomer"},
    // The Brazil street's feijoada with oranges (level 1), acaraje (level 3) and one-pot shrimp (level 13).
    {370, "onboardingBrazilStreetLv1FirstCustomer"},
    {371, "onboardingBrazilStreetTapOnBroth"},
    {372, "onboardingBrazilStreetTapOnBeans"},
    {373, "onboardingBrazilStreetTapOnPork"},
    {374, "onboardingBrazilStreetTapOnBowl"},
    {375, "onboardingBrazilStreetWaitForFry"},
    {376, "onboardingBrazilStreetDragPotToPlate"},
    {377, "onboardingBrazilStreetDragOrangeToPlate"},
    {378, "onboardingBrazilStreetDragPlateToCustomer"},
    {379, "onboardingBrazilStreetLv3FirstCustomer"},
    {380, "onboardingBrazilStreetTapOnFryer"},
    {381, "onboardingBrazilStreetWaitForFrying"},
    {382, "onboardingBrazilStreetTapOnVattapa"},
    {383, "onboardingBrazilStreetDragVattapaToPlate"},
    {384, "onboardingBrazilStreetLv13FirstCustomer"},
    {385, "onboardingBrazilStreetTapOnInductionCooker"},
    {386, "onboardingBrazilStreetWaitForInductionCooker"},
    {387, "onboardingBrazilStreetDragShrimpToCustomer"},
    {388, "onboardingCaribbeanLv1TimeToOxtail"},
    {389, "onboardingCaribbeanTapOnOxtail"},
    {390, "onboardingCaribbeanOxtailCooking"},
    {391, "onboardingCaribbeanTapOnPlate"},
    {392, "onboardingCaribbeanDragOxtailOnPlate"},
    {393, "onboardingCaribbeanServeOxtailToTheCustomer"},
    {394, "onboardingCaribbeanLv2CustomerOrderedMannishWater"},
    {395, "onboardingCaribbeanTapOnMannishWater"},
    {396, "onboardingCaribbeanReleaseMannishWaterToThePlate"},
    {397, "onboardingCaribbeanServeMannishWaterToCustomer"},
    {398, "onboardingCaribbeanLv3RiceIntro"},
    {399, "onboardingCaribbeanLv5FishOvenReady"},
    {400, "onboardingCaribbeanTapOnOven"},
    {401, "onboardingCaribbeanWaitForCooking"},
    {402, "onboardingCaribbeanCanPutSorrel"},
    {403, "onboardingCaribbeanTapOnSorrel"},
    {404, "onboardingCaribbeanSorrelOnThePlate"},
    {405, "onboardingCaribbeanServeSorrelToCustomer"},
    {406, "onboardingCaribbeanLv5BarbieChickenFryerAvailable"},
    {407, "onboardingCaribbeanTapOnBarbieChickenFryer"},
    {408, "onboardingCaribbeanWaitForBarbieChickenCooking"},
    {409, "onboardingCaribbeanTapOnJerkSauce"},
    {410, "onboardingCaribbeanDragJerkSauceOnBarbieChickenPlate"},
    {411, "onboardingCaribbeanServeBarbieChickenToCustomer"},
    {412, "onboardingCaribbeanCollectHearts"},
    {413, "onboardingCaribbeanInpatientCustomer"},
    {414, "onboardingCaribbeanIndecisiveCustomer"},
    {415, "onboardingCaribbeanLevelFailed"},
    // The popcorn street's lime popcorn with pretzels (level 1), the food freezer (level 5), strawberry popcorn
    // with chocolate ganache (level 15) and the menthe ice cream (level 18).
    // The festival truck's jukebox, its No-Burn booster on the objective popup and its welcome on the main
    // screen, with the golden key and the phase's Play after it.
    {416, "onboardingCaribbeanJukeBox"},
    {417, "onboardingCaribbeanNoBurn"},
    {418, "onboardingCaribbeanWelcomeRuvane"},
    {419, "onboardingCaribbeanGoldenKeyAndUnlockedFridge"},
    {420, "onboardingCaribbeanTapOnPlay"},
    {425, "onboardingPopcornLv1FirstCustomer"},
    {426, "onboardingPopcornTapOnPopcornMaker"},
    {427, "onboardingPopcornDragPopcornToBowl"},
    {428, "onboardingPopcornDragLimeSugarSyrup"},
    {429, "onboardingPopcornTapOnPopcornPlate"},
    {430, "onboardingPopcornDragPopcornToBucket"},
    {431, "onboardingPopcornAddToppingOnPopcorn"},
    {432, "onboardingPopcornDragPretzelToBucket"},
    {433, "onboardingPopcornServerToCustomer"},
    {434, "onboardingPopcornPopcornWarmerPlate"},
    {435, "onboardingPopcornLv15FirstCustomerAddOnChocolate"},
    {436, "onboardingPopcornLv15TapOnPopcornMaker"},
    {437, "onboardingPopcornLv15DragPopcornToBowl"},
    {438, "onboardingPopcornDragStrawberrySyrupToBowl"},
    {439, "onboardingPopcornDragChocolateGanacheToBowl"},
    {440, "onboardingPopcornTapOnPopcornBucket"},
    {441, "onboardingPopcornPlacePopcornToBucket"},
    {442, "onboardingPopcornDragMentheIceCreamToCustomer"},
    // The partner wallet's D-Ized icon on the maps' HUD.
    {446, "onboardingRidoveHudTap"},
    // The donut street's donut with sprinkles (level 1), hot chocolate (level 3), marshmallows (level 6),
    // macarons (level 9) and donut holes (level 13).
    {447, "onboardingDonutLv1FirstCustomer"},
    {448, "onboardingDonutTapOnDonutBatter"},
    {449, "onboardingDonutTapOnDonutShaper"},
    {450, "onboardingDonutWaitTillDonutCooks"},
    {451, "onboardingDonutTapOnPlate"},
    {452, "onboardingDonutDragDonutToPlate"},
    {453, "onboardingDonutDragSprinkles"},
    {454, "onboardingDonutServeToCustomer"},
    {455, "onboardingDonutLv3FirstCustomer"},
    {456, "onboardingDonutTapOnHotChocolateMachine"},
    {457, "onboardingDonutCanAddHotChocolate"},
    {458, "onboardingDonutCanAddMarshmallow"},
    {459, "onboardingDonutCanAddMacaron"},
    {460, "onboardingDonutTapOnDonutHolesMachine"},
    {461, "onboardingDonutServeDonutHolesToCustomer"},
};

// Where a message's hand rests, from the screen's centre. The missions
// lesson's second step points at the achievements screen's missions tab, its
// finger tip on the button; the other steps move the hand onto their target
// when they show, or keep it beside their text.
Vector2 HandPlace(InGameBoardingIDs id) {
  if (id != InGameBoardingIDs::missionTapHereMsg2) return {80, 0};
  const Vector2 tab = achievementsscene::TabOnScreen(kMissionsTab);
  return {tab.x - kFingerTip.x, tab.y - kFingerTip.y};
}

// The street kitchens' lessons, each street's run of steps. The kitchen ends
// a lesson's step on the gesture it asks for, or once the food is ready, unless
// the step's timed row waits for a tap on its message: for the kitchen's steps
// the showing only forgets an earlier tap, and the touch on the kitchen must go
// through their dark screen.
struct KitchenLesson {
  InGameBoardingIDs first;
  InGameBoardingIDs last;
};
constexpr KitchenLesson kKitchenLessons[] = {
    // The barbecue street's first levels.
    {InGameBoardingIDs::customerOrderMashPotato, InGameBoardingIDs::serveCornDogToCustomer},
    // The waffle street's levels 1, 5, 15 and 25.
    {InGameBoardingIDs::FirstCustomerInWaffleStreet, InGameBoardingIDs::ServeWaffleToCustomer_level15},
    // The ice-cream street's first level and its fridge.
    {InGameBoardingIDs::WelcomeToTheFloatingIslands, InGameBoardingIDs::ShowFridgeOnboarding},
    // The bubble-tea street's first level and its pretzel oven.
    {InGameBoardingIDs::LetsmakeBubbleTea, InGameBoardingIDs::TapOnPretzelOven},
    // The alpine street's bratwurst (level 1) and rosti (level 12).
    {InGameBoardingIDs::HelloWillTeachHowToMakeBratwurst, InGameBoardingIDs::RostiIsReadyToServe},
    // The fish-and-chips street's first level.
    {InGameBoardingIDs::FirstCustomerFishAndChips, InGameBoardingIDs::DragCodToPlateAndServeItToCustomer},
    // The ramen street's onigiri and ramen (level 1), boiled egg, gyoza and takoyaki.
    {InGameBoardingIDs::ramenStreetFirstCusmtomer, InGameBoardingIDs::serveTakoyakiNoriToCustomer},
    // The space street's star steak (level 1).
    {InGameBoardingIDs::tapOnStarSteak, InGameBoardingIDs::dragStarSteakToCustomer},
    // The taco street's hard-shell taco and chips (level 1), bowl taco, Mexican rice and empanada.
    {InGameBoardingIDs::LetsStartCookingTaco, InGameBoardingIDs::customerEmpanadaIntro},
    // The tandoor street's naan (level 1) and tandoori chicken: every step a
    // gesture on the kitchen.
    {InGameBoardingIDs::DragNanDough, InGameBoardingIDs::ServeTandoorToCustomer},
    // The Brazil street's feijoada (level 1), acaraje (level 3) and one-pot shrimp (level 13).
    {InGameBoardingIDs::brazilStreetLv1FirstCustomer, InGameBoardingIDs::brazilStreetDragShrimpToCustomer},
    // The popcorn street's bucket (level 1), freezer (level 5), chocolate
    // ganache (level 15) and menthe ice cream (level 18): the maker tapped and
    // its popcorn, syrups, bag and toppings taken through the dark screen.
    {InGameBoardingIDs::popcornLv1FirstCustomer, InGameBoardingIDs::popcornDragMentheIceCreamToCustomer},
    // The donut street's donut (level 1), hot chocolate (level 3), marshmallow (level 6), macaron (level 9)
    // and donut holes (level 13); the three steps that tell of a new topping end on the press that hits a
    // station, which the kitchen takes.
    {InGameBoardingIDs::donutLv1FirstCustomer, InGameBoardingIDs::donutServeDonutHolesToCustomer},
    // The festival truck's oxtail (level 1), mannish water, jerk fish and
    // barbie chicken, the hearts and the hurried and undecided customers.
    {InGameBoardingIDs::caribbeanLv1TimeToOxtail, InGameBoardingIDs::caribbeanIndecisiveCustomer},
};

// The step's timed row ends it on the player's tap.
bool EndsOnTap(InGameBoardingIDs id) {
  const onboarding::TimedStep* row = onboarding::FindTimedStep(id);
  if (row == nullptr) return false;
  return row->rule == onboarding::TimedRule::Wait || row->rule == onboarding::TimedRule::TapWait ||
         row->rule == onboarding::TimedRule::Tap;
}

bool KitchenEndsStep(InGameBoardingIDs id) {
  const int step = static_cast<int>(id);
  for (const KitchenLesson& lesson : kKitchenLessons)
    if (step >= static_cast<int>(lesson.first) && step <= static_cast<int>(lesson.last)) return !EndsOnTap(id);
  return false;
}

// The chef challenges' level-start lessons that end on a tap on one of the
// level start's buttons (the No-Burn booster, a mode).
bool OverChefLevelStart(InGameBoardingIDs id) {
  return id == InGameBoardingIDs::superChefTapTap || id == InGameBoardingIDs::superChefTicketpress ||
         id == InGameBoardingIDs::pelbinNoBurnIntro || id == InGameBoardingIDs::pelbinPickALevel2Begin;
}

// A step's message: its dark screen (a tap on it is the player's tap for the
// steps that wait for one; the other steps let touches through to the
// kitchen), its text box and the places of the guide and the hands.
GameObject* Message(int step, const char* key, engine::Transform* parent) {
  const auto id = static_cast<InGameBoardingIDs>(step);
  ui::RectTransform* root = Fill(InGameBoarding::ToString(id), parent);
  GameObject* message = root->gameObject();
  if (key) {
    // The upgrade, achievement and daily-quest lessons end with a tap on a
    // button of the screen beneath them (the buy button, the trophy, the
    // claim button, the level map's kitchen and decor buttons, the decor
    // lesson's decoration, its price and its install for gems, the quests
    // screen's opener, a quest's go and claim buttons, the milestone's
    // claim, the festival phase's Play, a chef challenge's icon on the city
    // map, its level-start buttons and its level's Tasty Pastry), so their
    // dark screen lets that tap through.
    const bool endsBeneath =
        id == InGameBoardingIDs::tapOnTheUpgradeBtn || id == InGameBoardingIDs::achievementTapOnMissionBtn ||
        id == InGameBoardingIDs::achievementClaimBtn || id == InGameBoardingIDs::missionTapHereMsg1 ||
        id == InGameBoardingIDs::missionTapHereMsg2 || id == InGameBoardingIDs::tapHereForUpgrade ||
        id == InGameBoardingIDs::tapHereForExteriorUpgrade || id == InGameBoardingIDs::selectAnExteriorItem ||
        id == InGameBoardingIDs::purchaseExteriorItem || id == InGameBoardingIDs::instantExteriorItemDelivery ||
        id == InGameBoardingIDs::dailyQuestEnable || id == InGameBoardingIDs::dailyQuestGoto ||
        id == InGameBoardingIDs::dailyQuestClaimEnable || id == InGameBoardingIDs::dailyQuestClaim ||
        id == InGameBoardingIDs::dailyQuestProgressRewardClaimOpen ||
        id == InGameBoardingIDs::dailyQuestProgressRewardClaim ||
        id == InGameBoardingIDs::dailyQuestGrandRewardClaimOpen || id == InGameBoardingIDs::caribbeanTapOnPlay ||
        OverChefLevelStart(id) || id == InGameBoardingIDs::superChefVedazaPastryIntro ||
        id == InGameBoardingIDs::superChefIntro || id == InGameBoardingIDs::PelbinTapOnMyIcon;
    const bool waitsForTap = (onboarding_steps::ShowRowOf(step).effects & onboarding_steps::kTapReset) != 0 &&
                             !endsBeneath && !KitchenEndsStep(id);
    ui::Image* dark = Dimmer("Dark Screen", T(message));
    if (!waitsForTap) {
      dark->set_color(palette::kClear);
      dark->set_raycastTarget(false);
    }
    auto* button = dark->gameObject()->AddComponent<ui::Button>();
    // The golden key's page ends on its own handler, which shows the
    // phase's Play after it.
    if (id == InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge) {
      button->onClick.AddListener([ref = engine::Ref<GameObject>(message)] {
        if (GameObject* m = ref.get())
          if (OnBoarding* tutorial = m->GetComponentInParent<OnBoarding>()) tutorial->TappedOnGoldenKeyBlackScreen();
      });
    } else {
      button->onClick.AddListener([] {
        if (MainMenuState* menu = MainMenuState::instance()) {
          menu->OnTapOnBoarding();
        } else {
          // A street scene has no main menu; the tap is the player's all the
          // same, or a step that waits for it would hold the level for good.
          Global::isTapped = true;
        }
      });
    }
    // The text is the message's own child (the tutorial looks it up there),
    // laid over the box.
    ui::Image* box = Panel("Message Box", T(message), {620, 150}, {120, -230}, palette::kPanel);
    // The golden key's page offers the key itself over its box: the purchase
    // popup opens and the page ends; the popup's close or purchase shows the
    // phase's Play step.
    if (id == InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge) {
      ui::Button* goldenKey =
          TextButton("GoldenKeyButton", T(box), "RVF_MainMenu_GetKey", {440, 64}, {0, 113}, palette::kOrange, 28);
      goldenKey->onClick.AddListener([ref = engine::Ref<GameObject>(message)] {
        GameObject* m = ref.get();
        OnBoarding* tutorial = m ? m->GetComponentInParent<OnBoarding>() : nullptr;
        if (!tutorial) return;
        tutorial->OpenGoldenKeyDuringOnboarding();
        tutorial->TappedOnGoldenKeyPurchaseBtn();
      });
    }
    LabelStyle style;
    style.fontSize = 28;
    // The first customer's message takes its sentence from code (the demo has
    // one of its own), which a localised label would write over.
    if (id == InGameBoardingIDs::firstCustomerCameMsg)
      Label("Text", T(message), {580, 130}, {120, -230}, style);
    else {
      engine::ui::Text* text = LocalisedLabel("Text", T(message), key, {580, 130}, {120, -230}, style);
      // The chef challenges' likes and hearts lessons show the thumb or the
      // heart in the gap their sentence leaves for it; the challenge's
      // screens lay it there as the lesson shows.
      const bool likes = id == InGameBoardingIDs::superChefLikeGainFtue1;
      if (likes || id == InGameBoardingIDs::superChefHeartLossFtue1) {
        text->set_supportRichText(true);
        ui::Image* icon =
            Picture(likes ? "thumbIMG" : "heartIMG", T(text), likes ? "Icon_FreeFacebookLike" : "LikeHeart", {36, 36});
        icon->set_raycastTarget(false);
      }
    }
    // Pelbin's reminder over the level start stands without the guide, who
    // would cover the mode buttons on a tall screen.
    if (id != InGameBoardingIDs::PelbinReminder) {
      Node("Girl Object_Right", T(message), {10, 10}, {-420, -200});
      Node("Girl Object_Left", T(message), {10, 10}, {420, -200});
    }
    // The chef challenges' likes and hearts lessons, Pelbin's hello, welcome
    // and cookbook and his reminder at the level start wait for a tap
    // anywhere: no hand points. The partner wallet's icon brings its own hand.
    const bool noHand = id == InGameBoardingIDs::superChefLikeGainFtue1 ||
                        id == InGameBoardingIDs::superChefHeartLossFtue1 || id == InGameBoardingIDs::pelbinHelloChef ||
                        id == InGameBoardingIDs::PelbinWelcome2TRV || id == InGameBoardingIDs::Pelbincookbook ||
                        id == InGameBoardingIDs::PelbinReminder || id == InGameBoardingIDs::ridoveHUDTap;
    if (!noHand) {
      Node("Tapping_Hand_Right", T(message), {10, 10}, HandPlace(id));
      Node("Tapping_Hand_Right (1)", T(message), {10, 10}, {200, 60});
      Node("Tapping_Hand_Left", T(message), {10, 10}, {-80, 0});
      Node("Tapping_Hand_Left (1)", T(message), {10, 10}, {-200, 60});
    }
  }
  const bool overMainScreen = id == InGameBoardingIDs::caribbeanWelcomeRuvane ||
                              id == InGameBoardingIDs::caribbeanGoldenKeyAndUnlockedFridge ||
                              id == InGameBoardingIDs::caribbeanTapOnPlay;
  if (id == InGameBoardingIDs::caribbeanNoBurn || overMainScreen) {
    auto* canvas = message->AddComponent<ui::Canvas>();
    canvas->set_overrideSorting(true);
    canvas->set_sortingLayerName("CanvasLayer");
    canvas->set_sortingOrder(overMainScreen ? kOverFestivalMainScreenOrder : kOverFestivalViewsOrder);
    message->AddComponent<ui::GraphicRaycaster>();
  }
  message->SetActive(false);
  return message;
}

// A tap hand: the hand's picture on its palm, whose Animator plays the tap,
// and at the finger tip the ripple the lessons switch on and off.
GameObject* TapHand(const std::string& name, engine::Transform* parent) {
  ui::RectTransform* hand = Node(name, parent, {90, 110});
  ui::Image* palm = Picture("Corrected Tapping Palm", T(hand), "Tutorial_Hand", {90, 110});
  palm->set_raycastTarget(false);
  ui::Image* ripple = Picture("Tap With Ripple", T(palm), "Tutorial_TapRipple", {70, 70}, kFingerTip);
  ripple->set_raycastTarget(false);
  auto* animator = palm->gameObject()->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(TriggerController("TappingPalm", "Tap With Ripple", {}));
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// The drag hint is drawn as long as the drag it shows (a burnt pan to the
// bin runs across most of the screen): its hand, the art's left 70 px, and
// its arrow head, the right 30 px, keep the shape they have at the hint's
// own size (300x160 for the art's 160x85 px), and the dotted trail between
// them repeats at that size, so its dots stay round however long the drag.
// Stretched whole, the hand grew as wide as the drag and covered the piece
// the drag starts from; the trail stretched, its dots became bars.
void SliceDragHint(ui::Image& hint) {
  const engine::SpritePtr art = hint.sprite();
  const float imagePpu = hint.pixelsPerUnit();
  const float height = ui::RectTransform::Ensure(hint.gameObject())->sizeDelta().y;
  if (!art || art->heightPx() <= 0 || imagePpu <= 0 || height <= 0) return;
  // Pixels per canvas unit that draw the art's height at the hint's height.
  const float drawnPpu = static_cast<float>(art->heightPx()) / height;
  auto sliced = std::make_shared<engine::Sprite>(
      art->name(), art->widthPx(), art->heightPx(), [art] { return art->image(); },
      art->pixelsPerUnit() * drawnPpu / imagePpu, art->pivot());
  sliced->set_border({70, 0, 30, 0});
  hint.set_sprite(sliced);
  hint.set_type(ui::Image::Type::Tiled);
}

// Where the art draws its finger tip and its arrow's tip, as marks laid on
// the hint: the finger tip measured from the art's left middle, the arrow's
// from its right middle (each stays put in its end's slice however long the
// hint). The hint is laid so that these, not the art's edges, touch what the
// drag starts from and where it ends: laid by its edges, the hand pointed 50
// to 60 px beside the piece and the arrow above the target.
void MarkDragHintTips(ui::Image& hint) {
  const engine::SpritePtr art = hint.sprite();
  ui::RectTransform* rect = ui::RectTransform::Ensure(hint.gameObject());
  if (!art || art->heightPx() <= 0 || art->widthPx() <= 0) return;
  const float unitsPerPx = rect->sizeDelta().y / static_cast<float>(art->heightPx());
  const float w = static_cast<float>(art->widthPx()) * unitsPerPx;
  const float h = static_cast<float>(art->heightPx()) * unitsPerPx;
  // The art's finger tip lies at 16 % of its width, 24 % of its height from
  // the top; its arrow's tip at 97 % and 30 %.
  struct Tip {
    const char* name;
    float anchorX;
    Vector2 at;
  };
  for (const Tip& tip : {Tip{"HintStart", 0.0f, {0.16f * w, (0.5f - 0.24f) * h}},
                         Tip{"HintEnd", 1.0f, {-(1.0f - 0.97f) * w, (0.5f - 0.30f) * h}}}) {
    ui::RectTransform* mark = Node(tip.name, T(rect), {0, 0});
    mark->set_anchorMin({tip.anchorX, 0.5f});
    mark->set_anchorMax({tip.anchorX, 0.5f});
    mark->set_pivot({0.5f, 0.5f});
    mark->set_anchoredPosition(tip.at);
  }
}

}  // namespace

const std::vector<int>& StepsWithMessages() {
  static const std::vector<int> steps = [] {
    std::vector<int> out;
    for (const StepText& row : kStepTexts) out.push_back(row.step);
    return out;
  }();
  return steps;
}

const char* TextKeyOf(int step) {
  for (const StepText& row : kStepTexts)
    if (row.step == step) return row.key;
  return nullptr;
}

namespace {

// Makes the message of a step of kStepTexts the first time it is asked for,
// among the messages made before it in step order, as if all were made with
// the scene; null for a step that has none here.
class MessageMaker {
 public:
  explicit MessageMaker(engine::Transform* messages) : messages_(messages) {}

  GameObject* operator()(int step) {
    const StepText* row = RowOf(step);
    engine::Transform* messages = messages_.get();
    if (row == nullptr || messages == nullptr) return nullptr;
    // Made before and asked for again: it was destroyed, and stays gone as
    // it would had it been made with the scene.
    const auto at = std::lower_bound(made_.begin(), made_.end(), step, [](const Made& m, int s) { return m.step < s; });
    if (at != made_.end() && at->step == step) return nullptr;
    engine::ConstructionScope scope;
    GameObject* message = Message(row->step, row->key, messages);
    const auto before =
        std::count_if(made_.begin(), at, [](const Made& m) { return engine::IsAlive(m.message.get()); });
    message->transform()->SetSiblingIndex(static_cast<int>(before));
    made_.insert(at, Made{step, engine::Ref<GameObject>(message)});
    return message;
  }

 private:
  static const StepText* RowOf(int step) {
    const auto row = std::find_if(std::begin(kStepTexts), std::end(kStepTexts),
                                  [step](const StepText& r) { return r.step == step; });
    return row != std::end(kStepTexts) ? row : nullptr;
  }

  struct Made {
    int step;
    engine::Ref<GameObject> message;
  };
  engine::Ref<engine::Transform> messages_;
  std::vector<Made> made_;  // in step order, as their messages lie
};

}  // namespace

OnBoarding* BuildTutorial(Messages made) {
  engine::ConstructionScope scope;
  ui::Canvas* canvas = RootCanvas(popups::kLessonCanvasName, kTutorialCanvasOrder);
  GameObject* root = canvas->gameObject();
  auto* tutorial = root->AddComponent<OnBoarding>();
  // A timed lesson stays up at least this long before a tap may end it, and
  // ends by itself after the longer time (seconds on the step's clock); left
  // at 0 it would be gone the frame after it showed.
  tutorial->onBoardingWaitTime = kLessonMinimumSeconds;
  tutorial->maxWaitTime = kLessonLongestSeconds;

  ui::RectTransform* messages = Fill("Messages", T(root));
  tutorial->inGameOnBoardingObjs_.assign(InGameBoarding::kCount, nullptr);
  if (made == Messages::MadeWhenAskedFor) {
    tutorial->makeMessage = MessageMaker(T(messages));
  } else {
    for (const StepText& row : kStepTexts)
      tutorial->inGameOnBoardingObjs_[static_cast<size_t>(row.step)] = Message(row.step, row.key, T(messages));
  }

  ui::Image* girl = Picture("Girl", T(root), "Tutorial_Girl", {220, 330}, {-420, -200});
  girl->set_raycastTarget(false);
  auto* girlAnimator = girl->gameObject()->AddComponent<engine::Animator>();
  girlAnimator->set_runtimeAnimatorController(TriggerController(
      "TutorialGirl", "Idle", {"IsIdle", "IsFoldHands", "IsDisappointed", "IsCelebrate", "IsMoveBothHands"}));
  girl->gameObject()->SetActive(false);
  tutorial->girlObject = girl->gameObject();
  tutorial->girlAnimator = girlAnimator;

  tutorial->handTapObject = TapHand("Tapping_Hand", T(root));
  tutorial->handTapObject2 = TapHand("Tapping_Hand2", T(root));

  ui::Image* glass = Picture("HourGlass", T(root), "Tutorial_HourGlass", {70, 100});
  glass->set_raycastTarget(false);
  glass->gameObject()->SetActive(false);
  tutorial->hourGlassObject_ = glass->gameObject();

  // The level map's prompts to tap level 1 again and level 2 carry the hand
  // on these, moved onto the level's place when the step shows. They draw
  // nothing and take no touch: the level's own button beneath starts it.
  for (auto* overlay :
       {&tutorial->onBoardingLevelSelectionCity1Level1Button, &tutorial->onBoardingLevelSelectionCity1Level2Button}) {
    const bool first = overlay == &tutorial->onBoardingLevelSelectionCity1Level1Button;
    *overlay =
        Node(first ? "OnBoardingLevel1Button" : "OnBoardingLevel2Button", T(root), kLevelOverlaySize)->gameObject();
  }

  ui::RectTransform* dragHolder = Node("DragHolder", T(root), {300, 160});
  ui::Image* drag = Picture("DragHint", T(dragHolder), "Tutorial_DragHint", {300, 160});
  drag->set_raycastTarget(false);
  SliceDragHint(*drag);
  MarkDragHintTips(*drag);
  tutorial->dragAnimator = drag->gameObject()->AddComponent<engine::Animator>();
  // The hints' tables are the program's own: their triggers are gathered once.
  static const std::vector<std::string> dragTriggers = OnBoarding::DragHintTriggers();
  tutorial->dragAnimator->set_runtimeAnimatorController(TriggerController("DragHint", "Drag", dragTriggers));
  dragHolder->gameObject()->SetActive(false);
  return tutorial;
}

}  // namespace tutorialscene
