#pragma once
// The taco kitchen's tests: a small taco kitchen with its stations named as
// the street's scene names them, woken and started on the level screen.
//
//   class TacoSetUpTest : public tacotest::TacoKitchenTest {};
//   TEST_F(TacoSetUpTest, ...) {
//     ApplianceRow(K::kTableTopEntry).upgradeLevel = 2;  // rows changed before the start
//     Start();                                           // Awake and Start on the level screen
//   }
//
// The small kitchen, in world units:
//   six plate places "Plate1".."Plate6" at y -3 (PlateDetails 0 to 5,
//     hidden, each with a lock "PlateLock<i>"), each holding "Item" (its
//     ProductManager) with the hidden pieces "HardShellTaco" (132),
//     "BowlTaco" (133), "Guacamole" (125), "Cheese" (126), "Salsa" (127),
//     "MexicanRice" (128) and "RefridBeans" (130);
//   three chips plates "ChipsPlate<i>" at y -5 (PlateDetails 6 + i, hidden),
//     the slots of the chips appliance "ChipsManager", each holding
//     "NachoItem" (a ProductManager) with the hidden pieces "Nacho" (131),
//     "Guacamole", "Salsa", "RefriedBeans" and "Cheese";
//   the plate stack "PlateChunk" (hidden, children "PlateA" and "PlateB");
//   the taco makers' parent "TacoMakers" (hidden) with four hard-shell
//     makers "HardShellTacoMaker<i>" (hidden, child "Taco_Fryer", a
//     TacoCooking 0 to 3) and four bowl makers "BowlTacoMaker<i>" (hidden,
//     TacoCooking 4 to 7); the auto-cooker "AutoCooker" (hidden; children
//     "Belt", "BowlLane" (TacoCooking 1) and "HardShellLane" (0), each lane
//     with its shell as child 0);
//   a chips maker, a rice maker and an empanada oven per level (hidden):
//     "TortillaChipsMaker_<l>", "MexicanRiceMaker_<l>" (all under
//     "RiceStation", which also holds the hidden "RedLight" and
//     "GreenLight"), "EmpanadaOven_<l>" (children "EmpanadaOven_Close",
//     "EmpanadaOven_Open"); the rice appliance "RiceManager" (the lamps'
//     anchors of each level, "RedOpen<l>" ... "GreenClose<l>") with its
//     three rice bowls "RiceBowl<i>" and their "MexicanRice_Picker"; the
//     empanada appliance "EmpanadaManager" with three "Empanada_Plate"
//     (ProductDetails 727, price 4, xp 2);
//   the toppings: "PlainTortilla" (hidden, inside the shown
//     "PlainTortillaStation"), "GuacamoleChunk", "SalsaChunk",
//     "RefriedBeansChunk" (hidden, a child each) with their pickers
//     "Guacamole_Picker", "Salsa_Picker", "RefriedBeans_Picker", and a cheese
//     chunk per level "CheeseChunk_<l>" (hidden, child "Cheese_Picker");
//   the flan tray "SpecialItem Parent" (a SpecialItem2 with three pieces
//     "SpecialItem2" of 728, price 9, xp 3; `flanTray` its collider), the
//     hidden refill button "RefillFlanButton" and the counter pieces of the
//     kit.
//
// The catalogue: every item unlocks at its own level (kIngredientUnlock,
// kApplianceUnlock, kFlanUnlock), prices 10 + entry at level 0; the table
// top holds {2, 3, 4, 6} plates, the chips maker {1, 2, 3, 3} plates, the
// taco makers {1, 2, 3, 4}, the plates' price {5, 6, 7, 8}. The missions
// judge the street's windows (`missions.judged`) and log them as
// "Missions.<the kitchen's check>".

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/makers/TacoCooking.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/kit/CounterKitchenTest.h"
#include "gameplay/kitchen/kit/KitchenSpecials.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"

