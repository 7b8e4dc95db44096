// The fill routines, one per drink. Each waits the preparation time of its
// drink's appliance and then makes the cup ready in one step, so a kitchen
// sees a cup either filling or fully ready.

#include <optional>
#include <string>
#include <vector>

#include "app/splash/ServerDataHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/FishAndChipsKitchen.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "gameplay/appliances/beverage/BeverageDetail.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "state/experience/PlayerExperienceLinks.h"

using namespace beverage_detail;
using engine::WaitForSeconds;

namespace {

// AnalyticsManager.AnalyticsEventName.ftue_l1_coffee_ready.
constexpr contracts::AnalyticsEventName kFtueCoffeeReadyEvent = contracts::AnalyticsEventName::ftue_l1_coffee_ready;
// The festival truck's sorrel (RVFProducts.S).
constexpr int kSorrelProductID = 4;

// A wait in seconds as the routines take it: whole seconds of the tables.
float Seconds(int s) { return static_cast<float>(s); }

void SetKnob(engine::SpriteRenderer* renderer, bool on) {
  if (engine::IsAlive(renderer)) renderer->set_enabled(on);
}

void CiderKnob(int d, bool pouring) {
  contracts::FishAndChipsKitchen& kitchen = contracts::Get<contracts::FishAndChipsKitchen>();
  SetKnob(kitchen.nobOffBeverage(d), !pouring);
  SetKnob(kitchen.nobOnBeverage(d), pouring);
}

void StopAndHide(engine::ParticleSystem* effect) {
  if (!effect) return;
  effect->Stop();
  effect->gameObject()->SetActive(false);
}

// Super-chef mode, or on the bakery street the Pelbin challenge in its place.
bool ChefMode(bool pelbin) { return pelbin ? Global::isPelbinEventGameMode : SuperChef(); }

}  // namespace

// What tells apart the drinks whose fill only waits and then makes the cup
// ready: the appliance whose time it waits, the record the ready cup is
// priced by, the product, and what the street does around the pour.
struct BeverageManager::DrinkFill {
  int appliance = 0;  // whose preparation time the fill waits
  int entry = 0;      // the product entry whose level and price the ready cup shows
  int productID = 0;
  const int* xp = nullptr;  // the product's experience, read when the cup is ready
  // The barbecue prices its cup as ingredient `entry`, with the experience of
  // this ingredient id; -1 for a cup priced as a product.
  int ingredientID = -1;
  bool pelbinIsSuperChef = false;  // the bakery's game mode
  // The dispenser's ready flag the street keeps (the lights follow it).
  std::vector<bool> BeverageManager::*readyFlags = nullptr;
  std::optional<SoundState> fillingSound = std::nullopt;  // played as the fill starts
  // The tap's knobs, turned on as the fill starts and off when it ends.
  void (*knob)(int dispenser, bool pouring) = nullptr;
};

// --- The common steps ----------------------------------------------------------

void BeverageManager::ShowReadyCup(int d, int L, int productID, int price, int xp) {
  SetSprite(At(spriteRanderer, d), colaSprites, L, 1);
  engine::GameObject* cup = At(colaTransform, d);
  if (cup) cup->set_name("Main Beverage");
  ProductDetails* details = At(productDetails, d);
  if (details) details->ID = productID;
  SetColliderOn(cup, true);
  if (details) {
    details->price = price;
    details->XP = xp;
  }
}

void BeverageManager::ShowEmptyCup(int d, int L) { SetSprite(At(spriteRanderer, d), colaSprites, L, 0); }

void BeverageManager::StopStream(int d) { StopAndHide(At(colaDrop, d)); }

engine::Routine BeverageManager::FillAfterWait(DrinkFill drink, int dispenserID) {
  const int d = dispenserID;
  if (drink.knob) drink.knob(d, true);
  if (drink.fillingSound) PlaySound(*drink.fillingSound);
  co_yield WaitForSeconds(ChefMode(drink.pelbinIsSuperChef) ? Seconds(Global::superChefModeCookingTime)
                                                            : Seconds(PreparationTime(Appliance(drink.appliance))));

  int level = 0;
  int price = 0;
  int xp = 0;
  if (drink.ingredientID >= 0) {
    const IngredientUpgrade* record = Ingredient(drink.entry);
    level = LevelOf(record);
    price = PriceOf(record);
    xp = Ingredients::XPFor(drink.ingredientID);
  } else {
    const ProductUpgrade* record = Product(drink.entry);
    level = LevelOf(record);
    price = PriceOf(record);
    xp = drink.xp ? *drink.xp : 0;
  }
  ShowReadyCup(d, ChefMode(drink.pelbinIsSuperChef) ? 3 : level, drink.productID, price, xp);
  StopStream(d);
  if (drink.readyFlags) {
    SetFlag(this->*drink.readyFlags, d, true);
    SetDispenserOnOffLight();
  }
  if (drink.knob) drink.knob(d, false);
  PlayInGame(SoundState::SFX_ITEM_PREPARED);
}

