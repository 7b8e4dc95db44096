// The festival truck's scene: the street's shared part (scenes/street), the
// truck's stations and the kitchen attached last.
//
// Ranges the kitchen, the pans, the fryers and the taps rely on, sized for
// the catalogue's largest capacities:
//   slab            4 main-dish plates (appliance 1)
//   sideTray        3 bowls (appliance 3)
//   fryingPan       4 pans (appliance 0)
//   taps            2 (appliance 4)
//   roaster, fryer  2 plates each (appliances 5 and 6)
//   trays           4 entries, festival phases 0 to 3

#include "scenes/festivalstreet/FestivalStreet.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "scenes/street/StreetKit.h"
#include "scenes/street/StreetPans.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace festivalstreet {

using namespace street::kit;
using K = RVFCaribbeanKitchenManager;

namespace {

constexpr BackdropColors kColors{{0.98f, 0.72f, 0.30f, 1.0f}, {0.16f, 0.55f, 0.42f, 1.0f}, {0.93f, 0.86f, 0.66f, 1.0f}};
// Drawing orders on the kitchen layer: a plate under its layers, the oxtail
// under the sides.
enum : int { kPlateOrder = 1, kOxtailOrder = 2, kSideOrder = 3, kTopOrder = 4, kStationOrder = 5 };
// A dish's scale in an order callout (deliveryItemOrignalScale[4] and [5]).
constexpr float kDishCalloutScale = 0.75f;

engine::SpritePtr A(std::string_view name, Vector2 size) { return BundleArt(kStreet, name, size); }

// One tray row: the picker's name, the ingredient or sweet it gives, where it
// stands and the tray list it fills.
struct TrayRow {
  const char* picker;
  const char* word;
  int id;
  bool sweet;
  const char* at;
  int index;
  std::vector<GameObject*> FestivalStreet::*list;
};
const TrayRow kTrayRows[] = {
    {"SideDishPicker_0_", "FishTea", K::Caribbean_FishTea, false, "pickers", 0, &FestivalStreet::fishTeaChunk},
    {"SideDishPicker_1_", "Callaloo", K::Caribbean_Calloloo, false, "pickers", 1, &FestivalStreet::callalooChunk},
    {"SideDishPicker_2_", "MannishWater", K::Caribbean_MannishWater, false, "pickers", 2,
     &FestivalStreet::mannishWaterChunk},
    {"AddOnDishPicker_0_", "JerkSauce", K::Caribbean_JerkSauce, false, "pickers", 3, &FestivalStreet::jerkSauceChunk},
    {"AddOnDishPicker_1_", "ButterBeans", K::Caribbean_ButterBean, false, "pickers", 4,
     &FestivalStreet::butterBeanChunk},
    {"AddOnDishPicker_2_", "Rice", K::Caribbean_Rice, false, "pickers", 5, &FestivalStreet::riceChunk},
    {"MerchandisePicker_0_", "Cherriomayo", K::CM, true, "sweets", 0, &FestivalStreet::cherimoyaChunk},
    {"MerchandisePicker_1_", "CandyStick", K::CS, true, "sweets", 1, &FestivalStreet::candyStickChunk},
    {"MerchandisePicker_2_", "GummyFish", K::GF, true, "sweets", 2, &FestivalStreet::gummyFishChunk},
    {"MerchandisePicker_3_", "Ackee", K::AK, true, "sweets", 3, &FestivalStreet::AckeeChunk},
};

// One appetizer station of the truck: the cooker object (its name is what a
// touch on it tests), its plates' layout and names, and the topping its
// plates take.
struct AppetizerRow {
  const char* name;  // "Appliance_1"
  const char* at;
  const char* plates;
  const char* portion;  // "AppetizerPlate_0_"
  const char* picture;
  const char* portionPicture;
  const char* toppingPicture;
  bool oven;
};

// The truck's dishes (RVFProducts), by id: the ingredients a plate or bowl
// holds (ascending), or an appetizer plate's portion and topping, or the
// picture of a product handed over as it is.
struct DishTemplate {
  int id;
  const char* name;
  std::vector<int> ingredients;
  bool bowl = false;
  const char* portion = nullptr;
  const char* topping = nullptr;
  const char* picture = nullptr;
};
const std::vector<DishTemplate> kDishTemplates = {
    {0, "OX", {0}},
    {1, "MW", {1}, true},
    {2, "C", {2}, true},
    {3, "BF", {}, false, "BarbieFry_Delivery_0"},
    {4, "S", {}, false, nullptr, nullptr, "Sorrel_Delivery_0"},
    {5, "JFR", {}, false, "JerkFish_Delivery_0"},
    {6, "GF", {}, false, nullptr, nullptr, "GummyFish_Picker_0"},
    {7, "CS", {}, false, nullptr, nullptr, "CandyStick_Picker_0"},
    {8, "AK", {}, false, nullptr, nullptr, "Ackee_Picker_0"},
    {9, "CM", {}, false, nullptr, nullptr, "Cherriomayo_Picker_0"},
    {10, "OXBB", {0, 3}},
    {11, "OXJS", {0, 4}},
    {12, "OXR", {0, 5}},
    {13, "MWC", {1, 2}, true},
    {14, "MWFT", {1, 6}, true},
    {15, "MWR", {1, 5}, true},
    {16, "CFT", {2, 6}, true},
    {17, "CR", {2, 5}, true},
    {18, "RFT", {5, 6}, true},
    {19, "BFJS", {}, false, "BarbieFry_Delivery_0", "JerkSauce_OnBarbieFry_0"},
    {20, "SJFR", {}, false, "JerkFish_Delivery_0", "Sorrel_Delivery_0"},
    {21, "OXJSR", {0, 4, 5}},
    {22, "OXBBR", {0, 3, 5}},
    {23, "MWCFT", {1, 2, 6}, true},
    {24, "MWCR", {1, 2, 5}, true},
    {25, "MWFTR", {1, 5, 6}, true},
    {26, "CFTR", {2, 5, 6}, true},
    {27, "MWCFTR", {1, 2, 5, 6}, true},
    {28, "GZ", {}, false, nullptr, nullptr, "Gizzada"},
};
// The callout's bubble draws at order 2: a dish above it, a product in front.
constexpr int kCalloutDishOrder = 3;
constexpr int kCalloutProductOrder = 9;

// The picture of an ingredient's layer on a plate or in a bowl.
std::string LayerPicture(int ingredient, bool bowl) {
  switch (ingredient) {
    case K::Caribbean_Oxtail:
      return "Oxtail_Plating_0";
    case K::Caribbean_MannishWater:
      return "MannishWater_OnPlate_0";
    case K::Caribbean_Calloloo:
      return "Callaloo_OnPlate_0";
    case K::Caribbean_ButterBean:
      return "ButterBeans_OnPlate_0";
    case K::Caribbean_JerkSauce:
      return "JerkSauce_OnPlate_0";
    case K::Caribbean_Rice:
      return bowl ? "Rice_InBowl_0" : "Rice_OnPlate_0";
    default:
      return "FishTea_OnPlate_0";
  }
}

class KitchenBuilder : public street::KitchenBuilderBase<FestivalStreet> {
 public:
  using KitchenBuilderBase::KitchenBuilderBase;

