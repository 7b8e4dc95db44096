/*
 * Sets the saved unlock and tutorial flags that a street's completed levels would have earned in
 * play. UnlockItemsAccordingToLevelProgressionPerCity is the full pass: flags owed to the player
 * level, tutorial steps, the street's item rules, then more tutorial steps. UnlockStreetItems runs
 * the item rules alone. The rules sit in one table by street, and each is guarded by its own first
 * flag, so running the pass again does not add its items a second time. The results go to Global
 * and ServerDataHandler. Some steps read stars and latest levels from Global, so a caller writes
 * those first.
 */
#include "services/social/support/StreetRepair.h"

#include <optional>
#include <type_traits>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/GameObject.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "services/offers/seasonal/ChristmasMusic.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace social::support {
namespace {

// A saved flag of Global, a bool or an integer where 1 means set.
struct Flag {
  // Both pointers are called without a null check, so a Flag needs both. SUPPORT_FLAG fills them
  // with lambdas that capture nothing, which is what lets them turn into plain function pointers.
  bool (*isSet)();
  void (*set)();
};

// Builds a Flag from one name: the getter is Global::name and the setter Global::set_name, so both
// must exist. The decay strips any const or reference from the getter's type, and its empty value
// is then false or 0. An integer flag therefore counts as set for any value but 0, while setting
// it writes 1.
#define SUPPORT_FLAG(name)                                                                 \
  Flag {                                                                                   \
    [] { return Global::name() != std::decay_t<decltype(Global::name())>{}; },             \
        [] { Global::set_##name(static_cast<std::decay_t<decltype(Global::name())>>(1)); } \
  }

// Sets each flag without looking at its present value, so it suits flags that have no item count
// tied to them.
void SetAll(std::initializer_list<Flag> flags) {
  for (const Flag& flag : flags) flag.set();
}

// A tutorial step play has passed once `won` levels of its street are done.
struct StepAt {
  // Inclusive: the step counts as passed when exactly this many levels are completed.
  int won;
  Flag flag;
};

// Sets, in order, each step `n` completed levels have passed.
void SetPassed(int n, std::initializer_list<StepAt> steps) {
  // Each step is tested by itself and the loop does not stop early, so all steps up to n are set,
  // not just the latest one.
  for (const StepAt& step : steps)
    if (n >= step.won) step.flag.set();
}

// The first three name the list an index points into, each with its own lookup in StreetLevels.
// Level has no list; its index is the level number.
enum class Entry { Product, Ingredient, Appliance, Level };

// One unlock: when the level reaches the entry's unlock level (or, for
// Level, the number itself) and the first flag is clear, every flag is set
// and `count` items are added.
struct Rule {
  Entry entry;
  int index;
  // Must hold at least one flag, because RunRules reads the first without checking. That first
  // flag alone decides whether the rule has already run.
  std::vector<Flag> flags;
  // Added once per rule, however many flags the rule sets; 0 adds nothing.
  int count;
  // Runs with the flags (a refill stock set with the unlock).
  void (*alsoSet)() = nullptr;
};

// These three helpers build rules with a single flag and leave alsoSet null. Rules with several
// flags or a fixed level are written out in full in the table.
Rule P(int index, Flag flag, int count = 0) { return {Entry::Product, index, {flag}, count}; }
Rule I(int index, Flag flag, int count = 0) { return {Entry::Ingredient, index, {flag}, count}; }
Rule A(int index, Flag flag, int count = 0) { return {Entry::Appliance, index, {flag}, count}; }

// Returns an optional because the lookups do, and the result goes to StreetLevels::Reached as it
// is. The return after the switch covers a value outside the enum.
std::optional<int> UnlockLevel(const streetkitchen::StreetLevels& levels, Entry entry, int index) {
  switch (entry) {
    case Entry::Product:
      return levels.ProductUnlock(index);
    case Entry::Ingredient:
      return levels.IngredientUnlock(index);
    case Entry::Appliance:
      return levels.ApplianceUnlock(index);
    case Entry::Level:
      return index;
  }
  return std::nullopt;
}

// Tries each rule on its own, so one that is not reached yet does not hold back those after it.
// Take P(1, isAppetizerUnlocked, 2) and suppose product 1 opens at level 5: a run with level 6
// sets the flag and adds 2 items, and a second run finds the flag set and moves on.
void RunRules(int street, int level, const std::vector<Rule>& rules) {
  const streetkitchen::StreetLevels levels{street};
  for (const Rule& rule : rules) {
    if (!streetkitchen::StreetLevels::Reached(level, UnlockLevel(levels, rule.entry, rule.index))) continue;
    // This check is what keeps the item count right. Without it each later pass would add the same
    // items again and reset the stocks that alsoSet fills.
    if (rule.flags.front().isSet()) continue;
    for (const Flag& flag : rule.flags) flag.set();
    if (rule.alsoSet) rule.alsoSet();
    if (rule.count != 0) streetkitchen::StreetLevels::AddUnlockedItems(rule.count);
  }
}

int BoughtProduct(int street, int entry) { return streetkitchen::StreetLevels{street}.BoughtProduct(entry); }

// Each street's unlocks, in the order play reaches them.
const std::vector<Rule>& StreetRules(int street) {
  // The table is built on the first call and kept for the rest of the run, so the reference handed
  // out stays valid.
  static const std::vector<std::vector<Rule>> rules = [] {
    // One list for each street from 0 to 20, matching the range check in
    // UnlockItemsAccordingToLevelProgressionPerCity. A new street needs both changed.
    std::vector<std::vector<Rule>> r(21);
    r[0] = {P(1, SUPPORT_FLAG(isAppetizerUnlocked), 2),     I(4, SUPPORT_FLAG(WhiteSaucePastaUnlocked), 2),
            I(6, SUPPORT_FLAG(isBasilUnlocked), 1),         A(6, SUPPORT_FLAG(isFoodWarmerUnlocked), 1),
            I(2, SUPPORT_FLAG(Ingredient2Unlocked), 1),     I(3, SUPPORT_FLAG(Ingredient3Unlocked), 1),
            P(5, SUPPORT_FLAG(IsSpecialItem_2_Unlocked), 1)};
    // UnlockStreetItems looks up ingredient 4 of this street by number for the olive lesson, so
    // the olive rule's index and that lookup have to stay the same.
    r[1] = {P(1, SUPPORT_FLAG(isChickenWingsUnlockedPizzaStreet), 2),
            I(2, SUPPORT_FLAG(PizzaBaseTriangleUnlocked), 1),
            I(1, SUPPORT_FLAG(PizzaBaseSquareUnlocked), 1),
            I(4, SUPPORT_FLAG(PizzaOliveUnlocked), 1),
            I(6, SUPPORT_FLAG(PizzaJalapenoUnlocked), 1),
            I(5, SUPPORT_FLAG(PizzaPepperoniUnlocked), 1),
            P(2, SUPPORT_FLAG(ChocolateTruffleUnlocked), 1)};
    r[2] = {P(1, SUPPORT_FLAG(CornUnlocked), 2), I(1, SUPPORT_FLAG(ChickenSteakUnlocked), 2),
            I(2, SUPPORT_FLAG(ChimichangaUnlocked), 2), I(5, SUPPORT_FLAG(RiceUnlocked), 1),
            P(2, SUPPORT_FLAG(ChurrosUnlocked), 1)};
    r[3] = {P(1, SUPPORT_FLAG(isBakeryWaffleUnlocked), 2),  I(1, SUPPORT_FLAG(BakeryRoundCakeBaseUnlocked), 1),
            I(3, SUPPORT_FLAG(BakeryGlazeUnlocked), 1),     I(4, SUPPORT_FLAG(BakeryStrawberryUnlocked), 1),
            I(5, SUPPORT_FLAG(BakeryPineappleUnlocked), 1), I(6, SUPPORT_FLAG(BakeryCherryUnlocked), 1),
            I(7, SUPPORT_FLAG(BakeryKiwiUnlocked), 1),      P(2, SUPPORT_FLAG(DonutUnlocked), 1)};
    r[4] = {P(1, SUPPORT_FLAG(SoupUnlocked), 2),           I(2, SUPPORT_FLAG(SandwichAvocadoUnlocked), 1),
            I(3, SUPPORT_FLAG(SandwichTomatoUnlocked), 1), I(4, SUPPORT_FLAG(SandwichLettuceUnlocked), 1),
            I(5, SUPPORT_FLAG(SandwichHamUnlocked), 1),    I(6, SUPPORT_FLAG(SandwichOnionUnlocked), 1),
            P(2, SUPPORT_FLAG(CookiesUnlocked), 1)};
    r[5] = {P(1, SUPPORT_FLAG(DumplingUnlocked), 2), I(1, SUPPORT_FLAG(FishUnlocked), 1),
            I(2, SUPPORT_FLAG(SteakUnlocked), 1), I(4, SUPPORT_FLAG(SoyGravy), 1),
            P(2, SUPPORT_FLAG(AsianPuddingUnlocked), 1)};
    r[6] = {I(7, SUPPORT_FLAG(BBQBreadUnlock), 1),       I(8, SUPPORT_FLAG(BBQBakedBeansUnlock), 1),
            I(3, SUPPORT_FLAG(BBQGrilledCornUnlock), 1), I(5, SUPPORT_FLAG(BBQGrilledZucchiniUnlock), 1),
            I(4, SUPPORT_FLAG(BBQRootBeerUnlock), 1),    I(6, SUPPORT_FLAG(BBQMacCheeseUnlock), 1),
            I(9, SUPPORT_FLAG(BBQCornDogUnlock), 1),     P(0, SUPPORT_FLAG(BBQKeyLimePieUnlock), 1),
            P(1, SUPPORT_FLAG(BBQLollipopUnlock), 1),    P(2, SUPPORT_FLAG(BBQMugsUnlock), 1),
            P(4, SUPPORT_FLAG(BBQCapsUnlock), 1)};
    // Built apart from the list because P has no parameter for alsoSet. The stock is set to its
    // default together with the unlock, so a later pass with the flag already set leaves the
    // player's remaining stock alone.
    Rule danish = P(0, SUPPORT_FLAG(BreakfastDanishPastryUnlock), 1);
    danish.alsoSet = [] { Global::set_BreakfastDanishPastryCount(SpecialItemLimits::defaultCountDanishPastry); };
    r[7] = {P(1, SUPPORT_FLAG(PancakeUnlocked), 2), I(4, SUPPORT_FLAG(SausageUnlocked), 2),
            I(3, SUPPORT_FLAG(BaconUnlocked), 2), I(5, SUPPORT_FLAG(BakedBeanUnlocked), 1), danish};
    r[8] = {I(3, SUPPORT_FLAG(StrawberryUnlock), 1),           A(4, SUPPORT_FLAG(WaffleDomePlateUnlocked), 1),
            I(4, SUPPORT_FLAG(BlackberryUnlock), 1),           I(5, SUPPORT_FLAG(WaffleStrawberrySyrupUnlock), 1),
            I(6, SUPPORT_FLAG(WaffleMapleSyrupUnlock), 1),     I(7, SUPPORT_FLAG(IceCreanUnlock), 1),
            I(8, SUPPORT_FLAG(WaffleBlueBerrySyrupUnlock), 1), P(1, SUPPORT_FLAG(VanilaMilkShakeUnlock), 1),
            P(2, SUPPORT_FLAG(ChocolateMilkShakeUnlock), 1),   P(3, SUPPORT_FLAG(CupCakeUnlocked), 1)};
    // Follows the same pattern as the pastry above: the default stock is given once, with the
    // unlock, and is not topped up by later passes.
    Rule cakePop = P(3, SUPPORT_FLAG(CakePopUnlock), 1);
    cakePop.alsoSet = [] { Global::set_CakePopCount(SpecialItemLimits::defaultCountCakePop); };
    // The two Level rules compare with the level number itself and add no items. The full pass
    // hands over completed levels plus one, so the rule for 2 applies after one completed level
    // and the rule for 4 after three.
    r[9] = {{Entry::Level, 2, {SUPPORT_FLAG(IsLevel1_IceCreamStreetOnboardinDone)}, 0},
            {Entry::Level, 4, {SUPPORT_FLAG(IsIceCreamStreetFridgeOnboardingDone)}, 0},
            P(0, SUPPORT_FLAG(SpearmintSmoothieUnlock), 2),
            P(1, SUPPORT_FLAG(RoseSmoothieUnlock), 2),
            P(2, SUPPORT_FLAG(ForestBerrySmoothieUnlock), 2),
            I(4, SUPPORT_FLAG(ToffeePopcornUnlock), 1),
            I(6, SUPPORT_FLAG(WaferCigarUnlock), 1),
            I(8, SUPPORT_FLAG(ChocolateCandyUnlock), 1),
            I(9, SUPPORT_FLAG(CrystalizedFlowerUnlock), 1),
            I(5, SUPPORT_FLAG(CaramalIcecreamUnlock), 1),
            I(7, SUPPORT_FLAG(MatchaIcecreamUnlock), 1),
            A(2, SUPPORT_FLAG(fridgeUnlockedForIceCream), 0),
            cakePop};
    // Rule 19 belongs to a step of level 18: with 18 levels completed the full pass runs the rules
    // at level 19.
    r[10] = {{Entry::Level, 2, {SUPPORT_FLAG(Islevel_1_BubbleteaOnboardingDone)}, 0},
             {Entry::Level, 19, {SUPPORT_FLAG(Islevel_18_BubbleteaOnboardingDone)}, 0},
             P(0, SUPPORT_FLAG(BubbleTeaBalloonUnlock), 2),
             P(1, SUPPORT_FLAG(BubbleTeaCupsUnlock), 2),
             P(2, SUPPORT_FLAG(BubbleTeaLollipopUnlock), 2),
             P(3, SUPPORT_FLAG(BubbleTeaPretzelUnlock), 2),
             P(4, SUPPORT_FLAG(BubbleTeaPopcornUnlock), 2),
             P(5, SUPPORT_FLAG(BubbleTeaFortuneCookiesUnlock), 2),
             I(3, SUPPORT_FLAG(BubbleTeaCoconutAndVanillaUnlock), 1),
             I(4, SUPPORT_FLAG(BubbleTeaMangoAndPassionFruitUnlock), 1),
             I(5, SUPPORT_FLAG(BubbleTeaFruitGarnishUnlock), 1),
             I(6, SUPPORT_FLAG(BubbleTeaBlackberryAndBlueberryUnlock), 1),
             I(7, SUPPORT_FLAG(BubbleTeaStrawberryAndRaspberryUnlock), 1)};
    r[11] = {{Entry::Level, 2, {SUPPORT_FLAG(Islevel_1_FishAndOnboardingDone)}, 0},
             P(2, SUPPORT_FLAG(FishAndChipsCherryTratUnlock), 2),
             P(1, SUPPORT_FLAG(FishAndChipsCrumpetUnlock), 2),
             I(4, SUPPORT_FLAG(FishAndChipsMushyBeansUnlock), 1),
             I(3, SUPPORT_FLAG(FishAndChipsMustardUnlock), 1),
             I(2, SUPPORT_FLAG(FishAndChipsHandCutChipsUnlock), 1),
             A(6, SUPPORT_FLAG(FishAndChipsFoodWarmerUnlock), 1)};
    r[12] = {P(0, SUPPORT_FLAG(AlpineShorleUnlock), 2),
             P(1, SUPPORT_FLAG(AlpineFondueUnlock), 2),
             P(2, SUPPORT_FLAG(AlpineBlackForestCakeUnlocked), 2),
             I(4, SUPPORT_FLAG(AlpineMustardSauceUnlock), 2),
             I(5, SUPPORT_FLAG(AlpineSauerkrautUnlock), 2),
             I(6, SUPPORT_FLAG(AlpineRostiUnlock), 2),
             I(7, SUPPORT_FLAG(AlpineCheeseUnlock), 2),
             I(8, SUPPORT_FLAG(AlpineCurrySauceUnlock), 2)};
    // The count is left out in this row and stays 0, so these unlocks set their flags without
    // adding items. Streets 14 and 19 do the same.
    r[13] = {P(1, SUPPORT_FLAG(IsTapasPineappleFrescaUnlock)), P(4, SUPPORT_FLAG(IsTapasTresLechesCakeUnlock)),
             P(2, SUPPORT_FLAG(IsTapasTamarindFrescaUnlock)),  P(3, SUPPORT_FLAG(IsTapasWatermelonFrescaUnlock)),
             I(3, SUPPORT_FLAG(IsTapasLemonSliceUnlock)),      I(4, SUPPORT_FLAG(IsTapasChorizoUnlock)),
             I(5, SUPPORT_FLAG(IsTapasPadronPepperUnlock)),    I(8, SUPPORT_FLAG(IsTapasCroquetteUnlock)),
             I(6, SUPPORT_FLAG(IsTapasChilliAioliUnlock)),     I(7, SUPPORT_FLAG(IsTapasBechamelSauceUnlock)),
             A(6, SUPPORT_FLAG(isTapasFoodWormerUnlocked))};
    r[14] = {P(1, SUPPORT_FLAG(SpaceKababUnlocked)), P(2, SUPPORT_FLAG(TessaractChurrosUnlocked)),
             I(5, SUPPORT_FLAG(WhiteRiceWithChopStickUnlocked)), I(2, SUPPORT_FLAG(AstroBurritoUnlocked)),
             I(1, SUPPORT_FLAG(GrilledSpaceCrabUnlocked))};
    r[15] = {I(7, SUPPORT_FLAG(RamenKatsuUnlock), 1),           I(8, SUPPORT_FLAG(RamenSoySauceUnlock), 1),
             I(3, SUPPORT_FLAG(RamenBoiledEggUnlock), 1),       I(5, SUPPORT_FLAG(RamenNoriUnlock), 1),
             I(4, SUPPORT_FLAG(RamenKombuchaTeaUnlock), 1),     I(6, SUPPORT_FLAG(RamenGyozaUnlock), 1),
             I(9, SUPPORT_FLAG(RamenTakoyakiUnlock), 1),        P(0, SUPPORT_FLAG(RamenMochiUnlock), 1),
             P(1, SUPPORT_FLAG(RamenChocolatesticksUnlock), 1), P(2, SUPPORT_FLAG(RamenKitsuneMaskUnlock), 1),
             P(4, SUPPORT_FLAG(RamenJapaneseFanUnlock), 1)};
    // Two rules here carry a pair of flags. The first of the pair is the guard, both are set
    // together, and the single item is counted once for the pair.
    r[16] = {
        I(0, SUPPORT_FLAG(TacoPlainTortillaUnlocked), 1),
        I(5, SUPPORT_FLAG(TacoBowlMakerUnlocked), 1),
        I(1, SUPPORT_FLAG(TacoGuacamoleUnlocked), 1),
        I(2, SUPPORT_FLAG(TacoCheeseUnlocked), 1),
        I(3, SUPPORT_FLAG(TacoSalsaUnlocked), 1),
        {Entry::Ingredient, 4, {SUPPORT_FLAG(TacoMexicanRiceUnlocked), SUPPORT_FLAG(TacoMexicanaRiceMakerUnlocked)}, 1},
        {Entry::Ingredient, 5, {SUPPORT_FLAG(TacoEmpanadaUnlocked), SUPPORT_FLAG(TacoEmpanadaOvenUnlocked)}, 1},
        I(6, SUPPORT_FLAG(TacoRefriedBeansUnlocked), 1),
        P(0, SUPPORT_FLAG(TacoFlanUnlocked), 1)};
    // Some flags appear in two rules, such as tandoorLassiMakerUnlocked under product 1 and
    // appliance 2. Whichever rule is met first sets the flag and adds its item; the other then
    // finds the flag set and adds nothing, so the pair counts as one.
    r[17] = {P(1, SUPPORT_FLAG(tandoorLassiMakerUnlocked), 1),    P(0, SUPPORT_FLAG(tandoorHalwaUnlocked), 1),
             I(1, SUPPORT_FLAG(tandoorChickenUnlocked), 1),       I(0, SUPPORT_FLAG(tandoorNanUnlocked), 1),
             I(4, SUPPORT_FLAG(tandoorBiriyaniUnlocked), 1),      I(3, SUPPORT_FLAG(tandoorRaitaUnlocked), 1),
             I(2, SUPPORT_FLAG(tandoorButterChickenUnlocked), 1), A(2, SUPPORT_FLAG(tandoorLassiMakerUnlocked), 1),
             A(1, SUPPORT_FLAG(tandoorNanUnlocked), 1),           A(0, SUPPORT_FLAG(tandoorClayOvenUnlocked), 1),
             A(3, SUPPORT_FLAG(tandoorClayOvenUnlocked), 1)};
    // Two unlocks here go by fixed level numbers, 9 and 3, instead of a lookup. The larger one
    // stands first, which does no harm because each rule is tested alone.
    r[18] = {P(1, SUPPORT_FLAG(BrazilOnePotShrimpUnlocked), 2),
             P(2, SUPPORT_FLAG(BrazilPapyaCreamUnlocked), 2),
             I(0, SUPPORT_FLAG(BrazilOrangeUnlocked), 2),
             I(6, SUPPORT_FLAG(BrazilSalsaUnlocked), 2),
             {Entry::Level, 9, {SUPPORT_FLAG(BrazilChardUnlocked)}, 2},
             {Entry::Level, 3, {SUPPORT_FLAG(BrazilAcarajeUnlocked)}, 2},
             A(6, SUPPORT_FLAG(BrazilFoodWarmerUnlocked), 2)};
    r[19] = {P(1, SUPPORT_FLAG(PopcornMentheIceCreamUnlocked)),
             P(2, SUPPORT_FLAG(PopcornCassisIceCreamUnlocked)),
             I(3, SUPPORT_FLAG(PopcornOreoUnlocked)),
             I(5, SUPPORT_FLAG(PopcornUmbrellaUnlock)),
             I(4, SUPPORT_FLAG(PopcornStrawberrySugarUnlocked)),
             I(6, SUPPORT_FLAG(PopcornPineappleSugarUnlocked)),
             I(8, SUPPORT_FLAG(PopcornBlueberrySugarUnlocked)),
             I(7, SUPPORT_FLAG(PopcornChocolateUnlocked)),
             A(4, SUPPORT_FLAG(PopcornFoodFreezerUnlocked)),
             P(3, SUPPORT_FLAG(CaramelPopcornBrownieUnlocked))};
    r[20] = {P(1, SUPPORT_FLAG(DonutStDonutHolesUnlocked), 2),   P(2, SUPPORT_FLAG(DonutStCheesecakeBarsUnlock), 2),
             I(2, SUPPORT_FLAG(DonutStHotChocolateUnlocked), 2), I(3, SUPPORT_FLAG(DonutStMarshmallowUnlocked), 2),
             I(4, SUPPORT_FLAG(DonutStMacaronUnlocked), 2),      A(6, SUPPORT_FLAG(DonutStDonutFridgeUnlocked), 2)};
    return r;
  }();
  static const std::vector<Rule> none;
  // A street outside the table gets an empty list, so the rules simply do nothing for it. That
  // list is static too, since a reference to it is returned.
  return street >= 0 && street < static_cast<int>(rules.size()) ? rules[static_cast<std::size_t>(street)] : none;
}

// The first street's tutorial steps by completed levels, and the demo level.
void FirstStreetTiers(int n) {
  // The tiers add up: with 4 completed levels this line and the next block both apply.
  if (n >= 1) SetAll({SUPPORT_FLAG(isPastaOnBoardingDone), SUPPORT_FLAG(isCoffeeOnBoardingDone)});
  if (n >= 4) {
    SetAll({SUPPORT_FLAG(isWhitePastaOnBoardingDone), SUPPORT_FLAG(isLevelUpOnBoardingDone),
            SUPPORT_FLAG(isWelcomingOnBoardingDone), SUPPORT_FLAG(isLetsStartCookingOnBoardingDone),
            SUPPORT_FLAG(isUpgradeScreenOnBoardingDone), SUPPORT_FLAG(isMissionOnBoardingDone),
            SUPPORT_FLAG(isAchievementOnBoardingDone), SUPPORT_FLAG(isStatUpgradeInfoOnBoardingDone),
            SUPPORT_FLAG(isStatEarningInfoOnBoardingDone), SUPPORT_FLAG(IsDemoLevelCompleted)});
    ServerDataHandler::set_OpenDemoLevel(false);
  }
  // With n = 12 the steps at 8, 11 and 12 are set, while those at 18 and 22 stay as they were.
  SetPassed(n, {{8, SUPPORT_FLAG(isBasilUnlockedOnBoardingDone)},
                {11, SUPPORT_FLAG(isCheeseUnlockedOnBoardingDone)},
                {12, SUPPORT_FLAG(isOlivesUnlockedOnBoardingDone)},
                {18, SUPPORT_FLAG(isGarlicBreadOnBoardingDone)},
                {22, SUPPORT_FLAG(isCheeseCakeOnBoardingDone)}});

  // Goes by the stars held in the first slot, not by n, so it also covers a player whose completed
  // count is given as 0 but who has stars there. The size test comes first because the list may be
  // empty.
  if (!Global::starsAchievedPerLevel.empty() && Global::starsAchievedPerLevel[0] > 0) {
    Global::set_isWelcomingOnBoardingDone(true);
    ServerDataHandler::set_OpenDemoLevel(false);
    Global::set_IsDemoLevelCompleted(true);
    // The splash object may not exist at this point; the flags above are set either way.
    if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->sceneName = "MainMenu";
  }
  // The same test for the second slot, which needs a list of at least two entries.
  if (Global::starsAchievedPerLevel.size() > 1 && Global::starsAchievedPerLevel[1] > 0)
    Global::set_isLetsStartCookingOnBoardingDone(true);
  // Has to come after the blocks above, since they may mark the demo level as completed. With 4 or
  // more completed levels, or a star in the first slot, the demo is therefore not opened again.
  // When the demo is switched off, it is marked as completed and kept closed.
  if (Global::isDemoLevelEnabled) {
    if (!Global::IsDemoLevelCompleted()) {
      ServerDataHandler::set_OpenDemoLevel(true);
      // The loading scene's music makes way for the cloud curtain into the demo level.
      if (offers::seasonal::ChristmasMusicManager* music = offers::seasonal::ChristmasMusicManager::instance())
        music->FadeOut();
      if (ServerDataHandler* splash = ServerDataHandler::instance())
        for (const engine::Ref<engine::GameObject>& cloud : splash->cloudObj)
          if (engine::IsAlive(cloud)) cloud->SetActive(true);
    }
  } else {
    Global::set_IsDemoLevelCompleted(true);
    ServerDataHandler::set_OpenDemoLevel(false);
  }
}

// Holds the steps that run ahead of the item rules. The order counts for street 1, where
// UnlockStreetItems asks whether the olive step is already done.
void TutorialStepsBefore(int street, int n) {
  switch (street) {
    case 0: {
      const streetkitchen::StreetLevels levels{0};
      // Owning the appliance is enough here, whatever the number of completed levels.
      if (levels.BoughtAppliance(2) > 0) Global::set_isCoffeeOnBoardingDone(true);
      // Each condition protects the next: the list must have a street, that street must have an
      // interior list, and the list must not be empty before its first entry is read.
      if (!UpgradeManager::exteriorUpgradePerCity.empty() &&
          UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade &&
          !UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade->empty() &&
          UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade->front().upgradeLevel > 0)
        Global::set_isExteriorUpgradeOnBoardingDone(true);
      break;
    }
    case 1:
      // Five or more completed levels pass both steps; one to four pass the first only. With both
      // set, the olive check in UnlockStreetItems no longer marks a lesson as playing.
      if (n > 4) {
        SetAll({SUPPORT_FLAG(isPizzaFirstOrderOnBoardingDone), SUPPORT_FLAG(isPizzaBakeWithOliveOnBoardingDone)});
      } else if (n >= 1) {
        Global::set_isPizzaFirstOrderOnBoardingDone(true);
      }
      break;
    case 14:
      if (n >= 1)
        SetAll({SUPPORT_FLAG(IsSpaceStreetTripOnBoardingDone), SUPPORT_FLAG(IsSpaceStreetGamePlayBoardingDone),
                SUPPORT_FLAG(IsSpaceStreetLevelResultBoardingDone)});
      break;
    case 15:
      // With 12 completed levels the first three steps are set; the last one needs 28.
      SetPassed(n, {{1, SUPPORT_FLAG(isRamenStreetLevel1OnBoardingDone)},
                    {4, SUPPORT_FLAG(isRamenStreetLevel3OnBoardingDone)},
                    {12, SUPPORT_FLAG(isRamenStreetLevel11OnBoardingDone)},
                    {28, SUPPORT_FLAG(isRamenStreetLevel27OnBoardingDone)}});
      break;
    case 18:
      // The lowest step asks for 2, so a single completed level sets nothing on this street.
      SetPassed(n, {{2, SUPPORT_FLAG(BrazilStreetLv1OnboardingDone)},
                    {4, SUPPORT_FLAG(BrazilStreetLv3OnboardingDone)},
                    {14, SUPPORT_FLAG(BrazilStreetLv13OnboardingDone)}});
      break;
    case 19:
      // For 5 completed levels the first two steps are set, and the others wait for 15 and 18.
      SetPassed(n, {{1, SUPPORT_FLAG(PopcornStreetLv1OnboardingDone)},
                    {5, SUPPORT_FLAG(PopcornStreetLv5OnboardingDone)},
                    {15, SUPPORT_FLAG(PopcornStreetLv15OnboardingDone)},
                    {18, SUPPORT_FLAG(PopcornStreetLv18OnboardingDone)}});
      break;
    case 20:
      SetPassed(n, {{1, SUPPORT_FLAG(Islevel_1_DonutOnboardingDone)},
                    {3, SUPPORT_FLAG(Islevel_3_DonutOnboardingDone)},
                    {6, SUPPORT_FLAG(Islevel_6_DonutOnboardingDone)},
                    {9, SUPPORT_FLAG(Islevel_9_DonutOnboardingDone)},
                    {13, SUPPORT_FLAG(Islevel_13_DonutOnboardingDone)}});
      break;
    default:
      break;
  }
}

// Holds the steps that run once the item rules are done. Streets without a case here, or in the
// function before, have no steps at that stage.
void TutorialStepsAfter(int street, int n) {
  switch (street) {
    case 0:
      FirstStreetTiers(n);
      break;
    case 3: {
      // This street goes by the latest open level, not by n. The restore stores completed levels
      // plus one, so 5 here stands for four completed, and it may be ahead of n when the player
      // had already got further. If the list is too short the value is 1, below the lowest step,
      // and nothing is set.
      const int latest = Global::latestLevelUnlocked.size() > 3 ? Global::latestLevelUnlocked[3] : 1;
      // Two steps share the value 5, so latest = 5 sets the first three and 8 sets all four.
      SetPassed(latest, {{2, SUPPORT_FLAG(isBakerFirstOrderOnBoardingDone)},
                         {5, SUPPORT_FLAG(isBakerGlazeButterCakeOnBoardingDone)},
                         {5, SUPPORT_FLAG(IsGlazeUnlockingOnBoardingDone)},
                         {8, SUPPORT_FLAG(IsMeringueForGarnishingOnBoardingDone)}});
      break;
    }
    case 6:
      // With 11 completed levels the first three steps are set, and the last one waits for 27.
      SetPassed(n, {{1, SUPPORT_FLAG(isMashPotatoOnBoardingDone)},
                    {3, SUPPORT_FLAG(isGrilledCornOnBoardingDone)},
                    {11, SUPPORT_FLAG(isMacNCheeseOnBoardingDone)},
                    {27, SUPPORT_FLAG(isCornDogOnBoardingDone)}});
      break;
    case 8:
      SetPassed(n, {{1, SUPPORT_FLAG(isLevel_1_OnboardingInWaffleStreetDone)},
                    {5, SUPPORT_FLAG(isLevel_5_OnboardingInWaffleStreetDone)},
                    {15, SUPPORT_FLAG(isLevel_15_OnboardingInWaffleStreetDone)},
                    {25, SUPPORT_FLAG(isLevel_25_OnboardingInWaffleStreetDone)}});
      break;
    case 16:
      // Three flags belong to the first completed level and are set together; the later ones
      // follow at 8, 15 and 19.
      SetPassed(n, {{1, SUPPORT_FLAG(isTacoStreetLevel1ChipsOnBoardingDone)},
                    {1, SUPPORT_FLAG(isTacoStreetLevel1TacoOnBoardingDone)},
                    {1, SUPPORT_FLAG(tacoSecondCustomerCame)},
                    {8, SUPPORT_FLAG(tacoLevel7OnBoardingDone)},
                    {15, SUPPORT_FLAG(isTacoStreetLevel14MexicanRiceOnBoardingDone)},
                    {19, SUPPORT_FLAG(tacoLevel18OnBoardingDone)}});
      break;
    case 17:
      SetPassed(n, {{2, SUPPORT_FLAG(TandoorStreetNaanOnboardingDone)},
                    {10, SUPPORT_FLAG(TandoorStreetTandoorOnboardingDone)}});
      break;
    default:
      break;
  }
}

}  // namespace

// Takes the level that has been reached, not the number completed, so a caller holding a completed
// count adds one first. A street outside the table passes through without effect.
void UnlockStreetItems(int cityID, int level) {
  if (cityID == 1) {
    // The olive lesson is playing if the olives open while a level runs.
    const std::optional<int> olives = streetkitchen::StreetLevels{1}.IngredientUnlock(4);
    const MenuSystem* menu = MenuSystem::instance();
    // All of these must hold: the olives are open at this level, their step is not done, and a
    // menu exists and shows a running level. A restore made from a map screen therefore does not
    // start the lesson.
    if (streetkitchen::StreetLevels::Reached(level, olives) && !Global::isPizzaBakeWithOliveOnBoardingDone() && menu &&
        menu->CurrentStateID() == StateID::InGameState)
      contracts::Get<contracts::Tutorial>().set_onBoardingPlaying(true);
  }
  RunRules(cityID, level, StreetRules(cityID));
}

// Here levelNo is the number of completed levels. The flags tied to the player level come first
// and do not depend on the street, so they are set even when cityID is out of range.
void UnlockItemsAccordingToLevelProgressionPerCity(int cityID, int levelNo) {
  const int playerLevel = PlayerExperience::PL();
  // Player level 7 and above passes this test and the next one, so it gets both groups of flags.
  if (playerLevel > 6)
    SetAll({SUPPORT_FLAG(isCruiseRoyaleOnBoardingDone), SUPPORT_FLAG(isExteriorUpgradeOnBoardingDone),
            SUPPORT_FLAG(isMissionOnBoardingDone)});
  // Marks the opening lessons and the demo level as done from player level 2 on. For street 0 this
  // also decides the later demo check in FirstStreetTiers, which finds the demo completed and does
  // not open it.
  if (playerLevel > 1) {
    SetAll({SUPPORT_FLAG(isPastaOnBoardingDone), SUPPORT_FLAG(isCoffeeOnBoardingDone)});
    ServerDataHandler::set_OpenDemoLevel(false);
    SetAll({SUPPORT_FLAG(IsDemoLevelCompleted), SUPPORT_FLAG(isWelcomingOnBoardingDone),
            SUPPORT_FLAG(isLetsStartCookingOnBoardingDone), SUPPORT_FLAG(isAchievementOnBoardingDone),
            SUPPORT_FLAG(canEnableDailyQuestIcon), SUPPORT_FLAG(isStatUpgradeInfoOnBoardingDone),
            SUPPORT_FLAG(isStatEarningInfoOnBoardingDone), SUPPORT_FLAG(isLevelUpOnBoardingDone)});
    // Looks at the street held in Global::cityID, which need not be the one passed in as cityID.
    if (BoughtProduct(Global::cityID, 0) > 0) Global::set_isUpgradeScreenOnBoardingDone(true);
  }
  // The first street is number 0, so a restore of that street alone does not mark the city unlock
  // lesson as done.
  if (cityID > 0) Global::set_IsCityUnlockOnBoardingDone(true);
  // Ends the pass for a street the table does not hold, before any step or rule uses the number.
  if (cityID < 0 || cityID > 20) return;
  TutorialStepsBefore(cityID, levelNo);
  // One is added because the next level is open once levelNo levels are completed: with 4
  // completed, items that open at level 5 are unlocked now.
  UnlockStreetItems(cityID, levelNo + 1);
  TutorialStepsAfter(cityID, levelNo);
}

}  // namespace social::support
