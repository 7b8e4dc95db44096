// The pasta street's scene: the street's shared part (scenes/street), the
// kitchen (PastaStreetKitchen.cpp) and what the shared part hands the kitchen.

#include "scenes/pastastreet/PastaStreet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/CustomerCharacterPrefab.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/pasta/KitchenServeMethods.h"
#include "scenes/pastastreet/PastaStreetBuild.h"
#include "scenes/pastastreet/PastaStreetParts.h"
#include "scenes/street/StreetScene.h"

namespace pastastreet {

PastaStreet BuildPastaStreet(const Options& options) {
  // The kitchen's timed serve checks, run by name after a delay: their record
  // is read from the street's file, so at the street's building, not at the
  // launch.
  RegisterKitchenServeMethods();
  engine::ConstructionScope scope;
  PastaStreet s;
  s.layout = PastaStreetLayout::Load(options.layoutResource);
  street::StreetSceneBuilder scene(s, s.layout, street::SharedOptions(parts::kStreet, "[PastaStreet] ", options));
  scene.Begin();

  KitchenBuilder kitchen(s.layout, s);
  kitchen.Build();
  scene.Customers(s.kitchen);
  // The kitchen enlarges the figure under a dragged item and puts it back.
  for (engine::Transform* figure : s.customerFigures) {
    ScaleCustomers entry;
    entry.customerobj = figure;
    entry.originalScaleX = figure->localScale().x;
    entry.originalScaleY = figure->localScale().y;
    s.kitchen->scaleCustomers.push_back(entry);
  }
  s.kitchen->targetPosForCollectable = s.coinTarget;
  kitchen.ItemTemplates(*s.customerHandler);
  scene.KitchenHud("CheeseCake_Delivery_0");
  s.kitchen->scoreDeduction = s.scoreDeduction;
  s.kitchen->scoreDeductionAnimator = s.scoreDeductionAnimator;
  scene.Host(s.refillButton, kitchen.kitchenFloor(), s.layout.PlayBounds());
  s.kitchen->resultScreenObject = s.resultScreen;
  return s;
}

void RegisterPastaStreetScene() {
  RegisterCustomerCharacterPrefabs();
  // What the street's components run by name after a delay (the kitchen's
  // serve checks as the street is built).
  RegisterFryingPanMethods();
  engine::SceneManager::RegisterScene(kSceneName, [] { BuildPastaStreet(); });
}

}  // namespace pastastreet