namespace tacotest {

// The street's timed missions, judged as `judged` says and logged under the
// kitchen's check that asks them.
class TacoMissions : public kitchenkit::JudgedMissions {
 public:
  using JudgedMissions::JudgedMissions;
  bool Serve3dishesWithGlucamolein5secondsinTaco() override {
    return Judge("Serve3dishesWithGlucamolein5secondsInTaco");
  }
  bool Serve4CustomerIn7SecondsTaco() override { return Judge("CheckNoOfCustomerServed7InSeconds"); }
};

class TacoKitchenTest : public kitchenkit::CounterKitchenTest<TacoKitchenManager> {
 public:
  using K = TacoKitchenManager;
  static constexpr int kStreet = K::kStreet;
  static constexpr int kPlates = 6;
  static constexpr int kChipsPlates = 3;
  static constexpr int kMakers = 4;
  static constexpr int kRiceBowls = 3;
  static constexpr int kFlanPieces = 3;
  static constexpr int kEmpanadaPlates = 3;

  // The level each item unlocks at, told apart so a level reaches one at a time.
  static inline const std::map<int, int> kIngredientUnlock{
      {K::kPlainTortillaEntry, 1}, {K::kGuacamoleEntry, 2}, {K::kCheeseEntry, 3},      {K::kSalsaEntry, 4},
      {K::kMexicanRiceEntry, 5},   {K::kEmpanadaEntry, 6},  {K::kRefriedBeansEntry, 7}};
  static inline const std::map<int, int> kApplianceUnlock{{K::kHardShellTacoMakerEntry, 1},
                                                          {K::kTortillaChipMakerEntry, 2},
                                                          {K::kChipsPlateEntry, 2},
                                                          {K::kTableTopEntry, 0},
                                                          {K::kPlatesEntry, 1},
                                                          {K::kBowlTacoMakerEntry, 8},
                                                          {K::kMexicanRiceMakerEntry, 5},
                                                          {K::kEmpanadaOvenEntry, 6}};
  static constexpr int kFlanUnlock = 9;

 protected:
  void SetUp() override {
    CounterKitchenTest::SetUp();
    missions = kitchenkit::Install<contracts::Missions>(engine(), std::make_shared<TacoMissions>(&calls));
    specials =
        kitchenkit::Install<contracts::Customers>(engine(), std::make_shared<kitchenkit::RecordingSpecials>(&calls));
    for (const auto& [entry, unlockAt] : kIngredientUnlock)
      upgrades->Ingredient(kStreet, entry, 0, unlockAt, {10 + entry, 20 + entry, 30 + entry, 40 + entry});
    for (const auto& [entry, unlockAt] : kApplianceUnlock)
      upgrades->Appliance(kStreet, entry, 0, {1, 2, 3, 4}, unlockAt);
    ApplianceRow(K::kTableTopEntry).capacity = {2, 3, 4, 6};
    ApplianceRow(K::kTortillaChipMakerEntry).capacity = {1, 2, 3, 3};
    ApplianceRow(K::kPlatesEntry).capacity = {5, 6, 7, 8};
    upgrades->Product(kStreet, K::kFlanEntry, 0, kFlanUnlock, {60, 70, 80, 90});
  }

  void TearDown() override {
    flan = nullptr;
    chips = rice = empanada = nullptr;
    CounterKitchenTest::TearDown();
  }

  // The small kitchen built, then woken and started (on the level screen
  // unless the test chose another); `beforeStart` changes it first.
  void Start(const std::function<void(K&)>& beforeStart = {}) {
    Build(beforeStart);
    Step();
  }