// --- Pasta street: coffee ---------------------------------------------------------

engine::Routine BeverageManager::FillCoke(int dispenserID) {
  const int d = dispenserID;
  const ApplianceUpgrade* machine = Appliance(2);
  float wait = 0;
  if (ServerDataHandler::OpenDemoLevel()) {
    // The demo level shows the machine at its best, whatever the mode.
    wait = machine ? Seconds(ValueAtLevel(machine->preprationTime, machine->maxUpgradeLevel)) : 0.0f;
  } else if (SuperChef()) {
    wait = Seconds(Global::superChefModeCookingTime);
  } else {
    wait = Seconds(PreparationTime(machine));
  }
  if (!SuperChef() && CoffeeLessonShowing()) wait = Global::ftueCookingTime;
  co_yield WaitForSeconds(wait);

  // The ready coffee shows the bought level even in super-chef mode, where
  // the empty cup showed level 3: kept as the game has it.
  const ProductUpgrade* coffee = Product(0);
  ShowReadyCup(d, LevelOf(coffee), Products::MainBeverage, PriceOf(coffee), Products::mainBeverageXP);
  StopStream(d);
  SetDispenserOnOffLight();
  SetShown(At(steamParticle, d), true);
  PlayInGame(SoundState::SFX_ITEM_PREPARED);

  if (!Global::IsFTUE016_CoffeeReadyCompleted()) {
    Global::set_IsFTUE016_CoffeeReadyCompleted(true);
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(kFtueCoffeeReadyEvent);
  }
  if (!SuperChef()) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    if (tutorial.onBoardingPlaying() && tutorial.orderedCoffeeFirstTime()) {
      contracts::Get<contracts::Tutorial>().set_ftueCoffeeFilled(true);
    }
  }
}

// --- Drinks that wait and turn ready with nothing else --------------------------

engine::Routine BeverageManager::FillLemonIcedTea(int dispenserID) {
  return FillAfterWait({.appliance = 2, .productID = Products::PeachIcedTea, .xp = &Products::PeachIcedTeaXP},
                       dispenserID);
}

engine::Routine BeverageManager::FillChocolateSmoothie(int dispenserID) {
  return FillAfterWait({.appliance = 2, .productID = Products::strawberrySmoothie, .xp = &Products::smoothieXP},
                       dispenserID);
}

engine::Routine BeverageManager::FillOrangejuice(int dispenserID) {
  // The breakfast lights are left as they are here: kept as the game has it.
  return FillAfterWait(
      {.appliance = 0, .entry = 2, .productID = Products::Orangejuice, .xp = &Products::breakfastOrangeJuiceXP},
      dispenserID);
}

engine::Routine BeverageManager::FillNeutronZing(int dispenserID) {
  return FillAfterWait({.appliance = 2, .productID = Products::Space_neutronZing, .xp = &Products::Space_neutronZingXP},
                       dispenserID);
}

// --- Drinks with a ready flag per dispenser ------------------------------------------

engine::Routine BeverageManager::FillHotChocolate(int dispenserID) {
  return FillAfterWait({.appliance = 4,
                        .productID = Products::HotChocolate,
                        .xp = &Products::hotChocolateXP,
                        .pelbinIsSuperChef = true,
                        .readyFlags = &BeverageManager::isHotChoclateFilled},
                       dispenserID);
}

engine::Routine BeverageManager::FillSandwitchCola(int dispenserID) {
  return FillAfterWait({.appliance = 0,
                        .productID = Products::Cola,
                        .xp = &Products::sandwichColaXP,
                        .readyFlags = &BeverageManager::isSandwichColaFilled},
                       dispenserID);
}

