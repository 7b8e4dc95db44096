// Which bought appliance times each street's pan slots: slot by slot, the
// appliance entry whose preparation time the slot cooks for.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "PanTestFixture.h"

namespace pantest {
namespace {

// The entry timing slots 0 to 13 of each street, as the streets cooked
// before the choice became a table; -1: the slot does not cook on a timer.
const std::map<int, std::vector<int>> kSlotEntries = {
    {0, {1, 1, 1, 1, 5, 5, 5, 5, 1, 1, 1, 1, 1, 1}},  {1, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {2, {1, 1, 1, 1, 5, 5, 5, 5, 6, 6, 6, 6, 1, 1}},  {4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {5, {3, 3, 3, 3, 4, 4, 4, 4, 6, 6, 6, 6, 3, 3}},  {6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {7, {1, 1, 1, 1, 5, 5, 5, 5, 7, 7, 7, 7, 1, 1}},  {11, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {12, {0, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0}}, {13, {0, 0, 0, 1, 1, 1, 7, 7, 7, 10, 10, 10, 0, 0}},
    {14, {1, 1, 1, 1, 5, 5, 5, 5, 6, 6, 6, 6, 1, 1}}, {15, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {18, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}}, {20, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
};

constexpr int kSlots = 14;
constexpr int kEntries = 12;
// Entry e cooks for this many seconds, so a slot's time names its entry.
constexpr int kSecondsOfEntry = 100;

class StreetPanEntriesTest : public PanTest {};

TEST_F(StreetPanEntriesTest, EachSlotCooksForItsStreetsOwnAppliance) {
  // The 21 streets and the three unused ids; the festival truck times its
  // grill from the festival's own tables.
  for (int street = 0; street <= 23; ++street) {
    Global::cityID = street;
    for (int entry = 0; entry < kEntries; ++entry) upgrades->SetAppliance(street, entry, 0, {kSecondsOfEntry + entry});
    const auto row = kSlotEntries.find(street);
    for (int id = 0; id < kSlots; ++id) {
      SCOPED_TRACE("street " + std::to_string(street) + " slot " + std::to_string(id));
      const int entry = row == kSlotEntries.end() ? -1 : row->second[static_cast<size_t>(id)];
      EXPECT_EQ(MakePan(id)->PreparationTime(), entry < 0 ? 0.0f : static_cast<float>(kSecondsOfEntry + entry));
    }
  }
}

}  // namespace
}  // namespace pantest
