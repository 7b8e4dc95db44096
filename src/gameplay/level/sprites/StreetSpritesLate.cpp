// The binding lists of streets 11 to 20 and of the festival street (24).
// Streets 21 to 23 bind nothing. Most loops here run over a fixed count of
// levels rather than a table's length; the donut street looks every name up
// with the guarded lookup.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "gameplay/level/sprites/BrazilKitchenManagerSprites.h"
#include "gameplay/level/sprites/DonutStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/FishAndChipsKitchenManagerSprites.h"
#include "gameplay/level/sprites/PopcornKitchenManagerSprites.h"
#include "gameplay/level/sprites/RVFCaribbeanKitchenManagerSprites.h"
#include "gameplay/level/sprites/RamenStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpaceStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpriteBinderDetail.h"
#include "gameplay/level/sprites/TacoKitchenManagerSprites.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"

namespace spritebinding {

// Expands to one b.At call and takes b and i from the place of use, so it works only where a
// Binder named b and a loop index named i are in scope. The third argument of At is that one index
// for both the sprite array and the name table: with i = 2, slot 2 is paired with name 2. The
// field is also passed as text, so renaming a field changes that text too.
#define BIND_AT(holder, field, names) b.At((holder).field, (names), i, #field)

namespace {

// Product indices whose stored level picks the tray's dessert picture.
constexpr int kCherryTart = 2, kBlackForest = 2, kTresLeches = 4, kTessaractChurros = 2, kRamenMochi = 0, kTacoFlan = 0,
              kTandoorHalwa = 0, kPapayaCream = 2, kCaramelPopcornBrownie = 3, kCheesecakeBars = 2;
// The first ingredient, whose level completes the naan appetizer's names.
constexpr int kFirstIngredient = 0;
// Levels of the fixed-count loops.
constexpr size_t kLevels = 4;
// Dessert art is mostly bound at indices 0, 1 and 2, one fewer than the kitchen art, which runs 0
// to 3 under kLevels. Raising either constant lengthens each loop that uses it, so the arrays and
// name tables of all those streets must grow with it.
constexpr size_t kDessertLevels = 3;
// Three pans times four levels gives indices 0 to 11 in the single flat pan array of street 14.
constexpr size_t kSpaceFryingPans = 12;

}  // namespace

// Looks up the kitchen, the crumpet pan and the deep fryer first, then starts the swap and binds.
// The pan and the fryer are handled inside the kitchen's loop, so without a kitchen neither of
// them gets its art, while the drinks are still bound.
void BindStreet11(Binder& b) {
  using K = FishAndChipsKitchenManagerSprites;
  using C = CrumpetPanmakerSprites;
  using F = HandCutChipsFryerSprites;
  auto* k = b.Find<K>("fish-and-chips kitchen (FishAndChipsKitchenManager)");
  auto* pan = b.Find<C>("crumpet pan (CrumpetPanmaker)");
  auto* chips = b.Find<F>("deep fryer (HandCutChipsFryer)");
  b.StartSpriteSwap(11);
  if (k) {
    // The number of frying pan sprites decides how many levels are bound for every list in this
    // loop. With four pans, indices 0 to 3 are visited, and a fifth plate sprite would keep its
    // old picture. With no pans, the crumpet pan and the deep fryer are skipped as well.
    for (size_t i = 0; i < k->fryingPanSprites.size(); ++i) {
      BIND_AT(*k, fryingPanSprites, K::fryingPanSpritesName);
      BIND_AT(*k, ketchupDeliverySprite, K::ketchupDeliverySpriteName);
      BIND_AT(*k, codCookedSprites, K::codCookedSpritesName);
      BIND_AT(*k, plateSprites, K::plateSpritesName);
      BIND_AT(*k, mustaredDeliverySprites, K::mustaredDeliverySpritesName);
      BIND_AT(*k, mushyBeansDeliverySprites, K::mushyBeansDeliverySpritesName);
      BIND_AT(*k, ciderDeliverySprites, K::ciderDeliverySpritesName);
      BIND_AT(*k, ketchupSprite, K::ketchupSpriteName);
      BIND_AT(*k, mustaredSprites, K::mustaredSpritesName);
      // The pan may be null even when the kitchen was found, so it has its own test. Its tables
      // are indexed by the kitchen's i and therefore need an entry for each frying pan level.
      if (pan) {
        BIND_AT(*pan, crumpetPanSprite, C::crumpetPanSpriteName);
        BIND_AT(*pan, crumpetSprite, C::crumpetSpriteName);
      }
      if (chips) {
        BIND_AT(*chips, handCutChipsSprite, F::handCutChipsSpriteName);
        BIND_AT(*chips, deepFryerOffSprite, F::deepFryerOffSpriteName);
        BIND_AT(*chips, deepFryerOnSprite, F::deepFryerOnSpriteName);
      }
    }
  }
  // Stands outside the kitchen test on purpose of scope: the dispenser comes from the binder, not
  // from the kitchen, so the drinks are bound even when the kitchen was not found.
  b.AllColaRecords(b.drinks());
  if (k) {
    // The delivery array shows the current level's tart in every element.
    std::string tart;
    // The string is filled through the last argument and is used only when the call returns true.
    // On a false result both the tray and the delivery array are left untouched, so neither is
    // given an empty name.
    if (b.NameAtLevel(K::cherryTratDeliverySpriteName, b.ProductLevel(kCherryTart), "cherryTratDeliverySpriteName",
                      tart)) {
      // The piece index is ignored, which gives all pieces of the tray one and the same name. The
      // lambda holds a reference to the local string, so it must not be kept beyond this block.
      b.TrayPieces([&tart](size_t) { return tart; });
      b.Fill(k->cherryTratDeliverySprite, tart);
    }
    // Each batter record carries its own name lists, unlike the kitchen's tables, which belong to
    // the class. The loop takes the records by reference so that the sprites are set in the
    // kitchen's own list and not in a copy.
    for (Beerbatter& batter : k->beerbatter) {
      // The plain batter and the batter with cod each run over their own sprite array, because the
      // two may differ in length. The index is j here, so At is called directly; BIND_AT would
      // look for i.
      for (size_t j = 0; j < batter.beerbatterSprite.size(); ++j)
        b.At(batter.beerbatterSprite, batter.beerbatterSpriteName, j, "beerbatterSprite");
      for (size_t j = 0; j < batter.beerbatterSpriteWithCod.size(); ++j)
        b.At(batter.beerbatterSpriteWithCod, batter.beerbatterSpriteWithCodName, j, "beerbatterSpriteWithCod");
    }
    b.One(k->crumpetShadow, K::crumpetShadowName);
    b.One(k->ciderShadow, K::ciderShadowName);
    b.One(k->CodOnPlateShadow, K::codOnPlateShadowName);
    b.One(k->ciderShadowCallout, K::ciderShadowNameCallout);
    b.One(k->cherryTartShadow, K::cherryTartShadowName);
    // Combination records are handed over whole and by reference, with no level index, since each
    // one is bound as a unit.
    for (auto& record : k->fryingPanCodCombination) b.Combination(record);
  }
}

// Apart from starting the swap, everything here hangs on the kitchen. Single plates come first,
// then the lists by level, the dessert deliveries and finally the pan combinations.
void BindStreet12(Binder& b) {
  using K = AlpineKitchenManagerSprites;
  auto* k = b.Find<K>("alpine kitchen (AlpineKitchenManager)");
  b.StartSpriteSwap(12);
  // Comes after StartSpriteSwap, so the swap is started even without a kitchen. All code below
  // reads k without a further test.
  if (!k) return;
  b.One(k->potatoSkinsPlateSprite, K::potatoSkinsPlateSpriteName);
  b.One(k->fonduePlateSprite, K::fonduePlateSpriteName);
  std::string cakeBase;
  // The cake name is worked out once, ahead of the loop, because it depends on the product's level
  // and not on i. The tray is tested first, so without one the level and the name are not looked
  // up at all. The flag records whether cakeBase may be used.
  const bool hasCakeBase = b.tray() && b.NameAtLevel(K::blackForestCakeSpriteName, b.ProductLevel(kBlackForest),
                                                     "blackForestCakeSpriteName", cakeBase);
  // The plate count sets the range for all lists in this loop, from pans to sauces. Adding a plate
  // level means adding an entry to each of these name tables, and lists longer than the plates
  // keep their remaining sprites unbound.
  for (size_t i = 0; i < k->plateSprites.size(); ++i) {
    BIND_AT(*k, plateSprites, K::plateSpritesName);
    BIND_AT(*k, potatoDeliverySprites, K::potatoDeliverySpritesName);
    BIND_AT(*k, fryingPanSprites, K::fryingPanSpritesName);
    BIND_AT(*k, pretzelBunTopDeliverySprite, K::pretzelBunTopDeliverySpriteName);
    BIND_AT(*k, pretzelBunBottomDeliverySprite, K::pretzelBunBottomDeliverySpriteName);
    BIND_AT(*k, rostiDeliverySprite, K::rostiDeliverySpriteName);
    BIND_AT(*k, ketchupDeliverySprite, K::ketchupDeliverySpriteName);
    BIND_AT(*k, mustardSauceDeliverySprite, K::mustardSauceDeliverySpriteName);
    BIND_AT(*k, currySauceDeliverySprite, K::currySauceDeliverySpriteName);
    BIND_AT(*k, ketchupOnTraySprite, K::ketchupOnTraySpriteName);
    BIND_AT(*k, mustardSauceOnTraySprite, K::mustardSauceOnTraySpriteName);
    BIND_AT(*k, currySauceOnTraySprite, K::currySauceOnTraySpriteName);
    BIND_AT(*k, sauerkrautDeliverySprite, K::sauerkrautDeliverySpriteName);
    BIND_AT(*k, sauerkrautSpoonDeliverySprite, K::sauerkrautSpoonDeliverySpriteName);
    BIND_AT(*k, susageDeliverySprite, K::susageDeliverySpriteName);
    BIND_AT(*k, chocolateFondueDeliverySprite, K::chocolateFondueDeliverySpriteName);
    BIND_AT(*k, rostiPanSprites, K::rostiPanSpritesName);
    BIND_AT(*k, sausageRawSprite, K::sausageRawSpriteName);
    BIND_AT(*k, sausagePanSprite, K::sausagePanSpriteName);
    BIND_AT(*k, sausageMakerSprite, K::sausageMakerSpriteName);
    BIND_AT(*k, tableTopSprite, K::tableTopSpriteName);
    BIND_AT(*k, plateStackSprite, K::plateStackSpriteName);
    BIND_AT(*k, rostiPanSprite, K::rostiPanSpriteName);
    BIND_AT(*k, sausageSprite, K::sausageSpriteName);
    BIND_AT(*k, pretzelBunTopSprite, K::pretzelBunTopSpriteName);
    BIND_AT(*k, pretzelBunBottomSprite, K::pretzelBunBottomSpriteName);
    BIND_AT(*k, potatoSkinsSprite, K::potatoSkinsSpriteName);
    BIND_AT(*k, ketchupSprite, K::ketchupSpriteName);
    BIND_AT(*k, schorleSprite, K::schorleSpriteName);
    BIND_AT(*k, mustardSprite, K::mustardSpriteName);
    BIND_AT(*k, sauerkrautSprite, K::sauerkrautSpriteName);
    BIND_AT(*k, rostiSprite, K::rostiSpriteName);
    BIND_AT(*k, cheeseSprite, K::cheeseSpriteName);
    BIND_AT(*k, cheeseDeliverySprite, K::cheeseDeliverySpriteName);
    BIND_AT(*k, currySauceSprite, K::currySauceSpriteName);
    BIND_AT(*k, fondueSprite, K::fondueSpriteName);
    // Each pass sets the same pieces again; with no plates the tray is left as it is.
    if (hasCakeBase) b.TrayPieces([&cakeBase](size_t r) { return cakeBase + std::to_string(r); });
  }
  // The cake delivery pictures have their own loop because they cover three levels whatever the
  // number of plates.
  for (size_t i = 0; i < kDessertLevels; ++i) BIND_AT(*k, blackForestDeliverySprite, K::blackForestDeliverySpriteName);
  // Sausage and rosti combinations are two separate lists, each walked to its own end, so they
  // need not be equally long.
  for (auto& record : k->fryingPanSausageCombination) b.Combination(record);
  for (auto& record : k->fryingPanRostiCombination) b.Combination(record);
}

// The order matters most in this function: the Fresca dispensers are set apart first, then the
// swap starts, then the main drinks are fetched. The fryer and the main dispenser are bound with
// or without a kitchen, while the Frescas are reached through the kitchen and need it.
void BindStreet13(Binder& b) {
  using K = TapasKitchenManagerSprites;
  auto* k = b.Find<K>("tapas kitchen (TapasKitchenManager)");
  if (k) {
    // Must come before drinks(false) is asked for the main dispenser further down. The four
    // Frescas are dispensers of the same type, so without this step one of them could be taken for
    // the main one.
    b.ExcludeFromMainDrinks({k->cucumberFrescaManager.get(), k->pineappleFrescaManager.get(),
                             k->tamarindFrescaManager.get(), k->watermelonFrescaManager.get()});
  }
  b.StartSpriteSwap(13);
  if (k) {
    // Plates set the range for the food lists here. The frying pans are left out because they are
    // counted by their own name table in the next loop.
    for (size_t i = 0; i < k->plateSprites.size(); ++i) {
      BIND_AT(*k, plateSprites, K::plateSpritesNames);
      BIND_AT(*k, plateSpritesLeft, K::plateSpritesLeftNames);
      BIND_AT(*k, foodWarmerSprites, K::foodWarmerSpritesNames);
      BIND_AT(*k, calamariSprites, K::calamariSpritesNames);
      BIND_AT(*k, padronPepperSprites, K::padronPepperSpritesNames);
      BIND_AT(*k, patatasBravasSprites, K::patatasBravasSpritesNames);
      BIND_AT(*k, chorizoSprites, K::chorizoSpritesNames);
      BIND_AT(*k, lemonSliceSprites, K::lemonSliceSpritesNames);
      BIND_AT(*k, chilliAioliSprites, K::chilliAioliSpritesNames);
      BIND_AT(*k, croquetteSprites, K::croquetteSpritesNames);
      BIND_AT(*k, bechamelSauceSprites, K::bechamelSauceSpritesNames);
      BIND_AT(*k, marinatedOliveSprites, K::marinatedOliveSpritesNames);
    }
    // Runs over the length of the name table, not of the sprite array, so the number of pans bound
    // is independent of the number of plates.
    for (size_t i = 0; i < K::fryingPanSpritesNames.size(); ++i)
      BIND_AT(*k, fryingPanSprites, K::fryingPanSpritesNames);
    std::string cakeBase;
    // Without a tray the condition stops before the level is read, and the cake name stays unused.
    if (b.tray() &&
        b.NameAtLevel(K::tresLechesCakeSpriteName, b.ProductLevel(kTresLeches), "tresLechesCakeSpriteName", cakeBase)) {
      // The piece number is appended to the level's name, so each piece shows its own part of the
      // cake. A base of "cake_" would give "cake_0" for the first piece and "cake_1" for the
      // second.
      b.TrayPieces([&cakeBase](size_t r) { return cakeBase + std::to_string(r); });
    }
    for (size_t i = 0; i < kDessertLevels; ++i)
      BIND_AT(*k, tresLechesCakeDeliverySprite, K::tresLechesCakeDeliverySpriteNames);
  }
  // The four Frescas are dispensers of their own; a main one besides them
  // is bound when the scene has it.
  BeverageManagerSprites* drinks = b.drinks(false);
  // Declared outside both loops because the second one continues where the first stopped. With
  // three appetizer levels and four cola sprites, the first loop handles records 0 to 2 and the
  // second handles record 3. Without a fryer it stays 0, and the second loop covers all the
  // records.
  size_t bound = 0;
  if (PotatoWedgesManagerSprites* fryer = b.fryer()) {
    // One index drives the cola record, the fryer's images and the appetizer, so level n of all
    // three is bound in the same pass. The appetizer levels set the count.
    for (; bound < fryer->appetizerUpgrade.size(); ++bound) {
      b.ColaRecord(drinks, bound);
      b.FryerImagesAt(fryer, bound);
      b.AppetizerAt(fryer, bound);
    }
  }
  // The main dispenser is optional on this street, so a null pointer is an ordinary case and the
  // remaining records are simply skipped.
  if (drinks) {
    for (size_t i = bound; i < drinks->colaSprites.size(); ++i) b.ColaRecord(drinks, i);
  }
  // What follows reads the Frescas and the combinations from the kitchen. The return is placed
  // this late so that the fryer and the main dispenser are bound before it.
  if (!k) return;
  // Each Fresca dispenser array is walked by its own size, so one flavour can have more or fewer
  // sprites than the others.
  for (size_t i = 0; i < k->cucumberFreskaDispenserSprite.size(); ++i)
    BIND_AT(*k, cucumberFreskaDispenserSprite, K::cucumberFreskaDispenserSpriteName);
  for (size_t i = 0; i < k->pineappleFreskaDispenserSprite.size(); ++i)
    BIND_AT(*k, pineappleFreskaDispenserSprite, K::pineappleFreskaDispenserSpriteName);
  for (size_t i = 0; i < k->tamarindFreskaDispenserSprite.size(); ++i)
    BIND_AT(*k, tamarindFreskaDispenserSprite, K::tamarindFreskaDispenserSpriteName);
  for (size_t i = 0; i < k->WatermelonFreskaDispenserSprite.size(); ++i)
    BIND_AT(*k, WatermelonFreskaDispenserSprite, K::WatermelonDispenserSpriteName);
  // Holds pointers to the kitchen's references, so no reference is copied and the loop can still
  // see which of them is empty.
  const engine::Ref<BeverageManagerSprites>* frescas[] = {&k->cucumberFrescaManager, &k->pineappleFrescaManager,
                                                          &k->tamarindFrescaManager, &k->watermelonFrescaManager};
  for (const auto* fresca : frescas) {
    // An empty reference is reported and skipped, and the other flavours are still bound. The test
    // has to come before get() is passed on below.
    if (!*fresca) {
      b.MissingComponent("fresca dispenser of the tapas kitchen");
      continue;
    }
    b.AllColaRecords(fresca->get());
  }
  // The braces hold pointers to the four lists, so the records are bound in place and not in
  // copies. The list is deduced from its elements, so a further entry must be of the same type as
  // these.
  for (auto* combos : {&k->fryingPanCalamariCombination, &k->fryingPanPadronPepperCombination,
                       &k->fryingPanPatatasBravasCombination, &k->fryingPanChickenChorizoCombination}) {
    for (auto& record : *combos) b.Combination(record);
  }
}

// The name tables are read through the kitchen object here, so even the table lengths need a
// kitchen. Later calls set the dessert levels and then the tray, and only the first of these two
// runs without a kitchen.
void BindStreet14(Binder& b) {
  auto* k = b.Find<SpaceStreetKitchenManagerSprites>("space-street kitchen (SpaceStreetKitchenManager)");
  b.StartSpriteSwap(14);
  if (k) {
    b.One(k->shadowGlassSprites, k->shadowGlassSpritesName);
    b.One(k->churrosShadowSprites, k->churrosShadowSpritesName);
    // Follows the table's length, so food warmers beyond the fourth are reached too. The level
    // loop below binds indices 0 to 3 once more with the same names.
    for (size_t i = 0; i < k->foodWarmerSpritesNames.size(); ++i)
      BIND_AT(*k, foodWarmerSprites, k->foodWarmerSpritesNames);
    // The star steak list leads, and the other two are bound alongside it as far as they go. With
    // twelve steak records and eight burrito records, burritos 0 to 7 are bound and the passes 8
    // to 11 skip them. Records beyond the length of the steak list are not reached.
    for (size_t h = 0; h < k->fryingPanStarSteakCombination.size(); ++h) {
      b.Combination(k->fryingPanStarSteakCombination[h]);
      if (h < k->fryingPanAstroBurritoCombination.size()) b.Combination(k->fryingPanAstroBurritoCombination[h]);
      if (h < k->fryingPanGrilledSpaceCrabCombination.size()) b.Combination(k->fryingPanGrilledSpaceCrabCombination[h]);
    }
    // Twelve pans whatever the table's length: three pans at four levels.
    for (size_t i = 0; i < kSpaceFryingPans; ++i) BIND_AT(*k, fryingPanSprites, k->fryingPanSpritesNames);
    // The churros have three delivery pictures, so they are kept out of the four-level loop below.
    for (size_t i = 0; i < kDessertLevels; ++i)
      BIND_AT(*k, tessaractChurrosDeliverySprite, k->tessaractChurrosDeliverySpriteNames);
    for (size_t i = 0; i < kLevels; ++i) {
      BIND_AT(*k, spaceKababDelivarySprite, k->spaceKababDelivarySpriteNames);
      BIND_AT(*k, neutronZingDeliverySprite, k->neutronZingDeliverySpriteNames);
      BIND_AT(*k, spacePlateSprites, k->spacePlateSpritesNames);
      BIND_AT(*k, starSteakSprites, k->starSteakSpritesNames);
      BIND_AT(*k, GrilledSpaceCrabSprites, k->GrilledSpaceCrabSpritesNames);
      BIND_AT(*k, astroBurritoSprites, k->astroBurritoSpritesNames);
      BIND_AT(*k, ranceSauceSprites, k->ranceSauceSpritesNames);
      BIND_AT(*k, spaceSaladSprites, k->spaceSaladSpritesNames);
      BIND_AT(*k, whiteRiceWithChopStickSprites, k->whiteRiceWithChopStickSpritesNames);
      BIND_AT(*k, foodWarmerSprites, k->foodWarmerSpritesNames);
      BIND_AT(*k, plate_M, k->plate_M_SpriteName);
      BIND_AT(*k, plate_L, k->plate_L_SpriteName);
      BIND_AT(*k, plate_R, k->plate_R_SpriteName);
      // Called once for each level, as the last step of the pass. It sits inside the kitchen test,
      // so without a kitchen the appliance sets are left alone.
      b.ApplianceSet(i);
    }
  }
  // Needs no kitchen, unlike the tray call after it, which takes its names from the kitchen's
  // churros table.
  b.DessertLevelSprites();
  if (k)
    b.TrayAtLevel(k->tessaractChurrosDeliverySpriteNames, kTessaractChurros, "tessaractChurrosDeliverySpriteNames");
}

// Binds the kitchen's lists, then the dessert levels, and then the parts that need the kitchen
// again. The dessert step stands between the two kitchen parts and is the only binding that also
// runs without a kitchen.
void BindStreet15(Binder& b) {
  auto* k = b.Find<RamenStreetKitchenManagerSprites>("ramen kitchen (RamenStreetKitchenManager)");
  b.StartSpriteSwap(15);
  if (k) {
    // A fixed four passes, independent of the arrays, so each list named here is expected to have
    // entries 0 to 3.
    for (size_t i = 0; i < kLevels; ++i) {
      BIND_AT(*k, kombuchaTeaDeliverySprite, k->kombuchaTeaDeliverySpriteName);
      BIND_AT(*k, chocolateSticksDeliverySprite, k->chocolateSticksDeliverySpriteName);
      BIND_AT(*k, kawaiiPlushiesDeliverySprite, k->kawaiiPlushiesDeliverySpriteName);
      BIND_AT(*k, japaneseFanDeliverySprite, k->japaneseFanDeliverySpriteName);
      BIND_AT(*k, kitsuneMaskDeliverySprite, k->kitsuneMaskDeliverySpriteName);
      BIND_AT(*k, ramenPotSprites, k->ramenPotSpritesName);
      BIND_AT(*k, ramenPotLeftSprites, k->ramenPotLeftSpritesName);
      BIND_AT(*k, brothPotStackSprites, k->brothPotStackSpritesName);
      BIND_AT(*k, plateSprites, k->plateSpritesName);
      BIND_AT(*k, noodlesSpritesRaw, k->noodlesSpritesRawName);
      BIND_AT(*k, noodlesSpritesCooked, k->noodlesSpritesCookedName);
      BIND_AT(*k, noodlesSpritesBurnt, k->noodlesSpritesBurntName);
      BIND_AT(*k, onigiriSprites, k->onigiriSpritesName);
      BIND_AT(*k, eggRollsSprites, k->eggRollsSpritesName);
      BIND_AT(*k, boiledEggSprites, k->boiledEggSpritesName);
      BIND_AT(*k, noriSprites, k->noriSpritesName);
      BIND_AT(*k, noriSpritesFortakoyaki, k->noriSpritesFortakoyakiName);
      BIND_AT(*k, gyozaSprites, k->gyozaSpritesName);
      BIND_AT(*k, katsuSprites, k->katsuSpritesName);
      BIND_AT(*k, katsuSpritesOnRamen, k->katsuSpritesOnRamenName);
      BIND_AT(*k, katsuSpritesOnTray, k->katsuSpritesOnTrayName);
      BIND_AT(*k, soySauceSprites, k->soySauceSpritesName);
      BIND_AT(*k, takoyakiSprites, k->takoyakiSpritesName);
      BIND_AT(*k, ramenBowlSoupSprites, k->ramenBowlSoupSpritesName);
      BIND_AT(*k, TraySprite, k->TraySpriteName);
      BIND_AT(*k, TraySpriteRight, k->TraySpriteRightName);
      BIND_AT(*k, noriSpritesForRamen, k->noriSpritesNameForRamen);
      BIND_AT(*k, boiledEggSpritesOnRamen, k->boiledEggSpritesOnRamenName);
    }
  }
  SpecialItem2Sprites* tray = b.tray();
  // All pieces of one level get the name stored in that level's record, as the piece index is
  // ignored. The lambda reads the tray and the level record without any test, so it relies on
  // being called with a tray present and a level inside the table.
  b.DessertLevelSpritesByPiece(static_cast<int>(kDessertLevels), [tray](size_t level, size_t) {
    return tray->specialItem2UpgradeSprites.specialItem2Upgrade[level].spriteName;
  });
  // Unlike on street 11, the drinks come after this return, so here they are bound only when the
  // kitchen was found.
  if (!k) return;
  // The level of product 0 chooses which of the mochi delivery names the tray shows.
  b.TrayAtLevel(k->mochiDeliverySpriteName, kRamenMochi, "mochiDeliverySpriteName");
  // The takoyaki plate is the list that is new here, with three levels. The nori, gyoza and
  // kombucha deliveries were already bound at indices 0 to 3 above and get the same names again
  // for 0 to 2.
  for (size_t i = 0; i < kDessertLevels; ++i) {
    BIND_AT(*k, TakoyakiPlateSprite, k->TakoyakiPlateSpriteName);
    BIND_AT(*k, noriSpritesFortakoyaki, k->noriSpritesFortakoyakiName);
    BIND_AT(*k, gyozaSprites, k->gyozaSpritesName);
    BIND_AT(*k, kombuchaTeaDeliverySprite, k->kombuchaTeaDeliverySpriteName);
  }
  // The dispenser has its own sprite count and is therefore not tied to the four levels.
  for (size_t i = 0; i < k->kombuchaTeaDispenserSprite.size(); ++i)
    BIND_AT(*k, kombuchaTeaDispenserSprite, k->kombuchaTeaDispenserSpriteName);
  b.AllColaRecords(b.drinks());
  // This kitchen has two appetizer fryers, so both are taken from its own references and not from
  // the binder's single fryer().
  PotatoWedgesManagerSprites* gyoza = k->gyozaManager.get();
  PotatoWedgesManagerSprites* takoyaki = k->takoyakiManager.get();
  // Reported ahead of the level loop, so a missing fryer is named here once and not once for each
  // of the four levels. One missing fryer does not keep the other from being bound.
  if (!gyoza) b.MissingComponent("gyoza fryer of the ramen kitchen");
  if (!takoyaki) b.MissingComponent("takoyaki fryer of the ramen kitchen");
  for (size_t i = 0; i < kLevels; ++i) {
    b.AppetizerAt(gyoza, i);
    b.AppetizerAt(takoyaki, i);
  }
  b.One(k->kombuchaTeaShadowSprite, k->kombuchaTeaShadowSpriteName);
}

// On this street a sprite and its name sit together in one record, so most binding goes through a
// local helper and not through BIND_AT. The flan needs both the kitchen and the tray, because its
// names are put together from the two.
void BindStreet16(Binder& b) {
  auto* k = b.Find<TacoKitchenManagerSprites>("taco kitchen (TacoKitchenManager)");
  b.StartSpriteSwap(16);
  // Binds entry i of a list from the name stored in the same entry. The list is taken by reference
  // so that the kitchen's own record is changed. A short list costs only its own entry: with three
  // entries and i = 3 the error names the field and index 3, and the caller goes on to the next
  // list.
  auto details = [&b](std::vector<SpriteDetails>& list, size_t i, const char* field) {
    if (i >= list.size()) {
      b.Error(std::string(field) + " has no entry " + std::to_string(i));
      return;
    }
    b.One(list[i].sprite, list[i].spriteName);
  };
  if (k) {
    // The burnt taco pictures are single records without levels, so they are bound directly and
    // stay outside the loops.
    b.One(k->ingredient_TacoBurnedInBowlTaco_SpriteDetails.sprite,
          k->ingredient_TacoBurnedInBowlTaco_SpriteDetails.spriteName);
    b.One(k->bowlTacoBurnedPickerImg.sprite, k->bowlTacoBurnedPickerImg.spriteName);
    b.One(k->ingredient_TacoBurnedInHardShellTaco_SpriteDetails.sprite,
          k->ingredient_TacoBurnedInHardShellTaco_SpriteDetails.spriteName);
// Passes the list and its name as text to the helper above. It needs k, i and details in scope and
// reads k unguarded, which is why it is defined inside the kitchen test and removed at the end of
// that block.
#define DETAILS(field) details(k->field, i, #field)
    for (size_t i = 0; i < kLevels; ++i) {
      DETAILS(tabletop_PlateChunk_SpriteDetails);
      DETAILS(tabletop_Plate_SpriteDetails);
      DETAILS(chips_Plate_SpriteDetails);
      DETAILS(ingredient_PlainTortilla_SpriteDetails);
      DETAILS(ingredient_Guacamole_SpriteDetails);
      DETAILS(ingredient_Cheese_SpriteDetails);
      DETAILS(ingredient_Salsa_SpriteDetails);
      DETAILS(ingredient_RefriedBeans_SpriteDetails);
      DETAILS(ingredient_Plate_SpriteDetails);
      DETAILS(ingredient_HardShellTaco_SpriteDetails);
      DETAILS(ingredient_BowlTaco_SpriteDetails);
      DETAILS(ingredient_Empadana_SpriteDetails);
      DETAILS(ingredient_Chips_SpriteDetails);
      DETAILS(ingredient_MexicanRice_SpriteDetails);
      DETAILS(hardShellTaco_UnCook_SpriteDetails);
      DETAILS(bowlTaco_UnCook_SpriteDetails);
      DETAILS(hardShellTaco_Cook_SpriteDetails);
      DETAILS(bowlTaco_Cook_SpriteDetails);
      DETAILS(appliance_HardShellTacoMaker_SpriteDetails);
      DETAILS(appliance_HardShellTacoMaker_FrontLayer_SpriteDetails);
      DETAILS(appliance_BowlTacoMaker_Open_SpriteDetails);
      DETAILS(appliance_BowlTacoMaker_Close_SpriteDetails);
      DETAILS(appliance_MexicanRiceMaker_Open_SpriteDetails);
      DETAILS(appliance_MexicanRiceMaker_Close_SpriteDetails);
      DETAILS(appliance_ChipsMaker_SpriteDetails);
      DETAILS(appliance_EmpanadaOven_Open_SpriteDetails);
      DETAILS(appliance_EmpanadaOven_Close_SpriteDetails);
      DETAILS(appliance_Empanada_Plate_SpriteDetails);
      DETAILS(customer_Guacamole_SpriteDetails);
      DETAILS(customer_Cheese_SpriteDetails);
      DETAILS(customer_Salsa_SpriteDetails);
      DETAILS(customer_RefriedBeans_SpriteDetails);
      DETAILS(customer_Plate_SpriteDetails);
      DETAILS(customer_MexicanRice_SpriteDetails);
      // The cheese picker shows the customer's cheese picture; its own name is not used.
      if (i < k->cheesePicker.size() && i < k->customer_Cheese_SpriteDetails.size()) {
        b.One(k->cheesePicker[i].sprite, k->customer_Cheese_SpriteDetails[i].spriteName);
      } else {
        b.Error("cheesePicker or customer_Cheese_SpriteDetails has no entry " + std::to_string(i));
      }
      DETAILS(tortillaPicker);
      DETAILS(ingredient_TacoRawInHardShellTaco_SpriteDetails);
      DETAILS(ingredient_TacoCookedInHardShellTaco_SpriteDetails);
      DETAILS(ingredient_TacoCookedInBowlTaco_SpriteDetails);
      DETAILS(ingredient_TacoRawInBowlTaco_SpriteDetails);
    }
    // The flan pictures, both as product and as served to the customer, have three levels and so
    // get a shorter loop.
    for (size_t i = 0; i < kDessertLevels; ++i) {
      DETAILS(product_FlanCaramel_SpriteDetails);
      DETAILS(customer_FlanCake_SpriteDetails);
    }
#undef DETAILS
  }
  SpecialItem2Sprites* tray = b.tray();
  // The tray supplies the level names and the number of pieces, and the kitchen supplies the
  // ending for each piece. Neither is enough alone.
  if (!k || !tray) return;
  const auto& sequence = k->flanCakeUpgradeSpriteSequence;
  auto& levels = tray->specialItem2UpgradeSprites.specialItem2Upgrade;
  // Both lambdas below index the sequence without a check, so it must have at least one ending for
  // each tray piece. With six pieces and five endings, piece 5 would read past the end. The return
  // therefore skips the level sprites as well as the tray. A longer sequence is fine, as its extra
  // endings go unused.
  if (sequence.size() < tray->specialItem2SpriteRenderer.size()) {
    b.Error("flanCakeUpgradeSpriteSequence is shorter than the dessert tray; the flan is not bound");
    return;
  }
  // The name is the level's base followed by the piece's ending, so a base "flan1" and an ending
  // "_b" would give "flan1_b".
  b.DessertLevelSpritesByPiece(static_cast<int>(kDessertLevels), [&levels, &sequence](size_t level, size_t j) {
    return levels[level].spriteName + sequence[j];
  });
  const int level = b.ProductLevel(kTacoFlan);
  // Negative values are caught first, so the cast to an unsigned type is made only for zero and
  // above. With three levels, 0 to 2 pass, while -1 and 3 are reported and leave the tray's pieces
  // as they are.
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) {
    b.Error("level " + std::to_string(level) + " is outside the dessert tray's levels");
    return;
  }
  const std::string base = levels[static_cast<size_t>(level)].spriteName;
  // Uses the same base and ending as the level sprites above, so the tray shows the same names as
  // the entry for the current level.
  b.TrayPieces([&base, &sequence](size_t j) { return base + sequence[j]; });
}

