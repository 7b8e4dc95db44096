// A held cooked item kept on a food-warmer place: the place's piece shows
// it, the station it came from (a pan, another warmer place, the
// auto-cooker) is freed, and the hold ends; a drop and the end of a flight
// home differ only where the item is left and in the sound.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"
#include "gameplay/kitchen/shared/WarmerKeep.h"

namespace sharedtest {
namespace {

using engine::GameObject;
using engine::Vector3;

// The fields the step reads of a street kitchen.
struct WarmerKitchen {
  engine::Ref<GameObject> selectedObject;
  bool doScale = false;
  float scaleX = 0.7f;
  float scaleY = 0.7f;
  Vector3 itemPos{9, 9, 0};
};

constexpr streetkitchen::PanItem kSteak{"ChickenSteak_Cooked", "ChickenSteak_Burnt", 1, 12, 2};

enum class From { Pan, WarmerPlace, AutoCooker };

class WarmerKeepTest : public SharedKitchenTest {
 protected:
  // A warmer place "Storage 1" with its piece, and the held item at `from`.
  void Build(From from) {
    place = scene.Touchable("Storage 1", {0, 0, 0});
    piece = scene.Object("Cooked Ingredients", {}, place);
    piece->AddComponent<engine::SpriteRenderer>();
    piece->AddComponent<IngredientDetails>()->ID = -1;

    GameObject* station = nullptr;
    if (from == From::Pan) {
      station = scene.Object("Pan 0", {4, 0, 0});
      pan = station->AddComponent<FryingPanDetails>();
      pan->isEmpty = false;
    } else if (from == From::WarmerPlace) {
      station = scene.Touchable("Storage 2", {4, 0, 0});
      station->GetComponent<engine::BoxCollider>()->set_enabled(false);
    } else {
      GameObject* cooker = scene.Object("AutoCooker", {4, 0, 0});
      cooker->AddComponent<AutoCookerManager>();
      station = scene.Object("AutoPan", {}, cooker);
    }
    held = scene.Object(kSteak.cooked, {5, 1, 0}, station);
    held->AddComponent<engine::SpriteRenderer>()->set_sprite(picture);
    held->AddComponent<IngredientDetails>()->ID = kSteak.id;
    k.selectedObject = held;
  }

  bool Keep(bool arrival, bool autoCookerOn = false) {
    streetkitchen::WarmerKeep how{.street = 2,
                                  .sound = SoundState::SFX_MEX_COSTER,
                                  .autoCookerOn = autoCookerOn,
                                  .placePiece = [this](GameObject* p) { namesSeenByTheStreet.push_back(p->name()); }};
    return streetkitchen::KeepOnWarmer(k, place, kSteak, arrival, how);
  }

  WarmerKitchen k;
  engine::SpritePtr picture = engine::Sprite::Placeholder("ChickenSteak_Cooked_2");
  GameObject* place = nullptr;
  GameObject* piece = nullptr;
  GameObject* held = nullptr;
  FryingPanDetails* pan = nullptr;
  std::vector<std::string> namesSeenByTheStreet;
};

TEST_F(WarmerKeepTest, ThePlacesPieceShowsTheItemAndTheHoldEnds) {
  Build(From::Pan);
  ASSERT_TRUE(Keep(/*arrival=*/false));

  EXPECT_FALSE(place->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(piece->activeSelf());
  EXPECT_EQ(piece->name(), kSteak.cooked);
  const auto* record = piece->GetComponent<IngredientDetails>();
  EXPECT_EQ(record->ID, kSteak.id);
  EXPECT_EQ(record->XP, Ingredients::XPFor(kSteak.id));
  EXPECT_EQ(piece->GetComponent<engine::SpriteRenderer>()->sprite(), picture);
  // The street shapes the piece once, while it still has its place's name.
  EXPECT_EQ(namesSeenByTheStreet, std::vector<std::string>{"Cooked Ingredients"});

  EXPECT_TRUE(pan->isEmpty);
  EXPECT_FALSE(held->activeSelf());
  EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  EXPECT_EQ(held->transform()->position(), k.itemPos);
  EXPECT_FALSE(k.selectedObject);
  EXPECT_TRUE(k.doScale);
}

TEST_F(WarmerKeepTest, TheStationTheItemCameFromIsFreed) {
  struct Case {
    From from;
    bool arrival;
    bool leftAtItemPos;  // else where the flight left it
  };
  const std::vector<Case> cases{
      {From::WarmerPlace, false, true},
      {From::WarmerPlace, true, true},
      {From::AutoCooker, false, true},
      // Home from the auto-cooker: the item stays on its pan for the next one.
      {From::AutoCooker, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(c.from) << ", arrival " << c.arrival);
    Build(c.from);
    const Vector3 before = held->transform()->position();
    GameObject* station = engine::ParentOf(held);
    ASSERT_TRUE(Keep(c.arrival, /*autoCookerOn=*/true));
    if (c.from == From::WarmerPlace) {
      // The other place takes a new item: its collider on, its piece cleared.
      EXPECT_TRUE(station->GetComponent<engine::BoxCollider>()->enabled());
      EXPECT_EQ(held->name(), "Cooked Ingredients");
      EXPECT_EQ(held->GetComponent<IngredientDetails>()->ID, -1);
    }
    EXPECT_EQ(held->transform()->position(), c.leftAtItemPos ? k.itemPos : before);
    EXPECT_FALSE(held->activeSelf());
    EXPECT_EQ(piece->name(), kSteak.cooked);
    EXPECT_FALSE(k.selectedObject);
    engine::DestroyImmediate(place);
    engine::DestroyImmediate(engine::ParentOf(station) != nullptr ? engine::ParentOf(station) : station);
    namesSeenByTheStreet.clear();
  }
}

TEST_F(WarmerKeepTest, APlaceWithoutAPieceOrAnEmptyHandChangesNothing) {
  Build(From::Pan);
  engine::DestroyImmediate(piece);
  EXPECT_FALSE(Keep(false));
  EXPECT_TRUE(place->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(k.selectedObject.get(), held);
  EXPECT_FALSE(pan->isEmpty);

  piece = scene.Object("Cooked Ingredients", {}, place);
  k.selectedObject = nullptr;
  EXPECT_FALSE(Keep(false));
  EXPECT_TRUE(place->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(held->activeSelf());
  EXPECT_TRUE(namesSeenByTheStreet.empty());
}

}  // namespace
}  // namespace sharedtest