engine::Routine BeverageManager::FillRedvelvetChocolate(int dispenserID) {
  return FillAfterWait({.appliance = 0,
                        .productID = Products::RedVelvetHotChocolate,
                        .xp = &Products::waffleRedvelvetChocolateXP,
                        .readyFlags = &BeverageManager::isRedvelvetChocolateFilled},
                       dispenserID);
}

engine::Routine BeverageManager::FillStrawberrySmoothie(int dispenserID) {
  return FillAfterWait({.appliance = 0,
                        .productID = Products::Donut_StrawberrySmoothie,
                        .xp = &Products::StrawberrySmoothieXP,
                        .readyFlags = &BeverageManager::isDonutStStrawberrySmoothieFilled,
                        .fillingSound = SoundState::SFX_STRAWBERRY_SMOOTHIE_FILLING},
                       dispenserID);
}

engine::Routine BeverageManager::FillCider(int dispenserID) {
  return FillAfterWait({.appliance = 0,
                        .productID = Products::Cider,
                        .xp = &Products::CiderXP,
                        .readyFlags = &BeverageManager::isFishandChipsCiderFilled,
                        .knob = CiderKnob},
                       dispenserID);
}

// --- Barbecue and ramen: drinks priced as ingredients ------------------------------------

engine::Routine BeverageManager::FillRootBeer(int dispenserID) {
  return FillAfterWait({.appliance = 4,
                        .entry = 4,
                        .productID = Products::Rb,
                        .ingredientID = Ingredients::Ingredient_BBQ_RootBeer,
                        .fillingSound = SoundState::SFX_BEER_FILLING},
                       dispenserID);
}

engine::Routine BeverageManager::FillKombuchaTea(int dispenserID) {
  const int d = dispenserID;
  PlaySound(SoundState::SFX_BEVERAGE_POURING);
  // The pouring effect follows the machine's real level, also in super-chef mode.
  const int machineLevel = LevelOf(Appliance(4));
  engine::ParticleSystem* effect = nullptr;
  if (ramenParticle* effects = AtRecord(ramenParticlesForKombuchaTea, d))
    effect = At(effects->particlesForKombucha, machineLevel);
  SetShown(effect, true);
  engine::Ref<engine::ParticleSystem> pouring = effect;
  co_yield WaitForSeconds(FillSeconds(4));

  const IngredientUpgrade* tea = Ingredient(4);
  ShowReadyCup(d, ShownLevel(LevelOf(tea)), Products::Ramen_Kt, PriceOf(tea),
               Ingredients::XPFor(Ingredients::Ingredient_Ramen_KombuchaTea));
  StopAndHide(pouring.get());
  PlayInGame(SoundState::SFX_ITEM_READY);
}

// --- Tandoor: lassi ---------------------------------------------------------------

engine::Routine BeverageManager::FillLassi(int dispenserID) {
  PlaySound(SoundState::SFX_LASSIFILLIG_TANDOOR);
  // The machine's lights follow its real level.
  const int machineLevel = LevelOf(Appliance(2));
  SetBusyLights(tandoorBeverageGreenLight, tandoorBeverageRedLight, machineLevel, true);
  co_yield WaitForSeconds(FillSeconds(2));

  SetBusyLights(tandoorBeverageGreenLight, tandoorBeverageRedLight, machineLevel, false);
  SetLassiMachineEnd();
  const ProductUpgrade* lassi = Product(1);
  ShowReadyCup(dispenserID, ShownLevel(LevelOf(lassi)), Products::Tandoor_Ml, PriceOf(lassi),
               Products::Tandoor_Lassi_XP);
  StopStream(dispenserID);
  PlayInGame(SoundState::SFX_ITEM_PREPARED);
}

// --- Oriental street: the tea pot ------------------------------------------------------