// Kitchen, dessert tray, drinks and fryer are bound in turn, each with its own null test, so one
// that is missing does not stop the others. The naan appetizer comes last and is named from an
// ingredient's level.
void BindStreet17(Binder& b) {
  auto* k = b.Find<TandoorKitchenManagerSprites>("tandoor kitchen (TandoorKitchenManager)");
  b.StartSpriteSwap(17);
  if (k) {
    for (size_t i = 0; i < kLevels; ++i) {
      BIND_AT(*k, lassiDeliverySprite, k->lassiDeliverySpriteName);
      BIND_AT(*k, nanSlicerPrepSprite, k->nanSlicerPrepSpriteName);
      BIND_AT(*k, singleNanBaseSprite, k->singleNanBaseSpriteName);
      BIND_AT(*k, nanBaseSprite, k->nanBaseSpriteName);
      BIND_AT(*k, chickenBaseSprite, k->chickenBaseSpritesName);
      BIND_AT(*k, tandoorPlateSprite, k->tandoorPlateSpriteName);
      BIND_AT(*k, tandoorSlicerCutNaanSprite, k->tandoorSlicerCutNaanSpriteName);
      BIND_AT(*k, tandoorServingPlateSprite, k->tandoorServingPlateSpriteName);
      BIND_AT(*k, tandoorBiriyaniSprites, k->tandoorBiriyaniSpritesName);
      BIND_AT(*k, tandoorButterChickenSprite, k->tandoorButterChickenSpriteName);
      BIND_AT(*k, tandoorRaitaSprite, k->tandoorRaitaSpriteName);
      BIND_AT(*k, chickenCookedSprite, k->chickenCookedSpriteName);
      BIND_AT(*k, nanCookedSprite, k->nanCookedSpriteName);
      BIND_AT(*k, chickenBurntSprite, k->chickenBurntSpriteName);
      BIND_AT(*k, nanBurntSprite, k->nanBurntSpriteName);
      BIND_AT(*k, tandoorChickenOnPlateSprite, k->tandoorChickenOnPlateSpriteName);
      BIND_AT(*k, tandoorNanOnPlateSprite, k->tandoorNanOnPlateSpriteName);
      BIND_AT(*k, tandoorButterChickenOnPlateSprite, k->tandoorButterChickenOnPlateSpriteName);
      BIND_AT(*k, tandoorBiriyaniOnPlateSprite, k->tandoorBiriyaniOnPlateSpriteName);
      BIND_AT(*k, tandoorRaitaOnPlateSprite, k->tandoorRaitaOnPlateSpriteName);
      BIND_AT(*k, tandoorButterChickenPickerSprite, k->tandoorButterChickenPickerSpriteName);
      BIND_AT(*k, tandoorBiryaniPickerSprite, k->tandoorBiryaniPickerSpriteName);
      BIND_AT(*k, tandoorRaitaPickerSprite, k->tandoorRaitaPickerSpriteName);
      BIND_AT(*k, tandoorChickenPickerSprite, k->tandoorChickenPickerSpriteName);
      BIND_AT(*k, tandoorChickenBurntPickerSprite, k->tandoorChickenBurntPickerSpriteName);
    }
  }
  SpecialItem2Sprites* tray = b.tray();
  // One loop serves two owners, the kitchen's halwa deliveries and the tray's level records. They
  // are tested separately within each pass so that either can be missing.
  for (size_t i = 0; i < kDessertLevels; ++i) {
    if (k) BIND_AT(*k, halwaDeliverySprite, k->halwaDeliverySpriteName);
    // Skips to the next pass and does not leave the loop, because the halwa deliveries of the
    // remaining levels still have to be bound.
    if (!tray) continue;
    auto& levels = tray->specialItem2UpgradeSprites.specialItem2Upgrade;
    // Guards the access to levels[i] below. A tray with two levels gives one error, at index 2,
    // after levels 0 and 1 have been bound.
    if (i >= levels.size()) {
      b.Error("the dessert tray has no level " + std::to_string(i));
      continue;
    }
    engine::Log::Info("Keysssssssssss" + levels[i].spriteName);
    // The number of pieces comes from the tray's renderers. Each piece of the level is given the
    // same name, the one stored in the level record.
    for (size_t j = 0; j < tray->specialItem2SpriteRenderer.size(); ++j)
      b.AtName(levels[i].sprites, j, levels[i].spriteName, "the dessert tray's level sprites");
  }
  // Has to follow the loop that fills the level sprites, because the tray takes its picture from
  // one of those levels, chosen by the level of product 0.
  b.TrayCopyLevel(kTandoorHalwa);
  b.AllColaRecords(b.drinks());
  // Every level record gets the same names: the first ingredient's level picks the naan.
  if (PotatoWedgesManagerSprites* fryer = b.fryer()) {
    // Turned into text once, since it is the same for all records. At ingredient level 2 each
    // appetizer name ends in "2", whichever record it is stored in.
    const std::string level = std::to_string(b.IngredientLevel(kFirstIngredient));
    for (size_t h = 0; h < kLevels; ++h) {
      // Leaves the loop at the first missing record, since all higher indices would be missing too
      // and would only repeat the error.
      if (h >= fryer->appetizerUpgrade.size()) {
        b.Error("the appetizer appliance has no appetizer level " + std::to_string(h));
        break;
      }
      // A reference, so the sprites are set in the fryer's own record. A copy would be lost at the
      // end of the pass.
      auto& sprites = fryer->appetizerUpgrade[h].sprite;
      for (size_t j = 0; j < sprites.size(); ++j) {
        // A name table shorter than the sprites ends this record only, and the outer loop goes on
        // to the next one. The same shortage is therefore reported again for each record that has
        // it.
        if (j >= fryer->tandoorNaanAppatizerSpriteName.size()) {
          b.Error("tandoorNaanAppatizerSpriteName has no entry " + std::to_string(j));
          break;
        }
        // With "naan_" as entry j and ingredient level 1, the name looked up would be "naan_1".
        b.One(sprites[j], fryer->tandoorNaanAppatizerSpriteName[j] + level);
      }
    }
  }
}