  void Build() {
    // Callout rests by kind (the kitchen's serve names them): 0 candy sticks,
    // 1 appetizer plates, the sorrel and gummy fish, 4 main dishes, 5 bowls
    // and the other sweets.
    OpenKitchen("RVFCaribbeanKitchenManager", "FestivalStreet", kColors,
                {0.7f, 0.7f, 0.7f, 0.7f, kDishCalloutScale, kDishCalloutScale});
    Plates();
    Bowls();
    Pans();
    Trays();
    out_.roastFish = Appetizer({"Appliance_2", "roaster", "roasterPlates", "AppetizerPlate_1_", "JerkFishRoaster",
                                "JerkFish_Delivery_0", "Sorrel_Delivery_0", true},
                               out_.jerkFishPlates, /*topping=*/K::S, /*toppingIsProduct=*/true);
    out_.barbieFry = Appetizer({"Appliance_1", "fryer", "fryerPlates", "AppetizerPlate_0_", "BarbieFryer",
                                "BarbieFry_Delivery_0", "JerkSauce_OnBarbieFry_0", false},
                               out_.barbiePlates, K::Caribbean_JerkSauce, false);
    Sorrel();
    PlaceDustBin(kStationOrder);
  }

  // The truck's item templates (CustomerHandler::item), one per RVFProducts
  // id in id order: a plated dish with one layer per ingredient (the callout
  // paints them at the phase, and a plate is matched by their list), a barbie
  // or jerk-fish plate with its portion and topping, the sorrel and the
  // sweets as their picture.
  void ItemTemplates(CustomerHandler& handler) {
    GameObject* parent = Place("ItemTemplates", root_->transform(), {0, 0, 0});
    const Vector2 plate = L_.WorldSize("plates");
    const Vector2 piece = Scaled(plate, 0.7f);
    for (const DishTemplate& t : kDishTemplates) {
      GameObject* go = Local(t.name, parent->transform(), {0, 0, 0});
      auto* details = go->AddComponent<ProductDetails>();
      details->ID = t.id;
      details->ingredientsContains.assign(t.ingredients.begin(), t.ingredients.end());
      if (!t.ingredients.empty()) {
        Draw(go, A(t.bowl ? "CaribbeanBowl" : "CaribbeanPlate", plate), kCalloutDishOrder);
        int order = kCalloutDishOrder + 1;
        for (int ingredient : t.ingredients) {
          GameObject* layer = Local("Ingredient_" + std::to_string(ingredient), go->transform(), {0, 0, 0});
          Draw(layer, A(LayerPicture(ingredient, t.bowl), piece), order++);
          layer->AddComponent<IngredientDetails>()->ID = ingredient;
        }
      } else if (t.portion != nullptr) {
        Draw(go, A("AppetizerSlot", plate), kCalloutDishOrder);
        Draw(Local("Portion", go->transform(), {0, 0, 0}), A(t.portion, piece), kCalloutDishOrder + 1);
        if (t.topping != nullptr)
          Draw(Local("Topping", go->transform(), {0, 0, 0}), A(t.topping, Scaled(piece, 0.6f)), kCalloutDishOrder + 2);
      } else {
        Draw(go, A(t.picture, piece), kCalloutProductOrder);
      }
      go->SetActive(false);
      handler.item.emplace_back(go);
      out_.itemTemplates.push_back(go);
    }
  }

