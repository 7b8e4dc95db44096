// What the kitchen upgrade screen chooses for each street, street by
// street: the top level of each equipment and product row, the stations the
// street's automatic cooker works (kept out of the "!" while it runs), the
// gems its reminder asks for and whether the street has its own cooker
// icon. The figures were read off the screen before these choices moved
// into one table; a street that answers differently has lost a choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "KitchenScreenTestSupport.h"

namespace kitchentest {
namespace {

std::string Choices(UpgradeMenuState& screen, int street) {
  std::string out = "A:";
  for (int row = 0; row < 10; ++row) out += std::to_string(UpgradeMenuState::TopLevel(Kind::Appliance, street, row));
  out += " P:";
  for (int row = 0; row < 10; ++row) out += std::to_string(UpgradeMenuState::TopLevel(Kind::Product, street, row));
  out += " S:";
  for (int row : UpgradeMenuState::AutoCookerStationRows(street)) out += std::to_string(row) + ",";
  const std::optional<int> gems = UpgradeMenuState::AutoCookerReminderGems(street);
  out += " G:" + (gems ? std::to_string(*gems) : std::string("-"));
  const auto& icons = UpgradeMenuState::AutoCookerNotifyIconStreets();
  const bool listed = std::find(icons.begin(), icons.end(), street) != icons.end();
  out += std::string(" I:") + (screen.AutoCookerNotifyIcon(street) ? "1" : "0") + (listed ? "1" : "0");
  return out;
}

class StreetChoicesTest : public KitchenScreenTest {};

TEST_F(StreetChoicesTest, EveryStreetKeepsItsRowsCookerStationsAndReminder) {
  const char* const expected[] = {
      "A:2333233333 P:3333333333 S:1,5, G:15 I:11",    // 0
      "A:3333333333 P:3323333333 S: G:- I:00",         // 1
      "A:3333333333 P:3323333333 S:1,5,6, G:30 I:11",  // 2
      "A:2233333333 P:3323333333 S: G:- I:00",         // 3
      "A:3333333333 P:3323333333 S: G:- I:00",         // 4
      "A:3333333333 P:3323333333 S:1,5,6, G:30 I:11",  // 5
      "A:3333333333 P:2333333333 S:5, G:15 I:11",      // 6
      "A:3333333333 P:2333333333 S:1,5,7, G:27 I:11",  // 7
      "A:3333333333 P:3332333333 S: G:- I:00",         // 8
      "A:3323333333 P:3332333333 S:1,5,7, G:28 I:00",  // 9
      "A:3333323333 P:3333323333 S:3, G:28 I:00",      // 10
      "A:3333333333 P:3323333333 S: G:- I:00",         // 11
      "A:3333333333 P:3323333333 S:1, G:30 I:00",      // 12
      "A:3333333333 P:3333233333 S:1, G:30 I:00",      // 13
      "A:3333333333 P:3323333333 S:1,5,6, G:30 I:11",  // 14
      "A:3333333333 P:2333333333 S:5, G:15 I:11",      // 15
      "A:3333333333 P:2333333333 S:1,5,6, G:40 I:11",  // 16
      "A:3333333333 P:2333333333 S: G:- I:00",         // 17
      "A:3333232333 P:3323333333 S: G:- I:00",         // 18
      "A:3333333333 P:3332333333 S: G:- I:00",         // 19
      "A:3333333333 P:3323333333 S: G:- I:00",         // 20
      "A:3333333333 P:3333333333 S: G:- I:00",         // 21
      "A:3333333333 P:3333333333 S: G:- I:00",         // 22
      "A:3333333333 P:3333333333 S: G:- I:00",         // 23
  };
  for (int street = 0; street < static_cast<int>(std::size(expected)); ++street)
    EXPECT_EQ(Choices(*screen, street), expected[street]) << "street " << street;
}

}  // namespace
}  // namespace kitchentest
