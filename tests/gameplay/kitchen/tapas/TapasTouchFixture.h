#pragma once
// The tapas kitchen's touch tests: the small kitchen of TapasKitchenFixture.h
// opened on a level where every optional item is in play, with the items
// the touches work on put where the stations leave them.
//
//   class TapasReleaseTest : public tapastest::TapasTouchTest {};
//   TEST_F(TapasReleaseTest, ...) {
//     Open();
//     SetOut(0);                                 // a clean plate on slab 0
//     DropOn(FriedInPan(0, "Calamari"), At(Place(0)));
//   }
//
// Pieces laid over one another are told apart by depth: a fried item lies in
// front of its pan, so a press on it finds the item. The topping stock (drawn
// where the bowls stand) is hidden so a press on a bowl finds the bowl.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/tapas/TapasKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace tapastest {

class TapasTouchTest : public TapasKitchenTest {
 protected:
  // A fried item lies this far in front of its pan or warmer slot.
  static constexpr float kInFront = -0.2f;
  // Over nothing at all.
  static constexpr engine::Vector3 kNowhere{0, 6.0f, 0};

  void SetUp() override {
    TapasKitchenTest::SetUp();
    GameManager::canGoInside = true;
  }

  // Every optional item unlocked, the stations at level 0; the croquette
  // plates carry their slab ids 6 on; the street's dishes on the customer
  // table.
  void Open(const std::function<void(K&)>& beforeStart = {}) {
    UnlockEverything();
    Global::levelNumber = 20;
    Global::set_TapasTresLechesCakeCount(kCakePieces);
    Start([&](K& k) {
      for (int i = 0; i < kCroquettePlates; ++i)
        k.appetizerPlates[static_cast<size_t>(i)]->AddComponent<PlateDetails>()->ID = 6 + i;
      if (beforeStart) beforeStart(k);
    });
    kitchen->offsetY = 0;
    for (auto* stock : {&kitchen->lemonSliceChunk, &kitchen->marinatedOliveChunk, &kitchen->chilliAioliChunk,
                        &kitchen->bechamelSauceChunk})
      for (IngredientChunk& chunk : *stock)
        for (auto& piece : chunk.obj) piece->SetActive(false);
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    sound.Clear();
  }

  // `go` takes touches (routed to the kitchen), `size` wide, in front of its holder.
  engine::GameObject* TouchableInFront(engine::GameObject* go, engine::Vector3 size = {0.8f, 0.8f, 1.0f}) {
    if (go->GetComponent<engine::BoxCollider>() == nullptr) {
      go->AddComponent<engine::BoxCollider>()->set_size(size);
      go->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(kitchen);
    }
    engine::Vector3 at = go->transform()->position();
    at.z = kInFront;
    go->transform()->set_position(at);
    return go;
  }