 private:
  // The main-dish plates: hidden until the plate stack lays one out, drawn
  // with the truck's plate when shown.
  void Plates() {
    const Vector2 size = Scaled(L_.WorldSize("plates"), 0.7f);
    const std::vector<stations::LayerSpec> layers = {
        {K::Caribbean_Oxtail, "MainDish", A("Oxtail_Plating_0", size), kOxtailOrder},
        {K::Caribbean_ButterBean, "AddOnDish_1", A("ButterBeans_OnPlate_0", size), kSideOrder},
        {K::Caribbean_JerkSauce, "AddOnDish_0", A("JerkSauce_OnPlate_0", size), kTopOrder},
        {K::Caribbean_Rice, "AddOnDish_2", A("Rice_OnPlate_0", size), kSideOrder}};
    const engine::SpritePtr plate = A("CaribbeanPlate", L_.WorldSize("plates"));
    const stations::DishPlateRow row =
        stations::DishPlates(root_->transform(), L_, 1.0f, A("CaribbeanPlatePlace", L_.WorldSize("plates")), layers,
                             kPlateOrder, {"plates", "MainDishPlates", "MainDishPlate_", 0});
    stations::HandPlates(out_, row);
    for (ProductManager* item : row.items) {
      GameObject* dish = item->gameObject();
      if (auto* r = dish->GetComponent<engine::SpriteRenderer>()) {
        r->set_sprite(plate);
        r->set_enabled(true);
      }
      dish->SetActive(false);
    }
    out_.plateChunkObj = Place("PlateChunk", root_->transform(), L_.World("plateStack"));
    Draw(out_.plateChunkObj, A("CaribbeanPlateStack", L_.WorldSize("plateStack")), kStationOrder);
    Touchable(out_.plateChunkObj, L_.WorldSize("plateStack"), nullptr);
  }

  // The bowls: locked until mannish water is on the menu, their bowl always
  // on show.
  void Bowls() {
    const Vector2 size = Scaled(L_.WorldSize("bowls"), 0.7f);
    const std::vector<stations::LayerSpec> layers = {
        {K::Caribbean_MannishWater, "MannishWater", A("MannishWater_OnPlate_0", size), kSideOrder},
        {K::Caribbean_Calloloo, "Callaloo", A("Callaloo_OnPlate_0", size), kSideOrder},
        {K::Caribbean_Rice, "Rice", A("Rice_OnPlate_0", size), kTopOrder},
        {K::Caribbean_FishTea, "FishTea", A("FishTea_OnPlate_0", size), kSideOrder}};
    const stations::DishPlateRow row =
        stations::DishPlates(root_->transform(), L_, 1.0f, A("CaribbeanBowlPlace", L_.WorldSize("bowls")), layers,
                             kPlateOrder, {"bowls", "Bowls", "SideDishPlate_", 4});
    const engine::SpritePtr bowl = A("CaribbeanBowl", L_.WorldSize("bowls"));
    for (size_t i = 0; i < row.slab.size(); ++i) {
      out_.sideTray.push_back(row.slab[i]->gameObject());
      out_.sideTrayLock.push_back(row.locks[i]);
      if (auto* r = row.items[i]->gameObject()->GetComponent<engine::SpriteRenderer>()) {
        r->set_sprite(bowl);
        r->set_enabled(true);
      }
    }
  }

