// Where the barbecue kitchen joins its scene: its component goes on the
// record's kitchen object and takes every station list, sprite table and
// screen under its own field name. BuildBBQStreet calls this last, inside its
// construction scope, so the kitchen's Awake runs once everything below is in
// place.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "scenes/bbqstreet/BBQStreet.h"

namespace bbqstreet {

using street::Refs;
constexpr auto Chunks = street::Chunks<IngredientChunk>;

namespace {

std::vector<engine::Ref<engine::Transform>> Transforms(const std::vector<engine::GameObject*>& list) {
  std::vector<engine::Ref<engine::Transform>> out;
  for (engine::GameObject* go : list) out.emplace_back(go ? go->transform() : nullptr);
  return out;
}

}  // namespace

void AttachBBQKitchen(BBQStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<BBQKitchenManager>();

  // The sprite tables first: the kitchen's set-up reads them.
  k->porkChopsSpritesRaw = street.porkChopsSpritesRaw;
  k->porkChopsSpritesCooked = street.porkChopsSpritesCooked;
  k->porkChopsSpritesBurnt = street.porkChopsSpritesBurnt;
  k->plateSprites = street.plateSprites;
  k->plateLeftSprites = street.plateLeftSprites;
  k->plateStackSprites = street.plateStackSprites;
  k->grilledCornSprites = street.grilledCornSprites;
  k->grilledZucchiniSprites = street.grilledZucchiniSprites;
  k->breadSprites = street.breadSprites;
  k->traySprites = street.traySprites;
  k->mashedPotatoSprites = street.mashedPotatoSprites;
  k->hushPuppiesSprites = street.hushPuppiesSprites;
  k->bakedBeansSprites = street.bakedBeansSprites;
  k->rootBeerDeliverySprite = street.rootBeerDeliverySprite;
  k->macNCheeseSprites = street.macNCheeseSprites;
  k->cornDogSprites = street.cornDogSprites;
  k->grilledZucchiniSpritesForCornDog = street.grilledZucchiniSpritesForCornDog;
  k->keyLimePieDeliverySprite = street.keyLimePieDeliverySprite;
  k->cottonCandyDeliverySprite = street.cottonCandyDeliverySprite;
  k->lollipopDeliverySprite = street.lollipopDeliverySprite;
  k->mugDeliverySprite = street.mugDeliverySprite;
  k->capDeliverySprite = street.capDeliverySprite;

  // --- Grills, plates and trays
  k->fryingPan = Refs(street.fryingPan);
  k->fryingPanLock = Refs(street.fryingPanLock);
  k->slab = Refs(street.slab);
  k->slabLock = Refs(street.slabLock);
  k->mainPlate = street.mainPlate;
  k->grilledCorn = Refs(street.grilledCorn);
  k->grilledZuchhini = Refs(street.grilledZuchhini);
  k->bread = Refs(street.bread);
  k->tray = Refs(street.tray);
  k->trayLock = Refs(street.trayLock);
  k->mashedPotato = Refs(street.mashedPotato);
  k->hushPuppies = Refs(street.hushPuppies);
  k->bakedBeans = Refs(street.bakedBeans);

  // --- Decorations, each with its level's supply
  k->plateChunk = Chunks(street.plateChunk);
  k->trayChunk = Chunks(street.trayChunk);
  k->porkChopChunk = Chunks(street.porkChopChunk);
  k->mashedPotatoChunk = Chunks(street.mashedPotatoChunk);
  k->hushPuppiesChunk = Chunks(street.hushPuppiesChunk);
  k->GrilledCornChunk = Chunks(street.GrilledCornChunk);
  k->grilledZucchiniChunk = Chunks(street.grilledZucchiniChunk);
  k->bakedBeansChunk = Chunks(street.bakedBeansChunk);
  k->breadChunk = Chunks(street.breadChunk);
  k->lollipopChunk = Chunks(street.lollipopChunk);
  k->mugsChunk = Chunks(street.mugsChunk);
  k->cottonCandyChunk = Chunks(street.cottonCandyChunk);
  k->capsChunk = Chunks(street.capsChunk);

  // --- The oven, the fryer, the pie and the merchandise
  k->macNCheeseOven = street.macNCheeseOven;
  k->macNCheeseAutoOven = street.macNCheeseAutoOven;
  k->macCheesePlate = Transforms(street.macCheesePlate);
  k->MacNCheeseManager = street.MacNCheeseManager;
  k->cornDogFryer = street.cornDogFryer;
  k->cornDogFryerIdle = Refs(street.cornDogFryerIdle);
  k->cornDogPlate = Transforms(street.cornDogPlate);
  k->cornDogManager = street.cornDogManager;
  k->KeyLimePieTray = street.KeyLimePieTray;
  k->refillSpecialItem = street.refillSpecialItem;
  k->cottonCandy = Refs(street.cottonCandy);
  k->lollipop = Refs(street.lollipop);
  k->mugs = Refs(street.mugs);
  k->caps = Refs(street.caps);
  k->dustbin = street.dustbin;
  k->deliveryItemOrignalScale = street.deliveryItemOrignalScale;
  k->platesOrignalScale = street.platesOrignalScale;

  // --- The customers and the HUD the shared part built
  street::HandOverTheCounter(*k, street);
}

}  // namespace bbqstreet
