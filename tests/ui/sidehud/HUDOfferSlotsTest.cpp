// The offers' slots of the maps' HUD on each of its shapes: which shape a
// window's room gives, every slot inside that room, clear of every other slot
// and of the HUD's own band (the level bar and the counters), and a part kept
// in a slot (an icon, a tag riding on it) placed at its slot's corner
// whichever corner anchors the slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDOfferSlots.h"

namespace {

// A rect in the HUD's room: x from its left edge, y down from its top.
struct Box {
  float left, top, right, bottom;
};

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Str(const Box& b) {
  return "(" + std::to_string(b.left) + "," + std::to_string(b.top) + " to " + std::to_string(b.right) + "," +
         std::to_string(b.bottom) + ")";
}

// The slot's box in a room of that size, from its anchor and corner.
Box SlotBox(HUDOfferSlot slot, HUDShape shape, engine::Vector2 room) {
  const HUDOfferPlace p = HUDOfferPlaceOf(slot, shape);
  const float x = p.anchor.x * room.x + p.at.x - p.anchor.x * kHUDOfferSlotSize.x;
  // Anchors count up from the bottom; the box counts down from the top.
  const float yUp = p.anchor.y * room.y + p.at.y + (1 - p.anchor.y) * kHUDOfferSlotSize.y;
  return {x, room.y - yUp, x + kHUDOfferSlotSize.x, room.y - yUp + kHUDOfferSlotSize.y};
}

struct Room {
  const char* window;
  engine::Vector2 units;  // the HUD canvas's room at that window
  HUDShape shape;
  std::vector<Box> band;  // the HUD's own parts on that shape: level bar, coins, gems, quests' icon
};

// The rooms the HUD is drawn in at the desktop, portrait and small landscape
// windows and the phone's short landscape (at 0.92 at the least), with the
// HUD's own parts' boxes there.
const Room kRooms[] = {
    {"1280x720", {1280, 720}, HUDShape::Wide, {{28, 16, 374, 89}, {750, 20, 997, 76}, {1010, 20, 1257, 76}}},
    {"600x800",
     {652, 870},
     HUDShape::Tall,
     {{28, 16, 374, 89}, {392, 12, 639, 68}, {392, 72, 639, 128}, {548, 136, 628, 207}}},
    {"800x600",
     {870, 652},
     HUDShape::Short,
     {{4, 4, 258, 62}, {544, 4, 705, 40}, {707, 4, 868, 40}, {789, 62, 869, 133}}},
    // A phone's short landscape: the short band, too low for the other
    // shapes' second rows (the tall one's foot row would stand in the band);
    // its offers' row ends at the quests' icon.
    {"700x320",
     {761, 348},
     HUDShape::Low,
     {{4, 4, 258, 62}, {435, 4, 596, 40}, {598, 4, 759, 40}, {680, 62, 760, 133}}},
};

TEST(HUDOfferSlots, EachWindowsRoomGivesItsShape) {
  for (const Room& room : kRooms) EXPECT_EQ(HUDShapeFor(room.units), room.shape) << room.window;
  // A room that could be had from no scaler keeps the desktop's shape.
  EXPECT_EQ(HUDShapeFor({0, 0}), HUDShape::Wide);
  // Too narrow for the short band's three offers between its ends.
  EXPECT_EQ(HUDShapeFor({850, 652}), HUDShape::Tall);
}

TEST(HUDOfferSlots, EverySlotLiesInsideTheRoomClearOfTheOthersAndOfTheHudsOwnParts) {
  for (const Room& room : kRooms) {
    SCOPED_TRACE(room.window);
    std::vector<Box> slots;
    for (int i = 0; i < kHUDOfferSlotCount; ++i) {
      const auto slot = static_cast<HUDOfferSlot>(i);
      const Box b = SlotBox(slot, room.shape, room.units);
      EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= room.units.x && b.bottom <= room.units.y)
          << "slot " << i << " " << Str(b) << " leaves the room";
      for (size_t j = 0; j < slots.size(); ++j)
        EXPECT_FALSE(Overlap(b, slots[j])) << "slot " << i << " " << Str(b) << " overlaps slot " << j;
      for (const Box& part : room.band)
        EXPECT_FALSE(Overlap(b, part)) << "slot " << i << " " << Str(b) << " covers the HUD's part " << Str(part);
      slots.push_back(b);
    }
  }
}

class HUDOfferSlotKeeperTest : public testing_support::EngineTest {};

// A part keeps its place from the slot's top-left corner on every shape,
// where the desktop anchors the seasonal slot at the HUD's top-right corner
// and the tall shape the same slot at its bottom-left.
TEST_F(HUDOfferSlotKeeperTest, APartKeepsItsPlaceFromItsSlotsCornerOnEveryShape) {
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  hud->AddComponent<engine::ui::RectTransform>()->set_sizeDelta({652, 870});
  engine::GameObject* tag = engine::GameObject::Create("Tag", hud->transform());
  engine::ui::RectTransform* rect = tag->AddComponent<engine::ui::RectTransform>();
  rect->set_sizeDelta({46, 18});
  HUDOfferSlotKeeper* keeper = KeepInHUDOfferSlot(tag, HUDOfferSlot::Seasonal, {48, -40});
  ASSERT_NE(keeper, nullptr);
  const struct {
    HUDShape shape;
    engine::Vector2 anchor, at;
  } cases[] = {
      // Right-anchored: the tag's right edge 48 + 46 units right of the
      // slot's left edge (94 left of its corner at -440).
      {HUDShape::Wide, {1, 1}, {-440 - 94 + 48 + 46, -130}},
      // Bottom-left: the tag's bottom edge 40 + 18 under the slot's top (58 over its foot).
      {HUDShape::Tall, {0, 0}, {6 + 48, 118 + 58 - 40 - 18}},
      {HUDShape::Short, {0, 1}, {259 + 2 * 94 + 48, -4 - 40}},
      // The fifth of the row under the low band.
      {HUDShape::Low, {0, 1}, {6 + 4 * 94 + 48, -62 - 40}},
  };
  for (const auto& c : cases) {
    keeper->Place(c.shape);
    SCOPED_TRACE(static_cast<int>(c.shape));
    EXPECT_EQ(rect->anchorMin(), c.anchor);
    EXPECT_EQ(rect->pivot(), c.anchor);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.at.x);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.at.y);
  }
}

}  // namespace