// Uses the same fryer and pan types as street 11 but fills them from other name tables, with
// acaraje in the fryer and shrimp in the pan. Both are bound within the kitchen's loop and stay
// unbound without it, while the drinks and the dessert tray do not need the kitchen.
void BindStreet18(Binder& b) {
  using F = HandCutChipsFryerSprites;
  using C = CrumpetPanmakerSprites;
  auto* k = b.Find<BrazilKitchenManagerSprites>("Brazil kitchen (BrazilKitchenManager)");
  auto* fryer = b.Find<F>("deep fryer (HandCutChipsFryer)");
  auto* pot = b.Find<C>("shrimp pot (CrumpetPanmaker)");
  b.StartSpriteSwap(18);
  if (k) {
    for (size_t i = 0; i < kLevels; ++i) {
      BIND_AT(*k, orangesChunkSprite, k->orangesChunkSpriteName);
      BIND_AT(*k, chardChunkSprite, k->chardChunkSpriteName);
      BIND_AT(*k, salsaChunkSprite, k->salsaChunkSpriteName);
      BIND_AT(*k, porkChunkSprite, k->porkChunkSpriteName);
      BIND_AT(*k, beansChunkSprite, k->beansChunkSpriteName);
      BIND_AT(*k, brothChunkSprite, k->brothChunkSpriteName);
      BIND_AT(*k, lemonadeDeliverySprites, k->lemonadeDeliverySpritesName);
      BIND_AT(*k, orangesDeliverySprites, k->orangesDeliverySpritesName);
      BIND_AT(*k, chardDeliverySprites, k->chardDeliverySpritesName);
      BIND_AT(*k, salsaDeliverySprite, k->salsaDeliverySpriteName);
      BIND_AT(*k, plateSprites, k->plateSpritesName);
      BIND_AT(*k, stoveSprite, k->stoveSpriteName);
      BIND_AT(*k, AcarajeCooked, k->cookedAcarajeSpriteName);
      BIND_AT(*k, storageSprite, k->storageSpriteName);
      // The dish is one nested record that holds an array for each cooking state. The reference
      // lets BIND_AT use it as the holder and keeps the writes in the kitchen's record.
      auto& pork = k->porkDishSprite;
      BIND_AT(pork, broth, pork.brothName);
      BIND_AT(pork, broth_beans, pork.broth_beansName);
      BIND_AT(pork, broth_Pork, pork.broth_PorkName);
      BIND_AT(pork, broth_Beans_Pork, pork.broth_Beans_PorkName);
      BIND_AT(pork, cookedFejioada, pork.cookedFejioadaName);
      BIND_AT(pork, burntFejioada, pork.burntFejioadaName);
      BIND_AT(pork, fejioadaServing, pork.fejioadaServingName);
      // The fields are those filled on street 11, so a change to this component's arrays affects
      // both streets. The names come from its acaraje tables.
      if (fryer) {
        BIND_AT(*fryer, handCutChipsSprite, F::AcarajeSpriteName);
        BIND_AT(*fryer, deepFryerOffSprite, F::deepFryerAcarajeOffSpriteName);
        BIND_AT(*fryer, deepFryerOnSprite, F::deepFryerAcarajeOnSpriteName);
      }
      if (pot) {
        // This table is read from the pot object itself, whereas the other four lists of the pot
        // use tables of the class.
        BIND_AT(*pot, crumpetPanSprite, pot->brazilInductionSpriteName);
        BIND_AT(*pot, oneShrimpBatterEmpty, C::oneShrimpBatterEmptyName);
        BIND_AT(*pot, oneShrimpBatterFilled, C::oneShrimpBatterFilledName);
        BIND_AT(*pot, crumpetBowlSprite, C::crumpetBowlSpriteName);
        BIND_AT(*pot, crumpetSprite, C::oneShrimpSpriteName);
      }
    }
  }
  b.AllColaRecords(b.drinks());
  SpecialItem2Sprites* tray = b.tray();
  // Works like the halwa loop of street 17 but over four levels. A tray with three levels
  // therefore reports index 3, after the papaya delivery sprite for that index has already been
  // handled.
  for (size_t i = 0; i < kLevels; ++i) {
    if (k) BIND_AT(*k, papayaCreamDeliverySprite, k->papayaCreamDeliverySpriteName);
    if (!tray) continue;
    auto& levels = tray->specialItem2UpgradeSprites.specialItem2Upgrade;
    if (i >= levels.size()) {
      b.Error("the dessert tray has no level " + std::to_string(i));
      continue;
    }
    for (size_t j = 0; j < tray->specialItem2SpriteRenderer.size(); ++j)
      b.AtName(levels[i].sprites, j, levels[i].spriteName, "the dessert tray's level sprites");
  }
  // Runs after the level sprites are filled, as the tray's picture is taken from them. The level
  // of product 2 decides which one.
  b.TrayCopyLevel(kPapayaCream);
  if (k) {
    // The prep pans have three levels, so they are bound apart from the four-level lists above.
    for (size_t i = 0; i < kDessertLevels; ++i) BIND_AT(*k, prepPanSprites, k->prepPanSpritesName);
  }
}

