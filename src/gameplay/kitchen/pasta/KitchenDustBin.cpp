// The pasta street's dust bin: the item in the hand is thrown away, the
// station it came from is reset as if the item had been served, and the throw
// costs the item's value (shown as a score deduction and taken off the
// level's coins by GameManager at its next frame), a discard in the level's
// counter and, in super-chef mode, a like.
//
// The kind of item is found from its name, tested in this order: cooked or
// burnt red sauce, the same white, a topping piece, a drink, the garlic bread,
// the bruschetta, the cheesecake, a plate dish. A selection of none of these
// stays in the hand. The charge itself (the like, the bin's sound, the
// discard counters, the deduction) is every street's: kitchen/shared/
// DustBinCharge.h.
//
// Deliberate choices: every throw adds its value to the pending deduction
// (GameManager::coinsLost) rather than replacing it, so two throws before
// GameManager's next frame are both paid; and a value below 0 (a bad price
// record) deducts nothing.
// Main thread only.

#include <string>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/pasta/KitchenBits.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinCharge.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

namespace {

// Ingredient entries of the pasta street whose prices a throw costs.
using pastakitchen::kBasil;
using pastakitchen::kCheese;
using pastakitchen::kOlive;
using pastakitchen::kRedSauce;
using pastakitchen::kWhiteSauce;
// Auto-cooker pans.
constexpr int kRedSaucePan = 0;
constexpr int kWhiteSaucePan = 1;

using streetkitchen::Contains;
using streetkitchen::SetSpriteOn;

void RemoveSprite(engine::GameObject* go) {
  if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->set_sprite(nullptr);
}

int IngredientPrice(int entry) { return streetkitchen::IngredientPrice(KitchenManager::kStreet, entry); }

int ProductPrice(const engine::GameObject* go) {
  auto* record = engine::IsAlive(go) ? go->GetComponent<ProductDetails>() : nullptr;
  return record ? record->price : 0;
}

class Throw : public streetkitchen::KitchenStep<KitchenManager> {
  TARVELLO_KITCHEN_STEP_RUN(engine::GameObject* held)

