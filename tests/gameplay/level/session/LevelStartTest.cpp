// A shipped pasta street level through the reader, the customer table and
// the session together: the star targets derived from the level's TARGET,
// the dessert customers drawn from the engine's seeded source, and the
// customers to come the session shows.

#include <vector>

#include "SessionTestSupport.h"
#include "engine/storage/Paths.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/handler/CustomerService.h"
#include "gameplay/level/session/LevelRandom.h"
#include "support/TempFolder.h"

namespace {

using session_test::SessionTest;

class LevelStartTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    engine::Paths::set_persistentDataPath(data_.path());                             // no downloaded copy
    engine().SetService<contracts::Customers>(std::make_shared<CustomerService>());  // the real table serves it
    CustomerHandler::ResetForTests();
    handler = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
  }
  void TearDown() override {
    engine_.reset();
    CustomerHandler::ResetForTests();
    engine::Paths::ResetForTests();
    SessionTest::TearDown();
  }
  // Reads pasta street level n and builds its table with the source seeded.
  void Build(int n, int seed) {
    Global::cityID = 0;
    Global::levelNumber = n;
    ASSERT_TRUE(LevelData::ReadFromFile());
    LevelRandom::InitState(seed);
    handler->StartLevel();
  }
  std::vector<int> DessertCustomers() const {
    std::vector<int> ids;
    for (const auto& record : handler->customerDetails)
      if (record->isOrderedSpecialItem) ids.push_back(record->id);
    return ids;
  }

  testing_support::TempFolder data_{"levelstart-data"};
  CustomerHandler* handler = nullptr;
};

TEST_F(LevelStartTest, TheFirstLevelsTargetGivesTheStarTargetsOfThePastaStreet) {
  Build(1, 1);
  ASSERT_EQ(LevelData::lastLevelKey(), "Level1");
  const int target = LevelData::levelTarget[0];
  const int t = target * 100 / 65;
  EXPECT_EQ(LevelData::levelTarget[1], t * 80 / 100);
  EXPECT_EQ(LevelData::levelTarget[2], t / 10 * 10) << "rounded down to ten on the pasta street";
  EXPECT_EQ(static_cast<int>(handler->customerDetails.size()), LevelData::maxCustomer);

  // The scene has no counter places, so nobody comes: all are still to come.
  StartLevel();
  EXPECT_EQ(manager->totalCustomerRemainingLabel->text(), std::to_string(LevelData::maxCustomer));
  EXPECT_TRUE(GameManager::canGoInside);
}

TEST_F(LevelStartTest, DessertCustomersFollowTheSeedAndTheLevelsSize) {
  Global::set_IsSpecialItem_2_Unlocked(1);
  Build(40, 7);
  const std::vector<int> first = DessertCustomers();
  const int n = static_cast<int>(handler->customerDetails.size());
  ASSERT_GE(n, 10);
  const int few = 25 * n / 100, many = 35 * n / 100;
  EXPECT_TRUE(static_cast<int>(first.size()) == few || static_cast<int>(first.size()) == many) << first.size();
  EXPECT_EQ(Global::noOfCheeseCakeOrderedInALevel, static_cast<int>(first.size()));
  for (const auto& record : handler->customerDetails) {
    if (record->isOrderedSpecialItem) {
      EXPECT_EQ(record->specialItemID, 11) << "only the cheesecake is unlocked";
    }
  }

  Build(40, 7);
  EXPECT_EQ(DessertCustomers(), first) << "the same seed draws the same customers";
}

}  // namespace