// The popcorn maker has a loop of its own at the end, so unlike the extra appliances of streets 11
// and 18 it is bound even when the kitchen is missing.
void BindStreet19(Binder& b) {
  using K = PopcornKitchenManagerSprites;
  using M = PopcornMakerSprites;
  auto* k = b.Find<K>("popcorn kitchen (PopcornKitchenManager)");
  auto* maker = b.Find<M>("popcorn maker (PopcornMaker)");
  b.StartSpriteSwap(19);
  if (k) {
    for (size_t i = 0; i < kLevels; ++i) {
      BIND_AT(*k, beverageDispenserSprite, K::beverageDispenserSpriteName);
      BIND_AT(*k, beverageMachineSprite, K::beverageMachineSpriteName);
      BIND_AT(*k, colaDeliverySprite, K::colaDeliverySpriteName);
      BIND_AT(*k, caramelPopcornBrownieDeliverySprite, K::caramelPopcornBrownieDeliverySpriteName);
      BIND_AT(*k, mentheIceCreamDeliverySprite, K::mentheIceCreamDeliverySpriteName);
      BIND_AT(*k, cassisIceCreamDeliverySprite, K::cassisIceCreamDeliverySpriteName);
      BIND_AT(*k, plateSprites, K::plateSpritesName);
      BIND_AT(*k, oreoOverBagSprite, K::oreoOverBagSpriteName);
      BIND_AT(*k, pretzelOverBagSprite, K::pretzelOverBagSpriteName);
      BIND_AT(*k, umbrellaOverBagSprite, K::umbrellaOverBagSpriteName);
      BIND_AT(*k, chocolateToppingSprite, K::chocolateToppingSpriteName);
      BIND_AT(*k, chocolateToppingOnBagSprite, K::chocolateToppingOnBagSpriteName);
      BIND_AT(*k, strawberrySugarPopcornOnBagSprite, K::strawberrySugarPopcornOnBagSpriteName);
      BIND_AT(*k, strawberrySugarSpriteOnPopcorn, K::strawberrySugarSpriteOnPopcornName);
      BIND_AT(*k, blueberrySugarSpriteOnPopcorn, K::blueberrySugarSpriteOnPopcornName);
      BIND_AT(*k, blueberrySugarPopcornOnBagSprite, K::blueberrySugarPopcornOnBagSpriteName);
      BIND_AT(*k, limeSugarSpriteOnPopcorn, K::limeSugarSpriteOnPopcornName);
      BIND_AT(*k, limeSugarPopcornOnBagSprite, K::limeSugarPopcornOnBagSpriteName);
      BIND_AT(*k, pineappleSugarSpriteOnPopcorn, K::pineappleSugarSpriteOnPopcornName);
      BIND_AT(*k, pineappleSugarPopcornOnBagSprite, K::pineappleSugarPopcornOnBagSpriteName);
    }
  }
  b.AllColaRecords(b.drinks());
  SpecialItem2Sprites* tray = b.tray();
  // Gives each piece the plain name of its level, with nothing appended. As on street 15, the tray
  // is read without a test inside the lambda, which relies on being called with a tray and a valid
  // level.
  b.DessertLevelSpritesByPiece(static_cast<int>(kDessertLevels), [tray](size_t level, size_t) {
    return tray->specialItem2UpgradeSprites.specialItem2Upgrade[level].spriteName;
  });
  // Comes after the level sprites for the same reason as on street 17. Here the level of product 3
  // makes the choice.
  b.TrayCopyLevel(kCaramelPopcornBrownie);
  // Tested apart from the kitchen, since the maker was looked up as a component of its own. Its
  // seven lists share the four levels.
  if (maker) {
    for (size_t i = 0; i < kLevels; ++i) {
      BIND_AT(*maker, popcornCloseSprite, M::popcornCloseSpriteName);
      BIND_AT(*maker, popcornBaseSprite, M::popcornBaseSpriteName);
      BIND_AT(*maker, PopcornRawSprite, M::popcornRawSpriteName);
      BIND_AT(*maker, popcornBowlSprite, M::popcornBowlSpriteName);
      BIND_AT(*maker, popcornOver_BowlSprite, M::popcornOver_BowlSpriteName);
      BIND_AT(*maker, popcornOver_MixBowlSprite, M::popcornOver_MixBowlSpriteName);
      BIND_AT(*maker, popcornOver_BagSprite, M::popcornOver_BagSpriteName);
    }
  }
}

