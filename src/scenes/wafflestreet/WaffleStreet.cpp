// The waffle street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   plate places    4 (appliance 3)
//   dispensers      3 (appliance 0)
//   dome plates     4 (appliance 4)
//   the maker's     3 slots, one per digit the maker reads from a slot's name
//   cupcakes        8 pieces (the refill's stock)
//   level tables    4 entries, levels 0 to 3

#include "scenes/wafflestreet/WaffleStreet.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/makers/WaffleMaker.h"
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

namespace wafflestreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A carried dish's
// layers take 18 to 25 and a shut dome lid 13 (the kitchen sets them); the
// rest fit below.
constexpr int kPlateOrder = 1;
constexpr int kWaffleOrder = 2;
constexpr int kSyrupOrder = 3;
constexpr int kIcecreamOrder = 4;
constexpr int kSyrupOverIcecreamOrder = 5;
constexpr int kFruitOrder = 6;
constexpr int kStationOrder = 5;
constexpr int kDomeOrder = 8;
constexpr int kLidOrder = 13;

constexpr BackdropColors kColors{{0.95f, 0.78f, 0.62f, 1.0f}, {0.45f, 0.25f, 0.18f, 1.0f}, {0.96f, 0.90f, 0.82f, 1.0f}};
constexpr float kPlateScale = 1.0f;
// The order callouts' rest scales: plated dishes, red-velvet hot chocolate,
// vanilla and chocolate milkshake, cupcake.
constexpr float kDishCalloutScale = 0.7f;
// How far above its base a shut dome lid sits (the lid's local height).
constexpr float kLidClosedHeight = 0.36f;
// A stored dish's ice cream is drawn smaller: a lifted dish shows it at full size.
constexpr float kStoredIcecreamScale = 1.0f / 1.27877f;

// One syrup: the dish layer's name, the ingredient and what the art tables
// call it.
struct Syrup {
  const char* layer;
  int id;
  const char* bottle;  // the bottle's name before its level
  const char* word;    // the art's word: "<word>_OnWaffle_<L>", "SyrupPicker_<picker>"
  const char* picker;
  const char* onIcecreamField;  // the kitchen's table of the syrup over ice cream
  const char* onWaffleField;
};
// In the order of the kitchen's syrup tables: chocolate, strawberry, maple, blueberry.
const Syrup kSyrups[] = {
    {"Chs", Ingredients::Ingredient_ChocolateSyrup, "ChocolateSyrup_", "ChocolateSyrup", "Chocolate",
     "chocolateSyrupSpriteOniceceam", "chocolateSyrupSpriteOnWaffle"},
    {"Ss", Ingredients::Ingredient_Strawberry_Syrup, "StrawberrySyrup_", "StrawberrySyrup", "Strawberry",
     "strawberrySyrupSpriteOnIcecream", "strawberrySyrupSpriteOnWaffle"},
    {"Ms", Ingredients::Ingredient_Maple_Syrup, "MapleSyrup_", "MapleSyrup", "Maple", "mappleSyrupSpriteOnIcecream",
     "mappleSyrupSpriteOnWaffle"},
    {"Bs", Ingredients::Ingredient_Blueberry_Syrup, "BlueberrySyrup_", "BlueberrySyrup", "Blueberry",
     "blueberrySyrupSpriteOnIcecream", "blueberrySyrupSpriteOnWaffle"},
};
constexpr size_t kChocolate = 0, kStrawberrySyrup = 1, kMaple = 2, kBlueberry = 3;

// One fruit topping: the dish layer's name, the ingredient, the source's name
// before its level and the art's word.
struct Fruit {
  const char* layer;
  int id;
  const char* prefix;
  const char* word;
  const char* overPlateField;
};
// In the order of layout station "toppings".
const Fruit kFruits[] = {
    {"Str", Ingredients::Ingredient_Strawberry, "StrawBerry_", "Strawberry", "strawberryOverPlateSprite"},
    {"B", Ingredients::Ingredient_Banana, "Banana_", "Banana", "bananaOverPlateSprite"},
    {"Bb", Ingredients::Ingredient_Blackberries, "Blackberry_", "Blackberry", "blackberryOverPlateSprite"},
};
constexpr size_t kStrawberry = 0, kBanana = 1, kBlackberry = 2;

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

