// The popcorn street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen and the popcorn maker rely on, sized for the largest
// capacity and level 3:
//   bag places      4 (appliance 3)
//   dispensers      3 (appliance 0)
//   freezer places  4 (appliance 4)
//   popcorn bowls   3 (appliance 1), one per digit the maker reads from a name
//   brownies        8 pieces (the refill's stock), 3 looks
//   level tables    4 entries, levels 0 to 3

#include "scenes/popcornstreet/PopcornStreet.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/PopcornMaker.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace popcornstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A carried bag's
// layers take 18 to 25 and a carried bowl 14 and 15 (the kitchen sets them);
// the rest fit below.
constexpr int kPlateOrder = 1;
constexpr int kPopcornOrder = 2;
constexpr int kSyrupOrder = 3;
constexpr int kToppingOrder = 5;
constexpr int kStationOrder = 5;
constexpr int kFreezerOrder = 8;

constexpr BackdropColors kColors{{0.99f, 0.88f, 0.58f, 1.0f}, {0.70f, 0.16f, 0.16f, 1.0f}, {0.97f, 0.93f, 0.84f, 1.0f}};
constexpr float kPlateScale = 1.0f;
// A bucket's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kBucketCalloutScale = 0.7f;
constexpr int kBrownieLooks = 3;

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }
engine::SpritePtr First(std::string_view field, const std::string& prefix, Vector2 size) {
  return FirstPicture(kStreet, field, prefix, size);
}

// A layer of a bag, the mixing slab or a stored bag: its name (the kitchen
// orders a carried bag's layers by it and the slab's layers go into a bag by
// it), ingredient, art field and fallback prefix, drawing order; `slab`: the
// mixing slab has it too.
struct Layer {
  const char* name;
  int id;
  const char* field;
  const char* prefix;
  int order;
  bool slab;
};
const Layer kLayers[] = {
    {"PlainPopcorn", Ingredients::Ingredient_PopcornSt_Popcorn, "PopcornMaker.popcornOver_BagSprite",
     "OnPlatePlainCorn_", kPopcornOrder, true},
    {"LimeCorn", Ingredients::Ingredient_PopcornSt_Lime_Sugar, "limeSugarPopcornOnBagSprite", "OnPlateLimeCorn_",
     kSyrupOrder, true},
    {"StrawberryCorn", Ingredients::Ingredient_PopcornSt_Strawberry_Sugar, "strawberrySugarPopcornOnBagSprite",
     "OnPlateStrawberryCorn_", kSyrupOrder, true},
    {"PineappleCorn", Ingredients::Ingredient_PopcornSt_Pineapple_Sugar, "pineappleSugarPopcornOnBagSprite",
     "OnPlatePineappleCorn_", kSyrupOrder, true},
    {"BlueberryCorn", Ingredients::Ingredient_PopcornSt_Blueberry_Sugar, "blueberrySugarPopcornOnBagSprite",
     "OnPlateBlueberryCorn_", kSyrupOrder, true},
    {"ChocolateGanache", Ingredients::Ingredient_PopcornSt_Chocolate, "chocolateToppingOnBagSprite",
     "OnPlateChocolateGanache_", kSyrupOrder + 1, true},
    {"Pretzel", Ingredients::Ingredient_PopcornSt_Pretzel, "pretzelOverBagSprite", "OnPlatePretzel_", kToppingOrder,
     false},
    {"Oreo", Ingredients::Ingredient_PopcornSt_Oreo, "oreoOverBagSprite", "OnPlateOreo_", kToppingOrder + 1, false},
    {"Umbrella", Ingredients::Ingredient_PopcornSt_Umbrella, "umbrellaOverBagSprite", "OnPlateUmbrella_",
     kToppingOrder + 2, false},
};
// The mixing slab draws its layers as they look in the bowl.
const char* const kSlabPrefixes[] = {"PlainCorn_",     "LimeCorn_",      "StrawberryCorn_",
                                     "PineappleCorn_", "BlueberryCorn_", "ChocolateGanacheTopping_"};