// Sets the lookup mode before anything else and lists the map before binding. The donut-hole fryer
// and the chocolate dispenser are bound in the kitchen's loop and depend on it, whereas the drinks
// do not.
void BindStreet20(Binder& b) {
  using K = DonutStreetKitchenManagerSprites;
  using H = DonutHoleFryerSprites;
  using D = HotChocolateDispenserSprites;
  // Must stay ahead of the bindings, because it changes how the names below are looked up. Moved
  // further down, it would leave the earlier ones to the ordinary lookup.
  b.set_guarded(true);
  // A listing of the street's map, for finding art that is named differently.
  for (const auto& [name, sprite] : *b.map()) {
    // A map entry may hold no sprite. It is then listed as "null", since asking it for its name
    // would go through a null pointer.
    const std::string text = sprite ? sprite->name() : std::string("null");
    engine::Log::Info(text + "= >" + text);
  }
  auto* k = b.Find<K>("donut kitchen (DonutStreetKitchenManager)");
  auto* holes = b.Find<H>("donut-hole fryer (DonutHoleFryer)");
  auto* chocolate = b.Find<D>("hot chocolate dispenser (HotChocolateDispenser)");
  b.StartSpriteSwap(20);
  if (k) {
    // The frying pans set the count for the whole loop, including the lists of the fryer and the
    // dispenser. An empty pan array leaves all of them unbound.
    for (size_t i = 0; i < k->fryingPanSprites.size(); ++i) {
      BIND_AT(*k, fryingPanSprites, K::fryingPanSpritesName);
      BIND_AT(*k, fryingPanOpenLidSprites, K::fryingPanOpenLidSpritesName);
      BIND_AT(*k, fryingPanCloseLidSprites, K::fryingPanCloseLidSpritesName);
      BIND_AT(*k, sprinklesDeliverySprite, K::sprinklesDeliverySpriteName);
      BIND_AT(*k, donutBatterCookedSprites, K::donutBatterCookedSpritesName);
      BIND_AT(*k, plateSprites, K::plateSpritesName);
      BIND_AT(*k, marshmallowDeliverySprites, K::marshmallowDeliverySpritesName);
      BIND_AT(*k, macaronDeliverySprites, K::macaronDeliverySpritesName);
      BIND_AT(*k, strawberrySmoothieDeliverySprites, K::strawberrySmoothieDeliverySpritesName);
      BIND_AT(*k, sprinklesSprite, K::sprinklesSpriteName);
      BIND_AT(*k, marshmallowSprites, K::marshmallowSpritesName);
      BIND_AT(*k, macaronSprites, K::macaronSpritesName);
      if (holes) {
        BIND_AT(*holes, donutHolesBowlSprite, H::donutHolesBowlSpriteName);
        BIND_AT(*holes, donutHolesSprite, H::donutHolesSpriteName);
        BIND_AT(*holes, donutHolesCalloutSprite, H::donutHolesCalloutSpriteName);
      }
      if (chocolate) {
        BIND_AT(*chocolate, hotChocolateMugSprite, D::hotChocolateMugSpriteName);
        BIND_AT(*chocolate, hotChocolateMugDeliverySprite, D::hotChocolateMugDeliverySpriteName);
      }
    }
  }
  b.AllColaRecords(b.drinks());
  // Placed after the drinks, which do not need the kitchen. From here on the code reads k freely.
  if (!k) return;
  // The delivery array shows the current level's cheesecake in every element.
  std::string cheesecake;
  // Works like the tart of street 11: one name, chosen by the level of product 2, goes to all tray
  // pieces and to the whole delivery array. If no name is found, both keep their pictures.
  if (b.NameAtLevel(K::cheesecakeBarsDeliverySpriteName, b.ProductLevel(kCheesecakeBars),
                    "cheesecakeBarsDeliverySpriteName", cheesecake)) {
    b.TrayPieces([&cheesecake](size_t) { return cheesecake; });
    b.Fill(k->cheesecakeBarsDeliverySprite, cheesecake);
  }
  // Each cutter stores the names for its own three pictures, so no level index is involved. The
  // reference makes the change land in the kitchen's list.
  for (DonutCutter& cutter : k->donutCutter) {
    b.One(cutter.donutCutterBottomSprite, cutter.donutCutterBottomSpriteName);
    b.One(cutter.donutCutterLidSprite, cutter.donutCutterLidSpriteName);
    b.One(cutter.donutCutterSpriteWithRawDonut, cutter.donutCutterSpriteWithRawDonutName);
  }
  for (auto& record : k->fryingPanDonutBatterCombination) b.Combination(record);
}