  // The fourteen saved flags, in the kitchen's unlock order.
  static inline int (*const kSaved[])() = {
      &Global::TacoFlanUnlocked,         &Global::TacoPlainTortillaUnlocked, &Global::TacoGuacamoleUnlocked,
      &Global::TacoCheeseUnlocked,       &Global::TacoSalsaUnlocked,         &Global::TacoMexicanRiceUnlocked,
      &Global::TacoEmpanadaUnlocked,     &Global::TacoRefriedBeansUnlocked,  &Global::TacoHardShellTacoMakerUnlocked,
      &Global::TacoChipsMakerUnlocked,   &Global::TacoBowlMakerUnlocked,     &Global::TacoMexicanaRiceMakerUnlocked,
      &Global::TacoEmpanadaOvenUnlocked, &Global::TacoTableTopPlatesUnlocked};
  static inline void (*const kSavedFlags[])(const int&) = {&Global::set_TacoFlanUnlocked,
                                                           &Global::set_TacoPlainTortillaUnlocked,
                                                           &Global::set_TacoGuacamoleUnlocked,
                                                           &Global::set_TacoCheeseUnlocked,
                                                           &Global::set_TacoSalsaUnlocked,
                                                           &Global::set_TacoMexicanRiceUnlocked,
                                                           &Global::set_TacoEmpanadaUnlocked,
                                                           &Global::set_TacoRefriedBeansUnlocked,
                                                           &Global::set_TacoHardShellTacoMakerUnlocked,
                                                           &Global::set_TacoChipsMakerUnlocked,
                                                           &Global::set_TacoBowlMakerUnlocked,
                                                           &Global::set_TacoMexicanaRiceMakerUnlocked,
                                                           &Global::set_TacoEmpanadaOvenUnlocked,
                                                           &Global::set_TacoTableTopPlatesUnlocked};
  // The kitchen's copies of them, in the same order.
  static inline int K::*const kFields[] = {
      &K::tacoFlanUnlocked,         &K::tacoPlainTortillaUnlocked, &K::tacoGuacamoleUnlocked,
      &K::tacoCheeseUnlocked,       &K::tacoSalsaUnlocked,         &K::tacoMexicanRiceUnlocked,
      &K::tacoEmpanadaUnlocked,     &K::tacoRefriedBeansUnlocked,  &K::tacoHardShellTacoMakerUnlocked,
      &K::tacoChipsMakerUnlocked,   &K::tacoBowlMakerUnlocked,     &K::tacoMexicanaRiceMakerUnlocked,
      &K::tacoEmpanadaOvenUnlocked, &K::tacoTableTopPlatesUnlocked};
  // Every item's saved flag set.
  static void UnlockEverything() {
    for (auto set : kSavedFlags) set(1);
  }

  // A plate-like place "<name>" (PlateDetails `id`, hidden) holding
  // `contents` (its ProductManager, drawn) with one hidden, drawn piece per
  // (name, id).
  engine::GameObject* DishPlace(const std::string& name, int id, engine::Vector3 at, const char* contents,
                                const std::vector<std::pair<const char*, int>>& pieces) {
    auto* place = Hidden(scene.Touchable(name, at, nullptr, nullptr, {1.4f, 1.0f, 1.0f}));
    auto* details = place->AddComponent<PlateDetails>();
    details->ID = id;
    details->isUnlocked = true;
    details->isEmpty = true;
    Drawn(place, "placeScene");
    auto* item = scene.Object(contents, at, place);
    item->AddComponent<ProductManager>()->item = item;
    Drawn(item, "contentsScene");
    for (const auto& [piece, ingredient] : pieces) {
      auto* p = Hidden(scene.Object(piece, at, item));
      p->AddComponent<IngredientDetails>()->ID = ingredient;
      Drawn(p, std::string("piece") + piece);
    }
    return place;
  }

  // Four hidden objects "<stem><level>" under `parent`, each drawn.
  std::vector<engine::Ref<engine::GameObject>> ByLevel(const std::string& stem, engine::Vector3 at,
                                                       engine::GameObject* parent = nullptr) {
    std::vector<engine::Ref<engine::GameObject>> set;
    for (int level = 0; level < 4; ++level) {
      auto* go = Hidden(scene.Touchable(stem + std::to_string(level), at, parent));
      Drawn(go, stem + "Scene");
      set.emplace_back(go);
    }
    return set;
  }
  // A hidden, drawn touchable with one drawn child "<name>Top".
  engine::GameObject* Chunk(const std::string& name, engine::Vector3 at, engine::GameObject* parent = nullptr) {
    auto* chunk = Hidden(scene.Touchable(name, at, parent));
    Drawn(chunk, name + "Scene");
    Drawn(scene.Object(name + "Top", at, chunk), name + "TopScene");
    return chunk;
  }

