// Which dishes a touch may lift off a street's plate and tray places.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "gameplay/kitchen/kit/KitchenScene.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/shared/PlaceLift.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"

namespace sharedtest {
namespace {

class PlaceLiftTest : public SharedKitchenTest {};

struct LiftCase {
  const char* what;
  int placeId;     // the place's PlateDetails.ID; -2: a holder without one
  bool shown;      // the dish object is shown
  bool pictureOn;  // its picture is drawn
  bool liftable;
};

class CanLiftFromPlaceTest : public PlaceLiftTest, public testing::WithParamInterface<LiftCase> {};

// Plates 0 to 3 and trays 4 and 5, as the barbecue and ramen streets have
// them. An emptied plate keeps its dish object shown with its picture off:
// lifting it would hand the player an empty plate.
TEST_P(CanLiftFromPlaceTest, APlatesDishOnlyWhileDrawnATraysWhileShown) {
  const LiftCase& c = GetParam();
  engine::GameObject* place = scene.Object("Place");
  if (c.placeId != -2) place->AddComponent<PlateDetails>()->ID = c.placeId;
  engine::GameObject* dish = scene.Object("Item", {}, place);
  kitchenkit::Drawn(dish, "dish")->set_enabled(c.pictureOn);
  dish->SetActive(c.shown);
  EXPECT_EQ(streetkitchen::CanLiftFromPlace(dish, {0, 3}, {4, 5}), c.liftable);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CanLiftFromPlaceTest,
    testing::Values(LiftCase{"DrawnPlate", 2, true, true, true}, LiftCase{"EmptiedPlate", 0, true, false, false},
                    LiftCase{"HiddenPlate", 3, false, true, false}, LiftCase{"ShownTray", 5, true, false, true},
                    LiftCase{"HiddenTray", 4, false, true, false}, LiftCase{"OtherPlace", 6, true, true, false},
                    LiftCase{"NoPlaceRecord", -2, true, true, false}),
    [](const testing::TestParamInfo<LiftCase>& p) { return std::string(p.param.what); });

TEST_F(PlaceLiftTest, AMissingDishIsNotLiftable) {
  EXPECT_FALSE(streetkitchen::CanLiftFromPlace(nullptr, {0, 3}, {4, 5}));
}

}  // namespace
}  // namespace sharedtest
