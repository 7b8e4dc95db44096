#pragma once
// The taco kitchen's touch tests: the small kitchen of TacoKitchenFixture.h
// opened on a level where every item is in play (the stations at level 0:
// two plate places, one chips plate, one maker of each kind), with the
// pieces the touches work on made the way the street's scene lays them:
//
//   the counter plates named "Plates_<i>" (the release places on those);
//   each chips plate's "NachoItem" touchable in front of its plate;
//   the first hard-shell maker (tacoCookerID 0) and the first bowl maker
//     (tacoCookerID 4) each a TacoCooking with its "Raw", "Cooking",
//     "Cooked" and "Burned" objects, the cooked and burnt tacos
//     ("Taco_Cooked", "Taco_Burned", "BowlTaco_Cooked", "BowlTaco_Burned")
//     touchable in front of their maker, the bowl maker with its open look
//     "Default";
//   the flan tray's pieces named "SpecialItem2<i>".
//
//   class TacoReleaseTest : public tacotest::TacoTouchTest {};
//   TEST_F(TacoReleaseTest, ...) {
//     Open();
//     SetOut(0);                                  // a clean plate on place 0
//     DropOn(CookedTaco(kHardShell), At(Place(0)));
//   }

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/kitchen/taco/TacoKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace tacotest {

class TacoTouchTest : public TacoKitchenTest {
 public:
  // A piece lies this far in front of its station.
  static constexpr float kInFront = -0.2f;
  // Over nothing at all.
  static constexpr engine::Vector3 kNowhere{0, 6.0f, 0};
  enum Shell { kHardShell, kBowl };

  void SetUp() override {
    TacoKitchenTest::SetUp();
    GameManager::canGoInside = true;
  }

  // Every item unlocked, the stations at level 0, the street's dishes on
  // the customer table, the makers built and set up.
  void Open(const std::function<void(K&)>& beforeStart = {}) {
    UnlockEverything();
    Global::levelNumber = 20;
    Global::set_TacoFlanCount(kFlanPieces);
    Start([&](K& k) {
      for (int i = 0; i < kPlates; ++i)
        k.slab[static_cast<size_t>(i)]->gameObject()->set_name("Plates_" + std::to_string(i));
      for (int i = 0; i < kFlanPieces; ++i)
        flan->transform()->GetChild(i)->gameObject()->set_name("SpecialItem2" + std::to_string(i));
      Maker(k.appliance_HardShellTacoMaker.at(0).get(), 0, "Taco");
      Maker(k.appliance_BowlTacoMaker.at(0).get(), 4, "BowlTaco");
      if (beforeStart) beforeStart(k);
    });
    kitchen->offsetY = 0;
    for (int i = 0; i < kChipsPlates; ++i) TouchableInFront(NachoItem(i));
    // The pickers carry the ingredient they give.
    const std::pair<engine::GameObject*, int> pickers[] = {
        {kitchen->ingredient_PlainTortilla_Chunk.get(), K::kPlainTortillaId},
        {kitchen->ingredient_Guacamole_Picker.get(), K::kGuacamoleId},
        {kitchen->ingredient_Salsa_Picker.get(), K::kSalsaId},
        {kitchen->ingredient_Refriedbeans_Picker.get(), K::kRefriedBeansId},
        {kitchen->ingredient_Cheese_Chunk.at(0)->transform()->GetChild(0)->gameObject(), K::kCheeseId}};
    for (const auto& [picker, id] : pickers) picker->AddComponent<IngredientDetails>()->ID = id;
    for (const auto& bowl : kitchen->mexicanaRice_Bowl)
      bowl->transform()->GetChild(0)->gameObject()->AddComponent<IngredientDetails>()->ID = K::kMexicanRiceId;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    Step();
    sound.Clear();
    calls.Clear();
  }

  // `go` takes touches (routed to the kitchen), in front of its holder.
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

  // A taco maker on `station`: its TacoCooking (`id`), its stage objects and
  // the tacos "<stem>_Cooked" and "<stem>_Burned" in them.
  void Maker(engine::GameObject* station, int id, const std::string& stem) {
    auto* maker = station->GetComponent<TacoCooking>();
    if (maker == nullptr) maker = station->AddComponent<TacoCooking>();
    maker->tacoCookerID = id;
    const engine::Vector3 at = station->transform()->position();
    maker->rawObjectRef = Hidden(scene.Object("Raw", at, station));
    maker->cookingObjectRef = Hidden(scene.Object("Cooking", at, station));
    maker->cookedObjectRef = Hidden(scene.Object("Cooked", at, station));
    maker->burnedObjectRef = Hidden(scene.Object("Burned", at, station));
    if (id > TacoCooking::kLastHardShellMaker) maker->defaultObjRef = scene.Object("Default", at, station);
    for (auto [stage, name] :
         {std::pair{maker->cookedObjectRef.get(), "_Cooked"}, {maker->burnedObjectRef.get(), "_Burned"}}) {
      auto* taco = scene.Touchable(stem + name, {at.x, at.y, kInFront}, stage, nullptr, {0.8f, 0.8f, 1.0f});
      Drawn(taco, stem + name + "Look");
      taco->AddComponent<IngredientDetails>()->ID = stem == "Taco" ? K::kHardShellTacoId : K::kBowlTacoId;
    }
  }
  TacoCooking* MakerOf(Shell shell) const {
    auto& makers = shell == kHardShell ? kitchen->appliance_HardShellTacoMaker : kitchen->appliance_BowlTacoMaker;
    return makers.at(0)->GetComponent<TacoCooking>();
  }
  // The maker's finished taco, shown and ready to take.
  engine::GameObject* CookedTaco(Shell shell) {
    TacoCooking* maker = MakerOf(shell);
    maker->cookerState = TacoCooking::e_cookerState::cooked;
    maker->cookedObjectRef->SetActive(true);
    engine::GameObject* taco = maker->cookedObjectRef->transform()->GetChild(0)->gameObject();
    Drawn(taco, taco->name() + "Look");
    return taco;
  }
  engine::GameObject* BurntTaco(Shell shell) {
    TacoCooking* maker = MakerOf(shell);
    maker->cookerState = TacoCooking::e_cookerState::burnt;
    maker->burnedObjectRef->SetActive(true);
    engine::GameObject* taco = maker->burnedObjectRef->transform()->GetChild(0)->gameObject();
    Drawn(taco, taco->name() + "Look");
    return taco;
  }

  K& Kitchen() { return *kitchen; }
  engine::GameObject* RicePicker(int bowl = 0) const {
    return kitchen->mexicanaRice_Bowl.at(static_cast<size_t>(bowl))->transform()->GetChild(0)->gameObject();
  }
  // An empanada ready on the oven's plate: "Empanada_Plate" with its picture child.
  engine::GameObject* Empanada() {
    auto* plate =
        scene.Touchable("Empanada_Plate", {-3, 1.2f, kInFront}, empanada->gameObject(), kitchen, {0.8f, 0.6f, 1.0f});
    Drawn(plate, "empanadaLook");
    Drawn(scene.Object("EmpanadaPiece", {-3, 1.2f, kInFront}, plate), "empanadaPieceLook");
    plate->AddComponent<ProductDetails>()->ID = K::kEmpanadaId;
    return plate;
  }
  engine::GameObject* Place(int i) const { return kitchen->slab.at(static_cast<size_t>(i))->gameObject(); }
  engine::GameObject* PlateItem(int i) const { return Place(i)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateRecord(int i) const { return PlateItem(i)->GetComponent<ProductManager>(); }
  // A clean plate laid on place `i`, already holding `ids` (their pieces shown).
  void SetOut(int i, const std::vector<int>& ids = {}) {
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
    ProductManager* record = PlateRecord(i);
    record->canPutIngredients = true;
    Drawn(PlateItem(i), "tablePlate_0");
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      for (int c = 0; c < PlateItem(i)->transform()->childCount(); ++c) {
        engine::GameObject* part = PlateItem(i)->transform()->GetChild(c)->gameObject();
        if (part->GetComponent<IngredientDetails>()->ID == id) part->SetActive(true);
      }
    }
  }
  // A finished dish `dish` on place `i`, made of `ids`.
  void DishOn(int i, int dish, const std::vector<int>& ids, int price = 12) {
    SetOut(i, ids);
    PlateRecord(i)->productID = dish;
    PlateRecord(i)->productPrice = price;
  }
  // Chips on chips plate `i`, with `topping` (an ingredient id, or none).
  engine::GameObject* ChipsOn(int i, int topping = -1, int dish = -1) {
    engine::GameObject* item = NachoItem(i);
    ChipsPlate(i)->GetComponent<PlateDetails>()->isEmpty = false;
    auto* record = item->GetComponent<ProductManager>();
    record->canPutIngredients = true;
    record->ingredientIDs = {K::kChipsId};
    Piece(item, "Nacho")->SetActive(true);
    if (topping >= 0) {
      record->ingredientIDs.push_back(topping);
      for (int c = 0; c < item->transform()->childCount(); ++c) {
        engine::GameObject* part = item->transform()->GetChild(c)->gameObject();
        if (part->GetComponent<IngredientDetails>()->ID == topping) part->SetActive(true);
      }
    }
    record->productID = dish;
    record->productPrice = 7;
    return item;
  }
  // The flan tray open with `left` pieces in stock.
  engine::GameObject* FlanTray(int left) {
    Global::set_TacoFlanCount(left);
    kitchen->flanTray->set_enabled(true);
    return flan->gameObject();
  }

  // Press on `source`'s place, drag to `to`, release there.
  void DropOn(const engine::GameObject* source, engine::Vector3 to) { DragDrop(At(source), to); }
  // Press on `from`, drag to `to`, hold there.
  void DragTo(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
  }
  // A lesson step playing.
  void Lesson(InGameBoardingIDs step) {
    onBoarding->playing = true;
    onBoarding->current = step;
  }
  engine::GameObject* Held() const { return kitchen->selectedObject.get(); }
  static int SortOrder(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  static float ScaleX(const engine::GameObject* go) { return go->transform()->localScale().x; }
  static bool SpriteOn(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
};

}  // namespace tacotest