  // The pans: all on show, locked until the kitchen puts them in use, each
  // with its No-Burn icon; a lid over every pan past the first.
  void Pans() {
    const std::vector<pans::PanGroup> groups = {{K::Caribbean_Oxtail, "Oxtail", "MainDishRaw_"}};
    const pans::PanRow row = pans::FryingPans(root_->transform(), L_, groups, static_cast<int>(L_.Count("pans")),
                                              pans::PanPictures(L_, groups, kStreet), kStreet);
    const Vector2 size = L_.WorldSize("pans");
    for (size_t j = 0; j < row.pans.size(); ++j) {
      GameObject* pan = row.pans[j]->gameObject();
      pan->SetActive(true);
      row.details[j]->isUnlocked = false;
      GameObject* noBurn = Local("NoBurn", pan->transform(), {0.35f * size.x, 0.35f * size.y, kOnStation});
      Draw(noBurn, A("NoBurn_Icon", Scaled(size, 0.3f)), stations::kLockOrder);
      noBurn->SetActive(false);
      out_.fryingPan.push_back(pan);
      if (j == 0) continue;
      GameObject* lid = Place(Level("PanLid", static_cast<int>(j)), row.parent, L_.World("pans", static_cast<int>(j)));
      Draw(lid, A("PanLid", size), stations::kLockOrder);
      out_.topLid.push_back(lid);
    }
    // The oxtail tray by phase: the kitchen prices and shows the phase's.
    for (int phase = 0; phase < kLevels; ++phase) {
      GameObject* raw = row.raw.size() > static_cast<size_t>(phase) ? row.raw[static_cast<size_t>(phase)] : nullptr;
      if (raw) out_.oxtailChunk.push_back(raw);
    }
  }

  // The ingredient and sweet trays, one per phase, each holding its picker.
  void Trays() {
    for (const TrayRow& row : kTrayRows) {
      const Vector2 size = L_.WorldSize(row.at);
      const Vector3 at = L_.World(row.at, row.index);
      for (int phase = 0; phase < kLevels; ++phase) {
        GameObject* tray = Place(std::string(row.word) + "Tray_" + std::to_string(phase), root_->transform(), at);
        Draw(tray, A("CaribbeanTray", size), kStationOrder - 1);
        GameObject* picker = Local(Level(row.picker, phase), tray->transform(), {0, 0, kOnStation});
        Draw(picker, A(Level(std::string(row.word) + "_Picker_", phase), Scaled(size, 0.8f)), kStationOrder);
        Touchable(picker, size, nullptr);
        if (row.sweet)
          picker->AddComponent<ProductDetails>()->ID = row.id;
        else
          picker->AddComponent<IngredientDetails>()->ID = row.id;
        tray->SetActive(false);
        (out_.*row.list).push_back(tray);
      }
    }
  }

