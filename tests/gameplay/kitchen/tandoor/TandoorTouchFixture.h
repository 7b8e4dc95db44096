#pragma once
// The tandoor kitchen's touch tests: the small kitchen of
// TandoorKitchenFixture.h, every item unlocked and the level running, with
// what its touches need besides: the baked item of each oven slot lying over
// its slot (a touch finds it first), the street's dishes for the plates to
// match, a bare touchable "Counter", and the carried item riding at the
// finger (no lift), so that a drop lands where the finger lets go.
//
//   class TandoorReleaseTest : public tandoortest::TandoorTouchTest {};
//   TEST_F(TandoorReleaseTest, ...) {
//     Open();
//     SetOutPlate(0);
//     DragDrop(At(Baked(0, "CookedtandooriChicken_0", K::kChickenId)), At(Place(0)));
//   }

#include <functional>
#include <string>

#include "contracts/kitchens/TandoorKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace tandoortest {

class TandoorTouchTest : public TandoorKitchenTest {
 protected:
  using Step = InGameBoardingIDs;
  using State = contracts::NanSlicerState;

  // The kitchen started with everything unlocked and the halwa tray full,
  // `beforeStart` applied first, then dressed for touching and the level
  // running.
  void Open(const std::function<void(K&)>& beforeStart = {}) {
    UnlockEverything();
    Global::set_TandoorHalwaCount(kHalwaPieces);
    Start([&](K& k) {
      for (const auto& slot : k.tandoorOven) slot->Find("SlotItem")->set_localPosition({0, 0, -0.2f});
      if (beforeStart) beforeStart(k);
    });
    counter = scene.Touchable("Counter", {-1, 4.5f, 0}, nullptr, nullptr, {0.6f, 0.4f, 1});
    kitchen->offsetY = 0;
    GameManager::canGoInside = true;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    sound.Clear();
  }

  // A clean plate on place `i`, as the plate stack sets it out.
  engine::GameObject* SetOutPlate(int i) {
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
    engine::GameObject* plate = PlateItem(i);
    plate->SetActive(true);
    plate->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    plate->GetComponent<ProductManager>()->canPutIngredients = true;
    return plate;
  }

  // Place `i` with a plate holding the dish `dish` (its naan shown).
  engine::GameObject* FilledPlate(int i, int dish) {
    SetOutPlate(i);
    DishOnPlate(i, dish);
    PlateRecord(i)->isItemPrepared = true;
    Piece(i, "Naan")->SetActive(true);
    return Place(i);
  }

  static engine::GameObject* Revealed(engine::GameObject* go) {
    go->SetActive(true);
    return go;
  }

  // Slot `i` holding a baked (or burnt) item drawn `picture`, as the oven
  // leaves it: the slot busy, its item shown with the cooked mark `ingredient`.
  engine::GameObject* Baked(int i, const std::string& picture, int ingredient) {
    PizzaOven* oven = Oven(i);
    oven->isEmpty = false;
    engine::GameObject* item = SlotItem(i);
    item->SetActive(true);
    auto* sprite = item->GetComponent<engine::SpriteRenderer>();
    sprite->set_sprite(Sprite(picture));
    sprite->set_enabled(true);
    item->GetComponent<IngredientDetails>()->ID = ingredient;
    item->GetComponent<engine::BoxCollider>()->set_enabled(true);
    return item;
  }

  // A cut naan lying on the cutter, at `i`.
  engine::GameObject* CutNaanReady(int i) {
    engine::GameObject* naan = CutNaan(i);
    naan->SetActive(true);
    if (naan->GetComponent<IngredientDetails>() == nullptr) naan->AddComponent<IngredientDetails>()->ID = K::kNaanId;
    return naan;
  }

  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
  static bool SpriteOn(const engine::GameObject* go) {
    auto* sprite = go->GetComponent<engine::SpriteRenderer>();
    return sprite != nullptr && sprite->enabled();
  }
  static int OrderOf(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }

  void Lesson(Step step) {
    onBoarding->playing = true;
    onBoarding->current = step;
  }

  // A bare spot of the counter that every touch reaches the kitchen through.
  engine::GameObject* counter = nullptr;
};

}  // namespace tandoortest
