// Where the truck's kitchen joins its scene: its component goes on the
// record's kitchen object, draws its picture tables by phase (placeholders
// of the names the level's sprite binding finds them by again) and takes
// every station list and screen under its own field name. BuildFestivalStreet
// calls this last, inside its construction scope, so the kitchen's Awake runs
// once everything below is in place.
//
// The stations reach the kitchen through the touch router, which finds the
// street's registered kitchen (TouchKitchens::Find(kStreet)); nothing here
// wires a station to it by hand.

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"
#include "scenes/festivalstreet/FestivalStreet.h"
#include "scenes/street/StreetParts.h"

namespace festivalstreet {

using namespace street::parts;

namespace {

using Table = SpriteTable<RVFCaribbeanKitchenManagerSprites>;
using S = RVFCaribbeanKitchenManagerSprites;
// The sorrel machine's bodies by phase, drawn at the machine's size: the
// kitchen sets them on the machines, whose lamps must still sit on them.
const Table kMachineTables[] = {
    {&S::juicerTapSprite, &S::juicerTapSpriteName, "juicerTapSprite", "SorrelTap_"},
};
const Table kTables[] = {
    {&S::barbieFrySprites, &S::barbieFryName, "barbieFrySprites", "BarbieFry_Delivery_"},
    {&S::jerkFishSprite, &S::jerkFishName, "jerkFishSprite", "JerkFish_Delivery_"},
    {&S::mannishWaterSprites, &S::mannishWaterName, "mannishWaterSprites", "MannishWater_OnPlate_"},
    {&S::callalooSprites, &S::callalooName, "callalooSprites", "Callaloo_OnPlate_"},
    {&S::fishTeaSprites, &S::fishTeaName, "fishTeaSprites", "FishTea_OnPlate_"},
    {&S::riceSprites, &S::riceName, "riceSprites", "Rice_OnPlate_"},
    {&S::jerkSauceSprites, &S::jerkSauceName, "jerkSauceSprites", "JerkSauce_OnPlate_"},
    {&S::jerkSauceBarbieSprites, &S::jerkSauceBarbieName, "jerkSauceBarbieSprites", "JerkSauce_OnBarbieFry_"},
    {&S::butterBeanSprites, &S::butterBeanName, "butterBeanSprites", "ButterBeans_OnPlate_"},
    {&S::gummyFishPickerSprites, &S::gummyFishPickerName, "gummyFishPickerSprites", "GummyFish_Picker_"},
    {&S::candyStickPickerSprites, &S::candyStickPickerName, "candyStickPickerSprites", "CandyStick_Picker_"},
    {&S::ackeePickerSprites, &S::ackeePickerName, "ackeePickerSprites", "Ackee_Picker_"},
    {&S::cherriomayoPickerSprites, &S::cherriomayoPickerName, "cherriomayoPickerSprites", "Cherriomayo_Picker_"},
    {&S::SorrelDeliverySprites, &S::SorrelDeliveryName, "SorrelDeliverySprites", "Sorrel_Delivery_"},
};

// The oxtail's looks by phase: raw, cooked, burnt and plated.
void OxtailLooks(RVFCaribbeanKitchenManager& k, const FestivalStreet& s) {
  const engine::Vector2 size = Scaled(s.layout.WorldSize("pans"), 0.8f);
  k.oxtailSprite.clear();
  for (int phase = 0; phase < kLevels; ++phase) {
    OxtailSprite looks;
    looks.rawOxtailName = ArtName(kStreet, "oxtailSprite.rawOxtail", phase, Level("Oxtail_Raw_", phase));
    looks.cookedOxtailName = ArtName(kStreet, "oxtailSprite.cookedOxtail", phase, Level("Oxtail_Cooked_", phase));
    looks.burntOxtailName = ArtName(kStreet, "oxtailSprite.burntOxtail", phase, Level("Oxtail_Burnt_", phase));
    looks.mainDishPlatingName =
        ArtName(kStreet, "oxtailSprite.mainDishPlating", phase, Level("Oxtail_Plating_", phase));
    looks.rawOxtail = BundleArt(kStreet, looks.rawOxtailName, size);
    looks.cookedOxtail = BundleArt(kStreet, looks.cookedOxtailName, size);
    looks.burntOxtail = BundleArt(kStreet, looks.burntOxtailName, size);
    looks.mainDishPlating = BundleArt(kStreet, looks.mainDishPlatingName, size);
    k.oxtailSprite.push_back(looks);
  }
}

}  // namespace

void AttachFestivalKitchen(FestivalStreet& street) {
  if (!street.kitchenObject) return;
  auto* k = street.kitchenObject->AddComponent<RVFCaribbeanKitchenManager>();

  // The picture tables first: the kitchen's set-up reads them.
  FillSpriteTables(kStreet, static_cast<S&>(*k), kTables, Scaled(street.layout.WorldSize("plates"), 0.7f));
  FillSpriteTables(kStreet, static_cast<S&>(*k), kMachineTables, street.layout.WorldSize("sorrelMachines"));
  OxtailLooks(*k, street);

  TARVELLO_HAND_SAME(*k, street, plateChunkObj, sideTray, sideTrayLock, fryingPan, topLid, roastFish, jerkFishPlates,
                     barbieFry, barbiePlates, juicerTapSpriteRenderer, oxtailChunk, mannishWaterChunk, callalooChunk,
                     fishTeaChunk, jerkSauceChunk, riceChunk, butterBeanChunk, gummyFishChunk, AckeeChunk,
                     candyStickChunk, cherimoyaChunk);

  // --- What every street hands its kitchen
  street::HandOverTheRecord(*k, street);
}

}  // namespace festivalstreet