engine::Routine BeverageManager::FillAsianGreenTea(int dispenserID) {
  const int d = dispenserID;
  SetShown(At(teaPotSteamParticle, d), false);
  SetShown(At(steamParticle, d), false);
  co_yield WaitForSeconds(0.01f);

  engine::GameObject* pot = At(teaPotParents, d);
  if (pot) engine::DOKill(pot->transform());
  co_yield WaitForSeconds(0.01f);

  if (engine::ParticleSystem* flame = At(teaPotFlames, d)) {
    flame->gameObject()->SetActive(true);
    flame->Play();
  }
  // The last 3 s of the fill are the pour; a shorter fill pours at once.
  co_yield WaitForSeconds(FillSeconds(0) - 3.0f);

  pot = At(teaPotParents, d);
  engine::Vector3 home{};
  if (pot) {
    home = pot->transform()->position();
    engine::DORotate(pot->transform(), {0, 0, teaPotRot_Z}, 1.3f);
    engine::DOMove(pot->transform(), {home.x + teaPotLift_X, home.y + teaPotLift_Y, home.z}, 1.3f);
  }
  co_yield WaitForSeconds(0.5f);

  if (engine::ParticleSystem* drop = At(colaDrop, d)) drop->Play();
  PlaySound(SoundState::SFX_CUP_FILLING);
  co_yield WaitForSeconds(2.5f);

  const ProductUpgrade* tea = Product(0);
  ShowReadyCup(d, ShownLevel(LevelOf(tea)), Products::GreanTea, PriceOf(tea), Products::asianGreenTeaXP);
  SetShown(At(steamParticle, d), true);
  SetShown(At(teaPotSteamParticle, d), true);
  StopStream(d);
  PlayInGame(SoundState::SFX_ITEM_PREPARED);
  pot = At(teaPotParents, d);
  if (pot) engine::DOKill(pot->transform());
  co_yield WaitForSeconds(0.01f);

  pot = At(teaPotParents, d);
  if (pot) {
    engine::DORotate(pot->transform(), {0, 0, 0}, 1.3f);
    engine::DOMove(pot->transform(), home, 1.3f);
  }
  co_yield WaitForSeconds(1.31f);

  pot = At(teaPotParents, d);
  if (pot) pot->transform()->set_position(home);
}

// --- Ice-cream street: three smoothies ---------------------------------------------------

engine::Routine BeverageManager::FillSmoothiInIcecream(int dispenserID) {
  const int f = dispenserID;
  co_yield WaitForSeconds(FillSeconds(3));

  static constexpr int kProducts[3] = {Products::SpearmintSmoothie, Products::RoseSmoothie,
                                       Products::ForestBerrySmoothie};
  const int xps[3] = {Products::spearmintSmoothieXP, Products::roseSmoothieXP, Products::forestBerrySmoothieXP};
  if (f >= 0 && f < 3) {
    // The flavours' pictures follow one another, four levels each.
    const ProductUpgrade* smoothie = Product(f);
    ShowReadyCup(f, ShownLevel(LevelOf(smoothie)) + 4 * f, kProducts[f], PriceOf(smoothie), xps[f]);
  } else {
    // No flavour of the machine: a takeable cup at the first flavour's price.
    engine::GameObject* cup = At(colaTransform, f);
    if (cup) cup->set_name("Main Beverage");
    SetColliderOn(cup, true);
    if (ProductDetails* details = At(productDetails, f)) details->price = PriceOf(Product(0));
  }
  StopStream(f);
  // The flavour stays blocked until its cup is delivered.
  if (f >= 0 && f < transform()->childCount()) {
    if (auto* button = transform()->GetChild(f)->gameObject()->GetComponent<DispenserDetails>())
      button->isready = false;
  }
  SetFlag(isSmoothiFilled, f, false);
  SetDispenserOnOffLight();
  PlayInGame(SoundState::SFX_ITEM_PREPARED);
}

// --- Tapas street: four frescas ---------------------------------------------------------

engine::Routine BeverageManager::FillFresca(int dispenserID) {
  const int k = dispenserID;
  contracts::Get<contracts::TapasKitchen>().CalculateClipLengthForFresca(k);
  PlaySound(SoundState::SFX_CUP_FILLING);
  if (k < 0 || k > 3) co_return;
  static constexpr int kAppliances[4] = {2, 5, 8, 9};
  co_yield WaitForSeconds(FillSeconds(kAppliances[k]));

  static constexpr int kProducts[4] = {Products::Tapas_CucumberFresca, Products::Tapas_PineapleFresca,
                                       Products::Tapas_TamarindFresca, Products::Tapas_WatermelonFresca};
  const int xps[4] = {Products::cucumberFrescaXP, Products::pineappleFrescaXP, Products::tamarindFrescaXP,
                      Products::watermelonFrescaXP};
  const ProductUpgrade* fresca = Product(k);
  ShowReadyCup(k, ShownLevel(LevelOf(fresca)), kProducts[k], PriceOf(fresca), xps[k]);
  StopStream(k);
  if (BeverageManager* m = contracts::Get<contracts::TapasKitchen>().frescaManager(k); engine::IsAlive(m))
    m->isFrescaFilled = true;
  SwitchFrescaKnob(k);
  PlayInGame(SoundState::SFX_ITEM_PREPARED);
}

