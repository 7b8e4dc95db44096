// The sounds an item makes landing home, read from a street's rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/KitchenTestKit.h"
#include "gameplay/kitchen/shared/ArrivalSoundRows.h"
#include "gameplay/kitchen/shared/SharedKitchenFixture.h"

namespace sharedtest {
namespace {

using Is = streetkitchen::ArrivalKind::Is;
using streetkitchen::SoundDue;

// A street's rows: a dish sounds only dragged, a drink sounds twice, a
// dessert once, the toppings 10 to 13 only dragged.
constexpr streetkitchen::ArrivalSoundRow kRows[] = {
    {Is::Dish, -1, -1, SoundDue::Dragged, SoundState::SFX_PLATE_ON_WOOD},
    {Is::Product, 23, 23, SoundDue::Always, SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN},
    {Is::Product, 25, 25, SoundDue::Always, SoundState::SFX_SELECT_APPETIZER},
    {Is::Topping, 10, 13, SoundDue::Dragged, SoundState::SFX_PICK1},
};
// Another street's dish sounds while the plate's put-down sound is due.
constexpr streetkitchen::ArrivalSoundRow kPlateRows[] = {
    {Is::Dish, -1, -1, SoundDue::PlateSound, SoundState::SFX_ASIAN_PLATE_DROP},
};

// One landing, given by what the item is and the two conditions a row can wait for, with the
// sounds it should make over both tables together. An empty list means silence.
struct LandingCase {
  const char* what;
  streetkitchen::ArrivalKind kind;
  bool plateSound;
  bool dragged;
  std::vector<SoundState> heard;
};

class ArrivalSoundRowsTest : public SharedKitchenTest, public testing::WithParamInterface<LandingCase> {};

TEST_P(ArrivalSoundRowsTest, TheFirstRowNamingTheItemSoundsWhenDue) {
  const LandingCase& c = GetParam();
  kitchenkit::SoundRecorder sound;
  sound.Install(engine());
  // The same landing is played against both streets' tables, so a case also proves that the other
  // street's rows stay quiet. A dragged dish sounds from the first table, while the second waits
  // for the plate sound and adds nothing.
  streetkitchen::PlayArrivalRows(c.kind, c.plateSound, c.dragged, kRows);
  streetkitchen::PlayArrivalRows(c.kind, c.plateSound, c.dragged, kPlateRows);
  // This list must hold each sound used in the tables above, since a sound left out would never be
  // checked for playing by mistake.
  const std::vector<SoundState> all{SoundState::SFX_PLATE_ON_WOOD, SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
                                    SoundState::SFX_GLASS_RETURN,  SoundState::SFX_SELECT_APPETIZER,
                                    SoundState::SFX_PICK1,         SoundState::SFX_ASIAN_PLATE_DROP};
  for (SoundState s : all) {
    const bool expected = std::find(c.heard.begin(), c.heard.end(), s) != c.heard.end();
    // The count must be exactly one, so a sound played twice fails just like a missing one.
    EXPECT_EQ(sound.Count(s), expected ? 1 : 0) << static_cast<int>(s);
  }
}

// The cases sit on the edges of the rows. Topping 13 is the last inside 10 to 13 and 14 the first
// outside; product 24 falls between the rows for 23 and 25. The drink plays both sounds of its one
// row with neither condition set. Topping 11 stays silent although the plate sound is due, as its
// row waits for a drag.
INSTANTIATE_TEST_SUITE_P(
    Landings, ArrivalSoundRowsTest,
    testing::Values(LandingCase{"DraggedDish", {Is::Dish, -1}, false, true, {SoundState::SFX_PLATE_ON_WOOD}},
                    LandingCase{
                        "DishWithPlateSoundDue", {Is::Dish, -1}, true, false, {SoundState::SFX_ASIAN_PLATE_DROP}},
                    LandingCase{"DishNeitherDraggedNorDue", {Is::Dish, -1}, false, false, {}},
                    LandingCase{"Drink",
                                {Is::Product, 23},
                                false,
                                false,
                                {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN}},
                    LandingCase{"Dessert", {Is::Product, 25}, false, false, {SoundState::SFX_SELECT_APPETIZER}},
                    LandingCase{"ProductNoRowNames", {Is::Product, 24}, true, true, {}},
                    LandingCase{"DraggedToppingInRange", {Is::Topping, 13}, false, true, {SoundState::SFX_PICK1}},
                    LandingCase{"ToppingNotDragged", {Is::Topping, 11}, true, false, {}},
                    LandingCase{"ToppingOutOfRange", {Is::Topping, 14}, false, true, {}},
                    LandingCase{"Nothing", {Is::None, -1}, true, true, {}}),
    [](const testing::TestParamInfo<LandingCase>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace sharedtest