// Combines three sources: the kitchen's lists, the drinks, and two fryers found by the names of
// their objects. The last two steps run without the kitchen.
void BindStreet24(Binder& b) {
  auto* k = b.Find<RVFCaribbeanKitchenManagerSprites>("festival kitchen (RVFCaribbeanKitchenManager)");
  b.StartSpriteSwap(23);
  if (k) {
    for (size_t i = 0; i < kLevels; ++i) {
      // The oxtail keeps its pictures in one record per level, not in parallel arrays, so BIND_AT
      // does not fit and the bounds are checked by hand. A missing record is reported, and the
      // other lists of that level are still bound.
      if (i < k->oxtailSprite.size()) {
        OxtailSprite& oxtail = k->oxtailSprite[i];
        b.One(oxtail.rawOxtail, oxtail.rawOxtailName);
        b.One(oxtail.cookedOxtail, oxtail.cookedOxtailName);
        b.One(oxtail.burntOxtail, oxtail.burntOxtailName);
        b.One(oxtail.mainDishPlating, oxtail.mainDishPlatingName);
      } else {
        b.Error("oxtailSprite has no entry " + std::to_string(i));
      }
      BIND_AT(*k, juicerTapSprite, k->juicerTapSpriteName);
      BIND_AT(*k, barbieFrySprites, k->barbieFryName);
      BIND_AT(*k, jerkFishSprite, k->jerkFishName);
      BIND_AT(*k, mannishWaterSprites, k->mannishWaterName);
      BIND_AT(*k, callalooSprites, k->callalooName);
      BIND_AT(*k, fishTeaSprites, k->fishTeaName);
      BIND_AT(*k, riceSprites, k->riceName);
      BIND_AT(*k, jerkSauceSprites, k->jerkSauceName);
      BIND_AT(*k, jerkSauceBarbieSprites, k->jerkSauceBarbieName);
      BIND_AT(*k, butterBeanSprites, k->butterBeanName);
      BIND_AT(*k, gummyFishPickerSprites, k->gummyFishPickerName);
      BIND_AT(*k, candyStickPickerSprites, k->candyStickPickerName);
      BIND_AT(*k, ackeePickerSprites, k->ackeePickerName);
      BIND_AT(*k, cherriomayoPickerSprites, k->cherriomayoPickerName);
      BIND_AT(*k, SorrelDeliverySprites, k->SorrelDeliveryName);
    }
  }
  b.AllColaRecords(b.drinks());
  // The truck's two appetizer fryers; only their frying pictures follow the phase.
  // Each is looked for hidden too: a phase whose level has not opened them
  // yet keeps them hidden, and they show the phase's art once it does.
  auto fryerOf = [&b](const char* objectName) -> PotatoWedgesManagerSprites* {
    // Goes through all components of this type, hidden ones included because of the true argument,
    // and returns the first whose object has the wanted name. If two objects shared a name, only
    // the first found would be bound.
    for (PotatoWedgesManagerSprites* f : engine::FindObjectsOfType<PotatoWedgesManagerSprites>(true))
      if (f->gameObject()->name() == objectName) return f;
    // Reached only when no object matched. The text is a temporary that lives until the end of
    // this statement, so the callee may read the pointer during the call but must not keep it.
    b.MissingComponent((std::string("appetizer appliance on \"") + objectName + "\"").c_str());
    return nullptr;
  };
  // The two fryers are told apart by object name alone, so renaming either object in the scene
  // makes its lookup fail. The binder's single fryer() could not tell which of the two it
  // returned.
  PotatoWedgesManagerSprites* second = fryerOf("Appliance_2");
  PotatoWedgesManagerSprites* first = fryerOf("Appliance_1");
  for (size_t i = 0; i < kLevels; ++i) {
    // Both fryers get the same level's images in one pass. AppetizerAt is not called here, unlike
    // on streets 13 and 15, so the appetizer sprites themselves stay as they are.
    b.FryerImagesAt(first, i, false);
    b.FryerImagesAt(second, i, false);
  }
}

#undef BIND_AT

}  // namespace spritebinding