  // The discard counted and its value charged.
  void Charge(int value);
  void Sauce(engine::GameObject* held, bool red);
  void EndBurntSauceLesson();
  void Topping(engine::GameObject* held);
  void Drink();
  void Appetizer();
  void TrayPiece(bool cheesecake);
  void ReleaseCopy();
  void PlateDish();
};

void Throw::Charge(int value) {
  streetkitchen::ChargeDiscard(k_.scoreDeduction.get(), k_.scoreDeductionAnimator.get(), value);
}

void Throw::Run(engine::GameObject* held) {
  streetkitchen::BeginThrow();
  k_.wrongDelivery = false;

  const std::string l1 = std::to_string(KitchenManager::IngredientLevel(kRedSauce));
  const std::string l5 = std::to_string(KitchenManager::IngredientLevel(kWhiteSauce));
  const std::string a5 = std::to_string(KitchenManager::ApplianceLevel(kWhiteSauce));
  const std::string name = held->name();
  const bool red = name == "Ingredient1_Cooked" + l1 || name == "Ingredient1_Burn" + l1;
  const bool white = name == "Ingredient5_Cooked" + l5 + "_" + a5 || name == "Ingredient5_Burn" + l5 + "_" + a5;
  if (red || white) {
    Sauce(held, red);
    return;
  }

  const bool topping = Contains(name, "Ingredient2_" + std::to_string(KitchenManager::IngredientLevel(kCheese))) ||
                       Contains(name, "Ingredient3_" + std::to_string(KitchenManager::IngredientLevel(kOlive))) ||
                       Contains(name, "Ingredient6_" + std::to_string(KitchenManager::IngredientLevel(kBasil)));
  if (topping) {
    Topping(held);
  } else if (name == "Main Beverage") {
    Charge(ProductPrice(held));
    Drink();
    ReleaseCopy();
  } else if (Contains(name, "Appetizer")) {
    Charge(ProductPrice(held));
    Appetizer();
    ReleaseCopy();
  } else if (Contains(name, "SpecialItem1")) {
    Charge(ProductPrice(held));
    TrayPiece(false);
    ReleaseCopy();
  } else if (Contains(name, "SpecialItem2")) {
    Charge(ProductPrice(held));
    TrayPiece(true);
    ReleaseCopy();
  } else if (Contains(name, "Item") && k_.itemSelected) {
    PlateDish();
  }
  // Anything else is not thrown away and stays in the hand.
}

void Throw::Sauce(engine::GameObject* held, bool red) {
  const std::string name = held->name();
  Charge(IngredientPrice(red ? kRedSauce : kWhiteSauce));

  engine::GameObject* source = engine::ParentOf(held);
  if (auto* pan = source ? source->GetComponent<FryingPanDetails>() : nullptr) {
    held->transform()->set_position(k_.itemPos);
    pan->ResetAfterPuttingInRightPlace();
  } else if (source && Contains(source->name(), "Storage")) {
    // The food warmer's slot is free again.
    held->transform()->set_position(k_.itemPos);
    RemoveSprite(held);
    if (auto* collider = source->GetComponent<engine::Collider>()) collider->set_enabled(true);
    if (auto* details = held->GetComponent<IngredientDetails>()) {
      details->ID = -1;
      details->price = 0;
    }
    held->set_name("Cooked Ingredients");
    held->SetActive(false);
  }

  engine::GameObject* cooker = engine::ParentOf(source);
  if (Global::isAutoCookerEnabledForPasta() && cooker && cooker->GetComponent<AutoCookerManager>()) {
    // Only a cooked sauce restarts its pan; a burnt one leaves the cooker as it is.
    AutoCookerManager* autoCooker = AutoCookerManager::instance();
    if (autoCooker &&
        Contains(name, "Ingredient1_Cooked" + std::to_string(KitchenManager::IngredientLevel(kRedSauce)))) {
      autoCooker->ResetAfterPuttingOnRightPlace(kRedSaucePan);
    } else if (autoCooker &&
               Contains(name, "Ingredient5_Cooked" + std::to_string(KitchenManager::IngredientLevel(kWhiteSauce)) +
                                  "_" + std::to_string(KitchenManager::ApplianceLevel(kWhiteSauce)))) {
      autoCooker->ResetAfterPuttingOnRightPlace(kWhiteSaucePan);
    }
  }

  streetkitchen::Hand::Of(k_).LetGo();
  EndBurntSauceLesson();
}

void Throw::EndBurntSauceLesson() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying() || !tutorial.burnedPastaFirstTime()) return;
  tutorial.HideInGameOnBoarding(InGameBoardingIDs::dropSauceInDustbinMsg);
  Global::set_isBurnedPastaOnBoardingDone(true);
  tutorial.set_disableTimer(false);
  tutorial.set_burnedPastaFirstTime(false);
  tutorial.set_onBoardingPlaying(false);
  // The level clock counts from startTime: moving it on leaves the lesson out.
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime += engine::Time::time() - tutorial.timeBeforeOnBoarding();
  if (!Global::IsFTUENonLinear_SauceBurntCompleted()) {
    Global::set_IsFTUENonLinear_SauceBurntCompleted(true);
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
        KitchenAnalyticsEvent::ftue_l1_nonLinear_sauce_burnt_completed);
  }
}

void Throw::Topping(engine::GameObject* held) {
  RemoveSprite(held);
  auto* details = held->GetComponent<IngredientDetails>();
  Charge(details ? IngredientPrice(details->ID) : 0);
  streetkitchen::Hand::Of(k_).Drop();
}

void Throw::Drink() { streetkitchen::ThrowDrink(k_.itemSelected.get()); }

void Throw::Appetizer() { streetkitchen::ThrowAppetizer(k_.itemSelected.get()); }

void Throw::TrayPiece(bool cheesecake) {
  // A dessert tray's reset also takes the piece off the saved stock.
  streetkitchen::ThrowTrayPiece(k_.itemSelected.get(), cheesecake);
}

void Throw::ReleaseCopy() {
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  streetkitchen::Hand::Of(k_).Drop();
  k_.canMatchWithCustomers = false;
}

void Throw::PlateDish() {
  engine::GameObject* plateItem = k_.itemSelected.get();
  engine::GameObject* plate = engine::ParentOf(plateItem);
  plateItem->SetActive(true);
  SetSpriteOn(plateItem, false);
  SetSpriteOn(plate, true);
  auto* record = plateItem->GetComponent<ProductManager>();
  Charge(record ? record->productPrice : 0);
  if (auto* details = plate ? plate->GetComponent<PlateDetails>() : nullptr) details->ResetPlate();
  if (record) record->Reset();
  k_.itemSelected = nullptr;
  k_.isItemSelected = false;
  streetkitchen::Hand::Of(k_).Drop();
}

}  // namespace

void KitchenManager::HandleDustBin() {
  if (engine::GameObject* held = selectedObject.get()) Throw(*this).Run(held);
  streetkitchen::CheckDiscardAchievements();
}
