#pragma once
// The space-street kitchen's touch tests: the small kitchen of
// SpaceStreetKitchenFixture.h opened with every station in use.
//
//   class ReleaseTest : public spacestreettouchtest::SpaceStreetTouchTest {};
//   TEST_F(ReleaseTest, ...) {
//     Open();                                  // started, every station in use
//     DragDrop(At(CookedOn(0, kSteak)), At(Place(0)));
//   }
//
// Open() plays every appliance at level 3 (four plate slots, the twelve pans,
// three warmer places, dispensers and kabab plates; the plate stack is
// "PlateChunk_3" and a new plate is worth 3), every ingredient and product at
// level 0, every optional item unlocked with eight churros in stock, play
// accepted (GameManager::canGoInside) and the held item riding on the
// pointer (offsetY 0), so a drop lands where the test points. The churros
// stand is moved to (-6.5, -1.5), clear of the rice, and the warmer places
// carry their StorageDetails. Customers sit at places 3 and 4 ("Customer4"
// at x 3, "Customer5" at x 5, y 3.5), clear of the food warmer.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/DishTemplates.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenFixture.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace spacestreettouchtest {

using K = SpaceStreetKitchenManager;
// The grilled dishes by their ingredient entry.
inline constexpr int kSteak = K::kStarSteakEntry;
inline constexpr int kCrab = K::kGrilledSpaceCrabEntry;
inline constexpr int kBurrito = K::kAstroBurritoEntry;
// The first pan of each grill.
inline constexpr int kFirstPan[] = {0, 4, 8};

class SpaceStreetTouchTest : public spacestreettest::SpaceStreetKitchenTest {
 public:
  using SpaceStreetKitchenTest::kitchen;
  // What the tests' case tables read off the kitchen.
  using SpaceStreetKitchenTest::ChurrosPiece;
  using SpaceStreetKitchenTest::Cup;
  using SpaceStreetKitchenTest::KababPlate;
  using SpaceStreetKitchenTest::KababPortion;
  using SpaceStreetKitchenTest::Layer;
  using SpaceStreetKitchenTest::Machine;
  using SpaceStreetKitchenTest::Pan;
  using SpaceStreetKitchenTest::PanDetails;
  using SpaceStreetKitchenTest::PanFood;
  using SpaceStreetKitchenTest::Place;
  using SpaceStreetKitchenTest::PlateItem;
  using SpaceStreetKitchenTest::PlateRecord;
  using SpaceStreetKitchenTest::StorageFood;
  using SpaceStreetKitchenTest::tray;

  void Open(const std::function<void(K&)>& beforeStart = {}) {
    for (int entry = K::kPlateSlotsEntry; entry <= K::kKababPlatesEntry; ++entry) ApplianceRow(entry).upgradeLevel = 3;
    UnlockEverything();
    ChurrosInStock(8);
    GameManager::canGoInside = true;
    Start([&](K& k) {
      tray->transform()->parent()->set_position({-6.5f, -1.5f, 0});
      for (const auto& place : k.storage) place->gameObject()->AddComponent<StorageDetails>();
      if (beforeStart) beforeStart(k);
    });
    kitchen->offsetY = 0;
    // The street's dishes, which the plates' contents are matched against.
    for (const DishTemplates::Template& t : DishTemplates::ForStreet(K::kStreet))
      handler->item.push_back(DishTemplates::CreateTemplateObject(t.productId, handler->transform()));
    for (const auto& slot : kitchen->slab) {
      slot->set_localScale({kitchen->platesOrignalScale, kitchen->platesOrignalScale, 1});
      auto* details = slot->GetComponent<PlateDetails>();
      details->isUnlocked = true;
      details->isEmpty = true;
    }
    for (int i = 0; i < kPans; ++i) {
      Pan(i)->SetActive(true);
      PanDetails(i)->isUnlocked = true;
    }
  }

  // The cooked (or, with `burnt`, burnt) dish of ingredient entry `entry`
  // lying on pan `pan`, as its cooking leaves it.
  engine::GameObject* CookedOn(int pan, int entry, bool burnt = false) {
    static const char* names[] = {"StarSteak", "GrilledSpaceCrab", "AstroBurrito"};
    engine::GameObject* food = PanFood(pan);
    food->set_name(std::string(names[entry]) + (burnt ? "_Burnt" : ""));
    food->SetActive(true);
    food->GetComponent<IngredientDetails>()->ID = burnt ? -1 : K::kStarSteakId + entry;
    Picture(food, std::string("cooked") + names[entry]);
    PanDetails(pan)->isEmpty = false;
    return food;
  }

  // A cooked dish of entry `entry` kept on warmer place `place`, its place closed.
  engine::GameObject* KeptOn(int place, int entry) {
    static const char* names[] = {"StarSteak", "GrilledSpaceCrab", "AstroBurrito"};
    engine::GameObject* kept = StorageFood(place);
    kept->set_name(names[entry]);
    kept->SetActive(true);
    kept->GetComponent<IngredientDetails>()->ID = K::kStarSteakId + entry;
    Picture(kept, "kept");
    Storage(place)->GetComponent<engine::BoxCollider>()->set_enabled(false);
    return kept;
  }

  // The object's own renderer shows `name`.
  static void Picture(engine::GameObject* go, const std::string& name) {
    go->GetComponent<engine::SpriteRenderer>()->set_sprite(Sprite(name));
  }

  engine::GameObject* Storage(int place) const { return kitchen->storage.at(static_cast<size_t>(place))->gameObject(); }
  // A topping's source at level 0: 0 rance sauce, 1 space salad, 2 white rice.
  engine::GameObject* Topping(int topping) const {
    const std::vector<engine::Ref<engine::GameObject>>* sources[] = {&kitchen->ranceSauce, &kitchen->spaceSalad,
                                                                     &kitchen->whiteRiceWithChopstick};
    return (*sources[topping])[0].get();
  }
  // The plate stack's piece at the plate level played.
  engine::GameObject* PlateStack() const { return kitchen->spacePlateChunk[3].obj[0].get(); }
  // The raw tray of a grill at ingredient level 0.
  engine::GameObject* RawTray(int entry) const {
    const std::vector<IngredientChunk1>* trays[] = {&kitchen->starSteakChunk, &kitchen->GrilledSpaceCrabChunk,
                                                    &kitchen->astroBurritoChunk};
    return (*trays[entry])[0].obj[0].get();
  }

  // A plate laid on slot `i` holding the shown layers of `ids`, matched as
  // dish `productId` (-1: none yet).
  void LaidWith(int i, const std::vector<int>& ids, int productId = -1) {
    ProductManager* record = PlateRecord(i);
    Place(i)->GetComponent<PlateDetails>()->isEmpty = false;
    record->canPutIngredients = true;
    record->ingredientIDs = ids;
    record->productID = productId;
    record->productPrice = 10;
    Picture(PlateItem(i), "laidPlate");
    const std::pair<const char*, int> layers[] = {{"Ss", K::kStarSteakId},    {"Gsc", K::kGrilledSpaceCrabId},
                                                  {"Ab", K::kAstroBurritoId}, {"Rs", K::kRanceSauceId},
                                                  {"Sal", K::kSpaceSaladId},  {"Wr", K::kWhiteRiceId}};
    for (const auto& [name, id] : layers) Layer(i, name)->SetActive(std::find(ids.begin(), ids.end(), id) != ids.end());
  }

  // A place where nothing lies.
  static constexpr engine::Vector3 kNowhere{-7.5f, -1.5f, 0};
};

}  // namespace spacestreettouchtest
