// The festival's boosters: bought with gems on the booster popup (the price
// through the reward model's deduction, nothing taken when the record gives
// no booster), the jukebox's run in the level, and the jukebox button's first
// showing and hand-out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "events/festival/FestivalBoosters.h"
#include "events/festival/payouts/PayoutsFixture.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::festival {
namespace {

using contracts::BoosterType;
using Bought = FestivalBoosters::Bought;

// The festival object used below comes from the base fixture. The unlock test at the end needs no
// fixture, as its decision depends only on the arguments it is given.
class FestivalBoostersTest : public FestivalPayoutsTest {
 protected:
  FestivalBoostersTest() : FestivalPayoutsTest("festival-boosters") {}
};

// A record giving no booster per purchase used to take the gems for nothing;
// one pricing the booster at 0 gems gave it away.
TEST_F(FestivalBoostersTest, TheGemPurchaseTakesThePriceOnlyForTheBoostersItAdds) {
  struct Case {
    const char* name;
    BoosterType type;
    int gems;
    int toGive;
    Bought answer;
    int gemsAfter;
    int noBurn;
    int jukebox;
    // Kept last so that a row may leave it out and get 20. Rows that do name a price test the
    // fallback: 0 leaves 5 of 25 gems, so the default is 20 as well, and -5 with 19 gems is
    // refused instead of adding gems.
    int price = 20;  // the record's
  } cases[] = {
      {"jukeboxes at exactly the price", BoosterType::Jukebox, 20, 3, Bought::Added, 0, 0, 3},
      {"a No-Burn", BoosterType::NoBurn, 25, 1, Bought::Added, 5, 1, 0},
      {"one gem short", BoosterType::Jukebox, 19, 3, Bought::NotEnoughGems, 19, 0, 0},
      {"none per purchase", BoosterType::Jukebox, 100, 0, Bought::NoneOffered, 100, 0, 0},
      {"a No-Burn record below 0", BoosterType::NoBurn, 100, -1, Bought::NoneOffered, 100, 0, 0},
      {"a record's price of 0 is the default price", BoosterType::NoBurn, 25, 1, Bought::Added, 5, 1, 0, 0},
      {"a record's price below 0 too", BoosterType::Jukebox, 19, 3, Bought::NotEnoughGems, 19, 0, 0, -5},
      {"a record's own price", BoosterType::Jukebox, 40, 3, Bought::Added, 5, 0, 3, 35},
  };
  // The wallet and both counts outlive a purchase, so each row sets them before buying; otherwise
  // the boosters of one row would be counted in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FestivalProgress::SetNoBurnRemainingUse(0);
    FestivalProgress::SetJukeBoxRemainingUse(0);
    GameManagerWallet::set_TG(c.gems);
    RvfFirebaseData config;
    config.restoreBoosterGemPrice = c.price;
    (c.type == BoosterType::NoBurn ? config.noBurnBoostersToGive : config.jukeBoxBoostersToGive) = c.toGive;
    // With 100 gems in hand a record giving 0 or -1 boosters answers NoneOffered, so the refusal
    // cannot be mistaken for a lack of gems.
    EXPECT_EQ(FestivalBoosters::BuyWithGems(c.type, config), c.answer);
    EXPECT_EQ(GameManagerWallet::TG(), c.gemsAfter);
    // Both counts are checked in every row, so a purchase credited to the wrong booster fails too.
    EXPECT_EQ(FestivalProgress::NoBurnRemainingUse(), c.noBurn);
    EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), c.jukebox);
  }
}

TEST_F(FestivalBoostersTest, AJukeboxRunsItsDurationOnceATapAndTheNextTapUsesTheNext) {
  FestivalBoosters& boosters = festival->boosters();
  // The same festival seen through its contract: the tap goes to the boosters, and the running
  // flag is read the way the rest of the game reads it.
  contracts::Festival& contract = contracts::Get<contracts::Festival>();
  EXPECT_EQ(boosters.TapJukebox(), FestivalBoosters::Tapped::NoneHeld);
  EXPECT_EQ(FestivalBoosters::CountLabel(FestivalProgress::JukeBoxRemainingUse()), "+");

  FestivalProgress::SetJukeBoxRemainingUse(2);
  EXPECT_EQ(boosters.TapJukebox(), FestivalBoosters::Tapped::Started);
  // The use is taken when the jukebox starts, not when it ends.
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 1);
  EXPECT_EQ(FestivalBoosters::CountLabel(1), "x1");
  EXPECT_TRUE(contract.jukeBoxBooster()) << "the customers do not see it run";

  // A quarter of a second is exact in binary floating point, so the summed time reaches 2.0
  // without rounding and the frame count below is stable.
  constexpr float kFrame = 0.25f;
  int frames = 0;
  // The cap of 100 frames turns a jukebox that never stops into a failed count instead of a
  // hanging test.
  while (contract.jukeBoxBooster() && frames < 100) {
    EXPECT_EQ(boosters.TapJukebox(), FestivalBoosters::Tapped::AlreadyRunning);
    boosters.Step(kFrame);
    ++frames;
  }
  // It ends at the first frame that finds more than its two seconds counted.
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 1) << "a tap while it ran used one";
  EXPECT_EQ(boosters.TapJukebox(), FestivalBoosters::Tapped::Started);
  EXPECT_EQ(FestivalProgress::JukeBoxRemainingUse(), 0);
}

// The saved hand-out flag, not the number held, decides the gift: a player who already bought 4
// still gets 3, while one who used up the gift gets none.
TEST(FestivalJukeboxUnlock, TheButtonShowsFromLevelSixAndHandsOutThreeJukeboxesOnce) {
  // The rows use 2 kitchen steps for an unfinished tutorial and 6 for a finished one, which shows
  // the button even at level 3.
  const auto user = [](int kitchenSteps, bool distributed) {
    RvfUserData u;
    u.CompletedKitchenOnboarding = kitchenSteps;
    u.JukeBoxDistributed = distributed;
    return u;
  };
  struct Case {
    const char* name;
    bool tutorialDone;
    RvfUserData user;
    int level;
    int held;
    bool markDone, shown;
    int give;
    bool tutorial;
  } cases[] = {
      {"level 5 of a first run", false, user(2, false), 5, 0, false, false, 0, false},
      {"level 6 of a first run", false, user(2, false), 6, 0, false, true, 3, true},
      {"back after the hand-out with none left", false, user(2, true), 7, 0, false, true, 0, false},
      {"back after the hand-out with some left", false, user(2, true), 7, 2, false, true, 0, true},
      {"jukeboxes bought before the hand-out", false, user(2, false), 6, 4, false, true, 3, true},
      {"the kitchen tutorial finished", false, user(6, false), 3, 0, true, true, 0, false},
      {"the tutorial done", true, user(0, false), 1, 0, false, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FestivalBoosters::Unlock u = FestivalBoosters::DecideUnlock(c.tutorialDone, c.user, c.level, c.held);
    EXPECT_EQ(u.markTutorialDone, c.markDone);
    EXPECT_EQ(u.showButton, c.shown);
    EXPECT_EQ(u.give, c.give);
    EXPECT_EQ(u.startTutorial, c.tutorial);
    // There is no column of its own for this: the hand-out is saved exactly when the tutorial
    // starts, even for a returning player with 2 left who is given nothing new.
    EXPECT_EQ(u.saveDistributed, c.tutorial);
  }
}

}  // namespace
}  // namespace events::festival
