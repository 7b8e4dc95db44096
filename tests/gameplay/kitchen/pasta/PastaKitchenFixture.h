#pragma once
// The pasta kitchen's test fixture.
//
//   class DragTest : public pastatest::PastaKitchenTest {};
//   TEST_F(DragTest, ...) {
//     BuildKitchen();                 // a small kitchen from the kit's builder
//     Step();                         // Start: unlocking and station set-up
//     touch.Down("Plate0"); ...
//   }
//
// Every test starts with fresh statics, street 0, the screen host on the
// level screen (UseScreen), the upgrade tables (`upgrades`, one row per pasta
// entry at level 0, unlock level 0, capacities from the layout) serving both
// contracts::UpgradeCatalogue and contracts::UpgradeCatalogue, and a recording tutorial
// (`onBoarding`, no lesson playing). Tests change rows and flags before
// BuildKitchen() / the first Step().
//
// The small kitchen, in world units (the camera sees x -8.9..8.9 by y -5..5
// at 72 pixels a unit on the 1280 x 720 screen; everything sits at z 0):
//   plates "Plate0".."Plate4" at y -3.5, x -4 + 1.6 i: slab[0..2] red, [3..4] white.
//     Each: collider, ProductMover, PlateDetails{ID i}, a sprite; child 0
//     "Item" (ProductManager, its `item` = itself, a sprite, shown) with the
//     layers "Layer<id>" (IngredientDetails{ID}, a sprite, hidden): ids 0 to 3
//     on red plates, 4 to 6 on white ones.
//   pans "Pan0".."Pan5" at y -1.5 (fryingPan[0..3] red, [4..5] white) under
//     "FryingPans" (fryingPanParentObj), hidden; child 0 "PanContent" with a
//     collider, ProductMover, a sprite and a hidden child "RedSauce" or
//     "WhiteSauce" with a sprite.
//   warmer slots "Storage0".."Storage2" at y 1, x 4 + 1.2 i (hidden;
//     collider; children "Holder" and "Glow"), the body "FoodWarmer".
//   the dust bin "DustBin" at (7.5, 3): collider, ProductMover, children
//     "open" (hidden) and "close".
//   customers "Customer1".. at y 3.5, x -3 + 2 place (AddCustomer).
//   "Counter" at (7, -4.2): a touchable that no kitchen rule names.
//   sources by level, touchable, hidden, all levels of one source on one spot
//     of the column x -7.5: ingredients0 "Ingredient0_<L>" (y 4.5),
//     ingredients1_Raw "Ingredient1_Raw<L>" (3.4), ingredients4
//     "Ingredient4_<L>" (2.3), ingredients5_Raw "Ingredient5_Raw<L>" (1.2),
//     appetizerRaw "Appetizer_Raw<L>" (0.1).
//   topping pieces (the chunk records, hidden, two touchable pieces each) in
//     the column x -6, named as their trays: "Ingredient2_<L>" (y 4.5),
//     "Ingredient3_<L>" (3.4), "Ingredient6_<L>" (2.3); the templates the
//     touch-down copies (sandwichCheese ...) are prefab templates of the
//     same names, outside the scene.
//   appetizer plates "AppetizerPlate0".. at y 0.3 (a sprite, child 0 "Lock").
//   sprite tables of four placeholders named "<table>_<level>".
//
// The full scene: UseFullScene() builds the pasta street's own scene
// (pastastreet::BuildPastaStreet, without its screen host: the fixture's
// host stays) over the street's rows of the packaged game data, every entry
// at level 0, in place of the small kitchen; `street` records what was built.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Tutorial.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonNode.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "gameplay/kitchen/kit/KitchenLinkRecorders.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace pastatest {

// Sizes of the small kitchen. Capacities of the default catalogue rows follow
// them (at every level), so by default every station is in use.
struct PastaKitchenLayout {
  int redPlates = 3;    // slab[0..redPlates-1]
  int whitePlates = 2;  // slab[3..]
  int redPans = 4;      // fryingPan[0..redPans-1]
  int whitePans = 2;    // fryingPan[4..]
  int warmerSlots = 3;
  int appetizerPlates = 3;
  int dispensers = 0;  // main-drink dispensers, when a test adds them itself
};

