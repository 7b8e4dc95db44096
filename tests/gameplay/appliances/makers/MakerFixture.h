#pragma once
// A street maker on the appliance harness: output slots as the scenes build
// them, the kitchens' links recorded, and the maker's statics and the sprite
// holders' name tables reset around every case.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/kitchens/FishAndChipsKitchen.h"
#include "contracts/kitchens/IceCreamKitchen.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/harness/ApplianceHarness.h"
#include "gameplay/appliances/makers/BobaSteamer.h"
#include "gameplay/appliances/makers/DessertMakers.h"
#include "gameplay/appliances/makers/IceCreamMaker.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/appliances/makers/SausageMaker.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "gameplay/level/sprites/BubbleTeaKitchenManagerSprites.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"
#include "state/global/Global.h"

namespace makertest {

using appliancekit::Shown;

// The ice-cream kitchen's start permission, as a plain flag.
class IceCreamGate : public contracts::IceCreamKitchen {
 public:
  bool open = false;
  bool startCandyFlossMaker() override { return open; }
  void set_startCandyFlossMaker(bool value) override { open = value; }
};

// The fish-and-chips kitchen's papers under the chips slots.
class ChipsPapers : public contracts::FishAndChipsKitchen {
 public:
  std::vector<engine::GameObject*> papers;
  engine::GameObject* handCutChipsTissue(int index) override {
    return index >= 0 && index < static_cast<int>(papers.size()) ? papers[static_cast<size_t>(index)] : nullptr;
  }
};

// The street kitchens' sprite holders, as the kitchens that derive from them
// would carry them.
class IceCreamKitchenArt : public IcecreamKitchenManagerSprites {
  TRV_COMPONENT(IceCreamKitchenArt, "makertest.IceCreamKitchenArt")
};
class BubbleTeaKitchenArt : public BubbleTeaKitchenManagerSprites {
  TRV_COMPONENT(BubbleTeaKitchenArt, "makertest.BubbleTeaKitchenArt")
};
class AlpineKitchenArt : public AlpineKitchenManagerSprites {
  TRV_COMPONENT(AlpineKitchenArt, "makertest.AlpineKitchenArt")
};

// The streets that more than one maker's cases play on.
inline constexpr int kBubbleTea = 10;
inline constexpr int kDonut = 20;

// A lamp place at local x, turned x degrees about z, so that what takes its
// pose from the place shows which place it was.
inline engine::Transform* TurnedPlace(const std::string& name, float x) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->set_localPosition({x, 0, 0});
  go->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, x));
  return go->transform();
}

inline void ResetMakerStatics() {
  CrumpetPanmaker::ResetForTests();
  HandCutChipsFryer::ResetForTests();
  DonutHoleFryer::ResetForTests();
  CandyFlossMaker::ResetForTests();
  HotChocolateDispenser::ResetForTests();
  JuiceMaker::ResetForTests();
  SausageMaker::ResetForTests();
  CrumpetPanmakerSprites::ResetForTests();
  HandCutChipsFryerSprites::ResetForTests();
  DonutHoleFryerSprites::ResetForTests();
  HotChocolateDispenserSprites::ResetForTests();
  IcecreamKitchenManagerSprites::ResetForTests();
  AlpineKitchenManagerSprites::ResetForTests();
  WaffleMaker::ResetForTests();
  WaffleMakerSprites::ResetForTests();
  IceCreamMaker::ResetForTests();
  BobaSteamer::ResetForTests();
  PopcornMaker::ResetForTests();
  PopcornMakerSprites::ResetForTests();
}

class MakerTest : public appliancekit::ApplianceTest {
 protected:
  void SetUp() override {
    ApplianceTest::SetUp();
    ResetMakerStatics();
    UseScreen();
    UseSound();
  }
  void TearDown() override {
    ApplianceTest::TearDown();
    ResetMakerStatics();
  }

  engine::SpritePtr Art(const std::string& name) { return stations.Art(name); }
  // Four pictures "<base>0" to "<base>3", one per level.
  std::vector<engine::SpritePtr> Levels(const std::string& base) {
    return {Art(base + "0"), Art(base + "1"), Art(base + "2"), Art(base + "3")};
  }
  // The level-start binding in small: each picture of a table by its name.
  void Bind(std::vector<engine::SpritePtr>& field, const std::vector<std::string>& names) {
    ASSERT_EQ(names.size(), field.size());
    for (size_t i = 0; i < names.size(); ++i) field[i] = Art(names[i]);
  }
  static std::string SpriteName(engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : std::string("<none>");
  }
  static bool ColliderOn(engine::GameObject* go) {
    auto* c = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  static bool RendererOn(engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->enabled();
  }

  // An object with a sprite renderer and a disabled box collider.
  static engine::GameObject* Piece(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = appliancekit::StationBuilder::Sprite(name, parent);
    go->AddComponent<engine::BoxCollider>()->set_enabled(false);
    return go;
  }
  // An inactive output slot carrying its own record of type Record.
  template <class Record>
  static engine::GameObject* Slot(const std::string& name) {
    engine::GameObject* slot = Piece(name);
    slot->AddComponent<Record>()->ID = -1;
    slot->SetActive(false);
    return slot;
  }
  // An inactive output slot whose first child carries an ingredient record.
  static engine::GameObject* SlotWithPortion(const std::string& name) {
    engine::GameObject* slot = Piece(name);
    Piece(name + "_Portion", slot)->AddComponent<IngredientDetails>()->ID = -1;
    slot->SetActive(false);
    return slot;
  }
  static engine::GameObject* Child(engine::GameObject* go) { return go->transform()->GetChild(0)->gameObject(); }
  static ProductDetails* Product(engine::GameObject* go) { return go->GetComponent<ProductDetails>(); }
  static IngredientDetails* Ingredient(engine::GameObject* go) { return go->GetComponent<IngredientDetails>(); }

  // A slot the kitchen has filled and the player is dragging: active, its
  // renderer hidden.
  static void Dragged(engine::GameObject* slot) {
    slot->SetActive(true);
    slot->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  }

  template <class T>
  static std::vector<engine::Ref<T>> Refs(const std::vector<T*>& items) {
    return {items.begin(), items.end()};
  }

  // Game seconds until `done` holds; -1 when it never does within `limit`.
  float SecondsUntil(const std::function<bool()>& done, float limit = 30.0f) {
    const float start = Now();
    while (Now() - start <= limit) {
      if (done()) return Now() - start;
      Frame();
    }
    return -1;
  }
};

}  // namespace makertest
