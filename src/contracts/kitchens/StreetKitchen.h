#pragma once
// The kitchen of the street being played, as the level screen, the result
// hand-over, the customers, the trays and the result screen ask it: only one
// street scene is loaded at a time, and its kitchen serves this contract
// while it is live (the pasta kitchen does today). Missing: every call is
// skipped, no object is known, and the street-specific calls below do
// nothing; each kitchen answers those of its own street.

#include <memory>
#include <optional>

#include "contracts/Defaults.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace contracts {

// The street kitchens, each the singleton of its street's scene: one per row
// of the street list (contracts/Streets.def), in its order, then the
// festival truck's.
enum class StreetKitchenId {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) kitchen,
#include "contracts/Streets.def"
#undef TARVELLO_STREET
};

class StreetKitchen {
 public:
  // customerNumber for the taco kitchen's form that resets every customer.
  static constexpr int kAllCustomers = -1;

  virtual ~StreetKitchen() = default;

  // --- The level screen ---------------------------------------------------------------
  // Starts every shown main-beverage dispenser.
  virtual void StartPreparingMainBeverage() { TARVELLO_DEFAULT_ANSWER(); }
  // The dust bin takes thrown-away items again (the pasta kitchen's, and the
  // ramen, taco and tandoor kitchens' when their trays fill).
  virtual void EnableDustBinCollider() { TARVELLO_DEFAULT_ANSWER(); }
  // Street 0: the box collider of the pasta kitchen's dust bin off (white-sauce tutorial).
  virtual void DisableDustBinCollider() { TARVELLO_DEFAULT_ANSWER(); }
  // After a dessert refill: the dessert tray's box collider on again, on the
  // streets whose kitchen switches its tray off when it runs out (2 to 6 and
  // 14 to 18); each of those kitchens answers for its own tray.
  virtual void EnableDessertTrayCollider() { TARVELLO_DEFAULT_ANSWER(); }
  // The auto variant of the appetizer appliance, run on the level screen:
  // street 6 MacNCheeseManager.PrepareMacNCheeseAuto, street 13
  // croquetteFyerManager.PrepareCroquetteAuto, street 15 gyozaManager.PrepareGyozaAuto.
  virtual engine::Routine PrepareAppetizerAuto() {
    TARVELLO_DEFAULT_ANSWER();
    return {};
  }
  // Street 15: shows and plays the particle effect on GyozaAutoCookerFryParticle.
  virtual void PlayAutoCookerFryParticle() { TARVELLO_DEFAULT_ANSWER(); }
  // Street 9: IcecreamKitchenManager.startCandyFlossMaker = true, then
  // CandyFlossMaker.instance.StartNow().
  virtual void StartCandyFlossMaker() { TARVELLO_DEFAULT_ANSWER(); }
  // Street 10: BubbleTeaKitchenManager.targetBobaSteamer = 1.0, then StartAutomaticallyBobaSteamer.
  virtual void StartAutomaticallyBobaSteamer() { TARVELLO_DEFAULT_ANSWER(); }
  // Street 12: the static AlpineKitchenManager.targetSausageMaker.
  virtual void set_targetSausageMaker(float value) { TARVELLO_DEFAULT_ANSWER(); }
  // Street 16: TacoCooking.StartCooking on children 1 and 2 of autoCooker.
  virtual void StartTacoCookers() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The result hand-over -----------------------------------------------------------
  // Hides the kitchen's plate, storage and drink particles (pasta and pizza kitchens).
  virtual void DisableAllParticles() { TARVELLO_DEFAULT_ANSWER(); }
  // Resets the kitchen for a retry or exit.
  virtual void ResetProgress() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The customers ------------------------------------------------------------------
  // <kitchen>.ResetCustomerOrderScale(customerNumber); kAllCustomers calls the
  // form without a number. Only the live kitchen's own id is answered.
  virtual void ResetCustomerOrderScale(StreetKitchenId kitchen, int customerNumber) { TARVELLO_DEFAULT_ANSWER(); }
  // <kitchen>.dustbin, whose box collider receives thrown-away items; null when
  // the kitchen or its dust bin is not there.
  virtual engine::GameObject* dustbin(StreetKitchenId kitchen) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The trays ----------------------------------------------------------------------
  // The kitchen's itemSelected: the piece taken when the tray lost track of
  // its own pick; null when none.
  virtual engine::GameObject* itemSelected() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The kitchen's special-item refill button: refillSpecialItem, on the
  // tandoor street refillSpecialItem2; null when it has none.
  virtual engine::GameObject* refillSpecialItem() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The pizza kitchen's refillSpecialItem2, shown when its tray runs out.
  virtual engine::GameObject* refillSpecialItem2() {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }
  // The taco kitchen's product_FlanCaramel_SpriteDetails[level].sprite; null
  // when absent.
  virtual std::shared_ptr<engine::Sprite> flanCaramelSprite(int level) {
    TARVELLO_DEFAULT_ANSWER();
    return nullptr;
  }

  // --- The result screen --------------------------------------------------------------
  // Leftover activity that outlives the level: IcecreamKitchenManager.ResetIcecreamAudio,
  // TacoCooking.StopTimers on children 1 and 2 of the auto-cooker object, and
  // on hard-shell maker `maker`, then on bowl maker `maker`.
  virtual void ResetIcecreamAudio() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StopTacoAutoCookerTimers() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StopTacoMakerTimers(int maker) { TARVELLO_DEFAULT_ANSWER(); }
  // Food left on the kitchen's stations at the level's end
  // (MaxiconKitchenManager, BakeryKitchenManager, SpaceStreetKitchenManager);
  // nothing when the kitchen does not tell, and the flag keeps its value.
  virtual std::optional<bool> CheckForDishRemainAtLevelEnd() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // The street's items that unlock at level levelNo (1-based), run by the
  // result screen's way on to the next level. Missing: nothing is unlocked.
  virtual void CheckForItemUnlocking(int levelNo) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