  // The item of pan `i` as its frying leaves it: shown, named `name` ("Calamari",
  // "Chorizo_Burnt", ...), carrying ingredient `id` and its picture; the pan busy.
  engine::GameObject* FriedInPan(int i, const std::string& name, int id) {
    Pan(i)->SetActive(true);
    PanDetails(i)->isEmpty = false;
    engine::GameObject* item = Item(kitchen->fryingPan.at(static_cast<size_t>(i)));
    item->SetActive(true);
    item->set_name(name);
    auto* record = item->GetComponent<IngredientDetails>();
    if (record == nullptr) record = item->AddComponent<IngredientDetails>();
    record->ID = id;
    auto* look = item->GetComponent<engine::SpriteRenderer>();
    if (look == nullptr) look = item->AddComponent<engine::SpriteRenderer>();
    look->set_sprite(Sprite(name + "Look"));
    return TouchableInFront(item);
  }
  engine::GameObject* Storage(int i) const { return kitchen->storage.at(static_cast<size_t>(i))->gameObject(); }
  // Warmer slot `i` shown and free: its piece "Cooked Ingredients" (id -1,
  // hidden, no picture) and its glow (child 1).
  engine::GameObject* FreeWarmerSlot(int i) {
    engine::GameObject* slot = Storage(i);
    slot->SetActive(true);
    if (slot->GetComponent<StorageDetails>() == nullptr) slot->AddComponent<StorageDetails>()->ID = i;
    auto* piece = Hidden(scene.Object("Cooked Ingredients", At(slot), slot));
    piece->AddComponent<IngredientDetails>()->ID = -1;
    Drawn(piece)->set_sprite(nullptr);
    Hidden(scene.Object("Glow", At(slot), slot));
    return slot;
  }
  // A fried item kept on warmer slot `i`: the slot without its collider, its
  // piece named `name` with ingredient `id`, its glow shown.
  engine::GameObject* FriedOnWarmer(int i, const std::string& name, int id) {
    engine::GameObject* slot = FreeWarmerSlot(i);
    slot->GetComponent<engine::BoxCollider>()->set_enabled(false);
    engine::GameObject* piece = slot->transform()->GetChild(0)->gameObject();
    piece->SetActive(true);
    piece->set_name(name);
    piece->GetComponent<IngredientDetails>()->ID = id;
    piece->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(name + "Look"));
    slot->transform()->GetChild(1)->gameObject()->SetActive(true);
    return TouchableInFront(piece);
  }

  // A clean plate laid on slab `i`, already holding `ids` (their parts shown).
  void SetOut(int i, const std::vector<int>& ids = {}) {
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
    ProductManager* record = PlateRecord(i);
    record->canPutIngredients = true;
    Drawn(PlateItem(i))->set_sprite(Sprite("plate_0"));
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      for (int c = 0; c < PlateItem(i)->transform()->childCount(); ++c) {
        engine::GameObject* part = PlateItem(i)->transform()->GetChild(c)->gameObject();
        if (part->GetComponent<IngredientDetails>()->ID == id) part->SetActive(true);
      }
    }
  }
  // A finished dish `dish` on slab `i`, made of `ids`.
  void DishOn(int i, int dish, const std::vector<int>& ids, int price = 12) {
    SetOut(i, ids);
    PlateRecord(i)->productID = dish;
    PlateRecord(i)->productPrice = price;
  }
  // The topping bowl of `stem` ("LemonSlice_", ...) at level 0.
  engine::GameObject* Bowl(const std::string& stem) const {
    for (const auto* bowls :
         {&kitchen->lemonSlice, &kitchen->marinatedOlive, &kitchen->chilliAioli, &kitchen->bechamelSauce})
      if (bowls->at(0)->name() == stem + "0") return bowls->at(0).get();
    return nullptr;
  }
  // Fresca `f`'s cup filled and shown, with its shadow.
  engine::GameObject* FilledFresca(int f) {
    FrescaMachine(f)->SetActive(true);
    FrescaMachine(f)->transform()->Find("Shadow")->gameObject()->SetActive(true);
    engine::GameObject* cup = FrescaCup(f);
    cup->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    return cup;
  }
  // Croquette plate `i`'s portion ready: the plate shown, the portion a
  // croquette dish (with bechamel when `bechamel`).
  engine::GameObject* ReadyCroquette(int i, bool bechamel = false) {
    engine::GameObject* plate = CroquettePlate(i);
    plate->SetActive(true);
    plate->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    engine::GameObject* portion = plate->transform()->GetChild(0)->gameObject();
    portion->SetActive(true);
    auto* record = portion->GetComponent<ProductManager>();
    record->ingredientIDs =
        bechamel ? std::vector<int>{K::kBechamelSauceId, K::kCroquetteId} : std::vector<int>{K::kCroquetteId};
    record->productID = bechamel ? K::kCroquetteBechamelDishId : K::kCroquetteDishId;
    record->productPrice = 6;
    record->canPutIngredients = true;
    portion->transform()->GetChild(0)->gameObject()->SetActive(bechamel);
    return portion;
  }
  // The cake tray open with `left` pieces in stock.
  engine::GameObject* CakeTray(int left) {
    Global::set_TapasTresLechesCakeCount(left);
    kitchen->tresLechesCakeTray->set_enabled(true);
    return tray->gameObject();
  }

  // Press on `source`'s place, drag to `to`, release there.
  void DropOn(const engine::GameObject* source, engine::Vector3 to) { DragDrop(At(source), to); }
  // Press on `from`, drag to `to`, hold there.
  void DragTo(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
  }
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
  static int SortOrder(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  static float ScaleX(const engine::GameObject* go) { return go->transform()->localScale().x; }
  static bool SpriteOn(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
};

}  // namespace tapastest