// One source a touch takes a copy of, by level: its picker's name before
// the level (also its picture's), the ingredient or product it carries, and
// its lock's name (none: always there).
struct Source {
  const char* picker;
  int id;
  const char* lock;
  std::vector<GameObject*> PopcornStreet::*pickers;
  LevelObjects PopcornStreet::*chunks;
  GameObject* PopcornStreet::*lockOut;
};
// The syrups, in the order of layout station "syrups"; each picker stands in
// its bottle, which is what shows.
const Source kSyrups[] = {
    {"LimeSugarSyrupPicker_", Ingredients::Ingredient_PopcornSt_Lime_Sugar, nullptr, &PopcornStreet::limeSugarPicker,
     &PopcornStreet::limeSugarChunk, nullptr},
    {"StrawberrySugarSyrupPicker_", Ingredients::Ingredient_PopcornSt_Strawberry_Sugar, "StrawberrySugarLock",
     &PopcornStreet::strawberrySugarPicker, &PopcornStreet::strawberrySugarChunk, &PopcornStreet::strawberrySugarLock},
    {"PineappleSugarSyrupPicker_", Ingredients::Ingredient_PopcornSt_Pineapple_Sugar, "PineappleSugarLock",
     &PopcornStreet::pineappleSugarPicker, &PopcornStreet::pineappleSugarChunk, &PopcornStreet::pineappleSugarLock},
    {"BlueberrySugarSyrupPicker_", Ingredients::Ingredient_PopcornSt_Blueberry_Sugar, "BlueberrySugarLock",
     &PopcornStreet::blueberrySugarPicker, &PopcornStreet::blueberrySugarChunk, &PopcornStreet::blueberrySugarLock},
};
// The toppings, in the order of layout station "toppings".
const Source kToppings[] = {
    {"PretzelPicker_", Ingredients::Ingredient_PopcornSt_Pretzel, nullptr, &PopcornStreet::pretzelPicker,
     &PopcornStreet::pretzelChunk, nullptr},
    {"OreoPicker_", Ingredients::Ingredient_PopcornSt_Oreo, "OreoLock", &PopcornStreet::oreoPicker,
     &PopcornStreet::oreoChunk, &PopcornStreet::oreoLock},
    {"UmbrellaPicker_", Ingredients::Ingredient_PopcornSt_Umbrella, "UmbrellaLock", &PopcornStreet::umbrellaPicker,
     &PopcornStreet::umbrellaChunk, &PopcornStreet::umbrellaLock},
    {"ChocolateGanachePicker_", Ingredients::Ingredient_PopcornSt_Chocolate, "ChocolateGanacheLock",
     &PopcornStreet::chocolatePicker, &PopcornStreet::chocolateChunk, &PopcornStreet::chocolateGanacheLock},
};
// The ice creams, in the order of layout station "iceCreams".
const Source kIceCreams[] = {
    {"MentheIceCreamPicker_", Products::Popcorn_O, "MentheIceCreamLock", &PopcornStreet::mentheIceCreamPicker,
     &PopcornStreet::mentheIceCreamChunk, &PopcornStreet::mentheIceCreamLock},
    {"CassisIceCreamPicker_", Products::Popcorn_K, "CassisIceCreamLock", &PopcornStreet::cassisIceCreamPicker,
     &PopcornStreet::cassisIceCreamChunk, &PopcornStreet::cassisIceCreamLock},
};