  void Build(const std::function<void(K&)>& beforeStart = {}) {
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    engine::ConstructionScope scope;
    K& k = *CreateKitchen("TacoKitchenManager");

    for (int i = 0; i < kPlates; ++i) {
      auto* plate = DishPlace("Plate" + std::to_string(i + 1), i, {-5.0f + 2.0f * i, -3.0f, 0}, "Item",
                              {{"HardShellTaco", K::kHardShellTacoId},
                               {"BowlTaco", K::kBowlTacoId},
                               {"Guacamole", K::kGuacamoleId},
                               {"Cheese", K::kCheeseId},
                               {"Salsa", K::kSalsaId},
                               {"MexicanRice", K::kMexicanRiceId},
                               {"RefridBeans", K::kRefriedBeansId}});
      k.slab.emplace_back(plate->transform());
      k.slabLock.emplace_back(scene.Object("PlateLock" + std::to_string(i)));
    }
    chips = scene.Object("ChipsManager", {-2, -5, 0})->AddComponent<PotatoWedgesManager>();
    for (int i = 0; i < kChipsPlates; ++i) {
      auto* plate = DishPlace("ChipsPlate" + std::to_string(i), 6 + i, {-4.0f + 2.0f * i, -5.0f, 0}, "NachoItem",
                              {{"Nacho", K::kChipsId},
                               {"Guacamole", K::kGuacamoleId},
                               {"Salsa", K::kSalsaId},
                               {"RefriedBeans", K::kRefriedBeansId},
                               {"Cheese", K::kCheeseId}});
      plate->transform()->SetParent(chips->transform());
      k.chips_Appatizer_Plates.emplace_back(plate->transform());
      chips->potatoWedges.emplace_back(plate);
    }
    k.chipsManager = chips;
    k.ingredient_Plate_Chunk = Hidden(scene.Touchable("PlateChunk", {7, -3, 0}));
    Drawn(scene.Object("PlateA", {7, -3, 0}, k.ingredient_Plate_Chunk.get()), "plateAScene");
    Drawn(scene.Object("PlateB", {7, -3, 0}, k.ingredient_Plate_Chunk.get()), "plateBScene");

    k.tacoMaker_FryingPanParentObj = Hidden(scene.Object("TacoMakers", {0, 0, 0}));
    for (int i = 0; i < kMakers; ++i) {
      auto* hardShell = Hidden(scene.Touchable("HardShellTacoMaker" + std::to_string(i), {-5.0f + 1.5f * i, 0, 0},
                                               k.tacoMaker_FryingPanParentObj.get()));
      Drawn(scene.Object("Taco_Fryer", hardShell->transform()->position(), hardShell), "fryerScene");
      hardShell->AddComponent<TacoCooking>()->tacoCookerID = i;
      k.appliance_HardShellTacoMaker.emplace_back(hardShell);
      auto* bowl = Hidden(scene.Touchable("BowlTacoMaker" + std::to_string(i), {1.0f + 1.5f * i, 0, 0},
                                          k.tacoMaker_FryingPanParentObj.get()));
      Drawn(bowl, "bowlMakerScene");
      bowl->AddComponent<TacoCooking>()->tacoCookerID = kMakers + i;
      k.appliance_BowlTacoMaker.emplace_back(bowl);
    }
    k.autoCooker = Hidden(scene.Object("AutoCooker", {0, 1, 0}));
    scene.Object("Belt", {0, 1, 0}, k.autoCooker.get());
    for (const char* lane : {"BowlLane", "HardShellLane"}) {
      auto* l = scene.Object(lane, {0, 1, 0}, k.autoCooker.get());
      Drawn(scene.Object(std::string(lane) + "Shell", {0, 1, 0}, l), "shellScene");
      // The lanes count 0 the hard shell, 1 the bowl.
      l->AddComponent<TacoCooking>()->tacoCookerID = std::string(lane) == "BowlLane" ? 1 : 0;
    }

    k.appliance_ChipsMaker = ByLevel("TortillaChipsMaker_", {5, 2, 0});

    auto* riceStation = scene.Object("RiceStation", {3, 2, 0});
    k.appliance_MexicanaRiceMaker = ByLevel("MexicanRiceMaker_", {3, 2, 0}, riceStation);
    Hidden(scene.Object("RedLight", {3, 2.5f, 0}, riceStation));
    Hidden(scene.Object("GreenLight", {3, 2.5f, 0}, riceStation));
    rice = scene.Object("RiceManager")->AddComponent<PotatoWedgesManager>();
    for (int level = 0; level < 4; ++level) {
      const std::string l = std::to_string(level);
      rice->redLightForMexicanRiceOpen.emplace_back(scene.Object("RedOpen" + l, {3, 3, 0}));
      rice->greenLightForMexicanRiceOpen.emplace_back(Hidden(scene.Object("GreenOpen" + l, {3, 3, 0})));
      rice->redLightForMexicanRiceClose.emplace_back(scene.Object("RedClose" + l, {3, 3, 0}));
      rice->greenLightForMexicanRiceClose.emplace_back(scene.Object("GreenClose" + l, {3, 3, 0}));
    }
    k.mexicanRiceManager = rice;
    for (int i = 0; i < kRiceBowls; ++i) {
      auto* bowl = scene.Object("RiceBowl" + std::to_string(i), {2.0f + i, 3.5f, 0}, rice->gameObject());
      Drawn(bowl, "riceBowlScene");
      Drawn(scene.Touchable("MexicanRice_Picker", {2.0f + i, 3.5f, 0}, bowl), "ricePickerScene");
      k.mexicanaRice_Bowl.emplace_back(bowl);
      rice->potatoWedges.emplace_back(bowl);
    }

    k.appliance_EmpanadaOven = ByLevel("EmpanadaOven_", {-3, 2, 0});
    for (const auto& oven : k.appliance_EmpanadaOven) {
      Drawn(scene.Object("EmpanadaOven_Close", {-3, 2, 0}, oven.get()), "ovenCloseScene");
      Drawn(scene.Object("EmpanadaOven_Open", {-3, 2, 0}, oven.get()), "ovenOpenScene");
    }
    empanada = scene.Object("EmpanadaManager", {-3, 3, 0})->AddComponent<PotatoWedgesManager>();
    for (int i = 0; i < kEmpanadaPlates; ++i)
      empanada->potatoWedges.emplace_back(kitchenkit::ProductItem(scene, "Empanada_Plate", {-4.0f + i, 3.0f, 0},
                                                                  K::kEmpanadaId, 4, 2, empanada->gameObject()));
    k.empanadaManager = empanada;

    k.ingredient_PlainTortilla_Chunk =
        Hidden(scene.Touchable("PlainTortilla", {-6, 1, 0}, scene.Object("PlainTortillaStation", {-6, 1, 0})));
    Drawn(k.ingredient_PlainTortilla_Chunk.get(), "tortillaScene");
    k.ingredient_Guacamole_Chunk = Chunk("GuacamoleChunk", {-6, 2, 0});
    k.ingredient_Guacamole_Picker = scene.Touchable("Guacamole_Picker", {-6, 2, 0});
    Drawn(k.ingredient_Guacamole_Picker.get(), "guacamolePickerScene");
    k.ingredient_Salsa_Chunk = Chunk("SalsaChunk", {-6, 3, 0});
    k.ingredient_Salsa_Picker = scene.Touchable("Salsa_Picker", {-6, 3, 0});
    Drawn(k.ingredient_Salsa_Picker.get(), "salsaPickerScene");
    k.ingredient_RefriedBeans_Chunk = Chunk("RefriedBeansChunk", {-6, 4, 0});
    k.ingredient_Refriedbeans_Picker = scene.Touchable("RefriedBeans_Picker", {-6, 4, 0});
    Drawn(k.ingredient_Refriedbeans_Picker.get(), "beansPickerScene");
    for (int level = 0; level < 4; ++level) {
      auto* cheese = Hidden(scene.Object("CheeseChunk_" + std::to_string(level), {-5, 4, 0}));
      Drawn(cheese, "cheeseChunkScene");
      Drawn(scene.Touchable("Cheese_Picker", {-5, 4, 0}, cheese), "cheesePickerScene");
      k.ingredient_Cheese_Chunk.emplace_back(cheese);
    }

    auto* trayObject = scene.Touchable("SpecialItem Parent", {4, -2.0f, 0}, scene.Object("FlanStand", {4, -2.0f, 0}),
                                       nullptr, {1.0f, 0.8f, 1.0f});
    for (int i = 0; i < kFlanPieces; ++i)
      Drawn(kitchenkit::ProductItem(scene, "SpecialItem2", {4, -2.0f, 0}, K::kFlanId, 9, 3, trayObject), "flanPiece");
    flan = trayObject->AddComponent<SpecialItem2>();
    for (int i = 0; i < kFlanPieces; ++i)
      flan->shadowObj.push_back(Hidden(scene.Object("FlanShadow" + std::to_string(i))));
    k.flanTray = trayObject->GetComponent<engine::BoxCollider>();
    k.refillSpecialItem = Hidden(scene.Touchable("RefillFlanButton", {4, -3.0f, 0}, nullptr, nullptr, {0.6f, 0.6f, 1}));
    CounterPieces();
    k.deliveryItemOrignalScale = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f};
    SpriteTables(k);
    if (beforeStart) beforeStart(k);
  }

