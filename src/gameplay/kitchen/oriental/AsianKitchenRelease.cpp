// The oriental kitchen's release: when a touch ends, the name of what lies
// under the dropped item decides. A protein or a side goes onto a plate
// (which takes it when it makes a dish), a finished item to a customer (the
// serve), anything into the dust bin; whatever finds no place (also where
// nothing lies under it, and always once the level's time is over) flies
// back home (AsianKitchenFlyBack.cpp). A drop on a plate runs the dish
// checks the missions read, and every release the nine-pan check. The
// release also opens the pudding refill popup from its button. Also here:
// the placing steps of a drop on a plate (PutSelectedToTarget, resetSelected)
// and DestroySelected.
//
// Main thread only.

#include <algorithm>
#include <string>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/oriental/AsianKitchenManager.h"
#include "gameplay/kitchen/oriental/AsianTouch.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterPlaces.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/FlyHome.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenStep.h"
#include "gameplay/kitchen/shared/PanTouch.h"
#include "gameplay/kitchen/shared/PlateRelease.h"
#include "state/global/Global.h"

using namespace asiantouch;

namespace {

// More filled pans than this at a release clear the nine-pan mission.
constexpr int kNinePans = 8;

// One release's decision, with the kitchen it works on.
class Release : public streetkitchen::KitchenStep<AsianKitchenManager> {
 public:
  using KitchenStep::KitchenStep;
  void Dragged(engine::GameObject* hit);
  void TapHit(const engine::GameObject* hit) { RefillSteps(k_, hit, /*dragged=*/false); }
  void SendBack() { streetkitchen::SendCopyBack(k_); }
  // The drop's last rows (CustomerOrBinRows).
  void OnCustomer(engine::GameObject* hit);

 private:
  void OnPlate(engine::GameObject* plate);
};

void Release::Dragged(engine::GameObject* hit) {
  RefillSteps(k_, hit, /*dragged=*/true);
  const std::string name = hit->name();
  if (IsPlatePlace(name)) {
    OnPlate(hit);
  } else {
    streetkitchen::CustomerOrBinRows(k_, *this, hit);
  }
}

// A protein is never served on its own: it goes on a plate first.
void Release::OnCustomer(engine::GameObject* hit) {
  engine::GameObject* held = k_.selectedObject.get();
  const bool servable = held == nullptr || !IsProteinName(held->name());
  streetkitchen::DropOnCustomer(k_, hit->GetComponent<MoveCustomer>(), servable,
                                [this, hit] { k_.CheckProduct(hit->transform(), k_.itemSelected->transform()); });
}

// A plate, a glass, dumplings or a pudding stay with their own station.
void Release::OnPlate(engine::GameObject* plate) {
  streetkitchen::OfferMainDishToPlate(k_, plate, &AsianKitchenManager::CheckForMainDishAsiaStreat,
                                      Global::isFillTheTabletopWithDifferentAsianDishes,
                                      &AsianKitchenManager::CheckTableTopForDifferentDishes);
}

}  // namespace

void AsianKitchenManager::OnMouseUpCustom() {
  // Once the time is over, a release always sends the held item home.
  Release release(*this);
  streetkitchen::RunRelease(
      *this, flyBackRoutine_, release, streetkitchen::kReleaseRayLength,
      [this] {
        ShowRefillWhenOut(*this);
        streetkitchen::RestPlates(*this);
        if (HowManyPansAreFilled() > kNinePans) {
          Global::set_IsAsianNinePanAreUsedOnce(true);
          contracts::Get<contracts::Missions>().CheckMissions();
        }
      },
      [this] { EnablePlateParticle(); });
}

void AsianKitchenManager::PutSelectedToTarget(engine::Transform* plate) {
  streetkitchen::PutHeldOnPlate(*this, plate, kProteins, &PlateComposition::SetPlateItemsForAsianStreet,
                                [this](int placed) { StartCoroutine(StopParticle(placed)); });
}

void AsianKitchenManager::resetSelected() { streetkitchen::LetGoOnRelease(*this, kProteins); }