// A picture table by level: the street's art table's names for `field`, else
// the kitchen's own names `builtIn(L)`, each from the street's bundle.
template <class Name>
Sprites Table(std::string_view field, Name builtIn, Vector2 size) {
  Sprites table;
  for (int l = 0; l < kLevels; ++l) table.push_back(A(ArtName(kStreet, field, l, builtIn(l)), size));
  return table;
}
auto Suffixed(const std::string& prefix, const std::string& suffix = {}) {
  return [prefix, suffix](int l) { return Level(prefix, l) + suffix; };
}
auto Same(const std::string& name) {
  return [name](int) { return name; };
}

// A layer of a dish (a plate's "Item", the waffle slab, a stored dish):
// hidden, named and carrying its ingredient as the kitchen reads it.
GameObject* Layer(const std::string& name, engine::Transform* dish, int id, engine::SpritePtr picture, int order) {
  GameObject* layer = Local(name, dish, {0, 0, 0});
  Draw(layer, std::move(picture), order);
  layer->AddComponent<IngredientDetails>()->ID = id;
  layer->SetActive(false);
  return layer;
}

// Every renderer under `t` draws `by` orders further to the front.
void RaiseOrders(engine::Transform* t, int by) {
  for (int c = 0; c < t->childCount(); ++c) {
    engine::Transform* child = t->GetChild(c);
    if (auto* r = child->gameObject()->GetComponent<engine::SpriteRenderer>())
      r->set_sortingOrder(r->sortingOrder() + by);
    RaiseOrders(child, by);
  }
}

