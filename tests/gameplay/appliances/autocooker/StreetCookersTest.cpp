// Which streets have an auto-cooker and which bought flag switches each one on.

#include <gtest/gtest.h>

#include <set>

#include "AutoCookerTestFixture.h"

namespace cookertest {
namespace {

// Checks which street ids report an auto-cooker as the six bought flags are switched. kCookerFlags
// pairs each cooker street with its setter, SetAll switches them together, and EnabledStreets
// collects the ids that answer yes, so the test compares whole sets instead of single streets.
struct CookerFlag {
  int street;
  void (*set)(const bool&);
};

// Ids of the 21 streets, the three unused ones and the festival truck.
constexpr int kLastStreet = 24;

const CookerFlag kCookerFlags[] = {
    {AutoCookerManager::kPastaStreet, &Global::set_isAutoCookerEnabledForPasta},
    {AutoCookerManager::kTexMexStreet, &Global::set_isAutoCookerEnabledForMaxicon},
    {AutoCookerManager::kOrientalStreet, &Global::set_isAutoCookerEnabledForAsian},
    {AutoCookerManager::kBreakfastStreet, &Global::set_isAutoCookerEnabledForBreakfast},
    {AutoCookerManager::kAlpineStreet, &Global::set_isAutoCookerEnabledForAlpine},
    {AutoCookerManager::kSpaceStreet, &Global::set_isAutoCookerEnabledForSpaceStreet},
};

class StreetCookersTest : public AutoCookerTest {
 protected:
  void SetAll(bool on) {
    for (const CookerFlag& f : kCookerFlags) f.set(on);
  }
  std::set<int> EnabledStreets() {
    std::set<int> streets;
    // Asks every id up to and including 24, so a street without a cooker that answers yes also
    // fails the comparison.
    for (int street = 0; street <= kLastStreet; ++street)
      if (AutoCookerManager::IsEnabledForStreet(street)) streets.insert(street);
    return streets;
  }
};

TEST_F(StreetCookersTest, OnlyTheSixCookerStreetsRunOneAndEachOnItsOwnFlag) {
  SetAll(true);
  EXPECT_EQ(EnabledStreets(), (std::set<int>{0, 2, 5, 7, 12, 14}));
  for (const CookerFlag& f : kCookerFlags) {
    SCOPED_TRACE(f.street);
    // Back on first, because the previous pass left its own flag off. Clearing the entry for
    // street 5 must then leave {0, 2, 7, 12, 14}.
    SetAll(true);
    f.set(false);
    std::set<int> expected{0, 2, 5, 7, 12, 14};
    expected.erase(f.street);
    EXPECT_EQ(EnabledStreets(), expected);
  }
  SetAll(false);
  EXPECT_TRUE(EnabledStreets().empty());
}

}  // namespace
}  // namespace cookertest
