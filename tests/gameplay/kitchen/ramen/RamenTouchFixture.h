#pragma once
// The ramen kitchen's touch tests: the small kitchen of RamenKitchenFixture.h,
// every item unlocked and the level running, with what its touches need
// besides: the touchable "Broth Pot", the stock pickers (each level's second
// stock piece), the gyoza and takoyaki plates as the composer finds them
// (each plate's dish record on itself, PlateDetails 6 to 8 and 9 to 11 on
// its holder), the tea glasses as ingredients, a bare touchable "Counter",
// the merchandise touched through its stock pieces, and noodles
// that can be taken off a pan.
//
//   class RamenReleaseTest : public ramentest::RamenTouchTest {};
//   TEST_F(RamenReleaseTest, ...) {
//     Open();
//     PourBroth(0);
//     CookNoodles(0);
//     DragDrop(At(PanNoodles(0)), At(Place(0)));
//   }

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenKitchenFixture.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace ramentest {

class RamenTouchTest : public RamenKitchenTest {
 protected:
  using Step = InGameBoardingIDs;

  // The kitchen started with everything unlocked, `beforeStart` applied
  // first, then dressed for touching and the level running.
  void Open(const std::function<void(K&)>& beforeStart = {}) {
    UnlockEverything();
    Global::set_RamenMochiCount(kMochiPieces);
    Start([&](K& k) {
      Dress(k);
      if (beforeStart) beforeStart(k);
    });
    GameManager::canGoInside = true;
    // The street's dishes, which the composer matches a dish against.
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    for (int i = 0; i < kAppetizerPlates; ++i) {
      ShowPlate(GyozaPlate(i), false);
      ShowPlate(TakoyakiPlate(i), false);
    }
    sound.Clear();
  }

  void Dress(K& k) {
    brothPot = scene.Touchable("Broth Pot", {0, 2, 0}, nullptr, nullptr, {1.0f, 0.8f, 1.0f});
    const std::pair<std::vector<IngredientChunk> K::*, std::vector<engine::Ref<engine::GameObject>> K::*> stocks[] = {
        {&K::onigiriChunk, &K::onigiriPicker},     {&K::eggRollsChunk, &K::eggRollsPicker},
        {&K::soySauceChunk, &K::soySaucePicker},   {&K::katsuChunk, &K::katsuPicker},
        {&K::boiledEggChunk, &K::boiledEggPicker}, {&K::noriChunk, &K::noriPicker}};
    for (const auto& [chunks, pickers] : stocks)
      for (const IngredientChunk& level : k.*chunks) (k.*pickers).push_back(level.obj[1]);
    // A shelf is touched through its stock pieces; its pickers are what the copy is made of.
    for (auto pickers :
         {&K::chocolateSticksPicker, &K::kitsuneMaskPicker, &K::kawaiiPlushiesPicker, &K::japaneseFanPicker})
      for (const auto& picker : k.*pickers) picker->GetComponent<engine::BoxCollider>()->set_enabled(false);
    // A tea glass goes onto a gyoza plate as the ingredient it is.
    for (const auto& cup : drinks->colaDispencer)
      cup->gameObject()->AddComponent<IngredientDetails>()->ID = K::kKombuchaTeaIngredientId;
    counter = scene.Touchable("Counter", {-1, 4.5f, 0}, nullptr, nullptr, {0.6f, 0.4f, 1});
    DressAppetizerPlates(k.gyozaPlate, 6, 8.0f);
    DressAppetizerPlates(k.takoyakiPlate, 9, -8.0f);
    // The trays within the camera's view.
    for (const auto& t : k.tray) {
      const engine::Vector3 at = t->position();
      t->set_position({at.x, kTrayY, at.z});
    }
    for (const auto& pan : k.fryingPan) {
      engine::GameObject* noodles = pan->GetChild(0)->gameObject();
      // Over its pan, so that a touch finds the noodles first.
      noodles->transform()->set_localPosition({0, 0, -0.2f});
      noodles->AddComponent<engine::BoxCollider>()->set_size({0.6f, 0.6f, 1.0f});
      noodles->AddComponent<ProductMover>();
      noodles->AddComponent<IngredientDetails>()->ID = K::kNoodlesId;
      Drawn(noodles, "noodlesScene");
    }
  }

  // The composer's layout of a gyoza or takoyaki plate: the holder's
  // PlateDetails (`firstId` + index) and the plate's own dish record; the
  // plates stand in a column at `x`, within the camera's view.
  static void DressAppetizerPlates(const std::vector<engine::Ref<engine::Transform>>& plates, int firstId, float x) {
    for (size_t i = 0; i < plates.size(); ++i) {
      engine::GameObject* plate = plates[i]->gameObject();
      engine::Transform* holder = plate->transform()->parent();
      holder->set_position({x, -4.0f + 1.2f * static_cast<float>(i), 0});
      plate->transform()->set_position(holder->position());
      holder->gameObject()->AddComponent<PlateDetails>()->ID = firstId + static_cast<int>(i);
      plate->AddComponent<ProductManager>()->item = plate;
    }
  }
  static constexpr float kTrayY = -4.3f;

  // A gyoza or takoyaki plate with its holder shown or hidden, drawn, its
  // topping hidden.
  static void ShowPlate(engine::GameObject* plate, bool shown) {
    plate->transform()->parent()->gameObject()->SetActive(shown);
    plate->SetActive(shown);
    plate->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    plate->transform()->GetChild(0)->gameObject()->SetActive(false);
  }
  // Gyoza (or takoyaki) on plate `i` as the oven leaves them: the plate
  // shown and its dish record checked.
  void FillPlate(engine::GameObject* plate, int dishIngredient) {
    ShowPlate(plate, true);
    PlateComposition::SetPlateItemsForRamenStreet(*plate->GetComponent<ProductManager>(), dishIngredient);
  }

  // Broth poured into bowl `i` as the broth pot pours it.
  void PourBroth(int i) {
    auto* details = Place(i)->GetComponent<PlateDetails>();
    details->isEmpty = false;
    engine::GameObject* contents = PlateItem(i);
    contents->SetActive(true);
    contents->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    contents->GetComponent<ProductManager>()->canPutIngredients = true;
  }

  // Pan `i` holding noodles done ("Noodles_Cooked", or burnt), as the pan
  // leaves them.
  engine::GameObject* CookNoodles(int i, const char* name = "Noodles_Cooked") {
    FryingPanDetails* pan = PanDetails(i);
    pan->isEmpty = false;
    engine::GameObject* noodles = PanNoodles(i);
    noodles->SetActive(true);
    noodles->set_name(name);
    return noodles;
  }
  engine::GameObject* PanNoodles(int i) const { return Pan(i)->transform()->GetChild(0)->gameObject(); }

  // A stock's touchable piece at `level` (its pickers' source).
  static engine::GameObject* StockPiece(const std::vector<IngredientChunk>& chunks, int level = 0) {
    return chunks.at(static_cast<size_t>(level)).obj[1].get();
  }

  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }

  // Where the finger goes for the carried item, which rides offsetY pixels
  // above it, to hang over `at`.
  engine::Vector3 Below(engine::Vector3 at) const {
    engine::Camera* camera = engine::Camera::main();
    const float lift =
        camera->ScreenToWorldPoint({0, kitchen->offsetY, 20}).y - camera->ScreenToWorldPoint({0, 0, 20}).y;
    return {at.x, at.y - lift, at.z};
  }
  engine::Vector3 Below(const engine::GameObject* go) const { return Below(At(go)); }

  void Lesson(Step step) {
    onBoarding->playing = true;
    onBoarding->current = step;
  }

  engine::GameObject* brothPot = nullptr;
  // A bare spot of the counter that every touch reaches the kitchen through.
  engine::GameObject* counter = nullptr;
};

}  // namespace ramentest