// Scales of the order callouts by kind (plate dish, coffee, appetizer, side
// drink, special item 1, special item 2); the coffee's and the side drinks'
// are those the release restores them to.
inline const std::vector<float> kCalloutScales{0.5f, 0.6f, 0.45f, 0.75f, 0.3f, 0.3f};

class PastaKitchenTest : public kitchenkit::KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    log = std::make_unique<engine::LogCapture>();  // after the engine test reset the log
    ResetStatics();
    upgrades =
        kitchenkit::Install<contracts::UpgradeCatalogue>(engine(), std::make_shared<kitchenkit::UpgradeTables>());
    onBoarding =
        kitchenkit::Install<contracts::Tutorial>(engine(), std::make_shared<kitchenkit::RecordingOnBoarding>(&calls));
    DefaultCatalogue(layout);
    UseScreen(StateID::InGameState);
  }

  void TearDown() override {
    if (failOnLoggedException) {
      for (const auto& m : log->messages())
        if (m.type == engine::LogType::Exception) ADD_FAILURE() << "exception in a callback: " << m.text;
    }
    kitchen = nullptr;
    engine_.reset();
    log.reset();
    ResetStatics();
    KitchenTest::TearDown();
  }

 public:
  // The helpers are public so that table-driven cases (lambdas, parameter
  // records) can use them.
  static void ResetStatics() {
    KitchenManager::ResetForTests();
    ProductManager::ResetForTests();
    BeverageManager::ResetForTests();
    AutoCookerManager::ResetForTests();
    SpecialItem1::ResetForTests();
    SpecialItem2::ResetForTests();
    CustomerHandler::ResetForTests();
    CustomerSpawnHandler::ResetForTests();
    MoveCustomer::ResetForTests();
    KitchenArt::ResetForTests();
    engine::SortingLayers::ResetForTests();
    GameManager::ResetForTests();
    PlayerExperience::ResetForTests();
    Ingredients::ResetForTests();
    Products::ResetForTests();
    Global::ResetForTests();
    engine::Time::set_timeScale(1.0f);
  }

  // --- The catalogue ---------------------------------------------------------------

  // Every pasta entry at level 0 and unlock level 0: ingredients 0 to 6,
  // appliances 0 to 6 (capacity per the layout: 0 red plates, 1 red pans,
  // 2 dispensers, 3 appetizer plates, 4 one past the last white plate, 5 one
  // past the last white pan, 6 warmer slots), products 0, 1 and 5.
  void DefaultCatalogue(const PastaKitchenLayout& l) {
    const int street = KitchenManager::kStreet;
    for (int entry = 0; entry <= 6; ++entry) upgrades->Ingredient(street, entry);
    auto all = [](int n) { return std::vector<int>{n, n, n, n}; };
    upgrades->Appliance(street, 0, 0, all(l.redPlates));
    upgrades->Appliance(street, 1, 0, all(l.redPans));
    upgrades->Appliance(street, 2, 0, all(l.dispensers));
    upgrades->Appliance(street, 3, 0, all(l.appetizerPlates));
    upgrades->Appliance(street, 4, 0, all(3 + l.whitePlates));
    upgrades->Appliance(street, 5, 0, all(4 + l.whitePans));
    upgrades->Appliance(street, 6, 0, all(l.warmerSlots));
    for (int entry : {0, 1, 5}) upgrades->Product(street, entry);
  }
  IngredientUpgrade& IngredientRow(int entry) { return upgrades->ingredients[{KitchenManager::kStreet, entry}]; }
  ApplianceUpgrade& ApplianceRow(int entry) { return upgrades->appliances[{KitchenManager::kStreet, entry}]; }
  ProductUpgrade& ProductRow(int entry) { return upgrades->products[{KitchenManager::kStreet, entry}]; }

  // --- Building ----------------------------------------------------------------------

  static engine::SpritePtr Sprite(const std::string& name) { return kitchenkit::Sprite(name); }
  static std::vector<engine::SpritePtr> SpriteTable(const std::string& name) { return kitchenkit::SpriteTable(name); }
  static engine::SpriteRenderer* Drawn(engine::GameObject* go, const std::string& spriteName = "") {
    return kitchenkit::Drawn(go, spriteName);
  }
  static engine::GameObject* Hidden(engine::GameObject* go) { return kitchenkit::Hidden(go); }

  // Builds the small kitchen inside one construction scope, so the kitchen's
  // creation sees its scene data. `beforeCreation` runs inside the scope,
  // after the scene data is set (to add or change scene data).
  KitchenManager* BuildKitchen(const PastaKitchenLayout& l = {},
                               const std::function<void(KitchenManager&)>& beforeCreation = {}) {
    layout = l;
    engine::ConstructionScope scope;
    auto* go = engine::GameObject::Create("KitchenManager");
    kitchen = go->AddComponent<KitchenManager>();
    scene.defaultKitchen = kitchen;
    KitchenManager& k = *kitchen;

    // Plates.
    const int plateCount = 3 + l.whitePlates;
    for (int i = 0; i < plateCount; ++i) {
      const bool red = i < 3;
      auto* plate = scene.Touchable("Plate" + std::to_string(i), {-4.0f + 1.6f * i, -3.5f, 0}, nullptr, nullptr,
                                    {1.4f, 1.0f, 1.0f});
      plate->transform()->set_localScale({k.platesOrignalScale, k.platesOrignalScale, 1});
      plate->AddComponent<PlateDetails>()->ID = i;
      Drawn(plate, "plate");
      auto* item = scene.Object("Item", plate->transform()->position(), plate);
      auto* record = item->AddComponent<ProductManager>();
      record->item = item;
      Drawn(item, "dish");
      for (int id : red ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{4, 5, 6}) {
        auto* layer = Hidden(scene.Object("Layer" + std::to_string(id), plate->transform()->position(), item));
        layer->AddComponent<IngredientDetails>()->ID = id;
        Drawn(layer, "layer");
      }
      k.slab.push_back(plate->transform());
      k.slabLock.push_back(scene.Object("SlabLock" + std::to_string(i), {}, plate));
      k.plateParticleObject.push_back(Hidden(scene.Object("PlateGlow" + std::to_string(i), {}, plate)));
      auto* ready = scene.Object("PastaReady" + std::to_string(i), {}, plate);
      k.pastaReadyParticleObject.push_back(ready->AddComponent<engine::ParticleSystem>());
    }

    // Pans.
    auto* pans = scene.Object("FryingPans");
    k.fryingPanParentObj = pans->transform();
    const int panCount = 4 + l.whitePans;
    for (int i = 0; i < panCount; ++i) {
      auto* pan = Hidden(scene.Object("Pan" + std::to_string(i), {-4.0f + 1.4f * i, -1.5f, 0}, pans));
      Drawn(pan, "pan");
      auto* content = scene.Touchable("PanContent", pan->transform()->position(), pan, nullptr, {1.0f, 0.8f, 1.0f});
      Drawn(content, "panContent");
      auto* sauce = Hidden(scene.Object(i < 4 ? "RedSauce" : "WhiteSauce", content->transform()->position(), content));
      Drawn(sauce, "sauce");
      k.fryingPan.push_back(pan->transform());
    }
    k.ingredientSauce = {scene.Object("RedSauceSource", {-4, 0, 0}), scene.Object("WhiteSauceSource", {-3, 0, 0})};
    k.autoCooker = Hidden(scene.Object("AutoCooker", {0, 0, 0}));

    // Food warmer.
    auto* warmer = scene.Object("FoodWarmer", {5.2f, 1, 0});
    k.foodWarmerSpriteRendrer = Drawn(warmer, "foodWarmer");
    for (int i = 0; i < l.warmerSlots; ++i) {
      auto* slot = Hidden(
          scene.Touchable("Storage" + std::to_string(i), {4.0f + 1.2f * i, 1, 0}, warmer, nullptr, {1.0f, 0.8f, 1.0f}));
      scene.Children(slot, {"Holder", "Glow"});
      k.storage.push_back(slot->transform());
      k.storageParticle.push_back(Hidden(scene.Object("StorageGlow" + std::to_string(i), {}, slot)));
      k.foodWarmerSprites.push_back(Sprite("foodWarmer_" + std::to_string(i + 1)));
    }

    // Appetizer plates and the level-indexed sources.
    for (int i = 0; i < l.appetizerPlates; ++i) {
      auto* plate = scene.Object("AppetizerPlate" + std::to_string(i), {-4.0f + 1.2f * i, 0.3f, 0});
      Drawn(plate, "appetizerPlate");
      scene.Object("Lock", {}, plate);
      k.appetizerPlates.push_back(plate);
    }
    auto sources = [&](const std::string& prefix, int id, float y, std::vector<engine::Ref<engine::GameObject>>& into) {
      for (int level = 0; level < 4; ++level) {
        auto* source = Hidden(
            scene.Touchable(prefix + std::to_string(level), {-7.5f, y, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f}));
        if (id >= 0) source->AddComponent<IngredientDetails>()->ID = id;
        Drawn(source);
        into.push_back(source);
      }
    };
    sources("Ingredient0_", 0, 4.5f, k.ingredients0);
    sources("Ingredient1_Raw", 1, 3.4f, k.ingredients1_Raw);
    sources("Ingredient4_", 4, 2.3f, k.ingredients4);
    sources("Ingredient5_Raw", 5, 1.2f, k.ingredients5_Raw);
    sources("Appetizer_Raw", -1, 0.1f, k.appetizerRaw);
    auto templates = [&](const std::string& prefix, int id, std::vector<engine::Ref<engine::GameObject>>& into) {
      for (int level = 0; level < 4; ++level) {
        const std::string name = prefix + std::to_string(level);
        engine::RegisterPrefab(name, [name, id] {
          auto* piece = engine::GameObject::Create(name);
          piece->AddComponent<IngredientDetails>()->ID = id;
          Drawn(piece, "topping");
          return piece;
        });
        into.push_back(engine::LoadPrefab(name));
      }
    };
    templates("Ingredient2_", 2, k.sandwichCheese);
    templates("Ingredient3_", 3, k.sandwichLettuce);
    templates("Ingredient6_", 6, k.whitePastaBasil);
    for (int level = 0; level < 4; ++level) {
      auto chunk = [&](const std::string& prefix, int id, float y) {
        std::vector<engine::Ref<engine::GameObject>> pieces;
        for (int p = 0; p < 2; ++p) {
          auto* piece = Hidden(scene.Touchable(prefix + std::to_string(level), {-6.2f + 0.5f * p, y, 0}, nullptr,
                                               nullptr, {0.4f, 0.4f, 1.0f}));
          piece->AddComponent<IngredientDetails>()->ID = id;
          Drawn(piece, "chunk");
          pieces.push_back(piece);
        }
        return pieces;
      };
      k.sandwichCheeseChunk.push_back({chunk("Ingredient2_", 2, 4.5f)});
      k.sandwichLettuceChunk.push_back({chunk("Ingredient3_", 3, 3.4f)});
      k.pastaBasilChunk.push_back({chunk("Ingredient6_", 6, 2.3f)});
    }

    // Dust bin, result screen and labels.
    auto* bin = scene.Touchable("DustBin", {7.5f, 3, 0}, nullptr, nullptr, {1.0f, 1.0f, 1.0f});
    Hidden(scene.Object("open", {}, bin));
    scene.Object("close", {}, bin);
    k.dustbin = bin;
    k.refillSpecialItem2 = Hidden(scene.Object("CheeseCakeRefillButton", {7.5f, 1.8f, 0}));
    scene.Touchable("Counter", {7, -4.2f, 0}, nullptr, nullptr, {1.0f, 0.6f, 1.0f});
    k.resultScreenObject = Hidden(scene.Object("ResultScreen"));
    k.targetPosForCollectable = scene.Object("CoinTarget", {-4, 4.8f, 0})->transform();
    k.scoreDeduction = scene.Object("ScoreDeduction")->AddComponent<engine::ui::Text>();
    k.scoreDeductionAnimator = k.scoreDeduction->gameObject()->AddComponent<engine::Animator>();

    // Sprite tables.
    k.redSauceBoiledPasta = SpriteTable("redSauceBoiledPasta");
    k.redSauce = SpriteTable("redSauce");
    k.cheese = SpriteTable("cheese");
    k.olive = SpriteTable("olive");
    k.whiteSauceBoiledPasta = SpriteTable("whiteSauceBoiledPasta");
    k.whiteSauce = SpriteTable("whiteSauce");
    k.tomato = SpriteTable("tomato");
    k.redSaucePan = SpriteTable("redSaucePan");
    k.whiteSaucePan = SpriteTable("whiteSaucePan");
    k.redSauceRaw = SpriteTable("redSauceRaw");
    k.whiteSauceRaw = SpriteTable("whiteSauceRaw");
    k.redSauceCooked = SpriteTable("redSauceCooked");
    k.whiteSauceCooked = SpriteTable("whiteSauceCooked");
    k.redSauceBurnt = SpriteTable("redSauceBurnt");
    k.whiteSauceBurnt = SpriteTable("whiteSauceBurnt");
    k.coffeeDeliverySprite = SpriteTable("coffeeDelivery");
    k.cheeseCakeDeliverySprite = SpriteTable("cheeseCakeDelivery");
    k.deliveryItemOrignalScale = kCalloutScales;

    if (beforeCreation) beforeCreation(k);
    return kitchen;
  }

  // --- Parts of the small kitchen -------------------------------------------------------

  engine::GameObject* PlateObject(int plate) const {
    return kitchen->slab.at(static_cast<size_t>(plate))->gameObject();
  }
  // The dish holder "Item" (child 0 of the plate).
  engine::GameObject* PlateItem(int plate) const { return PlateObject(plate)->transform()->GetChild(0)->gameObject(); }
  ProductManager* PlateRecord(int plate) const { return PlateItem(plate)->GetComponent<ProductManager>(); }
  // The layer of a plate's dish that carries `ingredientId`; null when none.
  engine::GameObject* Layer(int plate, int ingredientId) const {
    engine::Transform* item = PlateItem(plate)->transform();
    for (int i = 0; i < item->childCount(); ++i) {
      auto* details = item->GetChild(i)->GetComponent<IngredientDetails>();
      if (details && details->ID == ingredientId) return item->GetChild(i)->gameObject();
    }
    return nullptr;
  }
  engine::GameObject* Pan(int pan) const { return kitchen->fryingPan.at(static_cast<size_t>(pan))->gameObject(); }
  engine::GameObject* PanContent(int pan) const { return Pan(pan)->transform()->GetChild(0)->gameObject(); }
  engine::GameObject* DustBinChild(const std::string& name) const {
    engine::Transform* t = kitchen->dustbin->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
  }
  static const engine::Sprite* SpriteOf(engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite().get() : nullptr;
  }
  static std::string SpriteNameOf(engine::GameObject* go) {
    const engine::Sprite* s = SpriteOf(go);
    return s ? s->name() : std::string();
  }

  // A customer figure "Customer<place + 1>" at x -3 + 2 place, y 3.5: a
  // collider, ProductMover, CustomerID{ID place}, the handler's
  // customerDefaultChildCount own children, then one shown order callout per
  // product id, named by the id in decimal (ProductDetails{ID}, a sprite,
  // local scale the kind's callout scale). Adds its scaleCustomers entry at
  // index `place`.
  engine::GameObject* AddCustomer(int place, const std::vector<int>& orderedProducts, float figureScale = 1.0f) {
    auto* figure = scene.Touchable("Customer" + std::to_string(place + 1), {-3.0f + 2.0f * place, 3.5f, 0}, nullptr,
                                   kitchen, {1.2f, 1.6f, 1.0f});
    figure->transform()->set_localScale({figureScale, figureScale, 1});
    figure->AddComponent<CustomerID>()->ID = place;
    for (int c = 0; c < CustomerHandler::customerDefaultChildCount; ++c)
      scene.Object("Part" + std::to_string(c), figure->transform()->position(), figure);
    for (int id : orderedProducts) {
      auto* callout = scene.Object(std::to_string(id), figure->transform()->position(), figure);
      callout->AddComponent<ProductDetails>()->ID = id;
      Drawn(callout, "callout");
      const float s = kCalloutScales[static_cast<size_t>(CalloutKind(id))];
      callout->transform()->set_localScale({s, s, 1});
    }
    if (kitchen) {
      if (static_cast<int>(kitchen->scaleCustomers.size()) <= place)
        kitchen->scaleCustomers.resize(static_cast<size_t>(place) + 1);
      ScaleCustomers& entry = kitchen->scaleCustomers[static_cast<size_t>(place)];
      entry.customerobj = figure->transform();
      entry.originalScaleX = figureScale;
      entry.originalScaleY = figureScale;
    }
    return figure;
  }
  // The callout of a customer, by order number (0 = first callout).
  static engine::GameObject* Callout(engine::GameObject* customer, int n) {
    return customer->transform()->GetChild(CustomerHandler::customerDefaultChildCount + n)->gameObject();
  }
  // Index into deliveryItemOrignalScale for a product id.
  static int CalloutKind(int productId) {
    switch (productId) {
      case 4:
        return 1;
      case 7:
        return 2;
      case 8:
      case 9:
        return 3;
      case 10:
        return 4;
      case 11:
        return 5;
      default:
        return 0;
    }
  }

  // --- The full scene --------------------------------------------------------------------

  // Builds the pasta street's scene and returns its kitchen. The scene
  // brings its own main camera, so the kit's goes.
  KitchenManager* UseFullScene(pastastreet::Options options = {}) {
    options.withScreenHost = false;
    if (cameraObject) {
      engine::DestroyImmediate(cameraObject);
      cameraObject = nullptr;
    }
    LoadPackagedCatalogue();
    street = pastastreet::BuildPastaStreet(options);
    kitchen = street.kitchen;
    scene.defaultKitchen = kitchen;
    return kitchen;
  }
  // The street's rows of the packaged game data ("ProductData/ServerData"),
  // every entry at level 0, in place of the default rows.
  void LoadPackagedCatalogue() {
    std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
    ASSERT_TRUE(text.has_value()) << "no packaged game data";
    const engine::JsonNode data = engine::JsonNode::Parse(*text);
    const int street0 = KitchenManager::kStreet;
    const auto ingredients = UpgradeCatalogueData::ReadIngredients(data, "");
    const auto appliances = UpgradeCatalogueData::ReadAppliances(data, "");
    const auto products = UpgradeCatalogueData::ReadProducts(data, "");
    for (size_t i = 0; i < ingredients.size(); ++i)
      upgrades->ingredients[{street0, static_cast<int>(i)}] = ingredients[i];
    for (size_t i = 0; i < appliances.size(); ++i) upgrades->appliances[{street0, static_cast<int>(i)}] = appliances[i];
    for (size_t i = 0; i < products.size(); ++i) upgrades->products[{street0, static_cast<int>(i)}] = products[i];
  }

  std::shared_ptr<kitchenkit::UpgradeTables> upgrades;
  std::shared_ptr<kitchenkit::RecordingOnBoarding> onBoarding;
  KitchenManager* kitchen = nullptr;
  PastaKitchenLayout layout;
  // Everything logged during the test. The engine logs and swallows what a
  // callback (Start, Update, a routine step, an invoke) throws; a test that
  // sets this fails on such an exception.
  std::unique_ptr<engine::LogCapture> log;
  bool failOnLoggedException = false;
  // The full scene, after UseFullScene().
  pastastreet::PastaStreet street;
};

}  // namespace pastatest
