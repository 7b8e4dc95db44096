#pragma once
// What the frying pans and the auto-cooker ask of features outside them, each
// an engine service installed by its owner while it exists, looked up at the
// moment of the call and skipped when absent. What a missing one counts as is
// noted on each.
//
// Links declared elsewhere for the same features, used here as they are:
//   KitchenUpgradeLink, KitchenOnBoardingLink (gameplay/kitchen/pasta/KitchenLinks.h):
//     the street upgrade records (levels, prices, preparation times) and the
//     tutorial's flags and steps;
//   PlateUpgradeLink::festivalApplianceUpgrade (gameplay/kitchen/plates) and
//   contracts::Festival::festivalIngredientUpgrade (gameplay/kitchen/composition):
//     the festival truck's tables;
//   contracts::Festival::CurrentSeletedPhase, CalloutBrazilKitchenLink::fejioadaLevel
//     (gameplay/customers/orders);
//   CompositionSandwichKitchenLink (gameplay/kitchen/composition): the layer offsets;
//   AnalyticsManagerLink, GPAchievementManagerLink (state/experience/PlayerExperienceLinks.h),
//   CustomAchievementsLink (state/experience/ProgressionLinks.h),
//   CustomerMissionsLink (gameplay/customers/character): analytics, achievements, missions.
// The street kitchens' sprite tables are read from their sprite holders
// (gameplay/level/sprites/SpriteHolders.h) found in the scene, the pasta
// kitchen's from KitchenManager::instance(), and the barbecue street's pork
// chops from its kitchen art table (KitchenArt, "porkChopsSpritesCooked" and
// "porkChopsSpritesBurnt").

#include "engine/core/Math.h"

// The sandwich kitchen's colour of a fresh layer (SandwichKitchenManager.normalColor).
// Missing: white.
class PansSandwichKitchenLink {
 public:
  virtual ~PansSandwichKitchenLink() = default;
  virtual engine::Color normalColor() = 0;
};

// The festival truck's kitchen (RVFCaribbeanKitchenManager.instance.noBurnBooster):
// the festival No-Burn booster of this level. Missing: off.
class PansFestivalKitchenLink {
 public:
  virtual ~PansFestivalKitchenLink() = default;
  virtual bool noBurnBooster() = 0;
};