  // The cooker "<name>" (a PotatoWedgesManager the touch starts) with its
  // cooking picture, effect, lamps and door, and its plate slots, each
  // holding the hidden portion "<portion><i>" and the portion's topping.
  GameObject* Appetizer(const AppetizerRow& row, std::vector<GameObject*>& slots, int toppingId,
                        bool toppingIsProduct) {
    const Vector2 size = L_.WorldSize(row.at);
    GameObject* station = Place(row.name, root_->transform(), L_.World(row.at));
    Draw(station, A(row.picture, size), kStationOrder);
    Touchable(station, size, nullptr);
    auto* cooker = station->AddComponent<PotatoWedgesManager>();
    GameObject* frying = Local(std::string(row.picture) + "Cooking", station->transform(), {0, 0, kOnStation});
    cooker->fryer = Draw(frying, A(std::string(row.picture) + "_Cooking", size), kStationOrder + 1);
    // The frying picture by phase, which the sprite binder fills from the
    // truck's art (one picture for every phase).
    for (int phase = 0; phase < kLevels; ++phase) {
      FryerImages images;
      images.fryerIdleSpriteName = row.picture;
      images.fryerFryingSpriteName = std::string(row.picture) + "_Cooking";
      cooker->fryerSprite.push_back(std::move(images));
    }
    cooker->fryerParticle =
        Effect(row.oven ? "RoastParticle" : "FryingParticle", station->transform(), {0, 0.3f * size.y, 0}, 0.3f);
    const Vector2 lamp{size.y * 0.16f, size.y * 0.16f};
    GameObject* red = Local("LightRed", station->transform(), {-0.4f * size.x, 0.42f * size.y, kOnStation});
    Draw(red, A("Fryer_LightRed", lamp), stations::kLockOrder);
    GameObject* green = Local("LightGreen", station->transform(), {0.4f * size.x, 0.42f * size.y, kOnStation});
    Draw(green, A("Fryer_LightGreen", lamp), stations::kLockOrder);
    red->SetActive(false);
    green->SetActive(false);
    cooker->redLight = red;
    cooker->greenLight = green;
    cooker->fryerRedLight = red;
    if (row.oven) {
      // The door is the roaster's front strip, drawn over the fish cooking
      // behind it, never beside it at the cooking picture's order.
      const Vector2 door{size.x, 0.3f * size.y};
      GameObject* open = Local("DoorOpen", station->transform(), {0, -0.35f * size.y, kOnStation});
      Draw(open, A("OvenDoorOpen", door), kStationOrder + 2);
      GameObject* closed = Local("DoorClosed", station->transform(), {0, -0.35f * size.y, kOnStation});
      Draw(closed, A("OvenDoorClosed", door), kStationOrder + 2);
      closed->SetActive(false);
      cooker->openedDoor = open;
      cooker->closedDoor = closed;
    }
    const Vector2 plate = L_.WorldSize(row.plates);
    for (int i = 0; i < L_.Count(row.plates); ++i) {
      GameObject* slot =
          Place(Level(std::string(row.portion) + "Slot", i), station->transform(), L_.World(row.plates, i));
      Draw(slot, A("AppetizerSlot", plate), kStationOrder);
      GameObject* portion = Local(Level(row.portion, i), slot->transform(), {0, 0.05f, kOnStation});
      Draw(portion, A(row.portionPicture, Scaled(plate, 0.8f)), kStationOrder + 1);
      Touchable(portion, plate, nullptr);
      portion->AddComponent<ProductManager>()->item = portion;
      GameObject* topping = Local("Topping", portion->transform(), {0.3f * plate.x, 0.1f * plate.y, kOnStation});
      Draw(topping, A(row.toppingPicture, Scaled(plate, 0.4f)), kStationOrder + 2);
      if (toppingIsProduct)
        topping->AddComponent<ProductDetails>()->ID = toppingId;
      else
        topping->AddComponent<IngredientDetails>()->ID = toppingId;
      topping->SetActive(false);
      portion->SetActive(false);
      slot->SetActive(false);
      slots.push_back(slot);
      // The cooker fills a slot's first child.
      cooker->potatoWedges.emplace_back(slot);
    }
    station->SetActive(false);
    return station;
  }

  void Sorrel() {
    const stations::MainDrinks drinks = stations::Drinks(root_->transform(), L_, kStreet, "sorrelCups");
    for (GameObject* cup : drinks.cups) {
      GameObject* machine = cup ? engine::ParentOf(cup) : nullptr;
      out_.juicerTapSpriteRenderer.push_back(machine ? machine->GetComponent<engine::SpriteRenderer>() : nullptr);
    }
  }
};

// What sets the truck's scene apart to the shared build.
const street::SceneDefinition<FestivalStreet> kScene(kStreet, kSceneName, "Sorrel_Delivery_0",
                                                     &FestivalStreet::refillSpecialItem, &AttachFestivalKitchen,
                                                     &RegisterFryingPanMethods);

}  // namespace

FestivalStreet BuildFestivalStreet(const Options& options) {
  FestivalStreet street = street::BuildStreet<KitchenBuilder>(kScene, options);
  AddJukeBoxButton(street);
  return street;
}

void RegisterFestivalStreetScene() {
  street::RegisterStreetScene(kScene, [] { BuildFestivalStreet(); });
}

}  // namespace festivalstreet
