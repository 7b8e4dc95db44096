// The flush loop and its failures: a property Firebase refuses is kept and
// tried again, and never keeps the others, or the next passes, from going.
// Float texts are the same in every culture.

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/analytics/properties/PropertiesTestSupport.h"

namespace properties_test {
namespace {

class PropertyFlushTest : public PropertiesTest {
 protected:
  // Parks three properties, the middle one of which Firebase will refuse.
  void ParkAroundAFailingOne() {
    PropertiesManager& manager = *PropertiesManager::GetInstance();
    manager.SetPlayerTotalRevenue(3.0f);  // row 1
    manager.SetPlayerMaxAge(9);           // row 5, refused
    manager.SettotaWonLevel(17);          // row 32
    failing.insert("player_max_age");
  }
};

TEST_F(PropertyFlushTest, ARefusedPropertyIsKeptAndTheRestAreSent) {
  engine::LogCapture log;
  ParkAroundAFailingOne();
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(sent, (std::vector<Sent>{{"player_total_revenue", "3"}, {"TotalLevelsWon", "17"}}));
  ASSERT_TRUE(Stored("player_max_age").has_value()) << "the refused value was lost";
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("player_max_age"), int32_t{9}));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"player_max_age\" could not be sent"));

  // Still refused: kept, and the warning is not repeated every pass.
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  failing.clear();
  properties().CheckAllThePropertiesIfStored();
  EXPECT_EQ(SentFor("player_max_age"), std::vector<std::string>{"9"});
  EXPECT_FALSE(Stored("player_max_age").has_value());
}

TEST_F(PropertyFlushTest, ASetterFirebaseRefusesReturnsAndKeepsTheValue) {
  GoOnline();
  failing.insert("player_total_sessions");
  PropertiesManager::GetInstance()->SetPlayerTotalSessions(4);
  ASSERT_TRUE(Stored("player_total_sessions").has_value());
  EXPECT_TRUE(engine::SamePreferenceValue(*Stored("player_total_sessions"), int32_t{4}));
}

TEST_F(PropertyFlushTest, TheLoopWaitsFiveSecondsThenFlushesEveryTenWhileOnline) {
  PropertiesManager* manager = PropertiesManager::GetInstance();
  Step();  // starts it
  manager->SetPlayerTotalSessions(1);
  GoOnline();
  engine().StepSeconds(4.8f, 0.1f);
  EXPECT_TRUE(SentFor("player_total_sessions").empty()) << "flushed before the first 5 seconds";
  engine().StepSeconds(0.4f, 0.1f);
  EXPECT_EQ(SentFor("player_total_sessions"), std::vector<std::string>{"1"});

  GoOffline();
  manager->SetPlayerTotalSessions(2);
  engine().StepSeconds(10.2f, 0.1f);
  EXPECT_EQ(SentFor("player_total_sessions").size(), 1u) << "flushed while the network was down";
  online = true;
  engine().StepSeconds(10.2f, 0.1f);
  EXPECT_EQ(SentFor("player_total_sessions"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(PropertyFlushTest, ARefusedPropertyNeverEndsTheLoop) {
  Step();
  ParkAroundAFailingOne();
  GoOnline();
  engine().StepSeconds(5.2f, 0.1f);
  EXPECT_EQ(SentFor("player_total_revenue"), std::vector<std::string>{"3"});
  EXPECT_EQ(SentFor("TotalLevelsWon"), std::vector<std::string>{"17"});
  EXPECT_TRUE(SentFor("player_max_age").empty());

  // Parked after the refusal: the next passes still run.
  online = false;
  PropertiesManager::GetInstance()->SetTotalInvites(4);
  online = true;
  engine().StepSeconds(10.2f, 0.1f);
  EXPECT_EQ(SentFor("No_of_invites"), std::vector<std::string>{"4"});
  failing.clear();
  engine().StepSeconds(10.2f, 0.1f);
  EXPECT_EQ(SentFor("player_max_age"), std::vector<std::string>{"9"});
}

// A culture that writes a comma for the decimal point and groups thousands
// with a dot, as many device languages do.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class CommaCultureTest : public PropertyFlushTest {
 protected:
  void SetUp() override {
    PropertyFlushTest::SetUp();
    previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  }
  void TearDown() override {
    std::locale::global(previous_);
    PropertyFlushTest::TearDown();
  }
  std::locale previous_;
};

TEST_F(CommaCultureTest, FloatsAreSentWithAPointInEveryCulture) {
  std::ostringstream local;
  local << 1234.5;
  ASSERT_EQ(local.str(), "1.234,5") << "the test's culture is not in force";

  PropertiesManager& manager = *PropertiesManager::GetInstance();
  manager.SetplayerTotalSum(1234.5f);
  manager.SetPlayerSessionFrequency(0.00001f);
  GoOnline();
  properties().CheckAllThePropertiesIfStored();
  manager.SetPlayerSessionFrequency(2.5f);
  EXPECT_EQ(sent,
            (std::vector<Sent>{
                {"player_session_frequency", "1E-05"}, {"PlayerLTV", "1234.5"}, {"player_session_frequency", "2.5"}}));
}

}  // namespace
}  // namespace properties_test
