// The sandwich street's scene: the street's shared part (scenes/street), the
// kitchen's stations and the kitchen attached last.
//
// Ranges the kitchen relies on, sized for the largest capacity and level 3:
//   slab            4 plates (appliance 2)
//   fryingPan       4 grill slots (appliance 1)
//   dispensers      3 (appliance 0)
//   soup bowls      4 (appliance 3)
//   cookies         8 pieces (the refill's stock)
//   layer slots     8 per sandwich, with their offsets
//   level tables    4 entries, levels 0 to 3 (the cookies' 3)

#include "scenes/sandwichstreet/SandwichStreet.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace sandwichstreet {

using namespace street::kit;

namespace {

// Drawing orders of the kitchen (all on the kitchen layer). A held
// sandwich's layers take 20 to 29 (the kitchen sets them); the rest fit
// below, the layers of a sandwich in their stacking order.
enum : int { kPlateOrder = 1, kLayerOrder = 2, kStationOrder = 5, kLockOrder = 7 };

constexpr BackdropColors kColors{{0.70f, 0.86f, 0.62f, 1.0f}, {0.42f, 0.26f, 0.14f, 1.0f}, {0.94f, 0.88f, 0.76f, 1.0f}};
// The plates' normal scale (platesOrignalScale and platesOrignalScale1).
constexpr float kPlateScale = 1.0f;
// A sandwich's scale in an order callout (deliveryItemOrignalScale[0]).
constexpr float kSandwichCalloutScale = 0.7f;
// A layer slot's height: the bottom slice lies on the plate, each layer
// above it rises by this part of a plate's height.
constexpr float kLayerRise = 0.07f;
constexpr int kLayerSlots = 8;

// A sandwich's layer slots under its "Item", top (0) to bottom (7), and the
// pictures each takes by level.
struct LayerSpec {
  int id;
  const char* name;
  LayerArt SandwichStreet::*art;
  const char* field;   // the art tables' field, without its ending
  const char* raw;     // the raw picture, followed by the level when `levelled`
  const char* cooked;  // likewise, grilled
  const char* burnt;   // one picture for every level
  bool levelled;
};
const LayerSpec kLayers[kLayerSlots] = {
    {Ingredients::Ingredient_SandwichBread, "Bread", &SandwichStreet::breadArt, "breadSprites", "RawBread_",
     "GrilledBread_", "BurnedBread", true},
    {Ingredients::Ingredient_SandwichAvocado, "Avocado", &SandwichStreet::avocadoArt, "avocadoSprites", "AvocadoSlice",
     "AvocadoSlice_Cooked", "AvocadoSlice_Burnt", false},
    {Ingredients::Ingredient_SandwichHam, "Ham", &SandwichStreet::hamArt, "hamSprites", "HamSlice", "HamSlice_Cooked",
     "HamSlice_Burnt", false},
    {Ingredients::Ingredient_SandwichTomato, "Tomato", &SandwichStreet::tomatoArt, "tomatoSprites", "TomatoSlice",
     "TomatoSlice_Cooked", "TomatoSlice_Burnt", false},
    {Ingredients::Ingredient_SandwichOnion, "Onion", &SandwichStreet::onionArt, "onionSprites", "OnionSlice",
     "OnionSlice_Cooked", "OnionSlice_Burnt", false},
    {Ingredients::Ingredient_SandwichCheese, "Cheese", &SandwichStreet::cheeseArt, "cheeseSprites", "CheeseSlice",
     "CheeseSlice_Cooked", "CheeseSlice_burnt", false},
    {Ingredients::Ingredient_SandwichLettuce, "Lettuce", &SandwichStreet::lettuceArt, "lettuceSprites", "LettuceSlice",
     "LettuceSlice_Cooked", "LettuceSlice_Burnt", false},
    {-1, "DownBread", &SandwichStreet::downBreadArt, "downBreadSprites", "RawBread_Down_", "GrilledBread_Down_",
     "BurnedBread_Down", true},
};

// A tray's stock: "Ingredient_<word>_<L>", drawn as "<word>_Tray_<L>".
stations::LevelSourceNames Tray(int id, const std::string& word) {
  return {id, "Ingredient_" + word + "_", word, "_Tray_"};
}
// The ingredient trays in the kitchen's order (ingredient entries 0 to 6).
const std::vector<stations::LevelSupply<SandwichStreet>> kTrays = {
    {Tray(Ingredients::Ingredient_SandwichBread, "Bread"), &SandwichStreet::bread, &SandwichStreet::breadChunk},
    {Tray(Ingredients::Ingredient_SandwichCheese, "Cheese"), &SandwichStreet::cheese, &SandwichStreet::cheeseChunk},
    {Tray(Ingredients::Ingredient_SandwichAvocado, "Avocado"), &SandwichStreet::avocado, &SandwichStreet::avocadoChunk},
    {Tray(Ingredients::Ingredient_SandwichTomato, "Tomato"), &SandwichStreet::tomato, &SandwichStreet::tomatoChunk},
    {Tray(Ingredients::Ingredient_SandwichLettuce, "Lettuce"), &SandwichStreet::lettuce, &SandwichStreet::lettuceChunk},
    {Tray(Ingredients::Ingredient_SandwichHam, "Ham"), &SandwichStreet::ham, &SandwichStreet::hamChunk},
    {Tray(Ingredients::Ingredient_SandwichOnion, "Onion"), &SandwichStreet::onion, &SandwichStreet::onionChunk},
};

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

std::string Named(const std::string& word, bool levelled, int level) { return levelled ? Level(word, level) : word; }

class KitchenBuilder : public street::KitchenBuilderBase<SandwichStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    OpenKitchen("SandwichKitchenManager", "SandwichStreet", kColors, {kSandwichCalloutScale, 0.6f, 0.5f, 0.75f},
                kPlateScale);
    out_.deleiverItemOrginalScaleBottol = 0.65f;
    out_.platesOrignalScale1 = kPlateScale;
    SpriteTables();
    LayerPlaces();
    Plates();
    Trays();
    Grill();
    // The cup's shadow is "Shadow": the kitchen hides it with the cup.
    out_.colaCups = Drinks(kStreet, "colaCups");
    Soup();
    Cookies();
    PlaceDustBin(kStationOrder);
  }

  // The street's item templates (CustomerHandler::item), in item order.
  void ItemTemplates(CustomerHandler& handler) {
    street::stations::ItemTemplates(
        root_->transform(), kStreet, handler, out_.itemTemplates, [&](GameObject* go, int productId, bool dish) {
          // Callout pieces draw over the callout's bubble (order 2).
          if (dish) {
            go->transform()->set_localScale({kSandwichCalloutScale, kSandwichCalloutScale, 1});
            Draw(go, out_.basePlateSprite, 3);
            CalloutLayers(go, productId);
          } else if (productId == Products::Cola) {
            Draw(go, out_.colaDeliverySprite[0], 9);
          } else if (productId == Products::Cookies) {
            Draw(go, out_.cookiesDeliverySprite[0], 9);
          } else {
            Draw(go, out_.soupDeliverySprite[0], 9);
          }
        });
  }

 private:
  Vector2 PlateSize() const { return Scaled(L_.WorldSize("plates"), 1.0f / kPlateScale); }
  Vector2 LayerSize() const {
    const Vector2 plate = PlateSize();
    return {plate.x * 0.8f, plate.y * 0.3f};
  }

  void SpriteTables() {
    const Vector2 layer = LayerSize();
    for (const LayerSpec& spec : kLayers) {
      LayerArt& art = out_.*spec.art;
      const std::string field = spec.field;
      for (int l = 0; l < kLevels; ++l) {
        art.raw.push_back(A(ArtName(kStreet, field, l, Named(spec.raw, spec.levelled, l)), layer));
        art.cooked.push_back(A(ArtName(kStreet, field + "Cooked", l, Named(spec.cooked, spec.levelled, l)), layer));
        art.burnt.push_back(A(ArtName(kStreet, field + "Burnt", l, spec.burnt), layer));
      }
    }
    out_.grillSprites = LevelTable(kStreet, "grillSprites", "Grill_", L_.WorldSize("grill"));
    const Vector2 cup = L_.WorldSize("colaCups");
    out_.colaDeliverySprite = LevelTable(kStreet, "colaDeliverySprite", "ColaGlasses_", Scaled(cup, 1.1f));
    out_.soupDeliverySprite =
        LevelTable(kStreet, "soupDeliverySprite", "Soup_", Scaled(L_.WorldSize("soupBowls"), 0.8f));
    // The cookies come in three looks.
    out_.cookiesDeliverySprite =
        LevelTable(kStreet, "cookiesDeliverySprite", "Cookie_", Scaled(L_.WorldSize("cookiesPieces"), 1.4f), 3);
    out_.basePlateSprite = A(ArtName(kStreet, "basePlateSprite", 0, "EmptyPlate"), PlateSize());
    out_.colaCupShadow = A(ArtName(kStreet, "colaCupShadow", 0, "Shadow_CallOut"), {cup.x, cup.y * 0.25f});
  }

  // Where the layers of a sandwich stand: the slots' offsets and heights,
  // the bread's place, and the empty plate a grilled sandwich leaves on.
  void LayerPlaces() {
    const float rise = kLayerRise * PlateSize().y;
    out_.sandwich_Item_OffsetForX.assign(kLayerSlots, 0.0f);
    out_.sandwich_Item_OffsetForY.assign(kLayerSlots, rise);
    out_.sandwich_Item_OffsetForY[kLayerSlots - 1] = 0.0f;
    out_.breadPlace = Local("BreadPlace", root_->transform(), {0, rise, 0})->transform();
    out_.basePlateObj = Local("BasePlate", root_->transform());
    Draw(out_.basePlateObj, out_.basePlateSprite, kPlateOrder);
    out_.basePlateObj->SetActive(false);
  }

  // A sandwich's callout: the layers of its recipe on the plate, stacked
  // from the bottom slice up, each with its ingredient's id so the order
  // builder paints it with the grilled picture of the bought level.
  void CalloutLayers(GameObject* sandwich, int productId) {
    const std::span<const int> recipe = DishTemplates::IngredientsOf(productId);
    const float rise = kLayerRise * PlateSize().y;
    float y = 0;
    int order = 4;
    for (int k = kLayerSlots - 1; k >= 0; --k) {
      const LayerSpec& spec = kLayers[k];
      if (spec.id != -1 && std::find(recipe.begin(), recipe.end(), spec.id) == recipe.end()) continue;
      GameObject* layer = Local(spec.name, sandwich->transform(), {0, y, 0});
      Draw(layer, (out_.*spec.art).cooked[0], order++);
      layer->AddComponent<IngredientDetails>()->ID = spec.id;
      y += rise;
    }
  }

  // A sandwich "Item"'s eight layer slots, hidden, and its arranger, which
  // stacks the shown layers each time the sandwich is shown.
  void Layers(GameObject* item) {
    for (int k = 0; k < kLayerSlots; ++k) {
      const LayerSpec& spec = kLayers[k];
      GameObject* layer = Local(spec.name, item->transform(), {0, 0, 0});
      Draw(layer, (out_.*spec.art).raw[0], kLayerOrder + (kLayerSlots - 1 - k));
      layer->AddComponent<IngredientDetails>()->ID = spec.id;
      layer->SetActive(false);
    }
    item->AddComponent<ArrangeSandwichItems>();
  }

  void Plates() {
    // The layers are the plate's own: DishPlates lays no pieces.
    const street::stations::DishPlateRow plates =
        street::stations::DishPlates(root_->transform(), L_, kPlateScale, out_.basePlateSprite, {}, kPlateOrder);
    street::stations::HandPlates(out_, plates);
    for (ProductManager* record : plates.items) {
      GameObject* item = record->gameObject();
      Layers(item);
      // Child 8: the plate under the sandwich.
      GameObject* base = Local("BasePlate", item->transform());
      Draw(base, out_.basePlateSprite, kPlateOrder)->set_enabled(false);
    }
  }

  void Trays() {
    // The optional ingredients show once unlocked, all of them at the bought level.
    stations::LevelSupplies(root_->transform(), L_, "ingredientTrays", "IngredientTray", kTrays, kStreet, out_);
  }

  void Grill() {
    GameObject* grill = Place("Grill", root_->transform(), L_.World("grill"));
    Draw(grill, out_.grillSprites[0], kStationOrder - 2);
    out_.fryingPanParentObj = grill;
    const Vector2 slot = L_.WorldSize("grillSlots");
    for (int i = 0; i < L_.Count("grillSlots"); ++i) {
      const Vector3 at = L_.World("grillSlots", i);
      GameObject* go = Place(Level("Pan_0", i), grill->transform(), at);
      auto* collider = go->AddComponent<engine::BoxCollider>();
      collider->set_size({slot.x, slot.y, 1.0f});
      // 0: the sandwich on the slot; its touch area comes on once grilled.
      GameObject* item = Local("Item", go->transform(), {0, 0, kOnStation});
      Touchable(item, Scaled(slot, 0.9f), nullptr);
      item->GetComponent<engine::BoxCollider>()->set_enabled(false);
      auto* record = item->AddComponent<ProductManager>();
      record->item = item;
      Layers(item);
      item->SetActive(false);

      FryingPanDetails* pan = street::pans::PanDetails(go, i, collider, "GrillingEffect", "GrilledEffect");
      pan->item = item->transform();
      // Shown by the kitchen for the bought capacity; the lock stands until then.
      go->SetActive(false);
      GameObject* lock = Place(Level("GrillLock", i), grill->transform(), {at.x, at.y, kOnStation});
      Draw(lock, Art("Grill_Lock", Scaled(slot, 0.45f)), kLockOrder);

      out_.fryingPan.push_back(go->transform());
      out_.grillSlots.push_back(pan);
      out_.grillItems.push_back(record);
      out_.fryingPanLock.push_back(lock);
    }
  }

  void Soup() {
    out_.soupPot = Appetizer("soupPot", kStreet, out_.soupCooker, out_.soupPieces);
    // Hidden until soup is unlocked.
    out_.soupPot->SetActive(false);
  }

  void Cookies() {
    PlaceSpecialTray("cookies", Products::Cookies, kLevels, &SandwichStreet::cookiePieces,
                     &SandwichStreet::refillSpecialItem, &SandwichStreet::cookiesTray);
  }
};

// What sets the street's scene apart to the shared build.
const street::SceneDefinition<SandwichStreet> kScene(kStreet, kSceneName, "Cookie_0",
                                                     &SandwichStreet::refillSpecialItem, &AttachSandwichKitchen,
                                                     &RegisterFryingPanMethods);

}  // namespace

TARVELLO_STREET_ENTRY_POINTS(SandwichStreet, BuildSandwichStreet, RegisterSandwichStreetScene, kScene)

}  // namespace sandwichstreet