  // The pictures the level's sprite binding would fill, as "<table>_<level>".
  static std::vector<SpriteDetails> Details(const std::string& name) {
    std::vector<SpriteDetails> table;
    for (const engine::SpritePtr& s : SpriteTable(name)) table.push_back({s, s ? s->name() : std::string()});
    return table;
  }
  static void SpriteTables(K& k) {
    k.tabletop_PlateChunk_SpriteDetails = Details("plateStack");
    k.tabletop_Plate_SpriteDetails = Details("tablePlate");
    k.chips_Plate_SpriteDetails = Details("chipsPlate");
    k.ingredient_PlainTortilla_SpriteDetails = Details("tortilla");
    k.ingredient_Guacamole_SpriteDetails = Details("guacamole");
    k.ingredient_Cheese_SpriteDetails = Details("cheese");
    k.ingredient_Salsa_SpriteDetails = Details("salsa");
    k.ingredient_RefriedBeans_SpriteDetails = Details("beans");
    k.ingredient_HardShellTaco_SpriteDetails = Details("hardShell");
    k.ingredient_BowlTaco_SpriteDetails = Details("bowlShell");
    k.ingredient_Chips_SpriteDetails = Details("chips");
    k.ingredient_MexicanRice_SpriteDetails = Details("rice");
    k.appliance_HardShellTacoMaker_SpriteDetails = Details("hardShellMaker");
    k.appliance_MexicanRiceMaker_Open_SpriteDetails = Details("riceMakerOpen");
    k.appliance_MexicanRiceMaker_Close_SpriteDetails = Details("riceMakerClose");
    k.appliance_ChipsMaker_SpriteDetails = Details("chipsMaker");
    k.appliance_EmpanadaOven_Open_SpriteDetails = Details("ovenOpen");
    k.appliance_EmpanadaOven_Close_SpriteDetails = Details("ovenClose");
    k.customer_Guacamole_SpriteDetails = Details("guacamoleOnDish");
    k.customer_Cheese_SpriteDetails = Details("cheeseOnDish");
    k.customer_Salsa_SpriteDetails = Details("salsaOnDish");
    k.customer_RefriedBeans_SpriteDetails = Details("beansOnDish");
    k.customer_MexicanRice_SpriteDetails = Details("riceOnDish");
    k.customer_FlanCake_SpriteDetails = Details("flanCake");
    k.product_FlanCaramel_SpriteDetails = Details("flanCaramel");
    k.cheesePicker = Details("cheesePicker");
    k.tortillaPicker = Details("tortillaPicker");
  }

  // --- Parts -----------------------------------------------------------------------------

  engine::GameObject* ChipsPlate(int i) const {
    return kitchen->chips_Appatizer_Plates.at(static_cast<size_t>(i))->gameObject();
  }
  engine::GameObject* NachoItem(int i) const { return ChipsPlate(i)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* FlanPiece(int i) const { return flan->transform()->GetChild(i)->gameObject(); }
  // A piece of a plate's or chips plate's contents, by name.
  static engine::GameObject* Piece(engine::GameObject* contents, const char* name) {
    return contents->transform()->Find(name)->gameObject();
  }

  // A callout's rest size, by the kind of the product.
  float RestOf(int id) const override {
    return kitchen->deliveryItemOrignalScale.at(static_cast<size_t>(K::CalloutScaleEntry(id)));
  }

  std::shared_ptr<TacoMissions> missions;
  std::shared_ptr<kitchenkit::RecordingSpecials> specials;
  SpecialItem2* flan = nullptr;
  PotatoWedgesManager* chips = nullptr;
  PotatoWedgesManager* rice = nullptr;
  PotatoWedgesManager* empanada = nullptr;
};

}  // namespace tacotest
