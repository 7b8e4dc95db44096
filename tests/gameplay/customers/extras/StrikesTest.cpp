// The chef challenges' strikes: a customer who leaves without a like costs a
// life, once per visit.

#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "gameplay/customers/extras/ExtrasTestSupport.h"

namespace special_test {
namespace {

// Runs every test in the suite twice, once per Mode value, against the matching strike method of
// MoveCustomer. SetUp installs a counting fake for both challenges but switches on only the game
// mode under test. Leave puts the departing customer into a given state, Strike makes the call,
// and Strikes and OtherStrikes read the fakes.
enum class Mode { Pelbin, SuperChef };

class StrikesTest : public SpecialTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    SpecialTest::SetUp();
    BuildStreet(1);
    heartBreak = engine::GameObject::Create("HeartBreak")->AddComponent<engine::Animator>();
    heartBreak->set_enabled(false);
    // Both fakes hand out the same animator, which starts disabled, so an enabled animator means a
    // strike in either mode.
    pelbin->heartBreak = heartBreak;
    superChef->heartBreak = heartBreak;
    Install<contracts::PelbinEvent>(pelbin);
    Install<contracts::SuperChef>(superChef);
    SetMode(true);
  }

  bool Pelbin() const { return GetParam() == Mode::Pelbin; }
  void SetMode(bool on) { (Pelbin() ? Global::isPelbinEventGameMode : Global::isSuperChefGameMode) = on; }
  void Strike() {
    if (Pelbin())
      Move(0)->PelbinEventStrikeSystem();
    else
      Move(0)->SuperChefStrikeSystem();
  }
  int Strikes() const { return Pelbin() ? pelbin->strikes : superChef->strikes; }
  int OtherStrikes() const { return Pelbin() ? superChef->strikes : pelbin->strikes; }
  // A customer leaving with its bar at `bar`.
  void Leave(float bar, bool served, bool outOfPatience) {
    // Whether the customer was served is expressed through the items still owed: 0 when served,
    // otherwise 1.
    Move(0)->isGoing = true;
    Move(0)->waitingBar->set_localScale({1.0f, bar, 1.0f});
    Live(0).numberOfItemOrdered = served ? 0 : 1;
    Live(0).isWaitingTimeOver = outOfPatience;
  }

  std::shared_ptr<FakeChefEvent<contracts::PelbinEvent>> pelbin =
      std::make_shared<FakeChefEvent<contracts::PelbinEvent>>();
  std::shared_ptr<FakeChefEvent<contracts::SuperChef>> superChef =
      std::make_shared<FakeChefEvent<contracts::SuperChef>>();
  engine::Animator* heartBreak = nullptr;
};

TEST_P(StrikesTest, ACustomerLeavingWithoutALikeCostsALife) {
  // The limit is inclusive: a served customer at exactly 0.5 costs nothing, the next smaller float
  // costs a life. The last row shows that a low bar of 0.2 alone is no strike while items are owed
  // and patience remains.
  const struct {
    const char* what;
    float bar;
    bool served, outOfPatience;
    int strikes;
  } cases[] = {
      {"served with the bar at half", 0.5f, true, false, 0},
      {"served with the bar just below half", std::nextafter(0.5f, 0.0f), true, false, 1},
      {"out of patience", 0.0f, false, true, 1},
      {"left early with items owed", 0.2f, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    (Pelbin() ? pelbin->strikes : superChef->strikes) = 0;
    heartBreak->set_enabled(false);
    // All cases share one character, so its flags are raised again; a visit strikes only once, and
    // the second case would otherwise use up the third one's strike.
    Move(0)->isPelbinEventRelatedCallbackEnabled = true;
    Move(0)->isSuperChefRelatedCallbackEnabled = true;
    Leave(c.bar, c.served, c.outOfPatience);
    Strike();
    EXPECT_EQ(Strikes(), c.strikes);
    EXPECT_EQ(heartBreak->enabled(), c.strikes == 1);
  }
  // This count is not reset in the loop, so it covers all the cases.
  EXPECT_EQ(OtherStrikes(), 0);
}

TEST_P(StrikesTest, AVisitCostsOneLifeHoweverOftenItsWalkRestarts) {
  Leave(0.1f, true, false);
  for (int restart = 0; restart < 4; ++restart) Strike();
  EXPECT_EQ(Strikes(), 1);
}

TEST_P(StrikesTest, NoStrikeOutsideTheModeWithoutTheControllerOrBeforeLeaving) {
  Leave(0.1f, true, false);
  // The customer left by Leave would strike; each call below is stopped by one missing condition.
  Move(0)->isGoing = false;
  Strike();
  Move(0)->isGoing = true;
  SetMode(false);
  Strike();
  SetMode(true);
  if (Pelbin())
    engine().RemoveService<contracts::PelbinEvent>();
  else
    engine().RemoveService<contracts::SuperChef>();
  Strike();
  EXPECT_EQ(Strikes(), 0);
  // Refused attempts leave the flags raised, so the visit's one strike is still available.
  EXPECT_TRUE(Move(0)->isPelbinEventRelatedCallbackEnabled && Move(0)->isSuperChefRelatedCallbackEnabled);
}

INSTANTIATE_TEST_SUITE_P(BothChallenges, StrikesTest, ::testing::Values(Mode::Pelbin, Mode::SuperChef),
                         [](const ::testing::TestParamInfo<Mode>& param) {
                           return std::string(param.param == Mode::Pelbin ? "Pelbin" : "SuperChef");
                         });

}  // namespace
}  // namespace special_test
