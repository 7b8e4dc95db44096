// The binding lists of streets 2 to 10 (streets 0, 1 and 6 bind nothing).
// Each list follows the order of the street's own start-up; names come from
// the field beside each sprite field (the street's holder header).

#include <string>

#include "gameplay/level/sprites/AsianKitchenManagerSprites.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"
#include "gameplay/level/sprites/BreakfastKitchenManagerSprites.h"
#include "gameplay/level/sprites/BubbleTeaKitchenManagerSprites.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"
#include "gameplay/level/sprites/MaxiconKitchenManagerSprites.h"
#include "gameplay/level/sprites/SandwichKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpriteBinderDetail.h"
#include "gameplay/level/sprites/WaffleKitchenManagerSprites.h"
#include "state/global/Global.h"

namespace spritebinding {

// Element i of a holder's sprite array from element i of its name table.
#define BIND_AT(holder, field, names) b.At((holder).field, (names), i, #field)

namespace {

// Product indices whose stored level picks the tray's dessert picture.
constexpr int kChurros = 2, kDonuts = 2, kSandwichCookies = 2, kAsianPudding = 2, kDanishPastry = 0, kCupcake = 3,
              kCakePop = 3, kFortuneCookies = 5;

}  // namespace

// Binds the kitchen's fields, then the drinks and appetizers, then the tray. Without a kitchen the
// sprite swap, the cola records, the appetizer levels and the dessert's level records are still
// handled.
void BindStreet2(Binder& b) {
  auto* k = b.Find<MaxiconKitchenManagerSprites>("tex-mex kitchen (MaxiconKitchenManager)");
  // The swap starts before the null check on the kitchen, so it does not depend on the kitchen
  // being found.
  b.StartSpriteSwap(2);
  if (k) {
    b.One(k->shadowGlassSprites, k->shadowGlassSpritesName);
    b.One(k->churrosShadowSprites, k->churrosShadowSpritesName);
    // BIND_AT reads a variable called i from the scope around it, so each loop that uses it must
    // name its index i. The name table sets the length here, and a shorter sprite array is logged
    // for each surplus name.
    for (size_t i = 0; i < k->foodWarmerSpritesNames.size(); ++i)
      BIND_AT(*k, foodWarmerSprites, k->foodWarmerSpritesNames);
    for (size_t i = 0; i < k->fryingPanSpritesNames.size(); ++i)
      BIND_AT(*k, fryingPanSprites, k->fryingPanSpritesNames);
    // The quesadilla records lead, and the other two lists are bound only up to that count. The h
    // checks let them be shorter without a log line: with 3, 2 and 3 records, step 2 skips the
    // chimichanga.
    for (size_t h = 0; h < k->fryingPanQuesadillaCombination.size(); ++h) {
      b.Combination(k->fryingPanQuesadillaCombination[h]);
      if (h < k->fryingPanChickenChimichangaCombination.size())
        b.Combination(k->fryingPanChickenChimichangaCombination[h]);
      if (h < k->fryingPanChickenSteakCombination.size()) b.Combination(k->fryingPanChickenSteakCombination[h]);
    }
    // The corn names set the step count for all the tables in this loop. If they have 4 entries
    // and riceSpritesNames had 3, step 3 would log the rice names as having no entry 3 and go on.
    for (size_t i = 0; i < k->cornDelivarySpriteNames.size(); ++i) {
      BIND_AT(*k, cornDelivarySprite, k->cornDelivarySpriteNames);
      BIND_AT(*k, smoothieDeliverySprite, k->smoothieDeliverySpriteNames);
      BIND_AT(*k, plateSprites, k->plateSpritesNames);
      BIND_AT(*k, quesadillaSprites, k->quesadillaSpritesNames);
      BIND_AT(*k, chickensteakSprites, k->chickensteakSpritesNames);
      BIND_AT(*k, chimichangaSprites, k->chimichangaSpritesNames);
      BIND_AT(*k, sourcreamSprites, k->sourcreamSpritesNames);
      BIND_AT(*k, saladSprites, k->saladSpritesNames);
      BIND_AT(*k, riceSprites, k->riceSpritesNames);
      // The fryer images share the kitchen's level index, so they are bound only when the kitchen
      // exists. Asking for the fryer at each step costs one search at most, as the binder
      // remembers the result.
      b.FryerImagesAt(b.fryer(), i);
    }
    // Covers entries 0, 1 and 2 whatever the length of the table; At logs an entry that either
    // array lacks.
    for (size_t i = 0; i < 3; ++i) BIND_AT(*k, churrosDeliverySprite, k->churrosDeliverySpriteNames);
  }
  if (BeverageManagerSprites* drinks = b.drinks()) {
    // The cola record count also drives the appetizer levels: 3 records bind appetizer levels 0 to
    // 2, and without a dispenser no appetizer level is bound here.
    for (size_t i = 0; i < drinks->colaSprites.size(); ++i) {
      b.AppetizerAt(b.fryer(), i);
      b.ColaRecord(drinks, i);
    }
  }
  // Fills the tray's level records from their own names; the picture on display is set separately
  // by the next statement.
  b.DessertLevelSprites();
  // The table is a member of the kitchen object, so the tray's picture needs the kitchen. With
  // churros stored at level 1, every piece of the tray gets the sprite named by entry 1.
  if (k) b.TrayAtLevel(k->churrosDeliverySpriteNames, kChurros, "churrosDeliverySpriteNames");
}

// The name tables are static members of the holder type, so the tray at the end can be served even
// when the scene has no kitchen. The appliance sets are bound inside the kitchen's loop and are
// skipped with it.
void BindStreet3(Binder& b) {
  using K = BakeryKitchenManagerSprites;
  auto* k = b.Find<K>("bakery kitchen (BakeryKitchenManager)");
  b.StartSpriteSwap(3);
  if (k) {
    b.One(k->squareCakeBasePlate, K::squareCakeBasePlateSpriteName);
    b.One(k->mSquareCakeBasePlate, K::mSquareCakeBasePlateSpriteName);
    b.One(k->roundCakeBasePlate, K::roundCakeBasePlateSpriteName);
    b.One(k->mRoundCakeBasePlate, K::mRoundCakeBasePlateSpriteName);
    b.One(k->donutShadowSprite, K::donutShadowSpriteName);
    b.One(k->cupShadowSprite, K::cupShadowSpriteName);
    // The burnt cakes are optional art: older bundles of the street lack them.
    if (b.Has(K::squareCakeBurntSpriteName)) {
      b.One(k->squareCakeBurntSprite, K::squareCakeBurntSpriteName);
      b.One(k->roundCakeBurntSprite, K::roundCakeBurntSpriteName);
    }
    // Donuts have a loop of their own, so their number of pictures need not match the level count
    // of the loop below.
    for (size_t i = 0; i < K::donutDeliverySpriteName.size(); ++i)
      BIND_AT(*k, donutDeliverySprite, K::donutDeliverySpriteName);
    // Here the length comes from a sprite array of the scene, not from a name table. A static
    // table shorter than that array is logged for each entry it lacks.
    for (size_t i = 0; i < k->hotChocolateDeliverySprite.size(); ++i) {
      BIND_AT(*k, hotChocolateDeliverySprite, K::hotChocolateDeliverySpriteName);
      BIND_AT(*k, waffleDeliverySprite, K::waffleDeliverySpriteName);
      BIND_AT(*k, squareCakeBaseSprite, K::squareCakeBaseSpriteName);
      BIND_AT(*k, mSquareCakeBaseSprite, K::mSquareCakeBaseSpriteName);
      BIND_AT(*k, roundCakeBaseSprite, K::roundCakeBaseSpriteName);
      BIND_AT(*k, mRoundCakeBaseSprite, K::mRoundCakeBaseSpriteName);
      // Raw and cooked pictures of one level share the index i, so the tables must keep their
      // levels in the same order.
      BIND_AT(*k, squareCakeBaseCookedSprite, K::squareCakeBaseCookedSpriteName);
      BIND_AT(*k, mSquareCakeBaseCookedSprite, K::mSquareCakeBaseCookedSpriteName);
      BIND_AT(*k, roundCakeBaseCookedSprite, K::roundCakeBaseCookedSpriteName);
      BIND_AT(*k, mRoundCakeBaseCookedSprite, K::mRoundCakeBaseCookedSpriteName);
      BIND_AT(*k, butterCreamSquareSprite, K::butterCreamSquareSpriteName);
      BIND_AT(*k, mButterCreamSquareSprite, K::mButterCreamSquareSpriteName);
      BIND_AT(*k, glazeSquareSprite, K::glazeSquareSpriteName);
      BIND_AT(*k, glazeSquareCookedSprite, K::glazeSquareCookedSpriteName);
      BIND_AT(*k, mGlazeSquareSprite, K::mGlazeSquareSpriteName);
      BIND_AT(*k, mGlazeSquareCookedSprite, K::mGlazeSquareCookedSpriteName);
      BIND_AT(*k, strawberrySquareSprite, K::strawberrySquareSpriteName);
      BIND_AT(*k, pineappleSprite, K::pineappleSpriteName);
      BIND_AT(*k, roundPineappleSprite, K::roundPineappleSpriteName);
      BIND_AT(*k, cherrySprite, K::cherrySpriteName);
      BIND_AT(*k, kiwiSprite, K::kiwiSpriteName);
      BIND_AT(*k, roundKiwiSprite, K::roundKiwiSpriteName);
      BIND_AT(*k, butterCreamRoundSprite, K::butterCreamRoundSpriteName);
      BIND_AT(*k, mButterCreamRoundSprite, K::mButterCreamRoundSpriteName);
      BIND_AT(*k, glazeRoundSprite, K::glazeRoundSpriteName);
      BIND_AT(*k, glazeRoundCookedSprite, K::glazeRoundCookedSpriteName);
      BIND_AT(*k, mGlazeRoundSprite, K::mGlazeRoundSpriteName);
      BIND_AT(*k, mGlazeRoundCookedSprite, K::mGlazeRoundCookedSpriteName);
      BIND_AT(*k, strawberryRoundSprite, K::strawberryRoundSpriteName);
      // Binds fryer images, appetizer level and cola record i together, so the appliances get as
      // many levels as there are hot chocolate pictures. An appliance with fewer levels logs the
      // surplus steps.
      b.ApplianceSet(i);
    }
  }
  b.DessertLevelSprites();
  // The donut delivery names serve twice: above they fill the kitchen's pictures, and here the
  // entry of the stored level goes onto the tray.
  b.TrayAtLevel(K::donutDeliverySpriteName, kDonuts, "donutDeliverySpriteName");
}

// Same shape as street 3: the appliances follow the kitchen's loop, while the dessert records and
// the tray are handled even without a kitchen.
void BindStreet4(Binder& b) {
  using K = SandwichKitchenManagerSprites;
  auto* k = b.Find<K>("sandwich kitchen (SandwichKitchenManager)");
  b.StartSpriteSwap(4);
  if (k) {
    b.One(k->basePlateSprite, K::basePlateSpriteName);
    for (size_t i = 0; i < K::cookiesDeliverySpriteName.size(); ++i)
      BIND_AT(*k, cookiesDeliverySprite, K::cookiesDeliverySpriteName);
    // The cola delivery names set the number of levels for all the ingredients below and for the
    // appliances.
    for (size_t i = 0; i < K::colaDeliverySpriteName.size(); ++i) {
      BIND_AT(*k, grillSprites, K::grillSpritesName);
      BIND_AT(*k, soupDeliverySprite, K::soupDeliverySpriteName);
      BIND_AT(*k, colaDeliverySprite, K::colaDeliverySpriteName);
      // Each ingredient has a plain, a cooked and a burnt table read at the same index, so entry i
      // of all three must belong to the same level.
      BIND_AT(*k, breadSprites, K::breadSpritesName);
      BIND_AT(*k, breadSpritesCooked, K::breadSpritesCookedName);
      BIND_AT(*k, breadSpritesBurnt, K::breadSpritesBurntName);
      BIND_AT(*k, downBreadSprites, K::downBreadSpritesName);
      BIND_AT(*k, downBreadSpritesCooked, K::downBreadSpritesCookedName);
      BIND_AT(*k, downBreadSpritesBurnt, K::downBreadSpritesBurntName);
      BIND_AT(*k, cheeseSprites, K::cheeseSpritesName);
      BIND_AT(*k, cheeseSpritesCooked, K::cheeseSpritesCookedName);
      BIND_AT(*k, cheeseSpritesBurnt, K::cheeseSpritesBurntName);
      BIND_AT(*k, avocadoSprites, K::avocadoSpritesName);
      BIND_AT(*k, avocadoSpritesCooked, K::avocadoSpritesCookedName);
      BIND_AT(*k, avocadoSpritesBurnt, K::avocadoSpritesBurntName);
      BIND_AT(*k, tomatoSprites, K::tomatoSpritesName);
      BIND_AT(*k, tomatoSpritesCooked, K::tomatoSpritesCookedName);
      BIND_AT(*k, tomatoSpritesBurnt, K::tomatoSpritesBurntName);
      BIND_AT(*k, lettuceSprites, K::lettuceSpritesName);
      BIND_AT(*k, lettuceSpritesCooked, K::lettuceSpritesCookedName);
      BIND_AT(*k, lettuceSpritesBurnt, K::lettuceSpritesBurntName);
      BIND_AT(*k, hamSprites, K::hamSpritesName);
      BIND_AT(*k, hamSpritesCooked, K::hamSpritesCookedName);
      BIND_AT(*k, hamSpritesBurnt, K::hamSpritesBurntName);
      BIND_AT(*k, onionSprites, K::onionSpritesName);
      BIND_AT(*k, onionSpritesCooked, K::onionSpritesCookedName);
      BIND_AT(*k, onionSpritesBurnt, K::onionSpritesBurntName);
      b.ApplianceSet(i);
    }
    // A single picture with no levels, so it stays outside the loop; inside, it would be looked up
    // again at each step.
    b.One(k->colaCupShadow, K::colaCupShadowname);
  }
  b.DessertLevelSprites();
  b.TrayAtLevel(K::cookiesDeliverySpriteName, kSandwichCookies, "cookiesDeliverySpriteName");
}

// Drinks, fryer and tray are bound outside the kitchen's blocks, so they get their art even when
// the kitchen is missing. The tray's level records are not filled here; only the visible pieces
// are set.
void BindStreet5(Binder& b) {
  using K = AsianKitchenManagerSprites;
  auto* k = b.Find<K>("oriental kitchen (AsianKitchenManager)");
  b.StartSpriteSwap(5);
  if (k) {
    for (size_t i = 0; i < K::fryingPanSpritesName.size(); ++i) BIND_AT(*k, fryingPanSprites, K::fryingPanSpritesName);
    // The tofu record's name count bounds all three records, as the pans
    // share one layout.
    for (size_t h = 0; h < k->fryingPanTofuCombination.size(); ++h) {
      // The bound is passed on explicitly, so a fish or steak record is held to the tofu layout.
      // With 4 tofu names and a fish record of 3 sprites, entries 0 to 2 are bound and entry 3 is
      // logged.
      const size_t bound = k->fryingPanTofuCombination[h].spriteName.size();
      b.Combination(k->fryingPanTofuCombination[h], bound);
      if (h < k->fryingPanFishCombination.size()) b.Combination(k->fryingPanFishCombination[h], bound);
      if (h < k->fryingPanSteakCombination.size()) b.Combination(k->fryingPanSteakCombination[h], bound);
    }
    // The size of the dumpling array sets the step count for the whole group; a table or array of
    // another field that is shorter is logged at the steps it lacks.
    for (size_t i = 0; i < k->dumplingDelivarySprite.size(); ++i) {
      BIND_AT(*k, dumplingDelivarySprite, K::dumplingDelivarySpriteName);
      BIND_AT(*k, greenTeaDeliverySprite, K::greenTeaDeliverySpriteName);
      BIND_AT(*k, plateSprites, K::plateSpritesName);
      BIND_AT(*k, tofuSprites, K::tofuSpritesName);
      BIND_AT(*k, fishSprites, K::fishSpritesName);
      BIND_AT(*k, steakSprites, K::steakSpritesName);
      BIND_AT(*k, teaPotSprites, K::teaPotSpritesName);
      BIND_AT(*k, bokchoySprites, K::bokchoySpritesName);
      BIND_AT(*k, soygravySprites, K::soygravySpritesName);
      BIND_AT(*k, noodlesSprites, K::noodlesSpritesName);
    }
    // The pudding pictures are counted by their own array, so their number may differ from the
    // dumpling levels.
    for (size_t i = 0; i < k->puddingDeliverySprite.size(); ++i)
      BIND_AT(*k, puddingDeliverySprite, K::puddingDeliverySpriteName);
  }
  if (BeverageManagerSprites* drinks = b.drinks()) {
    // The cola records set the count for the fryer images and the appetizer levels as well. A
    // dispenser with 3 records leaves a fourth fryer level with the scene's art.
    for (size_t i = 0; i < drinks->colaSprites.size(); ++i) {
      b.ColaRecord(drinks, i);
      b.FryerImagesAt(b.fryer(), i);
      b.AppetizerAt(b.fryer(), i);
    }
  }
  // The tray shows the pudding itself, not the delivery picture of step above.
  b.TrayAtLevel(K::puddingSpriteName, kAsianPudding, "puddingSpriteName");
  if (k) {
    b.One(k->shadow, K::shadowName);
    // Runs after all the bindings of this list, so whatever it reads from these fields is the
    // street's art. Moved earlier, it could pick up a sprite that is replaced afterwards.
    k->ChangeItemSpriteAccordingToUpgradeLevel();
  }
}

// The names here are members of the kitchen object, so without a kitchen only the swap, the drinks
// and the appetizer appliance are handled.
void BindStreet7(Binder& b) {
  auto* k = b.Find<BreakfastKitchenManagerSprites>("breakfast kitchen (BreakfastKitchenManager)");
  if (k) {
    // These two fields are bound before the sprite swap starts, unlike the single sprites of the
    // other lists here, which come after it.
    b.One(k->shadowGlassSprites, k->shadowGlassSpritesName);
    b.One(k->storageEggSprites, k->storageEggSpritesName);
  }
  b.StartSpriteSwap(7);
  if (k) {
    for (size_t i = 0; i < k->fryingPanSpritesName.size(); ++i) BIND_AT(*k, fryingPanSprites, k->fryingPanSpritesName);
    for (size_t h = 0; h < k->fryingPanBaconCombination.size(); ++h) {
      // The bacon record's name count bounds the egg and sausage records of the same h too, and
      // the h checks below skip a list that has fewer records.
      const size_t bound = k->fryingPanBaconCombination[h].spriteName.size();
      b.Combination(k->fryingPanBaconCombination[h], bound);
      if (h < k->fryingPanEggCombination.size()) b.Combination(k->fryingPanEggCombination[h], bound);
      if (h < k->fryingPanSausageCombination.size()) b.Combination(k->fryingPanSausageCombination[h], bound);
    }
    // The pancake names set the step count, also for the food warmer and the danish pastry
    // pictures.
    for (size_t i = 0; i < k->pancakeDelivarySpriteNames.size(); ++i) {
      BIND_AT(*k, foodWarmerSprites, k->foodWarmerSpritesName);
      BIND_AT(*k, pancakeDelivarySprite, k->pancakeDelivarySpriteNames);
      BIND_AT(*k, orangeJuiceDeliverySprite, k->orangeJuiceDeliverySpriteNames);
      BIND_AT(*k, danishPastryDeliverySprite, k->danishPastryDeliverySpriteNames);
      BIND_AT(*k, plateSprites, k->plateSpritesNames);
      BIND_AT(*k, breakfastEggSprites, k->breakfastEggSpritesNames);
      // The sprite field and its name table are spelled differently here and for the sausages. A
      // log line shows the field's spelling, because BIND_AT turns only that argument into text.
      BIND_AT(*k, friedTomatoeskSprites, k->friedTomatoesSpritesNames);
      BIND_AT(*k, toastSprites, k->toastSpritesNames);
      BIND_AT(*k, sausageSprites, k->sauasageSpritesNames);
      BIND_AT(*k, baconSprites, k->baconSpritesNames);
      BIND_AT(*k, bakedBeansSprites, k->bakedBeansSpritesNames);
    }
  }
  if (BeverageManagerSprites* drinks = b.drinks()) {
    for (size_t i = 0; i < drinks->colaSprites.size(); ++i) {
      b.ColaRecord(drinks, i);
      // Repeated calls to fryer() return the remembered result, so a missing appliance is logged
      // once and not at each step.
      b.FryerImagesAt(b.fryer(), i);
      b.AppetizerAt(b.fryer(), i);
    }
  }
  if (k) {
    // kDanishPastry is 0 because the pastry is product 0 of this street; it is not a level. The
    // level is read from the catalogue, so a stored level 2 shows entry 2 of the table.
    b.TrayAtLevel(k->danishPastryDeliverySpriteNames, kDanishPastry, "danishPastryDeliverySpriteNames");
    // Kept last for the same reason as in street 5: the kitchen's arrays must hold the street's
    // sprites before it runs.
    k->ChangeItemSpriteAccordingToUpgradeLevel();
  }
}

// The waffle maker is a component of its own, but its pictures are bound in the kitchen's loop, so
// they need both objects. No fryer or appetizer is bound for this street.
void BindStreet8(Binder& b) {
  using K = WaffleKitchenManagerSprites;
  using M = WaffleMakerSprites;
  auto* k = b.Find<K>("waffle kitchen (WaffleKitchenManager)");
  auto* maker = b.Find<M>("waffle maker (WaffleMaker)");
  b.StartSpriteSwap(8);
  if (k) {
    // The red velvet array sets the step count for the plates, fruits, syrups and storage, and for
    // the waffle maker's pictures.
    for (size_t i = 0; i < k->redVelvetChocolateDeliverySprite.size(); ++i) {
      BIND_AT(*k, redVelvetChocolateDeliverySprite, K::redVelvetChocolateDeliverySpriteName);
      BIND_AT(*k, cupCakeDeliverySprite, K::cupCakeDeliverySpriteName);
      BIND_AT(*k, vanilaDeliverySprite, K::vanilaDeliverySpriteName);
      BIND_AT(*k, chocolateDeliverySprite, K::chocolateDeliverySpriteName);
      BIND_AT(*k, plateSprites, K::plateSpritesName);
      BIND_AT(*k, strawberrySprite, K::strawberrySpriteName);
      BIND_AT(*k, strawberryOverPlateSprite, K::strawberryOverPlateSpriteName);
      BIND_AT(*k, bananaSprite, K::bananaSpriteName);
      BIND_AT(*k, bananaOverPlateSprite, K::bananaOverPlateSpriteName);
      BIND_AT(*k, blackberrySprite, K::blackberrySpriteName);
      BIND_AT(*k, blackberryOverPlateSprite, K::blackberryOverPlateSpriteName);
      BIND_AT(*k, icecreamSprite, K::icecreamSpriteName);
      // A syrup has one picture on the waffle, one on the ice cream and one for its picker, all
      // taken at the same level index.
      BIND_AT(*k, strawberrySyrupSpriteOnWaffle, K::strawberrySyrupSpriteOnWaffleName);
      BIND_AT(*k, strawberrySyrupSpriteOnIcecream, K::strawberrySyrupSpriteOnIcecreamName);
      BIND_AT(*k, strawberrySyrupPickerSprite, K::strawberrySyrupPickerSpriteName);
      BIND_AT(*k, blueberrySyrupSpriteOnWaffle, K::blueberrySyrupSpriteOnWaffleName);
      BIND_AT(*k, blueberrySyrupSpriteOnIcecream, K::blueberrySyrupSpriteOnIcecreamName);
      BIND_AT(*k, blueberrySyrupPickerSprite, K::blueberrySyrupPickerSpriteName);
      BIND_AT(*k, chocolateSyrupSpriteOnWaffle, K::chocolateSyrupSpriteOnWaffleName);
      BIND_AT(*k, chocolateSyrupSpriteOniceceam, K::chocolateSyrupSpriteOniceceamName);
      BIND_AT(*k, chocolateSyrupPickerSprite, K::chocolateSyrupPickerSpriteName);
      BIND_AT(*k, mappleSyrupSpriteOnWaffle, K::mappleSyrupSpriteOnWaffleName);
      BIND_AT(*k, mappleSyrupSpriteOnIcecream, K::mappleSyrupSpriteOnIcecreamName);
      BIND_AT(*k, mappleSyrupPickerSprite, K::mappleSyrupPickerSpriteName);
      BIND_AT(*k, storageTopSprite, K::storageTopSpriteName);
      BIND_AT(*k, storageBaseSprite, K::storageBaseSpriteName);
      // A scene without a waffle maker skips only these pictures; the kitchen's own fields go on
      // being bound.
      if (maker) {
        BIND_AT(*maker, waffleOpenSprite, M::waffleOpenSpriteName);
        BIND_AT(*maker, waffleCloseSprite, M::waffleCloseSpriteName);
        BIND_AT(*maker, waffleBaseSprite, M::waffleBaseSpriteName);
        BIND_AT(*maker, wafflesOverSlabSprite, M::wafflesOverSlabSpriteName);
        BIND_AT(*maker, wafflesOverM_PlateSprite, M::cwafflesOverM_PlateSpriteName);
      }
    }
    // The two shadows take their names from K::cupcakeShadow and K::galassShade, which hold sprite
    // names and not sprites.
    b.One(k->wafflecupcakeShadow, K::cupcakeShadow);
    b.One(k->wafflegalassShade, K::galassShade);
  }
  // Accepts a null dispenser, so no check is needed here. All cola records are bound, however many
  // levels the kitchen has.
  b.AllColaRecords(b.drinks());
  // Uses the static cupcake table, so the tray is set even when the kitchen was not found.
  b.TrayAtLevel(K::cupCakeDeliverySpriteName, kCupcake, "cupCakeDeliverySpriteName");
}

// The cola records and the tray are handled outside the kitchen's block, and the tray's names are
// static, so both work without a kitchen.
void BindStreet9(Binder& b) {
  using K = IcecreamKitchenManagerSprites;
  auto* k = b.Find<K>("ice-cream kitchen (IcecreamKitchenManager)");
  b.StartSpriteSwap(9);
  if (k) {
    b.One(k->flossOnConeSprite, K::flossOnConeSpriteName);
    b.One(k->candyFlossmakerAutocooker, K::candyFlossmakerAutocookerName);
    // The cake pop array sets the step count for every table in this loop, including those that
    // are not ordered by level. With 4 cake pop pictures, melt sprites 0 to 3 are bound and a
    // fifth would keep its art.
    for (size_t i = 0; i < k->cakepopDeliverySprite.size(); ++i) {
      BIND_AT(*k, candyFlossMakerSprite, K::candyFlossMakerSpriteName);
      BIND_AT(*k, candyFlossConeSprite, K::candyFlossConeSpriteName);
      BIND_AT(*k, IcecreamMakerTwoUnlockUpgradeSprite, K::IcecreamMakerTwoUnlockUpgradeSpriteName);
      BIND_AT(*k, IcecreamMakerThreeUnlockUpgradeSprite, K::IcecreamMakerThreeUnlockUpgradeSpriteName);
      BIND_AT(*k, IcecreamMakerFourUnlockUpgradeSprite, K::IcecreamMakerFourUnlockUpgradeSpriteName);
      // One melt sprite per flavour: the loop's index is the flavour here.
      BIND_AT(*k, overflowIcecreamSprites, K::overflowIcecreamSpriteName);
      BIND_AT(*k, lavenderIcecreamSprite, K::lavenderIcecreamSpriteName);
      BIND_AT(*k, raspberryIcecreamSprite, K::raspberryIcecreamSpriteName);
      BIND_AT(*k, matchaIcecreamSprite, K::matchaIcecreamSpriteName);
      BIND_AT(*k, caramelIcecreamSprite, K::caramelIcecreamSpriteName);
      BIND_AT(*k, sourPatchSprite, K::sourPatchSpriteName);
      BIND_AT(*k, toffeePopcornSprite, K::toffeePopcornSpriteName);
      BIND_AT(*k, waferCigarSprite, K::waferCigarSpriteName);
      BIND_AT(*k, crystalizedFlowerSprite, K::crystalizedFlowerSpriteName);
      BIND_AT(*k, chocotaleCandySprite, K::chocotaleCandySpriteName);
      BIND_AT(*k, spearmintSmoothieSprite, K::spearmintSmoothieSpriteName);
      BIND_AT(*k, forestBerrySmoothieSprite, K::forestBerrySmoothieSpriteName);
      BIND_AT(*k, roseSmoothieSprite, K::roseSmoothieSpriteName);
      BIND_AT(*k, cakepopDeliverySprite, K::cakepopDeliverySpriteName);
    }
    // The dispenser pictures have their own count, so they are not cut off or overrun by the
    // number of cake pop levels.
    for (size_t i = 0; i < k->smoothiDispneser.size(); ++i) BIND_AT(*k, smoothiDispneser, K::smoothiDispneserName);
  }
  b.AllColaRecords(b.drinks());
  // Product 3 is the cake pop: its stored level picks the entry, and a level beyond the table is
  // logged and leaves the tray as it was.
  b.TrayAtLevel(K::cakepopDeliverySpriteName, kCakePop, "cakepopDeliverySpriteName");
}

// Order matters at the start: the oven's object is switched on before the search for the oven.
// Without a kitchen only the swap and the steamer's two single sprites are handled.
void BindStreet10(Binder& b) {
  auto* k = b.Find<BubbleTeaKitchenManagerSprites>("bubble-tea kitchen (BubbleTeaKitchenManager)");
  // The oven is only found (and bound) once its object is on.
  if (k && Global::BubbleTeaPretzelUnlock() != 0 && k->pretzelOvenMaker) k->pretzelOvenMaker->SetActive(true);
  b.StartSpriteSwap(10);
  auto* juice = b.Find<JuiceMakerSprites>("juice maker (JuiceMaker)");
  auto* steamer = b.Find<BobaSteamerSprites>("boba steamer (BobaSteamer)");
  // Searched directly and not through the binder, so a missing oven gives no log line: while the
  // pretzel is locked its absence is normal. An inactive oven is not found either and keeps its
  // art.
  PretzelOvenMakerSprites* oven = engine::FindObjectOfType<PretzelOvenMakerSprites>();
  if (k) {
    // The blueberry and blackberry juice array sets the step count for the drinks, toppings and
    // deliveries, and for the three appliances below.
    for (size_t i = 0; i < k->blueberry_BlackberryJuiceSprite.size(); ++i) {
      BIND_AT(*k, blueberry_BlackberryJuiceSprite, k->blueberry_BlackberryJuiceSpriteName);
      BIND_AT(*k, coconut_VanilaSpriteJuiceSprite, k->coconut_VanilaSpriteJuiceSpriteName);
      BIND_AT(*k, strawberry_RaspberrySpriteJuiceSprite, k->strawberry_RaspberrySpriteJuiceSpriteName);
      BIND_AT(*k, taro_LavenderSpriteJuiceSprite, k->taro_LavenderSpriteJuiceSpriteName);
      BIND_AT(*k, lime_MatchaSpriteJuiceSprite, k->lime_MatchaSpriteJuiceSpriteName);
      BIND_AT(*k, mango_PassionFruitSpriteJuiceSprite, k->mango_PassionFruitSpriteJuiceSpriteName);
      BIND_AT(*k, blueberry_BlackberryTeaSprite, k->blueberry_BlackberryTeaSpriteName);
      BIND_AT(*k, coconut_VanilaSpriteTeaSprite, k->coconut_VanilaSpriteTeaSpriteName);
      BIND_AT(*k, strawberry_RaspberrySpriteTeaSprite, k->strawberry_RaspberrySpriteTeaSpriteName);
      BIND_AT(*k, taro_LavenderSpriteTeaSprite, k->taro_LavenderSpriteTeaSpriteName);
      BIND_AT(*k, lime_MatchaSpriteTeaSprite, k->lime_MatchaSpriteTeaSpriteName);
      BIND_AT(*k, mango_PassionFruitSpriteTeaSprite, k->mango_PassionFruitSpriteTeaSpriteName);
      BIND_AT(*k, bobaWithTeaSprite, k->bobaWithTeaSpriteName);
      BIND_AT(*k, whippedCreamWithTeaSprite, k->whippedCreamWithTeaSpriteName);
      BIND_AT(*k, fruitgarnishWithTeaSprite, k->fruitgarnishWithTeaSpriteName);
      BIND_AT(*k, cupsDeliverSprite, k->cupsDeliverSpriteName);
      BIND_AT(*k, balloonDeliverSprite, k->balloonDeliverSpriteName);
      BIND_AT(*k, lolipopDeliverySprite, k->lolipopDeliverySpriteName);
      BIND_AT(*k, popcornDeliverySprite, k->popcornDeliverySpriteName);
      BIND_AT(*k, glassEmptySprite, k->glassEmptySpriteName);
      BIND_AT(*k, glassfilledSprite, k->glassfilledSpriteName);
      // Each appliance is tested on its own, so one that is missing does not keep the others from
      // being bound.
      if (juice) {
        BIND_AT(*juice, juicemakerbaseSprite, juice->juicemakerbaseSpriteName);
        BIND_AT(*juice, juicemakerEmptySprite, juice->juicemakerEmptySpriteName);
        BIND_AT(*juice, juicemakerFillSprite, juice->juicemakerFillSpriteName);
      }
      // Null while the oven is locked or absent; its pretzel pictures are then skipped silently.
      if (oven) BIND_AT(*oven, pretzelSprite, oven->pretzelSpriteName);
      if (steamer) {
        BIND_AT(*steamer, bobaSteamerSprite, steamer->bobaSteamerSpriteName);
        BIND_AT(*steamer, bobaSteamerSwitchOFFSprite, steamer->bobaSteamerSwitchOFFSpriteName);
      }
    }
  }
  // These two have no levels and need no kitchen, so they stand outside the loop and outside the
  // kitchen's check.
  if (steamer) {
    b.One(steamer->autoCookerbobaSteamerSprite, steamer->autoCookerbobaSteamerSpriteName);
    b.One(steamer->bobaPicker, steamer->bobaPickerName);
  }
  if (k) {
    // Counted by their own array, since the fortune cake pictures need not match the juice levels.
    for (size_t i = 0; i < k->fortuneCakeDeliverySprite.size(); ++i)
      BIND_AT(*k, fortuneCakeDeliverySprite, k->fortuneCakeDeliverySpriteName);
    // The names live in the kitchen object, hence the place inside its check. With product 5
    // stored at level 2, the tray's pieces show entry 2; if the catalogue does not know the
    // product, entry 0 is shown.
    b.TrayAtLevel(k->fortuneCakeDeliverySpriteName, kFortuneCookies, "fortuneCakeDeliverySpriteName");
  }
}

#undef BIND_AT

}  // namespace spritebinding
