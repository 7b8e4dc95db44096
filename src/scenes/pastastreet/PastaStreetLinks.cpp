/*
 * Installs, for as long as the component lives, a service that passes the result screen's unlock
 * request on to the kitchen on the same object.
 */
#include "scenes/pastastreet/PastaStreetLinks.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "progression/results/ResultsLinks.h"

namespace pastastreet {

namespace {

class KitchenUnlock final : public ResultsKitchenUnlockLink {
 public:
  explicit KitchenUnlock(KitchenManager* kitchen) : kitchen_(kitchen) {}
  void CheckForItemUnlocking(int levelNo) override {
    if (kitchen_) kitchen_->CheckForItemUnlocking(levelNo);
  }

 private:
  engine::Ref<KitchenManager> kitchen_;
};

}  // namespace

void PastaStreetKitchenLinks::Awake() {
  // The kitchen is looked up once, here; without one, the link stays installed and ignores
  // requests.
  services_.Install<ResultsKitchenUnlockLink>(std::make_shared<KitchenUnlock>(GetComponent<KitchenManager>()));
}

void PastaStreetKitchenLinks::OnDestroy() { services_.RemoveAll(); }

}  // namespace pastastreet