// --- Brazil and popcorn: the juicers ----------------------------------------------------

engine::Routine BeverageManager::FillLemonade(int dispenserID) {
  const int d = dispenserID;
  const int level = ShownLevel(LevelOf(Product(0)));
  ShowEmptyCup(d, level);
  // The juicer's time and lights follow its real level; super-chef mode
  // changes neither.
  const ApplianceUpgrade* juicer = Appliance(0);
  const int juicerLevel = LevelOf(juicer);
  const float wait = Seconds(PreparationTime(juicer));
  if (Myanimator) Myanimator->set_enabled(true);
  SetBusyLights(JuicerBeverageGreenLight, JuicerBeverageRedLight, juicerLevel, true);
  SetFlag(isLemonadeFilled, d, false);
  co_yield WaitForSeconds(wait);

  SetFlag(isLemonadeFilled, d, true);
  SetDispenserOnOffLight();
  engine::Log::Info(std::string("isAllJuiceFilled ") + (isAllLemonadeFilled ? "True" : "False"));
  if (isAllLemonadeFilled) {
    if (Myanimator) Myanimator->set_enabled(false);
    SetBusyLights(JuicerBeverageGreenLight, JuicerBeverageRedLight, juicerLevel, false);
  }
  ShowReadyCup(d, level, Products::Brazil_Le, PriceOf(Product(0)), Products::Brazil_LeXP);
  PlayInGame(SoundState::SFX_ITEM_PREPARED);
}

engine::Routine BeverageManager::FillCola(int dispenserID) {
  const int d = dispenserID;
  const int level = ShownLevel(LevelOf(Product(0)));
  ShowEmptyCup(d, level);
  const ApplianceUpgrade* juicer = Appliance(0);
  const int juicerLevel = LevelOf(juicer);
  const float wait = Seconds(PreparationTime(juicer));
  SetShown(At(colaDrop, d), true);
  SetFlag(isColaFilled, d, false);
  SetBusyLights(JuicerBeverageGreenLight, JuicerBeverageRedLight, juicerLevel, true);
  co_yield WaitForSeconds(wait);

  SetFlag(isColaFilled, d, true);
  SetDispenserOnOffLight();
  if (isAllColaFilled) SetBusyLights(JuicerBeverageGreenLight, JuicerBeverageRedLight, juicerLevel, false);
  ShowReadyCup(d, level, Products::Popcorn_T, PriceOf(Product(0)), Products::Popcorn_TXP);
  SetShown(At(colaDrop, d), false);
  PlayInGame(SoundState::SFX_ITEM_PREPARED);
}

// --- Festival truck: sorrel ----------------------------------------------------------

engine::Routine BeverageManager::FillSorrel(int dispenserID) {
  const int d = dispenserID;
  const int level = ShownLevel(Festival().CurrentSeletedPhase());
  ShowEmptyCup(d, level);
  engine::Animator* iceCubes = nullptr;
  if (IceCubeUpgrade* cubes = AtRecord(iceCubeUpgrade, d)) iceCubes = At(cubes->iceCubeAnimator, level);
  SetShown(iceCubes, false);
  engine::Ref<engine::Animator> iceCubesRef = iceCubes;
  if (Myanimator) Myanimator->set_enabled(true);
  // The jar's own time at its level; super-chef mode does not shorten it.
  const ApplianceUpgrade* jar = Festival().festivalApplianceUpgrade(4);
  co_yield WaitForSeconds(Seconds(PreparationTime(jar)));

  if (Myanimator) Myanimator->set_enabled(false);
  // Asked again: the truck may have gone meanwhile.
  contracts::Festival& festival = Festival();
  // The sorrel is priced at the level it shows, super-chef mode included.
  const ProductUpgrade* sorrel = festival.festivalProductUpgrade(0);
  const int price = sorrel ? ValueAtLevel(sorrel->price, level) : 0;
  ShowReadyCup(d, level, kSorrelProductID, price, festival.SorrelBeverageXP());
  SetShown(iceCubesRef.get(), true);
  StopStream(d);
  PlayInGame(SoundState::SFX_ITEM_PREPARED);
}
