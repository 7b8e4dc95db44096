// The ice-cream street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen and the maker rely on, sized for the largest capacity
// and level 3:
//   maker slots       4 (one flavour each), nozzles and lamps with them
//   candy-floss cones 3
//   fridge slots      4 (slots 0 to the fridge's level are shown)
//   smoothies         3 dispensers, the machine's 12 pictures
//   cake pops         8 pieces (the refill's stock)
//   level tables      4 entries, levels 0 to 3

#include "scenes/icecreamstreet/IcecreamStreet.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace icecreamstreet {

using namespace street::kit;

namespace {

// Drawing orders: what a cone holds draws over its slot, the ice cream over
// the cone (its ready look is 10, overflowed 14) and the toppings over the
// ice cream; a carried cone is layered from 18 up by the kitchen.
enum : int { kFridgeOrder = 1, kConeOrder = 8, kIceCreamOrder = 10, kToppingOrder = 11, kDripsOrder = 15 };

constexpr BackdropColors kColors{{0.78f, 0.86f, 0.95f, 1.0f}, {0.52f, 0.34f, 0.56f, 1.0f}, {0.95f, 0.88f, 0.92f, 1.0f}};

// What a cone is drawn at, world units: the cone, its floss, the poured ice
// cream (before the look's own scale) and a topping on it.
constexpr Vector2 kConeSize{0.55f, 0.8f};
constexpr Vector2 kFlossSize{0.5f, 0.35f};
constexpr Vector2 kIceCreamSize{1.0f, 0.9f};
constexpr Vector2 kToppingPickerSize{0.8f, 0.7f};
// A topping's picture is its picker's, drawn this much smaller on a cone.
constexpr float kToppingOnCone = 0.4f;
// The empty cone's ice cream: where the maker leaves it and at what scale.
constexpr Vector3 kEmptyIceCreamAt{0.0546f, 0.699f, -1.194f};
constexpr Vector3 kEmptyIceCreamScale{0.583f, 0.593f, 1.0f};
// A holder stands this far below its slot's centre (in slot heights): its
// ice cream rises above it.
constexpr float kHolderDrop = 0.3f;

// The callouts' rest scales: ice creams, smoothies, the cake pop.
constexpr float kIceCreamCalloutScale = 0.64f;
constexpr float kSmoothieCalloutScale = 0.47f;
constexpr float kCakePopCalloutScale = 0.5f;

// A topping: its ingredient, the pickers' name ("<prefix><L>"), the layer's
// name on a cone, its pictures by level ("<picture><L>" in the kitchen's
// name table), and the record's lists.
struct ToppingSpec {
  int id;
  const char* prefix;
  const char* layer;
  const char* picture;
  const char* calloutField;  // the callouts' art table's field
  const char* calloutPicture;
  std::vector<engine::SpritePtr> IcecreamStreet::*art;
  LevelObjects IcecreamStreet::*chunk;
  std::vector<GameObject*> IcecreamStreet::*pickers;
};
// In the order of the layout station "toppings".
const ToppingSpec kToppings[] = {
    {Ingredients::Ingredient_SourPatch, "SourPatch_", "SourPatch", "SourPatchPicker_", "sourPatchSprite",
     "SourPatch_Topping_", &IcecreamStreet::sourPatchSprite, &IcecreamStreet::sourPatchChunk,
     &IcecreamStreet::sourPatch},
    {Ingredients::Ingredient_ToffeePopcorn, "ToffeePopcorn_", "ToffeePopcorn", "ToffePopcornPicker_",
     "toffeePopcornSprite", "ToffeePopcorn_Topping_", &IcecreamStreet::toffeePopcornSprite,
     &IcecreamStreet::toffeePopcornChunk, &IcecreamStreet::toffeePopcorn},
    {Ingredients::Ingredient_WaferCigar, "WaferCigar_", "WaferCigar", "WaferCigarPicker_", "waferCigarSprite",
     "WaferCigar_Topping_", &IcecreamStreet::waferCigarSprite, &IcecreamStreet::waferCigarChunk,
     &IcecreamStreet::waferCigar},
    {Ingredients::Ingredient_CrystalizedFlower, "CryslatizedFlower_", "CrystalisedFlower", "CrystalizedFlowerPicker_",
     "crystalizedFlowerSprite", "CrystalizedFlower_Topping_", &IcecreamStreet::crystalizedFlowerSprite,
     &IcecreamStreet::crystalizedFlowerChunk, &IcecreamStreet::crystalizedFlower},
    {Ingredients::Ingredient_ChocolateCandy, "ChocolateCandy_", "ChocolateCandy", "ChocolateCandyPicker_",
     "chocotaleCandySprite", "ChocolateCandy_Topping_", &IcecreamStreet::chocotaleCandySprite,
     &IcecreamStreet::chocotaleCandyChunk, &IcecreamStreet::chocotaleCandy},
};

// A flavour: its ingredient, its pictures by level (one name at every level)
// and its melted look, in maker-slot order.
struct FlavourSpec {
  int id;
  const char* picture;
  const char* melt;
  const char* calloutField;
  const char* calloutPicture;
  std::vector<engine::SpritePtr> IcecreamStreet::*art;
};
const FlavourSpec kFlavours[] = {
    {Ingredients::Ingredient_LavenderIcecream, "LavenderIcecream", "LavenderIcecream_Melt", "lavenderIcecreamSprite",
     "LavenderIcecream_Cup_", &IcecreamStreet::lavenderIcecreamSprite},
    {Ingredients::Ingredient_RaspberryIcecream, "RaspberryIcecream", "RaspberryIcecream_Melt",
     "raspberryIcecreamSprite", "RaspberryIcecream_Cup_", &IcecreamStreet::raspberryIcecreamSprite},
    {Ingredients::Ingredient_CaramelIcecream, "CarmelIcecream", "CaramelIcecream_Melt", "caramelIcecreamSprite",
     "CaramelIcecream_Cup_", &IcecreamStreet::caramelIcecreamSprite},
    {Ingredients::Ingredient_MatchaIcecream, "MatchaIcecream", "MatchaIcecream_Melt", "matchaIcecreamSprite",
     "MatchaIcecream_Cup_", &IcecreamStreet::matchaIcecreamSprite},
};

// The smoothies in dispenser order: the carried glass's pictures, the cups'
// records of the drink machine, the callout's picture.
struct SmoothieSpec {
  int product;
  const char* glass;
  const char* cupsField;
  const char* cupPicture;
  const char* calloutField;
  const char* calloutPicture;
  std::vector<engine::SpritePtr> IcecreamStreet::*art;
};
const SmoothieSpec kSmoothies[] = {
    {Products::SpearmintSmoothie, "SpearmintGlass_", "BeverageManager.colaSprites", "SpearmintSmoothie",
     "spearmintSmoothieSprite", "SpearmintSmoothie_Delivery_", &IcecreamStreet::spearmintSmoothieSprite},
    {Products::RoseSmoothie, "RaspberryRoseGlass_", "BeverageManager.roseColaSprites", "RoseSmoothie",
     "roseSmoothieSprite", "RoseSmoothie_Delivery_", &IcecreamStreet::roseSmoothieSprite},
    {Products::ForestBerrySmoothie, "ForestBerryGlass_", "BeverageManager.forestBerryColaSprites",
     "ForestBerrySmoothie", "forestBerrySmoothieSprite", "ForestBerrySmoothie_Delivery_",
     &IcecreamStreet::forestBerrySmoothieSprite},
};

// A table of the kitchen's own names, "<prefix><L>" for L 0 to 3, each the
// street's bundle art of that name.
std::vector<engine::SpritePtr> Own(const std::string& prefix, Vector2 size) {
  std::vector<engine::SpritePtr> out;
  for (int l = 0; l < kLevels; ++l) out.push_back(BundleArt(kStreet, Level(prefix, l), size));
  return out;
}
// The same name at every level.
std::vector<engine::SpritePtr> Same(const std::string& name, Vector2 size) {
  return std::vector<engine::SpritePtr>(kLevels, BundleArt(kStreet, name, size));
}

class KitchenBuilder : public street::KitchenBuilderBase<IcecreamStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("IcecreamKitchenManager", "IcecreamStreet", kColors,
                {kIceCreamCalloutScale, kSmoothieCalloutScale, kCakePopCalloutScale});
    SpriteTables();
    IceCreamMachine();
    CandyFloss();
    Toppings();
    Fridge();
    Smoothies();
    CakePops();
    PlaceDustBin(stations::kBodyOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order: an
  // ice cream is its cone, flavour and toppings, each with its ingredient so
  // the order builder paints it at the bought level.
  void ItemTemplates(CustomerHandler& handler) {
    stations::ItemTemplates(root_->transform(), kStreet, handler, out_.itemTemplates,
                            [&](GameObject* go, int productId, bool dish) {
                              // Callout pieces draw over the callout's bubble (order 2).
                              if (dish) {
                                go->transform()->set_localScale({kIceCreamCalloutScale, kIceCreamCalloutScale, 1});
                                CalloutLayers(go, productId);
                              } else {
                                Draw(go, CalloutPicture(productId), 9);
                              }
                            });
  }

 private:
  void SpriteTables() {
    out_.candyFlossMakerSprite = Own("CandyFlossMaker_", L_.WorldSize("candyFlossMaker"));
    out_.candyFlossmakerAutocooker = BundleArt(kStreet, "AutoCandyFlossmaker", L_.WorldSize("candyFlossMaker"));
    out_.candyFlossConeSprite = Own("WaffleCones_", kConeSize);
    out_.flossOnConeSprite = BundleArt(kStreet, "FlossOnCone", kFlossSize);
    const Vector2 body = L_.WorldSize("iceCreamMaker");
    out_.IcecreamMakerTwoUnlockUpgradeSprite = Own("IcecreamMachine_0_", body);
    out_.IcecreamMakerThreeUnlockUpgradeSprite = Own("IcecreamMachine_1_", body);
    out_.IcecreamMakerFourUnlockUpgradeSprite = Own("IcecreamMachine_2_", body);
    for (const FlavourSpec& f : kFlavours) {
      out_.*f.art = Same(f.picture, kIceCreamSize);
      out_.overflowIcecreamSprites.push_back(BundleArt(kStreet, f.melt, kIceCreamSize));
    }
    for (const ToppingSpec& t : kToppings) out_.*t.art = Own(t.picture, kToppingPickerSize);
    const Vector2 glass = Scaled(L_.WorldSize("smoothieGlasses"), 1.1f);
    for (const SmoothieSpec& s : kSmoothies) out_.*s.art = Own(s.glass, glass);
    out_.cakepopDeliverySprite = Own("FantasyCakePops_", L_.WorldSize("cakePopPieces"));
    // "SmoothieDispenser_<L>_<K>", K the smoothies unlocked less one, by K then L.
    const Vector2 machine = L_.WorldSize("smoothieMachine");
    for (int k = 0; k < 3; ++k)
      for (int l = 0; l < kLevels; ++l)
        out_.smoothiDispneser.push_back(
            BundleArt(kStreet, "SmoothieDispenser_" + std::to_string(l) + "_" + std::to_string(k), machine));
  }

  // A cone holder "Item" under `parent` (a slot of `slot` world units) with
  // its seven layers, hidden; its ice cream carries `flavour` (-1: none, the
  // fridge's).
  ProductManager* Holder(GameObject* parent, Vector2 slot, int flavour, const engine::SpritePtr& iceCream) {
    GameObject* item = Local("Item", parent->transform(), {0, -kHolderDrop * slot.y, kOnStation});
    // The holder's own picture, the cone's rest; kept on when the kitchen
    // gives a picked cone back.
    Draw(item, Art("IceCreamCone_Rest", {0.6f * slot.x, 0.12f * slot.y}), kConeOrder - 1);
    auto* record = item->AddComponent<ProductManager>();
    record->item = item;

    GameObject* cone = Local("WaffleCone", item->transform(), {0, 0.1f, 0});
    Draw(cone, out_.candyFlossConeSprite[0], kConeOrder);
    cone->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_CandyFlossCone;
    GameObject* floss = Local("Floss", cone->transform(), {0, 0.3f, 0});
    Draw(floss, out_.flossOnConeSprite, kConeOrder + 1);
    cone->SetActive(false);

    GameObject* poured = Local("IceCream", item->transform(), kEmptyIceCreamAt);
    poured->transform()->set_localScale(kEmptyIceCreamScale);
    Draw(poured, iceCream, kIceCreamOrder);
    if (flavour >= 0) poured->AddComponent<IngredientDetails>()->ID = flavour;
    poured->SetActive(false);

    // The toppings sit on the ice cream, side by side.
    for (size_t t = 0; t < std::size(kToppings); ++t) {
      const float x = (static_cast<float>(t) - 2.0f) * 0.12f;
      GameObject* layer = Local(kToppings[t].layer, item->transform(), {x, 0.85f, 0});
      layer->transform()->set_localScale({kToppingOnCone, kToppingOnCone, 1});
      Draw(layer, (out_.*kToppings[t].art)[0], kToppingOrder + static_cast<int>(t % 3));
      layer->AddComponent<IngredientDetails>()->ID = kToppings[t].id;
      layer->SetActive(false);
    }
    return record;
  }

  // The machine with its four nozzles over its four cone slots. Slots 2 and
  // 3 (caramel and matcha) wait hidden until their flavours are unlocked.
  void IceCreamMachine() {
    GameObject* machine = Place("IcecreamMachine", root_->transform(), L_.World("iceCreamMaker"));
    out_.icecreaMaker = Draw(machine, out_.IcecreamMakerTwoUnlockUpgradeSprite[0], stations::kBodyOrder - 1);
    out_.maker = machine->AddComponent<IceCreamMaker>();
    const Vector2 slotSize = L_.WorldSize("iceCreamSlots");
    const Vector2 nozzleSize = L_.WorldSize("iceCreamNozzles");
    const Vector2 lamp = Scaled(nozzleSize, 0.3f);
    for (int k = 0; k < L_.Count("iceCreamSlots"); ++k) {
      const FlavourSpec& flavour = kFlavours[static_cast<size_t>(k) % std::size(kFlavours)];
      GameObject* slot = Place(Level("Slot", k + 1), machine->transform(), L_.World("iceCreamSlots", k));
      Draw(slot, Art("IceCreamMaker_Slot", slotSize), stations::kBodyOrder);
      Touchable(slot, slotSize, nullptr);
      // 0: the cone holder.
      ProductManager* holder = Holder(slot, slotSize, flavour.id, (out_.*flavour.art)[0]);

      // The nozzle, its lamps (on and off) and, under it, the stream.
      const Vector3 nozzleAt = L_.World("iceCreamNozzles", k, kOnStation);
      GameObject* nozzle = Place("IceCreamMaker", slot->transform(), nozzleAt);
      Draw(nozzle, Art("IceCreamMaker_Nozzle", nozzleSize), stations::kPieceOrder);
      Touchable(nozzle, nozzleSize, nullptr);
      nozzle->AddComponent<IcecreamMakerDetails>()->ID = k;
      GameObject* on = Local("On", nozzle->transform(), {0.35f * nozzleSize.x, 0.3f * nozzleSize.y, 0});
      engine::SpriteRenderer* onLamp = Draw(on, Art("Light_Green", lamp), stations::kLockOrder);
      onLamp->set_enabled(false);
      GameObject* off = Local("Off", nozzle->transform(), {0.35f * nozzleSize.x, 0.3f * nozzleSize.y, 0});
      engine::SpriteRenderer* offLamp = Draw(off, Art("Light_Red", lamp), stations::kLockOrder);

      const Vector3 slotAt = slot->transform()->position();
      engine::ParticleSystem* melt = Effect("Melt", slot->transform(), {0, -0.35f * slotSize.y, kOnStation}, 0.12f);
      Draw(melt->gameObject(), Art("IceCream_MeltDrips", Scaled(slotSize, 0.5f)), kDripsOrder);
      engine::ParticleSystem* stream =
          Effect("IceCreamStream", slot->transform(), {0, 0.5f * (nozzleAt.y - slotAt.y), kOnStation}, 0.04f);
      Draw(stream->gameObject(), Art(std::string(flavour.picture) + "_Stream", {0.12f, 0.8f}), kDripsOrder);
      engine::ParticleSystem* drop = Effect("ice drop", stream->transform(), {0, -0.3f, 0}, 0.03f);
      Draw(drop->gameObject(), Art("IceCream_Drop", {0.1f, 0.1f}), kDripsOrder);
      GameObject* green =
          Local("GreenIndicator", slot->transform(), {0.4f * slotSize.x, 0.4f * slotSize.y, kOnStation});
      Draw(green, Art("IceCream_Ready", Scaled(slotSize, 0.22f)), stations::kLockOrder);
      green->SetActive(false);
      if (k >= 2) slot->SetActive(false);

      out_.slab.push_back(slot->transform());
      out_.slotItems.push_back(holder);
      out_.nozzles.push_back(nozzle);
      out_.icecreamWaffleCone.push_back(holder->transform()->Find("WaffleCone")->gameObject());
      out_.greenIndicator.push_back(green);
      out_.icecreamMakerparticle.push_back(stream);
      out_.meltParticle.push_back(melt);
      out_.iccreammakerOn.push_back(onLamp);
      out_.iccreammakerOff.push_back(offLamp);
    }
  }

  // The candy-floss maker: the touch starts a batch of cones, which stand
  // beside it until carried into a maker slot or the fridge.
  void CandyFloss() {
    const Vector2 size = L_.WorldSize("candyFlossMaker");
    GameObject* go = Place("CandyFlossMaker", root_->transform(), L_.World("candyFlossMaker"));
    Touchable(go, size, nullptr);
    auto* maker = go->AddComponent<CandyFlossMaker>();
    GameObject* base = Local("CandyFlossMakerBase", go->transform(), {0, 0, 0});
    Draw(base, out_.candyFlossMakerSprite[0], stations::kBodyOrder);
    maker->candyFlossMakerBase = base;
    engine::ParticleSystem* spin = Effect("SpinningFloss", go->transform(), {0, 0.15f * size.y, kOnStation}, 0.2f);
    Draw(spin->gameObject(), Art("CandyFloss_Spinning", Scaled(size, 0.5f)), stations::kPieceOrder);
    maker->fryerParticle = spin;
    const Vector2 lamp = L_.WorldSize("candyFlossLights");
    GameObject* red = Place("CandyFlossLightRed", go->transform(), L_.World("candyFlossLights", 0, kOnStation));
    Draw(red, Art("Light_Red", lamp), stations::kLockOrder);
    // The red lamp is lit only while the floss spins.
    red->SetActive(false);
    GameObject* green = Place("CandyFlossLightGreen", go->transform(), L_.World("candyFlossLights", 1, kOnStation));
    Draw(green, Art("Light_Green", lamp), stations::kLockOrder);
    maker->candyFlossRedLight = red;
    maker->candyFlossGreenLight = green;
    out_.candyFlossMakerBase = base;

    const Vector2 cone = L_.WorldSize("candyFlossCones");
    for (int k = 0; k < L_.Count("candyFlossCones"); ++k) {
      const std::string name = Level("CandyFlawsCone_", k);
      GameObject* slot = Place(name, go->transform(), L_.World("candyFlossCones", k, kOnStation));
      Draw(slot, out_.candyFlossConeSprite[0], kConeOrder);
      slot->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_CandyFlossCone;
      // 0: the floss, which takes the touch for the whole cone.
      GameObject* floss = Local(name + "_Floss", slot->transform(), {0, 0.25f * cone.y, 0});
      Draw(floss, out_.flossOnConeSprite, kConeOrder + 1);
      Touchable(floss, cone, nullptr);
      slot->SetActive(false);
      maker->candyFlossCone.emplace_back(slot);
      out_.candyFlossCone.push_back(slot);
    }
    out_.candyFlossMaker = maker;
  }

  // Each topping's station holds per level its bowl (chunk entry 0) and its
  // picker (entry 1, the touch), all hidden until the kitchen shows the
  // bought level's.
  void Toppings() {
    const Vector2 size = L_.WorldSize("toppings");
    for (size_t t = 0; t < std::size(kToppings); ++t) {
      const ToppingSpec& spec = kToppings[t];
      GameObject* station =
          Place(std::string(spec.layer) + "Station", root_->transform(), L_.World("toppings", static_cast<int>(t)));
      for (int l = 0; l < kLevels; ++l) {
        GameObject* bowl = Local(Level(std::string(spec.layer) + "Bowl_", l), station->transform(), {0, 0, 0});
        Draw(bowl, Art("ToppingBowl", size), stations::kBodyOrder);
        bowl->SetActive(false);
        GameObject* picker = Local(Level(spec.prefix, l), station->transform(), {0, 0, kOnStation});
        Draw(picker, (out_.*spec.art)[static_cast<size_t>(l)], stations::kPieceOrder);
        Touchable(picker, Scaled(size, 0.9f), nullptr);
        picker->AddComponent<IngredientDetails>()->ID = spec.id;
        picker->SetActive(false);
        (out_.*spec.chunk).push_back({bowl, picker});
        (out_.*spec.pickers).push_back(picker);
      }
    }
  }

  // The fridge: its body, its looks locked and open, and its slots, each
  // holding a cone holder; the kitchen shows the bought slots.
  void Fridge() {
    const Vector2 size = L_.WorldSize("fridge");
    GameObject* fridge = Place("IcecreamFridge", root_->transform(), L_.World("fridge"));
    Draw(fridge, Art("IcecreamFridge", size), kFridgeOrder);
    out_.storageUnlock = Local("StorageUnlock", fridge->transform(), {0, 0, 0});
    Draw(out_.storageUnlock, Art("IcecreamFridge_Open", size), kFridgeOrder + 1);
    out_.storageUnlock->SetActive(false);
    out_.StorageLock = Local("StorageLock", fridge->transform(), {0, 0, kOnStation});
    Draw(out_.StorageLock, Art("IcecreamFridge_Lock", Scaled(size, 0.3f)), stations::kLockOrder);
    out_.StorageLock->SetActive(false);
    const Vector2 slotSize = L_.WorldSize("fridgeSlots");
    for (int i = 0; i < L_.Count("fridgeSlots"); ++i) {
      GameObject* slot = Place(Level("Fridge_", i + 1), fridge->transform(), L_.World("fridgeSlots", i));
      Draw(slot, Art("IcecreamFridge_Slot", slotSize), kFridgeOrder + 2);
      Touchable(slot, slotSize, nullptr);
      out_.storageItems.push_back(Holder(slot, slotSize, -1, out_.lavenderIcecreamSprite[0]));
      slot->SetActive(false);
      out_.storageSlot.push_back(slot);
    }
  }

  // The smoothie machine: the drink manager's object drawn as the machine
  // (its picture on once spearmint is unlocked), whose three children are
  // the dispensers a tap starts, each with its glass and its own two lamps.
  void Smoothies() {
    GameObject* machine = Place("BeverageManager", root_->transform(), L_.World("smoothieMachine"));
    Draw(machine, out_.smoothiDispneser[0], stations::kBodyOrder - 1)->set_enabled(false);
    out_.beverages = machine->AddComponent<BeverageManager>();
    const Vector2 cup = L_.WorldSize("smoothieGlasses");
    // The cups' pictures by level: spearmint's, then rose's, then forest berry's.
    for (const SmoothieSpec& s : kSmoothies)
      for (ColaSprites& looks : stations::CupPictures(kStreet, s.cupsField, s.cupPicture, cup))
        out_.beverages->colaSprites.push_back(std::move(looks));
    out_.smoothieGlasses = stations::Dispensers(*out_.beverages, machine->transform(), root_->transform(), L_,
                                                {"Main Bevrage Dispenser", "smoothieDispensers", "smoothieGlasses",
                                                 "smoothieLights", "SmoothieSparkle", "Shadow"},
                                                nullptr);
    // The machine's one pair of lamps is not the street's: each dispenser has its own.
    out_.beverages->redLight->SetActive(false);
    out_.beverages->greenLight->SetActive(false);
    const Vector2 dispenser = L_.WorldSize("smoothieDispensers");
    const Vector2 lamp = L_.WorldSize("smoothieLights");
    for (size_t i = 0; i < out_.smoothieGlasses.size(); ++i) {
      GameObject* glass = out_.smoothieGlasses[i];
      GameObject* body = glass->transform()->parent()->gameObject();
      Touchable(body, dispenser, nullptr);
      auto* details = body->AddComponent<DispenserDetails>();
      details->ID = static_cast<int>(i);
      // The glass lies in front of its dispenser, so a touch on a ready glass takes it.
      const Vector3 at = glass->transform()->position();
      glass->transform()->set_position({at.x, at.y, kOnStation});
      out_.beverages->pos[i] = glass->transform()->position();
      GameObject* red = Local("LightRed", body->transform(), {-0.4f * dispenser.x, 0.4f * dispenser.y, kOnStation});
      Draw(red, Art("Light_Red", lamp), stations::kLockOrder);
      GameObject* green = Local("LightGreen", body->transform(), {-0.4f * dispenser.x, 0.4f * dispenser.y, kOnStation});
      Draw(green, Art("Light_Green", lamp), stations::kLockOrder);
      out_.beverages->redLightBakery.emplace_back(red);
      out_.beverages->greenLightBakery.emplace_back(green);
      out_.smothitransform.push_back(body->transform());
    }
  }

  void CakePops() {
    const stations::SpecialTray pops = stations::SpecialItemTray(root_->transform(), L_, "cakePop", Products::Cakepop);
    out_.specialItem2 = pops.tray;
    out_.cakePops = pops.pieces;
    out_.refillSpecialItem = pops.refill;
    // The tray takes touches once the cake pops are unlocked and stocked.
    if (auto* collider = pops.tray->GetComponent<engine::BoxCollider>()) collider->set_enabled(false);
  }

  // An ice cream's callout: its cone with the floss, its flavour and its
  // toppings, each with its ingredient.
  void CalloutLayers(GameObject* iceCream, int productId) {
    const std::span<const int> recipe = DishTemplates::IngredientsOf(productId);
    int topping = 0;
    for (const int id : recipe) {
      if (id == Ingredients::Ingredient_CandyFlossCone) {
        GameObject* cone = Local("WaffleCone", iceCream->transform(), {0, -0.2f, 0});
        Draw(cone, LevelTable(kStreet, "candyFlossConeSprite", "CandyFlossCone_", kConeSize)[0], 3);
        cone->AddComponent<IngredientDetails>()->ID = id;
        GameObject* floss = Local("Floss", cone->transform(), {0, 0.3f, 0});
        Draw(floss, BundleArt(kStreet, ArtName(kStreet, "flossOnConeSprite", 0, "FlossOnCone"), kFlossSize), 4);
        continue;
      }
      const auto flavour =
          std::find_if(std::begin(kFlavours), std::end(kFlavours), [id](const FlavourSpec& f) { return f.id == id; });
      if (flavour != std::end(kFlavours)) {
        GameObject* scoop = Local("IceCream", iceCream->transform(), {0, 0.3f, 0});
        Draw(scoop, LevelTable(kStreet, flavour->calloutField, flavour->calloutPicture, kIceCreamSize)[0], 5);
        scoop->AddComponent<IngredientDetails>()->ID = id;
        continue;
      }
      const auto spec =
          std::find_if(std::begin(kToppings), std::end(kToppings), [id](const ToppingSpec& t) { return t.id == id; });
      if (spec == std::end(kToppings)) continue;
      const float x = (static_cast<float>(topping) - 1.0f) * 0.25f;
      GameObject* layer = Local(spec->layer, iceCream->transform(), {x, 0.6f, 0});
      Draw(layer, LevelTable(kStreet, spec->calloutField, spec->calloutPicture, Scaled(kToppingPickerSize, 0.5f))[0],
           6 + topping);
      layer->AddComponent<IngredientDetails>()->ID = id;
      ++topping;
    }
  }

  engine::SpritePtr CalloutPicture(int productId) const {
    for (const SmoothieSpec& s : kSmoothies)
      if (s.product == productId)
        return LevelTable(kStreet, s.calloutField, s.calloutPicture, L_.WorldSize("smoothieGlasses"))[0];
    return LevelTable(kStreet, "cakepopDeliverySprite", "Cakepop_Delivery_", L_.WorldSize("cakePopPieces"))[0];
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<IcecreamStreet> kScene(kStreet, kSceneName, "FantasyCakePops_0",
                                                     &IcecreamStreet::refillSpecialItem, &AttachIcecreamKitchen);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(IcecreamStreet, BuildIcecreamStreet, RegisterIcecreamStreetScene, kScene)

}  // namespace icecreamstreet