class KitchenBuilder : public street::KitchenBuilderBase<PopcornStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    // The callouts' rest scales by kind: buckets, cola, menthe, cassis.
    OpenKitchen("PopcornKitchenManager", "PopcornStreet", kColors, {kBucketCalloutScale, 0.6f, 0.6f, 0.6f});
    Plates();
    out_.plateChunk = stations::PlateStack(root_->transform(), L_,
                                           LevelTable(kStreet, "", "PopcornBagChunk_", L_.WorldSize("plateStack")));
    MixSlab();
    Maker();
    Sources("syrups", kSyrups, true);
    Sources("toppings", kToppings, false);
    Sources("iceCreams", kIceCreams, false);
    Freezer();
    // The cup's shadow is "Shadow": the kitchen hides it with the cup.
    out_.colaCups = Drinks(kStreet, "drinkCups");
    Brownies();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(handler, kStreet, bag_, kBucketCalloutScale,
                      [this](int productId) { return CalloutPicture(productId); });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }

  engine::SpritePtr CalloutPicture(int productId) const {
    switch (productId) {
      case Products::Popcorn_T:
        return First("colaDeliverySprite", "CokeFilledGlass_", L_.WorldSize("drinkCups"));
      case Products::Popcorn_O:
        return First("mentheIceCreamDeliverySprite", "MentheIcecreamPicker_", L_.WorldSize("iceCreams"));
      case Products::Popcorn_K:
        return First("cassisIceCreamDeliverySprite", "CassisIcecreamPicker_", L_.WorldSize("iceCreams"));
      default:
        return First("caramelPopcornBrownieDeliverySprite", "CaramelPopcornBrownie_", L_.WorldSize("browniePieces"));
    }
  }

  // A bag's layers, in the kitchen's order; `slabOnly`: the mixing slab's
  // (no toppings, drawn as in the bowl).
  void Layers(engine::Transform* dish, Vector2 size, bool slabOnly) {
    for (size_t i = 0; i < std::size(kLayers); ++i) {
      const Layer& l = kLayers[i];
      if (slabOnly && !l.slab) continue;
      const engine::SpritePtr picture = slabOnly ? A(Level(kSlabPrefixes[i], 0), size) : First(l.field, l.prefix, size);
      GameObject* layer = Local(l.name, dish, {0, 0, 0});
      Draw(layer, picture, l.order);
      layer->AddComponent<IngredientDetails>()->ID = l.id;
      layer->SetActive(false);
    }
  }

  // The bag places: their "Item" is the paper bag with every layer a bucket
  // can hold.
  void Plates() {
    const Vector2 plate = PlateSize();
    bag_ = First("plateSprites", "PaperPopcornBag_", plate);
    const stations::DishPlateRow row =
        stations::DishPlates(root_->transform(), L_, kPlateScale, A("PopcornBagPlace", plate), {}, kPlateOrder);
    stations::HandPlates(out_, row);
    for (ProductManager* item : row.items) {
      if (auto* r = item->gameObject()->GetComponent<engine::SpriteRenderer>()) r->set_sprite(bag_);
      Layers(item->gameObject()->transform(), Scaled(plate, 0.7f), false);
    }
    // The kitchen lays its places out by their lock covers alone, so the
    // places are drawn untinted; a place past the bought capacity shows its lock.
    for (engine::Transform* place : row.slab)
      if (auto* r = place->gameObject()->GetComponent<engine::SpriteRenderer>()) r->set_color({1, 1, 1, 1});
  }

  // The mixing slab: the bowl, and in it the popcorn being mixed, whose only
  // children are its layers.
  void MixSlab() {
    const Vector2 size = L_.WorldSize("mixSlab");
    GameObject* board = Place("PopcornMixBowl", root_->transform(), L_.World("mixSlab"));
    Draw(board, A("PopcornMixSlab_0", size), kPlateOrder);
    GameObject* slab = Place("PopcornMixSlab", root_->transform(), L_.World("mixSlab", 0, kOnStation));
    Touchable(slab, size, nullptr);
    auto* dish = slab->AddComponent<ProductManager>();
    dish->item = slab;
    Layers(slab->transform(), Scaled(size, 0.7f), true);
    out_.popcornMixSlab = slab;
    out_.mixSlabDish = dish;
  }

  // The popcorn maker: its body and lid, the raw corn and cooking looks, the
  // lamps with their places by level, the effects, and its bowls beside it.
  void Maker() {
    const Vector2 size = L_.WorldSize("popcornMaker");
    // The machine stays shown, so the level's binding and the kitchen find it.
    GameObject* go = Place("PopcornMaker", root_->transform(), L_.World("popcornMaker"));
    Touchable(go, size, nullptr);
    auto* maker = go->AddComponent<PopcornMaker>();
    // The machine's tables by level, which the level's binding fills again.
    const Vector2 bowl = L_.WorldSize("popcornBowls");
    const std::vector<engine::SpritePtr> bottom = LevelTable(kStreet, "", "PopcornMakerBottom_", size);
    const std::vector<engine::SpritePtr> lid = LevelTable(kStreet, "", "PopcornMakerLid_", Scaled(size, 0.7f));
    maker->popcornBaseSprite = bottom;
    maker->popcornCloseSprite = lid;
    maker->PopcornRawSprite = LevelTable(kStreet, "", "PopcornRaw_", Scaled(size, 0.5f));
    maker->popcornBowlSprite = LevelTable(kStreet, "", "PopcornBowl_", bowl);
    maker->popcornOver_BowlSprite = LevelTable(kStreet, "", "OnBowlPopcorn_", Scaled(bowl, 0.8f));
    maker->popcornOver_MixBowlSprite = LevelTable(kStreet, "", "PlainCorn_", Scaled(L_.WorldSize("mixSlab"), 0.7f));
    maker->popcornOver_BagSprite = LevelTable(kStreet, "", "OnPlatePlainCorn_", Scaled(PlateSize(), 0.7f));
    GameObject* body = Local("PopcornMakerBase", go->transform(), {0, 0, 0});
    Draw(body, bottom[0], kStationOrder - 1);
    GameObject* top = Local("PopcornMakerLid", go->transform(), {0, 0.25f * size.y, 0});
    Draw(top, lid[0], kStationOrder);
    maker->popcornMachineBase = body;
    maker->popcornMachineOpenClose = top;
    GameObject* raw = Local("PopcornRaw", go->transform(), {0, 0.05f * size.y, kOnStation});
    Draw(raw, maker->PopcornRawSprite[0], kStationOrder + 1);
    raw->SetActive(false);
    maker->preparingItem = raw;
    const char* looks[] = {"PreparingEffect", "PreparingEffect2"};
    engine::Ref<GameObject>* lookFields[] = {&maker->preparingEffect, &maker->preparingEffect2};
    for (int i = 0; i < 2; ++i) {
      GameObject* look = Local(looks[i], go->transform(), {0, 0.15f * size.y, kOnStation});
      Effect(Level("PoppingParticle", i), look->transform(), {0, 0, 0}, 0.2f + 0.1f * static_cast<float>(i));
      look->SetActive(false);
      *lookFields[i] = look;
    }
    maker->fryerParticle = Effect("FryerParticle", go->transform(), {0, 0.3f * size.y, 0}, 0.3f);
    maker->readyParticle = Effect("ReadyParticle", go->transform(), {0, 0.4f * size.y, 0}, 0.3f);

    const Vector2 lamp{size.y * 0.14f, size.y * 0.14f};
    GameObject* red = Local("PopcornRedLight", go->transform(), {-0.35f * size.x, -0.35f * size.y, kOnStation});
    Draw(red, Art("Fryer_LightRed", lamp), kStationOrder + 2);
    GameObject* green = Local("PopcornGreenLight", go->transform(), {0.35f * size.x, -0.35f * size.y, kOnStation});
    Draw(green, Art("Fryer_LightGreen", lamp), kStationOrder + 2);
    red->SetActive(false);
    maker->popcornRedLight = red;
    maker->popcornGreenLight = green;
    // The lamps' places by the machine's level: the bigger machines of levels
    // 2 and 3 carry them wider apart.
    GameObject* places = Local("PopcornLightPos", go->transform());
    for (int l = 0; l < kLevels; ++l) {
      const float half = (l < 2 ? 0.35f : 0.42f) * size.x;
      GameObject* level = Local(Level("Level", l), places->transform());
      AppetizerApplianceLightPos pos;
      pos.redLight = Local("RedLight", level->transform(), {-half, -0.35f * size.y, kOnStation})->transform();
      pos.greenLight = Local("GreenLight", level->transform(), {half, -0.35f * size.y, kOnStation})->transform();
      maker->popcornLightPos.push_back(pos);
    }

    GameObject* bowls = Place("PopcornBowls", root_->transform(), {});
    maker->popcornsBowlParent = bowls;
    const engine::SpritePtr bowlPicture = maker->popcornBowlSprite[0];
    const engine::SpritePtr popcorn = maker->popcornOver_BowlSprite[0];
    for (int i = 0; i < kBowls; ++i) {
      GameObject* b = Place(Level("PopcornBowl_", i), bowls->transform(), L_.World("popcornBowls", i));
      Draw(b, bowlPicture, kStationOrder + 1);
      Touchable(b, bowl, nullptr);
      b->GetComponent<engine::BoxCollider>()->set_enabled(false);
      b->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_PopcornSt_Popcorn;
      GameObject* corn = Local("Popcorn", b->transform(), {0, 0.15f * bowl.y, kOnStation});
      Draw(corn, popcorn, kStationOrder + 2);
      corn->SetActive(false);
      // Bowl 0 is always there; the others until the level gives them.
      b->SetActive(i == 0);
      maker->popcornBowlStack.emplace_back(b);
      out_.popcornBowls.push_back(b);
      GameObject* lock =
          Place(Level("PopcornBowlLock", i), bowls->transform(), L_.World("popcornBowls", i, kOnStation));
      Draw(lock, Art("Plate_Lock", Scaled(bowl, 0.6f)), stations::kLockOrder);
      LockedStation(lock, bowlPicture, kStationOrder + 1);
      lock->SetActive(i != 0);
      maker->popcornBowlLock.emplace_back(lock);
      out_.popcornBowlLock.push_back(lock);
    }
    out_.popcornMaker = maker;
  }

  // Per level L the picker "<picker><L>" at point `index` of `at` (hidden
  // until the kitchen shows its level); a syrup's picker stands in its
  // bottle, which is drawn instead of it. The level's chunk: what shows.
  template <size_t N>
  void Sources(const std::string& at, const Source (&sources)[N], bool bottles) {
    const Vector2 size = L_.WorldSize(at);
    for (size_t s = 0; s < N; ++s) {
      const Source& src = sources[s];
      const Vector3 where = L_.World(at, static_cast<int>(s));
      const std::string word =
          std::string(src.picker).substr(0, std::string(src.picker).size() - 7);  // without "Picker_"
      GameObject* station = Place(word + "Station", root_->transform(), where);
      for (int l = 0; l < kLevels; ++l) {
        const engine::SpritePtr picture = A(Level(src.picker, l), size);
        GameObject* holder = nullptr;
        if (bottles) {
          holder = Place(Level(word + "_", l), station->transform(), where);
          Draw(holder, picture, kStationOrder);
        }
        GameObject* picker = Place(Level(src.picker, l), holder ? holder->transform() : station->transform(),
                                   {where.x, where.y, kOnStation});
        Draw(picker, picture, kStationOrder + 1);
        Touchable(picker, size, nullptr);
        if (at == "iceCreams")
          picker->AddComponent<ProductDetails>()->ID = src.id;
        else
          picker->AddComponent<IngredientDetails>()->ID = src.id;
        if (holder) {
          // The bottle shows; its picker is drawn only when carried.
          picker->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
          holder->SetActive(false);
        } else {
          picker->SetActive(false);
        }
        (out_.*src.pickers).push_back(picker);
        (out_.*src.chunks).push_back({holder ? holder : picker});
      }
      if (src.lock) {
        GameObject* lock = Place(src.lock, station->transform(), {where.x, where.y, 2 * kOnStation});
        Draw(lock, Art("Plate_Lock", Scaled(size, 0.5f)), stations::kLockOrder);
        LockedStation(lock, A(Level(src.picker, 0), size), kStationOrder);
        out_.*src.lockOut = lock;
      }
    }
  }

  // The food freezer: its body, top and lids by level; the places a touch or
  // a release finds, each with the stored popcorn as its child 0, and their locks.
  void Freezer() {
    const Vector2 size = L_.WorldSize("freezer");
    GameObject* freezer = Place("FoodFreezer", root_->transform(), L_.World("freezer"));
    for (int l = 0; l < kLevels; ++l) {
      GameObject* base = Place(Level("FreezerBase_", l), freezer->transform(), L_.World("freezer"));
      Draw(base, A(Level("FoodFreezer_", l), size), kFreezerOrder - 1);
      base->SetActive(false);
      GameObject* top = Place(Level("FreezerTop_", l), freezer->transform(), L_.World("freezer", 0, kOnStation));
      GameObject* closed = Local(Level("FreezerLidClosed_", l), top->transform(), {0, 0.3f * size.y, 0});
      Draw(closed, A(Level("FoodFreezerLidClosed_", l), Scaled(size, 0.6f)), kFreezerOrder + 3);
      GameObject* open = Local(Level("FreezerLidOpen_", l), top->transform(), {0, 0.45f * size.y, 0});
      Draw(open, A(Level("FoodFreezerLidOpen_", l), Scaled(size, 0.6f)), kFreezerOrder + 3);
      open->SetActive(false);
      top->SetActive(false);
      out_.storageContainerBase.push_back(base);
      out_.storageContainerTop.push_back(top);
      out_.storagePanelClose.push_back(closed);
      out_.storagePanelOpen.push_back(open);
    }
    out_.storageContainerTopYPos = 0.3f * size.y;
    const Vector2 place = L_.WorldSize("storage");
    for (int i = 0; i < L_.Count("storage"); ++i) {
      const Vector3 at = L_.World("storage", i, kOnStation);
      GameObject* holder = Place(Level("Storage", i + 1), freezer->transform(), at);
      Touchable(holder, place, nullptr);
      holder->AddComponent<StorageDetails>()->ID = i;
      GameObject* stored = Local("Cooked Ingredients", holder->transform(), {0, 0, 0});
      Draw(stored, bag_, kFreezerOrder);
      stored->AddComponent<ProductManager>()->item = stored;
      Layers(stored->transform(), Scaled(place, 0.7f), false);
      for (int c = 0; c < stored->transform()->childCount(); ++c)
        if (auto* r = stored->transform()->GetChild(c)->gameObject()->GetComponent<engine::SpriteRenderer>())
          r->set_sortingOrder(r->sortingOrder() + kFreezerOrder);
      stored->SetActive(false);
      holder->SetActive(false);
      GameObject* lock = Place(Level("StorageLock", i + 1), freezer->transform(), {at.x, at.y, 2 * kOnStation});
      Draw(lock, Art("Plate_Lock", Scaled(place, 0.45f)), stations::kLockOrder + kFreezerOrder);
      // The freezer not bought yet: its first level faded under its places' locks.
      if (i == 0) LockedStation(lock, A("FoodFreezer_0", size), kFreezerOrder - 1, L_.World("freezer"));
      out_.StorageItems.push_back(holder);
      out_.StorageLock.push_back(lock);
      out_.StorageCookedingridients.push_back(stored);
    }
  }

  void Brownies() {
    // The tray takes the touch itself and shows the pieces left as its last
    // children.
    const stations::SpecialTray tray =
        stations::SpecialItemTray(root_->transform(), L_, "brownie", Products::Popcorn_CPB, kBrownieLooks);
    out_.specialItem2 = tray.tray;
    out_.browniePieces = tray.pieces;
    out_.refillSpecialItem = tray.refill;
    out_.caramelPopcornBrownieTray = tray.tray->GetComponent<engine::BoxCollider>();
  }

  engine::SpritePtr bag_;
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<PopcornStreet> kScene(kStreet, kSceneName, "CaramelPopcornBrownie_0",
                                                    &PopcornStreet::refillSpecialItem, &AttachPopcornKitchen);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(PopcornStreet, BuildPopcornStreet, RegisterPopcornStreetScene, kScene)

}  // namespace popcornstreet
