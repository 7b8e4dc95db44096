#pragma once
// The Brazil kitchen's touch tests: the small kitchen of BrazilKitchenFixture.h
// opened on a level where every optional item is in play, with the items
// the touches work on put where the stations leave them.
//
//   class BrazilReleaseTest : public braziltest::BrazilTouchTest {};
//   TEST_F(BrazilReleaseTest, ...) {
//     Open();
//     DragDrop(At(CookedPot(0)), At(Place(0)));   // the pot onto the first plate
//   }
//
// Pieces laid over one another are told apart by depth: a pot lies in front
// of its stove slot, a kept feijoada in front of its warmer slot, so a press
// on them finds the pot. The pork and beans bins carry their ingredient.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/brazil/BrazilKitchenFixture.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/router/ProductMover.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace braziltest {

class BrazilTouchTest : public BrazilKitchenTest {
 protected:
  // Over nothing at all.
  static constexpr engine::Vector3 kNowhere{0, 6.0f, 0};
  // The height of the counter's coin places, clear of the stations.
  static constexpr float kCoinRow = -2.2f;

  void SetUp() override {
    BrazilKitchenTest::SetUp();
    GameManager::canGoInside = true;
  }

  // Every optional item unlocked, the stations at level 0, three papaya
  // creams in stock; the street's dishes on the customer table.
  void Open(const std::function<void(K&)>& beforeStart = {}) {
    UnlockEverything();
    Global::levelNumber = 20;
    Global::set_BrazilPapayaCreamCount(kPapayaPieces);
    Start([&](K& k) {
      k.porkChunk->AddComponent<IngredientDetails>()->ID = K::kPorkId;
      k.beansChunk->AddComponent<IngredientDetails>()->ID = K::kBeansId;
      // A side's copy keeps its portion's name, which tells the plate and
      // the bin what it is.
      for (engine::GameObject* bin : {k.chardChunk.get(), k.orangesChunk.get(), k.salsaChunk.get()})
        bin->transform()->GetChild(0)->gameObject()->set_name(bin->name());
      // The prep pans are put away until broth goes into them.
      for (const auto& pan : k.preparationPan) pan->SetActive(false);
      if (beforeStart) beforeStart(k);
    });
    kitchen->offsetY = 0;
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    sound.Clear();
  }

  // Stove slot `i`'s pot as its cooking leaves it: shown in front of its
  // slot, named `name` ("CookedFejioada", "BurntFejioada"), carrying the
  // feijoada with its picture and its stew; the slot busy.
  engine::GameObject* PotOnStove(int i, const std::string& name) {
    PanDetails(i)->isEmpty = false;
    engine::GameObject* pot = Pot(i);
    pot->SetActive(true);
    pot->set_name(name);
    auto* record = pot->GetComponent<IngredientDetails>();
    if (record == nullptr) record = pot->AddComponent<IngredientDetails>();
    record->ID = K::kFejioadaId;
    record->price = 18;
    pot->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(name + "Look"));
    engine::GameObject* stew = pot->transform()->GetChild(3)->gameObject();
    stew->SetActive(true);
    stew->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("stewLook"));
    return InFront(pot);
  }
  engine::GameObject* CookedPot(int i) { return PotOnStove(i, "CookedFejioada"); }

  // Warmer slot `i`'s kept feijoada: the slot without its collider, its lid
  // shown, its piece (child 2) "CookedFejioada" with the feijoada, its
  // picture and its stew's.
  engine::GameObject* KeptFeijoada(int i) {
    engine::GameObject* slot = Storage(i);
    slot->GetComponent<engine::BoxCollider>()->set_enabled(false);
    slot->transform()->GetChild(1)->gameObject()->SetActive(true);
    engine::GameObject* piece = slot->transform()->GetChild(2)->gameObject();
    piece->SetActive(true);
    auto* record = piece->GetComponent<IngredientDetails>();
    record->ID = K::kFejioadaId;
    record->price = 18;
    piece->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite("keptLook"));
    piece->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->set_sprite(
        Sprite("keptStewLook"));
    return InFront(piece);
  }

  // The fryer's acaraje on plate `i`, fried (and topped with vatapa when `topped`).
  engine::GameObject* FriedAcaraje(int i, bool topped = true) {
    engine::GameObject* acaraje = Acaraje(i);
    acaraje->SetActive(true);
    acaraje->GetComponent<IngredientDetails>()->ID = topped ? K::kAcarajeVatapaId : K::kAcarajeId;
    kitchen->cookedAcarajeObject.at(static_cast<size_t>(i))->SetActive(true);
    return acaraje;
  }
  // Shrimp bowl `i` ready on the induction cooker.
  engine::GameObject* ReadyShrimp(int i) {
    engine::GameObject* bowl = ShrimpBowl(i);
    bowl->SetActive(true);
    return bowl;
  }
  // Lemonade dispenser `i`'s glass filled and shown, with its shadow.
  engine::GameObject* FilledLemonade(int i) {
    Machine(i)->SetActive(true);
    Machine(i)->transform()->Find("Shadow")->gameObject()->SetActive(true);
    Cup(i)->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
    return Cup(i);
  }
  // Prep pan `i` out with content `id`.
  engine::GameObject* PrepPanWith(int i, int id) {
    engine::GameObject* pan = PrepPan(i);
    pan->SetActive(true);
    pan->GetComponent<IngredientDetails>()->ID = id;
    return pan;
  }
  std::vector<int> PrepContents() const {
    std::vector<int> contents;
    for (int i = 0; i < kPrepPans; ++i) contents.push_back(PrepPan(i)->GetComponent<IngredientDetails>()->ID);
    return contents;
  }

  // Plate place `i` holding `ids` (their layers shown); a known dish
  // `product` when given.
  void PlateWith(int i, const std::vector<int>& ids, int product = -1, int price = 12) {
    ProductManager* record = PlateRecord(i);
    for (int id : ids) {
      record->ingredientIDs.push_back(id);
      for (int c = 0; c < PlateItem(i)->transform()->childCount(); ++c) {
        engine::GameObject* layer = PlateItem(i)->transform()->GetChild(c)->gameObject();
        if (layer->GetComponent<IngredientDetails>()->ID == id) layer->SetActive(true);
      }
    }
    record->productID = product;
    record->productPrice = price;
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
  }

  // The papaya-cream tray pressed beside its pieces.
  engine::Vector3 TrayPoint() const { return At(papaya->gameObject()) + engine::Vector3{0.45f, 0, 0}; }

  static int SortOrder(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  static float ScaleX(const engine::GameObject* go) { return go->transform()->localScale().x; }
  static bool SpriteOn(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
};

}  // namespace braziltest