class KitchenBuilder : public street::KitchenBuilderBase<WaffleStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("WaffleKitchenManager", "WaffleStreet", kColors, {kDishCalloutScale, 0.6f, 0.6f, 0.6f, 0.75f},
                kPlateScale);
    SpriteTables();
    Plates();
    out_.plateChunk = stations::PlateStack(root_->transform(), L_, out_.plateSprites);
    WaffleMakerStation();
    WaffleSlab();
    Toppings();
    Syrups();
    IceCream();
    Milkshakes();
    DomePlates();
    // The cup's shadow is "Shadow": the kitchen hides it with the cup.
    out_.redVelvetCups = Drinks(kStreet, "drinkCups");
    Cupcakes();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order. A
  // callout piles a dish's layers as a plate in the kitchen shows them: the
  // waffle, the ice cream, the syrup, then the fruit (in id order the ice
  // cream came last and hid the syrup and fruit, so every ice-cream dish
  // looked the same).
  void ItemTemplates(CustomerHandler& handler) {
    DrawItemTemplates(
        handler, kStreet, out_.plateSprites[0], kDishCalloutScale,
        [this](int productId) { return CalloutPicture(productId); }, &CalloutLayerRank);
  }

  static int CalloutLayerRank(int ingredient) {
    if (ingredient == Ingredients::Ingredient_Waffle) return 0;
    if (ingredient == Ingredients::Ingredient_Icecream) return 1;
    for (size_t f = 0; f < std::size(kFruits); ++f)
      if (kFruits[f].id == ingredient) return 3 + static_cast<int>(f);
    return 2;  // a syrup
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }
  Vector2 LayerSize() const { return Scaled(PlateSize(), 0.6f); }

  engine::SpritePtr CalloutPicture(int productId) const {
    switch (productId) {
      case Products::RedVelvetHotChocolate:
        return out_.redVelvetChocolateDeliverySprite[0];
      case Products::Vanila_MilkShake:
        return out_.vanilaDeliverySprite[0];
      case Products::Chocolate_MilkShake:
        return out_.chocolateDeliverySprite[0];
      default:
        return out_.cupCakeDeliverySprite[0];
    }
  }

  Sprites* OnWaffle(size_t s) {
    Sprites* tables[] = {&out_.chocolateSyrupSpriteOnWaffle, &out_.strawberrySyrupSpriteOnWaffle,
                         &out_.mappleSyrupSpriteOnWaffle, &out_.blueberrySyrupSpriteOnWaffle};
    return tables[s];
  }
  Sprites* OnIcecream(size_t s) {
    Sprites* tables[] = {&out_.chocolateSyrupSpriteOniceceam, &out_.strawberrySyrupSpriteOnIcecream,
                         &out_.mappleSyrupSpriteOnIcecream, &out_.blueberrySyrupSpriteOnIcecream};
    return tables[s];
  }
  Sprites* SyrupPicker(size_t s) {
    Sprites* tables[] = {&out_.chocolateSyrupPickerSprite, &out_.strawberrySyrupPickerSprite,
                         &out_.mappleSyrupPickerSprite, &out_.blueberrySyrupPickerSprite};
    return tables[s];
  }
  Sprites* OverPlate(size_t f) {
    Sprites* tables[] = {&out_.strawberryOverPlateSprite, &out_.bananaOverPlateSprite, &out_.blackberryOverPlateSprite};
    return tables[f];
  }
  Sprites* FruitPicker(size_t f) {
    Sprites* tables[] = {&out_.strawberrySprite, &out_.bananaSprite, &out_.blackberrySprite};
    return tables[f];
  }

  void SpriteTables() {
    const Vector2 plate = PlateSize();
    const Vector2 layer = LayerSize();
    out_.plateSprites = Table("plateSprites", Suffixed("Plate_"), plate);
    const Vector2 cup = L_.WorldSize("drinkCups");
    out_.redVelvetChocolateDeliverySprite =
        Table("redVelvetChocolateDeliverySprite", Suffixed("RedVelvetGlass_"), Scaled(cup, 1.1f));
    const Vector2 shake = L_.WorldSize("milkshakes");
    out_.vanilaDeliverySprite = Table("vanilaDeliverySprite", Suffixed("VanillaThickShake_", "_Picker"), shake);
    out_.chocolateDeliverySprite = Table("chocolateDeliverySprite", Suffixed("ChocolateThickShake_", "_Picker"), shake);
    // The cupcake has three looks: level 3 repeats level 2's.
    out_.cupCakeDeliverySprite = Table(
        "cupCakeDeliverySprite", [](int l) { return Level("Cupcake_", l < 2 ? l : 2); },
        Scaled(L_.WorldSize("cupcakePieces"), 1.4f));
    out_.wafflecupcakeShadow =
        A(ArtName(kStreet, "wafflecupcakeShadow", 0, "CupcakeShadow"), L_.WorldSize("cupcakeShadows"));
    out_.wafflegalassShade = A(ArtName(kStreet, "wafflegalassShade", 0, "GlassShadow"), Scaled(shake, 0.8f));
    const char* pickers[] = {"Strawberry_Picker", "Banana_Picker", "Blackberry_Picker"};
    const char* onPlate[] = {"StrawberryToppings", "BananaTopping", "BlackberryToppings"};
    for (size_t f = 0; f < std::size(kFruits); ++f) {
      *FruitPicker(f) = Table("", Same(pickers[f]), L_.WorldSize("toppings"));
      *OverPlate(f) = Table(kFruits[f].overPlateField, Same(onPlate[f]), layer);
    }
    out_.icecreamSprite = Table("icecreamSprite", Suffixed("IcreamScoop_"), layer);
    for (size_t s = 0; s < std::size(kSyrups); ++s) {
      const std::string word = kSyrups[s].word;
      *OnWaffle(s) = Table(kSyrups[s].onWaffleField, Same(word + "_Waffle"), layer);
      *OnIcecream(s) = Table(kSyrups[s].onIcecreamField, Same(word + "_Icecream"), layer);
      *SyrupPicker(s) =
          Table("", Same(std::string("SyrupPicker_") + kSyrups[s].picker), Scaled(L_.WorldSize("syrups"), 0.5f));
    }
    const Vector2 dome = L_.WorldSize("domePlates");
    out_.storageBaseSprite = Table("", Suffixed("StorageContainerBase_"), dome);
    out_.storageTopSprite = Table("", Suffixed("StorageContainerTop_"), dome);
    const Vector2 maker = L_.WorldSize("waffleMaker");
    out_.waffleBaseSprite = Table("", Suffixed("WaffleMaker_"), maker);
    out_.waffleOpenSprite = Table("", Suffixed("WaffleMakerLid_", "_Open"), Scaled(maker, 0.6f));
    out_.waffleCloseSprite = Table("", Suffixed("WaffleMakerLid_", "_Close"), Scaled(maker, 0.6f));
    out_.wafflesOverSlabSprite = Table("", Suffixed("WaffleOnSlab_"), Scaled(L_.WorldSize("waffleSlab"), 0.7f));
    out_.wafflesOverM_PlateSprite =
        Table("WaffleMaker.wafflesOverM_PlateSprite", Suffixed("WaffleOnMachineandPlate_"), layer);
  }

  // A dish's layers in the kitchen's order: the waffle, the ice cream, the
  // four syrups (each with the syrup over the ice cream as its child 0) and,
  // on a serving plate, the three fruits. `waffle` is the waffle's picture.
  void DishLayers(engine::Transform* dish, engine::SpritePtr waffle, bool fruit) {
    Layer("W", dish, Ingredients::Ingredient_Waffle, std::move(waffle), kWaffleOrder);
    Layer("I", dish, Ingredients::Ingredient_Icecream, out_.icecreamSprite[0], kIcecreamOrder);
    for (size_t s = 0; s < std::size(kSyrups); ++s) {
      GameObject* syrup = Layer(kSyrups[s].layer, dish, kSyrups[s].id, (*OnWaffle(s))[0], kSyrupOrder);
      GameObject* over = Local("OnIcecream", syrup->transform(), {0, 0.05f, 0});
      Draw(over, (*OnIcecream(s))[0], kSyrupOverIcecreamOrder);
      over->SetActive(false);
    }
    if (!fruit) return;
    for (size_t f = 0; f < std::size(kFruits); ++f)
      Layer(kFruits[f].layer, dish, kFruits[f].id, (*OverPlate(f))[0], kFruitOrder + static_cast<int>(f));
  }

  // The plate places: their "Item" holds every layer of a served dish.
  void Plates() {
    const stations::DishPlateRow plates =
        stations::DishPlates(root_->transform(), L_, kPlateScale, out_.plateSprites[0], {}, kPlateOrder);
    stations::HandPlates(out_, plates);
    for (ProductManager* item : plates.items)
      DishLayers(item->gameObject()->transform(), out_.wafflesOverM_PlateSprite[0], true);
  }

  // The waffle maker: its body and lid, the lamps and their places by level,
  // the cooking and ready effects and the stack of waffles beside it.
  void WaffleMakerStation() {
    const Vector2 size = L_.WorldSize("waffleMaker");
    GameObject* go = Place("WaffleMaker", root_->transform(), L_.World("waffleMaker"));
    Touchable(go, size, nullptr);
    auto* maker = go->AddComponent<WaffleMaker>();
    maker->waffleOpenSprite = out_.waffleOpenSprite;
    maker->waffleCloseSprite = out_.waffleCloseSprite;
    maker->waffleBaseSprite = out_.waffleBaseSprite;
    maker->wafflesOverSlabSprite = out_.wafflesOverSlabSprite;
    maker->wafflesOverM_PlateSprite = out_.wafflesOverM_PlateSprite;

    GameObject* body = Local("WaffleMakerBase", go->transform(), {0, 0, 0});
    Draw(body, out_.waffleBaseSprite[0], kStationOrder - 1);
    GameObject* lid = Local("WaffleMakerLid", go->transform(), {0, 0.2f * size.y, 0});
    Draw(lid, out_.waffleOpenSprite[0], kStationOrder);
    maker->wafflemachineBase = body;
    maker->wafflemachineOpenClose = lid;
    maker->fryerParticle = Effect("CookingParticle", go->transform(), {0, 0.3f * size.y, 0}, 0.3f);
    maker->readyParticle = Effect("ReadyParticle", go->transform(), {0, 0.4f * size.y, 0}, 0.3f);

    const Vector2 lamp{size.y * 0.16f, size.y * 0.16f};
    GameObject* red = Local("WaffleRedLight", go->transform(), {-0.4f * size.x, 0.42f * size.y, kOnStation});
    Draw(red, Art("Fryer_LightRed", lamp), kStationOrder + 2);
    GameObject* green = Local("WaffleGreenLight", go->transform(), {0.4f * size.x, 0.42f * size.y, kOnStation});
    Draw(green, Art("Fryer_LightGreen", lamp), kStationOrder + 2);
    red->SetActive(false);
    maker->waffleRedLight = red;
    maker->waffleGreenLight = green;
    // The lamps' places by the maker's level: the level-1 machine is wider.
    GameObject* places = Local("WaffleLightPos", go->transform());
    for (int l = 0; l < kLevels; ++l) {
      const float half = (l == 1 ? 0.5f : 0.4f) * size.x;
      GameObject* level = Local(Level("Level", l), places->transform());
      AppetizerApplianceLightPos pos;
      pos.redLight = Local("RedLight", level->transform(), {-half, 0.42f * size.y, kOnStation})->transform();
      pos.greenLight = Local("GreenLight", level->transform(), {half, 0.42f * size.y, kOnStation})->transform();
      maker->waffleLightPos.push_back(pos);
    }

    // The stack, slot 0 at the bottom: each slot lies a little nearer to the
    // rays than the one below, so the top waffle takes the touch.
    GameObject* stack = Place("WaffleStack", root_->transform(), L_.World("waffleStack"));
    maker->wafflestackParent = stack;
    maker->waffles = stack;
    const Vector2 slotSize = L_.WorldSize("waffleStack");
    for (int i = 0; i < kStackSlots; ++i) {
      const Vector3 at = L_.World("waffleStack", i, kOnStation - 0.01f * static_cast<float>(i));
      GameObject* slot = Place(Level("Waffle_", i), stack->transform(), at);
      Draw(slot, out_.wafflesOverM_PlateSprite[0], kStationOrder + 1 + i);
      Touchable(slot, slotSize, nullptr);
      slot->GetComponent<engine::BoxCollider>()->set_enabled(false);
      slot->AddComponent<IngredientDetails>()->ID = Ingredients::Ingredient_Waffle;
      slot->SetActive(false);
      maker->waffleStack.emplace_back(slot);
      out_.waffleStack.push_back(slot);
    }
    out_.waffleMaker = maker;
  }

  // The waffle slab: the board, and over it the dish being dressed, whose
  // only children are its layers.
  void WaffleSlab() {
    const Vector2 size = L_.WorldSize("waffleSlab");
    GameObject* board = Place("WaffleSlabBoard", root_->transform(), L_.World("waffleSlab"));
    Draw(board, A("WaffleSlab", size), kPlateOrder);
    GameObject* slab = Place("WaffleSlab", root_->transform(), L_.World("waffleSlab", 0, kOnStation));
    Touchable(slab, size, nullptr);
    auto* dish = slab->AddComponent<ProductManager>();
    dish->item = slab;
    DishLayers(slab->transform(), out_.wafflesOverSlabSprite[0], false);
    out_.WaffleSlab = slab;
    out_.waffleSlabDish = dish;
  }

  // Per level L a source "<prefix><L>" on its stand at point `index` of
  // `at`, shown with its level's pieces; drawn as "<word><suffix><L>", or as
  // `pictures[L]` when given.
  stations::LevelSource Source(const std::string& at, int index, const stations::LevelSourceNames& names,
                               const Sprites* pictures = nullptr) {
    stations::LevelSource source =
        stations::LevelSources(root_->transform(), L_, at, index, names.word + "Stand", names, kStreet);
    if (pictures)
      for (size_t l = 0; l < source.sources.size() && l < pictures->size(); ++l)
        source.sources[l]->GetComponent<engine::SpriteRenderer>()->set_sprite((*pictures)[l]);
    return source;
  }

  void Toppings() {
    std::vector<GameObject*>* lists[] = {&out_.strawberry, &out_.banana, &out_.blackberry};
    LevelObjects* chunks[] = {&out_.strawberryChunk, &out_.bananaChunk, &out_.blackberryChunk};
    for (size_t f = 0; f < std::size(kFruits); ++f) {
      const stations::LevelSource source =
          Source("toppings", static_cast<int>(f), {kFruits[f].id, kFruits[f].prefix, kFruits[f].word, "_Picker_"},
                 FruitPicker(f));
      *lists[f] = source.sources;
      *chunks[f] = source.chunks;
    }
  }

  // The four syrups: per level the bottle a touch takes a copy of and the
  // ladle standing on it (no touch area: a touch finds the bottle).
  void Syrups() {
    std::vector<GameObject*>* bottles[] = {&out_.chocolateSyrup, &out_.strawberrySyrup, &out_.mappleSyrup,
                                           &out_.blueberrySyrup};
    LevelObjects* chunks[] = {&out_.chocolateSyrupChunk, &out_.strawberrySyrupChunk, &out_.mappleSyrupChunk,
                              &out_.blueberrySyrupChunk};
    std::vector<GameObject*>* ladles[] = {&out_.chocolateSyrupPickerOn_Syrup, &out_.strawberrySyrupPickerOn_Syrup,
                                          &out_.mappleSyrupPickerOn_Syrup, &out_.blueberrySyrupPickerOn_Syrup};
    const Vector2 size = L_.WorldSize("syrups");
    for (size_t s = 0; s < std::size(kSyrups); ++s) {
      const std::string word = kSyrups[s].word;
      const stations::LevelSource source =
          Source("syrups", static_cast<int>(s), {kSyrups[s].id, kSyrups[s].bottle, word, "_Bottle_"});
      *bottles[s] = source.sources;
      *chunks[s] = source.chunks;
      for (int l = 0; l < kLevels; ++l) {
        const Vector3 at = L_.World("syrups", static_cast<int>(s), 2 * kOnStation);
        GameObject* ladle =
            Place(Level(word + "Picker_", l), source.station->transform(), at + Vector3{0, 0.3f * size.y, 0});
        Draw(ladle, (*SyrupPicker(s))[static_cast<size_t>(l)], kStationOrder + 2);
        ladle->SetActive(false);
        ladles[s]->push_back(ladle);
      }
    }
  }

  // The ice cream: per level the tub a tap takes a scoop from and the scoop
  // standing in it (no touch area: a touch finds the tub).
  void IceCream() {
    const stations::LevelSource source =
        Source("iceCream", 0, {Ingredients::Ingredient_Icecream, "IceCream_", "Icecream", "_Tub_"});
    out_.icecream = source.sources;
    out_.icecreamChunk = source.chunks;
    const Vector2 size = L_.WorldSize("iceCream");
    for (int l = 0; l < kLevels; ++l) {
      GameObject* scoop = Place(Level("IceCreamScoop_", l), source.station->transform(),
                                L_.World("iceCream", 0, 2 * kOnStation) + Vector3{0.2f * size.x, 0.25f * size.y, 0});
      Draw(scoop, A(Level("IcecreamPicker_", l), Scaled(size, 0.5f)), kStationOrder + 2);
      scoop->SetActive(false);
      out_.icecreamPickerOn_icecream.push_back(scoop);
    }
  }

  // The milkshakes: per level the glass a touch takes a copy of, a product
  // whose price and experience the kitchen sets with the bought level.
  void Milkshakes() {
    struct Shake {
      int id;
      const char* prefix;
      const char* word;
      const Sprites* picture;
      std::vector<GameObject*>* glasses;
      LevelObjects* chunks;
    };
    const Shake shakes[] = {
        {Products::Vanila_MilkShake, "VanilaMilkShake_", "VanillaThickShake", &out_.vanilaDeliverySprite,
         &out_.vanilaMilkShake, &out_.vanilaMilkShakeChunk},
        {Products::Chocolate_MilkShake, "ChocolateMilkShake_", "ChocolateThickShake", &out_.chocolateDeliverySprite,
         &out_.chocolateMilkShake, &out_.cholateMilkShakeChunk},
    };
    for (size_t m = 0; m < std::size(shakes); ++m) {
      const Shake& shake = shakes[m];
      const stations::LevelSource source =
          Source("milkshakes", static_cast<int>(m), {-1, shake.prefix, shake.word, "_Glass_"}, shake.picture);
      for (GameObject* glass : source.sources) glass->AddComponent<ProductDetails>()->ID = shake.id;
      *shake.glasses = source.sources;
      *shake.chunks = source.chunks;
    }
  }

  // The dome plates: per place the holder a touch or a release finds, with
  // the stored dish as its child 0, the base with its lid and the lock.
  void DomePlates() {
    const Vector2 size = L_.WorldSize("domePlates");
    GameObject* parent = Place("DomePlates", root_->transform(), {});
    out_.storageContainerTopYPos = kLidClosedHeight;
    for (int i = 0; i < L_.Count("domePlates"); ++i) {
      const Vector3 at = L_.World("domePlates", i);
      GameObject* base = Place(Level("DomeBase", i + 1), parent->transform(), at);
      Draw(base, out_.storageBaseSprite[0], kDomeOrder);
      GameObject* lid = Local(Level("DomeLid", i + 1), base->transform(), {0, kLidClosedHeight, 2 * kOnStation});
      Draw(lid, out_.storageTopSprite[0], kLidOrder);
      base->SetActive(false);

      GameObject* holder = Place(Level("Storage", i + 1), parent->transform(), {at.x, at.y, kOnStation});
      Touchable(holder, size, nullptr);
      holder->AddComponent<StorageDetails>()->ID = i;
      GameObject* stored = Local("Cooked Ingredients", holder->transform(), {0, 0.1f * size.y, 0});
      stored->AddComponent<ProductManager>()->item = stored;
      DishLayers(stored->transform(), out_.wafflesOverM_PlateSprite[0], false);
      stored->transform()->Find("I")->set_localScale({kStoredIcecreamScale, kStoredIcecreamScale, 1});
      // The stored dish draws over the base and under the shut lid.
      RaiseOrders(stored->transform(), kDomeOrder);
      stored->SetActive(false);
      holder->SetActive(false);

      GameObject* lock = Place(Level("DomeLock", i + 1), parent->transform(), {at.x, at.y, kOnStation});
      Draw(lock, Art("Plate_Lock", Scaled(size, 0.45f)), stations::kLockOrder);
      LockedStation(lock, out_.storageBaseSprite[0], stations::kLockOrder - 1);

      out_.storageContainerBase.push_back(base);
      out_.storageContainerTop.push_back(lid);
      out_.StorageItems.push_back(holder);
      out_.StorageLock.push_back(lock);
      out_.StorageCookedingridients.push_back(stored);
    }
  }

  void Cupcakes() {
    const stations::SpecialTray tray = stations::SpecialItemTray(root_->transform(), L_, "cupcake", Products::CupCake);
    out_.specialItem2 = tray.tray;
    out_.cupcakePieces = tray.pieces;
    out_.refillSpecialItem = tray.refill;
    out_.cupcakeTray = tray.tray->GetComponent<engine::BoxCollider>();
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<WaffleStreet> kScene(kStreet, kSceneName, "Cupcake_0", &WaffleStreet::refillSpecialItem,
                                                   &AttachWaffleKitchen);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(WaffleStreet, BuildWaffleStreet, RegisterWaffleStreetScene, kScene)

}  // namespace wafflestreet
